// The Avatar menu's reset-joint, hide, show-all and deactivate entries on two shipped avatars, clicked in the
// real menus: each change is one undo step of the 2D editor, a command that changes nothing records
// nothing, and undo and redo give each avatar its own state back. The 3D background colour chosen in
// the colour dialog. A picture chosen as the started program's avatar's diffuse map shows on its body.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "OnTheAvatar.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/solver/InteractiveMesh.h"
#include "engine/view/View3DBase.h"
#include "support/ModalDialogs.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "support/WindowFrame.h"
#include "support/WindowInput.h"
#include "ui/dialogs/AccessoryListWidget.h"
#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAccFileMaker.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogAvatarListWidget.h"
#include "ui/dialogs/DialogPosFileLoad2.h"
#include "ui/dialogs/SaveOption.h"
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/properties/AvatarPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/TimeLineCell.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/DialogSelectionComboBox.h"
#include "ui/widgets/NoticeProgressWidget.h"
#include "ui/widgets/VLProgressBar.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace Velira;

namespace avatar_commands_test {

class AvatarCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        scene = window->GetView3D();
        editor = Library::GetPatternEditor();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(editor, nullptr);
        RemoveAvatars();
        const QString path = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
        ASSERT_FALSE(path.isEmpty()) << "the asset folder lacks the avatar";
        ASSERT_TRUE(scene->LoadAvatar(path, false));
        ASSERT_TRUE(scene->LoadAvatar(path, true));
        Library::GetAvatar().GetAvatarRoots(avatars);
        ASSERT_EQ(avatars.size(), 2u);
        Library::DeselectAll();
        ClearSteps();
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        // The steps name the test's avatars.
        if (editor != nullptr)
            ClearSteps();
        Library::DeselectAll();
        RemoveAvatars();
        window.reset();
    }
    void ClearSteps()
    {
        editor->undoStack.clear();
        editor->curStackPos = -1;
        editor->savedStackPos = -1;
    }
    // The 3D window as the screen shows it.
    QImage Screen3D(const QString& name)
    {
        scene->Redraw(true);
        QTest::qWait(200);
        QWidget* widget = window->view3DWidget;
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        const QImage image = widget->screen()
                                 ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        WidgetShots::SaveImage(image, name);
        return image;
    }
    static int Differing(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return count;
    }
    void RemoveAvatars()
    {
        std::vector<AvatarRoot*> roots;
        Library::GetAvatar().GetAvatarRoots(roots);
        for (AvatarRoot* root : roots)
            scene->DeleteAvatar(root);
        Library::GetAvatar().ResetAvatar();
    }
    // Selects a joint of each avatar given.
    static void SelectJointsOf(std::initializer_list<AvatarRoot*> roots)
    {
        Library::DeselectAll();
        for (AvatarRoot* root : roots) {
            std::vector<Transformer3D*> nodes;
            root->CollectSubtree(nodes);
            for (Transformer3D* node : nodes)
                if (auto* joint = dynamic_cast<Joint*>(node)) {
                    joint->Select();
                    break;
                }
        }
    }
    // Clicks the entry with the mouse: the menu bar's title, then each submenu on the way rested on
    // until it opens.
    void Click(QAction* entry)
    {
        // The menu of the menu bar's tree that holds it (context menus share the action).
        QMenuBar* bar = window->ui.myMenuBar;
        QMenu* menu = nullptr;
        QList<QMenu*> path;
        for (QMenu* candidate : window->findChildren<QMenu*>()) {
            if (!candidate->actions().contains(entry))
                continue;
            QList<QMenu*> chain{candidate};
            while (qobject_cast<QMenu*>(chain.front()->parent()) != nullptr)
                chain.prepend(static_cast<QMenu*>(chain.front()->parent()));
            if (bar->actions().contains(chain.front()->menuAction())) {
                menu = candidate;
                path = chain;
            }
        }
        ASSERT_NE(menu, nullptr) << entry->objectName().toStdString();
        QTest::mouseMove(bar, bar->actionGeometry(path.front()->menuAction()).center());
        MainWindowScreen::ClickTitle(bar, path.front());
        for (qsizetype i = 1; i < path.size(); ++i) {
            const QPoint row = path[i - 1]->actionGeometry(path[i]->menuAction()).center();
            QTest::mouseMove(path[i - 1], row - QPoint(4, 0));
            QTest::mouseMove(path[i - 1], row);
            ASSERT_TRUE(QTest::qWaitFor([&] { return path[i]->isVisible(); }));
        }
        ASSERT_TRUE(menu->actionGeometry(entry).isValid());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        QTest::qWait(20);
        MainWindowScreen::ClosePopups();
    }
    std::vector<bool> Visible() const { return {avatars[0]->IsShown(), avatars[1]->IsShown()}; }
    std::vector<bool> Active() const { return {avatars[0]->IsActivated(), avatars[1]->IsActivated()}; }

    std::unique_ptr<VeliraRuzivodi> window;
    View3DBase* scene = nullptr;
    PatternEditor* editor = nullptr;
    std::vector<AvatarRoot*> avatars;
};

// Loading an avatar file tells the avatar editor which avatar it is: the editor selects the type
// whose body model the file names.
TEST_F(AvatarCommands, ALoadedAvatarFileIsSelectedInTheAvatarEditor)
{
    ASSERT_NE(window->avatarEditor, nullptr);
    const auto selectedRows = [this] {
        std::vector<int> rows;
        for (QListWidgetItem* item : window->avatarEditor->avatarList->selectedItems())
            rows.push_back(window->avatarEditor->avatarList->row(item));
        return rows;
    };
    EXPECT_EQ(selectedRows(), std::vector<int>{0}) << "the female avatar the test loaded";
    const QString male = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Male_B_V0_1_6.avt"));
    ASSERT_FALSE(male.isEmpty());
    ASSERT_TRUE(scene->LoadAvatar(male, true));
    EXPECT_EQ(selectedRows(), std::vector<int>{3});
}

TEST_F(AvatarCommands, HidingAndShowingRecordOnlyTheAvatarsThatChange)
{
    QAction* hide = window->ui.actionHide_Avatar;
    QAction* showAll = window->ui.actionShow_All_Avatars;
    ASSERT_NE(hide, nullptr);
    ASSERT_NE(showAll, nullptr);
    EXPECT_FALSE(hide->icon().isNull());
    EXPECT_FALSE(showAll->icon().isNull());
    const std::size_t records = editor->undoStack.size();
    const QImage shown = Screen3D(QStringLiteral("avatars_shown"));

    // Nothing selected, nothing hidden: neither entry records a step.
    Click(hide);
    Click(showAll);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true}));
    EXPECT_EQ(editor->undoStack.size(), records);

    SelectJointsOf({avatars[0]});
    Click(hide);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true}));
    ASSERT_EQ(editor->undoStack.size(), records + 1);
    // Both selected, the first already hidden: only the second changes.
    SelectJointsOf({avatars[0], avatars[1]});
    Click(hide);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false}));
    ASSERT_EQ(editor->undoStack.size(), records + 2);
    editor->Undo();
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true})) << "undo gives back the second avatar only";
    editor->Redo();
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false}));
    const QImage hidden = Screen3D(QStringLiteral("avatars_hidden"));
    EXPECT_GT(Differing(shown, hidden), shown.width() * shown.height() / 50) << "the bodies left the 3D window";

    Library::DeselectAll();
    Click(showAll);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true}));
    ASSERT_EQ(editor->undoStack.size(), records + 3);
    Click(showAll);
    EXPECT_EQ(editor->undoStack.size(), records + 3) << "every avatar already shows";
    EXPECT_LT(Differing(shown, Screen3D(QStringLiteral("avatars_shown_again"))), shown.width() * shown.height() / 200);
    editor->Undo();
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false}));
}

