#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class HierarchyDeposit;
class Pattern;

// Graphics added to patterns (one list per pattern). The record keeps each pattern's graphics list
// of the other state and the graphics the edit added; undo and redo restore the hierarchy of their
// direction, exchange the lists, bring the colorway materials of the graphics in line and restore
// the selection. The changed patterns' render data is rebuilt (level 4).
//
// The added graphics follow the record's state: while the addition is undone the record owns them
// and deletes them with itself; while it is in effect they belong to their patterns, and a record
// destroyed then hands them to the owned graphics list of their pattern, which frees them with it.
class UnReAddPrintTextureList : public UnReFunctionCloth
{
public:
    // Made after the addition: graphicsBefore are the lists before it, added the new graphics, both
    // one per pattern.
    UnReAddPrintTextureList(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                            std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
                            std::vector<PrintTextureList> graphicsBefore, std::vector<PrintTextureList> added,
                            SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReAddPrintTextureList() override;
    UnReAddPrintTextureList(const UnReAddPrintTextureList&) = delete;
    UnReAddPrintTextureList& operator=(const UnReAddPrintTextureList&) = delete;

    void Undo(Editor2D* editor) override { OnAfterChange(editor, true); }
    void Redo(Editor2D* editor) override { OnAfterChange(editor, false); }
    void OnAfterChange(Editor2D* editor, bool undo) override;
    int GetSyncLevel() const override { return 4; }
    // Level 4 on every added graphic.
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    bool IsDone() const { return m_Done; }

    std::vector<Pattern*> m_Patterns;
    std::vector<PrintTextureList> m_GraphicsLists;
    std::vector<PrintTextureList> m_AddedGraphics;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;

private:
    bool m_Done = true;
};

} // namespace Velira
