// Textured models from another 3D program imported as a person imports them in the started program:
// Blender's OBJ of a ball whose material takes its colour from a picture of red and green squares
// (written "map_Kd" beside "Ka 1.0", as Blender writes every material) and of a blue board. As a
// scene prop the 3D window shows the ball in the picture's squares; as a garment piece, whose
// fabric takes the picture as its diffuse map at the map's size of a millimetre a repeat, in the
// picture's colours mixed.
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/renderlink/LxoReader.h"
#include "support/FileBytes.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogImportOBJ.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <vector>

namespace textured_obj_road_test {

using namespace Velira;
using namespace program_road;

// Where Blender put the ball, in the program's millimetres and axes (Y up): (0.5, -0.5, 1.2) m of
// Blender's Z-up scene, 0.2 m across its radius.
const vec3 kBallCentre(500.f, 1200.f, 500.f);
constexpr float kBallRadius = 200.f;

// How many of the pixels show the picture's red, its green, and the two mixed (yellow: red and
// green without blue), of those counted.
struct Checks
{
    int red = 0;
    int green = 0;
    int mixed = 0;
    int counted = 0;
};

Checks Classify(const QImage& picture, const std::vector<QPoint>& pixels)
{
    Checks checks;
    for (const QPoint& at : pixels) {
        if (!picture.rect().contains(at))
            continue;
        const QRgb colour = picture.pixel(at);
        const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
        ++checks.counted;
        if (r > g + 60 && r > b + 60)
            ++checks.red;
        else if (g > r + 60 && g > b + 60)
            ++checks.green;
        else if (r > b + 80 && g > b + 80)
            ++checks.mixed;
    }
    return checks;
}

// The pixels well inside the ball's outline in the 3D window.
std::vector<QPoint> BallPixels(View3DWidget& stage)
{
    const QPoint middle = StagePixel(stage, kBallCentre);
    int radius = 0;
    for (const vec3& side : {vec3(kBallRadius, 0.f, 0.f), vec3(0.f, kBallRadius, 0.f)}) {
        const QPoint edge = StagePixel(stage, kBallCentre + side);
        radius = std::max(radius, int(std::hypot(edge.x() - middle.x(), edge.y() - middle.y())));
    }
    std::vector<QPoint> pixels;
    const int inside = radius * 3 / 4;
    for (int dy = -inside; dy <= inside; dy += 2)
        for (int dx = -inside; dx <= inside; dx += 2)
            if (dx * dx + dy * dy <= inside * inside)
                pixels.push_back(middle + QPoint(dx, dy));
    return pixels;
}

// The picture's two colours each show on a good share of what is counted, as its squares lie.
void ExpectTheChecks(const Checks& checks, const char* where)
{
    SCOPED_TRACE(where);
    ASSERT_GT(checks.counted, 50) << "the ball lies outside the 3D window";
    EXPECT_GT(checks.red, checks.counted / 6) << checks.red << " red of " << checks.counted;
    EXPECT_GT(checks.green, checks.counted / 6) << checks.green << " green of " << checks.counted;
}

// The picture files an LXO scene names, as the program's LXO reader reads its image clips.
class ScenePictures : public LxoReader
{
public:
    explicit ScenePictures(const QString& path) : LxoReader(QFile::encodeName(path)) {}
    QStringList files;

protected:
    std::uint32_t OnItemBegin(const QByteArray& type, const QByteArray&, std::uint32_t) override
    {
        clip = type == "videoStill";
        return kOk;
    }
    std::uint32_t OnCHNS(const QByteArray& name, const QByteArray& value) override
    {
        if (clip && name == "filename")
            files << QString::fromLocal8Bit(value);
        return kOk;
    }

private:
    bool clip = false;
};

// Each import runs in a process of its own, which starts the program for the first time in a home
// of its own and opens the default project with its avatar.
class TexturedObjRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        ASSERT_NO_FATAL_FAILURE(program.Start());
        window = program.window;
        path = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/props-textured.obj"));
        ASSERT_TRUE(QFileInfo::exists(path));
    }

    // The menu entry with the file typed into the file dialog, the unit set to metres and, when
    // given, the kind of import clicked in the options dialog, then OK.
    void Import(QMenu* menu, QAction* entry, int importAs)
    {
        UseFileMenu(*window, watcher, menu, entry, path, [importAs](DialogImportOBJ& options) {
            if (importAs >= 0) {
                QAbstractButton* kind = options.m_LoadObjectTypeButtonGroup->button(importAs);
                QTest::mouseClick(kind, Qt::LeftButton, Qt::NoModifier, QPoint(6, kind->height() / 2));
            }
            QTest::mouseClick(options.rb_m, Qt::LeftButton, Qt::NoModifier,
                              QPoint(options.rb_m->height() / 2, options.rb_m->height() / 2));
        });
    }

    StartedProgram program{QStringLiteral("velira-textured-obj-road-test")};
    Watcher& watcher = program.watcher;
    VeliraRuzivodi* window = nullptr;
    QString path;
};

