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
int StoreIndexOf(const std::vector<Style*>& store, const Element* style)
{
    const auto found = std::find(store.begin(), store.end(), style);
    return found == store.end() ? -1 : static_cast<int>(std::distance(store.begin(), found));
}

// Gives item the store's style at position and answers the position of the style it had; true
// when the style changed hands.
template <typename Item, typename Style>
bool SwapStyle(Item& item, const std::vector<Style*>* store, int& position)
{
    if (store == nullptr || position < 0 || std::size_t(position) >= store->size() ||
        (*store)[std::size_t(position)] == nullptr)
        return false;
    const int previous = StoreIndexOf(*store, item.style);
    item.SetStyle((*store)[std::size_t(position)]);
    position = previous;
    return true;
}

// A buttonhole's mesh takes its front material again, and a base texture its fit.
void RefitButtonHole(ButtonHole& hole)
{
    Texture* base = hole.FaceTexture(0, Texture::kBaseTexture);
    if (base == nullptr)
        return;
    if (MatMesh* mesh = hole.FindMatMesh(0))
        mesh->SetMaterial(hole.GetMaterial(0));
    hole.UpdateTextureSize(0, base);
}

} // namespace detail_change_style

void ButtonStyleExchange::Exchange(const ButtonStyleListLinks& links)
{
    using detail_change_style::SwapStyle;
    for (std::size_t i = 0; i < items.size() && i < kept.size(); ++i) {
        if (ForButtons()) {
            if (auto* button = dynamic_cast<ButtonHead*>(items[i]))
                SwapStyle(*button, links.masterButtonStyles, kept[i]);
        } else if (auto* hole = dynamic_cast<ButtonHole*>(items[i])) {
            if (SwapStyle(*hole, links.masterButtonHoleStyles, kept[i]))
                detail_change_style::RefitButtonHole(*hole);
        }
    }
}

void ButtonStyleExchange::MarkItemsModified() const
{
    for (Element* item : items) {
        Shape2D* shape = ForButtons() ? static_cast<Shape2D*>(dynamic_cast<ButtonHead*>(item))
                                      : static_cast<Shape2D*>(dynamic_cast<ButtonHole*>(item));
        if (shape != nullptr)
            shape->MarkModified(GetSyncLevel());
    }
}

void ButtonStyleExchange::RefreshWindow(Editor2D* editor) const
{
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

UnReChangeStyle::UnReChangeStyle(Editor2D* editor, const ButtonStyleListLinks& listLinks, int kind,
                                 std::vector<int> keptIndices, std::vector<Element*> items)
    : UnReFunctionCloth(editor), links(listLinks)
{
    exchange.kind = kind == ButtonStyleExchange::kButtons ? kind : ButtonStyleExchange::kButtonHoles;
    exchange.kept = std::move(keptIndices);
    exchange.items = std::move(items);
    exchange.RefreshWindow(editor);
}

void UnReChangeStyle::Undo(Editor2D* editor)
{
    exchange.Exchange(links);
    exchange.RefreshWindow(editor);
}

void UnReChangeStyle::Redo(Editor2D* editor)
{
    exchange.Exchange(links);
    exchange.RefreshWindow(editor);
}

int UnReChangeStyle::MarkShapesModified()
{
    exchange.MarkItemsModified();
    return GetSyncLevel();
}

} // namespace Velira
