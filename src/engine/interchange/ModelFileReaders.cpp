#include "engine/interchange/ModelFileReaders.h"

#include "engine/interchange/ObjLoader.h"
#include "engine/interchange/ObjMaterials.h"
#include "engine/scene/shape/MatShape.h"

namespace Velira {

std::unique_ptr<MatShape> ModelFileReaders::ReadObjShape(const QString& path, float scale, bool autoScale, int xSource,
                                                         int ySource, int zSource, bool invertX, bool invertY,
                                                         bool invertZ)
{
    ObjLoader loader(path, scale, true, autoScale, xSource, ySource, zSource, invertX, invertY, invertZ, false);
    if (!loader.loaded)
        return nullptr;
    auto shape = std::make_unique<MatShape>(loader, false);
    ApplyObjMaterials(*shape, loader);
    return shape;
}

} // namespace Velira
