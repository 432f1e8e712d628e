/*
 * Builds the map settings panel and keeps its controls and the shared StressMapSettings::Current()
 * in step. Values go both ways: UpdateControls copies the settings into the controls with their
 * signals cut, and the slots write a click or typed value back and ask for a new picture. The map
 * type is the exception: its slots ask the 3D tool for another display mode and then read the
 * settings again. The panel keeps no copy of the settings, so a change made elsewhere appears at
 * the next UpdateControls.
 */
#include "ui/dialogs/DialogStretchingRatioDisplay.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitStretchingRatioResources()
{
    // Q_INIT_RESOURCE may not be used inside a namespace, so this function stays at global scope,
    // ahead of the unnamed one. It has to run before the first QPixmap with a ":/" path is made,
    // or the heading pictures come out empty.
    Q_INIT_RESOURCE(popup);
}

using namespace Velira;

namespace {

// The object name lets style sheets and findChild reach the label; the visible text comes later,
// from retranslateUi.
QLabel* NamedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A section heading: the title picture, the caption and a spacer.
QLabel* Heading(QWidget* parent, QVBoxLayout* column, const char* pictureName, const char* captionName)
{
    auto* row = new QHBoxLayout();
    QLabel* picture = NamedLabel(parent, pictureName);
    picture->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png")));
    QLabel* caption = NamedLabel(parent, captionName);
    row->addWidget(picture);
    row->addWidget(caption);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    return caption;
}

// The frame comes back without a layout. The caller gives it one by passing the frame as the
// layout's parent, and creates the section's controls with the frame as their parent, so Qt
// deletes them together.
VLSubFrame* Section(QWidget* parent, QVBoxLayout* column)
{
    auto* frame = new VLSubFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    column->addWidget(frame);
    return frame;
}

QRadioButton* Radio(QWidget* parent, const char* name)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QCheckBox* Check(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Both range ends use this box, for percent as well as for pressure, so the limits of ±2000 are in
// the unit shown: for strain they stand for ratios of ±20. setValue rounds to two decimals and
// keeps within the limits, so the box can differ slightly from the stored float.
VLCustomDoubleSpinBox* RangeBox(QWidget* parent, const char* name)
{
    auto* box = new VLCustomDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setRange(-2000., 2000.);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Without keyboard tracking valueChanged waits for Enter, loss of focus or a step. With it,
    // typing 150 would first report 1, and ChangeRangeEnd could move that end and rewrite the box
    // in the middle of the typing.
    box->setKeyboardTracking(false);
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return box;
}

} // namespace

// Creates the widgets from top to bottom: type and range, unit, display. Each section is a heading
// in the outer column followed by its frame. The members must be set before retranslateUi runs at
// the end, since it uses them without a null check.
void Ui_DialogStretchingRatioDisplay::setupUi(QDialog* dialog)
{
    InitStretchingRatioResources();
    dialog->setObjectName(QStringLiteral("DialogStretchingRatioDisplay"));
    dialog->resize(249, 374);
    dialog->setSizeGripEnabled(true);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(10);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    auto* outer = new VLOutterFrame(dialog);
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    auto* column = new QVBoxLayout(outer);
    column->setSpacing(10);
    column->setContentsMargins(20, 20, 20, 20);
    verticalLayout->addWidget(outer);

    // Heading returns the caption label and not the picture, because the caption is what
    // retranslateUi fills in.
    label_4 = Heading(outer, column, "label_13", "label_4");
    VLSubFrame* type = Section(outer, column);
    auto* typeColumn = new QVBoxLayout(type);
    auto* typeRow = new QHBoxLayout();
    radioButtonStress = Radio(type, "radioButtonStress");
    radioButtonStrain = Radio(type, "radioButtonStrain");
    radioButtonFit = Radio(type, "radioButtonFit");
    typeRow->addWidget(radioButtonStress);
    typeRow->addWidget(radioButtonStrain);
    typeRow->addWidget(radioButtonFit);
    typeColumn->addLayout(typeRow);
    auto* range = new QGridLayout();
    label = NamedLabel(type, "label");
    doubleSpinBoxMin = RangeBox(type, "doubleSpinBoxMin");
    doubleSpinBoxMin->setFocusPolicy(Qt::WheelFocus);
    label_2 = NamedLabel(type, "label_2");
    doubleSpinBoxMax = RangeBox(type, "doubleSpinBoxMax");
    range->addWidget(label, 0, 0);
    range->addWidget(doubleSpinBoxMin, 0, 1);
    range->addWidget(label_2, 1, 0);
    range->addWidget(doubleSpinBoxMax, 1, 1);
    typeColumn->addLayout(range);

    label_5 = Heading(outer, column, "label_14", "label_5");
    VLSubFrame* unit = Section(outer, column);
    auto* unitRow = new QHBoxLayout(unit);
    radioButton_kPa = Radio(unit, "radioButton_kPa");
    radioButton_gfcm2 = Radio(unit, "radioButton_gfcm2");
    radioButton_mmHg = Radio(unit, "radioButton_mmHg");
    unitRow->addWidget(radioButton_kPa);
    unitRow->addWidget(radioButton_gfcm2);
    unitRow->addWidget(radioButton_mmHg);

    label_7 = Heading(outer, column, "label_16", "label_7");
    VLSubFrame* display = Section(outer, column);
    auto* displayColumn = new QVBoxLayout(display);
    checkBoxWeftStretching = Check(display, "checkBoxWeftStretching");
    checkBoxWarpStretching = Check(display, "checkBoxWarpStretching");
    checkBoxShearing = Check(display, "checkBoxShearing");
    displayColumn->addWidget(checkBoxWeftStretching);
    displayColumn->addWidget(checkBoxWarpStretching);
    displayColumn->addWidget(checkBoxShearing);

    retranslateUi(dialog);
}

// Also sets the window title, which the constructor hands to the title bar. QT_TRANSLATE_NOOP
// marks each literal for lupdate, and the lambda looks it up at run time; the context must be the
// same in both, or the translation is not found.
void Ui_DialogStretchingRatioDisplay::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DialogStretchingRatioDisplay", text); };
    dialog->setWindowTitle(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Stress/Strain Map Properties")));
    label_4->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Type and Range")));
    radioButtonStress->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Stress")));
    radioButtonStrain->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Strain")));
    radioButtonFit->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Fit")));
    label->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Min")));
    label_2->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Max")));
    label_5->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Unit")));
    // The captions are fetched by unit number, and 0, 1 and 2 are the same numbers the click slots
    // pass to SetUnit. A change to that order has to be made in both places and in UpdateControls.
    radioButton_kPa->setText(Velira::StressMapSettings::PressureUnitText(0));
    radioButton_gfcm2->setText(Velira::StressMapSettings::PressureUnitText(1));
    radioButton_mmHg->setText(Velira::StressMapSettings::PressureUnitText(2));
    label_7->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Display")));
    checkBoxWeftStretching->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Weft")));
    checkBoxWarpStretching->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Warp")));
    checkBoxShearing->setText(tr(QT_TRANSLATE_NOOP("DialogStretchingRatioDisplay", "Shearing")));
}

// No control is connected here. The first showEvent does that through UpdateControls, so building
// the form cannot write to the settings.
DialogStretchingRatioDisplay::DialogStretchingRatioDisplay(QWidget* parent, DialogHost* host)
    : VLDialog(parent), mainWindow(host)
{
    // Comes first: the title and the buttons used below exist only after it.
    setupUi(this);
    // The frameless flag removes the system's title bar, and the TitleBar placed in the layout's
    // menu bar slot takes over.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The title bar's close button hides the panel.
    layout()->setMenuBar(new TitleBar(this, windowTitle(), true, false));
    // The groups make each set of three exclusive. Their ids follow the stored numbers: mapKind
    // has 0 for stress and 1 for strain, pressureUnit has 0 for kPa and 1 for gf/cm².
    typeGroup = new QButtonGroup(this);
    typeGroup->addButton(radioButtonStress, 0);
    typeGroup->addButton(radioButtonStrain, 1);
    typeGroup->addButton(radioButtonFit, 2);
    unitGroup = new QButtonGroup(this);
    unitGroup->addButton(radioButton_kPa, 0);
    unitGroup->addButton(radioButton_gfcm2, 1);
    unitGroup->addButton(radioButton_mmHg, 2);
    InstallSpinBoxFilters();
}

DialogStretchingRatioDisplay::~DialogStretchingRatioDisplay() = default;

// Refills the controls before the base class handles the event, as the settings may have changed
// while the panel was hidden.
void DialogStretchingRatioDisplay::showEvent(QShowEvent* event)
{
    UpdateControls();
    VLDialog::showEvent(event);
}

// The radio buttons use clicked, which setChecked does not emit. The spin boxes and check boxes
// use valueChanged and toggled, which fire for changes made by code too, so code that sets them
// calls DisconnectControls first. UniqueConnection keeps a second call in a row from making a slot
// run twice.
void DialogStretchingRatioDisplay::ConnectControls()
{
    const auto unique = Qt::UniqueConnection;
    connect(radioButtonStress, &QRadioButton::clicked, this, &DialogStretchingRatioDisplay::OnClickStress, unique);
    connect(radioButtonStrain, &QRadioButton::clicked, this, &DialogStretchingRatioDisplay::OnClickStrain, unique);
    connect(radioButtonFit, &QRadioButton::clicked, this, &DialogStretchingRatioDisplay::OnClickFit, unique);
    connect(radioButton_kPa, &QRadioButton::clicked, this, &DialogStretchingRatioDisplay::OnClick_kPa, unique);
    connect(radioButton_gfcm2, &QRadioButton::clicked, this, &DialogStretchingRatioDisplay::OnClick_gfcm2, unique);
    connect(radioButton_mmHg, &QRadioButton::clicked, this, &DialogStretchingRatioDisplay::OnClick_mmHg, unique);
    connect(doubleSpinBoxMin, &QDoubleSpinBox::valueChanged, this, &DialogStretchingRatioDisplay::OnChangeMin, unique);
    connect(doubleSpinBoxMax, &QDoubleSpinBox::valueChanged, this, &DialogStretchingRatioDisplay::OnChangeMax, unique);
    connect(checkBoxWeftStretching, &QCheckBox::toggled, this, &DialogStretchingRatioDisplay::OnSetWeftStretching,
            unique);
    connect(checkBoxWarpStretching, &QCheckBox::toggled, this, &DialogStretchingRatioDisplay::OnSetWarpStretching,
            unique);
    connect(checkBoxShearing, &QCheckBox::toggled, this, &DialogStretchingRatioDisplay::OnSetShearing, unique);
}

// The null signal and null slot cut every connection from these controls to this dialog, not just
// those made in ConnectControls. A new connection of that kind must therefore be added there as
// well, or it is gone after the first UpdateControls.
void DialogStretchingRatioDisplay::DisconnectControls()
{
    for (QObject* control : std::initializer_list<QObject*>{
             radioButtonStress, radioButtonStrain, radioButtonFit, radioButton_kPa, radioButton_gfcm2, radioButton_mmHg,
             doubleSpinBoxMin, doubleSpinBoxMax, checkBoxWeftStretching, checkBoxWarpStretching, checkBoxShearing})
        disconnect(control, nullptr, this, nullptr);
}

// The order is cut, fill, connect. With the signals live, filling a box would send its rounded
// value back: a strain minimum of 0.12346 shows as 12.35 and would be stored as 0.1235.
void DialogStretchingRatioDisplay::UpdateControls()
{
    DisconnectControls();
    const StressMapSettings& settings = StressMapSettings::Current();
    // Strain and fit share one pair of ends, kept as ratios: 0.05 shows as 5.00 %. Only kind 0
    // uses the pressure pair.
    if (settings.mapKind != 0) {
        doubleSpinBoxMin->setValue(settings.strainMinimum * 100.f);
        doubleSpinBoxMax->setValue(settings.strainMaximum * 100.f);
        doubleSpinBoxMin->setSuffix(QStringLiteral(" %"));
        doubleSpinBoxMax->setSuffix(QStringLiteral(" %"));
    } else {
        // The stored ends are in kPa whatever the unit, so only the shown numbers are multiplied.
        const float factor = StressMapSettings::ShownPerKpa(settings.pressureUnit);
        doubleSpinBoxMin->setValue(settings.stressMinimum * factor);
        doubleSpinBoxMax->setValue(settings.stressMaximum * factor);
        const QString suffix = QLatin1Char(' ') + settings.GetPressureUnitText();
        doubleSpinBoxMin->setSuffix(suffix);
        doubleSpinBoxMax->setSuffix(suffix);
    }
    // Connected, each of these could set off a recomputation of the map and a redraw when its
    // state changes.
    checkBoxWeftStretching->setChecked(settings.weft);
    checkBoxWarpStretching->setChecked(settings.warp);
    checkBoxShearing->setChecked(settings.bias);
    (settings.mapKind == 0   ? radioButtonStress
     : settings.mapKind == 1 ? radioButtonStrain
                             : radioButtonFit)
        ->setChecked(true);
    // The stored number goes through KnownPressureUnit before a button is picked; a result other
    // than 0 or 1 checks mmHg.
    const qint32 unit = StressMapSettings::KnownPressureUnit(settings.pressureUnit);
    (unit == 0 ? radioButton_kPa : unit == 1 ? radioButton_gfcm2 : radioButton_mmHg)->setChecked(true);
    ConnectControls();
}

// Host, frame and 3D view may each be null; then nothing is drawn, but the setting already written
// stays.
void DialogStretchingRatioDisplay::Redraw()
{
    MainFrameBase* frame = mainWindow != nullptr ? mainWindow->Frame() : nullptr;
    if (View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr)
        view->Redraw(false);
}

// Needed only when the directions that count change; a new range or unit gets by with Redraw.
// Callers run it before Redraw, so that the picture is drawn from the updated map. Without a cloth
// controller it does nothing.
void DialogStretchingRatioDisplay::RecomputeMap()
{
    if (ClothController* cloth = Library::GetClothController())
        cloth->UpdateStressMap();
}

void DialogStretchingRatioDisplay::SwitchMap(int displayMode)
{
    // The map kind follows the display mode the 3D tool switches to; without a tool nothing changes
    // and the controls go back to the kind in force.
    MainFrameBase* frame = mainWindow != nullptr ? mainWindow->Frame() : nullptr;
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view != nullptr && view->currentTool)
        view->currentTool->SetClothDisplayMode(displayMode);
    // Qt has already checked the clicked button by now, so the controls are read again in either
    // case. This also swaps the range values and their suffix to those of the kind in force.
    UpdateControls();
}

