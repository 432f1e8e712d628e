#include "FuzzTarget.h"

#include "engine/library/Library.h"
#include "engine/renderlink/RenderProperties.h"

using namespace Velira;

namespace VeliraFuzz {

namespace PresetTextsTarget {
namespace {

// The first byte picks the reader: even the thread preset text, odd a render record (with bit 1
// the render settings record, without it the image-size preset).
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
    const bool settingsRecord = (data[0] & 2) != 0;
    const auto parse = [settingsRecord](RenderProperties& p, const QByteArray& record) {
        return settingsRecord ? p.ParseSettingsRecord(record, QStringLiteral("Preset.rdp"))
                              : p.ParseRecord(record, QStringLiteral("Preset.isp"));
    };
    const auto written = [settingsRecord](const RenderProperties& p) {
        return settingsRecord ? p.ToSettingsRecord() : p.ToRecord();
    };
    RenderProperties settings;
    const QByteArray before = written(settings);
    if (!parse(settings, text)) {
        if (written(settings) != before)
            OracleFailed("preset_texts", "a refused record changed the render settings");
        return false;
    }
    RenderProperties again;
    if (!parse(again, written(settings)) || written(again) != written(settings))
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
    // Version 1 records, which have no name field.
    seeds.push_back(QByteArray(1, '\1') + "Version: 1|^^|Width: 300.000000|^^|Height: 200.000000|^^|Unit: 1|^^|");
    // Render settings records.
    settings.quality = 85;
    settings.maxMCRays = 3;
    seeds.push_back(QByteArray(1, '\3') + settings.ToSettingsRecord());
    seeds.push_back(QByteArray(1, '\3') + "Version: 1|^^|Orientation: 1|^^|Width: 210.000000|^^|Quality: 70|^^|");
    // A name with the marks that end a field, written escaped, and one an older version wrote as it was.
    settings.name = QStringLiteral("Poster|A^B 100%");
    seeds.push_back(QByteArray(1, '\3') + settings.ToSettingsRecord());
    seeds.push_back(QByteArray(1, '\3') + "Version: 2|^^|RP_Name: Half^Na|me|^^|Orientation: 0|^^|Quality: 75|^^|");
}

} // namespace
} // namespace PresetTextsTarget

const Target kPresetTexts = {"preset_texts", PresetTextsTarget::Run, PresetTextsTarget::WriteSeeds};

} // namespace VeliraFuzz
