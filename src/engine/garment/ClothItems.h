#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/SubLayer.h"

#include <vector>

namespace Velira {

class Basting;
class ButtonArbiter;
class ButtonHead;
class Line;
class ParametricLine;
class Piping;
class Shape2D;

// The item lists of one garment: its pieces, the seam-line pairs that sew them, pipings, bastings,
// sub-layer records and fastened button pairs. The 2D editors and the cloth controller are built on
// it, and undo records keep instances as snapshots of an editor's items.
//
// Pieces and seam-line pairs belong to the global library, which deletes them once nobody refers to
// them. A holder that fills a set with AppendAll or Assign takes one reference per piece and pair,
// and gives them back with Clear(true) or DeleteItems before it drops the set; AppendNewItems,
// SwapClothItems and copy construction neither take nor give back references. Pipings, bastings and
// button pairs are not counted: DeleteItems deletes them.
class ClothItems
{
public:
    ClothItems() = default;
    // Member-wise: the same pointers (the lists keep their flags, maps and working fields) and
    // copies of the sub-layer records. No reference is taken.
    ClothItems(const ClothItems& other) = default;
    // Copying with references is Assign; a plain assignment would hide who counts.
    ClothItems& operator=(const ClothItems&) = delete;
    // Deletes no item: holders give their references back before.
    virtual ~ClothItems() = default;

    // Appends every item of source, taking a reference on each piece and seam-line pair. The piece
    // list's index maps are left to the caller to rebuild.
    void AppendAll(const ClothItems& source);
    // Appends the items that were added to source after snapshot was taken from it: for each list,
    // the entries of source past the length of the same list in snapshot. No reference changes.
    void AppendNewItems(const ClothItems& snapshot, const ClothItems& source);
    // Becomes a copy of source and takes a reference on every piece and seam-line pair it now holds.
    // References on the previous contents are not given back here.
    void Assign(const ClothItems& source);
    // Gives back one reference per piece and seam-line pair when releaseReferences is set, then
    // empties all lists without deleting any item.
    void Clear(bool releaseReferences);
    // Deletes the pipings, bastings and button pairs, gives back the references on the pieces and
    // seam-line pairs and lets the library delete the ones nobody holds any more.
    void DeleteItems();
    // The button of the first fastened pair that has no counterpart (same button and buttonhole) in
    // other, looking from this set first and then from other; none when every pair has one.
    ButtonHead* FindUnmatchedButtonArbiter(const ClothItems& other) const;

    // ---- Line references across an outline point's removal (ClothItemsLineReferences.cpp) ---------
    // Every end of a seam line, a seam-line stitch line, a stitch line of the shape or a piping path
    // piece on the shape that refers to an outline line starting or ending at the shape's picked
    // point: the line, its seam-line pair (none for the shape's own stitch lines and pipings), the
    // outline line, the position on it and whether it is the start. Seam lines first, then the
    // seam-line stitches, the shape's stitch lines and the pipings.
    static void CollectLineReferences(const ClothItems& items, std::vector<ParametricLine*>& lines,
                                      std::vector<SeamLinePair*>& owners, std::vector<Line*>& oldLines,
                                      std::vector<float>& positions, std::vector<bool>& startFlags,
                                      const Shape2D& shape);
    // Moves each collected end on a removed line onto the first new line, which replaced the removed
    // ones; t0 is the removed point's position on it. A removed line sharing the new line's start
    // became its part 0..t0, one sharing its end the part t0..1, and positions scale into that part.
    static void RemapLineReferences(const ClothItems& items, const std::vector<ParametricLine*>& lines,
                                    const std::vector<Line*>& oldLines, const std::vector<bool>& startFlags,
                                    const std::vector<Line*>& removedLines, const std::vector<Line*>& newLines,
                                    float t0);
    // ---------------------------------------------------------------------------------------

    PatternList patterns;
    SeamLinePairList seamLinePairs;
    std::vector<Piping*> pipings;
    std::vector<Basting*> bastings;
    std::vector<SubLayer> subLayers;
    std::vector<ButtonArbiter*> buttonArbiters;
};

// Exchanges all six lists of a and b, with their flags, maps and working fields. Reference counts do
// not change: every item keeps the same number of holders.
void SwapClothItems(ClothItems& a, ClothItems& b);

} // namespace Velira
