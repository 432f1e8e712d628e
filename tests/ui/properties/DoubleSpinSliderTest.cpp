// The level-scale control as a person uses it: fabric parameters and the pressure of pattern
// pieces shown as a level on slider and spin box and as the value itself in the detail line, a
// level typed or wheeled, a value typed, Escape and Return, and the slider dragged with the mouse:
// every level written live, one undo step at the release back to the values of the press, twins
// included. Driven with real mouse, key and wheel events; the screenshot is checked.
#include "support/WidgetShots.h"

#include "engine/core/util/PhysicalSliderScale.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLDoubleSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSpontaneKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;
using namespace WidgetShots;

namespace DoubleSpinSliderTestDetail {

using FabricSlider = VLDoubleSpinSliderT<Fabric, float>;
using PatternSlider = VLDoubleSpinSliderT<Pattern, float>;

// Reads the public field directly. The pressure row is given this plain function as its getter,
// while the fabric rows are given member function pointers.
float Pressure(const Pattern& pattern)
{
    return pattern.Pressure;
}

// A page as the program builds its pages: level rows in a frameless scroll column, a spare box
// below them that takes the focus when it moves on.
class LevelPage : public QWidget, public PropertyEditorUtil
{
public:
    LevelPage()
    {
        // Has to come first: the rows below are created with contentWidget as parent and added to
        // baseLayout.
        SetupBaseLayout(this, QStringLiteral("LevelPage"), true);
        stretch = new FabricSlider(QStringLiteral("Stretch-Weft"), QStringLiteral("Stiffness (g/s2)"), contentWidget,
                                   PhysicalPropertyKind::StretchWeft, &Fabric::GetStretchWeft, &Fabric::SetStretchWeft);
        // Decimals decide how the value reads in the detail line: with 0, the stretch value 123456
        // shows as "123456".
        stretch->SetDecimals(0);
        AddPropertyItem(stretch, baseLayout, true);
        density = new FabricSlider(QStringLiteral("Density"), QStringLiteral("(g/mm2)"), contentWidget,
                                   PhysicalPropertyKind::Density, &Fabric::GetDensity, &Fabric::SetDensity);
        // Densities are tiny: 0.0003 shows as "0.000300" here, while two decimals would give
        // "0.00" and hide any difference between fabrics.
        density->SetDecimals(6);
        AddPropertyItem(density, baseLayout, true);
        ratio = new FabricSlider(QStringLiteral("Buckling Ratio-Weft"), QStringLiteral("Length Ratio [0~1]"),
                                 contentWidget, PhysicalPropertyKind::BucklingRatioWeft, &Fabric::GetBucklingRatioWeft,
                                 &Fabric::SetBucklingRatioWeft);
        AddPropertyItem(ratio, baseLayout, true);
        pressure =
            new PatternSlider(QStringLiteral("Pressure"), QString(), contentWidget, Pressure, &Pattern::SetPressure);
        // Levels run below zero here because pressure can be negative; the drag test types level
        // -60.
        pressure->SetLevelRange(-100, 100);
        AddPropertyItem(pressure, baseLayout, true);
        spare = new QSpinBox(contentWidget);
        spare->setObjectName(QStringLiteral("spare"));
        baseLayout->addWidget(spare);
        AddSpacerLayout(baseLayout);
    }

    using PropertyEditorUtil::scrollArea;
    FabricSlider* stretch = nullptr;
    FabricSlider* density = nullptr;
    FabricSlider* ratio = nullptr;
    PatternSlider* pressure = nullptr;
    QSpinBox* spare = nullptr;
};

// Each test gets a fresh page, since googletest builds a new fixture per test. Undo steps are
// counted relative to the stack position noted at the end of SetUp, so records that were there
// before do not matter.
class DoubleSpinSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        page.resize(300, 420);
        page.move(60, 60);
        page.show();
        page.activateWindow();
        // The window must be active before a test starts, because the controls commit and restore
        // text on focus changes and key presses.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override { editor->RemoveGarmentUndoRecords(); }

    int Steps() const { return UndoStackPosition(*editor) - start; }

