/*
 * Exchanges the values of face materials with kept copies, one fabric and face per index. The
 * constructor changes no material values and only refreshes the views, previews and colorway
 * panel. Exchange does the work of a pass and leaves m_KeptValues with the values of the state
 * just left, ready for the opposite pass.
 */
#include "engine/library/UnReResetMaterial.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"

#include <utility>

namespace Velira {

namespace detail_reset_material {

void RedrawViews()
{
    if (MainFrameBase* frame = Library::GetMainFrame()) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
}

} // namespace detail_reset_material

UnReResetMaterial::UnReResetMaterial(std::vector<Fabric*> fabrics, std::vector<int> faces,
                                     std::vector<std::unique_ptr<Material>> keptValues, SelectionList before,
                                     SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_Fabrics(std::move(fabrics)),
      m_KeptValues(std::move(keptValues)), m_Faces(std::move(faces))
{
    detail_reset_material::RedrawViews();
    for (Fabric* fabric : m_Fabrics)
        if (fabric != nullptr)
            fabric->UpdatePreview();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayPanel();
}

UnReResetMaterial::~UnReResetMaterial() = default;

void UnReResetMaterial::Exchange(const SelectionList& selection, bool facesOn)
{
    // The loop reads all three lists with one index, so unequal lengths end the pass before
    // anything changes.
    if (!vlAssert(m_Fabrics.size() == m_Faces.size() && m_Fabrics.size() == m_KeptValues.size(), __FILE__, __LINE__))
        return;
    // The kept values move out so that the member can be filled anew while they are applied; the
    // clear makes sure it starts empty after the move.
    std::vector<std::unique_ptr<Material>> applied = std::move(m_KeptValues);
    m_KeptValues.clear();
    for (std::size_t i = 0; i < m_Fabrics.size(); ++i) {
        Fabric* fabric = m_Fabrics[i];
        const int face = m_Faces[i];
        // What the face shows now is kept before a back or side face gets a new material of its
        // own: taken after, it would be the new material's copy of the front, and the values the
        // face had would be lost for the next pass.
        m_KeptValues.push_back(std::make_unique<Material>(*fabric->GetMaterial(face)));
        // Here a back or side face gives up its own material, so the values kept for it are not
        // applied. Face 0 always goes on to the copy below, since only the other faces are
        // switched on and off.
        if (face != 0 && !facesOn) {
            fabric->SetFaceInUse(false, face);
            fabric->UpdateMaterialNames();
            fabric->UpdatePreview();
            continue;
        }
        if (face != 0)
            fabric->SetFaceInUse(true, face);
        Material* material = fabric->GetMaterial(face);
        if (material != applied[i].get())
            material->CopyFrom(*applied[i]);
        fabric->UpdatePreview();
    }
    detail_reset_material::RedrawViews();
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr) {
        if (!selection.empty())
            frame->ShowPropertyPageFor(selection.front().GetElement());
        frame->RefreshColorwayPanel();
    }
    // The selection is applied even when there is no main frame.
    ApplySelection(selection);
}

} // namespace Velira
