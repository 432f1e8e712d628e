// The exports of the File menu as a person uses them in the started program, on the skirt of a
// session draped on the default avatar and recorded for 30 ticks, the time line back at its start:
// each export writes a whole file that the program's own readers take
// back, frame for frame, and none of them changes the work: the recording, the drape, the
// selection, the undo history and the windows' names stay as they were.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "SavedAndOpened.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/material/Material.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/project/VertexCacheImport.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"
#include "platform/fbx/FbxDocument.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"
#include "platform/fbx/MayaCache.h"
#include "support/BlenderRead.h"
#include "support/GarmentButtons.h"
#include "support/LxoItemChannels.h"
#include "support/LxoMeshes.h"
#include "support/ObjReader.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLFrame.h"

#include <assimp/cimport.h>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace export_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the user has, which no export may change.
struct TheWork
{
    std::vector<float> frameTimes;
    std::vector<vec3> firstFrame;
    std::vector<vec3> lastFrame;
    std::vector<std::vector<float>> drape;
    std::vector<Element*> selection;
    std::vector<const UnReFunction*> undoRecords;
    std::vector<bool> fullSyncMarks;
    int undoPosition = -1;
    QString title2D;
    QString title3D;
};

TheWork WorkOf(const VeliraRuzivodi& window, const DrapedSkirt& skirt)
{
    TheWork work;
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    if (recorded.size() == 1) {
        work.frameTimes = recorded.front()->frameTimes;
        recorded.front()->ReadFrame(0, work.firstFrame);
        recorded.front()->ReadFrame(static_cast<std::uint32_t>(work.frameTimes.size() - 1), work.lastFrame);
    }
    for (const Pattern* panel : {skirt.front, skirt.back})
        work.drape.push_back(panel->positions3D);
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    for (const SelectedElement& entry : selection)
        work.selection.push_back(entry.GetElement());
    const PatternEditor* editor = Library::GetPatternEditor();
    for (const auto& record : editor->undoStack) {
        work.undoRecords.push_back(record.get());
        work.fullSyncMarks.push_back(record->m_FullSync);
    }
    work.undoPosition = editor->curStackPos;
    work.title2D = window.dockWidget_Pattern->windowTitle();
    work.title3D = window.dockWidget_Avatar->windowTitle();
    return work;
}

void ExpectTheWorkKept(const TheWork& before, const TheWork& after)
{
    EXPECT_EQ(after.frameTimes, before.frameTimes) << "the recording stays";
    EXPECT_TRUE(after.firstFrame == before.firstFrame && after.lastFrame == before.lastFrame)
        << "the recording's frames stay";
    EXPECT_EQ(after.drape, before.drape) << "the drape stays";
    EXPECT_EQ(after.selection, before.selection) << "the selection stays";
    EXPECT_EQ(after.undoRecords, before.undoRecords) << "the undo history stays";
    EXPECT_EQ(after.fullSyncMarks, before.fullSyncMarks) << "the undo history stays";
    EXPECT_EQ(after.undoPosition, before.undoPosition);
    EXPECT_EQ(after.title2D, before.title2D) << "the 2D window keeps its name";
    EXPECT_EQ(after.title3D, before.title3D) << "the 3D window keeps its name";
}

void ExportFromMenu(VeliraRuzivodi& window, Watcher& watcher, QAction* entry, const QString& path,
                    const std::function<void(DialogImportOBJ&)>& onOptions = {})
{
    UseFileMenu(window, watcher, window.ui.menu_Export, entry, path, onOptions);
}

// The scene of an FBX file as the program's importer reads it, or none.
std::unique_ptr<FbxScene> ReadFbx(const QString& path)
{
    auto manager = FbxManager::Create();
    auto scene = std::make_unique<FbxScene>();
    std::unique_ptr<FbxImporter> importer = FbxImporter::Create(*manager, QString());
    if (!importer->Initialize(path, manager->GetIOPluginRegistry().DetectReaderFileFormat(path)) ||
        !importer->Import(*scene))
        return nullptr;
    return scene;
}

FbxNode* FindFbxNode(FbxNode* node, const QString& name)
{
    if (node == nullptr || node->GetName() == name)
        return node;
    for (int i = 0; i < node->GetChildCount(); ++i)
        if (FbxNode* found = FindFbxNode(node->GetChild(i), name))
            return found;
    return nullptr;
}

// A point as the export options write it: the chosen world axes, inverted as asked, scaled.
vec3 Exported(const vec3& p, const MeshExportOption& option)
{
    const float world[3] = {p.x, p.y, p.z};
    return {(option.invertX ? -1.f : 1.f) * option.scale * world[option.axisX],
            (option.invertY ? -1.f : 1.f) * option.scale * world[option.axisY],
            (option.invertZ ? -1.f : 1.f) * option.scale * world[option.axisZ]};
}

struct Box
{
    vec3 low{1e30f, 1e30f, 1e30f};
    vec3 high{-1e30f, -1e30f, -1e30f};
    void Add(const vec3& p)
    {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    float Off(const Box& other) const { return std::max({Length(low - other.low), Length(high - other.high)}); }
};

std::vector<vec3> Points(const std::vector<float>& xyz)
{
    std::vector<vec3> points;
    for (std::size_t i = 0; i + 2 < xyz.size(); i += 3)
        points.emplace_back(xyz[i], xyz[i + 1], xyz[i + 2]);
    return points;
}

std::vector<vec3> ObjVertices(const QString& path)
{
    VeliraTest::TriangleSoup soup;
    if (!VeliraTest::ReadObj(QFile::encodeName(path).toStdString(), soup))
        return {};
    return soup.positions;
}

// The started program with the recorded skirt and the time line at its start; the sewing is the
// last edit on the undo stack. The exports write into a folder of their own.
class ExportRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        ASSERT_NO_FATAL_FAILURE(program.Start());
        window = program.window;
        frame = program.frame;
        ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*window, 10, skirt));
        ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
        ASSERT_NO_FATAL_FAILURE(Record());
        std::vector<DeformableBodyAnimation*> recorded;
        Library::GetMainTimeLine().GetClothAnimations(recorded);
        ASSERT_EQ(recorded.size(), 1u);
        ASSERT_EQ(recorded.front()->frameTimes.size(), std::size_t(kTicks + 1));
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The animation mode's notice, then each export's saying where it wrote its files.
        for (const QString& box : watcher.boxes)
            EXPECT_TRUE(box.startsWith(QLatin1String("Simulation Quality")) ||
                        box.startsWith(QLatin1String("Exported ")))
                << box.toStdString();
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // The garment's largest extent in millimetres, over every piece's points.
    static double GarmentExtent()
    {
        vec3 low(1e30f, 1e30f, 1e30f);
        vec3 high(-1e30f, -1e30f, -1e30f);
        for (const Pattern* piece : Library::GetClothController()->patterns)
            for (std::size_t k = 0; k + 2 < piece->positions3D.size(); k += 3) {
                const vec3 p(piece->positions3D[k], piece->positions3D[k + 1], piece->positions3D[k + 2]);
                low = vec3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
                high = vec3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
            }
        return std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    }
    // The largest extent Blender shows a mesh with, in metres.
    static double LargestSize(const QJsonObject& mesh)
    {
        double largest = 0.0;
        for (const QJsonValue value : mesh.value(QStringLiteral("size")).toArray())
            largest = std::max(largest, value.toDouble());
        return largest;
    }
    // The names of the joints the current avatar's skins follow and of every joint below them,
    // sorted.
    static QStringList AvatarJointNames()
    {
        QStringList names;
        std::vector<SkinController*> skins;
        if (AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot())
            root->CollectControllers(skins);
        for (const SkinController* skin : skins)
            for (Transformer3D* joint : skin->jointNodes) {
                if (joint == nullptr || joint->type != ElementType::Joint)
                    continue;
                std::vector<Transformer3D*> below;
                joint->CollectSubtree(below);
                for (const Transformer3D* node : below)
                    if (node->type == ElementType::Joint && !names.contains(node->GetName()))
                        names << node->GetName();
            }
        names.sort();
        return names;
    }

    // Records the draped skirt for kTicks ticks from where the time line stands, then goes back
    // to its start.
    void Record()
    {
        ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
        window->StopView3DTimer();
        for (int tick = 0; tick < kTicks; ++tick)
            GiveTick(*window);
        window->StartView3DTimer();
        ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
        ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
    }

    static constexpr int kTicks = 30;
    StartedProgram program{QStringLiteral("velira-export-road-test")};
    Watcher& watcher = program.watcher;
    VeliraRuzivodi* window = nullptr;
    TitleFrame* frame = nullptr;
    DrapedSkirt skirt;
    QTemporaryDir folder;
};

// Each suite runs in a process of its own, and so starts the program for the first time in a home
// of its own, which opens the default project with its avatar.
using AnimationExportRoad = ExportRoad;
using UndoneExportRoad = ExportRoad;
using LxoExportRoad = ExportRoad;
using FbxExportRoad = ExportRoad;
using FbxAvatarExportRoad = ExportRoad;
using FbxObjectChoiceRoad = ExportRoad;
using BoxOverTheStageRoad = ExportRoad;

