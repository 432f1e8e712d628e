/*
 * Copies a material's template file into the scene being written, once or once per UV set, with
 * its items and envelopes renumbered so that copies cannot collide. The filters decide whether a
 * chunk or sub-chunk is decoded, copied raw or passed over; decoded parts reach the On...
 * handlers, which write their altered form straight to the writer. Ids, envelope indices and layer
 * positions come from counters in the writer and run on from copy to copy, while the maps from
 * template to scene numbers last for one LxpImport. The writer's renderItemId must be set before
 * an import, because the top mask is linked to it.
 */
#include "engine/renderlink/LxoTemplateImport.h"

#include "engine/renderlink/LxoChunks.h"
#include "engine/renderlink/LxoItems.h"
#include "engine/renderlink/LxoMaterialItems.h"
#include "engine/renderlink/LxoWriter.h"

#include <vector>

namespace Velira {

// ---- LxoCopy ---------------------------------------------------------------------------------------

std::uint32_t LxoCopy::Keep(std::uint32_t result)
{
    // A success leaves an earlier failure in place. Callers return lastResult right after a
    // failing Keep, so they pass on that very failure. The field belongs to the copy and is
    // separate from the writer's lastResult.
    if (result != LxoWriter::kOk)
        lastResult = result;
    return result;
}

std::uint32_t LxoCopy::DispatchChunk(std::uint32_t answer)
{
    // An answer of 0 lets the reader decode the chunk and kCopy sends it over raw; with any other,
    // such as the 1 of TemplateChunkFilter, nothing is read here and the result is success.
    if (answer == 0)
        return LxoReader::DispatchChunk(0);
    return answer == kCopy ? CopyChunk() : kOk;
}

std::uint32_t LxoCopy::DispatchSubChunk(std::uint32_t answer)
{
    if (answer == 0)
        return LxoReader::DispatchSubChunk(0);
    return answer == kCopy ? CopySubChunk() : kOk;
}

std::uint32_t LxoCopy::CopyChunk()
{
    if (chunkId == "CHNM") {
        // The names go into the writer's table too, each at its position unless it is there.
        std::uint32_t count = 0;
        if (Keep(ReadU4(count)) != kOk)
            return lastResult;
        // The names are gathered before the chunk is begun because the count stands ahead of them:
        // if the chunk announces 5 names but its bytes end after 3, the count written is 3.
        std::vector<QByteArray> names;
        for (std::uint32_t i = 0; i < count && chunkBytesLeft != 0; ++i) {
            QByteArray name;
            if (ReadS0(name) != kOk)
                break;
            names.push_back(name);
        }
        writer->BeginChunk("CHNM");
        if (Keep(writer->WriteU4(std::uint32_t(names.size()))) != kOk)
            return lastResult;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (Keep(writer->WriteS0(names[i])) != kOk)
                return lastResult;
            writer->channelNames.emplace(names[i], std::uint16_t(i));
        }
        writer->EndChunk();
        return kOk;
    }
    QByteArray bytes;
    writer->BeginChunk(chunkId.constData());
    if (Keep(ReadBytes(chunkBytesLeft, bytes)) != kOk ||
        Keep(writer->WriteBytes(bytes.constData(), std::size_t(bytes.size()))) != kOk)
        return lastResult;
    writer->EndChunk();
    return kOk;
}

std::uint32_t LxoCopy::CopySubChunk()
{
    QByteArray bytes;
    writer->BeginSubChunk(subChunkId.constData());
    if (Keep(ReadBytes(subChunkBytesLeft, bytes)) != kOk ||
        Keep(writer->WriteBytes(bytes.constData(), std::size_t(bytes.size()))) != kOk)
        return lastResult;
    // The whole body has been taken, so the reader must find nothing left in this sub-chunk.
    subChunkBytesLeft = 0;
    writer->EndSubChunk();
    return kOk;
}

std::uint32_t LxoCopy::OnItemBegin(const QByteArray& type, const QByteArray& name, std::uint32_t id)
{
    // The chunk stays open after the header, so the sub-chunks written next fall inside the item
    // until OnItemEnd patches its size.
    writer->BeginChunk("ITEM");
    return writer->WriteItemHeader(type, name, id);
}

