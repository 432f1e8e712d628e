#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Pin.h"

namespace Velira {

// The pins of a line: a line keeps a non-owning list and an owning one.
class PinList : public SuperVector<Pin*>
{
public:
    explicit PinList(bool owningElements = false) : SuperVector<Pin*>(owningElements) {}
};

} // namespace Velira
