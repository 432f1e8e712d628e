// Measures on the shipped avatar of the program as it starts, made with the mouse in the 3D window
// alone: tapes and girths on the lower legs lying where they were clicked, and the measure list of
// the object browser losing a measure its DEL button deletes.
#include "BodyCuts.h"
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/librarybrowser/FinderFavoriteList.h"
#include "ui/librarybrowser/FinderView.h"
#include "ui/librarybrowser/FinderViewFileProvider.h"
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLEditorT.h"
#include "ui/views/SelectTreeCtrl.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Velira;

namespace started_program_measures_test {

class StartedProgramMeasures : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    // The two lower legs on the row of the body's height share, left and right of the body's middle
    // in the window: their runs of pixels on the shot, the nearest on either side.
    std::vector<std::pair<int, int>> LegsAt(const QImage& shot, float share) const
    {
        const QPoint middle = OnBody(share);
        std::pair<int, int> left(-1, -1), right(-1, -1);
        for (const auto& run : BodyRuns(shot, middle.y(), middle.x() - 150, middle.x() + 150)) {
            if (run.second - run.first < 8)
                continue;
            if (run.second < middle.x())
                left = run;
            else if (run.first > middle.x() && right.first < 0)
                right = run;
        }
        if (left.first < 0 || right.first < 0)
            return {};
        return {left, right};
    }
    // The distance in pixels between two pixels of the window, the larger of across and down.
    static int Pixels(const QPoint& a, const QPoint& b)
    {
        return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
    }
    std::vector<Measure*> Measures() const { return {avatar->measures.begin(), avatar->measures.end()}; }
    // Height Measurement and a click on the thigh beside the middle line, where the shipped height
    // measure runs: the stored measure, selected; null (and a failure) without one.
    HeightMeasure* ClickHeightOnThigh()
    {
        UseCommand(window->ui.actionBasic_Height_Measure);
        EXPECT_EQ(MatMesh::currentToolId, 5) << "the height measuring tool";
        const std::size_t before = avatar->measures.size();
        Click(OnBody(0.45f) + QPoint(std::max(12, std::abs(OnBody(0.5f).y() - OnBody(0.45f).y())), 0));
        if (avatar->measures.size() != before + 1) {
            ADD_FAILURE() << "the click stored no measure";
            return nullptr;
        }
        auto* height = dynamic_cast<HeightMeasure*>(avatar->measures.back());
        EXPECT_TRUE(height != nullptr && height->IsSelected());
        return height;
    }
    // Edit Measurement, then a drag of the height's level from where it is to the share of the way
    // up to its point, in eight moves.
    void DragLevel(const HeightMeasure& height, float share)
    {
        UseCommand(window->ui.actionEdit_Measure_Line);
        ASSERT_EQ(MatMesh::currentToolId, 2) << "the measure editing tool";
        const vec3 base = height.basePoint.position;
        const QPoint from = OnStage(vec3(base.x, height.level, base.z));
        const QPoint to = OnStage(vec3(base.x, height.level + share * (base.y - height.level), base.z));
        ASSERT_TRUE(stage->rect().contains(from) && stage->rect().contains(to));
        VeliraTest::PointAt(stage, from + QPoint(3, 0));
        VeliraTest::PointAt(stage, from);
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(stage, from + (to - from) * step / 8);
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, to);
        QTest::qWait(100);
    }
    // Object Browser > Measure: the tabs scrolled with the bar's arrow until "Measure" shows, and
    // clicked.
    void ShowMeasureTab()
    {
        auto* dock = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
        ASSERT_NE(dock, nullptr);
        QTabWidget* tabs = dock->tabWidgetSelection;
        QTabBar* bar = tabs->tabBar();
        const int index = tabs->indexOf(dock->tabMeasure);
        ASSERT_GE(index, 0);
        for (int turn = 0; turn < 10 && !bar->rect().contains(bar->tabRect(index)); ++turn) {
            QToolButton* right = nullptr;
            for (QToolButton* arrow : bar->findChildren<QToolButton*>())
                if (arrow->isVisible() && (right == nullptr || arrow->x() > right->x()))
                    right = arrow;
            ASSERT_NE(right, nullptr) << "the tab bar's scroll arrow";
            QTest::mouseClick(right, Qt::LeftButton);
        }
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        ASSERT_EQ(tabs->currentWidget(), dock->tabMeasure);
    }
    // The rows the measure list shows under its root, top to bottom.
    QStringList MeasureRows() const
    {
        QStringList names;
        if (QTreeWidgetItem* root = window->measureTree->topLevelItem(0))
            for (int i = 0; i < root->childCount(); ++i)
                names << root->child(i)->text(0);
        return names;
    }
    // The button of the measure tab of the given object name.
    QPushButton* MeasureButton(const char* name) const
    {
        auto* dock = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
        return dock->tabMeasure->findChild<QPushButton*>(QLatin1String(name));
    }
    // A click on the row of the measure list with the name; the measure of that name the avatar
    // lists, or null.
    Measure* ClickRow(const QString& name)
    {
        const QStringList names = MeasureRows();
        if (!names.contains(name))
            return nullptr;
        SelectTreeCtrl* tree = window->measureTree;
        QTreeWidgetItem* row = tree->topLevelItem(0)->child(int(names.indexOf(name)));
        tree->scrollToItem(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(row).center());
        for (Measure* measure : Measures())
            if (measure->GetName() == name)
                return measure;
        return nullptr;
    }
    // The names of the measures whose page the property editor shows.
    QStringList Paged() const
    {
        QStringList names;
        for (Element* element : window->GetPropertyPageElements())
            names << element->GetName();
        return names;
    }
    // The measures of the start saved with the measure tab's SAVE button into the file; the window
    // the dialog closed over takes the keys again.
    void SaveMeasuresTo(const QString& file)
    {
        QFile::remove(file);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(file, QStringLiteral("started_program_measures_save"), dialog);
        QTest::mouseClick(MeasureButton("saveButton2"), Qt::LeftButton);
        ASSERT_TRUE(QFileInfo(file).size() > 0) << "SAVE writes the measures";
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // The file opened with the measure tab's OPEN button.
    void OpenMeasuresFrom(const QString& file)
    {
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(file, QStringLiteral("started_program_measures_open"), dialog);
        QTest::mouseClick(MeasureButton("openButton2"), Qt::LeftButton);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // The "Length" the measure's page shows.
    std::string ShownLength() const
    {
        QTest::qWait(50);
        const PropertyEditorWidget* page = window->propertyEditorWidget;
        const QLineEdit* field =
            page != nullptr && page->length != nullptr ? page->length->findChild<QLineEdit*>() : nullptr;
        return field != nullptr && field->isVisible() ? field->text().toStdString() : std::string("no length row");
    }
};

// Tapes laid down either shin from the calf to above the ankle: each stored tape holds the two
// points clicked, where they were clicked. A click beside the shin adds no point to a tape begun
// on it: the body is not under the mouse there, nor any point an earlier move found on it.
TEST_F(StartedProgramMeasures, TapesLieOnTheLowerLegsWhereTheyAreClicked)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    UseCommand(window->ui.actionCreate_Tape_Measure);
    ASSERT_EQ(MatMesh::currentToolId, 3) << "the tape measure";
    const QImage shot = StageShot(QStringLiteral("started_program_lower_legs"));
    const float calf = 0.24f, ankle = 0.1f;
    const auto upper = LegsAt(shot, calf), lower = LegsAt(shot, ankle);
    ASSERT_EQ(upper.size(), 2u) << "both calves show";
    ASSERT_EQ(lower.size(), 2u) << "both shins show";
    for (int leg = 0; leg < 2; ++leg) {
        SCOPED_TRACE(leg == 0 ? "the leg on the left" : "the leg on the right");
        const QPoint from((upper[leg].first + upper[leg].second) / 2, OnBody(calf).y());
        const QPoint to((lower[leg].first + lower[leg].second) / 2, OnBody(ankle).y());
        const std::size_t before = avatar->measures.size();
        Click(from);
        Click(to);
        Click(to);
        ASSERT_EQ(avatar->measures.size(), before + 1) << "the press on the last point stores the tape";
        auto* tape = dynamic_cast<TapeMeasure*>(avatar->measures.back());
        ASSERT_NE(tape, nullptr);
        ASSERT_EQ(tape->controlPoints.size(), 2u);
        EXPECT_LE(Pixels(OnStage(tape->controlPoints[0].position), from), 2) << "the first point where it was clicked";
        EXPECT_LE(Pixels(OnStage(tape->controlPoints[1].position), to), 2) << "the second point where it was clicked";
        for (const MeasurePoint& point : tape->controlPoints)
            EXPECT_GT(point.normal.z, 0.f) << "on the front of the leg, towards the camera";
        const float straight = Length(tape->controlPoints[1].position - tape->controlPoints[0].position);
        EXPECT_GE(tape->lengths[Measure::kSurface], straight - 0.5f);
        EXPECT_LE(tape->lengths[Measure::kSurface], 1.2f * straight) << "along the shin";

        // Begun on the shin, a press four pixels beside it adds nothing.
        Click(to);
        const QPoint beside(leg == 0 ? lower[leg].first - 4 : lower[leg].second + 4, to.y());
        Click(beside);
        auto* tool = dynamic_cast<AvatarWindowMeasureAction*>(window->GetView3D()->currentTool.get());
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->tape.controlPoints.size(), 1u) << "no point beside the shin";
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(avatar->measures.size(), before + 1);
    }
    ExpectNoBox();
}

