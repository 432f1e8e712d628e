#include "ui/startup/VLSingleApplication.h"

#include "engine/library/Library.h"
#include "ui/startup/HandedOverCommandLine.h"
#include "ui/startup/LocalPeer.h"

#include <QtCore/QDebug>

namespace Velira {

VLSingleApplication::VLSingleApplication(int& argc, char** argv, const QString& applicationId)
    : QApplication(argc, argv), peer(new LocalPeer(applicationId, this))
{
    connect(peer, &LocalPeer::messageReceived, this, [this](const QString& text) {
        const QString accepted = HandedOverCommandLine::Accepted(text);
        if (accepted.isEmpty()) {
            qWarning() << "A command line handed over by another start of the program was refused: it may only "
                          "name files to open.";
            return;
        }
        emit messageReceived(accepted);
    });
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
    // The topstitch store that start-up made goes with the library's lists below.
    if (MainWindow() != nullptr) {
        delete MainWindow();
        MainWindow() = nullptr;
    }
    Library::ReleaseAll();
}

} // namespace Velira
