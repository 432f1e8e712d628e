#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;
class HierarchyDeposit;
struct ButtonPlacementPoint;
class Pattern;

// Buttons and buttonholes added, moved, deleted, fastened or unfastened on patterns. The record
// keeps, for the state that is not live, each item's placement list, each button's placement matrix
// and the graphics list of every pattern concerned (a buttonhole is one of its pattern's graphics);
// undo and redo restore the hierarchy of their direction and exchange all of them, then the
// fastened flags follow the restored button pairs.
class UnReChangeButtonItems : public UnReFunctionCloth
{
public:
    // Made after the change with the values of the state before it: one placement list per button
    // then per buttonhole, one matrix per button, one graphics list per pattern.
    UnReChangeButtonItems(Editor2D* editor, std::vector<ButtonHead*> buttons, std::vector<ButtonHole*> buttonHoles,
                          std::vector<std::vector<ButtonPlacementPoint>> placements,
                          std::vector<Matrix4> buttonMatrices, std::vector<Pattern*> patterns,
                          std::vector<PrintTextureList> graphicsLists,
                          std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                          std::unique_ptr<HierarchyDeposit> hierarchyAfter);
    ~UnReChangeButtonItems() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void OnAfterChange(Editor2D* editor, bool undo) override;
    // 4 with a buttonhole (its pattern's render data changes), else 0.
    int GetSyncLevel() const override { return m_ButtonHoles.empty() ? 0 : 4; }
    // Level 4 on every buttonhole, then on every pattern.
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    // A buttonhole owned by one of the patterns passes to the one of them whose graphics list holds
    // it now, so that the pattern that frees it is always the one it sits on.
    static void PassOwnershipToHolders(const std::vector<ButtonHole*>& holes, const std::vector<Pattern*>& patterns);

    std::vector<ButtonHead*> m_ButtonHeads;
    std::vector<ButtonHole*> m_ButtonHoles;
    std::vector<std::vector<ButtonPlacementPoint>> m_Placements;
    std::vector<Matrix4> m_ButtonMatrices;
    std::vector<Pattern*> m_Patterns;
    std::vector<PrintTextureList> m_GraphicsLists;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;
};

} // namespace Velira
