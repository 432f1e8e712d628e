// The main window's small services as the program reaches them: the object browser page that fits
// the tool, the demarcation dialog of the 3D window's Ctrl+Shift+Alt+F, and the flip commands'
// captions that follow the pressed button.
#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/avatar/Avatar.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/VLProgressBar.h"

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <array>
#include <functional>
#include <memory>

namespace small_services_test {

// Presses Ctrl+Shift+Alt+F in the 3D window; act answers the dialog once it shows.
void AskDemarcation(VeliraRuzivodi& window, const std::function<void(DialogInsertString&)>& act)
{
    // The looks stop once the key's handling is over: a dialog that never showed leaves no timer
    // behind that reaches into this call's frame during a later test.
    auto asking = std::make_shared<bool>(true);
    auto wait = std::make_shared<std::function<void()>>();
    *wait = [&act, asking, weak = std::weak_ptr<std::function<void()>>(wait)] {
        if (!*asking)
            return;
        auto* dialog = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            if (const auto again = weak.lock())
                QTimer::singleShot(20, *again);
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        act(*dialog);
    };
    QTimer::singleShot(20, *wait);
    QTest::keyClick(window.view3DWidget, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    *asking = false;
}

// A dialog that opens while a button is held in the 3D window takes the release away: once the
// dialog is gone the 3D window holds no button, and a progress left without its bar is reset.
TEST(MainWindowSmallServices, AModalStepDuringADragLetsTheViewsGo)
{
    const std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    Velira::View3DBase* view3D = window->GetView3D();
    ASSERT_NE(view3D, nullptr);
    QWidget* window3D = window->view3DWidget;
    window->garmentModified = false;
    QTest::mousePress(window3D, Qt::LeftButton, Qt::NoModifier, window3D->rect().center());
    ASSERT_TRUE(view3D->buttonsPressed[0]) << "the drag is under way";
    bool asked = false;
    QTimer::singleShot(20, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }));
        asked = true;
        QApplication::activeModalWidget()->close();
    });
    QTest::keyClick(window3D, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(asked) << "the open dialog came up";
    EXPECT_EQ(view3D->buttonsPressed, (std::array<bool, 4>{})) << "no button counts as held any more";

    // A progress level that lost its bar (its end never came) is closed by the next modal step.
    // The reset leaves the 3D drawing switched off as the lost level left it; that switch is the
    // process's, so it is put back here, or every later window of the test process drew and picked
    // nothing in 3D.
    const bool drawing = Velira::View3DDrawingEnabled;
    const auto restoreDrawing = qScopeGuard([drawing] { Velira::View3DDrawingEnabled = drawing; });
    Velira::VLProgressDisplay display(window.get());
    const Velira::ScopedService<Velira::IProgressDisplay> displaySlot(&display);
    Velira::VLProgressManager::StartProgress(true);
    ASSERT_TRUE(display.HasBar());
    display.RemoveBar();
    ASSERT_EQ(Velira::VLProgressManager::GetDepth(), 1);
    window->ReleaseViewInteraction();
    EXPECT_EQ(Velira::VLProgressManager::GetDepth(), 0);
    // A running progress with its bar is left alone.
    Velira::VLProgressManager::StartProgress(true);
    window->ReleaseViewInteraction();
    EXPECT_EQ(Velira::VLProgressManager::GetDepth(), 1);
    Velira::VLProgressManager::EndProgress();
}

