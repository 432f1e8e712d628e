// Retexturing fabric faces from image files: the textures need a current OpenGL context.
#include "engine/core/Services.h"
#include "support/GlTestContext.h"

#include "../LibraryTestSupport.h"

#include "engine/library/UnReChangeFaceMaterialTexture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <algorithm>

using namespace Velira;
using namespace VeliraTest;

namespace library_retexture_gl_test {

QString SavePicture(const QString& path, QRgb colour)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path, "PNG");
    return path;
}

bool InTextureList(const Texture* texture)
{
    const ElementVector<Texture*>& textures = Library::Textures();
    return std::find(textures.begin(), textures.end(), texture) != textures.end();
}

// The editor's one piece, of the fabric given, its texture frame at (3, 4) with the grain at 30.
struct ShownPiece
{
    explicit ShownPiece(Fabric* fabric)
    {
        piece.SetFabric(fabric);
        piece.textureOrigin = vec2(3.f, 4.f);
        piece.grainAngle = 30.f;
        editor.patterns.push_back(&piece);
    }
    ShownPiece(const ShownPiece&) = delete;
    ShownPiece& operator=(const ShownPiece&) = delete;
    TestPatternEditor editor;
    Pattern piece;
};

// Two held fabrics; the first shows an old picture on its front.
class LibraryRetextureGl : public LibraryFixture
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        ASSERT_TRUE(folder.isValid());
        oldPath = SavePicture(folder.filePath(QStringLiteral("Old.png")), qRgb(200, 100, 50));
        newPath = SavePicture(folder.filePath(QStringLiteral("New.png")), qRgb(20, 40, 60));
        for (Fabric*& fabric : fabrics) {
            fabric = NewFabric();
            Library::AddFabric(fabric, false);
            ++fabric->referCount;
        }
        fronts = {fabrics[0]->GetMaterial(0), fabrics[1]->GetMaterial(0)};
        oldTexture = IMaterialLibrary::Get().LoadTexture(oldPath, QString());
        ASSERT_NE(oldTexture, nullptr);
        fronts[0]->SetTextureFromImage(oldTexture);
    }
    void TearDown() override
    {
        undo.steps.clear();
        for (Fabric* fabric : fabrics)
            fabric->MinusRefer();
    }

    GlTestContext gl;
    QTemporaryDir folder;
    QString oldPath;
    QString newPath;
    std::array<Fabric*, 2> fabrics{};
    std::vector<Material*> fronts;
    Texture* oldTexture = nullptr;
};

// Every face gets a texture of its own that shares the image; undo puts back what each face had
// (nothing where it had none), redo the new textures, and once the step goes the old texture goes.
TEST_F(LibraryRetextureGl, EachFaceGetsItsOwnTextureAndUndoPutsTheOldOnesBack)
{
    ASSERT_TRUE(Library::SetFabricsTextureImage(newPath, {fabrics[0], fabrics[1]}, 0));
    ASSERT_EQ(undo.steps.size(), 1u);
    const auto* step = dynamic_cast<const UnReChangeFaceMaterialTexture*>(undo.steps.back().get());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetChangedMaterials(), fronts);

    Texture* first = fronts[0]->FindTexture(Texture::kBaseTexture);
    Texture* second = fronts[1]->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, oldTexture);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetImage(), second->GetImage());
    EXPECT_EQ(first->GetImagePath(), newPath);

    undo.steps.back()->Undo();
    EXPECT_EQ(fronts[0]->FindTexture(Texture::kBaseTexture), oldTexture);
    EXPECT_EQ(fronts[1]->FindTexture(Texture::kBaseTexture), nullptr);
    undo.steps.back()->Redo();
    EXPECT_EQ(fronts[0]->FindTexture(Texture::kBaseTexture), first);
    EXPECT_EQ(fronts[1]->FindTexture(Texture::kBaseTexture), second);

    undo.steps.clear();
    EXPECT_FALSE(InTextureList(oldTexture));
    EXPECT_TRUE(InTextureList(first) && InTextureList(second));
}

// Without an undo stack no step is made and the references taken for one are given back: the
// replaced texture is purged and each new one is held by its material alone.
TEST_F(LibraryRetextureGl, WithoutAnUndoStackNoReferenceIsLeftBehind)
{
    const ScopedService<IFabricUndoStack> noUndoStack(nullptr);
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    ASSERT_TRUE(Library::ChangeMaterialTexture(fronts, {}, newPath, true, oldTextures, newTextures, 0));
    EXPECT_EQ(oldTextures, (std::vector<Texture*>{oldTexture, nullptr}));
    ASSERT_EQ(newTextures.size(), 2u);
    for (const Texture* texture : newTextures)
        EXPECT_EQ(texture->referCount, 1u);
    IMaterialLibrary::Get().PurgeTextures();
    EXPECT_FALSE(InTextureList(oldTexture));
}

