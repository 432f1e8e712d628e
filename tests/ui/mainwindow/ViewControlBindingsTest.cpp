// The View Controls page of User Settings on the started program, as a person uses it: a binding
// changed there with the keys, CLOSE, then the gesture tried with the mouse over the 2D and the 3D
// window, and a plain move of the mouse over each window, which must leave both views where they
// were. Every case begins at a first start of the bindings (nothing stored), where the zoom has no
// mouse button and only the wheel zooms. The page list that leads to the page shows every page's
// name whole.
#include "StartedProgram.h"

#include "engine/core/CurrentInputState.h"
#include "engine/render/AVPreset.h"
#include "support/ModalDialogs.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/dialogs/DialogTranslate.h"

#include <gtest/gtest.h>

#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>

#include <cmath>
#include <functional>

namespace view_control_bindings_test {

using namespace Velira;
using started_program::Inside;
using started_program::Store;

// Where a camera stands and how far it sees.
struct Pose
{
    vec3 eye;
    vec3 forward;
    float halfWidth = 0.f;
};

Pose PoseOf(const Camera& camera)
{
    const Matrix4 placement = camera.GetPlacement();
    vec3 forward = -placement.GetColumn(2);
    Normalize3(forward);
    return {placement.GetTranslation(), forward, camera.halfWidth};
}

// What a gesture did to a view.
enum class Moved
{
    Still,
    Zoomed,
    Panned,
    Rotated,
};

const char* Name(Moved moved)
{
    switch (moved) {
    case Moved::Still:
        return "still";
    case Moved::Zoomed:
        return "zoomed";
    case Moved::Panned:
        return "panned";
    case Moved::Rotated:
        return "rotated";
    }
    return "?";
}

// The 2D window looks straight down and zooms by its width; the 3D window zooms along its view
// direction, pans across it and rotates it.
Moved Between(const Pose& before, const Pose& after, bool sheet)
{
    if (Dot(before.forward, after.forward) < 0.99995f)
        return Moved::Rotated;
    if (std::fabs(after.halfWidth - before.halfWidth) > 1e-4f * std::fabs(before.halfWidth))
        return Moved::Zoomed;
    const vec3 step = after.eye - before.eye;
    const float length = Length(step);
    if (length < 1e-3f)
        return Moved::Still;
    if (sheet)
        return Moved::Panned;
    return std::fabs(Dot(step, before.forward)) > 0.9f * length ? Moved::Zoomed : Moved::Panned;
}

class ViewControlPage : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        started_program::StartedProgram::TearDown();
        Store("preference").remove(QStringLiteral("View Control"));
    }

    // The program started as at a first start of the bindings: none is stored, the start writes
    // its first-run codes.
    void StartAfresh()
    {
        Store("preference").remove(QStringLiteral("View Control"));
        if (start == nullptr)
            Start({});
        else
            Restart();
        boxes.shown.clear();
    }

    QWidget* Sheet() const { return window->view2DWidget; }
    QWidget* Stage() const { return window->view3DWidget; }
    Pose SheetPose() const { return PoseOf(*Library::GetPatternEditor()->camera); }
    Pose StagePose() const { return PoseOf(*window->GetView3D()->GetCurrentCamera()); }

    // Settings > User Settings from the menus, its View Controls row clicked; whileOpen runs on the
    // page, then CLOSE.
    void OnViewControls(const std::function<void(DialogPreference&)>& whileOpen)
    {
        bool ran = false;
        VeliraTest::WhenShownLater<DialogPreference>(
            [&whileOpen](DialogPreference& dialog) {
                QListWidget* pages = dialog.SelectListWidget;
                QTest::mouseClick(pages->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  pages->visualItemRect(pages->item(2)).center());
                EXPECT_EQ(dialog.PreferenceStackedWidget->currentWidget(), dialog.ViewControlPage);
                whileOpen(dialog);
                QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
            },
            ran);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPreference);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    }

    // The mouse moved across the window with no button held, as the windowing system reports it.
    void PlainMove(QWidget* view)
    {
        const QPoint middle = view->rect().center();
        for (int step = 0; step <= 8; ++step) {
            QTest::mouseMove(view, middle + QPoint(-120 + 30 * step, -80 + 20 * step));
            QTest::qWait(20);
        }
    }
    // A drag with the button and keys held, in six moves, across the window's upper right, away
    // from the avatar and the pieces.
    static void Drag(QWidget* view, Qt::MouseButton button, Qt::KeyboardModifiers keys)
    {
        const QPoint from(view->width() * 6 / 10, view->height() / 5);
        const QPoint to = from + QPoint(view->width() / 4, view->height() / 8);
        QTest::mouseMove(view, from);
        QTest::mousePress(view, button, keys, from);
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseEvent(QTest::MouseMove, view, Qt::NoButton, keys, from + (to - from) * step / 6);
            QTest::qWait(20);
        }
        QTest::mouseRelease(view, button, keys, to);
        QTest::qWait(50);
    }
    // One notch of the wheel towards the person over the window's middle.
    static void Wheel(QWidget* view)
    {
        QWidget* viewport = view;
        const QPoint centre = viewport->rect().center();
        QWheelEvent notch(QPointF(centre), viewport->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &notch);
        QTest::qWait(50);
    }
    // What the action did to the 2D and to the 3D view.
    std::pair<Moved, Moved> Try(const std::function<void(QWidget*)>& action)
    {
        const Pose sheetBefore = SheetPose();
        action(Sheet());
        const Moved sheet = Between(sheetBefore, SheetPose(), true);
        const Pose stageBefore = StagePose();
        action(Stage());
        return {sheet, Between(stageBefore, StagePose(), false)};
    }
    void ExpectPlainMovesLeaveTheViews()
    {
        const auto [sheet, stage] = Try([this](QWidget* view) { PlainMove(view); });
        EXPECT_EQ(sheet, Moved::Still) << "2D window " << Name(sheet);
        EXPECT_EQ(stage, Moved::Still) << "3D window " << Name(stage);
    }
};