    // Opens the detail line with its arrow, clicks into the value and types the text; Return
    // confirms it unless told otherwise.
    template <typename C>
    static void TypeValue(C* control, const QString& text, bool confirm = true)
    {
        // The arrow is clicked only while the line is folded, so the helper can be called
        // repeatedly on the same row.
        if (!control->lineReal->isVisible())
            QTest::mouseClick(control->lbOpen, Qt::LeftButton);
        QTest::mouseClick(control->lineReal, Qt::LeftButton, {}, QPoint(5, control->lineReal->height() / 2));
        // Selecting everything first makes the typed text replace the old value instead of being
        // inserted at the clicked place. With confirm false the text stays uncommitted and the
        // line keeps the focus, which the Escape check needs.
        QTest::keyClick(control->lineReal, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control->lineReal, text);
        if (confirm)
            QTest::keyClick(control->lineReal, Qt::Key_Return);
    }
    template <typename C>
    static void TypeLevel(C* control, int level)
    {
        // The click goes to the line edit inside the spin box, while the keys go to the spin box
        // itself. The word template is required because the type of control depends on C.
        QWidget* edit = control->spinBox->template findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, edit->height() / 2));
        QTest::keyClick(control->spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control->spinBox, QString::number(level));
        QTest::keyClick(control->spinBox, Qt::Key_Return);
    }
    PatternEditor* editor = nullptr;
    // Declared before page, so it is constructed earlier and destroyed later than the page.
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    LevelPage page;
    int start = 0;
};

} // namespace DoubleSpinSliderTestDetail

using namespace DoubleSpinSliderTestDetail;

TEST_F(DoubleSpinSlider, ShowsTheValueAndItsLevelAndTypedValuesAndLevelsAreOneStepEach)
{
    Fabric fabric;
    fabric.SetStretchWeft(123456.f);
    page.SetTargetElements({&fabric});
    FabricSlider* stretch = page.stretch;
    EXPECT_EQ(stretch->lineReal->text(), QStringLiteral("123456"));
    // The level is a rounded view of the value: 123456 shows as 29, while the detail line keeps
    // all the digits.
    EXPECT_EQ(stretch->hSlider->value(), 29);
    EXPECT_EQ(stretch->spinBox->value(), 29);
    EXPECT_EQ(stretch->lbPropertyName->styleSheet(), QStringLiteral("QLabel { color : %1;}").arg(kNormal.name()));
    EXPECT_FALSE(stretch->lineReal->isVisible()) << "the detail starts folded";
    EXPECT_TRUE(stretch->lbOpen->isVisible());
    EXPECT_EQ(Steps(), 0) << "showing a value is no edit";

    // A typed value is stored exactly; its level follows.
    TypeValue(stretch, QStringLiteral("250000"));
    EXPECT_FLOAT_EQ(fabric.GetStretchWeft(), 250000.f);
    // The levels checked in this file lie 10000 apart in this range: 30 is 130000, 42 is 250000
    // and 57 is 400000.
    EXPECT_EQ(stretch->spinBox->value(), 42);
    EXPECT_EQ(stretch->hSlider->value(), 42);
    EXPECT_EQ(stretch->lineReal->text(), QStringLiteral("250000")) << "the text stays as typed";
    EXPECT_EQ(Steps(), 1);

    // A typed level stores the level's value.
    TypeLevel(stretch, 57);
    EXPECT_FLOAT_EQ(fabric.GetStretchWeft(), 400000.f);
    EXPECT_EQ(stretch->hSlider->value(), 57);
    EXPECT_EQ(stretch->lineReal->text(), QStringLiteral("400000"));
    EXPECT_EQ(Steps(), 2);

    // Ratio kinds: level 100 stores 1.0 while the slider stops at 99.
    page.ratio->SetTargetElements({&fabric});
    TypeLevel(page.ratio, 100);
    EXPECT_FLOAT_EQ(fabric.GetBucklingRatioWeft(), 1.f);
    EXPECT_EQ(page.ratio->spinBox->value(), 100);
    EXPECT_EQ(page.ratio->hSlider->value(), 99);
    EXPECT_EQ(Steps(), 3);
    // Binding the same fabric again reads the stored 1.0 back into the controls. The spin box then
    // drops from the typed 100 to 99, but the value itself is untouched, as the text "1.00" shows.
    page.ratio->SetTargetElements({&fabric});
    EXPECT_EQ(page.ratio->spinBox->value(), 99) << "shown again, spin box and slider agree";
    EXPECT_EQ(page.ratio->lineReal->text(), QStringLiteral("1.00"));

    // Text that is no number stores 0.
    TypeValue(stretch, QStringLiteral("soft"));
    EXPECT_FLOAT_EQ(fabric.GetStretchWeft(), 0.f);
    // Value 0 sits at level 0, so the scale is not one straight line: at 10000 a level, level 30
    // would be 300000 and not 130000.
    EXPECT_EQ(stretch->hSlider->value(), 0);
    EXPECT_EQ(Steps(), 4);

    // The four steps come back in reverse order across both rows: the text "soft", the ratio,
    // level 57 and the typed 250000.
    editor->Undo();
    EXPECT_FLOAT_EQ(fabric.GetStretchWeft(), 400000.f);
    editor->Undo();
    // The test never set a ratio before typing level 100, so 0.8 is what a new Fabric starts with.
    EXPECT_FLOAT_EQ(fabric.GetBucklingRatioWeft(), 0.8f);
    editor->Undo();
    EXPECT_FLOAT_EQ(fabric.GetStretchWeft(), 250000.f);
    editor->Undo();
    EXPECT_FLOAT_EQ(fabric.GetStretchWeft(), 123456.f);
}

