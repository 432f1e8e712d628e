// What the 3D window shows of the garment besides its render shapes, in immediate-mode OpenGL:
// the stress, strain and fit maps, seam stitches, internal lines and regions, the sewing lines and
// the trims, contact points, pins, cartoon outlines, pattern outlines and names and the selected
// vertices. Each operation pushes the state it changes and pops it when done.

#include "engine/cloth/ClothController.h"
#include "engine/cloth/PatternPins.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Velira {

namespace detail_clothcontrollerdrawing {

// Since glColor4f is legal between glBegin and glEnd, the drawing loops can call this per vertex
// or per primitive inside one batch.
void GlColour(const vec3& c, float alpha = 1.f)
{
    glColor4f(c.x, c.y, c.z, alpha);
}

void GlVertex(const vec3& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Guards OverlayVertexPosition, which does no check of its own. positions3D holds three floats per
// vertex, so with 12 floats vertex 3 passes (3 * 3 + 2 = 11) and vertex 4 fails (14). The sign is
// tested first because a negative index cast to size_t would become huge.
bool OverlayHasVertex(const Pattern& pattern, qint32 vertex)
{
    return vertex >= 0 && 3 * static_cast<std::size_t>(vertex) + 2 < pattern.positions3D.size();
}

// Precondition: OverlayHasVertex has accepted the same pattern and vertex.
vec3 OverlayVertexPosition(const Pattern& pattern, qint32 vertex)
{
    const std::size_t i = 3 * static_cast<std::size_t>(vertex);
    return {pattern.positions3D[i], pattern.positions3D[i + 1], pattern.positions3D[i + 2]};
}

// The pattern whose mesh the seam line's points name: its shape, or the pattern of its internal
// shape.
Pattern* SeamLinePattern(const SeamLine& line)
{
    if (line.shape == nullptr)
        return nullptr;
    // The shape may itself be a pattern, which the cast settles before the owning pattern is asked
    // for. Callers test the result for null, as a line without a shape has no pattern.
    if (auto* pattern = dynamic_cast<Pattern*>(line.shape))
        return pattern;
    return line.shape->GetPattern();
}

bool RenderShapeShown(const Pattern& pattern)
{
    return pattern.matShape != nullptr && pattern.matShape->visible;
}

// Non-null only for a ClothShape that is two-sided and whose pattern is not curved. The marker
// code reads null as the sign to take vertices from positions3D; otherwise it takes them from the
// render buffer and marks each vertex a second time, CountFrontVertices further on.
ClothShape* TwoSidedShapeForMarkers(const Pattern& pattern)
{
    auto* shape = pattern.matShape != nullptr ? dynamic_cast<ClothShape*>(pattern.matShape->GetShape()) : nullptr;
    return shape != nullptr && shape->IsTwoSided() && !ClothController::IsCurved(&pattern) ? shape : nullptr;
}

// A view of the shape's own buffer, not a copy: it must not outlive the shape or a reallocation of
// its positions. A shape without position data gives an empty span, which the size check in
// DrawPins' point loop rejects.
std::span<const float> RenderPositionsOf(const Shape& shape)
{
    const float* data = shape.GetPositionData();
    return data != nullptr ? std::span<const float>(data, 3 * static_cast<std::size_t>(shape.GetVertexCount()))
                           : std::span<const float>();
}

// Pin colours: (colour, marker opacity, point opacity), and the point's own colour.
struct PinColours
{
    vec3 marker;
    vec3 point;
    float markerAlpha = 0.5f;
    float pointAlpha = 1.f;
};

// The cases are ranked: frozen wins over inactive, inactive over selected, selected over the
// user's preference. An attached pin never takes the selection colour, because that case asks for
// an unattached one. Opacities a case does not set keep the struct's defaults.
PinColours ColoursOfPin(const Pattern& pattern, const Pin& pin)
{
    const IPatternHost& host = IPatternHost::Get();
    PinColours colours;
    if (pattern.IsFrozen()) {
        colours.marker = colours.point = vec3(0.58f, 0.59f, 0.91f);
    } else if (!pattern.IsActive()) {
        colours.marker = vec3(0.f, 0.f, 0.8f);
        colours.point = vec3(0.58f, 0.59f, 0.91f);
        colours.markerAlpha = 0.2f;
        colours.pointAlpha = 0.6f;
    } else if (pin.IsSelected() && !pin.attached) {
        colours.marker = colours.point = vec3(0.94f, 0.61f, 0.25f);
    } else {
        const vec4 preference = host.GetAppearanceColor(pin.attached ? "AttachedPinColor" : "PinColor");
        // The preference's fourth component sets the opacity of the point alone; the marker keeps
        // its 0.5.
        colours.marker = colours.point = vec3(preference.x, preference.y, preference.z);
        colours.pointAlpha = preference.w;
    }
    return colours;
}

constexpr float kPatternOutlineColour[3] = {0.9529f, 0.1f, 0.2549f};

} // namespace detail_clothcontrollerdrawing

using namespace detail_clothcontrollerdrawing;

// Paints in a fixed order: map, stitches, internal lines, sewing lines and trims, diagnostics,
// contacts, pins, cartoon lines, outlines, names, selected vertices. The parts that read the
// solver's arrays are held back until IsSolverReady; the rest does not wait for it.
void ClothController::Draw(bool cartoon, const Matrix4& viewMatrix, bool /*hasProgram*/)
{
    if (clothNode == nullptr || !clothNode->IsVisible())
        return;
    const bool solverReady = IsSolverReady();
    const bool mapMode = displayMode >= 6 && displayMode <= 8;
    // Matched by the glPopAttrib at the end. The early return above comes before the push, which
    // keeps the attribute stack balanced; a return added between the two would leave an entry
    // behind.
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT |
                 GL_TEXTURE_BIT);
    // Outside the map modes polygons come out as outlines, and the diagnostic triangles drawn
    // later take this setting over. DrawPins and DrawSelectedVertices set GL_FILL for themselves.
    glPolygonMode(GL_FRONT_AND_BACK, mapMode ? GL_FILL : GL_LINE);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);

    // The map over the solver's triangles, where their pieces have them now.
    if (mapMode && solverReady && mapValues.size() == positions.size()) {
        // mapCorners has to be filled before solverVertex below reads it, three corners per solver
        // triangle. The size test on mapValues serves the colouring, which indexes it by solver
        // vertex.
        CollectMapCorners();
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative offsets pull the map towards the viewer, so it wins the depth test over the
        // cloth surface lying in the same place.
        glPolygonOffset(-1.f, -3.f);
        const StressMapSettings& settings = StressMapSettings::Current();
        // The value at the pick, 50 off the cloth along the picked solver triangle's normal.
        if (pickedMeshOwner >= 0 && pickedTriangle >= 0) {
            // The pick is stored as a pattern index and a triangle of that piece. The lookup turns
            // it into a triangle of the solver's joined mesh; a negative answer means no label is
            // drawn.
            const qint32 solverTriangle = patterns.LookupTriangleIndex({pickedMeshOwner, pickedTriangle});
            vec3 pickPoint;
            vec3 pickNormal;
            if (solverTriangle >= 0 && 3 * static_cast<std::size_t>(solverTriangle) + 2 < triangleIndices.size() &&
                vlAssert(GetPickedSurfacePoint(pickPoint, pickNormal), __FILE__, __LINE__)) {
                const uint32_t* c = &triangleIndices[3 * static_cast<std::size_t>(solverTriangle)];
                // Only with a unit normal is the 50 below a distance. It comes from the solver
                // triangle's corners, not from the pickNormal that the call above fills in.
                const vec3 n = Normalized3(Cross(positions[c[1]] - positions[c[0]], positions[c[2]] - positions[c[0]]));
                glColor3f(0.f, 0.f, 0.f);
                IPatternHost::Get().DrawText3D(pickPoint + n * 50.f,
                                               settings.MapLabel(GetTriangleMapValue(solverTriangle)));
            }
        }
        const std::size_t triangleCount = triangleIndices.size() / 3;
        const auto solverVertex = [&](std::size_t t, int k) { return mapCorners[3 * t + k]; };
        const auto fillRegion = [&](const std::vector<qint32>& region) {
            glBegin(GL_TRIANGLES);
            for (const qint32 t : region) {
                // Regions list solver triangle numbers; one past the end of the current mesh is
                // passed over rather than read.
                if (t < 0 || static_cast<std::size_t>(t) >= triangleCount)
                    continue;
                for (int k = 0; k < 3; ++k)
                    GlVertex(solverVertex(static_cast<std::size_t>(t), k));
            }
            glEnd();
        };
        // Kind 2 paints whole regions, with one flat colour for each of the two lists. The other
        // kinds colour each vertex by its value and let OpenGL interpolate across the triangle.
        if (settings.mapKind == 2) {
            const vec3 listColours[2] = {vec3(1.f, 0.89411765f, 0.f), vec3(0.99607843f, 0.06666667f, 0.f)};
            for (int list = 0; list < 2; ++list) {
                GlColour(listColours[list]);
                for (const std::vector<qint32>& region : mapRegions[list])
                    fillRegion(region);
            }
            if (currentMapList >= 0 && currentMapList < 2) {
                const qint32 current = currentMapRegion[currentMapList];
                const auto& regions = mapRegions[currentMapList];
                if (current >= 0 && static_cast<std::size_t>(current) < regions.size()) {
                    // The current region is traced again as lines. Polygons in line mode obey
                    // GL_POLYGON_OFFSET_LINE rather than the fill switch, and the factor of -2
                    // lifts them above the filled map's -1. The push covers polygon mode and
                    // offset, so the pop brings the map's settings back.
                    glPushAttrib(GL_POLYGON_BIT | GL_CURRENT_BIT);
                    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
                    glEnable(GL_POLYGON_OFFSET_LINE);
                    glPolygonOffset(-2.f, -3.f);
                    GlColour(vec3(0.5411765f, 0.9098039f, 0.f));
                    fillRegion(regions[static_cast<std::size_t>(current)]);
                    glPopAttrib();
                }
            }
        } else {
            glBegin(GL_TRIANGLES);
            for (const auto& [key, solverTriangle] : patterns.triangleIndexMap) {
                // The key starts with the pattern index, and the mapped value is the solver
                // triangle. Going through this map, rather than straight over triangleIndices, is
                // what lets a hidden piece drop out of the picture.
                Pattern* pattern = PatternAtIndex(key.first);
                if (pattern == nullptr || !vlAssert(pattern->matShape != nullptr, __FILE__, __LINE__) ||
                    !pattern->matShape->visible || solverTriangle < 0 ||
                    static_cast<std::size_t>(solverTriangle) >= triangleCount)
                    continue;
                for (int k = 0; k < 3; ++k) {
                    const uint32_t v = triangleIndices[3 * static_cast<std::size_t>(solverTriangle) + k];
                    GlColour(settings.MapColor(mapValues[v]));
                    GlVertex(solverVertex(static_cast<std::size_t>(solverTriangle), k));
                }
            }
            glEnd();
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    DrawSeamStitches();

    // Internal lines and the regions of internal polygons.
    glPushAttrib(GL_POLYGON_BIT);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A stronger pull than the map's -1 and -3, so filled regions come out above the map. The pop
    // after the loop takes these offsets away again.
    glPolygonOffset(-2.6f, -11.f);
    const IPatternHost& host = IPatternHost::Get();
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || !pattern->ShownIn3D)
            continue;
        if (IsShown(InternalLinesShown))
            pattern->DrawInternalLinesOnMesh(host.GetAppearanceColor("InternalLineColor3D"),
                                             host.GetAppearanceValue("InternalLineWidth3D"));
        if (IsShown(InternalPolygonsShown))
            pattern->DrawPhysicalPropertyRegions3D();
        // Chalk drawn on the garment stays on the cloth it was drawn on.
        if (IsShown(ChalkShown)) {
            for (const DummyShape2D* chalk : pattern->DummyShapes)
                if (chalk != nullptr && chalk->dummyType == 4)
                    chalk->DrawLines3D(2.f);
        }
    }
    glPopAttrib();

    glPointSize(4.f);
    if (IsShown(SeamSpringsShown)) {
        glLineWidth(1.f);
        // With the seam pairs loaded, the threads come from their mesh points and obey each pair's
        // show flag. Without them the solver's seam springs stand in, all in red.
        if (seamLinePairs.loaded) {
            for (const SeamLinePair* pair : seamLinePairs) {
                if (pair == nullptr || !pair->show)
                    continue;
                // The sewing thread is red, or its seam line's colour when the user chose that; a
                // pair without its option flag is a faint white.
                if (pair->optionFlag)
                    GlColour(host.SewingThreadsInSeamColour() ? pair->first.m_Color : vec3(1.f, 0.f, 0.f));
                else
                    GlColour(vec3(1.f, 1.f, 1.f), 0.2f);
                DrawSewingLines(*pair);
            }
        } else if (solverReady) {
            GlColour(vec3(1.f, 0.f, 0.f));
            glBegin(GL_LINES);
            for (const DeforTarvicSpring& spring : elements.springs) {
                if ((spring.type != SpringKind::Seam && spring.type != SpringKind::SecondSeam) ||
                    spring.vertexA >= positions.size() || spring.vertexB >= positions.size())
                    continue;
                GlVertex(positions[spring.vertexA]);
                GlVertex(positions[spring.vertexB]);
            }
            glEnd();
        }
        // The trims share the sewing lines' switch: turning SeamSpringsShown off hides bastings,
        // tacks and button pairs too.
        DrawTrims();
    }

    glLineWidth(4.f);
    if (solverReady)
        DrawCollisionDiagnostics();
    // Vertices touching a body, stuck, or bound to a line.
    if (IsShown(ContactPointsShown) && solverReady) {
        glPointSize(6.f);
        GlColour(vec3(0.f, 0.f, 1.f));
        glBegin(GL_POINTS);
        // Stopping at the shorter of the two arrays keeps a vertex that has a code but no position
        // from being read.
        for (std::size_t v = 0; v < state.constraintCodes.size() && v < positions.size(); ++v) {
            const ConstraintCode code = state.constraintCodes[v];
            if (IsHeld(code) || code == ConstraintCode::Contact || code == ConstraintCode::Line)
                GlVertex(positions[v]);
        }
        glEnd();
    }

    if (IsShown(PinsShown))
        DrawPins(patterns);

    // Cartoon outlines: silhouette and border edges of the solver mesh, internal lines and seams.
    if (cartoon && solverReady) {
        glLineWidth(3.f);
        GlColour(vec3(0.f, 0.f, 0.f));
        const std::size_t triangleCount = triangleIndices.size() / 3;
        // Tells which way a triangle faces by the sign of its normal along the view's depth axis.
        // The normal's length plays no part, so it is not normalised; a triangle without area
        // gives 0 and counts as facing.
        const auto facing = [&](std::size_t t) {
            const vec3& a = positions[triangleIndices[3 * t]];
            const vec3 n = Cross(positions[triangleIndices[3 * t + 1]] - a, positions[triangleIndices[3 * t + 2]] - a);
            // The third row of the view matrix, column by column.
            return n.x * viewMatrix.m[2] + n.y * viewMatrix.m[6] + n.z * viewMatrix.m[10] >= 0.f;
        };
        // Collects the triangles on each edge. The smaller vertex goes first in the key, so
        // neighbours that run along the edge in opposite directions meet in one entry: 7 to 3 and
        // 3 to 7 both land on {3, 7}.
        std::map<std::pair<uint32_t, uint32_t>, std::vector<std::size_t>> edges;
        for (std::size_t t = 0; t < triangleCount; ++t) {
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = triangleIndices[3 * t + k];
                const uint32_t b = triangleIndices[3 * t + (k + 1) % 3];
                edges[{std::min(a, b), std::max(a, b)}].push_back(t);
            }
        }
        glBegin(GL_LINES);
        for (const auto& [edge, triangles] : edges) {
            // One triangle means a border. Two make an outline only where one faces the viewer and
            // the other does not. An edge with three or more triangles is not drawn.
            const bool outline =
                triangles.size() == 1 || (triangles.size() == 2 && facing(triangles[0]) != facing(triangles[1]));
            // The key keeps the larger index second, so testing that one covers both ends.
            if (!outline || edge.second >= positions.size())
                continue;
            GlVertex(positions[edge.first]);
            GlVertex(positions[edge.second]);
        }
        glEnd();
        const auto strip = [](const Pattern& pattern, const auto& points) {
            glBegin(GL_LINE_STRIP);
            for (const auto point : points) {
                // A point off the mesh is left out, and the strip runs straight on to the next
                // valid one.
                if (OverlayHasVertex(pattern, static_cast<qint32>(point)))
                    GlVertex(OverlayVertexPosition(pattern, static_cast<qint32>(point)));
            }
            glEnd();
        };
        for (const Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            for (const Shape2D* internal : pattern->InternalShapes) {
                for (const Line* line : internal->m_LineList)
                    strip(*pattern, line->m_MeshPointIndexes);
            }
        }
        for (const SeamLinePair* pair : seamLinePairs) {
            if (pair == nullptr)
                continue;
            // Each side is drawn on its own pattern, since the two lines may lie on different
            // meshes and their point indexes mean something only there.
            for (const SeamLine* line : {&pair->first, &pair->second}) {
                if (const Pattern* pattern = SeamLinePattern(*line))
                    strip(*pattern, line->meshPointIndexes);
            }
        }
    }

    if (IsShown(PatternOutlinesShown)) {
        for (const Pattern* pattern : patterns) {
            if (pattern == nullptr || pattern->IsSpecialPattern() || pattern->matShape == nullptr ||
                pattern->matShape->GetShape() == nullptr)
                continue;
            glColor3fv(kPatternOutlineColour);
            pattern->DrawLinesOnMesh();
        }
    }

    // Without the depth test, cloth in front cannot cover the names. DrawSelectedVertices switches
    // the test on again inside its own push.
    glDisable(GL_DEPTH_TEST);
    if (IsShown(PatternNamesShown)) {
        for (const Pattern* pattern : patterns) {
            if (pattern != nullptr)
                pattern->DrawNameOnMesh();
        }
    }
    if (HasSelectedVertices())
        DrawSelectedVertices();
    glPopAttrib();
}

