/*
 * Builds and copies pins and moves their binary record to and from a stream, keeping a group
 * counter ahead of the groups it reads. The field order in Write and ReadFields is the file
 * format, so both must change together. The pattern's id is not part of the record, so a pin that
 * was just read finds its pattern only after patternId has been set.
 */
#include "engine/pattern/line/Pin.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/IClothPinItems.h"

#include <limits>

namespace Velira {

Pin::Pin(const Pin& other)
    : Element(other), lineParam(other.lineParam), position2D(other.position2D), vertexIndex(other.vertexIndex),
      attached(other.attached), meshIndex(other.meshIndex), triangleIndex(other.triangleIndex), weights(other.weights),
      meshTriangleCount(other.meshTriangleCount), meshVertexCount(other.meshVertexCount), groupId(other.groupId),
      patternId(other.patternId), keepPosition(other.keepPosition), savedPosition(other.savedPosition)
{}

Pin::Pin(float parameter, const vec2& position, qint32 vertex, qint32 group, qint32 patternIdentity)
    : lineParam(parameter), position2D(position), vertexIndex(vertex), groupId(group), patternId(patternIdentity)
{
    type = ElementType::Pin;
}

void Pin::SelectWithClothItems()
{
    IClothPinItems* items = Services::Get<IClothPinItems>();
    if (!vlAssert(items != nullptr, __FILE__, __LINE__))
        return;
    items->SelectItemsCarryingPin(*this);
}

void Pin::Write(FILE* stream) const
{
    Velira::BinaryRecord::Write(stream, lineParam);
    Velira::BinaryRecord::Write(stream, position2D);
    Velira::BinaryRecord::Write(stream, vertexIndex);
    // The flag takes a single byte: 4 + 8 + 4 + 1 + 4 + 4 + 12 + 4 + 4 gives the 45 bytes before
    // the group.
    BinaryRecord::WriteFlag(stream, attached);
    Velira::BinaryRecord::Write(stream, meshIndex);
    Velira::BinaryRecord::Write(stream, triangleIndex);
    Velira::BinaryRecord::Write(stream, weights);
    Velira::BinaryRecord::Write(stream, meshTriangleCount);
    Velira::BinaryRecord::Write(stream, meshVertexCount);
    Velira::BinaryRecord::Write(stream, groupId);
}

bool Pin::ReadFields(FILE* stream, unsigned int fileVersion, qint32& counter)
{
    using BinaryRecord::Read;
    if (!Read(stream, lineParam) || !Read(stream, position2D) || !Read(stream, vertexIndex) ||
        !BinaryRecord::ReadFlag(stream, attached) || !Read(stream, meshIndex) || !Read(stream, triangleIndex) ||
        !Read(stream, weights) || !Read(stream, meshTriangleCount) || !Read(stream, meshVertexCount))
        return false;
    // With the counter at 5 the pin gets group 5 and the counter goes to 6, so pins of such files
    // do not share groups.
    if (fileVersion < 209) {
        // A newer file may have left the counter at the largest number: it stays there.
        groupId = counter;
        if (counter < std::numeric_limits<qint32>::max())
            ++counter;
        return true;
    }
    // A stored group 7 raises a counter of 3 to 8, while a counter of 9 stays as it is.
    if (!Read(stream, groupId))
        return false;
    // The stored group is outside input: a counter already at the largest number stays there.
    if (counter <= groupId)
        counter = groupId < std::numeric_limits<qint32>::max() ? groupId + 1 : groupId;
    return true;
}

} // namespace Velira
