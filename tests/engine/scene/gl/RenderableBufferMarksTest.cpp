/*
 * Checks which vertex buffers each of three IRenderable mark methods flags for another upload. A
 * stub drawable hands the inherited methods a buffer set that the test has filled, and the upload
 * marks are then compared slot by slot with a table. All buffers are uploaded once beforehand, so
 * a mark found afterwards can only come from the method under test. Each method is also called
 * with no buffer set at all.
 */
#include "support/GlFramebufferTest.h"

#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"
#include "engine/scene/shape/IRenderable.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace Velira;

namespace renderable_marks {

// A drawable whose buffer set the test fills; drawing does nothing.
class Drawable : public IRenderable
{
public:
    QByteArray GetName() const override { return {}; }
    void SetName(const QByteArray&) override {}
    void DrawElementsWithIndexBuffer(unsigned int, int, int, const unsigned int*, IndexBuffer*) override {}
    void DrawElements(unsigned int, int, int, const unsigned int*) override {}
    VertexBuffers* GetBufferSet() const override { return set; }
    VertexBuffers* GetVertexBuffers() const override { return set; }
    void CreateVertexBuffers() override {}
    void ReleaseVertexBuffers() override {}
    bool HasVertexBuffers() const override { return set != nullptr; }
    void MarkBuffersDirty() override {}
    void BindShapeBuffers() override {}

    // Not owned; null stands for a drawable without buffers. Both getters return this same
    // pointer, so it does not matter which one a mark method uses.
    VertexBuffers* set = nullptr;
};

} // namespace renderable_marks

class RenderableBufferMarksTest : public VeliraTest::GlFramebufferTest
{};

TEST_F(RenderableBufferMarksTest, EachMarkReachesOnlyItsOwnSlots)
{
    using renderable_marks::Drawable;
    // Slots 2 (colours) and 4 stay empty.
    const std::array<bool, VertexBuffers::SlotCount> filled = {true, true, true, true, false, true, true, true};
    const float data[4] = {};
    struct Case
    {
        const char* name;
        // A pointer to member lets one loop run all three mark methods against the same setup.
        void (IRenderable::*mark)();
        std::array<bool, VertexBuffers::SlotCount> marked;
    };
    // Slot 2 holds a buffer that none of the three may mark, so the texture-set mark has to begin
    // at slot 3.
    const Case cases[] = {
        {"positions", &IRenderable::MarkVertexBufferDirty, {true, false, false, false, false, false, false, false}},
        {"normals", &IRenderable::MarkNormalBufferDirty, {false, true, false, false, false, false, false, false}},
        {"texture sets", &IRenderable::MarkTexCoordBuffersDirty, {false, false, false, true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexBuffers set;
        std::array<std::unique_ptr<VertexBuffer>, VertexBuffers::SlotCount> buffers;
        for (int slot = 0; slot < VertexBuffers::SlotCount; ++slot) {
            // Leaves slot 4 null in the middle of the texture-coordinate slots: the mark must step
            // over it and still reach 5, 6 and 7.
            if (!filled[static_cast<std::size_t>(slot)])
                continue;
            buffers[static_cast<std::size_t>(slot)] =
                std::make_unique<VertexBuffer>(static_cast<int>(sizeof data), VertexBuffer::Float);
            // A new buffer starts out marked, so without this upload every slot would look marked
            // before the call.
            buffers[static_cast<std::size_t>(slot)]->Upload(data, 0, static_cast<int>(sizeof data));
            set.SetBuffer(slot, buffers[static_cast<std::size_t>(slot)].get());
        }
        Drawable drawable;
        drawable.set = &set;
        (drawable.*c.mark)();
        for (int slot = 0; slot < VertexBuffers::SlotCount; ++slot) {
            if (buffers[static_cast<std::size_t>(slot)]) {
                EXPECT_EQ(buffers[static_cast<std::size_t>(slot)]->IsMarkedForUpload(),
                          c.marked[static_cast<std::size_t>(slot)])
                    << "slot " << slot;
            }
        }
        // Without a buffer set nothing happens.
        drawable.set = nullptr;
        (drawable.*c.mark)();
    }
}