// Shows what the solver recorded per vertex, edge and triangle, each kind under its own switch.
// Draw calls it only when the solver is ready. Line width, point size and colour are left changed
// here, for the caller's glPopAttrib to restore.
void ClothController::DrawCollisionDiagnostics()
{
    const std::size_t vertexCount = positions.size();
    const std::size_t triangleCount = triangleIndices.size() / 3;
    // Blends the three corners by the given weights: 1, 0, 0 gives the first corner and three
    // thirds give the centroid.
    const auto onTriangle = [&](std::size_t t, const float weights[3]) {
        return positions[triangleIndices[3 * t]] * weights[0] + positions[triangleIndices[3 * t + 1]] * weights[1] +
               positions[triangleIndices[3 * t + 2]] * weights[2];
    };
    const auto edgeValid = [&](std::size_t e) {
        return e < edgeInfo.size() && edgeInfo[e].vertices[0] < vertexCount && edgeInfo[e].vertices[1] < vertexCount;
    };
    // t runs from 0 at the edge's first vertex to 1 at its second, so 0.25 lies a quarter of the
    // way along. The indices are not checked here: edgeValid must have accepted the edge first.
    const auto onEdge = [&](std::size_t e, float t) {
        const vec3& a = positions[edgeInfo[e].vertices[0]];
        return a + (positions[edgeInfo[e].vertices[1]] - a) * t;
    };
    if (IsShown(VertexProximityShown)) {
        glLineWidth(2.f);
        glBegin(GL_LINES);
        for (std::size_t v = 0; v < vertexInfo.size() && v < vertexCount; ++v) {
            // Each contact becomes a segment from the vertex to the weighted point on the
            // triangle, near black when active and grey when not.
            for (const VertexTriangleProximity& contact : vertexInfo[v].proximities) {
                if (contact.triangle >= triangleCount)
                    continue;
                GlColour(contact.active != 0 ? vec3(0.1f, 0.f, 0.f) : vec3(0.2f, 0.2f, 0.2f));
                GlVertex(positions[v]);
                GlVertex(onTriangle(contact.triangle, contact.weights));
            }
        }
        glEnd();
    }
    if (IsShown(EdgeProximityShown)) {
        glLineWidth(4.f);
        glBegin(GL_LINES);
        for (std::size_t e = 0; e < edgeInfo.size(); ++e) {
            for (const EdgeEdgeProximity& contact : edgeInfo[e].proximities) {
                if (!edgeValid(e) || !edgeValid(contact.edge))
                    continue;
                GlColour(contact.active != 0 ? vec3(0.f, 1.f, 1.f) : vec3(0.8f, 0.8f, 0.8f));
                GlVertex(onEdge(e, contact.parameters[0]));
                GlVertex(onEdge(contact.edge, contact.parameters[1]));
            }
        }
        glEnd();
    }
    if (IsShown(CrossingsShown))
        DrawCrossings();
    if (IsShown(TriangleImpactsShown)) {
        glLineWidth(2.f);
        glPointSize(4.f);
        glBegin(GL_TRIANGLES);
        for (std::size_t t = 0; t < triangleInfo.size() && t < triangleCount; ++t) {
            const TriangleVertexCollision& impact = triangleInfo[t].collision;
            // A time above 1 means there is no impact to show. Exactly 1 is kept and coloured
            // yellow, while earlier times are red; the vertex points below follow the same rule
            // with cyan and blue.
            if (impact.time > 1.f)
                continue;
            GlColour(impact.time == 1.f ? vec3(1.f, 1.f, 0.f) : vec3(1.f, 0.f, 0.f));
            for (int k = 0; k < 3; ++k)
                GlVertex(positions[triangleIndices[3 * t + k]]);
            if (impact.vertex >= vertexCount)
                continue;
            const float third[3] = {1.f / 3.f, 1.f / 3.f, 1.f / 3.f};
            GlColour(vec3(0.4f, 0.4f, 0.4f));
            // The centroid is given twice to fit a segment into the open GL_TRIANGLES batch. Such
            // a triangle has no area, so it shows as a line to the vertex only while polygons are
            // drawn as lines.
            GlVertex(onTriangle(t, third));
            GlVertex(onTriangle(t, third));
            GlVertex(positions[impact.vertex]);
        }
        glEnd();
        glBegin(GL_POINTS);
        for (std::size_t v = 0; v < vertexInfo.size() && v < vertexCount; ++v) {
            const float time = vertexInfo[v].collision.time;
            if (time > 1.f)
                continue;
            GlColour(time == 1.f ? vec3(0.f, 1.f, 1.f) : vec3(0.f, 0.f, 1.f));
            GlVertex(positions[v]);
        }
        glEnd();
        GlColour(vec3(0.f, 0.f, 0.f));
        glBegin(GL_LINES);
        for (std::size_t v = 0; v < vertexInfo.size() && v < vertexCount; ++v) {
            const VertexTriangleCollision& impact = vertexInfo[v].collision;
            if (impact.time > 1.f)
                continue;
            GlVertex(positions[v]);
            GlVertex(positions[v] + impact.normal * 10.f);
        }
        glEnd();
    }
    if (IsShown(EdgeImpactsShown)) {
        glBegin(GL_LINES);
        for (std::size_t e = 0; e < edgeInfo.size(); ++e) {
            const EdgeEdgeCollision& impact = edgeInfo[e].collision;
            if (impact.time > 1.f || !edgeValid(e))
                continue;
            GlColour(impact.ignore != 0 ? vec3(1.f, 0.f, 1.f) : vec3(1.f, 1.f, 0.f));
            // The edge and its partner share one colour. A partner that is not valid is skipped
            // alone, leaving the first edge visible.
            for (const std::size_t edge : {e, static_cast<std::size_t>(impact.edge)}) {
                if (!edgeValid(edge))
                    continue;
                GlVertex(positions[edgeInfo[edge].vertices[0]]);
                GlVertex(positions[edgeInfo[edge].vertices[1]]);
            }
        }
        glEnd();
    }
}

