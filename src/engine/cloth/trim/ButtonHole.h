#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Tack.h"

#include <memory>
#include <vector>

namespace Velira {

struct ButtonMarks2D;

// A buttonhole placed on a piece: a graphic of the piece that shows its style's hole image and wears
// the style's fabric (borrowed, never its own). Its outline is the hole's rectangle: corners c0
// (-w/2, -h/2), c1 (w/2, -h/2), c2 (w/2, h/2), c3 (-w/2, h/2) in its local frame; the slit runs
// from the middle of c0-c3 to the middle of c1-c2.
class ButtonHole : public PrintTexture, public ButtonBase
{
public:
    // An empty buttonhole, for the garment reader.
    ButtonHole();
    // The button tools' buttonhole: a rectangle of the style's hole size centred on centre (2D window)
    // in the frame of the first point's pattern, one record per point (its side from sides). The
    // caller adds it to that pattern's graphics, which makes it the pattern's child, and places it
    // then (UpdatePlacement). At least one point is needed.
    ButtonHole(ButtonHoleStyle* holeStyle, const std::vector<ParametricPoint>& points, const std::vector<qint32>& sides,
               const vec2& centre);
    // A copy of source for a copied pattern: the graphic (its rectangle in the same frame), the
    // fastened and fastening-undo flags, the style (with its fabric), the angle, the note, the
    // placement records and the lock points, which still name the source's pieces: the caller that
    // puts the copy on another piece moves them (MoveOntoCopiedPiece, or as a merge does).
    ButtonHole(ButtonHole& source, Pattern& owner);
    // Gives back the reference on the style.
    ~ButtonHole() override;

    // The records and lock points on sourcePiece lie on copyPiece at the same local positions, and
    // take its mesh triangles.
    void MoveOntoCopiedPiece(const Shape2D& sourcePiece, Shape2D& copyPiece) override;

    // Reordering a pattern's graphics never moves a buttonhole below one of them.
    bool StaysAboveGraphics() const override { return true; }
    // The marks of the 2D window are drawn by the pattern list over every piece
    // (TrimPatternItems::DrawButtonHole2D), not as a graphic of its piece.
    void DrawGraphicFill2D(bool /*lit*/) override {}
    void DrawGraphicOutline2D(int /*drawMode*/) override {}

    // ---- Selection ------------------------------------------------------------------------------
    // Selected through its outline or through one of its records.
    bool IsSelected() const override { return HasSelectedPointOrLine() || IsAnyPlacementSelected(); }
    // A selection entry keeps which records are selected.
    bool CollectItemSelectionBits(SelectedElement& entry) const override;
    // Only the fasten and the button edit tools of the 3D window select a buttonhole (as its outline
    // and its record 0).
    void Select() override;
    void Deselect() override;
    // The button tools pick buttonholes by their marks (DistanceTo), never through the shape tree.
    Transformer* PickFirst(const vec2& /*point*/, float /*tolerance*/, bool /*clearItemPick*/, int /*flags*/,
                           Camera* /*view*/) override
    {
        return nullptr;
    }
    // Record 0 stands for the buttonhole's outline too.
    void SelectPlacement(int index) override;
    void DeselectPlacement(int index) override;
    // ---------------------------------------------------------------------------------------

    // The style the buttonhole is made from (it holds a reference on it), or none.
    ButtonHoleStyle* style = nullptr;
    // Moves the style reference to newStyle and wears its fabric; a style whose hole graphic has
    // an image also gives the rectangle its hole size.
    void SetStyle(ButtonHoleStyle* newStyle);
    ButtonHoleStyle* GetHoleStyle() const { return style; }
    // The style, then one record per point (in use, not selected, its side from sides); the lock
    // points start at the first and the last point.
    void Initialize(ButtonHoleStyle* holeStyle, const std::vector<ParametricPoint>& points,
                    const std::vector<qint32>& sides);

    // ---- The buttonhole's record among its pattern's graphics in garment files -------------------
    // The style's position in the library's buttonhole-style list, the graphic record, the
    // placement block.
    void WriteButtonHole(FILE* stream);
    // Reads the record into this empty buttonhole; styleAt gives the style of a stored position
    // (plus the garment's style base). False when the record is damaged or names no style.
    bool ReadButtonHole(FILE* stream, unsigned int fileVersion, Pattern& pattern,
                        const IPatternItems::GraphicRecordBases& bases);
    // Once every piece is listed: the records take their pieces (a record naming none makes the
    // file damaged; records not in use are dropped), the rectangle is made again from the style at
    // record 0 turned by the angle, and the lock points and tacks follow.
    bool ResolveAfterLoad(unsigned int fileVersion, const std::vector<Pattern*>& pieces, qint32 firstIndex);
    // ---------------------------------------------------------------------------------------

