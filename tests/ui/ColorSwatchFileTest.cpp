// Swatch files: the .aco and .ase readers, the .aco writer and the folders they remember.
#include "ui/widgets/ColorSwatchFile.h"

#include "engine/core/FileDialogService.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <cstring>

using namespace Velira;

namespace SwatchFileTestDetail {

// Big-endian bytes laid out by hand.
struct Bytes
{
    // Appends the low 16 bits, high byte first. Like the other appenders it returns the object, so
    // that a file can be laid out as one chain of calls.
    Bytes& U16(int v)
    {
        data.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
        return *this;
    }
    Bytes& U32(std::uint32_t v) { return U16(int(v >> 16)).U16(int(v & 0xFFFF)); }
    // Appends the float's bit pattern rather than its rounded value: 0.5f is 0x3F000000 and gives
    // the bytes 3F 00 00 00.
    Bytes& F32(float f)
    {
        std::uint32_t raw = 0;
        std::memcpy(&raw, &f, 4);
        return U32(raw);
    }
    // Appends the characters as they are, with neither a length nor a closing zero, as the
    // four-letter tags of an .ase file need.
    Bytes& Text(const char* text)
    {
        data.append(text);
        return *this;
    }
    // Appends the UTF-16 units and a closing zero unit. The caller writes the length before it and
    // counts the zero too: "Navy" goes with 5, an empty name with 1. That length takes four bytes
    // in an .aco file and two in an .ase file.
    Bytes& Name(const QString& name)
    {
        for (const QChar c : name)
            U16(c.unicode());
        return U16(0);
    }
    // One .aco colour: space and four components.
    Bytes& Colour(int space, int w, int x, int y, int z) { return U16(space).U16(w).U16(x).U16(y).U16(z); }
    QByteArray data;
};

// Reads the bytes on construction and deletes the colour records at the end of the scope, so a
// test that stops at a failed ASSERT still frees them.
struct Read
{
    explicit Read(const QByteArray& bytes, const char* suffix = "aco") { reader.ReadBytes(bytes, suffix); }
    ~Read() { DeleteSwatchRecords(reader.swatches); }
    VLColorSwatchFileReader reader;
};

// The colour as opaque 8-bit RGB, whichever model the record holds it in. Callers assert the
// number of swatches first, because the index must exist.
QRgb At(const Read& read, int i)
{
    return read.reader.swatches.at(i)->colour.rgb();
}

class SwatchFolder : public ::testing::Test
{
protected:
    // Writes a file into the test's own folder; it is closed, and so complete, when the path comes
    // back.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir folder;
};

// Answers the save dialog with a fixed name and counts the questions.
class FixedAnswer : public FileDialogService
{
public:
    // Takes the place of the installed dialog service for its lifetime and puts the earlier one
    // back at the end. Nested answers must therefore end in reverse order, which local variables
    // do by themselves.
    explicit FixedAnswer(QString answer) : answer(std::move(answer)) { previous = InstallFileDialogService(this); }
    ~FixedAnswer() override { InstallFileDialogService(previous); }
    // Returns the fixed answer whatever is asked; an empty one stands for a cancelled dialog. The
    // folder the dialog would have opened in is kept for the test to check.
    QString GetSaveFileName(const SaveFileDialogRequest& request) override
    {
        ++asked;
        startFolder = request.folder;
        return answer;
    }
    QString answer;
    QString startFolder;
    int asked = 0;
    FileDialogService* previous = nullptr;
};

// Notes the timer calls in the order they come, so a test can see that the 3D view was stopped
// before the dialog and resumed after it.
class ResumeRecorder : public MainFrameBase
{
public:
    void StopView3DTimer() override { calls.push_back("stop"); }
    void ResumeView3DTimer() override { calls.push_back("resume"); }
    std::vector<std::string> calls;
};

// Opens the settings in which the swatch code remembers its folder. A QSettings can be neither
// copied nor moved; returning it works because it is built directly in the caller.
QSettings PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

} // namespace SwatchFileTestDetail

using namespace SwatchFileTestDetail;

