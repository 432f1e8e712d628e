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

} // namespace un_re_selection_test
