// Writing the 2D editor's pieces as a PacX file, reading the written file back, and the program
// opening its own file whole.
#include "engine/core/PatternImportOption.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/PacxLoader.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"

#include "../pattern/PatternTestSupport.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"
#include "support/RoundTripGarment.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtXml/QDomDocument>

#include <memory>

using namespace Velira;

namespace pacx_writer_test {

// Pieces lent to an editor for one test, and the file they are written to.
struct WrittenPieces
{
    WrittenPieces() = default;
    WrittenPieces(const WrittenPieces&) = delete;
    WrittenPieces& operator=(const WrittenPieces&) = delete;
    ~WrittenPieces()
    {
        editor.patterns.clear();
        for (auto& piece : pieces)
            piece->InternalShapes.clear();
    }

    Pattern& Piece(const std::vector<vec2>& corners, const QString& name, qint32 gid)
    {
        pieces.push_back(std::make_unique<Pattern>());
        Pattern& piece = *pieces.back();
        PatternTest::BuildStraightOutline(piece, corners, true);
        piece.SetName(name);
        piece.gid.patternGID = gid;
        editor.patterns.push_back(&piece);
        return piece;
    }

    Shape2D& InternalShape(Pattern& piece, const std::vector<vec2>& corners, qint32 gid)
    {
        shapes.push_back(std::make_unique<Shape2D>());
        Shape2D& shape = *shapes.back();
        PatternTest::BuildStraightOutline(shape, corners, true);
        shape.gid.patternGID = gid;
        piece.InternalShapes.push_back(&shape);
        return shape;
    }

    QString Save()
    {
        const QString path = folder.filePath(QStringLiteral("pieces.pacx"));
        PacxLoader writer(&editor, true);
        EXPECT_TRUE(writer.Save(path));
        return path;
    }

    QDomElement Root(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        auto dom = std::make_shared<QDomDocument>();
        EXPECT_TRUE(dom->setContent(file.readAll()));
        documents.push_back(dom);
        return dom->documentElement();
    }

    QTemporaryDir folder;
    PatternEditor editor;
    std::vector<std::unique_ptr<Pattern>> pieces;
    std::vector<std::unique_ptr<Shape2D>> shapes;
    mutable std::vector<std::shared_ptr<QDomDocument>> documents;
};

// The tag names of the element's children, in order.
QStringList ChildTags(const QDomElement& element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// The Index values of a Line element's children.
QStringList Indices(const QDomElement& line)
{
    QStringList indices;
    for (QDomElement child = line.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        indices << child.attribute(QStringLiteral("Index"));
    return indices;
}

} // namespace pacx_writer_test

using namespace pacx_writer_test;

TEST(PacxWriter, AnEmptyEditorWritesTheFrameAndAnEmptyFabricList)
{
    WrittenPieces scene;
    const QDomElement root = scene.Root(scene.Save());
    EXPECT_EQ(root.tagName(), QStringLiteral("Pacx"));
    EXPECT_EQ(root.attribute(QStringLiteral("Version")), QStringLiteral("2"));
    // A garment without sizes shows the plain size, and says it is not graded.
    EXPECT_EQ(root.attribute(QStringLiteral("CurrentSize")), QStringLiteral("M"));
    EXPECT_EQ(root.attribute(QStringLiteral("Graded")), QStringLiteral("false"));
    EXPECT_EQ(ChildTags(root), (QStringList{QStringLiteral("FabricList"), QStringLiteral("FileInfo")}));
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("FabricList")).firstChild().isNull());
}

