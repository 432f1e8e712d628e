/*
 * Holds folded docks as a column of turned buttons and brings a dock back when its button is
 * clicked. A title bar's hide signal leads through OnCreateDockingWidget to AddDockWidget, which
 * adds a button and hides the dock; a click shows the dock again, restores its minimum size and
 * removes the button. RemoveDockWidget finds buttons by title, while minimum sizes are kept by
 * object name, so both should differ between docks. The layout always ends with the spacer, and
 * the insert position and separator test count on it.
 */
#include "ui/widgets/VLDockingBar.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLIcons.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

// ---- VLPushButton ------------------------------------------------------------------------------------

VLPushButton::VLPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    Init();
}

VLPushButton::~VLPushButton()
{
    dock = nullptr;
}

void VLPushButton::Init()
{
    // The style sheet set by VLDockingButton selects the button by this name.
    setObjectName(QStringLiteral("VLPushButton"));
    orientation = 1;
    mirrored = false;
    dock = nullptr;
}

QSize VLPushButton::sizeHint() const
{
    // The margins are added before the swap: a hint of 60 x 20 becomes 70 x 35, and 35 x 70 for
    // vertical text.
    QSize size = QPushButton::sizeHint() + QSize(10, 15);
    if (orientation == 2)
        size.transpose();
    return size;
}

void VLPushButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (orientation == 1 && mirrored) {
        // Rotation turns about the top left corner and throws the drawing outside the widget; the
        // shift, measured along the turned axes, brings it back.
        painter.rotate(180);
        painter.translate(-width(), -height());
    } else if (orientation == 2 && mirrored) {
        painter.rotate(-90);
        // The text's start moves to the bottom left corner, from where it runs upwards.
        painter.translate(-height(), 0);
    } else if (orientation == 2) {
        painter.rotate(90);
        // The shift is a fixed 27, not the button's width: the text's top edge lands on x = 27 and
        // a point 27 below it on x = 0.
        painter.translate(0, -27);
    }
    QStyleOptionButton option;
    // Takes rectangle, palette and general state from the widget; what is particular to a push
    // button is added by hand below.
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    if (isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (menu() != nullptr)
        option.features |= QStyleOptionButton::HasMenu;
    if (autoDefault() || isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (isDown() || (menu() != nullptr && menu()->isVisible()))
        option.state |= QStyle::State_Sunken;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (!isFlat() && !isDown())
        option.state |= QStyle::State_Raised;
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    // The painter's axes are turned, so the style needs the swapped size: a widget of 27 x 80 is
    // drawn as 80 x 27.
    if (orientation == 2)
        option.rect = QRect(option.rect.topLeft(), option.rect.size().transposed());
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// ---- VLDockingBar ------------------------------------------------------------------------------------

VLDockingBar::VLDockingBar() : QDockWidget(nullptr)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedWidth(25);
    // The bar can be neither closed, moved nor floated.
    setFeatures(QDockWidget::DockWidgetVerticalTitleBar);
    setContentsMargins(0, 0, 0, 0);
    hide();
    // An empty widget replaces Qt's title bar, so no title or buttons are shown.
    setTitleBarWidget(new QWidget(this));
    contents = new QWidget(this);
    contents->setObjectName(QStringLiteral("dockingBarContents"));
    layout = new QVBoxLayout(contents);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 10, 0, 0);
    // Takes up the free height below the buttons and so keeps them at the top.
    spacer = new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layout->addItem(spacer);
    setWidget(contents);
    VLIcons::RegisterPictures();
    setStyleSheet(QStringLiteral(
        "QWidget#dockingBarContents {border-image : url(:VeliraRuzivodi/Resources/HideBar/hidebar_img_bg.png) 10 1 10 "
        "1;border-top: 10px; border-bottom: 10px; border-left: 1px; border-right: 1px; border-style: solid; "
        "border-color: transparent; margin-left: 1px;}"));
}

VLDockingBar::~VLDockingBar() = default;

bool VLDockingBar::AddDockWidget(QDockWidget* dock)
{
    auto* folded = qobject_cast<VLDockWidget*>(dock);
    const QString title = folded != nullptr ? folded->GetTitle() : (dock != nullptr ? dock->windowTitle() : QString());
    if (dock == nullptr || title.isEmpty())
        return false;
    auto* button = new VLDockingButton(dock, title.toUpper(), this);
    // Noted while folding, so that OnDockingButtonClicked can give the dock the same minimum
    // again.
    minimumSizes[dock->objectName()] = dock->minimumSize();
    // The spacer counts as one item: a count of 1 means this is the first button, 2 or more that
    // others stand above it.
    if (layout->count() > 1)
        button->AddSeparator();
    // The last index is the spacer's, so the button goes just before it: with one button present
    // the count is 2 and the new one goes to index 1.
    layout->insertWidget(layout->count() - 1, button);
    connect(button->pushButton, &QPushButton::clicked, this, &VLDockingBar::OnDockingButtonClicked);
    buttons.append(button);
    show();
    repaint();
    dock->hide();
    return true;
}

