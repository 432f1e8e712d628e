// Textures the library loads for materials, fabrics and backgrounds.
#include "support/GlFramebufferTest.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/library/Library.h"
#include "engine/material/ImportedMaterialDescription.h"
#include "engine/material/Texture.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace library_texture_gl_test {

using LibraryTextureGlTest = VeliraTest::GlFramebufferTest;

QString SavePicture(const QString& path)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

// The map types of the material's textures, in its order.
std::vector<int> MapTypes(const Material& material)
{
    std::vector<int> types;
    for (const Texture* texture : material.GetTextures())
        types.push_back(texture->m_Type);
    return types;
}

// A loaded image becomes a texture of the library and the last texture file; an image that cannot
// be loaded leaves both unchanged. The folder the next texture dialog starts in is the user's last
// choice there, which no load moves: most loads are the program's own.
TEST_F(LibraryTextureGlTest, LoadedTextureIsListedAndRemembered)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = SavePicture(folder.filePath(QStringLiteral("Cloth.png")));
    WritePathSetting(QStringLiteral("LastLoadedTextureImageFilePath"), QStringLiteral("/chosen/"));

    Texture* texture = Library::LoadTexture(path, QString());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(std::count(Library::Textures().begin(), Library::Textures().end(), texture), 1);
    EXPECT_EQ(ReadPathSetting(QStringLiteral("LastLoadedTextureImageFilePath")), QStringLiteral("/chosen/"));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::TextureImage).path, path);

    VeliraTest::RecordingMessageBoxService boxes;
    const std::size_t listed = Library::Textures().size();
    EXPECT_EQ(Library::LoadTexture(folder.filePath(QStringLiteral("Missing.png")), QString()), nullptr);
    EXPECT_EQ(Library::Textures().size(), listed);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::TextureImage).path, path);
    WritePathSetting(QStringLiteral("LastLoadedTextureImageFilePath"), QString());
}

// A model's material joins the scene with its values and the images of its maps; an image found
// beside the model file is taken, one that cannot be loaded is left out. With single, the first
// image that loads is the base texture and the later maps are not read.
TEST_F(LibraryTextureGlTest, MaterialFromADescriptionLoadsItsMaps)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SavePicture(folder.filePath(QStringLiteral("Diffuse.png")));
    SavePicture(folder.filePath(QStringLiteral("Specular.png")));
    ImportedMaterialDescription description;
    description.material.SetShininess(42.0f);
    description.ambientMapPath = folder.filePath(QStringLiteral("Missing.png"));
    description.diffuseMapPath = QStringLiteral("Diffuse.png"); // beside the model
    description.specularMapPath = folder.filePath(QStringLiteral("Specular.png"));
    description.filePath = folder.filePath(QStringLiteral("Model.obj"));

    VeliraTest::RecordingMessageBoxService boxes;
    struct Case
    {
        bool single;
        std::vector<int> mapTypes;
    };
    for (const Case& c :
         {Case{false, {Texture::kDiffuseMap, Texture::kSpecularMap}}, Case{true, {Texture::kBaseTexture}}}) {
        SCOPED_TRACE(c.single);
        Material* material = Library::CreateMaterialFromDescription(description, c.single);
        ASSERT_NE(material, nullptr);
        EXPECT_NE(material, &description.material);
        EXPECT_EQ(Library::Materials().back(), material);
        EXPECT_EQ(material->GetShininess(), 42);
        EXPECT_EQ(MapTypes(*material), c.mapTypes);
    }
}

} // namespace library_texture_gl_test
