#pragma once

#include <memory>

namespace Velira {

// Destroys what an owning slot holds and leaves the slot empty; true when there was something to
// destroy. Tool switches use it to tell whether a tool was running.
template <typename T>
bool DeleteOwnedObject(std::unique_ptr<T>& slot)
{
    if (!slot)
        return false;
    slot.reset();
    return true;
}

} // namespace Velira
