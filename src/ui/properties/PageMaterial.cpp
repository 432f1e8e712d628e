/*
 * Builds one of three row layouts in the constructor, then binds the rows to the elements given to
 * SetTargetElements. CollectMaterials turns those elements into the materials of one face or one
 * stitch line, which the registered controls edit, while the map rows and the same-as-front box
 * are bound to the elements themselves. Edits come back through small slots that emit
 * PropertyChange or ColorChange, and ConnectChangeSignals links most of them. Other slots bind the
 * page again to its current elements, so that rows depending on the edited value are refreshed. A
 * layout builds only some of the controls, so the shared code tests them for null.
 */
#include "ui/properties/PageMaterial.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "ui/properties/PageTextureTransform.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>

#include <algorithm>
#include <set>

using namespace Velira;

namespace {

// The kinds whose selection has a material page: pattern outlines, mesh objects, graphics, the
// stitch kinds, fabrics, topstitch styles, seam allowances and their puckering, button and
// buttonhole styles.
bool EditsMaterialsOf(int kind)
{
    static constexpr int kinds[] = {15, 23, 24, 26, 28, 29, 34, 42, 43, 44, 45, 46, 47, 50, 51};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

QString FrameStyle()
{
    // Both %1 markers are filled by the single arg call, since QString replaces every occurrence
    // of the lowest-numbered marker.
    return QStringLiteral("QFrame{background-color:%1;} QWidget{background-color:%1;}")
        .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR);
}

} // namespace

PageMaterial::PageMaterial(QWidget* parent, bool textureLayout) : QWidget(parent), fabricMode(textureLayout)
{
    // The base layout has to exist first, because the build functions add their rows to it.
    SetupBaseLayout(this, QStringLiteral("Material"), false);
    setWindowFlags(Qt::FramelessWindowHint);
    if (textureLayout)
        BuildTextureLayout();
    else
        BuildPlainLayout();
}

// The owner kind is set in the initialiser list because the layout depends on it: for a graphic,
// the normal map, intensity and specular map rows are not built.
PageMaterial::PageMaterial(QWidget* parent) : QWidget(parent), ownerKind(kGraphic)
{
    SetupBaseLayout(this, QStringLiteral("Material"), false);
    setWindowFlags(Qt::FramelessWindowHint);
    BuildTextureLayout();
}

// The meaning of value depends on kind: for a stitch page it is the index of the line within a
// stitch set, otherwise it is the number of the face to edit.
PageMaterial::PageMaterial(QWidget* parent, int value, int kind) : QWidget(parent), ownerKind(kind)
{
    SetupBaseLayout(this, QStringLiteral("Material"), false);
    setWindowFlags(Qt::FramelessWindowHint);
    if (ownerKind == kStitch) {
        stitchIndex = value;
        BuildStitchLayout();
        return;
    }
    // Every other kind names a face here.
    side = value;
    // Face 0 is not accepted here, because the page starts with a row that makes its face follow
    // the front. The side is assigned before any row is built, since the rows take it when they
    // are created.
    vlAssert(side != 0, __FILE__, __LINE__);
    AddSameAsFrontRow();
    BuildTextureLayout();
}

PageMaterial::~PageMaterial() = default;

// A plain QWidget subclass does not draw its style sheet background by itself, so it is painted
// here before the base class runs.
void PageMaterial::paintEvent(QPaintEvent* event)
{
    PaintStyledBackground(this);
    QWidget::paintEvent(event);
}

void PageMaterial::StyleSubItemFrame(VLPropertyItem* row)
{
    if (row != nullptr && row->ui.childFrame != nullptr)
        row->ui.childFrame->setStyleSheet(FrameStyle());
}

