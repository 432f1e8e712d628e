// The page column and the whole-number spin slider as a person uses them: rows laid out in a
// frameless scroll column, the selection handed to every registered control in one order, and the
// fold-strength spin slider of internal shapes typed into, confirmed with Return, cancelled with
// Escape, wheeled and dragged, each edit one undo step on the pattern editor that reaches the
// shapes' twins too. Driven with real mouse, key and wheel events; the screenshot is checked.
#include "support/WidgetShots.h"

#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSpontaneKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace spin_slider_test {

using ShapeSpinSlider = VLSpinSliderT<Shape2D, int>;

int FoldStrength(const Shape2D& shape)
{
    return GetFoldStrengthLevel(const_cast<Shape2D*>(&shape));
}

void SetFoldStrength(Shape2D& shape, int level)
{
    SetFoldStrengthLevel(&shape, level);
}

// A page as the program builds its pages: a caption row heading a section of spin sliders in a
// frameless scroll column.
class FoldPage : public QWidget, public PropertyEditorUtil
{
public:
    explicit FoldPage(bool withScrollArea)
    {
        SetupBaseLayout(this, QStringLiteral("FoldPage"), withScrollArea);
        section = AddLabelItem(QStringLiteral("Fold"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
        strength = new ShapeSpinSlider(SetFoldStrength, FoldStrength, QStringLiteral("Fold Strength"), contentWidget);
        strength->SetRange(0, 100);
        AddSubPropertyItem(section, strength, true);
        section->OpenSubItem();
        AddSpacerLayout(baseLayout);
    }

    using PropertyEditorUtil::contentWidget;
    using PropertyEditorUtil::scrollArea;
    VLPropertyItem* section = nullptr;
    ShapeSpinSlider* strength = nullptr;
};

class SpinSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        first = AddInternalShape(piece, {{10, 10}, {40, 10}, {40, 40}});
        second = AddInternalShape(piece, {{50, 50}, {80, 50}, {80, 80}});
        SetFoldStrengthLevel(first, 20);
        SetFoldStrengthLevel(second, 40);
        page.resize(280, 140);
        page.move(60, 60);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        control = page.strength;
        spin = control->spinBox;
        startPosition = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::DeselectAll();
        if (editor != nullptr)
            editor->RemoveGarmentUndoRecords();
    }

    // Into the number's text, where a person clicks.
    void ClickIntoNumber()
    {
        QWidget* edit = spin->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, edit->height() / 2));
    }
    // A wheel turn over the middle of the widget as the window system delivers it: to the widget
    // under the pointer, passed on to its parents while nobody takes it.
    void Wheel(QWidget* over, QPoint delta)
    {
        QWidget* window = over->window();
        const QPoint inWindow = over->mapTo(window, QPoint(over->width() / 2, over->height() / 2));
        QWidget* receiver = window->childAt(inWindow);
        ASSERT_TRUE(receiver == over || over->isAncestorOf(receiver));
        const QPointF local(receiver->mapFrom(window, inWindow));
        QWheelEvent event(local, receiver->mapToGlobal(local), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(receiver, &event);
    }
    int Steps() const { return UndoStackPosition(*editor) - startPosition; }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Shape2D* first = nullptr;
    Shape2D* second = nullptr;
    FoldPage page{true};
    ShapeSpinSlider* control = nullptr;
    QSpinBox* spin = nullptr;
    int startPosition = 0;
};

