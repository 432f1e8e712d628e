/*
 * Saves cameras to projection and transformation text files in a temporary folder, loads
 * hand-written ones, and compares the result with exact text or numbers. The fixture's Write puts
 * the bytes on disk and returns the path for the camera to load, and Read returns what a save
 * produced. The progress handler appends to one list for the whole test, so a test that checks a
 * later operation clears the list first. ProjectionState takes snapshots from which a refused file
 * must not differ.
 */
#include "engine/scene/camera/CameraFiles.h"

#include "engine/core/VLProgressManager.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace Velira;

namespace camera_files_test {

using Reports = std::vector<std::pair<QString, int>>;

// A private folder, with every progress report recorded.
class CameraFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The handler captures this fixture, so it must not stay installed once the fixture is
        // gone. InstallHandler returns the one it replaces, which TearDown puts back.
        previous = VLProgressManager::InstallHandler(
            [this](const QString& text, int percentage) { progress.emplace_back(text, percentage); });
    }
    void TearDown() override { VLProgressManager::InstallHandler(std::move(previous)); }

    // Returns the full path so that the call can stand inside a Load call. The QFile closes when
    // the function returns, so the bytes are on disk before the camera opens the file.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // A file that cannot be opened gives an empty array, so comparing it with the expected text
    // fails instead of stopping the test.
    QByteArray Read(const QString& name)
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    Reports progress;
    VLProgressManager::Handler previous;
};

// The progress of an operation: its text at each percentage, then "Complete" at 100.
Reports Steps(const char* text, std::initializer_list<int> percentages)
{
    Reports reports;
    for (int percentage : percentages)
        reports.emplace_back(text, percentage);
    reports.emplace_back("Complete", 100);
    return reports;
}

// What a projection file can change.
struct ProjectionState
{
    // The half extents are kept beside the file record because loading a perspective or frustum
    // file also recomputes them.
    explicit ProjectionState(const Camera& camera)
        : file(CameraProjectionFile::FromCamera(camera)), halfWidth(camera.halfWidth), halfHeight(camera.halfHeight)
    {}
    // Exact float comparison is intended: a refused file must leave the values untouched, not
    // merely close.
    bool operator==(const ProjectionState& o) const
    {
        return file.mode == o.file.mode && file.fieldOfView == o.file.fieldOfView &&
               file.nearPlane == o.file.nearPlane && file.farPlane == o.file.farPlane &&
               file.frustumLeft == o.file.frustumLeft && file.frustumRight == o.file.frustumRight &&
               file.frustumBottom == o.file.frustumBottom && file.frustumTop == o.file.frustumTop &&
               halfWidth == o.halfWidth && halfHeight == o.halfHeight;
    }

    CameraProjectionFile file;
    float halfWidth;
    float halfHeight;
};

} // namespace camera_files_test

using namespace camera_files_test;

TEST_F(CameraFilesTest, ProjectionFilesHoldTheParametersOfTheirMode)
{
    Camera camera;
    camera.SaveProjection(dir.filePath("default.cmp"));
    // The three numbers are field of view, near plane and far plane, in the order in which the
    // perspective loading test reads them back.
    EXPECT_EQ(Read("default.cmp"), "Version: 1|^^|Mode: 0|^^|40.000000 10.000000 100000.000000|^^|");
    EXPECT_EQ(progress, Steps("Saving Camera Projection", {10, 50, 80}));

    struct Case
    {
        std::int32_t mode;
        QByteArray text;
    };
    // Orthographic files end after the mode. A frustum file lists left, right, bottom, top, near
    // and far, and the last two are the camera's defaults here.
    const Case cases[] = {
        {Camera::OrthographicWidth, "Version: 1|^^|Mode: 1|^^|"},
        {Camera::OrthographicHeight, "Version: 1|^^|Mode: 2|^^|"},
        {Camera::OffCentreFrustum,
         "Version: 1|^^|Mode: 3|^^|-2.500000 3.000000 -1.250000 1.750000 10.000000 100000.000000|^^|"},
    };
    // Set before the loop, so the orthographic cases also show that the bounds are left out of
    // their files. The values are exact in binary and print without rounding.
    camera.frustumLeft = -2.5f;
    camera.frustumRight = 3.f;
    camera.frustumBottom = -1.25f;
    camera.frustumTop = 1.75f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        camera.projectionMode = c.mode;
        camera.SaveProjection(dir.filePath("mode.cmp"));
        EXPECT_EQ(Read("mode.cmp"), c.text);
    }
}

