/*
 * Marks the buffers of a drawable's set for upload by slot: 0 for positions, 1 for normals, and
 * FirstTexCoordSlot up to but excluding SlotCount for texture coordinates. A null set or an empty
 * slot is skipped, so partly filled sets are accepted.
 */
#include "engine/scene/shape/IRenderable.h"

#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"

namespace Velira {

namespace detail_irenderable {

void MarkSlot(const VertexBuffers* set, int slot)
{
    if (set == nullptr)
        return;
    if (VertexBuffer* buffer = set->GetBuffer(slot))
        buffer->MarkForUpload();
}

} // namespace detail_irenderable

void IRenderable::MarkVertexBufferDirty()
{
    detail_irenderable::MarkSlot(GetVertexBuffers(), 0);
}

void IRenderable::MarkNormalBufferDirty()
{
    detail_irenderable::MarkSlot(GetVertexBuffers(), 1);
}

void IRenderable::MarkTexCoordBuffersDirty()
{
    const VertexBuffers* set = GetVertexBuffers();
    for (int slot = VertexBuffers::FirstTexCoordSlot; slot < VertexBuffers::SlotCount; ++slot)
        detail_irenderable::MarkSlot(set, slot);
}

} // namespace Velira
