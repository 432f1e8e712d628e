/*
 * Checks how a piece turns a picked triangle and its corner weights into a vertex or a 3D point,
 * and how its vertex selection and its line and vertex lookups behave. Each test builds its own 60
 * by 40 rectangle and, where vertices are needed, meshes it first. The tests write mesh positions,
 * pin flags and the picked point straight into the piece, so the expected results follow from
 * values set a few lines earlier.
 */
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Velira;
using PieceTest::MakeRectanglePiece;

TEST(PatternPicking, NearestCornerFollowsTheWeights)
{
    auto piece = MakeRectanglePiece(60.f, 40.f, 20.f);
    piece->GenerateMesh(false, false);
    ASSERT_GT(piece->triangleCount, 0u);
    const quint32* corners = &piece->triangles[0];
    struct Case
    {
        // The weights of corners 1 and 2; corner 0 has what is left of 1. So 0.2 and 0.4 leave 0.4
        // for corner 0, which ties with corner 2 and loses.
        float w1, w2;
        int corner;
    };
    // A tie with corner 0 goes away from it; a tie of corners 1 and 2 goes to 2.
    const Case cases[] = {{0.2f, 0.4f, 2}, {0.5f, 0.2f, 1}, {0.1f, 0.1f, 0}, {0.3f, 0.3f, 0}, {0.5f, 0.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w1 << ", " << c.w2);
        EXPECT_EQ(piece->NearestCornerOfPick(0, c.w1, c.w2), static_cast<qint32>(corners[c.corner]));
    }
    // The count is one past the last triangle index, so it gives -1 instead of a vertex.
    EXPECT_EQ(piece->NearestCornerOfPick(static_cast<qint32>(piece->triangleCount), 0.1f, 0.1f), -1);
}

TEST(PatternPicking, PositionNormalRadiusAndPickedPoint)
{
    auto piece = MakeRectanglePiece(60.f, 40.f, 20.f);
    // Without a mesh: the centre of the bounds at z = 1, no radius, the fallback normal.
    const vec3 flat = piece->GetPosition();
    EXPECT_FLOAT_EQ(flat.x, 30.f);
    EXPECT_FLOAT_EQ(flat.y, 20.f);
    EXPECT_FLOAT_EQ(flat.z, 1.f);
    EXPECT_EQ(piece->GetRadius(), 0.f);
    EXPECT_EQ(piece->GetNormal(), vec3(1.f, 0.f, 0.f));

    piece->GenerateMesh(false, false);
    // Lay the cloth in the xy plane as the 2D mesh (counter-clockwise triangles).
    for (quint32 v = 0; v < piece->vertexCount; ++v) {
        // positions3D is a flat array with three floats per vertex, while positions has one vec2
        // per vertex.
        piece->positions3D[3 * v] = piece->positions[v].x;
        piece->positions3D[3 * v + 1] = piece->positions[v].y;
        piece->positions3D[3 * v + 2] = 5.f;
    }
    const vec3 normal = piece->GetNormal();
    EXPECT_NEAR(std::abs(normal.z), 1.f, 1e-5f);
    // Positive only if the normal's z and the area of triangle 0 have the same sign.
    EXPECT_GT(normal.z * PieceTest::DoubleArea(*piece, 0), 0.f);
    // Half the diagonal of the rectangle, about 36.06.
    EXPECT_NEAR(piece->GetRadius(), Length(vec3(30.f, 20.f, 0.f)), 1.f);

    piece->PickedPoint = {-1, 0.3f, 0.3f};
    EXPECT_EQ(piece->GetPickedPoint3D(), vec3());
    // All the weight is on corner 2, so the point must equal that vertex exactly.
    piece->PickedPoint = {0, 0.f, 1.f};
    const quint32 c2 = piece->triangles[2];
    EXPECT_EQ(piece->GetPickedPoint3D(), vec3(piece->positions[c2].x, piece->positions[c2].y, 5.f));
}

TEST(PatternPicking, VertexSelectionKeepsPinnedVerticesOut)
{
    auto piece = MakeRectanglePiece(60.f, 40.f, 20.f);
    piece->GenerateMesh(false, false);
    piece->PinnedVertexFlags.assign(piece->vertexCount, 0);
    piece->PinnedVertexFlags[2] = 1;

    piece->AddToVertexSelection({1, 2, 3});
    EXPECT_EQ(piece->selectedVertices, (std::set<qint32>{1, 3}));
    // 1 was selected and leaves, 2 is pinned and is skipped, 4 joins.
    piece->ToggleVertexSelection({1, 2, 4});
    EXPECT_EQ(piece->selectedVertices, (std::set<qint32>{3, 4}));
    piece->ToggleVertex(2); // no pinned test for a single vertex
    EXPECT_EQ(piece->selectedVertices, (std::set<qint32>{2, 3, 4}));
    piece->RemoveFromVertexSelection({2, 4});
    EXPECT_EQ(piece->selectedVertices, (std::set<qint32>{3}));
    EXPECT_TRUE(piece->IsPickSelected(3, 13));
    EXPECT_FALSE(piece->IsPickSelected(3, 0)); // other tools ask for selected points or lines

    Pin pin(0.f, vec2(), 2, 0, 0);
    pin.Select();
    // The list holds the address of a local that is destroyed before the piece, hence the clear at
    // the end.
    piece->m_LineList[1]->m_Pins.push_back(&pin);
    piece->PickedPoint.triangle = 4;
    piece->ClearVertexSelection();
    EXPECT_TRUE(piece->selectedVertices.empty());
    EXPECT_FALSE(pin.IsSelected());
    EXPECT_EQ(piece->PickedPoint.triangle, -1);
    piece->m_LineList[1]->m_Pins.clear();
}

TEST(PatternPicking, NearestVertexAndShapeOfLine)
{
    auto piece = MakeRectanglePiece(60.f, 40.f, 20.f);
    EXPECT_EQ(piece->FindNearestVertex2D(vec2()), -1);
    piece->GenerateMesh(false, false);
    const qint32 found = piece->FindNearestVertex2D(vec2(59.f, 39.f));
    // Stops here on -1, which the cast below would turn into a huge index.
    ASSERT_GE(found, 0);
    EXPECT_EQ(piece->positions[static_cast<std::size_t>(found)], vec2(60.f, 40.f));

    Shape2D* inner = PieceTest::AddInternalShape(*piece, {{10, 10}, {20, 10}, {20, 20}}, true, false);
    EXPECT_EQ(piece->FindShapeOfLine(piece->m_LineList[2]), piece.get());
    EXPECT_EQ(piece->FindShapeOfLine(inner->m_LineList[1]), inner);
    // A line that belongs to neither the outline nor the internal shape.
    Line stray;
    EXPECT_EQ(piece->FindShapeOfLine(&stray), nullptr);
}
