/*
 * Replays edits that one operation both undoes and redoes: the hole flag and a sub-layer's
 * direction are inverted, the sub-layer list is swapped. The sub-layer records reach the editor's
 * lists by swapping them into a local ClothItems and back.
 */
#include "engine/undo/UnReShapeFlags.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

UnReConvertToHole::UnReConvertToHole(Editor2D* editor, std::vector<Shape2D*> shapes)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes))
{
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->ShowPropertyPageFor(nullptr);
}

void UnReConvertToHole::Undo(Editor2D* /*editor*/)
{
    for (Shape2D* shape : m_Shapes) {
        // The flag is inverted before the colour is reset, so that the colour follows the new
        // kind.
        shape->m_IsHole = !shape->m_IsHole;
        shape->ResetColorToDefault();
    }
}

int UnReConvertToHole::MarkShapesModified()
{
    for (Shape2D* shape : m_Shapes)
        shape->MarkModified(5);
    return 5;
}

void UnReChangeSubLayerList::Undo(Editor2D* editor)
{
    if (editor == nullptr)
        return;
    // The editor's lists come out whole and go back whole; only the sub-layers change hands.
    ClothItems items;
    editor->SwapClothItems(items);
    std::swap(items.subLayers, m_SavedSubLayers);
    // Without this second swap the editor's lists would be lost with the local items.
    editor->SwapClothItems(items);
}

void UnReToggleSubLayerDirection::Undo(Editor2D* editor)
{
    if (editor == nullptr)
        return;
    ClothItems items;
    editor->SwapClothItems(items);
    // An index past the end, such as 2 with two sub-layers, flips nothing, but the lists still go
    // back.
    if (vlAssert(m_SubLayerIndex < items.subLayers.size()))
        items.subLayers[m_SubLayerIndex].m_Direction = !items.subLayers[m_SubLayerIndex].m_Direction;
    editor->SwapClothItems(items);
}

} // namespace Velira
