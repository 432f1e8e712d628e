#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Velira {

// The program's settings of the stress, strain and fit maps: which map is shown, the value range
// its colours span, the unit of the pressure labels and the fabric directions that count. One set
// exists for the program (Current); the library's settings dialog and the 3D tools change it, the
// cloth controller computes the maps with it and the overlay colours and labels them by it.
class StressMapSettings
{
public:
    // 0 stress, 1 strain, 2 fit.
    qint32 mapKind = 2;
    float stressMinimum = 0.f;
    float stressMaximum = 100.f;
    float strainMinimum = 1.0f;
    float strainMaximum = 1.2f;
    // 0 "kPa", 1 "gf/cm2", 2 "mmHg" (PressureUnitText).
    qint32 pressureUnit = 0;
    bool warp = true;
    bool weft = true;
    bool bias = true;

    // The program's settings.
    static StressMapSettings& Current()
    {
        static StressMapSettings settings;
        return settings;
    }

    // The map kind shown in a display mode: 6 stress, 7 strain, 8 fit; -1 for any other mode.
    static qint32 MapKindOfDisplayMode(qint32 mode) { return mode >= 6 && mode <= 8 ? mode - 6 : -1; }

    // The unit a pressure unit code stands for: 0 kPa, 1 gf/cm2, and mmHg for 2 and for any other
    // code, so that a value shown and the unit named beside it always agree.
    static qint32 KnownPressureUnit(qint32 unit) { return unit == 0 || unit == 1 ? unit : 2; }
    // A unit's text and its single-precision factors: a stress in kPa times shownPerKpa is its value
    // in the unit, a value entered in the unit times kpaPerShown is kPa. They rest on
    // 1 gf/cm2 = 0.098 kPa and 1 gf/cm2 = 0.736 mmHg.
    struct PressureUnitRow
    {
        const char* text;
        float shownPerKpa;
        float kpaPerShown;
    };
    static const PressureUnitRow& PressureUnitOf(qint32 unit)
    {
        static constexpr PressureUnitRow rows[] = {
            {"kPa", 1.f, 1.f}, {"gf/cm2", 10.204082f, 0.098f}, {"mmHg", 7.510204f, 0.13315217f}};
        return rows[KnownPressureUnit(unit)];
    }
    // "kPa", "gf/cm2" or "mmHg".
    static QString PressureUnitText(qint32 unit) { return QString::fromLatin1(PressureUnitOf(unit).text); }
    static float ShownPerKpa(qint32 unit) { return PressureUnitOf(unit).shownPerKpa; }
    static float KpaPerShown(qint32 unit) { return PressureUnitOf(unit).kpaPerShown; }
    QString GetPressureUnitText() const { return PressureUnitText(pressureUnit); }
    // A stress (kPa) as the labels show it: in the pressure unit with two decimals, then the unit.
    QString PressureLabel(double kPa) const
    {
        return QStringLiteral("%1 ").arg(kPa * ShownPerKpa(pressureUnit), 0, 'f', 2) + GetPressureUnitText();
    }

    // The overlay colour of a vertex value: its place in the kind's range, clamped to 0 .. 1, runs
    // from green through yellow (at 0.33) to red.
    vec3 MapColor(float value) const
    {
        const bool strain = mapKind == 1;
        const float low = strain ? strainMinimum : stressMinimum;
        const float high = strain ? strainMaximum : stressMaximum;
        float d = high != low ? (value - low) / (high - low) : 0.f;
        d = d < 0.f ? 0.f : (d > 1.f ? 1.f : d);
        if (d <= 0.33f)
            return {d / 0.33f, 1.f, 0.f};
        return {1.f, 1.f - (d - 0.33f) / 0.67f, 0.f};
    }

    // The label of a value at the pick: a strain in percent with one decimal, a stress in the
    // pressure unit with two decimals.
    QString MapLabel(float value) const
    {
        if (mapKind == 1)
            return QStringLiteral("%1 %").arg(static_cast<double>(value) * 100.0, 0, 'f', 1);
        return PressureLabel(value);
    }
};

} // namespace Velira
