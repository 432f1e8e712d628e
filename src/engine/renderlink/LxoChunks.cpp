/*
 * Writes the chunks and sub-chunks of a scene file through one shared LxoWriter, with an object
 * for each chunk. The constructor opens the chunk, a write method puts out the body field by
 * field, and Finish or FinishSub closes it; results pass through Step, so a failure ends the
 * method early. An item stays open while short-lived sub-chunk objects write into it. The writer
 * also holds the item and envelope counters, so the order in which chunks are written decides the
 * numbers they carry.
 */
#include "engine/renderlink/LxoChunks.h"

#include "engine/renderlink/LxoWriter.h"

#include <cstdio>

namespace Velira {

LxoChunk::LxoChunk(LxoWriter& writer, const char* id) : writer(writer)
{
    Step(writer.BeginChunk(id));
}

LxoChunk::LxoChunk(LxoWriter& writer, const char* id, SubChunkTag) : writer(writer)
{
    Step(writer.BeginSubChunk(id));
}

std::uint32_t LxoChunk::End()
{
    return writer.EndChunk();
}

// Records a result and hands it back, so that calls can be chained in conditions. status holds the
// newest result, good or bad, while writer.lastResult is touched only by failures: a later success
// replaces status but leaves the failure noted in the writer.
std::uint32_t LxoChunk::Step(std::uint32_t result)
{
    status = result;
    if (result != LxoWriter::kOk)
        writer.lastResult = result;
    return result;
}

// Closes the chunk only when the newest result is good; otherwise it returns that failure without
// calling End. The result of closing is recorded as well, so a caller sees a failed close in the
// return value.
std::uint32_t LxoChunk::Finish()
{
    return status != LxoWriter::kOk ? status : Step(End());
}

std::uint32_t LxoSubChunk::End()
{
    return writer.EndSubChunk();
}

std::uint32_t LxoSubChunk::FinishSub()
{
    return Finish();
}

// Starts a channel value with the channel's index and its value type. The channel must already be
// known to the writer: index 0 means not found, in which case neither field is written and the
// sub-chunk takes kBadArgument as its status.
std::uint32_t LxoSubChunk::WriteChannelHeader(const QByteArray& name, std::uint16_t type)
{
    const std::uint16_t index = writer.FindChannelIndex(name);
    if (index == 0) {
        std::fprintf(stderr, "Error: Channel <%s> not defined.\n", name.constData());
        return Step(LxoWriter::kBadArgument);
    }
    if (Step(writer.WriteVX(index)) != LxoWriter::kOk)
        return status;
    return Step(writer.WriteU2(type));
}

// Action values carry one more field than plain channel values: a VX 0 between the type and the
// value.
std::uint32_t LxoSubChunk::WriteActionChannelHeader(const QByteArray& name, std::uint16_t type)
{
    if (WriteChannelHeader(name, type) != LxoWriter::kOk)
        return status;
    return Step(writer.WriteVX(0));
}

// The inline sub-chunks of items are written through the sub-chunk objects: the same bytes and the
// same failures; the item keeps the result.
std::uint32_t LxoChunk::Link(const QByteArray& graph, std::uint32_t target, std::uint32_t index)
{
    // The temporary opens, fills and closes its sub-chunk within this expression, so the item has
    // to be open still and nothing of the sub-chunk is left pending afterwards. A failure is
    // recorded by the sub-chunk first and then by the item.
    return Step(LxoLinkSubChunk(writer).WriteLink(graph, target, index));
}

std::uint32_t LxoChunk::IntChannel(const QByteArray& name, std::int32_t value)
{
    return Step(LxoChannelValueSubChunk(writer).WriteIntChannel(name, value));
}

std::uint32_t LxoChunk::FloatChannel(const QByteArray& name, float value)
{
    return Step(LxoChannelValueSubChunk(writer).WriteFloatChannel(name, value));
}

std::uint32_t LxoChunk::StringChannel(const QByteArray& name, const QByteArray& value)
{
    return Step(LxoChannelValueSubChunk(writer).WriteStringChannel(name, value));
}

// Unlike StringChannel, this writes the name itself as text and looks up no index, so the name
// need not be a known channel.
std::uint32_t LxoChunk::NameString(const QByteArray& name, const QByteArray& value)
{
    return Step(LxoNameStringSubChunk(writer).WriteNameString(name, value));
}

std::uint32_t LxoChunk::RgbChannel(const QByteArray& name, const vec3& colour)
{
    return Step(LxoRgbChannelSubChunk(writer).WriteRgbChannel(name, colour));
}

std::uint32_t LxoChunk::XyzChannel(const QByteArray& name, const vec3& value)
{
    return Step(LxoXyzChannelSubChunk(writer).WriteXyzChannel(name, value));
}

std::uint32_t LxoChunk::Unique(const QByteArray& name)
{
    return Step(LxoUniqueSubChunk(writer).WriteUnique(name));
}

// Picks a name by position and reports whether there is one. With three names, index 2 gives the
// last, while -1 and 3 return false and leave name as it was.
bool LxoChunk::NameAt(std::initializer_list<const char*> names, std::int32_t index, QByteArray& name)
{
    if (index < 0 || std::size_t(index) >= names.size())
        return false;
    name = names.begin()[index];
    return true;
}

// Gives the item the next number and writes its header. The counter moves and *id is set before
// anything is written, so a failed header still uses up a number: with the counter at 4 the item
// is 5, and the next one is 6 either way.
std::uint32_t LxoChunk::ItemHeader(const QByteArray& type, const QByteArray& name, std::uint32_t* id)
{
    const std::uint32_t reference = ++writer.itemCounter;
    if (id != nullptr)
        *id = reference;
    // Whatever the writer reports here, the chunk's status becomes kWriteFailed. On success no new
    // result is recorded, and the method returns the status the chunk already had.
    if (!writer.HasFile() || writer.WriteItemHeader(type, name, reference) != LxoWriter::kOk)
        return Step(LxoWriter::kWriteFailed);
    return status;
}

// ---- Header chunks ---------------------------------------------------------------------------------

LxoFileChunk::LxoFileChunk(LxoWriter& writer) : LxoChunk(writer, "FORM") {}

// The constructor has written the FORM id; as in other IFF files, the body of a FORM begins with
// its four-character type.
std::uint32_t LxoFileChunk::Write()
{
    if (status != LxoWriter::kOk || Step(writer.WriteID4("LXOB")) != LxoWriter::kOk)
        return status;
    return Finish();
}

std::uint32_t LxoVersionChunk::Write()
{
    if (status != LxoWriter::kOk)
        return status;
    const std::uint32_t words[2] = {2, 1};
    if (Step(writer.WriteU4(words, 2)) != LxoWriter::kOk ||
        Step(writer.WriteS0("LXO from Velira Ruzivodi")) != LxoWriter::kOk)
        return status;
    return Finish();
}

// Takes no arguments: the body comes from what the writer holds at this moment, so the tags must
// have been given to it before.
std::uint32_t LxoTagsChunk::Write()
{
    if (status != LxoWriter::kOk || Step(writer.WriteTags()) != LxoWriter::kOk)
        return status;
    return Finish();
}

std::uint32_t LxoChannelNamesChunk::Write()
{
    if (status != LxoWriter::kOk || Step(writer.WriteChannelNames()) != LxoWriter::kOk)
        return status;
    return Finish();
}

// ---- Geometry chunks -------------------------------------------------------------------------------

std::uint32_t Lxo3dGroupChunk::Write()
{
    if (status != LxoWriter::kOk)
        return status;
    // The second word is the number that the next ItemHeader call will hand out, and the counter
    // itself is not moved. With the counter at 4 this writes 5, so the item meant here must be the
    // very next one written; an item put in between would take its number.
    const std::uint32_t words[3] = {1, writer.itemCounter + 1, 0};
    if (Step(writer.WriteU4(words, 3)) != LxoWriter::kOk)
        return status;
    return Finish();
}

std::uint32_t Lxo3dSurfaceChunk::WriteSurfaceInfo(std::uint32_t vertexCount, std::uint32_t triangleCount)
{
    if (status != LxoWriter::kOk)
        return status;
    // Only the two counts vary: a square of 4 vertices and 2 triangles gives 4, 2, 2, 1, 0. They
    // are not checked against the vertex and triangle chunks, so the caller must pass the same
    // counts there.
    const std::uint32_t words[5] = {vertexCount, triangleCount, 2, 1, 0};
    if (Step(writer.WriteU4(words, 5)) != LxoWriter::kOk)
        return status;
    return Finish();
}

std::uint32_t LxoVertexChunk::WriteVertices(const float* xyz, std::uint32_t count)
{
    if (status != LxoWriter::kOk)
        return status;
    // The product is formed in 64 bits because three times a count above 1431655765 would wrap in
    // 32 bits and end the loop too soon. xyz must hold count * 3 floats; with a count of 0 it is
    // not read.
    for (std::uint64_t i = 0; i < std::uint64_t(count) * 3; ++i)
        if (Step(writer.WriteF4(xyz[i])) != LxoWriter::kOk)
            return status;
    return Finish();
}

std::uint32_t LxoVectorChunk::WriteVectors(std::uint32_t type, const QByteArray& name, const float* values,
                                           std::uint32_t dimension, std::uint32_t count)
{
    if (status != LxoWriter::kOk)
        return status;
    const std::uint32_t words[2] = {type, dimension};
    if (Step(writer.WriteU4(words, 2)) != LxoWriter::kOk || Step(writer.WriteS0(name)) != LxoWriter::kOk)
        return status;
    // Values lie vector after vector: dimension 2 and count 4 read 8 floats. The count is not
    // written in this chunk.
    for (std::uint64_t i = 0; i < std::uint64_t(dimension) * count; ++i)
        if (Step(writer.WriteF4(values[i])) != LxoWriter::kOk)
            return status;
    return Finish();
}

std::uint32_t LxoTrianglesChunk::WriteTriangles(const std::uint32_t* indices, std::uint32_t triangleCount)
{
    if (status != LxoWriter::kOk)
        return status;
    // Three indices for each triangle, so 2 triangles read 6 values. Widening before the
    // multiplication keeps the product from wrapping where size_t has 64 bits.
    if (Step(writer.WriteU4(indices, std::size_t(triangleCount) * 3)) != LxoWriter::kOk)
        return status;
    return Finish();
}

std::uint32_t LxoTextTagChunk::WriteTextTag(std::uint32_t tagType, const QByteArray& text)
{
    if (status != LxoWriter::kOk)
        return status;
    if (Step(writer.WriteU4(tagType)) != LxoWriter::kOk || Step(writer.WriteS0(text)) != LxoWriter::kOk)
        return status;
    return Finish();
}

// ---- Template copying ------------------------------------------------------------------------------

std::uint32_t LxoEnvelopeChunk::WriteEnvelope(std::uint32_t value, std::uint32_t envelopeIndex, const QByteArray& raw)
{
    if (status != LxoWriter::kOk)
        return status;
    // Index 0 asks for a fresh number; any other index is written as given and leaves the counter
    // alone. The new number is not returned, so a caller that needs it must read
    // writer.envelopeCounter after the call.
    if (envelopeIndex == 0)
        envelopeIndex = ++writer.envelopeCounter;
    if (Step(writer.WriteVX(envelopeIndex)) != LxoWriter::kOk || Step(writer.WriteU4(value)) != LxoWriter::kOk ||
        Step(writer.WriteBytes(raw.constData(), std::size_t(raw.size()))) != LxoWriter::kOk)
        return status;
    return Finish();
}

std::uint32_t LxoGradientSubChunk::WriteGradient(const QByteArray& channel, std::uint32_t envelopeIndex,
                                                 std::uint32_t value, const QByteArray& firstName,
                                                 const QByteArray& secondName)
{
    if (status != LxoWriter::kOk)
        return status;
    if (Step(writer.WriteS0(channel)) != LxoWriter::kOk || Step(writer.WriteVX(envelopeIndex)) != LxoWriter::kOk ||
        Step(writer.WriteU4(value)) != LxoWriter::kOk)
        return status;
    // The two names are left out only when both are empty. If just one is set, both are written,
    // the other as an empty string, so that the second name keeps its place.
    if (!firstName.isEmpty() || !secondName.isEmpty())
        if (Step(writer.WriteS0(firstName)) != LxoWriter::kOk || Step(writer.WriteS0(secondName)) != LxoWriter::kOk)
            return status;
    return FinishSub();
}

// ---- Actions ---------------------------------------------------------------------------------------

LxoActionChunk::LxoActionChunk(LxoWriter& writer, const QByteArray& name) : LxoChunk(writer, "ACTN")
{
    // The name serves as both item type and item name. When the chunk could not be opened the
    // header is skipped, and no item number is used up. The chunk is left open for its sub-chunks.
    if (status == LxoWriter::kOk)
        ItemHeader(name, name);
}

std::uint32_t LxoParentSubChunk::WriteParent(std::uint32_t reference)
{
    if (status != LxoWriter::kOk || Step(writer.WriteU4(reference)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoItemSubChunk::WriteItem(std::uint32_t itemId)
{
    if (status != LxoWriter::kOk || Step(writer.WriteU4(itemId)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoActionValueSubChunk::WriteActionFloat(const QByteArray& name, float value)
{
    // The header call has recorded its own failure, so it is not wrapped in Step again; the value
    // is written only after a good header.
    if (status != LxoWriter::kOk || WriteActionChannelHeader(name, LxoValueType::Float) != LxoWriter::kOk ||
        Step(writer.WriteF4(value)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoActionValueSubChunk::WriteActionInt(const QByteArray& name, std::int32_t value)
{
    if (status != LxoWriter::kOk || WriteActionChannelHeader(name, LxoValueType::Int) != LxoWriter::kOk ||
        Step(writer.WriteU4(std::uint32_t(value))) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

// ---- Item sub-chunks -------------------------------------------------------------------------------

std::uint32_t LxoLinkSubChunk::WriteLink(const QByteArray& graph, std::uint32_t target, std::uint32_t index)
{
    if (status != LxoWriter::kOk || Step(writer.WriteS0(graph)) != LxoWriter::kOk)
        return status;
    const std::uint32_t words[2] = {target, index};
    if (Step(writer.WriteU4(words, 2)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoChannelValueSubChunk::WriteIntChannel(const QByteArray& name, std::int32_t value)
{
    // The cast keeps the bit pattern, so -1 goes out as 0xFFFFFFFF.
    if (status != LxoWriter::kOk || WriteChannelHeader(name, LxoValueType::Int) != LxoWriter::kOk ||
        Step(writer.WriteU4(std::uint32_t(value))) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoChannelValueSubChunk::WriteFloatChannel(const QByteArray& name, float value)
{
    if (status != LxoWriter::kOk || WriteChannelHeader(name, LxoValueType::Float) != LxoWriter::kOk ||
        Step(writer.WriteF4(value)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoChannelValueSubChunk::WriteStringChannel(const QByteArray& name, const QByteArray& value)
{
    if (status != LxoWriter::kOk || WriteChannelHeader(name, LxoValueType::String) != LxoWriter::kOk ||
        Step(writer.WriteS0(value)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoNameStringSubChunk::WriteNameString(const QByteArray& name, const QByteArray& value)
{
    if (status != LxoWriter::kOk || Step(writer.WriteS0(name)) != LxoWriter::kOk ||
        Step(writer.WriteS0(value)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

namespace {

// A CHNV body: the name, U2 2 (floats), U2 3 (components), then each component's name and value.
std::uint32_t WriteVector(LxoWriter& writer, const QByteArray& name, const vec3& value, const char* components)
{
    // This function has no chunk to record in, so it carries the result along by hand: the first
    // failure stops all later writes and is returned for the caller's single Step.
    std::uint32_t result = writer.WriteS0(name);
    if (result == LxoWriter::kOk)
        result = writer.WriteU2(2);
    if (result == LxoWriter::kOk)
        result = writer.WriteU2(3);
    const float values[3] = {value.x, value.y, value.z};
    // components must have at least three characters, in the order x, y, z. The colour (0.5, 1, 0)
    // with "RGB" gives R 0.5, G 1, B 0.
    for (int i = 0; i < 3 && result == LxoWriter::kOk; ++i) {
        result = writer.WriteS0(QByteArray(1, components[i]));
        if (result == LxoWriter::kOk)
            result = writer.WriteF4(values[i]);
    }
    return result;
}

} // namespace

std::uint32_t LxoXyzChannelSubChunk::WriteXyzChannel(const QByteArray& name, const vec3& value)
{
    if (status != LxoWriter::kOk || Step(WriteVector(writer, name, value, "XYZ")) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoRgbChannelSubChunk::WriteRgbChannel(const QByteArray& name, const vec3& colour)
{
    if (status != LxoWriter::kOk || Step(WriteVector(writer, name, colour, "RGB")) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoUniqueSubChunk::WriteUnique(const QByteArray& name)
{
    if (status != LxoWriter::kOk || Step(writer.WriteS0(name)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

std::uint32_t LxoLayerSubChunk::WriteLayer(std::uint32_t layerIndex)
{
    if (status != LxoWriter::kOk)
        return status;
    // Only the first word varies: layer 2 writes 2, 5, 0xC8C8C8FF.
    const std::uint32_t words[3] = {layerIndex, 5, 0xC8C8C8FFu};
    if (Step(writer.WriteU4(words, 3)) != LxoWriter::kOk)
        return status;
    return FinishSub();
}

} // namespace Velira
