// Textures the library loads for materials, fabrics and backgrounds.
#include "support/GlFramebufferTest.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/library/Library.h"
#include "engine/material/Texture.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace library_texture_gl_test {

using LibraryTextureGlTest = VeliraTest::GlFramebufferTest;

// A loaded image becomes a texture of the library and the last texture file, and its folder the
// start of the next texture dialog; an image that cannot be loaded leaves all of that unchanged.
TEST_F(LibraryTextureGlTest, LoadedTextureIsListedAndRemembered)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Cloth.png"));
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    ASSERT_TRUE(picture.save(path, "PNG"));

    Texture* texture = Library::LoadTexture(path, QString());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(std::count(Library::Textures().begin(), Library::Textures().end(), texture), 1);
    EXPECT_EQ(ReadPathSetting(QStringLiteral("LastLoadedTextureImageFilePath")), folder.path() + QStringLiteral("/"));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::TextureImage).path, path);

    VeliraTest::RecordingMessageBoxService boxes;
    const std::size_t listed = Library::Textures().size();
    EXPECT_EQ(Library::LoadTexture(folder.filePath(QStringLiteral("Missing.png")), QString()), nullptr);
    EXPECT_EQ(Library::Textures().size(), listed);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::TextureImage).path, path);
    EXPECT_EQ(ReadPathSetting(QStringLiteral("LastLoadedTextureImageFilePath")), folder.path() + QStringLiteral("/"));
}

} // namespace library_texture_gl_test
