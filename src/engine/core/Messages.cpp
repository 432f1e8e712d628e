/*
 * Turns the engine's message calls into MessageBoxRequest records and runs each through whichever
 * service GetMessageBoxService returns at that moment. The coded helpers build on one another:
 * ShowErrorWithLog goes through ShowLoggedErrorBox to ShowCodedMessageBox, which ShowFatalError
 * calls directly. Of these helpers, only ShowMessage, and ShowSaveFailure through it, clears
 * ViewBackgroundEnabled.
 */
#include "engine/core/Messages.h"

#include "engine/core/BugReport.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QSettings>

namespace Velira {

bool ViewBackgroundEnabled = true;

int ShowMessage(QString text)
{
    // Putting back the saved value instead of true keeps the background off for nested boxes: an
    // inner call saves false and restores false.
    const bool backgroundWas = ViewBackgroundEnabled;
    ViewBackgroundEnabled = false;
    MessageBoxRequest request;
    request.text = std::move(text);
    request.boxType = MessageBoxType::Information;
    GetMessageBoxService().Run(request);
    ViewBackgroundEnabled = backgroundWas;
    return 0;
}

void ShowSaveFailure(const QString& path, const QString& cause)
{
    const QString failed =
        QCoreApplication::translate("Velira::Messages", "Failed to save %1.").arg(QDir::toNativeSeparators(path));
    // The cause is appended after arg() has run, so a "%1" inside it stays as written.
    ShowMessage(cause.isEmpty() ? failed : failed + QLatin1Char('\n') + cause);
}

int ShowMessageBox(QString text, int boxType, Qt::TextFormat format)
{
    MessageBoxRequest request;
    request.text = std::move(text);
    request.boxType = boxType;
    request.format = format;
    const int result = GetMessageBoxService().Run(request);
    if (boxType == MessageBoxType::Information || boxType == MessageBoxType::WarningReport)
        return 0;
    return result;
}

int ShowMessageBoxOnce(QString text, int boxType, QString key)
{
    if (boxType != MessageBoxType::InformationOnce && boxType != MessageBoxType::YesNoOnce)
        return MessageBoxResult::Ok;
    {
        // The block closes the store before the modal box runs. A key with no stored value reads
        // 0, not 2, so its box appears.
        QSettings settings(GetVersionInfo().GetProductFullName(), kMessageBoxSettingsStore);
        if (settings.value(key, 0).toInt() == kMessageBoxDoNotShowAgain)
            return MessageBoxResult::Ok;
    }
    MessageBoxRequest request;
    request.text = std::move(text);
    request.boxType = boxType;
    request.key = std::move(key);
    return GetMessageBoxService().Run(request);
}

int ShowCodedMessageBox(QString text, int boxType, QString code, QString log)
{
    MessageBoxRequest request;
    request.text = std::move(text);
    request.boxType = boxType;
    request.coded = true;
    request.code = std::move(code);
    request.log = std::move(log);
    return GetMessageBoxService().Run(request);
}

void ShowFatalError(QString text, QString code, QString log)
{
    ShowCodedMessageBox(std::move(text), MessageBoxType::ReportAndQuit, std::move(code), std::move(log));
    // Code after this call still runs: the base implementation requests the quit, sleeps 3000 ms
    // and returns.
    GetMessageBoxService().RequestProgramEnd();
}

void ShowLoggedErrorBox(QString text, QString code, QString log)
{
    ShowCodedMessageBox(std::move(text), MessageBoxType::ProblemReport, std::move(code), std::move(log));
}

void ShowErrorWithLog(QString text, QString code, const char* sourcePath, int line)
{
    bool written = false;
    // Written before the box opens, because the box's log text is built from the returned path and
    // the written flag.
    const QString reportPath = WriteBugReport(sourcePath, line, &written);
    ShowLoggedErrorBox(std::move(text), std::move(code), BugReportLocationText(reportPath, written));
}

QString FatalErrorText()
{
    // The context and source text form the lookup key, so changing either loses existing
    // translations.
    return QCoreApplication::translate(
        "Velira", "The program has experienced an unexpected error and needs to close. We are sorry for the "
                  "inconvenience. Please send the bug report to Support to resolve the problem (E11000).");
}

} // namespace Velira
