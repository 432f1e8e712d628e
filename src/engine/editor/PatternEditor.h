#pragma once

#include "engine/core/BugReport.h"
#include "engine/core/Messages.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/SubLayer.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReFunction.h"
#include "engine/undo/editing/UnReChangeTopStitchStyle.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

class Basting;
class ButtonArbiter;
class Camera;
class FabricLibrary;
class Pin;
class Piping;
struct ButtonPlacement;

// The 2D pattern editor, as far as the pattern meshes, shapes and anchors use it: its pattern list,
// edit mode, camera and UV-guide frame.
class PatternEditor : public Editor2D,
                      public IPatternEditorContext,
                      public IPatternEditorLink,
                      public PatternEditorPieces
{
public:
    // The program has one editor at a time: a new editor becomes the library's pattern editor and
    // fills the service slots through which the modules below reach it (its pieces, its undo stack
    // and style assignment, the end of every bug report), until it goes.
    PatternEditor() { MakeCurrent(this); }
    ~PatternEditor() override
    {
        // The records may hold items of the garment lists.
        while (!undoStack.empty())
            undoStack.pop_back();
        DeleteGarmentLists();
        if (Library::GetPatternEditor() == this)
            MakeCurrent(nullptr);
    }
    PatternEditor(const PatternEditor&) = delete;
    PatternEditor& operator=(const PatternEditor&) = delete;

    // Makes editor the library's pattern editor and the one behind the service slots; none empties
    // them.
    static void MakeCurrent(PatternEditor* editor);

    // The editor's pieces in list order, for the modules below the editor.
    void Collect(std::vector<Transformer*>& pieces) const override
    {
        pieces.insert(pieces.end(), patterns.begin(), patterns.end());
    }

    // Appends every selected pattern of the editor's list, in list order.
    void CollectSelectedPatterns(std::vector<Pattern*>& out) const
    {
        for (Pattern* pattern : patterns) {
            if (pattern != nullptr && pattern->IsSelected())
                out.push_back(pattern);
        }
    }

    const std::vector<Pattern*>& GetPatterns() const override { return patterns; }
    int GetEditMode() const override { return editMode; }
    Camera* GetCamera() const override { return camera; }
    BoundingRectangle& GetUVGuideBox() override { return uvGuideBox; }
    bool IsUVGuideShown() const override { return showUVGuide; }
    bool HasLockedInternalShape() const override
    {
        for (const Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            for (const Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr && shape->m_IsLocked)
                    return true;
            }
        }
        return false;
    }

    // The editor's patterns, in list order (not owned here).
    std::vector<Pattern*> patterns;
    int editMode = 0;
    Camera* camera = nullptr; // not owned
    BoundingRectangle uvGuideBox;
    bool showUVGuide = false;

    // ---- Edit mode and the style base of garment reading -----------------------------------
    // In mode 43 lines are coloured by their seam taping first.
    void SetEditMode(int mode) { editMode = mode; }
    int GetStyleBase() const override { return styleBase; }
    // Set by the garment and editor resets before garments are read: the number of topstitch
    // styles already in the style list, added to the style indexes stored in the file.
    int styleBase = 0;
    // ---------------------------------------------------------------------------------------

    // ---- The shapes holding the selection ----------------------------------------------------
    // The selected patterns (with includeTwins also those whose twin is selected), curved
    // patterns and locked ones left out, and of each pattern not wholly selected its selected (or
    // twin-selected) internal shapes that are not locked; each once, in list order.
    void CollectSelectedShapes(std::vector<Shape2D*>& shapes, bool includeTwins) const override
    {
        const auto selected = [includeTwins](const Shape2D* shape) {
            const SymmetricElement* twin = shape->GetTwin();
            return shape->IsSelected() || (includeTwins && twin != nullptr && twin->IsSelected());
        };
        const auto add = [&shapes](Shape2D* shape) {
            if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
                shapes.push_back(shape);
        };
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr || pattern->m_IsLocked || dynamic_cast<CurvedPattern*>(pattern) != nullptr)
                continue;
            if (selected(pattern))
                add(pattern);
            if (pattern->IsWhollySelected(true))
                continue;
            for (Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr && !shape->m_IsLocked && selected(shape))
                    add(shape);
            }
        }
    }

    // ---- Seam-line pairs and the grain tool ---------------------------------------------------
    SeamLinePairList* GetSeamLinePairs() override { return &seamLinePairs; }
    void SetGrainToolAngle(float degrees) override { grainToolAngle = degrees; }
    // The garment's sewing (the pairs are the library's).
    SeamLinePairList seamLinePairs;
    // The current angle of the grain and texture tool, degrees.
    float grainToolAngle = 0.f;
    // ---------------------------------------------------------------------------------------

    // ---- The undo stack and the synchronisation with the 3D cloth ------------------------------
    using Editor2D::PushBackUndoStack;
    // Pushes the record (Editor2D::PushRecord) and synchronises incrementally; when that fails the
    // record is undone at once and stays as the redo tail, where the next push deletes it. After a
    // push of level 4 or more the autosave runs when it is due.
    void PushBackUndoStack(std::unique_ptr<UnReFunction> record) override;
    // The record's undo (redo) as the base runs it, then the synchronisation: full when undoing the
    // bottom record or a record whose lower neighbour carries the full-synchronisation mark, or
    // when redoing a record that carries it; incremental otherwise. The interaction is reset.
    void ApplyUndo(UnReFunction& record) override;
    void ApplyRedo(UnReFunction& record) override;
    // Brings the 3D cloth in line with the 2D patterns at the level GetSyncLevel reports: below 3
    // nothing in 3D; 3 the cloth controller takes the sub-layers; 4 the changed patterns' search
    // grids, thick-region meshes and render shapes; 5 and more the seam-line pairs are rebuilt and
    // the 3D view recreates the cloth. Incremental (full false) works on the patterns whose
    // modification level shows they changed and remembers the level in m_DeferredSyncLevel; full
    // works on every pattern and seam-line pair at least at m_DeferredSyncLevel, then clears it and
    // marks the current record. False only when the seam-line pairs cannot be rebuilt (the 3D cloth
    // and the modification levels are then left as they were).
    bool SynchronizeWith3D(bool full) override;
    // The level of the record at index (0 for -1); with full at least m_DeferredSyncLevel.
    int GetSyncLevel(bool full, int index) const;
    // Appends every seam-line pair one of whose seam lines (the first one set) lies on a pattern of
    // modification level 5 or more.
    void CollectChangedSeamLinePairs(SeamLinePairList& pairs) const;
    // Sets the modification level of every pattern, internal shape and print texture to 0; full
    // also clears m_DeferredSyncLevel.
    void ClearModificationLevels(bool full);
    // The highest level of the pushes since the last full synchronisation.
    int m_DeferredSyncLevel = 0;

    void RemoveAvatarUndoRecords() override { Editor2D::RemoveAvatarUndoRecords(); }
    bool IsPatternEditor() const override { return true; }
    void DeselectAll() override { Library::DeselectAll(); }
    void RefreshAllStitchLines(bool force) override;
    void UpdateButtonFastening() override;
    // The fold values the cloth gave the pairs are one property step over the pairs.
    void RecordSeamFoldValues(const std::vector<SeamLinePair*>& pairs, const std::vector<float>& oldValues) override;
    void SwapClothItems(ClothItems& items) override;
    void AddSeamTaping(Shape2D* shape, Line* line) override { SetSeamTaping(shape, line, true); }
    void RemoveSeamTaping(Shape2D* shape, Line* line) override { SetSeamTaping(shape, line, false); }
    // On the line and on the line of the same index of the shape's twin.
    void SetSeamTaping(Shape2D* shape, Line* line, bool on);
    // ---------------------------------------------------------------------------------------

    // When the avatar's skeleton is shown, hides and shows it again so that it takes up joints and
    // parts loaded since; then the 2D window redraws.
    void RefreshAvatarDisplay() override;

    void ClearGarmentItems() override
    {
        Library::DeselectAll();
        patterns.clear();
        seamLinePairs.Clear();
        DeleteGarmentLists();
        RemoveGarmentUndoRecords();
        m_DeferredSyncLevel = 0;
        Library::RemoveClothController(Library::GetClothController());
        Library::ReleaseDefaultFabric();
        Library::CreateDefaultFabric();
        editMode = 0;
    }

    void CollectSelectedThickLines(std::vector<ParametricLine*>& lines) const override
    {
        std::vector<ThickParametricLine*> thick;
        for (const Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            for (ThickParametricLine* line : pattern->thickLines) {
                if (line != nullptr && line->IsSelected())
                    thick.push_back(line);
            }
            for (const Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr)
                    shape->CollectSelectedThickLines(thick);
            }
        }
        lines.insert(lines.end(), thick.begin(), thick.end());
    }
    void CollectSelectedSeamLineStitches(std::vector<SeamLineStitchPair*>& pairs) const override
    {
        for (const SeamLinePair* pair : seamLinePairs) {
            if (pair == nullptr)
                continue;
            for (SeamLineStitchPair* stitch : pair->stitches) {
                if (stitch != nullptr && stitch->IsSelected())
                    pairs.push_back(stitch);
            }
        }
    }

    void AssignTopStitchStyleToLine(TopStitchStyleProperty* style, ThickParametricLine* line, bool flag,
                                    bool recordUndo) override
    {
        if (line == nullptr) {
            ShowMessage(QCoreApplication::translate("PatternEditor", "Stitch Style must be placed on Topstitches."));
            return;
        }
        AssignTopStitchStyleToLines(style, {line}, flag, recordUndo);
    }
    void AssignTopStitchStyleToLines(TopStitchStyleProperty* style, const std::vector<ThickParametricLine*>& lines,
                                     bool /*flag*/, bool recordUndo) override
    {
        AssignStyleTo<UnReChangeThickParametricLine, UnReChangeThickParametricLineByPointerList>(
            style, lines, recordUndo, QT_TRANSLATE_NOOP("PatternEditor", "Stitch Style must be placed on Topstitches."),
            [](const ThickParametricLine& line) { return line.style; },
            [style](ThickParametricLine& line) { line.SetStyle(style, true); });
    }
    void AssignTopStitchStyleToSeamLineStitch(TopStitchStyleProperty* style, SeamLineStitchPair* pair, bool flag,
                                              bool recordUndo) override
    {
        if (pair == nullptr) {
            ShowMessage(
                QCoreApplication::translate("PatternEditor", "Stitch Style must be placed on Seam Line Stitches."));
            return;
        }
        AssignTopStitchStyleToSeamLineStitches(style, {pair}, flag, recordUndo);
    }
    void AssignTopStitchStyleToSeamLineStitches(TopStitchStyleProperty* style,
                                                const std::vector<SeamLineStitchPair*>& pairs, bool /*flag*/,
                                                bool recordUndo) override
    {
        AssignStyleTo<UnReChangeSeamLineStitch, UnReChangeSeamLineStitchByPointerList>(
            style, pairs, recordUndo,
            QT_TRANSLATE_NOOP("PatternEditor", "Stitch Style must be placed on Seam Line Stitches."),
            [](const SeamLineStitchPair& pair) { return pair.GetStyle(); },
            [style](SeamLineStitchPair& pair) { pair.SetStitchProperty(style, true); });
    }
    // ---------------------------------------------------------------------------------------

    // ---- Seam segments (PatternEditorSeamSegments.cpp, PatternEditorSeamRebuild.cpp) -------------
    // Inside every pattern, the places where a line ends on, crosses or runs within reach of another
    // line of the pattern (one of the two on an internal shape that is no hole) become split
    // positions of both lines and virtual seam point pairs tying them together, held in the
    // pattern's pair list; the ends of the given seam lines become split positions too. Replaces the
    // split positions and seam point pairs of every line of the patterns and their pair lists.
    void ComputeVirtualSeamPoints(const std::vector<Pattern*>& patternList, const SeamLinePairList& pairs);
    // Cuts every outline and internal shape of the patterns into segments at its line ends and
    // split positions, each with a segment set of its own; the seam-line pairs that the lines make
    // of their seam point pairs go to collected (the caller deletes them).
    void SegmentOutlines(const std::vector<Pattern*>& patternList, const SeamLinePairList& pairs,
                         SeamLinePairList& collected);
    // Pair by pair, joins the sets of the k-th segments the two seam lines cover. False, after
    // telling the user with the seam's name, when the two sides cover different numbers of
    // segments.
    bool MergeSegmentSetsAlongSeams(const SeamLinePairList& result);
    // Segments the patterns and merges their sets along the seams: result gets the given pairs (all
    // of them when full, else those whose two sides lie on the patterns) and the collected ones, and
    // every matchable pair of it its segment lists (the others have none). False when the merge
    // failed.
    bool PrepareSeamSegments(bool full, const std::vector<Pattern*>& patternList, const SeamLinePairList& given,
                             SeamLinePairList& collected, SeamLinePairList& result);
    // A dry run of the preparation over the editor's patterns with the sewing as it would be after
    // an edit: true, after telling the user, when the edit must be refused because a seam's two
    // sides do not run over corresponding segments.
    bool CheckOverlappingSewing(SeamLinePairList& pairs);
    // Per ordinary pattern, over its segments' boundary points: refuses an outline or hole that
    // touches itself (W14005) or crosses itself (W14006), joins points within 0.5 of another
    // segment to it and internal segments to what they cross (PatternEditorSegmentValidation.cpp).
    // False at the first failing pattern, with message the error and the pattern's name.
    bool ValidatePatternSegments(const std::vector<Pattern*>& patternList, QString& message);
    // The length (mm) of the outline a seam line covers: a full loop of a closed outline all of it,
    // else the span from its start to its end in its direction; 0 for an invalid line.
    static float GetCoveredLength(const ParametricLine& line);
    // Not removed, both sides valid and apart, and the longer side at most 30 times the shorter.
    static bool IsMatchablePair(const SeamLinePair& pair);

    // Renumbers the editor's transformers and runs the crossed-points check of every ordinary
    // pattern in order: true, after the first such pattern's message, when one has two crossed
    // consecutive points.
    bool FindCrossedOutline(const std::vector<Pattern*>& patternList);
    // The outline positions and segment point counts of the patterns, then every segment set's
    // point counts made equal.
    void RefreshOutlinesAndSegmentSets(const std::vector<Pattern*>& patternList);
    // Deletes the editor's segment sets; a segment of the editor's patterns or of the given ones
    // that belonged to one is left without a set rather than pointing at a deleted one.
    void ClearSegmentSets(const std::vector<Pattern*>& patternList);
    // One segment set per segment of the patterns (outlines first, then the internal shapes).
    void CreateSegmentSets(const std::vector<Pattern*>& patternList);
    // Seam-line pairs between segments of different shapes of one pattern that run between the same
    // boundary points (curved patterns left out), appended to joining (the caller deletes them).
    void CreateJoiningSeamPairs(const std::vector<Pattern*>& patternList, SeamLinePairList& joining);
    // The segment positions of the patterns refreshed (boundary lengths, point positions, the lines'
    // segment lists and spans), then the ends of the seam lines of the valid pairs put on their
    // first and last covered segments: all of them, or when not full only those on changed patterns.
    // cached tells whether the pairs are judged by their cached outline positions.
    void ReanchorSeamLines(bool full, const std::vector<Pattern*>& patternList, const SeamLinePairList& pairs,
                           bool cached);
    // The last step of the rebuild: a pair (changed only, when not full) whose two sides do not
    // cover as many segments of shared sets keeps no segments, so that it is never sewn point to
    // point.
    void FinishSeamSegments(bool full, const SeamLinePairList& pairs);

    // What the meshes of the patterns hold while they are made again: the button and buttonhole
    // placements with the place (mesh coordinates) of their triangle, and the pins on internal
    // lines, which are bound to mesh vertices by their line position.
    using MeshBindingMap = std::map<const ButtonPlacement*, vec2>;
    // Records, over the patterns, the placements (into the map and the second list, in order) and
    // the internal-line pins (into the first list) bound to the current meshes.
    void CaptureMeshBindings(const std::vector<Pattern*>& patternList, MeshBindingMap& places,
                             std::vector<Pin*>& linePins, std::vector<ButtonPlacement*>& placements);
    // After re-meshing: every recorded placement lies in the new triangle under its place.
    void RestoreMeshBindings(const std::vector<Pattern*>& patternList, const MeshBindingMap& places,
                             const std::vector<Pin*>& linePins, const std::vector<ButtonPlacement*>& placements);
    // After re-meshing: every recorded internal-line pin holds the new vertex nearest to its place on
    // the line.
    void RestoreLineBindings(const std::vector<Pattern*>& patternList, const MeshBindingMap& places,
                             const std::vector<Pin*>& linePins);
    // After re-meshing: the bastings with an end on the patterns find their triangles again (mode -1:
    // every basting of the editor).
    void RefreshItemsAfterRemesh(int mode, const std::vector<Pattern*>& patternList);

    // Brings the segments, boundary points and segment lists of the seams back in line with the
    // outlines (with full, of every pattern and pair; else only of the patterns at modification
    // level 5 or more and the seam lines on them): the preparation above, boundary points along
    // every segment (sewn segments as many as each other), the lines running together and the
    // places where lines meet joined, the check of the segments, segments that run between the
    // same points joined, the segment sets merged along the seams, and the seam lines' segment
    // lists. False, after telling the user, when the garment cannot be segmented.
    bool RebuildSeamSegments(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs);
    // The pipings' strips take the length of their paths; then the segments as above, the patterns
    // meshed again with what is bound to their meshes kept in place, and every valid seam's mesh
    // points. False, after telling the user, when a pattern has crossed points or the segments
    // cannot be rebuilt.
    bool RebuildSeamLinePairs(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs);
    // The covered length (mm) of the first or second seam lines of the pairs being sewn.
    float GetTotalSeamLength(bool firstSide) const;
    SegmentSetList* GetSegmentSets() override { return &segmentSets; }
    // One set per segment of the editor's patterns, merged along the seams.
    SegmentSetList segmentSets;
    // The pairs being sewn by the segment sewing tools.
    SeamLinePairList pendingSeamLinePairs;
    // ---------------------------------------------------------------------------------------

    // ---- Garment files (PatternEditor.cpp) --------------------------------------------------------
    int GetSaveMode() const override { return saveMode; }
    void SetSaveMode(int mode) override { saveMode = mode; }
    int GetUndoRecordCount() const override { return static_cast<int>(undoStack.size()); }
    void CollectClothItems(ClothItems& items) const override;
    // The pieces, the seam-line pairs, the sub-layers, the pipings, the bastings (each after its
    // kind: 0 a tack, 1 a tack on the avatar), the fastened button pairs and the UV guide.
    bool WriteGarmentItems(FILE* stream) override;
    bool ImportPatternFile(FILE* stream, unsigned int version, const PatternImportOption& option, int value,
                           bool readOption) override;
    // The item block alone (the pieces to the UV guide), read into the editor by the gates of the
    // version; the fabrics and style bases that the library blocks before it brought go on to the
    // pattern reader. False when the block is damaged: nothing of it stays with the editor.
    bool ReadGarmentItems(FILE* stream, unsigned int version, const PatternImportOption& option, FabricLibrary* fabrics,
                          int fabricBase, int buttonBase, int buttonHoleBase, bool readOption);
    // Stored with the garment; the save command sets 3 before writing.
    int saveMode = 0;

    // The garment's item lists besides its pieces and seam-line pairs, in the order of the garment
    // file: the sub-layer records (by value), the pipings, the bastings (tacks and tacks on the
    // avatar) and the fastened button pairs. The editor owns the pipings, bastings and pairs.
    std::vector<SubLayer> subLayers;
    std::vector<Piping*> pipings;
    std::vector<Basting*> bastings;
    std::vector<ButtonArbiter*> buttonArbiters;
    // Whether the UV guide box can be picked by its body and not only by its handles.
    bool uvGuideSelectable = false;
    // Deletes the pipings, bastings and button pairs and empties those lists and the sub-layers.
    void DeleteGarmentLists();
    // ---------------------------------------------------------------------------------------

