#include "ReferenceScene.h"
#include "engine/solver/SolverThreads.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace Velira;

namespace ClothDeterminismTestDetail {

// The reference scene, small and dropped from just above the ball, after it has come down onto
// the ball and begun to drape over it: the body contacts, the proximities and the
// self-collisions have all been at work. Few solver iterations keep it quick on a busy machine.
// With `fitToWork` the step and its loops take the threads the cloth's work fills, as the program
// runs them: a few for the step, fewer or one for most loops.
uint64_t DrapedChecksum(int threads, bool fitToWork = false)
{
    constexpr uint32_t kSide = 20;
    constexpr int kSteps = 12;
    ReferenceScene::Scene scene(kSide, threads, 30.0f);
    scene.cloth.threading.Configure(threads, SolverThreads::Policy::Exact);
    // Otherwise the cloth is far too small to earn several threads; they must run all the same.
    if (!fitToWork)
        scene.cloth.threading.SetVerticesPerThread(0);
    for (int k = 0; k < kSteps; ++k) {
        scene.cloth.parameters.cgIterationCount = 10;
        scene.Step();
    }
    // A step runs on no more threads than the processors this process may use.
    const int most = std::min(threads, SolverThreads::UsableProcessors());
    if (fitToWork)
        EXPECT_LE(scene.cloth.times.threads, most);
    else
        EXPECT_EQ(scene.cloth.times.threads, most);
    // It did come down onto the ball: the centre lies on top of it, the corners hang lower.
    const vec3& centre = scene.cloth.positions[kSide / 2 * kSide + kSide / 2];
    EXPECT_LT(centre.y, ReferenceScene::kBallRadius + 20.0f);
    EXPECT_LT(scene.cloth.positions[0].y, centre.y - 100.0f);
    return ReferenceScene::PositionsChecksum(scene.cloth.positions.data(), scene.cloth.vertexCount);
}

// A square cloth folded along its middle column, the far half mirrored onto the near one 2 mm
// above it and moved 3 mm down through it (a little unevenly) within the step: most vertices and
// edges of both layers collide, many of them with several partners at once.
struct FoldedCloth
{
    SolverTestGeometry::TriangleSoup soup;
    std::vector<vec3> start;
    std::vector<vec3> end;

    explicit FoldedCloth(uint32_t n)
    {
        const float spacing = 5.0f;
        soup = SolverTestGeometry::GridCloth(n, n, spacing, 0.0f);
        start = soup.positions;
        const float fold = spacing * static_cast<float>(n / 2);
        for (vec3& p : start) {
            if (p.x > fold) {
                p.x = 2.0f * fold - p.x + 0.7f;
                p.y = 2.0f;
            }
        }
        end = start;
        for (vec3& p : end) {
            if (p.y > 1.0f)
                p.y -= 3.0f + 0.2f * std::sin(0.1f * p.x + 0.07f * p.z);
        }
    }
};

// The collisions one self-collision pass resolves on the folded cloth, and the positions after.
struct ResolvedPass
{
    std::vector<VertexTriangleCollision> vertices;
    std::vector<TriangleVertexCollision> triangles;
    std::vector<EdgeEdgeCollision> edges;
    uint64_t positions = 0;
};

ResolvedPass ResolveFolded(const FoldedCloth& folded, int threads)
{
    DeforTarvicSetupInput input;
    input.threadCount = threads;
    auto cloth = VeliraTest::SetUpSolver(folded.soup, std::move(input));
    cloth->RebuildBroadPhase(true);
    cloth->threading.Configure(threads, SolverThreads::Policy::Exact);
    // The cloth is too small to earn several threads in most loops; they must run all the same.
    cloth->threading.SetVerticesPerThread(0);
    cloth->UseTeam(threads);
    std::copy(folded.start.begin(), folded.start.end(), cloth->previousPositions.begin());
    std::copy(folded.end.begin(), folded.end.end(), cloth->positions.begin());
    cloth->ComputeNormals();
    cloth->DetectCollisions();
    cloth->MarkCollisionsInIntersections();
    ResolvedPass pass;
    for (const InteractiveVertex& v : cloth->vertexInfo)
        pass.vertices.push_back(v.collision);
    for (const InteractiveTriangle& t : cloth->triangleInfo)
        pass.triangles.push_back(t.collision);
    for (const InteractiveEdge& e : cloth->edgeInfo)
        pass.edges.push_back(e.collision);
    cloth->ResolveSelfCollisions();
    pass.positions = ReferenceScene::PositionsChecksum(cloth->positions.data(), cloth->vertexCount);
    return pass;
}

bool SameHit(const VertexTriangleCollision& a, const VertexTriangleCollision& b)
{
    const bool hit = a.time <= 1.0f;
    if (hit != (b.time <= 1.0f))
        return false;
    return !hit || (a.triangle == b.triangle && a.time == b.time && a.weights[0] == b.weights[0] &&
                    a.weights[1] == b.weights[1] && a.normal == b.normal && a.ignore == b.ignore);
}

bool SameHit(const TriangleVertexCollision& a, const TriangleVertexCollision& b)
{
    const bool hit = a.time <= 1.0f;
    if (hit != (b.time <= 1.0f))
        return false;
    return !hit || (a.vertex == b.vertex && a.time == b.time && a.weights[0] == b.weights[0]);
}

bool SameHit(const EdgeEdgeCollision& a, const EdgeEdgeCollision& b)
{
    const bool hit = a.time <= 1.0f;
    if (hit != (b.time <= 1.0f))
        return false;
    return !hit || (a.edge == b.edge && a.time == b.time && a.parameters[0] == b.parameters[0] &&
                    a.parameters[1] == b.parameters[1] && a.ignore == b.ignore);
}

template <class Record>
void ExpectSameHits(const std::vector<Record>& expected, const std::vector<Record>& actual, const char* kind)
{
    ASSERT_EQ(expected.size(), actual.size()) << kind;
    size_t differing = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        differing += SameHit(expected[i], actual[i]) ? 0 : 1;
    EXPECT_EQ(differing, 0u) << kind;
}

template <class Record>
size_t HitCount(const std::vector<Record>& records)
{
    size_t hits = 0;
    for (const Record& r : records)
        hits += r.time <= 1.0f ? 1 : 0;
    return hits;
}

} // namespace ClothDeterminismTestDetail

