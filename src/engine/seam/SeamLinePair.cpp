/*
 * Builds and copies pairs of sewn seam lines, decides whether a pair is valid and can fold, and
 * carries its fold settings to the cloth solver. Copies set up the lines first, then the
 * properties and stitches, and hand out seam allowances last. Fold value and strength are kept in
 * the pair and written to its range of bending entries, firstSolverEntry and solverEntryCount,
 * while the seam is engaged in a built simulation. DetectFoldDirection reads the draped meshes and
 * ends in SetFoldValue, as does an angle set on the page.
 */
#include "engine/seam/SeamLinePair.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/ISeamAllowanceLibrary.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"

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

// The first triangle of the pattern's 3D mesh with both vertices, with its three corners; -1 when
// none has them.
int FindTriangleWith(const Pattern& pattern, quint32 a, quint32 b, quint32 (&corners)[3])
{
    const std::vector<quint32>& indices = pattern.GetTriangleIndices();
    // Testing the last index of each triple skips an incomplete one at the end of the list.
    for (std::size_t t = 0; 3 * t + 2 < indices.size(); ++t) {
        const quint32* at = &indices[3 * t];
        if (std::find(at, at + 3, a) != at + 3 && std::find(at, at + 3, b) != at + 3) {
            std::copy(at, at + 3, corners);
            return int(t);
        }
    }
    return -1;
}

// The 3D position of a mesh vertex; the origin for one the mesh does not hold.
vec3 PositionOf(const Pattern& pattern, quint32 vertex)
{
    const std::size_t at = 3 * std::size_t(vertex);
    if (at + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[at], pattern.positions3D[at + 1], pattern.positions3D[at + 2]};
}

} // namespace detail_seam_line_pair

SeamLinePair::SeamLinePair(const SeamLinePair& source, const PatternList& oldPatterns, const PatternList& newPatterns)
    : SeamLinePair()
{
    first.SetFromCopy(oldPatterns, source.first, newPatterns);
    second.SetFromCopy(oldPatterns, source.second, newPatterns);
    // The properties must be in place before ApplySeamAllowanceSides, which reads
    // seamAllowanceSides to choose the lines.
    CopyProperties(source);
    CopyStitchesFrom(source);
    ApplySeamAllowanceSides();
}

SeamLinePair::SeamLinePair(const SeamLinePair& source, const std::vector<Shape2D*>& oldShapes,
                           const std::vector<Shape2D*>& newShapes)
    : SeamLinePair()
{
    // The indexes of the two lists correspond, so unequal lengths cannot be mapped. The lines then
    // stay as the default constructor left them, while properties and stitches are still copied.
    if (vlAssert(!oldShapes.empty() && oldShapes.size() == newShapes.size(), __FILE__, __LINE__)) {
        for (auto [line, from] : {std::pair{&first, &source.first}, std::pair{&second, &source.second}}) {
            line->Reset();
            line->CopyOntoShapes(oldShapes, *from, newShapes);
            line->m_Color = from->m_Color;
        }
    }
    CopyProperties(source);
    CopyStitchesFrom(source);
    ApplySeamAllowanceSides();
}

// The solver range, engaged and rejected are left alone: they describe the source's own place in
// the simulation and among the seams, not a setting.
void SeamLinePair::CopyProperties(const SeamLinePair& source)
{
    show = source.show;
    optionFlag = source.optionFlag;
    hidden = source.hidden;
    userSeam = source.userSeam;
    seamAllowanceSides = source.seamAllowanceSides;
    activate = source.activate;
    foldValue = source.foldValue;
    bendingScale = source.bendingScale;
    stitchSide = source.stitchSide;
    sewingLineType = source.sewingLineType;
}

