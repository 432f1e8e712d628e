/*
 * Splits the bytes into lines once, up front, then hands them out in pairs through code and value,
 * which the next successful read replaces. The reader uses the number conversions for group codes,
 * and its callers use them for values.
 */
#include "engine/dxf/DxfGroupReader.h"

#include <charconv>

namespace Velira {

DxfGroupReader::DxfGroupReader(const QByteArray& bytes)
{
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(bytes.mid(start, i - start));
            i += c == '\r' && i + 1 < size && bytes[i + 1] == '\n' ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < size)
        lines.push_back(bytes.mid(start));
}

bool DxfGroupReader::Next()
{
    // Remembered before anything is read, so Back undoes one call of Next. Back moves the position
    // but leaves code and value as they are; after a Next that returned false it changes nothing.
    previous = position;
    if (position >= lines.size()) {
        code = 0;
        value.clear();
        return false;
    }
    const QByteArray& codeLine = lines[position++];
    // An empty code line keeps the pair before it.
    if (codeLine.isEmpty())
        return true;
    code = ToInt(codeLine);
    value = position < lines.size() ? lines[position++] : QByteArray();
    return true;
}

void DxfGroupReader::Back()
{
    position = previous;
}

namespace detail_dxf_group_reader {

// The number at the start of the text after blanks and a plus sign; 0 when there is none.
template <typename Number>
Number LeadingNumber(const QByteArray& text)
{
    const char* begin = text.constData();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    Number number = 0;
    // from_chars leaves number untouched when there are no digits or the value does not fit, so
    // both cases give 0, while "12abc" gives 12.
    std::from_chars(begin, end, number);
    return number;
}

} // namespace detail_dxf_group_reader

int DxfGroupReader::ToInt(const QByteArray& text)
{
    return detail_dxf_group_reader::LeadingNumber<int>(text);
}

double DxfGroupReader::ToReal(const QByteArray& text)
{
    return detail_dxf_group_reader::LeadingNumber<double>(text);
}

} // namespace Velira
