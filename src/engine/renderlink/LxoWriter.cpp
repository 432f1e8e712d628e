/*
 * Writes the scene file's bytes through one stdio stream, which comes from the writer's own
 * ReplacingFile or from one in a group. Chunks are framed by writing a zero size, remembering
 * where it stands, and going back to fill it once the body is out, so the stream has to be
 * seekable and must stand at its end between calls. The value writers all pass through WriteBytes,
 * which fails when there is no file, so a writer that could not open reports kWriteFailed instead
 * of crashing. Close or Discard ends the work and empties the maps.
 */
#include "engine/renderlink/LxoWriter.h"

#include "engine/renderlink/LxoMaterialItems.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QFile>

#include <cstring>

namespace Velira {

namespace {

// The channel names the renderer's scene format knows, each once, in byte-wise order: the n-th has
// the index n (index 0 is "unknown", which the CHNM chunk writes first).
constexpr const char* kChannelNames[] = {
    "aa",
    "aaFilter",
    "adaptive",
    "alpha",
    "ambColor",
    "ambRad",
    "angle",
    "aniso",
    "apertureX",
    "apertureY",
    "attenuate",
    "autoFade",
    "azimuth",
    "base",
    "bias",
    "blend",
    "bloom",
    "bloomRad",
    "bloomThr",
    "blueInv",
    "bucketX",
    "bucketY",
    "bump",
    "bumpAmp",
    "causEnable",
    "causLocal",
    "causTotal",
    "clamp",
    "clumpSize",
    "clumps",
    "coatAmt",
    "cone",
    "curls",
    "currentE",
    "currentS",
    "curves",
    "day",
    "dblSided",
    "density",
    "depthMax",
    "diffAmt",
    "diffCol",
    "diffCol.A",
    "diffCol.B",
    "diffCol.G",
    "diffCol.R",
    "dirMult",
    "disc",
    "dispEnable",
    "dispRate",
    "dispRatio",
    "dispSmooth",
    "disperse",
    "displace",
    "display",
    "dissolve",
    "dist",
    "distort",
    "drawSize",
    "edge",
    "edgeMin",
    "effect",
    "enable",
    "exitCol",
    "fStop",
    "fast",
    "filename",
    "fineRate",
    "fineThresh",
    "flex",
    "focalLen",
    "focusDist",
    "fogColor",
    "format",
    "fps",
    "furOnly",
    "gain",
    "gamma",
    "globCaus",
    "globEnable",
    "globLimit",
    "globRange",
    "globRays",
    "globSubs",
    "globSuper",
    "gndExp",
    "greenInv",
    "growthJitter",
    "guideBlend",
    "guideLength",
    "guideRange",
    "guides",
    "haze",
    "height",
    "hue",
    "hueShift",
    "indMult",
    "indSat",
    "indType",
    "invert",
    "irrCache",
    "irrGrads",
    "irrRate",
    "irrRatio",
    "irrRays",
    "irrVals",
    "lat",
    "length",
    "lon",
    "lumiCol",
    "lumiCol.A",
    "lumiCol.B",
    "lumiCol.G",
    "lumiCol.R",
    "max",
    "maxSegment",
    "min",
    "normalize",
    "north",
    "nrmJitter",
    "occlRange",
    "occlRays",
    "offsetX",
    "offsetY",
    "opacity",
    "order",
    "physical",
    "pixBlend",
    "pos",
    "posJitter",
    "projType",
    "radiance",
    "radius",
    "rate",
    "rayShadow",
    "rayThresh",
    "redInv",
    "refIndex",
    "reflAmt",
    "reflBlur",
    "reflCol",
    "reflDepth",
    "reflFres",
    "reflRays",
    "reflType",
    "refrDepth",
    "render",
    "resX",
    "resY",
    "rootBend",
    "rot",
    "rough",
    "sameSurf",
    "samples",
    "sat",
    "scattering",
    "scatteringColor",
    "sceneE",
    "sceneS",
    "sclJitter",
    "seed",
    "shadCast",
    "shadRecv",
    "shadType",
    "shadeRate",
    "shift",
    "skyExp",
    "specAmt",
    "specCol",
    "specCol.A",
    "specCol.B",
    "specCol.G",
    "specCol.R",
    "specFres",
    "spread",
    "stripRot",
    "subsAmt",
    "subsCol",
    "subsDist",
    "subsPhase",
    "subsSmps",
    "sunPos",
    "tanShade",
    "taper",
    "tileU",
    "tileV",
    "time",
    "timeSys",
    "timeZone",
    "toneAmt",
    "tranAmt",
    "tranCol",
    "tranDist",
    "tranRays",
    "tranRough",
    "type",
    "val",
    "visCam",
    "visInd",
    "visRefl",
    "visRefr",
    "visible",
    "volumetrics",
    "vrad",
    "vsamples",
    "white",
    "width",
    "yOffset",
};

} // namespace

// On failure file stays null and error holds the reason. In a group, output can be null as well,
// which Discard has to allow for.
LxoWriter::LxoWriter(const QByteArray& outputPath, ReplacingFile::Group* together) : grouped(together != nullptr)
{
    const QString path = QFile::decodeName(outputPath);
    if (together != nullptr) {
        output = together->Add(path);
        if (output != nullptr)
            file = output->Stream();
        else
            error = together->Error();
    } else {
        ownFile = std::make_unique<ReplacingFile>(path);
        output = ownFile.get();
        if (output->Open())
            file = output->Stream();
        else
            error = output->Error();
    }
    if (file == nullptr)
        std::fprintf(stderr, "Error creating LXO file <%s>\n", outputPath.constData());
    // The names go in with 0 and are numbered afterwards, so the indices follow the map's order,
    // the same order in which WriteChannelNames walks it. "aa" gets 1 and "aaFilter" 2, leaving 0
    // for "unknown".
    for (const char* name : kChannelNames)
        channelNames.emplace(QByteArray(name), 0);
    std::uint16_t index = 0;
    for (auto& [name, value] : channelNames)
        value = ++index;
}

// Defined here because destroying the materials map needs the complete LxoMaterialInfo, which the
// header only declares.
LxoWriter::~LxoWriter() = default;

std::uint32_t LxoWriter::WriteBytes(const void* bytes, std::size_t count)
{
    if (file == nullptr)
        return kWriteFailed;
    // An empty body counts as success, and its pointer is never looked at.
    if (count == 0)
        return kOk;
    return std::fwrite(bytes, 1, count, file) == count ? kOk : kWriteFailed;
}

std::uint32_t LxoWriter::WriteU2(std::uint32_t value)
{
    // High byte first: 0x1234 goes out as 12 34. Bits above the low 16 are dropped, so callers
    // must check the range themselves, as WriteVX and EndSubChunk do.
    const unsigned char bytes[2] = {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    return WriteBytes(bytes, 2);
}

std::uint32_t LxoWriter::WriteU4(const std::uint32_t* words, std::size_t count)
{
    // Shifting gives big-endian output on any host. A failure stops at that word, with the earlier
    // words already written.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t w = words[i];
        const unsigned char bytes[4] = {static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
                                        static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w)};
        if (const std::uint32_t result = WriteBytes(bytes, 4); result != kOk)
            return result;
    }
    return kOk;
}

