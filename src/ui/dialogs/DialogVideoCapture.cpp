/*
 * Drives video capture of the 3D window from a small frameless panel: it builds the form, borrows
 * the host's 3D dock, sizes it for the recording and passes start, pause, stop and delete on to
 * the host. ShowForRecording remembers the dock's state, floats the dock and applies the chosen
 * size through PlaceDock, which pins the dock to recordArea. A take then moves the panel from its
 * idle form to the running clock and back, with the start button changing its role between record
 * and cancel. Cancelling keeps the dock floating for another take, while closing the panel or
 * pressing Escape discards the video and gives the dock back.
 */
#include "ui/dialogs/DialogVideoCapture.h"

#include "engine/core/MainFrameBase.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLFrame.h"

#include <QtGui/QKeyEvent>

#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace Velira {

namespace {

// The four rules that draw a capture button from its image stem.
QString ButtonStyle(const char* stem)
{
    // The stem is the part of the image name before _none, _over or _on, so a button needs all
    // three images under its stem.
    const QString path = QStringLiteral(":/VeliraRuzivodi/Resources/Animation/") + QLatin1String(stem);
    // One arg call is enough, because QString::arg replaces every occurrence of %1 with the path.
    return QStringLiteral("QToolButton:hover {background-image:url(%1_over.png); background-repeat:none;} "
                          "QToolButton {background-color:transparent;background-image:url(%1_none.png); "
                          "background-repeat:none;} QToolButton:checked {background-color:transparent;"
                          "background-image:url(%1_on.png); background-repeat:none;} QToolButton:checked:hover "
                          "{background-color:transparent;background-image:url(%1_over.png); background-repeat:none;}")
        .arg(path);
}

// Builds the picture for one clock digit. The number is padded to two places, so '7' loads
// ani_img_num_07.png.
QPixmap Digit(QChar digit)
{
    // Only '0' to '8' are converted by value; '9' and whatever else arrives take the picture of 9.
    const int n = digit >= QLatin1Char('0') && digit <= QLatin1Char('8') ? digit.unicode() - '0' : 9;
    return QPixmap(
        QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_num_%1.png").arg(n, 2, 10, QLatin1Char('0')));
}

QLabel* ImageLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The picture is a style sheet background and no icon is set here, so the minimum size is what
// reserves room for the whole image.
QToolButton* CaptureButton(QWidget* parent, const char* name, bool checkable, QSize iconSize)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(checkable);
    button->setIconSize(iconSize);
    button->setMinimumSize(iconSize);
    button->setMouseTracking(true);
    return button;
}

// The digit a label shows: the tens or the units place of the number's text.
QChar Place(const QString& number, bool tens)
{
    // A one-character text has no tens place and gives '0': "7" shows as 0 and 7, "42" as 4 and 2.
    if (tens)
        return number.size() == 2 ? number.front() : QLatin1Char('0');
    // Needs a text that is not empty, which QString::number guarantees for the callers here.
    return number.back();
}

} // namespace

