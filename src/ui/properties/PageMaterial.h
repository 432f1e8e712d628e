#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <vector>

class PageTextureTransform;
class VLPropertyItem;
class VLSubPropertyItemT;
template <typename T>
class VLEditColorT;
template <typename T>
class VLEditImageT;
class VLEditImageNormalMap;
template <typename T, typename V>
class VLCheckboxT;
template <typename T, typename V>
class VLSpinSliderT;

namespace Velira {
class Element;
class Fabric;
class FaceMaterial;
class Material;
} // namespace Velira

// The render material of one face of the selected elements (a fabric's front, back or side face,
// a graphic, a style or a mesh): built once in one of its layouts, then bound to the materials of
// that face on every selection, so that each edit reaches all of them as one undo step. The back
// and side pages of a fabric lead with "Use Same Material as Front", which disables every row
// below it while the face shows the front's material.
class PageMaterial : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    // Owner kinds: where the page's material comes from.
    static constexpr int kOwnMaterial = 31;
    static constexpr int kGraphic = 24;
    static constexpr int kStitch = 44;

    // The texture layout (colours, desaturation, shininess, emission, texture transformation) or
    // the plain one (diffuse, ambient, specular and emission colours, opacity) of the front face.
    PageMaterial(QWidget* parent, bool textureLayout);
    // The graphic's page: the texture layout.
    explicit PageMaterial(QWidget* parent);
    // The back (1) or side (2) face of a fabric: the texture layout under the check box. A side of
    // 0 is a failed check. With the stitch kind the value is a line of the stitch sets instead, and
    // the page edits that line's thread: its colour and its stitch image.
    PageMaterial(QWidget* parent, int value, int ownerKind);
    ~PageMaterial() override;

    // An empty list hides the page; a first element of a kind the page does not edit leaves it as
    // it was.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // The material of the first target for the page's face: a fabric's face material (the front's
    // where the face has none), on a stitch page the thread of the first target's line; null for
    // anything else.
    Velira::Material* GetFirstMaterial() const;
    // Relays the edits of the texture, desaturation and slider rows as PropertyChange (colour edits
    // are relayed as ColorChange after every binding whether or not this was called).
    void ConnectChangeSignals(bool unused);
    bool IsRelaying() const { return relaying; }
    // The materials the registered controls were last bound to.
    const std::vector<Velira::Element*>& GetBoundMaterials() const { return boundMaterials; }

    int GetSide() const { return side; }
    int GetOwnerKind() const { return ownerKind; }
    // The stitch line whose thread a stitch page edits.
    int GetStitchIndex() const { return stitchIndex; }
    void SetStitchIndex(int index) { stitchIndex = index; }

    // Null when the layout has no such row.
    VLEditColorT<Velira::Material>* colorControl = nullptr;
    VLEditColorT<Velira::Material>* specularColorControl = nullptr;
    VLEditColorT<Velira::Material>* emissionColorControl = nullptr;
    VLEditColorT<Velira::Material>* ambientColorControl = nullptr;
    VLEditColorT<Velira::Material>* diffuseColorControl = nullptr;
    VLSpinSliderT<Velira::Material, int>* shininessControl = nullptr;
    VLSpinSliderT<Velira::Material, int>* opacityControl = nullptr;
    VLCheckboxT<Velira::Material, bool>* desaturationControl = nullptr;
    VLSpinSliderT<Velira::Material, int>* shadowIntensityControl = nullptr;
    VLSpinSliderT<Velira::Material, int>* shadowBrightnessControl = nullptr;
    VLCheckboxT<Velira::Fabric, bool>* sameAsFrontControl = nullptr;
    VLEditImageT<Velira::FaceMaterial>* textureControl = nullptr;
    VLEditImageNormalMap* normalMapControl = nullptr;
    VLSpinSliderT<Velira::Material, int>* intensityControl = nullptr;
    VLEditImageT<Velira::Material>* diffuseMapControl = nullptr;
    VLEditImageT<Velira::Material>* ambientMapControl = nullptr;
    VLEditImageT<Velira::Material>* specularMapControl = nullptr;
    VLPropertyItem* textureRow = nullptr;
    VLPropertyItem* normalMapRow = nullptr;
    VLPropertyItem* intensityRow = nullptr;
    VLPropertyItem* specularMapRow = nullptr;
    PageTextureTransform* textureTransform = nullptr;
    VLPropertyItem* textureTransformRow = nullptr;
    VLPropertyItem* opacityRow = nullptr;
    VLPropertyItem* emissionColorRow = nullptr;
    VLPropertyItem* specularColorRow = nullptr;
    VLPropertyItem* desaturationRow = nullptr;
    VLPropertyItem* shadowIntensityRow = nullptr;
    VLPropertyItem* shadowBrightnessRow = nullptr;

signals:
    void PropertyChange();
    void ColorChange();

    // Slots that nothing in the program connects; scripts and tools reach them by name through the
    // meta-object system.
public slots:
    // The shadow rows are usable only while the texture is desaturated.
    void OnDesaturationTriggered(bool desaturated);
    // The rows of the bump and normal maps depend on the options: the page is bound again.
    void OnBumpModeTriggered(bool on);
    void OnNormalMapTriggered(bool on);
    void OnNormalMapImageTriggered(bool on);

private slots:
    void OnNormalmapTextureChanged();
    void OnVLEditColorTChange(QColor colour);
    void OnVLEditImageTChange(QString path);
    void OnCheckBoxTChange(bool checked);
    void OnSpinSliderTChange();
    void OnActiveCheckBox();
    void OnNormalIntensityChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildTextureLayout();
    void BuildPlainLayout();
    void BuildStitchLayout();
    // The materials of the page's face of the elements, in order: a stitch set's thread (of the
    // page's line) only on a stitch page.
    std::vector<Velira::Element*> CollectMaterials(const std::vector<Velira::Element*>& elements) const;
    void AddSameAsFrontRow();
    void AddTextureTransformRows();
    VLEditColorT<Velira::Material>* AddColorRow(const QString& caption, int colorKind,
                                                QColor (*get)(const Velira::Material&),
                                                void (*set)(Velira::Material&, QColor), VLPropertyItem** row);
    VLSpinSliderT<Velira::Material, int>* NewMaterialSlider(const QString& caption, int (*get)(const Velira::Material&),
                                                            void (*set)(Velira::Material&, int), int minimum,
                                                            int maximum);
    // Rows under the check box follow it: enabled and editable while the face has its own material.
    void ApplyFollowRule();
    void StyleSubItemFrame(VLPropertyItem* row);
    // A plain row of a map of the materials, bound to the page's elements themselves.
    VLEditImageT<Velira::Material>* AddMapRow(const QString& caption, int mapType, VLPropertyItem** row);
    void AddTextureRows();
    // The page's texture-layout flag: the image controls work on fabrics' face materials.
    bool fabricMode = true;
    // Image controls bound to the page's elements rather than their materials.
    std::vector<VLSubPropertyItemT*> directBound;

    // Rows that follow "Use Same Material as Front", each with its control (null for caption rows).
    std::vector<std::pair<VLPropertyItem*, VLSubPropertyItemT*>> followRows;
    std::vector<Velira::Element*> boundMaterials;
    int side = 0;
    int ownerKind = kOwnMaterial;
    int stitchIndex = 0;
    bool relaying = false;
};
