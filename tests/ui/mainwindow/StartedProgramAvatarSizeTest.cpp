// The avatar's size changed in the avatar editor of the program as it starts with the shipped
// project: each change is one step of the work's undo history, and the measures on the body are
// taken again on the body of the new size.
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"
#include "PatternFileTexts.h"

#include "engine/avatar/Body.h"
#include "engine/avatar/BodySegment.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogAvatarSizingLoader.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

using namespace Velira;

namespace started_program_avatar_size_test {

class StartedProgramAvatarSize : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    void SetUp() override
    {
        ProgramOnTheAvatar::SetUp();
        if (HasFatalFailure())
            return;
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        sizes = window->avatarEditor;
        ASSERT_NE(sizes, nullptr);
    }
    // The slider's handle dragged by the pixels, in small moves as the hand makes them.
    static void Drag(QSlider* slider, int pixels)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        if (slider->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        const QPoint from =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 5; ++step) {
            QTest::mouseMove(slider, from + QPoint(pixels * step / 5, 0));
            QTest::qWait(20);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, from + QPoint(pixels, 0));
        QTest::qWait(50);
    }
    // The 3D window takes the keys after a click on its empty corner, which selects nothing; the
    // click makes the main window the active one again, as the window manager does.
    void FocusStage()
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        Click(QPoint(stage->width() - 12, stage->height() - 12));
        QWidget* keys = QApplication::focusWidget();
        ASSERT_TRUE(keys == stage || keys == stage->parentWidget()) << "the 3D window has the keys";
    }
    bool SameSizes(const Body& a, const Body& b) const { return a.lengths == b.lengths && a.widths == b.widths; }
    // The main skin's vertex positions, as the body is drawn.
    std::vector<vec3> Skin() const
    {
        const Mesh& mesh = *avatar->mainSkinController;
        return std::vector<vec3>(mesh.positions.begin(), mesh.positions.end());
    }

    PatternEditor* editor = nullptr;
    DialogAvatarEditor* sizes = nullptr;
};

// Height 170 typed into the avatar editor and the editor closed: the avatar is of the new height, the
// work is changed (File > New offers to save it) and Ctrl+Z in the 3D window takes the change back,
// the body, the page and the saved state with it, in one step; Ctrl+Y does it again.
TEST_F(StartedProgramAvatarSize, AHeightTypedInTheAvatarEditorIsOneUndoStepOfTheWork)
{
    // A piece of the garment, so that the work has something a save writes; the work as saved.
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 60, 80), nullptr);
    ASSERT_NO_FATAL_FAILURE(FocusStage());
    editor->savedStackPos = editor->curStackPos;
    window->garmentModified = false;
    ASSERT_FALSE(window->IsModified());
    const Body before = avatar->body;
    const std::vector<vec3> skinBefore = Skin();
    const int position = editor->curStackPos;

    ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
    on_the_avatar::TypeInto(sizes->doubleSpinBoxHeight, QStringLiteral("170"));
    ASSERT_NO_FATAL_FAILURE(on_the_avatar::CloseAvatarEditor(*sizes));
    const Body after = avatar->body;
    EXPECT_NEAR(after.GetTotalHeight(), 1700.f, 20.f) << "the avatar is 170 cm tall";
    EXPECT_FALSE(SameSizes(after, before));
    EXPECT_EQ(editor->curStackPos, position + 1) << "the change is one undo step";
    EXPECT_TRUE(window->IsModified()) << "the work is changed";
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->ui.action_EditUndo->isEnabled(); }, 2000));
    boxes.answer = MessageBoxResult::Cancel;
    ChooseFromFileMenu(window->ui.action_NewFile);
    ASSERT_EQ(boxes.shown.size(), 1u) << "File > New offers to save the work";
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("File not saved. Do you want to save?"));
    boxes.shown.clear();

    ASSERT_NO_FATAL_FAILURE(FocusStage());
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SameSizes(avatar->body, before); }, 2000)) << "Ctrl+Z undid the size";
    EXPECT_EQ(editor->curStackPos, position);
    EXPECT_FALSE(window->IsModified()) << "the work is as it was saved";
    const std::vector<vec3> skinUndone = Skin();
    ASSERT_EQ(skinUndone.size(), skinBefore.size());
    float furthest = 0.f;
    for (std::size_t i = 0; i < skinBefore.size(); ++i)
        furthest = std::max(furthest, Length(skinUndone[i] - skinBefore[i]));
    EXPECT_LT(furthest, 0.01f) << "the body is of its old shape";
    EXPECT_NEAR(sizes->doubleSpinBoxHeight->value(), before.GetTotalHeight() / 10.f, 0.01)
        << "the editor shows the old height";

    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SameSizes(avatar->body, after); }, 2000)) << "Ctrl+Y did it again";
    EXPECT_EQ(editor->curStackPos, position + 1);
    EXPECT_TRUE(window->IsModified());
    ExpectNoBox();
}

