/*
 * Edits the shared topstitch styles of a selection: their name, their multi-stitch preset and five
 * stitch lines, one tab per line. SetTargetElements is the hub: it sorts the selection, hands it
 * to the controls and the current line page, and derives the tab labels from the lines in use. The
 * slots that change stitches build a list of new multi-stitch sets in target order and pass it to
 * CommitMultiStitchChange. That method writes the values, refreshes the garment lines using them,
 * pushes one undo step and calls SetTargetElements again. Since values and targets are matched by
 * position, the target list must not change between building a list and committing it.
 */
#include "ui/properties/TopStitchStylePropertyWidget.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchChoiceLists.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReSetStitchProperty.h"
#include "ui/properties/OpenSaveHeader.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLTabWidget.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace {

using MultiStitches = std::vector<std::unique_ptr<MultiStitchProperty>>;

// The kind completes the image name, and arg() fills all three places with the same base. For
// "open" the button uses property_btn_open_none.png at rest, property_btn_open_over.png under the
// mouse and property_btn_open_on.png while pressed.
QString ButtonSheet(const char* kind)
{
    const QString base = QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_btn_%1").arg(QLatin1String(kind));
    return QStringLiteral("QToolButton {background-image: url(%1_none.png);} QToolButton:hover {background-repeat: "
                          "no-repeat; background-image: url(%1_over.png); }QToolButton:pressed {background-repeat: "
                          "no-repeat; background-image: url(%1_on.png); }")
        .arg(base);
}

// SetTargetElements puts this sheet on the stitch row's header line when it opens the row for a
// preset. The image path is read at each call, so a later change of the global sheet applies from
// the next call on.
QString OpenHeaderSheet()
{
    return QStringLiteral("QFrame {background-image: url(%1); background-repeat: repeat-x; border: none;}")
        .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH);
}

// The stitch types a line switched on takes the first stitch preset for: it has no look of its own.
bool HasNoLookOfItsOwn(const QString& type)
{
    // The comparison is exact and case-sensitive. A line with another type name keeps its own look
    // when OnActiveCheckBoxTriggered switches it on.
    return type == u"None" || type == u"Basic" || type == u"Default";
}

// The preset entry the combo shows for a set. Garment, project and preset files keep the preset's
// name but not its place in the list, so a set read from one (place 0) is shown at the preset of its
// name. The list starts with "None" and a separator follows it: library preset k > 0 is entry k + 1.
int ShownPresetEntry(const MultiStitchProperty& set)
{
    // A stored place above 0 is already a combo entry, as OnPresetIndexChanged writes it, so it
    // needs no shift and wins over the name.
    if (set.presetIndex > 0)
        return set.presetIndex;
    const QStringList names = MultiStitchPresetNames();
    // The search starts at 1 because names[0] is "None". A match at names[2] gives entry 3, since
    // the separator occupies entry 1.
    for (int k = 1; k < names.size(); ++k)
        if (names[k] == set.presetName)
            return k + 1;
    // No preset has this name, so the stored place is returned as it is; 0 shows "None".
    return set.presetIndex;
}

} // namespace

// The output vector is not cleared first, so a caller can gather from several lists. Null elements
// and other types fail the cast and are skipped.
void CollectTopStitchStyles(const std::vector<Element*>& elements, std::vector<TopStitchStyleProperty*>& styles)
{
    for (Element* element : elements)
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element))
            styles.push_back(style);
}

