// The program as a person starts it for the first time: through the start-up that main runs, in a
// fresh home with the shipped assets, to the default project's avatar; then a piece drawn with the
// mouse while the 3D window is shown, undone, redone, saved, and opened again. No message box
// stands in the way, no internal error shows and no picture is missing on the way.
#include "ui/startup/ProgramStart.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"
#include "engine/view/View3DBase.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/PreviewNoticeFeedback.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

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
int ColoursOf3DWindow(VeliraRuzivodi& window, const QString& name)
{
    QTest::qWait(200);
    QWidget* view = window.view3DWidget;
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    const QImage image = view->screen()
                             ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    SaveImage(image, name);
    return DistinctColours(image, image.rect());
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
    auto start = std::make_unique<ProgramStart>(1, commandLine.vector, peer);
    InitializeApplication* startUp = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            startUp = QCoreApplication::instance()->findChild<InitializeApplication*>();
            return startUp != nullptr && startUp->GetMainWindow() != nullptr;
        },
        30000));
    VeliraRuzivodi* window = startUp->GetMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->projectInitialized; }, 60000));
    // The avatar editor opens at the first start, right after the project; a person closes it.
    DialogAvatarEditor* avatarEditor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<DialogAvatarEditor*>(widget); found != nullptr && found->isVisible())
                    avatarEditor = found;
            return avatarEditor != nullptr;
        },
        10000));
    QTest::mouseClick(avatarEditor->findChild<QAbstractButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    EXPECT_FALSE(avatarEditor->isVisible());
    QTest::qWait(300);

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

    // A piece drawn in the 2D window with the mouse: the corners, then the first one again.
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->patterns.empty());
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