// Each way the page changes the sizes is one undo step, however many values it passed on the way:
// a drag of the height slider or of a measurement's, a width typed key by key, a body-type preset,
// a measurement typed. Undo gives back the sizes from before the change. A measurement's drag was
// no step of its own: it went into the next change's step.
TEST_F(StartedProgramAvatarSize, EveryWayOfTheSizePageIsOneUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
    const struct
    {
        const char* way;
        std::function<void()> change;
    } ways[] = {
        {"a drag of the height slider", [this] { Drag(sizes->sliderHeight, 40); }},
        {"a drag of the to-neck slider", [this] { Drag(sizes->horizontalSliderToNeck, 20); }},
        {"a width typed key by key",
         [this] { on_the_avatar::TypeInto(sizes->doubleSpinBoxFatness, QStringLiteral("66.5")); }},
        {"the tall and slim preset", [this] { QTest::mouseClick(sizes->slimTallPushButton, Qt::LeftButton); }},
        {"a hip width typed", [this] { on_the_avatar::TypeInto(sizes->doubleSpinBoxHip, QStringLiteral("101")); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const Body before = avatar->body;
        const int position = editor->curStackPos;
        way.change();
        // The typed width is done with when the box loses the keys.
        QTest::mouseClick(sizes->avatarEditor->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          sizes->avatarEditor->tabBar()->tabRect(1).center());
        EXPECT_FALSE(SameSizes(avatar->body, before)) << "the sizes changed";
        EXPECT_EQ(editor->curStackPos, position + 1) << "in one step";
        EXPECT_EQ(editor->undoStack.size(), std::size_t(position + 2));
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        EXPECT_TRUE(QTest::qWaitFor([&] { return SameSizes(avatar->body, before); }, 2000)) << "undone whole";
        EXPECT_EQ(editor->curStackPos, position);
    }
    ExpectNoBox();
}

// The size page of the avatar the program starts with and then of the kid, picked from the avatar
// editor's thumbnails: every box shows the body's own size (the shipped avatars' ranges take in
// every size their bodies can take), and a To Neck typed 5 cm above the one shown makes the back
// 5 cm longer. The boxes showed their ranges' ends where the body's size lay beyond them (the
// woman's neck girth 35.00 for 21.00, the kid's To Neck 110.00 for 104.62), and a typed To Neck
// moved the body from its real size by more than was typed.
TEST_F(StartedProgramAvatarSize, TheSizePageShowsAndEditsTheAvatarsOwnSizes)
{
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarStyle);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sizes));
    QTabBar* bar = sizes->avatarEditor->tabBar();
    const auto expectOwnSizes = [&](const AvatarRoot& root) {
        const Body& body = root.body;
        const struct
        {
            const char* row;
            QDoubleSpinBox* box;
            float millimetres;
        } rows[] = {
            {"Height", sizes->doubleSpinBoxHeight, body.GetTotalHeight()},
            {"Width", sizes->doubleSpinBoxFatness, body.widths[5]},
            {"To Neck", sizes->doubleSpinBoxToNeck, body.lengths[Body::kToNeck]},
            {"To Waist", sizes->doubleSpinBoxToWaist, body.lengths[Body::kToWaist]},
            {"To Hip", sizes->doubleSpinBoxToHip, body.lengths[Body::kToHip]},
            {"To Knee", sizes->doubleSpinBoxToKnee, body.lengths[Body::kToKnee]},
            {"Neck Length", sizes->doubleSpinBoxNeckLength, body.lengths[Body::kNeckLength]},
            {"Head Length", sizes->doubleSpinBoxHeadLength, body.lengths[Body::kHeadLength]},
            {"Shoulder", sizes->doubleSpinBoxShoulderWidth, body.lengths[Body::kShoulderWidth]},
            {"Arm", sizes->doubleSpinBoxArmLength, body.lengths[Body::kLeftArmLength]},
            {"Upper Arm", sizes->doubleSpinBoxUpperArmLength, body.lengths[Body::kLeftUpperArmLength]},
            {"Head", sizes->doubleSpinBoxHead, body.widths[0]},
            {"Neck", sizes->doubleSpinBoxNeck, body.widths[1]},
            {"Upper Chest", sizes->doubleSpinBoxUpperChest, body.widths[2]},
            {"Upper Back", sizes->doubleSpinBoxUpperBack, body.widths[3]},
            {"Chest", sizes->doubleSpinBoxChest, body.widths[4]},
            {"Waist", sizes->doubleSpinBoxWaist, body.widths[5]},
            {"Hip", sizes->doubleSpinBoxHip, body.widths[6]},
            {"Bicep", sizes->doubleSpinBoxBicep, body.widths[7]},
            {"Elbow", sizes->doubleSpinBoxElbow, body.widths[8]},
            {"Forearm", sizes->doubleSpinBoxForearm, body.widths[9]},
            {"Wrist", sizes->doubleSpinBoxWrist, body.widths[10]},
            {"Hand", sizes->doubleSpinBoxHand, body.widths[11]},
            {"Thigh", sizes->doubleSpinBoxThigh, body.widths[12]},
            {"Knee", sizes->doubleSpinBoxKnee, body.widths[13]},
            {"Calf", sizes->doubleSpinBoxCalf, body.widths[14]},
            {"Ankle", sizes->doubleSpinBoxAnkle, body.widths[15]},
            {"Foot", sizes->doubleSpinBoxFoot, body.widths[16]},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.row);
            EXPECT_NEAR(row.box->value(), sizes->ToDisplayUnit(row.millimetres), 0.01);
        }
    };

    AvatarRoot* started = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(started, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    ASSERT_TRUE(sizes->doubleSpinBoxToNeck->isEnabled());
    {
        SCOPED_TRACE("the avatar of the start");
        expectOwnSizes(*started);
    }

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QListWidget& avatars = *sizes->avatarList;
    int kid = -1;
    for (int row = 0; row < avatars.count(); ++row)
        if (avatars.item(row)->whatsThis().contains(QLatin1String("Kid_A")))
            kid = row;
    ASSERT_GE(kid, 0) << "the kid's thumbnail";
    avatars.scrollToItem(avatars.item(kid));
    QTest::mouseClick(avatars.viewport(), Qt::LeftButton, Qt::NoModifier,
                      avatars.visualItemRect(avatars.item(kid)).center());
    AvatarRoot* child = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            child = Avatar::Instance().GetCurrentAvatarRoot();
            return child != nullptr && child->modelPath.contains(QLatin1String("Kid"));
        },
        20000))
        << "the kid is the avatar";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    ASSERT_TRUE(sizes->doubleSpinBoxToNeck->isEnabled());
    SCOPED_TRACE("the kid");
    expectOwnSizes(*child);
    const double back = sizes->doubleSpinBoxBackLength->value();
    const float neck = child->body.lengths[Body::kToNeck];
    on_the_avatar::TypeInto(sizes->doubleSpinBoxToNeck,
                            QString::number(sizes->doubleSpinBoxToNeck->value() + sizes->ToDisplayUnit(50.f), 'f', 2));
    EXPECT_NEAR(child->body.lengths[Body::kToNeck] - neck, 50.f, 0.5f) << "the body grew by what was typed";
    EXPECT_NEAR(sizes->doubleSpinBoxBackLength->value() - back, sizes->ToDisplayUnit(50.f), 0.05);
    ExpectNoBox();
}

