#include "engine/seam/ThickRegion.h"

#include <cmath>
#include <optional>

namespace Velira {

namespace detail_thick_region_pieces {

// The sine of the angle between a mitre and its edge, from the mitre and the edge's direction.
float MitreSine(const vec2& mitre, const vec2& direction)
{
    const float along = Dot(mitre, direction);
    return std::sqrt(std::max(0.f, 1.f - along * along));
}

// A mitre this close to its edge (|cosine|) does not lean either way.
constexpr float kLeastLean = 0.01f;

} // namespace detail_thick_region_pieces

void ThickRegion::BuildBandPieces()
{
    using namespace detail_thick_region_pieces;
    if (edges.empty())
        return;
    // A bend of more than 20 degrees ends each piece square to its own edge (the path closed that
    // corner); gentler bends share a mitred side. Curved stitches keep every mitre of their arcs.
    const float mitreLimit = std::sin(1.3962635f);
    const float w = GetWidth();
    const bool loop = IsFullLoop();
    const bool curved = IsCurvedStitch();
    const std::vector<const RegionEdge*> path(edges.begin(), edges.end());
    const std::size_t count = path.size();
    for (std::size_t k = 0; k < count; ++k) {
        const RegionEdge& edge = *path[k];
        const bool firstOfOpenPath = !loop && k == 0;
        const bool lastOfOpenPath = !loop && k + 1 == count;
        const RegionEdge* previous = k > 0 ? path[k - 1] : (loop && count > 1 ? path[count - 1] : nullptr);
        const RegionEdge* next = k + 1 < count ? path[k + 1] : (loop && count > 1 ? path[0] : nullptr);
        const vec2 a = PointPosition(edge.start);
        const vec2 b = PointPosition(edge.end);
        const vec2 n = edge.normal;
        const vec2 d = Normalized2(a - b);
        vec2 mA = Normalized2(n + (previous != nullptr ? previous->normal : vec2()));
        vec2 mB = Normalized2(n + (next != nullptr ? next->normal : vec2()));
        float sA = MitreSine(mA, d);
        float sB = MitreSine(mB, d);
        bool squaredEnd = false;
        if (!curved) {
            if (std::fabs(sA) < mitreLimit) {
                mA = n;
                sA = 1.f;
            }
            if (std::fabs(sB) < mitreLimit) {
                mB = n;
                sB = 1.f;
                squaredEnd = true;
            }
            if (Dot(mA, n) < 0.f)
                mA = -1.f * mA;
            if (Dot(mB, n) < 0.f)
                mB = -1.f * mB;
        }
        // An end extended onto the neighbouring outline line runs along that line.
        const bool startExtended = firstOfOpenPath && (startExtension.x != 0.f || startExtension.y != 0.f);
        const bool endExtended = lastOfOpenPath && (endExtension.x != 0.f || endExtension.y != 0.f);
        if (startExtended) {
            mA = Dot(startExtension, n) < 0.f ? -1.f * startExtension : startExtension;
            if (Dot(mB, n) < 0.f)
                mB = -1.f * mB;
            sA = MitreSine(mA, d);
        }
        if (endExtended) {
            if (Dot(mA, n) < 0.f)
                mA = -1.f * mA;
            mB = Dot(endExtension, n) < 0.f ? -1.f * endExtension : endExtension;
            sB = MitreSine(mB, d);
        }

        std::vector<vec2> c;
        if (placement == 1) {
            c = {a, a + (w / sA) * mA, b + (w / sB) * mB, b};
        } else if (placement == 2) {
            c = {a - (w / sA) * mA, a, b, b - (w / sB) * mB};
        } else {
            const float hA = w / (2.f * sA);
            const float hB = w / (2.f * sB);
            c = {a - hA * mA, a + hA * mA, b + hB * mB, b - hB * mB};
        }
        // Whether an end side leans back against (start) or forward along (end) the edge.
        const bool startLeansBack = std::fabs(Dot(mA, d)) >= kLeastLean && Dot(Normalized2(b - a), mA) < 0.f;
        const bool endLeansForward = std::fabs(Dot(mB, d)) >= kLeastLean && Dot(Normalized2(a - b), mB) < 0.f;

        BandPiece main{c, {}, 0, 0};
        std::optional<BandPiece> startCap;
        std::optional<BandPiece> endCap;
        if (startExtended) {
            // The cap squares the slanted start off on the side where the slant leaves a point.
            const vec2 u01 = Normalized2(c[1] - c[0]);
            const vec2 u03 = Normalized2(c[3] - c[0]);
            const vec2 u10 = Normalized2(c[0] - c[1]);
            const vec2 u12 = Normalized2(c[2] - c[1]);
            const qint32 code = startLeansBack ? 2 : 1;
            if (Dot(u12, u10) <= Dot(u03, u01)) {
                main.corners[0] = c[1] - w * n;
                startCap = BandPiece{{c[0], c[0], c[1], c[1] - w * n}, {}, code, 0};
            } else {
                main.corners[1] = c[0] + w * n;
                startCap = BandPiece{{c[0], c[1], c[0] + w * n, c[0]}, {}, code, 0};
            }
        }
        if (endExtended) {
            const vec2 u21 = Normalized2(c[1] - c[2]);
            const vec2 u23 = Normalized2(c[3] - c[2]);
            const vec2 u30 = Normalized2(c[0] - c[3]);
            const vec2 u32 = Normalized2(c[2] - c[3]);
            const qint32 code = endLeansForward ? 4 : 3;
            if (Dot(u32, u30) <= Dot(u23, u21)) {
                main.corners[2] = c[3] + w * n;
                endCap = BandPiece{{c[3], c[3] + w * n, c[2], c[3]}, {}, code, 0};
            } else {
                main.corners[3] = c[2] - w * n;
                endCap = BandPiece{{c[2] - w * n, c[2], c[2], c[3]}, {}, code, 0};
            }
        }
        if (startCap) {
            AddBandPiece(std::move(*startCap));
        } else if (squaredEnd && !curved) {
            main.flag = 1;
        }
        AddBandPiece(std::move(main));
        if (endCap)
            AddBandPiece(std::move(*endCap));
    }
}

} // namespace Velira
