// The line pin tool over a draped piece and a body with avatar tapes, driven through the 3D view's
// mouse road: a line is picked on the cloth, a tape is picked on the body, and the pin is one undo
// step; Delete takes it away; the pinned line shows in its own colour over the faded garment.
#include "GarmentToolFixture.h"

#include "engine/avatar/LinearAvatarTape.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/tools/AvatarWindowLinePinAction.h"

using namespace Velira;

namespace line_pin_tool_test {

class LinePinToolTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    // One 200 mm piece, a body to its right with two upright tapes on it, the line pin tool.
    void SetUpScene()
    {
        const std::vector<Pattern*> draped = MakeGarment({0.f});
        ASSERT_EQ(draped.size(), 1u);
        piece = draped.front();
        const Matrix4 placement = camera->GetPlacement();
        right = Normalized3(placement.GetColumn(0));
        up = Normalized3(placement.GetColumn(1));
        towards = Normalized3(placement.GetColumn(2));
        bodyCentre = piece->GetMeshCentre3D() + right * 400.f;
        AddBody(bodyCentre, 150.f);
        std::vector<AvatarRoot*> roots = Library::GetAvatar().CollectAvatarRoots();
        ASSERT_EQ(roots.size(), 1u);
        // The second tape has a first step shorter than a tenth of a millimetre, which no pin counts.
        AddTape(*roots.front(), {bodyCentre - right * 60.f - up * 100.f, bodyCentre - right * 60.f,
                                 bodyCentre - right * 60.f + up * 100.f});
        AddTape(*roots.front(), {bodyCentre + right * 60.f - up * 100.f, bodyCentre + right * 60.f - up * 99.95f,
                                 bodyCentre + right * 60.f + up * 100.f});
        ASSERT_EQ(Tapes().size(), 2u);
        view->SetTool(32);
        tool = dynamic_cast<AvatarWindowLinePinAction*>(view->currentTool.get());
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->tabTarget, 0);
    }
    void AddTape(AvatarRoot& root, const std::vector<vec3>& points)
    {
        TapeMeasure working;
        MeasurePointList path;
        for (const vec3& p : points) {
            MeasurePoint point;
            point.position = p + towards * 2.f;
            point.normal = towards;
            path.points.push_back(point);
        }
        working.committedPaths[Measure::kBasic].push_back(path);
        working.committedPaths[Measure::kSurface].push_back(path);
        root.AddLinearAvatarTape(working);
    }
    std::vector<Measure*> Tapes() const
    {
        std::vector<Measure*> tapes;
        Library::GetAvatar().GetAvatarTapes(tapes);
        return tapes;
    }
    // A point 8 mm inside the middle of the piece's left edge, whose nearest line is that edge.
    vec2 NearLeftEdge() const { return Scene(piece->GetMeshCentre3D() - right * 92.f); }
    vec2 OnTape(int index) const
    {
        return Scene(bodyCentre + right * (index == 0 ? -60.f : 60.f) + up * 50.f + towards * 2.f);
    }
    // The main window's Delete with the 3D window focused hands it to the current tool.
    void PressDelete() { view->currentTool->DeleteSelection(); }
    // The lines of the piece whose mesh points all lie left of its centre.
    bool IsLeftEdge(const Line* line) const
    {
        if (line == nullptr || line->m_MeshPointIndexes.empty())
            return false;
        const vec3 centre = piece->GetMeshCentre3D();
        for (const quint32 v : line->m_MeshPointIndexes) {
            const auto& p = piece->positions3D;
            const vec3 at(p[3 * v], p[3 * v + 1], p[3 * v + 2]);
            if (Dot(at - centre, right) > -90.f)
                return false;
        }
        return true;
    }

    Pattern* piece = nullptr;
    AvatarWindowLinePinAction* tool = nullptr;
    vec3 right, up, towards, bodyCentre;
};

