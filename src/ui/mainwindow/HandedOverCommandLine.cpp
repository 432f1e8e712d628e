/*
 * Turns a command line into either the entries to carry out or a sentence that says why it is
 * refused. FromLaterStart makes the paths in the entries full, and Check, CheckOwnBatch and
 * CheckOwnStart end in CheckEntries, whose ownStart flag loosens some rules for the program's own
 * line. The walks over batch options share FirstBatchOption and ValueOf, so they agree on which
 * entry is an option and which is its value. Nothing is kept between calls, but the results depend
 * on the stored launch tokens and on the files present at that moment.
 */
#include "ui/mainwindow/HandedOverCommandLine.h"

#include "ui/mainwindow/LaunchTokens.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImageWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace Velira {

namespace {

// What an option of the batch takes after it.
enum class Value
{
    None,
    FileToOpen,
    GarmentToSave,
    PictureToSave,
    PictureSize,
    CameraOffsets,
    Angle,
    FrameCount,
    SizeDigits
};

struct Option
{
    const char* name;
    Value value;
};

// The batch options a later start may hand over, with what each takes.
constexpr Option kBatchOptions[] = {
    {"-o", Value::FileToOpen},
    {"-r", Value::FileToOpen},
    {"-p", Value::FileToOpen},
    {"-s", Value::GarmentToSave},
    {"-clear", Value::None},
    {"-e", Value::None},
    {"-Load_Avatar", Value::FileToOpen},
    {"-Load_Cloth", Value::FileToOpen},
    {"-Load_Textile_Coordination", Value::FileToOpen},
    {"-Save_Image", Value::PictureToSave},
    {"-Save_Image_Size", Value::PictureSize},
    {"-Set_Camera", Value::CameraOffsets},
    {"-Save_Image_Angle", Value::Angle},
    {"-Save_Images_In_8Directions", Value::None},
    {"-Morph_Avatar", Value::FileToOpen},
    {"-Morph_Frame_Count", Value::FrameCount},
    {"-Load_Avatar_Size", Value::SizeDigits},
    {"-Load_Avatar_Size_Height_To_Neck", Value::SizeDigits},
    {"-Load_Pose", Value::FileToOpen},
    {"-Hide_Avatar", Value::None},
};

// An unknown entry gives no value at all, which differs from Value::None, a known option that
// takes nothing after it. The whole text must match, case included.
std::optional<Value> ValueOf(const QString& entry)
{
    for (const Option& option : kBatchOptions)
        if (entry == QLatin1String(option.name))
            return option.value;
    return std::nullopt;
}

// The kinds FromLaterStart rewrites against the start's folder. A new path kind left out here
// would keep its relative paths, which IsFullPath then refuses.
bool NamesPath(Value value)
{
    return value == Value::FileToOpen || value == Value::GarmentToSave || value == Value::PictureToSave;
}

// Only the first token of the setting opens a batch, not the others. The setting is read again on
// each call and may hold no valid token; then "-View_Shadow" alone does.
bool StartsBatch(const QString& first)
{
    const QStringList tokens = GetLaunchTokens();
    return first == QLatin1String("-View_Shadow") || (!tokens.isEmpty() && first == tokens.first());
}

// Where the batch options begin: after the first argument, and after "-View_Shadow"'s own value.
qsizetype FirstBatchOption(const QStringList& entries)
{
    // For "app -View_Shadow true -o a" the options begin at 3, for "app -View_Shadow -o a" at 2.
    // With two entries the result lies past the end, so the loops that start here do not run.
    if (entries.size() > 2 && entries[1] == QLatin1String("-View_Shadow") &&
        (entries[2] == QLatin1String("true") || entries[2] == QLatin1String("false")))
        return 3;
    return 2;
}

// A path that is already absolute ignores the folder. Otherwise "../a.zpac" against "C:/work"
// becomes "C:/a.zpac".
QString Absolute(const QString& folder, const QString& path)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

// QFileInfo would look up a relative path in the running program's own working folder, so such a
// path must fail before the disk is asked.
bool IsFullPath(const QString& path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

bool IsFileToOpen(const QString& path)
{
    return IsFullPath(path) && QFileInfo(path).isFile();
}

// A file to write: a full path whose folder is there, which is no folder itself.
bool IsFileToWrite(const QString& path)
{
    // The file itself may be missing or may already exist. "C:/out/" fails because nothing follows
    // the last slash to name a file.
    const QFileInfo file(path);
    return IsFullPath(path) && !file.isDir() && file.absoluteDir().exists() && !file.fileName().isEmpty();
}

// Both limits are included. Text such as "12px", or a number too large for an int, fails in toInt
// and gives no value.
std::optional<int> WholeNumber(const QString& text, int least, int most)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < least || number > most)
        return std::nullopt;
    return number;
}