// Where two pieces of cloth pass through each other: for every edge piercing a triangle, a sliver
// along the line where the pierced triangle and each triangle beside the edge meet, from the
// piercing point as far as the nearer of the two triangles reaches.
void ClothController::DrawCrossings()
{
    const std::size_t vertexCount = positions.size();
    // Both arrays are indexed by triangle below, so the shorter one sets the limit.
    const std::size_t triangleCount = std::min(triangleIndices.size() / 3, triangleInfo.size());
    const auto corner = [&](std::size_t t, int k) { return positions[triangleIndices[3 * t + k]]; };
    const auto triangleValid = [&](std::size_t t) {
        return t < triangleCount && triangleIndices[3 * t] < vertexCount && triangleIndices[3 * t + 1] < vertexCount &&
               triangleIndices[3 * t + 2] < vertexCount;
    };
    const auto normal = [&](std::size_t t) { return Cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0)); };
    // The nearest hit ahead of the point over the given edges; false when none is hit.
    const auto nearestHit = [&](const vec3& point, const vec3& direction, std::initializer_list<uint32_t> edges,
                                uint32_t skipped, float& nearest) {
        // nearest is written only on a hit, so a caller has to check the result before using the
        // distance.
        bool hit = false;
        for (const uint32_t edge : edges) {
            float distance = 0.f;
            // Edges behind the point are of no use, hence the test for a distance above 0. skipped
            // names the edge the point itself lies on, which could otherwise answer with a
            // distance close to 0.
            if (edge == skipped || !IntersectRayWithEdge(edge, point, direction, distance) || distance <= 0.f)
                continue;
            if (!hit || distance < nearest)
                nearest = distance;
            hit = true;
        }
        return hit;
    };

    glBegin(GL_TRIANGLES);
    for (const IntersectionPath& path : intersectionPaths) {
        GlColour(CrossingColour(path.unresolvable, path.endTypes[0], path.endTypes[1]));
        for (const Intersection& contact : path) {
            // A path entry is only a reference, a triangle and a place in that triangle's
            // intersection list, so both parts are checked before it is followed.
            if (!triangleValid(contact.triangle) ||
                contact.index >= triangleInfo[contact.triangle].intersections.size())
                continue;
            const TriangleEdgeIntersection& piercing = triangleInfo[contact.triangle].intersections[contact.index];
            if (piercing.edge >= edgeInfo.size())
                continue;
            const InteractiveEdge& edge = edgeInfo[piercing.edge];
            if (edge.vertices[0] >= vertexCount || edge.vertices[1] >= vertexCount)
                continue;
            const vec3& a = positions[edge.vertices[0]];
            // The piercing point, measured from the edge's first vertex: a parameter of 0.5 is the
            // midpoint.
            const vec3 point = a + (positions[edge.vertices[1]] - a) * piercing.edgeParameter;
            const vec3 pierced = normal(contact.triangle);
            const uint32_t* piercedEdges = triangleInfo[contact.triangle].edges;
            // Each triangle beside the edge gives a sliver of its own, so an inner edge can give
            // two for one piercing. A side without a valid triangle is skipped.
            for (const uint32_t beside : edge.triangles) {
                if (!triangleValid(beside))
                    continue;
                // Two planes meet along the cross product of their normals. Nearly parallel planes
                // give a vector close to zero, which cannot be normalised, so that triangle is
                // left out.
                vec3 direction = Cross(pierced, normal(beside));
                if (Length(direction) < 1e-12f)
                    continue;
                direction = direction / Length(direction);
                // Turned towards the corner of the triangle beside that is not on the edge.
                for (int k = 0; k < 3; ++k) {
                    const uint32_t v = triangleIndices[3 * beside + k];
                    // The sign of the cross product is arbitrary, but the ray has to run into the
                    // triangle beside. A dot product of -2 with the way to the far corner turns it
                    // round; 2 leaves it.
                    if (v != edge.vertices[0] && v != edge.vertices[1] && Dot(direction, positions[v] - point) < 0.f)
                        direction = -direction;
                }
                const uint32_t* besideEdges = triangleInfo[beside].edges;
                float inPierced = 0.f, inBeside = 0.f;
                // The ray may leave the pierced triangle through any of its edges, so nothing is
                // skipped there: -1 becomes the largest uint32_t and stands for no edge. In the
                // triangle beside, it starts on the piercing edge, which is passed over. Without
                // an exit from both triangles there is no sliver.
                if (!nearestHit(point, direction, {piercedEdges[0], piercedEdges[1], piercedEdges[2]},
                                static_cast<uint32_t>(-1), inPierced) ||
                    !nearestHit(point, direction, {besideEdges[0], besideEdges[1], besideEdges[2]}, piercing.edge,
                                inBeside))
                    continue;
                // The two triangles overlap only while the ray is inside both: leaving one after 4
                // and the other after 2.5 ends the sliver at 2.5.
                const vec3 end = point + direction * std::min(inPierced, inBeside);
                GlVertex(point);
                GlVertex(end);
                // Without the small step in z the three corners would lie on one line and leave no
                // area to fill.
                GlVertex(end + vec3(0.f, 0.f, 0.01f));
            }
        }
    }
    glEnd();
}

