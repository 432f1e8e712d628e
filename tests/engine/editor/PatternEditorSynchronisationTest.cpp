// The pattern editor's push, undo and redo bring the 3D cloth in line at the level each record
// asks for: nothing below 3, the sub-layers at 3, the changed patterns' render data at 4, the
// seams and a new cloth from 5; undo and redo synchronise fully where the incremental levels no
// longer describe the garment, and a push whose seams cannot be rebuilt is taken back at once.
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReFunctionCloth.h"
#include "engine/undo/UnReTranslation.h"
#include "engine/view/View3DBase.h"

#include "../pattern/PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Velira;

namespace pattern_editor_sync_test {

using Log = std::vector<std::string>;

// An edit already made, as the record of it: undo and redo run change (false: take back, true:
// make again) and the marking raises the touched shapes to the record's level.
class Step : public UnReFunctionCloth
{
public:
    Step(Log& log, std::string name, int level, std::vector<Shape2D*> touched, std::function<void(bool)> change = {})
        : UnReFunctionCloth(nullptr), log(log), name(std::move(name)), level(level), touched(std::move(touched)),
          change(std::move(change))
    {}
    ~Step() override { log.push_back("delete " + name); }
    void Undo(Editor2D* /*editor*/) override
    {
        log.push_back("undo " + name);
        if (change)
            change(false);
    }
    void Redo(Editor2D* /*editor*/) override
    {
        log.push_back("redo " + name);
        if (change)
            change(true);
    }
    int GetSyncLevel() const override { return level; }
    int MarkShapesModified() override
    {
        for (Shape2D* shape : touched)
            shape->MarkModified(level);
        return level;
    }

    Log& log;
    std::string name;
    int level;
    std::vector<Shape2D*> touched;
    std::function<void(bool)> change;
};

struct CountingView2D : View2DBase
{
    void Redraw() override { ++redraws; }
    int redraws = 0;
};

// The main window as the editor reaches it: its 2D view, the engine's own 3D view, and the object
// browser refreshes.
struct Frame : MainFrameBase
{
    View2DBase* GetView2D() override { return &view2D; }
    View3DBase* GetView3D() override { return &view3D; }
    void RefreshObjectBrowserForSelection() override { ++browserRefreshes; }
    CountingView2D view2D;
    View3DBase view3D;
    int browserRefreshes = 0;
};

struct Report
{
    QString text;
    int percentage;
    int depth;
    bool operator==(const Report&) const = default;
};

int autosaves = 0;
void CountAutosave()
{
    ++autosaves;
}

// Two square panels sewn along one side, in an editor of their own under a main window whose 3D
// view makes the cloth.
struct Garment
{
    Garment()
    {
        for (int k = 0; k < 2; ++k) {
            auto panel = std::make_unique<Pattern>();
            const float left = 150.f * static_cast<float>(k);
            PatternTest::BuildStraightOutline(
                *panel, {{left, 0}, {left + 100.f, 0}, {left + 100.f, 100.f}, {left, 100.f}}, true);
            panel->SetMeshResolution(20.f);
            panel->SetFabric(&fabric);
            ++panel->referCount;
            editor.patterns.push_back(panel.get());
            panels.push_back(std::move(panel));
        }
        // The right side of the first panel to the left side of the second (which runs down).
        seams.push_back(Sew(*panels[0], 1, 1, 0.f, 1.f, *panels[1], 3, 3, 1.f, 0.f));
        editor.seamLinePairs.push_back(seams.back().get());
        SubLayer layer;
        layer.m_HeadPattern = panels[0].get();
        layer.m_TailPattern = panels[1].get();
        editor.subLayers.push_back(layer);
        previousHandler = VLProgressManager::InstallHandler([this](const QString& text, int percentage) {
            reports.push_back({text, percentage, VLProgressManager::GetDepth()});
        });
    }
    Garment(const Garment&) = delete;
    Garment& operator=(const Garment&) = delete;
    ~Garment()
    {
        VLProgressManager::InstallHandler(previousHandler);
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        editor.subLayers.clear();
        for (auto& panel : panels)
            --panel->referCount;
    }

