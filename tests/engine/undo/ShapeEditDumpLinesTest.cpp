// The undo-stack dump of the failure report names each line, control-point, sketch-shape, hole,
// sub-layer and pattern-children record by its class on one line, without the garment-side line
// that the records of other kinds add.
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReAddInnerShapeAndSeamList.h"
#include "engine/undo/UnReAddTextureShape.h"
#include "engine/undo/UnReChangeChalkShape.h"
#include "engine/undo/UnReLineEdits.h"
#include "engine/undo/UnReShapeFlags.h"
#include "engine/undo/UnReSketchShapes.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

using namespace Velira;

// Puts one record of each of eleven classes on the stack, mostly with a null editor and empty
// lists, and compares the dump with text built from that same stack.
TEST(ShapeEditDumpLines, EachRecordIsOneLineOfTheUndoStackDump)
{
    // The pattern outlives the editor, whose stack frees the records first.
    Pattern pattern;
    PatternTest::BuildStraightOutline(pattern, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    // The change-to-curve record below is handed a line that really is bent by this point, not an
    // unrelated pair of objects.
    Line* bent = pattern.m_LineList[0];
    auto* point = new Point(vec2(50.f, -20.f), false);
    bent->MakeQuadratic(point, false);
    // Makes a new deposit on each call, because a record takes over both its before and after
    // deposits and two records cannot share one.
    const auto deposit = [&pattern] { return std::make_unique<HierarchyDeposit>(&pattern); };

    Editor2D editor;
    editor.PushBackUndoStack(std::make_unique<UnReMergeLine>(
        nullptr, std::vector<Shape2D*>{}, std::vector<PointList>{}, std::vector<LineList>{}, std::vector<LineList*>{},
        std::vector<std::vector<ParametricLine*>>{}, std::vector<std::vector<Line*>>{},
        std::vector<std::vector<float>>{}, std::vector<std::vector<bool>>{}, SelectionList{}, SelectionList{}));
    editor.PushBackUndoStack(
        std::make_unique<UnReChangeToCurve>(nullptr, &pattern, bent, point, false, SelectionList{}, SelectionList{}));
    editor.PushBackUndoStack(std::make_unique<UnReAddCubicControlPoint>(
        nullptr, std::vector<Shape2D*>{}, std::vector<KeptControlPoints>{}, std::vector<Point*>{}, 0,
        std::vector<std::int32_t>{}, SelectionList{}, SelectionList{}));
    editor.PushBackUndoStack(std::make_unique<UnReDeleteCubicControlPoint>(
        nullptr, std::vector<Shape2D*>{}, std::vector<KeptControlPoints>{}, std::vector<std::uint64_t>{},
        std::vector<std::int32_t>{}));
    editor.PushBackUndoStack(std::make_unique<UnReChangeShapeList>(nullptr, deposit(), deposit(), Shape2DList(),
                                                                   Shape2DList(), SelectionList{}, SelectionList{}));
    editor.PushBackUndoStack(std::make_unique<UnReConvertToHole>(nullptr, std::vector<Shape2D*>{}));
    editor.PushBackUndoStack(std::make_unique<UnReChangeSubLayerList>(nullptr));
    editor.PushBackUndoStack(std::make_unique<UnReToggleSubLayerDirection>(nullptr));
    editor.PushBackUndoStack(std::make_unique<UnReAddInnerShapeAndSeamList>(
        nullptr, deposit(), deposit(), std::vector<Pattern*>{}, std::vector<Shape2DList>{}, SeamLinePairList(),
        std::vector<Shape2DList>{}, SeamLinePairList(), SelectionList{}, SelectionList{}));
    editor.PushBackUndoStack(std::make_unique<UnReChangeChalkShape>(
        nullptr, deposit(), deposit(), std::vector<Pattern*>{}, std::vector<DummyShape2DList>{},
        std::vector<DummyShape2DList>{}, SelectionList{}, SelectionList{}));
    // The constructor of this record takes just the editor, so its deposits and shape list are
    // filled in by hand before it is moved onto the stack; afterwards this pointer is empty.
    auto texture = std::make_unique<UnReAddTextureShape>(nullptr);
    texture->m_HierarchyBefore = deposit();
    texture->m_HierarchyAfter = deposit();
    texture->m_CreatedTextureShapes = std::make_unique<TextureShapeList>(true);
    editor.PushBackUndoStack(std::move(texture));

    QByteArray dump;
    editor.DumpUndoStack(dump);
    // Size and position are read from the editor, so the test fixes the wording of the heading
    // without depending on how the position is counted.
    QByteArray expected = "stack size: " + QByteArray::number(int(editor.undoStack.size())) +
                          ", curStackPos: " + QByteArray::number(editor.curStackPos) + "\n";
    for (std::size_t i = 0; i < editor.undoStack.size(); ++i) {
        // Binding a reference to the record makes typeid give the class of the object itself
        // rather than the base class. The name's spelling differs between compilers, so it is
        // computed here instead of written out; the first line is "[0] O " followed by the name
        // for UnReMergeLine.
        const UnReFunction& record = *editor.undoStack[i];
        expected += "[" + QByteArray::number(int(i)) + "] O " + typeid(record).name() + "\n";
    }
    // The loop above follows whatever the stack holds, so a record lost on the way would shorten
    // both texts alike and go unnoticed without this count.
    EXPECT_EQ(editor.undoStack.size(), 11u);
    EXPECT_EQ(dump.toStdString(), expected.toStdString());
    // EXPECT carries on after a mismatch, so this still reports by itself whether garment-side
    // text got into the dump.
    EXPECT_FALSE(dump.contains("- Cloth"));
}