// Reset Joints puts the selected avatars that stand in a pose back in their initial pose, one undo
// step for those only: a joint within 1e-5 of its initial matrix is no pose, 1e-4 is.
TEST_F(AvatarCommands, ResetJointsPutsOnlyPosedAvatarsBackInTheirInitialPose)
{
    QAction* reset = window->ui.actionReset_Joint;
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->icon().isNull());
    const auto jointOf = [](AvatarRoot* root) {
        std::vector<Transformer3D*> nodes;
        root->CollectOwnNodes(nodes);
        return nodes.size() > 1 ? nodes[1] : nullptr;
    };
    Transformer3D* still = jointOf(avatars[0]);
    Transformer3D* posed = jointOf(avatars[1]);
    ASSERT_NE(still, nullptr);
    ASSERT_NE(posed, nullptr);
    const Matrix4 initial = posed->local;
    const Matrix4 stillInitial = still->local;
    const QImage before = Screen3D(QStringLiteral("joints_initial"));
    const std::size_t records = editor->undoStack.size();

    Matrix4 nudged = still->local;
    nudged[13] += 5e-6f;
    still->SetLocalTransform(nudged);
    Matrix4 shift = initial;
    shift[12] += 400.f;
    posed->SetLocalTransform(shift);
    // The refit skins the body in its pose, as a loaded pose leaves it.
    ASSERT_TRUE(avatars[1]->RebuildBody());
    const Matrix4 moved = posed->local;
    ASSERT_GT(std::fabs(moved[12] - initial[12]), 100.f);
    const QImage shifted = Screen3D(QStringLiteral("joints_posed"));
    EXPECT_GT(Differing(before, shifted), before.width() * before.height() / 100) << "the posed body moved";

    Library::DeselectAll();
    Click(reset);
    EXPECT_EQ(editor->undoStack.size(), records) << "nothing selected";
    SelectJointsOf({avatars[0], avatars[1]});
    Click(reset);
    ASSERT_EQ(editor->undoStack.size(), records + 1);
    EXPECT_NEAR(posed->local[12], initial[12], 1e-3f);
    EXPECT_FLOAT_EQ(still->local[13], nudged[13]) << "within the tolerance: not reset";
    const QImage back = Screen3D(QStringLiteral("joints_reset"));
    EXPECT_LT(Differing(before, back), before.width() * before.height() / 200);

    editor->Undo();
    EXPECT_FLOAT_EQ(posed->local[12], moved[12]) << "undo gives the pose back";
    editor->Redo();
    EXPECT_NEAR(posed->local[12], initial[12], 1e-3f);
    Click(reset);
    EXPECT_EQ(editor->undoStack.size(), records + 1) << "already in the initial pose";

    // A difference in one entry of a deeper joint resets the whole avatar.
    std::vector<Transformer3D*> nodes;
    avatars[0]->CollectOwnNodes(nodes);
    ASSERT_GT(nodes.size(), 3u);
    const Matrix4 deeperInitial = nodes[3]->local;
    Matrix4 bent = deeperInitial;
    bent[0] += 1e-4f;
    nodes[3]->SetLocalTransform(bent);
    SelectJointsOf({avatars[0]});
    Click(reset);
    ASSERT_EQ(editor->undoStack.size(), records + 2);
    EXPECT_FLOAT_EQ(still->local[13], stillInitial[13]);
    EXPECT_FLOAT_EQ(nodes[3]->local[0], deeperInitial[0]);
}

// Delete All Avatars removes both avatars from the scene and the 3D window, the avatar editor
// forgets the style it would restore, and the 3D window is untitled; with no avatar it does nothing.
TEST_F(AvatarCommands, DeleteAllAvatarsEmptiesTheScene)
{
    QAction* clear = window->ui.actionClear_Avatar;
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->icon().isNull());
    window->dockWidget_Avatar->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->isValid(); }));
    QSettings style = DialogAvatarEditor::Store();
    style.setValue(QStringLiteral("AvatarStyle/VL_Current_Avatar_Path"), QStringLiteral("Female_A.avt"));
    const QImage before = Screen3D(QStringLiteral("avatars_before_delete"));
    Click(clear);
    std::vector<AvatarRoot*> left;
    Library::GetAvatar().GetAvatarRoots(left);
    EXPECT_TRUE(left.empty());
    avatars.clear();
    EXPECT_EQ(DialogAvatarEditor::Store().value(QStringLiteral("AvatarStyle/VL_Current_Avatar_Path")).toString(),
              QStringLiteral("NULL"));
    EXPECT_EQ(window->dockWidget_Avatar->windowTitle(), QStringLiteral("Untitled"));
    const QImage after = Screen3D(QStringLiteral("avatars_deleted"));
    EXPECT_GT(Differing(before, after), before.width() * before.height() / 50) << "the bodies left the 3D window";
    Click(clear);
    Library::GetAvatar().GetAvatarRoots(left);
    EXPECT_TRUE(left.empty());
}

// Delete All Scenes/Props takes every scene prop out of the scene, the selected one too, and leaves
// the avatars; with no prop left it does nothing.
TEST_F(AvatarCommands, DeleteAllScenesAndPropsLeavesTheAvatars)
{
    QAction* clear = window->ui.actionClear_Scenes_Props;
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->icon().isNull());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile chair(folder.filePath(QStringLiteral("chair.obj")));
    ASSERT_TRUE(chair.open(QIODevice::WriteOnly));
    chair.write("v 0 0 0\nv 100 0 0\nv 0 100 0\nf 1 2 3\n");
    chair.close();
    Transformer3D* first = scene->LoadSceneProp(chair.fileName(), 1.f, false, 0, 1, 2, true, false, false, Matrix4());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(scene->LoadSceneProp(chair.fileName(), 1.f, false, 0, 1, 2, true, false, false, Matrix4()), nullptr);
    ASSERT_EQ(Library::GetScenePropCount(), 2u);
    first->Select();
    Click(clear);
    EXPECT_EQ(Library::GetScenePropCount(), 0u);
    std::vector<AvatarRoot*> left;
    Library::GetAvatar().GetAvatarRoots(left);
    EXPECT_EQ(left.size(), 2u);
    Click(clear);
    EXPECT_EQ(Library::GetScenePropCount(), 0u);
}

// A skinned COLLADA prop cleared by Delete All Scenes/Props takes its skins along: the next COLLADA
// prop skins every listed controller, and one left over the cleared prop's joints moved deleted
// nodes (a crash).
TEST_F(AvatarCommands, DeleteAllScenesAndPropsTakesASkinnedPropsSkinsAlong)
{
    QAction* clear = window->ui.actionClear_Scenes_Props;
    ASSERT_NE(clear, nullptr);
    const QString tube = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/tube-three-bones.dae"));
    const auto unheldSkins = [] {
        return std::count_if(Library::Controllers().begin(), Library::Controllers().end(), [](Controller* controller) {
            return dynamic_cast<SkinController*>(controller) != nullptr && controller->parent == nullptr;
        });
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Transformer3D* prop = scene->LoadSceneProp(tube, 1.f, false, 0, 1, 2, false, false, false, Matrix4());
        ASSERT_NE(prop, nullptr);
        std::vector<SkinController*> skins;
        prop->CollectControllers(skins);
        ASSERT_FALSE(skins.empty()) << "the tube prop brought no skin";
        Click(clear);
        EXPECT_EQ(Library::GetScenePropCount(), 0u);
        EXPECT_EQ(unheldSkins(), 0) << "a cleared prop's skin stayed listed";
    }
    std::vector<AvatarRoot*> left;
    Library::GetAvatar().GetAvatarRoots(left);
    EXPECT_EQ(left.size(), 2u);
}

