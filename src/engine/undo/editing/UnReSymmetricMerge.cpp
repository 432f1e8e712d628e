#include "engine/undo/editing/UnReSymmetricMerge.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

void UnReSymmetricMerge::TakePipings(std::vector<Piping*> pipings)
{
    // The piping list of the state that is not live travels with the kept item lists, which undo
    // and redo exchange with the editor's as a whole.
    m_Items.pipings = std::move(pipings);
    vlAssert(m_MergedPattern != nullptr, __FILE__, __LINE__);
}

void UnReSymmetricMerge::Undo(Editor2D* editor)
{
    UnReChangePatternAndRelatedToPattern::Undo(editor);
    OnAfterChange(editor, true);
}

void UnReSymmetricMerge::Redo(Editor2D* editor)
{
    UnReChangePatternAndRelatedToPattern::Redo(editor);
    OnAfterChange(editor, false);
}

void UnReSymmetricMerge::OnAfterChange(Editor2D* editor, bool undo)
{
    if (!vlAssert(editor != nullptr, __FILE__, __LINE__))
        return;
    for (const MovedPlacement& moved : m_Placements) {
        if (moved.owner == nullptr || moved.index >= moved.owner->placements.size())
            continue;
        ButtonPlacementPoint& placement = moved.owner->placements[moved.index];
        const ButtonPlacementPoint& kept = undo ? moved.before : moved.after;
        // The piece and the place on it go back; the mesh triangle is looked up again, since the
        // mesh the point lay on may be another one now.
        placement.point.pattern = kept.point.pattern;
        placement.point.position = kept.point.position;
        placement.point.triangleIndex = -1;
    }

    if (m_MergedPattern == nullptr)
        return;
    Pattern& pattern = *m_MergedPattern;
    if (pattern.vertexCount != 0 && m_Mesh.vertexCount != 0)
        std::swap(pattern.vertexCount, m_Mesh.vertexCount);
    if (pattern.triangleCount != 0 && m_Mesh.triangleCount != 0)
        std::swap(pattern.triangleCount, m_Mesh.triangleCount);
    if (pattern.quadCount != 0 && m_Mesh.quadCount != 0)
        std::swap(pattern.quadCount, m_Mesh.quadCount);
    if (!pattern.triangles.empty() && !m_Mesh.triangles.empty())
        std::swap(pattern.triangles, m_Mesh.triangles);
    if (pattern.quadCount != 0 && !pattern.quads.empty() && !m_Mesh.quads.empty())
        std::swap(pattern.quads, m_Mesh.quads);
    if (!pattern.positions.empty() && !m_Mesh.positions.empty())
        std::swap(pattern.positions, m_Mesh.positions);
    if (!m_Mesh.positions3D.empty() && !pattern.positions.empty())
        std::swap(pattern.positions3D, m_Mesh.positions3D);
    pattern.BuildTriangleSearchGrid();
    pattern.AttachPinsToMesh(pattern.GetGlobalMatrix());
}

int UnReSymmetricMerge::MarkShapesModified()
{
    UnReChangePatternAndRelatedToPattern::MarkShapesModified();
    if (m_MergedPattern != nullptr)
        m_MergedPattern->MarkModified(5);
    return GetSyncLevel();
}

} // namespace Velira
