#include "engine/project/StringScrambler.h"

#include "engine/project/MessageDigest.h"

#include <array>
#include <utility>

namespace Velira {

namespace detail_stringscrambler {

// One scrambler form: the position table of the shuffle and the images of "0123456789abcdef" under
// the substitution.
struct ScramblerTables
{
    std::array<int, 20> positions;
    const char* substitution;
};

constexpr ScramblerTables kVersion1{{3, 11, 5, 17, 2, 23, 7, 13, 19, 1, 29, 4, 31, 9, 37, 6, 41, 15, 43, 8},
                                    "5c0e9a372fb81d64"};
constexpr ScramblerTables kVersion2{{7, 13, 3, 17, 11, 5, 19, 2, 23, 29, 1, 31, 37, 6, 41, 43, 9, 47, 53, 14},
                                    "9e2c7a04f1d3b586"};

constexpr char kDigits[] = "0123456789abcdef";

int DigitIndex(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// The value a digit character stands for when the text is collected: c - "0" for characters that
// sort before "a", else c - "a" + 10. Damaged texts may hold other characters; they give other values
// and never fail.
int DigitValue(char16_t c)
{
    return c < u'a' ? int(c) - int(u'0') : int(c) - int(u'a') + 10;
}

void Shuffle(QString& text, const ScramblerTables& tables)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + tables.positions[std::size_t(i % 20)]) % n;
        if (j != i)
            std::swap(text[i], text[j]);
    }
}

void Unshuffle(QString& text, const ScramblerTables& tables)
{
    const qsizetype n = text.size();
    for (qsizetype i = n - 1; i >= 0; --i) {
        const qsizetype j = (i + tables.positions[std::size_t(i % 20)]) % n;
        if (j != i)
            std::swap(text[i], text[j]);
    }
}

// Replaces each digit character by the one the substitution sends to it; other characters (only a
// damaged text holds any) stay as they are.
void SubstituteBack(QString& text, const ScramblerTables& tables)
{
    std::array<char16_t, 16> inverse{};
    for (int i = 0; i < 16; ++i)
        inverse[std::size_t(DigitIndex(char16_t(tables.substitution[i])))] = char16_t(kDigits[i]);
    for (QChar& c : text) {
        const int index = DigitIndex(c.unicode());
        if (index >= 0)
            c = QChar(inverse[std::size_t(index)]);
    }
}

// Unshuffles and substitutes back, then collects groups of groupSize digits into one character each.
QString Unscramble(const QString& scrambled, const ScramblerTables& tables, int groupSize)
{
    QString text = scrambled;
    Unshuffle(text, tables);
    SubstituteBack(text, tables);
    QString result;
    const qsizetype count = text.size() / groupSize;
    result.reserve(count);
    for (qsizetype k = 0; k < count; ++k) {
        int code = 0;
        for (int d = 0; d < groupSize; ++d)
            code = code * 16 + DigitValue(text[k * groupSize + d].unicode());
        const int range = groupSize == 4 ? 0x10000 : 0x100;
        code %= range;
        if (code < 0)
            code += range;
        result.append(QChar(char16_t(code)));
    }
    return result;
}

} // namespace detail_stringscrambler

QString ScrambleText(const QString& text)
{
    using namespace detail_stringscrambler;
    QString scrambled;
    scrambled.reserve(text.size() * 4);
    for (const QChar c : text) {
        const unsigned code = c.unicode();
        for (int shift = 12; shift >= 0; shift -= 4)
            scrambled.append(QLatin1Char(kVersion2.substitution[(code >> shift) & 0xfu]));
    }
    Shuffle(scrambled, kVersion2);
    return scrambled;
}

QString UnscrambleTextV2(const QString& scrambled)
{
    return detail_stringscrambler::Unscramble(scrambled, detail_stringscrambler::kVersion2, 4);
}

QString UnscrambleTextV1(const QString& scrambled)
{
    return detail_stringscrambler::Unscramble(scrambled, detail_stringscrambler::kVersion1, 2);
}

QString MakeCheckText(const QString& text)
{
    QByteArray bytes = text.toLatin1();
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    MessageDigest digest;
    digest.SetInputBytes(bytes);
    return digest.GetDigestText();
}

} // namespace Velira
