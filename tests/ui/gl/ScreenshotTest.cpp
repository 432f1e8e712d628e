// What a person sees of the widgets on a real X screen: each test drives a widget with mouse and
// key events, grabs the window as it paints itself, saves the picture and checks its size, that it is not
// blank, and the pixels that must show (title text, icons, the orange of a fill or a selection).
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLDialog.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLIcons.h"
#include "ui/widgets/VLProgressBar.h"
#include "ui/widgets/VLPropertyWidget.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <set>

using namespace Velira;

namespace ScreenshotTestDetail {

using namespace WidgetShots;

// Where a child widget lies in its window's screenshot.
QRect InWindow(QWidget* child)
{
    // The rectangle counts from the child's own top-level window, so it fits only a picture
    // grabbed from that window. A child of a floating dock would be measured against the dock
    // instead of the main window.
    return AreaIn(child->window(), child);
}

// A small frameless dialog with a caption, two number fields and a button, built entirely in its
// constructor. The spin box and the title bar are public so that a test can aim mouse events and
// pixel checks at them.
class Dialog : public VLDialog
{
public:
    Dialog() : VLDialog(nullptr)
    {
        setStyleSheet(
            QStringLiteral("QDialog {background: %1;} QLabel {color: %2;}")
                .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR, g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* frame = new QFrame(this);
        auto* form = new QGridLayout(frame);
        form->addWidget(new QLabel(QStringLiteral("Width"), frame), 0, 0);
        width = new VLCustomSpinBox(frame);
        // The range must come before the value: a Qt spin box clamps what it is given, and with
        // the default maximum of 99 the 1250 would become 99.
        width->setRange(0, 5000);
        width->setValue(1250);
        form->addWidget(width, 0, 1);
        form->addWidget(new QLabel(QStringLiteral("Angle"), frame), 1, 0);
        auto* angle = new VLCustomDoubleSpinBox(frame);
        angle->setValue(12.5);
        form->addWidget(angle, 1, 1);
        auto* ok = new QPushButton(QStringLiteral("OK"), frame);
        form->addWidget(ok, 2, 1);
        grid->addWidget(frame, 0, 0);
        // Without a window manager's frame, pos() is the top left corner of the dialog's own area,
        // which the drag arithmetic in the test relies on.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        titleBar = new TitleBar(this, QStringLiteral("Segment Length"), true, true);
        // layout() is the grid made above with the dialog as its parent, so this line has to
        // follow it. As the layout's menu bar the title bar sits above the grid and takes no row
        // in it.
        layout()->setMenuBar(titleBar);
        InstallSpinBoxFilters();
    }
    // Both pointers are plain references into the widget tree: Qt's parents delete the widgets
    // together with the dialog.
    VLCustomSpinBox* width = nullptr;
    TitleBar* titleBar = nullptr;
};

// Adds nothing to its base; it gives the progress test an object to put in the main frame's
// service slot.
class TimerFrame : public MainFrameBase
{};

} // namespace ScreenshotTestDetail

using namespace ScreenshotTestDetail;

TEST(Screenshot, DialogWithTitleBarAndSelectedSpinBox)
{
    Dialog dialog;
    dialog.setGeometry(120, 120, 320, 180);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The click has to land on the line edit inside the spin box, since that child covers the text
    // and receives the mouse there.
    auto* text = dialog.width->findChild<QLineEdit*>();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(4, text->height() / 2));
    // One click near the left edge has to select the whole number, not just place a cursor. The
    // selection stays through the drag and is still there when the picture is taken.
    ASSERT_EQ(text->selectedText(), QStringLiteral("1250"));
    // Dragged by its caption to another place first.
    QTest::mousePress(dialog.titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(120, 12));
    QTest::mouseMove(dialog.titleBar, QPoint(160, 42));
    QTest::mouseRelease(dialog.titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(160, 42));
    // The pointer went from (120, 12) to (160, 42) on the caption, a move of (40, 30), so the
    // dialog goes from (120, 120) to (160, 150).
    EXPECT_EQ(dialog.pos(), QPoint(160, 150));

    const QImage image = Grab(&dialog, QStringLiteral("dialog"));
    ASSERT_EQ(image.size(), QSize(320, 180));
    EXPECT_GT(DistinctColours(image, image.rect()), 20);
    // The white count below trims 60 pixels from each end of this area, so that it measures the
    // title text and not the icons at the sides.
    const QRect caption = InWindow(dialog.titleBar);
    EXPECT_GE(caption.height(), 25);
    // The white title text and the close icon show on the caption.
    EXPECT_GT(PixelsNear(image, caption.adjusted(60, 0, -60, 0), Qt::white, 60), 10);
    auto* close = dialog.titleBar->findChild<QToolButton*>(QStringLiteral("CloseButton"));
    EXPECT_GT(DistinctColours(image, InWindow(close)), 3);
    // The close button's picture is a grey cross.
    EXPECT_GT(PixelsNear(image, InWindow(close), QColor(0xB0, 0xB0, 0xB6), 24), 8);
    // The selected value is highlighted.
    EXPECT_GT(DistinctColours(image, InWindow(text)), 4);
}

