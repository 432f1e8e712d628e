#pragma once

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <vector>

namespace VeliraFuzz {

// The garment the pattern record targets read into, as a garment reader has it when it reaches
// their records: the 2D editor's root holding two 10 x 10 square pieces of four straight lines
// (both meshed as two triangles, pattern indices 0 and 1), and a triangular internal shape in the
// second piece.
class FuzzGarment
{
public:
    FuzzGarment();
    ~FuzzGarment();
    FuzzGarment(const FuzzGarment&) = delete;
    FuzzGarment& operator=(const FuzzGarment&) = delete;

    Velira::Transformer2D root;
    Velira::Pattern first;
    Velira::Pattern second;
    Velira::Shape2D internal;
    std::vector<Velira::Pattern*> patterns;
};

} // namespace VeliraFuzz