// Opens the list with a click and clicks its entry, as a person chooses.
void ChooseEntry(QComboBox* list, int index)
{
    ASSERT_TRUE(list->isEnabled()) << list->objectName().toStdString();
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* entries = list->view();
    ASSERT_TRUE(QTest::qWaitFor([entries] { return entries->isVisible(); })) << list->objectName().toStdString();
    const QRect row = entries->visualRect(list->model()->index(index, 0));
    QTest::mouseMove(entries->viewport(), row.center());
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    ASSERT_TRUE(QTest::qWaitFor([entries] { return !entries->isVisible(); }));
}

QVariant Binding(const char* key)
{
    return Store("preference").value(QStringLiteral("View Control/3D ViewControl/") + QLatin1String(key));
}

// Whether the list draws a text where it shows its current item: the text's strokes give it more
// colours than the list's plain face.
int TextColours(const QImage& shot, DialogPreference& dialog, QComboBox* list)
{
    QRect text = WidgetShots::AreaIn(&dialog, list);
    text.setWidth(text.width() * 2 / 3);
    return WidgetShots::DistinctColours(shot, text);
}

// At a first start the zoom list of the three mouse buttons shows no current item, as its
// first-run code has none, and the program-wide bindings hold a zoom button that no mouse state
// matches; Direction set to Forward and the page closed, the page stored -1 for the list that shows
// nothing, a plain move over either window moves neither view, and the wheel zooms the other way
// round.
TEST_F(ViewControlPage, AFirstStartsZoomShowsNoButtonAndAPlainMoveNeverZooms)
{
    StartAfresh();
    // The wheel's way at the first start, in both windows.
    const Pose sheetAtStart = SheetPose();
    Wheel(Sheet());
    const bool sheetWidens = SheetPose().halfWidth > sheetAtStart.halfWidth;
    const Pose stageAtStart = StagePose();
    Wheel(Stage());
    const bool stageNears = Dot(StagePose().eye - stageAtStart.eye, stageAtStart.forward) > 0.f;
    ASSERT_NE(SheetPose().halfWidth, sheetAtStart.halfWidth) << "the wheel zooms the 2D window";

    ASSERT_NO_FATAL_FAILURE(OnViewControls([](DialogPreference& dialog) {
        QComboBox* zoom = dialog.AVZoom_mouse;
        EXPECT_EQ(zoom->count(), 3) << "the three mouse buttons";
        EXPECT_EQ(zoom->currentIndex(), -1);
        EXPECT_EQ(zoom->currentText(), QString());
        EXPECT_EQ(AVPreset::Program().zoomMouse, 99) << "no button zooms";
        // The list draws no text, where the rotation's list beside it draws its button.
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("view-controls-first-start"));
        EXPECT_LT(TextColours(shot, dialog, zoom), TextColours(shot, dialog, dialog.AVRotation_mouse));
        ASSERT_EQ(dialog.ZoomDirection->currentText(), QStringLiteral("Backward"));
        ChooseEntry(dialog.ZoomDirection, 0);
    }));
    EXPECT_EQ(Binding("ZoomDirection").toInt(), 0);
    EXPECT_EQ(Binding("AVZoom_mouse").toInt(), -1) << "the page stored the list that shows nothing";
    ExpectPlainMovesLeaveTheViews();
    WidgetShots::FromScreen(frame, QStringLiteral("view-controls-after-plain-moves"));

    const Pose sheetBefore = SheetPose();
    Wheel(Sheet());
    EXPECT_NE(SheetPose().halfWidth > sheetBefore.halfWidth, sheetWidens) << "Forward zooms the 2D window back";
    const Pose stageBefore = StagePose();
    Wheel(Stage());
    EXPECT_NE(Dot(StagePose().eye - stageBefore.eye, stageBefore.forward) > 0.f, stageNears)
        << "Forward zooms the 3D window back";

    // Once more after the next start of the program: the stored -1 binds no button.
    Restart();
    EXPECT_EQ(AVPreset::Program().zoomMouse, 0);
    ExpectPlainMovesLeaveTheViews();
}

