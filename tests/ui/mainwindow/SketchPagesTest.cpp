// Sketch mode as a person uses it: pages added, drawn on with the free-hand pen through the 3D
// window's mouse, listed with their thumbnails, chosen, completed and deleted in the comments dock,
// and a stroke given a thickness and a line type in the sketch property page.
#include "MainWindowScreen.h"

#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "ui/dialogs/SketchWidget.h"
#include "ui/properties/SketchPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using namespace Velira;

namespace sketch_pages_test {

class SketchPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Library::ClearSketches();
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        panel = window->GetSketchWidget();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        Library::ClearSketches();
        Library::SetEditMode(25);
        window.reset();
        // The application mode is the process's: the next window begins in simulation, as a new
        // process does, not in the sketch mode the test switched to.
        SetPlayMode(PlayModeSimulation);
    }

    SketchEditor* Current() const { return dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()); }
    QWidget* View() const { return window->View3DWindow(); }

    // The paste waiting for its place follows the pointer there and is put down with a click.
    void PlacePasteAt(QPoint target)
    {
        QWidget* view = View();
        QMouseEvent move(QEvent::MouseMove, QPointF(target), QPointF(view->mapToGlobal(target)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, target);
    }

    // A left-button stroke through the window points, as the mouse sends it.
    void Stroke(const std::vector<QPoint>& points)
    {
        QWidget* view = View();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(points[i]), QPointF(view->mapToGlobal(points[i])), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, points.back());
    }

    std::unique_ptr<VeliraRuzivodi> window;
    SketchWidget* panel = nullptr;
};

// Pixels close to the stroke's default colour (50, 5, 105).
int StrokePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - 50) < 40 && c.green() < 60 && std::abs(c.blue() - 105) < 50 ? 1 : 0;
        }
    return count;
}

// Pixels close to the selection's green.
int SelectedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.green() > 160 && c.red() < 110 && c.blue() < 110 ? 1 : 0;
        }
    return count;
}

} // namespace sketch_pages_test

using namespace sketch_pages_test;

TEST_F(SketchPages, APageIsAddedDrawnOnListedChosenCompletedAndDeleted)
{
    // "Add" outside sketch mode switches to it first.
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSketch);
    ASSERT_EQ(Library::SketchEditors().size(), 1u);
    SketchEditor* first = Current();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(panel->GetList()->count(), 1);
    EXPECT_TRUE(panel->GetList()->item(0)->isSelected());
    EXPECT_FALSE(panel->pushButtonPrint->isVisible());
    EXPECT_TRUE(panel->isVisible()) << "the comments dock shows the panel";

    // The free-hand pen from the sketch tool bar's command, then a drag over the 3D window.
    window->ui.actionFree_Pen->trigger();
    EXPECT_EQ(first->GetEditMode(), 25);
    EXPECT_TRUE(window->ui.actionFree_Pen->isChecked());
    std::vector<QPoint> points;
    for (int i = 0; i <= 20; ++i)
        points.emplace_back(60 + i * 12, 120 + (i % 2) * 30);
    Stroke(points);
    ASSERT_EQ(first->m_ShapeList.size(), 1u);
    EXPECT_TRUE(first->m_ShapeList.front()->m_IsSketchShape);
    QTest::qWait(200);
    const QPoint at = View()->mapToGlobal(QPoint(0, 0));
    const QImage drawn = View()
                             ->screen()
                             ->grabWindow(0, at.x(), at.y(), View()->width(), View()->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(drawn, QStringLiteral("sketch-pages-stroke"));
    EXPECT_EQ(drawn.size(), View()->size());
    EXPECT_GT(StrokePixels(drawn), 100) << "the stroke is drawn over the 3D window";
    EXPECT_GT(WidgetShots::DistinctColours(drawn, drawn.rect()), 20);

    // A second page: the first one's item takes a picture of the window as its icon.
    const qint64 blankIcon = panel->GetList()->item(0)->icon().pixmap(150, 100).toImage().cacheKey();
    const QImage blank = first->m_Image;
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    ASSERT_EQ(panel->GetList()->count(), 2);
    EXPECT_NE(first->m_Image, blank);
    EXPECT_EQ(first->m_Image.size(), QSize(100, 100));
    EXPECT_NE(panel->GetList()->item(0)->icon().pixmap(150, 100).toImage().cacheKey(), blankIcon);
    EXPECT_TRUE(panel->GetList()->item(1)->isSelected());
    EXPECT_NE(Current(), first);

    // A click on the first item makes its page current again.
    const QRect firstItem = panel->GetList()->visualItemRect(panel->GetList()->item(0));
    QTest::mouseClick(panel->GetList()->viewport(), Qt::LeftButton, Qt::NoModifier, firstItem.center());
    EXPECT_EQ(Current(), first);

    // Complete leaves no page current and no item selected.
    QTest::mouseClick(panel->pushButtonComplete, Qt::LeftButton);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(panel->GetList()->selectedItems().isEmpty());
    QTest::mouseClick(panel->pushButtonComplete, Qt::LeftButton);
    EXPECT_EQ(Current(), nullptr);

    // Delete takes the current page; its neighbour becomes current.
    QTest::mouseClick(panel->GetList()->viewport(), Qt::LeftButton, Qt::NoModifier, firstItem.center());
    QTest::mouseClick(panel->pushButtonDeleteSketch, Qt::LeftButton);
    ASSERT_EQ(Library::SketchEditors().size(), 1u);
    EXPECT_EQ(panel->GetList()->count(), 1);
    EXPECT_NE(Current(), nullptr);
    EXPECT_TRUE(panel->GetList()->item(0)->isSelected());

    QTest::mouseClick(panel->pushButtonClearSketch, Qt::LeftButton);
    EXPECT_TRUE(Library::SketchEditors().empty());
    EXPECT_EQ(panel->GetList()->count(), 0);
}

