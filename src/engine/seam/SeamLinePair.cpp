#include "engine/seam/SeamLinePair.h"

#include "engine/core/Assert.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velira {

namespace detail_seam_line_pair {

// The longest a seam line may be against the line it is sewn to.
constexpr float kMaxLengthRatio = 30.f;

bool OnOutline(const SeamLine& line)
{
    return line.shape != nullptr && line.shape->type == ElementType::PatternOutline;
}

bool OnHole(const SeamLine& line)
{
    return line.shape != nullptr && line.shape->type == ElementType::InternalShape && line.shape->m_IsHole;
}

} // namespace detail_seam_line_pair

void SeamLinePair::SetDefaults()
{
    type = ElementType::SeamLinePair;
    name = QStringLiteral("SeamLinePair_%1").arg(id);
    show = true;
    optionFlag = false;
    hidden = false;
    userSeam = true;
    seamAllowanceSides = 3;
    activate = true;
    foldValue = 0.f;
    bendingScale = 1.f;
    stitchSide = 0;
    sewingLineType = false;
    firstSolverEntry = -1;
    solverEntryCount = 0;
    engaged = false;
    solverElementIndices.clear();
    rejected = false;
    first.Reset();
    second.Reset();
    Unhighlight();
}

bool SeamLinePair::IsBoundarySeam() const
{
    using namespace detail_seam_line_pair;
    return (OnOutline(first) && OnOutline(second)) || (OnHole(first) && OnHole(second));
}

bool SeamLinePair::HasNoFold() const
{
    return !IsBoundarySeam() || sewingLineType;
}

bool SeamLinePair::IsValidPair(bool allow, bool checkRatio) const
{
    if (rejected || !first.IsValid(allow) || !second.IsValid(allow) || first.Overlaps(&second, allow))
        return false;
    if (!checkRatio)
        return true;
    const float a = first.GetLength(allow);
    const float b = second.GetLength(allow);
    const float longer = std::max(a, b);
    const float shorter = std::min(a, b);
    if (longer == 0.f)
        return true;
    return shorter > 0.f && longer / shorter <= detail_seam_line_pair::kMaxLengthRatio;
}

void SeamLinePair::SetFoldValue(float value)
{
    foldValue = value;
    if (!engaged || !activate)
        return;
    ISeamSolver* solver = ISeamSolver::Get();
    if (solver == nullptr || !solver->IsSimulationBuilt())
        return;
    if (HasNoFold() || firstSolverEntry < 0 || solverEntryCount == 0)
        return;
    // Entries beyond the solver's list (a stale range after a rebuild) would be written out of
    // bounds; the value stays in the pair for the next rebuild.
    if (qint64(firstSolverEntry) + solverEntryCount > solver->GetBendingEntryCount())
        return;
    for (quint32 i = 0; i < solverEntryCount; ++i)
        solver->SetBendingFoldValue(firstSolverEntry + int(i), foldValue);
}

void SeamLinePair::ApplyFoldStrength(ISeamSolver* solver)
{
    if (solver == nullptr || !engaged || !solver->IsSimulationBuilt())
        return;
    if (HasNoFold() || firstSolverEntry < 0 || solverEntryCount == 0)
        return;
    for (quint32 i = 0; i < solverEntryCount; ++i) {
        const int entry = firstSolverEntry + int(i);
        if (!vlAssert(entry < solver->GetBendingEntryCount(), __FILE__, __LINE__))
            return;
        solver->SetBendingScale(entry, bendingScale);
    }
}

void SeamLinePair::SetActivate(bool value)
{
    activate = value;
    first.m_Active = value;
    second.m_Active = value;
    ISeamSolver* solver = ISeamSolver::Get();
    if (solver != nullptr && solver->IsSimulationBuilt())
        solver->ClearSimulationData();
}

float SeamLinePair::FoldValueFromAngle(int degrees)
{
    return float(std::sin(double(degrees - 180) / 360. * std::numbers::pi));
}

int SeamLinePair::FoldAngleFromValue(float value)
{
    // A stored value that is no number shows flat. Rounding (not cutting off) the angle makes an
    // angle set on the page read back as itself: the sine of 90 degrees in float comes back as
    // 89.99999.
    if (!std::isfinite(value))
        return 180;
    const double clamped = std::clamp(double(value), -1., 1.);
    return 180 - int(std::lround(std::asin(clamped) / -std::numbers::pi * 360.));
}

void SeamLinePair::Select()
{
    if (!userSeam)
        return;
    selected = true;
    first.Select();
    second.Select();
}

void SeamLinePair::Deselect()
{
    selected = false;
    first.Deselect();
    second.Deselect();
}

bool SeamLinePair::IsSelected() const
{
    return first.IsSelected() || second.IsSelected();
}

} // namespace Velira
