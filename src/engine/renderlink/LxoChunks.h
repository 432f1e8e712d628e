#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <initializer_list>

namespace Velira {

class LxoWriter;

// The chunk objects through which every chunk of an LXO file is written. Constructing one begins
// its chunk (or sub-chunk) in the writer; one writing operation fills it and ends it. They are plain
// values on the writing function's stack. The writer keeps one open chunk and one open sub-chunk, so
// chunks do not nest: a chunk's sub-chunks are written one after another, and a chunk is ended
// before the next one begins.
//
// Every step keeps its result in status: 0, or one of the writer's failure codes. A writing
// operation stops at the first failure and returns it without ending its chunk; the file is then
// incomplete and the caller abandons the scene. A channel name that the file's channel-name table
// lacks is printed to the standard error stream and fails with LxoWriter::kBadArgument.
class LxoChunk
{
public:
    LxoChunk(LxoWriter& writer, const char* id);
    virtual ~LxoChunk() = default;
    LxoChunk(const LxoChunk&) = delete;
    LxoChunk& operator=(const LxoChunk&) = delete;

    // Ends the chunk by patching its four-byte size.
    virtual std::uint32_t End();
    std::uint32_t Status() const { return status; }

protected:
    struct SubChunkTag
    {};
    LxoChunk(LxoWriter& writer, const char* id, SubChunkTag);

    // Keeps result as the status (and the writer's last result when it failed).
    std::uint32_t Step(std::uint32_t result);
    // Ends the chunk when everything before went well.
    std::uint32_t Finish();

    // Whole sub-chunks inside this chunk, each begun and ended here.
    std::uint32_t Link(const QByteArray& graph, std::uint32_t target, std::uint32_t index);
    std::uint32_t IntChannel(const QByteArray& name, std::int32_t value);
    std::uint32_t FloatChannel(const QByteArray& name, float value);
    std::uint32_t StringChannel(const QByteArray& name, const QByteArray& value);
    std::uint32_t NameString(const QByteArray& name, const QByteArray& value);
    std::uint32_t RgbChannel(const QByteArray& name, const vec3& colour);
    std::uint32_t XyzChannel(const QByteArray& name, const vec3& value);
    std::uint32_t Unique(const QByteArray& name);
    // The name at index in names; false for an index outside the list.
    static bool NameAt(std::initializer_list<const char*> names, std::int32_t index, QByteArray& name);
    static std::int32_t Bit(std::uint32_t flags, int bit) { return std::int32_t((flags >> bit) & 1u); }

    // Type, name and a new reference id from the item counter; id receives it.
    std::uint32_t ItemHeader(const QByteArray& type, const QByteArray& name, std::uint32_t* id = nullptr);

    LxoWriter& writer;
    std::uint32_t status = 0;
};

// A sub-chunk: two-byte size, ended by the writer's EndSubChunk.
class LxoSubChunk : public LxoChunk
{
public:
    std::uint32_t End() override;

