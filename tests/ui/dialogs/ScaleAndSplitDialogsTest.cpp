// The transform tool's scale dialog and the split-line dialog as a person uses them: a right press
// during a handle drag, or on a line in the point-adding mode, opens them in the main window's 2D
// window; what is typed shows at once there, OK applies it as one undo step and Cancel leaves the
// garment as it was. The pictures are grabbed from the dialogs and the window, checked and saved.
#include "engine/core/CurrentInputState.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "support/ImageShots.h"
#include "support/ModalDialogs.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogEditScale.h"
#include "ui/dialogs/DialogSetLineLength.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Velira;
using VeliraTest::PatternWindow;

namespace ScaleAndSplitDialogsTestDetail {

using VeliraTest::Extent;
using VeliraTest::Field;
using VeliraTest::Type;
using VeliraTest::UnitMode;
using VeliraTest::WhenShown;

void Click(QWidget& dialog, const char* button)
{
    auto* target = dialog.findChild<QAbstractButton*>(QLatin1String(button));
    ASSERT_NE(target, nullptr) << button;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
}

bool Shown(QWidget& dialog, const char* name)
{
    auto* child = dialog.findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child != nullptr && !child->isHidden();
}

// Selects the first piece in the transform mode and starts dragging the transform box's lower
// left corner handle, ending the move where it began: the drag is under way at 100 %.
QPoint StartCornerDrag(PatternWindow& w)
{
    w.editor->SetEditMode(EditMode::TransformShape);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_TRUE(w.editor->patterns.front()->IsSelected());
    const vec2 corner = w.editor->m_TransformBox.GetHandlePosition(0, BoundingRectangle::ScreenUnit(w.editor->camera));
    const QPoint at = w.PixelOf(corner);
    QTest::mouseMove(w.widget, at);
    QTest::mousePress(w.widget, Qt::LeftButton, {}, at);
    QTest::mouseMove(w.widget, at + QPoint(20, -20));
    QTest::mouseMove(w.widget, at);
    EXPECT_TRUE(w.editor->m_IsDragging);
    EXPECT_EQ(PatternEditor::GetScaleAnchorCode(w.editor->m_TransformBox.m_ActiveHandle), 2);
    return at;
}

// A right press with the left button still held, as a person presses it during the drag, then
// both buttons let go.
void RightPressDuringDrag(PatternWindow& w, const QPoint& at)
{
    QTest::mousePress(w.widget, Qt::RightButton, {}, at);
    QTest::mouseRelease(w.widget, Qt::RightButton, {}, at);
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, at);
}

