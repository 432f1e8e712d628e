// A second layer of fabric for each wholly selected pattern: a copy sewn to its source along the
// whole outline and along each internal shape, added with its seams as one undo step.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/seam/SeamLinePair.h"

namespace Velira {

namespace detail_layer_clone {

// The clone lies this far from its source in the pattern window.
constexpr vec2 kCloneOffset{50.f, -50.f};

} // namespace detail_layer_clone

void PatternEditor::CloneAsLayer()
{
    std::vector<Pattern*> sources;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || dynamic_cast<ButtonHead*>(pattern) != nullptr || !pattern->IsWhollySelected(true))
            continue;
        sources.push_back(pattern);
    }
    if (sources.empty())
        return;
    ClothItems added;
    std::vector<Pattern*> clones;
    for (Pattern* source : sources) {
        // Pins and graphics come along, buttonholes stay with the source.
        auto* clone = new Pattern(*source, false, detail_layer_clone::kCloneOffset, vec2(0.f, 0.f), false, false, false,
                                  false, true);
        clone->m_SourceId = 0;
        ++clone->referCount;
        clones.push_back(clone);
        added.patterns.push_back(clone);
    }
    SeamLinePairList pairs;
    SewClonesToSources(sources, clones, pairs);
    for (SeamLinePair* pair : pairs) {
        ++pair->referCount;
        added.seamLinePairs.push_back(pair);
    }
    // The creators' references pass to the record.
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), true, nullptr);
}

void PatternEditor::SewClonesToSources(const std::vector<Pattern*>& sources, const std::vector<Pattern*>& clones,
                                       SeamLinePairList& pairs)
{
    if (!vlAssert(sources.size() == clones.size()))
        return;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SewWholeOutlines(sources[i], clones[i], pairs);
        const std::size_t count = std::min(sources[i]->InternalShapes.size(), clones[i]->InternalShapes.size());
        for (std::size_t j = 0; j < count; ++j)
            SewWholeOutlines(sources[i]->InternalShapes[j], clones[i]->InternalShapes[j], pairs);
    }
}

void PatternEditor::SewWholeOutlines(Shape2D* source, Shape2D* clone, SeamLinePairList& pairs)
{
    if (source == nullptr || clone == nullptr || source->m_LineList.empty() || clone->m_LineList.empty())
        return;
    const int entry = static_cast<int>(static_cast<unsigned>(m_SeamColourCounter) % SeamColorPalette::kCount);
    const vec3 colour = SeamColorPalette::Get(entry);
    SeamLine first;
    first.Set(source, colour, source->m_LineList.front(), source->m_LineList.back(), 0.f, 1.f, true);
    SeamLine second;
    second.Set(clone, colour, clone->m_LineList.front(), clone->m_LineList.back(), 0.f, 1.f, true);
    ++m_SeamColourCounter;
    auto* pair = new SeamLinePair(first, second, 0);
    pair->sewingLineType = true;
    pairs.push_back(pair);
}

} // namespace Velira