// The first matching test decides, so their order is part of the result: an unresolvable path is
// pale grey whatever its ends. either accepts a pair in both orders, so (1, 2) and (2, 1) are both
// cyan. A pair that matches nothing, such as (2, 3), is red.
vec3 ClothController::CrossingColour(bool unresolvable, int first, int second)
{
    const auto either = [&](int a, int b) { return (first == a && second == b) || (first == b && second == a); };
    if (unresolvable)
        return vec3(0.9f, 0.9f, 0.9f);
    if (first == 0)
        return vec3(0.f, 0.f, 1.f);
    if (first == 2 && second == 2)
        return vec3(0.f, 0.f, 0.5f);
    if (either(1, 1) || either(3, 3))
        return vec3(0.f, 1.f, 0.f);
    if (either(1, 2))
        return vec3(0.f, 1.f, 1.f);
    if (either(1, 3))
        return vec3(0.f, 0.1f, 0.1f);
    if (first == 5 && second == 5)
        return vec3(1.f, 1.f, 0.f);
    return vec3(1.f, 0.f, 0.f);
}

void ClothController::DrawSewingLines(const SeamLinePair& pair)
{
    const Pattern* a = SeamLinePattern(pair.first);
    const Pattern* b = SeamLinePattern(pair.second);
    const std::vector<qint32>& first = pair.first.meshPointIndexes;
    const std::vector<qint32>& second = pair.second.meshPointIndexes;
    if (a == nullptr || b == nullptr || first.empty() || second.empty())
        return;
    const auto P = static_cast<qint64>(first.size()) - 1;
    const auto Q = static_cast<qint64>(second.size()) - 1;
    // Draws as many threads as the longer line has points and spreads the shorter line over them
    // by rounding. With 3 points against 5, P is 2 and Q is 4: the first line's places run 0, 1,
    // 1, 2, 2 while the second's run 0 to 4. The ends meet and no point is left without a thread.
    const qint64 n = std::max(P, Q);
    glBegin(GL_LINES);
    for (qint64 k = 0; k <= n; ++k) {
        // n is 0 when both lines have a single point, and the test keeps that from becoming a
        // division by zero.
        const qint64 i = n == 0 ? 0 : static_cast<qint64>(std::floor(double(P) * double(k) / double(n) + 0.5));
        const qint64 j = n == 0 ? 0 : static_cast<qint64>(std::floor(double(Q) * double(k) / double(n) + 0.5));
        const qint32 u = first[static_cast<std::size_t>(i)];
        const qint32 v = second[static_cast<std::size_t>(j)];
        if (!OverlayHasVertex(*a, u) || !OverlayHasVertex(*b, v))
            continue;
        GlVertex(OverlayVertexPosition(*a, u));
        GlVertex(OverlayVertexPosition(*b, v));
    }
    glEnd();
}

