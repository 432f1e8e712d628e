// The avatar root's measures and avatar tapes: adding what the tools finish, deleting, showing and
// drawing them, their files, and refreshing them on the mesh.
#include <GL/glew.h>

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Services.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/IAvatarMeasureUndo.h"
#include "engine/avatar/LinearAvatarTape.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/shape/MatMesh.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>

namespace Velira {

namespace AvatarRootMeasuresDetail {

// The version the writers give measure and avatar tape files.
constexpr std::int32_t kFileVersion = 4;
// The smallest record any version holds: a tape without control points (kind, empty name,
// measurement type, count).
constexpr quint64 kSmallestRecordBytes = 4 + 4 + 4 + 4;

// A selection record for every selected live element.
SelectionList TakeSelection()
{
    SelectionList selection;
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        if (element != nullptr && ElementIdMap::IsLive(element, id) && element->IsSelected())
            selection.emplace_back(element);
    }
    return selection;
}

// Measures that leave the avatar's lists (deleted, or replaced by a file's) are deselected: the
// selection, and the page the main window shows for it, holds only what the avatar shows. An undo
// selects them again from the selection it took before the change.
template <class Iterator>
void LetGoOf(Iterator first, Iterator last)
{
    for (Iterator at = first; at != last; ++at)
        if (*at != nullptr)
            (*at)->Deselect();
}

void Record(MeasureListChange change, bool avatarTape)
{
    IAvatarMeasureUndo* undo = Services::Get<IAvatarMeasureUndo>();
    if (undo == nullptr)
        return;
    if (avatarTape)
        undo->RecordAvatarTapeChange(std::move(change));
    else
        undo->RecordMeasureChange(std::move(change));
}

// Draws each measure of the list in its draw type with the measure drawing state, which is restored
// afterwards.
template <class DrawOne>
void DrawList(const ElementVector<Measure*>& list, DrawOne drawOne)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glLineWidth(2.0f);
    glDisable(GL_LIGHTING);
    glPointSize(5.0f);
    for (Measure* measure : list) {
        if (measure != nullptr)
            drawOne(*measure, measure->GetDrawType());
    }
    glPopAttrib();
}

template <class Kind>
std::unique_ptr<Measure> ReadAs(FILE* stream, int version, Mesh* mesh)
{
    auto measure = std::make_unique<Kind>(mesh);
    if (!measure->Read(stream, version))
        return nullptr;
    return measure;
}

// One record: its kind chooses the class (in a measure file 1 tape, 2 circumference, 3 height and
// anything else a circumference avatar tape; in an avatar tape file 4 a circumference avatar tape
// and anything else a linear one). None when the record is cut.
std::unique_ptr<Measure> ReadRecord(FILE* stream, int version, bool avatarTapeFile, Mesh* mesh)
{
    std::int32_t kind = 0;
    if (!BinaryRecord::Read(stream, kind))
        return nullptr;
    if (avatarTapeFile)
        return kind == Measure::KindCircumAvatarTape ? ReadAs<CircumAvatarTape>(stream, version, mesh)
                                                     : ReadAs<LinearAvatarTape>(stream, version, mesh);
    switch (kind) {
    case Measure::KindTape:
        return ReadAs<TapeMeasure>(stream, version, mesh);
    case Measure::KindCircumference:
        return ReadAs<CircumMeasure>(stream, version, mesh);
    case Measure::KindHeight:
        return ReadAs<HeightMeasure>(stream, version, mesh);
    default:
        return ReadAs<CircumAvatarTape>(stream, version, mesh);
    }
}

// The record count and every record, or false (with nothing kept) when the count cannot fit in the
// stream or a record is cut.
bool ReadRecords(FILE* stream, int version, bool avatarTapeFile, Mesh* mesh,
                 std::vector<std::unique_ptr<Measure>>& read)
{
    std::int32_t count = 0;
    if (!BinaryRecord::Read(stream, count) || count < 0 ||
        !BinaryRecord::Fits(stream, static_cast<quint64>(count), kSmallestRecordBytes))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<Measure> measure = ReadRecord(stream, version, avatarTapeFile, mesh);
        if (measure == nullptr) {
            read.clear();
            return false;
        }
        read.push_back(std::move(measure));
    }
    return true;
}

void ShowCorrupted()
{
    ShowMessage(QCoreApplication::translate("AvatarRoot", "Failed to load. Corrupted file."));
}

