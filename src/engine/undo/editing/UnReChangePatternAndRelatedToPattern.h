#pragma once

#include "engine/core/FabricLibrary.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/garment/ClothItems.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

// The record of every edit that changes the set of pattern pieces with what hangs on them
// (inserting, loading, merging, deleting, unfolding, mirroring, cutting patterns): instead of
// describing the edit it keeps whole sets from before and after and exchanges them with the live
// ones: the editor's item lists, the library's fabric and topstitch style lists, the 2D tree's
// structure, the selection, the per-pattern and per-shape snapshots and the parametric lines. The
// record always holds the state that is not live. Undo and redo rebuild seams and cloth (level 5).
//
// Ownership follows the record's state. While the edit is undone the record owns the pipings,
// bastings and button pairs the edit added (they are out of the editor); while it is done it owns
// those the edit removed. It holds a reference on every added fabric and topstitch style, and the
// creator's reference on every added pattern and seam-line pair. The editor holds a reference on
// each pattern and seam-line pair of its lists; the references on those the edit removed (done) or
// added (undone) pass to the record with them and are given back when the record goes in that
// state. The points and lines the edit took
// out of shapes sit in the shape snapshots' lists, which own them exactly while the edit is done.
// Internal shapes, graphics and placeholder shapes the edit created belong to their pattern's own
// lists and are never deleted by the record.
class UnReChangePatternAndRelatedToPattern : public UnReFunctionCloth
{
public:
    UnReChangePatternAndRelatedToPattern(
        Editor2D* editor, std::vector<UndoPatternAndShape> patternSnapshots,
        std::vector<UndoShapePointLine> shapeSnapshots, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
        std::unique_ptr<HierarchyDeposit> hierarchyAfter, SelectionList selectionBefore, SelectionList selectionAfter,
        const ClothItems& itemsBefore, const ClothItems& addedItems, const ClothItems& removedItems,
        const FabricLibrary& fabricsBefore, const FabricLibrary& addedFabrics,
        const TopStitchStylePropertyLibrary& topStitchStylesBefore,
        const TopStitchStylePropertyLibrary& addedTopStitchStyles, std::vector<ParametricLineForUndo> parametricLines,
        const Shape2DList& createdShapes, const DummyShape2DList& createdDummyShapes,
        const PrintTextureList& createdPrintTextures, const SymmetricPairList& linkedPairs,
        const SymmetricPairList& unlinkedPairs);
    ~UnReChangePatternAndRelatedToPattern() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    bool IsDone() const { return m_Done; }

    std::vector<UndoPatternAndShape> m_PatternSnapshots;
    std::vector<UndoShapePointLine> m_ShapeSnapshots;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    ClothItems m_Items;
    ClothItems m_AddedItems;
    ClothItems m_RemovedItems;
    Shape2DList m_CreatedShapes;
    DummyShape2DList m_CreatedDummyShapes;
    PrintTextureList m_CreatedPrintTextures;
    SymmetricPairList m_LinkedPairs;
    SymmetricPairList m_UnlinkedPairs;
    FabricLibrary m_Fabrics;
    FabricLibrary m_AddedFabrics;
    TopStitchStylePropertyLibrary m_TopStitchStyles;
    TopStitchStylePropertyLibrary m_AddedTopStitchStyles;
    std::vector<ParametricLineForUndo> m_ParametricLines;
    // The placement of the button whose fastening the edit changed, in the state that is not live;
    // the identity when no fastening changed.
    Matrix4 m_ButtonMatrix;

private:
    // The button whose fastening differs between the kept item lists and the editor's.
    static ButtonHead* FindChangedButton(Editor2D* editor, const ClothItems& kept);
    void RestoreBody(Editor2D* editor, bool undo);
    // The points and lines the change created belong to their shape while the change is done
    // (its owning lists hold them, so they live as long as the outline that shows them) and to the
    // record's created lists while it is undone.
    void SetTakenOwnership(bool done);

    bool m_Done = true;
};

// Exchanges the outline lists of the snapshot's shape with the snapshot's, then its nested
// snapshots', and rebuilds the outlines. Its own inverse.
void ExchangeShapeSnapshot(UndoShapePointLine& snapshot);

} // namespace Velira
