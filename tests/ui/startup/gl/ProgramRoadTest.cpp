// The program as a person starts it for the first time: through the start-up that main runs, in a
// fresh home with the shipped assets, to the default project's avatar; then a piece drawn with the
// mouse while the 3D window is shown, undone, redone, saved, and opened again. No message box
// stands in the way, no internal error shows and no picture is missing on the way.
#include "ui/startup/ProgramStart.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/PatternPhysicalProperty.h"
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
#include "engine/view/View3DBase.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogAvatarEditor.h"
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
#include "ui/startup/DialogMessageBox.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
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
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include <mutex>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace program_road_test {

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

// Watches for what the program puts in a person's way while it starts and works, and answers it
// as a person does: the graphic options with OK, the preview notice with a click, and each message
// box with the answer the test expects (NO when none is expected). Every message box is recorded.
struct Watcher
{
    Watcher()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start();
    }
    void Look()
    {
        // The windows that wait for an answer, whichever of them the application counts as modal.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !window->property("answered").toBool())
                Answer(window);
    }
    void Answer(QWidget* window)
    {
        if (auto* options = qobject_cast<DialogGraphicOption*>(window)) {
            options->setProperty("answered", true);
            QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
        } else if (auto* notice = qobject_cast<PreviewNoticeFeedback*>(window)) {
            notice->setProperty("answered", true);
            QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, QPoint(200, 50));
        } else if (auto* box = qobject_cast<DialogMessageBox*>(window)) {
            box->setProperty("answered", true);
            boxes.push_back(box->messageLabel->toPlainText());
            const QString answer = answers.isEmpty() ? QStringLiteral("NO") : answers.takeFirst();
            for (QAbstractButton* button : box->buttonBox->buttons())
                if (button->text() == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
            // A box without that answer is closed as its close button does.
            if (box->isVisible())
                box->reject();
        } else if (auto* pose = qobject_cast<DialogPosFileLoad*>(window)) {
            pose->setProperty("answered", true);
            boxes.push_back(QStringLiteral("Load Pose & Size"));
            QTest::mouseClick(pose->cancelButton, Qt::LeftButton);
        } else if (auto* files = qobject_cast<QFileDialog*>(window); files != nullptr && !typed.isEmpty()) {
            // The whole path in the name field and Return, again every half second until the
            // dialog takes it: a dialog that has only just shown may miss the first.
            if (files == lastFiles && sinceTyped.isValid() && sinceTyped.elapsed() < 500)
                return;
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr)
                return;
            lastFiles = files;
            sinceTyped.start();
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        }
    }
    QTimer timer;
    QStringList boxes;   // the texts of the message boxes shown
    QStringList answers; // the buttons to press, in order
    QString typed;       // the path to type into the next file dialog
    QPointer<QFileDialog> lastFiles;
    QElapsedTimer sinceTyped;
};

// The command line of the start, kept alive while the start-up reads it.
struct CommandLine
{
    QByteArray program = QByteArrayLiteral("velira");
    char* vector[2] = {program.data(), nullptr};
};

// Starts the program as main does and waits for the project of the first tick. At the first start
// in a home the avatar editor opens right after the project; a person closes it.
void StartProgram(CommandLine& commandLine, LocalPeer& peer, bool firstStart, std::unique_ptr<ProgramStart>& start,
                  InitializeApplication*& startUp)
{
    startUp = nullptr;
    start = std::make_unique<ProgramStart>(1, commandLine.vector, peer);
    InitializeApplication* found = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            found = QCoreApplication::instance()->findChild<InitializeApplication*>();
            return found != nullptr && found->GetMainWindow() != nullptr;
        },
        30000));
    VeliraRuzivodi* window = found->GetMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->projectInitialized; }, 60000));
    DialogAvatarEditor* avatarEditor = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<DialogAvatarEditor*>(widget); editor != nullptr && editor->isVisible())
                    avatarEditor = editor;
            return avatarEditor != nullptr;
        },
        firstStart ? 10000 : 1000);
    if (firstStart)
        ASSERT_TRUE(opened);
    if (avatarEditor != nullptr) {
        QTest::mouseClick(avatarEditor->findChild<QAbstractButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
        EXPECT_FALSE(avatarEditor->isVisible());
    }
    QTest::qWait(300);
    startUp = found;
}

// Ends the program as its quit does: the main window, the title frame and the start-up go.
void QuitProgram(std::unique_ptr<ProgramStart>& start, InitializeApplication*& startUp)
{
    VLSingleApplication::MainWindow() = nullptr;
    delete startUp->GetTitleFrame();
    delete startUp;
    startUp = nullptr;
    start.reset();
    VLSingleApplication::ReleaseAtQuit();
}

