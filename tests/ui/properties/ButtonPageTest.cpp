// The button and buttonhole pages as a person uses them: the rows of each kind, the thread length
// in the display unit the page was built with, the angle of the selected trims shown and typed in
// as one undo step (each trim gets its own angle back), and a selection of both kinds edited by the
// page of its first element only. Real mouse and key events; screenshots checked.
#include "support/ImageShots.h"
#include "support/TestButtons.h"
#include "support/WidgetShots.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/ButtonPropertyWidget.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace ButtonPageTestDetail {

// The buttonholes belong to the fixture and are hung on a carrier piece, which stands in for the
// editor's own pieces during a test. The page is built by Show() and not in SetUp, because it
// takes the display unit at construction.
class ButtonPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        savedUnit = Library::GetState().lengthUnit;
        // Unit 4 is millimetres. The setting is global, so the former value is kept and written
        // back in TearDown.
        Library::GetState().lengthUnit = 4;
        Library::DeselectAll();
        savedPatterns = editor->patterns;
        // Buttonholes are graphics of a piece.
        for (VeliraTest::TestButtonHole* hole : {&holeA, &holeB}) {
            hole->type = ElementType::PrintTexture;
            hole->BuildOutline({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, nullptr, true);
            carrier.PrintTextures.push_back(hole);
        }
        // The carrier becomes the editor's only piece, so the buttonholes can be reached from the
        // editor's piece list as well as from the selection.
        editor->patterns = {&carrier};
        start = UndoStackPosition(*editor);
    }
    // The page goes first because it was given pointers to the trims. The carrier's list is
    // emptied since members are destroyed in reverse order: the holes die before the carrier,
    // which would otherwise be left with dangling pointers. The editor must have its own pieces
    // back before the carrier ends.
    void TearDown() override
    {
        page.reset();
        editor->RemoveGarmentUndoRecords();
        carrier.PrintTextures.clear();
        editor->patterns = savedPatterns;
        Library::GetState().lengthUnit = savedUnit;
    }
    // The flag chooses the kind of page: true for buttons, false for buttonholes. The page is
    // shown before it gets its elements, because an empty selection hides it.
    void Show(bool buttons, const std::vector<Element*>& elements)
    {
        page = std::make_unique<ButtonPropertyWidget>(nullptr, buttons);
        page->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
        ShowActive(*page, QSize(320, 200));
        page->SetTargetElements(elements);
    }
    // The controls are templates without a meta-object of their own: found by a cast.
    template <typename C>
    static C* Find(QWidget* in)
    {
        // Walks all descendants, nested ones included, and returns the first of the wanted type.
        // Null is a valid answer, used by the tests to show that a page lacks a row.
        for (QWidget* child : in->findChildren<QWidget*>())
            if (auto* control = dynamic_cast<C*>(child))
                return control;
        return nullptr;
    }
    template <typename C>
    C* Row() const
    {
        return Find<C>(page.get());
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    std::uint32_t savedUnit = 4;
    std::vector<Pattern*> savedPatterns;
    // Declared before the holes and the page, so it outlives them.
    Pattern carrier{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    VeliraTest::TestButtonHole holeA;
    VeliraTest::TestButtonHole holeB;
    std::unique_ptr<ButtonPropertyWidget> page;
    int start = 0;
};

} // namespace ButtonPageTestDetail

using namespace ButtonPageTestDetail;

TEST_F(ButtonPage, TheThreadLengthTakesTheUnitThePageWasBuiltWith)
{
    const struct
    {
        std::uint32_t unit;
        const char* caption;
        double bound;
    } cases[] = {{4, "Thread Length (mm)", 10.}, {3, "Thread Length (cm)", 1.}, {2, "Thread Length (inch)", 0.39}};
    // The bounds are one length in three units: 10 mm is 1 cm, and 10 / 25.4 = 0.3937 inch, which
    // two decimals show as 0.39. The range is symmetric, so the minimum is the negative bound.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Has to come before the page is built, since caption and range are fixed from then on.
        Library::GetState().lengthUnit = c.unit;
        ButtonPropertyWidget buttons(nullptr, true);
        auto* length = Find<VLDoubleSpinboxT<ButtonHead, float>>(&buttons);
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length->label->text(), QLatin1String(c.caption));
        EXPECT_DOUBLE_EQ(length->spinBox->maximum(), c.bound);
        EXPECT_DOUBLE_EQ(length->spinBox->minimum(), -c.bound);
        auto* angle = Find<VLSpinSliderT<ButtonHead, int>>(&buttons);
        ASSERT_NE(angle, nullptr);
        EXPECT_EQ(angle->spinBox->maximum(), 359);
        EXPECT_EQ(angle->hSlider->maximum(), 359);
        // 35 is a tenth of 359 cut to a whole number.
        EXPECT_EQ(angle->hSlider->pageStep(), 35);
        EXPECT_EQ(buttons.GetStyleSelector()->GetMode(), FabricSelectorWidget::kButtonStyles);
    }
    ButtonPropertyWidget holes(nullptr, false);
    using ThreadRow = VLDoubleSpinboxT<ButtonHead, float>;
    using HoleAngleRow = VLSpinSliderT<ButtonHole, int>;
    EXPECT_EQ(Find<ThreadRow>(&holes), nullptr) << "buttonholes have no thread";
    EXPECT_NE(Find<HoleAngleRow>(&holes), nullptr);
    EXPECT_EQ(holes.GetStyleSelector()->GetMode(), FabricSelectorWidget::kButtonHoleStyles);
}

TEST_F(ButtonPage, ATypedAngleTurnsEverySelectedButtonholeAsOneStep)
{
    holeA.SetAngle(10.f);
    holeB.SetAngle(20.f);
    VeliraTest::TestButton button;
    // The button is selected along with the holes, but this page was built for buttonholes and its
    // angle row edits only those.
    Show(false, {&holeA, &holeB, &button});
    EXPECT_TRUE(page->isVisible());
    auto* angle = Row<VLSpinSliderT<ButtonHole, int>>();
    ASSERT_NE(angle, nullptr);
    // First means the lower id, not the place in the selection: if holeA has the lower id, 10 is
    // shown, otherwise 20.
    EXPECT_EQ(angle->spinBox->value(), holeA.id < holeB.id ? 10 : 20) << "the first buttonhole's angle";
    {
        const QImage shot = Grab(page.get(), QStringLiteral("buttonhole-page"));
        EXPECT_GT(PixelsNear(shot, AreaIn(page.get(), angle->label), kError, 40), 5)
            << "differing angles mark the caption";
    }
    TypeAndCommit(angle->spinBox, QStringLiteral("15"));
    EXPECT_EQ(holeA.GetAngle(), 15);
    EXPECT_EQ(holeB.GetAngle(), 15);
    // Two holes were changed, yet the stack grew by one, so a single undo has to restore 10 and 20
    // separately.
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 5) << "the cloth is made again";
    editor->Undo();
    EXPECT_EQ(holeA.GetAngle(), 10);
    EXPECT_EQ(holeB.GetAngle(), 20);
    editor->Redo();
    EXPECT_EQ(holeA.GetAngle(), 15);

    page->SetTargetElements({});
    EXPECT_FALSE(page->isVisible()) << "nothing selected hides the page";
}
