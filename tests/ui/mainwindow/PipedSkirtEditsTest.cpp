// Edits of a skirt opened from its file whose front piece has a piping along its left edge: the
// piping re-routed, and the front's and the back's lower corners aligned to one height. Each edit
// finishes with its undo step, the cloth made again, and comes back with undo and redo.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"
#include "support/TestData.h"
#include "support/WindowInput.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace piped_skirt_edits_test {

class PipedSkirt : public garment_on_screen::GarmentOnScreen
{
protected:
    void SetUp() override
    {
        GarmentOnScreen::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenTheSkirt(pieces));
        front = pieces[0];
        back = pieces[1];
        left = LineTowards(*front, vec2(-1.f, 0.f));
        ASSERT_NE(left, nullptr);
    }
    // A piping along the front's left edge between the two shares of it.
    static std::unique_ptr<Piping> AlongLeftEdge(Pattern& piece, Line& edge, float from, float to)
    {
        auto piping = std::make_unique<Piping>();
        auto* path = new ParametricLine;
        path->Set(&piece, &edge, &edge, from, to, true);
        piping->lines.push_back(path);
        return piping;
    }

    // A single click on the 2D window, the pointer brought there first, the modifier key held.
    void ClickSheet(const QPoint& at, Qt::KeyboardModifiers modifiers)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        VeliraTest::PointAt(sheet, at + QPoint(0, 3));
        VeliraTest::PointAt(sheet, at);
        if (modifiers != Qt::NoModifier)
            QTest::keyPress(sheet, Qt::Key_Shift, modifiers);
        QTest::mouseClick(sheet, Qt::LeftButton, modifiers, at);
        if (modifiers != Qt::NoModifier)
            QTest::keyRelease(sheet, Qt::Key_Shift, Qt::NoModifier);
    }
    // Each of the skirt's own seams (those not of a piping) sews its two sides point for point.
    void ExpectSkirtSewn() const
    {
        int seams = 0;
        for (const SeamLinePair* pair : editor->seamLinePairs) {
            if (pair == nullptr || dynamic_cast<const PipingPattern*>(pair->first.shape) != nullptr ||
                dynamic_cast<const PipingPattern*>(pair->second.shape) != nullptr)
                continue;
            ++seams;
            EXPECT_FALSE(pair->first.meshPointIndexes.empty()) << pair->GetName().toStdString();
            EXPECT_EQ(pair->first.meshPointIndexes.size(), pair->second.meshPointIndexes.size())
                << pair->GetName().toStdString();
        }
        EXPECT_GT(seams, 0) << "the skirt's seams";
    }
    // Both long sides of the piping's strip are sewn to the piece point for point.
    void ExpectPipingSewn(const Piping& piping) const
    {
        ASSERT_NE(piping.pipingPattern, nullptr);
        int sides = 0;
        for (const SeamLinePair* pair : editor->seamLinePairs) {
            if (pair == nullptr ||
                (pair->first.shape != piping.pipingPattern && pair->second.shape != piping.pipingPattern))
                continue;
            if (pair->first.shape == pair->second.shape)
                continue; // the ring of a closed piping
            ++sides;
            EXPECT_FALSE(pair->first.meshPointIndexes.empty()) << pair->GetName().toStdString();
            EXPECT_EQ(pair->first.meshPointIndexes.size(), pair->second.meshPointIndexes.size())
                << pair->GetName().toStdString();
        }
        EXPECT_EQ(sides, 2) << "the strip's two long sides";
        // The strip is meshed over its whole length, end to end.
        const std::vector<vec2>& mesh = piping.pipingPattern->positions;
        ASSERT_FALSE(mesh.empty());
        const auto [shortest, longest] =
            std::minmax_element(mesh.begin(), mesh.end(), [](const vec2& a, const vec2& b) { return a.x < b.x; });
        EXPECT_NEAR(longest->x - shortest->x, piping.pipingPattern->PipingLength, 0.5f) << "the strip's mesh";
    }

    std::vector<Pattern*> pieces;
    Pattern* front = nullptr;
    Pattern* back = nullptr;
    Line* left = nullptr;
};

