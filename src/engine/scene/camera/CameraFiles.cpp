/*
 * Turns a camera's projection and placement into short record texts, parses such texts back, and
 * moves both to and from disk for Camera's save and load methods. A save builds its whole text
 * before the file is touched; a load parses into a separate struct, and the camera's members
 * change only once the parse has succeeded. Writers and readers take the records in the same
 * order, so a change to one side needs the same change on the other. Progress ends at 100 whether
 * the work succeeded or not.
 */
#include "engine/scene/camera/CameraFiles.h"

#include "engine/core/VLProgressManager.h"
#include "engine/core/util/TextRecordScanner.h"
#include "engine/scene/camera/Camera.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <array>
#include <cmath>
#include <optional>

namespace Velira {

namespace CameraFilesDetail {

constexpr int kFileVersion = 1;
constexpr float kPi = 3.1415927f;

QString Translate(const char* text)
{
    // The context has to be the one the QT_TRANSLATE_NOOP calls below name; with another, the
    // lookup would miss their translations and return the English text.
    return QCoreApplication::translate("Velira::Camera", text);
}

void Report(const char* text, int percentage)
{
    VLProgressManager::SetProgress(Translate(text), percentage);
}

QByteArray IntRecord(const char* name, int value)
{
    return QByteArray(name) + QByteArray::number(value) + kTextRecordEnd.data();
}

// "%f %f ... %f|^^|"
template <std::size_t N>
QByteArray FloatRecord(const std::array<float, N>& values)
{
    QByteArray record;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            record += ' ';
        record += FormatFloatField(values[i]);
    }
    return record + kTextRecordEnd.data();
}

// The matrix row by row: the written order of the column-major elements is 0, 4, 8, 12, 1, ...
std::array<float, 16> RowByRow(const Matrix4& matrix)
{
    // Element (0, 3), number 12 in column-major storage, lands at index 3 and so comes fourth in
    // the file; ReadCameraTransformation undoes this with the same index formula.
    std::array<float, 16> values{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            values[std::size_t(4 * row + column)] = matrix(row, column);
    return values;
}

// The file's bytes; none when it cannot be opened or is too large to be a camera file.
std::optional<QByteArray> ReadCameraFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte beyond the limit tells a file of exactly 65536 bytes, which is accepted,
    // from a longer one, and no more than 65537 bytes are read.
    QByteArray bytes = file.read(kMaxCameraFileSize + 1);
    if (bytes.size() > kMaxCameraFileSize)
        return std::nullopt;
    return bytes;
}

// Replaces the file only once all of it is written.
bool WriteCameraFile(const QString& path, const QByteArray& bytes, QString* failure)
{
    return ReplacingFile::WriteFile(path, bytes, failure);
}

} // namespace CameraFilesDetail

CameraProjectionFile CameraProjectionFile::FromCamera(const Camera& camera)
{
    // The values fill the struct's members in the order of their declaration; all but the mode are
    // floats, so swapping two of them there would mix values up without a compile error.
    return {camera.projectionMode, camera.fieldOfView,  camera.nearPlane,     camera.farPlane,
            camera.frustumLeft,    camera.frustumRight, camera.frustumBottom, camera.frustumTop};
}

QByteArray WriteCameraProjection(const CameraProjectionFile& projection)
{
    using namespace CameraFilesDetail;
    // The orthographic modes get no parameter record: mode 1 gives just "Version: 1|^^|Mode:
    // 1|^^|".
    QByteArray text = IntRecord("Version: ", kFileVersion) + IntRecord("Mode: ", projection.mode);
    if (projection.mode == Camera::Perspective)
        text += FloatRecord(std::array{projection.fieldOfView, projection.nearPlane, projection.farPlane});
    else if (projection.mode == Camera::OffCentreFrustum)
        text += FloatRecord(std::array{projection.frustumLeft, projection.frustumRight, projection.frustumBottom,
                                       projection.frustumTop, projection.nearPlane, projection.farPlane});
    return text;
}

bool ReadCameraProjection(QByteArrayView text, CameraProjectionFile& projection)
{
    TextRecordScanner scanner(text);
    int version = 0;
    // The copy starts with the caller's values, which lets a short record keep them, and is handed
    // back only after the checks have passed.
    CameraProjectionFile read = projection;
    if (!scanner.ReadIntRecord("Version: ", version) || !scanner.ReadIntRecord("Mode: ", read.mode))
        return false;
    // A mode the camera does not have would leave it without a usable projection.
    if (read.mode < Camera::Perspective || read.mode > Camera::OffCentreFrustum)
        return false;
    if (read.mode == Camera::Perspective) {
        const std::array fields{&read.fieldOfView, &read.nearPlane, &read.farPlane};
        // A short count is no failure here: a record holding only 35 and 5 sets fieldOfView and
        // nearPlane and keeps farPlane as passed in.
        scanner.ReadFloatRecord(fields);
    } else if (read.mode == Camera::OffCentreFrustum) {
        const std::array fields{&read.frustumLeft, &read.frustumRight, &read.frustumBottom,
                                &read.frustumTop,  &read.nearPlane,    &read.farPlane};
        scanner.ReadFloatRecord(fields);
    }
    projection = read;
    return true;
}

