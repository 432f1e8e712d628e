// The main window's frame as it is built: the graphic options a command line stores before the
// OpenGL windows are made, the settings written and read while the window is built (gizmo
// coordinate system, default shortcuts, default folders), the library dock with its browser as a
// person uses it, the render window's overlay panels built once, and the teardown that releases
// what the window owns. A screenshot of the whole window is saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/librarybrowser/FinderView.h"
#include "ui/librarybrowser/FinderViewFileProvider.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLMainDockWidget.h"
#include "ui/widgets/VLStatusBar.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace main_window_frame_test {

// Works although QSettings cannot be copied, because the returned temporary is built directly in
// the caller's variable. QSettings objects opened on the same store within one process share their
// values, so what a test writes through one object is seen by the next one without a sync.
QSettings Store(const char* name)
{
    return QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(name));
}

// The "Graphic Option" store and the options in effect as a test leaves them: they are put back
// afterwards.
class GraphicOptionStore
{
public:
    // Copies the options in effect before the body reads the store. Declare this object first in a
    // test, before anything writes to the store or changes GraphicOptions, or the changed values
    // are what gets put back.
    GraphicOptionStore() : inEffect(GraphicOptions::Get())
    {
        QSettings store = Store("Graphic Option");
        for (const QString& key : store.childKeys())
            saved.emplace_back(key, store.value(key));
    }
    // Runs when a test returns early from a failed ASSERT too, so one failing test does not hand
    // its options to the next.
    ~GraphicOptionStore()
    {
        QSettings store = Store("Graphic Option");
        // Clearing comes before the saved values are written: a key that a test added is not in
        // the saved list and would otherwise stay behind.
        store.clear();
        for (const auto& [key, value] : saved)
            store.setValue(key, value);
        GraphicOptions::Get() = inEffect;
    }
    // A copy would restore the same store a second time when it is destroyed, possibly after later
    // code has changed it, so copying is ruled out.
    GraphicOptionStore(const GraphicOptionStore&) = delete;
    GraphicOptionStore& operator=(const GraphicOptionStore&) = delete;

private:
    GraphicOptions inEffect;
    std::vector<std::pair<QString, QVariant>> saved;
};

// ---- Graphic options of the command line --------------------------------------------------------

