/*
 * Puts a skinned title bar on a dock and turns its clicks into floating, docking, maximising,
 * restoring and closing. The bar answers a click with a signal alone; the dock's slots do the work
 * and keep the bar's floating and maximized flags in step. Both classes share these two flags, and
 * UpdateButtons has to follow a change to either, because it picks the pictures from them. A float
 * or dock that does not start at the button arrives through topLevelChanged and sets the same
 * flag.
 */
#include "ui/widgets/VLMainDockWidget.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLIcons.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace {

// The buttons show their picture as a background, which gives them no size of their own: they take
// the size of the pictures.
constexpr int kButtonSize = 24;

// The sheet selects by object name, so button must equal the name the widget carries. "MaxButton"
// with "fit" gives QToolButton#MaxButton the picture ..._btn_win_fit_none.png, and
// ..._fit_over.png under the mouse.
QString ButtonStyle(const char* button, const char* picture)
{
    return QStringLiteral("QToolButton#%1 {background-image: "
                          "url(:VeliraRuzivodi/Resources/WidgetTitleBar/WidgetTitlebar_btn_win_%2_none.png);"
                          "background-repeat: none; background-position: center; border: none;}"
                          "QToolButton#%1:hover {background-image: "
                          "url(:VeliraRuzivodi/Resources/WidgetTitleBar/WidgetTitlebar_btn_win_%2_over.png);}")
        .arg(QLatin1String(button), QLatin1String(picture));
}

QToolButton* CreateButton(QWidget* parent, const char* name, const char* picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setStyleSheet(ButtonStyle(name, picture));
    return button;
}

} // namespace

// ---- VLMainDockWidgetTitleBar ---------------------------------------------------------------------------

VLMainDockWidgetTitleBar::VLMainDockWidgetTitleBar(QWidget* parent) : QWidget(parent)
{
    Velira::VLIcons::RegisterPictures();
    backgroundFrame = new QFrame(this);
    titleLabel = new QLabel(this);
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    floatingButton = CreateButton(this, "FloatingButton", "floating");
    maxButton = CreateButton(this, "MaxButton", "fit");
    // Matches floating = false at the start; an explicitly hidden child stays hidden when the bar
    // itself is shown.
    maxButton->hide();
    closeButton = CreateButton(this, "CloseButton", "close");

    outerLayout = new QHBoxLayout(this);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout = new QHBoxLayout(backgroundFrame);
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // The inner layout belongs to the frame, so adding the label and the buttons makes them
    // children of the frame instead of the bar.
    innerLayout->addWidget(titleLabel, 0, Qt::AlignCenter);
    innerLayout->addWidget(floatingButton);
    innerLayout->addWidget(maxButton);
    innerLayout->addWidget(closeButton);
    titleLabel->setAlignment(Qt::AlignCenter);
    outerLayout->addWidget(backgroundFrame);

    connect(floatingButton, &QToolButton::clicked, this, &VLMainDockWidgetTitleBar::OnClickedFloatingButton);
    connect(maxButton, &QToolButton::clicked, this, &VLMainDockWidgetTitleBar::OnClickedMaxButton);
    connect(closeButton, &QToolButton::clicked, this, &VLMainDockWidgetTitleBar::OnClickedCloseButton);

    // QLabel derives from QFrame, so the frame rule matches the title too; the QLabel rule behind
    // it takes the picture and border off the title again.
    setStyleSheet(
        QStringLiteral(
            "QFrame{background-image: url(:VeliraRuzivodi/Resources/WidgetTitleBar/WidgetTitlebar_img_bg.png); "
            "border-left: 1px; border-right: 1px; border-top: 0px; border-style: solid; border-color: "
            "%1;}QLabel {background: transparent; border: none;}")
            .arg(Velira::g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
}

VLMainDockWidgetTitleBar::~VLMainDockWidgetTitleBar() = default;

void VLMainDockWidgetTitleBar::UpdateButtons()
{
    floatingButton->setStyleSheet(ButtonStyle("FloatingButton", floating ? "refloating" : "floating"));
    maxButton->setVisible(floating);
    maxButton->setStyleSheet(ButtonStyle("MaxButton", maximized ? "resize" : "fit"));
}

void VLMainDockWidgetTitleBar::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    // The base handler ignores the press, which lets it travel on to the dock, where Qt starts the
    // drag.
    QWidget::mousePressEvent(event);
}

// The event is not handed to the base class and stays accepted, so the dock's own double-click
// handling does not toggle floating a second time.
void VLMainDockWidgetTitleBar::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    if (floating)
        emit MaxButtonClicked();
    else
        emit FloatingButtonClicked();
}

void VLMainDockWidgetTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging a maximised dock moves it out of the screen-filling place, so it counts as restored.
    if (floating && maximized) {
        // Maximize leaves the window state normal, so isMaximized() answers false for a dock
        // filled that way and the flag drops on the first move. The next click on the maximise
        // button then fills the screen again and records the place the dock was dragged to.
        maximized = parentWidget() != nullptr && parentWidget()->isMaximized();
        UpdateButtons();
    }
    QWidget::mouseMoveEvent(event);
}

void VLMainDockWidgetTitleBar::OnClickedFloatingButton()
{
    emit FloatingButtonClicked();
}

void VLMainDockWidgetTitleBar::OnClickedMaxButton()
{
    emit MaxButtonClicked();
}

void VLMainDockWidgetTitleBar::OnClickedCloseButton()
{
    emit CloseButtonClicked();
}

// ---- VLMainDockWidget -----------------------------------------------------------------------------------

VLMainDockWidget::VLMainDockWidget(QWidget* parent, QWidget* owner) : QDockWidget(parent), owner(owner)
{
    titleBar = new VLMainDockWidgetTitleBar(this);
    titleBar->setObjectName(QStringLiteral("m_TitleBar"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setTitleBarWidget(titleBar);
    normalGeometry = geometry();
    connect(titleBar, &VLMainDockWidgetTitleBar::FloatingButtonClicked, this,
            &VLMainDockWidget::OnClickedFloatingButton);
    connect(titleBar, &VLMainDockWidgetTitleBar::MaxButtonClicked, this, &VLMainDockWidget::OnClickedMaxButton);
    connect(titleBar, &VLMainDockWidgetTitleBar::CloseButtonClicked, this, &VLMainDockWidget::OnClickedCloseButton);
    connect(this, &QDockWidget::topLevelChanged, this, &VLMainDockWidget::OnFloatingDockWidget);
    // Every caller that renames the window (a file opened, a project saved) renames the bar too.
    connect(this, &QWidget::windowTitleChanged, titleBar->GetTitleLabel(), &QLabel::setText);
}

VLMainDockWidget::~VLMainDockWidget() = default;

// The geometry is recorded before the resize, so a call on a dock that already fills its screen
// would record the filled one. The screen is the one under the dock's centre, or the dock's own
// when the centre lies on none. An available area of 1920 x 1040 gives a dock of 1920 x 1039. The
// maximized flag is left to the caller.
void VLMainDockWidget::Maximize()
{
    normalGeometry = geometry();
    QScreen* screen = QApplication::screenAt(geometry().center());
    if (screen == nullptr)
        screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    setGeometry(area.x(), area.y(), area.width(), area.height() - 1);
    showNormal();
}

void VLMainDockWidget::OnClickedFloatingButton()
{
    const bool floatIt = !isFloating();
    // Set ahead of setFloating, which emits topLevelChanged: OnFloatingDockWidget then finds the
    // flag already equal and returns, and the buttons are updated once, below.
    titleBar->floating = floatIt;
    setFloating(floatIt);
    titleBar->UpdateButtons();
}

void VLMainDockWidget::OnClickedMaxButton()
{
    if (titleBar->maximized) {
        setGeometry(normalGeometry);
        showNormal();
        titleBar->maximized = false;
    } else {
        Maximize();
        titleBar->maximized = true;
    }
    titleBar->UpdateButtons();
}

void VLMainDockWidget::OnClickedCloseButton()
{
    // On a dock without delete-on-close this just hides it, so the signal can still be sent; it
    // goes out whatever close() answers.
    close();
    emit CloseButtonClicked();
}

void VLMainDockWidget::OnFloatingDockWidget(bool floating)
{
    if (titleBar->floating == floating)
        return;
    titleBar->floating = floating;
    titleBar->UpdateButtons();
}