TEST_F(DoubleSpinSlider, DifferingValuesAreMarkedAndReturnOverTheUnchangedLineGivesBothTheFirst)
{
    Fabric first;
    Fabric second;
    first.SetDensity(0.0003f);
    second.SetDensity(0.0005f);
    // The row shows the fabric with the lower id, whatever the order of the list. The test works
    // out which one that is, and passes second before first so that list order alone would give
    // the wrong answer.
    Fabric* lower = first.id < second.id ? &first : &second;
    Fabric* other = lower == &first ? &second : &first;
    page.SetTargetElements({&second, &first});
    FabricSlider* density = page.density;
    EXPECT_EQ(density->lineReal->text(), QString::number(double(lower->GetDensity()), 'f', 6));
    const QString error = kError.name();
    // Style sheets are compared as whole strings, so spacing counts: the normal colour is written
    // with a space before the colon, the error colour without one.
    EXPECT_EQ(density->lbPropertyName->styleSheet(), QStringLiteral("QLabel { color: %1;}").arg(error));
    EXPECT_EQ(density->lbPropertyScale->styleSheet(), QStringLiteral("QLabel { color: %1;}").arg(error));
    EXPECT_EQ(density->spinBox->styleSheet(),
              QStringLiteral("QSpinBox { border-color: transparent; color: %1;}").arg(error));
    QTest::mouseClick(density->lbOpen, Qt::LeftButton);
    EXPECT_TRUE(density->lineReal->isVisible());
    EXPECT_TRUE(density->lbClose->isVisible());
    EXPECT_FALSE(density->lbOpen->isVisible());

    // Taken after the detail line was opened, because the pixel check below looks for the error
    // colour in that line too.
    const QImage shot = Grab(&page, QStringLiteral("double-spin-slider-differing"));
    ASSERT_EQ(shot.size(), page.size());
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, density->lbPropertyName), kError, 40), 5)
        << "the caption tells the difference";
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, density->lineReal), kError, 40), 5);
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, density->hSlider)), 1);
    // Both fabrics have the same stretch, so this caption must keep the normal colour while the
    // density row is marked.
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, page.stretch->lbPropertyName), kNormal, 40), 5);

    // Return over the unchanged value: both take the first one, as one step.
    QTest::mouseClick(density->lineReal, Qt::LeftButton, {}, QPoint(5, 10));
    // The mark appears as soon as the line is clicked, before any text has changed.
    EXPECT_TRUE(density->lbRealModif->isVisible());
    QTest::keyClick(density->lineReal, Qt::Key_Return);
    EXPECT_FLOAT_EQ(other->GetDensity(), lower->GetDensity());
    EXPECT_FALSE(density->lineReal->hasFocus());
    // Return also takes the focus away, so this count shows that the confirmation and the focus
    // loss together record a single step.
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    // The step keeps a value for each fabric: undo gives 0.0003 and 0.0005 back, not one shared
    // number.
    EXPECT_FLOAT_EQ(first.GetDensity(), 0.0003f);
    EXPECT_FLOAT_EQ(second.GetDensity(), 0.0005f);

    // Escape after typing brings back the text of the focus-in; the focus loss then writes it.
    page.SetTargetElements({&first});
    TypeValue(density, QStringLiteral("0.0011"), false);
    QTest::keyClick(density->lineReal, Qt::Key_Escape);
    EXPECT_EQ(density->lineReal->text(), QStringLiteral("0.000300"));
    // Moving the focus to the spare box triggers the write. Had Escape left the typed text in
    // place, 0.0011 would be stored here.
    page.spare->setFocus();
    EXPECT_FLOAT_EQ(first.GetDensity(), 0.0003f);
    EXPECT_EQ(density->hSlider->value(), 27);
}

