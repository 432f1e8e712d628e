// What lies on a piece in the 3D window of the started program, its graphic and its buttonhole, as
// the cloth's rendering style, the Show Button switch and the button tools show it: real clicks on
// the menus and tool buttons, and the pixels of the window.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/Line.h"
#include "support/WindowInput.h"

#include <QtCore/QTemporaryDir>

#include <functional>
#include <vector>

namespace piece_trims_in_3d_test {

using namespace Velira;

class PieceTrimsIn3D : public RunningProgram
{
protected:
    // The light pixels of the shot in the square of the given half size about the point.
    static int LightPixels(const QImage& shot, const QPoint& at, int half)
    {
        int count = 0;
        for (int y = at.y() - half; y <= at.y() + half; ++y)
            for (int x = at.x() - half; x <= at.x() + half; ++x)
                count += shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) > 90 ? 1 : 0;
        return count;
    }
    void SetSwitch(QAction* entry, bool on)
    {
        if (entry->isChecked() != on)
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
        ASSERT_EQ(entry->isChecked(), on);
    }
};

// A white graphic in the middle of a black piece and a buttonhole above it. The monochrome surface
// shows the pieces alone; hiding the buttons hides the buttonhole; the tool that fastens buttons
// shows the buttonholes, where they go, and leaves out the graphics.
TEST_F(PieceTrimsIn3D, TheGraphicAndTheButtonholeShowAsTheStyleTheSwitchAndTheToolSay)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    piece->GetFabric()->GetMaterial(0)->SetColor(QColor(Qt::black));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("white.png"));
    QImage white(32, 32, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(picture));
    PatternEditor* editor = Library::GetPatternEditor();
    piece->UpdateBounds();
    const vec2 centre = piece->m_BoundingRectangle.GetCentre();
    editor->PlaceGraphicOnPattern(piece, picture, 40.f, 40.f, centre, true);
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the graphic lies on the piece";
    editor->SynchronizeWith3D(true);
    QTest::qWait(300);
    ButtonBase* hole =
        PlaceTrim(window->ui.actionCreate_ButtonHole, OnStage(piece->GetMeshCentre3D()) + QPoint(0, -45));
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    // Close enough for the buttonhole to show as more than a few pixels.
    const vec3 holeAt = hole->placements.front().point.GetPosition3D();
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    camera->StartFlyTo((holeAt + piece->GetMeshCentre3D()) * 0.5f, vec3(0.f, 0.f, 1.f), 110.f);
    camera->FinishFlyTo();

    struct Case
    {
        const char* name;
        std::function<void()> choose;
        bool graphicShown;
        bool holeShown;
    };
    const std::vector<Case> cases = {
        {"Textured Surface", [] {}, true, true},
        {"Monochrome Surface", [this] { UseCommand(window->ui.action_ClothFill); }, false, false},
        {"Show Button off", [this] { SetSwitch(window->ui.action_ShowButton, false); }, true, false},
        {"Fasten Button", [this] { UseCommand(window->ui.actionButton_Lock); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseCommand(window->ui.action_ClothTexture);
        SetSwitch(window->ui.action_ShowButton, true);
        UseCommand(window->ui.actionMove_Pattern);
        c.choose();
        QTest::qWait(200);
        const QImage shot = ScreenShot(window->view3DWidget, QStringLiteral("piece-trims-in-3d"));
        const int graphic = LightPixels(shot, OnStage(piece->GetMeshCentre3D()), 12);
        const int buttonhole = LightPixels(shot, OnStage(holeAt), 12);
        EXPECT_EQ(graphic > 40, c.graphicShown) << graphic << " light pixels where the graphic lies";
        EXPECT_EQ(buttonhole > 40, c.holeShown) << buttonhole << " light pixels where the buttonhole lies";
    }
    ExpectNoBox();
}

// A piping laid with the 3D window's piping tool along the lower edge of a black piece: two clicks
// on the edge, then the last point again. While the tool stays current the window shows the ends of
// the pipings made so far, in the pipings' blue, where the next one may start.
TEST_F(PieceTrimsIn3D, ThePipingToolShowsTheEndsOfThePipingsMadeSoFar)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    piece->GetFabric()->GetMaterial(0)->SetColor(QColor(Qt::black));
    QTest::qWait(300);
    // The outline line lying lowest in the 3D window, and two of its cloth points.
    const auto at = [piece](quint32 v) {
        const std::size_t i = 3 * std::size_t(v);
        return vec3(piece->positions3D[i], piece->positions3D[i + 1], piece->positions3D[i + 2]);
    };
    const Line* lowest = nullptr;
    float lowestY = 1e30f;
    for (const Line* line : piece->m_LineList) {
        const std::vector<quint32>& points = line->m_MeshPointIndexes;
        ASSERT_GE(points.size(), 5u);
        const float y = at(points[points.size() / 2]).y;
        if (y < lowestY) {
            lowestY = y;
            lowest = line;
        }
    }
    ASSERT_NE(lowest, nullptr);
    const std::vector<quint32>& points = lowest->m_MeshPointIndexes;
    const vec3 from = at(points[points.size() / 4]);
    const vec3 to = at(points[points.size() * 3 / 4]);

    UseCommand(window->ui.actionCreate_Piping_3D);
    ASSERT_TRUE(window->ui.actionCreate_Piping_3D->isChecked());
    PatternEditor* editor = Library::GetPatternEditor();
    QWidget* stage = window->view3DWidget;
    for (const vec3& point : {from, to, to}) {
        const QPoint pixel = OnStage(point);
        VeliraTest::PointAt(stage, pixel + QPoint(0, 3));
        VeliraTest::PointAt(stage, pixel);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::qWait(50);
    }
    ASSERT_EQ(editor->pipings.size(), 1u) << "the piping was made";
    VeliraTest::PointAt(stage, QPoint(stage->width() - 5, 5));
    const QImage shot = ScreenShot(stage, QStringLiteral("piping-tool-ends"));
    const auto bluePixels = [&shot](QPoint centre) {
        int count = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                if (!shot.rect().contains(p))
                    continue;
                const QColor c = shot.pixelColor(p);
                count += c.blue() > 180 && c.blue() > c.red() + 100 ? 1 : 0;
            }
        return count;
    };
    EXPECT_GE(bluePixels(OnStage(from)), 4) << "the piping's first end";
    EXPECT_GE(bluePixels(OnStage(to)), 4) << "the piping's last end";
    ExpectNoBox();
}

} // namespace piece_trims_in_3d_test