TopStitchStylePropertyWidget::TopStitchStylePropertyWidget(QWidget* parent) : QWidget(parent)
{
    SetupBaseLayout(this, QStringLiteral("SewingStyleProperty"), true);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
    explicitSubItemMargins = true;
    subItemLeftMargin = 0;
    subItemRightMargin = 0;

    QWidget* styleHeader = CreateStyleHeader();
    auto* styleRow = new VLPropertyItem(nullptr);
    styleRow->AddItem(styleHeader);
    AddWidgetToLayout(styleRow, baseLayout);

    auto* name = new VLEditorT<TopStitchStyleProperty, QString>(&TopStitchStyleProperty::SetStyleName,
                                                                &Element::GetName, tr("Name"), this);
    // A rename is a step of its own, as a fabric's is: an undo right after it takes back the name,
    // not the step before it (which may be the style's ADD).
    AddPropertyItem(name, baseLayout, true);

    // The page applies a chosen preset itself (OnPresetIndexChanged): the box writes nothing.
    presetCombo = new VLComboBoxT<MultiStitchProperty, int>(
        [](MultiStitchProperty&, int) {}, [](const MultiStitchProperty& set) { return ShownPresetEntry(set); },
        [](const MultiStitchProperty&) { return MultiStitchPresetNames(); }, tr(""), false, 0, this);
    // Entry 1 becomes the separator. ShownPresetEntry and OnPresetIndexChanged both count it, so
    // moving it means changing their arithmetic too.
    presetCombo->separatorIndex = 1;
    // CreateStitchHeader places presetCombo in its layout, so the combo must exist before this
    // call.
    QWidget* stitchHeader = CreateStitchHeader();
    stitchRow = new VLPropertyItem(stitchHeader);
    stitchRow->AddItem(stitchHeader);
    AddWidgetToLayout(stitchRow, baseLayout);

    for (int line = 0; line < kLineCount; ++line)
        linePages[std::size_t(line)] = new StitchPropertyWidget(this, line, 44);
    lineTabs = new VLTabWidget(linePages[0], QStringLiteral("1"));
    for (int line = 1; line < kLineCount; ++line)
        lineTabs->AddTab(linePages[std::size_t(line)], QString::number(line + 1));
    // The tab position doubles as the stitch line index in OnCurrentChangedOnTab, so a tab dragged
    // elsewhere would edit the wrong line.
    lineTabs->tabs->setMovable(false);
    stitchRow->AddSubItem(lineTabs, 0, 0);

    connect(presetCombo, &VLPropertyWidget::VLCurrentIndexChanged, this,
            &TopStitchStylePropertyWidget::OnPresetIndexChanged);
    for (StitchPropertyWidget* page : linePages) {
        connect(page, &StitchPropertyWidget::UpdateThumbnailSignal, this,
                &TopStitchStylePropertyWidget::OnUpdateThumbnail);
        connect(page, &StitchPropertyWidget::RecalculateAndUpdateThumbnailSignal, this,
                &TopStitchStylePropertyWidget::OnRecalculateAndUpdateThumbnail);
        connect(page, &StitchPropertyWidget::StitchDistanceChanged, this,
                &TopStitchStylePropertyWidget::OnStitchDistanceChanged);
        connect(page, &StitchPropertyWidget::StitchDistanceMMChanged, this,
                &TopStitchStylePropertyWidget::OnStitchDistanceMMChanged);
        connect(page, &StitchPropertyWidget::StitchNumberOfLinesChanged, this,
                &TopStitchStylePropertyWidget::OnStitchNumberOfLinesChanged);
        connect(page, &StitchPropertyWidget::ActiveCheckBoxTriggered, this,
                &TopStitchStylePropertyWidget::OnActiveCheckBoxTriggered);
    }
    // This is connected after the tabs are added, so no signal sent while they are being added
    // reaches the slot.
    connect(lineTabs, &VLTabWidget::currentChanged, this, &TopStitchStylePropertyWidget::OnCurrentChangedOnTab);

    stitchRow->OpenSubItem();
    AddSpacerLayout(baseLayout);
}

TopStitchStylePropertyWidget::~TopStitchStylePropertyWidget() = default;

QWidget* TopStitchStylePropertyWidget::CreateStyleHeader()
{
    const OpenSaveHeader header =
        MakeOpenSaveHeader(this, tr("Stitch Style"), "btnTopStitchStyleOpen", "btnTopStitchStyleSave");
    connect(header.open, &QPushButton::clicked, this, &TopStitchStylePropertyWidget::OnPressOpenTopStitchStyle);
    connect(header.save, &QPushButton::clicked, this, &TopStitchStylePropertyWidget::OnPressSaveTopStitchStyle);
    return header.bar;
}

