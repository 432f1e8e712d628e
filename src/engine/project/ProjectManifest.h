#pragma once

#include "engine/avatar/ModelParameter.h"
#include "engine/core/math/Matrix.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace Velira {

// The text manifest of a project archive: which avatar, garment, scene prop and animation files
// make up the scene, whether each names a member of the archive or a file outside it, and the
// import settings the files were brought in with.
//
// Nine versions exist. Version 1 is five "keyword: word" lines; versions 2 to 4 put one field on a
// line; version 5 and later end every field with "|^^|" instead. Versions 2 to 5 describe one
// avatar by its mesh, versions 6 and later by avatar files, and version 9 lists several avatars and
// places every scene prop with a matrix of its own.
//
// Parsing changes nothing but the manifest object. Text values are at most kMaxTextBytes long, in
// the file and in the local encoding once decoded: a longer value refuses the manifest instead of
// being cut to a different path.
class ProjectManifest
{
public:
    static constexpr int kNewestVersion = 9;
    static constexpr int kMaxTextBytes = 2047;

    enum class Status
    {
        Read,
        // No "OSW File Version:" line (and not the version 1 form).
        NoVersion,
        // Written by a newer program.
        HigherVersion,
        // A required field did not match; failedField names it.
        FieldMismatch,
        // Versions 6 to 9: the avatar model line or the avatar count is missing.
        AvatarEntriesMissing,
    };

    // The order of the link flags in the manifest and in the library's project flags.
    enum Link
    {
        AvatarLink,
        AvatarSizeLink,
        GarmentLink,
        ScenePropLink,
        AnimationLink,
        ArrangementVolumeLink,
        ArrangementPointLink,
        LinkCount,
    };

    struct SceneProp
    {
        QString path;
        ModelParameter parameter;
        // Column by column, the order of the manifest's sixteen values.
        // Column by column, the order of the manifest's sixteen values.
        Matrix4 placement;
    };

    // The animation import settings, in the order of the manifest's animation parameter line.
    struct AnimationSettings
    {
        float scale = 1.0f;
        std::array<std::int32_t, 3> axes{0, 1, 2};
        std::array<bool, 3> invert{false, false, false};
        bool transition = false;
        float framesPerSecond = 30.0f;
        float timeScale = 1.0f;
    };

    // Reads the manifest text. On anything but Read the object's values are unspecified.
    Status Parse(const QByteArray& text);

    // The field that failed with FieldMismatch, as named in the failure message ("clothLink", ...).
    QString failedField;

    int version = 0;
    // Which link lines the manifest carries (versions 4 and 5 all seven, versions 6 to 9 those of
    // the avatar, garment, scene props and animation); for the others the library's flags of the
    // previous project stay in force.
    std::array<bool, LinkCount> linkRead{};
    std::array<bool, LinkCount> links{};

    // Avatar files (versions 6 and later) or the one avatar mesh (versions 1 to 5), in order.
    QStringList avatars;
    ModelParameter avatarModelParameter;
    QString avatarSize = QStringLiteral("NULL");
    QString pose = QStringLiteral("NULL");
    QString garment = QStringLiteral("NULL");
    std::vector<SceneProp> sceneProps;
    QString animation = QStringLiteral("NULL");
    AnimationSettings animationSettings;
    QString pointCacheShapeName = QStringLiteral("NULL");
    QString arrangementVolume = QStringLiteral("NULL");
    QString arrangementPoint = QStringLiteral("NULL");
};

} // namespace Velira
