#pragma once

#include "engine/undo/Editor2D.h"

#include <QtCore/QByteArray>

// The undo stack's position as the editor reports it in its dump: the record the next undo takes
// back (-1 when none).
inline int UndoStackPosition(const Velira::Editor2D& editor)
{
    QByteArray dump;
    editor.DumpUndoStack(dump);
    const int at = dump.indexOf("curStackPos: ");
    return dump.mid(at + 13).split('\n').front().trimmed().toInt();
}
