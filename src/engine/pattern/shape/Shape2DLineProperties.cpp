#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/core/util/PhysicalSliderScale.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DLineSelection.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/solver/DeforTarvicRecords.h"
#include "engine/solver/DeforTarvicSpring.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_shape2dlineproperties {

using SelectedLines = std::vector<std::size_t>;

// Millimetres per display unit.
float DisplayUnitFactor()
{
    return GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
}

// Tape value kinds of ApplySeamTapingParameter and CollectSeamTapingParameter.
enum TapeKind
{
    kTapeStretch = 0,
    kTapeShear = 1,
    kTapeBending = 2,
    kTapeWidth = 3,
};

// One value per selected line.
template <typename T>
std::vector<T> Repeat(const Shape2D& shape, T value)
{
    return std::vector<T>(SelectedLineIndices(shape, true).size(), value);
}

// What a line setter needs of the running simulation for the lines of one shape.
struct SimulationLink
{
    std::vector<DeforTarvicSpring>* springs = nullptr;
    std::span<const vec2> meshPositions;
    Matrix3 global;
};

SimulationLink LinkOf(const Shape2D* shape)
{
    SimulationLink link;
    if (shape == nullptr)
        return link;
    link.global = shape->GetGlobalMatrix();
    const Pattern* pattern = shape->GetPattern();
    if (pattern == nullptr)
        return link;
    link.meshPositions = pattern->positions;
    IPatternClothLink* cloth = Services::Get<IPatternClothLink>();
    if (cloth != nullptr && pattern->clothController != nullptr)
        link.springs = cloth->GetSpringTable(*pattern);
    return link;
}

// After elastic, strength, ratio or length changes the controller re-applies every line's springs.
void RefreshLineSprings(const Shape2D& shape)
{
    const Pattern* pattern = shape.GetPattern();
    IPatternClothLink* cloth = Services::Get<IPatternClothLink>();
    if (cloth != nullptr && pattern != nullptr && pattern->clothController != nullptr)
        cloth->RefreshLineSprings();
}

// Applies value i to the i-th selected line (and, with withTwin, to its twin line) while values
// remain.
template <typename T, typename Apply>
void ForSelectedLines(Shape2D& shape, const std::vector<T>& values, bool withTwin, Apply apply)
{
    const SelectedLines selected = SelectedLineIndices(shape, true);
    auto* twin = dynamic_cast<Shape2D*>(shape.GetTwin());
    for (std::size_t i = 0; i < selected.size() && i < values.size(); ++i) {
        apply(*shape.m_LineList[selected[i]], values[i], shape);
        if (withTwin && twin != nullptr && selected[i] < twin->m_LineList.size())
            apply(*twin->m_LineList[selected[i]], values[i], *twin);
    }
}

template <typename T, typename Read>
std::vector<T> CollectFromSelectedLines(const Shape2D& shape, bool withTwin, Read read)
{
    std::vector<T> values;
    for (std::size_t j : SelectedLineIndices(shape, withTwin))
        values.push_back(read(*shape.m_LineList[j]));
    return values;
}

// Ratios (1.0 = 100 %) onto the selected lines and their twin lines, each with the mesh of its own
// pattern piece.
void ApplyRatios(Shape2D& shape, const std::vector<float>& ratios)
{
    ForSelectedLines(shape, ratios, true, [](Line& line, float ratio, const Shape2D& owner) {
        const SimulationLink link = LinkOf(&owner);
        line.SetElasticRatio(link.meshPositions, ratio, link.springs);
    });
    RefreshLineSprings(shape);
}

void ApplyStrengths(Shape2D& shape, const std::vector<int>& levels)
{
    const SimulationLink link = LinkOf(&shape);
    ForSelectedLines(shape, levels, false, [&link](Line& line, int level, const Shape2D&) {
        line.SetStrength(link.meshPositions, static_cast<float>(level) * 1e6f, link.springs);
    });
    RefreshLineSprings(shape);
}

std::vector<float> PercentToRatio(const std::vector<int>& percents)
{
    std::vector<float> ratios;
    for (int percent : percents)
        ratios.push_back(static_cast<float>(percent) / 100.f);
    return ratios;
}

