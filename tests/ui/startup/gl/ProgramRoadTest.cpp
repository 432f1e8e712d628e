// The program as a person starts it for the first time: through the start-up that main runs, in a
// fresh home with the shipped assets, to the default project's avatar; then a piece drawn with the
// mouse while the 3D window is shown, undone, redone, saved, and opened again. No message box
// stands in the way, no internal error shows and no picture is missing on the way.
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "SavedAndOpened.h"
#include "ui/startup/ProgramStart.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Body.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/graph/MergedGraphGarment.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/View3DBase.h"
#include "support/BodyDepth.h"
#include "support/RowDrag.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/DialogTranslate.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/PreviewNoticeFeedback.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/SimulationPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/ViewInputState.h"
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include <mutex>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace program_road_test {

using namespace program_road;

// Every warning about a picture that could not be made, from any thread.
struct PictureWarnings
{
    PictureWarnings()
    {
        Instance() = this;
        previous = qInstallMessageHandler(&PictureWarnings::Handle);
    }
    ~PictureWarnings()
    {
        qInstallMessageHandler(previous);
        Instance() = nullptr;
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (PictureWarnings* self = Instance(); self != nullptr) {
            if (text.contains(QLatin1String("Could not create pixmap"))) {
                const std::lock_guard<std::mutex> lock(self->guard);
                self->seen.push_back(text);
            }
            self->previous(type, context, text);
        }
    }
    static PictureWarnings*& Instance()
    {
        static PictureWarnings* instance = nullptr;
        return instance;
    }
    QtMessageHandler previous = nullptr;
    std::mutex guard;
    QStringList seen;
};

int LightCount(View3DBase& view)
{
    std::vector<Light*> lights;
    view.CollectLights(lights);
    return static_cast<int>(lights.size());
}

// The distinct colours of the 3D window as the screen shows it: the avatar on its background is
// more than a few.
// The colours of the 3D window as the screen shows it. A busy machine may take a while to draw a
// scene just opened, so it looks again for up to 15 s until the picture has more than 50 colours.
int ColoursOf3DWindow(VeliraRuzivodi& window, const QString& name)
{
    QWidget* view = window.view3DWidget;
    QElapsedTimer clock;
    clock.start();
    QImage image;
    int colours = 0;
    do {
        QTest::qWait(200);
        const QPoint at = view->mapToGlobal(QPoint(0, 0));
        image = view->screen()
                    ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
        colours = DistinctColours(image, image.rect());
    } while (colours <= 50 && clock.elapsed() < 15000);
    SaveImage(image, name);
    return colours;
}

// What a new scene has and a replaced garment keeps: the default fabric as the current one, one
// colorway, the default button and buttonhole styles, the lights, and the settings and the wind on
// the scene's root.
void ExpectSceneDefaults(View3DBase& view)
{
    ASSERT_NE(Library::GetCurrentFabric(), nullptr);
    EXPECT_TRUE(Library::GetCurrentFabric()->isDefaultFabric);
    const auto& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
    ASSERT_EQ(colorways.size(), 1u);
    EXPECT_EQ(colorways.front().GetName(), QStringLiteral("Colorway_A"));
    EXPECT_NE(Library::GetDefaultButtonStyle(), nullptr);
    EXPECT_NE(Library::GetDefaultButtonHoleStyle(), nullptr);
    EXPECT_EQ(LightCount(view), 2);
    bool simulation = false;
    bool render = false;
    bool wind = false;
    for (SceneObject* object : view.rootNode->sceneObjects) {
        simulation = simulation || object == &Library::GetSimulationSettings();
        render = render || object == &Library::GetRenderSettings();
        wind = wind || dynamic_cast<WindController*>(object) != nullptr;
    }
    EXPECT_TRUE(simulation);
    EXPECT_TRUE(render);
    EXPECT_TRUE(wind);
}

} // namespace program_road_test

using namespace program_road_test;

TEST(ProgramRoad, AFirstStartOpensTheDefaultProjectAndAPieceGoesThroughUndoSaveAndOpen)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    PictureWarnings pictures;
    Watcher watcher;
    CommandLine commandLine;
    LocalPeer peer(QStringLiteral("velira-program-road-test"));

    // The start-up main runs, from the splash to the main window and the 3D window's first tick.
    std::unique_ptr<ProgramStart> start;
    InitializeApplication* startUp = nullptr;
    StartProgram(commandLine, peer, true, start, startUp);
    ASSERT_NE(startUp, nullptr);
    VeliraRuzivodi* window = startUp->GetMainWindow();
    EXPECT_TRUE(watcher.boxes.isEmpty()) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    View3DBase* view3D = window->GetView3D();
    ASSERT_NE(view3D, nullptr);
    EXPECT_EQ(window->dockWidget_Avatar->windowTitle(), QStringLiteral("Default_VD5.ZPrj")) << "the project opened";
    Transformer3D* avatars = Avatar::Instance().GetAvatarNode();
    ASSERT_NE(avatars, nullptr);
    ASSERT_FALSE(avatars->children.empty()) << "the default project's avatar";
    EXPECT_NE(dynamic_cast<AvatarRoot*>(avatars->children.front()), nullptr);
    ExpectSceneDefaults(*view3D);
    EXPECT_TRUE(window->view3DWidget->isVisible());
    EXPECT_GT(ColoursOf3DWindow(*window, QStringLiteral("program-road-3d-started")), 50)
        << "the avatar, lit, on the background";
    TitleFrame* frame = startUp->GetTitleFrame();
    ASSERT_NE(frame, nullptr);
    const QImage started = Grab(frame, QStringLiteral("program-road-started"));
    EXPECT_GT(DistinctColours(started, started.rect()), 50);

    // A piece drawn in the 2D window with the mouse: the polygon tool from its button (the window
    // starts with the editing tool, where a click selects), the corners, then the first one again.
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->patterns.empty());
    EXPECT_EQ(editor->GetEditMode(), EditMode::PatternEdit);
    EXPECT_TRUE(window->ui.action_PatternEdit->isChecked());
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_PatternCreate));
    ASSERT_EQ(editor->GetEditMode(), EditMode::CreatePattern);
    View2DWidget* sheet = window->view2DWidget;
    const QPoint middle = sheet->rect().center();
    const QPoint corners[] = {middle + QPoint(-60, -80), middle + QPoint(60, -80), middle + QPoint(60, 80),
                              middle + QPoint(-60, 80), middle + QPoint(-60, -80)};
    for (const QPoint& corner : corners) {
        QTest::mouseMove(sheet, corner);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, corner);
        QTest::qWait(30);
    }
    ASSERT_EQ(editor->patterns.size(), 1u) << "the closed outline is a piece";
    Pattern* drawn = editor->patterns.front();
    ASSERT_TRUE(drawn->HasFabric());
    EXPECT_EQ(drawn->GetFabric(), Library::GetCurrentFabric()) << "the library's default fabric";
    QTest::qWait(300); // the 3D window draws the new piece on its ticks

    Ui::VeliraRuzivodiClass& ui = window->ui;
    ClickMenuEntry(ui.myMenuBar, {ui.menu_Edit}, ui.action_EditUndo);
    EXPECT_TRUE(editor->patterns.empty());
    QTest::qWait(200);
    ClickMenuEntry(ui.myMenuBar, {ui.menu_Edit}, ui.action_EditRedo);
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_TRUE(editor->patterns.front()->HasFabric());
    QTest::qWait(200);

    // Saved under a new name, then opened again after a new garment.
    const QString path = GetAssetFolderPath() + QStringLiteral("Garment/road.zpac");
    const qsizetype boxesBefore = watcher.boxes.size();
    watcher.typed = path;
    ClickMenuEntry(ui.myMenuBar, {ui.menu_File}, ui.actionSave_Over);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000));
    EXPECT_EQ(watcher.boxes.size(), boxesBefore)
        << "the save shows no box: " << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    EXPECT_FALSE(window->IsModified());
    ClickMenuEntry(ui.myMenuBar, {ui.menu_File}, ui.action_NewFile);
    EXPECT_TRUE(editor->patterns.empty());
    ExpectSceneDefaults(*view3D);
    watcher.typed = path;
    watcher.answers = {QStringLiteral("NO")};
    ClickMenuEntry(ui.myMenuBar, {ui.menu_File, ui.menu_OpenFile}, ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 1u; }, 20000));
    EXPECT_TRUE(editor->patterns.front()->HasFabric());
    QTest::qWait(300);
    const QImage reopened = Grab(frame, QStringLiteral("program-road-reopened"));
    EXPECT_GT(DistinctColours(reopened, reopened.rect()), 50);
    EXPECT_GT(ColoursOf3DWindow(*window, QStringLiteral("program-road-3d-reopened")), 50);

    // The piece laid out on its fabric: the mode entry waits for a fabric with a texture.
    VLTitleBar* bar = frame->GetTitleBar();
    QAction* placement = bar->GetPlacementOnFabricAction();
    EXPECT_FALSE(ChooseMode(bar, placement)) << "no fabric has a texture yet";
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    Pattern* piece = editor->patterns.front();
    Fabric* fabric = piece->GetFabric();
    QImage swatch(32, 32, QImage::Format_RGB32);
    swatch.fill(QColor(40, 60, 160));
    const QString swatchPath = GetAssetFolderPath() + QStringLiteral("road-swatch.png");
    ASSERT_TRUE(swatch.save(swatchPath));
    fabric->GetMaterial(0)->SetTexture(Library::LoadTexture(swatchPath, QString()));
    window->RefreshFabricList();
    ASSERT_TRUE(ChooseMode(bar, placement));
    // The menu flashes the chosen entry before it reports it: the switch comes a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetPlayMode() == PlayModePlacementOnFabric; }, 5000));
    EXPECT_TRUE(placement->isChecked());
    EXPECT_EQ(bar->GetModeButton()->styleSheet(),
              VLTitleBar::ModeButtonStyleSheet(QStringLiteral("titlebar_mode_printlayout_select.png")));
    EXPECT_TRUE(window->placementOnFabricDock->isVisible()) << "the fabric tabs";
    PlacementOnFabricAction* tool = window->GetPlacementTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetCurrentFabric(), fabric);
    // The 2D window shows the fabric sheet; the camera settles once the tabs took their room.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tool->ZoomToCurrentFabric();
        sheet->update();
        QTest::qWait(20);
        return editor->camera->viewportHeight == sheet->height();
    }));
    const QImage onFabric = Grab(sheet, QStringLiteral("program-road-placement"));
    EXPECT_GT(DistinctColours(onFabric, onFabric.rect()), 3) << "sheet, piece and labels";

    // A drag of the piece across the sheet is one step that moves its texture frame.
    Library::DeselectAll();
    const auto pixelOf = [&](const vec2& world) {
        const vec2 screen = editor->camera->WorldToScreen(vec3{world.x, world.y, 0.f});
        return QPoint(static_cast<int>(screen.x), sheet->height() - 1 - static_cast<int>(screen.y));
    };
    std::vector<vec2> outline;
    piece->GetOutlineInGrainFrame(outline);
    ASSERT_FALSE(outline.empty());
    vec2 centre;
    for (const vec2& point : outline)
        centre = centre + point * (1.f / static_cast<float>(outline.size()));
    const vec2 origin = piece->textureOrigin;
    const int records = editor->GetUndoRecordCount();
    const QPoint from = pixelOf(centre), to = pixelOf(centre + vec2(60.f, -40.f));
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseEvent(QTest::MouseMove, sheet, Qt::NoButton, Qt::NoModifier, from + (to - from) * step / 4);
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_GT(Length(piece->textureOrigin - origin), 20.f) << "the piece moved on its fabric";
    ASSERT_FALSE(editor->undoStack.empty());
    EXPECT_NE(dynamic_cast<const UnReTransformTextureAndGrainLine*>(editor->undoStack.back().get()), nullptr);
    EXPECT_LE(editor->GetUndoRecordCount(), records + 2) << "a selection step and the move at most";
    ClickMenuEntry(ui.myMenuBar, {ui.menu_Edit}, ui.action_EditUndo);
    EXPECT_LT(Length(piece->textureOrigin - origin), 1e-3f) << "one undo gives the move back";

    // And back to simulation through the same menu.
    ASSERT_TRUE(ChooseMode(bar, bar->GetSimulationAction()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->GetPlayMode() == PlayModeSimulation; }, 5000));
    EXPECT_TRUE(bar->GetSimulationAction()->isChecked());
    EXPECT_FALSE(placement->isChecked());
    EXPECT_FALSE(window->placementOnFabricDock->isVisible());

    // The only boxes on the whole road are the save's notice and the questions of the new garment and
    // of the opening.
    for (const QString& text : watcher.boxes)
        EXPECT_FALSE(text.contains(QLatin1String("E11000"))) << text.toStdString();
    EXPECT_TRUE(pictures.seen.isEmpty()) << pictures.seen.join(QLatin1String(" | ")).toStdString();

    watcher.timer.stop();
    VLSingleApplication::MainWindow() = nullptr;
    delete frame;
    delete startUp;
    start.reset();
    VLSingleApplication::ReleaseAtQuit();
}

