#include "engine/material/Fabric.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

namespace Velira {

bool Fabric::IsEqual(const Fabric& other) const
{
    if (&other == this)
        return true;
    return physical.IsEqual(other.physical);
}

void Fabric::WriteBinary(FILE* stream) const
{
    using BinaryRecord::Write;
    WriteString(stream, name);
    BinaryRecord::WriteFlag(stream, useBackFace);
    BinaryRecord::WriteFlag(stream, useSideFace);
    // The material list: no colorway entries, current colorway 0.
    Write(stream, qint32(0));
    Write(stream, qint32(0));
    // The physical block.
    WriteString(stream, physical.name);
    Write(stream, physical.presetIndex);
    for (const float value :
         {physical.density, physical.stretchWeft, physical.stretchWarp, physical.shear, physical.bendingWeft,
          physical.bendingWarp, physical.internalDamping, physical.bucklingRatioWeft, physical.bucklingRatioWarp,
          physical.friction, physical.bucklingStiffnessWeft, physical.bucklingStiffnessWarp})
        Write(stream, value);
}

bool Fabric::ReadBinary(FILE* stream, const QString& /*textureFolder*/, unsigned int fileVersion)
{
    using BinaryRecord::Read;
    using BinaryRecord::ReadFlag;
    using PhysicalRecord::ReadPair;
    useBackFace = false;
    useSideFace = false;
    if (fileVersion > 201) {
        if (!ReadString(stream, name))
            return false;
        if (fileVersion < 220) {
            bool shared = false;
            if (!ReadFlag(stream, shared))
                return false;
            if (fileVersion >= 217)
                useBackFace = useSideFace = shared;
        } else if (!ReadFlag(stream, useBackFace) || !ReadFlag(stream, useSideFace)) {
            return false;
        }
    }
    // Files before version 249 always hold one material entry; material entries are not read yet.
    qint32 entries = 1;
    qint32 currentColorway = 0;
    if (fileVersion > 248 && (!Read(stream, entries) || !Read(stream, currentColorway)))
        return false;
    if (entries != 0)
        return false;

    PatternPhysicalProperty& p = physical;
    if (!ReadString(stream, p.name) || !Read(stream, p.presetIndex) || !Read(stream, p.density) ||
        !Read(stream, p.stretchWeft) || !Read(stream, p.stretchWarp) || !Read(stream, p.shear) ||
        !Read(stream, p.bendingWeft) || !Read(stream, p.bendingWarp) || !Read(stream, p.internalDamping) ||
        !ReadPair(stream, fileVersion > 224, p.bucklingRatioWeft, p.bucklingRatioWarp) || !Read(stream, p.friction) ||
        !ReadPair(stream, fileVersion > 224, p.bucklingStiffnessWeft, p.bucklingStiffnessWarp))
        return false;
    if (fileVersion < 207 && !Read(stream, p.vertexValue))
        return false;
    if (fileVersion >= 206 && fileVersion <= 216) {
        // The base texture's size and angle; with no face materials there is no texture to take them.
        float ignored[3];
        if (!Read(stream, ignored))
            return false;
    }
    return true;
}

} // namespace Velira
