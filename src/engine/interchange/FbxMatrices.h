#pragma once

#include "engine/core/math/Matrix.h"
#include "platform/fbx/FbxTypes.h"

namespace Velira {

// An FBX transform as the program's matrix, translations scaled to millimetres by the import
// scale.
inline Matrix4 ToEngineMatrix(const FbxAMatrix& transform, float importScale)
{
    Matrix4 matrix;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            matrix(r, c) = static_cast<float>(transform.Get(r, c));
    matrix[12] *= importScale;
    matrix[13] *= importScale;
    matrix[14] *= importScale;
    return matrix;
}

} // namespace Velira
