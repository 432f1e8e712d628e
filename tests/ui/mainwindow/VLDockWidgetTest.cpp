// Docks with their own title bars: per-mode folding into the side docking bars, floating,
// closing, the title bar's layout per side, and the docking bar's buttons.
#include "ui/widgets/VLDockWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/VLDockingBar.h"

#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace DockTestDetail {

// A main window with two docks on the left and one on the right, wired as the main window does.
class Docks : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the window itself is constructed under whatever
    // mode was set earlier; the docks made below are the first to see mode 1.
    Docks()
    {
        // The mode lives in Library::GetState(), outside the fixture, so a test that changes it,
        // such as the one that sets 3, would pass it on to the next test if it were not put back
        // in the destructor.
        savedMode = Library::GetState().applicationMode;
        Library::GetState().applicationMode = 1;
        // Only the docks made here are listed.
        window.dockShowActions.clear();
        window.dockDockingActions.clear();
        // The window's own library dock waits folded in simulation; the one made here stands in for it.
        window.libraryDock->SetFoldedByMode({});
        // The order of these three calls fixes the indexes in both action lists: 0 is the property
        // dock, 1 the library dock and 2 the comments dock. The menu test relies on it.
        property = Make(QStringLiteral("propertyDock"), QStringLiteral("Property Editor"), Qt::LeftDockWidgetArea);
        library = Make(QStringLiteral("libraryDock"), QStringLiteral("Library"), Qt::LeftDockWidgetArea);
        comments = Make(QStringLiteral("commentDock"), QStringLiteral("Comments"), Qt::RightDockWidgetArea);
        window.resize(900, 600);
        window.show();
        // isVisible() is true only when the parents are shown too, so the visibility checks in the
        // tests mean nothing before the window is up. An ASSERT cannot be used here, because it
        // returns from the function and a constructor does not allow that.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~Docks() override { Library::GetState().applicationMode = savedMode; }

    // Builds a dock as a child of the window, so Qt deletes it with the window and the fixture's
    // pointers must not be deleted by hand.
    VLDockWidget* Make(const QString& name, const QString& title, Qt::DockWidgetArea area)
    {
        auto* dock = new VLDockWidget(&window);
        dock->setObjectName(name);
        dock->setWindowTitle(title);
        dock->GetTitleBar()->titleLabel->setText(title);
        dock->setWidget(new QLabel(title, dock));
        window.addDockWidget(area, dock);
        // Anything that is not on the left gets the right bar, so a dock made for the bottom area
        // is also tied to the right bar.
        dock->GetTitleBar()->SetDockingBar(area == Qt::LeftDockWidgetArea ? window.leftDockingBar
                                                                          : window.rightDockingBar);
        dock->GetTitleBar()->ConnectButtons();
        // Each action belongs to its dock, which is how the window finds the dock of an action.
        auto* show = new QAction(title, dock);
        // A QAction ignores setChecked() until it is checkable, so without this the checks on
        // isChecked() in the menu test could not hold.
        show->setCheckable(true);
        auto* docking = new QAction(title, dock);
        docking->setCheckable(true);
        // Both lists grow together, so one index means the same dock in each.
        window.dockShowActions.append(show);
        window.dockDockingActions.append(docking);
        return dock;
    }
    // Looks the button up by object name among all descendants of the title bar, whether or not it
    // is in the layout at the moment. An unknown name gives null.
    static QToolButton* Button(VLDockWidget* dock, const char* name)
    {
        return dock->GetTitleBar()->findChild<QToolButton*>(QLatin1String(name));
    }

    std::uint32_t savedMode = 1;
    VeliraRuzivodi window;
    VLDockWidget* property = nullptr;
    VLDockWidget* library = nullptr;
    VLDockWidget* comments = nullptr;
};

// Gives the title bar's items in layout order, with "title" standing for the label. Each item must
// hold a widget, since widget() returns null for a spacer.
QStringList LayoutNames(VLDockWidget* dock)
{
    QStringList names;
    // With no name given, findChild takes the most direct QFrame. A QLabel is a QFrame too, so the
    // frame that holds the layout has to sit nearer the title bar than any label.
    auto* frame = dock->GetTitleBar()->findChild<QFrame*>();
    QLayout* layout = frame->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        names << (widget == dock->GetTitleBar()->titleLabel ? QStringLiteral("title") : widget->objectName());
    }
    return names;
}

} // namespace DockTestDetail

