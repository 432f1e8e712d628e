// Drawing of indexed meshes, checked on the pixels of a small framebuffer under Xvfb.
#include "engine/scene/gl/ShapeDrawingFixture.h"

#include <cmath>

using namespace Velira;
using shape_drawing::CopyOf;
using shape_drawing::Rectangle;
using ShapeDrawingTest = shape_drawing::ShapeDrawingTest;

// Small shapes are built by hand, drawn once or twice, and judged by the colour of a few pixels,
// where blue is the untouched background and red the current colour. Positions go into source 0,
// normals into source 1, and colours or texture coordinates into source 2, so the order of the
// pushes fixes the numbers used later. The global useVBOs switch selects between client memory and
// vertex buffers, and has to be set before the buffers are created. The fixture restores it after
// each test.
TEST_F(ShapeDrawingTest, BoundTrianglesDrawWithAndWithoutVertexBuffers)
{
    for (bool useVBOs : {false, true}) {
        glClear(GL_COLOR_BUFFER_BIT);
        GraphicOptions::Get().useVBOs = useVBOs;
        Shape shape;
        AddSources(shape, Rectangle(0, 0, 16, 32));
        // The corners run counter-clockwise from (0,0), so the two triangles share the diagonal
        // from 0 to 2 and together fill the rectangle.
        const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
        auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles, 6, triangles, false);
        shape.meshes.push_back(mesh);
        shape.CreateVertexBuffers();
        EXPECT_EQ(mesh->HasVertexBuffers(), useVBOs);
        EXPECT_EQ(shape.GetVertexBuffer(0) != nullptr, useVBOs);

        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(4, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(28, 16), blue) << "useVBOs " << useVBOs;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // Moved vertices reach the buffer on the next draw only once marked.
        glClear(GL_COLOR_BUFFER_BIT);
        float* positions = shape.GetPositionData();
        // Entries 3 and 6 are the x values of the two right-hand corners. Moving them from 16 to
        // 32 stretches the rectangle over pixel 28, which was blue before.
        for (int corner : {1, 2})
            positions[3 * corner] = 32.f;
        shape.MarkPositionsDirty();
        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(28, 16), red) << "useVBOs " << useVBOs;
    }
}

TEST_F(ShapeDrawingTest, PolygonsFromVertexBuffersDrawEachWithItsOwnIndices)
{
    GraphicOptions::Get().useVBOs = true;
    Shape shape;
    std::vector<float> positions = Rectangle(0, 0, 8, 32);
    const std::vector<float> right = Rectangle(24, 0, 32, 32);
    positions.insert(positions.end(), right.begin(), right.end());
    AddSources(shape, positions);
    auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Polygon);
    shape.meshes.push_back(mesh);
    const unsigned int corners[] = {0, 1, 2, 3, 4, 5, 6, 7};
    // SetPositionIndexes receives no length, so the count is set first. The primitive sizes must
    // add up to it: 4 + 4 = 8.
    mesh->indexCount = 8;
    mesh->primitiveSizes = {4, 4};
    mesh->SetPositionIndexes(0, corners);
    mesh->ShareNormalIndexes(1);
    // This binds the hand-filled mesh to the shape's sources; the test of the unbound mesh leaves
    // the call out and finds bound false.
    mesh->RebindToSources();
    shape.CreateVertexBuffers();
    ASSERT_TRUE(mesh->HasVertexBuffers());

    mesh->Draw(false, 0, nullptr, nullptr);
    EXPECT_EQ(Pixel(4, 16), red);
    EXPECT_EQ(Pixel(28, 16), red);
    // The gap between x = 8 and x = 24 must stay background; running all eight indices together as
    // one polygon could paint across it.
    EXPECT_EQ(Pixel(16, 16), blue);
}

TEST_F(ShapeDrawingTest, UnboundMeshDrawsImmediatelyWithPerCornerColours)
{
    GraphicOptions::Get().useVBOs = false;
    Shape shape;
    AddSources(shape, Rectangle(0, 0, 32, 32));
    // There are only two colours for four vertices, red as entry 0 and green as entry 1, so the
    // colours need an index list of their own.
    shape.sources.push_back(new Source(4, 2, CopyOf({1, 0, 0, 1, 0, 1, 0, 1})));
    shape.SetColorSource(2);
    auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles);
    shape.meshes.push_back(mesh);
    const unsigned int corners[] = {0, 1, 2, 0, 2, 3};
    mesh->indexCount = 6;
    mesh->SetPositionIndexes(0, corners);
    mesh->ShareNormalIndexes(1);
    unsigned int* colours = mesh->SetColorIndexes(2);
    for (int i = 0; i < 6; ++i)
        colours[i] = 1; // every corner green
    ASSERT_FALSE(mesh->bound);

    mesh->Draw(false, 0, nullptr, nullptr);
    // Green proves that the colour indices were followed, since both entry 0 and the current
    // colour are red.
    EXPECT_EQ(Pixel(16, 16), green);
    // This pixel lies well inside the second triangle (0, 2, 3), whereas the centre sits on the
    // shared diagonal.
    EXPECT_EQ(Pixel(2, 29), green);
}

