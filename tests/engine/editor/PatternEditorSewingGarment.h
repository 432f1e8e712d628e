// Two pieces in the editor's tree and the sewing tools driven the way the 2D window drives them.
#pragma once

#include "engine/core/CurrentInputState.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/scene/camera/Camera.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PatternEditorTest {

using namespace Velira;

// A 480 x 32 strip (lines 0 bottom, 1 right, 2 top, 3 left) and a 256 square to its right (lines 0
// bottom, 1 right, 2 top, 3 left), in the editor's tree, seen by a camera where a pixel is 1 mm:
// lines are picked within 15 mm and stretch ends snap within 10 mm.
struct MouseSewingGarment
{
    explicit MouseSewingGarment(int mode)
    {
        Add({{0, 0}, {480, 0}, {480, 32}, {0, 32}});
        Add({{600, 0}, {856, 0}, {856, 256}, {600, 256}});
        camera.halfWidth = 500.f;
        camera.viewportWidth = 1000;
        editor.camera = &camera;
        editor.SetEditMode(mode);
        input = CurrentInputState::Get();
        CurrentInputState::Get().modifiers = 0;
    }
    MouseSewingGarment(const MouseSewingGarment&) = delete;
    MouseSewingGarment& operator=(const MouseSewingGarment&) = delete;
    ~MouseSewingGarment()
    {
        editor.ResetInteraction();
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        editor.camera = nullptr;
        for (auto& piece : pieces) {
            Library::GetEditorRoot().RemoveChild(piece.get());
            --piece->referCount;
        }
        CurrentInputState::Get() = input;
    }
    void Add(const std::vector<vec2>& corners)
    {
        auto piece = PatternTest::NewClothPiece(corners, &fabric);
        piece->UpdateBounds();
        Library::GetEditorRoot().AddChild(piece.get());
        editor.patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
    }
    Pattern& strip() { return *pieces[0]; }
    Pattern& square() { return *pieces[1]; }

    void Move(const vec2& point)
    {
        int cursor = 0;
        editor.SewingMove(point, shift, cursor);
        EXPECT_EQ(cursor, free() ? 21 : 20);
    }
    void Click(const vec2& point)
    {
        Move(point);
        int cursor = 0;
        editor.SewingPress(point, shift, false, cursor);
    }
    // A free stretch: a click at from, a move and a click at to.
    void Stretch(const vec2& from, const vec2& to)
    {
        Click(from);
        Click(to);
    }
    bool free() const
    {
        return editor.editMode == EditMode::FreeSewing || editor.editMode == EditMode::OneToNFreeSewing;
    }
    void HoldShift(bool held)
    {
        shift = held;
        CurrentInputState::Get().modifiers = held ? CurrentInputState::Shift : 0;
    }

    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
    Camera camera;
    CurrentInputState input;
    bool shift = false;
    PatternEditor editor;
};

} // namespace PatternEditorTest