// Basic Circumference Measure with three clicks across the front of a calf: the girth goes round
// the calf through the three points clicked, as long as the calf's own cut at that height.
TEST_F(StartedProgramMeasures, AGirthOfThreeClicksAcrossTheCalfGoesRoundTheCalf)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    UseCommand(window->ui.actionCreate_Circumference_Measure);
    ASSERT_EQ(MatMesh::currentToolId, 4) << "the circumference measure";
    const QImage shot = StageShot(QStringLiteral("started_program_calves"));
    for (float share : {0.18f, 0.24f}) {
        const auto legs = LegsAt(shot, share);
        ASSERT_EQ(legs.size(), 2u);
        for (const auto& [first, last] : legs) {
            SCOPED_TRACE(testing::Message() << "at " << share << " of the height, pixels " << first << " to " << last);
            const int row = OnBody(share).y();
            const int third = (last - first) / 3;
            const std::vector<QPoint> clicks = {QPoint(first + third, row), QPoint((first + last) / 2, row),
                                                QPoint(last - third, row)};
            const std::size_t before = avatar->measures.size();
            for (const QPoint& at : clicks)
                Click(at);
            ASSERT_EQ(avatar->measures.size(), before + 1);
            auto* girth = dynamic_cast<CircumMeasure*>(avatar->measures.back());
            ASSERT_NE(girth, nullptr);
            ASSERT_EQ(girth->committedPaths[Measure::kSurface].size(), 1u) << "a closed loop";
            std::vector<vec3> loop;
            for (const MeasurePoint& point : girth->committedPaths[Measure::kSurface][0].points)
                loop.push_back(point.position);
            for (int k = 0; k < 3; ++k) {
                EXPECT_LE(Pixels(OnStage(girth->picks[k].position), clicks[k]), 2) << "pick " << k;
                EXPECT_LT(body_cuts::ToPolyline(girth->picks[k].position, loop), 3.f) << "the loop passes pick " << k;
            }
            const float own =
                body_cuts::LoopLength(*avatar->mainSkinController, vec3(0.f, 1.f, 0.f), girth->picks[0].position);
            ASSERT_GT(own, 100.f) << "the calf's own cut";
            EXPECT_NEAR(girth->lengths[Measure::kSurface], own, 0.02f * own);
        }
    }
    ExpectNoBox();
}

