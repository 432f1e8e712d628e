#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <memory>
#include <utility>
#include <vector>

namespace Velira {

class ButtonHole;
class Element;
class IndexedMesh;
struct ButtonMarks2D;

// A placed button. Its render shape follows its style's head mesh, and it draws that mesh under
// its placement.
class ButtonHead : public Pattern, public ButtonBase
{
public:
    // An empty button without a style; it wears its style's fabric (GetFabric, GetMaterial) once it
    // has one.
    ButtonHead();
    // Lets go of the style, so that a style no button wears any more can be cleaned up.
    ~ButtonHead() override;
    // A button's render shape takes its coordinates from the head when it is built.
    void RefreshRenderTextureCoordinates(int /*unused*/) override {}
    // The texture coordinates the button's render shape shows: those of its style's drawn head (the
    // last of its extra vertex sources), once the button has a 2D mesh; nothing otherwise.
    void UpdateTextureCoordinates(int& option) override;

    Element* style = nullptr; // a ButtonHeadStyle for buttons with a 3D head; not owned

    // Gives the button a new style, moving its reference from the old style to the new one, and
    // takes the new style's meshes and anchors (when it has a simulation mesh; otherwise the button
    // keeps its own): the vertices are placed again, and a button that had a style is scaled by the
    // new style's scale over the old one's (size over natural width). A placed button then gets its
    // rest shape and tacks again.
    void SetStyle(ButtonHeadStyle* newStyle);
    // The style's simulation mesh copied into the button, its anchors into the button's anchors.
    void TakeStyleMeshes(const ButtonHeadStyle& headStyle);

    // Buttons are drawn above the other pieces of the 2D window.
    bool IsButtonHead() const override { return true; }
    // A button's mesh comes from its style: it has no outline, and the pattern tools that collect
    // the selected shapes leave it out as they leave out curved pieces; it rides on its piece.
    bool IsCurved() const override { return true; }

    // A button is selected through its records: record 0 stands for the whole button (a button with
    // an outline of its own is selected through it too). Only the move tool (0), the fasten tool (25)
    // and the button edit tool (26) of the 3D window select it.
    bool IsSelected() const override { return IsAnyPlacementSelected() || Pattern::IsSelected(); }
    // A selection entry keeps which records are selected.
    bool CollectItemSelectionBits(SelectedElement& entry) const override;
    void Select() override;
    // A pick selects the button as Select does: a button has no outline whose points and lines
    // could stand for it, and a picked button that stays unselected is one its own context menu's
    // commands (Button Unlock) do not reach.
    void SelectSelfOnly() override;
    void Deselect() override;
    // A button has no outline whose points could all be selected: it counts as a whole when it is
    // selected, and goes with the piece under record 0 (or that piece's twin) when that piece is
    // wholly selected, so that a delete takes it.
    bool IsWhollySelected(bool recurse) override;
    // The piece whose simulation state the button follows: the one under the top layer of the
    // buttonhole it is fastened through, else the one under its own record 0.
    const Pattern* GetHostPattern() const;
    // A button is simulated, left out or held still as its host piece is: a button on a frozen or
    // deactivated piece stays where it was put. On another button it is none of the three; a button
    // on no piece yet keeps its own state.
    bool IsActive() const override;
    bool IsDeactivated() const override;
    bool IsFrozen() const override;
    // The piece of the first placement point: the button sits on it.
    Pattern* GetButtonHostPattern() const override
    {
        return placements.empty() ? nullptr : placements.front().point.pattern;
    }

    // The head shape of the button's style; null when the style has none.
    const Shape* StyleHead() const
    {
        const auto* headStyle = dynamic_cast<const ButtonHeadStyle*>(style);
        return headStyle != nullptr && headStyle->headMesh != nullptr ? headStyle->headMesh->GetShape() : nullptr;
    }

