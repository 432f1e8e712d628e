#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/PatternText.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Transformer2D.h"

#include "PieceTestSupport.h"
#include "support/RecordBytes.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;
using VeliraTest::RecordBytes;

namespace PatternRecordTestDetail {

constexpr unsigned kVersion = 265;

// A graphic of the graphics module: its record is a tag.
struct RecordGraphic : FabricShape2D
{
    RecordGraphic(bool isButtonHole, qint32 graphicTag)
        : FabricShape2D(true, false, false, false), buttonHole(isButtonHole), tag(graphicTag)
    {
        type = ElementType::PrintTexture;
    }
    bool StaysAboveGraphics() const override { return buttonHole; }
    bool buttonHole;
    qint32 tag;
};

// Stands in for the graphics module: writes and reads the tag records, and remembers what a
// graphic was read against.
class RecordItems : public IPatternItems
{
public:
    RecordItems() { Register(this); }
    ~RecordItems() override { Register(nullptr); }

    FabricShape2D* CopyGraphic(const FabricShape2D&, Pattern&) override { return nullptr; }
    Shape2D* CopyTextureShape(const Shape2D&, Pattern&) override { return nullptr; }
    void DrawButtonHole2D(FabricShape2D&, int) override {}
    void WriteGraphic(FILE* stream, const FabricShape2D& graphic) override
    {
        BinaryRecord::Write(stream, static_cast<const RecordGraphic&>(graphic).tag);
    }
    FabricShape2D* ReadGraphic(FILE* stream, unsigned int, bool buttonHole, Pattern& pattern,
                               const GraphicRecordBases& bases) override
    {
        qint32 tag = 0;
        if (!BinaryRecord::Read(stream, tag) || tag < 0)
            return nullptr;
        readOn = &pattern;
        startPosition = bases.startPosition;
        return new RecordGraphic(buttonHole, tag);
    }

    Pattern* readOn = nullptr;
    qint32 startPosition = -1;
};

// Stands in for the material module's reading of the front material of old pattern records: a
// marker byte in binary records, a marker line in text ones.
class MaterialReader : public PatternTest::TestFabricHandler
{
public:
    bool ReadFrontMaterial(FILE* stream, unsigned int fileVersion, const QString&, Fabric&) override
    {
        if (fileVersion >= 50)
            return std::fgetc(stream) == 'M';
        int end = -1;
        std::fscanf(stream, "FrontMaterial%n\n", &end);
        return end >= 0;
    }
};

// The 2D editor's node the pieces hang under.
struct EditorNode : Transformer2D
{
    EditorNode() { type = ElementType::PatternEditor; }
    ~EditorNode() override
    {
        while (!children.empty())
            children.front()->DetachFromParent();
    }
};

// A list that owns the pieces it read (the 2D editor and the library keep them in the program).
struct ReadList : PatternList
{
    ~ReadList() override
    {
        for (Pattern* piece : *this) {
            piece->DetachFromParent();
            piece->MinusRefer();
            delete piece;
        }
        clear();
    }
};

// Everything of the garment a pattern block is read against.
struct Garment
{
    Garment()
    {
        for (auto* fabric : {&cotton, &silk}) {
            library.fabrics.push_back(fabric);
            fabrics.push_back(fabric);
        }
        silk.physical.stretchWeft = 5e4f;
        library.current = &cotton;
    }
    bool Read(ReadList& list, const std::vector<unsigned char>& bytes, unsigned int version, qint32 start = 0,
              bool merge = false, int fabricBase = 0, bool ask = false)
    {
        PatternTest::File in = StreamOf(bytes);
        return list.Read(in.get(), version, &node, "/garments/shirt.zpac", start, merge, &fabrics, fabricBase, 0, 0,
                         ask);
    }

