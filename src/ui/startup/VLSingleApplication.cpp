#include "ui/startup/VLSingleApplication.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/startup/LocalPeer.h"

#include <QtCore/QMetaMethod>

namespace Velira {

VLSingleApplication::VLSingleApplication(int& argc, char** argv, const QString& applicationId)
    : QApplication(argc, argv), peer(new LocalPeer(applicationId, this))
{
    connect(this, &QCoreApplication::aboutToQuit, this, &VLSingleApplication::executeAfterQuit);
}

VLSingleApplication::~VLSingleApplication() = default;

void VLSingleApplication::connectNotify(const QMetaMethod& signal)
{
    // The peer's texts go on once the main window listens: until then the peer keeps what a later
    // start hands over while the program is still starting. The window checks each text before it
    // carries anything out and says why it refuses one.
    if (signal == QMetaMethod::fromSignal(&VLSingleApplication::messageReceived) && !relaying) {
        relaying = true;
        connect(peer, &LocalPeer::messageReceived, this, &VLSingleApplication::messageReceived);
    }
}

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