TEST_F(CameraFilesTest, LoadingAPerspectiveFileRecomputesTheExtentsFromTheViewport)
{
    Camera camera;
    // Starts in another mode, so the load has to change it. The viewport must be set beforehand
    // because its 800 x 600 shape gives the half width.
    camera.projectionMode = Camera::OrthographicHeight;
    camera.SetViewport(0, 0, 800, 600);
    progress.clear();
    // Version 7 loads like version 1: the number does not decide whether the file is accepted.
    camera.LoadProjection(Write("wide.cmp", "Version: 7|^^|Mode: 0|^^|60.0 20.0 5000.0|^^|"));

    EXPECT_EQ(camera.projectionMode, Camera::Perspective);
    EXPECT_EQ(camera.fieldOfView, 60.f);
    EXPECT_EQ(camera.nearPlane, 20.f);
    EXPECT_EQ(camera.farPlane, 5000.f);
    // tan(30 degrees) x 20 is about 11.547, and the half width is that times 800 / 600, about
    // 15.396.
    EXPECT_NEAR(camera.halfHeight, std::tan(30.f * 3.1415927f / 180.f) * 20.f, 1e-5f);
    EXPECT_NEAR(camera.halfWidth, camera.halfHeight * 800.f / 600.f, 1e-5f);
    EXPECT_EQ(progress, Steps("Loading Camera Projection", {10, 30, 60, 90}));
}

TEST_F(CameraFilesTest, LoadingAFrustumFileTakesItsBoundsAndExtents)
{
    Camera camera;
    camera.LoadProjection(Write("frustum.cmp", "Version: 1|^^|Mode: 3|^^|-4 6 -1 3 15 9000|^^|"));
    EXPECT_EQ(camera.projectionMode, Camera::OffCentreFrustum);
    EXPECT_EQ(camera.frustumLeft, -4.f);
    EXPECT_EQ(camera.frustumRight, 6.f);
    EXPECT_EQ(camera.frustumBottom, -1.f);
    EXPECT_EQ(camera.frustumTop, 3.f);
    EXPECT_EQ(camera.nearPlane, 15.f);
    EXPECT_EQ(camera.farPlane, 9000.f);
    // Half of each span: (6 - -4) / 2 = 5 and (3 - -1) / 2 = 2. The field of view is not part of a
    // frustum file and stays at 40.
    EXPECT_EQ(camera.halfWidth, 5.f);
    EXPECT_EQ(camera.halfHeight, 2.f);
    EXPECT_EQ(camera.fieldOfView, 40.f);

    // Fewer than six numbers: the fields not read keep their values.
    camera.LoadProjection(Write("short.cmp", "Version: 1|^^|Mode: 3|^^|-8 8 -2|^^|"));
    EXPECT_EQ(camera.frustumLeft, -8.f);
    EXPECT_EQ(camera.frustumRight, 8.f);
    EXPECT_EQ(camera.frustumBottom, -2.f);
    EXPECT_EQ(camera.frustumTop, 3.f);
    EXPECT_EQ(camera.nearPlane, 15.f);
    // The extents follow from the mix of new and kept bounds: (8 - -8) / 2 = 8, and (3 - -2) / 2 =
    // 2.5 with the top of 3 from the first file.
    EXPECT_EQ(camera.halfWidth, 8.f);
    EXPECT_EQ(camera.halfHeight, 2.5f);
}

