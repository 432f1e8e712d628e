#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/seam/PresetArchive.h"
#include "support/BugReports.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstring>
#include <functional>
#include <set>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace button_style_file_test {

// A style file of the kind with the given data file (its suffix after the style file's name): a
// version word, then what record writes; members are packed beside it.
bool WriteStyleFile(const QString& path, int kind, const QString& suffix, qint32 version,
                    const std::function<void(FILE*)>& record, std::set<QString> members = {})
{
    return PresetArchive::Save(
               path, kind, suffix,
               [&](FILE* data) {
                   BinaryRecord::Write(data, version);
                   record(data);
               },
               std::move(members), nullptr) == PresetArchive::Saved;
}

// A button style file of the former layout ("<name>.btn.tmp" holding the style record).
bool WriteButtonFile(const QString& path, qint32 version, const std::function<void(FILE*)>& record)
{
    return WriteStyleFile(path, FileKindNumber::BTN, QStringLiteral("btn.tmp"), version, record);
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
    ASSERT_TRUE(WriteStyleFile(newer, FileKindNumber::BTN, QStringLiteral("bnd"), ButtonStyleBase::kDataFileVersion + 1,
                               [&](FILE* f) { saved.WriteBaseRecord(f); }));
    const QString negative = folder.filePath(QStringLiteral("negative.btn"));
    ASSERT_TRUE(WriteStyleFile(negative, FileKindNumber::BTN, QStringLiteral("bnd"), -1,
                               [&](FILE* f) { saved.WriteBaseRecord(f); }));
    const QString newerRecord = folder.filePath(QStringLiteral("newer-record.btn"));
    ASSERT_TRUE(
        WriteButtonFile(newerRecord, ButtonStyleBase::kRecordVersion + 1, [&](FILE* f) { saved.WriteRecord(f); }));
    const QString cut = folder.filePath(QStringLiteral("cut.btn"));
    ASSERT_TRUE(WriteStyleFile(cut, FileKindNumber::BTN, QStringLiteral("bnd"), 5,
                               [](FILE* f) { WriteString(f, QStringLiteral("cut short")); }));
    const QString cutRecord = folder.filePath(QStringLiteral("cut-record.btn"));
    ASSERT_TRUE(WriteButtonFile(cutRecord, 265, [](FILE* f) { BinaryRecord::Write(f, qint32(4)); }));
    const QString badSide = folder.filePath(QStringLiteral("side.bth"));
    const Case cases[] = {
        {"newer program", newer, "Failed to load. The file was created in a higher version."},
        {"negative version", negative, "Failed to load. The file was created in a higher version."},
        {"newer program, former layout", newerRecord, "Failed to load. The file was created in a higher version."},
        {"damaged record", cut, "Failed to load. Corrupted file."},
        {"damaged record, former layout", cutRecord, "Failed to load. Corrupted file."},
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
                        BinaryRecord::Write(data, ButtonStyleBase::kRecordVersion);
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

// The name, natural width, size, thumbnail and hole map travel in the style file: the two images
// are packed, come back in the unpack folder, and the thumbnail image is the style's picture again.
// Unset files are written as "NULL" and come back unset; a file of the former record still reads.
TEST(ButtonStyleFile, TheNamesSizesAndPackedPicturesComeBack)
{
    RecordingMessageBoxService messages;
    QTemporaryDir folder;
    const QString thumbnailPath = folder.filePath(QStringLiteral("thumb.png"));
    QImage picture(37, 37, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 10));
    ASSERT_TRUE(picture.save(thumbnailPath));
    const QString mapPath = folder.filePath(QStringLiteral("map.png"));
    ASSERT_TRUE(picture.save(mapPath));

    ButtonHoleStyle saved;
    saved.name = QStringLiteral("Custom Buttonhole");
    saved.naturalWidth = 2.3f;
    saved.length = 14.f;
    saved.SetThumbnailFile(thumbnailPath);
    saved.holeMapFile = mapPath;
    ASSERT_EQ(saved.thumbnail.size(), QSize(37, 37));
    const QString withFiles = folder.filePath(QStringLiteral("files.bth"));
    ASSERT_TRUE(saved.SaveToFile(withFiles));
    QFile::remove(thumbnailPath);
    QFile::remove(mapPath);

    bool loaded = false;
    const ButtonHoleStyle read(withFiles, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(read.name, saved.name);
    EXPECT_EQ(read.naturalWidth, 2.3f);
    EXPECT_EQ(read.length, 14.f);
    EXPECT_TRUE(read.thumbnailFile.endsWith(QStringLiteral("/thumb.png"))) << read.thumbnailFile.toStdString();
    EXPECT_TRUE(QFileInfo::exists(read.thumbnailFile));
    EXPECT_TRUE(QFileInfo::exists(read.holeMapFile));
    ASSERT_EQ(read.thumbnail.size(), QSize(37, 37));
    EXPECT_EQ(read.thumbnail.pixelColor(18, 18), QColor(200, 40, 10));
    EXPECT_TRUE(read.IsSameValues(saved));

    ButtonHeadStyle button;
    button.name = QStringLiteral("Custom Button");
    button.SetThumbnailFile(QStringLiteral("NULL"));
    button.size = 11.5f;
    const QString plain = folder.filePath(QStringLiteral("plain.btn"));
    ASSERT_TRUE(button.SaveToFile(plain));
    ButtonHeadStyle plainRead;
    plainRead.name = QStringLiteral("Mine");
    ASSERT_TRUE(plainRead.LoadFromFile(plain));
    EXPECT_EQ(plainRead.name, QStringLiteral("Mine")) << "a style loaded from a file keeps its name";
    EXPECT_EQ(plainRead.size, 11.5f);
    EXPECT_TRUE(plainRead.thumbnailFile.isEmpty());
    EXPECT_TRUE(plainRead.holeMapFile.isEmpty());
    EXPECT_TRUE(plainRead.thumbnail.isNull());

    // The record as the program wrote it before: kind, sizes, source file, hole settings.
    const QString former = folder.filePath(QStringLiteral("former.btn"));
    ASSERT_TRUE(WriteButtonFile(former, 265, [](FILE* f) {
        BinaryRecord::Write(f, qint32(3));
        BinaryRecord::Write(f, 8.f);
        BinaryRecord::Write(f, 4.f);
        WriteString(f, QStringLiteral("NULL"));
        BinaryRecord::Write(f, qint32(2));
        BinaryRecord::Write(f, 1.5f);
    }));
    ButtonHeadStyle formerRead;
    formerRead.name = QStringLiteral("Kept");
    ASSERT_TRUE(formerRead.LoadFromFile(former));
    EXPECT_EQ(formerRead.kind, 3);
    EXPECT_EQ(formerRead.width, 8.f);
    EXPECT_EQ(formerRead.holeCount, 2);
    EXPECT_EQ(formerRead.holeSpacing, 1.5f);
    EXPECT_EQ(formerRead.naturalWidth, 1.f);
    EXPECT_TRUE(formerRead.thumbnailFile.isEmpty());
    EXPECT_TRUE(messages.shown.empty());

    // A negative version is no version of this program either.
    const QString negative = folder.filePath(QStringLiteral("negative.btn"));
    ASSERT_TRUE(WriteButtonFile(negative, -1, [&](FILE* f) { button.WriteRecord(f); }));
    ButtonHeadStyle refused;
    EXPECT_FALSE(refused.LoadFromFile(negative));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().request.text,
              QStringLiteral("Failed to load. The file was created in a higher version."));
}

// A style file whose archive cannot be had is refused in the reader's words: the content written
// out of the container (or the file itself) and the unpacking log with code E12013, or, for a
// buttonhole file that does not unpack, the unpack folder with code E12016. The file is the user's:
// no bug report.
TEST(ButtonStyleFile, AnArchiveThatCannotBeUnpackedIsToldInTheReadersWords)
{
    QTemporaryDir folder;
    // A saved style file cut in half: its container ends before its content does.
    const auto cutInHalf = [&](const QString& path, bool button) {
        const bool saved = button ? ButtonHeadStyle().SaveToFile(path) : ButtonHoleStyle().SaveToFile(path);
        QFile file(path);
        if (!saved || !file.open(QIODevice::ReadWrite))
            return false;
        return file.resize(file.size() / 2);
    };
    const auto notAnArchive = [](const QString& path, bool) {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write("this is not an archive at all, only some bytes") > 0;
    };
    struct Case
    {
        const char* file;
        bool button;
        std::function<bool(const QString&, bool)> make;
        const char* opening; // the text before the path or folder
        const char* logged;  // between the path and the code: "" for the unpack folder's form
        const char* code;
        bool namesTheFile; // the path is the file itself (no container), not its content written out
    } cases[] = {
        {"broken.btn", true, notAnArchive, "Failed to read the Button file. Unzip error - ", ", log=", " (E12013)",
         true},
        {"cut.btn", true, cutInHalf, "Failed to read the Button file. Unzip error - ", ", log=", " (E12013)", false},
        {"cut.bth", false, cutInHalf, "Failed to read the Buttonhole file - unzip error - ", ", log=", " (E12013)",
         false},
        {"broken.bth", false, notAnArchive, "Failed to read the Button file - unzip error - unzip error - ", "",
         " (E12016)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RecordingMessageBoxService messages;
        const VeliraTest::BugReportsSince reports;
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(c.make(path, c.button));
        messages.shown.clear();
        ButtonHeadStyle button;
        ButtonHoleStyle hole;
        EXPECT_FALSE(c.button ? button.LoadFromFile(path) : hole.LoadFromFile(path));
        ASSERT_EQ(messages.shown.size(), 1u);
        const QString text = messages.shown[0].request.text;
        const QString opening = QString::fromLatin1(c.opening);
        ASSERT_TRUE(text.startsWith(opening)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.code))) << text.toStdString();
        const QString named = text.mid(opening.size());
        if (c.namesTheFile)
            EXPECT_TRUE(named.startsWith(path + QString::fromLatin1(c.logged))) << text.toStdString();
        else
            EXPECT_FALSE(named.startsWith(path)) << "a temporary file or folder of the reader";
        if (*c.logged != '\0') {
            // The log says what failed, in the reader's tokens.
            const qsizetype log = named.indexOf(QString::fromLatin1(c.logged));
            ASSERT_GT(log, 0);
            EXPECT_GT(named.size() - log - qsizetype(std::strlen(c.logged)) - qsizetype(std::strlen(c.code)), 0)
                << "a log that is not empty";
        } else {
            EXPECT_FALSE(named.contains(QStringLiteral(", log="))) << text.toStdString();
        }
        EXPECT_EQ(messages.shown[0].request.boxType, MessageBoxType::Information);
        EXPECT_FALSE(messages.shown[0].request.coded);
        EXPECT_TRUE(reports.New().isEmpty());
    }
}