using namespace ClothDeterminismTestDetail;

TEST(ClothDeterminismTest, DrapeIsBitIdenticalOnEveryRunAndThreadCount)
{
    const uint64_t reference = DrapedChecksum(4);
    // Twice more on four threads, and on other counts: the step sums in fixed ranges and orders,
    // so not a bit may change.
    for (const int threads : {4, 4, 1, 3}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        EXPECT_EQ(DrapedChecksum(threads), reference);
    }
    // Nor when the loops take fewer threads than the step.
    EXPECT_EQ(DrapedChecksum(8, true), reference);
}

TEST(ClothDeterminismTest, SolveOfManyRangesIsBitIdenticalOnEveryThreadCount)
{
    // Enough rows for the solve's phases to hand several ranges to each thread, in whatever
    // order the threads come; a few steps of the falling cloth.
    const auto checksum = [](int threads) {
        ReferenceScene::Scene scene(72, threads);
        scene.cloth.threading.Configure(threads, SolverThreads::Policy::Exact);
        scene.cloth.threading.SetVerticesPerThread(0);
        for (int k = 0; k < 3; ++k)
            scene.Step();
        return ReferenceScene::PositionsChecksum(scene.cloth.positions.data(), scene.cloth.vertexCount);
    };
    const uint64_t reference = checksum(1);
    for (const int threads : {3, 8, 8}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        EXPECT_EQ(checksum(threads), reference);
    }
}

TEST(ClothDeterminismTest, FoldedClothResolvesTheSameCollisionsOnAnyThreadCount)
{
    const FoldedCloth folded(24);
    const ResolvedPass one = ResolveFolded(folded, 1);
    // The fold really collides, vertices and edges alike, and chains of hits compete: more
    // vertices cross a triangle than there are triangles to keep a hit each.
    EXPECT_GT(HitCount(one.vertices), 100u);
    EXPECT_GT(HitCount(one.edges), 100u);
    EXPECT_GT(HitCount(one.vertices), HitCount(one.triangles) / 2);
    for (const int threads : {4, 4, 4, 3, 8}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        const ResolvedPass other = ResolveFolded(folded, threads);
        ExpectSameHits(one.vertices, other.vertices, "vertex-triangle");
        ExpectSameHits(one.triangles, other.triangles, "triangle-vertex");
        ExpectSameHits(one.edges, other.edges, "edge-edge");
        EXPECT_EQ(other.positions, one.positions);
    }
}

