#pragma once

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QStringList>

namespace VeliraTest {

// The bug reports the program writes into the system temporary folder, counted from the moment one
// of these is made: a user's bad file must not leave one, while the program's own faults do. A
// report of the same second as an earlier one is appended to its file, so a file that grew counts
// as well as a new one.
class BugReportsSince
{
public:
    BugReportsSince() : before(Reports()) {}

    // The reports written since this object was made: the files that are new or grew.
    QStringList New() const
    {
        QStringList added;
        const QMap<QString, qint64> now = Reports();
        for (auto report = now.cbegin(); report != now.cend(); ++report)
            if (!before.contains(report.key()) || before.value(report.key()) < report.value())
                added.append(report.key());
        return added;
    }

private:
    // Each report's name with its size.
    static QMap<QString, qint64> Reports()
    {
        QMap<QString, qint64> reports;
        for (const QFileInfo& report :
             QDir(QDir::tempPath()).entryInfoList({QStringLiteral("BugReport_*")}, QDir::Files))
            reports.insert(report.fileName(), report.size());
        return reports;
    }

    QMap<QString, qint64> before;
};

} // namespace VeliraTest
