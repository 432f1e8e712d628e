#pragma once

#include "engine/core/Services.h"
#include "engine/scene/PatternEditorPieces.h"

#include <vector>

namespace VeliraTest {

// Stands in for the 2D pattern editor's pieces while it lives: it registers itself and puts the
// previous source back when it goes.
class TestEditorPieces : public Velira::PatternEditorPieces
{
public:
    TestEditorPieces() = default;
    TestEditorPieces(const TestEditorPieces&) = delete;
    TestEditorPieces& operator=(const TestEditorPieces&) = delete;

    void Collect(std::vector<Velira::Transformer*>& out) const override
    {
        out.insert(out.end(), pieces.begin(), pieces.end());
    }

    std::vector<Velira::Transformer*> pieces;

    Velira::ScopedService<Velira::PatternEditorPieces> patternEditorPiecesSlot{this};
};

} // namespace VeliraTest
