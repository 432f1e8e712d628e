/*
 * Builds the page that edits a SimulationProperties object and loads or saves it as an smp file.
 * The constructor creates the rows once, each holding a getter and a setter for one setting; they
 * have no data until SetTargetElements hands them the bound elements. That method is also the
 * refresh path: loading and saving end by binding the page again to its own targets. The title bar
 * buttons both lead to OpenOrSaveSmp, which holds the 3D view's timer while the dialog and the
 * file work run.
 */
#include "ui/properties/SimulationPropertyWidget.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "ui/properties/OpenSaveHeader.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

#include <limits>

using namespace Velira;

namespace {

using Settings = SimulationProperties;

// The spin boxes take double bounds but the setters take float; this bound keeps an entered value
// within what a float can hold.
constexpr double kLargestFloat = std::numeric_limits<float>::max();

// A decimal row: the box range and decimals are set with the control's signals off, so that
// setting them applies nothing. Zero is a valid value everywhere on this page.
VLDoubleSpinboxT<Settings, float>* DecimalRow(QWidget* page, const QString& caption,
                                              std::function<void(Settings&, float)> set,
                                              std::function<float(const Settings&)> get, double minimum, double maximum,
                                              int decimals)
{
    // The captions and functions belong to the control from here on; the setter runs on edits, the
    // getter fills the box when the page is bound.
    auto* control = new VLDoubleSpinboxT<Settings, float>(std::move(set), std::move(get), true, caption, page);
    control->ConnectSignals(false);
    control->spinBox->setRange(minimum, maximum);
    // A negative count means that the control keeps the decimals it was built with, as the Gravity
    // and ground Height rows do.
    if (decimals >= 0)
        control->spinBox->setDecimals(decimals);
    control->ConnectSignals(true);
    return control;
}

// A whole-number row: the spin box alone, the slider of the family hidden (the ranges here are far
// too wide for a slider to mean anything).
VLSpinSliderT<Settings, int>* CountRow(QWidget* page, const QString& caption, std::function<void(Settings&, int)> set,
                                       std::function<int(const Settings&)> get, int minimum, int maximum)
{
    auto* control = new VLSpinSliderT<Settings, int>(std::move(set), std::move(get), caption, page);
    // Setting a range pulls a value outside it to the nearest bound. With signals on, a box
    // standing at 0 that gets the range 1 to 50 would report 1 as if the user had typed it.
    control->ConnectSignals(false);
    control->SetRange(minimum, maximum);
    control->hSlider->hide();
    control->ConnectSignals(true);
    return control;
}

// Takes a pointer to a bool member of the parameters, so one helper serves many switches. Both
// lambdas copy that pointer and stay valid after the call returns. The value is written straight
// into the parameters without a setter of Settings, so a flag that needs further work on change
// should get its own row, as ground Collision has.
VLCheckboxT<Settings, bool>* FlagRow(QWidget* page, const QString& caption, bool DeforTarvicProperty::*flag)
{
    return new VLCheckboxT<Settings, bool>([flag](Settings& s, bool on) { s.parameters.*flag = on; },
                                           [flag](const Settings& s) { return s.parameters.*flag; }, caption, page);
}

} // namespace

// The order is the layout from top to bottom. SetupPage comes first because the later steps add to
// baseLayout, and the spacer goes last so that it sits below the rows.
SimulationPropertyWidget::SimulationPropertyWidget(QWidget* parent, QWidget* mainWindowWidget)
    : QWidget(parent), mainWindow(mainWindowWidget)
{
    SetupPage();
    CreateTitleBar();
    CreateControls();
    AddSpacerLayout(baseLayout);
}

