#include "ui/dialogs/DialogPosFileLoad.h"

#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PopupButtonStyle.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace Velira {

namespace {

QPushButton* NewAnswerButton(QWidget* parent, const char* name, const QString& text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QLatin1String(icon)), text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setStyleSheet(PopupButtonStyleSheet(
        QStringLiteral("QPushButton {color: %1;}").arg(g_colorAndStyleSheet.VL_FONT_BUTTON_NORMAL_COLOR)));
    return button;
}

} // namespace

DialogPosFileLoad::DialogPosFileLoad(QWidget* parent) : VLDialog(parent)
{
    InitDialogResources();
    setObjectName(QStringLiteral("DialogPosFileLoad"));
    setWindowTitle(tr("Load Pose & Size"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(297, 187);

    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout_3"));
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(10);
    layout->setContentsMargins(4, 4, 4, 10);
    layout->setMenuBar(new TitleBar(this, windowTitle(), true, false));

    auto* outer = new VLOutterFrame(this);
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    auto* outerLayout = new QGridLayout(outer);
    outerLayout->setContentsMargins(20, 20, 20, 20);
    outerLayout->setHorizontalSpacing(0);
    outerLayout->setVerticalSpacing(10);
    label = new QLabel(tr("Do you want to load Pose and Size file too?"), outer);
    label->setObjectName(QStringLiteral("label"));
    outerLayout->addWidget(label, 0, 0);
    auto* choices = new VLSubFrame(outer);
    choices->setFrameShape(QFrame::StyledPanel);
    choices->setFrameShadow(QFrame::Raised);
    auto* choiceLayout = new QGridLayout(choices);
    auto* sameAvatar = new QRadioButton(tr("For the same Avatar"), choices);
    sameAvatar->setObjectName(QStringLiteral("ui_Load_Pos_same_Avatar"));
    auto* otherSize = new QRadioButton(tr("For the different size Avatar"), choices);
    otherSize->setObjectName(QStringLiteral("ui_Load_Pos_different_size_Avatar"));
    otherSize->setChecked(true);
    choiceLayout->addWidget(sameAvatar, 0, 0);
    choiceLayout->addWidget(otherSize, 1, 0);
    avatarChoice = new QButtonGroup(this);
    avatarChoice->addButton(sameAvatar, 0);
    avatarChoice->addButton(otherSize, 1);
    outerLayout->addWidget(choices, 1, 0);
    choices->hide();
    layout->addWidget(outer, 0, 0);
    layout->addItem(new QSpacerItem(20, 23, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(1);
    okButton =
        NewAnswerButton(this, "okButton", tr("YES"), ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    okButton->setDefault(true);
    cancelButton = NewAnswerButton(this, "cancelButton", tr("NO"),
                                   ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 0);

    label->setVisible(true);
    resize(minimumSizeHint());
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    InstallSpinBoxFilters();
}

DialogPosFileLoad::~DialogPosFileLoad() = default;

} // namespace Velira