TEST_F(SketchPages, AStrokeTakesAThicknessAndALineTypeInItsPropertyPage)
{
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    SketchEditor* sketch = Current();
    ASSERT_NE(sketch, nullptr);
    window->ui.actionFree_Pen->trigger();
    Stroke({QPoint(80, 100), QPoint(160, 140), QPoint(240, 100)});
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    Shape2D* stroke = sketch->m_ShapeList.front();
    // A click on the stroke with the selecting tool selects it and shows its page.
    window->ui.action_SketchEdit->trigger();
    EXPECT_TRUE(window->ui.action_SketchEdit->isChecked());
    EXPECT_FALSE(window->ui.actionFree_Pen->isChecked()) << "the tool bar shows the one tool";
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 140));
    ASSERT_TRUE(stroke->IsSelected());
    ASSERT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageSketch));
    auto* page = dynamic_cast<SketchPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageSketch));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());

    QDoubleSpinBox* thickness = page->GetThicknessControl()->spinBox;
    EXPECT_DOUBLE_EQ(thickness->value(), stroke->GetLineWidth());
    thickness->selectAll();
    QTest::keyClicks(thickness, QStringLiteral("0.5"));
    QTest::keyClick(thickness, Qt::Key_Return);
    EXPECT_FLOAT_EQ(stroke->GetLineWidth(), float(thickness->minimum())) << "thinner than the stroke keeps";
    thickness->selectAll();
    QTest::keyClicks(thickness, QString::number(4.0 / double(thickness->minimum()) * thickness->minimum(), 'f', 2));
    QTest::keyClick(thickness, Qt::Key_Return);
    EXPECT_NEAR(stroke->GetLineWidth(), 4.0, 1e-4);

    QComboBox* type = page->GetLineTypeControl()->comboBox;
    ASSERT_EQ(type->count(), 2);
    EXPECT_EQ(type->itemText(1), "Dotted Line");
    type->setCurrentIndex(1);
    EXPECT_EQ(stroke->GetLineStyle(), 1);

    // Nothing but fabrics and shapes: a selection without shapes hides the page.
    page->SetTargetElements({sketch});
    EXPECT_FALSE(page->isVisible());
}