// Lays out the title at the left and the preset combo with its open and save buttons at the right.
// Adding the combo to this layout makes the header its parent in place of the page.
QWidget* TopStitchStylePropertyWidget::CreateStitchHeader()
{
    auto* header = new QWidget(this);
    auto* layout = new QHBoxLayout(header);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Stitch"), header);
    label->setFixedHeight(25);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR));
    layout->addWidget(label);
    // The expanding spacer takes the spare width and keeps the combo and the buttons at the right
    // edge.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    presetCombo->setFixedHeight(19);
    layout->addWidget(presetCombo);
    const auto addTool = [&](const char* name, const char* kind) {
        auto* button = new QToolButton(header);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(19, 19);
        button->setIconSize(QSize(19, 19));
        button->setStyleSheet(ButtonSheet(kind));
        layout->addWidget(button);
        return button;
    };
    QToolButton* open = addTool("btnStitchOpen", "open");
    QToolButton* save = addTool("btnStitchSave", "save");
    connect(open, &QToolButton::clicked, this, &TopStitchStylePropertyWidget::OnPressOpenMultiStitchPreset);
    connect(save, &QToolButton::clicked, this, &TopStitchStylePropertyWidget::OnPressSaveMultiStitchPreset);
    return header;
}

// Works for both kinds of target: a style contributes the set it owns, a bare set contributes
// itself. Styles without a set are left out, so the result can be shorter than targetElements and
// must not be indexed alongside it. The pointers are borrowed from the targets.
std::vector<MultiStitchProperty*> TopStitchStylePropertyWidget::TargetMultiStitches() const
{
    std::vector<MultiStitchProperty*> sets;
    for (Element* element : targetElements) {
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element)) {
            if (style->stitchDefinition != nullptr)
                sets.push_back(style->stitchDefinition.get());
        } else if (auto* set = dynamic_cast<MultiStitchProperty*>(element)) {
            sets.push_back(set);
        }
    }
    return sets;
}

void TopStitchStylePropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    // The sorted order is the one TargetMultiStitches follows, and so the one in which new and old
    // values are listed.
    targetElements = SortedTargets(targetElements);
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);

    std::vector<Element*> sets;
    bool showLines = false;
    QTabBar* bar = lineTabs->tabs->tabBar();
    // The first target decides how the whole selection is read; targets of another kind are passed
    // over in the loops below.
    if (targetElements.front()->type == ElementType::TopStitchStyleProperty) {
        for (Element* element : targetElements) {
            auto* style = dynamic_cast<TopStitchStyleProperty*>(element);
            if (style == nullptr || style->stitchDefinition == nullptr)
                continue;
            MultiStitchProperty* set = style->stitchDefinition.get();
            sets.push_back(set);
            // The used lines are numbered, the first unused one offers "+", the rest are closed.
            bool unusedMet = false;
            for (int line = 0; line < kLineCount; ++line) {
                const StitchProperty* stitch = set->GetStitchProperty(line);
                if (stitch == nullptr)
                    continue;
                if (unusedMet) {
                    lineTabs->tabs->setTabText(line, QString());
                    lineTabs->tabs->setTabEnabled(line, false);
                    continue;
                }
                lineTabs->tabs->setTabEnabled(line, true);
                bar->setTabTextColor(line, QColor(255, 0, 0));
                lineTabs->tabs->setTabText(line, QString::number(line + 1));
                if (!stitch->m_InUse) {
                    lineTabs->tabs->setTabText(line, QStringLiteral("+"));
                    unusedMet = true;
                    // Meeting the first unused line at 0 means that no line is in use, so there is
                    // nothing to unfold.
                    showLines = line != 0;
                } else if (line == 4) {
                    // With all five lines in use no "+" is met, so the last line has to ask for
                    // the unfolded row itself.
                    showLines = true;
                }
            }
        }
    } else if (targetElements.front()->type == ElementType::MultiStitchProperty) {
        for (Element* element : targetElements)
            if (dynamic_cast<MultiStitchProperty*>(element) != nullptr)
                sets.push_back(element);
    }
    // The combo is bound to multi-stitch sets, so it gets the sets gathered above instead of the
    // styles. With none gathered it keeps its earlier targets.
    if (!sets.empty())
        presetCombo->SetTargetElements(sets);

    // Only the page in front is refreshed here; another page gets the targets when its tab is
    // chosen.
    if (currentLine >= 0 && currentLine < kLineCount) {
        StitchPropertyWidget* page = linePages[std::size_t(currentLine)];
        page->SetLineIndex(currentLine);
        page->SetTargetElements(targetElements);
    }

    // Must follow the combo's update above, because it reads the entry now shown. Below 1 means
    // "None" or no entry, and then the use of the lines decides whether the row unfolds. With a
    // preset shown the row is opened whatever the lines say.
    if (ComboBoxSteps::GetCurrentIndex(*presetCombo) < 1) {
        stitchRow->ShowSubItemAndTreeController(showLines);
    } else {
        stitchRow->ui.childFrame->show();
        stitchRow->ui.line->setStyleSheet(OpenHeaderSheet());
        stitchRow->ui.lbNone->hide();
        stitchRow->ui.lbClose->hide();
        stitchRow->ui.lbOpen->show();
    }
}

