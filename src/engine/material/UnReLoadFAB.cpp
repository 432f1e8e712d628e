/*
 * Swaps the faces and file values of the loaded fabrics with the set the record keeps, and does so
 * in the same way for undo and redo. After an exchange m_Before and m_Values hold what was live
 * just before it, while m_After is not touched and serves the constructor's reference taking. The
 * exchange moves bare pointers and relies on the references taken at construction, which the
 * destructor gives back.
 */
#include "engine/material/UnReLoadFAB.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"

namespace Velira {

UnReLoadFAB::FileValues UnReLoadFAB::FileValues::Of(const Fabric& fabric)
{
    return FileValues{fabric.physical, fabric.sourcePath, fabric.lockAspectRatio};
}

UnReLoadFAB::UnReLoadFAB(std::vector<Fabric*> fabrics, const FaceLists& before, const FaceLists& after,
                         std::vector<FileValues> values)
    : m_Fabrics(std::move(fabrics)), m_Before(before), m_After(after), m_Values(std::move(values))
{
    vlAssert(m_Values.size() == m_Fabrics.size(), __FILE__, __LINE__);
    const std::vector<Material*>* lists[] = {&m_Before[0], &m_Before[1], &m_Before[2],
                                             &m_After[0],  &m_After[1],  &m_After[2]};
    // The front "before" list sets the number of entries; a list that is shorter counts as null
    // from its end on. A material found in several slots is counted and stored once for each, so
    // the destructor releases it just as often.
    for (std::size_t i = 0; i < m_Before[0].size(); ++i) {
        for (const std::vector<Material*>* list : lists) {
            Material* material = i < list->size() ? (*list)[i] : nullptr;
            if (material == nullptr)
                continue;
            ++material->referCount;
            m_HeldMaterials.push_back(material);
        }
    }
}

UnReLoadFAB::~UnReLoadFAB()
{
    for (Material* material : m_HeldMaterials)
        material->MinusRefer();
    m_HeldMaterials.clear();
    // The purge comes after the releases, because a material still counted by this record would
    // not be free to go.
    IMaterialLibrary::Get().PurgeMaterials();
}

void UnReLoadFAB::Exchange()
{
    IMaterialLibrary& library = IMaterialLibrary::Get();
    // The loop below switches the library's current colorway, so the user's choice is kept here
    // and put back after the last fabric.
    const int remembered = library.GetCurrentColorwayIndex();
    const std::size_t colorways = std::size_t(library.GetColorwayCount());
    for (std::size_t f = 0; f < m_Fabrics.size(); ++f) {
        Fabric& fabric = *m_Fabrics[f];
        for (std::size_t c = 0; c < colorways; ++c) {
            library.SetCurrentColorway(int(c), false, false);
            Material2D* set = fabric.GetMaterial2D(int(c));
            if (!vlAssert(set != nullptr, __FILE__, __LINE__))
                continue;
            // With 3 colorways, fabric 1 in colorway 2 is entry 1 * 3 + 2 = 5. The colorway count
            // must be the one the lists were built with, or entries would land on other fabrics.
            const std::size_t entry = f * colorways + c;
            // All three faces are read before the first is replaced, so the lists receive the
            // state from before this exchange.
            const std::array<FaceMaterial*, 3> taken = {
                set->GetFace(Material2D::kFront), set->GetFace(Material2D::kBack), set->GetFace(Material2D::kSide)};
            for (int face = 0; face < 3; ++face) {
                std::vector<Material*>& kept = m_Before[std::size_t(face)];
                if (!vlAssert(entry < kept.size(), __FILE__, __LINE__))
                    continue;
                Material* material = kept[entry];
                if (face == Material2D::kBack)
                    fabric.useBackFace = material != nullptr;
                else if (face == Material2D::kSide)
                    fabric.useSideFace = material != nullptr;
                // Every face of a face set is a face material; the set counts its references.
                set->SetFace(face, static_cast<FaceMaterial*>(material));
                // The displaced face goes into the slot just emptied, which makes the next
                // exchange its exact reverse.
                kept[entry] = taken[std::size_t(face)];
            }
        }
        if (f < m_Values.size()) {
            // The live values are copied before the setters change them. Since kept refers to the
            // slot in m_Values, that slot may be overwritten only after its last use.
            FileValues live = FileValues::Of(fabric);
            const FileValues& kept = m_Values[f];
            // The setters hand the parameters to the fabric's pieces; the rest is plain state.
            fabric.SetPhysicalProperty(kept.physical);
            fabric.physical = kept.physical;
            fabric.sourcePath = kept.sourcePath;
            fabric.lockAspectRatio = kept.lockAspectRatio;
            fabric.ReapplyPhysicalProperty();
            m_Values[f] = std::move(live);
        }
        fabric.UpdatePreview();
        // The pieces cut from the fabric take its faces again.
        fabric.RefreshPatternMaterials();
    }
    library.SetCurrentColorway(remembered, false, false);
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->SyncClothRenderShapes();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->RefreshFabricListImages();
        mainFrame->RefreshColorwayPanel();
        mainFrame->Redraw3DView();
        if (!m_Fabrics.empty())
            mainFrame->ShowPropertyPageFor(m_Fabrics.front());
    }
}

} // namespace Velira
