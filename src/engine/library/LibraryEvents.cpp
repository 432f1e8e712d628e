#include "engine/library/LibraryEvents.h"

#include "engine/library/Library.h"

namespace Velira {

LibraryEvents& Library::Events()
{
    // Made at the first use and kept to the end of the program: windows come and go, the library
    // and its notices stay.
    static LibraryEvents* events = new LibraryEvents;
    return *events;
}

void Library::ReportUndoStep(UndoStep /*step*/)
{
    emit Events().StepDone();
}

} // namespace Velira
