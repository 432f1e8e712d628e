#pragma once

#include "engine/core/FileDialogService.h"

#include <QtCore/QString>

#include <utility>
#include <vector>

namespace VeliraTest {

// Stands in for the save-file dialog: answers every request with a chosen name (empty: cancelled)
// and keeps the requests. Installed for the lifetime of the object.
class NamingDialog : public Velira::FileDialogService
{
public:
    explicit NamingDialog(QString answer) : answer(std::move(answer)) { previous = Velira::InstallFileDialogService(this); }
    ~NamingDialog() override { Velira::InstallFileDialogService(previous); }
    QString GetSaveFileName(const Velira::SaveFileDialogRequest& request) override
    {
        requests.push_back(request);
        return answer;
    }
    QString answer;
    std::vector<Velira::SaveFileDialogRequest> requests;
    Velira::FileDialogService* previous = nullptr;
};

} // namespace VeliraTest