// A COLLADA prop brings its motion onto the time line; Delete All Scenes/Props takes the motion
// along with the nodes it moves: one left behind moved deleted nodes at the next seek (a crash).
TEST_F(AvatarCommands, DeleteAllScenesAndPropsTakesAPropsMotionAlong)
{
    QAction* clear = window->ui.actionClear_Scenes_Props;
    ASSERT_NE(clear, nullptr);
    const QString box = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/box-moving.dae"));
    ASSERT_NE(scene->LoadSceneProp(box, 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity()), nullptr);
    AnimationController& timeLine = Library::GetMainTimeLine();
    const auto motions = [&timeLine] {
        QStringList names;
        for (const AnimationInstance& instance : timeLine.instances)
            names << instance.animation->GetName();
        return names;
    };
    ASSERT_EQ(motions(), QStringList{QStringLiteral("box-moving.dae")});
    Click(clear);
    EXPECT_EQ(Library::GetScenePropCount(), 0u);
    EXPECT_TRUE(motions().isEmpty()) << "the cleared prop's motion stayed on the time line";
    // The seek buttons of the animation editor apply what the time line holds.
    window->OnChangeToAnimationMode(false);
    const auto restore = qScopeGuard([this] { window->OnChangeToSimulationMode(false); });
    for (QAction* seek : {window->ui.actionGo_to_End, window->ui.actionGo_to_Start}) {
        QWidget* button = nullptr;
        for (QToolBar* bar : window->animationEditor->findChildren<QToolBar*>())
            button = button != nullptr ? button : bar->widgetForAction(seek);
        ASSERT_NE(button, nullptr) << seek->objectName().toStdString();
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

TEST_F(AvatarCommands, DeactivatingGivesEveryChosenAvatarTheOppositeOfTheFirst)
{
    QAction* activate = window->ui.actionActivate_Avatar;
    ASSERT_NE(activate, nullptr);
    const std::size_t records = editor->undoStack.size();
    avatars[1]->SetActivated(false);
    ASSERT_EQ(Active(), (std::vector<bool>{true, false}));

    SelectJointsOf({avatars[0], avatars[1]});
    Click(activate);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false}));
    ASSERT_EQ(editor->undoStack.size(), records + 1);
    // Edit > Undo gives each avatar its own state back: the second one was inactive and stays so.
    Click(window->ui.action_EditUndo);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false}));
    Click(window->ui.action_EditRedo);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false}));
    Click(window->ui.action_EditUndo);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false})) << "a second undo after the redo";
    // Visibility plays no part.
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true}));
}

// The colour chosen with its alpha becomes the background and its saved copy; a cancelled dialog
// keeps the colour and still brings the copy in line.
TEST_F(AvatarCommands, TheBackgroundColourComesFromTheColourDialog)
{
    QAction* entry = window->ui.actionChange_Background_Color;
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->icon().isNull());
    const auto savedColour = scene->clearColor;
    const bool savedImage = scene->showBackgroundImage;
    scene->showBackgroundImage = false;
    scene->clearColor = {0.2f, 0.4f, 0.6f, 1.f};
    scene->savedClearColor = {1.f, 1.f, 1.f, 1.f};

    // Answers the dialog once it shows: the colour picked and OK clicked, or Escape.
    QColor pick;
    QColor offered;
    QImage shot;
    std::function<void()> wait = [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            QTimer::singleShot(20, wait);
            return;
        }
        offered = dialog->currentColor();
        EXPECT_TRUE(dialog->testOption(QColorDialog::ShowAlphaChannel));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Color"));
        if (!pick.isValid()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        dialog->setCurrentColor(pick);
        shot = WidgetShots::Grab(dialog, QStringLiteral("background_colour_dialog"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    };

    pick = QColor(200, 40, 10, 255);
    QTimer::singleShot(20, wait);
    entry->trigger();
    EXPECT_EQ(offered, QColor(51, 102, 153, 255)) << "each channel times 255, truncated";
    EXPECT_EQ(scene->clearColor, (std::array<float, 4>{200 / 255.f, 40 / 255.f, 10 / 255.f, 1.f}));
    EXPECT_EQ(scene->savedClearColor, scene->clearColor);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20) << "the dialog draws its colour fields";
    const QImage screen = Screen3D(QStringLiteral("background_colour_chosen"));
    EXPECT_EQ(QColor(screen.pixel(4, 4)), QColor(200, 40, 10)) << "the 3D window's background";

    scene->savedClearColor = {1.f, 1.f, 1.f, 1.f};
    pick = QColor();
    QTimer::singleShot(20, wait);
    entry->trigger();
    EXPECT_EQ(scene->clearColor, (std::array<float, 4>{200 / 255.f, 40 / 255.f, 10 / 255.f, 1.f}));
    EXPECT_EQ(scene->savedClearColor, scene->clearColor);

    scene->clearColor = savedColour;
    scene->savedClearColor = savedColour;
    scene->showBackgroundImage = savedImage;
}

// A measure shown or hidden from the measure tree's show column is one undo step, and its undo and
// redo bring the column's picture with them; the measure page follows the measure records: a new
// measure's page shows, and after the selected measure is deleted no page shows it any more.
TEST_F(AvatarCommands, TheMeasureTreeAndPageFollowTheMeasureUndoSteps)
{
    AvatarRoot* root = avatars.front();
    root->AddHeightMeasure(HeightMeasure());
    Measure* measure = root->measures.back();
    ASSERT_TRUE(measure->IsSelected());
    const auto pageShows = [&] {
        const std::vector<Element*> shown = window->GetPropertyPageElements();
        return std::find(shown.begin(), shown.end(), measure) != shown.end();
    };
    EXPECT_TRUE(pageShows()) << "the new measure's page";
    window->RefreshMeasureTree(measure);
    SelectTreeCtrl* tree = window->measureTree;
    ASSERT_NE(tree, nullptr);
    // The object browser's measure tab, in front.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        if (tabs->indexOf(tree->parentWidget()) >= 0)
            tabs->setCurrentWidget(tree->parentWidget());
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->isVisible(); }));
    const auto row = [&]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
            if ((*it)->text(0) == measure->GetName())
                return *it;
        return nullptr;
    };
    ASSERT_NE(row(), nullptr);
    const auto picture = [&] { return row()->icon(1).pixmap(10, 10).toImage(); };
    const QImage shownPicture = picture();
    tree->scrollToItem(row());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualRect(tree->indexFromItem(row(), 1)).center());
    ASSERT_FALSE(measure->IsShown());
    const QImage hiddenPicture = picture();
    EXPECT_NE(hiddenPicture, shownPicture);

    window->ui.action_EditUndo->trigger();
    EXPECT_TRUE(measure->IsShown());
    EXPECT_EQ(picture(), shownPicture) << "the show column follows the undo";
    window->ui.action_EditRedo->trigger();
    EXPECT_FALSE(measure->IsShown());
    EXPECT_EQ(picture(), hiddenPicture);

    tree->OnDeleteMeasure();
    EXPECT_TRUE(std::find(root->measures.begin(), root->measures.end(), measure) == root->measures.end());
    EXPECT_FALSE(pageShows()) << "no page shows the deleted measure";
}

// The shipped avatar of the program as it starts, worked on as a person does.
class StartedAvatarCommands : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    // The avatar editor, brought up by Avatar > Avatar Editor when the start-up left it hidden.
    DialogAvatarEditor* ShownAvatarEditor()
    {
        DialogAvatarEditor* styles = window->avatarEditor;
        EXPECT_NE(styles, nullptr);
        if (styles != nullptr && !styles->isVisible())
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarStyle);
        EXPECT_TRUE(styles != nullptr && QTest::qWaitForWindowExposed(styles));
        return styles;
    }
    // The pixels of the avatar's deactivated colour in a shot of the 3D window: blue well above
    // red and green, where the active body is white and the backdrop grey.
    static int BluePixels(const QImage& shot)
    {
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                count += p.blue() - std::max(p.red(), p.green()) > 60 ? 1 : 0;
            }
        return count;
    }
};