// The four cache exports and the OBJ sequence write every recorded frame; read back by the program's
// cache readers and its OBJ reader, they hold the same points frame for frame, the first frame is
// the companion OBJ's garment, every frame is the recorded garment of its time, and the work stays.
TEST_F(AnimationExportRoad, TheAnimationExportsWriteEveryRecordedFrameAndKeepTheWork)
{
    const TheWork before = WorkOf(*window, skirt);
    ASSERT_EQ(before.frameTimes.size(), std::size_t(kTicks + 1));
    MeshExportOption option;
    const auto keepOption = [&](DialogImportOBJ& options) {
        // The options as OK leaves them.
        QObject::connect(&options, &QDialog::accepted, &options, [&] { option = options.option; });
    };
    ExportFromMenu(*window, watcher, window->ui.actionMaya_Cache_2010_Above, Path("maya.mc"), keepOption);
    ExpectTheWorkKept(before, WorkOf(*window, skirt));
    const std::vector<vec3> companion = ObjVertices(Path("maya.obj"));
    ASSERT_FALSE(companion.empty()) << "the cache's garment is written beside it";
    const auto n = static_cast<std::uint32_t>(companion.size());
    const VertexCacheImport::PointMapping asWritten;
    const VertexCacheImport::MayaCacheBlocks maya =
        VertexCacheImport::ReadMayaCacheBlocks(ReadAll(Path("maya.mc")), 1000, n, asWritten, {});
    const VertexCacheImport::MayaCacheTimes mayaTimes =
        VertexCacheImport::ReadMayaCacheTimes(ReadAll(Path("maya.xml")), [] { return false; });
    ASSERT_TRUE(mayaTimes.valid);
    ASSERT_EQ(maya.points.size(), std::size_t(kTicks + 1));

    ExportFromMenu(*window, watcher, window->ui.actionPoint_Cache, Path("points.pc2"));
    ExpectTheWorkKept(before, WorkOf(*window, skirt));
    const VertexCacheImport::PointCacheFile pc2 =
        VertexCacheImport::ReadPointCache(ReadAll(Path("points.pc2")), n, asWritten, {});
    ASSERT_EQ(pc2.samples.size(), std::size_t(kTicks + 1));
    EXPECT_EQ(pc2.sampleCount, kTicks + 1);
    EXPECT_EQ(pc2.startFrame, 0.f);

    VertexCacheImport::PointMapping mddMapping;
    mddMapping.negateZ = true;
    std::vector<VertexCacheImport::MddFile> mdds;
    QList<QByteArray> mddBytes;
    const struct
    {
        QAction* entry;
        const char* name;
        bool restFrame;
    } mddForms[] = {{window->ui.actionMDD_Cache_File, "max.mdd", true},
                    {window->ui.actionExport_MDD_Cache_Standard_LightWave, "wave.mdd", false}};
    for (const auto& [entry, name, restFrame] : mddForms) {
        ExportFromMenu(*window, watcher, entry, Path(name));
        ExpectTheWorkKept(before, WorkOf(*window, skirt));
        // The header counts the frames and gives their times; the Maya and 3ds Max form's leading
        // rest frame is a point set more, and the file ends after the point sets; the program's
        // reader of the form, as its import of the same entry reads it, gives back every frame.
        const QByteArray bytes = ReadAll(Path(name));
        const int counted = kTicks + 1;
        const int sets = counted + (restFrame ? 1 : 0);
        EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData()), counted) << name;
        EXPECT_EQ(bytes.size(), 8 + counted * 4 + sets * 12 * qsizetype(n)) << name;
        mddBytes << bytes;
        mdds.push_back(VertexCacheImport::ReadMdd(bytes, n, mddMapping, 1.f, restFrame, {}));
        EXPECT_FALSE(mdds.back().cutShort) << name;
        ASSERT_EQ(mdds.back().frames.size(), std::size_t(kTicks + 1)) << name;
        ASSERT_EQ(mdds.back().times.size(), before.frameTimes.size()) << name;
        for (std::size_t k = 0; k < before.frameTimes.size(); ++k)
            EXPECT_NEAR(mdds.back().times[k], before.frameTimes[k], 1e-4f) << name << " " << k;
    }

    EXPECT_NE(mddBytes.front(), mddBytes.back()) << "the two MDD entries write their own forms";

    ExportFromMenu(*window, watcher, window->ui.actionOBJ_Sequence, Path("seq.obj"));
    ExpectTheWorkKept(before, WorkOf(*window, skirt));

    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    const float ticksPerFrame = static_cast<float>(mayaTimes.ticksPerFrame);
    for (std::size_t k = 0; k <= std::size_t(kTicks); ++k) {
        SCOPED_TRACE(k);
        const std::vector<vec3> points = Points(maya.points[k]);
        EXPECT_EQ(maya.ticks[k], static_cast<std::int32_t>(std::lround(before.frameTimes[k] * 6000.f / ticksPerFrame) *
                                                           mayaTimes.ticksPerFrame));
        EXPECT_EQ(Furthest(Points(pc2.samples[k]), points), 0.f);
        for (const VertexCacheImport::MddFile& mdd : mdds)
            EXPECT_EQ(Furthest(Points(mdd.frames[k]), points), 0.f);
        char name[32];
        std::snprintf(name, sizeof name, "seq_%07d.obj", int(k) + 1);
        // The sequence holds the avatar as well, after the garment.
        std::vector<vec3> sequence = ObjVertices(Path(name));
        ASSERT_GT(sequence.size(), points.size()) << name;
        sequence.resize(points.size());
        EXPECT_LT(Furthest(sequence, points), 1e-3f * option.scale) << name;
        if (k == 0) {
            EXPECT_LT(Furthest(companion, points), 1e-3f * option.scale) << "the garment as it stands";
        }
        // The recorded garment of the frame's time: its box, which the shown garment's thickness
        // widens by a few millimetres at most.
        std::vector<vec3> frameAt;
        ASSERT_TRUE(recorded.front()->ReadFrame(static_cast<std::uint32_t>(k), frameAt));
        Box recordedBox;
        for (const vec3& p : frameAt)
            recordedBox.Add(Exported(p, option));
        Box writtenBox;
        for (const vec3& p : points)
            writtenBox.Add(p);
        EXPECT_LT(writtenBox.Off(recordedBox), 5.f * option.scale);
    }
    // Saved after the recording and the cache exports, the garment opens again as it was saved.
    ASSERT_NO_FATAL_FAILURE(saved_and_opened::SaveAndOpenAgain(*window, watcher, Path("exported.zpac")));
}

// Undone back to the sewing with the keyboard, the recording still on the time line: every export
// prepares the garment, and none of them makes the cloth anew (which took the recording with it,
// and the cache exports read it after it was gone) or changes anything else of the work.
TEST_F(UndoneExportRoad, AfterUndoingBackToTheSewingEveryExportKeepsTheRecordingAndTheWork)
{
    PatternEditor* editor = Library::GetPatternEditor();
    const UnReFunction* sewing = editor->undoStack[std::size_t(editor->curStackPos)].get();
    for (int undone = 0; undone < 8 && !dynamic_cast<const UnReChangePatternAndRelatedToPattern*>(
                                           editor->undoStack[std::size_t(editor->curStackPos)].get());
         ++undone)
        PressKey(window->view2DWidget, Qt::Key_Z, Qt::ControlModifier);
    sewing = editor->undoStack[std::size_t(editor->curStackPos)].get();
    ASSERT_NE(dynamic_cast<const UnReChangePatternAndRelatedToPattern*>(sewing), nullptr) << "back at the sewing";
    ASSERT_EQ(sewing->GetSyncLevel(), 5);
    const TheWork before = WorkOf(*window, skirt);
    ASSERT_EQ(before.frameTimes.size(), std::size_t(kTicks + 1)) << "the undo keeps the recording";

    const std::pair<QAction*, const char*> exports[] = {
        {window->ui.actionMaya_Cache_2010_Above, "maya.mc"},
        {window->ui.actionPoint_Cache, "points.pc2"},
        {window->ui.actionMDD_Cache_File, "max.mdd"},
        {window->ui.actionExport_MDD_Cache_Standard_LightWave, "wave.mdd"},
        {window->ui.actionOBJ_Sequence, "seq.obj"},
        {window->ui.action_ExportDXF, "outlines.dxf"},
        {window->ui.action_ExportOBJ, "garment.obj"},
        {window->ui.actionExport_LXO, "scene.lxo"},
        {window->ui.action_ExportFBX, "scene.fbx"},
    };
    // The work as each export leaves it: the written DXF file names the 2D window, as it does when
    // it is opened; an OBJ export leaves both names; nothing else changes.
    TheWork expected = before;
    for (const auto& [entry, name] : exports) {
        SCOPED_TRACE(name);
        ExportFromMenu(*window, watcher, entry, Path(name));
        const QString written =
            QString::fromLatin1(name) == QLatin1String("seq.obj") ? Path("seq_0000001.obj") : Path(name);
        EXPECT_GT(QFileInfo(written).size(), 0) << "the file is written";
        if (entry == window->ui.action_ExportDXF)
            expected.title2D = QLatin1String(name);
        ExpectTheWorkKept(expected, WorkOf(*window, skirt));
    }
    // Saved after the exports, the garment opens again as it was saved.
    ASSERT_NO_FATAL_FAILURE(saved_and_opened::SaveAndOpenAgain(*window, watcher, Path("undone.zpac")));
}