// The getter and setter are plain function pointers, so only lambdas without captures can be
// passed. The row argument may be null when the caller has no further use for the row.
VLEditColorT<Material>* PageMaterial::AddColorRow(const QString& caption, int colorKind, QColor (*get)(const Material&),
                                                  void (*set)(Material&, QColor), VLPropertyItem** row)
{
    auto* control = new VLEditColorT<Material>(set, get, caption, colorKind, this);
    // A material keeps its colours as fractions and derives its ambient and diffuse colours from its
    // base colour: a cancelled dialog gives all of them back as they were, so that a material that
    // matched its preset still does.
    control->keepState = [](Material& material) {
        // These are copies by value, taken when the state is kept. The returned function refers to
        // the material itself, so it may only run while that material exists. It writes the fields
        // directly instead of calling the colour setters, so nothing is derived anew during the
        // restore.
        const Material::Rgba colours[] = {material.m_AmbientFront,  material.m_AmbientBack,   material.m_DiffuseFront,
                                          material.m_DiffuseBack,   material.m_SpecularFront, material.m_SpecularBack,
                                          material.m_EmissionFront, material.m_EmissionBack};
        const std::array<float, 3> base = material.m_BaseColor;
        const float ambientFactor = material.m_AmbientFactor;
        const float diffuseFactor = material.m_DiffuseFactor;
        return [&material, colours, base, ambientFactor, diffuseFactor] {
            material.m_AmbientFront = colours[0];
            material.m_AmbientBack = colours[1];
            material.m_DiffuseFront = colours[2];
            material.m_DiffuseBack = colours[3];
            material.m_SpecularFront = colours[4];
            material.m_SpecularBack = colours[5];
            material.m_EmissionFront = colours[6];
            material.m_EmissionBack = colours[7];
            material.m_BaseColor = base;
            material.m_AmbientFactor = ambientFactor;
            material.m_DiffuseFactor = diffuseFactor;
        };
    };
    VLPropertyItem* item = AddPropertyItem(control, baseLayout, true);
    if (row != nullptr)
        *row = item;
    // Pairing the row with its control lets ApplyFollowRule lock both together.
    followRows.emplace_back(item, control);
    return control;
}

// Only creates the slider and sets its range. The caller places it, either as a row of its own or
// below another row.
VLSpinSliderT<Material, int>* PageMaterial::NewMaterialSlider(const QString& caption, int (*get)(const Material&),
                                                              void (*set)(Material&, int), int minimum, int maximum)
{
    auto* control = new VLSpinSliderT<Material, int>(set, get, caption, this);
    control->SetRange(minimum, maximum);
    return control;
}

void PageMaterial::AddSameAsFrontRow()
{
    // The face number is copied into the lambdas, so they need no access to the page. The setter
    // ignores the fabric it is handed and passes only the face and the new state to the static
    // function.
    const int face = side;
    sameAsFrontControl =
        new VLCheckboxT<Fabric, bool>([face](Fabric&, bool checked) { Fabric::SetSameMaterialAsFront(face, checked); },
                                      [face](const Fabric& fabric) { return fabric.IsSameMaterialAsFront(face); },
                                      tr("Use Same Material as Front"), this, false);
    // The setter switches the face of every selected fabric in every colorway with its own undo step.
    sameAsFrontControl->applyToFirstOnly = true;
    AddPropertyItem(sameAsFrontControl, baseLayout, true);
    connect(sameAsFrontControl, &VLPropertyWidget::CheckTriggered, this, &PageMaterial::OnActiveCheckBox);
}

// The map type is captured by value and selects the slot that the control reads and writes. The
// control also joins directBound, because it is to be bound to the selected elements rather than
// to their materials.
VLEditImageT<Material>* PageMaterial::AddMapRow(const QString& caption, int mapType, VLPropertyItem** row)
{
    auto* control = new VLEditImageT<Material>([mapType](Material& m, Texture* t) { m.SetMapSlot(mapType, t); },
                                               [mapType](const Material& m) { return m.FindTexture(mapType); }, mapType,
                                               fabricMode, side, caption, this);
    VLPropertyItem* item = AddPropertyItem(control, baseLayout, false);
    directBound.push_back(control);
    followRows.emplace_back(item, control);
    if (row != nullptr)
        *row = item;
    return control;
}