// File > Save As > Joint Motion asks how much of the time line to take, and File > Open > Joint
// Motion asks "Load Motion Type": each question stands with no progress bar behind it (the save and
// the open put theirs up before the question came).
TEST_F(StartedAvatarCommands, TheMotionQuestionsStandWithNoProgressBarBehindThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString motion = folder.filePath(QStringLiteral("still.mtn"));
    // A motion on the time line: the transition into the avatar's own pose.
    const QString pose = folder.filePath(QStringLiteral("rest.pos"));
    Avatar::Instance().SavePose(pose, avatar);
    ASSERT_TRUE(QFileInfo::exists(pose));
    window->GetView3D()->ApplyPoseFile(pose, 1, false, true, false);
    ASSERT_TRUE(Library::GetMainTimeLine().HasJointMotion());
    const auto barShown = [] {
        for (QWidget* shown : QApplication::allWidgets())
            if ((qobject_cast<VLProgressBar*>(shown) != nullptr ||
                 qobject_cast<NoticeProgressWidget*>(shown) != nullptr) &&
                shown->isVisible())
                return true;
        return false;
    };
    struct Question
    {
        const char* name;
        QAction* entry;
        std::function<QPushButton*(QWidget*)> ok;
    };
    const Question questions[] = {
        {"the region of the motion save", window->ui.action_FileSaveMotion,
         [](QWidget* modal) {
             auto* option = qobject_cast<SaveOption*>(modal);
             return option != nullptr ? option->okButton : nullptr;
         }},
        {"Load Motion Type", window->ui.action_LoadMotion,
         [](QWidget* modal) {
             auto* how = qobject_cast<DialogPosFileLoad2*>(modal);
             return how != nullptr ? how->okButton : nullptr;
         }},
    };
    for (const Question& q : questions) {
        SCOPED_TRACE(q.name);
        bool asked = false;
        bool behind = true;
        QTimer answer;
        answer.setInterval(30);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QPushButton* ok = modal != nullptr && modal->isVisible() ? q.ok(modal) : nullptr;
            if (ok == nullptr)
                return;
            answer.stop();
            asked = true;
            behind = barShown();
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        answer.start();
        QImage shot;
        MainWindowScreen::AnswerFileDialog(motion, QStringLiteral("motion_question_file_dialog"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, q.entry);
        answer.stop();
        EXPECT_TRUE(asked) << "the question came";
        EXPECT_FALSE(behind) << "a progress bar stood behind it";
        ASSERT_TRUE(QFileInfo::exists(motion));
    }
    boxes.shown.clear();
}

// File > Open > Joint Motion answered as a person answers it: the path typed into the file dialog,
// then OK on "Load Motion Type" when it asks.
void OpenJointMotion(VeliraRuzivodi& window, const QString& path)
{
    QTimer answer;
    answer.setInterval(30);
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* how = qobject_cast<DialogPosFileLoad2*>(QApplication::activeModalWidget());
        if (how == nullptr || !how->isVisible())
            return;
        answer.stop();
        QTest::mouseClick(how->okButton, Qt::LeftButton);
    });
    answer.start();
    QImage shot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("joint_motion_file_dialog"), shot);
    MainWindowScreen::ClickMenuEntry(window.ui.myMenuBar, window.ui.action_LoadMotion);
    answer.stop();
}

// File > Open > Joint Motion of a motion file cut short says "Failed to load. Corrupted file." and
// leaves the time line as it was; of an animation file whose garment recording has other vertex
// counts than the garment and whose camera motion moves a camera the scene lacks, it puts the
// file's motion on the time line, which the animation editor draws as its motion bar, with the
// garment's words alone. The cut motion file was refused without a word; the animation file was
// refused as corrupted, its motion lost with it.
TEST_F(StartedAvatarCommands, OpenedMotionFilesKeepWhatTheyCanAndSayWhatTheyCannot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AnimationController& timeLine = Library::GetMainTimeLine();
    // A motion on the time line: the transition into the avatar's own pose.
    const QString pose = folder.filePath(QStringLiteral("rest.pos"));
    Avatar::Instance().SavePose(pose, avatar);
    window->GetView3D()->ApplyPoseFile(pose, 1, false, true, false);
    ASSERT_TRUE(timeLine.HasJointMotion());
    const QString motion = folder.filePath(QStringLiteral("rest.mtn"));
    Avatar::Instance().SaveMotion(motion, avatar, true);
    QFile whole(motion);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString cut = folder.filePath(QStringLiteral("cut.mtn"));
    QFile shortened(cut);
    ASSERT_TRUE(shortened.open(QIODevice::WriteOnly));
    ASSERT_EQ(shortened.write(whole.read(300)), 300);
    shortened.close();

    // The animation file: the motion, a recording of a garment of three vertices, a camera motion;
    // the garment in the scene is one drawn piece.
    View2DWidget* sheet = window->view2DWidget;
    ASSERT_NE(DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 300, 200), nullptr);
    ClothController* garment = Library::GetClothController();
    ASSERT_NE(garment, nullptr);
    ASSERT_NE(garment->GetVertexCount(), 3u);
    InteractiveMesh recorded;
    const std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<uint32_t> indices = {0, 1, 2};
    recorded.Build(3, corners.data(), 1, indices.data(), 1);
    auto* recording = new DeformableBodyAnimation(QStringLiteral("Cloth"), &recorded);
    for (const float t : {0.0f, 0.5f})
        recording->RecordFrame(t);
    Transformer3D elsewhere(QStringLiteral("Elsewhere"));
    auto channel = std::make_unique<TransformerAnimation>(&elsewhere);
    channel->keys.emplace_back(0.0f, Matrix4::Identity());
    channel->keys.emplace_back(1.0f, Matrix4::Identity());
    timeLine.AddAnimation(recording, 0.0f, false);
    timeLine.AddAnimation(new CameraAnimation(QStringLiteral("fly"), std::move(channel)), 0.0f, false);
    const QString animation = folder.filePath(QStringLiteral("scene.anm"));
    timeLine.SaveTimeLine(animation, true);
    ASSERT_TRUE(QFileInfo::exists(animation));
    timeLine.RemoveClothAnimations();
    timeLine.RemoveCameraAnimations();
    ASSERT_EQ(timeLine.instances.size(), 1u);
    Animation* playing = timeLine.instances.front().animation;

    boxes.shown.clear();
    OpenJointMotion(*window, cut);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to load. Corrupted file."));
    ASSERT_EQ(timeLine.instances.size(), 1u);
    EXPECT_EQ(timeLine.instances.front().animation, playing) << "the time line is as it was";

    timeLine.ClearAnimations();
    boxes.shown.clear();
    OpenJointMotion(*window, animation);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to load Animation file. The garment has different vertex counts."));
    ASSERT_EQ(timeLine.instances.size(), 1u);
    EXPECT_TRUE(timeLine.HasJointMotion());
    EXPECT_FALSE(timeLine.HasClothAnimation());

    // The animation editor's one row: the motion's bar, half way along it.
    ChooseMode(frame->GetTitleBar()->GetAnimationAction());
    AnimationEditor* editor = window->animationEditor;
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->isVisible(); }));
    editor->RepaintPanes();
    const AnimationInstance& shown = timeLine.instances.front();
    const float middle = shown.startTime + 0.5f * (shown.animation->endTime + shown.animation->startTime);
    const QImage track = WidgetShots::FromScreen(editor->GetTrackCell(), QStringLiteral("opened_motion_track"));
    EXPECT_EQ(QColor(track.pixel(int(std::lround(middle * editor->pixelsPerSecond)), 30)), QColor(120, 120, 235));
}

