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

#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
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
    }

    SketchEditor* Current() const { return dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()); }
    QWidget* View() const { return window->View3DWindow(); }

    // A left-button stroke through the window points, as the mouse sends it.
    void Stroke(const std::vector<QPoint>& points)
    {
        QWidget* view = View();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(points[i]), QPointF(view->mapToGlobal(points[i])),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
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
    const QImage drawn = View()->screen()->grabWindow(0, at.x(), at.y(), View()->width(), View()->height())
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
