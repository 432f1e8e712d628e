/*
 * Combines the undo and redo of adding a button style with an exchange of the styles that the
 * reassigned items hold. Both directions run the inherited step first, so the items are exchanged
 * after it, and the window is refreshed last. The exchange is the same call either way, so undo
 * and redo must alternate.
 */
#include "engine/undo/UnReAssignToNewStyle.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"

#include <utility>

namespace Velira {

namespace detail_assign_to_new_style {

template <typename Style>
std::vector<Style*> OneOrNone(ButtonStyleBase* style)
{
    // The cast gives null for a null style or one of the other kind, and the result is then an
    // empty list, not a list holding null. A buttonhole style thus yields {} for ButtonHeadStyle
    // and {style} for ButtonHoleStyle.
    auto* typed = dynamic_cast<Style*>(style);
    return typed != nullptr ? std::vector<Style*>{typed} : std::vector<Style*>{};
}

} // namespace detail_assign_to_new_style

UnReAssignToNewStyle::UnReAssignToNewStyle(Editor2D* editor, const ButtonStyleListLinks& listLinks,
                                           std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                                           std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore,
                                           ButtonStyleBase* newStyle, ButtonStyleBase* currentStyleBefore,
                                           SelectionList selectionBefore, SelectionList selectionAfter,
                                           std::vector<int> oldStyleIndices, std::vector<Element*> reassigned, int kind)
    : UnReAddButtonStyle(editor, listLinks, std::move(shownButtonStylesBefore), std::move(shownButtonHoleStylesBefore),
                         detail_assign_to_new_style::OneOrNone<ButtonHeadStyle>(newStyle),
                         detail_assign_to_new_style::OneOrNone<ButtonHoleStyle>(newStyle), currentStyleBefore,
                         std::move(selectionBefore), std::move(selectionAfter)),
      exchange(listLinks, kind, oldStyleIndices, std::move(reassigned))
{}

void UnReAssignToNewStyle::Undo(Editor2D* editor)
{
    UnReAddButtonStyle::Undo(editor);
    exchange.Exchange();
    exchange.RefreshWindow(editor);
}

void UnReAssignToNewStyle::Redo(Editor2D* editor)
{
    UnReAddButtonStyle::Redo(editor);
    exchange.Exchange();
    exchange.RefreshWindow(editor);
}

int UnReAssignToNewStyle::MarkShapesModified()
{
    // Marks the items of the exchange and returns the record's level, without calling the
    // inherited version.
    exchange.MarkItemsModified();
    return GetSyncLevel();
}

} // namespace Velira
