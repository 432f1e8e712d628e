#include "FuzzTarget.h"

#include "engine/core/StringRecord.h"

using namespace Velira;

namespace VeliraFuzz {

namespace StringRecordsTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    File stream = StreamOver(data, size);
    bool any = false;
    QString text;
    // Every record takes at least its 4-byte count, so the loop ends with the bytes.
    while (ReadString(stream.get(), text))
        any = true;
    if (!text.isEmpty())
        OracleFailed("string_records", "a failed read left text behind");
    return any;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    File stream(std::tmpfile());
    WriteString(stream.get(), QString());
    WriteString(stream.get(), QStringLiteral("Velira"));
    WriteString(stream.get(), QStringLiteral("Größe Ärmel 袖"));
    seeds.push_back(StreamBytes(stream.get()));
}

} // namespace
} // namespace StringRecordsTarget

const Target kStringRecords = {"string_records", StringRecordsTarget::Run, StringRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