// Edit Measurement: the mouse over "Waist" draws it in the hover colour, and away again without;
// a click selects it and Delete deletes it, and with the mouse moved away the window shows it
// neither hovered nor selected.
TEST_F(StartedProgramMeasures, TheEditToolLetsGoOfAMeasureTheMouseLeavesOrDeletes)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    UseCommand(window->ui.actionEdit_Measure_Line);
    ASSERT_EQ(MatMesh::currentToolId, 2) << "the measure editing tool";
    Measure* waist = nullptr;
    for (Measure* measure : Measures())
        if (measure->GetName() == QStringLiteral("Waist"))
            waist = measure;
    ASSERT_NE(waist, nullptr);
    ASSERT_FALSE(waist->committedPaths[waist->measurementType].empty());
    // The point of its path nearest the camera away from the height measure down the body's middle
    // (which wins the mouse where the two cross), and the window's rectangle round the path.
    const std::vector<MeasurePoint>& path = waist->committedPaths[waist->measurementType].front().points;
    vec3 front(0.f, 0.f, -1e9f);
    QRect area;
    for (const MeasurePoint& point : path) {
        if (point.position.z > front.z && std::abs(point.position.x - body.middle.x) > 40.f)
            front = point.position;
        area |= QRect(OnStage(point.position), QSize(1, 1));
    }
    area.adjust(-10, -10, 120, 10);
    // The pixels of the area in the colour.
    const auto inColour = [&](const QImage& shot, const vec4& colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                count += std::abs(p.red() - int(colour.x * 255)) + std::abs(p.green() - int(colour.y * 255)) +
                             std::abs(p.blue() - int(colour.z * 255)) <
                         45;
            }
        return count;
    };
    const vec4 hover = ColorAndStyle::SelectingColor, selected = ColorAndStyle::SelectedColor;
    ASSERT_EQ(inColour(StageShot(QStringLiteral("started_program_waist")), hover), 0);
    QTest::mouseMove(stage, OnStage(front) + QPoint(1, 0));
    QTest::mouseMove(stage, OnStage(front));
    QTest::qWait(100);
    EXPECT_GT(inColour(WidgetShots::FromScreen(stage, QStringLiteral("started_program_waist_hovered")), hover), 20)
        << "the measure under the mouse in the hover colour";
    EXPECT_EQ(inColour(StageShot(QStringLiteral("started_program_waist_left")), hover), 0) << "the mouse gone";

    Click(OnStage(front));
    ASSERT_TRUE(waist->IsSelected());
    PressKey(Qt::Key_Delete);
    std::vector<Measure*> measures = Measures();
    ASSERT_EQ(std::count(measures.begin(), measures.end(), waist), 0) << "deleted";
    const QImage gone = StageShot(QStringLiteral("started_program_waist_deleted"));
    EXPECT_EQ(inColour(gone, hover), 0) << "not hovered";
    EXPECT_EQ(inColour(gone, selected), 0) << "not selected";
    ExpectNoBox();
}