// File > Export > LXO, with the garment shown thick (Alt+1) and thin (Alt+2): the scene holds every
// piece of the garment as the 3D window draws it, one mesh per material of the piece, with the
// piece's vertices, the material's triangles, a UV map and the material's name; the avatar's meshes
// follow, and the camera has the f-stop 4. Nothing stands in the way and the work stays. With
// Display > Avatar > Show Avatar off the scene holds the garment alone, and on again the avatar's
// meshes follow.
TEST_F(LxoExportRoad, TheSceneHoldsEveryPieceAsTheWindowDrawsItWithItsMaterials)
{
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    std::size_t garmentMeshes = 0;
    for (const auto& [key, name] : {std::pair{Qt::Key_1, "thick.lxo"}, std::pair{Qt::Key_2, "thin.lxo"}}) {
        SCOPED_TRACE(name);
        PressKey(window->view3DWidget, key, Qt::AltModifier);
        const TheWork before = WorkOf(*window, skirt);
        ExportFromMenu(*window, watcher, window->ui.actionExport_LXO, Path(name));
        ExpectTheWorkKept(before, WorkOf(*window, skirt));
        const std::vector<VeliraTest::LxoMesh> meshes = VeliraTest::LxoMeshes(ReadAll(Path(name)));
        std::size_t next = 0;
        for (const Pattern* piece : cloth->patterns) {
            SCOPED_TRACE(piece->GetName().toStdString());
            ASSERT_NE(piece->matShape, nullptr);
            const Shape& drawn = *piece->matShape->shape;
            const Source* source = drawn.GetSource(drawn.positionSource);
            ASSERT_NE(source, nullptr);
            const std::vector<vec3> vertices =
                Points(std::vector<float>(source->GetData(), source->GetData() + 3 * std::size_t(source->GetCount())));
            int parts = 0;
            for (const MatMesh* part : piece->matShape->matMeshes) {
                const IndexedMesh* indexed = part != nullptr ? part->indexedMesh : nullptr;
                if (indexed == nullptr || indexed->kind != PrimitiveKind::Triangles ||
                    indexed->GetPrimitiveCount() == 0)
                    continue;
                ASSERT_LT(next, meshes.size()) << "a mesh for every material of the piece";
                const VeliraTest::LxoMesh& mesh = meshes[next++];
                EXPECT_EQ(mesh.positions, vertices);
                EXPECT_EQ(mesh.triangles,
                          std::vector<std::uint32_t>(indexed->positionIndices,
                                                     indexed->positionIndices +
                                                         3 * std::size_t(indexed->GetPrimitiveCount())));
                EXPECT_TRUE(mesh.uvMap);
                ASSERT_NE(part->GetMaterial(), nullptr);
                EXPECT_EQ(mesh.material, part->GetMaterial()->GetName().toLocal8Bit());
                ++parts;
            }
            EXPECT_GT(parts, 0);
        }
        EXPECT_EQ(cloth->patterns.size(), 2u);
        EXPECT_GT(meshes.size(), next) << "the avatar's meshes follow the garment's";
        garmentMeshes = next;

        const VeliraTest::LxoItemChannels cameras(Path(name), "camera");
        ASSERT_EQ(cameras.result, 0u);
        ASSERT_EQ(cameras.items.size(), 1u);
        ASSERT_EQ(cameras.items[0].count("fStop"), 1u);
        EXPECT_FLOAT_EQ(cameras.items[0].at("fStop"), 4.f);
        EXPECT_FLOAT_EQ(cameras.items[0].at("focalLen"), 0.05f);
    }

    for (const auto& [shown, name] : {std::pair{false, "no-avatar.lxo"}, std::pair{true, "avatar-again.lxo"}}) {
        SCOPED_TRACE(name);
        ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay, window->ui.menu_Display_Avatar},
                       window->ui.action_AvatarHide);
        ASSERT_EQ(window->ui.action_AvatarHide->isChecked(), shown);
        ExportFromMenu(*window, watcher, window->ui.actionExport_LXO, Path(name));
        const std::vector<VeliraTest::LxoMesh> meshes = VeliraTest::LxoMeshes(ReadAll(Path(name)));
        if (shown)
            EXPECT_GT(meshes.size(), garmentMeshes) << "the avatar's meshes follow the garment's again";
        else
            EXPECT_EQ(meshes.size(), garmentMeshes) << "the hidden avatar is left out";
    }
}

// File > Export > FBX with the garment's recording: one object, its cache asked for (the dialog
// offers it, and no avatar animation). The binary file, read back by the program's importer and by
// assimp, holds the garment as one mesh named after the file with a point for every point of the
// cache, its pieces' materials and texture coordinates, the two deformers that play the cache, and
// every avatar mesh; the cache beside it holds every recorded frame. The work stays.
TEST_F(FbxExportRoad, TheBinaryFileHoldsTheGarmentItsMaterialsTheAvatarAndTheCache)
{
    const TheWork before = WorkOf(*window, skirt);
    bool animationOffered = true;
    bool cacheOffered = false;
    ExportFromMenu(*window, watcher, window->ui.action_ExportFBX, Path("scene.fbx"), [&](DialogImportOBJ& options) {
        animationOffered = options.animationCheckBox->isEnabled();
        cacheOffered = options.cacheAnimationCheckBox->isEnabled() && options.cacheAnimationCheckBox->isChecked();
    });
    EXPECT_FALSE(animationOffered) << "the avatar stands still";
    EXPECT_TRUE(cacheOffered);
    ExpectTheWorkKept(before, WorkOf(*window, skirt));
    const QByteArray bytes = ReadAll(Path("scene.fbx"));
    ASSERT_TRUE(bytes.startsWith(QByteArray("Kaydara FBX Binary  \0\x1a\0", 23)));

    MayaCache cache;
    QString error;
    EXPECT_TRUE(ReadAll(Path("scene.xml")).contains("  <extra>Velira developers</extra>\n  <extra>Velira</extra>\n"))
        << "the description names its maker as the menu's Maya cache export does";
    ASSERT_TRUE(ReadMayaCacheDescription(ReadAll(Path("scene.xml")), cache, error)) << qPrintable(error);
    ASSERT_TRUE(ReadMayaCacheData(ReadAll(Path("scene.mc")), cache, error)) << qPrintable(error);
    ASSERT_EQ(cache.channels.size(), 1u);
    EXPECT_EQ(cache.channels[0].samples.size(), std::size_t(kTicks + 1)) << "every recorded frame";
    const std::size_t points = cache.channels[0].samples.begin()->second.size() / 3;

    // The file's records: the garment's geometry with a point for every point of the cache.
    FbxRecord records;
    ASSERT_TRUE(ReadFbxDocument(bytes, records, error)) << qPrintable(error);
    const FbxRecord* objects = records.Child("Objects");
    ASSERT_NE(objects, nullptr);
    const FbxRecord* geometry = nullptr;
    for (const auto& object : objects->children)
        if (object->name == "Geometry" && object->Value(1) != nullptr &&
            object->Value(1)->text == QByteArray("scene\0\1Geometry", 15))
            geometry = object.get();
    ASSERT_NE(geometry, nullptr);
    ASSERT_NE(geometry->Child("Vertices"), nullptr);
    EXPECT_EQ(geometry->Child("Vertices")->Value(0)->AsReals().size(), 3 * points);
    ASSERT_NE(geometry->Child("PolygonVertexIndex"), nullptr);

    // The program's importer: the polygons over the file's distinct points (the pieces' points
    // along a seam lie on one another), and the cache.
    const std::unique_ptr<FbxScene> back = ReadFbx(Path("scene.fbx"));
    ASSERT_NE(back, nullptr);
    const FbxNode* garment = FindFbxNode(back->GetRootNode(), QStringLiteral("scene"));
    ASSERT_NE(garment, nullptr);
    const FbxMesh* mesh = garment->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->GetPolygonCount(), 0);
    EXPECT_LE(std::size_t(mesh->GetControlPointsCount()), points);
    EXPECT_FALSE(mesh->uvs.empty());
    QStringList pieceMaterials;
    for (const Pattern* piece : Library::GetClothController()->patterns)
        for (const MatMesh* part : piece->matShape->matMeshes)
            if (part->GetMaterial() != nullptr && !pieceMaterials.contains(part->GetMaterial()->GetName()))
                pieceMaterials.push_back(part->GetMaterial()->GetName());
    ASSERT_FALSE(pieceMaterials.isEmpty());
    for (const QString& material : pieceMaterials)
        EXPECT_NE(std::find(garment->materialNames.begin(), garment->materialNames.end(), material),
                  garment->materialNames.end())
            << material.toStdString();
    ASSERT_EQ(mesh->vertexCaches.size(), 2u);
    QString relative;
    QString absolute;
    mesh->vertexCaches[0]->GetCache()->GetCacheFileName(relative, absolute);
    EXPECT_EQ(relative, QStringLiteral("scene.xml"));
    int avatarMeshes = 0;
    for (const FbxNode* node : back->Nodes())
        avatarMeshes += node != garment && node->GetMesh() != nullptr ? 1 : 0;
    EXPECT_GT(avatarMeshes, 0) << "the avatar's meshes are written beside the garment";

    // assimp's own reading of the binary records: the garment and the avatar as meshes, the
    // garment's pieces among the materials.
    const aiScene* independent = aiImportFile(QFile::encodeName(Path("scene.fbx")).constData(), 0);
    ASSERT_NE(independent, nullptr) << aiGetErrorString();
    const auto release = qScopeGuard([independent] { aiReleaseImport(independent); });
    EXPECT_GE(int(independent->mNumMeshes), 1 + avatarMeshes);
    QStringList named;
    for (unsigned int m = 0; m < independent->mNumMaterials; ++m) {
        aiString name;
        independent->mMaterials[m]->Get(AI_MATKEY_NAME, name);
        named.push_back(QString::fromUtf8(name.C_Str()));
    }
    for (const QString& material : pieceMaterials)
        EXPECT_TRUE(named.contains(material)) << material.toStdString();

    // Blender reads the file with its cache deformers: the garment with a point for every point of
    // the cache, at its size, and the avatar's meshes beside it on the avatar's skeleton.
    VELIRA_REQUIRE_BLENDER();
    QString why;
    const QJsonObject read = VeliraTest::ReadFbxWithBlender(Path("scene.fbx"), why);
    const QJsonObject meshes = read.value(QStringLiteral("meshes")).toObject();
    ASSERT_FALSE(meshes.isEmpty()) << why.toStdString();
    const QJsonObject blenderGarment = meshes.value(QStringLiteral("scene")).toObject();
    EXPECT_EQ(blenderGarment.value(QStringLiteral("vertices")).toInt(), int(points));
    EXPECT_NEAR(LargestSize(blenderGarment), GarmentExtent() / 1000.0, 0.01 * GarmentExtent() / 1000.0);
    EXPECT_EQ(meshes.size(), 1 + avatarMeshes);
    const QJsonObject armatures = read.value(QStringLiteral("armatures")).toObject();
    ASSERT_EQ(armatures.size(), 1) << "the avatar's skeleton";
    QStringList bones;
    for (const QJsonValue bone : armatures.begin()->toObject().value(QStringLiteral("bones")).toArray())
        bones << bone.toString();
    bones.sort();
    const QStringList joints = AvatarJointNames();
    EXPECT_TRUE(joints.contains(QStringLiteral("Hips")));
    EXPECT_EQ(bones, joints);
}

