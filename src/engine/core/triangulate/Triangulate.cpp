// The only translation unit that includes CGAL: its meshing headers take long to compile.
#include "engine/core/triangulate/Triangulate.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <queue>

namespace Velira {

namespace TriangulateDetail {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// Output number of a vertex; -1 for vertices the triangulation added until they are numbered.
struct VertexTag
{
    std::int32_t index = -1;
};

using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexTag, Kernel>;
// Only for its in-domain flag: the refinement below is our own.
using FaceBase = CGAL::Delaunay_mesh_face_base_2<Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Exact predicates with approximate constructions: crossing segments get a vertex at the crossing.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;
using Point = Cdt::Point;
using VertexHandle = Cdt::Vertex_handle;
using FaceHandle = Cdt::Face_handle;

bool IsValid(const TriangulateInput& in)
{
    if (in.points.size() % 2 != 0 || in.segments.size() % 2 != 0 || in.holes.size() % 2 != 0)
        return false;
    const std::size_t pointCount = in.points.size() / 2;
    if (!in.pointMarkers.empty() && in.pointMarkers.size() != pointCount)
        return false;
    if (!in.segmentMarkers.empty() && in.segmentMarkers.size() != in.segments.size() / 2)
        return false;
    for (const std::int32_t end : in.segments) {
        if (end < 0 || static_cast<std::size_t>(end) >= pointCount)
            return false;
    }
    for (const double c : in.points) {
        if (!std::isfinite(c))
            return false;
    }
    for (const double c : in.holes) {
        if (!std::isfinite(c))
            return false;
    }
    return true;
}

bool HasConstrainedEdge(const Cdt& cdt, VertexHandle a, VertexHandle b)
{
    Cdt::Face_handle face;
    int index = 0;
    return cdt.is_edge(a, b, face, index) && face->is_constrained(index);
}

// The vertices along the segment from a to b, a and b included: the segment was split where other
// segments cross it or where refinement put points on it. Each step takes the constrained
// neighbour on the segment that is nearest ahead. Empty when no such chain leads to b.
std::vector<VertexHandle> SegmentChain(const Cdt& cdt, VertexHandle a, VertexHandle b)
{
    const Point& pa = a->point();
    const Point& pb = b->point();
    const double dx = pb.x() - pa.x();
    const double dy = pb.y() - pa.y();
    const double length2 = dx * dx + dy * dy;
    // Points added at crossings are rounded, so "on the segment" allows a relative tolerance.
    const double tolerance = 1e-9 * std::sqrt(length2) + 1e-12;

    std::vector<VertexHandle> chain{a};
    double reached = 0.0;
    VertexHandle current = a;
    for (std::size_t guard = cdt.number_of_vertices(); current != b && guard > 0; --guard) {
        VertexHandle best;
        double bestParameter = std::numeric_limits<double>::max();
        Cdt::Vertex_circulator around = cdt.incident_vertices(current);
        const Cdt::Vertex_circulator first = around;
        do {
            const VertexHandle w = around;
            if (cdt.is_infinite(w) || !HasConstrainedEdge(cdt, current, w))
                continue;
            const double wx = w->point().x() - pa.x();
            const double wy = w->point().y() - pa.y();
            const double t = (wx * dx + wy * dy) / length2;
            const double offLine = std::fabs(wx * dy - wy * dx) / std::sqrt(length2);
            if (t > reached && offLine <= tolerance && t < bestParameter) {
                best = w;
                bestParameter = t;
            }
        } while (++around != first);
        if (best == VertexHandle())
            return {};
        chain.push_back(best);
        reached = bestParameter;
        current = best;
    }
    if (current != b)
        return {};
    return chain;
}

// Marks the faces to triangulate: not reachable from outside the convex hull, nor from a hole
// seed, without crossing a segment. The outside is entered through every hull edge that is no
// segment: a point lying a rounding error off a straight outline puts a hull edge across the
// outline there, and the thin pocket between the two belongs to the outside.
void MarkDomain(Cdt& cdt, const std::vector<double>& holes)
{
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
        f->set_in_domain(!cdt.is_infinite(f));
    if (cdt.dimension() < 2)
        return;
    std::queue<FaceHandle> pending;
    const auto spread = [&pending] {
        while (!pending.empty()) {
            const FaceHandle f = pending.front();
            pending.pop();
            for (int i = 0; i < 3; ++i) {
                const FaceHandle next = f->neighbor(i);
                if (!f->is_constrained(i) && next->is_in_domain()) {
                    next->set_in_domain(false);
                    pending.push(next);
                }
            }
        }
    };
    Cdt::Face_circulator outside = cdt.incident_faces(cdt.infinite_vertex());
    const Cdt::Face_circulator first = outside;
    do {
        outside->set_in_domain(false);
        pending.push(outside);
    } while (++outside != first);
    spread();
    for (std::size_t h = 0; h + 1 < holes.size(); h += 2) {
        const FaceHandle f = cdt.locate(Point(holes[h], holes[h + 1]));
        if (f != FaceHandle() && f->is_in_domain()) {
            f->set_in_domain(false);
            pending.push(f);
            spread();
        }
    }
}

double FaceArea(const FaceHandle& f)
{
    return CGAL::area(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point());
}

// Squared sine of the smallest angle: twice the area over the two longer sides.
double SmallestAngleSine2(const FaceHandle& f)
{
    const Point& a = f->vertex(0)->point();
    const Point& b = f->vertex(1)->point();
    const Point& c = f->vertex(2)->point();
    std::array<double, 3> sides = {CGAL::squared_distance(b, c), CGAL::squared_distance(c, a),
                                   CGAL::squared_distance(a, b)};
    std::sort(sides.begin(), sides.end());
    const double doubleArea = 2.0 * CGAL::area(a, b, c);
    return sides[1] > 0.0 ? doubleArea * doubleArea / (sides[1] * sides[2]) : 0.0;
}

// Interior refinement: while a triangle of the region is larger than the area bound or has an
// angle below the quality bound, put a point at its circumcentre, or at its centroid when the
// circumcentre is not a free place inside the region (outside it, on a segment, on a point). A
// triangle that only fails the angle bound and whose circumcentre is not free stays as it is: no
// point may go on the segment that keeps it thin. False when the insertion limit is reached.
bool Refine(Cdt& cdt, const TriangulateOptions& options, std::size_t inputPoints)
{
    const double sine = std::sin(options.minimumAngle * 3.14159265358979323846 / 180.0);
    const double shapeBound = options.quality ? sine * sine : 0.0;
    const double areaBound = options.maximumArea > 0.0 ? options.maximumArea : 0.0;
    const auto isBadArea = [&](const FaceHandle& f) { return areaBound > 0.0 && FaceArea(f) > areaBound; };
    const auto isBad = [&](const FaceHandle& f) {
        return isBadArea(f) || (shapeBound > 0.0 && SmallestAngleSine2(f) < shapeBound);
    };

    double domainArea = 0.0;
    std::vector<std::array<VertexHandle, 3>> pending;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (!f->is_in_domain())
            continue;
        domainArea += FaceArea(f);
        if (isBad(f))
            pending.push_back({f->vertex(0), f->vertex(1), f->vertex(2)});
    }
    const double expected = areaBound > 0.0 ? 4.0 * domainArea / areaBound : 0.0;
    const double limit = 100000.0 + 20.0 * static_cast<double>(inputPoints) + expected;

