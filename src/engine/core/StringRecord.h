#pragma once

#include <QtCore/QString>
#include <cstddef>
#include <cstdio>

namespace Velira {

// String record of the binary files: a 4-byte little-endian byte count, then the text's bytes in
// the local 8-bit encoding (UTF-8 here), no terminator. Write errors are left to the caller, who
// checks the stream.
void WriteString(FILE* stream, const QString& text);

// Reads one string record into text. Returns false, with text emptied, when the count is larger
// than the bytes left in the stream or the bytes could not all be read: the file is corrupted.
// After such a failure the stream is left at its end, so any further read of the same record
// sequence fails as well.
bool ReadString(FILE* stream, QString& text);

// Reads the next double-quoted token (at most 2048 characters are read in all, counting those
// skipped before the opening quote). What was gathered is the result also when the token was not
// closed.
void ReadQuotedString(FILE* stream, QString& text);

// Consumes the rest of the current line and the line ends that follow (empty lines included).
void SkipLine(FILE* stream);

// Reads the rest of the current line without leading and trailing white space into buffer
// (zero-terminated) and moves to the first character of the next non-empty line. A line longer
// than bufferSize - 1 characters is cut; the rest of the line is consumed.
void ReadTrimmedLine(FILE* stream, char* buffer, std::size_t bufferSize);

// Reads one word of the text mesh formats, whose lines are records, into buffer (zero-terminated).
// Returns true when the word ended the line (also when the next line starts with white space, which
// is then left unread) or the file, false when white space followed it on the same line (that white
// space character ends the stored word). A word longer than bufferSize - 1 characters is cut.
bool ReadToken(FILE* stream, char* buffer, std::size_t bufferSize);

} // namespace Velira