TEST(AcoReader, VersionOneBlockAloneGivesUnnamedColours)
{
    Bytes file;
    // Version, count, then the colours. A component has 16 bits, and an 8-bit level v is written
    // as v * 257, which repeats it in both bytes: 255 gives 65535 and 128 gives 32896.
    file.U16(1).U16(2).Colour(0, 255 * 257, 0, 128 * 257, 0).Colour(0, 0, 65535, 0, 0);
    Read read(file.data);
    ASSERT_EQ(read.reader.swatches.size(), 2);
    EXPECT_EQ(At(read, 0), qRgb(255, 0, 128));
    EXPECT_EQ(At(read, 1), qRgb(0, 255, 0));
    EXPECT_TRUE(read.reader.swatches.at(0)->name.isEmpty());
    EXPECT_FALSE(read.reader.swatches.at(0)->selected);
    EXPECT_TRUE(read.reader.error.isEmpty());
}

TEST(AcoReader, BothBlocksGiveTheNamedColoursOnce)
{
    Bytes file;
    // The unnamed block holds values far below 257, nearly black, so the colours checked below can
    // only have come from the named block.
    file.U16(1).U16(2).Colour(0, 1, 2, 3, 0).Colour(0, 4, 5, 6, 0);
    file.U16(2).U16(2);
    // The length 5 is the four letters of Navy and the closing zero unit.
    file.Colour(0, 10 * 257, 20 * 257, 30 * 257, 0).U32(5).Name(QStringLiteral("Navy"));
    file.Colour(0, 40 * 257, 50 * 257, 60 * 257, 0).U32(1).Name(QString());
    Read read(file.data);
    ASSERT_EQ(read.reader.swatches.size(), 2);
    EXPECT_EQ(read.reader.swatches.at(0)->name, QStringLiteral("Navy"));
    EXPECT_EQ(At(read, 0), qRgb(10, 20, 30));
    EXPECT_EQ(read.reader.swatches.at(1)->name, QString());
    EXPECT_EQ(At(read, 1), qRgb(40, 50, 60));

    // A file that starts with the named block is read from its fourth byte.
    Bytes named;
    named.U16(2).U16(1).Colour(0, 7 * 257, 8 * 257, 9 * 257, 0).U32(4).Name(QStringLiteral("Ink"));
    Read again(named.data);
    ASSERT_EQ(again.reader.swatches.size(), 1);
    EXPECT_EQ(again.reader.swatches.at(0)->name, QStringLiteral("Ink"));
    EXPECT_EQ(At(again, 0), qRgb(7, 8, 9));
}

TEST(AcoReader, ColourSpacesConvertByTheirRules)
{
    Bytes file;
    file.U16(1).U16(6);
    file.Colour(1, 65535, 65535, 65535, 0); // HSB: hue 358, full saturation and brightness
    file.Colour(8, 0, 0, 0, 0);             // grey 0: white
    file.Colour(8, 10000, 0, 0, 0);         // grey 10000: black
    file.Colour(2, 0, 65535, 65535, 65535); // CMYK 0 is full ink
    file.Colour(9, 1, 2, 3, 4);             // unknown space: skipped
    file.Colour(8, 5000, 0, 0, 0);
    Read read(file.data);
    // Six colours are announced and the one of unknown space is dropped without an error. The
    // later ones move up, so index 4 is the half grey that was written sixth.
    ASSERT_EQ(read.reader.swatches.size(), 5);
    const QColor hsb = read.reader.swatches.at(0)->colour;
    // QColor's comparison also looks at the colour model, so being equal to its own HSV conversion
    // means that it is held as HSV and was not turned into RGB.
    EXPECT_EQ(hsb, hsb.convertTo(QColor::Hsv)); // held as HSV
    EXPECT_EQ(hsb.hsvHue(), 358);
    EXPECT_EQ(hsb.hsvSaturation(), 255);
    EXPECT_EQ(At(read, 1), qRgb(255, 255, 255));
    EXPECT_EQ(At(read, 2), qRgb(0, 0, 0));
    const QColor cmyk = read.reader.swatches.at(3)->colour;
    EXPECT_EQ(cmyk, cmyk.convertTo(QColor::Cmyk)); // held as CMYK
    // The stored scale runs backwards: 0 becomes 255, full cyan, and 65535 becomes 0, no magenta.
    EXPECT_EQ(cmyk.cyan(), 255);
    EXPECT_EQ(cmyk.magenta(), 0);
    EXPECT_EQ(cmyk.black(), 0);
    // 5000 is half of 10000, and half of 255 is 127.5, whose fraction is dropped.
    EXPECT_EQ(At(read, 4), qRgb(127, 127, 127));
    EXPECT_FALSE(read.reader.labFound);
}