// A 100 x 80 piece scaled at its corner handle: the dialog shows 100 %, 100 % and the size with
// the lock on; a typed 50 % halves both sides at once in the window's preview while the piece
// stays; OK scales the piece as one undo step, Cancel leaves it and the undo stack as they were.
TEST(ScaleAndSplitDialogs, TheScaleDialogOfACornerDragPreviewsAndAppliesTypedPercentages)
{
    PatternWindow w;
    Pattern* piece = w.editor->patterns.front();
    const int stackBefore = w.editor->curStackPos;
    const QPoint corner = StartCornerDrag(w);
    QImage window;
    WhenShown<DialogEditScale>([&](DialogEditScale& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Transform"));
        EXPECT_TRUE(dialog.IsProportionLocked());
        EXPECT_EQ(Field(dialog, "per_Width")->text(), QStringLiteral("100.00"));
        EXPECT_EQ(Field(dialog, "per_Height")->text(), QStringLiteral("100.00"));
        EXPECT_EQ(Field(dialog, "dim_Width")->text(), QStringLiteral("100.00"));
        EXPECT_EQ(Field(dialog, "dim_Height")->text(), QStringLiteral("80.00"));
        EXPECT_EQ(dialog.focusWidget(), Field(dialog, "per_Width"));
        Type(Field(dialog, "per_Width"), QStringLiteral("50"));
        EXPECT_EQ(Field(dialog, "per_Height")->text(), QStringLiteral("50.00"));
        EXPECT_EQ(Field(dialog, "dim_Width")->text(), QStringLiteral("50.00"));
        EXPECT_EQ(Field(dialog, "dim_Height")->text(), QStringLiteral("40.00"));
        ASSERT_FALSE(w.editor->m_PreviewShapes.empty());
        EXPECT_NEAR(Extent(*w.editor->m_PreviewShapes.front()).x, 50.f, 0.05f);
        EXPECT_NEAR(Extent(*w.editor->m_PreviewShapes.front()).y, 40.f, 0.05f);
        EXPECT_NEAR(Extent(*piece).x, 100.f, 1e-3f) << "only the preview changes";
        window = w.Paint();
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("scale-dialog"));
        EXPECT_EQ(shot.size(), dialog.size());
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
        Click(dialog, "okButton");
    });
    RightPressDuringDrag(w, corner);
    WidgetShots::SaveImage(window, QStringLiteral("scale-preview"));
    // The preview's outline is drawn where the half-size piece will be: about its top right corner,
    // which lies inside the unscaled piece, something is drawn.
    const QPoint background = w.PixelOf({125, 120});
    EXPECT_TRUE(VeliraTest::DrawnNear(window, w.PixelOf({50, 40}), 3, background));
    EXPECT_NEAR(Extent(*piece).x, 50.f, 0.05f);
    EXPECT_NEAR(Extent(*piece).y, 40.f, 0.05f);
    // The lower left handle scales about the opposite corner, which stays where it was.
    EXPECT_NEAR(piece->m_BoundingRectangle.m_Max.x, 100.f, 0.05f);
    EXPECT_NEAR(piece->m_BoundingRectangle.m_Max.y, 80.f, 0.05f);
    EXPECT_EQ(w.editor->curStackPos, stackBefore + 2) << "the selection, then the scaling";
    EXPECT_TRUE(w.editor->m_PreviewShapes.empty());
    w.editor->Undo();
    EXPECT_NEAR(Extent(*piece).x, 100.f, 0.05f);

    const int stackAtCancel = w.editor->curStackPos;
    const QPoint again = StartCornerDrag(w);
    WhenShown<DialogEditScale>([](DialogEditScale& dialog) {
        Type(Field(dialog, "per_Width"), QStringLiteral("30"));
        Click(dialog, "cancelButton");
    });
    RightPressDuringDrag(w, again);
    EXPECT_NEAR(Extent(*piece).x, 100.f, 1e-3f);
    EXPECT_NEAR(Extent(*piece).y, 80.f, 1e-3f);
    EXPECT_LE(w.editor->curStackPos, stackAtCancel + 1) << "at most the selection is recorded";
}

// The handle decides the rows: edge handles scale one side without links, with the focus in the
// row that shows; the texture handles likewise.
TEST(ScaleAndSplitDialogs, TheScaleDialogShowsTheRowsOfItsHandle)
{
    const struct
    {
        bool texture;
        int handle;
        bool widths;
        bool heights;
        const char* focus;
    } cases[] = {{false, 2, true, true, "per_Width"},   {false, 6, true, false, "per_Width"},
                 {false, 7, true, false, "per_Width"},  {false, 8, false, true, "per_Height"},
                 {false, 9, false, true, "per_Height"}, {true, 0, false, true, "per_Height"},
                 {true, 2, true, false, "per_Width"},   {true, 5, true, true, "per_Width"}};
    const float percent[] = {100.f, 100.f};
    const float size[] = {200.f, 100.f};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texture << " " << c.handle);
        DialogEditScale dialog(nullptr, nullptr, percent, size, c.texture, c.handle);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(Shown(dialog, "frame_per_width"), c.widths);
        EXPECT_EQ(Shown(dialog, "frame_dim_width"), c.widths);
        EXPECT_EQ(Shown(dialog, "frame_per_height"), c.heights);
        EXPECT_EQ(Shown(dialog, "frame_dim_height"), c.heights);
        const bool both = c.widths && c.heights;
        EXPECT_EQ(Shown(dialog, "per_constrainProportions"), both);
        EXPECT_EQ(dialog.IsProportionLocked(), both);
        EXPECT_EQ(dialog.focusWidget(), Field(dialog, c.focus));
    }
}

