// The sewing and the layer order among copied shapes: the relations whose two ends lie among the
// copied shapes are collected and rebuilt between the copies.
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PatternList.h"

#include <algorithm>
#include <iterator>

namespace Velira {

namespace detail_editor_copy_seams {

// The pointers are compared as the list's type, so a piece is found through its shape part.
template <typename Item, typename Probe>
bool Lists(const std::vector<Item*>& list, const Probe* item)
{
    // A null probe counts as not listed, even if the list itself holds a null entry that std::find
    // would match.
    if (item == nullptr)
        return false;
    const Item* probe = item;
    return std::find(list.begin(), list.end(), probe) != list.end();
}

// The first place of shape in list, or -1.
long FirstIndex(const std::vector<Shape2D*>& list, const Shape2D* shape)
{
    // A shape listed twice resolves to its earlier place, so the target at its later place is not
    // used for sub-layers.
    const auto at = std::find(list.begin(), list.end(), shape);
    return at == list.end() ? -1 : static_cast<long>(std::distance(list.begin(), at));
}

// The seam line lies on a source shape, or on an internal shape of a source pattern.
bool LiesOnSources(const SeamLine& line, const std::vector<Shape2D*>& sources, bool withInternalShapes)
{
    if (line.shape == nullptr)
        return false;
    if (Lists(sources, line.shape))
        return true;
    // If GetPattern gives null, Lists answers false, so a shape without a pattern needs no test of
    // its own.
    return withInternalShapes && Lists(sources, line.shape->GetPattern());
}

// The new pair takes the source pair's activation on itself and on both seam lines.
void TakeActivation(SeamLinePair& copy, const SeamLinePair& source)
{
    copy.activate = source.activate;
    copy.first.m_Active = source.activate;
    copy.second.m_Active = source.activate;
}

} // namespace detail_editor_copy_seams

using namespace detail_editor_copy_seams;

// Membership is judged by the pattern that GetPattern names for each seam line's shape, so seams
// on internal shapes count as well. Both ends must be listed: a seam from a listed pattern to an
// unlisted one is left out. The result holds the editor's existing pairs, not copies.
void PatternEditor::CollectPairsBetweenPatterns(const std::vector<Pattern*>& list, SeamLinePairList& out) const
{
    out.clear();
    const auto onList = [&list](const SeamLine& line) {
        return line.shape != nullptr && Lists(list, line.shape->GetPattern());
    };
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr && onList(pair->first) && onList(pair->second))
            out.push_back(pair);
    }
}

// Stricter than the collection by patterns: the seam line's own shape must be in the list. A seam
// on an internal shape is left out when just the pattern around it is listed.
void PatternEditor::CollectPairsBetweenShapes(const std::vector<Shape2D*>& list, SeamLinePairList& out) const
{
    out.clear();
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr && Lists(list, pair->first.shape) && Lists(list, pair->second.shape))
            out.push_back(pair);
    }
}

void PatternEditor::CollectSubLayersBetweenShapes(const std::vector<Shape2D*>& list, std::vector<SubLayer>& out) const
{
    out.clear();
    for (const SubLayer& layer : subLayers) {
        // A layer with a null head or tail drops out here, because Lists rejects null.
        if (Lists(list, layer.m_HeadPattern) && Lists(list, layer.m_TailPattern))
            out.push_back(layer);
    }
}

// Sources and targets correspond by index. With sources A, B, C and targets A2, B2, C2, a layer
// with head C and tail A gives indices 2 and 0, and so a layer with head C2 and tail A2. If there
// were just two targets, the larger index 2 would fail the size test and the layer would be
// skipped.
void PatternEditor::CopySubLayersToShapes(const std::vector<Shape2D*>& sources, const std::vector<SubLayer>& layers,
                                          const std::vector<Shape2D*>& targets, std::vector<SubLayer>& out)
{
    out.clear();
    for (const SubLayer& layer : layers) {
        const long head = FirstIndex(sources, layer.m_HeadPattern);
        const long tail = FirstIndex(sources, layer.m_TailPattern);
        // The signs are tested before the size: with head -1 and tail 0 the larger is 0, which
        // would pass the size test and leave -1 to be used as an index.
        if (head < 0 || tail < 0 || static_cast<std::size_t>(std::max(head, tail)) >= targets.size())
            continue;
        SubLayer copy;
        // Layers join patterns, so a target that is some other kind of shape becomes null here and
        // the layer is dropped below.
        copy.m_HeadPattern = dynamic_cast<Pattern*>(targets[static_cast<std::size_t>(head)]);
        copy.m_TailPattern = dynamic_cast<Pattern*>(targets[static_cast<std::size_t>(tail)]);
        copy.m_Direction = layer.m_Direction;
        if (copy.m_HeadPattern != nullptr && copy.m_TailPattern != nullptr)
            out.push_back(copy);
    }
}

void PatternEditor::CopyPairsToShapes(const std::vector<Shape2D*>& sources, const SeamLinePairList& pairs,
                                      const std::vector<Shape2D*>& targets, SeamLinePairList& out)
{
    // Cleared before the checks, so a refused call leaves an empty list and not an earlier result.
    out.clear();
    if (sources.empty() || sources.size() != targets.size())
        return;
    // Seam lines on internal shapes of copied patterns find their copies through the patterns.
    PatternList sourcePatterns;
    PatternList targetPatterns;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto* source = dynamic_cast<Pattern*>(sources[i]);
        auto* target = dynamic_cast<Pattern*>(targets[i]);
        // One entry that is not a pattern is enough to give up the pattern route. With three
        // sources of which the second is an internal shape, the loop stops with one pattern
        // collected, 1 differs from 3, and the pairs are built from the shape lists.
        if (source == nullptr || target == nullptr)
            break;
        sourcePatterns.push_back(source);
        targetPatterns.push_back(target);
    }
    const bool byPatterns = sourcePatterns.size() == sources.size();
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr || !LiesOnSources(pair->first, sources, byPatterns) ||
            !LiesOnSources(pair->second, sources, byPatterns))
            continue;
        auto* copy = byPatterns ? new SeamLinePair(*pair, sourcePatterns, targetPatterns)
                                : new SeamLinePair(*pair, sources, targets);
        TakeActivation(*copy, *pair);
        out.push_back(copy);
    }
}

// Works from the shape lists alone, even when the listed shapes are patterns, so both seam lines
// must lie directly on listed shapes. The target has to exist, but the new ends come from targets,
// matched to sources by index.
void PatternEditor::CopyPairsToPattern(const std::vector<Shape2D*>& sources, const SeamLinePairList& pairs,
                                       const Pattern* target, const std::vector<Shape2D*>& targets,
                                       SeamLinePairList& out)
{
    out.clear();
    if (target == nullptr || sources.empty() || sources.size() != targets.size())
        return;
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr || !LiesOnSources(pair->first, sources, false) ||
            !LiesOnSources(pair->second, sources, false))
            continue;
        auto* copy = new SeamLinePair(*pair, sources, targets);
        TakeActivation(*copy, *pair);
        out.push_back(copy);
    }
}

} // namespace Velira
