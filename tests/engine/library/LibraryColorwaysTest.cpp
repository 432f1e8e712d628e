#include "LibraryTestSupport.h"
#include "engine/core/Services.h"

#include "engine/core/MainFrameBase.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/UnReChangeCoordination.h"
#include "engine/library/UnReSetCurrentCoordination.h"
#include "engine/material/Coordination.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;
using namespace VeliraTest;

namespace {

// Records the requests a colorway switch makes of the main window, in order.
class RecordingFrame : public MainFrameBase
{
public:
    RecordingFrame() = default;
    RecordingFrame(const RecordingFrame&) = delete;
    RecordingFrame& operator=(const RecordingFrame&) = delete;

    void ShowPropertyPageFor(Element* element) override { Note("page", element); }
    void SetCurrentElement(Element* element) override { Note("current", element); }
    void RefreshFabricList() override { calls.push_back("fabrics"); }
    void RefreshButtonStyleList() override { calls.push_back("buttons"); }
    void RefreshButtonHoleStyleList() override { calls.push_back("buttonholes"); }
    void RefreshTopStitchStyleList() override { calls.push_back("topstitches"); }
    void Redraw2DView() override { calls.push_back("2D"); }
    void Redraw3DView() override { calls.push_back("3D"); }

    std::vector<std::string> calls;
    Element* shown = reinterpret_cast<Element*>(1);

private:
    void Note(const char* what, Element* element)
    {
        calls.push_back(what);
        shown = element;
    }
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

// A library with two fabrics in the pattern editor's garment; each test adds colorways whose face
// sets it owns.
class LibraryColorways : public LibraryFixture
{
protected:
    LibraryColorways()
    {
        for (Fabric*& fabric : fabrics) {
            fabric = NewFabric();
            Library::AddFabric(fabric, false);
            ++fabric->referCount;
        }
    }
    ~LibraryColorways() override
    {
        undo.steps.clear();
        for (Fabric* fabric : fabrics)
            fabric->MinusRefer();
    }

    // A colorway with a new face set for each fabric (and for each of graphics graphics), made as
    // the colorway dialog makes it.
    Coordination MakeColorway(const char* name, std::size_t graphics = 0)
    {
        const auto newSets = [this](std::size_t count) {
            std::vector<Material2D*> sets;
            for (std::size_t i = 0; i < count; ++i) {
                owned.push_back(std::make_unique<Material2D>());
                sets.push_back(owned.back().get());
            }
            return sets;
        };
        const std::vector<Material2D*> fabricSets = newSets(fabrics.size());
        return Coordination(QString::fromUtf8(name), QImage(), fabricSets, newSets(graphics), {}, {}, {});
    }

    static ColorWay& Colorways() { return Library::GetMaterialStore().GetColorways(); }
    static int Current() { return Library::GetMaterialStore().GetCurrentColorwayIndex(); }
    static std::vector<QString> Names()
    {
        std::vector<QString> names;
        for (const Coordination& colorway : Colorways().m_Coordinations)
            names.push_back(colorway.GetName());
        return names;
    }
    // The fabric's face sets in colorway order.
    static std::vector<Material2D*> Sets(const Fabric* fabric) { return fabric->m_Colorways; }

    TestPatternEditor editor;
    std::vector<std::unique_ptr<Material2D>> owned;
    std::array<Fabric*, 2> fabrics{};
};

} // namespace

TEST_F(LibraryColorways, TheDefaultColorwayIsMadeOnlyForAnEmptyList)
{
    ASSERT_EQ(Names(), std::vector<QString>{QStringLiteral("Colorway_A")});
    EXPECT_EQ(Colorways().m_Coordinations.front().m_Index, 0);
    EXPECT_EQ(Current(), 0);

    Library::AddColorway(MakeColorway("Colorway_B"));
    Library::EnsureDefaultColorway();
    EXPECT_EQ(Names(), (std::vector<QString>{QStringLiteral("Colorway_A"), QStringLiteral("Colorway_B")}));
    EXPECT_EQ(Current(), 1);
}

// A new colorway inserts its sets into every fabric, becomes current (every face lookup follows it),
// and one undo step takes it out again.
TEST_F(LibraryColorways, AddingAColorwayInsertsItsSetsAndOneStepRemovesIt)
{
    const std::vector<Material2D*> first{fabrics[0]->GetMaterial2D(0), fabrics[1]->GetMaterial2D(0)};
    Library::AddColorway(MakeColorway("Colorway_B"));
    const std::vector<Material2D*> added{owned[0].get(), owned[1].get()};

    ASSERT_EQ(Colorways().m_Coordinations.size(), 2u);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Colorways().m_Coordinations[1].m_Index, 1);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Sets(fabrics[i]), (std::vector<Material2D*>{first[i], added[i]}));
        EXPECT_EQ(fabrics[i]->GetMaterial(0), added[i]->m_Front);
    }
    EXPECT_EQ(Colorways().m_Coordinations[0].m_FabricMaterials, first);
    EXPECT_EQ(Colorways().m_Coordinations[1].m_FabricMaterials, added);
    ASSERT_EQ(undo.steps.size(), 1u);

    undo.steps.back()->Undo();
    EXPECT_EQ(Names(), std::vector<QString>{QStringLiteral("Colorway_A")});
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Sets(fabrics[0]), std::vector<Material2D*>{first[0]});
    EXPECT_EQ(fabrics[1]->GetMaterial(0), first[1]->m_Front);
    EXPECT_EQ(Colorways().m_Coordinations[0].m_FabricMaterials, first);

    undo.steps.back()->Redo();
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Sets(fabrics[1]), (std::vector<Material2D*>{first[1], added[1]}));
    EXPECT_EQ(Colorways().m_Coordinations[1].m_FabricMaterials, added);
}

