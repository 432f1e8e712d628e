/*
 * Works on a list of shape pointers as a whole: draws it, takes doomed shapes out, searches it,
 * measures it and stores it. Both delete methods go through RemoveShapes and differ only in the
 * test they hand it. Shapes taken out are detached but stay alive, while a failed Read deletes
 * what it appended. Null entries are skipped or kept everywhere except in Write, which needs a
 * list without them.
 */
#include "engine/pattern/shape/Shape2DList.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <cfloat>
#include <memory>

namespace Velira {

namespace detail_shape2dlist {

// Whether deleting the current selection destroys the shape.
bool IsDestroyedByDeletion(Shape2D& shape)
{
    // The second test asks for a selection first, so that a shape is not taken merely because it
    // is degenerate already.
    return shape.IsWhollySelected(true) || (shape.HasSelectedPointOrLine() && shape.IsDegenerateAfterDelete());
}

} // namespace detail_shape2dlist

using namespace detail_shape2dlist;

void Shape2DList::Draw(int mode, int flags)
{
    for (Shape2D* shape : *this) {
        if (shape != nullptr)
            shape->Draw(&mode, flags, vec3());
    }
}

// Sorts the list into kept and taken in one pass and rebuilds it from kept, so the order of the
// remaining entries holds. Null entries are kept as well.
template <typename Doomed>
void Shape2DList::RemoveShapes(const Doomed& doomed, std::vector<Shape2D*>* removed)
{
    std::vector<Shape2D*> kept;
    for (Shape2D* shape : *this) {
        if (shape == nullptr || shape->m_IsLocked || !doomed(*shape)) {
            kept.push_back(shape);
            continue;
        }
        shape->DetachFromParent();
        if (removed != nullptr)
            removed->push_back(shape);
    }
    // Forget the taken shapes without deleting them, whatever the owning flag.
    assign(kept.begin(), kept.end());
}

void Shape2DList::DeleteSelected(std::vector<Shape2D*>* removed)
{
    RemoveShapes([](Shape2D& shape) { return IsDestroyedByDeletion(shape); }, removed);
}

void Shape2DList::DeleteShapesWithDeletedTwins(std::vector<Shape2D*>* removed)
{
    RemoveShapes(
        [](Shape2D& shape) {
            // Reads the twin's current selection, so it must run before that selection is cleared.
            // The lock that counts is the shape's own, not the twin's.
            auto* twin = dynamic_cast<Shape2D*>(shape.GetTwin());
            return twin != nullptr && IsDestroyedByDeletion(*twin);
        },
        removed);
}

Shape2D* Shape2DList::FindByGID(const ElementGID& wanted) const
{
    for (Shape2D* shape : *this) {
        if (shape == nullptr)
            continue;
        const ElementGID& own = shape->gid;
        if (own.patternGID == wanted.patternGID && own.shapeGID == wanted.shapeGID && own.flag1 == wanted.flag1)
            return shape;
    }
    return nullptr;
}

vec2 Shape2DList::GetCenter() const
{
    vec2 least(FLT_MAX, FLT_MAX);
    vec2 most(-FLT_MAX, -FLT_MAX);
    bool any = false;
    for (const Shape2D* shape : *this) {
        if (shape == nullptr)
            continue;
        any = true;
        // Boxes from (0, 0) to (2, 2) and from (4, 0) to (6, 4) join to (0, 0) to (6, 4), whose
        // centre is (3, 2).
        least = vec2(std::min(least.x, shape->m_BoundingRectangle.m_Min.x),
                     std::min(least.y, shape->m_BoundingRectangle.m_Min.y));
        most = vec2(std::max(most.x, shape->m_BoundingRectangle.m_Max.x),
                    std::max(most.y, shape->m_BoundingRectangle.m_Max.y));
    }
    return any ? (least + most) * 0.5f : vec2();
}

vec2 Shape2DList::GetAnchorPoint(int anchorCode) const
{
    vec2 least(FLT_MAX, FLT_MAX);
    vec2 most(-FLT_MAX, -FLT_MAX);
    for (const Shape2D* shape : *this) {
        if (shape == nullptr)
            continue;
        // Points are stored in the shape's own coordinates and must be brought into global ones
        // before shapes can be compared.
        const Matrix3 global = shape->GetGlobalMatrix();
        for (const Point* point : shape->m_PointList) {
            const vec2 p = global.TransformPoint(point->position);
            least = vec2(std::min(least.x, p.x), std::min(least.y, p.y));
            most = vec2(std::max(most.x, p.x), std::max(most.y, p.y));
        }
    }
    switch (anchorCode) {
    case 1:
    case 10:
        return (least + most) * 0.5f;
    case 2:
    case 6:
        return most;
    case 3:
    case 7:
    case 8:
        return {least.x, most.y};
    case 4:
        return {most.x, least.y};
    case 5:
    case 9:
        return least;
    default:
        return {};
    }
}

void Shape2DList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, static_cast<qint32>(size()));
    for (Shape2D* shape : *this)
        shape->Write(stream);
}

bool Shape2DList::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder, int baseIndex)
{
    qint32 count = 0;
    if (fileVersion >= 50) {
        if (!BinaryRecord::Read(stream, count))
            return false;
    } else if (std::fscanf(stream, "ShapeCount: %d\n", &count) != 1) {
        return false;
    }
    // Every shape record takes bytes: a count beyond the bytes left is a damaged record.
    if (count < 0 || !BinaryRecord::Fits(stream, static_cast<quint64>(count), 1))
        return false;
    // Entries before this index were there before the call and are left untouched by undo.
    const std::size_t first = size();
    // Takes out and deletes what this call appended.
    const auto undo = [&]() {
        // Detaching comes before the delete, so that the pattern is not left with a child that no
        // longer exists.
        for (std::size_t i = first; i < size(); ++i) {
            (*this)[i]->DetachFromParent();
            delete (*this)[i];
        }
        resize(first);
        return false;
    };
    for (qint32 i = 0; i < count; ++i) {
        if (fileVersion <= 49) {
            int number = 0;
            if (std::fscanf(stream, "Shape[%d]\n", &number) != 1)
                return undo();
        }
        // Until it is in the list the shape belongs to this pointer, which frees it when its
        // record fails; undo only reaches listed shapes.
        auto shape = std::make_unique<Shape2D>();
        if (!shape->Read(stream, fileVersion, pattern, folder, baseIndex))
            return undo();
        push_back(shape.release());
        if (pattern != nullptr)
            pattern->AddChild(back());
    }
    return true;
}

} // namespace Velira
