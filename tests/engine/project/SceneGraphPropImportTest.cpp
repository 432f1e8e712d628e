// Mesh files and vertex caches that come into a scene holding an OBJ avatar: scene props, morph
// targets, and Maya cache, point cache 2 and MDD animations of the avatar's mesh.
#include "WindowlessScene.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SceneProp.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/util/Archives.h"
#include "engine/library/Library.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include "support/MddRestFrame.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

using namespace Velira;

namespace prop_import_test {

// A square standing 50 above the ground, which the avatar import lowers onto it.
const char* const kRaisedSquare = "v 0 50 0\nv 100 50 0\nv 100 250 0\nv 0 250 0\nf 1 2 3 4\n";
const char* const kLeaningSquare = "v 0 50 0\nv 100 50 0\nv 150 250 10\nv 50 250 10\nf 1 2 3 4\n";
const char* const kTriangle = "v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2 3\n";

const char* const kVertexCountMessage = "Failed to load file. Difference in vertex count. Please check if the vertex "
                                        "counts of Object and Vertex Cache are same.";

class PropImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Library::GetMainTimeLine().ClearAnimations();
        Library::GetState().cacheImportState = QStringLiteral("NULL");
        ASSERT_TRUE(scene.ImportAvatar(Write("body.obj", kRaisedSquare), 1.0f, false, 0, 1, 2, false, false, false,
                                       3.0f, 0.8f, 0.05f, false, QString(), true, true));
        skin = SceneGraphTest::AvatarRoots().at(0)->GetMainSkinController();
        ASSERT_NE(skin, nullptr);
        ASSERT_EQ(skin->GetVertexCount(), 4u);
        boxes.shown.clear();
    }
    void TearDown() override
    {
        Library::GetMainTimeLine().ClearAnimations();
        Library::RemoveAllSceneProps();
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        return texts;
    }
    static std::vector<AnimationInstance>& Instances() { return Library::GetMainTimeLine().instances; }
    static DeformableBodyAnimation* Only()
    {
        return Instances().size() == 1 ? dynamic_cast<DeformableBodyAnimation*>(Instances()[0].animation) : nullptr;
    }

    QTemporaryDir dir;
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
    SkinController* skin = nullptr;
};

// Frames of four points starting at time first; point k of frame i is (1, 2, 3) + (i, k, 0).
struct FourPointFrames
{
    FourPointFrames(int count, float first, std::uint32_t points = 4)
    {
        for (int i = 0; i < count; ++i)
            times.push_back(first + float(i) / 30.f);
        frames.times = &times;
        frames.last = count - 1;
        frames.pointCount = points;
        frames.points = [points](int i, std::vector<float>& out) {
            for (std::uint32_t k = 0; k < points; ++k)
                out.insert(out.end(), {1.f + float(i), 2.f + float(k), 3.f});
        };
    }
    std::vector<float> times;
    VertexCacheExport::CacheFrames frames;
};

} // namespace prop_import_test

using namespace prop_import_test;

