#pragma once

#include "engine/core/ElementVector.h"
#include "engine/seam/SeamLineStitchPair.h"

#include <cstdio>

namespace Velira {

class SeamLinePair;

// The seam-line stitches of a seam-line pair. The pair keeps a working list and an owning copy of
// the stitch pairs it made itself.
class SeamLineStitchPairList : public ElementVector<SeamLineStitchPair*>
{
public:
    explicit SeamLineStitchPairList(bool owningElements = false) : ElementVector<SeamLineStitchPair*>(owningElements) {}

    // The count and each stitch pair's record; every stitch pair must have both lines.
    void Write(FILE* stream) const;
    // Reads the count and that many records into new stitch pairs on owner, appended to the list.
    // False for a damaged record (a count beyond the rest of the stream, a short read); the stitch
    // pairs read before it stay in the list.
    bool Read(FILE* stream, unsigned int fileVersion, SeamLinePair* owner, const QString& fileName);
    // Refreshes the band regions of every line of every stitch pair.
    void RefreshRegions();
};

} // namespace Velira
