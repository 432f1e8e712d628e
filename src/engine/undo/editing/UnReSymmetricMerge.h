#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/core/math/Vector.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <cstdint>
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
    UnReSymmetricMerge(Editor2D* editor, std::vector<UndoPatternAndShape> patternSnapshots,
                       std::vector<UndoShapePointLine> shapeSnapshots,
                       std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                       std::unique_ptr<HierarchyDeposit> hierarchyAfter, SelectionList selectionBefore,
                       SelectionList selectionAfter, const ClothItems& itemsBefore, const ClothItems& addedItems,
                       const ClothItems& removedItems, const FabricLibrary& fabricsBefore,
                       const FabricLibrary& addedFabrics, const TopStitchStylePropertyLibrary& topStitchStylesBefore,
                       const TopStitchStylePropertyLibrary& addedTopStitchStyles,
                       std::vector<ParametricLineForUndo> parametricLines, const Shape2DList& createdShapes,
                       const DummyShape2DList& createdDummyShapes, const PrintTextureList& createdPrintTextures,
                       const SymmetricPairList& linkedPairs, const SymmetricPairList& unlinkedPairs,
                       std::vector<Piping*> pipings, Pattern* mergedPattern, MergedPatternMesh mesh,
                       std::vector<MovedPlacement> placements);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void OnAfterChange(Editor2D* editor, bool undo) override;
    int MarkShapesModified() override;

    Pattern* m_MergedPattern = nullptr; // not owned
    MergedPatternMesh m_Mesh;
    std::vector<MovedPlacement> m_Placements;
};

} // namespace Velira
