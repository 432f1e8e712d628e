// Fabrics in the program as it is wired: a change of a fabric's physical values reaches the pieces
// cut from it and the running cloth, and the pattern code's own fabrics are made by the library.

#include "../pattern/piece/PieceTestSupport.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryFabricHost.h"
#include "engine/material/Fabric.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/wiring/EngineWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace Velira;

namespace {

// Pieces in the wired pattern editor, and, once Simulate ran, the library's cloth controller over
// them with its solver built. Everything leaves the editor and the library again at the end.
struct WiredGarment
{
    WiredGarment() : editor(*GetWiredPatternEditor()) {}
    WiredGarment(const WiredGarment&) = delete;
    WiredGarment& operator=(const WiredGarment&) = delete;
    ~WiredGarment()
    {
        // The records the test's commands left on the editor's stack hold its materials.
        editor.RemoveGarmentUndoRecords();
        // The library lets the controller go: it gives the pieces back their references.
        Library::RemoveClothController(cloth);
        editor.patterns.clear();
    }

    // A meshed 60 x 40 mm rectangle of the fabric, placed side by side with the others in the
    // editor.
    Pattern& AddPiece(Fabric& fabric)
    {
        std::unique_ptr<Pattern> piece = PieceTest::MakeRectanglePiece(60.f, 40.f, 10.f);
        piece->GenerateMesh(false, false);
        piece->SetFabric(&fabric);
        pieces.push_back(std::move(piece));
        editor.patterns.push_back(pieces.back().get());
        return *pieces.back();
    }

    // The program's cloth controller over the editor's pieces, its solver built unless asked not to.
    ClothController& Simulate(bool setUp = true)
    {
        ClothItems items;
        editor.CollectClothItems(items);
        cloth = new ClothController(items, {}, Library::GetClothDisplayState());
        Library::AddController(cloth);
        if (setUp)
            cloth->SetUpSimulation();
        return *cloth;
    }

    // The solver triangle records of the piece's mesh triangles, in triangle order (-1 for a
    // triangle the solver does not hold).
    std::vector<const DeforTarvicTriangle*> SolverTriangles(const Pattern& piece) const
    {
        std::vector<const DeforTarvicTriangle*> records;
        const qint32 index = cloth->IndexOfPattern(&piece);
        for (quint32 t = 0; t < piece.triangleCount; ++t) {
            const qint32 s = cloth->patterns.LookupTriangleIndex({index, static_cast<qint32>(t)});
            records.push_back(s >= 0 ? &cloth->elements.triangleRecords[static_cast<std::size_t>(s)] : nullptr);
        }
        return records;
    }

    PatternEditor& editor;
    Fabric denim;
    Fabric silk;
    std::vector<std::unique_ptr<Pattern>> pieces;
    ClothController* cloth = nullptr;
};

} // namespace

// The slots hold the library's own fabric host and handler.
TEST(FabricHost, TheWiringGivesFabricsAndThePatternCodeTheLibrarysHostAndHandler)
{
    WireEngine();
    EXPECT_EQ(Services::Get<IFabricHost>(), static_cast<IFabricHost*>(&Library::GetFabricHost()));
    EXPECT_EQ(Services::Get<IFabricHandler>(), static_cast<IFabricHandler*>(&Library::GetFabricHandler()));
    // Fabrics made by name take the library's names.
    const QString next = Library::MakeNewElementName(ElementType::Fabric);
    EXPECT_EQ(Fabric(QString(), true, false, false, false).GetName(), next);
    const QString copy = Library::MakeUniqueName(ElementType::Fabric, QStringLiteral("Denim"));
    EXPECT_NE(copy, QStringLiteral("Denim"));
    EXPECT_EQ(Fabric(QStringLiteral("Denim"), true, true, false, false).GetName(), copy);
}

