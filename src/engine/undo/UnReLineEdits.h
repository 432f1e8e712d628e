#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Line;
class ParametricLine;
class Point;
class Shape2D;

// The control points of outline lines as an undo record keeps them: a list that never deletes its
// points (whatever flag the line's list had), with that flag beside it.
struct KeptControlPoints
{
    PointList points;
    bool owning = false;
};

// Two outline lines meeting at a point merged into one new line, in a shape and in its twin shape
// (one entry per shape). Undo and redo exchange the shapes' point and line lists and the ends of
// the seam and stitch lines that lay on a replaced line with the kept ones, then refresh and
// re-pair the shapes.
//
// The merged line (one per shape, in an owning list of the record) belongs to its shape while the
// merge is done and to the record while it is undone; the kept point and line lists never delete.
class UnReMergeLine : public UnReFunctionCloth
{
public:
    UnReMergeLine(Editor2D* editor, std::vector<Shape2D*> shapes, std::vector<PointList> savedPoints,
                  std::vector<LineList> savedLines, std::vector<LineList*> mergedLines,
                  std::vector<std::vector<ParametricLine*>> attachedParametricLines,
                  std::vector<std::vector<Line*>> savedEndLines, std::vector<std::vector<float>> savedEndPositions,
                  std::vector<std::vector<bool>> endIsStart, SelectionList selectionBefore,
                  SelectionList selectionAfter);
    ~UnReMergeLine() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    int MarkShapesModified() override;

    std::vector<Shape2D*> m_Shapes;
    std::vector<PointList> m_SavedPoints;
    std::vector<LineList> m_SavedLines;
    std::vector<LineList*> m_MergedLines;
    std::vector<std::vector<ParametricLine*>> m_AttachedParametricLines;
    std::vector<std::vector<Line*>> m_SavedEndLines;
    std::vector<std::vector<float>> m_SavedEndPositions;
    std::vector<std::vector<bool>> m_EndIsStart;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Exchange();
    // Moves the merged lines between the shapes' ownership and the record's.
    void GiveMergedLinesToShapes(bool give);
    // The owning flags of the kept lists (the lists themselves are kept non-owning).
    std::vector<bool> m_SavedPointsOwning;
    std::vector<bool> m_SavedLinesOwning;
    bool m_Undone = false;
};

// A straight line pulled into a curve through one control point (toStraight false), or such a curve
// made straight (toStraight true); the twin line follows. Undo and redo switch between the two.
//
// A control point the edit created belongs to the line while the curve is in the model and to the
// record while it is not; a point the line had before a straightening stays the line's throughout.
class UnReChangeToCurve : public UnReFunctionCloth
{
public:
    UnReChangeToCurve(Editor2D* editor, Shape2D* shape, Line* line, Point* controlPoint, bool toStraight,
                      SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReChangeToCurve() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    int MarkShapesModified() override;

    Shape2D* m_Shape = nullptr;
    Line* m_Line = nullptr;
    Point* m_ControlPoint = nullptr;
    // The control point's twin point, or null.
    Point* m_TwinControlPoint = nullptr;
    bool m_ToStraight = false;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void SetCurved(bool curved);
    // Moves the edit's own points between the lines and the record (curves made by the edit only).
    void GivePointsToLines(bool give);
    bool m_Undone = false;
};

// Control points added to the line at one position of the line lists of one or more shapes (one
// entry per added point). Undo and redo exchange the lines' control points and curve kinds with
// the kept ones, the twin lines following; the shapes are refreshed and re-paired with their twins.
//
// The added points (and their twin points) belong to whichever side holds them: while the record
// is done the lines own them, while it is undone the record does. So the stack may drop the record
// in either state without a point being freed twice or left behind.
class UnReAddCubicControlPoint : public UnReFunctionCloth
{
public:
    // Built right after the edit: saved holds each entry's control points and kinds before it.
    UnReAddCubicControlPoint(Editor2D* editor, std::vector<Shape2D*> shapes, std::vector<KeptControlPoints> saved,
                             std::vector<Point*> addedPoints, std::uint64_t lineIndex, std::vector<std::int32_t> kinds,
                             SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReAddCubicControlPoint() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    int MarkShapesModified() override;

    std::vector<Shape2D*> m_Shapes;
    std::vector<KeptControlPoints> m_SavedControlPoints;
    std::vector<Point*> m_AddedPoints;
    // Per added point its twin point, or null when it has none.
    std::vector<Point*> m_AddedTwinPoints;
    std::uint64_t m_LineIndex = 0;
    std::vector<std::int32_t> m_SavedKinds;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Exchange();
    // Moves the added points between the lines' ownership and the record's.
    void GiveAddedPointsToLines(bool give);
    Line* EditedLine(std::size_t entry) const;
    bool m_Undone = false;
};

// The control points taken off curved lines (one entry per line, which becomes straight). Undo and
// redo are the same exchange; the twin lines are left as they are and only re-paired. The points
// taken off stay with the lines that own them, so the record deletes none.
class UnReDeleteCubicControlPoint : public UnReFunctionCloth
{
public:
    UnReDeleteCubicControlPoint(Editor2D* editor, std::vector<Shape2D*> shapes, std::vector<KeptControlPoints> saved,
                                std::vector<std::uint64_t> lineIndices, std::vector<std::int32_t> kinds);

    void Undo(Editor2D* editor) override { Exchange(editor); }
    void Redo(Editor2D* editor) override { Exchange(editor); }
    int GetSyncLevel() const override { return 5; }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    int MarkShapesModified() override;

    std::vector<Shape2D*> m_Shapes;
    std::vector<KeptControlPoints> m_SavedControlPoints;
    std::vector<std::uint64_t> m_LineIndices;
    std::vector<std::int32_t> m_SavedKinds;

private:
    void Exchange(Editor2D* editor);
};

} // namespace Velira