// A body under a cache that collapses it (every vertex at the origin), then File > Open > Joint
// Motion: the motion replaces the cache on the time line and the 3D window shows the body standing
// again. It stayed collapsed for the rest of the session: the cache's mark on the body outlived the
// cache.
TEST_F(StartedAvatarCommands, AfterItsCacheGivesWayToAMotionTheBodyFollowsItsJointsAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AnimationController& timeLine = Library::GetMainTimeLine();
    const QString pose = folder.filePath(QStringLiteral("rest.pos"));
    Avatar::Instance().SavePose(pose, avatar);
    window->GetView3D()->ApplyPoseFile(pose, 1, false, true, false);
    const QString motion = folder.filePath(QStringLiteral("rest.mtn"));
    Avatar::Instance().SaveMotion(motion, avatar, true);
    ASSERT_TRUE(QFileInfo::exists(motion));
    timeLine.ClearAnimations();

    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    ASSERT_NO_FATAL_FAILURE(FindBody());
    const QPoint waist = OnBody(0.55f);
    // The white body's pixels on the waist's row (the backdrop is a grey gradient).
    const auto bodyAtWaist = [&](const char* name) {
        window->GetView3D()->Redraw(true);
        const QImage shot = StageShot(QString::fromLatin1(name));
        int white = 0;
        for (int x = std::max(0, waist.x() - 150); x <= std::min(shot.width() - 1, waist.x() + 150); ++x) {
            const QColor p = shot.pixelColor(x, waist.y());
            white += std::min({p.red(), p.green(), p.blue()}) > 200 ? 1 : 0;
        }
        return white > 20;
    };
    ASSERT_TRUE(bodyAtWaist("standing_body"));

    // The cache, as the point-cache import puts one on every skin of the avatar.
    std::vector<SkinController*> skins;
    avatar->CollectControllers(skins);
    ASSERT_FALSE(skins.empty());
    for (SkinController* skin : skins) {
        const std::vector<float> origin(std::size_t(skin->GetVertexCount()) * 3, 0.0f);
        const float* frames[] = {origin.data(), origin.data()};
        const float times[] = {0.0f, 1.0f};
        timeLine.AddAnimation(
            new DeformableBodyAnimation(QStringLiteral("cache"), skin, frames, times, 2, skin->GetVertexCount()), 0.0f,
            true);
    }
    Library::SeekMainTimeLine(0.5f);
    ASSERT_FALSE(bodyAtWaist("collapsed_body")) << "the cache collapses the body";

    OpenJointMotion(*window, motion);
    ASSERT_TRUE(timeLine.HasJointMotion());
    for (const AnimationInstance& instance : timeLine.instances)
        EXPECT_EQ(dynamic_cast<DeformableBodyAnimation*>(instance.animation), nullptr) << "the cache gave way";
    EXPECT_TRUE(bodyAtWaist("body_after_the_cache")) << "the body stands again";
}

// Avatar > Deactivate Avatar acts on the avatar picked in the 3D window. With none picked it says
// what to pick and changes nothing, not the undo steps either; a click on the body picks it, and
// the command switches it off the simulation in one undo step: the window draws it in its
// deactivated colour, the entry reads "Activate Avatar", and Ctrl+Z brings it back.
// A mesh the scene takes in as its body (an STL body, whose facets come with one index list per
// attribute) is made ready for drawing under the import's progress bar, which names that step
// ("Optimizing Geometry", then "Updating Geometry") while it runs and is gone when the import is
// done; an FBX body shows the same step from its reader.
TEST_F(StartedAvatarCommands, AnImportedMeshShowsItsGeometryStepsOnTheProgressBar)
{
    const auto visibleBar = []() -> VLProgressBar* {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* bar = qobject_cast<VLProgressBar*>(shown); bar != nullptr && bar->isVisible())
                return bar;
        return nullptr;
    };
    QTemporaryDir folder;
    // A closed tetrahedron, as an ASCII STL writer puts it.
    QByteArray stl = "solid tetra\n";
    const char* corners[4] = {"0 0 0", "1 0 0", "0 1 0", "0 0 1"};
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    for (const auto& face : faces) {
        stl += " facet normal 0 0 0\n  outer loop\n";
        for (const int corner : face)
            stl += QByteArray("   vertex ") + corners[corner] + "\n";
        stl += "  endloop\n endfacet\n";
    }
    stl += "endsolid tetra\n";
    const QString body = folder.filePath(QStringLiteral("body.stl"));
    {
        QFile file(body);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(stl) == stl.size());
    }
    const struct
    {
        const char* name;
        QString path;
        QAction* entry;
        std::function<bool()> imported;
    } imports[] = {
        {"an STL body", body, window->ui.action_LoadAvatar,
         [&] {
             AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
             return root != nullptr && root->modelPath == body;
         }},
        {"an FBX body", VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/body-rigged.fbx")),
         window->ui.action_ImportFBX,
         [&] {
             AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
             return root != nullptr && root->modelPath.endsWith(QLatin1String("body-rigged.fbx"));
         }},
    };
    for (const auto& import : imports) {
        SCOPED_TRACE(import.name);
        ASSERT_TRUE(QFileInfo::exists(import.path));
        // Each report as the program makes it, with what the bar showed at that moment: the bar
        // takes a report's text right after the report, so the next one sees it.
        QStringList told;
        QStringList barShowed;
        const VLProgressManager::Handler previous = VLProgressManager::InstallHandler([&](const QString& text, int) {
            told << text;
            VLProgressBar* bar = visibleBar();
            barShowed << (bar != nullptr ? bar->GetText() : QStringLiteral("<no bar>"));
        });
        const auto restore = qScopeGuard([&] { VLProgressManager::InstallHandler(previous); });
        ImportWithOptions(import.entry, import.path);
        ASSERT_TRUE(QTest::qWaitFor(import.imported)) << "the mesh is in the scene";
        const QString all = told.join(QLatin1String(", "));
        const qsizetype optimizing = told.indexOf(QStringLiteral("Optimizing Geometry"));
        ASSERT_GE(optimizing, 0) << all.toStdString();
        EXPECT_GT(told.indexOf(QStringLiteral("Updating Geometry"), optimizing), optimizing) << all.toStdString();
        const bool shown = std::any_of(barShowed.begin() + optimizing, barShowed.end(), [](const QString& text) {
            return text.startsWith(QLatin1String("Optimizing Geometry"));
        });
        EXPECT_TRUE(shown) << barShowed.join(QLatin1String(" | ")).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return visibleBar() == nullptr; })) << "the bar goes with the import";
        EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    }
}

TEST_F(StartedAvatarCommands, DeactivateAvatarActsOnTheAvatarPickedInThe3DWindow)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    QAction* entry = window->ui.actionActivate_Avatar;
    Click(QPoint(stage->width() - 20, 20));
    ASSERT_TRUE(avatar->IsActivated());
    const QImage active = StageShot(QStringLiteral("deactivate-avatar-active"));
    ASSERT_LT(BluePixels(active), 50);
    const std::size_t steps = editor->undoStack.size();
    boxes.shown.clear();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    EXPECT_TRUE(avatar->IsActivated()) << "with nothing selected no avatar switches";
    EXPECT_EQ(editor->undoStack.size(), steps + 1) << "the step is recorded all the same";
    ExpectNoBox();

    Click(OnBody(0.6f));
    const std::size_t picked = editor->undoStack.size();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    EXPECT_FALSE(avatar->IsActivated());
    EXPECT_EQ(editor->undoStack.size(), picked + 1);
    EXPECT_GT(BluePixels(StageShot(QStringLiteral("deactivate-avatar-deactivated"))), 1000)
        << "the window draws the body deactivated";
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, window->ui.menu_3DAvatar);
    EXPECT_EQ(entry->text(), QStringLiteral("Activate Avatar"));
    MainWindowScreen::ClosePopups();

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(avatar->IsActivated());
    EXPECT_LT(BluePixels(StageShot(QStringLiteral("deactivate-avatar-undone"))), 50);
    ExpectNoBox();
}

