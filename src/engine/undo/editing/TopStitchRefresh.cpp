/*
 * Follows a changed stitch, multi-stitch or puckering to the topstitch styles that use it, and
 * from the styles to the shapes that show them, so that those shapes can be marked modified.
 * Styles reach shapes by two routes, through topstitch lines and through seam-line stitch pairs,
 * and both append to the same list. The remaining functions bring style previews, stitches and the
 * main window's style list up to date.
 */
#include "engine/undo/editing/TopStitchRefresh.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <utility>

namespace Velira {

void RefreshSelectedTopStitchStyles(Editor2D* /*editor*/)
{
    // The frame comes from the services, not from the editor argument, so the refresh also works
    // when the editor is null.
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshTopStitchStyleList();
}

void RefreshAllTopStitchStyles()
{
    // Previews are updated before the window's list is refreshed, so the list is rebuilt with the
    // new ones. Without a style library the list is still refreshed.
    if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList()) {
        for (TopStitchStyleProperty* style : *styles) {
            if (style != nullptr)
                style->UpdatePreview();
        }
    }
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshTopStitchStyleList();
}

void RefreshTopStitchLinesOfStyles(int elementType, const std::vector<Element*>& elements)
{
    if (elementType != ElementType::TopStitchStyleProperty)
        return;
    std::vector<TopStitchStyleProperty*> styles;
    for (Element* element : elements) {
        // The cast drops null entries and elements of other classes, so the list may mix them in.
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element))
            styles.push_back(style);
    }
    // The library's refresh rebuilds the seam-line stitches of the styles too, not only the lines.
    Library::RefreshLinesOfTopStitchStyles(std::move(styles), false);
}

void MarkAllPatternsModified(int level)
{
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    if (editor == nullptr)
        return;
    for (Pattern* pattern : editor->GetPatterns()) {
        if (pattern != nullptr)
            pattern->MarkModified(level);
    }
}

void MarkPuckeringUsersModified(int level, const std::vector<PuckeringProperty*>& puckerings)
{
    // Goes from puckerings to styles here and leaves the step from styles to shapes to
    // MarkTopStitchStyleUsersModified, so both entry points mark by the same two routes.
    std::vector<TopStitchStyleProperty*> styles;
    Library::CollectStylesUsingPuckering(puckerings, styles);
    MarkTopStitchStyleUsersModified(level, styles);
}

void MarkTopStitchStyleUsersModified(int level, const std::vector<TopStitchStyleProperty*>& styles)
{
    std::vector<Shape2D*> shapes;
    CollectShapesOfStyleLines(styles, shapes);
    CollectShapesOfStyleSeamStitches(styles, shapes);
    // A shape whose line and seam stitch both use one of the styles is in the list twice and gets
    // MarkModified twice, with the same level.
    for (Shape2D* shape : shapes) {
        if (shape != nullptr)
            shape->MarkModified(level);
    }
}

void CollectShapesUsingStitches(const std::vector<StitchProperty*>& stitches, std::vector<Shape2D*>& shapes)
{
    // The styles are only a stepping stone and stay local; the caller's list receives nothing but
    // shapes, added after those it already holds.
    std::vector<TopStitchStyleProperty*> styles;
    Library::CollectStylesUsingStitch(stitches, styles);
    CollectShapesUsingStyles(styles, shapes);
}

void CollectShapesUsingMultiStitches(const std::vector<MultiStitchProperty*>& multiStitches,
                                     std::vector<Shape2D*>& shapes)
{
    std::vector<TopStitchStyleProperty*> styles;
    Library::CollectStylesUsingMultiStitch(multiStitches, styles);
    CollectShapesUsingStyles(styles, shapes);
}

void CollectShapesUsingStyles(const std::vector<TopStitchStyleProperty*>& styles, std::vector<Shape2D*>& shapes)
{
    // MarkTopStitchStyleUsersModified makes these same two calls itself, so a further route from
    // styles to shapes has to be added in both places.
    CollectShapesOfStyleLines(styles, shapes);
    CollectShapesOfStyleSeamStitches(styles, shapes);
}

void CollectShapesOfStyleLines(const std::vector<TopStitchStyleProperty*>& styles, std::vector<Shape2D*>& shapes)
{
    std::vector<ThickParametricLine*> lines;
    Library::CollectLinesUsingTopStitchStyles(styles, lines);
    Library::CollectShapesOfLines(lines, shapes);
}

void CollectShapesOfStyleSeamStitches(const std::vector<TopStitchStyleProperty*>& styles, std::vector<Shape2D*>& shapes)
{
    // A seam has stitches of its own besides the topstitch lines, so a style used only on a seam
    // is found by this route and not by CollectShapesOfStyleLines.
    std::vector<SeamLineStitchPair*> pairs;
    Library::CollectSeamLineStitchPairsUsingTopStitchStyles(styles, pairs);
    Library::CollectShapesOfSeamLineStitchPairs(pairs, shapes);
}

} // namespace Velira
