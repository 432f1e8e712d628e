// A vertex cache of the garment as a person imports it in the started program: File > Import >
// Point Cache 2 offers the garment beside the avatar's meshes, the garment ticked there plays the
// cache through its pieces, and a project saved with the cache brings the animation back onto the
// garment when it is opened again.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/project/VertexCacheExport.h"
#include "support/ListRowClick.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/widgets/VLFrame.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cache_import_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

// The rows of the options dialog's mesh list.
QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

// The rows of the options dialog's mesh list that are ticked.
QList<int> TickedRows(const QListWidget& list)
{
    QList<int> ticked;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked)
            ticked << i;
    return ticked;
}

// The garment's animations on the main time line.
std::vector<DeformableBodyAnimation*> GarmentAnimations()
{
    std::vector<DeformableBodyAnimation*> found;
    for (const AnimationInstance& instance : Library::GetMainTimeLine().instances)
        if (auto* vertices = dynamic_cast<DeformableBodyAnimation*>(instance.animation);
            vertices != nullptr && vertices->target == Library::GetClothController())
            found.push_back(vertices);
    return found;
}

class CacheImportRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        ASSERT_NO_FATAL_FAILURE(program.Start());
        window = program.window;
        ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*window, 0, skirt));
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The animation mode's notice is the only box.
        for (const QString& box : watcher.boxes)
            EXPECT_TRUE(box.startsWith(QLatin1String("Simulation Quality"))) << box.toStdString();
    }

    StartedProgram program{QStringLiteral("velira-cache-import-road-test")};
    Watcher& watcher = program.watcher;
    VeliraRuzivodi* window = nullptr;
    DrapedSkirt skirt;
    QTemporaryDir folder;
};

