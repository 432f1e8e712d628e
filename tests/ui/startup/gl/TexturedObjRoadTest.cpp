// Textured models from another 3D program imported as a person imports them in the started program:
// Blender's OBJ of a ball whose material takes its colour from a picture of red and green squares
// (written "map_Kd" beside "Ka 1.0", as Blender writes every material) and of a blue board. As a
// scene prop the 3D window shows the ball in the picture's squares, and a project keeps them; as a
// garment piece the fabric takes the picture as its own and the piece shows it as it lay on the file.
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/renderlink/LxoReader.h"
#include "support/FileBytes.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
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

// The pixels well inside the outline of the ball about centre in the 3D window.
std::vector<QPoint> BallPixels(View3DWidget& stage, const vec3& centre = kBallCentre)
{
    const QPoint middle = StagePixel(stage, centre);
    int radius = 0;
    for (const vec3& side : {vec3(kBallRadius, 0.f, 0.f), vec3(0.f, kBallRadius, 0.f)}) {
        const QPoint edge = StagePixel(stage, centre + side);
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

    // File > Save As > Project to the path.
    void SaveProject(const QString& project)
    {
        UseFileMenu(*window, watcher, window->ui.menu_SaveFile, window->ui.actionSave_Project, project);
        ASSERT_TRUE(QFileInfo::exists(project)) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    }
    // The program ended and started again, then File > Open > Project of the path: the project
    // opens without a word and holds that many scene props.
    void ReopenInAFreshStart(const QString& project, std::size_t props)
    {
        QuitProgram(program.start, program.startUp);
        StartProgram(program.commandLine, program.peer, false, program.start, program.startUp);
        ASSERT_NE(program.startUp, nullptr);
        window = program.startUp->GetMainWindow();
        watcher.boxes.clear();
        UseFileMenu(*window, watcher, window->ui.menu_OpenFile, window->ui.actionOpen_Project, project);
        ASSERT_TRUE(QTest::qWaitFor([props] { return Library::GetScenePropCount() == props; }, 20000))
            << watcher.boxes.join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(watcher.boxes, QStringList()) << "the project opens without a word";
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
using WindowsPicturePropRoad = TexturedObjRoad;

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

using TexturedPropNewRoad = TexturedObjRoad;

// File > Import > OBJ as a scene prop, and an OBJ body as the avatar, then File > New: the new
// garment leaves the scene's prop and avatar where they stand, so nothing is asked and nothing is
// lost; the 3D window still shows the ball in its squares.
TEST_F(TexturedPropNewRoad, FileNewAfterImportsKeepsThemAndAsksNothing)
{
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import, window->ui.action_ImportOBJ, 1));
    path = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/body-rigged.obj"));
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import, window->ui.action_ImportOBJ, 0));
    ASSERT_EQ(Library::GetScenePropCount(), 1u);
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr);
    const QString model = avatar->GetModelPath();
    ASSERT_EQ(QFileInfo(model).fileName(), QStringLiteral("body-rigged.obj"));
    watcher.boxes.clear();

    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File}, window->ui.action_NewFile);
    EXPECT_EQ(watcher.boxes, QStringList()) << "nothing is asked";
    EXPECT_EQ(Library::GetScenePropCount(), 1u) << "the prop stays";
    ASSERT_NE(Avatar::Instance().GetCurrentAvatarRoot(), nullptr) << "the avatar stays";
    EXPECT_EQ(Avatar::Instance().GetCurrentAvatarRoot()->GetModelPath(), model);
    const QImage shown = DrawnStage(*window);
    ASSERT_FALSE(shown.isNull());
    shown.save(ShotFolder() + QStringLiteral("/textured-prop-after-new.png"));
    ExpectTheChecks(Classify(shown, BallPixels(*window->view3DWidget)), "the ball after File > New");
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
    ASSERT_NO_FATAL_FAILURE(SaveProject(project));
    ASSERT_TRUE(imported.remove());

    ASSERT_NO_FATAL_FAILURE(ReopenInAFreshStart(project, 1u));
    const QImage shown = DrawnStage(*window);
    ASSERT_FALSE(shown.isNull());
    shown.save(ShotFolder() + QStringLiteral("/textured-prop-reopened.png"));
    ExpectTheChecks(Classify(shown, BallPixels(*window->view3DWidget)), "the ball of the reopened project");
    const Texture* background = window->GetView3D()->backgroundTexture;
    EXPECT_TRUE(background == nullptr || QFileInfo(background->GetImagePath()).fileName() != "props-checker.png")
        << "the prop's picture is no background";
}

