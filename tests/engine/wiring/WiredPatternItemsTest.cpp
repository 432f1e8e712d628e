// The items a piece carries from the modules above it, on the engine as the program wires it:
// printed graphics and texture shapes go with a copied piece, and a garment whose piece holds a
// graphic is saved and opened again.
#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/project/SceneGraph.h"

#include "engine/project/WindowlessScene.h"
#include "support/GarmentFileScene.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;

namespace WiredPatternItemsTestDetail {

// The outline points of a shape in global coordinates, in order.
std::vector<vec2> GlobalPoints(const Shape2D& shape)
{
    const Matrix3 global = shape.GetGlobalMatrix();
    std::vector<vec2> points;
    for (const Point* point : shape.m_PointList)
        points.push_back(global.TransformPoint(point->position));
    return points;
}

void ExpectSamePoints(const std::vector<vec2>& actual, const std::vector<vec2>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

// A graphic of 20 x 10 mm printed on the back at (30, 40) of the piece, which keeps it.
PrintTexture& AddGraphic(Pattern& piece)
{
    auto* graphic = new PrintTexture(&piece, 20.f, 10.f, vec2(30.f, 40.f), false, false);
    graphic->m_Pattern = &piece;
    graphic->face = PrintTexture::kBackFace;
    graphic->grainAngle = 30.f;
    piece.PrintTextures.push_back(graphic);
    piece.OwnedPrintTextures.push_back(graphic);
    piece.OwnedPrintTextures.owning = true;
    return *graphic;
}

// A triangular texture-editing shape inside the piece, which keeps it.
Shape2D& AddTextureShape(Pattern& piece)
{
    auto* shape = new Shape2D;
    piece.AddChild(shape);
    shape->BuildOutline({{60, 60}, {80, 60}, {70, 80}}, &piece, true);
    shape->type = ElementType::TextureShape;
    piece.TextureShapes->push_back(shape);
    piece.OwnedTextureShapes->push_back(shape);
    piece.OwnedTextureShapes->owning = true;
    return *shape;
}

} // namespace WiredPatternItemsTestDetail

using namespace WiredPatternItemsTestDetail;

// A copied piece has its own copies of the graphics (when it takes graphics) and of the texture
// shapes, in the same places; the source keeps its own items and no child of the copy's.
TEST(WiredPatternItems, ACopiedPieceKeepsItsGraphicsAndTextureShapes)
{
    // The program's library always has its default fabric: a new piece (the copy) starts with it.
    struct DefaultFabric
    {
        DefaultFabric() { Library::CreateDefaultFabric(); }
        ~DefaultFabric() { Library::ReleaseDefaultFabric(); }
    } defaultFabric;
    Pattern source(std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    PrintTexture& graphic = AddGraphic(source);
    Shape2D& textureShape = AddTextureShape(source);
    const std::size_t sourceChildren = source.children.size();

    for (const bool copyGraphics : {true, false}) {
        SCOPED_TRACE(copyGraphics ? "with graphics" : "without graphics");
        Pattern copy(source, false, vec2(), vec2(), false, false, false, false, copyGraphics);
        EXPECT_EQ(source.children.size(), sourceChildren) << "the source's children are its own";
        EXPECT_EQ(source.PrintTextures.size(), 1u);

        ASSERT_EQ(copy.PrintTextures.size(), copyGraphics ? 1u : 0u);
        if (copyGraphics) {
            auto* copied = dynamic_cast<PrintTexture*>(copy.PrintTextures[0]);
            ASSERT_NE(copied, nullptr);
            EXPECT_NE(copied, &graphic);
            EXPECT_EQ(copied->parent, &copy);
            EXPECT_EQ(copied->GetPattern(), &copy);
            EXPECT_FLOAT_EQ(copied->width, 20.f);
            EXPECT_FLOAT_EQ(copied->height, 10.f);
            EXPECT_EQ(copied->face, PrintTexture::kBackFace);
            EXPECT_FLOAT_EQ(copied->grainAngle, 30.f);
            ASSERT_NE(copied->GetFabric(), nullptr);
            EXPECT_NE(copied->GetFabric(), graphic.GetFabric()) << "a copied graphic prints with its own fabric";
            ExpectSamePoints(GlobalPoints(*copied), GlobalPoints(graphic));
        }

        ASSERT_EQ(copy.TextureShapes->size(), 1u);
        const Shape2D* copiedShape = (*copy.TextureShapes)[0];
        EXPECT_NE(copiedShape, &textureShape);
        EXPECT_EQ(copiedShape->type, ElementType::TextureShape);
        EXPECT_EQ(copiedShape->parent, &copy);
        ExpectSamePoints(GlobalPoints(*copiedShape), GlobalPoints(textureShape));
    }
}

// Twin pieces take over each other's graphics as mirror images: the mirrored graphic lies across
// the fold line from the source, with the source's size and face and a fabric of its own.
TEST(WiredPatternItems, AMirroredGraphicLiesAcrossTheFold)
{
    IPatternItems* items = Services::Get<IPatternItems>();
    ASSERT_NE(items, nullptr);
    Pattern source(std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    PrintTexture& graphic = AddGraphic(source);
    Pattern twin(std::vector<vec2>{{100, 0}, {200, 0}, {200, 100}, {100, 100}});

    std::unique_ptr<FabricShape2D> mirrored(items->MirrorGraphic(graphic, vec2(100, 0), vec2(100, 100), twin));
    ASSERT_NE(mirrored, nullptr);
    auto* printed = dynamic_cast<PrintTexture*>(mirrored.get());
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->GetPattern(), &twin);
    EXPECT_FLOAT_EQ(printed->width, 20.f);
    EXPECT_FLOAT_EQ(printed->height, 10.f);
    EXPECT_EQ(printed->face, PrintTexture::kBackFace);
    EXPECT_NE(printed->GetFabric(), graphic.GetFabric());
    // x mirrored about 100: the graphic's corners 20..40 come to 160..180.
    std::vector<vec2> expected;
    for (const vec2& corner : GlobalPoints(graphic))
        expected.emplace_back(200.f - corner.x, corner.y);
    std::vector<vec2> actual = GlobalPoints(*printed);
    ASSERT_EQ(actual.size(), expected.size());
    for (const vec2& corner : expected) {
        const bool found = std::any_of(actual.begin(), actual.end(), [&](const vec2& p) {
            return std::fabs(p.x - corner.x) < 1e-3f && std::fabs(p.y - corner.y) < 1e-3f;
        });
        EXPECT_TRUE(found) << corner.x << ", " << corner.y;
    }
    EXPECT_EQ(source.PrintTextures.size(), 1u);
}

// A garment whose piece holds a graphic is saved and opened again with the graphic on that piece.
TEST(WiredPatternItems, AGarmentWithAGraphicSavesAndOpensAgain)
{
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.zpac"));
    std::vector<vec2> corners;
    {
        SceneGraphTest::WindowlessScene scene;
        garment.MakeGarment(scene);
        ASSERT_FALSE(garment.editor.patterns.empty());
        const PrintTexture& graphic = AddGraphic(*garment.editor.patterns[0]);
        corners = GlobalPoints(graphic);
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    }
    garment.ClearGarment();

    SceneGraphTest::WindowlessScene scene;
    std::vector<ClothFileInfo> history;
    QString garmentId;
    ASSERT_TRUE(scene.LoadGarment(path, &garment.editor, false, &history, garmentId, false, false, false, true))
        << "a piece record that holds a graphic is read";
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << shown.request.text.toStdString();
    ASSERT_EQ(garment.editor.patterns.size(), 2u);
    Pattern& front = *garment.editor.patterns[0];
    EXPECT_EQ(front.name, "Front");
    ASSERT_EQ(front.PrintTextures.size(), 1u);
    EXPECT_TRUE(garment.editor.patterns[1]->PrintTextures.empty());
    auto* read = dynamic_cast<PrintTexture*>(front.PrintTextures[0]);
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->width, 20.f);
    EXPECT_FLOAT_EQ(read->height, 10.f);
    EXPECT_EQ(read->face, PrintTexture::kBackFace);
    ASSERT_NE(read->GetFabric(), nullptr);
    EXPECT_NE(read->GetFabric(), front.GetFabric()) << "the graphic prints with its own fabric";
    ExpectSamePoints(GlobalPoints(*read), corners);
}
