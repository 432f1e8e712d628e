// The environment of the open scene (wind, lights, ground and background) written as the XML text
// that the scene's environment reader takes back, and whether new lights show their icons.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"
#include "engine/view/View3DBase.h"
#include "platform/ReplacingFile.h"
#include "ui/dialogs/SelectConveterRefreshFile.h"

#include <QtCore/QByteArray>
#include <QtGui/QAction>

#include <cstdarg>
#include <vector>

using namespace Velira;

namespace {

// printf formatting by Qt, which always uses the C locale: a decimal comma of the user's locale
// would make the file unreadable.
QByteArray Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    return text.toUtf8();
}

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

// Channels from 0 to 1 become integers from 0 to 255, cut toward zero as the reader expects.
int Channel(float value)
{
    return int(value * 255.0f);
}

QByteArray ColourAttributes(float r, float g, float b, float a)
{
    return Format("R=\"%d\" G=\"%d\" B=\"%d\" A=\"%d\"", Channel(r), Channel(g), Channel(b), Channel(a));
}

QByteArray LightText(const Light& light)
{
    // Row r, column c of the attribute names is element (c - 1) * 4 + (r - 1) of the column-order
    // matrix, so the translation lands in M14, M24 and M34.
    const Matrix4& m = light.local;
    QByteArray text = "  <Light>\n";
    text += Format("    <IsLightDirectional Value=\"%s\" />\n", Flag(light.directional));
    text += Format("    <IsLightOn Value=\"%s\" />\n", Flag(light.enabled));
    text += Format("    <IsLightAttachedOnCamera Value=\"%s\" />\n", Flag(light.attachedToCamera));
    text += Format("    <IsLightShadow Value=\"%s\" />\n", Flag(light.castsShadow));
    const char* openings[4] = {"    <LightMatrix ", "                 ", "                 ", "                 "};
    for (int row = 0; row < 4; ++row) {
        text += openings[row];
        for (int column = 0; column < 4; ++column)
            text += Format("%sM%d%d=\"%f\"", column == 0 ? "" : " ", row + 1, column + 1, double(m(row, column)));
        text += row == 3 ? " />\n" : "\n";
    }
    const std::pair<const char*, const vec4*> colours[] = {
        {"LightAmbient", &light.ambient}, {"LightDiffuse", &light.diffuse}, {"LightSpecular", &light.specular}};
    for (const auto& [name, colour] : colours)
        text +=
            "    <" + QByteArray(name) + ' ' + ColourAttributes(colour->x, colour->y, colour->z, colour->w) + " />\n";
    text += "  </Light>\n\n";
    return text;
}

} // namespace

QByteArray VeliraRuzivodi::EnvironmentXMLText()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Environment Version=\"1.0\">\n";
    if (const WindController* wind = Library::GetWindController()) {
        text += Format("  <IsWindActivated Value=\"%s\" />\n", Flag(wind->IsActivated()));
        text += Format("  <IsWindPlanar Value=\"%s\" />\n", Flag(wind->planar));
        text += Format("  <WindPosition X=\"%f\" Y=\"%f\" Z=\"%f\" />\n", double(wind->position.x),
                       double(wind->position.y), double(wind->position.z));
        text += Format("  <WindDirection X=\"%f\" Y=\"%f\" Z=\"%f\" />\n", double(wind->direction.x),
                       double(wind->direction.y), double(wind->direction.z));
        text += Format("  <WindStrength Value=\"%f\" />\n", double(wind->GetStrength()));
        text += Format("  <WindDecay Value=\"%f\" />\n", double(wind->GetDecay()));
        text += Format("  <WindFrequency Value=\"%f\" />\n", double(wind->GetFrequency()));
        text += Format("  <WindTurbulence Value=\"%f\" />\n\n", double(wind->GetTurbulence()));
    }
    View3DBase* view3D = GetView3D();
    if (view3D != nullptr) {
        std::vector<Light*> lights;
        view3D->CollectLights(lights);
        for (const Light* light : lights)
            if (light != nullptr)
                text += LightText(*light);
    }
    const SimulationProperties& simulation = Library::GetSimulationSettings();
    text += Format("  <DoesHandleGroundCollision Value=\"%s\" />\n", Flag(simulation.parameters.groundCollision));
    text += Format("  <GroundHeight Value=\"%f\" />\n\n", double(simulation.parameters.groundHeight));
    const bool backgroundShown = view3D != nullptr && view3D->showBackgroundImage;
    const std::array<float, 4> clear =
        view3D != nullptr ? view3D->clearColor : std::array<float, 4>{0.f, 0.f, 0.f, 1.f};
    text += Format("  <IsBackgroundTextureShown Value=\"%s\" />\n", Flag(backgroundShown));
    text += "  <BackgroundColor " + ColourAttributes(clear[0], clear[1], clear[2], clear[3]) + " />\n";
    text += "</Environment>";
    return text;
}

bool VeliraRuzivodi::MakeEnvironmentXMLFile(const QString& filePath)
{
    if (filePath.isEmpty())
        return false;
    // Written whole or not at all: an earlier file stays as it was when the write fails.
    return ReplacingFile::WriteFile(filePath, EnvironmentXMLText());
}

bool VeliraRuzivodi::IsShowLightChecked()
{
    const QAction* action = FindAction("actionShow_Light");
    return action != nullptr && action->isChecked();
}

bool VeliraRuzivodi::GetPreLoadedFilePath(QString& filePath)
{
    filePath.clear();
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return false;
    // An imported piece keeps the path of its source document in its id text.
    QStringList sources;
    for (const Pattern* piece : editor->GetPatterns()) {
        const QString source = piece != nullptr ? piece->GetGID().text : QString();
        if (!source.isEmpty() && !sources.contains(source))
            sources.append(source);
    }
    if (sources.size() == 1) {
        filePath = sources.front();
    } else if (sources.size() > 1) {
        SelectConveterRefreshFile dialog(this, sources);
        if (dialog.exec() == QDialog::Accepted)
            filePath = dialog.GetSelectedFilePath();
    }
    return !filePath.isEmpty();
}
