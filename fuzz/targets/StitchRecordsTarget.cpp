/*
 * Reads single stitch, puckering, seam-allowance and style records from raw bytes, where the input
 * itself names the reader and the file version. Run opens the input, dispatches on the reader
 * number and, for the kinds that can be written, checks that an accepted record reads back from
 * what the current writer stores. WriteSeeds takes current records from the classes' own writers
 * and lays out older ones field by field, so that the version-dependent parts of the readers get
 * matching input.
 */
#include "FuzzTarget.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/FaceMaterial.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

using namespace Velira;

namespace VeliraFuzz {

namespace StitchRecordsTarget {
namespace {

// Used for every read-back, whatever version the input had, so it must be the version that the
// record writers produce.
constexpr unsigned kCurrentVersion = StitchProperty::kRecordVersion;
// The image folder readers are given: nothing lies there.
const QString kFolder = QStringLiteral("/nonexistent-velira-folder/");

enum Reader : unsigned
{
    // The seeds store these numbers, so a reader inserted in the middle would make existing inputs
    // select a different one. ReaderCount has to stay last, as it is passed on as the number of
    // readers.
    StitchRecord,        // StitchProperty::Read of the file's version
    ShortStitchPreset,   // the stitch record of presets before version 219
    PuckeringRecord,     // PuckeringProperty::Read
    MultiStitchRecord,   // MultiStitchProperty::Read
    SeamAllowanceRecord, // SeamAllowanceProperty::Read
    StyleRecord,         // TopStitchStyleProperty::ReadBinary
    ReaderCount,
};

// Serves the record types whose Read takes a folder and a version. It returns true in every case
// so that it can follow a read after &&; a mismatch is left to CheckWrittenReadsBack and does not
// show in the result.
template <typename Record>
bool ReadsBackAtCurrentVersion(const char* what, const Record& record)
{
    CheckWrittenReadsBack(what, record,
                          [](Record& again, std::FILE* s) { return again.Read(s, kFolder, kCurrentVersion); });
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet("stitch_records");
    std::FILE* stream = input.stream.get();
    switch (input.reader) {
    case StitchRecord: {
        StitchProperty stitch;
        // The short circuit matters: a record whose read failed may be half filled and is not
        // written back.
        return stitch.Read(stream, kFolder, input.version) && ReadsBackAtCurrentVersion("stitch_records", stitch);
    }
    // This layout is only read; the result is not written back, as the current writer stores the
    // full record.
    case ShortStitchPreset: {
        StitchProperty stitch;
        return stitch.ReadShortPresetRecord(stream, kFolder, input.version);
    }
    case PuckeringRecord: {
        PuckeringProperty puckering;
        return puckering.Read(stream, kFolder, input.version) && ReadsBackAtCurrentVersion("stitch_records", puckering);
    }
    case MultiStitchRecord: {
        MultiStitchProperty stitches;
        return stitches.Read(stream, kFolder, input.version) && ReadsBackAtCurrentVersion("stitch_records", stitches);
    }
    case SeamAllowanceRecord: {
        SeamAllowanceProperty allowance;
        return allowance.Read(stream, kFolder, input.version);
    }
    // Stands for StyleRecord, which relies on OpenRecordInput keeping the reader number below
    // ReaderCount.
    default: {
        TopStitchStyleProperty style;
        if (!style.ReadBinary(stream, kFolder, input.version))
            return false;
        // Styles use WriteBinary and ReadBinary instead of Write and Read, so the template above
        // does not fit and both steps are passed in here.
        CheckWrittenReadsBack(
            "stitch_records", style, [](const TopStitchStyleProperty& s, std::FILE* f) { s.WriteBinary(f); },
            [](TopStitchStyleProperty& again, std::FILE* f) { return again.ReadBinary(f, kFolder, kCurrentVersion); });
        return true;
    }
    }
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    StitchProperty stitch;
    stitch.m_TypeName = QStringLiteral("Zigzag");
    stitch.m_PresetName = QStringLiteral("Denim");
    stitch.m_Space = 1.f;
    stitch.m_NumberOfLines = 2;
    stitch.m_InUse = true;
    const QByteArray stitchRecord = WrittenRecord(stitch);
    seeds.push_back(RecordInput(StitchRecord, kCurrentVersion, stitchRecord));
    // The same bytes filed under version 254, so the reader applies that version's rules to them.
    seeds.push_back(RecordInput(StitchRecord, 254, stitchRecord));

    // Nothing writes the older records: type (from 212), one material, the preset name (not in the
    // short preset record), offset, width, length, thickness (from 215), flag A, then from 212 the
    // space, the face (216), flag B (218, not in the short record) and the eighteen-word block.
    for (const unsigned version : {83u, 211u, 213u, 216u, 218u, 227u}) {
        // Six versions in two forms give twelve seeds. For example, version 213 in the long form
        // has the type, material, name, three floats, flag A, space and the eighteen words, but no
        // thickness, face or flag B. Version 83 in the short form has only the cut material, the
        // three floats and flag A.
        for (const bool shortRecord : {false, true}) {
            const QByteArray record = Written([&](std::FILE* f) {
                if (version >= 212)
                    WriteString(f, QStringLiteral("Overlock"));
                Material material;
                // Written in full first. Below version 203 the seek that follows steps back 5 * 4
                // = 20 bytes, so the next fields overwrite the material's tail.
                material.WriteBinary(f);
                // Material records before version 203 end before the five effect values.
                if (version < 203)
                    std::fseek(f, -5 * long(sizeof(float)), SEEK_CUR);
                if (!shortRecord)
                    WriteString(f, QStringLiteral("Old"));
                for (const float value : {4.f, 0.5f, 2.f})
                    BinaryRecord::Write(f, value);
                if (version >= 215)
                    BinaryRecord::Write(f, 0.7f);
                BinaryRecord::WriteFlag(f, true);
                // For versions 83 and 211 the record ends with flag A, and nothing in this block
                // is written.
                if (version >= 212) {
                    BinaryRecord::Write(f, 1.5f);
                    if (version >= 216)
                        BinaryRecord::Write(f, qint32(0));
                    if (version >= 218 && !shortRecord)
                        BinaryRecord::WriteFlag(f, true);
                    for (int i = 0; i < 18; ++i)
                        BinaryRecord::Write(f, qint32(i));
                }
            });
            // The form decides the reader: the same version goes to the short preset reader or to
            // StitchProperty::Read, and bytes of one form do not fit the other.
            seeds.push_back(RecordInput(shortRecord ? ShortStitchPreset : StitchRecord, version, record));
        }
    }

    // Used again for the seam-allowance seeds below, so the side and flag set here also reach the
    // current one.
    PuckeringProperty puckering;
    puckering.m_Side = 3;
    puckering.m_FlagA = true;
    seeds.push_back(RecordInput(PuckeringRecord, kCurrentVersion, WrittenRecord(puckering)));

    MultiStitchProperty stitches;
    stitches.presetName = QStringLiteral("Coat");
    // Only slot 1 is filled, so the set mixes a used stitch with default ones. The style seeds at
    // the end take over the same set.
    stitches.m_Stitches[1]->m_InUse = true;
    stitches.m_Stitches[1]->m_TypeName = QStringLiteral("Basic");
    const QByteArray multiRecord = WrittenRecord(stitches);
    seeds.push_back(RecordInput(MultiStitchRecord, kCurrentVersion, multiRecord));

    // Seam-allowance records are only read: name, face, text, five words, from 233 two floats and a
    // flag float, then the puckering record.
    for (const unsigned version : {232u, kCurrentVersion}) {
        // Version 232 lies below both limits, 233 and 236: it leaves out the three floats and
        // takes the older puckering layout.
        seeds.push_back(RecordInput(SeamAllowanceRecord, version, Written([&](std::FILE* f) {
                                        WriteString(f, QStringLiteral("Jeans"));
                                        BinaryRecord::Write(f, qint32(1));
                                        WriteString(f, QString());
                                        for (int i = 0; i < 5; ++i)
                                            BinaryRecord::Write(f, qint32(i));
                                        if (version >= 233) {
                                            for (const float value : {5.f, 0.3f, 1.f})
                                                BinaryRecord::Write(f, value);
                                        }
                                        // From version 236 the class's own writer stores the whole
                                        // puckering record, and the return keeps the older layout
                                        // from being appended after it.
                                        if (version >= 236) {
                                            puckering.Write(f);
                                            return;
                                        }
                                        // Older puckering records carry neither preset nor side.
                                        WriteString(f, puckering.m_ImagePath);
                                        BinaryRecord::Write(f, puckering.m_LineCount);
                                        BinaryRecord::Write(f, puckering.m_DistanceIndex);
                                        WriteString(f, puckering.m_SourceImagePath);
                                        for (const qint32 value : {puckering.m_Face, puckering.m_Intensity,
                                                                   puckering.m_Density, puckering.m_Width})
                                            BinaryRecord::Write(f, value);
                                        BinaryRecord::Write(f, 1.f);
                                        // The face material closes the older puckering record and
                                        // with it the whole seed.
                                        puckering.m_FaceMaterial->WriteBinary(f);
                                    })));
    }

    TopStitchStyleProperty style;
    style.name = QStringLiteral("Topstitch");
    style.SetMultiStitchProperty(stitches);
    const QByteArray styleRecord = Written([&](std::FILE* f) { style.WriteBinary(f); });
    // Once this seed is added, the second to last entry is the current seam-allowance seed. The
    // final line depends on that order, and its mid(3) on RecordInput putting exactly three bytes
    // before the record. A seed added in between would break it.
    seeds.push_back(RecordInput(StyleRecord, kCurrentVersion, styleRecord));
    // Version 261 records end with a seam allowance (version 261 has preset and side).
    seeds.push_back(RecordInput(StyleRecord, 261, styleRecord + seeds[seeds.size() - 2].mid(3)));
}

} // namespace
} // namespace StitchRecordsTarget

const Target kStitchRecords = {"stitch_records", StitchRecordsTarget::Run, StitchRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
