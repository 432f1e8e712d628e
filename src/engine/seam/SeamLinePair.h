#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/ISeamLinePairMaker.h"
#include "engine/pattern/line/SeamLine.h"

#include <QtCore/QtGlobal>

namespace Velira {

// Two seam lines sewn together. Pairs are shared: the library owns them, and garment item sets,
// editors and undo records hold a reference on each pair they keep.
class SeamLinePair : public Element
{
public:
    SeamLinePair() { type = ElementType::SeamLinePair; }

    // ---- Pairs made from two seam lines --------------------------------------------------------
    // Holds copies of both seam lines (without their styles: a seam line's band is its seam
    // allowance) sewn in the kind. The pair's defaults and stitches come with the seam-line pair's
    // own operations.
    SeamLinePair(const SeamLine& firstLine, const SeamLine& secondLine, qint32 kind)
    {
        type = ElementType::SeamLinePair;
        first.CopyFrom(&firstLine, false);
        second.CopyFrom(&secondLine, false);
        sewingKind = kind;
    }

    SeamLine first;
    SeamLine second;
    qint32 sewingKind = 0;

private:
    // The pattern code makes pairs from matched seam points through this maker, registered as soon
    // as any module that keeps pairs is linked in.
    class Maker : public ISeamLinePairMaker
    {
    public:
        SeamLinePair* MakeSeamLinePair(const SeamLine& a, const SeamLine& b, int kind) override
        {
            return new SeamLinePair(a, b, kind);
        }
    };
    static inline Maker maker;
    static inline const bool makerRegistered = (ISeamLinePairMaker::Register(&maker), true);
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