// The entries of a command line written with a space between them.
QStringList Entries(const char* line)
{
    // Splits at single spaces and drops empty parts, so "/opt/velira -Anti_Aliasing 4" gives three
    // entries and a doubled space adds none. A path with a space in it would fall into two
    // entries, so the lines used here have none.
    return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Runs each command line against a store prepared for it and checks two things apart: whether the
// line counts as naming a graphic option, and what the store holds afterwards. Nothing here builds
// a window; both calls are static.
TEST(MainWindowGraphicOptions, TheCommandLineStoresTheOptionsItNamesAndKeepsTheOthers)
{
    GraphicOptionStore keep;
    struct Case
    {
        const char* what;
        const char* commandLine;
        // True leaves the store empty, so that the defaults written for a first start can be seen
        // next to the option that was named.
        bool firstStart; // nothing stored yet; otherwise shadow off, shader on, samples code 3
        // What NamesGraphicOption is expected to answer. It is a looser test than the storing: an
        // option's name inside a file path already counts, and so does an option without a usable
        // value, while the stored values stay as they were.
        bool named;
        bool shadow;
        bool shader;
        // The code kept in the store, not the sample count of the command line: 16 is stored as 4
        // and off as 0. A count without a code, such as 6, leaves the 3 that was stored.
        int samples;
    };
    const Case cases[] = {
        {"an option name inside a file path", "/opt/velira /home/a/-Anti_Aliasing/coat.zpac", false, true, false, true,
         3},
        {"a sample count that has no code", "/opt/velira -Anti_Aliasing 6", false, true, false, true, 3},
        {"an option without a value", "/opt/velira -Anti_Aliasing", false, true, false, true, 3},
        {"a value in capitals", "/opt/velira -View_Shadow TRUE", false, true, false, true, 3},
        {"an option is no value of the one before", "/opt/velira -View_Shadow -Use_Shader false", false, true, false,
         false, 3},
        {"every option with its value", "/opt/velira -View_Shadow true -Use_Shader false -Anti_Aliasing 16", false,
         true, true, false, 4},
        {"anti-aliasing off", "/opt/velira -Anti_Aliasing off", false, true, false, true, 0},
        {"a first start keeps its defaults", "/opt/velira -Use_Shader false", true, true, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QSettings store = Store("Graphic Option");
            // Each case starts from an empty store, as the values left by the case before would
            // hide a value that was not written.
            store.clear();
            if (!c.firstStart) {
                // With this entry present the stored values are kept; with the store empty, the
                // last case expects defaults to be filled in and this entry to be written as 1.
                store.setValue(QStringLiteral("registryVersion"), 1);
                store.setValue(QStringLiteral("viewShadow"), false);
                store.setValue(QStringLiteral("useShader"), true);
                store.setValue(QStringLiteral("samples"), 3);
            }
        }
        const QStringList commandLine = Entries(c.commandLine);
        EXPECT_EQ(VeliraRuzivodi::NamesGraphicOption(commandLine), c.named);
        VeliraRuzivodi::ApplyCommandLineGraphicOptions(commandLine);
        // Reads the store anew after the call, so the checks see stored values and not the options
        // in effect.
        const QSettings store = Store("Graphic Option");
        EXPECT_EQ(store.value(QStringLiteral("registryVersion")).toInt(), 1);
        EXPECT_EQ(store.value(QStringLiteral("viewShadow")).toBool(), c.shadow);
        EXPECT_EQ(store.value(QStringLiteral("useShader")).toBool(), c.shader);
        EXPECT_EQ(store.value(QStringLiteral("samples")).toInt(), c.samples);
        // UseVBOs is looked at for a first start only, because the prepared store of the other
        // cases does not contain it.
        if (c.firstStart) {
            EXPECT_TRUE(store.value(QStringLiteral("UseVBOs")).toBool()) << "the first start's default stays";
        }
    }
    // Option names are matched with their capitals: -view_shadow is not taken for -View_Shadow.
    EXPECT_FALSE(VeliraRuzivodi::NamesGraphicOption(Entries("/opt/velira -view_shadow true")));

    // A stored code outside 0 to 5 is not written back.
    Store("Graphic Option").setValue(QStringLiteral("samples"), 9);
    // The line names the shadow only, yet the samples entry is written again with it. The 9 is
    // therefore checked on the way and comes out as 0, whereas a valid code such as 3 is kept, as
    // the cases above show.
    VeliraRuzivodi::ApplyCommandLineGraphicOptions(Entries("/opt/velira -View_Shadow true"));
    EXPECT_EQ(Store("Graphic Option").value(QStringLiteral("samples")).toInt(), 0);
}

// The options of the command line are stored and in effect before the OpenGL windows are made with
// them; without any, the options in effect stay.
TEST(MainWindowGraphicOptions, TheWindowIsMadeWithTheCommandLinesAntiAliasing)
{
    // The windows built below change both the store and the options in effect, so both are saved
    // first.
    GraphicOptionStore keep;
    {
        QSettings store = Store("Graphic Option");
        store.setValue(QStringLiteral("registryVersion"), 1);
        store.setValue(QStringLiteral("samples"), 0);
        store.setValue(QStringLiteral("useShader"), true);
    }
    // Set to 0 in memory as well as in the store, so that the 4 expected below can come from
    // nowhere but the command line.
    GraphicOptions::Get().samples = 0;
    {
        // Built in a block of its own so that this window is destroyed before the second one is
        // made.
        VeliraRuzivodi window(nullptr, Entries("/opt/velira -Anti_Aliasing 4"));
        // The two numbers differ on purpose: -Anti_Aliasing 4 is stored as code 2, while the
        // options in effect hold the sample count 4 that the OpenGL format is given.
        EXPECT_EQ(Store("Graphic Option").value(QStringLiteral("samples")).toInt(), 2);
        EXPECT_EQ(GraphicOptions::Get().samples, 4);
        EXPECT_TRUE(GraphicOptions::Get().useShader) << "what the command line does not name is read as stored";
        EXPECT_EQ(window.view3DWidget->format().samples(), 4);
        EXPECT_EQ(window.startUpCommandLine, Entries("/opt/velira -Anti_Aliasing 4"));
    }
    // The store still holds code 2 from the first window. With 0 in effect, a second window that
    // read the store without being asked to would show 4 samples and fail the checks below.
    GraphicOptions::Get().samples = 0;
    VeliraRuzivodi plain(nullptr, Entries("/opt/velira coat.zpac"));
    EXPECT_EQ(GraphicOptions::Get().samples, 0);
    EXPECT_EQ(plain.view3DWidget->format().samples(), 0);
}

// ---- Settings the window writes and reads while it is built ---------------------------------------

TEST(MainWindowStartUpSettings, TheStoredGizmoTypeGivesTheCoordinateSystemAndTheChecksAreCleared)
{
    struct Case
    {
        const char* stored; // null: no entry
        // The expected gizmoSpace of the 3D scene. An unknown text such as "Sideways" gives 3, the
        // same as "Scale", while a missing entry gives 1, so the two must not be treated alike.
        int space;
    };
    for (const Case c : {Case{"World", 0}, Case{"Local", 2}, Case{"Scale", 3}, Case{"Sideways", 3}, Case{nullptr, 1}}) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "none");
        {
            QSettings store = Store("preference");
            if (c.stored != nullptr)
                store.setValue(QStringLiteral("Gizmo Option/GizmoType"), QLatin1String(c.stored));
            else
                store.remove(QStringLiteral("Gizmo Option/GizmoType"));
            // A value other than 0 is planted, so that the 0 found later shows that building the
            // window wrote it. The other three entries are not prepared here.
            store.setValue(QStringLiteral("menuPreferences/menu_Preferences_Gizmo/check/actionScale_Gizmo"), 2);
        }
        // The window reads the gizmo type while it is built, so the store has to be ready before
        // this line.
        VeliraRuzivodi window;
        EXPECT_EQ(window.view3DWidget->GetScene()->gizmoSpace, c.space);
        QSettings store = Store("preference");
        store.beginGroup(QStringLiteral("menuPreferences/menu_Preferences_Gizmo/check"));
        for (const char* key : {"action_Local_Coordinate_Gizmo", "action_Screen_Coordinate_Gizmo",
                                "action_World_Coordinate_Gizmo", "actionScale_Gizmo"}) {
            // Asked before the value, because toInt() also gives 0 for an entry that does not
            // exist.
            ASSERT_TRUE(store.contains(QLatin1String(key))) << key;
            EXPECT_EQ(store.value(QLatin1String(key)).toInt(), 0) << key;
        }
    }
    Store("preference").remove(QStringLiteral("Gizmo Option/GizmoType"));
}