    static std::unique_ptr<SeamLinePair> Sew(Pattern& one, int firstLine, int lastLine, float from, float to,
                                             Pattern& other, int otherFirst, int otherLast, float otherFrom,
                                             float otherTo)
    {
        SeamLine a;
        a.Set(&one, vec3(1, 0, 0), one.m_LineList[std::size_t(firstLine)], one.m_LineList[std::size_t(lastLine)], from,
              to, from < to);
        SeamLine b;
        b.Set(&other, vec3(1, 0, 0), other.m_LineList[std::size_t(otherFirst)],
              other.m_LineList[std::size_t(otherLast)], otherFrom, otherTo, otherFrom < otherTo);
        return std::make_unique<SeamLinePair>(a, b, 0);
    }

    // The cloth of the garment as a full synchronisation after loading makes it.
    ClothController* Build()
    {
        editor.m_DeferredSyncLevel = 5;
        EXPECT_TRUE(editor.SynchronizeWith3D(true));
        reports.clear();
        frame.view2D.redraws = 0;
        frame.browserRefreshes = 0;
        return Library::GetClothController();
    }

    static quint32 ClothId()
    {
        const ClothController* cloth = Library::GetClothController();
        return cloth != nullptr ? cloth->id : 0;
    }

    Frame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    ScopedService<AutosaveFunction> autosaveSlot{&CountAutosave};
    VeliraTest::RecordingMessageBoxService boxes;
    PatternEditor editor;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> panels;
    std::vector<std::unique_ptr<SeamLinePair>> seams;
    std::vector<Report> reports;
    VLProgressManager::Handler previousHandler;
    Log log;
};

const QString kStart = QStringLiteral("Synchronization: Start");
const QString kRecreate = QStringLiteral("Synchronization: Recreate Cloth");
const QString kComplete = QStringLiteral("Synchronization: Complete");

} // namespace pattern_editor_sync_test

using namespace pattern_editor_sync_test;

