// The pipings of the 2D editor follow the cloth: after the pieces under them moved or changed, their
// strips are wrapped around their paths again and put back into the running simulation.
#include "engine/cloth/ClothController.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

#include <functional>

namespace Velira {

namespace detail_clothcontrollerpipings {

// The editor's pipings; the editor must exist (a garment's pipings live there).
const std::vector<Piping*>* EditorPipings()
{
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (!vlAssert(editor != nullptr, __FILE__, __LINE__))
        return nullptr;
    static const std::vector<Piping*> none;
    const std::vector<Piping*>* pipings = editor->GetPipings();
    return pipings != nullptr ? pipings : &none;
}

// Clears the placed flag of every piping along a pattern that passes the test, whose pattern must
// exist.
void UnplacePipingsAlong(const std::vector<Piping*>& pipings, const std::function<bool(const Pattern&)>& changed)
{
    for (Piping* piping : pipings) {
        if (piping == nullptr)
            continue;
        for (const ParametricLine* line : piping->lines) {
            const Pattern* under = line != nullptr && line->shape != nullptr ? line->shape->GetPattern() : nullptr;
            if (!vlAssert(under != nullptr, __FILE__, __LINE__))
                continue;
            if (changed(*under))
                piping->placed = false;
        }
    }
}

// Places every piping and, when one was placed, brings the render shapes along.
void PlaceEvery(ClothController& cloth, std::vector<Piping*> pipings)
{
    if (pipings.empty())
        return;
    for (Piping* piping : pipings) {
        if (piping != nullptr)
            piping->PlaceInSimulation(cloth);
    }
    if (cloth.HasRenderShapes()) {
        PatternList all;
        for (Pattern* pattern : cloth.patterns)
            all.push_back(pattern);
        cloth.UpdatePatternShapes(all);
    }
}

} // namespace detail_clothcontrollerpipings

using namespace detail_clothcontrollerpipings;

void ClothController::RefreshPipings(const std::vector<Piping*>& given)
{
    if (EditorPipings() == nullptr)
        return;
    for (Piping* piping : given) {
        if (piping != nullptr)
            piping->placed = false;
    }
    PlaceEvery(*this, given);
}

void ClothController::RefreshSelectedPipings()
{
    const std::vector<Piping*>* pipings = EditorPipings();
    if (pipings == nullptr)
        return;
    std::vector<Piping*> selected;
    for (Piping* piping : *pipings) {
        if (piping != nullptr && piping->IsSelected())
            selected.push_back(piping);
    }
    RefreshPipings(selected);
}

void ClothController::PlaceAllPipings()
{
    if (const std::vector<Piping*>* pipings = EditorPipings())
        RefreshPipings(std::vector<Piping*>(*pipings));
}

void ClothController::UpdatePipings()
{
    const std::vector<Piping*>* pipings = EditorPipings();
    if (pipings == nullptr)
        return;
    UnplacePipingsAlong(*pipings, [](const Pattern& pattern) { return pattern.IsSelected(); });
    PlaceEvery(*this, *pipings);
}

void ClothController::SyncPipings()
{
    const std::vector<Piping*>* pipings = EditorPipings();
    if (pipings == nullptr)
        return;
    UnplacePipingsAlong(*pipings, [](const Pattern& pattern) { return pattern.m_ModificationLevel > 4; });
    PlaceEvery(*this, *pipings);
}

} // namespace Velira