std::uint32_t LxoCopy::OnItemEnd()
{
    return writer->EndChunk();
}

// ---- LxpTest ---------------------------------------------------------------------------------------

namespace {

// The chunks a template contributes; its meshes, tags, channel names and actions stay out.
std::uint32_t TemplateChunkFilter(const QByteArray& id)
{
    return id == "ENVL" || id == "ITEM" || id == "VRSN" ? 0 : 1;
}

} // namespace

std::uint32_t LxpTest::ChunkFilter()
{
    return TemplateChunkFilter(chunkId);
}

std::uint32_t LxpTest::OnCHNL(const QByteArray& name, std::uint32_t type, const LxoValue& value, const QByteArray&)
{
    if ((type == 3 || type == 0x13) && name == "projType" && value.text == "uv") {
        found = true;
        return kFound;
    }
    return 0;
}

// ---- LxpImport -------------------------------------------------------------------------------------

std::uint32_t LxpImport::ChunkFilter()
{
    return TemplateChunkFilter(chunkId);
}

std::uint32_t LxpImport::SubChunkFilter()
{
    // These three carry names, envelope indices or item ids that may have to change for the scene,
    // so they are decoded and written anew by OnCHNS, OnGRAD and OnLINK.
    return subChunkId == "CHNS" || subChunkId == "GRAD" || subChunkId == "LINK" ? 0 : kCopy;
}

QByteArray LxpImport::UvName() const
{
    return materialName + "_uv" + QByteArray::number(uvSetIndex);
}

QByteArray LxpImport::PtagValue() const
{
    return partMode ? UvName() : materialName;
}

std::uint32_t LxpImport::MapItemId(std::uint32_t templateId)
{
    // The first mention of an id fixes its scene id, whether that is the item itself or a link to
    // an item further on. With the item counter at 10, template id 5 becomes 11 and stays 11 for
    // the rest of this copy.
    const auto found = itemIds.find(templateId);
    if (found != itemIds.end())
        return found->second;
    return itemIds[templateId] = ++writer->itemCounter;
}

std::uint32_t LxpImport::MapEnvelopeIndex(std::uint32_t templateIndex)
{
    // Gradients and envelopes share this map, so a GRAD and the envelope it names get the same
    // index whichever is read first. The counter is separate from that of the items.
    const auto found = envelopeIndices.find(templateIndex);
    if (found != envelopeIndices.end())
        return found->second;
    return envelopeIndices[templateIndex] = ++writer->envelopeCounter;
}

std::uint32_t LxpImport::OnItemBegin(const QByteArray& type, const QByteArray& name, std::uint32_t id)
{
    if (type == "defaultShader")
        defaultShaderSeen = true;
    QByteArray itemName = name;
    // Only the first mask of the template is treated as its top. This must be decided before
    // firstMaskId is set below, since a non-zero id marks every later mask as an ordinary one.
    inFirstMask = type == "mask" && firstMaskId == 0;
    if (inFirstMask && partMode)
        itemName = name + "_uv" + QByteArray::number(uvSetIndex);
    const std::uint32_t sceneId = MapItemId(id);
    if (inFirstMask)
        firstMaskId = sceneId;
    return Keep(LxoCopy::OnItemBegin(type, itemName, sceneId));
}

std::uint32_t LxpImport::OnItemEnd()
{
    // A top mask without a ptag would not select the material's polygons, so the pair is added
    // here, while the ITEM chunk is still open.
    if (inFirstMask && !ptagWritten) {
        if (Keep(LxoNameStringSubChunk(*writer).WriteNameString("ptag", PtagValue())) != kOk ||
            Keep(LxoNameStringSubChunk(*writer).WriteNameString("ptyp", PtypValue())) != kOk)
            return lastResult;
    }
    inFirstMask = false;
    return LxoCopy::OnItemEnd();
}