// Rebuilds the ribbons of pairs that touch a moved pattern. A pair lacking one of its patterns is
// refreshed whatever the list holds. DrawSeamStitches draws the result, so this has to run once
// the meshes have their new positions.
void ClothController::UpdateSeamRibbons(const PatternList& moved)
{
    const auto isMoved = [&moved](const Pattern* pattern) {
        return std::find(moved.begin(), moved.end(), pattern) != moved.end();
    };
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        const Pattern* a = SeamLinePattern(pair->first);
        const Pattern* b = SeamLinePattern(pair->second);
        if (a != nullptr && b != nullptr && !isMoved(a) && !isMoved(b))
            continue;
        // The lines' points change with the mesh: the ribbon takes their count.
        if (pair->ribbonPositions.size() != 6 * pair->first.meshPointIndexes.size())
            pair->AllocateRenderArrays();
        // The first line's pattern is preferred and the second's stands in for it. While that
        // pattern has no 3D positions, the ribbon is not computed.
        const Pattern* on = a != nullptr ? a : b;
        if (on != nullptr && !on->positions3D.empty())
            pair->UpdateRibbon();
    }
}

void ClothController::DrawSeamStitches()
{
    if (!IsShown(SeamLinesShown))
        return;
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        // The casts give null for a line on an internal shape. Two lines on patterns show their
        // ribbon when either pattern is shown in 3D; two on internal shapes go by the pattern that
        // holds the first.
        auto* a = dynamic_cast<Pattern*>(pair->first.shape);
        auto* b = dynamic_cast<Pattern*>(pair->second.shape);
        bool drawn = false;
        if (a != nullptr && b != nullptr)
            drawn = a->ShownIn3D || b->ShownIn3D;
        else if (a == nullptr && b == nullptr) {
            const Pattern* owner = SeamLinePattern(pair->first);
            drawn = owner != nullptr && owner->ShownIn3D;
        }
        if (drawn)
            pair->DrawRibbon(c0Texture.get());
    }
}

