// Loading avatar size files: the container or the older plain form, the version and the avatar the
// file was made for; the sizes themselves are the current avatar root's to read.
#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>

namespace Velira {

namespace AvatarSizeFileDetail {

// Files of this version and later were written by a newer program.
constexpr quint32 kFirstRefusedVersion = 3;
// From this version on the avatar name and the mesh counts follow the version.
constexpr quint32 kVersionWithAvatar = 2;

// Lets unique_ptr close a C stream. It needs no null test because unique_ptr calls its deleter
// only for a non-null pointer.
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

// Looks the text up at run time. The context must equal the one given to QT_TRANSLATE_NOOP, which
// only marks the literals for extraction.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Avatar", text);
}

} // namespace AvatarSizeFileDetail

// Checks the file step by step and hands the stream to the current avatar root only after every
// check has passed. Most failures show a message; an empty file or a missing current root just
// returns false.
bool Avatar::LoadAvatarSize(const QString& path, bool rebuild)
{
    namespace D = AvatarSizeFileDetail;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load the Avatar Size file. Invalid file path.")));
        return false;
    }
    if (info.size() == 0)
        return false;
    AvatarRoot* target = GetCurrentAvatarRoot();
    if (target == nullptr)
        return false;

    FileInfoHeader container(path, FileInfoHeader::AccessCStream, FileKindNumber::AVS, QStringLiteral("r"));
    // Owns only a handle opened in the plain branch and closes it on every return. It must outlive
    // the reads through stream, which merely points to the file.
    std::unique_ptr<FILE, D::FileCloser> plain;
    FILE* stream = nullptr;
    if (container.valid) {
        if (!container.GetContentStream(stream)) {
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load the Avatar Size file. Invalid file path.")));
            return false;
        }
    } else {
        // Binary mode keeps the bytes unaltered on platforms that translate line ends in text
        // mode.
        plain.reset(std::fopen(QFile::encodeName(path).constData(), "rb"));
        if (plain == nullptr) {
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load the Avatar Size file. Invalid file path.")));
            return false;
        }
        stream = plain.get();
    }
    quint32 version = 0;
    if (!BinaryRecord::Read(stream, version)) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. Corrupted file.")));
        return false;
    }
    if (version >= D::kFirstRefusedVersion) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP(
            "Avatar", "Failed to load the Avatar Size file. The file was created in a higher version.")));
        return false;
    }
    // Versions 0 and 1 skip this block, as their sizes follow the version directly.
    if (version == D::kVersionWithAvatar) {
        QString name;
        quint32 vertexCount = 0;
        quint32 triangleCount = 0;
        // The short-circuit keeps the reads in file order and stops at the first that fails.
        if (!ReadString(stream, name) || !BinaryRecord::Read(stream, vertexCount) ||
            !BinaryRecord::Read(stream, triangleCount)) {
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. Corrupted file.")));
            return false;
        }
        // Only the existence of a match counts here; the sizes still go to the current root.
        if (FindMatchingAvatarRoot(name, vertexCount, triangleCount) == nullptr) {
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "No matching Avatar.")));
            return false;
        }
    }
    // The stream now stands just behind the header, where the sizes begin.
    const bool loaded = target->ReadAvatarSize(stream, static_cast<int>(version), rebuild);
    // Recorded only after success, so a failed load keeps the previously recorded file.
    if (loaded)
        CurrentFileRecords::Instance().avatarSize.SetFile(path);
    return loaded;
}

// Does nothing when there is no current avatar root.
void Avatar::SaveMeasures(const QString& path) const
{
    if (AvatarRoot* root = GetCurrentAvatarRoot())
        root->SaveMeasures(path);
}

// Covers all collected roots, unlike saving, which concerns the current one.
void Avatar::RefreshMeasures()
{
    for (AvatarRoot* root : CollectAvatarRoots())
        root->RefreshMeasures();
}

void Avatar::RecomputeAvatarTapes()
{
    for (AvatarRoot* root : CollectAvatarRoots())
        root->RefreshLoadedAvatarTapes();
}

void Avatar::UpdateMeasures()
{
    RefreshMeasures();
}

// Goes through RefreshAvatarTapes, not through RecomputeAvatarTapes above.
void Avatar::UpdateAvatarTapes()
{
    RefreshAvatarTapes();
}

} // namespace Velira
