/*
 * Saves and loads the texts of a pattern as a count followed by one record per text. Write and
 * Read must keep the same field order. Loading appends to the list and takes back its own
 * additions if a record fails.
 */
#include "engine/pattern/line/PatternTextList.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <memory>

namespace Velira {

namespace detail_patterntextlist {

// The bytes of a text record besides its string: position, weights and triangle.
constexpr quint64 kFixedBytes = 8 + 8 + 4;
// A string record holds at least its 4-byte count.
constexpr quint64 kLeastRecordBytes = 4 + kFixedBytes;

} // namespace detail_patterntextlist

void PatternTextList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, static_cast<qint32>(size()));
    for (const PatternText* text : *this) {
        WriteString(stream, text->text);
        BinaryRecord::Write(stream, text->position);
        BinaryRecord::Write(stream, text->weights);
        BinaryRecord::Write(stream, text->triangle);
    }
}

bool PatternTextList::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern)
{
    using detail_patterntextlist::kLeastRecordBytes;
    // Older files have no text list, so nothing is read and the call succeeds.
    if (fileVersion < 53)
        return true;
    qint32 count = 0;
    // The count is checked against the stream before any text is allocated, at 4 + 20 = 24 bytes
    // for the smallest record.
    if (!BinaryRecord::Read(stream, count) || count < 0 ||
        !BinaryRecord::Fits(stream, static_cast<quint64>(count), kLeastRecordBytes))
        return false;
    const std::size_t first = size();
    for (qint32 i = 0; i < count; ++i) {
        auto text = std::make_unique<PatternText>();
        // Attaching changes the position and locates the text anew, so it must come before the
        // stored fields are read, which then replace those results.
        if (pattern != nullptr)
            text->AttachToPattern(pattern);
        if (!ReadString(stream, text->text) || !BinaryRecord::Read(stream, text->position) ||
            !BinaryRecord::Read(stream, text->weights) || !BinaryRecord::Read(stream, text->triangle)) {
            // Texts that were in the list before the call stay; the half-read one is freed by its
            // unique_ptr.
            for (std::size_t k = first; k < size(); ++k)
                delete (*this)[k];
            resize(first);
            return false;
        }
        push_back(text.release());
    }
    return true;
}

} // namespace Velira