std::vector<float> DisplayToMillimetres(const std::vector<float>& lengths)
{
    const float factor = DisplayUnitFactor();
    std::vector<float> millimetres;
    for (float length : lengths)
        millimetres.push_back(length * factor);
    return millimetres;
}

// The solver's bending wings of the shape's fold, while a solver is set up.
template <typename Apply>
void ForFoldWings(const Shape2D& shape, IPatternClothLink* cloth, Apply apply)
{
    std::vector<BendingWing>* wings = cloth != nullptr ? cloth->GetBendingTable() : nullptr;
    if (wings == nullptr)
        return;
    for (qint32 index : shape.m_BendingWingIndices) {
        if (index >= 0 && static_cast<std::size_t>(index) < wings->size())
            apply((*wings)[static_cast<std::size_t>(index)]);
    }
}

} // namespace detail_shape2dlineproperties

using namespace detail_shape2dlineproperties;

// ---- Getters -----------------------------------------------------------------------------------

std::vector<bool> Shape2D::GetElastic()
{
    return CollectFromSelectedLines<bool>(*this, true, [](const Line& line) { return line.m_Elastic; });
}

std::vector<int> Shape2D::GetStrength()
{
    return CollectFromSelectedLines<int>(*this, true,
                                         [](const Line& line) { return static_cast<int>(line.m_Strength / 1e6f); });
}

std::vector<float> Shape2D::GetSegmentLength()
{
    const Matrix3 global = GetGlobalMatrix();
    const float factor = DisplayUnitFactor();
    return CollectFromSelectedLines<float>(
        *this, true, [&](const Line& line) { return line.GetLength(global) * line.m_ElasticRatio / factor; });
}

std::vector<int> Shape2D::GetRatio()
{
    return CollectFromSelectedLines<int>(
        *this, true, [](const Line& line) { return static_cast<int>(line.m_ElasticRatio * 100.f); });
}

std::vector<bool> Shape2D::GetSeamTaping()
{
    return CollectFromSelectedLines<bool>(*this, true, [](const Line& line) { return line.m_SeamTaping; });
}

std::vector<float> Shape2D::GetSeamTapingWidth()
{
    std::vector<float> values;
    CollectSeamTapingParameter(values, kTapeWidth);
    return values;
}

std::vector<float> Shape2D::GetSeamTapingStretch()
{
    std::vector<float> values;
    CollectSeamTapingParameter(values, kTapeStretch);
    return values;
}

std::vector<float> Shape2D::GetSeamTapingShear()
{
    std::vector<float> values;
    CollectSeamTapingParameter(values, kTapeShear);
    return values;
}

std::vector<float> Shape2D::GetSeamTapingBending()
{
    std::vector<float> values;
    CollectSeamTapingParameter(values, kTapeBending);
    return values;
}

std::vector<bool> Shape2D::GetCurvedSideGeometry()
{
    return CollectFromSelectedLines<bool>(*this, true, [](const Line& line) { return line.m_CurvedSideGeometry; });
}

std::vector<int> Shape2D::GetCurvature()
{
    return CollectFromSelectedLines<int>(*this, false, [](const Line& line) {
        return line.m_CurvedSideGeometry ? static_cast<int>(line.m_Curvature) : 0;
    });
}

std::vector<bool> Shape2D::GetDoubleSided()
{
    return CollectFromSelectedLines<bool>(*this, false, [](const Line& line) { return line.m_DoubleSided != 0; });
}

// ---- Setters -----------------------------------------------------------------------------------

void Shape2D::SetElastic(bool elastic)
{
    SetElasticPerLine(Repeat(*this, elastic));
}

void Shape2D::SetElasticPerLine(const std::vector<bool>& values)
{
    const SimulationLink link = LinkOf(this);
    ForSelectedLines(*this, values, false,
                     [&link](Line& line, bool elastic, const Shape2D&) { line.SetElastic(elastic, link.springs); });
    RefreshLineSprings(*this);
}

void Shape2D::SetStrength(int level)
{
    ApplyStrengths(*this, Repeat(*this, level));
}

void Shape2D::SetStrengthPerLine(const std::vector<int>& levels)
{
    ApplyStrengths(*this, levels);
}

