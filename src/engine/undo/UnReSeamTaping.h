#pragma once

#include "engine/undo/UnReFunctionCloth.h"

#include <utility>
#include <vector>

namespace Velira {

class Line;
class Shape2D;

// Seam taping added to or removed from outline lines (and the same lines of the shapes' twins):
// per line whether the edit added tape (true) or removed it (false). Undo does the opposite of the
// edit, redo the edit again. Seams and cloth are rebuilt.
class UnReSeamTaping : public UnReFunctionCloth
{
public:
    UnReSeamTaping(Editor2D* editor, std::vector<std::pair<Shape2D*, Line*>> lines, std::vector<bool> added)
        : UnReFunctionCloth(editor), m_Lines(std::move(lines)), m_Added(std::move(added))
    {}

    void Undo(Editor2D* editor) override { OnAfterChange(editor, true); }
    void Redo(Editor2D* editor) override { OnAfterChange(editor, false); }
    void OnAfterChange(Editor2D* editor, bool undo) override;
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<std::pair<Shape2D*, Line*>> m_Lines;
    std::vector<bool> m_Added;
};

} // namespace Velira
