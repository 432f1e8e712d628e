#pragma once

#include "support/GlTestContext.h"

#include "../MaterialTestSupport.h"
#include "engine/core/LibraryPurge.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Texture.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <memory>

namespace VeliraTest {

// Fabrics with a base texture of a real picture of 8 x 4 pixels: the record and file readers keep a
// texture only when its picture got an OpenGL texture.
class FabricPictureGl : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        ASSERT_TRUE(dir.isValid());
        picture = dir.filePath(QStringLiteral("weave.png"));
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(qRgb(200, 100, 50));
        ASSERT_TRUE(image.save(picture, "PNG"));
    }
    void TearDown() override
    {
        library.reset();
        Velira::DeleteUnreferencedElements(Velira::ImageLibrary::Instance());
    }

    // A base texture of the picture, 1 x 1 mm at 0 degrees, in the library's texture list.
    Velira::Texture* BaseTexture()
    {
        auto* texture = new Velira::Texture(picture, QString());
        EXPECT_NE(texture->GetImage(), nullptr);
        Velira::IMaterialLibrary::Get().AddTexture(texture);
        texture->m_Type = Velira::Texture::kBaseTexture;
        texture->m_Width = texture->m_Height = 1.f;
        texture->m_Angle = 0.f;
        return texture;
    }

    GlTestContext gl;
    QTemporaryDir dir;
    QString picture;
    std::unique_ptr<TestMaterialLibrary> library = std::make_unique<TestMaterialLibrary>();
};

} // namespace VeliraTest
