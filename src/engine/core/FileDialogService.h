#pragma once

#include <QtCore/QString>

class QObject;

namespace Velira {

// Everything Qt's save-file dialog is run with.
struct SaveFileDialogRequest
{
    QObject* parent = nullptr; // the window the dialog belongs to (a widget), or none
    QString caption;
    QString folder; // start folder, or a start file name
    QString filter;
    QString* selectedFilter = nullptr; // in: the filter shown first; out: the filter chosen
    int options = 0;                   // QFileDialog::Options bits
};

// How engine code asks the user for a file name. The engine builds no dialog itself: the user
// interface installs an implementation that runs Qt's file dialog, and tests install one that
// answers with a chosen name.
class FileDialogService
{
public:
    virtual ~FileDialogService();

    // The chosen file name, or empty when the user cancelled.
    virtual QString GetSaveFileName(const SaveFileDialogRequest& request) = 0;
};

// Installs the service used by the file-name helpers (not owned; nullptr restores the default,
// which logs the request and answers as if the user cancelled). Returns the previous service, or
// nullptr when the default was in use.
FileDialogService* InstallFileDialogService(FileDialogService* service);

// The service in use: the installed one, or the cancelling default.
FileDialogService& GetFileDialogService();

} // namespace Velira
