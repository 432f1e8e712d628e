#pragma once

#include "engine/interchange/MtlLoader.h"
#include "engine/scene/shape/ObjModel.h"

#include <QtCore/QString>

namespace Velira {

struct TriangleMeshRecord;

// Reads a Wavefront OBJ file, or the OBJ file inside a zip archive, into its positions, normals,
// texture coordinates and polygon meshes, with the materials of the MTL files it names. The import
// options apply while reading: a scale or a unit found from the model's size, an axis permutation
// and per-axis mirroring. Callers make a loader for one file, check loaded, copy what they need
// and destroy it; the loader makes no scene object.
class ObjLoader : public ObjModel
{
public:
    // Reads the file. scale multiplies positions unless detectUnits picks a factor from the model's
    // largest extent; the file's axis axisX (0 x, 1 y, 2 z) becomes x, and so on, and negateX..Z
    // negate the results (a mirroring transform also reverses every face, so that faces keep their
    // outward side). With loadMaterials the MTL files of its "mtllib" lines are read; with
    // simulationMode the group names give the meshes their roles and no progress is reported.
    // Problems are shown in the program's message boxes; loaded tells whether the file could be
    // used. A file that cannot be opened, and axes that are not a permutation of 0, 1 and 2, leave
    // loaded false without a message. A file that may be cut short is used only when the user says
    // so (declined is set when not); a model read for the simulation is used as it is, with a
    // warning.
    ObjLoader(const QString& path, float scale, bool loadMaterials, bool detectUnits, int axisX, int axisY, int axisZ,
              bool negateX, bool negateY, bool negateZ, bool simulationMode);
    // A loaded model of the piece's triangles (one mesh, no texture coordinates, no materials); the
    // piece must have vertices and triangles.
    explicit ObjLoader(const TriangleMeshRecord& record);
    ~ObjLoader() override = default;

    bool loaded = false;
    bool declined = false;
    // Whether the OBJ file (that of the archive) could be opened: a caller tells the user when not,
    // in the words of NotOpenedMessage().
    bool opened = false;
    static QString NotOpenedMessage();
    MtlLoader materials;
};

} // namespace Velira