// Props load by their suffix in any case, each named after its own node, registered with their
// options and placed by the given matrix, which the project writer reads back unchanged.
TEST_F(PropImport, PropsHangUnderTheRootWithTheirOptionsAndPlacement)
{
    const QString chair = Write("chair.OBJ", kTriangle);
    const Matrix4 placement = Matrix4::Translation(vec3(5.f, 6.f, 7.f));
    Transformer3D* first = scene.LoadSceneProp(chair, 2.f, false, 2, 1, 0, true, false, true, placement);
    Transformer3D* second = scene.LoadSceneProp(Write("stool.stl", "solid s\nfacet normal 0 0 1\nouter loop\n"
                                                                   "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                                                                   "endloop\nendfacet\nendsolid s\n"),
                                                1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(first->name, QStringLiteral("Scene Prop ") + QString::number(first->id));
    EXPECT_NE(first->name, second->name);
    EXPECT_EQ(first->parent, scene.rootNode.get());
    EXPECT_EQ(Library::GetScenePropCount(), 2u);

    SceneProp* prop = Library::GetSceneProp(first->id);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->rootNode, first);
    EXPECT_EQ(Library::GetState().scenePropFiles[first->id].path, chair);
    EXPECT_FLOAT_EQ(prop->GetScale(), 2.f);
    EXPECT_EQ((std::array{prop->GetXAxis(), prop->GetYAxis(), prop->GetZAxis()}), (std::array{2, 1, 0}));
    EXPECT_EQ((std::array{prop->IsInvertX(), prop->IsInvertY(), prop->IsInvertZ()}), (std::array{true, false, true}));
    for (int k = 0; k < 16; ++k)
        EXPECT_FLOAT_EQ(prop->GetModelMatrix().m[k], placement.m[k]) << k;

    std::map<quint32, MatShape*> shapes;
    first->CollectMatShapes(shapes, false);
    ASSERT_EQ(shapes.size(), 1u);
    const std::vector<MatShape*>& listed = Library::MaterialShapes();
    EXPECT_NE(std::find(listed.begin(), listed.end(), shapes.begin()->second), listed.end());
}

// A zipped OBJ file comes in as a prop from an archive named ".zip", and as a morph target from
// one named ".obj".
TEST_F(PropImport, ZippedObjFilesComeInAsPropsAndMorphTargets)
{
    const QString props = dir.filePath("chair.zip");
    ASSERT_TRUE(ZipFiles(props, std::set<QString>{Write("chair.obj", kTriangle)}));
    EXPECT_NE(scene.LoadSceneProp(props, 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity()), nullptr);
    EXPECT_EQ(Library::GetScenePropCount(), 1u);

    const QString target = dir.filePath("lean-archive.obj");
    ASSERT_TRUE(ZipFiles(target, std::set<QString>{Write("inner.OBJ", kLeaningSquare)}));
    ASSERT_TRUE(scene.LoadMorphTarget(target, 1.f, 30, false, 0, 1, 2, false, false, false));
    ASSERT_NE(Only(), nullptr);
    EXPECT_FLOAT_EQ(skin->positions[2].x, 150.f);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PropImport, UnreadablePropAddsNothing)
{
    const std::size_t before = scene.rootNode->children.size();
    EXPECT_EQ(scene.LoadSceneProp(Write("broken.obj", "f 1 2 3\n"), 1.f, false, 0, 1, 2, false, false, false,
                                  Matrix4::Identity()),
              nullptr);
    EXPECT_EQ(
        scene.LoadSceneProp(dir.filePath("missing.dae"), 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity()),
        nullptr);
    // Each refusal speaks of the prop, with the reader's reason, in one information box.
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith(QStringLiteral("Failed to load the scene prop.\n"))) << text.toStdString();
    for (const auto& shown : boxes.shown)
        EXPECT_EQ(shown.request.boxType, MessageBoxType::Information);
    EXPECT_EQ(Library::GetScenePropCount(), 0u);
    EXPECT_EQ(scene.rootNode->children.size(), before);
}

// The skin controllers the library lists that no node of the scene holds.
std::vector<Controller*> UnheldControllers()
{
    std::vector<Controller*> unheld;
    for (Controller* controller : Library::Controllers())
        if (dynamic_cast<SkinController*>(controller) != nullptr && controller->parent == nullptr)
            unheld.push_back(controller);
    return unheld;
}

// A skinned COLLADA prop's skins go with it when the props are cleared: each COLLADA import
// skins every listed controller again, and a skin left over the cleared prop's joints moved
// deleted nodes. The next COLLADA prop, and a COLLADA body, come in over the cleared one.
TEST_F(PropImport, ClearedSkinnedPropsTakeTheirSkinsAlong)
{
    const QString tube = QStringLiteral("tests/fixtures/blender/tube-three-bones.dae");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Transformer3D* prop = scene.LoadSceneProp(tube, 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity());
        ASSERT_NE(prop, nullptr);
        std::vector<SkinController*> skins;
        prop->CollectControllers(skins);
        ASSERT_FALSE(skins.empty()) << "the tube prop brought no skin";
        Library::RemoveAllSceneProps();
        EXPECT_EQ(Library::GetScenePropCount(), 0u);
        EXPECT_TRUE(UnheldControllers().empty()) << "a cleared prop's skin stayed listed";
    }
    ASSERT_TRUE(scene.ImportAvatar(QStringLiteral("tests/fixtures/blender/body-rigged.dae"), 1.0f, false, 0, 1, 2,
                                   false, false, false, 3.0f, 0.8f, 0.05f, false, QString(), true, true));
    ASSERT_EQ(SceneGraphTest::AvatarRoots().size(), 1u);
    EXPECT_NE(SceneGraphTest::AvatarRoots().front()->GetMainSkinController(), nullptr);
}

