// The general page's grid, snapping and display rows on the pattern editor as a person uses them:
// each click or typed length one undo step of level 0, the lengths in the display unit and never
// below 0.1 mm, the display switches acting on their own bits of the editor's drawing word.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace GridSectionTestDetail {

const char* const kChecks[] = {"Grid",         "Activate Grid", "Activate Snapping", "Pattern Name",
                               "Base Line",    "Line Length",   "Seam Line Length",  "Mesh",
                               "Picking Point"};

class GridSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        savedUnit = Library::GetState().lengthUnit;
        saved = {editor->m_ShowGrid,     editor->m_SnapToGrid,   editor->m_Snapping,    editor->m_DisplayFlags,
                 editor->m_ShowBaseLine, editor->m_GridDistance, editor->m_ArrowKeyStep};
        Build(4);
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        editor->RemoveGarmentUndoRecords();
        page.reset();
        Library::GetState().lengthUnit = savedUnit;
        editor->m_ShowGrid = saved.grid;
        editor->m_SnapToGrid = saved.active;
        editor->m_Snapping = saved.snapping;
        editor->m_DisplayFlags = saved.flags;
        editor->m_ShowBaseLine = saved.baseLine;
        editor->m_GridDistance = saved.distance;
        editor->m_ArrowKeyStep = saved.step;
    }
    // The unit is read when the page is built, as at the program's start.
    void Build(std::uint32_t unit)
    {
        Library::GetState().lengthUnit = unit;
        page = std::make_unique<PropertyEditorWidget>();
        ShowActive(*page, QSize(320, 640));
        page->SetTargetElements({editor});
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    VLCheckboxT<PatternEditor, bool>* Check(const QString& caption)
    {
        for (QWidget* widget : page->findChildren<QWidget*>())
            if (auto* control = dynamic_cast<VLCheckboxT<PatternEditor, bool>*>(widget);
                control != nullptr && control->label->text() == caption)
                return control;
        return nullptr;
    }
    static void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

    PatternEditor* editor = nullptr;
    std::uint32_t savedUnit = 4;
    struct
    {
        bool grid, active, snapping;
        std::uint32_t flags;
        bool baseLine;
        float distance, step;
    } saved{};
    std::unique_ptr<PropertyEditorWidget> page;
    int start = 0;
};

} // namespace GridSectionTestDetail

using namespace GridSectionTestDetail;

