/*
 * Swaps a pattern's texture shapes between the lists before and after an addition, and settles who
 * frees the added shapes when the record dies. Undo and Redo first restore a hierarchy, then call
 * the same Exchange, so they have to alternate. Each sets m_Done, which the destructor reads to
 * choose between handing the shapes over and deleting them.
 */
#include "engine/undo/UnReAddTextureShape.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/HierarchyDeposit.h"

#include <utility>

namespace Velira {

UnReAddTextureShape::~UnReAddTextureShape()
{
    vlAssert(m_CreatedTextureShapes != nullptr && m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    if (m_CreatedTextureShapes == nullptr)
        return;
    if (m_Done) {
        // In effect: the shapes are their pattern's.
        for (Shape2D* shape : *m_CreatedTextureShapes) {
            // A shape whose parent is no pattern, or whose pattern has no owned list, has nobody
            // to take it and is deleted here.
            auto* pattern = shape != nullptr ? dynamic_cast<Pattern*>(shape->parent) : nullptr;
            if (pattern != nullptr && pattern->OwnedTextureShapes)
                pattern->OwnedTextureShapes->push_back(shape);
            else
                delete shape;
        }
        // Only the pointers are dropped, so the list has nothing left to free when it is destroyed
        // with the record.
        m_CreatedTextureShapes->clear();
    } else {
        m_CreatedTextureShapes->Clear(true);
    }
}

void UnReAddTextureShape::Exchange()
{
    if (m_TextureShapeList == nullptr)
        return;
    // The elements are swapped through the vector base and the owning flag separately, so the flag
    // stays with the shapes it applies to.
    std::swap(static_cast<std::vector<Shape2D*>&>(*m_TextureShapeList),
              static_cast<std::vector<Shape2D*>&>(m_SavedTextureShapes));
    std::swap(m_TextureShapeList->owning, m_SavedTextureShapes.owning);
}

void UnReAddTextureShape::Undo(Editor2D* /*editor*/)
{
    if (m_HierarchyBefore)
        m_HierarchyBefore->Restore();
    for (Shape2D* shape : m_SavedTextureShapes) {
        if (shape != nullptr)
            shape->UnselectSubtree();
    }
    Exchange();
    m_Done = false;
}

void UnReAddTextureShape::Redo(Editor2D* /*editor*/)
{
    if (m_HierarchyAfter)
        m_HierarchyAfter->Restore();
    Exchange();
    m_Done = true;
    if (m_CreatedTextureShapes == nullptr || m_CreatedTextureShapes->empty())
        return;
    // The first shape's parent stands for all of them; it is read after the hierarchy has been
    // restored.
    Shape2D* first = m_CreatedTextureShapes->front();
    if (first != nullptr && first->parent != nullptr)
        first->parent->UnselectSubtree();
    for (Shape2D* shape : *m_CreatedTextureShapes) {
        if (shape != nullptr)
            shape->SelectExclusive(false, false, true);
    }
}

} // namespace Velira
