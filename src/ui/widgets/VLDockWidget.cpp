/*
 * Puts a custom title bar on a dock and turns its button clicks into folding, floating and
 * closing. The bar's slots re-emit the hide and float clicks as signals; the dock records the fold
 * or toggles floating, and a docking bar, if set, receives the hide signal too. The floating state
 * lives both in Qt and in the title bar's flag, and topLevelChanged keeps the two in step. The
 * buttons react only after ConnectButtons, which needs SetDockingBar called before it to reach the
 * docking bar.
 */
#include "ui/widgets/VLDockWidget.h"

#include "engine/core/VersionInfo.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/DockMenuHost.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLIcons.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace {

// The buttons show their picture as a background, which gives them no size of their own: they are
// as high as the bar, and the pictures are centred in them.
constexpr int kButtonSize = 20;

// The sheet of a title-bar button: its picture at rest and under the pointer.
QString ButtonStyle(const QString& name, const char* picture)
{
    // The two-argument arg() fills both places of each marker in one pass: "CloseButton" and
    // "win_close" give QToolButton#CloseButton with WidgetTitlebar_btn_win_close_none.png at rest
    // and WidgetTitlebar_btn_win_close_over.png under the pointer.
    return QStringLiteral("QToolButton#%1{background-image: "
                          "url(:VeliraRuzivodi/Resources/WidgetTitleBar/WidgetTitlebar_btn_%2_none.png); "
                          "background-repeat: none; background-position: center; border: none;}"
                          "QToolButton#%1:hover{background-image: "
                          "url(:VeliraRuzivodi/Resources/WidgetTitleBar/WidgetTitlebar_btn_%2_over.png);}")
        .arg(name, QLatin1String(picture));
}

} // namespace

// ---- VLDockWidget ------------------------------------------------------------------------------------

VLDockWidget::VLDockWidget(QWidget* mainWindow) : QDockWidget(nullptr)
{
    // Null when the widget does not implement DockMenuHost.
    this->mainWindow = dynamic_cast<DockMenuHost*>(mainWindow);
    titleBar = new VLDockWidgetTitleBar(this, mainWindow);
    titleBar->setObjectName(QStringLiteral("m_TitleBar"));
    setTitleBarWidget(titleBar);
    connect(this, &QDockWidget::dockLocationChanged, titleBar, &VLDockWidgetTitleBar::OnSetTitleBarLayout);
    // Connected here, before ConnectButtons can add the docking bar as a second receiver. Qt calls
    // slots in connection order, so the fold is recorded before the bar hides the dock.
    connect(titleBar, &VLDockWidgetTitleBar::HideDockWidget, this, &VLDockWidget::OnHideButtonClicked);
    connect(titleBar, &VLDockWidgetTitleBar::FloatingButtonClicked, this, &VLDockWidget::OnClickedFloatingButton);
    connect(this, &QDockWidget::topLevelChanged, this, &VLDockWidget::OnFloatingDockWidget);
}

VLDockWidget::~VLDockWidget() = default;

void VLDockWidget::SetDockedInBar(int mode, bool docked)
{
    // QVariantMap keys are strings, so mode 2 is stored under "2".
    foldedByMode[QString::number(mode)] = docked;
}

bool VLDockWidget::IsDockedInBar(int mode) const
{
    // constFind leaves the map as it is; operator[] would add an entry merely by asking.
    const auto entry = foldedByMode.constFind(QString::number(mode));
    return entry != foldedByMode.constEnd() && entry->toBool();
}

void VLDockWidget::TouchModeEntry(int mode)
{
    // Writes the answer back: a missing entry becomes false, an existing one keeps its value.
    SetDockedInBar(mode, IsDockedInBar(mode));
}

void VLDockWidget::SaveDockingState(QSettings& settings)
{
    TouchModeEntry(Velira::PlayMode());
    settings.setValue(objectName().toUpper(), foldedByMode);
}

QString VLDockWidget::GetTitle() const
{
    return titleBar->GetTitle();
}

void VLDockWidget::OnHideButtonClicked()
{
    // Only the record is made here; hiding the dock is the work of the docking bar's slot on the
    // same signal.
    SetDockedInBar(Velira::PlayMode(), true);
}

