// Vertex, index and buffer-set objects, checked on the GL objects and client state they leave.
#include "support/GlTestContext.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace gpu_buffers {

// Each test runs in its own fixture object with its own gl member. The context must be current
// before a test builds a buffer, because constructing a buffer already creates GL storage.
class GpuBuffersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        // Saves the array enables, array pointers, buffer bindings and client active unit, so that
        // TearDown can put them back whatever a test left set.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    }
    void TearDown() override
    {
        VertexBuffers::Unbind();
        glPopClientAttrib();
    }

    // Reads back count elements, not bytes, from the start of the buffer: 4 floats fetch 16 bytes.
    // The target ends up bound to 0, so a binding that a test wants to check must be read before
    // this is called.
    template <typename T>
    static std::vector<T> Contents(GLenum target, GLuint id, int count)
    {
        std::vector<T> values(static_cast<size_t>(count));
        glBindBuffer(target, id);
        glGetBufferSubData(target, 0, static_cast<GLsizeiptr>(count * sizeof(T)), values.data());
        glBindBuffer(target, 0);
        return values;
    }

    // Starts from -1 because a failed glGetIntegerv writes nothing; a result of 0 then really
    // means that no buffer is bound.
    static GLint Integer(GLenum name)
    {
        GLint value = -1;
        glGetIntegerv(name, &value);
        return value;
    }

    VeliraTest::GlTestContext gl;
};

} // namespace gpu_buffers

using namespace gpu_buffers;

