/*
 * Stores one save-history entry as a single scrambled string and reads it back from the forms that
 * different garment file versions use. Read picks how the string is stored, how it is unscrambled
 * and which parser gets the result, all from the file version. The parsers rebuild the field text
 * from the values they parsed and compare its check text with the stored one. The rebuilt text
 * must therefore match what was written to the character, the trailing blank included, and a
 * change of number format or spacing in one place breaks the check in the other.
 */
#include "engine/project/ClothFileInfo.h"

#include "engine/core/StringRecord.h"
#include "engine/project/StringScrambler.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <limits>

namespace Velira {

namespace detail_clothfileinfo {

// White space as the C library's scanning functions see it.
bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

QString Latin1Form(const QString& text)
{
    // Characters outside Latin-1 are lost here. Writing and checking both go through this form so
    // that the check text covers the same characters on both sides.
    return QString::fromLatin1(text.toLatin1());
}

QString Unsigned(qint32 value)
{
    // Prints the same 32 bits without a sign: -1 becomes "4294967295".
    return QString::number(quint32(value));
}

// A number part of the split forms: a base-10 32-bit integer (an unsigned spelling reads as the same
// 32 bits, so that every count the writer prints reads back), 0 when the part is no number.
qint32 PartNumber(const QString& part)
{
    // Unsigned is tried first, so "4294967295" gives -1; "-5" fails there and is read as signed.
    // "4294967296" fits neither and gives 0.
    bool ok = false;
    const uint asUnsigned = part.toUInt(&ok, 10);
    if (ok)
        return qint32(asUnsigned);
    const int asSigned = part.toInt(&ok, 10);
    return ok ? asSigned : 0;
}

// The stored text of the text-form garment files: the next white-space delimited token, and the
// white space after it. A token longer than the longest word is consumed whole and refused.
bool ReadTextToken(FILE* stream, QByteArray& token)
{
    // The character is kept in an int so that EOF stays distinct from every byte value.
    token.clear();
    int c;
    do {
        c = std::getc(stream);
    } while (c != EOF && IsSpace(c));
    // Reading goes on after the limit is passed, so that even a refused token leaves the stream
    // behind it and not in its middle.
    bool tooLong = false;
    while (c != EOF && !IsSpace(c)) {
        if (token.size() < ClothFileInfo::kMaxWordLength)
            token.append(char(c));
        else
            tooLong = true;
        c = std::getc(stream);
    }
    while (c != EOF && IsSpace(c))
        c = std::getc(stream);
    // The loop has read one character too many, the first of the next item, so it goes back to the
    // stream.
    if (c != EOF)
        std::ungetc(c, stream);
    return !token.isEmpty() && !tooLong;
}

// Scans the decoded text of the old forms the way their numbers and words were printed: white space
// separates items, a number is an optional sign and decimal digits, a word is a run of other
// characters of at most the longest word's length.
class ItemScanner
{
public:
    explicit ItemScanner(const QString& decoded) : bytes(decoded.toLatin1()) {}

    bool Number(qint32& value)
    {
        SkipSpace();
        qsizetype i = position;
        const bool negative = i < bytes.size() && bytes[i] == '-';
        if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+'))
            ++i;
        // A sign without digits is no number: the scan then fails with the position still in front
        // of the sign.
        const qsizetype digitsStart = i;
        qint64 magnitude = 0;
        // Once the magnitude reaches this limit, further digits are consumed but not added, which
        // keeps the multiplication by ten from overflowing.
        constexpr qint64 limit = std::numeric_limits<qint64>::max() / 10 - 10;
        while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
            if (magnitude < limit)
                magnitude = magnitude * 10 + (bytes[i] - '0');
            ++i;
        }
        if (i == digitsStart)
            return false;
        position = i;
        // Keeps the low 32 bits, so "4294967295" and "-1" both give -1.
        value = qint32(quint32(quint64(negative ? -magnitude : magnitude)));
        return true;
    }

    bool Word(QString& word)
    {
        SkipSpace();
        const qsizetype start = position;
        while (position < bytes.size() && !IsSpace(static_cast<unsigned char>(bytes[position])))
            ++position;
        // A word that is too long is refused after the position has moved past it, unlike a failed
        // number.
        const qsizetype length = position - start;
        if (length == 0 || length > ClothFileInfo::kMaxWordLength)
            return false;
        word = QString::fromLatin1(bytes.mid(start, length));
        return true;
    }

private:
    void SkipSpace()
    {
        while (position < bytes.size() && IsSpace(static_cast<unsigned char>(bytes[position])))
            ++position;
    }

    QByteArray bytes;
    qsizetype position = 0;
};

} // namespace detail_clothfileinfo

ClothFileInfo::ClothFileInfo() = default;

ClothFileInfo::~ClothFileInfo() = default;

void ClothFileInfo::Write(FILE* stream)
{
    using namespace detail_clothfileinfo;
    ID = QStringLiteral("test");
    // An empty version would leave two blanks in a row; ReadCurrentForm skips empty parts, would
    // find four instead of five and refuse the entry.
    if (ClientVersion.isEmpty())
        ClientVersion = QStringLiteral("0.0.0.0");
    const QString fields = Unsigned(ModifCount) + QLatin1Char(' ') + Latin1Form(ID) + QLatin1Char(' ') +
                           Unsigned(FileVersion) + QLatin1Char(' ') + Latin1Form(ClientVersion) + QLatin1Char(' ');
    WriteString(stream, ScrambleText(fields + MakeCheckText(fields)));
}

