/*
 * Builds a property row with a caption, a spin box and a slider, and handles the input events for
 * such rows. Init creates the widgets and makes the control their event filter; Connect then ties
 * the box and slider signals to the control's slots. Filter sorts watched events by object name:
 * box and slider events go to the focus, key and wheel handling, the rest to the click handling.
 * An EditState carries the value, the text colour and the wheel permission from focus-in to the
 * later events. The style sheet helpers depend on each other's text, because the colour is read
 * back out of the sheet last set.
 */
#include "ui/properties/VLSpinSlider.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>

#include <cstdlib>

using namespace Velira;

namespace Ui {

namespace {

// Sets only the two side margins; top and bottom are read first and written back as they were.
void SetLeftRight(QLayout* layout, int left, int right)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(left, margins.top(), right, margins.bottom());
}

} // namespace

// Nests the layouts so that the caption takes the left side, and the box with its icons stands
// above the slider on the right. The form owns the widgets through their parent. The object names
// are part of the logic: Filter recognises "spinBox", "hSlider" and "labelNone" by them.
void VLSpinSlider::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLSpinSlider"));
    form->resize(131, 75);
    QSizePolicy formPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The new policy replaces the old one whole, so the height-for-width flag has to be carried
    // over.
    formPolicy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
    form->setSizePolicy(formPolicy);
    form->setAutoFillBackground(true);

    baseLayout = new QVBoxLayout(form);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    propertyLayout = new QHBoxLayout();
    propertyLayout->setObjectName(QStringLiteral("propertyLayout"));
    propertyLayout->setSpacing(0);
    SetLeftRight(propertyLayout, 0, propertyLayout->contentsMargins().right());

    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setMinimumSize(3, 25);
    label->setMaximumSize(16777215, 25);
    label->setAutoFillBackground(false);
    propertyLayout->addWidget(label);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    propertyLayout->addItem(horizontalSpacer);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    SetLeftRight(verticalLayout, 0, 6);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    SetLeftRight(horizontalLayout, 0, 0);
    spinBox = new QSpinBox(form);
    spinBox->setObjectName(QStringLiteral("spinBox"));
    spinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spinBox->setFixedSize(81, 22);
    spinBox->setMouseTracking(true);
    // A spin box by default also takes the focus from the wheel. With click focus only, scrolling
    // the page across the box neither focuses it nor arms its wheel.
    spinBox->setFocusPolicy(Qt::ClickFocus);
    spinBox->setAutoFillBackground(false);
    // Typing 125 signals one change when the entry is finished, not three for 1, 12 and 125, so it
    // becomes one edit.
    spinBox->setKeyboardTracking(false);
    horizontalLayout->addWidget(spinBox);
    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    const QMargins iconMargins = verticalLayout_4->contentsMargins();
    verticalLayout_4->setContentsMargins(iconMargins.left(), iconMargins.top(), 0, iconMargins.bottom());
    // The two icons share one place in the row: Init and the focus handling keep one shown and the
    // other hidden.
    labelNone = SpinSliderSteps::StateIcon(form, "labelNone",
                                           ":/VeliraRuzivodi/Resources/Property/property_icon_adjust1_off.png");
    labelModif = SpinSliderSteps::StateIcon(form, "labelModif",
                                            ":/VeliraRuzivodi/Resources/Property/property_icon_adjust_on.png");
    verticalLayout_4->addWidget(labelNone);
    verticalLayout_4->addWidget(labelModif);
    horizontalLayout->addLayout(verticalLayout_4);
    verticalLayout->addLayout(horizontalLayout);

    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    hSlider = new QSlider(form);
    hSlider->setObjectName(QStringLiteral("hSlider"));
    hSlider->setOrientation(Qt::Horizontal);
    hSlider->setInvertedAppearance(false);
    hSlider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hSlider->setMinimumSize(0, 22);
    hSlider->setMaximumSize(16777215, 22);
    hSlider->setFocusPolicy(Qt::ClickFocus);
    hSlider->setAutoFillBackground(true);
    verticalLayout_3->addWidget(hSlider);
    verticalLayout->addLayout(verticalLayout_3);
    propertyLayout->addLayout(verticalLayout);
    baseLayout->addLayout(propertyLayout);

    retranslateUi(form);
    // Works by object name, so it has to come after all the names are set.
    QMetaObject::connectSlotsByName(form);
}

