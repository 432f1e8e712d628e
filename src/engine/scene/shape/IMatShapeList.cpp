/*
 * Keeps one program-wide, non-owning pointer to the shape list, null at first; Register swaps it
 * and returns the previous one.
 */
#include "engine/scene/shape/IMatShapeList.h"

namespace Velira {

namespace {
IMatShapeList* registeredShapeList = nullptr;
}

IMatShapeList* IMatShapeList::Get()
{
    return registeredShapeList;
}

IMatShapeList* IMatShapeList::Register(IMatShapeList* list)
{
    IMatShapeList* previous = registeredShapeList;
    registeredShapeList = list;
    return previous;
}

} // namespace Velira