// The window flags are changed during construction, while the page is still hidden; setWindowFlags
// hides a widget that is already showing.
void SimulationPropertyWidget::SetupPage()
{
    SetupBaseLayout(this, QStringLiteral("SimulationProperty"), true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

// The buttons come ready made in the header; this method connects them and wraps the bar in a
// property item so that it can be added to the layout like the rows.
void SimulationPropertyWidget::CreateTitleBar()
{
    const OpenSaveHeader header = MakeOpenSaveHeader(this, tr("Simulation Properties"), "btnOpen", "btnSave");
    QWidget* bar = header.bar;
    connect(header.open, &QPushButton::clicked, this, &SimulationPropertyWidget::OnSimulationOpen,
            Qt::UniqueConnection);
    connect(header.save, &QPushButton::clicked, this, &SimulationPropertyWidget::OnSimulationSave,
            Qt::UniqueConnection);

    auto* item = new VLPropertyItem(nullptr);
    item->AddItem(bar);
    AddWidgetToLayout(item, baseLayout);
}

// Rows appear in the order they are added. Most setters go through a method of Settings, while the
// FlagRow switches write their parameter directly. The getters convert the stored counts to int
// for the spin box, and the setters convert back where the method takes an unsigned value; the
// lower bound of 1 on those rows keeps negative numbers out of that conversion.
void SimulationPropertyWidget::CreateControls()
{
    // Choosing an entry does not write to the bound settings: the index goes to the Library, which
    // selects the preset. The current entry is found by the preset's name, so the index returned
    // there must follow the same order as the name list built below.
    auto* preset = new VLComboBoxT<Settings, int>(
        [](Settings&, int index) { Library::SelectSimulationProperties(index); },
        [](const Settings& s) { return Library::FindSimulationPropertiesIndex(s.presetName); },
        [](const Settings&) {
            QStringList names;
            for (const auto& p : Library::SimulationPresets())
                names << p->presetName;
            return names;
        },
        tr("Preset"), this);
    // A new preset changes the values behind the other rows too, so the whole page has to be
    // refreshed and not this row alone.
    preset->pageToRefresh = this;
    AddPropertyItem(preset, baseLayout, true);

    AddPropertyItem(DecimalRow(
                        this, tr("Time Step"), [](Settings& s, float v) { s.SetTimeStep(v); },
                        [](const Settings& s) { return s.timeStep; }, 0.000001, 100, 6),
                    baseLayout, true);
    AddPropertyItem(CountRow(
                        this, tr("Number of Simulation"),
                        [](Settings& s, int v) { s.SetNumberOfSimulation(uint32_t(v)); },
                        [](const Settings& s) { return int(s.numberOfSimulation); }, 1, 50),
                    baseLayout, true);
    // The list has two entries, so any stored condition other than 0 is shown as Residual: a
    // stored 2 gives index 1. The setter receives the plain index, 0 or 1.
    AddPropertyItem(
        new VLComboBoxT<Settings, int>([](Settings& s, int index) { s.SetCGFinishCondition(index); },
                                       [](const Settings& s) { return s.parameters.cgFinishCondition == 0 ? 0 : 1; },
                                       [](const Settings&) {
                                           return QStringList{QStringLiteral("Iteration"), QStringLiteral("Residual")};
                                       },
                                       tr("CG Finish Condition"), this),
        baseLayout, true);
    AddPropertyItem(CountRow(
                        this, tr("CG Iteration Count"), [](Settings& s, int v) { s.SetCGIterationCount(v); },
                        [](const Settings& s) { return int(s.parameters.cgIterationCount); }, 1, 200),
                    baseLayout, true);
    // The lower bound and the six decimals belong together: 0.000001 is the smallest step that six
    // decimals can show, and with fewer it would read as zero.
    AddPropertyItem(DecimalRow(
                        this, tr("CG Residual"), [](Settings& s, float v) { s.SetCGResidual(v); },
                        [](const Settings& s) { return s.parameters.cgResidual; }, 0.000001, 1, 6),
                    baseLayout, true);
    AddPropertyItem(CountRow(
                        this, tr("Self Collision Iteration Count"),
                        [](Settings& s, int v) { s.SetSelfCollisionIterationCount(v); },
                        [](const Settings& s) { return int(s.parameters.selfCollisionIterationCount); }, 1, 10),
                    baseLayout, true);
    AddPropertyItem(DecimalRow(
                        this, tr("Air Damping"), [](Settings& s, float v) { s.SetAirDamping(v); },
                        [](const Settings& s) { return s.parameters.airDamping; }, 0, kLargestFloat, 1),
                    baseLayout, true);
    // Negative values are allowed, so the direction can be given by the sign. The value is read
    // through GetGravity and not from a field, to match the setter.
    AddPropertyItem(DecimalRow(
                        this, tr("Gravity"), [](Settings& s, float v) { s.SetGravity(v); },
                        [](const Settings& s) { return s.GetGravity(); }, -kLargestFloat, kLargestFloat, -1),
                    baseLayout, true);
    AddPropertyItem(CountRow(
                        this, tr("Number Of CPU In Use"), [](Settings& s, int v) { s.SetThreadCount(uint32_t(v)); },
                        [](const Settings& s) { return int(s.GetThreadCount()); }, 1, 1000000),
                    baseLayout, true);

    const QString groupColour = g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR;
    // Sub-rows are attached to the label item that heads them, so the item must exist before its
    // rows are added.
    VLPropertyItem* ground = AddLabelItem(tr("Ground"), groupColour);
    AddSubPropertyItem(ground,
                       new VLCheckboxT<Settings, bool>([](Settings& s, bool on) { s.SetGroundCollision(on); },
                                                       [](const Settings& s) { return s.parameters.groundCollision; },
                                                       tr("Collision"), this),
                       true);
    AddSubPropertyItem(ground,
                       DecimalRow(
                           this, tr("Height"), [](Settings& s, float v) { s.SetGroundHeight(v); },
                           [](const Settings& s) { return s.parameters.groundHeight; }, -1e9, 1e9, -1),
                       true);

    VLPropertyItem* avatar = AddLabelItem(tr("Avatar-Cloth Collision Detection"), groupColour);
    AddSubPropertyItem(avatar,
                       FlagRow(this, tr("Triangle-Vertex"), &DeforTarvicProperty::avatarCollisionTriangleVertex), true);
    AddSubPropertyItem(avatar,
                       FlagRow(this, tr("Vertex-Triangle"), &DeforTarvicProperty::avatarCollisionVertexTriangle), true);
    // Opened after its rows are in place, as are the two detection groups below; no such call is
    // made for Ground.
    avatar->OpenSubItem();

    VLPropertyItem* self = AddLabelItem(tr("Self-Collision Detection"), groupColour);
    AddSubPropertyItem(self, FlagRow(this, tr("Triangle-Vertex"), &DeforTarvicProperty::selfCollisionTriangleVertex),
                       true);
    AddSubPropertyItem(self, FlagRow(this, tr("Edge-Edge"), &DeforTarvicProperty::selfCollisionEdgeEdge), true);
    AddSubPropertyItem(self,
                       DecimalRow(
                           this, tr("Avoidance Stiffness"), [](Settings& s, float v) { s.SetAvoidanceStiffness(v); },
                           [](const Settings& s) { return s.parameters.avoidanceStiffness; }, -1e9, 1e9, 6),
                       true);
    self->OpenSubItem();

    VLPropertyItem* proximity = AddLabelItem(tr("Proximity Detection"), groupColour);
    AddSubPropertyItem(proximity, FlagRow(this, tr("Vertex-Triangle"), &DeforTarvicProperty::proximityVertexTriangle),
                       true);
    AddSubPropertyItem(proximity, FlagRow(this, tr("Edge-Edge"), &DeforTarvicProperty::proximityEdgeEdge), true);
    proximity->OpenSubItem();

    // These two switches stand alone, so they go into the base layout and not under a group
    // heading.
    AddPropertyItem(FlagRow(this, tr("Intersection Resolution"), &DeforTarvicProperty::intersectionResolution),
                    baseLayout, true);
    AddPropertyItem(FlagRow(this, tr("Layer-Based Collision Detection"), &DeforTarvicProperty::layerBasedCollision),
                    baseLayout, true);
}

// Stores the targets before anything else, so that loading, saving and later refreshes work on
// them. An empty list hides the page and leaves the rows bound as they were. If the first element
// is not a SimulationProperties, the page is shown but no row is bound and no signal is sent.
void SimulationPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    // Taken before the sort, which may put another element in front; the preset name used below is
    // that of the caller's first element.
    Element* first = targetElements.front();
    targetElements = SortedTargets(targetElements);
    auto* settings = dynamic_cast<SimulationProperties*>(first);
    if (settings == nullptr)
        return;

    // Keeps the main window's simulation action in step with the preset: Normal checks
    // actionNormal_Simulation. Any other name than these three gives null and leaves the actions
    // alone. The window may be null, and an action that is not found is passed over.
    if (mainWindow != nullptr) {
        const char* action = settings->presetName == QLatin1String("Complete") ? "actionComplete_Simulation"
                             : settings->presetName == QLatin1String("Normal") ? "actionNormal_Simulation"
                             : settings->presetName == QLatin1String("Best")   ? "actionBest_Simulation"
                                                                               : nullptr;
        if (action != nullptr) {
            // setChecked emits toggled when the state changes but not triggered, so slots on
            // triggered do not take this for a click.
            if (auto* found = mainWindow->findChild<QAction*>(QLatin1String(action)))
                found->setChecked(true);
        }
    }
    // A copy: a Preset row re-binds the page while the loop runs.
    const std::vector<VLSubPropertyItemT*> controls = registeredControls;
    for (VLSubPropertyItemT* control : controls)
        control->SetTargetElements(targetElements);
    // The animation editor's quality follows the preset.
    emit PresetNameApplied(settings->presetName);
}

// Without a bound settings object nothing is written. A failed save is reported with its path and
// cause, and the page is bound again whether or not the save worked.
void SimulationPropertyWidget::SaveSmpFile(const QString& path)
{
    QString cause;
    if (auto* settings = targetElements.empty() ? nullptr : dynamic_cast<SimulationProperties*>(targetElements.front()))
        if (!settings->Save(path, &cause))
            ShowSaveFailure(path, cause);
    // SetTargetElements takes a reference and assigns to targetElements while it runs. The copy
    // keeps its argument from being the very member it is changing.
    const std::vector<Element*> bound = targetElements;
    SetTargetElements(bound);
}

// The settings object is filled in place, so the rows still point at the right object but show old
// values until the binding below makes them read again.
void SimulationPropertyWidget::LoadSmpFile(const QString& path)
{
    if (auto* settings = targetElements.empty() ? nullptr : dynamic_cast<SimulationProperties*>(targetElements.front()))
        settings->LoadFromFile(path);
    const std::vector<Element*> bound = targetElements;
    SetTargetElements(bound);
}

void SimulationPropertyWidget::OnSimulationOpen()
{
    OpenOrSaveSmp(true);
}

void SimulationPropertyWidget::OnSimulationSave()
{
    OpenOrSaveSmp(false);
}

// Both directions share this path so that the timer is held and restarted in one place. There is
// no early return: a cancelled dialog must also reach the restart at the end, or the view would
// stay suspended.
void SimulationPropertyWidget::OpenOrSaveSmp(bool open)
{
    // No simulation step may run while the dialog is up.
    MainFrameBase* frame = Library::GetMainFrame();
    // The main frame may be null; the dialog and the file work then go on without touching a
    // timer.
    if (frame != nullptr)
        frame->SuspendView3DTimer();

    // One description serves both opening and saving, so the two dialogs agree on the file type
    // and the remembered path.
    static constexpr SettingsFileKind kSimulationFiles{PathKindId::SimulationProperty,
                                                       "Simlation Property File (*.smp)",
                                                       "Simulation Property File (*.smp)", "smp", "CurrentSMPFilePath"};
    const QString name = AskSettingsFile(this, open, open ? tr("Open File") : tr("Save File"), kSimulationFiles);
    // An empty name means that no file was chosen; settings and rows then stay untouched.
    if (!name.isEmpty()) {
        if (open)
            LoadSmpFile(name);
        else
            SaveSmpFile(name);
    }

    // Comes after the load or save, so the timer does not start again before the settings are
    // complete and the rows are bound. The view interaction is released first, then the timer is
    // set running.
    if (frame != nullptr) {
        frame->ReleaseViewInteraction();
        frame->SetView3DTimerRunning(true);
    }
}
