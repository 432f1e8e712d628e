#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/core/math/Vector.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Velira {

class Pattern;
class Piping;

// The mesh of a merged pattern in the state that is not live. A count of 0 or an empty array
// stands for an item the merge did not record; such items are never exchanged.
struct MergedPatternMesh
{
    std::uint32_t vertexCount = 0;
    std::uint32_t triangleCount = 0;
    std::uint32_t quadCount = 0;
    std::vector<quint32> triangles;
    std::vector<quint32> quads;
    std::vector<vec2> positions;
    std::vector<float> positions3D;
};

// A buttonhole placement that the merge moved onto the merged pattern.
struct MovedPlacement
{
    ButtonBase* owner = nullptr; // not owned
    std::uint32_t index = 0;     // in the owner's placement list
    ButtonPlacementPoint before;
    ButtonPlacementPoint after;
};

// A pattern merged with its symmetric twin into one. Besides what the pattern-set record exchanges
// (the editor's item lists, among them the pipings: pipings gives the list of the state before the
// merge) it moves the buttonhole placements that sat on the halves and exchanges the merged
// pattern's mesh with the kept one.
class UnReSymmetricMerge : public UnReChangePatternAndRelatedToPattern
{
public:
    // Made after the merge: pipings is the piping list of the state before it, mergedPattern the
    // pattern the twin went into, mesh the mesh of the state that is not live and placements the
    // buttonhole placements moved; change is what the pattern-set record is made with, in its order.
    template <typename... PatternSetChange>
    UnReSymmetricMerge(std::vector<Piping*> pipings, Pattern* mergedPattern, MergedPatternMesh mesh,
                       std::vector<MovedPlacement> placements, PatternSetChange&&... change)
        : UnReChangePatternAndRelatedToPattern(std::forward<PatternSetChange>(change)...),
          m_MergedPattern(mergedPattern), m_Mesh(std::move(mesh)), m_Placements(std::move(placements))
    {
        TakePipings(std::move(pipings));
    }

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void OnAfterChange(Editor2D* editor, bool undo) override;
    int MarkShapesModified() override;

    Pattern* m_MergedPattern = nullptr; // not owned
    MergedPatternMesh m_Mesh;
    std::vector<MovedPlacement> m_Placements;

private:
    void TakePipings(std::vector<Piping*> pipings);
};

} // namespace Velira
