// The pose file: the base skeleton and the current pose of one avatar, written in the current
// binary form and read in every form since the first text files, applied as it is or retargeted
// onto the avatar's own skeleton, at once or through a transition.
#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarPose.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/PoseText.h"
#include "engine/avatar/VersionedContainer.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/Assert.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/arrange/Pan.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Velira {

void PoseTreeDeleter::operator()(Transformer3D* top) const
{
    if (top == nullptr)
        return;
    top->DeleteChildrenRecursive();
    delete top;
}

namespace AvatarPoseFileDetail {

// The longest node name of the text forms, in bytes.
constexpr int kNameWidth = 2047;
// The first version read from the binary form, and the first with base and current trees.
constexpr int kFirstBinaryVersion = 16;
constexpr int kFirstTreeVersion = 14;
constexpr int kInvalidVersion = 13;
// Up to these versions translations are in metres, and finger joints and node names differ.
constexpr int kLastMetreVersion = 10;
constexpr int kLastPlainNameVersion = 11;
// Older files put the root and pelvis joints in lists.
constexpr int kVersionWithPersp = 14;
// A binary record: two ids, a name of at least its count, a matrix.
constexpr quint64 kBinaryRecordBytes = 4 + 4 + 4 + 16 * 4;
// A text record at least: a one-byte name, sixteen one-digit numbers, their separators.
constexpr qsizetype kNamedTextRecordBytes = 2 + 16 * 2;
// The largest text file taken in.
constexpr qint64 kTextLimit = qint64(256) << 20;

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("Avatar", text);
}

// One pose record as read.
struct PoseRecord
{
    quint32 parentId = 0;
    quint32 ownId = 0;
    QString name;
    Matrix4 local;
};

// The file order of a matrix: row after row.
int FileIndex(int k)
{
    return (k % 4) * 4 + k / 4;
}

void WriteMatrix(FILE* stream, const Matrix4& matrix)
{
    for (int k = 0; k < 16; ++k)
        BinaryRecord::Write(stream, matrix.m[FileIndex(k)]);
}

bool ReadMatrix(FILE* stream, Matrix4& matrix)
{
    for (int k = 0; k < 16; ++k) {
        if (!BinaryRecord::Read(stream, matrix.m[FileIndex(k)]))
            return false;
    }
    return true;
}

bool ReadMatrix(PoseText& text, Matrix4& matrix)
{
    for (int k = 0; k < 16; ++k) {
        if (!text.Float(matrix.m[FileIndex(k)]))
            return false;
    }
    return true;
}

// An opened pose file: the container's content stream or the plain file, its version and form.
struct PoseSource
{
    std::unique_ptr<FileInfoHeader> container;
    std::unique_ptr<FILE, FileCloser> plain;
    FILE* stream = nullptr;
    int version = -1;
    bool textMode = false;

    bool Open(const QString& path)
    {
        const ContainerOpening opening = OpenVersionedContainer(path, FileKindNumber::POS, container, stream, version);
        if (opening != ContainerOpening::NotAContainer)
            return opening == ContainerOpening::Opened;
        plain.reset(std::fopen(QFile::encodeName(path).constData(), "rb"));
        if (plain == nullptr)
            return false;
        stream = plain.get();
        // "Version: <major>.<minor>", the version being major x 10 + minor.
        char head[64] = {};
        const size_t got = std::fread(head, 1, sizeof head, stream);
        PoseText text(QByteArray(head, static_cast<qsizetype>(got)));
        qint32 major = 0;
        qint32 minor = 0;
        if (!text.Literal("Version:") || !text.Int(major) || !text.Literal(".") || !text.Int(minor) || major < 0 ||
            minor < 0 || major > 1000 || minor > 1000)
            return false; // neither a text file nor a container: refused
        version = major * 10 + minor;
        if (version < kFirstBinaryVersion) {
            textMode = true;
            return std::fseek(stream, static_cast<long>(text.Position()), SEEK_SET) == 0;
        }
        quint32 stored = 0;
        if (std::fseek(stream, 0, SEEK_SET) != 0 || !BinaryRecord::Read(stream, stored))
            return false;
        version = static_cast<int>(std::min<quint32>(stored, INT_MAX));
        return true;
    }
};

