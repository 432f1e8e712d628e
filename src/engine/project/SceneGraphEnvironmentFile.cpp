#include "engine/project/SceneGraph.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

#include <vector>

namespace Velira {

namespace SceneGraphEnvironmentDetail {

// One node below the root of the environment document: an element with its attributes and its own
// child elements (the children of a Light), or any other node (a comment, text, an instruction),
// which has no name.
struct EnvironmentNode
{
    QString name;
    QXmlStreamAttributes attributes;
    std::vector<EnvironmentNode> children;
};

// Reads the whole document before the scene is touched, so that text that is not well-formed XML
// changes nothing. Only the root's children and their child elements are kept; deeper levels are
// walked over.
bool ParseEnvironment(QIODevice& device, std::vector<EnvironmentNode>& nodes)
{
    QXmlStreamReader xml(&device);
    xml.setNamespaceProcessing(true);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2)
                nodes.push_back({xml.name().toString(), xml.attributes(), {}});
            else if (depth == 3)
                nodes.back().children.push_back({xml.name().toString(), xml.attributes(), {}});
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth == 1 && !xml.isWhitespace())
                nodes.push_back({});
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (depth == 1)
                nodes.push_back({});
            break;
        default:
            break;
        }
    }
    return !xml.hasError();
}

// A flag is true only when it is spelled exactly "true".
bool Flag(const EnvironmentNode& node, const char* attribute = "Value")
{
    return node.attributes.value(QLatin1String(attribute)) == QLatin1String("true");
}

// A missing or malformed number reads 0.
float Real(const EnvironmentNode& node, const char* attribute = "Value")
{
    return node.attributes.value(QLatin1String(attribute)).toFloat();
}

vec3 Vector(const EnvironmentNode& node)
{
    return vec3(Real(node, "X"), Real(node, "Y"), Real(node, "Z"));
}

// Components are stored as integers 0 to 255 and divided back without clamping.
vec4 Colour(const EnvironmentNode& node)
{
    const auto component = [&node](const char* name) {
        return float(node.attributes.value(QLatin1String(name)).toInt()) / 255.0f;
    };
    return vec4(component("R"), component("G"), component("B"), component("A"));
}

// The attribute "M<i><j>" holds row i, column j.
Matrix4 LightMatrix(const EnvironmentNode& node)
{
    Matrix4 matrix;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const char name[] = {'M', char('1' + row), char('1' + column), '\0'};
            matrix(row, column) = Real(node, name);
        }
    return matrix;
}

Light* MakeLight(const EnvironmentNode& element)
{
    bool directional = true;
    bool enabled = true;
    bool attachedToCamera = true;
    bool castsShadow = true;
    // A light written without its transform stays where a new node is: at the origin, unturned.
    Matrix4 matrix;
    vec4 ambient;
    vec4 diffuse;
    vec4 specular;
    for (const EnvironmentNode& child : element.children) {
        if (child.name == QLatin1String("IsLightDirectional"))
            directional = Flag(child);
        else if (child.name == QLatin1String("IsLightOn"))
            enabled = Flag(child);
        else if (child.name == QLatin1String("IsLightAttachedOnCamera"))
            attachedToCamera = Flag(child);
        else if (child.name == QLatin1String("IsLightShadow"))
            castsShadow = Flag(child);
        else if (child.name == QLatin1String("LightMatrix"))
            matrix = LightMatrix(child);
        else if (child.name == QLatin1String("LightAmbient"))
            ambient = Colour(child);
        else if (child.name == QLatin1String("LightDiffuse"))
            diffuse = Colour(child);
        else if (child.name == QLatin1String("LightSpecular"))
            specular = Colour(child);
    }
    auto* light = new Light(vec4(0.0f, 0.0f, 0.0f, 0.0f), ambient, diffuse, specular, attachedToCamera, castsShadow);
    light->local = matrix;
    light->changed = true;
    light->directional = directional;
    light->enabled = enabled;
    return light;
}

} // namespace SceneGraphEnvironmentDetail

using namespace SceneGraphEnvironmentDetail;

bool SceneGraph::LoadEnvironment(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    std::vector<EnvironmentNode> nodes;
    if (!ParseEnvironment(file, nodes))
        return false;
    file.close();

    SimulationProperties& simulation = Library::GetSimulationSettings();
    bool lightsCleared = false;
    for (const EnvironmentNode& node : nodes) {
        WindController* wind = Library::GetWindController();
        if (wind == nullptr) {
            wind = new WindController();
            Library::AddController(wind);
            rootNode->AddController(wind);
        }
        const QString& name = node.name;
        if (name == QLatin1String("IsWindActivated")) {
            wind->SetActivated(Flag(node));
        } else if (name == QLatin1String("IsWindPlanar")) {
            wind->planar = Flag(node);
        } else if (name == QLatin1String("WindPosition")) {
            wind->position = Vector(node);
            wind->RebuildFrame();
        } else if (name == QLatin1String("WindDirection")) {
            wind->direction = Vector(node);
            wind->RebuildFrame();
        } else if (name == QLatin1String("WindStrength")) {
            wind->SetStrength(Real(node));
        } else if (name == QLatin1String("WindDecay")) {
            wind->SetDecay(Real(node));
        } else if (name == QLatin1String("WindFrequency")) {
            wind->SetFrequency(Real(node));
        } else if (name == QLatin1String("WindTurbulence")) {
            wind->SetTurbulence(Real(node));
        } else if (name == QLatin1String("Light")) {
            if (!lightsCleared) {
                rootNode->DeleteLightChildren();
                lightsCleared = true;
            }
            Light* light = MakeLight(node);
            if (MainFrameBase* mainFrame = Library::GetMainFrame())
                light->drawEnabled = mainFrame->IsShowLightChecked();
            rootNode->AddChild(light);
        } else if (name == QLatin1String("DoesHandleGroundCollision")) {
            // The solver's ground plane takes both ground values from the settings before each step.
            simulation.SetGroundCollision(Flag(node));
        } else if (name == QLatin1String("GroundHeight")) {
            simulation.SetGroundHeight(Real(node));
        } else if (name == QLatin1String("IsBackgroundTextureShown")) {
            showBackgroundImage = Flag(node);
            savedShowBackgroundImage = showBackgroundImage;
        } else if (name == QLatin1String("BackgroundColor")) {
            const vec4 colour = Colour(node);
            clearColor = {colour.x, colour.y, colour.z, colour.w};
            savedClearColor = clearColor;
        }
    }
    return true;
}

} // namespace Velira