namespace program_road_test {

// The skirt of the garment's road: two panels of this size, the waist at the top.
constexpr float kPanelLength = 600.f;
constexpr float kWaistWidth = 368.f;
constexpr float kHemWidth = 600.f;

// The pixels of a shot of the main window, in a square of 25 pixels round the 3D window's pixel of a
// point, in the colour of the shipped button, a light brown (its red a little above its green, its
// green well above its blue), which neither the body, the default fabric, the backdrop nor the
// gizmo's rings and squares show.
int ButtonPixels(const QImage& shot, QWidget* frame, View3DWidget& stage, const vec3& at)
{
    const QPoint centre = stage.mapTo(frame, StagePixel(stage, at));
    int count = 0;
    for (int y = centre.y() - 12; y <= centre.y() + 12; ++y)
        for (int x = centre.x() - 12; x <= centre.x() + 12; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const QColor c = shot.pixelColor(x, y);
            const int redOverGreen = c.red() - c.green();
            count += redOverGreen >= 6 && redOverGreen <= 60 && c.green() - c.blue() > 12 ? 1 : 0;
        }
    return count;
}

// Width of the outline at the top and at the bottom of its box, and its height.
struct PanelSize
{
    float top = 0.f, bottom = 0.f, height = 0.f;
};
PanelSize SizeOf(const Pattern& piece)
{
    const std::vector<vec2> corners = Outline(piece);
    float low = 1e9f, high = -1e9f;
    for (const vec2& c : corners) {
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    const auto widthAt = [&](float y) {
        float left = 1e9f, right = -1e9f;
        for (const vec2& c : corners)
            if (std::abs(c.y - y) < 0.5f) {
                left = std::min(left, c.x);
                right = std::max(right, c.x);
            }
        return right - left;
    };
    return {widthAt(high), widthAt(low), high - low};
}

// Mean height of the panel's waist: the 3D positions of the mesh vertices on the top of its 2D
// outline.
float WaistHeight(const Pattern& panel)
{
    const std::vector<vec2>& flat = panel.Mesh2D::positions;
    const std::vector<vec3> placed = Positions3D(panel);
    float top = -1e9f;
    for (const vec2& p : flat)
        top = std::max(top, p.y);
    float sum = 0.f;
    int count = 0;
    for (std::size_t i = 0; i < flat.size() && i < placed.size(); ++i)
        if (flat[i].y > top - 1.f) {
            sum += placed[i].y;
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : std::numeric_limits<float>::quiet_NaN();
}

// The middle of a piece's 3D mesh.
vec3 MeshCentre(const Pattern& piece)
{
    vec3 sum;
    const std::vector<vec3> points = Positions3D(piece);
    for (const vec3& p : points)
        sum += p / static_cast<float>(points.size());
    return sum;
}

// One tick of the 3D window, given by the test, and the window's own timer stopped after it, so that
// the cloth runs the same steps however fast the machine draws (see the skirt's road).
void GiveTick(VeliraRuzivodi& window, View3DBase& scene)
{
    scene.frameDrawn = true;
    scene.Tick();
    window.StopView3DTimer();
    // A frame not drawn in time only means the next tick waits for it: the cloth took its step.
    (void)QTest::qWaitFor([&] { return scene.frameDrawn; }, 2000);
}

} // namespace program_road_test

// A suite of its own: CTest starts it in a process of its own, at the program's first start.
TEST(ProgramRoadSkirt, ASkirtIsMadeSewnPlacedDrapedSavedAndOpenedAgainThroughTheWindows)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    PictureWarnings pictures;
    Watcher watcher;
    CommandLine commandLine;
    LocalPeer peer(QStringLiteral("velira-program-road-skirt-test"));
    std::unique_ptr<ProgramStart> start;
    InitializeApplication* startUp = nullptr;
    StartProgram(commandLine, peer, true, start, startUp);
    ASSERT_NE(startUp, nullptr);
    VeliraRuzivodi* window = startUp->GetMainWindow();
    TitleFrame* frame = startUp->GetTitleFrame();
    Ui::VeliraRuzivodiClass& ui = window->ui;
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    View2DWidget* sheet = window->view2DWidget;
    View3DWidget* stage = window->view3DWidget;
    ASSERT_FALSE(Avatar::Instance().GetAvatarNode()->children.empty()) << "the default project's avatar";
    // The window a person works in is the active one: its keys reach its shortcuts.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    Shot(frame, QStringLiteral("01-started"));

    // ---- Two panels: a 600 x 600 rectangle typed into the rectangle tool's dialog, its top corners
    // moved in by a typed distance.
    const auto tool = [&](QAction* action) {
        if (!ClickToolButton(frame, action)) {
            // No button shows it: its key, as the menus and tips name it.
            const QKeyCombination key = action->shortcut()[0];
            PressKey(sheet, key.key(), key.keyboardModifiers());
        }
        EXPECT_TRUE(action->isChecked()) << action->objectName().toStdString();
    };
    tool(ui.action_CreateRectanglePattern);
    ASSERT_EQ(editor->GetEditMode(), EditMode::CreateRectanglePattern);
    const QPoint frontClick(sheet->width() / 4, sheet->height() / 2);
    bool answered = false;
    AnswerNext<DialogCreateRectangle>(
        {{QStringLiteral("RectWidth"), QStringLiteral("600")}, {QStringLiteral("RectHeight"), QStringLiteral("600")}},
        &answered);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, frontClick);
    ASSERT_TRUE(answered) << "the rectangle tool asks for the size";
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* front = editor->patterns.front();
    // The second panel beside the first: the window zooms out with the wheel until it fits.
    const auto backCentre = [&] { return CentreOf(*front) + vec2(800.f, 0.f); };
    for (int turn = 0; turn < 20 && !sheet->rect()
                                         .adjusted(40, 40, -40, -40)
                                         .contains(SheetPixel(*editor, *sheet, backCentre() + vec2(400.f, 0.f)));
         ++turn) {
        QWidget* viewport = sheet->GetGraphicsView()->viewport();
        const QPointF at(sheet->width() / 4.0, sheet->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QTest::qWait(30);
    }
    answered = false;
    AnswerNext<DialogCreateRectangle>(
        {{QStringLiteral("RectWidth"), QStringLiteral("600")}, {QStringLiteral("RectHeight"), QStringLiteral("600")}},
        &answered);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, SheetPixel(*editor, *sheet, backCentre()));
    ASSERT_TRUE(answered);
    ASSERT_EQ(editor->patterns.size(), 2u);
    Pattern* back = editor->patterns.back();
    Shot(frame, QStringLiteral("02-rectangles"));

