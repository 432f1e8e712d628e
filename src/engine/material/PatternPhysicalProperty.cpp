/*
 * Reads and writes the cloth parameters of a fabric as a preset record, alone or inside a preset
 * file. The version at the head of the record decides the layout: Read takes versions above 3 as
 * binary floats and passes 1 to 3 to a text scanner, while WriteBinary stores version 6.
 * LoadFromFile tries the container first and falls back to plain text only if the file is not a
 * valid container. Values are read straight into the object, so a failed read can leave it partly
 * changed.
 */
#include "engine/material/PatternPhysicalProperty.h"

#include "engine/core/Assert.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>

namespace Velira {

namespace PhysicalRecord {

// Lets one call serve both layouts. With separate false, a stored 0.8 becomes 0.8 for weft and
// warp and the stream moves on by one float; if that float is missing, neither the copy nor any
// further read takes place.
bool ReadPair(FILE* stream, bool separate, float& weft, float& warp)
{
    using BinaryRecord::Read;
    if (separate)
        return Read(stream, weft) && Read(stream, warp);
    if (!Read(stream, weft))
        return false;
    warp = weft;
    return true;
}

} // namespace PhysicalRecord

namespace detail_physical {

// The text records of the first preset versions: the values after the quoted name.
bool ReadTextValues(FILE* stream, int version, PatternPhysicalProperty& p)
{
    float bucklingRatio = 0.f;
    // Version 1 has a single bending value, used for both directions, and neither friction nor
    // buckling stiffness, so those fields keep their values.
    if (version == 1) {
        if (std::fscanf(stream, " %f %f %f %f %f %f %f\n", &p.density, &p.stretchWeft, &p.stretchWarp, &p.shear,
                        &p.bendingWeft, &p.internalDamping, &bucklingRatio) != 7)
            return false;
        p.bendingWarp = p.bendingWeft;
        p.bucklingRatioWeft = p.bucklingRatioWarp = bucklingRatio;
        return true;
    }
    float bucklingStiffness = 0.f;
    // The bending value for warp comes tenth, apart from the one for weft. The closing mark is not
    // a conversion and does not count in the result, so the check below covers the numbers only.
    const int read = version == 2
                         ? std::fscanf(stream, " %f %f %f %f %f %f %f %f %f %f|^^|", &p.density, &p.stretchWeft,
                                       &p.stretchWarp, &p.shear, &p.bendingWeft, &p.internalDamping, &bucklingRatio,
                                       &p.friction, &bucklingStiffness, &p.bendingWarp)
                         : std::fscanf(stream, " %f %f %f %f %f %f %f %f %f %f %f|^^|", &p.density, &p.stretchWeft,
                                       &p.stretchWarp, &p.shear, &p.bendingWeft, &p.internalDamping, &bucklingRatio,
                                       &p.friction, &bucklingStiffness, &p.bendingWarp, &p.vertexValue);
    if (read != (version == 2 ? 10 : 11))
        return false;
    p.bucklingRatioWeft = p.bucklingRatioWarp = bucklingRatio;
    p.bucklingStiffnessWeft = p.bucklingStiffnessWarp = bucklingStiffness;
    return true;
}

// An empty path keeps the name from the record. Otherwise "Silk.psp" has 8 characters and gives
// the first 4, "Silk"; a file name of four characters or fewer gives an empty name, as the max
// keeps the length from going below 0.
void NameFromPath(const QString& path, QString& name)
{
    if (path.isEmpty())
        return;
    const QString fileName = QFileInfo(path).fileName();
    name = fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

// unique_ptr calls this only for a pointer that is not null, so a failed fopen never reaches
// fclose.
struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace detail_physical

// The density is about an eighth of the default 0.0003. The per-vertex value is left alone too.
void PatternPhysicalProperty::SetBondedLayerValues()
{
    density = 3.8e-5f;
    stretchWeft = 185428.f;
    stretchWarp = 185428.f;
    shear = 185428.f;
    bendingWeft = 151.f;
    bendingWarp = 151.f;
    bucklingRatioWeft = 0.8f;
    bucklingRatioWarp = 0.8f;
    friction = 0.03f;
    bucklingStiffnessWeft = 0.6f;
    bucklingStiffnessWarp = 0.6f;
}

// Compares the same twelve values that WriteBinary stores, so a new parameter has to be added in
// both places.
bool PatternPhysicalProperty::IsEqual(const PatternPhysicalProperty& other) const
{
    return density == other.density && stretchWeft == other.stretchWeft && stretchWarp == other.stretchWarp &&
           shear == other.shear && bendingWeft == other.bendingWeft && internalDamping == other.internalDamping &&
           bucklingRatioWeft == other.bucklingRatioWeft && bucklingRatioWarp == other.bucklingRatioWarp &&
           friction == other.friction && bucklingStiffnessWeft == other.bucklingStiffnessWeft &&
           bucklingStiffnessWarp == other.bucklingStiffnessWarp && bendingWarp == other.bendingWarp;
}

void PatternPhysicalProperty::WriteBinary(FILE* stream) const
{
    using BinaryRecord::Write;
    // Read splits the two buckling pairs only above version 5, so this number has to agree with
    // the twelve floats below: a 5 here would make it expect ten.
    Write(stream, qint32(6));
    WriteString(stream, name);
    for (const float value : {density, stretchWeft, stretchWarp, shear, bendingWeft, internalDamping, bucklingRatioWeft,
                              bucklingRatioWarp, friction, bucklingStiffnessWeft, bucklingStiffnessWarp, bendingWarp})
        Write(stream, value);
}

bool PatternPhysicalProperty::Read(FILE* stream, const QString& path, bool binary)
{
    using BinaryRecord::Read;
    using PhysicalRecord::ReadPair;
    if (!vlAssert(stream != nullptr, __FILE__, __LINE__))
        return false;
    qint32 version = 0;
    if (binary) {
        if (!Read(stream, version))
            return false;
    } else if (std::fscanf(stream, "Version: %d\n", &version) != 1) {
        return false;
    }
    // This choice depends on the version alone, not on the binary flag, which only tells how the
    // version itself is stored. There is no upper limit: versions above 6 are read with the layout
    // of 6.
    if (version > 3) {
        if (!ReadString(stream, name))
            return false;
        // The stored name has to be read even when the path replaces it, because the values start
        // right behind it.
        detail_physical::NameFromPath(path, name);
        if (!Read(stream, density) || !Read(stream, stretchWeft) || !Read(stream, stretchWarp) ||
            !Read(stream, shear) || !Read(stream, bendingWeft) || !Read(stream, internalDamping) ||
            !ReadPair(stream, version > 5, bucklingRatioWeft, bucklingRatioWarp) || !Read(stream, friction) ||
            !ReadPair(stream, version > 5, bucklingStiffnessWeft, bucklingStiffnessWarp) || !Read(stream, bendingWarp))
            return false;
        // Only version 4 has the per-vertex value at its end; reading it for 5 or 6 would run past
        // the record.
        return version != 4 || Read(stream, vertexValue);
    }
    if (version < 1)
        return false;
    ReadQuotedString(stream, name);
    detail_physical::NameFromPath(path, name);
    return detail_physical::ReadTextValues(stream, version, *this);
}

bool PatternPhysicalProperty::SaveToFile(const QString& path, QString* failure) const
{
    return FileInfoHeader::WriteContentStream(
        path, FileKindNumber::PSP, [this](FILE* stream) { WriteBinary(stream); }, failure);
}

bool PatternPhysicalProperty::LoadFromFile(const QString& path)
{
    FileInfoHeader container(path, FileInfoHeader::AccessCStream, FileKindNumber::PSP, QStringLiteral("r"));
    // Once the container is valid, its result is final: damaged content returns false and is not
    // tried again as text.
    if (container.valid) {
        FILE* stream = nullptr;
        return container.GetContentStream(stream) && Read(stream, path, true);
    }
    // Presets older than the container are plain text.
    const std::unique_ptr<FILE, detail_physical::FileCloser> text(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    // The binary flag is false because the version stands there as a "Version:" line. The file is
    // closed on return, whether or not the read succeeds.
    return text != nullptr && Read(text.get(), path, false);
}

} // namespace Velira
