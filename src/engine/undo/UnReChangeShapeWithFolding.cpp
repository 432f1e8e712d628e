/*
 * Exchanges the cloth shape and then the fold angle, which the record keeps in whole degrees while
 * the shape or seam-line pair holds a sine. The angle is swapped the same way on undo and redo.
 * The passes differ for the buttons on the folded pattern: undo puts back the matrices kept at
 * construction, redo lets the cloth controller place them anew.
 */
#include "engine/undo/UnReChangeShapeWithFolding.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"

#include <cmath>
#include <numbers>

namespace Velira {

UnReChangeShapeWithFolding::UnReChangeShapeWithFolding(Editor2D* editor, const PatternList& patterns,
                                                       const SeamLinePairList& seamLinePairs, Shape2D* shape,
                                                       SeamLinePair* pair, Pattern* pattern, int foldAngle)
    : UnReChangeClothShape(editor, patterns, seamLinePairs, 0), m_Shape(shape), m_SeamLinePair(pair),
      m_FoldAngle(foldAngle), m_Pattern(pattern)
{
    // The matrices are stored without their buttons. Undo pairs them by position, so it must walk
    // m_Patterns in the same order and with the same host test.
    for (Pattern* candidate : m_Patterns) {
        const auto* button = dynamic_cast<const ButtonHead*>(candidate);
        if (button != nullptr && m_Pattern != nullptr && button->GetButtonHostPattern() == m_Pattern)
            m_ButtonMatrices.push_back(button->PlacementMatrix);
    }
}

// Inverse of FoldValueOf for 0 to 360 degrees. A value of -0.7071 has the arcsine -pi/4, which
// becomes 90, and 180 - 90 gives the angle 90.
int UnReChangeShapeWithFolding::AngleOf(float foldValue)
{
    // Rounded rather than truncated: a value made from a whole angle gives that angle back.
    const double angle = std::asin(static_cast<double>(foldValue)) / -std::numbers::pi * 360.0;
    return 180 - static_cast<int>(std::lround(angle));
}

// The sine takes half the distance from flat, so 0 to 360 degrees covers -1 to 1 without a value
// occurring twice: 0 gives -1, 180 gives 0 and 360 gives 1.
float UnReChangeShapeWithFolding::FoldValueOf(int angle)
{
    return static_cast<float>(std::sin((angle - 180) / 360.0 * std::numbers::pi));
}

void UnReChangeShapeWithFolding::Undo(Editor2D* editor)
{
    Exchange(editor);
    OnAfterChange(editor, true);
}

void UnReChangeShapeWithFolding::Redo(Editor2D* editor)
{
    Exchange(editor);
    OnAfterChange(editor, false);
}

// Each call swaps the angle, so a pass must call it once; a second call would put the former angle
// back.
void UnReChangeShapeWithFolding::OnAfterChange(Editor2D* editor, bool undo)
{
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (m_Shape != nullptr) {
        // The live angle is read before the fold value is overwritten, since it becomes the kept
        // angle for the opposite pass.
        const int live = AngleOf(m_Shape->GetFoldValue());
        if (m_Shape->type == ElementType::InternalShape)
            m_Shape->SetFoldValue(FoldValueOf(m_FoldAngle));
        m_FoldAngle = live;
        if (frame != nullptr)
            frame->ShowPropertyPageFor(m_Shape);
    } else if (m_SeamLinePair != nullptr) {
        const int live = AngleOf(m_SeamLinePair->foldValue);
        m_SeamLinePair->foldValue = FoldValueOf(m_FoldAngle);
        m_FoldAngle = live;
        if (frame != nullptr)
            frame->ShowPropertyPageFor(m_SeamLinePair);
    } else {
        // With neither a shape nor a pair there is no angle to swap, and the buttons are left
        // alone too.
        vlAssert(false, __FILE__, __LINE__);
        return;
    }
    ClothController* cloth = ClothController::Current();
    if (cloth == nullptr || m_Pattern == nullptr)
        return;
    // Redo does not touch m_ButtonMatrices, so the same placements serve each later undo.
    if (!undo) {
        PatternList folded;
        folded.push_back(m_Pattern);
        cloth->UpdateButtonsOnPatterns(folded);
        return;
    }
    // Advances only on buttons that sit on m_Pattern. The bounds test leaves further buttons where
    // they are once the kept matrices run out.
    std::size_t next = 0;
    for (Pattern* candidate : m_Patterns) {
        auto* button = dynamic_cast<ButtonHead*>(candidate);
        if (button == nullptr || button->GetButtonHostPattern() != m_Pattern || next >= m_ButtonMatrices.size())
            continue;
        button->PlacementMatrix = m_ButtonMatrices[next++];
        button->TransformStyleVertices();
    }
}

} // namespace Velira