// A polygon drawn with the poly pen, selected with the rubber band of the edit tool, copied and
// pasted with the keys: Paste follows the sketch's own clipboard, the paste's click places the
// copy where the mouse is, and Delete and undo take shapes away and back, each one step.
TEST_F(SketchPages, APolygonIsCopiedPastedDeletedAndTheStepsUndone)
{
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    SketchEditor* sketch = Current();
    ASSERT_NE(sketch, nullptr);
    QWidget* view = View();
    window->ui.actionPoly_Pen->trigger();
    ASSERT_EQ(sketch->GetEditMode(), 24);
    for (const QPoint& corner : {QPoint(80, 80), QPoint(200, 80), QPoint(150, 180), QPoint(80, 80)})
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, corner);
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u) << "the click on the first corner closes the polygon";
    Shape2D* polygon = sketch->m_ShapeList.front();

    window->ui.action_SketchEdit->trigger();
    ASSERT_EQ(sketch->GetEditMode(), 27);
    EXPECT_FALSE(window->ui.action_EditPaste->isEnabled()) << "nothing copied yet";
    Stroke({QPoint(50, 50), QPoint(120, 120), QPoint(240, 220)});
    ASSERT_TRUE(polygon->IsWhollySelected(false));
    view->setFocus();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(window->ui.action_EditPaste->isEnabled()) << "the sketch's copy can be pasted";
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(sketch->GetEditMode(), 19);
    PlacePasteAt(QPoint(420, 300));
    ASSERT_EQ(sketch->m_ShapeList.size(), 2u);
    EXPECT_EQ(sketch->GetEditMode(), 27);
    Shape2D* pasted = sketch->m_ShapeList.back();
    pasted->UpdateBounds(false);
    polygon->UpdateBounds(false);
    EXPECT_GT(pasted->m_BoundingRectangle.GetCentre().x, polygon->m_BoundingRectangle.GetCentre().x + 100.f)
        << "the copy lies where the paste's click was, right of the source";

    QTest::qWait(200);
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    const QImage drawn = view->screen()
                             ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(drawn, QStringLiteral("sketch-pages-pasted-polygon"));
    EXPECT_EQ(drawn.size(), view->size());
    EXPECT_GT(StrokePixels(drawn.copy(QRect(0, 0, 260, 240))), 50) << "the polygon";
    const QImage copyArea = drawn.copy(QRect(300, 180, view->width() - 300, view->height() - 180));
    EXPECT_GT(StrokePixels(copyArea) + SelectedPixels(copyArea), 50) << "its pasted copy";

    // The source selected again and deleted from its context menu (the Delete key is claimed by
    // several commands); undo brings it back.
    Stroke({QPoint(50, 50), QPoint(120, 120), QPoint(240, 220)});
    ASSERT_TRUE(polygon->IsWhollySelected(false));
    QStringList entries;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible())
            return;
        look.stop();
        for (const QAction* action : menu->actions())
            entries << action->text();
        QAction* remove = window->ui.actionDelete_Sketch;
        if (menu->actions().contains(remove))
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(remove).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    look.start();
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(140, 130));
    // A menu that never comes shows in the entries checked below.
    (void)QTest::qWaitFor([&] { return !look.isActive(); }, 2000);
    look.stop();
    EXPECT_TRUE(entries.contains(QStringLiteral("Delete Sketch"))) << entries.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    EXPECT_EQ(sketch->m_ShapeList.front(), pasted);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(sketch->m_ShapeList.size(), 2u);
    // Further back, past the selections made since, the paste goes and the source stays.
    for (int step = 0; step < 6 && sketch->m_ShapeList.size() > 1; ++step)
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    EXPECT_EQ(sketch->m_ShapeList.front(), polygon);
}

