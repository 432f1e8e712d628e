#include "ui/startup/KeyRepeatFilter.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace Velira {

KeyRepeatFilter::KeyRepeatFilter()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

KeyRepeatFilter::~KeyRepeatFilter()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool KeyRepeatFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A key reaches the platform's window first and then the widget with the focus, which names the
    // window a person sees.
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) ||
        !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const auto held = holds.find(key->key());
    const bool elsewhere = held != holds.end() && held->second.window != window && window->windowType() != Qt::Popup;
    if (key->isAutoRepeat()) {
        if ((held != holds.end() && !elsewhere) || window->windowType() == Qt::Popup)
            return false;
    } else if (type == QEvent::KeyRelease) {
        if (!elsewhere) {
            holds.erase(key->key());
            return false;
        }
        // A release where the key was not pressed: the key let go over a window that opened while it
        // was held, or a repeat whose press the platform, racing the window's focus, did not find in
        // time to mark either as repeated. A repeat's press follows at the release's very time.
        held->second.strayRelease = true;
        held->second.strayReleaseTime = key->timestamp();
    } else {
        if (!elsewhere || !held->second.strayRelease || key->timestamp() != held->second.strayReleaseTime) {
            // A shortcut's press ends at its shortcut without a key press: its override names the
            // window.
            holds[key->key()] = Hold{window};
            return false;
        }
    }
    // Taken, so that neither a shortcut nor the window acts on it.
    event->accept();
    return true;
}

} // namespace Velira
