#include "engine/undo/UnReSetArrangementPoint.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/ShowSelection.h"

#include <utility>

namespace Velira {

UnReSetArrangementPoint::UnReSetArrangementPoint(Editor2D* editor, const PatternList& patterns,
                                                 std::vector<Arrangement> arrangements, std::vector<Matrix4> placements,
                                                 SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Patterns(patterns), m_Arrangements(std::move(arrangements)),
      m_PlacementMatrices(std::move(placements)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    m_Patterns.owning = false;
    ShowSelectionOnPage(editor, m_SelectionAfter);
    // The strips of the pipings along the arranged pieces follow them.
    if (ClothController* current = ClothController::Current())
        current->UpdatePipings();
}

void UnReSetArrangementPoint::Place(Editor2D* editor, const SelectionList& selection)
{
    ClothController* cloth = ClothController::Current();
    PatternList placed;
    for (std::size_t i = 0; i < m_Patterns.size() && i < m_Arrangements.size() && i < m_PlacementMatrices.size(); ++i) {
        Pattern* pattern = m_Patterns[i];
        // The pattern's values go aside and it is arranged again on the kept ones (which clears
        // its draped flag).
        Arrangement live(pattern->arrangement);
        const Matrix4 livePlacement = pattern->PlacementMatrix;
        pattern->SetArrangement(m_Arrangements[i], m_PlacementMatrices[i]);
        m_Arrangements[i] = live;
        m_PlacementMatrices[i] = livePlacement;
        if (cloth != nullptr && pattern->clothController == cloth)
            placed.push_back(pattern);
    }
    if (cloth != nullptr && !placed.empty()) {
        cloth->UpdateButtonsOnPatterns(placed);
        cloth->UpdatePatternShapes(placed);
    }
    if (editor != nullptr)
        editor->DeselectAll();
    else
        ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    ShowSelectionOnPage(editor, selection);
    if (ClothController* current = ClothController::Current())
        current->UpdatePipings();
    // The 3D tool's gizmo goes with the pieces to where they are placed now; the pieces stay what it
    // works on, so a gizmo that the undo key hid shows again on them.
    if (editor != nullptr) {
        editor->UpdatePickCenterIn3D();
        editor->GiveGizmoBackIn3D();
    }
}

} // namespace Velira
