// A garment file cut inside its container's header is refused as a damaged file, not read as an
// older file whose first bytes would then name a version from the future.
#include "engine/project/SceneGraph.h"

#include "engine/core/FileInfoHeader.h"
#include "support/FileBytes.h"
#include "support/GarmentFileScene.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace GarmentFileCutTestDetail {

using SceneGraphTest::WindowlessScene;

class GarmentFileCut : public ::testing::Test, public VeliraTest::GarmentFileScene
{
protected:
    VeliraTest::RecordingMessageBoxService boxes;
    // The folder and its files are deleted with the fixture, so each test starts with an empty
    // one.
    QTemporaryDir folder;
};

} // namespace GarmentFileCutTestDetail

using namespace GarmentFileCutTestDetail;

TEST_F(GarmentFileCut, CutInsideTheHeaderIsACorruptedFile)
{
    const QString path = folder.filePath("coat.zpac");
    {
        WindowlessScene scene;
        MakeGarment(scene);
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    }
    const FileInfoHeader sound(path);
    // The cuts below are computed from this header's length, so an invalid header must end the
    // test here.
    ASSERT_TRUE(sound.valid);
    // Each round overwrites the file at this path, so the cuts are taken from this copy in memory.
    const QByteArray whole = VeliraTest::ReadAll(path);
    // With the saved pieces gone from the editor, any pattern found after a refused load would
    // have come from the cut file.
    ClearGarment();
    const qsizetype headerEnd = 24 + sound.headerBlockLength;
    // The last cut lacks only the header's final byte: a block length of 100 gives a headerEnd of
    // 124 and a cut of 123.
    for (const qsizetype cut : {qsizetype(10), qsizetype(20), qsizetype(60), headerEnd - 1}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(VeliraTest::WriteAll(path, whole.left(cut)));
        boxes.shown.clear();
        WindowlessScene scene;
        std::vector<ClothFileInfo> history;
        QString id;
        EXPECT_FALSE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text,
                  "Failed to load. Corrupted file.\nThe file is cut short: it ends before its content does.");
        EXPECT_TRUE(editor.patterns.empty());
    }
}
