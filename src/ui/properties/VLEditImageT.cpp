#include "ui/properties/VLEditImageT.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/LibraryUndoStep.h"
#include "engine/library/UnReSetMaterialParameter.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/undo/editing/UnReSetStitchProperty.h"
#include "ui/widgets/VLIcons.h"

#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using namespace Velira;

namespace EditImageSteps {

void ShowTexture(VLEditImage& control, const Texture* texture)
{
    const QPixmap* picture = texture != nullptr ? texture->GetThumbnail() : nullptr;
    control.SetThumbnail(picture);
    if (picture != nullptr && !picture->isNull())
        control.ui.lbModif->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

bool DifferentImages(const std::vector<Texture*>& textures)
{
    std::set<QString> images;
    for (const Texture* texture : textures)
        images.insert(texture != nullptr ? texture->GetImagePath() : QString());
    return images.size() > 1;
}

void ShowDiffering(VLEditImage& control, const VLSubPropertyItemT& item, bool differing)
{
    if (control.ui.label->isVisible())
        item.SetLabelPalettes(control.ui.label, control.ui.lbModif, differing);
    else
        item.SetLabelPalette(control.ui.lbModif, differing);
    // The application's style sheet gives every caption its colour, over any palette: the caption
    // takes the mark through its own style sheet, as the other rows' captions do.
    control.ui.label->setStyleSheet(item.GetLabelStyleSheet(differing));
}

void SetEditable(VLEditImage& control, bool editable)
{
    control.ui.lbModif->setObjectName(editable ? QStringLiteral("lbModif") : QStringLiteral("lbModif Not Using"));
    control.ui.lbModif->setEnabled(editable);
    control.ui.btModif->setEnabled(editable);
    control.ui.btDelete->setEnabled(editable);
}

void ConnectOwnImage(VLEditImage& control, bool connect)
{
    if (connect)
        QObject::connect(&control, &VLEditImage::ImageChanged, &control, &VLEditImage::OnTextureChanged,
                         Qt::UniqueConnection);
    else
        QObject::disconnect(&control, &VLEditImage::ImageChanged, &control, &VLEditImage::OnTextureChanged);
}

bool CanRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

HeldTexture::HeldTexture(const QString& path, int mapType) : texture(Library::LoadChosenTexture(path))
{
    if (texture == nullptr)
        return;
    texture->m_Type = mapType;
    ++texture->referCount;
}

HeldTexture::~HeldTexture()
{
    if (texture == nullptr)
        return;
    texture->MinusRefer();
    IMaterialLibrary::Get().PurgeTextures();
}

std::vector<Fabric*> FabricsOf(const std::vector<Element*>& targets, int side)
{
    std::vector<Material*> materials;
    CollectElementMaterials(materials, targets, side);
    std::vector<Fabric*> fabrics;
    if (!materials.empty())
        Library::FindFabricsOfMaterials(materials, fabrics);
    return fabrics;
}

namespace {

// The bound button styles that have a drawn head.
std::vector<ButtonHeadStyle*> HeadStyles(const std::vector<Element*>& targets)
{
    std::vector<ButtonHeadStyle*> styles;
    for (Element* element : targets)
        if (auto* style = dynamic_cast<ButtonHeadStyle*>(element); style != nullptr && style->headMesh != nullptr)
            styles.push_back(style);
    return styles;
}

// A style's head stands for the style: its first material mesh takes and gives up the maps. The
// head's meshes all wear the style's front material of the current colorway.
MatMesh* FirstHeadMesh(const ButtonHeadStyle& style)
{
    return style.headMesh->GetMatMesh(0);
}

// After the material of the styles' heads changed: the heads' other meshes and the placed buttons
// of the styles sample the material's textures anew. A placed button is drawn by a render shape of
// its own, which the library leaves out when it hands out texture slots: its first mesh takes a slot
// per texture, and the button its texture coordinates from the style's head again. Then the
// styles' thumbnails and the colorway swatches.
void RefreshHeads(const std::vector<ButtonHeadStyle*>& styles)
{
    for (ButtonHeadStyle* style : styles) {
        style->headMesh->UpdateTextureSlots();
        style->RefreshColorwayMaterials();
        std::vector<ButtonHead*> buttons;
        style->CollectButtons(buttons);
        for (ButtonHead* button : buttons) {
            if (MatMesh* drawn = button->matShape != nullptr ? button->matShape->GetMatMesh(0) : nullptr)
                drawn->UpdateTextureSlots();
            int option = 0;
            button->UpdateTextureCoordinates(option);
        }
    }
    if (!styles.empty())
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->RefreshColorwayPreviews();
}

// The thread material bound first, and the lines sewn with it with their stitch sets, each set once.
struct ThreadUse
{
    FaceMaterial* thread = nullptr;
    std::vector<MultiStitchProperty*> sets;
    std::vector<StitchProperty*> stitches;
};

ThreadUse FindThreadUse(const std::vector<Element*>& targets)
{
    ThreadUse use;
    use.thread = targets.empty() ? nullptr : dynamic_cast<FaceMaterial*>(targets.front());
    if (use.thread == nullptr)
        return use;
    std::vector<MultiStitchProperty*> sets;
    std::vector<int> positions;
    Library::FindStitchesUsingMaterial(use.thread, sets, use.stitches, positions);
    for (MultiStitchProperty* set : sets)
        if (std::find(use.sets.begin(), use.sets.end(), set) == use.sets.end())
            use.sets.push_back(set);
    return use;
}

std::vector<std::unique_ptr<MultiStitchProperty>> CopySets(const std::vector<MultiStitchProperty*>& sets)
{
    std::vector<std::unique_ptr<MultiStitchProperty>> copies;
    for (const MultiStitchProperty* set : sets)
        copies.push_back(UnReSetMultiStitchProperty::ReadByCopy(*set));
    return copies;
}

// The stitch sets' step, which gives the threads' textures back too; a thread no line is sewn with
// keeps a copy of itself instead. Then the page shows the lines' new values.
void RecordThreadChange(ThreadUse& use, std::vector<std::unique_ptr<MultiStitchProperty>> setsBefore,
                        std::unique_ptr<Material> threadBefore)
{
    if (!use.sets.empty()) {
        if (PatternEditor* editor = Library::GetPatternEditor())
            editor->PushBackUndoStack(std::make_unique<UnReSetMultiStitchProperty>(
                editor, use.sets, std::move(setsBefore), &UnReSetMultiStitchProperty::ReadByCopy,
                &UnReSetMultiStitchProperty::ApplyByAssign, 5, true, false));
    } else {
        std::vector<std::unique_ptr<Material>> copies;
        copies.push_back(std::move(threadBefore));
        LibraryUndoStep::Record<UnReSetMaterialParameter>(std::vector<Material*>{use.thread}, std::move(copies));
    }
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshPropertyWidget();
}

} // namespace

void SplitByImage(const std::vector<Element*>& targets, int side, int textureType, const QString& path,
                  std::vector<Material*>& change, std::vector<Material*>& keep, std::vector<Fabric*>& fabrics)
{
    fabrics = FabricsOf(targets, side);
    for (Fabric* fabric : fabrics) {
        // A face without a material of its own shows, and so takes, the front's.
        Material* face = fabric->GetMaterial(side);
        if (!vlAssert(face != nullptr))
            continue;
        // A picture chosen again after it was overwritten is read as it is now.
        const Texture* current = face->FindTexture(textureType);
        if (current != nullptr && current->ShowsFileAsItIs(path))
            keep.push_back(face);
        else
            change.push_back(face);
    }
}

bool ApplyToFabrics(const std::vector<Element*>& targets, int side, int textureType, const QString& path,
                    bool recordUndo)
{
    std::vector<Material*> change;
    std::vector<Material*> keep;
    std::vector<Fabric*> fabrics;
    SplitByImage(targets, side, textureType, path, change, keep, fabrics);
    if (fabrics.empty()) {
        // Meshes bound without a face material of their own take the image directly.
        if (Texture* texture = Library::LoadTexture(path, QString())) {
            texture->m_Type = textureType;
            ApplyToMeshes(targets, texture);
        }
        return false;
    }
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    const bool applied =
        Library::ChangeMaterialTexture(change, keep, path, recordUndo, oldTextures, newTextures, side, textureType);
    if (applied) {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
            frame->RefreshFabricList();
            frame->RefreshTopStitchStyleList();
        }
    }
    for (Fabric* fabric : fabrics)
        fabric->UpdatePreview();
    return applied;
}

void ApplyToMeshes(const std::vector<Element*>& targets, Texture* texture)
{
    for (Element* element : targets)
        if (auto* mesh = dynamic_cast<MatMesh*>(element))
            mesh->AddTexture(texture);
    const std::vector<ButtonHeadStyle*> styles = HeadStyles(targets);
    for (ButtonHeadStyle* style : styles)
        if (MatMesh* head = FirstHeadMesh(*style))
            head->AddTexture(texture);
    RefreshHeads(styles);
}

bool ApplyToStitchThread(const std::vector<Element*>& targets, Texture* texture, const QString& path)
{
    ThreadUse use = FindThreadUse(targets);
    if (use.thread == nullptr)
        return false;
    float width = 0.f;
    float height = 0.f;
    texture->GetImageSize(width, height);
    // The lines draw the picture through a stitch image made from it at its own sizes, with no space
    // between stitches: a picture that cannot become one (the refusal told the user why) leaves the
    // thread and its lines as they were.
    if (!use.stitches.empty() && ImageLibrary::Instance().ProvideStitchImage(path, width, 0.f, height).isEmpty())
        return false;
    std::vector<std::unique_ptr<MultiStitchProperty>> setsBefore = CopySets(use.sets);
    auto threadBefore = std::make_unique<Material>(*use.thread);
    use.thread->SetTexture(texture);
    const float length = Library::MillimetersToUnit(width);
    const float thickness = Library::MillimetersToUnit(height);
    for (StitchProperty* stitch : use.stitches) {
        // One stitch image from the picture's sizes, drawn when all of them are set.
        const StitchProperty::ImageHold hold(*stitch);
        stitch->m_ImagePath = path;
        // Sizes and stitches per inch describe the thread sewn before, not the picture.
        stitch->m_CottonCountYarn = 0;
        stitch->m_CottonCountPly = 0;
        stitch->m_TexIndex = 0;
        stitch->m_ThreadPresetIndex = 0;
        stitch->SetLength(length);
        stitch->SetStitchWidth(thickness);
        if (StitchProperty::IsStraightType(stitch->m_TypeName))
            stitch->SetThreadThickness(thickness);
        stitch->SetSpace(0.f);
        stitch->m_SpiIndex = 0;
    }
    RecordThreadChange(use, std::move(setsBefore), std::move(threadBefore));
    return true;
}

// Changes the face materials of fabrics as one undo step, copies taken first, the fabrics'
// previews and the lists refreshed after; nothing unless one of the fabrics' faces has a base
// texture.
void ChangeFaceMaterials(std::vector<Material*> materials, const std::vector<Fabric*>& fabrics, int side,
                         const std::function<void(Material&)>& change)
{
    const bool anyBase = std::any_of(fabrics.begin(), fabrics.end(), [side](Fabric* fabric) {
        const Material* face = fabric->GetMaterial(side);
        return face != nullptr && face->FindTexture(Texture::kBaseTexture) != nullptr;
    });
    if (!anyBase || materials.empty())
        return;
    std::vector<std::unique_ptr<Material>> copies;
    for (const Material* material : materials)
        copies.push_back(std::make_unique<Material>(*material));
    for (Material* material : materials)
        change(*material);
    for (Fabric* fabric : fabrics)
        fabric->UpdatePreview();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        frame->RefreshFabricList();
        frame->RefreshColorwayPreviews();
        // The colorway editor pictures the faces, as the undo of this step refreshes it.
        frame->RefreshColorwayPanel();
    }
    LibraryUndoStep::Record<UnReSetMaterialParameter>(std::move(materials), std::move(copies));
}

