#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QPushButton>

class QLabel;
class QSpacerItem;
class QVBoxLayout;
class VLDockingButton;

// A push button that can draw its text turned: orientation 1 horizontal, 2 vertical (top to
// bottom); mirrored turns horizontal text by 180 degrees and runs vertical text bottom to top.
class VLPushButton : public QPushButton
{
    Q_OBJECT
public:
    VLPushButton(const QString& text, QWidget* parent);
    ~VLPushButton() override;

    // Qt's size hint widened by 10 and heightened by 15, transposed for vertical text.
    QSize sizeHint() const override;

    int orientation = 1;
    bool mirrored = false;
    // The dock the button stands for, when it stands for one.
    QPointer<QWidget> dock;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Init();
};

// The narrow bar at the left or right edge of the main window that holds folded docks, one
// vertical button per dock with its title in capitals; clicking a button unfolds its dock. The
// bar is hidden while it holds no button.
class VLDockingBar : public QDockWidget
{
    Q_OBJECT
public:
    VLDockingBar();
    ~VLDockingBar() override;

    // Folds the dock into the bar; false (nothing changes) for no dock or a dock without a title.
    bool AddDockWidget(QDockWidget* dock);
    // Takes the dock's button away without showing the dock.
    void RemoveDockWidget(QDockWidget* dock);
    // Takes every button away; the bar's visibility stays.
    void RemoveAllButtons();

    const QList<VLDockingButton*>& GetButtons() const { return buttons; }

public slots:
    // A dock title bar asks to fold its dock.
    void OnCreateDockingWidget();
    // A button asks to unfold its dock.
    void OnDockingButtonClicked();

private:
    void TakeButton(VLDockingButton* button);
    // The first button shows no separator; an empty bar hides.
    void Tidy();

    QWidget* contents = nullptr;
    QVBoxLayout* layout = nullptr;
    QSpacerItem* spacer = nullptr;
    QList<VLDockingButton*> buttons;
    QMap<QString, QSize> minimumSizes;
};

// One folded dock in a docking bar: its vertical title button, with a separator line above it
// when other buttons precede it. It deletes itself when it is closed.
class VLDockingButton : public QWidget
{
    Q_OBJECT
public:
    VLDockingButton(QWidget* dock, const QString& text, VLDockingBar* bar);
    ~VLDockingButton() override;

    void AddSeparator();
    // Takes the separator out of the layout and hides it.
    void HideSeparator();
    QString GetText() const;
    QLabel* GetSeparator() const { return separator; }

    VLPushButton* pushButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* separator = nullptr;
    QVBoxLayout* layout = nullptr;
};