    Fabric cotton;
    Fabric silk;
    PieceTest::TestLibrary library;
    FabricLibrary fabrics;
    MaterialReader materials;
    RecordItems items;
    EditorNode node;
};

std::vector<unsigned char> Written(PatternList& list)
{
    PatternTest::File out(std::tmpfile());
    list.Write(out.get());
    return BytesOf(out.get());
}

// A piece with a value in every field of its record.
std::unique_ptr<Pattern> FullPiece(Fabric& fabric)
{
    auto piece = std::make_unique<Pattern>();
    piece->SetFabric(&fabric);
    PatternTest::BuildStraightOutline(*piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    PatternTest::MeshSquare(*piece);
    piece->name = "Front";
    piece->ShrinkageWeft = 0.9f;
    piece->ShrinkageWarp = 1.1f;
    piece->Layer = 2;
    piece->Frozen = true;
    piece->Active = false;
    piece->SimulationThickness = 2.5f;
    piece->Pressure = 7.f;
    piece->Draped = true;
    piece->MeshResolution = 12.f;
    piece->VisualThickness = 1.5f;
    piece->gid.patternGID = 77;
    PieceTest::AddInternalShape(*piece, {{2, 2}, {6, 2}, {4, 6}}, true, true);
    auto* placeholder = new DummyShape2D;
    placeholder->dummyType = 3;
    placeholder->dummyTag = 9;
    piece->DummyShapes.push_back(placeholder);
    piece->OwnedDummyShapes.push_back(placeholder);
    piece->OwnedDummyShapes.owning = true;
    auto* graphic = new RecordGraphic(true, 5);
    piece->PrintTextures.push_back(graphic);
    piece->OwnedPrintTextures.push_back(graphic);
    piece->OwnedPrintTextures.owning = true;
    piece->AddChild(graphic);
    for (std::size_t i = 0; i < piece->positions3D.size(); ++i)
        piece->positions3D[i] += 0.5f * static_cast<float>(i);
    piece->arrangement.name = "Chest";
    piece->arrangement.volumeName = "Torso";
    piece->arrangement.positionX = 0.25f;
    piece->arrangement.offset = 12.f;
    piece->PlacementMatrix = Matrix4::Translation({1.f, 2.f, 3.f});
    for (const qint32 vertex : {1, 3}) {
        auto* pin = new Pin(0.f, vec2(1.f, 2.f), vertex, 40 + vertex, static_cast<qint32>(piece->id));
        piece->Pins->push_back(pin);
        piece->OwnedPins->push_back(pin);
    }
    piece->Strengthened = true;
    piece->Category = "Sleeve";
    piece->Quantity = 2;
    auto property = std::make_unique<PatternPhysicalProperty>();
    property->stretchWeft = -300.f;
    property->density = 1e-4f;
    piece->AddPartialPhysicalPropertyRegion(property.get(), {1});
    piece->OwnedPhysicalProperties.push_back(std::move(property));
    auto* memo = new Memo;
    memo->text = "Cut twice";
    memo->position = vec2(8.f, 2.f);
    PatternText::FindTriangleAt(memo->position, piece->positions, piece->triangleCount, piece->triangles,
                                memo->triangle, memo->weights);
    piece->Memos.push_back(memo);
    return piece;
}

// ---- Pattern blocks of older versions, laid out as those files hold them ------------------------
// One plain piece over the 10 x 10 square of two triangles, with an empty outline, and its fabric
// values in the dynamics record where that record still holds them.
struct OldBlock
{
    explicit OldBlock(unsigned int fileVersion) : v(fileVersion) {}

    void FabricPart(qint32 fabricIndex)
    {
        r << fabricIndex << 0.f << 0.f << 30.f;
        if (v < 210)
            r << 100.f << 100.f;
        r << quint32(4) << quint32(v <= 57 ? 6 : 2);
        for (const quint32 corner : {0u, 1u, 2u, 0u, 2u, 3u})
            r << corner;
        if (v >= 239)
            r << quint32(0);
        for (int i = 0; i < 4; ++i)
            r << vec2(0.f, 0.f);
        if (v < 227)
            r.data.insert(r.data.end(), 32, 0);
        for (const vec2 p : Square())
            r << p;
    }
    void Dynamics()
    {
        if (v >= 200) {
            r << 0.9f << 1.1f << qint32(2);
            r.Flag(true) << 2.5f;
            r.Flag(false);
            if (v > 206)
                r << 7.f;
            return;
        }
        r.String("Cotton") << qint32(2) << 3e-4f << 1e5f << 2e5f << 3e4f << 2000.f;
        if (v > 67)
            r << 3000.f;
        r << 1e-4f << 0.9f << 1.1f << 0.7f << qint32(2);
        r.Flag(true) << 2.5f;
        if (v > 65)
            r << 0.3f;
        if (v > 66)
            r << 0.5f;
        if (v > 70)
            r.Flag(false);
        if (v > 72)
            r << 7.f;
    }
    void Name()
    {
        if (v >= 54) {
            r.String("Front");
        } else if (v >= 51) {
            char field[128] = "Front";
            r.data.insert(r.data.end(), field, field + sizeof field);
        }
    }
    // The outline record of a shape without points and lines.
    void EmptyOutline()
    {
        r.Flag(false).Flag(true) << 1.f << 0.f << quint32(0) << Matrix3::Identity() << quint32(0) << quint32(0);
        if (v >= 53 && v <= 264)
            r << quint32(0);
        if (v >= 76)
            r << qint32(0);
        if (v >= 228)
            r << qint32(0);
        if (v >= 83) {
            r << 1.f << vec4(0.f, 0.f, 0.f, 1.f) << qint32(0);
            r.Flag(false);
        }
        if (v >= 87)
            r.Flag(false);
        if (v >= 251)
            r.Flag(false);
    }
    void Piece(qint32 fabricIndex)
    {
        if (v >= 221)
            r << qint32(0);
        if (v >= 202)
            FabricPart(fabricIndex);
        Dynamics();
        Name();
        r.Flag(true) << 12.f << 1.5f;
        if (v >= 64)
            r << quint32(77);
        if (v < 202)
            r << 'M';
        EmptyOutline();
        r << qint32(0) << qint32(0) << qint32(0); // internal shapes, placeholders, graphics
        if (v < 214)
            r << quint32(0);
        r << 0.f << 0.f; // texture size at creation
        if (v <= 58)
            r << quint32(1) << vec3();
        if (v <= 204)
            r << quint32(4);
        for (std::size_t i = 0; i < 4; ++i) {
            if (v < 200)
                r << qint32(i);
            if (v < 202)
                r << vec2() << Square()[i];
            else if (v <= 204)
                r << vec2() << vec2();
            r << vec3(Square()[i].x, 0.f, Square()[i].y);
        }
        if (v <= 204) {
            r << qint32(0) << quint32(2);
            for (const quint32 corner : {0u, 1u, 2u, 0u, 2u, 3u})
                r << corner;
        }
        r.String("Chest").String("Torso") << qint32(0) << 0.25f << 0.f << 12.f << 0.f;
        r.Flag(false).Flag(false);
        if (v > 87)
            r << qint32(2);
        r << Matrix4::Translation({1.f, 2.f, 3.f});
        if (v >= 63 && v <= 221)
            r.String("dropped").String("dropped");
        if (v >= 70) {
            r << quint32(1);
            Pin pin(0.f, vec2(1.f, 2.f), 3, 41, 0);
            PatternTest::File out(std::tmpfile());
            pin.Write(out.get());
            std::vector<unsigned char> bytes = BytesOf(out.get());
            bytes.resize(v < 209 ? Pin::kRecordSizeWithoutGroup : Pin::kRecordSize);
            r.data.insert(r.data.end(), bytes.begin(), bytes.end());
        }
        if (v >= 208)
            r.Flag(true);
        if (v >= 229 && v <= 264)
            r.String("dropped");
        if (v >= 229)
            r.String("Sleeve") << qint32(2);
        if (v >= 259)
            r << quint32(0);
    }
    std::vector<unsigned char> Block(int pieces)
    {
        if (v >= 91)
            (r << qint32(1) << quint32(2)).String("S").String("M");
        r << quint32(pieces);
        for (int i = 0; i < pieces; ++i)
            Piece(0);
        if (v >= 238) {
            for (int i = 0; i < pieces; ++i)
                r << qint32(-1);
        }
        return r.data;
    }
    static std::vector<vec2> Square() { return {{0, 0}, {10, 0}, {10, 10}, {0, 10}}; }

    unsigned int v;
    RecordBytes r;
};

} // namespace PatternRecordTestDetail

using namespace PatternRecordTestDetail;

TEST(PatternRecord, CurrentBlockReadsBackAsItWasWritten)
{
    Garment garment;
    auto plain = FullPiece(garment.silk);
    auto curved = std::make_unique<CurvedPattern>();
    PatternTest::MeshSquare(*curved);
    curved->m_VertexCount = 3;
    curved->m_TriangleCount = 1;
    curved->m_Indices = {0, 2, 1};
    curved->m_Values = {4, 5};
    curved->positions3D = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto piping = std::make_unique<PipingPattern>();
    piping->PipingLength = 300.f;
    piping->PipingWidth = 9.4f;
    PatternList source;
    for (Pattern* piece :
         {static_cast<Pattern*>(plain.get()), static_cast<Pattern*>(curved.get()), static_cast<Pattern*>(piping.get())})
        source.push_back(piece);
    source.sizeNames = {"S", "M", "L"};
    source.currentSizeIndex = 1;
    plain->SetTwin(piping.get());
    const std::vector<unsigned char> bytes = Written(source);

    ReadList read;
    ASSERT_TRUE(garment.Read(read, bytes, kVersion));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.sizeNames, source.sizeNames);
    EXPECT_EQ(read.currentSizeIndex, 1);
    // Every field came back: written again, the block is the same.
    EXPECT_EQ(Written(read), bytes);

