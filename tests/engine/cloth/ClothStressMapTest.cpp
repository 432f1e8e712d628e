#include "ClothGarmentTestSupport.h"

#include "engine/cloth/StressMapSettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// The program's map settings back at their start-up values when the test ends.
struct SettingsGuard
{
    ~SettingsGuard() { StressMapSettings::Current() = StressMapSettings(); }
    StressMapSettings& settings = StressMapSettings::Current();
};

// Every solver triangle with the given stiffnesses (weft, warp, bias) and shrinkage.
void SetMaterial(ClothController& cloth, float weft, float warp, float bias, float shrinkageWeft = 1.f)
{
    for (DeforTarvicTriangle& triangle : cloth.elements.triangleRecords) {
        triangle.stretchWeft = weft;
        triangle.stretchWarp = warp;
        triangle.shear = bias;
        triangle.shrinkageWeft = shrinkageWeft;
        triangle.shrinkageWarp = 1.f;
    }
}

// A 10 x 10 patch of two triangles (grain along x) stretched by sx along x and sy along y.
struct StretchedPatch
{
    StretchedPatch(float sx, float sy)
    {
        Pattern& piece = garment.Add(GridPiece(2, 2, 10.f, 10.f, {}, [&](int c, int r) {
            return vec3(10.f * sx * static_cast<float>(c), 10.f * sy * static_cast<float>(r), 0.f);
        }));
        cloth = &garment.Build();
        cloth->SetUpSimulation();
        EXPECT_TRUE(cloth->IsSolverReady());
        EXPECT_EQ(cloth->vertexCount, 4u);
        (void)piece;
    }
    Garment garment;
    ClothController* cloth = nullptr;
};

} // namespace