TEST(AcoReader, LabColoursAreSkippedInBothBlocks)
{
    Bytes first;
    // The components 257, 514 and 771 are 1, 2 and 3 times 257, hence the levels 1, 2 and 3 below.
    first.U16(1).U16(2).Colour(7, 1, 2, 3, 0).Colour(0, 257, 514, 771, 0);
    Read one(first.data);
    ASSERT_EQ(one.reader.swatches.size(), 1);
    EXPECT_EQ(At(one, 0), qRgb(1, 2, 3));
    EXPECT_TRUE(one.reader.labFound);

    Bytes second;
    // In the named block the skipped colour brings a name, which has to be stepped over as well;
    // otherwise the next colour would be read from the middle of it.
    second.U16(2).U16(2).Colour(7, 1, 2, 3, 0).U32(4).Name(QStringLiteral("Lab"));
    second.Colour(0, 257, 514, 771, 0).U32(3).Name(QStringLiteral("Ok"));
    Read two(second.data);
    ASSERT_EQ(two.reader.swatches.size(), 1);
    EXPECT_EQ(two.reader.swatches.at(0)->name, QStringLiteral("Ok"));
    EXPECT_TRUE(two.reader.labFound);
}

TEST(AcoReader, AFileThatEndsEarlyKeepsTheColoursBeforeAndSaysWhere)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        // The number of colours that are complete before the data ends. In the second case the
        // last colour has its components but a name length of 0x7FFFFFFF, the largest signed
        // 32-bit number, so only the first one counts.
        int colours;
    } cases[] = {
        {"inside a version-1 colour", Bytes().U16(1).U16(3).Colour(0, 0, 0, 0, 0).U16(0).U16(1).data, 1},
        {"name length past the end",
         Bytes().U16(2).U16(2).Colour(0, 0, 0, 0, 0).U32(2).Name("A").Colour(0, 0, 0, 0, 0).U32(0x7FFFFFFF).data, 1},
        {"no header", QByteArray("\x00", 1), 0},
    };
    for (const auto& entry : cases) {
        Read read(entry.bytes);
        EXPECT_EQ(read.reader.swatches.size(), entry.colours) << entry.name;
        // The colours already read and the error stand side by side: a caller that finds swatches
        // cannot conclude that the file was whole.
        EXPECT_FALSE(read.reader.error.isEmpty()) << entry.name;
    }
    // An unknown version is no swatch file at all: no colour, and said so.
    Read other(Bytes().U16(3).U16(1).Colour(0, 0, 0, 0, 0).data);
    EXPECT_TRUE(other.reader.swatches.isEmpty());
    EXPECT_FALSE(other.reader.error.isEmpty());
}