void DialogStretchingRatioDisplay::OnClickStress()
{
    // 6 is a display mode of the 3D tool, not a mapKind, which is 0 for stress.
    SwitchMap(6);
}

void DialogStretchingRatioDisplay::OnClickStrain()
{
    SwitchMap(7);
}

void DialogStretchingRatioDisplay::OnClickFit()
{
    SwitchMap(8);
}

// Changes only the unit number. The range ends stay in kPa, and UpdateControls shows them
// converted; with a strain or fit map the boxes keep their percentages.
void DialogStretchingRatioDisplay::SetUnit(int unit)
{
    StressMapSettings::Current().pressureUnit = unit;
    UpdateControls();
    Redraw();
}

void DialogStretchingRatioDisplay::OnClick_kPa()
{
    SetUnit(0);
}

void DialogStretchingRatioDisplay::OnClick_gfcm2()
{
    SetUnit(1);
}

void DialogStretchingRatioDisplay::OnClick_mmHg()
{
    SetUnit(2);
}

// Works in stored units, kPa or ratio, and converts only on the way in and out. With a maximum of
// 100 kPa, a typed minimum of 120 is stored and shown as 99. With a strain minimum of 0.05, a
// typed maximum of 3 % becomes 0.06, shown as 6.00.
void DialogStretchingRatioDisplay::ChangeRangeEnd(bool minimum, double value)
{
    // The edited end may not meet or pass the other: it goes 1 kPa (stress) or 1 % (strain) past
    // it, and the box shows where it went.
    StressMapSettings& settings = StressMapSettings::Current();
    const bool stress = settings.mapKind == 0;
    // A reference into the shared settings, so assigning to it changes the setting itself. The
    // pair follows mapKind, not the checked button.
    float& edited = stress ? (minimum ? settings.stressMinimum : settings.stressMaximum)
                           : (minimum ? settings.strainMinimum : settings.strainMaximum);
    const float other = stress ? (minimum ? settings.stressMaximum : settings.stressMinimum)
                               : (minimum ? settings.strainMaximum : settings.strainMinimum);
    const float toStored = stress ? StressMapSettings::KpaPerShown(settings.pressureUnit) : 0.01f;
    const float toShown = stress ? StressMapSettings::ShownPerKpa(settings.pressureUnit) : 100.f;
    // The gap is in stored units: with mmHg shown, 1 kPa moves the box by about 7.5.
    const float gap = stress ? 1.f : 0.01f;
    const float entered = static_cast<float>(value) * toStored;
    if (minimum ? entered >= other : other >= entered) {
        edited = minimum ? other - gap : other + gap;
        // The corrected number must not return through OnChangeMin or OnChangeMax as if it had
        // been typed. The other end's box is left as it is.
        DisconnectControls();
        (minimum ? doubleSpinBoxMin : doubleSpinBoxMax)->setValue(edited * toShown);
        ConnectControls();
    } else {
        edited = entered;
    }
    Redraw();
}

void DialogStretchingRatioDisplay::OnChangeMin(double value)
{
    ChangeRangeEnd(true, value);
}

void DialogStretchingRatioDisplay::OnChangeMax(double value)
{
    ChangeRangeEnd(false, value);
}

// The setting is written first, then the map computed, then the view drawn; the other two
// direction slots keep the same order.
void DialogStretchingRatioDisplay::OnSetWeftStretching(bool on)
{
    StressMapSettings::Current().weft = on;
    RecomputeMap();
    Redraw();
}

void DialogStretchingRatioDisplay::OnSetWarpStretching(bool on)
{
    StressMapSettings::Current().warp = on;
    RecomputeMap();
    Redraw();
}

void DialogStretchingRatioDisplay::OnSetShearing(bool on)
{
    // The shearing box is stored in the field named bias, which UpdateControls reads back into it.
    StressMapSettings::Current().bias = on;
    RecomputeMap();
    Redraw();
}
