#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

class Transformer3D;

// Reads a COLLADA 1.4 document into a node tree: the nodes of its visual scene with their
// transforms, a material shape per instanced triangle geometry, and a skin controller per
// instanced skin with its joints, inverse bind matrices and weights. Only references inside the
// document ("#id") are followed. The file is read whole and checked before any scene object is
// made, so a damaged file leaves nothing behind.
class ColladaLoader
{
public:
    // Triangles over one geometry's positions (x, y, z each).
    struct Mesh
    {
        std::vector<float> positions;
        std::vector<uint32_t> triangles;
    };
    // A skin over one mesh: per joint its name and inverse bind matrix; per mesh position its
    // influence count, the counted joint indices and weights following in `joints` and `weights`.
    struct Skin
    {
        uint32_t mesh = 0;
        Matrix4 bindShape;
        std::vector<QString> jointNames;
        std::vector<Matrix4> inverseBinds;
        std::vector<uint32_t> influenceCounts;
        std::vector<uint32_t> joints;
        std::vector<float> weights;
    };
    // One scene node, in depth-first order; parent is an earlier index, or -1 below the root.
    struct Node
    {
        QString id;
        QString sid;
        QString name;
        bool joint = false;
        int parent = -1;
        Matrix4 local;
        std::vector<uint32_t> meshes;
        std::vector<uint32_t> skins;
    };

    ColladaLoader() = default;
    ColladaLoader(const ColladaLoader&) = delete;
    ColladaLoader& operator=(const ColladaLoader&) = delete;

    // Reads the file at path and builds its tree; false after telling the user when it cannot be
    // read. With makeSkinControllers set, every shape without a skin gets a one-joint skin on its
    // node; skins and shapes are registered with the library. Scale multiplies every length of the
    // file; with fileUnit the document's own unit gives the millimetres per length instead. The
    // document's up axis is turned onto the program's Y. The flag has no effect.
    bool Load(const QString& path, bool makeSkinControllers, float scale, bool flag, bool fileUnit = false);
    // Reads a document into meshes, skins and nodes, checking every count and reference; false
    // for a document that cannot be used. Makes no scene object and says nothing.
    bool Parse(const QByteArray& document);

    // The tree Load built (an AvatarRoot named after the file), or none; the caller takes it over.
    Transformer3D* TakeRoot();

    std::vector<Mesh> meshes;
    std::vector<Skin> skins;
    std::vector<Node> nodes;
    // The document's <unit> in metres per length, and its <up_axis> (0 X, 1 Y, 2 Z).
    float unitInMetres = 1.0f;
    int upAxis = 1;

private:
    Transformer3D* Build(const QString& path, bool makeSkinControllers, float scale) const;

    Transformer3D* root = nullptr;
};

} // namespace Velira
