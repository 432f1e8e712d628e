// Every entry of the main window's form reaches a command on the program as it starts: it has a
// receiver for triggered() or toggled(bool), or it is a menu's own entry, a heading the form keeps
// disabled, an entry the window deletes, an entry the form creates for no command, or a row of the
// waiting table below with what it waits for. The menu entries of the one wiring table are each connected exactly once,
// to their own command (a second connection runs the command twice), quitting goes to the title frame, and a later
// start's message is carried out after the event at hand.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "engine/view/View3DBase.h"
#include "support/RecordingMessageBoxService.h"
#include "ui/mainwindow/MenuActionTable.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using namespace Velira;

// What a later start's application object announces; the window listens to it by the signal's name.
class StandInApplication : public QObject
{
    Q_OBJECT
signals:
    void messageReceived(const QStringList& entries);
};

namespace form_actions_connected_test {

// Entries of the form with no receiver yet, with what they wait for. A row whose entry gets its
// command fails the test until it is taken out.
const std::map<std::string, std::string> kWaitingEntries = {
    {"action_2D_Show_Memo", "the 2D window's own memo switch: the memos show under Show Annotation, and no menu "
                            "holds this entry (no open issue)"},
};

// Entries the form creates for no command: neither placed nor connected (a tool-bar button whose
// check mark only follows the 3D tool, the tool-bar switches without a tool bar, the unplaced import
// entries, the heads of the 3D window's display panels and the further spare entries). A connection
// found means the list is out of date.
const std::set<std::string> kUnconnectedEntries = {
    "actionEdit_Pattern_in_3D",
    "actionSelectAll_Fold_Strength",
    "actionSelectAll_Fold_Angle",
    "actionSelectAll_Fold_Rendering",
    "action_ToolBarPatternDesign",
    "action_ToolBar3DPattern",
    "action_ToolBarSync",
    "action_ToolBar2DLineEdit",
    "action_ToolBar2DPatternCreate",
    "action_ToolBar2DHem",
    "action_ToolBarCapture",
    "action_ToolBarAniSimulation",
    "action_ToolBarAniShow",
    "action_ToolBar3DTrim",
    "action_ImportBVH",
    "actionAnimation",
    "actionGerberOpen",
    "actionLectraOpen",
    "actionOptitexOpen",
    "action_Import_Update_Gerber",
    "action_Import_Update_Lectra",
    "action_Import_Update_Optitex",
    "action_SyncOption",
    "actionActivate_All_Patterns_with_Seam_Lines",
    "actionShow_Line_Length",
    "actionAvatar_Sizing_Controller",
    "action_ModeChange",
    "actionRender_with_HQRender",
    "action_Change_To_Internal_Polygon",
    "actionDeactivate_All_Connected_Seam_Lines3D",
    "actionActivate_Only_Shown_Seam_Lines",
    "actionActivate_All_Connected_Seam_Lines3D",
    "actionFreeze_Pattern_Only",
    "actionFreeze_Pattern_with_Seam_Lines",
    "actionActivate_All_Seam_Line3D",
    "actionDelete_Texture_3D",
    "action_AccFileMaker",
    "action_transformPattern_3D",
    "actionSet_Gizmo_Mode",
    "actionFree_Hem",
    "actionShow_Hem",
    "actionDelete_Hem",
    "actionFreeze_with_Seam_Lines",
    "actionUnFreeze_with_Seam_Lines",
    "actionLasso_Cut",
    "actionDelete_Measure",
    "actionCreate_Hem_On_Selected_Shapes",
    "actionPoint_Selecting_Tool",
    "actionPoint_Pinning_Tool",
    "actionDe",
    "action_Delete_Base_Line",
    "actionSet_Grouping_Mode",
    "actionSave_Group_Stitch",
    "action_ShowGrainLine",
    "action_ShowGrainLine_2",
    "actionCreate",
    "action_Spiral_Up",
    "action_Spiral_Down",
    "action_Spiral_Even",
    "action_ShowPipingLine",
    "actionSwitch_to_Edit_Tool",
    "actionCloth_Icon",
    "actionAvatar_Icon",
    // The 2D window's base-line display and deletion slots do nothing.
    "actionShow_Base_Line",
    "action_Delete_All_Base_Lines",
};

// Entries the window deletes while it is built.
const std::set<std::string> kDeletedEntries = {"actionJapanese_Manual", "action_New_In_BRE3D", "actionGlue"};

// How many connections a signal of the object has: QObject::receivers, reached through a class of
// our own, as it is protected.
class SignalReceivers : public QObject
{
public:
    static int Count(const QObject* object, const char* signal)
    {
        const auto receivers = &SignalReceivers::receivers;
        return (object->*receivers)(signal);
    }
};

int Triggered(const QObject* action)
{
    return SignalReceivers::Count(action, SIGNAL(triggered(bool)));
}

int Toggled(const QObject* action)
{
    return SignalReceivers::Count(action, SIGNAL(toggled(bool)));
}

// The connections Qt and the overlay panels make from an entry's triggered() and toggled(bool): an
// action group follows its members, a tool button may follow its default action, a menu holding the
// entry passes its triggering on, an overlay icon shows the entry's check mark. None of them is a
// command.
struct OwnConnections
{
    int perGroup = 0;
    int perToolButton = 0;
    int perMenu = 0;
    int perIcon = 0;
};

OwnConnections MeasureOwnConnections()
{
    OwnConnections own;
    QAction grouped;
    grouped.setCheckable(true);
    const int before = Triggered(&grouped) + Toggled(&grouped);
    {
        QActionGroup group(nullptr);
        group.addAction(&grouped);
        own.perGroup = Triggered(&grouped) + Toggled(&grouped) - before;
    }
    QAction shown;
    shown.setCheckable(true);
    QToolButton button;
    button.setDefaultAction(&shown);
    own.perToolButton = Triggered(&shown) + Toggled(&shown) - before;
    QAction listed;
    QMenu menu;
    menu.addAction(&listed);
    own.perMenu = Triggered(&listed) + Toggled(&listed) - before;
    QAction pictured;
    pictured.setCheckable(true);
    {
        BaseIcon icon(nullptr, &pictured);
        own.perIcon = Triggered(&pictured) + Toggled(&pictured) - before;
    }
    return own;
}

// The overlay icons of the window's 3D and render scenes that stand for the entry.
int IconsOf(const VeliraRuzivodi& window, const QAction* action)
{
    int icons = 0;
    for (QGraphicsScene* scene : {static_cast<QGraphicsScene*>(window.view3DWidget->GetScene()),
                                  static_cast<QGraphicsScene*>(window.viewHQWidget->GetScene())})
        for (QGraphicsItem* item : scene->items())
            if (const auto* icon = dynamic_cast<const BaseIcon*>(item); icon != nullptr && icon->GetAction() == action)
                ++icons;
    return icons;
}

// The entries of the form, by object name, as the form creates them, with whether the form keeps
// them as headings (disabled), menus' own entries or separators.
struct FormEntry
{
    QString name;
    bool heading = false;
};

std::vector<FormEntry> EntriesOfTheForm()
{
    QMainWindow scratch;
    Ui::VeliraRuzivodiClass form;
    form.setupUi(&scratch);
    std::vector<FormEntry> entries;
    for (QAction* action : scratch.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (action->objectName().isEmpty())
            continue;
        entries.push_back(
            {action->objectName(), !action->isEnabled() || action->menu() != nullptr || action->isSeparator()});
    }
    return entries;
}

class FormActionsConnected : public RunningProgram
{
protected:
    QAction* Entry(const QString& name) const
    {
        for (QAction* action : window->findChildren<QAction*>(name, Qt::FindDirectChildrenOnly))
            return action;
        return nullptr;
    }
    // The started garment saved as coat.zpac in a folder of the test's own, and the program left on
    // an untitled garment with nothing to save: a later start may hand the file over.
    void SaveCoat()
    {
        ASSERT_TRUE(folder.isValid());
        coat = folder.filePath(QStringLiteral("coat.zpac"));
        ASSERT_TRUE(window->GetView3D()->SaveGarmentContainer(coat, QString()));
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("NULL"));
        window->garmentModified = false;
    }

