// The styles 2D shapes are drawn with, their sketch line properties, selected-point marks and
// their painter drawing.
#include "engine/core/Services.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <vector>

using namespace Velira;

namespace ShapeDrawingTestDetail {

// Stands in for the application's host while it lives. A test only has to create one and may
// change the unit between calls, since GetDisplayUnit reads the field each time.
class UnitHost : public IPatternHost
{
public:
    int GetDisplayUnit() const override { return unit; }
    int unit = 4;
    // Declared after the unit, so the unit is already set when the slot receives this object and
    // still valid when the slot is destroyed.
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

vec3 Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f};
}

// An internal shape of a piece, both squares.
struct PieceWithInner
{
    PieceWithInner()
    {
        PatternTest::BuildStraightOutline(piece, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true);
        PatternTest::BuildStraightOutline(inner, {{5, 5}, {10, 5}, {10, 10}}, true);
        piece.InternalShapes.push_back(&inner);
        piece.AddChild(&inner);
    }
    // Both shapes are plain members, so the child link is cut before either destructor runs;
    // otherwise the piece would be left pointing at an inner shape that is destroyed first.
    ~PieceWithInner() { inner.DetachFromParent(); }

    Pattern piece;
    Shape2D inner;
};

} // namespace ShapeDrawingTestDetail

using ShapeDrawingTestDetail::Rgb;
using ShapeDrawingTestDetail::UnitHost;

TEST(Shape2DDrawing, LockedShapesAreGreyWithSmallPointsInEveryState)
{
    ShapeDrawingTestDetail::PieceWithInner shapes;
    const vec3 colour(0.1f, 0.2f, 0.3f);
    for (Shape2D* shape : {static_cast<Shape2D*>(&shapes.piece), &shapes.inner}) {
        // A locked piece is expected slightly lighter than a locked internal shape. The colour
        // passed in must not show through in any of the four states.
        const float grey = shape == &shapes.piece ? 0.6f : 0.5f;
        SCOPED_TRACE(grey);
        shape->m_IsLocked = true;
        const DisplayState2D state = shape->MakeStyledState(colour, 1.f, 4, false, false, false);
        for (const DisplayStatePointLine* style : {&state.m_LineState, &state.m_PointState}) {
            for (const vec3& c : {style->m_NormalColor, style->m_SelectedColor, style->m_HighlightedColor,
                                  style->m_SelectedHighlightedColor})
                EXPECT_EQ(c, vec3(grey, grey, grey));
        }
        EXPECT_EQ(state.m_PointState.m_SelectedSize, 1.f);
        EXPECT_EQ(state.m_LineState.m_SelectedSize, 1.f);
        // The piece is unlocked before the inner shape is tried, so the inner shape's grey comes
        // from its own lock and not from that of its parent.
        shape->m_IsLocked = false;
    }
}

TEST(Shape2DDrawing, SelectionColoursComeFromTheAppearanceUnlessAskedOtherwise)
{
    ShapeDrawingTestDetail::PieceWithInner shapes;
    const vec3 colour(0.1f, 0.2f, 0.3f);
    const DisplayState2D plain = shapes.inner.MakeStyledState(colour, 1.f, 4, false, false, false);
    EXPECT_EQ(plain.m_LineState.m_NormalColor, colour);
    EXPECT_EQ(plain.m_LineState.m_SelectedColor, Rgb(255, 255, 0));
    EXPECT_EQ(plain.m_LineState.m_HighlightedColor, Rgb(69, 187, 255));
    EXPECT_EQ(plain.m_LineState.m_SelectedSize, 2.f);
    EXPECT_EQ(plain.m_LineState.m_ModeColor, vec3(1.f, 0.35f, 0.f));
    EXPECT_EQ(plain.m_PointState.m_NormalSize, 6.f);

    // The three flags are switched together, so this does not tell which one causes which change.
    // Selected lines fall back to the given colour and from width 2 to 1, and the normal point
    // size drops from 6 to 3.
    const DisplayState2D own = shapes.inner.MakeStyledState(colour, 1.f, 4, true, true, true);
    EXPECT_EQ(own.m_LineState.m_SelectedColor, colour);
    EXPECT_EQ(own.m_LineState.m_SelectedSize, 1.f);
    EXPECT_EQ(own.m_PointState.m_HighlightedColor, colour);
    EXPECT_EQ(own.m_PointState.m_NormalSize, 3.f);

    // A piece whose internal shape is selected shows it in the selecting colour.
    shapes.inner.m_PointList[0]->Select();
    // One selected point of the internal shape is enough. The piece itself has no selection, yet
    // its normal line colour is replaced and its normal width becomes 2.
    const DisplayState2D piece = shapes.piece.MakeStyledState(colour, 1.f, 4, false, false, false);
    EXPECT_EQ(piece.m_LineState.m_NormalColor, Rgb(69, 187, 255));
    EXPECT_EQ(piece.m_PointState.m_NormalColor, Rgb(69, 187, 255));
    EXPECT_EQ(piece.m_LineState.m_NormalSize, 2.f);
}

