#include "engine/core/Assert.h"

#include "engine/core/BugReport.h"
#include "engine/core/Messages.h"

#include <QtCore/QDebug>

#include <set>
#include <string>
#include <utility>

namespace Velira {

namespace {

// The checks whose box the user answered with CANCEL in this run. A check that fails on every
// redraw would otherwise put its box up again at once; it goes on into the bug report only.
std::set<std::pair<std::string, int>>& DismissedChecks()
{
    static std::set<std::pair<std::string, int>> checks;
    return checks;
}

} // namespace

bool vlAssert(bool condition, const char* sourcePath, int line)
{
    if (condition)
        return true;
    bool written = false;
    const QString reportPath = WriteBugReport(sourcePath, line, &written);
    const QString report = BugReportLocationText(reportPath, written);
    std::pair<std::string, int> check{sourcePath != nullptr ? sourcePath : "", line};
    if (DismissedChecks().count(check) != 0) {
        qWarning().noquote() << "Internal error again at" << QString::fromStdString(check.first) << "line" << line;
        return false;
    }
    if (ShowFatalError(FatalErrorText() + "\n" + report, QStringLiteral("E11000"), report))
        DismissedChecks().insert(std::move(check));
    return false;
}

} // namespace Velira
