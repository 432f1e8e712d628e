#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace Velira {

// The description of the host system that the web requests, the problem reports and the crash
// reports carry: codes of the operating system, the process width and the interface language, the
// product id, and texts of the hardware (empty when unknown). The notices the web service last
// sent are kept here too, for the notice panel.
class SystemInformation
{
public:
    // Operating system codes.
    static constexpr int kOsLinux = 2100;
    // Process width codes.
    static constexpr int kProcess32Bit = 3000;
    static constexpr int kProcess64Bit = 3001;

    // Names of the codes; a code outside the tables gives an empty name.
    static QString GetOsName(int code);
    static QString GetLanguageName(int code);
    static QString GetProcessBitName(int code);
    QString GetOsName() const { return GetOsName(osType); }
    QString GetLanguageName() const { return GetLanguageName(language); }
    QString GetProcessBitName() const { return GetProcessBitName(processBit); }

    // Fills every field from the running system: the language from the interface language setting,
    // the graphics card from an OpenGL context made for the purpose when a screen is there.
    void Gather();

    // Replaces the notice list with a copy of notices (JSON objects as variant maps).
    void SetNotices(const QVariantList& notices);
    const QVariantList& GetNotices() const { return notices; }

    int osType = 0;
    int processBit = 0;
    int language = 0;
    int productId = 0;
    QString macModelName;
    QString cpuName;
    QString graphicCardModelName;
    QString memorySize;
    QString resolution;

private:
    QVariantList notices;
};

// The program's one record, gathered when it is first asked for.
SystemInformation& GetSystemInformation();

} // namespace Velira
