// The project file of the main window, saved and opened again on a real X screen and on the engine
// as the program wires it: a scene with an avatar, a garment, a placed camera, lights and wind comes
// back as it was saved into a scene that had moved on; the manifest names the staged parts; a
// missing background image is left out and named; a damaged project or a save that cannot be done
// leaves the work and the earlier file as they were. Also the environment file's exact text.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SceneProp.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Services.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/project/ProjectManifest.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/view/View3DBase.h"
#include "platform/ReplacingFile.h"
#include "support/BuiltPrograms.h"
#include "support/ModalDialogs.h"
#include "support/ProjectArchive.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/SelectConveterRefreshFile.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/DialogInsertString.h"

#include "engine/pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

using namespace Velira;

namespace project_file_test {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether every box shown was told in words alone: an information box, no problem report.
bool AllInWords(const VeliraTest::RecordingMessageBoxService& boxes)
{
    return std::all_of(boxes.shown.begin(), boxes.shown.end(), [](const auto& box) {
        return box.request.boxType == MessageBoxType::Information && !box.request.coded;
    });
}

// Whether a box was shown whose text holds every one of the parts.
bool Told(const VeliraTest::RecordingMessageBoxService& boxes, const QStringList& parts)
{
    for (const auto& box : boxes.shown) {
        bool all = true;
        for (const QString& part : parts)
            all = all && box.request.text.contains(part);
        if (all)
            return true;
    }
    return false;
}

// A COLLADA stool whose file moves its one node 300 mm along X and 50 mm along Z and turns it a
// quarter round Z, as Blender writes every object's transform on its node.
const char* const kStoolDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset><unit name="millimeter" meter="0.001"/><up_axis>Y_UP</up_axis></asset>
  <library_geometries>
    <geometry id="seat" name="seat"><mesh>
      <source id="seat-positions"><float_array id="seat-positions-array" count="9">0 0 0 100 0 0 0 100 0</float_array>
        <technique_common><accessor source="#seat-positions-array" count="3" stride="3">
          <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
        </accessor></technique_common></source>
      <vertices id="seat-vertices"><input semantic="POSITION" source="#seat-positions"/></vertices>
      <triangles count="1"><input semantic="VERTEX" source="#seat-vertices" offset="0"/><p>0 1 2</p></triangles>
    </mesh></geometry>
  </library_geometries>
  <library_visual_scenes>
    <visual_scene id="Scene" name="Scene">
      <node id="Seat" name="Seat" type="NODE">
        <matrix sid="transform">0 -1 0 300 1 0 0 0 0 0 1 50 0 0 0 1</matrix>
        <instance_geometry url="#seat"/>
      </node>
    </visual_scene>
  </library_visual_scenes>
  <scene><instance_visual_scene url="#Scene"/></scene>
</COLLADA>
)";

using VeliraTest::WhenShown;

class ProjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<VeliraRuzivodi>();
        window->resize(1000, 700);
        window->move(20, 20);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(folder.isValid());
        scene = window->GetView3D();
        ASSERT_NE(scene, nullptr);
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        settings = Library::GetSimulationSettings().ToRecord();
        // A scene starts with its default fabric first in the list, which clearing the garment
        // releases.
        if (Library::Fabrics().empty())
            Library::CreateDefaultFabric();
        // The topstitch styles a garment brings go to the scene's list, which the program's start
        // would make.
        previousStyles = Library::GetTopStitchStyleList();
        styles.SetLinkedLibrary(&styleStore);
        Library::SetTopStitchStyleList(&styles);
    }
    void TearDown() override
    {
        RemoveAvatars();
        // The cloth built over the pieces goes with the garment.
        Library::RemoveClothController(Library::GetClothController());
        FreeMadePieces();
        window->NewGarment();
        Library::RemoveAllSceneProps();
        Library::GetSimulationSettings().ParseRecord(settings);
        editor->savedStackPos = editor->curStackPos;
        Library::SetTopStitchStyleList(previousStyles);
        window.reset();
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    // The scene's wind source, made by the environment reader when the scene has none yet.
    WindController* Wind()
    {
        if (Library::GetWindController() == nullptr) {
            const QString path = Path(QStringLiteral("calm.xml"));
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<Environment Version=\"1.0\"><IsWindActivated Value=\"false\" /></Environment>");
            file.close();
            EXPECT_TRUE(scene->LoadEnvironment(path));
        }
        return Library::GetWindController();
    }

    AvatarRoot* LoadAvatar()
    {
        const QString path = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
        EXPECT_FALSE(path.isEmpty()) << "the asset folder lacks the avatar";
        if (path.isEmpty() || !scene->LoadAvatar(path, false))
            return nullptr;
        return Avatar::Instance().GetCurrentAvatarRoot();
    }
    void RemoveAvatars()
    {
        std::vector<AvatarRoot*> roots;
        Avatar::Instance().GetAvatarRoots(roots);
        for (AvatarRoot* root : roots)
            scene->DeleteAvatar(root);
        Avatar::Instance().ResetAvatar();
        for (std::size_t kind = 0; kind < std::size_t(Library::CurrentFile::Count); ++kind)
            Library::GetCurrentFile(Library::CurrentFile(kind)).SetFile(QStringLiteral("NULL"));
    }
    // A square piece of side millimetres, named, of a fabric of the garment, imported from source
    // when one is given.
    void AddPiece(const char* name, float side, const QString& source = QString())
    {
        auto* fabric = new Fabric(QStringLiteral("Cotton"), false);
        fabric->visible = true;
        fabric->used = true;
        Library::Fabrics().push_back(fabric);
        auto* piece = new Pattern();
        piece->SetFabric(fabric);
        PatternTest::BuildStraightOutline(*piece, {{0, 0}, {side, 0}, {side, side}, {0, side}}, true);
        PatternTest::MeshSquare(*piece);
        int front = 0;
        piece->UpdateTextureCoordinates(front);
        piece->name = QString::fromLatin1(name);
        piece->gid.text = source;
        ++piece->referCount;
        editor->patterns.push_back(piece);
        madePieces.push_back(piece);
    }
    // The pieces made here belong to no library list: they leave the editor and are freed before
    // the garment is cleared, while their fabrics still live.
    void FreeMadePieces()
    {
        Library::RemoveClothController(Library::GetClothController());
        for (Pattern* piece : madePieces) {
            const auto held = std::find(editor->patterns.begin(), editor->patterns.end(), piece);
            if (held != editor->patterns.end()) {
                editor->patterns.erase(held);
                piece->MinusRefer();
            }
            if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
                library->RemoveFabricShape(piece);
            piece->DetachFromParent();
            delete piece;
        }
        madePieces.clear();
    }
    std::vector<Light*> Lights() const
    {
        std::vector<Light*> lights;
        scene->CollectLights(lights);
        return lights;
    }
    QStringList PieceNames() const
    {
        QStringList names;
        for (const Pattern* piece : editor->GetPatterns())
            names.append(piece->name);
        return names;
    }
    // The members of a saved project, extracted into a folder of their own.
    QStringList Members(const QString& project)
    {
        QString content;
        bool temporary = false;
        QString log;
        EXPECT_TRUE(MakeContentToFile(project, FileKindNumber::ZPRJ, content, temporary, log)) << qPrintable(log);
        QStringList files;
        QString extracted;
        EXPECT_TRUE(UnzipToTemporaryFolder(content, files, extracted, log, true)) << qPrintable(log);
        return files;
    }
    static QString Member(const QStringList& files, const QString& name)
    {
        for (const QString& file : files)
            if (QFileInfo(file).fileName() == name)
                return file;
        return QString();
    }

    QTemporaryDir folder;
    std::unique_ptr<VeliraRuzivodi> window;
    View3DBase* scene = nullptr;
    PatternEditor* editor = nullptr;
    std::vector<Pattern*> madePieces;
    QByteArray settings;
    TopStitchStylePropertyLibrary* previousStyles = nullptr;
    ElementPointerLibrary<TopStitchStyleProperty> styleStore{true};
    TopStitchStylePropertyLibrary styles;
};

TEST_F(ProjectFile, ASavedSceneOpensBackAsItWasIntoASceneThatMovedOn)
{
    AvatarRoot* avatar = LoadAvatar();
    ASSERT_NE(avatar, nullptr);
    AddPiece("Front", 300.f);
    AddPiece("Back", 320.f);
    Camera* camera = scene->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    const Matrix4 placement = Matrix4::Translation(vec3(120.f, 900.f, 2400.f));
    camera->SetPlacement(placement);
    scene->CreateLights(1);
    ASSERT_FALSE(Lights().empty());
    Light* light = Lights().front();
    light->local = Matrix4::Translation(vec3(10.f, 20.f, 30.f));
    light->diffuse = vec4(0.5f, 0.25f, 1.0f, 1.0f);
    const std::size_t lightCount = Lights().size();
    WindController* wind = Wind();
    ASSERT_NE(wind, nullptr);
    wind->SetActivated(true);
    wind->SetStrength(321.f);
    wind->position = vec3(1.f, 2.f, 3.f);
    Library::GetSimulationSettings().SetTimeStep(0.02f);

    VeliraTest::RecordingMessageBoxService boxes;
    const QString project = Path(QStringLiteral("My.Dress.ZPrj"));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
    // Beside the project lies the 3D window's picture at the window's size, the avatar in it.
    const QImage thumbnail(Path(QStringLiteral("My.Dress.png")));
    WidgetShots::SaveImage(thumbnail, QStringLiteral("project-thumbnail"));
    EXPECT_EQ(thumbnail.size(), window->view3DWidget->size());
    EXPECT_GT(WidgetShots::DistinctColours(thumbnail, thumbnail.rect()), 20);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Project).path, project);
    FileInfoHeader header(project);
    EXPECT_TRUE(header.valid);
    EXPECT_EQ(header.kind, FileKindNumber::ZPRJ);

    // The manifest names the staged parts by bare file name; the avatar files take the base name
    // before the first dot.
    const QStringList members = Members(project);
    for (const char* name :
         {"My.Dress.osw", "My.Dress.xml", "My.Dress.cmt", "My.Dress.cmp", "My_0.avt", "My.Dress.zpac", "My.Dress.smp"})
        EXPECT_FALSE(Member(members, QLatin1String(name)).isEmpty()) << name;
    ProjectManifest manifest;
    ASSERT_EQ(manifest.Parse(Bytes(Member(members, QStringLiteral("My.Dress.osw")))), ProjectManifest::Status::Read);
    EXPECT_EQ(manifest.version, 9);
    EXPECT_EQ(manifest.avatars, QStringList{QStringLiteral("My_0.avt")});
    EXPECT_EQ(manifest.garment, QStringLiteral("My.Dress.zpac"));
    EXPECT_EQ(manifest.animation, QStringLiteral("NULL"));
    EXPECT_TRUE(manifest.sceneProps.empty());
    const QByteArray manifestText = Bytes(Member(members, QStringLiteral("My.Dress.osw")));
    EXPECT_TRUE(manifestText.contains("SceneProp Count: 0|^^|ScenePropModel: NULL|^^|"));
    EXPECT_FALSE(manifestText.contains('\n'));
    // The simulation settings too: the folder the parts were staged in is gone once the file is
    // written, and no business of whoever opens it.
    EXPECT_TRUE(manifestText.endsWith("|^^|SimulationProperties: My.Dress.smp|^^|")) << manifestText.constData();
    EXPECT_FALSE(manifestText.contains('/')) << "no part is named by a path";

    // The scene moves on: another camera place, other lights and wind, no garment, no avatar.
    camera->SetPlacement(Matrix4::Translation(vec3(0.f, 0.f, 500.f)));
    scene->CreateLights(0);
    wind->SetActivated(false);
    wind->SetStrength(5.f);
    Library::GetSimulationSettings().SetTimeStep(0.05f);
    FreeMadePieces();
    window->NewGarment();
    RemoveAvatars();
    ASSERT_TRUE(editor->GetPatterns().empty());

    ASSERT_TRUE(window->OpenProjectFile(project));
    EXPECT_EQ(PieceNames(), (QStringList{QStringLiteral("Front"), QStringLiteral("Back")}));
    std::vector<AvatarRoot*> roots;
    Avatar::Instance().GetAvatarRoots(roots);
    EXPECT_EQ(roots.size(), 1u);
    camera = scene->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(camera->GetPlacement()[i], placement[i], 1e-2f) << i;
    ASSERT_EQ(Lights().size(), lightCount);
    const Light* reopened = Lights().front();
    EXPECT_NEAR(reopened->local(0, 3), 10.f, 1e-4f);
    EXPECT_NEAR(reopened->local(2, 3), 30.f, 1e-4f);
    // Channels travel as whole numbers out of 255.
    EXPECT_NEAR(reopened->diffuse.y, 63.f / 255.f, 1e-5f);
    wind = Library::GetWindController();
    ASSERT_NE(wind, nullptr);
    EXPECT_TRUE(wind->IsActivated());
    EXPECT_FLOAT_EQ(wind->GetStrength(), 321.f);
    EXPECT_FLOAT_EQ(wind->position.z, 3.f);
    EXPECT_FLOAT_EQ(Library::GetSimulationSettings().timeStep, 0.02f);
    EXPECT_FALSE(window->IsModified());
}

