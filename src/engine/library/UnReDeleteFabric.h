#pragma once

#include "engine/library/UnReDeleteFabricList.h"

namespace Velira {

// Undo step of deleting (hiding) one fabric: undo shows it as it was, redo hides it again.
class UnReDeleteFabric : public UnReDeleteFabricList
{
public:
    UnReDeleteFabric(Fabric* fabric, bool wasVisible, SelectionList before, SelectionList after)
        : UnReDeleteFabricList({fabric}, {wasVisible}, std::move(before), std::move(after))
    {}
};

} // namespace Velira
