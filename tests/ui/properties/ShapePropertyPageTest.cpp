// The internal-shape page as a person uses it: the rows the standard feature switches give (name,
// line length, elastic, fold, curved side), the groups that fit the selection, the summed line
// length in the display unit, fold values that differ as shown, a typed ratio that shows every row
// anew, and, with the seam-taping and fabric-over switches on, their rows for outlines, holes and
// closed regions. Real mouse and key events, screenshot checked.
#include "support/ImageShots.h"
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/ShapePropertyWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLCheckboxVT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinSliderVT.h"
#include "ui/widgets/PlugIn.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

using namespace Velira;
using namespace WidgetShots;

namespace ShapePropertyPageTestDetail {

// The control of the page whose caption reads so, or null.
template <typename Control>
Control* Row(QWidget& page, const QString& caption)
{
    for (QWidget* widget : page.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<Control*>(widget); control != nullptr && control->label->text() == caption)
            return control;
    return nullptr;
}

// The captions of the page's rows that show, top to bottom.
QStringList ShownCaptions(QWidget& page)
{
    std::vector<std::pair<int, QString>> rows;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->isVisibleTo(&page) && label->objectName() == QStringLiteral("label") && !label->text().isEmpty())
            rows.emplace_back(label->mapTo(&page, QPoint(0, 0)).y(), label->text());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList captions;
    for (const auto& row : rows)
        captions << row.second;
    return captions;
}

class ShapePropertyPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        unit = Library::GetState().lengthUnit;
        Library::GetState().lengthUnit = 4;
        if (Library::GetCurrentFabric() == nullptr)
            Library::CreateDefaultFabric();
        editor->patterns = {&piece};
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::GetState().lengthUnit = unit;
        Library::DeselectAll();
        editor->patterns.clear();
        editor->RemoveGarmentUndoRecords();
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    static bool Mixed(QLabel* caption)
    {
        return caption->styleSheet() == QStringLiteral("color: %1;").arg(kError.name());
    }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    // 123.456 x 60: its first line measures 123.456 mm.
    Pattern piece{std::vector<vec2>{{0, 0}, {123.456f, 0}, {123.456f, 60}, {0, 60}}};
    std::uint32_t unit = 4;
    int start = 0;
};

} // namespace ShapePropertyPageTestDetail

using namespace ShapePropertyPageTestDetail;

TEST_F(ShapePropertyPage, TheStandardSwitchesGiveNameLengthElasticFoldAndCurvedSide)
{
    ASSERT_FALSE(PlugIn::IsOn(PlugIn::kSeamTaping));
    ASSERT_FALSE(PlugIn::IsOn(PlugIn::kBondSkive));
    ShapePropertyWidget page(nullptr);
    EXPECT_EQ(page.objectName(), QStringLiteral("ShapePropertyWidget"));
    EXPECT_EQ(page.GetSeamTapingRow(), nullptr);
    EXPECT_EQ(page.GetPutFabricOverRow(), nullptr);
    EXPECT_EQ(page.GetShaveFabricOffRow(), nullptr);
    EXPECT_EQ(page.GetPhysicalPage(), nullptr);
    ShowActive(page, QSize(340, 640));

    // An internal shape with a selected line, and the piece's line beside it: every group applies.
    Shape2D* inner = AddInternalShape(piece, {{20, 10}, {60, 10}, {60, 40}});
    inner->m_IsHole = true;
    inner->m_LineList[0]->Select();
    piece.m_LineList[0]->Select();
    page.SetTargetElements({inner, &piece});
    EXPECT_TRUE(page.isVisible());
    page.GetElasticRow()->OpenSubItem();
    page.GetCurvedSideRow()->OpenSubItem();
    QApplication::processEvents();
    const QStringList expected = {QObject::tr("Name"),
                                  QObject::tr("Line Length"),
                                  QObject::tr("Elastic"),
                                  QObject::tr("Fold Strength"),
                                  QObject::tr("Fold Angle"),
                                  QObject::tr("Fold Rendering"),
                                  QObject::tr("Curved Side Geometry")};
    QStringList shown = ShownCaptions(page);
    for (const QString& caption : expected)
        EXPECT_TRUE(shown.contains(caption)) << caption.toStdString() << " in " << shown.join('|').toStdString();
    EXPECT_LT(shown.indexOf(QObject::tr("Elastic")), shown.indexOf(QObject::tr("Fold Strength")));
    EXPECT_LT(shown.indexOf(QObject::tr("Fold Rendering")), shown.indexOf(QObject::tr("Curved Side Geometry")));
    EXPECT_TRUE(page.GetFoldRow()->isVisible());
    EXPECT_TRUE(page.GetCurvedSideRow()->isVisible());
    const QImage shot = Grab(&page, QStringLiteral("ShapePropertyPage"));
    EXPECT_EQ(shot.size(), page.size() * shot.devicePixelRatio());
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, page.GetLineLength())), 2);

    // Outlines only: no fold; the curved side only while a line of the outline is selected.
    Library::DeselectAll();
    page.SetTargetElements({&piece});
    EXPECT_FALSE(page.GetFoldRow()->isVisible());
    EXPECT_FALSE(page.GetCurvedSideRow()->isVisible());
    EXPECT_FALSE(page.GetElasticRow()->isVisible());
    piece.m_LineList[0]->Select();
    page.SetTargetElements({&piece});
    EXPECT_TRUE(page.GetCurvedSideRow()->isVisible());
    EXPECT_TRUE(page.GetElasticRow()->isVisible());

    // An internal shape that is no hole: its lines take no curved side.
    Library::DeselectAll();
    inner->m_IsHole = false;
    inner->m_LineList[0]->Select();
    page.SetTargetElements({inner});
    EXPECT_TRUE(page.GetFoldRow()->isVisible());
    EXPECT_FALSE(page.GetCurvedSideRow()->isVisible());

    // Nothing: the page hides.
    page.SetTargetElements({});
    EXPECT_FALSE(page.isVisible());
}