void SeamLinePair::ApplySeamAllowanceSides()
{
    const ISeamAllowanceLibrary* library = Services::Get<ISeamAllowanceLibrary>();
    SeamAllowanceProperty* standard = library != nullptr ? library->GetDefaultSeamAllowance() : nullptr;
    if (seamAllowanceSides == 0 || standard == nullptr) {
        ReleaseSeamAllowances();
        return;
    }
    // The side not chosen is cleared explicitly, so that switching from 3 to 1 takes the allowance
    // off the second line. Values other than 0, 1 and 2 give it to both.
    if (seamAllowanceSides == 1) {
        first.SetSeamAllowance(standard);
        second.ClearBands();
    } else if (seamAllowanceSides == 2) {
        first.ClearBands();
        second.SetSeamAllowance(standard);
    } else {
        first.SetSeamAllowance(standard);
        second.SetSeamAllowance(standard);
    }
}

void SeamLinePair::ReleaseSeamAllowances()
{
    first.ClearBands();
    second.ClearBands();
}

void SeamLinePair::DetectFoldDirection()
{
    using namespace detail_seam_line_pair;
    const std::vector<qint32>& a = first.meshPointIndexes;
    const std::vector<qint32>& b = second.meshPointIndexes;
    // IsBoundarySeam also rules out null shapes, which are dereferenced just below. Two points on
    // each line guarantee at least one segment, so the division at the end is never by zero.
    if (a.size() < 2 || b.size() < 2 || !IsBoundarySeam())
        return;
    const Pattern* one = first.shape->GetPattern();
    const Pattern* other = second.shape->GetPattern();
    if (one == nullptr || other == nullptr)
        return;
    const std::size_t segments = std::min(a.size(), b.size()) - 1;
    int votes = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const auto a0 = quint32(a[i]);
        const auto a1 = quint32(a[i + 1]);
        const auto b0 = quint32(b[i]);
        const auto b1 = quint32(b[i + 1]);
        quint32 t1[3];
        quint32 t2[3];
        const int triangle1 = FindTriangleWith(*one, a0, a1, t1);
        const int triangle2 = FindTriangleWith(*other, b0, b1, t2);
        // A segment without its triangles on both sides has no say.
        if (triangle1 < 0 || triangle2 < 0)
            continue;
        // Finds the corner off the seam. The corners after and before it, u and w, then tell which
        // way the triangle's winding runs along the seam: from u to w.
        const std::size_t c = std::size_t(std::find_if(t1, t1 + 3, [&](quint32 v) { return v != a0 && v != a1; }) - t1);
        if (c == 3)
            continue;
        const quint32 u = t1[(c + 1) % 3];
        const quint32 w = t1[(c + 2) % 3];
        const std::size_t atB0 = std::size_t(std::find(t2, t2 + 3, b0) - t2);
        const quint32 afterB0 = t2[(atB0 + 1) % 3];
        vec3 n1 = one->GetTriangleNormal(triangle1);
        vec3 n2 = other->GetTriangleNormal(triangle2);
        // Neighbouring triangles with matching orientation run along their shared edge in opposite
        // directions. When both run the same way, as a0 to a1 and b0 to b1, one normal is turned
        // round so that the two can be compared.
        if ((u == a0 && afterB0 == b1) || (u == a1 && afterB0 != b1))
            n2 = -1.f * n2;
        const float d = 1.f - Dot(n1, n2);
        // For unit normals at angle t this is sin(t / 2), since 1 - cos t = 2 sin²(t / 2):
        // perpendicular normals give d = 1 and h about 0.707. Rounding can push d just below zero,
        // hence the cut-off before the root.
        float h = d < 0.f ? 0.f : std::sqrt(d * 0.5f);
        // The root has lost the direction of the bend; the cross product measured against the seam
        // edge restores it as a sign.
        if (Dot(Cross(n1, n2), PositionOf(*one, u) - PositionOf(*one, w)) < 0.f)
            h = -h;
        votes += h >= 0.f ? 1 : -1;
    }
    // The division leaves the sign as it is: two votes for and three against in five segments give
    // -0.2, so -1. With no votes at all the result is +1.
    SetFoldValue(float(votes) / float(segments) >= 0.f ? 1.f : -1.f);
}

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
    // A negative first entry and a count of 0 mean that there is nothing to write, and both solver
    // writers return on either.
    firstSolverEntry = -1;
    solverEntryCount = 0;
    engaged = false;
    solverElementIndices.clear();
    rejected = false;
    // The lines lose their content here, so a constructor must fill them after this call.
    first.Reset();
    second.Reset();
    Unhighlight();
}

