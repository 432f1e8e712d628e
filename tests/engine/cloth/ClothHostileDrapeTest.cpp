// Drapes of garments that once tore the cloth apart: pieces sewn across metres, a very long piece,
// a fabric changed while the cloth moves, pieces whose cloth does not fit their pattern. After
// every step of the settling and of the simulation that follows, every edge of every piece's mesh
// is at most kMostEdgeStretch times as long in 3D as in 2D, and every position is a number near
// the garment.
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/material/PatternPhysicalProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <string>

using namespace Velira;
using namespace ClothGarmentTest;

namespace ClothHostileDrapeTestDetail {

// The settings the program starts with, the ground included, made active for the test.
struct SettingsWithGround
{
    SettingsWithGround() { settings.SetThreadCount(2); }
    SimulationProperties settings;
    ScopedService<SimulationProperties> settingsSlot{&settings};
};

// An upright piece of columns x rows vertices 20 mm apart whose lower left corner stands at
// `at` in 3D and at `origin` in 2D.
Pattern& UprightPiece(Garment& garment, int columns, int rows, const vec2& origin, const vec3& at)
{
    return garment.Add(GridPiece(
        columns, rows, 20.f * static_cast<float>(columns - 1), 20.f * static_cast<float>(rows - 1), origin,
        [at](int c, int r) { return at + vec3(20.f * static_cast<float>(c), 20.f * static_cast<float>(r), 0.f); }));
}

// Two pieces of 200 x 260 and 140 x 260 mm with the first's right side sewn to the second's left,
// the second `gap` mm to the right of the first in 3D, the pair `far` mm from the origin.
void SewnPair(Garment& garment, float gap, float far)
{
    Pattern& a = UprightPiece(garment, 11, 14, {}, {far, 500.f, 0.f});
    Pattern& b = UprightPiece(garment, 8, 14, {250.f, 0.f}, {far + 200.f + gap, 500.f, 0.f});
    garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
}

// Every 3D position of the piece taken by another of its vertices, in an order fixed by the seed:
// a cloth built from another mesh's positions.
void ScrambleCloth(Pattern& piece)
{
    std::vector<std::size_t> order(piece.positions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    const std::vector<float> kept = piece.positions3D;
    for (std::size_t v = 0; v < order.size(); ++v)
        std::copy_n(kept.begin() + static_cast<std::ptrdiff_t>(3 * order[v]), 3,
                    piece.positions3D.begin() + static_cast<std::ptrdiff_t>(3 * v));
}

// The piece's cloth blown up `factor` times about its first vertex.
void BlowUpCloth(Pattern& piece, float factor)
{
    const vec3 centre = PositionOf(piece, 0);
    for (std::size_t k = 0; k < piece.positions3D.size(); ++k)
        piece.positions3D[k] =
            centre[static_cast<int>(k % 3)] + factor * (piece.positions3D[k] - centre[static_cast<int>(k % 3)]);
}

} // namespace ClothHostileDrapeTestDetail

using namespace ClothHostileDrapeTestDetail;

TEST(ClothHostileDrape, NoStepOfTheDrapeStretchesAnEdgeFarBeyondItsPiece)
{
    SettingsWithGround active;
    // Fabrics a piece is changed to while it drapes: stiffer and heavier than any cloth, then
    // hardly a cloth at all.
    PatternPhysicalProperty rigid;
    rigid.stretchWeft = rigid.stretchWarp = rigid.shear = 1e9f;
    rigid.bendingWeft = rigid.bendingWarp = 1e7f;
    rigid.density = 3e-2f;
    PatternPhysicalProperty limp;
    limp.stretchWeft = limp.stretchWarp = limp.shear = 1.f;
    limp.bendingWeft = limp.bendingWarp = 0.f;
    limp.density = 3e-5f;
    Fabric rigidFabric;
    rigidFabric.SetPhysicalProperty(rigid);
    Fabric limpFabric;
    limpFabric.SetPhysicalProperty(limp);

    struct Case
    {
        const char* name;
        std::function<void(Garment&)> make;
        // Runs before the settling's tick or the simulation's frame of that number (settling
        // ticks first).
        std::function<void(Garment&, int step)> during;
    };
    const auto nothing = [](Garment&, int) {};
    const Case cases[] = {
        {"two pieces sewn across 3 m, 2 m from the body", [](Garment& g) { SewnPair(g, 3000.f, 2000.f); }, nothing},
        {"a piece 6 m long",
         [](Garment& g) {
             UprightPiece(g, 301, 6, {}, {-3000.f, 800.f, 0.f});
         },
         nothing},
        {"a fabric changed while the cloth drapes", [](Garment& g) { SewnPair(g, 100.f, 0.f); },
         [&](Garment& g, int step) {
             if (step == 5)
                 g.pieces[0]->SetFabric(&rigidFabric);
             if (step == 25)
                 g.pieces[1]->SetFabric(&limpFabric);
             if (step == 45)
                 g.pieces[0]->SetFabric(&limpFabric);
         }},
        {"a piece whose cloth is another mesh's",
         [](Garment& g) {
             SewnPair(g, 100.f, 0.f);
             ScrambleCloth(*g.pieces[1]);
         },
         nothing},
        {"a piece whose cloth was saved blown up",
         [](Garment& g) {
             SewnPair(g, 100.f, 0.f);
             BlowUpCloth(*g.pieces[0], 30.f);
         },
         nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garment garment;
        c.make(garment);
        ClothController& cloth = garment.Build();
        int step = 0;
        bool bounded = true;
        const auto check = [&] {
            const ClothFit shape = FitOf(garment.pieces);
            if (bounded &&
                (!shape.finite || !(shape.worstStretch <= kMostEdgeStretch * 1.001f) || !(shape.farthest < 20000.f))) {
                ADD_FAILURE() << "after step " << step << ": an edge " << shape.worstStretch
                              << " times its length in 2D, positions " << (shape.finite ? "" : "not ")
                              << "finite, the farthest " << shape.farthest << " mm away";
                bounded = false;
            }
            ++step;
        };
        // As the 3D view drapes: settling after settling while a seam is open, the last welds it
        // wherever it is, then the simulation's frames.
        for (int settling = 1; cloth.NeedsSettling() && settling <= 5; ++settling) {
            Settle(
                cloth,
                [&](int) {
                    check();
                    c.during(garment, step);
                },
                settling == 5);
        }
        const SimulationProperties& settings = SimulationProperties::GetActive();
        const int substeps = static_cast<int>(settings.numberOfSimulation);
        for (int frame = 0; frame < 40; ++frame) {
            c.during(garment, step);
            if (!cloth.IsSolverReady())
                cloth.SetUpSimulation();
            cloth.PrepareStep();
            ASSERT_TRUE(cloth.Update(settings.timeStep / static_cast<float>(substeps), &settings.parameters));
            check();
        }
        EXPECT_FALSE(cloth.HasUnmergedSeam());
    }
}