std::uint32_t LxoWriter::WriteF4(float value)
{
    std::uint32_t word = 0;
    // Copying the bits avoids any numeric conversion: 1.0f becomes the word 0x3F800000 and is
    // written as 3F 80 00 00.
    std::memcpy(&word, &value, 4);
    return WriteU4(word);
}

std::uint32_t LxoWriter::WriteVX(std::uint32_t index)
{
    // An index must leave its top byte free for the 0xFF marker. 0xFEFF is written as FE FF, but
    // 0xFF00 as FF 00 FF 00, so a first byte of FF tells a reader that the long form follows.
    if (index >= kIndexLimit)
        return kBadArgument;
    if (index < kShortIndexLimit)
        return WriteU2(index);
    return WriteU4(index | 0xFF000000u);
}

std::uint32_t LxoWriter::WriteS0(const QByteArray& text)
{
    // The bytes and their terminating zero in one write, then a zero more to keep the length even.
    if (const std::uint32_t result = WriteBytes(text.constData(), std::size_t(text.size()) + 1); result != kOk)
        return result;
    // "abc" takes 4 bytes with its zero and needs no padding; "ab" takes 3 and gets one more.
    if ((text.size() + 1) % 2 != 0)
        return WriteBytes("", 1);
    return kOk;
}

std::uint32_t LxoWriter::WriteID4(const char* id)
{
    // A shorter identifier is filled up with spaces and a longer one is cut after four characters.
    char bytes[4] = {' ', ' ', ' ', ' '};
    for (int i = 0; i < 4 && id[i] != '\0'; ++i)
        bytes[i] = id[i];
    return WriteBytes(bytes, 4);
}

std::uint32_t LxoWriter::BeginChunk(const char* id)
{
    if (const std::uint32_t result = WriteID4(id); result != kOk)
        return result;
    // The position is that of the size field, just behind the identifier. Beginning another chunk
    // before EndChunk would overwrite it, and the first chunk would keep its size of 0.
    chunkSizePosition = std::ftell(file);
    return WriteU4(0u);
}

std::uint32_t LxoWriter::EndChunk()
{
    if (file == nullptr)
        return kWriteFailed;
    const long end = std::ftell(file);
    // The size counts the body alone, so the field's own 4 bytes come off: with the field at 20
    // and the end at 34, the body is 10 bytes.
    return PatchSize(chunkSizePosition, std::uint32_t(end - chunkSizePosition - 4), 4);
}

