#pragma once

#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

class ClothItems;
class ParametricLine;
class Pattern;
class SeamLinePairList;
class SeamLineStitchPair;
class ThickParametricLine;
class TopStitchStyleProperty;
class UnReFunction;
struct PatternImportOption;

// What the library asks of the 2D pattern editor, which sits above it: the editor implements it
// and registers itself while it lives. Without a registered editor the library records no undo
// steps and assigns no styles.
class IPatternEditorLink
{
public:
    virtual ~IPatternEditorLink() = default;

    // The editor's pattern pieces in order and its seam-line pairs (not owned).
    virtual const std::vector<Pattern*>& GetPatterns() const = 0;
    virtual SeamLinePairList* GetSeamLinePairs() = 0;

    // Pushes the record onto the editor's undo stack (dropping the redo tail).
    virtual void PushBackUndoStack(std::unique_ptr<UnReFunction> record) = 0;
    // The avatar changed: the avatar's undo records leave the stack.
    virtual void RemoveAvatarUndoRecords() = 0;
    // The 2D editor's edit mode, which the 3D window's vertex and button tools switch along with
    // their own (-1 for an editor that has none).
    virtual int GetEditMode() const { return -1; }
    virtual void SetEditMode(int /*mode*/) {}
    // Brings the 3D cloth in line with every edit so far (full) or with the latest (incremental).
    // False when the seams could not be rebuilt.
    virtual bool SynchronizeWith3D(bool full) = 0;
    // The full synchronisation when a 2D edit has not reached the 3D cloth yet; nothing when the
    // cloth shows every edit already, so that a command that only needs the cloth current (an
    // export) keeps it as it is, with its recording, its simulation state and its picks.
    virtual void SynchronizePendingWith3D() { SynchronizeWith3D(true); }

    // Appends every selected parametric line of every piece and of each piece's internal shapes.
    virtual void CollectSelectedThickLines(std::vector<ParametricLine*>& lines) const = 0;
    // Appends every selected seam-line stitch pair of every seam-line pair of the editor.
    virtual void CollectSelectedSeamLineStitches(std::vector<SeamLineStitchPair*>& pairs) const = 0;

    // Give the style to the line(s) or to both stitch lines of the pair(s); with recordUndo one undo
    // step for the call. An empty (or null) target tells the user where styles go instead.
    virtual void AssignTopStitchStyleToLine(TopStitchStyleProperty* style, ThickParametricLine* line, bool flag,
                                            bool recordUndo) = 0;
    virtual void AssignTopStitchStyleToLines(TopStitchStyleProperty* style,
                                             const std::vector<ThickParametricLine*>& lines, bool flag,
                                             bool recordUndo) = 0;
    virtual void AssignTopStitchStyleToSeamLineStitch(TopStitchStyleProperty* style, SeamLineStitchPair* pair,
                                                      bool flag, bool recordUndo) = 0;
    virtual void AssignTopStitchStyleToSeamLineStitches(TopStitchStyleProperty* style,
                                                        const std::vector<SeamLineStitchPair*>& pairs, bool flag,
                                                        bool recordUndo) = 0;

    // ---- Garment files ------------------------------------------------------------------------
    // The save mode stored with the garment (the save command sets 3 before writing).
    virtual int GetSaveMode() const = 0;
    virtual void SetSaveMode(int mode) = 0;
    // The number of records on the undo stack, done or undone.
    virtual int GetUndoRecordCount() const = 0;
    // Appends the editor's item lists to items (the same pointers; no reference taken).
    virtual void CollectClothItems(ClothItems& items) const = 0;
    // The item block of the garment stream: the pattern list, the seam-line pairs, then the
    // garment's other item lists and the editor's UV guide. False when the stream failed.
    virtual bool WriteGarmentItems(FILE* stream) = 0;
    // With a stream, reads the colorway, fabric, button and buttonhole style, topstitch style and
    // item blocks of a garment stream of the version into the editor and the library; the option's
    // addToScene flag merges instead of replacing, its source path names the garment file (style
    // and texture files are looked for beside it), readOption is handed to the pattern reader.
    // False when a block is damaged; the pieces of a damaged item block are taken out again.
    virtual bool ImportPatternFile(FILE* stream, unsigned int version, const PatternImportOption& option, int value,
                                   bool readOption) = 0;
    // The same read of a garment added to the work, which a person takes back with one undo: the
    // pattern editor records the step and selects what the garment brought.
    virtual bool MergeGarmentFile(FILE* stream, unsigned int version, const PatternImportOption& option,
                                  bool readOption)
    {
        return ImportPatternFile(stream, version, option, 0, readOption);
    }
    // After a garment of an old file version is read: the mesh vertices of seam lines on internal
    // shapes are found again from the geometry.
    virtual void RebuildInternalSeamLineIndices() {}
    // A garment read beside the work (merging, only to see whether the file reads) is taken back
    // whole: the mark records the editor as the read found it, and TakeBackRead deletes every item
    // added since (the pieces leave the 2D tree, the library deletes what nobody holds any more) and
    // gives back what the item block set: the UV guide and the graded sizes.
    class ReadMark
    {
    public:
        virtual ~ReadMark() = default;
    };
    // An editor without a garment of its own marks nothing and has nothing to take back.
    virtual std::unique_ptr<ReadMark> MarkBeforeRead() const { return std::make_unique<ReadMark>(); }
    virtual void TakeBackRead(const ReadMark& /*mark*/) {}
    // ---------------------------------------------------------------------------------------
    // Empties the garment side of the editor (items, undo stack, selection), takes the cloth
    // controller out of the library, makes the default fabric again and returns to the default edit
    // mode.
    virtual void ClearGarmentItems() = 0;
};

} // namespace Velira
