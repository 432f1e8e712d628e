#pragma once

#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/pattern/line/SegmentList.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <QtCore/QtGlobal>
#include <set>
#include <vector>

namespace Velira {

class Comment;
class Fabric;
class ParametricLine;
class Pattern;

// A 2D outline of the pattern editor: points joined by lines and curves, the thick lines that run
// along it, its cached bounds with the transform-box state, its outline segments, and the flags,
// colour and physical settings of the region it encloses. A pattern outline (type 15) hangs under
// the editor's root, an internal shape (type 17: hole, fold, own fabric) under its pattern outline;
// placeholder shapes (type 31) are reference outlines, markers and chalk shapes.
//
// Ownership: the owning lists hold the points, lines and thick lines; the outline lists only refer
// to what an owning list holds. The shape owns its segments and its own fabric, not its children
// in the tree (the pattern owns its internal shapes), its pattern, its comment or what picks and
// twin links point to.
//
// m_ModificationLevel is the highest synchronisation level asked for since the 2D editor last
// brought the 3D side in line: 3 refresh the cloth controller's pattern list, 4 re-mesh the piece,
// 5 and above also rebuild the seam pairs and the cloth. It only rises until the editor resets it.
class Shape2D : public Transformer2D
{
public:
    // An empty internal shape.
    Shape2D();
    Shape2D(const Shape2D&) = delete;
    Shape2D& operator=(const Shape2D&) = delete;
    ~Shape2D() override;

    // Resets the record to the defaults of the kind (type code). With keepName the name, the type
    // code and the two fold values stay. Points, lines, segments, the box, the matrix and the twin
    // are not touched, and m_Fabric is forgotten without being deleted.
    void InitializeDefaults(bool keepName, int kind);
    // Empties the outline lists and deletes the owned points, lines, thick lines and own fabric.
    void ClearContents();
    // Raises the level of this shape, of its pattern, of a shape twin and of the twin's pattern.
    void MarkModified(int level);

    // The pattern piece the shape belongs to (a pattern outline is its own).
    virtual Pattern* GetPattern() const { return m_Pattern; }
    // Empties the mesh data of every outline line.
    virtual void ClearLineMeshData();

    // The own fabric, when the outline is closed and the shape is not a hole.
    Fabric* GetOwnFabric() const;
    // The live shape whose id is m_SourceId, or none.
    Shape2D* GetSourceShape() const;
    // Inverse grain matrix of the pattern times the pattern's rigid global matrix, for a pattern
    // outline or an internal shape with a pattern; else the identity.
    Matrix3 GetGrainFrameMatrix() const;
    // The matrix a pattern outline is drawn with in the placement-on-fabric mode; else m_Matrix.
    Matrix3 GetDisplayMatrix() const;
    // Carries the twin shape's pick over: the picked position, and the point and line of the same
    // indices when they still fit both shapes (else no picked point; the line pick is kept).
    void CopyPickFromTwin();

    // The outline colour of the kind from the appearance colours: pattern outline, then hole, then
    // placeholder shape, then internal shape.
    void ResetColorToDefault();
    // The cached box in global coordinates: the outline's points and line geometry (m_OwnMin and
    // m_OwnMax), grown by the boxes of the internal shapes, refreshed first.
    void UpdateBounds();

    Pattern* m_Pattern = nullptr;
    PointList m_PointList;
    LineList m_LineList;
    PointList m_OwnedPointList{true};
    LineList m_OwnedLineList{true};
    ThickParametricLineList m_OwnedThickLineList{true};
    ThickParametricLineList m_ThickLineList;
    BoundingRectangle m_BoundingRectangle;
    bool m_IsShown2D = true;
    Point* m_PickedPoint = nullptr;
    Line* m_PickedLine = nullptr;
    ParametricLine* m_PickedThickLine = nullptr;
    // 0 none, 1 the start, 2 the end, 3 the band.
    int m_PickedThickLinePart = 0;
    float m_PickedParameter = 0.f;
    vec2 m_PickedPosition;
    std::vector<vec2> m_SplitPositions;
    float m_PickDistance = 0.f;
    SegmentList m_SegmentList{true};
    std::set<float> m_BreakPositions;
    std::vector<qint32> m_BendingWingIndices;
    bool m_IsHole = false;
    bool m_IsDummy = false;
    bool m_RenderFold = true;
    vec3 m_Color;
    float m_LineWidth = 1.f;
    vec4 m_LineColor{50.f / 255.f, 5.f / 255.f, 105.f / 255.f, 1.f};
    // 0 normal line, 1 dotted line.
    int m_LineStyle = 0;
    bool m_IsSketchShape = false;
    bool m_IsArrowCopy = false;
    bool m_IsCommentArrow = false;
    Comment* m_Comment = nullptr;
    int m_CommentIndex = 0;
    int m_SourceShapeGID = 0;
    bool m_SplitRemainderAtStart = false;
    quint32 m_SourceId = 0;
    Fabric* m_Fabric = nullptr;
    int m_ModificationLevel = 0;
    int m_FabricPercent = 100;
    bool m_UsesDefaultFabric = true;
    float m_BendingScale = 1.f;
    float m_FoldValue = 0.f;
    bool m_IsLocked = false;
    bool m_FabricGroupFlag = false;
    bool m_ShowSplitPreview = false;
};

} // namespace Velira
