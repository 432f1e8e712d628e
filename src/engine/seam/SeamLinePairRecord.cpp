#include "engine/core/Services.h"
#include "engine/seam/SeamLinePair.h"

#include "engine/core/Assert.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/IThickLineServices.h"
#include "engine/scene/Mesh2D.h"
#include "engine/seam/ISeamAllowanceLibrary.h"

#include <QtCore/QXmlStreamWriter>

#include <cmath>
#include <memory>

namespace Velira {

namespace detail_seam_line_pair_record {

// File versions at which the pair record changed.
constexpr unsigned kBinaryRecords = 50;
constexpr unsigned kGidVersion = 64;
constexpr unsigned kLastLegacyEntries = 222;
constexpr unsigned kSolverIndices = 69;
constexpr unsigned kActivate = 75;
constexpr unsigned kOptionFlag = 218;
constexpr unsigned kStitchSide = 232;
constexpr unsigned kUserSeam = 235;
constexpr unsigned kSewingLineType = 252;
constexpr unsigned kFirstOldStitch = 84;
constexpr unsigned kLastOldStitch = 251;
constexpr unsigned kFirstBandRecords = 228;
constexpr unsigned kStitchList = 262;

// One legacy solver entry, read and dropped: four int32 and two float32 (as text in 50 and 51).
bool SkipLegacyEntry(FILE* stream, unsigned version)
{
    if (version <= 51) {
        int a = 0, b = 0, c = 0, d = 0;
        float e = 0.f, f = 0.f;
        return std::fscanf(stream, "%d %d %d %d %f ", &a, &b, &c, &d, &e) == 5 && std::fscanf(stream, "%f ", &f) == 1;
    }
    qint32 values[4] = {};
    float weights[2] = {};
    return std::fread(values, sizeof(values), 1, stream) == 1 && std::fread(weights, sizeof(weights), 1, stream) == 1;
}

// One old stitch record, read and dropped: the stitch property, a line with its 2D mesh on each
// seam line's shape and two 4-byte values.
bool SkipOldStitchRecord(FILE* stream, unsigned version, const SeamLinePair& pair, const QString& fileName)
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (services == nullptr || !services->SkipLegacyStitchRecord(stream, version, fileName))
        return false;
    for (const SeamLine* seam : {&pair.first, &pair.second}) {
        ParametricLine line;
        Mesh2D mesh;
        if (!line.ReadBinaryOnShape(stream, version, seam->shape) || !mesh.ReadTriangles(stream, version) ||
            !mesh.ReadVertices(stream, version))
            return false;
    }
    quint32 tail[2] = {};
    return std::fread(tail, sizeof(tail), 1, stream) == 1;
}

// The old stitch records of the file version: one record and a zero, or a count and the records.
bool SkipOldStitchRecords(FILE* stream, unsigned version, const SeamLinePair& pair, const QString& fileName)
{
    if (version < kFirstOldStitch || version > kLastOldStitch)
        return true;
    const bool single = version <= 91 || (version >= 201 && version <= 203);
    if (single) {
        qint32 zero = 0;
        return SkipOldStitchRecord(stream, version, pair, fileName) && BinaryRecord::Read(stream, zero) && zero == 0;
    }
    qint32 count = 0;
    // Each record ends in two 4-byte values at least.
    if (!BinaryRecord::Read(stream, count) || count < 0 || !BinaryRecord::Fits(stream, quint64(count), 8))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (!SkipOldStitchRecord(stream, version, pair, fileName))
            return false;
    }
    return true;
}

} // namespace detail_seam_line_pair_record

void SeamLinePair::Write(FILE* stream) const
{
    first.Write(stream);
    second.Write(stream);
    BinaryRecord::Write(stream, qint32(gid.shapeGID));
    BinaryRecord::Write(stream, qint32(engaged ? 0 : -1));
    BinaryRecord::Write(stream, bendingScale);
    BinaryRecord::Write(stream, foldValue);
    BinaryRecord::Write(stream, qint32(solverElementIndices.size()));
    for (const qint32 index : solverElementIndices)
        BinaryRecord::Write(stream, index);
    BinaryRecord::WriteFlag(stream, activate);
    BinaryRecord::WriteFlag(stream, optionFlag);
    BinaryRecord::Write(stream, stitchSide);
    BinaryRecord::WriteFlag(stream, userSeam);
    BinaryRecord::WriteFlag(stream, sewingLineType);
    stitches.Write(stream);
}

