/*
 * Formats the version fields as text and holds the one shared record, whose numbers read 0 until
 * other code fills them.
 */
#include "engine/core/VersionInfo.h"

namespace Velira {

QString VersionInfo::GetVersionString() const
{
    // A negative field would print as a large unsigned number.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(static_cast<uint>(major))
        .arg(static_cast<uint>(minor))
        .arg(static_cast<uint>(patch))
        .arg(static_cast<uint>(build));
}

QString VersionInfo::GetVersionStringWithRevision() const
{
    return QStringLiteral("%1.%2.%3     (r%4)")
        .arg(static_cast<uint>(major))
        .arg(static_cast<uint>(minor))
        .arg(static_cast<uint>(patch))
        .arg(static_cast<uint>(build));
}

VersionInfo& GetVersionInfo()
{
    static VersionInfo info;
    return info;
}

} // namespace Velira
