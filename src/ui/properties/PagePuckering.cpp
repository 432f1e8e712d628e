/*
 * Builds the rows that edit the puckering of one stitch line and writes side and preset choices
 * into the bound elements. SetTargetElements stores the selected elements, looks up their
 * puckering objects and hands those to the registered controls. When a side or preset is chosen,
 * the slots resolve the stored elements again, prepare changed copies and pass them to
 * ApplyPuckeringChange, which writes them, refreshes the stitch lines, records undo and binds the
 * page again. The stored targets and the line index are the state these steps share, and the rows
 * must exist before anything is bound.
 */
#include "ui/properties/PagePuckering.h"

#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <memory>

using namespace Velira;

namespace {

using ChoiceCombo = VLComboBoxT<PuckeringProperty, int>;

// The puckering of a line of a style's stitch definition, or none.
PuckeringProperty* PuckeringOfLine(const TopStitchStyleProperty& style, int line)
{
    // A style without a stitch definition gives null, so callers test the result before they use
    // it.
    return style.stitchDefinition != nullptr ? style.stitchDefinition->GetPuckering(line) : nullptr;
}

// The page makes the side and preset changes itself: the combo boxes write nothing.
ChoiceCombo* NewChoice(const QString& caption, ChoiceCombo::Getter get, ChoiceCombo::ItemsGetter items, QWidget* parent)
{
    return new ChoiceCombo([](PuckeringProperty&, int) {}, std::move(get), std::move(items), caption, false, 0, parent);
}

// The preset combo parts "None" from the presets with a separator, which takes a row of the combo
// but is no entry: the rows after it are one further on than their entries.
constexpr int kPresetSeparatorRow = 1;

// Row 1 holds the separator, so entry 0 stays on row 0 while entry 1 goes to row 2 and entry 2 to
// row 3.
int PresetComboRow(const PuckeringProperty& puckering)
{
    const int entry = PuckeringProperty::ComboEntryFromPreset(puckering.m_Preset);
    return entry >= kPresetSeparatorRow ? entry + 1 : entry;
}

// The inverse of PresetComboRow: row 0 gives entry 0, row 2 gives entry 1 and row 3 gives entry 2.
// The two must change together, or a chosen preset would be stored as its neighbour.
int PresetOfComboRow(int row)
{
    return PuckeringProperty::PresetFromComboEntry(row > kPresetSeparatorRow ? row - 1 : row);
}

} // namespace

PagePuckering::PagePuckering(QWidget* parent, int line, int /*kind*/) : QWidget(parent)
{
    SetupBaseLayout(this, QStringLiteral("Material"), false);
    // A widget holds a single layout, so a grid is installed only when the base setup left none.
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
    lineIndex = line;
    pageKind = ElementType::PuckeringProperty;

    sideControl = NewChoice(
        tr("Side"), [](const PuckeringProperty& p) { return p.GetSide(); },
        [](const PuckeringProperty& p) { return p.GetSideNames(); }, this);
    sideRow = AddPropertyItem(sideControl, baseLayout, true);
    sideControl->pageToRefresh = this;

    presetControl = NewChoice(
        tr("Puckering Preset"), [](const PuckeringProperty& p) { return PresetComboRow(p); },
        [](const PuckeringProperty&) { return PuckeringProperty::GetPresetNames(); }, this);
    // The combo gets the same constant that the two row conversions use; a separator on another
    // row would shift the presets against their entries.
    presetControl->separatorIndex = kPresetSeparatorRow;
    presetRow = AddPropertyItem(presetControl, baseLayout, true);
    presetControl->pageToRefresh = this;

    // The number and texture rows hang under presetRow, so the preset row has to be created before
    // them.
    intensityControl = AddNumberRow(tr("Intensity"), &PuckeringProperty::SetIntensity, &PuckeringProperty::GetIntensity,
                                    -100, 100, &intensityRow);
    densityControl = AddNumberRow(tr("Density"), &PuckeringProperty::SetDensity, &PuckeringProperty::GetDensity, 0, 100,
                                  &densityRow);
    widthControl =
        AddNumberRow(tr("Width"), &PuckeringProperty::SetWidth, &PuckeringProperty::GetWidth, 0, 100, &widthRow);

    textureControl =
        new VLEditImageT<PuckeringProperty>([](PuckeringProperty& p, Texture* texture) { p.SetTexture(texture); },
                                            [](const PuckeringProperty& p) { return p.GetTexture(); },
                                            Texture::kBaseTexture, false, faceIndex, tr("Texture"), this);
    textureRow = AddSubPropertyItem(presetRow, textureControl, true);

    // The two combo boxes have setters that do nothing, so these connections are what turns a
    // choice into a change of the puckering.
    connect(sideControl, &VLPropertyWidget::VLCurrentIndexChanged, this,
            &PagePuckering::OnPuckeringPropertySideChanged);
    connect(presetControl, &VLPropertyWidget::VLCurrentIndexChanged, this,
            &PagePuckering::OnPuckeringPropertyPresetChanged);
    connect(textureControl, &VLEditImage::ImageChanged, this, &PagePuckering::OnPuckeringTextureImageChanged);
}

