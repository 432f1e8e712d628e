#pragma once

#include <QtWidgets/QDockWidget>

class QToolButton;

// The status bar at the bottom of the main window, below the animation editor: the buttons that show
// all views, the 3D view alone or the 2D view alone (simulation mode only) and a message line.
class VLStatusBar : public QDockWidget
{
    Q_OBJECT
public:
    explicit VLStatusBar(QWidget* parent = nullptr);

    // Shows or hides the three view buttons together.
    void SetViewButtonsVisible(bool visible);
    bool AreViewButtonsVisible() const;
    QToolButton* GetAllViewsButton() const { return allViews; }
    QToolButton* Get3DViewButton() const { return view3D; }
    QToolButton* Get2DViewButton() const { return view2D; }

private:
    QToolButton* allViews = nullptr;
    QToolButton* view3D = nullptr;
    QToolButton* view2D = nullptr;
};