TEST(PropertyPage, BuildsItsColumnInAFramelessScrollAreaOrAsItsOwnLayout)
{
    FoldPage scrolling(true);
    EXPECT_EQ(scrolling.objectName(), QStringLiteral("FoldPage"));
    EXPECT_EQ(scrolling.layout()->objectName(), QStringLiteral("HorizontalLayout"));
    ASSERT_NE(scrolling.scrollArea, nullptr);
    EXPECT_EQ(scrolling.scrollArea->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(scrolling.scrollArea->widgetResizable());
    EXPECT_EQ(scrolling.contentWidget, scrolling.scrollArea->widget());
    EXPECT_EQ(scrolling.contentWidget->objectName(), QStringLiteral("ScrollAreaWidgetContents"));
    EXPECT_EQ(scrolling.strength->parent() != nullptr, true);
    EXPECT_EQ(scrolling.GetRegisteredControls(), (std::vector<VLSubPropertyItemT*>{scrolling.strength}));

    // Without the scroll area the column is the page's layout and captions are the page's children;
    // a name the page has stays.
    QWidget named;
    named.setObjectName(QStringLiteral("Mine"));
    PropertyEditorUtil plain;
    plain.SetupBaseLayout(&named, QStringLiteral("Other"), false);
    EXPECT_EQ(named.objectName(), QStringLiteral("Mine"));
    EXPECT_EQ(named.layout(), plain.GetBaseLayout());
    EXPECT_EQ(plain.GetBaseLayout()->objectName(), QStringLiteral("BaseLayout"));
    VLPropertyItem* caption = plain.AddLabelItem(QStringLiteral("Section"), QStringLiteral("#00ff00"));
    QLabel* label = nullptr;
    for (QLabel* child : caption->findChildren<QLabel*>()) {
        if (child->objectName().isEmpty())
            label = child;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Section"));
    EXPECT_EQ(label->styleSheet(), QStringLiteral("color: #00ff00;"));
    EXPECT_EQ(label->maximumHeight(), 25);

    // A control added unregistered is laid out and never bound; a plain nested row never shows an
    // expander, whether its parent opens or closes.
    Pattern shapeOwner{std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}}};
    auto* unregistered = new ShapeSpinSlider(SetFoldStrength, FoldStrength, QStringLiteral("Loose"), &named);
    plain.AddSubPropertyItem(caption, unregistered, false);
    auto* plainControl = new ShapeSpinSlider(SetFoldStrength, FoldStrength, QStringLiteral("Plain"), &named);
    VLPropertyItem* plainRow = plain.AddPlainSubPropertyItem(caption, plainControl);
    named.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&named));
    for (bool open : {true, false, true}) {
        caption->ShowSubItem(open);
        EXPECT_FALSE(plainRow->ui.lbClose->isVisible());
        EXPECT_FALSE(plainRow->ui.lbOpen->isVisible());
        EXPECT_FALSE(plainRow->ui.lbNone->isVisible());
    }
    plain.SetTargetElements({&shapeOwner});
    EXPECT_EQ(plainControl->targetElements, (std::vector<Element*>{&shapeOwner}));
    EXPECT_TRUE(unregistered->targetElements.empty());
}

TEST(PropertyPage, SortUniquePointersOrdersByAddressWithoutRepeats)
{
    int values[4] = {};
    std::vector<int*> pointers{&values[2], &values[0], &values[2], &values[3], &values[0]};
    SortUniquePointers(pointers);
    EXPECT_EQ(pointers, (std::vector<int*>{&values[0], &values[2], &values[3]}));
}

TEST(SpinSliderRange, PageStepIsATenthOfTheSpanInWholeNumbers)
{
    struct Case
    {
        int minimum, maximum, pageStep;
    };
    for (const Case& c : {Case{-100, 100, 20}, Case{0, 100, 10}, Case{0, 5, 0}, Case{1, 100, 9}}) {
        ShapeSpinSlider control(SetFoldStrength, FoldStrength, QStringLiteral("Range"), nullptr);
        control.SetRange(c.minimum, c.maximum);
        EXPECT_EQ(control.hSlider->pageStep(), c.pageStep) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(control.spinBox->minimum(), c.minimum);
        EXPECT_EQ(control.spinBox->maximum(), c.maximum);
        EXPECT_EQ(control.hSlider->minimum(), c.minimum);
        EXPECT_EQ(control.hSlider->maximum(), c.maximum);
    }
}

