// The fabric list and arrangement list records on the editor the program wires: the library's
// commands push them onto the pattern editor's stack, whose undo and redo drive them; fabric records
// go with the garment's records, arrangement records with the avatar's.
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/library/UnReAddFabric.h"
#include "engine/library/UnReChangeArrangementList.h"
#include "engine/material/Fabric.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/wiring/EngineWiring.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace {

// The search compares addresses and never reads through the pointer, so the tests can also ask
// about a fabric that has already been let go.
bool Listed(const Fabric* fabric)
{
    const FabricLibrary& shown = Library::GetShownFabrics();
    return std::find(shown.begin(), shown.end(), fabric) != shown.end();
}

} // namespace

TEST(WiredLibraryListRecords, AddedFabricIsUndoneAndRedoneAndGoesWithTheGarment)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    // The editor's stack may already hold records, so the counts below are taken relative to this
    // size.
    const std::size_t records = editor->undoStack.size();
    auto* fabric = new Fabric(Library::MakeNewElementName(ElementType::Fabric), false);
    // Copied now because the last check looks the fabric up after it is gone, when its own id can
    // no longer be read.
    const quint32 id = fabric->id;
    Library::AddFabric(fabric, true);
    ASSERT_EQ(editor->undoStack.size(), records + 1);
    ASSERT_NE(dynamic_cast<UnReAddFabric*>(editor->undoStack.back().get()), nullptr);
    EXPECT_TRUE(Listed(fabric));

    editor->Undo();
    EXPECT_FALSE(Listed(fabric));
    // Undo only takes the fabric off the list: it stays registered under its id, so redo can list
    // the same object again.
    EXPECT_EQ(ElementIdMap::Find(id), fabric);
    editor->Redo();
    EXPECT_TRUE(Listed(fabric));
    editor->Undo();

    // Clearing the garment's records lets go of the undone fabric, which nothing else uses.
    editor->RemoveGarmentUndoRecords();
    EXPECT_EQ(ElementIdMap::Find(id), nullptr);
    EXPECT_FALSE(Listed(fabric));
}

TEST(WiredLibraryListRecords, LoadedVolumesAreUndoneAndGoWithTheAvatar)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("volumes.pan"));
    // The volumes in use are kept to be put back after the file is written, so that the load
    // starts from them and undo has them to return to.
    const std::vector<Pan*> before = Library::CurrentPans();
    auto* saved = new Pan;
    Library::SetCurrentPans({saved});
    ASSERT_TRUE(Library::SaveArrangementBoundingVolume(path));
    Library::SetCurrentPans(before);

    const std::size_t records = editor->undoStack.size();
    ASSERT_TRUE(Library::LoadArrangementBoundingVolume(path, true));
    ASSERT_EQ(editor->undoStack.size(), records + 1);
    const std::vector<Pan*> loaded = Library::CurrentPans();
    ASSERT_EQ(loaded.size(), 1u);
    editor->RemoveGarmentUndoRecords();
    ASSERT_EQ(editor->undoStack.size(), records + 1) << "an avatar record outlives the garment's";

    editor->Undo();
    EXPECT_EQ(Library::CurrentPans(), before);
    editor->Redo();
    // The vectors hold pointers, so equality means that redo brings back the very objects the load
    // made, not new ones read from the file.
    EXPECT_EQ(Library::CurrentPans(), loaded);

    const quint32 loadedId = loaded.front()->id;
    // Redo left the loaded volume current. Setting the earlier ones directly adds no record and
    // leaves the loaded volume to the undo record, so clearing that record lets it go.
    Library::SetCurrentPans(before);
    editor->RemoveAvatarUndoRecords();
    EXPECT_EQ(editor->undoStack.size(), records);
    EXPECT_EQ(ElementIdMap::Find(loadedId), nullptr);
}
