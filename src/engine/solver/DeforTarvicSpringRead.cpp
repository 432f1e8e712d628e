/*
 * Reads one spring record in the layout its file version calls for: raw values from version 50,
 * two text layouts before that. The fields must be read in stored order, as each read leaves the
 * file where the next begins.
 */
#include "engine/solver/DeforTarvicSpring.h"

namespace Velira {

namespace SpringReadDetail {

template <class T>
bool ReadRaw(std::FILE* file, T& value)
{
    return std::fread(&value, sizeof(T), 1, file) == 1;
}

// Goes through a byte so that any nonzero value becomes a proper true.
bool ReadFlag(std::FILE* file, bool& flag)
{
    unsigned char byte = 0;
    if (!ReadRaw(file, byte))
        return false;
    flag = byte != 0;
    return true;
}

} // namespace SpringReadDetail

bool DeforTarvicSpring::Read(std::FILE* file, int fileVersion)
{
    using namespace SpringReadDetail;
    if (file == nullptr)
        return false;
    // Kind and ends wait in locals until the record is complete; the other fields are filled
    // directly, so a failed read may leave some changed.
    int32_t kind = 0;
    int32_t first = 0;
    int32_t second = 0;
    if (fileVersion >= 50) {
        if (!ReadRaw(file, kind) || !ReadRaw(file, first) || !ReadRaw(file, second) || !ReadRaw(file, stiffness) ||
            !ReadRaw(file, damping) || !ReadRaw(file, restLength) || !ReadFlag(file, elastic) ||
            !ReadRaw(file, elasticStiffness) || !ReadRaw(file, elasticRatio))
            return false;
        // Present from version 75 and read only to step past it: version 100 has this byte alone,
        // version 241 has it and then elasticAlt.
        unsigned char ignored = 0;
        if (fileVersion > 74 && !ReadRaw(file, ignored))
            return false;
        if (fileVersion > 240 && !ReadFlag(file, elasticAlt))
            return false;
    } else if (fileVersion >= 20) {
        if (std::fscanf(file, "%d %d %d %f %f %f ", &kind, &first, &second, &stiffness, &damping, &restLength) != 6)
            return false;
        if (fileVersion > 34) {
            int flag = 0;
            if (std::fscanf(file, "%d %f %f ", &flag, &elasticStiffness, &elasticRatio) != 3)
                return false;
            elastic = flag != 0;
        }
    } else {
        // These three must still be consumed, or the next record would start in the middle of this
        // one.
        int unused[3] = {0, 0, 0};
        if (std::fscanf(file, "%d %d %d %f %f %f %d %d %d\n", &kind, &first, &second, &stiffness, &damping, &restLength,
                        &unused[0], &unused[1], &unused[2]) != 9)
            return false;
        // The oldest files stored tip-spring rest lengths in metres.
        if (fileVersion <= 14 && kind == static_cast<int32_t>(SpringKind::Tip))
            restLength *= 1000.0f;
    }
    type = static_cast<SpringKind>(kind);
    vertexA = static_cast<uint32_t>(first);
    vertexB = static_cast<uint32_t>(second);
    return true;
}

} // namespace Velira
