/*
 * Saves, loads and refreshes the stitch pairs of a seam-line pair. Write puts down a count and
 * then the records, and Read takes them in the same order, so the two have to change together.
 */
#include "engine/seam/SeamLineStitchPairList.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"

#include <memory>

namespace Velira {

void SeamLineStitchPairList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, qint32(size()));
    for (const SeamLineStitchPair* pair : *this) {
        vlAssert(pair != nullptr && pair->lines[0] != nullptr && pair->lines[1] != nullptr, __FILE__, __LINE__);
        if (pair != nullptr)
            pair->Write(stream);
    }
}

bool SeamLineStitchPairList::Read(FILE* stream, unsigned int fileVersion, SeamLinePair* owner,
                                  const QString& /*fileName*/)
{
    qint32 count = 0;
    // The smallest record: two absent lines, two fractions and five bytes.
    constexpr quint64 kLeastRecord = 2 + 8 + 5;
    // Checked before the loop, so a damaged count does not start making stitch pairs: 10 records
    // need at least 150 bytes.
    if (!BinaryRecord::Read(stream, count) || count < 0 || !BinaryRecord::Fits(stream, quint64(count), kLeastRecord))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        auto pair = std::make_unique<SeamLineStitchPair>();
        // Set before reading, because the record's lines are placed on the owner's seam lines.
        pair->owner = owner;
        const bool read = pair->Read(stream, fileVersion);
        // Appended before the result is checked, so a half-read pair belongs to the list too.
        push_back(pair.release());
        if (!read)
            return false;
    }
    return true;
}

void SeamLineStitchPairList::RefreshRegions()
{
    for (SeamLineStitchPair* pair : *this) {
        if (pair == nullptr)
            continue;
        for (const std::unique_ptr<SeamLineStitch>& line : pair->lines) {
            if (vlAssert(line != nullptr, __FILE__, __LINE__))
                line->RefreshStitchMaterials();
        }
    }
}

} // namespace Velira
