#pragma once

#include "engine/material/Material.h"

#include <QtCore/QString>

namespace Velira {

// A material as the reader of a model file describes it: its values, kept in a material of its
// own, and the image files of its maps, which are loaded only when the material joins the scene.
class ImportedMaterialDescription
{
public:
    Material material;
    QString ambientMapPath;
    QString diffuseMapPath;
    QString specularMapPath;
    QString opacityMapPath;
    // The model file; a map image that is not at its path is looked for beside it.
    QString filePath;
};

} // namespace Velira
