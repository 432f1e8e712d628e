#include "engine/core/Assert.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/core/util/PhysicalSliderScale.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/solver/DeforTarvic.h"

#include <cstdint>

namespace Velira {

namespace detail_pattern_simulation {

// Both bending stiffnesses of a strengthened pattern.
constexpr float kStrengthenedBending = 70000.f;

using TriangleSetter = void (DeforTarvic::*)(uint32_t, const uint32_t*, float);
using TriangleOffset = void (DeforTarvic::*)(uint32_t, const uint32_t*, float, float, float);

// The link to the cloth that simulates the pattern while that cloth is built (solver particles and
// both index maps present) and, unless ignored, the pattern is not deactivated; else none. Whether
// the simulation runs does not matter.
IPatternClothLink* BuiltCloth(const Pattern& pattern, bool ignoreDeactivation = false)
{
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (pattern.clothController == nullptr || link == nullptr || !link->HasSolverMesh())
        return nullptr;
    if (!ignoreDeactivation && pattern.IsDeactivated())
        return nullptr;
    return link;
}

// The solver triangles of the given pattern triangles, in their order: with keepUnmapped the
// triangles without a solver triangle give -1 (as an unsigned number, which the solver ignores),
// else they are left out.
std::vector<uint32_t> SolverTriangles(IPatternClothLink& link, const Pattern& pattern,
                                      const std::vector<qint32>& patternTriangles, bool keepUnmapped)
{
    std::vector<uint32_t> solverTriangles;
    solverTriangles.reserve(patternTriangles.size());
    const PatternList* patterns = link.GetPatternList();
    const qint32 index = link.IndexOfPattern(&pattern);
    for (const qint32 t : patternTriangles) {
        const qint32 s = patterns != nullptr ? patterns->LookupTriangleIndex({index, t}) : -1;
        if (s >= 0 || keepUnmapped)
            solverTriangles.push_back(static_cast<uint32_t>(s));
    }
    return solverTriangles;
}

// Every triangle of the pattern's 2D mesh.
std::vector<qint32> AllTriangles(const Pattern& pattern)
{
    std::vector<qint32> all(pattern.triangleCount);
    for (quint32 t = 0; t < pattern.triangleCount; ++t)
        all[t] = static_cast<qint32>(t);
    return all;
}

// One solver call with the pattern's mapped solver triangles (possibly none) and the value.
void PushToTriangles(const Pattern& pattern, TriangleSetter setter, float value)
{
    IPatternClothLink* link = BuiltCloth(pattern);
    if (link == nullptr)
        return;
    const std::vector<uint32_t> solverTriangles = SolverTriangles(*link, pattern, AllTriangles(pattern), false);
    (link->GetSolver()->*setter)(static_cast<uint32_t>(solverTriangles.size()), solverTriangles.data(), value);
}

} // namespace detail_pattern_simulation

using detail_pattern_simulation::PushToTriangles;

void Pattern::PushDensity(float value)
{
    // The solver then recomputes its vertex masses.
    PushToTriangles(*this, &DeforTarvic::SetTriangleDensity, value);
}

void Pattern::PushStretchWeft(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleStretchWeft, value);
}

void Pattern::PushStretchWarp(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleStretchWarp, value);
}

void Pattern::PushShear(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleShear, value);
}

void Pattern::PushBendingWeft(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleBendingWeft, value);
}

void Pattern::PushBendingWarp(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleBendingWarp, value);
}

void Pattern::PushBucklingRatioWeft(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleBucklingRatioWeft, value);
}

void Pattern::PushBucklingRatioWarp(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleBucklingRatioWarp, value);
}

void Pattern::PushInternalDamping(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleInternalDamping, value);
}

void Pattern::PushFriction(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleFriction, value);
}

void Pattern::PushBucklingStiffnessWeft(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleBucklingStiffnessWeft, value);
}

void Pattern::PushBucklingStiffnessWarp(float value)
{
    PushToTriangles(*this, &DeforTarvic::SetTriangleBucklingStiffnessWarp, value);
}

void Pattern::SetShrinkageWeft(float factor)
{
    ShrinkageWeft = factor;
    PushToTriangles(*this, &DeforTarvic::SetTriangleShrinkageWeft, factor);
}

void Pattern::SetShrinkageWarp(float factor)
{
    ShrinkageWarp = factor;
    PushToTriangles(*this, &DeforTarvic::SetTriangleShrinkageWarp, factor);
}

void Pattern::SetPressure(float value)
{
    Pressure = value;
    PushToTriangles(*this, &DeforTarvic::SetTrianglePressure, value);
}