// The rest of a stream, when it is not beyond the limit.
bool ReadRest(FILE* stream, QByteArray& rest)
{
    const long start = std::ftell(stream);
    if (start < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(stream);
    if (end < start || end - start > kTextLimit || std::fseek(stream, start, SEEK_SET) != 0)
        return false;
    rest.resize(end - start);
    return rest.isEmpty() ||
           std::fread(rest.data(), 1, static_cast<size_t>(rest.size()), stream) == static_cast<size_t>(rest.size());
}

bool ReadBinaryRecords(FILE* stream, quint32 count, std::vector<PoseRecord>& records)
{
    records.clear();
    for (quint32 i = 0; i < count; ++i) {
        PoseRecord record;
        if (!BinaryRecord::Read(stream, record.parentId) || !BinaryRecord::Read(stream, record.ownId) ||
            !ReadString(stream, record.name) || !ReadMatrix(stream, record.local))
            return false;
        records.push_back(std::move(record));
    }
    return true;
}

// "%d %d %[^|^^|]|^^|" and sixteen numbers ended by "|^^|", count times; "persp" records are left
// out when skipPersp.
bool ReadTextRecords(PoseText& text, qint32 count, bool skipPersp, std::vector<PoseRecord>& records)
{
    records.clear();
    for (qint32 i = 0; i < count; ++i) {
        qint32 parentId = 0;
        qint32 ownId = 0;
        QByteArray name;
        PoseRecord record;
        if (!text.Int(parentId) || !text.Int(ownId) || !text.Until(name, "|^", kNameWidth) || !text.Literal("|^^|") ||
            !ReadMatrix(text, record.local) || !text.Literal("|^^|"))
            return false;
        record.parentId = static_cast<quint32>(parentId);
        record.ownId = static_cast<quint32>(ownId);
        record.name = QString::fromLocal8Bit(name);
        if (!(skipPersp && record.name == QLatin1String("persp")))
            records.push_back(std::move(record));
    }
    return true;
}

bool ReadTextIds(PoseText& text, qint32 count, std::vector<quint32>& ids)
{
    ids.clear();
    for (qint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        if (!text.Int(id) || !text.Literal("|^^|"))
            return false;
        ids.push_back(static_cast<quint32>(id));
    }
    return true;
}

// The nodes of a tree built from records, by the saved id they carry: the first node built with
// an id answers for it.
using SavedIds = std::unordered_map<qint32, Transformer3D*>;

Transformer3D* FindSaved(const SavedIds& saved, quint32 savedId)
{
    const auto found = saved.find(static_cast<qint32>(savedId));
    return found != saved.end() ? found->second : nullptr;
}

// A tree of records in record order: the first is the top node, each later one hangs below the
// node that carries its parent id; a record without one is dropped. localOf gives a record's local
// transform. worlds gets each record's world (the identity when dropped), saved the nodes by id.
// The parent is looked up by id, not searched for in the tree: a file's joints may form one chain,
// and a search from the top for each record would take the square of their number.
template <class LocalOf>
PoseTree BuildTree(const std::vector<PoseRecord>& records, LocalOf localOf, std::vector<Matrix4>& worlds,
                   SavedIds& saved)
{
    worlds.assign(records.size(), Matrix4::Identity());
    saved.clear();
    if (records.empty())
        return nullptr;
    PoseTree top(new AvatarRoot(QString()));
    top->sourceId = static_cast<qint32>(records[0].ownId);
    top->name = records[0].name;
    top->local = localOf(0);
    top->world = Matrix4::Identity();
    saved.emplace(top->sourceId, top.get());
    for (size_t j = 1; j < records.size(); ++j) {
        Transformer3D* parent = FindSaved(saved, records[j].parentId);
        if (parent == nullptr)
            continue;
        auto* node = new Transformer3D(records[j].name);
        node->sourceId = static_cast<qint32>(records[j].ownId);
        node->local = localOf(j);
        node->world = parent->world * node->local;
        parent->AddChild(node);
        worlds[j] = node->world;
        saved.emplace(node->sourceId, node);
    }
    return top;
}

Transformer3D* LastChild(Transformer3D* node)
{
    if (node == nullptr || node->children.empty())
        return nullptr;
    return dynamic_cast<Transformer3D*>(node->children[node->children.size() - 1]);
}

// The children of node that do not belong to an attached accessory (they come first).
size_t CountOwnChildren(const Transformer3D* node)
{
    size_t own = 0;
    for (const Transformer* child : node->children) {
        const auto* next = dynamic_cast<const Transformer3D*>(child);
        if (next == nullptr || !next->attached)
            ++own;
    }
    return own;
}

Transformer3D* ChildAt(Transformer3D* node, size_t index)
{
    return dynamic_cast<Transformer3D*>(node->children[index]);
}

// The positions of a node and each of its children, as bone lengths, over the node and every own
// node below it.
void CollectBoneLengths(Transformer3D* start, std::vector<float>& lengths)
{
    std::vector<Transformer3D*> nodes;
    start->CollectOwnNodes(nodes);
    for (Transformer3D* node : nodes) {
        const vec3 from = node->world.GetTranslation();
        for (Transformer* child : node->children) {
            if (auto* next = dynamic_cast<Transformer3D*>(child))
                lengths.push_back(Length(next->world.GetTranslation() - from));
        }
    }
}

// What the older forms' retargeting asks of each node: whether it is a pelvis, and whether it lies
// on a root chain, the nodes from a pelvis's parent up to the pelvis's root node (up to the top of
// the tree when the root node is not above it), for each pair of a root node and another pelvis
// node. Both are found once for the whole tree: a file may name thousands of pelvis joints on one
// long chain, and a walk up the chain for each pair at each node would never end.
struct RetargetMarks
{
    std::unordered_set<const Transformer*> pelvis;
    std::unordered_set<const Transformer*> onRootChain;
};

RetargetMarks MarkRootChains(const std::vector<Transformer3D*>& pelvisNodes,
                             const std::vector<Transformer3D*>& rootNodes)
{
    RetargetMarks marks;
    const Transformer* top = nullptr;
    for (size_t l = 0; l < pelvisNodes.size(); ++l) {
        if (pelvisNodes[l] == nullptr)
            continue;
        marks.pelvis.insert(pelvisNodes[l]);
        if (top == nullptr && rootNodes[l] != nullptr && rootNodes[l] != pelvisNodes[l])
            for (top = pelvisNodes[l]; top->parent != nullptr; top = top->parent) {
            }
    }
    if (top == nullptr)
        return marks;
    // The tree in pre-order, each node with its parent's place; then the last place of each
    // subtree, which tells whether a node lies above another.
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<const Transformer*> order;
    std::vector<size_t> parentOf;
    std::unordered_map<const Transformer*, size_t> placeOf;
    std::vector<std::pair<const Transformer*, size_t>> open{{top, kNone}};
    while (!open.empty()) {
        const auto [node, parent] = open.back();
        open.pop_back();
        placeOf.emplace(node, order.size());
        parentOf.push_back(parent);
        order.push_back(node);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            if (*child != nullptr)
                open.emplace_back(*child, order.size() - 1);
    }
    std::vector<size_t> last(order.size());
    for (size_t i = order.size(); i-- > 0;) {
        last[i] = std::max(last[i], i);
        if (parentOf[i] != kNone)
            last[parentOf[i]] = std::max(last[parentOf[i]], last[i]);
    }
    // Each chain counts one at its lowest node and minus one above its root node; a node lies on a
    // chain where the counts of its subtree add up to more than nothing.
    std::vector<int> count(order.size(), 0);
    for (size_t l = 0; l < pelvisNodes.size(); ++l) {
        const Transformer3D* pelvis = pelvisNodes[l];
        const Transformer3D* chainTop = rootNodes[l];
        if (pelvis == nullptr || chainTop == nullptr || pelvis == chainTop || pelvis->parent == nullptr)
            continue;
        const auto low = placeOf.find(pelvis->parent);
        if (low == placeOf.end())
            continue;
        ++count[low->second];
        const auto high = placeOf.find(chainTop);
        if (high != placeOf.end() && high->second <= low->second && low->second <= last[high->second] &&
            parentOf[high->second] != kNone)
            --count[parentOf[high->second]];
    }
    for (size_t i = order.size(); i-- > 0;) {
        if (count[i] > 0)
            marks.onRootChain.insert(order[i]);
        if (parentOf[i] != kNone)
            count[parentOf[i]] += count[i];
    }
    return marks;
}

// One node of the retargeting (Avatar::RetargetPose), then its children, by position in the three
// trees of the same shape.
void RetargetNode(int version, Transformer3D* base, Transformer3D* live, Transformer3D* retarget,
                  const std::vector<Transformer3D*>& pelvisNodes, const RetargetMarks& marks)
{
    if (base == nullptr || live == nullptr || retarget == nullptr)
        return;
    Matrix4 result;
    if (version >= kPoseFileVersion) {
        result = retarget->local * base->local;
        if (!pelvisNodes.empty()) {
            const Transformer3D* pelvis = pelvisNodes.front();
            if (pelvis != nullptr && pelvis->sourceId >= retarget->sourceId)
                result.SetColumn(3, base->local.GetTranslation() + retarget->local.GetTranslation());
            else
                result.SetColumn(3, live->local.GetTranslation());
        }
    } else if (marks.pelvis.count(retarget) != 0) {
        const auto* baseParent = dynamic_cast<const Transformer3D*>(base->parent);
        const Matrix4& parentWorld = baseParent != nullptr ? baseParent->world : base->world;
        result = Matrix4Inverse(parentWorld) * retarget->local * base->world;
    } else if (marks.onRootChain.count(retarget) != 0) {
        result = base->local;
    } else {
        result = retarget->local * base->local;
        result.SetColumn(3, live->local.GetTranslation());
    }
    retarget->local = result;
    const size_t count = std::min({CountOwnChildren(base), retarget->children.size(), live->children.size()});
    for (size_t i = 0; i < count; ++i)
        RetargetNode(version, ChildAt(base, i), ChildAt(live, i), ChildAt(retarget, i), pelvisNodes, marks);
}

} // namespace AvatarPoseFileDetail

