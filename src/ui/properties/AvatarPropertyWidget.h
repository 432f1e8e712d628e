#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class PageMaterial;
class VLPropertyItem;
class VLSubPropertyItemT;
template <typename T, typename V>
class VLDoubleSpinboxT;

namespace Velira {
class AvatarRoot;
}

// The page of the 3D side of the scene: an avatar, its joints, its mesh parts and the other scene
// nodes. It shows the name, a mesh part's primitive type and element count, the first three rows of
// a node's local transform, the collision values of the avatar concerned and a mesh part's material.
// Only the name, the collision values and the material can be edited.
class AvatarPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit AvatarPropertyWidget(QWidget* parent);
    ~AvatarPropertyWidget() override;

    // An empty list hides the page and leaves every control as it was.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    VLPropertyItem* GetMaterialSection() const { return materialSection; }
    VLPropertyItem* GetMatrixSection() const { return matrixSection; }
    PageMaterial* GetMaterialPage() const { return materialPage; }
    const std::vector<VLSubPropertyItemT*>& GetMatrixRowControls() const { return matrixRowControls; }
    const std::vector<VLSubPropertyItemT*>& GetAvatarValueControls() const { return avatarValueControls; }

private:
    VLDoubleSpinboxT<Velira::AvatarRoot, float>* AddAvatarValue(const QString& caption,
                                                                void (Velira::AvatarRoot::*set)(float),
                                                                float (Velira::AvatarRoot::*get)(), double maximum);

    VLDoubleSpinboxT<Velira::AvatarRoot, float>* skinOffset = nullptr;
    VLDoubleSpinboxT<Velira::AvatarRoot, float>* staticFriction = nullptr;
    VLDoubleSpinboxT<Velira::AvatarRoot, float>* kineticFriction = nullptr;
    PageMaterial* materialPage = nullptr;
    VLPropertyItem* materialSection = nullptr;
    VLPropertyItem* matrixSection = nullptr;
    std::vector<VLSubPropertyItemT*> matrixRowControls;
    std::vector<VLSubPropertyItemT*> avatarValueControls;
};
