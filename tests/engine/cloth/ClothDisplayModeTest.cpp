#include "ClothGarmentTestSupport.h"

#include "engine/cloth/ClothShape.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// An active, a frozen and a deactivated piece, each with its render shape under the cloth node.
struct ThreeStates
{
    ThreeStates()
    {
        for (int k = 0; k < 3; ++k)
            pieces[k] = &garment.Add(GridPiece(3, 2, 20.f, 10.f, {30.f * static_cast<float>(k), 0.f}));
        pieces[1]->Active = false;
        pieces[1]->Frozen = true;
        pieces[2]->Active = false;
        cloth = &garment.Build();
        cloth->clothNode = &node;
        cloth->displayMode = 0;
        for (Pattern* piece : pieces)
            cloth->CreatePatternMatShape(*piece);
    }
    const ClothShape& ShapeOf(int k) const { return dynamic_cast<const ClothShape&>(*pieces[k]->matShape->GetShape()); }

    Transformer3D node;
    Garment garment;
    Pattern* pieces[3] = {};
    ClothController* cloth = nullptr;
};

} // namespace

TEST(ClothDisplayMode, EachModeSetsPolygonModeTextureDrawModesAndTwoSidedness)
{
    struct Case
    {
        qint32 mode;
        unsigned int polygonMode;
        bool textured;
        bool twoSided;
        bool transparent;
    };
    // Run one after another on the same garment, so that every mode also undoes the one before
    // (mode 3 is followed by modes that draw by the pattern state again; 4 by a filled mode).
    const Case cases[] = {
        {0, 6914, true, true, false},   {4, 6913, false, false, false},  {0, 6914, true, true, false},
        {3, 6914, false, false, true},  {1, 6914, true, false, false},   {6, 0, false, false, false},
        {3, 6914, false, false, true},  {7, 0, false, false, false},     {8, 6914, false, false, false},
        {2, 6914, false, false, false}, {10, 6914, false, false, false},
    };
    ThreeStates garment;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        garment.cloth->displayMode = c.mode;
        garment.cloth->ApplyDisplayMode();
        const int expectedDrawModes[3] = {c.transparent ? 4 : 0, c.transparent ? 4 : 3, c.transparent ? 4 : 1};
        for (int k = 0; k < 3; ++k) {
            const MatShape& shape = *garment.pieces[k]->matShape;
            EXPECT_EQ(shape.polygonMode, c.polygonMode);
            EXPECT_EQ(shape.textured, c.textured);
            EXPECT_EQ(garment.ShapeOf(k).IsTwoSided(), c.twoSided);
            for (const MatMesh* mesh : shape.matMeshes)
                EXPECT_EQ(mesh->drawMode, expectedDrawModes[k]);
        }
    }
}

TEST(ClothDisplayMode, LeavingTheThickModeTakesTheBackAndRimOffTheCloth)
{
    // A thick shape's back face stands off the cloth by the visual thickness; once mode 1 is
    // applied the one-sided refresh puts every render vertex back onto its cloth vertex.
    ThreeStates garment;
    Pattern& piece = *garment.pieces[0];
    piece.VisualThickness = 4.f;
    garment.cloth->ApplyDisplayMode();
    const ClothShape& shape = garment.ShapeOf(0);
    auto offCloth = [&] {
        float largest = 0.f;
        const float* p = shape.GetPositionData();
        for (uint32_t i = 0; i < shape.GetVertexCount(); ++i) {
            const vec3 cloth = PositionOf(piece, static_cast<qint32>(shape.clothVertexMap[i]));
            largest = std::max(largest, Length(vec3(p[3 * i], p[3 * i + 1], p[3 * i + 2]) - cloth));
        }
        return largest;
    };
    EXPECT_GT(offCloth(), 1.f);
    garment.cloth->displayMode = 1;
    garment.cloth->ApplyDisplayMode();
    EXPECT_LT(offCloth(), 1e-4f);
}

TEST(ClothDisplayMode, ASceneObjectThatIsNoMaterialShapeFailsTheConsistencyCheck)
{
    // The failed consistency checks below are part of the behaviour under test.
    VeliraTest::ExpectFatalErrorBoxes failedChecks;
    ThreeStates garment;
    SceneObject stranger;
    garment.node.AddSceneObject(&stranger);
    garment.cloth->displayMode = 4;
    garment.cloth->ApplyDisplayMode();
    EXPECT_EQ(garment.garment.boxes.shown.size(), 1u);
    garment.garment.boxes.shown.clear();
    // The material shapes around it still take the mode.
    EXPECT_EQ(garment.pieces[2]->matShape->polygonMode, 6913u);
    garment.node.RemoveSceneObject(&stranger);
    EXPECT_GE(failedChecks.Count(), 1);
}
