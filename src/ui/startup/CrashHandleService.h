#pragma once

#include "platform/crash/ICrashHandleService.h"

#include <QtCore/QString>

namespace Velira {

class SendDefaultDataToServer;

// The program's crash handling: installs the crash handler at program start with this user's
// report folder, and offers the reports of earlier crashes for upload when the program starts
// again. Nothing is sent without the user's consent, and each report is offered once: whether sent
// or not it is removed afterwards, and the checkpoint file records what was sent.
class CrashHandleService : public ICrashHandleService
{
public:
    // The checkpoint file in the report folder: one line per report sent, its date and its name.
    static constexpr const char* kCheckpointFileName = "crash.checkpoint";

    CrashHandleService();

    // Writes a report of the running program now; it is offered at the next start like a crash.
    void WriteDump() override;

    // This user's report folder: "velira/crash-reports" in the user's cache folder.
    static QString GetReportFolder();

    // Asks once whether the reports waiting in folder go to the web service and sends them with the
    // consent given; then removes them. Nothing is asked while no web service is named or while the
    // program runs unattended (nobody could consent); the reports then stay for a later start.
    // Returns how many reports were sent.
    static int OfferReports(const QString& folder, SendDefaultDataToServer& sender);
};

// Keeps the service made at program start.
void SetCrashHandleService(ICrashHandleService* service);

} // namespace Velira