TEST_F(ShapePropertyPage, TheSelectedLinesAddUpInTheDisplayUnit)
{
    ShapePropertyWidget page(nullptr);
    ShowActive(page, QSize(340, 640));
    const auto text = [&] { return page.GetLineLength()->ui.lineEdit->text(); };
    page.SetTargetElements({&piece});
    EXPECT_EQ(text(), QStringLiteral("0.00mm"));
    EXPECT_TRUE(page.GetLineLength()->ui.lineEdit->isReadOnly());

    piece.m_LineList[0]->Select();
    const struct
    {
        std::uint32_t unit;
        QString text;
    } units[] = {{4, QStringLiteral("123.46mm")}, {3, QStringLiteral("12.35cm")}};
    for (const auto& c : units) {
        Library::GetState().lengthUnit = c.unit;
        page.SetTargetElements({&piece});
        EXPECT_EQ(text(), c.text);
    }
    Library::GetState().lengthUnit = 4;
    // Another selected line of 60 mm joins the sum.
    piece.m_LineList[1]->Select();
    page.SetTargetElements({&piece});
    EXPECT_EQ(text(), QStringLiteral("183.46mm"));
}

TEST_F(ShapePropertyPage, FoldValuesThatDifferAsShownAreMarkedAndATypedValueReachesBoth)
{
    ShapePropertyWidget page(nullptr);
    ShowActive(page, QSize(340, 640));
    Shape2D* first = AddInternalShape(piece, {{10, 10}, {40, 10}, {40, 40}});
    Shape2D* second = AddInternalShape(piece, {{60, 10}, {90, 10}, {90, 40}});
    first->m_BendingScale = 2.f;  // shown as 10
    second->m_BendingScale = 3.f; // shown as 15
    auto* strength = Row<VLSpinSliderT<Shape2D, int>>(page, QObject::tr("Fold Strength"));
    auto* angle = Row<VLSpinSliderT<Shape2D, int>>(page, QObject::tr("Fold Angle"));
    ASSERT_TRUE(strength && angle);
    EXPECT_EQ(strength->spinBox->maximum(), 100);
    EXPECT_EQ(angle->spinBox->maximum(), 360);
    page.SetTargetElements({first, second});
    EXPECT_TRUE(Mixed(strength->label));
    EXPECT_FALSE(Mixed(angle->label));
    {
        const QImage shot = Grab(&page, QStringLiteral("ShapePropertyPageMixedFold"));
        EXPECT_GT(PixelsNear(shot, AreaIn(&page, strength->label), kError, 40), 5);
    }

    // The same strength typed over both, as one undo step.
    TypeAndCommit(strength->spinBox, QStringLiteral("40"));
    EXPECT_EQ(GetFoldStrengthLevel(first), 40);
    EXPECT_EQ(GetFoldStrengthLevel(second), 40);
    EXPECT_EQ(Steps(), 1);
    page.SetTargetElements({first, second});
    EXPECT_FALSE(Mixed(strength->label));
    editor->Undo();
    EXPECT_EQ(GetFoldStrengthLevel(first), 10);
    EXPECT_EQ(GetFoldStrengthLevel(second), 15);

    // A piece first: the collectors take no value, so nothing is marked.
    page.SetTargetElements({&piece, first, second});
    EXPECT_TRUE(page.GetFoldRow()->isVisible());
}