bool SeamLinePair::IsBoundarySeam() const
{
    using namespace detail_seam_line_pair;
    // One line on an outline and the other on a hole does not count.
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
    // Two lines of zero length pass; a single one fails below, before the division. Lengths of 300
    // and 10 give 30 and pass, 310 and 10 give 31 and fail.
    if (longer == 0.f)
        return true;
    return shorter > 0.f && longer / shorter <= detail_seam_line_pair::kMaxLengthRatio;
}

void SeamLinePair::SetFoldValue(float value)
{
    // Stored before the checks, so a pair that is not sewn keeps the value too.
    foldValue = value;
    if (!engaged || !activate)
        return;
    ISeamSolver* solver = Services::Get<ISeamSolver>();
    if (solver == nullptr || !solver->IsSimulationBuilt())
        return;
    // A seam that does not fold keeps its entries untouched.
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
        // Checked entry by entry: a range reaching past the list stops here, with the earlier
        // entries already written.
        if (!vlAssert(entry < solver->GetBendingEntryCount(), __FILE__, __LINE__))
            return;
        solver->SetBendingScale(entry, bendingScale);
    }
}

void SeamLinePair::SetActivate(bool value)
{
    activate = value;
    // Both lines carry their own copy of the switch, which has to agree with the pair's.
    first.m_Active = value;
    second.m_Active = value;
    ISeamSolver* solver = Services::Get<ISeamSolver>();
    if (solver != nullptr && solver->IsSimulationBuilt())
        solver->ClearSimulationData();
}

void SeamLinePair::SetFoldStrength(int strength)
{
    // A strength of 50 becomes a scale of 10, and the default scale of 1 is strength 5.
    bendingScale = BendingScaleFromStrength(strength);
    ApplyFoldStrength(Services::Get<ISeamSolver>());
}

QStringList SeamLinePair::GetSewingLineTypeNames()
{
    return {QString(), QString()};
}

QStringList SeamLinePair::GetSewingLineTypeIconPaths()
{
    // The order follows the items of GetSewingLineType: first the seam that does not fold, then
    // the one that does.
    return {QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_img_sewingtype_02.png"),
            QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_img_sewingtype_01.png")};
}

float SeamLinePair::FoldValueFromAngle(int degrees)
{
    // Half the deviation from flat goes into the sine, so the full range stays monotonic and can
    // be inverted: 0 gives -1, 180 gives 0, 270 about 0.707 and 360 gives 1.
    return float(std::sin(double(degrees - 180) / 360. * std::numbers::pi));
}

int SeamLinePair::FoldAngleFromValue(float value)
{
    // A stored value that is no number shows flat. Rounding (not cutting off) the angle makes an
    // angle set on the page read back as itself: the sine of 90 degrees in float comes back as
    // 89.99999.
    if (!std::isfinite(value))
        return 180;
    // The arcsine is undefined outside -1..1, so stored values beyond that read as 0 or 360
    // degrees.
    const double clamped = std::clamp(double(value), -1., 1.);
    // Inverse of FoldValueFromAngle: 0.7071 has an arcsine of pi / 4, which scales to -90 and
    // gives 270.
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
    // IsSelected asks the lines, not the pair's own flag, so both must be cleared for the pair to
    // read as deselected.
    first.Deselect();
    second.Deselect();
    // A stitch pair counts as selected while either of its lines is: it deselects them.
    for (SeamLineStitchPair* stitch : stitches) {
        if (stitch != nullptr)
            stitch->Deselect();
    }
}

bool SeamLinePair::IsSelected() const
{
    // One selected line is enough, even when Select was never called on the pair.
    return first.IsSelected() || second.IsSelected();
}

} // namespace Velira
