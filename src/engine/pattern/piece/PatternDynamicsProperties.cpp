/*
 * Stores a piece's simulation values in a binary stream and reads them back from three generations
 * of record. The record holds no version number, so the caller passes the file's version, which
 * picks the layout: fields from 200 on, an older binary record from 50, text before that. The two
 * older layouts also carry fabric values, which go into the fabric's physical property. Fields are
 * read in stream order straight into their targets, so a failed read can leave some of them
 * already changed.
 */
#include "engine/pattern/piece/PatternDynamicsProperties.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"

#include <algorithm>

namespace Velira {

namespace detail_pattern_dynamics {

using BinaryRecord::Read;
using BinaryRecord::ReadFlag;

// The names of the old built-in physical presets, by preset index.
QString PresetName(qint32 index, const QString& otherwise)
{
    static const char* const names[] = {"Default", "Silk", "Cotton", "Wool", "Denim"};
    return index >= 0 && index < 5 ? QString::fromLatin1(names[index]) : otherwise;
}

// The text record of files before version 50: the fabric's values and the pattern's, on one line.
bool ReadText(FILE* stream, unsigned int v, PatternDynamicsProperties& dynamics, PatternPhysicalProperty& p)
{
    // The scan returns 0 whether or not the keyword matched, since %n is not counted. The position
    // stays -1 only when the keyword was not found.
    int keywordEnd = -1;
    std::fscanf(stream, "DynamicsProperties: %n", &keywordEnd);
    if (keywordEnd < 0)
        return false;
    if (v >= 44)
        ReadQuotedString(stream, p.name);
    // Records this old hold no preset index; index 0 then yields the name "Default" below.
    if (v <= 35)
        p.presetIndex = 0;
    else if (std::fscanf(stream, " %d", &p.presetIndex) != 1)
        return false;
    float bucklingRatio = 0.f;
    int layer = 0;
    int active = 0;
    if (std::fscanf(stream, " %f %f %f %f %f %f %f %f %f %d %d %f\n", &p.density, &p.stretchWeft, &p.stretchWarp,
                    &p.shear, &p.bendingWeft, &p.internalDamping, &dynamics.ShrinkageWeft, &dynamics.ShrinkageWarp,
                    &bucklingRatio, &layer, &active, &dynamics.SimulationThickness) != 12)
        return false;
    p.bucklingRatioWeft = p.bucklingRatioWarp = bucklingRatio;
    dynamics.Layer = layer != 0 ? 1 : 0;
    dynamics.Active = active != 0;
    // The name entered the record at version 44. Before that it follows from the index: 2 gives
    // "Cotton", while 7 is out of range and keeps the present name.
    if (v <= 43)
        p.name = PresetName(p.presetIndex, p.name);
    // Bending was stored a hundredth of its value then.
    if (v <= 36)
        p.bendingWeft = std::min(p.bendingWeft * 100.f, 100000.f);
    return true;
}

// The binary record of files from version 50 to 199: the fabric's values and the pattern's.
bool ReadOldBinary(FILE* stream, unsigned int v, PatternDynamicsProperties& dynamics, PatternPhysicalProperty& p)
{
    // The chain reads from left to right and stops at the first failure. The warp bending is in
    // the stream only from version 68, and reading it earlier would shift the fields after it.
    if (!ReadString(stream, p.name) || !Read(stream, p.presetIndex) || !Read(stream, p.density) ||
        !Read(stream, p.stretchWeft) || !Read(stream, p.stretchWarp) || !Read(stream, p.shear) ||
        !Read(stream, p.bendingWeft) || (v > 67 && !Read(stream, p.bendingWarp)) || !Read(stream, p.internalDamping) ||
        !Read(stream, dynamics.ShrinkageWeft) || !Read(stream, dynamics.ShrinkageWarp))
        return false;
    float bucklingRatio = 0.f;
    if (!Read(stream, bucklingRatio) || !Read(stream, dynamics.Layer) || !ReadFlag(stream, dynamics.Active) ||
        !Read(stream, dynamics.SimulationThickness) || (v > 65 && !Read(stream, p.friction)))
        return false;
    p.bucklingRatioWeft = p.bucklingRatioWarp = bucklingRatio;
    if (v > 66) {
        float bucklingStiffness = 0.f;
        if (!Read(stream, bucklingStiffness))
            return false;
        p.bucklingStiffnessWeft = p.bucklingStiffnessWarp = bucklingStiffness;
    }
    // Version 71 has the frozen flag but no pressure; a value the file lacks keeps what the object
    // already held.
    return (v <= 70 || ReadFlag(stream, dynamics.Frozen)) && (v <= 72 || Read(stream, dynamics.Pressure));
}

} // namespace detail_pattern_dynamics

// The order must match the branch for version 200 and up in Read, pressure last.
void PatternDynamicsProperties::Write(FILE* stream) const
{
    using BinaryRecord::Write;
    Write(stream, ShrinkageWeft);
    Write(stream, ShrinkageWarp);
    Write(stream, Layer);
    BinaryRecord::WriteFlag(stream, Active);
    Write(stream, SimulationThickness);
    BinaryRecord::WriteFlag(stream, Frozen);
    Write(stream, Pressure);
}

bool PatternDynamicsProperties::Read(FILE* stream, unsigned int fileVersion, Fabric* fabric)
{
    using namespace detail_pattern_dynamics;
    // Block-scope declarations, so that the field readers hide this member's own name.
    using BinaryRecord::Read;
    using BinaryRecord::ReadFlag;
    const unsigned int v = fileVersion;
    bool read = false;
    if (v >= 200) {
        read = Read(stream, ShrinkageWeft) && Read(stream, ShrinkageWarp) && Read(stream, Layer) &&
               ReadFlag(stream, Active) && Read(stream, SimulationThickness) && ReadFlag(stream, Frozen) &&
               (v <= 206 || Read(stream, Pressure));
    } else {
        // Older records carry the fabric's physical values too.
        if (fabric == nullptr)
            return false;
        PatternPhysicalProperty& p = fabric->physical;
        read = v >= 50 ? ReadOldBinary(stream, v, *this, p) : ReadText(stream, v, *this, p);
        // Runs after ReadText has scaled the weft bending, so the warp receives the corrected
        // value.
        if (read && v < 68)
            p.bendingWarp = p.bendingWeft;
    }
    // The layer is still read from older records to keep the stream in step, then dropped.
    if (v < 246)
        Layer = 0;
    return read;
}

} // namespace Velira
