/*
 * Reads .aco and .ase palettes into ColorSwatchRecord objects and writes a list of them as an .aco
 * file. ReadFile picks the parser by the suffix; both parsers walk the bytes in memory with a
 * Cursor whose reads fail at the end of the data. A parser that has to stop keeps the records made
 * so far and sets an error, which Refusal turns into the user's message, so Refusal is asked after
 * ReadFile. Saving runs entirely in the constructor of VLColorSwatchFileSave. Both dialogs start
 * in the palette folder kept in the settings, and the 3D view's timer is suspended around them.
 */
#include "ui/widgets/ColorSwatchFile.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/FolderAccess.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace Velira;

namespace {

int Clamp8(int value)
{
    return std::clamp(value, 0, 255);
}

// A big-endian cursor over the file's bytes that never reads past the end: a read that does not
// fit fails and leaves the cursor where it was.
class Cursor
{
public:
    explicit Cursor(const QByteArray& bytes) : bytes(bytes) {}

    // An offset equal to the size is accepted, since the last block may finish exactly at the end
    // of the file.
    bool Seek(qint64 offset)
    {
        if (offset < 0 || offset > bytes.size())
            return false;
        position = offset;
        return true;
    }
    // The count is compared with what is left before the addition, so a huge count cannot overflow
    // the position.
    bool Skip(qint64 count) { return count >= 0 && count <= Left() && Seek(position + count); }
    qint64 Left() const { return bytes.size() - position; }
    qint64 Position() const { return position; }

    bool U16(std::uint16_t& value)
    {
        if (Left() < 2)
            return false;
        // Read as unsigned, because a plain char may be signed and a byte from 0x80 up would then
        // spread ones into the higher bits.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + position);
        value = static_cast<std::uint16_t>((p[0] << 8) | p[1]);
        position += 2;
        return true;
    }
    bool U32(std::uint32_t& value)
    {
        if (Left() < 4)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + position);
        // The bytes are widened to unsigned before the shift; as an int, a first byte from 0x80 up
        // would be shifted into the sign bit.
        value = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
        position += 4;
        return true;
    }
    bool F32(float& value)
    {
        std::uint32_t raw = 0;
        if (!U32(raw))
            return false;
        // The four bytes are the bit pattern of the float, so 0x3F800000 gives 1.0. Copying them
        // avoids reading an integer through a float pointer.
        std::memcpy(&value, &raw, sizeof(value));
        return true;
    }
    bool Bytes(char* out, qint64 count)
    {
        if (count < 0 || Left() < count)
            return false;
        std::memcpy(out, bytes.constData() + position, static_cast<std::size_t>(count));
        position += count;
        return true;
    }
    // count UTF-16 code units; the text is the units before the first zero unit.
    bool Name(qint64 count, QString& name)
    {
        // Dividing what is left avoids doubling the count. A damaged length such as 0xFFFFFFFF is
        // refused here, before reserve asks for the memory.
        if (count < 0 || Left() / 2 < count)
            return false;
        QString text;
        text.reserve(static_cast<qsizetype>(count));
        bool ended = false;
        for (qint64 i = 0; i < count; ++i) {
            std::uint16_t unit = 0;
            // Cannot fail, since the test above made sure that all the units are there.
            U16(unit);
            // The loop runs on after a zero unit, so the cursor ends behind the whole field and
            // the next read starts in the right place.
            if (unit == 0)
                ended = true;
            if (!ended)
                text.append(QChar(unit));
        }
        name = text;
        return true;
    }

private:
    // A reference, not a copy: the array has to outlive the cursor.
    const QByteArray& bytes;
    qint64 position = 0;
};

