#pragma once

#include <QtWidgets/QDockWidget>

class QToolButton;

// What the view buttons of the status bar ask of the window that holds the bar (its parent).
class VLStatusBarHost
{
public:
    virtual ~VLStatusBarHost() = default;
    // Back to the window state stored as the current mode's default layout, with the tool bars and
    // side folds of that mode; only the side docking bars are emptied when none is stored.
    virtual void RestoreDefaultViewState() = 0;
    // Leaves the 3D window (view3D) or the 2D window shown and hides the other.
    virtual void ShowOnlyView(bool view3D) = 0;
};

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

public slots:
    // The buttons' work, done by the parent window when it is a host; nothing otherwise. The two
    // single-view buttons restore the default layout first, so that a closed or floating window
    // comes back into its place before the other one is hidden.
    void OnClick2DViewButton();
    void OnClick3DViewButton();
    void OnSetDefaultLayout();

private:
    VLStatusBarHost* Host() const;

    QToolButton* allViews = nullptr;
    QToolButton* view3D = nullptr;
    QToolButton* view2D = nullptr;
};
