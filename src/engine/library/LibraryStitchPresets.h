#pragma once

#include "engine/seam/IStitchPresetLibrary.h"

namespace Velira {

// The library's stitch, multi-stitch and thread presets and its display unit, as the stitch
// properties below the library ask for them. Registered when the library is built.
class LibraryStitchPresets : public IStitchPresetLibrary
{
public:
    int GetUnitMode() const override;
    int GetStitchPresetCount() const override;
    StitchProperty* GetStitchProperty(int index) override;
    QString GetStitchPresetFileName(int index) const override;
    int GetMultiStitchPresetCount() const override;
    MultiStitchProperty* GetMultiStitchProperty(int index) override;
    QString GetMultiStitchPresetFileName(int index) const override;
    int GetThreadPresetCount() const override;
    const ThreadPreset* GetThreadPreset(int index) const override;
    QImage MakeStitchThumbnail(const QString& imagePath, const vec3& colour, bool colourChange) const override;
};

} // namespace Velira
