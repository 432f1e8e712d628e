/*
 * Builds the dock with the layer pane on the left and the toolbar and track pane on the right, and
 * ties its controls to the main time line of AnimationController. The play range is stored there
 * in seconds; the two spin boxes show it in frames or seconds and convert both ways. Typing writes
 * to the range at once, and the order of start and end is checked when editing finishes. Filling
 * the boxes from the range runs with their value signals disconnected, so that the display does
 * not write itself back. Actions and menus belong to the main window and are found by object name.
 */
#include "ui/views/AnimationEditor.h"

#include "ui/views/TimeLineCell.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ViewInputState.h"

#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"

#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

using Velira::AnimationController;

namespace {

AnimationController& MainLine()
{
    return AnimationController::GetMainTimeLine();
}

// One play speed: the object name of its menu action, the factor given to the time line and the
// part of the picture names that stands for it.
struct SpeedRow
{
    const char* action;
    float speed;
    const char* picture;
};

// The names are compared as they stand with the actions' object names; a row whose action is not
// found is left out of the speed group.
constexpr SpeedRow kSpeeds[] = {
    {"action_QuarterTime", 0.25f, "025x"}, {"action_harfTime", 0.5f, "05x"}, {"action_normalTime", 1.0f, "1x"},
    {"action_2Times", 2.0f, "2x"},         {"action_4Times", 4.0f, "4x"},    {"action_8Times", 8.0f, "8x"},
};

// Null for a null action and for one that is not in the table; both speed slots check for this
// before they use the row.
const SpeedRow* SpeedOf(const QAction* action)
{
    if (action == nullptr)
        return nullptr;
    for (const SpeedRow& row : kSpeeds)
        if (action->objectName() == QLatin1String(row.action))
            return &row;
    return nullptr;
}

// The picture part goes into three resource names, one for each button state: "025x" gives
// ani_btn_025x_none.png, ani_btn_025x_over.png and ani_btn_025x_on.png.
QIcon SpeedIcon(const char* picture)
{
    const QString path = QStringLiteral(":VeliraRuzivodi/Resources/Animation/ani_btn_%1_%2.png");
    QIcon icon;
    icon.addFile(path.arg(QLatin1String(picture), QStringLiteral("none")), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(path.arg(QLatin1String(picture), QStringLiteral("over")), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(path.arg(QLatin1String(picture), QStringLiteral("on")), QSize(), QIcon::Active, QIcon::Off);
    return icon;
}

QWidget* FixedGap(QWidget* parent)
{
    auto* gap = new QWidget(parent);
    gap->setFixedSize(20, 20);
    return gap;
}

QLabel* PictureLabel(const char* name, const char* picture, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap(QStringLiteral(":VeliraRuzivodi/Resources/Animation/") + QLatin1String(picture)));
    return label;
}

} // namespace

AnimationEditor::AnimationEditor(QWidget* mainWindowWidget) : VLDockWidget(mainWindowWidget)
{
    setObjectName(QStringLiteral("dockWidgetAnimationEditor"));
    // The title bar's buttons are looked up by name, and one that does not exist is passed over.
    for (const char* name : {"CloseButton", "FloatingButton"})
        if (auto* button = GetTitleBar()->findChild<QToolButton*>(QLatin1String(name)))
            button->hide();
    auto* contents = new QWidget(this);
    mainWindow = mainWindowWidget;
    trackCell = new TimeLineCell(this, QStringLiteral("track"));
    layerCell = new TimeLineCell(this, QStringLiteral("layer"));

    auto* leftPanel = new QWidget(contents);
    leftPanel->setMinimumWidth(80);
    leftPanel->setGeometry(0, 0, 100, 100);
    leftPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* leftLayout = new QGridLayout(leftPanel);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftToolBar = new QToolBar(leftPanel);
    leftToolBar->setObjectName(QStringLiteral("m_pLeftTool"));
    leftToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    leftToolBar->setMinimumHeight(55);
    auto* title = new QLabel(tr("ANIMATION EDITOR"), leftToolBar);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    leftToolBar->addWidget(title);
    leftLayout->addWidget(leftToolBar, 0, 0);
    leftLayout->addWidget(layerCell, 1, 0);

    rightToolBar = new QToolBar(contents);
    rightToolBar->setObjectName(QStringLiteral("m_pRightTool"));
    rightToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    rightToolBar->setMinimumHeight(55);
    rightToolBar->setIconSize(QSize(42, 43));
    zoomSlider = new QSlider(Qt::Horizontal, rightToolBar);
    zoomSlider->setRange(1, 6);
    zoomSlider->setValue(5);
    zoomSlider->setTickInterval(1);
    zoomSlider->setFixedWidth(120);

    displayUnitCombo = new QComboBox(rightToolBar);
    // The item data hold the untranslated unit names that ShowsSeconds and OnChangeDisplayMode
    // compare, so the shown texts can be translated without changing the logic.
    displayUnitCombo->addItem(tr("Frame"), QStringLiteral("Frame"));
    displayUnitCombo->addItem(tr("Second"), QStringLiteral("Second"));
    // The quality entries carry the untranslated preset names they stand for.
    qualityCombo = new QComboBox(rightToolBar);
    qualityCombo->addItem(tr("Complete"), QStringLiteral("Complete"));
    qualityCombo->addItem(tr("Normal"), QStringLiteral("Normal"));
    // Chosen before the combo box is connected, so showing Normal at the start triggers no
    // simulation action.
    qualityCombo->setCurrentIndex(1);
    // The zoom slider, both combo boxes and mainWindow must be set by now, because the setup
    // places the first three and looks up its actions in the last. It also makes the action groups
    // and spin boxes that the connections below need.
    SetupRightToolBar();

    auto* rightPanel = new QWidget(contents);
    auto* rightLayout = new QGridLayout(rightPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(rightToolBar, 0, 0);
    rightLayout->addWidget(trackCell, 1, 0);

    auto* splitter = new QSplitter(contents);
    splitter->addWidget(leftPanel);
    splitter->addWidget(rightPanel);
    splitter->setSizes({195, 700});
    auto* contentsLayout = new QGridLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(0);
    contentsLayout->addWidget(splitter, 0, 0);
    setWidget(contents);

    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Animation Editor"));
    GetTitleBar()->titleLabel->setText(tr("Animation Editor"));

    contextMenu = new QMenu(this);
    QAction* deleteAction = contextMenu->addAction(tr("Delete"));
    setMainCameraAction = contextMenu->addAction(tr("Set Main Camera"));

    connect(speedGroup, &QActionGroup::triggered, this, &AnimationEditor::OnSpeedChanged);
    connect(displayUnitCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnChangeDisplayMode(displayUnitCombo->itemData(index).toString()); });
    connect(zoomSlider, &QSlider::valueChanged, this, &AnimationEditor::OnSliderEvent);
    connect(speedGroup, &QActionGroup::triggered, this, &AnimationEditor::OnSpeedIconChangedSlot);
    connect(deleteAction, &QAction::triggered, this, &AnimationEditor::OnDeleteSelectedAnimation);
    connect(setMainCameraAction, &QAction::triggered, this, &AnimationEditor::OnChangedMainCamera);
    ConnectValueChanged(true);
    ConnectEditingFinished(startSpinBox, true);
    ConnectEditingFinished(endSpinBox, true);
    connect(playTypeGroup, &QActionGroup::triggered, this, &AnimationEditor::OnChangedPlayType);
    connect(playTypeGroup, &QActionGroup::triggered, this, &AnimationEditor::OnChangedPlayTypeIcon);
    // The connection is kept so that SetSimulationQuality can drop it while it changes the combo
    // box.
    qualityConnection = connect(qualityCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        OnChangeSimulationProperty(qualityCombo->itemData(index).toString());
    });
}