    // The button's vertices become its style's under the placement matrix: the style's simulation
    // mesh, or the vertices of its head shape for a style without one; nothing without either.
    void TransformStyleVertices();

    // ---- The button's record in the pattern block of garment files ----------------------------------
    // Its style's position in the library's button-style list, the placement block, the thread
    // length, and the placed mesh with the placement matrix.
    void Write(FILE* stream) override;
    // Reads the record of the file version: the style position moved by buttonStyleBase, the
    // pattern indices of the records by startPosition. False for a damaged record (a style the
    // library does not hold, counts the file cannot hold, a record cut short).
    bool Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
              int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
              int buttonHoleStyleBase, int redundantFabricAnswer, bool merge) override;
    // Drops the records not in use, finds the pieces of the others and takes the placed mesh the
    // file kept. The pieces are still on the reader's list then, where a placement counts as off the
    // garment: the button is placed and tied by PlaceAfterRead.
    bool ResolveAfterLoad(unsigned int fileVersion, const std::vector<Pattern*>& pieces, qint32 firstIndex) override;
    // Once the pieces read are the editor's: a button whose file kept no placed mesh (before version
    // 255, or a mesh that does not fit its style) is placed at its point; every button is tied to
    // the cloth again, without which it falls off the garment at the first step.
    void PlaceAfterRead();
    // Set by Read when the record's placed mesh does not fit the style the button took in place of
    // the one it named, and by ResolveAfterLoad for files that kept none: the button is placed at its
    // point once the pieces are there.
    bool placeAgainAfterRead = false;
    // ---------------------------------------------------------------------------------------

    // ---- Placing the button on the cloth ----------------------------------------------------------
    // The button's style as a button style, or none.
    ButtonHeadStyle* GetHeadStyle() const { return dynamic_cast<ButtonHeadStyle*>(style); }
    // Takes the style's simulation mesh and anchors and places the button on the given points
    // (record 0 topmost, one side per point), all in use.
    void InitializeFromStyle(ButtonHeadStyle* headStyle, const std::vector<ParametricPoint>& points,
                             const std::vector<qint32>& sides);
    // The point the button sits on now: the top lock point of the buttonhole it is fastened through,
    // else record 0's (the origin's empty point without records).
    ParametricPoint GetCurrentPlacementPoint() const;
    // The buttonhole the button is fastened through (the garment's pairs know it), or none.
    ButtonHole* FindFastenedButtonHole() const;
    // Places the button at point (an empty point: where it sits now): the style's mesh, turned onto
    // the cloth, scaled and lifted by half the cloth's thickness and the thread length; the solver's
    // rest shape is renewed. Nothing while the placement, or the buttonhole it is fastened through,
    // is not valid.
    void Rebuild(const ParametricPoint& point);
    // The rotation that takes the style's +y onto the surface normal and its +x onto the placement
    // tangent. With usePoint from the frame at point (an empty point: the current one; identity for
    // an invalid point); without it from the anchors on the button's own (simulated) mesh.
    Matrix3 ComputePlacementRotation(bool usePoint, const ParametricPoint& point) const;
    // Stores and hands out the placement matrix: translation x rotation x scale (x and z by the
    // style's scale). With usePoint the button is put at point and its vertices follow; without it
    // the matrix is derived from the anchors on the button's mesh, which it leaves as they are.
    void ComputePlacementMatrix(Matrix4& out, bool usePoint, const ParametricPoint& point);
    // A button has no arrangement of its own: arranged (alone or with the pieces, and when such an
    // arrangement is undone) it is put again where its placement holds it, its vertices the
    // style's mesh moved there. The pieces' layout would lay out its unfolded triangles, a mesh
    // neither the button nor its garment file knows. Nothing while the placement is not valid.
    void ApplyStoredArrangement(bool flatLayout) override;
    // Scales the placement by f across the button axis (x and z) and moves the vertices.
    void ScaleBy(float f);
    // The rotation part of the placement matrix (the style's scale taken out of x and z).
    Matrix3 GetPlacementRotation() const;
    // What turns the style's normals onto the placed head: the inverse transpose of the placement's
    // linear part. The placement scales x and z only, so a rim normal leans as the scaled rim does,
    // as the 3D window shades it; the result still wants normalising.
    Matrix3 GetPlacementNormalMatrix() const;
    // One flat triangle per 3D triangle, each of its true shape, as the solver's rest shape.
    void UnfoldMeshTo2D();
    // Turn about the button axis, whole degrees; the button turns by the change.
    int GetAngle() const { return static_cast<int>(angle); }
    void SetAngle(int degrees);
    // Lift off the cloth along the button axis, in display units; the button moves by the change.
    float GetThreadLength() const;
    void SetThreadLength(float value);
    // How far a point of the 2D window lies from the button's mark at record index: the nearer of
    // the cross's two strokes and, for the topmost record, the circle of the style's size.
    float DistanceTo(const vec2& point, int index) const override;
    // The button's marks in the 2D window while its placement is valid and it does not sit on
    // another button: a cross and a circle of the style's size at record 0, a lighter cross at each
    // further live record.
    void CollectMarks2D(ButtonMarks2D& marks) const;
    // A button is drawn in the 2D window by its marks alone.
    void Draw2D(int displayFlags, bool showSync, int drawMode, bool outlineFirst, Camera* camera) override;
    // Points on the button's own mesh (their pattern is the button): bottom centre, top centre
    // (the axis runs from the first to the second) and one on the rim.
    ParametricPoint anchors[3];
    // ---------------------------------------------------------------------------------------