// Two props whose pictures share a name: the ball as it is, and a copy of it moved down and aside in
// a folder of its own, whose "props-checker.png" has blue squares where the first has red. Saved as
// a project and opened in a fresh start, each ball shows its own picture again.
TEST_F(TexturedPropProjectRoad, TwoPropsWhosePicturesShareANameEachKeepTheirOwn)
{
    QTemporaryDir first;
    QTemporaryDir second;
    for (const char* name : {"props-textured.obj", "props-textured.mtl", "props-checker.png"})
        ASSERT_TRUE(QFile::copy(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/") + name),
                                first.filePath(QLatin1String(name))));
    ASSERT_TRUE(QFile::copy(first.filePath(QStringLiteral("props-textured.mtl")),
                            second.filePath(QStringLiteral("props-textured.mtl"))));
    QImage blue(first.filePath(QStringLiteral("props-checker.png")));
    ASSERT_FALSE(blue.isNull());
    blue = blue.convertToFormat(QImage::Format_RGB32).rgbSwapped();
    ASSERT_TRUE(blue.save(second.filePath(QStringLiteral("props-checker.png"))));
    QFile ball(first.filePath(QStringLiteral("props-textured.obj")));
    ASSERT_TRUE(ball.open(QIODevice::ReadOnly));
    QByteArray moved;
    for (const QByteArray& line : ball.readAll().split('\n')) {
        QList<QByteArray> words = line.split(' ');
        if (words.size() == 4 && words[0] == "v") {
            words[1] = QByteArray::number(words[1].toDouble() - 0.25, 'f', 6);
            words[2] = QByteArray::number(words[2].toDouble() - 0.45, 'f', 6);
        }
        moved += words.join(' ') + '\n';
    }
    QFile aside(second.filePath(QStringLiteral("props-textured.obj")));
    ASSERT_TRUE(aside.open(QIODevice::WriteOnly) && aside.write(moved) == moved.size());
    aside.close();
    for (const QTemporaryDir* folder : {&first, &second}) {
        path = folder->filePath(QStringLiteral("props-textured.obj"));
        ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import, window->ui.action_ImportOBJ, 1));
    }
    ASSERT_EQ(Library::GetScenePropCount(), 2u);
    const vec3 asideCentre = kBallCentre + vec3(-250.f, -450.f, 0.f);
    const auto expectBoth = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage shown = DrawnStage(*window);
        ASSERT_FALSE(shown.isNull());
        shown.save(ShotFolder() + QStringLiteral("/two-props-") + QLatin1String(when) + QStringLiteral(".png"));
        const Checks red = Classify(shown, BallPixels(*window->view3DWidget, kBallCentre));
        ExpectTheChecks(red, "the first ball");
        const std::vector<QPoint> pixels = BallPixels(*window->view3DWidget, asideCentre);
        int blueSquares = 0;
        int redSquares = 0;
        for (const QPoint& at : pixels) {
            const QRgb colour = shown.rect().contains(at) ? shown.pixel(at) : 0;
            blueSquares += qBlue(colour) > qRed(colour) + 60 && qBlue(colour) > qGreen(colour) + 60 ? 1 : 0;
            redSquares += qRed(colour) > qGreen(colour) + 60 && qRed(colour) > qBlue(colour) + 60 ? 1 : 0;
        }
        ASSERT_GT(pixels.size(), 50u);
        EXPECT_GT(blueSquares, int(pixels.size()) / 6) << "the ball aside shows its blue squares";
        EXPECT_LT(redSquares, int(pixels.size()) / 20) << "and none of the first ball's red";
    };
    ASSERT_NO_FATAL_FAILURE(expectBoth("imported"));
    QTemporaryDir saved;
    const QString project = saved.filePath(QStringLiteral("two-props.ZPrj"));
    ASSERT_NO_FATAL_FAILURE(SaveProject(project));
    ASSERT_TRUE(first.remove() && second.remove());

    ASSERT_NO_FATAL_FAILURE(ReopenInAFreshStart(project, 2u));
    ASSERT_NO_FATAL_FAILURE(expectBoth("reopened"));
}

