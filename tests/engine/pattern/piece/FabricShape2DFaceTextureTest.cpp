#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Transformer2D.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace FabricShape2DFaceTextureTestDetail {

void ExpectVec2Near(const vec2& actual, const vec2& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A fabric whose faces carry base textures, and a picture for them that never reaches OpenGL.
// Whatever the test lets go of is deleted at the end.
class FaceTextures : public testing::Test
{
protected:
    void TearDown() override
    {
        piece.reset();
        fabric.reset();
        IMaterialLibrary::Get().PurgeMaterials();
        for (Image* image : images)
            delete image;
    }

    // A texture of the type and size on a face of the current colorway (made when missing).
    Texture* AddTexture(int side, int textureType, float width, float height)
    {
        Material2D* faces = fabric->GetMaterial2D(0);
        if (faces->GetFace(side) == nullptr)
            faces->SetFace(side, new FaceMaterial);
        auto* texture = new Texture();
        texture->m_Type = textureType;
        IMaterialLibrary::Get().AddTexture(texture);
        faces->GetFace(side)->SetTexture(texture);
        texture->m_Width = width;
        texture->m_Height = height;
        return texture;
    }

    Image* Picture(quint32 width, quint32 height, qint32 dotsPerMeter)
    {
        auto* image = new Image();
        image->m_Width = width;
        image->m_Height = height;
        image->m_DotsPerMeterX = dotsPerMeter;
        images.push_back(image);
        return image;
    }

    void MakePiece(const Matrix3& global)
    {
        piece = PieceTest::MakeRectanglePiece(100.f, 50.f, 25.f);
        piece->SetFabric(fabric.get());
        piece->m_Matrix = global;
    }

    std::unique_ptr<Fabric> fabric = std::make_unique<Fabric>();
    std::unique_ptr<Pattern> piece;
    std::vector<Image*> images;
};

} // namespace FabricShape2DFaceTextureTestDetail

using namespace FabricShape2DFaceTextureTestDetail;

TEST_F(FaceTextures, SizesAndAnglesComeFromTheFacesOfTheCurrentColorway)
{
    MakePiece(Matrix3::Identity());
    ExpectVec2Near(piece->GetFaceTextureSize(0), {1, 1});
    Texture* front = AddTexture(Material2D::kFront, Texture::kBaseTexture, 200.f, 100.f);
    front->SetAngle(30.f);
    AddTexture(Material2D::kBack, Texture::kBaseTexture, 300.f, 150.f);
    ExpectVec2Near(piece->GetFaceTextureSize(0), {200, 100});
    ExpectVec2Near(piece->GetFaceTextureSize(1), {300, 150});
    // The side has no material of its own and shows the front.
    ExpectVec2Near(piece->GetFaceTextureSize(2), {200, 100});
    EXPECT_EQ(piece->GetFaceTextureAngle(2), 30.f);
    EXPECT_EQ(piece->GetFaceTextureAngle(1), 0.f);
    // The render coordinates count repeats of the face's texture from the texture origin.
    piece->GenerateMesh(false, false);
    ASSERT_GT(piece->vertexCount, 0u);
    piece->textureOrigin = {5, 5};
    piece->grainAngle = 0.f;
    front->SetAngle(0.f);
    const vec2 origin = piece->GetGlobalMatrix().TransformPoint(piece->textureOrigin);
    ExpectVec2Near(piece->GetTextureMatrix(0).TransformPoint(origin + vec2(200, 100)), {1, 1});
    ExpectVec2Near(piece->GetTextureMatrix(1).TransformPoint(origin + vec2(300, 150)), {1, 1});
}

TEST_F(FaceTextures, ResizingGrowsEveryFaceInUseInProportion)
{
    MakePiece(MakeTranslation2D({10, 20}));
    Texture* front = AddTexture(Material2D::kFront, Texture::kBaseTexture, 200.f, 80.f);
    Texture* back = AddTexture(Material2D::kBack, Texture::kBaseTexture, 300.f, 120.f);
    Texture* side = AddTexture(Material2D::kSide, Texture::kBaseTexture, 40.f, 40.f);
    fabric->useBackFace = true;
    piece->textureOrigin = {0, 0};
    piece->ResizeTexture({100, 0}, {10, 20}, Texture::kBaseTexture);
    EXPECT_FLOAT_EQ(front->m_Width, 300.f);
    EXPECT_FLOAT_EQ(back->m_Width, 450.f);
    EXPECT_FLOAT_EQ(back->m_Height, 120.f);
    // The side face is not in use.
    EXPECT_FLOAT_EQ(side->m_Width, 40.f);
    // The origin at the pivot stays where it is.
    ExpectVec2Near(piece->textureOrigin, {0, 0});

    // A type the front does not have changes nothing.
    piece->ResizeTexture({100, 0}, {0, 0}, Texture::kSpecularMap);
    EXPECT_FLOAT_EQ(front->m_Width, 300.f);

    // A face in use without a material of its own shows the front, which grows once.
    fabric->GetMaterial2D(0)->SetFace(Material2D::kBack, nullptr);
    piece->ResizeTexture({300, 0}, {10, 20}, Texture::kBaseTexture);
    EXPECT_FLOAT_EQ(front->m_Width, 600.f);
}

