#pragma once

#include "engine/core/math/Vector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;
class Camera;
class CutLinePoint;
class Element;
class Line;
class ParametricPoint;
class Pattern;
class SeamLinePair;
class Shape2D;
class Transformer3D;

// The picking half of the 3D window's tools: which element lies under the mouse, found by drawing
// the pickable kinds with OpenGL selection under their element ids as names, the id of the element
// the tool works on (0 for none) and the pivot of that pick. The picked id survives a tool switch.
class AvatarWindowPickingBase
{
public:
    // Bits of the mask of PickElement: the kinds drawn for picking.
    enum PickMask : int
    {
        PickPatterns = 0x1,
        PickAvatars = 0x2,
        PickGizmo = 0x4,
        PickArrangementVolumes = 0x8,
        PickArrangementPoints = 0x10,
        PickMeasures = 0x20,
        PickSceneObjects = 0x40,
        PickPins = 0x80,
        PickJoints = 0x100,
        PickTextureHandles = 0x200,
        PickAvatarMap = 0x400,
        PickPipings = 0x800,
        PickTacks = 0x1000,
        PickChalkShapes = 0x2000,
        // With PickPatterns, what a drop lands on: buttons under any tool (only the selection and
        // button tools pick them otherwise), and a graphic rather than the piece it lies on.
        PickDropTargets = 0x4000,
        PickAvatarTapes = 0x8000,
        PickNewGizmo = 0x10000,
        PickSeamLinePairs = 0x20000,
    };
    // Names of gizmo handles: no element carries them.
    static constexpr std::uint32_t kFirstHandleName = 300000001;
    static constexpr std::uint32_t kLastHandleName = 400000000;

    explicit AvatarWindowPickingBase(std::vector<Transformer3D*>* sceneObjects = nullptr) : sceneObjects(sceneObjects)
    {}
    virtual ~AvatarWindowPickingBase() = default;

    virtual void SetPickCenter(const vec3& centre, const vec3& normal)
    {
        pickCenter = centre;
        pickNormal = normal;
    }
    virtual void SetPickedId(std::uint32_t id) { pickedId = id; }
    std::uint32_t GetPickedId() const { return pickedId; }
    // The element of the picked id, or null.
    Element* GetPickedElement() const;
    // Remembers the pick centre as the previous centre and takes the cloth controller's current
    // pick: the position of the picked pattern's vertex (a pin's vertex for a pin), else the origin.
    virtual void UpdatePickedPoint(const vec2& position);
    // Extra names a tool draws into every pick.
    virtual void DrawPickExtras() {}