TEST_F(GridSectionTest, ThePatternEditorShowsItsOptionsAndEachClickIsOneStep)
{
    editor->m_ShowGrid = true;
    editor->m_SnapToGrid = false;
    editor->m_GridDistance = 10.f;
    page->SetTargetElements({editor});
    for (const char* caption : kChecks) {
        auto* row = Check(QLatin1String(caption));
        ASSERT_NE(row, nullptr) << caption;
        EXPECT_TRUE(row->isVisible()) << caption;
    }
    for (VLPropertyItem* section : {page->arrangementSection, page->matrixSection, page->arrangementBVSection,
                                    page->windSection, page->lightSection, page->cameraSection})
        EXPECT_FALSE(section->isVisible());
    EXPECT_EQ(page->gridDistance->label->text(), QStringLiteral("Distance (mm)"));
    EXPECT_EQ(page->arrowKeyStep->label->text(), QStringLiteral("Arrow Key Movement (mm)"));
    EXPECT_TRUE(page->arrowKeyStep->isVisible());
    EXPECT_EQ(Check(QStringLiteral("Grid"))->checkBox->text(), QStringLiteral("On"));
    EXPECT_FALSE(page->gridDistance->isVisible()) << "the distance opens with an active grid";

    // "Activate Grid" clicked on: the grid is active and its distance shows.
    Click(Check(QStringLiteral("Activate Grid"))->checkBox);
    EXPECT_TRUE(editor->IsGridActive());
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->gridDistance->isVisible(); }));
    EXPECT_DOUBLE_EQ(page->gridDistance->spinBox->value(), 10.0);
    const QImage shot = Grab(page.get(), QStringLiteral("property-editor-grid"));
    EXPECT_EQ(shot.size(), page->size() * page->devicePixelRatio());
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);

    // Typed lengths: 0 and a negative step are kept at 0.1 mm.
    TypeAndCommit(page->gridDistance->spinBox, QStringLiteral("25"));
    EXPECT_FLOAT_EQ(editor->m_GridDistance, 25.f);
    TypeAndCommit(page->arrowKeyStep->spinBox, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(editor->m_ArrowKeyStep, 0.1f);
    page->SetTargetElements({editor});
    EXPECT_EQ(page->arrowKeyStep->spinBox->text(), QStringLiteral("0.10"));
    // Kept at 0.1 mm already: nothing changes, so the box shows the kept step and no step is added.
    TypeAndCommit(page->arrowKeyStep->spinBox, QStringLiteral("-3"));
    EXPECT_FLOAT_EQ(editor->m_ArrowKeyStep, 0.1f);
    EXPECT_EQ(page->arrowKeyStep->spinBox->text(), QStringLiteral("0.10"));
    EXPECT_EQ(Steps(), 3);

    editor->Undo();
    editor->Undo();
    EXPECT_FLOAT_EQ(editor->m_GridDistance, 10.f);
    editor->Undo();
    EXPECT_FALSE(editor->IsGridActive());
    editor->Redo();
    EXPECT_TRUE(editor->IsGridActive());

    // A seam-line pair shows none of these rows.
    SeamLinePair pair;
    page->SetTargetElements({&pair});
    for (const char* caption : kChecks)
        EXPECT_FALSE(Check(QLatin1String(caption))->isVisible()) << caption;
    EXPECT_FALSE(page->arrowKeyStep->isVisible());
}

// Each display switch clicked off and on again changes its own bits of the drawing word only.
TEST_F(GridSectionTest, DisplaySwitchesChangeTheirOwnBits)
{
    const struct
    {
        const char* caption;
        std::uint32_t bits;
    } cases[] = {{"Base Line", 0x40 | 0x80}, {"Mesh", 0x2}, {"Picking Point", 0x10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        editor->m_DisplayFlags = 0xd5 | 0x2;
        editor->m_ShowBaseLine = true;
        page->SetTargetElements({editor});
        auto* row = Check(QLatin1String(c.caption));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->checkBox->isChecked());
        Click(row->checkBox);
        EXPECT_EQ(editor->m_DisplayFlags, (0xd5u | 0x2u) & ~c.bits);
        EXPECT_EQ(row->checkBox->text(), QStringLiteral("Off"));
        Click(row->checkBox);
        EXPECT_EQ(editor->m_DisplayFlags, 0xd5u | 0x2u);
    }
    EXPECT_TRUE(editor->m_ShowBaseLine);
    Click(Check(QStringLiteral("Base Line"))->checkBox);
    EXPECT_FALSE(editor->m_ShowBaseLine);
    EXPECT_EQ(Steps(), 7);
}

// In a run in centimetres 2.5 typed is 25 mm; in one in inches the same 25 mm shows as 0.98.
TEST_F(GridSectionTest, LengthsFollowTheUnitOfTheRun)
{
    Build(3);
    EXPECT_EQ(page->gridDistance->label->text(), QStringLiteral("Distance (cm)"));
    editor->m_SnapToGrid = false;
    page->SetTargetElements({editor});
    Click(Check(QStringLiteral("Activate Grid"))->checkBox);
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->gridDistance->isVisible(); }));
    TypeAndCommit(page->gridDistance->spinBox, QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(editor->m_GridDistance, 25.f);
    Build(2);
    EXPECT_EQ(page->gridDistance->label->text(), QStringLiteral("Distance (in)"));
    EXPECT_EQ(page->gridDistance->spinBox->text(), QStringLiteral("0.98"));
    // Metres: no suffix, the parentheses stay.
    Build(0);
    EXPECT_EQ(page->gridDistance->label->text(), QStringLiteral("Distance ()"));
}
