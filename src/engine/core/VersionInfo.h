#pragma once

#include <QtCore/QString>

namespace Velira {

// The program's version and its product full name. The product full name is the organisation name
// of every settings store (QSettings(GetVersionInfo().GetProductFullName(), "<store>")).
// One instance for the whole program (GetVersionInfo), filled once at start-up and read-only after.
class VersionInfo
{
public:
    VersionInfo() = default;

    // "major.minor.patch.build"
    QString GetVersionString() const;
    // "major.minor.patch     (rbuild)"
    QString GetVersionStringWithRevision() const;
    QString GetProductFullName() const { return productFullName; }

    int productCode = 0;
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;
    QString productFullName;
};

// This build's release numbers: start-up fills the program's VersionInfo with them, and the
// saved-file container writes them as the writer version.
namespace ProgramVersion {
inline constexpr int ProductCode = 12;
inline constexpr int Major = 2;
inline constexpr int Minor = 3;
inline constexpr int Patch = 52;
inline constexpr int Build = 14175;
// The product's name, major version and edition; also the organisation of every settings store.
inline constexpr const char* ProductFullName = "Velira 2 Designer";
} // namespace ProgramVersion

// The program's single version record, created empty on first use.
VersionInfo& GetVersionInfo();

} // namespace Velira
