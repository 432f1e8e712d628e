#include "FabricTestSupport.h"
#include "MaterialTestSupport.h"
#include "engine/core/Services.h"

#include "engine/core/MainFrameBase.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/material/UnReLoadFAB.h"
#include "engine/material/UnReResetFabric.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;
using namespace VeliraTest;

namespace FabricContentRecordsTestDetail {

// What the records ask of the main window.
class ContentFrame : public MainFrameBase
{
public:
    void ShowPropertyPageFor(Element* element) override { shownPage = element; }
    void RefreshColorwayPanel() override { ++colorwayPanelRefreshes; }
    void Redraw3DView() override { ++redraws; }
    Element* shownPage = nullptr;
    int colorwayPanelRefreshes = 0;
    int redraws = 0;
    ScopedService<MainFrameBase> mainFrameBaseSlot{this};
};

FaceMaterial* Face(const Fabric& fabric, int colorway, int face)
{
    return fabric.GetMaterial2D(colorway)->GetFace(face);
}

// The faces of every colorway of the fabrics, appended fabric by fabric, colorway by colorway.
UnReLoadFAB::FaceLists CollectFaces(const std::vector<Fabric*>& fabrics, int colorways)
{
    UnReLoadFAB::FaceLists lists;
    for (const Fabric* fabric : fabrics) {
        for (int c = 0; c < colorways; ++c) {
            for (int face = 0; face < 3; ++face)
                lists[std::size_t(face)].push_back(Face(*fabric, c, face));
        }
    }
    return lists;
}

// What a load does to the fabrics: a new front in every colorway of both, and a back face for the
// second fabric, which had none.
void Load(Fabric& first, Fabric& second, int colorways)
{
    for (int c = 0; c < colorways; ++c) {
        first.GetMaterial2D(c)->SetFace(Material2D::kFront, new FaceMaterial());
        second.GetMaterial2D(c)->SetFace(Material2D::kFront, new FaceMaterial());
        second.GetMaterial2D(c)->SetFace(Material2D::kBack, new FaceMaterial());
    }
    second.useBackFace = true;
}

} // namespace FabricContentRecordsTestDetail

using namespace FabricContentRecordsTestDetail;

// Undo gives every colorway of every fabric its own former faces (the second fabric's entries start
// at the colorway count), takes a back face the load brought away again with its flag, and leaves
// the current colorway as it was; redo puts the loaded faces back, the same objects.
TEST(FabricContentRecords, LoadUndoAndRedoExchangeTheFacesOfEachFabricAndColorway)
{
    constexpr int kColorways = 2;
    TestMaterialLibrary library(kColorways);
    RecordingHost host;
    ContentFrame frame;
    Fabric first(QStringLiteral("First"), false);
    Fabric second(QStringLiteral("Second"), false);
    const std::vector<Fabric*> fabrics{&first, &second};
    const UnReLoadFAB::FaceLists before = CollectFaces(fabrics, kColorways);
    const std::vector<UnReLoadFAB::FileValues> valuesBefore{UnReLoadFAB::FileValues::Of(first),
                                                            UnReLoadFAB::FileValues::Of(second)};
    const QString firstName = first.physical.name;
    Load(first, second, kColorways);
    // What the file gives besides the faces.
    first.physical.name = QStringLiteral("Silk");
    first.physical.density = 77.f;
    first.sourcePath = QStringLiteral("/somewhere/silk.zfab");
    second.lockAspectRatio = !valuesBefore[1].lockAspectRatio;
    const UnReLoadFAB::FaceLists after = CollectFaces(fabrics, kColorways);
    UnReLoadFAB record(fabrics, before, after, valuesBefore);
    library.current = 1;

    record.Undo();
    EXPECT_EQ(CollectFaces(fabrics, kColorways), before);
    EXPECT_FALSE(second.useBackFace);
    EXPECT_EQ(first.physical.name, firstName);
    EXPECT_EQ(first.GetDensity(), valuesBefore[0].physical.density);
    EXPECT_EQ(first.GetSourcePath(), valuesBefore[0].sourcePath);
    EXPECT_EQ(second.lockAspectRatio, valuesBefore[1].lockAspectRatio);
    EXPECT_EQ(library.current, 1);
    EXPECT_EQ(frame.shownPage, &first);
    EXPECT_EQ(frame.colorwayPanelRefreshes, 1);
    EXPECT_EQ(host.renderShapeSyncs, 1);

    record.Redo();
    EXPECT_EQ(CollectFaces(fabrics, kColorways), after);
    EXPECT_TRUE(second.useBackFace);
    EXPECT_EQ(first.physical.name, QStringLiteral("Silk"));
    EXPECT_EQ(first.GetDensity(), 77.f);
    EXPECT_EQ(first.GetSourcePath(), QStringLiteral("/somewhere/silk.zfab"));
    EXPECT_NE(second.lockAspectRatio, valuesBefore[1].lockAspectRatio);
    EXPECT_EQ(library.current, 1);

    // Each undo and redo is an exchange with what is live: the undo after a redo is an undo again.
    record.Undo();
    EXPECT_EQ(CollectFaces(fabrics, kColorways), before);
}

