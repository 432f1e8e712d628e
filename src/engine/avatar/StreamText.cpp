/*
 * Small scanner over a C stream that takes one character at a time and puts back the one that ends
 * a run or a number. Int and Float collect a token of permitted characters and let Qt convert it,
 * while Literal compares a pattern directly with the stream. All of them advance the stream, so
 * calls must follow the order of the text.
 */
#include "engine/avatar/StreamText.h"

#include <QtCore/QByteArray>

namespace Velira {

namespace StreamTextDetail {

constexpr int kNumberWidth = 64;

bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void SkipSpace(FILE* stream)
{
    int c = std::fgetc(stream);
    while (IsSpace(c))
        c = std::fgetc(stream);
    if (c != EOF)
        std::ungetc(c, stream);
}

// The characters that accept takes, up to kNumberWidth + 1; the first other one is put back.
template <class Accept>
QByteArray Token(FILE* stream, Accept accept)
{
    SkipSpace(stream);
    QByteArray token;
    int c = std::fgetc(stream);
    // Stops at 65 characters, one over the limit, so that callers can tell an overlong number from
    // one of exactly 64.
    while (c != EOF && accept(c) && token.size() <= kNumberWidth) {
        token.append(static_cast<char>(c));
        c = std::fgetc(stream);
    }
    if (c != EOF)
        std::ungetc(c, stream);
    return token;
}

} // namespace StreamTextDetail

bool StreamText::Literal(FILE* stream, const char* pattern)
{
    namespace D = StreamTextDetail;
    for (const char* p = pattern; *p != '\0'; ++p) {
        // White space in the pattern also matches none at all in the stream.
        if (D::IsSpace(static_cast<unsigned char>(*p))) {
            D::SkipSpace(stream);
            continue;
        }
        // fgetc yields 0 to 255 or EOF, hence the unsigned comparison; EOF equals no pattern
        // character. A mismatching character stays consumed.
        if (std::fgetc(stream) != static_cast<unsigned char>(*p))
            return false;
    }
    return true;
}

bool StreamText::Int(FILE* stream, qint32& value)
{
    namespace D = StreamTextDetail;
    // The filter checks characters, not their order: "1-2" is taken whole and then fails to
    // convert, while "12.5" gives 12 and leaves ".5" in the stream.
    const QByteArray token = D::Token(stream, [](int c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; });
    if (token.isEmpty() || token.size() > D::kNumberWidth)
        return false;
    bool ok = false;
    const int read = token.toInt(&ok);
    if (ok)
        value = read;
    return ok;
}

bool StreamText::Float(FILE* stream, float& value)
{
    namespace D = StreamTextDetail;
    const QByteArray token = D::Token(stream, [](int c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    });
    if (token.isEmpty() || token.size() > D::kNumberWidth)
        return false;
    bool ok = false;
    const float read = token.toFloat(&ok);
    // The caller's value stays as it was when the conversion fails.
    if (ok)
        value = read;
    return ok;
}

} // namespace Velira
