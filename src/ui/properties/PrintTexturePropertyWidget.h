#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class PageMaterial;
class VLPropertyItem;
class VLSubPropertyItemT;
template <typename T, typename V>
class VLComboBoxT;

namespace Velira {
class PrintTexture;
}

// The caption bar of a "Material" row: the caption in the group colour, no buttons.
QWidget* CreateMaterialCaptionWidget();

// The page of graphics placed on pattern pieces: the name and the printed faces of the graphics,
// and through each graphic's own fabric its material, opacity and the angle and size of its image
// (with a lock that keeps the image's aspect ratio).
class PrintTexturePropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit PrintTexturePropertyWidget(QWidget* parent = nullptr);
    ~PrintTexturePropertyWidget() override;

    // An empty list hides the page; a first element that is no graphic leaves the rows as they
    // were. The graphic rows take the graphics, the fabric rows their fabrics.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    VLComboBoxT<Velira::PrintTexture, int>* GetFaceControl() const { return faceControl; }
    PageMaterial* GetMaterialPage() const { return materialPage; }
    VLPropertyItem* GetTextureTransformRow() const { return textureTransformRow; }
    const std::vector<VLSubPropertyItemT*>& GetFabricControls() const { return fabricControls; }

public slots:
    // The front material of each selected graphic's fabric back to the default material (the image
    // goes), as one undo step when any was not the default already.
    void OnResetMaterial();
    // The print side of every selected graphic, without an undo step.
    void OnRenderTypeChanged(int value);

private:
    VLComboBoxT<Velira::PrintTexture, int>* faceControl = nullptr;
    PageMaterial* materialPage = nullptr;
    VLPropertyItem* textureTransformRow = nullptr;
    std::vector<VLSubPropertyItemT*> graphicControls;
    std::vector<VLSubPropertyItemT*> fabricControls;
    QWidget* parentWidget = nullptr;
};