// Clicks the tool button that shows the action, wherever the window shows it; false when no
// button shows it.
bool ClickToolButton(QWidget* window, QAction* action)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->defaultAction() == action && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    return false;
}

// Opens a menu of the menu bar with a click on its title and clicks one of its entries (a sub-menu
// on the way is opened with a click too).
void ClickMenuEntry(QMenuBar* bar, const std::vector<QMenu*>& menus, QAction* entry)
{
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menus.front()->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus.front()->isVisible(); }));
    for (std::size_t i = 1; i < menus.size(); ++i) {
        QMenu* parent = menus[i - 1];
        QTest::mouseClick(parent, Qt::LeftButton, Qt::NoModifier,
                          parent->actionGeometry(menus[i]->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menus[i]->isVisible(); }));
    }
    QMenu* last = menus.back();
    // The click's work (a dialog, say) runs inside this call.
    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, last->actionGeometry(entry).center());
}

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

// Opens the title bar's mode menu with a click on the mode button and clicks one of its entries;
// false when the menu did not open or the entry could not be clicked.
bool ChooseMode(VLTitleBar* bar, QAction* entry)
{
    QMenu* menu = bar->GetModeMenu();
    bool clicked = false;
    // The menu runs its own event loop while it is open: the entry is clicked from within it.
    QTimer::singleShot(50, [&] {
        if (QTest::qWaitFor([menu] { return menu->isVisible(); }) && entry->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
            clicked = true;
        }
        if (menu->isVisible())
            menu->close();
    });
    QToolButton* button = bar->GetModeButton();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(30, button->height() / 2));
    QTest::qWait(100);
    return clicked;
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
    watcher.typed = path;
    ClickMenuEntry(ui.myMenuBar, {ui.menu_File}, ui.actionSave_Over);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000));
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

    // The only boxes on the whole road are the questions of the new garment and of the opening.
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

QString ShotFolder()
{
    const QString folder = qEnvironmentVariable("VELIRA_ROAD_SHOTS", QStringLiteral("/tmp/velira-road-shots"));
    QDir().mkpath(folder);
    return folder;
}

