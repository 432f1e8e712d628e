#include "engine/core/Assert.h"

#include "engine/core/BugReport.h"
#include "engine/core/Messages.h"

namespace Velira {

bool vlAssert(bool condition, const char* sourcePath, int line)
{
    if (condition)
        return true;
    const QString reportPath = WriteBugReport(sourcePath, line);
    ShowFatalError(FatalErrorText() + "\n" + reportPath, QStringLiteral("E11000"), reportPath);
    return false;
}

} // namespace Velira
