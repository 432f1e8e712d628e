#pragma once

#include "engine/core/ElementVector.h"
#include "engine/core/selection/SelectedElement.h"

#include <vector>

namespace Velira {

class AvatarRoot;
class Measure;

// One change of an avatar root's measure or avatar-tape list: the list as it was, the objects the
// change added (none when it removed some) and the selection before and after.
struct MeasureListChange
{
    AvatarRoot* root = nullptr;
    ElementVector<Measure*> oldList;
    std::vector<Measure*> added;
    SelectionList before;
    SelectionList after;
};

// The pattern editor's undo stack as the avatar's measure lists reach it: the avatar root hands
// over each change of its lists and each change of its measures' shown flags, and the undo side
// makes the records and pushes them. The holder of the undo stack registers it; without one the
// lists change and nothing is recorded. The records never own the measures: the avatar root keeps
// every object it made or read until it is cleared.
class IAvatarMeasureUndo
{
public:
    virtual ~IAvatarMeasureUndo() = default;

    virtual void RecordMeasureChange(MeasureListChange change) = 0;
    virtual void RecordAvatarTapeChange(MeasureListChange change) = 0;
    // The measures whose shown flag was just switched.
    virtual void RecordShowHideMeasures(const std::vector<Measure*>& changed) = 0;
};

} // namespace Velira
