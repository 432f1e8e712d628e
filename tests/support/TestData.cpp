/*
 * Resolves test file names against folders fixed at compile time, with an empty string for
 * anything absent.
 */
#include "support/TestData.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QtGlobal>

namespace VeliraTest {

QString sharedDataPath()
{
    const QDir dir(QStringLiteral(VELIRA_SOURCE_DIR "/../shared/data"));
    // canonicalPath resolves the ".." and ends without a slash, so one is added for callers to
    // append to.
    return dir.exists() ? dir.canonicalPath() + "/" : QString();
}

QString sharedDataFile(const QString& relative)
{
    const QString root = sharedDataPath();
    // With an empty root, a relative name would be looked up in the working directory instead.
    if (root.isEmpty())
        return {};
    const QFileInfo info(root + relative);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

bool onCiRun()
{
    // An unset variable reads as empty and counts as no CI run; "TRUE" counts as one.
    return qEnvironmentVariable("CI").compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

bool sharedDataRequired()
{
    return onCiRun() && !sharedDataPath().isEmpty();
}

QString programDataFile(const QString& relative)
{
    const QFileInfo info(QStringLiteral(VELIRA_SOURCE_DIR "/data/") + relative);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

QString sourceTreeFile(const QString& relative)
{
    const QFileInfo info(QStringLiteral(VELIRA_SOURCE_DIR "/") + relative);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

} // namespace VeliraTest