// Covers two kinds of start-up settings. The first window is built only to find suitable actions;
// the store is then made wrong on purpose, and the second window has to put it right.
TEST(MainWindowStartUpSettings, DefaultShortcutsFollowTheActionsAndEmptyFoldersGetTheirDefaults)
{
    QSettings paths = Store("Path");
    // Kept to be written back at the end, as the store outlives the test.
    const QString garmentBefore = paths.value(QStringLiteral("garmentFilePath")).toString();
    const QString mine = QDir::tempPath() + QStringLiteral("/my garments");
    paths.setValue(QStringLiteral("garmentFilePath"), mine);
    // Empty and absent are both tried: the avatar folder is stored as an empty string and the pose
    // folder has no entry. Both must end up with a default path.
    paths.setValue(QStringLiteral("avatarFilePath"), QString());
    paths.remove(QStringLiteral("poseFilePath"));
    paths.sync();

    // A shortcut the form no longer gives leaves the table; one it gives is written.
    QString without;
    // The names of one action without a shortcut and one with a shortcut. They are looked up in a
    // real window, so the test does not depend on particular menu entries.
    QString with;
    QKeySequence given;
    {
        VeliraRuzivodi first;
        // Looks at direct children of the window that are enabled and have an object name, since
        // the name is the key in the shortcut table. The first match of each kind is kept.
        for (QAction* action : first.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (action->objectName().isEmpty() || !action->isEnabled())
                continue;
            if (without.isEmpty() && action->shortcut().isEmpty())
                without = action->objectName();
            if (with.isEmpty() && !action->shortcut().isEmpty()) {
                with = action->objectName();
                given = action->shortcut();
            }
        }
    }
    ASSERT_FALSE(without.isEmpty());
    ASSERT_FALSE(with.isEmpty());
    {
        QSettings store = Store("preference");
        // The spelling of this group is part of the stored format that the window uses. Correcting
        // it here alone would make the test write to and read from a different group.
        store.beginGroup(QStringLiteral("defalut_ShortcutKey"));
        // Makes the table wrong in both directions: an entry for an action that has no shortcut,
        // and no entry for the action that has one.
        store.setValue(without, QStringLiteral("Ctrl+Alt+K"));
        store.remove(with);
    }
    VeliraRuzivodi window;
    QSettings store = Store("preference");
    store.beginGroup(QStringLiteral("defalut_ShortcutKey"));
    EXPECT_FALSE(store.contains(without)) << without.toStdString();
    // The shortcut is stored as portable text, so it is turned back into a key sequence with the
    // same format before comparing.
    EXPECT_EQ(QKeySequence(store.value(with).toString(), QKeySequence::PortableText), given) << with.toStdString();
    store.endGroup();

    paths.sync();
    EXPECT_EQ(paths.value(QStringLiteral("garmentFilePath")).toString(), mine) << "a chosen folder is kept";
    EXPECT_EQ(paths.value(QStringLiteral("avatarFilePath")).toString(), GetAssetFolderPath() + "Avatar/Body");
    EXPECT_EQ(paths.value(QStringLiteral("poseFilePath")).toString(), GetAssetFolderPath() + "Avatar/Pose");
    // The scratch folder of a run is gone at the next start: it is never stored.
    EXPECT_FALSE(paths.contains(QStringLiteral("temporaryFolderPath")));
    // Written back as text: if there was no entry before, an empty one is left.
    paths.setValue(QStringLiteral("garmentFilePath"), garmentBefore);
}