PagePuckering::~PagePuckering() = default;

// Builds one slider row under the preset row, hands the row back through the last argument and
// returns the control. The setter and getter are member pointers, so the control works on
// whichever puckering properties it is bound to later.
VLSpinSliderT<PuckeringProperty, int>* PagePuckering::AddNumberRow(const QString& caption,
                                                                   void (PuckeringProperty::*set)(int),
                                                                   int (PuckeringProperty::*get)() const, int minimum,
                                                                   int maximum, VLPropertyItem** row)
{
    auto* control = new VLSpinSliderT<PuckeringProperty, int>(set, get, caption, this);
    // Level 4: the bands that lay the puckering along the lines are made again.
    control->recordUndo = 1;
    control->syncLevel = 4;
    *row = AddSubPropertyItem(presetRow, control, true);
    control->SetRange(minimum, maximum);
    // The steps are set while the control's signals are disconnected, so this setup cannot be
    // taken for an edit.
    control->ConnectSignals(false);
    control->hSlider->setSingleStep(1);
    control->spinBox->setSingleStep(1);
    control->ConnectSignals(true);
    return control;
}

// Looks at the class of each element on its own, so a mixed list works here, unlike in
// SetTargetElements, which goes by the first element. The result can be shorter than the target
// list: a style with puckering, a null and a style without a stitch definition give one entry. The
// order is that of the targets, which ApplyPuckeringChange relies on when it pairs by position.
std::vector<PuckeringProperty*> PagePuckering::ResolveTargets() const
{
    std::vector<PuckeringProperty*> resolved;
    for (Element* element : targetElements) {
        PuckeringProperty* found = nullptr;
        if (const auto* style = dynamic_cast<const TopStitchStyleProperty*>(element))
            found = PuckeringOfLine(*style, lineIndex);
        else if (const auto* allowance = dynamic_cast<const SeamAllowanceProperty*>(element))
            found = allowance->m_Puckering;
        else if (const auto* multiStitch = dynamic_cast<const MultiStitchProperty*>(element))
            found = multiStitch->GetPuckering(lineIndex);
        else
            found = dynamic_cast<PuckeringProperty*>(element);
        // A null element fails each cast and ends here as null, so it is dropped like an element
        // without puckering.
        if (found != nullptr)
            resolved.push_back(found);
    }
    return resolved;
}

void PagePuckering::SetTargetElements(const std::vector<Element*>& elements)
{
    // Stored before the empty test, so clearing the selection also clears what ResolveTargets
    // works on.
    targetElements = elements;
    if (elements.empty()) {
        hide();
        return;
    }
    show();

    std::vector<Element*> puckerings;
    const Element* first = elements.front();
    // The first element's type decides how the whole list is read; an element of another class
    // fails its cast below and contributes nothing.
    const int kind = first != nullptr ? first->type : 0;
    for (Element* element : elements) {
        PuckeringProperty* puckering = nullptr;
        if (kind == ElementType::TopStitchStyleProperty) {
            if (const auto* style = dynamic_cast<const TopStitchStyleProperty*>(element))
                puckering = PuckeringOfLine(*style, lineIndex);
        } else if (kind == ElementType::SeamAllowanceProperty) {
            if (const auto* allowance = dynamic_cast<const SeamAllowanceProperty*>(element))
                puckering = allowance->m_Puckering;
        }
        if (puckering != nullptr)
            puckerings.push_back(puckering);
    }
    // When no puckering was found, the rows keep their earlier binding and enabled state.
    if (!puckerings.empty()) {
        // The first line is always usable; a further one only while its puckering is on everywhere.
        bool enabled = true;
        // One inactive puckering among several disables the rows for the whole selection. The
        // static_cast holds because the list was filled from puckering pointers just above.
        if (lineIndex != 0)
            for (const Element* element : puckerings)
                enabled = enabled && static_cast<const PuckeringProperty*>(element)->IsActive();
        SetControlsEnabled(enabled);
        for (VLSubPropertyItemT* control : registeredControls)
            control->SetTargetElements(puckerings);
    }

    // The rows under the preset open with a preset and cannot be opened without one.
    presetRow->ShowSubItemAndTreeController(ComboBoxSteps::GetCurrentIndex(*presetControl) > 0);
}