// Each binding of the page changed from a first start and tried with the mouse: the gesture does
// its part in each window, and a plain move afterwards moves neither view. Select has no list of
// its own: it is the plain left click that every binding leaves alone, tried after the Default
// Preset.
TEST_F(ViewControlPage, EachBindingChangedOnThePageWorksItsGestureOnly)
{
    struct Case
    {
        const char* name;
        std::function<void(DialogPreference&)> change;
        std::function<void(QWidget*)> gesture;
        Moved sheet;
        Moved stage;
    };
    const auto leftAlt = [](QWidget* view) { Drag(view, Qt::LeftButton, Qt::AltModifier); };
    const Case cases[] = {
        {"zoom on the left button with Alt",
         [](DialogPreference& dialog) {
             ChooseEntry(dialog.AVZoom_mouse, 0);
             EXPECT_EQ(dialog.AVZoom_key1->currentText(), QStringLiteral("Alt"));
         },
         leftAlt, Moved::Zoomed, Moved::Zoomed},
        {"pan on the left button with Alt", [](DialogPreference& dialog) { ChooseEntry(dialog.AVPanning_mouse, 0); },
         leftAlt, Moved::Panned, Moved::Panned},
        {"rotate on the left button with Alt",
         [](DialogPreference& dialog) { ChooseEntry(dialog.AVRotation_mouse, 0); }, leftAlt, Moved::Still,
         Moved::Rotated},
        {"pan on the middle button again, after the right was refused",
         [](DialogPreference& dialog) {
             VeliraTest::RecordingMessageBoxService refusals;
             ChooseEntry(dialog.AVPanning_mouse, 1);
             EXPECT_EQ(dialog.AVPanning_mouse->currentIndex(), 2) << "the right button rotates";
             ASSERT_EQ(refusals.shown.size(), 1u);
             EXPECT_EQ(refusals.shown[0].request.text,
                       QStringLiteral("This setting is set to Rotate and cannot be applied."));
         },
         [](QWidget* view) { Drag(view, Qt::MiddleButton, Qt::NoModifier); }, Moved::Panned, Moved::Panned},
        {"select: the Default Preset",
         [](DialogPreference& dialog) {
             ChooseEntry(dialog.AVPresetComboBox, 1);
             EXPECT_EQ(dialog.AVZoom_mouse->currentIndex(), 0) << "the zoom on the left button with Alt";
         },
         [](QWidget* view) { Drag(view, Qt::LeftButton, Qt::NoModifier); }, Moved::Still, Moved::Still},
        // The User Preset brings back the first start's zoom, which no mouse state starts: no
        // button, not the left button alone, so a plain left drag still selects.
        {"select: the User Preset after the Maya Preset",
         [](DialogPreference& dialog) {
             ChooseEntry(dialog.AVPresetComboBox, 2);
             ChooseEntry(dialog.AVPresetComboBox, 0);
             EXPECT_EQ(dialog.AVZoom_mouse->currentIndex(), -1) << "the first start's zoom";
             EXPECT_EQ(Binding("AVZoom_mouse").toInt(), -1);
             EXPECT_EQ(AVPreset::Program().zoomMouse, 0) << "no button zooms";
         },
         [](QWidget* view) { Drag(view, Qt::LeftButton, Qt::NoModifier); }, Moved::Still, Moved::Still},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        ASSERT_NO_FATAL_FAILURE(OnViewControls(c.change));
        const auto [sheet, stage] = Try(c.gesture);
        EXPECT_EQ(sheet, c.sheet) << "2D window " << Name(sheet);
        EXPECT_EQ(stage, c.stage) << "3D window " << Name(stage);
        ExpectPlainMovesLeaveTheViews();
    }

    // The select case's piece: a plain left click on it selects it in each window, one on nothing
    // lets it go.
    Pattern* piece = DrawRectangle(QPoint(Sheet()->width() / 4, Sheet()->height() / 2), 300, 300);
    ASSERT_NE(piece, nullptr);
    const QPoint onSheet = OnSheet(Inside(*piece));
    QTest::mouseMove(Sheet(), QPoint(Sheet()->width() - 10, 10));
    QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, QPoint(Sheet()->width() - 10, 10));
    ASSERT_FALSE(piece->IsSelected());
    QTest::mouseMove(Sheet(), onSheet);
    QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, onSheet);
    EXPECT_TRUE(piece->IsSelected()) << "a plain click in the 2D window selects";
    const QPoint empty(Stage()->width() - 20, 20);
    QTest::mouseMove(Stage(), empty);
    QTest::mouseClick(Stage(), Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_FALSE(piece->IsSelected()) << "a plain click on nothing in the 3D window deselects";
    const QPoint onStage = OnStage(piece->GetMeshCentre3D());
    QTest::mouseMove(Stage(), onStage);
    QTest::mouseClick(Stage(), Qt::LeftButton, Qt::NoModifier, onStage);
    EXPECT_TRUE(piece->IsSelected()) << "a plain click in the 3D window selects";
    ExpectPlainMovesLeaveTheViews();
}

