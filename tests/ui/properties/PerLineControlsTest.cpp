// The per-line rows as a person uses them: one check box or spin slider edits a value on every
// selected outline line of the selected pieces (and of their twins), shows the first selected
// line's value with the caption telling when the lines differ, hides itself without selected lines,
// and every edit (a whole slider drag included) is one undo step that restores the pieces' lines
// shape by shape. Driven with real mouse and key events.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLCheckboxVT.h"
#include "ui/properties/VLDoubleSpinboxVT.h"
#include "ui/properties/VLSpinSliderVT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

using namespace Velira;
using namespace WidgetShots;

namespace PerLineControlsTestDetail {

// A small page with three per-line rows, built like a real property page: Elastic with Strength
// nested under it, and Width beside Elastic. It is both the window and the row builder, so it
// hands itself to SetupBaseLayout before any row is added.
class LinePage : public QWidget, public PropertyEditorUtil
{
public:
    LinePage()
    {
        SetupBaseLayout(this, QStringLiteral("LinePage"), true);
        VLPropertyItem* section = AddLabelItem(QStringLiteral("Lines"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
        // Each row gets three functions: one puts a single value on the shape, one reads a vector,
        // and one writes a vector back. The vectors hold one entry per selected line, not per
        // outline line: a square with one selected line reads and takes a single number.
        elastic = new VLCheckboxVT<Shape2D, bool>(
            [](Shape2D& s, bool v) { s.SetElastic(v); }, [](Shape2D& s) { return s.GetElastic(); },
            [](Shape2D& s, const std::vector<bool>& v) { s.SetElasticPerLine(v); }, nullptr, QStringLiteral("Elastic"),
            contentWidget);
        strength = new VLSpinSliderVT<Shape2D, int>(
            [](Shape2D& s, int v) { s.SetStrength(v); }, [](Shape2D& s) { return s.GetStrength(); },
            [](Shape2D& s, const std::vector<int>& v) { s.SetStrengthPerLine(v); }, nullptr, QStringLiteral("Strength"),
            contentWidget);
        strength->SetRange(0, 100);
        // The stored type is float although the slider moves in whole numbers, so the shown number
        // can differ from the stored one (2.9 reads as 2).
        width = new VLSpinSliderVT<Shape2D, float>(
            [](Shape2D& s, float v) { s.SetSeamTapingWidth(v); }, [](Shape2D& s) { return s.GetSeamTapingWidth(); },
            [](Shape2D& s, const std::vector<float>& v) { s.SetSeamTapingWidthPerLine(v); }, nullptr,
            QStringLiteral("Width (mm)"), contentWidget, true, 5);
        width->SetRange(0, 100);
        VLPropertyItem* elasticRow = AddSubPropertyItem(section, elastic, true);
        AddSubPropertyItem(elasticRow, strength, true);
        AddSubPropertyItem(section, width, true);
        section->OpenSubItem();
        // Strength sits two levels deep, under Elastic inside the section, so both levels are
        // opened for the mouse events to reach its slider.
        elasticRow->OpenSubItem();
        AddSpacerLayout(baseLayout);
    }

    VLCheckboxVT<Shape2D, bool>* elastic = nullptr;
    VLSpinSliderVT<Shape2D, int>* strength = nullptr;
    VLSpinSliderVT<Shape2D, float>* width = nullptr;
};

// The pieces and the page are made anew for each test, but the editor and the Library selection
// are shared. SetUp therefore starts from an empty selection and notes the undo position, and
// TearDown clears what the test left there.
class PerLineControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        // Each polygon must give one line per edge, because the tests index m_LineList directly; a
        // failure here stops the test before it reads past the end.
        ASSERT_EQ(left.m_LineList.size(), 4u);
        ASSERT_EQ(other.m_LineList.size(), 3u);
        page.resize(280, 200);
        page.move(60, 60);
        page.show();
        page.activateWindow();
        // Typed keys need the focus, which a window gets only once it is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so right goes before left. The link is cut
        // first, or left would still point at a destroyed twin.
        left.SetTwin(nullptr);
        Library::DeselectAll();
        // The editor outlives the pieces edited here, so their undo records are dropped before the
        // pieces go.
        editor->RemoveGarmentUndoRecords();
    }
    // Counted from the position noted in SetUp, since the shared stack need not start at zero. It
    // falls again after an Undo, so the tests read it before undoing.
    int Steps() const { return UndoStackPosition(*editor) - start; }
    // Reads all lines of the piece, selected or not, so a test also sees whether an unselected
    // line was changed by mistake.
    static std::vector<bool> Elastic(Pattern& piece)
    {
        std::vector<bool> flags;
        for (Line* line : piece.m_LineList)
            flags.push_back(line->m_Elastic);
        return flags;
    }

