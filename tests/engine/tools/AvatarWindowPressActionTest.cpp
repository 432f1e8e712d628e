// The press tool: what it keeps between clicks, the blink of the pressed seams on the tool's clock,
// and the fold it gives the pressed seams.
#include "engine/tools/AvatarWindowPressAction.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/View3DToolFactory.h"

#include "ToolInputTest.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QKeyEvent>

#include <cmath>

using namespace Velira;
using namespace ClothGarmentTest;

class PressToolTest : public ToolInputTest
{};

TEST_F(PressToolTest, ThePressedSeamsShowBlinkOnceAndShowUntilASecondHasPassed)
{
    AvatarWindowPressAction tool(&camera, nullptr);
    double now = 10.0;
    tool.clock = [&now] { return now; };
    SeamLinePair pair;
    tool.flashedSeams = {&pair};
    tool.restartFlash = true;
    EXPECT_TRUE(tool.NeedsRedrawEachTick());
    EXPECT_TRUE(tool.FlashVisible()) << "the flash starts shown";
    struct Case
    {
        double elapsed;
        bool shown;
    };
    for (const Case& c : {Case{0.1, true}, Case{0.25, false}, Case{0.45, false}, Case{0.55, true}, Case{0.95, true}}) {
        SCOPED_TRACE(c.elapsed);
        now = 10.0 + c.elapsed;
        EXPECT_EQ(tool.FlashVisible(), c.shown);
        EXPECT_TRUE(tool.NeedsRedrawEachTick());
    }
    now = 11.01;
    EXPECT_FALSE(tool.FlashVisible());
    EXPECT_TRUE(tool.flashedSeams.empty());
    EXPECT_FALSE(tool.NeedsRedrawEachTick()) << "no more redraws on each tick";
}

TEST_F(PressToolTest, AnAnchorMakesTheToolBusyUntilCancelledAndShiftReleasePresses)
{
    View3DToolFactory factory;
    auto made = factory.CreateTool(17, &camera, nullptr, 1);
    ASSERT_NE(dynamic_cast<AvatarWindowPressAction*>(made.get()), nullptr);
    AvatarWindowPressAction tool(&camera, nullptr);
    Pattern* anchor = reinterpret_cast<Pattern*>(&tool); // stands for a picked pattern; never read
    tool.anchor = anchor;
    EXPECT_TRUE(tool.IsBusy());
    tool.CancelOperation();
    EXPECT_FALSE(tool.IsBusy());
    // Shift released with an anchor and chosen patterns presses (without a garment nothing is
    // pressed) and starts over.
    tool.anchor = anchor;
    tool.chosenPatterns = {anchor};
    QKeyEvent shift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    int cursor = 0;
    EXPECT_TRUE(tool.KeyRelease(shift, &cursor));
    EXPECT_EQ(tool.anchor, nullptr);
    EXPECT_TRUE(tool.chosenPatterns.empty());
    EXPECT_TRUE(tool.restartFlash);
}

// Pressing the seam between two pieces that the cloth shows folded gives the seam the fold of the
// angle the cloth shows across it (SeamLinePair::FoldValueFromAngle), whichever way the seam runs,
// as one undo step on the 2D editor.
TEST_F(PressToolTest, APressedSeamTakesTheFoldTheClothShowsWhicheverWayItRuns)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    for (const float lift : {1.f, -1.f}) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (lift > 0.f ? "folded up" : "folded down") << (reversed ? ", seam run backwards" : ""));
            Garment garment;
            Pattern& a = garment.Add(GridPiece(5, 5, 40.f, 40.f));
            // B rises off A's plane at the seam x = 40 at a right angle.
            Pattern& b = garment.Add(GridPiece(5, 5, 40.f, 40.f, {40.f, 0.f}, [&](int column, int row) {
                return vec3(40.f, 10.f * static_cast<float>(row), lift * 10.f * static_cast<float>(column));
            }));
            SeamLinePair& seam = garment.Sew(Seam(a, SidePoints(a, 1, reversed), b, SidePoints(b, 3, !reversed)));
            ClothController& cloth = garment.Build();
            // The press tool presses the seams of the library's cloth.
            Library::SetClothController(&cloth);
            const auto forget = qScopeGuard([] { Library::SetClothController(nullptr); });
            // The angle across the seam, in degrees.
            const float degrees = seam.GetSeamFoldAngle(0) * 180.f / 3.14159265f;
            ASSERT_NEAR(std::abs(degrees - 180.f), 90.f, 1.f);
            const float shown =
                SeamLinePair::FoldValueFromAngle(static_cast<int>(std::lround(degrees))) > 0.f ? 1.f : -1.f;
            seam.foldValue = 0.25f;
            const std::size_t records = editor->undoStack.size();

            AvatarWindowPressAction tool(&camera, nullptr);
            tool.anchor = &a;
            tool.chosenPatterns = {&b};
            QKeyEvent shift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
            int cursor = 0;
            EXPECT_TRUE(tool.KeyRelease(shift, &cursor));
            EXPECT_EQ(tool.flashedSeams, std::vector<SeamLinePair*>{&seam});
            EXPECT_EQ(seam.foldValue, shown);
            ASSERT_EQ(editor->undoStack.size(), records + 1);
            editor->Undo();
            EXPECT_EQ(seam.foldValue, 0.25f);
            editor->RemoveGarmentUndoRecords();
        }
    }
}
