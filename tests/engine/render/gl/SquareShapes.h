#pragma once

#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace square_shapes {

inline float* CopyOf(const std::vector<float>& values)
{
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

// Gives the shape a square of the side in the plane z = 0 as one triangle list (counter-clockwise
// seen from +z unless clockwise), normals along +z and, when asked, a texture-coordinate set.
inline void AddSquare(Velira::Shape& shape, float side, bool withTexCoords = false, bool clockwise = false)
{
    using namespace Velira;
    shape.sources.push_back(new Source(3, 4, CopyOf({0, 0, 0, side, 0, 0, side, side, 0, 0, side, 0})));
    shape.SetPositionSource(0);
    shape.sources.push_back(new Source(3, 4, CopyOf({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1})));
    shape.SetNormalSource(1);
    shape.sources.push_back(new Source(2, 4, CopyOf({0, 0, 1, 0, 1, 1, 0, 1})));
    const unsigned int counter[] = {0, 1, 2, 0, 2, 3};
    const unsigned int turned[] = {0, 2, 1, 0, 3, 2};
    shape.meshes.push_back(
        new IndexedMesh(&shape, PrimitiveKind::Triangles, 6, clockwise ? turned : counter, withTexCoords));
}

inline std::unique_ptr<Velira::Shape> MakeSquare(float side, bool withTexCoords = false)
{
    auto shape = std::make_unique<Velira::Shape>();
    AddSquare(*shape, side, withTexCoords);
    return shape;
}

// A garment render shape as the scene module sees it: the pattern or graphic behind it and the
// cloth display mode of its controller.
class GarmentShape : public Velira::Shape
{
public:
    Velira::Element* GetPatternElement() const override { return pattern; }
    Velira::Element* GetGraphicElement() const override { return graphic; }
    int GetClothDisplayMode() const override { return displayMode; }
    void CollectStitchBands(std::vector<Velira::StitchBand>& out) const override { out = bands; }
    bool IsHostPatternShown() const override { return hostShown; }
    int GetGraphicFace() const override { return face; }
    bool HasBackLayer() const override { return backLayer; }

    Velira::Element* pattern = nullptr;
    std::vector<Velira::StitchBand> bands;
    Velira::Element* graphic = nullptr;
    int displayMode = 1;
    bool hostShown = true;
    int face = 0;
    bool backLayer = false;
};

} // namespace square_shapes
