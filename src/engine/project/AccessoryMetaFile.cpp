/*
 * Converts an accessory's details to and from a byte stream. Read and Write handle the same fields
 * in the same order, so a change of layout must be made in both. Read fills the members as it
 * goes: after any result but Read they may mix old and new values.
 */
#include "engine/project/AccessoryMetaFile.h"

#include <QtCore/QtEndian>

namespace Velira {

namespace {

// Reads the records of the meta file in order; every read fails once the bytes run out.
class MetaReader
{
public:
    explicit MetaReader(const QByteArray& data) : bytes(data) {}

    bool Int(std::int32_t& value)
    {
        if (bytes.size() - position < 4)
            return false;
        value = qFromLittleEndian<std::int32_t>(bytes.constData() + position);
        position += 4;
        return true;
    }
    bool Byte(bool& value)
    {
        if (bytes.size() - position < 1)
            return false;
        value = bytes[position] != 0;
        position += 1;
        return true;
    }
    bool String(QString& text)
    {
        std::int32_t length = 0;
        // Compared with the bytes left rather than added to the position, so a huge length cannot
        // overflow. With 10 bytes left, length 11 fails.
        if (!Int(length) || length < 0 || length > bytes.size() - position)
            return false;
        text = QString::fromLocal8Bit(bytes.constData() + position, length);
        position += length;
        return true;
    }

private:
    // Held by reference: the array must outlive the reader.
    const QByteArray& bytes;
    qsizetype position = 0;
};

void AppendInt(QByteArray& bytes, std::int32_t value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void AppendString(QByteArray& bytes, const QString& text)
{
    // Converted first because the stored length counts bytes, which can exceed the number of
    // characters.
    const QByteArray local = text.toLocal8Bit();
    AppendInt(bytes, static_cast<std::int32_t>(local.size()));
    bytes.append(local);
}

} // namespace

bool AccessoryMetaFile::IsBareFileName(const QString& name)
{
    // Both slashes are refused on every platform; "." and ".." are refused only as whole names, so
    // "a..b" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

AccessoryMetaFile::Result AccessoryMetaFile::Read(const QByteArray& bytes)
{
    MetaReader reader(bytes);
    if (!reader.Int(version))
        return Result::Damaged;
    // Tested before the remaining fields, since a higher version may lay them out differently and
    // would then be reported as damaged.
    if (version > kVersion)
        return Result::HigherVersion;
    if (version < 0 || !reader.Int(category) || !reader.String(modelName) || !IsBareFileName(modelName) ||
        !reader.Byte(hasMapping))
        return Result::Damaged;
    // Cleared so that a reused object keeps no name from an earlier read.
    mappingName.clear();
    if (hasMapping && (!reader.String(mappingName) || !IsBareFileName(mappingName)))
        return Result::Damaged;
    std::int32_t idCount = 0;
    if (!reader.Int(idCount) || idCount < 0)
        return Result::Damaged;
    avatarIds.clear();
    // No memory is reserved from the count. An id takes at least 4 bytes, so with 20 bytes left a
    // false count fails by the sixth pass.
    for (std::int32_t i = 0; i < idCount; ++i) {
        QString id;
        if (!reader.String(id))
            return Result::Damaged;
        avatarIds.push_back(id);
    }
    if (!reader.Int(jointCount) || !reader.Int(vertexCount) || !reader.Int(triangleCount) ||
        !reader.Byte(hasSkinTexture))
        return Result::Damaged;
    skinTextureName.clear();
    if (hasSkinTexture && (!reader.String(skinTextureName) || !IsBareFileName(skinTextureName)))
        return Result::Damaged;
    return Result::Read;
}

QByteArray AccessoryMetaFile::Write() const
{
    QByteArray bytes;
    AppendInt(bytes, version);
    AppendInt(bytes, category);
    AppendString(bytes, modelName);
    bytes.append(char(hasMapping ? 1 : 0));
    if (hasMapping)
        AppendString(bytes, mappingName);
    AppendInt(bytes, static_cast<std::int32_t>(avatarIds.size()));
    for (const QString& id : avatarIds)
        AppendString(bytes, id);
    AppendInt(bytes, jointCount);
    AppendInt(bytes, vertexCount);
    AppendInt(bytes, triangleCount);
    bytes.append(char(hasSkinTexture ? 1 : 0));
    if (hasSkinTexture)
        AppendString(bytes, skinTextureName);
    return bytes;
}

} // namespace Velira