// A scene prop goes into the project with its import options and its placement, and comes back
// from it where it stood.
TEST_F(ProjectFile, AScenePropComesBackWhereItStood)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QFile chair(Path(QStringLiteral("chair.obj")));
    ASSERT_TRUE(chair.open(QIODevice::WriteOnly));
    chair.write("v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2 3\n");
    chair.close();
    Matrix4 placement = Matrix4::Translation(vec3(5.f, 6.f, 7.f));
    placement.m[0] = 0.f;
    placement.m[1] = 1.f;
    placement.m[4] = -1.f;
    placement.m[5] = 0.f;
    ASSERT_NE(scene->LoadSceneProp(chair.fileName(), 2.f, false, 2, 1, 0, true, false, false, placement), nullptr);
    const QString project = Path(QStringLiteral("Stage.ZPrj"));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    Library::RemoveAllSceneProps();
    ASSERT_EQ(Library::GetScenePropCount(), 0u);

    ASSERT_TRUE(window->OpenProjectFile(project));
    ASSERT_EQ(Library::GetScenePropCount(), 1u);
    const SceneProp* prop = Library::GetSceneProp(Library::GetScenePropIdAt(0));
    ASSERT_NE(prop, nullptr);
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(prop->GetModelMatrix().m[k], placement.m[k], 1e-4f) << k;
    EXPECT_FLOAT_EQ(prop->GetScale(), 2.f);
    EXPECT_EQ((std::array{prop->GetXAxis(), prop->GetYAxis(), prop->GetZAxis()}), (std::array{2, 1, 0}));
    EXPECT_TRUE(prop->IsInvertX());
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
}

// An OBJ prop's material library whose suffix is written in capitals (as files made on Windows
// often are) goes into the project beside the OBJ: only the exact suffix "mtl" was taken, so the
// opened project's prop had lost its material once the imported files were gone.
TEST_F(ProjectFile, AnObjPropsMaterialLibraryWithACapitalSuffixTravelsInItsProject)
{
    QDir(folder.path()).mkdir(QStringLiteral("imported"));
    const QString obj = Path(QStringLiteral("imported/crate.obj"));
    const QString mtl = Path(QStringLiteral("imported/Crate.MTL"));
    {
        QFile file(obj);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mtllib Crate.MTL\nv 0 0 0\nv 10 0 0\nv 0 10 0\nusemtl red\nf 1 2 3\n");
        QFile library(mtl);
        ASSERT_TRUE(library.open(QIODevice::WriteOnly));
        library.write("newmtl red\nKd 1.0 0.0 0.0\n");
    }
    const auto diffuseOfProp = [] {
        const SceneProp* prop = Library::GetSceneProp(Library::GetScenePropIdAt(0));
        std::map<quint32, MatShape*> shapes;
        if (prop != nullptr && prop->rootNode != nullptr)
            prop->rootNode->CollectMatShapes(shapes, false);
        for (const auto& [id, shape] : shapes) {
            if (shape == nullptr)
                continue;
            for (MatMesh* mesh : shape->matMeshes)
                if (const Material* material = mesh != nullptr ? mesh->GetMaterial(0) : nullptr)
                    return material->GetDiffuseColor();
        }
        return QColor();
    };
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_NE(scene->LoadSceneProp(obj, 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity()), nullptr);
    ASSERT_EQ(diffuseOfProp(), QColor(255, 0, 0)) << "the prop takes the library's red as imported";

    const QString project = Path(QStringLiteral("Crate.ZPrj"));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    EXPECT_FALSE(Member(Members(project), QStringLiteral("Crate.MTL")).isEmpty());
    ASSERT_TRUE(QDir(Path(QStringLiteral("imported"))).removeRecursively());
    Library::RemoveAllSceneProps();
    ASSERT_TRUE(window->OpenProjectFile(project));
    ASSERT_EQ(Library::GetScenePropCount(), 1u);
    EXPECT_EQ(diffuseOfProp(), QColor(255, 0, 0)) << "the reopened prop keeps its red";
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
}

