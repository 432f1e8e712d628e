#pragma once

#include <QtCore/QObject>

namespace Velira {

// What the library tells the windows, as Qt signals. A window that shows the work connects to
// Library::Events() and follows; the engine never reaches a window this way, it only reports.
class LibraryEvents : public QObject
{
    Q_OBJECT

public:
    LibraryEvents() = default;

signals:
    // A step went onto an undo stack or was undone or redone (an edit, a command, a pick): the
    // garment, the selection or both may differ from what the windows show.
    void StepDone();
};

} // namespace Velira
