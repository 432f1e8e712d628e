// The pattern page's "Selected Line" section as a person uses it: the flat and draped lengths of
// the selected lines in the display unit, with the mirrored lines of symmetric pieces; the per-line
// rows marking lines that differ as they are shown (strength in millions, curvature 0 on a straight
// line); the curved-side row only for outlines and holes; and a typed ratio that shows the segment
// and total lengths anew at once, as one undo step. Real mouse and key events, screenshot checked.
#include "support/ImageShots.h"
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/VLCheckboxVT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLDoubleSpinboxVT.h"
#include "ui/properties/VLSpinSliderVT.h"
#include "ui/widgets/PlugIn.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

using namespace Velira;
using namespace WidgetShots;

namespace SelectedLineSectionTestDetail {

// The per-line control of the page whose caption reads so.
template <typename Control>
Control* LineRow(QWidget& page, const QString& caption)
{
    for (QWidget* widget : page.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<Control*>(widget); control != nullptr && control->label->text() == caption)
            return control;
    ADD_FAILURE() << "no row " << caption.toStdString();
    return nullptr;
}

QString Text(VLEditor* editor)
{
    return editor->ui.lineEdit->text();
}

class SelectedLineSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        unit = Library::GetState().lengthUnit;
        Library::GetState().lengthUnit = 4;
        left.SetTwin(&right);
        editor->patterns = {&solo, &left, &right};
        ShowActive(page, QSize(340, 760));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::GetState().lengthUnit = unit;
        left.SetTwin(nullptr);
        Library::DeselectAll();
        editor->patterns.clear();
        editor->RemoveGarmentUndoRecords();
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    bool Mixed(QLabel* caption) const
    {
        return caption->styleSheet() == QStringLiteral("color: %1;").arg(kError.name());
    }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    // 100 x 50: lines of 100, 50, 100 and 50 mm.
    Pattern solo{std::vector<vec2>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}};
    Pattern left{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern right{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    PatternPropertyWidget page{nullptr};
    std::uint32_t unit = 4;
    int start = 0;
};

} // namespace SelectedLineSectionTestDetail

using namespace SelectedLineSectionTestDetail;

TEST_F(SelectedLineSection, TheLengthsOfTheSelectedLinesInTheDisplayUnit)
{
    // No selected line: zero lengths, no symmetric rows, no per-line rows.
    page.SetTargetElements({&solo});
    EXPECT_TRUE(page.GetSelectedLineSection()->isVisible());
    EXPECT_EQ(Text(page.Get2DLineLength()), QStringLiteral("0.00mm"));
    EXPECT_EQ(Text(page.Get3DLineLength()), QStringLiteral("0.00mm"));
    EXPECT_TRUE(page.Get2DLineLength()->ui.lineEdit->isReadOnly());
    EXPECT_FALSE(page.GetSymmetric2DRow()->isVisible());
    EXPECT_FALSE(page.GetSymmetric3DRow()->isVisible());
    EXPECT_FALSE(page.GetElasticRow()->isVisible());
    EXPECT_FALSE(page.GetCurvedSideRow()->isVisible());

    // Two lines, 100 and 50 mm; on the draped cloth the first measures 7 mm, the second nothing.
    solo.m_LineList[0]->Select();
    solo.m_LineList[1]->Select();
    solo.positions3D = {0, 0, 0, 3, 0, 0, 3, 4, 0};
    solo.m_LineList[0]->m_MeshPointIndexes = {0, 1, 2};
    solo.m_LineList[0]->m_MeshPointFlags = {true, true, true};
    page.SetTargetElements({&solo});
    EXPECT_EQ(Text(page.Get2DLineLength()), QStringLiteral("150.00mm"));
    EXPECT_EQ(Text(page.Get3DLineLength()), QStringLiteral("7.00mm"));
    EXPECT_TRUE(page.GetElasticRow()->isVisible());
    EXPECT_TRUE(page.GetCurvedSideRow()->isVisible());
    Library::GetState().lengthUnit = 3;
    page.SetTargetElements({&solo});
    EXPECT_EQ(Text(page.Get2DLineLength()), QStringLiteral("15.00") + Library::GetUnitSuffix());
    EXPECT_EQ(Library::GetUnitSuffix(), QStringLiteral("cm"));
    Library::GetState().lengthUnit = 4;

    // A symmetric piece: its mirrored line counts in the symmetric rows unless it is selected
    // itself, when it counts as a line of its own.
    Library::DeselectAll();
    left.m_LineList[0]->Select();
    page.SetTargetElements({&left});
    EXPECT_TRUE(page.GetSymmetric2DRow()->isVisible());
    EXPECT_TRUE(page.GetSymmetric3DRow()->isVisible());
    EXPECT_EQ(Text(page.Get2DLineLength()), QStringLiteral("100.00mm"));
    EXPECT_EQ(Text(page.GetSymmetric2DLineLength()), QStringLiteral("200.00mm"));
    right.m_LineList[0]->SelectSelfOnly();
    page.SetTargetElements({&left, &right});
    EXPECT_EQ(Text(page.Get2DLineLength()), QStringLiteral("200.00mm"));
    EXPECT_EQ(Text(page.GetSymmetric2DLineLength()), QStringLiteral("200.00mm"));
    const QImage shot = Grab(&page, QStringLiteral("SelectedLineSection"));
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, page.GetSymmetric2DLineLength())), 2);
}