TEST_F(ShapeDrawingTest, VertexColoursDrawThroughTheColourBuffer)
{
    // Left half green, right half white, as RGB and as RGBA sources: the colour buffer must hold
    // the colours (four floats per vertex) once the mesh draws from buffers.
    GraphicOptions::Get().useVBOs = true;
    for (int components : {3, 4}) {
        SCOPED_TRACE(components);
        glClear(GL_COLOR_BUFFER_BIT);
        Shape shape;
        std::vector<float> positions = Rectangle(0, 0, 16, 32);
        const std::vector<float> right = Rectangle(16, 0, 32, 32);
        positions.insert(positions.end(), right.begin(), right.end());
        AddSources(shape, positions);
        std::vector<float> colours;
        for (int v = 0; v < 8; ++v) {
            // Vertices 0 to 3 belong to the left rectangle and 4 to 7 to the right one. With three
            // components the insert below drops the alpha value.
            const std::vector<float> rgba = v < 4 ? std::vector<float>{0, 1, 0, 1} : std::vector<float>{1, 1, 1, 1};
            colours.insert(colours.end(), rgba.begin(), rgba.begin() + components);
        }
        shape.sources.push_back(new Source(components, 8, CopyOf(colours)));
        shape.SetColorSource(2);
        const unsigned int triangles[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles, 12, triangles, false);
        shape.meshes.push_back(mesh);
        shape.CreateVertexBuffers();
        ASSERT_NE(shape.GetVertexBuffer(2), nullptr);

        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(4, 16), green);
        EXPECT_EQ(Pixel(28, 16), (std::vector<int>{255, 255, 255}));
        // Drawing has to clear the upload mark, otherwise the later change could reach the buffer
        // without MarkColorsDirty.
        EXPECT_FALSE(shape.GetVertexBuffer(2)->IsMarkedForUpload());

        // Changed colours reach the buffer once marked.
        glClear(GL_COLOR_BUFFER_BIT);
        // The edit goes to the source, which keeps its own stride: the green value of vertex 1 is
        // entry 4 with three components and entry 5 with four.
        float* data = shape.GetSourceData(2);
        for (int v = 0; v < 4; ++v)
            data[components * v + 1] = 0.f; // green -> black
        shape.MarkColorsDirty();
        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(4, 16), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(ShapeDrawingTest, TexturedTrianglesTakeTheirCoordinatesFromTheFirstDraw)
{
    // A picture of two texels, red on the left and green on the right, over a square whose
    // coordinates run across it once, drawn by a mesh made after the shape's buffers (as the
    // triangulation of an imported model makes its meshes): the very first draw shows both
    // halves, from buffers or not.
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    const unsigned char texels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // The default minifying filter needs mipmaps, and with level 0 alone the texture would be
    // incomplete and not applied. Nearest filtering also keeps the two texels from blending.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Replacing ignores the current colour. Under the default modulation the green texel times the
    // current red would come out black.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    for (bool useVBOs : {false, true}) {
        SCOPED_TRACE(useVBOs ? "from vertex buffers" : "from client arrays");
        glClear(GL_COLOR_BUFFER_BIT);
        GraphicOptions::Get().useVBOs = useVBOs;
        Shape shape;
        AddSources(shape, Rectangle(0, 0, 32, 32));
        shape.sources.push_back(new Source(2, 4, CopyOf({0, 0, 1, 0, 1, 1, 0, 1})));
        // The buffers are made before the mesh exists, so the mesh has to pick them up by itself
        // when it is constructed.
        shape.CreateVertexBuffers();
        const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
        auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles, 6, triangles, true);
        shape.meshes.push_back(mesh);
        ASSERT_EQ(mesh->HasVertexBuffers(), useVBOs);
        const int units[] = {0};
        mesh->Draw(false, 1, units, nullptr);
        // The centre of pixel 4 has the coordinate 4.5 / 32 = 0.14, in the red texel; pixel 28
        // gives 28.5 / 32 = 0.89, in the green one.
        EXPECT_EQ(Pixel(4, 16), red);
        EXPECT_EQ(Pixel(28, 16), green);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &picture);
}
