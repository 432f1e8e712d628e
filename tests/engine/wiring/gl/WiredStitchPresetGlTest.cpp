// A stitch preset file as the wired engine writes it: the thumbnail its container carries, which the
// library's file browser shows for it. The thread's picture is a texture, which needs a current
// OpenGL context.
#include "support/GlTestContext.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/seam/StitchProperty.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace Velira;

// The thread's picture of 120 x 40 pixels, in the thread's orange: the preset's thumbnail is the
// picture shrunk to a tile of a tenth (12 x 4) and laid ten times side by side, tinted with the
// thread's colour, whatever colour the picture has.
TEST(WiredStitchPreset, ThePresetsThumbnailIsAStripOfTheThreadTintedWithItsColour)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("thread.png"));
    QImage thread(120, 40, QImage::Format_ARGB32);
    thread.fill(QColor(200, 200, 200));
    ASSERT_TRUE(thread.save(picture));

    StitchProperty stitch;
    Material* material = stitch.GetMaterial();
    ASSERT_NE(material, nullptr);
    auto* texture = new Texture(picture, QString());
    ASSERT_NE(texture->GetImage(), nullptr);
    IMaterialLibrary::Get().AddTexture(texture);
    material->SetTexture(texture);
    material->m_BaseColor = {1.f, 0.5f, 0.f};

    const QString path = folder.filePath(QStringLiteral("Orange.STP"));
    VeliraTest::RecordingMessageBoxService boxes;
    stitch.SaveToFile(path);
    EXPECT_TRUE(boxes.shown.empty());
    FileInfoHeader header(path);
    ASSERT_TRUE(header.valid);
    EXPECT_EQ(header.kind, FileKindNumber::STP);
    QImage thumbnail;
    ASSERT_TRUE(header.GetThumbnail(thumbnail)) << "the preset carries a thumbnail";
    EXPECT_EQ(thumbnail.size(), QSize(120, 4)) << "ten tiles of a tenth of the picture";
    for (const QPoint& at : {QPoint(0, 0), QPoint(5, 2), QPoint(60, 1), QPoint(119, 3)}) {
        SCOPED_TRACE(at.x());
        const QColor shown = thumbnail.pixelColor(at);
        EXPECT_EQ(shown.red(), 200);
        EXPECT_EQ(shown.green(), 127 * 200 / 255);
        EXPECT_EQ(shown.blue(), 0);
    }
}