void VLDockingBar::TakeButton(VLDockingButton* button)
{
    // Layout and list forget the button at once, while close() only schedules its deletion. Counts
    // are therefore right immediately, and the pointer stays valid until control returns to the
    // event loop.
    layout->removeWidget(button);
    buttons.removeOne(button);
    button->close();
}

void VLDockingBar::Tidy()
{
    // When the top button has gone, the next one moves up and must lose its line.
    if (!buttons.isEmpty())
        buttons.first()->HideSeparator();
    else
        hide();
    repaint();
}

void VLDockingBar::RemoveDockWidget(QDockWidget* dock)
{
    if (dock == nullptr)
        return;
    auto* folded = qobject_cast<VLDockWidget*>(dock);
    const QString title = folded != nullptr ? folded->GetTitle() : dock->windowTitle();
    for (VLDockingButton* button : buttons) {
        // Case is ignored because the button carries the title in capitals. The loop has to stop
        // after a match, as TakeButton changes the list being walked.
        if (button->GetText().compare(title, Qt::CaseInsensitive) == 0) {
            TakeButton(button);
            break;
        }
    }
    Tidy();
}

void VLDockingBar::RemoveAllButtons()
{
    // Runs backwards because TakeButton shortens the list: three buttons go as 2, 1, 0 and none is
    // skipped.
    for (qsizetype i = buttons.size() - 1; i >= 0; --i)
        TakeButton(buttons[i]);
}

void VLDockingBar::OnCreateDockingWidget()
{
    // sender() is null when the slot is called directly, and then nothing is folded.
    if (QObject* bar = sender()) {
        if (auto* dock = qobject_cast<VLDockWidget*>(bar->parent()))
            AddDockWidget(dock);
    }
}

void VLDockingBar::OnDockingButtonClicked()
{
    auto* pushButton = qobject_cast<VLPushButton*>(sender());
    if (pushButton == nullptr)
        return;
    // The guarded pointer is null once the dock has been destroyed; the button is then just
    // removed.
    if (QWidget* dock = pushButton->dock) {
        dock->show();
        // Clears the fold for the current mode only; other modes keep their entries.
        if (auto* folded = qobject_cast<VLDockWidget*>(dock))
            folded->SetDockedInBar(Velira::PlayMode(), false);
        const auto size = minimumSizes.constFind(dock->objectName());
        if (size != minimumSizes.constEnd())
            dock->setMinimumSize(*size);
        else
            dock->setMinimumWidth(dock->width() - 30);
    }
    if (auto* button = qobject_cast<VLDockingButton*>(pushButton->parentWidget()))
        TakeButton(button);
    Tidy();
}

// ---- VLDockingButton ---------------------------------------------------------------------------------

VLDockingButton::VLDockingButton(QWidget* dock, const QString& text, VLDockingBar* /*bar*/) : QWidget(nullptr)
{
    // The widget starts without a parent; inserting it into the bar's layout gives it one.
    pushButton = new VLPushButton(text, this);
    pushButton->dock = dock;
    layout = new QVBoxLayout(this);
    layout->setSpacing(7);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pushButton);
    pushButton->orientation = 2;
    pushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    pushButton->mirrored = false;
    pushButton->setStyleSheet(
        QStringLiteral("QPushButton#VLPushButton {border-image: none; border-width: 0px; background: transparent; "
                       "font: %1; color: %2; border-style: none;}QPushButton#VLPushButton:hover {color: %3;}"
                       "QPushButton#VLPushButton:pressed {padding: 0px 0px 0px 0px;}")
            .arg(g_colorAndStyleSheet.VL_FONT_BASE_STRENGTH_SIZE, g_colorAndStyleSheet.VL_FONT_TAB_NORMAL_COLOR,
                 g_colorAndStyleSheet.VL_FONT_DOCK_OVER_COLOR));
}

VLDockingButton::~VLDockingButton() = default;

void VLDockingButton::AddSeparator()
{
    separator = new QLabel(this);
    separator->setFixedHeight(2);
    separator->setStyleSheet(QStringLiteral(
        "border-image: url(:VeliraRuzivodi/Resources/HideBar/hidebar_img_bar.png) 1; border-width: 1px;"));
    // Index 0 places the line above the push button.
    layout->insertWidget(0, separator);
}

void VLDockingButton::HideSeparator()
{
    if (separator == nullptr)
        return;
    // The label is kept, so a second call does no harm and GetSeparator still returns it.
    layout->removeWidget(separator);
    separator->hide();
}

QString VLDockingButton::GetText() const
{
    return pushButton->text();
}

void VLDockingButton::closeEvent(QCloseEvent* event)
{
    // The push button may be the sender of the click being handled: everything goes once control is
    // back in the event loop.
    hide();
    deleteLater();
    event->accept();
}