// The rows nest, so the order of creation matters: the normal map row hangs below the texture row,
// and the intensity row below the normal map row. A graphic or a stitch line gets the texture row
// alone.
void PageMaterial::AddTextureRows()
{
    textureControl = new VLEditImageT<FaceMaterial>(
        [](FaceMaterial& face, Texture* texture) { face.SetMapSlot(Texture::kBaseTexture, texture); },
        [](const FaceMaterial& face) { return face.FindTexture(Texture::kBaseTexture); }, Texture::kBaseTexture,
        fabricMode, side, tr("Texture"), this);
    textureRow = AddPropertyItem(textureControl, baseLayout, true);
    followRows.emplace_back(textureRow, textureControl);
    if (ownerKind == kGraphic || ownerKind == kStitch)
        return;
    // Built on every device; the rows show only while the shader and normal-map options are on,
    // which the start-up check switches off where the device cannot draw normal maps.
    normalMapControl = new VLEditImageNormalMap(fabricMode, side, tr("Normal Map"), this);
    normalMapRow = AddSubPropertyItem(textureRow, normalMapControl, true);
    followRows.emplace_back(normalMapRow, normalMapControl);
    connect(normalMapControl, &VLEditImage::TextureChanged, this, &PageMaterial::OnNormalmapTextureChanged);
    intensityControl = NewMaterialSlider(
        tr("Intensity"), [](const Material& m) { return m.GetNormalMapIntensity(); },
        [](Material& m, int v) { m.SetBumpIntensityValue(v); }, -10, 10);
    intensityRow = AddSubPropertyItem(normalMapRow, intensityControl, true);
    followRows.emplace_back(intensityRow, intensityControl);
    intensityControl->linkedControls.push_back(normalMapControl);
    // SliderChanged is overloaded, and the empty qOverload picks the version without arguments
    // that fits the slot.
    connect(intensityControl, qOverload<>(&VLPropertyWidget::SliderChanged), this,
            &PageMaterial::OnNormalIntensityChanged);
}

