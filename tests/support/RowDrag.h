#pragma once

#include <QtCore/QPoint>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <functional>

namespace VeliraTest {

// A drag that a list row starts with the mouse, let go over the target widget's pixel at. The row's
// drag runs its own event loop: the pointer moves over the target's window and lets go from within
// it, as the window system's own events would. False when the row started no drag (the press and
// the move came back without one).
inline bool DragRowOnto(QWidget* row, QWidget* target, const QPoint& at)
{
    bool moved = false;
    bool dropped = false;
    const qsizetype dragsBefore = row->findChildren<QDrag*>().size();
    QObject guard;
    std::function<void()> overTarget = [&] {
        if (moved)
            return;
        // Not yet inside the drag's loop: the row is still on its way to it.
        if (row->findChildren<QDrag*>().size() == dragsBefore) {
            QTimer::singleShot(10, &guard, overTarget);
            return;
        }
        QWindow* handle = target->window()->windowHandle();
        const QPoint inWindow = target->mapTo(target->window(), at);
        for (int step = 0; step <= 6; ++step)
            QTest::mouseMove(handle, inWindow + QPoint(6 - step, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inWindow);
        dropped = true;
    };
    QTimer::singleShot(0, &guard, overTarget);
    const QPoint onRow(row->width() / 2, row->height() / 2);
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, onRow);
    // The move past the drag distance runs the drag to its drop.
    QTest::mouseMove(row, onRow + QPoint(10, 0));
    moved = true;
    if (!dropped)
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, onRow + QPoint(10, 0));
    return dropped;
}

} // namespace VeliraTest