    // A CHAN body: the channel's index and value type; nothing is written for an undefined name.
    std::uint32_t WriteChannelHeader(const QByteArray& name, std::uint16_t type);
    // The same in an action, followed by VX 0.
    std::uint32_t WriteActionChannelHeader(const QByteArray& name, std::uint16_t type);

protected:
    LxoSubChunk(LxoWriter& writer, const char* id) : LxoChunk(writer, id, SubChunkTag{}) {}
    std::uint32_t FinishSub();
};

// Value types of channel values.
namespace LxoValueType {
inline constexpr std::uint16_t Int = 1;
inline constexpr std::uint16_t Float = 2;
inline constexpr std::uint16_t String = 3;
} // namespace LxoValueType

// ---- Header chunks -----------------------------------------------------------------------------

// "FORM" of type "LXOB", ended at once; the writer sizes it on closing.
class LxoFileChunk : public LxoChunk
{
public:
    explicit LxoFileChunk(LxoWriter& writer);
    std::uint32_t Write();
};

class LxoVersionChunk : public LxoChunk
{
public:
    explicit LxoVersionChunk(LxoWriter& writer) : LxoChunk(writer, "VRSN") {}
    std::uint32_t Write();
};

class LxoTagsChunk : public LxoChunk
{
public:
    explicit LxoTagsChunk(LxoWriter& writer) : LxoChunk(writer, "TAGS") {}
    std::uint32_t Write();
};

class LxoChannelNamesChunk : public LxoChunk
{
public:
    explicit LxoChannelNamesChunk(LxoWriter& writer) : LxoChunk(writer, "CHNM") {}
    std::uint32_t Write();
};

// ---- Geometry chunks -----------------------------------------------------------------------------

// Names the triSurf item that follows the mesh: its id is the item counter + 1.
class Lxo3dGroupChunk : public LxoChunk
{
public:
    explicit Lxo3dGroupChunk(LxoWriter& writer) : LxoChunk(writer, "3GRP") {}
    std::uint32_t Write();
};

class Lxo3dSurfaceChunk : public LxoChunk
{
public:
    explicit Lxo3dSurfaceChunk(LxoWriter& writer) : LxoChunk(writer, "3SRF") {}
    std::uint32_t WriteSurfaceInfo(std::uint32_t vertexCount, std::uint32_t triangleCount);
};

class LxoVertexChunk : public LxoChunk
{
public:
    explicit LxoVertexChunk(LxoWriter& writer) : LxoChunk(writer, "VRTS") {}
    // x, y, z of count vertices.
    std::uint32_t WriteVertices(const float* xyz, std::uint32_t count);
};

// Vector types of VVEC: vertex normals (dimension 3) and texture coordinates (dimension 2).
namespace LxoVectorType {
inline constexpr std::uint32_t Normals = 0x4E4F524Du;   // "NORM"
inline constexpr std::uint32_t TexCoords = 0x54585556u; // "TXUV"
} // namespace LxoVectorType

class LxoVectorChunk : public LxoChunk
{
public:
    explicit LxoVectorChunk(LxoWriter& writer) : LxoChunk(writer, "VVEC") {}
    // dimension x count floats.
    std::uint32_t WriteVectors(std::uint32_t type, const QByteArray& name, const float* values, std::uint32_t dimension,
                               std::uint32_t count);
};

class LxoTrianglesChunk : public LxoChunk
{
public:
    explicit LxoTrianglesChunk(LxoWriter& writer) : LxoChunk(writer, "TRIS") {}
    // Three vertex indices (from 0) per triangle.
    std::uint32_t WriteTriangles(const std::uint32_t* indices, std::uint32_t triangleCount);
};

// Tag types of TTGS.
namespace LxoTagType {
inline constexpr std::uint32_t Part = 0x50415254u;     // "PART"
inline constexpr std::uint32_t Material = 0x4D415452u; // "MATR"
} // namespace LxoTagType

class LxoTextTagChunk : public LxoChunk
{
public:
    explicit LxoTextTagChunk(LxoWriter& writer) : LxoChunk(writer, "TTGS") {}
    std::uint32_t WriteTextTag(std::uint32_t tagType, const QByteArray& text);
};

// ---- Template copying ----------------------------------------------------------------------------

class LxoEnvelopeChunk : public LxoChunk
{
public:
    explicit LxoEnvelopeChunk(LxoWriter& writer) : LxoChunk(writer, "ENVL") {}
    // An envelope index of 0 takes the next one of the writer's envelope counter; the raw bytes are
    // copied unchanged.
    std::uint32_t WriteEnvelope(std::uint32_t value, std::uint32_t envelopeIndex, const QByteArray& raw);
    virtual std::uint32_t Reserved() { return 0; }
};

class LxoGradientSubChunk : public LxoSubChunk
{
public:
    explicit LxoGradientSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "GRAD") {}
    // Both names are written when either is non-empty.
    std::uint32_t WriteGradient(const QByteArray& channel, std::uint32_t envelopeIndex, std::uint32_t value,
                                const QByteArray& firstName, const QByteArray& secondName);
};

// ---- Actions -------------------------------------------------------------------------------------

// "ACTN": the action name twice and a new reference id; its sub-chunks follow.
class LxoActionChunk : public LxoChunk
{
public:
    LxoActionChunk(LxoWriter& writer, const QByteArray& name);
};

class LxoParentSubChunk : public LxoSubChunk
{
public:
    explicit LxoParentSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "PRNT") {}
    std::uint32_t WriteParent(std::uint32_t reference);
};

class LxoItemSubChunk : public LxoSubChunk
{
public:
    explicit LxoItemSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "ITEM") {}
    std::uint32_t WriteItem(std::uint32_t itemId);
};

class LxoActionValueSubChunk : public LxoSubChunk
{
public:
    explicit LxoActionValueSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "CHAN") {}
    std::uint32_t WriteActionFloat(const QByteArray& name, float value);
    std::uint32_t WriteActionInt(const QByteArray& name, std::int32_t value);
};

// ---- Item sub-chunks -----------------------------------------------------------------------------

class LxoLinkSubChunk : public LxoSubChunk
{
public:
    explicit LxoLinkSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "LINK") {}
    std::uint32_t WriteLink(const QByteArray& graph, std::uint32_t target, std::uint32_t index);
};

class LxoChannelValueSubChunk : public LxoSubChunk
{
public:
    explicit LxoChannelValueSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "CHAN") {}
    std::uint32_t WriteIntChannel(const QByteArray& name, std::int32_t value);
    std::uint32_t WriteFloatChannel(const QByteArray& name, float value);
    std::uint32_t WriteStringChannel(const QByteArray& name, const QByteArray& value);
};

class LxoNameStringSubChunk : public LxoSubChunk
{
public:
    explicit LxoNameStringSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "CHNS") {}
    std::uint32_t WriteNameString(const QByteArray& name, const QByteArray& value);
};

class LxoXyzChannelSubChunk : public LxoSubChunk
{
public:
    explicit LxoXyzChannelSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "CHNV") {}
    std::uint32_t WriteXyzChannel(const QByteArray& name, const vec3& value);
};

class LxoRgbChannelSubChunk : public LxoSubChunk
{
public:
    explicit LxoRgbChannelSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "CHNV") {}
    std::uint32_t WriteRgbChannel(const QByteArray& name, const vec3& colour);
};

class LxoUniqueSubChunk : public LxoSubChunk
{
public:
    explicit LxoUniqueSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "UNIQ") {}
    std::uint32_t WriteUnique(const QByteArray& name);
};

class LxoLayerSubChunk : public LxoSubChunk
{
public:
    explicit LxoLayerSubChunk(LxoWriter& writer) : LxoSubChunk(writer, "LAYR") {}
    std::uint32_t WriteLayer(std::uint32_t layerIndex);
};

} // namespace Velira
