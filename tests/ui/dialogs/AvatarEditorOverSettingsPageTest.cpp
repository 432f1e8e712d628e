// The avatar editor used while the property dock shows the simulation settings page with the
// keyboard focus in one of its rows: the editor's tabs clicked with the mouse take the focus out
// of the main window, the row commits what was typed into it (and only that), and both windows
// keep working.
#include "AvatarEditorWindow.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/editor/PatternEditor.h"
#include "support/WidgetShots.h"
#include "ui/properties/SimulationPropertyWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/VLDockWidget.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>

using namespace AvatarEditorWindow;

namespace avatar_editor_over_settings_page_test {

class AvatarEditorOverSettingsPage : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        pattern = Velira::Library::GetPatternEditor();
        ASSERT_NE(pattern, nullptr);
        saved = Settings().ToRecord();
    }
    void TearDown() override
    {
        pattern->RemoveGarmentUndoRecords();
        Settings().ParseRecord(saved);
        Fixture::TearDown();
    }
    static Velira::SimulationProperties& Settings() { return Velira::Library::GetSimulationSettings(); }

    Velira::PatternEditor* pattern = nullptr;
    QByteArray saved;
};

TEST_F(AvatarEditorOverSettingsPage, ItsTabsTakeTheFocusFromTheSettingsRowWhichCommitsOnlyWhatWasTyped)
{
    Settings().SetTimeStep(0.02f);
    window->ShowPropertyPageFor(&Settings());
    SimulationPropertyWidget* page = window->simulationPropertyWidget;
    ASSERT_TRUE(page->isVisible());
    auto* timeStep =
        dynamic_cast<VLDoubleSpinboxT<Velira::SimulationProperties, float>*>(page->GetRegisteredControls().at(1));
    ASSERT_NE(timeStep, nullptr);
    QDoubleSpinBox* box = timeStep->spinBox;
    QLineEdit* edit = box->findChild<QLineEdit*>();
    const int start = pattern->curStackPos;

    // The row only holds the focus: leaving it for the editor's tabs records nothing.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    OpenEditor();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == editor; }));
    ClickTab(1);
    ClickTab(0);
    EXPECT_EQ(pattern->curStackPos, start);
    EXPECT_FLOAT_EQ(Settings().timeStep, 0.02f);

    // A value typed and left without Return is committed as the focus goes to the editor again:
    // one undo step.
    EditorAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !editor->isVisible(); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("0.04"));
    EXPECT_FLOAT_EQ(Settings().timeStep, 0.02f) << "typing alone commits nothing";
    OpenEditor();
    // The editor is a tool window, which counts as active with its main window: wait for the
    // window system to move the keyboard to it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == editor; }));
    ClickTab(1);
    EXPECT_FLOAT_EQ(Settings().timeStep, 0.04f);
    EXPECT_EQ(pattern->curStackPos, start + 1);
    ClickTab(0);
    EXPECT_EQ(pattern->curStackPos, start + 1);

    const QImage shot = WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("settings-page-beside-editor"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(window->propertyEditorDock, page)), 2);
}

} // namespace avatar_editor_over_settings_page_test