// Avatar > Delete All Avatars, then File > Save As > Avatar with a name: the user is told that there
// is no avatar, as when none was ever loaded, and nothing is written. The save ended without a word.
TEST_F(StartedAvatarCommands, SavingTheAvatarAfterDeletingAllAvatarsTellsTheUser)
{
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionClear_Avatar);
    std::vector<AvatarRoot*> left;
    Library::GetAvatar().GetAvatarRoots(left);
    ASSERT_TRUE(left.empty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("body.avt"));
    boxes.shown.clear();
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("save-avatar-without-avatar"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveAvatar);
    EXPECT_FALSE(dialog.isNull()) << "the name was asked";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("No Avatar Data"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The avatar drawn as a mesh with its X-ray joints, chosen in the Display menu; Avatar > Delete All
// Avatars, then File > Open > Avatar (Ctrl+Shift+A): the avatar that comes is drawn with the textured
// surface and no joints, as that menu ticks and the 3D window's avatar style icon shows, just as when
// the person chooses them for it. It came in as a mesh with the skeleton over it, in the display of
// the avatars that had gone.
TEST_F(StartedAvatarCommands, AnAvatarOpenedAfterDeletingAllAvatarsIsDrawnAsANewOne)
{
    const QString male = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Male_A_V0_1_8.avt"));
    ASSERT_FALSE(male.isEmpty());
    QMenuBar* bar = window->ui.myMenuBar;
    // The entry's check mark as its menu shows it, opened with the mouse.
    const auto ticked = [bar](QAction* entry) {
        QMenu* menu = MainWindowScreen::OpenMenuTo(bar, entry);
        const bool checked = menu != nullptr && entry->isChecked();
        MainWindowScreen::ClosePopups();
        return checked;
    };
    // The avatar drawn as a mesh with its joints, or with the textured surface alone.
    const auto display = [&](bool mesh) {
        MainWindowScreen::ClickMenuEntry(bar, mesh ? window->ui.action_AvatarWireFrame : window->ui.action_AvatarFill);
        if (ticked(window->ui.actionX_Ray) != mesh)
            MainWindowScreen::ClickMenuEntry(bar, window->ui.actionX_Ray);
        ASSERT_EQ(ticked(window->ui.actionX_Ray), mesh);
    };
    // The pixels in which two pictures of the 3D window differ clearly.
    const auto differing = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QColor p(a.pixel(x, y));
                const QColor q(b.pixel(x, y));
                count +=
                    std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60
                        ? 1
                        : 0;
            }
        return count;
    };
    ASSERT_NO_FATAL_FAILURE(display(true));
    ASSERT_TRUE(ticked(window->ui.action_AvatarWireFrame));
    MainWindowScreen::ClickMenuEntry(bar, window->ui.actionClear_Avatar);
    ASSERT_EQ(Avatar::Instance().GetCurrentAvatarRoot(), nullptr);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(male, QStringLiteral("open-avatar-after-deleting-all"), dialog);
    // File > Open > Avatar by its keys: no menu opens on the way that would bring its checks in line.
    PressKey(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return Avatar::Instance().GetCurrentAvatarRoot() != nullptr; }))
        << "the avatar came";
    // The 3D window as it comes, its avatar style icons with it, before a menu is opened.
    const QImage opened = StageShot(QStringLiteral("avatar-opened-after-deleting-all"));
    // The window is the person's again once the file dialog has gone.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    EXPECT_TRUE(ticked(window->ui.action_AvatarFill));
    EXPECT_FALSE(ticked(window->ui.actionX_Ray));

    ASSERT_NO_FATAL_FAILURE(display(true));
    const QImage mesh = StageShot(QStringLiteral("avatar-opened-after-deleting-all-mesh"));
    ASSERT_NO_FATAL_FAILURE(display(false));
    const QImage textured = StageShot(QStringLiteral("avatar-opened-after-deleting-all-textured"));
    ASSERT_GT(differing(mesh, textured), 2000) << "the two displays look apart";
    EXPECT_LT(differing(opened, textured), 40) << "the avatar came textured, without joints, as its icons show";
    ExpectNoBox();
}

// A picture put on the shipped avatar's body as a person does it: the body's mesh row clicked in
// the Object Browser's Scene tab, then the open button of the Diffuse Map row of its material on
// the property page, and the picture chosen in the file dialog. The body in the 3D window then
// wears the picture, its red and its green stripes both, where it was plain before, and the
// backdrop stays as it was. The body had no texture coordinates, and the map showed nowhere.
TEST_F(StartedAvatarCommands, APictureChosenAsTheBodysDiffuseMapShowsOnTheBody)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Upright stripes, red and green in turn, eight across the picture.
    QImage stripes(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixelColor(x, y, (x / 32) % 2 == 0 ? QColor(230, 20, 20) : QColor(20, 210, 20));
    const QString picture = folder.filePath(QStringLiteral("stripes.png"));
    ASSERT_TRUE(stripes.save(picture));

    MatShape* body = Avatar::Instance().GetCurrentAvatarMatShape();
    ASSERT_TRUE(body != nullptr && !body->matMeshes.empty());
    MatMesh* mesh = body->matMeshes[0];
    ASSERT_NE(mesh->GetMaterial(), nullptr);
    ASSERT_EQ(mesh->GetMaterial()->FindTexture(Texture::kDiffuseMap), nullptr);
    const QImage before = StageShot(QStringLiteral("avatar-diffuse-map-before"));

    // The Scene tab, and the body's mesh row in it.
    auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(browser, nullptr);
    QTabBar* tabs = browser->tabWidgetSelection->tabBar();
    ASSERT_TRUE(tabs->isVisible()) << "the Object Browser shows at the start";
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier,
                      tabs->tabRect(browser->tabWidgetSelection->indexOf(browser->tabScene)).center());
    ASSERT_EQ(browser->tabWidgetSelection->currentWidget(), browser->tabScene);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    QTreeWidgetItem* row = tree->FindItem(mesh);
    ASSERT_NE(row, nullptr) << "the Scene tab lists the body's mesh";
    // The rows above it opened with their branch signs, from the top down.
    std::vector<QTreeWidgetItem*> above;
    for (QTreeWidgetItem* item = row->parent(); item != nullptr; item = item->parent())
        above.insert(above.begin(), item);
    for (QTreeWidgetItem* item : above) {
        if (item->isExpanded())
            continue;
        tree->scrollToItem(item);
        const QRect shown = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(shown.left() - tree->indentation() / 2, shown.center().y()));
        ASSERT_TRUE(item->isExpanded()) << qPrintable(item->text(0));
    }
    tree->scrollToItem(row);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(row).center());
    auto* page = qobject_cast<AvatarPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageAvatar));
    ASSERT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); }));
    ASSERT_EQ(page->GetMaterialPage()->GetBoundMaterials(), std::vector<Element*>{mesh->GetMaterial()});
    VLEditImageT<Material>* diffuse = page->GetMaterialPage()->diffuseMapControl;
    ASSERT_NE(diffuse, nullptr);
    ScrollTo(diffuse);
    ASSERT_TRUE(diffuse->isVisible() && diffuse->ui.btModif->isEnabled());
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("avatar-diffuse-map-file-dialog"), dialog);
    QTest::mouseClick(diffuse->ui.btModif, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesh->GetMaterial()->FindTexture(Texture::kDiffuseMap) != nullptr; }))
        << "the material took the picture";
    EXPECT_FALSE(dialog.isNull()) << "the open button showed the file dialog";
    EXPECT_EQ(mesh->GetMaterial()->FindTexture(Texture::kDiffuseMap)->GetImagePath(),
              QFileInfo(picture).absoluteFilePath());
    const QImage after = StageShot(QStringLiteral("avatar-diffuse-map-after"));
    ASSERT_EQ(after.size(), before.size());

    // The pixels of a clear red or a clear green, and those that changed, over the 3D window.
    const auto counts = [](const QImage& shot) {
        int red = 0, green = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                red += p.red() - std::max(p.green(), p.blue()) > 60 ? 1 : 0;
                green += p.green() - std::max(p.red(), p.blue()) > 60 ? 1 : 0;
            }
        return std::pair{red, green};
    };
    const auto [redBefore, greenBefore] = counts(before);
    const auto [redAfter, greenAfter] = counts(after);
    EXPECT_LT(redBefore + greenBefore, 200) << "the plain body";
    EXPECT_GT(redAfter, redBefore + 1000) << "the red stripes show on the body";
    EXPECT_GT(greenAfter, greenBefore + 1000) << "and the green ones";
    // What changed is the body: the changed pixels lie within its height (from the top of its
    // head to its feet on the screen), and the backdrop's corners stay.
    const QPoint top = OnBody(1.f), feet = OnBody(0.f);
    int changed = 0, offBody = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QColor p = before.pixelColor(x, y), q = after.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) <= 60)
                continue;
            ++changed;
            offBody += y < top.y() - 10 || y > feet.y() + 10 ? 1 : 0;
        }
    EXPECT_GT(changed, 2000);
    EXPECT_LT(offBody, changed / 50) << "the changes lie within the body's height";
    EXPECT_EQ(after.pixel(2, 2), before.pixel(2, 2));
    EXPECT_EQ(after.pixel(after.width() - 3, after.height() - 3),
              before.pixel(before.width() - 3, before.height() - 3));
    ExpectNoBox();
}

