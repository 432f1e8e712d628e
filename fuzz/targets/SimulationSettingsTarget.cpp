/*
 * Feeds arbitrary bytes to the simulation settings loader as a preset file, then checks that a
 * refused file leaves the settings as they were and that an accepted one yields values in range
 * which survive being written and parsed again.
 */
#include "FuzzTarget.h"

#include "engine/cloth/SimulationProperties.h"

using namespace Velira;

namespace VeliraFuzz {

namespace SimulationSettingsTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    const QString path = FreshWorkFolder() + QStringLiteral("Preset.smp");
    if (!WriteBytes(path, data, size))
        return false;
    const QuietMessages quiet("simulation_settings");
    SimulationProperties settings;
    // Taken before the load, so that a refusal after some values were already parsed shows up as a
    // changed record.
    const QByteArray before = settings.ToRecord();
    if (!settings.LoadFromFile(path)) {
        if (settings.ToRecord() != before)
            OracleFailed("simulation_settings", "a refused file changed the settings");
        return false;
    }
    if (settings.timeStep < SimulationProperties::kMinimumTimeStep || settings.numberOfSimulation < 1 ||
        settings.numberOfSimulation > SimulationProperties::kMaximumSubsteps)
        OracleFailed("simulation_settings", "loaded settings lie outside their ranges");
    // What the writer makes of the accepted settings reads back the same.
    SimulationProperties again;
    // Records are compared with each other, not with the input, because an accepted file may use
    // an older layout than the one ToRecord writes.
    if (!again.ParseRecord(settings.ToRecord()) || again.ToRecord() != settings.ToRecord())
        OracleFailed("simulation_settings", "the written settings do not read back the same");
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    SimulationProperties settings;
    seeds.push_back(settings.ToRecord());
    settings.SetTimeStep(0.02f);
    settings.SetNumberOfSimulation(5);
    settings.SetGravity(-4900.f);
    settings.SetGroundCollision(false);
    settings.SetGroundHeight(-30.f);
    settings.parameters.avatarCollisionVertexTriangle = true;
    seeds.push_back(settings.ToRecord());
    // The older layouts, which nothing writes any more: parts on lines of their own.
    QByteArray older = settings.ToRecord();
    // Must come before the general replacement, which would turn the separator after the version
    // into a line break and leave this pattern nothing to match.
    older.replace("Version: 5|^^|", "Version: 4\n ");
    older.replace("|^^|", "\n");
    seeds.push_back(older);
}

} // namespace
} // namespace SimulationSettingsTarget

const Target kSimulationSettings = {"simulation_settings", SimulationSettingsTarget::Run,
                                    SimulationSettingsTarget::WriteSeeds};

} // namespace VeliraFuzz
