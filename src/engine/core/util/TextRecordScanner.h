#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <span>
#include <string_view>

namespace Velira {

// Reads the records of the program's small text files ("Version: 1|^^|Mode: 0|^^|...") the way
// C's formatted input reads them, but from a bounded buffer and independently of the locale: a
// literal must match character for character, a blank matches any run of white space (also none),
// and numbers skip the white space before them. A number that is out of range, or not finite,
// does not match. Once something does not match, the caller stops reading.
class TextRecordScanner
{
public:
    explicit TextRecordScanner(QByteArrayView text) : text(text) {}

    // Matches a piece of format without conversions, such as "Version: " or "|^^|".
    bool Match(std::string_view format);
    bool ReadInt(int& value);
    bool ReadFloat(float& value);

    // "<name> %d|^^|", for example ReadIntRecord("Version: ", version).
    bool ReadIntRecord(std::string_view name, int& value);
    // "%f %f ... %f|^^|": reads the numbers in order into values and stops at the first that does
    // not match, leaving the rest as they were. Returns how many were read; the terminator is
    // matched only after all of them.
    int ReadFloatRecord(std::span<float* const> values);
    // Only white space is left.
    bool AtEnd();

private:
    void SkipSpace();
    // An optional sign; false when a second sign follows it.
    bool ReadSign(bool& negative);

    QByteArrayView text;
    qsizetype position = 0;
};

// "%f" of the value widened to double (six decimals, no exponent), always with a '.'.
QByteArray FormatFloatField(float value);

// The terminator of every text record.
inline constexpr std::string_view kTextRecordEnd = "|^^|";

} // namespace Velira