// ---- Writing ---------------------------------------------------------------------------------------

bool Avatar::SavePose(const QString& path, AvatarRoot* root)
{
    if (root == nullptr)
        return false;
    // The container writes beside the target and replaces it only once the new file is whole, so a
    // save that fails leaves a pose file that stood there before as it was.
    QString cause;
    if (!FileInfoHeader::WriteContentStream(
            path, FileKindNumber::POS, [&](FILE* stream) { WritePose(stream, root); }, &cause)) {
        ShowSaveFailure(path, cause);
        return false;
    }
    CurrentFileRecords::Instance().pose.SetFile(path);
    return true;
}

void Avatar::WritePose(FILE* stream, AvatarRoot* root) const
{
    namespace D = AvatarPoseFileDetail;
    std::vector<Transformer3D*> live;
    root->CollectOwnNodes(live);
    std::vector<Transformer3D*> base;
    if (root->restSkeleton != nullptr)
        root->restSkeleton->CollectOwnNodes(base);
    BinaryRecord::Write(stream, static_cast<quint32>(kPoseFileVersion));
    WriteString(stream, root->GetAvatarId());
    BinaryRecord::Write(stream, static_cast<quint32>(live.size()));
    const auto writeRecord = [stream](const Transformer3D* ids, const Transformer3D* shown) {
        BinaryRecord::Write(stream, ids->parent != nullptr ? ids->parent->id : quint32(0));
        BinaryRecord::Write(stream, ids->id);
        WriteString(stream, shown->name);
        D::WriteMatrix(stream, shown->local);
    };
    // A node the base skeleton lacks is written with its live pose, so that the file stays whole.
    for (size_t i = 0; i < live.size(); ++i)
        writeRecord(live[i], i < base.size() ? base[i] : live[i]);
    for (Transformer3D* node : live)
        writeRecord(node, node);
    // The root as it was loaded, then the joint the skeleton hangs from.
    BinaryRecord::Write(stream, static_cast<quint32>(root->loadedRootId));
    BinaryRecord::Write(stream, root->pelvisId);
}

