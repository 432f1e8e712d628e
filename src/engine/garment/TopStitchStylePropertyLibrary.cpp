#include "engine/garment/TopStitchStylePropertyLibrary.h"

#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"

namespace Velira {

namespace detail_stitch_style_library {

// Calls mark on the style of every band line of the 2D editor's pieces (only the selected lines
// when selectedOnly is set).
template <typename Mark>
void MarkStylesOfEditorLines(bool selectedOnly, Mark mark)
{
    for (const Transformer* piece : PatternEditorPieces::Current()) {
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

// The stitch lines sewn along the 2D editor's seams, with their stitch pairs; none without an editor.
std::vector<std::pair<SeamLineStitchPair*, SeamLineStitch*>> EditorSeamStitches()
{
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    SeamLinePairList* pairs = editor != nullptr ? editor->GetSeamLinePairs() : nullptr;
    return pairs != nullptr ? CollectSeamLineStitches(*pairs)
                            : std::vector<std::pair<SeamLineStitchPair*, SeamLineStitch*>>();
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
    detail_stitch_style_library::MarkStylesOfEditorLines(true,
                                                         [](TopStitchStyleProperty* style) { style->SetUsed(true); });
    // The stitches sewn along the seams: the selected lines of the selected stitch pairs.
    for (const auto& [stitch, line] : detail_stitch_style_library::EditorSeamStitches()) {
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
    const auto mark = [](TopStitchStyleProperty* style) { style->SetUsed2(true); };
    detail_stitch_style_library::MarkStylesOfEditorLines(false, mark);
    // The stitches sewn along the seams are saved with their styles too.
    for (const auto& stitchLine : detail_stitch_style_library::EditorSeamStitches()) {
        if (stitchLine.second->style != nullptr)
            mark(stitchLine.second->style);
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
