/*
 * Keeps one program-wide, non-owning pointer to the materials implementation, null until Register
 * is called; Register returns the previous pointer so that a caller can restore it.
 */
#include "engine/scene/shape/IMatMeshMaterials.h"

namespace Velira {

namespace {
IMatMeshMaterials* registeredMaterials = nullptr;
}

IMatMeshMaterials* IMatMeshMaterials::Get()
{
    return registeredMaterials;
}

IMatMeshMaterials* IMatMeshMaterials::Register(IMatMeshMaterials* materials)
{
    IMatMeshMaterials* previous = registeredMaterials;
    registeredMaterials = materials;
    return previous;
}

} // namespace Velira