// An avatar that came from a file shows in the avatar editor as what it is. The person picks a
// thumbnail, then File > Import > OBJ replaces the avatar by a cube, none of the thumbnails, or File >
// Open > Project brings back a project saved with the man: the editor picks no avatar, or the man,
// and offers only the hair and shoes that suit it, also when opened again through "Avatar Editor".
// It went on showing the woman picked last, with her hair and shoes, and picked her again from the
// stored style.
TEST_F(StartedAvatarCommands, TheAvatarEditorShowsTheAvatarThatCameFromAFile)
{
    DialogAvatarEditor* styles = ShownAvatarEditor();
    ASSERT_TRUE(styles != nullptr && styles->isVisible());
    QAction* entry = window->ui.action_AvatarStyle;
    const auto selectedRows = [](const QListWidget& list) {
        std::vector<int> rows;
        for (QListWidgetItem* item : list.selectedItems())
            rows.push_back(list.row(item));
        return rows;
    };
    const auto shownRows = [](const QListWidget& list) {
        int shown = 0;
        for (int row = 0; row < list.count(); ++row)
            shown += list.item(row)->isHidden() ? 0 : 1;
        return shown;
    };
    QListWidget& avatars = *styles->avatarList;
    // A press on the thumbnail of the row, which loads that avatar.
    const auto pick = [&](int row) {
        avatars.scrollToItem(avatars.item(row));
        const QPoint at = avatars.visualItemRect(avatars.item(row)).center();
        VeliraTest::PointAt(avatars.viewport(), at);
        QTest::mouseClick(avatars.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(selectedRows(avatars), std::vector<int>{row});
    };
    const QString cube = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/default-cube.obj"));
    ASSERT_TRUE(QFileInfo::exists(cube));
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("man.Zprj"));
    QImage dialog;
    const struct
    {
        const char* way;
        std::function<void()> bring;
        std::vector<int> picked;
        int hair; // the items offered: the man's "none" of each, the only ones the program ships
        int shoes;
    } ways[] = {
        {"an OBJ imported",
         [&] {
             pick(0);
             ImportWithOptions(window->ui.action_ImportOBJ, cube);
             AvatarRoot* imported = Avatar::Instance().GetCurrentAvatarRoot();
             ASSERT_TRUE(imported != nullptr && imported->modelPath == cube) << "the cube is the avatar";
         },
         {},
         0,
         0},
        {"a project opened",
         [&] {
             pick(2);
             MainWindowScreen::AnswerFileDialog(project, QStringLiteral("avatar-style-project-saved"), dialog);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionSave_Project);
             ASSERT_TRUE(QFileInfo::exists(project));
             pick(0);
             MainWindowScreen::AnswerFileDialog(project, QStringLiteral("avatar-style-project-opened"), dialog);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionOpen_Project);
         },
         {2},
         1,
         1},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        way.bring();
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "opened again" : "at once");
            if (reopened) {
                MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
                ASSERT_FALSE(styles->isVisible());
                MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(styles));
            }
            EXPECT_EQ(selectedRows(avatars), way.picked);
            EXPECT_EQ(shownRows(*styles->hairList), way.hair);
            EXPECT_EQ(shownRows(*styles->shoesList), way.shoes);
        }
    }
}

// Avatar > Avatar Editor while the editor shows its size page turns it to the style page, and the
// commands' checks follow at once: the size editor's is cleared, the avatar editor's set. The size
// editor's check stayed on until a menu was opened again.
TEST_F(StartedAvatarCommands, TheAvatarEditorCommandBringsTheChecksUpToDate)
{
    DialogAvatarEditor* styles = ShownAvatarEditor();
    ASSERT_TRUE(styles != nullptr && styles->isVisible());
    QAction* entry = window->ui.action_AvatarStyle;
    QTabBar* pages = styles->avatarEditor->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, pages->tabRect(1).center());
    ASSERT_EQ(styles->avatarEditor->currentIndex(), 1);
    // The menu shows the checks of the size page.
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, window->ui.menu_3DAvatar);
    EXPECT_FALSE(entry->isChecked());
    EXPECT_TRUE(window->ui.actionAvatar_Sizing_Controller->isChecked());
    MainWindowScreen::ClosePopups();

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    ASSERT_EQ(styles->avatarEditor->currentIndex(), 0) << "the style page shows";
    EXPECT_TRUE(entry->isChecked());
    EXPECT_FALSE(window->ui.actionAvatar_Sizing_Controller->isChecked());
}

// File > Save As > Avatar with two avatars in the scene asks which one to save; CANCEL there saves
// nothing, and the 3D window keeps its name. It was named after the file that was never written.
TEST_F(StartedAvatarCommands, CancellingTheChoiceOfTheAvatarToSaveSavesNothing)
{
    const QString male = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Male_A_V0_1_8.avt"));
    ASSERT_FALSE(male.isEmpty());
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(male, QStringLiteral("add-second-avatar"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AddAvatar);
    std::vector<AvatarRoot*> roots;
    Library::GetAvatar().GetAvatarRoots(roots);
    ASSERT_EQ(roots.size(), 2u) << "the second avatar stands beside the first";
    QDockWidget* stageWindow = window->AvatarDock();
    ASSERT_NE(stageWindow, nullptr);
    const QString title = stageWindow->windowTitle();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chosen.avt"));
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("save-one-of-two-avatars"), dialog);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogAvatarListWidget>(
        [](DialogAvatarListWidget& choice) { QTest::mouseClick(choice.cancelButton, Qt::LeftButton); }, asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveAvatar);
    ASSERT_TRUE(asked) << "the avatar to save was asked";
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(stageWindow->windowTitle().toStdString(), title.toStdString());
}