// The record of one .aco colour; null for a colour space that gives none (Lab sets labFound).
ColorSwatchRecord* AcoRecord(std::uint16_t space, const std::uint16_t c[4], const QString& name, bool& labFound)
{
    switch (space) {
    case 0:
        // 65535 / 257 is 255, so the 16-bit range maps onto 0 to 255. ToAcoBytes multiplies by the
        // same 257, and its values come back exactly.
        return new ColorSwatchRecord(ColorSwatchRecord::Rgb, c[0] / 257, c[1] / 257, c[2] / 257, 0, name);
    case 1:
        // The largest hue is 65535 / 183 = 358, inside the 0 to 359 that the record accepts.
        return new ColorSwatchRecord(ColorSwatchRecord::Hsv, c[0] / 183, c[1] / 257, c[2] / 257, 0, name);
    case 2:
        // Ink is stored inverted: 0 becomes 255, full ink, and 65535 becomes 0.
        return new ColorSwatchRecord(ColorSwatchRecord::Cmyk, 255 - c[0] / 257, 255 - c[1] / 257, 255 - c[2] / 257,
                                     255 - c[3] / 257, name);
    case 8: {
        // Runs downwards: 0 gives 255, 5000 gives 127 and 10000 gives 0. A larger value comes out
        // negative, and the record's constructor clamps it to 0.
        const int grey = (10000 - int(c[0])) * 255 / 10000;
        return new ColorSwatchRecord(ColorSwatchRecord::Grey, grey, 0, 0, 0, name);
    }
    case 7:
        labFound = true;
        return nullptr;
    default:
        return nullptr;
    }
}

// Has to list the same spaces for which AcoRecord returns a record: ReadAco decodes the name for
// these and steps over it for the others.
bool IsColourSpaceWithRecord(std::uint16_t space)
{
    return space == 0 || space == 1 || space == 2 || space == 8;
}

// A float component from 0 to 1 as 0 to 255, truncated; values outside (and NaN) are clamped.
int ToByte(float value)
{
    // Negated so that NaN ends here too; converting NaN to an int would be undefined.
    if (!(value > 0.0f))
        return 0;
    if (value >= 1.0f)
        return 255;
    // 0.5 gives 127.5 and so 127.
    return static_cast<int>(value * 255.0f);
}

// The index counts from 0, the number in the message from 1.
QString EndsEarly(int colour)
{
    return QCoreApplication::translate("VLColorSwatchFileReader", "The swatch file ends inside colour %1.")
        .arg(colour + 1);
}

// The callers wrap their literals in QT_TRANSLATE_NOOP, because the translation tools cannot
// collect a text that reaches translate() through a variable.
QString Translate(const char* text)
{
    return QCoreApplication::translate("VLColorSwatchFileReader", text);
}

// QSettings can be neither copied nor moved; returning the temporary directly lets C++17 build it
// in the caller's variable.
QSettings PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(kPathSettingsStore));
}

QString PaletteFolder(const QSettings& store)
{
    const QString folder = store.value(QStringLiteral("CurrentPaletteFolderPath")).toString();
    return folder.isEmpty() ? GetAssetFolderPath() + QStringLiteral("Palette/") : folder;
}

} // namespace

ColorSwatchRecord::ColorSwatchRecord(int code, int a, int b, int c, int d, const QString& name) : name(name)
{
    switch (code) {
    case Rgb:
    case RgbAlias:
        // Clamped first, because setRgb makes the colour invalid when a component lies outside 0
        // to 255.
        colour.setRgb(Clamp8(a), Clamp8(b), Clamp8(c), 255);
        break;
    case Hsv:
        colour.setHsv(std::clamp(a, 0, 359), Clamp8(b), Clamp8(c), 255);
        break;
    case Cmyk:
        colour.setCmyk(Clamp8(a), Clamp8(b), Clamp8(c), Clamp8(d), 255);
        break;
    case Grey:
        colour.setRgb(Clamp8(a), Clamp8(a), Clamp8(a), 255);
        break;
    default:
        // An unknown code gives opaque white, so the record still holds a valid colour.
        colour.setRgb(255, 255, 255, 255);
        break;
    }
}

void DeleteSwatchRecords(ColorSwatchList& list)
{
    // Deletes the records but leaves their pointers in the list, hence the clear() after it.
    // Another list holding the same pointers must not be used afterwards.
    qDeleteAll(list);
    list.clear();
}

VLColorSwatchFileReader::~VLColorSwatchFileReader() = default;