// A basic circumference laid round the waist with three clicks, beside the measures the shipped
// project brings (a height among them); then the avatar is made 170 cm tall. Every measure lies on
// the body of the new size: each point of its paths where the body's triangle under it now is, its
// lengths those of its paths, the height measure as long as the taller body; undo takes them back.
TEST_F(StartedProgramAvatarSize, TheMeasuresAreTakenAgainOnTheBodyOfTheNewSize)
{
    UseCommand(window->ui.actionBasic_Circumference_Measure);
    ASSERT_EQ(MatMesh::currentToolId, 4) << "the circumference tool";
    const std::size_t count = avatar->measures.size();
    const QPoint waist = OnBody(0.6f);
    const int step = std::max(8, std::abs(OnBody(0.55f).y() - OnBody(0.5f).y()));
    for (const QPoint& at : {waist - QPoint(step, 0), waist, waist + QPoint(step, 0)})
        Click(at);
    ASSERT_EQ(avatar->measures.size(), count + 1) << "the three clicks made a circumference";
    std::size_t tall = avatar->measures.size();
    for (std::size_t i = 0; i < avatar->measures.size(); ++i)
        if (dynamic_cast<const HeightMeasure*>(avatar->measures[i]) != nullptr)
            tall = i;
    ASSERT_LT(tall, avatar->measures.size()) << "the shipped project measures the height";
    std::vector<std::array<float, 2>> lengthsBefore;
    for (const Measure* measure : avatar->measures)
        lengthsBefore.push_back(measure->lengths);
    const float bodyBefore = avatar->body.GetTotalHeight();

    ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
    on_the_avatar::TypeInto(sizes->doubleSpinBoxHeight, QStringLiteral("170"));
    ASSERT_NO_FATAL_FAILURE(on_the_avatar::CloseAvatarEditor(*sizes));
    const float grown = avatar->body.GetTotalHeight() - bodyBefore;
    ASSERT_GT(grown, 100.f);

    for (const Measure* measure : avatar->measures) {
        SCOPED_TRACE(measure->GetName().toStdString());
        ASSERT_NE(measure->mesh, nullptr);
        for (int type : {Measure::kBasic, Measure::kSurface}) {
            float walked = 0.f;
            for (const MeasurePointList& path : measure->committedPaths[std::size_t(type)]) {
                walked += path.GetLength();
                for (const MeasurePoint& point : path.points) {
                    if (point.triangle == MeasurePoint::kNoTriangle)
                        continue;
                    MeasurePoint onBody = point;
                    onBody.UpdateFromMesh(*measure->mesh);
                    ASSERT_LT(Length(onBody.position - point.position), 0.05f) << "a point left off the body";
                }
            }
            EXPECT_NEAR(measure->lengths[std::size_t(type)], walked, 0.05f) << "the length is its path's";
        }
    }
    EXPECT_NEAR(avatar->measures[tall]->lengths[Measure::kSurface] - lengthsBefore[tall][Measure::kSurface], grown,
                grown * 0.2f)
        << "the height grew with the body";

    ASSERT_NO_FATAL_FAILURE(FocusStage());
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(avatar->body.GetTotalHeight() - bodyBefore) < 1e-3f; }, 2000));
    for (std::size_t i = 0; i < avatar->measures.size(); ++i) {
        SCOPED_TRACE(avatar->measures[i]->GetName().toStdString());
        EXPECT_NEAR(avatar->measures[i]->lengths[Measure::kSurface], lengthsBefore[i][Measure::kSurface], 0.5f)
            << "the old body's length again";
    }
    ExpectNoBox();
}

