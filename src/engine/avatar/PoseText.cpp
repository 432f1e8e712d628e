/*
 * Reads tokens from a byte buffer through one cursor. The token readers skip white space, take a
 * run of accepted characters and move past it only when it is valid, so after a failure another
 * reader can try the same token.
 */
#include "engine/avatar/PoseText.h"

#include <cstring>

namespace Velira {

namespace PoseTextDetail {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Longest number token taken: longer ones are refused.
constexpr int kNumberWidth = 64;

} // namespace PoseTextDetail

void PoseText::SkipSpace()
{
    while (position < data.size() && PoseTextDetail::IsSpace(data[position]))
        ++position;
}

// Runs one byte past the limit so that callers can tell a token that is too long from one that
// just fits: with maxBytes 3, "abcde" yields "abcd", whose size 4 is refused.
template <class Accept>
QByteArray PoseText::Run(Accept accept, int maxBytes) const
{
    qsizetype end = position;
    while (end < data.size() && end - position <= maxBytes && accept(data[end]))
        ++end;
    return data.mid(position, end - position);
}

// White space in the pattern also matches none at all, so "a b" accepts "ab". After a mismatch the
// cursor stays where matching stopped.
bool PoseText::Literal(const char* pattern)
{
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (PoseTextDetail::IsSpace(*c)) {
            SkipSpace();
            continue;
        }
        if (position >= data.size() || data[position] != *c)
            return false;
        ++position;
    }
    return true;
}

bool PoseText::Int(qint32& value)
{
    SkipSpace();
    // Signs are taken anywhere in the run, so "1-2" is one token that toInt refuses, not the
    // number 1.
    const QByteArray token =
        Run([](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }, PoseTextDetail::kNumberWidth);
    if (token.isEmpty() || token.size() > PoseTextDetail::kNumberWidth)
        return false;
    bool ok = false;
    const int read = token.toInt(&ok);
    if (!ok)
        return false;
    value = read;
    position += token.size();
    return true;
}

bool PoseText::Float(float& value)
{
    SkipSpace();
    // A bar or caret ends a number too: "1.5|2" gives 1.5 and leaves the cursor on the bar.
    const QByteArray token =
        Run([](char c) { return !PoseTextDetail::IsSpace(c) && c != '|' && c != '^'; }, PoseTextDetail::kNumberWidth);
    if (token.isEmpty() || token.size() > PoseTextDetail::kNumberWidth)
        return false;
    bool ok = false;
    const float read = token.toFloat(&ok);
    if (!ok)
        return false;
    value = read;
    position += token.size();
    return true;
}

bool PoseText::Word(QByteArray& word, int maxBytes)
{
    SkipSpace();
    const QByteArray token = Run([](char c) { return !PoseTextDetail::IsSpace(c); }, maxBytes);
    if (token.isEmpty() || token.size() > maxBytes)
        return false;
    word = token;
    position += token.size();
    return true;
}

bool PoseText::Until(QByteArray& text, const char* stops, int maxBytes)
{
    SkipSpace();
    // The stop character stays unread; a zero byte or the end of the data also ends the run.
    const QByteArray token = Run([stops](char c) { return c != '\0' && std::strchr(stops, c) == nullptr; }, maxBytes);
    if (token.isEmpty() || token.size() > maxBytes)
        return false;
    text = token;
    position += token.size();
    return true;
}

} // namespace Velira