    QTemporaryDir folder;
    QString coat;
};

TEST_F(FormActionsConnected, EveryEntryReachesACommandOrWaitsForItsOwner)
{
    const OwnConnections own = MeasureOwnConnections();
    const std::vector<FormEntry> entries = EntriesOfTheForm();
    ASSERT_GT(entries.size(), 500u) << "the form's entries were not found";
    std::set<std::string> seen;
    for (const FormEntry& entry : entries) {
        const std::string name = entry.name.toStdString();
        SCOPED_TRACE(name);
        seen.insert(name);
        QAction* action = Entry(entry.name);
        if (kDeletedEntries.count(name) != 0) {
            EXPECT_EQ(action, nullptr) << "the window deletes this entry";
            EXPECT_TRUE(window->findChildren<QAction*>(entry.name).isEmpty());
            continue;
        }
        ASSERT_NE(action, nullptr) << "the form's entry is missing from the window";
        if (entry.heading)
            continue;
        int commands = Triggered(action) + Toggled(action);
        // A group may carry its members' command (the play speeds, the play types).
        if (QActionGroup* group = action->actionGroup()) {
            commands -= own.perGroup;
            commands += SignalReceivers::Count(group, SIGNAL(triggered(QAction*)));
        }
        for (QToolButton* button : window->findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                commands -= own.perToolButton;
        // The menus of the menu bar stand in the title bar, outside the window.
        for (QObject* holder : action->associatedObjects())
            if (qobject_cast<QMenu*>(holder) != nullptr && qobject_cast<QMenu*>(action->parent()) == nullptr)
                commands -= own.perMenu;
        commands -= own.perIcon * IconsOf(*window, action);
        if (kUnconnectedEntries.count(name) != 0) {
            EXPECT_EQ(commands, 0) << "the form keeps it unconnected, yet something connects it";
            continue;
        }
        const auto waiting = kWaitingEntries.find(name);
        if (waiting == kWaitingEntries.end())
            EXPECT_GT(commands, 0) << "no command is connected: connect it or name what it waits for";
        else
            EXPECT_EQ(commands, 0) << "it has a command now: take its row out of the waiting table (" << waiting->second
                                   << ")";
    }
    for (const auto& [name, owner] : kWaitingEntries)
        EXPECT_EQ(seen.count(name), 1u) << name << " (" << owner << ") is no entry of the form";
    for (const std::string& name : kUnconnectedEntries)
        EXPECT_EQ(seen.count(name), 1u) << name << " is no entry of the form";
}

TEST_F(FormActionsConnected, EachWiredEntryReachesItsOwnCommandOnce)
{
    QtView3D* scene3D = window->view3DWidget->GetScene();
    QtView2D* scene2D = window->view2DWidget->GetScene();
    // Each row is taken down by its receiver and command: exactly one connection goes, whatever
    // else the entry drives.
    for (const MenuActionTable::Triggered& row : MenuActionTable::TriggeredEntries()) {
        QAction* action = window->ui.*row.action;
        ASSERT_NE(action, nullptr);
        SCOPED_TRACE(action->objectName().toStdString());
        const int before = Triggered(action);
        const bool found = std::visit(
            [&](auto command) {
                using Command = decltype(command);
                if constexpr (std::is_same_v<Command, void (VeliraRuzivodi::*)()>)
                    return QObject::disconnect(action, &QAction::triggered, window, command);
                else if constexpr (std::is_same_v<Command, void (QtView3D::*)()>)
                    return QObject::disconnect(action, &QAction::triggered, scene3D, command);
                else
                    return QObject::disconnect(action, &QAction::triggered, scene2D, command);
            },
            row.command);
        EXPECT_TRUE(found) << "not connected to its command";
        EXPECT_EQ(before - Triggered(action), 1) << "connected to its command more than once";
    }
    for (const MenuActionTable::Toggled& row : MenuActionTable::ToggledEntries()) {
        QAction* action = window->ui.*row.action;
        ASSERT_NE(action, nullptr);
        SCOPED_TRACE(action->objectName().toStdString());
        const int toggledBefore = Toggled(action);
        EXPECT_TRUE(QObject::disconnect(action, &QAction::toggled, window, row.command));
        EXPECT_EQ(toggledBefore - Toggled(action), 1);
    }
    for (const MenuActionTable::Toggled& row : MenuActionTable::ChosenEntries()) {
        QAction* action = window->ui.*row.action;
        ASSERT_NE(action, nullptr);
        SCOPED_TRACE(action->objectName().toStdString());
        const int triggeredBefore = Triggered(action);
        EXPECT_TRUE(QObject::disconnect(action, &QAction::triggered, window, row.command));
        EXPECT_EQ(triggeredBefore - Triggered(action), 1);
        EXPECT_EQ(Toggled(action), 0) << "setting its tick runs no command";
    }
    // Quitting closes the title frame itself, once.
    QAction* quit = window->ui.action_AppExit;
    const int quitBefore = Triggered(quit);
    EXPECT_FALSE(QObject::disconnect(quit, &QAction::triggered, window, &VeliraRuzivodi::Quit));
    EXPECT_TRUE(QObject::disconnect(quit, &QAction::triggered, frame.data(), &QWidget::close));
    EXPECT_EQ(quitBefore - Triggered(quit), 1);
}

// Delete and Backspace both run the Delete entry, pressed over the 2D window; the entry reaches the
// window's deletion, then the measure tool's take-back, the measure panel's deletion and the avatar
// tapes' deletion, each once.
TEST_F(FormActionsConnected, DeleteAndBackspaceRunTheDeletionsOfEveryKind)
{
    QAction* erase = window->ui.actionDelete;
    EXPECT_EQ(erase->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}));
    QSignalSpy pressed(erase, &QAction::triggered);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    window->view2DWidget->setFocus();
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace})
        QTest::keyClick(window->view2DWidget, key);
    EXPECT_EQ(pressed.count(), 2);

    QtView3D* scene3D = window->view3DWidget->GetScene();
    ASSERT_NE(window->measureTree, nullptr);
    const int before = Triggered(erase);
    EXPECT_TRUE(QObject::disconnect(erase, &QAction::triggered, window, &VeliraRuzivodi::OnDelete));
    EXPECT_TRUE(QObject::disconnect(erase, &QAction::triggered, scene3D, &QtView3D::OnCancelGhostMeasure));
    EXPECT_TRUE(QObject::disconnect(erase, &QAction::triggered, window->measureTree, &SelectTreeCtrl::OnDeleteMeasure));
    EXPECT_TRUE(QObject::disconnect(erase, &QAction::triggered, scene3D, &QtView3D::OnDeleteAvatarTape));
    EXPECT_EQ(before - Triggered(erase), 4);
}

