// The shape rows of the pattern and internal-shape pages as a person uses them: the fold-rendering,
// bond and skive check boxes and the skive percent, clicked and typed into, each edit one undo step
// that reaches the shapes' twins too (bond and skive asking the 3D cloth to be rebuilt), and "Select
// All with Same Property" from the right-click menu among every 2D shape.
#include "support/WidgetShots.h"

#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

using namespace Velira;
using namespace WidgetShots;

namespace ShapeValueControlsTestDetail {

// Accessors as the pages hand them over.
bool Bond(const Shape2D& shape)
{
    return IsBond(const_cast<Shape2D*>(&shape));
}
void SetShapeBond(Shape2D& shape, bool on)
{
    SetBond(&shape, on);
}
bool Skive(const Shape2D& shape)
{
    return IsSkive(const_cast<Shape2D*>(&shape));
}
void SetShapeSkive(Shape2D& shape, bool on)
{
    SetSkive(&shape, on);
}
int Percent(const Shape2D& shape)
{
    return GetSkivePercent(const_cast<Shape2D*>(&shape));
}
void SetPercent(Shape2D& shape, int percent)
{
    SetSkivePercent(&shape, percent);
}
bool Rendered(const Shape2D& shape)
{
    return shape.GetRenderFold();
}
void SetRendered(Shape2D& shape, bool on)
{
    SetRenderFoldOfInternalShape(&shape, on);
}
int Strength(const Shape2D& shape)
{
    return GetFoldStrengthLevel(const_cast<Shape2D*>(&shape));
}
void SetStrength(Shape2D& shape, int level)
{
    SetFoldStrengthLevel(&shape, level);
}

int autosaves = 0;
void CountAutosave()
{
    ++autosaves;
}

class ShapePage : public QWidget, public PropertyEditorUtil
{
public:
    ShapePage()
    {
        SetupBaseLayout(this, QStringLiteral("ShapePage"), true);
        VLPropertyItem* section = AddLabelItem(QStringLiteral("Shape"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
        strength =
            new VLSpinSliderT<Shape2D, int>(SetStrength, Strength, QStringLiteral("Fold Strength"), contentWidget);
        strength->SetRange(0, 100);
        rendering =
            new VLCheckboxT<Shape2D, bool>(SetRendered, Rendered, QStringLiteral("Fold Rendering"), contentWidget);
        bond = new VLCheckboxT<Shape2D, bool>(SetShapeBond, Bond, QStringLiteral("Bond"), contentWidget, true, 5);
        skive = new VLCheckboxT<Shape2D, bool>(SetShapeSkive, Skive, QStringLiteral("Skive"), contentWidget, true, 5);
        percent = new VLSpinSliderT<Shape2D, int>(SetPercent, Percent, QStringLiteral("Percent"), contentWidget);
        percent->SetRange(1, 100);
        AddSubPropertyItem(section, strength, true);
        AddSubPropertyItem(section, rendering, true);
        AddSubPropertyItem(section, bond, true);
        VLPropertyItem* skiveRow = AddSubPropertyItem(section, skive, true);
        AddSubPropertyItem(skiveRow, percent, true);
        section->OpenSubItem();
        skiveRow->OpenSubItem();
        AddSpacerLayout(baseLayout);
    }

    VLSpinSliderT<Shape2D, int>* strength = nullptr;
    VLCheckboxT<Shape2D, bool>* rendering = nullptr;
    VLCheckboxT<Shape2D, bool>* bond = nullptr;
    VLCheckboxT<Shape2D, bool>* skive = nullptr;
    VLSpinSliderT<Shape2D, int>* percent = nullptr;
};

class ShapeValueControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        fold = AddInternalShape(piece, {{10, 10}, {40, 10}, {40, 40}});
        twin = AddInternalShape(twinPiece, {{-10, 10}, {-40, 10}, {-40, 40}});
        fold->SetTwin(twin);
        page.resize(280, 260);
        page.move(60, 60);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        fold->SetTwin(nullptr);
        Library::DeselectAll();
        editor->RemoveGarmentUndoRecords();
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    void Click(VLCheckboxT<Shape2D, bool>* control)
    {
        QTest::mouseClick(control->checkBox, Qt::LeftButton, {}, QPoint(8, control->checkBox->height() / 2));
    }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern twinPiece{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Shape2D* fold = nullptr;
    Shape2D* twin = nullptr;
    ShapePage page;
    int start = 0;
};

} // namespace ShapeValueControlsTestDetail

using namespace ShapeValueControlsTestDetail;

TEST_F(ShapeValueControls, AClickSwitchesTheFlagOnTheShapeAndItsTwinAsOneStep)
{
    page.SetTargetElements({fold});
    EXPECT_TRUE(page.rendering->checkBox->isChecked());
    EXPECT_EQ(page.rendering->checkBox->text(), QStringLiteral("On"));
    Click(page.rendering);
    EXPECT_FALSE(fold->GetRenderFold());
    EXPECT_FALSE(twin->GetRenderFold());
    EXPECT_EQ(page.rendering->checkBox->text(), QStringLiteral("Off"));
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_TRUE(fold->GetRenderFold());
    EXPECT_TRUE(twin->GetRenderFold());

    // A pattern outline keeps its flag on the pattern page's row, which edits internal shapes only;
    // both kinds bound show the first one's flag with the differing colour.
    piece.m_RenderFold = false;
    page.SetTargetElements({&piece, fold});
    EXPECT_EQ(page.rendering->label->styleSheet(), QStringLiteral("color: %1;").arg(kError.name()));
}

TEST_F(ShapeValueControls, BondAndSkiveAskForThe3DClothAndAnUndoKeepsTheOtherKindsLayer)
{
    Shape2D* skived = AddInternalShape(piece, {{60, 60}, {90, 60}, {90, 90}});
    SetSkive(skived, true);
    ASSERT_TRUE(IsSkive(skived));
    page.SetTargetElements({fold});
    EXPECT_FALSE(page.bond->checkBox->isChecked());

    // The editor saves after every push that re-meshes or rebuilds the cloth (level 4 and up).
    autosaves = 0;
    ScopedService<AutosaveFunction> autosaveSlot{&CountAutosave};
    Click(page.bond);
    EXPECT_TRUE(IsBond(fold));
    EXPECT_TRUE(IsBond(twin)) << "the twin takes the layer too";
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(autosaves, 1) << "the record asks for the cloth to be rebuilt";
    Click(page.rendering);
    EXPECT_EQ(autosaves, 1) << "a fold-rendering edit asks for nothing";
    editor->Undo();

    // Bond off over a bond shape and a skive shape leaves the skive layer, and so does the undo.
    page.SetTargetElements({fold, skived});
    Click(page.bond);
    EXPECT_FALSE(IsBond(fold));
    EXPECT_TRUE(IsSkive(skived));
    editor->Undo();
    EXPECT_TRUE(IsBond(fold));
    EXPECT_TRUE(IsSkive(skived));
}

TEST_F(ShapeValueControls, TheSkivePercentScalesTheLayerAndShowsAStoredZeroClamped)
{
    Fabric fabric;
    fabric.physical.density = 0.0004f;
    Pattern clothed{std::vector<vec2>{{0, 200}, {100, 200}, {100, 300}}};
    clothed.SetFabric(&fabric);
    Shape2D* layered = AddInternalShape(clothed, {{10, 210}, {40, 210}, {40, 240}});
    SetSkive(layered, true);
    layered->m_FabricPercent = 0;
    page.SetTargetElements({layered});
    EXPECT_EQ(page.percent->spinBox->value(), 1) << "a stored 0 shows clamped to the range";

    QLineEdit* edit = page.percent->spinBox->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    QTest::keyClicks(page.percent->spinBox, QStringLiteral("50"));
    QTest::keyClick(page.percent->spinBox, Qt::Key_Return);
    EXPECT_EQ(layered->m_FabricPercent, 50);
    EXPECT_FLOAT_EQ(layered->m_Fabric->physical.density, 0.0004f * -0.5f);
    EXPECT_EQ(Steps(), 1);
    const QImage shot = Grab(&page, QStringLiteral("shape-value-controls"));
    ASSERT_EQ(shot.size(), page.size());
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, page.skive)), 2);
}