// ---- The frame as a person finds it ---------------------------------------------------------------

class MainWindowFrame : public ::testing::Test
{
protected:
    // The order matters: the folder's contents and the favourites have to exist before the window
    // opens. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(library.isValid());
        // The path is relative, so the tests have to be started from the folder that contains
        // tests/fixtures.
        ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf"),
                                library.filePath(QStringLiteral("dart.dxf"))));
        ASSERT_TRUE(QDir(library.path()).mkdir(QStringLiteral("Tops")));
        // The library shows its first favourite folder.
        QSettings favorites = Store("Favorites");
        favorites.clear();
        favorites.beginGroup(QStringLiteral("FavoriteList"));
        favorites.setValue(QStringLiteral("version"), 2);
        // The array's size is given as 1 to match the single index written below; a further
        // favourite needs both a higher size and its own index.
        favorites.beginWriteArray(QStringLiteral("favorite_list"), 1);
        favorites.setArrayIndex(0);
        favorites.setValue(QStringLiteral("name"), QStringLiteral("Garment"));
        favorites.setValue(QStringLiteral("type"), 1);
        favorites.setValue(QStringLiteral("path"), library.path());
        favorites.endArray();
        favorites.endGroup();
        favorites.sync();
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        // Popups are closed while the window still exists, and the window goes before the settings
        // are cleared. After a failed SetUp the window may be null, which reset() accepts.
        MainWindowScreen::ClosePopups();
        window.reset();
        Store("Favorites").clear();
        // The pattern editor is reached through Library and not through the window, which is gone
        // by now. Making the saved position equal to the current one keeps a change made by one
        // test from counting in the next.
        if (PatternEditor* editor = Library::GetPatternEditor())
            editor->savedStackPos = editor->curStackPos;
    }

    // Finds an entry by its exact name, file ending included, in the icon view first and then in
    // the list view, so it works with either. Gives null when neither has it, and callers check
    // for that.
    static FinderViewFileProvider* Item(Finder& finder, const QString& name)
    {
        for (auto* item : finder.GetFolderView()->GetIconItems())
            if (item->GetRecord().name == name)
                return item;
        for (auto* item : finder.GetFolderView()->GetListItems())
            if (item->GetRecord().name == name)
                return item;
        return nullptr;
    }

    // Declared before the window, so the folder is removed after the window is destroyed, even if
    // TearDown had not released it.
    QTemporaryDir library;
    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(MainWindowFrame, TheLibraryDockShowsTheLibraryFolderAndOpensAFileOnADoubleClick)
{
    auto* dock = window->findChild<VLDockWidget*>(QStringLiteral("Library"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock, window->libraryDock);
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(dock->features(), QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Library"));
    EXPECT_EQ(dock->GetTitleBar()->titleLabel->text(), QStringLiteral("Library"));
    auto* close = dock->GetTitleBar()->findChild<QToolButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    // Asks whether the button would show if the dock were shown. Plain isVisible() would also be
    // false because of a hidden dock and would prove nothing.
    EXPECT_FALSE(close->isVisibleTo(dock));
    // Folded into the left bar in simulation and animation until it is asked for.
    EXPECT_TRUE(dock->IsDockedInBar(PlayModeSimulation));
    EXPECT_TRUE(dock->IsDockedInBar(PlayModeAnimation));
    EXPECT_FALSE(dock->IsDockedInBar(PlayModeSketch));

    ASSERT_NE(dock->widget(), nullptr);
    EXPECT_EQ(dock->widget()->objectName(), QStringLiteral("LibraryContents"));
    Finder* finder = window->libraryBrowser;
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->parentWidget(), dock->widget());
    EXPECT_EQ(dock->widget()->layout()->indexOf(finder), 0);

    // The Window menu has the library's entries, Y among them.
    QAction* docking = window->findChild<QAction*>(QStringLiteral("Action Docking Library"));
    ASSERT_NE(docking, nullptr);
    EXPECT_EQ(docking->shortcut(), QKeySequence(QStringLiteral("Y")));
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("Action Show Library")), nullptr);

    // The dock asked for shows the library's folder.
    window->ShowLibrary();
    // ShowLibrary toggles: if the dock was already open, the first call has hidden it, and this
    // one brings it back.
    if (!dock->isVisible())
        window->ShowLibrary();
    // Visible is not enough: the view fills while events are handled, and its entries are looked
    // up only once it is no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible() && !finder->IsViewBusy(); }, 3000));
    QTest::qWait(50);
    EXPECT_EQ(finder->GetCurrentFolderPath(), library.path());
    FinderViewFileProvider* dart = Item(*finder, QStringLiteral("dart.dxf"));
    ASSERT_NE(dart, nullptr);
    EXPECT_NE(Item(*finder, QStringLiteral("Tops")), nullptr);

    QRect area;
    const QImage shot = MainWindowScreen::Around(window.get(), QStringLiteral("main_window_frame_library"), area);
    // The positions below are used as pixels of the picture, which holds only if the picture is
    // exactly as large as the screen area it was taken from.
    ASSERT_EQ(shot.size(), area.size());
    // Turns the dock's screen position into one inside the picture: a dock at (120, 80) in an area
    // that begins at (100, 50) is found at (20, 30).
    const QRect libraryArea(dock->mapToGlobal(QPoint(0, 0)) - area.topLeft(), dock->size());
    EXPECT_GT(DistinctColours(shot, libraryArea), 3) << "the library's pictures are drawn";
    const QRect pictureArea(dart->GetPictureLabel()->mapToGlobal(QPoint(0, 0)) - area.topLeft(),
                            dart->GetPictureLabel()->size());
    // A picture label that was left blank would have a single colour, so more than one is enough
    // here.
    EXPECT_GT(DistinctColours(shot, pictureArea), 1) << "the file's picture";

    // A double-click on the pattern file opens it as the garment.
    VeliraTest::RecordingMessageBoxService boxes;
    QTest::mouseDClick(dart->GetPictureLabel(), Qt::LeftButton);
    // Opening may go on after the click returns, so the test waits up to five seconds and
    // continues as soon as a pattern exists.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Library::GetPatternEditor()->GetPatterns().empty(); }, 5000));
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("dart.dxf"));

    // Y toggles the library wherever the focus is, over the 2D window too; the memo tool, which
    // no menu or tool bar holds, does not take the key there.
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    // Noted before any key is pressed, to show below that Y has not switched the 2D window to
    // another tool.
    const auto mode = editor->GetEditMode();
    // The cast gives both entries the same pointer type, which the braced list needs.
    for (QWidget* focus : {window->objectBrowserDock->widget(), static_cast<QWidget*>(window->view2DWidget)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([focus] { return focus->hasFocus(); }));
        // The key goes to the widget that really holds the focus, which may be a child acting for
        // the one asked. It is looked up again for the second press, as hiding the dock can move
        // the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
        EXPECT_FALSE(dock->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
        EXPECT_TRUE(dock->isVisible());
        EXPECT_FALSE(window->ui.action_Insert_Memo->isChecked());
        EXPECT_EQ(editor->GetEditMode(), mode);
    }

    // ShowLibrary hides the visible dock and shows it again.
    window->ShowLibrary();
    EXPECT_FALSE(dock->isVisible());
    // Called by name this time, which succeeds only while ShowLibrary stays known to Qt's
    // meta-object system as a slot or invokable method.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "ShowLibrary"));
    EXPECT_TRUE(dock->isVisible());
    // The opened file lies in the temporary folder, which is deleted with the fixture, so no
    // recent entry may go on pointing to it.
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
}