std::uint32_t LxoWriter::BeginSubChunk(const char* id)
{
    if (const std::uint32_t result = WriteID4(id); result != kOk)
        return result;
    subChunkSizePosition = std::ftell(file);
    return WriteU2(0u);
}

std::uint32_t LxoWriter::EndSubChunk()
{
    if (file == nullptr)
        return kWriteFailed;
    const long end = std::ftell(file);
    // A body over 65535 bytes cannot be sized in two bytes: it is refused rather than framed wrongly.
    const long size = end - subChunkSizePosition - 2;
    // When this refuses, the size field keeps its 0 and the body stays in the file, so the caller
    // has to treat the result as a failure of the export.
    if (size > 0xFFFF)
        return kBadArgument;
    return PatchSize(subChunkSizePosition, std::uint32_t(size), 2);
}

std::uint32_t LxoWriter::PatchSize(long sizePosition, std::uint32_t size, int bytes)
{
    if (std::fseek(file, sizePosition, SEEK_SET) != 0)
        return kWriteFailed;
    const std::uint32_t result = bytes == 4 ? WriteU4(size) : WriteU2(size);
    // The stream goes back to the end even when the size could not be written; otherwise the next
    // write would land on top of the body. The result of the size write is still the one returned.
    if (std::fseek(file, 0, SEEK_END) != 0)
        return kWriteFailed;
    return result;
}

std::uint32_t LxoWriter::WriteItemHeader(const QByteArray& type, const QByteArray& name, std::uint32_t id)
{
    if (file == nullptr)
        return kWriteFailed;
    // The id is a copy, so a caller that passes 0 finds the number given in itemCounter. An id
    // passed in leaves the counter alone; one taken from outside the counter could therefore be
    // given out a second time.
    if (id == 0)
        id = ++itemCounter;
    if (WriteS0(type) != kOk || WriteS0(name) != kOk || WriteU4(id) != kOk)
        return kWriteFailed;
    return kOk;
}

std::uint32_t LxoWriter::WriteChannelNames()
{
    // The extra one is for "unknown", which is written but is not in the map.
    if (const std::uint32_t result = WriteU4(std::uint32_t(channelNames.size() + 1)); result != kOk)
        return result;
    if (const std::uint32_t result = WriteS0("unknown"); result != kOk)
        return result;
    for (const auto& [name, index] : channelNames)
        if (const std::uint32_t result = WriteS0(name); result != kOk)
            return result;
    return kOk;
}

std::uint32_t LxoWriter::WriteTags()
{
    // Tags are numbered only now, in key order, so an index read earlier is not final and a tag
    // added later would shift the others. With "Wood" and "Glass", Glass gets 1 and Wood 2, after
    // "default" at 0.
    std::uint32_t index = 0;
    for (auto& [name, value] : tags)
        value = ++index;
    if (const std::uint32_t result = WriteS0("default"); result != kOk)
        return result;
    for (const auto& [name, value] : tags)
        if (const std::uint32_t result = WriteS0(name); result != kOk)
            return result;
    return kOk;
}

std::uint16_t LxoWriter::FindChannelIndex(const QByteArray& name) const
{
    // Uses find so that asking for an unknown name does not add it; the 0 returned then is the
    // place of "unknown" in the written table.
    const auto found = channelNames.find(name);
    return found != channelNames.end() ? found->second : 0;
}

bool LxoWriter::Close()
{
    bool written = false;
    if (file != nullptr) {
        // The FORM size leaves out its own identifier and size field, 8 bytes together: a file of
        // 108 bytes gets 100.
        std::fseek(file, 0, SEEK_END);
        const long end = std::ftell(file);
        // Only a file that holds a FORM header has its size field to fill.
        if (end >= 8)
            PatchSize(4, std::uint32_t(end - 8), 4);
        // Cleared before the file is finished, so later writes fail and a second Close returns
        // false without committing again. A grouped file is only asked whether its writes went
        // through, since putting it in place is the group's task.
        file = nullptr;
        written = grouped ? output->Good() : output->Commit();
        error = output->Error();
    }
    // The maps are emptied on failure too, so channel indices have to be looked up before Close;
    // afterwards FindChannelIndex gives 0 for every name.
    tags.clear();
    clips.clear();
    materials.clear();
    channelNames.clear();
    return written;
}

void LxoWriter::Discard()
{
    // The stream belongs to the ReplacingFile, so it is only forgotten here and not closed. From
    // now on writes return kWriteFailed.
    file = nullptr;
    // A file of a group goes when its group is discarded.
    if (!grouped && output != nullptr)
        output->Discard();
    tags.clear();
    clips.clear();
    materials.clear();
    channelNames.clear();
}

} // namespace Velira
