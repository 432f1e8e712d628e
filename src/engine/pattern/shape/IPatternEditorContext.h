#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

class BoundingRectangle;
class ButtonArbiter;
class Camera;
class ClothItems;
class Element;
class ParametricLine;
class Pattern;
class Piping;
class SeamLinePair;
class SeamLinePairList;
class SegmentSetList;
class Shape2D;

// What the pattern lines and shapes read of the 2D pattern editor above them. The editor
// implements it and is registered as the current one; without one, the operations that need it do
// nothing.
class IPatternEditorContext
{
public:
    virtual ~IPatternEditorContext() = default;

    // The garment's pattern pieces in list order (not owned).
    virtual const std::vector<Pattern*>& GetPatterns() const = 0;
    // 10 split line, 16 curve point, 39 grain-line edit, ...
    virtual int GetEditMode() const = 0;
    // The 2D window's camera (screen scales), or none.
    virtual Camera* GetCamera() const = 0;
    // The frame of the UV guide and whether the guide is shown.
    virtual BoundingRectangle& GetUVGuideBox() = 0;
    virtual bool IsUVGuideShown() const = 0;
    // Whether some internal shape of some pattern of the editor is locked (picks then leave the
    // internal shapes of a clicked piece alone).
    virtual bool HasLockedInternalShape() const = 0;
    // Clears the whole selection as a new pick in the 2D window starts from nothing: every
    // element's selected flag, and in the program's editor also the 3D window's pick and the
    // cloth's picked vertices, which the window shows as selected.
    virtual void ClearWholeSelection();

    // ---- Band styles read from garment files -------------------------------------------------
    // Added to a stored topstitch style index before the style is looked up (the styles of the
    // garments read before this one come first in the style list).
    virtual int GetStyleBase() const { return 0; }
    // ---------------------------------------------------------------------------------------

    // ---- Outline edits: the garment's items, pipings and selected shapes ------------------------
    // After an edit changed an outline: moves every item of the editor's garment lists that no
    // longer fits the outlines into the matching list of removed, in this order: seam-line pairs,
    // pipings (after the pattern indexes are refreshed), seam-line pairs again, pair records,
    // bastings and tacks, button arbiters.
    virtual void RemoveItemsOffOutlines(ClothItems& /*removed*/) {}
    // The editor's pipings in order (not owned); none for an editor without a garment's lists.
    virtual const std::vector<Piping*>* GetPipings() const { return nullptr; }
    // The editor's fastened button pairs in order (not owned); none likewise.
    virtual const std::vector<ButtonArbiter*>* GetButtonArbiters() const { return nullptr; }
    // Whether the buttons and buttonholes are shown.
    virtual bool AreButtonsShown() const { return true; }
    // Appends the parametric lines of the editor's pipings.
    virtual void CollectPipingLines(std::vector<ParametricLine*>& /*lines*/) const {}
    // Appends, once each, the editor's selected patterns (with includeTwins also those whose twin
    // is selected; curved patterns and locked shapes left out) and, of each pattern not wholly
    // selected, its selected (or twin-selected) internal shapes.
    virtual void CollectSelectedShapes(std::vector<Shape2D*>& /*shapes*/, bool /*includeTwins*/) const {}

    // ---- Seam-line pairs and the grain tool ---------------------------------------------------
    // The editor's seam-line pairs in order (not owned), or none.
    virtual SeamLinePairList* GetSeamLinePairs() { return nullptr; }
    // Keeps the angle (degrees, as entered) as the current angle of the grain and texture tool.
    virtual void SetGrainToolAngle(float /*degrees*/) {}

    // ---- Comment arrows -----------------------------------------------------------------------
    // Whether the editor has an active comment whose box holds the global point: copies of comment
    // arrows that end there are not drawn.
    virtual bool IsInActiveCommentBox(const vec2& /*globalPoint*/) const { return false; }
    // ---------------------------------------------------------------------------------------

    // ---- Cutting a piece along its internal lines ------------------------------------------------
    // The garment's segment sets (not owned), or none.
    virtual SegmentSetList* GetSegmentSets() { return nullptr; }
    // ---------------------------------------------------------------------------------------

    // ---- Selection changes made by piece clicks ------------------------------------------------
    // Pushes one undo step on the editor's stack that restores the selection before (and redoes the
    // one after).
    virtual void RecordSelectionChange(const std::vector<Element*>& /*before*/, const std::vector<Element*>& /*after*/)
    {}
    // The piping trim of the editor whose strip is the piece; none when no trim owns it.
    virtual Element* FindPipingOfStrip(const Pattern* /*strip*/) const { return nullptr; }
    // ---------------------------------------------------------------------------------------

    // ---- Merging a half piece with its symmetric twin ----------------------------------------
    // Appends the piece (to the pieces) or the pair (to the seam-line pairs) of the garment item
    // record; the record takes no reference.
    virtual void AppendToItems(ClothItems& /*items*/, Pattern* /*pattern*/) {}
    virtual void AppendToItems(ClothItems& /*items*/, SeamLinePair* /*pair*/) {}
    // Takes the piece out of the editor's pattern list and detaches it from its parent node; the
    // piece is not deleted.
    virtual void RemovePattern(Pattern* /*pattern*/) {}
    // Removes every item of the record from the garment (the editor's own item removal).
    virtual void RemoveItems(ClothItems& /*items*/) {}
    // ---------------------------------------------------------------------------------------

    // ---- The avatar beside the garment ----------------------------------------------------------
    // After the avatar's joints or parts changed: the avatar's display takes them up again and the
    // 2D window redraws.
    virtual void RefreshAvatarDisplay() {}
    // ---------------------------------------------------------------------------------------
};

// The whole selection cleared through the current editor (IPatternEditorContext::ClearWholeSelection),
// or, without one, every element's selected flag.
void ClearWholeSelection();

} // namespace Velira