private:
    // Every bug report ends with the undo stack of the library's editor, when there is one.
    static void PrintLibraryEditorUndoStack(QByteArray& out)
    {
        if (const PatternEditor* editor = Library::GetPatternEditor())
            editor->DumpUndoStack(out);
    }

    // Gives the style to every item (telling the user where styles go when there is none) and, with
    // recordUndo, pushes one record of each item's style before and after: by position in the
    // style list when the style is shown there, else by pointer (the record then lists the style).
    template <typename ByPosition, typename ByPointer, typename Item, typename Current, typename Give>
    void AssignStyleTo(TopStitchStyleProperty* style, const std::vector<Item*>& items, bool recordUndo,
                       const char* emptyText, Current current, Give give)
    {
        if (items.empty()) {
            ShowMessage(QCoreApplication::translate("PatternEditor", emptyText));
            return;
        }
        std::vector<TopStitchStyleProperty*> before;
        for (Item* item : items) {
            before.push_back(current(*item));
            give(*item);
        }
        if (!recordUndo)
            return;
        const TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList();
        const bool shown = style != nullptr && style->IsVisible() && list != nullptr &&
                           std::find(list->begin(), list->end(), style) != list->end();
        if (!shown) {
            PushBackUndoStack(std::make_unique<ByPointer>(
                this, std::move(before), std::vector<TopStitchStyleProperty*>(items.size(), style), items));
            return;
        }
        std::vector<int> positionsBefore;
        for (TopStitchStyleProperty* old : before)
            positionsBefore.push_back(old != nullptr ? Library::GetTopStitchStyleListIndex(old) : -1);
        PushBackUndoStack(std::make_unique<ByPosition>(
            this, std::move(positionsBefore),
            std::vector<int>(items.size(), Library::GetTopStitchStyleListIndex(style)), items));
    }
};

} // namespace Velira
