// Every save is read back by the program's own reader before it replaces the file it overwrites: a
// garment or style file that a writer left short is refused by that reader, the file there stays
// byte for byte, no half-written file is left beside it, and the user is told why.
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/util/ReadBack.h"
#include "engine/project/SceneGraph.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/FileBytes.h"
#include "support/GarmentFileScene.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace Velira;

namespace saves_read_back_test {

using SceneGraphTest::WindowlessScene;

class SavesReadBack : public ::testing::Test, public VeliraTest::GarmentFileScene
{
protected:
    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
};

} // namespace saves_read_back_test

using namespace saves_read_back_test;

TEST_F(SavesReadBack, AFileTheReaderRefusesReplacesNothing)
{
    WindowlessScene scene;
    MakeGarment(scene);
    AddEveryItemList();
    TopStitchStyleProperty stitch;
    stitch.Initialize(QStringLiteral("Edge"));
    ButtonHeadStyle button;
    button.width = 12.5f;
    ButtonHoleStyle hole;
    hole.length = 21.f;

    const struct
    {
        const char* what;
        const char* file;
        std::function<bool(const QString&)> save;
        std::function<void()> change;
        const char* refusal; // the beginning of the box of a save that does not read back
    } writers[] = {
        {"garment", "coat.zpac", [&](const QString& path) { return scene.SaveGarmentContainer(path, QString()); },
         [&] { editor.patterns.front()->name = QStringLiteral("Changed"); }, "Failed to save ZPAC file : "},
        {"topstitch style", "edge.sst", [&](const QString& path) { return stitch.SaveToFile(path); },
         [&] { stitch.name = QStringLiteral("Changed"); }, "Failed to save Stitch Style preset (SST)."},
        {"button style", "round.btn", [&](const QString& path) { return button.SaveToFile(path); },
         [&] { button.width = 14.f; }, "Failed to save the style file : "},
        {"buttonhole style", "slit.bth", [&](const QString& path) { return hole.SaveToFile(path); },
         [&] { hole.length = 25.f; }, "Failed to save the style file : "},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        const QString path = folder.filePath(QLatin1String(w.file));
        ASSERT_TRUE(w.save(path));
        const QByteArray before = VeliraTest::ReadAll(path);
        ASSERT_FALSE(before.isEmpty());
        w.change();
        boxes.shown.clear();
        {
            // The writer loses the end of its file: what it wrote is whole but for its last bytes.
            const ScopedWrittenFileCut cut(QString::fromLatin1(w.file).section(QLatin1Char('.'), -1),
                                           before.size() / 2);
            EXPECT_FALSE(w.save(path));
            EXPECT_EQ(cut.Cuts(), 1);
        }
        EXPECT_EQ(VeliraTest::ReadAll(path), before) << "the file there stays byte for byte";
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString text = boxes.shown[0].request.text;
        EXPECT_TRUE(text.startsWith(QLatin1String(w.refusal))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("does not read back"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("kept as it was"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("Corrupted file")) || text.contains(QLatin1String("cut short")) ||
                    text.contains(QLatin1String("damaged")))
            << "the reader's reason: " << text.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList())
            << "nothing half-written is left beside it";

        // Whole, the same save replaces the file, which opens again.
        boxes.shown.clear();
        ASSERT_TRUE(w.save(path));
        EXPECT_NE(VeliraTest::ReadAll(path), before);
    }
    QString refusal;
    EXPECT_TRUE(scene.CheckGarmentFile(folder.filePath(QStringLiteral("coat.zpac")), refusal)) << refusal.toStdString();
}
