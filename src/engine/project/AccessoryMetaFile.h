#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace Velira {

// The meta file of an accessory file (hair or shoes): binary, 32-bit little-endian integers and
// strings as a byte count followed by the local 8-bit bytes. It names the members of the archive
// (the COLLADA model, the optional mapping file and skin texture) by their bare file names and says
// which avatars the accessory fits.
class AccessoryMetaFile
{
public:
    // The version this program writes; files of a higher version are refused.
    static constexpr std::int32_t kVersion = 1;
    static constexpr std::int32_t kHair = 0;
    static constexpr std::int32_t kShoes = 1;

    enum class Result
    {
        Read,
        HigherVersion,
        // Cut short, a negative count or length, or a member named by anything but a bare file name.
        Damaged,
    };

    Result Read(const QByteArray& bytes);
    QByteArray Write() const;

    // A name that stays inside the extraction folder when joined to it: not empty, no folder part,
    // not "." or "..".
    static bool IsBareFileName(const QString& name);

    std::int32_t version = kVersion;
    std::int32_t category = kHair;
    QString modelName;
    bool hasMapping = false;
    QString mappingName;
    // The single entry "ALL" fits every avatar.
    QStringList avatarIds;
    // Of the body the accessory was made on.
    std::int32_t jointCount = 0;
    std::int32_t vertexCount = 0;
    std::int32_t triangleCount = 0;
    bool hasSkinTexture = false;
    QString skinTextureName;
};

} // namespace Velira