    const Pattern& front = *read[0];
    EXPECT_EQ(front.fabric, &garment.silk);
    EXPECT_EQ(front.name, QString("Front"));
    EXPECT_TRUE(front.IsFrozen());
    EXPECT_EQ(front.Layer, 2);
    EXPECT_EQ(front.positions3D, plain->positions3D);
    EXPECT_EQ(front.InternalShapes.size(), 1u);
    EXPECT_TRUE(front.InternalShapes[0]->m_IsHole);
    EXPECT_EQ(front.OwnedInternalShapes.size(), 1u);
    EXPECT_EQ(front.DummyShapes[0]->dummyType, 3);
    EXPECT_EQ(front.DummyShapes[0]->dummyTag, 9);
    // The graphic is a buttonhole again, a child of the piece, read against the piece.
    ASSERT_EQ(front.PrintTextures.size(), 1u);
    EXPECT_TRUE(front.PrintTextures[0]->StaysAboveGraphics());
    EXPECT_EQ(front.PrintTextures[0]->parent, &front);
    EXPECT_EQ(garment.items.readOn, &front);
    EXPECT_EQ(garment.library.printMaterialUpdates, 3);
    EXPECT_EQ(front.Pins->size(), 2u);
    EXPECT_EQ(front.OwnedPins->size(), 2u);
    EXPECT_EQ((*front.Pins)[1]->patternId, static_cast<qint32>(front.id));
    EXPECT_EQ(front.PinnedVertexFlags, (std::vector<quint8>{0, 1, 0, 1}));
    EXPECT_EQ(front.VertexTriangles.size(), 4u);
    EXPECT_FALSE(front.ArrangementPending);
    ASSERT_EQ(front.PartialPhysicalPropertyRegions.size(), 1u);
    EXPECT_EQ(front.PartialPhysicalPropertyRegions[0].property->stretchWeft, -300.f);
    EXPECT_EQ(front.RegionCorners2D[0], (std::vector<qint32>{0, 2, 3}));
    ASSERT_EQ(front.Memos.size(), 1u);
    EXPECT_EQ(front.Memos[0]->pattern, &front);
    EXPECT_EQ(front.Memos[0]->triangle, 0);
    // The kinds, the curved piece's own mesh and the strip's size.
    const auto* readCurved = dynamic_cast<const CurvedPattern*>(read[1]);
    ASSERT_NE(readCurved, nullptr);
    EXPECT_EQ(readCurved->GetVertexCount(), 3u);
    EXPECT_EQ(readCurved->m_Values, (std::vector<qint32>{4, 5}));
    const auto* readPiping = dynamic_cast<const PipingPattern*>(read[2]);
    ASSERT_NE(readPiping, nullptr);
    EXPECT_EQ(readPiping->PipingWidth, 9.4f);
    EXPECT_TRUE(readPiping->IsSpecialPattern());
    // Twins, pieces under the editor, handed to the library.
    EXPECT_EQ(read[0]->GetTwin(), read[2]);
    EXPECT_EQ(read[2]->GetTwin(), read[0]);
    EXPECT_EQ(read[1]->GetTwin(), nullptr);
    EXPECT_EQ(garment.node.children.size(), 3u);
    EXPECT_EQ(garment.library.shapes.size(), 3u);
    EXPECT_EQ(read[1]->referCount, 1u);
    plain->DetachTwin();
}

