#pragma once

#include "engine/solver/Block3.h"

#include <cstdint>
#include <cstdio>

namespace Velira {

// What a spring joins; the values are the stored 32-bit kinds.
enum class SpringKind : int32_t
{
    Edge = 0,       // along a mesh edge
    Tip = 2,        // between the two tips of a bending element
    Seam = 3,       // between two sewn vertices
    Dynamic = 4,    // made during an assembly: contacts, tacks and intersections
    SecondSeam = 5, // a sewn pair of the second seam list, whose sides lie a thickness apart
};

// How far beyond its rest length a seam spring's pull grows: a seam wider than its rest length by
// more pulls with the force of this stretch, closing by about this much in a step.
constexpr float kSeamPullReach = 20.0f;

// How far a step may stretch a mesh edge: this many times its rest length (and its pieces'
// shrinkage, where that lengthens it). Woven and knitted fabrics alike tear or stop long before;
// an edge beyond it is no drape but a step that went wrong.
constexpr float kMostEdgeStretch = 5.0f;

// A spring of the cloth solver.
struct DeforTarvicSpring
{
    // Reads one spring of an old project stream: raw little-endian values from version 50, text
    // before. Fields the version does not store keep their constructed values. Returns false when
    // the record is cut short.
    bool Read(std::FILE* file, int fileVersion);

    // The kind and the flags first, in the record's first bytes: the scans that pick out seams
    // and elastic springs each step read one cache line of a spring.
    SpringKind type = SpringKind::Edge;
    bool elastic = false;
    bool elasticAlt = false;
    uint32_t vertexA = 0;
    uint32_t vertexB = 0;
    uint32_t blockAB = 0; // positions of the two off-diagonal blocks in the system matrix
    uint32_t blockBA = 0;
    float stiffness = 0.0f;
    float damping = 0.0f;
    float restLength = 0.0f;
    Block3 jacobianA; // a dynamic spring keeps its 3x3 stiffness here
    Block3 jacobianB;
    float elasticStiffness = 1e7f;
    float elasticRatio = 0.8f;
};

} // namespace Velira
