// Moving, turning and scaling a piece's fabric texture in the texture mode (and its grain in the
// grain-line mode) with the frame's handles, as the 2D window's mouse drives the editor; the frame's
// own hit test and stretch; the undo step each gesture leaves.
#include "engine/core/CurrentInputState.h"
#include "engine/core/Services.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/TextureEdit.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

#include "../material/FabricTestSupport.h"
#include "PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Velira;
using pattern_editor_mouse_board::MouseBoard;

namespace texture_edit_test {

vec2 SizeOf(const Texture* texture)
{
    return {texture->m_Width, texture->m_Height};
}

// The point at angle degrees and distance pixels (= mm here) from centre.
vec2 At(const vec2& centre, float degrees, float distance)
{
    const float r = degrees * 3.14159265f / 180.f;
    return centre + vec2(distance * std::cos(r), distance * std::sin(r));
}

int TextureRecords(const MouseBoard& board)
{
    int n = 0;
    for (const auto& record : board.editor.undoStack)
        n += dynamic_cast<const UnReTransformTextureAndGrainLine*>(record.get()) != nullptr ? 1 : 0;
    return n;
}

// The board's 100 x 100 piece on a fabric of its own whose front has a 40 x 20 base texture and a
// 40 x 20 normal map; one pixel is one millimetre both ways.
struct TexturedBoard : MouseBoard
{
    TexturedBoard()
    {
        camera.halfHeight = 500.f;
        camera.viewportHeight = 1000;
        VeliraTest::MakeImage(image, QStringLiteral("weave.png"));
        front = fabric->GetMaterial(0);
        base = VeliraTest::AddTexture(*front, image, Texture::kBaseTexture);
        normal = VeliraTest::AddTexture(*front, image, Texture::kNormalMap);
        base->m_Width = normal->m_Width = 40.f;
        base->m_Height = normal->m_Height = 20.f;
        square.SetFabric(fabric.get());
    }
    ~TexturedBoard()
    {
        editor.RemoveGarmentUndoRecords();
        square.SetFabric(Library::GetCurrentFabric());
        fabric.reset();
        IMaterialLibrary::Get().PurgeMaterials();
        IMaterialLibrary::Get().PurgeTextures();
    }
    TexturedBoard(const TexturedBoard&) = delete;
    TexturedBoard& operator=(const TexturedBoard&) = delete;

    // Press, then moves in steps and the release with the given modifiers held (Shift at the
    // press would take the piece out of the selection).
    void DragIn(const vec2& from, const vec2& to, int modifiers = 0)
    {
        SetInput(CurrentInputState::LeftButton, 0);
        Press(from);
        SetInput(CurrentInputState::LeftButton, modifiers);
        for (int step = 1; step <= 4; ++step)
            Move(from + (to - from) * (static_cast<float>(step) / 4.f));
        Release(to);
        SetInput(CurrentInputState::LeftButton, 0);
    }
    // A click on the piece's body picks it and puts the frame at the click.
    void PickAt(const vec2& at)
    {
        Press(at);
        Release(at);
    }

    Image image;
    std::unique_ptr<Fabric> fabric = std::make_unique<Fabric>(QStringLiteral("Denim"), false);
    Material* front = nullptr;
    Texture* base = nullptr;
    Texture* normal = nullptr;
};

} // namespace texture_edit_test

using texture_edit_test::At;
using texture_edit_test::SizeOf;
using texture_edit_test::TexturedBoard;
using texture_edit_test::TextureRecords;

