/*
 * Loads the mesh type from the user's settings into Mesh2D and stores a new choice for a later
 * load.
 */
#include "engine/scene/MeshTypePreference.h"

#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/scene/Mesh2D.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>

namespace Velira {

namespace detail_mesh_type {

constexpr const char* kStore = "preference";
constexpr const char* kKey = "Etc/Mesh";

} // namespace detail_mesh_type

void ReadMeshTypePreference()
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(detail_mesh_type::kStore));
    const QString value = settings.value(QString::fromLatin1(detail_mesh_type::kKey)).toString();
    // The comparison is exact and case-sensitive, so "Quad" also selects triangles.
    Mesh2D::programMeshType = value == QLatin1String("quad") ? 1 : 0;
}

void WriteMeshTypePreference(int meshType)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(detail_mesh_type::kStore));
    // Any value other than 1 is stored as "tri".
    settings.setValue(QString::fromLatin1(detail_mesh_type::kKey),
                      meshType == 1 ? QStringLiteral("quad") : QStringLiteral("tri"));
    // A missing entry counts as true, so the message appears by default. The key sits at the top
    // level of the store, outside "Etc".
    if (settings.value(QStringLiteral("showDialog"), true).toBool())
        ShowMessage(QCoreApplication::translate("Preference", "Restart the program to apply the changes."));
}

} // namespace Velira
