#pragma once

#include <GL/glew.h>

#include "engine/core/Assert.h"
#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/VertexBuffer.h"

#include <array>
#include <map>
#include <memory>

namespace Velira {

// The buffers one draw call reads: slot 0 positions, 1 normals, 2 colours, 3-7 texture-coordinate
// sets. The slots do not own their buffers (a mesh's set points at its shape's buffers); the
// index buffer belongs to the set.
class VertexBuffers
{
public:
    static constexpr int SlotCount = 8;
    static constexpr int FirstTexCoordSlot = 3;

    explicit VertexBuffers(std::unique_ptr<IndexBuffer> indexBuffer = nullptr) : indexBuffer_(std::move(indexBuffer))
    {
        slots_.fill(nullptr);
    }

    VertexBuffer* GetBuffer(int slot) const { return slot >= 0 && slot < SlotCount ? slots_[slot] : nullptr; }
    void SetBuffer(int slot, VertexBuffer* buffer)
    {
        if (slot >= 0 && slot < SlotCount)
            slots_[slot] = buffer;
    }
    void ClearSlots() { slots_.fill(nullptr); }
    IndexBuffer* GetIndexBuffer() const { return indexBuffer_.get(); }

    // Texture unit `unit` reads its coordinates from `buffer`, which must be one of slots 3-7.
    void MapTextureUnit(int unit, VertexBuffer* buffer)
    {
        bool found = false;
        for (int slot = FirstTexCoordSlot; slot < SlotCount; ++slot)
            found = found || (buffer != nullptr && slots_[slot] == buffer);
        if (!vlAssert(found, __FILE__, __LINE__))
            return;
        textureUnits_.emplace(unit, buffer);
    }

    // Binds the buffers as the client arrays of the fixed-function pipeline.
    static void Bind(VertexBuffers* set, int components)
    {
        if (set == nullptr)
            return;
        if (VertexBuffer* positions = set->slots_[0]) {
            glBindBuffer(GL_ARRAY_BUFFER, positions->GetId());
            glEnableClientState(GL_VERTEX_ARRAY);
            glVertexPointer(components, positions->GetGlType(), 0, nullptr);
        }
        if (VertexBuffer* normals = set->slots_[1]) {
            glBindBuffer(GL_ARRAY_BUFFER, normals->GetId());
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(normals->GetGlType(), 0, nullptr);
        }
        for (const auto& [unit, buffer] : set->textureUnits_) {
            glClientActiveTexture(GL_TEXTURE0 + unit);
            glBindBuffer(GL_ARRAY_BUFFER, buffer->GetId());
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, buffer->GetGlType(), 0, nullptr);
        }
        glClientActiveTexture(GL_TEXTURE0);
        if (VertexBuffer* colours = set->slots_[2]) {
            glBindBuffer(GL_ARRAY_BUFFER, colours->GetId());
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, colours->GetGlType(), 0, nullptr);
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        if (set->indexBuffer_)
            set->indexBuffer_->Bind();
    }

    static void UnbindAll()
    {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }

private:
    std::array<VertexBuffer*, SlotCount> slots_{};
    std::unique_ptr<IndexBuffer> indexBuffer_;
    std::map<int, VertexBuffer*> textureUnits_;
};

} // namespace Velira
