/*
 * Describes the host as codes and texts: Gather fills the record from /proc, sysconf, Qt and the
 * OpenGL probe, and fixed tables turn codes into names. GetSystemInformation gathers one shared
 * record on its first call and hands out the same one afterwards. The helpers return an empty
 * string for what they cannot find out.
 */
#include "ui/startup/SystemInformation.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/LanguageSetting.h"
#include "ui/startup/OpenGlProbe.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <unistd.h>

namespace Velira {

namespace detail_system_information {

struct CodeName
{
    int code;
    const char* name;
};

constexpr CodeName kOsNames[] = {
    {2000, "OS_WIN_NT"},        {2001, "OS_WIN_XP"},       {2002, "OS_WIN_VISTA"},    {2003, "OS_WIN_7"},
    {2004, "OS_WIN_2003"},      {2005, "OS_WIN_2008"},     {2006, "OS_WIN_8"},        {2007, "OS_WIN_9"},
    {2008, "OS_WIN_10"},        {2009, "OS_WIN_8_1"},      {2100, "OS_LINUX"},        {2200, "OS_MAC_OSX_10_5_PREV"},
    {2201, "OS_MAC_OSX_10_6"},  {2202, "OS_MAC_OSX_10_7"}, {2203, "OS_MAC_OSX_10_8"}, {2204, "OS_MAC_OSX_10_9"},
    {2205, "OS_MAC_OSX_10_10"},
};
constexpr CodeName kLanguageNames[] = {
    {5000, "LANGUAGE_KOREAN"},     {5001, "LANGUAGE_ARABIC"},  {5002, "LANGUAGE_CHINESE"}, {5003, "LANGUAGE_JAPANESE"},
    {5004, "LANGUAGE_FRENCH"},     {5005, "LANGUAGE_RUSSIAN"}, {5006, "LANGUAGE_TURKISH"}, {5007, "LANGUAGE_ENGLISH"},
    {5008, "LANGUAGE_PORTUGUESE"}, {5009, "LANGUAGE_SPANISH"}, {5010, "LANGUAGE_ITALIAN"},
};
constexpr CodeName kProcessBitNames[] = {{3000, "32 Bit"}, {3001, "64 Bit"}, {3002, "128 Bit"}};

// The table's length is deduced from the array, so entries can be added without keeping a count.
// Code 2100 gives "OS_LINUX"; a code outside the table gives a null string.
template <std::size_t N>
QString NameOf(const CodeName (&table)[N], int code)
{
    for (const CodeName& entry : table) {
        if (entry.code == code)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

QString CpuName()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!info.atEnd()) {
        const QByteArray line = info.readLine();
        if (line.startsWith("model name")) {
            const qsizetype colon = line.indexOf(':');
            // Cuts at the first colon, so a later one inside the name survives. Trimming drops the
            // blank before the name and the line end.
            if (colon >= 0)
                return QString::fromUtf8(line.mid(colon + 1)).trimmed();
        }
    }
    return QString();
}

QString MemorySize()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell, which must not enter the product.
    if (pages <= 0 || pageSize <= 0)
        return QString();
    // Widened before multiplying, so the product also fits where long has 32 bits. 2097152 pages
    // of 4096 bytes give 8192 MB; a remainder is cut off.
    const qint64 megabytes = static_cast<qint64>(pages) * pageSize / (1024 * 1024);
    return QStringLiteral("%1 MB").arg(megabytes);
}

QString Resolution()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return QString();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QString();
    // Qt's size is in device-independent pixels: 1280x720 at a ratio of 1.5 is reported as
    // 1920x1080.
    const QSize size = screen->size() * screen->devicePixelRatio();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace detail_system_information

QString SystemInformation::GetOsName(int code)
{
    return detail_system_information::NameOf(detail_system_information::kOsNames, code);
}

QString SystemInformation::GetLanguageName(int code)
{
    return detail_system_information::NameOf(detail_system_information::kLanguageNames, code);
}

QString SystemInformation::GetProcessBitName(int code)
{
    return detail_system_information::NameOf(detail_system_information::kProcessBitNames, code);
}

void SystemInformation::Gather()
{
    using namespace detail_system_information;
    osType = kOsLinux;
    // Tells the width of this build, not of the system: a 32-bit program on a 64-bit system counts
    // as 32 bit.
    processBit = sizeof(void*) == 8 ? kProcess64Bit : kProcess32Bit;
    language = ReadLanguageSetting(GetVersionInfo().GetProductFullName());
    productId = ProgramVersion::ProductCode;
    macModelName.clear();
    cpuName = CpuName();
    memorySize = MemorySize();
    resolution = Resolution();
    graphicCardModelName = ProbeOpenGl().renderer;
}

// Replaces the earlier notices and logs the new ones; a key that a notice lacks prints with an
// empty value.
void SystemInformation::SetNotices(const QVariantList& list)
{
    notices = list;
    for (const QVariant& entry : notices) {
        const QVariantMap notice = entry.toMap();
        for (const char* key : {"category", "title", "URL", "RegDate", "MoreURL"})
            qDebug().noquote() << QLatin1String(key) + QLatin1Char(':') << notice.value(QLatin1String(key)).toString();
    }
}

SystemInformation& GetSystemInformation()
{
    // Gather runs once, on the first call. Made before the GUI application exists, that call
    // leaves resolution and graphics card empty until Gather is called again.
    static SystemInformation* information = [] {
        static SystemInformation record;
        record.Gather();
        return &record;
    }();
    return *information;
}

} // namespace Velira