    double insertions = 0.0;
    while (!pending.empty()) {
        const std::array<VertexHandle, 3> corners = pending.back();
        pending.pop_back();
        FaceHandle f;
        // Insertions replace faces: a pending face may be gone by now.
        if (!cdt.is_face(corners[0], corners[1], corners[2], f) || !f->is_in_domain() || !isBad(f))
            continue;

        Point place = CGAL::circumcenter(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point());
        Cdt::Locate_type where;
        int index = 0;
        const FaceHandle at = cdt.locate(place, where, index, f);
        const bool free = at != FaceHandle() && !cdt.is_infinite(at) && at->is_in_domain() &&
                          (where == Cdt::FACE || (where == Cdt::EDGE && !at->is_constrained(index)));
        if (!free) {
            if (!isBadArea(f))
                continue;
            place = CGAL::centroid(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point());
        }
        const VertexHandle v = cdt.insert(place, free ? at : f);
        if (++insertions > limit)
            return false;

        // The new faces are the ones around the new point, all in the region it went into.
        Cdt::Face_circulator around = cdt.incident_faces(v);
        const Cdt::Face_circulator first = around;
        do {
            if (cdt.is_infinite(around))
                continue;
            around->set_in_domain(true);
            if (isBad(around))
                pending.push_back({around->vertex(0), around->vertex(1), around->vertex(2)});
        } while (++around != first);
        // The triangle the point was meant for may have kept its shape (the point went into
        // another region across a segment); look at it again.
        pending.push_back(corners);
    }
    return true;
}

bool Run(const TriangulateInput& in, const TriangulateOptions& options, TriangulateOutput& out)
{
    const std::size_t pointCount = in.points.size() / 2;
    Cdt cdt;
    std::vector<VertexHandle> handles(pointCount);
    for (std::size_t i = 0; i < pointCount; ++i) {
        const Point p(in.points[2 * i], in.points[2 * i + 1]);
        const VertexHandle v = i > 0 ? cdt.insert(p, handles[i - 1]->face()) : cdt.insert(p);
        // A repeated point comes back as the earlier vertex, which keeps the earlier number.
        if (v->info().index < 0)
            v->info().index = static_cast<std::int32_t>(i);
        handles[i] = v;
    }
    const std::size_t segmentCount = in.segments.size() / 2;
    for (std::size_t s = 0; s < segmentCount; ++s) {
        const VertexHandle a = handles[static_cast<std::size_t>(in.segments[2 * s])];
        const VertexHandle b = handles[static_cast<std::size_t>(in.segments[2 * s + 1])];
        if (a != b)
            cdt.insert_constraint(a, b);
    }

    MarkDomain(cdt, in.holes);
    if ((options.quality || options.maximumArea > 0.0) && !Refine(cdt, options, pointCount))
        return false;

    // Number the added vertices after the input points.
    out.points = in.points;
    out.pointMarkers = in.pointMarkers;
    out.pointMarkers.resize(pointCount, 0);
    std::int32_t next = static_cast<std::int32_t>(pointCount);
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) {
        if (v->info().index >= 0)
            continue;
        v->info().index = next++;
        out.points.push_back(v->point().x());
        out.points.push_back(v->point().y());
        out.pointMarkers.push_back(0);
    }