void RemoveMap(const std::vector<Element*>& targets, int side, int textureType, bool fabricMode)
{
    if (!fabricMode) {
        for (Element* element : targets)
            if (auto* mesh = dynamic_cast<MatMesh*>(element))
                mesh->RemoveTexture(textureType);
        const std::vector<ButtonHeadStyle*> styles = HeadStyles(targets);
        for (ButtonHeadStyle* style : styles)
            if (MatMesh* head = FirstHeadMesh(*style))
                head->RemoveTexture(textureType);
        RefreshHeads(styles);
        return;
    }
    if (FabricsOf(targets, side).empty()) {
        // A thread loses every map, and its lines go back to the plain stitch image.
        ThreadUse use = FindThreadUse(targets);
        if (use.thread == nullptr)
            return;
        std::vector<std::unique_ptr<MultiStitchProperty>> setsBefore = CopySets(use.sets);
        auto threadBefore = std::make_unique<Material>(*use.thread);
        use.thread->RemoveAllTextures();
        for (StitchProperty* stitch : use.stitches) {
            const StitchProperty::ImageHold hold(*stitch);
            stitch->m_ImagePath = StitchProperty::DefaultImagePath();
            stitch->m_Length = 0.f;
            stitch->m_Period = stitch->m_Space;
            stitch->UpdateStitchImage();
            stitch->SetSpace(0.f);
            stitch->SetStitchWidth(0.f);
            stitch->m_SpiIndex = 0;
        }
        RecordThreadChange(use, std::move(setsBefore), std::move(threadBefore));
        return;
    }
    std::vector<Material*> materials;
    CollectElementMaterials(materials, targets, side);
    ChangeFaceMaterials(std::move(materials), FabricsOf(targets, side), side, [textureType](Material& material) {
        material.RemoveTexture(textureType);
        material.NotifyFabrics();
    });
}