using namespace DockTestDetail;

TEST_F(Docks, FoldingIsKeptPerModeAndClosingWritesTheCurrentMode)
{
    EXPECT_FALSE(library->IsDockedInBar(0));
    EXPECT_FALSE(library->IsDockedInBar(1));
    QTest::mouseClick(Button(library, "HideButtonLeft"), Qt::LeftButton);
    EXPECT_TRUE(library->IsDockedInBar(1));
    EXPECT_FALSE(library->IsDockedInBar(0));
    // Map keys are strings, so mode 1 is stored under "1". Modes without an entry, like 0 here,
    // read as not folded.
    EXPECT_EQ(library->GetFoldedByMode(), (QVariantMap{{QStringLiteral("1"), true}}));
    EXPECT_FALSE(library->isVisible());
    ASSERT_EQ(window.leftDockingBar->GetButtons().size(), 1);
    EXPECT_EQ(window.leftDockingBar->GetButtons()[0]->GetText(), QStringLiteral("LIBRARY"));
    EXPECT_TRUE(window.leftDockingBar->isVisible());

    // A dock never folded writes its current mode's entry, false, when it closes.
    Library::GetState().applicationMode = 3;
    // The mode was switched after the dock was made, so an entry under "3" shows that the mode is
    // read when the dock closes.
    QTest::mouseClick(Button(property, "CloseButton"), Qt::LeftButton);
    EXPECT_FALSE(property->isVisible());
    // QSettings objects for the same location share their data within a process, so the value
    // written on closing can be read here at once. The key is the object name in upper case:
    // propertyDock becomes PROPERTYDOCK.
    QSettings status(GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
    status.beginGroup(QStringLiteral("Docking"));
    EXPECT_EQ(status.value(QStringLiteral("PROPERTYDOCK")).toMap(), (QVariantMap{{QStringLiteral("3"), false}}));
}

// The folds the docks wrote at the last close come back whole, by the upper-case object name only;
// a mode folds what is folded in it, on the bar of the dock's side, and leaving it takes the buttons
// off again. A dock at the bottom is never folded.
TEST_F(Docks, StoredFoldsComeBackPerModeAndOnlySideDocksFold)
{
    VLDockWidget* bottom = Make(QStringLiteral("timeDock"), QStringLiteral("Time"), Qt::BottomDockWidgetArea);
    bottom->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bottom));
    // Gives the dock an entry for mode 1 that the stored map lacks. Loading {2: true} must drop
    // it; a merge would leave both 1 and 2.
    property->SetDockedInBar(1, true);
    QSettings status(GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
    status.beginGroup(QStringLiteral("Docking"));
    status.setValue(QStringLiteral("LIBRARYDOCK"), QVariantMap{{QStringLiteral("1"), true}});
    status.setValue(QStringLiteral("PROPERTYDOCK"), QVariantMap{{QStringLiteral("2"), true}});
    status.setValue(QStringLiteral("CommentDock"), QVariantMap{{QStringLiteral("1"), true}});
    status.setValue(QStringLiteral("TIMEDOCK"), QVariantMap{{QStringLiteral("1"), true}});
    // An open group would be put in front of every key read through this object, so it is closed
    // before the object is handed on.
    status.endGroup();

    window.LoadDockFoldMaps(status);
    EXPECT_EQ(library->GetFoldedByMode(), (QVariantMap{{QStringLiteral("1"), true}}));
    EXPECT_EQ(property->GetFoldedByMode(), (QVariantMap{{QStringLiteral("2"), true}})) << "replaced whole";
    EXPECT_TRUE(comments->GetFoldedByMode().isEmpty()) << "a key in another case names no dock";

    // At this point the library holds {1: true}, the property dock {2: true}, the comments dock
    // nothing and the bottom dock {1: true}. Mode 1 therefore yields a single button, for the
    // library.
    window.FoldDocksForMode(1);
    ASSERT_EQ(window.leftDockingBar->GetButtons().size(), 1);
    EXPECT_EQ(window.leftDockingBar->GetButtons()[0]->GetText(), QStringLiteral("LIBRARY"));
    EXPECT_FALSE(library->isVisible());
    // Make tied the bottom dock to the right bar, so an empty right bar also shows that its stored
    // fold was not acted on.
    EXPECT_TRUE(window.rightDockingBar->GetButtons().isEmpty());
    EXPECT_TRUE(bottom->isVisible()) << "the bottom dock is not folded";

    window.UnfoldDocksForMode(1);
    EXPECT_TRUE(window.leftDockingBar->GetButtons().isEmpty());
    EXPECT_FALSE(library->isVisible()) << "the next mode's layout decides";
    // The comments dock had no entry for mode 1; after the round through that mode it has one that
    // says false.
    EXPECT_EQ(comments->GetFoldedByMode(), (QVariantMap{{QStringLiteral("1"), false}})) << "made explicit";
    // The application mode is still 1 here, so it is the argument that picks which folds apply.
    window.FoldDocksForMode(2);
    ASSERT_EQ(window.leftDockingBar->GetButtons().size(), 1);
    EXPECT_EQ(window.leftDockingBar->GetButtons()[0]->GetText(), QStringLiteral("PROPERTY EDITOR"));
}

