// The binding part of the property controls without a window: caption colours by state, the
// highlight colour from the theme, the differing test, target collection with symmetric twins, and
// the edit path's undo records (none while a value is only dragged).
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include "PropertyTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <array>
#include <cmath>

using namespace Velira;

namespace {

// The binding alone, with the edit path open to the tests.
class Binding : public VLSubPropertyItemT
{
public:
    using VLSubPropertyItemT::ApplyToTargets;
};

// VisualThickness is a plain data member, so this reader and the writer below wrap it as the
// callables that the value collection and the edit path take.
float Thickness(const Pattern& pattern)
{
    return pattern.VisualThickness;
}

void SetThickness(Pattern& pattern, float value)
{
    pattern.VisualThickness = value;
}

// The table runs through the eight combinations of the three flags. While a control is editable,
// differing alone picks between the first and second colour. Once it is read-only, differing no
// longer counts and normalWhenReadOnly picks between the first and the third.
TEST(PropertyBinding, CaptionColourFollowsEditableDifferingAndReadOnlyFlags)
{
    ThemeColours theme(QStringLiteral("#101010"), QStringLiteral("#202020"), QStringLiteral("#303030"));
    struct Case
    {
        bool editable, differing, normalWhenReadOnly;
        const char* colour;
    };
    const Case cases[] = {
        {true, true, false, "#202020"},  {true, true, true, "#202020"},    {true, false, false, "#101010"},
        {true, false, true, "#101010"},  {false, true, true, "#101010"},   {false, false, true, "#101010"},
        {false, true, false, "#303030"}, {false, false, false, "#303030"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "editable " << c.editable << " differing " << c.differing
                                        << " normal when read-only " << c.normalWhenReadOnly);
        // The flags are set after construction, so the style sheet has to be worked out from their
        // values at the time of the call.
        Binding binding;
        binding.editable = c.editable;
        binding.normalColorWhenReadOnly = c.normalWhenReadOnly;
        EXPECT_EQ(binding.GetLabelStyleSheet(c.differing), QStringLiteral("color: %1;").arg(c.colour));
    }
}

TEST(PropertyBinding, HighlightColourComesFromTheThemeOnceWithAFallback)
{
    const QColor fallback(200, 100, 50, 255);
    // Accepted is a hash with six hex digits in either case: "#3c8ade" gives 60, 138, 222. A
    // missing hash, a digit beyond f or a wrong length gives the fallback, and so does "red",
    // although QColor itself knows that name.
    const std::pair<const char*, QColor> cases[] = {
        {"#3c8ade", QColor(0x3c, 0x8a, 0xde, 255)},
        {"#FF0001", QColor(255, 0, 1, 255)},
        {"", fallback},
        {"3c8ade", fallback},
        {"#3c8adz", fallback},
        {"#3c8a", fallback},
        {"red", fallback},
    };
    for (const auto& [text, colour] : cases) {
        SCOPED_TRACE(text);
        // The theme has to be in place before the binding is built, because highlightColor is
        // filled in during construction and not looked up again.
        ThemeColours theme(QString(), QString::fromLatin1(text), QString());
        Binding binding;
        EXPECT_EQ(binding.highlightColor, colour);
        // A later theme change does not reach an existing control.
        g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR = QStringLiteral("#000000");
        EXPECT_EQ(binding.highlightColor, colour);
    }

    ThemeColours theme(QString(), QStringLiteral("#3c8ade"), QString());
    Binding binding;
    QLabel caption, unit;
    // The caption starts with a palette of its own; after the highlight is taken off, its text
    // colour is compared with that of a default QPalette.
    caption.setPalette(QPalette(Qt::green));
    binding.SetLabelPalettes(&caption, &unit, true);
    // One role is checked in the active group and another in the disabled group, so the highlight
    // must also hold on a greyed-out label.
    for (const QLabel* label : {&caption, &unit}) {
        EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0x3c, 0x8a, 0xde));
        EXPECT_EQ(label->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x3c, 0x8a, 0xde));
    }
    binding.SetLabelPalette(&caption, false);
    EXPECT_EQ(caption.palette().color(QPalette::WindowText), QPalette().color(QPalette::WindowText));
    // No expectation follows the call below: it has to accept an object that has no palette and
    // return.
    QObject notAWidget;
    binding.SetLabelPalette(&notAWidget, true); // left alone
}

