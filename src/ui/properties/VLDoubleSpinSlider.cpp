#include "ui/properties/VLDoubleSpinSlider.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLIcons.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <cstdlib>

using namespace Velira;

namespace Ui {

namespace {

// An arrow label; where the resources lack its picture, the icon theme's arrow stands in.
QLabel* ArrowLabel(QWidget* parent, const char* name, const char* image, VLIcons::Icon standIn)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(19, 19);
    label->setAutoFillBackground(true);
    label->setIndent(0);
    QPixmap picture(QString::fromLatin1(image));
    if (picture.isNull())
        picture = VLIcons::Get(standIn).pixmap(16, 16);
    label->setPixmap(picture);
    label->setScaledContents(false);
    return label;
}

QVBoxLayout* IconColumn(const char* name, QLabel* idle, QLabel* active)
{
    auto* column = new QVBoxLayout();
    column->setObjectName(QString::fromLatin1(name));
    column->setSpacing(0);
    column->addWidget(idle);
    column->addWidget(active);
    return column;
}

} // namespace

void VLDoubleSpinSlider::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLDoubleSpinSlider"));
    form->resize(155, 110);
    QSizePolicy formPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    formPolicy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
    form->setSizePolicy(formPolicy);
    form->setFocusPolicy(Qt::StrongFocus);
    form->setAutoFillBackground(true);

    baseLayout = new QGridLayout(form);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    const QMargins gridMargins = gridLayout->contentsMargins();
    gridLayout->setContentsMargins(gridMargins.left(), gridMargins.top(), 6, gridMargins.bottom());

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    const QMargins arrowMargins = verticalLayout_2->contentsMargins();
    verticalLayout_2->setContentsMargins(0, arrowMargins.top(), 0, arrowMargins.bottom());
    lbOpen =
        ArrowLabel(form, "lbOpen", ":/VeliraRuzivodi/Resources/Property/property_icon_close.png", VLIcons::RowClosed);
    lbClose =
        ArrowLabel(form, "lbClose", ":/VeliraRuzivodi/Resources/Property/property_icon_open.png", VLIcons::RowOpen);
    verticalLayout_2->addWidget(lbOpen);
    verticalLayout_2->addWidget(lbClose);
    gridLayout->addLayout(verticalLayout_2, 0, 0, 1, 1);

    lbPropertyName = new QLabel(form);
    lbPropertyName->setObjectName(QStringLiteral("lbPropertyName"));
    lbPropertyName->setAutoFillBackground(false);
    lbPropertyName->setIndent(0);
    gridLayout->addWidget(lbPropertyName, 0, 1, 1, 1);

    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    spinBox = new QSpinBox(form);
    spinBox->setObjectName(QStringLiteral("spinBox"));
    spinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spinBox->setFixedSize(81, 22);
    spinBox->setMouseTracking(true);
    spinBox->setFocusPolicy(Qt::StrongFocus);
    spinBox->setKeyboardTracking(false);
    spinBox->setRange(0, 100);
    horizontalLayout->addWidget(spinBox);
    lbSliderNone = SpinSliderSteps::StateIcon(form, "lbSliderNone",
                                              ":/VeliraRuzivodi/Resources/Property/property_icon_adjust1_off.png");
    lbSliderModif = SpinSliderSteps::StateIcon(form, "lbSliderModif",
                                               ":/VeliraRuzivodi/Resources/Property/property_icon_adjust_on.png");
    verticalLayout_5 = IconColumn("verticalLayout_5", lbSliderNone, lbSliderModif);
    horizontalLayout->addLayout(verticalLayout_5);
    verticalLayout_4->addLayout(horizontalLayout);
    hSlider = new QSlider(form);
    hSlider->setObjectName(QStringLiteral("hSlider"));
    hSlider->setOrientation(Qt::Horizontal);
    hSlider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hSlider->setMinimumSize(100, 22);
    hSlider->setMaximumHeight(22);
    hSlider->setFocusPolicy(Qt::StrongFocus);
    hSlider->setAutoFillBackground(true);
    verticalLayout_4->addWidget(hSlider);
    gridLayout->addLayout(verticalLayout_4, 0, 2, 1, 1);

    frameReal = new QFrame(form);
    frameReal->setObjectName(QStringLiteral("frameReal"));
    frameReal->setAutoFillBackground(true);
    horizontalLayout_2 = new QHBoxLayout(frameReal);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    lbPropertyScale = new QLabel(frameReal);
    lbPropertyScale->setObjectName(QStringLiteral("lbPropertyScale"));
    lbPropertyScale->setAutoFillBackground(false);
    lbPropertyScale->setScaledContents(false);
    horizontalLayout_2->addWidget(lbPropertyScale);
    lineReal = new QLineEdit(frameReal);
    lineReal->setObjectName(QStringLiteral("lineReal"));
    lineReal->setFixedSize(81, 22);
    lineReal->setFocusPolicy(Qt::StrongFocus);
    lineReal->setAutoFillBackground(false);
    horizontalLayout_2->addWidget(lineReal);
    lbRealNone = SpinSliderSteps::StateIcon(frameReal, "lbRealNone",
                                            ":/VeliraRuzivodi/Resources/Property/property_icon_adjust1_off.png");
    lbRealModif = SpinSliderSteps::StateIcon(frameReal, "lbRealModif",
                                             ":/VeliraRuzivodi/Resources/Property/property_icon_adjust_on.png");
    verticalLayout_6 = IconColumn("verticalLayout_6", lbRealNone, lbRealModif);
    horizontalLayout_2->addLayout(verticalLayout_6);
    gridLayout->addWidget(frameReal, 1, 1, 1, 2);
    // The caption takes the spare width, so that the levels of stacked rows line up.
    gridLayout->setColumnStretch(1, 1);

    verticalLayout->addLayout(gridLayout);
    baseLayout->addLayout(verticalLayout, 0, 0, 1, 1);

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void VLDoubleSpinSlider::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("VLDoubleSpinSlider", "VLDoubleEditSlider"));
    for (QLabel* label :
         {lbOpen, lbClose, lbPropertyName, lbSliderNone, lbSliderModif, lbPropertyScale, lbRealNone, lbRealModif})
        label->setText(QString());
}

} // namespace Ui