// A new weft stretch of a fabric becomes the solver's weft stiffness of every triangle of every
// piece cut from it while the cloth runs; the pieces of another fabric and the other stiffnesses
// keep theirs.
TEST(FabricHost, ChangingWeftStretchReachesTheSolverTrianglesOfEveryPieceOfTheFabric)
{
    WiredGarment garment;
    garment.denim.SetStretchWeft(120000.f);
    garment.silk.SetStretchWeft(30000.f);
    Pattern& front = garment.AddPiece(garment.denim);
    Pattern& back = garment.AddPiece(garment.denim);
    Pattern& lining = garment.AddPiece(garment.silk);
    ClothController& cloth = garment.Simulate();
    ASSERT_TRUE(cloth.IsSolverReady());
    for (const Pattern* piece : {&front, &back, &lining}) {
        ASSERT_GT(piece->triangleCount, 0u);
        for (const DeforTarvicTriangle* record : garment.SolverTriangles(*piece))
            ASSERT_NE(record, nullptr) << "every triangle of a simulated piece is in the solver";
    }
    const float warpBefore = garment.SolverTriangles(front)[0]->stretchWarp;
    // The cloth runs: switched on, it steps and its pieces follow the solver.
    cloth.active = true;
    const auto step = [&cloth] {
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(cloth.Update(0.01f));
    };
    const std::vector<float> restPositions = front.positions3D;
    step();
    EXPECT_NE(front.positions3D, restPositions) << "the cloth is running";

    garment.denim.SetStretchWeft(450000.f);
    step();

    EXPECT_EQ(garment.denim.GetStretchWeft(), 450000.f);
    for (const Pattern* piece : {&front, &back}) {
        for (const DeforTarvicTriangle* record : garment.SolverTriangles(*piece)) {
            EXPECT_EQ(record->stretchWeft, 450000.f);
            EXPECT_EQ(record->stretchWarp, warpBefore);
        }
    }
    for (const DeforTarvicTriangle* record : garment.SolverTriangles(lining))
        EXPECT_EQ(record->stretchWeft, 30000.f);
}

// While the controller's solver is not built a new value only changes the fabric; the solver built
// afterwards takes it from the fabric.
TEST(FabricHost, WithoutABuiltSolverOnlyTheFabricChanges)
{
    WiredGarment garment;
    Pattern& piece = garment.AddPiece(garment.denim);
    ClothController& cloth = garment.Simulate(false);
    ASSERT_FALSE(cloth.IsSolverReady());
    garment.denim.SetStretchWeft(80000.f);
    garment.denim.SetDensity(0.0009f);
    EXPECT_EQ(garment.denim.GetStretchWeft(), 80000.f);
    EXPECT_TRUE(cloth.elements.triangleRecords.empty());
    cloth.SetUpSimulation();
    for (const DeforTarvicTriangle* record : garment.SolverTriangles(piece)) {
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->stretchWeft, 80000.f);
    }
}

// A piece that holds a fabric only in a partial physical-property region follows that fabric's new
// values there (the region adds them to the piece's own), and a new density of the piece's own
// fabric keeps the offsets its regions add.
TEST(FabricHost, PiecesKeepTheirRegionOffsetsWhenAFabricChanges)
{
    WiredGarment garment;
    garment.denim.SetDensity(0.0004f);
    garment.denim.SetStretchWeft(100000.f);
    garment.silk.SetStretchWeft(20000.f);
    garment.silk.SetDensity(0.f);
    Pattern& piece = garment.AddPiece(garment.denim);
    const std::vector<qint32> region = {0, 1, 2};
    piece.AddPartialPhysicalPropertyRegion(&garment.silk.physical, region);
    garment.Simulate();
    const auto inRegion = [&region](std::size_t t) { return t < region.size(); };
    {
        const std::vector<const DeforTarvicTriangle*> records = garment.SolverTriangles(piece);
        ASSERT_GT(records.size(), region.size());
        EXPECT_EQ(records[0]->stretchWeft, 120000.f);
        EXPECT_EQ(records.back()->stretchWeft, 100000.f);
    }

    garment.silk.SetStretchWeft(50000.f);
    garment.silk.SetDensity(0.0001f);
    garment.denim.SetDensity(0.0006f);

    const std::vector<const DeforTarvicTriangle*> records = garment.SolverTriangles(piece);
    for (std::size_t t = 0; t < records.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_FLOAT_EQ(records[t]->stretchWeft, inRegion(t) ? 150000.f : 100000.f);
        EXPECT_FLOAT_EQ(records[t]->density, inRegion(t) ? 0.0007f : 0.0006f);
    }
}

