#pragma once

// Drawing of indexed meshes, checked on the pixels of a small framebuffer under Xvfb.
#include "support/GlFramebufferTest.h"

#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace shape_drawing {

using namespace Velira;

constexpr int kSize = VeliraTest::GlFramebufferTest::kSize;

inline float* CopyOf(const std::vector<float>& values)
{
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

// Rectangle as four corners in pixel coordinates, counter-clockwise.
inline std::vector<float> Rectangle(float x0, float y0, float x1, float y1)
{
    return {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0};
}

// Draws into the shared test framebuffer with the current colour red; restores the buffer switch.
class ShapeDrawingTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        glColor3f(1.f, 0.f, 0.f);
        savedUseVBOs = GraphicOptions::Get().useVBOs;
    }

    void TearDown() override
    {
        GraphicOptions::Get().useVBOs = savedUseVBOs;
        GlFramebufferTest::TearDown();
    }

    // Shape with positions and zero normals, the shape's own buffers made as a builder does.
    static void AddSources(Shape& shape, const std::vector<float>& positions)
    {
        const auto count = static_cast<unsigned int>(positions.size() / 3);
        shape.sources.push_back(new Source(3, count, CopyOf(positions)));
        shape.SetPositionSource(0);
        shape.sources.push_back(new Source(3, count, new float[count * 3]()));
        shape.SetNormalSource(1);
    }

    bool savedUseVBOs = false;

    const std::vector<int> red = {255, 0, 0};
    const std::vector<int> green = {0, 255, 0};
    const std::vector<int> blue = {0, 0, 255};
};

} // namespace shape_drawing
