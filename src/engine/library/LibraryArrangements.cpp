#include "engine/library/Library.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/ElementVector.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/StreamBytes.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/library/UnReChangeArrangementList.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/undo/Editor2D.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Velira {

namespace detail_library_arrangements {

constexpr std::int32_t kPanFileVersion = 3;
constexpr std::int32_t kPointFileVersion = 265;
// The fewest bytes of one binary record: a volume's three empty names, two matrices and five
// numbers; a point's two empty names, five numbers and two flags.
constexpr qint64 kSmallestPanRecord = 3 * 4 + 2 * 64 + 5 * 4;
constexpr qint64 kSmallestPointRecord = 2 * 4 + 5 * 4 + 2;

QString Tr(const char* text)
{
    return QCoreApplication::translate("Velira::Library", text);
}

// The current and the avatar's list of one kind, and every element either list or an undo step
// may still hold. pool owns; the lists and the steps hold references.
template <typename Item>
struct Lists
{
    ElementVector<Item*> current;
    ElementVector<Item*> avatar;
    ElementVector<Item*> pool{true};

    ~Lists() { Release(); }

    // The library takes over the elements it has not seen before.
    void Adopt(const std::vector<Item*>& items)
    {
        for (Item* item : items) {
            if (std::find(pool.begin(), pool.end(), item) == pool.end())
                pool.push_back(item);
        }
    }

