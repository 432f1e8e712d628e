// The DXF export: the file layout the writer lays down from its block records (group format,
// header, block and entity order, piece and drawing texts), the blocks the export makes from real
// patterns (names, sizes, outlines, curves, internal lines, placeholders, drill holes, notches), and
// the program's own DXF import reading an exported file back.
#include "engine/dxf/DXFWriter.h"
#include "../pattern/PatternTestSupport.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/VersionInfo.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Memo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <memory>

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
    int kind = 0;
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
            polylines.push_back({entity.Layer(), entity.Value(70).toInt(), entity.Value(250).toInt(), {}, {}, {}});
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
    const std::vector<std::pair<int, QByteArray>> head = {
        {0, "SECTION"},   {2, "HEADER"},    {9, "$ACADVER"},     {1, "AC1006"},       {9, "$INSBASE"},
        {10, "0.000000"}, {20, "0.000000"}, {30, "0.000000"},    {9, "$EXTMIN"},      {10, "0.000000"},
        {20, "0.000000"}, {9, "$EXTMAX"},   {10, "1000.000000"}, {20, "1000.000000"}, {0, "ENDSEC"},
        {0, "SECTION"},   {2, "BLOCKS"},    {0, "ENDSEC"},       {0, "SECTION"},      {2, "ENTITIES"}};
    ASSERT_GE(pairs.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), pairs.begin()));

    const std::vector<Entity> entities = Entities(groups);
    const std::vector<QByteArray> texts = Texts(entities);
    // A garment without sizes has no sample size.
    ASSERT_EQ(texts.size(), 7u);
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
    EXPECT_EQ(texts[6], "UNITS: METRIC");
    for (const Entity& entity : entities) {
        EXPECT_NE(entity.type, "INSERT");
        if (entity.type != "TEXT")
            continue;
        EXPECT_EQ(entity.Value(40), "0.250000");
        EXPECT_EQ(entity.Value(50), "0.000000");
        EXPECT_EQ(entity.Value(7), "STANDARD");
        EXPECT_TRUE(Near(entity.Position(), vec2()));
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

    ASSERT_EQ(BlockNames(entities), std::vector<QByteArray>{"Front"});
    const std::vector<Entity> block = BlockEntities(entities, "Front");
    const std::vector<WrittenPolyline> polylines = Polylines(block);
    ASSERT_EQ(polylines.size(), 2u) << "the outline and its validation curve";
    // The block's origin is the corner of the bounds, which the INSERT puts back at (500, 300).
    const std::vector<vec2> corners = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    for (const WrittenPolyline& polyline : polylines) {
        EXPECT_EQ(polyline.closed, 1);
        EXPECT_EQ(polyline.kind, 2);
        ASSERT_EQ(polyline.vertices.size(), 4u);
        ASSERT_EQ(polyline.turnPoints.size(), 4u) << "the turn points follow both polylines";
        EXPECT_TRUE(polyline.curvePoints.empty());
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(Near(polyline.vertices[i], corners[i])) << i;
            EXPECT_TRUE(Near(polyline.turnPoints[i], corners[i])) << i;
        }
    }
    EXPECT_EQ(polylines[0].layer, 1);
    EXPECT_EQ(polylines[1].layer, 84);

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
    EXPECT_EQ(texts, (std::vector<QByteArray>{"PIECE NAME: Front", "ANNOTATION: cut on fold", "QUANTITY: 1"}))
        << "no size, no SIZE text; quantity 0 is written as 1; no category, no CATEGORY text";
    for (const Entity& entity : block)
        if (entity.type == "TEXT" && entity.Value(1).startsWith("ANNOTATION"))
            EXPECT_TRUE(Near(entity.Position(),
                             front.GetGlobalMatrix().TransformPoint(vec2(10, 20)) - front.m_BoundingRectangle.m_Min));

    const Entity* insert = nullptr;
    for (const Entity& entity : entities)
        if (entity.type == "INSERT")
            insert = &entity;
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->Value(2), "Front");
    EXPECT_EQ(insert->Layer(), 1);
    EXPECT_TRUE(Near(insert->Position(), vec2(500, 300))) << "the piece goes back where it lies";
}

TEST_F(DXFWriterTest, QuantityCategoryAndSewLineLayer)
{
    Pattern& back = AddPattern(QStringLiteral("Back"), kSquare);
    back.Quantity = 3;
    back.Category = QStringLiteral("Shell");
    const std::vector<Entity> entities = Entities(Groups(Export({}, 0, true)));
    const std::vector<Entity> block = BlockEntities(entities, "Back");
    const std::vector<QByteArray> texts = Texts(block);
    EXPECT_EQ(texts, (std::vector<QByteArray>{"PIECE NAME: Back", "QUANTITY: 3", "CATEGORY: Shell"}));
    const std::vector<WrittenPolyline> polylines = Polylines(block);
    ASSERT_FALSE(polylines.empty());
    EXPECT_EQ(polylines[0].layer, 14);
}

