// The texture tool over a draped square piece whose fabric shows a 40 x 20 mm texture, driven
// through the 3D view's mouse road: a click places the gizmo on the piece, a drag on the piece
// slides the texture under the pointer, a handle scales it, the ring turns the grain, and each drag
// is one undo step.
#include "GarmentToolFixture.h"

#include "../../material/FabricTestSupport.h"

#include <QtCore/QDir>

#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Texture.h"
#include "engine/tools/AvatarWindowEditTextureAction.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

using namespace Velira;

namespace texture_tool_test {

constexpr float kDegrees = 3.14159265f / 180.f;

class TextureToolTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    void SetUp() override
    {
        GarmentToolTest::SetUp();
        VeliraTest::MakeImage(image, QStringLiteral("weave.png"));
        Material* front = fabric.GetMaterial(0);
        ASSERT_NE(front, nullptr);
        base = VeliraTest::AddTexture(*front, image, Texture::kBaseTexture);
        normalMap = VeliraTest::AddTexture(*front, image, Texture::kNormalMap);
        base->m_Width = normalMap->m_Width = 40.f;
        base->m_Height = normalMap->m_Height = 20.f;
    }
    void TearDown() override
    {
        view->SetTool(0);
        for (auto& piece : pieces)
            Library::GetEditorRoot().RemoveChild(piece.get());
        // The textures let go of the image before it goes.
        if (Material* front = fabric.GetMaterial(0)) {
            front->RemoveTexture(Texture::kBaseTexture);
            front->RemoveTexture(Texture::kNormalMap);
        }
        GarmentToolTest::TearDown();
        IMaterialLibrary::Get().PurgeMaterials();
        IMaterialLibrary::Get().PurgeTextures();
    }
    // The piece draped and under the editor's root, the texture tool current, and a click in the
    // middle of the piece that selects it and places the gizmo.
    Pattern* PlaceGizmo()
    {
        const std::vector<Pattern*> draped = MakeGarment({0.f});
        if (draped.empty())
            return nullptr;
        Pattern* piece = draped.front();
        if (piece->parent == nullptr)
            Library::GetEditorRoot().AddChild(piece);
        view->SetTool(6);
        tool = dynamic_cast<AvatarWindowEditTextureAction*>(view->currentTool.get());
        if (tool == nullptr)
            return nullptr;
        middle = Scene(piece->GetMeshCentre3D());
        Drag(middle, middle);
        return piece;
    }
    // The scene point (y down) at a distance and angle (degrees, counter-clockwise on the screen
    // from the gizmo's turn) from the gizmo's centre.
    vec2 AroundGizmo(float pixels, float degrees) const
    {
        const vec2 c = camera->WorldToScreen(tool->gizmo.anchor);
        const float a = (tool->gizmo.angle + degrees) * kDegrees;
        const vec2 w(c.x + pixels * std::cos(a), c.y + pixels * std::sin(a));
        return vec2(w.x, 600.f - w.y);
    }
    int TextureRecords() const
    {
        int count = 0;
        for (const auto& record : editor->undoStack)
            count += dynamic_cast<UnReTransformTextureAndGrainLine*>(record.get()) != nullptr ? 1 : 0;
        return count;
    }
    // Where the pointer's ray meets the plane of the piece's texture at the gizmo.
    vec3 OnTexturePlane(const vec2& scene) const
    {
        vec3 eye;
        vec3 direction;
        AvatarWindowPickingBase::MouseRay(*camera, scene.x, 600.f - scene.y, eye, direction);
        const vec3 n = Normalized3(Cross(tool->gizmo.uAxis, tool->gizmo.vAxis));
        return eye - direction * (Dot(eye - tool->gizmo.anchor, n) / Dot(direction, n));
    }

    Image image;
    Texture* base = nullptr;
    Texture* normalMap = nullptr;
    AvatarWindowEditTextureAction* tool = nullptr;
    vec2 middle;
};

TEST_F(TextureToolTest, AClickPlacesTheGizmoOnTheTexturedPieceAndRecordsNoTextureStep)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->IsSelected());
    EXPECT_EQ(tool->gizmo.pickedElement, piece);
    EXPECT_GE(tool->gizmo.pickedTriangle, 0);
    EXPECT_LT(Length(Scene(tool->gizmo.anchor) - middle), 1.5f);
    EXPECT_EQ(TextureRecords(), 0);

    // The gizmo shows: its red axis runs up from the centre along the texture's V direction.
    const QImage frame = DrawFrame();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    frame.save(QDir::temp().filePath(QStringLiteral("texture-tool-gizmo.png")));
    const vec2 onAxis = AroundGizmo(50.f, 90.f);
    const QColor axis = frame.pixelColor(static_cast<int>(std::lround(onAxis.x)), static_cast<int>(onAxis.y));
    EXPECT_GT(axis.red(), 180) << axis.name().toStdString();
    EXPECT_LT(axis.green(), 80) << axis.name().toStdString();

    // A press on a handle released where it was changes nothing either.
    const vec2 top = AroundGizmo(90.f, 90.f);
    Drag(top, top);
    EXPECT_EQ(TextureRecords(), 0);
    EXPECT_EQ(tool->gizmo.pickedElement, piece);
    EXPECT_FLOAT_EQ(base->m_Height, 20.f);
}

