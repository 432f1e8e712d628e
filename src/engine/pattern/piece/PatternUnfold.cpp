/*
 * Unfolds a piece across one of its outline lines. The outline is unfolded first, and only if that
 * succeeds are the notches reflected and the internal and placeholder shapes copied to the other
 * side of the fold. Reflection is done in global coordinates, so line positions and notches pass
 * through the piece's matrix first. Each new shape is entered in the piece's own lists and also
 * handed back to the caller through the output lists.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <vector>

namespace Velira {

// Each notch is dropped perpendicularly onto the fold line and carried the same distance beyond
// it. With s = (0, 0) and d = (1, 0), a notch at (3, 2) has its foot at (3, 0) and lands at 2 *
// (3, 0) - (3, 2) = (3, -2).
void Pattern::MirrorNotches(const Line& foldLine)
{
    if (foldLine.m_StartPoint == nullptr || foldLine.m_EndPoint == nullptr)
        return;
    const Matrix3 global = GetGlobalMatrix();
    const Matrix3 toLocal = GetInverseGlobalMatrix();
    const vec2 s = global.TransformPoint(foldLine.m_StartPoint->position);
    const vec2 e = global.TransformPoint(foldLine.m_EndPoint->position);
    vec2 d = e - s;
    // End points that coincide give no direction to normalise, so the x axis stands in for the
    // fold direction.
    if (Length(d) < 0.00001f)
        d = vec2(1.f, 0.f);
    else
        Normalize2(d);

    std::vector<vec2> positions;
    for (const Line* line : m_LineList)
        line->GetNotchPositions(positions);
    if (positions.empty())
        return;
    std::vector<vec2> mirrored;
    mirrored.reserve(positions.size());
    for (const vec2& local : positions) {
        const vec2 x = global.TransformPoint(local);
        const vec2 foot = s + Dot(x - s, d) * d;
        mirrored.push_back(toLocal.TransformPoint(2.f * foot - x));
    }
    ReattachNotches(mirrored, m_LineList);
}

bool Pattern::UnfoldAcrossLine(UndoShapePointLine& snapshot, Line* foldLine, Shape2DList& newShapes,
                               DummyShape2DList& newDummyShapes, ClothItems& removedItems, int primary)
{
    if (foldLine == nullptr || !UnfoldOnLine(snapshot, foldLine, removedItems, primary != 0))
        return false;
    const Matrix3 global = GetGlobalMatrix();
    const vec2 p1 = global.TransformPoint(foldLine->m_StartPoint->position);
    const vec2 p2 = global.TransformPoint(foldLine->m_EndPoint->position);
    MirrorNotches(*foldLine);

    // The copies wait in a list of their own: appending to InternalShapes inside the loop would
    // invalidate its iterators and could mirror the copies again.
    std::vector<Shape2D*> shapes;
    for (Shape2D* source : InternalShapes) {
        if (source == nullptr)
            continue;
        auto* copy = new Shape2D;
        copy->BuildMirroredCopy(*source, p1, p2, this);
        // The copy's lines are the mirrored counterparts of the source's when they match one to one.
        if (copy->m_LineList.size() == source->m_LineList.size()) {
            for (std::size_t i = 0; i < copy->m_LineList.size(); ++i) {
                ElementGID gid = source->m_LineList[i]->GetGID();
                gid.flag1 = true;
                copy->m_LineList[i]->SetGID(gid);
            }
        }
        shapes.push_back(copy);
    }
    vlAssert(shapes.size() == InternalShapes.size(), __FILE__, __LINE__);
    for (Shape2D* shape : shapes) {
        AddChild(shape);
        InternalShapes.push_back(shape);
        OwnedInternalShapes.push_back(shape);
        newShapes.push_back(shape);
    }

    std::vector<DummyShape2D*> dummies;
    for (const DummyShape2D* source : DummyShapes) {
        if (source == nullptr)
            continue;
        auto* copy = new DummyShape2D;
        copy->InitializeDummy(source->dummyType);
        // Placeholder shapes hang under the piece without being its children.
        copy->parent = this;
        copy->BuildMirroredCopy(*source, p1, p2, this);
        // The colour is the kind's, whatever colour the source had.
        copy->ResetColor();
        dummies.push_back(copy);
    }
    for (DummyShape2D* dummy : dummies) {
        DummyShapes.push_back(dummy);
        OwnedDummyShapes.push_back(dummy);
        newDummyShapes.push_back(dummy);
    }

    int front = 0;
    UpdateTextureCoordinates(front);
    return true;
}

} // namespace Velira