// Three frames of the garment's welded vertices, vertex k of frame i at (k, 10 i, 0): at the last
// frame every point of both pieces lies at height 20.
TEST_F(CacheImportRoad, TheGarmentPlaysItsCacheAndAProjectBringsItBack)
{
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    const std::uint32_t n = DeformableBodyAnimation::FrameVertexCount(*cloth);
    ASSERT_GT(n, 8u);
    std::vector<float> times = {0.f, 1.f / 30.f, 2.f / 30.f};
    VertexCacheExport::CacheFrames frames;
    frames.times = &times;
    frames.last = 2;
    frames.pointCount = n;
    frames.points = [n](int i, std::vector<float>& points) {
        for (std::uint32_t k = 0; k < n; ++k)
            points.insert(points.end(), {float(k), 10.f * float(i), 0.f});
    };
    const QString cache = folder.filePath(QStringLiteral("skirt.pc2"));
    VertexCacheExport::WritePointCache2File(cache, frames);

    // The options list offers one mesh to drive, the first avatar mesh ticked alone, which its
    // section's box shows. A click on the ticked row, on its box or its text, takes the tick back,
    // and the box with it; the section's box ticked chooses the first mesh again, unticked none. OK
    // with no row ticked moves nothing. The options leave the garment shown as it was.
    Library::GetMainTimeLine().ClearAnimations();
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay, window->ui.menu_Display_3DGarment_Rendering_Style},
                   window->ui.action_ClothTexture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ui.action_ClothTexture->isChecked(); }));
    ASSERT_EQ(cloth->displayMode, 1);
    bool choseNone = false;
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.actionPoint_Cache_2, cache,
                [&](DialogImportOBJ& options) {
                    QListWidget& list = *options.ui_SelectAllAvatarsList;
                    QCheckBox* box = options.frame_SelectAllAvatars->TitleCheckBox();
                    ASSERT_GE(list.count(), 2);
                    EXPECT_EQ(TickedRows(list), QList<int>{0});
                    EXPECT_TRUE(box->isChecked()) << "the box shows the mesh chosen";
                    auto* arrow = options.frame_SelectAllAvatars->findChild<QLabel*>(QStringLiteral("subLabel"),
                                                                                     Qt::FindDirectChildrenOnly);
                    ASSERT_NE(arrow, nullptr);
                    QTest::mouseClick(arrow, Qt::LeftButton);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return list.isVisible(); }));
                    for (const bool onTickBox : {true, false}) {
                        SCOPED_TRACE(onTickBox ? "on the row's box" : "on the row's text");
                        VeliraTest::ClickListRow(&list, 0, onTickBox);
                        EXPECT_EQ(TickedRows(list), QList<int>{});
                        EXPECT_FALSE(box->isChecked());
                        VeliraTest::ClickListRow(&list, 0, onTickBox);
                        EXPECT_EQ(TickedRows(list), QList<int>{0});
                        EXPECT_TRUE(box->isChecked());
                    }
                    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
                    EXPECT_EQ(TickedRows(list), QList<int>{});
                    EXPECT_FALSE(box->isChecked());
                    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
                    EXPECT_EQ(TickedRows(list), QList<int>{0});
                    EXPECT_TRUE(box->isChecked());
                    VeliraTest::ClickListRow(&list, 0, true);
                    EXPECT_EQ(TickedRows(list), QList<int>{});
                    // Space on the row the keyboard is on goes the way of a click: it ticks that row
                    // alone, or unticks it when it is the ticked one.
                    ASSERT_EQ(list.currentRow(), 0);
                    QTest::keyClick(&list, Qt::Key_Space);
                    EXPECT_EQ(TickedRows(list), QList<int>{0});
                    EXPECT_TRUE(box->isChecked());
                    QTest::keyClick(&list, Qt::Key_Down);
                    ASSERT_EQ(list.currentRow(), 1);
                    QTest::keyClick(&list, Qt::Key_Space);
                    EXPECT_EQ(TickedRows(list), QList<int>{1});
                    EXPECT_TRUE(box->isChecked());
                    QTest::keyClick(&list, Qt::Key_Space);
                    EXPECT_EQ(TickedRows(list), QList<int>{});
                    EXPECT_FALSE(box->isChecked());
                    choseNone = true;
                });
    ASSERT_TRUE(choseNone);
    EXPECT_TRUE(Library::GetMainTimeLine().instances.empty()) << "no mesh chosen, nothing moved";
    EXPECT_EQ(watcher.boxes, QStringList());
    EXPECT_EQ(cloth->displayMode, 1) << "the garment shown as its textured surface still";

    // The options list: the first avatar mesh ticked, the garment after the avatar's meshes with its
    // welded count, unticked; a click on the garment's row ticks it alone.
    QStringList offered;
    QImage shot;
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.actionPoint_Cache_2, cache,
                [&](DialogImportOBJ& options) {
                    QListWidget& list = *options.ui_SelectAllAvatarsList;
                    offered = Rows(list);
                    ASSERT_GE(list.count(), 2);
                    EXPECT_EQ(TickedRows(list), QList<int>{0});
                    // The section opened by its arrow, then a click on the garment's row, which
                    // leaves it the only one ticked.
                    auto* arrow = options.frame_SelectAllAvatars->findChild<QLabel*>(QStringLiteral("subLabel"),
                                                                                     Qt::FindDirectChildrenOnly);
                    ASSERT_NE(arrow, nullptr);
                    QTest::mouseClick(arrow, Qt::LeftButton);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return list.isVisible(); }));
                    QListWidgetItem* garment = list.item(list.count() - 1);
                    list.scrollToItem(garment);
                    const QRect row = list.visualItemRect(garment);
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(row.right() - 10, row.center().y()));
                    EXPECT_EQ(garment->checkState(), Qt::Checked);
                    EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);
                    shot = WidgetShots::Grab(&options, QStringLiteral("CacheImportRoad_GarmentRow"));
                });
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered.back().endsWith(QStringLiteral("     ") + QString::number(n))) << offered.back().toStdString();
    EXPECT_FALSE(shot.isNull());
    ASSERT_EQ(GarmentAnimations().size(), 1u);
    EXPECT_EQ(GarmentAnimations()[0]->name, QStringLiteral("skirt.pc2"));

    // The last frame shown: every point of the pieces stands at height 20, at its vertex's place
    // along x.
    const auto showLastFrame = [&] {
        ASSERT_TRUE(ChooseMode(program.frame->GetTitleBar(), program.frame->GetTitleBar()->GetAnimationAction()));
        window->StopView3DTimer();
        ASSERT_TRUE(ClickToolButton(program.frame, window->ui.actionGo_to_End));
        GiveTick(*window);
        window->StartView3DTimer();
        std::vector<float> heights;
        bool onAVertex = true;
        for (const Pattern* piece : {skirt.front, skirt.back})
            for (std::size_t v = 0; v + 2 < piece->positions3D.size(); v += 3) {
                heights.push_back(piece->positions3D[v + 1]);
                const float x = piece->positions3D[v];
                onAVertex = onAVertex && x >= 0.f && x < float(n) && std::fabs(x - std::round(x)) < 1e-3f;
            }
        EXPECT_FALSE(heights.empty());
        for (const float height : heights)
            EXPECT_NEAR(height, 20.f, 1e-3f);
        EXPECT_TRUE(onAVertex);
    };
    showLastFrame();

    // Saved as a project and opened again: the cache plays on the garment once more.
    const QString project = folder.filePath(QStringLiteral("skirt.ZPrj"));
    const qsizetype boxesBefore = watcher.boxes.size();
    watcher.typed = project;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_SaveFile},
                   window->ui.actionSave_Project);
    watcher.typed.clear();
    ASSERT_TRUE(QFileInfo::exists(project));
    // The save shows no box; the open below reads the project back.
    EXPECT_EQ(watcher.boxes.size(), boxesBefore) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    Library::GetMainTimeLine().ClearAnimations();
    watcher.typed = project;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_OpenFile},
                   window->ui.actionOpen_Project);
    watcher.typed.clear();
    ASSERT_NE(Library::GetClothController(), nullptr);
    ASSERT_EQ(GarmentAnimations().size(), 1u);
    EXPECT_EQ(GarmentAnimations()[0]->name, QStringLiteral("skirt.pc2"));
    const PatternList& pieces = Library::GetClothController()->patterns;
    ASSERT_EQ(pieces.size(), 2u);
    skirt.front = pieces[0];
    skirt.back = pieces[1];
    showLastFrame();
}

