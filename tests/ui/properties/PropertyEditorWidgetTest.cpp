// The general property page over seam-line pairs as a person uses it: the page shows the pair's
// rows and no section, and fold strength, fold angle, sewing line type, "Show" and "Activate" are
// edited with real mouse and key events, each edit one undo step on the pattern editor; a new
// sewing line type asks for the rebuild of the pairs and the cloth.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <algorithm>

using namespace Velira;
using namespace WidgetShots;

namespace PropertyEditorWidgetTestDetail {

template <typename C>
C* Row(PropertyEditorWidget& page, const QString& caption)
{
    // The controls are templates without meta-objects of their own: a cast picks them out.
    for (QWidget* widget : page.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<C*>(widget); control != nullptr && control->label->text() == caption)
            return control;
    return nullptr;
}

class PropertyEditorWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        page.resize(280, 400);
        page.move(60, 60);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override { editor->RemoveGarmentUndoRecords(); }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    // A pair of the two outlines' first edges: it can fold.
    void SewOutlines(SeamLinePair& pair)
    {
        pair.first.Set(&left, vec3(1, 0, 0), left.m_LineList[1], left.m_LineList[1], 0.f, 1.f, true);
        pair.second.Set(&right, vec3(1, 0, 0), right.m_LineList[3], right.m_LineList[3], 1.f, 0.f, false);
    }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    Pattern left{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern right{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}, {200, 100}}};
    PropertyEditorWidget page;
    int start = 0;
};

} // namespace PropertyEditorWidgetTestDetail

using namespace PropertyEditorWidgetTestDetail;

