/*
 * Builds the page of one stitch line and carries its edits to the selected stitches.
 * SetTargetElements binds the rows, decides which are shown or enabled, and takes snapshots of the
 * stitches. Many edits go through RecordEdit, which builds a copy after and a copy before for each
 * target, and PushBackUndoStack, which writes the after copies, refreshes the styles concerned,
 * records the undo step and binds the page again. The number of lines, the distance and the use of
 * the line leave as signals with the line index instead. The snapshots supply earlier values that
 * a control may already have overwritten in the stitch.
 */
#include "ui/properties/StitchPropertyWidget.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchChoiceLists.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReSetStitchProperty.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PagePuckering.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <array>

using namespace Velira;

namespace {

using Combo = VLComboBoxT<StitchProperty, int>;
using Value = VLDoubleSpinboxT<StitchProperty, float>;

// Compared with m_TypeName, which is data and not a caption, so the text must not go through tr().
const QString kPickStitch = QStringLiteral("Pick Stitch");

// The choices the page carries out itself: the control writes nothing.
template <typename V>
void NoSetter(StitchProperty&, V)
{}

// The intervals of the pick-interval items 1 to 6, in millimetres.
constexpr std::array<float, 7> kPickIntervals{0.f, 25.4f, 12.7f, 6.35f, 3.175f, 1.5875f, 0.79375f};

// Read afresh at each call, but the ranges that NewValueRow derives from it are set once, when the
// page is built. A factor of 10 turns a limit of 100 mm into 10.
float UnitFactor()
{
    return GetLengthUnitFactor(int(Library::GetState().lengthUnit));
}

// Keeps the rule that the period is the length plus the space: 3 and 1 give 4. The restore
// functions write those two fields directly, past the setters, and so have to call this
// afterwards.
void RecomputePeriod(StitchProperty& stitch)
{
    stitch.m_Period = stitch.m_Length + stitch.m_Space;
}

// A value row: two decimals, then the range (millimetres, shown in the unit of the moment; no
// maximum keeps the control's own), then the step.
Value* NewValueRow(QWidget* page, Value::Setter set, Value::Getter get, const QString& caption, float minimum,
                   float maximum, double step)
{
    auto* control = new Value(std::move(set), std::move(get), true, caption, false, 4, page);
    const double factor = UnitFactor();
    // Setting the limits can clamp the value and make the spin box report a change, which must not
    // pass for an edit by the user. The decimals come first because QDoubleSpinBox rounds its
    // limits to them.
    control->ConnectSignals(false);
    control->spinBox->setDecimals(2);
    if (maximum > 0.f)
        control->spinBox->setRange(minimum / factor, maximum / factor);
    else
        control->spinBox->setMinimum(minimum / factor);
    // A step of 0 leaves the control's own step in place, as the distance row does.
    if (step > 0.)
        control->spinBox->setSingleStep(step);
    control->ConnectSignals(true);
    return control;
}

// The word Length with a suffix of mm gives "(Length-mm)". The suffix is read at the call, so a
// caption made earlier keeps the unit of that time.
QString UnitCaption(const QString& word)
{
    return QStringLiteral("(") + word + QStringLiteral("-") + Library::GetUnitSuffix() + QStringLiteral(")");
}

} // namespace