// Empties the caption as well, so a caller that runs this again has to set its caption text again
// afterwards.
void VLSpinSlider::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("VLSpinSlider", "VLSpinSlider"));
    label->setText(QString());
    labelNone->setText(QString());
    labelModif->setText(QString());
}

} // namespace Ui

namespace SpinSliderSteps {

// The sub-page is the part of the bar on the near side of the handle. This sheet is for the slider
// at rest, the next one for the time when the box or the slider has the focus.
const char* const kPlainBarStyle =
    "QSlider::sub-page:horizontal {border-image: "
    "url(:VeliraRuzivodi/Resources/Common/img_control_horizontal_bar_2.png) "
    "1; border-width: 1px;}QSlider::sub-page:vertical {border-image: "
    "url(:VeliraRuzivodi/Resources/Common/img_control_vertical_bar_2.png) 1; border-width: 1px;}";
const char* const kHighlightedBarStyle =
    "QSlider::sub-page:horizontal {border-image: url(:VeliraRuzivodi/Resources/Common/img_control_horizontal_bar.png) "
    "1; border-width: 1px;}QSlider::sub-page:vertical {border-image: "
    "url(:VeliraRuzivodi/Resources/Common/img_control_vertical_bar.png) 1; border-width: 1px;}";

// The image is stretched to the fixed 19 by 19 size whatever its own size. The parent owns the
// label, and the name is what a click filter later compares with.
QLabel* StateIcon(QWidget* parent, const char* name, const char* image)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setFixedSize(19, 19);
    label->setAutoFillBackground(true);
    label->setLineWidth(0);
    label->setPixmap(QPixmap(QString::fromLatin1(image)));
    label->setScaledContents(true);
    return label;
}

// Builds only the framed caption line; the caller adds its own widgets through the returned
// pointers. The struct owns nothing: the widgets and layouts belong to the form.
FramedLine BuildFramedLine(QWidget* form, QSizePolicy::Policy captionPolicy)
{
    FramedLine line;
    line.baseLayout = new QVBoxLayout(form);
    line.baseLayout->setObjectName(QStringLiteral("baseLayout"));
    line.baseLayout->setSpacing(0);
    line.baseLayout->setContentsMargins(0, 0, 0, 0);
    line.frame = new QFrame(form);
    line.frame->setObjectName(QStringLiteral("frame"));
    line.frame->setFrameShape(QFrame::StyledPanel);
    line.frame->setFrameShadow(QFrame::Raised);
    line.baseLayout->addWidget(line.frame);
    line.verticalLayout_2 = new QVBoxLayout(line.frame);
    line.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    line.verticalLayout_2->setSpacing(0);
    line.verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    line.horizontalLayout = new QHBoxLayout();
    line.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    line.horizontalLayout->setSpacing(0);
    line.label = new QLabel(line.frame);
    line.label->setObjectName(QStringLiteral("label"));
    line.label->setSizePolicy(captionPolicy, QSizePolicy::Fixed);
    line.label->setMinimumSize(15, 25);
    line.label->setMaximumSize(16777215, 25);
    line.label->setAutoFillBackground(false);
    line.horizontalLayout->addWidget(line.label);
    // Whatever is added to the line later comes after this spacer and so is pushed to the right.
    line.horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    line.horizontalLayout->addItem(line.horizontalSpacer);
    line.verticalLayout_2->addLayout(line.horizontalLayout);
    return line;
}