    // The element under the mouse (scene coordinates) among the kinds of the mask, seen with the
    // camera through a pick window of the size (pixels); null for none. Pushing avatars or patterns
    // back draws them at a depth range of (0.1, 1) so that other kinds win; skipping selected
    // patterns leaves them out. A pattern hit near a pinned vertex answers the pin (not for tool
    // id 36), a piping's pattern answers the piping.
    virtual Element* PickElement(const vec2& position, int mask, bool pushAvatarsBack, bool pushPatternsBack,
                                 bool skipSelected, float pickWidth, float pickHeight, Camera* camera);
    // Recomputes the pick centre and normal for the element, or the picked element without one.
    virtual void UpdatePickCenter(Element* element = nullptr);
    // The pattern whose 3D mesh the ray through the mouse hits (mask 3), with the hit triangle and
    // its weights; null for none.
    Pattern* PickPatternTriangle(const vec2& position, bool skipSelected, int& triangle, vec3& weights, Camera* camera);
    // The outline or internal-shape line of the pattern under the mouse whose active mesh segments
    // pass nearest to the hit point; null without a pattern hit.
    Line* PickPatternLine(const vec2& position, Pattern*& pattern, Camera* camera);
    // The internal shape of the pattern under the mouse with an active segment within 20 units of
    // the hit point, with that segment's two mesh vertices; null and -1, -1 otherwise. The point is
    // fixed on the hit triangle (its pattern cleared without a hit).
    Shape2D* PickInternalLineSegment(const vec2& position, ParametricPoint& point, int& first, int& second,
                                     Camera* camera);
    // The seam-line pair under the mouse and the index of its segment nearest the mouse ray (the
    // same index space for both seam lines); null for none.
    SeamLinePair* PickSeamLineSegment(const vec2& position, int& segment, Camera* camera);
    // The point of the avatar's skin under the mouse for the cut-line tools: a point of the cut
    // line under the mouse less than 6 pixels away (a control point first), else a new point on
    // the skin triangle, handed over in fresh (null for a point of a line). False without an avatar
    // hit, a skin or a skin triangle on the ray.
    bool PickCutLinePoint(const vec2& position, CutLinePoint*& point, std::unique_ptr<CutLinePoint>& fresh,
                          Camera* camera);
    // The avatar tape or the avatar body under the mouse: a tape gives its index among the avatar
    // tapes with the segment and parameter nearest the ray (onBody false); otherwise the body mesh
    // the ray meets first among the cloth's collision bodies gives mesh index, triangle and weights.
    bool PickTapeOrBodyPoint(const vec2& position, int& triangle, vec3& weights, int& meshIndex, int& tapeIndex,
                             int& tapeSegment, float& tapeParameter, bool& onBody, Camera* camera);
    ButtonHead* PickButton(const vec2& position, Camera* camera);
    ButtonHole* PickButtonHole(const vec2& position, Camera* camera);
    // For the piping tools: the pattern whose outline or internal line (drawn on the cloth, 5
    // pixels wide) lies under the window point, with the nearest mesh segment's vertices and the
    // parameter on it; null for none.
    Pattern* PickLineSegment(int x, int y, float pickSize, int& vertexA, int& vertexB, float& parameter,
                             Camera* camera);
    // For the cloth editing tools: finds the mesh vertex under the position (window coordinates,
    // y up, as those tools pass it) on an active pattern and sets the hover flags; false only
    // without a cloth controller.
    bool PickClothVertex(const vec2& position, Camera* camera);
    // A tool's reset: no picked element or centre, and no cloth vertex marked as picked.
    void ClearPickedElement();

    // Whether some simulated pattern has a graphic (a buttonhole when asked) drawn by the mesh
    // of that id.
    static bool IsPrintTextureName(std::uint32_t name, bool buttonholesOnly);

    // The name of the hit records that wins: the smallest minimum depth (the first of equal ones),
    // a joint of the shown skeleton before anything else unless a gizmo handle is among the hits, only buttonholes,
    // buttons and gizmo handles for tool ids 25 and 26, the first print-texture mesh at once for tool id 6; -1 for
    // none. With graphicsOnTop a print-texture mesh wins over the hits as near as it (the piece it is
    // drawn on).
    static std::int64_t ResolveHit(int hitCount, const std::uint32_t* buffer, bool graphicsOnTop = false);
    // The ray through a window point (OpenGL window coordinates) of the camera.
    static void MouseRay(const Camera& camera, float x, float y, vec3& origin, vec3& direction);

    vec3 previousCenter;
    vec3 pickedPoint;
    int pickedPatternIndex = -1;
    int pickedVertexIndex = -1;
    std::array<std::uint32_t, 512> selectionBuffer{};
    vec3 pickCenter;
    vec3 pickNormal{0.f, 1.f, 0.f};
    std::uint32_t pickedId = 0;
    // A cloth vertex under the mouse may be taken (PickClothVertex).
    bool hoverVertex = false;
    // The 3D view's scene objects (lights, cameras); not owned.
    std::vector<Transformer3D*>* sceneObjects = nullptr;

protected:
    // A gizmo tool draws its handles into the selection pass (mask bits PickGizmo, PickNewGizmo).
    virtual void DrawGizmoForPicking(int /*x*/, int /*y*/) {}
    // A gizmo tool resolves a handle name to its gizmo's element id; 0 when the name is none of its.
    virtual std::uint32_t ResolveHandleName(std::uint32_t /*name*/, int /*x*/, int /*y*/) { return 0; }
    // The texture tool draws its texture handles into the selection pass (mask bit
    // PickTextureHandles, tool ids 6 and 12 only).
    virtual void DrawTextureHandlesForPicking() {}
    // Draws the masked kinds in selection mode; the number of hit records (0 for an overflow).
    int PickDraw(int x, int y, int mask, bool pushAvatarsBack, bool pushPatternsBack, bool skipSelected,
                 float pickWidth, float pickHeight, Camera& camera);
};

} // namespace Velira
