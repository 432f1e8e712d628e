#pragma once

#include <vector>

namespace Velira {

class MatShape;

// The options of a mesh export as the import and export options dialog fills them, in record
// order; the mesh export pieces read the geometry fields.
struct MeshExportOption
{
    // Factor applied to every exported position (the dialog's scale value times 0.01).
    float scale = 1.f;
    bool autoScale = false;
    float unitFactor = 1.f;
    // 0 unweld, 2 weld, 3 weld the selected patterns.
    int weldMode = 0;
    // Which source coordinate (0 x, 1 y, 2 z) becomes the exported x, y and z.
    int axisSourceX = 0;
    int axisSourceY = 1;
    int axisSourceZ = 2;
    // Texture coordinates from the 2D pattern arrangement.
    bool unifiedUV = false;
    bool invertX = false;
    bool invertY = false;
    bool invertZ = false;
    bool reservedA = false;
    bool reservedB = false;
    // Faces whose corners share output vertices are left out; the dialog always sets it.
    bool dropCollapsedFaces = true;
    // No group records.
    bool singleObject = false;
    bool reservedC = true;
    bool compressWithTextures = false;
    bool diffuseCombinedOnTexture = false;
    bool excludeAmbient = false;
    bool includeInternalShape = false;
    // The export covers the selected patterns.
    bool selectedOnly = false;
    bool writeMetaData = false;
    bool fbxExport = false;
    // What to export: the pattern shapes first, then the others; not owned.
    std::vector<MatShape*> shapes;
};

} // namespace Velira
