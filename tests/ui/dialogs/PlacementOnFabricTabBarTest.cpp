// The placement-on-fabric tabs of the main window, as a person uses them: in placement mode one tab
// per fabric whose textured front is on a pattern, chosen with the mouse (one undo step) and rebuilt
// by the program without a record.
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "support/PatternWindow.h"
#include "support/WidgetShots.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QDockWidget>

using namespace Velira;

namespace {

// The store index of a fabric.
int StoreIndex(const Fabric* fabric)
{
    for (std::size_t i = 0; i < Library::Fabrics().size(); ++i)
        if (Library::Fabrics()[i] == fabric)
            return int(i);
    return -1;
}

// Three pieces; fabrics added in the order Plain (no texture, on piece 1), Denim (textured, on
// piece 2), Loose (textured, on no piece) and Silk (textured, on piece 0).
struct PlacementWindow
{
    PlacementWindow()
    {
        QImage swatch(32, 32, QImage::Format_RGB32);
        swatch.fill(QColor(40, 60, 160));
        texturePath = QDir::tempPath() + QStringLiteral("/placement-swatch.png");
        EXPECT_TRUE(swatch.save(texturePath));
        plain = Add("Plain", false, w.editor->patterns[1]);
        denim = Add("Denim", true, w.editor->patterns[2]);
        loose = Add("Loose", true, nullptr);
        silk = Add("Silk", true, w.editor->patterns[0]);
    }
    ~PlacementWindow()
    {
        w.mainWindow.ChangePlayMode(PlayModeSimulation, false);
        for (Fabric* fabric : {plain, denim, loose, silk})
            fabric->MinusRefer();
    }
    Fabric* Add(const char* name, bool textured, Pattern* piece)
    {
        auto* fabric = new Fabric(QLatin1String(name), false);
        // The test's own reference, so that no purge takes the fabric meanwhile.
        ++fabric->referCount;
        Library::AddFabric(fabric, false);
        if (textured)
            fabric->GetMaterial(0)->SetTexture(Library::LoadTexture(texturePath, QString()));
        fabric->UpdatePreview();
        if (piece != nullptr)
            piece->SetFabric(fabric);
        return fabric;
    }
    PlacementOnFabricTabBar* Tabs() const { return w.mainWindow.placementOnFabricTabBar; }
    PlacementOnFabricAction* Tool() { return w.mainWindow.GetPlacementTool(); }
    std::vector<QString> TabNames() const
    {
        std::vector<QString> names;
        for (int i = 0; i < Tabs()->count(); ++i)
            names.push_back(Tabs()->tabText(i));
        return names;
    }

    VeliraTest::PatternWindow w{3};
    QString texturePath;
    Fabric* plain = nullptr;
    Fabric* denim = nullptr;
    Fabric* loose = nullptr;
    Fabric* silk = nullptr;
};

} // namespace

// Entering placement mode shows one tab per fabric whose textured front lies on a pattern, in the
// order the fabrics came into the scene, each with the fabric's picture; the first tab is current
// and the placement tool lays its fabric out.
TEST(PlacementOnFabricTabs, ShowThePlaceableFabricsInStoreOrder)
{
    PlacementWindow p;
    p.w.mainWindow.OnChangeToPlacementOnFabricMode(false);
    ASSERT_EQ(p.TabNames(), (std::vector<QString>{QStringLiteral("Denim"), QStringLiteral("Silk")}));
    EXPECT_TRUE(p.w.mainWindow.placementOnFabricDock->isVisible());
    EXPECT_EQ(p.Tabs()->currentIndex(), 0);
    EXPECT_EQ(p.Tabs()->GetFabric(1), p.silk);
    EXPECT_FALSE(p.Tabs()->tabIcon(0).isNull());
    ASSERT_NE(p.Tool(), nullptr);
    EXPECT_EQ(p.Tool()->GetCurrentFabricIndex(), StoreIndex(p.denim));

    // The dock stands above the 2D window with room for its tabs.
    QTest::qWait(50);
    const QRect dock = p.w.mainWindow.placementOnFabricDock->geometry();
    EXPECT_GE(dock.top(), 0);
    EXPECT_GE(dock.left(), 0);
    EXPECT_GE(p.Tabs()->height(), p.Tabs()->tabRect(0).height());
    const QImage shot = WidgetShots::Grab(p.Tabs(), QStringLiteral("placement-tabs"));
    EXPECT_EQ(shot.size(), p.Tabs()->size());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 10);
    // The swatch's blue shows on the first tab's picture.
    EXPECT_GT(WidgetShots::PixelsNear(shot, p.Tabs()->tabRect(0), QColor(40, 60, 160), 40), 20);
}

