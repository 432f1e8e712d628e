#include "engine/core/MessageGathering.h"

#include "engine/core/Messages.h"

namespace Velira {

MessageGathering::MessageGathering(Questions answer) : questions(answer)
{
    previous = InstallMessageBoxService(this);
}

MessageGathering::~MessageGathering()
{
    ShowAsOne();
    InstallMessageBoxService(previous);
}

int MessageGathering::Run(const MessageBoxRequest& request)
{
    const int type = request.boxType;
    const bool kept = type == MessageBoxType::Information || type == MessageBoxType::WarningReport ||
                      type == MessageBoxType::ProblemReport;
    const bool question = type == MessageBoxType::YesNo || type == MessageBoxType::YesNoCancel ||
                          type == MessageBoxType::WarningYesCancel;
    if (question && questions == Questions::AnsweredYes)
        return MessageBoxResult::Yes;
    if (!kept)
        return PassOn(request);
    if (!request.text.isEmpty() && !texts.contains(request.text))
        texts.append(request.text);
    // A problem report keeps its code and log (the first one's) in the box that shows them all.
    if (request.coded && !coded.coded)
        coded = request;
    if (type == MessageBoxType::WarningReport && boxType == MessageBoxType::Information)
        boxType = type;
    return InitialMessageBoxResult(type);
}

void MessageGathering::RequestProgramEnd()
{
    InstallMessageBoxService(previous);
    GetMessageBoxService().RequestProgramEnd();
    InstallMessageBoxService(this);
}

void MessageGathering::ShowAsOne()
{
    if (texts.isEmpty())
        return;
    MessageBoxRequest request = coded;
    request.text = Joined();
    request.boxType = coded.coded ? MessageBoxType::ProblemReport : boxType;
    Drop();
    // Shown as ShowMessage shows a box: the views leave their background out while it is open.
    const bool backgroundWas = ViewBackgroundEnabled;
    ViewBackgroundEnabled = false;
    PassOn(request);
    ViewBackgroundEnabled = backgroundWas;
}

void MessageGathering::ShowAsRefusal(const QString& first)
{
    QStringList lines = texts;
    lines.prepend(first);
    Drop();
    texts = lines;
    ShowAsOne();
}

MessagesShownAtOnce::MessagesShownAtOnce()
{
    installed = InstallMessageBoxService(nullptr);
    MessageBoxService* beneath = installed;
    while (auto* gathering = dynamic_cast<MessageGathering*>(beneath))
        beneath = gathering->previous;
    InstallMessageBoxService(beneath);
}

MessagesShownAtOnce::~MessagesShownAtOnce()
{
    InstallMessageBoxService(installed);
}

QString WithCause(const QString& first, const QString& cause)
{
    return cause.isEmpty() ? first : first + QLatin1Char('\n') + cause;
}

int MessageGathering::PassOn(const MessageBoxRequest& request)
{
    // The box goes to the service that was in place before this one (the logging default when there
    // was none), and so does any box opened from the event loop of the box on the screen.
    InstallMessageBoxService(previous);
    const int result = GetMessageBoxService().Run(request);
    InstallMessageBoxService(this);
    return result;
}

void MessageGathering::Drop()
{
    texts.clear();
    boxType = MessageBoxType::Information;
    coded = MessageBoxRequest();
}

} // namespace Velira
