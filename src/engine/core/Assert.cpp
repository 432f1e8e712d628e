#include "engine/core/Assert.h"

#include "engine/core/BugReport.h"
#include "engine/core/Messages.h"

#include <QtCore/QDebug>

#include <set>
#include <string>
#include <utility>

namespace Velira {

namespace {

// The checks whose fatal box is open now. The box runs its own event loop, in which the check that
// failed can fail again at once (a redraw, say): a box on top of its own box for every repaint
// would stack without end. Such a repeat goes into the bug report and the log only; the open box
// already ends the program when it closes. Another check failing meanwhile shows its own box.
std::set<std::pair<std::string, int>>& ChecksWithAnOpenBox()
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
    if (!ChecksWithAnOpenBox().insert(check).second) {
        qWarning().noquote() << "Internal error again while its box is open at" << QString::fromStdString(check.first)
                             << "line" << line;
        return false;
    }
    ShowFatalError(FatalErrorText() + "\n" + report, QStringLiteral("E11000"), report);
    ChecksWithAnOpenBox().erase(check);
    return false;
}

} // namespace Velira