TEST(Screenshot, DocksWithAFoldedDockInTheSideBar)
{
    // The application mode is state shared by the whole process, so it is read before the main
    // window exists and put back at the end for the tests that follow.
    const std::uint32_t savedMode = Library::GetState().applicationMode;
    VeliraRuzivodi window;
    // The dock titles take their colour from the labels' rule of the application's style sheet.
    window.setStyleSheet(
        QStringLiteral("QMainWindow {background: %1;} QLabel {color: %2;}")
            .arg(g_colorAndStyleSheet.VL_BG_BASE_3DEPTH_COLOR, g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    // Builds one dock with a plain label as its body and ties its title bar to the docking bar on
    // the same side. The bar is handed over before the buttons are connected.
    auto makeDock = [&window](const QString& name, const QString& title, Qt::DockWidgetArea area) {
        auto* dock = new VLDockWidget(&window);
        dock->setObjectName(name);
        dock->setWindowTitle(title);
        dock->GetTitleBar()->titleLabel->setText(title);
        auto* body = new QLabel(title, dock);
        body->setStyleSheet(
            QStringLiteral("background: %1; color: %2;")
                .arg(g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR, g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
        dock->setWidget(body);
        window.addDockWidget(area, dock);
        dock->GetTitleBar()->SetDockingBar(area == Qt::LeftDockWidgetArea ? window.leftDockingBar
                                                                          : window.rightDockingBar);
        dock->GetTitleBar()->ConnectButtons();
        return dock;
    };
    VLDockWidget* property =
        makeDock(QStringLiteral("propertyDock"), QStringLiteral("Property Editor"), Qt::LeftDockWidgetArea);
    VLDockWidget* library = makeDock(QStringLiteral("libraryDock"), QStringLiteral("Library"), Qt::RightDockWidgetArea);
    VLDockWidget* objects =
        makeDock(QStringLiteral("objectDock"), QStringLiteral("Object Browser"), Qt::RightDockWidgetArea);
    window.setGeometry(60, 60, 900, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Folding goes through the title bar's own button, so the wiring made in makeDock is tested
    // too: the dock must vanish and the right docking bar must appear.
    QTest::mouseClick(library->GetTitleBar()->findChild<QToolButton*>(QStringLiteral("HideButtonRight")),
                      Qt::LeftButton);
    ASSERT_TRUE(window.rightDockingBar->isVisible());
    ASSERT_FALSE(library->isVisible());

    const QImage image = Grab(&window, QStringLiteral("docks"));
    ASSERT_EQ(image.size(), window.frameGeometry().size());
    EXPECT_GT(DistinctColours(image, image.rect()), 20);
    // Each visible dock's title bar carries its title and icons.
    for (VLDockWidget* dock : {property, objects}) {
        const QRect bar = InWindow(dock->GetTitleBar());
        EXPECT_EQ(bar.height(), 20);
        EXPECT_GT(DistinctColours(image, bar), 8) << dock->objectName().toStdString();
        // The title in the list colour.
        EXPECT_GT(PixelsNear(image, InWindow(dock->GetTitleBar()->titleLabel), QColor(0x94, 0x94, 0x99), 30), 10)
            << dock->objectName().toStdString();
    }
    // The folded dock's vertical button shows in the right docking bar.
    VLPushButton* button = window.rightDockingBar->GetButtons().at(0)->pushButton;
    // Library is the one folded dock, so its button is the first. The button shows the title in
    // capitals, not as it was given.
    EXPECT_EQ(button->text(), QStringLiteral("LIBRARY"));
    const QRect strip = InWindow(window.rightDockingBar);
    EXPECT_EQ(strip.width(), 25);
    EXPECT_GT(DistinctColours(image, InWindow(button)), 3);
    // Its caption in the tab colour, running down the strip.
    const QRect caption = InWindow(button);
    // Taller than wide means that the caption runs vertically.
    EXPECT_GT(caption.height(), caption.width());
    EXPECT_GT(PixelsNear(image, caption, QColor(0x4A, 0x4A, 0x4C), 16), 10);

    // Unfolding by the bar's button brings the dock back and empties the bar.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(library->isVisible());
    EXPECT_FALSE(window.rightDockingBar->isVisible());
    // The returned image is not checked; the call is there for the saved picture.
    Grab(&window, QStringLiteral("docks-unfolded"));
    Library::GetState().applicationMode = savedMode;
}

TEST(Screenshot, PropertyRowControlsWhileEditingAName)
{
    QWidget page;
    page.setStyleSheet(
        QStringLiteral("QWidget {background: %1;} QLabel {color: %2;}")
            .arg(g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR, g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    auto* layout = new QVBoxLayout(&page);
    auto* name = new VLEditor(QStringLiteral("Name"), &page);
    name->SetText(QStringLiteral("Front Panel"));
    layout->addWidget(name);
    auto* comboForm = new VLPropertyWidget(&page);
    // The Ui object merely holds pointers. setupUi creates the label and the combo box inside
    // comboForm, which belongs to the page.
    Ui::VLComboBox combo;
    combo.setupUi(comboForm);
    combo.label->setText(QStringLiteral("Mesh Type"));
    combo.comboBox->addItems({QStringLiteral("Triangle"), QStringLiteral("Quad")});
    layout->addWidget(comboForm);
    // No check below looks at this row; it is there to be seen in the saved picture beside the
    // editable one.
    auto* readOnly = new VLEditor(QStringLiteral("Layer"), &page);
    readOnly->SetText(QStringLiteral("0"));
    readOnly->SetReadOnly();
    layout->addWidget(readOnly);
    page.setGeometry(200, 200, 260, 140);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // A widget has keyboard focus only while its window is active, so without this step the wait
    // for hasFocus() below would time out.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Clicking the label that shows the name switches the row to editing, and the line edit may
    // take the focus a little later, hence the wait.
    QTest::mouseClick(name->ui.labelNone, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([name] { return name->ui.lineEdit->hasFocus(); }));
    QTest::keyClicks(name->ui.lineEdit, QStringLiteral("Back Panel"));
    // The typed text must replace "Front Panel", not extend it, so the old name has to be selected
    // when editing starts. No Return is sent, which keeps the row in its editing state for the
    // picture.
    ASSERT_EQ(name->ui.lineEdit->text(), QStringLiteral("Back Panel"));

    const QImage image = Grab(&page, QStringLiteral("property-row"));
    ASSERT_EQ(image.size(), QSize(260, 140));
    EXPECT_GT(DistinctColours(image, image.rect()), 10);
    // The editing mark is the orange pencil; the line edit shows its input-box colour.
    EXPECT_GT(PixelsNear(image, InWindow(name->ui.labelEdit), QColor(0xE8, 0x9F, 0x0C), 40), 5);
    EXPECT_GT(PixelsNear(image, InWindow(name->ui.lineEdit), QColor(0x36, 0x36, 0x38), 6), 50);
    EXPECT_GT(DistinctColours(image, InWindow(combo.comboBox)), 4);
}

TEST(Screenshot, ProgressBarOverTheMainWindow)
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: %1;").arg(g_colorAndStyleSheet.VL_BG_BASE_3DEPTH_COLOR));
    window.setGeometry(100, 100, 640, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    VLProgressDisplay display(&window);
    display.origin = window.frameGeometry().topLeft();
    TimerFrame frame;
    // The slots are declared after the frame and the display, so they are destroyed first and do
    // not outlast the objects they point to.
    ScopedService<MainFrameBase> frameSlot(&frame);
    ScopedService<IProgressDisplay> displaySlot(&display);
    VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(QStringLiteral("Loading Patterns.."), 60);
    // This pointer is good until EndProgress, after which the display has no bar any more.
    VLProgressBar* bar = display.GetBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    const QImage image = Grab(bar, QStringLiteral("progress"));
    ASSERT_EQ(image.size(), bar->size());
    EXPECT_GT(DistinctColours(image, image.rect()), 8);
    // The fill is orange up to 60% and the groove dark beyond it.
    EXPECT_GT(PixelsNear(image, QRect(30, 42, 150, 6), QColor(0xE8, 0x9F, 0x0C), 20), 400);
    // The fill may end anywhere from x = 180 to x = 250. Left of that, more than 400 of the 150 x
    // 6 = 900 sampled pixels must be orange; right of it, not a single one.
    EXPECT_EQ(PixelsNear(image, QRect(250, 42, 60, 6), QColor(0xE8, 0x9F, 0x0C), 20), 0);
    // The text is drawn in white over the panel.
    EXPECT_GT(PixelsNear(image, QRect(9, 10, 320, 15), Qt::white, 60), 20);
    VLProgressManager::EndProgress();
    EXPECT_EQ(display.GetBar(), nullptr);
    // Sets the global drawing flag to true for later tests, whatever the progress run left in it.
    View3DDrawingEnabled = true;
}

TEST(Screenshot, GarmentIconsAreDrawn)
{
    for (const VLIcons::Icon icon : {VLIcons::Seam, VLIcons::Pin, VLIcons::Fold, VLIcons::Avatar, VLIcons::Fabric}) {
        const QImage image = VLIcons::Get(icon).pixmap(24, 24).toImage();
        // A null icon gives an empty pixmap and fails here, before the pixel loop reads outside
        // the image.
        ASSERT_EQ(image.size(), QSize(24, 24)) << int(icon);
        // Counts the pixels that are more than half opaque. Over 40 of the 24 x 24 = 576 must be,
        // so a blank or nearly blank icon fails.
        int opaque = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
        EXPECT_GT(opaque, 40) << int(icon);
    }
    // The standard icons come from the theme.
    EXPECT_FALSE(VLIcons::Get(VLIcons::FileOpen).isNull());
    // An icon can be non-null and still have no picture to give, so this one is asked for a real
    // 16 x 16 pixmap.
    EXPECT_FALSE(VLIcons::Get(VLIcons::FileSave).pixmap(16, 16).isNull());
}
