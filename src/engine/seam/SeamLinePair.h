#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/ISeamLinePairMaker.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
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

public:
    // ---- Taking part in the cloth -------------------------------------------------------------
    // The seam takes part in building the cloth (the page's "Activate").
    bool activate = true;
    // ---------------------------------------------------------------------------------------

private:
    // The pattern code reads the pair's sides and takes the pair out of the cloth through this,
    // registered like the maker. Stitch lines come with the pair's stitches.
    class Sides : public ISeamLinePairSides
    {
    public:
        SeamLine* GetSeamLine(SeamLinePair& pair, int side) override
        {
            return side == 0 ? &pair.first : (side == 1 ? &pair.second : nullptr);
        }
        void CollectStitchLines(SeamLinePair& /*pair*/, int /*side*/,
                                std::vector<ThickParametricLine*>& /*lines*/) override
        {}
        void ExcludeFromCloth(SeamLinePair& pair) override
        {
            pair.activate = false;
            pair.first.m_Active = false;
            pair.second.m_Active = false;
        }
    };
    static inline Sides sides;
    static inline const bool sidesRegistered = (ISeamLinePairSides::Register(&sides), true);
};

} // namespace Velira
