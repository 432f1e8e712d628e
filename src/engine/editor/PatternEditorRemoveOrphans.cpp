// What leaves the editor with the patterns it refers to: seam-line pairs, pipings, sub-layer records,
// tacks, buttons and button fastenings whose patterns are gone are moved out of the item lists into a
// removed-items set, which the caller's undo record keeps; nothing is deleted here.
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/piece/PipingPattern.h"

#include <algorithm>

namespace Velira {

namespace detail_editor_orphans {

// Moves the entries that fail keep to removed, in the order found; the others keep their order.
template <typename Item, typename Keep>
void MoveOut(std::vector<Item>& list, std::vector<Item>& removed, Keep keep)
{
    auto kept = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (keep(*it))
            *kept++ = std::move(*it);
        else
            removed.push_back(std::move(*it));
    }
    list.erase(kept, list.end());
}

} // namespace detail_editor_orphans

using namespace detail_editor_orphans;

bool PatternEditor::ContainsPattern(const Pattern* pattern) const
{
    return pattern != nullptr && std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
}

bool PatternEditor::IsSeamLineOnEditorShape(const SeamLine& line) const
{
    const Shape2D* shape = line.shape;
    if (shape == nullptr || !Library::GetEditorRoot().IsInSubtree(shape))
        return false;
    const LineList& outline = shape->m_LineList;
    if (outline.empty())
        return false;
    const auto onOutline = [&outline](const Line* l) {
        return std::find(outline.begin(), outline.end(), l) != outline.end();
    };
    return onOutline(line.startLine) && onOutline(line.endLine);
}

void PatternEditor::RemoveInvalidSeamLinePairs(SeamLinePairList& removed)
{
    auto kept = seamLinePairs.begin();
    for (auto it = seamLinePairs.begin(); it != seamLinePairs.end(); ++it) {
        SeamLinePair* pair = *it;
        // The second side is only looked at when the first holds.
        if (pair != nullptr && IsSeamLineOnEditorShape(pair->first) && IsSeamLineOnEditorShape(pair->second)) {
            *kept++ = pair;
            continue;
        }
        // The pairs a piping makes for itself go with the piping; only sewn seams come back on undo.
        if (pair != nullptr && pair->userSeam)
            removed.push_back(pair);
    }
    seamLinePairs.erase(kept, seamLinePairs.end());
}

void PatternEditor::RemoveOrphanPipings(std::vector<Piping*>& removed)
{
    const auto renumber = [this] {
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            if (patterns[i] != nullptr)
                patterns[i]->patternIndex = static_cast<qint32>(i);
        }
    };
    // The piping leaves with its strip, which is taken out of the tree and the pattern list.
    const auto takeOut = [&](Piping* piping) {
        PipingPattern* strip = piping->pipingPattern;
        if (strip != nullptr && ContainsPattern(strip)) {
            strip->DetachFromParent();
            const auto index = static_cast<std::size_t>(strip->patternIndex);
            if (index < patterns.size() && patterns[index] == strip)
                patterns.erase(patterns.begin() + static_cast<std::ptrdiff_t>(index));
            else
                patterns.erase(std::find(patterns.begin(), patterns.end(), strip));
            renumber();
        }
        removed.push_back(piping);
    };
    renumber();
    const auto liesOnMissingPattern = [this](const Piping* piping) {
        return std::any_of(piping->lines.begin(), piping->lines.end(), [this](const ParametricLine* line) {
            const Pattern* pattern = line != nullptr && line->shape != nullptr ? line->shape->GetPattern() : nullptr;
            return !ContainsPattern(pattern);
        });
    };
    const auto sewnOffTheEditor = [this](const Piping* piping) {
        return std::any_of(piping->seamLinePairs.begin(), piping->seamLinePairs.end(), [this](const SeamLinePair* p) {
            return p != nullptr && (!IsSeamLineOnEditorShape(p->first) || !IsSeamLineOnEditorShape(p->second));
        });
    };
    const auto pass = [&](const auto& orphaned) {
        auto kept = pipings.begin();
        for (auto it = pipings.begin(); it != pipings.end(); ++it) {
            if (*it != nullptr && orphaned(*it))
                takeOut(*it);
            else
                *kept++ = *it;
        }
        pipings.erase(kept, pipings.end());
    };
    pass(liesOnMissingPattern);
    pass(sewnOffTheEditor);
}