TEST(ClothStressMap, StrainAndStressOfAStretchedPatchMatchTheHandComputedValues)
{
    // Stretched by 1.2 across the grain (weft) and 1.05 along it (warp). By hand: weft strain 1.2,
    // warp 1.05, either bias |(1.2, 1.05)| / sqrt(2) = 1.59452 / 1.41421 = 1.12750. Stress with
    // weft 1000, warp 2000, bias 500: 0.001 x (R - L) x k = 0.2, 0.1 and 0.0901548.
    struct Case
    {
        const char* name;
        qint32 mode;
        bool warp, weft, bias;
        float shrinkageWeft;
        float expected;
    };
    const Case cases[] = {
        {"strain", 7, true, true, true, 1.f, 1.2f},
        {"strain without weft", 7, true, false, true, 1.f, 1.127503f},
        {"strain of the warp only", 7, true, false, false, 1.f, 1.05f},
        {"strain with every direction off", 7, false, false, false, 1.f, 1.f},
        // The weft rests at 1.25: 1.2 is no stretch, nor is the bias against sqrt(1.25^2 + 1).
        {"strain of a shrunk weft", 7, true, true, true, 1.25f, 1.05f},
        {"stress", 6, true, true, true, 1.f, 0.2f},
        {"stress without weft", 6, true, false, true, 1.f, 0.1f},
        {"stress of the bias only", 6, false, false, true, 1.f, 0.0901548f},
        {"stress with every direction off", 6, false, false, false, 1.f, 0.f},
        {"fit", 8, true, true, true, 1.f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsGuard guard;
        guard.settings.mapKind = StressMapSettings::MapKindOfDisplayMode(c.mode);
        guard.settings.warp = c.warp;
        guard.settings.weft = c.weft;
        guard.settings.bias = c.bias;
        StretchedPatch patch(1.2f, 1.05f);
        ClothController& cloth = *patch.cloth;
        SetMaterial(cloth, 1000.f, 2000.f, 500.f, c.shrinkageWeft);
        cloth.displayMode = c.mode;
        cloth.UpdateStressMap();
        ASSERT_EQ(cloth.mapValues.size(), 4u);
        for (float value : cloth.mapValues)
            EXPECT_NEAR(value, c.expected, 1e-5f);
        EXPECT_NEAR(cloth.GetTriangleMapValue(1), c.expected, 1e-5f);
    }
}

TEST(ClothStressMap, AGarmentAtRestShowsNoStretchAndNoStress)
{
    for (qint32 mode : {6, 7}) {
        SCOPED_TRACE(mode);
        SettingsGuard guard;
        guard.settings.mapKind = StressMapSettings::MapKindOfDisplayMode(mode);
        StretchedPatch patch(1.f, 1.f);
        patch.cloth->displayMode = mode;
        patch.cloth->UpdateStressMap();
        for (float value : patch.cloth->mapValues)
            EXPECT_NEAR(value, mode == 7 ? 1.f : 0.f, 1e-5f);
        EXPECT_EQ(guard.settings.MapColor(patch.cloth->mapValues[0]), vec3(0.f, 1.f, 0.f));
    }
}

TEST(ClothStressMap, OutsideTheMapModesOrBeforeSetUpNothingIsComputed)
{
    SettingsGuard guard;
    StretchedPatch patch(1.5f, 1.f);
    patch.cloth->displayMode = 1;
    patch.cloth->UpdateStressMap();
    EXPECT_TRUE(patch.cloth->mapValues.empty());
    patch.cloth->ClearSimulationData();
    patch.cloth->displayMode = 8;
    patch.cloth->UpdateStressMap();
    EXPECT_TRUE(patch.cloth->mapValues.empty());
}

TEST(ClothStressMap, FitRegionsJoinTrianglesThatShareAVertexAndCountTheirArea)
{
    // Pieces A and B (two triangles each) meet at one welded corner; C stands apart. With weft
    // stiffness 2e5 a stretch of 2 across the grain gives 200, so A and B exceed both thresholds;
    // C, stretched 1.5 with weft stiffness 1e5, gives 50 and exceeds only 20.
    SettingsGuard guard;
    guard.settings.mapKind = 2;
    Garment garment;
    auto stretched = [](vec3 origin, float s) {
        return [origin, s](int c, int r) {
            return origin + vec3(10.f * s * static_cast<float>(c), 10.f * static_cast<float>(r), 0.f);
        };
    };
    Pattern& a = garment.Add(GridPiece(2, 2, 10.f, 10.f, {}, stretched({}, 2.f)));
    Pattern& b = garment.Add(GridPiece(2, 2, 10.f, 10.f, {50.f, 0.f}, stretched({20.f, 10.f, 0.f}, 2.f)));
    Pattern& c = garment.Add(GridPiece(2, 2, 10.f, 10.f, {100.f, 0.f}, stretched({100.f, 0.f, 0.f}, 1.5f)));
    // A's top right corner (vertex 3) is B's bottom left (vertex 0).
    garment.Sew(Seam(a, {3}, b, {0})).engaged = true;
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    ASSERT_EQ(cloth.vertexCount, 11u);
    for (const Pattern* piece : {&a, &b, &c}) {
        const qint32 index = cloth.IndexOfPattern(piece);
        for (qint32 t = 0; t < 2; ++t) {
            DeforTarvicTriangle& triangle =
                cloth.elements
                    .triangleRecords[static_cast<std::size_t>(cloth.patterns.LookupTriangleIndex({index, t}))];
            triangle.stretchWeft = piece == &c ? 1e5f : 2e5f;
            triangle.stretchWarp = 0.f;
            triangle.shear = 0.f;
        }
    }
    cloth.displayMode = 8;
    cloth.UpdateStressMap();
    auto trianglesOf = [&](std::initializer_list<const Pattern*> pieces) {
        std::vector<qint32> triangles;
        for (const Pattern* piece : pieces) {
            for (qint32 t = 0; t < 2; ++t)
                triangles.push_back(cloth.patterns.LookupTriangleIndex({cloth.IndexOfPattern(piece), t}));
        }
        std::sort(triangles.begin(), triangles.end());
        return triangles;
    };
    EXPECT_NEAR(cloth.GetTriangleMapValue(trianglesOf({&c})[0]), 50.f, 1e-2f);
    ASSERT_EQ(cloth.mapRegions[0].size(), 2u);
    EXPECT_EQ(cloth.mapRegions[0][0], trianglesOf({&a, &b}));
    EXPECT_EQ(cloth.mapRegions[0][1], trianglesOf({&c}));
    ASSERT_EQ(cloth.mapRegions[1].size(), 1u);
    EXPECT_EQ(cloth.mapRegions[1][0], trianglesOf({&a, &b}));
    // Six triangles of equal rest area.
    EXPECT_NEAR(cloth.overloadedAreaFraction[0], 1.f, 1e-5f);
    EXPECT_NEAR(cloth.overloadedAreaFraction[1], 4.f / 6.f, 1e-5f);

    // Stepping wraps both ways; the camera looks down the region's mean normal from 1000 away.
    vec3 eye;
    vec3 target;
    ASSERT_TRUE(cloth.SelectNextMapRegion(0, false, eye, target));
    EXPECT_EQ(cloth.currentMapRegion[0], 1);
    EXPECT_EQ(cloth.currentMapList, 0);
    // C's triangle centroids, (100 + 10 + 5) / 3 and so on, average to the middle of its face.
    EXPECT_NEAR(target.x, 107.5f, 1e-3f);
    EXPECT_NEAR(target.y, 5.f, 1e-3f);
    EXPECT_NEAR(eye.z - target.z, 1000.f, 1e-2f);
    ASSERT_TRUE(cloth.SelectNextMapRegion(0, true, eye, target));
    EXPECT_EQ(cloth.currentMapRegion[0], 0);
    ASSERT_TRUE(cloth.SelectNextMapRegion(1, true, eye, target));
    EXPECT_EQ(cloth.currentMapRegion[1], 0);
    EXPECT_EQ(cloth.currentMapList, 1);
    EXPECT_FALSE(cloth.SelectNextMapRegion(2, true, eye, target));

    // At rest (each piece at its flat size, A and B still meeting) nothing is overloaded.
    const std::pair<Pattern*, vec2> placed[] = {{&a, {0.f, 0.f}}, {&b, {10.f, 10.f}}, {&c, {100.f, 0.f}}};
    for (const auto& [piece, origin] : placed) {
        for (std::size_t v = 0; v < 4; ++v) {
            const vec2 p = origin + piece->positions[v] - piece->positions[0];
            piece->positions3D[3 * v] = p.x;
            piece->positions3D[3 * v + 1] = p.y;
        }
    }
    cloth.ClearSimulationData();
    cloth.SetUpSimulation();
    cloth.UpdateStressMap();
    EXPECT_TRUE(cloth.mapRegions[0].empty());
    EXPECT_TRUE(cloth.mapRegions[1].empty());
    EXPECT_EQ(cloth.overloadedAreaFraction[0], 0.f);
    EXPECT_EQ(cloth.currentMapRegion[0], -1);
    EXPECT_EQ(cloth.currentMapList, -1);
    EXPECT_FALSE(cloth.SelectNextMapRegion(0, true, eye, target));
}

TEST(ClothStressMap, ColoursRunFromGreenThroughYellowToRedAndLabelsCarryTheirUnit)
{
    SettingsGuard guard;
    StressMapSettings& settings = guard.settings;
    struct ColourCase
    {
        qint32 kind;
        float value;
        vec3 colour;
    };
    const ColourCase colours[] = {
        {1, 1.0f, {0.f, 1.f, 0.f}},  {1, 1.066f, {1.f, 1.f, 0.f}}, {1, 1.1f, {1.f, 1.f - 0.17f / 0.67f, 0.f}},
        {1, 1.5f, {1.f, 0.f, 0.f}},  {0, -5.f, {0.f, 1.f, 0.f}},   {0, 16.5f, {0.5f, 1.f, 0.f}},
        {2, 100.f, {1.f, 0.f, 0.f}},
    };
    for (const ColourCase& c : colours) {
        SCOPED_TRACE(c.value);
        settings.mapKind = c.kind;
        const vec3 colour = settings.MapColor(c.value);
        EXPECT_NEAR(colour.x, c.colour.x, 1e-4f);
        EXPECT_NEAR(colour.y, c.colour.y, 1e-4f);
        EXPECT_EQ(colour.z, 0.f);
    }
    struct LabelCase
    {
        qint32 kind;
        qint32 unit;
        float value;
        const char* text;
    };
    const LabelCase labels[] = {
        {1, 0, 1.2f, "120.0 %"},    {0, 0, 2.5f, "2.50 kPa"},   {0, 1, 2.5f, "25.51 gf/cm2"},
        {2, 2, 2.5f, "18.78 mmHg"}, {0, 7, 2.5f, "18.78 mmHg"},
    };
    for (const LabelCase& c : labels) {
        SCOPED_TRACE(c.text);
        settings.mapKind = c.kind;
        settings.pressureUnit = c.unit;
        EXPECT_EQ(settings.MapLabel(c.value), QString::fromLatin1(c.text));
    }
}