std::uint32_t LxpImport::OnCHNS(const QByteArray& name, const QByteArray& value)
{
    QByteArray written = value;
    // The UV map name is replaced in every item, but the polygon tag only in the top mask; other
    // masks keep the template's own tag. For material "Oak" and UV set 2 the map is "Oak_uv2",
    // which is also the tag in part mode.
    if (name == "uvMap") {
        written = UvName();
    } else if (inFirstMask && name == "ptyp") {
        written = PtypValue();
    } else if (inFirstMask && name == "ptag") {
        written = PtagValue();
        ptagWritten = true;
    }
    return Keep(LxoNameStringSubChunk(*writer).WriteNameString(name, written));
}

std::uint32_t LxpImport::OnLINK(const QByteArray& graph, std::uint32_t target, std::uint32_t index)
{
    // A link without a target is dropped before MapItemId can spend a scene id on it.
    if (target == 0xFFFFFFFFu)
        return 0;
    // Whatever the template linked its top mask to, here it hangs under the render item at the
    // next free layer position, so successive copies stack in import order.
    if (inFirstMask)
        return Keep(LxoLinkSubChunk(*writer).WriteLink(graph, writer->renderItemId, writer->layerOrderCounter++));
    const std::uint32_t sceneTarget = MapItemId(target);
    // Remembers the last place taken under the top mask, so that ImportMaterialTemplate can put
    // its shader one above it.
    if (sceneTarget == firstMaskId && index > highestChildLinkIndex)
        highestChildLinkIndex = index;
    return Keep(LxoLinkSubChunk(*writer).WriteLink(graph, sceneTarget, index));
}

std::uint32_t LxpImport::OnGRAD(const QByteArray& name, std::uint32_t envelope, std::uint32_t value,
                                const QByteArray* first, const QByteArray* second)
{
    return Keep(LxoGradientSubChunk(*writer).WriteGradient(name, MapEnvelopeIndex(envelope), value,
                                                           first != nullptr ? *first : QByteArray(),
                                                           second != nullptr ? *second : QByteArray()));
}

std::uint32_t LxpImport::OnEnvelopeBegin(std::uint32_t index, std::uint32_t type)
{
    // The keys and behaviours go over undecoded; the reader then finds the envelope empty.
    QByteArray bytes;
    if (Keep(ReadBytes(chunkBytesLeft, bytes)) != kOk)
        return lastResult;
    return Keep(LxoEnvelopeChunk(*writer).WriteEnvelope(type, MapEnvelopeIndex(index), bytes));
}

// ---- The import ------------------------------------------------------------------------------------

std::uint32_t ImportMaterialTemplate(LxoWriter& writer, const LxoMaterialInfo& material)
{
    const std::uint32_t uvSets = std::uint32_t(std::max(material.uvSetCount, 0));
    bool partMode = false;
    if (uvSets > 1) {
        LxpTest test(material.templatePath);
        // Any other outcome, an unopenable template included, leaves part mode off; the copy below
        // then reports the missing file.
        partMode = test.ReadFile() == LxpTest::kFound && test.found;
    }
    // With 3 UV sets and a template projecting by UV there are 3 copies, for the sets 1 to 3;
    // otherwise there is one, using set 1.
    const std::uint32_t copies = partMode ? uvSets : 1;
    for (std::uint32_t uvSet = 1; uvSet <= copies; ++uvSet) {
        // The id that the first item mapped by this copy will take; it has to be worked out before
        // ReadFile moves the counter.
        const std::uint32_t firstId = writer.itemCounter + 1;
        LxpImport copy(material.templatePath, writer, material.name, partMode, uvSet);
        if (!copy.HasFile())
            return LxoReader::kNoFile;
        if (const std::uint32_t result = copy.ReadFile(); result != LxoReader::kOk)
            return result;
        if (!copy.DefaultShaderSeen()) {
            // If the highest child link index is 2, the added shader goes in at 3.
            writer.lastResult =
                LxoShaderItemChunk(writer).WriteShader("LxpShader", firstId, copy.HighestChildLinkIndex() + 1, nullptr);
            if (writer.lastResult != LxoWriter::kOk)
                return writer.lastResult;
        }
    }
    return LxoWriter::kOk;
}

} // namespace Velira