TEST_F(DoubleSpinSlider, TheWheelStepsLevelsOnlyAfterAClickUntilThePointerLeaves)
{
    Fabric fabric;
    page.SetTargetElements({&fabric});
    page.resize(300, 80);
    // Lets the layout settle after the resize, so that the scroll bar has its new range when it is
    // checked.
    QCoreApplication::processEvents();
    QScrollBar* scroll = page.scrollArea->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the page scrolls";
    QSpinBox* spin = page.stretch->spinBox;
    ASSERT_EQ(spin->value(), 27);

    // The wheel turns downwards because the page starts at the top, where only a downward scroll
    // can move the bar.
    WheelAsDelivered(spin, -120);
    EXPECT_EQ(spin->value(), 27);
    EXPECT_GT(scroll->value(), 0) << "the wheel went on to the page";
    scroll->setValue(0);

    QWidget* edit = spin->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, edit->height() / 2));
    // Read after the click, so that only the wheel events are counted.
    const int before = Steps();
    for (int delta : {120, 240, 60}) {
        const int level = spin->value();
        WheelAsDelivered(spin, delta);
        // Whole-number division: 120 gives one level, 240 two and 60 none, so the level goes 27,
        // 28, 30, 30.
        EXPECT_EQ(spin->value(), level + delta / 120) << delta;
    }
    EXPECT_EQ(spin->value(), 30);
    EXPECT_FLOAT_EQ(fabric.GetStretchWeft(), 130000.f);
    // Two of the three events change the level, and the event that moves two levels at once still
    // adds one step.
    EXPECT_EQ(Steps(), before + 2) << "one step per level the wheel moved";

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(spin, &leave);
    WheelAsDelivered(spin, 120);
    EXPECT_EQ(spin->value(), 30);
}

TEST_F(DoubleSpinSlider, ADragWritesEveryLevelLiveAndIsOneStepBackToThePressTimeValuesOfBothTwins)
{
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern twin{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    // Only piece is bound to the page, so whatever reaches twin in the drag comes through this
    // link.
    piece.SetTwin(&twin);
    piece.SetPressure(20.f);
    // The two start out different on purpose, so the test can tell which value undo gives the
    // twin. The slider still reads 20 below, so this call leaves piece alone.
    twin.SetPressure(-5.f);
    page.SetTargetElements({&piece});
    PatternSlider* pressure = page.pressure;
    ASSERT_EQ(pressure->hSlider->value(), 20);

    const std::vector<int> levels = DragSliderTo(pressure->hSlider, 40, [&](int level) {
        // Runs during the drag, with the button still down, and compares the stored value with the
        // one the scale gives for the current level.
        EXPECT_FLOAT_EQ(piece.Pressure, LevelToPhysicalValue(level, PhysicalPropertyKind::Pressure));
        EXPECT_FLOAT_EQ(twin.Pressure, piece.Pressure) << "the twin follows live";
    });
    ASSERT_GE(levels.size(), 3u) << "the drag passed through levels on its way";
    // The drag may end beyond 40, so the level reached is read back and the expected value is
    // derived from it.
    const int reached = pressure->hSlider->value();
    EXPECT_GE(reached, 40);
    const float dragged = LevelToPhysicalValue(reached, PhysicalPropertyKind::Pressure);
    EXPECT_EQ(pressure->spinBox->value(), reached);
    EXPECT_EQ(pressure->lineReal->text(), QString::number(double(dragged), 'f', 2));
    EXPECT_FLOAT_EQ(piece.Pressure, dragged);
    EXPECT_FLOAT_EQ(twin.Pressure, dragged);
    EXPECT_EQ(Steps(), 1) << "the whole drag is one step";

    // Undo gives both the value of the press: the twin takes its partner's.
    editor->Undo();
    EXPECT_FLOAT_EQ(piece.Pressure, 20.f);
    // The twin held -5 before the drag and comes back as 20.
    EXPECT_FLOAT_EQ(twin.Pressure, 20.f);
    editor->Redo();
    EXPECT_FLOAT_EQ(piece.Pressure, dragged);
    EXPECT_FLOAT_EQ(twin.Pressure, dragged);

    // Below zero the pressure scale widens: level -60 stands for -75.
    TypeLevel(pressure, -60);
    EXPECT_FLOAT_EQ(piece.Pressure, -75.f);
    EXPECT_FLOAT_EQ(twin.Pressure, -75.f);
    // Redo had put the drag back on the stack as step one, so the typed level is the second.
    EXPECT_EQ(Steps(), 2);
    // Breaks the link while both pieces exist: twin was declared later and is destroyed first, and
    // piece would still point to it.
    piece.SetTwin(nullptr);
}

TEST_F(DoubleSpinSlider, NothingOfItsClassHidesTheRow)
{
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}}};
    Fabric fabric;
    page.SetTargetElements({&piece});
    // Each row keeps only the targets of its own class, so a list holding just a pattern piece
    // leaves the fabric rows with nothing to show.
    EXPECT_FALSE(page.stretch->isVisible());
    EXPECT_TRUE(page.pressure->isVisible());
    page.SetTargetElements({&fabric});
    EXPECT_TRUE(page.stretch->isVisible());
    EXPECT_FALSE(page.pressure->isVisible());
    // A release without a press of this binding writes nothing.
    QTest::mouseRelease(page.stretch->hSlider, Qt::LeftButton);
    // Counts from the start of the test, so it also shows that swapping the targets records
    // nothing.
    EXPECT_EQ(Steps(), 0);
}