// A new physical property of a fabric gives the skive fabrics of its pieces' internal shapes the
// fabric's values again, the six the percentage scales as the share the region takes away; a bond
// fabric keeps its own values.
TEST(FabricHost, SkiveFabricsOfInternalShapesFollowTheirPiecesFabric)
{
    WiredGarment garment;
    Pattern& piece = garment.AddPiece(garment.denim);
    const auto addShape = [&piece](bool skive, int percent) {
        auto shape = std::make_unique<Shape2D>();
        PatternTest::BuildStraightOutline(*shape, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, true);
        shape->m_Fabric = Services::Get<IFabricHandler>()->CopyPhysicalValues(nullptr, Fabric());
        shape->m_UsesDefaultFabric = !skive;
        shape->m_FabricPercent = percent;
        piece.InternalShapes.push_back(shape.get());
        return shape;
    };
    const std::unique_ptr<Shape2D> skive = addShape(true, 40);
    const std::unique_ptr<Shape2D> bond = addShape(false, 100);
    const PatternPhysicalProperty bondValues = bond->m_Fabric->physical;

    PatternPhysicalProperty values;
    values.name = QStringLiteral("Heavy");
    values.density = 0.001f;
    values.stretchWeft = 200000.f;
    values.shear = 50000.f;
    values.friction = 0.2f;
    garment.denim.SetPhysicalProperty(values);

    const PatternPhysicalProperty& scaled = skive->m_Fabric->physical;
    EXPECT_EQ(scaled.name, QStringLiteral("Heavy"));
    EXPECT_FLOAT_EQ(scaled.density, 0.001f * -0.6f);
    EXPECT_FLOAT_EQ(scaled.stretchWeft, 200000.f * -0.6f);
    EXPECT_FLOAT_EQ(scaled.shear, 50000.f * -0.6f);
    EXPECT_FLOAT_EQ(scaled.friction, 0.2f);
    EXPECT_TRUE(bond->m_Fabric->physical.IsEqual(bondValues));
    piece.InternalShapes.clear();
}

// The fabrics of lines and shapes are made, copied and deleted by the library's handler: a copy
// carries the whole physical record and a shape copied with its own fabric gets a fabric of its own.
TEST(FabricHost, TheHandlerCopiesPhysicalValuesIntoNewAndExistingFabrics)
{
    WireEngine();
    IFabricHandler& handler = *Services::Get<IFabricHandler>();
    Fabric source;
    source.physical.stretchWarp = 7777.f;
    source.physical.vertexValue = 0.25f;
    source.physical.name = QStringLiteral("Tape");

    Fabric* made = handler.CopyPhysicalValues(nullptr, source);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &source);
    EXPECT_EQ(made->physical.stretchWarp, 7777.f);
    EXPECT_EQ(made->physical.vertexValue, 0.25f);
    EXPECT_EQ(made->physical.name, QStringLiteral("Tape"));
    source.physical.stretchWarp = 1.f;
    EXPECT_EQ(handler.CopyPhysicalValues(made, source), made);
    EXPECT_EQ(made->physical.stretchWarp, 1.f);
    handler.DeleteFabric(made);
    handler.DeleteFabric(nullptr);
}

// Only a pattern other than a piping strip makes a fabric placeable.
TEST(FabricHost, APipingStripAloneDoesNotMakeItsFabricPlaceable)
{
    WiredGarment garment;
    auto strip = std::make_unique<PipingPattern>(100.f, 10.f, 0);
    strip->SetFabric(&garment.silk);
    garment.editor.patterns.push_back(strip.get());
    IFabricHost& host = *Services::Get<IFabricHost>();
    EXPECT_FALSE(host.IsFabricOnPlaceablePattern(garment.silk));
    garment.AddPiece(garment.silk);
    EXPECT_TRUE(host.IsFabricOnPlaceablePattern(garment.silk));
    EXPECT_FALSE(host.IsFabricOnPlaceablePattern(garment.denim));
    garment.editor.patterns.clear();
}

// Piece records before version 202 hold the front material of the piece's fabric: the handler
// reads it into the fabric's front face material; a cut record is refused.
TEST(FabricHost, TheHandlerReadsTheFrontMaterialOfOldPieceRecords)
{
    WireEngine();
    IFabricHandler& handler = *Services::Get<IFabricHandler>();
    const auto writeRecord = [](FILE* stream) {
        for (int colour = 0; colour < 8; ++colour) {
            const Material::Rgba value = {0.1f * float(colour), 0.5f, 0.25f, 1.f};
            BinaryRecord::Write(stream, value);
        }
        BinaryRecord::Write(stream, std::array<float, 2>{9.f, 10.f});        // shininess
        BinaryRecord::Write(stream, std::array<qint32, 2>{0x0302, 0x0303});  // blending
        BinaryRecord::Write(stream, Material::Rgba{0.f, 0.f, 0.f, 0.f});     // transparent colour
        BinaryRecord::Write(stream, qint32(0));                              // opacity mode
        BinaryRecord::Write(stream, std::array<float, 3>{0.2f, 0.4f, 0.6f}); // base colour
        BinaryRecord::Write(stream, std::array<float, 3>{1.f, 1.f, 0.f});    // factors, reserved
        BinaryRecord::Write(stream, qint32(0));                              // no textures
    };
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "whole");
        std::unique_ptr<FILE, int (*)(FILE*)> stream(std::tmpfile(), &std::fclose);
        ASSERT_NE(stream, nullptr);
        writeRecord(stream.get());
        BinaryRecord::Write(stream.get(), qint32(4711));
        const long size = std::ftell(stream.get());
        std::fflush(stream.get());
        if (cut) {
            ASSERT_EQ(ftruncate(fileno(stream.get()), 60), 0);
        }
        std::rewind(stream.get());
        Fabric fabric;
        ASSERT_NE(fabric.GetMaterial(0), nullptr);
        EXPECT_EQ(handler.ReadFrontMaterial(stream.get(), 201, QString(), fabric), !cut);
        if (cut)
            continue;
        const Material& front = *fabric.GetMaterial(0);
        EXPECT_EQ(front.m_DiffuseFront, (Material::Rgba{0.2f, 0.5f, 0.25f, 1.f}));
        EXPECT_EQ(front.m_BaseColor, (std::array<float, 3>{0.2f, 0.4f, 0.6f}));
        qint32 next = 0;
        ASSERT_TRUE(BinaryRecord::Read(stream.get(), next));
        EXPECT_EQ(next, 4711) << "the record is read to its end and no further";
        EXPECT_EQ(std::ftell(stream.get()), size);
    }
}

