#include "FuzzTarget.h"

#include "engine/library/Library.h"
#include "engine/renderlink/RenderProperties.h"

using namespace Velira;

namespace VeliraFuzz {

namespace PresetTextsTarget {
namespace {

// The first byte picks the reader: even the thread preset text, odd the render settings record.
bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QuietMessages quiet("preset_texts");
    if (data[0] % 2 == 0) {
        std::vector<ThreadPreset> records(1);
        Library::ParseThreadPresets(text, records);
        if (records.size() - 1 > std::size_t(text.count('\n')) + 1)
            OracleFailed("preset_texts", "more thread presets than lines");
        return records.size() > 1;
    }
    RenderProperties settings;
    const QByteArray before = settings.ToRecord();
    if (!settings.ParseRecord(text, QStringLiteral("Preset.isp"))) {
        if (settings.ToRecord() != before)
            OracleFailed("preset_texts", "a refused record changed the render settings");
        return false;
    }
    RenderProperties again;
    if (!again.ParseRecord(settings.ToRecord(), QString()) || again.ToRecord() != settings.ToRecord())
        OracleFailed("preset_texts", "the written render settings do not read back the same");
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    seeds.push_back(QByteArray(1, '\0') + "Threads\n[Thread Preset]\n#60 | 1 | 60 | 3 | 30 | 0.25\n\n"
                                          "#40 | 2 | 40 | 2 | 45 | 0.35\n");
    RenderProperties settings;
    seeds.push_back(QByteArray(1, '\1') + settings.ToRecord());
    settings.name = QStringLiteral("Poster");
    settings.width = 1200.5f;
    settings.height = 800.f;
    settings.unit = 2;
    seeds.push_back(QByteArray(1, '\1') + settings.ToRecord());
    // Version 1 records, which have no name line.
    seeds.push_back(QByteArray(1, '\1') + "Version: 1\nWidth: 300\nHeight: 200\nUnit: 1\n");
}

} // namespace
} // namespace PresetTextsTarget

const Target kPresetTexts = {"preset_texts", PresetTextsTarget::Run, PresetTextsTarget::WriteSeeds};

} // namespace VeliraFuzz
