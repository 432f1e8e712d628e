/*
 * Turns the bytes of one packet into a filled command object. ReadBreket checks the header,
 * NewBreket picks the class from the id, and that class's Read then takes its fields through a
 * BreketReader. Each field moves the reader's offset on, so the order of the calls in a Read is
 * the packet's layout, and swapping two of them misreads what follows. A failed field gives a
 * zero, false or empty value and marks the reader, which is why a Read can wait until its closing
 * Ok to check.
 */
#include "engine/view/Breket.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace Velira {

BreketReader::BreketReader(const char* packet, std::int32_t size)
    : packet(packet), size(size), offset(Breket::kHeaderSize)
{
    if (size < Breket::kHeaderSize)
        ok = false;
}

const char* BreketReader::Take(std::int32_t count)
{
    // The count is compared with what is left instead of being added to the offset, so a huge
    // count cannot overflow. With size 20 and offset 12, a count of 8 passes and 9 fails. On
    // failure the offset stays where it was, and later calls fail too, even for bytes that would
    // fit.
    if (!ok || count < 0 || count > size - offset) {
        ok = false;
        return nullptr;
    }
    const char* at = packet + offset;
    offset += count;
    return at;
}

std::int32_t BreketReader::Int()
{
    const char* at = Take(4);
    // A failed read gives 0 just as a stored 0 does; Ok alone tells them apart.
    return at != nullptr ? qFromLittleEndian<qint32>(at) : 0;
}