// The texture rows come first because the desaturation row is attached to textureRow. The two
// shadow sliders in turn hang below the desaturation row.
void PageMaterial::BuildTextureLayout()
{
    AddTextureRows();
    desaturationControl = new VLCheckboxT<Material, bool>(
        [](Material& material, bool on) { material.SetDesaturationValue(on); },
        [](const Material& material) { return material.IsDesaturated(); }, tr("Desaturation"), this);
    desaturationControl->linkedControls.push_back(textureControl);
    desaturationRow = AddSubPropertyItem(textureRow, desaturationControl, true);
    followRows.emplace_back(desaturationRow, desaturationControl);
    shadowIntensityControl = NewMaterialSlider(
        tr("Shadow Intensity"), [](const Material& m) { return m.GetShadowIntensity(); },
        [](Material& m, int v) { m.SetShadowIntensity(v); }, -50, 50);
    shadowIntensityRow = AddSubPropertyItem(desaturationRow, shadowIntensityControl, true);
    followRows.emplace_back(shadowIntensityRow, shadowIntensityControl);
    shadowBrightnessControl = NewMaterialSlider(
        tr("Shadow Brightness"), [](const Material& m) { return m.GetShadowBrightness(); },
        [](Material& m, int v) { m.SetShadowBrightness(v); }, -50, 50);
    shadowBrightnessRow = AddSubPropertyItem(desaturationRow, shadowBrightnessControl, true);
    followRows.emplace_back(shadowBrightnessRow, shadowBrightnessControl);

    // A local is enough for this row, which is needed only to style its frame. The specular row is
    // kept in a member because the shininess slider is attached to it.
    VLPropertyItem* colorRow = nullptr;
    colorControl = AddColorRow(
        tr("Color"), 4, [](const Material& m) { return m.GetColor(); }, [](Material& m, QColor c) { m.SetColor(c); },
        &colorRow);
    StyleSubItemFrame(colorRow);
    specularColorControl = AddColorRow(
        tr("Specular Color"), 1, [](const Material& m) { return m.GetSpecularColor(); },
        [](Material& m, QColor c) { m.SetSpecularColor(c); }, &specularColorRow);
    shininessControl = NewMaterialSlider(
        tr("Shininess"), [](const Material& m) { return m.GetShininess(); },
        [](Material& m, int v) { m.SetShininess(float(v)); }, 0, 100);
    followRows.emplace_back(AddSubPropertyItem(specularColorRow, shininessControl, true), shininessControl);
    StyleSubItemFrame(specularColorRow);
    // On a graphic's page specularMapControl is not built.
    if (ownerKind != kGraphic)
        specularMapControl = AddMapRow(tr("Specular Map"), Texture::kSpecularMap, &specularMapRow);
    emissionColorControl = AddColorRow(
        tr("Emission Color"), 2, [](const Material& m) { return m.GetEmissionColor(); },
        [](Material& m, QColor c) { m.SetEmissionColor(c); }, &emissionColorRow);
    AddTextureTransformRows();
    setStyleSheet(QStringLiteral("background: %1;").arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
}

void PageMaterial::BuildStitchLayout()
{
    // The thread: its colour and the stitch image it is drawn with. A colour undone or redone draws
    // the styles' lines again.
    colorControl = AddColorRow(
        tr("Color"), 4, [](const Material& m) { return m.GetColor(); }, [](Material& m, QColor c) { m.SetColor(c); },
        nullptr);
    colorControl->refreshStylesOnUndo = true;
    AddTextureRows();
}

// Offers separate diffuse and ambient colours and maps in place of the single colour and texture,
// and is the only layout with an opacity row. It builds no textureControl, so SetTargetElements
// skips the thumbnail step.
void PageMaterial::BuildPlainLayout()
{
    diffuseColorControl = AddColorRow(
        tr("Diffuse Color"), 6, [](const Material& m) { return m.GetDiffuseColor(); },
        [](Material& m, QColor c) { m.SetDiffuseColor(c); }, nullptr);
    diffuseMapControl = AddMapRow(tr("Diffuse Map"), Texture::kDiffuseMap, nullptr);
    ambientColorControl = AddColorRow(
        tr("Ambient Color"), 5, [](const Material& m) { return m.GetAmbientColor(); },
        [](Material& m, QColor c) { m.SetAmbientColor(c); }, nullptr);
    ambientMapControl = AddMapRow(tr("Ambient Map"), Texture::kAmbientMap, nullptr);
    specularColorControl = AddColorRow(
        tr("Specular Color"), 1, [](const Material& m) { return m.GetSpecularColor(); },
        [](Material& m, QColor c) { m.SetSpecularColor(c); }, &specularColorRow);
    specularMapControl = AddMapRow(tr("Specular Map"), Texture::kSpecularMap, &specularMapRow);
    shininessControl = NewMaterialSlider(
        tr("Shininess"), [](const Material& m) { return m.GetShininess(); },
        [](Material& m, int v) { m.SetShininess(float(v)); }, 0, 100);
    // Unlike in the texture layout, this row is not entered in followRows. No page with this
    // layout has a same-as-front box, so ApplyFollowRule returns before it reads that list.
    AddSubPropertyItem(specularColorRow, shininessControl, true);
    StyleSubItemFrame(specularColorRow);
    emissionColorControl = AddColorRow(
        tr("Emission Color"), 2, [](const Material& m) { return m.GetEmissionColor(); },
        [](Material& m, QColor c) { m.SetEmissionColor(c); }, &emissionColorRow);
    opacityControl = NewMaterialSlider(
        tr("Opacity"), [](const Material& m) { return m.GetOpacityPercent(); },
        [](Material& m, int v) { m.SetOpacityPercent(v); }, 0, 100);
    opacityRow = AddPropertyItem(opacityControl, baseLayout, true);
    AddTextureTransformRows();
    setStyleSheet(QStringLiteral("background: %1;").arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
}

// The label row carries the embedded transform page as its sub-item. It is entered in followRows
// without a control, so the follow rule switches only the row.
void PageMaterial::AddTextureTransformRows()
{
    textureTransformRow = AddLabelItem(baseLayout, tr("Texture Transformation"), this);
    textureTransform = new PageTextureTransform(this, side);
    if (explicitSubItemMargins)
        textureTransformRow->AddSubItem(textureTransform, subItemLeftMargin, subItemRightMargin);
    else
        textureTransformRow->AddSubItem(textureTransform);
    followRows.emplace_back(textureTransformRow, nullptr);
}

// Gives null for an empty selection, for a stitch line without a thread, and on the other pages
// when the first element is not a fabric.
Material* PageMaterial::GetFirstMaterial() const
{
    if (targetElements.empty())
        return nullptr;
    if (ownerKind == kStitch) {
        // Passing a list of one element reuses the stitch lookup. The result is empty when the
        // first element lacks this line or has no material for the current colorway.
        const std::vector<Element*> first = CollectMaterials({targetElements.front()});
        return first.empty() ? nullptr : dynamic_cast<Material*>(first.front());
    }
    auto* fabric = dynamic_cast<Fabric*>(targetElements.front());
    return fabric != nullptr ? fabric->GetMaterial(side) : nullptr;
}

// Keeps the order of the elements but leaves out those without a material, so the result can be
// shorter than the input and its indices need not match. Three elements of which the second has no
// material give two entries. A material reached through two elements is listed twice.
std::vector<Element*> PageMaterial::CollectMaterials(const std::vector<Element*>& elements) const
{
    // The thread of the page's stitch line in the current colorway: of a style's or a set's line,
    // or of the line itself.
    const auto threadOf = [](const StitchProperty* stitch) -> Material* {
        // Each step may yield null: the stitch line, its faces in the colorway, or the front
        // material. A null result makes the loop below leave the element out.
        const Material2D* faces =
            stitch != nullptr ? stitch->GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex()) : nullptr;
        return faces != nullptr ? faces->m_Front : nullptr;
    };
    std::vector<Element*> materials;
    for (Element* element : elements) {
        if (element == nullptr)
            continue;
        Material* material = nullptr;
        const MultiStitchProperty* set = nullptr;
        // A topstitch style is unwrapped to the set it holds, so that styles and bare sets share
        // one path from here on.
        if (const auto* style = dynamic_cast<const TopStitchStyleProperty*>(element))
            set = style->stitchDefinition.get();
        else
            set = dynamic_cast<const MultiStitchProperty*>(element);
        // The second test catches a style that holds no set. Without it such a style would fall
        // through to the last branch and be asked for a face material.
        if (set != nullptr || dynamic_cast<const TopStitchStyleProperty*>(element) != nullptr) {
            // A stitch set has a thread only on the stitch pages.
            if (ownerKind == kStitch && set != nullptr)
                material = threadOf(set->GetStitchProperty(stitchIndex));
        } else if (const auto* stitch = dynamic_cast<const SewingStyleStitchProperty*>(element)) {
            // A single sewing line is its own stitch, so the page's stitch index plays no part
            // here.
            if (ownerKind == kStitch)
                material = threadOf(stitch);
        } else {
            material = element->GetMaterial(side);
        }
        if (material != nullptr)
            materials.push_back(material);
    }
    return materials;
}

// Setting relaying also lets OnDesaturationTriggered pass its change on.
void PageMaterial::ConnectChangeSignals(bool /*unused*/)
{
    relaying = true;
    if (textureControl != nullptr) {
        connect(textureControl, &VLEditImage::ImageChanged, this, &PageMaterial::OnVLEditImageTChange);
        connect(textureControl, &VLEditImage::TextureChanged, this, &PageMaterial::PropertyChange);
    }
    // SetTargetElements may already have made this same connection. The unique flag prevents a
    // second one, which would emit ColorChange twice for one edit.
    if (colorControl != nullptr)
        connect(colorControl, &VLEditColor::colorChanged, this, &PageMaterial::OnVLEditColorTChange,
                Qt::UniqueConnection);
    if (desaturationControl != nullptr)
        connect(desaturationControl, &VLPropertyWidget::CheckTriggered, this, &PageMaterial::OnCheckBoxTChange);
    // The list may hold nulls: the stitch page, for one, builds none of these three sliders. The
    // element type is spelled out so that the pointers convert to the common base.
    for (VLPropertyWidget* slider :
         std::initializer_list<VLPropertyWidget*>{shadowIntensityControl, shadowBrightnessControl, intensityControl})
        if (slider != nullptr)
            connect(slider, qOverload<>(&VLPropertyWidget::SliderChanged), this, &PageMaterial::OnSpinSliderTChange);
}

// A checked box means the face follows the front, so its rows are greyed out and its controls
// refuse edits. The flags are written in both directions, so clearing the box unlocks them again.
// The box itself is not in followRows and therefore stays usable.
void PageMaterial::ApplyFollowRule()
{
    if (sameAsFrontControl == nullptr)
        return;
    const bool enabled = !sameAsFrontControl->IsChecked();
    for (auto& [row, control] : followRows) {
        if (row != nullptr)
            row->setEnabled(enabled);
        if (control != nullptr)
            control->editable = enabled;
    }
}

// Binds the page to a selection and may be called again at any time to refresh it. Controls are
// bound first, and the visibility of the dependent rows is settled afterwards from the first
// element, the first material and the graphic options.
void PageMaterial::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    // The first element stands for the whole selection: its kind decides whether binding goes on,
    // and its face decides about the texture transformation rows.
    Element* first = targetElements.front();
    if (first == nullptr || !EditsMaterialsOf(first->type))
        return;

    const std::vector<Element*> materials = CollectMaterials(targetElements);
    if (textureControl != nullptr) {
        // Every distinct base-texture image among the faces; the thumbnail shows the last one.
        std::set<QString> paths;
        const Texture* shown = nullptr;
        for (Element* element : materials) {
            const auto* material = dynamic_cast<const Material*>(element);
            if (const Texture* base = material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr) {
                paths.insert(base->GetImagePath());
                shown = base;
            }
        }
        // Faces using a.png, a.png and b.png give two distinct paths, so the label is marked as
        // differing. A single path shared by all of them leaves it unmarked.
        textureControl->SetLabelPalette(textureControl->ui.lbModif, paths.size() > 1);
        EditImageSteps::ShowTexture(*textureControl, shown);
    }
    boundMaterials = materials;

    // A re-binding is no colour edit: the swatch's report of its new colour is not relayed.
    if (colorControl != nullptr)
        disconnect(colorControl, &VLEditColor::colorChanged, this, &PageMaterial::OnVLEditColorTChange);
    // Bound also to no material (a stitch line the style does not have): no control keeps the
    // materials of what was shown before to write an edit into.
    for (VLSubPropertyItemT* control : registeredControls)
        if (control != sameAsFrontControl)
            control->SetTargetElements(materials);
    // Connected again only after the loop has bound the swatch, so later edits by the user are
    // relayed once more.
    if (colorControl != nullptr)
        connect(colorControl, &VLEditColor::colorChanged, this, &PageMaterial::OnVLEditColorTChange);

    // This box works on fabrics, not on materials, which is why the loop above leaves it out. It
    // must be bound before the follow rule is applied, because the rule reads its checked state.
    if (sameAsFrontControl != nullptr) {
        sameAsFrontControl->SetTargetElements(targetElements);
        ApplyFollowRule();
    }
    // Runs after the loop over registeredControls, so the map rows end up bound to the elements
    // whatever that loop gave them.
    for (VLSubPropertyItemT* control : directBound)
        control->SetTargetElements(targetElements);

    if (normalMapControl != nullptr) {
        // The normal map thumbnail and the desaturation state come from the first material alone,
        // even when several are bound. The thumbnail gets a null texture when that material has no
        // normal map.
        if (Material* material = GetFirstMaterial()) {
            const Texture* normalMap = material->FindTexture(Texture::kNormalMap);
            EditImageSteps::ShowTexture(*normalMapControl, normalMap);
            // Opens or closes the shadow rows with the material's desaturation.
            if (desaturationControl != nullptr)
                emit desaturationControl->CheckTriggered(material->IsDesaturated());
        }
    }

    // Position and scale mean nothing without an image, so the rows appear only when the first
    // element is a fabric whose face on this side has a base texture. The embedded page is bound
    // only when it is shown.
    if (textureTransform != nullptr) {
        auto* fabric = dynamic_cast<Fabric*>(first);
        Material* face = fabric != nullptr ? fabric->GetMaterial(side) : nullptr;
        const bool shown = face != nullptr && face->FindTexture(Texture::kBaseTexture) != nullptr;
        textureTransformRow->setVisible(shown);
        textureTransform->setVisible(shown);
        if (shown)
            textureTransform->SetTargetElements(targetElements);
    }

    // Only the plain layout has this row. A face material hides it unless the selection starts
    // with a print texture, which keeps the row whatever its material is. Any other material has
    // to be of the plain Material kind, or the assertion fires.
    if (!materials.empty() && opacityRow != nullptr) {
        Element* material = materials.front();
        const bool graphic = first->type == ElementType::PrintTexture;
        if (dynamic_cast<FaceMaterial*>(material) != nullptr && !graphic)
            opacityRow->hide();
        else if (material->type == ElementType::Material || graphic)
            opacityRow->show();
        else
            vlAssert(false, __FILE__, __LINE__);
    }

    const GraphicOptions& options = GraphicOptions::Get();
    // Both options are required: with normal bump on but the shader off, the two rows stay hidden.
    // The options are read at each binding, so a changed option takes effect with the next one.
    const bool normalMaps = options.useNormalBump && options.useShader;
    for (VLPropertyItem* row : {normalMapRow, intensityRow})
        if (row != nullptr)
            row->setVisible(normalMaps);
}

