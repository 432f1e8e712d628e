/*
 * Lays out a frameless dialog that asks how much of a pose or motion file to load, and remembers
 * the last accepted answer. The constructor fills the controls from the settings store before it
 * connects its own handlers, so restoring an answer sets off none of them. OK accepts the dialog
 * and then writes the controls back under the same keys, while RESET touches the controls alone.
 * LoadCode turns the dialog's result and the radio buttons into one number.
 */
#include "ui/dialogs/DialogPosFileLoad2.h"

#include "engine/core/VersionInfo.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PopupButtonStyle.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace detail_dialogposfileload2 {

// Used both when the store has no rate and when RESET is pressed, so the two agree.
constexpr double kPoseLoadDefaultRate = 30.0;

// The store of the remembered answer; its group is "LoadMotion".
QSettings PoseLoadDialogStore()
{
    // Qt takes the two texts as organization and application name. Each call opens a new object on
    // the same data, so the caller has to enter the group every time.
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Dialog"));
}

const QString kPoseLoadGroup = QStringLiteral("LoadMotion");

QPushButton* NewPoseLoadButton(QWidget* parent, const char* name, const QString& text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QLatin1String(icon)), text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setStyleSheet(PopupButtonStyleSheet(
        QStringLiteral("QPushButton {color: %1;}").arg(g_colorAndStyleSheet.VL_FONT_BUTTON_NORMAL_COLOR)));
    return button;
}

} // namespace detail_dialogposfileload2

using namespace detail_dialogposfileload2;