bool SeamLinePair::Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex,
                        const QString& fileName)
{
    using namespace detail_seam_line_pair_record;
    SetDefaults();
    const unsigned v = fileVersion;
    bool read = true;
    if (v < kBinaryRecords) {
        int secondForward = 1;
        read = std::fscanf(stream, "%d ", &secondForward) == 1 && first.Read(stream, v, root, baseIndex) &&
               second.Read(stream, v, root, baseIndex);
        if (!read)
            return false;
        (void)std::fscanf(stream, "\n");
        if (secondForward == 0) {
            std::swap(second.startLine, second.endLine);
            std::swap(second.startPosition, second.endPosition);
            second.isForward = !second.isForward;
        }
        int ignored = 0;
        int entries = 0;
        // A text entry takes ten bytes at least ("0 0 0 0 0 ").
        if (std::fscanf(stream, "%d %d ", &ignored, &entries) != 2 || entries < 0 ||
            !BinaryRecord::Fits(stream, quint64(entries), 10))
            return false;
        if (v >= 31 && std::fscanf(stream, "%d ", &ignored) != 1)
            return false;
        if (v >= 33 && std::fscanf(stream, "%d %f %f ", &firstSolverEntry, &bendingScale, &foldValue) != 3)
            return false;
        if (v <= 37)
            bendingScale = 1.f;
        for (int i = 0; i < entries; ++i) {
            int a = 0, b = 0, c = 0, d = 0;
            float e = 0.f, f = 0.f;
            if (std::fscanf(stream, "%d %d %d %d %f ", &a, &b, &c, &d, &e) != 5 ||
                (v >= 24 && std::fscanf(stream, "%f ", &f) != 1))
                return false;
        }
        (void)std::fscanf(stream, "\n");
        if (v >= 32 && v <= 41) {
            int distances = 0;
            if (std::fscanf(stream, "DistanceCount: %d\n", &distances) != 1 || distances < 0 ||
                !BinaryRecord::Fits(stream, quint64(distances), 2))
                return false;
            for (int i = 0; i < distances; ++i) {
                float distance = 0.f;
                if (std::fscanf(stream, "%f ", &distance) != 1)
                    return false;
            }
            (void)std::fscanf(stream, "\n");
        }
    } else {
        if (!first.Read(stream, v, root, baseIndex) || !second.Read(stream, v, root, baseIndex))
            return false;
        if (v >= kGidVersion && !BinaryRecord::Read(stream, gid.shapeGID))
            return false;
        qint32 entries = 0;
        if (v <= kLastLegacyEntries &&
            (!BinaryRecord::Read(stream, entries) || entries < 0 || !BinaryRecord::Fits(stream, quint64(entries), 24)))
            return false;
        if (!BinaryRecord::Read(stream, firstSolverEntry) || !BinaryRecord::Read(stream, bendingScale) ||
            !BinaryRecord::Read(stream, foldValue))
            return false;
        for (qint32 i = 0; i < entries; ++i) {
            if (!SkipLegacyEntry(stream, v))
                return false;
        }
        if (v >= kSolverIndices) {
            qint32 count = 0;
            if (!BinaryRecord::Read(stream, count) || count < 0 ||
                !BinaryRecord::Fits(stream, quint64(count), sizeof(qint32)))
                return false;
            solverElementIndices.resize(std::size_t(count));
            for (qint32& index : solverElementIndices) {
                if (!BinaryRecord::Read(stream, index))
                    return false;
            }
        }
        if ((v >= kActivate && !BinaryRecord::ReadFlag(stream, activate)) ||
            (v >= kOptionFlag && !BinaryRecord::ReadFlag(stream, optionFlag)) ||
            (v >= kStitchSide && !BinaryRecord::Read(stream, stitchSide)) ||
            (v >= kUserSeam && !BinaryRecord::ReadFlag(stream, userSeam)) ||
            (v >= kSewingLineType && !BinaryRecord::ReadFlag(stream, sewingLineType)))
            return false;
        if (!SkipOldStitchRecords(stream, v, *this, fileName))
            return false;
    }
    first.m_Active = second.m_Active = activate;

    bool madeStitches = false;
    if (v >= kStitchList) {
        read = stitches.Read(stream, v, this, fileName);
        madeStitches = true;
    } else if (v >= kFirstBandRecords) {
        // Before stitch lists a seam line's style stood for one stitch along the whole seam; the
        // first style of the list stood for none. (The style's place among the styles a save
        // writes is no test here: those marks are made only when the garment is saved.)
        const IThickLineServices* services = Services::Get<IThickLineServices>();
        TopStitchStyleProperty* style = first.style;
        if (style != nullptr && services != nullptr && style != services->GetStyleByListIndex(0)) {
            auto stitch = std::make_unique<SeamLineStitchPair>();
            stitch->PlaceOnSeam(this);
            stitch->SetStitchProperty(style, true);
            stitch->SetSideMode(stitchSide);
            stitch->ShareStitchProperty(true);
            stitches.push_back(stitch.release());
            madeStitches = true;
        }
    }
    if (madeStitches) {
        for (SeamLineStitchPair* stitch : stitches)
            ownedStitches.push_back(stitch);
    }
    if (!read)
        return false;

    engaged = firstSolverEntry >= 0;
    if (IsBoundarySeam() && !sewingLineType && engaged && activate)
        solverElementIndices.clear();
    ApplySeamAllowanceSides();
    // The stitches keep the placement the file gave them: placed again from their fractions, their
    // ends would move by rounding on every open and save. Only a stitch whose record lacks a line
    // is placed from its fractions (which makes the line). Each line read with its style draws its
    // stitches: the style is shared again by the stitch's side, so that only the line of its side
    // shows them, and their band regions are made anew.
    for (SeamLineStitchPair* stitch : stitches) {
        if (stitch == nullptr)
            continue;
        if (stitch->lines[0] == nullptr || stitch->lines[1] == nullptr)
            stitch->SetRange(this, stitch->startFraction, stitch->endFraction, true);
        stitch->ShareStitchProperty(true);
    }
    AllocateRenderArrays();
    return true;
}

