#pragma once

#include "ui/widgets/VLDockWidget.h"

#include <QtCore/QMetaObject>

class QAction;
class QActionGroup;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class TimeLineCell;

// The animation editor of animation mode, docked at the bottom of the main window: the recording and
// playback buttons, the simulation quality, the speed and play type, the play range in frames or
// seconds and the zoom above two time-line panes, the names of the animations on the left and their
// bars on the right. It edits the main time line; what it shows of it (range, speed, play type,
// clock) lives in the time line and survives the dock's hiding. The main window's actions it shows
// are looked up by their object names, so that a missing action only leaves a gap.
class AnimationEditor : public VLDockWidget
{
    Q_OBJECT
public:
    explicit AnimationEditor(QWidget* mainWindow);

    // Shows the main time line's play range in the spin boxes, in the display unit.
    void UpdateStartEndValues();
    // Makes the quality of that name the current one (none for another name) without choosing it.
    void SetSimulationQuality(const QString& name);
    // The bars' menu: "Set Main Camera" only while a selected animation is a camera animation.
    void ShowAnimationContextMenu(const QPoint& globalPos);
    void RepaintPanes();
    // A key press the main window hands on: the arrows move the clock in animation mode.
    void ForwardKeyPress(QKeyEvent* event) { keyPressEvent(event); }

    TimeLineCell* GetTrackCell() const { return trackCell; }
    TimeLineCell* GetLayerCell() const { return layerCell; }
    QComboBox* GetDisplayUnitCombo() const { return displayUnitCombo; }
    QComboBox* GetQualityCombo() const { return qualityCombo; }
    QDoubleSpinBox* GetStartSpinBox() const { return startSpinBox; }
    QDoubleSpinBox* GetEndSpinBox() const { return endSpinBox; }
    QSlider* GetZoomSlider() const { return zoomSlider; }
    QMenu* GetContextMenu() const { return contextMenu; }
    QToolButton* GetSpeedButton() const { return speedButton; }
    QToolButton* GetPlayTypeButton() const { return playTypeButton; }

    // Horizontal scale of both panes, pixels per second.
    float pixelsPerSecond = 30.0f;

public slots:
    void OnSpeedChanged(QAction* action);
    void OnChangeDisplayMode(const QString& unit);
    void OnSliderEvent(int value);
    void OnSpeedIconChangedSlot(QAction* action);
    void OnDeleteSelectedAnimation();
    void OnChangedMainCamera();
    void OnSetStartTime(double value);
    void OnSetEndTime(double value);
    void OnAdjustStartAndEndValue();
    void OnVScrollChange(int value);
    void OnChangedPlayType(QAction* action);
    void OnChangedPlayTypeIcon(QAction* action);
    void OnMoveFirstFrame();
    void OnMoveLastFrame();
    void OnChangeSimulationProperty(const QString& quality);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupRightToolBar();
    QAction* FormAction(const char* name) const;
    bool ShowsSeconds() const;
    float FrameDuration() const;
    void ConnectValueChanged(bool connected);
    void ConnectEditingFinished(QDoubleSpinBox* box, bool connected);

    QWidget* mainWindow = nullptr;
    TimeLineCell* trackCell = nullptr;
    TimeLineCell* layerCell = nullptr;
    int zoomLevel = 5;
    int startValueBackup = 0;
    int endValueBackup = 0;
    QToolBar* leftToolBar = nullptr;
    QToolBar* rightToolBar = nullptr;
    QComboBox* displayUnitCombo = nullptr;
    QComboBox* qualityCombo = nullptr;
    QDoubleSpinBox* startSpinBox = nullptr;
    QDoubleSpinBox* endSpinBox = nullptr;
    QLabel* startLabel = nullptr;
    QLabel* endLabel = nullptr;
    QSlider* zoomSlider = nullptr;
    QToolButton* speedButton = nullptr;
    QToolButton* playTypeButton = nullptr;
    QActionGroup* speedGroup = nullptr;
    QActionGroup* playTypeGroup = nullptr;
    QMenu* contextMenu = nullptr;
    QAction* setMainCameraAction = nullptr;
    QMetaObject::Connection qualityConnection;
    QMetaObject::Connection startValueConnection;
    QMetaObject::Connection endValueConnection;
    QMetaObject::Connection startFinishedConnection;
    QMetaObject::Connection endFinishedConnection;
};
