// The repeats of a held key: they reach the window the key was pressed in and the popups it walks
// through, never a window that opened meanwhile, and none after the key was let go.
#include "ui/startup/KeyRepeatFilter.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

using namespace Velira;

namespace key_repeat_filter_test {

// Counts the key presses that reach it.
class PressCounter : public QWidget
{
public:
    explicit PressCounter(Qt::WindowFlags flags = {}) : QWidget(nullptr, flags) {}
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

// Down, as the platform hands it to the widget at a time in milliseconds: a press comes after its
// shortcut override.
void SendDown(QWidget* widget, QEvent::Type type, bool repeated, quint64 time)
{
    const auto send = [&](QEvent::Type kind) {
        QKeyEvent event(kind, Qt::Key_Down, Qt::NoModifier, QString(), repeated);
        event.setTimestamp(time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(widget, &event);
    };
    if (type == QEvent::KeyPress)
        send(QEvent::ShortcutOverride);
    send(type);
}

} // namespace key_repeat_filter_test

using namespace key_repeat_filter_test;

TEST(KeyRepeatFilter, AHeldKeyRepeatsOnlyInTheWindowItWasPressedIn)
{
    KeyRepeatFilter filter;
    PressCounter first;
    PressCounter second;
    PressCounter popup(Qt::Popup);
    // How the key goes on after its press in the first window.
    enum class Then
    {
        Repeats,         // repeats marked as such, a release and a press at one time each
        UnmarkedRepeats, // the same, the platform having missed that they are repeats
        LetGoAndRepeats, // a release, then repeats nonetheless
        PressedAgain,    // a release and, later, a new press
    };
    const struct
    {
        const char* what;
        PressCounter* goesOnIn;
        Then then;
        int reached;
    } rows[] = {
        {"the window it was pressed in", &first, Then::Repeats, 2},
        {"a window that opened while it was held", &second, Then::Repeats, 0},
        {"a window that opened while it was held, repeats unmarked", &second, Then::UnmarkedRepeats, 0},
        {"a popup it walks through", &popup, Then::Repeats, 2},
        {"after it was let go", &first, Then::LetGoAndRepeats, 0},
        {"pressed anew in a window that opened while it was held", &second, Then::PressedAgain, 2},
    };
    quint64 time = 1000;
    for (const auto& row : rows) {
        SendDown(&first, QEvent::KeyPress, false, time += 500);
        for (PressCounter* counter : {&first, &second, &popup})
            counter->presses = 0;
        const bool marked = row.then != Then::UnmarkedRepeats && row.then != Then::PressedAgain;
        if (row.then == Then::LetGoAndRepeats)
            SendDown(&first, QEvent::KeyRelease, false, time += 30);
        for (int repeat = 0; repeat < 2; ++repeat) {
            time += row.then == Then::PressedAgain ? 200 : 30;
            SendDown(row.goesOnIn, QEvent::KeyRelease, marked, time);
            SendDown(row.goesOnIn, QEvent::KeyPress, marked, row.then == Then::PressedAgain ? time + 90 : time);
        }
        SendDown(row.goesOnIn, QEvent::KeyRelease, false, time += 200);
        EXPECT_EQ(row.goesOnIn->presses, row.reached) << row.what;
    }
}