TEST(SolverThreadsTest, StepThreadCountStaysWithinTheRequestAndTheProcessors)
{
    const int usable = SolverThreads::UsableProcessors();
    ASSERT_GE(usable, 1);
    struct Case
    {
        int requested;
        SolverThreads::Policy policy;
        int exactly; // 0: anything from 1 to the capped request
    };
    const Case cases[] = {
        {1, SolverThreads::Policy::FollowFreeCores, 1}, {3, SolverThreads::Policy::Exact, std::min(3, usable)},
        {0, SolverThreads::Policy::Exact, usable},      {usable + 5, SolverThreads::Policy::Exact, usable},
        {0, SolverThreads::Policy::FollowFreeCores, 0}, {usable + 5, SolverThreads::Policy::FollowFreeCores, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "requested " << c.requested << ", exact " << (c.exactly != 0));
        SolverThreads threads;
        threads.Configure(c.requested, c.policy);
        EXPECT_LE(threads.Requested(), usable);
        for (int k = 0; k < 3; ++k) {
            const int team = threads.NextTeamSize(1u << 24);
            if (c.exactly != 0) {
                EXPECT_EQ(team, c.exactly);
            } else {
                EXPECT_GE(team, 1);
                EXPECT_LE(team, threads.Requested());
            }
        }
    }
    // A small cloth gets no more threads than it has work for, whatever the request.
    struct WorkCase
    {
        int requested;
        uint32_t vertices;
        uint32_t perThread;
        int team;
    };
    const uint32_t per = SolverThreads::kVerticesPerThread;
    const WorkCase workCases[] = {
        {usable, 0, per, 1},
        {usable, per - 1, per, 1},
        {usable, 2 * per, per, std::min(2, usable)},
        {usable, 2 * per + per / 2, per, std::min(2, usable)},
        {1, 100 * per, per, 1},
        {usable, 100 * per, per, usable},
        {usable, 3, 0, usable},
    };
    for (const WorkCase& c : workCases) {
        SCOPED_TRACE(testing::Message() << c.vertices << " vertices, " << c.perThread << " a thread");
        SolverThreads threads;
        threads.Configure(c.requested, SolverThreads::Policy::Exact);
        threads.SetVerticesPerThread(c.perThread);
        EXPECT_EQ(threads.NextTeamSize(c.vertices), c.team);
    }
}

