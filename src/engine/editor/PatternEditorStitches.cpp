// Topstitches, hems and seam-line stitches added as one undo step each, and topstitch style files
// dropped on the pattern window.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/seam/SeamLineStitchPairList.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/UnReStitchLists.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Velira {

namespace detail_editor_stitches {

// Adds decorative stitches to pieces and seams and gives them styles from dropped files. The
// methods that create stitches follow one order: record the selection, copy the old list, change
// the list and the selection, record the selection again, then push a single undo record holding
// both states. For a dropped file, DropStitchStyleFile decides whether an equal style already in
// the library is used, and DropStitchStyle then finds the stitch under the point and passes the
// style to the selected stitches of that kind.
const char* const kOnTopstitches = QT_TRANSLATE_NOOP("PatternEditor", "Stitch Style must be placed on Topstitches.");

} // namespace detail_editor_stitches

using namespace detail_editor_stitches;

// Takes over the line: one without a shape is deleted here, so the caller must not use the pointer
// after the call.
void PatternEditor::AddThickLineWithUndo(ThickParametricLine* line)
{
    if (line == nullptr || line->shape == nullptr) {
        delete line;
        return;
    }
    // The selection has to be recorded before the deselection, or undo would have nothing to
    // restore.
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    Shape2D* shape = line->shape;
    line->Select();
    // A copy of the list without the new line; taken after the push below, it would already
    // contain the line that undo must remove.
    ThickParametricLineList snapshot = shape->m_ThickLineList;
    shape->m_ThickLineList.push_back(line);
    SelectionList after;
    Library::CollectSelectedElements(after);
    Shape2DList shapes;
    shapes.push_back(shape);
    ThickParametricLineList added;
    added.push_back(line);
    // The list and the selection are already changed when the record goes onto the stack.
    PushBackUndoStack(std::make_unique<UnReAddOuterLineDecorStitch>(
        this, std::move(shapes), std::vector<ThickParametricLineList>{snapshot},
        std::vector<ThickParametricLineList>{added}, std::move(before), std::move(after)));
}

// Takes over the stitch in the same way and deletes it when it has no owner pair to hold it.
void PatternEditor::AddSeamLineStitchPairWithUndo(SeamLineStitchPair* stitch)
{
    if (stitch == nullptr || stitch->owner == nullptr) {
        delete stitch;
        return;
    }
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    stitch->Select();
    SeamLinePair* pair = stitch->owner;
    seamLinePairs.pickedPair = pair;
    // Copied before the new stitch joins the pair, so the record knows the former list.
    SeamLineStitchPairList snapshot = pair->stitches;
    pair->stitches.push_back(stitch);
    SelectionList after;
    Library::CollectSelectedElements(after);
    SeamLineStitchPairList added;
    added.push_back(stitch);
    PushBackUndoStack(std::make_unique<UnReAddSeamLineStitch>(
        this, std::vector<SeamLinePair*>{pair}, std::vector<SeamLineStitchPairList>{snapshot},
        std::vector<SeamLineStitchPairList>{added}, std::move(before), std::move(after)));
}