TEST_F(CameraFilesTest, OrthographicFilesSetOnlyTheMode)
{
    Camera camera;
    // Values that neither the defaults nor a viewport computation would give here, so a reset or a
    // recomputed extent would show.
    camera.fieldOfView = 33.f;
    camera.halfWidth = 123.f;
    progress.clear();
    camera.LoadProjection(Write("ortho.cmp", "Version: 1|^^|Mode: 2|^^|"));
    EXPECT_EQ(camera.projectionMode, Camera::OrthographicHeight);
    EXPECT_EQ(camera.fieldOfView, 33.f);
    EXPECT_EQ(camera.halfWidth, 123.f);
    EXPECT_EQ(progress.back(), std::make_pair(QString("Complete"), 100));
    // Two loading steps and "Complete", against the five reports of a perspective file.
    EXPECT_EQ(progress.size(), 3u);
}

TEST_F(CameraFilesTest, UnreadableProjectionFilesLeaveTheCameraAsItWas)
{
    // Most cases break one thing in otherwise readable text. The last one is a valid file padded
    // with spaces past the size limit, so its size alone must get it refused.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"no version", "Mode: 0|^^|40 10 1000|^^|"},
        {"no mode", "Version: 1|^^|Type: 0|^^|"},
        {"mode not a number", "Version: 1|^^|Mode: x|^^|"},
        {"unknown mode", "Version: 1|^^|Mode: 4|^^|40 10 1000|^^|"},
        {"negative mode", "Version: 1|^^|Mode: -1|^^|"},
        {"line break between records", "Version: 1|^^|\nMode: 0|^^|40 10 1000|^^|"},
        {"too large", "Version: 1|^^|Mode: 0|^^|40 10 1000|^^|" + QByteArray(kMaxCameraFileSize, ' ')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Camera camera;
        // Not the perspective mode that several of the texts name, so a partly applied file would
        // change the mode. The viewport comes before the snapshot because it changes the half
        // extents.
        camera.projectionMode = Camera::OrthographicWidth;
        camera.SetViewport(0, 0, 640, 480);
        const ProjectionState before(camera);
        progress.clear();
        camera.LoadProjection(Write("bad.cmp", text));
        EXPECT_TRUE(ProjectionState(camera) == before);
        EXPECT_EQ(progress.back(), std::make_pair(QString("Complete"), 100));
    }

    Camera camera;
    const ProjectionState before(camera);
    progress.clear();
    camera.LoadProjection(dir.filePath("missing.cmp"));
    EXPECT_TRUE(ProjectionState(camera) == before);
    // A missing file stops after the first step, yet "Complete" is still reported.
    EXPECT_EQ(progress, Steps("Loading Camera Projection", {10}));
}

TEST_F(CameraFilesTest, TransformationFilesHoldThePlacementRowByRow)
{
    Camera camera;
    camera.SetPosition(vec3(100.f, 900.f, 3000.f));
    camera.SaveTransformation(dir.filePath("front.cmt"));
    // The text holds the placement, so the eye position appears with its own sign. Written by
    // rows, the translation is the fourth number of each row, whereas in memory it sits in
    // elements 12 to 14.
    EXPECT_EQ(Read("front.cmt"), "Version: 1|^^|Type: 0|^^|"
                                 "1.000000 0.000000 0.000000 100.000000 "
                                 "0.000000 1.000000 0.000000 900.000000 "
                                 "0.000000 0.000000 1.000000 3000.000000 "
                                 "0.000000 0.000000 0.000000 1.000000|^^|");
    EXPECT_EQ(progress, Steps("Saving Camera Transformation", {10, 50}));
}