void RefreshWindows()
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayPreviews();
    VLSubPropertyItemT::RedrawViews();
}

bool IsPuckeringBinding(const std::vector<Element*>& targets)
{
    return !targets.empty() && dynamic_cast<const PuckeringProperty*>(targets.front()) != nullptr;
}

namespace {

std::vector<PuckeringProperty*> BoundPuckerings(const std::vector<Element*>& targets)
{
    std::vector<PuckeringProperty*> puckerings;
    for (Element* element : targets)
        if (auto* puckering = dynamic_cast<PuckeringProperty*>(element))
            puckerings.push_back(puckering);
    return puckerings;
}

} // namespace

bool ApplyToPuckerings(const std::vector<Element*>& targets, const QString& path, int textureType)
{
    const std::vector<PuckeringProperty*> puckerings = BoundPuckerings(targets);
    if (puckerings.empty())
        return false;
    Texture* texture = Library::LoadChosenTexture(path);
    if (texture == nullptr)
        return false;
    texture->m_Type = textureType;
    std::vector<std::unique_ptr<PuckeringProperty>> before;
    for (const PuckeringProperty* puckering : puckerings) {
        before.push_back(std::make_unique<PuckeringProperty>(*puckering));
        // A copy starts as a stitch's puckering; it keeps the kind of what it stands for.
        before.back()->type = puckering->type;
    }
    for (PuckeringProperty* puckering : puckerings) {
        puckering->SetTexture(texture);
        if (puckering->type == ElementType::PuckeringProperty || puckering->type == ElementType::SeamAllowancePuckering)
            puckering->m_ImagePath = path;
    }
    std::vector<TopStitchStyleProperty*> styles;
    Library::CollectStylesUsingPuckering(puckerings, styles);
    Library::RefreshLinesOfTopStitchStyles(std::move(styles), false);
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReSetParameter<PuckeringProperty, PuckeringProperty>>(
            editor, puckerings, std::move(before)));
    // The stitch style list is made again from the styles as they are now.
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->ReloadTopStitchStyleList();
    RefreshWindows();
    return true;
}