// The largest extent of the positions of the material shapes under node (a sphere's, whatever its
// node turns it by).
float Extent(Transformer3D& node)
{
    std::map<quint32, MatShape*> shapes;
    node.CollectMatShapes(shapes, false);
    vec3 low(1e30f, 1e30f, 1e30f);
    vec3 high(-1e30f, -1e30f, -1e30f);
    for (const auto& [id, matShape] : shapes) {
        const Shape* shape = matShape->GetShape();
        const float* positions = shape != nullptr ? shape->GetPositionData() : nullptr;
        for (unsigned int v = 0; positions != nullptr && v < shape->GetVertexCount(); ++v) {
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], positions[3 * v + k]);
                high[k] = std::max(high[k], positions[3 * v + k]);
            }
        }
    }
    return std::max({high.x - low.x, high.y - low.y, high.z - low.z});
}

// Blender's sphere of 2 m comes in 2 m across from each format: the STL's and the OBJ's with Auto
// Scale (they name no unit; at 100 % their numbers are millimetres), the COLLADA file by its unit,
// also when the unit is damaged to one of no length. A file cut short, or a scale of 0 or one that
// carries the mesh out of any scene, is refused with its reason and adds nothing.
TEST_F(PropImport, MeshFilesComeInAtTheirSizeAndDamagedOnesAreRefused)
{
    const auto fixture = [](const char* name) { return QStringLiteral("tests/fixtures/blender/") + name; };
    const struct
    {
        const char* file;
        float scale;
        bool autoScale;
        float extent; // 0: refused
        const char* message;
    } cases[] = {
        {"sphere-2m.stl", 1.f, true, 2000.f, nullptr},
        {"sphere-2m.stl", 1.f, false, 2.f, nullptr},
        {"sphere-2m.obj", 1.f, true, 2000.f, nullptr},
        {"sphere-2m.dae", 1.f, false, 2000.f, nullptr},
        {"sphere-2m-meter0.dae", 1.f, false, 2000.f, nullptr},
        {"sphere-2m-cut.stl", 1.f, true, 0.f,
         "Failed to load. The STL file is cut short: it ends before its \"endsolid\" line."},
        {"sphere-2m-cut.obj", 1.f, true, 0.f,
         "Failed to load. The OBJ file is cut short: its last line is incomplete."},
        {"sphere-2m.stl", 0.f, false, 0.f, "Failed to load. The import scale must be greater than 0."},
        {"sphere-2m.obj", 0.f, false, 0.f, "Failed to load. The import scale must be greater than 0."},
        {"sphere-2m.obj", 2e7f, false, 0.f, "Failed to load. At this import scale the mesh would reach beyond 10 km."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.scale) + (c.autoScale ? " auto" : ""));
        boxes.shown.clear();
        Transformer3D* prop = scene.LoadSceneProp(fixture(c.file), c.scale, c.autoScale, 0, 1, 2, false, false, false,
                                                  Matrix4::Identity());
        const std::vector<QString> texts = Texts();
        if (c.extent == 0.f) {
            EXPECT_EQ(prop, nullptr);
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.front(), QStringLiteral("Failed to load the scene prop.\n") + QLatin1String(c.message));
            continue;
        }
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
        EXPECT_NEAR(Extent(*prop), c.extent, c.extent * 1e-3f);
    }
}