void ClothController::DrawTrims()
{
    // All groups are saved because bastings, buttons and holes draw themselves and may set state
    // of their own.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    const IPatternHost& host = IPatternHost::Get();
    const vec4 selected = host.GetAppearanceColor("SelectedColor");
    const float pointSize = host.GetAppearanceValue("TackPointSize");
    for (const Basting* basting : bastings) {
        if (basting == nullptr)
            continue;
        const float width = host.GetAppearanceValue(basting->IsSelected() ? "TackLineWidthSelected" : "TackLineWidth");
        // The type decides only the colours: a Tack passes one point colour twice, while another
        // basting passes separate ones for its cloth point and its avatar point.
        if (dynamic_cast<const Tack*>(basting) != nullptr)
            basting->Draw3D(host.GetAppearanceColor("TackLineColor"), host.GetAppearanceColor("TackPointColor"),
                            host.GetAppearanceColor("TackPointColor"), selected, displayValue, width, pointSize,
                            IsShown(TackFlag), collisionBodies);
        else
            basting->Draw3D(host.GetAppearanceColor("TackOnAvatarLineColor"),
                            host.GetAppearanceColor("TackOnAvatarClothPointColor"),
                            host.GetAppearanceColor("TackOnAvatarAvatarPointColor"), selected, displayValue, width,
                            pointSize, IsShown(TackFlag), collisionBodies);
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (const auto* button = dynamic_cast<const ButtonHead*>(pattern))
            button->DrawTacks(collisionBodies);
        // Buttonholes are kept among the pattern's print textures, so they have to be picked out
        // by type.
        for (const FabricShape2D* item : pattern->PrintTextures) {
            if (const auto* hole = dynamic_cast<const ButtonHole*>(item))
                hole->DrawTacksIfShown(collisionBodies);
        }
    }
    for (const ButtonArbiter* pair : buttonArbiters) {
        if (pair != nullptr)
            pair->Draw(collisionBodies);
    }
    glPopAttrib();
}