// A file that is no picture fails while the first texture is made: nothing changes and the
// references taken for the step are given back.
TEST_F(LibraryRetextureGl, APictureThatCannotBeReadChangesNothing)
{
    const QString text = folder.filePath(QStringLiteral("Notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    file.close();

    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    EXPECT_FALSE(Library::ChangeMaterialTexture(fronts, {}, text, true, oldTextures, newTextures, 0));
    EXPECT_EQ(oldTexture->referCount, 1u);
    EXPECT_EQ(fronts[0]->FindTexture(Texture::kBaseTexture), oldTexture);
    EXPECT_TRUE(undo.steps.empty());
}

// A piece shows the first fabric: the new picture is fitted to it (along the piece's grain, which
// stays, the texture the picture's size), and undo gives the piece its texture frame back with the
// old texture object and its size; a material no piece shows keeps the picture's size.
TEST_F(LibraryRetextureGl, ThePieceOfAChangedMaterialIsFittedAndUndoGivesItsFrameBack)
{
    ShownPiece shown(fabrics[0]);
    Pattern& piece = shown.piece;
    oldTexture->m_Width = 123.f;

    ASSERT_TRUE(Library::SetFabricsTextureImage(newPath, {fabrics[0], fabrics[1]}, 0));
    const auto* step = dynamic_cast<const UnReChangeFaceMaterialTexture*>(undo.steps.back().get());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetChangedShapes(), std::vector<FabricShape2D*>{&piece});
    Texture* fitted = fronts[0]->FindTexture(Texture::kBaseTexture);
    float width = 0.f;
    float height = 0.f;
    fitted->GetImageSize(width, height);
    EXPECT_EQ(vec2(fitted->m_Width, fitted->m_Height), vec2(width, height));
    EXPECT_EQ(piece.grainAngle, 30.f) << "the piece keeps its grain";
    const vec2 fittedOrigin = piece.textureOrigin;
    const Texture* unused = fronts[1]->FindTexture(Texture::kBaseTexture);
    EXPECT_EQ(vec2(unused->m_Width, unused->m_Height), vec2(width, height));

    undo.steps.back()->Undo();
    EXPECT_EQ(fronts[0]->FindTexture(Texture::kBaseTexture), oldTexture);
    EXPECT_EQ(oldTexture->m_Width, 123.f);
    EXPECT_EQ(piece.textureOrigin, vec2(3.f, 4.f));
    EXPECT_EQ(piece.grainAngle, 30.f);
    undo.steps.back()->Redo();
    EXPECT_EQ(piece.textureOrigin, fittedOrigin);
    EXPECT_EQ(piece.grainAngle, 30.f);

    undo.steps.clear();
    shown.editor.patterns.clear();
}

// A map of another type put on a face (the image editors): undo and redo exchange the texture
// objects of that type only; the piece's frame and the base texture stay as they are.
TEST_F(LibraryRetextureGl, AMapOfAnotherTypeIsExchangedWithoutTouchingFrames)
{
    ShownPiece shown(fabrics[0]);
    Pattern& piece = shown.piece;
    Texture* normal = IMaterialLibrary::Get().LoadTexture(newPath, QString());
    ASSERT_NE(normal, nullptr);
    normal->m_Type = Texture::kNormalMap;
    fronts[0]->SetTexture(normal);
    // The references the creator hands to the step.
    ++normal->referCount;
    undo.steps.push_back(std::make_unique<UnReChangeFaceMaterialTexture>(
        std::vector<Material*>{fronts[0]}, std::vector<Material*>(), std::vector<Texture*>{nullptr},
        std::vector<Texture*>{normal}, 0, Texture::kNormalMap));
    EXPECT_EQ(piece.textureOrigin, vec2(3.f, 4.f)) << "no fit for a map";

    undo.steps.back()->Undo();
    EXPECT_EQ(fronts[0]->FindTexture(Texture::kNormalMap), nullptr);
    EXPECT_EQ(fronts[0]->FindTexture(Texture::kBaseTexture), oldTexture);
    EXPECT_EQ(piece.grainAngle, 30.f);
    undo.steps.back()->Redo();
    EXPECT_EQ(fronts[0]->FindTexture(Texture::kNormalMap), normal);
    EXPECT_EQ(piece.textureOrigin, vec2(3.f, 4.f));

    undo.steps.clear();
    shown.editor.patterns.clear();
}

} // namespace library_retexture_gl_test
