#pragma once

#include "engine/undo/UnReFunction.h"

#include <vector>

namespace Velira {

class Pattern;
class Shape2D;

// Internal shapes added to a pattern in one edit. Undo takes them out of the pattern's shape lists
// and its children, redo puts them back at the end. The record owns the shapes while they are out
// of the pattern. Undo and redo rebuild seams and cloth (level 5).
class UnReAddInnerShapeAndSeamList : public UnReFunction
{
public:
    // The shapes are already the pattern's internal shapes (owned by it).
    UnReAddInnerShapeAndSeamList(Pattern* pattern, std::vector<Shape2D*> shapes);
    ~UnReAddInnerShapeAndSeamList() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;

    Pattern* m_Pattern = nullptr;
    std::vector<Shape2D*> m_Shapes;
    bool m_Done = true;
};

} // namespace Velira
