#pragma once

#include <QtCore/QPoint>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace VeliraTest {

// A drag that a list row starts with the mouse, let go over the target widget's pixel at. The row's
// drag runs its own event loop: the pointer moves over the target's window and lets go from within
// it, as the window system's own events would.
inline void DragRowOnto(QWidget* row, QWidget* target, const QPoint& at)
{
    QTimer::singleShot(100, [target, at] {
        QWindow* handle = target->window()->windowHandle();
        const QPoint inWindow = target->mapTo(target->window(), at);
        for (int step = 0; step <= 6; ++step) {
            QTest::mouseMove(handle, inWindow + QPoint(6 - step, 0));
            QTest::qWait(20);
        }
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inWindow);
    });
    const QPoint onRow(row->width() / 2, row->height() / 2);
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, onRow);
    QTest::mouseMove(row, onRow + QPoint(10, 0));
    QTest::qWait(300);
}

} // namespace VeliraTest
