#pragma once

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class MatShape;

// The options of a mesh or vertex-cache export, as the import and export options dialog fills
// them on OK, in record order. Positions are held in millimetres; the writers convert them with
// scale and the axis fields.
struct MeshExportOption
{
    // Factor applied to every exported position (the dialog's percentage times 0.01).
    float scale = 1.f;
    // Fit the size automatically.
    bool autoScale = false;
    // Factor on the frame times the Maya cache and MDD writers write.
    float timeScale = 1.f;
    // How the garment's pieces are welded into the exported mesh: 0 unweld, 2 weld, 3 weld the
    // selected patterns.
    qint32 weldType = 0;
    // The world axis (0 x, 1 y, 2 z) written as the exported x, y and z; a written coordinate is
    // scale times that world coordinate, negated when the matching invert flag is set.
    qint32 axisX = 0;
    qint32 axisY = 1;
    qint32 axisZ = 2;
    // One texture layout for all pieces, framed by the box around the pieces in the 2D window.
    bool unifiedUV = false;
    bool invertX = false;
    bool invertY = false;
    bool invertZ = false;
    // The MTL writer adds the specular-map and opacity-map textures to the texture package.
    bool includeSpecularMaps = false;
    bool includeOpacityMaps = false;
    // A quad whose corners repeat is written as a triangle, and faces with fewer than three distinct
    // corners are left out.
    bool collapseFaceCorners = true;
    // One object; otherwise the OBJ writer starts a group per piece.
    bool singleObject = false;
    // "map_Bump" lines for materials that use a normal map.
    bool writeBumpMaps = true;
    // The file packaged with its texture files as a zip.
    bool zipWithTextures = false;
    // A white "Kd" for materials with a diffuse texture.
    bool diffuseCombined = false;
    // No "Ka" lines.
    bool excludeAmbient = false;
    bool includeInternalShapes = false;
    // The unified texture layout is framed by the box around the selected pieces only.
    bool selectedOnly = false;
    // The metadata XML beside the file.
    bool saveMetaData = false;
    // 1 when the record serves an FBX export, else 0.
    qint32 fbxExport = 0;
    // The render shapes to export, pattern pieces first; not owned.
    std::vector<MatShape*> objects;
};

} // namespace Velira