TEST(AseReader, RgbAndCmykEntriesAndGroups)
{
    Bytes file;
    // Signature, two version halves and the number of entries. Group marks count as entries too:
    // group start, Half, Ink, Lab, Grey and group end make six.
    file.Text("ASEF").U16(1).U16(0).U32(6);
    // The block length 16 covers the two bytes of the name length and the seven units of Spring
    // with its closing zero.
    file.U16(0xC001).U32(16).U16(6).Name(QStringLiteral("Spring")); // group start, skipped
    // The block length is 0 here and in the next two colours, and still they must be read, so for
    // these models the reader has to go by the fields and not by the length.
    file.U16(0x0001).U32(0).U16(5).Name(QStringLiteral("Half")).Text("RGB ").F32(0.5f).F32(1.0f).F32(0.0f).U16(2);
    file.U16(0x0001)
        .U32(0)
        .U16(4)
        .Name(QStringLiteral("Ink"))
        .Text("CMYK")
        .F32(1.0f)
        .F32(0.0f)
        .F32(0.5f)
        .F32(0.25f)
        .U16(0);
    file.U16(0x0001).U32(0).U16(4).Name(QStringLiteral("Lab")).Text("LAB ").F32(50).F32(0).F32(0).U16(0);
    // A grey entry is stepped over by its length.
    file.U16(0x0001).U32(2 + 10 + 4 + 4 + 2).U16(5).Name(QStringLiteral("Grey")).Text("Gray").F32(0.3f).U16(0);
    // The sixth entry is found at the right byte only if the grey one before it was skipped
    // exactly: 2 for the name length, 10 for five units, 4 for the tag, 4 for the number and 2 for
    // the type, 22 bytes in all.
    file.U16(0xC002).U32(0);
    Read read(file.data, "ase");
    ASSERT_EQ(read.reader.swatches.size(), 2);
    EXPECT_EQ(read.reader.swatches.at(0)->name, QStringLiteral("Half"));
    // 0.5 * 255 is 127.5 and gives 127, the fraction being dropped.
    EXPECT_EQ(At(read, 0), qRgb(127, 255, 0));
    const QColor ink = read.reader.swatches.at(1)->colour;
    EXPECT_EQ(ink, ink.convertTo(QColor::Cmyk)); // held as CMYK
    // Here 1.0 is full ink, the opposite way round from the .aco components. Black 0.25 * 255 is
    // 63.75 and gives 63.
    EXPECT_EQ(ink.cyan(), 255);
    EXPECT_EQ(ink.yellow(), 127);
    EXPECT_EQ(ink.black(), 63);
    EXPECT_TRUE(read.reader.labFound);
    EXPECT_TRUE(read.reader.error.isEmpty()) << read.reader.error.toStdString();

    // A count of zero reads nothing; a negative one is refused.
    Bytes none;
    none.Text("ASEF").U16(1).U16(0).U32(0);
    Read empty(none.data, "ase");
    EXPECT_TRUE(empty.reader.swatches.isEmpty());
    EXPECT_TRUE(empty.reader.error.isEmpty());
    Bytes negative;
    // 0xFFFFFFFF is -1 when the count is read as a signed number.
    negative.Text("ASEF").U16(1).U16(0).U32(0xFFFFFFFF);
    Read refused(negative.data, "ase");
    EXPECT_TRUE(refused.reader.swatches.isEmpty());
    EXPECT_FALSE(refused.reader.error.isEmpty());
    // Another signature and version, as other writers put there, read the same colours.
    Read foreign(file.data.mid(8).prepend(QByteArray("ASEX\x00\x03\x00\x07", 8)), "ase");
    // The first eight bytes, signature and version, were exchanged while the count and the entries
    // stayed the same, so the result has to match the first reading.
    ASSERT_EQ(foreign.reader.swatches.size(), 2);
    EXPECT_EQ(foreign.reader.swatches.at(0)->name, QStringLiteral("Half"));
    EXPECT_EQ(At(foreign, 0), qRgb(127, 255, 0));
    EXPECT_EQ(foreign.reader.swatches.at(1)->name, QStringLiteral("Ink"));
    EXPECT_TRUE(foreign.reader.error.isEmpty()) << foreign.reader.error.toStdString();
}

TEST_F(SwatchFolder, ReadFileChoosesTheFormatBySuffix)
{
    const QByteArray aco = Bytes().U16(1).U16(1).Colour(0, 257, 257, 257, 0).data;
    VLColorSwatchFileReader reader;
    // The suffix is in capitals and must be recognised all the same.
    reader.ReadFile(Write(QStringLiteral("Autumn.ACO"), aco));
    EXPECT_TRUE(reader.loaded);
    EXPECT_EQ(reader.swatches.size(), 1);
    EXPECT_EQ(reader.GetFileName(), QStringLiteral("Autumn.ACO"));
    EXPECT_EQ(reader.GetFilePath(), folder.filePath(QStringLiteral("Autumn.ACO")));
    // The readers in this fixture's tests are used without the Read wrapper, so the records have
    // to be deleted by hand.
    DeleteSwatchRecords(reader.swatches);

    VLColorSwatchFileReader other;
    other.ReadFile(Write(QStringLiteral("Autumn.txt"), aco));
    // The flag says that the file could be read, not that it held colours: the same bytes under an
    // unknown suffix load and give no swatch.
    EXPECT_TRUE(other.loaded);
    EXPECT_TRUE(other.swatches.isEmpty());

    VLColorSwatchFileReader missing;
    missing.ReadFile(folder.filePath(QStringLiteral("none.aco")));
    EXPECT_FALSE(missing.loaded);
}