// Looks only among the direct children of the main window, so an action of the same name deeper
// down is not taken. The result is null without a main window or a match, and callers must check
// it.
QAction* AnimationEditor::FormAction(const char* name) const
{
    return mainWindow != nullptr ? mainWindow->findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly)
                                 : nullptr;
}

// Fills the toolbar from left to right in the order of the calls, so moving a line moves its
// control. Actions and menus that are not found are left out and the rest is still built.
void AnimationEditor::SetupRightToolBar()
{
    const auto addFormAction = [this](const char* name) {
        if (QAction* action = FormAction(name))
            rightToolBar->addAction(action);
    };
    // From the top-level window: the start-up moves the main window's menu bar into the title
    // frame's bar, out of the main window's children.
    const auto findMenu = [this](const char* name) {
        return mainWindow != nullptr ? mainWindow->window()->findChild<QMenu*>(QLatin1String(name)) : nullptr;
    };
    rightToolBar->addWidget(FixedGap(rightToolBar));
    addFormAction("action_RecordAnimation");
    rightToolBar->addSeparator();
    rightToolBar->addWidget(new QLabel(tr("Simulation Quality"), rightToolBar));
    rightToolBar->addWidget(qualityCombo);
    // An expanding empty widget takes the spare width and pushes the playback controls after it to
    // the right end.
    auto* stretch = new QWidget(rightToolBar);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rightToolBar->addWidget(stretch);
    for (const char* name : {"actionGo_to_Start", "actionAnimation_Play", "actionGo_to_End", "actionRepeat"})
        addFormAction(name);

    speedButton = new QToolButton(rightToolBar);
    speedButton->setObjectName(QStringLiteral("speedButton"));
    rightToolBar->addWidget(speedButton);
    rightToolBar->addSeparator();
    playTypeButton = new QToolButton(rightToolBar);
    playTypeButton->setObjectName(QStringLiteral("playTypeButton"));
    rightToolBar->addWidget(playTypeButton);
    rightToolBar->addWidget(FixedGap(rightToolBar));
    startLabel = new QLabel(tr("Start Frame") + QStringLiteral(" : "), rightToolBar);
    rightToolBar->addWidget(startLabel);
    startSpinBox = new QDoubleSpinBox(rightToolBar);
    startSpinBox->setObjectName(QStringLiteral("startSpinBox"));
    rightToolBar->addWidget(startSpinBox);
    rightToolBar->addWidget(FixedGap(rightToolBar));
    endLabel = new QLabel(tr("End Frame") + QStringLiteral(" : "), rightToolBar);
    rightToolBar->addWidget(endLabel);
    endSpinBox = new QDoubleSpinBox(rightToolBar);
    endSpinBox->setObjectName(QStringLiteral("endSpinBox"));
    rightToolBar->addWidget(endSpinBox);
    rightToolBar->addSeparator();
    rightToolBar->addWidget(new QLabel(tr("Display Unit"), rightToolBar));
    rightToolBar->addWidget(displayUnitCombo);
    rightToolBar->addWidget(PictureLabel("zoomIn", "ani_img_zoomin.png", rightToolBar));
    rightToolBar->addWidget(zoomSlider);
    rightToolBar->addWidget(PictureLabel("zoomOut", "ani_img_zoomout.png", rightToolBar));

    playTypeGroup = new QActionGroup(this);
    QAction* frameStepping = FormAction("action_PlayType_Frame_Stepping");
    // An action group is exclusive by default, so checking one play type unchecks the other.
    for (QAction* action : {frameStepping, FormAction("action_PlayType_Real_Time")})
        if (action != nullptr) {
            action->setCheckable(true);
            playTypeGroup->addAction(action);
        }
    if (QMenu* menu = findMenu("menu_Animation_Play_Type"))
        playTypeButton->setMenu(menu);
    playTypeButton->setPopupMode(QToolButton::InstantPopup);
    playTypeButton->setStyleSheet(QStringLiteral("background: %1; font: %2; color: %3; width: 100px; height: 20px;")
                                      .arg(Velira::g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR)
                                      .arg(Velira::g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE)
                                      .arg(Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    if (frameStepping != nullptr && !frameStepping->isChecked())
        frameStepping->setChecked(true);
    // Checking an action from code does not emit triggered, so OnChangedPlayTypeIcon does not run
    // for the default and the text is set here.
    playTypeButton->setText(tr("Frame Stepping"));

    speedGroup = new QActionGroup(this);
    for (const SpeedRow& row : kSpeeds)
        if (QAction* action = FormAction(row.action)) {
            action->setCheckable(true);
            speedGroup->addAction(action);
        }
    if (QMenu* menu = findMenu("menuPlay_Speed"))
        speedButton->setMenu(menu);
    speedButton->setPopupMode(QToolButton::InstantPopup);
    speedButton->setIcon(SpeedIcon("1x"));

    for (QWidget* widget : {static_cast<QWidget*>(startLabel), static_cast<QWidget*>(endLabel),
                            static_cast<QWidget*>(startSpinBox), static_cast<QWidget*>(endSpinBox)})
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Whole numbers fit the Frame unit that the combo box starts with. The range has to be set,
    // since Qt's default maximum of 99.99 would cut off longer frame numbers.
    for (QDoubleSpinBox* box : {startSpinBox, endSpinBox}) {
        box->setDecimals(0);
        box->setRange(0.0, 999999.0);
    }
}

// ---- Units and connections ----------------------------------------------------------------------

bool AnimationEditor::ShowsSeconds() const
{
    return displayUnitCombo->currentData().toString() == QLatin1String("Second");
}

// The length of one frame in seconds. Frames are multiplied by it to get seconds and seconds
// divided by it to get frames: at a rate of 30, frame 60 is 2 s. A rate of 0 or less counts as 1,
// which avoids a division by zero.
float AnimationEditor::FrameDuration() const
{
    return 1.0f / float(std::max(1, MainLine().frameRate));
}

// Calls must alternate between false and true. A second true in a row would overwrite the stored
// handles while the old connections stay, and each slot would then run twice per change.
void AnimationEditor::ConnectValueChanged(bool connected)
{
    if (!connected) {
        disconnect(startValueConnection);
        disconnect(endValueConnection);
        return;
    }
    startValueConnection = connect(startSpinBox, &QDoubleSpinBox::valueChanged, this, &AnimationEditor::OnSetStartTime);
    endValueConnection = connect(endSpinBox, &QDoubleSpinBox::valueChanged, this, &AnimationEditor::OnSetEndTime);
}

void AnimationEditor::ConnectEditingFinished(QDoubleSpinBox* box, bool connected)
{
    QMetaObject::Connection& connection = box == startSpinBox ? startFinishedConnection : endFinishedConnection;
    // Dropping the old connection first keeps it to one per box, however often this is called with
    // true.
    disconnect(connection);
    if (connected)
        connection = connect(box, &QDoubleSpinBox::editingFinished, this, &AnimationEditor::OnAdjustStartAndEndValue);
}

void AnimationEditor::RepaintPanes()
{
    trackCell->update();
    layerCell->update();
}

// ---- Slots ---------------------------------------------------------------------------------------

void AnimationEditor::OnSpeedChanged(QAction* action)
{
    // The group holds only actions found through kSpeeds, so a null row means that some other
    // caller passed a foreign action.
    const SpeedRow* row = SpeedOf(action);
    if (!Velira::vlAssert(row != nullptr, __FILE__, __LINE__))
        return;
    MainLine().playbackSpeed = row->speed;
}

void AnimationEditor::OnSpeedIconChangedSlot(QAction* action)
{
    const SpeedRow* row = SpeedOf(action);
    if (!Velira::vlAssert(row != nullptr, __FILE__, __LINE__))
        return;
    speedButton->setIcon(SpeedIcon(row->picture));
}

void AnimationEditor::OnChangeDisplayMode(const QString& unit)
{
    // Changing the decimals can round a box's value and emit valueChanged. Going from seconds to
    // frames, 2.60 would become 3 and be stored as frame 3, so the slots are disconnected until
    // the boxes have their new format.
    ConnectValueChanged(false);
    const bool seconds = unit == QLatin1String("Second");
    trackCell->showSeconds = seconds;
    trackCell->update();
    startLabel->setText((seconds ? tr("Start Time") : tr("Start Frame")) + QStringLiteral(" : "));
    endLabel->setText((seconds ? tr("End Time") : tr("End Frame")) + QStringLiteral(" : "));
    for (QDoubleSpinBox* box : {startSpinBox, endSpinBox})
        box->setDecimals(seconds ? 2 : 0);
    ConnectValueChanged(true);
    // Refills the boxes from the stored range and not from their old numbers: at 30 frames per
    // second an end of 2 s changes from 60 to 2.00.
    UpdateStartEndValues();
}

void AnimationEditor::OnSliderEvent(int value)
{
    // Each step down doubles the scale: 6 gives 15 pixels per second, 5 gives 30 and 1 gives 480.
    // The clamp keeps the shift between 0 and 5 for any value passed in.
    pixelsPerSecond = 15.0f * float(1 << std::clamp(6 - value, 0, 5));
    const AnimationController& line = MainLine();
    // While recording, the recording time line's clock is the one to centre on. For a track 600
    // pixels wide at 30 pixels per second, 20 s are visible, so a clock at 30 s puts the left edge
    // at 20 s; a clock below 10 s leaves it at 0.
    const float clock = line.recording ? AnimationController::GetRecordingTimeLine().currentTime : line.currentTime;
    // The clock stays in the middle of the track.
    trackCell->leftTime = std::max(0.0f, clock - (float(trackCell->width()) / pixelsPerSecond) * 0.5f);
    const float kept = std::clamp(pixelsPerSecond, 15.0f, 480.0f);
    if (kept != pixelsPerSecond) {
        pixelsPerSecond = kept;
        trackCell->UpdateScrollBar();
    }
    trackCell->UpdateScrollBar();
    zoomLevel = value;
    update();
    RepaintPanes();
}

void AnimationEditor::OnDeleteSelectedAnimation()
{
    // The animations go first, so that the scroll bars and the repaint work from what is left.
    MainLine().DeleteSelectedAnimations();
    layerCell->UpdateScrollBar();
    trackCell->UpdateScrollBar();
    RepaintPanes();
}

void AnimationEditor::OnChangedMainCamera()
{
    MainLine().UseSelectedCameraAnimation();
}

// Runs on each change of the box, also while the user types, and stores the start in seconds:
// frame 45 at 30 frames per second becomes 1.5. The order of start and end is not looked at here;
// OnAdjustStartAndEndValue does that later.
void AnimationEditor::OnSetStartTime(double)
{
    ConnectEditingFinished(startSpinBox, false);
    float value = float(startSpinBox->value());
    if (!ShowsSeconds())
        value *= FrameDuration();
    ConnectEditingFinished(startSpinBox, true);
    MainLine().rangeStart = value;
    if (isVisible())
        RepaintPanes();
}

// Stores the end as OnSetStartTime stores the start. An end below the start therefore reaches the
// time line for as long as the editing lasts.
void AnimationEditor::OnSetEndTime(double)
{
    ConnectEditingFinished(endSpinBox, false);
    float value = float(endSpinBox->value());
    if (!ShowsSeconds())
        value *= FrameDuration();
    ConnectEditingFinished(endSpinBox, true);
    MainLine().rangeEnd = value;
    if (isVisible())
        RepaintPanes();
}

void AnimationEditor::OnAdjustStartAndEndValue()
{
    // While the end is not below the start, both values are remembered as the ones to go back to.
    // With 10 and 50 remembered, typing 5 as the end brings the message and puts 50 back.
    if (endSpinBox->value() >= startSpinBox->value()) {
        startValueBackup = int(startSpinBox->value());
        endValueBackup = int(endSpinBox->value());
        return;
    }
    // UpdateStartEndValues calls this slot directly, and the sender is then neither spin box. In
    // that case the values are left alone and no message appears.
    auto* box = qobject_cast<QDoubleSpinBox*>(sender());
    if (box != startSpinBox && box != endSpinBox)
        return;
    // If the message takes the focus from the box, Qt emits editingFinished again; with the
    // connection dropped, that cannot start a second round.
    ConnectEditingFinished(box, false);
    Velira::ShowMessage(tr("The end frame value should be higher than the start frame value."));
    // valueChanged is still connected here, so the value put back also replaces the refused one in
    // the time line's range.
    box->setValue(box == endSpinBox ? endValueBackup : startValueBackup);
    box->setFocus();
    ConnectEditingFinished(box, true);
}

// Gives both panes the same first row and offset, so that a layer stays level with its track. Row
// 3 gives an offset of 60 in each.
void AnimationEditor::OnVScrollChange(int value)
{
    for (TimeLineCell* cell : {trackCell, layerCell}) {
        cell->firstRow = value;
        cell->rowOffset = value * 20;
        cell->update();
    }
}

void AnimationEditor::OnChangedPlayType(QAction* action)
{
    if (action == nullptr)
        return;
    if (action->objectName() == QLatin1String("action_PlayType_Frame_Stepping")) {
        MainLine().realTimePlayback = false;
    } else if (action->objectName() == QLatin1String("action_PlayType_Real_Time")) {
        MainLine().realTimePlayback = true;
        // Restarted at the switch, so that time from before real-time playback does not count.
        MainLine().playbackClock.restart();
    }
}

void AnimationEditor::OnChangedPlayTypeIcon(QAction* action)
{
    if (action == nullptr)
        return;
    if (action->objectName() == QLatin1String("action_PlayType_Frame_Stepping"))
        playTypeButton->setText(tr("Frame Stepping"));
    else if (action->objectName() == QLatin1String("action_PlayType_Real_Time"))
        playTypeButton->setText(tr("Real Time"));
}

// Goes to the start of the play range, which need not be 0.
void AnimationEditor::OnMoveFirstFrame()
{
    if (trackCell != nullptr)
        trackCell->SetTime(MainLine().rangeStart);
}

// Goes to the end of the play range, not to the end of the last animation.
void AnimationEditor::OnMoveLastFrame()
{
    if (trackCell != nullptr)
        trackCell->SetTime(MainLine().rangeEnd);
}

void AnimationEditor::OnChangeSimulationProperty(const QString& quality)
{
    if (mainWindow == nullptr)
        return;
    const char* name = quality == QLatin1String("Normal")     ? "actionNormal_Simulation"
                       : quality == QLatin1String("Complete") ? "actionComplete_Simulation"
                                                              : nullptr;
    // A combo box index of -1 has no item data and arrives as an empty text, which ends here like
    // any unknown name.
    if (name == nullptr)
        return;
    // Triggering the main window's own action takes the same path as choosing it in the menu.
    if (QAction* action = FormAction(name))
        action->trigger();
}

// ---- Public operations ----------------------------------------------------------------------------

void AnimationEditor::UpdateStartEndValues()
{
    const AnimationController& line = MainLine();
    float start = line.rangeStart;
    float end = line.rangeEnd;
    if (!ShowsSeconds()) {
        // Back from seconds to frames: 1.5 s divided by 1/30 s is 45.
        start /= FrameDuration();
        end /= FrameDuration();
    }
    // The boxes round what they show. At 30 frames per second a start of 1.51 s is frame 45.3 and
    // shows as 45; with the slots connected, setValue would write 1.5 s back over it.
    ConnectValueChanged(false);
    startSpinBox->setValue(start);
    endSpinBox->setValue(end);
    // Called by hand to remember the new values, since setValue does not emit editingFinished.
    OnAdjustStartAndEndValue();
    trackCell->UpdateScrollBar();
    layerCell->UpdateScrollBar();
    ConnectValueChanged(true);
    if (isVisible()) {
        update();
        RepaintPanes();
    }
}

void AnimationEditor::SetSimulationQuality(const QString& name)
{
    // The combo box only has to show the quality here; with the connection in place the change
    // would trigger the simulation action as if the user had chosen it.
    disconnect(qualityConnection);
    // The search is for the untranslated name in the item data. An unknown name gives -1, which
    // leaves the combo box without a selection.
    qualityCombo->setCurrentIndex(
        qualityCombo->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    qualityConnection = connect(qualityCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        OnChangeSimulationProperty(qualityCombo->itemData(index).toString());
    });
}

void AnimationEditor::ShowAnimationContextMenu(const QPoint& globalPos)
{
    bool camera = false;
    // One selected camera animation is enough to offer the main camera entry; instances without an
    // animation are skipped.
    for (const Velira::AnimationInstance& instance : MainLine().instances)
        if (instance.animation != nullptr && instance.animation->IsCameraAnimation() &&
            instance.animation->IsSelected())
            camera = true;
    // Set before each popup, because the one menu is used again and keeps the visibility from last
    // time. popup returns at once, so the menu has to outlive this call.
    setMainCameraAction->setVisible(camera);
    contextMenu->popup(globalPos);
}

// ---- Events --------------------------------------------------------------------------------------

void AnimationEditor::showEvent(QShowEvent* event)
{
    VLDockWidget::showEvent(event);
    // The mode is read each time the editor is shown, so it opens disabled during a simulation and
    // enabled otherwise.
    setEnabled(Velira::PlayMode() != Velira::PlayModeSimulation);
}

void AnimationEditor::wheelEvent(QWheelEvent* event)
{
    // Taking the focus lets the key presses that follow reach keyPressEvent.
    if (!hasFocus())
        setFocus();
    const int delta = event->angleDelta().y();
    // One step per wheel event; the slider keeps the value within 1 to 6 and its signal runs
    // OnSliderEvent. Turning up from 5 to 6 takes the scale from 30 to 15 pixels per second.
    zoomSlider->setValue(zoomSlider->value() + (delta > 0 ? 1 : -1));
    trackCell->UpdateScrollBar();
}

void AnimationEditor::keyPressEvent(QKeyEvent* event)
{
    if (Velira::PlayMode() == Velira::PlayModeAnimation) {
        // During animation playback mode the track pane handles the keys even though the focus is
        // on the editor.
        trackCell->keyPressEvent(event);
        return;
    }
    // An ignored key event is passed on by Qt to the parent widget, so the window's own key
    // handling still gets it.
    event->ignore();
}
