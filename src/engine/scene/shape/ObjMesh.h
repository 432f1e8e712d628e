#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

// What a group of an OBJ file is for: the simulation mesh of a button, the group that gives its
// three binding vertices, or anything that is only drawn.
enum ObjMeshRole : std::int32_t
{
    SimMesh = 0,
    SimBind = 1,
    Display = 2
};

// One polygon mesh of an OBJ file: the faces read between two group or material-use lines. Every
// index list holds one entry per face corner, the corners of a face consecutive; faceSizes gives the
// corners of each face. normalIndices and texCoordIndices are empty or one entry per corner.
class ObjMesh
{
public:
    ObjMesh() = default;
    ObjMesh(const ObjMesh&) = default;
    ObjMesh& operator=(const ObjMesh&) = default;
    ObjMesh(ObjMesh&&) = default;
    ObjMesh& operator=(ObjMesh&&) = default;
    virtual ~ObjMesh() = default;

    // Fans every face of three or more corners from its first corner into triangles (s, s+b+1,
    // s+b+2), dropping faces of fewer corners and triangles with two equal position indices; the
    // normal and texture-coordinate indices follow their corners. False, leaving the mesh alone,
    // when it has no position index.
    bool Triangulate();

    QString materialName;
    std::int32_t materialIndex = -1; // into the loader's materials; -1 when no material matched
    std::vector<std::int32_t> faceSizes;
    std::vector<std::int32_t> positionIndices;
    std::vector<std::int32_t> normalIndices;
    std::vector<std::int32_t> texCoordIndices;
    std::int32_t role = Display;
};

} // namespace Velira
