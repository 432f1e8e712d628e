#include "platform/screen/DisplayLoss.h"

#include <QtGui/QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace Velira {

namespace {

void WriteError(const char* text)
{
    std::size_t length = std::strlen(text);
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Nothing can be shown or saved any more, and the heap may be in the middle of anything: the line
// goes out with write() and the process ends without its exit handlers.
[[noreturn]] void EndNow(const char* display)
{
    WriteError("X connection to ");
    WriteError(display != nullptr && *display != '\0' ? display : "the display");
    WriteError(" broken (explicit kill or server shutdown).\n");
    ::_exit(1);
}

// Xlib calls this instead of its own handler, which would call exit().
int OnXlibInputOutputError(Display* display)
{
    EndNow(display != nullptr ? DisplayString(display) : nullptr);
}

// Qt's own end for a broken connection calls exit() without going through Xlib's handler. Exit
// handlers run in the reverse order of their registration: registered after the element library
// was made, this one runs before its teardown.
void OnExit()
{
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr && xcb_connection_has_error(connection) != 0)
        EndNow(nullptr);
}

} // namespace

void EndQuietlyWhenTheDisplayGoesAway()
{
    XSetIOErrorHandler(&OnXlibInputOutputError);
    static const bool registered = std::atexit(&OnExit) == 0;
    (void)registered;
}

} // namespace Velira