QByteArray WriteCameraTransformation(const Matrix4& placement)
{
    using namespace CameraFilesDetail;
    return IntRecord("Version: ", kFileVersion) + IntRecord("Type: ", 0) + FloatRecord(RowByRow(placement));
}

bool ReadCameraTransformation(QByteArrayView text, CameraTransformationFile& transformation)
{
    TextRecordScanner scanner(text);
    int version = 0;
    CameraTransformationFile read;
    if (!scanner.ReadIntRecord("Version: ", version) || !scanner.ReadIntRecord("Type: ", read.type))
        return false;
    if (read.type != 0 && read.type != 1)
        return false;
    std::array<float, 16> values{};
    std::array<float*, 16> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = &values[i];
    // Unlike the projection parameters, a matrix is of no use in part, so fewer than sixteen
    // numbers fail the whole read.
    if (scanner.ReadFloatRecord(fields) != int(fields.size()))
        return false;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            read.matrix(row, column) = values[std::size_t(4 * row + column)];
    transformation = read;
    return true;
}

bool Camera::SaveProjection(const QString& path, QString* failure) const
{
    using namespace CameraFilesDetail;
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Saving Camera Projection"), 10);
    const QByteArray text = WriteCameraProjection(CameraProjectionFile::FromCamera(*this));
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Saving Camera Projection"), 50);
    const bool written = WriteCameraFile(path, text, failure);
    if (written)
        Report(QT_TRANSLATE_NOOP("Velira::Camera", "Saving Camera Projection"), 80);
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Complete"), 100);
    return written;
}

bool Camera::LoadProjection(const QString& path)
{
    using namespace CameraFilesDetail;
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Projection"), 10);
    // Seeding with the camera's current values gives a short parameter record something to keep; a
    // default-built struct would put 40, 10 and 100000 in their place.
    CameraProjectionFile projection = CameraProjectionFile::FromCamera(*this);
    const std::optional<QByteArray> text = ReadCameraFile(path);
    const bool read = text && ReadCameraProjection(*text, projection);
    if (read) {
        projectionMode = projection.mode;
        Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Projection"), 30);
        if (projectionMode == Perspective || projectionMode == OffCentreFrustum) {
            fieldOfView = projection.fieldOfView;
            nearPlane = projection.nearPlane;
            farPlane = projection.farPlane;
            if (projectionMode == Perspective) {
                // Half the vertical angle spans the half height at the near plane: 40 degrees and
                // a near plane of 10 give tan(20 degrees) * 10 = 3.64, and a 200 x 100 viewport
                // then makes halfWidth 7.28.
                halfHeight = std::tan(fieldOfView * kPi / 180.f * 0.5f) * nearPlane;
                halfWidth = static_cast<float>(viewportWidth) * halfHeight / static_cast<float>(viewportHeight);
            } else {
                frustumLeft = projection.frustumLeft;
                frustumRight = projection.frustumRight;
                frustumBottom = projection.frustumBottom;
                frustumTop = projection.frustumTop;
                // The half extents hold size alone: bounds of -1 and 3 give 2, and the offset from
                // the axis stays in the four bounds.
                halfHeight = (frustumTop - frustumBottom) * 0.5f;
                halfWidth = (frustumRight - frustumLeft) * 0.5f;
            }
            Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Projection"), 60);
            // The only argument is the reset flag, so the values just read have to be in the
            // members before this call. It needs a current OpenGL context.
            ApplyProjection(true);
            Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Projection"), 90);
        }
    }
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Complete"), 100);
    return read;
}

bool Camera::SaveTransformation(const QString& path, QString* failure) const
{
    using namespace CameraFilesDetail;
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Saving Camera Transformation"), 10);
    const QByteArray text = WriteCameraTransformation(GetPlacement());
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Saving Camera Transformation"), 50);
    const bool written = WriteCameraFile(path, text, failure);
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Complete"), 100);
    return written;
}

bool Camera::LoadTransformation(const QString& path)
{
    using namespace CameraFilesDetail;
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Transformation"), 10);
    CameraTransformationFile transformation;
    const std::optional<QByteArray> text = ReadCameraFile(path);
    const bool read = text && ReadCameraTransformation(*text, transformation);
    if (read) {
        Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Transformation"), 30);
        Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Transformation"), 60);
        // The local transform is world to eye, so a type 0 placement is inverted first, undoing
        // the inverse SaveTransformation took through GetPlacement. Assigning local directly would
        // leave a running fly-to transition alive to overwrite the loaded view.
        SetLocalTransform(transformation.type == 0 ? Matrix4RigidInverse(transformation.matrix)
                                                   : transformation.matrix);
        Report(QT_TRANSLATE_NOOP("Velira::Camera", "Loading Camera Transformation"), 90);
    }
    Report(QT_TRANSLATE_NOOP("Velira::Camera", "Complete"), 100);
    return read;
}

} // namespace Velira
