#pragma once

#include "engine/core/BugReport.h"
#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/Messages.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternWindowAction.h"
#include "engine/garment/ClothItems.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/TextureEdit.h"
#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/SegmentList.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/EdgeVoxel.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/SubLayer.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReFunction.h"
#include "engine/undo/editing/UnReChangeTopStitchStyle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPoint>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QPainter;
class QKeyEvent;
class QXmlStreamWriter;

namespace Velira {

class Basting;
class ClothItems;
class ThickParametricLineList;
class PatternPhysicalProperty;
class ShapePointLine;
class SeamLine;
class UndoPatternAndShape;
class UndoShapePointLine;
class SymmetricPairList;
class TransformerList;
class UnReMultipleOperations;
class ButtonArbiter;
class ButtonBase;
class ButtonHead;
class ButtonHeadStyle;
class ButtonHole;
class ButtonHoleStyle;
struct AmxDocument;
struct AmxPlacement;
struct AmxPosition;
class DXFLoader;
class GradeRuleTable;
struct AvatarElement;
struct PacxDocument;
struct ButtonElement;
struct SewingRecord;
class Camera;
class DummyShape2DList;
class FabricLibrary;
class Fabric;
class FabricShape2D;
class Pin;
class Piping;
struct ButtonPlacementPoint;

// The 2D pattern editor, as far as the pattern meshes, shapes and anchors use it: its pattern list,
// edit mode, camera and UV-guide frame.
// The editor is also an element (type 1): the 2D window's properties select it, and the general
// property page shows its grid, snapping and display options. In the scene tree it stands as the
// library's node that holds the pieces (Library::GetEditorRoot), whose name it carries.
class PatternEditor : public Editor2D,
                      public IPatternEditorContext,
                      public IPatternEditorLink,
                      public PatternEditorPieces,
                      public Element
{
public:
    // The program has one editor at a time: a new editor becomes the library's pattern editor and
    // fills the service slots through which the modules below reach it (its pieces, its undo stack
    // and style assignment, the end of every bug report), until it goes.
    PatternEditor()
    {
        type = ElementType::PatternEditor;
        name = Library::GetEditorRoot().name;
        MakeCurrent(this);
        m_TextureEdit.Initialize(this);
        m_TextureDrag.Initialize(this);
    }
    ~PatternEditor() override
    {
        // The records may hold items of the garment lists.
        while (!undoStack.empty())
            undoStack.pop_back();
        ClearPasteBuffer();
        ClearOffsetPreview(true);
        DeleteGarmentLists();
        if (Library::GetPatternEditor() == this)
            MakeCurrent(nullptr);
    }
    PatternEditor(const PatternEditor&) = delete;
    PatternEditor& operator=(const PatternEditor&) = delete;

    // Makes editor the library's pattern editor and the one behind the service slots; none empties
    // them.
    static void MakeCurrent(PatternEditor* editor);

    // ---- Tracing selected lines into patterns and internal shapes (PatternEditorTrace*.cpp) --------
    // The traced lines are held in a non-owning list; owners[i] is the shape that holds lines[i].
    // All positions are in pattern-window coordinates and all tolerances compare with
    // ColorAndStyle::TraceThreshold.
    //
    // Joins line ends that stop within the tolerance of another line and cuts crossing lines by
    // filling the lines' split-point lists (m_PointsOnLine); the points made go to createdPoints.
    static void IntersectTraceLines(const std::vector<Shape2D*>& owners, LineList& lines, PointList& createdPoints);
    // Replaces every line with split points by its pieces (owned by newLines); owners follows.
    static void SplitTraceLines(std::vector<Shape2D*>& owners, LineList& lines, LineList& newLines);
    // Drops duplicate straight lines (the last of each set stays), then builds the incidence.
    static void RemoveDuplicateTraceLines(LineList& lines);
    // The index list (auxValues) of every line end becomes the ascending indices of the lines in
    // the list that start or end there.
    static void BuildTraceIncidence(LineList& lines);
    // Depth-first search for a closed loop continuing with line index away from the point from;
    // on success path holds the loop in walking order.
    static bool FindTraceLoop(const LineList& lines, const Point* from, quint32 index, std::vector<quint32>& path,
                              bool& found);
    // Greedy walk along line index away from from, appending unvisited lines to chain; true always.
    static bool WalkTraceChain(const LineList& lines, const Point* from, quint32 index, std::vector<quint32>& chain,
                               std::set<quint32>& visited, bool stop);
    // The open chains of the network, in the order they are found.
    static std::vector<std::vector<quint32>> CollectTraceChains(const LineList& lines);
    // A new pattern (asPattern) or closed internal shape along the loop: false when the loop has
    // fewer than three points or nothing was added (the outline check shows its own message).
    bool CreateShapeFromTraceLoop(const LineList& lines, const std::vector<quint32>& loop, bool asPattern);
    // One internal shape per point set on the first pattern the set touches (closed only when
    // asked and the outline does not come back near itself), each validated on a scratch copy of
    // the pattern and added with its own undo step; sets on no pattern are skipped. True when one
    // was added.
    bool AddTracedInternalShapes(const std::vector<std::vector<vec2>>& pointSets,
                                 const std::vector<std::vector<qint32>>& kindSets,
                                 const std::vector<std::vector<std::vector<vec2>>>& extraSets, bool closed);
    // The open chains as internal lines; true when one was added.
    bool CreateInternalLinesFromChains(const LineList& lines, const std::vector<std::vector<quint32>>& chains);
    // The first pattern of the list that the positions, or the centre of their bounding box, touch.
    Pattern* FindPatternAtPoints(const std::vector<vec2>& positions) const;
    // No point comes within 0.1 of a segment between earlier points that it does not end.
    static bool IsOutlineClear(const std::vector<vec2>& points);
    // Adds the shapes to the pattern's internal shapes as one undoable step (level 5).
    void AddInternalShapesWithUndo(Pattern* pattern, const std::vector<Shape2D*>& shapes, bool select);
    // The owner's lines resampled and re-parametrised, its bounds refreshed and its twin link renewed.
    static void RefreshTraceOwner(Shape2D& owner);
    // The trace command: a new pattern (asPattern) or new internal shapes from the selected lines
    // of the patterns, their internal shapes and placeholder shapes. The patterns themselves are
    // never changed: the lines are taken from scratch copies, dropped at the end. Failures are told
    // to the user; a run that adds nothing records nothing.
    void CreateTraceShape(bool asPattern);
    // The selected patterns and, of those not wholly selected, the selected internal and
    // placeholder shapes, in list order.
    void CollectTraceSelection(TransformerList& selection) const;
    // Scratch copies of the selected patterns.
    std::vector<std::unique_ptr<Pattern>> PrepareTraceSelection() const;
    // The selected lines of the copies, their internal shapes and placeholder shapes, with the
    // shape holding each.
    static void CollectTraceLines(const std::vector<std::unique_ptr<Pattern>>& copies, std::vector<Shape2D*>& owners,
                                  LineList& lines);
    // The edit mode in which selected lines are traced.
    static constexpr int kTraceMode = 22;
    // The key-release step of the trace mode: Return or Enter traces the selection as internal
    // shapes. True when the editor is in trace mode, where the key does nothing else.
    bool TraceOnKeyRelease(int key);
    // ---------------------------------------------------------------------------------------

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

    // Some pattern of the editor is locked against editing.
    bool HasLockedPattern() const
    {
        for (const Pattern* pattern : patterns)
            if (pattern != nullptr && pattern->m_IsLocked)
                return true;
        return false;
    }

    // What was copied for pasting: patterns, internal shapes and graphics, each kept by id so that a
    // copied element deleted since is known as gone, and the undo position when the patterns were
    // copied.
    SelectionList m_PatternClipboard;
    SelectionList m_InternalShapeClipboard;
    SelectionList m_GraphicClipboard;
    int m_CopyUndoPosition = -1;
    // ---- Edit-menu state (PatternEditorMenuState.cpp) ----------------------------------------------
    // A copied pattern's source is a pattern with a twin pattern.
    bool CopyBufferHasSymmetricSource() const;
    // A record after the copy asks for re-meshing or more.
    bool HasGeometryChangeSinceCopy() const;
    // No copied pattern's source is a pattern that left the editor (an empty buffer answers true).
    bool CopySourcesPresent() const;
    // A graphic of a pattern with a twin pattern is selected.
    bool HasSelectedGraphicOnSymmetricPattern() const;

    // The editor's patterns, in list order (not owned here).
    PatternList patterns;
    // The editing tool, where a click selects, until the user picks another.
    int editMode = EditMode::PatternEdit;
    Camera* camera = nullptr; // not owned
    BoundingRectangle uvGuideBox;
    bool showUVGuide = false;
    // Whether the buttons show: the 3D window's button switch sets it, and their 3D render shapes
    // follow it.
    bool buttonsShown = true;

    // ---- Edit mode and the style base of garment reading -----------------------------------
    // In mode 43 lines are coloured by their seam taping first.
    // The mode with its side effects (PatternEditorModes.cpp).
    void SetEditMode(int mode) override;
    // The library's topstitch style index base: the number of styles the style list showed before
    // the garment being read added its own, added to the style indexes its lines store.
    int GetStyleBase() const override;
    // ---------------------------------------------------------------------------------------

    // ---- The shapes holding the selection ----------------------------------------------------
    // The selected patterns (with includeTwins also those whose twin is selected), curved
    // patterns and locked ones left out, and of each pattern not wholly selected (a locked one
    // too) its selected (or twin-selected) internal shapes that are not locked, each once, in list
    // order, then its selected graphics.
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
            if (pattern == nullptr || pattern->IsCurved())
                continue;
            if (!pattern->m_IsLocked && selected(pattern))
                add(pattern);
            if (pattern->IsWhollySelected(true))
                continue;
            for (Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr && !shape->m_IsLocked && selected(shape))
                    add(shape);
            }
            for (FabricShape2D* graphic : pattern->PrintTextures) {
                if (graphic != nullptr && graphic->IsSelected())
                    shapes.push_back(graphic);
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
    // push of level 4 or more the autosave runs when it is due. A record that makes the cloth anew
    // while the garment has a recorded animation asks first (MayRemakeRecordedCloth); refused, its
    // change is taken back and the record goes.
    void PushBackUndoStack(std::unique_ptr<UnReFunction> record) override;
    // Undo and redo as the base runs them, unless the step would make a recorded cloth anew and the
    // person refuses: then nothing happens.
    void Undo() override;
    void Redo() override;
    // Whether a step whose synchronisation has the level may go on: from level 5 the cloth is made
    // anew, and a recorded animation of the garment, which fits the old cloth only, goes with it.
    // While the main time line holds one the person is asked; true otherwise.
    bool MayRemakeRecordedCloth(int level) const;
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
    // Whether the 3D cloth shows every 2D edit: the last synchronisation succeeded and no shape
    // has been marked changed since.
    bool IsClothInLine() const;
    void SynchronizePendingWith3D() override;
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
    // Every push, undo and redo brings the cloth in line as it happens; a synchronisation that
    // could not rebuild the seams, or a garment taken out, leaves it waiting.
    bool m_ClothInLine = false;

    void RemoveAvatarUndoRecords() override { Editor2D::RemoveAvatarUndoRecords(); }
    bool IsPatternEditor() const override { return true; }
    void DeselectAll() override { Library::DeselectAll(); }
    void ClearWholeSelection() override { Library::DeselectAll(); }
    void RefreshAllStitchLines(bool force) override;
    void UpdateButtonFastening() override;
    void UpdatePickCenterIn3D() override;
    void GiveGizmoBackIn3D() override;
    // After an undo or redo changed the garment: the 3D view's picking tool keeps its pick only
    // while it is still one of the cloth's patterns.
    void UpdateView3D() override;
    // The fold values the cloth gave the pairs are one property step over the pairs.
    void RecordSeamFoldValues(const std::vector<SeamLinePair*>& pairs, const std::vector<float>& oldValues) override;
    void SwapClothItems(ClothItems& items) override;
    std::unique_ptr<ReadMark> MarkBeforeRead() const override;
    void TakeBackRead(const ReadMark& mark) override;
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
        // The picked and hovered shapes, the tool's operation and the previews go with the pieces
        // they point into (the menus read the picked shape when they open).
        ResetInteraction();
        Library::DeselectAll();
        ClearPasteBuffer();
        // No piece is locked any more: the pieces to come are drawn with their pictures, not in
        // the locked pieces' flat colour.
        SetPatternTextureShown(true);
        m_SizeNames.clear();
        m_CurrentSize = 0;
        DeleteGarmentLists();
        RemoveGarmentUndoRecords();
        // The pieces leave the 2D tree, and the editor's references go; the library deletes what
        // nobody holds any more.
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            pattern->DetachFromParent();
            pattern->MinusRefer();
        }
        for (SeamLinePair* pair : seamLinePairs) {
            if (pair != nullptr)
                pair->MinusRefer();
        }
        patterns.clear();
        seamLinePairs.Clear();
        m_DeferredSyncLevel = 0;
        m_ClothInLine = false;
        Library::RemoveClothController(Library::GetClothController());
        Library::ReleaseDefaultFabric();
        Library::CreateDefaultFabric();
        // The shipped topstitch styles are offered again, the ones the user deleted included.
        Library::PublishTopStitchStylePresets();
        // A garment is taken out in pattern editing as that mode is entered from any other: the
        // old mode's tool goes and the mode's display switches, UV guide, object browser page and
        // drawn points are those of pattern editing. Taken out in pattern editing, the display
        // stays as the user set it.
        SetEditMode(EditMode::PatternEdit);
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
            // The outline's own thick-line list, which the drawing and picking use.
            for (ThickParametricLine* line : pattern->m_ThickLineList) {
                if (line != nullptr && line->IsSelected() && std::find(thick.begin(), thick.end(), line) == thick.end())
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
    // Segments the patterns and aligns the seams over them (AlignMatchablePairs without merged
    // points): result gets the given pairs (all of them when full, else those whose two sides lie
    // on the patterns) and the collected ones, and every matchable pair of it its segment lists,
    // side by side in common sets (the others, and those the alignment marked, have none). False,
    // after the alignment's message, when a whole preparation meets a given seam that cannot be
    // matched.
    bool PrepareSeamSegments(bool full, const std::vector<Pattern*>& patternList, const SeamLinePairList& given,
                             SeamLinePairList& collected, SeamLinePairList& result);
    // A trial of the sewing over the editor's patterns with the added pairs after the existing
    // ones: the seam ends snap, the outlines are segmented and the seams aligned without merged
    // points. True, after telling the user, when an existing seam would sew a stretch onto itself
    // (by its name) or an added one cannot be sewn (plainly). The existing pairs keep their marks
    // and covered segments, the patterns their segments and the editor its segment sets.
    bool CheckOverlappingSewing(const SeamLinePairList& existing, SeamLinePairList& added);
    // Per ordinary pattern, over its segments' boundary points: refuses an outline or hole that
    // touches itself (W14005) or crosses itself (W14006), joins points within 0.5 of another
    // segment to it and internal segments to what they cross (PatternEditorSegmentValidation.cpp).
    // False at the first failing pattern, with message the error and the pattern's name.
    bool ValidatePatternSegments(const std::vector<Pattern*>& patternList, QString& message);
    // The summed global length (mm) of the selected outline lines of the patterns and their internal
    // shapes, labelled beside those lines in PatternEdit; low and high, when given, receive the corners
    // of the box around their ends and control points (untouched without a selected line). Measured
    // when asked, so that the label follows every change of the lines or the selection, an undo or a
    // new garment as much as a click.
    float SelectedLineLength(vec2* low = nullptr, vec2* high = nullptr) const;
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
    void PrepareSegmentSubdivisions(const std::vector<Pattern*>& patternList);
    // Deletes the editor's segment sets; a segment of the editor's patterns or of the given ones
    // that belonged to one is left without a set rather than pointing at a deleted one.
    void ClearSegmentSets(const std::vector<Pattern*>& patternList);
    // One segment set per segment of the patterns (outlines first, then the internal shapes).
    void CreateSegmentSets(const std::vector<Pattern*>& patternList);
    // Seam-line pairs joining the straight edges that shapes of one pattern share (curved patterns
    // left out): each side of such an edge asks for its own pair, appended to joining (the caller
    // deletes them).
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
    using MeshBindingMap = std::map<const ButtonPlacementPoint*, vec2>;
    // Records, over the patterns, the placements (into the map and the second list, in order) and
    // the internal-line pins (into the first list) bound to the current meshes.
    void CaptureMeshBindings(const std::vector<Pattern*>& patternList, MeshBindingMap& places,
                             std::vector<Pin*>& linePins, std::vector<ButtonPlacementPoint*>& placements);
    // After re-meshing: every recorded placement lies in the new triangle under its place.
    void RestoreMeshBindings(const std::vector<Pattern*>& patternList, const MeshBindingMap& places,
                             const std::vector<Pin*>& linePins, const std::vector<ButtonPlacementPoint*>& placements);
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
    // lists. False, after telling the user, when the garment cannot be segmented. A partial
    // rebuild whose changed side of a seam no longer runs over as many segments as the unchanged
    // side is refused too. With unmatched given, a partial rebuild that cannot meet a changed side
    // to its unchanged side (which keeps no segments, or another number of them) sets *unmatched
    // and answers false without a word, so that the caller can rebuild the whole instead.
    bool RebuildSeamSegments(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs,
                             bool* unmatched = nullptr);
    // The pipings' strips take the length of their paths; then the segments as above, the patterns
    // meshed again with what is bound to their meshes kept in place, and every valid seam's mesh
    // points. False, after telling the user, when a pattern has crossed points or the segments
    // cannot be rebuilt (unmatched as for RebuildSeamSegments).
    bool RebuildSeamLinePairs(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs,
                              bool* unmatched = nullptr);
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
    // A garment added to the work comes in in pattern editing with the items it brought selected,
    // as one undo step that the cloth, which takes the added pieces itself, needs no
    // synchronisation for. False, and nothing recorded, when the stream does not read.
    bool MergeGarmentFile(FILE* stream, unsigned int version, const PatternImportOption& option,
                          bool readOption) override;
    // Writes the patterns to the open stream as a DXF file (outputPath names it), the outlines on the
    // sew-line layer when sewLine is set; false, and nothing written, when the editor holds no
    // pattern.
    bool ExportDxf(FILE* stream, const QString& outputPath, bool sewLine);
    // The content of a pattern interchange file: the root's current size, the avatar (when one is
    // loaded) by its body's type name, the pieces in every size, the buttons, the seams and the
    // pieces' fabric list. replacedTexts receives the names written otherwise, with the characters
    // XML cannot hold replaced. True.
    bool WritePacxContent(QXmlStreamWriter& writer, QStringList* replacedTexts = nullptr);
    // The avatar type of the body file (a file name, any letter case): one of the five shipped
    // bodies' types, else "custom".
    static QString PacxAvatarTypeName(const QString& bodyFileName);
    // The body a pattern interchange file was made for: loaded when it is not the current one,
    // then given the file's measures, with the arrangement volumes re-bound to it.
    void TakeOverPacxAvatar(const AvatarElement& avatar);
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

    // ---- What the garment holds (PatternEditorGarmentMembers.cpp) ----------------------------
    // The ids of the elements the garment holds, ascending: the pieces (buttons among them) with
    // their points, lines, topstitches, internal shapes and graphics (and theirs), the seam-line
    // pairs with their stitches and the stitches' lines, the pipings and the bastings.
    std::vector<quint32> CollectGarmentElementIds() const;
    // Takes out of the selection every element the garment held at the last call and holds no more:
    // a deleted one, or one an undo or redo took away, which only an undo record keeps alive. A
    // page would go on showing it and an edit would still reach it. Elements that never were in
    // the garment (drag previews, sketch strokes) are left alone. True when one was deselected.
    bool DeselectElementsThatLeftTheGarment();
    // The garment's element ids at the last call of DeselectElementsThatLeftTheGarment.
    std::vector<quint32> m_GarmentElementIds;
    // ---------------------------------------------------------------------------------------

    // ---- Loading and importing patterns (PatternEditorImport.cpp) --------------------------------
    // The one door of pattern files into the editor. Kind 0 reads the garment section of the open
    // stream (ImportPatternFile). DXF (with its grading rule file), AMX and PacX files, named by the
    // option's path, go to the pattern file readers; their pieces (and AMX seams) join the garment
    // or replace it and are recorded as one undo step, after which a replaced garment counts as not
    // modified. offerSizeChoice lets the user choose the size and a quarter turn of a graded PacX
    // file; interactive shows the messages of files that do not load.
    void LoadPatterns(FILE* stream, unsigned int version, const PatternImportOption& option, bool offerSizeChoice,
                      bool interactive);
    // What is added to the work comes in in pattern editing, with the fabric page in view.
    void EnterPatternEditForMerge();
    // Each piece and seam-line pair added becomes selected by itself.
    static void SelectAddedItems(const ClothItems& added);
    // A new pair of the record's two sides, resolved against the editor's patterns (on an internal
    // shape when the side says so); null with ok false when a pattern or line is not found.
    SeamLinePair* BuildSeamLinePairFromRecord(const SewingRecord& record, bool& ok);
    // The pairs of the records that resolve, each with the record's identity and the fold value of
    // its angle, added with AddSeamLinePairsWithUndo (refused whole when they overlap the sewing).
    void AddImportedSeamLinePairs(const std::vector<SewingRecord>& records);
    // sin((angle - 180) / 360 x pi) of a fold angle in degrees.
    static float FoldValueOfAngle(float degrees);
    // The pairs of the records that resolve, with one reference each; the caller adds them.
    std::vector<SeamLinePair*> MakeImportedSeamLinePairs(const std::vector<SewingRecord>& records);
    // One piece per instance of every pattern element, through the instance's matrix, then the
    // fabrics of the file's textures; a file opened as a new garment (intoNewGarment) gives its
    // fabric names back to the fabrics the new garment holds by those names.
    void AddPacxPatterns(const PacxDocument& document, bool intoNewGarment);
    // The unfold that gives a PacX piece stored as a half its other half.
    std::function<void(Pattern&, Line*)> PacxUnfold();
    // The seams of an import, sewn as one undo step with its pieces unless they overlap.
    void AddSeamsOfImport(const std::vector<SewingRecord>& records);
    // The buttons of a PacX file on the pieces just read, each of its style by name (the default
    // style, with a message naming the missing ones, when the library has none of that name).
    void AddPacxButtons(const std::vector<ButtonElement>& buttons, const PatternList& pieces);
    // One piece per piece of the file from its sample block, with its converted lines, notches and
    // drill holes and the sizes of the rule table or of the piece's blocks; moved to the blocks'
    // insert positions or laid out in rows, then turned by the file's rotation. The pieces that
    // could not be made of their blocks are told to the user.
    void AddDxfPatterns(const DXFLoader& loader, std::size_t patternsBefore, const GradeRuleTable* table);
    // The pieces of every part's placed copies with their twins (PatternList's AMX builder), halves
    // unfolded without an undo step of their own, then the fabrics of the file's textures. The
    // placements get the ends of the lines the halves were unfolded on.
    void AddAmxPatterns(AmxDocument& document);
    // The fabric of a pattern file's texture image: a new fabric in the library, without an undo
    // step of its own, with the image on its front material; none when the image does not load. It
    // is named name (made unique when another fabric has it), or gets the library's next fabric name
    // without one. With takeNamed, a fabric the library holds by that name takes the image instead
    // while it shows no picture: a garment opened from a file gets back the fabric it was saved with
    // where the new garment's fabric of that name stood, rather than a second one beside it.
    static PatternList::TextureFabric MakeTextureFabric(const QString& imagePath, const QString& name = QString(),
                                                        bool takeNamed = false);
    // A new piece joins the editor (list, library store, 2D root) with the editor's reference.
    void AddImportedPattern(Pattern* pattern);

    // ---- Refreshing imported patterns from their files (PatternEditorRefresh.cpp, ...AmxUpdate.cpp)
    // A PacX file (by its suffix, whatever the case) goes to UpdatePatternsFromPacx, any other to
    // the AMX update; sourcePath is the file the PacX file was made from, which the patterns keep
    // as their source. A file that cannot be read is told and changes nothing. True when the
    // patterns changed.
    bool RefreshPatternsFromFile(const QString& path, const QString& text, const QString& sourcePath);
    // Patterns matched by identity are rebuilt in place (renamed, outline, internal shapes, seams
    // re-bound when the lines carry identities; without them every seam goes, after the user agreed),
    // imported patterns the file no longer lists leave, new instances come in selected: one undo step.
    bool UpdatePatternsFromPacx(const PacxDocument& document);
    // The patterns of an AMX file in place: outlines and internal shapes by identity without undo;
    // deletions of patterns, shapes and seams and the added seams each as their own undo step.
    bool UpdatePatternsFromAmx(const AmxDocument& document);
    // The arrangement point, visibility, offset and orientation of a pattern from its placement.
    void UpdatePatternArrangementFromAmx(Pattern* pattern, const AmxPlacement& placement, bool& changed,
                                         std::vector<ElementGID>& toDelete);
    // The pair takes every field the record's pair differs in (patterns, lines, positions, fold,
    // directions); nothing when the record's sides are not found.
    void UpdateSeamLinePairFromAmx(SeamLinePair* pair, const SewingRecord& record, bool& changed);
    // The pairs with those identities leave the sewing, one undo step.
    void DeleteSeamLinePairsByGID(const std::vector<ElementGID>& gids);
    // The direction of the placement line; a mirrored placement reflects the points across the
    // vertical through the line's first point.
    static float MirrorPlacementPoints(std::vector<vec2>& points, const AmxPosition& placement);
    // After the user agreed: every pattern named like a piece of the DXF file takes that piece's
    // outlines, pieces without one come in new; one undo step.
    void RefreshPatternsFromDxf(const QString& path);
    // The choices of the last DXF import of each file (by its absolute path) that decide the pieces'
    // size, the scale and the unit of a file that names none: a refresh reads the file with them
    // again, so that an unchanged file gives the pieces back in the size the import gave them.
    struct DxfImportUnits
    {
        float scale = 1.f;
        float unitWhenUnnamed = 1.f;
    };
    std::map<QString, DxfImportUnits> m_DxfImportUnits;
    // ---------------------------------------------------------------------------------------

    // ---- Free sewing and adding seams (PatternEditorSewing.cpp) ---------------------------------
    // The sewing in progress of the free-sewing modes (7 one line to one line, 8 one line to
    // several): the click points (an odd count means a seam line is open), the pairs under
    // construction (owned by the editor until the seam is added; the seam gets copies), the number
    // of seam lines finished, the outline shape under the last click (its picked line and picked
    // parameter are the click's place), the double-click flag of the current press and the latch
    // the move step sets once the direction along a closed outline is known.
    struct SewingPairList : SeamLinePairList
    {
        SewingPairList() = default;
        SewingPairList(const SewingPairList&) = delete;
        SewingPairList& operator=(const SewingPairList&) = delete;
        ~SewingPairList() override { DeleteAll(); }
        void DeleteAll();
    };
    std::vector<vec2> m_SewingClicks;
    SewingPairList m_SewingPairs;
    quint32 m_FinishedLineCount = 0;
    Shape2D* m_SewingShape = nullptr;
    bool m_SewingDoubleClick = false;
    bool m_SewingDirectionLatched = false;
    // The click step of free sewing, after the mouse handler appended the click point: finishes a
    // seam line, adds a finished one-to-one seam, or spreads the single line of a one-to-many seam
    // over the other lines. manyToOne is Shift held or mode 8. True when the press goes on; false
    // when the sewing was refused (with the sewing-check message, and reset).
    bool FreeSewingClick(bool manyToOne);
    // The typed length (millimetres) of the line being drawn: its end is put that far along the
    // outline from its start (at most the whole outline), point is recorded as the click, the ends
    // snap to outline points and seam-line ends within 0.55, and the click step runs.
    bool SetFreeSewingLength(const vec2& point, float length, bool manyToOne);
    // A dry run of the garment's sewing with the pairs added: true, after showing "Overlapping
    // sewing line.", when they overlap the garment's seams or each other.
    bool RejectOverlappingSeams(const SeamLinePairList& pairs);
    // The steps of the click step:
    // the sewing-check refusal: the message, the interaction reset, false.
    bool RefuseSewing();
    // What the user is told when two sides chosen for a seam are too unlike or overlap.
    static QString SewingRefusalText();
    // Cuts the single side of a one-to-many seam (from the start of the first pair's line 1 to the
    // end of the last pair's line 1, or the last-but-one pair's when the last has none yet and
    // lastButOneEnd is set) over the sewing pairs' line 1.
    void SpreadSingleSide(bool leaveLast, float tolerance, bool lastButOneEnd);
    // Gives both lines of the last sewing pair the overlap mark when the pair cannot be sewn (the
    // balance checked) or its line 2 overlaps a line of another sewing pair, and takes it away
    // otherwise.
    void MarkLastSewingPair();
    // The line being drawn: line 2 of the last pair of a one-to-many seam, else line k of the first
    // pair (k the finished-line count); none without pairs.
    SeamLine* GetLineBeingSewn();

    // ---- Seam-line alignment (PatternEditorSeamAlignment.cpp) ----------------------------------
    // Brings the two seam lines of every pair of allPairs to meet boundary for boundary (the pairs
    // from the count of existingPairs on are the new ones, newPairs those an edit added): walking
    // both lines from their ends, boundaries within reach of each other are joined, and where only
    // one side has a boundary the other side's segments are cut there; the matching stretches'
    // segment sets are joined. Existing pairs that no other contains go first, new pairs last. A
    // pair whose two sides share a segment set (an existing pair's sides with the other side of a
    // new pair lying within them) is marked rejected, or with showMessage, for an existing pair,
    // reported with its name and false returned at once; so is a pair whose cut fails.
    // useMergedPoints works on the boundary points as merged so far (their seam positions carried
    // from the first line to the second) instead of the positions the lines give; a pair made of
    // virtual seam points is matched by chord length and joins the points of its stretches on one
    // pattern. Afterwards collapsed segments are gone and every valid pair's lines list the pieces
    // they cover.
    bool AlignSeamLinePairs(const std::vector<Pattern*>& patternList, const SeamLinePairList& allPairs,
                            const SeamLinePairList& existingPairs, const SeamLinePairList& newPairs, bool showMessage,
                            bool useMergedPoints);
    // The alignment of a rebuild over the matchable pairs of result (given first when full), which
    // land in aligned. A whole rebuild refuses a given seam whose two sides fall into one segment
    // set: false, after telling the user by the seam's name. The seams the lines make among
    // themselves, and every seam of a rebuild of the changed pieces only, are marked rejected
    // instead.
    bool AlignMatchablePairs(bool full, const std::vector<Pattern*>& patternList, const SeamLinePairList& given,
                             const SeamLinePairList& result, SeamLinePairList& aligned, bool useMergedPoints);
    // After an alignment: every pattern's outline measured again through its boundary points, then
    // both seam lines of every valid pair put on the outer ends of their first and last covered
    // segments (with allLines false only the lines on patterns changed at the rebuild's level).
    void RefitSeamLines(bool allLines, const std::vector<Pattern*>& patternList, const SeamLinePairList& pairs,
                        bool useMergedPoints);
    // Takes the pieces that a marked cut made out of the seam lines' covered segments. bothLines:
    // both lines of a pair cover as many segments, and position k leaves both when either line's
    // segment there is marked; otherwise each line on its own, only on patterns changed at the
    // rebuild's level.
    static void DropSplitSegments(bool bothLines, const SeamLinePairList& pairs);

    // ---- Graphics copied to the symmetric twin (PatternEditorTwinGraphics.cpp) ------------------
    // Copies of the selected graphics of every pattern whose twin is a pattern go onto that twin, in
    // one undo step; nothing selected on such a pattern records nothing.
    void DuplicateGraphicsToTwin();
    // Adds graphics[k] to targets[k] (as graphics and children), leaving exactly them selected, and
    // pushes one record with the hierarchy and the selection before and after; then the transform
    // box goes round the selection and the colorway panel is refreshed.
    void AddPrintTexturesToPatterns(const std::vector<Pattern*>& targets,
                                    const std::vector<PrintTextureList>& graphics);

    // ---- Selection, cursor and line chains (PatternEditorSelect.cpp) ---------------------------
    // The editor's own placeholder shapes (not owned), whose lines take part in line chains.
    std::vector<Shape2D*> dummyShapes;
    // Each selected pattern and, of each pattern not wholly selected, each selected child.
    void CollectSelectedItems(std::vector<Element*>& items) const;
    // The cursor for the shape under the mouse: 11 over a picked point or line, else by the
    // transform-box handle under the mouse (5 to 8 the scale handles, opposite ones alike; 10 the
    // rotation handle; 11 the pivot), 12 over the shape itself; unchanged without a shape.
    void GetCursorCode(const Shape2D* shape, int& code) const;
    // The outline lines of the editor's placeholder shapes, then per pattern its own, its
    // children's and its chalk shapes', each with the global matrix of its shape.
    void CollectAllLines(std::vector<Line*>& lines, std::vector<Matrix3>& matrices) const;
    // Selects the shape's picked line and every line that joins the chain at either open end
    // (end points closer than 1 mm), pass after pass while the chain grows.
    void SelectConnectedLines(const Shape2D* shape);
    // The shape under point (pattern-window coordinates), within 12 view units: a line of the
    // editor's placeholder shapes first, then the editor's 2D tree (the hit becomes the picked
    // shape), then the chalk shapes of the patterns; none when nothing is hit.
    Transformer* PickShapeAt(const vec2& point);
    // The pick of the editor's 2D tree: the transform box's handle is reset; with flags holding 8,
    // in edit mode 21 or 48 with selected shapes, a hit on a handle of the transform box answers
    // the first selected shape; otherwise the tree's children are picked, last to first.
    Transformer* PickEditorTree(const vec2& point, float tolerance, int flags);

    // ---- Snapping to outline points and segments (PatternEditorSnap.cpp) ------------------------
    // The snapping switch, the target edges (lines that stay) with their grid, the moving edges,
    // the pattern whose targets the mouse-move path built last, and the working copies of the
    // patterns that are transformed while the selection is dragged (not owned). The editor starts
    // with snapping on.
    static constexpr bool kSnappingAtStart = true;
    bool m_Snapping = kSnappingAtStart;
    std::vector<LineEdge> m_SnapTargets;
    EdgeVoxel m_SnapGrid;
    std::vector<LineEdge> m_MovingEdges;
    Shape2D* m_SnapTargetShape = nullptr;
    std::vector<Pattern*> m_WorkingCopies;
    // A radius of viewUnits view units in pattern units, at least 0.55.
    float SnapRadius(float viewUnits) const;
    // Empties the targets, the moving edges and the grid and forgets the target shape; then, with a
    // shape, its edges become the targets (allLines: every line, else only the lines that stay
    // while the selection moves), entered in the grid; a pattern's internal shapes join them unless
    // withInternalShapes is false.
    void BuildSnapTargets(Shape2D* shape, bool allLines, bool withInternalShapes = true);
    // The moving edges become those of the working copy that stands at the shape's index.
    void CollectMovingEdges(const Shape2D* shape);
    // The offset that brings the moving edges onto their best target: a target line end first,
    // else a target segment (and, with reverse, a target end onto a moving segment); (0, 0) when
    // nothing snaps.
    vec2 ComputeSnapOffset(bool reverse);
    // The offset that snaps one point (window coordinates) of the shape; (0, 0) without a shape.
    vec2 SnapPoint(Shape2D* shape, const vec2& point);

    // ---- Transforming the selection (PatternEditorTransform.cpp) --------------------------------
    // Moves by the global matrix the points that the mode gathers (0 the selected points, the ends
    // of selected lines and their curve control points; 1 only control points; 2 the selected
    // points and line ends, or when there are none the selected control points) on each selected
    // pattern, then on each selected child of every pattern not wholly selected (a graphic only
    // when wholly selected or includePartlySelectedGraphics); appends one snapshot per shape taken
    // before its move, a child's with a copy of its line list, each keeping the pivot.
    void TransformSelectedShapes(bool includePartlySelectedGraphics, std::vector<ShapePointLine>& snapshots,
                                 const Matrix3& matrix, int mode, const vec2& pivot);
    // The snapshots of a transform of the movable selection (the shapes the drag previews stand
    // for) by operation (0 move, 1 rotate, 2 to 10 scale, 11 none): one per shape, taken before
    // the change and holding it, to be made by ApplySnapshotTransforms: the value (offset, angle
    // in degrees as x, or scale factors) and m_ScaleAnchor as the centre, and for a move of a shape
    // that is not wholly selected the global move of each point that pointKind gathers.
    void TransformSelectedShapes(int operation, std::vector<ShapePointLine>& snapshots, const vec2& value,
                                 int pointKind);
    // The working lists of multi-step operations (nothing in them is owned).
    std::vector<Shape2D*> m_WorkShapes;
    std::vector<Shape2D*> m_OtherWorkShapes;
    std::vector<Pattern*> m_WorkPatterns;
    // Empties the four working lists (the working copies among them) without deleting anything.
    void ClearWorkLists();
    // The point that scaling (and rotation) of the selection goes about.
    vec2 m_ScaleAnchor;
    // The pivot of the transform box and the scale anchor go to the centre of the box around the
    // selected shapes (as they cache their bounds).
    void CenterPivotOnSelection();

    // ---- Auto-pan while dragging (PatternEditorTransformAutoPan.cpp) ----------------------------
    // Panning runs while active and neither paused by an open 2D context menu nor by the 2D
    // window's loss of focus; the cursor is the last one a drag move gave, in screen pixels.
    bool m_AutoPanActive = false;
    bool m_AutoPanPausedByMenu = false;
    bool m_AutoPanPausedByFocus = false;
    QPoint m_AutoPanCursor;
    // A drag move at cursor (global screen pixels): inside the 2D view shrunk by 20 pixels on every
    // side clears the three flags and stops the window's timer, else auto-pan becomes active and
    // the timer runs.
    void UpdateAutoPan(const QPoint& cursor);
    // The drag ended or was dropped: the view stays where the drag left it, wherever the mouse
    // goes next (the three flags clear and the window's timer stops).
    void StopAutoPan();
    // The same for a drag at m_CurrentPoint (the pattern window's coordinates).
    void UpdateEdgeScroll();
    // One timer tick: the camera moves toward the cursor from the view centre (screen pixels) by the
    // pan speed times a ten-thousandth of the visible half-width; straight along +x when the cursor
    // is at the centre.
    void AutoPanStep(const QPoint& centre);

    // ---- Broken symmetric pairs (PatternEditorSymmetry.cpp) ------------------------------------
    // Unlinks each listed pattern from its twin; the patterns whose former twin is a pattern are
    // recorded with it in one undo step, pushed also when there is none.
    void RemoveSymmetryWithUndo(const std::vector<Pattern*>& list);
    // The same for the selected patterns, in list order.
    void RemoveSymmetryOfSelection();
    // Twin patterns that differ in their numbers of internal shapes, outline points or outline
    // lines are unlinked (one undo step) after telling the user once; true when any was.
    bool RemoveInconsistentSymmetry();
    // ---- Edit modes and the input state of the 2D window (PatternEditorModes.cpp,
    // PatternEditorInput.cpp) ---------------------------------------------------------------------
    // True when the numeric length dialog may open: in the free-sewing modes while a stretch is
    // open over a hovered shape, in SeamModify while an end of a seam line is being dragged.
    bool CanEnterSewingLength() const;
    // Whether a drag moves points of the picked shape: in the point-editing modes, with previews,
    // no transform-box handle under the mouse and the picked shape not wholly selected.
    bool IsDraggingPoints() const;
    // Forgets the interaction: picked and hovered shapes, drag and curve flags, input points and
    // kinds, guide lines, the multi-click flag, the previews and the highlights of the patterns.
    void ResetInteraction() override;

    // The press step: true when the press was navigation or a context-menu request (the shape
    // under the cursor is then picked for the menu) and the press handler must stop. navigation: 0
    // none, 1 panning, 2 zooming.
    bool BeginMouseInput(const vec2& viewPoint, vec2& worldPoint, int& navigation, bool doubleClick);
    // The move step: true when the move panned or zoomed the view.
    bool ContinueMouseInput(const vec2& viewPoint, vec2& worldPoint, const vec2& worldDelta, bool buttonHeld,
                            int& navigation, bool& dragStartedNow, int& cursorHint, vec2& move);
    // The release step: true when the release ended panning or a consumed popup press.
    bool EndMouseInput(const vec2& worldPoint, int& navigation, int& cursorHint, vec2& drag);
    // While drawing, the rubber point constrained with Shift and snapped to the line's first or
    // last point within six pixels; false when no point has been drawn.
    bool SnapInputToEnds(bool constrain);
    // Each coordinate to the nearest multiple of the grid distance, halves away from zero.
    void SnapToGrid(vec2& point) const;
    // The offset from anchor to the current point along the nearest of the horizontal, vertical and
    // two diagonal directions (its length on the grid when snapping); the guide lines become the
    // four lines through anchor.
    vec2 ConstrainDirection(const vec2& anchor);
    // The world length of pixels pixels at the camera's zoom (1 without a camera or viewport).
    float PixelTolerance(float pixels) const override;
    // The press of a drawing mode on the line being drawn: the press point (snapped onto the outline
    // of the pattern under it) is appended, or a press near the first of three or more points closes
    // the line into an internal shape, one near the last of two or more ends it as an internal line.
    // A press within the closing tolerance of the only point does nothing; an internal polygon
    // started outside every pattern is refused with a message.
    void AddInputPoint(const vec2& viewPoint);
    // The drawn points as a closed (FinishInternalShape) or open (FinishInternalLine, its last point
    // made a corner) internal shape of the pattern of shape, tried first on a scratch copy of the
    // pattern: only when the copy's outline stays valid is the shape added, selected, as one undo
    // step. Nothing without a pattern.
    void FinishInternalShape(Shape2D* shape);
    void FinishInternalLine(Shape2D* shape);
    // The pattern that a shape drawn from the point goes into: the one a click there picks, the
    // topmost whose lines pass within 6 screen pixels or whose inside holds the point; null when
    // none does.
    Pattern* PatternUnderDrawing(const vec2& point);
    // With snapping on, adds to offset the move that brings point onto the outline of the pattern
    // of shape (the snap targets built for the pattern under the cursor). The pattern, or null when
    // there is none.
    Pattern* SnapPointToShapeOutline(Shape2D* shape, const vec2& point, vec2& offset);

    // The tool of the current mode (null in modes without one) and the mode left for a paste.
    std::unique_ptr<PatternWindowAction> m_ToolAction;
    // The modes whose events go to their tool: 34 to 38 and 44 to 48.
    static bool IsToolMode(int mode);
    // The hand-over of the 2D window's events to the tool of the mode, after the editor's input
    // steps; nothing without a tool. A press in mode 34 shows cursor 112 afterwards; a move in
    // mode 47 shows cursor 113 unless the tool sets another, and answers true when the tool of
    // modes 35 to 38 asks for a refresh; releases reach the tools of modes 35 to 38 and 44 to 48
    // with the drag from the press point, key presses and releases those of modes 35 to 38.
    void ToolMousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode);
    bool ToolMouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode);
    void ToolMouseRelease(const vec2& point, int* cursorCode);
    bool ToolKey(QKeyEvent& event, int* cursorCode);
    int m_ModeBeforePaste = EditMode::PatternEdit;
    // What the pattern drawing shows: the seam-line pairs, the stitches; the UV guides were shown
    // by entering EditUVGuide. A new editor starts in pattern editing with that mode's switches, as
    // every later garment does: the first garment opened showed its seams, the ones after did not.
    bool m_Show2DSeamLine = false;
    bool m_ShowStitchLines = false;
    bool m_UVGuideShownByMode = false;
    // Options handed to the pattern drawing: 4 outline points, 8 curve control points, 0x100 the
    // grain lines with their handles; 1, 0x10, 0x40 and 0x80 are the editor's own display switches.
    std::uint32_t m_DisplayFlags = 0xD5;
    // The person's grain line switch. EditGrainLine shows the grain lines whatever it says; every
    // other mode shows them as it says, so that the tool does not turn the switch off behind them.
    bool m_GrainLineSwitchedOn = false;
    // A multi-click interaction is under way: the 2D window keeps handing over the cursor.
    bool m_InputInsidePattern = false;

    Shape2D* m_PickedShape = nullptr;
    Shape2D* m_HoverShape = nullptr;
    bool m_SnapToGrid = false;
    float m_GridDistance = 10.f;
    bool m_IsDoubleClick = false;
    bool m_DragStarted = false;
    bool m_CurveInput = false;
    vec2 m_CurrentPoint{0.f, 0.f};
    vec2 m_PressPoint{0.f, 0.f};
    vec2 m_LastPoint{0.f, 0.f};
    vec2 m_ZoomAnchor{0.f, 0.f};
    // The line being drawn: its points and their kinds (0 corner, 2 curve point).
    std::vector<vec2> m_InputPoints;
    std::vector<int> m_InputPointKinds;
    // Guide lines as consecutive point pairs.
    std::vector<vec2> m_GuideLines;
    // ---------------------------------------------------------------------------------------

    // ---- Adding garment items with undo (PatternEditorAddItems.cpp) ---------------------------
    // Inserts the items (patterns, seam-line pairs, sub-layers, pipings, bastings, button pairs)
    // with the fabrics and topstitch styles they bring (null styles skipped) as one undo step,
    // pushed, or appended to group when one is given. With select, exactly the new patterns, pairs
    // and bastings end selected. The caller keeps added and disposes of it.
    // Each pattern and seam-line pair comes with its creator's reference, which passes to the undo
    // record; the editor takes its own here. An item handed over without one is released once too
    // often when the record and the garment (or a cloth built from it) let go.
    void AddPatternsWithUndo(const ClothItems& added, const FabricLibrary& addedFabrics,
                             const TopStitchStylePropertyLibrary& addedStyles, const SymmetricPairList& symmetricPairs,
                             bool select, UnReMultipleOperations* group);
    void AddPatternWithUndo(Pattern* pattern, bool select);
    void AddPatternWithUndo(const std::vector<Pattern*>& list, bool select);
    void AddBastingWithUndo(Basting* basting);
    void AddButtonArbiterWithUndo(ButtonArbiter* arbiter);
    // Takes out the fastening pair of every selected button head as one undo step (the pairs are
    // kept by the record); false, recording nothing, when no selected button is fastened.
    bool UnfastenSelectedButtons();
    // False, changing nothing, when the new pairs overlap the sewing; else the last pair becomes the
    // current one and the colour counter advances by their number.
    bool AddSeamLinePairsWithUndo(const std::vector<SeamLinePair*>& pairs);
    // Puts graphics (buttonholes among them) on patterns as one undo step of level 4: lists[i]
    // (not owning) holds the new graphics of patternList[i] (the counts must agree), appended to its graphics
    // and made its children, buttonholes kept behind the other children. Exactly the new graphics
    // end selected, the transform box around them; the colorways take their print materials.
    void AddPrintTexturesWithUndo(std::vector<Pattern*> patternList, const std::vector<PrintTextureList>& lists);
    void AddPrintTexturesWithUndo(Pattern* pattern, const PrintTextureList& list);
    void AddPrintTextureWithUndo(Pattern* pattern, FabricShape2D* graphic);

    // ---- What the number dialogs of the 2D tools ask (PatternEditorToolDialogs.cpp) -----------
    // The drawing points become the four corners of a width x height rectangle around the centre,
    // counter-clockwise from the lower left (computed in double precision).
    void PreviewRectangle(const vec2& centre, float width, float height);
    // The drawing points become the four tips of a dart around the centre: up, left, down, right
    // by the half height and half width.
    void PreviewDart(const vec2& centre, float halfWidth, float halfHeight);
    // A graphic of the image, width x height (mm), on the pattern of the shape, centred on position
    // (usePosition) or on the last mouse position, the image in its front face of every colorway;
    // one undo step. Tried on a copy of the pattern first (its check tells what is wrong). Nothing
    // for a shape of no pattern, a curved pattern or an image that cannot be read.
    void PlaceGraphicOnPattern(Shape2D* shape, const QString& imagePath, float width, float height,
                               const vec2& position, bool usePosition);
    // The image file of the next graphic placed by a click (InsertPrintTexture).
    QString m_PrintTexturePath;
    // Puts chalk shapes on patterns as one undo step that leaves the 3D cloth alone: lists[i] holds
    // the new shapes of patternList[i] (the counts must agree), which name the pattern as their
    // parent without entering its children (the lists do not own them). Nothing ends selected; the
    // transform box stays.
    void AddChalkShapesWithUndo(std::vector<Pattern*> patternList, const std::vector<DummyShape2DList>& lists);
    // Puts one UV-guide shape on the pattern (its texture shapes and children) as one undo step that
    // leaves the 3D cloth and the selection alone; the transform box is fitted again.
    void AddTextureShapeWithUndo(Pattern* pattern, Shape2D* shape);
    // The release of the texture-shape mode: a rectangle dragged from inside a piece becomes a
    // texture shape of that piece, one undo step; one started outside every piece is refused.
    void FinishTextureShape();
    // The transform box around the movable selection, its pivot and the scale anchor at its
    // centre; with nothing selected an empty box and both at the origin.
    void FitTransformBox() override;
    // The next seam-line pair sewn by hand takes seam colour (counter mod 23).
    int m_SeamColourCounter = 0;
    // ---------------------------------------------------------------------------------------

    // ---- View set-up and queries on the picked shape (PatternEditorView.cpp) ----------------------
    // The fixed GL state of the 2D window, its clear colour the "PatternEditorColor" preference.
    void InitializeView();
    // Centres the camera on the shapes' bounds and widens it to show them with a 10 mm margin,
    // keeping its aspect; nothing for no shapes.
    void FitViewToShapes(const std::vector<Shape2D*>& shapes);
    // The same for a box of world millimetres.
    void FitViewToBox(const vec2& boxMin, const vec2& boxMax);
    void FitViewToPatterns();
    // The live selected shapes; nothing with nothing selected.
    void FitViewToSelection();
    // The patterns drawn through painter on a width x height page (printing).
    void DrawWithPainter(QPainter* painter, int width, int height);
    // The pattern of the picked shape (the graphic itself for a picked graphic), or null.
    Shape2D* GetPickedPattern() const;
    // What lies at point on the picked outline: the first seam-line pair with a side there, the
    // first thick line, the first stitch of that pair; null when there is none.
    SeamLinePair* FindPickedSeamLinePair(const vec2& point) const;
    ThickParametricLine* FindPickedThickLine(const vec2& point) const;
    SeamLineStitchPair* FindPickedSeamLineStitch(const vec2& point) const;
    Piping* FindPipingByPattern(const Pattern* pattern) const;
    // The piping whose strip the pattern is, for the layers below that know no pipings.
    Element* FindPipingOfStrip(const Pattern* strip) const override;
    const std::vector<Piping*>* GetPipings() const override { return &pipings; }
    // The lines of every piping's path, piping by piping.
    void CollectPipingLines(std::vector<ParametricLine*>& lines) const override;
    const std::vector<ButtonArbiter*>* GetButtonArbiters() const override { return &buttonArbiters; }
    bool AreButtonsShown() const override { return buttonsShown; }
    // ---------------------------------------------------------------------------------------

    // ---- Drawing of the pattern window (PatternEditorDraw.cpp) -----------------------------------
    // The whole 2D window for a width x height viewport into the current GL context: the grid, the
    // patterns in the look of the edit mode (or the mode's tool), the seams, the transform box,
    // bastings, stitches, the overlay of the edit mode and the UV guide.
    void DrawScene(int width, int height);
    // The millimetre grid (the fine one only when its cells are wider than ten pixels) and the axes.
    void DrawGrid(int width, int height);
    // The line being drawn with its guide lines, rubber segment and last point.
    void DrawInput();
    // The feedback of the edit mode drawn over the patterns.
    void DrawModeOverlay();
    // The transform box around the movable selection for a viewport width pixels wide; when it
    // moved by more than two pixels and no frame has done so since the last press or arrow key
    // (m_TransformBox.m_ResetPivot), both pivots go to its centre and the custom pivot is dropped.
    void FitTransformBoxToSelection(int width);
    // After a recorded selection change: when a corner of the box around the shapes after lies more
    // than two pixels' worth from that corner of the box before, the transform box is fitted to the
    // shapes after, its moved-pivot flag cleared, and pivot and scaling anchor put at its centre.
    void RefitTransformBoxAfterSelection(const std::vector<Shape2D*>& before,
                                         const std::vector<Shape2D*>& after) override;
    // The avatar as a flat grey silhouette behind the patterns (PatternEditorDrawLayers.cpp).
    void DrawAvatarSilhouette();
    // The stippled rectangle of a box selection while one is dragged.
    void DrawRubberBand();
    // The pairs being sewn with their length label (segment sewing), and in free sewing also the
    // shape the line being sewn lies on and the point where it would match the other side.
    void DrawSewingOverlay();
    // The work line of a stitch tool and the seam it runs along, in the modes that make them.
    void DrawStitchOverlay();
    // The paste buffer's items where a click in PastePlacement would place them.
    void DrawPastePreview();
    // The layers over everything else: the offset preview, line lengths, the distances of dragged
    // points, the pieces' names and the texts placed on them.
    void DrawLabelLayers();
    // While the 3D view's piping tool is on, every piping's path.
    void DrawPipings();
    // text (lengths already converted) at the label place beside the point (window millimetres), or
    // beside the cursor.
    void DrawLabelBeside(const vec2& point, const QString& text, const vec3& colour);
    void DrawCursorLabel(const QString& text, const vec3& colour) { DrawLabelBeside(m_CurrentPoint, text, colour); }
    // "<a - b> (<a> / <b>)" in the display unit, blue while the sides differ by less than an inch.
    void DrawSewingLabel(float a, float b);
    bool m_ShowGrid = true;
    bool m_ShowInputLength = false;
    // Seam-line pairs of different lengths are marked; their lengths are labelled.
    bool m_CheckSewingLength = false;
    bool m_ShowSeamLineLength = false;
    // Every outline line of the pieces shows its length; the pieces show their names.
    bool m_ShowLineLength = false;
    bool m_ShowPatternName = false;
    // Every piece shows the texts placed on it.
    bool m_ShowAnnotation = false;
    // What the stitch and seam tools are making, drawn as their feedback: the seam line being
    // dragged in SeamModify, the topstitch or hem being laid (shown in SegmentStitching only with
    // its preview flag), the stitch along a seam with its preview flag, and the seam it follows.
    std::unique_ptr<SeamLine> m_WorkSeamLine;
    std::unique_ptr<ThickParametricLine> m_WorkThickLine;
    bool m_ShowThickLinePreview = false;
    std::unique_ptr<SeamLineStitchPair> m_WorkStitchPair;
    bool m_ShowStitchPreview = false;
    SeamLinePair* m_StitchSeamPair = nullptr; // not owned
    // The preview of offsetting lines: entry j holds the offset shapes drawn in the frame of
    // m_OffsetPreviewPatterns[j]; the two lists always have the same length.
    std::vector<std::vector<Shape2D*>> m_OffsetPreviewShapes;
    std::vector<Pattern*> m_OffsetPreviewPatterns;
    // ---------------------------------------------------------------------------------------

    // ---- Offsetting lines into internal lines (PatternEditorOffset.cpp) -------------------------
    // The preview owns its shapes until they are committed or cleared.
    //
    // Rebuilds the preview: each run of consecutive selected outline lines of the selected patterns
    // and internal shapes (of a twin pair the first met) gets one band of the distance (mm, on the
    // other side with reverse), whose offset path becomes an internal line; a wholly selected closed
    // outline gets one closed line around it. extend lets open runs reach on to the outline's
    // neighbouring lines. A distance of exactly 0 leaves the preview as it is.
    void PreviewOffsetInternalLines(float distance, bool reverse, bool extend);
    // No pattern or internal shape is selected only in part.
    bool IsSelectionWholeShapes() const;
    // The shapes along the band's boundaries as preview lines of the source shape's pattern; the
    // band goes.
    void AddOffsetBand(std::unique_ptr<ThickParametricLine> band, Shape2D& source, float distance, bool extend);
    // The preview's lines become internal shapes of their patterns in one undo step.
    void CommitOffsetInternalLines();
    // Empties the preview, deleting its shapes with deleteShapes.
    void ClearOffsetPreview(bool deleteShapes);
    // ---------------------------------------------------------------------------------------

    // ---- Seam-tape bands and region properties around meshing (PatternEditorSeamTapeBands.cpp) ----
    // One record per internal shape of a pattern, in list order: a temporary tape shape with its
    // tape's properties, a shape with a fabric of its own (its properties when it is closed and no
    // hole), or any other shape.
    struct RegionRecord
    {
        enum Kind
        {
            Tape = 1,
            OwnFabric = 2,
            Plain = 3
        };
        int kind = Plain;
        PatternPhysicalProperty* properties = nullptr;
    };
    using RegionRecordMap = std::map<Pattern*, std::vector<RegionRecord>>;
    // Each temporary tape shape with the band's closed outline, which tells the band's inside.
    using RegionShapeMap = std::map<const Shape2D*, std::unique_ptr<Shape2D>>;
    // Each temporary tape shape with the taped line it runs along.
    using RegionLineMap = std::map<const Shape2D*, const Line*>;
    // Before meshing: a band for every taped outline or hole line of the patterns (the bands of the
    // last preparation go), the records, and the bands' outer edges as temporary internal shapes.
    void PrepareSeamTapeBands(const std::vector<Pattern*>& patternList, RegionRecordMap& records,
                              RegionShapeMap& shapes, RegionLineMap& lines);
    void AddSeamTapeRegionShapes(const std::vector<Pattern*>& patternList, RegionRecordMap& records,
                                 RegionShapeMap& shapes, RegionLineMap& lines);
    // After meshing: the triangles inside the tape bands and the fabric shapes take their properties.
    void ApplyRegionProperties(const std::vector<Pattern*>& patternList, const RegionRecordMap& records,
                               const RegionShapeMap& shapes, const RegionLineMap& lines);
    // The temporary tape shapes leave their patterns and are deleted.
    void RemoveSeamTapeRegionShapes(const std::vector<Pattern*>& patternList, RegionRecordMap& records,
                                    RegionShapeMap& shapes);
    void ClearSeamTapeBands();
    std::map<const Line*, std::unique_ptr<ThickParametricLine>> m_SeamTapeBands;
    // ---------------------------------------------------------------------------------------

    // ---- Display options, locks and drawing helpers (PatternEditorDisplay.cpp) -----------------
    // The grid and snapping options of the editor's property page. The two lengths are shown in the
    // display unit and never stored below 0.1 mm.
    bool IsGridVisible() const { return m_ShowGrid; }
    void SetGridVisible(bool on) { m_ShowGrid = on; }
    bool IsGridActive() const { return m_SnapToGrid; }
    void SetGridActive(bool on) { m_SnapToGrid = on; }
    bool IsSnappingActive() const { return m_Snapping; }
    void SetSnappingActive(bool on) { m_Snapping = on; }
    float GetGridDistanceInUnit() const;
    void SetGridDistanceInUnit(float value);
    float GetArrowKeyStepInUnit() const;
    void SetArrowKeyStepInUnit(float value);
    // The switches of the editor's property page; the mesh and picked-point ones are bits of
    // m_DisplayFlags that the 2D window's menu switches too.
    bool GetShowPatternName() const { return m_ShowPatternName; }
    void SetShowPatternName(bool on) { m_ShowPatternName = on; }
    bool GetShowBaseLine() const { return m_ShowBaseLine; }
    // The base lines are drawn through display bits 0x40 and 0x80.
    void SetShowBaseLine(bool on);
    bool GetShowLineLength() const { return m_ShowLineLength; }
    void SetShowLineLength(bool on) { m_ShowLineLength = on; }
    bool GetShowSeamLineLength() const { return m_ShowSeamLineLength; }
    void SetShowSeamLineLength(bool on) { m_ShowSeamLineLength = on; }
    bool GetShowMesh() const { return (m_DisplayFlags & kShowMeshBit) != 0; }
    void SetShowMesh(bool on) { SetDisplayBit(kShowMeshBit, on); }
    bool GetShowPickingPoint() const { return (m_DisplayFlags & kShowPickedPointBit) != 0; }
    void SetShowPickingPoint(bool on) { SetDisplayBit(kShowPickedPointBit, on); }
    bool GetShowPatternTexture() const { return (m_DisplayFlags & kShowTextureBit) != 0; }
    // The grain line switch; the lines stay drawn while EditGrainLine edits them.
    void SetShowGrainLine(bool on);
    void SetPatternTextureShown(bool on) override { SetDisplayBit(kShowTextureBit, on); }
    void SetDisplayBit(std::uint32_t bit, bool on)
    {
        m_DisplayFlags = on ? (m_DisplayFlags | bit) : (m_DisplayFlags & ~bit);
    }
    static constexpr std::uint32_t kShowTextureBit = 0x1;
    static constexpr std::uint32_t kShowMeshBit = 0x2;
    static constexpr std::uint32_t kShowPickedPointBit = 0x10;
    static constexpr std::uint32_t kShowBaseLineBits = 0x40 | 0x80;
    bool m_ShowBaseLine = true;
    bool m_ShowSeamAllowance = false;

    // The 2D window's background: nothing while a message box holds the views' drawing; otherwise
    // the scene for a width x height viewport with every GL attribute put back afterwards.
    void DrawBackground(int width, int height);
    // Every pattern's 2D mesh with its list position as GL selection name (for GL picking).
    void DrawPatternsForPicking();
    // A red point of 10 pixels on the marked mesh vertex of every piece that has one (piping strips
    // left out).
    void DrawMarkedVertices();
    // Every piece of the editor forgets its marked vertex.
    void ClearMarkedVertices();
    // The patterns of the editor's list, in order, that wear the fabric (piping strips left out).
    void GetPatternsOfFabric(const Fabric* fabric, std::vector<Pattern*>& out) const;

    // Locks or unlocks every pattern but the piping strips (every internal shape of every pattern),
    // one undo step. Locking patterns drops the textured fill, so that locked pieces show in their
    // flat colour, and leaves the outline-drawing modes 0, 1 and 17 for pattern editing; locking
    // internal shapes leaves the modes 2, 3, 4 and 18.
    void SetPatternsLocked(bool lock);
    void SetInternalShapesLocked(bool lock);
    // ---------------------------------------------------------------------------------------

    // ---- Drawing order (PatternEditorDrawingOrder.cpp) -------------------------------------------
    // Moves the selected patterns among the patterns and the selected internal shapes and graphics
    // among their pattern's children, with their symmetric twins: 0 one step forward, 1 to the front
    // (drawn last), 2 one step back, 3 to the back. One undo step, also when nothing moved.
    void ChangeDrawingOrder(int mode);
    // The pattern list and each pattern's internal-shape and graphic lists by order index.
    void SortPatternsByOrder();
    // ---------------------------------------------------------------------------------------

    // ---- Corner and curve points (PatternEditorCurvePoints.cpp) ---------------------------------
    // On the deepest selected shape's picked point: a corner joins its two lines into one curve
    // through it; a point of a curve splits the curve there (at every selected point of that curve),
    // the points becoming corners. One undo step; nothing without a picked point.
    void ConvertPickedPoint();
    // Replaces the two lines at the shape's picked point (and at the twin's point of the same place)
    // by one line of the kind, tried first on a copy of each pattern, whose check tells the user why
    // not. One undo record, pushed or appended to group; false when either shape cannot take it,
    // and then neither changed. Without a picked point nothing changes and nothing is recorded:
    // the answer is whether the shape's piece passes its check as it stands.
    bool MergeLinesAtPickedPoint(Shape2D* shape, qint32 kind, UnReMultipleOperations* group);
    // ---------------------------------------------------------------------------------------

    // ---- Hover highlighting (PatternEditorHover.cpp) ---------------------------------------------
    // With no button down: highlights what a press at point would hit (the whole selection when
    // that is already selected and Shift is up), keeps the shape in m_HoverShape and sets cursor to
    // the code the window shows.
    void HighlightAt(const vec2& point, int& cursor, bool shift);
    // Highlights the selected points and lines of every pattern.
    void RefreshShapes();
    // The seam-line pairs on the line under point light up (not over a piping pattern); the second
    // with the shape already hit, its picked line and parameter set (none: every pair goes dark).
    void HighlightSeamLinesAt(const vec2& point, float tolerance);
    void HighlightSeamLinesOn(Shape2D* hit, const vec2& point, float tolerance);
    // Every seam-line pair goes dark; also when the pointer leaves the 2D window, where no pair lies
    // under it any more: none stays lit and labelled with its lengths, nor comes back lit with an
    // undo or a redo.
    void UnhighlightSeamLinePairs();
    // The first hit of the patterns from the topmost down; its pick fields tell the point and line.
    Shape2D* PickTopmost(const vec2& point, float tolerance, bool whole, int kinds);
    // Appends everything selected that the editor holds, in this order: the placeholder shapes'
    // content, the patterns' content, the patterns' chalk shapes, each selected seam-line pair
    // followed by its selected stitches, the selected pipings.
    void CollectSelected(std::vector<Element*>& elements) const;
    // Deselects the placeholder shapes, the seam-line pairs with their stitches, the chalk shapes
    // and the editor's 2D tree.
    void DeselectSubtree();
    // ---------------------------------------------------------------------------------------

    // ---- Drag and nudge previews (PatternEditorPreview.cpp) ----------------------------------------
    // A pattern list that deletes its copies.
    struct PreviewPatternList : PatternList
    {
        PreviewPatternList() = default;
        PreviewPatternList(const PreviewPatternList&) = delete;
        PreviewPatternList& operator=(const PreviewPatternList&) = delete;
        ~PreviewPatternList() override;
        void DeleteAll();
    };
    // Discards the previews and builds new ones from the selection: the real shapes stay as they
    // are while the copies move.
    void CreateDragPreview();
    // One preview per moved item, in order: a pattern's own copy (with a copy of its twin), an
    // internal shape's, graphic's or chalk shape's counterpart inside its pattern's copy; curved
    // patterns none. A pattern copied earlier (also as a twin) is reused with its selection brought
    // up to date.
    void BuildPreviews(const std::vector<Transformer*>& items);
    void AddShapePreview(Shape2D& shape);
    // The counterpart of a moved chalk shape of pattern among the chalk shapes of its copy.
    void AddChalkPreview(Pattern& pattern, Pattern& preview, Shape2D& chalk);
    // Empties the four preview lists, deleting the copies.
    void ClearPreviews();
    // The moved items' previews and their twins' (not owned), and the pattern copies (owned).
    std::vector<Shape2D*> m_PreviewShapes;
    std::vector<Shape2D*> m_PreviewTwinShapes;
    PreviewPatternList m_PreviewPatterns;
    PreviewPatternList m_PreviewTwins;
    // The entry of m_PreviewShapes that stands for m_PickedShape; -1 for none.
    int m_PickedPreviewIndex = -1;

    // ---- Transforms of the previews and arrow keys (PatternEditorTransformPreview.cpp) ----------
    // The shapes the previews stand for, entry i for preview i.
    void GetMovableSelection(std::vector<Shape2D*>& shapes) const;
    // Puts the previews back into the state of the real shapes before a transform of kind (0
    // translation, 1 rotation, 11 none, any other a scaling): rotations and scalings restore the
    // matrices (a scaled pattern's internal shapes too), a translation the matrix of a wholly
    // selected shape or else the positions of its points and curve points.
    void ResetPreviews(int kind);
    // Applies the transform to shapes: offset (kind 0, wholly selected shapes move as a whole,
    // others only the selected points that pointKind gathers: 0 points and line ends with their
    // curve control points, 1 control points, 2 points or else selected control points), angle in
    // degrees (kind 1) or scale factors (other kinds) about pivot.
    void TransformShapes(int kind, int pointKind, const std::vector<Shape2D*>& shapes, const vec2& parameters,
                         const vec2& pivot, bool flag2);
    // Resets the previews and applies the whole transform since the start about m_ScaleAnchor.
    void TransformPreviews(int kind, int pointKind, const vec2& parameters);
    // The arrow keys move the selection's previews by m_ArrowKeyStep (the release commits); Control
    // makes the next input point of a drawn line a curve point. True when the key was used.
    bool KeyPress(int key, bool flag);
    // Control released while drawing ends curve input; true when the key was used.
    bool KeyRelease(int key);
    // The transform kind a transform-box handle drives (-1 none gives 0, a translation).
    static int GetScaleAnchorCode(int handle);
    // Every selected shape wholly selected, no internal shape without its pattern selected.
    bool IsSelectionWhollySelected() const;
    // ConstrainAlongAdjacentLines for m_PickedShape and m_CurrentPoint, on the grid when snapping,
    // its guide lines in m_GuideLines. Zero, the guide lines untouched, without a picked point or
    // line.
    vec2 ConstrainToAdjacentLines();
    // Makes each snapshot's transform again in order: kind 0 its stored moves, kind 1 a rotation
    // by m_Translation.x degrees, kind 11 nothing, other kinds a scaling by m_Translation; the
    // rotations and scalings about the pivot kept in m_Extra.
    void ApplySnapshotTransforms(int kind, const std::vector<ShapePointLine*>& snapshots);
    // Something movable other than curved patterns and buttonholes is selected, in TransformShape
    // or EditUVGuide.
    bool CanTransformSelection() const;
    // Distance of one arrow-key move (mm); an arrow-key move is under way from the first press,
    // starting at the centre of the moved shape's bounds.
    float m_ArrowKeyStep = 10.f;
    bool m_IsNudging = false;
    vec2 m_NudgeOrigin{0.f, 0.f};
    vec2 m_NudgePoint{0.f, 0.f};
    // ---------------------------------------------------------------------------------------

    // ---- Select and transform (PatternEditorSelectTransform*.cpp) --------------------------------
    // The mouse steps of the modes that select and transform with the mouse: 9 pattern edit, 12
    // change to curve, 16 edit curve points and 21 the transform box (whose UV-guide tool hands its
    // guide shape to the press). The operation of a drag is that of the transform-box handle under
    // the press (GetScaleAnchorCode): 0 move, 1 rotate about the scale anchor, 2 to 10 scale about
    // it, 11 move the pivot. The pivot is m_TransformBox.m_Pivot; its flags there: m_IsDraggingPivot,
    // m_PivotAtCentre (snapped to the box centre), m_PivotMoved (a custom pivot, also the scale
    // anchor) and m_PivotHovered; m_TransformBox.m_ActiveHandle is the handle of the press.
    //
    // The press: picks the item under point (on the guide shape alone when there is one, after
    // deselecting everything), selects it with Shift toggling and a double click taking the whole
    // outline, readies the operation of the handle, and builds the snap targets of its pattern
    // when snapping; on nothing, deselects (unless Shift) and starts a rubber band. A change of
    // the selection is recorded (UnReSelection); a selection that would break a symmetric pair is
    // put back. True: the press is always taken.
    bool SelectPress(int mode, const vec2& point, Shape2D* guide, int& cursor, bool shift, bool doubleClick);
    // A mouse move: without the plain select input a hover (highlights and cursor; cursor 11 over
    // the pivot, 25 in mode 16), else the drag previews follow the operation (constrained with
    // Shift or Control, snapped when snapping), the pivot follows a pivot drag, or the rubber band
    // grows. uvToolFlag (the UV-guide tool) only drags in mode 9 with a wholly selected
    // selection; refreshEditLists builds the previews anew. True when the previews moved.
    bool SelectDragMove(int mode, const vec2& point, int& cursor, int pointKind, bool shift, bool ctrl, bool uvToolFlag,
                        bool refreshEditLists);
    // The release: with a picked item and a non-zero offset (release minus press) applies the drag
    // to the real shapes with one undo record (UnReTranslation, UnReRotation, UnReScaling, or
    // UnReBRPivot for a pivot drag) and offset becomes the value applied; an outline that fails
    // its validation drops the edit with nothing recorded. Without a move a click on the pivot
    // switches the custom pivot, a rubber band selects what it encloses. The interaction is reset.
    // True when an edit was recorded or the pivot switched.
    bool SelectRelease(int mode, const vec2& point, vec2& offset, int pointKind, int& cursor, bool uvToolFlag,
                       bool shift, bool ctrl);
    // The value of the drag by operation from the press to m_CurrentPoint: the constrained or
    // snapped offset, the angle (x, degrees) or the scale factors. shift constrains a move to the
    // eight directions and a rotation to multiples of 45 degrees within 8; ctrl a move along the
    // lines at the picked point.
    vec2 SelectDragValue(int operation, int mode, bool shift, bool ctrl);

    // ---- Texture snapshot (PatternEditorTextureSnapshot.cpp) -------------------------------------
    // The 2D window's texture-snapshot tool is on while the webcam streams: a select press on a
    // piece switches the live picture on for every piece cut from the piece's fabric, and a press on
    // a piece that shows it saves the picture into the fabric and switches it off again.
    bool m_TextureSnapshot = false;
    // The tool's part of a select press on the picked piece. Cursor 0 once a picture was taken.
    void TextureSnapshotPress(Pattern* picked, int& cursor);
    // Each fabric takes the live picture (Fabric::liveTexture) exactly when a piece of the editor or
    // of the cloth controller that is cut from it shows it.
    void UpdateLiveImageFlags();
    // The tool ends: no piece shows the live picture and no fabric takes it.
    void ResetLiveImages();
    // The tool's cursor over the shape: 111 (the next press keeps the picture) over a piece that
    // shows the live picture, 110 (the next press shows it) over any other.
    static int TextureSnapshotCursor(const Shape2D* shape);
    // The box selection being dragged and its corners, drawn while active.
    bool m_RubberBandActive = false;
    vec2 m_RubberBandStart{0.f, 0.f};
    vec2 m_RubberBandEnd{0.f, 0.f};
    // Shift was held at the press; the last snapped move of a drag.
    bool m_ShiftAtPress = false;
    vec2 m_SnappedMove{0.f, 0.f};
    // ---------------------------------------------------------------------------------------

    // ---- Internal shapes, box selection, copied seams and stitches ---------------------------
    // Box selection (PatternEditorRubberBand.cpp). The band is the rectangle between
    // m_RubberBandStart and m_RubberBandEnd; a band shorter than 0.1 selects nothing. By edit mode:
    // SeamModify toggles the seam lines inside it, EditStitch the thick lines and seam-line stitches
    // (CollectThickLinesInRect), every other mode selects the points and lines of the patterns
    // (piping patterns left out) and their children (buttonholes left out) that are not locked; a
    // pattern enclosed whole whose twin is wholly selected is selected alone, or deselected when it
    // already was. A selection that would break a symmetric pair is put back unrecorded; any other
    // change is one UnReSelection record. Nothing without an active band.
    void FinishRubberBandSelection(bool keep) override;
    // The patterns whose bounds grown by 8 pixels lie inside the band become selected as a whole;
    // with keep each is toggled instead. A change is one UnReSelection record.
    void SelectPatternsInRubberBand(bool keep) override;
    // Appends the thick lines of the patterns and their internal shapes whose two ends lie inside
    // the rectangle (borders included); when there are none, toggles instead every seam-line stitch
    // pair with a stitch line inside it. True when anything was appended or toggled.
    bool CollectThickLinesInRect(const vec2& cornerA, const vec2& cornerB, std::vector<ThickParametricLine*>& out);

    // Seams and sub-layers among copied shapes (PatternEditorCopySeams.cpp). Sources and targets
    // are parallel lists: targets[i] is the copy of sources[i]; a shape listed twice maps by its
    // first place. The collections walk the editor's lists in order, clear out first and own
    // nothing; the copies are new pairs and records owned by the caller.
    //
    // The seam-line pairs both of whose seam lines lie on the listed patterns (internal shapes too).
    void CollectPairsBetweenPatterns(const std::vector<Pattern*>& list, SeamLinePairList& out) const;
    // The seam-line pairs both of whose seam lines lie on listed shapes.
    void CollectPairsBetweenShapes(const std::vector<Shape2D*>& list, SeamLinePairList& out) const;
    // Copies of the sub-layer records both of whose shapes are listed.
    void CollectSubLayersBetweenShapes(const std::vector<Shape2D*>& list, std::vector<SubLayer>& out) const;
    // One new record per record both of whose shapes are sources, between their targets, with its
    // direction; the others are dropped.
    static void CopySubLayersToShapes(const std::vector<Shape2D*>& sources, const std::vector<SubLayer>& layers,
                                      const std::vector<Shape2D*>& targets, std::vector<SubLayer>& out);
    // One new pair per pair both of whose seam lines lie on sources or on internal shapes of source
    // patterns, placed on the targets, with the source pair's activation; the others are skipped.
    static void CopyPairsToShapes(const std::vector<Shape2D*>& sources, const SeamLinePairList& pairs,
                                  const std::vector<Shape2D*>& targets, SeamLinePairList& out);
    // The same for internal shapes copied into target (targets are its shapes); properties and
    // stitches travel with each pair. Nothing without a target.
    static void CopyPairsToPattern(const std::vector<Shape2D*>& sources, const SeamLinePairList& pairs,
                                   const Pattern* target, const std::vector<Shape2D*>& targets, SeamLinePairList& out);

    // Internal shapes and seams with undo (PatternEditorInternalShapes.cpp). shapeLists[i] holds new
    // shapes of patternList[i], which belong to no pattern yet (the counts must agree; a pattern
    // named twice takes both lists in order). Each pattern takes its shapes as internal shapes and
    // children (selected with select), its mirror twin a linked copy of each (deselected); the new
    // pairs join the sewing with one reference each and their stitches rebuilt. One record (level
    // 5); the transform box is fitted to the selection afterwards.
    void AddInternalShapesAndSeamsWithUndo(PatternList patternList, const std::vector<Shape2DList>& shapeLists,
                                           const SeamLinePairList& newPairs, bool select);
    // The same for one shape of pattern, selected; for several patterns, selected; for shapes of one
    // pattern with the pairs that sew them, selected. Nothing without a pattern or anything to add.
    void AddInternalShapesWithUndo(Pattern* pattern, Shape2D* shape);
    void AddInternalShapesWithUndo(const PatternList& patternList, const std::vector<Shape2DList>& shapeLists);
    void AddInternalShapesWithUndo(Pattern* pattern, const std::vector<Shape2D*>& shapes,
                                   const SeamLinePairList& pairs);

    // Stitches with undo (PatternEditorStitches.cpp). Each adds one record (level 4) and leaves
    // exactly what it added selected.
    // The line (owned by the call from then on) joins its shape's thick lines.
    void AddThickLineWithUndo(ThickParametricLine* line);
    // The stitch pair joins the stitches of its seam-line pair, which becomes the current pair.
    void AddSeamLineStitchPairWithUndo(SeamLineStitchPair* stitch);
    // A topstitch along the whole outline of every selected pattern and internal shape, all in one
    // record; with only other items selected the record adds nothing, with nothing selected there
    // is none.
    void CreateStitchOnSelectedShapes();
    // A topstitch style file dropped at point (world): loaded, exchanged for an equal style the
    // style list shows, and applied there (DropStitchStyle); ignored while a progress is open, and
    // silently when the file does not load.
    void DropStitchStyleFile(const QString& path, const vec2& point);
    // The style goes to the thick line (in the stitching and hem modes and EditStitch) or the
    // seam-line stitch (in EditStitch and SeamLineStitching) under point, picked within 15 pixels,
    // and to every other selected one of its kind when it was selected (it alone otherwise); lines
    // that have the style already are left out, and nothing to change records nothing. Elsewhere the
    // user is told where styles go.
    void DropStitchStyle(TopStitchStyleProperty* style, const vec2& point, bool isNew);
    // ---------------------------------------------------------------------------------------

    // ---- The context-menu pick (PatternEditorContextMenu.cpp) ----------------------------------------
    // A release with the context-menu binding: selects what lies under point the way the edit mode
    // sees the garment (recorded as one selection step when it changed) and answers the kind of menu
    // the 2D window opens: 1 the background (and everything in placement on fabric), 15 a pattern, 17
    // an internal shape, 18 a point, 19 a line, 20 a seam line, 24 a graphic, 26 and 27 the seam and
    // stitch editing shape menus, the thick-line kinds, 32 trace, 33 seam taping, 55 and 56 the UV
    // guide; 0 for none. screenPoint places the choice between seam lines lying at point.
    int ContextMenuPick(const vec2& point, const vec2& screenPoint);
    // Step two of the pick, for the shape the mode's pick found.
    int ContextMenuKindOf(Shape2D& hit, const vec2& point, const vec2& screenPoint);
    // The pick of the mode's kinds at point within 6 pixels (the transform box's handles first when
    // the kinds hold 8); whole-only picks leave no point or line picked.
    Shape2D* PickForMenu(const vec2& point, int kinds, bool wholeOnly);
    // Point lies within 20 pixels of a side of the shown UV guide's rectangle grown by 15, between
    // the side's corners.
    bool IsOnUVGuideEdge(const vec2& point) const;
    // ---------------------------------------------------------------------------------------

    // ---- Fabrics dropped on pieces (PatternEditorFabricDrop.cpp) -----------------------------------
    // A drop at point (the pattern window's coordinates): the piece under it within 6 pixels, made the
    // only selected one when it was not selected, then its selected sibling fabric shapes take the
    // fabric (or the fabric read from the file) in one undo step. Off every piece the user is told;
    // on a graphic nothing happens.
    void DropFabric(Fabric* fabric, const vec2& point);
    void DropFabricFile(const QString& path, const vec2& point);
    // The same for the shape the 3D window found under its drop (already selected there).
    void DropFabricIn3D(Shape2D* shape, Fabric* fabric);
    void DropFabricFileIn3D(Shape2D* shape, const QString& path);
    // The shapes (those with a library fabric of their own) take the fabric; one undo step, also when
    // none changed.
    void AssignFabricToShapes(const std::vector<FabricShape2D*>& shapes, Fabric* fabric);
    // The fabric file is read (its reader reports failures, which record nothing) and given to the
    // shapes: an equal fabric of the library's list is used instead of a second copy. One undo step
    // whose selection before is before.
    void LoadFabricFileOntoShapes(const QString& path, const std::vector<FabricShape2D*>& shapes,
                                  const SelectionList& before);
    // The piece under a drop, selected as the drop asks; null (after the message) off every piece and
    // null for a graphic.
    Shape2D* PickDropTarget(const vec2& point);
    // The selected fabric shapes among the shape's siblings.
    static void CollectDropTargets(const Shape2D& shape, std::vector<FabricShape2D*>& targets);
    // Styles of the style lists given to placed trims (PatternEditorStyleDrops.cpp): the trims whose
    // style differs take it, one undo record (also when none changed).
    void AssignButtonStyle(const std::vector<ButtonHead*>& buttons, ButtonHeadStyle* style);
    void AssignButtonHoleStyle(const std::vector<ButtonHole*>& buttonHoles, ButtonHoleStyle* style);
    // A style dropped at point (world) goes to the selected trims of its kind, the trim under the
    // point becoming the only selected one when it was not; off such a trim the user is told.
    void DropButtonStyle(ButtonHeadStyle* style, const vec2& point);
    void DropButtonHoleStyle(ButtonHoleStyle* style, const vec2& point);
    // A style dropped on the trim (in the 2D or the 3D window) goes to the selected trims of its
    // kind, the trim becoming the only selected one when it was not, and always to the trim itself.
    void DropButtonStyleOn(ButtonHead& button, ButtonHeadStyle* style);
    void DropButtonHoleStyleOn(ButtonHole& buttonHole, ButtonHoleStyle* style);
    // The style of a style file of the trim's kind joins the style list and goes to the trims as a
    // dropped style of the list does; a file of the other kind, or one that cannot be read, changes
    // nothing.
    void TakeButtonStyleFile(ButtonHead& button, const QString& path);
    void TakeButtonHoleStyleFile(ButtonHole& buttonHole, const QString& path);
    // An image dropped at point becomes the texture of the fabrics of the selected pieces of the
    // kind under it, that piece becoming the only selected one when it was not; off every piece the
    // user is told.
    void DropTextureImage(const QString& path, const vec2& point);
    // The piece a drop at point lands on: the shape picked within the given pixels, kept as the
    // picked one, and its pattern (a graphic of a piece answers itself, an internal shape its piece).
    Shape2D* PickDropPattern(const vec2& point, float pixels);
    // The shape the image drops land on (picked within 12 pixels).
    Shape2D* PickImageDropTarget(const vec2& point);
    // The shape the style drops land on: the button or buttonhole whose placement mark lies nearest
    // the point within 6 pixels, as near as a fabric drop picks (placed trims have no outline of
    // their own, the shape pick would answer the piece under them), else the piece picked there.
    Shape2D* PickTrimDropTarget(const vec2& point);

    // One placement mark of a placed button or buttonhole: the trim, the index in its placement
    // list and the mark's distance from the point asked about.
    struct PlacementPick
    {
        ButtonBase* item = nullptr; // not owned
        int index = -1;
        float distance = 0.f;
    };
    // The in-use placement mark on one of the editor's pieces nearest to the point (world), among
    // every button and buttonhole of the editor; none when there is no such mark.
    PlacementPick PickPlacementMark(const vec2& point) const;
    // ---------------------------------------------------------------------------------------

    // ---- Graded sizes (PatternEditorSizes.cpp) -------------------------------------------------------
    // Every pattern, internal shape and chalk shape takes the positions of the size; with record one
    // undo step (its patterns those that have data for the size) and the main window's measure list
    // refreshed, without it the main window's size box follows. Nothing without graded sizes.
    void ChangeSize(int size, bool record) override;
    void UpdateSizeList(const QStringList& sizes) override;
    void ExchangeSizes(QStringList& names, qint32& current) override;
    // The size names of the graded import and the index of the size shown.
    QStringList m_SizeNames;
    int m_CurrentSize = 0;
    // ---------------------------------------------------------------------------------------

    // ---- Commands of the main window (PatternEditorCommands.cpp) -----------------------------------
    // A half-done operation that an undo must cancel instead: a paste waiting for its click (19)
    // always, the sewing modes (5 to 8) while seam lines are being clicked, a line or shape with a
    // point drawn, a tool while it is busy.
    bool IsOperationInProgress() const;
    // Draws every pattern's outline and internal shapes onto the painter for a page of width x
    // height: fitted to the page's width, centred, with a black cosmetic solid pen.
    void PrintPatterns(QPainter& painter, int width, int height) const;

    // ---- Copy and paste (PatternEditorPaste.cpp) ---------------------------------------------------
    // Fills the paste buffer with copies of the patterns selected whole (curved ones left out), of
    // the selected internal shapes of the other patterns (their global place baked into their points,
    // no twin), of the selected graphics (pointing at their patterns), and of the seams and sub-layer
    // records among the copied items. Nothing of the garment changes and nothing is recorded.
    void CopySelection();
    // Deletes the buffer's copies; m_PasteStackPos becomes -1.
    void ClearPasteBuffer();
    bool IsPasteBufferEmpty() const;
    // PastePlacement (19): the move puts the preview under the cursor (Shift: along the horizontal,
    // vertical or a diagonal through the items' place); the release places the buffer's patterns
    // (mirrored or as symmetric twins of their sources when asked), else its internal shapes or
    // graphics on the pattern under the cursor, as one undo step, then returns to the mode before the
    // paste whatever happened.
    bool PastePlacementMove();
    void PastePlacementRelease();
    // The placement itself, each refusal told to the user (a locked target refuses silently).
    void PlacePaste();
    void PastePatterns();
    void PasteShapesInto(Pattern& target);
    void PasteGraphicsOnto(Pattern& target);
    // The pattern of the editor a buffered copy was made from; none once it left the garment.
    Pattern* PasteSource(const Pattern& pasted) const;
    // A name no pattern, internal shape or graphic of the editor, no node of the avatar and none of
    // extra carries: the proposal's stem with a new trailing number ("Front" gives "Front_1").
    QString MakeUniqueName(const QString& proposed, const QStringList& extra) const;
    // Where the run of trailing ASCII digits of text begins (its length without one).
    static int TrailingNumberStart(const QString& text);

    PreviewPatternList m_PastePatterns;
    Shape2DList m_PasteShapes{true};
    PrintTextureList m_PastePrintTextures{true};
    // The seams among the copied patterns, then those among the copied internal shapes (owned: the
    // buffer deletes them).
    SeamLinePairList m_PasteSeamLinePairs;
    std::vector<SubLayer> m_PasteSubLayers;
    // The undo position at the last copy; -1 while the buffer is empty.
    int m_PasteStackPos = -1;
    // How the next paste places its items, and where the preview stands from the items' place.
    bool m_MirrorPaste = false;
    bool m_SymmetricPaste = false;
    vec2 m_PasteOffset{0.f, 0.f};
    // ---------------------------------------------------------------------------------------

    // ---- Editing seam lines and stitches with the mouse (PatternEditorSeamEdit.cpp) ---------------
    // SeamModify (11): a press picks the seam line under the cursor (Shift toggles it), a drag moves
    // the picked end (or the whole line) along the outline, snapping to other seam ends and to where
    // both sides of the seam are as long, and the release applies it with one record or refuses it
    // with the sewing message; a press on nothing starts a box selection.
    void SeamModifyPress(const vec2& point, const vec2& screenPoint, int& cursor);
    bool SeamModifyMove(const vec2& point, bool dragStartedNow, int& cursor);
    void SeamModifyRelease(const vec2& drag);
    // SegmentStitching (29): a topstitch over the whole outline line under the cursor.
    bool SegmentStitchingMove(const vec2& point, int& cursor);
    void SegmentStitchingPress(const vec2& point, int& cursor);
    // FreeStitching (30) and FreeHem (32): a topstitch or hem between two clicked outline positions.
    bool FreeStitchingMove(const vec2& point, int& cursor);
    void FreeStitchingPress(const vec2& point, bool doubleClick, int& cursor);
    // EditStitch (31): picks topstitches and seam-line stitches (Shift adds or toggles), drags their
    // ends (or the whole line) along the outline or the seam, applied on release with one record.
    void EditStitchPress(const vec2& point, int& cursor);
    bool EditStitchMove(const vec2& point, bool dragStartedNow, int& cursor);
    void EditStitchRelease(const vec2& drag);
    // SeamLineStitching (33): a stitch along the seam under the cursor between two clicks (two at one
    // place: the whole seam).
    bool SeamLineStitchingMove(const vec2& point, int& cursor);
    void SeamLineStitchingPress(const vec2& point, bool doubleClick);

    // The releases' edits (drag: release minus press; nothing without a move). The seam-line edit
    // answers true when it applied the candidate or the overlap check refused it (its message
    // shown), false when there was nothing to apply or the sewing check refused it (the message
    // shown and the interaction reset). The stitch edits apply without checks.
    bool FinishSeamLineEdit(const vec2& drag);
    // The typed length (mm) of the seam line being dragged: its grabbed end moves to make it that
    // long, its ends snap, and the edit is finished at point.
    bool SetSeamLineLength(const vec2& point, float length);
    bool FinishStitchLineEdit(const vec2& drag);
    bool FinishSeamLineStitchEdit(const vec2& drag);
    // The overlap check of an edited seam against the rest of the sewing; true (refused, told) when
    // it overlaps.
    bool RejectOverlappingEditedSeam(SeamLinePair* pair);

    // The stitch lines (topstitches and hems of the patterns and internal shapes, the stitch lines of
    // the seam-line stitches, while stitch lines are shown) and the seam lines (while they are shown)
    // within a 24 x 24 pixel window round point, in the order they are drawn: their ids go to
    // m_StitchHits. A line counts where it is drawn, along the outline or by its stitch rows set off
    // from it. Answers their count.
    int CountStitchesAt(const vec2& point);
    // Among the first count hits, the topstitch or hem to pick (one already selected or lit up wins,
    // else the last plain one) into m_PickedShape and its picked thick line; false when adding to a
    // selection of seam-line stitches. Without adding or keepSelection everything is deselected.
    bool PickThickLineFromHits(int count, bool adding, bool keepSelection);
    // The first hit that is a seam-line stitch's line: m_PickedSeamStitch, its shape and line picked;
    // false when adding to a selection of topstitches.
    bool PickSeamLineStitchFromHits(int count, bool adding);
    void RebuildAllSeamLineStitches();

    // ---- Unfolding (PatternEditorUnfold.cpp) ------------------------------------------------------
    // Mirrors the shape (a pattern outline or internal shape; none: the deepest selected one) across
    // its straight outline line foldLine (none: its first selected outline line) and its twin across
    // the line of the same index. Tried on a copy of the pattern first; a curved line or a failed
    // trial is refused with a message and changes nothing. With recordUndo one step is pushed;
    // without it (file loading) the shape is deselected and nothing recorded.
    void UnfoldOrMirrorShape(Shape2D* shape, Line* foldLine, bool recordUndo);

    // ---- Symmetric merge (PatternEditorSymmetricMerge.cpp) -----------------------------------------
    // The selected pattern and its twin become one piece across the pattern's first selected
    // straight outline line: the twin leaves the garment, its graphics, tacks, buttonhole points and
    // seams come over, and both meshes are kept when both halves have one. Nothing happens without a
    // twin, a selected line, or with buttons or buttonholes on either half; a curved line or a failed
    // trial on a copy is refused with a message. One undo step.
    void MergeSymmetricPair();
    // What the pattern-level merge asks of the editor: the piece or pair appended to an item record
    // (no reference taken), the twin taken out of the pattern list and the tree (not deleted), and
    // the record's items taken out of the editor's lists.
    void AppendToItems(ClothItems& items, Pattern* pattern) override;
    void AppendToItems(ClothItems& items, SeamLinePair* pair) override;
    void RemovePattern(Pattern* pattern) override;
    void RemoveItems(ClothItems& items) override;

    // ---- Holes and copies between shapes and patterns (PatternEditorShapeCopies.cpp) ----------------
    // The wholly selected closed internal shapes whose hole flag differs (with their twins) become
    // holes or internal shapes as one step; refused, every flag put back, when an owning pattern's
    // outline check fails (it tells why).
    void ConvertInternalShapes(bool toHoles);
    // The copy buffer emptied and filled with copies, in their global place and without twins, of
    // the wholly selected patterns or else their wholly selected children: as plain internal shapes,
    // or as patterns (children with an open outline skipped).
    void CopyAsInternalShape();
    void CopyAsPattern();

    // ---- Trims, tacks and chalk points bound to the meshes again (PatternEditorRebind.cpp) ----------
    // After the patterns of the list were meshed, loaded or before they are written: every tack end
    // and the chalk points of the patterns find their triangles again, then RefreshButtons.
    // fileVersion is the garment file's version when loading, all bits set otherwise.
    void RebindPatternDependants(unsigned int fileVersion, const std::vector<Pattern*>& patternList);
    // Buttons and buttonholes placed on a pattern of the list (and the editor) re-bind their points
    // and make their tacks again, the buttonholes finding their lock points; every fastened pair
    // follows. Files of version 254 or older also rebuild the button heads of the list (the
    // editor's own pattern list) from their styles.
    void RefreshButtons(unsigned int fileVersion, const std::vector<Pattern*>& patternList);
    // ---------------------------------------------------------------------------------------

    // ---- Cutting a pattern along an internal line (PatternEditorCut*.cpp) ---------------------------
    // No pattern locked, no outline line selected, and exactly one internal shape of the editor
    // selected, which is no hole.
    bool CanCutPattern() const;
    // The one selected internal shape of the editor, when its selected lines can cut its pattern
    // (refusals tell why); partner gets the pattern's twin, innerLoop whether a closed shape cuts out
    // what it encloses. Null when there is none or it cannot cut.
    Shape2D* FindCuttingShape(Pattern*& partner, bool& innerLoop);
    // The pattern of the cutting shape is replaced by one piece per region its selected lines divide
    // it into, carrying its internal shapes, chalk shapes, graphics, seams, buttons and buttonholes;
    // with sew the two sides of the cut are sewn together. One undo step.
    void CutPattern(bool sew);
    // Every internal shape (the cutting shape's runs of unselected lines, holes not consumed by the
    // cut) and chalk shape of cut copied whole onto each piece it touches; copies of internal shapes
    // keep the segments of the lines they were copied from.
    void CopyInternalShapesToPieces(Pattern& cut, const std::vector<Pattern*>& pieces, const Shape2D* cutter,
                                    const std::vector<bool>& consumedHoles);
    // Every graphic of cut but the buttonholes copied onto each piece it touches or encloses.
    void CopyGraphicsToPieces(Pattern& cut, const std::vector<Pattern*>& pieces);
    // Where a seam along cut starts a new stretch: the seam position and the segment ending there.
    struct SeamSplit
    {
        Segment* segment = nullptr;
        float position = 0.f;
    };
    // The editor's user seams touching cut, split where the pieces meet along them, as new pairs on
    // the pieces into items (segmentSet: cut's outline, hole and cutting segments); with sew also a
    // pair for every two piece lines along the same cutting segments.
    void CarrySeamsToPieces(Pattern& cut, const std::vector<Pattern*>& pieces, SegmentList segmentSet,
                            const SegmentList& cutting, ClothItems& items, bool sew);
    // False when neither side lies on cut, a side runs along the cut or a position finds no segment.
    bool CollectSeamSplits(Pattern& cut, SeamLinePair& pair, const SegmentList& segmentSet, const SegmentList& cutting,
                           std::vector<SeamSplit>& splits);
    static int FindPieceOfSegment(const Segment* segment, const std::vector<Pattern*>& pieces);
    // The piece containing point (coordinates of the segment's shape) whose internal shape holds the
    // segment.
    static bool FindPieceShapeOfSegment(const std::vector<Pattern*>& pieces, const Segment* segment, const vec2& point,
                                        int& pieceIndex, int& shapeIndex);
    static bool GetPieceSeamDirection(const Pattern& cut, bool winding, const SeamLine& line, int innerIndex);
    // The piece lines (and their shapes) along the cutting segments, two by two where they hold the
    // same segments.
    static void CollectCutLinePairs(const std::vector<Pattern*>& pieces, const SegmentList& cutting,
                                    std::vector<Line*>& lines, std::vector<Shape2D*>& shapes);
    // The placement points of buttons and buttonholes on cut move to the piece under them (the pieces
    // are the last patterns of the editor), and cut's buttonholes into that piece's graphics; one
    // record, appended to group or pushed.
    void MoveButtonsToPieces(Pattern& cut, const std::vector<Pattern*>& pieces, UnReMultipleOperations* group);
    // ---------------------------------------------------------------------------------------

    // ---- Seam-line visibility and activation, stitch-line deletion (PatternEditorSeamVisibility.cpp)
    // Each sets the flags of the pairs it considers that differ and pushes one record for them; no
    // record when none changed. "Picked pattern": pairs with a seam line on the picked shape, none
    // without one. Showing all sets only the pairs' own flag, not their seam lines'.
    void ShowSelectedSeamLines(bool show);
    void ShowSeamLinesOfPickedPattern(bool show);
    void ShowAllSeamLines();
    void ShowSelectedSeams(bool show);
    void ActivateSelectedSeamLines(bool active);
    void ActivateSeamLinesOfPickedPattern(bool active);
    void ActivateAllSeamLines();
    // Every stitch line of the picked shape's pattern, its internal shapes and graphics.
    void DeleteStitchLinesOfPickedPattern();
    // The selected stitch lines of the picked shape (recorded even with none selected), or without
    // one, of every pattern and internal shape.
    void DeleteSelectedStitchLines();
    SeamLinePairList ChangeSeamPairs(const std::function<bool(const SeamLinePair&)>& considered,
                                     const std::function<bool(SeamLinePair&)>& change);
    void PushShowHideSeamLine(const SeamLinePairList& changed);
    void PushActivateSeamLine(const SeamLinePairList& changed);
    // Calls visit on every line the stitch pick looks at, in draw order.
    void ForEachStitchLineInDrawOrder(const std::function<void(ParametricLine&)>& visit) const;
    // 1 near the line's start, 2 near its end, 3 on it (within the pick tolerance), 0 off it.
    int StitchLinePartAt(const ParametricLine& line, const vec2& point) const;
    // The fraction along the seam line under the picked seam-line stitch's picked line of the outline
    // position; -1 off it.
    float SeamFractionOfPickedStitch(float position) const;
    // The shape under point within 15 pixels, as m_HoverShape; itself when it is an outline shape
    // with a picked line, else null.
    Shape2D* PickStitchableShape(const vec2& point);
    // The scratch line of the stitch modes, made on first use.
    ThickParametricLine& WorkThickLine();

    // 1 while a seam line or thick line end is dragged, 2 while a seam-line stitch is.
    int m_DragStep = 0;
    // Where the drag started: the outline position (or the seam fraction for a seam-line stitch).
    float m_DragOffset = 0.f;
    // The direction of the free stitch being drawn is decided.
    bool m_DirectionFixed = false;
    // The seam under the cursor while a stitch is laid along it, and where the stitch starts.
    SeamLinePair* m_HoveredSeamPair = nullptr; // not owned
    float m_StitchStartFraction = 0.f;
    // The seam-line stitch the press picked and the part of it (1 start, 2 end, 3 whole).
    SeamLineStitchPair* m_PickedSeamStitch = nullptr; // not owned
    int m_PickedStitchPart = 0;
    // The ids of the lines the last stitch pick found, in draw order.
    std::vector<quint32> m_StitchHits;
    // ---------------------------------------------------------------------------------------

    // ---- Deleting (PatternEditorDelete.cpp, PatternEditorDeleteShapes.cpp) --------------------------
    // The one delete command of the pattern window. In SetSubLayer and EditButton the tool deletes
    // what it has selected (its answer is returned); in EditSeamTaping the tape comes off the selected
    // lines. Otherwise, after the main frame was asked to delete each selected fabric it may, the
    // first that applies: the last point of a line being drawn; in the sewing modes the last step of
    // a one-to-many sewing (or the sewing, or the selected seams when none is under way); in
    // EditCurvePoint a selected curve point (a shape left too small goes whole); the selected
    // seam-line pairs; the selected thick lines; the selected seam-line stitches; else the selected
    // pipings (with their strips), points, lines, internal shapes, graphics and patterns, tried on
    // preview copies first: an outline that would not validate refuses everything. One undo record
    // per change. False in all modes but the two tool modes.
    bool DeleteSelection();
    // Takes the selected seam-line pairs out of the sewing with one record; nothing when none is.
    void DeleteSelectedSeamLinePairs();
    bool HasSelectedThickLine() const;
    // Per pattern, then per internal shape: a shape with selected thick lines goes to shapes with a
    // copy of its thick-line list, and its selected thick lines leave it (not deleted).
    void DeleteSelectedThickLines(std::vector<Shape2D*>& shapes, std::vector<ThickParametricLineList>& snapshots);
    bool HasSelectedSeamLineStitch() const;
    bool HasSelectedPiping() const;
    // The main frame's 2D view redraws.
    void RedrawView();
    // Takes back the last line of a one-to-many sewing: a line still being drawn goes, then the last
    // finished one, the single side shared out over the lines left.
    void TakeBackSewingStep();
    // Tapes (on) or untapes the selected lines of the selected outlines and holes, and their twins'
    // lines at the same places, as one undo step; nothing changed records nothing.
    void SetSeamTapingOfSelectedLines(bool on);
    // The press of EditSeamTaping: the line under point is selected (Shift adds), or a box
    // selection starts on empty ground; the release tapes what ended selected.
    void SeamTapingPress(const vec2& point, int& cursorCode, bool doubleClick);

    // In EditCurvePoint: the first selected control point of the shape's first line that has one is
    // deleted, tried first on the previews (their outlines must validate). A quadratic curve becomes
    // straight; a cubic curve through points loses that point, the twin line the point at the same
    // place. tooFew is set, and nothing changes, when a closed outline of a single line would keep
    // fewer than two control points. The record is pushed, or appended to group. True when deleted.
    bool DeleteSelectedCurvePoint(Shape2D* shape, bool& tooFew, UnReMultipleOperations* group);
    // The pattern (with everything tied to it) or the internal shape leaves the editor, one record.
    void RemovePatternWithUndo(Pattern* pattern);
    void RemoveInternalShapeWithUndo(Pattern* pattern, Shape2D* shape);
    // Adds made (its lines laid, no strip yet) to the garment as one undo step: it gets its strip
    // and the pairs that sew it on and becomes the only selection. False, nothing added, when its
    // strip could not be made.
    bool AddPipingWithUndo(std::unique_ptr<Piping> made);
    // Deletes the selected points, lines, internal shapes, graphics, chalk shapes and patterns (a
    // pattern that goes takes its twin; locked patterns stay) with every item tied to them, as one
    // record pushed or appended to group. itemsBefore and selectionBefore are the caller's, taken
    // before its delete began; takenPipings are pipings the caller already took out of the editor,
    // which the record keeps. Nothing deleted records nothing.
    void DeleteSelectedPatterns(const ClothItems& itemsBefore, SelectionList selectionBefore,
                                UnReMultipleOperations* group, const std::vector<Piping*>& takenPipings = {});
    // The removal behind it: the patterns that go into removed, snapshots of what the others lose,
    // then the orphaned items.
    // A point taken out on its own (both neighbours stay) joins the two lines at it into one; the seam
    // lines, stitches and pipings ending on them move onto that line, their placements before going
    // to placements for the record.
    void RemoveSelectedItems(std::vector<UndoPatternAndShape>& patternSnapshots,
                             std::vector<UndoShapePointLine>& shapeSnapshots, ClothItems& removed,
                             std::vector<ParametricLineForUndo>& placements);

    // The state a change of the pattern set starts from, for its one undo record: the selection and
    // the items the caller took, and the 2D tree, fabric list and topstitch style list as they are.
    struct PatternSetBefore
    {
        PatternSetBefore(SelectionList selectionBefore, const ClothItems& itemsBefore);
        SelectionList selection;
        ClothItems items;
        std::unique_ptr<HierarchyDeposit> hierarchy;
        FabricLibrary fabrics;
        TopStitchStylePropertyLibrary styles;
    };
    // The same with the selection and items as they are now.
    PatternSetBefore TakePatternSetBefore() const;
    // Pushes (or appends to group) one pattern-set record from before to now, with the snapshots,
    // the items added and removed, the twin links the change dissolved and the placements before of
    // the parametric lines it moved.
    void PushPatternSetChange(PatternSetBefore before, std::vector<UndoPatternAndShape> patternSnapshots,
                              std::vector<UndoShapePointLine> shapeSnapshots, const ClothItems& added,
                              const ClothItems& removed, const SymmetricPairList& unlinked,
                              UnReMultipleOperations* group, std::vector<ParametricLineForUndo> placements = {});

    // ---- Items left without their patterns (PatternEditorRemoveOrphans.cpp) ---------------------
    // Each walks its list from the front and moves the entries that fail into removed, in the order
    // found (the lists keep the order of the rest); nothing is deleted.
    bool ContainsPattern(const Pattern* pattern) const;
    // The seam line's shape lies in the editor's tree and its outline holds its start and end lines.
    bool IsSeamLineOnEditorShape(const SeamLine& line) const;
    // Pairs one of whose seam lines fails the test above; the pairs a piping made for itself are only
    // taken out.
    void RemoveInvalidSeamLinePairs(SeamLinePairList& removed);
    // Pipings along a pattern that left, then pipings whose own seams left the editor, each with its
    // strip (out of the tree and the pattern list).
    void RemoveOrphanPipings(std::vector<Piping*>& removed);
    void RemoveOrphanSubLayers(std::vector<SubLayer>& removed);
    // Tacks with an end on a pattern that left.
    void RemoveOrphanBastings(std::vector<Basting*>& removed);
    // Buttons with a point in use on a pattern that left (out of the tree and the pattern list).
    void RemoveOrphanButtons(PatternList& removed);
    // Fastenings whose button or buttonhole (or the pattern under either) left.
    void RemoveOrphanButtonArbiters(std::vector<ButtonArbiter*>& removed);
    // All of them in their order: pairs, pipings, pairs again (a strip that left takes its seams),
    // sub-layers, bastings, buttons, fastenings.
    void RemoveItemsOfMissingPatterns(ClothItems& removed);
    void RemoveItemsOffOutlines(ClothItems& removed) override { RemoveItemsOfMissingPatterns(removed); }
    // ---------------------------------------------------------------------------------------

    // ---- Mouse dispatch, drawing by clicks and adding points -----------------------------------
    // The 2D window's mouse events (PatternEditorMouse.cpp). viewPoint is in view pixels, worldPoint
    // in millimetres, screenPoint in screen pixels; cursorCode receives the code of the cursor the
    // view shows next. Each runs its input step first (panning, zooming, the context-menu binding,
    // grid snapping) and then the step of the edit mode, or of the placement tool while the
    // application places patterns on the fabric. The move answers whether the view is to redraw;
    // the release answers the kind of context menu to open (0 none).
    void MousePress(const vec2& viewPoint, const vec2& worldPoint, int& cursorCode, bool doubleClick,
                    const vec2& screenPoint);
    bool MouseMove(const vec2& viewPoint, const vec2& worldPoint, const vec2& worldDelta, bool buttonHeld,
                   int& cursorCode);
    int MouseRelease(const vec2& worldPoint, const vec2& screenPoint, int& cursorCode, bool rightButton);
    // Pick reaches in world units: 6 pixels; 6 pixels but at least 0.55 (clicks on points).
    float PickTolerance() const { return PixelTolerance(6.f); }
    float ClickTolerance() const;
    // After a change of the selection from before: a change that broke a symmetric pair puts the
    // selection back (nothing recorded); an unchanged selection records nothing, and with
    // updateCurrent names its first element as the main window's current one; any other change is
    // one UnReSelection record. True when the selection after the change (before any putting back)
    // is empty.
    bool RecordSelectionStep(const SelectionList& before, bool updateCurrent);
    // A box selection starts at point (both corners there).
    void StartRubberBand(const vec2& point);
    // The input step's state between events: 0 none, 1 panning, 2 zooming.
    int m_Navigation = 0;
    // Shift at the last press or move; set by every press and taken by the drawing.
    bool m_ShiftHeld = false;
    bool m_FreshPress = false;
    // The tool of placement on the fabric: while the application is in that mode it receives every
    // press, move and release (none when nothing made one).
    std::unique_ptr<PatternWindowAction> m_PlacementAction;

    // Points on lines and curves (PatternEditorAddPoints.cpp).
    // A new outline point at the pick of m_PickedShape (an outline shape with a picked line that
    // is no cubic Bezier), at least 0.55 mm from the ends of a curve through points or from every
    // point of the shape otherwise; true when inserted.
    bool AddPointOnPickedLine() override;
    // Inserts points at the shape's pick (its split positions, or the picked position) and at the
    // same positions of its twin, as one undo step (appended to group when given): refused (false,
    // nothing changed) when a position lies within 0.55 mm of the picked line's ends or when a
    // scratch copy of the pattern with the points fails the outline check, which tells the user.
    bool InsertPointsWithUndo(Shape2D* shape, UnReMultipleOperations* group);
    // Typed splits of the picked line (PatternEditorLineSplit.cpp), previewed on the picked shape:
    // fractions are of the line's length from its start, and no split point may lie within
    // 0.55 mm of either end of the line. Each returns false, the preview as it was, when it
    // refuses (also without a picked shape or line).
    // One split point at fraction f: the picked position and the picked parameter.
    bool SetSplitRatio(float f);
    // n equal parts: n - 1 split points.
    bool PreviewUniformSplit(int n);
    // Parts of fraction f counted from the start, or from the end when reverse (the remainder
    // part then lies at the start); the last part is at least 0.55 mm long.
    bool PreviewSplitByLength(float f, bool reverse);
    // Splits the picked line at the preview, one undo step; refused for piping, for a cubic Bezier
    // line, and for a single point too close to the line's ends (a curve through points) or to
    // any point of the shape (other lines).
    bool ApplyLineSplit() override;
    // The press of PointAdd: a point on the line under m_PressPoint, or the message why not.
    void PointAddPress(int& cursorCode);
    // The move of PointAdd: the line under point lights up where a point could go.
    bool PointAddMove(const vec2& point, int& cursorCode);
    // The presses of ChangeToCurve (bends the straight line under the press, else selects) and
    // EditCurvePoint (picks a point, else puts a curve point on the line under the press).
    void ChangeToCurvePress(int& cursorCode);
    void EditCurvePointPress(int& cursorCode);

    // Drawing by clicks (PatternEditorDrawByClicks.cpp): polygon patterns and internal polygons
    // point by point, rectangles, darts and circles in one press-drag-release that the 2D window
    // completes from m_InputPoints after the release.
    static bool IsDrawingMode(int mode);
    // The press of a drawing mode at point (after the input step); internal shapes must start
    // inside a pattern, else the user is told and the gesture is dropped.
    void DrawingPress(const vec2& viewPoint, const vec2& point, int& cursorCode);
    // A point of a polygon pattern at m_PressPoint: none near the last point; near the first of
    // three or more points the polygon closes into a new pattern, added with one undo step when
    // its outline is valid; the drawing ends either way.
    void AddPolygonPatternPoint();
    // The move: the rubber line of the polygon modes snaps to its ends (constrained with Shift),
    // a rectangle's or dart's corners follow the drag. True for the drawing modes.
    bool DrawingMove(const vec2& point, bool buttonHeld, int& cursorCode);
    // With snapping on, the rubber point of an internal polygon moves onto the outline of the
    // pattern under point; the first move over a pattern builds its snap targets.
    void SnapRubberPointToPattern(const vec2& point);
    // The first of the four corners stays, the opposite one goes to corner (square: the longer
    // side wins, the signs of the drag kept).
    void DragRectangle(const vec2& corner, bool square);
    // A gesture that clicked nothing is forgotten.
    void DrawingRelease();
    // False, after the message and dropping the gesture, when m_PressPoint is on no pattern.
    bool StartInsidePattern();

    // The press of the trace mode: the line under point is selected (a double click selects the
    // chain it belongs to), nothing under it starts a box selection; the change is recorded.
    void TracePress(const vec2& point, int& cursorCode, bool doubleClick);
    // ---------------------------------------------------------------------------------------

    // ---- Sewing with the mouse, command transforms and key release ------------------------------
    // Commands that move, turn, mirror or scale the selection (PatternEditorCommandTransforms.cpp).
    // Each acts only when the deepest selected node of the editor's tree is a shape and makes one
    // undo record from point-and-line snapshots; true when it pushed one.
    //
    // Moves the selection by offset (the end of an arrow-key move, already tried on the previews).
    bool TranslateSelection(const vec2& offset);
    // Turns the selection by degrees (positive to the left) about the transform box's pivot; a turn
    // that leaves an outline of the turned previews invalid is refused with the outline's message.
    bool RotateSelection(float degrees);
    // Scales the selection by factors about the scale anchor (kind 10 with factors (-1, 1) or
    // (1, -1) mirrors it; the scale dialog's percentages / 100 with the kind of its handle); refused
    // as a turn is.
    bool ScaleSelection(int kind, const vec2& factors);
    // One snapshot per selected pattern and, of each pattern not wholly selected, per selected child
    // shape (a graphic or buttonhole only when wholly selected, unless includePartlyGraphics), taken
    // before a transform of kind (0 move, 1 turn, others scale) by value (offset, degrees as x, or
    // scale factors) about centre, as ApplySnapshotTransforms makes it.
    void CollectPointEditSnapshots(bool includePartlyGraphics, std::vector<ShapePointLine>& snapshots,
                                   const vec2& value, int kind, const vec2& centre);
    // Calls visit on each selected pattern (child false), then on each selected child shape of every
    // pattern not wholly selected (child true; a graphic only when wholly selected, unless
    // includePartlyGraphics): the shapes a point edit of the selection moves, in that order.
    void ForEachPointEditShape(bool includePartlyGraphics, const std::function<void(Shape2D&, bool child)>& visit);
    // The deepest selected node of the editor's tree, when that is a shape; else null.
    Shape2D* GetDeepestSelectedShape() const;

    // Sewing with the mouse (PatternEditorMouseSewing.cpp). The segment modes (5 one line to one,
    // 6 one to several) and the free modes (7, 8) share the pending pairs (m_SewingPairs), the
    // sewing step (m_FinishedLineCount: lines or stretches chosen so far) and, in free sewing, the
    // clicks (m_SewingClicks, an odd count while a stretch is open). Shift in modes 5 and 7 sews
    // one to several. The world point is in millimetres; cursor receives the code the 2D window
    // shows (20 segment sewing, 21 free sewing). True when the step was taken.
    bool SewingMove(const vec2& point, bool shift, int& cursor);
    bool SewingPress(const vec2& point, bool shift, bool doubleClick, int& cursor);
    // The same from the 3D window, which finds what is under the cursor on the garment itself:
    // hover is the shape whose line the cursor is over, its picked line and parameter set (null off
    // every line), point the place of the cursor on the pattern layout (mm), near the reach of the
    // seam highlight and snap that of the snapping, both in mm at the cursor. False outside the
    // sewing modes.
    bool SewingMoveOnGarment(Shape2D* hover, const vec2& point, float near, float snap, bool shift, int& cursor);
    bool SewingPressOnGarment(Shape2D* hover, const vec2& point, float near, float snap, bool shift, bool doubleClick,
                              int& cursor);
    // The stretch being drawn follows the hovered outline (m_HoverShape with its picked line and
    // parameter), its end snapping within tolerance (mm) to line ends, to the ends of the garment's
    // and the pending seam lines and, one to several, to where the stretches would match the single
    // side; the direction on a closed outline is fixed by the first move that leaves the start.
    void UpdateFreeSewingLine(float tolerance);
    // For the length dialog: a the length (mm) of the line being sewn (free sewing) or of the seam
    // line picked in SeamModify, b the length of the dragged work line (SeamModify), point the
    // global middle of the line. False when there is nothing to tell.
    bool GetSewingLengthInfo(float& a, float& b, vec2& point) const;
    // The snap reach of the sewing modes: the "PixelSizeForSeamLineSnapping" pixels, at least 0.55.
    float SewingSnapTolerance() const;
    // The steps behind SewingMove and SewingPress: the segment modes' move and press, the shape
    // under point with a picked line (PickNearest over the editor's tree; in free sewing with a
    // stretch open only the stretch's shape), a seam line over the whole of picked (forward from 0
    // to 1 or backward from 1 to 0) in the seam colour of colourIndex, and the finish that adds
    // copies of the pending pairs with one undo step, or refuses them with the sewing message,
    // resetting the interaction either way (true when they were added).
    // The move's step with the shape under the cursor (SewingHover: false when segment sewing has
    // no line under the cursor, so that no seam lights up) and the free modes' press with it; while a
    // stretch is open only the stretch's shape (OpenStretchShape) takes the cursor.
    bool SegmentSewingMove(Shape2D* hover, float near, bool shift);
    bool SegmentSewingPress(bool shift);
    bool SewingHover(Shape2D* hover, float near, float snap, bool shift, int& cursor);
    bool FreeSewingPress(Shape2D* hover, const vec2& point, float snap, bool shift, bool doubleClick);
    Shape2D* OpenStretchShape();
    bool IsSegmentSewing() const;
    bool IsFreeSewing() const;
    Shape2D* PickSewingShape(const vec2& point, float tolerance);
    Shape2D* PickFreeSewingShape(const vec2& point, float tolerance);
    static void SetWholeSewnLine(SeamLine& line, Shape2D& shape, Line& picked, bool forward, int colourIndex);
    bool AddPendingSeamsOrRefuse();
    // The drawing and the length label of segment sewing read the pending pairs through
    // pendingSeamLinePairs.
    void MirrorPendingSeamLinePairs();

    // The part of KeyRelease that finishes interactions (PatternEditorKeyRelease.cpp): in the trace
    // mode Return or Enter traces the selection as internal shapes; in the sewing modes Return,
    // Enter or, in modes 5 and 7, Shift finishes one-to-several sewing once two lines are chosen
    // (the preview pair dropped, the pairs added with one undo step or refused with the sewing
    // message); an arrow key ends an arrow-key move: an outline of the moved previews that fails its
    // check drops the move, else the selection moves by the keys' distance with one undo step and
    // the pivot (and the custom scale anchor) moves with it. No value when the key is left to the
    // rest of KeyRelease, else whether it was used.
    std::optional<bool> FinishOnKeyRelease(int key);
    // ---------------------------------------------------------------------------------------

    // ---- Moving, turning and scaling fabric textures and grain lines (PatternEditorTexture*.cpp) --
    // What the texture and grain-line modes keep from the press of a frame handle to its release.
    // Entry k of the five start lists is the value before the gesture of shapes[k] on face faces[k]
    // (a shape comes once per textured face, faces in the order 0, 1, 2).
    struct TextureDragState
    {
        int activeHandle = 9; // 0 to 7 scale, 8 turn, 9 move
        vec2 lastPosition{0.f, 0.f};
        float handleAngleAtPress = 0.f; // degrees
        float rotationAtPress = 0.f;    // degrees
        std::vector<FabricShape2D*> shapes;
        std::vector<int> faces;
        std::vector<vec2> startOrigins;
        std::vector<vec2> startBaseSizes;
        std::vector<vec2> startNormalSizes;
        std::vector<vec2> startSpecularSizes;
        std::vector<float> startAngles;
        vec2 scaleFactors{1.f, 1.f};
        // The bounds of the picked shape at the press; its centre is the picked shape's pivot.
        BoundingRectangle box;
        // The first entry of the shape in the start lists, or -1.
        int EntryOf(const FabricShape2D* shape) const;
    };

    // The press, move and release of edit modes 13 (texture) and 39 (grain line): a press on a
    // handle of the frame shown keeps the picked pattern, elsewhere picks (and selects) again and puts
    // the frame there; a drag moves, turns or scales the texture of the shapes sharing the
    // selection's fabrics, and the release records what changed as one undo step.
    void TexturePress(const vec2& point, int& cursorCode);
    bool TextureMove(const vec2& point, bool buttonHeld, int& cursorCode);
    void TextureRelease(const vec2& drag);
    // Whether the shape takes texture edits in the edit mode: in mode 13 a fabric shape whose
    // current-colorway front material has a base texture, in mode 39 any pattern.
    bool IsTextureEditable(const Shape2D* shape) const;
    // The shapes a gesture on the handle applies to: for a scale handle every shape sharing a fabric
    // with the selection, else the selected fabric shapes of the 2D scene.
    void CollectTextureEditShapes(Shape2D* pattern, int handle, std::vector<FabricShape2D*>& out) const;
    // The cursor for a frame handle: turning, moving (by mode), or a resize cursor by the angle of the
    // point about the frame's centre.
    static int TextureHandleCursor(int handle, float angle, int mode);
    // Snaps a turn since the press to the nearest multiple of 45 degrees when it lies within 5 of it.
    static float SnapTextureTurn(float turn);

    // One step of a handle drag: the body moves the texture origin of the selected fabric shapes by
    // offset, handle 8 turns their grain about their centres by the turn of the handle since the
    // press (snapped with Shift), the others scale their textures by the frame's stretch.
    void DragTextureHandle(Shape2D* picked, const vec2& point, const vec2& offset, int face, int handle);
    // The sizes of the shape's textures (base, normal and specular maps) become their sizes at the
    // press times the factors, about the centre of the frame's box; factors (1, 1) give the start
    // sizes back.
    void ApplyTextureScale(FabricShape2D* shape, const vec2& factors);
    // Records the texture transform of the shapes that share the shape's fabric as one undo step.
    void CommitTextureScale(FabricShape2D* shape);
    // Percent of the shape's base texture size against its size at the press, and its current size
    // ((1, 1) without a texture); zeros for no shape or a shape that was not recorded at the press.
    void GetTextureScaleFeedback(FabricShape2D* shape, vec2& percent, vec2& size);
    // The transform box's scale of the current drag in percent and the box's extent (the whole
    // selection) scaled by it; zeros while no shape is being scaled.
    void GetTransformBoxScale(vec2& percent, vec2& size);

    // The frame shown and hit-tested, and the frame being dragged.
    TextureEdit m_TextureEdit;
    TextureEdit m_TextureDrag;
    TextureDragState m_TextureDragState;
    // ---------------------------------------------------------------------------------------

    // ---- Commands on seams, points, textures, layers and trims of the 2D window's menus -----------
    // (PatternEditorSeamReverse.cpp, PatternEditorTextureFlip.cpp, PatternEditorAlignPoints.cpp,
    // PatternEditorDragDistance.cpp, PatternEditorLayerClone.cpp, PatternEditorPipingReplace.cpp,
    // PatternEditorOldSeamIndices.cpp, PatternEditorDeleteShapes.cpp)
    // Each selected pair's first seam line runs the other way over the same stretch; one undo step
    // when any pair was selected.
    void ReverseSelectedSeamLines();
    // The stitch style of every selected seam line of a selected pair runs the other way; one undo
    // step when any line changed.
    void ReverseSelectedStitchDirections();
    // Mirrors the base textures (left to right, or top to bottom) of the fabrics of the selected
    // fabric shapes once per fabric face, with one undo step; nothing without a textured entry.
    void FlipFabricTextures(bool horizontally);
    // Takes the base texture off every face in use of the selected patterns' fabrics and off the
    // selected graphics' fabrics, with one undo step; nothing when nothing qualifies.
    void DeleteFabricTextures();
    // Lines up the selected points and the control points of selected lines on the horizontal
    // (alongXAxis) or vertical line through the last picked point, with one undo step; refused with
    // a message when two points would meet or a shape is wholly selected, moved back when a
    // selected pattern's outline becomes invalid.
    void AlignSelectedPoints(bool alongXAxis);
    // At least two outline points are selected among the shapes a point edit would move.
    bool CanAlignSelectedPoints();
    // During a point drag: the move of the first marked point of the picked shape from its real
    // place to its preview's (global); false when no point drag is under way.
    bool GetPickedPointOffset(vec2& offset) const;
    // Finishes a point drag at distance (mm) along the unit direction from the places before the
    // drag, validated and recorded as one move; an invalid outline abandons the drag.
    void MovePreviewByDistance(const vec2& direction, float distance, float current);
    // A copy of each wholly selected pattern, offset by (50, -50) and sewn to its source along the
    // whole outline and along each internal shape, added with its seams as one undo step.
    void CloneAsLayer();
    void SewClonesToSources(const std::vector<Pattern*>& sources, const std::vector<Pattern*>& clones,
                            SeamLinePairList& pairs);
    void SewWholeOutlines(Shape2D* source, Shape2D* clone, SeamLinePairList& pairs);
    // Takes the selected tacks out of the basting list as one undo step; false, recording nothing,
    // when none is selected.
    bool DeleteSelectedBastingsWithUndo();
    // The button fastened in the buttonhole, and the buttonhole the button is fastened in; null
    // when there is none.
    ButtonHead* FindButtonOfButtonHole(const ButtonHole* hole) const;
    ButtonHole* FindButtonHoleOfButton(const ButtonHead* button) const;
    // Swaps the old pipings (with their strips) for the new, newly built ones, carrying the hide,
    // width and particle-distance settings, the fabric, the frozen or deactivated state and the
    // mesh kind over from the old, and removes what depended on the old strips: one undo step.
    void ReplacePipingsWithUndo(const std::vector<Piping*>& oldPipings, const std::vector<Piping*>& newPipings);
    // After reading a garment file of an old version: the mesh vertex lists of seam lines on
    // internal shapes sewn to a pattern are walked again from the geometry.
    void RebuildInternalSeamLineIndices() override;
    // ---------------------------------------------------------------------------------------

