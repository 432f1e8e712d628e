// Property edits over several elements: undo, redo and undo give the values from before, after and
// before again (clamped values included), the level marks the shapes the elements belong to, and
// edits of topstitch style parts refresh the styles' lines and the property page.
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/undo/editing/UnReSetPatternListParameter.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;

namespace {

float Thickness(const Pattern& pattern)
{
    return pattern.VisualThickness;
}

std::vector<float> Thicknesses(const std::vector<Pattern*>& patterns)
{
    std::vector<float> values;
    for (const Pattern* pattern : patterns)
        values.push_back(pattern->VisualThickness);
    return values;
}

class StitchLineEditor : public Editor2D
{
public:
    void RefreshAllStitchLines(bool /*force*/) override { ++stitchRefreshes; }
    int stitchRefreshes = 0;
};

class PageFrame : public MainFrameBase
{
public:
    void RefreshPropertyWidget() override { ++pageRefreshes; }
    void RefreshColorwayList(bool refresh) override { colorwayRefreshes += refresh ? 1 : 0; }
    int pageRefreshes = 0;
    int colorwayRefreshes = 0;
    ScopedService<MainFrameBase> slot{this};
};

} // namespace

TEST(UnReSetParameter, UndoRedoUndoGivesBeforeAfterBeforeAndRedoKeepsClampedValues)
{
    Pattern a, b, c;
    const std::vector<Pattern*> patterns{&a, &b, &c};
    a.VisualThickness = 1.f;
    b.VisualThickness = 2.f;
    c.VisualThickness = 3.f;
    const std::vector<float> before = Thicknesses(patterns);
    // The property page sets 9 on every pattern; the setter clamps to 4.
    const auto set = [](Pattern& pattern, float value) { pattern.VisualThickness = std::min(value, 4.f); };
    for (Pattern* pattern : patterns)
        set(*pattern, 9.f);

    UnReSetParameter<Pattern, float> record(nullptr, patterns, before, Thickness, set, 0);
    EXPECT_TRUE(record.m_RefreshMeasures);
    const std::vector<float> after(3, 4.f);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        record.Undo(nullptr);
        EXPECT_EQ(Thicknesses(patterns), before);
        record.Redo(nullptr);
        EXPECT_EQ(Thicknesses(patterns), after);
    }
}

TEST(UnReSetParameter, TheLevelMarksThePatternsOfTheShapesAndTheInternalShapes)
{
    Pattern pattern;
    Shape2D inner, other;
    inner.type = ElementType::InternalShape;
    other.type = ElementType::InternalShape;
    inner.m_Pattern = &pattern;
    other.m_Pattern = &pattern;
    const auto get = [](const Shape2D& shape) { return shape.m_IsLocked; };
    const auto set = [](Shape2D& shape, bool value) { shape.m_IsLocked = value; };
    const std::vector<Shape2D*> shapes{&inner, &other};

    UnReSetParameter<Shape2D, bool> quiet(nullptr, shapes, {true, true}, get, set, 0);
    EXPECT_EQ(quiet.MarkShapesModified(), 0);
    EXPECT_EQ(pattern.m_ModificationLevel, 0) << "level 0 marks nothing";

    UnReSetParameter<Shape2D, bool> record(nullptr, shapes, {true, true}, get, set, 4);
    EXPECT_EQ(record.GetSyncLevel(), 4);
    EXPECT_EQ(record.MarkShapesModified(), 4);
    EXPECT_EQ(pattern.m_ModificationLevel, 4);
    EXPECT_EQ(inner.m_ModificationLevel, 4);
    EXPECT_EQ(other.m_ModificationLevel, 4);
}

TEST(UnReSetParameter, EditsOfATopStitchStyleRefreshItsLinesAndThePage)
{
    PageFrame frame;
    StitchLineEditor editor;
    TopStitchStyleProperty style;
    style.name = "after";
    const auto get = [](const TopStitchStyleProperty& s) { return s.name; };
    const auto set = [](TopStitchStyleProperty& s, QString value) { s.name = value; };
    UnReSetParameter<TopStitchStyleProperty, QString> record(&editor, {&style}, {"before"}, get, set, 0);
    record.Undo(&editor);
    EXPECT_EQ(style.name, "before");
    EXPECT_EQ(editor.stitchRefreshes, 1);
    EXPECT_EQ(frame.pageRefreshes, 1);
    record.Redo(&editor);
    EXPECT_EQ(style.name, "after");
    EXPECT_EQ(editor.stitchRefreshes, 2);

    // A pattern edit refreshes no style.
    Pattern pattern;
    UnReSetParameter<Pattern, float> plain(
        &editor, {&pattern}, {2.f}, Thickness, [](Pattern& p, float v) { p.VisualThickness = v; }, 0);
    plain.Undo(&editor);
    EXPECT_EQ(editor.stitchRefreshes, 2);
}