    tool(ui.action_PatternEdit);
    ASSERT_EQ(editor->GetEditMode(), EditMode::PatternEdit);
    const float inset = (kHemWidth - kWaistWidth) / 2.f;
    for (Pattern* panel : {front, back}) {
        for (const float side : {-1.f, 1.f}) {
            const vec2 c = CentreOf(*panel);
            // The top corner on this side (the top corners have moved once the first is in).
            vec2 corner{0.f, -1e9f};
            for (const vec2& p : Outline(*panel))
                if (p.y > corner.y - 0.5f && (side < 0 ? p.x < c.x : p.x > c.x))
                    corner = p;
            const QPoint from = SheetPixel(*editor, *sheet, corner);
            const QPoint to = from + QPoint(side < 0 ? 30 : -30, 0);
            QTest::mouseMove(sheet, from);
            QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, from);
            for (int step = 1; step <= 5; ++step)
                QTest::mouseMove(sheet, from + (to - from) * step / 5);
            // The right button while the point is dragged asks for the distance.
            answered = false;
            AnswerNext<DialogTranslate>({{QStringLiteral("distanceSpinBox"), QString::number(inset)}}, &answered);
            QTest::mousePress(sheet, Qt::RightButton, Qt::NoModifier, to);
            QTest::mouseRelease(sheet, Qt::RightButton, Qt::NoModifier, to);
            QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, to);
            EXPECT_TRUE(answered) << "the point move asks for the distance";
        }
        const PanelSize size = SizeOf(*panel);
        EXPECT_NEAR(size.top, kWaistWidth, 0.05f);
        EXPECT_NEAR(size.bottom, kHemWidth, 0.05f);
        EXPECT_NEAR(size.height, kPanelLength, 0.05f);
    }
    Shot(frame, QStringLiteral("03-trapezoids"));

    // ---- Select, move, undo and redo the move.
    tool(ui.action_TransformShape);
    ASSERT_EQ(editor->GetEditMode(), EditMode::TransformShape);
    const vec2 placed = CentreOf(*back);
    // Away from the middle of the piece, where the transform box keeps its pivot.
    const QPoint grab = SheetPixel(*editor, *sheet, placed + vec2(0.f, -kPanelLength / 4.f));
    QTest::mouseMove(sheet, grab);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, grab);
    EXPECT_TRUE(back->IsSelected());
    EXPECT_FALSE(front->IsSelected());
    // A press a while after the click (not a double click) and a drag.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, grab);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(sheet, grab + QPoint(8 * step, 4 * step));
        QTest::qWait(20);
    }
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, grab + QPoint(40, 20));
    const vec2 moved = CentreOf(*back);
    EXPECT_GT(Length(moved - placed), 20.f) << "the drag moved the panel";
    Shot(frame, QStringLiteral("04-moved"));
    ClickMenuEntry(ui.myMenuBar, {ui.menu_Edit}, ui.action_EditUndo);
    EXPECT_LT(Length(CentreOf(*back) - placed), 1e-3f) << "undo puts it back";
    PressKey(sheet, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_LT(Length(CentreOf(*back) - moved), 1e-3f) << "redo moves it again";
    Shot(frame, QStringLiteral("05-move-redone"));

    // ---- A fabric of its own for the skirt, added in the fabric list and dragged onto each panel.
    ASSERT_NE(window->fabricList, nullptr);
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::qWait(100);
    const std::size_t fabricsBefore = Library::Fabrics().size();
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(Library::Fabrics().size(), fabricsBefore + 1) << "Add makes a fabric";
    Fabric* skirtFabric = Library::Fabrics().back();
    // The list shows its rows anew after each drop.
    const auto rowOf = [&](Fabric* fabric) -> FabricItemWidget* {
        FabricItemWidget* row = nullptr;
        // A row that never shows is the null returned.
        (void)QTest::qWaitFor([&] {
            for (FabricItemWidget* item : window->fabricList->findChildren<FabricItemWidget*>())
                if (item->GetFabric() == fabric && item->isVisible())
                    row = item;
            return row != nullptr;
        });
        return row;
    };
    for (Pattern* panel : {front, back}) {
        FabricItemWidget* row = rowOf(skirtFabric);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(VeliraTest::DragRowOnto(row, sheet, SheetPixel(*editor, *sheet, CentreOf(*panel))));
        EXPECT_EQ(panel->GetFabric(), skirtFabric);
    }
    Shot(frame, QStringLiteral("06-fabric"));

    // ---- The side seams: the front's left side to the back's right side with the segment sewing
    // tool, the front's right side to the back's left side with free sewing; both run from the
    // waist down.
    const auto corners = [](const Pattern& panel) {
        // Lower left, lower right, upper right, upper left.
        std::vector<vec2> c = Outline(panel);
        const vec2 m = CentreOf(panel);
        vec2 ll = m, lr = m, ur = m, ul = m;
        for (const vec2& p : c) {
            if (p.y < m.y && p.x < m.x)
                ll = p;
            if (p.y < m.y && p.x > m.x)
                lr = p;
            if (p.y > m.y && p.x > m.x)
                ur = p;
            if (p.y > m.y && p.x < m.x)
                ul = p;
        }
        return std::array<vec2, 4>{ll, lr, ur, ul};
    };
    const auto along = [](const vec2& a, const vec2& b, float t) { return a + (b - a) * t; };
    const auto clickSheet = [&](const vec2& world) {
        const QPoint at = SheetPixel(*editor, *sheet, world);
        // The sewing tool sews the edge its hover lit up: the moves reach it before the click.
        PointAt(sheet, at + QPoint(0, 3));
        PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(30);
    };
    tool(ui.actionSegment_Sewing);
    ASSERT_EQ(editor->GetEditMode(), EditMode::SegmentSewing);
    auto f = corners(*front);
    auto b = corners(*back);
    clickSheet(along(f[3], f[0], 0.2f));
    clickSheet(along(b[2], b[1], 0.2f));
    ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "two clicks sew one line to the other";
    Shot(frame, QStringLiteral("07-segment-sewn"));
    tool(ui.actionFree_Sewing);
    ASSERT_EQ(editor->GetEditMode(), EditMode::FreeSewing);
    clickSheet(along(f[2], f[1], 0.005f));
    clickSheet(along(f[2], f[1], 0.995f));
    clickSheet(along(b[3], b[0], 0.005f));
    clickSheet(along(b[3], b[0], 0.995f));
    ASSERT_EQ(editor->seamLinePairs.size(), 2u) << "four clicks sew one stretch to the other";
    for (const SeamLinePair* pair : editor->seamLinePairs) {
        EXPECT_NE(pair->first.shape, pair->second.shape);
        EXPECT_NEAR(pair->first.GetLength(false), pair->second.GetLength(false), 1.f);
        EXPECT_GT(pair->first.GetLength(false), 0.98f * std::hypot(inset, kPanelLength));
    }
    tool(ui.action_TransformShape);
    Shot(frame, QStringLiteral("08-sewn"));

    // ---- The panels at the waist on the avatar's arrangement points: each panel picked in the 2D
    // window, then its point clicked in the 3D window with the points shown. On its point a panel's
    // middle lies at the waist; the Position Y of the Arrangement section lets both down until their
    // tops meet it, and the gizmo goes with them.
    QStringList pointNames;
    for (const Arrangement* point : Library::CurrentArrangements())
        pointNames << point->GetName() + QLatin1Char('@') + point->GetVolumeName();
    const auto findPoint = [&](const QString& name) -> Arrangement* {
        for (Arrangement* point : Library::CurrentArrangements())
            if (point->GetName() == name)
                return point;
        return nullptr;
    };
    Arrangement* frontPoint = findPoint(QStringLiteral("Waist Front"));
    Arrangement* backPoint = findPoint(QStringLiteral("Waist Back"));
    ASSERT_NE(frontPoint, nullptr) << pointNames.join(QLatin1String(", ")).toStdString();
    ASSERT_NE(backPoint, nullptr) << pointNames.join(QLatin1String(", ")).toStdString();
    PressKey(stage, Qt::Key_F, Qt::ShiftModifier);
    ASSERT_TRUE(ui.action_ShowArrangement->isChecked()) << "Shift+F shows the arrangement points";
    const auto pointPixel = [&](const Arrangement& point) { return ArrangementPointPixel(*stage, point); };
    const auto placeOn = [&](Pattern* panel, Arrangement* point, Qt::Key camera, const QString& shot) {
        const QPoint on = SheetPixel(*editor, *sheet, CentreOf(*panel));
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, on);
        ASSERT_TRUE(panel->IsSelected());
        PressKey(stage, camera);
        QTest::qWait(300);
        const QPoint at = pointPixel(*point);
        ASSERT_TRUE(stage->rect().contains(at)) << point->GetName().toStdString();
        Shot(frame, shot + QStringLiteral("-points"));
        QTest::mouseMove(stage, at);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(200);
        EXPECT_EQ(panel->arrangement.GetName(), point->GetName());
        Shot(frame, shot);
    };
    placeOn(front, frontPoint, Qt::Key_2, QStringLiteral("09-front-placed"));
    placeOn(back, backPoint, Qt::Key_8, QStringLiteral("10-back-placed"));
    PressKey(stage, Qt::Key_F, Qt::ShiftModifier);
    EXPECT_FALSE(ui.action_ShowArrangement->isChecked());
    PressKey(stage, Qt::Key_2);
    // Where the waists were placed: the top row of each panel's mesh.
    const auto waistOf = [](const Pattern& panel) { return WaistHeight(panel); };
    // The avatar's own waist: the height from the ground at which its sizes measure the waist girth.
    const AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr);
    ASSERT_GT(avatar->body.lengths.size(), std::size_t(Body::kToWaist));
    const float waistHeight = avatar->body.lengths[Body::kToWaist];
    for (const Pattern* panel : {front, back})
        EXPECT_NEAR(waistOf(*panel), waistHeight + kPanelLength / 2.f, 30.f) << "the panel's middle at the waist";
    // Each panel picked alone in the 3D window, seen from its side, the gizmo standing on it, and let
    // down by the Position Y row of its Arrangement section (scrolled into view) by the number that
    // brings its top down to the waist, in hundredths of the torso's volume, typed: the panel's top
    // meets the waist and the gizmo goes down with it.
    View3DBase* scene = window->GetView3D();
    const Pan* torso = Library::FindPanByName(frontPoint->GetVolumeName());
    ASSERT_NE(torso, nullptr);
    const auto letDown = [&](Pattern* panel, Qt::Key camera, const vec2& fromCentre) {
        PressKey(stage, camera);
        QTest::qWait(300);
        // Nothing selected first: a click on the backdrop, and the panel's click a while after it
        // (not a double click).
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, QPoint(stage->width() - 15, 15));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Clear of the gizmo, which stays where the last pick left it.
        const vec2 low = CentreOf(*panel) + fromCentre;
        const std::vector<vec2>& flat = panel->Mesh2D::positions;
        std::size_t middle = 0;
        for (std::size_t i = 1; i < flat.size(); ++i)
            if (Length(flat[i] - low) < Length(flat[middle] - low))
                middle = i;
        const vec3 onPoint = Positions3D(*panel)[middle];
        const QPoint at = StagePixel(*stage, onPoint);
        QTest::mouseMove(stage, at);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(200);
        ASSERT_TRUE(panel->IsSelected());
        ASSERT_FALSE((panel == front ? back : front)->IsSelected());
        auto* picking = dynamic_cast<AvatarWindowPickingBase*>(scene->currentTool.get());
        ASSERT_NE(picking, nullptr);
        ASSERT_NE(picking->GetPickedElement(), nullptr) << "the panel picked";
        const vec3 gizmoOnPoint = picking->pickCenter;
        EXPECT_LT(Length(gizmoOnPoint - onPoint), 50.f) << "the gizmo on the panel, where it was clicked";
        ArrangementPropertyWidget* section = nullptr;
        for (ArrangementPropertyWidget* shown : window->findChildren<ArrangementPropertyWidget*>())
            if (shown->isVisible())
                section = shown;
        ASSERT_NE(section, nullptr) << "the panel's page shows its arrangement";
        QSpinBox* positionY = section->GetAssignedPointRows()[2]->findChild<QSpinBox*>(QStringLiteral("spinBox"));
        ASSERT_NE(positionY, nullptr);
        for (QWidget* up = positionY->parentWidget(); up != nullptr; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up))
                area->ensureWidgetVisible(positionY);
        const int lowered =
            positionY->value() + static_cast<int>(std::lround(100.f * (waistHeight - waistOf(*panel)) / torso->height));
        ASSERT_GE(lowered, 0) << "the torso's volume reaches low enough";
        QLineEdit* typed = positionY->findChild<QLineEdit*>();
        QTest::mouseClick(typed, Qt::LeftButton, Qt::NoModifier, QPoint(10, typed->height() / 2));
        QTest::keyClick(positionY, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(positionY, QString::number(lowered));
        QTest::keyClick(positionY, Qt::Key_Return);
        QTest::qWait(200);
        EXPECT_NEAR(waistOf(*panel), waistHeight, 30.f) << "the panel's top at the avatar's waist";
        const vec3 lowering = Positions3D(*panel)[middle] - onPoint;
        EXPECT_LT(lowering.y, -200.f);
        EXPECT_LT(Length(picking->pickCenter - gizmoOnPoint - lowering), 1.f) << "the gizmo goes down with the panel";
    };
    letDown(front, Qt::Key_2, vec2(0.f, -0.4f * kPanelLength));
    letDown(back, Qt::Key_8, vec2(-kWaistWidth / 3.f, 0.2f * kPanelLength));
    PressKey(stage, Qt::Key_2);
    const float frontWaist = waistOf(*front);
    const float backWaist = waistOf(*back);
    Shot(frame, QStringLiteral("11-placed"));

    // ---- A button on the front panel, a hand below its waist in its middle, placed with the button
    // tool in the 2D window: the 3D window draws it, in the button's colour where the panel showed
    // none, and picks it.
    ButtonHeadStyle* buttonStyle = Library::GetDefaultButtonStyle();
    ASSERT_NE(buttonStyle, nullptr);
    const vec2 buttonAt = CentreOf(*front) + vec2(0.f, kPanelLength / 2.f - 100.f);
    // The 3D point of the front panel there: its mesh vertex nearest in the pattern's plane.
    const auto onPanelAt = [&](const vec2& at) {
        const std::vector<vec2>& flat = front->Mesh2D::positions;
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < flat.size(); ++i)
            if (Length(flat[i] - at) < Length(flat[nearest] - at))
                nearest = i;
        return Positions3D(*front)[nearest];
    };
    // Nothing selected, as a person looks at the panels: a click on the backdrop.
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, QPoint(stage->width() - 15, 15));
    ASSERT_FALSE(front->IsSelected() || back->IsSelected());
    const QImage beforeButton = Shot(frame, QStringLiteral("11-before-button"));
    EXPECT_EQ(ButtonPixels(beforeButton, frame, *stage, onPanelAt(buttonAt)), 0) << "no button there yet";
    ClickMenuEntry(ui.myMenuBar, {ui.menuMaterials, ui.menu_Materials_Button}, ui.actionCreate_Button);
    const QPoint buttonPixel = SheetPixel(*editor, *sheet, buttonAt);
    QTest::mouseMove(sheet, buttonPixel);
    // The dialog is answered from within its own event loop, which the click starts.
    bool placedButton = false;
    QTimer::singleShot(0, [&placedButton] {
        DialogCreateButtonHeadHole* ask = nullptr;
        if (!QTest::qWaitFor([&] {
                ask = qobject_cast<DialogCreateButtonHeadHole*>(QApplication::activeModalWidget());
                return ask != nullptr && ask->isVisible();
            }))
            return;
        placedButton = true;
        QTest::mouseClick(ask->pushButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, buttonPixel);
    ASSERT_TRUE(placedButton) << "the button tool asks for the button's face and layers";
    std::vector<ButtonHead*> buttons;
    buttonStyle->CollectButtons(buttons);
    ASSERT_EQ(buttons.size(), 1u);
    ButtonHead* button = buttons.front();
    EXPECT_GT(buttonStyle->size, 5.f) << "the default style has a size";
    const auto centreOf = MeshCentre;
    ASSERT_FALSE(Positions3D(*button).empty()) << "the button has its model's mesh";
    EXPECT_LT(Length(centreOf(*button) - onPanelAt(buttonAt)), 20.f) << "the button on the panel";
    QTest::qWait(200);
    const int buttonShown = ButtonPixels(Shot(frame, QStringLiteral("11-button")), frame, *stage, centreOf(*button));
    EXPECT_GT(buttonShown, 4) << "the button is drawn in the 3D window";
    // Picked in the 3D window with the button select tool, then the pieces' tool again.
    ClickMenuEntry(ui.myMenuBar, {ui.menuMaterials, ui.menu_Materials_Button}, ui.actionEdit_Button_Button_Hole);
    const QPoint buttonOnStage = StagePixel(*stage, centreOf(*button));
    QTest::mouseMove(stage, buttonOnStage);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, buttonOnStage);
    QTest::qWait(100);
    EXPECT_TRUE(button->IsSelected()) << "a click on the button in the 3D window picks it";
    tool(ui.actionMove_Pattern);

    // ---- Simulate with its key: the cloth settles its seams first, then runs frame by frame. From
    // the key on the test gives the 3D window's ticks itself, one per frame it draws, so that the
    // cloth runs the same steps however fast the machine draws. The window's own timer, which the
    // key starts and the settle's end starts again, would run as many frames between those moments
    // and the test's next look as the machine's speed allows, and the drape would change with it:
    // it is stopped after every tick.
    const float timeStep = SimulationProperties::GetActive().timeStep;
    QTest::keyClick(stage->window()->windowHandle(), Qt::Key_Space);
    window->StopView3DTimer();
    ASSERT_TRUE(ui.action_SimStop->isChecked()) << "Space starts the simulation";
    const auto giveTick = [&] { GiveTick(*window, *scene); };
    // Starting synchronises the scene with the pieces, which may make the cloth anew: it is looked
    // up once the simulation runs. The settle is some forty ticks; a settle that never ends fails.
    ClothController* cloth = Library::GetClothController();
    int settleTicks = 0;
    for (; settleTicks < 200; ++settleTicks) {
        cloth = Library::GetClothController();
        if (cloth != nullptr && cloth->IsActive() && !scene->settling && settleTicks > 0)
            break;
        giveTick();
    }
    ASSERT_NE(cloth, nullptr);
    ASSERT_TRUE(cloth->IsActive() && !scene->settling) << "the settle ends within " << settleTicks << " ticks";
    Shot(frame, QStringLiteral("12-settled"));
    // The settle sews the panels where they were placed: pulled together round the body, they do
    // not fall while their seams close (measured: the front's waist 4 mm, the back's 3 mm lower).
    EXPECT_LT(std::abs(frontWaist - WaistHeight(*front)), 20.f) << "the front's waist after the settle";
    EXPECT_LT(std::abs(backWaist - WaistHeight(*back)), 20.f) << "the back's waist after the settle";
    const int frames = static_cast<int>(std::lround(120.f * (1.f / 24.f) / timeStep));
    for (int i = 0; i < frames; ++i) {
        giveTick();
        if (i == frames / 2)
            Shot(frame, QStringLiteral("13-simulating"));
    }
    window->StartView3DTimer();
    PressKey(stage, Qt::Key_Space);
    EXPECT_FALSE(ui.action_SimStop->isChecked()) << "Space stops it";
    EXPECT_FALSE(cloth->IsActive());
    const QImage draped = Shot(frame, QStringLiteral("14-draped"));
    EXPECT_GT(DistinctColours(draped, draped.rect()), 50);
    EXPECT_GT(ButtonPixels(draped, frame, *stage, centreOf(*button)), 4) << "the button on the draped skirt";

    // ---- The drape is sound.
    for (Pattern* panel : {front, back})
        for (const vec3& v : Positions3D(*panel))
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    // Sewn vertex pairs meet.
    float widestSeam = 0.f;
    const std::vector<GarmentSeam> seams = cloth->Seams();
    EXPECT_EQ(seams.size(), 2u);
    for (const GarmentSeam& seam : seams)
        for (std::size_t i = 0; i < seam.vertices[0].size(); ++i) {
            vec3 a, c;
            ASSERT_TRUE(cloth->Position3D(seam.pattern[0], seam.vertices[0][i], a));
            ASSERT_TRUE(cloth->Position3D(seam.pattern[1], seam.vertices[1][i], c));
            widestSeam = std::max(widestSeam, Length(a - c));
        }
    EXPECT_LE(widestSeam, 2.f) << "the seams are closed";
    // No cloth vertex inside the body, measured against the body's facets: the tangent plane of
    // the nearest body vertex would count a vertex hanging between the thighs, off the body, as
    // inside it.
    float deepest = 0.f;
    for (const Mesh* body : cloth->GetCollisionBodies()) {
        if (body == nullptr || body->vertexNormals.size() != body->positions.size())
            continue;
        for (Pattern* panel : {front, back})
            deepest = std::max(deepest, VeliraTest::DeepestInsideBody(Positions3D(*panel), *body));
    }
    EXPECT_LT(deepest, 1.f) << "no cloth vertex inside the body";
    const float frontDrop = frontWaist - WaistHeight(*front);
    const float backDrop = backWaist - WaistHeight(*back);
    std::printf("road drape: %d frames of %.4f s, waist drop front %.1f mm back %.1f mm, widest seam %.2f mm, "
                "deepest %.2f mm\n",
                frames, static_cast<double>(timeStep), static_cast<double>(frontDrop), static_cast<double>(backDrop),
                static_cast<double>(widestSeam), static_cast<double>(deepest));
    // The panels' waist (736 mm round) is wider than the body's waist where it is placed; the
    // skirt rests on the hips. Measured with the program's settings, the panels placed at the waist
    // and a button on the front: the front's waist 9 mm, the back's 21 mm below where they were
    // placed, the back's having sunk 18 mm onto the seat after the settle.
    EXPECT_LT(std::abs(frontDrop), 40.f);
    EXPECT_LT(std::abs(backDrop), 40.f);
    EXPECT_GT(frontDrop, 0.f) << "the skirt hangs from the body";

    // ---- Saved as a garment, the program quit and started again, the garment opened.
    const auto keep = [](const Pattern& panel) { return Positions3D(panel); };
    const std::vector<vec3> frontDraped = keep(*front), backDraped = keep(*back);
    const PanelSize frontSize = SizeOf(*front);
    // A fabric added in the list starts as a copy of the default one; a garment that brings back a
    // fabric equal to the library's default takes the default (no second copy of it).
    const PatternPhysicalProperty skirtPhysical = skirtFabric->GetPhysicalProperty();
    const QString path = GetAssetFolderPath() + QStringLiteral("Garment/skirt.zpac");
    watcher.typed = path;
    ClickMenuEntry(ui.myMenuBar, {ui.menu_File, ui.menu_SaveFile}, ui.action_FileSaveCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000));
    EXPECT_FALSE(window->IsModified());
    Shot(frame, QStringLiteral("15-saved"));
    watcher.typed.clear();
    EXPECT_TRUE(watcher.boxes.isEmpty()) << "the save shows no box: "
                                         << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    watcher.boxes.clear();
    QuitProgram(start, startUp);

    StartProgram(commandLine, peer, false, start, startUp);
    ASSERT_NE(startUp, nullptr);
    window = startUp->GetMainWindow();
    frame = startUp->GetTitleFrame();
    editor = Library::GetPatternEditor();
    ASSERT_TRUE(editor->patterns.empty());
    watcher.typed = path;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_OpenFile},
                   window->ui.action_FileLoadCloth);
    // The two panels and the button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3u; }, 20000))
        << watcher.boxes.join(QLatin1String(" | ")).toStdString() << " patterns " << editor->patterns.size();
    watcher.typed.clear();
    // The next start stands on the default project's avatar again, so the open asks about the
    // garment's pose (NO).
    EXPECT_EQ(watcher.boxes, QStringList{QStringLiteral("Load Pose & Size")});
    watcher.boxes.clear();
    Shot(frame, QStringLiteral("16-reopened"));
    Pattern* frontAgain = editor->patterns.front();
    Pattern* backAgain = editor->patterns[1];
    EXPECT_NEAR(SizeOf(*frontAgain).top, frontSize.top, 0.01f);
    EXPECT_NEAR(SizeOf(*frontAgain).bottom, frontSize.bottom, 0.01f);
    EXPECT_EQ(editor->seamLinePairs.size(), 2u);
    for (Pattern* panel : {frontAgain, backAgain}) {
        ASSERT_TRUE(panel->HasFabric());
        EXPECT_TRUE(panel->GetFabric()->GetPhysicalProperty().IsEqual(skirtPhysical));
    }
    for (const auto& [panel, drapedPositions] :
         {std::pair{frontAgain, &frontDraped}, std::pair{backAgain, &backDraped}}) {
        const std::vector<vec3> now = Positions3D(*panel);
        ASSERT_EQ(now.size(), drapedPositions->size());
        float furthest = 0.f;
        for (std::size_t i = 0; i < now.size(); ++i)
            furthest = std::max(furthest, Length(now[i] - (*drapedPositions)[i]));
        EXPECT_LT(furthest, 0.01f) << "the draped positions come back";
    }
    EXPECT_GT(ColoursOf3DWindow(*window, QStringLiteral("program-road-skirt-reopened")), 50);

    // ---- The opened pieces answer the 2D window's tools as drawn ones do: the front picked with the
    // transform tool (a pick is no change to save), a corner of its hem dragged with the edit tool
    // and the drag undone, a topstitch laid along its hem with the segment tool; then saved over its
    // file with Ctrl+S and opened once more, with the topstitch and without the undone drag.
    sheet = window->view2DWidget;
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    tool(window->ui.action_TransformShape);
    ASSERT_TRUE(sheet->rect().contains(SheetPixel(*editor, *sheet, CentreOf(*frontAgain))))
        << "the 2D window shows the opened pieces";
    clickSheet(CentreOf(*frontAgain) + vec2(0.f, -kPanelLength / 4.f));
    EXPECT_TRUE(frontAgain->IsSelected()) << "a click picks an opened piece";
    EXPECT_FALSE(backAgain->IsSelected());
    EXPECT_FALSE(window->IsModified()) << "a pick changes nothing to save";
    Shot(frame, QStringLiteral("17-reopened-picked"));

    // A drag on a point of a piece picked whole moves the piece: a click on empty space first lets
    // the edit tool take the point alone.
    tool(window->ui.action_PatternEdit);
    clickSheet(CentreOf(*frontAgain) + vec2(0.f, kPanelLength));
    EXPECT_FALSE(frontAgain->IsSelected());
    const std::vector<vec2> openedOutline = Outline(*frontAgain);
    const std::array<vec2, 4> openedCorners = corners(*frontAgain);
    const vec2 hemCorner = openedCorners[0];
    const QPoint cornerFrom = SheetPixel(*editor, *sheet, hemCorner);
    const QPoint cornerTo = cornerFrom + QPoint(-30, 0);
    QTest::mouseMove(sheet, cornerFrom);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, cornerFrom);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(sheet, cornerFrom + (cornerTo - cornerFrom) * step / 5);
        QTest::qWait(20);
    }
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, cornerTo);
    EXPECT_LT(corners(*frontAgain)[0].x, hemCorner.x - 10.f) << "the drag moved the hem's corner";
    for (std::size_t i = 1; i < openedCorners.size(); ++i)
        EXPECT_LT(Length(corners(*frontAgain)[i] - openedCorners[i]), 1e-3f) << "and no other corner";
    Shot(frame, QStringLiteral("18-reopened-corner-moved"));
    PressKey(sheet, Qt::Key_Z, Qt::ControlModifier);
    const auto sameOutline = [](const std::vector<vec2>& a, const std::vector<vec2>& other) {
        if (a.size() != other.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Length(a[i] - other[i]) > 1e-3f)
                return false;
        return true;
    };
    EXPECT_TRUE(sameOutline(Outline(*frontAgain), openedOutline)) << "undo puts the corner back";

    tool(window->ui.actionSegment_Stitching);
    ASSERT_EQ(editor->GetEditMode(), EditMode::SegmentStitching);
    const std::size_t topstitches = frontAgain->m_ThickLineList.size();
    const std::array<vec2, 4> hem = corners(*frontAgain);
    clickSheet(along(hem[0], hem[1], 0.5f));
    ASSERT_EQ(frontAgain->m_ThickLineList.size(), topstitches + 1) << "a click on the hem lays a topstitch";
    EXPECT_TRUE(frontAgain->m_ThickLineList.back()->IsSelected());
    Shot(frame, QStringLiteral("19-reopened-topstitched"));

    EXPECT_TRUE(window->IsModified());
    PressKey(sheet, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsModified(); }, 20000)) << "Ctrl+S saves over the file";
    EXPECT_TRUE(watcher.boxes.isEmpty()) << "the save over the file shows none either: "
                                         << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    watcher.boxes.clear();
    watcher.typed = path;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_OpenFile},
                   window->ui.action_FileLoadCloth);
    watcher.typed.clear();
    watcher.boxes.removeAll(QStringLiteral("Load Pose & Size"));
    // The two panels and the button.
    ASSERT_EQ(editor->patterns.size(), 3u) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    frontAgain = editor->patterns.front();
    ASSERT_EQ(frontAgain->m_ThickLineList.size(), topstitches + 1) << "the topstitch was saved";
    EXPECT_FALSE(frontAgain->m_ThickLineList.back()->IsSelected()) << "a garment opened anew selects nothing";
    EXPECT_TRUE(sameOutline(Outline(*frontAgain), openedOutline)) << "the undone drag was not saved";
    EXPECT_FALSE(window->IsModified());
    tool(window->ui.action_TransformShape);
    clickSheet(CentreOf(*frontAgain) + vec2(0.f, -kPanelLength / 4.f));
    EXPECT_TRUE(frontAgain->IsSelected()) << "the pieces opened again are picked too";
    Shot(frame, QStringLiteral("20-opened-again"));
    EXPECT_TRUE(watcher.boxes.isEmpty()) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(pictures.seen.isEmpty()) << pictures.seen.join(QLatin1String(" | ")).toStdString();

    watcher.timer.stop();
    QuitProgram(start, startUp);
}

