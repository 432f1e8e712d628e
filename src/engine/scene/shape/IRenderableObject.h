#pragma once

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class IndexedMesh;
class Material;

// A drawable as the scene renderer reads it from its render lists: a material mesh.
class IRenderableObject
{
public:
    // Renderable kinds.
    static constexpr int PlainMesh = 0;
    static constexpr int PatternMesh = 1;
    static constexpr int PrintOverlayMesh = 2;

    virtual ~IRenderableObject() = default;

    virtual int GetRenderableKind() const = 0;
    virtual Material* GetMaterial() const = 0;
    virtual int GetDrawMode() const = 0;
    virtual bool IsStrengthened() const = 0;
    virtual float GetAlpha() const = 0;
    virtual IndexedMesh* GetIndexedMesh() const = 0;
    virtual const std::vector<int>* GetTextureSlots() const = 0;
    virtual quint32 GetId() const = 0;
    // The drawable's position, as the element gives it (sorting of transparent items).
    virtual void GetPosition(float* point) const = 0;
};

} // namespace Velira
