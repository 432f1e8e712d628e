/*
 * Writes renamed copies of one COLLADA tube fixture into a temporary folder and loads them in two
 * ways: as a model of its own, and as the body segments of an avatar root. Both tests also look at
 * the shared controller library, because a loaded skin is registered there and has to be gone once
 * its model is. The helpers supply the input file and the library lookup.
 */
#include "engine/avatar/BodyModelLoading.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"

#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace body_model_loading_test {

// The three-bone tube of the fixtures, its skinned node renamed, written as name.
QString WriteTube(const QTemporaryDir& folder, const QString& name, const QByteArray& skinNode)
{
    QFile source(QStringLiteral("tests/fixtures/blender/tube-three-bones.dae"));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << "run from the source folder";
    QByteArray text = source.readAll();
    // Passing "Tube" leaves the text as it was, so the suffix test loads the plain fixture.
    text.replace("name=\"Tube\"", "name=\"" + skinNode + "\"");
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Both files close as they go out of scope here, which flushes the written text before the
    // caller loads it.
    return path;
}

// Compares addresses without dereferencing skin, so it can still be asked after the controller is
// deleted.
bool LibraryHolds(const SkinController* skin)
{
    const ControllerLibrary& controllers = Library::Controllers();
    return std::find(controllers.begin(), controllers.end(), skin) != controllers.end();
}

} // namespace body_model_loading_test

TEST(BodyModelLoading, ModelsLoadByTheirColladaSuffixOnly)
{
    QTemporaryDir folder;
    struct Case
    {
        const char* name;
        bool loads;
    };
    // All four files hold the same bytes, so the name alone decides: case is ignored, and in
    // "body.dae.bak" the last suffix counts.
    const Case cases[] = {{"body.dae", true}, {"BODY.DAE", true}, {"body.dae.bak", false}, {"body.obj", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = body_model_loading_test::WriteTube(folder, QString::fromLatin1(c.name), "Tube");
        Transformer3D* model = LoadBodyModel(path);
        ASSERT_EQ(model != nullptr, c.loads);
        if (model == nullptr)
            continue;
        std::vector<SkinController*> skins;
        model->CollectControllers(skins);
        ASSERT_FALSE(skins.empty());
        EXPECT_EQ(skins.front()->GetJointCount(), 3u);
        SkinController* skin = skins.front();
        EXPECT_TRUE(body_model_loading_test::LibraryHolds(skin));
        // The caller deletes the model it loaded. The skin's address was taken beforehand, as the
        // model can't be asked for it afterwards.
        DeleteBodyModel(model);
        EXPECT_FALSE(body_model_loading_test::LibraryHolds(skin));
    }
}

TEST(BodyModelLoading, SegmentsComeFromTheBodySkinOnly)
{
    QTemporaryDir folder;
    AvatarRoot root(QStringLiteral("Avatar"));
    BodySegment kept;
    kept.name = QStringLiteral("kept");
    // A segment already in place shows whether a refused load clears or adds to the list.
    root.segments = {kept};

    // A node named in another case is not the body skin: the segments stay.
    const QString other = body_model_loading_test::WriteTube(folder, QStringLiteral("other.dae"), "BodyShape_skin");
    EXPECT_FALSE(root.LoadBodySegments(other));
    ASSERT_EQ(root.segments.size(), 1u);
    EXPECT_EQ(root.segments[0].name, QStringLiteral("kept"));

    const QString body = body_model_loading_test::WriteTube(folder, QStringLiteral("body.dae"), "bodyShape_skin");
    // Counted before the load, so controllers already in the library don't affect the comparison
    // at the end.
    const size_t controllersBefore = Library::Controllers().size();
    ASSERT_TRUE(root.LoadBodySegments(body));
    // One segment per bone that weighs on the tube, named after it, without joints yet.
    ASSERT_FALSE(root.segments.empty());
    for (const BodySegment& segment : root.segments) {
        SCOPED_TRACE(segment.name.toStdString());
        EXPECT_TRUE(segment.name.startsWith(QStringLiteral("Bone")));
        EXPECT_FALSE(segment.vertices.empty());
        // Each listed vertex has one weight, so the two lists must keep the same length.
        EXPECT_EQ(segment.vertices.size(), segment.weights.size());
        EXPECT_EQ(segment.joint0, -1);
        EXPECT_EQ(segment.joint1, -1);
    }
    // The model is gone again.
    EXPECT_EQ(Library::Controllers().size(), controllersBefore);
}