    // ---- Where a fastened button is held ----------------------------------------------------------
    // The point of the slit at percent (0 the c0-c3 end, 100 the c1-c2 end) in the 2D window's
    // coordinates; the rectangle's centre while the outline is not four corners (asserted).
    vec2 GetSlitPoint(float percent) const;
    // That point on the pattern of record 0: the first triangle of its 2D mesh that holds it; an
    // empty point (no pattern) when none does or there is no record.
    ParametricPoint GetSlitParametricPoint(float percent) const;
    // Finds the lock points again: the top one on record 0's pattern at the style's bind position,
    // the bottom one where a ray through the layers from the top one meets the last layer (the top
    // one when there is one layer or the ray misses). With followButton, a button fastened through
    // the buttonhole is placed again on the new top lock point.
    void UpdatePlacement(bool followButton);
    // Steps of UpdatePlacement after the triangles: false when the layers under record 0 could not be
    // followed (a record without a valid point), which leaves a fastened button where it is.
    bool UpdateLockPoints();
    // Where the button locks on the top layer and on the last layer.
    ParametricPoint topLockPoint;
    ParametricPoint bottomLockPoint;
    // The placement and both lock points are valid: the test of fastening and of the fastened pair.
    bool IsPlacementValid() const
    {
        return ButtonBase::IsPlacementValid() && topLockPoint.IsValid() && bottomLockPoint.IsValid();
    }
    // A button can be fastened through the hole: the placement is valid and both the placement
    // point and the bind point lie on a triangle of their pattern.
    bool CanFasten() const { return IsPlacementValid() && placements.front().point.IsValid(); }

    // The rotation that turns the button tool's frame onto the buttonhole: +y onto the surface
    // normal at record 0, then x onto its tangent, turned further by extraAngle (radians, the other
    // way for a buttonhole turned past 180 degrees); the identity while record 0 is not valid.
    Matrix3 GetOrientation3D(float extraAngle) const;
    // Its pattern replaced the graphics' transform oldMatrix by newMatrix: the buttonhole moves in
    // the 2D window by what that does to the centre of its outline.
    void KeepCentreUnderTransform(const Matrix3& oldMatrix, const Matrix3& newMatrix);
    // The records and the lock points take their pattern's current mesh triangles again.
    void UpdatePlacementTriangles();

    // Resizes the rectangle to holeWidth x holeHeight about its centroid, along its own axes (the
    // rotation by the angle is undone meanwhile), and marks the buttonhole and its pattern changed.
    void SetSize(float holeWidth, float holeHeight);
    // ---------------------------------------------------------------------------------------

    // ---- The buttonhole in the 2D window ------------------------------------------------------------
    // While the placement is valid and the top layer is no button: the slit mark (the rectangle's
    // two ends and the slit) and, while the lock points are valid, the top lock point.
    void CollectMarks2D(ButtonMarks2D& marks) const;
    // The outline marks (the two ends and the slit between them) in the given colour and width,
    // shifted by offset in the 2D window; nothing while the outline is not a rectangle.
    void CollectOutlineMarks2D(ButtonMarks2D& marks, const vec4& colour, float lineWidth,
                               const vec2& offset = vec2()) const;
    // A short line across each further live record with a valid point, along the hole's own axis.
    void CollectSubsequentMarks2D(ButtonMarks2D& marks) const;
    // For record 0 the distance to the slit mark; for a further record to its short line.
    float DistanceTo(const vec2& point, int index) const override;
    // The turn of the rectangle about its centre, whole degrees; the stored angle is kept in
    // [0, 360) and the lock points are found again.
    void SetAngle(float degrees);
    int GetAngle() const { return static_cast<int>(angle); }
    // ---------------------------------------------------------------------------------------

    // ---- Holding the buttonhole on its pattern in the simulation ----------------------------------
    std::vector<std::unique_ptr<Tack>> tacks;
    // The chain of the buttonhole's records; a buttonhole has no tack of its own.
    void RebuildTacks() override
    {
        if (!ButtonBase::IsPlacementValid())
            return;
        tacks.clear();
        AppendChainTacks(tacks);
    }
    // Every tack over the cloth while the placement is valid, in the tack line colour, faint unless
    // the buttonhole is selected, with its ends while selected.
    void DrawTacks(const std::vector<Mesh*>& bodies) const;
    // DrawTacks, unless the 2D editor hides the buttons.
    void DrawTacksIfShown(const std::vector<Mesh*>& bodies) const;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
