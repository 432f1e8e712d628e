#include "ui/properties/VLSpinbox.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

using namespace Velira;

namespace Ui {

void VLSpinbox::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLSpinbox"));
    form->resize(127, 45);
    QSizePolicy formPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    formPolicy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
    form->setSizePolicy(formPolicy);
    form->setAutoFillBackground(true);
    const SpinSliderSteps::FramedLine line = SpinSliderSteps::BuildFramedLine(form, QSizePolicy::Expanding);
    baseLayout = line.baseLayout;
    frame = line.frame;
    verticalLayout_2 = line.verticalLayout_2;
    horizontalLayout = line.horizontalLayout;
    label = line.label;
    horizontalSpacer = line.horizontalSpacer;
    spinBox = new QSpinBox(frame);
    spinBox->setObjectName(QStringLiteral("spinBox"));
    spinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spinBox->setFixedSize(83, 22);
    spinBox->setMouseTracking(false);
    spinBox->setFocusPolicy(Qt::ClickFocus);
    spinBox->setAcceptDrops(true);
    spinBox->setAutoFillBackground(true);
    spinBox->setKeyboardTracking(false);
    horizontalLayout->addWidget(spinBox);
    verticalLayout = SpinSliderSteps::AddStateIcons(line, lbNone, lbEdit);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void VLSpinbox::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("VLSpinbox", "VLSpinbox"));
    lbNone->setText(QString());
    lbEdit->setText(QString());
}

} // namespace Ui

namespace SpinboxSteps {

void Init(QWidget* control, Ui::VLSpinbox& form, SpinSliderSteps::EditState& state)
{
    form.setupUi(control);
    form.lbNone->show();
    form.lbEdit->hide();
    state.wheelArmed = false;
    form.spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    form.spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    form.spinBox->installEventFilter(control);
    if (QLineEdit* edit = form.spinBox->findChild<QLineEdit*>())
        edit->installEventFilter(control);
    form.spinBox->setStyleSheet(QStringLiteral("border-color: transparent;"));
    form.frame->setStyleSheet(
        QStringLiteral("background-color: %1; border: none;").arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    form.lbNone->installEventFilter(control);
}

void Connect(VLPropertyWidget* control, Ui::VLSpinbox& form, bool connect)
{
    if (connect)
        QObject::connect(form.spinBox, &QSpinBox::valueChanged, control, &VLPropertyWidget::OnEditingFinished,
                         Qt::UniqueConnection);
    else
        QObject::disconnect(form.spinBox, &QSpinBox::valueChanged, control, &VLPropertyWidget::OnEditingFinished);
}

void ShowCaptionStyle(Ui::VLSpinbox& form, const QString& labelStyleSheet)
{
    form.label->setStyleSheet(labelStyleSheet);
    form.spinBox->setStyleSheet(QStringLiteral("border-color: transparent; %1").arg(labelStyleSheet));
}

namespace {

bool FilterBox(Ui::VLSpinbox& form, SpinSliderSteps::EditState& state, QEvent* event,
               const std::function<void()>& focusNext, const std::function<void()>& applyIfUnchanged)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        form.lbNone->hide();
        form.lbEdit->show();
        state.wheelArmed = true;
        state.savedValue = form.spinBox->value();
        form.spinBox->setStyleSheet(
            SpinSliderSteps::EditingStyleSheet(form.spinBox->styleSheet(), state.savedTextColour));
        return false;
    case QEvent::FocusOut:
        form.lbNone->show();
        form.lbEdit->hide();
        form.spinBox->setStyleSheet(SpinSliderSteps::IdleStyleSheet(state.savedTextColour));
        return false;
    default:
        return SpinSliderSteps::FilterBoxEvent(form.spinBox, state, event, focusNext, applyIfUnchanged).value_or(false);
    }
}

} // namespace

bool Filter(Ui::VLSpinbox& form, SpinSliderSteps::EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfUnchanged)
{
    if (watched == nullptr || event == nullptr)
        return false;
    if (watched->objectName() == QLatin1String("spinBox"))
        return FilterBox(form, state, event, focusNext, applyIfUnchanged);
    return SpinSliderSteps::FilterClickIntoBox(form.spinBox, watched, event, QLatin1String("lbNone"), true);
}

} // namespace SpinboxSteps