    PatternEditor* editor = nullptr;
    // Declared before page, so it is constructed before the page and destroyed after it.
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    Pattern left{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern right{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Pattern other{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}}};
    LinePage page;
    int start = 0;
};

} // namespace PerLineControlsTestDetail

using namespace PerLineControlsTestDetail;

TEST_F(PerLineControls, ACheckBoxShowsTheFirstLineMarksMixedLinesAndIsUndoneShapeByShape)
{
    // No selected line: the rows hide.
    page.SetTargetElements({&left});
    EXPECT_FALSE(page.elastic->ownerItem->isVisible());

    // The selected lines read false (left 1), false (other 0) and true (other 2): the first value
    // is off while the values still differ, which tells "shows the first" apart from "shows
    // mixed".
    left.m_LineList[1]->Select();
    other.m_LineList[0]->Select();
    other.m_LineList[2]->Select();
    other.m_LineList[2]->m_Elastic = true;
    page.SetTargetElements({&left, &other});
    EXPECT_TRUE(page.elastic->ownerItem->isVisible());
    EXPECT_FALSE(page.elastic->checkBox->isChecked()) << "the first selected line of the first piece";
    EXPECT_EQ(page.elastic->label->styleSheet(), QStringLiteral("color: %1;").arg(kError.name()));
    // The style sheet only tells which colour was asked for; the picture shows that the caption is
    // really painted in it.
    const QImage shot = Grab(&page, QStringLiteral("per-line-mixed"));
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, page.elastic->label), kError, 40), 5);

    // The click goes near the left edge, where the indicator is. A check box stretched wider than
    // its text ignores clicks in the empty part, so its centre could miss.
    QTest::mouseClick(page.elastic->checkBox, Qt::LeftButton, {}, QPoint(8, page.elastic->checkBox->height() / 2));
    // The box was off, so one click turns on the three selected lines; left 0, 2 and 3 and other 1
    // stay off.
    EXPECT_EQ(Elastic(left), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Elastic(other), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(page.elastic->checkBox->text(), QStringLiteral("On"));
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(Elastic(left), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Elastic(other), (std::vector<bool>{false, false, true}));
    editor->Redo();
    EXPECT_EQ(Elastic(other), (std::vector<bool>{true, false, true}));

    // No "Select All with Same Property" on a per-line row.
    QTest::mouseClick(page.elastic->label, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(PerLineControls, ADragOfTheStrengthIsOneStepBackToThePressTimeLinesOfThePieceAndItsTwin)
{
    // Only left's line is selected below, yet right takes and returns one entry as well: the
    // twin's matching line counts as selected.
    left.SetTwin(&right);
    left.m_LineList[0]->Select();
    left.SetStrengthPerLine({10});
    right.SetStrengthPerLine({10});
    page.SetTargetElements({&left});
    ASSERT_EQ(page.strength->spinBox->value(), 10);
    QSlider* slider = page.strength->hSlider;
    const int y = slider->height() / 2;
    // With a range of 0 to 100 the value 10 puts the handle about a tenth along, for example x =
    // 20 on a slider 200 wide. The press must hit the handle, since a press on the groove starts
    // no drag.
    const QPoint handle(slider->width() * 10 / 100, y);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    ASSERT_TRUE(slider->isSliderDown());
    for (int x = handle.x(); x < slider->width() / 2; x += 10) {
        // A move has no button of its own, but the left one is held, as in a real drag. The steps
        // of 10 pixels change the value many times before the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), slider->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    const int dragged = slider->value();
    // The exact value depends on the style's handle size, so the test only asks for a clear move
    // away from 10 and compares the pieces with what the slider reports.
    EXPECT_GT(dragged, 30);
    EXPECT_EQ(left.GetStrength(), (std::vector<int>{dragged}));
    EXPECT_EQ(right.GetStrength(), (std::vector<int>{dragged})) << "the twin's line follows live";
    // The pieces already carry the dragged value, but nothing is recorded until the button is
    // released.
    EXPECT_EQ(Steps(), 0);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, y));
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    // Back to the value at the press, not to one of the values passed during the drag.
    EXPECT_EQ(left.GetStrength(), (std::vector<int>{10}));
    EXPECT_EQ(right.GetStrength(), (std::vector<int>{10}));
}

TEST_F(PerLineControls, AWholeNumberSliderShowsAMillimetreValueTruncatedAndReturnAlignsTheShapes)
{
    left.m_LineList[0]->Select();
    other.m_LineList[0]->Select();
    left.SetSeamTapingWidthPerLine({2.9f});
    other.SetSeamTapingWidthPerLine({7.f});
    page.SetTargetElements({&left, &other});
    // 2.9 is cut to 2, where rounding would give 3; the 7 of the second piece does not show
    // because left comes first.
    EXPECT_EQ(page.width->spinBox->value(), 2);

    // Return on the shown number puts it on the lines that differ, as one step.
    QWidget* edit = page.width->spinBox->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    // Nothing is typed, so the number in the box is unchanged; Return alone must still write it,
    // turning 2.9 and 7 both into 2.
    QTest::keyClick(page.width->spinBox, Qt::Key_Return);
    EXPECT_EQ(left.GetSeamTapingWidth(), (std::vector<float>{2.f}));
    EXPECT_EQ(other.GetSeamTapingWidth(), (std::vector<float>{2.f}));
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    // The undo brings back the stored 2.9, not the 2 that was shown.
    EXPECT_EQ(left.GetSeamTapingWidth(), (std::vector<float>{2.9f}));
    EXPECT_EQ(other.GetSeamTapingWidth(), (std::vector<float>{7.f}));
}

TEST_F(PerLineControls, ASegmentLengthTypedIntoTheDecimalBoxReachesTheSelectedLinesOfThePieceAndItsTwin)
{
    // A local control, destroyed before the fixture's page, so the page does not delete it.
    VLDoubleSpinboxVT<Shape2D, float> length(
        [](Shape2D& s, float v) { s.SetSegmentLength(v); }, [](Shape2D& s) { return s.GetSegmentLength(); },
        [](Shape2D& s, const std::vector<float>& v) { s.SetSegmentLengthPerLine(v); }, QStringLiteral("Segment Length"),
        nullptr);
    VLPropertyItem* row = page.AddPropertyItem(&length, page.GetBaseLayout(), false);
    // The page is already visible, and Qt does not show a child added to a visible widget by
    // itself.
    row->show();
    left.SetTwin(&right);
    left.m_LineList[0]->Select();
    length.SetTargetElements({&left});
    // Guards the front() calls below, which need at least one entry.
    ASSERT_EQ(left.GetSegmentLength().size(), 1u);
    const float before = left.GetSegmentLength().front();
    EXPECT_FLOAT_EQ(static_cast<float>(length.spinBox->value()), before);

    QLineEdit* edit = length.spinBox->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    // Selects the old text so that the typed number replaces it instead of being inserted at the
    // click position.
    QTest::keyClick(length.spinBox, Qt::Key_A, Qt::ControlModifier);
    // Half of the measured length always differs from it, whatever the piece starts with. The text
    // has at most six significant digits, hence the tolerance in the checks below.
    QTest::keyClicks(length.spinBox, QString::number(before / 2.f));
    QTest::keyClick(length.spinBox, Qt::Key_Return);
    EXPECT_NEAR(left.GetSegmentLength().front(), before / 2.f, 1e-3f);
    EXPECT_NEAR(right.GetSegmentLength().front(), before / 2.f, 1e-3f) << "the twin's line too";
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_NEAR(left.GetSegmentLength().front(), before, 1e-3f);
    EXPECT_NEAR(right.GetSegmentLength().front(), before, 1e-3f);

    // No menu on a per-line row.
    QTest::mouseClick(length.label, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
