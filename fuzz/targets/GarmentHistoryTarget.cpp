#include "FuzzTarget.h"

#include "engine/core/StringRecord.h"
#include "engine/project/ClothFileInfo.h"
#include "engine/project/StringScrambler.h"

using namespace Velira;

namespace VeliraFuzz {

namespace GarmentHistoryTarget {
namespace {

constexpr unsigned kCurrentVersion = 265;

// The input: RecordInput with one reader (ClothFileInfo::Read) and the garment file version.
bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, 1);
    if (!input.stream)
        return false;
    ClothFileInfo info;
    if (!info.Read(input.stream.get(), input.version))
        return false;
    // Whatever entry a reader accepted, the writer stores so that it reads back.
    ClothFileInfo copy = info;
    const QByteArray written = Written([&copy](std::FILE* stream) { copy.Write(stream); });
    ClothFileInfo again;
    File stream = StreamOver(written);
    if (!again.Read(stream.get(), kCurrentVersion))
        OracleFailed("garment_history", "an entry the writer made does not verify");
    if (again.ModifCount != info.ModifCount || again.FileVersion != info.FileVersion ||
        again.ID != QLatin1String("test") || again.ClientVersion != QString::fromLatin1(copy.ClientVersion.toLatin1()))
        OracleFailed("garment_history", "an entry the writer made reads back different");
    return true;
}

QByteArray CheckedRecord(const QString& fields)
{
    return Written([&fields](std::FILE* s) { WriteString(s, ScrambleText(fields + MakeCheckText(fields))); });
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    ClothFileInfo info;
    info.ModifCount = 12;
    info.FileVersion = int(kCurrentVersion);
    info.ClientVersion = QStringLiteral("2.4.1.133");
    seeds.push_back(RecordInput(0, kCurrentVersion, Written([&info](std::FILE* s) { info.Write(s); })));
    ClothFileInfo empty;
    empty.ClientVersion.clear();
    seeds.push_back(RecordInput(0, 200, Written([&empty](std::FILE* s) { empty.Write(s); })));
    // The forms of older garment versions: a client number with and without an ID, an ID alone, and
    // the version that stores a block without reading it.
    seeds.push_back(RecordInput(0, 150, CheckedRecord(QStringLiteral("4 bob 150 7 "))));
    seeds.push_back(RecordInput(0, 58, CheckedRecord(QStringLiteral("4  150 7 "))));
    seeds.push_back(RecordInput(0, 57, CheckedRecord(QStringLiteral("9 anna "))));
    seeds.push_back(RecordInput(0, 55, CheckedRecord(QStringLiteral("9 anna "))));
}

} // namespace
} // namespace GarmentHistoryTarget

const Target kGarmentHistory = {"garment_history", GarmentHistoryTarget::Run, GarmentHistoryTarget::WriteSeeds};

} // namespace VeliraFuzz
