#pragma once

#include "engine/undo/ButtonStyleListLinks.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;
class ButtonHoleStyle;
class ButtonHeadStyle;
class ButtonStyleBase;
class Element;

// The buttons (kind 50) or buttonholes (any other kind, handled as 51) whose style changed, each
// with the style it does not have now. The creator names that style by its position in the
// library's style store; the exchange keeps the style itself and one reference on it, so that a
// purge of the store neither deletes it nor moves another style under its position. Exchange gives
// every item its kept style and keeps the one it had instead (moving the reference along), so that
// the same call serves undo and redo.
class ButtonStyleExchange
{
public:
    static constexpr int kButtons = 50;
    static constexpr int kButtonHoles = 51;

    // A position outside the store, or at an empty entry, keeps no style: that item keeps its style
    // through every pass. An item of the other kind is left alone as well.
    ButtonStyleExchange(const ButtonStyleListLinks& links, int kind, const std::vector<int>& keptIndices,
                        std::vector<Element*> items);
    ~ButtonStyleExchange();
    ButtonStyleExchange(const ButtonStyleExchange&) = delete;
    ButtonStyleExchange& operator=(const ButtonStyleExchange&) = delete;

    bool ForButtons() const { return kind == kButtons; }
    int GetKind() const { return kind; }
    // 5 for buttons (their heads change the cloth's seams and tacks), 4 for buttonholes.
    int GetSyncLevel() const { return ForButtons() ? 5 : 4; }
    // A buttonhole whose front face shows a base texture gets its render mesh's material and the
    // texture's fit back.
    void Exchange();
    // Raises every item of the record's kind to the record's level.
    void MarkItemsModified() const;
    // The style lists' marks, the colorway panel and both views.
    void RefreshWindow(Editor2D* editor) const;

    // The store position of each item's kept style, -1 for none.
    std::vector<int> GetKeptIndices() const;
    const std::vector<Element*>& GetItems() const { return items; }

private:
    ButtonStyleListLinks links;
    std::vector<ButtonStyleBase*> kept;
    std::vector<Element*> items;
    int kind = kButtons;
};

// Another style was given to buttons or buttonholes. The store positions are those of the
// library's style store (every style of the kind, hidden ones included), which a style never
// leaves while the garment exists.
class UnReChangeStyle : public UnReFunctionCloth
{
public:
    UnReChangeStyle(Editor2D* editor, const ButtonStyleListLinks& links, int kind, std::vector<int> keptIndices,
                    std::vector<Element*> items);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return exchange.GetSyncLevel(); }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const ButtonStyleExchange& GetExchange() const { return exchange; }

private:
    ButtonStyleExchange exchange;
};

} // namespace Velira