// ---- Opening and probing ---------------------------------------------------------------------------

int Avatar::GetPoseFileVersion(const QString& path) const
{
    AvatarPoseFileDetail::PoseSource source;
    return source.Open(path) ? source.version : -1;
}

QString Avatar::GetPoseAvatarName(const QString& path) const
{
    const QString unreadable(QChar(0xFFFF));
    AvatarPoseFileDetail::PoseSource source;
    if (!source.Open(path))
        return unreadable;
    if (!vlAssert(source.version == kPoseFileVersion && !source.textMode))
        return unreadable;
    QString name;
    return ReadString(source.stream, name) ? name : unreadable;
}

AvatarRoot* Avatar::FindAvatarRootForPoseFile(const QString& path, bool* cancelled) const
{
    if (cancelled != nullptr)
        *cancelled = false;
    if (avatarNode == nullptr)
        return nullptr;
    const QString name = GetPoseAvatarName(path);
    std::vector<AvatarRoot*> matches;
    QStringList names;
    for (AvatarRoot* root : CollectAvatarRoots()) {
        if (root->GetAvatarId() == name) {
            matches.push_back(root);
            names.push_back(root->name);
        }
    }
    if (matches.size() <= 1)
        return matches.empty() ? nullptr : matches.front();
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    // No prompt: the window asks in its compact list of the names.
    const int chosen =
        mainFrame != nullptr ? mainFrame->AskChoice(QStringLiteral("Avatar Selection"), QString(), names, 0) : -1;
    if (chosen < 0 || static_cast<size_t>(chosen) >= matches.size()) {
        if (cancelled != nullptr)
            *cancelled = true;
        return nullptr;
    }
    return matches[static_cast<size_t>(chosen)];
}