// The frame at angle 0 and scale 1 about (0, 0): what a point hits, in both modes, and the stretch a
// dragged handle asks for.
TEST(TextureEditFrame, HandlesRingAndBodyAndTheStretchOfADraggedHandle)
{
    MouseBoard board;
    board.camera.halfHeight = 500.f;
    board.camera.viewportHeight = 1000;
    TextureEdit frame;
    frame.Initialize(&board.editor);
    EXPECT_FALSE(frame.m_IsShown2D) << "the editor shows the frame";
    frame.SetPivot({0, 0});
    board.editor.editMode = EditMode::EditTexture;
    const struct
    {
        vec2 point;
        int mode;
        int code;
    } cases[] = {
        {{93, 0}, EditMode::EditTexture, 2},                 // 3 pixels off the right handle
        {At({0, 0}, 22.5f, 90.f), EditMode::EditTexture, 8}, // on the ring between two handles
        {{0, 0}, EditMode::EditTexture, 9},                  // the centre
        {{-64, -62}, EditMode::EditTexture, 5},              // near the lower left handle
        {{93, 0}, EditMode::EditGrainLine, 8},               // handles only turn the grain
        {At({0, 0}, 200.f, 40.f), EditMode::EditGrainLine, 9},
    };
    for (const auto& c : cases) {
        board.editor.editMode = c.mode;
        EXPECT_EQ(frame.PickHandle(c.point), c.code) << c.point.x << ", " << c.point.y << " mode " << c.mode;
        EXPECT_EQ(frame.activeHandle, c.code);
    }
    // Turned by 90 degrees the right handle stands at the top.
    board.editor.editMode = EditMode::EditTexture;
    frame.angle = 90.f;
    EXPECT_EQ(frame.PickHandle({0, 88}), 2);
    frame.angle = 0.f;

    frame.ScaleByHandle(2, {45, 30});
    EXPECT_FLOAT_EQ(frame.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(frame.scaleY, 1.f);
    frame.ScaleByHandle(1, At({0, 0}, 10.f, 180.f));
    EXPECT_FLOAT_EQ(frame.scaleX, 2.f);
    EXPECT_FLOAT_EQ(frame.scaleY, 2.f);
    EXPECT_NEAR(frame.GetAngleTo({0, -10}), 270.f, 1e-3f);

    const std::vector<vec2> arc = TextureEdit::ArcPoints(8.f, 360.f);
    ASSERT_EQ(arc.size(), 74u);
    EXPECT_NEAR(arc.back().x, 8.f, 1e-4f);
    EXPECT_NEAR(arc.back().y, 0.f, 1e-4f);
}

TEST(TextureEditFrame, CursorsAndTurnSnapping)
{
    const struct
    {
        int handle;
        float angle;
        int mode;
        int cursor;
    } cursors[] = {
        {8, 0.f, EditMode::EditTexture, 10},   {9, 0.f, EditMode::EditTexture, 23},
        {9, 0.f, EditMode::EditGrainLine, 35}, {2, 22.5f, EditMode::EditTexture, 5},
        {2, 337.5f, EditMode::EditTexture, 8}, {0, 90.f, EditMode::EditTexture, 6},
        {3, 300.f, EditMode::EditTexture, 7},  {6, 180.f, EditMode::EditTexture, 8},
    };
    for (const auto& c : cursors)
        EXPECT_EQ(PatternEditor::TextureHandleCursor(c.handle, c.angle, c.mode), c.cursor)
            << c.handle << " " << c.angle;
    const struct
    {
        float turn;
        float snapped;
    } turns[] = {{43.f, 45.f}, {51.f, 51.f}, {3.f, 0.f}, {-42.f, -45.f}, {22.5f, 22.5f}, {178.f, 180.f}};
    for (const auto& t : turns)
        EXPECT_FLOAT_EQ(PatternEditor::SnapTextureTurn(t.turn), t.snapped) << t.turn;

    // Placing a graphic: the press and the move only show their cursors.
    MouseBoard board;
    board.editor.SetEditMode(EditMode::InsertPrintTexture);
    EXPECT_EQ(board.Press({50, 50}), 23);
    int cursor = -1;
    board.Move({60, 50}, &cursor);
    EXPECT_EQ(cursor, 28);
    board.Release({60, 50});
}

// A click on the piece shows the frame there, aligned with the grain; dragging the body moves the
// texture origin by the drag, one undo step that undo and redo exchange.
TEST(PatternEditorTextureEdit, DraggingTheBodyMovesTheTexture)
{
    TexturedBoard board;
    board.editor.SetEditMode(EditMode::EditTexture);
    board.square.grainAngle = 30.f;
    const vec2 origin = board.square.textureOrigin;
    board.PickAt({50, 50});
    ASSERT_EQ(board.editor.GetPickedPattern(), &board.square);
    EXPECT_TRUE(board.square.IsSelected());
    EXPECT_TRUE(board.editor.m_TextureEdit.m_IsShown2D);
    EXPECT_NEAR(board.editor.m_TextureEdit.GetPivot().x, 50.f, 1e-4f);
    EXPECT_NEAR(board.editor.m_TextureEdit.angle, 30.f, 1e-4f);
    EXPECT_EQ(TextureRecords(board), 0) << "a click moves nothing";

    board.DragIn({40, 40}, {52, 35});
    EXPECT_NEAR(board.square.textureOrigin.x, origin.x + 12.f, 1e-3f);
    EXPECT_NEAR(board.square.textureOrigin.y, origin.y - 5.f, 1e-3f);
    ASSERT_EQ(TextureRecords(board), 1);
    board.editor.Undo();
    EXPECT_NEAR(board.square.textureOrigin.x, origin.x, 1e-3f);
    board.editor.Redo();
    EXPECT_NEAR(board.square.textureOrigin.x, origin.x + 12.f, 1e-3f);
}

// Dragging the right handle halfway in halves the width of every map of the fabric and leaves the
// height; the scale dialog's numbers follow; factors (1, 1) give the start sizes back; the release
// records both maps.
TEST(PatternEditorTextureEdit, AScaleHandleScalesEveryMapOfTheFabric)
{
    TexturedBoard board;
    board.editor.SetEditMode(EditMode::EditTexture);
    board.PickAt({50, 50});
    // The frame stands about (50, 50) at angle 0: its right handle is at (140, 50).
    board.SetInput(CurrentInputState::LeftButton, 0);
    board.Press({140, 50});
    EXPECT_EQ(board.editor.m_TextureDragState.activeHandle, 2);
    EXPECT_TRUE(board.editor.m_TextureDrag.editing);
    board.Move({120, 50});
    board.Move({95, 50});
    EXPECT_NEAR(SizeOf(board.base).x, 20.f, 1e-3f);
    EXPECT_NEAR(SizeOf(board.base).y, 20.f, 1e-3f);
    EXPECT_NEAR(SizeOf(board.normal).x, 20.f, 1e-3f);
    vec2 percent;
    vec2 size;
    board.editor.GetTextureScaleFeedback(&board.square, percent, size);
    EXPECT_NEAR(percent.x, 50.f, 1e-3f);
    EXPECT_NEAR(percent.y, 100.f, 1e-3f);
    EXPECT_NEAR(size.x, 20.f, 1e-3f);

    board.editor.ApplyTextureScale(&board.square, {1.f, 1.f});
    EXPECT_NEAR(SizeOf(board.base).x, 40.f, 1e-3f);
    EXPECT_NEAR(SizeOf(board.normal).x, 40.f, 1e-3f);
    board.Move({95, 50});
    board.Release({95, 50});
    ASSERT_EQ(TextureRecords(board), 1);
    EXPECT_FALSE(board.editor.m_TextureDrag.editing);
    EXPECT_NEAR(SizeOf(board.base).x, 20.f, 1e-3f);
    board.editor.Undo();
    EXPECT_NEAR(SizeOf(board.base).x, 40.f, 1e-3f);
    EXPECT_NEAR(SizeOf(board.normal).x, 40.f, 1e-3f);

    vec2 nothing{5.f, 5.f};
    board.editor.GetTextureScaleFeedback(nullptr, nothing, size);
    EXPECT_EQ(nothing.x, 0.f);
    board.editor.GetTransformBoxScale(nothing, size);
    EXPECT_EQ(nothing.x, 0.f) << "nothing is being transformed";
    EXPECT_EQ(size.y, 0.f);
}

// The ring turns the grain by the turn since the press, snapped to 45 degrees with Shift; the frame
// keeps the turn after the release.
TEST(PatternEditorTextureEdit, TheRingTurnsTheGrainAndShiftSnapsIt)
{
    const struct
    {
        float to;
        int modifiers;
        float turn;
    } cases[] = {
        {53.f, 0, 43.f},
        {53.f, CurrentInputState::Shift, 45.f},
        {61.f, CurrentInputState::Shift, 51.f},
        {13.f, CurrentInputState::Shift, 0.f},
    };
    for (const auto& c : cases) {
        TexturedBoard board;
        board.editor.SetEditMode(EditMode::EditTexture);
        board.PickAt({50, 50});
        const float start = board.square.grainAngle;
        board.DragIn(At({50, 50}, 10.f, 90.f), At({50, 50}, c.to, 90.f), c.modifiers);
        const float turned = FabricShape2D::NormalizeAngle(board.square.grainAngle - start);
        EXPECT_NEAR(turned, c.turn, 1e-2f) << c.to << " " << c.modifiers;
        EXPECT_NEAR(FabricShape2D::NormalizeAngle(board.editor.m_TextureEdit.angle - start), c.turn, 1e-2f);
        EXPECT_EQ(TextureRecords(board), 1) << "a drag longer than 0.01 records, even one that snaps back";
        board.editor.Undo();
        EXPECT_NEAR(board.square.grainAngle, start, 1e-3f);
    }
}

// Without a base texture the texture mode shows no frame and moves nothing, while the grain-line
// mode still turns the grain; a press and release at one place records nothing.
TEST(PatternEditorTextureEdit, UntexturedPiecesAndClicksLeaveTheTextureAlone)
{
    TexturedBoard board;
    board.front->RemoveTexture(Texture::kBaseTexture);
    board.editor.SetEditMode(EditMode::EditTexture);
    const vec2 origin = board.square.textureOrigin;
    board.PickAt({50, 50});
    EXPECT_FALSE(board.editor.m_TextureEdit.m_IsShown2D);
    board.SetInput(CurrentInputState::LeftButton, 0);
    board.Press({50, 50});
    EXPECT_FALSE(board.Move({60, 50})) << "nothing to edit: the move is not taken";
    board.Release({60, 50});
    EXPECT_EQ(board.square.textureOrigin.x, origin.x);
    EXPECT_EQ(TextureRecords(board), 0);

    board.editor.SetEditMode(EditMode::EditGrainLine);
    board.PickAt({50, 50});
    EXPECT_TRUE(board.editor.m_TextureEdit.m_IsShown2D);
    board.PickAt({50, 50});
    EXPECT_EQ(TextureRecords(board), 0) << "a click without a drag records nothing";
    const float start = board.square.grainAngle;
    board.DragIn(At({50, 50}, 10.f, 90.f), At({50, 50}, 40.f, 90.f));
    EXPECT_NEAR(FabricShape2D::NormalizeAngle(board.square.grainAngle - start), 30.f, 1e-2f);
    EXPECT_EQ(TextureRecords(board), 1);
}

// A fabric whose back face has a texture of its own: the scale dialog's commit records both faces,
// so that undo gives each face its size back.
TEST(PatternEditorTextureEdit, CommittingAScaleRecordsEveryTexturedFace)
{
    TexturedBoard board;
    Material* back = board.fabric->SetFaceInUse(true, 1);
    Texture* backBase = VeliraTest::AddTexture(*back, board.image, Texture::kBaseTexture);
    backBase->m_Width = 80.f;
    backBase->m_Height = 40.f;
    board.editor.SetEditMode(EditMode::EditTexture);
    board.PickAt({50, 50});
    board.Press({140, 50});
    board.Release({140, 50});
    ASSERT_EQ(board.editor.m_TextureDragState.faces, (std::vector<int>{0, 1}));
    board.editor.ApplyTextureScale(&board.square, {2.f, 0.5f});
    EXPECT_NEAR(SizeOf(board.base).x, 80.f, 1e-3f);
    EXPECT_NEAR(SizeOf(backBase).x, 160.f, 1e-3f) << "the back grows with the front";
    board.editor.CommitTextureScale(&board.square);
    ASSERT_EQ(TextureRecords(board), 1);
    board.editor.Undo();
    EXPECT_NEAR(SizeOf(board.base).x, 40.f, 1e-3f);
    EXPECT_NEAR(SizeOf(board.base).y, 20.f, 1e-3f);
    EXPECT_NEAR(SizeOf(backBase).x, 80.f, 1e-3f);
    EXPECT_NEAR(SizeOf(backBase).y, 40.f, 1e-3f);
}

// Flipping the selected piece's texture mirrors the fabric's base texture once per face, also for a
// second piece of the same fabric that is selected too; flipping the same way again gives it back,
// each flip one step, and undo restores the sign. Without a selection, or with only an untextured
// fabric, nothing is recorded.
TEST(PatternEditorTextureFlip, FlippingMirrorsTheFabricOncePerFaceWithUndo)
{
    TexturedBoard board;
    board.editor.FlipFabricTextures(true);
    EXPECT_EQ(TextureRecords(board), 0) << "nothing selected";

    Pattern twin;
    PatternTest::BuildStraightOutline(twin, {{200, 0}, {300, 0}, {300, 100}, {200, 100}}, true);
    twin.SetFabric(board.fabric.get());
    Library::GetEditorRoot().AddChild(&twin);
    board.square.Select();
    twin.Select();
    struct Step
    {
        bool horizontally;
        vec2 size;
    };
    const Step steps[] = {{true, {-40, 20}}, {true, {40, 20}}, {false, {40, -20}}};
    int records = 0;
    for (const Step& step : steps) {
        board.editor.FlipFabricTextures(step.horizontally);
        EXPECT_EQ(TextureRecords(board), ++records);
        EXPECT_EQ(SizeOf(board.base), step.size);
    }
    EXPECT_EQ(SizeOf(board.normal), vec2(40, 20)) << "only the base texture is mirrored";
    board.editor.Undo();
    EXPECT_EQ(SizeOf(board.base), vec2(40, 20));
    board.editor.Redo();
    EXPECT_EQ(SizeOf(board.base), vec2(40, -20));

    board.front->RemoveTexture(Texture::kBaseTexture);
    board.editor.FlipFabricTextures(true);
    EXPECT_EQ(TextureRecords(board), records) << "no base texture, no entry";
    Library::DeselectAll();
    board.editor.RemoveGarmentUndoRecords();
    Library::GetEditorRoot().RemoveChild(&twin);
    twin.SetFabric(Library::GetCurrentFabric());
}

// Deleting textures takes the base texture (and the maps that go with it) off the selected piece's
// fabric as one material step on the editor's stack; with nothing selected nothing happens. (That the
// step brings the textures back is the library's to show.)
TEST(PatternEditorTextureFlip, DeletingTakesTheBaseTextureOffAsOneStep)
{
    TexturedBoard board;
    ScopedService<IFabricUndoStack> undoSlot{&board.editor};
    const int before = board.editor.GetUndoRecordCount();
    board.editor.DeleteFabricTextures();
    EXPECT_EQ(board.editor.GetUndoRecordCount(), before) << "nothing selected";
    EXPECT_NE(board.front->FindTexture(Texture::kBaseTexture), nullptr);

    board.square.Select();
    board.editor.DeleteFabricTextures();
    EXPECT_EQ(board.front->FindTexture(Texture::kBaseTexture), nullptr);
    ASSERT_EQ(board.editor.GetUndoRecordCount(), before + 1);
    Library::DeselectAll();
}
