#include "LibraryTestSupport.h"
#include "engine/core/Services.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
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

namespace library_colorways_test {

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
                made.push_back(owned.back().get());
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
    // Adds the colorway through the library: its sets go to the material lists (and to the undo
    // step while it is undone), so the test lets go of them.
    void AddColorway(const Coordination& colorway)
    {
        Library::AddColorway(colorway);
        for (std::unique_ptr<Material2D>& set : owned)
            static_cast<void>(set.release());
        owned.clear();
    }

    // The sets the test made; it owns them until a colorway with them is added.
    std::vector<std::unique_ptr<Material2D>> owned;
    std::vector<Material2D*> made;
    std::array<Fabric*, 2> fabrics{};
};

TEST_F(LibraryColorways, TheDefaultColorwayIsMadeOnlyForAnEmptyList)
{
    ASSERT_EQ(Names(), std::vector<QString>{QStringLiteral("Colorway_A")});
    EXPECT_EQ(Colorways().m_Coordinations.front().m_Index, 0);
    EXPECT_EQ(Current(), 0);

    AddColorway(MakeColorway("Colorway_B"));
    Library::EnsureDefaultColorway();
    EXPECT_EQ(Names(), (std::vector<QString>{QStringLiteral("Colorway_A"), QStringLiteral("Colorway_B")}));
    EXPECT_EQ(Current(), 1);
}

// A new colorway inserts its sets into every fabric, becomes current (every face lookup follows it),
// and one undo step takes it out again.
TEST_F(LibraryColorways, AddingAColorwayInsertsItsSetsAndOneStepRemovesIt)
{
    const std::vector<Material2D*> first{fabrics[0]->GetMaterial2D(0), fabrics[1]->GetMaterial2D(0)};
    AddColorway(MakeColorway("Colorway_B"));
    const std::vector<Material2D*> added{made[0], made[1]};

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
    AddColorway(MakeColorway("Colorway_B"));
    AddColorway(MakeColorway("Colorway_C"));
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
    AddColorway(MakeColorway("Colorway_B"));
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
    EXPECT_EQ(fabrics[0]->GetMaterial(0), made[0]->m_Front);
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

    AddColorway(MakeColorway("Colorway_B", 1));
    const Material* newFront = made[0]->m_Front;
    EXPECT_EQ(pieceShape.matMeshes[0]->GetMaterial(), newFront);
    EXPECT_EQ(pieceShape.matMeshes[1]->GetMaterial(), newFront);
    EXPECT_EQ(pieceShape.matMeshes[2]->GetMaterial(), newFront);
    EXPECT_EQ(graphicShape.matMeshes[0]->GetMaterial(), made[2]->m_Front);
    EXPECT_EQ(Colorways().m_Coordinations[1].m_PrintMaterials, std::vector<Material2D*>{made[2]});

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
    std::vector<Material2D*> stitchSetsMade;
    for (std::size_t i = 0; i < 15; ++i) {
        stitchSets.push_back(std::make_unique<Material2D>());
        stitchSetsMade.push_back(stitchSets.back().get());
        added.m_StitchMaterials.push_back(stitchSets.back().get());
    }
    AddColorway(added);
    // The stitches that exist took their sets over; the sets of the empty positions stay the test's.
    for (std::size_t i = 0; i < stitchSets.size(); ++i)
        if (i < 5 || (i >= 10 && i < 12))
            static_cast<void>(stitchSets[i].release());
    for (std::size_t m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(full.stitchDefinition->m_Stitches[m]->GetMaterial2D(1), stitchSetsMade[m]);
        if (m < 2) {
            EXPECT_EQ(stitches[m]->GetMaterial2D(1), stitchSetsMade[10 + m]);
        }
    }
    EXPECT_EQ(Colorways().m_Coordinations[1].m_StitchMaterials[12], nullptr);
    undo.steps.back()->Undo();
    EXPECT_EQ(full.stitchDefinition->m_Stitches[4]->GetColorwayEntryCount(), 1);
    undo.steps.clear();
    Library::SetTopStitchStyleList(previous);
    Library::UpdateColorwayStitchMaterials();
}

