// Button and buttonhole styles given to the placed trims, from a drop of the style lists in the 2D or
// 3D window, and images dropped on pieces in the 2D window.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Messages.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/undo/UnReChangeStyle.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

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

PatternEditor::PlacementPick PatternEditor::PickPlacementMark(const vec2& point) const
{
    PlacementPick best;
    const auto onPiece = [this](const Pattern* pattern) {
        return pattern != nullptr && std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
    };
    const auto consider = [&](ButtonBase& item) {
        for (std::size_t i = 0; i < item.placements.size(); ++i) {
            const ButtonPlacementPoint& placement = item.placements[i];
            if (!placement.inUse || !onPiece(placement.point.pattern) || !placement.point.IsValid())
                continue;
            const float distance = item.DistanceTo(point, static_cast<int>(i));
            if (best.item == nullptr || distance < best.distance)
                best = {&item, static_cast<int>(i), distance};
        }
    };
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (auto* button = pattern->IsButtonHead() ? dynamic_cast<ButtonHead*>(pattern) : nullptr)
            consider(*button);
        for (FabricShape2D* graphic : pattern->PrintTextures)
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic))
                consider(*hole);
    }
    return best;
}

Shape2D* PatternEditor::PickDropPattern(const vec2& point, float pixels)
{
    m_PickedShape =
        dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickFirst(point, PixelTolerance(pixels), false, 0x14, camera));
    return GetPickedPattern();
}

Shape2D* PatternEditor::PickImageDropTarget(const vec2& point)
{
    return PickDropPattern(point, 12.f);
}

Shape2D* PatternEditor::PickTrimDropTarget(const vec2& point)
{
    const PlacementPick mark = PickPlacementMark(point);
    if (mark.item != nullptr && mark.distance <= PixelTolerance(6.f)) {
        m_PickedShape = dynamic_cast<Shape2D*>(mark.item);
        return m_PickedShape;
    }
    return PickDropPattern(point, 6.f);
}

void PatternEditor::DropButtonStyle(ButtonHeadStyle* style, const vec2& point)
{
    auto* button = dynamic_cast<ButtonHead*>(PickTrimDropTarget(point));
    if (button == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Please place on a 3D Button."));
        return;
    }
    DropButtonStyleOn(*button, style);
}

void PatternEditor::DropButtonHoleStyle(ButtonHoleStyle* style, const vec2& point)
{
    auto* hole = dynamic_cast<ButtonHole*>(PickTrimDropTarget(point));
    if (hole == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Please place on a 3D Buttonhole."));
        return;
    }
    DropButtonHoleStyleOn(*hole, style);
}

namespace {

// The trims a drop on the trim gives a style: the selected ones of its kind, the trim becoming the
// only selected one when it was not. The trim itself is always among them: while a trim tool is on,
// selecting a trim marks nothing that the selection records.
template <typename Item>
std::vector<Item*> TrimsOfDrop(Item& trim, void (*selected)(std::vector<Item*>&))
{
    if (!trim.IsSelected()) {
        Library::DeselectAll();
        trim.SelectExclusive(false, false, true);
    }
    std::vector<Item*> trims;
    selected(trims);
    if (std::find(trims.begin(), trims.end(), &trim) == trims.end())
        trims.push_back(&trim);
    return trims;
}

} // namespace

void PatternEditor::DropButtonStyleOn(ButtonHead& button, ButtonHeadStyle* style)
{
    AssignButtonStyle(TrimsOfDrop(button, &Library::GetSelectedButtonHeads), style);
}

void PatternEditor::DropButtonHoleStyleOn(ButtonHole& buttonHole, ButtonHoleStyle* style)
{
    AssignButtonHoleStyle(TrimsOfDrop(buttonHole, &Library::GetSelectedButtonHoles), style);
}

void PatternEditor::TakeButtonStyleFile(ButtonHead& button, const QString& path)
{
    std::unique_ptr<ButtonHeadStyle> style = ButtonStyleLists<ButtonHeadStyle>::ReadFile(path);
    if (style == nullptr)
        return;
    // Adding the style to the list selects the style instead: the trims are taken first.
    const std::vector<ButtonHead*> buttons = TrimsOfDrop(button, &Library::GetSelectedButtonHeads);
    ButtonHeadStyle* added = style.release();
    Library::AddButtonStyles({added});
    AssignButtonStyle(buttons, added);
}

void PatternEditor::TakeButtonHoleStyleFile(ButtonHole& buttonHole, const QString& path)
{
    std::unique_ptr<ButtonHoleStyle> style = ButtonStyleLists<ButtonHoleStyle>::ReadFile(path);
    if (style == nullptr)
        return;
    const std::vector<ButtonHole*> holes = TrimsOfDrop(buttonHole, &Library::GetSelectedButtonHoles);
    ButtonHoleStyle* added = style.release();
    Library::AddButtonHoleStyles({added});
    AssignButtonHoleStyle(holes, added);
}

void PatternEditor::DropTextureImage(const QString& path, const vec2& point)
{
    Shape2D* pattern = PickImageDropTarget(point);
    if (pattern == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Texture must be placed on patterns."));
        return;
    }
    if (!pattern->IsSelected()) {
        // The picture is read before the piece it lands on is selected: a picture refused (told as
        // the image loaders tell it) changes nothing.
        if (QImage picture; !LoadImageToImage(picture, path))
            return;
        Library::DeselectAll();
        pattern->SelectExclusive(false, false, true);
    }
    Library::ApplyImageToSelection(pattern, path, 0);
}

} // namespace Velira