// The morph replaces the time line with one "Morph" over frame count / 30 s; without a garment the
// avatar takes the target at once, placed where the import stood the avatar (50 lower).
TEST_F(PropImport, MorphTargetMovesTheAvatarMeshAtOnceWithoutAGarment)
{
    Library::GetMainTimeLine().AddAnimation(new DeformableBodyAnimation(QStringLiteral("old"), skin), 0.f, true);
    ASSERT_TRUE(scene.LoadMorphTarget(Write("lean.OBJ", kLeaningSquare), 1.f, 30, false, 0, 1, 2, false, false, false));
    DeformableBodyAnimation* morph = Only();
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(morph->name, QStringLiteral("Morph"));
    EXPECT_EQ(morph->target, skin);
    EXPECT_FLOAT_EQ(morph->endTime, 1.f);
    EXPECT_FLOAT_EQ(Library::GetMainTimeLine().rangeStart, 0.f);
    EXPECT_FLOAT_EQ(skin->positions[2].x, 150.f);
    EXPECT_FLOAT_EQ(skin->positions[2].y, 200.f);
    EXPECT_FLOAT_EQ(skin->positions[2].z, 10.f);
}

// A target of another vertex count, or a path that names no OBJ or STL file (an archive named
// ".zip" too, though it holds a target that fits), matches no avatar mesh.
TEST_F(PropImport, MorphTargetOfAnotherVertexCountIsRefused)
{
    const QString archive = dir.filePath("lean.zip");
    ASSERT_TRUE(ZipFiles(archive, std::set<QString>{Write("inner.OBJ", kLeaningSquare)}));
    for (const QString& path : {Write("three.obj", kTriangle), Write("lean.ply", kLeaningSquare), archive}) {
        SCOPED_TRACE(path.toStdString());
        boxes.shown.clear();
        EXPECT_FALSE(scene.LoadMorphTarget(path, 1.f, 30, false, 0, 1, 2, false, false, false));
        EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Incompatible with the current Avatar.")});
        EXPECT_TRUE(Instances().empty());
    }
}

// A file the OBJ reader cannot open, or an archive named ".obj" without an OBJ file, says so, and
// the morph that plays stays on the time line.
TEST_F(PropImport, MorphTargetThatDoesNotOpenIsToldAndKeepsTheTimeLine)
{
    Library::GetMainTimeLine().AddAnimation(new DeformableBodyAnimation(QStringLiteral("old"), skin), 0.f, true);
    const QString notes = Write("notes.txt", "not a model\n");
    const QString archive = dir.filePath("notes.obj");
    ASSERT_TRUE(ZipFiles(archive, std::set<QString>{notes}));
    for (const QString& path : {archive, dir.filePath("gone.obj")}) {
        SCOPED_TRACE(path.toStdString());
        boxes.shown.clear();
        EXPECT_FALSE(scene.LoadMorphTarget(path, 1.f, 30, false, 0, 1, 2, false, false, false));
        EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral(
                               "Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.")});
        ASSERT_EQ(Instances().size(), 1u);
        EXPECT_EQ(Instances()[0].animation->name, QStringLiteral("old"));
    }
}

