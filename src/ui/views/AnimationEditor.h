#pragma once

#include <QtWidgets/QDockWidget>

class QAction;
class QString;
class QActionGroup;
class QToolBar;

// The animation editor of animation mode, docked at the bottom of the main window: the simulation
// quality the recording uses ("Normal" or "Complete", one of them checked) and the main time line with
// its range and clock.
class AnimationEditor : public QDockWidget
{
    Q_OBJECT
public:
    explicit AnimationEditor(QWidget* parent = nullptr);

    QAction* GetNormalQualityAction() const { return normalQuality; }
    QAction* GetCompleteQualityAction() const { return completeQuality; }
    // Checks the quality of the simulation-settings preset name (exactly; none for another name)
    // without triggering it.
    void SelectSimulationProperty(const QString& name);
    // The time line shows the main time line's range and clock again.
    void RefreshTimeLine();

private:
    QActionGroup* qualityGroup = nullptr;
    QAction* normalQuality = nullptr;
    QAction* completeQuality = nullptr;
    QWidget* timeLine = nullptr;
};
