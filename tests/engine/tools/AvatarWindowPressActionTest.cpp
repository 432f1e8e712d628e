// The press tool without a garment: what it keeps between clicks, and the blink of the pressed
// seams on the tool's clock.
#include "engine/tools/AvatarWindowPressAction.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/View3DToolFactory.h"

#include "ToolInputTest.h"

#include <QtGui/QKeyEvent>

using namespace Velira;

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
