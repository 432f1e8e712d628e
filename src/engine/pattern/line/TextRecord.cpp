/*
 * Reads one number per call with fscanf; the blank in each format also consumes the whitespace
 * after it.
 */
#include "engine/pattern/line/TextRecord.h"

namespace Velira::TextRecord {

bool Scan(FILE* stream, qint32& value)
{
    int read = 0;
    if (std::fscanf(stream, "%d ", &read) != 1)
        return false;
    value = read;
    return true;
}

bool Scan(FILE* stream, float& value)
{
    return std::fscanf(stream, "%f ", &value) == 1;
}

} // namespace Velira::TextRecord