TEST_F(SelectedLineSection, LinesThatDifferAsShownAreMarkedAndTheCurvedSideRowFitsTheShape)
{
    auto* strength = LineRow<VLSpinSliderVT<Shape2D, int>>(page, QStringLiteral("Strength"));
    auto* curvature = LineRow<VLSpinSliderVT<Shape2D, int>>(page, QStringLiteral("Curvature (%)"));
    ASSERT_TRUE(strength && curvature);
    EXPECT_EQ(strength->spinBox->minimum(), 1);
    EXPECT_EQ(strength->spinBox->maximum(), 100);
    EXPECT_EQ(strength->hSlider->pageStep(), 9);

    const struct
    {
        float first, second;
        int shown;
        bool mixed;
    } strengths[] = {{20e6f, 30e6f, 20, true}, {20e6f, 20.5e6f, 20, false}};
    solo.m_LineList[0]->Select();
    solo.m_LineList[1]->Select();
    for (const auto& c : strengths) {
        SCOPED_TRACE(c.second);
        solo.m_LineList[0]->m_Elastic = solo.m_LineList[1]->m_Elastic = true;
        solo.m_LineList[0]->m_Strength = c.first;
        solo.m_LineList[1]->m_Strength = c.second;
        page.SetTargetElements({&solo});
        EXPECT_EQ(strength->spinBox->value(), c.shown);
        EXPECT_EQ(Mixed(strength->label), c.mixed);
    }

    // A curved line of curvature 40 beside a straight one: 40 and 0.
    solo.m_LineList[0]->m_CurvedSideGeometry = true;
    solo.m_LineList[0]->m_Curvature = 40;
    solo.m_LineList[1]->m_CurvedSideGeometry = false;
    solo.m_LineList[1]->m_Curvature = 40;
    page.SetTargetElements({&solo});
    EXPECT_TRUE(page.GetCurvedSideRow()->isVisible());
    EXPECT_TRUE(Mixed(curvature->label));
    page.GetCurvedSideRow()->OpenSubItem();
    {
        const QImage shot = Grab(&page, QStringLiteral("SelectedLineMixedCurvature"));
        EXPECT_GT(PixelsNear(shot, AreaIn(&page, curvature->label), kError, 40), 5);
    }

    // Lines of an internal shape only: no curved side, unless the shape is a hole.
    Library::DeselectAll();
    Shape2D* inner = AddInternalShape(solo, {{20, 10}, {60, 10}, {60, 40}});
    inner->m_LineList[0]->Select();
    page.SetTargetElements({inner});
    EXPECT_TRUE(page.GetElasticRow()->isVisible());
    EXPECT_FALSE(page.GetCurvedSideRow()->isVisible());
    inner->m_IsHole = true;
    page.SetTargetElements({inner});
    EXPECT_TRUE(page.GetCurvedSideRow()->isVisible());
}

