// The whole-number rows of pattern pieces as a person uses them: a combo box whose chosen item
// reaches every selected piece and its twin as one undo step (and re-evaluates its page once), a
// combo that shows "not assigned" for a piece without a value, and a spin slider over pieces
// whose values differ. Driven with real mouse and key events.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <cmath>

using namespace Velira;
using namespace WidgetShots;

namespace PatternIntegerControlsTestDetail {

// These free functions turn the enum into the int that the combo row works with. The item index is
// the enum's number, so the names have to be listed in the enum's order.
int ShapeStyle(const Pattern& piece)
{
    return static_cast<int>(piece.GetArrangementType());
}
void SetShapeStyle(Pattern& piece, int style)
{
    piece.SetArrangementType(static_cast<Arrangement::ArrangementType>(style));
}
int Orientation(const Pattern& piece)
{
    // The stored angle is cut towards zero and moved up by 180, so stored -180 to 180 shows as 0
    // to 360. For example, -90.7 becomes -90 and shows as 90.
    return static_cast<int>(std::trunc(piece.arrangement.orientation)) + 180;
}
void SetOrientation(Pattern& piece, int shown)
{
    // Takes the shown angle, not the stored one, so a value read with Orientation can be passed
    // straight back.
    piece.SetShownOrientation(static_cast<float>(shown));
}

// A small page with two combo rows and a spin slider under one section, which counts how often its
// targets are set.
class ArrangementPage : public QWidget, public PropertyEditorUtil
{
public:
    ArrangementPage()
    {
        // Comes before the rows, which are given contentWidget as their parent.
        SetupBaseLayout(this, QStringLiteral("ArrangementPage"), true);
        VLPropertyItem* section =
            AddLabelItem(QStringLiteral("Arrangement"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
        // The setter is empty, so this row only displays: the index and the names are both read
        // from the piece.
        point = new VLComboBoxT<Pattern, int>(
            [](Pattern&, int) {}, [](const Pattern& p) { return p.CurrentArrangementPointIndex(); },
            [](const Pattern& p) { return p.ArrangementPointNames(); }, QStringLiteral("Point Name"), contentWidget);
        style = new VLComboBoxT<Pattern, int>(
            SetShapeStyle, ShapeStyle, [](const Pattern&) { return Pattern::ArrangementTypeNames(); },
            QStringLiteral("Shape Style"), contentWidget);
        // Only the style row names a page to refresh, so choosing a style sets the page's targets
        // again, which the counter below picks up.
        style->pageToRefresh = this;
        orientation =
            new VLSpinSliderT<Pattern, int>(SetOrientation, Orientation, QStringLiteral("Orientation"), contentWidget);
        orientation->SetRange(0, 360);
        AddSubPropertyItem(section, point, true);
        AddSubPropertyItem(section, style, true);
        AddSubPropertyItem(section, orientation, true);
        // The section is opened so that its rows are visible and can take mouse events.
        section->OpenSubItem();
        AddSpacerLayout(baseLayout);
    }

    void SetTargetElements(const std::vector<Element*>& elements) override
    {
        // Counts every call, including those made by a test itself, so tests compare with a count
        // taken just before the action.
        ++refreshes;
        PropertyEditorUtil::SetTargetElements(elements);
    }

    VLComboBoxT<Pattern, int>* point = nullptr;
    VLComboBoxT<Pattern, int>* style = nullptr;
    VLSpinSliderT<Pattern, int>* orientation = nullptr;
    int refreshes = 0;
};

// left and right are twins and other stands alone, so a test can tell a piece reached through the
// selection from one reached through its twin.
class PatternIntegerControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        // The selection belongs to the library and not to the fixture, so one left by an earlier
        // test is cleared first.
        Library::DeselectAll();
        left.SetTwin(&right);
        page.resize(280, 180);
        page.move(60, 60);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, right before left, so the link is cut while both
        // pieces still exist.
        left.SetTwin(nullptr);
        editor->RemoveGarmentUndoRecords();
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    // Declared before page, because members are built in order and the theme colours have to be in
    // place when the page creates its rows.
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    Pattern left{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern right{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Pattern other{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}}};
    // Declared after the pieces, so the page is destroyed before the elements it shows.
    ArrangementPage page;
    int start = 0;
};

} // namespace PatternIntegerControlsTestDetail

using namespace PatternIntegerControlsTestDetail;

TEST_F(PatternIntegerControls, AChosenItemReachesThePieceAndItsTwinAsOneStepAndRefreshesThePageOnce)
{
    page.SetTargetElements({&left});
    QComboBox* combo = page.style->comboBox;
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), ShapeStyle(left));
    // With exactly two items, checked above, 1 - style is the other one: 0 gives 1 and 1 gives 0.
    const int chosen = 1 - ShapeStyle(left);
    int signalled = 0;
    QObject::connect(page.style, &VLPropertyWidget::VLCurrentIndexChanged, [&signalled](int) { ++signalled; });
    const int refreshesBefore = page.refreshes;

    // Opened with the mouse, the other item chosen with the arrow key and Return.
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    // The list opens and closes through the event loop, so the test waits for each change before
    // going on. Keys sent too early would not reach the list.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, chosen > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));

    EXPECT_EQ(ShapeStyle(left), chosen);
    // Only left was given to the page, so right can have changed only through the twin link. The
    // single Undo below must take back both.
    EXPECT_EQ(ShapeStyle(right), chosen) << "the twin follows";
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(page.refreshes, refreshesBefore + 1);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(ShapeStyle(left), 1 - chosen);
    EXPECT_EQ(ShapeStyle(right), 1 - chosen);
}

