#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"

#include <functional>
#include <vector>

namespace Velira {

class Shape2D;

// The state of one shape around a move, rotation or scale of its points or of the whole shape,
// as the translation, rotation and scaling undo records keep it: the moved points and control
// points with their positions, the local matrices of the shape and its twin, and the moves the
// edit made. SwapPositions and SwapMatrices are their own inverses, so one record serves undo and
// redo. The record holds plain pointers to live elements: it is valid only while the undo record
// that keeps it keeps them alive.
class ShapePointLine
{
public:
    // offsets: one per point, then one per control point, as the move computed them
    // (Shape2D::ComputeMoveOffsets with the editor's drag offset; ApplyOffsets takes them into the
    // shape's frame with its inverse global matrix); translation: the global move of the whole
    // shape; extra: a second value the caller keeps with the record.
    ShapePointLine(Shape2D* shape, const PointList& points, const PointList& controlPoints, const LineList& lines,
                   const std::vector<vec2>& offsets, const vec2& translation, const vec2& extra);
    ShapePointLine(const ShapePointLine&) = default;
    ShapePointLine& operator=(const ShapePointLine&) = default;
    virtual ~ShapePointLine() = default;

    // Grows the global box by the shape's live outline points.
    void ExtendBounds(vec2& least, vec2& most) const;
    // Sets a shape's local matrix and, with withTwin, its twin's.
    using MatrixSetter =
        std::function<void(Shape2D& shape, const Matrix3& matrix, const Matrix3& twinMatrix, bool withTwin)>;
    // Exchanges the stored local matrices with the shape's (and a shape twin's); with
    // keepOutlineTwin the twin of a pattern outline keeps its matrix. The matrices are set with
    // Shape2D::SetLocalMatrix, or with set where the caller places the shape its own way.
    void SwapMatrices(bool keepOutlineTwin);
    void SwapMatrices(bool keepOutlineTwin, const MatrixSetter& set);
    // Exchanges the stored positions, the shown ones and those in the sizes, with the live ones (and
    // their twins'); a whole-shape record swaps the matrices instead. Graphics on a piece restore
    // nothing.
    void SwapPositions();
    // Makes the stored moves again: the whole shape by the translation, else each item by its
    // offset (with its twin).
    void ApplyOffsets();

    Shape2D* m_Shape = nullptr;
    PointList m_Points;
    PointList m_ControlPoints;
    LineList m_Lines;
    Matrix3 m_LocalMatrix;
    // The identity when the shape had no shape twin.
    Matrix3 m_TwinLocalMatrix;
    std::vector<vec2> m_PointPositions;
    std::vector<vec2> m_ControlPointPositions;
    // Each point's positions in the sizes of a graded piece (empty for a piece of one size).
    std::vector<std::vector<vec2>> m_PointSizePositions;
    std::vector<std::vector<vec2>> m_ControlPointSizePositions;
    std::vector<vec2> m_Offsets;
    vec2 m_Translation;
    vec2 m_Extra;
    bool m_IsWholeShape = false;

    // Samples, outline positions and bounds of the shape, and of a re-paired shape twin.
    void RefreshShapeAndTwin();
};

} // namespace Velira