// ---- Reading ---------------------------------------------------------------------------------------

bool Avatar::ReadPose(FILE* stream, int version, bool textMode, AvatarRoot* root, PoseReading& reading)
{
    namespace D = AvatarPoseFileDetail;
    if (version > kPoseFileVersion) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. The file was created in a higher version.")));
        return false;
    }
    if (version == D::kInvalidVersion) {
        ShowMessage(D::Tr(
            QT_TRANSLATE_NOOP("Avatar", "Failed to load the Pose file because this file is an invalid version.")));
        return false;
    }
    const auto corrupted = [] {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. Corrupted file.")));
        return false;
    };
    const auto tooMany = [](quint64 count) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("Avatar", "Failed to load. The pose file lists %1 joints; an avatar "
                                                      "holds at most %2."))
                        .arg(count)
                        .arg(kPoseMostJoints));
        return false;
    };
    // The text versions are text, the later ones binary; a file that mixes them is damaged.
    if (textMode != (version < D::kFirstBinaryVersion))
        return corrupted();

    std::vector<D::PoseRecord> base;
    std::vector<D::PoseRecord> current;
    if (textMode) {
        QByteArray rest;
        if (!D::ReadRest(stream, rest))
            return corrupted();
        PoseText text(std::move(rest));
        qint32 count = 0;
        if (version <= kPoseNamedJointsVersion) {
            if (!text.Literal("\nJointCount:") || !text.Int(count) || count < 0 ||
                count > text.Remaining() / D::kNamedTextRecordBytes)
                return corrupted();
            if (static_cast<quint32>(count) > kPoseMostJoints)
                return tooMany(static_cast<quint64>(count));
            std::map<QString, Transformer3D*> byName;
            if (avatarNode != nullptr)
                avatarNode->CollectByName(byName);
            std::vector<Transformer3D*> joints;
            std::vector<Matrix4> matrices;
            for (qint32 i = 0; i < count; ++i) {
                QByteArray word;
                Matrix4 matrix;
                if (!text.Word(word, D::kNameWidth) || !D::ReadMatrix(text, matrix))
                    return corrupted();
                if (version <= D::kLastMetreVersion) {
                    for (int t : {12, 13, 14})
                        matrix.m[t] *= 1000.0f;
                }
                QString name = QString::fromLocal8Bit(word);
                if (version <= D::kLastPlainNameVersion) {
                    if (name.contains(QLatin1String("Finger")))
                        continue;
                    name += QLatin1String("-node");
                }
                const auto found = byName.find(name);
                if (found == byName.end())
                    continue;
                joints.push_back(found->second);
                matrices.push_back(matrix);
            }
            // The whole file was read: only now does the avatar change.
            if (reading.transition) {
                reading.transitionJoints.insert(reading.transitionJoints.end(), joints.begin(), joints.end());
                reading.transitionTargets.insert(reading.transitionTargets.end(), matrices.begin(), matrices.end());
            } else {
                for (size_t i = 0; i < joints.size(); ++i)
                    joints[i]->SetLocalTransform(matrices[i]);
            }
            return true;
        }
        qint32 pelvisCount = 0;
        const bool skipPersp = version == D::kVersionWithPersp;
        if (!text.Literal("|^^|JointCount:") || !text.Int(count) || !text.Literal("|^^|PelvisCount:") ||
            !text.Int(pelvisCount) || !text.Literal("|^^|BasePose:|^^|") || count < 0 || pelvisCount < 0 ||
            count > text.Remaining() / D::kNamedTextRecordBytes || pelvisCount > text.Remaining() / 2)
            return corrupted();
        // The root and pelvis ids name joints too.
        if (static_cast<quint32>(std::max(count, pelvisCount)) > kPoseMostJoints)
            return tooMany(static_cast<quint64>(std::max(count, pelvisCount)));
        if (!D::ReadTextRecords(text, count, skipPersp, base) || !text.Literal("CurrentPose:|^^|") ||
            !D::ReadTextRecords(text, count, skipPersp, current) || !text.Literal("RootId:|^^|") ||
            !D::ReadTextIds(text, pelvisCount, reading.rootIds) || !text.Literal("PelvisId:|^^|") ||
            !D::ReadTextIds(text, pelvisCount, reading.pelvisIds))
            return corrupted();
    } else {
        if (version == kPoseFileVersion) {
            QString ignoredName;
            if (!ReadString(stream, ignoredName))
                return corrupted();
        }
        quint32 count = 0;
        quint32 pelvisCount = 1;
        if (!BinaryRecord::Read(stream, count) ||
            (version < kPoseFileVersion && !BinaryRecord::Read(stream, pelvisCount)) ||
            !BinaryRecord::Fits(stream, quint64(count) * 2, D::kBinaryRecordBytes))
            return corrupted();
        if (std::max(count, pelvisCount) > kPoseMostJoints)
            return tooMany(std::max(count, pelvisCount));
        if (!D::ReadBinaryRecords(stream, count, base) || !D::ReadBinaryRecords(stream, count, current) ||
            !BinaryRecord::Fits(stream, quint64(pelvisCount) * 2, sizeof(quint32)))
            return corrupted();
        for (std::vector<quint32>* ids : {&reading.rootIds, &reading.pelvisIds}) {
            ids->assign(pelvisCount, 0);
            for (quint32& id : *ids) {
                if (!BinaryRecord::Read(stream, id))
                    return corrupted();
            }
        }
    }

    std::vector<Matrix4> baseWorlds;
    std::vector<Matrix4> currentWorlds;
    D::SavedIds saved;
    reading.baseTree = D::BuildTree(
        base, [&base](size_t j) { return base[j].local; }, baseWorlds, saved);
    reading.currentTree = D::BuildTree(
        current, [&current](size_t j) { return current[j].local; }, currentWorlds, saved);
    if (!reading.retarget || root == nullptr || root->restSkeleton == nullptr || current.size() != base.size())
        return true;

    const std::unordered_set<quint32> pelvisSet(reading.pelvisIds.begin(), reading.pelvisIds.end());
    const bool oldForm = version < kPoseFileVersion;
    std::vector<Matrix4> retargetWorlds;
    reading.retargetTree = D::BuildTree(
        current,
        [&](size_t j) {
            if (oldForm && pelvisSet.count(current[j].ownId) != 0)
                return currentWorlds[j] * Matrix4Inverse(baseWorlds[j]);
            return current[j].local * Matrix4Inverse(base[j].local);
        },
        retargetWorlds, saved);
    // A file of no joint records builds no tree to retarget.
    if (reading.retargetTree == nullptr)
        return true;
    std::vector<Transformer3D*> rootNodes(reading.rootIds.size(), nullptr);
    std::vector<Transformer3D*> pelvisNodes(reading.pelvisIds.size(), nullptr);
    for (size_t l = 0; l < reading.rootIds.size(); ++l) {
        rootNodes[l] = D::FindSaved(saved, reading.rootIds[l]);
        pelvisNodes[l] = D::FindSaved(saved, reading.pelvisIds[l]);
    }
    root->restSkeleton->ResetWorldToIdentity();
    Transformer3D* retargetStart = oldForm ? D::LastChild(reading.retargetTree.get()) : reading.retargetTree.get();
    if (retargetStart == nullptr) {
        reading.retargetTree.reset();
        return true;
    }
    RetargetPose(version, root->restSkeleton.get(), root, retargetStart, pelvisNodes, rootNodes);
    return true;
}

