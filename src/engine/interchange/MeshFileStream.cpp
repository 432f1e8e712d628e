/*
 * Opens text mesh files and reads them by character, word start or short run of floats. The
 * functions keep no state beyond the C stream's position, so what one of them consumes is gone for
 * the next, and a reader has to call them in the order of the text.
 */
#include "engine/interchange/MeshFileStream.h"

#include <QtCore/QFile>

#include <cctype>

namespace Velira {

namespace MeshFileStream {

File Open(const QString& path)
{
    if (path.isEmpty())
        return File();
    return File(std::fopen(QFile::encodeName(path).constData(), "rb"));
}

long SizeOf(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long size = std::ftell(file);
    std::rewind(file);
    return size > 0 ? size : 0;
}

// Letters matched before a mismatch stay consumed as well: looking for "ewmtl" in "ewxyz" leaves
// the stream at "yz".
bool Expect(std::FILE* file, const char* rest)
{
    for (; *rest != '\0'; ++rest) {
        const int c = std::getc(file);
        if (c == static_cast<unsigned char>(*rest))
            continue;
        if (IsLineEnd(c))
            std::ungetc(c, file);
        return false;
    }
    return true;
}

int NextOf(std::FILE* file, const char* choices)
{
    const int c = std::getc(file);
    for (const char* choice = choices; *choice != '\0'; ++choice)
        if (c == static_cast<unsigned char>(*choice))
            return c;
    if (IsLineEnd(c))
        std::ungetc(c, file);
    return -1;
}

int NextWordStart(std::FILE* file)
{
    int c = std::getc(file);
    while (c != EOF && std::isspace(c))
        c = std::getc(file);
    return c;
}

// Takes counts of 1 to 3; any other count reads nothing. White space in the format also matches
// line ends, so a short line is continued on the next one. For "1 nan 3" and a count of 3 it
// stores 1, stops at the second number and returns 1.
int ReadFloats(std::FILE* file, int count, float* values, bool* nonFinite)
{
    float read[4] = {0, 0, 0, 0};
    int got = 0;
    if (count == 1)
        got = std::fscanf(file, "%f", &read[0]);
    else if (count == 2)
        got = std::fscanf(file, "%f %f", &read[0], &read[1]);
    else if (count == 3)
        got = std::fscanf(file, "%f %f %f", &read[0], &read[1], &read[2]);
    int usable = 0;
    for (int i = 0; i < got && i < count; ++i) {
        if (!IsUsable(read[i])) {
            if (nonFinite != nullptr)
                *nonFinite = true;
            break;
        }
        values[i] = read[i];
        ++usable;
    }
    return usable;
}

} // namespace MeshFileStream

} // namespace Velira