// The order of creation matters: presetCombo must exist before the header that takes it in, a row
// before its sub-rows, and all controls before the connections at the end. The last parameter is
// ignored; pageKind is set to a fixed value.
StitchPropertyWidget::StitchPropertyWidget(QWidget* parent, int line, int /*kind*/) : QWidget(parent)
{
    SetupForm();
    explicitSubItemMargins = true;
    subItemLeftMargin = 0;
    subItemRightMargin = 0;
    lineIndex = line;
    pageKind = 44;
    const QString unit = Library::GetUnitSuffix();

    if (lineIndex != 0) {
        useCheckBox = new VLCheckboxT<StitchProperty, bool>(
            NoSetter<bool>, [](const StitchProperty& stitch) { return stitch.m_InUse; }, tr("Use this Stitch"), this,
            false, 0);
        AddPropertyItem(useCheckBox, baseLayout, true);
    }

    // Writes nothing by itself: OnSTPChanged applies the chosen preset and records the step. It is
    // created here, ahead of its row, because CreateStitchStyleHeader puts it into the header's
    // layout.
    presetCombo = new Combo(
        NoSetter<int>, &StitchProperty::GetSTPIndex, [](const StitchProperty&) { return StitchPresetNames(); }, tr(""),
        false, 4, this);
    QWidget* header = CreateStitchStyleHeader();
    stitchStyleSection = new VLPropertyItem(header);
    stitchStyleSection->AddItem(header);
    AddWidgetToLayout(stitchStyleSection, baseLayout);
    itemList.push_back(stitchStyleSection);
    // The combo sits in the hand-made header and passes through none of the calls that add a
    // property row, so it is entered here for SetTargetElements to find and bind.
    registeredControls.push_back(presetCombo);

    // The row suits only the types that IsPickedType accepts; UpdateRowStates and OnSelectedPreset
    // show or hide it by that test.
    stitchWidthValue =
        NewValueRow(this, &StitchProperty::SetStitchWidth, &StitchProperty::GetStitchWidth,
                    tr("Stitch Width") + QStringLiteral(" (") + unit + QStringLiteral(")"), 0.25f, 100.f, 1.);
    stitchWidthRow = AddSubPropertyItem(stitchStyleSection, stitchWidthValue, true);
    itemList.push_back(stitchWidthRow);

    // This is a page with rows of its own, not a single control, so SetTargetElements binds it
    // apart from the registered controls.
    materialPage = new PageMaterial(this, lineIndex, PageMaterial::kStitch);
    stitchStyleSection->AddSubItem(materialPage, 0, 0);

    // The list stores no choice itself; OnSelectedStitchOffset writes the index and the offset
    // together, so that one undo step takes back both.
    offsetCombo = new Combo(
        NoSetter<int>, [](const StitchProperty& stitch) { return int(stitch.m_OffsetIndex); },
        [](const StitchProperty&) { return StitchOffsetLabels(); }, tr("Offset (in)"), false, 0, this);
    offsetRow = AddSubPropertyItem(stitchStyleSection, offsetCombo, true);
    itemList.push_back(offsetRow);
    offsetValue = NewValueRow(this, &StitchProperty::SetOffset, &StitchProperty::GetOffset,
                              QStringLiteral("(") + unit + QStringLiteral(")"), 0.f, 100.f, 1.);
    itemList.push_back(AddSubPropertyItem(offsetRow, offsetValue, true));

    // Starts as the list of stitches per inch. SetLengthRowMode later exchanges its getter,
    // setter, items and caption when the bound type is Pick Stitch, and back again.
    lengthCombo =
        new Combo([](StitchProperty& stitch, int index) { stitch.SetSpiIndex(index); }, &StitchProperty::GetSpiIndex,
                  [](const StitchProperty&) { return StitchSpiLabels(); }, tr("Length (SPI)"), false, 0, this);
    lengthRow = AddSubPropertyItem(stitchStyleSection, lengthCombo, true);
    itemList.push_back(lengthRow);
    lengthValue = NewValueRow(this, &StitchProperty::SetLength, &StitchProperty::GetLength, UnitCaption(tr("Length")),
                              0.5f, 100.f, 1.);
    AddSubPropertyItem(lengthRow, lengthValue, true);
    spaceValue = NewValueRow(this, &StitchProperty::SetSpace, &StitchProperty::GetSpace, UnitCaption(tr("Space")), 0.f,
                             100.f, 0.1);
    // Starts hidden, as the space row belongs to Pick Stitch; UpdateRowStates sets the flag again
    // at each binding.
    spaceValue->hideRow = true;
    spaceRow = AddSubPropertyItem(lengthRow, spaceValue, true);

    // The maximum of 0 tells NewValueRow to set a lower limit alone, here 0.25 mm in the display
    // unit.
    threadThicknessValue =
        NewValueRow(this, &StitchProperty::SetThreadThickness, &StitchProperty::GetThreadThickness,
                    tr("Thread Thickness") + QStringLiteral(" (") + unit + QStringLiteral(")"), 0.25f, 0.f, 0.03);
    threadThicknessRow = AddSubPropertyItem(stitchStyleSection, threadThicknessValue, true);
    itemList.push_back(threadThicknessRow);
    AddThreadRows();

    faceCombo = new Combo(
        &StitchProperty::SetFace, &StitchProperty::GetFace, [](const StitchProperty&) { return StitchFaceLabels(); },
        tr("Face"), true, 4, this);
    faceRow = AddPropertyItem(faceCombo, baseLayout, true);
    itemList.push_back(faceRow);

    // This combo and the distance combo write nothing to the stitch. Their slots pass the choice
    // on in a signal, together with the line index.
    numberOfLinesCombo = new Combo(
        NoSetter<int>, &StitchProperty::GetNumberOfLines, [](const StitchProperty&) { return StitchLineCountLabels(); },
        tr("Number of Lines"), false, 0, this);
    numberOfLinesRow = AddPropertyItem(numberOfLinesCombo, baseLayout, true);
    distanceCombo = new Combo(
        NoSetter<int>, &StitchProperty::GetDistanceIndex, [](const StitchProperty&) { return StitchDistanceLabels(); },
        tr("Distance"), false, 0, this);
    distanceRow = AddSubPropertyItem(numberOfLinesRow, distanceCombo, true);
    distanceValue = NewValueRow(this, &StitchProperty::SetDistance, &StitchProperty::GetDistance,
                                QStringLiteral("(") + unit + QStringLiteral(")"), 0.f, 50.f, 0.);
    AddSubPropertyItem(distanceRow, distanceValue, true);

    puckeringRow = AddLabelItem(tr("Puckering"));
    puckeringPage = new PagePuckering(this, lineIndex, 45);
    puckeringRow->AddSubItem(puckeringPage, 0, 0);
    puckeringRow->OpenSubItem();

    if (useCheckBox != nullptr)
        connect(useCheckBox, &VLPropertyWidget::CheckTriggered, this, &StitchPropertyWidget::OnActiveCheckBox);
    // The distance row reports a plain edit through vlEditingFinished as the other value rows do.
    connect(distanceValue, &VLPropertyWidget::vlEditingFinished, this, &StitchPropertyWidget::OnDistanceChanged);
    // For each value row vlEditingFinished leads to a slot that merely moves the snapshots on,
    // while vlEditingFinishedWithChanges, connected further down, leads to the slot that records
    // the edit or emits it.
    connect(offsetValue, &VLPropertyWidget::vlEditingFinished, this, &StitchPropertyWidget::OnOffsetChanged);
    connect(lengthValue, &VLPropertyWidget::vlEditingFinished, this, &StitchPropertyWidget::OnLengthChanged);
    connect(threadThicknessValue, &VLPropertyWidget::vlEditingFinished, this,
            &StitchPropertyWidget::OnThreadThicknessChanged);
    connect(spaceValue, &VLPropertyWidget::vlEditingFinished, this, &StitchPropertyWidget::OnStitchSpaceChanged);
    connect(stitchWidthValue, &VLPropertyWidget::vlEditingFinished, this, &StitchPropertyWidget::OnThicknessChanged);
    // Qt runs the slots of one signal in the order of their connection. OnSTPChanged thus puts the
    // preset into the stitches and binds the page again before OnSelectedPreset adjusts the
    // length, space and width rows to the chosen type.
    connect(presetCombo, &VLPropertyWidget::VLCurrentIndexChanged, this, &StitchPropertyWidget::OnSTPChanged);
    connect(presetCombo, &VLPropertyWidget::VLCurrentIndexChanged, this, &StitchPropertyWidget::OnSelectedPreset);
    connect(distanceValue, &VLPropertyWidget::vlEditingFinishedWithChanges, this,
            &StitchPropertyWidget::OnDistanceChangedByUser);
    connect(offsetValue, &VLPropertyWidget::vlEditingFinishedWithChanges, this,
            &StitchPropertyWidget::OnOffsetChangedByUser);
    connect(lengthValue, &VLPropertyWidget::vlEditingFinishedWithChanges, this,
            &StitchPropertyWidget::OnLengthChangedByUser);
    connect(threadThicknessValue, &VLPropertyWidget::vlEditingFinishedWithChanges, this,
            &StitchPropertyWidget::OnThreadThicknessChangedByUser);
    connect(spaceValue, &VLPropertyWidget::vlEditingFinishedWithChanges, this,
            &StitchPropertyWidget::OnStitchSpaceChangedByUser);
    connect(stitchWidthValue, &VLPropertyWidget::vlEditingFinishedWithChanges, this,
            &StitchPropertyWidget::OnThicknessChangedByUser);
    connect(numberOfLinesCombo, &VLPropertyWidget::VLCurrentIndexChanged, this,
            &StitchPropertyWidget::OnSelectedStitchNumberOfLines);
    connect(distanceCombo, &VLPropertyWidget::VLCurrentIndexChanged, this,
            &StitchPropertyWidget::OnSelectedStitchDistance);
    connect(offsetCombo, &VLPropertyWidget::VLCurrentIndexChanged, this, &StitchPropertyWidget::OnSelectedStitchOffset);
    connect(threadKindCombo, &VLPropertyWidget::VLCurrentIndexChanged, this,
            &StitchPropertyWidget::OnSelectedThreadKind);
    connect(lengthCombo, &VLPropertyWidget::VLCurrentIndexChanged, this, &StitchPropertyWidget::OnSelectedSPI);
    connect(materialPage, &PageMaterial::PropertyChange, this, &StitchPropertyWidget::OnPropertyChange);
    connect(materialPage, &PageMaterial::ColorChange, this, &StitchPropertyWidget::OnColorChange);
    // The two flags mirror which slot the length combo is connected to. SetLengthRowMode relies on
    // them: were they wrong, it could connect a slot twice, and one choice would then be recorded
    // twice.
    spiSlotConnected = true;
    pickSlotConnected = false;
    materialPage->ConnectChangeSignals(true);
    stitchStyleSection->OpenSubItem();
    AddSpacerLayout(baseLayout);
}

