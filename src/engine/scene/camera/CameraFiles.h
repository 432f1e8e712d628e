#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <cstdint>

// The two small text files a camera is saved to: the projection file (".cmp": version, mode, and
// the perspective or frustum parameters) and the transformation file (".cmt": version, type and a
// 4x4 matrix row by row). Every record ends with "|^^|"; there are no line breaks.
namespace Velira {

class Camera;

// Larger files are no camera files: a valid one holds a few hundred bytes.
inline constexpr qsizetype kMaxCameraFileSize = 64 * 1024;

// What a projection file holds.
struct CameraProjectionFile
{
    std::int32_t mode = 0; // Camera::ProjectionMode
    float fieldOfView = 40.f;
    float nearPlane = 10.f;
    float farPlane = 100000.f;
    float frustumLeft = -1.f;
    float frustumRight = 1.f;
    float frustumBottom = -1.f;
    float frustumTop = 1.f;

    static CameraProjectionFile FromCamera(const Camera& camera);
};

// The text of a projection file: the parameters only in the perspective and frustum modes.
QByteArray WriteCameraProjection(const CameraProjectionFile& projection);

// Reads a projection file's text over projection, which holds the values to keep for what the
// text does not say: a parameter record that ends early leaves the remaining fields as they were.
// False, with projection untouched, when the version or the mode record does not parse or the mode
// is not one of the camera's four.
bool ReadCameraProjection(QByteArrayView text, CameraProjectionFile& projection);

// What a transformation file holds.
struct CameraTransformationFile
{
    // 0: the matrix is the camera placement (eye to world); 1: it is the view matrix itself.
    std::int32_t type = 0;
    Matrix4 matrix;
};

// The text of a transformation file of type 0 for a camera placement.
QByteArray WriteCameraTransformation(const Matrix4& placement);

// False, with transformation untouched, unless the version, a type of 0 or 1 and all sixteen
// numbers parse.
bool ReadCameraTransformation(QByteArrayView text, CameraTransformationFile& transformation);

} // namespace Velira