// Opened with the Style Cad Preset in force, the User Preset writes back the bindings of that
// opening: the pan's left button with Space as the first button's code and Space as the first pan
// key's code, which the first pan key list, without its Space now, shows as no current item.
TEST_F(ViewControlPage, TheUserPresetAfterAnOpeningWithTheStyleCadPresetPansOnTheFirstButton)
{
    StartAfresh();
    ASSERT_NO_FATAL_FAILURE(OnViewControls([](DialogPreference& dialog) {
        ChooseEntry(dialog.AVPresetComboBox, 4);
        EXPECT_EQ(dialog.AVPanning_mouse->currentText(), QStringLiteral("Left Mouse Button + Space"));
    }));
    ASSERT_EQ(Binding("AVPresetComboBox").toInt(), 4);
    ASSERT_EQ(Binding("AVPanning_mouse").toInt(), 3);
    ASSERT_EQ(Binding("AVPanning_key1").toInt(), 4);

    ASSERT_NO_FATAL_FAILURE(OnViewControls([](DialogPreference& dialog) {
        ASSERT_EQ(dialog.AVPresetComboBox->currentIndex(), 4);
        ChooseEntry(dialog.AVPresetComboBox, 0);
        EXPECT_EQ(Binding("AVPresetComboBox").toInt(), 0);
        EXPECT_EQ(Binding("AVPanning_mouse").toInt(), 0);
        EXPECT_EQ(Binding("AVPanning_key1").toInt(), 4);
        EXPECT_EQ(AVPreset::Program().panningMouse, CurrentInputState::LeftButton);
        EXPECT_EQ(AVPreset::Program().panningKey1, CurrentInputState::SpaceBar);
        QComboBox* key = dialog.AVPanning_key1;
        EXPECT_EQ(key->count(), 4) << "no Space";
        EXPECT_EQ(dialog.AVPanning_mouse->count(), 3);
        EXPECT_EQ(dialog.AVPanning_mouse->currentIndex(), 0);
        EXPECT_EQ(key->currentIndex(), -1);
        // The list draws no text, where the second pan key's list, locked as well, draws "None".
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("view-controls-user-after-style-cad"));
        ASSERT_EQ(dialog.AVPanning_key2->currentText(), QStringLiteral("None"));
        EXPECT_EQ(key->isEnabled(), dialog.AVPanning_key2->isEnabled());
        EXPECT_LT(TextColours(shot, dialog, key), TextColours(shot, dialog, dialog.AVPanning_key2));
    }));
}

