#pragma once

#include <QtCore/QDir>
#include <QtCore/QStringList>

namespace VeliraTest {

// The bug reports the program writes into the system temporary folder, counted from the moment one
// of these is made: a user's bad file must not leave one, while the program's own faults do.
class BugReportsSince
{
public:
    BugReportsSince() : before(Reports()) {}

    // The reports written since this object was made.
    QStringList New() const
    {
        QStringList added;
        for (const QString& name : Reports())
            if (!before.contains(name))
                added.append(name);
        return added;
    }

private:
    static QStringList Reports()
    {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("BugReport_*")}, QDir::Files);
    }

    QStringList before;
};

} // namespace VeliraTest
