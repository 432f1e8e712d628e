#pragma once

#include "engine/solver/Block3.h"

#include <cstdint>
#include <cstdio>

namespace Velira {

// A spring of the cloth solver. Types: 0 edge spring, 2 bending-element tip spring, 3 seam
// spring, 4 dynamic spring made during an assembly, 5 second-list seam spring.
struct DeforTarvicSpring
{
    // Reads one spring of an old project stream: raw little-endian values from version 50, text
    // before. Fields the version does not store keep their constructed values. Returns false when
    // the record is cut short.
    bool Read(std::FILE* file, int fileVersion);

    int32_t type = 0;
    uint32_t vertexA = 0;
    uint32_t vertexB = 0;
    uint32_t blockAB = 0; // positions of the two off-diagonal blocks in the system matrix
    uint32_t blockBA = 0;
    float stiffness = 0.0f;
    float damping = 0.0f;
    float restLength = 0.0f;
    Block3 jacobianA; // a dynamic spring keeps its 3x3 stiffness here
    Block3 jacobianB;
    bool elastic = false;
    bool elasticAlt = false;
    float elasticStiffness = 1e7f;
    float elasticRatio = 0.8f;
};

} // namespace Velira