TEST(UnReSetParameter, EveryTargetGetsItsOwnOldValueBackInOrderAlsoForManyFlags)
{
    // Ten flags: more than a byte of bits, each target keeping its own.
    std::vector<std::unique_ptr<Shape2D>> owned;
    std::vector<Shape2D*> shapes;
    std::vector<bool> before;
    for (int i = 0; i < 10; ++i) {
        owned.push_back(std::make_unique<Shape2D>());
        shapes.push_back(owned.back().get());
        before.push_back(i % 3 == 0);
        shapes.back()->m_IsLocked = true; // the edit set every flag
    }
    const auto get = [](const Shape2D& shape) { return shape.m_IsLocked; };
    const auto set = [](Shape2D& shape, bool value) { shape.m_IsLocked = value; };
    UnReSetParameter<Shape2D, bool> record(nullptr, shapes, before, get, set, 0);
    const auto flags = [&shapes]() {
        std::vector<bool> values;
        for (const Shape2D* shape : shapes)
            values.push_back(shape->m_IsLocked);
        return values;
    };
    record.Undo(nullptr);
    EXPECT_EQ(flags(), before);
    record.Redo(nullptr);
    EXPECT_EQ(flags(), std::vector<bool>(10, true));
    record.Undo(nullptr);
    EXPECT_EQ(flags(), before);
}

TEST(UnReSetParameter, TheStyleRefreshFlagRegeneratesStylesAndTheColorwayListOnlyWhenSet)
{
    PageFrame frame;
    Pattern pattern;
    const auto set = [](Pattern& p, float v) { p.VisualThickness = v; };
    UnReSetParameter<Pattern, float> plain(nullptr, {&pattern}, {2.f}, Thickness, set, 0);
    plain.Undo(nullptr);
    EXPECT_EQ(frame.colorwayRefreshes, 0);
    UnReSetParameter<Pattern, float> styled(nullptr, {&pattern}, {3.f}, Thickness, set, 4);
    styled.m_StyleRefresh = true;
    styled.Undo(nullptr);
    EXPECT_EQ(pattern.VisualThickness, 3.f);
    EXPECT_EQ(frame.colorwayRefreshes, 1);
    EXPECT_EQ(frame.pageRefreshes, 0) << "a pattern is no part of a style";
}

TEST(UnReSetParameter, APuckeringEditKeepsWholeCopiesAndRefreshesTheStitchLinesAtLevelFour)
{
    PageFrame frame;
    StitchLineEditor editor;
    PuckeringProperty first, second;
    first.m_Intensity = 1;
    second.m_Intensity = 2;
    second.m_ImagePath = QStringLiteral("before.png");
    std::vector<std::unique_ptr<PuckeringProperty>> before;
    before.push_back(std::make_unique<PuckeringProperty>(first));
    before.push_back(std::make_unique<PuckeringProperty>(second));
    first.m_Intensity = 9;
    second.m_Intensity = 9;
    second.m_ImagePath = QStringLiteral("after.png");

    UnReSetParameter<PuckeringProperty, PuckeringProperty> record(&editor, {&first, &second}, std::move(before));
    EXPECT_TRUE(record.m_RefreshMeasures);
    EXPECT_EQ(record.GetSyncLevel(), 4);
    EXPECT_EQ(record.MarkShapesModified(), 4);
    record.Undo(&editor);
    EXPECT_EQ(first.m_Intensity, 1);
    EXPECT_EQ(second.m_Intensity, 2);
    EXPECT_EQ(second.m_ImagePath, QStringLiteral("before.png"));
    EXPECT_EQ(editor.stitchRefreshes, 1);
    EXPECT_EQ(frame.pageRefreshes, 1);
    record.Redo(&editor);
    EXPECT_EQ(first.m_Intensity, 9);
    EXPECT_EQ(second.m_ImagePath, QStringLiteral("after.png"));
    EXPECT_EQ(editor.stitchRefreshes, 2);
    record.Undo(&editor);
    EXPECT_EQ(second.m_Intensity, 2);
}

TEST(UnReSetPatternListParameter, ExchangesTheValueOfEveryList)
{
    Pattern a, b;
    PatternList first, second;
    first.push_back(&a);
    second.push_back(&b);
    const auto get = [](const PatternList& list) { return static_cast<int>(list.front()->VisualThickness); };
    const auto set = [](PatternList& list, int value) { list.front()->VisualThickness = static_cast<float>(value); };
    a.VisualThickness = 5.f;
    b.VisualThickness = 6.f;
    UnReSetPatternListParameter<int> record(nullptr, {first, second}, {1, 2}, get, set);
    EXPECT_TRUE(record.m_RefreshMeasures);
    EXPECT_EQ(record.GetSyncLevel(), 0);
    record.Undo(nullptr);
    EXPECT_EQ(a.VisualThickness, 1.f);
    EXPECT_EQ(b.VisualThickness, 2.f);
    record.Redo(nullptr);
    EXPECT_EQ(a.VisualThickness, 5.f);
    EXPECT_EQ(b.VisualThickness, 6.f);
}