// Hands both labels back through the references, with neither hidden and no event filter
// installed; that is left to the caller. The idle icon is named "lbNone" here, not "labelNone", so
// the name given to FilterClickIntoBox has to match.
QVBoxLayout* AddStateIcons(const FramedLine& line, QLabel*& idle, QLabel*& editing)
{
    auto* icons = new QVBoxLayout();
    icons->setObjectName(QStringLiteral("verticalLayout"));
    icons->setSpacing(0);
    const QMargins margins = icons->contentsMargins();
    icons->setContentsMargins(margins.left(), margins.top(), 4, margins.bottom());
    idle = StateIcon(line.frame, "lbNone", ":/VeliraRuzivodi/Resources/Property/property_icon_adjust1_off.png");
    editing = StateIcon(line.frame, "lbEdit", ":/VeliraRuzivodi/Resources/Property/property_icon_adjust_on.png");
    icons->addWidget(idle);
    icons->addWidget(editing);
    line.horizontalLayout->addLayout(icons);
    return icons;
}

// Makes the look of a focused box and moves the text colour of the current sheet into
// savedTextColour, for IdleStyleSheet to restore. Pass an idle sheet, not a result of this
// function: there "color:" follows a semicolon without a space, so no colour would be found and
// the saved one would be lost.
QString EditingStyleSheet(const QString& current, QString& savedTextColour, QLatin1String border)
{
    savedTextColour.clear();
    QString framed =
        QStringLiteral("background-color: %1;%4border-left-color: %2; border-top-color: %2; "
                       "border-right-color: %3; border-bottom-color: %3;")
            .arg(g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR, g_colorAndStyleSheet.VL_BORDER_TOP_1DEPTH_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_BOTTOM_1DEPTH_COLOR, border);
    // The leading space keeps "border-color:" and "background-color:" from matching. From
    // "border-color: transparent; color: red;" the saved text is " red".
    const QString key = QStringLiteral(" color:");
    const int at = current.indexOf(key);
    if (at >= 0) {
        const int start = at + key.size();
        const int end = current.indexOf(QLatin1Char(';'), start);
        // With no closing semicolon the length is -1, which takes the rest of the sheet.
        savedTextColour = current.mid(start, end < 0 ? -1 : end - start);
        framed += QStringLiteral("color: %1;").arg(savedTextColour);
    }
    return framed;
}

// Run once per control, before the other functions that take the form, since setupUi creates the
// widgets they use. The saved value is not set here but at the first focus-in.
void Init(QWidget* control, Ui::VLSpinSlider& form, EditState& state)
{
    form.setupUi(control);
    form.labelNone->show();
    form.labelModif->hide();
    state.wheelArmed = false;
    form.spinBox->installEventFilter(control);
    // The text field inside the spin box is a widget of its own and receives the presses on the
    // number, so it needs the filter too.
    if (QLineEdit* edit = form.spinBox->findChild<QLineEdit*>())
        edit->installEventFilter(control);
    form.hSlider->installEventFilter(control);
    form.labelNone->installEventFilter(control);
    form.spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Leaves the context menu to the parent widget instead of opening the box's own edit menu.
    form.spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    form.spinBox->setStyleSheet(QStringLiteral("border-color: transparent;"));
    form.hSlider->setStyleSheet(QString::fromLatin1(kPlainBarStyle));
}

namespace {

// The order has to follow LevelPair's fields: box, slider, idle icon, editing icon.
LevelPair PairOf(Ui::VLSpinSlider& form)
{
    return {form.spinBox, form.hSlider, form.labelNone, form.labelModif};
}

} // namespace

// While connected, a value set by code runs the same slots as one set by the user. Disconnect
// before merely showing a value, and connect again afterwards.
void Connect(VLPropertyWidget* control, Ui::VLSpinSlider& form, bool connect)
{
    ConnectLevelPair(control, PairOf(form), &VLPropertyWidget::OnSetSpinValue, &VLPropertyWidget::OnSetSliderValue,
                     connect);
}

