#pragma once

#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Transformer2D.h"

#include "PieceTestSupport.h"
#include "support/RecordBytes.h"

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// What the pattern block of garment files is read against in tests and fuzzing: stand-ins for the
// modules above the pattern module, pieces with a value in every field, and blocks of older files
// laid out as those files hold them.
namespace PatternRecordSupport {

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;
using VeliraTest::RecordBytes;

// The newest file version, the one the writers make.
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
    Velira::ScopedService<Velira::IPatternItems> patternItemsSlot{this};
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

inline std::vector<unsigned char> Written(PatternList& list)
{
    PatternTest::File out(std::tmpfile());
    list.Write(out.get());
    return BytesOf(out.get());
}

// A piece with a value in every field of its record.
inline std::unique_ptr<Pattern> FullPiece(Fabric& fabric)
{
    auto piece = std::make_unique<Pattern>();
    piece->SetFabric(&fabric);
    PatternTest::BuildStraightOutline(*piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    PatternTest::MeshSquare(*piece);
    // Reading derives the texture coordinates from the positions again.
    int front = 0;
    piece->UpdateTextureCoordinates(front);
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
    Memo::FindTriangleAt(memo->position, piece->positions, piece->triangleCount, piece->triangles, memo->triangle,
                         memo->weights);
    piece->Memos.push_back(memo);
    return piece;
}

// The newest block at its fullest: a piece with a value in every field, a curved piece with its own
// 3D mesh, and a piping strip that is the first piece's twin, with three sizes.
struct FullBlock
{
    explicit FullBlock(Fabric& fabric)
        : plain(FullPiece(fabric)), curved(std::make_unique<CurvedPattern>()), piping(std::make_unique<PipingPattern>())
    {
        PatternTest::MeshSquare(*curved);
        int front = 0;
        curved->UpdateTextureCoordinates(front);
        curved->m_VertexCount = 3;
        curved->m_TriangleCount = 1;
        curved->m_Indices = {0, 2, 1};
        curved->m_Values = {4, 5};
        curved->positions3D = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        piping->PipingLength = 300.f;
        piping->PipingWidth = 9.4f;
        for (Pattern* piece : {plain.get(), static_cast<Pattern*>(curved.get()), static_cast<Pattern*>(piping.get())})
            list.push_back(piece);
        list.sizeNames = {"S", "M", "L"};
        list.currentSizeIndex = 1;
        plain->SetTwin(piping.get());
        bytes = Written(list);
    }
    ~FullBlock() { plain->DetachTwin(); }
    FullBlock(const FullBlock&) = delete;
    FullBlock& operator=(const FullBlock&) = delete;

    std::unique_ptr<Pattern> plain;
    std::unique_ptr<CurvedPattern> curved;
    std::unique_ptr<PipingPattern> piping;
    PatternList list;
    std::vector<unsigned char> bytes;
};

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
        if (v >= 53 && v <= 264) {
            r << quint32(texts.size());
            for (const OldText& text : texts)
                r.String(text.text) << text.position << text.weights << text.triangle;
        }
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
            r.data.insert(r.data.end(), frontMaterial.begin(), frontMaterial.end());
        EmptyOutline();
        r << qint32(0) << qint32(0) << qint32(0); // internal shapes, placeholders, graphics
        if (v < 214)
            r << quint32(0);
        r << initialTextureSize.x << initialTextureSize.y; // texture size at creation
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

    // The texts the outline record kept from version 53 to 264.
    struct OldText
    {
        const char* text;
        vec2 position, weights;
        qint32 triangle;
    };

    unsigned int v;
    std::vector<OldText> texts;
    RecordBytes r;
    // The front material record of files before version 202: the one byte the tests' material
    // reader takes by default; the program's own reader needs a whole material record.
    std::vector<unsigned char> frontMaterial{'M'};
    // The base texture's size when the piece was made, which files up to version 57 scale it by.
    vec2 initialTextureSize;
};

// The text block of the earliest files (version 49): one piece over a triangle moved to (100, 0),
// with a notch given in the window's coordinates on its first line.
inline std::vector<unsigned char> TextBlock()
{
    std::ostringstream text;
    text << "PatternCount: 1\nPattern[0]\n";
    text << "DynamicsProperties: \"Heavy\" 3 0.0004 100000 200000 30000 20 0.0001 0.9 1.1 0.7 1 1 2.5\n";
    text << "Draped: 1\nMeshResolution: 12\nVisualThickness: 1.5\nFrontMaterial\n";
    text << "Color: 1 0 0\nIsHole: 0\nFolded: 1\nBending 1 0\nBendingWingIndexCount: 0\n"
         << "Transformer: 1 0 100 0 1 0\nPointCount: 3\n0 0 10 0 0 10 \nLineCount: 3\n";
    for (const char* ends : {"0 1 ", "1 2 ", "2 0 "})
        text << "LINE " << ends << "0 0 0 10000000 0.8 ";
    text << "\nShapeCount: 0\nDummyShapeCount: 0\nPrintTextureCount: 0\n";
    text << "NotchPointCount: 1\n104 0 \nInitTextureSize: 0 0\nBoundaryPointCount: 1\n-1 0 0.5 \n";
    text << "VertexCount: 3\n";
    for (const char* vertex : {"0 0 0 0 0 100 0 100 0 5 ", "1 0 0 0 0 110 0 110 0 5 ", "2 0 0 0 0 100 10 100 10 5 "})
        text << vertex;
    text << "\nStartTriangleIndex: 0\nTriangleCount: 1\n0 1 2 \n";
    text << "\"Chest\" \"Torso\" 0 0.25 0 12 0 0 0 \n";
    text << "1 0 0 0 0 1 0 0 0 0 1 0 1 2 3 1 \n";
    const std::string block = text.str();
    return {block.begin(), block.end()};
}

} // namespace PatternRecordSupport
