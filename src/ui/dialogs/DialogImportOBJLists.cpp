// The object lists of the import and export options dialog: what they offer, how their ticks and
// section boxes follow each other, and the Thin and Thick choice that lists the 3D window anew.
#include "ui/dialogs/DialogImportOBJ.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/view/View3DBase.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <map>
#include <utility>

namespace Velira {

namespace detail_import_obj_lists {

// The garment by the node that holds it, as the scene tree names it.
QString GarmentRowName(const ClothController& cloth)
{
    return cloth.parent != nullptr && !cloth.parent->name.isEmpty()
               ? cloth.parent->name
               : QCoreApplication::translate("DialogImportOBJ", "Garment");
}

// A graphic or stitch band as its row offers it.
struct ListedBand
{
    MatShape* shape;
    QString name;
    bool selected;
};

const Pattern* DrawnPattern(const MatShape* shape)
{
    return shape->shape != nullptr ? shape->shape->GetPattern() : nullptr;
}

QString PatternOrShapeName(const MatShape* shape)
{
    const Pattern* pattern = DrawnPattern(shape);
    return pattern != nullptr ? pattern->GetName() : shape->GetName();
}

// By the names of the drawn patterns, or of the shapes themselves when either draws none.
bool PatternShapeBefore(const MatShape* a, const MatShape* b)
{
    const Pattern* first = DrawnPattern(a);
    const Pattern* second = DrawnPattern(b);
    if (first == nullptr || second == nullptr)
        return LessByNameAndNumber(a->GetName(), b->GetName());
    return LessByNameAndNumber(first->GetName(), second->GetName());
}

// The stitch bands (kind 0) of each line that have a drawable, named by the line.
void CollectStitchBands(const ThickParametricLineList& lines, std::vector<ListedBand>& bands)
{
    for (const ThickParametricLine* line : lines) {
        if (line == nullptr)
            continue;
        std::vector<MatShape*> overlays;
        QStringList names;
        line->CollectStitchOverlays(overlays, names);
        if (!vlAssert(overlays.size() == static_cast<std::size_t>(names.size()), __FILE__, __LINE__))
            continue;
        for (std::size_t i = 0; i < overlays.size(); ++i)
            bands.push_back({overlays[i], names[static_cast<qsizetype>(i)], line->IsSelected()});
    }
}

void CollectSeamBands(const SeamLine& line, std::vector<ListedBand>& bands)
{
    std::vector<MatShape*> overlays;
    QStringList names;
    line.CollectStitchOverlays(overlays, names);
    if (!vlAssert(overlays.size() == static_cast<std::size_t>(names.size()), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < overlays.size(); ++i)
        bands.push_back({overlays[i], names[static_cast<qsizetype>(i)], line.IsSelected()});
}

// A row with a tick, or with no tick box at all.
enum class Tick
{
    None,
    Unticked,
    Ticked
};

// singleChoice: the row's tick follows the dialog's clicks alone (OnChangeShapeListWidgetItem), not
// the list's own toggling of a click on the box, which would come before the dialog sees the click.
void AddRow(QListWidget* list, const QString& text, Tick tick, bool singleChoice = false)
{
    auto* item = new QListWidgetItem(text, list);
    if (tick != Tick::None)
        item->setCheckState(tick == Tick::Ticked ? Qt::Checked : Qt::Unchecked);
    if (singleChoice)
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
}

Tick TickOf(bool ticked)
{
    return ticked ? Tick::Ticked : Tick::Unticked;
}

// The piece is ticked for the selection's export: selected itself, or a piping's strip whose piping
// is selected.
bool IsPatternPicked(const Pattern& pattern)
{
    if (pattern.IsSelected())
        return true;
    if (!pattern.IsSpecialPattern())
        return false;
    const PatternEditor* editor = Library::GetPatternEditor();
    if (!vlAssert(editor != nullptr, __FILE__, __LINE__))
        return false;
    const Piping* piping = editor->FindPipingByPattern(&pattern);
    if (!vlAssert(piping != nullptr, __FILE__, __LINE__))
        return false;
    return piping->IsSelected();
}

} // namespace detail_import_obj_lists

using namespace detail_import_obj_lists;

void DialogImportOBJ::FillObjectLists(Transformer3D* root)
{
    listedObjects.clear();
    patternEntries.clear();
    sceneEntries.clear();
    graphicEntries.clear();
    // Emptied with its list, so that a row and its mesh keep the same index when Thin or Thick lists
    // the scene again.
    avatarMeshEntries.clear();
    for (QListWidget* list : {ui_SelectAllPatternsList, ui_SelectAllAvatarsList, ui_SelectAllStitchsList})
        list->clear();
    if (root == nullptr)
        return;

    const bool exporting = mode >= EXPORT_FBX;
    const bool tickAll = mode == EXPORT_OBJ || mode == EXPORT_OBJ_ANIMATION;
    const bool fromSelection = mode == EXPORT_OBJ_SELECTED;
    // The FBX and vertex-cache exports hide their pattern and graphics lists; OK ticks them.
    const auto tickFor = [&](bool picked) {
        if (tickAll)
            return Tick::Ticked;
        if (fromSelection)
            return TickOf(picked);
        return Tick::None;
    };
    ClothController* cloth = Library::GetClothController();
    if (exporting && cloth != nullptr) {
        // The selection's export reads the pieces' pipings from the 2D editor.
        if (fromSelection && !vlAssert(Library::GetPatternEditor() != nullptr, __FILE__, __LINE__))
            return;
        for (Pattern* pattern : cloth->patterns) {
            if (pattern == nullptr || pattern->matShape == nullptr)
                continue;
            listedObjects.push_back(pattern->matShape);
            patternEntries.push_back(pattern->matShape);
        }
        std::stable_sort(patternEntries.begin(), patternEntries.end(), PatternShapeBefore);
        for (const MatShape* shape : patternEntries) {
            const Pattern* pattern = DrawnPattern(shape);
            AddRow(ui_SelectAllPatternsList, PatternOrShapeName(shape),
                   tickFor(pattern != nullptr && fromSelection && IsPatternPicked(*pattern)));
        }

        std::vector<ListedBand> bands;
        for (Pattern* pattern : cloth->patterns) {
            if (pattern == nullptr)
                continue;
            for (const FabricShape2D* graphic : pattern->PrintTextures)
                if (graphic != nullptr && graphic->matShape != nullptr)
                    bands.push_back({graphic->matShape, graphic->GetName(), graphic->IsSelected()});
            CollectStitchBands(pattern->m_ThickLineList, bands);
            for (const Shape2D* shape : pattern->InternalShapes)
                if (shape != nullptr)
                    CollectStitchBands(shape->m_ThickLineList, bands);
        }
        for (const SeamLinePair* pair : cloth->seamLinePairs) {
            if (pair == nullptr)
                continue;
            CollectSeamBands(pair->first, bands);
            CollectSeamBands(pair->second, bands);
        }
        for (const ListedBand& band : bands)
            listedObjects.push_back(band.shape);
        std::stable_sort(bands.begin(), bands.end(),
                         [](const ListedBand& a, const ListedBand& b) { return LessByNameAndNumber(a.name, b.name); });
        for (const ListedBand& band : bands) {
            graphicEntries.push_back(band.shape);
            AddRow(ui_SelectAllStitchsList, band.name, tickFor(band.selected));
        }
    }

    if (mode == EXPORT_FBX || mode == EXPORT_OBJ || mode == EXPORT_OBJ_ANIMATION || mode == EXPORT_OBJ_SELECTED) {
        std::map<quint32, MatShape*> displayed;
        root->CollectMatShapes(displayed, true);
        for (const auto& [id, shape] : displayed) {
            if (shape == nullptr || shape->IsClothShape())
                continue;
            // The FBX file brings back the meshes it gave a rigid skin itself.
            const auto* driver =
                shape->shape != nullptr ? dynamic_cast<const Controller*>(shape->shape->owner) : nullptr;
            if (mode == EXPORT_FBX && driver != nullptr && driver->madeForStaticMesh)
                continue;
            listedObjects.push_back(shape);
            sceneEntries.push_back(shape);
            AddRow(ui_SelectAllAvatarsList, shape->GetName(), TickOf(!fromSelection || shape->IsSelected()));
        }
    }

    if (isImport) {
        // A cache drives one mesh: the rows offer one choice, the first mesh ticked, so that what the
        // rows show ticked is what the import drives.
        const bool singleChoice = IsSingleChoice();
        std::vector<SkinController*> skins;
        if (Transformer3D* avatarNode = Avatar::Instance().GetAvatarNode())
            avatarNode->CollectControllers(skins);
        for (SkinController* skin : skins) {
            const bool first = avatarMeshEntries.empty();
            avatarMeshEntries.push_back(skin);
            AddRow(ui_SelectAllAvatarsList,
                   skin->GetName() + QStringLiteral("     ") + QString::number(skin->GetVertexCount()),
                   TickOf(first || !singleChoice), singleChoice);
        }
        // A vertex cache moves the garment as well as an avatar mesh; unticked, so that the first
        // avatar mesh stays the choice it was.
        ClothController* garment = Library::GetClothController();
        const std::uint32_t garmentCount =
            garment != nullptr ? DeformableBodyAnimation::FrameVertexCount(*garment) : std::uint32_t{0};
        if (singleChoice && garmentCount > 0) {
            avatarMeshEntries.push_back(garment);
            AddRow(ui_SelectAllAvatarsList,
                   GarmentRowName(*garment) + QStringLiteral("     ") + QString::number(garmentCount),
                   TickOf(skins.empty()), singleChoice);
        }
    }
}

bool DialogImportOBJ::HasSelectedListedPattern() const
{
    return std::any_of(patternEntries.begin(), patternEntries.end(), [](const MatShape* shape) {
        const Pattern* pattern = DrawnPattern(shape);
        return pattern != nullptr && pattern->IsSelected();
    });
}

bool DialogImportOBJ::AreAllItemsChecked(const QListWidget* list)
{
    if (list->count() == 0)
        return false;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Unchecked)
            return false;
    return true;
}

void DialogImportOBJ::SetAllItemsChecked(QListWidget* list, bool checked)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool DialogImportOBJ::IsSingleChoice() const
{
    return mode >= IMPORT_MAYACACHE && mode <= IMPORT_MDDCACHE;
}

bool DialogImportOBJ::IsSectionTicked(const QListWidget* list) const
{
    if (!IsSingleChoice())
        return AreAllItemsChecked(list);
    // A list of one choice cannot have all its rows ticked: its box shows whether a row is chosen.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked)
            return true;
    return false;
}

void DialogImportOBJ::TickSection(VLGroupBox* section, QListWidget* list, int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    if (!IsSingleChoice()) {
        SetAllItemsChecked(list, state == Qt::Checked);
        return;
    }
    // Unticked, the box takes the choice back; ticked, it chooses the first row, and stays unticked
    // over a list without rows.
    SetAllItemsChecked(list, false);
    if (state == Qt::Checked && list->count() > 0)
        list->item(0)->setCheckState(Qt::Checked);
    const QSignalBlocker box(section->TitleCheckBox());
    section->TitleCheckBox()->setChecked(IsSectionTicked(list));
}

void DialogImportOBJ::UpdateSelectAllBoxes()
{
    frame_SelectAllPatterns->TitleCheckBox()->setChecked(IsSectionTicked(ui_SelectAllPatternsList));
    frame_SelectAllAvatars->TitleCheckBox()->setChecked(IsSectionTicked(ui_SelectAllAvatarsList));
    frame_SelectAllStitchs->TitleCheckBox()->setChecked(IsSectionTicked(ui_SelectAllStitchsList));
}

void DialogImportOBJ::ConnectSingleChoiceLists()
{
    for (QListWidget* list : {ui_SelectAllPatternsList, ui_SelectAllAvatarsList, ui_SelectAllStitchsList}) {
        connect(list, &QListWidget::itemClicked, this, &DialogImportOBJ::OnChangeShapeListWidgetItem);
        // Space on the current row, which the rows no longer answer themselves (eventFilter).
        list->installEventFilter(this);
    }
}

// ---- Section handlers ---------------------------------------------------------------------------------

void DialogImportOBJ::OnSelectAllPatterns(int state)
{
    TickSection(frame_SelectAllPatterns, ui_SelectAllPatternsList, state);
}

void DialogImportOBJ::OnSelectAllAvatars(int state)
{
    TickSection(frame_SelectAllAvatars, ui_SelectAllAvatarsList, state);
}

void DialogImportOBJ::OnSelectAllStitchs(int state)
{
    TickSection(frame_SelectAllStitchs, ui_SelectAllStitchsList, state);
}

void DialogImportOBJ::OnChangeStateListWidgetItem(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    const QListWidget* list = item->listWidget();
    const std::pair<const QListWidget*, VLGroupBox*> sections[] = {{ui_SelectAllPatternsList, frame_SelectAllPatterns},
                                                                   {ui_SelectAllAvatarsList, frame_SelectAllAvatars},
                                                                   {ui_SelectAllStitchsList, frame_SelectAllStitchs}};
    // The section's box follows its rows without ticking or unticking them in turn.
    DisconnectControls();
    for (const auto& [sectionList, section] : sections)
        if (sectionList == list)
            section->TitleCheckBox()->setChecked(IsSectionTicked(list));
    ConnectControls();
}

void DialogImportOBJ::OnChangeVisibleStatus(bool /*open*/)
{
    // One section open at a time; the sections go by their titles.
    const QString opened = sender() != nullptr ? sender()->objectName() : QString();
    for (VLGroupBox* section : findChildren<VLGroupBox*>()) {
        if (section->objectName() == opened)
            continue;
        DisconnectControls();
        section->SetOpen(false);
        ConnectControls();
    }
}

void DialogImportOBJ::OnChangeShapeListWidgetItem(QListWidgetItem* item)
{
    if (item == nullptr || item->listWidget() == nullptr)
        return;
    // A click on the chosen row takes the choice back, so that a person can leave every row
    // unticked (the import then drives nothing); a click on another row makes it the one chosen.
    // The rows do not toggle themselves, so the tick is still the one from before the click.
    const bool chosen = item->checkState() == Qt::Checked;
    SetAllItemsChecked(item->listWidget(), false);
    if (!chosen)
        item->setCheckState(Qt::Checked);
}

// ---- Thin and thick -----------------------------------------------------------------------------------

MainFrameBase* DialogImportOBJ::MainFrame() const
{
    return dynamic_cast<MainFrameBase*>(mainWindow);
}

View3DBase* DialogImportOBJ::MainView3D() const
{
    MainFrameBase* frame = MainFrame();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

void DialogImportOBJ::OnClickedThinRadioButton()
{
    const ClothController* cloth = Library::GetClothController();
    if (mainWindow == nullptr || cloth == nullptr || MainView3D() == nullptr || cloth->IsActive())
        return;
    SwitchSimulation(true);
    const ClothController* running = Library::GetClothController();
    startedSimulation = !simulatingAtOpen && running != nullptr && running->IsActive();
    // The command that opened the box holds the 3D window's clock while it runs; the drape is
    // stepped by that clock through the box's event loop, so it goes while the box is open.
    if (startedSimulation && !MainFrame()->IsView3DTimerActive()) {
        MainFrame()->StartView3DTimer();
        startedClock = true;
    }
}

void DialogImportOBJ::OnClickedThickRadioButton()
{
    const ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || mainWindow == nullptr || MainView3D() == nullptr)
        return;
    // An export writes the garment as the 3D window shows it: a garment at rest shown some other way
    // (the textured surface it opens with) would be written thin under the Thick choice. The imports
    // read no display: there Thick only stops a drape, and the window stays as it is.
    if (!cloth->IsActive() && (cloth->displayMode == 0 || isImport))
        return;
    SwitchSimulation(false);
    startedSimulation = false;
}

void DialogImportOBJ::HoldOwnSimulation()
{
    // The clock the box started is the command's again once the box is done: the export reads the
    // garment where the drape left it, still. The simulation itself stays on, OK or CANCEL.
    if (!std::exchange(startedClock, false) || MainFrame() == nullptr)
        return;
    MainFrame()->StopView3DTimer();
    heldClock = true;
}

void DialogImportOBJ::ReleaseOwnClock()
{
    // The drape goes on after the box; the export that read it is written by now.
    if (std::exchange(heldClock, false) && MainFrame() != nullptr)
        MainFrame()->StartView3DTimer();
}

void DialogImportOBJ::SwitchSimulation(bool on)
{
    // The main window switches the simulation through its 3D window.
    View3DBase* view = MainView3D();
    if (on) {
        MainFrame()->StartSimulation();
    } else {
        if (const ClothController* cloth = Library::GetClothController(); cloth != nullptr && cloth->IsActive())
            MainFrame()->StopSimulation();
        // A stopped drape shows thick again; for an export, a garment at rest in another display is
        // shown thick.
        if (const ClothController* cloth = Library::GetClothController();
            !isImport && cloth != nullptr && cloth->displayMode != 0)
            view->SetThickClothDisplay();
    }
    // The modal dialog keeps the views from drawing their background; this repaint shows the cloth
    // in its new state all the same.
    const bool backgroundBefore = ViewBackgroundEnabled;
    ViewBackgroundEnabled = true;
    if (auto* window = qobject_cast<QWidget*>(view->GetGLWidget()))
        window->repaint();
    ViewBackgroundEnabled = backgroundBefore;

    // The rows come back with the ticks the person gave them, found by their texts (the garment's
    // shapes may be made anew), so that what the lists show is what OK writes.
    QListWidget* const lists[] = {ui_SelectAllPatternsList, ui_SelectAllAvatarsList, ui_SelectAllStitchsList};
    std::map<const QListWidget*, std::map<QString, Qt::CheckState>> ticks;
    for (const QListWidget* list : lists)
        for (int row = 0; row < list->count(); ++row)
            if (const QListWidgetItem* item = list->item(row); item->data(Qt::CheckStateRole).isValid())
                ticks[list][item->text()] = item->checkState();
    FillObjectLists(view->rootNode.get());
    for (QListWidget* list : lists)
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const auto& kept = ticks[list];
            if (const auto found = kept.find(item->text());
                found != kept.end() && item->data(Qt::CheckStateRole).isValid())
                item->setCheckState(found->second);
        }
    // The boxes follow the rows without ticking or unticking them in turn. Their signals are held
    // rather than the dialog's connections cut: this runs inside the click's own emission, whose
    // later handlers must still run.
    const QSignalBlocker patternsBox(frame_SelectAllPatterns->TitleCheckBox());
    const QSignalBlocker avatarsBox(frame_SelectAllAvatars->TitleCheckBox());
    const QSignalBlocker stitchesBox(frame_SelectAllStitchs->TitleCheckBox());
    UpdateSelectAllBoxes();
}

} // namespace Velira