// The whole main window as the screen shows it, saved for a person to look at.
QImage Shot(TitleFrame* frame, const QString& name)
{
    QTest::qWait(150);
    const QPoint at = frame->mapToGlobal(QPoint(0, 0));
    const QImage image = frame->screen()
                             ->grabWindow(0, at.x(), at.y(), frame->width(), frame->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    image.save(ShotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

// A key as the keyboard gives it: through the window system to the window with the focus, so that
// the window's shortcuts see it.
void PressKey(QWidget* inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(inWindow->window()->windowHandle(), key, modifiers);
    QTest::qWait(50);
}

// The 2D window's pixel (y down) of a point of the pattern plane.
QPoint SheetPixel(PatternEditor& editor, QWidget& sheet, const vec2& world)
{
    const vec2 screen = editor.camera->WorldToScreen(vec3{world.x, world.y, 0.f});
    return QPoint(static_cast<int>(std::lround(screen.x)),
                  sheet.height() - 1 - static_cast<int>(std::lround(screen.y)));
}

// The 3D window's pixel (y down) of a point of the world.
QPoint StagePixel(View3DWidget& stage, const vec3& world)
{
    const vec2 screen = stage.GetScene()->GetCurrentCamera()->WorldToScreen(world);
    return QPoint(static_cast<int>(std::lround(screen.x)),
                  stage.height() - 1 - static_cast<int>(std::lround(screen.y)));
}

// Answers the next modal dialog of the kind: each number typed into its field, then OK.
template <typename Dialog>
void AnswerNext(std::vector<std::pair<QString, QString>> fields, bool* answered)
{
    QTimer::singleShot(0, [fields, answered] {
        Dialog* dialog = nullptr;
        if (!QTest::qWaitFor([&] {
                dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }))
            return;
        for (const auto& [name, text] : fields) {
            auto* field = dialog->template findChild<QDoubleSpinBox*>(name);
            if (field == nullptr)
                return;
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        *answered = true;
        QTest::mouseClick(dialog->template findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
}

std::vector<vec2> Outline(const Pattern& piece)
{
    std::vector<vec2> polygon;
    piece.GetOutlinePolygon(polygon);
    // Consecutive straight lines repeat their shared point.
    std::vector<vec2> corners;
    for (const vec2& point : polygon)
        if (corners.empty() || Length(point - corners.back()) > 1e-3f)
            corners.push_back(point);
    if (corners.size() > 1 && Length(corners.front() - corners.back()) <= 1e-3f)
        corners.pop_back();
    return corners;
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

vec2 CentreOf(const Pattern& piece)
{
    vec2 centre{0.f, 0.f};
    const std::vector<vec2> corners = Outline(piece);
    for (const vec2& c : corners)
        centre = centre + c * (1.f / static_cast<float>(corners.size()));
    return centre;
}

std::vector<vec3> Positions3D(const Pattern& piece)
{
    std::vector<vec3> out;
    for (std::size_t i = 0; i + 2 < piece.positions3D.size(); i += 3)
        out.emplace_back(piece.positions3D[i], piece.positions3D[i + 1], piece.positions3D[i + 2]);
    return out;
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
        QTest::qWaitFor([&] {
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
        const QPoint target = SheetPixel(*editor, *sheet, CentreOf(*panel));
        // The drag runs its own loop: the moves and the drop come from within it.
        QTimer::singleShot(100, [&, target] {
            QWindow* handle = sheet->window()->windowHandle();
            const QPoint at = sheet->mapTo(sheet->window(), target);
            for (int step = 0; step <= 6; ++step) {
                QTest::mouseMove(handle, at + QPoint(6 - step, 0));
                QTest::qWait(20);
            }
            QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
        });
        const QPoint onRow(row->width() / 2, row->height() / 2);
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, onRow);
        QTest::mouseMove(row, onRow + QPoint(10, 0));
        QTest::qWait(300);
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
        QTest::mouseMove(sheet, at + QPoint(0, 3));
        QTest::mouseMove(sheet, at);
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

    // ---- Each panel on its arrangement point: the panel picked in the 2D window, then the point
    // clicked in the 3D window with the points shown.
    QStringList pointNames;
    for (const Arrangement* point : Library::CurrentArrangements())
        pointNames << point->GetName() + QLatin1Char('@') + point->GetVolumeName();
    const auto findPoint = [&](const QString& name) -> Arrangement* {
        for (Arrangement* point : Library::CurrentArrangements())
            if (point->GetName() == name)
                return point;
        return nullptr;
    };
    Arrangement* frontPoint = findPoint(QStringLiteral("Torso Front"));
    Arrangement* backPoint = findPoint(QStringLiteral("Torso Back"));
    ASSERT_NE(frontPoint, nullptr) << pointNames.join(QLatin1String(", ")).toStdString();
    ASSERT_NE(backPoint, nullptr) << pointNames.join(QLatin1String(", ")).toStdString();
    PressKey(stage, Qt::Key_F, Qt::ShiftModifier);
    ASSERT_TRUE(ui.action_ShowArrangement->isChecked()) << "Shift+F shows the arrangement points";
    const auto pointPixel = [&](const Arrangement& point) {
        const Pan* pan = Library::FindPanByName(point.GetVolumeName());
        const Matrix4 surface =
            pan->GetSurfaceFrame(point.positionX * pan->GetPerimeter(), point.positionY * pan->height);
        const float out = point.offset + 1.f;
        const vec3 local{surface.m[12] + surface.m[8] * out, surface.m[13] + surface.m[9] * out,
                         surface.m[14] + surface.m[10] * out};
        const Matrix4& w = pan->world;
        const vec3 world{w.m[0] * local.x + w.m[4] * local.y + w.m[8] * local.z + w.m[12],
                         w.m[1] * local.x + w.m[5] * local.y + w.m[9] * local.z + w.m[13],
                         w.m[2] * local.x + w.m[6] * local.y + w.m[10] * local.z + w.m[14]};
        return StagePixel(*stage, world);
    };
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
    // The torso's points hold the panels around the chest: both go down with a drag in the 3D
    // window seen from the front, until the waist sits at the bottom of the torso's volume, where
    // the body's waist is.
    const Pan* torso = Library::FindPanByName(frontPoint->GetVolumeName());
    const float waistLine = torso->GetSurfacePoint(0.f, 0.f, 0.f).y;
    ClickMenuEntry(ui.myMenuBar, {ui.menu_Edit}, ui.action_Select_All);
    EXPECT_TRUE(front->IsSelected() && back->IsSelected());
    QTest::qWait(200);
    // A pointer event the test did not mean (see below) can still make a drag end off the mark: a
    // further drag brings the waist the rest of the way, as a person would.
    for (int drag = 0; drag < 3 && std::abs(waistOf(*front) - waistLine) > 3.f; ++drag) {
        const std::vector<vec3> onFront = Positions3D(*front);
        const vec3 handle = onFront[onFront.size() / 2];
        const float drop = waistOf(*front) - waistLine;
        const QPoint from = StagePixel(*stage, handle);
        const QPoint to = StagePixel(*stage, handle - vec3(0.f, drop, 0.f));
        // No move to the handle first: with no button held the test's move warps the real pointer,
        // whose own motion event can come in the middle of the drag and take the tool's last
        // position back to the press, so that the next step moved the panels twice as far.
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(stage, from + (to - from) * step / 8);
            QTest::qWait(20);
        }
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, to);
        QTest::qWait(200);
    }
    ASSERT_NEAR(waistOf(*front), waistLine, 3.f) << "the drag puts the front's waist on the body's waist";
    const float frontWaist = waistOf(*front);
    const float backWaist = waistOf(*back);
    Shot(frame, QStringLiteral("11-placed"));

    // ---- Simulate with its key: the cloth settles its seams first, then runs frame by frame. From
    // the key on the test gives the 3D window's ticks itself, one per frame it draws, so that the
    // cloth runs the same steps however fast the machine draws. The window's own timer, which the
    // key starts and the settle's end starts again, would run as many frames between those moments
    // and the test's next look as the machine's speed allows, and the drape would change with it:
    // it is stopped after every tick.
    View3DBase* scene = window->GetView3D();
    const float timeStep = SimulationProperties::GetActive().timeStep;
    QTest::keyClick(stage->window()->windowHandle(), Qt::Key_Space);
    window->StopView3DTimer();
    ASSERT_TRUE(ui.action_SimStop->isChecked()) << "Space starts the simulation";
    const auto giveTick = [&] {
        scene->frameDrawn = true;
        scene->Tick();
        window->StopView3DTimer();
        QTest::qWaitFor([&] { return scene->frameDrawn; }, 2000);
    };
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
    // No cloth vertex inside the body: each lies on the outer side of the body vertex nearest to it.
    float deepest = 0.f;
    for (const Mesh* body : cloth->GetCollisionBodies()) {
        if (body == nullptr || body->vertexNormals.size() != body->positions.size())
            continue;
        for (Pattern* panel : {front, back})
            for (const vec3& v : Positions3D(*panel)) {
                std::size_t nearest = 0;
                float best = 1e30f;
                for (std::size_t i = 0; i < body->positions.size(); ++i) {
                    const vec3 d = v - body->positions[i];
                    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
                    if (squared < best) {
                        best = squared;
                        nearest = i;
                    }
                }
                const vec3 d = v - body->positions[nearest];
                const vec3& n = body->vertexNormals[nearest];
                deepest = std::min(deepest, d.x * n.x + d.y * n.y + d.z * n.z);
            }
    }
    EXPECT_GT(deepest, -1.f) << "no cloth vertex inside the body";
    const float frontDrop = frontWaist - WaistHeight(*front);
    const float backDrop = backWaist - WaistHeight(*back);
    std::printf("road drape: %d frames of %.4f s, waist drop front %.1f mm back %.1f mm, widest seam %.2f mm, "
                "deepest %.2f mm\n",
                frames, static_cast<double>(timeStep), static_cast<double>(frontDrop), static_cast<double>(backDrop),
                static_cast<double>(widestSeam), static_cast<double>(deepest));
    // The panels' waist (736 mm round) is wider than the body's waist where it is placed: the
    // settle lets the skirt slide down onto the hips. Measured with the program's settings: the
    // front's waist 103 mm, the back's 94 mm below where they were placed, the same on one core
    // and on many, with and without the sanitizers.
    EXPECT_LT(std::abs(frontDrop), 120.f);
    EXPECT_LT(std::abs(backDrop), 120.f);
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
    EXPECT_TRUE(watcher.boxes.isEmpty()) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 2u; }, 20000))
        << watcher.boxes.join(QLatin1String(" | ")).toStdString() << " patterns " << editor->patterns.size();
    watcher.typed.clear();
    Shot(frame, QStringLiteral("16-reopened"));
    Pattern* frontAgain = editor->patterns.front();
    Pattern* backAgain = editor->patterns.back();
    EXPECT_NEAR(SizeOf(*frontAgain).top, frontSize.top, 0.01f);
    EXPECT_NEAR(SizeOf(*frontAgain).bottom, frontSize.bottom, 0.01f);
    EXPECT_EQ(editor->seamLinePairs.size(), 2u);
    for (Pattern* panel : {frontAgain, backAgain}) {
        ASSERT_TRUE(panel->HasFabric());
        EXPECT_TRUE(panel->GetFabric()->GetPhysicalProperty().IsEqual(skirtPhysical));
    }
    for (const auto& [panel, draped] : {std::pair{frontAgain, &frontDraped}, std::pair{backAgain, &backDraped}}) {
        const std::vector<vec3> now = Positions3D(*panel);
        ASSERT_EQ(now.size(), draped->size());
        float furthest = 0.f;
        for (std::size_t i = 0; i < now.size(); ++i)
            furthest = std::max(furthest, Length(now[i] - (*draped)[i]));
        EXPECT_LT(furthest, 0.01f) << "the draped positions come back";
    }
    EXPECT_GT(ColoursOf3DWindow(*window, QStringLiteral("program-road-skirt-reopened")), 50);
    EXPECT_TRUE(pictures.seen.isEmpty()) << pictures.seen.join(QLatin1String(" | ")).toStdString();

    watcher.timer.stop();
    QuitProgram(start, startUp);
}