namespace DoubleSpinSliderSteps {

void Init(QWidget* control, Ui::VLDoubleSpinSlider& form, EditState& state)
{
    form.setupUi(control);
    state.skipRealText = false;
    state.wheelArmed = false;
    form.lbSliderNone->show();
    form.lbSliderModif->hide();
    form.lbRealNone->show();
    form.lbRealModif->hide();
    ShowRealValueFrame(form, false);
    form.frameReal->setStyleSheet(
        QStringLiteral("QFrame{background: %1;} QWidget{background: %1;} QLabel{background: %1;}")
            .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    for (QObject* watched : std::initializer_list<QObject*>{form.spinBox, form.lineReal, form.hSlider, form.lbOpen,
                                                            form.lbClose, form.lbSliderNone, form.lbRealNone})
        watched->installEventFilter(control);
    if (QLineEdit* edit = form.spinBox->findChild<QLineEdit*>())
        edit->installEventFilter(control);
    form.spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    form.spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    form.spinBox->setStyleSheet(QStringLiteral("border-color: transparent;"));
    state.decimals = 2;
    form.hSlider->setStyleSheet(QString::fromLatin1(SpinSliderSteps::kPlainBarStyle));
}

void SetTexts(Ui::VLDoubleSpinSlider& form, const QString& caption, const QString& unit)
{
    if (!caption.isEmpty())
        form.lbPropertyName->setText(caption);
    if (!unit.isEmpty())
        form.lbPropertyScale->setText(unit);
}

namespace {

SpinSliderSteps::LevelPair PairOf(Ui::VLDoubleSpinSlider& form)
{
    return {form.spinBox, form.hSlider, form.lbSliderNone, form.lbSliderModif};
}

// The focused look of the level box and the value line draws its border itself.
const QLatin1String kSolidBorder(" border: 1px solid;");

} // namespace

void Connect(VLPropertyWidget* control, Ui::VLDoubleSpinSlider& form, bool connect)
{
    SpinSliderSteps::ConnectLevelPair(control, PairOf(form), &VLPropertyWidget::OnEditingFinished,
                                      &VLPropertyWidget::OnSliderValueChange, connect);
    if (connect)
        QObject::connect(form.lineReal, &QLineEdit::editingFinished, control, &VLPropertyWidget::OnSetRealTextValue,
                         Qt::UniqueConnection);
    else
        QObject::disconnect(form.lineReal, &QLineEdit::editingFinished, control, &VLPropertyWidget::OnSetRealTextValue);
}

void ShowRealValueFrame(Ui::VLDoubleSpinSlider& form, bool open)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{form.lbClose, form.lbPropertyScale, form.lbRealNone, form.lineReal})
        widget->setVisible(open);
    form.lbOpen->setVisible(!open);
    form.lbRealModif->hide();
}

