/*
 * Gathers, for each row, the distinct values that the bound shapes or their selected lines hold,
 * so that a row can tell one shared value from several. The fold collectors read whole internal
 * shapes, while the per-line collectors go through CollectSelectedLineValues, which walks the
 * selected lines and hands each one to a small reader. In both, the first element decides whether
 * anything is collected. Results are inserted into the caller's set, which is not cleared here.
 */
#include "ui/properties/ShapeValueCollectors.h"

#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"

using namespace Velira;

namespace ShapeRows {

// A null element counts as no internal shape, so callers may test list entries directly.
bool IsInternalShape(const Element* element)
{
    return element != nullptr && element->type == ElementType::InternalShape;
}

bool IsPatternOutline(const Element* element)
{
    return element != nullptr && element->type == ElementType::PatternOutline;
}

// Stops at the first selected line; a shape with an empty line list gives false.
bool HasSelectedLine(const Shape2D& shape)
{
    for (const Line* line : shape.m_LineList)
        if (line->IsSelected())
            return true;
    return false;
}

// The first element acts as a gate, the later ones are filtered one by one. Internal shape,
// outline, internal shape gives the values of the two internal shapes; with the outline in front,
// the set stays as it came in.
void CollectFoldStrengthValues(const std::vector<Element*>& elements,
                               VLPropertyWidgetT<Shape2D, int>::ValueSet& values)
{
    if (elements.empty() || !IsInternalShape(elements.front()))
        return;
    for (Element* element : elements)
        if (IsInternalShape(element))
            values.insert(GetFoldStrengthLevel(element));
}

void CollectFoldAngleValues(const std::vector<Element*>& elements, VLPropertyWidgetT<Shape2D, int>::ValueSet& values)
{
    if (elements.empty() || !IsInternalShape(elements.front()))
        return;
    for (Element* element : elements)
        if (IsInternalShape(element))
            values.insert(GetFoldAngle(element));
}

// Elements that are not a Shape2D are skipped, and a later shape without a selected line adds
// nothing. Only the first element can stop the whole walk.
void CollectSelectedLineValues(const std::vector<Element*>& elements, const std::function<void(const Line&)>& visit)
{
    // The emptiness test must come before front(), which is undefined on an empty vector. A failed
    // cast gives null and ends the walk below.
    const auto* first = elements.empty() ? nullptr : dynamic_cast<const Shape2D*>(elements.front());
    if (first == nullptr || !HasSelectedLine(*first))
        return;
    for (Element* element : elements)
        if (const auto* shape = dynamic_cast<const Shape2D*>(element))
            for (const Line* line : shape->m_LineList)
                if (line->IsSelected())
                    visit(*line);
}

void CollectElasticFlags(const std::vector<Element*>& elements, std::set<bool, VLPropertyValues::Less<bool>>& values)
{
    CollectSelectedLineValues(elements, values, [](const Line& line) { return line.m_Elastic; });
}

void CollectRawStrengths(const std::vector<Element*>& elements, std::set<float, VLPropertyValues::Less<float>>& values)
{
    CollectSelectedLineValues(elements, values, [](const Line& line) { return line.m_Strength; });
}

// The cast cuts the fraction off: a ratio of 0.755 becomes 75.
void CollectRatioValues(const std::vector<Element*>& elements, std::set<int, VLPropertyValues::Less<int>>& values)
{
    CollectSelectedLineValues(elements, values,
                              [](const Line& line) { return static_cast<int>(line.m_ElasticRatio * 100.f); });
}

// Works from the raw strengths and truncates afterwards, so 2500000 and 2900000 are two raw values
// but a single 2 here.
void CollectStrengthValues(const std::vector<Element*>& elements, std::set<int, VLPropertyValues::Less<int>>& values)
{
    std::set<float, VLPropertyValues::Less<float>> strengths;
    CollectRawStrengths(elements, strengths);
    for (float strength : strengths)
        values.insert(static_cast<int>(strength / 1000000.f));
}

// A stored curvature of 30 with the geometry flag off gives 0, so such a line agrees with a curved
// line whose curvature is 0.
void CollectCurvatureValues(const std::vector<Element*>& elements, std::set<int, VLPropertyValues::Less<int>>& values)
{
    CollectSelectedLineValues(elements, values,
                              [](const Line& line) { return line.m_CurvedSideGeometry ? int(line.m_Curvature) : 0; });
}

void CollectCurvedSideValues(const std::vector<Element*>& elements,
                             std::set<bool, VLPropertyValues::Less<bool>>& values)
{
    CollectSelectedLineValues(elements, values, [](const Line& line) { return line.m_CurvedSideGeometry; });
}

// Any nonzero setting counts as on, so lines holding 1 and 2 agree.
void CollectDoubleSidedValues(const std::vector<Element*>& elements,
                              std::set<bool, VLPropertyValues::Less<bool>>& values)
{
    CollectSelectedLineValues(elements, values, [](const Line& line) { return line.m_DoubleSided != 0; });
}

void CollectSeamTapingValues(const std::vector<Element*>& elements,
                             std::set<bool, VLPropertyValues::Less<bool>>& values)
{
    CollectSelectedLineValues(elements, values, [](const Line& line) { return line.m_SeamTaping; });
}

void CollectSeamTapingWidthValues(const std::vector<Element*>& elements,
                                  std::set<float, VLPropertyValues::Less<float>>& values)
{
    CollectSelectedLineValues(elements, values, [](const Line& line) { return line.m_SeamTapeWidth; });
}

void CollectSeamTapingStretchValues(const std::vector<Element*>& elements,
                                    std::set<float, VLPropertyValues::Less<float>>& values)
{
    CollectSelectedLineValues(elements, values, [](const Line& line) { return line.GetTapeStretchLevel(); });
}

// Converts first and rounds after, so the two decimals belong to the display unit: with a unit of
// ten millimetres, 123.456 reads 12.35 plus the suffix. QString::number writes a dot as decimal
// sign whatever the locale.
QString LengthText(float millimetres)
{
    return QString::number(double(Library::MillimetersToUnit(millimetres)), 'f', 2) + Library::GetUnitSuffix();
}

} // namespace ShapeRows