// The path is dropped because PropertyChange carries no value.
void PageMaterial::OnVLEditImageTChange(QString /*path*/)
{
    emit PropertyChange();
}

// The shadow sliders are usable only while the material is desaturated. The rows are switched in
// any case, but the signal goes out only when relaying is set.
void PageMaterial::OnDesaturationTriggered(bool desaturated)
{
    for (VLPropertyItem* row : {shadowIntensityRow, shadowBrightnessRow})
        if (row != nullptr)
            row->setEnabled(desaturated);
    if (relaying)
        emit PropertyChange();
}

// The new state is not needed as an argument, because the binding reads the graphic options
// itself.
void PageMaterial::OnBumpModeTriggered(bool /*on*/)
{
    // A copy is passed because SetTargetElements assigns to targetElements, and its argument
    // should not be the very list being overwritten.
    SetTargetElements(std::vector<Element*>(targetElements));
}

void PageMaterial::OnNormalMapTriggered(bool /*on*/)
{
    SetTargetElements(std::vector<Element*>(targetElements));
}

void PageMaterial::OnNormalMapImageTriggered(bool /*on*/)
{
    SetTargetElements(std::vector<Element*>(targetElements));
}

// Opens the sub-items of the normal map row, where the intensity slider sits, so that it is at
// hand once the texture has changed.
void PageMaterial::OnNormalmapTextureChanged()
{
    if (normalMapRow != nullptr)
        normalMapRow->OpenSubItem();
}

// The whole page is bound again, so the thumbnails and row states are read afresh from the
// materials.
void PageMaterial::OnNormalIntensityChanged()
{
    SetTargetElements(std::vector<Element*>(targetElements));
}

void PageMaterial::OnVLEditColorTChange(QColor /*colour*/)
{
    emit ColorChange();
}

void PageMaterial::OnCheckBoxTChange(bool /*checked*/)
{
    emit PropertyChange();
}

void PageMaterial::OnSpinSliderTChange()
{
    emit PropertyChange();
}

// Connected in AddSameAsFrontRow, so the box exists whenever that signal arrives.
void PageMaterial::OnActiveCheckBox()
{
    // The box is bound again first so that it shows what the fabrics now report, and the rows are
    // then locked or unlocked to match. The full binding comes last, because the face may now
    // resolve to a different material, which the controls must edit instead of the previous one.
    sameAsFrontControl->SetTargetElements(targetElements);
    ApplyFollowRule();
    SetTargetElements(std::vector<Element*>(targetElements));
}