// Object Browser > Measure: a click on "Waist", then its DEL button. "Waist" leaves the list and
// the property page at once and stays out of the list after a tab switch; it was one undo step,
// Edit > Undo lists it again and Redo takes it out again. The measures saved with the tab's SAVE
// button before, among the library's avatars, bring it back, opened with a double-click in the
// library as with the tab's OPEN button.
TEST_F(StartedProgramMeasures, TheMeasureTabsDelButtonTakesTheMeasureOutOfTheListAndItsFileBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(ShowMeasureTab());
    auto* dock = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    QTabWidget* tabs = dock->tabWidgetSelection;
    QTabBar* bar = tabs->tabBar();
    const int index = tabs->indexOf(dock->tabMeasure);

    SelectTreeCtrl* tree = window->measureTree;
    ASSERT_NE(tree, nullptr);
    const auto rows = [&] { return MeasureRows(); };
    const auto text = [](const QStringList& names) { return names.join(QStringLiteral(", ")).toStdString(); };
    const auto listed = [&] { return text(rows()); };
    const QStringList shown = rows();
    ASSERT_TRUE(shown.contains(QStringLiteral("Waist"))) << text(shown);
    const std::string before = text(shown);
    const QString file = GetAssetFolderPath() + QStringLiteral("Avatar/Body/measures of the start.mea");
    QFile::remove(file);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("started_program_measures_save"), dialog);
    QTest::mouseClick(MeasureButton("saveButton2"), Qt::LeftButton);
    ASSERT_TRUE(QFileInfo(file).size() > 0) << "SAVE writes the measures";
    // The window the dialog closed over takes the keys again, as a window manager gives it back.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTreeWidgetItem* waistRow = tree->topLevelItem(0)->child(int(shown.indexOf(QStringLiteral("Waist"))));
    Measure* waist = nullptr;
    for (Measure* measure : Measures())
        if (measure->GetName() == QStringLiteral("Waist"))
            waist = measure;
    ASSERT_NE(waist, nullptr);
    tree->scrollToItem(waistRow);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(waistRow).center());
    ASSERT_TRUE(waist->IsSelected()) << "the click selects the measure";
    const auto paged = [&] {
        const std::vector<Element*> onPage = window->GetPropertyPageElements();
        return std::count(onPage.begin(), onPage.end(), waist);
    };
    ASSERT_EQ(paged(), 1) << "its page shows";

    PatternEditor* editor = Library::GetPatternEditor();
    const int steps = editor->curStackPos;
    QPushButton* del = MeasureButton("delButton");
    ASSERT_NE(del, nullptr);
    QTest::mouseClick(del, Qt::LeftButton);
    QStringList without = shown;
    without.removeAll(QStringLiteral("Waist"));
    const std::string after = text(without);
    EXPECT_EQ(listed(), after) << "the list without the measure";
    std::vector<Measure*> measures = Measures();
    EXPECT_EQ(std::count(measures.begin(), measures.end(), waist), 0) << "the avatar without the measure";
    EXPECT_EQ(editor->curStackPos, steps + 1) << "one step";
    EXPECT_EQ(paged(), 0) << "its page cleared";

    // The tab beside it and back: still without it.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index - 1).center());
    ASSERT_NE(tabs->currentWidget(), dock->tabMeasure);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    EXPECT_EQ(listed(), after);

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(listed(), before) << "undo lists the measure again";
    measures = Measures();
    EXPECT_EQ(std::count(measures.begin(), measures.end(), waist), 1);
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(listed(), after) << "redo takes it out again";
    ExpectNoBox();

    // The library's "Avatar" folder, where the file lies, and a double-click on it.
    Finder* finder = window->libraryBrowser;
    window->ShowLibrary();
    if (!window->libraryDock->isVisible())
        window->ShowLibrary();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->libraryDock->isVisible() && !finder->IsViewBusy(); }, 3000));
    FinderFavoriteList* favourites = finder->GetFavoriteList();
    int avatars = -1;
    for (int i = 0; i < favourites->ItemCount(); ++i)
        if (favourites->ItemAt(i)->GetRecord().name == QLatin1String("Avatar"))
            avatars = i;
    ASSERT_GE(avatars, 0);
    QTest::mouseClick(favourites->ItemAt(avatars), Qt::LeftButton);
    const QString name = QFileInfo(file).fileName();
    FinderViewFileProvider* entry = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            entry = nullptr;
            if (!finder->IsViewBusy())
                for (auto* item : finder->GetFolderView()->GetIconItems())
                    if (item->GetRecord().name == name)
                        entry = item;
            return entry != nullptr;
        },
        3000))
        << finder->GetCurrentFolderPath().toStdString();
    QTest::mouseDClick(entry->GetPictureLabel(), Qt::LeftButton);
    EXPECT_EQ(listed(), before) << "the file opened from the library lists the measure again";
    ExpectNoBox();

    // Out again, then the tab's OPEN button and the file named in its dialog.
    const QStringList reopened = rows();
    ASSERT_TRUE(reopened.contains(QStringLiteral("Waist"))) << text(reopened);
    QTreeWidgetItem* row = tree->topLevelItem(0)->child(int(reopened.indexOf(QStringLiteral("Waist"))));
    tree->scrollToItem(row);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(row).center());
    QTest::mouseClick(del, Qt::LeftButton);
    ASSERT_EQ(listed(), after);
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("started_program_measures_open"), dialog);
    QTest::mouseClick(MeasureButton("openButton2"), Qt::LeftButton);
    EXPECT_EQ(listed(), before) << "OPEN lists the measure again";
    ExpectNoBox();
    QFile::remove(file);
}