// Goes over each pattern's pins twice, first the filled markers and then the points, so that a
// point is not covered by the marker of a neighbouring pin drawn after it.
void ClothController::DrawPins(PatternList& list)
{
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -3.f);
    glPointSize(5.f);
    glLineWidth(1.f);
    glEnable(GL_DEPTH_TEST);
    for (Pattern* pattern : list) {
        if (pattern == nullptr || !RenderShapeShown(*pattern))
            continue;
        const ClothShape* twoSided = TwoSidedShapeForMarkers(*pattern);
        const std::span<const float> front =
            twoSided != nullptr ? RenderPositionsOf(*twoSided) : std::span<const float>(pattern->positions3D);
        // Added to a vertex index, this gives the same vertex on the back surface: with 100 front
        // vertices, vertex 7 has its twin at 107, which starts at float 321. It stays 0 without a
        // two-sided shape.
        const quint32 back = twoSided != nullptr ? CountFrontVertices(*pattern) : 0;
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            const PinColours colours = ColoursOfPin(*pattern, pin);
            // The name has to be loaded before glBegin, as glLoadName is not allowed between
            // glBegin and glEnd. In selection mode it ties the marker to the pin's id.
            glLoadName(pin.id);
            GlColour(colours.marker, colours.markerAlpha);
            glBegin(GL_QUADS);
            pattern->DrawVertexMarker(front, 0, pin.vertexIndex);
            if (twoSided != nullptr)
                pattern->DrawVertexMarker(front, back, pin.vertexIndex);
            glEnd();
        });
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            const PinColours colours = ColoursOfPin(*pattern, pin);
            GlColour(colours.point, colours.pointAlpha);
            glBegin(GL_POINTS);
            for (const quint32 offset : {0u, back}) {
                // A negative index wraps round in the cast, so i may be used only after the sign
                // and the bound have been tested.
                const std::size_t i = 3 * (static_cast<std::size_t>(pin.vertexIndex) + offset);
                if (pin.vertexIndex >= 0 && i + 2 < front.size())
                    glVertex3f(front[i], front[i + 1], front[i + 2]);
                // The second round, for the back surface, is reached only in display mode 0 with a
                // two-sided shape.
                if (displayMode != 0 || twoSided == nullptr)
                    break;
            }
            glEnd();
        });
    }
    glPopAttrib();
}

