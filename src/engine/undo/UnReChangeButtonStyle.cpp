/*
 * Swaps the values of live button or buttonhole styles with the copies the record owns; since it
 * is a swap, undo and redo run the same Exchange. The kind flag picks the concrete type for the
 * whole record, and the main frame then refreshes each style's item, the property page and the
 * colorway list. MarkShapesModified finds the placed items through CollectItemsUsing and marks
 * them at the record's sync level.
 */
#include "engine/undo/UnReChangeButtonStyle.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace detail_change_button_style {

// live and kept change values through a temporary: one pass of the exchange for one style.
template <typename Style>
void ExchangeValues(Style& live, Style& kept, bool withName)
{
    // With live holding A and kept holding B, held takes A, live takes B and kept takes A. The
    // style objects themselves stay where they are, so pointers to them remain valid; without
    // withName the names are left out of all three copies.
    Style held;
    held.CopyFrom(live, withName);
    live.CopyFrom(kept, withName);
    kept.CopyFrom(held, withName);
}

bool Uses(const std::vector<ButtonStyleBase*>& styles, const Element* style)
{
    // A null style matches nothing, even if the list itself had a null entry.
    return style != nullptr && std::find(styles.begin(), styles.end(), style) != styles.end();
}

} // namespace detail_change_button_style

UnReChangeButtonStyle::UnReChangeButtonStyle(Editor2D* editor, std::vector<std::unique_ptr<ButtonStyleBase>> kept,
                                             std::vector<ButtonStyleBase*> live, bool buttonStyles, bool withName)
    : UnReFunctionCloth(editor), copies(std::move(kept)), styles(std::move(live)), isButtonStyle(buttonStyles),
      copyName(withName)
{
    vlAssert(copies.size() == styles.size(), __FILE__, __LINE__);
}

void UnReChangeButtonStyle::Exchange(Editor2D* editor)
{
    using detail_change_button_style::ExchangeValues;
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    for (std::size_t i = 0; i < styles.size() && i < copies.size(); ++i) {
        if (isButtonStyle) {
            auto* live = dynamic_cast<ButtonHeadStyle*>(styles[i]);
            auto* kept = dynamic_cast<ButtonHeadStyle*>(copies[i].get());
            // The cast gives null for an entry of the other kind; such a pair is skipped with both
            // sides left unchanged.
            if (!vlAssert(live != nullptr && kept != nullptr, __FILE__, __LINE__))
                continue;
            ExchangeValues(*live, *kept, copyName);
            if (frame != nullptr)
                frame->RefreshButtonStyleItem(live);
        } else {
            auto* live = dynamic_cast<ButtonHoleStyle*>(styles[i]);
            auto* kept = dynamic_cast<ButtonHoleStyle*>(copies[i].get());
            if (!vlAssert(live != nullptr && kept != nullptr, __FILE__, __LINE__))
                continue;
            ExchangeValues(*live, *kept, copyName);
            if (frame != nullptr)
                frame->RefreshButtonHoleStyleItem(live);
        }
    }
    if (!styles.empty() && frame != nullptr)
        frame->ShowPropertyPageFor(styles.front());
    // Found through the services and not the editor, so the colorway list is refreshed even when
    // there is no editor.
    if (MainFrameBase* application = Services::Get<MainFrameBase>())
        application->RefreshColorwayList(true);
}

void UnReChangeButtonStyle::CollectItemsUsing(const std::vector<ButtonStyleBase*>& styles, bool buttonStyles,
                                              std::vector<Shape2D*>& out)
{
    using detail_change_button_style::Uses;
    for (Transformer* node : PatternEditorPieces::Current()) {
        auto* piece = dynamic_cast<Pattern*>(node);
        if (piece == nullptr)
            continue;
        // A button is itself a piece in the list, while a buttonhole is one of a piece's graphics,
        // so only the second kind needs the inner loop.
        if (buttonStyles) {
            if (auto* button = dynamic_cast<ButtonHead*>(piece); button != nullptr && Uses(styles, button->style))
                out.push_back(button);
            continue;
        }
        for (FabricShape2D* graphic : piece->PrintTextures) {
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic); hole != nullptr && Uses(styles, hole->style))
                out.push_back(hole);
        }
    }
}

int UnReChangeButtonStyle::MarkShapesModified()
{
    std::vector<Shape2D*> items;
    CollectItemsUsing(styles, isButtonStyle, items);
    for (Shape2D* item : items)
        item->MarkModified(GetSyncLevel());
    return GetSyncLevel();
}

} // namespace Velira
