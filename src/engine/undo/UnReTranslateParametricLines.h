#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

// A seam line dragged along its outline, or a shape's current parametric line moved: per moved
// line its placement in the state that is not live, exchanged with the line's on undo and redo,
// and its seam-line pair (null for a line of no pair), whose stitches are rebuilt. A moved seam
// rebuilds seams and cloth (level 5); other lines only their shapes' regions (level 4).
class UnReTranslateParametricLines : public UnReFunctionCloth
{
public:
    // pairs and lines have one entry per moved line.
    UnReTranslateParametricLines(Editor2D* editor, const SeamLinePairList& pairs,
                                 std::vector<ParametricLineForUndo> lines);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override;
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SeamLinePairList m_Pairs;
    std::vector<ParametricLineForUndo> m_Lines;
};

} // namespace Velira