// Buttons stand on the bar in the order of folding, so the property dock is at 0 and the library
// dock at 1. Once the first is unfolded, the library's button moves to 0.
TEST_F(Docks, UnfoldingShowsTheDockWithItsMinimumSizeAndTidiesTheBar)
{
    property->setMinimumSize(300, 200);
    QTest::mouseClick(Button(property, "HideButtonLeft"), Qt::LeftButton);
    library->setMinimumSize(150, 100);
    QTest::mouseClick(Button(library, "HideButtonLeft"), Qt::LeftButton);
    VLDockingBar* bar = window.leftDockingBar;
    ASSERT_EQ(bar->GetButtons().size(), 2);
    EXPECT_EQ(bar->GetButtons()[0]->GetSeparator(), nullptr);
    ASSERT_NE(bar->GetButtons()[1]->GetSeparator(), nullptr);

    // Changes the minimum size while the dock is folded. Coming back as 300 by 200 shows that the
    // size was kept from the moment of folding and is restored on unfolding.
    property->setMinimumSize(10, 10);
    QTest::mouseClick(bar->GetButtons()[0]->pushButton, Qt::LeftButton);
    EXPECT_TRUE(property->isVisible());
    EXPECT_EQ(property->minimumSize(), QSize(300, 200));
    EXPECT_FALSE(property->IsDockedInBar(1));
    // Unfolding writes false for the mode; it does not remove the entry.
    EXPECT_EQ(property->GetFoldedByMode(), (QVariantMap{{QStringLiteral("1"), false}}));
    ASSERT_EQ(bar->GetButtons().size(), 1);
    // The button that is now first shows no separator.
    EXPECT_FALSE(bar->GetButtons()[0]->GetSeparator()->isVisible());
    EXPECT_TRUE(bar->isVisible());

    QTest::mouseClick(bar->GetButtons()[0]->pushButton, Qt::LeftButton);
    EXPECT_TRUE(bar->GetButtons().isEmpty());
    // The bar stays up while a button is left and hides with the last one.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(library->isVisible());
    // The closed buttons go once the event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A button taken out of GetButtons() remains a child of the bar until its deferred deletion is
    // carried out, which is why that event type is sent by hand before this check.
    EXPECT_TRUE(bar->findChildren<VLDockingButton*>().isEmpty());
}