void Pattern::SetSimulationThickness(float value)
{
    SimulationThickness = value;
    // The collision layer's thickness is a triangle list operation of the solver's base.
    PushToTriangles(*this, &DeforTarvic::SetTrianglesThickness, value);
}

void Pattern::SetLayer(qint32 layer)
{
    using namespace detail_pattern_simulation;
    Layer = layer;
    IPatternClothLink* link = BuiltCloth(*this);
    if (link == nullptr)
        return;
    for (const uint32_t s : SolverTriangles(*link, *this, AllTriangles(*this), false))
        link->GetSolver()->SetTriangleLayer(s, layer);
}

void Pattern::SetRenderingThickness(float value)
{
    VisualThickness = value;
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController == nullptr || link == nullptr)
        return;
    vlAssert(Services::Get<IPatternEditorContext>() != nullptr, __FILE__, __LINE__);
    PatternList only;
    only.push_back(this);
    link->RefreshRenderThickness(only);
}

void Pattern::SetStrengthened(bool strengthened)
{
    using detail_pattern_simulation::kStrengthenedBending;
    Strengthened = strengthened;
    if (strengthened) {
        PushBendingWeft(kStrengthenedBending);
        PushBendingWarp(kStrengthenedBending);
    } else if (const Fabric* own = GetFabric()) {
        PushBendingWeft(own->physical.bendingWeft);
        PushBendingWarp(own->physical.bendingWarp);
    }
    if (matShape != nullptr)
        matShape->SetStrengthenedDisplay(strengthened);
}