// Blender's COLLADA tube whose material takes its colour from the skin-coloured picture beside it,
// imported with File > Import > Collada as Scenes & Props, saved as a project and opened in a fresh
// start with the imported files gone: the tube shows its picture again, which the project holds
// beside the COLLADA file, and the picture does not become the 3D background.
TEST_F(TexturedPropProjectRoad, AColladaPropsPictureTravelsInItsProject)
{
    QTemporaryDir imported;
    for (const char* name : {"body-rigged.dae", "body-skin.png"})
        ASSERT_TRUE(QFile::copy(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/") + name),
                                imported.filePath(QLatin1String(name))));
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.action_ImportCollada,
                imported.filePath(QStringLiteral("body-rigged.dae")), [](DialogImportOBJ& options) {
                    QAbstractButton* asProp = options.m_LoadObjectTypeButtonGroup->button(1);
                    QTest::mouseClick(asProp, Qt::LeftButton, Qt::NoModifier, QPoint(6, asProp->height() / 2));
                });
    ASSERT_EQ(Library::GetScenePropCount(), 1u) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    // The tube's front at the height of the avatar's chest, in front of it.
    const vec3 onTube(0.f, 1500.f, 240.f);
    QImage shown;
    const auto skinColoured = [&](const char* when) {
        shown = DrawnStage(*window);
        shown.save(ShotFolder() + QStringLiteral("/collada-prop-") + QLatin1String(when) + QStringLiteral(".png"));
        const QPoint at = StagePixel(*window->view3DWidget, onTube);
        int coloured = 0;
        int counted = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (shown.rect().contains(at + QPoint(dx, dy))) {
                    const QRgb colour = shown.pixel(at + QPoint(dx, dy));
                    ++counted;
                    coloured += qRed(colour) > qBlue(colour) + 40 ? 1 : 0;
                }
        return counted > 20 && coloured > counted * 3 / 4;
    };
    ASSERT_TRUE(skinColoured("imported")) << "the tube shows its picture as imported";
    const QImage asImported = shown;
    QTemporaryDir saved;
    const QString project = saved.filePath(QStringLiteral("collada-prop.ZPrj"));
    ASSERT_NO_FATAL_FAILURE(SaveProject(project));
    ASSERT_TRUE(imported.remove());

    ASSERT_NO_FATAL_FAILURE(ReopenInAFreshStart(project, 1u));
    EXPECT_TRUE(skinColoured("reopened")) << "the tube shows its picture again";
    const Texture* background = window->GetView3D()->backgroundTexture;
    EXPECT_TRUE(background == nullptr || QFileInfo(background->GetImagePath()).fileName() != "body-skin.png")
        << "the prop's picture is no background";
    // The window looks as it did before the save: the grey gradient round the tube (the COLLADA
    // file beside the pictures is no background image), and the heads of the garment's and the
    // avatar's icon rows as they were drawn over it.
    ASSERT_EQ(shown.size(), asImported.size());
    const auto channelsApart = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    for (const QPointF& where : {QPointF(0.9, 0.05), QPointF(0.9, 0.5), QPointF(0.1, 0.5)}) {
        const QPoint at(static_cast<int>(where.x() * shown.width()), static_cast<int>(where.y() * shown.height()));
        EXPECT_LT(qGray(shown.pixel(at)), 200) << "the background at " << at.x() << "," << at.y() << " is no white";
        EXPECT_LE(channelsApart(shown.pixel(at), asImported.pixel(at)), 12)
            << "the background at " << at.x() << "," << at.y() << " is the grey it was";
    }
    QtView3D* stage = window->view3DWidget->GetScene();
    for (BasePanel* panel :
         {static_cast<BasePanel*>(stage->garmentTogglePanel), static_cast<BasePanel*>(stage->avatarTogglePanel)}) {
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->GetHeadIcon(), nullptr);
        const QRect icon = panel->GetHeadIcon()->sceneBoundingRect().toAlignedRect() & shown.rect();
        ASSERT_FALSE(icon.isEmpty());
        long apart = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                apart += channelsApart(shown.pixel(x, y), asImported.pixel(x, y));
        EXPECT_LE(apart / (icon.width() * icon.height()), 4)
            << "the icon at " << icon.x() << "," << icon.y() << " looks as it did before the save";
    }
}

