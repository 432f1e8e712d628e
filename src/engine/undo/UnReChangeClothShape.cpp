#include "engine/undo/UnReChangeClothShape.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"

namespace Velira {

UnReChangeClothShape::UnReChangeClothShape(Editor2D* editor, const PatternList& patterns,
                                           const SeamLinePairList& seamLinePairs, int kind)
    : UnReFunctionCloth(editor), m_Patterns(patterns), m_SeamLinePairs(seamLinePairs),
      m_Shape(ClothShapeState::Take(patterns)), kind(kind)
{
    m_Patterns.owning = false;
    m_FullSync = kind != 0;
    for (const SeamLinePair* pair : m_SeamLinePairs)
        m_PairStates.push_back({pair != nullptr && pair->foldSettled, pair != nullptr && pair->engaged});
}

bool UnReChangeClothShape::Exchange(Editor2D* editor)
{
    ClothController* cloth = ClothController::Current();
    if (cloth == nullptr)
        return false;
    if (!m_Shape.Fits(m_Patterns))
        return false;
    bool mergesChanged = false;
    for (std::size_t i = 0; i < m_SeamLinePairs.size() && i < m_PairStates.size(); ++i) {
        SeamLinePair* pair = m_SeamLinePairs[i];
        if (pair == nullptr)
            continue;
        const PairState live{pair->foldSettled, pair->engaged};
        pair->foldSettled = m_PairStates[i].foldSettled;
        mergesChanged = mergesChanged || pair->engaged != m_PairStates[i].merged;
        pair->engaged = m_PairStates[i].merged;
        m_PairStates[i] = live;
    }
    // A drape merges the seams it closed: the solver welded their sides into one vertex, which
    // cannot lie on both sides of a seam given back open. It is built again over the shape given
    // back, welding the seams that are merged in it.
    if (mergesChanged)
        cloth->ClearSimulationData();
    ClothShapeState now = ClothShapeState::Take(m_Patterns);
    m_Shape.RestoreOn(*cloth, m_Patterns);
    cloth->ResetState();
    m_Shape = std::move(now);
    cloth->SetSimulating(false);
    if (editor != nullptr) {
        editor->UpdateView3D();
        if (MainFrameBase* frame = editor->GetMainFrame())
            frame->RefreshObjectBrowserForSelection();
    }
    return true;
}

} // namespace Velira