TEST_F(SelectedLineSection, ATypedRatioShowsTheSegmentAndTotalLengthsAnewAsOneStep)
{
    Line& line = *solo.m_LineList[0];
    line.m_Elastic = true;
    line.m_ElasticRatio = 0.8f;
    line.Select();
    page.SetTargetElements({&solo});
    page.GetElasticRow()->OpenSubItem();
    auto* ratio = LineRow<VLSpinSliderVT<Shape2D, int>>(page, QStringLiteral("Ratio"));
    auto* segment = LineRow<VLDoubleSpinboxVT<Shape2D, float>>(page, QStringLiteral("Segment Length (mm)"));
    auto* total = LineRow<VLDoubleSpinboxT<Shape2D, float>>(page, QStringLiteral("Total Length (mm)"));
    ASSERT_TRUE(ratio && segment && total);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ratio->spinBox->isVisible(); }));
    EXPECT_EQ(ratio->spinBox->value(), 80);
    EXPECT_NEAR(segment->spinBox->value(), 80.0, 1e-3);
    EXPECT_NEAR(total->spinBox->value(), 80.0, 1e-3);

    TypeAndCommit(ratio->spinBox, QStringLiteral("50"));
    EXPECT_NEAR(line.m_ElasticRatio, 0.5f, 1e-6f);
    EXPECT_NEAR(segment->spinBox->value(), 50.0, 1e-3) << "shown anew at once";
    EXPECT_NEAR(total->spinBox->value(), 50.0, 1e-3);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_NEAR(line.m_ElasticRatio, 0.8f, 1e-6f);

    // A typed total scales the ratio of the selected lines.
    page.SetTargetElements({&solo});
    TypeAndCommit(total->spinBox, QStringLiteral("60"));
    EXPECT_NEAR(line.m_ElasticRatio, 0.6f, 1e-4f);
    EXPECT_EQ(ratio->spinBox->value(), 60);
}

// A typed total gives the selected lines one ratio; its undo gives every line, the mirrored line of
// a symmetric piece too, the ratio it had, not the old total spread over them again.
TEST_F(SelectedLineSection, UndoingATypedTotalGivesEachLineItsOwnRatioBack)
{
    Line& longer = *solo.m_LineList[0];  // 100 mm
    Line& shorter = *solo.m_LineList[1]; // 50 mm
    longer.m_Elastic = shorter.m_Elastic = true;
    longer.m_ElasticRatio = 1.f;
    shorter.m_ElasticRatio = 0.8f;
    longer.Select();
    shorter.Select();
    page.SetTargetElements({&solo});
    page.GetElasticRow()->OpenSubItem();
    auto* ratio = LineRow<VLSpinSliderVT<Shape2D, int>>(page, QStringLiteral("Ratio"));
    auto* total = LineRow<VLDoubleSpinboxT<Shape2D, float>>(page, QStringLiteral("Total Length (mm)"));
    ASSERT_TRUE(ratio && total);
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->spinBox->isVisible(); }));
    EXPECT_NEAR(total->spinBox->value(), 140.0, 1e-3);
    EXPECT_TRUE(Mixed(ratio->label));

    TypeAndCommit(total->spinBox, QStringLiteral("75"));
    EXPECT_NEAR(longer.m_ElasticRatio, 0.5f, 1e-5f);
    EXPECT_NEAR(shorter.m_ElasticRatio, 0.5f, 1e-5f);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_FLOAT_EQ(longer.m_ElasticRatio, 1.f);
    EXPECT_FLOAT_EQ(shorter.m_ElasticRatio, 0.8f);
    page.SetTargetElements({&solo});
    EXPECT_NEAR(total->spinBox->value(), 140.0, 1e-3);
    EXPECT_TRUE(Mixed(ratio->label)) << "the lines differ again";
    editor->Redo();
    EXPECT_NEAR(longer.m_ElasticRatio, 0.5f, 1e-5f);
    EXPECT_NEAR(shorter.m_ElasticRatio, 0.5f, 1e-5f);

    // A line of one half of a symmetric piece: its mirrored line takes the total's ratio with it,
    // and each gets its own back.
    Library::DeselectAll();
    Line& half = *left.m_LineList[0];
    Line& mirrored = *right.m_LineList[0];
    half.m_Elastic = mirrored.m_Elastic = true;
    half.m_ElasticRatio = 0.9f;
    mirrored.m_ElasticRatio = 0.7f;
    half.Select();
    page.SetTargetElements({&left});
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->spinBox->isVisible(); }));
    TypeAndCommit(total->spinBox, QStringLiteral("120"));
    EXPECT_NEAR(half.m_ElasticRatio, 0.6f, 1e-5f);
    EXPECT_NEAR(mirrored.m_ElasticRatio, 0.6f, 1e-5f);
    editor->Undo();
    EXPECT_FLOAT_EQ(half.m_ElasticRatio, 0.9f);
    EXPECT_FLOAT_EQ(mirrored.m_ElasticRatio, 0.7f);
}

