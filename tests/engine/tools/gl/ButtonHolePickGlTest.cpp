// A buttonhole lies on its piece as a graphic whose mesh the cloth shows: the buttonhole pick
// answers it there, the button pick does not, and a plain graphic is no buttonhole.
#include "../../cloth/ClothGarmentTestSupport.h"
#include "../../render/gl/SquareShapes.h"
#include "support/GlTestContext.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;
using VeliraTest::GlTestContext;

namespace button_hole_pick_gl_test {

TEST(ButtonHolePick, AButtonHoleOnItsPieceIsPickedAsOne)
{
    GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    Camera camera;
    glViewport(0, 0, 320, 240);
    camera.SetViewport(0, 0, 320, 240);
    camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));

    // The piece at z = -50, and on it a 100 square graphic at z = 0 from the origin, shown by the
    // cloth's display node.
    std::unique_ptr<Pattern> piece =
        ClothGarmentTest::GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f), [](int c, int r) {
            return vec3(-200.f + 200.f * static_cast<float>(c), -200.f + 200.f * static_cast<float>(r), -50.f);
        });
    Shape square;
    square_shapes::AddSquare(square, 100.f);
    Material material;
    MatShape overlay(&square, {&material});
    ButtonHole hole;
    hole.matShape = &overlay;
    piece->PrintTextures.push_back(&hole);
    Transformer3D clothNode(QStringLiteral("Cloth"));
    clothNode.AddSceneObject(&overlay);
    ClothController cloth;
    cloth.clothNode = &clothNode;
    cloth.patterns.push_back(piece.get());
    Library::SetClothController(&cloth);
    editor->patterns.push_back(piece.get());

    AvatarWindowPickingBase picking;
    const vec2 window = camera.WorldToScreen(vec3(50.f, 50.f, 0.f));
    const vec2 onHole(window.x, 240.f - window.y);
    EXPECT_EQ(picking.PickButtonHole(onHole, &camera), &hole);
    EXPECT_EQ(picking.PickButton(onHole, &camera), nullptr);
    const vec2 beside = camera.WorldToScreen(vec3(-100.f, -100.f, -50.f));
    EXPECT_EQ(picking.PickButtonHole(vec2(beside.x, 240.f - beside.y), &camera), nullptr) << "the piece";

    // A graphic that is no buttonhole.
    FabricShape2D graphic;
    graphic.matShape = &overlay;
    piece->PrintTextures.clear();
    piece->PrintTextures.push_back(&graphic);
    EXPECT_EQ(picking.PickButtonHole(onHole, &camera), nullptr);

    piece->PrintTextures.clear();
    hole.matShape = graphic.matShape = nullptr;
    clothNode.RemoveSceneObject(&overlay);
    std::erase(editor->patterns, piece.get());
    Library::SetClothController(nullptr);
    cloth.patterns.clear();
    cloth.clothNode = nullptr;
}

} // namespace button_hole_pick_gl_test
