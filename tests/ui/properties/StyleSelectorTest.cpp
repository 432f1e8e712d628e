// The style row of the button pages as a person uses it: the shown button or buttonhole styles in
// a combo, the first bound trim's style current, and a chosen style given to the selected trims
// that do not have it yet as one undo step that gives each its own style back; choosing the style
// they all have records nothing. Driven with real mouse and key events; the screenshot is checked.
#include "support/TestButtons.h"
#include "support/WidgetShots.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/FabricSelectorWidget.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <set>
#include <type_traits>

using namespace Velira;
using namespace WidgetShots;

namespace StyleSelectorTestDetail {

void ChooseItem(QComboBox* combo, int index)
{
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
}

template <typename Style>
Style* AddStyle(const char* name)
{
    auto* style = new Style;
    style->name = QLatin1String(name);
    if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
        Library::AddButtonStyle(style, false);
    else
        Library::AddButtonHoleStyle(style, false);
    return style;
}

// Three selected trims, two on style A and one on B: B's entry gives all three B in one step.
template <typename Style, typename Item>
void AssignsTheChosenStyleToTheTrimsThatDiffer(int mode, const char* shotName)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    Library::DeselectAll();
    Style* a = AddStyle<Style>("Round");
    Style* b = AddStyle<Style>("Square");
    Item first, second, third;
    first.SetStyle(a);
    second.SetStyle(a);
    third.SetStyle(b);
    const std::vector<Pattern*> saved = editor->patterns;
    // Buttons are pieces of the garment; buttonholes are graphics of a piece.
    Pattern carrier{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    if constexpr (std::is_base_of_v<Pattern, Item>) {
        editor->patterns = {&first, &second, &third};
    } else {
        for (Item* item : {&first, &second, &third})
            carrier.PrintTextures.push_back(item);
        editor->patterns = {&carrier};
    }
    // Trims are selected through their outlines; buttonholes are selected as graphics, by the
    // button edit tool of the 3D window.
    const int savedTool = MatMesh::currentToolId;
    MatMesh::currentToolId = 26;
    for (Item* item : {&first, &second, &third}) {
        if constexpr (std::is_same_v<Item, VeliraTest::TestButtonHole>)
            item->type = ElementType::PrintTexture;
        item->BuildOutline({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, nullptr, true);
        item->Select();
        ASSERT_TRUE(item->IsSelected());
    }
    MatMesh::currentToolId = savedTool;
    const int start = UndoStackPosition(*editor);

    FabricSelectorWidget row(nullptr, mode);
    row.resize(297, 31);
    row.move(40, 40);
    row.show();
    row.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&row));
    row.SetTargetElements({&second, &first, &third});
    EXPECT_EQ(row.GetCaption()->text(), QStringLiteral("Style"));
    QComboBox* combo = row.GetCombo();
    const int round = combo->findText(QStringLiteral(" Round"));
    const int square = combo->findText(QStringLiteral(" Square"));
    ASSERT_GE(round, 0) << "the entries begin with a space";
    ASSERT_GE(square, 0);
    // The first bound trim by address decides what is current.
    Item* firstBound = static_cast<Item*>(row.GetTargetElements().front());
    EXPECT_EQ(combo->currentIndex(), firstBound->style == a ? round : square);

    const QImage shot = Grab(&row, QLatin1String(shotName));
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 4u) << "caption and combo are drawn";

    ChooseItem(combo, square);
    for (Item* item : {&first, &second, &third})
        EXPECT_EQ(item->style, b);
    EXPECT_EQ(UndoStackPosition(*editor), start + 1);
    ChooseItem(combo, square);
    EXPECT_EQ(UndoStackPosition(*editor), start + 1) << "nothing changed: no step";

    editor->Undo();
    EXPECT_EQ(first.style, a);
    EXPECT_EQ(second.style, a);
    EXPECT_EQ(third.style, b) << "the trim that had the style was left alone";
    editor->Redo();
    EXPECT_EQ(first.style, b);

    Library::DeselectAll();
    editor->RemoveGarmentUndoRecords();
    editor->patterns = saved;
    carrier.PrintTextures.clear();
    for (Item* item : {&first, &second, &third})
        item->SetStyle(nullptr);
}

} // namespace StyleSelectorTestDetail

using namespace StyleSelectorTestDetail;

TEST(StyleSelector, AButtonStyleGoesToTheSelectedButtonsThatDifferInOneStep)
{
    AssignsTheChosenStyleToTheTrimsThatDiffer<ButtonHeadStyle, VeliraTest::TestButton>(
        FabricSelectorWidget::kButtonStyles, "StyleSelectorButtons");
}

TEST(StyleSelector, AButtonholeStyleGoesToTheSelectedButtonholesThatDifferInOneStep)
{
    AssignsTheChosenStyleToTheTrimsThatDiffer<ButtonHoleStyle, VeliraTest::TestButtonHole>(
        FabricSelectorWidget::kButtonHoleStyles, "StyleSelectorButtonholes");
}