// A style file stores the files it names by their names alone. A stored name is read back as such:
// one with folder parts keeps its name (it joins the unpack folder inside it), and one that names a
// folder ("button.ob/") names no file; what is read writes back the same and reads back again.
TEST(ButtonStyleFile, StoredFileNamesReadBackAsTheNamesTheWriterStores)
{
    const auto bytes = [](const std::function<void(FILE*)>& write) {
        FILE* stream = std::tmpfile();
        write(stream);
        std::rewind(stream);
        QByteArray written;
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
            written.append(buffer, qsizetype(n));
        std::fclose(stream);
        return written;
    };
    const auto read = [](ButtonStyleBase& style, const QByteArray& record) {
        FILE* stream = std::tmpfile();
        std::fwrite(record.constData(), 1, std::size_t(record.size()), stream);
        std::rewind(stream);
        const bool ok = style.ReadBaseRecord(stream, unsigned(ButtonStyleBase::kDataFileVersion), false, 0u);
        std::fclose(stream);
        return ok;
    };
    const QByteArray stored = bytes([](FILE* f) {
        WriteString(f, QStringLiteral("Seed Button"));
        BinaryRecord::Write(f, qint32(2));
        BinaryRecord::Write(f, 1.f);
        BinaryRecord::Write(f, 11.f);
        WriteString(f, QStringLiteral("../pictures/thumb.png"));
        WriteString(f, QStringLiteral("button.ob/"));
        WriteString(f, QStringLiteral("NULL"));
        WriteString(f, QStringLiteral("C:\\maps\\map.png"));
    });
    ButtonHeadStyle style;
    ASSERT_TRUE(read(style, stored));
    EXPECT_TRUE(style.sourceFile.isEmpty());
    EXPECT_EQ(style.thumbnailFile, QStringLiteral("thumb.png"));
    EXPECT_EQ(style.holeMapFile, QStringLiteral("map.png"));

    const QByteArray written = bytes([&style](FILE* f) { style.WriteBaseRecord(f); });
    ButtonHeadStyle again;
    ASSERT_TRUE(read(again, written));
    EXPECT_EQ(bytes([&again](FILE* f) { again.WriteBaseRecord(f); }), written);
}