// The options dialog of a cache import with its avatar's meshes unticked and the garment, the last
// row of its mesh list, ticked: the section opened by its arrow, then a click on the garment's row.
void TickTheGarment(DialogImportOBJ& options)
{
    QListWidget& list = *options.ui_SelectAllAvatarsList;
    ASSERT_GE(list.count(), 2);
    auto* arrow =
        options.frame_SelectAllAvatars->findChild<QLabel*>(QStringLiteral("subLabel"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(arrow, nullptr);
    if (!list.isVisible())
        QTest::mouseClick(arrow, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.isVisible(); }));
    QListWidgetItem* garment = list.item(list.count() - 1);
    list.scrollToItem(garment);
    const QRect row = list.visualItemRect(garment);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.right() - 10, row.center().y()));
    EXPECT_EQ(garment->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);
}

// The options dialog of a cache export with "Thin" chosen, as a person who means to bring the cache
// back onto the garment does: the thick display's cache holds the two-sided surface, which the
// pieces have no vertices for.
void ChooseThin(DialogImportOBJ& options)
{
    ASSERT_TRUE(options.radioButtonThin->isVisible());
    QApplication::processEvents();
    QTest::mouseClick(options.radioButtonThin, Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, options.radioButtonThin->height() / 2));
    ASSERT_TRUE(options.radioButtonThin->isChecked());
}