// A fabric's face materials reach the render shapes of its pieces on the cloth: after a face comes
// into use the refresh gives the piece's back mesh the new back material, and switching the face
// off for the library's selected fabrics rebuilds the render shapes with the front one again.
TEST(FabricHost, FaceMaterialsOfAFabricReachTheRenderShapesOfItsPieces)
{
    Transformer3D node;
    WiredGarment garment;
    Pattern& piece = garment.AddPiece(garment.denim);
    ClothController& cloth = garment.Simulate();
    cloth.clothNode = &node;
    cloth.displayMode = 0; // two-sided shapes: a material mesh per face
    ASSERT_NE(cloth.CreatePatternMatShape(piece), nullptr);
    ASSERT_TRUE(cloth.HasRenderShapes());
    MatMesh* backMesh = piece.FindMatMesh(1);
    ASSERT_NE(backMesh, nullptr);
    Material* front = garment.denim.GetMaterial(0);
    EXPECT_EQ(backMesh->GetMaterial(), front);

    Material* back = garment.denim.SetFaceInUse(true, 1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(backMesh->GetMaterial(), front) << "nothing refreshed yet";
    garment.denim.RefreshPatternMaterials();
    EXPECT_EQ(backMesh->GetMaterial(), back);

    Library::Fabrics().push_back(&garment.denim);
    garment.denim.selected = true;
    Fabric::SetFaceInUseForSelection(false, 1);
    std::vector<Fabric*>& fabrics = Library::Fabrics();
    fabrics.erase(std::remove(fabrics.begin(), fabrics.end(), &garment.denim), fabrics.end());
    EXPECT_FALSE(garment.denim.useBackFace);
    // The command builds the cloth's render shapes again: the new back mesh shows the front.
    backMesh = piece.FindMatMesh(1);
    ASSERT_NE(backMesh, nullptr);
    EXPECT_EQ(backMesh->GetMaterial(), front);
    EXPECT_EQ(piece.matShape->parent, &node);
    // The library keeps a removed cloth's display mode for the next one: leave it as it was.
    cloth.displayMode = Library::GetClothDisplayState().displayMode;
}

// The fabric commands reach the running cloth too: the per-vertex value becomes the pressure of
// every piece of the fabric, and after a fabric file was loaded the active pieces take all its
// values again.
TEST(FabricHost, FabricCommandsHandTheirValuesToThePiecesInTheCloth)
{
    WiredGarment garment;
    Pattern& front = garment.AddPiece(garment.denim);
    Pattern& lining = garment.AddPiece(garment.silk);
    garment.Simulate();

    garment.denim.physical.vertexValue = 0.5f;
    garment.denim.PushVertexValueToPatterns();
    EXPECT_EQ(front.Pressure, 0.5f);
    EXPECT_EQ(lining.Pressure, 0.f);
    for (const DeforTarvicTriangle* record : garment.SolverTriangles(front))
        EXPECT_EQ(record->pressure, 0.5f);

    // As a loaded fabric file leaves it: values stored without their pushes.
    garment.denim.physical.stretchWarp = 333000.f;
    garment.denim.physical.friction = 0.4f;
    garment.denim.ReapplyPhysicalProperty();
    for (const DeforTarvicTriangle* record : garment.SolverTriangles(front)) {
        EXPECT_EQ(record->stretchWarp, 333000.f);
        EXPECT_EQ(record->friction, 0.4f);
    }
    for (const DeforTarvicTriangle* record : garment.SolverTriangles(lining))
        EXPECT_NE(record->stretchWarp, 333000.f);
}