TEST_F(GpuBuffersTest, UploadCopiesOnlyWhileMarked)
{
    // The constructor alone allocates the 16 bytes and leaves the buffer marked, so the first
    // Upload goes through without a call to MarkForUpload.
    VertexBuffer buffer(16, VertexBuffer::Float);
    GLint size = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer.GetId());
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    EXPECT_EQ(size, 16);
    EXPECT_TRUE(buffer.IsMarkedForUpload());

    const float first[] = {1, 2, 3, 4};
    buffer.Upload(first, 0, 16);
    EXPECT_FALSE(buffer.IsMarkedForUpload());
    const float second[] = {9, 9, 9, 9};
    // The first upload cleared the mark, so this one is dropped and the nines never reach the
    // buffer.
    buffer.Upload(second, 0, 16);
    EXPECT_EQ(Contents<float>(GL_ARRAY_BUFFER, buffer.GetId(), 4), (std::vector<float>{1, 2, 3, 4}));

    // Marked again: data lands at the offset, the rest stays.
    buffer.MarkForUpload();
    // Offset and length count bytes: offset 8 and length 4 replace only the third float, giving 1,
    // 2, 9, 4.
    buffer.Upload(second, 8, 4);
    EXPECT_EQ(Contents<float>(GL_ARRAY_BUFFER, buffer.GetId(), 4), (std::vector<float>{1, 2, 9, 4}));

    IndexBuffer indices(12);
    const unsigned int corners[] = {7, 8, 9};
    indices.Upload(corners, 0, 12);
    // Also dropped for want of a mark. Had it been copied, the float 1 would read back as the
    // integer 1065353216 instead of 7.
    indices.Upload(first, 0, 12);
    EXPECT_EQ(Contents<unsigned int>(GL_ELEMENT_ARRAY_BUFFER, indices.GetId(), 3),
              (std::vector<unsigned int>{7, 8, 9}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A range is accepted when offset and length are not negative and their sum is at most the size:
// 16 + 0 fits, 1 + 16 = 17 does not. The negative cases end at 0 and 3, inside the buffer, so a
// check of the end alone would let them through.
TEST_F(GpuBuffersTest, UploadRangesAreCheckedAtTheBufferEnds)
{
    struct Case
    {
        const char* name;
        int offset;
        int length;
        bool accepted;
    };
    const Case cases[] = {
        {"empty at the end", 16, 0, true}, {"whole buffer", 0, 16, true},     {"one byte past", 1, 16, false},
        {"negative offset", -4, 4, false}, {"negative length", 4, -1, false},
    };
    const unsigned char bytes[16] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts the count at zero, so one refusal shows as exactly
        // 1.
        VeliraTest::RecordingMessageBoxService boxes;
        boxes.ExpectFatalErrors();
        VertexBuffer buffer(16, VertexBuffer::UnsignedByte);
        buffer.Upload(bytes, c.offset, c.length);
        EXPECT_EQ(boxes.programEndRequests, c.accepted ? 0 : 1);
        // A refused range leaves the buffer marked: nothing was copied.
        EXPECT_EQ(buffer.IsMarkedForUpload(), !c.accepted);
    }
}

TEST_F(GpuBuffersTest, ElementTypesAndRefusedSizes)
{
    EXPECT_EQ(VertexBuffer::ToGlType(VertexBuffer::UnsignedByte), static_cast<GLenum>(GL_UNSIGNED_BYTE));
    EXPECT_EQ(VertexBuffer::ToGlType(VertexBuffer::UnsignedInt), static_cast<GLenum>(GL_UNSIGNED_INT));
    EXPECT_EQ(VertexBuffer::ToGlType(VertexBuffer::Float), static_cast<GLenum>(GL_FLOAT));
    for (int type : {0, 2, 5}) {
        std::unique_ptr<IndexBuffer> indices(IndexBuffer::Create(8));
        // The type argument does not change the element type: 0, 2 and 5 all give unsigned int,
        // the same as Create, which takes no type.
        IndexBuffer typed(8, type);
        EXPECT_EQ(indices->GetElementType(), VertexBuffer::UnsignedInt);
        EXPECT_EQ(typed.GetElementType(), VertexBuffer::UnsignedInt);
    }

    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    // The recorder only counts the request to end the program, so execution continues and the
    // fallback results can be checked: 0 for an unknown type, and a byte size of 0 for a negative
    // one. The count adds up across both.
    EXPECT_EQ(VertexBuffer::ToGlType(3), 0u);
    EXPECT_EQ(boxes.programEndRequests, 1);
    VertexBuffer negative(-4, VertexBuffer::Float);
    EXPECT_EQ(boxes.programEndRequests, 2);
    EXPECT_EQ(negative.GetByteSize(), 0);
}

TEST_F(GpuBuffersTest, BindEnablesThePresentArraysAndBindsTheIndexBuffer)
{
    // Sized for three vertices of floats: 3 components each for positions and normals (36 bytes),
    // 4 for colours (48) and 2 for texture coordinates (24).
    VertexBuffer positions(36, VertexBuffer::Float);
    VertexBuffer normals(36, VertexBuffer::Float);
    VertexBuffer colours(48, VertexBuffer::Float);
    VertexBuffer texCoords(24, VertexBuffer::Float);

    {
        // Only positions, no index buffer: nothing else is enabled or bound.
        VertexBuffers set;
        set.Slot(0) = &positions;
        // The argument is the number of components per position, which GL reports back as
        // GL_VERTEX_ARRAY_SIZE.
        set.Bind(2);
        EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
        EXPECT_EQ(Integer(GL_VERTEX_ARRAY_SIZE), 2);
        // Each array remembers the buffer that was bound when its pointer was set, so
        // GL_ARRAY_BUFFER itself can be back at 0 while positions still feeds the vertex array.
        EXPECT_EQ(Integer(GL_VERTEX_ARRAY_BUFFER_BINDING), static_cast<GLint>(positions.GetId()));
        EXPECT_EQ(Integer(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
        EXPECT_EQ(Integer(GL_ARRAY_BUFFER_BINDING), 0);
        // Array state belongs to the context, not to the set, so it has to be cleared before the
        // next set is bound.
        VertexBuffers::Unbind();
    }

    VertexBuffers set(std::make_unique<IndexBuffer>(12));
    set.SetBuffer(0, &positions);
    set.SetBuffer(1, &normals);
    set.SetBuffer(2, &colours);
    // Slot and texture unit are numbered separately: this buffer sits in the second
    // texture-coordinate slot but feeds unit 2. It needs its slot before MapTextureUnit will
    // accept it.
    set.SetBuffer(VertexBuffers::FirstTexCoordSlot + 1, &texCoords);
    set.MapTextureUnit(2, &texCoords);
    set.Bind(3);
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_EQ(Integer(GL_COLOR_ARRAY_SIZE), 4);
    EXPECT_EQ(Integer(GL_COLOR_ARRAY_TYPE), GL_FLOAT);
    EXPECT_EQ(Integer(GL_NORMAL_ARRAY_BUFFER_BINDING), static_cast<GLint>(normals.GetId()));
    // The client active unit stays at the mapped unit, whose array is on.
    EXPECT_EQ(Integer(GL_CLIENT_ACTIVE_TEXTURE), GL_TEXTURE0 + 2);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_EQ(Integer(GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING), static_cast<GLint>(texCoords.GetId()));
    EXPECT_EQ(Integer(GL_ELEMENT_ARRAY_BUFFER_BINDING), static_cast<GLint>(set.GetIndexBuffer()->GetId()));

    VertexBuffers::Unbind();
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_EQ(Integer(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GpuBuffersTest, TextureUnitsKeepTheirFirstBufferAndBindInAscendingOrder)
{
    VertexBuffer setA(8, VertexBuffer::Float);
    VertexBuffer setB(8, VertexBuffer::Float);
    VertexBuffers set;
    set.SetBuffer(3, &setA);
    set.SetBuffer(4, &setB);
    set.MapTextureUnit(1, &setB);
    set.MapTextureUnit(0, &setA);
    // Unit 1 already has setB, so this request is ignored and the map stays at two entries.
    set.MapTextureUnit(1, &setA);
    ASSERT_EQ(set.GetTextureUnits().size(), 2u);
    EXPECT_EQ(set.GetTextureUnits().at(1), &setB);

    set.Bind(3);
    // Unit 1 came last although it was mapped first.
    EXPECT_EQ(Integer(GL_CLIENT_ACTIVE_TEXTURE), GL_TEXTURE0 + 1);
    EXPECT_EQ(Integer(GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING), static_cast<GLint>(setB.GetId()));
    // Texture-coordinate array queries answer for the client active unit only, so unit 0 must be
    // selected before its buffer can be read.
    glClientActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(Integer(GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING), static_cast<GLint>(setA.GetId()));
    // Switches off unit 0's array by hand, then makes unit 1 active again, as Bind left it, before
    // Unbind runs.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glClientActiveTexture(GL_TEXTURE1);
    VertexBuffers::Unbind();

    // Refilling a slot forgets the units mapped to the buffer it held; emptying forgets all.
    set.SetBuffer(4, &setA);
    // Slot 4 held setB, the buffer feeding unit 1, so putting setA there drops unit 1.
    EXPECT_EQ(set.GetTextureUnits().count(1), 0u);
    set.ClearSlots();
    EXPECT_TRUE(set.GetTextureUnits().empty());
}

TEST_F(GpuBuffersTest, MisusesAreFailedChecks)
{
    VertexBuffer outside(8, VertexBuffer::Float);
    VertexBuffer positions(8, VertexBuffer::Float);
    VertexBuffers set;
    set.SetBuffer(0, &positions);
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    // Only buffers in the texture-coordinate slots can feed a unit.
    set.MapTextureUnit(0, &outside);
    set.MapTextureUnit(0, &positions);
    set.MapTextureUnit(0, nullptr);
    EXPECT_EQ(boxes.programEndRequests, 3);
    EXPECT_TRUE(set.GetTextureUnits().empty());
    // Index 8 is past the last slot. Slot still returns something assignable after the failed
    // check, but GetBuffer(8) shows that the pointer was not kept.
    set.Slot(8) = &outside;
    EXPECT_EQ(boxes.programEndRequests, 4);
    EXPECT_EQ(set.GetBuffer(8), nullptr);
}

TEST_F(GpuBuffersTest, DestroyingASetLeavesTheHoldersBuffers)
{
    auto positions = std::make_unique<VertexBuffer>(12, VertexBuffer::Float);
    // The name is copied out because the set, and the index buffer it owns, are gone by the time
    // it is checked.
    GLuint indexName = 0;
    {
        VertexBuffers set(std::make_unique<IndexBuffer>(12));
        set.SetBuffer(0, positions.get());
        indexName = set.GetIndexBuffer()->GetId();
        // glIsBuffer is true only for a name that has been bound at least once, so this makes the
        // later false result meaningful.
        ASSERT_TRUE(glIsBuffer(indexName));
    }
    EXPECT_FALSE(glIsBuffer(indexName));
    // Slots hold plain pointers: destroying the set frees its index buffer but not the vertex
    // buffers placed in it.
    EXPECT_TRUE(glIsBuffer(positions->GetId()));
}