TEST(PatternRecord, MergedBlocksAreReadRelativeToWhatWasThere)
{
    Garment garment;
    PatternList source;
    auto left = FullPiece(garment.cotton);
    auto right = FullPiece(garment.silk);
    source.push_back(left.get());
    source.push_back(right.get());
    left->SetTwin(right.get());
    const std::vector<unsigned char> bytes = Written(source);
    left->DetachTwin();

    // Two pieces already open; the file's fabrics come after one fabric already in the library.
    ReadList read;
    ASSERT_TRUE(garment.Read(read, bytes, kVersion));
    Fabric earlier;
    garment.library.fabrics.insert(garment.library.fabrics.begin(), &earlier);
    ASSERT_TRUE(garment.Read(read, bytes, kVersion, 2, true, 1));
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[2]->GetTwin(), read[3]);
    EXPECT_EQ(read[0]->GetTwin(), read[1]);
    EXPECT_EQ(read[2]->fabric, &garment.cotton);
    EXPECT_EQ(read[3]->fabric, &garment.silk);
    EXPECT_EQ(garment.items.startPosition, 2);
}

TEST(PatternRecord, AFabricIndexNamingNoFabricKeepsTheFabricOfTheNewPiece)
{
    Garment garment;
    for (const qint32 index : {-1, 2, 40}) {
        SCOPED_TRACE(index);
        OldBlock block(kVersion - 1);
        block.r << qint32(0) << quint32(0) << quint32(1);
        block.Piece(index);
        block.r << qint32(-1);
        ReadList read;
        ASSERT_TRUE(garment.Read(read, block.r.data, kVersion - 1));
        EXPECT_EQ(read[0]->fabric, &garment.cotton);
    }
}