// A point cache plays from start frame x seconds a frame, at the frame rate given (1/30 s for 0);
// the settings are remembered once the file could be read, also when its point count does not fit.
TEST_F(PropImport, PointCacheImportTimesAndSettings)
{
    FourPointFrames frames(3, 10.f / 30.f);
    const QString path = dir.filePath("walk.pc2");
    VertexCacheExport::WritePointCache2File(path, frames.frames);
    struct Case
    {
        float fps;
        float first;
        float step;
    };
    for (const Case& c :
         {Case{30.f, 10.f / 30.f, 1.f / 30.f}, Case{25.f, 0.4f, 0.04f}, Case{0.f, 1.f / 3.f, 1.f / 30.f}}) {
        SCOPED_TRACE(c.fps);
        Library::GetMainTimeLine().ClearAnimations();
        ASSERT_TRUE(scene.ImportPointCache(path, skin, 10.f, 0, 1, 2, false, false, false, c.fps));
        DeformableBodyAnimation* animation = Only();
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->name, QStringLiteral("walk.pc2"));
        ASSERT_EQ(animation->frameTimes.size(), 3u);
        EXPECT_NEAR(animation->frameTimes[0], c.first, 1e-5);
        EXPECT_NEAR(animation->frameTimes[2] - animation->frameTimes[0], 2 * c.step, 1e-5);
        std::vector<vec3> points;
        ASSERT_TRUE(animation->ReadFrame(1, points));
        EXPECT_FLOAT_EQ(points[3].x, 20.f);
        EXPECT_FLOAT_EQ(points[3].y, 50.f);
        EXPECT_FLOAT_EQ(points[3].z, 30.f);
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Library::GetState().cacheImportState, QStringLiteral("PLZ"));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Animation).path, path);
    EXPECT_FLOAT_EQ(Library::GetState().cacheImportOptions.scale, 10.f);

    FourPointFrames three(2, 0.f, 3);
    const QString wrong = dir.filePath("three.pc2");
    VertexCacheExport::WritePointCache2File(wrong, three.frames);
    Library::GetMainTimeLine().ClearAnimations();
    EXPECT_FALSE(scene.ImportPointCache(wrong, skin, 2.f, 0, 1, 2, false, false, false, 24.f));
    EXPECT_EQ(Texts(), std::vector<QString>{QString::fromLatin1(kVertexCountMessage)});
    EXPECT_TRUE(Instances().empty());
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Animation).path, wrong);
    EXPECT_FLOAT_EQ(Library::GetState().cacheImportOptions.frameRate, 24.f);

    boxes.shown.clear();
    EXPECT_FALSE(scene.ImportPointCache(dir.filePath("none.pc2"), skin, 1.f, 0, 1, 2, false, false, false, 30.f));
    EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Failed to load file.")});
    EXPECT_FLOAT_EQ(Library::GetState().cacheImportOptions.scale, 2.f);
    EXPECT_FALSE(scene.ImportPointCache(path, nullptr, 1.f, 0, 1, 2, false, false, false, 30.f));
}

// An MDD file's frames keep their times; its Z is negated, and the rest-frame form drops its first
// frame, whether its header leaves it out (as the Maya and 3ds Max export writes it) or counts it.
TEST_F(PropImport, MddImportNegatesZAndDropsTheRestFrame)
{
    FourPointFrames frames(3, 0.f);
    const struct
    {
        const char* form;
        bool rest;
        bool countIt;
    } forms[] = {{"a rest frame the header leaves out", true, false},
                 {"a rest frame the header counts", true, true},
                 {"no rest frame", false, false}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        const bool rest = form.rest;
        Library::GetMainTimeLine().ClearAnimations();
        const QString path = dir.filePath(rest ? "r.mdd" : "n.mdd");
        ASSERT_TRUE(VertexCacheExport::WriteMddFile(path, frames.frames, form.rest));
        if (form.countIt) {
            ASSERT_TRUE(VeliraTest::CountMddRestFrame(path));
        }
        ASSERT_TRUE(scene.ImportMddCache(path, skin, 10.f, 0, 1, 2, false, false, false, 1.f, rest));
        DeformableBodyAnimation* animation = Only();
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->frameTimes.size(), 3u);
        std::vector<vec3> points;
        ASSERT_TRUE(animation->ReadFrame(0, points));
        // (1, 2, 3) at scale 10, Z negated for the other handedness.
        EXPECT_FLOAT_EQ(points[0].x, 10.f);
        EXPECT_FLOAT_EQ(points[0].y, 20.f);
        EXPECT_FLOAT_EQ(points[0].z, -30.f);
        ASSERT_TRUE(animation->ReadFrame(2, points));
        EXPECT_FLOAT_EQ(points[0].x, 30.f) << "the last frame is the file's last";
        EXPECT_NEAR(animation->frameTimes[2], 2.f / 30.f, 1e-6f) << "each frame at its own time";
    }
}