// A paste leaves every shape unselected, its copy as the source: both are drawn in the stroke's
// colour, none in the selection's, and a cut right after it takes neither away. The copy stayed
// selected, drawn in green.
TEST_F(SketchPages, APastedCopyIsLeftUnselectedAsTheSource)
{
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    SketchEditor* sketch = Current();
    ASSERT_NE(sketch, nullptr);
    QWidget* view = View();
    window->ui.actionPoly_Pen->trigger();
    for (const QPoint& corner : {QPoint(80, 80), QPoint(200, 80), QPoint(150, 180), QPoint(80, 80)})
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, corner);
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    Shape2D* polygon = sketch->m_ShapeList.front();
    window->ui.action_SketchEdit->trigger();
    Stroke({QPoint(50, 50), QPoint(120, 120), QPoint(240, 220)});
    ASSERT_TRUE(polygon->IsWhollySelected(false));
    view->setFocus();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(sketch->GetEditMode(), 19);
    PlacePasteAt(QPoint(420, 300));
    ASSERT_EQ(sketch->m_ShapeList.size(), 2u);
    Shape2D* pasted = sketch->m_ShapeList.back();
    EXPECT_FALSE(pasted->IsSelected()) << "the copy";
    EXPECT_FALSE(pasted->HasSelectedPointOrLine());
    EXPECT_FALSE(polygon->IsSelected()) << "the source";
    EXPECT_EQ(sketch->GetEditMode(), 27);

    // The mouse away from both, so that no hover lights either up.
    const QPoint away(view->width() - 20, view->height() - 20);
    QMouseEvent leave(QEvent::MouseMove, QPointF(away), QPointF(view->mapToGlobal(away)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &leave);
    QTest::qWait(200);
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    const QImage drawn = view->screen()
                             ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(drawn, QStringLiteral("sketch-pages-pasted-unselected"));
    const QImage copyArea = drawn.copy(QRect(300, 180, 260, 240));
    EXPECT_GT(StrokePixels(copyArea), 50) << "the copy in the stroke's colour";
    EXPECT_LT(SelectedPixels(copyArea), 20) << "not in the selection's";
    EXPECT_GT(StrokePixels(drawn.copy(QRect(0, 0, 260, 240))), 50) << "the source in the stroke's colour";
    EXPECT_LT(SelectedPixels(drawn.copy(QRect(0, 0, 260, 240))), 20) << "nor the source in it";

    window->ui.action_EditCut->trigger();
    ASSERT_EQ(sketch->m_ShapeList.size(), 2u) << "the cut takes neither";
    EXPECT_EQ(sketch->m_ShapeList.front(), polygon);
    EXPECT_EQ(sketch->m_ShapeList.back(), pasted);
}

// With Shift held the poly pen's line being drawn runs along the nearest of the eight directions
// from the last corner, as the window shows it, and the click puts the corner there; without
// Shift the corner goes where the click is.
TEST_F(SketchPages, ThePolyPenWithShiftDrawsAlongTheNearestDirection)
{
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    SketchEditor* sketch = Current();
    ASSERT_NE(sketch, nullptr);
    QWidget* view = View();
    // The switch into sketch mode lays the window out again once its layouts' requests are
    // handled, which makes the 3D window a few pixels shorter: the clicks below wait for that, so
    // that the first corner's pixel is the same world point at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    window->ui.actionPoly_Pen->trigger();
    ASSERT_EQ(sketch->GetEditMode(), 24);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    ASSERT_EQ(sketch->m_DrawnPoints.size(), 1u);
    const vec2 first = sketch->m_DrawnPoints.front();

    const QPoint aside(220, 95);
    QMouseEvent move(QEvent::MouseMove, QPointF(aside), QPointF(view->mapToGlobal(aside)), Qt::NoButton, Qt::NoButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_NEAR(sketch->m_CurrentPoint.y, first.y, 1e-3f) << "the preview runs level with the first corner";
    EXPECT_GT(std::abs(sketch->m_CurrentPoint.x - first.x), 1.f);
    QTest::qWait(200);
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    const QImage shot = view->screen()
                            ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(shot, QStringLiteral("sketch-poly-pen-shift-preview"));
    ASSERT_EQ(shot.size(), view->size());
    const auto darkNear = [&shot](int x, int y) {
        int dark = 0;
        for (int dy = -2; dy <= 2; ++dy)
            dark += QColor(shot.pixel(x, y + dy)).lightness() < 200 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkNear(200, 80), 0) << "the level preview line";
    EXPECT_EQ(darkNear(200, 94), 0) << "no line towards the pointer";

    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, aside);
    ASSERT_EQ(sketch->m_DrawnPoints.size(), 2u);
    EXPECT_NEAR(sketch->m_DrawnPoints.back().y, first.y, 1e-3f) << "the corner lies where the preview showed it";
    const QPoint free(150, 180);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, free);
    ASSERT_EQ(sketch->m_DrawnPoints.size(), 3u);
    EXPECT_GT(std::abs(sketch->m_DrawnPoints.back().y - first.y), 1.f) << "without Shift the click decides";
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    EXPECT_EQ(sketch->m_ShapeList.size(), 1u) << "the click on the first corner closes the polygon";
}

