/*
 * Builds the themed tool bar and its buttons from style sheets filled with the program's colour
 * table. The constructor lays down two disabled cap widgets first, and AddAction then slips each
 * new button in ahead of the right one, so the row stays enclosed. A change of orientation swaps
 * the sheet and shows or hides the caps through their actions. A right click asks the main
 * interface for the menu entries, and a triggered button climbs from the bar to its window to move
 * the focus.
 */
#include "ui/widgets/VLToolBar.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>

using Velira::g_colorAndStyleSheet;

namespace {

// Reads the theme at each call, so the bar and the buttons added later share one size as long as
// the theme's value stays the same.
QSize IconSize()
{
    return g_colorAndStyleSheet.ToolButtonIconSize.toSize();
}

} // namespace

VLToolBar::VLToolBar(const QString& title, QWidget* parent, VeliraRuzivodiInterface* mainInterface, int kind)
    : QToolBar(title, parent), kind(kind), mainInterface(mainInterface)
{
    setIconSize(IconSize());
    setStyleSheet(
        QStringLiteral(
            "QToolBar {background-color: %1; background-clip: margin; background-origin: content;border: none; "
            "border-top: 1px solid %2; border-bottom: 1px solid %3; padding: 2px;}QToolBar::handle {image: "
            "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_handle.png); image-position: left;}QToolBar "
            "QToolButton#qt_toolbar_ext_button {border-image: none; qproperty-icon: none; image: "
            "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_common_more_none.png);}QToolBar "
            "QToolButton#qt_toolbar_ext_button:hover {image: "
            "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_common_more_over.png);}QToolBar::separator {image: "
            "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_separate.png);}")
            .arg(g_colorAndStyleSheet.VL_BG_TOOLBAR_NORMAL_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_TOOLBAR_TOP_1DEPTH_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_TOOLBAR_BOTTOM_1DEPTH_COLOR));
    setFloatable(false);
    // The caps are pure decoration: disabled, they take no clicks, and the negative margin on the
    // inner side lets the image run past the widget's own box towards the buttons.
    leftCap = new QToolButton(this);
    leftCap->setObjectName(QStringLiteral("dummyLeftButton"));
    leftCap->setEnabled(false);
    leftCap->setStyleSheet(QStringLiteral(
        "border-image: url(:VeliraRuzivodi/Resources/ToolBar/toolbar_bg_left.png) 1;border-width: 1px;padding-top: "
        "0px; padding-right: 0px; padding-bottom: 0px; padding-left: 0px;margin-top: -2px; margin-right: -41px; "
        "margin-bottom: -3px; margin-left: 1px;"));
    rightCap = new QToolButton(this);
    rightCap->setObjectName(QStringLiteral("dummyRightButton"));
    rightCap->setEnabled(false);
    rightCap->setStyleSheet(QStringLiteral(
        "border-image: url(:VeliraRuzivodi/Resources/ToolBar/toolbar_bg_right.png) 1;border-width: 1px;padding-top: "
        "0px; padding-right: 0px; padding-bottom: 0px; padding-left: 0px;margin-top: -2px; margin-right: 0px; "
        "margin-bottom: -3px; margin-left: -38px;"));
    // The two caps go in back to back, and the actions returned here are kept for two uses: the
    // right one marks the insertion point for buttons, and both switch the caps' visibility.
    leftCapAction = addWidget(leftCap);
    rightCapAction = addWidget(rightCap);
    // A new QToolBar is horizontal, which the sheet and caps set up above already suit, so the
    // slot has work only once the bar is turned.
    connect(this, &QToolBar::orientationChanged, this, &VLToolBar::OnToolBarOrientationChanged);
}

VLToolBar::~VLToolBar() = default;

// Buttons appear in the order of the calls: adding A and then B gives left cap, A, B, right cap.
// The button takes its text, icon, and enabled and checked state from the action, and the bar owns
// the button but not the action.
void VLToolBar::AddAction(QAction* action)
{
    auto* button = new VLToolButton(this);
    button->setDefaultAction(action);
    insertWidget(rightCapAction, button);
}

