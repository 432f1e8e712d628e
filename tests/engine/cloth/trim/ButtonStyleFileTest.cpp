#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/seam/PresetArchive.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <functional>
#include <set>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace button_style_file_test {

// A button style file with the given data file: a version word, then what record writes.
bool WriteButtonFile(const QString& path, qint32 version, const std::function<void(FILE*)>& record)
{
    return PresetArchive::Save(
               path, FileKindNumber::BTN, QStringLiteral("btn.tmp"),
               [&](FILE* data) {
                   BinaryRecord::Write(data, version);
                   record(data);
               },
               std::set<QString>(), nullptr) == PresetArchive::Saved;
}

} // namespace button_style_file_test

using namespace button_style_file_test;

// A style file reads back field by field; a file of a newer program, a damaged record or a file of
// the other kind is refused, with the reason shown, and leaves the style as it was.
TEST(ButtonStyleFile, ReadsBackWhatItWroteAndRefusesWhatItCannotRead)
{
    RecordingMessageBoxService messages;
    QTemporaryDir folder;
    ButtonHeadStyle saved;
    saved.kind = 4;
    saved.width = 12.5f;
    saved.height = 6.f;
    saved.holeCount = 2;
    saved.holeSpacing = 3.25f;
    const QString good = folder.filePath(QStringLiteral("good.btn"));
    ASSERT_TRUE(saved.SaveToFile(good));
    bool loaded = false;
    const ButtonHeadStyle read(good, true, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(read.isDefaultStyle);
    EXPECT_EQ(read.kind, saved.kind);
    EXPECT_EQ(read.width, saved.width);
    EXPECT_EQ(read.height, saved.height);
    EXPECT_EQ(read.sourceFile, saved.sourceFile);
    EXPECT_EQ(read.holeCount, saved.holeCount);
    EXPECT_EQ(read.holeSpacing, saved.holeSpacing);
    EXPECT_TRUE(read.IsSameStyle(saved));
    EXPECT_TRUE(messages.shown.empty());

    ButtonHoleStyle hole;
    hole.length = 21.f;
    hole.side = 2;
    const QString holeFile = folder.filePath(QStringLiteral("hole.bth"));
    ASSERT_TRUE(hole.SaveToFile(holeFile));

    struct Case
    {
        const char* what;
        QString path;
        const char* message; // shown by the reader, or none
    };
    const QString newer = folder.filePath(QStringLiteral("newer.btn"));
    ASSERT_TRUE(
        WriteButtonFile(newer, PresetArchive::kFirstNewerPresetVersion, [&](FILE* f) { saved.WriteRecord(f); }));
    const QString cut = folder.filePath(QStringLiteral("cut.btn"));
    ASSERT_TRUE(WriteButtonFile(cut, 265, [](FILE* f) { BinaryRecord::Write(f, qint32(4)); }));
    const QString badSide = folder.filePath(QStringLiteral("side.bth"));
    const Case cases[] = {
        {"newer program", newer, "Failed to load. The file was created in a higher version."},
        {"damaged record", cut, "Failed to load. Corrupted file."},
        {"buttonhole file", holeFile, nullptr},
        {"no file", folder.filePath(QStringLiteral("none.btn")), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        ButtonHeadStyle style;
        style.kind = 9;
        EXPECT_FALSE(style.LoadFromFile(c.path));
        EXPECT_EQ(style.kind, 9);
        if (c.message != nullptr) {
            ASSERT_FALSE(messages.shown.empty());
            EXPECT_EQ(messages.shown.back().request.text, QString::fromLatin1(c.message));
        }
    }

    // A buttonhole side outside 0 to 2 is a damaged record.
    ASSERT_TRUE(PresetArchive::Save(
                    badSide, FileKindNumber::BTH, QStringLiteral("bth.tmp"),
                    [&](FILE* data) {
                        BinaryRecord::Write(data, qint32(265));
                        ButtonHoleStyle wrong;
                        wrong.side = 7;
                        wrong.WriteRecord(data);
                    },
                    std::set<QString>(), nullptr) == PresetArchive::Saved);
    ButtonHoleStyle again;
    EXPECT_FALSE(again.LoadFromFile(badSide));
    EXPECT_EQ(again.side, 0);
    bool holeLoaded = false;
    const ButtonHoleStyle readHole(holeFile, false, 0u, holeLoaded, false);
    EXPECT_TRUE(holeLoaded);
    EXPECT_TRUE(readHole.IsSameStyle(hole));
    EXPECT_EQ(readHole.side, 2);
}
