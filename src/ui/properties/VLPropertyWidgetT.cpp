#include "ui/properties/VLPropertyWidgetT.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/ISketchEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/ISketchShapeList.h"
#include "engine/undo/editing/UnReSelection.h"

#include <algorithm>

using namespace Velira;

namespace {

// A stitch is not selectable on its own: what the user sees of it are the styles sewn with it.
void SelectStylesSewnWith(const SewingStyleStitchProperty& stitch)
{
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    if (styles == nullptr)
        return;
    for (TopStitchStyleProperty* style : *styles) {
        if (style == nullptr || !style->IsVisible() || style->stitchDefinition == nullptr)
            continue;
        for (int index = 0; index < 5; ++index) {
            if (style->stitchDefinition->GetStitchProperty(index) == &stitch) {
                style->Select();
                break;
            }
        }
    }
}

// A stitch line's puckering that no style of the garment uses: one of the copies the undo records
// keep of the puckering they change. It stands for nothing the user could select.
bool IsDetachedPuckering(const Element& element)
{
    auto* puckering = dynamic_cast<PuckeringProperty*>(const_cast<Element*>(&element));
    if (puckering == nullptr || puckering->type != ElementType::PuckeringProperty)
        return false;
    std::vector<TopStitchStyleProperty*> styles;
    Library::CollectStylesUsingPuckering({puckering}, styles);
    return styles.empty();
}

bool HoldsStyle(const SelectionList& selection)
{
    return std::any_of(selection.begin(), selection.end(), [](const SelectedElement& entry) {
        return dynamic_cast<const TopStitchStyleProperty*>(entry.GetElement()) != nullptr;
    });
}

} // namespace

namespace VLPropertySelection {

bool IsDrawnShape(const Shape2D& shape)
{
    const auto holds = [&shape](const auto& list) { return std::find(list.begin(), list.end(), &shape) != list.end(); };
    if (const PatternEditor* editor = Library::GetPatternEditor()) {
        for (const Pattern* piece : editor->patterns) {
            if (piece == nullptr)
                continue;
            if (piece == &shape || holds(piece->InternalShapes) || holds(piece->DummyShapes) ||
                holds(piece->PrintTextures))
                return true;
        }
    }
    for (const auto& sketch : Library::SketchEditors())
        if (auto* shapes = dynamic_cast<ISketchShapeList*>(sketch.get());
            shapes != nullptr && holds(shapes->GetShapeList()))
            return true;
    return false;
}

bool IsFabricOfAnUndrawnGraphic(const Fabric& fabric)
{
    for (const auto& [id, element] : ElementIdMap::Entries())
        if (const auto* graphic = dynamic_cast<const PrintTexture*>(element);
            graphic != nullptr && graphic->fabric == &fabric && !IsDrawnShape(*graphic))
            return true;
    return false;
}

void SelectMatching(const std::function<bool(Element*)>& matches)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        if (element == nullptr || !matches(element) || IsDetachedPuckering(*element))
            continue;
        if (const auto* stitch = dynamic_cast<const SewingStyleStitchProperty*>(element))
            SelectStylesSewnWith(*stitch);
        else
            // Select, not a flag write: a shape and its own twin are never selected together, so
            // of a matching pair only the first one the walk meets is selected.
            element->Select();
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    // The styles picked out are the ones the style list ticks, as a pick in the list makes them.
    if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
        styles != nullptr && (HoldsStyle(before) || HoldsStyle(after))) {
        styles->UnfixAll();
        for (TopStitchStyleProperty* style : *styles)
            if (style != nullptr && style->IsSelected())
                style->Fix();
    }
    if (!IsSameSelection(before, after)) {
        if (PatternEditor* editor = Library::GetPatternEditor())
            editor->PushBackUndoStack(std::make_unique<UnReSelection>(editor, std::move(before), std::move(after)));
    }
    VLSubPropertyItemT::RedrawViews();
}

} // namespace VLPropertySelection