// File > Import (Add) > OBJ To Garment, m, OK: the file's meshes become one piece whose fabric
// takes the ball's picture as its own, and the 3D window lays the picture on the piece as it lay on
// the file: on the board (which the fabric's picture covers now) each of the picture's squares shows
// its own colour where the file's texture coordinates put it, the ball shows its red and green
// squares, and the fabric's row shows the material's name and its page the picture in its Texture row.
TEST_F(TexturedPieceRoad, AGarmentPieceFromTheFileShowsThePictureAsItLayOnTheFile)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    const std::size_t before = editor->patterns.size();
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import_Add, window->ui.actionOBJ_to_Garment, -1));
    ASSERT_EQ(editor->patterns.size(), before + 1);
    Pattern* piece = editor->patterns.back();
    ASSERT_NE(piece->fabric, nullptr);
    const Texture* base = piece->fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr) << "the picture is the fabric's own";
    EXPECT_EQ(QFileInfo(base->GetImagePath()).fileName(), QStringLiteral("props-checker.png"));
    // The board's corners in the program's millimetres (Blender's (-0.5, -0.5, 1.2) m, 0.5 m
    // across, facing the front view), the texture coordinates (0, 0) at its lower left and (1, 1) at
    // its upper right; the picture's rows run from its top, where v is 1.
    const QImage picture(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/props-checker.png")));
    ASSERT_FALSE(picture.isNull());
    const auto colourOf = [](QRgb colour) {
        const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
        return r > g + 60 && r > b + 60 ? 'r' : g > r + 60 && g > b + 60 ? 'g' : '?';
    };
    const auto expectThePicture = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage shown = DrawnStage(*window);
        ASSERT_FALSE(shown.isNull());
        shown.save(ShotFolder() + QStringLiteral("/textured-piece-%1.png").arg(QLatin1String(when)));
        int squares = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const float u = (float(i) + 0.5f) / 4.f;
                const float v = (float(j) + 0.5f) / 4.f;
                const QPoint at = StagePixel(*window->view3DWidget, vec3(-750.f + 500.f * u, 950.f + 500.f * v, 500.f));
                if (!shown.rect().contains(at))
                    continue;
                ++squares;
                const QPoint inPicture(int(u * float(picture.width())), int((1.f - v) * float(picture.height())));
                EXPECT_EQ(colourOf(shown.pixel(at)), colourOf(picture.pixel(inPicture))) << "square " << i << ", " << j;
            }
        EXPECT_GE(squares, 6) << "the board lies outside the 3D window";
        ExpectTheChecks(Classify(shown, BallPixels(*window->view3DWidget)), "the ball as a garment piece");
    };
    expectThePicture("imported");

    // Saved as a garment and opened again, the picture lies where it lay.
    QTemporaryDir saved;
    const QString garment = saved.filePath(QStringLiteral("props.zpac"));
    UseFileMenu(*window, watcher, window->ui.menu_SaveFile, window->ui.action_FileSaveCloth, garment);
    ASSERT_TRUE(QFileInfo::exists(garment));
    window->NewGarment();
    ASSERT_TRUE(editor->patterns.empty());
    UseFileMenu(*window, watcher, window->ui.menu_OpenFile, window->ui.action_FileLoadCloth, garment);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 1u; }, 20000))
        << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    piece = editor->patterns.back();
    ASSERT_NE(piece->fabric, nullptr);
    expectThePicture("reopened");

    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    FabricItemWidget* row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (FabricItemWidget* item : window->fabricList->findChildren<FabricItemWidget*>())
            if (item->GetFabric() == piece->fabric && item->isVisible())
                row = item;
        return row != nullptr;
    })) << "the fabric's row";
    // The fabric is named after the material it was made from, the ball's, not after the file.
    EXPECT_EQ(row->name->text(), QStringLiteral("Checker"));
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
    ASSERT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); })) << "the fabric page";
    QLabel* thumbnail = page->GetMaterialPage(0)->textureControl->ui.lbModif;
    const QImage slot = thumbnail->grab().toImage();
    std::vector<QPoint> all;
    for (int y = 0; y < slot.height(); ++y)
        for (int x = 0; x < slot.width(); ++x)
            all.emplace_back(x, y);
    const Checks inRow = Classify(slot, all);
    EXPECT_GT(inRow.red, inRow.counted / 8) << "the Texture row shows the picture's red";
    EXPECT_GT(inRow.green, inRow.counted / 8) << "and its green";
}

