#pragma once

#include <QtWidgets/QDockWidget>

class QHBoxLayout;
class QIcon;
class QLabel;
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

// The status bar at the bottom of the main window, below the animation editor: the program's
// version on the left and, on the right, the buttons that show all views, the 3D view alone or the
// 2D view alone (simulation mode only). A 20-pixel strip without title, frame or dock features.
class VLStatusBar : public QDockWidget
{
    Q_OBJECT
public:
    explicit VLStatusBar(QWidget* parent = nullptr);
    ~VLStatusBar() override;

    // Shows or hides the three view buttons together.
    void SetViewButtonsVisible(bool visible);
    bool AreViewButtonsVisible() const;
    QToolButton* GetAllViewsButton() const { return m_pAllViewButton; }
    QToolButton* Get3DViewButton() const { return m_p3DViewButton; }
    QToolButton* Get2DViewButton() const { return m_p2DViewButton; }

    // The mode switches show and hide these directly.
    QToolButton* m_pAllViewButton = nullptr;
    QToolButton* m_p3DViewButton = nullptr;
    QToolButton* m_p2DViewButton = nullptr;

public slots:
    // The buttons' work, done by the parent window when it is a host; nothing otherwise. The two
    // single-view buttons restore the default layout first, so that a closed or floating window
    // comes back into its place before the other one is hidden.
    void OnClick2DViewButton();
    void OnClick3DViewButton();
    void OnSetDefaultLayout();

private:
    VLStatusBarHost* Host() const;
    void ApplyDockSettings();

    QLabel* versionTitleLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QHBoxLayout* mainLayout = nullptr;
    QHBoxLayout* viewButtonLayout = nullptr;
    QLabel* gaps[3] = {};
    QIcon* icons[3] = {};
};

// The program's one status bar, made (without a parent) on the first call; the main window adopts
// it, and once it is deleted a later call makes a new one.
VLStatusBar* GetStatusBar();
