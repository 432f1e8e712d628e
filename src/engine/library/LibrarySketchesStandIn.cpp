// Stand-in until Sketch editors in the library: the library keeps no sketch editors yet, so the
// garment's sketch block is always the empty one.

#include "engine/library/Library.h"

#include "engine/core/util/BinaryRecord.h"

namespace Velira {

void Library::WriteSketches(FILE* file)
{
    BinaryRecord::Write(file, qint32(0));
    BinaryRecord::Write(file, qint32(-1));
}

bool Library::ReadSketches(FILE* file, unsigned int /*version*/, Camera* /*camera*/, bool /*merge*/)
{
    qint32 count = -1;
    qint32 current = 0;
    return BinaryRecord::Read(file, count) && count == 0 && BinaryRecord::Read(file, current) && current == -1;
}

void Library::ClearSketches() {}

} // namespace Velira