using TexturedPropRoad = TexturedObjRoad;
using TexturedPropProjectRoad = TexturedObjRoad;
using TexturedPieceRoad = TexturedObjRoad;
using TexturedPieceLxoRoad = TexturedObjRoad;

// File > Import > OBJ, Load as Scenes & Props, m, OK: the ball and the board are one scene prop,
// and the 3D window shows the ball in the red and green of its picture.
TEST_F(TexturedPropRoad, APropShowsThePictureOfItsMaterial)
{
    ASSERT_EQ(Library::GetScenePropCount(), 0u);
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import, window->ui.action_ImportOBJ, 1));
    ASSERT_EQ(Library::GetScenePropCount(), 1u);
    const QImage shown = DrawnStage(*window);
    ASSERT_FALSE(shown.isNull());
    shown.save(ShotFolder() + QStringLiteral("/textured-prop.png"));
    ExpectTheChecks(Classify(shown, BallPixels(*window->view3DWidget)), "the ball as a scene prop");
}

// The prop saved with File > Save As > Project and the project opened in a fresh start, its OBJ,
// MTL and picture gone from where they were imported: the ball shows its squares again, the project
// holding the picture beside its OBJ and MTL, and the picture does not become the 3D background.
TEST_F(TexturedPropProjectRoad, APropsPictureTravelsInItsProject)
{
    QTemporaryDir imported;
    for (const char* name : {"props-textured.obj", "props-textured.mtl", "props-checker.png"})
        ASSERT_TRUE(QFile::copy(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/") + name),
                                imported.filePath(QLatin1String(name))));
    path = imported.filePath(QStringLiteral("props-textured.obj"));
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import, window->ui.action_ImportOBJ, 1));
    ASSERT_EQ(Library::GetScenePropCount(), 1u);
    QTemporaryDir saved;
    const QString project = saved.filePath(QStringLiteral("props.ZPrj"));
    watcher.typed = project;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_SaveFile},
                   window->ui.actionSave_Project);
    watcher.typed.clear();
    ASSERT_TRUE(QFileInfo::exists(project)) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    ASSERT_TRUE(imported.remove());

    QuitProgram(program.start, program.startUp);
    StartProgram(program.commandLine, program.peer, false, program.start, program.startUp);
    ASSERT_NE(program.startUp, nullptr);
    window = program.startUp->GetMainWindow();
    watcher.boxes.clear();
    watcher.typed = project;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_OpenFile},
                   window->ui.actionOpen_Project);
    watcher.typed.clear();
    ASSERT_TRUE(QTest::qWaitFor([] { return Library::GetScenePropCount() == 1u; }, 20000))
        << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(watcher.boxes, QStringList()) << "the project opens without a word";
    const QImage shown = DrawnStage(*window);
    ASSERT_FALSE(shown.isNull());
    shown.save(ShotFolder() + QStringLiteral("/textured-prop-reopened.png"));
    ExpectTheChecks(Classify(shown, BallPixels(*window->view3DWidget)), "the ball of the reopened project");
    const Texture* background = window->GetView3D()->backgroundTexture;
    EXPECT_TRUE(background == nullptr || QFileInfo(background->GetImagePath()).fileName() != "props-checker.png")
        << "the prop's picture is no background";
}

