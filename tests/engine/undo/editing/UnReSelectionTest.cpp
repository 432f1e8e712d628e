// A selection change as an undo step: undo and redo put back the selection before and after (an
// element deleted since is skipped), a topstitch style among them becomes the current one again,
// and the main window shows the first element as the current one.
#include "engine/undo/editing/UnReSelection.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace un_re_selection_test {

class Frame : public MainFrameBase
{
public:
    void SetPlayModeByName(const QString& name, bool undo) override
    {
        modes.push_back(name);
        EXPECT_FALSE(undo) << "the switch of a record records nothing";
        const int index = UnReChangeMode::ModeName(3) == name ? 3 : UnReChangeMode::ModeName(1) == name ? 1 : -1;
        if (index >= 0)
            mode = index;
    }
    int GetPlayMode() const override { return mode; }
    void SelectPlacementTab(int index) override { tabs.push_back(index); }
    std::vector<QString> modes;
    std::vector<int> tabs;
    int mode = 1;
    void SetCurrentElement(Element* element) override { current.push_back(element); }
    void ShowPropertyPageFor(Element* element) override { pages.push_back(element); }
    void RefreshColorwayList(bool /*refresh*/) override { ++colorwayRefreshes; }
    std::vector<Element*> current;
    std::vector<Element*> pages;
    int colorwayRefreshes = 0;
};

class Editor : public Editor2D
{
public:
    void UpdateView3D() override { ++viewUpdates; }
    int viewUpdates = 0;
};

TEST(UnReSelection, UndoAndRedoPutBackEitherSelectionSkippingWhatIsGone)
{
    Frame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    TopStitchStylePropertyLibrary styles;
    TopStitchStylePropertyLibrary* const savedStyles = Library::GetTopStitchStyleList();
    Library::SetTopStitchStyleList(&styles);
    Editor editor;
    Material a, b;
    TopStitchStyleProperty style, other;
    styles.push_back(&style);
    styles.push_back(&other);
    auto gone = std::make_unique<Material>();

    SelectionList before{SelectedElement(gone.get()), SelectedElement(&a), SelectedElement(&style)};
    SelectionList after{SelectedElement(&b)};
    gone.reset();
    b.Select();
    UnReSelection record(&editor, before, after);
    EXPECT_EQ(editor.viewUpdates, 1);
    EXPECT_EQ(frame.current, std::vector<Element*>{&b});

    other.Fix();
    record.Undo(&editor);
    EXPECT_TRUE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());
    EXPECT_TRUE(style.IsFixed());
    EXPECT_FALSE(other.IsFixed()) << "one topstitch style is current at a time";
    EXPECT_EQ(editor.viewUpdates, 2);
    // The first entry's element is gone: nothing is current.
    EXPECT_EQ(frame.current.back(), nullptr);

    record.Redo(&editor);
    EXPECT_FALSE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());
    EXPECT_FALSE(style.IsFixed());
    EXPECT_EQ(frame.current.back(), &b);
    EXPECT_EQ(frame.colorwayRefreshes, 0);

    // An empty selection shows no property page; a change from an element list refreshes the
    // colorway list too.
    UnReSelection cleared(&editor, after, {});
    EXPECT_EQ(frame.pages, std::vector<Element*>{nullptr});
    cleared.m_RefreshColorway = true;
    cleared.Redo(&editor);
    EXPECT_FALSE(b.IsSelected());
    EXPECT_EQ(frame.pages.size(), 2u);
    EXPECT_EQ(frame.colorwayRefreshes, 1);

    Library::DeselectAll();
    styles.clear();
    Library::SetTopStitchStyleList(savedStyles);
}

// A mode switch: undo goes back to the kept mode by its name without recording, keeps the mode
// it left for redo, and restores the selection of its direction; a kept mode outside 0..4 switches
// with an empty name and still restores the selection.
TEST(UnReChangeMode, SwitchesBackAndForthByName)
{
    Frame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    Editor editor; // its main frame is the program's
    Material a, b;
    frame.mode = 3; // switched from simulation to placement on fabric
    b.Select();
    UnReChangeMode record(&editor, 1, {SelectedElement(&a)}, {SelectedElement(&b)});
    EXPECT_EQ(record.GetSyncLevel(), 0);

    Library::DeselectAll();
    record.Undo(&editor);
    EXPECT_EQ(frame.modes, std::vector<QString>{QStringLiteral("simulation")});
    EXPECT_EQ(record.m_Mode, 3);
    EXPECT_TRUE(a.IsSelected());
    EXPECT_EQ(frame.pages.back(), &a);
    Library::DeselectAll();
    record.Redo(&editor);
    EXPECT_EQ(frame.modes.back(), QStringLiteral("placement_on_fabric"));
    EXPECT_EQ(record.m_Mode, 1);
    EXPECT_TRUE(b.IsSelected());

    UnReChangeMode odd(&editor, 9, {SelectedElement(&a)}, {});
    Library::DeselectAll();
    odd.Undo(&editor);
    EXPECT_EQ(frame.modes.back(), QString());
    EXPECT_TRUE(a.IsSelected());
    EXPECT_EQ(UnReChangeMode::ModeName(0), QStringLiteral("animation"));
    EXPECT_EQ(UnReChangeMode::ModeName(4), QStringLiteral("colorway"));
    // The undo-stack dump names the record only, without the garment line.
    QByteArray dump;
    record.Print(dump);
    EXPECT_FALSE(dump.contains("- Cloth"));
    EXPECT_TRUE(dump.startsWith("O "));
    Library::DeselectAll();
}

// A tab change: undo selects the former tab and the former selection, redo the chosen ones.
TEST(UnReChangePlacementOnFabricTab, SelectsTheTabAndSelectionOfItsDirection)
{
    Frame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    Editor editor; // its main frame is the program's
    Material a, b;
    b.Select();
    UnReChangePlacementOnFabricTab record(&editor, 0, 2, {SelectedElement(&a)}, {SelectedElement(&b)});
    record.Undo(&editor);
    EXPECT_EQ(frame.tabs, std::vector<int>{0});
    EXPECT_TRUE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());
    record.Redo(&editor);
    EXPECT_EQ(frame.tabs, (std::vector<int>{0, 2}));
    EXPECT_FALSE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());
    Library::DeselectAll();
}

} // namespace un_re_selection_test