void TopStitchStylePropertyWidget::ShowCurrentLinePage()
{
    for (int line = 0; line < kLineCount; ++line)
        if (line != currentLine)
            linePages[std::size_t(line)]->hide();
    if (currentLine >= 0 && currentLine < kLineCount) {
        StitchPropertyWidget* page = linePages[std::size_t(currentLine)];
        page->show();
        page->SetLineIndex(currentLine);
        page->SetTargetElements(targetElements);
    }
}

void TopStitchStylePropertyWidget::OnCurrentChangedOnTab(int tabNum)
{
    for (int line = 0; line < kLineCount; ++line)
        if (line != currentLine)
            linePages[std::size_t(line)]->hide();
    // Tab n is stitch line n. A tab widget reports -1 when it has no current tab, and the range
    // check below then leaves the pages alone.
    currentLine = tabNum;
    if (currentLine >= 0 && currentLine < kLineCount) {
        StitchPropertyWidget* page = linePages[std::size_t(currentLine)];
        page->show();
        page->SetLineIndex(currentLine);
        page->SetTargetElements(targetElements);
    }
}

void TopStitchStylePropertyWidget::OnUpdateThumbnail()
{
    // Bare multi-stitch sets have no preview of their own here, so they are skipped, but the style
    // list is still refreshed.
    for (Element* element : targetElements)
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element))
            style->BuildPreview(false);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshTopStitchStyleList();
}

void TopStitchStylePropertyWidget::OnRecalculateAndUpdateThumbnail()
{
    for (Element* element : targetElements)
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element))
            style->UpdatePreview();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshTopStitchStyleList();
}

void TopStitchStylePropertyWidget::OnPresetIndexChanged(int nIndex)
{
    const IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    // Without a library the count is 0, and entry 0 is then the only one that passes the range
    // test below.
    const int presetCount = library != nullptr ? library->GetMultiStitchPresetCount() : 0;
    MultiStitches oldValues;
    MultiStitches newValues;
    for (MultiStitchProperty* set : TargetMultiStitches()) {
        // The set is changed in place below, so its old value has to be copied first. The commit
        // is told to use these copies, because by then the targets already hold the new values.
        oldValues.push_back(std::make_unique<MultiStitchProperty>(*set));
        if (nIndex >= 0) {
            // With 6 presets, entries 0 to 6 pass. Entry 3 takes preset 2, while entries 0 and 1
            // both take preset 0. A higher entry resets the place to 0, and a negative one leaves
            // the set as it was.
            if (nIndex < presetCount + 1) {
                if (const MultiStitchProperty* preset = Library::GetMultiStitchProperty(nIndex >= 1 ? nIndex - 1 : 0))
                    set->Assign(*preset);
                // Written after Assign, so the chosen entry stands whatever place the preset
                // itself brought along.
                set->presetIndex = nIndex;
            } else {
                set->SetPresetIndex(0);
            }
        }
        newValues.push_back(std::make_unique<MultiStitchProperty>(*set));
    }
    if (!newValues.empty())
        CommitMultiStitchChange(std::move(newValues), std::move(oldValues), true, true, false);
    // A preset can replace any line, so all pages get the targets and renew their snapshots, not
    // just the one in front. OnStitchDistanceMMChanged later reads a page's snapshot for the
    // distance before an edit.
    for (StitchPropertyWidget* page : linePages) {
        page->SetElementList(targetElements);
        page->UpdateStitchSnapshots(false);
    }
    ShowCurrentLinePage();
}

