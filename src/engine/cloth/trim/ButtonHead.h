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

class Element;
class IndexedMesh;

// A placed button. Its render shape follows its style's head mesh, and it draws that mesh under
// its placement.
class ButtonHead : public Pattern, public ButtonBase
{
public:
    // A button's render shape takes its coordinates from the head when it is built.
    void RefreshRenderTextureCoordinates(int /*unused*/) override {}

    Element* style = nullptr; // a ButtonHeadStyle for buttons with a 3D head; not owned

    // Gives the button a new style, moving its reference from the old style to the new one.
    void SetStyle(ButtonHeadStyle* newStyle) { MoveStyleReference(style, newStyle); }

    // Buttons are drawn above the other pieces of the 2D window.
    bool IsButtonHead() const override { return true; }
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

    // The button's vertices become those of its style's head shape under the placement matrix;
    // nothing without a style head.
    void TransformStyleVertices()
    {
        const Shape* head = StyleHead();
        const float* headPositions = head != nullptr ? head->GetPositionData() : nullptr;
        if (headPositions == nullptr)
            return;
        const std::size_t count = head->GetVertexCount();
        positions3D.resize(3 * count);
        for (std::size_t v = 0; v < count; ++v) {
            const vec3 p = PlacementMatrix.TransformPoint(
                vec3(headPositions[3 * v], headPositions[3 * v + 1], headPositions[3 * v + 2]));
            positions3D[3 * v] = p.x;
            positions3D[3 * v + 1] = p.y;
            positions3D[3 * v + 2] = p.z;
        }
    }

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
    // The tacks that hold the button on the cloth.
    std::vector<std::unique_ptr<Tack>> tacks;
    // The thread over the cloth while the placement is valid: blue, red while the button is
    // selected, with its ends then; the first tack (the one to the cloth) only while selected.
    void DrawTacks(const std::vector<Mesh*>& bodies) const;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