void Avatar::RetargetPose(int version, Transformer3D* base, Transformer3D* live, Transformer3D* retarget,
                          const std::vector<Transformer3D*>& pelvisNodes, const std::vector<Transformer3D*>& rootNodes)
{
    namespace D = AvatarPoseFileDetail;
    if (base == nullptr || live == nullptr || retarget == nullptr || !vlAssert(pelvisNodes.size() == rootNodes.size()))
        return;
    const D::RetargetMarks marks =
        version >= kPoseFileVersion ? D::RetargetMarks{} : D::MarkRootChains(pelvisNodes, rootNodes);
    D::RetargetNode(version, base, live, retarget, pelvisNodes, marks);
}

void Avatar::ApplyPoseTree(Transformer3D* live, Transformer3D* pose, PoseReading* transition)
{
    namespace D = AvatarPoseFileDetail;
    if (live == nullptr || pose == nullptr)
        return;
    if (transition != nullptr) {
        transition->transitionJoints.push_back(live);
        transition->transitionTargets.push_back(pose->local);
    } else {
        live->SetLocalTransform(pose->local);
    }
    const size_t count = std::min(D::CountOwnChildren(live), pose->children.size());
    for (size_t i = 0; i < count; ++i)
        ApplyPoseTree(D::ChildAt(live, i), D::ChildAt(pose, i), transition);
}

