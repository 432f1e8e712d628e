#pragma once

#include "engine/core/ElementVector.h"

namespace Velira {

class Fabric;

// The fabrics used by a garment or an editor. The fabrics are owned by the element library, so the
// list never owns or deletes them, whatever it is given.
class FabricLibrary : public ElementVector<Fabric*>
{
public:
    explicit FabricLibrary(bool /*owningElements*/ = false) : ElementVector<Fabric*>(NeverOwning{}) {}
    FabricLibrary(const FabricLibrary&) = default;
    FabricLibrary& operator=(const FabricLibrary&) = default;
    ~FabricLibrary() override = default;
};

} // namespace Velira
