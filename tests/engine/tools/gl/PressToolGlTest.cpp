// The press tool over two draped squares sewn side by side, driven through the 3D view's mouse
// road: a click on one piece and a click on the other press the seam between them, which blinks
// on the cloth in black, each of its lines with the tick that shows its direction; pieces chosen
// with Shift held show green over their cloth until the press.
#include "GarmentToolFixture.h"

#include <QtCore/QDir>

#include "engine/seam/SeamLinePair.h"
#include "engine/tools/AvatarWindowPressAction.h"

using namespace Velira;

namespace press_tool_test {

class PressToolDrawing : public garment_tool_fixture::GarmentToolTest
{};

TEST_F(PressToolDrawing, ThePressedSeamBlinksOnTheClothWithTheTicksOfItsDirections)
{
    vec3 bottom;
    vec3 top;
    SeamLinePair* seam = SewTwoSquares(bottom, top);
    ASSERT_NE(seam, nullptr);
    view->SetTool(17);
    auto* tool = dynamic_cast<AvatarWindowPressAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    tool->clock = [] { return 0.0; };

    // The left piece, then the right one, each a click 40 pixels from the seam.
    const vec2 middle = Scene((bottom + top) * 0.5f);
    for (const float x : {-40.f, 40.f}) {
        Hover(middle + vec2(x, 0.f));
        Drag(middle + vec2(x, 0.f), middle + vec2(x, 0.f));
    }
    ASSERT_EQ(tool->flashedSeams, std::vector<SeamLinePair*>{seam}) << "the seam is pressed";
    Hover(vec2(5.f, 5.f));

    const QImage shown = DrawFrame();
    shown.save(QDir::temp().filePath(QStringLiteral("press-flashed-seam.png")));
    ExpectSeamDrawnWithItsTick(shown, vec4(0.f, 0.f, 0.f, 1.f), bottom, top);
}

// With Shift held the clicks only choose: the chosen piece shows green over its cloth, also when
// its cloth has triangles of its own beside its flat ones (a piece brought in from an OBJ model),
// whose flat list indexes the flat vertices and not the cloth's.
TEST_F(PressToolDrawing, ThePiecesChosenWithShiftShowGreenOverTheirCloth)
{
    vec3 bottom;
    vec3 top;
    SeamLinePair* seam = SewTwoSquares(bottom, top);
    ASSERT_NE(seam, nullptr);
    auto* right = dynamic_cast<Pattern*>(seam->second.shape);
    ASSERT_NE(right, nullptr);
    view->SetTool(17);
    auto* tool = dynamic_cast<AvatarWindowPressAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);

    // The left piece as the anchor, then the right one twice with Shift: two choices, no press.
    const vec2 middle = Scene((bottom + top) * 0.5f);
    const vec2 left = middle + vec2(-40.f, 0.f);
    const vec2 chosen = middle + vec2(40.f, 0.f);
    Hover(left);
    Drag(left, left);
    for (const float y : {0.f, 8.f}) {
        Hover(chosen + vec2(0.f, y));
        Drag(chosen + vec2(0.f, y), chosen + vec2(0.f, y), Qt::ShiftModifier);
    }
    ASSERT_EQ(tool->chosenPatterns.size(), 2u);
    ASSERT_TRUE(tool->flashedSeams.empty()) << "nothing pressed while Shift is held";
    Hover(vec2(5.f, 5.f));

    const auto greenAround = [](const QImage& shown, const vec2& at) {
        int count = 0;
        for (int dy = -15; dy <= 15; ++dy)
            for (int dx = -15; dx <= 15; ++dx) {
                const QColor c = shown.pixelColor(int(at.x) + dx, int(at.y) + dy);
                count += c.green() > c.red() + 40 && c.green() > c.blue() + 40 ? 1 : 0;
            }
        return count;
    };
    for (const bool ownTriangles : {false, true}) {
        SCOPED_TRACE(ownTriangles ? "cloth triangles of its own" : "drawn piece");
        if (ownTriangles) {
            // The cloth keeps its triangles; the flat list now indexes flat vertices the cloth
            // does not have.
            right->m_Indices = right->triangles;
            const auto clothVertices = static_cast<quint32>(right->positions3D.size() / 3);
            right->m_VertexCount = clothVertices;
            right->m_TriangleCount = right->triangleCount;
            for (quint32& v : right->triangles)
                v += clothVertices;
        }
        const QImage shown = DrawFrame();
        shown.save(QDir::temp().filePath(QStringLiteral("press-chosen-green.png")));
        EXPECT_GT(greenAround(shown, chosen), 600) << "of the 961 pixels around the chosen piece's middle";
        EXPECT_EQ(greenAround(shown, left), 0) << "the anchor is not chosen";
    }
}

} // namespace press_tool_test