TEST(PropertyBinding, DifferingValuesAreExactAndCountOnlyTheControlsClass)
{
    Pattern a, b;
    Material material;
    a.VisualThickness = 0.1f;
    // The next float above 0.1f, about 7.5e-9 away, is the smallest difference two thicknesses of
    // this size can have.
    b.VisualThickness = std::nextafter(0.1f, 1.f);
    // The extra parentheses keep the comma in <Pattern, float> from splitting the macro's
    // arguments.
    EXPECT_FALSE((VLSubPropertyItemT::HasDifferentValues<Pattern, float>({&a}, Thickness)));
    EXPECT_TRUE((VLSubPropertyItemT::HasDifferentValues<Pattern, float>({&a, &b}, Thickness)))
        << "no tolerance: the last bit counts";
    // Elements of another class are passed over, which leaves no value here and a single one in
    // the next check. Neither is enough to differ.
    EXPECT_FALSE((VLSubPropertyItemT::HasDifferentValues<Pattern, float>({&material}, Thickness)));
    EXPECT_FALSE((VLSubPropertyItemT::HasDifferentValues<Pattern, float>({&a, &material}, Thickness)));
    // The values come out in the order of the elements, b before a, with no gap for the material.
    EXPECT_EQ((VLSubPropertyItemT::CollectValues<Pattern, float>({&material, &b, &a}, &Thickness)),
              (std::vector<float>{b.VisualThickness, a.VisualThickness}));
    // Strings are compared with case. Colours are compared by value, so Qt::red equals 255, 0, 0
    // but not 255, 0, 1.
    EXPECT_TRUE(VLSubPropertyItemT::DiffersAmong(std::vector<QString>{"Cotton", "cotton"}));
    EXPECT_FALSE(VLSubPropertyItemT::DiffersAmong(std::vector<QColor>{Qt::red, QColor(255, 0, 0)}));
    EXPECT_TRUE(VLSubPropertyItemT::DiffersAmong(std::vector<QColor>{Qt::red, QColor(255, 0, 1)}));
}

TEST(PropertyBinding, TargetsTakeTheTwinsOfSymmetricElements)
{
    Pattern left, right, single;
    // One call links both ways: further down, right selected on its own account brings in left.
    left.SetTwin(&right);
    Material material;
    const auto collect = [](std::vector<Element*> elements, bool twins) {
        std::vector<Pattern*> targets;
        VLSubPropertyItemT::CollectTargets(std::move(elements), targets, twins);
        return targets;
    };
    // The material drops out, the selected patterns keep their order, and twins are appended after
    // all of them. A pattern without a twin adds nothing.
    EXPECT_EQ(collect({&material, &left, &single}, true), (std::vector<Pattern*>{&left, &single, &right}));
    EXPECT_EQ(collect({&left, &single}, false), (std::vector<Pattern*>{&left, &single}));
    // Both of a pair selected: each appears twice.
    EXPECT_EQ(collect({&left, &right}, true), (std::vector<Pattern*>{&left, &right, &right, &left}));

    std::vector<Pattern*> targets;
    // One old value for each selected element, in the same order. The list grows together with the
    // targets, so index i means the same pattern in both: 2 belongs to left and is repeated for
    // right.
    std::vector<float> old{1.f, 2.f};
    VLSubPropertyItemT::CollectTargetsWithOldValues(std::vector<Element*>{&single, &left}, targets, old, true);
    EXPECT_EQ(targets, (std::vector<Pattern*>{&single, &left, &right}));
    EXPECT_EQ(old, (std::vector<float>{1.f, 2.f, 2.f})) << "the twin takes the old value of its partner";
}

// The two pieces start at different thicknesses, 1 and 2, although they are twins. An undo that
// swapped the old values, or gave both pieces the same one, would therefore show.
TEST(PropertyBinding, AnEditOfAPairSelectedTogetherUndoesToTheOldValuesAndADragRecordsNothing)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    Pattern left, right;
    left.SetTwin(&right);
    left.VisualThickness = 1.f;
    right.VisualThickness = 2.f;
    Binding binding;
    binding.targetElements = {&left, &right};
    // Positions are compared with this starting point and not with zero, so records already on the
    // editor's stack do not matter.
    const int position = UndoStackPosition(*editor);

    // While dragging: values change, nothing is recorded.
    binding.ApplyToTargets<Pattern, float>(&Thickness, &SetThickness, 4.f, false, 0);
    EXPECT_EQ(left.VisualThickness, 4.f);
    EXPECT_EQ(right.VisualThickness, 4.f);
    EXPECT_EQ(UndoStackPosition(*editor), position);

    // The drag left both pieces at 4. They are put back directly, without the edit path, so that
    // the recorded edit finds 1 and 2 as its old values.
    SetThickness(left, 1.f);
    SetThickness(right, 2.f);
    binding.ApplyToTargets<Pattern, float>(&Thickness, &SetThickness, 5.f, true, 0);
    EXPECT_EQ(UndoStackPosition(*editor), position + 1);
    editor->Undo();
    EXPECT_EQ(left.VisualThickness, 1.f);
    EXPECT_EQ(right.VisualThickness, 2.f);
    editor->Redo();
    EXPECT_EQ(left.VisualThickness, 5.f);
    EXPECT_EQ(right.VisualThickness, 5.f);
    // The pieces are locals of this test, so the records of their edits are removed before the
    // pieces go out of scope.
    editor->RemoveGarmentUndoRecords();
}