TEST_F(MainWindowFrame, TheDocksAndPanelsStandWhereTheFramePutsThem)
{
    // Hidden until their mode or menu entry shows them.
    for (const char* name : {"Animation Editor", "Comments"}) {
        auto* dock = window->findChild<QDockWidget*>(QLatin1String(name));
        ASSERT_NE(dock, nullptr) << name;
        EXPECT_FALSE(dock->isVisible()) << name;
    }
    EXPECT_FALSE(window->placementOnFabricDock->isVisible());
    ASSERT_NE(window->multiviewDialog, nullptr);
    EXPECT_FALSE(window->multiviewDialog->isVisible());
    // What each dock lets the user do with it: the 3D and 2D windows are closed from the Window menu
    // only, so their own close buttons are gone.
    using Dock = QDockWidget;
    // The features are compared as a whole, so a flag too many fails just as one missing does.
    const struct
    {
        QDockWidget* dock;
        QDockWidget::DockWidgetFeatures features;
    } docks[] = {
        {window->dockWidget_Avatar, Dock::DockWidgetClosable | Dock::DockWidgetFloatable},
        {window->dockWidget_Pattern, Dock::DockWidgetClosable | Dock::DockWidgetFloatable},
        {window->findChild<QDockWidget*>(QStringLiteral("Comments")),
         Dock::DockWidgetClosable | Dock::DockWidgetMovable},
        {window->findChild<QDockWidget*>(QStringLiteral("Library")), Dock::DockWidgetFloatable},
        {window->placementOnFabricDock, Dock::NoDockWidgetFeatures},
    };
    for (const auto& row : docks) {
        // Two of the rows come from findChild, which gives null for an unknown name. This has to
        // be checked before the name is used for the trace.
        ASSERT_NE(row.dock, nullptr);
        SCOPED_TRACE(row.dock->objectName().toStdString());
        EXPECT_EQ(row.dock->features(), row.features);
    }
    for (QDockWidget* windowDock : {window->dockWidget_Avatar, window->dockWidget_Pattern}) {
        // The cast also checks the type: a plain QDockWidget gives null. Both docks still have
        // DockWidgetClosable, so it is the title bar's button, not the feature, that keeps them
        // from being closed there.
        auto* dock = qobject_cast<VLMainDockWidget*>(windowDock);
        ASSERT_NE(dock, nullptr);
        EXPECT_FALSE(dock->GetTitleBar()->GetCloseButton()->isVisible());
        EXPECT_FALSE(dock->GetTitleBar()->GetCloseButton()->isEnabled());
    }
    // The status bar below, the program's one.
    EXPECT_EQ(window->statusBar, GetStatusBar());
    EXPECT_EQ(window->statusBar->parent(), window.get());
    EXPECT_EQ(window->dockWidgetArea(window->statusBar), Qt::BottomDockWidgetArea);

    // The windows' holders show a border while they have the focus.
    for (DummyMainFrame* inner : {window->dummyWin1, window->dummyWin2, window->dummyWinHQR}) {
        SCOPED_TRACE(inner->objectName().toStdString());
        // Only the beginning is compared, so the border's colour can change without touching this
        // test.
        EXPECT_TRUE(inner->centralWidget()->styleSheet().startsWith(QStringLiteral(":focus {border: 2px solid #")));
    }

    // The render window's two panels, built once: asking again builds no second pair.
    QtViewHQ* render = window->viewHQWidget->GetScene();
    CheckIconPanel* update = render->updatePanel;
    CheckIconPanel* save = render->saveImagePanel;
    ASSERT_NE(update, nullptr);
    ASSERT_NE(save, nullptr);
    const QRectF area = render->sceneRect();
    // The panels sit 10 in from the scene's edges, cut to whole numbers. For a scene at (0, 0)
    // that is 640 wide, the update panel stands at (10, 10) and the save panel at x = 640 - 10 -
    // 93 = 537.
    EXPECT_EQ(update->pos(), QPointF(int(area.x() + 10), int(area.y() + 10)));
    EXPECT_EQ(save->pos(), QPointF(int(area.x() + area.width() - 10 - 93), int(area.y() + 10)));
    // Counted as well as comparing the pointers: a second pair added to the scene would raise the
    // count even if the two members still pointed to the first.
    const qsizetype items = render->items().size();
    window->CreateRenderIconPanels();
    window->ApplyPreferences(true);
    EXPECT_EQ(render->updatePanel, update);
    EXPECT_EQ(render->saveImagePanel, save);
    EXPECT_EQ(render->items().size(), items);

    const QImage shot = Grab(window.get(), QStringLiteral("main_window_frame"));
    ASSERT_EQ(shot.size(), window->size());
    EXPECT_GT(DistinctColours(shot, AreaIn(window.get(), window->statusBar)), 1) << "the status bar";
    EXPECT_GT(DistinctColours(shot, AreaIn(window.get(), window->dummyWindow)), 3) << "the windows";
}