TEST(PatternRecord, OlderBlocksByVersion)
{
    for (const unsigned int v :
         {264u, 258u, 245u, 229u, 228u, 221u, 220u, 208u, 205u, 204u, 202u, 201u, 199u, 90u, 69u, 57u, 51u, 50u}) {
        SCOPED_TRACE(v);
        Garment garment;
        ReadList read;
        read.sizeNames = {"kept"};
        read.currentSizeIndex = 4;
        ASSERT_TRUE(garment.Read(read, OldBlock(v).Block(1), v));
        ASSERT_EQ(read.size(), 1u);
        const Pattern& piece = *read[0];
        // The size list came with version 91.
        EXPECT_EQ(read.sizeNames, v >= 91 ? QStringList({"S", "M"}) : QStringList({"kept"}));
        EXPECT_EQ(read.currentSizeIndex, v >= 91 ? 1 : 4);
        // The mesh, from the fabric part or from the old per-vertex block.
        EXPECT_EQ(piece.positions, OldBlock::Square());
        EXPECT_EQ(piece.triangles, (std::vector<quint32>{0, 1, 2, 0, 2, 3}));
        ASSERT_EQ(piece.positions3D.size(), 12u);
        EXPECT_EQ(PieceTest::Position3DOf(piece, 2), vec3(10.f, 0.f, 10.f));
        // The dynamics record: layers count from 246, pressure from 73 (and 207 in the newer form),
        // the frozen flag from 71.
        EXPECT_EQ(piece.ShrinkageWarp, 1.1f);
        EXPECT_EQ(piece.Layer, v >= 246 ? 2 : 0);
        EXPECT_EQ(piece.Pressure, (v > 72 && v < 200) || v > 206 ? 7.f : 0.f);
        EXPECT_TRUE(piece.IsActive());
        EXPECT_EQ(piece.name, v >= 51 ? QString("Front") : piece.name);
        EXPECT_EQ(piece.gid.patternGID, v >= 64 ? 77 : 0);
        EXPECT_TRUE(piece.Draped);
        EXPECT_EQ(piece.VisualThickness, 1.5f);
        EXPECT_EQ(piece.arrangement.volumeName, QString("Torso"));
        EXPECT_EQ(piece.arrangement.wrapDirection, v > 87 ? 2 : 1);
        EXPECT_EQ(piece.PlacementMatrix, Matrix4::Translation({1.f, 2.f, 3.f}));
        EXPECT_EQ(piece.Pins->size(), v >= 70 ? 1u : 0u);
        EXPECT_EQ(piece.Strengthened, v >= 208);
        EXPECT_EQ(piece.Category, v >= 229 ? QString("Sleeve") : QString());
        EXPECT_EQ(piece.Quantity, v >= 229 ? 2 : 1);
        // Before 200 every piece kept its own fabric: the dynamics record carried its values (bending
        // warp from 68), and it joined the garment. Versions 200 and 201 carry none, so the new
        // fabric equals the garment's first and shares it; later files name it by index.
        if (v < 200) {
            ASSERT_NE(piece.fabric, nullptr);
            EXPECT_EQ(piece.fabric->physical.stretchWarp, 2e5f);
            EXPECT_EQ(piece.fabric->physical.bendingWarp, v >= 68 ? 3000.f : 2000.f);
            EXPECT_EQ(garment.fabrics.size(), 3u);
            EXPECT_EQ(garment.fabrics.back(), piece.fabric);
        } else {
            EXPECT_EQ(piece.fabric, &garment.cotton);
        }
    }
}