private:
    // The copy of pattern among the previews, taken over from the twin copies when it was made as
    // a twin; null when there is none.
    Pattern* FindOrMovePreview(Pattern& pattern);
    // A new copy of pattern (listed as a moved item when listAsShape) and of its twin.
    Pattern* MakePreview(Pattern& pattern, bool listAsShape);
    // The picked line's position mapped onto the picked shape's whole outline; -1 without one.
    float PickedOutlinePosition() const;

    // Every bug report ends with the undo stack of the library's editor, when there is one.
    static void PrintLibraryEditorUndoStack(QByteArray& out)
    {
        if (const PatternEditor* editor = Library::GetPatternEditor())
            editor->DumpUndoStack(out);
    }

    // Gives the style to every item that has another (telling the user where styles go when there is
    // no item) and, with recordUndo and a change, pushes one record of each changed item's style
    // before and after: by position in the
    // style list when the style is shown there, else by pointer (the record then lists the style).
    template <typename ByPosition, typename ByPointer, typename Item, typename Current, typename Give>
    void AssignStyleTo(TopStitchStyleProperty* style, const std::vector<Item*>& items, bool recordUndo,
                       const char* emptyText, Current current, Give give)
    {
        if (items.empty()) {
            ShowMessage(QCoreApplication::translate("PatternEditor", emptyText));
            return;
        }
        // Items that have the style already are left out; with none left nothing is recorded.
        std::vector<Item*> changed;
        std::vector<TopStitchStyleProperty*> before;
        for (Item* item : items) {
            if (item == nullptr || current(*item) == style)
                continue;
            changed.push_back(item);
            before.push_back(current(*item));
            give(*item);
        }
        if (!recordUndo || changed.empty())
            return;
        const TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList();
        const bool shown = style != nullptr && style->IsVisible() && list != nullptr &&
                           std::find(list->begin(), list->end(), style) != list->end();
        if (!shown) {
            PushBackUndoStack(std::make_unique<ByPointer>(
                this, std::move(before), std::vector<TopStitchStyleProperty*>(changed.size(), style), changed));
            return;
        }
        std::vector<int> positionsBefore;
        for (TopStitchStyleProperty* old : before)
            positionsBefore.push_back(old != nullptr ? Library::GetTopStitchStyleListIndex(old) : -1);
        PushBackUndoStack(std::make_unique<ByPosition>(
            this, std::move(positionsBefore),
            std::vector<int>(changed.size(), Library::GetTopStitchStyleListIndex(style)), changed));
    }
};

} // namespace Velira
