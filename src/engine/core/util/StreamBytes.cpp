/*
 * Measures by seeking to the end and back, so a caller that gets a count can read on from the same
 * position.
 */
#include "engine/core/util/StreamBytes.h"

#include <sys/types.h>

namespace Velira {

qint64 RemainingBytes(FILE* stream)
{
    const off_t position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0)
        return -1;
    const off_t end = ftello(stream);
    if (fseeko(stream, position, SEEK_SET) != 0 || end < position)
        return -1;
    return static_cast<qint64>(end - position);
}

} // namespace Velira