// The front's piping along its left edge re-routed to run further down the edge: the new piping
// takes the old one's place in one undo step, the back sewn to that edge keeps its seam, and undo and
// redo bring either piping back.
TEST_F(PipedSkirt, AReroutedPipingReplacesTheOldOne)
{
    ASSERT_TRUE(editor->AddPipingWithUndo(AlongLeftEdge(*front, *left, 0.3f, 0.7f)));
    ASSERT_EQ(editor->pipings.size(), 1u);
    Piping* old = editor->pipings.front();
    const int records = editor->curStackPos;

    Piping* rerouted = AlongLeftEdge(*front, *left, 0.3f, 0.85f).release();
    editor->ReplacePipingsWithUndo({old}, {rerouted});
    EXPECT_EQ(editor->pipings, (std::vector<Piping*>{rerouted}));
    EXPECT_EQ(editor->curStackPos, records + 1) << "one undo step, kept";
    ExpectPipingSewn(*rerouted);
    ExpectSkirtSewn();

    UseCommand(window->ui.action_EditUndo);
    EXPECT_EQ(editor->pipings, (std::vector<Piping*>{old}));
    ExpectPipingSewn(*old);
    UseCommand(window->ui.action_EditRedo);
    EXPECT_EQ(editor->pipings, (std::vector<Piping*>{rerouted}));
    ExpectPipingSewn(*rerouted);
    ExpectNoBox();
}

// The same as a person does it in the 3D window: a piping made with the piping tool along the
// front's left edge (a click at each end and one more at the last), then its lower end dragged on
// down the edge with the piping edit tool. The longer piping takes the place of the first, and undo
// gives the first back.
TEST_F(PipedSkirt, ThePipingsEndDraggedOnDownTheEdgeInThe3DWindowReroutesIt)
{
    QWidget* stage = window->view3DWidget;
    ASSERT_TRUE(QTest::qWaitFor([stage] { return stage->isVisible() && stage->width() > 200; }));
    UseCommand(window->ui.actionCreate_Piping_3D);
    ASSERT_TRUE(window->ui.actionCreate_Piping_3D->isChecked());
    const QPoint top = OnStage(OnLine(*front, *left, 0.3f));
    const QPoint end = OnStage(OnLine(*front, *left, 0.6f));
    for (const QPoint& at : {top, end, end})
        ClickStage(at);
    ASSERT_EQ(editor->pipings.size(), 1u) << "the piping was made";
    Piping* made = editor->pipings.front();
    ASSERT_NE(made->pipingPattern, nullptr);
    const float madeLength = made->pipingPattern->PipingLength;

    UseCommand(window->ui.action_EditPiping_3D);
    ASSERT_TRUE(window->ui.action_EditPiping_3D->isChecked());
    // The tool finds the piping under the pointer on the graph of the cloth's seams, which the new
    // piping made stale: made again before the pointer comes, so that the hover is not the move
    // that only rebuilds it.
    bool rebuilt = false;
    ASSERT_NE(Library::GetMergedGraph(rebuilt), nullptr);
    HoverStage(end);
    HoverStage(end);
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, end);
    QPoint at = end;
    for (int step = 1; step <= 10; ++step) {
        at = OnStage(OnLine(*front, *left, 0.6f + 0.02f * float(step)));
        VeliraTest::PointAt(stage, at, Qt::LeftButton);
        QTest::qWait(20);
    }
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(100);
    ASSERT_EQ(editor->pipings.size(), 1u);
    Piping* rerouted = editor->pipings.front();
    EXPECT_NE(rerouted, made) << "a new piping along the longer path";
    ASSERT_NE(rerouted->pipingPattern, nullptr);
    EXPECT_GT(rerouted->pipingPattern->PipingLength, madeLength + 10.f);
    ExpectPipingSewn(*rerouted);
    ExpectSkirtSewn();

    UseCommand(window->ui.action_EditUndo);
    EXPECT_EQ(editor->pipings, (std::vector<Piping*>{made}));
    ExpectPipingSewn(*made);
    ExpectNoBox();
}