void VLDockWidget::OnClickedFloatingButton()
{
    const bool floatIt = !isFloating();
    // The flag goes first because setFloating emits topLevelChanged at once. OnFloatingDockWidget
    // then finds flag and state equal and returns, and the button is restyled once, below.
    titleBar->floating = floatIt;
    setFloating(floatIt);
    titleBar->UpdateFloatingButton();
}

void VLDockWidget::OnFloatingDockWidget(bool floatingNow)
{
    // Unequal values mean the dock was floated or docked without the button, for example by
    // dragging it, and the button has to catch up.
    if (titleBar->floating == floatingNow)
        return;
    titleBar->floating = floatingNow;
    titleBar->UpdateFloatingButton();
}

void VLDockWidget::closeEvent(QCloseEvent* event)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
    settings.beginGroup(QStringLiteral("Docking"));
    SaveDockingState(settings);
    settings.endGroup();
    QDockWidget::closeEvent(event);
}

// ---- VLDockWidgetTitleBar ------------------------------------------------------------------------------

VLDockWidgetTitleBar::VLDockWidgetTitleBar(QWidget* dock, QWidget* mainWindow)
    : QWidget(dock), mainWindow(dynamic_cast<DockMenuHost*>(mainWindow))
{
    frame = new QFrame(this);
    titleLabel = new QLabel(frame);
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    outerLayout = new QHBoxLayout(this);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(frame);
    // Stays empty until OnSetTitleBarLayout first runs; that slot decides which widgets appear and
    // in what order.
    innerLayout = new QHBoxLayout(frame);
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    CreateButtons();
    setStyleSheet(
        QStringLiteral(
            "QFrame{background-image : url(:VeliraRuzivodi/Resources/WidgetTitleBar/WidgetTitlebar_img_bg.png);"
            "border-left: 1px; border-top: 0px; border-right: 1px; border-style: solid; border-color: %1;} "
            "QLabel { background : transparent; border: none;}")
            .arg(g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
}

VLDockWidgetTitleBar::~VLDockWidgetTitleBar() = default;

void VLDockWidgetTitleBar::CreateButtons()
{
    VLIcons::RegisterPictures();
    struct TitleButton
    {
        // A reference to the member pointer, so that the loop below can create each button and
        // store it in its member through the table.
        QToolButton*& button;
        const char* name;
        const char* picture;
    };
    const TitleButton titleButtons[] = {
        {hideLeftButton, "HideButtonLeft", "hidden_left"},
        {hideRightButton, "HideButtonRight", "hidden_right"},
        {closeButton, "CloseButton", "win_close"},
        {floatButton, "FloatingButton", "win_floating"},
    };
    for (const TitleButton& entry : titleButtons) {
        entry.button = new QToolButton(this);
        // The name must be set before the style sheet is built, as the sheet selects the button by
        // it.
        entry.button->setObjectName(QLatin1String(entry.name));
        entry.button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        entry.button->setFixedSize(kButtonSize, kButtonSize);
        entry.button->setStyleSheet(ButtonStyle(entry.button->objectName(), entry.picture));
    }
    floatButton->setVisible(true);
}

QSize VLDockWidgetTitleBar::sizeHint() const
{
    auto* dock = qobject_cast<QDockWidget*>(parentWidget());
    // A vertical title bar runs along the dock's side, so width and height swap. A parent that is
    // not a dock gets the horizontal size.
    if (dock != nullptr && dock->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar))
        return QSize(20, 100);
    return QSize(100, 20);
}

QSize VLDockWidgetTitleBar::minimumSizeHint() const
{
    return sizeHint();
}

void VLDockWidgetTitleBar::SetDockingBar(VLDockingBar* bar)
{
    if (bar != nullptr)
        dockingBar = bar;
}

void VLDockWidgetTitleBar::ConnectButtons()
{
    // Both hide buttons share one slot, since OnSetTitleBarLayout shows at most one of them at a
    // time.
    connect(hideLeftButton, &QToolButton::clicked, this, &VLDockWidgetTitleBar::OnHideButtonClicked);
    connect(hideRightButton, &QToolButton::clicked, this, &VLDockWidgetTitleBar::OnHideButtonClicked);
    // The docking bar finds the dock through the signal's sender, so the signal has to come from
    // this title bar, whose parent is the dock.
    if (dockingBar != nullptr)
        connect(this, &VLDockWidgetTitleBar::HideDockWidget, dockingBar, &VLDockingBar::OnCreateDockingWidget);
    if (QWidget* dock = parentWidget())
        connect(closeButton, &QToolButton::clicked, dock, &QWidget::close);
    connect(floatButton, &QToolButton::clicked, this, &VLDockWidgetTitleBar::OnClickedFloatingButton);
}

void VLDockWidgetTitleBar::DisconnectButtons()
{
    // Undoes ConnectButtons link by link. To change to another docking bar, call this before
    // SetDockingBar: the hide signal is cut from the bar stored now, and a former bar would stay
    // connected. The dock's own links from its constructor remain.
    disconnect(hideLeftButton, &QToolButton::clicked, this, &VLDockWidgetTitleBar::OnHideButtonClicked);
    disconnect(hideRightButton, &QToolButton::clicked, this, &VLDockWidgetTitleBar::OnHideButtonClicked);
    if (dockingBar != nullptr)
        disconnect(this, &VLDockWidgetTitleBar::HideDockWidget, dockingBar, &VLDockingBar::OnCreateDockingWidget);
    if (QWidget* dock = parentWidget())
        disconnect(closeButton, &QToolButton::clicked, dock, &QWidget::close);
    disconnect(floatButton, &QToolButton::clicked, this, &VLDockWidgetTitleBar::OnClickedFloatingButton);
}

QString VLDockWidgetTitleBar::GetTitle() const
{
    return titleLabel->text();
}

void VLDockWidgetTitleBar::UpdateFloatingButton()
{
    floatButton->setStyleSheet(ButtonStyle(floatButton->objectName(), floating ? "win_refloating" : "win_floating"));
    floatButton->setToolTip(floating ? tr("Dock") : tr("Float"));
}

void VLDockWidgetTitleBar::OnSetTitleBarLayout(Qt::DockWidgetArea area)
{
    // removeWidget drops only the layout item and deletes nothing, so the same widgets can be
    // added again in a new order. Widgets the last order left out are passed over.
    if (innerLayout->count() > 0) {
        for (QWidget* widget :
             {static_cast<QWidget*>(closeButton), static_cast<QWidget*>(floatButton), static_cast<QWidget*>(titleLabel),
              static_cast<QWidget*>(hideLeftButton), static_cast<QWidget*>(hideRightButton)})
            innerLayout->removeWidget(widget);
    }
    // The hide button sits at the end facing the window's centre and the close button at the outer
    // end, so left and right mirror each other. Other areas get no hide button.
    QList<QWidget*> order;
    if (area == Qt::LeftDockWidgetArea)
        order = {closeButton, floatButton, titleLabel, hideLeftButton};
    else if (area == Qt::RightDockWidgetArea)
        order = {hideRightButton, titleLabel, floatButton, closeButton};
    else
        order = {titleLabel, floatButton, closeButton};
    for (QWidget* widget : order)
        innerLayout->addWidget(widget);
    // A button left out of the order would otherwise stay visible where it last stood.
    hideLeftButton->setVisible(area == Qt::LeftDockWidgetArea);
    hideRightButton->setVisible(area == Qt::RightDockWidgetArea);
    // Alignment belongs to the layout item, which was just created anew, so it has to be set again
    // after each rebuild.
    innerLayout->setAlignment(titleLabel, Qt::AlignHCenter | Qt::AlignVCenter);
}

void VLDockWidgetTitleBar::OnHideButtonClicked()
{
    emit HideDockWidget();
}

void VLDockWidgetTitleBar::OnClickedFloatingButton()
{
    emit FloatingButtonClicked();
}

void VLDockWidgetTitleBar::contextMenuEvent(QContextMenuEvent* event)
{
    if (mainWindow == nullptr)
        return;
    // Called before the action lists are read, so that the menu is built from the host's state
    // after the update.
    mainWindow->UpdateDockMenuActions(false);
    // The menu lives on the stack for the length of exec. Adding an existing QAction does not hand
    // over ownership, so the host's actions outlive it.
    QMenu menu(this);
    for (QAction* action : mainWindow->DockShowActions()) {
        if (action != nullptr)
            menu.addAction(action);
    }
    // Docking actions appear from two upwards; a list of one adds neither entry nor separator.
    // Null entries count towards the size but are skipped below.
    if (const QList<QAction*> docking = mainWindow->DockDockingActions(); docking.size() > 1) {
        menu.addSeparator();
        for (QAction* action : docking) {
            if (action != nullptr)
                menu.addAction(action);
        }
    }
    menu.exec(event->globalPos());
}