// A point cache that ends before the samples its header counts plays the whole samples before its
// end, at their times and without a word: one cut inside its fourth of five samples, and the
// regression inputs of the cache import's fuzz target (behind its selector byte) whose headers count
// 100 samples of which 50 are there, and 2^31 - 1 of which one is.
TEST_F(PropImport, APointCacheCutShortPlaysTheSamplesBeforeItsEnd)
{
    const auto regression = [](const char* name) {
        QFile file(QStringLiteral("tests/fixtures/fuzz/vertex_cache_import/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().mid(1) : QByteArray();
    };
    FourPointFrames frames(5, 10.f / 30.f);
    const QString whole = dir.filePath("whole.pc2");
    ASSERT_TRUE(VertexCacheExport::WritePointCache2File(whole, frames.frames));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const struct
    {
        const char* what;
        QByteArray bytes;
        std::size_t samples;
    } cases[] = {
        {"a point cache cut inside its fourth sample", written.left(32 + 3 * 48 + 20), 3},
        {"a point cache of 50 samples its header counts 100 of", regression("pc2-cut-100-of-50"), 50},
        {"a point cache of one sample its header counts 2^31 - 1 of", regression("pc2-huge-samples"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString path = Write("cut.pc2", c.bytes);
        boxes.shown.clear();
        Library::GetMainTimeLine().ClearAnimations();
        EXPECT_TRUE(scene.ImportPointCache(path, skin, 1.f, 0, 1, 2, false, false, false, 30.f));
        EXPECT_TRUE(boxes.shown.empty()) << (Texts().empty() ? std::string() : Texts()[0].toStdString());
        DeformableBodyAnimation* animation = Only();
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->frameTimes.size(), c.samples);
        if (c.samples == 3) {
            EXPECT_NEAR(animation->frameTimes[0], 10.f / 30.f, 1e-5);
            EXPECT_NEAR(animation->frameTimes[2], 12.f / 30.f, 1e-5);
            std::vector<vec3> points;
            ASSERT_TRUE(animation->ReadFrame(2, points));
            EXPECT_FLOAT_EQ(points[3].x, 3.f) << "the last whole sample";
            EXPECT_FLOAT_EQ(points[3].y, 5.f);
        }
    }
}

// An MDD file that ends before the frames its header counts is refused as cut short, with the count
// its header gives, and leaves the time line as it was: files of either form cut inside their
// frames or their times.
TEST_F(PropImport, MddFilesCutShortAreRefusedWithTheirCount)
{
    FourPointFrames frames(3, 0.f);
    const QString written = dir.filePath("whole.mdd");
    const auto mdd = [&](bool restFrame) {
        EXPECT_TRUE(VertexCacheExport::WriteMddFile(written, frames.frames, restFrame));
        QFile file(written);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray standard = mdd(false);
    const QByteArray rested = mdd(true);
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool restFrame;
    } cases[] = {
        {"an MDD file cut inside its last frame", standard.left(standard.size() - 5), false},
        {"an MDD file with its rest frame cut inside its last frame", rested.left(rested.size() - 5), true},
        {"an MDD file cut inside its times", standard.left(14), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString path = Write("cut.mdd", c.bytes);
        boxes.shown.clear();
        AnimationController& timeLine = Library::GetMainTimeLine();
        timeLine.ClearAnimations();
        const float rangeEnd = timeLine.rangeEnd;
        EXPECT_FALSE(scene.ImportMddCache(path, skin, 1.f, 0, 1, 2, false, false, false, 1.f, c.restFrame));
        EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Failed to load. Corrupted file.\nThe file is cut "
                                                               "short: it ends before the last of the 3 frames its "
                                                               "header counts.")});
        EXPECT_TRUE(Instances().empty());
        EXPECT_EQ(timeLine.rangeEnd, rangeEnd);
    }
}

// A Maya cache needs its description; a negative range asks, and a YES shifts the cache to 0.
TEST_F(PropImport, MayaCacheImportDescriptionAndNegativeRange)
{
    FourPointFrames frames(4, -2.f / 30.f);
    const QString path = dir.filePath("m.mc");
    VertexCacheExport::WriteMayaCacheFiles(path, dir.filePath("m.xml"), QStringLiteral("s"), frames.frames);

    boxes.answer = MessageBoxResult::No;
    EXPECT_FALSE(scene.ImportMayaCache(path, skin, 1.f, 0, 1, 2, false, false, false, 1.f));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.boxType, 3);
    EXPECT_TRUE(Instances().empty());

    boxes.shown.clear();
    boxes.answer = MessageBoxResult::Yes;
    ASSERT_TRUE(scene.ImportMayaCache(path, skin, 1.f, 0, 1, 2, false, false, false, 1.f));
    DeformableBodyAnimation* animation = Only();
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->frameTimes.size(), 4u);
    EXPECT_NEAR(animation->frameTimes[0], 0.f, 1e-6);
    EXPECT_NEAR(animation->frameTimes[3], 0.1f, 1e-5);
    EXPECT_EQ(Library::GetState().cacheImportState, QStringLiteral("PLZ"));

    boxes.shown.clear();
    QFile::remove(dir.filePath("m.xml"));
    EXPECT_FALSE(scene.ImportMayaCache(path, skin, 1.f, 0, 1, 2, false, false, false, 1.f));
    EXPECT_EQ(Texts(), (std::vector<QString>{QStringLiteral("XML file not found. Animation data could not be loaded "
                                                            "properly."),
                                             QStringLiteral("Failed to load XML file. The input data is invalid.")}));
}