// A COLLADA prop whose node the file itself moves and turns (as Blender writes every object's
// transform on its node) stands where it stood when the project is opened, however often it is
// saved and opened again: the project keeps that node's whole transform.
TEST_F(ProjectFile, AColladaPropWhoseFilePlacesItsNodeComesBackWhereItStood)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QFile stool(Path(QStringLiteral("stool.dae")));
    ASSERT_TRUE(stool.open(QIODevice::WriteOnly));
    stool.write(kStoolDocument);
    stool.close();
    Transformer3D* imported =
        scene->LoadSceneProp(stool.fileName(), 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity());
    ASSERT_NE(imported, nullptr) << (boxes.shown.empty() ? "" : qPrintable(boxes.shown.front().request.text));
    const auto seatWorld = [] {
        const SceneProp* prop = Library::GetSceneProp(Library::GetScenePropIdAt(0));
        std::vector<Transformer3D*> nodes;
        if (prop != nullptr && prop->rootNode != nullptr)
            prop->rootNode->CollectSubtree(nodes);
        return nodes.empty() ? Matrix4() : nodes.back()->world;
    };
    const Matrix4 stood = seatWorld();
    ASSERT_NEAR(stood.m[12], 300.f, 1e-3f) << "the file moves the seat along X";

    const QString image = Path(QStringLiteral("studio.png"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    ASSERT_TRUE(picture.save(image));
    window->view3DWidget->makeCurrent();
    scene->SetBackgroundImage(image);

    const QString project = Path(QStringLiteral("Stool.ZPrj"));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
        Library::RemoveAllSceneProps();
        ASSERT_TRUE(window->OpenProjectFile(project));
        ASSERT_EQ(Library::GetScenePropCount(), 1u);
        const Matrix4 back = seatWorld();
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(back.m[k], stood.m[k], 1e-3f) << k;
        ASSERT_NE(scene->backgroundTexture, nullptr);
        EXPECT_EQ(QFileInfo(scene->backgroundTexture->GetImagePath()).fileName(), QStringLiteral("studio.png"));
    }
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
}