// Without the lock a typed percentage changes only its own dimension and back; a change whose other
// section would leave its range is undone; the dimensions follow the display unit.
TEST(ScaleAndSplitDialogs, TheScaleDialogKeepsItsSectionsConsistent)
{
    const float percent[] = {100.f, 100.f};
    const float size[] = {200.f, 100.f};
    {
        DialogEditScale dialog(nullptr, nullptr, percent, size, false, 2);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("per_constrainProportions")), Qt::LeftButton);
        EXPECT_FALSE(dialog.IsProportionLocked());
        Type(Field(dialog, "per_Width"), QStringLiteral("50"));
        EXPECT_EQ(Field(dialog, "per_Height")->text(), QStringLiteral("100.00"));
        EXPECT_EQ(Field(dialog, "dim_Width")->text(), QStringLiteral("100.00"));
        EXPECT_EQ(Field(dialog, "dim_Height")->text(), QStringLiteral("100.00"));
        Type(Field(dialog, "dim_Width"), QStringLiteral("300"));
        EXPECT_EQ(Field(dialog, "per_Width")->text(), QStringLiteral("150.00"));
    }
    {
        const float wide[] = {2000.f, 100.f};
        DialogEditScale dialog(nullptr, nullptr, percent, wide, false, 6);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Type(Field(dialog, "per_Width"), QStringLiteral("4000"));
        EXPECT_EQ(Field(dialog, "dim_Width")->text(), QStringLiteral("80000.00"));
        // 6000 % would make 120000 mm, beyond the largest dimension: the last consistent values
        // return, those of the keystroke before, 600 %.
        Type(Field(dialog, "per_Width"), QStringLiteral("6000"));
        EXPECT_EQ(Field(dialog, "per_Width")->text(), QStringLiteral("600.00"));
        EXPECT_EQ(Field(dialog, "dim_Width")->text(), QStringLiteral("12000.00"));
    }
    const struct
    {
        std::uint32_t unit;
        const char* width;
        const char* label;
    } units[] = {{3, "20.00", "cm"}, {4, "200.00", "mm"}, {0, "0.20", ""}, {1, "0.66", ""}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        UnitMode mode(u.unit);
        DialogEditScale dialog(nullptr, nullptr, percent, size, false, 2);
        EXPECT_EQ(Field(dialog, "dim_Width")->text(), QLatin1String(u.width));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("dim_Width_Label"))->text(), QLatin1String(u.label));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("per_Width_Label"))->text(), QStringLiteral("%"));
    }
}