void Shape2D::SetSeamTaping(bool taping)
{
    SetSeamTapingPerLine(Repeat(*this, taping));
}

void Shape2D::SetSeamTapingPerLine(const std::vector<bool>& values)
{
    // Only outlines that carry cloth along the line have a tape: pattern outlines and holes.
    if (type != ElementType::PatternOutline && !m_IsHole)
        return;
    ForSelectedLines(*this, values, true, [](Line& line, bool taping, const Shape2D&) { line.SetSeamTaping(taping); });
}

void Shape2D::SetSeamTapingWidth(float width)
{
    SetSeamTapingWidthPerLine(Repeat(*this, width));
}

void Shape2D::SetSeamTapingWidthPerLine(const std::vector<float>& widths)
{
    ApplySeamTapingParameter(widths, kTapeWidth);
    if (auto* twin = dynamic_cast<Shape2D*>(m_Twin))
        twin->ApplySeamTapingParameter(widths, kTapeWidth);
}

void Shape2D::SetSeamTapingStretch(float level)
{
    SetSeamTapingStretchPerLine(Repeat(*this, level));
}

void Shape2D::SetSeamTapingStretchPerLine(const std::vector<float>& levels)
{
    ApplySeamTapingParameter(levels, kTapeStretch);
}

void Shape2D::SetSeamTapingShear(float level)
{
    SetSeamTapingShearPerLine(Repeat(*this, level));
}

void Shape2D::SetSeamTapingShearPerLine(const std::vector<float>& levels)
{
    ApplySeamTapingParameter(levels, kTapeShear);
}

void Shape2D::SetSeamTapingBending(float level)
{
    SetSeamTapingBendingPerLine(Repeat(*this, level));
}

void Shape2D::SetSeamTapingBendingPerLine(const std::vector<float>& levels)
{
    ApplySeamTapingParameter(levels, kTapeBending);
}

void Shape2D::SetCurvedSideGeometry(bool curved)
{
    SetCurvedSideGeometryPerLine(Repeat(*this, curved));
}

void Shape2D::SetCurvedSideGeometryPerLine(const std::vector<bool>& values)
{
    ForSelectedLines(*this, values, true,
                     [](Line& line, bool curved, const Shape2D&) { line.m_CurvedSideGeometry = curved; });
}

void Shape2D::SetCurvature(int percent)
{
    SetCurvaturePerLine(Repeat(*this, percent));
}

void Shape2D::SetCurvaturePerLine(const std::vector<int>& values)
{
    ForSelectedLines(*this, values, true, [](Line& line, int percent, const Shape2D&) { line.m_Curvature = percent; });
}

void Shape2D::SetDoubleSided(bool doubleSided)
{
    SetDoubleSidedPerLine(Repeat(*this, doubleSided));
}

void Shape2D::SetDoubleSidedPerLine(const std::vector<bool>& values)
{
    ForSelectedLines(*this, values, true,
                     [](Line& line, bool doubleSided, const Shape2D&) { line.m_DoubleSided = doubleSided ? 1 : 0; });
}

void Shape2D::SetSegmentLength(float length)
{
    ApplySegmentLengths(DisplayToMillimetres(Repeat(*this, length)));
}

void Shape2D::SetSegmentLengthPerLine(const std::vector<float>& lengths)
{
    // As ApplySegmentLengths does, without reaching an override.
    Shape2D::ApplySegmentLengths(DisplayToMillimetres(lengths));
}

void Shape2D::ApplySegmentLengths(const std::vector<float>& lengths)
{
    ForSelectedLines(*this, lengths, true, [](Line& line, float length, const Shape2D& owner) {
        const SimulationLink link = LinkOf(&owner);
        line.SetSegmentLength(link.meshPositions, length, link.springs, link.global);
    });
    RefreshLineSprings(*this);
}

void Shape2D::SetRatio(int percent)
{
    ApplyRatios(*this, Repeat(*this, static_cast<float>(percent) / 100.f));
}

void Shape2D::SetRatioPerLine(const std::vector<int>& percents)
{
    ApplyRatios(*this, PercentToRatio(percents));
}

// ---- Seam tape values --------------------------------------------------------------------------