bool ClothFileInfo::Read(FILE* stream, unsigned int fileVersion)
{
    QString stored;
    // Up to version 49 the string is a bare token in a text file; later versions store it as a
    // string record.
    if (fileVersion <= 49) {
        QByteArray token;
        if (!detail_clothfileinfo::ReadTextToken(stream, token))
            return false;
        stored = QString::fromLatin1(token);
    } else if (!ReadString(stream, stored)) {
        return false;
    }
    // This boundary does not coincide with those of the forms below: versions 56 and 57 share a
    // form but are unscrambled differently.
    const QString decoded = fileVersion <= 56 ? UnscrambleTextV1(stored) : UnscrambleTextV2(stored);
    if (fileVersion <= 54)
        return ReadLegacyForm(decoded);
    // Entries of version 55 are taken from the stream but not parsed: the fields keep their values
    // and no check text is compared.
    if (fileVersion == 55)
        return true;
    if (fileVersion <= 57)
        return ReadIdForm(decoded);
    // Covers versions 58 to 199, where the program version is a single number and not dotted text.
    if (fileVersion < 200)
        return ReadClientNumberForm(decoded);
    return ReadCurrentForm(decoded);
}

bool ClothFileInfo::ReadLegacyForm(const QString& decoded)
{
    using namespace detail_clothfileinfo;
    ItemScanner scan(decoded);
    // The four words are needed just to rebuild the checked text and are not kept; ID, FileVersion
    // and ClientVersion stay as they were.
    QString words[4];
    QString check;
    if (!scan.Number(LegacyValue1) || !scan.Number(LegacyValue2) || !scan.Number(ModifCount))
        return false;
    for (QString& word : words) {
        if (!scan.Word(word))
            return false;
    }
    if (!scan.Word(check))
        return false;
    // The first two numbers are rebuilt with their sign and the edit count without one, so a
    // negative value is spelled differently depending on the field.
    const QString text = QString::number(LegacyValue1) + QLatin1Char(' ') + QString::number(LegacyValue2) +
                         QLatin1Char(' ') + Unsigned(ModifCount) + QLatin1Char(' ') + words[0] + QLatin1Char(' ') +
                         words[1] + QLatin1Char(' ') + words[2] + QLatin1Char(' ') + words[3] + QLatin1Char(' ');
    return MakeCheckText(text) == check;
}

bool ClothFileInfo::ReadIdForm(const QString& decoded)
{
    using namespace detail_clothfileinfo;
    ItemScanner scan(decoded);
    QString check;
    if (!scan.Number(ModifCount) || !scan.Word(ID) || !scan.Word(check))
        return false;
    // For a count of 7 and the ID "test" the checked text is "7 test ". The ID needs no Latin-1
    // conversion here, as the scanner already took it from Latin-1 bytes.
    const QString text = Unsigned(ModifCount) + QLatin1Char(' ') + ID + QLatin1Char(' ');
    return MakeCheckText(text) == check;
}

bool ClothFileInfo::ReadClientNumberForm(const QString& decoded)
{
    using namespace detail_clothfileinfo;
    // Skipping empty parts makes an entry with an empty ID come out one part short, which is how
    // the two cases below are told apart. Parts after the fifth are ignored.
    const QStringList parts = decoded.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qint32 client = 0;
    QString text;
    QString check;
    if (parts.size() >= 5) {
        ModifCount = PartNumber(parts[0]);
        ID = parts[1];
        FileVersion = PartNumber(parts[2]);
        client = PartNumber(parts[3]);
        check = parts[4];
        text = Unsigned(ModifCount) + QLatin1Char(' ') + Latin1Form(ID) + QLatin1Char(' ') + Unsigned(FileVersion) +
               QLatin1Char(' ') + Unsigned(client) + QLatin1Char(' ');
    } else if (parts.size() == 4) {
        // Written with an empty ID: the blank after the count is doubled.
        ModifCount = PartNumber(parts[0]);
        FileVersion = PartNumber(parts[1]);
        client = PartNumber(parts[2]);
        check = parts[3];
        // The doubled blank has to be put back, since the split dropped it and the check text was
        // made with it.
        text = Unsigned(ModifCount) + QStringLiteral("  ") + Unsigned(FileVersion) + QLatin1Char(' ') +
               Unsigned(client) + QLatin1Char(' ');
    } else {
        return false;
    }
    if (MakeCheckText(text) != check)
        return false;
    // Set only after the check has passed, while the other fields are already overwritten when it
    // fails. The number becomes plain digits without dots.
    ClientVersion = Unsigned(client);
    return true;
}

bool ClothFileInfo::ReadCurrentForm(const QString& decoded)
{
    using namespace detail_clothfileinfo;
    const QStringList parts = decoded.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // There is no four-part case here: an entry with an empty field is refused before any field
    // changes.
    if (parts.size() < 5)
        return false;
    ModifCount = PartNumber(parts[0]);
    ID = parts[1];
    FileVersion = PartNumber(parts[2]);
    ClientVersion = parts[3];
    const QString text = Unsigned(ModifCount) + QLatin1Char(' ') + Latin1Form(ID) + QLatin1Char(' ') +
                         Unsigned(FileVersion) + QLatin1Char(' ') + Latin1Form(ClientVersion) + QLatin1Char(' ');
    return MakeCheckText(text) == parts[4];
}

} // namespace Velira