// Moving the first of three colorways to the end moves every fabric's set the same way and makes
// it current; undo moves it back. The moved colorway keeps its ordinal, so selecting it makes its
// old position current.
TEST_F(LibraryColorways, MovingAColorwayMovesEverySet)
{
    Library::AddColorway(MakeColorway("Colorway_B"));
    Library::AddColorway(MakeColorway("Colorway_C"));
    undo.steps.clear();
    const std::vector<Material2D*> before = Sets(fabrics[0]);
    ASSERT_EQ(before.size(), 3u);

    UnReChangeCoordination move(0, 2);
    move.Redo();
    EXPECT_EQ(Names(), (std::vector<QString>{QStringLiteral("Colorway_B"), QStringLiteral("Colorway_C"),
                                             QStringLiteral("Colorway_A")}));
    EXPECT_EQ(Sets(fabrics[0]), (std::vector<Material2D*>{before[1], before[2], before[0]}));
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(fabrics[0]->GetMaterial(0), before[0]->m_Front);
    EXPECT_EQ(Colorways().m_Coordinations[2].m_Index, 0);
    EXPECT_TRUE(undo.steps.empty());

    move.Undo();
    EXPECT_EQ(Names(), (std::vector<QString>{QStringLiteral("Colorway_A"), QStringLiteral("Colorway_B"),
                                             QStringLiteral("Colorway_C")}));
    EXPECT_EQ(Sets(fabrics[0]), before);
    EXPECT_EQ(Current(), 0);

    move.Redo();
    Colorways().m_Coordinations[2].Select();
    EXPECT_EQ(Current(), 0);
    ASSERT_EQ(undo.steps.size(), 1u);
    EXPECT_NE(dynamic_cast<UnReSetCurrentCoordination*>(undo.steps.back().get()), nullptr);
}

// A switch refreshes and reports even to the colorway that is current, records one step with
// record-undo, and asks the main window for the page of the first selected element (none without a
// selection) and for the lists in order.
TEST_F(LibraryColorways, SwitchingColorwaysRefreshesInOrderAndUndoes)
{
    Library::AddColorway(MakeColorway("Colorway_B"));
    undo.steps.clear();
    RecordingFrame frame;

    Library::SetCurrentColorway(1, true, true);
    EXPECT_EQ(frame.calls,
              (std::vector<std::string>{"page", "fabrics", "buttons", "buttonholes", "topstitches", "2D", "3D"}));
    EXPECT_EQ(frame.shown, nullptr);
    ASSERT_EQ(undo.steps.size(), 1u);

    frame.calls.clear();
    fabrics[1]->selected = true;
    Library::SetCurrentColorway(0, true, false);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"current", "2D", "3D"}));
    EXPECT_EQ(frame.shown, fabrics[1]);
    EXPECT_EQ(Current(), 0);
    ASSERT_EQ(undo.steps.size(), 2u);

    undo.steps.back()->Undo();
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(fabrics[0]->GetMaterial(0), owned[0]->m_Front);
    undo.steps.back()->Redo();
    EXPECT_EQ(Current(), 0);
    Library::DeselectAll();
}