namespace program_road_test {

// The first visible top-level window of the class, or none.
template <typename Window>
Window* ShownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
            return window;
    return nullptr;
}

// Return, as the keyboard's driver hands it to the window with the keyboard focus: a press, then
// while the key is held the repeats, each a release and a press marked as repeated, and the release
// at the end.
void SendReturn(QEvent::Type type, bool repeated)
{
    QWindow* focus = QGuiApplication::focusWindow();
    ASSERT_NE(focus, nullptr);
    qt_handleKeyEvent(focus, type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
}

// A repeat of Return as the platform hands it over when it races a new window's focus: a release and
// a press of one time, neither marked as repeated, to the widget with the keyboard focus.
void SendUnmarkedReturnRepeat()
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const auto time = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::ShortcutOverride, QEvent::KeyPress}) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        event.setTimestamp(time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(focus, &event);
    }
}

} // namespace program_road_test

// The six steps a new user took: a 300 x 400 rectangle, a button on it, saved as A; A opened (NO at
// the pose question) and saved as B; B opened. Each file the program saved opens again with the
// piece and the button as they were saved.
TEST(ProgramRoadButton, ARectangleWithAButtonSavedOpenedAndSavedAgainOpensEachTime)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    program_road::StartedProgram program(QStringLiteral("velira-program-road-button-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    Ui::VeliraRuzivodiClass& ui = window->ui;
    PatternEditor* editor = Library::GetPatternEditor();
    View2DWidget* sheet = window->view2DWidget;

    // S, then a click in the 2D window, and the size typed into the rectangle tool's dialog.
    ASSERT_TRUE(ClickToolButton(frame, ui.action_CreateRectanglePattern));
    ASSERT_EQ(editor->GetEditMode(), EditMode::CreateRectanglePattern);
    bool answered = false;
    AnswerNext<DialogCreateRectangle>(
        {{QStringLiteral("RectWidth"), QStringLiteral("300")}, {QStringLiteral("RectHeight"), QStringLiteral("400")}},
        &answered);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, sheet->rect().center());
    ASSERT_TRUE(answered) << "the rectangle tool asks for the size";
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();

    // Materials > Button > Button, and a click on the piece, the button's dialog answered with OK.
    ClickMenuEntry(ui.myMenuBar, {ui.menuMaterials, ui.menu_Materials_Button}, ui.actionCreate_Button);
    const QPoint onPiece = SheetPixel(*editor, *sheet, CentreOf(*piece));
    QTest::mouseMove(sheet, onPiece);
    bool placed = false;
    QTimer::singleShot(0, [&placed] {
        DialogCreateButtonHeadHole* ask = nullptr;
        if (!QTest::qWaitFor([&] {
                ask = qobject_cast<DialogCreateButtonHeadHole*>(QApplication::activeModalWidget());
                return ask != nullptr && ask->isVisible();
            }))
            return;
        placed = true;
        QTest::mouseClick(ask->pushButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onPiece);
    ASSERT_TRUE(placed) << "the button tool asks for the button's face and layers";
    ASSERT_EQ(editor->patterns.size(), 2u) << "the piece and its button";
    ASSERT_TRUE(ClickToolButton(frame, ui.action_PatternEdit));

    QTemporaryDir folder;
    for (const char* name : {"A.zpac", "B.zpac"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(
            saved_and_opened::SaveAndOpenAgain(*window, program.watcher, folder.filePath(QLatin1String(name))));
        ASSERT_EQ(editor->patterns.size(), 2u);
    }
    Shot(frame, QStringLiteral("button-road-B-opened"));
}

// The skirt an earlier release saved draped on the avatar, a button on its front a hand below the
// waist, opened at the program's first start (NO at the pose question) and simulated with the play
// button of the 3D window's tool bar; then saved as a new garment, that opened and simulated again.
// Each time the skirt hangs on the avatar and the button stays sewn where it sits, drawn there in
// the 3D window, instead of sliding down the skirt and dropping off it to the floor.
TEST(ProgramRoadOpenedButton, AnOpenedSkirtKeepsItsButtonWhileItIsSimulated)
{
    using namespace program_road_test;
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    program_road::StartedProgram program(QStringLiteral("velira-program-road-opened-button-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    Ui::VeliraRuzivodiClass& ui = window->ui;
    PatternEditor* editor = Library::GetPatternEditor();
    View3DWidget* stage = window->view3DWidget;
    View3DBase* scene = window->GetView3D();
    ASSERT_FALSE(Avatar::Instance().GetAvatarNode()->children.empty()) << "the default project's avatar";
    QTemporaryDir folder;
    const QString fixture =
        VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac"));
    const QString resaved = folder.filePath(QStringLiteral("resaved.zpac"));
    for (const QString& path : {fixture, resaved}) {
        SCOPED_TRACE(path.toStdString());
        if (path == resaved) {
            program.watcher.typed = resaved;
            ClickMenuEntry(ui.myMenuBar, {ui.menu_File, ui.menu_SaveFile}, ui.action_FileSaveCloth);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(resaved); }, 20000));
            program.watcher.typed.clear();
        }
        program.watcher.typed = path;
        ClickMenuEntry(ui.myMenuBar, {ui.menu_File, ui.menu_OpenFile}, ui.action_FileLoadCloth);
        // The two panels and the button.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3u; }, 20000))
            << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();
        program.watcher.typed.clear();
        ButtonHead* button = nullptr;
        for (Pattern* piece : editor->patterns)
            if (auto* found = dynamic_cast<ButtonHead*>(piece))
                button = found;
        ASSERT_NE(button, nullptr);
        Pattern* front = button->GetPlacementPattern(0);
        ASSERT_NE(front, nullptr) << "the button opened on its panel";
        const auto offItsPoint = [&] {
            return Length(button->anchors[0].GetPosition3D() - button->placements.front().point.GetPosition3D());
        };
        EXPECT_LT(offItsPoint(), 10.f) << "the opened button sits on the point it is sewn to";
        const vec3 sewnBefore = button->placements.front().point.GetPosition3D();

        // Seen from the front, nothing picked; the play button, then the settle and the frames, the
        // test giving the ticks; the play button again.
        PressKey(stage, Qt::Key_2);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, QPoint(stage->width() - 15, 15));
        ASSERT_TRUE(ClickToolButton(frame, ui.action_SimStop));
        window->StopView3DTimer();
        ASSERT_TRUE(ui.action_SimStop->isChecked()) << "the play button starts the simulation";
        ClothController* cloth = nullptr;
        int settleTicks = 0;
        for (; settleTicks < 200; ++settleTicks) {
            cloth = Library::GetClothController();
            if (cloth != nullptr && cloth->IsActive() && !scene->settling && settleTicks > 0)
                break;
            GiveTick(*window, *scene);
        }
        ASSERT_NE(cloth, nullptr);
        ASSERT_TRUE(cloth->IsActive() && !scene->settling) << "the settle ends within " << settleTicks << " ticks";
        // Three seconds of frames: a button held by nothing slides down the skirt, some 10 cm in
        // that time, and falls off it.
        const int frames = static_cast<int>(std::lround(3.f / SimulationProperties::GetActive().timeStep));
        for (int i = 0; i < frames; ++i)
            GiveTick(*window, *scene);
        window->StartView3DTimer();
        ASSERT_TRUE(ClickToolButton(frame, ui.action_SimStop));
        EXPECT_FALSE(cloth->IsActive()) << "the play button stops it";
        const QImage simulated = Shot(frame, QFileInfo(path).completeBaseName() + QStringLiteral("-simulated"));

        const vec3 sewnAt = button->placements.front().point.GetPosition3D();
        EXPECT_LT(std::abs(sewnAt.y - sewnBefore.y), 50.f) << "the skirt hangs on the avatar";
        EXPECT_LT(offItsPoint(), 10.f) << "the button stays on the point it is sewn to";
        EXPECT_LT(Length(MeshCentre(*button) - sewnAt), 20.f) << "the button on the panel";
        EXPECT_GT(ButtonPixels(simulated, frame, *stage, MeshCentre(*button)), 4)
            << "the 3D window draws the button on the skirt";
    }
    program.watcher.boxes.removeAll(QStringLiteral("Load Pose & Size"));
    EXPECT_TRUE(program.watcher.boxes.isEmpty()) << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();
}

// The opened skirt simulated with the Vertex-Triangle switch of the avatar collision on besides the
// Triangle-Vertex one: the body's vertices then meet the cloth's triangles too, and the skirt hangs
// on the avatar as it does without them. It slid down the legs to the floor.
TEST(ProgramRoadOpenedButton, AnOpenedSkirtStaysOnTheAvatarWithTheVertexTriangleSwitchOn)
{
    using namespace program_road_test;
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    program_road::StartedProgram program(QStringLiteral("velira-program-road-vertex-triangle-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    Ui::VeliraRuzivodiClass& ui = window->ui;
    PatternEditor* editor = Library::GetPatternEditor();
    View3DWidget* stage = window->view3DWidget;
    View3DBase* scene = window->GetView3D();
    program.watcher.typed =
        VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac"));
    ClickMenuEntry(ui.myMenuBar, {ui.menu_File, ui.menu_OpenFile}, ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3u; }, 20000))
        << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();
    program.watcher.typed.clear();
    ButtonHead* button = nullptr;
    for (Pattern* piece : editor->patterns)
        if (auto* found = dynamic_cast<ButtonHead*>(piece))
            button = found;
    ASSERT_NE(button, nullptr);
    const vec3 sewnBefore = button->placements.front().point.GetPosition3D();
    SimulationProperties::GetActive().parameters.avatarCollisionVertexTriangle = true;

    PressKey(stage, Qt::Key_2);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, QPoint(stage->width() - 15, 15));
    ASSERT_TRUE(ClickToolButton(frame, ui.action_SimStop));
    window->StopView3DTimer();
    ClothController* cloth = nullptr;
    for (int settleTicks = 0; settleTicks < 200; ++settleTicks) {
        cloth = Library::GetClothController();
        if (cloth != nullptr && cloth->IsActive() && !scene->settling && settleTicks > 0)
            break;
        GiveTick(*window, *scene);
    }
    ASSERT_NE(cloth, nullptr);
    ASSERT_TRUE(cloth->parameters.avatarCollisionVertexTriangle) << "the switch reached the simulation";
    const int frames = static_cast<int>(std::lround(3.f / SimulationProperties::GetActive().timeStep));
    for (int i = 0; i < frames; ++i)
        GiveTick(*window, *scene);
    window->StartView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, ui.action_SimStop));
    const vec3 sewnAt = button->placements.front().point.GetPosition3D();
    EXPECT_LT(std::abs(sewnAt.y - sewnBefore.y), 50.f) << "the skirt hangs on the avatar";
    SimulationProperties::GetActive().parameters.avatarCollisionVertexTriangle = false;
}

