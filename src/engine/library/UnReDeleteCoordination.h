#pragma once

#include "engine/library/LibraryColorwaySets.h"
#include "engine/library/LibraryUndoStep.h"

#include <QtCore/QString>
#include <QtGui/QImage>

namespace Velira {

// Undo step of deleting a colorway: the colorway's position, name and thumbnail and every item's
// face set at that position. Undo puts the sets back into the items and the colorway back into the
// list and makes it current; redo takes them out again and makes the colorway before it current.
//
// The sets belong to the step while the colorway is deleted and to the items' lists while it
// exists: the step deletes them when it goes done, never while the lists hold them.
class UnReDeleteCoordination : public LibraryUndoStep
{
public:
    // sets: what LibraryColorwaySets::TakeSets gave for the position; the step takes them over.
    UnReDeleteCoordination(int index, QString name, QImage thumbnail, LibraryColorwaySets::PositionSets sets);
    ~UnReDeleteCoordination() override;
    UnReDeleteCoordination(const UnReDeleteCoordination&) = delete;
    UnReDeleteCoordination& operator=(const UnReDeleteCoordination&) = delete;

    void Undo() override;
    void Redo() override;

    int GetIndex() const { return m_Index; }

private:
    int m_Index = 0;
    QString m_Name;
    QImage m_Thumbnail;
    LibraryColorwaySets::PositionSets m_Sets;
    bool m_Done = true;
};

} // namespace Velira
