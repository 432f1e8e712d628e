// The pages of the stitches along seams and of the topstitch lines as a person uses them: only the
// elements of their kind are kept, the band flags and the seam side are one undo step over every
// selected stitch (each gets its own value back), Flip is editable only on internal shapes, and the
// style selector lists the visible styles and gives the chosen one to the stitches as one step.
// Real mouse and key events; screenshots checked.
#include "support/GlTestContext.h"
#include "support/ImageShots.h"
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/SeamLineStitchWidget.h"
#include "ui/properties/TopStitchStylePropertySelectorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace SeamLineStitchPageTestDetail {

// Fixture that shows the stitch pages on a small garment held by the test itself: a 100 x 80
// piece, an internal rectangle in it, two seam pairs, and thick lines made on demand. SetUp puts
// its own style list in the library's place and notes the undo position; the tests then drive the
// page's real controls and compare the elements, and the steps counted from that position, after a
// choice, an undo or a redo. TearDown takes down everything global that points into the fixture
// before the members die.
class StitchLinePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        previousList = Library::GetTopStitchStyleList();
        list.SetLinkedLibrary(&store);
        // The library now points at a member of this fixture, so the list kept in previousList has
        // to go back before the fixture is destroyed.
        Library::SetTopStitchStyleList(&list);
        inner = AddInternalShape(piece, {{20, 20}, {80, 20}, {80, 60}, {20, 60}});
        // Both lines of both pairs start on the outline of the piece, not on an internal shape, so
        // neither pair can flip until a test moves its lines to inner.
        for (SeamLineStitchPair* pair : {&a, &b}) {
            pair->EnsureLines();
            for (const auto& line : pair->lines)
                line->shape = &piece;
        }
        // Taken last, so nothing recorded during the setup counts as a step of the test.
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::DeselectAll();
        // The pages go first, while the elements they show and the editor's undo records are still
        // there.
        seamPage.reset();
        decorPage.reset();
        editor->RemoveGarmentUndoRecords();
        // Lines let go of their styles before the members are destroyed, since the styles are held
        // by store and list, which belong to the fixture too.
        for (SeamLineStitchPair* pair : {&a, &b})
            for (const auto& line : pair->lines)
                line->SetStyle(nullptr, false);
        for (ThickParametricLine* line : thick)
            line->SetStyle(nullptr, false);
        Library::SetTopStitchStyleList(previousList);
    }
    // Enters the style in both store and list; the selector's items follow the order of these
    // calls, less the invisible styles.
    TopStitchStyleProperty* Add(const char* name, bool visible = true)
    {
        auto* style = new TopStitchStyleProperty;
        style->Initialize(QLatin1String(name));
        style->SetVisible(visible);
        store.push_back(style);
        list.push_back(style);
        return style;
    }
    // Makes a line without a style that begins and ends on the first line of the shape, from 0 to
    // 1. owned keeps it alive, and thick lets TearDown clear its style.
    ThickParametricLine* NewThickLine(Shape2D* shape)
    {
        auto* line = new ThickParametricLine(ThickParametricLine::NoStyle{});
        Line* on = shape->m_LineList[0];
        line->Set(shape, on, on, 0.f, 1.f, true);
        owned.emplace_back(line);
        thick.push_back(line);
        return line;
    }
    // Builds a fresh page on every call, dropping the previous one, so control pointers found
    // earlier are dead afterwards. The targets come after the page is shown because they decide
    // whether it stays visible.
    void ShowSeamPage(const std::vector<Element*>& elements)
    {
        seamPage = std::make_unique<SeamLineStitchWidget>(nullptr);
        seamPage->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
        ShowActive(*seamPage, QSize(320, 300));
        seamPage->SetTargetElements(elements);
    }
    // Gives the first control of type C whose caption matches exactly, or null when there is none,
    // so callers assert the result before using it.
    template <typename C>
    C* Row(QWidget* page, const QString& caption) const
    {
        // The controls are templates without a meta-object of their own: found by a cast.
        for (QWidget* child : page->findChildren<QWidget*>())
            if (auto* control = dynamic_cast<C*>(child); control != nullptr && control->label->text() == caption)
                return control;
        return nullptr;
    }
    // Clicks near the left edge at half height, where the indicator is; the middle of a stretched
    // check box can lie beyond the part that reacts to the mouse.
    static void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // Counts from the position in SetUp, so an undo lowers it again.
    int Steps() const { return UndoStackPosition(*editor) - start; }

    // Declared first and therefore destroyed last: the context outlives every other member.
    VeliraTest::GlTestContext gl;
    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    TopStitchStylePropertyLibrary* previousList = nullptr;
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}};
    Shape2D* inner = nullptr;
    SeamLineStitchPair a;
    SeamLineStitchPair b;
    std::vector<std::unique_ptr<ThickParametricLine>> owned;
    std::vector<ThickParametricLine*> thick;
    std::unique_ptr<SeamLineStitchWidget> seamPage;
    std::unique_ptr<DecorStitchWidget> decorPage;
    int start = 0;
};

} // namespace SeamLineStitchPageTestDetail

