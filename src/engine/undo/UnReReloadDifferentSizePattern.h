#pragma once

#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

// Switching the graded patterns of the 2D editor to another size: undo shows the size before, redo
// the size after (the editor's size switch without recording). The patterns that have data for the
// new size are the ones the switch changes; seams and cloth are rebuilt (level 5).
class UnReReloadDifferentSizePattern : public UnReFunctionCloth
{
public:
    UnReReloadDifferentSizePattern(Editor2D* editor, int sizeBefore, int sizeAfter, const PatternList& changed);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    int m_SizeBefore = 0;
    int m_SizeAfter = 0;
    PatternList m_Patterns;
};

} // namespace Velira
