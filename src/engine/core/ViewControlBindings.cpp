/*
 * Keeps one pointer to the installed bindings, which their owner must keep alive for as long as
 * they are installed.
 */
#include "engine/core/ViewControlBindings.h"

#include <utility>

namespace Velira {

namespace detail_view_control {
const ViewControlBindings* installed = nullptr;
} // namespace detail_view_control

const ViewControlBindings* InstallViewControlBindings(const ViewControlBindings* bindings)
{
    // Handing back the old pointer lets a caller reinstall it afterwards.
    return std::exchange(detail_view_control::installed, bindings);
}

const ViewControlBindings& GetViewControlBindings()
{
    static const ViewControlBindings none;
    return detail_view_control::installed ? *detail_view_control::installed : none;
}

} // namespace Velira
