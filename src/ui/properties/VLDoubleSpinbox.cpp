#include "ui/properties/VLDoubleSpinbox.h"

#include "ui/properties/VLSpinSlider.h"

#include "engine/core/Messages.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cstdlib>

using namespace Velira;

namespace Ui {

void VLDoubleSpinbox::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLDoubleSpinbox"));
    form->resize(127, 44);
    QSizePolicy formPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    formPolicy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
    form->setSizePolicy(formPolicy);
    form->setMouseTracking(true);
    form->setAutoFillBackground(true);
    const SpinSliderSteps::FramedLine line = SpinSliderSteps::BuildFramedLine(form, QSizePolicy::Preferred);
    baseLayout = line.baseLayout;
    frame = line.frame;
    verticalLayout_2 = line.verticalLayout_2;
    horizontalLayout = line.horizontalLayout;
    label = line.label;
    horizontalSpacer = line.horizontalSpacer;
    doubleSpinBox = new QDoubleSpinBox(frame);
    doubleSpinBox->setObjectName(QStringLiteral("doubleSpinBox"));
    doubleSpinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    doubleSpinBox->setFixedSize(83, 22);
    doubleSpinBox->setMouseTracking(true);
    doubleSpinBox->setFocusPolicy(Qt::ClickFocus);
    doubleSpinBox->setAutoFillBackground(false);
    doubleSpinBox->setFrame(true);
    doubleSpinBox->setKeyboardTracking(false);
    horizontalLayout->addWidget(doubleSpinBox);
    verticalLayout = SpinSliderSteps::AddStateIcons(line, lbNone, lbEdit);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void VLDoubleSpinbox::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("VLDoubleSpinbox", "VLDoubleSpinbox"));
    label->setText(QString());
    lbNone->setText(QString());
    lbEdit->setText(QString());
}

} // namespace Ui

namespace DoubleSpinboxSteps {

void Init(QWidget* control, Ui::VLDoubleSpinbox& form)
{
    form.setupUi(control);
    form.lbNone->show();
    form.lbEdit->hide();
    form.doubleSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    form.doubleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    form.doubleSpinBox->installEventFilter(control);
    if (QLineEdit* edit = form.doubleSpinBox->findChild<QLineEdit*>())
        edit->installEventFilter(control);
    form.lbNone->installEventFilter(control);
    form.doubleSpinBox->setStyleSheet(QStringLiteral("border-color: transparent;"));
    form.frame->setStyleSheet(
        QStringLiteral("background-color: %1; border: none;").arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
}

void Connect(VLPropertyWidget* control, Ui::VLDoubleSpinbox& form, bool connect)
{
    if (connect)
        QObject::connect(form.doubleSpinBox, &QDoubleSpinBox::valueChanged, control,
                         &VLPropertyWidget::OnEditingFinished, Qt::UniqueConnection);
    else
        QObject::disconnect(form.doubleSpinBox, &QDoubleSpinBox::valueChanged, control,
                            &VLPropertyWidget::OnEditingFinished);
}

void SetEnabled(Ui::VLDoubleSpinbox& form, bool enabled)
{
    form.doubleSpinBox->setEnabled(enabled);
    form.doubleSpinBox->setReadOnly(!enabled);
}

void ShowCaptionStyle(Ui::VLDoubleSpinbox& form, const QString& labelStyleSheet)
{
    form.label->setStyleSheet(labelStyleSheet);
    form.doubleSpinBox->setStyleSheet(QStringLiteral("border-color: transparent; %1").arg(labelStyleSheet));
}

double GetValue(const Ui::VLDoubleSpinbox& form)
{
    return form.doubleSpinBox->value();
}

void SetValue(Ui::VLDoubleSpinbox& form, double value)
{
    form.doubleSpinBox->setValue(value);
}

bool CheckNonZeroValue(Ui::VLDoubleSpinbox& form, const EditState& state, bool zeroAllowed)
{
    if (zeroAllowed || form.doubleSpinBox->value() != 0.0)
        return true;
    {
        // Going back is no edit: unseen by the control's slot, it records nothing.
        const QSignalBlocker quiet(form.doubleSpinBox);
        form.doubleSpinBox->setValue(state.savedValue);
    }
    ShowMessage(QCoreApplication::translate("VLDoubleSpinbox", "Input a value higher than 0."));
    return false;
}

namespace {

void ShowEditing(Ui::VLDoubleSpinbox& form, EditState& state)
{
    form.lbNone->hide();
    form.lbEdit->show();
    state.savedValue = form.doubleSpinBox->value();
    form.doubleSpinBox->setStyleSheet(
        SpinSliderSteps::EditingStyleSheet(form.doubleSpinBox->styleSheet(), state.savedTextColour));
}

void ShowIdle(Ui::VLDoubleSpinbox& form, const EditState& state)
{
    form.lbNone->show();
    form.lbEdit->hide();
    QString sheet = QStringLiteral("background-color: transparent; border-color: transparent;");
    if (!state.savedTextColour.isEmpty())
        sheet += QStringLiteral(" color: %1;").arg(state.savedTextColour);
    form.doubleSpinBox->setStyleSheet(sheet);
}

} // namespace

bool Filter(Ui::VLDoubleSpinbox& form, EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfDifferent,
            const std::function<void()>& changed)
{
    if (watched == nullptr || event == nullptr)
        return false;
    const QString name = watched->objectName();
    if (name == QLatin1String("qt_spinbox_lineedit")) {
        if (event->type() == QEvent::MouseButtonPress)
            state.wheelArmed = true;
        return false;
    }
    if (name == QLatin1String("lbNone")) {
        if (event->type() == QEvent::MouseButtonPress) {
            form.doubleSpinBox->setFocus(Qt::MouseFocusReason);
            form.doubleSpinBox->selectAll();
        }
        return false;
    }
    if (name != QLatin1String("doubleSpinBox"))
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        ShowEditing(form, state);
        return false;
    case QEvent::FocusOut:
        ShowIdle(form, state);
        state.wheelArmed = false;
        return false;
    case QEvent::MouseButtonPress:
        state.wheelArmed = true;
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            form.doubleSpinBox->setValue(state.savedValue);
            return false;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        form.doubleSpinBox->interpretText();
        if (focusNext)
            focusNext();
        if (form.doubleSpinBox->value() == state.savedValue) {
            if (applyIfDifferent)
                applyIfDifferent();
        } else if (changed) {
            changed();
        }
        return true;
    }
    case QEvent::Wheel:
        if (state.wheelArmed)
            return false;
        // Not clicked into: the page scrolls instead.
        static_cast<QWheelEvent*>(event)->ignore();
        return true;
    default:
        return false;
    }
}

} // namespace DoubleSpinboxSteps
