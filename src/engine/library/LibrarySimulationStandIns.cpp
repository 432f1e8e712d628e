// Stand-in until Controllers and simulation stepping, Simulation step sizing and Library
// initialisation and resets: the least of the library's stepping that the 3D view's tick and the
// scene graph need, until those parts of the library replace this file.

#include "engine/library/Library.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/library/LibraryMaterialStore.h"
#include "engine/scene/timing/PerformanceTimer.h"
#include "engine/scene/wind/WindController.h"

#include <algorithm>

namespace Velira {

namespace LibraryStandInDetail {

// The function-local static is made at the first call and lives until the program ends.
// StepSimulation writes through the reference and GetSkinUpdateTime reads it, so before the first
// step the answer is 0.
double& SkinUpdateTime()
{
    static double seconds = 0.0;
    return seconds;
}

} // namespace LibraryStandInDetail

// The cloth and wind pointers are shortcuts into the same list: a later cloth or wind controller
// takes the shortcut over, while the earlier one stays listed and is still updated.
void Library::AddController(Controller* controller)
{
    if (auto* cloth = dynamic_cast<ClothController*>(controller))
        clothController = cloth;
    else if (auto* wind = dynamic_cast<WindController*>(controller))
        windController = wind;
    controllers.push_back(controller);
}

void Library::SimulateControllers(int elementType, float timeStep)
{
    // The loop walks a copy, because an update that registers a controller would grow the list and
    // invalidate its iterators. A controller added meanwhile waits for the next call.
    const std::vector<Element*> listed = controllers;
    for (Element* element : listed) {
        if (element->type != elementType)
            continue;
        if (auto* cloth = dynamic_cast<ClothController*>(element))
            cloth->Update(timeStep, &SimulationProperties::GetActive().parameters);
        else if (auto* controller = dynamic_cast<Controller*>(element))
            controller->Update(timeStep);
    }
}

void Library::StepSimulation(std::uint32_t substepCount, float substepTime, int /*applicationMode*/,
                             bool& timeLineEnded)
{
    timeLineEnded = false;
    AnimationController& timeLine = GetMainTimeLine();
    for (std::uint32_t i = 0; i < substepCount; ++i) {
        const bool changed = timeLine.Update(substepTime);
        // Once set, the flag stays set for the rest of the call, even if a later substep changes
        // the time line again.
        if (timeLine.HasBodyAnimation() && timeLine.IsActive() && !changed)
            timeLineEnded = true;
        const std::int64_t before = PerformanceTimer::ReadCounter();
        SimulateControllers(ElementType::SkinController, substepTime);
        // Each substep overwrites the time, so what remains is the last substep's seconds, not the
        // sum.
        LibraryStandInDetail::SkinUpdateTime() = static_cast<double>(PerformanceTimer::ReadCounter() - before) /
                                                 static_cast<double>(PerformanceTimer::ReadFrequency());
        SimulateControllers(ElementType::WindController, substepTime);
        // The scene's cloth controller need not be listed yet while the garment code registers it.
        if (clothController != nullptr &&
            std::find(controllers.begin(), controllers.end(), clothController) == controllers.end())
            clothController->Update(substepTime, &SimulationProperties::GetActive().parameters);
        // The check above skips a listed cloth controller, which gets its update here instead.
        SimulateControllers(ElementType::ClothController, substepTime);
    }
}

bool Library::HasAvatarPoseChanged()
{
    return false;
}

void Library::UpdateAvatarSkins() {}

Texture* Library::LoadTexture(const QString& path, const QString& referencePath)
{
    return GetMaterialStore().LoadTexture(path, referencePath);
}

double Library::GetSkinUpdateTime()
{
    return LibraryStandInDetail::SkinUpdateTime();
}

void Library::ComputeFrameTimeStep(float& substepTime, std::uint32_t& substepCount, float& targetTime)
{
    const SimulationProperties& active = SimulationProperties::GetActive();
    substepCount = std::max<std::uint32_t>(active.numberOfSimulation, 1);
    // A time step of 0.04 in 4 substeps gives 0.01 each. In 200 it would give 0.0002, which the
    // floor raises to 0.000333, so the substeps then cover more than the time step.
    substepTime = std::max(active.timeStep / static_cast<float>(substepCount), 3.33333e-4f);
    targetTime = GetRecordingTimeLine().recording ? GetMainTimeLine().currentTime + active.timeStep : 0.f;
}

void Library::Initialize() {}

} // namespace Velira