// A project's background picture is its picture, whatever comes before it in the archive: the
// environment file and a COLLADA prop are XML documents, which the image library reads as
// pictures, so the first of them took the picture's place and the 3D window showed none.
TEST_F(ProjectFile, TheBackgroundPictureIsNeitherTheEnvironmentFileNorAColladaProp)
{
    const QString saved = Path(QStringLiteral("saved.zprj"));
    {
        VeliraTest::RecordingMessageBoxService quiet;
        ASSERT_TRUE(window->SaveProjectFile(saved, folder.path() + QLatin1Char('/')));
    }
    const QByteArray environment = Bytes(Member(Members(saved), QStringLiteral("saved.xml")));
    ASSERT_TRUE(environment.startsWith("<?xml"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    QByteArray png;
    {
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    VeliraTest::ProjectManifestText manifest;
    manifest.props.push_back({QStringLiteral("chair.dae")});
    // Zipped in name order: the prop and the environment file before the picture.
    QDir(folder.path()).mkdir(QStringLiteral("room"));
    const QString project = Path(QStringLiteral("room.zprj"));
    ASSERT_TRUE(VeliraTest::WriteProjectArchive(project, Path(QStringLiteral("room")),
                                                {{QStringLiteral("chair.dae"), kStoolDocument},
                                                 {QStringLiteral("room.osw"), manifest.Text()},
                                                 {QStringLiteral("room.xml"), environment},
                                                 {QStringLiteral("studio.png"), png}}));

    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(window->OpenProjectFile(project));
    EXPECT_EQ(Library::GetScenePropCount(), 1u);
    ASSERT_NE(scene->backgroundTexture, nullptr);
    EXPECT_EQ(QFileInfo(scene->backgroundTexture->GetImagePath()).fileName(), QStringLiteral("studio.png"));
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
}

// A project, or a prop's file, whose name holds the manifest's separators ('|', '^') or begins with
// a blank saves and opens whole: its members took its name, which the manifest could not name, so
// the save was refused as a file that does not read back, or the reopened project had lost its
// avatar and garment.
TEST_F(ProjectFile, AProjectOrPropNamedWithTheManifestsSeparatorsSavesAndOpensWhole)
{
    for (const char* fileName : {"Dress ^2.ZPrj", "Left|Right.ZPrj", " Dress.ZPrj"}) {
        SCOPED_TRACE(fileName);
        AvatarRoot* avatar = LoadAvatar();
        ASSERT_NE(avatar, nullptr);
        AddPiece("Front", 300.f);
        QFile stool(Path(QStringLiteral("stool^1.dae")));
        ASSERT_TRUE(stool.open(QIODevice::WriteOnly));
        stool.write(kStoolDocument);
        stool.close();
        ASSERT_NE(scene->LoadSceneProp(stool.fileName(), 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity()),
                  nullptr);

        VeliraTest::RecordingMessageBoxService boxes;
        const QString project = Path(QLatin1String(fileName));
        ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')))
            << qPrintable(boxes.shown.front().request.text);
        EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);

        FreeMadePieces();
        window->NewGarment();
        RemoveAvatars();
        Library::RemoveAllSceneProps();
        ASSERT_TRUE(window->OpenProjectFile(project));
        EXPECT_EQ(PieceNames(), QStringList{QStringLiteral("Front")});
        std::vector<AvatarRoot*> roots;
        Avatar::Instance().GetAvatarRoots(roots);
        EXPECT_EQ(roots.size(), 1u);
        EXPECT_EQ(Library::GetScenePropCount(), 1u);
        EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);

        FreeMadePieces();
        window->NewGarment();
        RemoveAvatars();
        Library::RemoveAllSceneProps();
    }
}

// The transition the avatar's last motion import put in front of its motion travels with the
// project's animation settings and reads back as it was saved.
TEST_F(ProjectFile, TheMotionImportsTransitionGoesWithTheProject)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Avatar& avatar = Avatar::Instance();
    const bool before = avatar.motionImportTransition;
    for (const bool transition : {true, false}) {
        SCOPED_TRACE(transition);
        avatar.motionImportTransition = transition;
        const QString project = Path(transition ? QStringLiteral("walk.zprj") : QStringLiteral("stand.zprj"));
        ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
        const QByteArray text = Bytes(Member(Members(project), QFileInfo(project).baseName() + ".osw"));
        ProjectManifest manifest;
        ASSERT_EQ(manifest.Parse(text), ProjectManifest::Status::Read);
        EXPECT_EQ(manifest.animationSettings.transition, transition);
        EXPECT_TRUE(text.contains(transition ? "AnimationParameter: 1.000000 0 1 2 0 0 0 1 30.000000 1.000000|^^|"
                                             : "AnimationParameter: 1.000000 0 1 2 0 0 0 0 30.000000 1.000000|^^|"))
            << text.toStdString();
        // The project opens again whole, whichever the flag.
        avatar.motionImportTransition = !transition;
        EXPECT_TRUE(window->OpenProjectFile(project));
    }
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
    avatar.motionImportTransition = before;
}

