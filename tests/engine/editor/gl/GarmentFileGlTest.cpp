// A garment whose texture file was deleted still saves: everything else goes into the garment file
// and the user is told which files were left out.
#include "engine/project/SceneGraph.h"

#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "support/GarmentFileScene.h"
#include "support/GlTestContext.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Velira;

TEST(GarmentFileGl, ATextureDeletedOnDiskIsLeftOutAndNamed)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    SceneGraphTest::WindowlessScene scene;
    garment.MakeGarment(scene);

    const QString texturePath = folder.filePath(QStringLiteral("denim.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(20, 40, 200));
    ASSERT_TRUE(picture.save(texturePath, "PNG"));
    Texture* texture = Library::GetMaterialStore().LoadTexture(texturePath, QString());
    ASSERT_NE(texture, nullptr);
    auto* denim = dynamic_cast<Fabric*>(Library::Fabrics()[0]);
    ASSERT_NE(denim, nullptr);
    Material* front = denim->GetFaceMaterial(0, 0);
    ASSERT_NE(front, nullptr);
    front->SetTextureFromImage(texture);
    ASSERT_TRUE(QFile::remove(texturePath)); // the user deletes the picture

    const QString path = folder.filePath(QStringLiteral("coat.zpac"));
    ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    EXPECT_EQ(scene.garmentFilesLeftOut, QStringList{texturePath});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.contains(texturePath)) << boxes.shown[0].request.text.toStdString();

    // Everything else is in the file.
    garment.ClearGarment();
    boxes.shown.clear();
    std::vector<ClothFileInfo> history;
    QString id;
    ASSERT_TRUE(scene.LoadGarment(path, &garment.editor, false, &history, id, false, false, false, true));
    EXPECT_EQ(id, "G-0017");
    EXPECT_EQ(garment.editor.patterns.size(), 2u);
    EXPECT_EQ(Library::Fabrics().size(), 2u);
}