// A material file written on Windows names its picture by a Windows path, the folder and the name
// apart by backslashes: the picture that lies beside the file, or in the folder of the path's last
// folder beside it, is the one the piece takes.
TEST_F(TexturedPieceRoad, AMaterialFileWithWindowsPathsFindsThePictureBesideIt)
{
    const QByteArray picture =
        VeliraTest::ReadAll(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/props-checker.png")));
    const QByteArray model =
        VeliraTest::ReadAll(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/props-textured.obj")));
    QByteArray material =
        VeliraTest::ReadAll(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/props-textured.mtl")));
    ASSERT_FALSE(picture.isEmpty() || model.isEmpty() || material.isEmpty());
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    struct Case
    {
        const char* mapLine;
        const char* pictureFolder; // where the picture lies, under the OBJ's folder
    };
    for (const Case& c : {Case{"map_Kd C:\\Users\\someone\\Desktop\\props-checker.png", ""},
                          Case{"map_Kd maps\\props-checker.png", "maps/"}}) {
        SCOPED_TRACE(c.mapLine);
        QTemporaryDir folder;
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("maps")));
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        };
        write(QStringLiteral("props-textured.obj"), model);
        write(QStringLiteral("props-textured.mtl"),
              QByteArray(material).replace("map_Kd props-checker.png", c.mapLine));
        write(QLatin1String(c.pictureFolder) + QStringLiteral("props-checker.png"), picture);
        path = folder.filePath(QStringLiteral("props-textured.obj"));
        const std::size_t before = editor->patterns.size();
        ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import_Add, window->ui.actionOBJ_to_Garment, -1));
        ASSERT_EQ(editor->patterns.size(), before + 1);
        Pattern* piece = editor->patterns.back();
        ASSERT_NE(piece->fabric, nullptr);
        const Texture* base = piece->fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(base, nullptr) << "the picture beside the file is the fabric's own";
        EXPECT_EQ(QFileInfo(base->GetImagePath()).canonicalFilePath(),
                  QFileInfo(folder.filePath(QLatin1String(c.pictureFolder) + QStringLiteral("props-checker.png")))
                      .canonicalFilePath());
    }
}