// While a tape measure is being laid, one press of Delete takes back one click, whether the 3D
// window (whose tool deletes) or the 2D window has the focus.
TEST_F(FormActionsConnected, DeleteTakesBackOneClickOfTheMeasureBeingLaid)
{
    QtView3D* scene3D = window->view3DWidget->GetScene();
    Avatar& avatar = Library::GetAvatar();
    const bool shown = avatar.measuresShown;
    const int tool = static_cast<int>(MatMesh::currentToolId);
    const auto restore = qScopeGuard([&] {
        avatar.measuresShown = shown;
        scene3D->SetTool(tool);
    });
    avatar.measuresShown = true;
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (QWidget* focus : {static_cast<QWidget*>(window->view3DWidget), static_cast<QWidget*>(window->view2DWidget)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        scene3D->SetTool(3);
        auto* measuring = dynamic_cast<AvatarWindowMeasureAction*>(scene3D->currentTool.get());
        ASSERT_NE(measuring, nullptr);
        measuring->tape.controlPoints.assign(3, MeasurePoint());
        measuring->tape.controlRecords.assign(3, TrianglePointRecord());
        measuring->tape.controlPointCount = 3;
        focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([focus] { return focus->hasFocus(); }));
        QTest::keyClick(focus, Qt::Key_Delete);
        EXPECT_EQ(measuring->tape.controlPoints.size(), 2u);
    }
}