StitchPropertyWidget::~StitchPropertyWidget() = default;

// Hangs its rows under threadThicknessRow, so the constructor must have made that row first.
void StitchPropertyWidget::AddThreadRows()
{
    // The thread as the sewing room orders it: its kind, its cotton count with the plies and its
    // tex size, the choice lists the stitch pages offer for a line's thread. They stand under the
    // thickness, which a thread preset sets together with them. Unlike the page's other choice
    // rows, which write nothing or leave the step to the page's slots, each of these records its
    // own undo step: no slot of the page carries these choices out, and a choice that Ctrl+Z could
    // not take back would be lost work. Choosing them draws nothing anew, so their records ask the
    // cloth for nothing. A new kind may clear the sizes too: the page records the whole stitch, so
    // that undo gives them back.
    threadKindCombo = new Combo(
        NoSetter<int>, [](const StitchProperty& stitch) { return int(stitch.m_ThreadKind) - 1; },
        [](const StitchProperty&) { return ThreadKindLabels(); }, tr("Type"), false, 0, this);
    // The count and tex lists depend on the thread kind of the stitch, so these combos need
    // binding again after the kind changes, or they would go on offering the old kind's sizes.
    threadCountCombo = new Combo([](StitchProperty& stitch, int index) { stitch.SetCottonCountYarn(index); },
                                 &StitchProperty::GetCottonCountYarn,
                                 [](const StitchProperty& stitch) { return ThreadCountLabels(stitch.m_ThreadKind); },
                                 tr("Size-Cotton Count"), true, 0, this);
    threadPlyCombo = new Combo([](StitchProperty& stitch, int index) { stitch.m_CottonCountPly = index; },
                               [](const StitchProperty& stitch) { return int(stitch.m_CottonCountPly); },
                               [](const StitchProperty&) { return ThreadPlyLabels(); }, tr("Ply "), true, 0, this);
    threadTexCombo =
        new Combo([](StitchProperty& stitch, int index) { stitch.SetTexIndex(index); }, &StitchProperty::GetTexIndex,
                  [](const StitchProperty& stitch) { return ThreadTexLabels(stitch.m_ThreadKind); }, tr("Size-Tex"),
                  true, 0, this);
    for (Combo* combo : {threadKindCombo, threadCountCombo, threadPlyCombo, threadTexCombo})
        itemList.push_back(AddSubPropertyItem(threadThicknessRow, combo, true));
}

void StitchPropertyWidget::SetupForm()
{
    SetupBaseLayout(this, QStringLiteral("StitchProperty"), false);
    // A QWidget accepts one layout, so the grid is added only if the base set-up left the page
    // without any.
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
}

// Lays out the caption at the left and presetCombo at the right, with an expanding spacer between
// them. Adding the combo to this layout makes the header its parent widget.
QWidget* StitchPropertyWidget::CreateStitchStyleHeader()
{
    auto* header = new QWidget(this);
    auto* layout = new QHBoxLayout(header);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Stitch Style"), header);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    label->setFixedHeight(25);
    label->setAutoFillBackground(true);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    presetCombo->setFixedHeight(19);
    layout->addWidget(presetCombo);
    return header;
}

// Resolves each target to the stitch of this page's line: a style through its definition, a set of
// stitches directly, and a single sewing style stitch as itself. Targets that yield no such stitch
// are left out, so the result can be shorter than the target list or empty; callers then fall back
// on the targets themselves.
std::vector<Element*> StitchPropertyWidget::CollectBoundStitches() const
{
    std::vector<Element*> stitches;
    for (Element* element : targetElements) {
        const MultiStitchProperty* set = nullptr;
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element))
            set = style->stitchDefinition.get();
        else if (auto* multi = dynamic_cast<MultiStitchProperty*>(element))
            set = multi;
        if (set != nullptr) {
            if (auto* stitch = dynamic_cast<SewingStyleStitchProperty*>(set->GetStitchProperty(lineIndex)))
                stitches.push_back(stitch);
        } else if (auto* stitch = dynamic_cast<SewingStyleStitchProperty*>(element)) {
            stitches.push_back(stitch);
        }
    }
    return stitches;
}