TEST_F(ShapePropertyPage, ATypedRatioShowsEveryRowAnew)
{
    ShapePropertyWidget page(nullptr);
    ShowActive(page, QSize(340, 640));
    Line& line = *piece.m_LineList[0];
    line.m_Elastic = true;
    line.m_ElasticRatio = 0.8f;
    line.Select();
    page.SetTargetElements({&piece});
    page.GetElasticRow()->OpenSubItem();
    auto* ratio = Row<VLSpinSliderVT<Shape2D, int>>(page, QObject::tr("Ratio"));
    auto* curved = Row<VLCheckboxVT<Shape2D, bool>>(page, QObject::tr("Curved Side Geometry"));
    ASSERT_TRUE(ratio && curved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ratio->spinBox->isVisible(); }));
    EXPECT_EQ(ratio->spinBox->value(), 80);
    EXPECT_FALSE(curved->checkBox->isChecked());

    // Changed behind the page's back: only a refresh of the whole page shows it.
    line.m_CurvedSideGeometry = true;
    TypeAndCommit(ratio->spinBox, QStringLiteral("50"));
    EXPECT_NEAR(line.m_ElasticRatio, 0.5f, 1e-6f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(curved->checkBox->isChecked());
}

// With the seam-taping and fabric-over switches on: the tape rows for outlines and holes, the
// fabric-over rows for closed regions that are no holes, the physical page while the layer is put
// over, the percent while the fabric is shaved off.
TEST_F(ShapePropertyPage, TheSwitchedGroupsFitOutlinesHolesAndRegions)
{
    struct SwitchesOn
    {
        SwitchesOn()
        {
            PlugIn::SetOn(PlugIn::kSeamTaping, true);
            PlugIn::SetOn(PlugIn::kBondSkive, true);
        }
        ~SwitchesOn()
        {
            PlugIn::SetOn(PlugIn::kSeamTaping, false);
            PlugIn::SetOn(PlugIn::kBondSkive, false);
        }
    } on;
    ShapePropertyWidget page(nullptr);
    ASSERT_NE(page.GetSeamTapingRow(), nullptr);
    ASSERT_NE(page.GetPutFabricOverRow(), nullptr);
    ShowActive(page, QSize(340, 760));
    EXPECT_EQ(page.GetPercent()->spinBox->minimum(), 10);
    EXPECT_NE((Row<VLSpinSliderVT<Shape2D, float>>(page, QObject::tr("Stretch (g/s^2)"))), nullptr);

    Shape2D* region = AddInternalShape(piece, {{10, 10}, {40, 10}, {40, 40}});
    Shape2D* hole = AddInternalShape(piece, {{60, 10}, {90, 10}, {90, 40}});
    hole->m_IsHole = true;
    const struct
    {
        const char* what;
        std::vector<Element*> targets;
        bool taping, fabricOver;
    } cases[] = {
        {"outline", {&piece}, true, false},
        {"hole", {hole}, true, false},
        {"region", {region}, false, true},
    };
    for (const auto& c : cases) {
        page.SetTargetElements(c.targets);
        EXPECT_EQ(page.GetSeamTapingRow()->isVisible(), c.taping) << c.what;
        EXPECT_EQ(page.GetPutFabricOverRow()->isVisible(), c.fabricOver) << c.what;
        EXPECT_EQ(page.GetShaveFabricOffRow()->isVisible(), c.fabricOver) << c.what;
    }

    // Putting fabric over the region with the mouse: one step that gives it a layer, which the
    // physical page then edits.
    region->Select();
    page.SetTargetElements({region});
    EXPECT_FALSE(page.GetPhysicalPage()->isVisible());
    QCheckBox* over = page.GetPutFabricOver()->checkBox;
    QTest::mouseClick(over, Qt::LeftButton, {}, QPoint(4, over->height() / 2));
    EXPECT_TRUE(IsBond(region));
    EXPECT_EQ(Steps(), 1);
    page.SetTargetElements({region});
    EXPECT_TRUE(page.GetPhysicalPage()->isVisible());
    EXPECT_EQ(page.GetPhysicalPage()->GetTargetElements(), std::vector<Element*>{region->GetOwnFabric()});

    // Shaving off shows the percent.
    EXPECT_FALSE(page.GetPercent()->isVisible());
    QCheckBox* shave = page.GetShaveFabricOff()->checkBox;
    QTest::mouseClick(shave, Qt::LeftButton, {}, QPoint(4, shave->height() / 2));
    page.SetTargetElements({region});
    EXPECT_TRUE(IsSkive(region));
    EXPECT_TRUE(page.GetPercent()->isVisibleTo(&page));
    const QImage shot = Grab(&page, QStringLiteral("ShapePropertyPageFabricOver"));
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, page.GetPutFabricOverRow())), 2);
}
