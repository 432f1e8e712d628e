#include "engine/library/UnReSetCurrentFabric.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"

#include <algorithm>

namespace Velira {

void UnReSetCurrentFabric::Exchange()
{
    if (!vlAssert(Library::GetCurrentFabric() != nullptr, __FILE__, __LINE__))
        return;
    Fabric* current = Library::GetCurrentFabric();
    // The record holds no reference: a kept fabric that a purge deleted meanwhile is not made
    // current again.
    const auto& store = Library::Fabrics();
    if (std::find(store.begin(), store.end(), m_CurrentFabric) != store.end())
        Library::SetCurrentFabric(m_CurrentFabric);
    m_CurrentFabric = current;
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->RefreshFabricList();
}

} // namespace Velira