// Blender's COLLADA lampshade as the same export writes it on Windows
// (tests/fixtures/blender/lampshade-windows-*.dae), sent with its picture lampshade.png and kept
// beside it: its picture named C:\Users\designer\Pictures\lampshade.png, C:/Users/designer/...
// or textures\lampshade.png. Each imported with File > Import > Collada as Scenes & Props, the
// three squares side by side in front of the avatar: the 3D window shows each in the picture's blue,
// none white, and no box.
TEST_F(WindowsPicturePropRoad, AColladaPropsPictureNamedTheWindowsWayShowsFromBesideTheFile)
{
    QTemporaryDir imported;
    ASSERT_TRUE(QFile::copy(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/lampshade.png")),
                            imported.filePath(QStringLiteral("lampshade.png"))));
    // The square of the file, its middle at (0.5, -0.5, 1.2) m of Blender's Z-up scene, moved along x.
    const QByteArray square = "0.3 -0.5 1 0.7 -0.5 1 0.7 -0.5 1.4 0.3 -0.5 1.4";
    const struct
    {
        const char* file;
        float x; // metres, along Blender's and the program's x
    } files[] = {{"lampshade-windows-backslashes.dae", -0.5f},
                 {"lampshade-windows-slashes.dae", 0.f},
                 {"lampshade-windows-relative.dae", 0.5f}};
    std::vector<vec3> middles;
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        QByteArray text = VeliraTest::ReadAll(
            VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/") + QLatin1String(file.file)));
        ASSERT_EQ(text.count(square), 1);
        const auto at = [&](float x) { return QByteArray::number(double(x), 'g', 4); };
        text.replace(square, at(file.x - 0.2f) + " -0.5 1 " + at(file.x + 0.2f) + " -0.5 1 " + at(file.x + 0.2f) +
                                 " -0.5 1.4 " + at(file.x - 0.2f) + " -0.5 1.4");
        const QString dae = imported.filePath(QLatin1String(file.file));
        ASSERT_TRUE(VeliraTest::WriteAll(dae, text));
        UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.action_ImportCollada, dae,
                    [](DialogImportOBJ& options) {
                        QAbstractButton* asProp = options.m_LoadObjectTypeButtonGroup->button(1);
                        QTest::mouseClick(asProp, Qt::LeftButton, Qt::NoModifier, QPoint(6, asProp->height() / 2));
                    });
        // Blender's (x, -0.5, 1.2) m in the program's millimetres and axes (Y up).
        middles.emplace_back(1000.f * file.x, 1200.f, 500.f);
    }
    ASSERT_EQ(Library::GetScenePropCount(), 3u) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(watcher.boxes, QStringList()) << "no word: each picture was found";
    const QImage shown = DrawnStage(*window);
    ASSERT_FALSE(shown.isNull());
    shown.save(ShotFolder() + QStringLiteral("/collada-windows-pictures.png"));
    for (std::size_t i = 0; i < middles.size(); ++i) {
        SCOPED_TRACE(files[i].file);
        const QPoint middle = StagePixel(*window->view3DWidget, middles[i]);
        int blue = 0;
        int counted = 0;
        for (int dy = -4; dy <= 4; dy += 2)
            for (int dx = -4; dx <= 4; dx += 2)
                if (shown.rect().contains(middle + QPoint(dx, dy))) {
                    const QRgb colour = shown.pixel(middle + QPoint(dx, dy));
                    ++counted;
                    blue += qBlue(colour) > qRed(colour) + 60 && qBlue(colour) > qGreen(colour) + 40 ? 1 : 0;
                }
        ASSERT_GT(counted, 10) << "the square lies in the 3D window";
        EXPECT_GT(blue, counted * 3 / 4) << "the square shows its picture's blue, not white";
    }
}

} // namespace textured_obj_road_test

