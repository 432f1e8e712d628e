#pragma once

#include <QtCore/QRect>
#include <QtWidgets/QDockWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class VLMainDockWidgetTitleBar;

// A large panel of the main window (the 3D, 2D, render and colorway windows). Its own title bar
// floats and docks it, maximises a floating dock over its screen and restores it, and closes it; a
// double-click on the bar floats a docked dock and maximises or restores a floating one.
// Maximising only resizes the window (it never takes the maximised window state), so the window
// manager's own maximise stays out of the way. The bar's caption follows the window title.
class VLMainDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    // owner: the main window; only kept.
    VLMainDockWidget(QWidget* parent, QWidget* owner);
    ~VLMainDockWidget() override;

    // Fills the available area of the dock's screen, one pixel short in height, and remembers the
    // geometry to restore.
    void Maximize();

    VLMainDockWidgetTitleBar* GetTitleBar() const { return titleBar; }
    QWidget* GetOwner() const { return owner; }

    // The geometry a maximised dock goes back to.
    QRect normalGeometry;

signals:
    void CloseButtonClicked();

private slots:
    void OnClickedFloatingButton();
    void OnClickedMaxButton();
    void OnClickedCloseButton();
    void OnFloatingDockWidget(bool floating);

private:
    VLMainDockWidgetTitleBar* titleBar = nullptr;
    QWidget* owner = nullptr;
};

// The bar of a VLMainDockWidget: a centred title and the float, maximise (only while floating) and
// close buttons on a skinned frame.
class VLMainDockWidgetTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit VLMainDockWidgetTitleBar(QWidget* parent);
    ~VLMainDockWidgetTitleBar() override;

    // Brings the float button's picture and the maximise button's visibility and picture in line
    // with the two flags.
    void UpdateButtons();

    QLabel* GetTitleLabel() const { return titleLabel; }
    QToolButton* GetFloatingButton() const { return floatingButton; }
    QToolButton* GetMaxButton() const { return maxButton; }
    QToolButton* GetCloseButton() const { return closeButton; }

    // The floating dock fills its screen.
    bool maximized = false;
    bool floating = false;

signals:
    void FloatingButtonClicked();
    void MaxButtonClicked();
    void CloseButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void OnClickedFloatingButton();
    void OnClickedMaxButton();
    void OnClickedCloseButton();

private:
    QFrame* backgroundFrame = nullptr;
    QLabel* titleLabel = nullptr;
    QToolButton* floatingButton = nullptr;
    QToolButton* maxButton = nullptr;
    QToolButton* closeButton = nullptr;
    QHBoxLayout* outerLayout = nullptr;
    QHBoxLayout* innerLayout = nullptr;
};
