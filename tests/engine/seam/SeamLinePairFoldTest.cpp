// A seam's fold taken from the draped cloth: each segment votes by the side its two pieces bend to.
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;

namespace {

// Piece A lies flat (z = 0) left of the seam x = 0, one triangle per seam segment of 10 mm; piece
// B's triangle on segment k leaves the seam at angles[k] degrees (0 flat, positive up towards +z).
// sameWinding gives B's triangles the winding of A's along the seam instead of the opposite one.
struct FoldedSeam
{
    FoldedSeam(const std::vector<float>& angles, bool sameWinding)
    {
        const std::size_t n = angles.size();
        for (std::size_t k = 0; k <= n; ++k) {
            for (Pattern* piece : {&a, &b})
                piece->positions3D.insert(piece->positions3D.end(), {0.f, 10.f * k, 0.f});
            pair.first.meshPointIndexes.push_back(static_cast<qint32>(k));
            pair.second.meshPointIndexes.push_back(static_cast<qint32>(k));
        }
        for (std::size_t k = 0; k < n; ++k) {
            const float t = angles[k] * 3.14159265f / 180.f;
            a.positions3D.insert(a.positions3D.end(), {-10.f, 10.f * k + 5.f, 0.f});
            b.positions3D.insert(b.positions3D.end(), {10.f * std::cos(t), 10.f * k + 5.f, 10.f * std::sin(t)});
            const auto apex = static_cast<quint32>(n + 1 + k);
            const auto lo = static_cast<quint32>(k), hi = static_cast<quint32>(k + 1);
            a.triangles.insert(a.triangles.end(), {lo, hi, apex});
            if (sameWinding)
                b.triangles.insert(b.triangles.end(), {lo, hi, apex});
            else
                b.triangles.insert(b.triangles.end(), {hi, lo, apex});
        }
        pair.first.shape = &a;
        pair.second.shape = &b;
    }
    Pattern a, b;
    SeamLinePair pair;
};

} // namespace

TEST(SeamLinePairFold, TheDrapedSideOfTheSeamGivesTheFold)
{
    struct Case
    {
        const char* name;
        std::vector<float> angles;
        float fold;
    };
    const std::vector<Case> cases = {
        {"folded up", {60.f, 60.f}, -1.f},
        {"folded down", {-60.f, -50.f}, 1.f},
        {"mostly up", {60.f, 40.f, -30.f}, -1.f},
        {"half up, half down", {60.f, -60.f}, 1.f},
    };
    for (const Case& c : cases) {
        for (const bool sameWinding : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (sameWinding ? ", same winding" : ", opposite winding"));
            FoldedSeam seam(c.angles, sameWinding);
            seam.pair.foldValue = 0.f;
            seam.pair.SetFoldFromShape();
            EXPECT_EQ(seam.pair.foldValue, c.fold);
        }
    }
}

TEST(SeamLinePairFold, ASeamLineWithoutVerticesKeepsItsFold)
{
    FoldedSeam seam({60.f}, false);
    seam.pair.second.meshPointIndexes.clear();
    seam.pair.foldValue = 0.25f;
    seam.pair.SetFoldFromShape();
    EXPECT_EQ(seam.pair.foldValue, 0.25f);
}
