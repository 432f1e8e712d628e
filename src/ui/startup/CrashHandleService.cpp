/*
 * Connects the crash handler with the question the user is asked at a later start. The constructor
 * tells the handler where to write reports, and OfferReports collects the readable ones from a
 * folder, asks one question for all of them, sends them if the user agrees and deletes them. A
 * checkpoint file in the same folder carries the names of sent reports from one start to the next.
 */
#include "ui/startup/CrashHandleService.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ServiceAddress.h"
#include "platform/crash/CrashHandler.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/startup/CrashReport.h"
#include "ui/startup/SendDefaultDataToServer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>

namespace Velira {

namespace detail_crash_service {

ICrashHandleService* service = nullptr;

// Returns the file names noted in the checkpoint. A checkpoint that cannot be opened or is larger
// than kMaxSize gives an empty set, the same as when nothing was sent yet.
QSet<QString> SentReports(const QString& checkpoint)
{
    QSet<QString> sent;
    QFile file(checkpoint);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > CrashReport::kMaxSize)
        return sent;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // The ISO time in front holds no blank, so the first blank ends it and a name with blanks
        // of its own comes back whole: with the blank at index 20 the name starts at 21. Lines
        // without a blank are skipped.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank > 0)
            sent.insert(line.mid(blank + 1));
    }
    return sent;
}

// Appends one line in the form SentReports reads: time, one blank, name. Change the two functions
// together.
void RecordSent(const QString& checkpoint, const QString& name)
{
    QFile file(checkpoint);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(
        (QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + QLatin1Char(' ') + name + QLatin1Char('\n')).toUtf8());
}

} // namespace detail_crash_service

CrashHandleService::CrashHandleService()
{
    const QString version = QStringLiteral("%1.%2.%3.%4")
                                .arg(ProgramVersion::Major)
                                .arg(ProgramVersion::Minor)
                                .arg(ProgramVersion::Patch)
                                .arg(ProgramVersion::Build);
    CrashHandler::Instance().Init(GetReportFolder(), QLatin1String(ProgramVersion::ProductFullName), version,
                                  QDir::homePath());
}

void CrashHandleService::WriteDump()
{
    const QString path = CrashHandler::Instance().WriteReportNow();
    if (path.isEmpty())
        qWarning() << "Writing a crash report failed.";
    else
        qDebug().noquote() << "Crash report written:" << SendDefaultDataToServer::WithHomeAsTilde(path);
}

QString CrashHandleService::GetReportFolder()
{
    // The generic cache location does not contain the application's name, so the program's own
    // subfolder is added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/velira/crash-reports");
}

int CrashHandleService::OfferReports(const QString& folder, SendDefaultDataToServer& sender)
{
    using namespace detail_crash_service;
    // Returns before any file is touched, so the reports are still there for a later start.
    if (GetErrorLogUrl().isEmpty() || UnattendedMode)
        return 0;
    const QString checkpoint = QDir(folder).filePath(QLatin1String(kCheckpointFileName));
    QStringList reports;
    for (const QString& path : FindCrashReports(folder)) {
        QFile file(path);
        CrashReport report;
        // Asks for one byte more than allowed, so that Read can notice and refuse a file that grew
        // after its size was checked. A file that fails here is neither offered nor deleted.
        if (file.open(QIODevice::ReadOnly) && report.Read(file.read(CrashReport::kMaxSize + 1)))
            reports.push_back(path);
    }
    if (reports.isEmpty())
        return 0;
    const QString question =
        QCoreApplication::translate("Velira::CrashHandleService",
                                    "The program ended unexpectedly the last time it ran, and a crash report was "
                                    "written (%1). It holds the program's version and where in the program the "
                                    "crash happened, nothing of your work.\n\nSend the crash report to the maker "
                                    "to help fix the problem?",
                                    nullptr)
            .arg(SendDefaultDataToServer::WithHomeAsTilde(QDir::toNativeSeparators(reports.last())));
    const bool agreed = ShowMessageBox(question, MessageBoxType::YesNo) == MessageBoxResult::Yes;
    int sent = 0;
    // Matters when an earlier start sent a report but could not delete it: the user is asked
    // again, but the report is not sent or counted a second time.
    const QSet<QString> alreadySent = SentReports(checkpoint);
    for (const QString& path : reports) {
        const QString name = QFileInfo(path).fileName();
        // The consent is tested first, so without it the sender is not called. The name is
        // recorded before the file is removed, so a failed removal still leaves the record behind.
        if (agreed && !alreadySent.contains(name) && sender.SendCrashReport(path)) {
            RecordSent(checkpoint, name);
            ++sent;
        }
        // Sent or declined, a report is offered once.
        QFile::remove(path);
    }
    return sent;
}

void SetCrashHandleService(ICrashHandleService* service)
{
    // The parameter hides the variable of the same name, hence the qualified name. Only the
    // pointer is stored; the previous service is not deleted.
    detail_crash_service::service = service;
}

} // namespace Velira