TEST_F(FaceTextures, MovingTheOriginNeedsABaseTexture)
{
    MakePiece(MakeTranslation2D({100, 50}) * MakeRotation2D(90.f) * MakeScale2D(2, 2));
    piece->textureOrigin = {5, 5};
    piece->MoveTextureOrigin({10, 0}, 0);
    ExpectVec2Near(piece->textureOrigin, {5, 5});
    AddTexture(Material2D::kFront, Texture::kBaseTexture, 10.f, 10.f);
    // A global move of 10 along x is 5 along the piece's -y.
    piece->MoveTextureOrigin({10, 0}, 1);
    ExpectVec2Near(piece->textureOrigin, {5, 0});
}

TEST_F(FaceTextures, TextureSizeFromTheImageCentresTheTextureAlongTheGrain)
{
    MakePiece(MakeTranslation2D({100, 50}));
    Texture* front = AddTexture(Material2D::kFront, Texture::kBaseTexture, 1.f, 1.f);
    Texture* back = AddTexture(Material2D::kBack, Texture::kBaseTexture, 1.f, 1.f);
    struct Case
    {
        qint32 dotsPerMeter;
        vec2 size;
    };
    for (const Case c : {Case{0, {264.597f, 132.299f}}, Case{3937, {254.0f, 127.0f}}}) {
        SCOPED_TRACE(c.dotsPerMeter);
        front->SetImageElement(Picture(1000, 500, c.dotsPerMeter));
        piece->grainAngle = 45.f;
        piece->UpdateTextureSize(0, front);
        ExpectVec2Near({front->m_Width, front->m_Height}, c.size, 0.01f);
        // The piece keeps its grain; the picture runs along it, a repeat centred on the origin.
        EXPECT_EQ(piece->grainAngle, 45.f);
        ExpectVec2Near(piece->textureOrigin, MakeRotation2D(45.f).TransformVector(c.size * -0.5f), 0.01f);
        ExpectVec2Near(piece->textureOrigin + MakeRotation2D(45.f).TransformVector(c.size * 0.5f), {0, 0}, 0.01f);
    }
    // The back face of a front that shows an image of the type keeps origin and grain.
    back->SetImageElement(Picture(100, 100, 0));
    piece->grainAngle = 45.f;
    const vec2 origin = piece->textureOrigin;
    piece->UpdateTextureSize(1, back);
    ExpectVec2Near({back->m_Width, back->m_Height}, {26.4597f, 26.4597f}, 0.01f);
    EXPECT_EQ(piece->grainAngle, 45.f);
    ExpectVec2Near(piece->textureOrigin, origin);

    // The stored texture coordinates follow the front; other faces keep them while it shows an image.
    piece->GenerateMesh(false, false);
    ASSERT_GT(piece->triangleCount, 0u);
    int side = 1;
    piece->textureCoordinates.assign(piece->vertexCount, vec2(-1.f, -1.f));
    piece->UpdateTextureCoordinates(side);
    ExpectVec2Near(piece->textureCoordinates.front(), {-1, -1});
    side = 0;
    piece->UpdateTextureCoordinates(side);
    ExpectVec2Near(piece->textureCoordinates.front(),
                   piece->GetGlobalRotationMatrix().TransformPoint(piece->positions.front()));
}

TEST_F(FaceTextures, OldFilesKeptTheFrameInTheWindow)
{
    MakePiece(MakeTranslation2D({100, 50}) * MakeRotation2D(90.f));
    piece->grainAngle = 100.f;
    piece->textureOrigin = {3, 4};
    piece->ConvertLegacyGrainAngle();
    piece->ConvertLegacyTextureOrigin();
    EXPECT_EQ(piece->grainAngle, 100.f);
    ExpectVec2Near(piece->textureOrigin, {3, 4});

    AddTexture(Material2D::kFront, Texture::kBaseTexture, 10.f, 10.f);
    piece->ConvertLegacyGrainAngle();
    EXPECT_NEAR(piece->grainAngle, 10.f, 1e-4f);
    // The old origin was relative to the lower corner of the bounds in the window.
    piece->ConvertLegacyTextureOrigin();
    const vec2 global = piece->GetGlobalMatrix().TransformPoint(piece->textureOrigin);
    ExpectVec2Near(global, piece->m_BoundingRectangle.m_Min + vec2(3, 4));
    EXPECT_GT(piece->m_BoundingRectangle.m_Max.y - piece->m_BoundingRectangle.m_Min.y, 99.f);
}
