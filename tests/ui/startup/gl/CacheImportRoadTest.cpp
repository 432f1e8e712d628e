// A vertex cache of the garment as a person imports it in the started program: File > Import >
// Point Cache 2 offers the garment beside the avatar's meshes, the garment ticked there plays the
// cache through its pieces, and a project saved with the cache brings the animation back onto the
// garment when it is opened again.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/project/VertexCacheExport.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/widgets/VLFrame.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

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

    // The options list: the avatar's meshes ticked, the garment after them with its welded count,
    // unticked; the person unticks the avatar's meshes and ticks the garment.
    QStringList offered;
    QImage shot;
    Library::GetMainTimeLine().ClearAnimations();
    UseFileMenu(*window, watcher, window->ui.menu_Import, window->ui.actionPoint_Cache_2, cache,
                [&](DialogImportOBJ& options) {
                    QListWidget& list = *options.ui_SelectAllAvatarsList;
                    offered = Rows(list);
                    ASSERT_GE(list.count(), 2);
                    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
                    EXPECT_EQ(list.item(list.count() - 1)->checkState(), Qt::Unchecked);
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
    watcher.typed = project;
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_File, window->ui.menu_SaveFile},
                   window->ui.actionSave_Project);
    watcher.typed.clear();
    ASSERT_TRUE(QFileInfo::exists(project));
    // The save says where the project went, and nothing else.
    ASSERT_FALSE(watcher.boxes.isEmpty());
    EXPECT_EQ(watcher.boxes.takeLast(), SavedTo(project));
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

} // namespace cache_import_road_test
