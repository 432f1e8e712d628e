#pragma once

#include <QtCore/QByteArray>

#include <vector>

namespace Velira {

// Takes an ASCII DXF file apart into its pairs of lines: a group-code line holding an integer,
// then a value line. Lines end at CR, LF or CR LF; nothing is trimmed. One pair can be stepped back
// over, so that the routine after a record re-reads the code 0 that ended it.
class DxfGroupReader
{
public:
    explicit DxfGroupReader(const QByteArray& bytes);

    // The next pair; false at the end of the file (the pair then reads as code 0, empty value).
    bool Next();
    // Back to the pair before the last Next.
    void Back();
    bool AtEnd() const { return position >= lines.size(); }

    int code = 0;
    QByteArray value;

    // The C conversions: leading blanks, an optional sign and digits (an exponent for reals);
    // anything else stops the number, no digits give 0.
    static int ToInt(const QByteArray& text);
    static double ToReal(const QByteArray& text);

private:
    std::vector<QByteArray> lines;
    std::size_t position = 0;
    std::size_t previous = 0;
};

} // namespace Velira
