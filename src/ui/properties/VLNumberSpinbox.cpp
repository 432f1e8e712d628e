#include "ui/properties/VLNumberSpinbox.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

using namespace Velira;

namespace {

// What sets the whole-number and the decimal form apart: names, height and a few looks.
template <typename N>
struct FormLooks;

template <>
struct FormLooks<int>
{
    static constexpr const char* formName = "VLSpinbox";
    static constexpr const char* boxName = "spinBox";
    static constexpr int height = 45;
    static constexpr QSizePolicy::Policy captionPolicy = QSizePolicy::Expanding;
    static constexpr bool mouseTracking = false;
    static constexpr bool boxFillsBackground = true;
    static constexpr bool boxAcceptsDrops = true;
};

template <>
struct FormLooks<double>
{
    static constexpr const char* formName = "VLDoubleSpinbox";
    static constexpr const char* boxName = "doubleSpinBox";
    static constexpr int height = 44;
    static constexpr QSizePolicy::Policy captionPolicy = QSizePolicy::Preferred;
    static constexpr bool mouseTracking = true;
    static constexpr bool boxFillsBackground = false;
    static constexpr bool boxAcceptsDrops = false;
};

} // namespace

namespace Ui {

template <typename N>
void VLNumberSpinbox<N>::setupUi(QWidget* form)
{
    using Looks = FormLooks<N>;
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(Looks::formName));
    form->resize(127, Looks::height);
    QSizePolicy formPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    formPolicy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
    form->setSizePolicy(formPolicy);
    if (Looks::mouseTracking)
        form->setMouseTracking(true);
    form->setAutoFillBackground(true);
    const SpinSliderSteps::FramedLine line = SpinSliderSteps::BuildFramedLine(form, Looks::captionPolicy);
    baseLayout = line.baseLayout;
    frame = line.frame;
    verticalLayout_2 = line.verticalLayout_2;
    horizontalLayout = line.horizontalLayout;
    label = line.label;
    horizontalSpacer = line.horizontalSpacer;
    spinBox = new Box(frame);
    spinBox->setObjectName(QString::fromLatin1(Looks::boxName));
    spinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spinBox->setFixedSize(83, 22);
    spinBox->setMouseTracking(Looks::mouseTracking);
    spinBox->setFocusPolicy(Qt::ClickFocus);
    if (Looks::boxAcceptsDrops)
        spinBox->setAcceptDrops(true);
    spinBox->setAutoFillBackground(Looks::boxFillsBackground);
    spinBox->setKeyboardTracking(false);
    horizontalLayout->addWidget(spinBox);
    verticalLayout = SpinSliderSteps::AddStateIcons(line, lbNone, lbEdit);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

template <typename N>
void VLNumberSpinbox<N>::retranslateUi(QWidget* form)
{
    const char* name = FormLooks<N>::formName;
    form->setWindowTitle(QCoreApplication::translate(name, name));
    label->setText(QString());
    lbNone->setText(QString());
    lbEdit->setText(QString());
}

template class VLNumberSpinbox<int>;
template class VLNumberSpinbox<double>;

} // namespace Ui

namespace NumberSpinboxSteps {

template <typename N>
void Init(QWidget* control, Ui::VLNumberSpinbox<N>& form, SpinSliderSteps::NumberEditState<N>& state)
{
    form.setupUi(control);
    form.lbNone->show();
    form.lbEdit->hide();
    state.wheelArmed = false;
    form.spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    form.spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    form.spinBox->installEventFilter(control);
    if (QLineEdit* edit = form.spinBox->template findChild<QLineEdit*>())
        edit->installEventFilter(control);
    form.lbNone->installEventFilter(control);
    form.spinBox->setStyleSheet(QStringLiteral("border-color: transparent;"));
    form.frame->setStyleSheet(
        QStringLiteral("background-color: %1; border: none;").arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
}

template <typename N>
void Connect(VLPropertyWidget* control, Ui::VLNumberSpinbox<N>& form, bool connect)
{
    using Box = typename Ui::VLNumberSpinbox<N>::Box;
    if (connect)
        QObject::connect(form.spinBox, &Box::valueChanged, control, &VLPropertyWidget::OnEditingFinished,
                         Qt::UniqueConnection);
    else
        QObject::disconnect(form.spinBox, &Box::valueChanged, control, &VLPropertyWidget::OnEditingFinished);
}

template <typename N>
void ShowCaptionStyle(Ui::VLNumberSpinbox<N>& form, const QString& labelStyleSheet)
{
    form.label->setStyleSheet(labelStyleSheet);
    form.spinBox->setStyleSheet(QStringLiteral("border-color: transparent; %1").arg(labelStyleSheet));
}

template void Init(QWidget*, Ui::VLNumberSpinbox<int>&, SpinSliderSteps::NumberEditState<int>&);
template void Init(QWidget*, Ui::VLNumberSpinbox<double>&, SpinSliderSteps::NumberEditState<double>&);
template void Connect(VLPropertyWidget*, Ui::VLNumberSpinbox<int>&, bool);
template void Connect(VLPropertyWidget*, Ui::VLNumberSpinbox<double>&, bool);
template void ShowCaptionStyle(Ui::VLNumberSpinbox<int>&, const QString&);
template void ShowCaptionStyle(Ui::VLNumberSpinbox<double>&, const QString&);

} // namespace NumberSpinboxSteps