// setStyleSheet replaces the whole previous sheet, so nothing set by the constructor or by the
// other branch carries over into the new orientation.
void VLToolBar::OnToolBarOrientationChanged(Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    if (horizontal) {
        setStyleSheet(
            QStringLiteral("QToolBar {background-color: %1; background-clip: margin; background-origin: "
                           "content;border: none; border-top: 1px solid %2; border-bottom: 1px solid %3; "
                           "padding: 2px;}QToolBar::handle {image: "
                           "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_handle.png); image-position: left;}")
                .arg(g_colorAndStyleSheet.VL_BG_TOOLBAR_NORMAL_COLOR, QStringLiteral("transparent"),
                     g_colorAndStyleSheet.VL_BORDER_TOOLBAR_BOTTOM_1DEPTH_COLOR));
    } else {
        setStyleSheet(QStringLiteral("QToolBar {background: %1;} QToolBar::handle {image: "
                                     "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_handle_vertical.png); "
                                     "image-position: bottom;}")
                          .arg(g_colorAndStyleSheet.VL_BG_TOOLBAR_NORMAL_COLOR));
    }
    // A widget placed in a QToolBar is shown and hidden through its action; calling setVisible on
    // the cap itself would be undone by the bar's layout.
    leftCapAction->setVisible(horizontal);
    rightCapAction->setVisible(horizontal);
}

// Stores the flag and nothing more; the bar itself is neither shown nor hidden here.
void VLToolBar::OnShowAndHideToolBar(bool bShow)
{
    rememberedVisibility = bShow;
}

void VLToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is not ignored on this path, so it counts as handled and does not travel on to the
    // parent widget.
    if (mainInterface == nullptr)
        return;
    // Must come before the menu opens, so that the check marks match the bars visible at that
    // moment.
    mainInterface->UpdateToolBarActions();
    QMenu menu(this);
    // The parent's object name, compared without regard to case, selects the list. Without a
    // parent, or with another name, the list stays empty and the menu gets no entries.
    const QString parentName = parentWidget() != nullptr ? parentWidget()->objectName() : QString();
    QList<QAction*> actions;
    if (parentName.compare(QStringLiteral("dummyWin1"), Qt::CaseInsensitive) == 0)
        mainInterface->Get3DWindowToolBarMenuActions(actions);
    else if (parentName.compare(QStringLiteral("dummyWin2"), Qt::CaseInsensitive) == 0)
        mainInterface->Get2DWindowToolBarMenuActions(actions);
    menu.addActions(actions);
    // Blocks until the menu closes. The menu lives on the stack and does not own the added
    // actions, so they survive it.
    menu.exec(event->globalPos());
}

VLToolButton::VLToolButton(QWidget* parent) : QToolButton(parent)
{
    // The sheet below selects by this object name; under another name none of its rules would
    // apply to the button.
    setObjectName(QStringLiteral("VLToolButton"));
    setStyleSheet(QStringLiteral(
        "QToolButton#VLToolButton {border-image: "
        "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_bg_middle_noneandover.png) 1;border-width: 1px; padding: -2px "
        "-4px -2px -4px; margin: 2px 0px 2px 0px;}QToolButton#VLToolButton:checked {border-image: "
        "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_bg_middle_on.png) 1;}QToolButton#VLToolButton[popupMode=\"1\"] "
        "{padding-right: 7px; margin-left: 0px; margin-right: -1px;}QToolButton#VLToolButton::menu-button "
        "{background: transparent; background-image: "
        "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_common_drop_none.png); background-repeat: "
        "none;}QToolButton#VLToolButton::menu-button:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_common_drop_over.png);}QToolButton#VLToolButton::menu-button:"
        "pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/ToolBar/toolbar_common_drop_on.png);}QToolButton#VLToolButton::menu-arrow "
        "{background: transparent;}"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(IconSize());
    // QToolButton emits triggered for its default action and also for actions chosen from its
    // menu, so both give the focus back.
    connect(this, &QToolButton::triggered, this, &VLToolButton::OnActionTriggered);
}

// Expects the chain button, bar, main window. If the bar's parent is not a QMainWindow, or the
// window has no central widget, the focus stays where it is.
void VLToolButton::OnActionTriggered(QAction* /*action*/)
{
    QWidget* bar = parentWidget();
    auto* window = bar != nullptr ? qobject_cast<QMainWindow*>(bar->parentWidget()) : nullptr;
    if (window != nullptr && window->centralWidget() != nullptr)
        window->centralWidget()->setFocus();
}
