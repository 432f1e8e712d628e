#pragma once

#include <QtCore/QString>

#include <cstdint>

namespace Velira {

// What the preferences dialog hands to the main window: the settings that the window owns, or that
// only take effect at its next start. The main window implements it and is the dialog's parent.
class PreferenceHost
{
public:
    virtual ~PreferenceHost() = default;

    // Stores the display unit (2 inch "in", 3 centimetre "cm", 4 millimetre "mm"; other modes store
    // nothing) for the next start and, unless the notice is switched off in the store, says that a
    // restart is needed. The unit in force stays.
    virtual void ChangeUnitPreference(std::uint32_t unitMode) = 0;
    // Stores the pattern mesh type (0 "tri", 1 "quad"; others store nothing) for the next start,
    // with the same notice. The mesh type in force stays.
    virtual void ChangeMeshTypePreference(std::int32_t meshType) = 0;
    // Stores the gizmo type (0 "Unified", 1 "Divided") and applies it at once.
    virtual void ChangeGizmoTypePreference(std::uint32_t gizmoType) = 0;
    // Stores whether new stitches keep the latest stitch properties.
    virtual void SetKeepStitchPropertyPreference(bool state) = 0;
    // Stores the default project file for the next start and says so; an empty path does nothing.
    virtual void SetProjectFilePath(const QString& path) = 0;
};

} // namespace Velira
