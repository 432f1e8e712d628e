#pragma once

#include "engine/core/TransformerList.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"

#include <QtCore/QByteArray>

#include <memory>

namespace Velira {

class Editor2D;

// An undo record: what one edit changed, able to take it back and to do it again. The edit is made
// first; the record is made afterwards and handed to the 2D editor's stack, which owns it from then
// on, alternates Undo and Redo on it and, after each, brings the 3D cloth in line at the record's
// synchronisation level:
//   0-2  no 3D work;
//   3    the cloth controller re-applies the editor's sub-layers;
//   4    the changed patterns' search grids, thick-region meshes and render shapes are rebuilt;
//   5    the seam-line pairs are rebuilt and validated and the changed patterns' cloth is made again.
// Most records exchange whole values with the model, so that the same body serves undo and redo:
// they rely on the stack never calling the same one twice in a row.
class UnReFunction
{
public:
    UnReFunction() = default;
    UnReFunction(const UnReFunction&) = delete;
    UnReFunction& operator=(const UnReFunction&) = delete;
    virtual ~UnReFunction() = default;

    // editor is the one that owns the stack (null in tests that drive a record alone).
    virtual void Undo(Editor2D* /*editor*/) {}
    virtual void Redo(Editor2D* /*editor*/) {}
    virtual int GetSyncLevel() const { return 0; }
    // Raises the modification level of every shape the change touched to what the change needs,
    // so that the synchronisation rebuilds them; returns GetSyncLevel. The stack calls it only for
    // work at level 3 or more, so a record must not rely on it.
    virtual int MarkShapesModified() { return GetSyncLevel(); }
    // Whether the edit changes what a save writes. A change of the selection alone does not: picking
    // leaves saved work saved.
    virtual bool ChangesWork() const { return true; }
    // Appends the record's lines of the undo-stack dump: "O <class name>\n", the name as the
    // run-time type information spells it; some records add lines beginning "- ".
    virtual void Print(QByteArray& out) const;

    // Lists at the disposal of the records; they never own what they hold.
    TransformerList m_TransformerList;
    PointList m_PointList;
    LineList m_LineList;
    // After an undo or redo of the record the stack refreshes the measure tree or object browser.
    bool m_RefreshMeasures = false;
    // Undoing past this record (or redoing it) synchronises the 3D side with every pattern.
    bool m_FullSync = false;
    // The step the same gesture made before this one (the selection a press in the 3D window
    // changed before its drag): the stack undoes it after this record and redoes it before, so that
    // the gesture is one step.
    std::unique_ptr<UnReFunction> m_Lead;
};

} // namespace Velira
