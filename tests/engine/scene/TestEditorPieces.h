#pragma once

#include "engine/scene/PatternEditorPieces.h"

#include <vector>

namespace VeliraTest {

// Stands in for the 2D pattern editor's pieces while it lives: it registers itself and puts the
// previous source back when it goes.
class TestEditorPieces : public Velira::PatternEditorPieces
{
public:
    TestEditorPieces() { previous = Register(this); }
    ~TestEditorPieces() override { Register(previous); }
    TestEditorPieces(const TestEditorPieces&) = delete;
    TestEditorPieces& operator=(const TestEditorPieces&) = delete;

    void Collect(std::vector<Velira::Transformer*>& out) const override
    {
        out.insert(out.end(), pieces.begin(), pieces.end());
    }

    std::vector<Velira::Transformer*> pieces;

private:
    const Velira::PatternEditorPieces* previous = nullptr;
};

} // namespace VeliraTest
