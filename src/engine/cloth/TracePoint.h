#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>

namespace Velira {

class ClothController;
class Pattern;

// Where a vertex of a pattern laid onto other patterns lands: a point of a target triangle,
// located in the unfolding frame, the 2D plane into which the triangles a walk crosses are laid one
// after another from their rest shapes, each hinged on the edge it shares with the one before.
// Before it is traced its position holds the vertex's goal in that frame.
struct TracePoint
{
    virtual ~TracePoint() = default;

    // The goal position lies in this point's triangle (snapped onto a corner or an edge within
    // 0.001): the goal takes the triangle, the weights and the group, resolved (state 1).
    bool ResolveInTriangle(TracePoint& goal) const;
    // Lays the triangle of the pattern into the frame on the shared edge (va at posA, vb at posB)
    // with its apex on the left of posB -> posA, and moves there.
    void EnterTriangle(Pattern* newPattern, qint32 newTriangle, qint32 va, qint32 vb, const vec2& posA,
                       const vec2& posB, qint32 newCorner, qint32 newEdge, const vec2& newPosition);
    // Crosses edge k where the line towards the goal meets it; false when it does not. Where the
    // garment ends the goal stops on this triangle (state 2) and stopped is set.
    bool CrossEdgeToward(const ClothController& cloth, const Pattern* excluded, int k, TracePoint& goal, bool& stopped);
    // Crosses the edge from corner i to corner j at the present position.
    void CrossEdge(const ClothController& cloth, const Pattern* excluded, int i, int j, qint32 newCorner,
                   qint32 newEdge, TracePoint& goal, bool& stopped);
    // Stays on the corner's vertex and moves to the next triangle around it on the goal's side.
    void TurnAroundCorner(const ClothController& cloth, const Pattern* excluded, TracePoint& goal, bool& stopped);

    qint32 state = 0; // 0 not traced, 1 resolved, 2 stopped at the garment's edge or extrapolated
    Pattern* pattern = nullptr;
    qint32 triangle = 0;
    qint32 vertexIds[3] = {0, 0, 0};
    vec2 corners[3];
    vec2 position;
    float weights[2] = {0.f, 0.f}; // of corners 1 and 2
    qint32 group = 0;
    qint32 corner = -1;
    qint32 edge = -1;
};

} // namespace Velira