TEST_F(ShapeValueControls, SelectAllWithSamePropertyPicksAmongEveryShapeAndIsOneStep)
{
    Pattern other{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}}};
    other.m_BendingScale = 2.f;
    // A shape of the 2D window's own, holding 5 as well: no piece of the garment, so never picked.
    Pattern stray{std::vector<vec2>{{400, 0}, {500, 0}, {500, 100}}};
    ASSERT_EQ(GetFoldStrengthLevel(&stray), 5);
    const std::size_t listed = editor->patterns.size();
    for (Pattern* garmentPiece : {&piece, &twinPiece, &other})
        editor->patterns.push_back(garmentPiece);
    const auto unlisted = qScopeGuard([this, listed] { editor->patterns.resize(listed); });
    SetFoldStrengthLevel(fold, 5);
    SetFoldStrengthLevel(twin, 30);
    page.SetTargetElements({fold});
    twin->Select();
    ASSERT_EQ(page.strength->spinBox->value(), 5);

    AnswerContextMenu(true);
    QTest::mouseClick(page.strength->label, Qt::RightButton, {}, QPoint(5, 5));
    // The outline of the piece holds 5 too (a bending value of 1); the other piece and the twin
    // do not.
    EXPECT_TRUE(fold->IsSelected());
    EXPECT_TRUE(piece.IsSelected());
    EXPECT_FALSE(other.IsSelected());
    EXPECT_FALSE(twin->IsSelected());
    EXPECT_FALSE(stray.IsSelected());
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_TRUE(twin->IsSelected());
    EXPECT_FALSE(fold->IsSelected());
}