TEST_F(SpinSlider, ShowsTheFirstValueMarksDifferenceAndReturnWritesTheShownValueToAll)
{
    page.SetTargetElements({second, first});
    const Shape2D* lower = first->id < second->id ? first : second;
    const Shape2D* other = lower == first ? second : first;
    EXPECT_EQ(spin->value(), FoldStrength(*lower));
    EXPECT_EQ(control->hSlider->value(), spin->value());
    EXPECT_EQ(control->label->styleSheet(), QStringLiteral("color: %1;").arg(kError.name()));
    EXPECT_EQ(spin->styleSheet(),
              QStringLiteral("QSpinBox { border-color: transparent; color: %1;};").arg(kError.name()));
    EXPECT_EQ(Steps(), 0) << "showing a value is no edit";

    // Focus looks: the framed box keeps the differing colour; the idle look after focus-out too.
    ClickIntoNumber();
    EXPECT_TRUE(control->labelModif->isVisible());
    EXPECT_FALSE(control->labelNone->isVisible());
    EXPECT_TRUE(spin->styleSheet().endsWith(QStringLiteral("color:  %1;").arg(kError.name())))
        << spin->styleSheet().toStdString();
    EXPECT_EQ(control->hSlider->styleSheet(), QString::fromLatin1(SpinSliderSteps::kHighlightedBarStyle));
    const QImage editing = Grab(&page, QStringLiteral("spin-slider-editing"));
    ASSERT_EQ(editing.size(), page.size());
    EXPECT_GT(PixelsNear(editing, AreaIn(&page, control->label), kError, 40), 5) << "the caption tells the difference";
    EXPECT_GT(DistinctColours(editing, AreaIn(&page, control->hSlider)), 1);

    // Return on the unchanged number: both shapes take it, as one undo step.
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(FoldStrength(*other), FoldStrength(*lower));
    EXPECT_EQ(Steps(), 1);
    EXPECT_FALSE(spin->hasFocus());
    EXPECT_EQ(spin->styleSheet(),
              QStringLiteral("QSpinBox{background-color: transparent; border-color: transparent; color:  %1;}")
                  .arg(kError.name()));
    editor->Undo();
    EXPECT_EQ(FoldStrength(*first), 20);
    EXPECT_EQ(FoldStrength(*second), 40);

    // With one shape Return on the unchanged number changes nothing.
    page.SetTargetElements({second});
    ClickIntoNumber();
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(SpinSlider, TypedNumbersReachTheTwinOnReturnAndEscapeRestoresTheNumber)
{
    Pattern twinPiece{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Shape2D* twin = AddInternalShape(twinPiece, {{-10, 10}, {-40, 10}, {-40, 40}});
    first->SetTwin(twin);
    SetFoldStrengthLevel(twin, 20);
    page.SetTargetElements({first});
    EXPECT_EQ(control->label->styleSheet(), QStringLiteral("color: %1;").arg(kNormal.name()));

    // Typing and Escape: the number from the focus-in comes back, nothing is written.
    ClickIntoNumber();
    EXPECT_TRUE(spin->findChild<QLineEdit*>()->hasSelectedText()) << "the first click selects the number";
    QTest::keyClicks(spin, QStringLiteral("75"));
    EXPECT_EQ(spin->text(), QStringLiteral("75"));
    QTest::keyClick(spin, Qt::Key_Escape);
    EXPECT_EQ(spin->text(), QStringLiteral("20"));
    EXPECT_EQ(FoldStrength(*first), 20);
    EXPECT_EQ(Steps(), 0);

    // Typing and Return: the shape and its twin, one step; one undo restores both.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("75"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(FoldStrength(*first), 75);
    EXPECT_EQ(FoldStrength(*twin), 75);
    EXPECT_EQ(control->hSlider->value(), 75);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(FoldStrength(*first), 20);
    EXPECT_EQ(FoldStrength(*twin), 20);
    editor->Redo();
    EXPECT_EQ(FoldStrength(*twin), 75);
    first->SetTwin(nullptr);
}

TEST_F(SpinSlider, TheWheelStepsOnlyAfterAClickUntilThePointerLeaves)
{
    page.SetTargetElements({first});
    page.resize(280, 60);
    QCoreApplication::processEvents();
    QScrollBar* scroll = page.scrollArea->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the page scrolls";

    // Not clicked yet: the page scrolls, the value stays.
    Wheel(spin, QPoint(0, -120));
    EXPECT_EQ(spin->value(), 20);
    EXPECT_GT(scroll->value(), 0) << "the wheel went on to the page";

    ClickIntoNumber();
    struct Case
    {
        QPoint delta;
        int change;
    };
    for (const Case& c :
         {Case{{0, 120}, 1}, Case{{0, 240}, 2}, Case{{0, 60}, 0}, Case{{0, -120}, -1}, Case{{120, 0}, 0}}) {
        const int before = spin->value();
        Wheel(spin, c.delta);
        EXPECT_EQ(spin->value(), before + c.change) << c.delta.x() << "," << c.delta.y();
    }
    EXPECT_EQ(FoldStrength(*first), 22);

    // Leaving disarms the wheel until the next focus-in.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(spin, &leave);
    Wheel(spin, QPoint(0, 120));
    EXPECT_EQ(spin->value(), 22);
}

TEST_F(SpinSlider, ADragIsOneUndoStepBackToThePressTimeValuesTwinsIncluded)
{
    Pattern twinPiece{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Shape2D* twin = AddInternalShape(twinPiece, {{-50, 50}, {-80, 50}, {-80, 80}});
    second->SetTwin(twin);
    SetFoldStrengthLevel(twin, 5);
    page.SetTargetElements({first, second});
    QSlider* slider = control->hSlider;

    // The handle is dragged with the mouse: every move is written live, no step until the release.
    const QRect groove = slider->rect();
    const QPoint handle(groove.left() + (groove.width() * spin->value()) / 100, groove.center().y());
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    ASSERT_TRUE(slider->isSliderDown()) << "the press took the handle";
    for (int x = handle.x(); x < groove.right() - 5; x += 15) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, groove.center().y()), slider->mapToGlobal(QPointF(x, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    const int dragged = slider->value();
    EXPECT_GT(dragged, 60);
    EXPECT_EQ(FoldStrength(*first), dragged);
    EXPECT_EQ(FoldStrength(*second), dragged);
    EXPECT_EQ(FoldStrength(*twin), dragged);
    EXPECT_EQ(Steps(), 0);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(groove.right() - 5, groove.center().y()));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(spin->value(), slider->value());

    // The twin takes back the press-time value of the shape it mirrors.
    editor->Undo();
    EXPECT_EQ(FoldStrength(*first), 20);
    EXPECT_EQ(FoldStrength(*second), 40);
    EXPECT_EQ(FoldStrength(*twin), 40);
    second->SetTwin(nullptr);
}

TEST_F(SpinSlider, AClickSelectsTheNumberOnceTheStateIconFocusesItAndAReadOnlyOneNeverSelects)
{
    page.SetTargetElements({first});
    auto* edit = spin->findChild<QLineEdit*>();
    ClickIntoNumber();
    EXPECT_TRUE(edit->hasSelectedText());
    ClickIntoNumber();
    EXPECT_FALSE(edit->hasSelectedText()) << "a click into the selected number places the cursor";

    spin->clearFocus();
    ASSERT_TRUE(control->labelNone->isVisible()) << "idle again after the focus left";
    QTest::mouseClick(control->labelNone, Qt::LeftButton);
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("20"));

    spin->clearFocus();
    control->SetEditable(false);
    ClickIntoNumber();
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_TRUE(spin->isReadOnly());
}

} // namespace spin_slider_test