// The garment's pieces as a frame of the animation leaves them: every position of every piece but
// the buttons, which follow the cloth.
std::vector<float> ClothAtFrame(DeformableBodyAnimation& animation, std::size_t frame)
{
    AnimationPass pass;
    animation.ApplyAtTime(animation.frameTimes.at(frame), 1.f / 30.f, pass);
    std::vector<float> positions;
    for (const Pattern* piece : Library::GetClothController()->patterns)
        if (piece != nullptr && !piece->IsButtonHead())
            positions.insert(positions.end(), piece->positions3D.begin(), piece->positions3D.end());
    return positions;
}

class OwnCacheRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        ASSERT_NO_FATAL_FAILURE(program.Start());
        window = program.window;
        ASSERT_TRUE(folder.isValid());
    }

    StartedProgram program{QStringLiteral("velira-own-cache-road-test")};
    Watcher& watcher = program.watcher;
    VeliraRuzivodi* window = nullptr;
    QTemporaryDir folder;
};

// A garment with a button (tests/fixtures/garment/skirt-saved-after-recording.zpac: two pieces sewn
// and a button) opened with File > Open > Garment, recorded in the animation mode, and exported
// with File > Export > Point Cache 2, both MDD caches and the Maya cache, "Thin" chosen in the
// options: each file, imported with
// File > Import of its kind on the garment it came from (ticked in the options dialog), comes in
// without a word as an animation of the garment whose frames are the recording's: a cache holds a
// point for each vertex of the pieces welded along their seams, then the button's, where the garment
// takes one for each welded vertex alone.
TEST_F(OwnCacheRoad, TheProgramsOwnCachesOfAGarmentImportOnItAgain)
{
    UseFileMenu(*window, watcher, window->ui.menu_OpenFile, window->ui.action_FileLoadCloth,
                VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")));
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_EQ(cloth->patterns.size(), 3u) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    ASSERT_TRUE(std::any_of(cloth->patterns.begin(), cloth->patterns.end(), [](const Pattern* piece) {
        return piece->IsButtonHead();
    })) << "the garment has its button";

    TitleFrame* frame = program.frame;
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    for (int tick = 0; tick < 10; ++tick)
        GiveTick(*window);
    window->StartView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    DeformableBodyAnimation* recording = recorded.front();
    const std::size_t frames = recording->frameTimes.size();
    ASSERT_GE(frames, 10u);
    std::vector<std::vector<float>> expected;
    for (const std::size_t k : {std::size_t(0), frames / 2, frames - 1})
        expected.push_back(ClothAtFrame(*recording, k));
    ASSERT_NE(expected.front(), expected.back()) << "the recording moves the garment";

    const struct
    {
        const char* file;
        QAction* exportEntry;
        QAction* importEntry;
    } caches[] = {
        {"skirt.pc2", window->ui.actionPoint_Cache, window->ui.actionPoint_Cache_2},
        {"max.mdd", window->ui.actionMDD_Cache_File, window->ui.actionMdd_Cache_File},
        {"wave.mdd", window->ui.actionExport_MDD_Cache_Standard_LightWave,
         window->ui.actionImport_MDD_Cache_Standard_LightWave},
        {"maya.mc", window->ui.actionMaya_Cache_2010_Above, window->ui.actionMaya_Cache},
    };
    DeformableBodyAnimation* pointCache = nullptr;
    for (const auto& cache : caches) {
        SCOPED_TRACE(cache.file);
        const QString path = folder.filePath(QLatin1String(cache.file));
        UseFileMenu(*window, watcher, window->ui.menu_Export, cache.exportEntry, path, ChooseThin);
        ASSERT_TRUE(QFileInfo::exists(path)) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
        // The drape Thin started goes on after the export; the cache is to be played, not draped.
        window->StopSimulation();
        watcher.boxes.clear();
        const std::vector<DeformableBodyAnimation*> before = GarmentAnimations();
        UseFileMenu(*window, watcher, window->ui.menu_Import, cache.importEntry, path, TickTheGarment);
        EXPECT_EQ(watcher.boxes, QStringList()) << "the cache comes in without a word";
        const std::vector<DeformableBodyAnimation*> after = GarmentAnimations();
        ASSERT_EQ(after.size(), before.size() + 1) << "an animation of the garment";
        DeformableBodyAnimation* imported = after.back();
        EXPECT_EQ(imported->name, QLatin1String(cache.file));
        ASSERT_EQ(imported->frameTimes.size(), frames);
        if (cache.importEntry == window->ui.actionPoint_Cache_2)
            pointCache = imported;
        std::size_t i = 0;
        for (const std::size_t k : {std::size_t(0), frames / 2, frames - 1}) {
            SCOPED_TRACE(k);
            const std::vector<float> shown = ClothAtFrame(*imported, k);
            ASSERT_EQ(shown.size(), expected[i].size());
            // Each vertex where the recording had it; the ones sewn to another where the one that
            // stands for the pair had it, which the seam holds within a few millimetres.
            std::size_t same = 0;
            float furthest = 0.f;
            for (std::size_t c = 0; c < shown.size(); c += 3) {
                const float d = std::hypot(shown[c] - expected[i][c], shown[c + 1] - expected[i][c + 1],
                                           shown[c + 2] - expected[i][c + 2]);
                furthest = std::max(furthest, d);
                same += d < 1e-3f ? 1 : 0;
            }
            EXPECT_LT(furthest, 5.f);
            EXPECT_GT(same, shown.size() / 3 * 3 / 4) << "most vertices exactly where they were recorded";
            ++i;
        }
    }

    // The point cache written in the thin display comes in just as well once the garment shows its
    // thick textured surface (Display > 3D Garment Rendering Style): the cache numbers the pieces'
    // vertices, which every display keeps.
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay, window->ui.menu_Display_3DGarment_Rendering_Style},
                   window->ui.action_ClothThick);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ui.action_ClothThick->isChecked(); }));
    ASSERT_EQ(cloth->displayMode, 0);
    watcher.boxes.clear();
    const std::size_t before = GarmentAnimations().size();
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.actionPoint_Cache_2,
                folder.filePath(QStringLiteral("skirt.pc2")), TickTheGarment);
    EXPECT_EQ(watcher.boxes, QStringList()) << "the cache comes in without a word";
    ASSERT_EQ(GarmentAnimations().size(), before + 1);
    DeformableBodyAnimation* thick = GarmentAnimations().back();
    ASSERT_EQ(thick->frameTimes.size(), frames);
    ASSERT_NE(pointCache, nullptr);
    EXPECT_EQ(ClothAtFrame(*thick, frames - 1), ClothAtFrame(*pointCache, frames - 1))
        << "the last frame as the cache brought it in the thin display";

    // Shown as its textured surface again and exported under the Thick the dialog chooses for a
    // garment at rest, the cache holds every vertex of the two-sided surface: more points than the
    // garment has vertices, which the import refuses in words, leaving the time line as it was.
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay, window->ui.menu_Display_3DGarment_Rendering_Style},
                   window->ui.action_ClothTexture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ui.action_ClothTexture->isChecked(); }));
    ASSERT_EQ(cloth->displayMode, 1);
    const QString twoSided = folder.filePath(QStringLiteral("thick.pc2"));
    bool thickChosen = false;
    UseFileMenu(*window, watcher, window->ui.menu_Export, window->ui.actionPoint_Cache, twoSided,
                [&](DialogImportOBJ& options) { thickChosen = options.radioButtonThick->isChecked(); });
    ASSERT_TRUE(thickChosen) << "the dialog offers the garment at rest thick";
    ASSERT_TRUE(QFileInfo::exists(twoSided));
    watcher.boxes.clear();
    const std::size_t beforeThick = GarmentAnimations().size();
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.actionPoint_Cache_2, twoSided, TickTheGarment);
    EXPECT_EQ(watcher.boxes,
              QStringList{QStringLiteral("Failed to load file. Difference in vertex count. Please check if the "
                                         "vertex counts of Object and Vertex Cache are same.")});
    EXPECT_EQ(GarmentAnimations().size(), beforeThick) << "nothing added";
}

} // namespace cache_import_road_test