void VLColorSwatchFileReader::ReadFile(const QString& path)
{
    // Reset before the file is opened: after a failed open there is neither an error nor a loaded
    // file, and Refusal returns an empty text.
    loaded = false;
    error.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    filePath = path;
    Velira::GetFileName(path, fileName);
    // Lower-cased, so that ".ACO" is read like ".aco"; a path without a dot has an empty suffix.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : path.mid(dot + 1).toLower();
    // Tested before the read, so the contents of a larger file are not brought into memory.
    if (file.size() > kMaxFileSize) {
        error = Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "The swatch file is too large."));
    } else if (suffix == QLatin1String("aco") || suffix == QLatin1String("ase")) {
        ReadBytes(file.read(kMaxFileSize), suffix);
    }
    file.close();
    // Set for any file that opened, also after an error or with a suffix no parser takes. With no
    // error and no swatches, Refusal then reports that there is no colour to show.
    loaded = true;
}

QString VLColorSwatchFileReader::Refusal() const
{
    // An error from reading comes first and refuses the palette even when some colours were read
    // before it.
    QString cause = error;
    // A palette of no colour would open as an empty page: Lab colours, the grey model of an
    // exchange file, a colour space of no known number or no colour at all.
    if (cause.isEmpty() && loaded && swatches.isEmpty())
        cause =
            labFound
                ? Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "LAB color type is not supported."))
                : Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "It holds no colour this program can show."));
    if (cause.isEmpty())
        return QString();
    // Passing both texts in one arg() call fills the places in a single pass, so a "%2" inside the
    // file name is not replaced by the cause.
    return QCoreApplication::translate("VLColorSwatchFileReader", "Failed to load the palette \"%1\".\n%2")
        .arg(fileName, cause);
}

void VLColorSwatchFileReader::ReadBytes(const QByteArray& bytes, const QString& suffix)
{
    if (suffix == QLatin1String("aco"))
        ReadAco(bytes);
    else if (suffix == QLatin1String("ase"))
        ReadAse(bytes);
}

void VLColorSwatchFileReader::ReadAco(const QByteArray& bytes)
{
    Cursor cursor(bytes);
    std::uint16_t version = 0;
    std::uint16_t count = 0;
    if (!cursor.U16(version) || !cursor.U16(count)) {
        error = EndsEarly(0);
        return;
    }
    bool named = false;
    if (version == 1) {
        // A version-2 block after the first one holds the same colours with their names.
        std::uint16_t next = 0;
        // A version-1 colour takes 10 bytes: the space and four components of two bytes. With 3
        // colours the skip goes from offset 4 to 34, where a 2 announces the named block; its own
        // count is stepped over and the first count drives the loop. Otherwise the cursor returns
        // to offset 4 and the names stay empty.
        if (cursor.Skip(qint64(count) * 10) && cursor.U16(next) && next == 2 && cursor.Skip(2))
            named = true;
        else
            cursor.Seek(4);
    } else if (version == 2) {
        named = true;
    } else {
        // Another picture or a damaged file under the palette's suffix: no palette, said so.
        error = Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader",
                                            "The file is no swatch file: it starts with neither version 1 nor 2."));
        return;
    }
    for (int i = 0; i < count; ++i) {
        std::uint16_t space = 0;
        std::uint16_t c[4] = {};
        // The four components are stored for every space, so they are read in full even where
        // AcoRecord uses just the first.
        if (!cursor.U16(space) || !cursor.U16(c[0]) || !cursor.U16(c[1]) || !cursor.U16(c[2]) || !cursor.U16(c[3])) {
            error = EndsEarly(i);
            return;
        }
        QString name;
        if (named) {
            std::uint32_t length = 0;
            if (!cursor.U32(length)) {
                error = EndsEarly(i);
                return;
            }
            // The length counts units of two bytes and is widened before it is doubled. The name
            // has to be passed even when no record will be made, or the next colour would be read
            // from the middle of it.
            const bool read =
                IsColourSpaceWithRecord(space) ? cursor.Name(length, name) : cursor.Skip(2 * qint64(length));
            if (!read) {
                error = EndsEarly(i);
                // The colour's space and components were read; a Lab colour is still noted.
                if (space == 7)
                    labFound = true;
                return;
            }
        }
        // A space without a record adds nothing and is no error; if no colour gives one, the list
        // stays empty and Refusal says why.
        if (ColorSwatchRecord* record = AcoRecord(space, c, name, labFound))
            swatches.append(record);
    }
}