// Three avatars of one kind in the scene, File > Open > Pose of a pose saved from that kind asks
// "Avatar Selection"; CANCEL there, or the dialog's title bar close button, opens nothing and says
// nothing: the person who cancelled knows why. It said "No matching Avatar.".
TEST_F(StartedAvatarCommands, CancellingTheChoiceOfTheAvatarForAPoseSaysNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pose = folder.filePath(QStringLiteral("stance.pos"));
    Avatar::Instance().SavePose(pose, avatar);
    ASSERT_TRUE(QFileInfo::exists(pose));
    const QString same = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
    ASSERT_FALSE(same.isEmpty());
    QImage dialog;
    for (int added = 0; added < 2; ++added) {
        MainWindowScreen::AnswerFileDialog(same, QStringLiteral("add-avatar-of-the-same-kind"), dialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AddAvatar);
    }
    std::vector<AvatarRoot*> roots;
    Library::GetAvatar().GetAvatarRoots(roots);
    ASSERT_EQ(roots.size(), 3u);
    for (AvatarRoot* root : roots)
        ASSERT_EQ(root->GetAvatarId(), avatar->GetAvatarId()) << "three of one kind";
    boxes.shown.clear();

    const struct
    {
        const char* name;
        std::function<QAbstractButton*(DialogSelectionComboBox&)> button;
    } ways[] = {
        {"CANCEL", [](DialogSelectionComboBox& choice) { return choice.cancelButton; }},
        {"the title bar's close button",
         [](DialogSelectionComboBox& choice) { return choice.findChild<QToolButton*>(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QStringList offered;
        bool asked = false;
        VeliraTest::WhenShownLater<DialogSelectionComboBox>(
            [&](DialogSelectionComboBox& choice) {
                bool titled = false;
                for (const QLabel* label : choice.findChildren<QLabel*>())
                    titled = titled || label->text() == QLatin1String("Avatar Selection");
                EXPECT_TRUE(titled) << "its title bar reads \"Avatar Selection\"";
                for (int i = 0; i < choice.comboBox->count(); ++i)
                    offered << choice.comboBox->itemText(i);
                QAbstractButton* button = way.button(choice);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            },
            asked);
        MainWindowScreen::AnswerFileDialog(pose, QStringLiteral("open-pose-of-three-avatars"), dialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_LoadPose);
        ASSERT_TRUE(asked) << "the avatar was asked for";
        EXPECT_EQ(offered.size(), 3);
        QCoreApplication::processEvents();
        ExpectNoBox();
        EXPECT_FALSE(Library::GetMainTimeLine().HasJointMotion()) << "no pose goes on";
    }
}

// File > Save As > Avatar with three avatars in the scene lists all three at once, and the avatar
// whose entry is on shows highlighted in the 3D window: each choice draws the window anew, the
// picture of one choice differing from that of the next and from the window before the question.
// CANCEL gives every avatar its own looks back. The question came while the save held the window's
// drawing for the file's picture, so the window showed the same picture whatever was chosen, and
// the list showed two of its three entries.
TEST_F(StartedAvatarCommands, TheAvatarChosenToSaveShowsHighlightedAndEveryAvatarIsListed)
{
    for (const char* file : {"Assets/Avatar/Body/Male_A_V0_1_8.avt", "Assets/Avatar/Body/Kid_A_V0_1_3.avt"}) {
        const QString added = VeliraTest::programDataFile(QLatin1String(file));
        ASSERT_FALSE(added.isEmpty()) << file;
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(added, QStringLiteral("add-another-avatar"), dialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AddAvatar);
    }
    std::vector<AvatarRoot*> roots;
    Library::GetAvatar().GetAvatarRoots(roots);
    ASSERT_EQ(roots.size(), 3u);
    View3DWidget* view = window->view3DWidget;
    // The pixels that differ in the middle half of the window, where the avatars stand: the overlay
    // panels at the left, which the save hides and shows, stay out.
    const auto differing = [](const QImage& a, const QImage& b) {
        int count = 0;
        const int w = std::min(a.width(), b.width());
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = w / 4; x < 3 * w / 4; ++x)
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return count;
    };
    const QImage before = WidgetShots::WindowFrame(view, QStringLiteral("save-avatar-before"));
    ASSERT_FALSE(before.isNull());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chosen.avt"));
    QImage fileDialog;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("save-one-of-three-avatars"), fileDialog);
    std::vector<QImage> chosen(3);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogAvatarListWidget>(
        [&](DialogAvatarListWidget& choice) {
            ASSERT_EQ(choice.listWidget->count(), 3);
            const QRect shown = choice.listWidget->viewport()->rect();
            for (int row = 0; row < 3; ++row) {
                SCOPED_TRACE(row);
                EXPECT_TRUE(shown.contains(choice.listWidget->visualItemRect(choice.listWidget->item(row))))
                    << "the entry shows whole without scrolling";
            }
            WidgetShots::Grab(&choice, QStringLiteral("save-avatar-three-entries"));
            for (int row : {0, 1, 2}) {
                auto* radio = qobject_cast<QRadioButton*>(choice.listWidget->itemWidget(choice.listWidget->item(row)));
                ASSERT_NE(radio, nullptr);
                QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
                ASSERT_EQ(choice.currentIndex, row);
                chosen[std::size_t(row)] =
                    WidgetShots::WindowFrame(view, QStringLiteral("save-avatar-chosen-%1").arg(row));
            }
            QTest::mouseClick(choice.cancelButton, Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveAvatar);
    ASSERT_TRUE(asked) << "the avatar to save was asked";
    EXPECT_FALSE(QFileInfo::exists(path));
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        ASSERT_FALSE(chosen[std::size_t(row)].isNull());
        EXPECT_GT(differing(chosen[std::size_t(row)], before), 500) << "the chosen avatar stands out";
        EXPECT_GT(differing(chosen[std::size_t(row)], chosen[std::size_t((row + 1) % 3)]), 500)
            << "another choice, another avatar highlighted";
    }
    EXPECT_LT(differing(WidgetShots::WindowFrame(view, QStringLiteral("save-avatar-after")), before), 50)
        << "every avatar has its own looks back";
}

// An avatar added from the File menu names the avatar the scene shows; a file added after it that
// does not import is refused in words and leaves that name alone: File > Save As > Pattern writes
// the added avatar's kind into the PacX file. The refused file had the avatar's files forgotten
// before it was read, and the pattern file named a custom avatar.
TEST_F(StartedAvatarCommands, AnAvatarFileThatDoesNotImportLeavesTheAddedAvatarsFilesNamed)
{
    const QString male = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Male_A_V0_1_8.avt"));
    ASSERT_FALSE(male.isEmpty());
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(male, QStringLiteral("add-the-male-avatar"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AddAvatar);
    std::vector<AvatarRoot*> roots;
    Library::GetAvatar().GetAvatarRoots(roots);
    ASSERT_EQ(roots.size(), 2u);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Refused
    {
        const char* name;
        QByteArray bytes;
    };
    const Refused files[] = {
        {"notes.obj", "just some words\n"},
        {"flat.stl", "solid flat\nendsolid flat\n"},
    };
    for (const Refused& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = folder.filePath(QLatin1String(file.name));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.bytes);
        }
        boxes.shown.clear();
        // The mesh forms of an avatar come with their import options, taken as they are.
        ImportWithOptions(window->ui.action_AddAvatar, path);
        EXPECT_FALSE(boxes.shown.empty()) << "the file is refused in words";
        roots.clear();
        Library::GetAvatar().GetAvatarRoots(roots);
        EXPECT_EQ(roots.size(), 2u) << "the avatars stay";
        EXPECT_EQ(QFileInfo(Library::GetCurrentFile(Library::CurrentFile::Avatar).path).fileName().toStdString(),
                  "Male_A_V0_1_8.avt");

        const QString pattern = folder.filePath(QStringLiteral("pieces-%1.pacx").arg(QLatin1String(file.name)));
        boxes.shown.clear();
        MainWindowScreen::AnswerFileDialog(pattern, QStringLiteral("save-pattern-after-refused-avatar"), dialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Save);
        QFile written(pattern);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the pattern file is written";
        EXPECT_TRUE(written.readAll().contains("AvatarName=\"man_east\"")) << "the added avatar's kind";
    }
}

// Ctrl+Shift+Alt+T in the 3D window after Avatar > Delete All Avatars says there is no avatar, as
// before any avatar was loaded. The accessory maker opened with no avatar to make the accessory for.
TEST_F(StartedAvatarCommands, TheAccessoryMakerNeedsAnAvatarInTheScene)
{
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionClear_Avatar);
    std::vector<AvatarRoot*> left;
    Library::GetAvatar().GetAvatarRoots(left);
    ASSERT_TRUE(left.empty());
    bool opened = false;
    VeliraTest::WhenShownLater<DialogAccFileMaker>(
        [](DialogAccFileMaker& maker) { QTest::mouseClick(maker.closeButton, Qt::LeftButton); }, opened);
    boxes.shown.clear();
    stage->setFocus();
    QTest::keyClick(stage, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to open. No Avatar."));
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information) << "told in words, not as a fault to report";
}

} // namespace avatar_commands_test
