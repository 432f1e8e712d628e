#include "engine/core/Assert.h"

#include "engine/core/BugReport.h"
#include "engine/core/Messages.h"

namespace Velira {

bool vlAssert(bool condition, const char* sourcePath, int line)
{
    if (condition)
        return true;
    bool written = false;
    const QString reportPath = WriteBugReport(sourcePath, line, &written);
    const QString report = BugReportLocationText(reportPath, written);
    ShowFatalError(FatalErrorText() + "\n" + report, QStringLiteral("E11000"), report);
    return false;
}

} // namespace Velira