namespace textured_obj_road_test {

// The piece of the file as a garment, File > Export > LXO into a folder that holds another picture
// of the name of the fabric's: nothing is asked, that picture stays as it was, and the fabric's is
// written under a name of its own, which the scene names, as the program's LXO reader reads it back.
// A second export into that folder writes no picture: the copy stands there already. With the
// fabric's picture moved away since, the export still writes its scene, into a folder that holds an
// earlier copy naming that copy, and into a fresh folder saying that the picture could not be read.
TEST_F(TexturedPieceLxoRoad, AnLxoExportReplacesNoPictureAndNamesTheCopyItsSceneShows)
{
    QTemporaryDir source;
    for (const char* name : {"props-textured.obj", "props-textured.mtl", "props-checker.png"})
        ASSERT_TRUE(QFile::copy(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/") + name),
                                source.filePath(QLatin1String(name))));
    path = source.filePath(QStringLiteral("props-textured.obj"));
    const QString fabricPicture = source.filePath(QStringLiteral("props-checker.png"));
    ASSERT_NO_FATAL_FAILURE(Import(window->ui.menu_Import_Add, window->ui.actionOBJ_to_Garment, -1));
    ASSERT_NE(Library::GetClothController(), nullptr);
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("props-checker.png"));
    const QString copy = folder.filePath(QStringLiteral("props-checker_1.png"));
    QImage other(8, 8, QImage::Format_RGB32);
    other.fill(Qt::blue);
    ASSERT_TRUE(other.save(picture));
    const QByteArray otherBytes = VeliraTest::ReadAll(picture);
    const QByteArray ownBytes = VeliraTest::ReadAll(fabricPicture);
    ASSERT_NE(otherBytes, ownBytes);
    const auto exported = [](const QString& scene, const QString& more = QString()) {
        return QStringLiteral("Exported to %1.").arg(QDir::toNativeSeparators(scene)) +
               (more.isEmpty() ? QString() : QLatin1Char('\n') + more);
    };
    const auto exportTo = [&](const QString& scene) {
        watcher.boxes.clear();
        UseFileMenu(*window, watcher, window->ui.menu_Export, window->ui.actionExport_LXO, scene);
    };
    const auto named = [](const QString& scene) {
        ScenePictures read(scene);
        EXPECT_TRUE(read.HasFile());
        EXPECT_EQ(read.ReadFile(), 0u);
        return read.files;
    };

    const QString scene = folder.filePath(QStringLiteral("scene.lxo"));
    exportTo(scene);
    EXPECT_EQ(watcher.boxes,
              QStringList{exported(scene, QStringLiteral("Also written beside it: props-checker_1.png"))});
    EXPECT_EQ(VeliraTest::ReadAll(picture), otherBytes) << "the other picture as it was";
    EXPECT_EQ(VeliraTest::ReadAll(copy), ownBytes) << "the fabric's picture";
    EXPECT_EQ(named(scene), QStringList{copy});

    const QString again = folder.filePath(QStringLiteral("again.lxo"));
    const QDateTime copied = QFileInfo(copy).lastModified();
    exportTo(again);
    EXPECT_EQ(watcher.boxes, QStringList{exported(again)}) << "no picture written";
    EXPECT_EQ(QFileInfo(copy).lastModified(), copied);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("props-checker_2.png"))));
    EXPECT_EQ(named(again), QStringList{copy});

    // Into a folder of its own the picture goes under its own name; moved away since, the export
    // into that folder names the copy that stands there.
    QTemporaryDir earlier;
    const QString first = earlier.filePath(QStringLiteral("scene.lxo"));
    const QString earlierCopy = earlier.filePath(QStringLiteral("props-checker.png"));
    exportTo(first);
    EXPECT_EQ(watcher.boxes, QStringList{exported(first, QStringLiteral("Also written beside it: props-checker.png"))});
    EXPECT_EQ(VeliraTest::ReadAll(earlierCopy), ownBytes);
    ASSERT_TRUE(QFile::remove(fabricPicture));
    const QString moved = earlier.filePath(QStringLiteral("moved.lxo"));
    exportTo(moved);
    EXPECT_EQ(watcher.boxes, QStringList{exported(moved)});
    EXPECT_EQ(named(moved), QStringList{earlierCopy});
    EXPECT_EQ(VeliraTest::ReadAll(earlierCopy), ownBytes);

    QTemporaryDir fresh;
    const QString alone = fresh.filePath(QStringLiteral("scene.lxo"));
    const QString missing = fresh.filePath(QStringLiteral("props-checker.png"));
    exportTo(alone);
    EXPECT_EQ(watcher.boxes, QStringList{exported(alone, QStringLiteral("The picture %1 could not be read: %2 was not "
                                                                        "written.")
                                                             .arg(QDir::toNativeSeparators(fabricPicture),
                                                                  QDir::toNativeSeparators(missing)))});
    EXPECT_EQ(named(alone), QStringList{missing});
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace textured_obj_road_test