// A size file whose first segment ("Hips") names no joints, as a damaged file does, opened with the
// AVATAR SIZE page's OPEN: the program says why it refuses the file, and the avatar keeps its
// shape (no part of the body drops to the floor), its sizes and its segments; the page shows the
// height it showed, and there is nothing to undo.
TEST_F(StartedProgramAvatarSize, ASizeFileWithASegmentOfNoJointsIsRefusedAndTheAvatarKeepsItsShape)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    ASSERT_FALSE(avatar->segments.empty());
    const BodySegment hips = avatar->segments[0];
    ASSERT_GE(hips.joint0, 0);
    ASSERT_FALSE(hips.vertices.empty());
    const QString file = QDir::temp().filePath(QStringLiteral("segment-of-no-joints.avs"));
    avatar->segments[0].joint0 = -1;
    avatar->segments[0].joint1 = -1;
    avatar->SaveAvatarSize(file);
    avatar->segments[0] = hips;
    ASSERT_GT(QFile(file).size(), 0);

    const Body before = avatar->body;
    const std::vector<vec3> skinBefore = Skin();
    const int position = editor->curStackPos;
    const int hipsRow = OnBody(0.5f).y();
    const auto runsBefore =
        BodyRuns(StageShot(QStringLiteral("started_program_size_file_before")), hipsRow, 0, stage->width() - 1);
    ASSERT_FALSE(runsBefore.empty()) << "the hips on the screen";

    ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
    const double heightShown = sizes->doubleSpinBoxHeight->value();
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("started_program_size_file_open"), dialog);
    QTest::mouseClick(sizes->avatarSizeOpenButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() >= 3; }, 5000)) << boxes.shown.size();
    std::vector<QString> texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.request.text);
    boxes.shown.clear();
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Joint Index 0 is less than zero."),
                                           QStringLiteral("Joint Index 1 is less than zero."),
                                           QStringLiteral("Invalid Avatar Size data.")}));
    EXPECT_EQ(avatar->segments[0].joint0, hips.joint0) << "the avatar keeps its segments";
    EXPECT_EQ(avatar->segments[0].joint1, hips.joint1);
    EXPECT_TRUE(SameSizes(avatar->body, before));
    const std::vector<vec3> skinAfter = Skin();
    ASSERT_EQ(skinAfter.size(), skinBefore.size());
    float furthest = 0.f;
    for (std::uint32_t vertex : hips.vertices)
        furthest = std::max(furthest, Length(skinAfter[vertex] - skinBefore[vertex]));
    EXPECT_LT(furthest, 0.01f) << "the hips stay where they were";
    EXPECT_DOUBLE_EQ(sizes->doubleSpinBoxHeight->value(), heightShown);
    EXPECT_EQ(editor->curStackPos, position) << "nothing to undo";

    ASSERT_NO_FATAL_FAILURE(on_the_avatar::CloseAvatarEditor(*sizes));
    const auto runsAfter =
        BodyRuns(StageShot(QStringLiteral("started_program_size_file_after")), hipsRow, 0, stage->width() - 1);
    EXPECT_EQ(runsAfter, runsBefore) << "the window shows the hips as before";
    ExpectNoBox();
    QFile::remove(file);
}

