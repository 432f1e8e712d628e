// Pieces, internal shapes, seams and the library's fabric as the editor's tests set them up, and the
// teardown that gives the editor's references back.
#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/seam/SeamLinePair.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cmath>
#include <vector>

namespace PatternEditorTest {

// What the user is told when two sides chosen for a seam are too unlike or overlap.
inline const QString kSewingRefusal =
    "The difference between the sewing lines is disproportionately large, or there is "
    "an unusual overlapping of sewing lines.";

// The library's default fabric while no other is current: made first and gone last, since a piece
// holds the fabric until it goes.
struct CurrentFabric
{
    CurrentFabric()
    {
        if (Velira::Library::GetCurrentFabric() == nullptr) {
            Velira::Library::CreateDefaultFabric();
            made = true;
        }
    }
    ~CurrentFabric()
    {
        if (made)
            Velira::Library::ReleaseDefaultFabric();
    }
    CurrentFabric(const CurrentFabric&) = delete;
    CurrentFabric& operator=(const CurrentFabric&) = delete;
    bool made = false;
};

// The library's default fabric for the test's length: pieces start with it and copying them needs it.
struct LibraryFabric
{
    LibraryFabric() { Velira::Library::CreateDefaultFabric(); }
    ~LibraryFabric() { Velira::Library::ReleaseDefaultFabric(); }
    LibraryFabric(const LibraryFabric&) = delete;
    LibraryFabric& operator=(const LibraryFabric&) = delete;
};

// A new 100 x 80 piece from (left, 0) as a command makes it: on the heap, with the creator's
// reference; the library deletes it once nobody holds it.
inline Velira::Pattern* NewPanel(float left)
{
    auto* panel = new Velira::Pattern;
    PatternTest::BuildStraightOutline(*panel, {{left, 0}, {left + 100, 0}, {left + 100, 80}, {left, 80}}, true);
    ++panel->referCount;
    return panel;
}

// As NewPanel, owning its internal shapes, with the lines' points and the bounds built.
inline Velira::Pattern* NewBuiltPanel(float left)
{
    auto* panel = NewPanel(left);
    panel->OwnedInternalShapes.owning = true;
    for (Velira::Line* line : panel->m_LineList)
        line->RebuildPoints();
    panel->UpdateBounds(true);
    return panel;
}

// An internal shape of the piece through the points (all corners), owned by it; a closed one is a hole
// when hole is set.
inline Velira::Shape2D* AddInternalShape(Velira::Pattern& piece, const std::vector<Velira::vec2>& points,
                                         bool closed = false, bool hole = false)
{
    auto* shape = new Velira::Shape2D;
    shape->BuildOutline(points, std::vector<qint32>(points.size(), 0), &piece, closed, hole, false);
    piece.InternalShapes.push_back(shape);
    piece.OwnedInternalShapes.push_back(shape);
    piece.OwnedInternalShapes.owning = true;
    piece.AddChild(shape);
    return shape;
}

// A seam from the start of line first to the end of line last of one, against line otherLine of
// other run backwards, with the creator's reference.
inline Velira::SeamLinePair* NewSeam(Velira::Pattern& one, int first, int last, Velira::Pattern& other, int otherLine)
{
    Velira::SeamLine a;
    a.Set(&one, Velira::vec3(1, 0, 0), one.m_LineList[std::size_t(first)], one.m_LineList[std::size_t(last)], 0.f, 1.f,
          true);
    Velira::SeamLine b;
    b.Set(&other, Velira::vec3(1, 0, 0), other.m_LineList[std::size_t(otherLine)],
          other.m_LineList[std::size_t(otherLine)], 1.f, 0.f, false);
    auto* pair = new Velira::SeamLinePair(a, b, 0);
    ++pair->referCount;
    return pair;
}

inline Velira::SelectionList CurrentSelection()
{
    Velira::SelectionList selection;
    Velira::Library::CollectSelectedElements(selection);
    return selection;
}

inline bool NothingSelected()
{
    return CurrentSelection().empty();
}

// Gives back the references the editor's lists hold on the pieces and seams they name, empties the
// lists and lets the library delete what nobody holds any more.
inline void ReleaseEditorLists(Velira::PatternEditor& editor)
{
    for (Velira::Pattern* pattern : editor.patterns)
        --pattern->referCount;
    for (Velira::SeamLinePair* pair : editor.seamLinePairs)
        --pair->referCount;
    editor.patterns.clear();
    editor.seamLinePairs.clear();
    Velira::Library::PurgeUnreferencedElements(true);
    Velira::Library::PurgeUnreferencedElements(false);
}

// The positions of the shape's points in its own coordinates, in order.
inline std::vector<Velira::vec2> PointPositions(const Velira::Shape2D& shape)
{
    std::vector<Velira::vec2> out;
    for (const Velira::Point* point : shape.m_PointList)
        out.push_back(point->position);
    return out;
}

// The global places of the shape's points, in order.
inline std::vector<Velira::vec2> GlobalPoints(const Velira::Shape2D& shape)
{
    std::vector<Velira::vec2> out;
    const Velira::Matrix3 global = shape.GetGlobalMatrix();
    for (const Velira::Point* point : shape.m_PointList)
        out.push_back(global.TransformPoint(point->position));
    return out;
}

// p turned counter-clockwise by degrees about centre.
inline Velira::vec2 TurnedAbout(const Velira::vec2& p, const Velira::vec2& centre, float degrees)
{
    const double a = degrees * 3.14159265358979 / 180.0;
    const double x = p.x - centre.x;
    const double y = p.y - centre.y;
    return Velira::vec2(static_cast<float>(centre.x + x * std::cos(a) - y * std::sin(a)),
                        static_cast<float>(centre.y + x * std::sin(a) + y * std::cos(a)));
}

// As many positions as expected, each within tolerance of its own.
inline void ExpectNearEach(const std::vector<Velira::vec2>& actual, const std::vector<Velira::vec2>& expected,
                           float tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance);
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance);
    }
}

