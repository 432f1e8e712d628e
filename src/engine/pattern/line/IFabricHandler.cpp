#include "engine/pattern/line/IFabricHandler.h"

namespace Velira {

bool IFabricHandler::WriteFabricRecord(FILE* /*stream*/, const Fabric* /*fabric*/)
{
    return false;
}

Fabric* IFabricHandler::ReadFabricRecord(FILE* /*stream*/, const QString& /*folder*/, unsigned int /*fileVersion*/)
{
    return nullptr;
}

bool IFabricHandler::ReadPhysicalPropertyRecord(FILE* /*stream*/, Fabric* /*target*/)
{
    return false;
}

} // namespace Velira
