/*
 * Links two square pieces and an internal triangle into one tree, and unlinks them before they are
 * destroyed.
 */
#include "FuzzGarment.h"

#include "engine/core/ElementType.h"
#include "engine/pattern/PatternTestSupport.h"

using namespace Velira;

namespace VeliraFuzz {

FuzzGarment::FuzzGarment()
{
    root.type = ElementType::PatternEditor;
    for (Pattern* piece : {&first, &second}) {
        PatternTest::BuildStraightOutline(*piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        PatternTest::MeshSquare(*piece);
        // Read before the push, the size is the piece's own place in the list: 0, then 1.
        piece->patternIndex = static_cast<qint32>(patterns.size());
        root.AddChild(piece);
        patterns.push_back(piece);
    }
    PatternTest::BuildStraightOutline(internal, {{2, 2}, {4, 2}, {4, 4}}, true);
    second.InternalShapes.push_back(&internal);
    second.AddChild(&internal);
    internal.m_Pattern = &second;
}

// The shapes are members and internal is destroyed before second, so the links between them go
// first.
FuzzGarment::~FuzzGarment()
{
    second.InternalShapes.clear();
    internal.DetachFromParent();
    first.DetachFromParent();
    second.DetachFromParent();
}

} // namespace VeliraFuzz
