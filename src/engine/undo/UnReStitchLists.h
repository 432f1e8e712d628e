#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/seam/SeamLineStitchPairList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class SeamLinePair;
class SeamLineStitchPair;

// Topstitch lines taken off the outlines of shapes. Undo and redo exchange each shape's topstitch
// line list with the kept one (pointers and owning flag); the lines themselves are never deleted
// here.
class UnReDeleteDecorStitch : public UnReFunctionCloth
{
public:
    UnReDeleteDecorStitch(Editor2D* editor, Shape2DList shapes, std::vector<ThickParametricLineList> listsBefore,
                          SelectionList selectionBefore, SelectionList selectionAfter);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    Shape2DList m_Shapes;
    std::vector<ThickParametricLineList> m_TopStitchLists;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
};

// Seam-line stitch pairs taken out of the stitch lists of seam-line pairs; the same exchange.
class UnReDeleteSeamLineStitch : public UnReFunctionCloth
{
public:
    UnReDeleteSeamLineStitch(Editor2D* editor, std::vector<SeamLinePair*> seamPairs,
                             std::vector<SeamLineStitchPairList> listsBefore, SelectionList selectionBefore,
                             SelectionList selectionAfter);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<SeamLinePair*> m_SeamPairs;
    std::vector<SeamLineStitchPairList> m_StitchLists;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
};

// New topstitch lines on the outlines of shapes (the added ones per shape). Undo and redo exchange
// the lists as the deletion does.
//
// An added line belongs to the record while the addition is undone and is deleted with it, unless a
// list of its shape holds it again; when the record goes while the addition is done, the lines pass
// to their shapes' owning lists, so nothing is freed that a shape still lists.
class UnReAddOuterLineDecorStitch : public UnReFunctionCloth
{
public:
    UnReAddOuterLineDecorStitch(Editor2D* editor, Shape2DList shapes, std::vector<ThickParametricLineList> listsBefore,
                                std::vector<ThickParametricLineList> addedLines, SelectionList selectionBefore,
                                SelectionList selectionAfter);
    ~UnReAddOuterLineDecorStitch() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    Shape2DList m_Shapes;
    std::vector<ThickParametricLineList> m_AddedLines;
    std::vector<ThickParametricLineList> m_TopStitchLists;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Exchange();
    bool m_Undone = false;
};

// New seam-line stitch pairs on seam-line pairs; ownership as for the added topstitch lines.
class UnReAddSeamLineStitch : public UnReFunctionCloth
{
public:
    UnReAddSeamLineStitch(Editor2D* editor, std::vector<SeamLinePair*> seamPairs,
                          std::vector<SeamLineStitchPairList> listsBefore,
                          std::vector<SeamLineStitchPairList> addedStitches, SelectionList selectionBefore,
                          SelectionList selectionAfter);
    ~UnReAddSeamLineStitch() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<SeamLinePair*> m_SeamPairs;
    std::vector<SeamLineStitchPairList> m_AddedStitches;
    std::vector<SeamLineStitchPairList> m_StitchLists;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    bool m_Undone = false;
};

// A seam-line stitch pair slid along its seam: undo and redo swap its start and end fractions with
// the kept ones.
class UnReTranslateSeamLineStitch : public UnReFunctionCloth
{
public:
    UnReTranslateSeamLineStitch(Editor2D* editor, SeamLinePair* seamPair, SeamLineStitchPair* stitchPair, float start,
                                float end);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SeamLinePair* m_SeamPair = nullptr;
    SeamLineStitchPair* m_StitchPair = nullptr;
    float m_Start = 0.f;
    float m_End = 1.f;
};

} // namespace Velira
