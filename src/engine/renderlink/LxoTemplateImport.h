#pragma once

#include "engine/renderlink/LxoReader.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <map>

namespace Velira {

class LxoWriter;
struct LxoMaterialInfo;

// Copies what it reads into a scene writer: every chunk through unchanged, a channel-name chunk
// re-written with its names entered into the writer's table, item sub-chunks byte for byte.
class LxoCopy : public LxoReader
{
public:
    LxoCopy(const QByteArray& path, LxoWriter& writer) : LxoReader(path), writer(&writer) {}

protected:
    static constexpr std::uint32_t kCopy = 2;

    std::uint32_t ChunkFilter() override { return kCopy; }
    std::uint32_t DispatchChunk(std::uint32_t answer) override;
    std::uint32_t DispatchSubChunk(std::uint32_t answer) override;
    std::uint32_t OnItemBegin(const QByteArray& type, const QByteArray& name, std::uint32_t id) override;
    std::uint32_t OnItemEnd() override;
    std::uint32_t CopyChunk();
    std::uint32_t CopySubChunk();
    // Keeps a failing result as the last one.
    std::uint32_t Keep(std::uint32_t result);

    LxoWriter* writer;
    std::uint32_t lastResult = 0;
};

// Looks through a template for a literal "projType" channel of "uv": found, and the reading stops
// with 0x80000007.
class LxpTest : public LxoReader
{
public:
    using LxoReader::LxoReader;
    static constexpr std::uint32_t kFound = 0x80000007u;
    bool found = false;

protected:
    std::uint32_t ChunkFilter() override;
    std::uint32_t OnCHNL(const QByteArray& name, std::uint32_t type, const LxoValue& value, const QByteArray&) override;
};

// One copy of a material template into the scene: its items and envelopes get fresh scene ids and
// envelope indices, its top mask goes under the scene's render item and selects the material's
// polygons (or, in part mode, one of its UV parts), and its UV maps become the material's.
class LxpImport : public LxoCopy
{
public:
    LxpImport(const QByteArray& path, LxoWriter& writer, const QByteArray& materialName, bool partMode,
              std::uint32_t uvSetIndex)
        : LxoCopy(path, writer), materialName(materialName), partMode(partMode), uvSetIndex(uvSetIndex)
    {}

    bool DefaultShaderSeen() const { return defaultShaderSeen; }
    std::uint32_t HighestChildLinkIndex() const { return highestChildLinkIndex; }

protected:
    std::uint32_t ChunkFilter() override;
    std::uint32_t SubChunkFilter() override;
    std::uint32_t OnItemBegin(const QByteArray& type, const QByteArray& name, std::uint32_t id) override;
    std::uint32_t OnItemEnd() override;
    std::uint32_t OnCHNS(const QByteArray& name, const QByteArray& value) override;
    std::uint32_t OnLINK(const QByteArray& graph, std::uint32_t target, std::uint32_t index) override;
    std::uint32_t OnGRAD(const QByteArray& name, std::uint32_t envelope, std::uint32_t value, const QByteArray* first,
                         const QByteArray* second) override;
    std::uint32_t OnEnvelopeBegin(std::uint32_t index, std::uint32_t type) override;

    std::uint32_t MapItemId(std::uint32_t templateId);
    std::uint32_t MapEnvelopeIndex(std::uint32_t templateIndex);

private:
    QByteArray UvName() const;
    QByteArray PtagValue() const;
    QByteArray PtypValue() const { return partMode ? "Part" : "Material"; }

    QByteArray materialName;
    bool ptagWritten = false;
    std::uint32_t firstMaskId = 0;
    bool inFirstMask = false;
    bool partMode = false;
    std::uint32_t uvSetIndex = 1;
    std::map<std::uint32_t, std::uint32_t> itemIds;
    std::map<std::uint32_t, std::uint32_t> envelopeIndices;
    std::uint32_t highestChildLinkIndex = 0;
    bool defaultShaderSeen = false;
};

// Writes the material group of a material that names a template: one copy of the template, or one
// per UV map when the material has several and the template projects by UV; a shader "LxpShader"
// after each copy that brought none. 0, or the first failure (0x80000009 when the template cannot
// be opened).
std::uint32_t ImportMaterialTemplate(LxoWriter& writer, const LxoMaterialInfo& material);

} // namespace Velira