void ClothController::DrawSelectedVertices()
{
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glLineWidth(1.f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Draw has switched the depth test off for the names; with it on again, cloth in front of a
    // marker hides it.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -3.f);
    glColor4f(0.f, 0.8f, 0.f, 0.6f);
    // One batch serves all patterns, so the loop may only issue vertices and the few calls OpenGL
    // allows before glEnd.
    glBegin(GL_QUADS);
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || !RenderShapeShown(*pattern) || !pattern->ShownIn3D)
            continue;
        const ClothShape* twoSided = TwoSidedShapeForMarkers(*pattern);
        const std::span<const float> front =
            twoSided != nullptr ? RenderPositionsOf(*twoSided) : std::span<const float>(pattern->positions3D);
        for (const qint32 vertex : pattern->selectedVertices) {
            pattern->DrawVertexMarker(front, 0, vertex);
            if (twoSided != nullptr)
                pattern->DrawVertexMarker(front, CountFrontVertices(*pattern), vertex);
        }
    }
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPopAttrib();
}

// Draws the pieces' own meshes as wires from positions3D, without needing the solver. A pattern
// whose render shape is hidden is left out, but one with no render shape at all is still drawn.
void ClothController::DrawMeshOverlay()
{
    if (clothNode == nullptr || !clothNode->IsVisible())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    const int mode = IPatternHost::Get().GetCurrent3DTool();
    if (mode == 13 || mode == 14)
        glColor4f(0.584f, 0.667f, 0.608f, 1.f);
    else
        glColor4f(0.705f, 0.569f, 0.627f, 0.7f);
    glEnable(GL_POLYGON_OFFSET_LINE);
    // Quads and triangles drawn as lines are still polygons, so the line offset applies and brings
    // the wires in front of the cloth surface.
    glPolygonOffset(-1.f, -5.f);
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern->IsButtonHead() || pattern->IsSpecialPattern() || !pattern->IsActive() ||
            pattern->IsFrozen() || (pattern->matShape != nullptr && !pattern->matShape->visible))
            continue;
        const auto corner = [&](quint32 v) {
            if (OverlayHasVertex(*pattern, static_cast<qint32>(v)))
                GlVertex(OverlayVertexPosition(*pattern, static_cast<qint32>(v)));
        };
        // The stored count is capped by what the index list holds: 10 entries make at most 2 whole
        // quads, whatever quadCount says.
        const std::size_t quadCount = std::min<std::size_t>(pattern->quadCount, pattern->quads.size() / 4);
        if (quadCount > 0) {
            glBegin(GL_QUADS);
            for (std::size_t q = 0; q < 4 * quadCount; ++q)
                corner(pattern->quads[q]);
            glEnd();
        }
        // With quads, the triangles left over are those after the quads' share of the list. The 3D
        // positions follow the cloth's own triangles where it has them (a piece made from a model).
        const std::vector<quint32>& indices = pattern->GetTriangleIndices();
        // Each quad accounts for two triangles at the front of the list. With 10 quads and 26
        // triangles, drawing starts at triangle 20, index 60, and covers the last 6; without quads
        // it starts at 0. The cap keeps the start within the list.
        const std::size_t firstTriangle = std::min(2 * quadCount, indices.size() / 3);
        glBegin(GL_TRIANGLES);
        for (std::size_t i = 3 * firstTriangle; i + 2 < indices.size(); ++i)
            corner(indices[i]);
        glEnd();
    }
    DrawPickedVertexMarkers();
    glPopAttrib();
}

void ClothController::DrawPickedVertexMarkers()
{
    // Negative values mean that nothing is picked. Pattern and vertex are tested again below,
    // because nothing ties the stored pick to the current mesh.
    if (pickedPattern < 0 || pickedVertex < 0)
        return;
    const Pattern* pattern = PatternAtIndex(pickedPattern);
    if (pattern == nullptr || !OverlayHasVertex(*pattern, pickedVertex))
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glPointSize(10.f);
    glColor3f(1.f, 0.f, 0.f);
    glBegin(GL_POINTS);
    GlVertex(OverlayVertexPosition(*pattern, pickedVertex));
    glEnd();
    glPopAttrib();
}

void ClothController::DrawPatternsForPicking(bool named)
{
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        Pattern* pattern = patterns[i];
        if (pattern == nullptr || !vlAssert(pattern->matShape != nullptr, __FILE__, __LINE__))
            continue;
        // The name is the pattern's place in the list, which leads a hit back to its pattern.
        // Skipped entries still use up their number: with a null at 1, the next pattern gets name
        // 2.
        if (named)
            glLoadName(static_cast<GLuint>(i));
        pattern->matShape->DrawAlternate(0, !named);
    }
}

// Unlike the outlines in Draw, these take the colour the caller has set and include patterns
// without a render shape. Colour is part of the push, so a change made while drawing does not
// reach the caller.
void ClothController::DrawPatternOutlines(float lineWidth)
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glLineWidth(lineWidth);
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsSpecialPattern())
            pattern->DrawLinesOnMesh();
    }
    glPopAttrib();
}

} // namespace Velira