TEST(PropertyBinding, AStitchEditIsOneStepThatKeepsWholeStitches)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    // The checks below search the dump of the whole stack for record names, so a record left from
    // an earlier edit could satisfy or break them.
    editor->RemoveGarmentUndoRecords();
    SewingStyleStitchProperty stitch;
    stitch.SetLength(3.f);
    // The length is read back, here and after the edit, because the property may hold another
    // length than the one it was given. Undo and redo are then compared exactly with what was
    // held.
    const float before = stitch.GetLength();
    Binding binding;
    binding.targetElements = {&stitch};
    binding.ApplyToTargets<SewingStyleStitchProperty, float>(&StitchProperty::GetLength, &StitchProperty::SetLength,
                                                             6.f, true, 0);
    const float after = stitch.GetLength();
    EXPECT_NE(after, before);
    QByteArray dump;
    editor->DumpUndoStack(dump);
    // The edit must go through the record made for stitches and not through the general parameter
    // record.
    EXPECT_TRUE(dump.contains("UnReSetStitchProperty")) << dump.constData();
    EXPECT_FALSE(dump.contains("UnReSetParameter")) << dump.constData();
    editor->Undo();
    EXPECT_EQ(stitch.GetLength(), before);
    editor->Redo();
    EXPECT_EQ(stitch.GetLength(), after);
    editor->RemoveGarmentUndoRecords();
}

// The main window as the edit path sees it: the property page it rebuilds and the 2D view.
class CountingFrame : public MainFrameBase
{
public:
    class View : public View2DBase
    {
    public:
        void Redraw() override { ++redraws; }
        int redraws = 0;
    };
    void RefreshPropertyWidget() override { ++pageRefreshes; }
    View2DBase* GetView2D() override { return &view; }
    View view;
    int pageRefreshes = 0;
    // Makes this frame the main window service for as long as it lives; the edit path is never
    // handed the frame directly. As the last member it is set up after the view and the counters
    // and torn down before them.
    ScopedService<MainFrameBase> slot{this};
};

TEST(PropertyBinding, ASeamAllowanceEditRebuildsThePageOnceAndEveryEditRedraws)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    CountingFrame frame;
    SeamAllowanceProperty allowance;
    allowance.m_ExtraA = 5.f;
    Binding binding;
    binding.targetElements = {&allowance};
    const auto get = [](const SeamAllowanceProperty& p) { return p.m_ExtraA; };
    const auto set = [](SeamAllowanceProperty& p, float v) { p.m_ExtraA = v; };

    binding.ApplyToTargets<SeamAllowanceProperty, float>(get, set, 6.f, false, 0);
    EXPECT_EQ(frame.pageRefreshes, 0) << "a drag regenerates nothing";
    EXPECT_EQ(frame.view.redraws, 1);

    // Taken after the drag, so the difference of one below counts the recorded edit alone.
    const int position = UndoStackPosition(*editor);
    binding.ApplyToTargets<SeamAllowanceProperty, float>(get, set, 8.f, true, 0);
    EXPECT_EQ(allowance.m_ExtraA, 8.f);
    EXPECT_EQ(frame.pageRefreshes, 1);
    EXPECT_EQ(frame.view.redraws, 2);
    ASSERT_EQ(UndoStackPosition(*editor), position + 1);
    // Undo leads back to 6, the value the drag had left when the recorded edit began, and not to
    // the initial 5.
    editor->Undo();
    EXPECT_EQ(allowance.m_ExtraA, 6.f);
    EXPECT_EQ(frame.pageRefreshes, 2) << "undo of a band property rebuilds the page too";
    editor->RemoveGarmentUndoRecords();
}

TEST(PropertyBinding, MaterialEditsAreOneStepAndMaterialsOfElementsSkipNone)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    Material a, b;
    a.SetShininess(10.f);
    b.SetShininess(20.f);
    const int position = UndoStackPosition(*editor);
    // The value type is int while the setter takes a float, so old and new values pass through
    // int. The starting values 10 and 20 are whole and survive that unchanged.
    VLSubPropertyItemT::ApplyToMaterials<int>(
        {&a, &b}, [](const Material& m) { return m.GetShininess(); },
        [](Material& m, int value) { m.SetShininess(static_cast<float>(value)); }, 64, true);
    EXPECT_EQ(a.GetShininess(), 64);
    EXPECT_EQ(b.GetShininess(), 64);
    ASSERT_EQ(UndoStackPosition(*editor), position + 1);
    editor->Undo();
    EXPECT_EQ(a.GetShininess(), 10);
    EXPECT_EQ(b.GetShininess(), 20);
    editor->RemoveGarmentUndoRecords();

    Pattern noFabric;
    std::vector<Material*> materials;
    // A material among the elements stands for itself, so a is collected directly.
    CollectElementMaterials(materials, {&noFabric, &a}, 0);
    EXPECT_EQ(materials, (std::vector<Material*>{&a})) << "a piece without a fabric gives none";

    MultiStitchProperty stitches;
    stitches.CreateDefaultSlots(QStringLiteral("Slot"));
    // The count is read from the property, so the checks hold for any number of default slots
    // above zero. Valid indices run from 0 to count - 1, and count itself, one past the end, must
    // give null.
    const int count = static_cast<int>(stitches.m_Puckerings.size());
    ASSERT_GT(count, 0);
    EXPECT_EQ(stitches.GetPuckering(0), stitches.m_Puckerings[0]);
    EXPECT_EQ(stitches.GetPuckering(count), nullptr);
}

} // namespace
