#pragma once

#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class SeamLineStitchPair;
class Shape2D;
class ThickParametricLine;
class TopStitchStyleProperty;

// Deletes the styles of the library's style store that nobody holds and takes them off the
// program's style list too, so that the list never names a deleted style.
void PurgeTopStitchStyleStore();

// What the four records of a topstitch style change share: the shapes that carry the changed
// objects (marked at level 4), and the styles the objects use right after the change, each held
// with one reference of the record for its whole life. The destructor lets them go and purges the
// library's unreferenced styles, materials, textures and images.
class TopStitchStyleChangeRecord : public UnReFunctionCloth
{
public:
    TopStitchStyleChangeRecord(const TopStitchStyleChangeRecord&) = delete;
    TopStitchStyleChangeRecord& operator=(const TopStitchStyleChangeRecord&) = delete;
    ~TopStitchStyleChangeRecord() override;

    int GetSyncLevel() const override { return m_Level; }
    int MarkShapesModified() override;

    std::vector<Shape2D*> m_Shapes;
    int m_Level = 4;
    std::vector<TopStitchStyleProperty*> m_HeldStyles;

protected:
    explicit TopStitchStyleChangeRecord(Editor2D* editor);

    void HoldStyle(TopStitchStyleProperty* style);
    // Collects the shapes that carry the lines or pairs and holds the style each one uses.
    void TakeShapesAndStyles(const std::vector<ThickParametricLine*>& lines);
    void TakeShapesAndStyles(const std::vector<SeamLineStitchPair*>& pairs);
    // Appends the first held style to the program's topstitch style list and to the style store,
    // with one reference for each, and shows it. A style already in one of them is not added
    // twice (the store owns its styles: a second entry would delete it twice).
    void RegisterFirstHeldStyle();
    // Hides (undo) or shows (redo) the first held style in the style list.
    void ShowFirstHeldStyle(bool show);
    // The main window's style list, property widget and 2D view, then the 3D view.
    static void RefreshViews(Editor2D* editor, bool propertyWidget);

private:
    bool m_Listed = false;
    bool m_Stored = false;
};

// The topstitch style of lines, kept as positions in the style list as the user sees it (hidden
// styles not counted; -1 for no style). Each undo and redo resolves the positions in the list
// shown at that moment; a position that names nothing leaves the line without a style.
class UnReChangeThickParametricLine : public TopStitchStyleChangeRecord
{
public:
    // Made after the change, with the lines holding their new styles.
    UnReChangeThickParametricLine(Editor2D* editor, std::vector<int> stylesBefore, std::vector<int> stylesAfter,
                                  const std::vector<ThickParametricLine*>& lines);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }

    std::vector<ThickParametricLine*> m_Lines;
    // The positions not in effect, and those in effect.
    std::vector<int> m_StylesA;
    std::vector<int> m_StylesB;
};

// The same with the style objects themselves (null for none). Made when a dropped style preset
// gave a style object the list does not show yet: the record lists and shows that style (the first
// it holds), hides it on undo and shows it on redo.
class UnReChangeThickParametricLineByPointerList : public TopStitchStyleChangeRecord
{
public:
    UnReChangeThickParametricLineByPointerList(Editor2D* editor, std::vector<TopStitchStyleProperty*> stylesBefore,
                                               std::vector<TopStitchStyleProperty*> stylesAfter,
                                               const std::vector<ThickParametricLine*>& lines);

    void Undo(Editor2D* editor) override { Apply(editor, false); }
    void Redo(Editor2D* editor) override { Apply(editor, true); }

    std::vector<ThickParametricLine*> m_Lines;
    std::vector<TopStitchStyleProperty*> m_StylesA;
    std::vector<TopStitchStyleProperty*> m_StylesB;

private:
    void Apply(Editor2D* editor, bool redo);
};

// The topstitch style of seam-line stitch pairs by list position; a position that names nothing
// leaves the pair with the style it has.
class UnReChangeSeamLineStitch : public TopStitchStyleChangeRecord
{
public:
    UnReChangeSeamLineStitch(Editor2D* editor, std::vector<int> stylesBefore, std::vector<int> stylesAfter,
                             const std::vector<SeamLineStitchPair*>& pairs);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }

    std::vector<SeamLineStitchPair*> m_Lines;
    std::vector<int> m_StylesA;
    std::vector<int> m_StylesB;
};

// The topstitch style of seam-line stitch pairs by pointer, registering a new style as the line
// form does.
class UnReChangeSeamLineStitchByPointerList : public TopStitchStyleChangeRecord
{
public:
    UnReChangeSeamLineStitchByPointerList(Editor2D* editor, std::vector<TopStitchStyleProperty*> stylesBefore,
                                          std::vector<TopStitchStyleProperty*> stylesAfter,
                                          const std::vector<SeamLineStitchPair*>& pairs);

    void Undo(Editor2D* editor) override { Apply(editor, false); }
    void Redo(Editor2D* editor) override { Apply(editor, true); }

    std::vector<SeamLineStitchPair*> m_Lines;
    std::vector<TopStitchStyleProperty*> m_StylesA;
    std::vector<TopStitchStyleProperty*> m_StylesB;

private:
    void Apply(Editor2D* editor, bool redo);
};

} // namespace Velira