void Save(const QString& path, int fileKind, const AvatarRoot& root, const ElementVector<Measure*>& list,
          FileRecord& current)
{
    // A save that fails keeps the file that stood at path.
    QString cause;
    const bool written = FileInfoHeader::WriteContentStream(
        path, fileKind,
        [&](FILE* stream) {
            const SkinController* skin = root.mainSkinController;
            BinaryRecord::Write(stream, kFileVersion);
            WriteString(stream, root.avatarId);
            BinaryRecord::Write(stream, static_cast<std::int32_t>(skin != nullptr ? skin->vertexCount : 0));
            BinaryRecord::Write(stream, static_cast<std::int32_t>(skin != nullptr ? skin->triangleCount : 0));
            BinaryRecord::Write(stream, static_cast<std::int32_t>(list.size()));
            for (const Measure* measure : list)
                measure->WriteBinary(stream);
        },
        &cause);
    if (!written) {
        ShowSaveFailure(path, cause);
        return;
    }
    current.SetFile(path);
}

void EmptyAndRecompute(Measure& measure)
{
    measure.committedPaths[Measure::kBasic].clear();
    measure.committedPaths[Measure::kSurface].clear();
    measure.Recompute();
}

void FollowMesh(Measure& measure)
{
    measure.UpdatePickedPoints();
    measure.UpdatePathsFromMesh();
}

} // namespace AvatarRootMeasuresDetail

using namespace AvatarRootMeasuresDetail;

void AvatarRoot::AddToMeasureList(std::unique_ptr<Measure> made, bool avatarTape)
{
    ElementVector<Measure*>& list = avatarTape ? avatarTapes : measures;
    MeasureListChange change;
    change.root = this;
    change.before = TakeSelection();
    change.oldList = list;
    Measure* added = made.release();
    (avatarTape ? ownedAvatarTapes : ownedMeasures).push_back(added);
    ElementIdMap::DeselectAll();
    list.push_back(added);
    added->Select();
    change.added = {added};
    change.after = TakeSelection();
    Record(std::move(change), avatarTape);
}

void AvatarRoot::AddTapeMeasure(const TapeMeasure& working)
{
    auto tape = std::make_unique<TapeMeasure>(mainSkinController);
    tape->CopyFrom(working);
    AddToMeasureList(std::move(tape), false);
}

void AvatarRoot::AddCircumMeasure(const CircumMeasure& working)
{
    auto girth = std::make_unique<CircumMeasure>(mainSkinController);
    girth->CopyFrom(working);
    AddToMeasureList(std::move(girth), false);
}

void AvatarRoot::AddHeightMeasure(const HeightMeasure& working)
{
    auto height = std::make_unique<HeightMeasure>(mainSkinController);
    height->CopyFrom(working);
    AddToMeasureList(std::move(height), false);
}

void AvatarRoot::AddLinearAvatarTape(const TapeMeasure& working)
{
    auto tape = std::make_unique<LinearAvatarTape>(mainSkinController);
    tape->CopyFrom(working);
    tape->SetMeasurementType(Measure::kSurface);
    AddToMeasureList(std::move(tape), true);
}

void AvatarRoot::AddCircumAvatarTape(const CircumMeasure& working)
{
    auto tape = std::make_unique<CircumAvatarTape>(mainSkinController);
    tape->CopyFrom(working);
    tape->SetMeasurementType(Measure::kSurface);
    AddToMeasureList(std::move(tape), true);
}

void AvatarRoot::GetSelectedMeasures(std::vector<Measure*>& selectedMeasures) const
{
    for (Measure* measure : measures) {
        if (measure != nullptr && measure->IsSelected())
            selectedMeasures.push_back(measure);
    }
}

bool AvatarRoot::ShowSelectedMeasures(bool show)
{
    std::vector<Measure*> changed;
    for (Measure* measure : measures) {
        if (measure != nullptr && measure->IsSelected() && measure->shown != show) {
            measure->shown = show;
            changed.push_back(measure);
        }
    }
    if (changed.empty())
        return false;
    if (IAvatarMeasureUndo* undo = Services::Get<IAvatarMeasureUndo>())
        undo->RecordShowHideMeasures(changed);
    return true;
}

void AvatarRoot::DeleteSelectedFromList(bool avatarTape)
{
    ElementVector<Measure*>& list = avatarTape ? avatarTapes : measures;
    MeasureListChange change;
    change.root = this;
    change.before = TakeSelection();
    change.oldList = list;
    // The selected ones go to the end, in their order, the others keep theirs.
    const auto kept = std::stable_partition(
        list.begin(), list.end(), [](const Measure* measure) { return measure == nullptr || !measure->IsSelected(); });
    // Nothing selected, nothing deleted: no step to undo (the Delete entry asks each list in turn).
    if (kept == list.end())
        return;
    LetGoOf(kept, list.end());
    list.erase(kept, list.end());
    change.after = TakeSelection();
    Record(std::move(change), avatarTape);
}

