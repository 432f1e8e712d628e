#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtGui/QImage>

namespace Velira {

class StitchProperty;
class MultiStitchProperty;

// One thread-thickness preset: the thread selections of the stitch page and the thickness.
struct ThreadPreset
{
    QString name;
    int threadKind = 0;
    int cottonCountYarn = 0;
    int cottonCountPly = 0;
    int texIndex = 0;
    float thickness = 0.f; // mm
};

// What stitch properties ask of the element library above them: the display unit, the stitch,
// multi-stitch and thread presets. The library implements it and registers itself; without one
// lengths are shown in millimetres and there are no presets.
class IStitchPresetLibrary
{
public:
    virtual ~IStitchPresetLibrary() = default;

    // 0 metres, 1 feet, 2 inches, 3 centimetres, any other millimetres.
    virtual int GetUnitMode() const = 0;
    // The stitch presets, each loaded from its file on first use; none beyond the list.
    virtual int GetStitchPresetCount() const = 0;
    virtual StitchProperty* GetStitchProperty(int index) = 0;
    // The file name (with its suffix) of a stitch preset.
    virtual QString GetStitchPresetFileName(int index) const = 0;
    // The multi-stitch presets; none for a negative index or one beyond the list.
    virtual int GetMultiStitchPresetCount() const = 0;
    virtual MultiStitchProperty* GetMultiStitchProperty(int index) = 0;
    // The file name (with its suffix) of a multi-stitch preset; the built-in first one is "None".
    virtual QString GetMultiStitchPresetFileName(int /*index*/) const { return {}; }
    virtual int GetThreadPresetCount() const = 0;
    virtual const ThreadPreset* GetThreadPreset(int index) const = 0;
    // The thumbnail a stitch preset file carries: the stitch picture as a strip of ten tiles tinted
    // with the thread's colour (red, green, blue, 0 to 1), colour-changed first when asked; none
    // without a picture, or without a library.
    virtual QImage MakeStitchThumbnail(const QString& /*imagePath*/, const vec3& /*colour*/,
                                       bool /*colourChange*/) const
    {
        return {};
    }

    // Millimetres per display unit: 1000, 304.8, 25.4, 10, else 1.
    static float UnitFactor();
    static float MillimetersToUnit(float millimetres) { return millimetres / UnitFactor(); }
    static float UnitToMillimeters(float value) { return value * UnitFactor(); }
    // The first stitch-preset file name equal to name (suffix included), -1 when none.
    static int FindStitchPreset(const QString& name);
};

} // namespace Velira
