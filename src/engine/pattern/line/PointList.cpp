#include "engine/pattern/line/PointList.h"

#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

Point* PointList::AddMirroredPoint(const Shape2D& shape, const Point& source, vec2 axisDirection, const vec2& axisPoint,
                                   qint32 pointKind, bool isSelected)
{
    Normalize2(axisDirection);
    const Matrix3 global = shape.GetGlobalMatrix();
    const Matrix3 inverse = shape.GetInverseGlobalMatrix();
    const auto mirror = [&](const vec2& local) {
        const vec2 p = global.TransformPoint(local) - axisPoint;
        const vec2 reflected = 2.f * Dot(p, axisDirection) * axisDirection - p;
        return inverse.TransformPoint(reflected + axisPoint);
    };
    std::vector<vec2> sizes;
    sizes.reserve(source.sizePositions.size());
    for (const vec2& s : source.sizePositions)
        sizes.push_back(mirror(s));
    auto* point = new Point(mirror(source.position), isSelected, pointKind, sizes);
    push_back(point);
    return point;
}

void PointList::Renumber()
{
    for (std::size_t i = 0; i < size(); ++i)
        (*this)[i]->m_Index = static_cast<qint32>(i);
}

} // namespace Velira
