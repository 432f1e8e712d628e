// Commands of another program as they reach the main window: packets laid out byte by byte as a
// sender writes them, read by the packet reader, queued in the 3D view and carried out by its
// tick. Paths a peer names must be absolute; numbers that would steer a loader must make sense.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/Breket.h"
#include "engine/view/View3DBase.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RemotePacketBytes.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace Velira;
using VeliraTest::RemotePacketBytes;

namespace remote_commands_test {

class RemoteCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        view = window->GetView3D();
        editor = Library::GetPatternEditor();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        RemoveAvatars();
        window.reset();
    }
    // The packet through the reader and the view's queue; true once the tick has taken it.
    bool Send(const QByteArray& bytes)
    {
        std::unique_ptr<Breket> command = ReadBreket(bytes.constData(), std::int32_t(bytes.size()));
        if (!command)
            return false;
        view->QueueCommand(std::move(command));
        // The ticks the update timer would give, each once the last frame is drawn.
        return QTest::qWaitFor(
            [this] {
                view->Tick();
                return view->GetQueuedCommandCount() == 0;
            },
            5000);
    }
    bool SendPath(std::int32_t id, const QString& path)
    {
        return Send(RemotePacketBytes().Text(path.toUtf8()).Bytes(id));
    }
    QString FilePath(const char* name) const { return QDir(folder.path()).absoluteFilePath(QLatin1String(name)); }
    AvatarRoot* LoadAvatar(bool add)
    {
        const QString path = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
        if (path.isEmpty() || !view->LoadAvatar(path, add))
            return nullptr;
        return Avatar::Instance().GetCurrentAvatarRoot();
    }
    void RemoveAvatars()
    {
        if (view == nullptr)
            return;
        std::vector<AvatarRoot*> roots;
        Avatar::Instance().GetAvatarRoots(roots);
        for (AvatarRoot* root : roots)
            view->DeleteAvatar(root);
    }

    std::unique_ptr<VeliraRuzivodi> window;
    View3DBase* view = nullptr;
    PatternEditor* editor = nullptr;
    QTemporaryDir folder;
};

// The camera's projection and transformation written by 335 and 336 and read back by 2 and 3; a
// path that is not absolute, or holds a NUL, writes nothing wherever the program happens to run.
TEST_F(RemoteCommands, CameraFilesGoOnlyToAbsolutePaths)
{
    Camera* camera = view->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    const QString projection = FilePath("view.prj");
    const QString transformation = FilePath("view.trn");
    ASSERT_TRUE(SendPath(335, projection));
    ASSERT_TRUE(SendPath(336, transformation));
    EXPECT_TRUE(QFile::exists(projection));
    EXPECT_TRUE(QFile::exists(transformation));

    const QString relative = QStringLiteral("remote-relative.prj");
    QFile::remove(relative);
    ASSERT_TRUE(SendPath(335, relative));
    EXPECT_FALSE(QFile::exists(relative));
    QByteArray withNul = FilePath("cut").toUtf8();
    withNul += '\0';
    withNul += "rest.prj";
    ASSERT_TRUE(Send(RemotePacketBytes().Text(withNul).Bytes(335)));
    EXPECT_FALSE(QFile::exists(FilePath("cut")));
    EXPECT_FALSE(QDir(folder.path()).exists(QStringLiteral("cut")));

    // Loading the transformation back puts the moved camera where it was saved.
    const Matrix4 saved = camera->GetPlacement();
    Matrix4 moved = saved;
    moved.m[12] += 250.f;
    camera->SetPlacement(moved);
    ASSERT_NEAR(camera->GetPlacement().m[12], saved.m[12] + 250.f, 1e-2f);
    ASSERT_TRUE(SendPath(3, transformation));
    EXPECT_NEAR(camera->GetPlacement().m[12], saved.m[12], 1e-2f);
}

// 1001 loads a garment unless its file name is the open garment's, whether or not the file is
// there; any other file goes to the garment loader, which tells what is wrong with it (the files
// here hold no garment). 1333 with no pattern in the 2D window saves nothing.
TEST_F(RemoteCommands, GarmentCommandsKeepTheOpenGarmentAndSaveOnlyPieces)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    for (const char* name : {"coat.zpac", "other.zpac", "coat.pac"}) {
        QFile file(FilePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no garment");
    }
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(FilePath("coat.zpac"));
    const struct
    {
        const char* path;
        bool loaded;
    } cases[] = {
        {"coat.zpac", false},   // the open garment, there on disk
        {"other.zpac", true},   // another garment file
        {"coat.pac", true},     // the same base name in the other format is another file
        {"missing.zpac", true}, // not there: the loader says so
    };
    // The first tick runs the window's start-up steps, whose messages are none of the commands'.
    view->Tick();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path);
        boxes.shown.clear();
        ASSERT_TRUE(SendPath(1001, FilePath(entry.path)));
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        EXPECT_EQ(!boxes.shown.empty(), entry.loaded) << texts.join('\n').toStdString();
    }
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("/somewhere/coat.zpac"));
    boxes.shown.clear();
    ASSERT_TRUE(SendPath(1001, FilePath("coat.zpac")));
    EXPECT_TRUE(boxes.shown.empty()) << "the name decides, not the folder";

    ASSERT_TRUE(editor->patterns.empty());
    boxes.shown.clear();
    const QString garment = FilePath("saved.zpac");
    ASSERT_TRUE(SendPath(1333, garment));
    EXPECT_FALSE(QFile::exists(garment));
    EXPECT_TRUE(boxes.shown.empty());
}