// The page list at the dialog's left, as a fresh start opens the dialog, shows each page's name
// whole: no scroll bar across it, every row inside the list and wide enough for its name.
TEST_F(ViewControlPage, ThePageListShowsEveryPageNameWhole)
{
    StartAfresh();
    bool ran = false;
    VeliraTest::WhenShownLater<DialogPreference>(
        [](DialogPreference& dialog) {
            QListWidget* pages = dialog.SelectListWidget;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            WidgetShots::Grab(&dialog, QStringLiteral("user-settings-page-list"));
            EXPECT_FALSE(pages->horizontalScrollBar()->isVisible());
            EXPECT_EQ(pages->horizontalScrollBar()->maximum(), 0) << "nothing lies beyond the list's right";
            const QRect inside = pages->viewport()->rect();
            const QFontMetrics metrics(pages->font());
            for (int row = 0; row < pages->count(); ++row) {
                QListWidgetItem* item = pages->item(row);
                SCOPED_TRACE(item->text().toStdString());
                const QRect cell = pages->visualItemRect(item);
                EXPECT_TRUE(inside.contains(cell)) << "the row lies inside the list";
                EXPECT_GE(cell.width(), metrics.horizontalAdvance(item->text())) << "the row holds its name";
            }
            QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        },
        ran);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPreference);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
}

// The menu moved to the middle button (the pan first taken to the left button with Alt, as the
// middle pans at a first start): a piece's corner dragged with the left button, the middle button
// pressed during the drag asks for the distance, and the corner ends that typed distance from where
// the drag took it, along the drag.
TEST_F(ViewControlPage, TheMenusBindingOnAnotherButtonAsksADraggedPointsDistance)
{
    StartAfresh();
    ASSERT_NO_FATAL_FAILURE(OnViewControls([](DialogPreference& dialog) {
        ChooseEntry(dialog.AVPanning_mouse, 0);
        ChooseEntry(dialog.AVPopupMenu_mouse, 2);
        EXPECT_EQ(dialog.AVPopupMenu_mouse->currentIndex(), 2);
    }));
    ASSERT_EQ(Binding("AVPopupMenu_mouse").toInt(), 2) << "the menu is on the middle button";

    QWidget* sheet = Sheet();
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 300);
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(window->ui.action_PatternEdit->isChecked());
    const Point* corner = piece->m_PointList[0];
    const vec2 start = piece->GetGlobalMatrix().TransformPoint(corner->position);
    const QPoint from = OnSheet(start);
    const QPoint to = from + QPoint(60, 0);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(sheet, from);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(sheet, from + (to - from) * step / 6);
        QTest::qWait(20);
    }
    bool answered = false;
    double typedMillimetres = 0.;
    VeliraTest::WhenShownLater<DialogTranslate>(
        [&typedMillimetres](DialogTranslate& dialog) {
            auto* distance = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("distanceSpinBox"));
            ASSERT_NE(distance, nullptr);
            ASSERT_GT(distance->value(), 0.);
            // The box shows the dragged distance in the display unit, and holds it in millimetres.
            const double perUnit = dialog.GetMovingDistance() / distance->value();
            const double typed = std::round(distance->value() * 2.);
            distance->setFocus();
            distance->selectAll();
            QTest::keyClicks(distance, QString::number(typed));
            typedMillimetres = typed * perUnit;
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        answered);
    QTest::mousePress(sheet, Qt::MiddleButton, Qt::NoModifier, to);
    QTest::mouseRelease(sheet, Qt::MiddleButton, Qt::NoModifier, to);
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(200);
    ASSERT_TRUE(answered) << "the middle button, the menu's, asks for the distance";
    ASSERT_GT(typedMillimetres, 0.);
    const vec2 end = piece->GetGlobalMatrix().TransformPoint(corner->position);
    EXPECT_NEAR(Length(end - start), typedMillimetres, 0.5) << "the corner lies the typed distance away";
    EXPECT_GT(end.x - start.x, 0.f) << "along the drag";
    EXPECT_NEAR(end.y, start.y, 0.5f);
}

} // namespace view_control_bindings_test