TEST_F(Docks, RemoveFindsTheButtonWhateverItsCaseAndUntitledDocksStay)
{
    VLDockingBar* bar = window.rightDockingBar;
    ASSERT_TRUE(bar->AddDockWidget(comments));
    EXPECT_EQ(bar->GetButtons()[0]->GetText(), QStringLiteral("COMMENTS"));
    // The button reads COMMENTS while the dock's title is Comments, so an exact comparison of the
    // two texts would not find it.
    bar->RemoveDockWidget(comments);
    EXPECT_TRUE(bar->GetButtons().isEmpty());
    EXPECT_FALSE(bar->isVisible());
    // Removing does not show the dock.
    EXPECT_FALSE(comments->isVisible());

    // Lives on the stack although it has a parent: it is destroyed at the end of the test, before
    // the window, and so leaves the window's children in time.
    VLDockWidget untitled(&window);
    EXPECT_FALSE(bar->AddDockWidget(&untitled));
    EXPECT_FALSE(bar->AddDockWidget(nullptr));
    EXPECT_TRUE(bar->GetButtons().isEmpty());

    ASSERT_TRUE(bar->AddDockWidget(comments));
    // This dock stands on the left, yet the right bar takes it: the bar accepts it without regard
    // to its side.
    ASSERT_TRUE(bar->AddDockWidget(library));
    bar->show();
    // Unlike RemoveDockWidget, which hides the bar once it is empty, clearing all buttons leaves
    // the bar's visibility as it was.
    bar->RemoveAllButtons();
    EXPECT_TRUE(bar->GetButtons().isEmpty());
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(Docks, TitleBarLayoutFollowsTheDockSide)
{
    // The two sides mirror each other: the close button sits at the left end for a left dock and
    // at the right end for a right dock, with the fold button at the opposite end.
    EXPECT_EQ(LayoutNames(property), (QStringList{QStringLiteral("CloseButton"), QStringLiteral("FloatingButton"),
                                                  QStringLiteral("title"), QStringLiteral("HideButtonLeft")}));
    EXPECT_TRUE(Button(property, "HideButtonLeft")->isVisible());
    EXPECT_FALSE(Button(property, "HideButtonRight")->isVisible());
    EXPECT_EQ(LayoutNames(comments), (QStringList{QStringLiteral("HideButtonRight"), QStringLiteral("title"),
                                                  QStringLiteral("FloatingButton"), QStringLiteral("CloseButton")}));
    // The fold button of the other side is out of the layout but still a descendant of the title
    // bar, so it can be found and checked as hidden.
    EXPECT_FALSE(Button(comments, "HideButtonLeft")->isVisible());
    EXPECT_TRUE(Button(comments, "HideButtonRight")->isVisible());
    comments->GetTitleBar()->OnSetTitleBarLayout(Qt::NoDockWidgetArea);
    EXPECT_EQ(LayoutNames(comments),
              (QStringList{QStringLiteral("title"), QStringLiteral("FloatingButton"), QStringLiteral("CloseButton")}));
    EXPECT_FALSE(Button(comments, "HideButtonLeft")->isVisible());
    EXPECT_FALSE(Button(comments, "HideButtonRight")->isVisible());

    EXPECT_EQ(property->GetTitleBar()->sizeHint(), QSize(100, 20));
    // The feature is added to the existing ones with OR, so the dock keeps the rest. A vertical
    // title bar swaps the hint from 100 by 20 to 20 by 100.
    property->setFeatures(property->features() | QDockWidget::DockWidgetVerticalTitleBar);
    EXPECT_EQ(property->GetTitleBar()->sizeHint(), QSize(20, 100));
}

TEST_F(Docks, FloatButtonTogglesAndFollowsADockDraggedOut)
{
    VLDockWidgetTitleBar* bar = library->GetTitleBar();
    // The picture the button shows: the one that floats the dock, or the one that docks it again.
    const auto picture = [this] {
        const QString sheet = Button(library, "FloatingButton")->styleSheet();
        // Neither file name contains the other, because "win_re" and "win_fl" differ, so a sheet
        // with one picture cannot be taken for the other.
        return sheet.contains(QLatin1String("_btn_win_refloating_none.png"))
                   ? "refloating"
                   : (sheet.contains(QLatin1String("_btn_win_floating_none.png")) ? "floating" : "none");
    };
    EXPECT_STREQ(picture(), "floating");
    QTest::mouseClick(Button(library, "FloatingButton"), Qt::LeftButton);
    EXPECT_TRUE(library->isFloating());
    EXPECT_TRUE(bar->floating);
    EXPECT_STREQ(picture(), "refloating");
    QTest::mouseClick(Button(library, "FloatingButton"), Qt::LeftButton);
    EXPECT_FALSE(library->isFloating());
    EXPECT_FALSE(bar->floating);
    EXPECT_STREQ(picture(), "floating");
    // Floated by other means (a drag out of its area), the button follows.
    library->setFloating(true);
    EXPECT_TRUE(bar->floating);
    EXPECT_STREQ(picture(), "refloating");
}

TEST_F(Docks, AFloatingDockOffersNoFoldButtonUntilItIsDockedAgain)
{
    // A floating dock stands on no side, so there is no docking bar to fold it into.
    for (VLDockWidget* dock : {property, comments}) {
        SCOPED_TRACE(dock->objectName().toStdString());
        // The button that must return after docking again depends on the side: left for the
        // property dock, right for the comments dock.
        const char* fold = dock == property ? "HideButtonLeft" : "HideButtonRight";
        QTest::mouseClick(Button(dock, "FloatingButton"), Qt::LeftButton);
        ASSERT_TRUE(dock->isFloating());
        EXPECT_TRUE(dock->isVisible());
        EXPECT_FALSE(Button(dock, "HideButtonLeft")->isVisible());
        EXPECT_FALSE(Button(dock, "HideButtonRight")->isVisible());
        EXPECT_EQ(LayoutNames(dock), (QStringList{QStringLiteral("title"), QStringLiteral("FloatingButton"),
                                                  QStringLiteral("CloseButton")}));
        QTest::mouseClick(Button(dock, "FloatingButton"), Qt::LeftButton);
        ASSERT_FALSE(dock->isFloating());
        EXPECT_TRUE(Button(dock, fold)->isVisible());
    }
    // Floated by a drag rather than the button, the same.
    library->setFloating(true);
    EXPECT_FALSE(Button(library, "HideButtonLeft")->isVisible());
    EXPECT_FALSE(Button(library, "HideButtonRight")->isVisible());
}

TEST_F(Docks, TitleBarMenuOffersTheDockActionsAndUpdatesThem)
{
    // Folding the library first gives the docks different states, so the check marks below can
    // tell a shown dock from a folded one.
    QTest::mouseClick(Button(library, "HideButtonLeft"), Qt::LeftButton);
    QStringList offered;
    // Has to be queued before the menu is requested. The entries are compared right after
    // sendEvent returns, so the menu must run its own event loop inside that call; the timer fires
    // there, reads the entries and closes the menu so that the call can end.
    QTimer::singleShot(100, [&offered] {
        // If no menu is open when the timer fires, the cast gives null, the list stays empty and
        // the comparison below fails.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                offered << (action->isSeparator() ? QStringLiteral("|") : action->text());
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(30, 5),
                              property->GetTitleBar()->mapToGlobal(QPoint(30, 5)));
    QApplication::sendEvent(property->GetTitleBar(), &request);
    // The captions are the docks' object names, which no translation changes.
    EXPECT_EQ(offered,
              (QStringList{QStringLiteral("propertyDock"), QStringLiteral("libraryDock"), QStringLiteral("commentDock"),
                           QStringLiteral("|"), QStringLiteral("propertyDock (Hide)"),
                           QStringLiteral("libraryDock (Hide)"), QStringLiteral("commentDock (Hide)")}));
    // Nobody sets these states in the test: opening the menu brought them up to date. The visible
    // property dock is checked as shown; the folded library is unchecked there and checked in the
    // docking list.
    EXPECT_TRUE(window.dockShowActions[0]->isChecked());
    EXPECT_FALSE(window.dockShowActions[1]->isChecked());
    EXPECT_TRUE(window.dockDockingActions[1]->isChecked());
    EXPECT_TRUE(window.dockDockingActions[1]->isEnabled());
    // With indent (the Windows menu) the captions move in.
    window.UpdateDockMenuActions(true);
    EXPECT_EQ(window.dockShowActions[1]->text(), QStringLiteral("    libraryDock"));
    EXPECT_EQ(window.dockDockingActions[1]->text(), QStringLiteral("    libraryDock (Hide)"));
    EXPECT_EQ(window.dockShowActions[0]->text(), QStringLiteral("    propertyDock"));
}

TEST(VLPushButton, VerticalTextTransposesTheWidenedHint)
{
    VLPushButton button(QStringLiteral("LIBRARY"), nullptr);
    EXPECT_EQ(button.objectName(), QStringLiteral("VLPushButton"));
    EXPECT_EQ(button.orientation, 1);
    // An ordinary button with the same text supplies the base size, so the expected values follow
    // the font and style in use and are not fixed numbers.
    QPushButton plain(QStringLiteral("LIBRARY"));
    const QSize hint = plain.sizeHint();
    EXPECT_EQ(button.sizeHint(), hint + QSize(10, 15));
    button.orientation = 2;
    // The widening comes first and the swap second. With a plain hint of 75 by 24, orientation 1
    // gives 85 by 39 and orientation 2 gives 39 by 85.
    EXPECT_EQ(button.sizeHint(), QSize(hint.height() + 15, hint.width() + 10));
}
