#include "engine/core/MessageBoxService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QThread>

namespace Velira {

namespace detail_messagebox {

// Used while no user interface is installed: the box goes to the log and "closes" at once with the
// result of a box closed without a button, which for every question is the cautious answer.
class LoggingMessageBoxService final : public MessageBoxService
{
public:
    int Run(const MessageBoxRequest& request) override
    {
        if (request.coded)
            qWarning().noquote() << "Message box" << request.boxType << ":" << request.text << "code" << request.code
                                 << "log" << request.log;
        else
            qWarning().noquote() << "Message box" << request.boxType << ":" << request.text;
        return InitialMessageBoxResult(request.boxType);
    }
};

MessageBoxService* installedService = nullptr;

LoggingMessageBoxService& DefaultService()
{
    static LoggingMessageBoxService service;
    return service;
}

} // namespace detail_messagebox

MessageBoxService::~MessageBoxService() = default;

void MessageBoxService::RequestProgramEnd()
{
    QCoreApplication::quit();
    QThread::msleep(3000);
}

int InitialMessageBoxResult(int boxType)
{
    switch (boxType) {
    case MessageBoxType::YesNo:
        return MessageBoxResult::No;
    case MessageBoxType::YesNoCancel:
    case MessageBoxType::OverwriteSaveAsNoCancel:
    case MessageBoxType::SaveAsNoCancel:
    case MessageBoxType::OpenPalette:
    case MessageBoxType::CopyToCustomPalette:
    case MessageBoxType::ResetCustomPalette:
    case MessageBoxType::WarningYesCancel:
        return MessageBoxResult::Cancel;
    default:
        return MessageBoxResult::Ok;
    }
}

MessageBoxService* InstallMessageBoxService(MessageBoxService* service)
{
    MessageBoxService* previous = detail_messagebox::installedService;
    detail_messagebox::installedService = service;
    return previous;
}

MessageBoxService& GetMessageBoxService()
{
    if (detail_messagebox::installedService)
        return *detail_messagebox::installedService;
    return detail_messagebox::DefaultService();
}

} // namespace Velira
