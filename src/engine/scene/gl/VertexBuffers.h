#pragma once

#include <GL/glew.h>

#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/VertexBuffer.h"

#include <array>
#include <map>
#include <memory>

namespace Velira {

// The buffers one drawable draws from: slot 0 positions, 1 normals, 2 colours (four components),
// 3-7 texture-coordinate sets 0-4, an index buffer, and which coordinate set feeds which texture
// unit. The slots refer to buffers their holder owns (a shape shares its eight buffers with the
// sets of all its meshes), so the set never deletes them; the index buffer belongs to the set.
class VertexBuffers
{
public:
    static constexpr int SlotCount = 8;
    static constexpr int FirstTexCoordSlot = 3;

    explicit VertexBuffers(std::unique_ptr<IndexBuffer> indexBuffer = nullptr);
    ~VertexBuffers();
    VertexBuffers(const VertexBuffers&) = delete;
    VertexBuffers& operator=(const VertexBuffers&) = delete;

    // The buffer in a slot, or null (also for a slot outside 0-7).
    VertexBuffer* GetBuffer(int slot) const { return slot >= 0 && slot < SlotCount ? slotBuffers[slot] : nullptr; }
    // Writable access to a slot; a slot outside 0-7 is a failed check and gives a scratch entry that
    // nothing reads.
    VertexBuffer*& Slot(int slot);
    // Fills a slot; texture units mapped to the buffer it held forget it.
    void SetBuffer(int slot, VertexBuffer* buffer);
    // Empties every slot and forgets the texture-unit map.
    void ClearSlots();

    IndexBuffer* GetIndexBuffer() const { return indexBuffer.get(); }
    void SetIndexBuffer(std::unique_ptr<IndexBuffer> buffer) { indexBuffer = std::move(buffer); }

    // Texture unit `unit` (0 is GL_TEXTURE0) reads its coordinates from `buffer`, which must be the
    // content of one of slots 3-7. The first mapping of a unit stays.
    void MapTextureUnit(int unit, VertexBuffer* buffer);
    const std::map<int, VertexBuffer*>& GetTextureUnits() const { return textureUnits; }

    // Points the client arrays at the buffers for glDrawElements: positions with the given
    // component count, normals, each mapped texture unit in ascending order (the client active
    // unit stays at the last one), colours; then binds the index buffer and leaves it bound.
    void Bind(int positionComponents) const;
    static void Bind(const VertexBuffers* set, int positionComponents)
    {
        if (set != nullptr)
            set->Bind(positionComponents);
    }
    // Binds 0 to both buffer targets and disables the vertex, normal, texture-coordinate (of the
    // client active unit) and colour arrays.
    static void Unbind();
    static void UnbindAll() { Unbind(); }

private:
    std::array<VertexBuffer*, SlotCount> slotBuffers{};
    std::unique_ptr<IndexBuffer> indexBuffer;
    std::map<int, VertexBuffer*> textureUnits;
    VertexBuffer* scratchSlot = nullptr;
};

} // namespace Velira