    std::vector<bool> crossingMarked(out.pointMarkers.size(), false);
    for (std::size_t s = 0; s < segmentCount; ++s) {
        const VertexHandle a = handles[static_cast<std::size_t>(in.segments[2 * s])];
        const VertexHandle b = handles[static_cast<std::size_t>(in.segments[2 * s + 1])];
        if (a == b)
            continue;
        const std::int32_t marker = in.segmentMarkers.empty() ? 0 : in.segmentMarkers[s];
        std::vector<VertexHandle> chain = SegmentChain(cdt, a, b);
        if (chain.empty())
            chain = {a, b};
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            out.segments.push_back(chain[k]->info().index);
            out.segments.push_back(chain[k + 1]->info().index);
            out.segmentMarkers.push_back(marker);
        }
        for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
            const auto index = static_cast<std::size_t>(chain[k]->info().index);
            if (index >= pointCount && !crossingMarked[index]) {
                out.pointMarkers[index] = marker;
                crossingMarked[index] = true;
            }
        }
    }

    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (!f->is_in_domain())
            continue;
        for (int k = 0; k < 3; ++k)
            out.triangles.push_back(f->vertex(k)->info().index);
    }
    return true;
}

} // namespace TriangulateDetail

bool Triangulate(const TriangulateInput& in, const TriangulateOptions& options, TriangulateOutput& out)
{
    out = TriangulateOutput();
    if (!TriangulateDetail::IsValid(in))
        return false;
    try {
        if (TriangulateDetail::Run(in, options, out))
            return true;
    } catch (const std::exception&) {
        // A failed precondition inside the geometry library: report it as a failed triangulation.
    }
    out = TriangulateOutput();
    return false;
}

} // namespace Velira