    // Moves the list's references to the new elements.
    static void Replace(ElementVector<Item*>& list, const std::vector<Item*>& items)
    {
        for (Item* item : items)
            ++item->referCount;
        for (Item* item : list)
            item->MinusRefer();
        list.assign(items.begin(), items.end());
    }
    void Release()
    {
        current.clear();
        avatar.clear();
        for (Item* item : pool)
            if (item != nullptr)
                item->referCount = 0;
        pool.Clear();
    }
};

Lists<Pan>& Pans()
{
    static Lists<Pan> lists;
    return lists;
}

Lists<Arrangement>& Points()
{
    static Lists<Arrangement> lists;
    return lists;
}

// The shown flag: a volume's draw flag, a point's own flag.
bool IsShown(const Pan& pan)
{
    return pan.drawEnabled;
}
bool IsShown(const Arrangement& point)
{
    return point.shown;
}
void SetShown(Pan& pan, bool shown)
{
    pan.drawEnabled = shown;
}
void SetShown(Arrangement& point, bool shown)
{
    point.shown = shown;
}

template <typename Item>
void SetAllShown(const std::vector<Item*>& items, bool shown)
{
    for (Item* item : items)
        SetShown(*item, shown);
}

template <typename Item>
bool FirstShown(const std::vector<Item*>& items)
{
    return !items.empty() && IsShown(*items.front());
}

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

// An open arrangement file: the container's content stream, or the plain file (gzip files
// decompressed into a scratch file, which goes with the object).
class OpenedFile
{
public:
    OpenedFile(const QString& path, int kind)
        : container(path, FileInfoHeader::AccessCStream, kind, QStringLiteral("r"))
    {
        if (container.valid) {
            // A container whose content cannot be had is damaged (cut short, say).
            if (!container.GetContentStream(stream)) {
                stream = nullptr;
                ShowMessage(Tr(QT_TRANSLATE_NOOP("Velira::Library", "Failed to load. Corrupted file.")));
            }
            return;
        }
        GetTemporaryFilePath(path, scratch);
        bool wasGzip = false;
        plain.reset(OpenFileMaybeGzip(path, scratch, wasGzip));
        if (!wasGzip)
            scratch.clear();
        stream = plain.get();
    }
    ~OpenedFile()
    {
        plain.reset();
        if (!scratch.isEmpty())
            QFile::remove(scratch);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    FileInfoHeader container;
    FILE* stream = nullptr;

private:
    std::unique_ptr<FILE, FileCloser> plain;
    QString scratch;
};

// The text header of a volume file without container: "Velria Pan File Format <version>", a
// separator (a line break for version 1, "|^^|" after), the count and the separator again.
bool ReadPanTextHeader(FILE* stream, std::int32_t& version, std::int32_t& count)
{
    int readVersion = 0;
    if (std::fscanf(stream, "Velria Pan File Format %9d", &readVersion) != 1)
        return false;
    const auto separator = [&](int fileVersion) {
        if (fileVersion == 1)
            return std::fscanf(stream, " ") == 0;
        char text[5] = {};
        return std::fscanf(stream, " %4s", text) == 1 && std::string_view(text) == "|^^|";
    };
    int readCount = 0;
    if (!separator(readVersion) || std::fscanf(stream, "%9d", &readCount) != 1 || !separator(readVersion))
        return false;
    version = readVersion;
    count = readCount;
    return true;
}

// Whether count records can fit in what is left of the stream.
bool CountFits(FILE* stream, std::int32_t count, qint64 smallestRecord)
{
    if (count < 0)
        return false;
    const qint64 remaining = RemainingBytes(stream);
    return remaining < 0 || qint64(count) * smallestRecord <= remaining;
}

// Reads count records into new elements; none when a record is damaged.
template <typename Item, typename ReadRecord>
std::vector<std::unique_ptr<Item>> ReadRecords(std::int32_t count, const QString& progressText, ReadRecord readRecord)
{
    std::vector<std::unique_ptr<Item>> items;
    for (std::int32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<Item>();
        if (!readRecord(*item))
            return {};
        items.push_back(std::move(item));
        VLProgressManager::SetProgress(progressText, int(float(i) / float(count) * 95.0f + 5.0f));
    }
    return items;
}

// Makes the read elements the current list: one undo step with recordUndo, else the avatar's list
// as well. The shown state of the list before carries over.
template <typename Item>
void Install(Lists<Item>& lists, std::vector<std::unique_ptr<Item>> read, bool recordUndo, bool shown,
             const SelectionList& selectionBefore)
{
    std::vector<Item*> items;
    for (std::unique_ptr<Item>& item : read) {
        SetShown(*item, shown);
        items.push_back(item.get());
        lists.pool.push_back(item.release());
    }
    std::vector<Item*> before(lists.current.begin(), lists.current.end());
    Lists<Item>::Replace(lists.current, items);
    // What the file takes the place of leaves the selection with the list, so that no page goes on
    // showing and editing it; the record keeps the selection before for its undo.
    for (Item* old : before)
        if (old != nullptr && old->IsSelected() && std::find(items.begin(), items.end(), old) == items.end())
            old->Deselect();
    if (recordUndo) {
        SelectionList selectionAfter;
        Library::CollectSelectedElements(selectionAfter);
        // Without the editor's stack nothing is recorded.
        if (auto* editor = dynamic_cast<Editor2D*>(Services::Get<IFabricUndoStack>())) {
            using Record = std::conditional_t<std::is_same_v<Item, Pan>, UnReChangePan, UnReChangeArrangement>;
            editor->PushBackUndoStack(std::make_unique<Record>(std::move(before), selectionBefore, selectionAfter));
        }
    } else {
        Lists<Item>::Replace(lists.avatar, items);
    }
    Library::PurgeArrangementElements();
}

// Reads count records and, when every one is sound, makes them the current list and records the
// file; otherwise tells the user the file is damaged and changes nothing.
template <typename Item, typename ReadRecord>
bool ReadInto(Lists<Item>& lists, std::int32_t count, const QString& progressText, ReadRecord readRecord,
              bool recordUndo, bool shown, FileRecord& fileRecord, const QString& path)
{
    std::vector<std::unique_ptr<Item>> read = ReadRecords<Item>(count, progressText, readRecord);
    if (std::ssize(read) != count) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("Velira::Library", "Failed to load. Corrupted file.")));
        return false;
    }
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Install(lists, std::move(read), recordUndo, shown, selectionBefore);
    fileRecord.SetFile(path);
    return true;
}

template <typename Item>
bool Save(const QString& path, int kind, std::int32_t version, const std::vector<Item*>& items)
{
    // A save that fails keeps the file that stood at path.
    QString cause;
    const bool written = FileInfoHeader::WriteContentStream(
        path, kind,
        [&](FILE* stream) {
            BinaryRecord::Write(stream, version);
            BinaryRecord::Write(stream, static_cast<std::int32_t>(items.size()));
            for (const Item* item : items)
                item->Write(stream);
        },
        &cause);
    if (!written)
        ShowSaveFailure(path, cause);
    return written;
}