// 3003 replaces the garment by the DXF file's pieces, 3004 adds them to it; a scale that is no
// positive number or an import kind of no reader does nothing.
TEST_F(RemoteCommands, PatternImportsReplaceOrAddByTheirCommand)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    const QString dxf = FilePath("dart.dxf");
    ASSERT_TRUE(
        QFile::copy(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf")), dxf));
    const auto import = [&](std::int32_t id, float scale, std::int32_t kind) {
        return Send(RemotePacketBytes().Float(scale).Int(0).Int(0).Int(kind).Text(dxf.toUtf8()).Bytes(id));
    };
    ASSERT_TRUE(import(3003, 1.f, 1));
    const std::size_t pieces = editor->patterns.size();
    ASSERT_GT(pieces, 0u);
    ASSERT_TRUE(import(3003, 1.f, 1));
    EXPECT_EQ(editor->patterns.size(), pieces) << "3003 replaces";
    ASSERT_TRUE(import(3004, 1.f, 1));
    EXPECT_EQ(editor->patterns.size(), 2 * pieces) << "3004 adds";
    ASSERT_TRUE(import(3004, std::numeric_limits<float>::quiet_NaN(), 1));
    ASSERT_TRUE(import(3004, -1.f, 1));
    ASSERT_TRUE(import(3004, 1.f, 7));
    EXPECT_EQ(editor->patterns.size(), 2 * pieces);
}

// 1006 adds a PacX file's pieces in the 2D window; the 3D window rests while the file is read and
// goes on afterwards, also when the file does not load, so later commands are still carried out.
TEST_F(RemoteCommands, PacxPiecesJoinThe2DWindowAndThe3DWindowGoesOn)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    const QString pacx = FilePath("front.pacx");
    QFile file(pacx);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
               "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
               "<BoundaryShape><PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"100\" Y=\"0\"/>"
               "<P X=\"100\" Y=\"50\"/><P X=\"0\" Y=\"50\"/></PointList>"
               "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
               "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
               "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
               "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
               "</BoundaryShape></Pattern></PacX>");
    file.close();
    // The update timer as the program's start makes it.
    view->CreateTimer();
    view->SetTimerRunning(true);
    ASSERT_TRUE(view->IsTimerActive());
    const std::size_t before = editor->patterns.size();
    ASSERT_TRUE(SendPath(1006, pacx));
    EXPECT_EQ(editor->patterns.size(), before + 1);
    EXPECT_TRUE(view->IsTimerActive());

    const QString broken = FilePath("broken.pacx");
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write("<no pacx");
    brokenFile.close();
    ASSERT_TRUE(SendPath(1006, broken));
    EXPECT_EQ(editor->patterns.size(), before + 1);
    EXPECT_TRUE(view->IsTimerActive()) << "a file that does not load leaves the window going on";
    view->SetTimerRunning(false);
    window->NewGarment();
}

// 2002 with 25 values makes values 3 to 27 the avatar's target sizes, reached over the packet's
// step count; a step count below one or a size that is not a positive number changes nothing.
TEST_F(RemoteCommands, AvatarSizeTakesTheValuesAfterTheCountAndRefusesNonsense)
{
    AvatarRoot* root = LoadAvatar(false);
    ASSERT_NE(root, nullptr);
    std::vector<float> present;
    root->body.GetSizeParameters(present);
    ASSERT_GE(present.size(), 25u);
    const auto packet = [&](float steps, float firstSize) {
        RemotePacketBytes bytes;
        bytes.Float(steps).Int(25);
        for (int i = 0; i < 27; ++i)
            bytes.Float(i < 2 ? 999.f : (i == 2 ? firstSize : present[std::size_t(i - 2)] * 1.05f));
        return bytes.Bytes(2002);
    };
    ASSERT_TRUE(Send(packet(0.f, 500.f)));
    EXPECT_FALSE(root->sizeMorphActive);
    ASSERT_TRUE(Send(packet(40.f, -3.f)));
    EXPECT_FALSE(root->sizeMorphActive);

    ASSERT_TRUE(Send(packet(40.f, present[0] * 1.05f)));
    ASSERT_EQ(root->targetSizeParameters.size(), present.size());
    EXPECT_FLOAT_EQ(root->targetSizeParameters[0], present[0] * 1.05f) << "the third value is the first size";
    EXPECT_FLOAT_EQ(root->targetSizeParameters[24], present[24] * 1.05f);
    EXPECT_FLOAT_EQ(root->sizeMorphFrames, 40.f);
    EXPECT_EQ(root->currentSizeParameters, present);
}

