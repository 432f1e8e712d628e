#pragma once

#include <QtCore/QString>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace Velira {

// The character-level reading the text mesh readers (OBJ, MTL) share: they recognise their
// keywords one character at a time on a C stream, with fixed 1024-byte line buffers.
namespace MeshFileStream {

inline constexpr std::size_t kLineBufferSize = 1024;

struct FileCloser
{
    void operator()(std::FILE* file) const
    {
        if (file != nullptr)
            std::fclose(file);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens the file for binary reading; the path's characters are passed to the system as the file
// system encodes them, so that paths of any script open.
File Open(const QString& path);

// The size of the open file in bytes, its position left at the start.
long SizeOf(std::FILE* file);

inline bool IsLineEnd(int c)
{
    return c == '\n' || c == '\r';
}

// Reads the letters of rest one by one; true when all follow. A mismatching character is consumed,
// except a line end, which stays for the next line to begin.
bool Expect(std::FILE* file, const char* rest);
// Reads one character and returns it when it is one of the choices; otherwise -1, the character
// consumed unless it is a line end.
int NextOf(std::FILE* file, const char* choices);
// The keyword the next character picks: the one at the place of that character among choices, and
// otherwise for any other character (read as NextOf reads it).
template <typename Keyword>
Keyword PickKeyword(std::FILE* file, const char* choices, std::initializer_list<Keyword> keywords, Keyword otherwise)
{
    const int c = NextOf(file, choices);
    const char* at = c < 0 ? nullptr : std::strchr(choices, c);
    const auto index = at == nullptr ? keywords.size() : static_cast<std::size_t>(at - choices);
    return index < keywords.size() ? keywords.begin()[index] : otherwise;
}
// The first character after white space and line ends, EOF at the end of the file.
int NextWordStart(std::FILE* file);
// A character that starts a keyword: the letters and the six signs between them in ASCII.
inline bool IsWordStart(int c)
{
    return c >= 'A' && c <= 'z';
}

// The keyword that starts the next line of a text mesh file, for a format's Keyword enumeration with
// End and SkipLine among its values: End at the file's end, SkipLine for a comment ('#'), otherwise
// what keywordOf(c) makes of the word that starts with c (reading on from the file as it needs;
// SkipLine for a word the format does not know). Digits, signs and bytes of other scripts before a
// word are passed over.
template <typename Keyword, typename KeywordOf>
Keyword NextKeyword(std::FILE* file, KeywordOf keywordOf)
{
    for (;;) {
        const int c = NextWordStart(file);
        if (c == EOF)
            return Keyword::End;
        if (c == '#')
            return Keyword::SkipLine;
        if (IsWordStart(c))
            return keywordOf(c);
    }
}

// A number of a text mesh file that the C library read; infinities and not-a-numbers (the C library
// reads "inf" and "nan") count as not read.
inline bool IsUsable(float value)
{
    return std::isfinite(value);
}

// Reads up to count floats as "%f %f ..." into values, leaving the ones that cannot be read as
// they were; the number of usable values read in a row from the first. A number the C library
// read that is no finite float (a NaN, an infinity, or one beyond the float range such as 1e39)
// sets nonFinite when it is given.
int ReadFloats(std::FILE* file, int count, float* values, bool* nonFinite = nullptr);

} // namespace MeshFileStream

} // namespace Velira
