#include "engine/scene/shape/MeshImportOptions.h"

namespace Velira {

float MeshImportOptions::AutoScaleFactor(float extent, bool figureUnit)
{
    const double e = extent;
    if (figureUnit && e <= 1.0)
        return 2438.4f;
    if (e <= 6.5616)
        return 1000.0f;
    if (e <= 78.7401)
        return 25.4f;
    if (e <= 200.0)
        return 10.0f;
    return 1.0f;
}

} // namespace Velira
