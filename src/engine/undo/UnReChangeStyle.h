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
// with the store position of the style it does not have now. Exchange gives every item the style
// at its kept position and keeps the position of the style it had instead, so that the same call
// serves undo and redo.
struct ButtonStyleExchange
{
    static constexpr int kButtons = 50;
    static constexpr int kButtonHoles = 51;

    bool ForButtons() const { return kind == kButtons; }
    // 5 for buttons (their heads change the cloth's seams and tacks), 4 for buttonholes.
    int GetSyncLevel() const { return ForButtons() ? 5 : 4; }
    // An item of the other kind, or a kept position outside the store or at an empty entry, keeps
    // its style and its kept position. A buttonhole whose front face shows a base texture gets its
    // render mesh's material and the texture's fit back.
    void Exchange(const ButtonStyleListLinks& links);
    // Raises every item of the record's kind to the record's level.
    void MarkItemsModified() const;
    // The style lists' marks, the colorway panel and both views.
    void RefreshWindow(Editor2D* editor) const;

    std::vector<int> kept;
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
    ButtonStyleListLinks links;
    ButtonStyleExchange exchange;
};

} // namespace Velira
