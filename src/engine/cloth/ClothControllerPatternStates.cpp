/*
 * Changes the active, frozen and strengthened states of the selected patterns and tells the caller
 * which patterns changed. Active and frozen changes record the former flags first, then change
 * each pattern, and end in ApplyPatternStates, which goes over all patterns and not just the
 * selected ones. Freezing also switches seams back on and reports those pairs.
 */
#include "engine/cloth/ClothController.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"

namespace Velira {

namespace detail_clothcontrollerpatternstates {

// The selected pipings' strips take part in a state change as if they were selected; afterwards
// every strip is deselected again.
class SelectedPipingStrips
{
public:
    explicit SelectedPipingStrips(const std::vector<Piping*>& pipings) : pipings(pipings)
    {
        for (Piping* piping : pipings) {
            if (piping != nullptr && piping->pipingPattern != nullptr && piping->IsSelected())
                Strip(*piping)->Select();
        }
    }
    // Deselects the strip of each piping, not only those selected by the constructor, so a strip's
    // own earlier selection is lost.
    ~SelectedPipingStrips()
    {
        for (Piping* piping : pipings) {
            if (piping != nullptr && piping->pipingPattern != nullptr)
                Strip(*piping)->Deselect();
        }
    }
    // A copy would deselect the strips a second time, at the end of its own life.
    SelectedPipingStrips(const SelectedPipingStrips&) = delete;
    SelectedPipingStrips& operator=(const SelectedPipingStrips&) = delete;

private:
    static Pattern* Strip(Piping& piping) { return piping.pipingPattern; }
    // Only a reference: the list must outlive this object and keep its strips in between.
    const std::vector<Piping*>& pipings;
};

// A frozen pattern is never active at the same time.
bool HasConsistentState(const Pattern& pattern)
{
    // Callers skip a pattern that fails this check; its flags are not repaired.
    return vlAssert(!(pattern.IsFrozen() && pattern.IsActive()), __FILE__, __LINE__);
}

// Must run before the pattern is changed. The three lists grow together, so entry i of each
// belongs to the same pattern.
void Report(Pattern& pattern, PatternList& changed, std::vector<bool>& formerActive, std::vector<bool>& formerFrozen)
{
    changed.push_back(&pattern);
    formerActive.push_back(pattern.IsActive());
    formerFrozen.push_back(pattern.IsFrozen());
}

void ShowState(Pattern& pattern)
{
    if (pattern.matShape != nullptr)
        pattern.matShape->SetMeshDrawMode(pattern.GetActivityDrawMode());
}

// The frozen handling of a pattern being re-applied: frozen and not active, drawn frozen, and out
// of the simulation when a controller holds it.
void ApplyFrozen(Pattern& pattern)
{
    pattern.Frozen = true;
    pattern.Active = false;
    ShowState(pattern);
    if (pattern.clothController != nullptr)
        pattern.SetActive(false);
}

Pattern* PatternOfSide(const SeamLine& line)
{
    return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
}

} // namespace detail_clothcontrollerpatternstates

using namespace detail_clothcontrollerpatternstates;

// Patterns already in the wanted state are neither touched nor reported. Deactivating thus passes
// over a frozen pattern, which is not active to begin with.
void ClothController::SetSelectedPatternsActive(bool activate, PatternList& changed, std::vector<bool>& formerActive,
                                                std::vector<bool>& formerFrozen)
{
    bool activated = false;
    {
        // The strips stay selected only to the end of this block, so they are deselected before
        // ApplyPatternStates runs.
        const SelectedPipingStrips strips(pipings);
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr || !HasConsistentState(*pattern) || !pattern->IsSelected())
                continue;
            if (activate == pattern->IsActive())
                continue;
            Report(*pattern, changed, formerActive, formerFrozen);
            pattern->SetActive(activate);
            if (activate) {
                // Frozen has to go when a pattern becomes active, or the next consistency check
                // would fail. The draw mode is refreshed after both flags have changed.
                pattern->Frozen = false;
                ShowState(*pattern);
                activated = true;
            }
        }
    }
    ApplyPatternStates(activated);
}

void ClothController::SetSelectedPatternsFrozen(PatternList& changed, std::vector<bool>& formerActive,
                                                std::vector<bool>& formerFrozen, SeamLinePairList& sewnPairs,
                                                bool freeze)
{
    bool unfrozen = false;
    {
        const SelectedPipingStrips strips(pipings);
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr || !HasConsistentState(*pattern) || !pattern->IsSelected())
                continue;
            if (pattern->IsFrozen() == freeze)
                continue;
            Report(*pattern, changed, formerActive, formerFrozen);
            if (!freeze) {
                // A thawed piece returns as an active one, not as a deactivated one.
                pattern->SetActive(true);
                unfrozen = true;
            }
            pattern->SetFrozen(freeze);
        }
        if (freeze) {
            // A frozen piece still holds the pieces sewn to it: their seams are sewn again.
            auto holds = [](const Pattern* selected, const Pattern* other) {
                return selected != nullptr && other != nullptr && selected->IsSelected() && !other->IsDeactivated();
            };
            // This pass depends on the selection, so it has to stay inside the block where the
            // piping strips still count as selected.
            for (SeamLinePair* pair : seamLinePairs) {
                if (pair == nullptr || pair->activate)
                    continue;
                const Pattern* a = PatternOfSide(pair->first);
                const Pattern* b = PatternOfSide(pair->second);
                // Either side may be the selected one, so both directions are tried.
                if (!holds(a, b) && !holds(b, a))
                    continue;
                pair->activate = true;
                pair->first.m_Active = true;
                pair->second.m_Active = true;
                // Pairs that were already active are skipped above, so the list holds just the
                // pairs switched on here.
                sewnPairs.push_back(pair);
            }
        }
    }
    ApplyPatternStates(unfrozen);
}

// No former values are returned, because each reported pattern had the opposite of strengthen.
// Piping strips are not drawn in through their pipings here.
void ClothController::SetSelectedPatternsStrengthened(bool strengthen, PatternList& changed)
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || !HasConsistentState(*pattern) || !pattern->IsSelected())
            continue;
        if (pattern->Strengthened == strengthen)
            continue;
        changed.push_back(pattern);
        pattern->SetStrengthened(strengthen);
    }
}

// Re-applies the state each pattern already has, so that patterns outside the selection are
// brought in line too.
void ClothController::ApplyPatternStates(bool clearStepPrepared)
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (!pattern->IsActive())
            pattern->SetActive(false);
        if (pattern->IsFrozen())
            ApplyFrozen(*pattern);
    }
    // Button heads get a second pass once all patterns have been handled; a head that is neither
    // deactivated nor frozen is set active again.
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || !pattern->IsButtonHead())
            continue;
        if (pattern->IsDeactivated())
            pattern->SetActive(false);
        else if (pattern->IsFrozen())
            ApplyFrozen(*pattern);
        else
            pattern->SetActive(true);
    }
    // Reset only when a pattern was activated or thawed; deactivating or freezing leaves the
    // prepared step as it is.
    if (clearStepPrepared)
        stepPrepared = 0;
}

} // namespace Velira
