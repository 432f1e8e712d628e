/*
 * Routes the engine's save-file requests to Qt's dialog for as long as the object lives.
 */
#include "ui/wiring/QtFileDialogService.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QWidget>

namespace Velira {

QtFileDialogService::QtFileDialogService(QObject* parent) : QObject(parent)
{
    // The replaced service is not owned, yet the destructor may reinstall it, so it has to outlive
    // this object.
    previous = InstallFileDialogService(this);
}

QtFileDialogService::~QtFileDialogService()
{
    // A service installed after this one stays; only this one steps back.
    if (&GetFileDialogService() == this)
        InstallFileDialogService(previous);
}

QString QtFileDialogService::GetSaveFileName(const SaveFileDialogRequest& request)
{
    // A parent that is no widget casts to null, which opens the dialog without a parent.
    // Cancelling returns an empty string.
    return QFileDialog::getSaveFileName(qobject_cast<QWidget*>(request.parent), request.caption, request.folder,
                                        request.filter, request.selectedFilter, QFileDialog::Options(request.options));
}

} // namespace Velira