// Extra spaces do not count, so "800  600" is a pair, while "800" alone is not. Each result is
// tested for being there, not for its number, so a 0 within the range passes.
bool IsNumberPair(const QString& text, int least, int most)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() == 2 && WholeNumber(parts[0], least, most) && WholeNumber(parts[1], least, most);
}

bool IsNumberIn(const QString& text, double least, double most)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) && number >= least && number <= most;
}

// The plain comparison with '0' and '9' keeps out digits of other scripts, which QChar::isDigit
// would accept. "17001450" passes as two groups, "170" does not.
bool IsDigitGroups(const QString& text)
{
    if (text.isEmpty() || text.size() % 4 != 0)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool HasSuffix(const QString& path, const char* suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// Only chooses the wording of a refusal; a test option is not accepted here on any path.
bool IsTestOption(const QString& entry)
{
    return entry == QLatin1String("-Test") || entry == QLatin1String("-Open_test");
}

} // namespace

// Changes texts only, never the number or order of entries, and refuses nothing. A first argument
// that starts with '-' but opens no batch leaves the whole list as it was, for the check to
// refuse.
QStringList HandedOverCommandLine::FromLaterStart(const QStringList& entries, const QString& folder)
{
    QStringList handed = entries;
    if (handed.size() >= 2 && StartsBatch(handed[1])) {
        for (qsizetype i = FirstBatchOption(handed); i < handed.size(); ++i) {
            const std::optional<Value> value = ValueOf(handed[i]);
            // An option that ends the line has no value to rewrite; without the size test, the ++i
            // below would read past the end.
            if (!value || *value == Value::None || i + 1 >= handed.size())
                continue;
            // A value that is no path of this start's folder stays as it is, for the running
            // program to refuse.
            if (QString& path = handed[++i]; NamesPath(*value) && !path.isEmpty() && !path.startsWith(QLatin1Char('-')))
                path = Absolute(folder, path);
        }
    } else if (handed.size() >= 2 && !handed[1].startsWith(QLatin1Char('-'))) {
        // Entry 0, the program path, stays untouched. Since the first argument is a plain file,
        // later entries count as files too, even one that starts with '-'.
        for (qsizetype i = 1; i < handed.size(); ++i)
            if (!handed[i].isEmpty())
                handed[i] = Absolute(folder, handed[i]);
    }
    return handed;
}

// "app a b" gives 2, and "app -View_Shadow -o a -e" gives 1. An option that opens a file counts
// even when its value is missing, and no file is looked up.
int HandedOverCommandLine::OpensOf(const QStringList& entries)
{
    if (entries.size() < 2)
        return 0;
    if (!StartsBatch(entries[1]))
        return entries[1].startsWith(QLatin1Char('-')) ? 0 : int(std::min<qsizetype>(entries.size() - 1, INT_MAX));
    int opens = 0;
    for (qsizetype i = FirstBatchOption(entries); i < entries.size(); ++i) {
        const std::optional<Value> kind = ValueOf(entries[i]);
        if (!kind || *kind == Value::None)
            continue;
        opens += *kind == Value::FileToOpen ? 1 : 0;
        // Steps over the value, so that a value spelled like an option is not counted as one.
        ++i;
    }
    return opens;
}

bool HandedOverCommandLine::IsBatch(const QStringList& entries)
{
    return entries.size() >= 2 && StartsBatch(entries[1]);
}

HandedOverCommandLine::Checked HandedOverCommandLine::Check(const QStringList& entries)
{
    return CheckEntries(entries, false);
}

// The paths are made full first because the checks refuse relative ones, so the accepted entries
// hold the full paths and not the texts as typed.
HandedOverCommandLine::Checked HandedOverCommandLine::CheckOwnBatch(const QStringList& entries, const QString& folder)
{
    return CheckEntries(FromLaterStart(entries, folder), true);
}

// Plain files are passed on as given; whether they exist is not asked here.
HandedOverCommandLine::Checked HandedOverCommandLine::CheckOwnStart(const QStringList& entries)
{
    return CheckEntries(entries, true);
}

// The first entry that breaks a rule ends the check with an empty accepted list, so a line is
// carried out whole or not at all. Accepted entries are returned unchanged.
HandedOverCommandLine::Checked HandedOverCommandLine::CheckEntries(const QStringList& entries, bool ownStart)
{
    const auto refused = [ownStart](const QString& why) {
        return Checked{QStringList(),
                       ownStart
                           ? tr("The program's command line is not carried out: %1").arg(why)
                           : tr("The command line of a later start of the program is not carried out: %1").arg(why)};
    };
    // No process's argument holds a zero character, nor is one empty by the time it is handed over.
    const bool damaged = std::any_of(entries.begin(), entries.end(),
                                     [](const QString& entry) { return entry.isEmpty() || entry.contains(QChar(0)); });
    // A line with only the program path is refused as well, which also makes entries[1] below a
    // valid access.
    if (entries.size() < 2 || damaged)
        return refused(tr("it could not be read."));
    const auto noOption = [&refused](const QString& entry) {
        if (IsTestOption(entry))
            return refused(
                tr("\"%1\" is a test option, which runs only from the program's own command line.").arg(entry));
        return refused(tr("\"%1\" is not one of the options a later start hands over.").arg(entry));
    };
    const QString& first = entries[1];
    if (!StartsBatch(first)) {
        if (ownStart && IsTestOption(first))
            return refused(
                tr("\"%1\" is a test option, and the arguments after it are not the ones it takes.").arg(first));
        if (ownStart && first.startsWith(QLatin1Char('-')))
            return refused(tr("\"%1\" is not an option of the program.").arg(first));
        if (first.startsWith(QLatin1Char('-')))
            return noOption(first);
        // The count is tested before the disk is touched, so a very long list costs no file
        // lookups.
        if (OpensOf(entries) > kMostOpens)
            return refused(tr("it asks for more than %1 files to be opened.").arg(kMostOpens));
        // The program's own files are its start's business: the first opens, or is refused, there.
        if (ownStart)
            return {entries, QString()};
        for (qsizetype i = 1; i < entries.size(); ++i)
            if (!IsFileToOpen(entries[i]))
                return refused(tr("\"%1\" is not the full path of a file that exists.").arg(entries[i]));
        return {entries, QString()};
    }

    // Pictures in eight directions go into a folder, one file for each.
    const bool eightDirections = entries.contains(QStringLiteral("-Save_Images_In_8Directions"));
    QString sizes;
    QString sizesOption;
    int opens = 0;
    for (qsizetype i = FirstBatchOption(entries); i < entries.size(); ++i) {
        const QString& option = entries[i];
        const std::optional<Value> kind = ValueOf(option);
        // Only the unknown entry itself is skipped. Whatever follows it is looked at next as an
        // entry of its own.
        if (!kind && ownStart)
            continue;
        if (!kind)
            return noOption(option);
        if (*kind == Value::None)
            continue;
        // The count goes up only for options that open a file; with kMostOpens at 16, the
        // seventeenth is refused.
        if (*kind == Value::FileToOpen && ++opens > kMostOpens)
            return refused(tr("it asks for more than %1 files to be opened.").arg(kMostOpens));
        // Each value is scanned again as an item of its own, where it must match no option: the
        // checks below let none through.
        const QString value = i + 1 < entries.size() ? entries[++i] : QString();
        // An option at the end of the line arrives here with an empty value, which each check
        // below refuses.
        switch (*kind) {
        case Value::None:
            break;
        case Value::FileToOpen:
            if (!IsFileToOpen(value))
                return refused(tr("\"%1\" needs the full path of a file that exists, not \"%2\".").arg(option, value));
            break;
        case Value::GarmentToSave:
            if (!IsFileToWrite(value) || !(HasSuffix(value, "zpac") || HasSuffix(value, "pacx")))
                return refused(tr("\"%1\" needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder "
                                  "that exists, not \"%2\".")
                                   .arg(option, value));
            break;
        // The picture formats Qt can write depend on its image plugins, and their names are in
        // lower case, so the suffix is lowered before the search.
        case Value::PictureToSave:
            if (eightDirections) {
                if (!IsFullPath(value) || !QFileInfo(value).isDir())
                    return refused(
                        tr("\"%1\" with \"-Save_Images_In_8Directions\" needs the full path of a folder that "
                           "exists, not \"%2\".")
                            .arg(option, value));
            } else if (!IsFileToWrite(value) || !QImageWriter::supportedImageFormats().contains(
                                                    QFileInfo(value).suffix().toLower().toLatin1())) {
                return refused(tr("\"%1\" needs the full path of a picture file (.png, .jpg, ...) in a folder that "
                                  "exists, not \"%2\".")
                                   .arg(option, value));
            }
            break;
        case Value::PictureSize:
        case Value::CameraOffsets: {
            // A size runs from 1 to kLargestPicture, so "1024 768" passes and "0 768" does not. An
            // offset may be negative, down to the same distance as it may go up.
            const int least = *kind == Value::PictureSize ? 1 : -kFarthestCameraOffset;
            const int most = *kind == Value::PictureSize ? kLargestPicture : kFarthestCameraOffset;
            if (!IsNumberPair(value, least, most))
                return refused(tr("\"%1\" needs two whole numbers from %2 to %3, not \"%4\".")
                                   .arg(option, QString::number(least), QString::number(most), value));
            break;
        }
        case Value::Angle:
        case Value::FrameCount: {
            // Fractions are allowed, so an angle of "22.5" passes, as do -360 and 360 themselves.
            const int least = *kind == Value::Angle ? -360 : 1;
            const int most = *kind == Value::Angle ? 360 : kMostMorphFrames;
            if (!IsNumberIn(value, least, most))
                return refused(tr("\"%1\" needs a number from %2 to %3, not \"%4\".")
                                   .arg(option, QString::number(least), QString::number(most), value));
            break;
        }
        case Value::SizeDigits:
            if (!IsDigitGroups(value))
                return refused(tr("\"%1\" needs 2, 8 or 25 sizes of four digits each, not \"%2\".").arg(option, value));
            // Here a value only has to be whole groups of four; how many there are is judged after
            // the loop. "1700" from one option and "1450" from the next join to "17001450", two
            // groups, which passes, while "1700" alone is refused.
            sizes += value;
            sizesOption = option;
            break;
        }
    }
    // The sizes of several options make one list, which only these lengths change the avatar by.
    if (const qsizetype groups = sizes.size() / 4; !sizes.isEmpty() && groups != 2 && groups != 8 && groups != 25)
        return refused(tr("\"%1\" needs 2, 8 or 25 sizes of four digits each, not \"%2\".").arg(sizesOption, sizes));
    return {entries, QString()};
}

} // namespace Velira
