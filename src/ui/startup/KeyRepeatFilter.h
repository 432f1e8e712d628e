#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <unordered_map>

namespace Velira {

// A held key repeats, and its repeats belong to the window it was pressed in. A press that opens a
// modal window (Return in the save dialog that leads to a question, say) would otherwise have the
// still-held key answer that window before anyone has read it, and each answer could open the next
// one. While it lives, this filter on the application drops every repeat of a key that reaches
// another window than the one its press reached, until the key is pressed anew there, whether the
// platform marks them as repeats or, racing the new window's focus, sends one as a plain release and
// press of one time; the popups a held key walks through (a completer's list, a menu) keep their
// repeats.
class KeyRepeatFilter : public QObject
{
public:
    KeyRepeatFilter();
    ~KeyRepeatFilter() override;
    KeyRepeatFilter(const KeyRepeatFilter&) = delete;
    KeyRepeatFilter& operator=(const KeyRepeatFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A held key: the window it was pressed in, and the time of a release that reached another.
    struct Hold
    {
        QPointer<QWidget> window;
        bool strayRelease = false;
        quint64 strayReleaseTime = 0;
    };
    // The held keys, by key code.
    std::unordered_map<int, Hold> holds;
};

} // namespace Velira