TEST_F(ProjectFile, AMissingBackgroundImageIsLeftOutAndNamedAndTheRestIsSaved)
{
    AddPiece("Front", 300.f);
    const QString image = Path(QStringLiteral("studio.png"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    ASSERT_TRUE(picture.save(image));
    window->view3DWidget->makeCurrent();
    scene->SetBackgroundImage(image);
    ASSERT_NE(scene->backgroundTexture, nullptr);

    VeliraTest::RecordingMessageBoxService boxes;
    const QString project = Path(QStringLiteral("room.zprj"));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(Member(Members(project), QStringLiteral("studio.png")).isEmpty());

    // The user deleted the image: the project is saved without it, and the user is told its name.
    ASSERT_TRUE(QFile::remove(image));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    EXPECT_TRUE(Told(boxes, {QStringLiteral("left out"), image}));
    const QStringList members = Members(project);
    EXPECT_TRUE(Member(members, QStringLiteral("studio.png")).isEmpty());
    EXPECT_FALSE(Member(members, QStringLiteral("room.zpac")).isEmpty());
    EXPECT_FALSE(Member(members, QStringLiteral("room.osw")).isEmpty());
}

TEST_F(ProjectFile, ASaveThatCannotBeDoneLeavesTheEarlierProjectWhole)
{
    AvatarRoot* avatar = LoadAvatar();
    ASSERT_NE(avatar, nullptr);
    AddPiece("Front", 300.f);
    const QString project = Path(QStringLiteral("kept.zprj"));
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    const QByteArray before = Bytes(project);
    ASSERT_FALSE(before.isEmpty());

    // The avatar's model file went away, so no avatar file can be written: the project is not
    // written either, and the earlier one stays as it was.
    const QString model = avatar->modelPath;
    avatar->modelPath = Path(QStringLiteral("gone.obj"));
    AddPiece("Back", 320.f);
    EXPECT_FALSE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    avatar->modelPath = model;
    EXPECT_TRUE(Told(boxes, {QStringLiteral("Failed to save AVT file."), QStringLiteral("gone.obj")}));
    EXPECT_TRUE(Told(boxes, {QStringLiteral("Failed to save ZPRJ file"), QStringLiteral("kept_0.avt")}));
    EXPECT_TRUE(AllInWords(boxes)) << "a file of the user's that went away is no fault of the program's";
    EXPECT_EQ(Bytes(project), before);

    // A disk that fills up while the project is compressed, or refuses the project file itself
    // (part-way, at the flush, at the rename), says so with the cause; the earlier project stays.
    using Step = ReplacingFile::Fault::Step;
    const VeliraTest::RefusedSave cases[] = {
        {"kept.zprj.zip", Step::Write, "Failed to save Project file during compression",
         "The file could not be written: No space left on device"},
        {"kept.zprj", Step::Write, "Failed to save ZPRJ file",
         "The file could not be written: No space left on device"},
        {"kept.zprj", Step::Close, "Failed to save ZPRJ file",
         "The file could not be written: No space left on device"},
        {"kept.zprj", Step::Replace, "Failed to save ZPRJ file",
         "The file could not be put in place: No space left on device"},
    };
    for (const VeliraTest::RefusedSave& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(int(c.step)));
        boxes.shown.clear();
        const ReplacingFile::ScopedWriteFault fault({c.step, 200, ENOSPC, QString::fromLatin1(c.file), 0});
        EXPECT_FALSE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
        EXPECT_EQ(fault.Hits(), 1);
        EXPECT_TRUE(Told(boxes, {QString::fromLatin1(c.message), QString::fromLatin1(c.cause)}));
        EXPECT_TRUE(AllInWords(boxes)) << "the disk's refusal is no fault of the program's";
        EXPECT_EQ(Bytes(project), before);
    }
    // The picture beside the project refused: the project is saved, the picture there stays, and
    // the user is told why in words.
    const QString picture = Path(QStringLiteral("kept.png"));
    const QByteArray shown = Bytes(picture);
    ASSERT_FALSE(shown.isEmpty());
    boxes.shown.clear();
    // (The garment's own picture, staged under the same name, is spared.)
    const ReplacingFile::ScopedWriteFault fault({Step::Write, 200, ENOSPC, QStringLiteral("kept.png"), 1});
    EXPECT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    EXPECT_EQ(fault.Hits(), 1);
    EXPECT_TRUE(Told(boxes, {QStringLiteral("Failed to save thumbnail image file."),
                             QStringLiteral("The file could not be written: No space left on device")}));
    EXPECT_TRUE(AllInWords(boxes));
    EXPECT_EQ(Bytes(picture), shown);
}

TEST_F(ProjectFile, ADamagedOrMissingProjectIsToldAndTheWorkStaysAsItWas)
{
    AvatarRoot* avatar = LoadAvatar();
    ASSERT_NE(avatar, nullptr);
    AddPiece("Front", 300.f);

    // An archive whose manifest is not a manifest.
    QDir(folder.path()).mkdir(QStringLiteral("damaged"));
    const QString damaged = Path(QStringLiteral("damaged.zprj"));
    ASSERT_TRUE(VeliraTest::WriteProjectArchive(
        damaged, Path(QStringLiteral("damaged")),
        {{QStringLiteral("damaged.osw"), "not a manifest"}, {QStringLiteral("damaged.zpac"), "garment"}}));
    // A container cut in its content.
    const QString project = Path(QStringLiteral("whole.zprj"));
    {
        VeliraTest::RecordingMessageBoxService quiet;
        ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    }
    const QString cut = Path(QStringLiteral("cut.zprj"));
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = Bytes(project);
        file.write(bytes.left(bytes.size() / 2));
    }

    const struct
    {
        QString path;
        QString told;
    } cases[] = {
        {damaged, QStringLiteral("Failed to read the Project")},
        {cut, QStringLiteral("Failed to read the")},
        {Path(QStringLiteral("absent.zprj")), QStringLiteral("file is not exist")},
    };
    for (const auto& c : cases) {
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_FALSE(window->OpenProjectFile(c.path)) << qPrintable(c.path);
        EXPECT_TRUE(Told(boxes, {c.told})) << qPrintable(c.path);
        EXPECT_EQ(PieceNames(), QStringList{QStringLiteral("Front")}) << qPrintable(c.path);
        std::vector<AvatarRoot*> roots;
        Avatar::Instance().GetAvatarRoots(roots);
        EXPECT_EQ(roots.size(), 1u) << qPrintable(c.path);
    }
}