TEST(PatternEditorSynchronisation, ThePushedLevelDecidesThe3DWork)
{
    struct Case
    {
        int level;
        std::vector<Report> reports;
        bool subLayersApplied;
        int browserRefreshes;
        bool clothRecreated;
        int autosaves;
    };
    const Case cases[] = {
        {2, {}, false, 0, false, 0},
        {3, {{kStart, 20, 0}, {kComplete, 90, 0}}, true, 0, false, 0},
        {4, {{kStart, 20, 0}, {kComplete, 90, 0}}, false, 1, false, 1},
        {5, {{kStart, 20, 0}, {kRecreate, 70, 0}, {kComplete, 90, 0}}, false, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Garment garment;
        ClothController* cloth = garment.Build();
        ASSERT_NE(cloth, nullptr);
        cloth->subLayers.clear();
        const quint32 clothId = cloth->id;
        autosaves = 0;
        Pattern& panel = *garment.panels[0];
        garment.editor.PushBackUndoStack(
            std::make_unique<Step>(garment.log, "edit", c.level, std::vector<Shape2D*>{&panel}));

        EXPECT_EQ(garment.reports, c.reports);
        EXPECT_EQ(Garment::ClothId() != clothId, c.clothRecreated);
        if (!c.clothRecreated) {
            EXPECT_EQ(cloth->subLayers.size(), c.subLayersApplied ? 1u : 0u);
        }
        EXPECT_EQ(garment.frame.browserRefreshes, c.browserRefreshes);
        EXPECT_EQ(autosaves, c.autosaves);
        EXPECT_EQ(garment.frame.view2D.redraws, c.level >= 3 ? 1 : 0);
        EXPECT_EQ(panel.m_ModificationLevel, 0);
        EXPECT_EQ(garment.editor.m_DeferredSyncLevel, c.level);
        EXPECT_FALSE(garment.editor.undoStack[0]->m_FullSync);
    }
}

// The outside callers (saving, simulating, recording) synchronise fully through the scene: all
// patterns at the highest level pushed since the last full synchronisation.
TEST(PatternEditorSynchronisation, ASaveAfterPushesOfFiveThreeAndFourRunsFullAtFive)
{
    Garment garment;
    ASSERT_NE(garment.Build(), nullptr);
    Pattern& panel = *garment.panels[0];
    for (int level : {5, 3, 4})
        garment.editor.PushBackUndoStack(
            std::make_unique<Step>(garment.log, "edit", level, std::vector<Shape2D*>{&panel}));
    EXPECT_EQ(garment.editor.m_DeferredSyncLevel, 5);
    garment.reports.clear();
    const quint32 clothId = Garment::ClothId();

    garment.frame.view3D.SynchronizeWith3D(1);
    EXPECT_EQ(garment.reports, (std::vector<Report>{{kStart, 20, 1}, {kRecreate, 70, 1}, {kComplete, 90, 1}}));
    EXPECT_NE(Garment::ClothId(), clothId);
    EXPECT_EQ(garment.editor.m_DeferredSyncLevel, 0);
    EXPECT_TRUE(garment.editor.undoStack[2]->m_FullSync);
    EXPECT_FALSE(garment.editor.undoStack[1]->m_FullSync);
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    // Both panels were made again, the one no record touched too.
    const ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(cloth->patterns.size(), 2u);
    for (const SeamLinePair* seam : garment.editor.seamLinePairs) {
        EXPECT_FALSE(seam->first.meshPointIndexes.empty());
        EXPECT_EQ(seam->first.meshPointIndexes.size(), seam->second.meshPointIndexes.size());
    }
}

// Switching the simulation on synchronises first; the cloth it then switches on is the one the
// synchronisation made.
TEST(PatternEditorSynchronisation, TheSimulationSwitchesOnTheClothMadeForIt)
{
    Garment garment;
    ASSERT_NE(garment.Build(), nullptr);
    garment.editor.PushBackUndoStack(
        std::make_unique<Step>(garment.log, "edit", 5, std::vector<Shape2D*>{garment.panels[0].get()}));
    garment.editor.m_DeferredSyncLevel = 5;
    const quint32 before = Garment::ClothId();
    garment.frame.view3D.SetSimulation(true);
    const ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    EXPECT_NE(cloth->id, before);
    EXPECT_TRUE(cloth->IsActive());
    EXPECT_EQ(garment.editor.m_DeferredSyncLevel, 0);
    garment.frame.view3D.SetSimulation(false);
}

TEST(PatternEditorSynchronisation, UndoIsFullAtTheBottomAndIncrementalAboveAnUnmarkedRecord)
{
    Garment garment;
    ASSERT_NE(garment.Build(), nullptr);
    Pattern& panel = *garment.panels[0];
    garment.editor.PushBackUndoStack(std::make_unique<Step>(garment.log, "seam", 5, std::vector<Shape2D*>{&panel}));
    garment.editor.PushBackUndoStack(std::make_unique<Step>(garment.log, "band", 4, std::vector<Shape2D*>{&panel}));
    garment.reports.clear();
    const quint32 clothId = Garment::ClothId();

    // The record below is unmarked: incremental, at the undone record's own level.
    garment.editor.Undo();
    EXPECT_EQ(garment.reports, (std::vector<Report>{{kStart, 20, 0}, {kComplete, 90, 0}}));
    EXPECT_EQ(Garment::ClothId(), clothId);
    EXPECT_EQ(garment.editor.m_DeferredSyncLevel, 5);
    garment.reports.clear();

    // The bottom record: full, at least at the deferred level, and the record is marked.
    garment.editor.Undo();
    EXPECT_EQ(garment.reports, (std::vector<Report>{{kStart, 20, 1}, {kRecreate, 70, 1}, {kComplete, 90, 1}}));
    EXPECT_EQ(garment.editor.m_DeferredSyncLevel, 0);
    EXPECT_TRUE(garment.editor.undoStack[0]->m_FullSync);
    EXPECT_EQ(garment.editor.curStackPos, -1);
    garment.reports.clear();
    garment.editor.Undo();
    EXPECT_TRUE(garment.reports.empty()) << "nothing below the bottom";

    // A marked record redoes fully; redo at the top does nothing.
    garment.editor.Redo();
    EXPECT_EQ(garment.reports.size(), 3u);
    EXPECT_EQ(garment.reports.front().depth, 1);
    garment.editor.Redo();
    garment.reports.clear();
    garment.editor.Redo();
    EXPECT_TRUE(garment.reports.empty());
    EXPECT_EQ(garment.editor.curStackPos, 1);
    EXPECT_EQ(garment.log, (Log{"undo band", "undo seam", "redo seam", "redo band"}));
}

TEST(PatternEditorSynchronisation, APushWhoseSeamsCannotBeRebuiltIsTakenBackAndDeletedByTheNextPush)
{
    Garment garment;
    ASSERT_NE(garment.Build(), nullptr);
    Pattern& other = *garment.panels[1];
    garment.editor.PushBackUndoStack(std::make_unique<Step>(garment.log, "select", 0, std::vector<Shape2D*>{}));
    autosaves = 0;

    // The top corners of the second panel change places: its outline crosses itself.
    PointList corners;
    corners.push_back(other.m_PointList[2]);
    corners.push_back(other.m_PointList[3]);
    other.DeselectAll();
    ShapePointLine twist(&other, corners, PointList(), other.m_LineList, {{0, 0}, {0, 0}}, {}, {});
    std::swap(twist.m_PointPositions[0], twist.m_PointPositions[1]);
    twist.SwapPositions();
    garment.editor.PushBackUndoStack(std::make_unique<Step>(garment.log, "twist", 5, std::vector<Shape2D*>{&other},
                                                            [&twist](bool) { twist.SwapPositions(); }));

    EXPECT_FALSE(garment.boxes.shown.empty()) << "the rebuild tells the user";
    EXPECT_EQ(garment.log, (Log{"undo twist"}));
    EXPECT_EQ(garment.editor.curStackPos, 0);
    ASSERT_EQ(garment.editor.undoStack.size(), 2u) << "the record stays as the redo tail";
    EXPECT_NEAR(other.m_PointList[2]->position.x, 250.f, 0.01f) << "the outline is as it was";
    EXPECT_EQ(autosaves, 0);
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    // The garment as it was makes its cloth again and is sewn as before.
    EXPECT_NE(Library::GetClothController(), nullptr);
    garment.frame.view3D.SynchronizeWith3D(1);
    ASSERT_NE(Library::GetClothController(), nullptr);
    EXPECT_FALSE(garment.seams[0]->first.meshPointIndexes.empty());
    EXPECT_EQ(garment.seams[0]->first.meshPointIndexes.size(), garment.seams[0]->second.meshPointIndexes.size());

    garment.log.clear();
    garment.editor.PushBackUndoStack(std::make_unique<Step>(garment.log, "next", 0, std::vector<Shape2D*>{}));
    EXPECT_EQ(garment.log, (Log{"delete twist"}));
}

TEST(PatternEditorSynchronisation, WithoutAClothTheLevelsStillClearAndRedrawAndFiveMakesTheCloth)
{
    for (int level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        Garment garment;
        ASSERT_NE(garment.Build(), nullptr);
        Library::RemoveClothController(Library::GetClothController());
        Pattern& panel = *garment.panels[1];
        garment.editor.PushBackUndoStack(
            std::make_unique<Step>(garment.log, "edit", level, std::vector<Shape2D*>{&panel}));
        EXPECT_EQ(panel.m_ModificationLevel, 0);
        EXPECT_EQ(garment.frame.view2D.redraws, 1);
        const ClothController* cloth = Library::GetClothController();
        EXPECT_EQ(cloth != nullptr, level >= 5);
        if (cloth != nullptr) {
            EXPECT_EQ(cloth->patterns.size(), 2u);
        }
    }
}

// A push made while another operation shows its progress leaves that progress open.
TEST(PatternEditorSynchronisation, APushInsideAnotherProgressLeavesItOpen)
{
    Garment garment;
    ASSERT_NE(garment.Build(), nullptr);
    VLProgressManager::StartProgress(false);
    garment.editor.PushBackUndoStack(
        std::make_unique<Step>(garment.log, "edit", 4, std::vector<Shape2D*>{garment.panels[0].get()}));
    EXPECT_EQ(VLProgressManager::GetDepth(), 1);
    VLProgressManager::EndProgress();
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
}

TEST(PatternEditorSynchronisation, TheChangedPairsAreThoseWithASideOnAPatternChangedAtFive)
{
    Garment garment;
    Pattern& one = *garment.panels[0];
    Pattern& other = *garment.panels[1];
    std::unique_ptr<SeamLinePair> unset = Garment::Sew(one, 0, 0, 0.f, 1.f, other, 0, 0, 0.f, 1.f);
    unset->first.shape = nullptr;
    garment.editor.seamLinePairs.push_back(unset.get());
    struct Case
    {
        int oneLevel;
        int otherLevel;
        std::vector<const SeamLinePair*> changed;
    };
    const Case cases[] = {
        {4, 4, {}},
        {5, 0, {garment.seams[0].get()}},
        {0, 5, {garment.seams[0].get(), unset.get()}},
        {6, 5, {garment.seams[0].get(), unset.get()}},
    };
    for (const Case& c : cases) {
        one.m_ModificationLevel = c.oneLevel;
        other.m_ModificationLevel = c.otherLevel;
        SeamLinePairList changed;
        garment.editor.CollectChangedSeamLinePairs(changed);
        EXPECT_EQ(std::vector<const SeamLinePair*>(changed.begin(), changed.end()), c.changed)
            << c.oneLevel << " " << c.otherLevel;
    }
    garment.editor.m_DeferredSyncLevel = 3;
    garment.editor.ClearModificationLevels(false);
    EXPECT_EQ(one.m_ModificationLevel, 0);
    EXPECT_EQ(other.m_ModificationLevel, 0);
    EXPECT_EQ(garment.editor.m_DeferredSyncLevel, 3);
    garment.editor.ClearModificationLevels(true);
    EXPECT_EQ(garment.editor.m_DeferredSyncLevel, 0);
    garment.editor.seamLinePairs.pop_back();
}

// The whole road of one edit: a point of a panel moved and pushed, the cloth made again with the
// new outline and the seam sewn; undo brings the old outline back into the cloth.
TEST(PatternEditorSynchronisation, AMovedPointReachesTheClothAndUndoTakesItBack)
{
    Garment garment;
    ASSERT_NE(garment.Build(), nullptr);
    Pattern& panel = *garment.panels[0];
    const auto widest = [](const Pattern& pattern) {
        float x = 0.f;
        for (const vec2& p : pattern.positions)
            x = std::max(x, p.x);
        return x;
    };
    // The cloth holds the panel, meshed, and shows every panel of the garment.
    const auto clothHolds = [&garment](const Pattern& pattern) {
        const ClothController* cloth = Library::GetClothController();
        const bool shown = std::all_of(garment.panels.begin(), garment.panels.end(),
                                       [](const auto& piece) { return piece->matShape != nullptr; });
        return cloth != nullptr && cloth->patterns.Contains(const_cast<Pattern*>(&pattern)) &&
               pattern.GetVertexCount() > 10u && shown;
    };
    const auto sewn = [&garment] {
        const SeamLinePair& seam = *garment.seams[0];
        return !seam.first.meshPointIndexes.empty() &&
               seam.first.meshPointIndexes.size() == seam.second.meshPointIndexes.size();
    };
    ASSERT_NEAR(widest(panel), 100.f, 0.01f);
    ASSERT_TRUE(sewn());

    // The top corner at the free side moves out by 40 mm.
    PointList moved;
    moved.push_back(panel.m_PointList[3]);
    panel.DeselectAll();
    ShapePointLine snapshot(&panel, moved, PointList(), panel.m_LineList, {{0, 0}}, {}, {});
    snapshot.m_PointPositions[0] = vec2(-40.f, 100.f);
    snapshot.SwapPositions();
    ASSERT_NEAR(panel.m_PointList[3]->position.x, -40.f, 0.01f);
    const quint32 before = Garment::ClothId();
    garment.editor.PushBackUndoStack(std::make_unique<UnReTranslation>(&garment.editor, std::vector{snapshot}));

    EXPECT_NE(Garment::ClothId(), before);
    EXPECT_TRUE(clothHolds(panel));
    const auto leftmost = [](const Pattern& pattern) {
        float x = 1e9f;
        for (const vec2& p : pattern.positions)
            x = std::min(x, p.x);
        return x;
    };
    EXPECT_NEAR(leftmost(panel), -40.f, 0.01f) << "the cloth's panel has the new outline";
    EXPECT_EQ(garment.editor.curStackPos, 0);
    // Switching the simulation on brings the whole garment in line: the panels are sewn.
    garment.frame.view3D.SynchronizeWith3D(1);
    EXPECT_TRUE(clothHolds(panel));
    EXPECT_NEAR(leftmost(panel), -40.f, 0.01f);
    EXPECT_TRUE(sewn());

    const quint32 moved3D = Garment::ClothId();
    garment.editor.Undo();
    EXPECT_NE(Garment::ClothId(), moved3D);
    EXPECT_TRUE(clothHolds(panel));
    EXPECT_NEAR(leftmost(panel), 0.f, 0.01f);
    EXPECT_NEAR(widest(panel), 100.f, 0.01f);
    EXPECT_TRUE(sewn());
    EXPECT_TRUE(garment.boxes.shown.empty());
}

// A garment opened from a file holds its seams without segments. A point of one panel moved on its
// sewn side rebuilds that panel alone, which has nothing on the unchanged panel to meet its side
// to: the whole garment is rebuilt instead, the seam stays in the sewing without a word, and the
// undo and redo of the move come back to it.
TEST(PatternEditorSynchronisation, AMoveOnAGarmentWhoseSeamsHoldNoSegmentsKeepsTheSeamSewn)
{
    Garment garment;
    ASSERT_NE(garment.Build(), nullptr);
    SeamLinePair& seam = *garment.seams[0];
    const auto sewn = [&seam] {
        return !seam.first.meshPointIndexes.empty() &&
               seam.first.meshPointIndexes.size() == seam.second.meshPointIndexes.size();
    };
    ASSERT_TRUE(sewn());
    seam.first.segments.clear();
    seam.second.segments.clear();

    // The first panel's top corner on the sewn side moves in by 10 mm.
    Pattern& panel = *garment.panels[0];
    PointList moved;
    moved.push_back(panel.m_PointList[2]);
    ShapePointLine snapshot(&panel, moved, PointList(), panel.m_LineList, {{0, 0}}, {}, {});
    snapshot.m_PointPositions[0] = vec2(90.f, 100.f);
    snapshot.SwapPositions();
    garment.editor.PushBackUndoStack(std::make_unique<UnReTranslation>(&garment.editor, std::vector{snapshot}));
    EXPECT_EQ(garment.editor.curStackPos, 0) << "the move is kept";
    EXPECT_TRUE(sewn()) << "the moved panel stays sewn";
    garment.editor.Undo();
    EXPECT_TRUE(sewn());
    garment.editor.Redo();
    EXPECT_TRUE(sewn());
    EXPECT_NEAR(panel.m_PointList[2]->position.x, 90.f, 0.01f);
    EXPECT_TRUE(garment.boxes.shown.empty()) << "nothing is refused";
}
