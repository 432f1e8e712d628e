#pragma once

#include "ui/properties/VLPropertyWidgetT.h"

#include <QtCore/QString>

#include <set>
#include <type_traits>
#include <vector>

namespace Velira {
class Element;
class Line;
class Shape2D;
} // namespace Velira

// The value collectors of the shape rows that the pattern page and the internal-shape page share:
// what each row gathers from its bound shapes to tell whether they differ, and the length text of
// the selected lines.
namespace ShapeRows {

bool IsInternalShape(const Velira::Element* element);
bool IsPatternOutline(const Velira::Element* element);
bool HasSelectedLine(const Velira::Shape2D& shape);

// The fold rows show the values of the internal shapes only, and only when the first bound
// element is one: the strength as shown (the bending value times 5, truncated) and the angle.
void CollectFoldStrengthValues(const std::vector<Velira::Element*>& elements,
                               VLPropertyWidgetT<Velira::Shape2D, int>::ValueSet& values);
void CollectFoldAngleValues(const std::vector<Velira::Element*>& elements,
                            VLPropertyWidgetT<Velira::Shape2D, int>::ValueSet& values);

// The per-line collectors: nothing unless the first element is a shape with a selected line; then
// one value per selected line of every shape, the twins' selection left aside.
void CollectSelectedLineValues(const std::vector<Velira::Element*>& elements,
                               const std::function<void(const Velira::Line&)>& visit);

template <typename V, typename F>
void CollectSelectedLineValues(const std::vector<Velira::Element*>& elements,
                               std::set<V, VLPropertyValues::Less<V>>& values, F valueOf)
{
    CollectSelectedLineValues(elements, [&](const Velira::Line& line) { values.insert(valueOf(line)); });
}

// The elastic line values by type: the flag, the raw strength, or the ratio in percent.
void CollectElasticFlags(const std::vector<Velira::Element*>& elements, std::set<bool, VLPropertyValues::Less<bool>>& values);
void CollectRawStrengths(const std::vector<Velira::Element*>& elements,
                         std::set<float, VLPropertyValues::Less<float>>& values);
void CollectRatioValues(const std::vector<Velira::Element*>& elements, std::set<int, VLPropertyValues::Less<int>>& values);

template <typename V>
void CollectElasticLineValues(const std::vector<Velira::Element*>& elements,
                              std::set<V, VLPropertyValues::Less<V>>& values)
{
    if constexpr (std::is_same_v<V, bool>)
        CollectElasticFlags(elements, values);
    else if constexpr (std::is_same_v<V, float>)
        CollectRawStrengths(elements, values);
    else
        CollectRatioValues(elements, values);
}

// The strength as shown: whole millions.
void CollectStrengthValues(const std::vector<Velira::Element*>& elements,
                           std::set<int, VLPropertyValues::Less<int>>& values);
// The curvature of a line without curved side geometry counts as 0.
void CollectCurvatureValues(const std::vector<Velira::Element*>& elements,
                            std::set<int, VLPropertyValues::Less<int>>& values);
void CollectCurvedSideValues(const std::vector<Velira::Element*>& elements,
                             std::set<bool, VLPropertyValues::Less<bool>>& values);
void CollectDoubleSidedValues(const std::vector<Velira::Element*>& elements,
                              std::set<bool, VLPropertyValues::Less<bool>>& values);
void CollectSeamTapingValues(const std::vector<Velira::Element*>& elements,
                             std::set<bool, VLPropertyValues::Less<bool>>& values);
void CollectSeamTapingWidthValues(const std::vector<Velira::Element*>& elements,
                                  std::set<float, VLPropertyValues::Less<float>>& values);
// The tape stretch as the stretch step of the tape's fabric the row shows.
void CollectSeamTapingStretchValues(const std::vector<Velira::Element*>& elements,
                                    std::set<float, VLPropertyValues::Less<float>>& values);

// A length in millimetres as the rows show it: two decimals in the display unit, its suffix after.
QString LengthText(float millimetres);

} // namespace ShapeRows
