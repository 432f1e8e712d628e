#include "engine/pattern/line/IFabricHandler.h"

namespace Velira {

namespace detail_fabrichandler {
IFabricHandler* registered = nullptr;
} // namespace detail_fabrichandler

IFabricHandler* IFabricHandler::Get()
{
    return detail_fabrichandler::registered;
}

void IFabricHandler::Register(IFabricHandler* handler)
{
    detail_fabrichandler::registered = handler;
}

} // namespace Velira