TEST(PacxWriter, APieceWritesItsInstanceOutlineInternalShapesAndNotches)
{
    WrittenPieces scene;
    Pattern& front = scene.Piece({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, QStringLiteral("Front & Back"), 12);
    front.m_Matrix[6] = 250.f;
    front.m_Matrix[7] = -0.00001f;
    front.arrangement.positionX = 0.25f;
    scene.InternalShape(front, {{10, 10}, {20, 10}, {20, 20}}, 4);
    front.NotchPoints = {{0, 1}, {0, 2}, {100, 1.5f}, {99, 1.5f}};

    const QDomElement pattern = scene.Root(scene.Save()).firstChildElement(QStringLiteral("Pattern"));
    EXPECT_EQ(ChildTags(pattern),
              (QStringList{"Instance", "BoundaryShape", "InternalShape", "NotchPoint", "NotchPoint"}));

    const QDomElement instance = pattern.firstChildElement(QStringLiteral("Instance"));
    EXPECT_EQ(instance.attribute(QStringLiteral("GID")), QStringLiteral("12"));
    EXPECT_EQ(instance.attribute(QStringLiteral("PatternName")), QStringLiteral("Front & Back"));
    EXPECT_EQ(instance.attribute(QStringLiteral("R0")), QStringLiteral("1"));
    EXPECT_EQ(instance.attribute(QStringLiteral("R1")), QStringLiteral("0"));
    EXPECT_EQ(instance.attribute(QStringLiteral("X")), QStringLiteral("250"));
    EXPECT_EQ(instance.attribute(QStringLiteral("Y")), QStringLiteral("-1e-05"));
    const QDomElement arrangement = instance.firstChildElement(QStringLiteral("Arrangement"));
    EXPECT_EQ(arrangement.attribute(QStringLiteral("PositionX")), QStringLiteral("75"));
    EXPECT_EQ(arrangement.attribute(QStringLiteral("Orientation")), QStringLiteral("180"));
    EXPECT_EQ(arrangement.attribute(QStringLiteral("Offset")), QStringLiteral("50"));

    const QDomElement outline = pattern.firstChildElement(QStringLiteral("BoundaryShape"));
    EXPECT_EQ(ChildTags(outline), (QStringList{"PointList", "Line", "Line", "Line", "Line"}));
    EXPECT_EQ(ChildTags(outline.firstChildElement(QStringLiteral("PointList"))).size(), 4);
    QStringList lines;
    for (QDomElement line = outline.firstChildElement(QStringLiteral("Line")); !line.isNull();
         line = line.nextSiblingElement(QStringLiteral("Line")))
        lines << Indices(line).join(QLatin1Char(' '));
    EXPECT_EQ(lines, (QStringList{"0 1", "1 2", "2 3", "3 0"}));

    const QDomElement inner = pattern.firstChildElement(QStringLiteral("InternalShape"));
    EXPECT_EQ(inner.attribute(QStringLiteral("GID")), QStringLiteral("4"));
    EXPECT_EQ(inner.attribute(QStringLiteral("Hole")), QStringLiteral("false"));

    const QDomElement notch = pattern.lastChildElement(QStringLiteral("NotchPoint"));
    EXPECT_EQ(notch.attribute(QStringLiteral("StartPointX")), QStringLiteral("100"));
    EXPECT_EQ(notch.attribute(QStringLiteral("StartPointY")), QStringLiteral("1.5"));
    EXPECT_EQ(notch.attribute(QStringLiteral("EndPointX")), QStringLiteral("99"));
}

// What the reader gives back of the written file: one instance per piece with its matrix, closed
// outlines of lines that meet, the arrangement in the reader's units, internal shapes and notches.
TEST(PacxWriter, TheWrittenFileReadsBackAsThePiecesWere)
{
    VeliraTest::RecordingMessageBoxService boxes;
    WrittenPieces scene;
    Pattern& front = scene.Piece({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, QStringLiteral("Front"), 3);
    front.m_Matrix[0] = 0.f;
    front.m_Matrix[1] = 1.f;
    front.m_Matrix[3] = -1.f;
    front.m_Matrix[4] = 0.f;
    front.m_Matrix[6] = 40.f;
    front.arrangement.positionX = 0.25f;
    front.arrangement.orientation = 30.f;
    front.arrangement.offset = 8.f;
    scene.InternalShape(front, {{10, 10}, {20, 10}, {20, 20}}, 4);
    front.NotchPoints = {{0, 1}, {0, 2}};
    scene.Piece({{0, 0}, {30, 0}, {0, 30}}, QStringLiteral("Cuff"), 5);

    PacxLoader reader(nullptr, false);
    ASSERT_TRUE(reader.Load(scene.Save(), QStringLiteral("read")));
    EXPECT_TRUE(boxes.shown.empty());
    const PacxDocument& document = reader.document;
    EXPECT_TRUE(document.sizeNames.isEmpty()) << "a garment without sizes gains none";
    ASSERT_EQ(document.patterns.size(), 2u);

    const PatternElement& first = document.patterns[0];
    ASSERT_EQ(first.instances.size(), 1u);
    const InstanceElement& instance = first.instances[0];
    EXPECT_EQ(instance.patternName, QStringLiteral("Front"));
    EXPECT_EQ(instance.gid.patternGid, 3u);
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(instance.matrix[i], front.m_Matrix[i]) << i;
    EXPECT_FLOAT_EQ(instance.arrangement.positionX, (0.25f * 100.f + 50.f) * 10.f);
    EXPECT_FLOAT_EQ(instance.arrangement.orientation, 30.f);
    EXPECT_FLOAT_EQ(instance.arrangement.offset, 8.f);
    EXPECT_TRUE(first.boundaryShape.closed);
    ASSERT_EQ(first.boundaryShape.lines.size(), 4u);
    // Each line keeps its start; its end is the next line's start.
    const float starts[4][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    for (std::size_t i = 0; i < 4; ++i) {
        const LineElement& line = first.boundaryShape.lines[i];
        ASSERT_EQ(line.points.size(), 1u) << i;
        EXPECT_FLOAT_EQ(line.points[0]->x, starts[i][0]) << i;
        EXPECT_FLOAT_EQ(line.points[0]->y, starts[i][1]) << i;
    }
    ASSERT_EQ(first.internalShapes.size(), 1u);
    EXPECT_EQ(first.internalShapes[0].gid.patternGid, 4u);
    EXPECT_EQ(first.internalShapes[0].lines.size(), 3u);
    ASSERT_EQ(first.notchPoints.size(), 2u);
    EXPECT_FLOAT_EQ(first.notchPoints[1].y, 2.f);
    EXPECT_EQ(document.patterns[1].instances[0].patternName, QStringLiteral("Cuff"));
    EXPECT_EQ(document.patterns[1].boundaryShape.lines.size(), 3u);
}

TEST(PacxWriter, AFileThatCannotBeWrittenFailsAndLeavesNothing)
{
    WrittenPieces scene;
    const QString path = scene.folder.filePath(QStringLiteral("missing/pieces.pacx"));
    PacxLoader writer(&scene.editor, true);
    EXPECT_FALSE(writer.Save(path));
    EXPECT_FALSE(QFile::exists(path));
}

// A disk that refuses the new file part-way, at the flush or at the rename keeps the file saved
// before byte for byte, says why, and leaves nothing beside it.
TEST(PacxWriter, AFullDiskKeepsTheSavedFileAndNamesTheCause)
{
    WrittenPieces scene;
    scene.Piece({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, QStringLiteral("Front"), 3);
    const QString path = scene.Save();
    const QByteArray before = VeliraTest::ReadAll(path);
    ASSERT_FALSE(before.isEmpty());
    scene.Piece({{0, 0}, {30, 0}, {0, 30}}, QStringLiteral("Cuff"), 5);
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("pieces.pacx")));
        PacxLoader writer(&scene.editor, true);
        EXPECT_FALSE(writer.Save(path));
        EXPECT_EQ(fault.Hits(), 1);
        EXPECT_EQ(writer.SaveFailure(), QString::fromLatin1(cause));
        EXPECT_EQ(VeliraTest::ReadAll(path), before);
        EXPECT_EQ(QDir(scene.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pieces.pacx"});
    }
    // With room the same save replaces it, and the new piece reads back.
    scene.Save();
    PacxLoader reader(nullptr, false);
    ASSERT_TRUE(reader.Load(path, QStringLiteral("read")));
    EXPECT_EQ(reader.document.patterns.size(), 2u);
}

TEST(PacxWriter, TheAvatarTypeComesFromTheBodyFileInAnyLetterCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Female_B_V0_2_7.avt", "woman_west"},
        {"female_a_v0_2_2.AVT", "woman_east"},
        {"Male_B_V0_1_6.avt", "man_west"},
        {"MALE_A_V0_1_8.avt", "man_east"},
        {"Kid_A_V0_1_3.avt", "kid"},
        {"Female_A_V0_2_3.avt", "custom"},
        {"", "custom"},
    };
    for (const auto& [file, type] : cases)
        EXPECT_EQ(PatternEditor::PacxAvatarTypeName(QLatin1String(file)), QLatin1String(type)) << file;
}

// A piece whose fabric shows a texture lists it with where the texture starts on the piece (its
// place on the fabric), placed where the piece lies, the piece's grain and the texture's own turn.
TEST(PacxWriter, AFabricWithATextureIsListedWithItsPlacedOffset)
{
    auto* fabric = new Fabric(QStringLiteral("Denim"), false);
    // The library keeps the texture, as it keeps every texture a material holds.
    auto* texture = new Texture();
    IMaterialLibrary::Get().AddTexture(texture);
    texture->m_Angle = 30.f;
    texture->m_Width = 40.f;
    texture->m_Height = 20.f;
    fabric->GetMaterial(0)->AppendTexture(texture);
    {
        WrittenPieces scene;
        Pattern& textured = scene.Piece({{0, 0}, {100, 0}, {100, 50}}, QStringLiteral("Front"), 6);
        textured.SetFabric(fabric);
        textured.textureOrigin = vec2(5.f, 2.f);
        textured.grainAngle = 45.f;
        // A quarter turn about the origin, then 100 along x: (a, b) goes to (100 - b, a).
        textured.m_Matrix[0] = 0.f;
        textured.m_Matrix[1] = 1.f;
        textured.m_Matrix[3] = -1.f;
        textured.m_Matrix[4] = 0.f;
        textured.m_Matrix[6] = 100.f;
        scene.Piece({{0, 0}, {10, 0}, {10, 10}}, QStringLiteral("Plain"), 7);
        const QDomElement list = scene.Root(scene.Save()).firstChildElement(QStringLiteral("FabricList"));
        EXPECT_EQ(ChildTags(list), QStringList{QStringLiteral("Fabric")});
        const QDomElement entry = list.firstChildElement();
        EXPECT_EQ(entry.attribute(QStringLiteral("InstanceGID")), QStringLiteral("6"));
        EXPECT_EQ(entry.attribute(QStringLiteral("TranslationX")), QStringLiteral("98"));
        EXPECT_EQ(entry.attribute(QStringLiteral("TranslationY")), QStringLiteral("5"));
        EXPECT_EQ(entry.attribute(QStringLiteral("Angle")), QStringLiteral("45")) << "the piece's grain";
        EXPECT_EQ(entry.attribute(QStringLiteral("TextureAngle")), QStringLiteral("30")) << "the texture's own turn";
        EXPECT_EQ(entry.attribute(QStringLiteral("ScaleX")), QStringLiteral("40"));
        EXPECT_EQ(entry.attribute(QStringLiteral("ScaleY")), QStringLiteral("20"));
        textured.fabric = nullptr;
        fabric->MinusRefer();
    }
    delete fabric;
}

namespace pacx_writer_test {

// Saves the garment's editor as a PacX file and opens that file into it, replacing the garment, as
// File > Save As and File > Open do.
void SaveAndOpen(VeliraTest::RoundTripGarment& garment, const QString& path)
{
    PacxLoader writer(&garment.editor, true);
    ASSERT_TRUE(writer.Save(path));
    garment.Open(PatternImportOption::PacX, path);
}

} // namespace pacx_writer_test

// Everything the program writes comes back: pieces, sizes in their order with the one shown, the
// curve and corners of every size, internal lines and the hole, notches, the drill hole, grain,
// the memo, quantities, the seam and the button, and the program reads its own file without a
// complaint. A garment without sizes gains none.
TEST(PacxWriter, TheProgramOpensItsOwnFileWithEveryItemOfAGarmentWithOrWithoutSizes)
{
    for (const bool graded : {false, true}) {
        SCOPED_TRACE(graded ? "graded" : "without sizes");
        VeliraTest::RoundTripGarment garment(graded);
        const VeliraTest::GarmentContent written = VeliraTest::ContentOf(garment.editor);
        ASSERT_EQ(written.buttons.size(), 1u);
        ASSERT_EQ(written.seams.size(), 1u);
        QTemporaryDir folder;
        SaveAndOpen(garment, folder.filePath(QStringLiteral("garment.pacx")));
        EXPECT_TRUE(garment.Shown().isEmpty()) << garment.Shown().join(QLatin1Char('\n')).toStdString();
        VeliraTest::ExpectSameGarment(VeliraTest::ContentOf(garment.editor), written, {true, true});
    }
}

// Every name comes back as written; a character XML cannot hold is written as U+FFFD, and the user
// is told which names were written so.
TEST(PacxWriter, EveryPieceNameComesBackOrIsChangedWithAMessage)
{
    const QChar replacement(QChar::ReplacementCharacter);
    const QString longName(10000, QLatin1Char('n'));
    struct Case
    {
        const char* label;
        QString name;
        QString readBack;
        bool told;
    };
    const std::vector<Case> cases = {
        {"line break", QStringLiteral("Front\r\nSecond line"), QStringLiteral("Front\r\nSecond line"), false},
        {"tab", QStringLiteral("Front\tLeft"), QStringLiteral("Front\tLeft"), false},
        {"markup", QStringLiteral("<Front & \"Back\">"), QStringLiteral("<Front & \"Back\">"), false},
        {"control character", QStringLiteral("Front") + QChar(1), QStringLiteral("Front") + replacement, true},
        {"lone surrogate", QStringLiteral("Front") + QChar(0xDC00), QStringLiteral("Front") + replacement, true},
        {"beyond the plane", QStringLiteral("Front \U0001F600"), QStringLiteral("Front \U0001F600"), false},
        {"very long", longName, longName, false},
        {"empty", QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        VeliraTest::RoundTripGarment garment(false);
        garment.editor.patterns.front()->SetName(c.name);
        QTemporaryDir folder;
        SaveAndOpen(garment, folder.filePath(QStringLiteral("names.pacx")));
        QStringList names;
        for (const Pattern* pattern : garment.editor.patterns)
            names << pattern->GetName();
        EXPECT_TRUE(names.contains(c.readBack)) << names.join(QLatin1String(" | ")).left(300).toStdString();
        EXPECT_EQ(!garment.Shown().isEmpty(), c.told)
            << garment.Shown().join(QLatin1Char('\n')).left(300).toStdString();
    }
}