// A point cache or MDD file whose numbers no animation can play is refused as damaged, as the
// other mesh readers refuse such numbers, and leaves the time line as it was: a point that is not
// finite or lies beyond any scene (blended into the good frames beside it), a frame time that is not
// finite or goes back, or frames closer than the time line's frame rate can count.
TEST_F(PropImport, CachesOfNumbersNoAnimationCanPlayAreRefused)
{
    FourPointFrames frames(3, 0.f);
    const QString pc2 = dir.filePath("good.pc2");
    const QString mdd = dir.filePath("good.mdd");
    VertexCacheExport::WritePointCache2File(pc2, frames.frames);
    VertexCacheExport::WriteMddFile(mdd, frames.frames, false);
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray goodPc2 = read(pc2);
    const QByteArray goodMdd = read(mdd);
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Point cache 2: start frame at 20, sample rate at 24, the first point at 32 (little-endian).
    // MDD: the three times from 8, the first point at 20 (big-endian).
    const struct
    {
        const char* what;
        bool mdd;
        int offset;
        float value;
    } cases[] = {
        {"a point that is not a number", false, 32 + 4, kNan},
        {"an infinite point", false, 32 + 8 * 12, kInf},
        {"a point beyond any scene", false, 32, 1e30f},
        {"a start frame that is not a number", false, 20, kNan},
        {"a sample rate going back", false, 24, -1.f},
        {"a sample rate too small to count frames by", false, 24, 1e-8f},
        {"an MDD point that is not a number", true, 20 + 4, kNan},
        {"an MDD time that is not a number", true, 8 + 4, kNan},
        {"an MDD time going back", true, 8 + 8, -1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.mdd ? goodMdd : goodPc2;
        if (c.mdd)
            qToBigEndian(c.value, bytes.data() + c.offset);
        else
            qToLittleEndian(c.value, bytes.data() + c.offset);
        const QString path = Write(c.mdd ? "bad.mdd" : "bad.pc2", bytes);
        boxes.shown.clear();
        AnimationController& timeLine = Library::GetMainTimeLine();
        timeLine.ClearAnimations();
        const float rangeStart = timeLine.rangeStart;
        const float rangeEnd = timeLine.rangeEnd;
        const std::int32_t frameRate = timeLine.frameRate;
        const bool imported = c.mdd ? scene.ImportMddCache(path, skin, 1.f, 0, 1, 2, false, false, false, 1.f, false)
                                    : scene.ImportPointCache(path, skin, 1.f, 0, 1, 2, false, false, false, 30.f);
        EXPECT_FALSE(imported);
        EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Failed to load. Corrupted file.")});
        EXPECT_TRUE(Instances().empty());
        EXPECT_EQ(timeLine.rangeStart, rangeStart);
        EXPECT_EQ(timeLine.rangeEnd, rangeEnd);
        EXPECT_EQ(timeLine.frameRate, frameRate);
    }
    // The files they were made from import.
    EXPECT_TRUE(scene.ImportPointCache(pc2, skin, 1.f, 0, 1, 2, false, false, false, 30.f));
    EXPECT_TRUE(scene.ImportMddCache(mdd, skin, 1.f, 0, 1, 2, false, false, false, 1.f, false));
}