TEST_F(SwatchFolder, WrittenPaletteReadsBackAsEightBitRgbWithNames)
{
    ColorSwatchList list;
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, 12, 200, 77, 0, QStringLiteral("Jade")));
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Hsv, 200, 128, 230, 0, QStringLiteral("Sky \u00e9t\u00e9")));
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Cmyk, 10, 200, 30, 40, QString()));
    // 42 is no known colour space; the record turns white, as checked below, and is written like
    // the others.
    list.append(new ColorSwatchRecord(42, 1, 2, 3, 4, QStringLiteral("Unknown code")));
    const QString path = folder.filePath(QStringLiteral("Mine.aco"));
    VLColorSwatchFileSave save(list, path);
    // The constructor does the saving and leaves the outcome in result: 1 when written, 0 when the
    // dialog was cancelled, 2 when the writing failed.
    EXPECT_EQ(save.result, 1);

    VLColorSwatchFileReader reader;
    reader.ReadFile(path);
    ASSERT_EQ(reader.swatches.size(), list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The file holds 8-bit RGB only, so the HSV and CMYK entries are compared after
        // conversion; their original model does not come back.
        EXPECT_EQ(reader.swatches[i]->colour.rgb(), list[i]->colour.toRgb().rgb()) << i;
        EXPECT_EQ(reader.swatches[i]->name, list[i]->name) << i;
    }
    EXPECT_EQ(list[3]->colour.rgb(), qRgb(255, 255, 255));
    // The nameless colour is written with length 1 and the zero unit alone.
    const QByteArray bytes = VLColorSwatchFileSave::ToAcoBytes({list[2]});
    EXPECT_EQ(bytes.right(6), QByteArray("\x00\x00\x00\x01\x00\x00", 6));
    // One colour is written twice, first for readers of the unnamed block: header 4 and colour 10,
    // then header 4, colour 10, name length 4 and the zero unit 2, together 34 bytes.
    EXPECT_EQ(bytes.size(), 4 + 10 + 4 + 10 + 4 + 2);
    DeleteSwatchRecords(reader.swatches);
    DeleteSwatchRecords(list);
}

TEST_F(SwatchFolder, SaveAsksForAPathRemembersItsFolderAndAlwaysResumesTheTimer)
{
    ResumeRecorder frame;
    // Makes the recorder the program's main frame for this test, so that the save code reaches it
    // when it stops and resumes the timer.
    ScopedService<MainFrameBase> frameSlot(&frame);
    ColorSwatchList list{new ColorSwatchRecord(ColorSwatchRecord::Grey, 90, 0, 0, 0, QStringLiteral("Grey"))};
    {
        FixedAnswer cancel{QString()};
        // An empty path is what makes the writer ask for one.
        VLColorSwatchFileSave save(list, QString());
        EXPECT_EQ(cancel.asked, 1);
        EXPECT_EQ(save.result, 0);
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
    // The cancelled dialog must resume the timer as well, or the 3D view would stand still after
    // it.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"stop", "resume"}));
    {
        // The chosen name gets its suffix.
        FixedAnswer chosen{folder.filePath(QStringLiteral("Palette"))};
        VLColorSwatchFileSave save(list, QString());
        EXPECT_EQ(save.result, 1);
        EXPECT_EQ(save.path, folder.filePath(QStringLiteral("Palette.aco")));
        EXPECT_TRUE(QFile::exists(save.path));
        // The folder is remembered with a slash at its end, and the next dialog is given the same
        // text.
        EXPECT_EQ(PathStore().value(QStringLiteral("CurrentPaletteFolderPath")).toString(), folder.path() + "/");
        // The next dialog starts there.
        FixedAnswer next{QString()};
        // The answer declared last is the one installed, so this save gets the empty name and is
        // cancelled; what counts is the folder it was asked with.
        VLColorSwatchFileSave again(list, QString());
        EXPECT_EQ(next.startFolder, folder.path() + "/");
    }
    DeleteSwatchRecords(list);
}

TEST_F(SwatchFolder, SaveIntoAMissingOrReadOnlyFolderWritesNothing)
{
    ColorSwatchList list{new ColorSwatchRecord(ColorSwatchRecord::Rgb, 1, 2, 3, 0, QStringLiteral("A"))};
    VeliraTest::RecordingMessageBoxService boxes;
    const QString absent = folder.filePath(QStringLiteral("absent/Palette.aco"));
    VLColorSwatchFileSave missing(list, absent);
    EXPECT_EQ(missing.result, 2);
    EXPECT_EQ(missing.error, QDir::toNativeSeparators(absent) + ": The folder does not exist.");

    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Without the owner's write permission no file can be created in the folder, though it can
    // still be listed and entered.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Tries the folder instead of asking for the user: root writes in spite of the permissions,
    // and the refusal can then not be tested.
    const bool canStillWrite = QFile(locked + "/probe").open(QIODevice::WriteOnly); // true when run as root
    VLColorSwatchFileSave readOnly(list, locked + QStringLiteral("/Palette.aco"));
    if (!canStillWrite) {
        EXPECT_EQ(readOnly.result, 2);
        EXPECT_EQ(readOnly.error, QDir::toNativeSeparators(locked + QStringLiteral("/Palette.aco")) +
                                      ": The folder cannot be written to.");
        EXPECT_FALSE(QFile::exists(locked + QStringLiteral("/Palette.aco")));
    }
    // The writer tells the user nothing itself: its callers do.
    EXPECT_TRUE(boxes.shown.empty());
    // Gives the write permission back so that the temporary folder can be cleared with whatever
    // this one holds.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DeleteSwatchRecords(list);
}

// A disk that refuses the palette part-way, at the flush or at the rename keeps the palette saved
// before byte for byte; the writer says which file failed and why (for its caller to tell, it shows
// no box itself), and nothing is left beside it.
TEST_F(SwatchFolder, AFullDiskKeepsTheSavedPaletteAndNamesTheCause)
{
    ColorSwatchList list{new ColorSwatchRecord(ColorSwatchRecord::Rgb, 1, 2, 3, 0, QStringLiteral("A"))};
    const QString path = folder.filePath(QStringLiteral("Palette.aco"));
    ASSERT_EQ(VLColorSwatchFileSave(list, path).result, 1);
    const QByteArray before = VeliraTest::ReadAll(path);
    // The second colour makes the new palette differ from the saved one; without it a replaced
    // file would have the same bytes as before and the comparison would notice nothing.
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, 4, 5, 6, 0, QStringLiteral("B")));
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        VeliraTest::RecordingMessageBoxService boxes;
        // The fault holds for one pass of the loop and is lifted at its end, so that the save
        // after the loop meets a working disk.
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("Palette.aco"), 4));
        const VLColorSwatchFileSave save(list, path);
        EXPECT_EQ(save.result, 2);
        // Shows that the failure came from the planted fault, and that the writer did not try the
        // refused step a second time.
        EXPECT_EQ(fault.Hits(), 1);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(save.error, QDir::toNativeSeparators(path) + ": " + QString::fromLatin1(cause));
        EXPECT_EQ(VeliraTest::ReadAll(path), before);
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // be found.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Palette.aco"});
    }
    // The same list goes through once the disk accepts it: the failed attempts left nothing that
    // blocks a later save.
    ASSERT_EQ(VLColorSwatchFileSave(list, path).result, 1);
    VLColorSwatchFileReader reader;
    reader.ReadFile(path);
    EXPECT_EQ(reader.swatches.size(), 2);
    DeleteSwatchRecords(reader.swatches);
    DeleteSwatchRecords(list);
}