TEST(Shape2DDrawing, SketchStyleWidensSelections)
{
    Shape2D sketch;
    // The shape has no outline at all; the style must be available without one. Width 3 becomes 5
    // for selected lines.
    const DisplayState2D state = sketch.MakeSketchState(vec3(0.5f, 0.f, 0.f), 3.f, 4);
    EXPECT_EQ(state.m_LineState.m_NormalSize, 3.f);
    EXPECT_EQ(state.m_LineState.m_SelectedSize, 5.f);
    EXPECT_EQ(state.m_LineState.m_SelectedColor, Rgb(0, 255, 0));
    EXPECT_EQ(state.m_PointState.m_HighlightedColor, Rgb(0, 240, 255));
    EXPECT_EQ(state.m_PointState.m_NormalSize, 6.f);
}

TEST(Shape2DDrawing, SketchLinePropertiesInDisplayUnits)
{
    UnitHost host;
    Shape2D shape;
    shape.SetLineWidth(0.5f); // millimetres: below 1, ignored
    EXPECT_EQ(shape.m_LineWidth, 1.f);
    shape.SetLineWidth(1.f);
    EXPECT_EQ(shape.m_LineWidth, 1.f);
    // With unit 4 widths are taken as millimetres, with unit 3 the value is multiplied by ten. The
    // lower limit of 1 applies after that conversion, so 0.25 is accepted here as 2.5 and read
    // back as 0.25.
    host.unit = 3;
    shape.SetLineWidth(0.25f); // 2.5 mm
    EXPECT_FLOAT_EQ(shape.m_LineWidth, 2.5f);
    EXPECT_FLOAT_EQ(shape.GetLineWidth(), 0.25f);

    shape.m_LineColor = vec4(0.5f, 1.f, 0.f, 0.3f);
    // Channels are cut off, not rounded: 0.5 * 255 = 127.5 gives 127. The stored alpha of 0.3 is
    // ignored and reported as opaque.
    EXPECT_EQ(shape.GetLineColor(), QColor(127, 255, 0, 255));
    shape.SetLineColor(QColor(51, 102, 153, 10));
    // 51 / 255 = 0.2, and the alpha of 10 is likewise replaced by 1.
    EXPECT_EQ(shape.m_LineColor, vec4(0.2f, 0.4f, 0.6f, 1.f));
    EXPECT_EQ(Shape2D::GetLineStyleNames(), (QStringList{"Normal Line", "Dotted Line"}));
}

TEST(Shape2DDrawing, SelectedPointsAndTheEndsOfSelectedLinesAreMarked)
{
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // The qualified calls set the flag of the element alone and bypass any override. The line's
    // end points thus stay unselected, and MarkSelectedPoints has to find them through the line.
    shape.m_PointList[3]->Element::Select();
    shape.m_LineList[0]->Element::Select();
    shape.MarkSelectedPoints();
    std::vector<int> marks;
    for (const Point* point : shape.m_PointList)
        marks.push_back(point->m_Index);
    EXPECT_EQ(marks, (std::vector<int>{1, 1, 0, 1}));
}

TEST(Shape2DDrawing, PainterDrawsTheOutlineUnderTheGlobalMatrixUnlessHidden)
{
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // Elements 6 and 7 of the matrix hold the translation, so the square covers 5 to 15 on both
    // axes of the image.
    shape.m_Matrix[6] = 5.f;
    shape.m_Matrix[7] = 5.f;
    shape.m_Color = vec3(1.f, 0.f, 0.f);
    const auto draw = [&](int type) {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        shape.DrawWithPainter(painter, type);
        // Ended before the image is returned, so that no painter is still active on it.
        painter.end();
        return image;
    };
    const QImage plain = draw(0);
    // The lower edge runs along y = 5 from x = 5 to 15; the inside stays unfilled.
    EXPECT_EQ(plain.pixelColor(10, 5), QColor(255, 0, 0));
    EXPECT_EQ(plain.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(draw(3).pixelColor(10, 5), QColor(255, 0, 76));
    shape.m_IsShown2D = false;
    // The same pixel and type gave red above, so the white can only come from the cleared flag.
    EXPECT_EQ(draw(0).pixelColor(10, 5), QColor(Qt::white));
}
