#pragma once

#include "engine/pattern/line/Memo.h"
#include "engine/scene/TransformerVector.h"

namespace Velira {

// The notes on a pattern piece. Built empty and not owning: the piece deletes its notes itself.
class MemoList : public TransformerVector<Memo*>
{
public:
    explicit MemoList(bool owningElements = false) : TransformerVector<Memo*>(owningElements) {}
};

} // namespace Velira