void VLColorSwatchFileReader::ReadAse(const QByteArray& bytes)
{
    // The signature and the version are not looked at: files of other writers put other bytes
    // there and are read all the same; every read below is bounded by the file's end.
    Cursor cursor(bytes);
    std::uint32_t rawCount = 0;
    if (!cursor.Seek(8) || !cursor.U32(rawCount)) {
        error = EndsEarly(0);
        return;
    }
    // A count with its top bit set turns negative here and is refused below.
    const auto blockCount = static_cast<std::int32_t>(rawCount);
    if (blockCount < 0) {
        error =
            Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "The swatch file's count of blocks is damaged."));
        return;
    }
    // Counts the colour blocks met, including those that give no record, for the number in the
    // error message.
    int colours = 0;
    for (std::int32_t block = 0; block < blockCount; ++block) {
        std::uint16_t type = 0;
        std::uint32_t length = 0;
        if (!cursor.U16(type) || !cursor.U32(length)) {
            error = EndsEarly(colours);
            return;
        }
        // A block's length is measured from here, behind the type and the length itself.
        const qint64 bodyStart = cursor.Position();
        bool read = true;
        if (type == 0xC001) {
            read = cursor.Skip(length & 0xFFFF);
        } else if (type == 0xC002) {
        } else if (type == 0x0001) {
            std::uint16_t nameLength = 0;
            QString name;
            char model[4] = {};
            read = cursor.U16(nameLength) && cursor.Name(nameLength, name) && cursor.Bytes(model, 4);
            // The first letter of the four-character model name decides.
            if (read && model[0] == 'R') {
                float v[3] = {};
                std::uint16_t colourType = 0;
                // The colour type is read to move past it; its value is not used.
                read = cursor.F32(v[0]) && cursor.F32(v[1]) && cursor.F32(v[2]) && cursor.U16(colourType);
                if (read)
                    swatches.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, ToByte(v[0]), ToByte(v[1]),
                                                          ToByte(v[2]), 0, name));
            } else if (read && model[0] == 'C') {
                // Unlike in AcoRecord, the ink is not inverted: 1.0 gives 255.
                float v[4] = {};
                std::uint16_t colourType = 0;
                read = cursor.F32(v[0]) && cursor.F32(v[1]) && cursor.F32(v[2]) && cursor.F32(v[3]) &&
                       cursor.U16(colourType);
                if (read)
                    swatches.append(new ColorSwatchRecord(ColorSwatchRecord::Cmyk, ToByte(v[0]), ToByte(v[1]),
                                                          ToByte(v[2]), ToByte(v[3]), name));
            } else if (read && model[0] == 'L') {
                std::uint16_t colourType = 0;
                // Steps over three floats of four bytes; Refusal uses the flag if the list stays
                // empty.
                read = cursor.Skip(12) && cursor.U16(colourType);
                labFound = true;
            } else if (read) {
                // Another model (grey, for one): stepped over by the block's length.
                read = cursor.Seek(bodyStart + qint64(length));
            }
            // Raised even when reading the block failed, which the error below relies on.
            ++colours;
        } else {
            read = cursor.Seek(bodyStart + qint64(length));
        }
        if (!read) {
            // A failure inside the third colour finds the count at 3; 3 - 1 = 2 is its index, and
            // the message says colour 3. The max keeps the index at 0 when a block fails before
            // the first colour.
            error = EndsEarly(std::max(colours - 1, 0));
            return;
        }
    }
}

void VLColorSwatchFileReader::OpenWithDialog()
{
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    // Stays suspended through the dialog and the read. The resume stands at the end of the
    // function, so an early return added in between would have to resume the timer too.
    if (mainFrame != nullptr)
        mainFrame->SuspendView3DTimer();
    QSettings store = PathStore();
    const QString folder = PaletteFolder(store);
    const QString chosen =
        QFileDialog::getOpenFileName(nullptr, Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "Open File")),
                                     folder, QStringLiteral("Palette Files (*.aco *.ase)"));
    if (!chosen.isEmpty()) {
        QString chosenFolder;
        GetFolderOfFile(chosen, chosenFolder);
        // Stored before the file is read, so the folder is remembered even if the palette is then
        // refused.
        store.setValue(QStringLiteral("CurrentPaletteFolderPath"), chosenFolder);
    } else {
        // Cancelling puts the remembered folder back to the default one.
        store.setValue(QStringLiteral("CurrentPaletteFolderPath"), GetAssetFolderPath() + QStringLiteral("Palette/"));
    }
    // After a cancel the path is empty: ReadFile returns at once, and Refusal has nothing to
    // report.
    ReadFile(chosen);
    if (mainFrame != nullptr)
        mainFrame->ResumeView3DTimer();
}

