#include "ui/dialogs/DialogSelector.h"

#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitSelectorResources()
{
    Q_INIT_RESOURCE(popup);
}

namespace dialog_selector {

QString Translate(const char* text)
{
    return QCoreApplication::translate("DialogSelector", text);
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/") + QLatin1String(icon)));
    button->setText(Translate(text));
    return button;
}

// A panel with a grid layout around its one child.
void Around(QFrame* frame, QWidget* child, const char* layoutName)
{
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QLatin1String(layoutName));
    grid->addWidget(child, 0, 0);
}

} // namespace dialog_selector

DialogSelector::DialogSelector(QWidget* parent) : VLDialog(parent)
{
    namespace S = dialog_selector;
    InitSelectorResources();
    setObjectName(QStringLiteral("DialogSelector"));
    resize(329, 312);
    setStyleSheet(QString());
    setSizeGripEnabled(true);
    setWindowTitle(S::Translate(QT_TRANSLATE_NOOP("DialogSelector", "Selector")));

    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_3"));
    top->setHorizontalSpacing(0);
    top->setVerticalSpacing(10);
    top->setContentsMargins(4, 4, 4, 10);
    auto* outer = new VLOutterFrame(this);
    auto* inner = new VLSubFrame(outer);
    listWidget = new QListWidget(inner);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    S::Around(inner, listWidget, "gridLayout");
    S::Around(outer, inner, "gridLayout_2");
    top->addWidget(outer, 0, 0);
    top->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(1);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton =
        S::NewButton(this, "okButton", QT_TRANSLATE_NOOP("DialogSelector", "OK"), "pop_txtbtn1_icon_ok_none.png");
    cancelButton = S::NewButton(this, "cancelButton", QT_TRANSLATE_NOOP("DialogSelector", "CANCEL"),
                                "pop_txtbtn1_icon_cancel_none.png");
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(buttons, 2, 0);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new Velira::TitleBar(this, windowTitle(), true, true);
    top->setMenuBar(titleBar);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    InstallSpinBoxFilters();
}

DialogSelector::~DialogSelector() = default;
