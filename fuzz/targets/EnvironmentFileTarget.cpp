/*
 * Loads arbitrary bytes as an environment file into a scene without a window and checks that a
 * refused file leaves lights, background colour and wind alone. The wind controller and the ground
 * settings belong to the Library and outlive the scene, so Run notes them first and puts them back
 * at the end, whether the file was read or not. The order of the clean-up matters: the wind leaves
 * the scene's root node, then the scene ends, then the wind is deleted.
 */
#include "FuzzTarget.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"

#include <algorithm>

using namespace Velira;

namespace VeliraFuzz {

namespace EnvironmentFileTarget {
namespace {

// A scene graph without a window.
class FuzzScene : public SceneGraph
{
public:
    // There is no graphics context here: a caller that asks for one gets false or a null pointer.
    bool MakeCurrent() override { return false; }
    void SwapBuffers() override {}
    IContext* GetContext() override { return nullptr; }
    void DrawGrid() override {}
    bool IsGridVisible() const override { return false; }
};

std::size_t CountLights(const SceneGraph& scene)
{
    std::vector<Light*> lights;
    scene.CollectLights(lights);
    return lights.size();
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("environment_file");
    const QString path = FreshWorkFolder() + QStringLiteral("/environment.xml");
    if (!WriteBytes(path, data, size))
        return false;
    // Kept as a pointer, since the check is whether the Library still holds the same controller
    // object, not an equal one.
    WindController* const windBefore = Library::GetWindController();
    // A copy of the parameters, so that writing to the live settings during the load does not
    // alter it.
    const auto groundBefore = Library::GetSimulationSettings().parameters;
    bool read = false;
    {
        FuzzScene scene;
        scene.CreateLights(0);
        // Counted after CreateLights, so the lights the scene starts with belong to the state a
        // refused file has to keep.
        const std::size_t lightsBefore = CountLights(scene);
        const std::array<float, 4> colourBefore = scene.clearColor;
        read = scene.LoadEnvironment(path);
        if (!read && (CountLights(scene) != lightsBefore || scene.clearColor != colourBefore ||
                      Library::GetWindController() != windBefore))
            OracleFailed("environment_file", "a refused file changed the scene");
        // Done while the scene is still alive, so that its root node no longer refers to the wind
        // when the scene is destroyed.
        if (WindController* wind = Library::GetWindController(); wind != windBefore)
            scene.rootNode->RemoveController(wind);
    }
    // Give back the wind a file brought in, and the ground it set.
    if (WindController* wind = Library::GetWindController(); wind != windBefore) {
        // The wind is taken out of the controller list and replaced as the current one before the
        // delete, so neither place is left with a pointer to freed memory.
        auto& controllers = Library::Controllers();
        controllers.erase(std::find(controllers.begin(), controllers.end(), wind));
        Library::SetWindController(windBefore);
        delete wind;
    }
    // Without this the ground of one input would still be set when the next one runs.
    Library::GetSimulationSettings().parameters = groundBefore;
    return read;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The program's writer of this file belongs to the main window, which does not exist yet: laid
    // out as that writer writes it.
    seeds.push_back(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Environment Version=\"1.0\">\n"
        "  <IsWindActivated Value=\"true\" />\n  <IsWindPlanar Value=\"true\" />\n"
        "  <WindPosition X=\"-700.000000\" Y=\"1000.000000\" Z=\"300.000000\" />\n"
        "  <WindDirection X=\"0.707107\" Y=\"0.000000\" Z=\"-0.707107\" />\n"
        "  <WindStrength Value=\"1000.000000\" />\n  <WindDecay Value=\"0.000000\" />\n"
        "  <WindFrequency Value=\"0.000000\" />\n  <WindTurbulence Value=\"30.000000\" />\n"
        "  <Light>\n    <IsLightDirectional Value=\"true\" />\n    <IsLightOn Value=\"true\" />\n"
        "    <IsLightAttachedOnCamera Value=\"false\" />\n    <IsLightShadow Value=\"true\" />\n"
        "    <LightMatrix M11=\"1.000000\" M12=\"0.000000\" M13=\"0.000000\" M14=\"1500.000000\"\n"
        "                 M21=\"0.000000\" M22=\"1.000000\" M23=\"0.000000\" M24=\"3000.000000\"\n"
        "                 M31=\"0.000000\" M32=\"0.000000\" M33=\"1.000000\" M34=\"1500.000000\"\n"
        "                 M41=\"0.000000\" M42=\"0.000000\" M43=\"0.000000\" M44=\"1.000000\" />\n"
        "    <LightAmbient R=\"51\" G=\"51\" B=\"51\" A=\"255\" />\n"
        "    <LightDiffuse R=\"204\" G=\"204\" B=\"204\" A=\"255\" />\n"
        "    <LightSpecular R=\"204\" G=\"204\" B=\"204\" A=\"255\" />\n  </Light>\n\n"
        "  <DoesHandleGroundCollision Value=\"true\" />\n  <GroundHeight Value=\"0.000000\" />\n\n"
        "  <IsBackgroundTextureShown Value=\"true\" />\n  <BackgroundColor R=\"102\" G=\"102\" B=\"102\" A=\"255\" />\n"
        "</Environment>");
    // Has no wind and no light elements and a ground height below zero, where the first seed has
    // one of each and a height of 0.
    seeds.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Environment Version=\"1.0\">\n"
                    "  <DoesHandleGroundCollision Value=\"false\" />\n  <GroundHeight Value=\"-12.500000\" />\n\n"
                    "  <IsBackgroundTextureShown Value=\"false\" />\n  <BackgroundColor R=\"255\" G=\"128\" B=\"0\" "
                    "A=\"255\" />\n</Environment>");
}

} // namespace
} // namespace EnvironmentFileTarget

const Target kEnvironmentFile = {"environment_file", EnvironmentFileTarget::Run, EnvironmentFileTarget::WriteSeeds};

} // namespace VeliraFuzz
