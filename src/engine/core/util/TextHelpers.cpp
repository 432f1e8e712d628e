/*
 * Answers small questions about names, times, separated texts, archives and texture sides, keeping
 * no state between calls. Sorting and clock formatting first split their input into a small
 * struct, then compare or print its parts. The two text cleaners share one walk over code points
 * and differ in the test they hand it. Only the archive check touches the disk: it unpacks, looks
 * at the file names and removes the folder again.
 */
#include "engine/core/util/TextHelpers.h"

#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Velira {

namespace TextHelpersDetail {

struct NameAndNumber
{
    QString prefix;
    int number = 0;
};

// Walks back over ASCII digits from the end: "size10" gives "size" and 10. A name without trailing
// digits, or with more than an int holds, gets the number 0, so neither of "size" and "size0"
// sorts before the other.
NameAndNumber SplitTrailingNumber(const QString& name)
{
    qsizetype start = name.size();
    while (start > 0 && name.at(start - 1) >= QLatin1Char('0') && name.at(start - 1) <= QLatin1Char('9'))
        --start;
    NameAndNumber result;
    result.prefix = name.left(start);
    bool fits = false;
    const int value = name.mid(start).toInt(&fits);
    result.number = fits ? value : 0;
    return result;
}

struct Clock
{
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    QString decimals;
};

// The value is formatted first and split afterwards, so 59.999 becomes one minute, not 59 s.
Clock SplitClock(float value)
{
    const QString text = QString::number(double(value), 'f', 2);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const qint64 total = text.left(dot).toLongLong();
    Clock clock;
    clock.hours = total / 3600;
    clock.minutes = (total % 3600) / 60;
    clock.seconds = total % 60;
    // Text without a dot, such as NaN or infinity gives, is no number to toLongLong either, so it
    // ends as 0 : 0 : 0.00.
    clock.decimals = dot >= 0 ? text.mid(dot + 1) : QStringLiteral("00");
    return clock;
}

} // namespace TextHelpersDetail

bool IsGerberZipFile(const QString& path)
{
    if (!path.right(4).endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return false;
    QStringList files;
    QString folder;
    QString log;
    // An archive that cannot be unpacked is no Gerber archive the program could read: the reader of
    // the kind its name gives (a zipped OBJ) then tells the user what is wrong with it.
    if (!UnzipToTemporaryFolder(path, files, folder, log, true))
        return false;
    // The names tell the kind; the extracted files are of no further use.
    const bool gerber = std::any_of(files.begin(), files.end(), [](const QString& file) {
        return GetFileSuffix(file).compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0;
    });
    // The answer is already stored, so the folder goes whether or not a tmp file was found.
    RemovePath(folder);
    return gerber;
}

bool LessByNameAndNumber(const QString& a, const QString& b)
{
    using namespace TextHelpersDetail;
    const NameAndNumber left = SplitTrailingNumber(a);
    const NameAndNumber right = SplitTrailingNumber(b);
    // Locale order decides first; numbers count only between identical prefixes. Different
    // prefixes that the locale ranks equal make neither name less.
    if (QString::localeAwareCompare(left.prefix, right.prefix) < 0)
        return true;
    return left.prefix == right.prefix && left.number < right.number;
}

QString FormatSecondsAsClock(float seconds)
{
    const TextHelpersDetail::Clock clock = TextHelpersDetail::SplitClock(seconds);
    return QStringLiteral("%1 : %2 : %3.%4").arg(clock.hours).arg(clock.minutes).arg(clock.seconds).arg(clock.decimals);
}

QString GetLastField(const QString& text, const QString& separator)
{
    if (separator.isEmpty() || !text.contains(separator))
        return QString();
    // Empty fields are dropped before trimming: "a;b;" split at ";" gives "b", while "a; " gives
    // an empty text because its last field holds a blank.
    const QStringList parts = text.split(separator, Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last().trimmed();
}

namespace {

// Replaces every code point refused (a lone surrogate reaches refused as itself).
template <typename Refused>
QString ReplaceCodePoints(const QString& text, QChar replacement, bool* changed, Refused refused)
{
    QString kept;
    kept.reserve(text.size());
    bool replaced = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode());
        if (refused(c)) {
            kept += replacement;
            replaced = true;
        } else {
            kept += text.mid(i, pair ? 2 : 1);
        }
        // The low half was handled together with the high one; without this step it would be seen
        // again as a lone surrogate.
        if (pair)
            ++i;
    }
    if (changed != nullptr)
        *changed = replaced;
    return kept;
}

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

QString XmlSafeText(const QString& text, bool* changed)
{
    return ReplaceCodePoints(text, QChar(QChar::ReplacementCharacter), changed, [](char32_t c) {
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xFFFD && !IsSurrogate(c)) ||
                             (c >= 0x10000 && c <= 0x10FFFF);
        return !allowed;
    });
}

QString SingleLineText(const QString& text, QChar replacement, bool* changed)
{
    return ReplaceCodePoints(text, replacement, changed, [](char32_t c) {
        // U+2028 and U+2029 are not control characters but separate lines and paragraphs, so they
        // would break the single line.
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || IsSurrogate(c);
    });
}

int GetPrintSideMode(bool flag, int side)
{
    if (side >= 0 && side <= 2)
        return flag ? side : side + 3;
    // Any other side asserts and, if execution goes on, is treated as side 0.
    vlAssert(false, __FILE__, __LINE__);
    return flag ? 0 : 3;
}

} // namespace Velira