TEST_F(FormActionsConnected, ALaterStartsMessageRunsAfterTheEventAtHand)
{
    ASSERT_NO_FATAL_FAILURE(SaveCoat());
    FileRecord& garment = Library::GetCurrentFile(Library::CurrentFile::Garment);

    StandInApplication application;
    // Made twice, as a second wiring of the window would: the message still runs once.
    window->ConnectApplicationMessages(&application);
    window->ConnectApplicationMessages(&application);
    EXPECT_EQ(SignalReceivers::Count(&application, SIGNAL(messageReceived(QStringList))), 1);
    emit application.messageReceived({QStringLiteral("/opt/velira/velira"), coat});
    EXPECT_EQ(garment.path, QStringLiteral("NULL")) << "carried out within the signal";
    ASSERT_TRUE(QTest::qWaitFor([&] { return garment.path == coat; }));
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac"));

    garment.SetFile(QStringLiteral("NULL"));
}

// The file a later start names is deleted before the queued open runs. The program says that the
// file is not there and goes on: it does not end with the user's work.
TEST_F(FormActionsConnected, ALaterStartsFileGoneBeforeItsOpenLeavesTheProgramRunning)
{
    ASSERT_NO_FATAL_FAILURE(SaveCoat());
    FileRecord& garment = Library::GetCurrentFile(Library::CurrentFile::Garment);
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    MainWindowScreen::EndOfProgramCatcher ends;

    StandInApplication application;
    window->ConnectApplicationMessages(&application);
    emit application.messageReceived({QStringLiteral("/opt/velira/velira"), coat});
    ASSERT_TRUE(QFile::remove(coat));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.closes + ends.quits, 0);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("The command line of a later start of the program is not carried out: \"%1\" is not "
                             "the full path of a file that exists.")
                  .arg(coat));
    EXPECT_EQ(garment.path, QStringLiteral("NULL"));
}

} // namespace form_actions_connected_test

#include "FormActionsConnectedTest.moc"
