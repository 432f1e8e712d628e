#pragma once

#include <QtCore/QVariantMap>
#include <QtWidgets/QDockWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QSettings;
class QToolButton;
class VLDockingBar;
class VLDockWidgetTitleBar;
class DockMenuHost;

// A side panel of the main window (property editor, library, object browser, animation editor,
// comments) with its own title bar: close, float, and a hide button that folds the dock into the
// docking bar of its side. Whether it is folded is kept per application mode and written to the
// settings ("Status", group "Docking") when the dock closes.
class VLDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    // mainWindow: the main window, or any widget (then the dock knows no main window).
    explicit VLDockWidget(QWidget* mainWindow);
    ~VLDockWidget() override;

    void SetDockedInBar(int mode, bool docked);
    // False for a mode without an entry.
    bool IsDockedInBar(int mode) const;
    // Gives the mode an entry (its current answer).
    void TouchModeEntry(int mode);
    // Writes the per-mode map under the object name in capitals into the settings' current group,
    // after giving the current mode an entry.
    void SaveDockingState(QSettings& settings);
    QString GetTitle() const;

    VLDockWidgetTitleBar* GetTitleBar() const { return titleBar; }
    const QVariantMap& GetFoldedByMode() const { return foldedByMode; }
    // The whole per-mode map at once, as the main window reads it back from the settings.
    void SetFoldedByMode(const QVariantMap& folds) { foldedByMode = folds; }

public slots:
    void OnHideButtonClicked();
    void OnClickedFloatingButton();
    void OnFloatingDockWidget(bool floating);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    VLDockWidgetTitleBar* titleBar = nullptr;
    QVariantMap foldedByMode;
    DockMenuHost* mainWindow = nullptr;
};

// The title bar of a VLDockWidget: the title, a close button, a float button and the hide button of
// the dock's side.
class VLDockWidgetTitleBar : public QWidget
{
    Q_OBJECT
public:
    VLDockWidgetTitleBar(QWidget* dock, QWidget* mainWindow);
    ~VLDockWidgetTitleBar() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The bar that receives the dock when it is folded; null leaves it unchanged.
    void SetDockingBar(VLDockingBar* bar);
    // Connects the buttons (hide, close, float) and the hide signal to the docking bar; the main
    // window sets the docking bar first.
    void ConnectButtons();
    void DisconnectButtons();
    QString GetTitle() const;
    // Restyles the float button from the floating flag.
    void UpdateFloatingButton();

    QLabel* titleLabel = nullptr;
    bool floating = false;

signals:
    void HideDockWidget();
    void FloatingButtonClicked();

public slots:
    void OnSetTitleBarLayout(Qt::DockWidgetArea area);
    void OnHideButtonClicked();
    void OnClickedFloatingButton();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateButtons();

    QFrame* frame = nullptr;
    QToolButton* hideLeftButton = nullptr;
    QToolButton* hideRightButton = nullptr;
    QToolButton* closeButton = nullptr;
    QHBoxLayout* outerLayout = nullptr;
    QHBoxLayout* innerLayout = nullptr;
    VLDockingBar* dockingBar = nullptr;
    DockMenuHost* mainWindow = nullptr;
    QToolButton* floatButton = nullptr;
};
