// The cloth controller as the merged line graph of the garment reads it: its patterns' lines over
// their mesh vertices, its seam-line pairs, and the positions of the vertices.

#include "engine/cloth/ClothController.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

#include <span>

namespace Velira {

namespace detail_clothcontrollerlinegraph {

// Copies the vertex indices but only points to the line, so the result must not be used to reach a
// line that has since been deleted.
GarmentLine ReadLine(Line& line)
{
    GarmentLine read;
    read.line = &line;
    const std::vector<quint32>& points = line.m_MeshPointIndexes;
    read.vertices.assign(points.begin(), points.end());
    // A vertex joins the one before it unless the segment between them is left out.
    read.continuous.resize(points.size(), true);
    // Flag i - 1 belongs to the segment that ends at vertex i, and a missing flag counts as
    // joined. Three points with flags true, false give true, true, false; the first entry stays
    // true though nothing precedes it.
    for (std::size_t i = 1; i < points.size(); ++i)
        read.continuous[i] = i - 1 >= line.m_MeshPointFlags.size() || line.m_MeshPointFlags[i - 1];
    return read;
}

} // namespace detail_clothcontrollerlinegraph

using namespace detail_clothcontrollerlinegraph;

void ClothController::UpdatePatternIndices()
{
    patterns.UpdatePatternIndices();
}

int ClothController::PatternCount() const
{
    return static_cast<int>(patterns.size());
}

// Outline lines come first, then those of the internal shapes. An index out of range, an empty
// slot and a special pattern all give an empty list.
std::vector<GarmentLine> ClothController::PatternLines(int index) const
{
    std::vector<GarmentLine> lines;
    if (index < 0 || index >= PatternCount())
        return lines;
    Pattern* pattern = patterns[static_cast<std::size_t>(index)];
    if (pattern == nullptr || pattern->IsSpecialPattern())
        return lines;
    for (Line* line : pattern->m_LineList)
        if (line != nullptr)
            lines.push_back(ReadLine(*line));
    for (Shape2D* shape : pattern->InternalShapes)
        if (shape != nullptr)
            for (Line* line : shape->m_LineList)
                if (line != nullptr)
                    lines.push_back(ReadLine(*line));
    return lines;
}

// Reports pairs whether or not they are engaged or marked noMerge, unlike
// BuildRepresentativeVertexMap. A pair is left out when a side has no shape, its pattern is not
// found, or the lengths differ.
std::vector<GarmentSeam> ClothController::Seams() const
{
    std::vector<GarmentSeam> seams;
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || pair->first.shape == nullptr || pair->second.shape == nullptr)
            continue;
        const qint32 a = IndexOfPattern(pair->first.shape->GetPattern());
        const qint32 b = IndexOfPattern(pair->second.shape->GetPattern());
        const std::vector<qint32>& A = pair->first.meshPointIndexes;
        const std::vector<qint32>& B = pair->second.meshPointIndexes;
        // Sides of unequal length cannot be sewn point by point.
        if (a < 0 || b < 0 || A.size() != B.size())
            continue;
        GarmentSeam seam;
        seam.pattern[0] = a;
        seam.pattern[1] = b;
        bool valid = true;
        // One negative index drops the whole seam. The cast would turn -1 into 4294967295, but
        // that entry is discarded together with the seam.
        for (std::size_t i = 0; i < A.size() && valid; ++i) {
            valid = A[i] >= 0 && B[i] >= 0;
            seam.vertices[0].push_back(static_cast<std::uint32_t>(A[i]));
            seam.vertices[1].push_back(static_cast<std::uint32_t>(B[i]));
        }
        if (valid)
            seams.push_back(std::move(seam));
    }
    return seams;
}

// On false, out is left untouched.
bool ClothController::Position3D(int index, std::uint32_t vertex, vec3& out) const
{
    if (index < 0 || index >= PatternCount() || patterns[static_cast<std::size_t>(index)] == nullptr)
        return false;
    const std::vector<float>& p = patterns[static_cast<std::size_t>(index)]->positions3D;
    // Coordinates lie flat, three per vertex: vertex 4 reads entries 12 to 14 and needs at least
    // 15. Widening before the multiplication keeps a large index from wrapping round.
    const std::size_t at = 3 * static_cast<std::size_t>(vertex);
    if (at + 2 >= p.size())
        return false;
    out = vec3(p[at], p[at + 1], p[at + 2]);
    return true;
}

bool ClothController::Position2D(int index, std::uint32_t vertex, vec2& out) const
{
    if (index < 0 || index >= PatternCount() || patterns[static_cast<std::size_t>(index)] == nullptr)
        return false;
    const auto& p = patterns[static_cast<std::size_t>(index)]->positions;
    // This array holds one vec2 per vertex, so the index is used as it is.
    if (vertex >= p.size())
        return false;
    out = p[vertex];
    return true;
}

// Matches by address, not by geometry. A line of the outline yields the pattern itself, one of an
// internal shape yields that shape, and an unknown line yields null.
Shape2D* ClothController::FindShapeOfLine(int index, const Line* line) const
{
    if (index < 0 || index >= PatternCount() || patterns[static_cast<std::size_t>(index)] == nullptr)
        return nullptr;
    Pattern* pattern = patterns[static_cast<std::size_t>(index)];
    for (const Line* own : pattern->m_LineList)
        if (own == line)
            return pattern;
    for (Shape2D* shape : pattern->InternalShapes)
        if (shape != nullptr)
            for (const Line* own : shape->m_LineList)
                if (own == line)
                    return shape;
    return nullptr;
}

// The line must belong to the pattern at index, which is not checked here: its mesh point indexes
// are meant for that pattern's 2D vertices. Fewer than two mesh points leave no segment to search.
bool ClothController::FindNearestMeshPosition(int index, const Line* line, const vec2& point, vec2& nearest,
                                              float& position) const
{
    if (line == nullptr || line->m_MeshPointIndexes.size() < 2 || index < 0 || index >= PatternCount() ||
        patterns[static_cast<std::size_t>(index)] == nullptr)
        return false;
    const auto& mesh = patterns[static_cast<std::size_t>(index)]->positions;
    // The span only views the pattern's vertices for the length of the call, without copying them.
    return line->FindNearestMeshPoint(point, std::span<const vec2>(mesh.data(), mesh.size()), nearest, position) >= 1;
}

// Without a line there is nothing to convert by, so the position comes back unchanged.
float ClothController::ToOutlineParameter(const Line* line, float position) const
{
    return line != nullptr ? line->ToOutlineParameter(position) : position;
}

} // namespace Velira
