#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class SeamLineStitchPair;
class Shape2D;
class ThickParametricLine;
class TopStitchStyleProperty;

// Giving a new topstitch style to lines (or, in the seam-stitch form, to seam-line stitch pairs):
// the program's topstitch style list that is not in effect (at first the list as it was before the
// style was added), the new style (one reference held for the record's life), each object's style
// position among the shown styles before and after (-1 for no style) and the selection before and
// after. Undo and redo exchange the list in effect with the kept one, and its current style with
// the kept one's (the style that was current before the new one took its place), then give every
// object the style at its position in the list now in effect.
class UnReAssignToNewTopStitchStyle : public UnReFunctionCloth
{
public:
    UnReAssignToNewTopStitchStyle(Editor2D* editor, std::vector<TopStitchStyleProperty*> styleList,
                                  TopStitchStyleProperty* newStyle, std::vector<int> positionsBefore,
                                  std::vector<int> positionsAfter, std::vector<ThickParametricLine*> lines,
                                  SelectionList selectionBefore, SelectionList selectionAfter,
                                  TopStitchStyleProperty* currentBefore = nullptr);
    UnReAssignToNewTopStitchStyle(Editor2D* editor, std::vector<TopStitchStyleProperty*> styleList,
                                  TopStitchStyleProperty* newStyle, std::vector<int> positionsBefore,
                                  std::vector<int> positionsAfter, std::vector<SeamLineStitchPair*> pairs,
                                  SelectionList selectionBefore, SelectionList selectionAfter,
                                  TopStitchStyleProperty* currentBefore = nullptr);
    // Lets go of the new style; a style nobody holds any more is deleted and leaves the list.
    ~UnReAssignToNewTopStitchStyle() override;

    void Undo(Editor2D* editor) override { Exchange(editor); }
    void Redo(Editor2D* editor) override { Exchange(editor); }
    int GetSyncLevel() const override { return 4; }
    // Every pattern the editor had when the record was made.
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    TopStitchStyleProperty* GetNewStyle() const { return m_NewStyle; }
    const std::vector<ThickParametricLine*>& GetLines() const { return m_Lines; }
    const std::vector<SeamLineStitchPair*>& GetStitchPairs() const { return m_StitchPairs; }
    // Positions of the state that is not applied, and of the applied one.
    const std::vector<int>& GetPositionsA() const { return m_PositionsA; }
    const std::vector<int>& GetPositionsB() const { return m_PositionsB; }

private:
    void Init(Editor2D* editor);
    void Exchange(Editor2D* editor);

    std::vector<Shape2D*> m_Patterns;
    std::vector<TopStitchStyleProperty*> m_StyleList;
    TopStitchStyleProperty* m_NewStyle = nullptr;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    std::vector<ThickParametricLine*> m_Lines;
    std::vector<SeamLineStitchPair*> m_StitchPairs;
    std::vector<int> m_PositionsA;
    std::vector<int> m_PositionsB;
    // The current style of the list that is not in effect.
    TopStitchStyleProperty* m_CurrentKept = nullptr;
};

} // namespace Velira
