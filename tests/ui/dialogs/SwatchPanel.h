#pragma once

// What the tests of the swatch panels (fabrics, button and buttonhole styles) share: the main
// window's 2D window with two pieces, the panel's rows as a person reads and clicks them, drops as
// the window system delivers them and drags started from a row.
#include "engine/core/Element.h"
#include "engine/editor/PatternEditor.h"
#include "support/PatternWindow.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/SwatchItemWidget.h"
#include "ui/dialogs/SwatchListWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <functional>
#include <vector>

namespace VeliraTest {

// The main window's 2D window with two pieces and one of its swatch panels; the fixture's owner
// sets list and shows the panel.
template <typename List, typename RowWidget>
struct SwatchPanel
{
    std::vector<QString> Names() const
    {
        std::vector<QString> names;
        for (RowWidget* row : list->GetRows())
            names.push_back(row->name->text());
        return names;
    }
    // A row once it shows, laid out.
    RowWidget* Row(int k) const
    {
        RowWidget* row = list->GetRows().at(std::size_t(k));
        EXPECT_TRUE(QTest::qWaitFor([row] { return row->isVisible(); }));
        return row;
    }
    // Where a part of a row lies in the row.
    static QPoint CentreOf(QWidget* row, QWidget* part) { return part->mapTo(row, part->rect().center()); }
    // Press and release on the row's name.
    void Click(int k, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) const
    {
        RowWidget* row = Row(k);
        QTest::mouseClick(row, button, modifiers, CentreOf(row, row->name));
    }
    std::vector<bool> Selected() const
    {
        std::vector<bool> selected;
        for (RowWidget* row : list->GetRows())
            selected.push_back(row->GetElement()->IsSelected());
        return selected;
    }
    int Records() const { return w.editor->GetUndoRecordCount(); }

    PatternWindow w{2};
    List* list = nullptr;
};

// A drop of the urls on a widget, as the window system delivers it: announced by a drag entering
// first. Whether the drop was accepted.
inline bool DropUrls(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Drags out of a row: a press at a point of it, then a move by (d, d) with the left button held.
// A drag that starts is ended with Escape from inside its own event loop, after what it carries
// is copied out and whileDragging (when set) has run there; the key goes to the row, or to its
// window when whileDragging took the row away.
struct RowDrag
{
    RowDrag(QWidget* row, QPointF start) : row(row), window(row->window()), start(start) {}

    void Press() const { QTest::mousePress(row, Qt::LeftButton, {}, start.toPoint()); }
    // Whether the move started a drag.
    bool Move(double d)
    {
        inDrag = false;
        dragged = false;
        QTimer::singleShot(0, [this] {
            dragged = inDrag;
            if (QDrag* drag = row->findChild<QDrag*>()) {
                for (const QString& format : drag->mimeData()->formats())
                    carried.setData(format, drag->mimeData()->data(format));
                actions = drag->supportedActions();
            }
            if (inDrag && whileDragging)
                whileDragging();
            QTest::keyClick(row != nullptr ? row.data() : window, Qt::Key_Escape);
        });
        const QPointF at = start + QPointF(d, d);
        QMouseEvent event(QEvent::MouseMove, at, row->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        inDrag = true;
        QApplication::sendEvent(row, &event);
        inDrag = false;
        // Without a drag the check runs here, outside any drag loop.
        QTest::qWait(20);
        return dragged;
    }
    void Release() const { QTest::mouseRelease(row, Qt::LeftButton, {}, start.toPoint()); }

    QPointer<QWidget> row;
    QWidget* window;
    QPointF start;
    std::function<void()> whileDragging;
    bool inDrag = false;
    bool dragged = false;
    QMimeData carried;
    Qt::DropActions actions;
};

// A panel's picture: many colours, the selected row's frame mostly in the list highlight, the
// other's hardly, and the other row's name written.
inline void ExpectSelectedRowHighlighted(SwatchListWidget* list, const QString& name, SwatchItemWidget* selected,
                                         SwatchItemWidget* other)
{
    const QImage shot = WidgetShots::Grab(list, name);
    ASSERT_EQ(shot.size(), list->size());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 8);
    const QRect selectedRow = WidgetShots::AreaIn(list, selected->frame);
    const QRect otherRow = WidgetShots::AreaIn(list, other->frame);
    const QColor highlight(Velira::g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR);
    ASSERT_TRUE(highlight.isValid());
    EXPECT_GT(WidgetShots::PixelsNear(shot, selectedRow, highlight, 10), selectedRow.width() * 10);
    EXPECT_LT(WidgetShots::PixelsNear(shot, otherRow, highlight, 10), otherRow.width());
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(list, other->name)), 2);
}

} // namespace VeliraTest