// Height Measurement: a click on the thigh stores a height measure from the point down to the floor,
// selected, its page showing its length. Edit Measurement: a drag of its level up from the floor
// halfway to the point shortens it, and the page's "Length" shows the length the drag left, not the
// one the measure had when it was pressed.
TEST_F(StartedProgramMeasures, DraggingAHeightsLevelShowsTheNewLengthOnItsPage)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    HeightMeasure* height = ClickHeightOnThigh();
    ASSERT_NE(height, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->propertyEditorWidget->isVisible(); })) << "the measure's page";
    const std::string stored = height->GetSurfaceLengthText().toStdString();
    ASSERT_EQ(ShownLength(), stored);

    ASSERT_NO_FATAL_FAILURE(DragLevel(*height, 0.5f));
    ASSERT_GT(height->level, 0.25f * height->basePoint.position.y) << "the drag raised the level";
    ASSERT_NE(height->GetSurfaceLengthText().toStdString(), stored);
    EXPECT_EQ(ShownLength(), height->GetSurfaceLengthText().toStdString()) << "the page shows the new length";
    ExpectNoBox();
}

// A height measure's level dragged up with Edit Measurement is one step: one Ctrl+Z brings the level
// plate back down to the floor where the drag began, in the window and on the page, and Ctrl+Y
// takes it up again.
TEST_F(StartedProgramMeasures, OneUndoTakesAHeightsDraggedLevelBack)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    HeightMeasure* height = ClickHeightOnThigh();
    ASSERT_NE(height, nullptr);
    UseCommand(window->ui.actionEdit_Measure_Line);
    const std::string stored = height->GetSurfaceLengthText().toStdString();
    const float floorLevel = height->level;
    const vec3 base = height->basePoint.position;
    const QPoint raised = OnStage(vec3(base.x, floorLevel + 0.5f * (base.y - floorLevel), base.z));
    const QPoint floor = OnStage(vec3(base.x, floorLevel, base.z));
    // The pixels of a level plate (its translucent olive over the floor or the body, not the pure
    // yellow of a length's text) in a strip about a place of the window.
    const auto plate = [](const QImage& shot, const QPoint& at) {
        int count = 0;
        for (int y = at.y() - 5; y <= at.y() + 5; ++y)
            for (int x = at.x() - 20; x <= at.x() + 20; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QColor c(shot.pixel(x, y));
                count += std::abs(c.red() - c.green()) < 25 && c.green() < 240 && c.green() > 90 &&
                                 c.blue() < c.green() * 3 / 4
                             ? 1
                             : 0;
            }
        return count;
    };
    const QImage atFloor = StageShot(QStringLiteral("height-level-at-floor"));
    ASSERT_NO_FATAL_FAILURE(DragLevel(*height, 0.5f));
    ASSERT_GT(height->level, floorLevel + 0.25f * (base.y - floorLevel)) << "the drag raised the level";
    const float raisedLevel = height->level;
    const std::string moved = height->GetSurfaceLengthText().toStdString();
    const QImage up = StageShot(QStringLiteral("height-level-raised"));
    ASSERT_EQ(plate(atFloor, raised), 0) << "no plate up there before the drag";
    ASSERT_GT(plate(up, raised), 20) << "the window shows the plate where the drag left it";

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(100);
    EXPECT_FLOAT_EQ(height->level, floorLevel) << "one Ctrl+Z brings the level back";
    EXPECT_TRUE(height->IsSelected()) << "the measure stays selected";
    EXPECT_EQ(ShownLength(), stored) << "the page shows the length from before the drag";
    const QImage undone = StageShot(QStringLiteral("height-level-undone"));
    EXPECT_EQ(plate(undone, raised), 0) << "the plate is no longer drawn up there";
    EXPECT_GT(plate(undone, floor), plate(up, floor) + 20) << "it is drawn at the floor again";

    PressKey(Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(100);
    EXPECT_FLOAT_EQ(height->level, raisedLevel) << "Ctrl+Y takes it up again";
    EXPECT_EQ(ShownLength(), moved);
    ExpectNoBox();
}