TEST_F(ShapeValueControls, ACheckBoxHeadingARowOpensItsSubRowsOnlyWhileChecked)
{
    page.SetTargetElements({fold});
    VLPropertyItem* row = page.skive->ownerItem;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->HasSubItems());

    // Checked, and left open by the user: open.
    Click(page.skive);
    ASSERT_TRUE(page.skive->IsChecked());
    row->rememberedOpen = true;
    PropertyEditorUtil::SyncSubItemsWithCheck(row, page.skive);
    EXPECT_TRUE(row->ui.childFrame->isVisible());
    EXPECT_TRUE(page.percent->isVisible());

    // Checked, but closed by the user: closed, with the arrow to open it.
    row->rememberedOpen = false;
    PropertyEditorUtil::SyncSubItemsWithCheck(row, page.skive);
    EXPECT_FALSE(row->ui.childFrame->isVisible());
    EXPECT_TRUE(row->ui.lbClose->isVisible());

    // Unchecked: closed without an arrow.
    Click(page.skive);
    ASSERT_FALSE(page.skive->IsChecked());
    PropertyEditorUtil::SyncSubItemsWithCheck(row, page.skive);
    EXPECT_FALSE(row->ui.childFrame->isVisible());
    EXPECT_FALSE(row->ui.lbClose->isVisible());
    EXPECT_FALSE(row->ui.lbOpen->isVisible());
    EXPECT_TRUE(row->ui.lbNone->isVisible());

    // Nothing without a row or a control.
    PropertyEditorUtil::SyncSubItemsWithCheck(nullptr, page.skive);
    PropertyEditorUtil::SyncSubItemsWithCheck(row, nullptr);
    EXPECT_TRUE(row->ui.lbNone->isVisible());
}