// Gives the stitches that edits are written to, in the order of targetElements. RecordEdit and
// PushBackUndoStack each call it and match their lists by position, so the targets must not change
// between the two calls. Styles are resolved to this page's line; another element counts if it is
// itself a StitchProperty.
std::vector<StitchProperty*> StitchPropertyWidget::CollectTargets() const
{
    std::vector<StitchProperty*> targets;
    for (Element* element : targetElements) {
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element)) {
            if (style->stitchDefinition != nullptr)
                if (StitchProperty* stitch = style->stitchDefinition->GetStitchProperty(lineIndex))
                    targets.push_back(stitch);
        } else if (auto* stitch = dynamic_cast<StitchProperty*>(element)) {
            targets.push_back(stitch);
        }
    }
    return targets;
}

// Binds a single control between two full bindings of the page, with the same fallback to the live
// targets as SetTargetElements.
void StitchPropertyWidget::BindToStitches(VLSubPropertyItemT* control)
{
    const std::vector<Element*> stitches = CollectBoundStitches();
    control->SetTargetElements(stitches.empty() ? targetElements.Live() : stitches);
}

// Lets one combo serve two lists. Every type name other than Pick Stitch, the empty one included,
// gives the stitches-per-inch list. The items on display are not refilled here, so a caller has to
// bind the combo afterwards.
void StitchPropertyWidget::SetLengthRowMode(const QString& typeName)
{
    const bool pick = typeName == kPickStitch;
    if (pick) {
        lengthCombo->getter = &StitchProperty::GetPickIntervalIndex;
        lengthCombo->setter = [](StitchProperty& stitch, int index) { stitch.SetPickIntervalIndex(index); };
        lengthCombo->itemsGetter = [](const StitchProperty&) { return StitchPickIntervalLabels(); };
    } else {
        lengthCombo->getter = &StitchProperty::GetSpiIndex;
        lengthCombo->setter = [](StitchProperty& stitch, int index) { stitch.SetSpiIndex(index); };
        lengthCombo->itemsGetter = [](const StitchProperty&) { return StitchSpiLabels(); };
    }
    // The remaining options return to plain values, with recordUndo at 0, because the connected
    // slot records the step; a record by the control as well would give two steps for one choice.
    lengthCombo->iconsGetter = nullptr;
    lengthCombo->valueCollector = nullptr;
    lengthCombo->recordUndo = 0;
    lengthCombo->syncLevel = 0;
    lengthCombo->linkedControls.clear();
    lengthCombo->pageToRefresh = nullptr;
    lengthCombo->label->setText(pick ? tr("Length (Pick Interval)") : tr("Length (SPI)"));

    // Exactly one of the two slots hears the combo.
    bool& onFlag = pick ? pickSlotConnected : spiSlotConnected;
    // References, so that the same lines serve both directions. Going from SPI to pick connects
    // OnSelectedPickStitch and drops OnSelectedSPI; asking for the mode already in force changes
    // no connection.
    bool& offFlag = pick ? spiSlotConnected : pickSlotConnected;
    const auto onSlot = pick ? &StitchPropertyWidget::OnSelectedPickStitch : &StitchPropertyWidget::OnSelectedSPI;
    const auto offSlot = pick ? &StitchPropertyWidget::OnSelectedSPI : &StitchPropertyWidget::OnSelectedPickStitch;
    if (!onFlag)
        connect(lengthCombo, &VLPropertyWidget::VLCurrentIndexChanged, this, onSlot);
    onFlag = true;
    if (offFlag)
        disconnect(lengthCombo, &VLPropertyWidget::VLCurrentIndexChanged, this, offSlot);
    offFlag = false;
}

// Besides a new selection, PushBackUndoStack and OnColorChange also call this with the page's own
// targets, to show what an edit has changed. The order counts: mode and row states first, then the
// binding, and the snapshots last.
void StitchPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    // Sorted before anything is collected, so that the first element, which decides the type and
    // feeds the shared snapshots, does not depend on the order of selection.
    targetElements = SortedTargets(targetElements);

    const std::vector<Element*> stitches = CollectBoundStitches();
    const auto* first = stitches.empty() ? nullptr : dynamic_cast<const StitchProperty*>(stitches.front());
    bool lineUsed = true;
    // A single stitch that is not in use makes the whole line count as unused; with no stitches at
    // all the line counts as used.
    for (Element* element : stitches)
        if (const auto* stitch = dynamic_cast<const StitchProperty*>(element); stitch != nullptr && !stitch->m_InUse)
            lineUsed = false;
    if (lineIndex == 0 && first != nullptr && first->m_NumberOfLines != 10000)
        lineUsed = true;
    // Decides whether a distance between lines makes sense: a count of 1 gives false, 2 gives
    // true, and 10000 gives false although it is larger than 2. Without a stitch to ask, the
    // answer is true.
    const bool severalLines = first == nullptr || (first->m_NumberOfLines != 10000 && first->m_NumberOfLines >= 2);
    const QString type = first != nullptr ? first->m_TypeName : QString();
    const bool pick = type == kPickStitch;
    const bool zigzagLike = StitchProperty::IsPickedType(type);
    const bool buttonHole = type == u"ButtonHole";
    // Has to come before the controls are bound below, so that the length combo fills itself from
    // the right list.
    SetLengthRowMode(type);

    UpdateRowStates(lineUsed, severalLines, pick, zigzagLike, buttonHole);

    // A copy: the page's own list leaves out, in place, what a control's binding may delete.
    const std::vector<Element*> bound = stitches.empty() ? targetElements.Live() : stitches;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(bound);

    // The thread is the stitch line's own material: the material rows take the line's thread.
    materialPage->SetStitchIndex(lineIndex);
    materialPage->SetTargetElements(bound);
    // Unlike the material page, this one receives the page's own targets and not the stitches
    // resolved from them.
    puckeringPage->SetTargetElements(targetElements);
    const GraphicOptions& options = GraphicOptions::Get();
    puckeringRow->setVisible(options.useShader && options.useNormalBump);
    // Reads the combo's current index, which is up to date only after the binding above.
    ShowNumberOfLinesRow(ComboBoxSteps::GetCurrentIndex(*numberOfLinesCombo));

    // The recorded edits take their values before from the previous copy: it must be of the
    // stitches now bound, not of those bound before.
    CreateStitchSnapshots();
    UpdateStitchSnapshots(false);
}