// A Return held down a moment too long in the save dialog: the question that follows waits for its
// answer instead of taking the key's repeats for one and opening the next dialog unseen.
TEST(ProgramRoadKeys, AReturnHeldInTheSaveDialogLeavesTheNextQuestionToBeAnswered)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Watcher watcher;
    CommandLine commandLine;
    LocalPeer peer(QStringLiteral("velira-program-road-keys-test"));
    std::unique_ptr<ProgramStart> start;
    InitializeApplication* startUp = nullptr;
    StartProgram(commandLine, peer, true, start, startUp);
    ASSERT_NE(startUp, nullptr);
    // The boxes are this test's to answer.
    watcher.timer.stop();
    VeliraRuzivodi* window = startUp->GetMainWindow();
    TitleFrame* frame = startUp->GetTitleFrame();
    Ui::VeliraRuzivodiClass& ui = window->ui;
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    // A piece to save, drawn with the polygon tool.
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_TRUE(ClickToolButton(frame, ui.action_PatternCreate));
    View2DWidget* sheet = window->view2DWidget;
    const QPoint middle = sheet->rect().center();
    for (const QPoint& corner :
         {middle + QPoint(-50, -50), middle + QPoint(50, -50), middle + QPoint(50, 50), middle + QPoint(-50, -50)}) {
        QTest::mouseMove(sheet, corner);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, corner);
        QTest::qWait(30);
    }
    ASSERT_EQ(editor->patterns.size(), 1u);

    // A folder that is not there cannot be written: the save says so and asks whether to move to the
    // home folder.
    QTemporaryDir scratch;
    const QString typed = scratch.path() + QStringLiteral("/missing/held.zpac");
    QStringList dialogFolders; // the folder each save dialog showed
    QPointer<QFileDialog> answered;
    QElapsedTimer sinceAnswer;
    bool questionWaited = false;
    QString question;
    std::function<void()> step;
    step = [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (files != nullptr && files->isVisible() && dialogFolders.size() < 2) {
            // A dialog that has only just shown may miss the first Return: it gets the name again.
            if (files == answered && sinceAnswer.elapsed() < 500) {
                QTimer::singleShot(30, step);
                return;
            }
            if (files != answered)
                dialogFolders << files->directory().absolutePath();
            if (dialogFolders.size() == 2) {
                // The second dialog is closed without a name: nothing more to save.
                files->reject();
                return;
            }
            answered = files;
            sinceAnswer.start();
            files->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(files));
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            SendReturn(QEvent::KeyPress, false);
        } else if (auto* box = ShownWindow<DialogMessageBox>(); box != nullptr && question.isEmpty()) {
            question = box->messageLabel->toPlainText();
            // The window manager gives the new box the keyboard.
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            SendUnmarkedReturnRepeat();
            for (int repeat = 0; repeat < 3 && box->isVisible(); ++repeat) {
                SendReturn(QEvent::KeyRelease, true);
                SendReturn(QEvent::KeyPress, true);
                QTest::qWait(30);
            }
            if (box->isVisible())
                SendReturn(QEvent::KeyRelease, false);
            QTest::qWait(100);
            questionWaited = box->isVisible() && ShownWindow<QFileDialog>() == nullptr;
            const QImage shot = Grab(box, QStringLiteral("program-road-keys-question"));
            EXPECT_GT(DistinctColours(shot, shot.rect()), 10) << "the question and its buttons";
            for (QAbstractButton* button : box->buttonBox->buttons())
                if (button->text() == QLatin1String("NO"))
                    QTest::mouseClick(button, Qt::LeftButton);
            if (box->isVisible())
                box->reject();
        }
        if (dialogFolders.size() < 2)
            QTimer::singleShot(30, step);
    };
    QTimer::singleShot(30, step);
    ClickMenuEntry(ui.myMenuBar, {ui.menu_File, ui.menu_SaveFile}, ui.action_FileSaveCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogFolders.size() == 2; }, 20000)) << dialogFolders.size();
    EXPECT_TRUE(
        question.startsWith(QStringLiteral("The folder %1 does not exist.").arg(QFileInfo(typed).absolutePath())))
        << question.toStdString();
    EXPECT_TRUE(questionWaited) << "the held key's repeats answered the question";
    EXPECT_EQ(dialogFolders[1], dialogFolders[0]) << "NO, clicked, keeps the dialog's folder";
    EXPECT_FALSE(QFileInfo::exists(typed));

    QuitProgram(start, startUp);
}