TEST_F(PropertyEditorWidgetTest, APairShowsItsRowsAndEachEditIsOneUndoStep)
{
    SeamLinePair pair;
    SewOutlines(pair);
    ASSERT_TRUE(pair.CanFold());
    page.SetTargetElements({&pair});
    ASSERT_TRUE(page.isVisible());

    auto* strength = Row<VLSpinSliderT<SeamLinePair, int>>(page, QStringLiteral("Fold Strength"));
    auto* angle = Row<VLSpinSliderT<SeamLinePair, int>>(page, QStringLiteral("Fold Angle"));
    auto* show = Row<VLCheckboxT<SeamLinePair, bool>>(page, QStringLiteral("Show"));
    auto* active = Row<VLCheckboxT<SeamLinePair, bool>>(page, QStringLiteral("Activate"));
    ASSERT_TRUE(strength && angle && show && active && page.sewingLineType);

    // A new pair's values, and no section of the other selections.
    EXPECT_EQ(strength->spinBox->value(), 5);
    EXPECT_EQ(angle->spinBox->value(), 180);
    EXPECT_EQ(angle->spinBox->maximum(), 360);
    EXPECT_EQ(angle->hSlider->pageStep(), 36);
    EXPECT_EQ(strength->hSlider->pageStep(), 10);
    EXPECT_TRUE(show->checkBox->isChecked());
    EXPECT_TRUE(active->checkBox->isChecked());
    EXPECT_EQ(page.sewingLineType->comboBox->currentIndex(), 1);
    EXPECT_TRUE(page.sewingLineType->comboBox->isEnabled());
    EXPECT_EQ(page.sewingLineType->comboBox->count(), 2);
    EXPECT_FALSE(page.sewingLineType->comboBox->itemIcon(0).isNull());
    for (VLPropertyItem* section : {page.arrangementSection, page.matrixSection, page.arrangementBVSection,
                                    page.windSection, page.lightSection, page.cameraSection})
        EXPECT_FALSE(section->isVisible());
    // The pair's name heads the rows; no pattern piece, so no element type.
    const auto texts = page.findChildren<VLEditor*>();
    const auto named = std::find_if(texts.begin(), texts.end(),
                                    [](VLEditor* row) { return row->ui.label->text() == QStringLiteral("Name"); });
    ASSERT_NE(named, texts.end());
    EXPECT_TRUE((*named)->isVisible());
    EXPECT_EQ((*named)->ui.lineEdit->text(), pair.GetName());
    for (VLEditor* row : texts)
        EXPECT_EQ(row->isVisible(), row == *named) << row->ui.label->text().toStdString();

    const QImage shot = Grab(&page, QStringLiteral("property-editor-seam-pair"));
    EXPECT_EQ(shot.size(), page.size() * page.devicePixelRatio());
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);
    // The fold strength caption is drawn in the theme's normal colour.
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, strength->label), kNormal, 40), 0);

    // Fold strength typed and committed with Return: bending scale 20 at 100.
    strength->spinBox->setFocus();
    strength->spinBox->selectAll();
    QTest::keyClicks(strength->spinBox, QStringLiteral("100"));
    QTest::keyClick(strength->spinBox, Qt::Key_Return);
    EXPECT_FLOAT_EQ(pair.bendingScale, 20.f);
    EXPECT_EQ(Steps(), 1);

    // Fold angle 0: fully folded one way.
    angle->spinBox->setFocus();
    angle->spinBox->selectAll();
    QTest::keyClicks(angle->spinBox, QStringLiteral("0"));
    QTest::keyClick(angle->spinBox, Qt::Key_Return);
    EXPECT_FLOAT_EQ(pair.foldValue, -1.f);
    EXPECT_EQ(pair.GetFoldAngle(), 0);
    EXPECT_EQ(Steps(), 2);

    // "Show" and "Activate" clicked off.
    QTest::mouseClick(show->checkBox, Qt::LeftButton, {}, QPoint(8, show->checkBox->height() / 2));
    EXPECT_FALSE(pair.show);
    QTest::mouseClick(active->checkBox, Qt::LeftButton, {}, QPoint(8, active->checkBox->height() / 2));
    EXPECT_FALSE(pair.activate);
    EXPECT_FALSE(pair.first.m_Active);
    EXPECT_FALSE(pair.second.m_Active);
    EXPECT_EQ(Steps(), 4);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);

    // The sewing line type chosen with the keyboard in the open list: the pair stops folding, and
    // the record asks for the rebuild of the pairs and the cloth.
    QComboBox* combo = page.sewingLineType->comboBox;
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(pair.sewingLineType);
    EXPECT_TRUE(pair.HasNoFold());
    EXPECT_EQ(Steps(), 5);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 5);

    // Each step undoes alone, back to the new pair's values.
    editor->Undo();
    EXPECT_FALSE(pair.sewingLineType);
    editor->Undo();
    EXPECT_TRUE(pair.activate);
    EXPECT_TRUE(pair.first.m_Active);
    editor->Undo();
    EXPECT_TRUE(pair.show);
    editor->Undo();
    EXPECT_FLOAT_EQ(pair.foldValue, 0.f);
    editor->Undo();
    EXPECT_FLOAT_EQ(pair.bendingScale, 1.f);
    EXPECT_EQ(Steps(), 0);
}

// A pair that cannot fold (one line on an outline, one on an internal shape that is no hole) shows
// item 0, disabled, with its caption in the read-only colour; with a pair that can fold later in the
// selection, the later one decides.
TEST_F(PropertyEditorWidgetTest, TheSewingLineTypeIsChosenOnlyWhereThePairCanFold)
{
    Shape2D* inner = AddInternalShape(left, {{20, 20}, {60, 20}, {60, 60}});
    SeamLinePair mixed;
    mixed.first.Set(&left, vec3(1, 0, 0), left.m_LineList[1], left.m_LineList[1], 0.f, 1.f, true);
    mixed.second.Set(inner, vec3(1, 0, 0), inner->m_LineList[0], inner->m_LineList[0], 0.f, 1.f, true);
    ASSERT_FALSE(mixed.CanFold());
    page.SetTargetElements({&mixed});
    QComboBox* combo = page.sewingLineType->comboBox;
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(page.sewingLineType->label->styleSheet().contains(kReadOnly.name()));

    // The folding pair made later has the higher id: it comes last and decides.
    SeamLinePair folding;
    SewOutlines(folding);
    page.SetTargetElements({&folding, &mixed});
    EXPECT_TRUE(combo->isEnabled());

    // An empty selection hides the page and keeps the binding.
    page.SetTargetElements({});
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.GetTargetElements().size(), 2u);
}
