// Outlines from the pattern interchange file: the lines of a new shape built from the file's line
// records, and the lines of an existing shape updated in place to one size of them. The update
// keeps every line it matches by identity, so that what refers to those lines stays attached.
#include "engine/core/Assert.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_linelistinterchange {

// A new point at the record's position of the size, carrying all of the record's sizes.
Point* MakePoint(const PointElement& record, int size, qint32 kind)
{
    const auto at = static_cast<std::size_t>(size);
    if (!vlAssert(at < record.sizes.size(), __FILE__, __LINE__))
        return new Point(vec2(record.x, record.y), false, kind, record.sizes);
    return new Point(record.sizes[at], false, kind, record.sizes);
}

// The shape keeps the outline points and lines it is given.
void AddOutlinePoint(Shape2D& shape, Point* point)
{
    shape.m_PointList.push_back(point);
    shape.m_OwnedPointList.push_back(point);
}

} // namespace detail_linelistinterchange

using namespace detail_linelistinterchange;

void LineList::BuildFromLineElements(Shape2D& shape, const std::vector<LineElement>& records, const PointList& points,
                                     bool closed, const ElementGID& shapeGid)
{
    const int count = static_cast<int>(records.size());
    int first = 0;
    for (int i = 0; i < count; ++i) {
        const LineElement& record = records[static_cast<std::size_t>(i)];
        const int n = static_cast<int>(record.points.size());
        const bool lastRecord = &record == &records.back();
        const int last = closed || (!lastRecord && count > 1) ? first + n : first + n - 1;
        auto* line = new Line();
        line->InitFromLineElement(record, first, last, points, closed, lastRecord, shapeGid);
        push_back(line);
        if (!owning)
            shape.m_OwnedLineList.push_back(line);
        first = last;
    }
}

void LineList::UpdateFromLineElements(const std::vector<LineElement>& records, Shape2D& shape, bool closed,
                                      bool& changed, UndoShapePointLine& undo, int size)
{
    std::vector<Line*> ordered;
    const int count = static_cast<int>(records.size());
    PointList& outline = shape.m_PointList;
    const auto pointAt = [&outline](int index) { return outline[static_cast<std::size_t>(index)]; };
    for (int i = 0; i < count; ++i) {
        const LineElement& record = records[static_cast<std::size_t>(i)];
        const int n = static_cast<int>(record.points.size());
        if (!vlAssert(n > 0, __FILE__, __LINE__))
            continue;
        const PointElement& firstRecord = *record.points.front();
        const PointElement& lastRecord = *record.points.back();
        const bool isLast = i == count - 1;

        // A line stands for one record: a second record of its identity (a damaged file) makes a line
        // of its own, so that the outline never holds one line twice.
        Line* match = nullptr;
        for (Line* line : *this) {
            if (line != nullptr && IsSameElement(line->m_LineGID, record.gid) &&
                std::find(ordered.begin(), ordered.end(), line) == ordered.end()) {
                match = line;
                break;
            }
        }

        // The line's end: a new point, except where a closed outline's last line comes back to
        // its first point.
        int end = 0;
        const qint32 pointKind = match == nullptr ? record.type : 0;
        if (i == 0) {
            const bool closesOnItself = match != nullptr && closed && firstRecord.x == lastRecord.x &&
                                        firstRecord.y == lastRecord.y &&
                                        record.type == static_cast<qint32>(LineKind::CubicBezier);
            AddOutlinePoint(shape, MakePoint(firstRecord, size, pointKind));
            if (!closesOnItself) {
                AddOutlinePoint(shape, MakePoint(lastRecord, size, pointKind));
                end = 1;
            }
        } else if (isLast && closed) {
            end = 0;
        } else {
            AddOutlinePoint(shape, MakePoint(lastRecord, size, pointKind));
            end = i + 1;
        }
        if (!vlAssert(i < static_cast<int>(outline.size()) && end < static_cast<int>(outline.size()), __FILE__,
                      __LINE__))
            continue;

        if (match == nullptr) {
            changed = true;
            std::vector<vec2> controls;
            if (record.type != static_cast<qint32>(LineKind::Straight)) {
                for (int k = 1; k + 1 < n; ++k) {
                    const PointElement& control = *record.points[static_cast<std::size_t>(k)];
                    const auto at = static_cast<std::size_t>(size);
                    controls.push_back(at < control.sizes.size() ? control.sizes[at] : vec2(control.x, control.y));
                }
            }
            auto* line =
                new Line(pointAt(i), pointAt(end), controls, record.type, ToElementGID(record.gid), shape.GetGID());
            if (!owning)
                shape.m_OwnedLineList.push_back(line);
            ordered.push_back(line);
            continue;
        }

        if (match->m_Kind != record.type)
            match->SetKind(record.type, true);
        UndoLinePoint snapshot;
        snapshot.m_LineIndex = i;
        snapshot.m_Line = match;
        snapshot.m_StartPoint = match->m_StartPoint;
        snapshot.m_EndPoint = match->m_EndPoint;
        snapshot.m_ControlPoints = match->m_ControlPoints;
        snapshot.m_CreatedPoints = std::make_shared<PointList>(true);

        match->m_StartPoint = pointAt(i);
        match->m_EndPoint = pointAt(end);
        match->m_ControlPoints.owning = false;
        match->m_ControlPoints.clear();
        match->m_Samples.clear();
        match->m_SampleParameters.clear();
        // The twin is mirrored point by point from here on; its former points stay with it until
        // then only as the snapshot's copies of this line's.
        if (auto* twin = dynamic_cast<Line*>(match->GetTwin())) {
            twin->m_ControlPoints.owning = false;
            twin->m_ControlPoints.clear();
        }
        bool added = false;
        if (record.type != static_cast<qint32>(LineKind::Straight)) {
            for (int k = 1; k + 1 < n; ++k) {
                match->AddControlPoint(MakePoint(*record.points[static_cast<std::size_t>(k)], size, 0),
                                       snapshot.m_CreatedPoints.get(), true);
                added = true;
            }
        }
        if (added) {
            match->RenumberControlPoints(true);
            match->RebuildPoints();
        }
        undo.m_LinePoints.push_back(std::move(snapshot));
        ordered.push_back(match);
    }
    // Lines no record matched leave the outline; the shape's undo snapshot still holds them.
    std::vector<Line*>::assign(ordered.begin(), ordered.end());
}

} // namespace Velira
