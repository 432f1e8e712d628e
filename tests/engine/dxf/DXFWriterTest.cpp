// The DXF export: the file layout the writer lays down from its block records (group format,
// sections and tables, block and entity order, piece and drawing texts), the blocks the export makes
// from real patterns (names, sizes, outlines, curves, internal lines, placeholders, drill holes,
// notches, grain lines), the program's own DXF import reading an exported file back, and ezdxf, a
// DXF library independent of the program, auditing and reading exported garments.
#include "engine/dxf/DXFWriter.h"
#include "../pattern/PatternTestSupport.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/VersionInfo.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Memo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/EzdxfRead.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

using namespace Velira;

namespace dxf_writer_test {

// One group of the file: its code line as written and its value.
struct Group
{
    QByteArray codeLine;
    int code = 0;
    QByteArray value;
};

// One entity: its type (the value of its code 0) and the groups after it.
struct Entity
{
    QByteArray type;
    std::vector<Group> groups;

    std::vector<QByteArray> Values(int code) const
    {
        std::vector<QByteArray> found;
        for (const Group& group : groups)
            if (group.code == code)
                found.push_back(group.value);
        return found;
    }
    QByteArray Value(int code) const
    {
        const std::vector<QByteArray> found = Values(code);
        return found.empty() ? QByteArray() : found.front();
    }
    float Real(int code) const { return Value(code).toFloat(); }
    vec2 Position() const { return {Real(10), Real(20)}; }
    int Layer() const { return Value(8).toInt(); }
};

std::vector<Group> Groups(const QByteArray& text)
{
    std::vector<Group> groups;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        Group group;
        group.codeLine = lines[i];
        group.code = lines[i].trimmed().toInt();
        group.value = lines[i + 1];
        if (group.value.endsWith('\r'))
            group.value.chop(1);
        if (group.codeLine.endsWith('\r'))
            group.codeLine.chop(1);
        groups.push_back(group);
    }
    return groups;
}

std::vector<Entity> Entities(const std::vector<Group>& groups)
{
    std::vector<Entity> entities;
    for (const Group& group : groups) {
        if (group.code == 0)
            entities.push_back({group.value, {}});
        else if (!entities.empty())
            entities.back().groups.push_back(group);
    }
    return entities;
}

bool Near(const vec2& a, const vec2& b, float tolerance = 1e-3f)
{
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// The entities of one block, from its BLOCK to its ENDBLK, by block name.
std::vector<Entity> BlockEntities(const std::vector<Entity>& all, const QByteArray& name)
{
    std::vector<Entity> block;
    bool inside = false;
    for (const Entity& entity : all) {
        if (entity.type == "BLOCK" && entity.Value(2) == name)
            inside = true;
        else if (inside && entity.type == "ENDBLK")
            break;
        else if (inside)
            block.push_back(entity);
    }
    return block;
}

// The names of the file's blocks, in order.
std::vector<QByteArray> BlockNames(const std::vector<Entity>& all)
{
    std::vector<QByteArray> names;
    for (const Entity& entity : all)
        if (entity.type == "BLOCK")
            names.push_back(entity.Value(2));
    return names;
}

// The polylines of a block with the vertices of each and the POINTs written after it.
struct WrittenPolyline
{
    int layer = 0;
    int closed = 0;
    std::vector<vec2> vertices;
    std::vector<vec2> turnPoints;
    std::vector<vec2> curvePoints;
};

std::vector<WrittenPolyline> Polylines(const std::vector<Entity>& block)
{
    std::vector<WrittenPolyline> polylines;
    bool inVertices = false;
    for (const Entity& entity : block) {
        if (entity.type == "POLYLINE") {
            polylines.push_back({entity.Layer(), entity.Value(70).toInt(), {}, {}, {}});
            inVertices = true;
        } else if (entity.type == "VERTEX" && inVertices) {
            EXPECT_EQ(entity.Layer(), polylines.back().layer) << "a vertex carries its polyline's layer";
            polylines.back().vertices.push_back(entity.Position());
        } else if (entity.type == "SEQEND") {
            inVertices = false;
        } else if (entity.type == "POINT" && !polylines.empty() && (entity.Layer() == 2 || entity.Layer() == 3)) {
            (entity.Layer() == 2 ? polylines.back().turnPoints : polylines.back().curvePoints)
                .push_back(entity.Position());
        }
    }
    return polylines;
}

std::vector<QByteArray> Texts(const std::vector<Entity>& entities)
{
    std::vector<QByteArray> texts;
    for (const Entity& entity : entities)
        if (entity.type == "TEXT")
            texts.push_back(entity.Value(1));
    return texts;
}

// The groups of an entity, code and value, in the order written.
std::vector<std::pair<int, QByteArray>> GroupsOf(const Entity& entity)
{
    std::vector<std::pair<int, QByteArray>> pairs;
    for (const Group& group : entity.groups)
        pairs.emplace_back(group.code, group.value);
    return pairs;
}

// A piece built the way the editor holds one: points and lines of the outline, each line bending as
// its kind says through control positions.
struct LineShape
{
    LineKind kind = LineKind::Straight;
    std::vector<vec2> controls;
};

void BuildOutline(Shape2D& shape, const std::vector<vec2>& corners, const std::vector<LineShape>& lines, bool closed,
                  const std::vector<std::vector<vec2>>& sizes = {})
{
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto* point = sizes.empty() ? new Point(corners[i], false) : new Point(corners[i], false, sizes[i]);
        shape.m_OwnedPointList.push_back(point);
        shape.m_PointList.push_back(point);
    }
    const std::size_t n = corners.size();
    const std::size_t count = closed ? n : n - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const LineShape wanted = i < lines.size() ? lines[i] : LineShape{};
        Line* line = wanted.controls.empty()
                         ? new Line(shape.m_PointList[i], shape.m_PointList[(i + 1) % n])
                         : new Line(shape.m_PointList[i], shape.m_PointList[(i + 1) % n], wanted.controls,
                                    static_cast<qint32>(wanted.kind), ElementGID(), ElementGID());
        shape.m_OwnedLineList.push_back(line);
        shape.m_LineList.push_back(line);
    }
    shape.m_PointList.Renumber();
    shape.m_LineList.RenumberLines();
    shape.m_LineList.RebuildAllPoints();
    shape.m_LineList.UpdateParameters(shape.GetGlobalMatrix());
}

class DXFWriterTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (auto& pattern : patterns) {
            pattern->InternalShapes.clear();
            pattern->DummyShapes.clear();
        }
        for (auto& shape : shapes)
            shape->DetachFromParent();
    }

    Pattern& AddPattern(const QString& name, const std::vector<vec2>& corners, const vec2& offset = {},
                        const std::vector<LineShape>& lines = {}, const std::vector<std::vector<vec2>>& sizes = {})
    {
        auto pattern = std::make_unique<Pattern>();
        pattern->SetName(name);
        pattern->m_Matrix[6] = offset.x;
        pattern->m_Matrix[7] = offset.y;
        BuildOutline(*pattern, corners, lines, true, sizes);
        pattern->UpdateBounds(true);
        patterns.push_back(std::move(pattern));
        return *patterns.back();
    }
    // An internal shape (or placeholder) of the pattern.
    template <typename T>
    T& AddShape(Pattern& pattern, const std::vector<vec2>& corners, bool closed)
    {
        auto shape = std::make_unique<T>();
        BuildOutline(*shape, corners, {}, closed);
        pattern.AddChild(shape.get());
        T& kept = *shape;
        shapes.push_back(std::move(shape));
        return kept;
    }
    std::vector<Pattern*> Pieces() const
    {
        std::vector<Pattern*> pieces;
        for (const auto& pattern : patterns)
            pieces.push_back(pattern.get());
        return pieces;
    }
    // The file the export writes for the editor state.
    QByteArray Export(const QStringList& sizeNames = {}, int currentSize = 0, bool sewLine = false,
                      const QString& name = QStringLiteral("garment.dxf"))
    {
        const QString path = folder.filePath(name);
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        EXPECT_NE(file, nullptr);
        DXFWriter writer(sewLine);
        writer.Export(file, Pieces(), sizeNames, currentSize, path);
        std::fclose(file);
        QFile read(path);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return read.readAll();
    }
    QByteArray WriteBlocks(std::vector<DXFWriterBlock>& blocks, const QString& outputPath)
    {
        const QString path = folder.filePath(QStringLiteral("blocks.dxf"));
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        DXFWriter().WriteFile(file, outputPath, blocks);
        std::fclose(file);
        QFile read(path);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return read.readAll();
    }

    QTemporaryDir folder;
    std::vector<std::unique_ptr<Pattern>> patterns;
    std::vector<std::unique_ptr<Shape2D>> shapes;
};

const std::vector<vec2> kSquare = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};

// ---- The file layout ---------------------------------------------------------------------------

TEST_F(DXFWriterTest, EmptyBlockListGivesTheFrameAndTheDrawingTexts)
{
    GetVersionInfo().productFullName = QStringLiteral("Velira 2 Designer");
    GetVersionInfo().major = 2;
    GetVersionInfo().minor = 3;
    GetVersionInfo().patch = 52;
    std::vector<DXFWriterBlock> blocks;
    const QByteArray text = WriteBlocks(blocks, QStringLiteral("/somewhere/shirt.final.dxf"));
    ASSERT_TRUE(text.endsWith("  0\r\nEOF\r\n"));
    EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "every line ends with CR LF";

    const std::vector<Group> groups = Groups(text);
    for (const Group& group : groups)
        EXPECT_EQ(group.codeLine, "  " + QByteArray::number(group.code)) << "two blanks before every code";

    std::vector<std::pair<int, QByteArray>> pairs;
    for (const Group& group : groups)
        pairs.emplace_back(group.code, group.value);
    // A release 10 header with fixed extents (whatever the pieces hold), then the BLOCKS section and
    // the ENTITIES section; no tables.
    const std::vector<std::pair<int, QByteArray>> head = {
        {0, "SECTION"},   {2, "HEADER"},    {9, "$ACADVER"},     {1, "AC1006"},       {9, "$INSBASE"},
        {10, "0.000000"}, {20, "0.000000"}, {30, "0.000000"},    {9, "$EXTMIN"},      {10, "0.000000"},
        {20, "0.000000"}, {9, "$EXTMAX"},   {10, "1000.000000"}, {20, "1000.000000"}, {0, "ENDSEC"},
        {0, "SECTION"},   {2, "BLOCKS"},    {0, "ENDSEC"},       {0, "SECTION"},      {2, "ENTITIES"}};
    ASSERT_GE(pairs.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), pairs.begin()));
    std::vector<QByteArray> sections;
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i)
        if (pairs[i] == std::make_pair(0, QByteArray("SECTION")))
            sections.push_back(pairs[i + 1].second);
    EXPECT_EQ(sections, (std::vector<QByteArray>{"HEADER", "BLOCKS", "ENTITIES"}));

    const std::vector<Entity> entities = Entities(groups);
    const std::vector<QByteArray> texts = Texts(entities);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "STYLE NAME: shirt");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^CREATION DATE: \\d\\d-\\d\\d-\\d{4}$"))
                    .match(QString::fromLatin1(texts[1]))
                    .hasMatch())
        << texts[1].constData();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^CREATION TIME: [0-2]\\d:[0-5]\\d$"))
                    .match(QString::fromLatin1(texts[2]))
                    .hasMatch())
        << texts[2].constData();
    EXPECT_EQ(texts[3], "AUTHOR: BRE Drapeworks Inc.");
    EXPECT_EQ(texts[4], "PRODUCT: Velira 2 Designer 2.3.52");
    EXPECT_EQ(texts[5], "VERSION: 2");
    EXPECT_EQ(texts[6], "SAMPLE SIZE: M");
    EXPECT_EQ(texts[7], "UNITS: METRIC");
    for (const Entity& entity : entities) {
        EXPECT_NE(entity.type, "INSERT");
        if (entity.type == "TEXT") {
            EXPECT_EQ(GroupsOf(entity), (std::vector<std::pair<int, QByteArray>>{{8, "1"},
                                                                                 {10, "0.000000"},
                                                                                 {20, "0.000000"},
                                                                                 {40, "0.250000"},
                                                                                 {50, "0.000000"},
                                                                                 {1, entity.Value(1)},
                                                                                 {7, "STANDARD"}}));
        }
    }
    EXPECT_EQ(entities.back().type, "EOF");
    EXPECT_EQ(entities[entities.size() - 2].type, "ENDSEC");
}

