// The undo record of a texture and grain edit: each pass exchanges the shapes' texture frames (front
// entries only) and the fabrics' texture sizes per face with the kept values.
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

#include "../material/FabricTestSupport.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace texture_frame_record_test {

vec2 SizeOf(Texture* texture)
{
    return {texture->m_Width, texture->m_Height};
}

void SetSize(Texture* texture, float width, float height)
{
    texture->m_Width = width;
    texture->m_Height = height;
}

// A fabric whose front has a base texture and a normal map and whose back a base texture of its
// own, on a pattern piece.
struct TexturedPiece : ::testing::Test
{
    TexturedPiece()
    {
        VeliraTest::MakeImage(image, QStringLiteral("weave.png"));
        front = fabric->GetMaterial(0);
        frontBase = VeliraTest::AddTexture(*front, image, Texture::kBaseTexture);
        frontNormal = VeliraTest::AddTexture(*front, image, Texture::kNormalMap);
        back = fabric->SetFaceInUse(true, 1);
        backBase = VeliraTest::AddTexture(*back, image, Texture::kBaseTexture);
        piece->SetFabric(fabric.get());
    }
    // The pieces let go of the fabric, the fabric of its materials and textures, the textures of
    // the image.
    ~TexturedPiece() override
    {
        editor.undoStack.clear();
        other.reset();
        piece.reset();
        fabric.reset();
        IMaterialLibrary::Get().PurgeMaterials();
        IMaterialLibrary::Get().PurgeTextures();
    }

    VeliraTest::RecordingHost host;
    Image image;
    std::unique_ptr<Fabric> fabric = std::make_unique<Fabric>(QStringLiteral("Denim"), false);
    Material* front = nullptr;
    Material* back = nullptr;
    Texture* frontBase = nullptr;
    Texture* frontNormal = nullptr;
    Texture* backBase = nullptr;
    std::unique_ptr<Pattern> piece = std::make_unique<Pattern>();
    std::unique_ptr<Pattern> other;
    Editor2D editor;
};

} // namespace texture_frame_record_test

using texture_frame_record_test::SetSize;
using texture_frame_record_test::SizeOf;
using texture_frame_record_test::TexturedPiece;

// The texture tool moved and turned the piece's texture and grew both faces' textures; undo puts
// the frame and each face's sizes back, redo the edited ones, and a second undo the former again.
// The back entry moves no frame.
TEST_F(TexturedPiece, FrameAndBothFacesGoBackAndForth)
{
    piece->textureOrigin = vec2(5.f, 5.f);
    piece->grainAngle = 45.f;
    SetSize(frontBase, 200.f, 100.f);
    SetSize(frontNormal, 20.f, 10.f);
    SetSize(backBase, 60.f, 60.f);
    editor.PushBackUndoStack(std::make_unique<UnReTransformTextureAndGrainLine>(
        &editor, std::vector<FabricShape2D*>{piece.get(), piece.get()}, std::vector<vec2>{{1.f, 2.f}, {9.f, 9.f}},
        std::vector<vec2>{{100.f, 50.f}, {30.f, 30.f}}, std::vector<float>{-30.f, 90.f}, std::vector<int>{0, 1},
        std::vector<vec2>{{10.f, 5.f}, {1.f, 1.f}}, std::vector<vec2>{{1.f, 1.f}, {1.f, 1.f}}));
    const auto* record = static_cast<const UnReTransformTextureAndGrainLine*>(editor.undoStack.back().get());
    EXPECT_EQ(record->GetFabrics(), std::vector<Fabric*>{fabric.get()});
    EXPECT_EQ(record->GetSyncLevel(), 0);

    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        const bool undone = pass != 1;
        if (undone)
            editor.Undo();
        else
            editor.Redo();
        EXPECT_EQ(piece->textureOrigin, undone ? vec2(1.f, 2.f) : vec2(5.f, 5.f));
        EXPECT_EQ(piece->grainAngle, undone ? 330.f : 45.f);
        EXPECT_EQ(SizeOf(frontBase), undone ? vec2(100.f, 50.f) : vec2(200.f, 100.f));
        EXPECT_EQ(SizeOf(frontNormal), undone ? vec2(10.f, 5.f) : vec2(20.f, 10.f));
        EXPECT_EQ(SizeOf(backBase), undone ? vec2(30.f, 30.f) : vec2(60.f, 60.f));
    }
}

// Two shapes on one fabric: the first entry of the fabric's face sets its sizes, the second keeps a
// copy only; both shapes' frames move.
TEST_F(TexturedPiece, TheFirstEntryOfAFabricFaceCarriesItsSizes)
{
    other = std::make_unique<Pattern>();
    other->SetFabric(fabric.get());
    SetSize(frontBase, 80.f, 80.f);
    other->textureOrigin = vec2(3.f, 3.f);
    UnReTransformTextureAndGrainLine record(&editor, {piece.get(), other.get()}, {{0.f, 0.f}, {7.f, 7.f}},
                                            {{40.f, 40.f}, {99.f, 99.f}}, {0.f, 10.f}, {0, 0}, {{1.f, 1.f}, {1.f, 1.f}},
                                            {{1.f, 1.f}, {1.f, 1.f}});
    record.Undo(&editor);
    EXPECT_EQ(SizeOf(frontBase), vec2(40.f, 40.f));
    EXPECT_EQ(other->textureOrigin, vec2(7.f, 7.f));
    EXPECT_EQ(other->grainAngle, 10.f);
    record.Redo(&editor);
    EXPECT_EQ(SizeOf(frontBase), vec2(80.f, 80.f));
    EXPECT_EQ(other->textureOrigin, vec2(3.f, 3.f));
    record.Undo(&editor);
    EXPECT_EQ(SizeOf(frontBase), vec2(40.f, 40.f)) << "the second entry now keeps the first's copy";
}

// A kept grain angle is written back brought into range: 360 added once to a negative angle, then
// whole turns taken off.
TEST_F(TexturedPiece, KeptGrainAnglesAreWrittenNormalised)
{
    const std::pair<float, float> cases[] = {{-30.f, 330.f}, {725.f, 5.f}, {360.f, 0.f}, {-400.f, -40.f}};
    for (const auto& [kept, written] : cases) {
        SCOPED_TRACE(kept);
        UnReTransformTextureAndGrainLine record(&editor, {piece.get()}, {{0.f, 0.f}}, {}, {kept}, {0}, {}, {});
        record.Undo(&editor);
        EXPECT_EQ(piece->grainAngle, written);
    }
}
