#include "FuzzTarget.h"

#include "engine/solver/DeforTarvicSpring.h"

#include <string>

using namespace Velira;

namespace VeliraFuzz {

namespace SpringRecordsTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    // Two bytes of file version (little-endian), then spring records until one is cut short.
    if (size < 2)
        return false;
    const int version = data[0] | (data[1] << 8);
    File stream = StreamOver(data + 2, size - 2);
    Velira::DeforTarvicSpring spring;
    int springs = 0;
    // A record takes at least one byte, so the loop ends with the bytes.
    while (springs <= static_cast<int>(size) && spring.Read(stream.get(), version))
        ++springs;
    return springs > 0;
}

QByteArray WithVersion(int version, const QByteArray& records)
{
    return QByteArray(1, char(version & 0xff)) + QByteArray(1, char(version >> 8)) + records;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // Nothing writes these old records any more: they are laid out as the old files had them.
    seeds.push_back(WithVersion(10, "0 1 2 100.5 0.25 0.012 0 0 0\n2 3 4 100 0.5 0.02 0 0 0\n"));
    seeds.push_back(WithVersion(40, "0 1 2 100.5 0.25 12 1 1e7 0.8 3 4 5 10 0.1 1 0 1e6 0.5 "));
    std::string raw;
    const auto put = [&raw](const auto& value) { raw.append(reinterpret_cast<const char*>(&value), sizeof value); };
    for (int i = 0; i < 2; ++i) {
        put(std::int32_t(3));
        put(std::int32_t(i));
        put(std::int32_t(i + 1));
        put(250.0f);
        put(0.5f);
        put(12.5f);
        put(std::uint8_t(1));
        put(1e7f);
        put(0.8f);
        put(std::uint8_t(0));
        put(std::uint8_t(1));
    }
    seeds.push_back(WithVersion(241, QByteArray(raw.data(), static_cast<qsizetype>(raw.size()))));
}

} // namespace
} // namespace SpringRecordsTarget

const Target kSpringRecords = {"spring_records", SpringRecordsTarget::Run, SpringRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