    // Draws the mesh's position list under the button's placement matrix when the button is shown.
    virtual void DrawWithMesh(IndexedMesh* mesh) = 0;

    // ---- The button vertex under a picked head vertex ------------------------------------------------
    // key names a vertex of the style's head shape (what the button's render shape draws); the
    // answer names the button vertex nearest to it as the placement matrix puts it, the first of
    // equally near ones. Vertex -1 when the button has no vertices or its style no such head vertex.
    std::pair<qint32, qint32> FindNearestVertex(const std::pair<qint32, qint32>& key) const
    {
        const Shape* head = StyleHead();
        const float* headPositions = head != nullptr ? head->GetPositionData() : nullptr;
        if (headPositions == nullptr || key.second < 0 || static_cast<quint32>(key.second) >= head->GetVertexCount())
            return {key.first, -1};
        const auto v = static_cast<std::size_t>(key.second);
        const vec3 target = PlacementMatrix.TransformPoint(
            vec3(headPositions[3 * v], headPositions[3 * v + 1], headPositions[3 * v + 2]));
        qint32 nearest = -1;
        float nearestDistance = 0.f;
        for (std::size_t i = 0; 3 * i + 2 < positions3D.size(); ++i) {
            const float distance =
                Length(vec3(positions3D[3 * i], positions3D[3 * i + 1], positions3D[3 * i + 2]) - target);
            if (nearest < 0 || distance < nearestDistance) {
                nearest = static_cast<qint32>(i);
                nearestDistance = distance;
            }
        }
        return {key.first, nearest};
    }
    // ---------------------------------------------------------------------------------------

    // ---- Holding the button on its pattern in the simulation --------------------------------------
    // Length of the thread between the button and the cloth, mm.
    float threadLength = 0.f;
    // Deletes the tacks and, while the placement is valid, ties the button again: its anchor 0 to
    // record 0 (unless it is fastened: its pair holds it), then the chain of its further records.
    void RebuildTacks() override;
    // The tacks that hold the button on the cloth.
    std::vector<std::unique_ptr<Tack>> tacks;
    // The thread over the cloth while the placement is valid: blue, red while the button is
    // selected, with its ends then; the first tack (the one to the cloth) only while selected.
    void DrawTacks(const std::vector<Mesh*>& bodies) const;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