// ---- Teardown -------------------------------------------------------------------------------------

TEST(MainWindowTeardown, TheWindowReleasesWhatItOwnsAndALaterWindowStartsAfresh)
{
    auto window = std::make_unique<VeliraRuzivodi>();
    // A QPointer turns null by itself when its object is destroyed, so these can be asked after
    // the window is gone, where plain pointers would dangle.
    QPointer<VLStatusBar> statusBar = window->statusBar;
    QPointer<DialogGraphicOption> graphicOptions = window->graphicOptionDialog;
    QPointer<Finder> browser = window->libraryBrowser;
    ASSERT_FALSE(statusBar.isNull());
    ASSERT_FALSE(graphicOptions.isNull());
    ASSERT_FALSE(browser.isNull());
    // Without a parent the dialog is not deleted by Qt along with the window's children, so the
    // window's own teardown has to do it.
    EXPECT_EQ(graphicOptions->parent(), nullptr) << "a window of its own, released by the teardown";
    QList<QPointer<QAction>> dockActions;
    for (QAction* action : window->dockShowActions + window->dockDockingActions)
        dockActions.append(action);
    // With an empty list the loop at the end would check nothing and still pass.
    ASSERT_FALSE(dockActions.isEmpty());

    window.reset();
    // Objects released with deleteLater() wait for an event loop, and none runs here. Sending the
    // deferred deletes now makes them go before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(statusBar.isNull());
    EXPECT_TRUE(graphicOptions.isNull());
    EXPECT_TRUE(browser.isNull());
    for (const QPointer<QAction>& action : dockActions)
        EXPECT_TRUE(action.isNull());

    // The next window gets a status bar of its own, not the one that went.
    VeliraRuzivodi next;
    ASSERT_NE(next.statusBar, nullptr);
    // The parent shows whose bar it is: one left from the first window could not have this window
    // as its parent.
    EXPECT_EQ(next.statusBar->parent(), &next);
    EXPECT_EQ(next.dockWidgetArea(next.statusBar), Qt::BottomDockWidgetArea);
}

} // namespace main_window_frame_test
