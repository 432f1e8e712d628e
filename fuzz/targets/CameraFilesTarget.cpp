#include "FuzzTarget.h"

#include "engine/scene/camera/Camera.h"
#include "engine/scene/camera/CameraFiles.h"

#include <cmath>
#include <cstring>

using namespace Velira;

namespace VeliraFuzz {

namespace CameraFilesTarget {
namespace {

template <typename Record>
bool SameBytes(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

void CheckProjection(const QByteArrayView text)
{
    CameraProjectionFile projection;
    const CameraProjectionFile before = projection;
    if (!ReadCameraProjection(text, projection)) {
        if (!SameBytes(projection, before))
            OracleFailed("camera_files", "a refused projection file changed the projection");
        return;
    }
    if (projection.mode < Camera::Perspective || projection.mode > Camera::OffCentreFrustum)
        OracleFailed("camera_files", "a projection file gave a mode the camera does not have");
    for (const float value : {projection.fieldOfView, projection.nearPlane, projection.farPlane, projection.frustumLeft,
                              projection.frustumRight, projection.frustumBottom, projection.frustumTop}) {
        if (!std::isfinite(value))
            OracleFailed("camera_files", "a projection file gave a number that is not finite");
    }
    // What the writer makes of an accepted file reads back and is written again unchanged.
    const QByteArray written = WriteCameraProjection(projection);
    CameraProjectionFile again = projection;
    if (!ReadCameraProjection(written, again) || WriteCameraProjection(again) != written)
        OracleFailed("camera_files", "a written projection file does not read back");
}

void CheckTransformation(const QByteArrayView text)
{
    CameraTransformationFile transformation;
    const CameraTransformationFile before = transformation;
    if (!ReadCameraTransformation(text, transformation)) {
        if (!SameBytes(transformation, before))
            OracleFailed("camera_files", "a refused transformation file changed the transformation");
        return;
    }
    if (transformation.type != 0 && transformation.type != 1)
        OracleFailed("camera_files", "a transformation file gave an unknown type");
    for (const float value : transformation.matrix.m) {
        if (!std::isfinite(value))
            OracleFailed("camera_files", "a transformation file gave a number that is not finite");
    }
    const QByteArray written = WriteCameraTransformation(transformation.matrix);
    CameraTransformationFile again;
    if (!ReadCameraTransformation(written, again) || WriteCameraTransformation(again.matrix) != written)
        OracleFailed("camera_files", "a written transformation file does not read back");
}

// The camera's own state that a file may set.
struct CameraState
{
    explicit CameraState(const Camera& camera)
        : projection(WriteCameraProjection(CameraProjectionFile::FromCamera(camera))), local(camera.local),
          halfWidth(camera.halfWidth), halfHeight(camera.halfHeight)
    {}
    bool operator==(const CameraState& other) const
    {
        return projection == other.projection && SameBytes(local, other.local) &&
               SameBytes(halfWidth, other.halfWidth) && SameBytes(halfHeight, other.halfHeight);
    }
    QByteArray projection;
    Matrix4 local;
    float halfWidth;
    float halfHeight;
};

// The file loaded onto a camera as the program loads one (File > Open, the remote commands, a
// project's camera): the load takes what the reader takes, and a file it refuses leaves the camera
// as it was. A projection the camera took is saved and loads onto another camera as the same.
void CheckCameraLoads(const std::uint8_t* data, std::size_t size, bool projection, bool transformation)
{
    const QString folder = FreshWorkFolder();
    const QString path = folder + QStringLiteral("input.cam");
    if (!WriteBytes(path, data, size))
        return;
    Camera camera;
    const CameraState before(camera);
    if (camera.LoadProjection(path) != projection)
        OracleFailed("camera_files", "loading a projection file onto the camera disagrees with its reader");
    if (!projection && !(CameraState(camera) == before))
        OracleFailed("camera_files", "a refused projection file changed the camera");
    if (projection) {
        const QString saved = folder + QStringLiteral("saved.cmp");
        Camera again;
        if (!camera.SaveProjection(saved) || !again.LoadProjection(saved) ||
            CameraState(again).projection != CameraState(camera).projection)
            OracleFailed("camera_files", "a projection the camera took does not load back from its file");
    }
    const CameraState beforeTransformation(camera);
    if (camera.LoadTransformation(path) != transformation)
        OracleFailed("camera_files", "loading a transformation file onto the camera disagrees with its reader");
    if (!transformation && !(CameraState(camera) == beforeTransformation))
        OracleFailed("camera_files", "a refused transformation file changed the camera");
}

// The two files are told apart by their second record ("Mode: " or "Type: "): both readers see
// every input, alone and as the camera loads the file.
bool Run(const std::uint8_t* data, std::size_t size)
{
    // The loader refuses larger files before reading them.
    if (size > static_cast<std::size_t>(kMaxCameraFileSize))
        return false;
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckProjection(text);
    CheckTransformation(text);
    CameraProjectionFile projection;
    CameraTransformationFile transformation;
    const bool projectionRead = ReadCameraProjection(text, projection);
    const bool transformationRead = ReadCameraTransformation(text, transformation);
    CheckCameraLoads(data, size, projectionRead, transformationRead);
    return projectionRead || transformationRead;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    CameraProjectionFile projection;
    projection.fieldOfView = 35.5f;
    projection.nearPlane = 2.25f;
    projection.farPlane = 25000.f;
    projection.frustumLeft = -3.125f;
    projection.frustumRight = 2.5f;
    projection.frustumBottom = -1.75f;
    projection.frustumTop = 1.5f;
    for (const std::int32_t mode :
         {Camera::Perspective, Camera::OrthographicWidth, Camera::OrthographicHeight, Camera::OffCentreFrustum}) {
        projection.mode = mode;
        seeds.push_back(WriteCameraProjection(projection));
    }
    // A turn of 30 degrees about z and a shift.
    Matrix4 placement = Matrix4::Translation(vec3(120.f, -45.5f, 1800.f));
    placement.SetColumn(0, vec3(0.8660254f, 0.5f, 0.f));
    placement.SetColumn(1, vec3(-0.5f, 0.8660254f, 0.f));
    seeds.push_back(WriteCameraTransformation(placement));
}

} // namespace
} // namespace CameraFilesTarget

const Target kCameraFiles = {"camera_files", CameraFilesTarget::Run, CameraFilesTarget::WriteSeeds};

} // namespace VeliraFuzz