void AvatarRoot::DeleteSelectedMeasures()
{
    DeleteSelectedFromList(false);
}

void AvatarRoot::DeleteSelectedAvatarTapes()
{
    DeleteSelectedFromList(true);
}

void AvatarRoot::DrawMeasures()
{
    if (!Avatar::Instance().measuresShown)
        return;
    DrawList(measures, [](Measure& measure, int drawType) { measure.Draw(drawType); });
}

void AvatarRoot::DrawAvatarTapes()
{
    const Avatar& avatar = Avatar::Instance();
    const Transformer3D* avatarNode = avatar.GetAvatarNode();
    // The tapes lie on this avatar's body: they go with it when Show Avatar hides this root, not
    // only when the whole avatar node is hidden.
    if (!avatar.avatarTapesShown || (avatarNode != nullptr && !avatarNode->displayed) || IsSubtreeHidden())
        return;
    // The clicked points show while the 3D window's current tool is the avatar tape tool.
    constexpr int kAvatarTapeTool = 29;
    const bool editing = MatMesh::currentToolId == kAvatarTapeTool;
    DrawList(avatarTapes, [editing](Measure& tape, int drawType) { tape.DrawAsAvatarTape(drawType, editing); });
}

void AvatarRoot::SaveMeasures(const QString& path) const
{
    Save(path, FileKindNumber::MEA, *this, measures, CurrentFileRecords::Instance().measure);
}

void AvatarRoot::SaveAvatarTapes(const QString& path) const
{
    Save(path, FileKindNumber::TAP, *this, avatarTapes, CurrentFileRecords::Instance().avatarTape);
}

bool AvatarRoot::ReadMeasures(FILE* stream, int version, bool recordUndo)
{
    std::vector<std::unique_ptr<Measure>> read;
    if (!ReadRecords(stream, version, false, mainSkinController, read)) {
        ShowCorrupted();
        return false;
    }
    MeasureListChange change;
    change.root = this;
    change.before = TakeSelection();
    change.oldList = measures;
    LetGoOf(measures.begin(), measures.end());
    measures.clear();
    change.after = TakeSelection();
    for (std::unique_ptr<Measure>& measure : read) {
        measures.push_back(measure.get());
        ownedMeasures.push_back(measure.release());
    }
    if (recordUndo) {
        change.added.assign(measures.begin(), measures.end());
        Record(std::move(change), false);
    }
    if (mainSkinController != nullptr) {
        if (version != 0)
            RefreshMeasures();
        else
            RefreshLegacyMeasures();
    }
    return true;
}

bool AvatarRoot::ReadAvatarTapes(FILE* stream, int version)
{
    std::vector<std::unique_ptr<Measure>> read;
    if (!ReadRecords(stream, version, true, mainSkinController, read)) {
        ShowCorrupted();
        return false;
    }
    LetGoOf(avatarTapes.begin(), avatarTapes.end());
    avatarTapes.clear();
    for (std::unique_ptr<Measure>& tape : read) {
        avatarTapes.push_back(tape.get());
        ownedAvatarTapes.push_back(tape.release());
    }
    if (mainSkinController != nullptr)
        RefreshLoadedAvatarTapes();
    return true;
}

void AvatarRoot::RefreshMeasures()
{
    for (Measure* measure : measures) {
        if (measure != nullptr)
            EmptyAndRecompute(*measure);
    }
}

void AvatarRoot::RefreshLegacyMeasures()
{
    // Their paths were read as triangles and weights only: they are placed as after a body change.
    FitMeasuresToBody();
}

void AvatarRoot::FitMeasuresToBody()
{
    for (Measure* measure : measures) {
        if (measure == nullptr)
            continue;
        if (dynamic_cast<HeightMeasure*>(measure) != nullptr)
            EmptyAndRecompute(*measure);
        else
            FollowMesh(*measure);
    }
}

void AvatarRoot::RefreshLoadedAvatarTapes()
{
    for (Measure* tape : avatarTapes) {
        if (tape != nullptr)
            EmptyAndRecompute(*tape);
    }
}

void AvatarRoot::RefreshAvatarTapes()
{
    for (Measure* tape : avatarTapes) {
        if (tape != nullptr)
            FollowMesh(*tape);
    }
}

} // namespace Velira
