#pragma once

#include "engine/core/Assert.h"
#include "engine/core/ElementVector.h"

#include <QtCore/QString>

#include <vector>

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

    // ---- Looking fabrics up ------------------------------------------------------------------------
    // The fabric's position; an absent fabric is a failed check and gives -1.
    int IndexOf(const Fabric* fabric) const
    {
        for (std::size_t i = 0; i < size(); ++i) {
            if ((*this)[i] == fabric)
                return int(i);
        }
        vlAssert(false, __FILE__, __LINE__);
        return -1;
    }
    // Appends every fabric that is both visible and selected, in library order. (A template so that
    // the list can be declared where fabrics are incomplete.)
    template <typename F = Fabric>
    void GetSelectedFabrics(std::vector<F*>& out) const
    {
        for (F* fabric : *this) {
            if (fabric != nullptr && fabric->visible && fabric->selected)
                out.push_back(fabric);
        }
    }
    // -----------------------------------------------------------------------------------------------

    // ---- Fabric commands with one undo step each (defined with the fabrics, in the material module) ----
    // Resets each fabric to the basic fabric, keeping a copy of each as it was; when a fabric was
    // reset and the pattern editor's undo stack is there, one undo step holds the copies.
    static void ResetFabrics(const std::vector<Fabric*>& fabrics);
    // Loads the fabric file onto each fabric in turn; with recordUndo one undo step holds every
    // loaded fabric's face materials of every colorway before and after, and the current colorway is
    // the one it was. A file that does not read changes no fabric and records no step.
    static void LoadFabricFile(const std::vector<Fabric*>& fabrics, const QString& path, bool recordUndo);
    // Each fabric's second used flag tells whether a pattern of the pattern editor or of the cloth
    // controller carries it.
    void UpdateUsedFlags() { UpdateUsedFlags(*this); }
    static void UpdateUsedFlags(const std::vector<Fabric*>& fabrics);
    // -----------------------------------------------------------------------------------------------
};

} // namespace Velira