// Block names are unique whatever the letter case, since readers find blocks by name so; the export
// leaves the pieces' names as they are.
TEST_F(DXFWriterTest, TakenBlockNamesGetThePatternIdAndNoPatternIsRenamed)
{
    struct Case
    {
        const char* name;
        QStringList sizes;
        const char* secondName;
        std::vector<QByteArray> blocks; // "#" stands for the second pattern's id
    };
    const std::vector<Case> cases = {
        {"no size list", {}, "Front", {"Front", "Front_#"}},
        {"another letter case", {}, "FRONT", {"Front", "FRONT_#"}},
        {"one size", {QStringLiteral("XL")}, "Front", {"Front_XL", "Front_XL_#"}},
        {"three sizes",
         {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")},
         "Front",
         {"Front_S", "Front_M", "Front_L", "Front_S_#", "Front_M_#", "Front_L_#"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        patterns.clear();
        AddPattern(QStringLiteral("Front"), kSquare);
        Pattern& second = AddPattern(QLatin1String(c.secondName), kSquare, {300, 0});
        const std::vector<Entity> entities = Entities(Groups(Export(c.sizes, 1)));
        std::vector<QByteArray> expected;
        for (QByteArray name : c.blocks)
            expected.push_back(name.replace("#", QByteArray::number(second.id)));
        EXPECT_EQ(BlockNames(entities), expected);
        EXPECT_EQ(second.GetName(), QLatin1String(c.secondName));
        EXPECT_EQ(Texts(BlockEntities(entities, expected.back()))[0], "PIECE NAME: " + QByteArray(c.secondName));
    }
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
        // The sizes share the frame of the size shown, whose lowest corner is the blocks' origin.
        EXPECT_TRUE(Near(polylines[0].vertices[2], vec2(110, 90) * scale - sizes[0][1])) << "the size's own outline";
        EXPECT_TRUE(Near(inserts[std::size_t(k)], sizes[0][1])) << "every size inserted where the size shown lies";
        EXPECT_EQ(Texts(block)[1], "SIZE: " + names[k].toLatin1());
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

    const std::vector<WrittenPolyline> polylines = Polylines(BlockEntities(Entities(Groups(Export())), "Curved"));
    ASSERT_EQ(polylines.size(), 2u);
    const WrittenPolyline& outline = polylines[0];
    const WrittenPolyline& validation = polylines[1];
    const vec2 global = pattern.GetGlobalMatrix().TransformPoint(vec2(50, -10)) - least;
    // The curve through points: start and its inner point; the quadratic: every sample but its last.
    EXPECT_EQ(outline.vertices.size(), 2 + (quadratic.m_Samples.size() - 1) + 2);
    EXPECT_TRUE(Near(outline.vertices[1], global));
    ASSERT_FALSE(outline.curvePoints.empty());
    EXPECT_TRUE(Near(outline.curvePoints[0], global)) << "the inner point is also a curve point";
    EXPECT_EQ(outline.curvePoints.size(), 1 + (quadratic.m_Samples.size() - 2));
    EXPECT_EQ(outline.turnPoints.size(), 4u);
    EXPECT_EQ(validation.vertices.size(), (through.m_Samples.size() - 1) + (quadratic.m_Samples.size() - 1) + 2)
        << "the validation curve carries the samples of both curves";
    EXPECT_EQ(validation.curvePoints.size(), (through.m_Samples.size() - 2) + (quadratic.m_Samples.size() - 2));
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

    const std::vector<Entity> block = BlockEntities(Entities(Groups(Export())), "Front");
    const std::vector<WrittenPolyline> polylines = Polylines(block);
    ASSERT_EQ(polylines.size(), 6u) << "outline, validation, three internal shapes, one placeholder";
    const vec2 least = pattern.m_BoundingRectangle.m_Min;
    const auto at = [&](const vec2& local) { return pattern.GetGlobalMatrix().TransformPoint(local) - least; };
    struct Expected
    {
        const char* what;
        int layer;
        int closed;
        int kind;
        std::vector<vec2> vertices;
    };
    const std::vector<Expected> expected = {
        {"open dart ends at its last point", 8, 0, 1, {at({-10, -10}), at({0, 10}), at({10, -10})}},
        {"closed pocket repeats its first point",
         8,
         1,
         1,
         {at({-20, -20}), at({-10, -20}), at({-10, -10}), at({-20, -20})}},
        {"hole on the cut-out layer", 11, 1, 1, {at({10, 10}), at({20, 10}), at({20, 20}), at({10, 10})}},
        {"placeholder on layer 8 even as a hole", 8, 1, 0, {at({-30, 0}), at({-25, 0}), at({-25, 5}), at({-30, 0})}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const WrittenPolyline& written = polylines[i + 2];
        SCOPED_TRACE(e.what);
        EXPECT_EQ(written.layer, e.layer);
        EXPECT_EQ(written.closed, e.closed);
        EXPECT_EQ(written.kind, e.kind);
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
    for (const Entity& entity : BlockEntities(Entities(Groups(Export())), "Front"))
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

// ---- The import reads an exported file back -----------------------------------------------------

TEST_F(DXFWriterTest, TheImportReadsTheExportedPiecesBack)
{
    AddPattern(QStringLiteral("Front"), kSquare, {500, 300});
    AddPattern(QStringLiteral("Back"), {{0, 0}, {60, 0}, {60, 40}, {30, 60}, {0, 40}}, {800, 300});
    Export({}, 0, false, QStringLiteral("roundtrip.dxf"));

    PatternImportOption option;
    option.sourcePath = folder.filePath(QStringLiteral("roundtrip.dxf"));
    option.scale = 1.f;
    DXFLoader loader(option);
    ASSERT_TRUE(loader.Load());
    loader.BuildBlocks();
    loader.ResolveSizes(nullptr);
    const std::vector<DXFPiece>& pieces = loader.GetPieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].name, QStringLiteral("Front"));
    EXPECT_EQ(pieces[1].name, QStringLiteral("Back"));
    const DXFBlock* front = pieces[0].SampleBlock();
    const DXFBlock* back = pieces[1].SampleBlock();
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(front->outline.points.size(), 4u);
    EXPECT_EQ(back->outline.points.size(), 5u);
    EXPECT_TRUE(Near(front->insertPosition, vec2(500, 300)));
    EXPECT_EQ(front->quantity, 1);
}

} // namespace dxf_writer_test