// Deleting a colorway takes every fabric's set at its position out and makes the one before it
// current; undo brings the colorway back at its position with its name, thumbnail and the very same
// sets and makes it current; redo deletes it again. The first colorway deleted leaves the former
// second current.
TEST_F(LibraryColorways, DeletingAColorwayIsUndoneWithItsSetsNameAndThumbnail)
{
    struct Case
    {
        int deleted;
        int currentAfter;
    };
    for (const Case& c : {Case{2, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.deleted);
        // Three colorways, the last with a thumbnail of its own.
        QImage thumbnail(4, 2, QImage::Format_RGB32);
        thumbnail.fill(Qt::red);
        while (Colorways().m_Coordinations.size() < 3) {
            Coordination added = MakeColorway(Colorways().m_Coordinations.size() == 1 ? "Colorway_B" : "Colorway_C");
            added.m_Image = thumbnail;
            AddColorway(added);
        }
        Library::SetCurrentColorway(c.deleted, false, false);
        const std::vector<QString> names = Names();
        const std::vector<Material2D*> sets = Sets(fabrics[1]);
        undo.steps.clear();

        ASSERT_TRUE(Library::DeleteCurrentColorway());
        EXPECT_EQ(Colorways().m_Coordinations.size(), 2u);
        EXPECT_EQ(Current(), c.currentAfter);
        EXPECT_EQ(Sets(fabrics[1]).size(), 2u);
        ASSERT_EQ(undo.steps.size(), 1u);

        undo.steps.back()->Undo();
        EXPECT_EQ(Names(), names);
        EXPECT_EQ(Current(), c.deleted);
        EXPECT_EQ(Sets(fabrics[1]), sets);
        EXPECT_EQ(Colorways().m_Coordinations[std::size_t(c.deleted)].m_FabricMaterials[1],
                  sets[std::size_t(c.deleted)]);
        if (c.deleted == 2) {
            EXPECT_EQ(Colorways().m_Coordinations[2].GetImage(), thumbnail);
        }

        undo.steps.back()->Redo();
        EXPECT_EQ(Colorways().m_Coordinations.size(), 2u);
        EXPECT_EQ(Current(), c.currentAfter);
        EXPECT_EQ(fabrics[0]->GetColorwayEntryCount(), 2);
    }
}

TEST_F(LibraryColorways, TheOnlyColorwayIsNotDeleted)
{
    EXPECT_FALSE(Library::DeleteCurrentColorway());
    EXPECT_EQ(Names(), std::vector<QString>{QStringLiteral("Colorway_A")});
    EXPECT_TRUE(undo.steps.empty());
}

// The sets of an added or deleted colorway belong to the material lists while the colorway exists
// and to the undo step while it does not: dropping the step in either state frees each set once
// (the sanitizer build reports a leak or a second free), and the lists' sets stay usable.
TEST_F(LibraryColorways, ColorwaySetsAreFreedOnceWhicheverStateTheStepGoesIn)
{
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone);
        AddColorway(MakeColorway("Colorway_B"));
        ASSERT_EQ(undo.steps.size(), 1u);
        if (undone)
            undo.steps.back()->Undo();
        undo.steps.clear();
        EXPECT_EQ(fabrics[0]->GetColorwayEntryCount(), undone ? 1 : 2);
        for (Material2D* set : Sets(fabrics[0]))
            EXPECT_NE(set->m_Front, nullptr);

        Library::SetCurrentColorway(0, false, false);
        if (Colorways().m_Coordinations.size() < 2)
            AddColorway(MakeColorway("Colorway_C"));
        undo.steps.clear();
        ASSERT_TRUE(Library::DeleteCurrentColorway());
        if (undone)
            undo.steps.back()->Undo();
        undo.steps.clear();
        EXPECT_EQ(fabrics[1]->GetColorwayEntryCount(), undone ? 2 : 1);
        for (Material2D* set : Sets(fabrics[1]))
            EXPECT_NE(set->m_Front, nullptr);
        while (Colorways().m_Coordinations.size() > 1)
            ASSERT_TRUE(Library::DeleteCurrentColorway());
        undo.steps.clear();
    }
}

// A button style's own fabric is one of the colorways' owners: a new colorway inserts its button
// set into it, the style's material follows the current colorway, and undo takes the set out.
TEST_F(LibraryColorways, AButtonStylesFabricTakesItsColorwaySet)
{
    ButtonHeadStyle style;
    Library::ShownButtonStyles().push_back(&style);
    Library::UpdateAllColorwayMaterials();
    Material2D* first = style.GetFabric()->GetMaterial2D(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Colorways().m_Coordinations.front().m_ButtonMaterials, std::vector<Material2D*>{first});

    Coordination added = MakeColorway("Colorway_B");
    auto buttonSet = std::make_unique<Material2D>();
    added.m_ButtonMaterials.push_back(buttonSet.get());
    AddColorway(added);
    Material2D* second = buttonSet.release();
    EXPECT_EQ(style.GetFabric()->m_Colorways, (std::vector<Material2D*>{first, second}));
    EXPECT_EQ(style.GetMaterial(0), second->m_Front);

    ASSERT_FALSE(undo.steps.empty());
    undo.steps.back()->Undo();
    EXPECT_EQ(style.GetFabric()->m_Colorways, std::vector<Material2D*>{first});
    EXPECT_EQ(style.GetMaterial(0), first->m_Front);
    undo.steps.clear();
    Library::ShownButtonStyles().clear();
}

} // namespace library_colorways_test