TEST(PatternRecord, OldFilesAskWhetherEqualFabricsAreShared)
{
    struct Case
    {
        const char* name;
        unsigned int version;
        bool ask;
        int answer;
        std::size_t questions;
        std::size_t fabricsAdded;
    };
    const Case cases[] = {
        {"YES shares the first equal fabric", 199, true, MessageBoxResult::Yes, 1, 1},
        {"NO keeps one fabric per piece", 201, true, MessageBoxResult::No, 1, 2},
        {"unasked equal fabrics are shared", 199, false, MessageBoxResult::No, 0, 1},
        {"newer files never ask", 202, true, MessageBoxResult::No, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes(c.answer);
        Garment garment;
        ReadList read;
        ASSERT_TRUE(garment.Read(read, OldBlock(c.version).Block(2), c.version, 0, false, 0, c.ask));
        ASSERT_EQ(boxes.shown.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(boxes.shown[0].request.text, QString("Do you want to remove redundant Fabrics?"));
            EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
        }
        EXPECT_EQ(garment.fabrics.size(), 2 + c.fabricsAdded);
        EXPECT_EQ(garment.library.fabrics.size(), 2 + c.fabricsAdded);
        EXPECT_EQ(read[0]->fabric == read[1]->fabric, c.fabricsAdded < 2);
        // The shared fabric holds a reference per piece.
        if (c.version < 202 && c.fabricsAdded == 1)
            EXPECT_EQ(read[0]->fabric->referCount, 2u);
    }
}

TEST(PatternRecord, TextBlockOfTheEarliestFiles)
{
    Garment garment;
    std::ostringstream text;
    text << "PatternCount: 1\nPattern[0]\n";
    text << "DynamicsProperties: \"Heavy\" 3 0.0004 100000 200000 30000 20 0.0001 0.9 1.1 0.7 1 1 2.5\n";
    text << "Draped: 1\nMeshResolution: 12\nVisualThickness: 1.5\nFrontMaterial\n";
    // The outline: a triangle moved to (100, 0).
    text << "Color: 1 0 0\nIsHole: 0\nFolded: 1\nBending 1 0\nBendingWingIndexCount: 0\n"
         << "Transformer: 1 0 100 0 1 0\nPointCount: 3\n0 0 10 0 0 10 \nLineCount: 3\n";
    for (const char* ends : {"0 1 ", "1 2 ", "2 0 "})
        text << "LINE " << ends << "0 0 0 10000000 0.8 ";
    text << "\nShapeCount: 0\nDummyShapeCount: 0\nPrintTextureCount: 0\n";
    // A notch in the window's coordinates, on the first line.
    text << "NotchPointCount: 1\n104 0 \nInitTextureSize: 0 0\nBoundaryPointCount: 1\n-1 0 0.5 \n";
    text << "VertexCount: 3\n";
    for (const char* vertex : {"0 0 0 0 0 100 0 100 0 5 ", "1 0 0 0 0 110 0 110 0 5 ", "2 0 0 0 0 100 10 100 10 5 "})
        text << vertex;
    text << "\nStartTriangleIndex: 0\nTriangleCount: 1\n0 1 2 \n";
    text << "\"Chest\" \"Torso\" 0 0.25 0 12 0 0 0 \n";
    text << "1 0 0 0 0 1 0 0 0 0 1 0 1 2 3 1 \n";
    const std::string block = text.str();

    ReadList read;
    ASSERT_TRUE(garment.Read(read, {block.begin(), block.end()}, 49));
    ASSERT_EQ(read.size(), 1u);
    const Pattern& piece = *read[0];
    EXPECT_EQ(piece.fabric->physical.name, QString("Heavy"));
    EXPECT_EQ(piece.fabric->physical.stretchWarp, 2e5f);
    EXPECT_EQ(piece.fabric->physical.bendingWarp, 20.f);
    EXPECT_EQ(piece.Layer, 0);
    EXPECT_EQ(piece.MeshResolution, 12.f);
    EXPECT_EQ(piece.m_LineList.size(), 3u);
    ASSERT_EQ(piece.m_LineList[0]->m_Notches.size(), 1u);
    EXPECT_NEAR(piece.m_LineList[0]->m_Notches[0].position, 0.4f, 1e-5f);
    EXPECT_EQ(piece.positions, (std::vector<vec2>{{100, 0}, {110, 0}, {100, 10}}));
    EXPECT_EQ(PieceTest::Position3DOf(piece, 1), vec3(110.f, 0.f, 5.f));
    EXPECT_EQ(piece.triangles, (std::vector<quint32>{0, 1, 2}));
    EXPECT_EQ(piece.arrangement.volumeName, QString("Torso"));
    EXPECT_EQ(piece.PlacementMatrix, Matrix4::Translation({1.f, 2.f, 3.f}));
}

TEST(PatternRecord, ADamagedBlockLeavesNoPieceBehind)
{
    Garment garment;
    auto first = FullPiece(garment.cotton);
    auto second = FullPiece(garment.silk);
    PatternList source;
    source.push_back(first.get());
    source.push_back(second.get());
    first->SetTwin(second.get());
    const std::vector<unsigned char> bytes = Written(source);
    first->DetachTwin();

    std::vector<std::vector<unsigned char>> damaged;
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7)
        damaged.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    // A twin outside the list, and a piece its own twin.
    for (const qint32 twin : {5, 1}) {
        std::vector<unsigned char> wrong = bytes;
        std::memcpy(&wrong[wrong.size() - 4], &twin, 4);
        damaged.push_back(wrong);
    }
    // A piece kind no file holds, after the size index, the empty size list and the piece count.
    std::vector<unsigned char> wrongKind = bytes;
    const qint32 kind = 7;
    std::memcpy(&wrongKind[4 + 4 + 4], &kind, 4);
    damaged.push_back(wrongKind);

    for (const std::vector<unsigned char>& block : damaged) {
        SCOPED_TRACE(block.size());
        ReadList read;
        read.sizeNames = {"kept"};
        ASSERT_FALSE(garment.Read(read, block, kVersion));
        EXPECT_TRUE(read.empty());
        EXPECT_EQ(read.sizeNames, QStringList({"kept"}));
        EXPECT_TRUE(garment.node.children.empty());
        EXPECT_TRUE(garment.library.shapes.empty());
    }
}

TEST(PatternRecord, RegionTrianglesMustBeTrianglesOfThePiece)
{
    Garment garment;
    auto piece = FullPiece(garment.cotton);
    piece->PartialPhysicalPropertyRegions[0].triangles = {2};
    PatternList source;
    source.push_back(piece.get());
    ReadList read;
    EXPECT_FALSE(garment.Read(read, Written(source), kVersion));
    EXPECT_TRUE(read.empty());
}