void Shape2D::ApplySeamTapingParameter(const std::vector<float>& values, int kind)
{
    if (!vlAssert(kind >= kTapeStretch && kind <= kTapeWidth, __FILE__, __LINE__))
        return;
    ForSelectedLines(*this, values, false, [kind](Line& line, float value, const Shape2D&) {
        switch (kind) {
        case kTapeStretch:
            line.SetTapeStretchLevel(value);
            break;
        case kTapeShear:
            line.SetTapeShearLevel(value);
            break;
        case kTapeBending:
            line.SetTapeBendingLevel(value);
            break;
        default:
            line.m_SeamTapeWidth = value;
            break;
        }
    });
    if (kind == kTapeWidth)
        return;
    Pattern* pattern = GetPattern();
    IPatternClothLink* cloth = Services::Get<IPatternClothLink>();
    if (pattern != nullptr && pattern->clothController != nullptr && cloth != nullptr && cloth->HasSolverMesh())
        pattern->PushPhysicalPropertiesToSimulation();
}

void Shape2D::CollectSeamTapingParameter(std::vector<float>& values, int kind)
{
    for (std::size_t j : SelectedLineIndices(*this, true)) {
        const Line& line = *m_LineList[j];
        const Fabric* tape = line.m_SeamTapeFabric;
        switch (kind) {
        case kTapeStretch:
            values.push_back(line.GetTapeStretchLevel());
            break;
        case kTapeShear:
            values.push_back(tape != nullptr ? static_cast<float>(PhysicalValueToLevel(tape->physical.shear,
                                                                                       PhysicalPropertyKind::Shear))
                                             : 0.f);
            break;
        case kTapeBending:
            values.push_back(tape != nullptr ? static_cast<float>(PhysicalValueToLevel(
                                                   tape->physical.bendingWeft, PhysicalPropertyKind::BendingWarp))
                                             : 0.f);
            break;
        default:
            values.push_back(line.m_SeamTapeWidth);
            break;
        }
    }
}

// ---- Springs and folds of the running simulation -----------------------------------------------

void Shape2D::ResetLineSprings()
{
    const SimulationLink link = LinkOf(this);
    if (link.springs == nullptr)
        return;
    for (const Line* line : m_LineList)
        line->ResetElasticSprings(*link.springs);
}

void Shape2D::ApplyLineSprings()
{
    const SimulationLink link = LinkOf(this);
    if (link.springs == nullptr)
        return;
    for (Line* line : m_LineList) {
        line->SetElastic(line->m_Elastic, link.springs);
        line->SetElasticRatio(link.meshPositions, line->m_ElasticRatio, link.springs);
        line->SetStrength(link.meshPositions, line->m_Strength, link.springs);
    }
}

void Shape2D::PushFoldStrengthToSimulation(IPatternClothLink* cloth)
{
    if (cloth == nullptr || !vlAssert(GetPattern() != nullptr, __FILE__, __LINE__))
        return;
    ForFoldWings(*this, cloth, [this](BendingWing& wing) { wing.bendScale = m_BendingScale; });
}

void Shape2D::SetFoldValue(float value)
{
    m_FoldValue = value;
    if (!vlAssert(GetPattern() != nullptr, __FILE__, __LINE__))
        return;
    ForFoldWings(*this, Services::Get<IPatternClothLink>(), [value](BendingWing& wing) { wing.restFold = value; });
}

} // namespace Velira

// ---- Property callbacks ------------------------------------------------------------------------