// The x of every point of the piece's outline on its lower edge (y 0), sorted.
std::vector<float> LowerEdgePoints(Pattern& piece)
{
    std::vector<float> xs;
    const Matrix3 global = piece.GetGlobalMatrix();
    for (const Point* point : piece.m_PointList) {
        const vec2 at = point != nullptr ? global.TransformPoint(point->position) : vec2(0.f, 1.f);
        if (std::abs(at.y) < 1e-3f)
            xs.push_back(at.x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A right press on the lower edge 30 mm from its left end in the point-adding mode asks where to
// split: the shorter part in the "Shorter Line" row, both as lengths and percentages of the 100 mm
// line; a typed 40 moves the split point, drawn in the window as a two-coloured line; OK splits the
// line there with one undo step.
TEST(ScaleAndSplitDialogs, ARightPressOnALineSplitsItAtTheTypedLength)
{
    PatternWindow w;
    Pattern* piece = w.editor->patterns.front();
    w.editor->SetEditMode(EditMode::PointAdd);
    const int stackBefore = w.editor->curStackPos;
    QImage window;
    // Where the two parts lie in the window's picture while the dialog is open.
    QPoint shorterPixel;
    QPoint longerPixel;
    QPoint markerPixel;
    WhenShown<DialogSetLineLength>([&](DialogSetLineLength& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Split Line"));
        // The click lands within a pixel of 30 mm.
        EXPECT_NEAR(Field(dialog, "spShorterLineLength")->value(), 30.0, 0.5);
        EXPECT_NEAR(Field(dialog, "spShorterLineLength")->value() + Field(dialog, "spLongerLineLength")->value(), 100.0,
                    0.011);
        EXPECT_NEAR(Field(dialog, "spShorterLineRatio")->value(), 30.0, 0.5);
        EXPECT_EQ(Field(dialog, "totalLength")->text(), QStringLiteral("100.00 mm"));
        EXPECT_FALSE(Field(dialog, "totalLength")->isEnabled());
        EXPECT_EQ(dialog.focusWidget(), Field(dialog, "spShorterLineLength"));
        Type(Field(dialog, "spShorterLineLength"), QStringLiteral("40"));
        EXPECT_EQ(Field(dialog, "spLongerLineLength")->value(), 60.0);
        EXPECT_EQ(Field(dialog, "spShorterLineRatio")->text(), QStringLiteral("40.00 %"));
        EXPECT_EQ(Field(dialog, "spLongerLineRatio")->text(), QStringLiteral("60.00 %"));
        // The ratio of the longer part: the lengths follow and add up to the line.
        Type(Field(dialog, "spLongerLineRatio"), QStringLiteral("75"));
        EXPECT_EQ(Field(dialog, "spShorterLineLength")->value(), 25.0);
        EXPECT_EQ(Field(dialog, "spShorterLineRatio")->text(), QStringLiteral("25.00 %"));
        // Less than 0.55 mm left on one side: refused silently, the field goes back to the value of
        // the keystroke before (99, which leaves 1 mm).
        Type(Field(dialog, "spShorterLineLength"), QStringLiteral("99.7"));
        EXPECT_EQ(Field(dialog, "spShorterLineLength")->value(), 99.0);
        EXPECT_EQ(Field(dialog, "spLongerLineLength")->value(), 1.0);
        Type(Field(dialog, "spShorterLineLength"), QStringLiteral("40"));
        Shape2D* shape = w.editor->m_PickedShape;
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->m_ShowSplitPreview);
        const vec2 split = shape->GetGlobalMatrix().TransformPoint(shape->m_PickedPosition);
        EXPECT_NEAR(split.x, 40.f, 1e-3f);
        EXPECT_NEAR(split.y, 0.f, 1e-3f);
        window = w.Paint();
        shorterPixel = w.PixelOf({20, 0});
        longerPixel = w.PixelOf({75, 0});
        markerPixel = w.PixelOf(split);
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("split-line-dialog"));
        EXPECT_EQ(shot.size(), dialog.size());
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({30, 0}));
    WidgetShots::SaveImage(window, QStringLiteral("split-line-preview"));
    // Yellow along the shorter part, blue along the longer one.
    const auto countNear = [&](const QPoint& centre, bool (*is)(QRgb)) {
        int count = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx)
                count += is(window.pixel(centre + QPoint(dx, dy))) ? 1 : 0;
        }
        return count;
    };
    const auto yellow = +[](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100; };
    const auto blue = +[](QRgb c) { return qBlue(c) > 200 && qRed(c) < 100 && qGreen(c) > 130; };
    EXPECT_GT(countNear(shorterPixel, yellow), 3);
    EXPECT_EQ(countNear(shorterPixel, blue), 0);
    EXPECT_GT(countNear(longerPixel, blue), 3);
    EXPECT_EQ(countNear(longerPixel, yellow), 0);
    // The two parts lie over the split point's ring: its hollow middle shows them meeting. Drawn
    // under the ring they were hidden there by its hollow.
    int partsInRing = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb c = window.pixel(markerPixel + QPoint(dx, dy));
            partsInRing += yellow(c) || blue(c) ? 1 : 0;
        }
    EXPECT_GE(partsInRing, 2) << "the parts across the ring's middle";
    const std::vector<float> split = LowerEdgePoints(*piece);
    ASSERT_EQ(split.size(), 3u);
    EXPECT_NEAR(split[1], 40.f, 1e-3f);
    EXPECT_EQ(w.editor->curStackPos, stackBefore + 1);
    EXPECT_FALSE(w.editor->m_PickedShape != nullptr && w.editor->m_PickedShape->m_ShowSplitPreview);
    w.editor->Undo();
    EXPECT_EQ(LowerEdgePoints(*piece).size(), 2u);

    // Cancel splits nothing.
    WhenShown<DialogSetLineLength>([](DialogSetLineLength& dialog) { Click(dialog, "cancelButton"); });
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({30, 0}));
    EXPECT_EQ(LowerEdgePoints(*piece).size(), 2u);
}

