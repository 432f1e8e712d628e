#pragma once

#include <QtCore/QString>

namespace Velira {

class Camera;
class SceneGraph;

// Writes what the 3D window (scene; null without one, when everything counts as shown) shows as an
// LXO scene for the external renderer: the shown avatar's shapes and the garment's render shapes as
// meshes with one material each (name and diffuse colour of the scene material, or a grey
// "Material%05d" without one), the window's lights, the camera given, a four-colour gradient
// environment and the render set-up. Every triangle corner is a vertex of its own, so positions,
// normals and texture coordinates that the shapes index separately stay together. False without a
// cloth controller, when the file cannot be made or a write fails (the file then stays framed but
// incomplete). The progress caption is shown while the scene is written, with "Complete" at the end.
bool ExportLxo(const SceneGraph* scene, const QString& path, const Camera& camera, const QString& progressCaption);

} // namespace Velira