// File > Import (Add) > OBJ To Garment, m, OK: the file's meshes become one piece whose fabric
// holds the ball's picture, and the 3D window draws the piece in the picture's colours: a repeat
// of a millimetre mixes its red and green squares into yellow.
TEST_F(TexturedPieceRoad, AGarmentPieceFromTheFileShowsThePicturesColours)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    const std::size_t before = editor->patterns.size();
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import_Add, window->ui.actionOBJ_to_Garment, -1));
    ASSERT_EQ(editor->patterns.size(), before + 1);
    Pattern* piece = editor->patterns.back();
    ASSERT_NE(piece->fabric, nullptr);
    const Material* front = piece->fabric->GetMaterial(0);
    ASSERT_NE(front, nullptr);
    QStringList pictures;
    for (const Texture* texture : front->GetTextures())
        pictures << QFileInfo(texture->GetImagePath()).fileName();
    EXPECT_TRUE(pictures.contains(QStringLiteral("props-checker.png"))) << pictures.join(' ').toStdString();
    const QImage shown = DrawnStage(*window);
    ASSERT_FALSE(shown.isNull());
    shown.save(ShotFolder() + QStringLiteral("/textured-piece.png"));
    const Checks checks = Classify(shown, MeshPixels(*window->view3DWidget, *piece));
    ASSERT_GT(checks.counted, 50) << "the piece lies outside the 3D window";
    EXPECT_GT(checks.mixed, checks.counted * 3 / 4) << checks.mixed << " yellow of " << checks.counted;
}

} // namespace textured_obj_road_test

namespace textured_obj_road_test {

// The piece of the file as a garment, File > Export > LXO into a folder that holds another picture
// of the name of the fabric's: the export asks first, as the FBX export does. NO writes nothing and
// leaves that picture as it was; YES writes the scene and the fabric's picture over it, says so, and
// the scene names the picture it wrote, as the program's LXO reader reads it back.
TEST_F(TexturedPieceLxoRoad, AnLxoExportAsksBeforeItReplacesAPictureAndNamesOnlyWhatItWrote)
{
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import_Add, window->ui.actionOBJ_to_Garment, -1));
    ASSERT_NE(Library::GetClothController(), nullptr);
    QTemporaryDir folder;
    const QString scene = folder.filePath(QStringLiteral("scene.lxo"));
    const QString picture = folder.filePath(QStringLiteral("props-checker.png"));
    QImage other(8, 8, QImage::Format_RGB32);
    other.fill(Qt::blue);
    ASSERT_TRUE(other.save(picture));
    const QByteArray otherBytes = VeliraTest::ReadAll(picture);
    const QByteArray ownBytes =
        VeliraTest::ReadAll(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/props-checker.png")));
    const QString question = QStringLiteral("The export also writes these files beside scene.lxo, and they already "
                                            "exist:\nprops-checker.png\nDo you want to replace them?");

    watcher.boxes.clear();
    watcher.answers = {QStringLiteral("NO")};
    UseFileMenu(*window, watcher, window->ui.menu_Export, window->ui.actionExport_LXO, scene);
    EXPECT_EQ(watcher.boxes, QStringList{question});
    EXPECT_FALSE(QFileInfo::exists(scene));
    EXPECT_EQ(VeliraTest::ReadAll(picture), otherBytes) << "the other picture as it was";

    watcher.boxes.clear();
    watcher.answers = {QStringLiteral("YES")};
    UseFileMenu(*window, watcher, window->ui.menu_Export, window->ui.actionExport_LXO, scene);
    EXPECT_EQ(watcher.boxes,
              (QStringList{question, QStringLiteral("Exported to %1.\nAlso written beside it: props-checker.png")
                                         .arg(QDir::toNativeSeparators(scene))}));
    EXPECT_EQ(VeliraTest::ReadAll(picture), ownBytes) << "the fabric's picture";
    ScenePictures read(scene);
    ASSERT_TRUE(read.HasFile());
    EXPECT_EQ(read.ReadFile(), 0u);
    EXPECT_EQ(read.files, QStringList{picture});
}

} // namespace textured_obj_road_test
