#pragma once

#include <vector>

namespace Velira {

class Editor2D;
class Element;
class MultiStitchProperty;
class PuckeringProperty;
class Shape2D;
class StitchProperty;
class TopStitchStyleProperty;

// Helpers of the records of topstitch styles, stitches and parameters: regenerate style previews,
// refresh the lines that use styles, and find the shapes a style change affects so that they can
// be marked modified. Output lists are appended to, never cleared; a shape found both through a
// line and through a seam stitch is appended twice.

// The main window's topstitch style list.
void RefreshSelectedTopStitchStyles(Editor2D* editor);
// Every style's preview, then the main window's style list.
void RefreshAllTopStitchStyles();
// For element type 42 (topstitch styles): the stitches of the lines that use the styles; nothing
// for other types.
void RefreshTopStitchLinesOfStyles(int elementType, const std::vector<Element*>& elements);
// Every pattern of the pattern editor, when there is one.
void MarkAllPatternsModified(int level);
void MarkPuckeringUsersModified(int level, const std::vector<PuckeringProperty*>& puckerings);
void MarkTopStitchStyleUsersModified(int level, const std::vector<TopStitchStyleProperty*>& styles);
void CollectShapesUsingStitches(const std::vector<StitchProperty*>& stitches, std::vector<Shape2D*>& shapes);
void CollectShapesUsingMultiStitches(const std::vector<MultiStitchProperty*>& multiStitches,
                                     std::vector<Shape2D*>& shapes);
void CollectShapesUsingStyles(const std::vector<TopStitchStyleProperty*>& styles, std::vector<Shape2D*>& shapes);
void CollectShapesOfStyleLines(const std::vector<TopStitchStyleProperty*>& styles, std::vector<Shape2D*>& shapes);
void CollectShapesOfStyleSeamStitches(const std::vector<TopStitchStyleProperty*>& styles,
                                      std::vector<Shape2D*>& shapes);

} // namespace Velira
