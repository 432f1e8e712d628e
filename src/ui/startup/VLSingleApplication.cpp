#include "ui/startup/VLSingleApplication.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/startup/LocalPeer.h"

namespace Velira {

VLSingleApplication::VLSingleApplication(int& argc, char** argv, const QString& applicationId)
    : QApplication(argc, argv), peer(new LocalPeer(applicationId, this))
{
    // The main window checks what it is handed before it carries anything out, and says why it
    // refuses a text.
    connect(peer, &LocalPeer::messageReceived, this, &VLSingleApplication::messageReceived);
    connect(this, &QCoreApplication::aboutToQuit, this, &VLSingleApplication::executeAfterQuit);
}

VLSingleApplication::~VLSingleApplication() = default;

bool VLSingleApplication::event(QEvent* event)
{
    return QApplication::event(event);
}

QWidget*& VLSingleApplication::MainWindow()
{
    static QWidget* window = nullptr;
    return window;
}

void VLSingleApplication::executeAfterQuit()
{
    ReleaseAtQuit();
}

void VLSingleApplication::ReleaseAtQuit()
{
    // The topstitch store that start-up made goes with the library's lists below.
    if (MainWindow() != nullptr) {
        delete MainWindow();
        MainWindow() = nullptr;
    }
    // The pattern editor outlives the library (the engine's wiring keeps it to the end of the
    // process), and its garment and undo records still hold pieces, seams and fabrics: it lets go of
    // them now, while they still exist, not after the library's lists have deleted them.
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        editor->ClearGarmentItems();
        editor->RemoveAvatarUndoRecords();
    }
    Library::ReleaseAll();
}

} // namespace Velira