TEST(MainWindowSmallServices, TheDemarcationDialogTakesOnlyANumber)
{
    const std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    float& demarcation = Velira::Avatar::Instance().demarcationLine;
    const float former = demarcation;
    demarcation = 25.f;
    struct Case
    {
        const char* typed;
        bool ok;
        const char* shown;
        float after;
    };
    const Case cases[] = {
        {"12.5", true, "25.000000", 12.5f},
        {"abc", true, "12.500000", 12.5f}, // not a number: unchanged
        {"7", false, "12.500000", 12.5f},  // cancelled: unchanged
        {"-3", true, "12.500000", -3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        int asked = 0;
        AskDemarcation(*window, [&](DialogInsertString& dialog) {
            ++asked;
            EXPECT_EQ(dialog.label->text(), QStringLiteral("Insert only number"));
            EXPECT_EQ(dialog.lineEdit->text(), QLatin1String(c.shown));
            EXPECT_EQ(dialog.lineEdit->selectedText(), QLatin1String(c.shown)) << "typing replaces the value";
            EXPECT_FALSE(dialog.checkBox->isVisibleTo(&dialog));
            QTest::keyClicks(dialog.lineEdit, QLatin1String(c.typed));
            QTest::mouseClick(c.ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
        });
        EXPECT_EQ(asked, 1);
        EXPECT_FLOAT_EQ(demarcation, c.after);
    }
    demarcation = former;
}

class StartedSmallServices : public started_program::StartedProgram
{};

// In the program as it starts, Ctrl+Shift+Alt+F in the 3D window: a text that is no number ("nan"
// and "inf" read as floats too) is refused in a box that quotes it and says what the value stays at,
// and the dialog shows that value the next time; a number is taken without a word. "nan" was taken
// and shown again, any other text dropped without a word.
TEST_F(StartedSmallServices, TheDemarcationDialogRefusesWhatIsNoNumberInWords)
{
    Start({});
    boxes.shown.clear();
    float& demarcation = Velira::Avatar::Instance().demarcationLine;
    const float former = demarcation;
    const auto putBack = qScopeGuard([&] { demarcation = former; });
    demarcation = 25.f;
    const struct
    {
        const char* typed;
        const char* shown;
        float after;
        const char* told;
    } cases[] = {
        {"nan", "25.000000", 25.f, "The demarcation line needs a number, not \"nan\". It stays at 25.000000."},
        {"inf", "25.000000", 25.f, "The demarcation line needs a number, not \"inf\". It stays at 25.000000."},
        {"twelve", "25.000000", 25.f, "The demarcation line needs a number, not \"twelve\". It stays at 25.000000."},
        {"12.5", "25.000000", 12.5f, nullptr},
        {"", "12.500000", 12.5f, "The demarcation line needs a number, not \"\". It stays at 12.500000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString shown;
        small_services_test::AskDemarcation(*window, [&](DialogInsertString& dialog) {
            shown = dialog.lineEdit->text();
            QTest::keyClick(dialog.lineEdit, Qt::Key_Backspace);
            QTest::keyClicks(dialog.lineEdit, QLatin1String(c.typed));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        EXPECT_EQ(shown, QLatin1String(c.shown)) << "the dialog shows the value in force";
        EXPECT_FLOAT_EQ(demarcation, c.after);
        QStringList told;
        for (const auto& box : boxes.shown)
            told << box.request.text;
        boxes.shown.clear();
        EXPECT_EQ(told, c.told != nullptr ? QStringList{QString::fromUtf8(c.told)} : QStringList());
    }
}

TEST(MainWindowSmallServices, TheToolShowsItsObjectBrowserPage)
{
    const std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    Velira::MainFrameBase& frame = *window;
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidgetSelection"));
    ASSERT_NE(tabs, nullptr);
    struct Case
    {
        void (Velira::MainFrameBase::*show)();
        const char* page;
    };
    const Case cases[] = {
        {&Velira::MainFrameBase::ShowButtonTab, "tabButtonHeadStyle"},
        {&Velira::MainFrameBase::ShowSewingStyleTab, "tabSewingStyle"},
        {&Velira::MainFrameBase::ShowButtonholeTab, "tabButtonHoleStyle"},
        {&Velira::MainFrameBase::ShowFabricTab, "tabFabric"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        (frame.*c.show)();
        ASSERT_NE(tabs->currentWidget(), nullptr);
        EXPECT_EQ(tabs->currentWidget()->objectName(), QLatin1String(c.page));
    }
}

TEST(MainWindowSmallServices, TheFlipCaptionsFollowTheButtonPressedWithThePatternTool)
{
    const std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    QWidget* window3D = window->dummyWin1->centralWidget();
    ASSERT_NE(window3D, nullptr);
    QAction* horizontal = window->ui.actionReverse_Horizontally;
    QAction* vertical = window->ui.actionReverse_Vertically;
    auto& tool = Velira::Library::GetState().current3DTool;
    const auto formerTool = tool;
    struct Case
    {
        std::uint32_t tool;
        Qt::MouseButton button;
        const char* horizontal;
        const char* vertical;
    };
    const Case cases[] = {
        {13, Qt::RightButton, "Flip Horizontally", "Flip Vertically"},
        {13, Qt::LeftButton, "    Flip Horizontally", "    Flip Vertically"},
        {2, Qt::RightButton, "    Flip Horizontally", "    Flip Vertically"},
        {13, Qt::RightButton, "Flip Horizontally", "Flip Vertically"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal);
        tool = c.tool;
        QTest::mousePress(window3D, c.button, {}, QPoint(5, 5));
        QTest::mouseRelease(window3D, c.button, {}, QPoint(5, 5));
        EXPECT_EQ(horizontal->text(), QLatin1String(c.horizontal));
        EXPECT_EQ(vertical->text(), QLatin1String(c.vertical));
    }
    // A press that leaves the state as it was does not touch the captions.
    horizontal->setText(QStringLiteral("kept"));
    QTest::mousePress(window3D, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window3D, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(horizontal->text(), QStringLiteral("kept"));
    tool = formerTool;
}

} // namespace small_services_test