// The simulation quality a project's settings are, as Preferences shows it with the mouse: the
// Preset box of Simulation Properties and the tick in Simulation Quality. A first start shows the
// default project's, Normal; Complete chosen from the menu, the project saved and opened in a fresh
// start shows Complete again.
TEST(ProgramRoadSimulationQuality, TheSettingsPageAndTheMenuShowTheQualityOfTheProject)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    program_road::StartedProgram program(QStringLiteral("velira-program-road-quality-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    // What Preferences > Simulation Properties shows in the page's Preset box, and which entry of
    // Preferences > Simulation Quality is ticked.
    const auto shown = [&window](QString& preset, QStringList& ticked) {
        Ui::VeliraRuzivodiClass& ui = window->ui;
        ClickMenuEntry(ui.myMenuBar, {ui.menuPreferences}, ui.actionSet_Simulation_Property);
        QTest::qWait(100);
        SimulationPropertyWidget* page = window->simulationPropertyWidget;
        ASSERT_TRUE(page != nullptr && page->isVisible()) << "the settings page shows";
        auto* row = dynamic_cast<VLComboBoxT<SimulationProperties, int>*>(page->GetRegisteredControls().front());
        ASSERT_NE(row, nullptr) << "the Preset row comes first";
        preset = row->comboBox->currentText();
        ticked.clear();
        for (QAction* entry : ui.menu_Preferences_Simulation_Quality->actions())
            if (entry->isChecked())
                ticked << entry->text();
    };
    QString preset;
    QStringList ticked;
    ASSERT_NO_FATAL_FAILURE(shown(preset, ticked));
    EXPECT_EQ(preset, QStringLiteral("Normal")) << "the default project's settings";
    EXPECT_EQ(ticked, QStringList{QStringLiteral("Normal")});

    Ui::VeliraRuzivodiClass& ui = window->ui;
    ClickMenuEntry(ui.myMenuBar, {ui.menuPreferences, ui.menu_Preferences_Simulation_Quality},
                   ui.actionComplete_Simulation);
    QTest::qWait(100);
    QTemporaryDir saved;
    const QString project = saved.filePath(QStringLiteral("quality.ZPrj"));
    UseFileMenu(*window, program.watcher, ui.menu_SaveFile, ui.actionSave_Project, project);
    ASSERT_TRUE(QFileInfo::exists(project)) << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();

    QuitProgram(program.start, program.startUp);
    StartProgram(program.commandLine, program.peer, false, program.start, program.startUp);
    ASSERT_NE(program.startUp, nullptr);
    window = program.startUp->GetMainWindow();
    ASSERT_NO_FATAL_FAILURE(shown(preset, ticked));
    EXPECT_EQ(preset, QStringLiteral("Normal")) << "a fresh start opens the default project";
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.actionOpen_Project, project);
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(shown(preset, ticked));
    EXPECT_EQ(preset, QStringLiteral("Complete")) << "the saved project's settings";
    EXPECT_EQ(ticked, QStringList{QStringLiteral("Complete")});
}