void RemovePuckeringMaps(const std::vector<Element*>& targets, int textureType)
{
    std::vector<Material*> materials;
    for (PuckeringProperty* puckering : BoundPuckerings(targets))
        if (puckering->m_FaceMaterial != nullptr && puckering->m_FaceMaterial->FindTexture(textureType) != nullptr)
            materials.push_back(puckering->m_FaceMaterial);
    if (materials.empty())
        return;
    std::vector<std::unique_ptr<Material>> copies;
    for (const Material* material : materials)
        copies.push_back(std::make_unique<Material>(*material));
    for (Material* material : materials)
        material->RemoveTexture(textureType);
    // The puckering keeps its own pointer to the base texture: it follows its material.
    for (PuckeringProperty* puckering : BoundPuckerings(targets))
        puckering->CopyFrom(*puckering);
    LibraryUndoStep::Record<UnReSetMaterialParameter>(std::move(materials), std::move(copies));
}

} // namespace EditImageSteps

VLEditImageNormalMap::VLEditImageNormalMap(bool fabricPages, const int& pageSide, const QString& caption, QWidget* page)
    : VLEditImageT<FaceMaterial>(
          [](FaceMaterial& face, Texture* texture) { face.SetMapSlot(Texture::kNormalMap, texture); },
          [](const FaceMaterial& face) { return face.FindTexture(Texture::kNormalMap); }, Texture::kNormalMap,
          fabricPages, pageSide, caption, page)
{
    // The second button brings the generated map back: the refresh look. The program's pictures
    // have no refresh button, so the icon theme's stands in.
    ui.btDelete->setStyleSheet(QString());
    ui.btDelete->setIcon(VLIcons::Get(VLIcons::LibraryRefresh));
    ui.btDelete->setToolTip(tr("Normal map from the texture"));
}

