#pragma once

#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

class VeliraRuzivodiInterface;

// A main-window tool bar drawn with the theme's colours between two image end caps. Docked
// vertically it drops the caps and takes the vertical handle; its context menu is the main window's
// menu of tool bars for the tool-bar window it sits in.
class VLToolBar : public QToolBar
{
    Q_OBJECT
public:
    // kind: the application mode in which the bar is shown.
    VLToolBar(const QString& title, QWidget* parent, VeliraRuzivodiInterface* mainInterface, int kind);
    ~VLToolBar() override;

    // Adds a tool button for the action just before the right end cap.
    void AddAction(QAction* action);

    int kind = 1;
    VeliraRuzivodiInterface* mainInterface = nullptr;
    QAction* leftCapAction = nullptr;
    QAction* rightCapAction = nullptr;
    // The visibility the bar had when the main window last hid the bars of its kind.
    bool rememberedVisibility = true;
    QToolButton* leftCap = nullptr;
    QToolButton* rightCap = nullptr;

public slots:
    void OnToolBarOrientationChanged(Qt::Orientation orientation);
    void OnShowAndHideToolBar(bool bShow);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// A tool-bar button that hands the keyboard focus back to the central widget of its window once
// its action was triggered.
class VLToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit VLToolButton(QWidget* parent);

public slots:
    void OnActionTriggered(QAction* action);
};