bool Avatar::PoseKeepsBoneLengths(Transformer3D* baseTree, Transformer3D* currentTree,
                                  const std::vector<quint32>& rootIds, const std::vector<quint32>& pelvisIds)
{
    namespace D = AvatarPoseFileDetail;
    constexpr float kLengthTolerance = 0.1f;
    if (baseTree == nullptr || currentTree == nullptr || rootIds.size() != pelvisIds.size())
        return false;
    std::vector<Transformer3D*> baseNodes;
    std::vector<Transformer3D*> currentNodes;
    baseTree->CollectOwnNodes(baseNodes);
    currentTree->CollectOwnNodes(currentNodes);
    if (baseNodes.size() != currentNodes.size())
        return false;
    std::vector<float> baseLengths;
    std::vector<float> currentLengths;
    for (quint32 pelvisId : pelvisIds) {
        for (size_t i = 0; i < baseNodes.size(); ++i) {
            if (baseNodes[i]->sourceId != static_cast<qint32>(pelvisId))
                continue;
            D::CollectBoneLengths(baseNodes[i], baseLengths);
            D::CollectBoneLengths(currentNodes[i], currentLengths);
        }
    }
    if (baseLengths.size() != currentLengths.size())
        return false;
    for (size_t i = 0; i < baseLengths.size(); ++i) {
        if (std::fabs(baseLengths[i] - currentLengths[i]) > kLengthTolerance)
            return false;
    }
    return true;
}

