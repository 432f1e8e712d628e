#pragma once

#include "engine/core/util/Archives.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <set>
#include <utility>
#include <vector>

// Project archives laid out as the project writer lays them out: a version 9 manifest of one line
// (every field ended by "|^^|", numbers written with "%f" and "%d") zipped flat with its members.
namespace VeliraTest {

struct ProjectManifestText
{
    struct Prop
    {
        QString name;
        // Column by column.
        std::array<float, 16> placement{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        // Scale, then auto-scale, the three source axes and the three inversions.
        float scale = 1.0f;
        std::array<int, 7> options{0, 0, 1, 2, 0, 0, 0};
    };

    int version = 9;
    std::array<int, 4> links{1, 1, 1, 1}; // avatar, garment, scene prop, animation
    // Written as the single entry "NULL" when empty.
    QStringList avatars;
    QString garment = QStringLiteral("NULL");
    std::vector<Prop> props;
    QString animation = QStringLiteral("NULL");
    QString animationParameter = QStringLiteral("1.000000 0 1 2 0 0 0 0 30.000000 1.000000");
    QString pointCacheShapeName = QStringLiteral("NULL");

    QByteArray Text() const
    {
        const QString sep = QStringLiteral("|^^|");
        QString text = QStringLiteral("OSW File Version: %1").arg(version) + sep;
        text += QStringLiteral("Avatar link: %1").arg(links[0]) + sep;
        const QStringList avatarEntries = avatars.isEmpty() ? QStringList{QStringLiteral("NULL")} : avatars;
        text += QStringLiteral("Avatar Count: %1").arg(avatarEntries.size()) + sep + QStringLiteral("AvatarModel:");
        for (const QString& avatar : avatarEntries)
            text += QLatin1Char(' ') + avatar + sep;
        text += QStringLiteral("Cloth link: %1").arg(links[1]) + sep + QStringLiteral("ClothModel: ") + garment + sep;
        text += QStringLiteral("SceneProp link: %1").arg(links[2]) + sep;
        text += QStringLiteral("SceneProp Count: %1").arg(props.size()) + sep + QStringLiteral("ScenePropModel:");
        if (props.empty())
            text += QStringLiteral(" NULL") + sep;
        for (const Prop& prop : props) {
            text += QLatin1Char(' ') + prop.name + sep;
            for (float value : prop.placement)
                text += QString::asprintf(" %f", value);
            text += sep + QString::asprintf("ScenePropModelParameter: %f", prop.scale);
            for (int option : prop.options)
                text += QStringLiteral(" %1").arg(option);
            text += sep;
        }
        text +=
            QStringLiteral("Animation link: %1").arg(links[3]) + sep + QStringLiteral("Animation: ") + animation + sep;
        text += QStringLiteral("AnimationParameter: ") + animationParameter + sep;
        text += QStringLiteral("PointCacheShapeName: ") + pointCacheShapeName + sep;
        text += QStringLiteral("SimulationProperties: /projects/scene.smp") + sep;
        return text.toLocal8Bit();
    }
};

// Writes each member (file name, bytes) into folder and zips them into archivePath (in path order).
inline bool WriteProjectArchive(const QString& archivePath, const QString& folder,
                                const std::vector<std::pair<QString, QByteArray>>& members)
{
    std::set<QString> files;
    for (const auto& [name, bytes] : members) {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        files.insert(path);
    }
    return Velira::ZipFiles(archivePath, files);
}

} // namespace VeliraTest