void Pattern::SetGrainDirection(float degrees)
{
    grainAngle = NormalizeAngle(degrees);
    ApplyGrainToSolver();
    if (IPatternClothLink* link = detail_pattern_simulation::BuiltCloth(*this, true))
        link->UpdateSolverMesh();
    // The grain tool shows the angle as it was entered.
    if (IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        editor->SetGrainToolAngle(degrees);
}

void Pattern::ApplyGrainToSolver()
{
    using namespace detail_pattern_simulation;
    IPatternClothLink* link = BuiltCloth(*this);
    if (link == nullptr || IsFrozen())
        return;
    // One angle for every triangle: the grain plus the pattern's rotation in the 2D window.
    const float angle = GetGlobalRotationAngle() + grainAngle;
    std::vector<DeforTarvicTriangle>& records = link->GetSolver()->elements.triangleRecords;
    const PatternList* patterns = link->GetPatternList();
    const qint32 index = link->IndexOfPattern(this);
    const std::size_t triangleTotal = std::min<std::size_t>(triangleCount, triangles.size() / 3);
    for (std::size_t t = 0; t < triangleTotal; ++t) {
        const qint32 s = patterns->LookupTriangleIndex({index, static_cast<qint32>(t)});
        const quint32* corners = &triangles[3 * t];
        if (s < 0 || static_cast<std::size_t>(s) >= records.size() || corners[0] >= positions.size() ||
            corners[1] >= positions.size() || corners[2] >= positions.size())
            continue;
        const auto rest = [this](quint32 v) { return vec3(positions[v].x, positions[v].y, 0.f); };
        DeforTarvic::SetRestFrame(records[static_cast<std::size_t>(s)], rest(corners[0]), rest(corners[1]),
                                  rest(corners[2]), angle);
    }
}

void Pattern::ApplyPartialPhysicalProperties()
{
    using namespace detail_pattern_simulation;
    IPatternClothLink* link = BuiltCloth(*this);
    if (link == nullptr || !vlAssert(fabric != nullptr, __FILE__, __LINE__) || PartialPhysicalPropertyRegions.empty())
        return;
    using Kind = int;
    const auto bounds = [](Kind kind) {
        return std::pair<float, float>(LevelToPhysicalValue(0, kind), LevelToPhysicalValue(100, kind));
    };
    DeforTarvic& solver = *link->GetSolver();
    const auto offset = [&solver](const std::vector<uint32_t>& list, TriangleOffset op, float delta,
                                  std::pair<float, float> range) {
        (solver.*op)(static_cast<uint32_t>(list.size()), list.data(), delta, range.first, range.second);
    };
    bool densityChanged = false;
    for (const PhysicalPropertyRegion& region : PartialPhysicalPropertyRegions) {
        if (region.property == nullptr)
            continue;
        std::vector<uint32_t> list;
        for (const uint32_t s : SolverTriangles(*link, *this, region.triangles, false)) {
            if (s < solver.triangleCount)
                list.push_back(s);
        }
        const PatternPhysicalProperty& p = *region.property;
        offset(list, &DeforTarvic::OffsetTriangleStretchWeft, p.stretchWeft, bounds(PhysicalPropertyKind::StretchWeft));
        offset(list, &DeforTarvic::OffsetTriangleStretchWarp, p.stretchWarp, bounds(PhysicalPropertyKind::StretchWarp));
        offset(list, &DeforTarvic::OffsetTriangleBendingWeft, p.bendingWeft, bounds(PhysicalPropertyKind::BendingWeft));
        offset(list, &DeforTarvic::OffsetTriangleBendingWarp, p.bendingWarp, bounds(PhysicalPropertyKind::BendingWarp));
        offset(list, &DeforTarvic::OffsetTriangleShear, p.shear, bounds(PhysicalPropertyKind::Shear));
        offset(list, &DeforTarvic::OffsetTriangleDensity, p.density, bounds(PhysicalPropertyKind::Density));
        densityChanged = densityChanged || !list.empty();
    }
    // The vertex masses follow the densities, as they do after the fabric's density was set;
    // otherwise a region's density would never reach the cloth.
    if (densityChanged)
        solver.ComputeVertexMasses();
}

void Pattern::PushPhysicalPropertiesToSimulation()
{
    using namespace detail_pattern_simulation;
    // Without a built cloth every push below does nothing, and a pattern needs no fabric for that.
    if (BuiltCloth(*this) == nullptr)
        return;
    const Fabric* own = GetFabric();
    if (own == nullptr)
        return;
    const PatternPhysicalProperty& p = own->physical;
    PushDensity(p.density);
    PushStretchWeft(p.stretchWeft);
    PushStretchWarp(p.stretchWarp);
    PushShear(p.shear);
    PushBendingWeft(Strengthened ? kStrengthenedBending : p.bendingWeft);
    PushBendingWarp(Strengthened ? kStrengthenedBending : p.bendingWarp);
    PushBucklingRatioWeft(p.bucklingRatioWeft);
    PushBucklingRatioWarp(p.bucklingRatioWarp);
    PushInternalDamping(p.internalDamping);
    PushFriction(p.friction);
    PushBucklingStiffnessWeft(p.bucklingStiffnessWeft);
    PushBucklingStiffnessWarp(p.bucklingStiffnessWarp);
    // The regions add their offsets to what the fabric just wrote.
    ApplyPartialPhysicalProperties();
}

void Pattern::PushSimulationParameters()
{
    PushPhysicalPropertiesToSimulation();
    SetShrinkageWeft(ShrinkageWeft);
    SetShrinkageWarp(ShrinkageWarp);
    SetSimulationThickness(SimulationThickness);
    SetRenderingThickness(VisualThickness);
    SetLayer(Layer);
    SetActive(Active);
    SetFrozen(Frozen);
    SetPressure(Pressure);
}

void Pattern::Solidify()
{
    using namespace detail_pattern_simulation;
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController == nullptr || link == nullptr || IsFrozen() || IsDeactivated() || link->GetSolver() == nullptr)
        return;
    // Unmapped triangles are passed on as -1, which the solver ignores.
    const std::vector<uint32_t> solverTriangles = SolverTriangles(*link, *this, AllTriangles(*this), true);
    link->GetSolver()->StoreRestFolds(static_cast<uint32_t>(solverTriangles.size()), solverTriangles.data());
}

void Pattern::CollectSelectedVertices(std::set<std::pair<qint32, qint32>>& vertices) const
{
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController == nullptr || link == nullptr)
        return;
    const qint32 index = link->IndexOfPattern(this);
    if (!vlAssert(index >= 0, __FILE__, __LINE__))
        return;
    for (const qint32 vertex : selectedVertices)
        vertices.insert({index, vertex});
}

void Pattern::DisableAttachedSeamPairs(SeamLinePairList& pairs)
{
    ISeamLinePairSides* sides = Services::Get<ISeamLinePairSides>();
    if (sides == nullptr)
        return;
    const auto onThis = [this](const SeamLine* line) {
        return line != nullptr && line->shape != nullptr && line->shape->GetPattern() == this;
    };
    for (SeamLinePair* pair : pairs) {
        if (pair != nullptr && (onThis(sides->GetSeamLine(*pair, 0)) || onThis(sides->GetSeamLine(*pair, 1))))
            sides->ExcludeFromCloth(*pair);
    }
}

} // namespace Velira