// ---- Blocks made from patterns -----------------------------------------------------------------

TEST_F(DXFWriterTest, StraightOutlineBlockWithItsMarkersTextsAndInsertion)
{
    Pattern& front = AddPattern(QStringLiteral("Front"), kSquare, {500, 300});
    front.Quantity = 0;
    auto* memo = new Memo;
    memo->text = QStringLiteral("cut on fold");
    memo->position = vec2(10, 20);
    front.Memos.push_back(memo);
    const std::vector<Entity> entities = Entities(Groups(Export()));

    ASSERT_EQ(BlockNames(entities), std::vector<QByteArray>{"Front_M"});
    const std::vector<Entity> block = BlockEntities(entities, "Front_M");
    const std::vector<WrittenPolyline> polylines = Polylines(block);
    ASSERT_EQ(polylines.size(), 2u) << "the outline and its validation curve";
    // The block's origin is the corner of the bounds, which the INSERT puts back at (500, 300).
    const std::vector<vec2> corners = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    // A closed polyline of four corners on the layer, each a turn point, and no curve point.
    const auto expectCorners = [](const WrittenPolyline& polyline, int layer) {
        EXPECT_EQ(polyline.layer, layer);
        EXPECT_EQ(polyline.closed, 1);
        EXPECT_EQ(polyline.vertices.size(), 4u);
        EXPECT_EQ(polyline.turnPoints.size(), 4u);
        EXPECT_TRUE(polyline.curvePoints.empty());
    };
    const WrittenPolyline& outline = polylines[0];
    expectCorners(outline, 1);
    // The validation curve of straight lines holds the same corners, and the turn points once more.
    const WrittenPolyline& validation = polylines[1];
    expectCorners(validation, 84);
    ASSERT_EQ(outline.vertices.size(), 4u);
    ASSERT_EQ(validation.vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(outline.vertices[i], corners[i])) << i;
        EXPECT_TRUE(Near(outline.turnPoints[i], corners[i])) << i;
        EXPECT_TRUE(Near(validation.vertices[i], corners[i])) << i;
        EXPECT_TRUE(Near(validation.turnPoints[i], corners[i])) << i;
    }

    int grainLines = 0;
    for (const Entity& entity : block) {
        if (entity.type != "LINE")
            continue;
        ++grainLines;
        EXPECT_EQ(entity.Layer(), 7);
        // Through the centre of the bounds, 0.8 of the height long, bottom end first.
        EXPECT_TRUE(Near(vec2(entity.Real(10), entity.Real(20)), vec2(50, 8)));
        EXPECT_TRUE(Near(vec2(entity.Real(11), entity.Real(21)), vec2(50, 72)));
    }
    EXPECT_EQ(grainLines, 1);

    const std::vector<QByteArray> texts = Texts(block);
    EXPECT_EQ(texts,
              (std::vector<QByteArray>{"PIECE NAME: Front", "SIZE: M", "ANNOTATION: cut on fold", "QUANTITY: 1"}))
        << "a garment without sizes stands in size M; quantity 0 is written as 1; no category, no CATEGORY text";
    for (const Entity& entity : block)
        if (entity.type == "TEXT" && entity.Value(1).startsWith("ANNOTATION")) {
            EXPECT_TRUE(Near(entity.Position(),
                             front.GetGlobalMatrix().TransformPoint(vec2(10, 20)) - front.m_BoundingRectangle.m_Min));
        }

    const Entity* insert = nullptr;
    for (const Entity& entity : entities)
        if (entity.type == "INSERT")
            insert = &entity;
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->Value(2), "Front_M");
    EXPECT_EQ(insert->Layer(), 1);
    EXPECT_TRUE(Near(insert->Position(), vec2(500, 300))) << "the piece goes back where it lies";
}

