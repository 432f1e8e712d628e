/*
 * Trades styles between buttons or buttonholes and the record, which holds one counted reference
 * on each style it keeps. Store positions are turned into style pointers once, at construction, so
 * later exchanges do not look at the store. The lists of items and kept styles run in parallel,
 * and a null kept entry means that item is skipped. Each exchange is followed by a refresh of the
 * window.
 */
#include "engine/undo/UnReChangeStyle.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Velira {

namespace detail_change_style {

// Position of style in the store, -1 when it is not there.
template <typename Style>
int StoreIndexOf(const std::vector<Style*>* store, const Element* style)
{
    if (store == nullptr || style == nullptr)
        return -1;
    const auto found = std::find(store->begin(), store->end(), style);
    return found == store->end() ? -1 : static_cast<int>(std::distance(store->begin(), found));
}

// The store's style at position, none for a position outside it.
template <typename Style>
Style* StoreEntry(const std::vector<Style*>* store, int position)
{
    if (store == nullptr || position < 0 || std::size_t(position) >= store->size())
        return nullptr;
    return (*store)[std::size_t(position)];
}

// Gives item the kept style and keeps the one it had; the exchange's reference moves with it.
template <typename Item, typename Style>
void SwapStyle(Item& item, ButtonStyleBase*& kept)
{
    // A kept style of another type ends the swap before any count changes, so the record still
    // holds its reference.
    auto* style = dynamic_cast<Style*>(kept);
    if (style == nullptr)
        return;
    // The record takes its reference on the old style before SetStyle, so that style stays counted
    // whatever the item does with its own reference. The reference on the style handed over is
    // given back only after the item has received it.
    ButtonStyleBase* previous = dynamic_cast<ButtonStyleBase*>(item.style);
    if (previous != nullptr)
        ++previous->referCount;
    item.SetStyle(style);
    style->MinusRefer();
    kept = previous;
}

// A buttonhole's mesh takes its front material again, and a base texture its fit.
void RefitButtonHole(ButtonHole& hole)
{
    // Without a base texture on face 0 there is nothing to fit, and the mesh keeps its material.
    Texture* base = hole.FaceTexture(0, Texture::kBaseTexture);
    if (base == nullptr)
        return;
    if (MatMesh* mesh = hole.FindMatMesh(0))
        mesh->SetMaterial(hole.GetMaterial(0));
    hole.UpdateTextureSize(0, base);
}

} // namespace detail_change_style

// The kind is settled in the initialiser list because the body already asks ForButtons. Any value
// but kButtons becomes kButtonHoles.
ButtonStyleExchange::ButtonStyleExchange(const ButtonStyleListLinks& listLinks, int itemKind,
                                         const std::vector<int>& keptIndices, std::vector<Element*> changed)
    : links(listLinks), items(std::move(changed)), kind(itemKind == kButtons ? itemKind : kButtonHoles)
{
    using detail_change_style::StoreEntry;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items beyond the end of keptIndices count as position -1. With three items and the
        // indices {2}, the first keeps store entry 2 and the other two keep none.
        const int position = i < keptIndices.size() ? keptIndices[i] : -1;
        ButtonStyleBase* style = nullptr;
        // An item of the other kind keeps no style: the exchange leaves it alone.
        if (ForButtons() && dynamic_cast<ButtonHead*>(items[i]) != nullptr)
            style = StoreEntry(links.masterButtonStyles, position);
        else if (!ForButtons() && dynamic_cast<ButtonHole*>(items[i]) != nullptr)
            style = StoreEntry(links.masterButtonHoleStyles, position);
        if (style != nullptr)
            ++style->referCount;
        // Null is pushed as well, so that kept[i] belongs to items[i].
        kept.push_back(style);
    }
}

// The styles released may differ from those taken at construction: each swap moved the reference
// along with the pointer, so there is still one to give back per entry that is not null.
ButtonStyleExchange::~ButtonStyleExchange()
{
    for (ButtonStyleBase* style : kept)
        if (style != nullptr)
            style->MinusRefer();
}

void ButtonStyleExchange::Exchange()
{
    using detail_change_style::SwapStyle;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (kept[i] == nullptr)
            continue;
        if (ForButtons()) {
            if (auto* button = dynamic_cast<ButtonHead*>(items[i]))
                SwapStyle<ButtonHead, ButtonHeadStyle>(*button, kept[i]);
        } else if (auto* hole = dynamic_cast<ButtonHole*>(items[i])) {
            // The refit follows the swap because it reads the hole's texture and material, which
            // must be those of the style just given.
            SwapStyle<ButtonHole, ButtonHoleStyle>(*hole, kept[i]);
            detail_change_style::RefitButtonHole(*hole);
            // Its lock point where the style it has again binds.
            hole->UpdatePlacement(true);
        }
    }
}

// Positions are looked up at the time of the call, so after an exchange they name the styles the
// items have just lost. Null entries give -1, which keeps the result as long as the item list.
std::vector<int> ButtonStyleExchange::GetKeptIndices() const
{
    using detail_change_style::StoreIndexOf;
    std::vector<int> indices;
    for (const ButtonStyleBase* style : kept)
        indices.push_back(ForButtons() ? StoreIndexOf(links.masterButtonStyles, style)
                                       : StoreIndexOf(links.masterButtonHoleStyles, style));
    return indices;
}

void ButtonStyleExchange::MarkItemsModified() const
{
    for (Element* item : items) {
        // The casts to Shape2D give both branches one type. An item of the other kind comes out
        // null and is not marked.
        Shape2D* shape = ForButtons() ? static_cast<Shape2D*>(dynamic_cast<ButtonHead*>(item))
                                      : static_cast<Shape2D*>(dynamic_cast<ButtonHole*>(item));
        if (shape != nullptr)
            shape->MarkModified(GetSyncLevel());
    }
}

void ButtonStyleExchange::RefreshWindow(Editor2D* editor) const
{
    // The style lists, colorways and 2D view belong to the editor's frame, while the 3D view is
    // reached through the application service. A null editor therefore still allows the 3D redraw.
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr) {
        if (ForButtons())
            frame->UpdateButtonStyleListState();
        else
            frame->UpdateButtonHoleStyleListState();
        frame->RefreshColorwayList(true);
        frame->Redraw2DView();
    }
    if (MainFrameBase* application = Services::Get<MainFrameBase>())
        application->Redraw3DView();
}

// The items already wear their new styles here, so the constructor exchanges nothing and just
// shows the result.
UnReChangeStyle::UnReChangeStyle(Editor2D* editor, const ButtonStyleListLinks& links, int kind,
                                 std::vector<int> keptIndices, std::vector<Element*> items)
    : UnReFunctionCloth(editor), exchange(links, kind, keptIndices, std::move(items))
{
    exchange.RefreshWindow(editor);
}

// Same steps as Redo: the direction depends on which styles are kept at the moment, so undo and
// redo have to alternate.
void UnReChangeStyle::Undo(Editor2D* editor)
{
    exchange.Exchange();
    exchange.RefreshWindow(editor);
}

void UnReChangeStyle::Redo(Editor2D* editor)
{
    exchange.Exchange();
    exchange.RefreshWindow(editor);
}

// The returned level is the one the items were just marked with, as both come from the exchange.
int UnReChangeStyle::MarkShapesModified()
{
    exchange.MarkItemsModified();
    return GetSyncLevel();
}

} // namespace Velira
