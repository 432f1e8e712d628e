// The motion file: the main time line's joint motion with a header naming the avatar, written in
// the current binary form and read in every form since the first text files, and put on the time
// line behind an optional transition.
#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/StreamText.h"
#include "engine/avatar/VersionedContainer.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <climits>
#include <memory>

namespace Velira {

namespace AvatarMotionFileDetail {

constexpr quint32 kMotionFileVersion = 5;
// From version 4 the file is binary; from version 3 it stores the pelvis position.
constexpr int kFirstBinaryVersion = 4;
constexpr int kFirstPelvisVersion = 3;
// A motion's transition lasts this many frames at the user's frame rate.
constexpr float kTransitionFrames = 45.0f;

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("Avatar", text);
}

// The world position of the base skeleton's pelvis joint; the origin without one.
vec3 BasePelvisPosition(AvatarRoot& root)
{
    if (root.restSkeleton == nullptr)
        return {};
    std::vector<Transformer3D*> nodes;
    root.restSkeleton->CollectOwnNodes(nodes);
    for (Transformer3D* node : nodes) {
        if (node->sourceId != static_cast<qint32>(root.pelvisId))
            continue;
        node->UpdateWorldFromAncestors();
        node->UpdateWorldTransform();
        const auto* parent = dynamic_cast<const Transformer3D*>(node->parent);
        return (parent != nullptr ? parent->world * node->local : node->local).GetTranslation();
    }
    return {};
}

// An opened motion file: the container's content stream, or the plain file (decompressed into a
// scratch copy when it was gzip-compressed), and its version.
struct MotionSource
{
    std::unique_ptr<FileInfoHeader> container;
    std::unique_ptr<FILE, FileCloser> plain;
    FILE* stream = nullptr;
    QString scratch;
    bool wasGzip = false;
    int version = -1;

    ~MotionSource()
    {
        container.reset();
        plain.reset();
        if (wasGzip)
            QFile::remove(scratch);
    }

    bool Open(const QString& path)
    {
        const ContainerOpening opening = OpenVersionedContainer(path, FileKindNumber::MTN, container, stream, version);
        if (opening != ContainerOpening::NotAContainer)
            return opening == ContainerOpening::Opened;
        GetTemporaryFilePath(path, scratch);
        plain.reset(OpenFileMaybeGzip(path, scratch, wasGzip));
        stream = plain.get();
        qint32 stored = 0;
        if (stream == nullptr || !StreamText::Literal(stream, "Velira Motion File Format") ||
            !StreamText::Int(stream, stored) || stored < 0)
            return false;
        version = stored;
        return true;
    }
};

} // namespace AvatarMotionFileDetail

void Avatar::SaveMotion(const QString& path, AvatarRoot* root, bool whole)
{
    namespace D = AvatarMotionFileDetail;
    if (root == nullptr)
        return;
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Saving Motion")), 5);
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    if (!timeLine.HasJointMotion()) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "No Avatar Motion data found.")));
        return;
    }
    // A save that fails keeps the file that stood at path.
    QString cause;
    const bool written = FileInfoHeader::WriteContentStream(
        path, FileKindNumber::MTN,
        [&](FILE* stream) {
            BinaryRecord::Write(stream, D::kMotionFileVersion);
            WriteString(stream, root->GetAvatarId());
            const vec3 pelvis = D::BasePelvisPosition(*root);
            for (float value : {pelvis.x, pelvis.y, pelvis.z})
                BinaryRecord::Write(stream, value);
            VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Saving Motion")), 10);
            timeLine.WriteMotion(stream, whole);
        },
        &cause);
    if (!written)
        ShowSaveFailure(path, cause);
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Complete")), 100);
}

bool Avatar::LoadMotion(const QString& path, AvatarRoot* root)
{
    namespace D = AvatarMotionFileDetail;
    if (avatarNode == nullptr || root == nullptr)
        return false;
    // A file that is no motion file, or one cut short before its motion, is refused in words; one
    // that has gone since it was chosen stays quiet.
    const auto damaged = [&path] {
        if (QFileInfo::exists(path))
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. Corrupted file.")));
        return false;
    };
    D::MotionSource source;
    if (!source.Open(path))
        return damaged();
    FILE* stream = source.stream;
    const int version = source.version;
    if (version < D::kFirstBinaryVersion) {
        if (!StreamText::Literal(stream, version == 1 ? "\n" : "|^^|"))
            return damaged();
    } else if (version >= static_cast<int>(D::kMotionFileVersion)) {
        QString name;
        if (!ReadString(stream, name))
            return damaged();
        if (name != root->GetAvatarId()) {
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "No matching Avatar.")));
            return false;
        }
    }
    bool transition = false;
    double framesPerSecond = 30.0;
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    const int loadType = mainFrame != nullptr ? mainFrame->ShowPoseLoadDialog(QStringLiteral("Load Motion Type"), false,
                                                                              transition, framesPerSecond)
                                              : 0;
    if (loadType == 2)
        return false;
    ResetSkinHistory();
    if (version >= D::kFirstBinaryVersion) {
        float pelvis[3] = {};
        if (!BinaryRecord::Read(stream, pelvis)) {
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "No Avatar Motion data found.")));
            return false;
        }
    } else if (version == D::kFirstPelvisVersion) {
        float pelvis = 0.0f;
        if (!StreamText::Float(stream, pelvis) || !StreamText::Float(stream, pelvis) ||
            !StreamText::Float(stream, pelvis) || !StreamText::Literal(stream, "|^^|")) {
            ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "No Avatar Motion data found.")));
            return false;
        }
    } else {
        ShowMessageBox(
            D::Tr(QT_TRANSLATE_NOOP("Avatar", "Lower file version. File may not be compatible in this version.")), 0);
    }
    std::map<QString, Transformer3D*> nodes;
    avatarNode->CollectByName(nodes);
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    if (!timeLine.LoadMotionBody(stream, QFileInfo(path).fileName(), version, nodes)) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "No Avatar Motion data found.")));
        return false;
    }
    if (transition) {
        // The question offers no rate of 0 or below; one would make the transition endless.
        const float length = D::kTransitionFrames / static_cast<float>(framesPerSecond > 0.0 ? framesPerSecond : 30.0);
        timeLine.DelayBodyAnimations(length);
        timeLine.AddAnimation(CreateTransition(length), 0.0f, true);
    }
    timeLine.currentTime = timeLine.rangeStart;
    CurrentFileRecords::Instance().motion.SetFile(path);
    motionImportTransition = transition;
    // In the simulation mode the time line plays the motion with the cloth.
    if (IPatternHost::Get().GetApplicationMode() == 1)
        timeLine.SetActive(true);
    return true;
}

} // namespace Velira