void VLEditImageNormalMap::OnTextureChanged(QString path)
{
    EditImageSteps::ConnectOwnImage(*this, false);
    // The chosen file is not kept: the next dialog starts in the last texture folder.
    if (EditImageSteps::CanRead(path)) {
        const EditImageSteps::HeldTexture held(path, Texture::kNormalMap);
        if (Texture* texture = held.Get()) {
            if (fabricMode) {
                if (!EditImageSteps::ApplyToFabrics(targetElements, *pageSide, Texture::kNormalMap, path, recordUndo)) {
                    // Nothing took the image: bound fabrics go back to their remembered custom maps.
                    for (Element* element : targetElements)
                        if (auto* fabric = dynamic_cast<Fabric*>(element))
                            if (Material* face = fabric->GetMaterial(side))
                                face->UseNormalMapImage();
                }
                SetTargetElements(std::vector<Element*>(targetElements));
            } else {
                EditImageSteps::ShowTexture(*this, texture);
            }
            EditImageSteps::RefreshWindows();
            emit TextureChanged();
        }
    }
    EditImageSteps::ConnectOwnImage(*this, true);
}

void VLEditImageNormalMap::OnPushDeleteToolButton()
{
    EditImageSteps::ConnectOwnImage(*this, false);
    if (fabricMode) {
        std::vector<Material*> materials;
        CollectElementMaterials(materials, targetElements, side);
        std::vector<Fabric*> fabrics;
        if (!materials.empty())
            Library::FindFabricsOfMaterials(materials, fabrics);
        EditImageSteps::ChangeFaceMaterials(std::move(materials), fabrics, side, [](Material& material) {
            material.RemoveTexture(Texture::kNormalMap);
            material.UseDerivedNormalMap();
        });
    }
    RedrawViews();
    EditImageSteps::ConnectOwnImage(*this, true);
}