// The two value slots are parameters, so that a control with several pairs can tell them apart;
// press and release go to the same slots for every pair. Disconnecting needs the same slots that
// were passed when connecting.
void ConnectLevelPair(VLPropertyWidget* control, const LevelPair& pair, void (VLPropertyWidget::*onBox)(),
                      void (VLPropertyWidget::*onSlider)(), bool connect)
{
    if (connect) {
        // Unique connections make a repeated connect harmless: a change still runs its slot once.
        QObject::connect(pair.box, &QSpinBox::valueChanged, control, onBox, Qt::UniqueConnection);
        QObject::connect(pair.slider, &QSlider::valueChanged, control, onSlider, Qt::UniqueConnection);
        QObject::connect(pair.slider, &QSlider::sliderPressed, control, &VLPropertyWidget::OnSliderPress,
                         Qt::UniqueConnection);
        QObject::connect(pair.slider, &QSlider::sliderReleased, control, &VLPropertyWidget::OnSliderRelease,
                         Qt::UniqueConnection);
        return;
    }
    QObject::disconnect(pair.box, &QSpinBox::valueChanged, control, onBox);
    QObject::disconnect(pair.slider, &QSlider::valueChanged, control, onSlider);
    QObject::disconnect(pair.slider, &QSlider::sliderPressed, control, &VLPropertyWidget::OnSliderPress);
    QObject::disconnect(pair.slider, &QSlider::sliderReleased, control, &VLPropertyWidget::OnSliderRelease);
}

// A current value outside the new range is clamped and signalled as a change, so a connected
// control would take it for an edit. The page step is a tenth of the span in whole numbers: 0 to
// 255 gives 25.
void SetRange(Ui::VLSpinSlider& form, int minimum, int maximum)
{
    form.hSlider->setRange(minimum, maximum);
    form.hSlider->setPageStep((maximum - minimum) / 10);
    form.spinBox->setRange(minimum, maximum);
}

void SetEnabled(Ui::VLSpinSlider& form, bool enabled)
{
    form.hSlider->setEnabled(enabled);
    form.spinBox->setEnabled(enabled);
    // FilterClickIntoBox asks for the read-only flag, not the enabled state, so both are kept in
    // step.
    form.spinBox->setReadOnly(!enabled);
}

void ShowCaptionStyle(Ui::VLSpinSlider& form, EditState& state, const QString& labelStyleSheet)
{
    form.label->setStyleSheet(labelStyleSheet);
    // The space before %1 matters: it lets EditingStyleSheet find a label sheet that begins with
    // "color:".
    const QString idle = QStringLiteral("QSpinBox { border-color: transparent; %1};").arg(labelStyleSheet);
    // The editing icon serves as the "being edited" flag. isHidden tells whether the icon itself
    // was hidden, whereas isVisible would also be false while a parent is hidden.
    if (form.labelModif->isHidden()) {
        form.spinBox->setStyleSheet(idle);
        return;
    }
    // Bound again while it is being edited (an edit made from the box or the slider shows the new
    // values): the box keeps its editing look, and focus-out brings back the new colour, not the one
    // the box had when it got the focus.
    form.spinBox->setStyleSheet(EditingStyleSheet(idle, state.savedTextColour));
}

// One wheel notch is 120. With a single step of 5, a delta of 240 takes 40 to 50 and -120 takes it
// to 35; a delta below 120 either way steps nothing. The event is accepted in each case, so the
// page does not scroll along.
void StepByWheel(QSpinBox* spinBox, QWheelEvent* event)
{
    // Comes before the step: if the slider had the focus, the box's focus-in saves the value as it
    // was before the wheel changed it.
    spinBox->setFocus();
    const QPoint delta = event->angleDelta();
    // A wheel that turns mostly sideways steps nothing.
    if (delta.y() != 0 && std::abs(delta.y()) >= std::abs(delta.x()))
        spinBox->setValue(spinBox->value() + spinBox->singleStep() * (delta.y() / 120));
    event->accept();
}

// Counterpart of EditingStyleSheet. The space before "color:" is needed for the next focus-in to
// find the colour again; with no saved colour the declaration is left out.
QString IdleStyleSheet(const QString& savedTextColour, QLatin1String widgetClass)
{
    if (savedTextColour.isEmpty())
        return QStringLiteral("%1{background-color: transparent; border-color: transparent;}").arg(widgetClass);
    return QStringLiteral("%1{background-color: transparent; border-color: transparent; color: %2;}")
        .arg(widgetClass, savedTextColour);
}