// The order matters: BuildForm creates the widgets that the later lines use, ResetRecording gives
// them their starting values, and the signals are connected last, so that filling the form calls
// none of the slots. The start button is not connected here, since SetButtonsIdle does that from
// within ResetRecording.
DialogVideoCapture::DialogVideoCapture(QWidget* parent) : VLDialog(parent)
{
    InitDialogResources();
    BuildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    durationSpinBox->setRange(1, 12);
    pauseBtn->setStyleSheet(ButtonStyle("capture_01rec_pause"));
    stopBtn->setStyleSheet(ButtonStyle("capture_01rec_stop"));
    for (QLabel* label : {HourLabel, MinLabel_1, MinLabel_2, SecondLabel_1, SecondLabel_2})
        label->setPixmap(Digit(QLatin1Char('0')));
    ResetRecording(true);
    // Has to follow ResetRecording(true), which sets mainWindow to null. A parent that is no
    // DialogHost also leaves it null, so the methods check the pointer before they turn to the
    // host.
    mainWindow = dynamic_cast<DialogHost*>(parent);
    connect(avatarSizeWindowComboBox, &QComboBox::currentIndexChanged, this,
            qOverload<int>(&DialogVideoCapture::OnChangeAvatarWindowSize));
    // editingFinished rather than valueChanged, so the dock is resized once the number is complete
    // and not at each digit typed.
    connect(widthSpinBox, &QSpinBox::editingFinished, this, qOverload<>(&DialogVideoCapture::OnChangeAvatarWindowSize));
    connect(heightSpinBox, &QSpinBox::editingFinished, this,
            qOverload<>(&DialogVideoCapture::OnChangeAvatarWindowSize));
    connect(directionComboBox, &QComboBox::currentIndexChanged, this, &DialogVideoCapture::OnChangeTurnDirection);
    connect(durationSpinBox, &QDoubleSpinBox::valueChanged, this, &DialogVideoCapture::OnChangeDurationTime);
    connect(pauseBtn, &QToolButton::clicked, this, &DialogVideoCapture::OnPauseRecording);
    connect(stopBtn, &QToolButton::clicked, this, &DialogVideoCapture::OnFinishRecord);
}

DialogVideoCapture::~DialogVideoCapture() = default;

