#include "engine/cloth/ClothController.h"
#include "engine/core/Services.h"

#include "engine/cloth/IClothShapeUndo.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/seam/SeamLinePair.h"

namespace Velira {

namespace detail_clothcontrollerstep {

// The pair's own flag and the mirrored flags of its two seam lines.
void SetSewingActive(SeamLinePair& pair, bool value)
{
    pair.activate = value;
    pair.first.m_Active = value;
    pair.second.m_Active = value;
}

bool HasSide(const SeamLinePair& pair, const Pattern* pattern)
{
    const auto on = [pattern](const SeamLine& line) {
        return line.shape != nullptr && line.shape->GetPattern() == pattern;
    };
    return on(pair.first) || on(pair.second);
}

} // namespace detail_clothcontrollerstep

using namespace detail_clothcontrollerstep;

bool ClothController::Update(float dt, const DeforTarvicProperty* settings)
{
    if (!IsSolverReady())
        return true;
    if (settings != nullptr)
        CopyParameters(*settings);
    parameters.timeStep = dt;
    if (!active)
        return false;
    Step(StepMode::Draping);
    FollowSolver();
    return true;
}

void ClothController::FollowSolver()
{
    // Every pattern counts as draped after a step, whether or not it moved.
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->Draped = true;
    }
    PullSolverPositions(patterns);
    FollowButtonsOnCloth();
    if (clothNode != nullptr && !clothNode->sceneObjects.empty())
        UpdatePatternShapes(patterns);
    UpdateStressMap();
}

void ClothController::StepSubsteps(StepMode mode, int count, float dt, const DeforTarvicProperty* settings)
{
    if (!IsSolverReady())
        return;
    if (settings != nullptr)
        CopyParameters(*settings);
    PrepareStep();
    parameters.timeStep = dt;
    for (int k = 0; k < count; ++k) {
        // A draping step of the settling sews: while a seam is still being pulled shut its pieces
        // hang from nothing, and under gravity they would fall for as long as that takes (a seam
        // closes by about kSeamPullReach a step), to end below where they were placed. So until
        // every seam is within the reach of its pull the step takes no gravity; a garment placed
        // closed drapes from its first step.
        const bool sewing = mode == StepMode::Draping && HasSeamBeyondPullReach();
        Step(sewing ? StepMode::Folding : mode);
    }
    FollowSolver();
}

void ClothController::PrepareStep()
{
    const bool full = !stepPrepared;
    if (full)
        RebuildBroadPhase(true);
    // The bodies move between series (animation), so their grids are refreshed every time.
    for (Mesh* body : colliders) {
        if (body != nullptr)
            body->RebuildBroadPhase(full);
    }
    stepPrepared = true;
    // Before every run of steps the cloth is found where it lies on the bodies, as they stand for
    // this run: a cloth just built (after the settling's welds, or draped earlier) starts in
    // contact there, and a body that moved since the last run holds the cloth it now touches,
    // instead of letting it fall through the reach of its contacts before they catch it again.
    DetectBodyContacts();
}

void ClothController::SetSimulating(bool on)
{
    if (on == active)
        return;
    active = on;
    if (on)
        RecordClothShapeUndo(1);
    else
        RestoreFoldingStates();
}

void ClothController::RecordClothShapeUndo(int kind)
{
    if (IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>())
        recorder->RecordClothShape(*this, kind);
}

bool ClothController::HasFoldAngle(qint32 patternIndex) const
{
    if (patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= patterns.size())
        return false;
    const Pattern* pattern = patterns[static_cast<std::size_t>(patternIndex)];
    if (pattern == nullptr)
        return false;
    for (const Shape2D* shape : pattern->InternalShapes) {
        if (shape != nullptr && shape->GetFoldValue() != 0.f)
            return true;
    }
    return false;
}

bool ClothController::HasUndrapedFoldingPattern() const
{
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (HasFoldAngle(static_cast<qint32>(p)) && !patterns[p]->Draped)
            return true;
    }
    return false;
}

bool ClothController::NeedsSettling() const
{
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr && pair->activate && !pair->engaged)
            return true;
    }
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern != nullptr && pattern->IsActive() && !pattern->Draped && HasFoldAngle(static_cast<qint32>(p)))
            return true;
    }
    return false;
}

bool ClothController::HasUnmergedSeam() const
{
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr && pair->activate && pair->IsBoundarySeam() && !pair->noMerge && !pair->engaged)
            return true;
    }
    return false;
}

void ClothController::SaveFoldingStates()
{
    savedActiveFlags.clear();
    savedFrozenFlags.clear();
    savedSewingFlags.clear();
    for (const SeamLinePair* pair : seamLinePairs)
        savedSewingFlags.push_back(pair != nullptr && pair->activate);
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        savedActiveFlags.push_back(pattern != nullptr && pattern->IsActive());
        savedFrozenFlags.push_back(pattern != nullptr && pattern->IsFrozen());
        if (pattern == nullptr || !pattern->IsActive())
            continue;
        const bool folds = HasFoldAngle(static_cast<qint32>(p));
        // Only the undraped folding patterns move while they fold; the others wait frozen.
        if (pattern->Draped || !folds)
            pattern->SetFrozen(true);
        if (folds && !pattern->Draped) {
            for (SeamLinePair* pair : seamLinePairs) {
                if (pair != nullptr && HasSide(*pair, pattern))
                    SetSewingActive(*pair, false);
            }
        }
    }
    ApplyPatternStates(false);
}

void ClothController::RestoreFoldingStates()
{
    if (savedActiveFlags.size() != patterns.size() || savedFrozenFlags.size() != patterns.size() ||
        savedSewingFlags.size() != seamLinePairs.size())
        return;
    bool changed = false;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        if (!changed)
            changed = savedActiveFlags[p] && (!pattern->IsActive() || pattern->IsFrozen());
        pattern->SetActive(savedActiveFlags[p]);
        pattern->SetFrozen(savedFrozenFlags[p]);
    }
    ApplyPatternStates(changed);
    for (std::size_t k = 0; k < seamLinePairs.size(); ++k) {
        if (SeamLinePair* pair = seamLinePairs[k])
            SetSewingActive(*pair, savedSewingFlags[k]);
    }
    savedActiveFlags.clear();
    savedFrozenFlags.clear();
    savedSewingFlags.clear();
    ClearSimulationData();
}

} // namespace Velira
