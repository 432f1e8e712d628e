#pragma once

namespace Velira {

class SeamLine;
class SeamLinePair;

// Makes seam-line pairs for the pattern code, which cannot build them itself: the seam module
// above it implements and registers it. Without one no seam is made from matched seam points.
class ISeamLinePairMaker
{
public:
    virtual ~ISeamLinePairMaker() = default;

    // A new pair holding copies of the two seam lines, sewn in the given kind; the caller takes it
    // over.
    virtual SeamLinePair* MakeSeamLinePair(const SeamLine& first, const SeamLine& second, int sewingKind) = 0;
};

} // namespace Velira