// File > Export > FBX, the garment's recording on the time line and the cloth at rest (Thick):
// pressing Multiple Objects and then Single Object shows each press's note in a box, which takes
// the press's release; Single Object then offers the cache again, and the welding stays off as for
// any thick garment.
TEST_F(FbxObjectChoiceRoad, AfterTheNotesASingleThickObjectOffersNoWelding)
{
    QStringList notes;
    bool weldingOffered = true;
    bool unwelded = false;
    bool cacheOffered = false;
    ExportFromMenu(*window, watcher, window->ui.action_ExportFBX, Path("choice.fbx"), [&](DialogImportOBJ& options) {
        ASSERT_TRUE(options.radioButtonThick->isChecked());
        for (QRadioButton* choice : {options.radioButtonMultipleObjects, options.radioButtonSingleObject}) {
            const qsizetype before = watcher.boxes.size();
            QTest::mousePress(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
            ASSERT_EQ(watcher.boxes.size(), before + 1) << "the press's note";
            notes << watcher.boxes.takeLast();
            EXPECT_TRUE(choice->isChecked());
        }
        weldingOffered = options.frameWeldingType->isEnabled();
        unwelded = options.radioButtonUnweld->isChecked();
        cacheOffered = options.cacheAnimationCheckBox->isEnabled() && options.cacheAnimationCheckBox->isChecked();
    });
    EXPECT_EQ(notes, (QStringList{QStringLiteral("Animation data will be ignored if multiple objects are exported."),
                                  QStringLiteral("Material data will be ignored if a single object is exported.")}));
    EXPECT_FALSE(weldingOffered);
    EXPECT_TRUE(unwelded);
    EXPECT_TRUE(cacheOffered);
}

// File > Import > FBX of Blender's tube on three bones (a file in centimetres) as the avatar, over
// the recorded skirt, then File > Export > FBX: the file keeps the avatar's centimetres, and Blender
// shows the skirt at its size on the tube of 0.3 m, neither ten times too large.
TEST_F(FbxAvatarExportRoad, TheGarmentOverAnFbxAvatarKeepsItsSizeInTheAvatarsUnit)
{
    const double extent = GarmentExtent();
    const QString tube = QFileInfo(QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx")).absoluteFilePath();
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.action_ImportFBX, tube, TickAutoScale);
    ASSERT_NE(window->GetView3D()->fbxLoader, nullptr) << "the scene keeps the tube's file";
    EXPECT_NEAR(GarmentExtent(), extent, 1e-3 * extent) << "the import leaves the skirt as it was";
    ExportFromMenu(*window, watcher, window->ui.action_ExportFBX, Path("over-tube.fbx"));

    const std::unique_ptr<FbxScene> back = ReadFbx(Path("over-tube.fbx"));
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->GetGlobalSettings().GetSystemUnit().GetScaleFactor(), 1.0) << "centimetres";
    VELIRA_REQUIRE_BLENDER();
    QString why;
    const QJsonObject meshes =
        VeliraTest::ReadFbxWithBlender(Path("over-tube.fbx"), why).value(QStringLiteral("meshes")).toObject();
    ASSERT_FALSE(meshes.isEmpty()) << why.toStdString();
    ASSERT_TRUE(meshes.contains(QStringLiteral("Tube")));
    EXPECT_NEAR(LargestSize(meshes.value(QStringLiteral("Tube")).toObject()), 0.3, 1e-3);
    ASSERT_TRUE(meshes.contains(QStringLiteral("over-tube")));
    EXPECT_NEAR(LargestSize(meshes.value(QStringLiteral("over-tube")).toObject()), extent / 1000.0,
                0.01 * extent / 1000.0);
}

using SideFileExportRoad = ExportRoad;
using NothingToExportRoad = ExportRoad;

// An MDD export into the folder of an earlier OBJ export of the same name writes its companion OBJ
// and MTL over that export's files: it asks first, as the save dialog asks for the file it names.
// NO writes nothing and keeps the earlier files byte for byte; YES writes, and the message names
// every file written beside the cache. The OBJ export of one colorway writes the MTL file the OBJ
// names and the colorway's own.
TEST_F(SideFileExportRoad, AnMddExportAsksBeforeItWritesOverAnObjBesideItAndNamesWhatItWrote)
{
    ExportFromMenu(*window, watcher, window->ui.action_ExportOBJ, Path("skirt.obj"));
    ASSERT_TRUE(QFileInfo::exists(Path("skirt.obj")));
    ASSERT_TRUE(QFileInfo::exists(Path("skirt.mtl")));
    EXPECT_TRUE(QFileInfo::exists(Path("skirt_0.mtl"))) << "the current colorway's own MTL file";
    ASSERT_FALSE(watcher.boxes.isEmpty());
    EXPECT_EQ(watcher.boxes.back(), QStringLiteral("Exported to %1.\nAlso written beside it: skirt.mtl, skirt_0.mtl")
                                        .arg(QDir::toNativeSeparators(Path("skirt.obj"))));
    const QByteArray obj = ReadAll(Path("skirt.obj"));
    const QByteArray mtl = ReadAll(Path("skirt.mtl"));
    const QByteArray colorway = ReadAll(Path("skirt_0.mtl"));
    EXPECT_EQ(colorway, mtl) << "the one colorway is the current one";

    watcher.boxes.clear();
    watcher.answers = {QStringLiteral("NO")};
    ExportFromMenu(*window, watcher, window->ui.actionMDD_Cache_File, Path("skirt.mdd"));
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes.front(), QStringLiteral("The export also writes these files beside skirt.mdd, and they "
                                                    "already exist:\nskirt.obj\nskirt.mtl\nskirt_0.mtl\nDo you want "
                                                    "to replace them?"));
    EXPECT_FALSE(QFileInfo::exists(Path("skirt.mdd")));
    EXPECT_EQ(ReadAll(Path("skirt.obj")), obj);
    EXPECT_EQ(ReadAll(Path("skirt.mtl")), mtl);
    EXPECT_EQ(ReadAll(Path("skirt_0.mtl")), colorway);

    watcher.boxes.clear();
    watcher.answers = {QStringLiteral("YES")};
    ExportFromMenu(*window, watcher, window->ui.actionMDD_Cache_File, Path("skirt.mdd"));
    ASSERT_EQ(watcher.boxes.size(), 2u);
    EXPECT_EQ(watcher.boxes.back(),
              QStringLiteral("Exported to %1.\nAlso written beside it: skirt.obj, skirt.mtl, skirt_0.mtl")
                  .arg(QDir::toNativeSeparators(Path("skirt.mdd"))));
    EXPECT_TRUE(QFileInfo::exists(Path("skirt.mdd")));
    EXPECT_NE(ReadAll(Path("skirt.obj")), obj) << "the companion holds the garment alone";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"skirt.mdd", "skirt.mtl", "skirt.obj", "skirt_0.mtl"}));
    watcher.boxes.removeFirst(); // the question, which TearDown does not know

    // An OBJ sequence named skirt.obj writes numbered frames beside that name: the skirt.obj that
    // stands there is not one of its files and stays as it was.
    const QByteArray companion = ReadAll(Path("skirt.obj"));
    watcher.boxes.clear();
    watcher.answers = {QStringLiteral("YES")};
    // The file dialog asks first whether skirt.obj may be replaced, as it asks of every name that
    // exists: the user says yes.
    bool dialogAsked = false;
    QTimer replaceAnswer;
    replaceAnswer.setInterval(20);
    QObject::connect(&replaceAnswer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* question = qobject_cast<QMessageBox*>(widget); question != nullptr && question->isVisible())
                if (QAbstractButton* yes = question->button(QMessageBox::Yes)) {
                    dialogAsked = true;
                    QTest::mouseClick(yes, Qt::LeftButton);
                }
    });
    replaceAnswer.start();
    ExportFromMenu(*window, watcher, window->ui.actionOBJ_Sequence, Path("skirt.obj"));
    replaceAnswer.stop();
    EXPECT_TRUE(dialogAsked);
    ASSERT_EQ(watcher.boxes.size(), 2u);
    EXPECT_TRUE(watcher.boxes.front().startsWith(QStringLiteral("The export also writes these files beside "
                                                                "skirt.obj, and they already exist:\nskirt.mtl\n")))
        << watcher.boxes.front().toStdString();
    EXPECT_TRUE(watcher.boxes.back().startsWith(QStringLiteral("Exported %1 files, %2 to ")
                                                    .arg(kTicks + 1)
                                                    .arg(QDir::toNativeSeparators(Path("skirt_0000001.obj")))))
        << watcher.boxes.back().toStdString();
    EXPECT_EQ(ReadAll(Path("skirt.obj")), companion);
    EXPECT_FALSE(ObjVertices(Path("skirt_0000001.obj")).empty());
    watcher.boxes.removeFirst();
}

// File > Export > OBJ (Selected) with nothing of the scene selected has nothing to write: it says
// so and writes no file.
TEST_F(NothingToExportRoad, AnExportWithNothingToWriteSaysSoAndWritesNoFile)
{
    Library::DeselectAll();
    ExportFromMenu(*window, watcher, window->ui.action_ExportOBJ_Selected, Path("selected.obj"));
    ASSERT_FALSE(watcher.boxes.isEmpty());
    EXPECT_TRUE(watcher.boxes.back().startsWith(QStringLiteral("There is nothing to export")))
        << watcher.boxes.back().toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    watcher.boxes.removeLast();
}

