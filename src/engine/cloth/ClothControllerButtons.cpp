// The buttons on the simulated cloth: placed again when the patterns under them move, and their
// placement matrices following the cloth after every solver step.
#include "engine/cloth/ClothController.h"

#include "engine/cloth/trim/ButtonHead.h"

namespace Velira {

void ClothController::UpdateButtonsOnPatterns(PatternList& list)
{
    for (Pattern* pattern : patterns) {
        auto* button = pattern != nullptr && pattern->IsButtonHead() ? dynamic_cast<ButtonHead*>(pattern) : nullptr;
        if (button == nullptr || button->GetHeadStyle() == nullptr)
            continue;
        for (Pattern* moved : list) {
            if (moved != nullptr && moved != pattern && button->IsPlacedOn(moved)) {
                button->Rebuild(ParametricPoint());
                break;
            }
        }
    }
}

void ClothController::FollowButtonsOnCloth()
{
    for (Pattern* pattern : patterns) {
        auto* button = pattern != nullptr && pattern->IsButtonHead() ? dynamic_cast<ButtonHead*>(pattern) : nullptr;
        // A button whose anchors are not on its mesh has no frame to derive.
        if (button == nullptr || !button->anchors[0].IsValid() || !button->anchors[1].IsValid() ||
            !button->anchors[2].IsValid())
            continue;
        Matrix4 placed;
        button->ComputePlacementMatrix(placed, false, ParametricPoint());
    }
}

} // namespace Velira