// A size request a later start hands over while the work has no garment: the avatar grows to the
// asked height and waist over the asked frames, the body on the screen with it, and the open AVATAR
// SIZE page shows the sizes it grew to. There is no drape to wait for.
TEST_F(StartedProgramAvatarSize, ASizeRequestWithoutAGarmentGrowsTheAvatarAndThePageFollows)
{
    const ClothController* cloth = Library::GetClothController();
    ASSERT_TRUE(cloth == nullptr || cloth->patterns.empty()) << "the work has no garment";
    ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
    const float heightBefore = on_the_avatar::BodyBox::Of(*avatar).height;
    window->LaterStartMessage({QStringLiteral("/opt/velira/velira"), QStringLiteral("-View_Shadow"),
                               QStringLiteral("true"), QStringLiteral("-Load_Avatar_Size"), QStringLiteral("18500800"),
                               QStringLiteral("-Morph_Frame_Count"), QStringLiteral("20")});
    ASSERT_TRUE(avatar->sizeMorphActive) << "the request starts the morph";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !avatar->sizeMorphActive; }, 30000)) << "the morph runs to its end";
    EXPECT_NEAR(avatar->body.GetTotalHeight(), 1850.f, 15.f);
    EXPECT_NEAR(avatar->body.GetWaistWidth(), 800.f, 5.f);
    EXPECT_GT(on_the_avatar::BodyBox::Of(*avatar).height, heightBefore + 250.f) << "the body grew";
    EXPECT_NEAR(sizes->doubleSpinBoxHeight->value(), avatar->body.GetTotalHeight() / 10.f, 0.01)
        << "the page shows the height the avatar grew to";
    EXPECT_NEAR(sizes->doubleSpinBoxFatness->value(), avatar->body.GetWaistWidth() / 10.f, 0.01);
    ExpectNoBox();
}

