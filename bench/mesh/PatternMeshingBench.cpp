// Meshing a pattern piece of 600 x 900 mm with one hole and two internal lines at the mesh
// resolutions users pick: triangulation, refinement and the triangle search grid.

#include "engine/pattern/piece/Pattern.h"

#include "engine/pattern/piece/PieceTestSupport.h"

#include <benchmark/benchmark.h>

using namespace Velira;

namespace {

std::unique_ptr<Pattern> MakePiece(float resolution)
{
    auto piece = PieceTest::MakeRectanglePiece(600.f, 900.f, resolution);
    Shape2D* hole = PieceTest::AddInternalShape(*piece, {{250, 600}, {350, 600}, {350, 750}, {250, 750}}, true, true);
    PieceTest::AddSegmentsPerLine(*piece, *hole, resolution);
    for (const auto& [from, to] : {std::pair<vec2, vec2>{{100, 200}, {500, 300}}, {{150, 450}, {450, 450}}}) {
        Shape2D* line = PieceTest::AddInternalShape(*piece, {from, to}, false, false);
        PieceTest::AddSegmentsPerLine(*piece, *line, resolution);
    }
    return piece;
}

void BM_GeneratePatternMesh(benchmark::State& state)
{
    const auto resolution = static_cast<float>(state.range(0));
    std::unique_ptr<Pattern> piece = MakePiece(resolution);
    for (auto _ : state) {
        piece->GenerateMesh(false, false);
        benchmark::DoNotOptimize(piece->positions3D.data());
    }
    state.counters["vertices"] = static_cast<double>(piece->vertexCount);
    state.counters["triangles"] = static_cast<double>(piece->triangleCount);
}

} // namespace

BENCHMARK(BM_GeneratePatternMesh)->Arg(20)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