void ShowRealText(Ui::VLDoubleSpinSlider& form, const EditState& state, float value)
{
    form.lineReal->setText(QString::number(double(value), 'f', state.decimals));
    form.lineReal->setCursorPosition(0);
}

void ShowLevel(Ui::VLDoubleSpinSlider& form, int level)
{
    form.hSlider->setValue(level);
    form.spinBox->setValue(form.hSlider->value());
}

void ShowValue(Ui::VLDoubleSpinSlider& form, const EditState& state, float value)
{
    ShowRealText(form, state, value);
    ShowLevel(form, PhysicalValueToLevel(value, state.kind));
}

void ShowCaptionStyle(Ui::VLDoubleSpinSlider& form, bool differing)
{
    const QString& colour =
        differing ? g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR : g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR;
    const QString label = differing ? QStringLiteral("QLabel { color: %1;}") : QStringLiteral("QLabel { color : %1;}");
    form.lbPropertyName->setStyleSheet(label.arg(colour));
    form.lbPropertyScale->setStyleSheet(label.arg(colour));
    form.spinBox->setStyleSheet(QStringLiteral("QSpinBox { border-color: transparent; color: %1;}").arg(colour));
    form.lineReal->setStyleSheet(QStringLiteral("QLineEdit { border-color: transparent; color: %1;}").arg(colour));
}

float GetValue(const Ui::VLDoubleSpinSlider& form)
{
    bool ok = false;
    const float value = form.lineReal->text().toFloat(&ok);
    return ok ? value : 0.f;
}

namespace {

bool IsReturn(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The first click into a number selects it whole.
bool SelectAllOnFirstClick(QLineEdit* edit)
{
    if (edit == nullptr || edit->hasSelectedText())
        return false;
    edit->selectAll();
    return true;
}

bool FilterValueLine(Ui::VLDoubleSpinSlider& form, EditState& state, QEvent* event,
                     const std::function<void()>& focusNext, const std::function<void()>& applyIfDifferent)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        form.lbRealNone->hide();
        form.lbRealModif->show();
        state.savedRealText = form.lineReal->text();
        form.lineReal->setStyleSheet(
            SpinSliderSteps::EditingStyleSheet(form.lineReal->styleSheet(), state.savedTextColour, kSolidBorder));
        state.skipRealText = false;
        return false;
    case QEvent::FocusOut:
        form.lbRealNone->show();
        form.lbRealModif->hide();
        form.lineReal->setStyleSheet(
            SpinSliderSteps::IdleStyleSheet(state.savedTextColour, QLatin1String("QLineEdit")));
        state.skipRealText = true;
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            form.lineReal->setText(state.savedRealText);
            return false;
        }
        if (!IsReturn(key))
            return false;
        if (focusNext)
            focusNext();
        if (form.lineReal->text() == state.savedRealText && applyIfDifferent)
            applyIfDifferent();
        return true;
    }
    case QEvent::MouseButtonPress:
        return SelectAllOnFirstClick(form.lineReal);
    default:
        return false;
    }
}

} // namespace

bool Filter(Ui::VLDoubleSpinSlider& form, EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applySpinIfDifferent,
            const std::function<void()>& applyIfDifferent)
{
    if (watched == nullptr || event == nullptr)
        return false;
    if (watched == form.spinBox || watched == form.hSlider)
        // The spin box and the slider act as one unit.
        return SpinSliderSteps::FilterLevelPair(PairOf(form), state, event, kSolidBorder, focusNext,
                                                applySpinIfDifferent);
    if (watched == form.lineReal)
        return FilterValueLine(form, state, event, focusNext, applyIfDifferent);
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    if (watched->parent() == form.spinBox)
        return SelectAllOnFirstClick(qobject_cast<QLineEdit*>(watched));
    if (watched == form.lbOpen) {
        ShowRealValueFrame(form, true);
    } else if (watched == form.lbClose) {
        ShowRealValueFrame(form, false);
    } else if (watched == form.lbSliderNone) {
        form.spinBox->setFocus(Qt::MouseFocusReason);
        form.spinBox->selectAll();
    } else if (watched == form.lbRealNone) {
        form.lineReal->setFocus(Qt::MouseFocusReason);
        form.lineReal->selectAll();
    }
    return false;
}

} // namespace DoubleSpinSliderSteps
