// Loading measure and avatar tape files: the container or the older plain form, the version and the
// avatar the file was made for; the records are the current avatar root's to read.
#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cstring>
#include <memory>

namespace Velira {

namespace AvatarMeasureFilesDetail {

// Files of this version and later were written by a newer program.
constexpr std::int32_t kFirstRefusedVersion = 5;
// From this version on the avatar name and the mesh counts follow the version.
constexpr std::int32_t kVersionWithAvatar = 4;

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("Avatar", text);
}

bool Expect(FILE* stream, const char* text)
{
    for (const char* c = text; *c != '\0'; ++c) {
        if (std::fgetc(stream) != static_cast<unsigned char>(*c))
            return false;
    }
    return true;
}

// The older plain files start with "version:<n>|^^|", n in decimal.
bool ReadVersionText(FILE* stream, std::int32_t& version)
{
    if (!Expect(stream, "version:"))
        return false;
    // Nine digits at most: more cannot be a version.
    std::int32_t value = 0;
    int digits = 0;
    int c = std::fgetc(stream);
    for (; c >= '0' && c <= '9' && digits < 9; c = std::fgetc(stream), ++digits)
        value = value * 10 + (c - '0');
    if (digits == 0 || c != '|' || !Expect(stream, "^^|"))
        return false;
    version = value;
    return true;
}

// Opens the file, reads and checks its version and, from version 4, the avatar it was made for,
// then lets the current avatar root read the records.
template <class ReadRecords>
bool Load(const Avatar& avatar, const QString& path, int fileKind, FileRecord& current, ReadRecords readRecords)
{
    if (avatar.GetCurrentAvatarRoot() == nullptr)
        return false;
    FileInfoHeader container(path, FileInfoHeader::AccessCStream, fileKind, QStringLiteral("r"));
    std::unique_ptr<FILE, FileCloser> plain;
    FILE* stream = nullptr;
    std::int32_t version = 0;
    bool versionRead = false;
    if (container.valid) {
        if (!container.GetContentStream(stream))
            return false;
        versionRead = BinaryRecord::Read(stream, version);
    } else {
        plain.reset(std::fopen(QFile::encodeName(path).constData(), "rb"));
        if (plain == nullptr)
            return false;
        stream = plain.get();
        versionRead = ReadVersionText(stream, version);
    }
    if (!versionRead || version < 0) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. Corrupted file.")));
        return false;
    }
    if (version >= kFirstRefusedVersion) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. The file was created in a higher version.")));
        return false;
    }
    if (version == kVersionWithAvatar) {
        QString name;
        std::int32_t vertexCount = 0;
        std::int32_t triangleCount = 0;
        if (!ReadString(stream, name) || !BinaryRecord::Read(stream, vertexCount) ||
            !BinaryRecord::Read(stream, triangleCount)) {
            ShowMessage(Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. Corrupted file.")));
            return false;
        }
        if (avatar.FindMatchingAvatarRoot(name, static_cast<uint32_t>(vertexCount),
                                          static_cast<uint32_t>(triangleCount)) == nullptr) {
            ShowMessage(Tr(QT_TRANSLATE_NOOP("Avatar", "No matching Avatar.")));
            return false;
        }
    }
    if (!readRecords(*avatar.GetCurrentAvatarRoot(), stream, static_cast<int>(version)))
        return false;
    current.SetFile(path);
    return true;
}

} // namespace AvatarMeasureFilesDetail

bool Avatar::LoadMeasures(const QString& path, bool undoable)
{
    return AvatarMeasureFilesDetail::Load(*this, path, FileKindNumber::MEA, CurrentFileRecords::Instance().measure,
                                          [undoable](AvatarRoot& root, FILE* stream, int version) {
                                              return root.ReadMeasures(stream, version, undoable);
                                          });
}

bool Avatar::LoadAvatarTapes(const QString& path)
{
    return AvatarMeasureFilesDetail::Load(
        *this, path, FileKindNumber::TAP, CurrentFileRecords::Instance().avatarTape,
        [](AvatarRoot& root, FILE* stream, int version) { return root.ReadAvatarTapes(stream, version); });
}

void Avatar::RefreshAvatarTapes()
{
    for (AvatarRoot* root : CollectAvatarRoots())
        root->RefreshAvatarTapes();
}

} // namespace Velira
