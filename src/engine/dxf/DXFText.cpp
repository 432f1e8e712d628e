/*
 * Converts text to printable ASCII with escapes and back, one UTF-16 unit at a time. Both encoders
 * run the same loop and differ only in the predicate that picks further positions to escape.
 * Decoding is a single pass that does not rescan its own output, so encoded text comes back
 * unchanged.
 */
#include "engine/dxf/DXFText.h"

namespace Velira {

namespace {

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Whether text holds \U+XXXX at at (the backslash).
bool IsEscapeAt(const QString& text, qsizetype at)
{
    // An escape takes seven characters; checking this first keeps the indexing below in range.
    if (at + 7 > text.size())
        return false;
    if (text[at] != QLatin1Char('\\') || text[at + 1] != QLatin1Char('U') || text[at + 2] != QLatin1Char('+'))
        return false;
    for (qsizetype k = at + 3; k < at + 7; ++k) {
        if (!IsHexDigit(text[k]))
            return false;
    }
    return true;
}

void AppendEscape(QByteArray& out, char16_t unit)
{
    out += QStringLiteral("\\U+%1").arg(unsigned(unit), 4, 16, QLatin1Char('0')).toUpper().toLatin1();
}

// escapeAt says which further characters the text escapes by their position.
template <typename EscapeAt>
QByteArray Encode(const QString& text, EscapeAt escapeAt)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool printable = unit >= 0x20 && unit < 0x7F;
        // The hex digits are not checked here: \U+0041 as literal text becomes \U+005CU+0041,
        // which decodes to \U+0041 again.
        const bool startsEscape =
            unit == u'\\' && i + 2 < text.size() && text[i + 1] == QLatin1Char('U') && text[i + 2] == QLatin1Char('+');
        // In %%d only the first percent sign is escaped, which already splits the pair.
        const bool startsCode = unit == u'%' && i + 1 < text.size() && text[i + 1] == QLatin1Char('%');
        if (!printable || startsEscape || startsCode || escapeAt(i))
            AppendEscape(out, unit);
        else
            out += char(unit);
    }
    return out;
}

} // namespace

QByteArray EncodeDxfText(const QString& text)
{
    return Encode(text, [](qsizetype) { return false; });
}

QByteArray EncodeDxfTextValue(const QString& value)
{
    qsizetype first = 0;
    while (first < value.size() && value[first].isSpace())
        ++first;
    qsizetype last = value.size() - 1;
    // A value of blanks only leaves first at its size, so this loop stops at once and i < first
    // escapes every character.
    while (last >= first && value[last].isSpace())
        --last;
    return Encode(value, [&](qsizetype i) { return value[i] == QLatin1Char(':') || i < first || i > last; });
}

QString DecodeDxfText(const QString& text)
{
    if (!text.contains(QLatin1String("\\U+")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsEscapeAt(text, i)) {
            out += QChar(char16_t(text.mid(i + 3, 4).toUInt(nullptr, 16)));
            // Six here and one from the loop pass the whole escape.
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace Velira
