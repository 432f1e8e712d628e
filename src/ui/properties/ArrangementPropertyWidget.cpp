/*
 * Builds the arrangement rows and binds them in three ways. The point combo is bound first and
 * alone, since its value decides whether the other rows are shown. The shape style and the
 * orientation are registered controls that work on the single pieces, while the position and
 * offset sliders work on a PatternList gathered afresh at each binding. The free functions at the
 * top turn a piece's stored values into the whole numbers the controls handle.
 */
#include "ui/properties/ArrangementPropertyWidget.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLSpinSliderListT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>

#include <cmath>

using namespace Velira;

namespace {

using ListSlider = VLSpinSliderListT<PatternList, int>;

int ShapeStyleOf(const Pattern& pattern)
{
    return static_cast<int>(pattern.GetArrangementType());
}

// The cast checks nothing, so the number has to be that of an ArrangementType.
void SetShapeStyleOf(Pattern& pattern, int style)
{
    pattern.SetArrangementType(static_cast<Arrangement::ArrangementType>(style));
}

// The angle shown as 0..360: truncated toward zero first, so that -0.5 and 0.5 both show 180.
int ShownOrientationOf(const Pattern& pattern)
{
    // A stored -90.7 becomes -90 and shows 90; the ends -180 and 180 show 0 and 360, the range of
    // the slider.
    return static_cast<int>(std::trunc(pattern.arrangement.orientation)) + 180;
}

// Passes the shown 0..360 value on as it is; the 180 that ShownOrientationOf adds is not taken off
// here.
void SetShownOrientationOf(Pattern& pattern, int shown)
{
    pattern.SetShownOrientation(static_cast<float>(shown));
}

} // namespace

ArrangementPropertyWidget::ArrangementPropertyWidget(QWidget* parent) : QWidget(parent)
{
    // No scroll area: the rows lie in the section itself, which the pattern page nests as a row.
    SetupBaseLayout(this, QStringLiteral("Arrangement Property"), false);
    setWindowFlags(Qt::FramelessWindowHint);

    pointCombo =
        new VLComboBoxT<Pattern, int>(&Pattern::SetArrangementPointByIndex, &Pattern::CurrentArrangementPointIndex,
                                      &Pattern::ArrangementPointNames, tr("Point Name"), this);
    // Choosing a point (or "not assigned") shows or hides the other rows at once.
    pointCombo->pageToRefresh = this;
    // Kept out of the registered controls, because SetTargetElements has to bind it before it
    // knows whether they are needed.
    AddPropertyItem(pointCombo, baseLayout, false);

    auto* shapeStyle = new VLComboBoxT<Pattern, int>(
        SetShapeStyleOf, ShapeStyleOf, [](const Pattern&) { return Pattern::ArrangementTypeNames(); },
        tr("Shape Style"), this);
    assignedPointRows.push_back(AddPropertyItem(shapeStyle, baseLayout, true));

    // QT_TR_NOOP only marks the captions for translation; the tr call in the loop translates them
    // when the rows are built.
    const struct
    {
        const char* caption;
        int (PatternList::*get)() const;
        void (PatternList::*set)(int);
    } groupRows[] = {
        {QT_TR_NOOP("Position X"), &PatternList::GetArrangementPositionX, &PatternList::SetArrangementPositionX},
        {QT_TR_NOOP("Position Y"), &PatternList::GetArrangementPositionY, &PatternList::SetArrangementPositionY},
        {QT_TR_NOOP("Offset"), &PatternList::GetArrangementOffset, &PatternList::SetArrangementOffset},
    };
    for (const auto& row : groupRows) {
        auto* slider = new ListSlider(row.set, row.get, tr(row.caption), this);
        slider->SetRange(0, 100);
        assignedPointRows.push_back(AddPropertyItem(slider, baseLayout, false));
        // These sliders need the group as well as the elements, so they have a list of their own.
        listControls.push_back(slider);
    }

    auto* orientation =
        new VLSpinSliderT<Pattern, int>(SetShownOrientationOf, ShownOrientationOf, tr("Orientation"), this);
    orientation->SetRange(0, 360);
    assignedPointRows.push_back(AddPropertyItem(orientation, baseLayout, true));
}

ArrangementPropertyWidget::~ArrangementPropertyWidget() = default;

void ArrangementPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = SortedTargets(elements);
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    if (dynamic_cast<Pattern*>(targetElements.front()) == nullptr)
        return;
    // The group the list rows move; it only points at the pieces.
    PatternList group;
    AppendElementsOfType<Pattern>(group, targetElements);

    pointCombo->SetTargetElements(targetElements);
    // Read after the combo is bound, so it tells of the pieces just selected: index 0 is already a
    // point, a negative one means none.
    const bool assigned = pointCombo->GetValue() >= 0;
    for (VLPropertyItem* row : assignedPointRows)
        row->setVisible(assigned);
    // Without a point the hidden rows keep their former binding until a later selection or choice
    // shows them again.
    if (!assigned)
        return;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);
    for (VLSubPropertyItemT* control : listControls)
        control->SetTargetElementList(targetElements, &group);
}
