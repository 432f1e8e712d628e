// What the garment holds, element by element, and the selection kept to it: an element the garment
// let go of leaves the selection, whatever took it away (a delete, an undo, a redo, a cut).
#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementIdMap.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"

#include <algorithm>
#include <iterator>

namespace Velira {

namespace {

// Null entries are skipped here, so the loops that pass list entries straight in need no check of
// their own. Only the id is kept, never the pointer, so the list stays usable after an element is
// destroyed.
void AddId(std::vector<quint32>& ids, const Element* element)
{
    if (element != nullptr)
        ids.push_back(element->id);
}

// A shape with the points, lines and topstitches it holds.
void AddShape(std::vector<quint32>& ids, const Shape2D* shape)
{
    if (shape == nullptr)
        return;
    AddId(ids, shape);
    for (const Point* point : shape->m_PointList)
        AddId(ids, point);
    for (const Line* line : shape->m_LineList)
        AddId(ids, line);
    for (const ThickParametricLine* line : shape->m_ThickLineList)
        AddId(ids, line);
}

} // namespace

// Gathers ids in list order, then sorts them and drops repeats. DeselectElementsThatLeftTheGarment
// relies on that form when it compares two of these lists.
std::vector<quint32> PatternEditor::CollectGarmentElementIds() const
{
    std::vector<quint32> ids;
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        AddShape(ids, pattern);
        for (const Shape2D* shape : pattern->InternalShapes)
            AddShape(ids, shape);
        for (const Shape2D* graphic : pattern->PrintTextures)
            AddShape(ids, graphic);
    }
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        AddId(ids, pair);
        for (const SeamLineStitchPair* stitch : pair->stitches) {
            if (stitch == nullptr)
                continue;
            AddId(ids, stitch);
            for (const auto& line : stitch->lines)
                AddId(ids, line.get());
        }
    }
    for (const Piping* piping : pipings)
        AddId(ids, piping);
    for (const Basting* basting : bastings)
        AddId(ids, basting);
    std::sort(ids.begin(), ids.end());
    // A repeat would count as a loss: with 4, 4, 7 before and 4, 7 now, set_difference would
    // report one 4 as gone though the element is still held.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Compares the garment with the ids stored by the previous call, and returns true only when a
// selected element was deselected. With nothing stored yet, nothing counts as gone.
bool PatternEditor::DeselectElementsThatLeftTheGarment()
{
    std::vector<quint32> now = CollectGarmentElementIds();
    std::vector<quint32> gone;
    // With 3, 5, 9 stored and 3, 9, 12 now, gone receives 5. The newcomer 12 is not reported.
    std::set_difference(m_GarmentElementIds.begin(), m_GarmentElementIds.end(), now.begin(), now.end(),
                        std::back_inserter(gone));
    // This has to follow the comparison, which still reads the old list and the new one.
    m_GarmentElementIds = std::move(now);
    bool deselected = false;
    for (quint32 id : gone) {
        // The element may no longer exist, so it is looked up by id and a null result is passed
        // over.
        Element* element = ElementIdMap::Find(id);
        if (element != nullptr && element->IsSelected()) {
            element->Deselect();
            deselected = true;
        }
    }
    return deselected;
}

} // namespace Velira
