#pragma once

#include "engine/undo/UnReChangeMeasure.h"

namespace Velira {

// A change of an avatar root's avatar-tape list, undone and redone like a measure list change.
// Pattern lines fastened to the tapes must be laid again, so making the record, and each exchange,
// discard the cloth's simulation data.
class UnReChangeAvatarTape : public UnReChangeMeasure
{
public:
    explicit UnReChangeAvatarTape(MeasureListChange change);

protected:
    void AfterExchange() override;
};

} // namespace Velira