// A project saved with its avatars deleted (Avatar > Delete All Avatars), opened with File > Open >
// Project over the default project's avatar: the scene the project holds has no avatar, so the
// avatar of the scene it replaces goes, from the scene and from the 3D window.
TEST(ProgramRoadProjectAvatars, AProjectWithoutAnAvatarOpensWithoutTheAvatarBefore)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    program_road::StartedProgram program(QStringLiteral("velira-program-road-project-avatars-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    Ui::VeliraRuzivodiClass& ui = window->ui;
    const auto avatars = [] {
        std::vector<AvatarRoot*> roots;
        Avatar::Instance().GetAvatarRoots(roots);
        return roots.size();
    };
    // The pixels of two pictures of the 3D window that differ clearly, below the overlay panels:
    // the style panels come back unfolded after the saved project's picture.
    const int below = window->view3DWidget->GetScene()->avatarStylePanel->GetY() + 40;
    const auto differing = [below](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = below; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                count +=
                    std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60
                        ? 1
                        : 0;
            }
        return count;
    };
    ASSERT_EQ(avatars(), 1u) << "the default project's avatar";

    ClickMenuEntry(ui.myMenuBar, {ui.menu_3DAvatar}, ui.actionClear_Avatar);
    QTest::qWait(200);
    ASSERT_EQ(avatars(), 0u);
    const QImage without = DrawnStage(*window);
    QTemporaryDir saved;
    const QString empty = saved.filePath(QStringLiteral("no-avatar.ZPrj"));
    UseFileMenu(*window, program.watcher, ui.menu_SaveFile, ui.actionSave_Project, empty);
    ASSERT_TRUE(QFileInfo::exists(empty)) << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();

    const QString shipped = GetAssetFolderPath() + QStringLiteral("Project/Default_VD5.ZPrj");
    UseFileMenu(*window, program.watcher, ui.menu_OpenFile, ui.actionOpen_Project, shipped);
    ASSERT_TRUE(QTest::qWaitFor([&] { return avatars() == 1u; }, 20000)) << "the default project's avatar again";
    const QImage with = DrawnStage(*window);
    ASSERT_GT(differing(with, without), 2000) << "the 3D window shows the avatar";

    UseFileMenu(*window, program.watcher, ui.menu_OpenFile, ui.actionOpen_Project, empty);
    QTest::qWait(300);
    EXPECT_EQ(avatars(), 0u) << "the opened scene has no avatar";
    const QImage opened = DrawnStage(*window);
    SaveImage(opened, QStringLiteral("project-avatars-opened"));
    EXPECT_LT(differing(opened, without), 200) << "the 3D window shows the scene without the avatar";
    EXPECT_EQ(program.watcher.internalErrors, QStringList());
}