// A tab chosen with the mouse makes its fabric the only selection and the placement tool's fabric,
// framed in the 2D window, as exactly one undo step; undo goes back to the tab before. Rebuilding the same tabs records
// nothing and leaves the tool alone.
TEST(PlacementOnFabricTabs, ChoosingATabIsOneUndoStep)
{
    PlacementWindow p;
    p.w.mainWindow.OnChangeToPlacementOnFabricMode(false);
    p.w.editor->patterns[1]->Select();
    const int records = p.w.editor->GetUndoRecordCount();
    QTest::mouseClick(p.Tabs(), Qt::LeftButton, {}, p.Tabs()->tabRect(1).center());
    EXPECT_EQ(p.Tabs()->currentIndex(), 1);
    EXPECT_EQ(p.w.editor->GetUndoRecordCount(), records + 1);
    EXPECT_EQ(p.Tool()->GetCurrentFabricIndex(), StoreIndex(p.silk));
    EXPECT_TRUE(p.silk->IsSelected());
    EXPECT_FALSE(p.w.editor->patterns[1]->IsSelected());
    // Silk's piece fills the 2D window: the last piece lies outside it.
    const QRect window(0, 0, VeliraTest::kWidth, VeliraTest::kHeight);
    EXPECT_TRUE(window.contains(p.w.PixelOf(p.w.editor->patterns[0]->GetBoundsCentre())));
    EXPECT_FALSE(window.contains(p.w.PixelOf(p.w.editor->patterns[2]->GetBoundsCentre())));

    p.w.mainWindow.RefreshFabricPlacementTabs();
    p.w.mainWindow.SetFabricPlacementTab(true);
    EXPECT_EQ(p.w.editor->GetUndoRecordCount(), records + 1);
    EXPECT_EQ(p.Tabs()->currentIndex(), 1);
    EXPECT_EQ(p.Tool()->GetCurrentFabricIndex(), StoreIndex(p.silk));

    p.w.editor->Undo();
    EXPECT_EQ(p.Tabs()->currentIndex(), 0);
    EXPECT_EQ(p.Tool()->GetCurrentFabricIndex(), StoreIndex(p.denim));
    EXPECT_TRUE(p.w.editor->patterns[1]->IsSelected());
    EXPECT_FALSE(p.silk->IsSelected());
    p.w.editor->Redo();
    EXPECT_EQ(p.Tabs()->currentIndex(), 1);
    EXPECT_TRUE(p.silk->IsSelected());
}

// Without a placeable fabric, or asked for a tab that does not exist, the tabs' dock hides in
// placement mode; outside it the rebuild leaves the dock alone.
TEST(PlacementOnFabricTabs, TheDockHidesWithoutATabToShow)
{
    PlacementWindow p;
    p.w.mainWindow.OnChangeToPlacementOnFabricMode(false);
    ASSERT_TRUE(p.w.mainWindow.placementOnFabricDock->isVisible());
    p.Tabs()->UpdateTabs(5);
    EXPECT_FALSE(p.w.mainWindow.placementOnFabricDock->isVisible());
    p.Tabs()->UpdateTabs(1);
    EXPECT_TRUE(p.w.mainWindow.placementOnFabricDock->isVisible());

    for (Fabric* fabric : {p.denim, p.silk})
        fabric->GetMaterial(0)->RemoveTexture(0);
    p.Tabs()->UpdateTabs(0);
    EXPECT_EQ(p.Tabs()->count(), 0);
    EXPECT_FALSE(p.w.mainWindow.placementOnFabricDock->isVisible());

    p.w.mainWindow.ChangePlayMode(PlayModeSimulation, false);
    p.w.mainWindow.placementOnFabricDock->show();
    p.Tabs()->UpdateTabs(-1);
    EXPECT_TRUE(p.w.mainWindow.placementOnFabricDock->isVisible());
}