// Two recordings, the second begun where the first ended: the MDD, point cache, Maya cache and OBJ
// sequence exports and the FBX export's cache hold the frames of both, the same frames in each, as
// the program's cache readers read them back; Blender reads the FBX file's garment with a point
// for every point of its cache.
using TwoRecordingsExportRoad = ExportRoad;
TEST_F(TwoRecordingsExportRoad, EveryAnimationExportHoldsTheFramesOfBothRecordings)
{
    // The second recording starts where the time line stands after the first: at its end.
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_End));
    ASSERT_NO_FATAL_FAILURE(Record());
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 2u);
    const int rate = Library::GetMainTimeLine().frameRate;
    const int lastFrame = int(std::lround(recorded.back()->frameTimes.back() * float(rate)));
    ASSERT_GE(lastFrame, 2 * kTicks - 1);
    const std::size_t frames = std::size_t(lastFrame) + 1;

    ExportFromMenu(*window, watcher, window->ui.actionMDD_Cache_File, Path("both.mdd"));
    ExportFromMenu(*window, watcher, window->ui.actionPoint_Cache, Path("points.pc2"));
    ExportFromMenu(*window, watcher, window->ui.actionMaya_Cache_2010_Above, Path("maya.mc"));
    ExportFromMenu(*window, watcher, window->ui.actionOBJ_Sequence, Path("seq.obj"));
    ExportFromMenu(*window, watcher, window->ui.action_ExportFBX, Path("scene.fbx"));

    const auto n = static_cast<std::uint32_t>(ObjVertices(Path("both.obj")).size());
    ASSERT_GT(n, 0u);
    VertexCacheImport::PointMapping mddMapping;
    mddMapping.negateZ = true;
    // The Maya and 3ds Max form, read as its import reads it.
    const VertexCacheImport::MddFile mdd =
        VertexCacheImport::ReadMdd(ReadAll(Path("both.mdd")), n, mddMapping, 1.f, true, {});
    const VertexCacheImport::PointMapping asWritten;
    const VertexCacheImport::PointCacheFile pc2 =
        VertexCacheImport::ReadPointCache(ReadAll(Path("points.pc2")), n, asWritten, {});
    const VertexCacheImport::MayaCacheBlocks maya =
        VertexCacheImport::ReadMayaCacheBlocks(ReadAll(Path("maya.mc")), 1000, n, asWritten, {});
    ASSERT_EQ(mdd.frames.size(), frames) << "both recordings' frames";
    EXPECT_EQ(mdd.frameCount, int(frames)) << "its header counts the frames, not the rest frame";
    ASSERT_EQ(pc2.samples.size(), frames);
    ASSERT_EQ(maya.points.size(), frames);
    for (std::size_t k = 0; k < frames; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "seq_%07d.obj", int(k) + 1);
        EXPECT_TRUE(QFileInfo::exists(Path(name))) << name;
    }
    MayaCache fbxCache;
    QString error;
    ASSERT_TRUE(ReadMayaCacheDescription(ReadAll(Path("scene.xml")), fbxCache, error)) << qPrintable(error);
    ASSERT_TRUE(ReadMayaCacheData(ReadAll(Path("scene.mc")), fbxCache, error)) << qPrintable(error);
    ASSERT_EQ(fbxCache.channels.size(), 1u);
    ASSERT_EQ(fbxCache.channels[0].samples.size(), frames) << "the FBX export's cache holds the same frames";

    // Frame by frame the same garment at the same time: every cache gives the same points, and the
    // FBX cache (its points numbered as its merged mesh) the same times.
    auto fbxSample = fbxCache.channels[0].samples.begin();
    for (std::size_t k = 0; k < frames; ++k, ++fbxSample) {
        SCOPED_TRACE(k);
        const std::vector<vec3> points = Points(maya.points[k]);
        EXPECT_EQ(Furthest(Points(pc2.samples[k]), points), 0.f);
        EXPECT_EQ(Furthest(Points(mdd.frames[k]), points), 0.f);
        EXPECT_EQ(fbxSample->first, maya.ticks[k]);
        EXPECT_NEAR(mdd.times[k] * 6000.f, float(maya.ticks[k]), 1.f);
    }
    if (VeliraTest::HasBlender()) {
        QString why;
        const QJsonObject meshes =
            VeliraTest::ReadFbxWithBlender(Path("scene.fbx"), why).value(QStringLiteral("meshes")).toObject();
        ASSERT_FALSE(meshes.isEmpty()) << why.toStdString();
        EXPECT_EQ(meshes.value(QStringLiteral("scene")).toObject().value(QStringLiteral("vertices")).toInt(),
                  int(fbxCache.channels[0].samples.begin()->second.size() / 3));
    }
}

// A point cache of the avatar's mesh imported after the recording (File > Import > Point Cache 2, the
// avatar mesh as the options dialog ticks it), moving the whole body 10 mm along X a frame: each file
// of File > Export > OBJ Sequence holds the body where the cache has it at the file's frame. Every
// file held the body as it stood when the export began.
using CachedBodyObjSequenceRoad = ExportRoad;
TEST_F(CachedBodyObjSequenceRoad, EachFileHoldsTheBodyWhereItsVertexAnimationPutsIt)
{
    SkinController* skin = Avatar::Instance().GetCurrentAvatarRoot()->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    const std::uint32_t n = skin->GetVertexCount();
    const std::vector<vec3> rest(skin->positions.begin(), skin->positions.begin() + n);
    std::vector<float> times;
    for (int k = 0; k <= kTicks; ++k)
        times.push_back(float(k) / 30.f);
    VertexCacheExport::CacheFrames frames;
    frames.times = &times;
    frames.last = kTicks;
    frames.pointCount = n;
    frames.points = [&rest](int i, std::vector<float>& points) {
        for (const vec3& p : rest)
            points.insert(points.end(), {p.x + 10.f * float(i), p.y, p.z});
    };
    ASSERT_TRUE(VertexCacheExport::WritePointCache2File(Path("body.pc2"), frames));
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.actionPoint_Cache_2, Path("body.pc2"));
    bool cached = false;
    for (const AnimationInstance& instance : Library::GetMainTimeLine().instances)
        if (const auto* vertices = dynamic_cast<const DeformableBodyAnimation*>(instance.animation))
            cached = cached || vertices->target == skin;
    ASSERT_TRUE(cached) << "the cache moves the avatar's mesh";
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));

    MeshExportOption option;
    ExportFromMenu(*window, watcher, window->ui.actionOBJ_Sequence, Path("cached.obj"), [&](DialogImportOBJ& options) {
        QObject::connect(&options, &QDialog::accepted, &options, [&] { option = options.option; });
    });
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    std::vector<vec3> garment;
    ASSERT_TRUE(recorded.front()->ReadFrame(0, garment));
    // The middle of the points each file writes after the garment's, the body's: its last n (the
    // garment comes first, thin or thick as the window draws it).
    const auto bodyMiddle = [&](int k) {
        char name[32];
        std::snprintf(name, sizeof name, "cached_%07d.obj", k + 1);
        const std::vector<vec3> all = ObjVertices(Path(name));
        vec3 sum;
        EXPECT_GE(all.size(), garment.size() + n) << name << ": the garment and the body";
        if (all.size() < n)
            return sum;
        for (std::size_t v = all.size() - n; v < all.size(); ++v)
            sum += all[v] / float(n);
        return sum;
    };
    const vec3 first = bodyMiddle(0);
    const vec3 along = Exported(vec3(10.f, 0.f, 0.f), option) - Exported(vec3(), option);
    for (const int k : {kTicks / 2, kTicks}) {
        SCOPED_TRACE(k);
        const vec3 moved = bodyMiddle(k) - first;
        EXPECT_LT(Length(moved - along * float(k)), 0.2f * Length(along) * float(k))
            << "the body where the cache has it at the frame";
    }
}

// An avatar imported from a rigged FBX file with its take (File > Import > FBX): the FBX export's
// dialog offers its animation. With the animation the file holds the body's mesh once, skinned to
// the skeleton it came with, and the take that moves the skeleton; without, the same mesh and
// skeleton and no take. The body's picture goes beside the first file, where the message names
// it, and the second export into the folder finds it there.
TEST(RiggedFbxExportRoad, TheSkinnedAvatarIsWrittenOnceWithItsSkeletonAndItsTake)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-rigged-fbx-export-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    Watcher& watcher = program.watcher;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    const QString rigged = QFileInfo(QStringLiteral("tests/fixtures/blender/body-walking.fbx")).absoluteFilePath();
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.action_ImportFBX, rigged, TickAutoScale);
    ASSERT_TRUE(Library::GetMainTimeLine().HasJointMotion()) << "the take comes with the avatar";

    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated);
        const QString path = folder.filePath(animated ? QStringLiteral("walking.fbx") : QStringLiteral("still.fbx"));
        bool offered = false;
        bool unticked = false;
        ExportFromMenu(*window, watcher, window->ui.action_ExportFBX, path, [&](DialogImportOBJ& options) {
            offered = options.animationCheckBox->isEnabled() && options.animationCheckBox->isChecked();
            if (!animated) {
                // A click on the box's mark, once the dialog has laid itself out.
                QCheckBox* box = options.animationCheckBox;
                // A box that never shows takes no click, and the tick checked below says so.
                (void)QTest::qWaitFor([box] { return box->isVisible() && box->height() > 0; });
                QTest::qWait(50);
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
                unticked = !box->isChecked();
            }
        });
        if (!animated) {
            EXPECT_TRUE(unticked) << "the click takes the animation out";
        }
        EXPECT_TRUE(offered) << "the dialog offers the avatar's animation";
        const std::unique_ptr<FbxScene> back = ReadFbx(path);
        ASSERT_NE(back, nullptr);
        std::vector<const FbxNode*> bodies;
        for (const FbxNode* node : back->Nodes())
            if (node->GetMesh() != nullptr && node->GetName().startsWith(QLatin1String("Body")))
                bodies.push_back(node);
        ASSERT_EQ(bodies.size(), 1u) << "the body's mesh once, not again unskinned";
        const FbxSkin* skin = bodies.front()->GetMesh()->GetSkin(0);
        ASSERT_NE(skin, nullptr);
        QStringList joints;
        for (int c = 0; c < skin->GetClusterCount(); ++c)
            if (const FbxNode* link = skin->GetCluster(c)->GetLink())
                joints.push_back(link->GetName());
        joints.sort();
        EXPECT_EQ(joints, (QStringList{QStringLiteral("Head"), QStringLiteral("Hips"), QStringLiteral("Spine")}));
        if (!animated) {
            EXPECT_EQ(back->GetAnimStackCount(), 0) << "no take without the animation";
            continue;
        }
        ASSERT_GE(back->GetAnimStackCount(), 1);
        back->SetCurrentAnimationStack(back->GetAnimStack(0));
        const FbxNode* spine = FindFbxNode(back->GetRootNode(), QStringLiteral("Spine"));
        ASSERT_NE(spine, nullptr);
        const FbxAnimStack* take = back->GetAnimStack(0);
        // The take bends the spine a quarter turn half-way and back.
        double widest = 0.0;
        const FbxAMatrix rest = spine->EvaluateLocalTransform(take->start);
        for (int step = 0; step <= 10; ++step) {
            const FbxTime at(take->start.Get() + (take->stop.Get() - take->start.Get()) * step / 10);
            const FbxVector4 r = spine->EvaluateLocalTransform(at).GetR();
            const FbxVector4 r0 = rest.GetR();
            widest = std::max({widest, std::fabs(r[0] - r0[0]), std::fabs(r[1] - r0[1]), std::fabs(r[2] - r0[2])});
        }
        EXPECT_NEAR(widest, 90.0, 5.0);
    }
    EXPECT_EQ(watcher.boxes,
              (QStringList{QStringLiteral("Exported to %1.\nAlso written beside it: body-skin.png")
                               .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("walking.fbx")))),
                           QStringLiteral("Exported to %1.")
                               .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("still.fbx"))))}));
    EXPECT_EQ(ReadAll(folder.filePath(QStringLiteral("body-skin.png"))),
              ReadAll(QStringLiteral("tests/fixtures/blender/body-skin.png")));
}

