/*
 * Exchanges each fabric with the copy the record owns and then brings previews, views and panels
 * up to date. The constructor exchanges nothing: it follows a reset already made and just
 * refreshes the display. Afterwards the copies hold whichever state is not live.
 */
#include "engine/material/UnReResetFabric.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"

namespace Velira {

namespace detail_unre_reset_fabric {

void RedrawViews(MainFrameBase& mainFrame)
{
    if (mainFrame.GetView2D() != nullptr)
        mainFrame.Redraw2DView();
    mainFrame.Redraw3DView();
}

} // namespace detail_unre_reset_fabric

using namespace detail_unre_reset_fabric;

UnReResetFabric::UnReResetFabric(std::vector<std::unique_ptr<Fabric>> snapshots, std::vector<Fabric*> fabrics)
    : m_Snapshots(std::move(snapshots)), m_Fabrics(std::move(fabrics))
{
    vlAssert(!m_Fabrics.empty(), __FILE__, __LINE__);
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame != nullptr)
        RedrawViews(*mainFrame);
    for (Fabric* fabric : m_Fabrics) {
        if (fabric != nullptr)
            fabric->UpdatePreview();
    }
    if (mainFrame != nullptr) {
        if (!m_Fabrics.empty())
            mainFrame->ShowPropertyPageFor(m_Fabrics.front());
        mainFrame->RefreshColorwayPanel();
    }
}

UnReResetFabric::~UnReResetFabric() = default;

void UnReResetFabric::Exchange()
{
    // The shorter list ends the loop, so a fabric without a copy stays as it is.
    for (std::size_t i = 0; i < m_Fabrics.size() && i < m_Snapshots.size(); ++i) {
        Fabric& live = *m_Fabrics[i];
        Fabric& snapshot = *m_Snapshots[i];
        // Face flags, face materials of every colorway, physical property and file; names stay.
        Fabric held;
        // The order matters, since each copy overwrites its target. With live A and snapshot B,
        // held takes A, live becomes B and the snapshot ends as A.
        held.CopyFrom(live, 0);
        live.CopyFrom(snapshot, 0);
        snapshot.CopyFrom(held, 0);
        live.UpdatePreview();
        live.RefreshPatternMaterials();
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        RedrawViews(*mainFrame);
        if (!m_Fabrics.empty())
            mainFrame->ShowPropertyPageFor(m_Fabrics.front());
        mainFrame->RefreshColorwayPanel();
    }
}

} // namespace Velira
