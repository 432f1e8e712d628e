// Garment files of old versions keep the mesh vertices of seam lines on internal shapes in a form
// that no longer fits: after reading one, they are walked again along the shape's outline from the
// vertex nearest to the seam line's start.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>
#include <limits>

namespace Velira {

namespace detail_old_seam_indices {

// The next line of the outline from position a that has mesh points, in the seam's direction.
std::size_t StepToMeshedLine(const LineList& lines, std::size_t a, bool forward)
{
    const std::size_t count = lines.size();
    for (std::size_t tried = 0; tried < count; ++tried) {
        a = forward ? (a + 1) % count : (a + count - 1) % count;
        if (!lines[a]->m_MeshPointIndexes.empty())
            return a;
    }
    return a;
}

void RebuildIndices(SeamLine& seam)
{
    Shape2D* shape = seam.shape;
    const LineList& lines = shape->m_LineList;
    const Pattern* pattern = shape->GetPattern();
    if (lines.empty() || pattern == nullptr || seam.startLine == nullptr)
        return;
    const auto found = std::find(lines.begin(), lines.end(), seam.startLine);
    if (found == lines.end())
        return;
    std::size_t a = static_cast<std::size_t>(found - lines.begin());
    if (lines[a]->m_MeshPointIndexes.empty()) {
        a = StepToMeshedLine(lines, a, seam.isForward);
        if (lines[a]->m_MeshPointIndexes.empty())
            return; // no line of the shape lies on the mesh
    }
    const vec2 start = shape->GetGlobalMatrix().TransformPoint(seam.startLine->GetPointAt(seam.startPosition));
    const std::vector<vec2>& vertices = pattern->positions;
    const std::vector<quint32>* mesh = &lines[a]->m_MeshPointIndexes;
    int n = 0;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < mesh->size(); ++k) {
        const quint32 vertex = (*mesh)[k];
        if (vertex >= vertices.size())
            continue;
        const float distance = Length(vertices[vertex] - start);
        if (distance < nearest) {
            nearest = distance;
            n = static_cast<int>(k);
        }
    }
    const std::size_t wanted = seam.meshPointIndexes.size();
    seam.meshPointIndexes.clear();
    while (seam.meshPointIndexes.size() < wanted) {
        seam.meshPointIndexes.push_back(static_cast<qint32>((*mesh)[static_cast<std::size_t>(n)]));
        if (seam.isForward) {
            if (++n >= static_cast<int>(mesh->size())) {
                // Neighbouring lines share their end vertex: the next line continues past it.
                a = StepToMeshedLine(lines, a, true);
                mesh = &lines[a]->m_MeshPointIndexes;
                n = std::min(1, static_cast<int>(mesh->size()) - 1);
            }
        } else if (--n < 0) {
            a = StepToMeshedLine(lines, a, false);
            mesh = &lines[a]->m_MeshPointIndexes;
            n = std::max(0, static_cast<int>(mesh->size()) - 2);
        }
    }
}

} // namespace detail_old_seam_indices

void PatternEditor::RebuildInternalSeamLineIndices()
{
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        const bool firstOnInternal = dynamic_cast<Pattern*>(pair->first.shape) == nullptr;
        const bool secondOnPattern = dynamic_cast<Pattern*>(pair->second.shape) != nullptr;
        if (!firstOnInternal || !secondOnPattern)
            continue;
        if (!vlAssert(pair->first.shape != nullptr))
            continue;
        detail_old_seam_indices::RebuildIndices(pair->first);
    }
    seamLinePairs.loaded = true;
}

} // namespace Velira
