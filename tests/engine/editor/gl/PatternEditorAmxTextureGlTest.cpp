// An AMX file whose arrangement gives a piece a texture: the piece gets a new fabric of that image
// (loading a texture needs a context, so this runs under Xvfb).
#include "engine/core/PatternImportOption.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "support/FileBytes.h"
#include "support/GlTestContext.h"

#include "../PatternEditorTestSupport.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Velira;

namespace {

struct ImportBoard : PatternEditorTest::EditorBoard
{
    QTemporaryDir folder;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(VeliraTest::WriteAll(path, bytes));
        return path;
    }
    void Load(int kind, const QString& path)
    {
        PatternImportOption option;
        option.sourceFormat = kind;
        option.sourcePath = path;
        editor.LoadPatterns(nullptr, 265, option, false, true);
    }
};

QByteArray TexturedAmx(bool withTexture, const QByteArray& angle = "-30")
{
    return "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
           "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
           "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Front\" gid=\"5\">"
           "<pos gid=\"11\" mirrorGid=\"12\"/><sewlines>"
           "<g gid=\"21\" mirGid=\"31\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"100\" y=\"0\" "
           "type=\"1\"/></l></g>"
           "<g gid=\"22\" mirGid=\"32\"><l><startpt x=\"100\" y=\"0\" type=\"1\"/><pt x=\"100\" y=\"80\" "
           "type=\"1\"/></l></g>"
           "<g gid=\"23\" mirGid=\"33\"><l><startpt x=\"100\" y=\"80\" type=\"1\"/><pt x=\"0\" y=\"0\" "
           "type=\"1\"/></l></g>"
           "</sewlines></parts>"
           "<arrangement><e>" +
           (withTexture ? "<texture path=\"cloth.png\" translationX=\"0\" translationY=\"0\" scaleX=\"2\" "
                          "scaleY=\"3\" angle=\"" +
                              angle + "\"/>"
                        : QByteArray()) +
           "<normalPos gid=\"11\" visible=\"true\"/></e>"
           "<e><mirrorPos gid=\"12\" visible=\"true\"/></e></arrangement></amx>";
}

// The fabric made of the placement's picture: the grain turned to the file's angle within a turn
// (330 degrees for -30), the picture repeated twice across and three times along.
void ExpectThePlacementsTexture(const Pattern& piece, float grainAngle = 330.f)
{
    EXPECT_FLOAT_EQ(piece.grainAngle, grainAngle);
    const Texture* texture = piece.FaceTexture(0, Texture::kBaseTexture);
    ASSERT_NE(texture, nullptr);
    float width = 0.f;
    float height = 0.f;
    texture->GetImageSize(width, height);
    ASSERT_GT(width, 0.f);
    EXPECT_NEAR(texture->m_Width, 2.f * width, 1e-3f);
    EXPECT_NEAR(texture->m_Height, 3.f * height, 1e-3f);
}

} // namespace

TEST(PatternEditorAmxTextureGl, AnAmxTextureGivesItsPieceANewFabricScaledAndTurnedAsTheFileSets)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    // The file's angle is taken within one turn, as every grain angle of a piece is kept.
    for (const auto& [angle, grain] : {std::pair{"-30", 330.f}, std::pair{"725", 5.f}}) {
        SCOPED_TRACE(angle);
        ImportBoard board;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(board.folder.filePath(QStringLiteral("cloth.png"))));
        const std::size_t fabricsBefore = Library::GetShownFabrics().size();
        board.Load(PatternImportOption::Amx, board.Write("front.amx", TexturedAmx(true, angle)));

        ASSERT_EQ(board.editor.patterns.size(), 2u);
        Pattern& normal = *board.editor.patterns[0];
        const Pattern& mirrored = *board.editor.patterns[1];
        ASSERT_EQ(Library::GetShownFabrics().size(), fabricsBefore + 1);
        Fabric* made = Library::GetShownFabrics().back();
        EXPECT_EQ(normal.fabric, made);
        EXPECT_NE(mirrored.fabric, made) << "the twin's placement has no texture";
        ExpectThePlacementsTexture(normal, grain);
        ASSERT_EQ(board.Records(), 1) << "the fabric comes in the import's one step";
        board.editor.Undo();
        EXPECT_TRUE(board.editor.patterns.empty());
        EXPECT_EQ(Library::GetShownFabrics().size(), fabricsBefore);
    }
}

// Refreshing from the file again gives the textured piece a fresh fabric of the image; the fabric
// changes the piece in place, so the history before it ends. A file without the texture leaves the
// fabrics and the history alone.
TEST(PatternEditorAmxTextureGl, ARefreshGivesTexturedPiecesANewFabricOfTheImage)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    ImportBoard board;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(board.folder.filePath(QStringLiteral("cloth.png"))));
    board.Load(PatternImportOption::Amx, board.Write("front.amx", TexturedAmx(false)));
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    Pattern& normal = *board.editor.patterns[0];
    Pattern& mirrored = *board.editor.patterns[1];
    Fabric* const importedFabric = normal.fabric;
    ASSERT_EQ(board.Records(), 1);

    struct Case
    {
        bool withTexture;
        std::size_t newFabrics;
        int recordsAfter;
    };
    for (const Case& c : {Case{false, 0, 1}, Case{true, 1, 0}}) {
        SCOPED_TRACE(c.withTexture ? "with the texture" : "without it");
        const std::size_t fabricsBefore = Library::GetShownFabrics().size();
        board.editor.RefreshPatternsFromFile(board.Write("front.amx", TexturedAmx(c.withTexture)), QString(),
                                             QString());
        ASSERT_EQ(board.editor.patterns.size(), 2u);
        EXPECT_EQ(board.editor.patterns[0], &normal) << "the pattern stays; only its fabric is new";
        EXPECT_EQ(Library::GetShownFabrics().size(), fabricsBefore + c.newFabrics);
        EXPECT_EQ(board.Records(), c.recordsAfter);
        EXPECT_EQ(mirrored.fabric, importedFabric) << "the twin's placement names no texture";
        if (c.newFabrics == 0) {
            EXPECT_EQ(normal.fabric, importedFabric);
            continue;
        }
        EXPECT_EQ(normal.fabric, Library::GetShownFabrics().back());
        ExpectThePlacementsTexture(normal);
    }
}
