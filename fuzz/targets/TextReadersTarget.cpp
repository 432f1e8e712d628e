#include "FuzzTarget.h"

#include "engine/core/StringRecord.h"

#include <cstring>

using namespace Velira;

namespace VeliraFuzz {

namespace TextReadersTarget {
namespace {

// The word and line readers must leave a terminated text within the buffer.
void CheckTerminated(const char* buffer, std::size_t size)
{
    if (std::memchr(buffer, '\0', size) == nullptr)
        OracleFailed("text_readers", "a reader left its buffer unterminated");
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    File stream = StreamOver(data, size);
    QString text;
    char line[64];
    char word[16];
    // Each round consumes at least one byte or meets the end of the stream.
    for (std::size_t round = 0; round <= size && !std::feof(stream.get()); ++round) {
        ReadQuotedString(stream.get(), text);
        ReadTrimmedLine(stream.get(), line, sizeof line);
        CheckTerminated(line, sizeof line);
        ReadToken(stream.get(), word, sizeof word);
        CheckTerminated(word, sizeof word);
        SkipLine(stream.get());
    }
    return std::feof(stream.get()) != 0;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // Nothing writes these old text records any more: they are laid out as the old files had them.
    seeds.push_back("\"Front piece\" 12\n  Trimmed line with spaces  \nword next\n\n\nlast");
    seeds.push_back("Name: \"unterminated quote\nVertexCount: 3\n");
}

} // namespace
} // namespace TextReadersTarget

const Target kTextReaders = {"text_readers", TextReadersTarget::Run, TextReadersTarget::WriteSeeds};

} // namespace VeliraFuzz
