#pragma once

#include "engine/undo/UnReFunction.h"

#include <memory>
#include <vector>

namespace Velira {

// A compound edit made of several recorded steps (cutting patterns along a line, rounding corners):
// each step appends its record here instead of pushing it, and the composite is pushed once the
// whole edit succeeded. When a step fails, the edit undoes the composite (newest step first) and
// drops it. The composite owns its parts. The stack restores no pivot for it and reads only its own
// flags, not the parts'.
class UnReMultipleOperations : public UnReFunction
{
public:
    // The editor is not kept.
    explicit UnReMultipleOperations(Editor2D* /*editor*/ = nullptr) {}
    ~UnReMultipleOperations() override;

    void Append(std::unique_ptr<UnReFunction> part) { m_Operations.push_back(std::move(part)); }

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The highest level of the parts; 0 without parts.
    int GetSyncLevel() const override;
    int MarkShapesModified() override;
    // Whether any part does.
    bool ChangesWork() const override;

    std::vector<std::unique_ptr<UnReFunction>> m_Operations;
};

} // namespace Velira