using namespace SeamLineStitchPageTestDetail;

TEST_F(StitchLinePages, AFlagClickIsOneStepAndUndoGivesEachPairItsOwn)
{
    ShowSeamPage({&piece});
    EXPECT_FALSE(seamPage->isVisible()) << "pieces alone have no stitch page";

    a.SetExtendStart(true);
    b.SetExtendStart(false);
    // b is passed before a on purpose: a is on and b is off, so a checked box shows that the order
    // of the ids decides, not the order of the selection.
    seamPage->SetTargetElements({&b, &piece, &a});
    EXPECT_TRUE(seamPage->isVisible());
    EXPECT_EQ(seamPage->GetTargetElements().size(), 2u) << "the piece is dropped";
    auto* extend = Row<VLCheckboxT<SeamLineStitchPair, bool>>(seamPage.get(), QStringLiteral("Extend Start"));
    ASSERT_NE(extend, nullptr);
    EXPECT_TRUE(extend->checkBox->isChecked()) << "the first pair by id";
    EXPECT_EQ(extend->checkBox->text(), QStringLiteral("On"));
    {
        const QImage shot = Grab(seamPage.get(), QStringLiteral("seam-line-stitch-page"));
        EXPECT_GT(PixelsNear(shot, AreaIn(seamPage.get(), extend->label), kError, 40), 5)
            << "differing flags mark the caption";
    }
    Click(extend->checkBox);
    EXPECT_FALSE(a.GetExtendStart());
    EXPECT_FALSE(b.GetExtendStart());
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    // The click turned both off, though b was off already. An undo that wrote one value to both
    // pairs would fail on one of these two checks.
    EXPECT_TRUE(a.GetExtendStart());
    EXPECT_FALSE(b.GetExtendStart());

    // Lines that disagree read as off; checking sets both.
    a.lines[1]->m_ExtendEnd = false;
    // The first line is the one that is on, so a page reading only lines[0] would wrongly show a
    // checked box.
    a.lines[0]->m_ExtendEnd = true;
    seamPage->SetTargetElements({&a});
    auto* extendEnd = Row<VLCheckboxT<SeamLineStitchPair, bool>>(seamPage.get(), QStringLiteral("Extend End"));
    ASSERT_NE(extendEnd, nullptr);
    EXPECT_FALSE(extendEnd->checkBox->isChecked());
    Click(extendEnd->checkBox);
    EXPECT_TRUE(a.lines[0]->m_ExtendEnd && a.lines[1]->m_ExtendEnd);
}