// Takes the list by value, so the loop runs over its own copy even if the caller passes the page's
// stored targets. It does not bind or enable the rows; their enabled state is worked out from
// IsActive in SetTargetElements.
void PagePuckering::SetPuckeringActive(std::vector<Element*> elements, bool active)
{
    targetElements = elements;
    if (elements.empty() || elements.front() == nullptr ||
        elements.front()->type != ElementType::TopStitchStyleProperty)
        return;
    for (Element* element : elements)
        if (const auto* style = dynamic_cast<const TopStitchStyleProperty*>(element))
            if (PuckeringProperty* puckering = PuckeringOfLine(*style, lineIndex))
                puckering->SetActive(active);
}

void PagePuckering::SetControlsEnabled(bool enabled)
{
    // Qt reports a widget as not visible while one of its ancestors is hidden, so the side row is
    // skipped then too. SetTargetElements shows the page before it calls this.
    if (sideRow != nullptr && sideRow->isVisible()) {
        sideRow->setEnabled(enabled);
        sideControl->editable = enabled;
    }
    for (auto [row, control] : {std::pair{intensityRow, intensityControl}, std::pair{densityRow, densityControl},
                                std::pair{widthRow, widthControl}}) {
        row->setEnabled(enabled);
        control->editable = enabled;
        control->SetEditable(enabled);
    }
    textureRow->setEnabled(enabled);
    textureControl->editable = enabled;
    textureControl->SetEditable(enabled);
}

// Puts the new side into full copies and leaves the live objects alone, so that
// ApplyPuckeringChange can still record their old values.
void PagePuckering::OnPuckeringPropertySideChanged(int index)
{
    std::vector<std::unique_ptr<PuckeringProperty>> values;
    for (const PuckeringProperty* target : ResolveTargets()) {
        auto value = std::make_unique<PuckeringProperty>();
        value->type = target->type;
        value->CopyFrom(*target);
        value->SetSide(index);
        values.push_back(std::move(value));
    }
    if (values.empty())
        return;
    // These are plain views of the copies; values owns them and stays alive until
    // ApplyPuckeringChange has returned.
    std::vector<PuckeringProperty*> newValues;
    for (const auto& value : values)
        newValues.push_back(value.get());
    ApplyPuckeringChange(newValues);
}

// Takes the same path as the side change, but the index is a combo row and is converted first: row
// 3 becomes entry 2 before the preset is looked up.
void PagePuckering::OnPuckeringPropertyPresetChanged(int index)
{
    std::vector<std::unique_ptr<PuckeringProperty>> values;
    for (const PuckeringProperty* target : ResolveTargets()) {
        auto value = std::make_unique<PuckeringProperty>();
        value->type = target->type;
        value->CopyFrom(*target);
        value->SetPreset(PresetOfComboRow(index));
        values.push_back(std::move(value));
    }
    if (values.empty())
        return;
    std::vector<PuckeringProperty*> newValues;
    for (const auto& value : values)
        newValues.push_back(value.get());
    ApplyPuckeringChange(newValues);
}

void PagePuckering::ApplyPuckeringChange(const std::vector<PuckeringProperty*>& newValues)
{
    // Resolved from the same stored targets as in the calling slot, so position k here matches
    // position k in newValues.
    const std::vector<PuckeringProperty*> targets = ResolveTargets();
    if (!targets.empty()) {
        // The old values have to be copied before the loop below overwrites the targets, because
        // undo restores from these copies.
        std::vector<std::unique_ptr<PuckeringProperty>> before;
        for (const PuckeringProperty* target : targets) {
            before.push_back(std::make_unique<PuckeringProperty>(*target));
            before.back()->type = target->type;
        }
        for (std::size_t k = 0; k < targets.size() && k < newValues.size(); ++k)
            targets[k]->CopyFrom(*newValues[k]);
        // The styles are collected and their lines refreshed after the new values are in place, so
        // the refresh works from the new puckering.
        std::vector<TopStitchStyleProperty*> styles;
        Library::CollectStylesUsingPuckering(targets, styles);
        Library::RefreshLinesOfTopStitchStyles(std::move(styles), false);
        // Without a pattern editor the change stays but no undo step is recorded.
        if (PatternEditor* editor = Library::GetPatternEditor())
            editor->PushBackUndoStack(std::make_unique<UnReSetParameter<PuckeringProperty, PuckeringProperty>>(
                editor, targets, std::move(before)));
    }
    // SetTargetElements assigns its argument to targetElements, so it is given a copy and not the
    // member itself.
    SetTargetElements(std::vector<Element*>(targetElements));
}

// Passes the texture control's signal on, so a surrounding page can listen to this page alone.
void PagePuckering::OnPuckeringTextureImageChanged(QString path)
{
    emit PuckeringTextureImageChanged(path);
}