// 2667 switches "Show Avatar" off and hides the avatar; 2333 with two avatars warns once under
// "AVTSaveInfo" and writes the current avatar's file.
TEST_F(RemoteCommands, HideAndSaveTheAvatar)
{
    AvatarRoot* first = LoadAvatar(false);
    ASSERT_NE(first, nullptr);
    QAction* show = window->HostAction("action_AvatarHide");
    ASSERT_NE(show, nullptr);
    show->setChecked(true);
    ASSERT_TRUE(Send(RemotePacketBytes().Bytes(2667)));
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(first->IsShown());

    ASSERT_NE(LoadAvatar(true), nullptr);
    QSettings(Velira::GetVersionInfo().GetProductFullName(), QLatin1String(kMessageBoxSettingsStore))
        .remove(QStringLiteral("AVTSaveInfo"));
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    const QString path = FilePath("remote.avt");
    ASSERT_TRUE(SendPath(2333, path));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.key, QStringLiteral("AVTSaveInfo"));
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Only the last Avatar added will be saved. To save all "
                                                          "Avatars, save as a Project file."));
    EXPECT_TRUE(QFile::exists(path));
}

// 667 asks to save the work first: cancelling keeps the program running.
TEST_F(RemoteCommands, QuitAsksFirstAndCancelKeepsTheProgram)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Cancel);
    // Work with a piece: a garment without any has nothing to save and is not offered.
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    editor->patterns.push_back(&piece);
    struct PieceTakenBack
    {
        std::vector<Pattern*>& pieces;
        Pattern* piece;
        ~PieceTakenBack() { std::erase(pieces, piece); }
    } const takenBack{editor->patterns, &piece};
    window->MarkGarmentModified();
    ASSERT_TRUE(Send(RemotePacketBytes().Bytes(667)));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("File not saved. Do you want to save?"));
    EXPECT_TRUE(window->isVisible());
}

// 3008 imports a point cache onto the mesh the cache import's options choose when nobody changes
// them, the avatar's first skinned mesh, without showing the options; with no avatar loaded and no
// garment the options offer nothing and the cache moves nothing.
TEST_F(RemoteCommands, ACacheImportDrivesTheMeshTheOptionsChoose)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    AnimationController& timeLine = Library::GetMainTimeLine();
    // The time line lets go of the avatar's mesh before the avatar goes.
    struct TimeLineCleared
    {
        AnimationController& timeLine;
        ~TimeLineCleared() { timeLine.ClearAnimations(); }
    } const cleared{timeLine};
    ASSERT_NE(LoadAvatar(false), nullptr);
    std::vector<SkinController*> skins;
    ASSERT_NE(Avatar::Instance().GetAvatarNode(), nullptr);
    Avatar::Instance().GetAvatarNode()->CollectControllers(skins);
    ASSERT_FALSE(skins.empty());
    const std::uint32_t n = skins.front()->GetVertexCount();
    ASSERT_GT(n, 0u);
    const std::vector<float> times = {0.f, 1.f / 30.f};
    VertexCacheExport::CacheFrames frames;
    frames.times = &times;
    frames.last = 1;
    frames.pointCount = n;
    frames.points = [n](int i, std::vector<float>& points) {
        for (std::uint32_t k = 0; k < n; ++k)
            points.insert(points.end(), {float(k), float(i), 0.f});
    };
    const QString cache = FilePath("body.pc2");
    ASSERT_TRUE(VertexCacheExport::WritePointCache2File(cache, frames));
    const auto import = [&] {
        return Send(RemotePacketBytes()
                        .Float(100.f)
                        .Int(0)
                        .Int(1)
                        .Int(2)
                        .Int(0)
                        .Int(0)
                        .Int(0)
                        .Float(100.f)
                        .Float(30.f)
                        .Text(cache.toUtf8())
                        .Bytes(3008));
    };
    timeLine.ClearAnimations();
    ASSERT_TRUE(import());
    ASSERT_EQ(timeLine.instances.size(), 1u);
    auto* animation = dynamic_cast<DeformableBodyAnimation*>(timeLine.instances[0].animation);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->target, static_cast<InteractiveMesh*>(skins.front()));
    EXPECT_EQ(animation->name, QStringLiteral("body.pc2"));
    EXPECT_TRUE(boxes.shown.empty());

    timeLine.ClearAnimations();
    RemoveAvatars();
    ASSERT_TRUE(import());
    EXPECT_TRUE(timeLine.instances.empty());
}

} // namespace remote_commands_test