float BreketReader::Float()
{
    const char* at = Take(4);
    if (at == nullptr)
        return 0.0f;
    // The byte order is settled on the integer, and memcpy then carries the bit pattern over
    // without breaking the aliasing rules.
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool BreketReader::Flag()
{
    return Int() == 1;
}

QString BreketReader::Text()
{
    const std::int32_t count = Int();
    // A count of 0 succeeds with an empty text, while a negative one fails in Take. If the count
    // itself could not be read, Take refuses as well, since the reader has already failed.
    const char* at = Take(count);
    return at != nullptr ? QString::fromLocal8Bit(at, count) : QString();
}

void BreketReader::Skip(std::int32_t count)
{
    // The pointer is not needed: a skip past the end still shows in Ok.
    Take(count);
}

bool FilePathBreket::Read(BreketReader& reader)
{
    path = reader.Text();
    return reader.Ok();
}

bool FlagPathBreket::Read(BreketReader& reader)
{
    flag = reader.Flag();
    path = reader.Text();
    return reader.Ok();
}

// Each flag fills four bytes like an int, so the mapping takes 24 bytes.
void AxesBreket::ReadAxes(BreketReader& reader)
{
    axisX = reader.Int();
    axisY = reader.Int();
    axisZ = reader.Int();
    invertX = reader.Flag();
    invertY = reader.Flag();
    invertZ = reader.Flag();
}

bool DrapingBreket::Read(BreketReader& reader)
{
    text = reader.Text();
    return reader.Ok();
}

bool LoadScenesPropsBreket::Read(BreketReader& reader)
{
    scale = reader.Float();
    autoScale = reader.Flag();
    ReadAxes(reader);
    path = reader.Text();
    return reader.Ok();
}

bool SaveImageBreket::Read(BreketReader& reader)
{
    width = reader.Int();
    height = reader.Int();
    distanceOffset = reader.Int();
    heightOffset = reader.Int();
    startAngle = reader.Float();
    turntable = reader.Flag();
    path = reader.Text();
    // The sender puts one separator byte between the two texts.
    reader.Skip(1);
    name = reader.Text();
    return reader.Ok();
}

bool AvatarSizeBreket::Read(BreketReader& reader)
{
    stepCount = reader.Float();
    selector = reader.Int();
    // All 27 values are read whatever selector says, so this payload takes 4 + 4 + 108 = 116
    // bytes.
    for (float& value : values)
        value = reader.Float();
    return reader.Ok();
}

bool MorphAvatarBreket::Read(BreketReader& reader)
{
    frame = reader.Float();
    path = reader.Text();
    return reader.Ok();
}

bool Import_Collada_OBJ_STL_Breket::Read(BreketReader& reader)
{
    importAs = reader.Int();
    scale = reader.Float();
    autoScale = reader.Flag();
    ReadAxes(reader);
    morphFrame = reader.Float();
    path = reader.Text();
    return reader.Ok();
}

bool Import_DXF_TRZ_Breket::Read(BreketReader& reader)
{
    scale = reader.Float();
    value = reader.Int();
    preferSewLine = reader.Flag();
    importKind = reader.Int();
    path = reader.Text();
    return reader.Ok();
}

bool ImportBVHBreket::Read(BreketReader& reader)
{
    flag = reader.Flag();
    scale = reader.Float();
    ReadAxes(reader);
    path = reader.Text();
    return reader.Ok();
}

bool Import_MayaCache_PointCache_MddCache_Breket::Read(BreketReader& reader)
{
    scale = reader.Float();
    ReadAxes(reader);
    cacheFactor = reader.Float();
    frameRate = reader.Float();
    path = reader.Text();
    return reader.Ok();
}

namespace {

// The array's size in the class sets how many ints are taken, so resizing such a member changes
// the packet layout.
template <std::size_t N>
void ReadInts(BreketReader& reader, std::array<std::int32_t, N>& values)
{
    for (std::int32_t& value : values)
        value = reader.Int();
}

template <std::size_t N>
void ReadFlags(BreketReader& reader, std::array<bool, N>& flags)
{
    for (bool& flag : flags)
        flag = reader.Flag();
}

} // namespace

// With an empty path the payload is 8 + 4 + 12 + 28 bytes of options and 4 for the text's count,
// 56 in all.
bool Export_OBJ_OBJAnimation_Breket::Read(BreketReader& reader)
{
    ReadInts(reader, leadingInts);
    leadingFlag = reader.Flag();
    ReadInts(reader, ints);
    ReadFlags(reader, flags);
    path = reader.Text();
    return reader.Ok();
}

bool Export_MayaCache_PointCache_MddCache_Breket::Read(BreketReader& reader)
{
    leadingFlag = reader.Flag();
    ReadInts(reader, firstInts);
    ReadFlags(reader, firstFlags);
    ReadInts(reader, secondInts);
    ReadFlags(reader, secondFlags);
    ReadInts(reader, thirdInts);
    lastFlag = reader.Flag();
    path = reader.Text();
    return reader.Ok();
}

namespace {

bool IdBetween(std::int32_t id, std::int32_t first, std::int32_t last)
{
    return id >= first && id <= last;
}

// The ids in the switch and the ranges below it do not overlap: 2005 makes a MorphAvatarBreket,
// for example, while 2006 passes on to a range and makes a FilePathBreket. An unknown id gives
// nullptr.
std::unique_ptr<Breket> NewBreket(std::int32_t id)
{
    switch (id) {
    case 667:
    case 668:
    case 2667:
        return std::make_unique<Breket>();
    case 0:
    case 2:
    case 3:
    case 334:
    case 335:
    case 336:
    case 2000:
    case 2001:
    case 2004:
    case 2333:
    case 2334:
    case 2335:
    case 2337:
    case 2338:
    case 2339:
        return std::make_unique<FilePathBreket>();
    case 1667:
        return std::make_unique<DrapingBreket>();
    case 1:
        return std::make_unique<LoadScenesPropsBreket>();
    case 333:
        return std::make_unique<SaveImageBreket>();
    case 2002:
        return std::make_unique<AvatarSizeBreket>();
    case 2003:
        return std::make_unique<LoadMotionBreket>();
    case 2336:
        return std::make_unique<SaveAnimationBreket>();
    case 3501:
        return std::make_unique<ExportDXFBreket>();
    case 2005:
        return std::make_unique<MorphAvatarBreket>();
    case 3006:
        return std::make_unique<ImportBVHBreket>();
    default:
        break;
    }
    if (IdBetween(id, 1000, 1006) || IdBetween(id, 1333, 1336) || IdBetween(id, 2006, 2009))
        return std::make_unique<FilePathBreket>();
    if (IdBetween(id, 3000, 3002))
        return std::make_unique<Import_Collada_OBJ_STL_Breket>();
    if (IdBetween(id, 3003, 3005))
        return std::make_unique<Import_DXF_TRZ_Breket>();
    if (IdBetween(id, 3007, 3009))
        return std::make_unique<Import_MayaCache_PointCache_MddCache_Breket>();
    if (id == 3500 || id == 3502)
        return std::make_unique<Export_OBJ_OBJAnimation_Breket>();
    if (IdBetween(id, 3503, 3506))
        return std::make_unique<Export_MayaCache_PointCache_MddCache_Breket>();
    return nullptr;
}

} // namespace

std::unique_ptr<Breket> ReadBreket(const char* packet, std::int32_t size)
{
    // The size must be checked first, as the two header reads below touch bytes 0 to 7.
    if (packet == nullptr || size < Breket::kHeaderSize || size > Breket::kMaxPacketSize)
        return nullptr;
    const std::int32_t id = qFromLittleEndian<qint32>(packet);
    const std::int32_t totalLength = qFromLittleEndian<qint32>(packet + 4);
    if (totalLength != size)
        return nullptr;
    std::unique_ptr<Breket> command = NewBreket(id);
    if (!command)
        return nullptr;
    command->commandId = id;
    command->totalLength = totalLength;
    BreketReader reader(packet, size);
    // A command with missing fields is destroyed here, so callers get a fully read one or none.
    if (!command->Read(reader))
        return nullptr;
    return command;
}

} // namespace Velira