// A joint picked in the 3D window with the joints shown (Shift+X) has the gizmo at its place; after
// the avatar is made 185 cm tall in the AVATAR SIZE page the joint stands higher, and the gizmo
// stands where the joint now is, not where it was.
TEST_F(StartedProgramAvatarSize, TheGizmoOfAPickedJointFollowsTheJointToTheNewSize)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    UseCommand(window->ui.actionMove_Pattern);
    ASSERT_NO_FATAL_FAILURE(FocusStage());
    PressKey(Qt::Key_X, Qt::ShiftModifier);
    ASSERT_TRUE(window->ui.actionX_Ray->isChecked()) << "the joints show";
    Joint* upLeg = nullptr;
    Joint* leg = nullptr;
    std::vector<Transformer3D*> nodes;
    avatar->CollectOwnNodes(nodes);
    for (Transformer3D* node : nodes) {
        if (node->name == QLatin1String("RightUpLeg"))
            upLeg = dynamic_cast<Joint*>(node);
        else if (node->name == QLatin1String("RightLeg"))
            leg = dynamic_cast<Joint*>(node);
    }
    ASSERT_NE(upLeg, nullptr);
    ASSERT_NE(leg, nullptr);
    // The thigh bone, a third of the way down from the hip.
    const vec3 hip = upLeg->world.GetTranslation();
    Click(OnStage(hip + (leg->world.GetTranslation() - hip) * (1.f / 3.f)));
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    auto* picked = dynamic_cast<Joint*>(tool->GetPickedElement());
    ASSERT_NE(picked, nullptr) << "the click picks a joint";
    ASSERT_TRUE(tool->gizmoShown && tool->CanShowGizmo()) << "and shows the gizmo on it";
    EXPECT_LT(Length(tool->GizmoFrame().GetTranslation() - picked->world.GetTranslation()), 0.5f);
    const vec3 before = picked->world.GetTranslation();

    ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
    on_the_avatar::TypeInto(sizes->doubleSpinBoxHeight, QStringLiteral("185"));
    ASSERT_NO_FATAL_FAILURE(on_the_avatar::CloseAvatarEditor(*sizes));
    const vec3 after = picked->world.GetTranslation();
    ASSERT_GT(Length(after - before), 20.f) << "the joint stands elsewhere on the taller body";
    EXPECT_EQ(tool->GetPickedElement(), picked) << "the joint stays picked";
    EXPECT_LT(Length(tool->GizmoFrame().GetTranslation() - after), 0.5f) << "the gizmo is where the joint is";
    ExpectNoBox();
}

