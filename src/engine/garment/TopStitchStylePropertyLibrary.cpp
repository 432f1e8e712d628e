#include "engine/garment/TopStitchStylePropertyLibrary.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/pattern/line/ThickParametricLine.h"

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
}

void TopStitchStylePropertyLibrary::UpdateUsed2Flags()
{
    for (TopStitchStyleProperty* style : *this) {
        if (style != nullptr)
            style->SetUsed2(false);
    }
    detail_stitch_style_library::MarkStylesOfEditorLines(false,
                                                         [](TopStitchStyleProperty* style) { style->SetUsed2(true); });
}

} // namespace Velira