// The road both walked exports start on: a skirt draped, File > Open > Joint Motion the walk,
// ANIMATION, Record for the given ticks of the program's clock, Record again and Go To Start.
void RecordSkirtWalking(StartedProgram& program, const QString& walk, int ticks, DrapedSkirt& skirt)
{
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*window, 10, skirt));
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    ASSERT_TRUE(Library::GetMainTimeLine().HasJointMotion()) << "the walk moves the avatar";
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    for (int tick = 0; tick < ticks; ++tick)
        GiveTick(*window);
    window->StartView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
}

// With a walk: File > Open > Joint Motion, the skirt recorded while the body walks, Go To Start and
// File > Export > OBJ Sequence with the dialog's choices as it opens (every piece, every avatar, the
// whole recording). Each file holds the body as it stood at its frame, with the skirt on it: the
// body walks from the first file to the last, a metre and more, and the skirt goes with it. Every
// file held the body as it stood when the export began, and the skirt walked away from it.
TEST(WalkedObjSequenceRoad, EachFileHoldsTheBodyAsItStoodAtItsFrameWithTheSkirtOnIt)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    constexpr int kTicks = 45;
    StartedProgram program(QStringLiteral("velira-walked-obj-sequence-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    Watcher& watcher = program.watcher;
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(RecordSkirtWalking(program, walk, kTicks, skirt));
    const JointPose standing = PoseOf(MovedJoints());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MeshExportOption option;
    ExportFromMenu(*window, watcher, window->ui.actionOBJ_Sequence, folder.filePath(QStringLiteral("walk.obj")),
                   [&](DialogImportOBJ& options) {
                       QObject::connect(&options, &QDialog::accepted, &options, [&] { option = options.option; });
                   });
    EXPECT_EQ(PoseOf(MovedJoints()), standing) << "the body stands as it stood before the export";

    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    ASSERT_EQ(recorded.front()->frameTimes.size(), std::size_t(kTicks + 1));
    // Each file holds the skirt first, the recording's points, then the body.
    std::vector<vec3> skirtPoints;
    ASSERT_TRUE(recorded.front()->ReadFrame(0, skirtPoints));
    const std::size_t garment = skirtPoints.size();
    struct Written
    {
        std::vector<vec3> body;
        Box skirt;
    };
    const auto read = [&](int k) {
        char name[32];
        std::snprintf(name, sizeof name, "walk_%07d.obj", k + 1);
        std::vector<vec3> all = ObjVertices(folder.filePath(QLatin1String(name)));
        Written written;
        EXPECT_GT(all.size(), garment) << name << ": the skirt and the body";
        for (std::size_t v = 0; v < all.size(); ++v) {
            if (v < garment)
                written.skirt.Add(all[v]);
            else
                written.body.push_back(all[v]);
        }
        return written;
    };
    const Written first = read(0);
    const Written last = read(kTicks);
    ASSERT_EQ(first.body.size(), last.body.size());
    const auto middle = [](const std::vector<vec3>& points) {
        vec3 sum(0.f, 0.f, 0.f);
        for (const vec3& point : points)
            sum = sum + point / float(points.size());
        return sum;
    };
    EXPECT_GT(Length(middle(last.body) - middle(first.body)), 500.f * option.scale) << "the body walks";
    // The skirt round the body: the body's hips and thighs lie inside the skirt's box.
    const auto inside = [](const Written& written) {
        int count = 0;
        for (const vec3& point : written.body)
            count += point.x > written.skirt.low.x && point.x < written.skirt.high.x && point.y > written.skirt.low.y &&
                             point.y < written.skirt.high.y && point.z > written.skirt.low.z &&
                             point.z < written.skirt.high.z
                         ? 1
                         : 0;
        return count;
    };
    EXPECT_GT(inside(first), 500);
    EXPECT_GT(inside(last), inside(first) / 2) << "the skirt stays on the body";
    EXPECT_TRUE(watcher.internalErrors.isEmpty());
}

// With a walk: File > Open > Joint Motion, the skirt recorded while the body walks, Go To Start and
// File > Export > FBX with the dialog's choices as it opens (Animation and Cache Animation ticked).
// The file carries the walk as a take of the avatar's skeleton beside the skirt's cache: the
// program's reader and assimp find the take, with a key a frame, and Blender plays it as the
// armature's action, the hips walking as far as the body walks on the time line. The file held no
// take, and the body stood still in the pose of the moment.
TEST(WalkedFbxExportRoad, TheFileCarriesTheWalkAsATakeThatBlenderAndAssimpPlay)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-walked-fbx-export-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    Watcher& watcher = program.watcher;
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(RecordSkirtWalking(program, walk, 20, skirt));
    watcher.boxes.clear();

    // How far the walk carries the hips, in millimetres, from its first key to its last.
    const AnimationController& timeLine = Library::GetMainTimeLine();
    const TransformerAnimation* hipsKeys = nullptr;
    float motionLength = 0.f;
    for (std::uint32_t i = 0; i < timeLine.instances.size(); ++i)
        if (const auto* moves = dynamic_cast<const ArticulatedBodyAnimation*>(timeLine.instances[i].animation)) {
            motionLength = timeLine.GetInstanceEndTime(i) - timeLine.GetInstanceBeginTime(i);
            for (const auto& channel : moves->channels)
                if (channel->target != nullptr && channel->target->GetName() == QLatin1String("Hips"))
                    hipsKeys = channel.get();
        }
    ASSERT_NE(hipsKeys, nullptr);
    ASSERT_GE(hipsKeys->keys.size(), 2u);
    const auto* hipsParent = dynamic_cast<const Transformer3D*>(hipsKeys->target->parent);
    ASSERT_NE(hipsParent, nullptr);
    const float travel = Length(hipsParent->world.TransformPoint(hipsKeys->keys.back().matrix.GetTranslation()) -
                                hipsParent->world.TransformPoint(hipsKeys->keys.front().matrix.GetTranslation()));
    ASSERT_GT(travel, 500.f) << "the walk carries the body on";
    const JointPose standing = PoseOf(MovedJoints());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("walk.fbx"));
    bool animation = false;
    bool cache = false;
    ExportFromMenu(*window, watcher, window->ui.action_ExportFBX, path, [&](DialogImportOBJ& options) {
        animation = options.animationCheckBox->isEnabled() && options.animationCheckBox->isChecked();
        cache = options.cacheAnimationCheckBox->isEnabled() && options.cacheAnimationCheckBox->isChecked();
    });
    ASSERT_TRUE(animation) << "the dialog offers the avatar's motion";
    ASSERT_TRUE(cache) << "and the skirt's recording";
    ASSERT_EQ(watcher.boxes.size(), 1);
    EXPECT_TRUE(watcher.boxes.front().contains(QStringLiteral("walk.mc")) &&
                watcher.boxes.front().contains(QStringLiteral("walk.xml")))
        << watcher.boxes.front().toStdString();
    EXPECT_EQ(PoseOf(MovedJoints()), standing) << "the body stands as it stood before the export";
    const int frames = int(std::floor(motionLength * float(timeLine.frameRate) + 1e-3f)) + 1;

    // The program's reader: a take that moves the hips.
    const std::unique_ptr<FbxScene> back = ReadFbx(path);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetAnimStackCount(), 1);
    const FbxNode* hips = FindFbxNode(back->GetRootNode(), QStringLiteral("Hips"));
    ASSERT_NE(hips, nullptr);
    const FbxNodeKeys* keys =
        back->GetAnimStack(0)->GetMember(0) != nullptr ? back->GetAnimStack(0)->GetMember(0)->FindKeys(hips) : nullptr;
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(int(keys->translations.size()), frames) << "a key a frame";

    // assimp: one animation whose hips channel is keyed every frame and moves.
    const aiScene* independent = aiImportFile(QFile::encodeName(path).constData(), 0);
    ASSERT_NE(independent, nullptr) << aiGetErrorString();
    const auto release = qScopeGuard([independent] { aiReleaseImport(independent); });
    ASSERT_EQ(independent->mNumAnimations, 1u);
    const aiAnimation* take = independent->mAnimations[0];
    EXPECT_GT(take->mDuration, 0.0);
    const aiNodeAnim* hipsChannel = nullptr;
    for (unsigned int c = 0; c < take->mNumChannels; ++c)
        if (QString::fromUtf8(take->mChannels[c]->mNodeName.C_Str()).startsWith(QLatin1String("Hips")))
            hipsChannel = take->mChannels[c];
    ASSERT_NE(hipsChannel, nullptr);
    ASSERT_GE(hipsChannel->mNumPositionKeys, 2u);
    const aiVector3D moved =
        hipsChannel->mPositionKeys[hipsChannel->mNumPositionKeys - 1].mValue - hipsChannel->mPositionKeys[0].mValue;
    EXPECT_GT(moved.Length(), 0.0f);

    // Blender plays the take: the armature's action carries the hips as far as the walk does.
    VELIRA_REQUIRE_BLENDER();
    QString why;
    const QJsonObject read = VeliraTest::ReadFbxWithBlender(path, why);
    const QJsonObject armatures = read.value(QStringLiteral("armatures")).toObject();
    ASSERT_EQ(armatures.size(), 1) << why.toStdString();
    const QJsonObject action = armatures.begin()->toObject().value(QStringLiteral("action")).toObject();
    ASSERT_FALSE(action.isEmpty()) << "Blender finds an action";
    const QJsonArray at = action.value(QStringLiteral("roots")).toObject().value(QStringLiteral("Hips")).toArray();
    ASSERT_EQ(at.size(), 2);
    const auto point = [](const QJsonValue& value) {
        const QJsonArray xyz = value.toArray();
        return vec3(float(xyz[0].toDouble()), float(xyz[1].toDouble()), float(xyz[2].toDouble()));
    };
    EXPECT_NEAR(Length(point(at[1]) - point(at[0])), travel / 1000.f, 0.02f * travel / 1000.f)
        << "metres the hips walk in Blender";
    EXPECT_TRUE(watcher.internalErrors.isEmpty());
}