// Creates the form with the widgets of both capture modes; ApplyModeLayout and OnStartRecording
// later choose which frames are visible. Widgets that other methods need are kept in members, the
// rest are left to their Qt parents.
void DialogVideoCapture::BuildForm()
{
    setObjectName(QStringLiteral("DialogVideoCapture"));
    setWindowTitle(tr("Video Capture"));
    resize(700, 144);
    setMaximumSize(700, 160);
    setSizeGripEnabled(true);
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    titleBar = new TitleBar(this, windowTitle(), true, false);
    // The menu bar slot puts the title bar above the grid, so row 0 stays free for the content
    // frame.
    outer->setMenuBar(titleBar);
    auto* frame_2 = new VLOutterFrame(this);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    outer->addWidget(frame_2, 0, 0);
    auto* columns = new QHBoxLayout(frame_2);

    frame = new VLSubFrame(frame_2);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMaximumWidth(150);
    auto* sizeColumn = new QVBoxLayout(frame);
    auto* sizeLabel = new QLabel(tr("Avatar Window size"), frame);
    sizeLabel->setObjectName(QStringLiteral("label"));
    sizeLabel->setMaximumHeight(20);
    avatarSizeWindowComboBox = new QComboBox(frame);
    avatarSizeWindowComboBox->setObjectName(QStringLiteral("avatarSizeWindowComboBox"));
    // The order of the items is a contract with the switch in OnChangeAvatarWindowSize, and the
    // last one, index 6, is also selected by number when a size is typed. A new size has to be
    // added in all these places.
    avatarSizeWindowComboBox->addItems({tr("Full Screen"), tr("Current Size"), tr("702x1280 (9:16)"),
                                        tr("460x854 (9:16)"), tr("768x1024 (3:4)"), tr("480x640 (3:4)"),
                                        tr("Custom Size")});
    widthSpinBox = new VLCustomSpinBox(frame);
    widthSpinBox->setObjectName(QStringLiteral("widthSpinBox"));
    // The upper limits of width and height are provisional: ShowForRecording lowers them to the
    // size of the screen.
    widthSpinBox->setRange(220, 9999);
    heightSpinBox = new VLCustomSpinBox(frame);
    heightSpinBox->setObjectName(QStringLiteral("heightSpinBox"));
    heightSpinBox->setRange(100, 9999);
    for (QSpinBox* box : {widthSpinBox, heightSpinBox}) {
        box->setSuffix(tr("pixels"));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    sizeColumn->addWidget(sizeLabel);
    sizeColumn->addWidget(avatarSizeWindowComboBox);
    sizeColumn->addWidget(widthSpinBox);
    sizeColumn->addWidget(heightSpinBox);
    columns->addWidget(frame);

    auto* turnColumn = new QVBoxLayout();
    frame_3 = new QFrame(frame_2);
    frame_3->setObjectName(QStringLiteral("frame_3"));
    frame_3->setMaximumWidth(120);
    auto* directionLayout = new QVBoxLayout(frame_3);
    auto* directionLabel = new QLabel(tr("Direction"), frame_3);
    directionLabel->setObjectName(QStringLiteral("label_2"));
    directionLabel->setAlignment(Qt::AlignCenter);
    directionComboBox = new QComboBox(frame_3);
    directionComboBox->setObjectName(QStringLiteral("directionComboBox"));
    directionComboBox->setMaximumWidth(80);
    // Index 0 must stay clockwise: OnChangeTurnDirection stores the index as the direction, and
    // OnStartRecording tells the host whether it is 0.
    directionComboBox->addItems({tr("Clockwise"), tr("Counter-Clockwise")});
    directionLayout->addWidget(directionLabel);
    directionLayout->addWidget(directionComboBox);
    frame_4 = new QFrame(frame_2);
    frame_4->setObjectName(QStringLiteral("frame_4"));
    frame_4->setMaximumWidth(120);
    auto* durationLayout = new QVBoxLayout(frame_4);
    auto* durationLabel = new QLabel(tr("Duration"), frame_4);
    durationLabel->setObjectName(QStringLiteral("label_3"));
    durationSpinBox = new VLCustomDoubleSpinBox(frame_4);
    durationSpinBox->setObjectName(QStringLiteral("durationSpinBox"));
    durationSpinBox->setDecimals(1);
    durationSpinBox->setSuffix(tr(" sec"));
    durationSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    durationLayout->addWidget(durationLabel);
    durationLayout->addWidget(durationSpinBox);
    turnColumn->addWidget(frame_3);
    turnColumn->addWidget(frame_4);
    columns->addLayout(turnColumn);

    auto* clockColumn = new QVBoxLayout();
    frame_5 = new QFrame(frame_2);
    frame_5->setObjectName(QStringLiteral("frame_5"));
    frame_5->setMaximumHeight(25);
    auto* clockTitle = new QVBoxLayout(frame_5);
    auto* clockLabel = new QLabel(tr("Duration"), frame_5);
    clockLabel->setObjectName(QStringLiteral("label_4"));
    clockTitle->addWidget(clockLabel);
    frame_6 = new QFrame(frame_2);
    frame_6->setObjectName(QStringLiteral("frame_6"));
    auto* digits = new QHBoxLayout(frame_6);
    HourLabel = ImageLabel(frame_6, "HourLabel");
    HourLabel->setMaximumWidth(30);
    QLabel* spacer1 = ImageLabel(frame_6, "Spacer_1");
    MinLabel_1 = ImageLabel(frame_6, "MinLabel_1");
    MinLabel_2 = ImageLabel(frame_6, "MinLabel_2");
    QLabel* spacer2 = ImageLabel(frame_6, "Spacer_2");
    SecondLabel_1 = ImageLabel(frame_6, "SecondLabel_1");
    SecondLabel_2 = ImageLabel(frame_6, "SecondLabel_2");
    // The colons never change, so their labels are filled once and need no members.
    const QPixmap colon(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_num_colon.png"));
    spacer1->setPixmap(colon);
    spacer2->setPixmap(colon);
    for (QLabel* label : {HourLabel, spacer1, MinLabel_1, MinLabel_2, spacer2, SecondLabel_1, SecondLabel_2})
        digits->addWidget(label);
    clockColumn->addWidget(frame_5);
    clockColumn->addWidget(frame_6);
    columns->addLayout(clockColumn);

    auto* frame_7 = new QFrame(frame_2);
    frame_7->setObjectName(QStringLiteral("frame_7"));
    frame_7->setMinimumWidth(100);
    // Kept as a member because ApplyModeLayout takes the pause and stop buttons out of this grid
    // and puts them back.
    buttonGrid = new QGridLayout(frame_7);
    // Start and pause are checkable because they show a lasting state; stop is a single action.
    startBtn = CaptureButton(frame_7, "startBtn", true, QSize(42, 43));
    pauseBtn = CaptureButton(frame_7, "pauseBtn", true, QSize(43, 42));
    stopBtn = CaptureButton(frame_7, "stopBtn", false, QSize(43, 42));
    buttonGrid->addWidget(startBtn, 0, 0);
    buttonGrid->addWidget(pauseBtn, 0, 1);
    buttonGrid->addWidget(stopBtn, 0, 2);
    columns->addWidget(frame_7);
}

// A non-null result also proves that mainWindow is set, and ShowForRecording and GiveDockBack rely
// on that when they use the host without a check of their own.
QDockWidget* DialogVideoCapture::Dock() const
{
    return mainWindow != nullptr ? mainWindow->AvatarDock() : nullptr;
}

// With available set, the area excludes space the desktop reserves, such as a task bar; this is
// used to place the panel. The full geometry is used for the recording size. With no screen at all
// the result is a null rectangle.
QRect DialogVideoCapture::ScreenGeometry(bool available) const
{
    QScreen* screen = mainWindow != nullptr && mainWindow->HostWindow()->window() != nullptr
                          ? mainWindow->HostWindow()->window()->screen()
                          : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QRect();
    return available ? screen->availableGeometry() : screen->geometry();
}

// ---- States --------------------------------------------------------------------------------------------

void DialogVideoCapture::ResetRecording(bool full)
{
    // Only the constructor asks for the full reset. HideAndReset passes false, so the host and the
    // capture mode survive hiding the panel.
    if (full) {
        mainWindow = nullptr;
        captureMode = Turntable;
    }
    recordingOn = false;
    takeRunning = false;
    direction = 0;
    duration = 3.f;
    {
        // The members were set directly above, so the slots need not run while the widgets catch
        // up. Both must hold the same defaults: 3 seconds, clockwise.
        const QSignalBlocker quietDuration(durationSpinBox);
        const QSignalBlocker quietDirection(directionComboBox);
        durationSpinBox->setValue(3.0);
        directionComboBox->setCurrentIndex(0);
    }
    startBtn->setChecked(false);
    pauseBtn->setChecked(false);
    SetButtonsIdle(true);
}

// Switches the three buttons between waiting for a take and running one. The start button serves
// both: idle, it records; during a take, it shows the refresh image and cancels.
void DialogVideoCapture::SetButtonsIdle(bool idle)
{
    // Drops the earlier role first. Without this, one click would both start and cancel, and two
    // idle calls in a row would make a click start two takes.
    disconnect(startBtn, &QToolButton::clicked, this, nullptr);
    if (idle) {
        startBtn->setStyleSheet(ButtonStyle("capture_01rec"));
        connect(startBtn, &QToolButton::clicked, this, &DialogVideoCapture::OnStartRecording);
    } else {
        startBtn->setStyleSheet(ButtonStyle("capture_01rec_refresh"));
        connect(startBtn, &QToolButton::clicked, this, &DialogVideoCapture::OnCancelRecording);
    }
    pauseBtn->setChecked(false);
    pauseBtn->setEnabled(!idle);
    stopBtn->setEnabled(!idle);
    update();
}

// Brings the panel to its idle form for the current mode, with the choices shown and the clock
// hidden. A turntable take ends by itself, so that mode has no pause and stop buttons.
void DialogVideoCapture::ApplyModeLayout()
{
    const bool turntable = captureMode == Turntable;
    const QString title = turntable ? tr("Turntable Video Capture") : tr("Free-View Video Capture");
    frame->show();
    frame_3->setVisible(turntable);
    frame_4->setVisible(turntable);
    frame_5->hide();
    frame_6->hide();
    if (turntable) {
        // removeWidget only takes a button out of the layout and does not delete it, so the
        // free-view branch can add it again.
        buttonGrid->removeWidget(pauseBtn);
        buttonGrid->removeWidget(stopBtn);
        pauseBtn->hide();
        stopBtn->hide();
    } else {
        buttonGrid->addWidget(pauseBtn, 0, 1);
        buttonGrid->addWidget(stopBtn, 0, 2);
        pauseBtn->show();
        stopBtn->show();
    }
    titleBar->SetTitle(title);
    FitToContents();
}

// Does not give the dock back: callers that are finished with it call GiveDockBack afterwards.
void DialogVideoCapture::HideAndReset()
{
    ResetRecording(false);
    if (mainWindow != nullptr)
        SetRecordAreaBorder(false);
    hide();
}

void DialogVideoCapture::DiscardRecording()
{
    HideAndReset();
    OnDeleteVideoObject();
}

// ---- The recording area ----------------------------------------------------------------------------------

void DialogVideoCapture::SetRecordArea(const QRect& requested)
{
    // Works out the dock size that leaves the 3D window the requested size, then fixes the dock to
    // it. Sizes are measured from the widgets as they are now, so the result is right only if the
    // dock's layout is up to date.
    QDockWidget* dock = Dock();
    // Everything of the dock around the 3D window: its title bar and frame, and the tool bars above
    // the window that its inner widget holds too. The size asked for is the 3D window's, which the
    // video's frames take.
    QWidget* window = mainWindow != nullptr ? mainWindow->View3DWindow() : nullptr;
    // Without a 3D window inside this dock, the dock's inner widget is measured instead.
    if (dock != nullptr && (window == nullptr || !dock->isAncestorOf(window)))
        window = dock->widget();
    QSize overhead;
    if (dock != nullptr && window != nullptr)
        overhead = dock->size() - window->size();
    // Only the right and bottom edges move, so the top-left corner stays as requested. Example: a
    // dock of 820x700 around a window of 800x640 has an overhead of 20x60, and a request for
    // 480x640 gives a record area of 500x700.
    recordArea = requested.adjusted(0, 0, overhead.width(), overhead.height());
    // Kept so that the slot for typed sizes can tell a real change from a field that was merely
    // left.
    requestedSize = requested.size();
    {
        const QSignalBlocker quietWidth(widthSpinBox);
        const QSignalBlocker quietHeight(heightSpinBox);
        widthSpinBox->setValue(requested.width());
        heightSpinBox->setValue(requested.height());
    }
    if (dock != nullptr) {
        // Equal minimum and maximum keep the user from resizing the dock. They also replace the
        // limits of the previous size, which would otherwise hold back the setGeometry call in
        // PlaceDock.
        dock->setMinimumSize(recordArea.size());
        dock->setMaximumSize(recordArea.size());
    }
}

void DialogVideoCapture::SetRecordAreaBorder(bool dashed)
{
    if (mainWindow == nullptr || mainWindow->View3DWindow() == nullptr ||
        mainWindow->View3DWindow()->parentWidget() == nullptr)
        return;
    // The sheet is set on the parent of the 3D window and replaces whatever sheet that widget had.
    // Switching the dashes off sets a plain sheet with a focus border rather than an empty one.
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    mainWindow->View3DWindow()->parentWidget()->setStyleSheet(
        dashed ? QStringLiteral("QWidget {border: 2px dot-dash %1;}").arg(theme.VL_VIDEO_CAPTURE_HIGHLIGHT_COLOR)
               : QStringLiteral("QWidget {border: none;} :focus {border: 2px solid %1;}")
                     .arg(theme.VL_FONT_DOCK_OVER_COLOR));
}

// Turns the chosen entry into a rectangle at the top-left corner of the screen and places the dock
// on it. The sizes are meant for the 3D window; PlaceDock adds the dock's own parts.
void DialogVideoCapture::OnChangeAvatarWindowSize(int index)
{
    QDockWidget* dock = Dock();
    if (dock == nullptr)
        return;
    const QRect screen = ScreenGeometry(false);
    const QPoint origin = screen.topLeft();
    const auto sized = [&](int width, int height) { return QRect(origin, QSize(width, height)); };
    QRect requested;
    switch (index) {
    case 0:
        requested = screen;
        break;
    case 1:
        // "Current Size" is the dock size remembered by ShowForRecording, not the present one, so
        // it gives the same result after other sizes were tried.
        requested = sized(rememberedDockGeometry.width(), rememberedDockGeometry.height());
        break;
    case 2:
        requested = sized(702, 1280);
        break;
    case 3:
        requested = sized(460, 854);
        break;
    case 4:
        requested = sized(768, 1024);
        break;
    case 5:
        requested = sized(480, 640);
        break;
    default: {
        requested = sized(widthSpinBox->value(), heightSpinBox->value());
        // Selecting the custom entry would otherwise emit currentIndexChanged and enter this slot
        // again.
        const QSignalBlocker quiet(avatarSizeWindowComboBox);
        avatarSizeWindowComboBox->setCurrentIndex(6);
        break;
    }
    }
    PlaceDock(requested);
}

void DialogVideoCapture::PlaceDock(const QRect& requested)
{
    QDockWidget* dock = Dock();
    // The tool bars above the 3D window may wrap into other rows at the new width: laid out at it,
    // the dock is measured and sized once more, so that the window gets the size asked for.
    for (int pass = 0; pass < 2; ++pass) {
        // Sets the size limits before setGeometry, which has to stay within them. Example of the
        // two passes: the first measures 60 pixels of height around the window, the tool bars wrap
        // and take 90, and the second makes the dock 30 pixels taller.
        SetRecordArea(requested);
        if (dock == nullptr)
            return;
        dock->setGeometry(recordArea);
        // Lays the dock out at once instead of at the next event, so that the second pass measures
        // the new sizes.
        if (dock->layout() != nullptr)
            dock->layout()->activate();
    }
}

// Handles a typed width or height. editingFinished also comes when a field just loses the focus,
// and comparing with requestedSize keeps that from switching a preset to the custom size.
void DialogVideoCapture::OnChangeAvatarWindowSize()
{
    QDockWidget* dock = Dock();
    if (dock == nullptr || QSize(widthSpinBox->value(), heightSpinBox->value()) == requestedSize)
        return;
    {
        const QSignalBlocker quiet(avatarSizeWindowComboBox);
        avatarSizeWindowComboBox->setCurrentIndex(6);
    }
    PlaceDock(QRect(ScreenGeometry(false).topLeft(), QSize(widthSpinBox->value(), heightSpinBox->value())));
}

void DialogVideoCapture::FitToContents()
{
    // Frames shown or hidden just now have only asked their layouts to be done again: measured
    // before that, the panel keeps the width of the frames it showed before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    adjustSize();
}

// QRect::right() is the last column inside the rectangle, hence the + 1: with an available width
// of 1920 from 0 and a panel 700 wide, x is 1919 - 700 + 1 = 1220. The panel must already have its
// final size, so callers run FitToContents first.
void DialogVideoCapture::PlaceAtScreenCorner()
{
    const QRect available = ScreenGeometry(true);
    if (available.isValid())
        move(available.right() - frameGeometry().width() + 1, available.bottom() - frameGeometry().height() + 1);
}

void DialogVideoCapture::ShowForRecording()
{
    // The idle form of the capture mode: after a take the clock would still stand in place of the
    // size and duration choices.
    ApplyModeLayout();
    FitToContents();
    if (QDockWidget* dock = Dock()) {
        // Another take after a discarded preview finds the dock still floating at the take's size:
        // what it is given back to stays the state before the first take.
        if (!holdingDock) {
            // The whole snapshot has to be taken before the dock is floated and its size limits
            // are changed below.
            rememberedDockGeometry = dock->geometry();
            rememberedMinimumSize = dock->minimumSize();
            rememberedMaximumSize = dock->maximumSize();
            rememberedFloating = dock->isFloating();
            auto* host = qobject_cast<QMainWindow*>(dock->parentWidget());
            // A layout is saved only for a dock that sits in a QMainWindow; for a floating one it
            // stays empty.
            rememberedDockLayout = host != nullptr && !rememberedFloating ? host->saveState() : QByteArray();
            rememberedLayoutMode = mainWindow->Frame() != nullptr ? mainWindow->Frame()->GetPlayMode() : -1;
            auto* ownDock = qobject_cast<VLDockWidget*>(dock);
            rememberedTitleBarFloating =
                ownDock != nullptr && ownDock->GetTitleBar() != nullptr && ownDock->GetTitleBar()->floating;
            // From here on, further calls skip the snapshot until GiveDockBack or ReleaseDock
            // clears the flag.
            holdingDock = true;
        }
        dock->showNormal();
        dock->show();
        if (MainFrameBase* frame = mainWindow->Frame())
            frame->Redraw3DView();
        dock->setFloating(true);
        // Hides the title bar's hide and close buttons while the dock is borrowed; names that are
        // not found are skipped.
        if (auto* ownDock = qobject_cast<VLDockWidget*>(dock); ownDock != nullptr && ownDock->GetTitleBar() != nullptr)
            for (const char* name : {"HideButtonLeft", "HideButtonRight", "CloseButton"})
                if (auto* button = ownDock->GetTitleBar()->findChild<QWidget*>(QLatin1String(name)))
                    button->hide();
        // Keeps the floating dock from being docked again when it is dragged over the main window.
        dock->setAllowedAreas(Qt::NoDockWidgetArea);
        const QRect screen = ScreenGeometry(false);
        widthSpinBox->setMaximum(screen.width());
        heightSpinBox->setMaximum(screen.height());
    }
    // Called directly, because the combo box emits nothing when its choice is the same as last
    // time, yet the dock still has to be sized.
    OnChangeAvatarWindowSize(avatarSizeWindowComboBox->currentIndex());
    PlaceAtScreenCorner();
    show();
    // A layout changed while hidden takes its size once shown: the corner is found again, and the
    // dialog stands above the floating 3D window it records.
    FitToContents();
    PlaceAtScreenCorner();
    raise();
}

// The host does the restoring. Clearing holdingDock makes the next ShowForRecording take a new
// snapshot, and the overlays are shown again in case a take had hidden them.
void DialogVideoCapture::GiveDockBack()
{
    if (Dock() == nullptr)
        return;
    mainWindow->RestoreView3DDock();
    holdingDock = false;
    mainWindow->Frame()->SetOverlaysVisible(true);
}

// ---- Taking a video --------------------------------------------------------------------------------------

void DialogVideoCapture::OnStartRecording()
{
    // Starts the take in the host first and then changes the panel. The duration is chosen in
    // tenths and cut to whole seconds for a turntable, so 3.7 becomes 3; the field's minimum of 1
    // keeps the result from reaching 0.
    takeRunning = true;
    if (mainWindow != nullptr) {
        mainWindow->Frame()->SetOverlaysVisible(false);
        // A turntable take lasts whole seconds.
        if (captureMode == FreeView)
            mainWindow->StartFreeViewRecording(recordArea);
        else
            mainWindow->StartTurntableRecording(recordArea, std::floor(duration), direction == 0);
    }
    // Comes before the hide and show calls, because it sets up the idle form: run after them, it
    // would hide the clock and bring the choices back.
    ApplyModeLayout();
    frame->hide();
    frame_3->hide();
    frame_4->hide();
    frame_5->show();
    frame_6->show();
    FitToContents();
    SetRecordAreaBorder(false);
    recordingOn = true;
    if (mainWindow != nullptr)
        mainWindow->Frame()->SetVideoCaptureActive(true);
    SetButtonsIdle(false);
}

// Drops the running take and returns to the idle form, with the dashed border back. The dock stays
// floating at its size, so recording can start again at once.
void DialogVideoCapture::OnCancelRecording()
{
    ApplyModeLayout();
    recordingOn = false;
    takeRunning = false;
    if (mainWindow != nullptr) {
        mainWindow->Frame()->SetOverlaysVisible(true);
        mainWindow->Frame()->SetVideoCaptureActive(false);
        OnDeleteVideoObject();
    }
    SetRecordAreaBorder(true);
    SetButtonsIdle(true);
    FitToContents();
    // The idle form differs in size from the clock form, so the corner position has to be worked
    // out again.
    PlaceAtScreenCorner();
    update();
}

void DialogVideoCapture::OnPauseRecording()
{
    // clicked arrives after the button has toggled, so checked means that the take is to pause
    // now. takeRunning is left alone, since a paused take is still under way.
    recordingOn = !pauseBtn->isChecked();
    if (mainWindow != nullptr)
        mainWindow->Frame()->SetVideoCaptureActive(recordingOn);
}

// Unlike cancelling, this ends the capture without asking the host to delete the video. Frames are
// switched off before the capture is stopped.
void DialogVideoCapture::OnFinishRecord()
{
    recordingOn = false;
    if (mainWindow != nullptr) {
        mainWindow->Frame()->SetVideoCaptureActive(false);
        mainWindow->Frame()->StopVideoCapture();
    }
}

// Shared by cancelling, Escape and closing. Capture is switched off before the host deletes the
// video object.
void DialogVideoCapture::OnDeleteVideoObject()
{
    recordingOn = false;
    if (mainWindow != nullptr) {
        mainWindow->Frame()->SetVideoCaptureActive(false);
        mainWindow->DeleteVideoObject();
    }
}

void DialogVideoCapture::ShowRecordedTime(float seconds)
{
    // Rounds to hundredths before cutting to whole seconds, so 59.996 counts as 60 while 59.99
    // stays 59.
    const int whole = static_cast<int>(QString::number(seconds, 'f', 2).toDouble());
    // Example: 3725 seconds give 1 hour, 2 minutes and 5 seconds, shown as 1:02:05. The hour label
    // has one place and takes the last digit of the hours.
    const QString hours = QString::number(whole / 3600);
    const QString minutes = QString::number((whole % 3600) / 60);
    const QString secs = QString::number(whole % 60);
    HourLabel->setPixmap(Digit(Place(hours, false)));
    MinLabel_1->setPixmap(Digit(Place(minutes, true)));
    MinLabel_2->setPixmap(Digit(Place(minutes, false)));
    SecondLabel_1->setPixmap(Digit(Place(secs, true)));
    SecondLabel_2->setPixmap(Digit(Place(secs, false)));
    adjustSize();
    update();
}

// ---- Closing ---------------------------------------------------------------------------------------

void DialogVideoCapture::closeEvent(QCloseEvent* event)
{
    // Runs while the dock is still borrowed, so the dashed border is gone before the host gets the
    // dock back.
    HideAndReset();
    if (mainWindow != nullptr) {
        OnDeleteVideoObject();
        GiveDockBack();
    }
    event->accept();
}

void DialogVideoCapture::keyPressEvent(QKeyEvent* event)
{
    // Escape does the same clean-up as closing the panel: reset and hide, delete the video, then
    // return the dock.
    if (event->key() == Qt::Key_Escape) {
        DiscardRecording();
        if (mainWindow != nullptr)
            GiveDockBack();
    }
    // The base class gets each key, Escape included, after the clean-up above.
    VLDialog::keyPressEvent(event);
}

} // namespace Velira
