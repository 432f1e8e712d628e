#pragma once

#include "engine/pattern/piece/TextureShapeList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>

namespace Velira {

class HierarchyDeposit;

// A texture shape added to a pattern's texture-shape list and made the pattern's child. The creator
// fills the fields after the base constructor: the live list, a copy of it from before the addition,
// an owning list with the new shape and the hierarchy before and after. Undo and redo restore the
// hierarchy of their direction and exchange the live list with the kept one; redo selects the new
// shape alone under its pattern.
//
// The new shape follows the record's state: while the addition is undone the record frees it with
// itself; while it is in effect it belongs to its pattern, and a record destroyed then hands it to
// the pattern's owned texture-shape list.
class UnReAddTextureShape : public UnReFunctionCloth
{
public:
    using UnReFunctionCloth::UnReFunctionCloth;
    ~UnReAddTextureShape() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    bool IsDone() const { return m_Done; }

    TextureShapeList* m_TextureShapeList = nullptr;
    TextureShapeList m_SavedTextureShapes;
    std::unique_ptr<TextureShapeList> m_CreatedTextureShapes;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;

private:
    void Exchange();

    bool m_Done = true;
};

} // namespace Velira
