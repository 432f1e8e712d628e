#pragma once

#include "engine/avatar/ModelParameter.h"
#include "engine/core/math/Matrix.h"

namespace Velira {

class Transformer3D;

// A prop model placed in the scene. The project file keeps its placement as one matrix: the local
// transform of the last node of its tree.
class SceneProp : public ModelParameter
{
public:
    // The local matrix of the last node of the prop's tree (the root, then every node below it,
    // depth first). The prop must have a root node.
    Matrix4 GetModelMatrix() const;
    // Places that node so that its world matrix becomes matrix, and updates the world matrices
    // below it.
    void SetModelMatrix(const Matrix4& matrix);
    // Makes matrix that node's local matrix, the file's own transform of it included, as
    // GetModelMatrix gave it when the prop was saved, and updates the world matrices below it.
    void SetLocalMatrix(const Matrix4& matrix);
    // Multiplies placement into that node's local matrix (placement x local) and updates the world
    // matrices below it: the import places a new prop by the identity, a project by the matrix it
    // stored.
    void ApplyTransform(const Matrix4& placement);

    // The prop's root node (not owned).
    Transformer3D* rootNode = nullptr;

private:
    Transformer3D* FindPlacedNode() const;
};

} // namespace Velira