void PatternEditor::RemoveOrphanSubLayers(std::vector<SubLayer>& removed)
{
    MoveOut(subLayers, removed, [this](const SubLayer& layer) {
        return ContainsPattern(layer.m_HeadPattern) && ContainsPattern(layer.m_TailPattern);
    });
}

void PatternEditor::RemoveOrphanBastings(std::vector<Basting*>& removed)
{
    const auto onEditor = [this](const std::vector<ParametricPoint>& ends) {
        return std::all_of(ends.begin(), ends.end(),
                           [this](const ParametricPoint& end) { return ContainsPattern(end.pattern); });
    };
    MoveOut(bastings, removed, [&](const Basting* basting) {
        if (const auto* tack = dynamic_cast<const Tack*>(basting))
            return onEditor(tack->firstEnds) && onEditor(tack->secondEnds);
        if (const auto* tack = dynamic_cast<const TackOnAvatar*>(basting))
            return onEditor(tack->patternEnds);
        return true;
    });
}

void PatternEditor::RemoveOrphanButtonArbiters(std::vector<ButtonArbiter*>& removed)
{
    const auto placedOnEditor = [this](const ButtonBase* trim) {
        return trim != nullptr && !trim->placements.empty() && ContainsPattern(trim->placements.front().point.pattern);
    };
    MoveOut(buttonArbiters, removed, [&](const ButtonArbiter* arbiter) {
        return arbiter != nullptr && placedOnEditor(arbiter->head) && placedOnEditor(arbiter->hole) &&
               ContainsPattern(arbiter->head) && patterns.ContainsPrintTexture(arbiter->hole);
    });
}

void PatternEditor::RemoveOrphanButtons(PatternList& removed)
{
    // A button goes with a pattern it is sewn on. Left behind it would sit on no pattern of the
    // garment: the cloth has no vertex to hold it by, and the garment file cannot hold it (its
    // reader takes such a record for a damaged one).
    const auto orphan = [this](const Pattern* pattern) {
        const auto* button = dynamic_cast<const ButtonHead*>(pattern);
        return button != nullptr && std::any_of(button->placements.begin(), button->placements.end(),
                                                [this](const ButtonPlacementPoint& placement) {
                                                    return placement.inUse && !ContainsPattern(placement.point.pattern);
                                                });
    };
    for (Pattern* pattern : std::vector<Pattern*>(patterns.begin(), patterns.end())) {
        if (!orphan(pattern))
            continue;
        patterns.erase(std::find(patterns.begin(), patterns.end(), pattern));
        pattern->DetachFromParent();
        removed.push_back(pattern);
    }
}

void PatternEditor::RemoveItemsOfMissingPatterns(ClothItems& removed)
{
    const std::vector<Pattern*> patternsBefore(patterns.begin(), patterns.end());
    const std::vector<SeamLinePair*> pairsBefore(seamLinePairs.begin(), seamLinePairs.end());
    RemoveInvalidSeamLinePairs(removed.seamLinePairs);
    RemoveOrphanPipings(removed.pipings);
    // A piping's strip that left takes the pairs sewn to it along.
    RemoveInvalidSeamLinePairs(removed.seamLinePairs);
    RemoveOrphanSubLayers(removed.subLayers);
    RemoveOrphanBastings(removed.bastings);
    RemoveOrphanButtons(removed.patterns);
    RemoveOrphanButtonArbiters(removed.buttonArbiters);

    // The strip and the pairs of a piping that left (here or before, as a selected piping does) go
    // out of the editor's lists with the editor's references on them, which the removed set
    // carries from now on.
    const auto listed = [](const auto& list, const auto* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    for (const Piping* piping : removed.pipings) {
        if (piping == nullptr)
            continue;
        Pattern* strip = piping->pipingPattern;
        if (strip != nullptr && listed(patternsBefore, strip) && !listed(patterns, strip) &&
            !listed(removed.patterns, strip))
            removed.patterns.push_back(strip);
        for (SeamLinePair* pair : piping->seamLinePairs) {
            if (pair != nullptr && listed(pairsBefore, pair) && !listed(seamLinePairs, pair) &&
                !listed(removed.seamLinePairs, pair))
                removed.seamLinePairs.push_back(pair);
        }
    }
}

} // namespace Velira
