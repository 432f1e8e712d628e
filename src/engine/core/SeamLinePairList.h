#pragma once

#include "engine/core/ElementVector.h"

#include <QtCore/QtGlobal>

namespace Velira {

class SeamLinePair;
class SeamLine;

// The sewing of a garment. The pairs are owned elsewhere: the list never owns them, whatever it is
// given, and never deletes them (not even through Clear(true)). The fields after the vector are working fields of the
// seam-line operations, copied and swapped together with the list.
class SeamLinePairList : public ElementVector<SeamLinePair*>
{
public:
    explicit SeamLinePairList(bool /*owningElements*/ = false) : ElementVector<SeamLinePair*>(NeverOwning{}) {}
    SeamLinePairList(const SeamLinePairList&) = default;
    SeamLinePairList& operator=(const SeamLinePairList&) = default;
    ~SeamLinePairList() override
    {
        // Forget the pairs first so that even a list whose flag was set deletes none of them.
        this->clear();
    }

    SeamLinePair* pickedPair = nullptr;
    SeamLine* pickedLine = nullptr;
    bool loaded = false;
    qint32 pickCode = 0;
};

} // namespace Velira