// The file dialog of an export and of a garment save, as a person meets them through the File
// menu, has the 3D window under it drawn as it stood: a frame drawn while the dialog is open shows
// the scene as before, where the dialog leaves it in view. The garment save held the window's
// drawing and turned it to its picture's view before it asked for the name: under its dialog the
// window drew nothing until the dialog closed.
TEST_F(BoxOverTheStageRoad, TheStageUnderASaveDialogIsDrawnAsItStood)
{
    window->StopView3DTimer();
    const QImage before = DrawnStage(*window);
    ASSERT_FALSE(before.isNull());
    QWidget* stage = window->view3DWidget;
    QStringList drawn;
    QStringList notDrawn;
    watcher.onShown = [&](QWidget* box) {
        const bool dialog = qobject_cast<QFileDialog*>(box) != nullptr;
        // The box that tells where an export went stands over the window as it was drawn.
        auto* message = qobject_cast<DialogMessageBox*>(box);
        const bool told =
            message != nullptr && message->messageLabel->toPlainText().startsWith(QLatin1String("Exported "));
        if (!dialog && !told)
            return;
        QImage under;
        if (dialog) {
            under = DrawnStage(*window);
        } else {
            // The window made to paint now, whether or not it may draw a frame.
            stage->repaint();
            QCoreApplication::processEvents();
            under = ScreenOf(stage);
        }
        // The pixels outside the dialog, with a margin for its frame.
        const QRect covered = QRect(stage->mapFromGlobal(box->frameGeometry().topLeft()), box->frameGeometry().size())
                                  .adjusted(-12, -12, 12, 12);
        int differing = 0;
        int compared = 0;
        for (int y = 0; !under.isNull() && y < under.height(); y += 2)
            for (int x = 0; x < under.width(); x += 2)
                if (!covered.contains(x, y)) {
                    ++compared;
                    differing += ColourDistance(under.pixel(x, y), before.pixel(x, y)) > 24 ? 1 : 0;
                }
        const bool same = !under.isNull() && compared > 1000 && differing < compared / 200;
        (same ? drawn : notDrawn) << (told ? message->messageLabel->toPlainText() : box->windowTitle());
        if (!same)
            Shot(frame, QStringLiteral("save-dialog-over-stage-") + QString::number(notDrawn.size()));
    };
    ExportFromMenu(*window, watcher, window->ui.actionPoint_Cache, Path("points.pc2"));
    UseFileMenu(*window, watcher, window->ui.menu_SaveFile, window->ui.action_FileSaveCloth, Path("skirt.zpac"));
    watcher.onShown = {};
    EXPECT_TRUE(notDrawn.isEmpty()) << "not drawn under: " << notDrawn.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(drawn.size(), 3) << "the export's dialog and its result, the save's dialog";
    EXPECT_TRUE(QFileInfo::exists(Path("skirt.zpac")));
    EXPECT_TRUE(watcher.internalErrors.isEmpty());
}

// The middle of a button as the 3D window draws it and the exports write it: its style's head
// placed by the button's matrix.
vec3 DrawnButtonMiddle(const ButtonHead& button)
{
    const Shape* head = button.StyleHead();
    if (head == nullptr || head->GetVertexCount() == 0)
        return vec3(NAN, NAN, NAN);
    const float* xyz = head->GetPositionData();
    vec3 sum(0.f, 0.f, 0.f);
    for (quint32 v = 0; v < head->GetVertexCount(); ++v)
        sum = sum + button.PlacementMatrix.TransformPoint(vec3(xyz[3 * v], xyz[3 * v + 1], xyz[3 * v + 2])) /
                        float(head->GetVertexCount());
    return sum;
}

// How far the point lies from the nearest of the points; huge without points.
float NearestOf(const vec3& point, const std::vector<vec3>& points)
{
    float nearest = 1e30f;
    for (const vec3& p : points)
        nearest = std::min(nearest, Length(p - point));
    return nearest;
}

vec3 MiddleOf(const std::vector<vec3>& points)
{
    vec3 sum(0.f, 0.f, 0.f);
    for (const vec3& p : points)
        sum = sum + p / float(points.size());
    return points.empty() ? vec3(NAN, NAN, NAN) : sum;
}

// The vertices that the faces under each material of an OBJ file use.
std::map<QString, std::vector<vec3>> ObjVerticesByMaterial(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<vec3> points;
    std::map<QString, std::set<int>> used;
    QString material;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() == 4 && fields[0] == "v")
            points.emplace_back(fields[1].toFloat(), fields[2].toFloat(), fields[3].toFloat());
        else if (fields[0] == "usemtl" && fields.size() == 2)
            material = QString::fromUtf8(fields[1]);
        else if (fields[0] == "f")
            for (qsizetype k = 1; k < fields.size(); ++k)
                used[material].insert(fields[k].split('/').front().toInt() - 1);
    }
    std::map<QString, std::vector<vec3>> found;
    for (const auto& [name, vertices] : used)
        for (const int v : vertices)
            if (v >= 0 && std::size_t(v) < points.size())
                found[name].push_back(points[std::size_t(v)]);
    return found;
}