TEST_F(StitchLinePages, FlipIsEditableOnlyOnInternalShapes)
{
    // Flip needs both lines on internal shapes and no hole: one inner line is not enough, and two
    // are not when the shape is a hole.
    const struct
    {
        bool firstInner;
        bool secondInner;
        bool hole;
        bool editable;
    } cases[] = {{false, false, false, false},
                 {true, false, false, false},
                 {true, true, true, false},
                 {true, true, false, true}};
    ShowSeamPage({&a});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstInner << c.secondInner << c.hole);
        a.lines[0]->shape = c.firstInner ? inner : &piece;
        a.lines[1]->shape = c.secondInner ? inner : &piece;
        inner->m_IsHole = c.hole;
        // The targets are set again because the lines were changed behind the page's back.
        seamPage->SetTargetElements({&a});
        EXPECT_EQ(seamPage->flipRow->checkBox->isEnabled(), c.editable);
    }
    // One pair that can flip among others is enough.
    seamPage->SetTargetElements({&a, &b});
    // Relies on the last row of the table, which left a with both lines on inner and no hole; b
    // still lies on the outline. Another row at the end would change what this checks.
    EXPECT_TRUE(seamPage->flipRow->checkBox->isEnabled());
    inner->m_IsHole = false;
}

TEST_F(StitchLinePages, TheSeamSideIsOneStepThatGivesEveryPairItsOwnSideBack)
{
    // The sides 0 and 2 both differ from the chosen 1, so each pair really changes and has a
    // different value to get back.
    a.sideMode = 0;
    b.sideMode = 2;
    ShowSeamPage({&a, &b});
    auto* side = Row<VLComboBoxT<SeamLineStitchPair, int>>(seamPage.get(), QStringLiteral("Stitch Style Direction"));
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->comboBox->count(), 3);
    EXPECT_EQ(side->comboBox->itemText(2), QStringLiteral("Seam Both"));
    // The item's index is the side stored in the pair: item 1 gives sideMode 1.
    ChooseComboItem(side->comboBox, 1);
    EXPECT_EQ(a.sideMode, 1);
    EXPECT_EQ(b.sideMode, 1);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(a.sideMode, 0);
    EXPECT_EQ(b.sideMode, 2);
}

TEST_F(StitchLinePages, TheSelectorListsVisibleStylesAndGivesTheChosenOneAsOneStep)
{
    TopStitchStyleProperty* styleA = Add("Alpha");
    // Sits between the two visible styles, so Beta at index 1 shows that a hidden style leaves no
    // gap and that the choice is mapped to the right style.
    Add("Hidden", false);
    TopStitchStyleProperty* styleB = Add("Beta");
    ThickParametricLine* one = NewThickLine(inner);
    ThickParametricLine* two = NewThickLine(inner);
    one->SetStyle(styleA, false);
    two->SetStyle(styleB, false);
    decorPage = std::make_unique<DecorStitchWidget>(nullptr);
    decorPage->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
    ShowActive(*decorPage, QSize(320, 260));
    decorPage->SetTargetElements({one, two, &piece});
    TopStitchStylePropertySelectorWidget* selector = decorPage->selector;
    QComboBox* combo = selector->comboBoxTopStitchStylePropertyList;
    ASSERT_EQ(combo->count(), 2) << "hidden styles are not offered";
    // The item text carries a leading blank before the style's name.
    EXPECT_EQ(combo->itemText(1), QStringLiteral(" Beta"));
    EXPECT_EQ(combo->currentIndex(), 0) << "the first line's style";
    EXPECT_EQ(Steps(), 0) << "a refill records nothing";
    const QImage shot = Grab(decorPage.get(), QStringLiteral("decor-stitch-page"));
    EXPECT_GE(DistinctColours(shot, AreaIn(decorPage.get(), combo)), 3);

    // The first line is not selected: it alone takes the style.
    ChooseComboItem(combo, 1);
    // two had Beta from the start, so only one changes here, and the undo must leave two on Beta
    // and not hand Alpha to both.
    EXPECT_EQ(one->style, styleB);
    EXPECT_EQ(two->style, styleB);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(one->style, styleA);
    EXPECT_EQ(two->style, styleB);
    editor->Redo();
    EXPECT_EQ(one->style, styleB);
}
