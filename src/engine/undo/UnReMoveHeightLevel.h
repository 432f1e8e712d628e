#pragma once

#include "engine/undo/UnReFunctionAvatar.h"

#include <QtCore/QtGlobal>

namespace Velira {

class HeightMeasure;

// A height measure's level dragged to another height in the measure tool: undo puts the level back
// where the drag began, redo where it ended, and the measure's path and page follow. The measure is
// kept by its id, so a measure that has gone meanwhile is left alone.
class UnReMoveHeightLevel : public UnReFunctionAvatar
{
public:
    // Made once the drag has ended, the measure at its new level.
    UnReMoveHeightLevel(const HeightMeasure& measure, float levelBefore);

    void Undo(Editor2D* /*editor*/) override { Apply(levelBefore); }
    void Redo(Editor2D* /*editor*/) override { Apply(levelAfter); }
    // Avatar records, yet dumped without their side.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

private:
    void Apply(float level) const;

    quint32 measureId;
    float levelBefore;
    float levelAfter;
};

} // namespace Velira