TEST_F(TextureToolTest, DraggingThePieceSlidesTheTextureUnderThePointerAsOneUndoStep)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    const vec2 before = piece->textureOrigin;
    const vec2 to = middle + vec2(40.f, -25.f);
    const float travelled = Length(OnTexturePlane(to) - tool->gizmo.anchor);
    ASSERT_GT(travelled, 1.f);
    Drag(middle, to);
    EXPECT_NEAR(Length(piece->textureOrigin - before), travelled, 0.05f * travelled);
    EXPECT_LT(Length(Scene(tool->gizmo.anchor) - to), 1.5f); // the gizmo follows the pointer
    EXPECT_FLOAT_EQ(base->m_Width, 40.f);
    ASSERT_EQ(TextureRecords(), 1);
    const vec2 moved = piece->textureOrigin;

    editor->Undo();
    EXPECT_NEAR(piece->textureOrigin.x, before.x, 1e-4f);
    EXPECT_NEAR(piece->textureOrigin.y, before.y, 1e-4f);
    editor->Redo();
    EXPECT_NEAR(piece->textureOrigin.x, moved.x, 1e-4f);
    EXPECT_NEAR(piece->textureOrigin.y, moved.y, 1e-4f);
}

TEST_F(TextureToolTest, DraggingAHandleScalesTheMapsAlongItsAxisAndUndoGivesTheSizesBack)
{
    struct Case
    {
        const char* name;
        float handleAngle; // degrees from the gizmo's U axis, counter-clockwise on the screen
        float widthFactor;
        float heightFactor;
    };
    const Case cases[] = {
        {"top handle: only the height", 90.f, 1.f, 0.5f},
        {"right handle: only the width", 0.f, 0.5f, 1.f},
        {"corner handle: both", 45.f, 0.5f, 0.5f},
    };
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    int records = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vec2 handle = AroundGizmo(90.f, c.handleAngle);
        const vec2 half = AroundGizmo(45.f, c.handleAngle);
        Drag(handle, half);
        EXPECT_NEAR(base->m_Width, 40.f * c.widthFactor, 0.6f);
        EXPECT_NEAR(base->m_Height, 20.f * c.heightFactor, 0.4f);
        EXPECT_NEAR(normalMap->m_Width, 40.f * c.widthFactor, 0.6f);
        EXPECT_NEAR(normalMap->m_Height, 20.f * c.heightFactor, 0.4f);
        ASSERT_EQ(TextureRecords(), ++records);
        editor->Undo();
        EXPECT_FLOAT_EQ(base->m_Width, 40.f);
        EXPECT_FLOAT_EQ(base->m_Height, 20.f);
        EXPECT_FLOAT_EQ(normalMap->m_Height, 20.f);
        --records;
    }
}

TEST_F(TextureToolTest, DraggingTheRingTurnsTheGizmoWithThePointerAndTheGrainByTheSameAngle)
{
    Pattern* piece = PlaceGizmo();
    ASSERT_NE(piece, nullptr);
    const float grainBefore = piece->grainAngle;
    const float gizmoBefore = tool->gizmo.angle;
    // Between two handles, so that the press takes the ring.
    const vec2 from = AroundGizmo(90.f, 22.5f);
    const vec2 to = AroundGizmo(90.f, 22.5f + 30.f);
    Drag(from, to);
    EXPECT_NEAR(tool->gizmo.angle - gizmoBefore, 30.f, 1.f);
    // Seen from the front the grain turns with the pointer, seen from the back against it.
    const float expected = tool->gizmo.facing > 0.f ? -30.f : 30.f;
    EXPECT_NEAR(FabricShape2D::NormalizeAngle(piece->grainAngle - grainBefore - expected + 180.f), 180.f, 1.f);
    ASSERT_EQ(TextureRecords(), 1);
    editor->Undo();
    EXPECT_NEAR(piece->grainAngle, grainBefore, 1e-3f);
}

TEST(TextureGizmo, TheHandleCursorFollowsTheGizmoTurn)
{
    struct Case
    {
        float angle;
        int handle;
        int cursor;
    };
    // 5 rising diagonal, 6 vertical, 7 falling diagonal, 8 horizontal.
    const Case cases[] = {{0.f, 0, 6},  {0.f, 2, 8},  {0.f, 1, 5},   {0.f, 3, 7},   {45.f, 0, 7},
                          {45.f, 2, 5}, {90.f, 0, 8}, {-45.f, 0, 5}, {405.f, 0, 7}, {30.f, 6, 5}};
    TextureEdit3D gizmo;
    for (const Case& c : cases) {
        gizmo.angle = c.angle;
        EXPECT_EQ(gizmo.GetHandleCursor(TextureEdit3D::kFirstHandle + static_cast<std::uint32_t>(c.handle)), c.cursor)
            << "angle " << c.angle << " handle " << c.handle;
    }
    EXPECT_EQ(gizmo.GetHandleCursor(TextureEdit3D::kRing), 23);
}

} // namespace texture_tool_test
