#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/line/SeamLineList.h"
#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

// The toggling records of the sewing definition. Each keeps the objects whose flag or direction the
// edit changed (never empty where the edit's first object is named) and reverses the change in
// place; applying the body twice gives the model back, so redo runs the undo body. None owns what
// it lists.

// The first seam line of each pair reversed: start and end lines and positions exchanged, the
// direction inverted. Seams and cloth are rebuilt.
class UnReReverseSeamLine : public UnReFunctionCloth
{
public:
    UnReReverseSeamLine(Editor2D* editor, const SeamLinePairList& pairs);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SeamLinePairList m_Pairs;
};

// The seam lines of the pairs shown or hidden in the 2D window; no 3D work.
class UnReShowHideSeamLine : public UnReFunctionCloth
{
public:
    // Only the pairs whose flag really changed are listed.
    UnReShowHideSeamLine(Editor2D* editor, const SeamLinePairList& pairs);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SeamLinePairList m_Pairs;
};

// The seams of the pairs shown or hidden; the shapes' thick regions are rebuilt (level 4).
class UnReShowHideSeam : public UnReFunctionCloth
{
public:
    UnReShowHideSeam(Editor2D* editor, const SeamLinePairList& pairs);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SeamLinePairList m_Pairs;
};

// The direction of the topstitch style laid on seam lines reversed (level 4).
class UnReReverseTopStitchStyleDirection : public UnReFunctionCloth
{
public:
    UnReReverseTopStitchStyleDirection(Editor2D* editor, const SeamLineList& seamLines);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SeamLineList m_SeamLines;
};

} // namespace Velira