// A TRZ pattern whose pieces the file places at the avatar's "Torso Front" point (tests/fixtures/
// amx/front-placed.amx) opened with File > Open > Pattern right after the start, when the work has no
// cloth: no internal error, and each piece lies at the point, its file's offset slider taken about
// its middle (100 is 100 mm out of the body, 50 on it) with its orientation; the 3D window draws the
// piece there, over the avatar's chest.
TEST(ProgramRoadPlacedAmx, AnAmxPieceOpenedAtTheStartLiesAtTheArrangementPointItsFileNames)
{
    using namespace program_road_test;
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    program_road::StartedProgram program(QStringLiteral("velira-program-road-placed-amx-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    Ui::VeliraRuzivodiClass& ui = window->ui;
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_TRUE(std::any_of(Library::CurrentArrangements().begin(), Library::CurrentArrangements().end(),
                            [](const Arrangement* point) { return point->GetName() == "Torso Front"; }))
        << "the avatar has the point";

    const QString amx = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/amx/front-placed.amx"));
    UseFileMenu(*window, program.watcher, ui.menu_OpenFile, ui.actionPacx_Load, amx);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 2u; }));
    EXPECT_EQ(program.watcher.internalErrors, QStringList());
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    const QImage opened = DrawnStage(*window);
    SaveImage(opened, QStringLiteral("placed-amx-opened"));

    const struct
    {
        const char* name;
        qint32 gid;
        float offset;
        float orientation;
    } pieces[] = {{"the part", 11, 100.f, 30.f}, {"its mirrored copy", 12, 0.f, 0.f}};
    for (const auto& expected : pieces) {
        SCOPED_TRACE(expected.name);
        Pattern* piece = nullptr;
        for (Pattern* candidate : editor->patterns)
            if (candidate->gid.patternGID == expected.gid)
                piece = candidate;
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->arrangement.GetName(), QStringLiteral("Torso Front"));
        EXPECT_FLOAT_EQ(piece->arrangement.offset, expected.offset);
        EXPECT_FLOAT_EQ(piece->arrangement.orientation, expected.orientation);
        EXPECT_TRUE(cloth->patterns.Contains(piece)) << "in the cloth the 3D window shows";
        // The point's frame on the body enlarged by the offset: the piece's middle lies on it.
        const vec3 point = piece->GetArrangementFrame().GetColumn(3);
        const vec3 centre = piece->GetMeshCentre3D();
        EXPECT_LT(std::hypot(centre.x - point.x, centre.y - point.y, centre.z - point.z), 30.f)
            << "centre " << centre.x << " " << centre.y << " " << centre.z << ", point " << point.x << " " << point.y
            << " " << point.z;
        // A click on the piece in the 2D window: the 3D window tints it where the point is.
        ASSERT_TRUE(ChooseTool(program.frame, window->view2DWidget, ui.action_PatternEdit));
        ClickSheet(*editor, *window->view2DWidget, VeliraTest::Inside(*piece));
        ASSERT_TRUE(piece->IsSelected());
        const QImage selected = DrawnStage(*window);
        SaveImage(selected, QStringLiteral("placed-amx-selected-%1").arg(expected.gid));
        // The selected piece's outline is drawn yellow, within a piece's size of the point's pixel.
        const QPoint at = StagePixel(*window->view3DWidget, point);
        const auto yellowNear = [at](const QImage& image) {
            int count = 0;
            for (int y = at.y() - 30; y <= at.y() + 30; ++y)
                for (int x = at.x() - 30; x <= at.x() + 30; ++x)
                    if (image.rect().contains(x, y)) {
                        const QRgb c = image.pixel(x, y);
                        count += std::min(qRed(c), qGreen(c)) - qBlue(c) > 80 ? 1 : 0;
                    }
            return count;
        };
        EXPECT_EQ(yellowNear(opened), 0);
        EXPECT_GT(yellowNear(selected), 20)
            << "the 3D window draws the piece about the point's pixel " << at.x() << ", " << at.y();
    }
}
