#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace Velira {

// Reads the text forms of the older avatar files (pose and motion files) the way their writers'
// patterns describe them: white space in a pattern matches any run of white space, other
// characters match themselves, and numbers skip the white space before them. Every token has a
// width limit, and nothing is read past the end of the text.
class PoseText
{
public:
    explicit PoseText(QByteArray text) : data(std::move(text)) {}

    bool Literal(const char* pattern);
    bool Int(qint32& value);
    bool Float(float& value);
    // A word up to white space, at most maxBytes long; a longer word fails.
    bool Word(QByteArray& word, int maxBytes);
    // After white space, the characters up to one of stops (at least one, at most maxBytes).
    bool Until(QByteArray& text, const char* stops, int maxBytes);
    qsizetype Position() const { return position; }
    qsizetype Remaining() const { return data.size() - position; }

private:
    void SkipSpace();
    // The run of characters from the position that pass accept, at most maxBytes + 1 long.
    template <class Accept>
    QByteArray Run(Accept accept, int maxBytes) const;

    QByteArray data;
    qsizetype position = 0;
};

} // namespace Velira
