#include "ui/widgets/VLTabWidget.h"

#include <QtCore/QFile>

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

CloseButton::CloseButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("closeButton"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Close Tab"));
    setStyleSheet(
        QStringLiteral("QPushButton#closeButton {background: transparent; border-image: "
                       "url(:/VeliraRuzivodi/Resources/Popup/pop_btn_close_none.png);}QPushButton#closeButton:hover "
                       "{border-image: url(:/VeliraRuzivodi/Resources/Popup/pop_btn_close_over.png);}"));
    // Without the program's picture the button shows the cross itself.
    if (!QFile::exists(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_btn_close_none.png")))
        setText(QStringLiteral("\u00d7"));
    setFixedSize(11, 12);
}

void CloseButton::enterEvent(QEnterEvent* event)
{
    if (isEnabled())
        update();
    QPushButton::enterEvent(event);
}

void CloseButton::leaveEvent(QEvent* event)
{
    if (isEnabled())
        update();
    QPushButton::leaveEvent(event);
}

VLQTabWidgetEdit::VLQTabWidgetEdit(QWidget* parent) : QTabWidget(parent) {}

void VLQTabWidgetEdit::SetupPlusTab()
{
    setTabsClosable(true);
    setMovable(false);
    hintLabel = new QLabel(tr(" Press \"+\" to add tabs."), this);
    hintLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const int plusIndex = addTab(hintLabel, QString());
    plusButton = new QPushButton(this);
    plusButton->setObjectName(QStringLiteral("PlusButton"));
    plusButton->setFixedSize(12, 12);
    plusButton->setContentsMargins(10, 0, 0, 0);
    plusButton->setStyleSheet(QStringLiteral(
        "QPushButton#PlusButton {background: transparent; border-image: none; image: "
        "url(:/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_add_none.png);}QPushButton#PlusButton:hover "
        "{image: url(:/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_add_overpress.png);}"));
    // Without the program's picture the button shows the sign itself.
    if (!QFile::exists(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_add_none.png")))
        plusButton->setText(QStringLiteral("+"));
    QTabBar* bar = tabBar();
    if (QWidget* close = bar->tabButton(plusIndex, QTabBar::RightSide)) {
        bar->setTabButton(plusIndex, QTabBar::RightSide, nullptr);
        close->deleteLater();
    }
    bar->setTabButton(plusIndex, QTabBar::LeftSide, plusButton);
    setTabEnabled(plusIndex, false);
    connect(plusButton, &QPushButton::clicked, this, &VLQTabWidgetEdit::PlusButtonClicked);
}

void VLQTabWidgetEdit::InsertTab(QWidget* widget, const QString& label)
{
    addTab(widget, label);
    const int plus = count() - 2;
    QTabBar* bar = tabBar();
    auto* close = new CloseButton(this);
    // Closing asks for the tab that carries the button at the time of the click.
    connect(close, &QPushButton::clicked, this, [this, close] {
        QTabBar* tabBar = this->tabBar();
        for (int i = 0; i < tabBar->count(); ++i) {
            if (tabBar->tabButton(i, QTabBar::RightSide) == close) {
                emit tabCloseRequested(i);
                return;
            }
        }
    });
    const int added = count() - 1;
    if (QWidget* old = bar->tabButton(added, QTabBar::RightSide)) {
        bar->setTabButton(added, QTabBar::RightSide, nullptr);
        old->deleteLater();
    }
    bar->setTabButton(added, QTabBar::RightSide, close);
    bar->moveTab(plus, plus + 1);
    setCurrentIndex(plus);
    setTabEnabled(plus + 1, false);
}

VLTabWidget::VLTabWidget(QWidget* page, const QString& title)
{
    Build();
    tabs->addTab(page, title);
    Connect();
}

VLTabWidget::VLTabWidget() : hasPlusTab(true)
{
    Build();
    tabs->SetupPlusTab();
    Connect();
}

void VLTabWidget::Build()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VLTabWidget"));
    resize(127, 45);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setAutoFillBackground(true);

    baseLayout = new QVBoxLayout(this);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("border:none;"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("frameLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    frameLayout->addLayout(horizontalLayout);
    baseLayout->addWidget(frame);

    tabs = new VLQTabWidgetEdit(frame);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    tabs->setTabPosition(QTabWidget::North);
    tabs->setTabShape(QTabWidget::Rounded);
    tabs->setElideMode(Qt::ElideNone);
    tabs->setDocumentMode(true);
    tabs->setTabsClosable(false);
    tabs->setMovable(true);
    horizontalLayout->addWidget(tabs);
}

void VLTabWidget::Connect()
{
    currentConnection = connect(tabs, &QTabWidget::currentChanged, this, &VLTabWidget::currentChanged);
    closeConnection = connect(tabs, &QTabWidget::tabCloseRequested, this, &VLTabWidget::tabCloseRequested);
}

void VLTabWidget::Disconnect()
{
    disconnect(currentConnection);
    disconnect(closeConnection);
}

void VLTabWidget::AddTab(QWidget* widget, const QString& label)
{
    if (hasPlusTab)
        tabs->InsertTab(widget, label);
    else
        tabs->addTab(widget, label);
}

void VLTabWidget::SetCurrentIndex(int index)
{
    Disconnect();
    tabs->setCurrentIndex(index);
    Connect();
}

void VLTabWidget::tabCloseRequested(int index)
{
    emit TabClosed(index);
    delete tabs->widget(index);
    SetCurrentIndex(index > 0 ? index - 1 : 0);
}
