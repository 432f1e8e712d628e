#include "engine/garment/TopStitchStylePropertyLibrary.h"

#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"

namespace Velira {

namespace detail_stitch_style_library {

// Calls mark on the style of every band line of the pieces (only the selected lines when
// selectedOnly is set).
template <typename Pieces, typename Mark>
void MarkStylesOfLines(const Pieces& pieces, bool selectedOnly, Mark mark)
{
    for (const auto* piece : pieces) {
        const auto* pattern = dynamic_cast<const Pattern*>(piece);
        if (pattern == nullptr)
            continue;
        const auto markLines = [&](const auto& lines) {
            for (const ThickParametricLine* line : lines) {
                if (line == nullptr || line->style == nullptr)
                    continue;
                if (selectedOnly && !line->IsSelected())
                    continue;
                mark(line->style);
            }
        };
        markLines(pattern->thickLines);
        // The topstitches the piece and its internal shapes keep (and save) with their outlines.
        markLines(pattern->m_ThickLineList);
        for (const Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                markLines(shape->m_ThickLineList);
        }
    }
}

// The stitch lines sewn along the seams, with their stitch pairs; none without seams.
std::vector<std::pair<SeamLineStitchPair*, SeamLineStitch*>> SeamStitchesOf(const SeamLinePairList* pairs)
{
    return pairs != nullptr ? CollectSeamLineStitches(*pairs)
                            : std::vector<std::pair<SeamLineStitchPair*, SeamLineStitch*>>();
}

// The 2D editor's seams; none without an editor.
SeamLinePairList* EditorSeams()
{
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    return editor != nullptr ? editor->GetSeamLinePairs() : nullptr;
}

} // namespace detail_stitch_style_library

void TopStitchStylePropertyLibrary::UpdateUsedFlags()
{
    if (linkedLibrary == nullptr)
        return;
    for (TopStitchStyleProperty* style : *linkedLibrary) {
        if (style != nullptr)
            style->SetUsed(false);
    }
    using namespace detail_stitch_style_library;
    MarkStylesOfLines(PatternEditorPieces::Current(), true,
                      [](TopStitchStyleProperty* style) { style->SetUsed(true); });
    // The stitches sewn along the seams: the selected lines of the selected stitch pairs.
    for (const auto& [stitch, line] : SeamStitchesOf(EditorSeams())) {
        if (stitch->IsSelected() && line->IsSelected() && line->style != nullptr)
            line->style->SetUsed(true);
    }
}

void TopStitchStylePropertyLibrary::UpdateUsed2Flags()
{
    for (TopStitchStyleProperty* style : *this) {
        if (style != nullptr)
            style->SetUsed2(false);
    }
    using namespace detail_stitch_style_library;
    const auto mark = [](TopStitchStyleProperty* style) { style->SetUsed2(true); };
    // The stitches sewn along the seams are saved with their styles too.
    const auto markSeams = [&mark](const SeamLinePairList* seams) {
        for (const auto& stitchLine : SeamStitchesOf(seams)) {
            if (stitchLine.second->style != nullptr)
                mark(stitchLine.second->style);
        }
    };
    MarkStylesOfLines(PatternEditorPieces::Current(), false, mark);
    markSeams(EditorSeams());
    // The cloth holds lists of its own of the garment's pieces and seams, which the 2D editor's
    // need not match (the cloth is made anew only when the garment is synchronised): a style still
    // on the cloth stays in use, as the button styles on its pieces do.
    if (IPatternClothLink* cloth = Services::Get<IPatternClothLink>()) {
        if (const PatternList* pieces = cloth->GetPatternList())
            MarkStylesOfLines(*pieces, false, mark);
        markSeams(cloth->GetSeamLinePairs());
    }
}

TopStitchStyleProperty* TopStitchStylePropertyLibrary::VisibleStyleAt(int index) const
{
    if (index < 0)
        return nullptr;
    int visible = 0;
    for (TopStitchStyleProperty* style : *this) {
        if (style == nullptr || !style->IsVisible())
            continue;
        if (visible == index)
            return style;
        ++visible;
    }
    return nullptr;
}

} // namespace Velira