// Sets two things side by side: the state of the row item and the flags of the control within it.
// Both have to agree, or a greyed row could hold an editable control. Visibility depends on the
// stitch type and, for the length and space rows, on the use of the line as well.
void StitchPropertyWidget::UpdateRowStates(bool lineUsed, bool severalLines, bool pick, bool zigzagLike,
                                           bool buttonHole)
{
    const std::vector<std::pair<VLPropertyItem*, VLSubPropertyItemT*>> followers{
        {stitchStyleSection, presetCombo},
        {stitchWidthRow, stitchWidthValue},
        {offsetRow, offsetCombo},
        {offsetValue->ownerItem, offsetValue},
        {lengthRow, lengthCombo},
        {threadThicknessRow, threadThicknessValue},
        {threadKindCombo->ownerItem, threadKindCombo},
        {threadCountCombo->ownerItem, threadCountCombo},
        {threadPlyCombo->ownerItem, threadPlyCombo},
        {threadTexCombo->ownerItem, threadTexCombo},
        {faceRow, faceCombo}};
    // The rows in this table depend on nothing but the use of the line. Those with a further
    // condition are handled one by one below.
    for (const auto& [row, control] : followers) {
        row->setEnabled(lineUsed);
        control->editable = lineUsed;
    }
    puckeringRow->setEnabled(lineUsed);
    puckeringPage->SetPuckeringActive(targetElements, lineUsed);

    stitchWidthRow->setVisible(zigzagLike);
    stitchWidthValue->hideRow = !zigzagLike;

    // The distance needs a line in use and at least two lines, so a used line with a count of 1
    // has it disabled.
    const bool distanceOn = lineUsed && severalLines;
    distanceCombo->editable = distanceOn;
    distanceValue->editable = distanceOn;
    distanceRow->setEnabled(distanceOn);
    distanceValue->ownerItem->setEnabled(distanceOn);

    numberOfLinesCombo->editable = lineUsed || lineIndex == 0;

    // The row itself disappears for an unused line too, while hideRow follows the stitch type
    // alone; the length row below is split in the same way.
    spaceRow->setVisible(lineUsed && pick);
    spaceValue->hideRow = !pick;

    lengthRow->setVisible(lineUsed && !buttonHole);
    lengthCombo->hideRow = buttonHole;
    lengthValue->hideRow = buttonHole;

    threadThicknessRow->setVisible(!buttonHole);
    threadThicknessValue->hideRow = buttonHole;
}