DialogPosFileLoad2::DialogPosFileLoad2(QWidget* parent, const QString& title) : VLDialog(parent)
{
    InitDialogResources();
    setObjectName(QStringLiteral("DialogPosFileLoad2"));
    setWindowTitle(tr("Dialog"));
    resize(307, 239);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(10);
    layout->setContentsMargins(4, 4, 4, 10);

    auto* outer = new VLOutterFrame(this);
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setSpacing(10);
    outerLayout->setContentsMargins(20, 20, 20, 10);
    auto* question = new QLabel(tr("Select load pose type."), outer);
    question->setObjectName(QStringLiteral("label"));
    outerLayout->addWidget(question);
    // Both radio buttons get this box as parent, and Qt makes radio buttons of one parent
    // exclusive. LoadCode and OnAccepted rely on that when they look at loadAll alone.
    auto* group = new QGroupBox(outer);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* groupLayout = new QVBoxLayout(group);
    // A button reads a single "&" as the mark of its key letter: the doubled one shows as itself.
    loadAll = new QRadioButton(tr("Avatar Size + Joint Rotation && Position"), group);
    loadAll->setObjectName(QStringLiteral("ui_Load_Pos_All"));
    loadAll->setChecked(true);
    rotationOnly = new QRadioButton(tr("Joint Rotation"), group);
    rotationOnly->setObjectName(QStringLiteral("ui_Load_Pos_Joint_Rotation_Only"));
    groupLayout->addWidget(loadAll);
    groupLayout->addWidget(rotationOnly);
    outerLayout->addWidget(group);
    transitionHeading = new QLabel(tr("Transition Animation"), outer);
    transitionHeading->setObjectName(QStringLiteral("label_2"));
    outerLayout->addWidget(transitionHeading);
    transitionFrame = new VLSubFrame(outer);
    transitionFrame->setFrameShape(QFrame::StyledPanel);
    transitionFrame->setFrameShadow(QFrame::Raised);
    auto* transitionLayout = new QHBoxLayout(transitionFrame);
    createTransition = new QCheckBox(tr("Create"), transitionFrame);
    createTransition->setObjectName(QStringLiteral("checkBox"));
    createTransition->setChecked(true);
    framesPerSecond = new VLCustomDoubleSpinBox(transitionFrame);
    framesPerSecond->setObjectName(QStringLiteral("doubleSpinBox"));
    framesPerSecond->setSuffix(tr(" FPS"));
    transitionLayout->addWidget(createTransition);
    transitionLayout->addStretch();
    transitionLayout->addWidget(framesPerSecond);
    outerLayout->addWidget(transitionFrame);
    layout->addWidget(outer);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("hLayout"));
    buttons->setSpacing(1);
    buttons->setContentsMargins(0, 0, 0, 0);
    resetButton = NewPoseLoadButton(this, "resetButton", tr("RESET"),
                                    ":/VeliraRuzivodi/Resources/Popup/pop_btn_obj_dialog_reset.png");
    okButton =
        NewPoseLoadButton(this, "okButton", tr("OK"), ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    cancelButton = NewPoseLoadButton(this, "cancelButton", tr("CANCEL"),
                                     ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    // Slots run in the order they were connected: accept sets the result and hides the dialog,
    // then OnAccepted, connected further down, stores the answer. Both run within the same click,
    // so a modal exec returns only after the store is written.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Decimals come before the range because a Qt double spin box rounds its limits to the
    // decimals in force: at the default two, 0.001 would become 0. The range comes before the
    // stored value, or a rate of 120 would be cut to the default maximum of 99.99.
    framesPerSecond->setDecimals(3);
    framesPerSecond->setRange(0.001, 10000.0);
    {
        QSettings store = PoseLoadDialogStore();
        store.beginGroup(kPoseLoadGroup);
        // A missing or unreadable number counts as 0 and picks the full load; a non-zero value
        // picks rotations only.
        if (store.value(QStringLiteral("motionType"), 0).toInt() != 0)
            rotationOnly->click();
        else
            loadAll->click();
        createTransition->setChecked(store.value(QStringLiteral("createTransition"), true).toBool());
        framesPerSecond->setValue(store.value(QStringLiteral("fpsValue"), kPoseLoadDefaultRate).toDouble());
    }
    // Setting the check box from code emits no clicked signal, so the rate field has to be matched
    // to the restored state here.
    framesPerSecond->setEnabled(createTransition->isChecked());
    setWindowTitle(title);
    layout->setMenuBar(new TitleBar(this, title, true, true));
    question->hide();
    group->show();
    // Has to follow the hiding of the question and the adding of the title bar, since the layout's
    // minimum counts only what is shown.
    resize(minimumSizeHint());
    framesPerSecond->installEventFilter(this);
    if (QLineEdit* text = framesPerSecond->findChild<QLineEdit*>())
        text->installEventFilter(this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &DialogPosFileLoad2::OnAccepted);
    connect(resetButton, &QPushButton::clicked, this, &DialogPosFileLoad2::OnResetButtonClicked);
    connect(createTransition, &QCheckBox::clicked, this, &DialogPosFileLoad2::OnCreateTransitionClicked);
    InstallSpinBoxFilters();
}

void DialogPosFileLoad2::HideTransitionControls()
{
    // The hidden controls keep their values, and OK still stores them: the remembered transition
    // answer is written back unchanged unless RESET was pressed.
    transitionFrame->hide();
    transitionHeading->hide();
}

int DialogPosFileLoad2::LoadCode() const
{
    // The radio buttons count only after OK. For example, Joint Rotation followed by CANCEL gives
    // 2, and followed by OK gives 1.
    if (result() != QDialog::Accepted)
        return 2;
    return loadAll->isChecked() ? 0 : 1;
}

void DialogPosFileLoad2::OnCreateTransitionClicked()
{
    framesPerSecond->setEnabled(createTransition->isChecked());
}

void DialogPosFileLoad2::OnResetButtonClicked()
{
    loadAll->click();
    // A click toggles, so it is sent only to an unchecked box. Using click rather than setChecked
    // also runs OnCreateTransitionClicked, which enables the rate field again.
    if (!createTransition->isChecked())
        createTransition->click();
    framesPerSecond->setValue(kPoseLoadDefaultRate);
}

void DialogPosFileLoad2::OnAccepted()
{
    QSettings store = PoseLoadDialogStore();
    store.beginGroup(kPoseLoadGroup);
    // The same 0 and 1 as LoadCode gives for an accepted dialog; the constructor reads them back.
    store.setValue(QStringLiteral("motionType"), loadAll->isChecked() ? 0 : 1);
    store.setValue(QStringLiteral("createTransition"), createTransition->isChecked());
    store.setValue(QStringLiteral("fpsValue"), framesPerSecond->value());
}

} // namespace Velira