// The uniform split raises one line to two and splits into equal parts; the split by length counts
// its parts from the start, or from the end when reversed, and a part longer than the line is
// refused with the message and the last accepted length.
TEST(ScaleAndSplitDialogs, TheSplitDialogSplitsIntoEqualPartsOrByLength)
{
    PatternWindow w;
    Pattern* piece = w.editor->patterns.front();
    w.editor->SetEditMode(EditMode::PointAdd);
    VeliraTest::RecordingMessageBoxService boxes;
    WhenShown<DialogSetLineLength>([&](DialogSetLineLength& dialog) {
        Click(dialog, "radioSplitUniform");
        EXPECT_FALSE(dialog.findChild<QRadioButton*>(QStringLiteral("radioSplitLine"))->isChecked());
        EXPECT_FALSE(Field(dialog, "spShorterLineLength")->isEnabled());
        auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("lineSize_SpinBox"));
        ASSERT_NE(count, nullptr);
        EXPECT_TRUE(count->isEnabled());
        Type(count, QStringLiteral("1"));
        EXPECT_EQ(count->value(), 2);
        EXPECT_EQ(w.editor->m_PickedShape->m_SplitPositions.size(), 1u);
        Type(count, QStringLiteral("4"));
        EXPECT_EQ(w.editor->m_PickedShape->m_SplitPositions.size(), 3u);
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({30, 0}));
    const std::vector<float> quarters = LowerEdgePoints(*piece);
    ASSERT_EQ(quarters.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(quarters[static_cast<std::size_t>(i)], 25.f * static_cast<float>(i), 1e-3f);
    w.editor->Undo();

    const struct
    {
        bool reverse;
        std::vector<float> xs;
    } cases[] = {{false, {0, 30, 60, 90, 100}}, {true, {0, 10, 40, 70, 100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reverse);
        WhenShown<DialogSetLineLength>([&](DialogSetLineLength& dialog) {
            Click(dialog, "radioSplitLength");
            EXPECT_TRUE(Field(dialog, "lengthOfLine_SpinBox")->isEnabled());
            if (c.reverse)
                Click(dialog, "inverseDirection");
            // 99.6 mm leave 0.4 mm: refused with the message; the field keeps the 99 typed before.
            boxes.shown.clear();
            Type(Field(dialog, "lengthOfLine_SpinBox"), QStringLiteral("99.6"));
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown.back().request.text,
                      QStringLiteral("The line created is too short.  Please reenter the length."));
            EXPECT_EQ(Field(dialog, "lengthOfLine_SpinBox")->value(), 99.0);
            Type(Field(dialog, "lengthOfLine_SpinBox"), QStringLiteral("30"));
            Click(dialog, "okButton");
        });
        QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({30, 0}));
        const std::vector<float> parts = LowerEdgePoints(*piece);
        ASSERT_EQ(parts.size(), c.xs.size());
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_NEAR(parts[i], c.xs[i], 1e-3f) << i;
        w.editor->Undo();
    }
}

} // namespace ScaleAndSplitDialogsTestDetail