// ---- Loading ---------------------------------------------------------------------------------------

bool Avatar::IsPoseCompatible(const QString& path, AvatarRoot* root)
{
    if (avatarNode == nullptr || root == nullptr)
        return false;
    AvatarPoseFileDetail::PoseSource source;
    if (!source.Open(path))
        return false;
    PoseReading reading;
    if (!ReadPose(source.stream, source.version, source.textMode, root, reading))
        return false;
    if (source.version < AvatarPoseFileDetail::kFirstTreeVersion)
        return true;
    if (reading.baseTree == nullptr || reading.currentTree == nullptr)
        return false;
    bool sameShape = true;
    Transformer3D::CompareHierarchyShape(root, reading.currentTree.get(), sameShape);
    return sameShape &&
           PoseKeepsBoneLengths(reading.baseTree.get(), reading.currentTree.get(), reading.rootIds, reading.pelvisIds);
}

bool Avatar::ReadsAsPose(const QString& path, AvatarRoot* root)
{
    AvatarPoseFileDetail::PoseSource source;
    if (!source.Open(path))
        return false;
    // Collected for a transition, the named joints of the oldest forms are not set.
    PoseReading reading;
    reading.transition = true;
    return ReadPose(source.stream, source.version, source.textMode, root, reading);
}

ArticulatedBodyAnimation* Avatar::LoadPose(const QString& path, AvatarRoot* root, bool transition, int mode)
{
    namespace D = AvatarPoseFileDetail;
    if (avatarNode == nullptr || root == nullptr || path == QLatin1String("NULL"))
        return nullptr;
    D::PoseSource source;
    if (!source.Open(path))
        return nullptr;
    ResetSkinHistory();
    PoseReading reading;
    reading.retarget = mode == 1;
    reading.transition = transition;
    if (!ReadPose(source.stream, source.version, source.textMode, root, reading))
        return nullptr;
    if (source.version >= D::kFirstTreeVersion) {
        Transformer3D* tree = mode == 1 ? reading.retargetTree.get() : reading.currentTree.get();
        if (source.version < kPoseFileVersion)
            tree = D::LastChild(tree);
        if (tree == nullptr)
            return nullptr;
        ApplyPoseTree(root, tree, transition ? &reading : nullptr);
    }
    CurrentFileRecords::Instance().pose.SetFile(path);
    if (transition)
        return new ArticulatedBodyAnimation(QStringLiteral("Transition"), reading.transitionJoints,
                                            reading.transitionTargets, kPoseTransitionLength);
    RefreshSkinning();
    // The arrangement volumes hang from the current avatar's joints by name.
    if (ArrangementLibrary* arrangements = Services::Get<ArrangementLibrary>()) {
        std::map<QString, Transformer3D*> joints;
        if (AvatarRoot* current = GetCurrentAvatarRoot())
            current->CollectByName(joints);
        for (Pan* pan : arrangements->Volumes()) {
            if (pan->jointName0 != pan->jointName1)
                pan->AttachToJoints(false, joints);
        }
    }
    RefreshAvatarTapes();
    if (IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        editor->RefreshAvatarDisplay();
    return nullptr;
}

} // namespace Velira
