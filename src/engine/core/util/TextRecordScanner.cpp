/*
 * Walks a cursor forward through a bounded text, one literal or number at a time. The record
 * readers chain Match and the number readers, which share that cursor, so calls must follow the
 * order of the text. Nothing rewinds on failure: white space, a sign or part of a literal may
 * already be passed. FormatFloatField goes the other way and turns a float into text.
 */
#include "engine/core/util/TextRecordScanner.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Velira {

namespace TextRecordScannerDetail {

// White space as the C locale knows it.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace TextRecordScannerDetail

void TextRecordScanner::SkipSpace()
{
    while (position < text.size() && TextRecordScannerDetail::IsSpace(text[position]))
        ++position;
}

bool TextRecordScanner::Match(std::string_view format)
{
    for (const char c : format) {
        if (TextRecordScannerDetail::IsSpace(c)) {
            SkipSpace();
            continue;
        }
        if (position >= text.size() || text[position] != c)
            return false;
        ++position;
    }
    return true;
}

bool TextRecordScanner::ReadSign(bool& negative)
{
    negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    // A second sign is refused here because from_chars takes a minus itself: in ReadFloat, "--5"
    // would otherwise come out as 5.
    return position >= text.size() || (text[position] != '+' && text[position] != '-');
}

bool TextRecordScanner::ReadInt(int& value)
{
    SkipSpace();
    bool negative = false;
    if (!ReadSign(negative) || position >= text.size() || !TextRecordScannerDetail::IsDigit(text[position]))
        return false;
    // 64 bits hold the magnitude before the sign is applied, so -2147483648 passes while
    // 2147483648 is refused.
    std::int64_t magnitude = 0;
    const char* begin = text.data() + position;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), magnitude);
    if (error != std::errc())
        return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return false;
    position += end - begin;
    value = static_cast<int>(signedValue);
    return true;
}

bool TextRecordScanner::ReadFloat(float& value)
{
    SkipSpace();
    bool negative = false;
    if (!ReadSign(negative) || position >= text.size())
        return false;
    float magnitude = 0.f;
    const char* begin = text.data() + position;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), magnitude);
    // from_chars also accepts "inf" and "nan" as text, so the finite test has to reject them.
    if (error != std::errc() || !std::isfinite(magnitude))
        return false;
    position += end - begin;
    value = negative ? -magnitude : magnitude;
    return true;
}

bool TextRecordScanner::ReadIntRecord(std::string_view name, int& value)
{
    // The value is stored before the terminator is tested, so it may have changed even when this
    // returns false.
    return Match(name) && ReadInt(value) && Match(kTextRecordEnd);
}

int TextRecordScanner::ReadFloatRecord(std::span<float* const> values)
{
    int read = 0;
    for (float* value : values) {
        if (!ReadFloat(*value))
            return read;
        ++read;
    }
    // The result is dropped: a missing terminator does not change the count returned.
    Match(kTextRecordEnd);
    return read;
}

bool TextRecordScanner::AtEnd()
{
    SkipSpace();
    return position == text.size();
}

QByteArray FormatFloatField(float value)
{
    // Large enough for the longest finite double in fixed notation with six decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 6);
    if (error != std::errc())
        return QByteArray();
    // to_chars writes no closing zero, so the length is taken from end; 1.5 gives "1.500000".
    return QByteArray(buffer, end - buffer);
}

} // namespace Velira