// Opens the distance rows under the number of lines from index 2 up, the same threshold as
// severalLines in SetTargetElements. Below it the child rows close and lbNone takes the place of
// the open and close marks. A negative index, with nothing selected, also ends up closed.
void StitchPropertyWidget::ShowNumberOfLinesRow(int index)
{
    VLPropertyItem* row = numberOfLinesRow;
    row->ui.lbNone->hide();
    if (row->HasSubItems())
        row->ui.line->setStyleSheet(
            QStringLiteral("QFrame {background-image: url(%1); background-repeat: repeat-x; border: none;}")
                .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
    if (index >= 2) {
        row->ui.childFrame->show();
        row->ui.lbClose->hide();
        row->ui.lbOpen->show();
    } else {
        row->ui.childFrame->hide();
        row->ui.lbClose->hide();
        row->ui.lbOpen->hide();
        row->ui.lbNone->show();
    }
}

// Creates the shared copies on the first call and keeps them afterwards. Their values come from
// UpdateStitchSnapshots, which has to follow.
void StitchPropertyWidget::CreateStitchSnapshots()
{
    if (currentSnapshot == nullptr)
        currentSnapshot = std::make_unique<StitchProperty>();
    if (previousSnapshot == nullptr)
        previousSnapshot = std::make_unique<StitchProperty>();
}

// With keepPrevious the previous copy takes the last current one before the current copy is
// renewed: if current holds an offset of 3 and the stitch now has 5, the result is previous 3 and
// current 5. Without it both become 5, which starts afresh from the stitch as it is.
void StitchPropertyWidget::UpdateStitchSnapshots(bool keepPrevious)
{
    if (targetElements.empty())
        return;
    // The shared pair follows the first target alone. If that yields no stitch for this line, the
    // function returns below and the copies for each stitch stay as they were too.
    const StitchProperty* first = nullptr;
    if (const auto* style = dynamic_cast<const TopStitchStyleProperty*>(targetElements.front()))
        first = style->stitchDefinition != nullptr ? style->stitchDefinition->GetStitchProperty(lineIndex) : nullptr;
    else
        first = dynamic_cast<const SewingStyleStitchProperty*>(targetElements.front());
    if (first == nullptr || currentSnapshot == nullptr)
        return;
    // Must run before the current copy is overwritten in the next statement, otherwise the earlier
    // values would be lost.
    if (previousSnapshot != nullptr)
        previousSnapshot->CopyParameters(keepPrevious ? *currentSnapshot : *first);
    currentSnapshot->CopyParameters(*first);

    std::vector<StitchSnapshots> taken;
    for (const StitchProperty* stitch : CollectTargets()) {
        StitchSnapshots copies{stitch, std::make_unique<StitchProperty>(), std::make_unique<StitchProperty>()};
        // Entries are found by address, without reading the stitch behind the pointer. A stitch
        // that has no entry yet gets both copies from its present state.
        const auto kept = std::find_if(snapshotsOfEach.begin(), snapshotsOfEach.end(),
                                       [stitch](const auto& entry) { return entry.stitch == stitch; });
        copies.previous->CopyParameters(keepPrevious && kept != snapshotsOfEach.end() ? *kept->current : *stitch);
        copies.current->CopyParameters(*stitch);
        taken.push_back(std::move(copies));
    }
    // The list is replaced as a whole, so stitches that are no longer targets drop out of it.
    snapshotsOfEach = std::move(taken);
}

// Gives each stitch its own earlier values: when stitches with lengths 2 and 3 are both set to 5,
// undo can return 2 to one and 3 to the other. An unknown stitch gets the shared copy, which is
// null until CreateStitchSnapshots has run.
const StitchProperty* StitchPropertyWidget::PreviousSnapshotOf(const StitchProperty* stitch) const
{
    for (const StitchSnapshots& entry : snapshotsOfEach)
        if (stitch != nullptr && entry.stitch == stitch)
            return entry.previous.get();
    return previousSnapshot.get();
}

// The change function edits a copy of each target, and restore puts earlier values into the before
// copy. With copyTargetAsBefore the target as it stands is the state before, which suits choices
// their control does not write. Otherwise the control may have written already, so the before copy
// starts from the changed one and restore must bring back each field that the edit touched, taken
// from the snapshot.
void StitchPropertyWidget::RecordEdit(Change change, Restore restore, float shown, int index, bool copyTargetAsBefore,
                                      bool markCustom, bool keepPrevious)
{
    std::vector<StitchProperty*> after;
    std::vector<StitchProperty*> before;
    for (StitchProperty* target : CollectTargets()) {
        auto* next = new StitchProperty;
        next->Assign(*target);
        change(*next, *target, shown, index);
        after.push_back(next);
        if (const StitchProperty* previous = PreviousSnapshotOf(target)) {
            auto* old = new StitchProperty;
            // For an offset typed as 5 over a snapshot of 2, the copy starts with 5 and restore
            // sets it to 2, which is the value undo needs. A field that restore forgets would keep
            // its new value after undo.
            old->Assign(copyTargetAsBefore ? *target : *next);
            restore(*old, *previous);
            before.push_back(old);
        }
        // Comes after the before copy is made, so that copy does not take over the new name. The
        // after copy needs the name as well, because it is assigned to the target later.
        if (markCustom) {
            target->m_PresetName = QStringLiteral("Custom");
            next->m_PresetName = QStringLiteral("Custom");
        }
    }
    // The copies are handed over here and must not be used afterwards; PushBackUndoStack deletes
    // the after copies or passes the before copies on.
    if (!after.empty())
        PushBackUndoStack(std::move(after), std::move(before), true);
    UpdateStitchSnapshots(keepPrevious);
}

// Expects one after copy for each stitch of CollectTargets, in the same order. If the numbers
// differ or there are no targets, nothing is written or recorded and both lists are deleted at the
// end.
void StitchPropertyWidget::PushBackUndoStack(std::vector<StitchProperty*> after, std::vector<StitchProperty*> before,
                                             bool record)
{
    const std::vector<StitchProperty*> targets = CollectTargets();
    if (!targets.empty() && vlAssert(after.size() == targets.size())) {
        for (std::size_t j = 0; j < targets.size(); ++j) {
            if (after[j] != targets[j])
                targets[j]->Assign(*after[j]);
            else
                targets[j]->UpdateStitchImage();
            delete after[j];
        }
        after.clear();
        std::vector<TopStitchStyleProperty*> styles;
        // Runs after the assignments, so that the lines of the styles are refreshed with the new
        // values and not with the old ones.
        Library::CollectStylesUsingStitch(targets, styles);
        Library::RefreshLinesOfTopStitchStyles(std::move(styles), false);
        if (record) {
            if (Editor2D* editor = Library::GetPatternEditor())
                editor->PushBackUndoStack(
                    std::make_unique<UnReSetStitchProperty>(editor, targets, std::move(before), 4));
            before.clear();
        }
    }
    // The after list still has entries only if the block above was skipped; the before list has
    // them in that case or when no record was asked for.
    for (StitchProperty* copy : after)
        delete copy;
    for (StitchProperty* copy : before)
        delete copy;
    // Happens whether or not anything was written. It brings the rows back in line with the
    // stitches and renews the snapshots, so the next edit compares with the values just set.
    SetTargetElements(targetElements);
}

// ---- Choices and edits ---------------------------------------------------------------------------

void StitchPropertyWidget::OnSTPChanged(int index)
{
    // The stitch as it stood is the state before: nothing of the last snapshot goes back into it.
    RecordEdit([](StitchProperty& after, const StitchProperty&, float, int k) { after.SetSTPByIndex(k); },
               [](StitchProperty&, const StitchProperty&) {}, 0.f, index, true, false, false);
    // Waits until RecordEdit has put the preset into the stitches, so that the update works from
    // the new values.
    Library::UpdateColorwayStitchMaterials();
}

// Fits the length, space and width rows to the type of the chosen preset without recording
// anything. The index is read from the combo and not from the signal; a negative one, with nothing
// selected, ends the call.
void StitchPropertyWidget::OnSelectedPreset(int)
{
    const int index = ComboBoxSteps::GetCurrentIndex(*presetCombo);
    if (index < 0)
        return;
    // The combo stands one ahead of the library: index 3 reads stitch 2, while 0 and 1 both read
    // stitch 0. Without a preset the type is empty, which gives the SPI list and hides the space
    // and width rows.
    const StitchProperty* preset = Library::GetStitchProperty(std::max(index - 1, 0));
    const QString type = preset != nullptr ? preset->m_TypeName : QString();
    SetLengthRowMode(type);
    // The mode change replaced the functions of the combo but not its items; binding it again
    // fills in the list now in force.
    BindToStitches(lengthCombo);

    spaceRow->hide();
    spaceValue->hideRow = true;
    if (type == kPickStitch) {
        spaceValue->hideRow = false;
        spaceRow->show();
        BindToStitches(spaceValue);
        // Captions are built again because the display unit may have changed since the row was
        // made.
        spaceValue->label->setText(UnitCaption(tr("Space")));
    }
    stitchWidthValue->hideRow = !StitchProperty::IsPickedType(type);
    stitchWidthRow->setVisible(StitchProperty::IsPickedType(type));
    stitchWidthValue->label->setText(tr("Stitch Width") + QStringLiteral(" (") + Library::GetUnitSuffix() +
                                     QStringLiteral(")"));
    emit UpdateThumbnailSignal();
}

void StitchPropertyWidget::OnSelectedSPI(int index)
{
    // The index is the number of stitches per inch, so 8 gives 25.4 / 8 = 3.175 mm, converted to
    // the display unit for SetLength. The space goes to 0, as stitches follow one another without
    // a gap. Index 0 states no count and records no step.
    if (index > 0) {
        RecordEdit(
            [](StitchProperty& after, const StitchProperty&, float, int n) {
                after.m_SpiIndex = n;
                const StitchProperty::ImageHold hold(after);
                after.SetLength(Library::MillimetersToUnit(25.4f / float(n)));
                after.SetSpace(0.f);
            },
            [](StitchProperty& before, const StitchProperty& previous) {
                // All the fields that the choice changed go back together, and the period is
                // derived again from the length and space restored.
                before.m_SpiIndex = previous.m_SpiIndex;
                before.m_Length = previous.m_Length;
                before.m_Space = previous.m_Space;
                RecomputePeriod(before);
            },
            0.f, index, false, true, false);
    }
    // For index 0 no edit was recorded, so this write alone brings the current copies up to the
    // new choice. A negative index is stored as 0.
    if (currentSnapshot != nullptr)
        currentSnapshot->m_SpiIndex = std::max(index, 0);
    for (StitchSnapshots& entry : snapshotsOfEach)
        entry.current->m_SpiIndex = std::max(index, 0);
}

void StitchPropertyWidget::OnSelectedPickStitch(int index)
{
    // Entry 0 of the table only fills the place of the item without an interval, so it is refused
    // along with anything beyond 6.
    if (index < 1 || index >= int(kPickIntervals.size()))
        return;
    RecordEdit(
        [](StitchProperty& after, const StitchProperty&, float, int n) {
            // Length and space take the same interval, so the gap is as long as the stitch: item 3
            // gives 6.35 mm for both. The interval halves from one item to the next.
            after.SetPickIntervalIndex(n);
            const StitchProperty::ImageHold hold(after);
            after.SetLength(Library::MillimetersToUnit(kPickIntervals[std::size_t(n)]));
            after.SetSpace(Library::MillimetersToUnit(kPickIntervals[std::size_t(n)]));
        },
        [](StitchProperty& before, const StitchProperty& previous) {
            before.m_PickIntervalIndex = previous.m_PickIntervalIndex;
            before.m_Length = previous.m_Length;
            before.m_Space = previous.m_Space;
            RecomputePeriod(before);
        },
        0.f, index, false, true, false);
}

void StitchPropertyWidget::OnSelectedThreadKind(int index)
{
    // A negative index means that nothing is selected; it would otherwise store a kind of 0 or
    // less.
    if (index < 0)
        return;
    // The page re-binds after the step, so that the size rows offer the new kind's lists.
    RecordEdit(
        [](StitchProperty& after, const StitchProperty&, float, int k) {
            // Has to be read before the kind is overwritten. The combo counts from 0 and the kind
            // from 1, so index 2 stores kind 3, the reverse of the combo's getter. A change
            // between two kinds that are both not silk keeps the sizes, and the ply stays in
            // either case.
            const bool wasSilk = after.m_ThreadKind == kSilkThreadKind;
            after.m_ThreadKind = k + 1;
            // The sizes chosen name entries of the other kind's lists.
            if (wasSilk != (after.m_ThreadKind == kSilkThreadKind)) {
                after.m_CottonCountYarn = 0;
                after.m_TexIndex = 0;
            }
        },
        [](StitchProperty&, const StitchProperty&) {}, 0.f, index, true, false, false);
}

void StitchPropertyWidget::OnSelectedStitchOffset(int index)
{
    if (index < 0)
        return;
    RecordEdit(
        [](StitchProperty& after, const StitchProperty&, float, int a) {
            // Index 0 stands for no entry of the list: the index is stored but the offset keeps
            // its value. A higher index also sets the offset that belongs to it.
            after.m_OffsetIndex = a;
            if (a > 0)
                after.SetOffsetByIndex(a);
        },
        [](StitchProperty& before, const StitchProperty& previous) {
            before.m_OffsetIndex = previous.m_OffsetIndex;
            before.m_Offset = previous.m_Offset;
        },
        0.f, index, false, true, false);
}

// A typed offset is no longer an entry of the list, so the list index goes back to 0. Undo returns
// the index along with the value, or the list would not match the offset.
void StitchPropertyWidget::OnOffsetChangedByUser()
{
    RecordEdit(
        [](StitchProperty& after, const StitchProperty&, float shown, int) {
            after.m_OffsetIndex = 0;
            after.SetOffset(shown);
        },
        [](StitchProperty& before, const StitchProperty& previous) {
            before.m_OffsetIndex = previous.m_OffsetIndex;
            before.m_Offset = previous.m_Offset;
        },
        offsetValue->GetValue(), 0, false, true, true);
}

// Clears both list indices, because the length may have come from either list, depending on the
// stitch type. The space is left alone, and so restore does not touch it.
void StitchPropertyWidget::OnLengthChangedByUser()
{
    RecordEdit(
        [](StitchProperty& after, const StitchProperty&, float shown, int) {
            after.m_SpiIndex = 0;
            after.m_PickIntervalIndex = 0;
            after.SetLength(shown);
        },
        [](StitchProperty& before, const StitchProperty& previous) {
            before.m_SpiIndex = previous.m_SpiIndex;
            before.m_PickIntervalIndex = previous.m_PickIntervalIndex;
            before.m_Length = previous.m_Length;
            RecomputePeriod(before);
        },
        lengthValue->GetValue(), 0, false, true, true);
}

namespace {

// Used when a thickness is typed by hand, which no longer stands for a listed size. The thread
// kind is kept, since it does not depend on the thickness.
void ClearThreadChoice(StitchProperty& stitch)
{
    stitch.m_CottonCountYarn = 0;
    stitch.m_CottonCountPly = 0;
    stitch.m_TexIndex = 0;
}

// Counterpart of ClearThreadChoice for the before copy: it returns the three sizes and also the
// thickness typed over, the latter through its setter.
void RestoreThread(StitchProperty& before, const StitchProperty& previous)
{
    before.m_CottonCountYarn = previous.m_CottonCountYarn;
    before.m_CottonCountPly = previous.m_CottonCountPly;
    before.m_TexIndex = previous.m_TexIndex;
    before.SetThreadThickness(previous.GetThreadThickness());
}

} // namespace

void StitchPropertyWidget::OnThreadThicknessChangedByUser()
{
    RecordEdit(
        [](StitchProperty& after, const StitchProperty&, float shown, int) {
            ClearThreadChoice(after);
            after.SetThreadThickness(shown);
        },
        RestoreThread, threadThicknessValue->GetValue(), 0, false, true, true);
}

void StitchPropertyWidget::OnThicknessChangedByUser()
{
    RecordEdit(
        [](StitchProperty& after, const StitchProperty& target, float shown, int) {
            const StitchProperty::ImageHold hold(after);
            after.SetStitchWidth(shown);
            // For a straight type the width is the thickness of the thread itself: typing 0.5 sets
            // both to 0.5 and drops the listed sizes. Other types change the width alone.
            if (StitchProperty::IsStraightType(target.m_TypeName)) {
                ClearThreadChoice(after);
                after.SetThreadThickness(shown);
            }
        },
        [](StitchProperty& before, const StitchProperty& previous) {
            // Called for every type. Where the edit left the thread alone, this puts back the
            // values it already had.
            RestoreThread(before, previous);
            before.m_StitchWidth = previous.m_StitchWidth;
        },
        stitchWidthValue->GetValue(), 0, false, true, true);
}

// A typed space no longer matches a pick interval, so that index is cleared, while the SPI index
// stays. Restoring the space changes the period, hence the recomputation.
void StitchPropertyWidget::OnStitchSpaceChangedByUser()
{
    RecordEdit(
        [](StitchProperty& after, const StitchProperty&, float shown, int) {
            after.m_PickIntervalIndex = 0;
            after.SetSpace(shown);
        },
        [](StitchProperty& before, const StitchProperty& previous) {
            before.m_PickIntervalIndex = previous.m_PickIntervalIndex;
            before.m_Space = previous.m_Space;
            RecomputePeriod(before);
        },
        spaceValue->GetValue(), 0, false, true, true);
}

// ---- Choices the style page applies ---------------------------------------------------------------

void StitchPropertyWidget::OnSelectedStitchNumberOfLines(int index)
{
    numberOfLinesRow->OpenSubItem();
    distanceRow->OpenSubItem();
    // Sets both copies to the stitch as it stands before the signal goes out, so that whatever a
    // listener changes is measured against this state.
    UpdateStitchSnapshots(false);
    emit StitchNumberOfLinesChanged(index, lineIndex);
}

// Follows the same pattern as the number of lines: the stitch is not written here, the snapshots
// are reset, and the index leaves with the line it belongs to.
void StitchPropertyWidget::OnSelectedStitchDistance(int index)
{
    UpdateStitchSnapshots(false);
    emit StitchDistanceChanged(index, lineIndex);
}

void StitchPropertyWidget::OnDistanceChangedByUser()
{
    // Sends the new distance with the one from the previous copy. The signal must precede the
    // refresh below, which overwrites that copy.
    if (previousSnapshot != nullptr)
        emit StitchDistanceMMChanged(distanceValue->GetValue(), previousSnapshot->GetDistance(), lineIndex);
    UpdateStitchSnapshots(true);
}

// The state of the box is ignored and only the line index is sent, so a listener learns which line
// was clicked but not the new state.
void StitchPropertyWidget::OnActiveCheckBox(bool)
{
    emit ActiveCheckBoxTriggered(lineIndex);
}

// ---- Refreshes -------------------------------------------------------------------------------------

void StitchPropertyWidget::OnDistanceChanged()
{
    // Records nothing: what was current becomes previous, and current takes the stitch again. The
    // other value-row slots below do the same for their rows.
    UpdateStitchSnapshots(true);
}

void StitchPropertyWidget::OnOffsetChanged()
{
    UpdateStitchSnapshots(true);
}

void StitchPropertyWidget::OnLengthChanged()
{
    UpdateStitchSnapshots(true);
}

void StitchPropertyWidget::OnThreadThicknessChanged()
{
    UpdateStitchSnapshots(true);
}

// Belongs to the stitch width row, despite the name; the thread thickness row has its own slot
// above.
void StitchPropertyWidget::OnThicknessChanged()
{
    UpdateStitchSnapshots(true);
}

void StitchPropertyWidget::OnStitchSpaceChanged()
{
    UpdateStitchSnapshots(true);
}

// Takes a change made on the material page into the snapshots without binding the rows again. The
// frame service may be absent, in which case the colourway editor is not refreshed.
void StitchPropertyWidget::OnPropertyChange()
{
    UpdateStitchSnapshots(true);
    emit RecalculateAndUpdateThumbnailSignal();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayEditor(true);
}

void StitchPropertyWidget::OnColorChange()
{
    UpdateStitchSnapshots(true);
    // In contrast to OnPropertyChange, the page is bound again, so that its rows show the new
    // colour. This also renews the snapshots, leaving previous and current equal.
    SetTargetElements(targetElements);
    emit RecalculateAndUpdateThumbnailSignal();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayEditor(true);
}