// Object Browser > Measure: "Waist" clicked, its page shows; the measures saved before opened with
// OPEN replace the avatar's, and the page no longer shows the "Waist" they replaced (nothing is
// selected). Edit > Undo brings the replaced measures back with "Waist" selected and its page; Redo
// takes them away again with the page. The page stayed on the replaced measure.
TEST_F(StartedProgramMeasures, OpeningAMeasureFileTakesThePageOfTheMeasuresItReplacesAway)
{
    ASSERT_NO_FATAL_FAILURE(ShowMeasureTab());
    const QString file = GetAssetFolderPath() + QStringLiteral("Avatar/Body/measures replacing the start.mea");
    ASSERT_NO_FATAL_FAILURE(SaveMeasuresTo(file));
    const QStringList listed = MeasureRows();
    Measure* waist = ClickRow(QStringLiteral("Waist"));
    ASSERT_NE(waist, nullptr);
    ASSERT_TRUE(waist->IsSelected());
    ASSERT_EQ(Paged(), QStringList{QStringLiteral("Waist")}) << "its page shows";
    const std::string shown = ShownLength();

    ASSERT_NO_FATAL_FAILURE(OpenMeasuresFrom(file));
    ASSERT_EQ(MeasureRows(), listed) << "the file's measures, the same names";
    std::vector<Measure*> measures = Measures();
    ASSERT_EQ(std::count(measures.begin(), measures.end(), waist), 0) << "the file's measures replaced them";
    EXPECT_FALSE(waist->IsSelected());
    EXPECT_EQ(Paged(), QStringList()) << "no page of a measure the avatar no longer has";
    EXPECT_EQ(ShownLength(), std::string("no length row"));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    measures = Measures();
    ASSERT_EQ(std::count(measures.begin(), measures.end(), waist), 1) << "undo brings the replaced measures back";
    EXPECT_TRUE(waist->IsSelected()) << "as they were selected";
    EXPECT_EQ(Paged(), QStringList{QStringLiteral("Waist")});
    EXPECT_EQ(ShownLength(), shown);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo);
    measures = Measures();
    ASSERT_EQ(std::count(measures.begin(), measures.end(), waist), 0) << "redo replaces them again";
    EXPECT_EQ(Paged(), QStringList());
    ExpectNoBox();
    QFile::remove(file);
}