void TopStitchStylePropertyWidget::OnStitchNumberOfLinesChanged(int comboIndex, int index)
{
    MultiStitches oldValues;
    MultiStitches newValues;
    for (MultiStitchProperty* set : TargetMultiStitches()) {
        oldValues.push_back(std::make_unique<MultiStitchProperty>(*set));
        StitchProperty* line = set->GetStitchProperty(index);
        // Entry 0 stores 10000, entry 3 stores 3, and -1 (no entry) keeps the present number.
        if (line != nullptr && comboIndex != -1)
            line->m_NumberOfLines = comboIndex == 0 ? 10000 : comboIndex;
        if (PuckeringProperty* puckering = set->GetPuckering(index); puckering != nullptr && line != nullptr) {
            // The puckering follows the line but writes 10000 as 0. Other numbers are raised to at
            // least 1, so 4 stays 4 and 0 becomes 1.
            puckering->m_LineCount = line->m_NumberOfLines == 10000 ? 0 : std::max(line->m_NumberOfLines, 1);
            if (puckering->m_Preset > 2)
                puckering->m_Side = 0;
        }
        newValues.push_back(std::make_unique<MultiStitchProperty>(*set));
    }
    CommitMultiStitchChange(std::move(newValues), std::move(oldValues), true, true, false);
}

void TopStitchStylePropertyWidget::OnStitchDistanceChanged(int comboIndex, int pageIndex)
{
    MultiStitches newValues;
    for (MultiStitchProperty* set : TargetMultiStitches()) {
        // The edit is made on a copy and the target stays untouched. The commit can therefore take
        // the values before from the targets, and no old values are passed.
        auto copy = std::make_unique<MultiStitchProperty>(*set);
        StitchProperty* line = copy->GetStitchProperty(pageIndex);
        if (line != nullptr) {
            // Entry 0 clears the index and keeps the present distance; other entries set the
            // distance through the line's own list.
            if (comboIndex == 0)
                line->m_DistanceIndex = 0;
            else
                line->SetDistanceByIndex(comboIndex);
            // Despite its name, this puckering field receives the distance itself, not a combo
            // entry.
            if (PuckeringProperty* puckering = copy->GetPuckering(pageIndex))
                puckering->m_DistanceIndex = line->GetDistance();
        }
        newValues.push_back(std::move(copy));
    }
    CommitMultiStitchChange(std::move(newValues), {}, false, false, false);
}

void TopStitchStylePropertyWidget::OnStitchDistanceMMChanged(float distance, float lastDistance, int index)
{
    MultiStitches oldValues;
    MultiStitches newValues;
    // GetLinePage does not check its index, so the range is tested here. Without a page the old
    // distance comes from lastDistance.
    const StitchPropertyWidget* page = index >= 0 && index < kLineCount ? GetLinePage(index) : nullptr;
    for (MultiStitchProperty* set : TargetMultiStitches()) {
        // Each set's line had its own distance before the edit: the line page's copy of it.
        const StitchProperty* previous =
            page != nullptr ? page->PreviousSnapshotOf(set->GetStitchProperty(index)) : nullptr;
        auto copy = std::make_unique<MultiStitchProperty>(*set);
        StitchProperty* line = copy->GetStitchProperty(index);
        // The copy is first put back to the distance before the edit, saved as the old value, and
        // then given the new distance. For an edit from 2.0 to 3.5 the undo step holds 2.0 as the
        // value before, even if the set already has 3.5.
        if (line != nullptr)
            line->SetDistance(previous != nullptr ? previous->GetDistance() : lastDistance);
        oldValues.push_back(std::make_unique<MultiStitchProperty>(*copy));
        if (line != nullptr) {
            // A typed distance belongs to no list entry, so the index goes back to 0.
            line->m_DistanceIndex = 0;
            line->SetDistance(distance);
            if (PuckeringProperty* puckering = copy->GetPuckering(index))
                puckering->m_DistanceIndex = distance;
        }
        newValues.push_back(std::move(copy));
    }
    CommitMultiStitchChange(std::move(newValues), std::move(oldValues), true, false, false);
}

