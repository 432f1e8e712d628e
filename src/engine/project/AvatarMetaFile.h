#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace Velira {

// The meta file of an avatar file: records "Key: value|^^|" in a fixed order, telling which
// archive member holds the body model, the accessories, the size, the pose, the arrangement
// volumes and points, the measures and the avatar tapes, with the model's import options and the
// body's collision properties. A member is named by its bare file name, or "NULL" for none.
class AvatarMetaFile
{
public:
    // The version the avatar files of this program carry; a higher one is refused.
    static constexpr int kVersion = 6;

    enum class Result
    {
        Read,
        HigherVersion,
        // Not even the scale of the model's import options could be read.
        NoModelParameter,
    };

    // The members, in the order the loader checks and loads them.
    enum Member
    {
        Model,
        Hair,
        LeftShoe,
        RightShoe,
        Size,
        ArrangementVolume,
        ArrangementPoint,
        Pose,
        Measure,
        AvatarTape,
        MemberCount,
    };

    // Reads the records in their order; a record that is missing or does not match its key keeps
    // its value and the next record is tried at the same place. Records a file of an older version
    // lacks keep the values of a new meta file.
    Result Read(const QByteArray& text);
    // The records of this file at version kVersion, in the order Read takes them. Empty member
    // names are written as "NULL".
    QByteArray Write() const;

    // A member named by this file: "NULL", or a plain file name without any folder part, "." or
    // "..", so that joining it to the extraction folder stays inside that folder. Empty names (no
    // meta file, or a record that could not be read) pass: they name no file at all.
    static bool IsSafeMemberName(const QString& name);

    int version = 0;
    QString avatarId = QStringLiteral("NULL");
    bool useOldPose = true;
    bool exportObj = true;
    // Scale, auto-scale, X, Y and Z source axes, inversion of X, Y and Z.
    float scale = 1.0f;
    bool autoScale = false;
    std::array<std::int32_t, 3> axes{0, 1, 2};
    std::array<bool, 3> invert{false, false, false};
    // Skin offset, static and kinetic friction of the body.
    std::array<float, 3> property{0.0f, 0.0f, 0.0f};
    // Indexed by Member; empty when the file did not name it.
    std::array<QString, MemberCount> members;
};

} // namespace Velira