// Has three answers: true means the event is used up, false that the widget still gets it, and
// nullopt that it is not handled here, so a caller can add handling of its own.
std::optional<bool> FilterBoxEvent(QSpinBox* box, EditState& state, QEvent* event,
                                   const std::function<void()>& focusNext,
                                   const std::function<void()>& applyIfUnchanged)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Connected: a value other than the current one is applied as an edit.
            box->setValue(state.savedValue);
            return false;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Takes a typed number even where no other widget of the window takes the focus.
        box->interpretText();
        if (focusNext)
            focusNext();
        // An unchanged number sends no valueChanged. If the selected elements hold 10 and 20 and
        // the box shows 10, Return on that 10 reaches the 20 only through this callback.
        if (box->value() == state.savedValue && applyIfUnchanged)
            applyIfUnchanged();
        return true;
    }
    // Once the pointer has left, the wheel scrolls the page again, even if the box keeps the
    // focus; only a new focus-in arms it.
    case QEvent::Leave:
        state.wheelArmed = false;
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Not armed: the parents take the wheel, so that the page scrolls.
        if (state.wheelArmed)
            StepByWheel(box, wheel);
        else
            wheel->ignore();
        // True keeps the box from stepping by itself; an event marked as ignored still travels on
        // to the parents.
        return true;
    }
    default:
        return std::nullopt;
    }
}

// True only for the click that selects the whole number, because the text field would otherwise
// place the cursor and drop the selection. Both watched and event must be non-null; Filter checks
// that beforehand.
bool FilterClickIntoBox(QSpinBox* box, QObject* watched, QEvent* event, QLatin1String idleIcon, bool selectWhenReadOnly)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const QString name = watched->objectName();
    // This is the name Qt itself gives to the text field of a spin box.
    if (name == QLatin1String("qt_spinbox_lineedit")) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == nullptr || (box->isReadOnly() && !selectWhenReadOnly) || edit->hasSelectedText())
            return false;
        // The first click into the number selects it; the next one places the cursor.
        edit->selectAll();
        return true;
    }
    // A click on the idle icon starts editing as a click into the number does; setting the focus
    // runs the focus-in handling, which swaps the icons.
    if (name == idleIcon) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
    }
    return false;
}

// Box and slider share one state, so the focus in either gives both the editing look. When the
// focus moves between them, focus-out restores the idle sheet first, which the following focus-in
// needs in order to read the colour.
bool FilterLevelPair(const LevelPair& pair, EditState& state, QEvent* event, QLatin1String editingBorder,
                     const std::function<void()>& focusNext, const std::function<void()>& applyIfUnchanged)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        pair.idleIcon->hide();
        pair.editingIcon->show();
        state.wheelArmed = true;
        // Escape returns to this value, and Return compares with it.
        state.savedValue = pair.box->value();
        pair.box->setStyleSheet(EditingStyleSheet(pair.box->styleSheet(), state.savedTextColour, editingBorder));
        pair.slider->setStyleSheet(QString::fromLatin1(kHighlightedBarStyle));
        return false;
    case QEvent::FocusOut:
        pair.idleIcon->show();
        pair.editingIcon->hide();
        // Uses the colour saved last, which ShowCaptionStyle may have renewed during the edit.
        pair.box->setStyleSheet(IdleStyleSheet(state.savedTextColour));
        pair.slider->setStyleSheet(QString::fromLatin1(kPlainBarStyle));
        return false;
    default:
        return FilterBoxEvent(pair.box, state, event, focusNext, applyIfUnchanged).value_or(false);
    }
}

// The last callback runs when Return finds the value unchanged since focus-in; whether anything
// then needs writing is for the callback to decide.
bool Filter(Ui::VLSpinSlider& form, EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfDifferent)
{
    if (watched == nullptr || event == nullptr)
        return false;
    const QString name = watched->objectName();
    if (name == QLatin1String("spinBox") || name == QLatin1String("hSlider"))
        return FilterLevelPair(PairOf(form), state, event, QLatin1String(), focusNext, applyIfDifferent);
    return FilterClickIntoBox(form.spinBox, watched, event, QLatin1String("labelNone"), false);
}

} // namespace SpinSliderSteps
