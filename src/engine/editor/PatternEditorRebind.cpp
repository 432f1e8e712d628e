// What hangs on the pattern meshes by triangle and weights (tack ends, chalk points, buttons and
// buttonholes) bound again once the meshes are made anew.
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/ParametricChalkPoint.h"

#include <algorithm>

namespace Velira {

// Rebinds what is attached to pattern meshes, in a fixed sequence: bastings, then parametric chalk
// points, then buttons, buttonholes and the arbiters joining them. Chalk points are reached only
// through the patterns in the given list, while bastings are updated whatever pattern they lie on.
// The file version matters only to the button stage, where files up to version 254 get an extra
// rebuild of their heads.
void PatternEditor::RebindPatternDependants(unsigned int fileVersion, const std::vector<Pattern*>& patternList)
{
    for (Basting* basting : bastings) {
        if (basting != nullptr)
            basting->UpdateTriangles();
    }
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        for (DummyShape2D* chalk : pattern->DummyShapes) {
            if (chalk == nullptr)
                continue;
            for (Point* point : chalk->m_PointList) {
                if (auto* chalkPoint = dynamic_cast<ParametricChalkPoint*>(point))
                    chalkPoint->UpdateAttachment();
            }
        }
    }
    RefreshButtons(fileVersion, patternList);
}

void PatternEditor::RefreshButtons(unsigned int fileVersion, const std::vector<Pattern*>& patternList)
{
    // A pattern counts only when it is both in the caller's list and still held by the editor; the
    // search compares pointers and never dereferences the one tested.
    const auto listed = [&](const Pattern* pattern) {
        return pattern != nullptr && std::find(patternList.begin(), patternList.end(), pattern) != patternList.end() &&
               std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
    };
    const auto placedOnList = [&](const ButtonBase& item) {
        // One placement in use on a listed pattern is enough; with two placements, one unused on a
        // listed pattern and one in use elsewhere, the item is skipped.
        return std::any_of(item.placements.begin(), item.placements.end(), [&](const ButtonPlacementPoint& placement) {
            return placement.inUse && listed(placement.point.pattern);
        });
    };
    // Button heads are themselves entries of the pattern list, and the cast turns a null entry
    // into null.
    for (Pattern* pattern : patterns) {
        auto* button = dynamic_cast<ButtonHead*>(pattern);
        if (button == nullptr || !placedOnList(*button))
            continue;
        button->RebindPlacement();
        button->RebuildTacks();
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            auto* hole = dynamic_cast<ButtonHole*>(graphic);
            if (hole == nullptr || !placedOnList(*hole))
                continue;
            hole->RebindPlacement();
            hole->RebuildTacks();
            hole->UpdatePlacement(false);
        }
    }
    // Arbiters are not filtered by placement, and come after the heads and holes they refer to
    // have been rebound.
    for (ButtonArbiter* arbiter : buttonArbiters) {
        if (arbiter == nullptr)
            continue;
        arbiter->RefreshTackPoints();
        arbiter->Rebuild();
    }
    // Older files stored no placed button geometry: the heads are built again from their styles.
    if (fileVersion > 254)
        return;
    // The size test must come first, since std::equal would otherwise read past the end of a
    // shorter editor list.
    if (!vlAssert(patternList.size() == patterns.size() &&
                      std::equal(patternList.begin(), patternList.end(), patterns.begin()),
                  __FILE__, __LINE__))
        return;
    for (Pattern* pattern : patternList) {
        if (auto* button = dynamic_cast<ButtonHead*>(pattern))
            button->Rebuild(ParametricPoint());
    }
}

} // namespace Velira
