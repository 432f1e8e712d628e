#pragma once

#include <QtCore/QByteArray>

namespace Velira {

// An undo record: what one edit changed, able to take it back and to do it again. The 2D editor
// keeps them on its undo stack and, after each undo or redo, brings the 3D cloth in line at the
// record's synchronisation level.
class UnReFunction
{
public:
    virtual ~UnReFunction() = default;

    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // 0: the cloth needs nothing afterwards.
    virtual int GetSynchronizationLevel() const { return 0; }
    // Appends the record's lines of a bug report: "O <class name>\n", the name as the run-time type
    // information spells it; records of the garment or the avatar side add their side, some
    // records lines of detail beginning "- ".
    virtual void Print(QByteArray& out) const;
};

} // namespace Velira
