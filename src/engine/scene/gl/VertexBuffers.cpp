/*
 * Keeps the slots and the texture-unit map of a drawable in step and points the OpenGL client
 * arrays at them. A buffer has to be in a texture-coordinate slot before a unit can be mapped to
 * it. Replacing or clearing slots drops the mappings, so the units must be mapped again before the
 * next Bind.
 */
#include "engine/scene/gl/VertexBuffers.h"

#include <iterator>

namespace Velira {

VertexBuffers::VertexBuffers(std::unique_ptr<IndexBuffer> buffer) : indexBuffer(std::move(buffer)) {}

VertexBuffers::~VertexBuffers()
{
    // The slot buffers belong to the holder; only the map entries and the index buffer go.
    slotBuffers.fill(nullptr);
    textureUnits.clear();
}

VertexBuffer*& VertexBuffers::Slot(int slot)
{
    if (!vlAssert(slot >= 0 && slot < SlotCount, __FILE__, __LINE__)) {
        // Reset on each bad access, so that a pointer written through an earlier one is not handed
        // back.
        scratchSlot = nullptr;
        return scratchSlot;
    }
    return slotBuffers[slot];
}

void VertexBuffers::SetBuffer(int slot, VertexBuffer* buffer)
{
    VertexBuffer*& entry = Slot(slot);
    if (entry == buffer)
        return;
    // The mappings are dropped while entry still holds the old buffer; after the assignment they
    // could no longer be found and might outlive that buffer.
    for (auto it = textureUnits.begin(); it != textureUnits.end();)
        it = it->second == entry ? textureUnits.erase(it) : std::next(it);
    entry = buffer;
}

void VertexBuffers::ClearSlots()
{
    slotBuffers.fill(nullptr);
    // Mapped buffers were slot contents; a refilled slot is mapped again by the next draw.
    textureUnits.clear();
}

void VertexBuffers::MapTextureUnit(int unit, VertexBuffer* buffer)
{
    bool inTexCoordSlot = false;
    for (int slot = FirstTexCoordSlot; slot < SlotCount; ++slot)
        inTexCoordSlot = inTexCoordSlot || (buffer != nullptr && slotBuffers[slot] == buffer);
    if (!vlAssert(inTexCoordSlot, __FILE__, __LINE__))
        return;
    VertexBuffer*& entry = textureUnits[unit];
    if (entry == nullptr)
        entry = buffer;
}

void VertexBuffers::Bind(int positionComponents) const
{
    if (VertexBuffer* positions = slotBuffers[0]) {
        // The gl*Pointer calls record the buffer bound at that moment, and the null pointer means
        // offset 0 in it. Binding 0 afterwards therefore leaves the array's source intact.
        glBindBuffer(GL_ARRAY_BUFFER, positions->GetId());
        glVertexPointer(positionComponents, positions->GetGlType(), 0, nullptr);
        glEnableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    if (VertexBuffer* normals = slotBuffers[1]) {
        glBindBuffer(GL_ARRAY_BUFFER, normals->GetId());
        glNormalPointer(normals->GetGlType(), 0, nullptr);
        glEnableClientState(GL_NORMAL_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    for (const auto& [unit, buffer] : textureUnits) {
        if (buffer == nullptr)
            continue;
        glBindBuffer(GL_ARRAY_BUFFER, buffer->GetId());
        // Selects the unit that the next two calls apply to; without it each set would overwrite
        // the last.
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glTexCoordPointer(2, buffer->GetGlType(), 0, nullptr);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    if (VertexBuffer* colours = slotBuffers[2]) {
        glBindBuffer(GL_ARRAY_BUFFER, colours->GetId());
        glColorPointer(4, colours->GetGlType(), 0, nullptr);
        glEnableClientState(GL_COLOR_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    if (indexBuffer)
        indexBuffer->Bind();
}

void VertexBuffers::Unbind()
{
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
}

} // namespace Velira
