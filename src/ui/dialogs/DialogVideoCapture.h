#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QByteArray>
#include <QtCore/QRect>

class QComboBox;
class QDockWidget;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QSpinBox;
class QToolButton;

namespace Velira {
class DialogHost;

class TitleBar;

// Records the 3D window as a video: in turntable mode the camera makes one turn over a chosen
// duration and the take ends by itself; in free view the user moves the camera while recording and
// pauses, resumes and stops at will. The dialog floats the 3D window's dock at the top-left corner
// of the main window's screen at a chosen inner size, frames it with a dashed border between takes
// and shows a running clock while recording. The capture itself is the main window's.
class DialogVideoCapture : public VLDialog
{
    Q_OBJECT
public:
    enum CaptureMode
    {
        Turntable = 0,
        FreeView = 1
    };

    explicit DialogVideoCapture(QWidget* mainWindow);
    ~DialogVideoCapture() override;

    // Takes the 3D window's dock over at the chosen size and shows the dialog at the bottom-right
    // corner of the screen.
    void ShowForRecording();
    // Idle buttons, default direction and duration, no dashed border; hidden.
    void HideAndReset();
    // The clock: one hour digit, two minute digits, two second digits.
    void ShowRecordedTime(float seconds);

    int captureMode = Turntable;
    // 0 clockwise, 1 counter-clockwise.
    int GetDirection() const { return direction; }
    float GetDuration() const { return duration; }
    // The dock's outer geometry for the recording: the requested inner size plus the dock's frame.
    QRect GetRecordArea() const { return recordArea; }
    // The dock's geometry before the dialog took it over.
    QRect GetRememberedDockGeometry() const { return rememberedDockGeometry; }
    // Its size limits and whether it floated, with its title bar's floating flag.
    QSize GetRememberedMinimumSize() const { return rememberedMinimumSize; }
    QSize GetRememberedMaximumSize() const { return rememberedMaximumSize; }
    bool WasDockFloating() const { return rememberedFloating; }
    bool WasTitleBarFloating() const { return rememberedTitleBarFloating; }
    // The layout of the docks around the docked 3D window before the capture (QMainWindow::saveState
    // of the window that holds the dock), empty when the dock floated, and the mode it belongs to.
    QByteArray GetRememberedDockLayout() const { return rememberedDockLayout; }
    int GetRememberedLayoutMode() const { return rememberedLayoutMode; }
    // The main window gave the dock back after a saved preview.
    void ReleaseDock() { holdingDock = false; }
    bool IsRecording() const { return recordingOn; }
    void SetRecording(bool on) { recordingOn = on; }
    // From the record button until the take is cancelled, finished or closed, paused or not.
    bool IsTakeRunning() const { return takeRunning; }

    QComboBox* avatarSizeWindowComboBox = nullptr;
    QSpinBox* widthSpinBox = nullptr;
    QSpinBox* heightSpinBox = nullptr;
    QComboBox* directionComboBox = nullptr;
    QDoubleSpinBox* durationSpinBox = nullptr;
    QToolButton* startBtn = nullptr;
    QToolButton* pauseBtn = nullptr;
    QToolButton* stopBtn = nullptr;
    QLabel* HourLabel = nullptr;
    QLabel* MinLabel_1 = nullptr;
    QLabel* MinLabel_2 = nullptr;
    QLabel* SecondLabel_1 = nullptr;
    QLabel* SecondLabel_2 = nullptr;
    QFrame* frame = nullptr;
    QFrame* frame_3 = nullptr;
    QFrame* frame_4 = nullptr;
    QFrame* frame_5 = nullptr;
    QFrame* frame_6 = nullptr;
    TitleBar* titleBar = nullptr;

public slots:
    void OnChangeAvatarWindowSize(int index);
    void OnChangeAvatarWindowSize();
    void OnChangeTurnDirection(int index) { direction = index != 0 ? 1 : 0; }
    void OnChangeDurationTime(double value) { duration = static_cast<float>(value); }
    void OnStartRecording();
    void OnCancelRecording();
    void OnPauseRecording();
    void OnFinishRecord();
    void OnDeleteVideoObject();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void ResetRecording(bool full);
    void SetButtonsIdle(bool idle);
    void ApplyModeLayout();
    void SetRecordArea(const QRect& requested);
    // The record area for the 3D window's requested rectangle, and the dock put on it.
    void PlaceDock(const QRect& requested);
    void SetRecordAreaBorder(bool dashed);
    void DiscardRecording();
    // The dock back where it was (the main window's RestoreView3DDock) and the overlays shown.
    void GiveDockBack();
    void PlaceAtScreenCorner();
    void FitToContents();
    // The screen the main window lies on; the primary screen without a main window.
    QRect ScreenGeometry(bool available) const;
    QDockWidget* Dock() const;

    Velira::DialogHost* mainWindow = nullptr;
    QRect recordArea;
    // The inner size the 3D window gets: the record area without the dock's frame.
    QSize requestedSize;
    QRect rememberedDockGeometry{0, 0, -1, -1};
    QSize rememberedMinimumSize;
    QSize rememberedMaximumSize;
    bool rememberedFloating = false;
    bool rememberedTitleBarFloating = false;
    QByteArray rememberedDockLayout;
    int rememberedLayoutMode = -1;
    // Whether the dock is the dialog's, from ShowForRecording until it is given back.
    bool holdingDock = false;
    int direction = 0;
    float duration = 3.f;
    bool recordingOn = false;
    bool takeRunning = false;
    QGridLayout* buttonGrid = nullptr;
};

} // namespace Velira