// Every entity of a piece with all its kinds of entity carries the groups of its kind, in their order
// and no other: no handles, no subclass markers, no Z values; the BLOCK's base point as integers.
TEST_F(DXFWriterTest, EveryEntityCarriesTheGroupsOfItsKindInOrder)
{
    Pattern& front = AddPattern(QStringLiteral("Front"), kSquare, {500, 300});
    Line& bottom = *front.m_LineList[0];
    bottom.m_Notches.emplace_back(&bottom, 0.5f);
    AddShape<Shape2D>(front, {{20, 20}, {40, 20}, {40, 40}}, false);
    front.InternalShapes.push_back(static_cast<Shape2D*>(shapes.back().get()));
    auto& drill = AddShape<DummyShape2D>(front, {{48, 38}, {52, 38}, {52, 42}, {48, 42}}, true);
    drill.dummyType = 3;
    front.DummyShapes.push_back(&drill);
    front.UpdateBounds(true);
    const std::vector<Entity> entities = Entities(Groups(Export()));

    // The codes of each kind; "=" gives a value every entity of the kind holds.
    const std::map<QByteArray, std::vector<std::pair<int, QByteArray>>> kinds = {
        {"BLOCK", {{8, "=0"}, {2, ""}, {70, "=64"}, {10, "=0"}, {20, "=0"}}},
        {"ENDBLK", {}},
        {"POLYLINE", {{8, ""}, {66, "=1"}, {70, ""}, {250, ""}}},
        {"VERTEX", {{8, ""}, {10, ""}, {20, ""}}},
        {"SEQEND", {}},
        {"POINT", {{8, ""}, {10, ""}, {20, ""}}},
        {"LINE", {{8, "=7"}, {10, ""}, {20, ""}, {11, ""}, {21, ""}}},
        {"INSERT", {{8, "=1"}, {2, "=Front_M"}, {10, "=500.000000"}, {20, "=300.000000"}}},
    };
    std::set<QByteArray> seen;
    bool inBlocks = false;
    for (const Entity& entity : entities) {
        if (entity.type == "SECTION") {
            inBlocks = entity.Value(2) != "HEADER";
            continue;
        }
        if (!inBlocks || entity.type == "ENDSEC" || entity.type == "EOF")
            continue;
        SCOPED_TRACE(entity.type.constData());
        seen.insert(entity.type);
        std::vector<int> codes;
        for (const Group& group : entity.groups)
            codes.push_back(group.code);
        if (entity.type == "POLYLINE") {
            // Closed value and kind marker: the outline and its validation curve closed, marked 2; the
            // open internal line 0, marked 1.
            const std::map<int, std::pair<QByteArray, QByteArray>> marks = {
                {1, {"1", "2"}}, {84, {"1", "2"}}, {8, {"0", "1"}}};
            ASSERT_TRUE(marks.count(entity.Layer())) << entity.Layer();
            EXPECT_EQ(std::make_pair(entity.Value(70), entity.Value(250)), marks.at(entity.Layer())) << entity.Layer();
        }
        if (entity.type == "POINT" && entity.Layer() == 4) {
            EXPECT_EQ(codes, (std::vector<int>{8, 10, 20, 50})) << "a notch with its angle";
            continue;
        }
        if (entity.type == "TEXT") {
            // A piece text of height 8; the drawing texts come after the blocks.
            if (entity.Value(40) == "8.000000")
                EXPECT_EQ(codes, (std::vector<int>{8, 10, 20, 40, 1}));
            else
                EXPECT_EQ(codes, (std::vector<int>{8, 10, 20, 40, 50, 1, 7}));
            EXPECT_EQ(entity.Value(8), "1");
            continue;
        }
        const auto kind = kinds.find(entity.type);
        ASSERT_NE(kind, kinds.end()) << "no entity of another kind";
        std::vector<int> wanted;
        for (const auto& [code, value] : kind->second) {
            wanted.push_back(code);
            if (value.startsWith('=')) {
                EXPECT_EQ(entity.Value(code), value.mid(1)) << code;
            }
        }
        EXPECT_EQ(codes, wanted);
    }
    for (const char* kind : {"BLOCK", "ENDBLK", "POLYLINE", "VERTEX", "SEQEND", "POINT", "LINE", "TEXT", "INSERT"})
        EXPECT_TRUE(seen.count(kind)) << kind;
}

// The fabric is no piece text: the file says nothing of fabrics.
TEST_F(DXFWriterTest, QuantityCategoryAndSewLineLayer)
{
    Pattern& back = AddPattern(QStringLiteral("Back"), kSquare);
    back.Quantity = 3;
    back.Category = QStringLiteral("Shell: outer");
    Fabric denim(QStringLiteral("Denim"), false);
    back.fabric = &denim;
    const std::vector<Entity> entities = Entities(Groups(Export({}, 0, true)));
    back.fabric = nullptr;
    const std::vector<Entity> block = BlockEntities(entities, "Back_M");
    const std::vector<QByteArray> texts = Texts(block);
    EXPECT_EQ(texts,
              (std::vector<QByteArray>{"PIECE NAME: Back", "SIZE: M", "QUANTITY: 3", "CATEGORY: Shell\\U+003A outer"}))
        << "the category's colon escaped";
    const std::vector<WrittenPolyline> polylines = Polylines(block);
    ASSERT_FALSE(polylines.empty());
    EXPECT_EQ(polylines[0].layer, 14);
}

// A block name already given gets the pattern's id; without a size list the pattern takes that longer
// name, while its PIECE NAME text keeps the name it had. Names are compared whatever their letter
// case, since the import finds blocks by name so, and a longer name that is taken too gets a number.
TEST_F(DXFWriterTest, TakenBlockNamesGetThePatternIdAndWithoutASizeListNameThePattern)
{
    struct Case
    {
        const char* name;
        QStringList sizes;
        const char* secondName;
        std::vector<QByteArray> blocks; // "#" stands for the second pattern's id
        const char* renamed;            // the second pattern's name afterwards
    };
    const std::vector<Case> cases = {
        {"no size list", {}, "Front", {"Front_M", "Front_M_#"}, "Front_M_#"},
        {"another letter case", {}, "FRONT", {"Front_M", "FRONT_M_#"}, "FRONT_M_#"},
        {"one size", {QStringLiteral("XL")}, "Front", {"Front_M", "Front_M_#"}, "Front"},
        {"three sizes",
         {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")},
         "Front",
         {"Front_S", "Front_M", "Front_L", "Front_S_#", "Front_M_#", "Front_L_#"},
         "Front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        patterns.clear();
        AddPattern(QStringLiteral("Front"), kSquare);
        Pattern& second = AddPattern(QLatin1String(c.secondName), kSquare, {300, 0});
        const QByteArray id = QByteArray::number(second.id);
        const std::vector<Entity> entities = Entities(Groups(Export(c.sizes, 1)));
        std::vector<QByteArray> expected;
        for (QByteArray name : c.blocks)
            expected.push_back(name.replace("#", id));
        EXPECT_EQ(BlockNames(entities), expected);
        EXPECT_EQ(second.GetName(), QString::fromLatin1(QByteArray(c.renamed).replace("#", id)));
        const std::vector<QByteArray> texts = Texts(BlockEntities(entities, expected.back()));
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], "PIECE NAME: " + QByteArray(c.secondName));
    }

    // Sizes M and the third pattern's id: the second pattern's blocks take the third's longer name.
    patterns.clear();
    AddPattern(QStringLiteral("Front"), kSquare);
    AddPattern(QStringLiteral("Front_M"), kSquare);
    const Pattern& third = AddPattern(QStringLiteral("Front"), kSquare);
    const QString id = QString::number(third.id);
    std::vector<QByteArray> names;
    for (const QString& name : {QStringLiteral("Front_M"), "Front_" + id, QStringLiteral("Front_M_M"), "Front_M_" + id,
                                "Front_M_" + id + "_1", "Front_" + id + "_" + id})
        names.push_back(name.toLatin1());
    EXPECT_EQ(BlockNames(Entities(Groups(Export({QStringLiteral("M"), id})))), names);
}