// A switch gives every material mesh of the editor's pieces and graphics its face material of the
// new colorway: each face of a piece with three meshes (a face without a material of its own shows
// the front), the one mesh of a graphic.
TEST_F(LibraryColorways, SwitchingGivesEveryDrawnMeshItsColorwaysMaterial)
{
    Pattern piece;
    MatShape pieceShape;
    FabricShape2D graphic(true);
    MatShape graphicShape;
    piece.SetFabric(fabrics[0]);
    ASSERT_NE(fabrics[0]->SetFaceInUse(true, Material2D::kBack), nullptr);
    for (int side = 0; side < 3; ++side)
        pieceShape.matMeshes.push_back(new MatMesh);
    pieceShape.matMeshes[0]->threeFaceMaterials = true;
    piece.matShape = &pieceShape;
    graphicShape.matMeshes.push_back(new MatMesh);
    graphic.matShape = &graphicShape;
    piece.PrintTextures.push_back(&graphic);
    editor.patterns = {&piece};
    Material* front = fabrics[0]->GetMaterial(Material2D::kFront);
    Material* back = fabrics[0]->GetMaterial(Material2D::kBack);
    ASSERT_NE(front, back);

    Library::AddColorway(MakeColorway("Colorway_B", 1));
    const Material* newFront = owned[0]->m_Front;
    EXPECT_EQ(pieceShape.matMeshes[0]->GetMaterial(), newFront);
    EXPECT_EQ(pieceShape.matMeshes[1]->GetMaterial(), newFront);
    EXPECT_EQ(pieceShape.matMeshes[2]->GetMaterial(), newFront);
    EXPECT_EQ(graphicShape.matMeshes[0]->GetMaterial(), owned[2]->m_Front);
    EXPECT_EQ(Colorways().m_Coordinations[1].m_PrintMaterials, std::vector<Material2D*>{owned[2].get()});

    Library::SetCurrentColorway(0, false, false);
    EXPECT_EQ(pieceShape.matMeshes[0]->GetMaterial(), front);
    EXPECT_EQ(pieceShape.matMeshes[1]->GetMaterial(), back);
    EXPECT_EQ(pieceShape.matMeshes[2]->GetMaterial(), front);
    EXPECT_EQ(graphicShape.matMeshes[0]->GetMaterial(), graphic.GetFabric()->GetFaceMaterial(0, 0));
    EXPECT_EQ(undo.steps.size(), 1u);

    editor.patterns.clear();
    piece.matShape = nullptr;
    graphic.matShape = nullptr;
}

TEST_F(LibraryColorways, NothingSwitchesOrIsAddedWithoutAPatternEditor)
{
    const ScopedService<IPatternEditorContext> noEditor(nullptr);
    Library::AddColorway(MakeColorway("Colorway_B"));
    Library::SetCurrentColorway(0, true, true);
    EXPECT_EQ(Names(), std::vector<QString>{QStringLiteral("Colorway_A")});
    EXPECT_EQ(Sets(fabrics[0]).size(), 1u);
    EXPECT_TRUE(undo.steps.empty());
}

// Every topstitch style of the garment gives exactly five stitch sets, null where its multi-stitch
// lacks the stitch or the style has none; the other kinds follow their shown lists.
TEST_F(LibraryColorways, StitchSetsAreFivePerTopstitchStyle)
{
    TopStitchStyleProperty full;
    TopStitchStyleProperty bare;
    bare.stitchDefinition.reset();
    TopStitchStyleProperty shortStyle;
    std::vector<SewingStyleStitchProperty*>& stitches = shortStyle.stitchDefinition->m_Stitches;
    ASSERT_EQ(full.stitchDefinition->m_Stitches.size(), 5u);
    while (stitches.size() > 2) {
        delete stitches.back();
        stitches.pop_back();
    }
    TopStitchStylePropertyLibrary styles;
    styles.push_back(&full);
    styles.push_back(&bare);
    styles.push_back(&shortStyle);
    TopStitchStylePropertyLibrary* previous = Library::GetTopStitchStyleList();
    Library::SetTopStitchStyleList(&styles);

    ASSERT_NE(full.stitchDefinition->m_Stitches[0]->GetMaterial2D(0), nullptr);
    Library::UpdateAllColorwayMaterials();
    const Coordination& colorway = Colorways().m_Coordinations.front();
    ASSERT_EQ(colorway.m_StitchMaterials.size(), 15u);
    for (std::size_t m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(colorway.m_StitchMaterials[m], full.stitchDefinition->m_Stitches[m]->GetMaterial2D(0));
        EXPECT_EQ(colorway.m_StitchMaterials[5 + m], nullptr);
        EXPECT_EQ(colorway.m_StitchMaterials[10 + m], m < 2 ? stitches[m]->GetMaterial2D(0) : nullptr);
    }
    EXPECT_EQ(colorway.m_FabricMaterials.size(), 2u);
    EXPECT_TRUE(colorway.m_PrintMaterials.empty());
    EXPECT_TRUE(colorway.m_ButtonMaterials.empty());

    // A new colorway's stitch set 5 l + m goes to stitch m of style l, where that stitch exists.
    Coordination added = MakeColorway("Colorway_B");
    std::vector<std::unique_ptr<Material2D>> stitchSets;
    for (std::size_t i = 0; i < 15; ++i) {
        stitchSets.push_back(std::make_unique<Material2D>());
        added.m_StitchMaterials.push_back(stitchSets.back().get());
    }
    Library::AddColorway(added);
    for (std::size_t m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(full.stitchDefinition->m_Stitches[m]->GetMaterial2D(1), stitchSets[m].get());
        if (m < 2)
            EXPECT_EQ(stitches[m]->GetMaterial2D(1), stitchSets[10 + m].get());
    }
    EXPECT_EQ(Colorways().m_Coordinations[1].m_StitchMaterials[12], nullptr);
    undo.steps.back()->Undo();
    EXPECT_EQ(full.stitchDefinition->m_Stitches[4]->GetColorwayEntryCount(), 1);
    undo.steps.clear();
    Library::SetTopStitchStyleList(previous);
    Library::UpdateColorwayStitchMaterials();
}