void PatternEditor::CreateStitchOnSelectedShapes()
{
    // The selected elements are gathered into a separate vector, so the later deselection does not
    // disturb the loop over them.
    std::vector<Element*> selected;
    CollectSelected(selected);
    if (selected.empty())
        return;
    SelectionList before;
    Library::CollectSelectedElements(before);
    Shape2DList shapes;
    std::vector<ThickParametricLineList> snapshots;
    std::vector<ThickParametricLineList> added;
    for (Element* element : selected) {
        auto* shape = dynamic_cast<Shape2D*>(element);
        if (shape == nullptr || shape->m_LineList.empty())
            continue;
        // Shapes, snapshots and added lines grow together: entry i of each belongs to the same
        // shape. A skipped element must add to none of them.
        shapes.push_back(shape);
        snapshots.push_back(shape->m_ThickLineList);
        auto* line = new ThickParametricLine;
        // Runs from the start of the first line to the end of the last, so the stitch covers the
        // whole outline.
        line->Set(shape, shape->m_LineList.front(), shape->m_LineList.back(), 0.f, 1.f, true);
        line->NormalizeEndPoints();
        shape->m_ThickLineList.push_back(line);
        added.emplace_back();
        added.back().push_back(line);
    }
    // The new lines replace the shapes as the selection only after the loop, once the old
    // selection is safely in the record data.
    Library::DeselectAll();
    for (const ThickParametricLineList& lines : added) {
        for (ThickParametricLine* line : lines)
            line->Select();
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    PushBackUndoStack(std::make_unique<UnReAddOuterLineDecorStitch>(
        this, std::move(shapes), std::move(snapshots), std::move(added), std::move(before), std::move(after)));
}

void PatternEditor::DropStitchStyleFile(const QString& path, const vec2& point)
{
    // A drop that arrives while a progress operation is running is ignored.
    if (VLProgressManager::GetDepth() > 0)
        return;
    auto loaded = std::make_unique<TopStitchStyleProperty>();
    if (!loaded->LoadFromFile(path))
        return;
    TopStitchStyleProperty* style = loaded.get();
    bool isNew = true;
    const TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList();
    const unsigned int equal = list != nullptr ? list->FindEqual(style) : TopStitchStylePropertyLibrary::NotFound;
    // Only a visible equal style is reused. An equal style that is hidden counts as missing, and
    // the loaded one is treated as new.
    if (equal != TopStitchStylePropertyLibrary::NotFound && (*list)[equal] != nullptr && (*list)[equal]->IsVisible()) {
        style = (*list)[equal];
        isNew = false;
        // The loaded copy can go because the style pointer already refers to the library's entry;
        // from here on the empty pointer also means that there is nothing to release below.
        loaded.reset();
    } else {
        style->UpdatePreview();
    }
    DropStitchStyle(style, point, isNew);
    // A new style lives on with the lines that took it (they hold references on it).
    if (loaded != nullptr && loaded->referCount > 0)
        loaded.release();
    // The panels are refreshed even when the drop found no stitch.
    if (MainFrameBase* frame = GetMainFrame()) {
        frame->RefreshPropertyPage();
        frame->RefreshPropertyWidget();
    }
}

void PatternEditor::DropStitchStyle(TopStitchStyleProperty* style, const vec2& point, bool isNew)
{
    float distance = std::numeric_limits<float>::max();
    const float radius = 30.f * BoundingRectangle::ScreenUnit(camera);
    // Replaces the picked shape before the mode is tested, so a refused drop changes it as well.
    m_PickedShape =
        dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickNearest(point, radius, distance, false, camera));

    const bool topstitches = editMode == EditMode::SegmentStitching || editMode == EditMode::FreeStitching ||
                             editMode == EditMode::FreeHem || editMode == EditMode::EditStitch;
    // Stitch editing belongs to both groups; in that mode a topstitch under the point is tried
    // before a seam-line stitch.
    const bool seamStitches = editMode == EditMode::EditStitch || editMode == EditMode::SeamLineStitching;
    if (!topstitches && !seamStitches) {
        ShowMessage(QCoreApplication::translate(
            "PatternEditor",
            "Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch"));
        return;
    }
    if (ThickParametricLine* line = topstitches ? FindPickedThickLine(point) : nullptr) {
        // A drop on an unselected line makes it the only selected one, while a drop on a selected
        // line keeps the group, so the whole group gets the style.
        if (!line->IsSelected()) {
            Library::DeselectAll();
            line->Select();
        }
        std::vector<ParametricLine*> selected;
        CollectSelectedThickLines(selected);
        std::vector<ThickParametricLine*> changed;
        for (ParametricLine* candidate : selected) {
            auto* thick = dynamic_cast<ThickParametricLine*>(candidate);
            // Lines that already have the style are left out, and if none remains, nothing is
            // assigned.
            if (thick != nullptr && thick->style != style)
                changed.push_back(thick);
        }
        if (!changed.empty())
            AssignTopStitchStyleToLines(style, changed, isNew, true);
        // A topstitch hit ends the drop even if nothing changed, without a message and without
        // trying seam-line stitches.
        return;
    }
    if (SeamLineStitchPair* stitch = seamStitches ? FindPickedSeamLineStitch(point) : nullptr) {
        if (!stitch->IsSelected()) {
            Library::DeselectAll();
            stitch->Select();
        }
        std::vector<SeamLineStitchPair*> selected;
        CollectSelectedSeamLineStitches(selected);
        std::vector<SeamLineStitchPair*> changed;
        for (SeamLineStitchPair* candidate : selected) {
            // Same filter as for topstitches: a stitch that already has the style is not assigned
            // again.
            if (candidate->GetStyle() != style)
                changed.push_back(candidate);
        }
        if (!changed.empty())
            AssignTopStitchStyleToSeamLineStitches(style, changed, isNew, true);
        return;
    }
    // Reached when the mode accepts styles but no suitable stitch lies under the point. The text
    // is only marked for translation where it is defined, so it is translated here under the same
    // context name.
    ShowMessage(QCoreApplication::translate("PatternEditor", kOnTopstitches));
}

} // namespace Velira
