/*
 * Binds the general shape-addition record to the pattern's DummyShapes and OwnedDummyShapes lists;
 * the exchange work is left to the base class.
 */
#include "engine/undo/UnReChangeChalkShape.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/HierarchyDeposit.h"

#include <utility>

namespace Velira {

// The lists and deposits come in by value and are moved on to the base, so the caller gives up
// both hierarchy deposits; the editor and patterns are passed as plain pointers.
UnReChangeChalkShape::UnReChangeChalkShape(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                           std::unique_ptr<HierarchyDeposit> hierarchyAfter,
                                           std::vector<Pattern*> patterns,
                                           std::vector<DummyShape2DList> savedChalkShapes,
                                           std::vector<DummyShape2DList> createdShapes, SelectionList selectionBefore,
                                           SelectionList selectionAfter)
    : UnReAddShapesToPatterns(editor, &Pattern::DummyShapes, &Pattern::OwnedDummyShapes, std::move(hierarchyBefore),
                              std::move(hierarchyAfter), std::move(patterns), std::move(savedChalkShapes),
                              std::move(createdShapes), std::move(selectionBefore), std::move(selectionAfter))
{}

} // namespace Velira
