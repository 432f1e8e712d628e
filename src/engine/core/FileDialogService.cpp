#include "engine/core/FileDialogService.h"

#include <QtCore/QDebug>

#include <utility>

namespace Velira {

namespace detail_filedialog {

// Used while no user interface is installed: nobody can choose a name, so nothing is saved.
class CancellingFileDialogService final : public FileDialogService
{
public:
    QString GetSaveFileName(const SaveFileDialogRequest& request) override
    {
        qWarning().noquote() << "Save dialog without a user interface:" << request.caption;
        return {};
    }
};

FileDialogService* installedService = nullptr;

} // namespace detail_filedialog

FileDialogService::~FileDialogService() = default;

FileDialogService* InstallFileDialogService(FileDialogService* service)
{
    return std::exchange(detail_filedialog::installedService, service);
}

FileDialogService& GetFileDialogService()
{
    static detail_filedialog::CancellingFileDialogService fallback;
    if (detail_filedialog::installedService)
        return *detail_filedialog::installedService;
    return fallback;
}

} // namespace Velira
