// Fabrics dropped on the 2D window's pieces: the piece under the drop decides the selection, every
// selected piece beside it takes the fabric in one undo step, pieces without a library fabric of
// their own keep theirs, and a fabric file equal to a listed fabric brings no second copy.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/camera/Camera.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <vector>

using namespace Velira;

namespace {

// Two pieces side by side and a second fabric in the library's list; a pixel is 1 mm.
struct DropBoard : PatternEditorTest::EditorBoard
{
    DropBoard()
    {
        camera.halfWidth = 500.f;
        camera.viewportWidth = 1000;
        editor.camera = &camera;
        left = AddPanel(0);
        right = AddPanel(200);
        first = left->GetFabric();
        second = new Fabric(QStringLiteral("Denim"), false);
        second->SetStretchWeft(777.f);
        Library::AddFabric(second, false);
    }
    ~DropBoard() { editor.camera = nullptr; }
    // Fabric commands record on this editor's stack.
    ScopedService<IFabricUndoStack> undoSlot{&editor};
    Camera camera;
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    Fabric* first = nullptr;
    Fabric* second = nullptr;
};

struct FileFrame : MainFrameBase
{};

} // namespace

// On an unselected piece the selection becomes that piece alone and only it changes; on a selected
// piece every selected piece changes in the same step; undo gives each its fabric back.
TEST(PatternEditorFabricDrop, TheSelectionDecidesWhatChanges)
{
    DropBoard board;
    board.right->Select();
    board.editor.DropFabric(board.second, {50, 40});
    EXPECT_EQ(board.left->GetFabric(), board.second);
    EXPECT_EQ(board.right->GetFabric(), board.first);
    EXPECT_TRUE(board.left->IsSelected());
    EXPECT_FALSE(board.right->IsSelected());
    ASSERT_EQ(board.Records(), 1);

    board.right->Select();
    board.editor.DropFabric(board.first, {250, 40});
    EXPECT_EQ(board.left->GetFabric(), board.first);
    EXPECT_EQ(board.right->GetFabric(), board.first);
    ASSERT_EQ(board.Records(), 2);
    board.editor.Undo();
    EXPECT_EQ(board.left->GetFabric(), board.second);
    EXPECT_EQ(board.right->GetFabric(), board.first);

    // A fabric every target has already still makes its step.
    board.editor.DropFabric(board.second, {50, 40});
    EXPECT_EQ(board.Records(), 2);
    EXPECT_TRUE(board.messages.shown.empty());
}

// Off every piece the user is told; on a graphic nothing happens and nothing is said; a selected
// piece without a library fabric of its own beside the target keeps its fabric.
TEST(PatternEditorFabricDrop, MissesGraphicsAndButtonsAreLeftAlone)
{
    DropBoard board;
    board.editor.DropFabric(board.second, {500, 500});
    ASSERT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.messages.shown.front().request.text, "Fabric must be placed on patterns.");
    EXPECT_EQ(board.Records(), 0);

    auto* graphic = new PrintTexture(board.left, 20.f, 20.f, vec2(50, 40), false, false);
    board.left->OwnedPrintTextures.push_back(graphic);
    board.left->PrintTextures.push_back(graphic);
    graphic->UpdateBounds(false);
    board.editor.DropFabric(board.second, {50, 40});
    EXPECT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.Records(), 0);
    EXPECT_EQ(board.left->GetFabric(), board.first);

    board.right->hasNoFabric = true;
    board.right->Select();
    board.editor.DropFabric(board.second, {250, 40});
    EXPECT_EQ(board.right->GetFabric(), board.first);
    board.right->hasNoFabric = false;
}

// A fabric file equal to a fabric of the list re-points the piece to the listed one; the list does not
// grow, and undo gives the piece its fabric back.
TEST(PatternEditorFabricDrop, AnEqualFabricFileReusesTheListedFabric)
{
    DropBoard board;
    FileFrame frame;
    const ScopedService<MainFrameBase> slot(&frame);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Denim.zfab"));
    ASSERT_TRUE(board.second->SaveToFile(path));
    board.second->sourcePath = path;
    const std::size_t listed = Library::GetShownFabrics().size();

    board.editor.DropFabricFile(path, {50, 40});
    EXPECT_EQ(Library::GetShownFabrics().size(), listed);
    EXPECT_EQ(board.left->GetFabric(), board.second);
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(board.left->GetFabric(), board.first);
    EXPECT_TRUE(board.messages.shown.empty());

    // A file that does not read records nothing.
    board.editor.DropFabricFile(folder.filePath(QStringLiteral("missing.zfab")), {50, 40});
    EXPECT_EQ(board.Records(), 1);
}
