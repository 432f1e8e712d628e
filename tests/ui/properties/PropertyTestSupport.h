#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/Editor2D.h"
#include "support/WidgetShots.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLColorPalette.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <array>
#include <functional>
#include <vector>

// The undo stack's position as the editor reports it in its dump: the record the next undo takes
// back (-1 when none).
inline int UndoStackPosition(const Velira::Editor2D& editor)
{
    QByteArray dump;
    editor.DumpUndoStack(dump);
    const int at = dump.indexOf("curStackPos: ");
    return dump.mid(at + 13).split('\n').front().trimmed().toInt();
}

// Caption colours the tests give the theme, far enough apart to tell in a screenshot.
inline const QColor kNormal(0xd8, 0xd8, 0xd8);
inline const QColor kError(0xff, 0x40, 0x20);
inline const QColor kReadOnly(0x70, 0x70, 0x70);

// Distinct theme colours for the caption states while it lives; the theme's own afterwards.
class ThemeColours
{
public:
    ThemeColours(const QString& normal, const QString& error, const QString& readOnly)
        : saved{Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR,
                Velira::g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR,
                Velira::g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR}
    {
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR = normal;
        Velira::g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR = error;
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR = readOnly;
    }
    ~ThemeColours()
    {
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR = saved[0];
        Velira::g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR = saved[1];
        Velira::g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR = saved[2];
    }
    ThemeColours(const ThemeColours&) = delete;
    ThemeColours& operator=(const ThemeColours&) = delete;

private:
    std::array<QString, 3> saved;
};

// The selection as the program collects it, in id order.
inline std::vector<Velira::Element*> Selected()
{
    Velira::SelectionList selection;
    Velira::Library::CollectSelectedElements(selection);
    std::vector<Velira::Element*> elements;
    for (const Velira::SelectedElement& entry : selection)
        elements.push_back(entry.GetElement());
    return elements;
}

// Chooses the single action of the context menu with the mouse (or closes it with Escape) as soon
// as the menu is up; the menu's own event loop runs the timer.
inline void AnswerContextMenu(bool choose, QString* actionText = nullptr)
{
    QTimer::singleShot(0, [choose, actionText]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            AnswerContextMenu(choose, actionText);
            return;
        }
        if (actionText != nullptr && !menu->actions().isEmpty())
            *actionText = menu->actions().front()->text();
        WidgetShots::Grab(menu, QStringLiteral("select-same-property-menu"));
        if (choose)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().front()).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    });
}

// An internal shape of the piece (owned by it): a straight closed outline through the points.
inline Velira::Shape2D* AddInternalShape(Velira::Pattern& piece, const std::vector<Velira::vec2>& points)
{
    auto* shape = new Velira::Shape2D;
    shape->BuildOutline(points, std::vector<qint32>(points.size(), 0), &piece, true, false, true);
    piece.InternalShapes.push_back(shape);
    piece.OwnedInternalShapes.push_back(shape);
    piece.OwnedInternalShapes.owning = true;
    piece.AddChild(shape);
    return shape;
}

// A number typed over the whole content of a spin box clicked into, and committed with Return.
inline void TypeAndCommit(QAbstractSpinBox* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A page shown as a window of the given size at a fixed place, active so that it takes the keys.
inline void ShowActive(QWidget& window, QSize size)
{
    window.resize(size);
    window.move(60, 60);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A wheel turn as the window system delivers it: to the widget under the pointer, passed on to its
// parents while nobody takes it.
inline void WheelAsDelivered(QWidget* over, int delta)
{
    QWidget* window = over->window();
    const QPoint inWindow = over->mapTo(window, QPoint(over->width() / 2, over->height() / 2));
    QWidget* receiver = window->childAt(inWindow);
    ASSERT_TRUE(receiver == over || over->isAncestorOf(receiver));
    const QPointF local(receiver->mapFrom(window, inWindow));
    QWheelEvent event(local, receiver->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(receiver, &event);
}

// Opens the combo with the mouse and walks to the item with the arrow keys, then Return.
inline void ChooseComboItem(QComboBox* combo, int item)
{
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    while (list->currentIndex().row() != item) {
        const int before = list->currentIndex().row();
        QTest::keyClick(list, item > before ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(list->currentIndex().row(), before) << "the list walks on";
    }
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
}

// The slider handle taken with the mouse at its level and dragged right level by level until the
// slider shows `to` or more; returns the levels it showed, the one at the press first.
inline std::vector<int> DragSliderTo(QSlider* slider, int to, const std::function<void(int)>& onMove)
{
    const QRect groove = slider->rect();
    const double span = slider->maximum() - slider->minimum();
    auto xOf = [&](int level) {
        return int(groove.left() + 5 + (groove.width() - 10) * (level - slider->minimum()) / span);
    };
    std::vector<int> seen{slider->value()};
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(xOf(slider->value()), groove.center().y()));
    EXPECT_TRUE(slider->isSliderDown()) << "the press took the handle";
    for (int x = xOf(slider->value()); slider->value() < to && x < groove.right(); ++x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, groove.center().y()),
                         slider->mapToGlobal(QPointF(x, groove.center().y())), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        if (seen.back() != slider->value()) {
            seen.push_back(slider->value());
            onMove(slider->value());
        }
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(xOf(slider->value()), groove.center().y()));
    return seen;
}

// Presses the swatch; while the dialog runs, shows each preview colour in it and records what
// `read` finds then, and ends it with its OK or CANCEL button.
template <typename T>
void RunColourDialog(VLEditColorT<T>* control, const std::vector<QColor>& previews, bool ok,
                     std::vector<std::vector<QColor>>* seen, const std::function<std::vector<QColor>()>& read)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<VLColorPalette*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const QColor& colour : previews) {
            dialog->SetCurrentColor(colour, QString());
            seen->push_back(read());
        }
        auto* button = dialog->findChild<QPushButton*>(QLatin1String(ok ? "OkButton" : "CancelButton"));
        ASSERT_NE(button, nullptr);
        ran = true;
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::mouseClick(control->ui.lbNormal, Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_EQ(control->GetOpenDialog(), nullptr);
}
