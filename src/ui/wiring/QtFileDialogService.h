#pragma once

#include "engine/core/FileDialogService.h"

#include <QtCore/QObject>

namespace Velira {

// The save-file dialog of the program: Qt's, for the engine's file-name helpers. It is installed
// while it exists and puts back the service it found when it goes.
class QtFileDialogService : public QObject, public FileDialogService
{
    Q_OBJECT
public:
    explicit QtFileDialogService(QObject* parent);
    ~QtFileDialogService() override;

    QString GetSaveFileName(const SaveFileDialogRequest& request) override;

private:
    FileDialogService* previous = nullptr;
};

} // namespace Velira