// The skirt with a button on its front (a garment this program saved), opened with YES to its pose
// and size, the walk opened from File > Open > Joint Motion, ANIMATION, the skirt recorded while the
// body walks, the ruler clicked half way: the button sits on the skirt. File > Export > OBJ Sequence
// and then File > Export > FBX (Animation and Cache Animation ticked) with the dialog's choices, the
// skirt shown thick as their Thick shows it: after each the 3D window shows the button where it sat,
// on the skirt of that frame; each OBJ file holds the button on its frame's skirt, and so does the
// FBX file (as the program's reader, assimp and Blender read it) and every frame of its cache. The export left the
// button where the last frame had it while the skirt went back to the frame shown: it floated off the skirt in the
// window, and the FBX written after the OBJ sequence held it there, metres from the cloth.
TEST(WalkedButtonExportRoad, AnExportPutsTheButtonBackOnTheSkirtAndEveryFrameHoldsItOnItsFramesSkirt)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-walked-button-export-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    Watcher& watcher = program.watcher;
    PatternEditor* editor = Library::GetPatternEditor();
    watcher.poseAndSize = true;
    UseFileMenu(*window, watcher, window->ui.menu_OpenFile, window->ui.action_FileLoadCloth,
                VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3u; }, 20000)) << "the panels and the button";
    watcher.poseAndSize = false;
    UseFileMenu(*window, watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    ASSERT_TRUE(Library::GetMainTimeLine().HasJointMotion()) << "the walk moves the avatar";
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    const std::vector<ButtonHead*> buttons = VeliraTest::ButtonsOf(cloth->patterns);
    ASSERT_EQ(buttons.size(), 1u);
    ButtonHead& button = *buttons.front();
    const Pattern* host = button.GetHostPattern();
    ASSERT_NE(host, nullptr);
    // The materials the skirt's panels wear, and the button's, which the panels do not wear.
    QStringList skirtMaterials;
    for (const Pattern* piece : cloth->patterns)
        if (piece != &button)
            for (const MatMesh* part : piece->matShape->matMeshes)
                if (part->GetMaterial() != nullptr && !skirtMaterials.contains(part->GetMaterial()->GetName()))
                    skirtMaterials << part->GetMaterial()->GetName();
    const QString buttonMaterial = button.GetFabric()->GetMaterial(0)->GetName();
    ASSERT_FALSE(skirtMaterials.contains(buttonMaterial));

    // Recorded while the body walks, then the ruler half way.
    constexpr int kTicks = 90;
    constexpr int kShown = 60;
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    for (int tick = 0; tick < kTicks; ++tick)
        GiveTick(*window);
    window->StartView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    ASSERT_EQ(recorded.front()->frameTimes.size(), std::size_t(kTicks + 1));
    ClickRuler(*window->animationEditor, recorded.front()->frameTimes[kShown]);
    window->StopView3DTimer();
    // The skirt shown thick (Display > 3D Garment Rendering Style), as the export options' Thick
    // shows a garment at rest: the window is to differ by the button alone.
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay, window->ui.menu_Display_3DGarment_Rendering_Style},
                   window->ui.action_ClothThick);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ui.action_ClothThick->isChecked(); }));
    window->StopView3DTimer();
    // A button sits on its cloth: its middle lies within a few millimetres of the nearest point of
    // the panel it is sewn to. A frame of the walk carries the body some 40 mm on.
    constexpr float kOnCloth = 15.f;
    const vec3 shown = DrawnButtonMiddle(button);
    ASSERT_LT(NearestOf(shown, Positions3D(*host)), kOnCloth) << "the ruler shows the button on the skirt";
    View3DWidget* stage = window->view3DWidget;
    const QRect around = QRect(StagePixel(*stage, shown), QSize(1, 1)).adjusted(-40, -40, 40, 40) & stage->rect();
    ASSERT_GT(around.width(), 40);
    const QImage before = DrawnStage(*window);
    Shot(frame, QStringLiteral("walked-button-before-export"));
    const auto putBack = [&](const char* name) {
        SCOPED_TRACE(name);
        EXPECT_LT(Length(DrawnButtonMiddle(button) - shown), 0.1f) << "the export puts the button back";
        EXPECT_LT(NearestOf(DrawnButtonMiddle(button), Positions3D(*host)), kOnCloth) << "on the skirt";
        const QImage after = DrawnStage(*window);
        Shot(frame, QStringLiteral("walked-button-after-") + QLatin1String(name));
        EXPECT_LT(Differing(after, before, around), 0.005) << "the window shows the button where it sat";
    };

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MeshExportOption sequence;
    ExportFromMenu(*window, watcher, window->ui.actionOBJ_Sequence, folder.filePath(QStringLiteral("walk.obj")),
                   [&](DialogImportOBJ& options) {
                       QObject::connect(&options, &QDialog::accepted, &options, [&] { sequence = options.option; });
                   });
    ASSERT_GT(sequence.scale, 0.f);
    putBack("obj-sequence");
    for (const int k : {0, kShown, kTicks - 10, kTicks}) {
        char name[32];
        std::snprintf(name, sizeof name, "walk_%07d.obj", k + 1);
        SCOPED_TRACE(name);
        const std::map<QString, std::vector<vec3>> parts = ObjVerticesByMaterial(folder.filePath(QLatin1String(name)));
        std::vector<vec3> skirtPoints;
        for (const QString& material : skirtMaterials)
            if (const auto at = parts.find(material); at != parts.end())
                skirtPoints.insert(skirtPoints.end(), at->second.begin(), at->second.end());
        const auto at = parts.find(buttonMaterial);
        ASSERT_TRUE(at != parts.end() && !skirtPoints.empty()) << "the file holds the skirt and its button";
        EXPECT_LT(NearestOf(MiddleOf(at->second), skirtPoints), kOnCloth * sequence.scale)
            << "the button on its frame's skirt";
    }

    const QString fbx = folder.filePath(QStringLiteral("walk.fbx"));
    MeshExportOption option;
    bool animation = false;
    bool cache = false;
    ExportFromMenu(*window, watcher, window->ui.action_ExportFBX, fbx, [&](DialogImportOBJ& options) {
        animation = options.animationCheckBox->isEnabled() && options.animationCheckBox->isChecked();
        cache = options.cacheAnimationCheckBox->isEnabled() && options.cacheAnimationCheckBox->isChecked();
        QObject::connect(&options, &QDialog::accepted, &options, [&] { option = options.option; });
    });
    ASSERT_TRUE(animation && cache) << "the dialog offers the walk and the skirt's recording";
    ASSERT_GT(option.scale, 0.f);
    putBack("fbx");

    // The file's points as the cache numbers them, and the program's reader's mesh of the garment,
    // its polygons each under one of the node's materials (over the distinct points: a point of
    // the file is found by its place).
    FbxRecord records;
    QString error;
    ASSERT_TRUE(ReadFbxDocument(ReadAll(fbx), records, error)) << qPrintable(error);
    const FbxRecord* objects = records.Child("Objects");
    ASSERT_NE(objects, nullptr);
    const FbxRecord* geometry = nullptr;
    for (const auto& object : objects->children)
        if (object->name == "Geometry" && object->Value(1) != nullptr &&
            object->Value(1)->text == QByteArray("walk\0\1Geometry", 14))
            geometry = object.get();
    ASSERT_TRUE(geometry != nullptr && geometry->Child("Vertices") != nullptr);
    const std::vector<double> rest = geometry->Child("Vertices")->Value(0)->AsReals();
    std::map<std::array<long long, 3>, std::vector<int>> filePoints;
    const auto key = [](double x, double y, double z) {
        return std::array<long long, 3>{std::llround(x * 1000.0), std::llround(y * 1000.0), std::llround(z * 1000.0)};
    };
    for (std::size_t p = 0; p + 2 < rest.size(); p += 3)
        filePoints[key(rest[p], rest[p + 1], rest[p + 2])].push_back(int(p / 3));
    const std::unique_ptr<FbxScene> back = ReadFbx(fbx);
    ASSERT_NE(back, nullptr);
    const FbxNode* garment = FindFbxNode(back->GetRootNode(), QStringLiteral("walk"));
    ASSERT_TRUE(garment != nullptr && garment->GetMesh() != nullptr);
    const FbxMesh& mesh = *garment->GetMesh();
    const auto named = [&](const QString& material) {
        const auto at = std::find(garment->materialNames.begin(), garment->materialNames.end(), material);
        return at == garment->materialNames.end() ? -2 : int(at - garment->materialNames.begin());
    };
    std::set<int> buttonPoints;
    std::set<int> skirtPointSet;
    for (int p = 0; p < mesh.GetPolygonCount(); ++p) {
        const int material = mesh.GetMaterialIndex(p);
        const bool ofSkirt = std::any_of(skirtMaterials.begin(), skirtMaterials.end(),
                                         [&](const QString& name) { return material == named(name); });
        std::set<int>* into = material == named(buttonMaterial) ? &buttonPoints : ofSkirt ? &skirtPointSet : nullptr;
        for (int k = 0; into != nullptr && k < mesh.GetPolygonSize(p); ++k) {
            const FbxVector4& at = mesh.controlPoints.at(std::size_t(mesh.GetPolygonVertex(p, k)));
            const auto found = filePoints.find(key(at[0], at[1], at[2]));
            if (found != filePoints.end())
                into->insert(found->second.begin(), found->second.end());
        }
    }
    ASSERT_FALSE(buttonPoints.empty() || skirtPointSet.empty()) << "the garment's mesh holds the skirt and its button";
    // How far the button's points lie from the skirt's, among points numbered as the file's.
    const auto buttonOff = [&](const std::vector<double>& xyz) {
        std::vector<vec3> ofButton;
        std::vector<vec3> ofSkirt;
        for (const int p : buttonPoints)
            ofButton.emplace_back(float(xyz.at(3 * p)), float(xyz.at(3 * p + 1)), float(xyz.at(3 * p + 2)));
        for (const int p : skirtPointSet)
            ofSkirt.emplace_back(float(xyz.at(3 * p)), float(xyz.at(3 * p + 1)), float(xyz.at(3 * p + 2)));
        return NearestOf(MiddleOf(ofButton), ofSkirt);
    };
    EXPECT_LT(buttonOff(rest), kOnCloth * option.scale) << "the file's garment holds the button on the skirt";
    MayaCache frames;
    ASSERT_TRUE(ReadMayaCacheDescription(ReadAll(folder.filePath(QStringLiteral("walk.xml"))), frames, error))
        << qPrintable(error);
    ASSERT_TRUE(ReadMayaCacheData(ReadAll(folder.filePath(QStringLiteral("walk.mc"))), frames, error))
        << qPrintable(error);
    ASSERT_EQ(frames.channels.size(), 1u);
    ASSERT_EQ(frames.channels[0].samples.size(), std::size_t(kTicks + 1)) << "every recorded frame";
    for (const auto& [tick, points] : frames.channels[0].samples) {
        SCOPED_TRACE(tick);
        ASSERT_EQ(points.size(), rest.size());
        EXPECT_LT(buttonOff(points), kOnCloth * option.scale)
            << "every frame of the cache holds the button on its skirt";
    }

    // assimp parts the garment by material: the button's part lies on the skirt's.
    const aiScene* independent = aiImportFile(QFile::encodeName(fbx).constData(), 0);
    ASSERT_NE(independent, nullptr) << aiGetErrorString();
    const auto release = qScopeGuard([independent] { aiReleaseImport(independent); });
    std::vector<vec3> assimpButton;
    std::vector<vec3> assimpSkirt;
    for (unsigned int m = 0; m < independent->mNumMeshes; ++m) {
        const aiMesh* part = independent->mMeshes[m];
        aiString name;
        independent->mMaterials[part->mMaterialIndex]->Get(AI_MATKEY_NAME, name);
        const QString material = QString::fromUtf8(name.C_Str());
        std::vector<vec3>* into = material == buttonMaterial          ? &assimpButton
                                  : skirtMaterials.contains(material) ? &assimpSkirt
                                                                      : nullptr;
        for (unsigned int v = 0; into != nullptr && v < part->mNumVertices; ++v)
            into->emplace_back(part->mVertices[v].x, part->mVertices[v].y, part->mVertices[v].z);
    }
    ASSERT_FALSE(assimpButton.empty() || assimpSkirt.empty());
    EXPECT_LT(NearestOf(MiddleOf(assimpButton), assimpSkirt), kOnCloth * option.scale)
        << "assimp finds the button on the skirt";

    // Blender: the button's polygons lie inside the box of the skirt's, by its middle.
    VELIRA_REQUIRE_BLENDER();
    QString why;
    const QJsonObject read = VeliraTest::ReadFbxWithBlender(fbx, why);
    const QJsonObject places = read.value(QStringLiteral("meshes"))
                                   .toObject()
                                   .value(QStringLiteral("walk"))
                                   .toObject()
                                   .value(QStringLiteral("places"))
                                   .toObject();
    ASSERT_TRUE(places.contains(buttonMaterial)) << why.toStdString();
    const auto point = [](const QJsonValue& value) {
        const QJsonArray xyz = value.toArray();
        return vec3(float(xyz[0].toDouble()), float(xyz[1].toDouble()), float(xyz[2].toDouble()));
    };
    Box skirtBox;
    for (const QString& material : skirtMaterials)
        if (places.contains(material)) {
            skirtBox.Add(point(places.value(material).toObject().value(QStringLiteral("low"))));
            skirtBox.Add(point(places.value(material).toObject().value(QStringLiteral("high"))));
        }
    const vec3 middle = point(places.value(buttonMaterial).toObject().value(QStringLiteral("middle")));
    const float margin = kOnCloth / 1000.f;
    EXPECT_TRUE(middle.x > skirtBox.low.x - margin && middle.x < skirtBox.high.x + margin &&
                middle.y > skirtBox.low.y - margin && middle.y < skirtBox.high.y + margin &&
                middle.z > skirtBox.low.z - margin && middle.z < skirtBox.high.z + margin)
        << "Blender shows the button at (" << middle.x << ", " << middle.y << ", " << middle.z
        << ") m, the skirt from (" << skirtBox.low.x << ", " << skirtBox.low.y << ", " << skirtBox.low.z << ") to ("
        << skirtBox.high.x << ", " << skirtBox.high.y << ", " << skirtBox.high.z << ")";
    EXPECT_TRUE(watcher.internalErrors.isEmpty());
}

} // namespace export_road_test
