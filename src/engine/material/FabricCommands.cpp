/*
 * Runs commands over several fabrics at once: refreshing their used marks, resetting them, loading
 * a fabric file into them, and switching their back or side face on or off. The commands that
 * change fabrics keep the old state first, make the change, and then hand both to the undo stack
 * as one step. Face materials are reached through the library's current colorway, which is shared
 * state, so code that walks the colorways has to put the caller's index back afterwards. Patterns,
 * selection and solver are reached through the registered host, and a missing host or undo stack
 * just drops that part of the work.
 */
#include "engine/core/Assert.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/UnReLoadFAB.h"
#include "engine/material/UnReResetFabric.h"
#include "engine/material/UnReSetFaceMaterial.h"

#include <memory>

namespace Velira {

namespace detail_fabric_commands {

// Appends the face materials of every colorway of the fabric, colorway by colorway.
void CollectEveryColorway(const Fabric& fabric, UnReLoadFAB::FaceLists& lists)
{
    // Leaves the last colorway current; the caller must restore its own index. The lists are
    // appended to, not cleared, so one set can gather several fabrics in turn.
    IMaterialLibrary& library = IMaterialLibrary::Get();
    for (int i = 0; i < library.GetColorwayCount(); ++i) {
        library.SetCurrentColorway(i, false, false);
        fabric.CollectFaceMaterials(lists[0], lists[1], lists[2]);
    }
}

// The fabric loader writes the file's faces into the fabric's own face materials, so the materials
// before loading are kept as copies of their own for undo to put back.
void KeepFacesBeforeLoading(UnReLoadFAB::FaceLists& lists, std::size_t from)
{
    for (std::vector<Material*>& list : lists) {
        for (std::size_t i = from; i < list.size(); ++i) {
            // A null entry stays in place, so the positions in the list do not shift.
            if (list[i] == nullptr)
                continue;
            auto* copy = new FaceMaterial();
            copy->CopyFrom(*list[i]);
            // Set separately because CopyFrom is handed the entry as a plain Material, while the
            // lock is read through FaceMaterial. The cast relies on every non-null entry being a
            // FaceMaterial.
            copy->m_LockAspectRatio = static_cast<FaceMaterial*>(list[i])->m_LockAspectRatio;
            list[i] = copy;
        }
    }
}

} // namespace detail_fabric_commands

using namespace detail_fabric_commands;

// The patterns are collected once into a set, then each fabric is looked up in it. Without a host
// the set stays empty and all the given fabrics are marked unused.
void FabricLibrary::UpdateUsedFlags(const std::vector<Fabric*>& fabrics)
{
    std::set<const Fabric*> carried;
    if (const IFabricHost* host = Services::Get<IFabricHost>())
        host->CollectFabricsOfPatterns(carried);
    for (Fabric* fabric : fabrics)
        if (fabric != nullptr)
            fabric->SetUsed2(carried.count(fabric) != 0);
}

void FabricLibrary::ResetFabrics(const std::vector<Fabric*>& fabrics)
{
    std::vector<std::unique_ptr<Fabric>> copies;
    std::vector<Fabric*> reset;
    for (Fabric* fabric : fabrics) {
        if (fabric == nullptr)
            continue;
        // The copy must be made before ResetToBasic wipes the values. Copies and reset fabrics
        // grow together, so the same index in both vectors means the same fabric.
        copies.push_back(std::make_unique<Fabric>(*fabric));
        reset.push_back(fabric);
        fabric->ResetToBasic();
    }
    IFabricUndoStack* stack = Services::Get<IFabricUndoStack>();
    if (!reset.empty() && stack != nullptr)
        stack->PushBackUndoStack(std::make_unique<UnReResetFabric>(std::move(copies), std::move(reset)));
}

void FabricLibrary::LoadFabricFile(const std::vector<Fabric*>& fabrics, const QString& path, bool recordUndo)
{
    IMaterialLibrary& library = IMaterialLibrary::Get();
    IFabricHost* host = Services::Get<IFabricHost>();
    const int current = library.GetCurrentColorwayIndex();
    std::vector<Fabric*> loaded;
    UnReLoadFAB::FaceLists before;
    UnReLoadFAB::FaceLists after;
    std::vector<UnReLoadFAB::FileValues> values;
    for (Fabric* fabric : fabrics) {
        if (fabric == nullptr)
            continue;
        UnReLoadFAB::FaceLists kept;
        // Taken before the load, since LoadFromFile overwrites the flags and physical values on
        // success.
        const UnReLoadFAB::FileValues keptValues = UnReLoadFAB::FileValues::Of(*fabric);
        if (recordUndo) {
            CollectEveryColorway(*fabric, kept);
            KeepFacesBeforeLoading(kept, 0);
            // The fabric shows the current colorway while it loads.
            library.SetCurrentColorway(current, false, false);
        }
        // A file that does not read has said why and left the fabric as it was: nothing to redraw
        // and nothing to undo. The copies kept for it go with the library's purge.
        if (!fabric->LoadFromFile(path))
            continue;
        fabric->ReapplyPhysicalProperty();
        if (recordUndo) {
            loaded.push_back(fabric);
            values.push_back(keptValues);
            // Merged only after a successful load, so the before and after lists cover the same
            // fabrics in the same order. If the second of three fabrics fails, loaded and values
            // hold two entries, for the first and the third.
            for (std::size_t face = 0; face < kept.size(); ++face)
                before[face].insert(before[face].end(), kept[face].begin(), kept[face].end());
            CollectEveryColorway(*fabric, after);
            library.SetCurrentColorway(current, false, false);
        }
        fabric->RefreshPatternMaterials();
        fabric->UpdatePreview();
        if (host != nullptr)
            host->UpdatePatternMaterialMeshes(*fabric);
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshColorwayList(true);
    // Without undo recording no colorway was switched and no copies were made here, so there is
    // nothing to restore or purge.
    if (!recordUndo)
        return;
    library.SetCurrentColorway(current, false, false);
    if (loaded.empty()) {
        library.PurgeMaterials();
        return;
    }
    // The step holds the copies kept before loading; without a stack it lets them go again and the
    // next purge deletes them.
    auto step = std::make_unique<UnReLoadFAB>(std::move(loaded), before, after, std::move(values));
    if (IFabricUndoStack* stack = Services::Get<IFabricUndoStack>())
        stack->PushBackUndoStack(std::move(step));
}

void Fabric::SetFaceInUseForSelection(bool use, int side)
{
    // The front face cannot be switched on or off, so any side but back or side is refused before
    // anything changes.
    if (!vlAssert(side == Material2D::kBack || side == Material2D::kSide, __FILE__, __LINE__))
        return;
    std::vector<Fabric*> fabrics;
    IFabricHost* host = Services::Get<IFabricHost>();
    if (host != nullptr)
        host->CollectSelectedFabrics(fabrics);
    IMaterialLibrary& library = IMaterialLibrary::Get();
    const int current = library.GetCurrentColorwayIndex();
    std::vector<Material*> oldMaterials;
    std::vector<Material*> newMaterials;
    for (int i = 0; i < library.GetColorwayCount(); ++i) {
        library.SetCurrentColorway(i, false, false);
        for (Fabric* fabric : fabrics) {
            const Material2D* set = fabric->GetMaterial2D(i);
            // Null is recorded too, so the old materials run colorway by colorway with one entry
            // per fabric: with three fabrics, colorway 1 and fabric 2 land at index 1 * 3 + 2 = 5.
            oldMaterials.push_back(set != nullptr ? set->GetFace(side) : nullptr);
            // The step takes its own reference below; until then the old face must outlive its slot.
            if (oldMaterials.back() != nullptr)
                ++oldMaterials.back()->referCount;
            // Works on the current colorway, hence the switch at the top of the outer loop. With
            // use false no new material is expected, and newMaterials stays empty.
            if (Material* material = fabric->SetFaceInUse(use, side)) {
                vlAssert(use, __FILE__, __LINE__);
                newMaterials.push_back(material);
            }
        }
    }
    library.SetCurrentColorway(current, false, false);
    for (Fabric* fabric : fabrics)
        fabric->RefreshPatternMaterials();
    if (host != nullptr)
        host->SyncClothRenderShapes();
    if (IFabricUndoStack* stack = Services::Get<IFabricUndoStack>(); stack != nullptr && !fabrics.empty())
        stack->PushBackUndoStack(std::make_unique<UnReSetFaceMaterial>(fabrics, oldMaterials, newMaterials, side));
    // Gives back the references taken in the loop above. This has to come after the undo step is
    // built, or an old face could lose its last reference before the step holds it.
    for (Material* material : oldMaterials) {
        if (material != nullptr)
            material->MinusRefer();
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->Redraw3DView();
}

void Fabric::PushVertexValueToPatterns()
{
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->PushVertexValueToPatterns(*this);
}

void Fabric::ReapplyPhysicalProperty()
{
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->PushPhysicalPropertiesOfActivePatterns(*this);
}

} // namespace Velira