// The front's lower left corner and the back's lower right corner, both selected, aligned to the
// height of the back's: the front's left edge, which carries the piping, changes its length; the
// strip follows the edge, meshed over its new length and sewn to the edge, in one undo step that
// undo and redo take back and bring again.
TEST_F(PipedSkirt, AligningTheCornerUnderAPipingSewsTheReshapedStrip)
{
    ASSERT_TRUE(editor->AddPipingWithUndo(AlongLeftEdge(*front, *left, 0.3f, 0.7f)));
    Piping* piping = editor->pipings.front();
    const float before = piping->pipingPattern->PipingLength;
    Line* right = LineTowards(*back, vec2(1.f, 0.f));
    ASSERT_NE(right, nullptr);
    // The lower end of each edge, as the 2D window shows it.
    const auto lower = [this](const Pattern& piece, const Line& edge) {
        const auto y = [&](const Point* point) {
            return OnSheet(piece.GetGlobalMatrix().TransformPoint(point->position)).y();
        };
        return y(edge.m_StartPoint) > y(edge.m_EndPoint) ? edge.m_StartPoint : edge.m_EndPoint;
    };
    Point* frontCorner = lower(*front, *left);
    Point* backCorner = lower(*back, *right);
    const float frontY = front->GetGlobalMatrix().TransformPoint(frontCorner->position).y;
    const float backY = back->GetGlobalMatrix().TransformPoint(backCorner->position).y;
    ASSERT_GT(std::fabs(frontY - backY), 5.f) << "the corners lie at different heights";

    // Z, a click on the front's corner, Shift and a click on the back's, a right click there and
    // Align to X-Axis.
    Tool(window->ui.action_PatternEdit);
    const QPoint frontAt = OnSheet(front->GetGlobalMatrix().TransformPoint(frontCorner->position));
    const QPoint backAt = OnSheet(back->GetGlobalMatrix().TransformPoint(backCorner->position));
    ClickSheet(frontAt, Qt::NoModifier);
    ClickSheet(backAt, Qt::ShiftModifier);
    ASSERT_TRUE(frontCorner->IsSelected() && backCorner->IsSelected()) << "both corners selected";
    const int records = editor->curStackPos;
    const std::string menus = VeliraTest::RightClickMenus(sheet, backAt, [this](QMenu* menu) {
        QAction* entry = window->ui.action_xAxisPointSort;
        if (menu->actions().contains(entry) && entry->isEnabled())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
    ASSERT_NE(menus.find(window->ui.action_xAxisPointSort->text().toStdString()), std::string::npos) << menus;
    EXPECT_EQ(editor->curStackPos, records + 1) << "one undo step, kept";
    EXPECT_NEAR(front->GetGlobalMatrix().TransformPoint(frontCorner->position).y, backY, 1e-3f);
    EXPECT_NE(piping->pipingPattern->PipingLength, before) << "the strip follows its edge";
    ExpectPipingSewn(*piping);

    UseCommand(window->ui.action_EditUndo);
    EXPECT_NEAR(front->GetGlobalMatrix().TransformPoint(frontCorner->position).y, frontY, 1e-3f);
    EXPECT_FLOAT_EQ(piping->pipingPattern->PipingLength, before);
    ExpectPipingSewn(*piping);
    UseCommand(window->ui.action_EditRedo);
    EXPECT_NEAR(front->GetGlobalMatrix().TransformPoint(frontCorner->position).y, backY, 1e-3f);
    ExpectPipingSewn(*piping);
    ExpectSkirtSewn();
    ExpectNoBox();
}

} // namespace piped_skirt_edits_test
