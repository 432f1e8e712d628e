/*
 * Keeps the points of a shape in order and builds such lists by mirroring, reading, copying or
 * converting interchange records. Other methods gather points that already belong to a shape's
 * lines, and these first turn the list into one that does not own its elements. Reading and
 * writing put a count before the point records and leave the rest to each point. The index stored
 * in a point follows its place in the list only after Renumber, which no other method here calls.
 */
#include "engine/pattern/line/PointList.h"

#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cfloat>

namespace Velira {

Point* PointList::AddMirroredPoint(const Shape2D& shape, const Point& source, vec2 axisDirection, const vec2& axisPoint,
                                   qint32 pointKind, bool isSelected)
{
    // The reflection formula below holds only for a direction of length 1.
    Normalize2(axisDirection);
    const Matrix3 global = shape.GetGlobalMatrix();
    const Matrix3 inverse = shape.GetInverseGlobalMatrix();
    // The axis is given in global coordinates, so a point goes from local to global, is reflected
    // there and returns to local. With the axis along (1, 0) through the origin, (3, 4) becomes 2
    // * 3 * (1, 0) - (3, 4) = (3, -4).
    const auto mirror = [&](const vec2& local) {
        const vec2 p = global.TransformPoint(local) - axisPoint;
        const vec2 reflected = 2.f * Dot(p, axisDirection) * axisDirection - p;
        return inverse.TransformPoint(reflected + axisPoint);
    };
    std::vector<vec2> sizes;
    sizes.reserve(source.sizePositions.size());
    // The size positions are mirrored one by one, so the new point can still be shown in each
    // graded size.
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

void PointList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, static_cast<quint32>(size()));
    for (const Point* point : *this)
        point->Write(stream);
}

bool PointList::Read(FILE* stream, unsigned int fileVersion, Pattern* owner)
{
    Clear(true);
    quint32 count = 0;
    if (fileVersion <= 49) {
        if (std::fscanf(stream, "PointCount: %u\n", &count) != 1)
            return false;
    } else if (!BinaryRecord::Read(stream, count)) {
        return false;
    }
    // A point record holds at least its position: two floats, or two numbers of text.
    if (!BinaryRecord::Fits(stream, count, fileVersion <= 49 ? 4 : sizeof(vec2)))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        auto* point = new Point;
        // The failed point is not in the list yet, so it has to be deleted here. Points read
        // before it stay: if the third of five fails, the list holds two.
        if (!point->Read(stream, fileVersion, owner)) {
            delete point;
            return false;
        }
        push_back(point);
    }
    return true;
}

void PointList::WriteXml(QXmlStreamWriter& writer, int sizeIndex) const
{
    for (const Point* point : *this)
        point->WriteXml(writer, sizeIndex);
}

void PointList::CopyFrom(const PointList& source, Pattern* pattern)
{
    // The list is emptied before the source is read, so the source must be a different list.
    Clear();
    for (const Point* point : source) {
        // Chalk points are copied as chalk points and bound to the given pattern; without one, the
        // pattern left by the copy stands. A point of any other derived class would become a plain
        // Point.
        if (dynamic_cast<const ParametricChalkPoint*>(point) != nullptr) {
            auto* chalk = new ParametricChalkPoint(*point);
            if (pattern != nullptr)
                chalk->pattern = pattern;
            push_back(chalk);
        } else {
            push_back(new Point(*point));
        }
    }
}

Point* PointList::FindNearestPoint(const vec2& position) const
{
    Point* best = nullptr;
    float bestDistance = FLT_MAX;
    for (Point* point : *this) {
        const float distance = Length(point->position - position);
        // The strict comparison keeps the first of several equally near points. An empty list
        // gives null.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

void PointList::CollectSelectedPoints(const LineList& lines)
{
    // A temporary collection: it must never delete the shape's points.
    owning = false;
    clear();
    const auto add = [this](Point* point) {
        // Neighbouring lines share a corner, so each point is added once: selected lines A-B and
        // B-C give A, B, C.
        if (point != nullptr && std::find(begin(), end(), point) == end())
            push_back(point);
    };
    for (const Line* line : lines) {
        if (line->IsSelected()) {
            add(line->m_StartPoint);
            add(line->m_EndPoint);
            continue;
        }
        // A line that is not selected still contributes those of its ends that are selected
        // themselves.
        for (Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            if (end != nullptr && end->IsSelected())
                add(end);
        }
    }
}

void PointList::CollectControlPoints(const LineList& lines, int mode)
{
    owning = false;
    clear();
    // An unknown mode leaves the list empty.
    if (mode < 0 || mode > 2)
        return;
    const auto isSelected = [](const Point* p) { return p != nullptr && p->IsSelected(); };
    for (const Line* line : lines) {
        const LineKind kind = line->GetKind();
        if (kind == LineKind::Straight)
            continue;
        // Mode 2 looks for a single point: the first selected control point in line order ends the
        // whole search.
        if (mode == 2) {
            const auto it = std::find_if(line->m_ControlPoints.begin(), line->m_ControlPoints.end(), isSelected);
            if (it != line->m_ControlPoints.end()) {
                push_back(*it);
                return;
            }
            continue;
        }
        bool takeAll = false;
        // In modes 0 and 1 a quadratic curve gives its first control point, and only if the line
        // itself is selected; selected ends do not count.
        if (kind == LineKind::QuadraticCurve) {
            if (line->IsSelected() && !line->m_ControlPoints.empty())
                push_back(line->m_ControlPoints.front());
            continue;
        }
        // For the other curves, mode 0 takes all control points if the line or one of its ends is
        // selected, while mode 1 wants a selected cubic curve.
        if (mode == 0)
            takeAll = line->IsSelected() || isSelected(line->m_StartPoint) || isSelected(line->m_EndPoint);
        else if (mode == 1)
            takeAll = kind == LineKind::CubicCurve && line->IsSelected();
        if (takeAll)
            insert(end(), line->m_ControlPoints.begin(), line->m_ControlPoints.end());
    }
}

bool PointList::HasSizePosition(int sizeIndex) const
{
    // One point with enough sizes suffices: index 3 needs a point with at least four. A negative
    // index holds for any list that is not empty.
    return std::any_of(begin(), end(), [sizeIndex](const Point* point) {
        return sizeIndex < 0 || point->sizePositions.size() > static_cast<std::size_t>(sizeIndex);
    });
}

void PointList::SelectSizePosition(int sizeIndex)
{
    // Each point clamps the index to its own sizes, so points with fewer sizes fall back to their
    // last one.
    for (Point* point : *this)
        point->SelectSizePosition(sizeIndex);
}

void PointList::AppendFromPointElements(std::vector<const PointElement*>&& records, Pattern* chalkPattern)
{
    // The caller's vector is left empty, but the records it pointed to are only read here, not
    // deleted.
    std::vector<const PointElement*> consumed = std::move(records);
    records.clear();
    records.shrink_to_fit();
    for (const PointElement* record : consumed) {
        const vec2 at(record->x, record->y);
        if (chalkPattern != nullptr)
            push_back(new ParametricChalkPoint(chalkPattern, at, -1, vec3(), 0, record->sizes));
        else
            push_back(new Point(at, false, record->sizes));
    }
}

bool PointList::HasSelected() const
{
    return std::any_of(begin(), end(), [](const Point* point) { return point->IsSelected(); });
}

int PointList::IndexOf(const Point* point) const
{
    // The search compares addresses and does not use m_Index, so it is right even before a
    // renumbering.
    const auto it = std::find(begin(), end(), point);
    return it == end() ? -1 : static_cast<int>(it - begin());
}

} // namespace Velira
