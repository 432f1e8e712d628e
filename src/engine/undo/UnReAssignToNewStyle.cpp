#include "engine/undo/UnReAssignToNewStyle.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementType.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Velira {

namespace detail_assign_to_new_style {

template <typename Style>
std::vector<Style*> OneOrNone(ButtonStyleBase* style)
{
    auto* typed = dynamic_cast<Style*>(style);
    return typed != nullptr ? std::vector<Style*>{typed} : std::vector<Style*>{};
}

// Position of style in list, -1 when it is not there.
template <typename Style>
int PositionIn(const std::vector<Style*>& list, const Element* style)
{
    const auto found = std::find(list.begin(), list.end(), style);
    return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

// Gives item the style at position and returns the position of the style it had; the position
// unchanged when there is no such style.
template <typename Item, typename Style>
int SwapStyle(Item& item, const std::vector<Style*>* store, int position)
{
    if (store == nullptr || position < 0 || std::size_t(position) >= store->size() || (*store)[position] == nullptr)
        return position;
    const int previous = PositionIn(*store, item.style);
    item.SetStyle((*store)[position]);
    return previous;
}

} // namespace detail_assign_to_new_style

UnReAssignToNewStyle::UnReAssignToNewStyle(const ButtonStyleListLinks& listLinks,
                                           std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                                           std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore,
                                           ButtonStyleBase* newStyle, ButtonStyleBase* defaultStyleBefore,
                                           SelectionList selectionBefore, SelectionList selectionAfter,
                                           std::vector<int> oldStyleIndices, std::vector<Element*> reassigned, int type)
    : UnReAddButtonStyle(listLinks, std::move(shownButtonStylesBefore), std::move(shownButtonHoleStylesBefore),
                         detail_assign_to_new_style::OneOrNone<ButtonHeadStyle>(newStyle),
                         detail_assign_to_new_style::OneOrNone<ButtonHoleStyle>(newStyle), defaultStyleBefore,
                         std::move(selectionBefore), std::move(selectionAfter)),
      kept(std::move(oldStyleIndices)), items(std::move(reassigned)), elementType(type)
{}

void UnReAssignToNewStyle::Undo(Editor2D* editor)
{
    SwapItemStyles();
    UnReAddButtonStyle::Undo(editor);
}

void UnReAssignToNewStyle::Redo(Editor2D* editor)
{
    SwapItemStyles();
    UnReAddButtonStyle::Redo(editor);
}

void UnReAssignToNewStyle::SwapItemStyles()
{
    using detail_assign_to_new_style::SwapStyle;
    for (std::size_t i = 0; i < items.size() && i < kept.size(); ++i) {
        if (elementType == ElementType::ButtonHeadStyle) {
            if (auto* button = dynamic_cast<ButtonHead*>(items[i]))
                kept[i] = SwapStyle(*button, links.masterButtonStyles, kept[i]);
        } else if (auto* hole = dynamic_cast<ButtonHole*>(items[i])) {
            kept[i] = SwapStyle(*hole, links.masterButtonHoleStyles, kept[i]);
        }
    }
}

} // namespace Velira
