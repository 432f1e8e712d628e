#pragma once

#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

// Shapes or points moved in the 2D window (drags, keyboard moves). One snapshot per moved shape,
// taken before the move; undo and redo exchange the stored geometry with the live one. Moving only
// whole patterns needs no 3D rebuild (level 1); anything else rebuilds seams and cloth (level 5).
class UnReTranslation : public UnReFunctionCloth
{
public:
    // Shows the first shape's property page.
    UnReTranslation(Editor2D* editor, const std::vector<ShapePointLine>& snapshots);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override;
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<ShapePointLine> m_Snapshots;
};

// Shapes turned in the 2D window (the rotation handle and the turn commands). Undo and redo
// exchange the local matrices of each shape and its twin with the stored ones. Turning only
// patterns needs no 3D rebuild (level 2); anything else rebuilds seams and cloth (level 5).
class UnReRotation : public UnReFunctionCloth
{
public:
    UnReRotation(Editor2D* editor, const std::vector<ShapePointLine>& snapshots);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override;
    int MarkShapesModified() override;
    // Adds "- shapePointLineListSize: <snapshots>".
    void Print(QByteArray& out) const override;

    std::vector<ShapePointLine> m_Snapshots;
};

// Patterns whose normal was flipped in the 3D window; the flip is its own inverse.
class UnReFlipNormal : public UnReFunctionCloth
{
public:
    UnReFlipNormal(Editor2D* editor, const std::vector<Pattern*>& patterns)
        : UnReFunctionCloth(editor), m_Patterns(patterns)
    {}

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;

    std::vector<Pattern*> m_Patterns;
};

// Shows the shape's property page after a transform record was made (shared by the records of
// this family).
void ShowTransformedShape(Editor2D* editor, const std::vector<ShapePointLine>& snapshots);

} // namespace Velira
