// A seam's fold on the draped cloth: the fold taken from it (each segment votes by the side its two
// pieces bend to), the angle across a segment and turning a piece to an angle.
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A piece folded up, to the side A's normal points to, opens the seam beyond 180 degrees: fold +1,
// as SeamLinePair::FoldValueFromAngle of that angle. Which way the seam runs does not matter: the
// same drape gives the same fold whichever end its lines start at.
TEST(SeamLinePairFold, TheDrapedSideOfTheSeamGivesTheFold)
{
    struct Case
    {
        const char* name;
        std::vector<float> angles;
        float fold;
    };
    const std::vector<Case> cases = {
        {"folded up", {60.f, 60.f}, 1.f},
        {"folded down", {-60.f, -50.f}, -1.f},
        {"mostly up", {60.f, 40.f, -30.f}, 1.f},
        {"half up, half down", {60.f, -60.f}, 1.f},
    };
    for (const Case& c : cases) {
        for (const bool sameWinding : {false, true}) {
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.name << (sameWinding ? ", same winding" : ", opposite winding")
                                                << (reversed ? ", run backwards" : ""));
                FoldedSeam seam(c.angles, sameWinding);
                if (reversed) {
                    for (SeamLine* line : {&seam.pair.first, &seam.pair.second})
                        std::reverse(line->meshPointIndexes.begin(), line->meshPointIndexes.end());
                }
                seam.pair.foldValue = 0.f;
                seam.pair.DetectFoldDirection();
                EXPECT_EQ(seam.pair.foldValue, c.fold);
            }
        }
    }
}

TEST(SeamLinePairFold, ASeamLineWithOneVertexKeepsItsFold)
{
    FoldedSeam seam({60.f}, false);
    seam.pair.second.meshPointIndexes.resize(1);
    seam.pair.foldValue = 0.25f;
    seam.pair.DetectFoldDirection();
    EXPECT_EQ(seam.pair.foldValue, 0.25f);
}

namespace {

constexpr float kPi = 3.14159265f;

vec3 At(const Pattern& piece, std::size_t v)
{
    return vec3(piece.positions3D[3 * v], piece.positions3D[3 * v + 1], piece.positions3D[3 * v + 2]);
}

} // namespace

TEST(SeamLinePairFold, TheFoldAngleAcrossASegmentFollowsTheSideThePieceBendsTo)
{
    // B leaves the seam at t degrees from A's plane: flat is pi, up (A's normal side) adds t.
    for (const float t : {0.f, 45.f, 90.f, 135.f, -45.f, -90.f}) {
        for (const bool sameWinding : {false, true}) {
            SCOPED_TRACE(testing::Message() << t << (sameWinding ? " degrees, same winding" : " degrees, opposite"));
            FoldedSeam seam({0.f, t}, sameWinding);
            ASSERT_TRUE(seam.pair.IsSeamClosed());
            EXPECT_EQ(seam.pair.SameWindingAtSeam(), sameWinding);
            EXPECT_NEAR(seam.pair.GetSeamFoldAngle(0), kPi, 1e-5f);
            EXPECT_NEAR(seam.pair.GetSeamFoldAngle(1), kPi + t * kPi / 180.f, 1e-4f);
        }
    }
    FoldedSeam seam({90.f, 90.f}, false);
    EXPECT_EQ(seam.pair.GetSeamFoldAngle(-1), kPi);
    EXPECT_EQ(seam.pair.GetSeamFoldAngle(2), kPi);
}

TEST(SeamLinePairFold, SeamTrianglesAreFoundOnEachSide)
{
    FoldedSeam seam({10.f, 20.f, 30.f}, false);
    for (qint32 i = 0; i < 3; ++i) {
        EXPECT_EQ(seam.pair.FindSeamTriangle(0, i), i);
        EXPECT_EQ(seam.pair.FindSeamTriangle(1, i), i);
    }
    seam.pair.second.shape = nullptr;
    EXPECT_EQ(seam.pair.FindSeamTriangle(1, 0), -1);

    // Two seam points that share no triangle are a broken mesh.
    FoldedSeam broken({10.f, 20.f}, false);
    broken.pair.first.meshPointIndexes = {0, 2};
    VeliraTest::ExpectFatalErrorBoxes boxes;
    EXPECT_EQ(broken.pair.FindSeamTriangle(0, 0), -1);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST(SeamLinePairFold, RotatingTheOtherSideReachesTheTargetAngle)
{
    for (const bool sameWinding : {false, true}) {
        for (const int side : {0, 1}) {
            for (const float target : {kPi / 2.f, kPi, 1.5f * kPi, kPi + 0.3f}) {
                SCOPED_TRACE(testing::Message() << "side " << side << ", target " << target
                                                << (sameWinding ? ", same winding" : ", opposite"));
                FoldedSeam seam({30.f, -20.f}, sameWinding);
                Pattern& moved = side == 0 ? seam.b : seam.a;
                const vec3 before = At(moved, 4);
                seam.pair.RotateToFoldAngle(side, 1, target);
                EXPECT_NEAR(seam.pair.GetSeamFoldAngle(1), target, 1e-4f);
                // The vertex turns about the seam: same height along it, same distance from it.
                const vec3 after = At(moved, 4);
                EXPECT_FLOAT_EQ(after.y, before.y);
                EXPECT_NEAR(std::hypot(after.x, after.z), 10.f, 1e-4f);
                // Segment 0 is untouched.
                EXPECT_NEAR(seam.pair.GetSeamFoldAngle(0), kPi + 30.f * kPi / 180.f, 1e-4f);
            }
        }
    }
}

TEST(SeamLinePairFold, RotatingKeepsVerticesWhereNothingIsToTurn)
{
    FoldedSeam seam({40.f}, false);
    const std::vector<float> before = seam.b.positions3D;
    seam.pair.RotateToFoldAngle(0, 0, seam.pair.GetSeamFoldAngle(0));
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(seam.b.positions3D[k], before[k], 1e-5f);

    // A seam triangle whose third corner lies on the seam itself is never moved.
    FoldedSeam corner({40.f}, false);
    corner.pair.second.meshPointIndexes.push_back(2);
    const std::vector<float> kept = corner.b.positions3D;
    corner.pair.RotateToFoldAngle(0, 0, kPi);
    EXPECT_EQ(corner.b.positions3D, kept);
}

TEST(SeamLinePairFold, ASeamIsClosedOnlyWhenItsPointsMeetOnTwoPieces)
{
    struct Case
    {
        const char* name;
        float gap;
        bool samePattern, userSeam, extraPoint;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"3 mm apart", 3.0f, false, true, false, true},
        {"3.01 mm apart", 3.01f, false, true, false, false},
        {"one pattern", 0.f, true, true, false, false},
        {"made by the system", 0.f, false, false, false, false},
        {"different point counts", 0.f, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FoldedSeam seam({20.f, 20.f}, false);
        for (std::size_t v = 0; v < seam.b.positions3D.size(); v += 3)
            seam.b.positions3D[v] += c.gap;
        if (c.samePattern)
            seam.pair.second.shape = &seam.a;
        seam.pair.userSeam = c.userSeam;
        if (c.extraPoint)
            seam.pair.second.meshPointIndexes.push_back(3);
        EXPECT_EQ(seam.pair.IsSeamClosed(), c.closed);
    }
}
