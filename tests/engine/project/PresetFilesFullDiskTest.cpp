// The small files the program saves on its own (render and simulation settings, the image size
// preset, the camera's files, the arrangement points): a disk that refuses one of them keeps the file
// saved before, byte for byte, and the save says why.
#include "engine/cloth/SimulationProperties.h"
#include "engine/library/Library.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/camera/Camera.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <functional>

using namespace Velira;

namespace preset_files_full_disk_test {

// One preset writer: it writes the file and gives the sentence it failed with (empty when written).
struct Writer
{
    const char* name;
    const char* file;
    std::function<QString(const QString& path)> save;
};

} // namespace preset_files_full_disk_test

namespace pf = preset_files_full_disk_test;

TEST(PresetFilesFullDisk, EveryPresetWriterKeepsTheOldFileAndNamesTheCause)
{
    RenderProperties render;
    SimulationProperties simulation;
    Camera camera;
    const pf::Writer writers[] = {
        {"render settings", "Studio.rdp",
         [&](const QString& path) {
             QString failure;
             return render.SaveRenderSettings(path, &failure) ? QString() : failure;
         }},
        {"image size preset", "Custom.isp",
         [&](const QString& path) {
             QString failure;
             return render.SaveImageSizePreset(path, &failure) ? QString() : failure;
         }},
        {"simulation settings", "Normal.smp",
         [&](const QString& path) {
             QString failure;
             return simulation.Save(path, &failure) ? QString() : failure;
         }},
        {"camera projection", "Front.cmp",
         [&](const QString& path) {
             QString failure;
             return camera.SaveProjection(path, &failure) ? QString() : failure;
         }},
        {"camera transformation", "Front.cmt",
         [&](const QString& path) {
             QString failure;
             return camera.SaveTransformation(path, &failure) ? QString() : failure;
         }},
        {"arrangement points", "Points.arr",
         [&](const QString& path) {
             VeliraTest::RecordingMessageBoxService boxes;
             if (Library::SaveArrangementPoint(path))
                 return QString();
             // The library tells the user itself: its message is the failure.
             return boxes.shown.size() == 1 ? boxes.shown.front().request.text : QStringLiteral("no single message");
         }},
    };
    for (const pf::Writer& writer : writers) {
        for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
            SCOPED_TRACE(std::string(writer.name) + ": " + cause);
            QTemporaryDir folder;
            const QString path = folder.filePath(QString::fromLatin1(writer.file));
            ASSERT_TRUE(writer.save(path).isEmpty());
            const QByteArray before = VeliraTest::ReadAll(path);
            ASSERT_FALSE(before.isEmpty());
            const ReplacingFile::ScopedWriteFault fault(
                VeliraTest::FullDisk(step, QString::fromLatin1(writer.file), 4));
            const QString failure = writer.save(path);
            EXPECT_EQ(fault.Hits(), 1);
            EXPECT_TRUE(failure.endsWith(QString::fromLatin1(cause))) << failure.toStdString();
            EXPECT_EQ(VeliraTest::ReadAll(path), before);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QString::fromLatin1(writer.file)});
        }
    }
}