// A corner dragged with Control held slides along the nearer of the polygon's edges that meet it,
// while the window shows the drag and where the release leaves it; without Control it follows the
// mouse.
TEST_F(SketchPages, AControlDragSlidesACornerAlongItsEdge)
{
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    SketchEditor* sketch = Current();
    ASSERT_NE(sketch, nullptr);
    // The window at its final size first: the sketch space follows the window's size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(300);
    QWidget* view = View();
    window->ui.actionPoly_Pen->trigger();
    for (const QPoint& corner : {QPoint(80, 80), QPoint(200, 80), QPoint(150, 180), QPoint(80, 80)})
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, corner);
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    Shape2D* polygon = sketch->m_ShapeList.front();
    window->ui.action_SketchEdit->trigger();
    ASSERT_EQ(sketch->GetEditMode(), 27);
    const auto cornerAt = [polygon] {
        return polygon->GetGlobalMatrix().TransformPoint(polygon->m_PointList[1]->position);
    };
    const vec2 start = cornerAt();

    const auto drag = [&](const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(view, Qt::LeftButton, modifiers, from);
        for (const QPoint& at : {from + (to - from) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::NoButton,
                             Qt::LeftButton, modifiers);
            QApplication::sendEvent(view, &move);
        }
    };
    drag(QPoint(200, 80), QPoint(250, 95), Qt::ControlModifier);
    ASSERT_GE(sketch->m_PickedCopyIndex, 0) << "the press picked the corner and the drag follows it";
    const Shape2D& copy = *sketch->m_DragCopies[static_cast<std::size_t>(sketch->m_PickedCopyIndex)];
    const vec2 shown = copy.GetGlobalMatrix().TransformPoint(copy.m_PointList[1]->position);
    EXPECT_NEAR(shown.y, start.y, 1e-2f) << "the drag shows the corner on its top edge";
    EXPECT_GT(shown.x, start.x + 1.f);
    QTest::qWait(200);
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    const QImage shot = view->screen()
                            ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(shot, QStringLiteral("sketch-control-drag-along-edge"));
    ASSERT_EQ(shot.size(), view->size());
    const auto darkIn = [&shot](const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += QColor(shot.pixel(x, y)).lightness() < 200 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkIn(QRect(210, 77, 25, 7)), 10) << "the dragged top edge runs on level past the corner";
    EXPECT_EQ(darkIn(QRect(210, 88, 25, 4)), 0) << "not down towards the pointer";
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ControlModifier, QPoint(250, 95));
    const vec2 slid = cornerAt();
    EXPECT_NEAR(slid.y, start.y, 1e-2f) << "the release leaves the corner on its edge";
    EXPECT_NEAR(slid.x, shown.x, 1e-2f) << "where the drag showed it";

    drag(QPoint(250, 80), QPoint(250, 110), Qt::NoModifier);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(250, 110));
    EXPECT_GT(std::abs(cornerAt().y - slid.y), 1.f) << "without Control the corner follows the mouse";
}