namespace Velira {

namespace detail_shape2dlineproperties {

constexpr float kPi = 3.1415927f;

Shape2D* InternalShapeOf(Element* element)
{
    auto* shape = dynamic_cast<Shape2D*>(element);
    return shape != nullptr && shape->type == ElementType::InternalShape ? shape : nullptr;
}

} // namespace detail_shape2dlineproperties

int GetFoldStrengthLevel(Element* element)
{
    const auto* shape = dynamic_cast<Shape2D*>(element);
    return shape != nullptr ? static_cast<int>(shape->m_BendingScale * 5.f) : 0;
}

void SetFoldStrengthLevel(Element* element, int level)
{
    Shape2D* shape = InternalShapeOf(element);
    if (shape == nullptr)
        return;
    shape->m_BendingScale = static_cast<float>(level) / 5.f;
    if (!vlAssert(shape->GetPattern() != nullptr, __FILE__, __LINE__))
        return;
    shape->PushFoldStrengthToSimulation(Services::Get<IPatternClothLink>());
}

int GetFoldAngle(Element* element)
{
    const auto* shape = dynamic_cast<Shape2D*>(element);
    if (shape == nullptr)
        return 0;
    // Rounded, not truncated: single precision puts asin(sin(x)) a hair off, and truncating
    // would show 269 for a stored 270.
    return 180 - static_cast<int>(std::lround(std::asin(shape->m_FoldValue) / -kPi * 360.f));
}

void SetFoldAngle(Element* element, float degrees)
{
    if (Shape2D* shape = InternalShapeOf(element))
        shape->SetFoldValue(std::sin((degrees - 180.f) / 360.f * kPi));
}

void SetRenderFold(Element* element, bool render)
{
    auto* shape = dynamic_cast<Shape2D*>(element);
    if (shape == nullptr)
        return;
    shape->m_RenderFold = render;
    if (shape->m_ModificationLevel == 5)
        return;
    Pattern* pattern = shape->GetPattern();
    IPatternClothLink* cloth = Services::Get<IPatternClothLink>();
    if (pattern != nullptr && pattern->clothController != nullptr && cloth != nullptr)
        cloth->RefreshRenderFolds({pattern});
}

void SetRenderFoldOfInternalShape(Element* element, bool render)
{
    if (Shape2D* shape = InternalShapeOf(element))
        SetRenderFold(shape, render);
}

namespace detail_shape2dlineproperties {

bool CountsInTotalLength(const Line& line)
{
    const SymmetricElement* twinLine = line.GetTwin();
    return line.IsSelected() || (twinLine != nullptr && twinLine->IsSelected());
}

} // namespace detail_shape2dlineproperties

double GetSelectedLinesTotalLength(Element* /*element*/)
{
    double sum = 0.0;
    for (const Shape2D* shape : CollectShapesOfTotalLength()) {
        const Matrix3 global = shape->GetGlobalMatrix();
        for (const Line* line : shape->m_LineList)
            if (CountsInTotalLength(*line))
                sum += line->GetLength(global) * line->m_ElasticRatio;
    }
    return sum / DisplayUnitFactor();
}

void SetSelectedLinesTotalLength(Element* /*element*/, double total)
{
    const std::vector<Shape2D*> shapes = CollectShapesOfTotalLength();
    double sum = 0.0;
    for (const Shape2D* shape : shapes) {
        const Matrix3 global = shape->GetGlobalMatrix();
        for (const Line* line : shape->m_LineList)
            if (CountsInTotalLength(*line))
                sum += line->GetLength(global);
    }
    if (sum <= 1e-5)
        return;
    const auto ratio = static_cast<float>(DisplayUnitFactor() * total / sum);
    for (Shape2D* shape : shapes) {
        const SimulationLink link = LinkOf(shape);
        for (Line* line : shape->m_LineList)
            if (CountsInTotalLength(*line))
                line->SetElasticRatio(link.meshPositions, ratio, link.springs);
        RefreshLineSprings(*shape);
    }
}

// The shapes the pattern editor reports as holding the selection, twins included. The setter
// rescales exactly the lines the getter adds up, so that a typed total is the total shown afterwards.
std::vector<Shape2D*> CollectShapesOfTotalLength()
{
    std::vector<Shape2D*> shapes;
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (vlAssert(editor != nullptr, __FILE__, __LINE__))
        editor->CollectSelectedShapes(shapes, true);
    return shapes;
}

std::vector<float> GetLineRatios(const Shape2D& shape)
{
    std::vector<float> ratios;
    for (const Line* line : shape.m_LineList)
        ratios.push_back(line->m_ElasticRatio);
    return ratios;
}

void SetLineRatios(Shape2D& shape, const std::vector<float>& ratios)
{
    const SimulationLink link = LinkOf(&shape);
    for (std::size_t i = 0; i < shape.m_LineList.size() && i < ratios.size(); ++i)
        shape.m_LineList[i]->SetElasticRatio(link.meshPositions, ratios[i], link.springs);
    RefreshLineSprings(shape);
}

} // namespace Velira