// With the seam-taping switch on: the check box tapes the selected lines of a piece as one step
// that rebuilds the cloth, and the tape page under it edits the new tape. Off (as the program
// starts), the rows are not built at all.
TEST(SelectedLineSeamTaping, TheSwitchBuildsTheRowsAndTheirTapePageFollowsTheSelectedTapes)
{
    EXPECT_EQ(PatternPropertyWidget(nullptr).GetSeamTapingRow(), nullptr);
    ASSERT_FALSE(PlugIn::IsOn(PlugIn::kSeamTaping));
    // On while the page lives: its handler asks the switch every time.
    struct SwitchOn
    {
        SwitchOn() { PlugIn::SetOn(PlugIn::kSeamTaping, true); }
        ~SwitchOn() { PlugIn::SetOn(PlugIn::kSeamTaping, false); }
    } on;
    PatternPropertyWidget page(nullptr);
    ASSERT_NE(page.GetSeamTapingRow(), nullptr);
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    const int start = UndoStackPosition(*editor);

    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    editor->patterns = {&piece};
    piece.m_LineList[1]->Select();
    ShowActive(page, QSize(340, 760));
    page.SetTargetElements({&piece});
    auto* taping = LineRow<VLCheckboxVT<Shape2D, bool>>(page, QStringLiteral("Seam Taping"));
    auto* physical = page.findChild<PagePhysical*>();
    ASSERT_TRUE(taping && physical);
    EXPECT_TRUE(page.GetSeamTapingRow()->isVisible());
    EXPECT_FALSE(taping->checkBox->isChecked());
    EXPECT_FALSE(physical->isVisible()) << "closed under an unchecked box";

    QTest::mouseClick(taping->checkBox, Qt::LeftButton, {}, QPoint(8, taping->checkBox->height() / 2));
    Line& line = *piece.m_LineList[1];
    EXPECT_TRUE(line.m_SeamTaping);
    ASSERT_NE(line.m_SeamTapeFabric, nullptr);
    EXPECT_FALSE(piece.m_LineList[0]->m_SeamTaping) << "only the selected line";
    EXPECT_EQ(UndoStackPosition(*editor) - start, 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 5);
    EXPECT_EQ(physical->GetTargetElements(), std::vector<Element*>{line.m_SeamTapeFabric});
    EXPECT_TRUE(physical->isVisible()) << "opened with the check";

    editor->Undo();
    EXPECT_FALSE(line.m_SeamTaping);
    Library::DeselectAll();
    editor->patterns.clear();
    editor->RemoveGarmentUndoRecords();
}
