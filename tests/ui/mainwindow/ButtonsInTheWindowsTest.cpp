// Placed buttons and buttonholes as the 2D window and the scene tree of the started program show
// them while a person works with the button tools: real clicks on the tools and the 3D window, the
// pixels of the 2D window and the rows of the tree.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "ui/views/SelectTreeCtrl.h"

#include <vector>

namespace buttons_in_the_windows_test {

using namespace Velira;

class ButtonsInTheWindows : public RunningProgram
{
protected:
    // The pixels of the lock point's green in the square of the given half size about the point.
    static int LockPixels(const QImage& shot, const QPoint& at, int half)
    {
        int count = 0;
        for (int y = at.y() - half; y <= at.y() + half; ++y)
            for (int x = at.x() - half; x <= at.x() + half; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QColor c(shot.pixel(x, y));
                count += c.green() > 200 && c.red() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return count;
    }
};

// The slit and the lock point of a buttonhole stay in the 2D window whichever of the button tools
// is current: those are the tools that pick and drag its marks there.
TEST_F(ButtonsInTheWindows, EveryButtonToolShowsTheButtonholeIn2D)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    Library::GetPatternEditor()->SynchronizeWith3D(true);
    QTest::qWait(300);
    auto* hole = dynamic_cast<ButtonHole*>(
        PlaceTrim(window->ui.actionCreate_ButtonHole, OnStage(piece->GetMeshCentre3D()) + QPoint(0, -45)));
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ASSERT_TRUE(hole->IsPlacementValid());
    const QPoint lock = OnSheet(hole->topLockPoint.GetGlobalPosition());

    struct Case
    {
        const char* name;
        QAction* tool;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"Select/Move", window->ui.actionMove_Pattern, true},
        {"Buttonhole", window->ui.actionCreate_ButtonHole, true},
        {"Button", window->ui.actionCreate_Button, true},
        {"Select/Move Button", window->ui.actionEdit_Button_Button_Hole, true},
        {"Fasten Button", window->ui.actionButton_Lock, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseCommand(c.tool);
        QTest::mouseMove(window->view3DWidget, QPoint(4, 4));
        const QImage shot = ScreenShot(window->view2DWidget, QStringLiteral("buttonhole-in-2d"));
        EXPECT_GT(LockPixels(shot, lock, 6), 0) << "the lock point is drawn at " << lock.x() << "," << lock.y();
    }
    ExpectNoBox();
}

// A button placed with the button tool is named as a button where its name is shown.
TEST_F(ButtonsInTheWindows, APlacedButtonIsNamedAsAButtonInTheSceneTree)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    Library::GetPatternEditor()->SynchronizeWith3D(true);
    QTest::qWait(300);
    auto* button =
        dynamic_cast<ButtonHead*>(PlaceTrim(window->ui.actionCreate_Button, OnStage(piece->GetMeshCentre3D())));
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    window->RefreshObjectBrowser(nullptr);
    QTreeWidgetItem* row = window->objectBrowserTree->FindItem(button);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0).toStdString(), QStringLiteral("ButtonHead_%1").arg(button->id).toStdString());
    ExpectNoBox();
}

} // namespace buttons_in_the_windows_test