// Saving an avatar with its properties asked: the id typed and the old-pose box ticked go into the
// avatar and its file; cancelling writes nothing.
TEST_F(ProjectFile, TheAvatarPropertiesAskedBeforeSavingGoIntoTheAvatarFile)
{
    AvatarRoot* avatar = LoadAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->useOldPose = false;
    const QString path = Path(QStringLiteral("asked.avt"));
    QImage shot;
    WhenShown<DialogInsertString>([&](DialogInsertString& shown) {
        DialogInsertString* dialog = &shown;
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts.append(label->text());
        EXPECT_TRUE(texts.contains(QStringLiteral("Set AVT Properties."))) << qPrintable(texts.join(QLatin1Char('|')));
        EXPECT_TRUE(texts.contains(QStringLiteral("Avatar ID: "))) << qPrintable(texts.join(QLatin1Char('|')));
        EXPECT_EQ(dialog->checkBox->text(), QStringLiteral("Using old pose."));
        EXPECT_TRUE(dialog->lineEdit->text().isEmpty());
        EXPECT_FALSE(dialog->checkBox->isChecked());
        QTest::mouseClick(dialog->lineEdit, Qt::LeftButton);
        QTest::keyClicks(dialog->lineEdit, QStringLiteral("Model-17"));
        QTest::mouseClick(dialog->checkBox, Qt::LeftButton, {}, QPoint(6, dialog->checkBox->height() / 2));
        shot = WidgetShots::Grab(dialog, QStringLiteral("avatar-properties"));
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                ok = button;
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(window->SaveAvatarFile(window.get(), path, avatar, false, true));
    EXPECT_EQ(avatar->GetAvatarId(), QStringLiteral("Model-17"));
    EXPECT_TRUE(avatar->useOldPose);
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 10);
    ASSERT_TRUE(QFileInfo::exists(path));
    RemoveAvatars();
    ASSERT_TRUE(scene->LoadAvatar(path, false));
    ASSERT_NE(Avatar::Instance().GetCurrentAvatarRoot(), nullptr);
    EXPECT_EQ(Avatar::Instance().GetCurrentAvatarRoot()->GetAvatarId(), QStringLiteral("Model-17"));
    EXPECT_TRUE(Avatar::Instance().GetCurrentAvatarRoot()->useOldPose);

    // Escape cancels: nothing is written and the avatar keeps its id.
    WhenShown<DialogInsertString>([](DialogInsertString& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    const QString cancelled = Path(QStringLiteral("cancelled.avt"));
    EXPECT_FALSE(
        window->SaveAvatarFile(window.get(), cancelled, Avatar::Instance().GetCurrentAvatarRoot(), false, true));
    EXPECT_FALSE(QFileInfo::exists(cancelled));
    EXPECT_EQ(Avatar::Instance().GetCurrentAvatarRoot()->GetAvatarId(), QStringLiteral("Model-17"));
}

// The source file of the patterns for refreshing them: none, the one file without a question, or
// the file the user picks in "Update Pattern" when they came from two.
TEST_F(ProjectFile, ThePatternSourceFileIsTheOneOrTheOneTheUserPicks)
{
    QString source = QStringLiteral("stale");
    AddPiece("Drawn", 100.f);
    EXPECT_FALSE(window->GetPreLoadedFilePath(source));
    EXPECT_TRUE(source.isEmpty());

    const QString first = Path(QStringLiteral("first.dxf"));
    const QString second = Path(QStringLiteral("second/very/long/folder/name/second.dxf"));
    AddPiece("Front", 100.f, first);
    AddPiece("Back", 100.f, first);
    EXPECT_TRUE(window->GetPreLoadedFilePath(source));
    EXPECT_EQ(source, first);

    AddPiece("Sleeve", 100.f, second);
    const auto answer = WhenShown<SelectConveterRefreshFile>;
    const auto button = [](QWidget& dialog, const QString& name) {
        auto* found = dialog.findChild<QAbstractButton*>(name);
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    };
    // OK at once takes the first file, which the first piece came from.
    answer([&](SelectConveterRefreshFile& dialog) {
        ASSERT_TRUE(button(dialog, first)->isChecked());
        EXPECT_EQ(button(dialog, second)->text(), second);
        QTest::mouseClick(button(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });
    EXPECT_TRUE(window->GetPreLoadedFilePath(source));
    EXPECT_EQ(source, first);
    // A click on the second file, then OK.
    QImage shot;
    answer([&](SelectConveterRefreshFile& dialog) {
        QAbstractButton* other = button(dialog, second);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, other->height() / 2));
        shot = WidgetShots::Grab(&dialog, QStringLiteral("update-pattern"));
        QTest::mouseClick(button(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });
    EXPECT_TRUE(window->GetPreLoadedFilePath(source));
    EXPECT_EQ(source, second);
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 10);
    // CANCEL leaves no file.
    answer([&](SelectConveterRefreshFile& dialog) {
        QTest::mouseClick(button(dialog, QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    EXPECT_FALSE(window->GetPreLoadedFilePath(source));
    EXPECT_TRUE(source.isEmpty());
}

// Update Pattern with a source the 2D editor cannot read itself: the converter in the program
// folder turns it into a PacX file in the temporary folder, which the editor then reads (here it
// holds no pieces, so the editor says it could not read it). Without a converter, after a failed
// run, or when the run wrote nothing, nothing is read, not even what an earlier run left behind.
// A DXF source, whatever the case of its suffix, never goes to the converter.
TEST_F(ProjectFile, ASourceOfAnotherFormatIsReadOnlyAfterASuccessfulConversion)
{
    const QString converter = QCoreApplication::applicationDirPath() + QStringLiteral("/ConverterModule.exe");
    QFile::remove(converter);
    struct RemoveAtEnd
    {
        QString path;
        ~RemoveAtEnd() { QFile::remove(path); }
    } removeConverter{converter};
    VeliraTest::RecordingMessageBoxService boxes;
    const QString source = Path(QStringLiteral("coat and sleeve.opt"));
    const auto writeSource = [&](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    writeSource(source, "no pieces\n");
    AddPiece("Front", 100.f, source);
    QString output = GetTemporaryFolderPath();
    while (output.endsWith(QLatin1Char('/')))
        output.chop(1);
    const QString converted = output + QStringLiteral("/coat and sleeve.pacx");
    const QString argumentLog = output + QStringLiteral("/coat and sleeve.args");
    QFile::remove(converted);
    QFile::remove(argumentLog);
    const char* const unreadable = "Failed to load PacX File";

    window->ui.actionRefresh_Pattern->trigger();
    EXPECT_TRUE(boxes.shown.empty()) << "no converter, no message";
    EXPECT_FALSE(QFileInfo::exists(argumentLog));

    ASSERT_TRUE(QFile::copy(VeliraTest::BuiltProgram("velira_standin_converter"), converter));
    const struct
    {
        const char* what;
        QByteArray source;
        bool staleFile;
        bool read;
    } cases[] = {
        {"a successful run", "no pieces\n", false, true},
        {"a successful run over an earlier run's file", "no pieces\n", true, true},
        {"a run that failed after writing", "exit 3\n", false, false},
        {"a run that wrote nothing", "nothing\n", true, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        writeSource(source, entry.source);
        if (entry.staleFile)
            writeSource(converted, "left by an earlier run");
        boxes.shown.clear();
        window->ui.actionRefresh_Pattern->trigger();
        EXPECT_EQ(Told(boxes, {QString::fromLatin1(unreadable)}), entry.read);
        if (entry.staleFile && !entry.read) {
            EXPECT_FALSE(QFileInfo::exists(converted));
        }
        if (entry.read) {
            EXPECT_EQ(Bytes(converted), entry.source) << "the editor read this run's file";
        }
    }
    // The paths reached the converter as one argument each, blanks and all.
    EXPECT_EQ(QString::fromUtf8(Bytes(argumentLog)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("-i"), QDir::toNativeSeparators(source), QStringLiteral("-o"),
                           QDir::toNativeSeparators(output)}));

    FreeMadePieces();
    const QString dxf = Path(QStringLiteral("SHIRT.DXF"));
    writeSource(dxf, "0\nEOF\n");
    AddPiece("Back", 100.f, dxf);
    boxes.shown.clear();
    window->ui.actionRefresh_Pattern->trigger();
    EXPECT_TRUE(Told(boxes, {QStringLiteral("The DXF file is incompatible")}));
    EXPECT_FALSE(QFileInfo::exists(output + QStringLiteral("/SHIRT.args"))) << "read by the editor itself";
}

TEST_F(ProjectFile, TheEnvironmentFileHoldsTheWindLightsGroundAndBackgroundInItsExactForm)
{
    scene->CreateLights(1);
    const std::vector<Light*> lights = Lights();
    ASSERT_FALSE(lights.empty());
    // The first light's block comes first.
    Light* light = lights.front();
    light->local = Matrix4::Translation(vec3(10.f, 20.f, 30.f));
    light->ambient = vec4(0.999f, 0.f, 1.f, 1.f);
    light->directional = true;
    light->enabled = true;
    light->attachedToCamera = false;
    light->castsShadow = true;
    WindController* wind = Wind();
    ASSERT_NE(wind, nullptr);
    wind->SetActivated(true);
    wind->SetStrength(1000.f);
    scene->clearColor = {1.f, 0.5f, 0.f, 1.f};
    scene->showBackgroundImage = false;
    SimulationProperties& simulation = Library::GetSimulationSettings();
    simulation.SetGroundCollision(true);
    simulation.SetGroundHeight(-2.5f);

    const QString path = Path(QStringLiteral("scene.xml"));
    ASSERT_TRUE(window->MakeEnvironmentXMLFile(path));
    const QString text = QString::fromUtf8(Bytes(path));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Environment "
                                               "Version=\"1.0\">\n  <IsWindActivated Value=\"true\" />\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  <WindStrength Value=\"1000.000000\" />\n")));
    // The wind's elements, each light and the ground each end with an empty line.
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("  <WindTurbulence Value=\"[0-9.]+\" />\n\n  <Light>\n"))));
    EXPECT_TRUE(text.contains(QStringLiteral("  <Light>\n    <IsLightDirectional Value=\"true\" />\n"
                                             "    <IsLightOn Value=\"true\" />\n"
                                             "    <IsLightAttachedOnCamera Value=\"false\" />\n"
                                             "    <IsLightShadow Value=\"true\" />\n"
                                             "    <LightMatrix M11=\"1.000000\" M12=\"0.000000\" M13=\"0.000000\" "
                                             "M14=\"10.000000\"\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("                 M41=\"0.000000\" M42=\"0.000000\" M43=\"0.000000\" "
                                             "M44=\"1.000000\" />\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("M24=\"20.000000\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("M34=\"30.000000\"")));
    // 0.999 of 255 is cut to 254, not rounded.
    EXPECT_TRUE(text.contains(QStringLiteral("    <LightAmbient R=\"254\" G=\"0\" B=\"255\" A=\"255\" />\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  </Light>\n\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("  <DoesHandleGroundCollision Value=\"true\" />\n"
                                             "  <GroundHeight Value=\"-2.500000\" />\n\n"
                                             "  <IsBackgroundTextureShown Value=\"false\" />\n"
                                             "  <BackgroundColor R=\"255\" G=\"127\" B=\"0\" A=\"255\" />\n"
                                             "</Environment>")));

    // The scene reads it back.
    scene->clearColor = {0.f, 0.f, 0.f, 0.f};
    simulation.SetGroundHeight(0.f);
    ASSERT_TRUE(scene->LoadEnvironment(path));
    EXPECT_NEAR(scene->clearColor[1], 127.f / 255.f, 1e-6f);
    EXPECT_FLOAT_EQ(simulation.parameters.groundHeight, -2.5f);
    ASSERT_EQ(Lights().size(), lights.size());
    EXPECT_NEAR(Lights().front()->local(1, 3), 20.f, 1e-5f);

    // An empty path or a folder that does not exist writes nothing.
    EXPECT_FALSE(window->MakeEnvironmentXMLFile(QString()));
    EXPECT_FALSE(window->MakeEnvironmentXMLFile(Path(QStringLiteral("no/such/folder/scene.xml"))));
}

} // namespace project_file_test