template <typename Item>
void Remove(Lists<Item>& lists, const std::vector<Item*>& items)
{
    std::vector<Item*> kept = lists.current;
    for (Item* item : items) {
        const auto found = std::find(kept.begin(), kept.end(), item);
        if (found != kept.end())
            kept.erase(found);
    }
    Lists<Item>::Replace(lists.current, kept);
    Library::PurgeArrangementElements();
    // What stays is shown, so that the user sees what the deletion left.
    SetAllShown(kept, true);
}

// The joints of the current avatar by name; empty without an avatar.
std::map<QString, Transformer3D*> AvatarJoints()
{
    std::map<QString, Transformer3D*> joints;
    if (AvatarRoot* root = Library::GetAvatar().GetCurrentAvatarRoot())
        root->CollectByName(joints);
    return joints;
}

// The library as the volumes and points see it.
class Link : public ArrangementLibrary
{
public:
    const std::vector<Pan*>& Volumes() const override { return Pans().current; }
    const std::vector<Arrangement*>& Points() const override { return detail_library_arrangements::Points().current; }
    int UnitMode() const override { return int(Library::GetState().lengthUnit); }
    int DefaultArrangementType() const override { return Library::GetState().arrangementType; }
    Transformer3D* AvatarRootNode() const override { return Library::GetAvatar().GetCurrentAvatarRoot(); }
    void CollectSelectedElements(SelectionList& selection) override { Library::CollectSelectedElements(selection); }
    void DeselectAll() override { Library::DeselectAll(); }
};

} // namespace detail_library_arrangements

namespace arr = detail_library_arrangements;

const std::vector<Pan*>& Library::CurrentPans()
{
    return arr::Pans().current;
}

const std::vector<Pan*>& Library::AvatarPans()
{
    return arr::Pans().avatar;
}

const std::vector<Arrangement*>& Library::CurrentArrangements()
{
    return arr::Points().current;
}

void Library::SetCurrentPans(const std::vector<Pan*>& pans)
{
    arr::Pans().Adopt(pans);
    arr::Lists<Pan>::Replace(arr::Pans().current, pans);
    PurgeArrangementElements();
}

void Library::SetCurrentArrangements(const std::vector<Arrangement*>& points)
{
    arr::Points().Adopt(points);
    arr::Lists<Arrangement>::Replace(arr::Points().current, points);
    PurgeArrangementElements();
}

void Library::PurgeArrangementElements()
{
    DeleteUnreferencedElements(arr::Pans().pool);
    DeleteUnreferencedElements(arr::Points().pool);
}

bool Library::LoadArrangementBoundingVolume(const QString& path, bool recordUndo)
{
    const QString progressText = arr::Tr(QT_TRANSLATE_NOOP("Velira::Library", "Load Arrangement Bounding Volume"));
    arr::OpenedFile file(path, FileKindNumber::PAN);
    if (file.stream == nullptr)
        return false;
    VLProgressManager::SetProgress(progressText, 5);
    std::int32_t version = 0;
    std::int32_t count = 0;
    const bool headerRead = file.container.valid
                                ? BinaryRecord::Read(file.stream, version) && BinaryRecord::Read(file.stream, count)
                                : arr::ReadPanTextHeader(file.stream, version, count);
    if (headerRead && version >= 4) {
        ShowMessage(
            arr::Tr(QT_TRANSLATE_NOOP("Velira::Library", "Failed to load. The file was created in a higher version.")));
        return false;
    }
    // A text record takes at least a few bytes; a binary one its fixed fields.
    if (!headerRead || version < 1 || !arr::CountFits(file.stream, count, version > 2 ? arr::kSmallestPanRecord : 8)) {
        ShowMessage(arr::Tr(QT_TRANSLATE_NOOP("Velira::Library", "Failed to load. Corrupted file.")));
        return false;
    }
    const std::map<QString, Transformer3D*> joints = arr::AvatarJoints();
    return arr::ReadInto(
        arr::Pans(), count, progressText, [&](Pan& pan) { return pan.Read(file.stream, version, joints); }, recordUndo,
        ArePansShown(), GetCurrentFile(CurrentFile::ArrangementVolumes), path);
}

