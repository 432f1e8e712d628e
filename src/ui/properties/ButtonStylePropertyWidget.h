#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class PageMaterial;
class QDoubleSpinBox;
class QPushButton;
class VLPresetSelectWidget;

namespace Velira {
class Element;
} // namespace Velira

// The "Material" caption that heads the material rows of the trim style pages.
QWidget* CreateMaterialHeaderWidget();

// The page of the shared button styles (button mode) or buttonhole styles: the name, the size in the
// display unit, for buttonholes where a fastened button binds, and the material, for every selected
// style at once; "Open" reads a style file into the selected styles, "Save" writes the first one.
class ButtonStylePropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    ButtonStylePropertyWidget(QWidget* parent, bool buttonMode);
    ~ButtonStylePropertyWidget() override;

    // An empty list hides the page; a list not headed by a style of either kind leaves the rows.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    bool IsButtonMode() const { return buttonMode; }
    PageMaterial* GetMaterialPage() const { return materialPage; }
    VLPresetSelectWidget* GetPresetSelect() const { return presetSelect; }
    QDoubleSpinBox* GetSizeBox() const { return sizeBox; }

public slots:
    void OnOpen();
    void OnSave();

private:
    PageMaterial* materialPage = nullptr;
    VLPresetSelectWidget* presetSelect = nullptr;
    QDoubleSpinBox* sizeBox = nullptr;
    bool buttonMode = true;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
};
