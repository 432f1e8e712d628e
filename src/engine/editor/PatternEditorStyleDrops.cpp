// Button and buttonhole styles given to the placed trims, from a drop of the style lists in the 2D or
// 3D window, and images dropped on pieces in the 2D window.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/undo/UnReChangeStyle.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Velira {

namespace {

// The store position of the style among every style of its kind, hidden ones included; -1 for none.
template <typename Store>
int StorePosition(const Store& store, const Element* style)
{
    const auto found = std::find(store.begin(), store.end(), style);
    return found == store.end() ? -1 : static_cast<int>(found - store.begin());
}

// The trims whose style differs take the style; one record, also when none changed.
template <typename Item, typename Style, typename Store>
void AssignStyle(PatternEditor& editor, const std::vector<Item*>& items, Style* style, int kind, const Store& store)
{
    std::vector<int> oldIndices;
    std::vector<Element*> changed;
    for (Item* item : items) {
        if (item == nullptr || item->style == static_cast<const Element*>(style))
            continue;
        oldIndices.push_back(StorePosition(store, item->style));
        changed.push_back(item);
        item->SetStyle(style);
    }
    editor.PushBackUndoStack(std::make_unique<UnReChangeStyle>(&editor, Library::GetButtonStyleListLinks(), kind,
                                                               std::move(oldIndices), std::move(changed)));
}

} // namespace

void PatternEditor::AssignButtonStyle(const std::vector<ButtonHead*>& buttons, ButtonHeadStyle* style)
{
    AssignStyle(*this, buttons, style, ButtonStyleExchange::kButtons, Library::MasterButtonStyles());
}

void PatternEditor::AssignButtonHoleStyle(const std::vector<ButtonHole*>& buttonHoles, ButtonHoleStyle* style)
{
    AssignStyle(*this, buttonHoles, style, ButtonStyleExchange::kButtonHoles, Library::MasterButtonHoleStyles());
}

Shape2D* PatternEditor::PickTrimDropTarget(const vec2& point)
{
    m_PickedShape =
        dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickFirst(point, PixelTolerance(12.f), false, 0x14, camera));
    return GetPickedPattern();
}

void PatternEditor::DropButtonStyle(ButtonHeadStyle* style, const vec2& point)
{
    auto* button = dynamic_cast<ButtonHead*>(PickTrimDropTarget(point));
    if (button == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Please place on a 3D Button."));
        return;
    }
    if (!button->IsSelected()) {
        Library::DeselectAll();
        button->SelectExclusive(false, false, true);
    }
    std::vector<ButtonHead*> buttons;
    Library::GetSelectedButtonHeads(buttons);
    AssignButtonStyle(buttons, style);
}

void PatternEditor::DropButtonHoleStyle(ButtonHoleStyle* style, const vec2& point)
{
    auto* hole = dynamic_cast<ButtonHole*>(PickTrimDropTarget(point));
    if (hole == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Please place on a 3D Buttonhole."));
        return;
    }
    if (!hole->IsSelected()) {
        Library::DeselectAll();
        hole->SelectExclusive(false, false, true);
    }
    std::vector<ButtonHole*> holes;
    Library::GetSelectedButtonHoles(holes);
    AssignButtonHoleStyle(holes, style);
}

void PatternEditor::DropTextureImage(const QString& path, const vec2& point)
{
    Shape2D* pattern = PickTrimDropTarget(point);
    if (pattern == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Texture must be placed on patterns."));
        return;
    }
    if (!pattern->IsSelected()) {
        Library::DeselectAll();
        pattern->SelectExclusive(false, false, true);
    }
    Library::ApplyImageToSelection(pattern, path, 0);
}

} // namespace Velira