TEST_F(DXFWriterTest, GradedExportWritesEverySizeAndGivesBackTheCurrentOne)
{
    // A square from (10, 10) that grows by a tenth a size about the origin, so that its lowest
    // corner moves from size to size; the editor shows size M (index 1).
    std::vector<std::vector<vec2>> sizes;
    std::vector<vec2> corners;
    for (const vec2& corner : kSquare) {
        corners.push_back(corner + vec2(10, 10));
        std::vector<vec2> perSize;
        for (int k = 0; k < 3; ++k)
            perSize.push_back(corners.back() * (1.f + 0.1f * float(k)));
        sizes.push_back(perSize);
    }
    Pattern& front = AddPattern(QStringLiteral("Front"), corners, {}, {}, sizes);
    front.SelectGradedSize(1);
    std::vector<vec2> before;
    for (const Point* point : front.m_PointList)
        before.push_back(point->position);

    const QStringList names = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")};
    const std::vector<Entity> entities = Entities(Groups(Export(names, 1)));
    ASSERT_EQ(BlockNames(entities), (std::vector<QByteArray>{"Front_S", "Front_M", "Front_L"}));
    std::vector<vec2> inserts;
    for (const Entity& entity : entities)
        if (entity.type == "INSERT")
            inserts.push_back(entity.Position());
    ASSERT_EQ(inserts.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const char* name = k == 0 ? "Front_S" : k == 1 ? "Front_M" : "Front_L";
        const std::vector<Entity> block = BlockEntities(entities, name);
        const std::vector<WrittenPolyline> polylines = Polylines(block);
        ASSERT_FALSE(polylines.empty());
        const float scale = 1.f + 0.1f * float(k);
        ASSERT_EQ(polylines[0].vertices.size(), 4u);
        // The sizes share the frame of the size shown, whose lowest corner is the blocks' origin: the
        // import grades a piece by its blocks' coordinates.
        const vec2 least = sizes[0][1];
        EXPECT_TRUE(Near(polylines[0].vertices[2], vec2(110, 90) * scale - least)) << "the size's own outline";
        EXPECT_TRUE(Near(inserts[std::size_t(k)], least)) << "every size inserted where the size shown lies";
        ASSERT_GE(Texts(block).size(), 2u);
        EXPECT_EQ(Texts(block)[1], "SIZE: " + names[k].toLatin1());
        // The grain line of the size shown (M), up the middle of its outline, 0.8 of its height long.
        const vec2 middle = vec2(60, 50) * 1.1f - least;
        std::vector<const Entity*> grain;
        for (const Entity& entity : block)
            if (entity.type == "LINE" && entity.Layer() == 7)
                grain.push_back(&entity);
        ASSERT_EQ(grain.size(), 1u);
        EXPECT_TRUE(Near(grain[0]->Position(), middle - vec2(0, 32) * 1.1f));
        EXPECT_TRUE(Near(vec2(grain[0]->Real(11), grain[0]->Real(21)), middle + vec2(0, 32) * 1.1f));
    }
    const std::vector<QByteArray> texts = Texts(entities);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QByteArray("SAMPLE SIZE: M")), 1) << "the size the garment shows";
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(Near(front.m_PointList[i]->position, before[i])) << "the editor's size is shown again";
}

TEST_F(DXFWriterTest, CurvesWriteTheirPointsOrTheirSamples)
{
    // Bottom edge a curve through (50, -10); right edge a quadratic curve over (120, 40).
    AddPattern(QStringLiteral("Curved"), kSquare, {},
               {{LineKind::CubicCurve, {{50, -10}}}, {LineKind::QuadraticCurve, {{120, 40}}}});
    Pattern& pattern = *patterns.back();
    const Line& through = *pattern.m_LineList[0];
    const Line& quadratic = *pattern.m_LineList[1];
    ASSERT_GT(through.m_Samples.size(), 2u);
    ASSERT_GT(quadratic.m_Samples.size(), 2u);
    const vec2 least = pattern.m_BoundingRectangle.m_Min;

    const std::vector<WrittenPolyline> polylines = Polylines(BlockEntities(Entities(Groups(Export())), "Curved_M"));
    ASSERT_EQ(polylines.size(), 2u);
    const WrittenPolyline& outline = polylines[0];
    const vec2 global = pattern.GetGlobalMatrix().TransformPoint(vec2(50, -10)) - least;
    // The curve through points: start and its inner point; the quadratic: every sample but its last.
    EXPECT_EQ(outline.vertices.size(), 2 + (quadratic.m_Samples.size() - 1) + 2);
    EXPECT_TRUE(Near(outline.vertices[1], global));
    ASSERT_FALSE(outline.curvePoints.empty());
    EXPECT_TRUE(Near(outline.curvePoints[0], global)) << "the inner point is also a curve point";
    EXPECT_EQ(outline.curvePoints.size(), 1 + (quadratic.m_Samples.size() - 2));
    EXPECT_EQ(outline.turnPoints.size(), 4u);
    // The validation curve carries the samples of both curves, every one but the last as a vertex and
    // the inner ones as curve points, and the two straight lines by their start points.
    const WrittenPolyline& validation = polylines[1];
    EXPECT_EQ(validation.layer, 84);
    ASSERT_EQ(validation.vertices.size(), (through.m_Samples.size() - 1) + (quadratic.m_Samples.size() - 1) + 2);
    EXPECT_EQ(validation.curvePoints.size(), (through.m_Samples.size() - 2) + (quadratic.m_Samples.size() - 2));
    const auto at = [&](const vec2& sample) { return pattern.GetGlobalMatrix().TransformPoint(sample) - least; };
    for (std::size_t i = 0; i + 1 < through.m_Samples.size(); ++i)
        EXPECT_TRUE(Near(validation.vertices[i], at(through.m_Samples[i]))) << i;
    EXPECT_TRUE(Near(validation.curvePoints[0], at(through.m_Samples[1])));
    EXPECT_EQ(validation.turnPoints, outline.turnPoints);
}

