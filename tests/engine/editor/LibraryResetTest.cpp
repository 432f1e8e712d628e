// The library's purge of unreferenced elements and the garment reset, with the pattern editor that
// holds the garment's pieces and undo steps.
#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "../library/LibraryTestSupport.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/material/Coordination.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/undo/UnReFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using namespace VeliraTest;

namespace library_reset_test {

bool Alive(const Element* element, quint32 id)
{
    return ElementIdMap::Find(id) == element;
}

// A main window that records what the library asks of it.
struct RecordingMainFrame : MainFrameBase
{
    void RefreshColorwayPanel() override { calls.push_back("colorway panel"); }
    void SetFabricPlacementTab(bool keep) override { calls.push_back(keep ? "placement tab on" : "placement tab off"); }
    void RefreshFabricList() override { calls.push_back("fabric list"); }
    void ReloadTopStitchStyleList() override { calls.push_back("topstitch list"); }
    using MainFrameBase::RefreshObjectBrowser;
    void RefreshObjectBrowser() override { calls.push_back("object browser"); }
    void ReleaseViewInteraction() override { calls.push_back("view interaction"); }
    std::vector<std::string> calls;
};

struct NoOpStep : UnReFunction
{
    void Undo(Editor2D* /*editor*/) override {}
    void Redo(Editor2D* /*editor*/) override {}
};

struct LibraryReset : LibraryFixture
{
    LibraryReset() { PatternEditor::MakeCurrent(&editor); }
    ~LibraryReset() override
    {
        Library::DeselectAll();
        PatternEditor::MakeCurrent(nullptr);
        Library::GetMainTimeLine().SetActive(true);
    }

    PatternEditor editor;
};

// One purge frees a whole chain of holders: a pattern nobody holds, the fabric only it held, the
// fabric's face material and that material's texture.
TEST_F(LibraryReset, OnePurgeFreesAPatternAndEverythingOnlyItHeld)
{
    Fabric* fabric = NewFabric();
    Library::AddFabric(fabric, false);
    auto* pattern = new Pattern;
    Library::Patterns().push_back(pattern);
    pattern->SetFabric(fabric);
    Material* material = fabric->GetMaterial(0);
    ASSERT_NE(material, nullptr);
    auto* image = new Image();
    MakeImage(*image, QStringLiteral("/images/purged.png"));
    ImageLibrary::Instance().push_back(image);
    Texture* texture = AddTexture(*material, *image, Texture::kBaseTexture);
    const quint32 ids[] = {pattern->id, fabric->id, material->id, texture->id};

    Library::PurgeUnreferencedElements();

    EXPECT_FALSE(Alive(pattern, ids[0]));
    EXPECT_FALSE(Alive(fabric, ids[1]));
    EXPECT_FALSE(Alive(material, ids[2]));
    EXPECT_FALSE(Alive(texture, ids[3]));
    EXPECT_TRUE(Library::Patterns().empty());
    EXPECT_TRUE(Shown().empty()) << "the shown list forgets a purged fabric";
}

// A purged button style leaves the shown and saving lists with the master list; a held one stays.
TEST_F(LibraryReset, APurgedButtonStyleLeavesEveryList)
{
    ButtonStyleLists<ButtonHeadStyle>& lists = Library::ButtonStyles();
    auto* unused = new ButtonHeadStyle;
    auto* held = new ButtonHeadStyle;
    ++held->referCount;
    for (ButtonStyleLibrary<ButtonHeadStyle>* list : {&lists.master, &lists.shown, &lists.saving}) {
        list->push_back(unused);
        list->push_back(held);
    }
    Library::PurgeUnreferencedElements();
    for (const ButtonStyleLibrary<ButtonHeadStyle>* list : {&lists.master, &lists.shown, &lists.saving})
        EXPECT_EQ(std::vector<ButtonHeadStyle*>(list->begin(), list->end()), std::vector<ButtonHeadStyle*>{held});
    held->MinusRefer();
    Library::ReleaseButtonStyles();
}

// Clearing the garment without a main window (batch use) empties the editor and the library's
// garment lists, leaves one colorway "Colorway_A" and the default fabric, and stops the time line;
// a second reset finds nothing more to do.
TEST_F(LibraryReset, ClearingTheGarmentLeavesTheDefaultsOnly)
{
    Library::CreateDefaultFabric();
    Fabric* extra = NewFabric();
    Library::AddFabric(extra, false);
    auto* pattern = new Pattern;
    Library::Patterns().push_back(pattern);
    pattern->SetFabric(extra);
    // With the editor's reference, which the reset gives back.
    ++pattern->referCount;
    editor.patterns.push_back(pattern);
    editor.PushBackUndoStack(std::make_unique<NoOpStep>());
    editor.editMode = 3;
    // A second colorway as the colorway dialog adds it: a new face set for each shown fabric.
    std::vector<std::unique_ptr<Material2D>> secondSets;
    std::vector<Material2D*> sets;
    for (std::size_t i = 0; i < Shown().size(); ++i) {
        secondSets.push_back(std::make_unique<Material2D>());
        sets.push_back(secondSets.back().get());
    }
    Library::AddColorway(Coordination(QStringLiteral("Colorway_B"), QImage(), sets, {}, {}, {}, {}));
    // The fabrics' lists took the sets over.
    for (std::unique_ptr<Material2D>& set : secondSets)
        static_cast<void>(set.release());
    ColorWay& colorways = Library::GetMaterialStore().GetColorways();
    ASSERT_EQ(colorways.m_Coordinations.size(), 2u);
    Library::GetMainTimeLine().SetActive(true);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Library::ClearGarment();
        EXPECT_TRUE(editor.patterns.empty());
        EXPECT_TRUE(editor.undoStack.empty());
        EXPECT_EQ(editor.curStackPos, -1);
        EXPECT_EQ(editor.editMode, EditMode::PatternEdit) << "the default tool";
        EXPECT_TRUE(Library::Patterns().empty());
        ASSERT_EQ(colorways.m_Coordinations.size(), 1u);
        EXPECT_EQ(colorways.m_Coordinations.front().m_Name, QStringLiteral("Colorway_A"));
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_TRUE(Shown().front()->isDefaultFabric);
        EXPECT_EQ(Shown().front()->GetColorwayEntryCount(), 1) << "one face set for the one colorway left";
        EXPECT_EQ(Library::GetCurrentFabric(), Shown().front());
        EXPECT_EQ(Library::Fabrics().size(), 1u);
        EXPECT_FALSE(Library::GetMainTimeLine().IsActive());
    }
}

// With a main window the reset refreshes its panels in order (after the editor's remade default
// fabric refreshed the fabric list); without a 3D view there is no view interaction to release.
TEST_F(LibraryReset, ClearingTheGarmentRefreshesTheMainWindow)
{
    RecordingMainFrame mainFrame;
    const ScopedService<MainFrameBase> mainFrameSlot(&mainFrame);
    Library::ClearGarment();
    EXPECT_EQ(mainFrame.calls, (std::vector<std::string>{"fabric list", "colorway panel", "placement tab off",
                                                         "fabric list", "topstitch list", "object browser"}));
}

} // namespace library_reset_test