VLColorSwatchFileSave::VLColorSwatchFileSave(const ColorSwatchList& list, const QString& path)
    : path(path), swatches(list)
{
    // The outcome is left in result and error, which can be looked at once the object exists.
    Save();
}

VLColorSwatchFileSave::~VLColorSwatchFileSave() = default;

QByteArray VLColorSwatchFileSave::ToAcoBytes(const ColorSwatchList& list)
{
    // The count is written in 16 bits, so colours after the first 65535 are left out.
    const qsizetype count = std::min<qsizetype>(list.size(), 0xFFFF);
    QByteArray bytes;
    auto u16 = [&bytes](int value) {
        // High byte first, the order in which Cursor reads.
        bytes.append(static_cast<char>((value >> 8) & 0xFF));
        bytes.append(static_cast<char>(value & 0xFF));
    };
    auto colour = [&u16](const ColorSwatchRecord& record) {
        // Records may hold HSV or CMYK colours; all are written as RGB under space 0, so the model
        // they came in is not kept.
        const QColor rgb = record.colour.toRgb();
        u16(0);
        // Spreads 0 to 255 over 0 to 65535: 128 becomes 32896, and AcoRecord's division gives 128
        // again.
        u16(rgb.red() * 257);
        u16(rgb.green() * 257);
        u16(rgb.blue() * 257);
        // The unused fourth component, which keeps the colour at the 10 bytes ReadAco counts on.
        u16(0);
    };
    // The colours are written twice, first without names and then as a version-2 block with them,
    // the layout ReadAco looks for.
    u16(1);
    u16(static_cast<int>(count));
    for (qsizetype i = 0; i < count; ++i)
        colour(*list[i]);
    u16(2);
    u16(static_cast<int>(count));
    for (qsizetype i = 0; i < count; ++i) {
        colour(*list[i]);
        const QString& name = list[i]->name;
        // Counts the closing zero unit as well: the name "Red" has length 4 and is followed by
        // four units.
        const auto length = static_cast<std::uint32_t>(name.size() + 1);
        u16(static_cast<int>(length >> 16));
        u16(static_cast<int>(length & 0xFFFF));
        for (const QChar unit : name)
            u16(unit.unicode());
        u16(0);
    }
    return bytes;
}

void VLColorSwatchFileSave::Save()
{
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame != nullptr)
        mainFrame->SuspendView3DTimer();
    QSettings store = PathStore();
    QString folder;
    bool cancelled = false;
    // An empty path asks the user and remembers the folder; a given path leaves the stored folder
    // alone.
    if (path.isEmpty()) {
        const QString answer = GetSaveFileName(
            nullptr, Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "Save Palette")), PaletteFolder(store),
            Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "Palette Files (*.aco)")), {QStringLiteral("aco")});
        if (answer.isEmpty()) {
            result = 0;
            // Skips the writing below but still reaches the resume of the timer.
            cancelled = true;
        } else {
            path = answer;
            GetFolderOfFile(path, folder);
            store.setValue(QStringLiteral("CurrentPaletteFolderPath"), folder);
        }
    } else {
        GetFolderOfFile(path, folder);
    }
    if (!cancelled) {
        QString accessError;
        QString cause;
        // The first test that fails names the cause, and the file is written only after both
        // folder tests have passed.
        if (!QDir(folder).exists())
            cause = Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "The folder does not exist."));
        else if (!CheckFolderReadWrite(folder, accessError))
            cause = Translate(QT_TRANSLATE_NOOP("VLColorSwatchFileReader", "The folder cannot be written to."));
        else if (ReplacingFile::WriteFile(path, ToAcoBytes(swatches), &cause))
            result = 1;
        if (result != 1)
            error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + cause;
    }
    if (mainFrame != nullptr)
        mainFrame->ResumeView3DTimer();
}