// Panels in the editor as a command leaves them: in the list with its reference, in the tree.
struct EditorBoard
{
    ~EditorBoard()
    {
        Velira::Library::DeselectAll();
        editor.ResetInteraction();
        editor.RemoveGarmentUndoRecords();
        for (Velira::Pattern* pattern : editor.patterns)
            Velira::Library::GetEditorRoot().RemoveChild(pattern);
        editor.DeleteGarmentLists();
        PatternEditorTest::ReleaseEditorLists(editor);
    }
    Velira::Pattern* AddPanel(float left)
    {
        Velira::Pattern* panel = NewBuiltPanel(left);
        editor.patterns.push_back(panel);
        // In the library's store, which deletes the panel once nobody holds it.
        Velira::Library::AddFabricShape(panel);
        Velira::Library::GetEditorRoot().AddChild(panel);
        return panel;
    }
    Velira::SeamLinePair* Sew(Velira::Pattern& one, int line, Velira::Pattern& other, int otherLine)
    {
        Velira::SeamLinePair* pair = NewSeam(one, line, line, other, otherLine);
        editor.seamLinePairs.push_back(pair);
        // In the library's store, which deletes the pair once nobody holds it.
        Velira::Library::SeamLinePairs().push_back(pair);
        return pair;
    }
    std::vector<Velira::Pattern*> Patterns() const { return editor.patterns; }
    std::vector<Velira::SeamLinePair*> Pairs() const
    {
        return std::vector<Velira::SeamLinePair*>(editor.seamLinePairs.begin(), editor.seamLinePairs.end());
    }
    int Records() const { return static_cast<int>(editor.undoStack.size()); }

    PatternEditorTest::CurrentFabric fabric;
    VeliraTest::RecordingMessageBoxService messages;
    Velira::PatternEditor editor;
};

} // namespace PatternEditorTest