// Object Browser > Measure: "Waist" clicked and deleted with DEL, then the measures saved before
// opened with OPEN: "Waist" is listed again, the page shows none. Edit > Undo takes the load back:
// "Waist" leaves the list, and no page shows it; a second Undo brings the deleted "Waist" back with
// its page, Redo deletes it again and its page goes. The deleted measure stayed selected, and the
// page showed it after the load, after its undo and after the redo.
TEST_F(StartedProgramMeasures, AMeasureDeletedOrLoadedAwayLeavesThePage)
{
    ASSERT_NO_FATAL_FAILURE(ShowMeasureTab());
    const QString file = GetAssetFolderPath() + QStringLiteral("Avatar/Body/measures before deleting.mea");
    ASSERT_NO_FATAL_FAILURE(SaveMeasuresTo(file));
    const QStringList listed = MeasureRows();
    Measure* waist = ClickRow(QStringLiteral("Waist"));
    ASSERT_NE(waist, nullptr);
    ASSERT_EQ(Paged(), QStringList{QStringLiteral("Waist")});
    QTest::mouseClick(MeasureButton("delButton"), Qt::LeftButton);
    ASSERT_FALSE(MeasureRows().contains(QStringLiteral("Waist")));
    EXPECT_FALSE(waist->IsSelected()) << "the deleted measure let go of";

    ASSERT_NO_FATAL_FAILURE(OpenMeasuresFrom(file));
    ASSERT_EQ(MeasureRows(), listed) << "the file lists Waist again";
    EXPECT_EQ(Paged(), QStringList()) << "no page after the load";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_FALSE(MeasureRows().contains(QStringLiteral("Waist"))) << "undo takes the load back";
    EXPECT_EQ(Paged(), QStringList()) << "no page of a measure no longer listed";
    EXPECT_EQ(ShownLength(), std::string("no length row"));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    ASSERT_EQ(MeasureRows(), listed) << "the second undo brings the deleted Waist back";
    EXPECT_TRUE(waist->IsSelected());
    EXPECT_EQ(Paged(), QStringList{QStringLiteral("Waist")}) << "with its page";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo);
    EXPECT_FALSE(MeasureRows().contains(QStringLiteral("Waist"))) << "redo deletes it again";
    EXPECT_EQ(Paged(), QStringList()) << "and its page goes";
    ExpectNoBox();
    QFile::remove(file);
}

// A height measure made with a click on the thigh shows its page; the first click of a tape measure
// on the body begins a new measure and lets go of the height, its page with it.
TEST_F(StartedProgramMeasures, TheFirstPointOfAMeasureTakesThePageOfTheSelectedOneAway)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    HeightMeasure* height = ClickHeightOnThigh();
    ASSERT_NE(height, nullptr);
    ASSERT_EQ(ShownLength(), height->GetSurfaceLengthText().toStdString()) << "the height's page";
    UseCommand(window->ui.actionSurface_Tape_Measure);
    ASSERT_EQ(MatMesh::currentToolId, 3) << "the tape measure";
    Click(OnBody(0.6f));
    auto* tool = dynamic_cast<AvatarWindowMeasureAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->tape.controlPoints.size(), 1u) << "the click begins a tape";
    EXPECT_FALSE(height->IsSelected());
    EXPECT_EQ(ShownLength(), std::string("no length row")) << "no measure's page";
    ExpectNoBox();
}

} // namespace started_program_measures_test