// A pattern file that carries the avatar's sizes, opened with File > Open > Pattern while the AVATAR
// SIZE page is open: the avatar takes the waist and arm length of the file, and the page shows the
// waist the avatar now has without being opened again.
TEST_F(StartedProgramAvatarSize, APatternFileWithAvatarSizesShowsThemOnTheOpenSizePage)
{
    ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
    ASSERT_GT(std::abs(sizes->doubleSpinBoxFatness->value() - 70.0), 1.0) << "the waist is not 70 cm yet";
    QTemporaryDir folder;
    QByteArray text(PatternFileTexts::kPacxFront);
    const QByteArray start("<PacX Version=\"2.0\" CurrentSize=\"S\">");
    ASSERT_TRUE(text.startsWith(start));
    text.insert(start.size(), "<Avatar AvatarName=\"woman_east\" Path=\"\" WaistWidth=\"70\" ArmLength=\"61.5\"/>");
    const QString file = PatternFileTexts::WriteFile(folder, QStringLiteral("front-with-sizes.pacx"), text);

    QImage dialog;
    PatternFileTexts::AnswerSizeChoice();
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("started_program_size_pacx_open"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
    // The file names the shipped avatar of the asset folder, which may stand in for the one shown.
    const auto current = [] { return Avatar::Instance().GetCurrentAvatarRoot(); };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return current() != nullptr && std::abs(current()->body.GetWaistWidth() - 700.f) < 0.01f; }, 5000))
        << "the avatar takes the file's waist";
    EXPECT_NEAR(current()->body.lengths[Body::kLeftArmLength], 615.f, 0.01f);
    EXPECT_TRUE(sizes->isVisible());
    EXPECT_NEAR(sizes->doubleSpinBoxFatness->value(), 70.0, 0.005) << "the page shows the waist";
    EXPECT_NEAR(sizes->doubleSpinBoxHeight->value(), current()->body.GetTotalHeight() / 10.f, 0.01);
    ExpectNoBox();
}

// Avatar > Avatar Size Loader, its Segment List: a size file whose second segment has no joints and
// no width yet, as the loader's segment file leaves them, opens there (the loader does not refit
// the avatar, whose shape stays). Clicked after the first segment, that segment shows its indices
// and no names: the names the first segment showed are not its own.
TEST_F(StartedProgramAvatarSize, TheSizeLoaderShowsNoNamesForASegmentWhoseJointsAreNotSet)
{
    ASSERT_GE(avatar->segments.size(), 2u);
    const BodySegment second = avatar->segments[1];
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("second-segment-unset.avs"));
    avatar->segments[1].joint0 = -1;
    avatar->segments[1].joint1 = -1;
    avatar->segments[1].widthIndex = 99;
    avatar->SaveAvatarSize(file);
    avatar->segments[1] = second;
    const std::vector<vec3> skinBefore = Skin();

    DialogAvatarSizingLoader* loader = window->avatarSizingLoader;
    ASSERT_NE(loader, nullptr);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionAvatar_Sizing_Loader);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loader));
    QTabBar* tabs = loader->tabWidget_2->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    ASSERT_EQ(loader->tabWidget_2->currentIndex(), 1);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("started_program_size_loader_open"), dialog);
    QTest::mouseClick(loader->openButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return avatar->segments[1].joint0 == -1; }, 5000)) << "the file opens";
    boxes.shown.clear();

    QListWidget* list = loader->listWidgetBodySegment;
    ASSERT_GE(list->count(), 2);
    const auto clickRow = [list](int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(0);
    ASSERT_EQ(loader->lineEditJointName0->text(), avatar->segments[0].name) << "the first segment's own joint";
    ASSERT_FALSE(loader->lineEditJointName1->text().isEmpty());
    ASSERT_FALSE(loader->lineEditFatnessName->text().isEmpty());
    clickRow(1);
    EXPECT_EQ(loader->lineEditJointIndex0->text(), QStringLiteral("-1"));
    EXPECT_EQ(loader->lineEditJointIndex1->text(), QStringLiteral("-1"));
    EXPECT_EQ(loader->lineEditFatnessIndex->text(), QStringLiteral("99"));
    EXPECT_EQ(loader->lineEditJointName0->text(), QString());
    EXPECT_EQ(loader->lineEditJointName1->text(), QString());
    EXPECT_EQ(loader->lineEditFatnessName->text(), QString());

    const std::vector<vec3> skinAfter = Skin();
    ASSERT_EQ(skinAfter.size(), skinBefore.size());
    float furthest = 0.f;
    for (std::size_t i = 0; i < skinBefore.size(); ++i)
        furthest = std::max(furthest, Length(skinAfter[i] - skinBefore[i]));
    EXPECT_LT(furthest, 0.01f) << "the loader does not refit the avatar";
    loader->close();
    ExpectNoBox();
}

} // namespace started_program_avatar_size_test