TEST_F(SwatchFolder, OpenWithDialogReadsTheChosenFileAndRemembersItsFolder)
{
    const QString path = Write(QStringLiteral("Chosen.aco"), Bytes().U16(1).U16(1).Colour(0, 0, 0, 257 * 9, 0).data);
    ResumeRecorder frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    QTimer chooser;
    chooser.setInterval(50);
    // The dialog need not be the active window (the offscreen platform activates none): look for
    // it among the visible windows. Its folder model fills on other threads: choose the file until
    // the dialog has it, then accept; give up (and fail) after ten seconds.
    int ticks = 0;
    // Runs from within the dialog's own event loop, because OpenWithDialog returns only after the
    // dialog has closed.
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible())
                continue;
            EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Palette Files (*.aco *.ase)")});
            // The tick is counted only while the file is not yet selected, as the right side of
            // the or is skipped otherwise. At 50 ms a tick, 200 of them make the ten seconds. The
            // cast to QDialog is needed because QFileDialog declares done as protected.
            if (dialog->selectedFiles() == QStringList{path} || ++ticks > 200)
                static_cast<QDialog*>(dialog)->done(ticks > 200 ? QDialog::Rejected : QDialog::Accepted);
            else if (auto* name = dialog->findChild<QLineEdit*>())
                name->setText(path); // typed into the dialog's file name line
        }
    });
    // Has to start before the dialog opens, since the next call blocks until something closes it.
    chooser.start();
    VLColorSwatchFileReader reader;
    reader.OpenWithDialog();
    chooser.stop();
    EXPECT_TRUE(reader.loaded);
    ASSERT_EQ(reader.swatches.size(), 1);
    EXPECT_EQ(reader.swatches[0]->colour.rgb(), qRgb(0, 0, 9));
    // Opening remembers the folder under the same key as saving, so both dialogs start from the
    // folder used last.
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentPaletteFolderPath")).toString(), folder.path() + "/");
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"stop", "resume"}));
    DeleteSwatchRecords(reader.swatches);
}