TEST_F(CameraFilesTest, SavedTransformationsComeBackWithinThePrintedPrecision)
{
    Camera camera;
    camera.SetPosition(vec3(-250.5f, 1234.25f, 2800.f));
    camera.RotateAboutAxis(0.7f, vec3(0.f, 900.f, 0.f), vec3(0.f, 1.f, 0.f));
    camera.RotateAboutAxis(-0.3f, vec3(0.f, 900.f, 0.f), vec3(1.f, 0.f, 0.f));
    camera.SaveTransformation(dir.filePath("turned.cmt"));

    Camera loaded;
    progress.clear();
    loaded.LoadTransformation(dir.filePath("turned.cmt"));
    // Six decimals leave an error of up to 5e-7 in a rotation entry. Inverting the placement
    // multiplies it by eye coordinates in the thousands, for example 5e-7 x 2800 = 0.0014, hence
    // the tolerance.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(loaded.GetViewMatrix().m[i], camera.GetViewMatrix().m[i], 2e-3f) << "element " << i;
    EXPECT_EQ(progress, Steps("Loading Camera Transformation", {10, 30, 60, 90}));
}

TEST_F(CameraFilesTest, TypeOneFilesHoldTheViewMatrixItself)
{
    Camera camera;
    // Moved off the origin first, so that loading the identity has something to undo.
    camera.SetPosition(vec3(5.f, 6.f, 7.f));
    camera.LoadTransformation(Write("identity.cmt", "Version: 1|^^|Type: 1|^^|1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1|^^|"));
    EXPECT_EQ(camera.GetViewMatrix(), Matrix4::Identity());
    EXPECT_EQ(camera.GetEye(), vec3(0.f, 0.f, 0.f));

    // Row by row: the translation is the last number of the first three rows.
    camera.LoadTransformation(Write("moved.cmt", "Version: 1|^^|Type: 1|^^|1 0 0 10 0 1 0 20 0 0 1 30 0 0 0 1|^^|"));
    EXPECT_EQ(camera.GetViewMatrix().GetTranslation(), vec3(10.f, 20.f, 30.f));
    // The eye is the inverse of the view matrix's translation, which without rotation is just its
    // negative.
    EXPECT_EQ(camera.GetEye(), vec3(-10.f, -20.f, -30.f));
}

TEST_F(CameraFilesTest, UnreadableTransformationFilesLeaveTheCameraAsItWas)
{
    // Unlike a short frustum file, a matrix with a number missing is refused whole: fifteen of
    // sixteen change nothing.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"type 2", "Version: 1|^^|Type: 2|^^|1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1|^^|"},
        {"fifteen numbers", "Version: 1|^^|Type: 0|^^|1 0 0 0 0 1 0 0 0 0 1 0 0 0 0|^^|"},
        {"a number that is not finite", "Version: 1|^^|Type: 0|^^|1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 nan|^^|"},
        {"no type", "Version: 1|^^|Mode: 0|^^|1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1|^^|"},
        {"too large",
         "Version: 1|^^|Type: 1|^^|1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1|^^|" + QByteArray(kMaxCameraFileSize, ' ')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Camera camera;
        camera.SetPosition(vec3(1.f, 2.f, 3.f));
        const Matrix4 before = camera.GetViewMatrix();
        progress.clear();
        camera.LoadTransformation(Write("bad.cmt", text));
        EXPECT_EQ(camera.GetViewMatrix(), before);
        EXPECT_EQ(progress.back(), std::make_pair(QString("Complete"), 100));
    }
}

TEST_F(CameraFilesTest, FilesThatCannotBeWrittenAreSkippedQuietly)
{
    Camera camera;
    // The parent folders do not exist, and saving must not create them.
    const QString path = dir.filePath("no/such/folder/camera.cmp");
    camera.SaveProjection(path);
    camera.SaveTransformation(dir.filePath("no/such/folder/camera.cmt"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(progress.back(), std::make_pair(QString("Complete"), 100));

    // An existing file is replaced whole.
    const QString existing = Write("old.cmp", QByteArray(500, 'x'));
    // The 500 old bytes are longer than the new text, so any left behind would show in the
    // comparison.
    camera.SaveProjection(existing);
    EXPECT_EQ(Read("old.cmp"), WriteCameraProjection(CameraProjectionFile::FromCamera(camera)));
}
