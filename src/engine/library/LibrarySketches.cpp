// The sketch editors the library owns: which one is current, their edit mode, and the sketch block
// of the garment stream.
#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Velira {

namespace detail_sketches {

// A null editor also gives -1, since AddSketchEditor keeps nulls out of the list. WriteSketches
// stores that -1 as "no current editor".
std::ptrdiff_t PositionOf(const std::vector<std::unique_ptr<ISketchEditor>>& editors, const ISketchEditor* editor)
{
    const auto found = std::find_if(editors.begin(), editors.end(),
                                    [editor](const std::unique_ptr<ISketchEditor>& e) { return e.get() == editor; });
    return found == editors.end() ? -1 : found - editors.begin();
}

// The result is always false, so a reader can show the message and fail in one expression.
bool RefuseCorrupted()
{
    ShowMessage(QCoreApplication::translate("Library", "Failed to load. Corrupted file."));
    return false;
}

} // namespace detail_sketches

using namespace detail_sketches;

// The library takes ownership and hands back a plain pointer, which stays valid while the list
// grows because only the owning pointers move. The editor is neither made current nor put under
// the design node here; ReadSketches does both itself.
ISketchEditor* Library::AddSketchEditor(std::unique_ptr<ISketchEditor> editor)
{
    if (editor == nullptr)
        return nullptr;
    sketchEditors.push_back(std::move(editor));
    return sketchEditors.back().get();
}

void Library::SetEditMode(int mode)
{
    // The mode is also kept in the state, because ReadSketchRecords hands it to the editors it
    // reads later.
    GetState().sketchEditMode = mode;
    for (const auto& editor : sketchEditors) {
        editor->ResetInteraction();
        editor->SetEditMode(mode);
    }
}

// Passing null, or an editor that is not listed, deselects every editor but leaves current2DEditor
// as it was; callers that want none current clear it themselves.
void Library::SetCurrentSketchEditor(ISketchEditor* editor)
{
    // The thumbnail is updated while current2DEditor still names the editor being left.
    if (current2DEditor != nullptr && current2DEditor != editor) {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->UpdateSketchThumbnail();
        current2DEditor->HideComments();
    }
    for (const auto& listed : sketchEditors) {
        if (listed.get() == editor) {
            listed->GetNode().Select();
            current2DEditor = listed.get();
        } else {
            listed->DeselectItems();
            listed->GetNode().Deselect();
        }
    }
}

void Library::DeselectSketchEditors()
{
    for (const auto& editor : sketchEditors)
        editor->GetNode().Deselect();
    current2DEditor = nullptr;
}

void Library::DeleteSketchEditor(ISketchEditor* editor)
{
    const std::ptrdiff_t position = PositionOf(sketchEditors, editor);
    if (position < 0)
        return;
    // The node belongs to the editor, so it must leave the design node before the erase below
    // destroys it.
    if (sketchDesignNode != nullptr)
        sketchDesignNode->RemoveChild(&editor->GetNode());
    // This is worked out before the erase changes the size. Of three editors, deleting position 1
    // makes the one that followed it current, now at position 1; deleting position 2 makes the new
    // last one current.
    const bool wasLast = std::size_t(position) + 1 == sketchEditors.size();
    // Cleared before the erase, so that SetCurrentSketchEditor does not call into a destroyed
    // editor.
    if (current2DEditor == editor)
        current2DEditor = nullptr;
    sketchEditors.erase(sketchEditors.begin() + position);
    if (sketchEditors.empty())
        return;
    SetCurrentSketchEditor(wasLast ? sketchEditors.back().get() : sketchEditors[std::size_t(position)].get());
}

void Library::ClearSketches()
{
    if (sketchDesignNode != nullptr) {
        // The children are copied first, because detaching one changes the list being walked.
        const std::vector<Transformer*> children(sketchDesignNode->children.begin(), sketchDesignNode->children.end());
        for (Transformer* child : children) {
            const bool isSketch = dynamic_cast<ISketchEditor*>(child) != nullptr;
            if (vlAssert(isSketch, __FILE__, __LINE__))
                child->DetachFromParent();
        }
    }
    // The editors are destroyed only after their nodes have left the design node, which would
    // otherwise keep pointers to them.
    sketchEditors.clear();
    current2DEditor = nullptr;
}

void Library::HideSketchComments()
{
    for (const auto& editor : sketchEditors)
        editor->HideComments();
}

// The block is the editor count, the editors' records and then the current position;
// ReadSketchRecords reads the same order.
void Library::WriteSketches(FILE* file)
{
    BinaryRecord::Write(file, qint32(sketchEditors.size()));
    for (const auto& editor : sketchEditors)
        editor->Write(file);
    BinaryRecord::Write(file, qint32(PositionOf(sketchEditors, current2DEditor)));
}

bool Library::ReadSketches(FILE* file, unsigned int version, Camera* camera, bool merge)
{
    // The whole block is read before the library takes any of it: a damaged one changes nothing.
    std::vector<std::unique_ptr<ISketchEditor>> read;
    qint32 current = -1;
    if (!ReadSketchRecords(file, version, camera, read, current))
        return RefuseCorrupted();
    if (!merge)
        ClearSketches();
    // The stored position counts from the block's first editor, so a merge has to shift it: with 2
    // editors already held, a stored 1 means index 3.
    const std::size_t before = sketchEditors.size();
    for (std::unique_ptr<ISketchEditor>& editor : read) {
        ISketchEditor* added = AddSketchEditor(std::move(editor));
        SetCurrentSketchEditor(added);
        if (sketchDesignNode != nullptr)
            sketchDesignNode->AddChild(&added->GetNode());
    }
    if (current != -1)
        current2DEditor = sketchEditors[before + std::size_t(current)].get();
    else if (!merge)
        current2DEditor = nullptr;
    // The loop left the last added editor's node selected; this moves the selection to the editor
    // that ends up current, or clears it when there is none.
    SetCurrentSketchEditor(current2DEditor);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->UnselectAllSketches();
    return true;
}

// The records are read as for loading and then dropped, so the library's editors stay as they are,
// while the file position moves on.
bool Library::CheckSketches(FILE* file, unsigned int version, Camera* camera)
{
    std::vector<std::unique_ptr<ISketchEditor>> read;
    qint32 current = -1;
    return ReadSketchRecords(file, version, camera, read, current) || RefuseCorrupted();
}

// On failure the output list may hold the editors read so far. Both callers drop it, which
// destroys them.
bool Library::ReadSketchRecords(FILE* file, unsigned int version, Camera* camera,
                                std::vector<std::unique_ptr<ISketchEditor>>& read, qint32& current)
{
    qint32 count = 0;
    // Every record takes at least a byte, and the current position follows them.
    if (!BinaryRecord::Read(file, count) || count < 0 || !BinaryRecord::Fits(file, quint64(count) + 4, 1))
        return false;
    const SketchEditorReader reader = Services::Get<SketchEditorReader>();
    // An empty block needs no reader, so it loads even where none is registered.
    if (count > 0 && reader == nullptr)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        std::unique_ptr<ISketchEditor> editor = reader(file, version, camera, GetState().sketchEditMode);
        if (editor == nullptr)
            return false;
        read.push_back(std::move(editor));
    }
    current = -1;
    if (!BinaryRecord::Read(file, current))
        return false;
    // A position outside the block can only come from a damaged file.
    return current == -1 || (current >= 0 && std::size_t(current) < read.size());
}

} // namespace Velira
