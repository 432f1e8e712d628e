#include "engine/undo/UnReChangeClothShape.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"

namespace Velira {

UnReChangeClothShape::UnReChangeClothShape(Editor2D* editor, const PatternList& patterns,
                                           const SeamLinePairList& seamLinePairs, int kind)
    : UnReFunctionCloth(editor), m_Patterns(patterns), m_SeamLinePairs(seamLinePairs), m_Shape(Take(patterns)),
      kind(kind)
{
    m_Patterns.owning = false;
    m_FullSync = kind != 0;
    for (const SeamLinePair* pair : m_SeamLinePairs)
        m_FoldSettled.push_back(pair != nullptr && pair->foldSettled);
}

UnReChangeClothShape::Shape UnReChangeClothShape::Take(const PatternList& patterns)
{
    Shape taken;
    for (const Pattern* pattern : patterns) {
        taken.vertexCounts.push_back(pattern != nullptr ? pattern->GetVertexCount() : 0);
        taken.positions.push_back(pattern != nullptr ? pattern->positions3D : std::vector<float>());
        taken.draped.push_back(pattern != nullptr && pattern->Draped);
        taken.placementMatrices.push_back(pattern != nullptr ? pattern->PlacementMatrix : Matrix4());
        taken.arrangements.push_back(pattern != nullptr ? pattern->arrangement : Arrangement());
    }
    return taken;
}

bool UnReChangeClothShape::Exchange(Editor2D* editor)
{
    ClothController* cloth = ClothController::Current();
    if (cloth == nullptr)
        return false;
    for (std::size_t i = 0; i < m_Patterns.size() && i < m_Shape.vertexCounts.size(); ++i) {
        const Pattern* pattern = m_Patterns[i];
        if (pattern != nullptr && pattern->GetVertexCount() != m_Shape.vertexCounts[i])
            return false;
    }
    for (std::size_t i = 0; i < m_SeamLinePairs.size() && i < m_FoldSettled.size(); ++i) {
        SeamLinePair* pair = m_SeamLinePairs[i];
        if (pair == nullptr)
            continue;
        const bool live = pair->foldSettled;
        pair->foldSettled = m_FoldSettled[i];
        m_FoldSettled[i] = live;
    }
    Shape now = Take(m_Patterns);
    const std::vector<Pattern*> list(m_Patterns.begin(), m_Patterns.end());
    cloth->RestoreClothShape(list, m_Shape.vertexCounts, m_Shape.positions, m_Shape.draped, m_Shape.placementMatrices,
                             m_Shape.arrangements, true);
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