bool Library::LoadArrangementPoint(const QString& path, bool recordUndo)
{
    const QString progressText = arr::Tr(QT_TRANSLATE_NOOP("Velira::Library", "Load Arrangement Point"));
    arr::OpenedFile file(path, FileKindNumber::ARR);
    if (file.stream == nullptr)
        return false;
    VLProgressManager::SetProgress(progressText, 5);
    std::int32_t version = 0;
    std::int32_t count = 0;
    const bool versionRead = BinaryRecord::Read(file.stream, version);
    if (versionRead && version > arr::kPointFileVersion) {
        ShowMessage(arr::Tr(QT_TRANSLATE_NOOP(
            "Velira::Library", "Failed to load the Arrangement file. The file was created in a higher version.")));
        return false;
    }
    if (!versionRead || version < 0 || !BinaryRecord::Read(file.stream, count) ||
        !arr::CountFits(file.stream, count, version >= 50 ? arr::kSmallestPointRecord : 8)) {
        ShowMessage(arr::Tr(QT_TRANSLATE_NOOP("Velira::Library", "Failed to load. Corrupted file.")));
        return false;
    }
    return arr::ReadInto(
        arr::Points(), count, progressText, [&](Arrangement& point) { return point.Read(file.stream, version); },
        recordUndo, AreArrangementsShown(), GetCurrentFile(CurrentFile::ArrangementPoints), path);
}

bool Library::SaveArrangementBoundingVolume(const QString& path)
{
    if (!arr::Save(path, FileKindNumber::PAN, arr::kPanFileVersion, arr::Pans().current))
        return false;
    GetCurrentFile(CurrentFile::ArrangementVolumes).SetFile(path);
    return true;
}

bool Library::SaveArrangementPoint(const QString& path)
{
    if (!arr::Save(path, FileKindNumber::ARR, arr::kPointFileVersion, arr::Points().current))
        return false;
    GetCurrentFile(CurrentFile::ArrangementPoints).SetFile(path);
    return true;
}

Pan* Library::FindPanByName(const QString& name)
{
    for (Pan* pan : arr::Pans().current) {
        if (pan->name == name)
            return pan;
    }
    return nullptr;
}

void Library::ReattachPansByName()
{
    const std::map<QString, Transformer3D*> joints = arr::AvatarJoints();
    for (Pan* pan : arr::Pans().current) {
        if (pan->jointName0 != pan->jointName1)
            pan->AttachToJoints(false, joints);
    }
}

void Library::RemovePans(const std::vector<Pan*>& pans)
{
    arr::Remove(arr::Pans(), pans);
}

void Library::RemoveArrangements(const std::vector<Arrangement*>& points)
{
    arr::Remove(arr::Points(), points);
}

void Library::SetPansShown(bool shown)
{
    arr::SetAllShown(arr::Pans().current, shown);
}

void Library::SetArrangementsShown(bool shown)
{
    arr::SetAllShown(arr::Points().current, shown);
}

bool Library::ArePansShown()
{
    return arr::FirstShown(arr::Pans().current);
}

bool Library::AreArrangementsShown()
{
    return arr::FirstShown(arr::Points().current);
}

void Library::DrawPans()
{
    for (const Pan* pan : arr::Pans().current)
        pan->DrawVolume();
}

void Library::DrawArrangements()
{
    for (const Arrangement* point : arr::Points().current)
        point->DrawPoint(GetState().arrangementPointRadius);
}

ArrangementLibrary& Library::GetArrangementLink()
{
    static arr::Link link;
    return link;
}

void Library::ForgetArrangements()
{
    // Nothing goes on showing and editing what leaves: the selection lets go of it, as a file's
    // load does.
    for (Pan* pan : arr::Pans().current)
        if (pan != nullptr && pan->IsSelected())
            pan->Deselect();
    for (Arrangement* point : arr::Points().current)
        if (point != nullptr && point->IsSelected())
            point->Deselect();
    arr::Lists<Pan>::Replace(arr::Pans().current, {});
    arr::Lists<Pan>::Replace(arr::Pans().avatar, {});
    arr::Lists<Arrangement>::Replace(arr::Points().current, {});
    arr::Lists<Arrangement>::Replace(arr::Points().avatar, {});
    PurgeArrangementElements();
}

void Library::ReleaseArrangements()
{
    arr::Pans().Release();
    arr::Points().Release();
}

} // namespace Velira