TEST_F(DXFWriterTest, InternalShapesPlaceholdersAndDrillHoles)
{
    Pattern& pattern = AddPattern(QStringLiteral("Front"), kSquare, {200, 0});
    Shape2D& dart = AddShape<Shape2D>(pattern, {{-10, -10}, {0, 10}, {10, -10}}, false);
    Shape2D& pocket = AddShape<Shape2D>(pattern, {{-20, -20}, {-10, -20}, {-10, -10}}, true);
    Shape2D& hole = AddShape<Shape2D>(pattern, {{10, 10}, {20, 10}, {20, 20}}, true);
    hole.m_IsHole = true;
    auto& reference = AddShape<DummyShape2D>(pattern, {{-30, 0}, {-25, 0}, {-25, 5}}, true);
    reference.m_IsHole = true;
    auto& skipped = AddShape<DummyShape2D>(pattern, {{0, 0}, {5, 0}, {5, 5}}, true);
    skipped.dummyType = 2;
    auto& drill = AddShape<DummyShape2D>(pattern, {{0, 20}, {4, 20}, {4, 24}, {0, 24}}, true);
    drill.dummyType = 3;
    for (Shape2D* shape : {&dart, &pocket, &hole})
        pattern.InternalShapes.push_back(shape);
    for (DummyShape2D* shape : {&reference, &skipped, &drill})
        pattern.DummyShapes.push_back(shape);
    pattern.UpdateBounds(true);

    const std::vector<Entity> block = BlockEntities(Entities(Groups(Export())), "Front_M");
    const std::vector<WrittenPolyline> polylines = Polylines(block);
    ASSERT_EQ(polylines.size(), 6u) << "outline, validation curve, three internal shapes, one placeholder";
    const vec2 least = pattern.m_BoundingRectangle.m_Min;
    const auto at = [&](const vec2& local) { return pattern.GetGlobalMatrix().TransformPoint(local) - least; };
    struct Expected
    {
        const char* what;
        int layer;
        int closed;
        std::vector<vec2> vertices;
    };
    const std::vector<Expected> expected = {
        {"open dart ends at its last point", 8, 0, {at({-10, -10}), at({0, 10}), at({10, -10})}},
        {"closed pocket repeats its first point",
         8,
         1,
         {at({-20, -20}), at({-10, -20}), at({-10, -10}), at({-20, -20})}},
        {"hole on the cut-out layer", 11, 1, {at({10, 10}), at({20, 10}), at({20, 20}), at({10, 10})}},
        {"placeholder on layer 8 even as a hole", 8, 1, {at({-30, 0}), at({-25, 0}), at({-25, 5}), at({-30, 0})}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const WrittenPolyline& written = polylines[i + 2];
        SCOPED_TRACE(e.what);
        EXPECT_EQ(written.layer, e.layer);
        EXPECT_EQ(written.closed, e.closed);
        ASSERT_EQ(written.vertices.size(), e.vertices.size());
        for (std::size_t v = 0; v < e.vertices.size(); ++v)
            EXPECT_TRUE(Near(written.vertices[v], e.vertices[v])) << v;
        EXPECT_EQ(written.turnPoints.size(), written.closed == 1 ? e.vertices.size() - 1 : e.vertices.size() - 1);
    }
    std::vector<vec2> drills;
    for (const Entity& entity : block)
        if (entity.type == "POINT" && entity.Layer() == 13)
            drills.push_back(entity.Position());
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_TRUE(Near(drills[0], at({2, 22}))) << "the drill hole at the centre of its mark's bounds";
}

TEST_F(DXFWriterTest, NotchAnglesFollowTheLineInThePatternsFrame)
{
    // Bottom edge straight to +x, right edge straight up, top edge a quadratic curve.
    Pattern& pattern =
        AddPattern(QStringLiteral("Front"), kSquare, {}, {{}, {}, {LineKind::QuadraticCurve, {{50, 100}}}});
    Line& bottom = *pattern.m_LineList[0];
    Line& right = *pattern.m_LineList[1];
    Line& top = *pattern.m_LineList[2];
    bottom.m_Notches.emplace_back(&bottom, 0.5f);
    right.m_Notches.emplace_back(&right, 0.25f);
    top.m_Notches.emplace_back(&top, 0.f);
    top.m_Notches.emplace_back(&top, 1.f);
    // Turning the piece moves its notches but leaves their angles in its own frame.
    pattern.m_Matrix[0] = 0.f;
    pattern.m_Matrix[1] = 1.f;
    pattern.m_Matrix[3] = -1.f;
    pattern.m_Matrix[4] = 0.f;
    pattern.UpdateBounds(true);
    pattern.m_LineList.UpdateParameters(pattern.GetGlobalMatrix());

    std::vector<std::pair<vec2, float>> notches;
    for (const Entity& entity : BlockEntities(Entities(Groups(Export())), "Front_M"))
        if (entity.type == "POINT" && entity.Layer() == 4)
            notches.emplace_back(entity.Position(), entity.Real(50));
    ASSERT_EQ(notches.size(), 4u);
    const vec2 least = pattern.m_BoundingRectangle.m_Min;
    EXPECT_TRUE(Near(notches[0].first, pattern.GetGlobalMatrix().TransformPoint(bottom.GetPointAt(0.5f)) - least));
    EXPECT_NEAR(notches[0].second, 90.f, 1e-3f) << "a line along +x";
    EXPECT_NEAR(notches[1].second, 180.f, 1e-3f) << "a line along +y";
    EXPECT_NEAR(notches[2].second, 90.f, 1e-3f) << "the start of a curve, where the reference is the notch";
    EXPECT_NEAR(notches[3].second, 90.f, 1e-3f) << "the end of a curve";
}

TEST_F(DXFWriterTest, AnExportWithoutPatternsWritesNothing)
{
    EXPECT_TRUE(Export().isEmpty());
}

// ---- The export read back --------------------------------------------------------------------------

// A skirt's two pieces as a garment holds them, in one size or in two: a front with a notch, a drill
// hole, a dart and an annotation, cut from denim; a waistband whose grain runs across it (270
// degrees), twice, in the shell category. The second size is a tenth larger about the origin, so that
// each size lies elsewhere.
class ExportedSkirt : public DXFWriterTest
{
protected:
    void MakeSkirt(int sizeCount)
    {
        const auto graded = [sizeCount](const std::vector<vec2>& corners) {
            std::vector<std::vector<vec2>> sizes;
            for (const vec2& corner : corners) {
                std::vector<vec2> perSize;
                for (int k = 0; k < sizeCount; ++k)
                    perSize.push_back(corner * (1.f + 0.1f * float(k)));
                sizes.push_back(perSize);
            }
            return sizes;
        };
        const std::vector<vec2> front = {{0, 0}, {300, 0}, {280, 500}, {20, 500}};
        const std::vector<vec2> band = {{0, 0}, {700, 0}, {700, 60}, {0, 60}};
        Pattern& skirtFront = AddPattern(QStringLiteral("Front"), front, {100, 100}, {}, graded(front));
        Pattern& waistband = AddPattern(QStringLiteral("Waistband"), band, {500, 700}, {}, graded(band));
        skirtFront.fabric = &denim;
        waistband.fabric = &denim;
        waistband.grainAngle = 270.f;
        waistband.Quantity = 2;
        waistband.Category = QStringLiteral("Shell");
        Line& side = *skirtFront.m_LineList[1];
        side.m_Notches.emplace_back(&side, 0.5f);
        auto* memo = new Memo;
        memo->text = QStringLiteral("Fold");
        memo->position = vec2(150, 250);
        skirtFront.Memos.push_back(memo);
        AddShape<Shape2D>(skirtFront, {{120, 500}, {150, 400}, {180, 500}}, false);
        skirtFront.InternalShapes.push_back(static_cast<Shape2D*>(shapes.back().get()));
        auto& drill = AddShape<DummyShape2D>(skirtFront, {{148, 398}, {152, 398}, {152, 402}, {148, 402}}, true);
        drill.dummyType = 3;
        skirtFront.DummyShapes.push_back(&drill);
        for (const auto& pattern : patterns)
            pattern->UpdateBounds(true);
        sizeNames.clear();
        if (sizeCount > 1)
            sizeNames = QStringList{QStringLiteral("S"), QStringLiteral("M")}.mid(0, sizeCount);
    }
    // Each piece's outline corners in a size, in the 2D window's coordinates.
    std::vector<vec2> WindowCorners(const Pattern& pattern, int size) const
    {
        std::vector<vec2> corners;
        for (const Point* point : pattern.m_PointList)
            corners.push_back(pattern.GetGlobalMatrix().TransformPoint(point->PositionInSize(size)));
        return corners;
    }
    QString ExportFile(const QString& name)
    {
        Export(sizeNames, 0, false, name);
        return folder.filePath(name);
    }
    // The patterns and shapes of the previous case gone.
    void Reset()
    {
        for (auto& pattern : patterns)
            pattern->fabric = nullptr;
        DXFWriterTest::TearDown();
        shapes.clear();
        patterns.clear();
    }
    void TearDown() override { Reset(); }

    Fabric denim{QStringLiteral("Denim"), false};
    QStringList sizeNames;
};

// The program's own import reads every size of every piece back: names, sizes, outlines where each
// size lies, notch, drill hole, dart, annotation, quantity, category and grain. A garment without a
// size list comes back in the one size M its file names.
TEST_F(ExportedSkirt, TheImportReadsEverySizeOfEveryPieceBack)
{
    for (const int sizeCount : {1, 2}) {
        SCOPED_TRACE(sizeCount);
        Reset();
        MakeSkirt(sizeCount);
        PatternImportOption option;
        option.sourcePath = ExportFile(QStringLiteral("skirt%1.dxf").arg(sizeCount));
        option.scale = 1.f;
        DXFLoader loader(option);
        ASSERT_TRUE(loader.Load());
        loader.BuildBlocks();
        loader.ResolveSizes(nullptr);
        EXPECT_EQ(loader.GetSizeNames(), sizeCount > 1 ? sizeNames : QStringList{QStringLiteral("M")});
        ASSERT_TRUE(loader.UsesInsertPositions());
        const std::vector<DXFPiece>& pieces = loader.GetPieces();
        ASSERT_EQ(pieces.size(), 2u);
        for (std::size_t p = 0; p < 2; ++p) {
            const Pattern& pattern = *patterns[p];
            const DXFPiece& piece = pieces[p];
            SCOPED_TRACE(pattern.GetName().toStdString());
            EXPECT_EQ(piece.name, pattern.GetName());
            ASSERT_EQ(piece.blocks.size(), std::size_t(sizeCount));
            for (int k = 0; k < sizeCount; ++k) {
                SCOPED_TRACE(k);
                // The import puts a piece's blocks in the order of their sizes' names.
                const QString size = sizeCount > 1 ? sizeNames[k] : QStringLiteral("M");
                const auto of = std::find_if(piece.blocks.begin(), piece.blocks.end(),
                                             [&](const DXFBlock& block) { return block.sizeName == size; });
                ASSERT_NE(of, piece.blocks.end()) << "the block of size " << size.toStdString();
                const DXFBlock& block = *of;
                EXPECT_TRUE(block.material.isEmpty()) << "the file names no fabric";
                EXPECT_EQ(block.quantity, pattern.Quantity);
                EXPECT_EQ(block.category, pattern.Category);
                EXPECT_NEAR(block.grainAngle, pattern.grainAngle, 0.01f);
                // Each size's outline, put where the 2D window shows that size.
                const std::vector<vec2> corners = WindowCorners(pattern, k);
                ASSERT_EQ(block.outline.points.size(), corners.size());
                for (const vec2& corner : corners)
                    EXPECT_TRUE(std::any_of(block.outline.points.begin(), block.outline.points.end(),
                                            [&](const vec2& at) { return Near(at + block.insertPosition, corner); }))
                        << corner.x << ", " << corner.y;
                if (p != 0)
                    continue;
                EXPECT_EQ(block.notches.size(), 1u);
                EXPECT_EQ(block.drillHoles.size(), 1u);
                ASSERT_EQ(block.annotations.size(), 1u);
                EXPECT_EQ(block.annotations[0].text, QStringLiteral("Fold"));
                EXPECT_EQ(block.convertedLines.size(), 1u) << "the dart";
            }
        }
    }
}

// ezdxf audits the export of one size and of two and finds nothing wrong, and reads it as the AAMA
// layout says: the entities on their layers, every size inserted where the size shown lies, the grain
// line of the size shown (across the waistband), the piece texts.
TEST_F(ExportedSkirt, EzdxfAuditsTheExportAndReadsItsLayersGrainAndTexts)
{
    VELIRA_REQUIRE_OUTSIDE_READER(VeliraTest::HasEzdxf(), "ezdxf (the Debian package python3-ezdxf)");
    for (const int sizeCount : {1, 2}) {
        SCOPED_TRACE(sizeCount);
        Reset();
        MakeSkirt(sizeCount);
        QString why;
        const QJsonObject read = VeliraTest::ReadDxfWithEzdxf(ExportFile(QStringLiteral("skirt.dxf")), why);
        ASSERT_FALSE(read.isEmpty()) << why.toStdString();
        // ezdxf reads a release 10 file as one of release 12, the oldest it knows; a file without
        // handles leaves the owners of its SEQENDs to the reader, which ezdxf's audit notes as a fix.
        EXPECT_EQ(read.value(QStringLiteral("version")).toString(), QStringLiteral("AC1009"));
        for (const QJsonValue& fix : read.value(QStringLiteral("fixes")).toArray())
            EXPECT_TRUE(fix.toArray()[1].toString().startsWith(QLatin1String("Deleted SEQEND")))
                << fix.toArray()[1].toString().toStdString();
        EXPECT_EQ(read.value(QStringLiteral("errors")).toArray(), QJsonArray()) << "ezdxf finds nothing wrong";

        const QJsonObject blocks = read.value(QStringLiteral("blocks")).toObject();
        ASSERT_EQ(blocks.size(), 2 * sizeCount);
        QSet<QString> used;
        for (const QJsonValue& block : blocks)
            for (const QJsonValue& entity : block.toArray())
                used << entity.toObject().value(QStringLiteral("layer")).toString();
        for (const char* layer : {"1", "2", "4", "7", "8", "13", "84"})
            EXPECT_TRUE(used.contains(QLatin1String(layer))) << layer;

        QMap<QString, vec2> inserts;
        for (const QJsonValue& value : read.value(QStringLiteral("modelspace")).toArray()) {
            const QJsonObject entity = value.toObject();
            if (entity.value(QStringLiteral("type")).toString() != QLatin1String("INSERT"))
                continue;
            const QJsonArray at = entity.value(QStringLiteral("points")).toArray()[0].toArray();
            inserts.insert(entity.value(QStringLiteral("block")).toString(),
                           vec2(float(at[0].toDouble()), float(at[1].toDouble())));
        }
        EXPECT_EQ(inserts.size(), 2 * sizeCount);
        for (std::size_t p = 0; p < 2; ++p) {
            Pattern& pattern = *patterns[p];
            for (int k = 0; k < sizeCount; ++k) {
                const QString size = sizeCount > 1 ? sizeNames[k] : QStringLiteral("M");
                const QString name = pattern.GetName() + QLatin1Char('_') + size;
                SCOPED_TRACE(name.toStdString());
                const QJsonArray entities = blocks.value(name).toArray();
                ASSERT_FALSE(entities.isEmpty());
                QStringList texts;
                std::vector<vec2> grain;
                for (const QJsonValue& value : entities) {
                    const QJsonObject entity = value.toObject();
                    if (entity.value(QStringLiteral("type")).toString() == QLatin1String("TEXT"))
                        texts << entity.value(QStringLiteral("text")).toString();
                    if (entity.value(QStringLiteral("type")).toString() == QLatin1String("LINE") &&
                        entity.value(QStringLiteral("layer")).toString() == QLatin1String("7"))
                        for (const QJsonValue& point : entity.value(QStringLiteral("points")).toArray())
                            grain.emplace_back(float(point.toArray()[0].toDouble()),
                                               float(point.toArray()[1].toDouble()));
                }
                EXPECT_TRUE(texts.contains(QStringLiteral("PIECE NAME: ") + pattern.GetName()))
                    << texts.join(" | ").toStdString();
                EXPECT_TRUE(texts.contains(QStringLiteral("SIZE: ") + size)) << texts.join(" | ").toStdString();
                // The grain line of the size shown (size 0) runs through the middle of its outline, at
                // the piece's grain angle from the up direction; every size's block has the lowest
                // corner of the size shown as its origin, where its INSERT puts it.
                ASSERT_EQ(grain.size(), 2u);
                const auto bounds = [](const std::vector<vec2>& corners) {
                    vec2 least = corners[0], most = corners[0];
                    for (const vec2& c : corners) {
                        least = vec2(std::min(least.x, c.x), std::min(least.y, c.y));
                        most = vec2(std::max(most.x, c.x), std::max(most.y, c.y));
                    }
                    return std::make_pair(least, most);
                };
                const auto [shownLeast, shownMost] = bounds(WindowCorners(pattern, 0));
                const vec2 origin = shownLeast;
                EXPECT_TRUE(Near((grain[0] + grain[1]) * 0.5f, (shownLeast + shownMost) * 0.5f - origin, 0.01f));
                ASSERT_TRUE(inserts.contains(name));
                EXPECT_TRUE(Near(inserts.value(name), origin, 0.01f));
                const vec2 along = grain[1] - grain[0];
                const float degrees = std::atan2(-along.x, along.y) * 180.f / 3.14159265f;
                EXPECT_NEAR(std::fmod(degrees + 360.f, 360.f), pattern.grainAngle, 0.01f);
            }
        }
    }
}

} // namespace dxf_writer_test