// The record holds one reference on every face it keeps. Whatever state it goes in, the faces that
// the fabrics show are held by their face sets alone afterwards, and the parked ones are purged (the
// sanitizer build sees any face freed twice or used after it was freed).
TEST(FabricContentRecords, DestroyingALoadInEachState)
{
    for (const int steps : {0, 1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "undo and redo steps: " << steps);
        TestMaterialLibrary library(2);
        RecordingHost host;
        Fabric first(QStringLiteral("First"), false);
        Fabric second(QStringLiteral("Second"), false);
        const std::vector<Fabric*> fabrics{&first, &second};
        const UnReLoadFAB::FaceLists before = CollectFaces(fabrics, 2);
        const std::vector<UnReLoadFAB::FileValues> values{UnReLoadFAB::FileValues::Of(first),
                                                          UnReLoadFAB::FileValues::Of(second)};
        Load(first, second, 2);
        const UnReLoadFAB::FaceLists after = CollectFaces(fabrics, 2);
        {
            UnReLoadFAB record(fabrics, before, after, values);
            EXPECT_EQ(Face(first, 0, Material2D::kFront)->referCount, 2u);
            for (int i = 0; i < steps; ++i) {
                if (i % 2 == 0)
                    record.Undo();
                else
                    record.Redo();
            }
        }
        const UnReLoadFAB::FaceLists live = CollectFaces(fabrics, 2);
        EXPECT_EQ(live, steps % 2 == 0 ? after : before);
        for (const std::vector<Material*>& faces : live) {
            for (const Material* face : faces) {
                if (face != nullptr) {
                    EXPECT_EQ(face->referCount, 1u);
                }
            }
        }
        library.PurgeMaterials();
    }
}

// Undo of a reset gives each fabric back its flags, faces, physical values and file; its name stays.
// Redo resets it again by the same exchange.
TEST(FabricContentRecords, ResetUndoAndRedoExchangeWithTheSnapshot)
{
    TestMaterialLibrary library(2);
    RecordingHost host;
    ContentFrame frame;
    Fabric fabric(QStringLiteral("Denim"), false);
    fabric.SetStretchWeft(12345.f);
    fabric.SetFaceInUse(true, Material2D::kBack);
    Face(fabric, 1, Material2D::kFront)->m_DiffuseFront[0] = 0.42f;
    const Fabric basic;

    std::vector<std::unique_ptr<Fabric>> snapshots;
    snapshots.push_back(std::make_unique<Fabric>(fabric));
    fabric.ResetToBasic();
    fabric.SetName(QStringLiteral("Renamed"));
    UnReResetFabric record(std::move(snapshots), {&fabric});
    EXPECT_EQ(frame.shownPage, &fabric);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        record.Undo();
        EXPECT_TRUE(fabric.useBackFace);
        EXPECT_NE(Face(fabric, 0, Material2D::kBack), nullptr);
        EXPECT_EQ(fabric.GetStretchWeft(), 12345.f);
        EXPECT_EQ(fabric.GetName(), QStringLiteral("Renamed"));
        EXPECT_FLOAT_EQ(Face(fabric, 1, Material2D::kFront)->m_DiffuseFront[0], 0.42f);
        record.Redo();
        EXPECT_FALSE(fabric.useBackFace);
        EXPECT_TRUE(fabric.Material2DList::IsEqual(basic));
        EXPECT_TRUE(fabric.physical.IsEqual(basic.physical));
    }
    EXPECT_GE(frame.redraws, 4);
}