void TopStitchStylePropertyWidget::OnActiveCheckBoxTriggered(int index)
{
    MultiStitches newValues;
    for (MultiStitchProperty* set : TargetMultiStitches()) {
        auto copy = std::make_unique<MultiStitchProperty>(*set);
        if (StitchProperty* line = copy->GetStitchProperty(index)) {
            // Each set flips its own flag, so a selection with mixed states stays mixed.
            line->m_InUse = !line->m_InUse;
            if (line->m_InUse && HasNoLookOfItsOwn(line->m_TypeName)) {
                const StitchProperty* preset = Library::GetStitchProperty(0);
                // The pointer test prevents copying a line onto itself.
                if (preset != nullptr && preset != line) {
                    line->Material2DList::CopyFrom(*preset, 1);
                    line->CopyParameters(*preset);
                    // The preset's own flag says nothing about this line: the user switched it on.
                    line->m_InUse = true;
                }
                // Rebuilt even when no preset was found, because the line is now in use. A line
                // that is switched off or has its own look skips this.
                line->UpdateStitchImage();
            }
        }
        newValues.push_back(std::move(copy));
    }
    // The last flag asks for the lines to be sorted by use after the change. SetTargetElements
    // closes every tab after the first unused line, so a used line behind a gap could not be
    // reached.
    CommitMultiStitchChange(std::move(newValues), {}, false, true, true);
    SetTargetElements(targetElements);
}

void TopStitchStylePropertyWidget::CommitMultiStitchChange(MultiStitches newValues, MultiStitches oldValues,
                                                           bool useOld, bool regenerate, bool reorder)
{
    const std::vector<MultiStitchProperty*> targets = TargetMultiStitches();
    // A count that differs from the targets would pair values with the wrong sets, so nothing is
    // written then; the page is still refreshed at the end.
    if (!targets.empty() && vlAssert(newValues.size() == targets.size())) {
        MultiStitches before;
        // The values before are all copied ahead of the first Assign, since afterwards the targets
        // no longer hold them. A missing or null old value falls back to the target's present
        // state.
        for (std::size_t j = 0; j < targets.size(); ++j) {
            const MultiStitchProperty& source =
                useOld && j < oldValues.size() && oldValues[j] != nullptr ? *oldValues[j] : *targets[j];
            before.push_back(std::make_unique<MultiStitchProperty>(source));
        }
        for (std::size_t j = 0; j < targets.size(); ++j) {
            targets[j]->Assign(*newValues[j]);
            if (reorder)
                targets[j]->SortStitchesByUse();
        }
        // Runs after the sets have their new values, so the garment lines of the styles using them
        // are refreshed from the result.
        std::vector<TopStitchStyleProperty*> styles;
        Library::CollectStylesUsingMultiStitch(targets, styles);
        Library::RefreshLinesOfTopStitchStyles(std::move(styles), false);
        // The undo step takes over the copies of the old values. Without a pattern editor the
        // change stays in place but cannot be undone.
        if (Editor2D* editor = Library::GetPatternEditor())
            editor->PushBackUndoStack(std::make_unique<UnReSetMultiStitchProperty>(
                editor, targets, std::move(before), &UnReSetMultiStitchProperty::ReadByCopy,
                &UnReSetMultiStitchProperty::ApplyByAssign, 4, regenerate, reorder));
    }
    // Brings the name, combo, tabs and current page in line with the new values. The argument is
    // the member itself, and assigning a vector to itself leaves it unchanged.
    SetTargetElements(targetElements);
}
