#pragma once

#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/TransformerVector.h"

#include <QtCore/QString>
#include <cstdio>
#include <vector>

namespace Velira {

struct InternalShapeElement;

// A list of shapes: the internal shapes of a pattern piece (its current list, and the owning list
// through which the piece deletes them).
class Shape2DList : public TransformerVector<Shape2D*>
{
public:
    explicit Shape2DList(bool owningElements = false) : TransformerVector<Shape2D*>(owningElements) {}

    // ---- Drawing, deleting, searching and storing the list ------------------------------------
    // Every shape in order in the display mode with the flags (no colour of its own).
    void Draw(int mode, int flags);
    // Takes out the shapes that deleting the current selection destroys: wholly selected, or left
    // with too few points by deleting their selected points and lines. Locked shapes stay. The
    // shapes taken out leave their parent and this list (in order) without being deleted; they are
    // appended to removed when given, for the caller to keep (undo).
    void DeleteSelected(std::vector<Shape2D*>* removed = nullptr);
    // The same for the shapes whose mirror twin the deletion destroys.
    void DeleteShapesWithDeletedTwins(std::vector<Shape2D*>* removed = nullptr);
    // The first shape with the same pattern number, shape number and first flag, or none.
    Shape2D* FindByGID(const ElementGID& wanted) const;
    // The centre of the union of the shapes' cached boxes; (0, 0) for no shapes.
    vec2 GetCenter() const;
    // A corner or the centre of the global box of all points: 1 and 10 the centre, 2 and 6 the
    // upper right, 3, 7 and 8 the upper left, 4 the lower right, 5 and 9 the lower left; (0, 0)
    // for any other code.
    vec2 GetAnchorPoint(int anchorCode) const;
    // The shape count, then each shape's record.
    void Write(FILE* stream) const;
    // Appends the shapes of a list record of the file version (each hung under the pattern when
    // one is given). False for a corrupted record: what this call appended is taken out again and
    // deleted.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder, int baseIndex);
    // ---------------------------------------------------------------------------------------

    // ---- Internal shapes from the interchange file -----------------------------------------------
    // One new shape per element, in order, hung under the pattern (which then deletes it).
    void AppendFromInterchange(const std::vector<InternalShapeElement>& elements, Pattern* pattern);
    // Brings the list in line with the elements of a newer version of the same file: a shape with
    // an element's identity is updated in place (its snapshot appended to snapshots), an element
    // without one becomes a new shape, and shapes that came from the file but are no longer in it
    // leave the pattern and the list without being deleted. Shapes drawn in the program stay.
    // changed is set by any of these, never cleared.
    void UpdateFromInterchange(const std::vector<InternalShapeElement>& elements, Pattern* pattern, bool& changed,
                               std::vector<UndoShapePointLine>& snapshots, int size);
    // ---------------------------------------------------------------------------------------

private:
    // Detaches and takes out the unlocked shapes for which doomed answers true.
    template <typename Doomed>
    void RemoveShapes(const Doomed& doomed, std::vector<Shape2D*>* removed);
};

} // namespace Velira