TEST_F(PatternIntegerControls, APieceWithoutAPointShowsNotAssigned)
{
    page.SetTargetElements({&left});
    QComboBox* combo = page.point->comboBox;
    EXPECT_EQ(combo->currentText(), QStringLiteral("not assigned"));
    // An index of -1 stands for no point, and the combo shows it as text instead of leaving the
    // box empty.
    EXPECT_EQ(page.point->GetValue(), -1);
    EXPECT_TRUE(page.point->ownerItem->isVisible());
    const QImage shot = Grab(&page, QStringLiteral("pattern-integer-controls"));
    ASSERT_EQ(shot.size(), page.size());
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, combo)), 2);
}

TEST_F(PatternIntegerControls, AnOrientationOverPiecesThatDifferIsTypedOnceForAll)
{
    SetOrientation(left, 90);
    // The twin starts at the same 90 as left, so the check after Undo has a known value to return
    // to.
    SetOrientation(right, 90);
    SetOrientation(other, 200);
    page.SetTargetElements({&left, &other});
    QSpinBox* spin = page.orientation->spinBox;
    // When the pieces differ, the row shows the value of the first one, 90, and colours its label
    // as an error.
    EXPECT_EQ(spin->value(), 90);
    EXPECT_EQ(page.orientation->label->styleSheet(), QStringLiteral("color: %1;").arg(kError.name()));

    QLineEdit* edit = spin->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    // No Ctrl+A is sent here, so the expected 270 also shows that the typed digits replace the 90
    // in the box.
    QTest::keyClicks(spin, QStringLiteral("270"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(Orientation(left), 270);
    EXPECT_EQ(Orientation(right), 270);
    EXPECT_EQ(Orientation(other), 270);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    // Undo gives each piece its own earlier value back, 90 and 200, not one common value.
    EXPECT_EQ(Orientation(left), 90);
    EXPECT_EQ(Orientation(right), 90);
    EXPECT_EQ(Orientation(other), 200);
}

TEST_F(PatternIntegerControls, ADecimalNumberIsTypedEscapedAndConfirmedOverThePieceAndItsTwin)
{
    // The row is a local without a parent, so it is destroyed at the end of the test, before the
    // fixture's page.
    VLDoubleSpinboxT<Pattern, float> shrinkage([](Pattern& p, float v) { p.SetShrinkageWeftPercent(v); },
                                               [](const Pattern& p) { return p.GetShrinkageWeftPercent(); }, true,
                                               QStringLiteral("Shrinkage"), nullptr);
    VLPropertyItem* row = page.AddPropertyItem(&shrinkage, page.GetBaseLayout(), false);
    // The page is already visible, and Qt keeps a child added later hidden until it is shown.
    row->show();
    left.SetShrinkageWeftPercent(100.f);
    right.SetShrinkageWeftPercent(100.f);
    other.SetShrinkageWeftPercent(90.f);
    // The targets go to this row alone, so the page's other rows are not loaded.
    shrinkage.SetTargetElements({&left, &other});
    QDoubleSpinBox* box = shrinkage.spinBox;
    EXPECT_DOUBLE_EQ(box->value(), 100.0);
    EXPECT_EQ(shrinkage.label->styleSheet(), QStringLiteral("color: %1;").arg(kError.name()));

    QLineEdit* edit = box->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(shrinkage.lbEdit->isVisible());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("80"));
    // Escape drops the typed 80: the box returns to 100 and no step is recorded.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(box->value(), 100.0);
    EXPECT_EQ(Steps(), 0);

    // Return on the unchanged value aligns the pieces; a typed one reaches them and the twin.
    QTest::keyClick(box, Qt::Key_Return);
    // The box already showed 100, the value of left, so Return changes only other, from 90 to 100.
    // That still counts as one step.
    EXPECT_FLOAT_EQ(other.GetShrinkageWeftPercent(), 100.f);
    EXPECT_EQ(Steps(), 1);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("95"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FLOAT_EQ(left.GetShrinkageWeftPercent(), 95.f);
    EXPECT_FLOAT_EQ(right.GetShrinkageWeftPercent(), 95.f);
    EXPECT_FLOAT_EQ(other.GetShrinkageWeftPercent(), 95.f);
    EXPECT_EQ(Steps(), 2);
    // The steps come off in reverse: the first Undo takes 95 back to 100, the second returns other
    // to its own 90.
    editor->Undo();
    EXPECT_FLOAT_EQ(right.GetShrinkageWeftPercent(), 100.f);
    editor->Undo();
    EXPECT_FLOAT_EQ(other.GetShrinkageWeftPercent(), 90.f);
}
