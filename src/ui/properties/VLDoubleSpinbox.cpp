#include "ui/properties/VLDoubleSpinbox.h"

#include "ui/properties/VLSpinSlider.h"

#include "engine/core/Messages.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>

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
    baseLayout = new QVBoxLayout(form);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(form);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    baseLayout->addWidget(frame);
    verticalLayout_2 = new QVBoxLayout(frame);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setMinimumSize(15, 25);
    label->setMaximumSize(16777215, 25);
    label->setAutoFillBackground(false);
    horizontalLayout->addWidget(label);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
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
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    const QMargins margins = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(margins.left(), margins.top(), 4, margins.bottom());
    lbNone = SpinSliderSteps::StateIcon(frame, "lbNone",
                                        ":/VeliraRuzivodi/Resources/Property/property_icon_adjust1_off.png");
    lbEdit =
        SpinSliderSteps::StateIcon(frame, "lbEdit", ":/VeliraRuzivodi/Resources/Property/property_icon_adjust_on.png");
    verticalLayout->addWidget(lbNone);
    verticalLayout->addWidget(lbEdit);
    horizontalLayout->addLayout(verticalLayout);
    verticalLayout_2->addLayout(horizontalLayout);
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
        // Silently: the restored value is no edit of its own.
        const QSignalBlocker silent(form.doubleSpinBox);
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