TEST(SolverThreadsTest, FreeProcessorsCountOnlyOtherLoadOnTheProcessorsOfTheMask)
{
    // Eight processors; each case gives the ticks each of them spent busy within a window of 100
    // ticks, this process's own ticks in it and the processors the process may run on.
    struct Case
    {
        const char* what;
        std::vector<int> mask;
        std::vector<uint64_t> busy;
        uint64_t own;
        int free;
    };
    const Case cases[] = {
        {"quiet machine", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 8},
        {"own threads busy everywhere", {0, 1, 2, 3, 4, 5, 6, 7}, {100, 100, 100, 100, 100, 100, 100, 100}, 800, 8},
        {"others on half the mask", {0, 1, 2, 3, 4, 5}, {100, 100, 100, 0, 0, 0, 0, 0}, 0, 3},
        {"others and own share the mask", {0, 1, 2, 3, 4, 5}, {100, 100, 100, 100, 100, 100, 0, 0}, 300, 3},
        {"others only outside the mask", {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0, 100, 100}, 0, 6},
        {"a little background load", {0, 1, 2, 3}, {10, 20, 0, 5, 100, 100, 100, 100}, 0, 4},
        {"more than half a processor", {0, 1, 2, 3}, {30, 30, 0, 0, 0, 0, 0, 0}, 0, 3},
        {"all of it taken", {2, 3}, {0, 0, 100, 100, 0, 0, 0, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cpu_set_t mask;
        CPU_ZERO(&mask);
        for (int cpu : c.mask)
            CPU_SET(cpu, &mask);
        SolverThreads::LoadSample older;
        SolverThreads::LoadSample newer;
        older.valid = newer.valid = true;
        older.ownTicks = 1000;
        newer.ownTicks = 1000 + c.own;
        for (uint64_t busy : c.busy) {
            older.processors.push_back({5000, 7000});
            newer.processors.push_back({5000 + busy, 7000 + 100 - busy});
        }
        EXPECT_EQ(SolverThreads::FreeProcessors(mask, older, newer), c.free);
    }
    // Samples that do not tell: every processor of the mask.
    cpu_set_t mask;
    CPU_ZERO(&mask);
    CPU_SET(1, &mask);
    CPU_SET(4, &mask);
    SolverThreads::LoadSample none;
    SolverThreads::LoadSample close;
    close.valid = true;
    close.processors.assign(8, {100, 100});
    EXPECT_EQ(SolverThreads::FreeProcessors(mask, none, close), 2);
    EXPECT_EQ(SolverThreads::FreeProcessors(mask, close, close), 2);
    // This machine does say how busy it is.
    SolverThreads::LoadSample now;
    SolverThreads::ReadLoad(now);
    EXPECT_TRUE(now.valid);
}

TEST(SolverThreadsTest, LoadFiguresAreThoseTheKernelListsForEveryProcessorAndThisProcess)
{
    // The processors' lines of /proc/stat: the total line and what follows them are not read, nor
    // a line the read cut off.
    struct Case
    {
        const char* what;
        const char* text;
        bool any;
        std::vector<SolverThreads::ProcessorTicks> ticks;
    };
    const Case cases[] = {
        {"two processors",
         "cpu  9 9 9 9 9 9 9 9 9 9\ncpu0 1 2 3 40 50 6 7 8 100 200\ncpu1 10 0 0 5 0 0 0 1 0 0\nintr 7 1 2\n",
         true,
         {{1 + 2 + 3 + 6 + 7 + 8, 40 + 50}, {11, 5}}},
        {"a gap in the numbers",
         "cpu0 1 0 0 1 0 0 0 0\ncpu3 2 0 0 3 0 0 0 0\nctxt 5\n",
         true,
         {{1, 1}, {0, 0}, {0, 0}, {2, 3}}},
        {"the last line cut off", "cpu0 1 1 1 1 1 1 1 1\ncpu1 5 5 5 5", true, {{6, 2}}},
        {"a short line does not run on into the next", "cpu0 4 0 0 9\ncpu1 1 0 0 2 0 0 0 0\n", true, {{4, 9}, {1, 2}}},
        {"no processor lines", "cpu  1 2 3 4\nintr 1\n", false, {}},
        {"nothing", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SolverThreads::ProcessorTicks> ticks;
        EXPECT_EQ(SolverThreads::ParseProcessorTicks(c.text, ticks), c.any);
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (size_t k = 0; k < ticks.size(); ++k) {
            EXPECT_EQ(ticks[k].busy, c.ticks[k].busy) << "processor " << k;
            EXPECT_EQ(ticks[k].idle, c.ticks[k].idle) << "processor " << k;
        }
    }

    // This process's ticks are those /proc/self/stat gives (utime and stime, the 14th and 15th
    // fields): taken between two reads of that file, they lie between the two.
    const auto statTicks = [] {
        std::ifstream file("/proc/self/stat");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        uint64_t user = 0, system = 0;
        for (int k = 3; k <= 15 && fields >> field; ++k) {
            if (k == 14)
                user = std::stoull(field);
            if (k == 15)
                system = std::stoull(field);
        }
        return user + system;
    };
    // Enough work for some ticks, so that a wrong unit shows. The work is counted in this process's
    // own processor time, not the clock's: on a busy machine 120 ms of the clock may hold fewer ticks.
    volatile double sink = 0.0;
    while (statTicks() < 8u)
        sink = sink + 1.0;
    const uint64_t before = statTicks();
    uint64_t own = 0;
    ASSERT_TRUE(SolverThreads::ReadOwnTicks(own));
    const uint64_t after = statTicks();
    EXPECT_GE(before, 5u);
    EXPECT_LE(before, own);
    EXPECT_LE(own, after);

    // And the kept-open /proc/stat gives every usable processor's figures on every read, growing.
    SolverThreads::LoadSample first;
    SolverThreads::ReadLoad(first);
    SolverThreads::LoadSample second;
    second.processors.assign(first.processors.size() + 3, {1u << 30, 1u << 30});
    SolverThreads::ReadLoad(second);
    ASSERT_TRUE(first.valid && second.valid);
    EXPECT_EQ(second.processors.size(), first.processors.size());
    cpu_set_t mask;
    CPU_ZERO(&mask);
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    for (size_t cpu = 0; cpu < first.processors.size(); ++cpu) {
        if (!CPU_ISSET(cpu, &mask))
            continue;
        EXPECT_GT(first.processors[cpu].busy + first.processors[cpu].idle, 0u) << "processor " << cpu;
        EXPECT_GE(second.processors[cpu].busy, first.processors[cpu].busy) << "processor " << cpu;
        EXPECT_GE(second.processors[cpu].idle, first.processors[cpu].idle) << "processor " << cpu;
    }
}
