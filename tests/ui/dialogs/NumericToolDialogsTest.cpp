// The number dialogs of the 2D drawing tools as a person uses them: clicks in the main window's 2D
// window open them, typed values show at once in the window, and OK or Cancel decide what the
// window builds. The pictures are grabbed from the dialogs and the window, checked and saved.
#include "engine/core/CurrentInputState.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "support/ImageShots.h"
#include "support/ModalDialogs.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestSandbox.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogCreateCircle.h"
#include "ui/dialogs/DialogCreatePolygon.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/Dialog_Create_Dart.h"
#include "ui/dialogs/InsertMemoDlg.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <functional>

using namespace Velira;
using VeliraTest::PatternWindow;

namespace numeric_tool_dialogs_test {

using VeliraTest::Extent;
using VeliraTest::Field;
using VeliraTest::Type;
using VeliraTest::UnitMode;
using VeliraTest::WhenShown;

void Click(QWidget& dialog, const char* button)
{
    auto* target = dialog.findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(target, nullptr) << button;
    QTest::mouseClick(target, Qt::LeftButton);
}

QString UnitText(QWidget& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// The corners and curve control points of a closed outline.
int OutlinePointCount(const Shape2D& shape)
{
    int count = 0;
    for (const Line* line : shape.m_LineList)
        count += 1 + static_cast<int>(line->m_ControlPoints.size());
    return count;
}

// A click in the rectangle mode asks for the size, 500 x 500 mm proposed; what is typed shows at
// once as the rectangle in the 2D window around the click, and OK makes that piece.
TEST(NumericToolDialogs, AClickInTheRectangleModeShowsTheTypedRectangleLive)
{
    PatternWindow w;
    w.editor->SetEditMode(EditMode::CreateRectanglePattern);
    const QPoint at = w.PixelOf({125, 40});
    const vec2 click = w.scene->SceneToWorld(QPointF(at));
    QImage window;
    WhenShown<DialogCreateRectangle>([&](DialogCreateRectangle& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create Rectangle"));
        EXPECT_EQ(Field(dialog, "RectWidth")->text(), QStringLiteral("500.00"));
        EXPECT_EQ(UnitText(dialog, "WidthUnitLabel"), QStringLiteral("mm"));
        EXPECT_FALSE(dialog.IsProportionLocked());
        Type(Field(dialog, "RectWidth"), QStringLiteral("40"));
        Type(Field(dialog, "RectHeight"), QStringLiteral("20"));
        ASSERT_EQ(w.editor->m_InputPoints.size(), 4u);
        EXPECT_NEAR(w.editor->m_InputPoints[0].x, click.x - 20.f, 1e-3f);
        EXPECT_NEAR(w.editor->m_InputPoints[2].y, click.y + 10.f, 1e-3f);
        window = w.Paint();
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("rectangle-dialog"));
        EXPECT_EQ(shot.size(), dialog.size());
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    WidgetShots::SaveImage(window, QStringLiteral("rectangle-preview"));
    const QPoint background = w.PixelOf({125, 120});
    // The preview's outline runs through its corners, in the colour of its left edge; inside it
    // nothing has that colour.
    EXPECT_TRUE(VeliraTest::DrawnNear(window, w.PixelOf({click.x - 20.f, click.y - 10.f}), 2, background));
    EXPECT_TRUE(VeliraTest::DrawnNear(window, w.PixelOf({click.x + 20.f, click.y + 10.f}), 2, background));
    const QPoint left = w.PixelOf({click.x - 20.f, click.y});
    QColor outline(window.pixel(left));
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor c(window.pixel(left + QPoint(dx, 0)));
        if (c.lightness() < outline.lightness())
            outline = c;
    }
    const QRect inside = QRect(w.PixelOf({click.x - 20.f, click.y + 10.f}), w.PixelOf({click.x + 20.f, click.y - 10.f}))
                             .adjusted(3, 3, -3, -3);
    EXPECT_GT(inside.width(), 10);
    EXPECT_EQ(WidgetShots::PixelsNear(window, inside, outline, 8), 0);

    ASSERT_EQ(w.editor->patterns.size(), 3u);
    Pattern* made = w.editor->patterns.back();
    EXPECT_NEAR(Extent(*made).x, 40.f, 0.01f);
    EXPECT_NEAR(Extent(*made).y, 20.f, 0.01f);
    EXPECT_NEAR(made->GetBoundsCentre().x, click.x, 0.01f);
    EXPECT_TRUE(w.editor->m_InputPoints.empty());

    // Cancel makes nothing and leaves no preview behind.
    WhenShown<DialogCreateRectangle>([](DialogCreateRectangle& dialog) { Click(dialog, "cancelButton"); });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    EXPECT_EQ(w.editor->patterns.size(), 3u);
    EXPECT_TRUE(w.editor->m_InputPoints.empty());
}

// The fields show the proposed size in the display unit with its label and give millimetres back:
// in centimetres the internal rectangle's 100 mm read 10 and a typed 30 is 300 mm; metres and feet
// have no unit label.
TEST(NumericToolDialogs, TheRectangleFieldsWorkInTheDisplayUnit)
{
    PatternWindow w;
    struct Case
    {
        std::uint32_t unit;
        const char* shown;
        const char* label;
    };
    const Case cases[] = {{3, "10.00", "cm"}, {4, "100.00", "mm"}, {2, "3.94", "in"}, {0, "0.10", ""}, {1, "0.33", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        UnitMode unit(c.unit);
        DialogCreateRectangle dialog(&w.mainWindow, QString(), w.editor, 100.f, 100.f, false, nullptr, false);
        EXPECT_EQ(Field(dialog, "RectWidth")->text(), QLatin1String(c.shown));
        EXPECT_EQ(UnitText(dialog, "WidthUnitLabel"), QLatin1String(c.label));
        EXPECT_EQ(UnitText(dialog, "HeightUnitLabel"), QLatin1String(c.label));
    }
    UnitMode centimetres(3);
    w.editor->SetEditMode(EditMode::CreateRectanglePattern);
    WhenShown<DialogCreateRectangle>([](DialogCreateRectangle& dialog) {
        EXPECT_EQ(Field(dialog, "RectWidth")->text(), QStringLiteral("50.00"));
        Type(Field(dialog, "RectWidth"), QStringLiteral("30"));
        Click(dialog, "okButton");
        EXPECT_DOUBLE_EQ(dialog.GetWidth(), 300.0);
        EXPECT_DOUBLE_EQ(dialog.GetHeight(), 500.0);
    });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({125, 40}));
    ASSERT_EQ(w.editor->patterns.size(), 3u);
    EXPECT_NEAR(Extent(*w.editor->patterns.back()).x, 300.f, 0.01f);
    EXPECT_NEAR(Extent(*w.editor->patterns.back()).y, 500.f, 0.01f);
}

// With the proportion lock the other side follows a typed one at the ratio captured when the lock
// went on; the link's click flips only the lock and its picture, and every press into a field
// selects the whole value.
TEST(NumericToolDialogs, TheProportionLockKeepsTheRatioItCaptured)
{
    PatternWindow w;
    DialogCreateRectangle dialog(&w.mainWindow, QString(), w.editor, 400.f, 200.f, true, nullptr, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QDoubleSpinBox* width = Field(dialog, "RectWidth");
    QDoubleSpinBox* height = Field(dialog, "RectHeight");
    Type(width, QStringLiteral("300"));
    EXPECT_EQ(height->text(), QStringLiteral("150.00"));
    EXPECT_DOUBLE_EQ(width->value(), 300.0);

    auto* link = dialog.findChild<QLabel*>(QStringLiteral("constrainProportions"));
    ASSERT_NE(link, nullptr);
    const qint64 lockedPicture = link->pixmap().cacheKey();
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsProportionLocked());
    EXPECT_NE(link->pixmap().cacheKey(), lockedPicture);
    EXPECT_DOUBLE_EQ(width->value(), 300.0);
    Type(height, QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(width->value(), 300.0);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(dialog.IsProportionLocked());
    Type(width, QStringLiteral("150"));
    EXPECT_EQ(height->text(), QStringLiteral("50.00"));

    auto* text = height->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"));
    ASSERT_NE(text, nullptr);
    for (int press = 0; press < 2; ++press) {
        text->deselect();
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(4, text->height() / 2));
        EXPECT_EQ(text->selectedText(), text->text()) << press;
    }
    Click(dialog, "okButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.GetWidth(), 150.0);
    EXPECT_DOUBLE_EQ(dialog.GetHeight(), 50.0);
}

// The graphic tool: a click on a piece asks for the graphic's size, proposed from its image
// (200 x 100 mm) with the lock on; the typed 100 keeps the proportions and OK puts a 100 x 50 mm
// graphic on the piece at the click; the editor then goes to the transform mode.
TEST(NumericToolDialogs, AClickOfTheGraphicToolPlacesAGraphicOfTheTypedSize)
{
    PatternWindow w;
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    // One dot per millimetre.
    picture.setDotsPerMeterX(1000);
    picture.setDotsPerMeterY(1000);
    const QString path = QDir::tempPath() + QStringLiteral("/graphic-200x100.png");
    ASSERT_TRUE(picture.save(path));
    w.editor->m_PrintTexturePath = path;
    w.editor->SetEditMode(EditMode::InsertPrintTexture);
    Pattern* piece = w.editor->patterns.front();
    const QPoint at = w.PixelOf({50, 40});
    const vec2 click = w.scene->SceneToWorld(QPointF(at));
    WhenShown<DialogCreateRectangle>([](DialogCreateRectangle& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Graphic"));
        EXPECT_EQ(Field(dialog, "RectWidth")->text(), QStringLiteral("200.00"));
        EXPECT_EQ(Field(dialog, "RectHeight")->text(), QStringLiteral("100.00"));
        EXPECT_TRUE(dialog.IsProportionLocked());
        Type(Field(dialog, "RectWidth"), QStringLiteral("100"));
        EXPECT_EQ(Field(dialog, "RectHeight")->text(), QStringLiteral("50.00"));
        Click(dialog, "okButton");
    });
    const int records = w.editor->GetUndoRecordCount();
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    ASSERT_EQ(piece->PrintTextures.size(), 1u);
    auto* graphic = dynamic_cast<PrintTexture*>(piece->PrintTextures.front());
    ASSERT_NE(graphic, nullptr);
    EXPECT_FLOAT_EQ(graphic->width, 100.f);
    EXPECT_FLOAT_EQ(graphic->height, 50.f);
    EXPECT_NEAR(graphic->GetBoundsCentre().x, click.x, 0.01f);
    EXPECT_NEAR(graphic->GetBoundsCentre().y, click.y, 0.01f);
    EXPECT_NE(graphic->GetBaseTexture(), nullptr);
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    EXPECT_EQ(w.editor->GetEditMode(), EditMode::TransformShape);
    WidgetShots::SaveImage(w.Paint(), QStringLiteral("graphic-placed"));

    // A click beside every piece asks nothing and keeps the tool.
    w.editor->SetEditMode(EditMode::InsertPrintTexture);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({125, 40}));
    EXPECT_EQ(w.editor->GetEditMode(), EditMode::InsertPrintTexture);
    EXPECT_EQ(piece->PrintTextures.size(), 1u);
}

// A click in the circle modes asks for the diameter, 20 mm for a pattern and 5 mm for an internal
// circle; the window's circle follows the typed value through the editor's current point, and OK
// makes the circle with its outline points (20 at radius 10 and above, 12 below 5).
TEST(NumericToolDialogs, AClickInTheCircleModesTakesTheTypedDiameter)
{
    PatternWindow w;
    w.editor->SetEditMode(EditMode::CreateCirclePattern);
    const QPoint at = w.PixelOf({125, 40});
    const vec2 click = w.scene->SceneToWorld(QPointF(at));
    WhenShown<DialogCreateCircle>([&](DialogCreateCircle& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create Circle"));
        EXPECT_EQ(Field(dialog, "lineEdit_Diameter")->text(), QStringLiteral("20.00"));
        EXPECT_NEAR(w.editor->m_CurrentPoint.x, click.x + 10.f, 1e-3f);
        Type(Field(dialog, "lineEdit_Diameter"), QStringLiteral("30"));
        EXPECT_NEAR(w.editor->m_CurrentPoint.x, click.x + 15.f, 1e-3f);
        const QImage window = w.Paint();
        WidgetShots::SaveImage(window, QStringLiteral("circle-preview"));
        EXPECT_TRUE(VeliraTest::DrawnNear(window, w.PixelOf({click.x + 15.f, click.y}), 2, w.PixelOf({125, 120})));
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("circle-dialog"));
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    ASSERT_EQ(w.editor->patterns.size(), 3u);
    Pattern* circle = w.editor->patterns.back();
    EXPECT_EQ(OutlinePointCount(*circle), 20);
    EXPECT_NEAR(Extent(*circle).x, 30.f, 0.05f);

    // In centimetres the internal circle proposes 0.5, and 0.4 typed is a diameter of 4 mm.
    UnitMode centimetres(3);
    Pattern* piece = w.editor->patterns.front();
    const std::size_t shapes = piece->InternalShapes.size();
    w.editor->SetEditMode(EditMode::CreateInnerCircle);
    WhenShown<DialogCreateCircle>([](DialogCreateCircle& dialog) {
        EXPECT_EQ(Field(dialog, "lineEdit_Diameter")->text(), QStringLiteral("0.50"));
        EXPECT_EQ(UnitText(dialog, "UnitLabelDiameter"), QStringLiteral("cm"));
        Type(Field(dialog, "lineEdit_Diameter"), QStringLiteral("0.4"));
        EXPECT_NEAR(dialog.GetDiameter(), 4.f, 1e-4f);
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    ASSERT_EQ(piece->InternalShapes.size(), shapes + 1);
    Shape2D* inner = piece->InternalShapes.back();
    EXPECT_EQ(OutlinePointCount(*inner), 12);
    EXPECT_NEAR(Extent(*inner).x, 4.f, 0.05f);
}

// A diameter of 0 typed for either circle makes nothing and says what is wrong with the circle, not
// that points of an outline lie too close together.
TEST(NumericToolDialogs, ACircleOfDiameterZeroIsRefusedForItsDiameter)
{
    PatternWindow w;
    VeliraTest::RecordingMessageBoxService boxes;
    Pattern* piece = w.editor->patterns.front();
    const struct
    {
        int mode;
        vec2 at;
    } cases[] = {{EditMode::CreateCirclePattern, {125, 40}}, {EditMode::CreateInnerCircle, {50, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        boxes.shown.clear();
        const std::size_t pieces = w.editor->patterns.size();
        const std::size_t shapes = piece->InternalShapes.size();
        w.editor->SetEditMode(c.mode);
        WhenShown<DialogCreateCircle>([](DialogCreateCircle& dialog) {
            Type(Field(dialog, "lineEdit_Diameter"), QStringLiteral("0"));
            Click(dialog, "okButton");
        });
        QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf(c.at));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("A circle needs a diameter greater than 0."));
        EXPECT_EQ(w.editor->patterns.size(), pieces);
        EXPECT_EQ(piece->InternalShapes.size(), shapes);
    }
}

// A right press while a polygon is drawn asks for the exact length of the segment to the pointer:
// the dialog shows its length, the new vertex follows the typed length along the segment while the
// window draws that segment highlighted, and Cancel gives the drawing back as it was.
TEST(NumericToolDialogs, ARightPressWhileDrawingAPolygonTakesTheSegmentsLength)
{
    PatternWindow w;
    w.editor->SetEditMode(EditMode::CreatePattern);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({105, 5}));
    ASSERT_EQ(w.editor->m_InputPoints.size(), 1u);
    const vec2 first = w.editor->m_InputPoints.front();
    const QPoint at = w.PixelOf({first.x + 24.f, first.y + 32.f});
    const vec2 pointer = w.scene->SceneToWorld(QPointF(at));
    const float shown = Length(pointer - first);
    const vec2 direction = (pointer - first) / shown;
    WhenShown<DialogCreatePolygon>([&](DialogCreatePolygon& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create Polygon"));
        EXPECT_NEAR(Field(dialog, "spDistance")->value(), shown, 0.006);
        EXPECT_TRUE(w.editor->m_ShowInputLength);
        Type(Field(dialog, "spDistance"), QStringLiteral("50"));
        ASSERT_EQ(w.editor->m_InputPoints.size(), 2u);
        const vec2 placed = w.editor->m_InputPoints.back();
        EXPECT_NEAR(placed.x, first.x + 50.f * direction.x, 1e-3f);
        EXPECT_NEAR(placed.y, first.y + 50.f * direction.y, 1e-3f);
        const QImage window = w.Paint();
        WidgetShots::SaveImage(window, QStringLiteral("polygon-preview"));
        // The typed segment in the highlight colour, at its middle and beyond the pointer's end.
        const QColor highlight(window.pixel(w.PixelOf(first + direction * 25.f)));
        EXPECT_GT(highlight.red(), highlight.blue() + 40);
        EXPECT_TRUE(VeliraTest::DrawnNear(window, w.PixelOf(first + direction * 45.f), 1, w.PixelOf({125, 120})));
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::RightButton, {}, at);
    ASSERT_EQ(w.editor->m_InputPoints.size(), 2u);
    EXPECT_EQ(w.editor->m_InputPointKinds.size(), 2u);
    EXPECT_FALSE(w.editor->m_ShowInputLength);
    EXPECT_FALSE(w.editor->m_IsPopupPending) << "the dialog took the right button: undo is not held back";

    const std::vector<vec2> drawn = w.editor->m_InputPoints;
    WhenShown<DialogCreatePolygon>([](DialogCreatePolygon& dialog) {
        Type(Field(dialog, "spDistance"), QStringLiteral("7"));
        Click(dialog, "cancelButton");
    });
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({80, 20}));
    EXPECT_EQ(w.editor->m_InputPoints, drawn);
    EXPECT_EQ(w.editor->m_InputPointKinds.size(), 2u);
    EXPECT_FALSE(w.editor->m_ShowInputLength);
}

// Drawing an internal polygon the dialog says so; no length below 0.55 mm can be entered, and the
// field reads the display unit.
TEST(NumericToolDialogs, ThePolygonLengthHasItsTitleAndBounds)
{
    PatternWindow w;
    w.editor->SetEditMode(EditMode::CreateInnerPolygon);
    w.editor->m_InputPoints = {{0.f, 0.f}, {30.f, 40.f}};
    w.editor->m_InputPointKinds = {0, 0};
    {
        DialogCreatePolygon dialog(&w.mainWindow, w.editor, vec2{0.6f, 0.8f}, 50.f);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create Internal Polygon"));
        QDoubleSpinBox* length = Field(dialog, "spDistance");
        EXPECT_DOUBLE_EQ(length->minimum(), 0.55);
        length->setValue(0.1);
        EXPECT_NEAR(w.editor->m_InputPoints.back().x, 0.6f * 0.55f, 1e-4f);
    }
    UnitMode centimetres(3);
    DialogCreatePolygon dialog(&w.mainWindow, w.editor, vec2{0.6f, 0.8f}, 50.f);
    EXPECT_EQ(Field(dialog, "spDistance")->text(), QStringLiteral("5.00"));
    EXPECT_EQ(UnitText(dialog, "lengthUnitLabel"), QStringLiteral("cm"));
}

// A click in the dart mode inside a piece asks for the dart's four arms, 100 mm proposed: the
// preview stands around the click and follows each typed arm at once, and OK makes the dart as an
// internal shape of those points; Cancel makes nothing and leaves no preview.
TEST(NumericToolDialogs, AClickInTheDartModeShowsTheTypedDartAroundTheClick)
{
    PatternWindow w;
    Pattern* piece = w.editor->patterns.front();
    const std::size_t shapes = piece->InternalShapes.size();
    w.editor->SetEditMode(EditMode::CreateDart);
    const QPoint at = w.PixelOf({50, 40});
    vec2 click;
    WhenShown<Dialog_Create_Dart>([&](Dialog_Create_Dart& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create Dart"));
        click = w.editor->m_CurrentPoint;
        for (const char* name : {"dartLeftWidth", "dartRightWidth", "dartTopHeight", "dartBottomHeight"})
            EXPECT_EQ(Field(dialog, name)->text(), QStringLiteral("100.00")) << name;
        EXPECT_EQ(UnitText(dialog, "DownHeightUnitLabel"), QStringLiteral("mm"));
        ASSERT_EQ(w.editor->m_InputPoints.size(), 4u);
        EXPECT_NEAR(w.editor->m_InputPoints[1].x, click.x - 100.f, 1e-3f);
        EXPECT_NEAR(w.editor->m_InputPoints[0].y, click.y + 100.f, 1e-3f);
        const int repaints = w.paints.count;
        Type(Field(dialog, "dartBottomHeight"), QStringLiteral("15"));
        EXPECT_NEAR(w.editor->m_InputPoints[2].y, click.y - 15.f, 1e-3f) << "only the lower tip moves";
        EXPECT_NEAR(w.editor->m_InputPoints[0].y, click.y + 100.f, 1e-3f);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.paints.count > repaints; })) << "the window redraws at once";
        Type(Field(dialog, "dartLeftWidth"), QStringLiteral("10"));
        Type(Field(dialog, "dartRightWidth"), QStringLiteral("12"));
        Type(Field(dialog, "dartTopHeight"), QStringLiteral("20"));
        const QImage window = w.Paint();
        WidgetShots::SaveImage(window, QStringLiteral("dart-preview"));
        EXPECT_TRUE(VeliraTest::DrawnNear(window, w.PixelOf({click.x + 12.f, click.y}), 2, w.PixelOf({125, 120})));
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("dart-dialog"));
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    ASSERT_EQ(piece->InternalShapes.size(), shapes + 1);
    Shape2D* dart = piece->InternalShapes.back();
    EXPECT_NEAR(Extent(*dart).x, 22.f, 0.01f);
    EXPECT_NEAR(Extent(*dart).y, 35.f, 0.01f);
    EXPECT_TRUE(w.editor->m_InputPoints.empty());

    WhenShown<Dialog_Create_Dart>([](Dialog_Create_Dart& dialog) { Click(dialog, "cancelButton"); });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    EXPECT_EQ(piece->InternalShapes.size(), shapes + 1);
    EXPECT_TRUE(w.editor->m_InputPoints.empty());
}

// The arms are shown in the display unit and given back in millimetres, a value beyond the range
// is taken back to its limit, and without an editor the dialog still gives its lengths.
TEST(NumericToolDialogs, TheDartArmsWorkInTheDisplayUnit)
{
    struct Case
    {
        std::uint32_t unit;
        const char* shown;
        const char* label;
        const char* typed;
        double left;
    };
    const Case cases[] = {{3, "10.00", "cm", "2.5", 25.0},
                          {2, "3.94", "in", "3.94", 3.94f * 25.4f},
                          {4, "100.00", "mm", "0.1", 0.2f},
                          {0, "0.10", "", "0.1", 0.1f * 1000.f},
                          {1, "0.33", "", "0.5", 0.5f * 304.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        UnitMode unit(c.unit);
        Dialog_Create_Dart dialog(nullptr, QString(), nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(Field(dialog, "dartLeftWidth")->text(), QLatin1String(c.shown));
        EXPECT_EQ(UnitText(dialog, "LeftWidthUnitLabel"), QLatin1String(c.label));
        Type(Field(dialog, "dartLeftWidth"), QLatin1String(c.typed));
        // Focus leaves the field: an entry beyond the range is corrected then.
        QTest::keyClick(Field(dialog, "dartLeftWidth"), Qt::Key_Tab);
        Click(dialog, "okButton");
        EXPECT_NEAR(dialog.GetLeftWidth(), c.left, 1e-3);
        EXPECT_NEAR(dialog.GetUpHeight(),
                    static_cast<float>(Field(dialog, "dartTopHeight")->value()) * NumericEntryDialog::UnitFactor(),
                    1e-3);
    }
}

// The memo tool: a click on a piece asks for the note's text in the memo box, typed on several
// lines; OK pins it to that piece where the click was, in the piece's own frame, CANCEL pins
// nothing, and a click beside every piece asks nothing.
TEST(NumericToolDialogs, TheMemoToolPinsTheTypedNoteWhereThePieceWasClicked)
{
    PatternWindow w;
    w.AddAction("action_Insert_Memo", true);
    w.scene->OnInsertMemo();
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::InsertMemo);
    Pattern* piece = w.editor->patterns.front();
    const QPoint at = w.PixelOf({50, 40});
    const vec2 click = w.scene->SceneToWorld(QPointF(at));
    WhenShown<InsertMemoDlg>([](InsertMemoDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Memo Insertion"));
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().isEmpty());
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Fold here"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("2 cm"));
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("memo-dialog"));
        EXPECT_GE(shot.width(), 300);
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
        Click(dialog, "okButton");
    });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    ASSERT_EQ(piece->Memos.size(), 1u);
    const Memo* memo = piece->Memos.front();
    EXPECT_EQ(memo->text, QStringLiteral("Fold here\n2 cm"));
    EXPECT_EQ(memo->pattern, piece);
    const vec2 global = piece->GetGlobalMatrix().TransformPoint(memo->position);
    EXPECT_NEAR(global.x, click.x, 0.01f);
    EXPECT_NEAR(global.y, click.y, 0.01f);
    EXPECT_EQ(w.editor->GetEditMode(), EditMode::InsertMemo);

    WhenShown<InsertMemoDlg>([](InsertMemoDlg& dialog) {
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit")), QStringLiteral("no"));
        Click(dialog, "cancelButton");
    });
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    EXPECT_EQ(piece->Memos.size(), 1u);

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({125, 40}));
    EXPECT_EQ(piece->Memos.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace numeric_tool_dialogs_test