TEST_F(LinePinToolTest, ALineAndATapeMakeOnePinThatUndoAndDeleteTakeBack)
{
    SetUpScene();
    const int steps = editor->curStackPos;

    Hover(NearLeftEdge());
    ASSERT_TRUE(IsLeftEdge(tool->hoverLine)) << "the hovered line is the edge nearest the mouse";
    EXPECT_EQ(tool->hoverPattern, piece);
    Drag(NearLeftEdge(), NearLeftEdge());
    Line* line = tool->pickedLine;
    ASSERT_TRUE(IsLeftEdge(line));
    EXPECT_TRUE(tool->IsBusy());
    EXPECT_EQ(tool->hoverLine, nullptr);

    // Pinning to the second tape: its short first step is not counted.
    Hover(OnTape(1));
    ASSERT_EQ(tool->hoverTape, 1);
    Drag(OnTape(1), OnTape(1));
    EXPECT_FALSE(tool->IsBusy());
    EXPECT_EQ(line->m_AvatarTapeIndex, 1);
    EXPECT_EQ(line->m_AvatarTapePointCount, 2);
    EXPECT_TRUE(line->IsPinnedToAvatarTape());
    ASSERT_EQ(editor->curStackPos, steps + 1);

    // Pinning it again to the first tape replaces the pin; undo gives the second one back.
    Drag(NearLeftEdge(), NearLeftEdge());
    ASSERT_EQ(tool->pickedLine, line);
    Hover(OnTape(0));
    ASSERT_EQ(tool->hoverTape, 0);
    Drag(OnTape(0), OnTape(0));
    EXPECT_EQ(line->m_AvatarTapeIndex, 0);
    EXPECT_EQ(line->m_AvatarTapePointCount, 3);
    ASSERT_EQ(editor->curStackPos, steps + 2);
    editor->Undo();
    EXPECT_EQ(line->m_AvatarTapeIndex, 1);
    EXPECT_EQ(line->m_AvatarTapePointCount, 2);
    editor->Redo();
    EXPECT_EQ(line->m_AvatarTapeIndex, 0);

    // Delete on the picked line takes its pin away as one step of its own.
    Drag(NearLeftEdge(), NearLeftEdge());
    ASSERT_EQ(tool->pickedLine, line);
    PressDelete();
    EXPECT_EQ(line->m_AvatarTapeIndex, -1);
    EXPECT_EQ(line->m_AvatarTapePointCount, 0);
    EXPECT_FALSE(tool->IsBusy());
    ASSERT_EQ(editor->curStackPos, steps + 3);
    editor->Undo();
    EXPECT_EQ(line->m_AvatarTapeIndex, 0);
    EXPECT_EQ(line->m_AvatarTapePointCount, 3);
}

TEST_F(LinePinToolTest, AClickBesideTheTapesGivesThePickUpAndChangesNothing)
{
    SetUpScene();
    const int steps = editor->curStackPos;
    // On the body between the tapes, then on empty space: no tape was hovered either time.
    for (const vec2& at : {Scene(bodyCentre), vec2(5.f, 5.f)}) {
        Drag(NearLeftEdge(), NearLeftEdge());
        Line* line = tool->pickedLine;
        ASSERT_NE(line, nullptr);
        Hover(at);
        EXPECT_EQ(tool->hoverTape, -1);
        Drag(at, at);
        EXPECT_FALSE(tool->IsBusy());
        EXPECT_EQ(line->m_AvatarTapeIndex, -1);
    }
    // A press on a tape that was not hovered at the last move gives up too.
    Drag(NearLeftEdge(), NearLeftEdge());
    Line* line = tool->pickedLine;
    ASSERT_NE(line, nullptr);
    Drag(OnTape(0), OnTape(0));
    EXPECT_FALSE(tool->IsBusy());
    EXPECT_EQ(line->m_AvatarTapeIndex, -1);
    EXPECT_EQ(editor->curStackPos, steps);
}

TEST_F(LinePinToolTest, ThePickedLineFadesTheGarmentAndPinnedLinesShowInTheirColour)
{
    SetUpScene();
    const vec2 centre = Scene(piece->GetMeshCentre3D());
    const QImage before = DrawFrame();
    const QRgb clothBefore = before.pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    const float opacity = fabric.GetOpacity();

    Drag(NearLeftEdge(), NearLeftEdge());
    ASSERT_NE(tool->pickedLine, nullptr);
    const QImage faded = DrawFrame();
    ASSERT_EQ(faded.size(), QSize(800, 600));
    EXPECT_NE(faded.pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)), clothBefore)
        << "the garment fades while a line is picked";
    EXPECT_EQ(fabric.GetOpacity(), opacity) << "the opacity is given back after the frame";

    Hover(OnTape(0));
    Drag(OnTape(0), OnTape(0));
    ASSERT_TRUE(tool->pickedLine == nullptr);
    const QImage pinned = DrawFrame();
    // The pinned edge in the cloth colour (smoothed lines blend a little into their neighbours),
    // within a few pixels of the piece's left edge; before pinning that edge was grey only.
    const vec4 want = IPatternHost::Get().GetAppearanceColor(QStringLiteral("AttachToAvatarTapeClothColor"));
    const vec2 edge = Scene(piece->GetMeshCentre3D() - right * 100.f);
    const auto showsClothColour = [&](const QImage& image) {
        for (int dx = -4; dx <= 4; ++dx) {
            const QColor c = image.pixelColor(static_cast<int>(edge.x) + dx, static_cast<int>(edge.y));
            if (std::abs(c.redF() - want.x) < 0.12f && std::abs(c.greenF() - want.y) < 0.12f &&
                std::abs(c.blueF() - want.z) < 0.12f)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(showsClothColour(pinned)) << "the pinned line is drawn in the cloth colour at x " << edge.x;
    EXPECT_FALSE(showsClothColour(before));
}

} // namespace line_pin_tool_test