void SeamLinePair::WriteXml(QXmlStreamWriter& writer, const SeamLine::WeldedVertexMap& welded,
                            const SeamLine::VertexOffsetMap& offsets, bool useOffsets) const
{
    writer.writeStartElement(QStringLiteral("SeamLinePair"));
    writer.writeAttribute(QStringLiteral("FoldAngle"), QString::number(double(foldValue), 'g', 6));
    writer.writeAttribute(QStringLiteral("BKScale"), QString::number(double(bendingScale), 'g', 6));
    first.WriteXml(writer, welded, offsets, useOffsets);
    second.WriteXml(writer, welded, offsets, useOffsets);
    writer.writeEndElement();
}

// ---- The seam block -----------------------------------------------------------------------------

void SeamLinePairList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, qint32(size()));
    for (const SeamLinePair* pair : *this) {
        if (pair != nullptr)
            pair->Write(stream);
    }
}

bool SeamLinePairList::Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex,
                            const QString& fileName)
{
    ISeamAllowanceLibrary* library = Services::Get<ISeamAllowanceLibrary>();
    if (library == nullptr)
        return false;
    const bool binary = fileVersion >= detail_seam_line_pair_record::kBinaryRecords;
    qint32 count = 0;
    if (binary ? !BinaryRecord::Read(stream, count) : std::fscanf(stream, "SeamLinePairCount %d\n", &count) != 1)
        return false;
    // A binary pair record holds its engaged marker and its two fold values at least; a text one
    // its index line.
    if (count < 0 || !BinaryRecord::Fits(stream, quint64(count), binary ? 12 : 15))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (binary) {
            VLProgressManager::SetProgress(QStringLiteral("Loading Seam Lines ..."), 100 * (i + 1) / count);
        } else {
            int index = 0;
            if (std::fscanf(stream, "SeamLinePair[%d]\n", &index) != 1)
                return false;
        }
        auto pair = std::make_unique<SeamLinePair>();
        if (!pair->Read(stream, fileVersion, root, baseIndex, fileName))
            return false;
        if (!library->KeepSeamLinePair(pair.get()))
            return false;
        push_back(pair.release());
    }
    if (binary)
        loaded = true;
    return true;
}

} // namespace Velira
