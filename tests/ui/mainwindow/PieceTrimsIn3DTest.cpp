// What lies on a piece in the 3D window of the started program, its graphic, its buttonhole and
// the band of its topstitch, as the cloth's rendering style, the Show Button switch, the button tools
// and the side it is seen from show it: real clicks on the menus and tool buttons, and the pixels of
// the window; and the band as the OBJ and LXO exports of the File menu write it, read back.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/seam/ThickRegion.h"
#include "support/LxoMeshes.h"
#include "support/ModalDialogs.h"
#include "support/ObjReader.h"
#include "support/WindowInput.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/PipingPropertyWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/views/SelectTreeCtrl.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace piece_trims_in_3d_test {

using namespace Velira;

class PieceTrimsIn3D : public RunningProgram
{
protected:
    // A piping made with the 3D window's piping tool along the middle half of the piece's outline
    // line that lies lowest in the 3D window: a click at each end and a second one at the last; the
    // two ends.
    void MakePipingAlongTheLowestLine(const Pattern& piece, vec3& from, vec3& to)
    {
        const auto at = [&piece](quint32 v) {
            const std::size_t i = 3 * std::size_t(v);
            return vec3(piece.positions3D[i], piece.positions3D[i + 1], piece.positions3D[i + 2]);
        };
        const Line* lowest = nullptr;
        float lowestY = 1e30f;
        for (const Line* line : piece.m_LineList) {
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
        from = at(points[points.size() / 4]);
        to = at(points[points.size() * 3 / 4]);
        const std::size_t before = Library::GetPatternEditor()->pipings.size();
        UseCommand(window->ui.actionCreate_Piping_3D);
        ASSERT_TRUE(window->ui.actionCreate_Piping_3D->isChecked());
        QWidget* stage = window->view3DWidget;
        for (const vec3& point : {from, to, to}) {
            const QPoint pixel = OnStage(point);
            VeliraTest::PointAt(stage, pixel + QPoint(0, 3));
            VeliraTest::PointAt(stage, pixel);
            QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, pixel);
            QTest::qWait(50);
        }
        ASSERT_EQ(Library::GetPatternEditor()->pipings.size(), before + 1) << "the piping was made";
    }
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
    // A piece of the colour (black unless told) drawn in the 2D window with a topstitch along its top
    // edge, laid with the segment topstitch tool; false when it could not be made.
    bool DrawTopstitchedPiece(const QColor& cloth = QColor(Qt::black))
    {
        const QPoint middle = UpperSheet();
        piece = DrawPiece(middle, 80, 100);
        if (piece == nullptr)
            return false;
        piece->GetFabric()->GetMaterial(0)->SetColor(cloth);
        if (!ClickTool(window->ui.actionSegment_Stitching)) {
            ADD_FAILURE() << "the segment topstitch tool did not start";
            return false;
        }
        QWidget* sheet = window->view2DWidget;
        const QPoint top = middle + QPoint(0, -100);
        VeliraTest::PointAt(sheet, top + QPoint(0, 3));
        VeliraTest::PointAt(sheet, top);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, top);
        // The 3D window shows the stitch on its next ticks.
        QTest::qWait(300);
        ClickTool(window->ui.action_PatternEdit);
        if (Band() == nullptr) {
            ADD_FAILURE() << "the tool laid no stitch band on the piece";
            return false;
        }
        return true;
    }
    // The band of the piece's topstitch as it stands now (a new mesh of the piece builds it anew),
    // or none.
    const ThickRegion* Band() const
    {
        for (const ThickParametricLine* line : piece->m_ThickLineList)
            for (IBandRegion* region : line->m_Regions)
                if (auto* band = dynamic_cast<ThickRegion*>(region); band != nullptr && band->kind == 0)
                    return band->vertexCount > 0 ? band : nullptr;
        return nullptr;
    }
    // Where each vertex of the band lies on the cloth, by its tie to the piece's triangle under it.
    std::vector<vec3> OnTheCloth(const ThickRegion& band) const
    {
        std::vector<vec3> points;
        const std::vector<float>& at = piece->positions3D;
        const auto position = [&at](quint32 v) { return vec3(at[3 * v], at[3 * v + 1], at[3 * v + 2]); };
        for (const BandTrianglePoint& tie : band.trianglePoints)
            points.push_back(position(tie.vertex0) * tie.weight0 + position(tie.vertex1) * tie.weight1 +
                             position(tie.vertex2) * tie.weight2);
        return points;
    }
    static vec3 Mean(const std::vector<vec3>& points)
    {
        vec3 sum;
        for (const vec3& p : points)
            sum += p;
        return points.empty() ? sum : sum * (1.f / float(points.size()));
    }

    // A picture of one colour written in the folder, for a graphic; empty when it could not be.
    static QString Picture(const QTemporaryDir& folder, Qt::GlobalColor colour)
    {
        if (!folder.isValid())
            return {};
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path) ? path : QString();
    }

    Pattern* piece = nullptr;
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
    const QString picture = Picture(folder, Qt::white);
    ASSERT_FALSE(picture.isEmpty());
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

// A white graphic in the middle of a black piece drawn as Thick Textured Surface, with the piece's
// rendering thickness typed into its page: at 1 mm and at 20 mm the graphic lies on the front face of
// the thick cloth, half the thickness in front of the simulated cloth, and the window shows it
// whole. It stayed on the simulated cloth, inside the thick one: speckled by the front face at 1 mm,
// hidden by it at 20 mm.
TEST_F(PieceTrimsIn3D, AGraphicLiesOnTheFrontFaceOfTheThickCloth)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    piece->GetFabric()->GetMaterial(0)->SetColor(QColor(Qt::black));
    QTemporaryDir folder;
    const QString picture = Picture(folder, Qt::white);
    ASSERT_FALSE(picture.isEmpty());
    PatternEditor* editor = Library::GetPatternEditor();
    piece->UpdateBounds();
    const BoundingRectangle bounds = piece->m_BoundingRectangle;
    editor->PlaceGraphicOnPattern(piece, picture, 40.f, 40.f, bounds.GetCentre(), true);
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the graphic lies on the piece";
    editor->SynchronizeWith3D(true);
    QTest::qWait(300);
    UseCommand(window->ui.actionMove_Pattern);
    UseCommand(window->ui.action_ClothThick);
    ASSERT_TRUE(window->ui.action_ClothThick->isChecked());
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    camera->StartFlyTo(piece->GetMeshCentre3D(), vec3(0.f, 0.f, 1.f), 150.f);
    camera->FinishFlyTo();

    // The piece's page, from a click on the piece beside the graphic in the 2D window; its rendering
    // thickness typed there; then a click on the empty sheet, which lets go of the piece.
    const auto typeThickness = [&](float millimetres) {
        const QPoint beside = OnSheet(bounds.GetCentre() + vec2(0.f, 0.35f * (bounds.m_Max.y - bounds.m_Min.y)));
        VeliraTest::PointAt(window->view2DWidget, beside);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, beside);
        PatternPropertyWidget* page = ShownPage<PatternPropertyWidget>();
        ASSERT_NE(page, nullptr);
        using Decimal = VLDoubleSpinboxT<Pattern, float>;
        Decimal* thickness = nullptr;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (auto* control = dynamic_cast<Decimal*>(child);
                control != nullptr && control->label->text() == QStringLiteral("Thickness - Rendering (mm)"))
                thickness = control;
        ASSERT_NE(thickness, nullptr);
        ScrollTo(thickness);
        QTest::mouseClick(thickness->spinBox, Qt::LeftButton);
        QTest::keyClick(thickness->spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(thickness->spinBox, QString::number(double(millimetres)));
        QTest::keyClick(thickness->spinBox, Qt::Key_Return);
        ASSERT_FLOAT_EQ(piece->VisualThickness, millimetres);
        const QPoint empty(window->view2DWidget->width() - 20, window->view2DWidget->height() - 20);
        VeliraTest::PointAt(window->view2DWidget, empty);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, empty);
        ASSERT_FALSE(piece->IsSelected());
        QTest::qWait(200);
    };

    for (const float millimetres : {1.f, 20.f}) {
        SCOPED_TRACE(millimetres);
        ASSERT_NO_FATAL_FAILURE(typeThickness(millimetres));

        FabricShape2D* graphic = piece->PrintTextures.front();
        const auto* shape =
            graphic->matShape != nullptr ? dynamic_cast<ClothShape*>(graphic->matShape->GetShape()) : nullptr;
        ASSERT_TRUE(shape != nullptr && shape->bindingRecords && shape->GetPositionData() != nullptr);
        // Each vertex of the graphic's front copy against the point of the simulated cloth it is tied
        // to: half the thickness away, towards the window's eye.
        const std::vector<float>& cloth = piece->positions3D;
        float nearest = 1e30f, farthest = 0.f;
        int behind = 0;
        for (quint32 i = 0; i < graphic->vertexCount; ++i) {
            const BindingRecord& tie = shape->bindingRecords[i];
            vec3 onCloth;
            for (int k = 0; k < 3; ++k) {
                const std::size_t v = 3 * std::size_t(tie.vertices[k]);
                onCloth += vec3(cloth[v], cloth[v + 1], cloth[v + 2]) * tie.weights[k];
            }
            const float* p = shape->GetPositionData() + 3 * std::size_t(i);
            const vec3 away = vec3(p[0], p[1], p[2]) - onCloth;
            nearest = std::min(nearest, Length(away));
            farthest = std::max(farthest, Length(away));
            behind += Dot(away, camera->GetEye() - onCloth) < 0.f ? 1 : 0;
        }
        EXPECT_NEAR(nearest, millimetres / 2.f, 0.05f * millimetres);
        EXPECT_NEAR(farthest, millimetres / 2.f, 0.05f * millimetres);
        EXPECT_EQ(behind, 0) << "vertices of the graphic behind the cloth";

        const QImage shot = ScreenShot(window->view3DWidget, QStringLiteral("piece-trims-thick-graphic"));
        const int light = LightPixels(shot, OnStage(piece->GetMeshCentre3D()), 12);
        EXPECT_GE(light, 600) << light << " of 625 pixels light where the graphic lies";
    }
    ExpectNoBox();
}

// A button in the middle of a black piece, seen from close by. Where it sits, the 3D window shows
// something other than it shows with Show Button off; once Hide 3D Pattern took the piece out of the
// window, the button went with it: the window shows there what it shows with the buttons off.
TEST_F(PieceTrimsIn3D, AButtonGoesOutOfTheWindowWithThePieceItIsSewnOnto)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    piece->GetFabric()->GetMaterial(0)->SetColor(QColor(Qt::black));
    PatternEditor* editor = Library::GetPatternEditor();
    ButtonHead* button = PlaceButtonIn2D(piece->GetBoundsCentre());
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    editor->SynchronizeWith3D(true);
    QTest::qWait(300);
    ASSERT_EQ(button->GetButtonHostPattern(), piece);
    const vec3 buttonAt = button->anchors[1].GetPosition3D();
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    camera->StartFlyTo(buttonAt, vec3(0.f, 0.f, 1.f), 60.f);
    camera->FinishFlyTo();
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();
    QTest::qWait(200);

    // How many pixels about the button differ between the window as it is and with the buttons off.
    const auto buttonPixels = [&] {
        const QImage shown = ScreenShot(window->view3DWidget, QStringLiteral("button-shown"));
        SetSwitch(window->ui.action_ShowButton, false);
        QTest::qWait(200);
        const QImage hidden = ScreenShot(window->view3DWidget, QStringLiteral("buttons-off"));
        SetSwitch(window->ui.action_ShowButton, true);
        QTest::qWait(200);
        const QPoint at = OnStage(buttonAt);
        int count = 0;
        for (int y = at.y() - 20; y <= at.y() + 20; ++y)
            for (int x = at.x() - 20; x <= at.x() + 20; ++x)
                count += shown.rect().contains(x, y) && shown.pixel(x, y) != hidden.pixel(x, y) ? 1 : 0;
        return count;
    };
    EXPECT_GT(buttonPixels(), 40) << "the button shows on its piece";

    // The piece's menu in the 2D window, Hide 3D Pattern.
    ClickTool(window->ui.action_TransformShape);
    QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Pattern2D);
    ASSERT_NE(menu, nullptr);
    QWidget* sheet = window->view2DWidget;
    const QPoint inside = OnSheet(piece->GetBoundsCentre() + vec2(0.f, 40.f));
    QTest::mouseMove(sheet, inside);
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, inside);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << "the piece's menu opened";
    QAction* hide = window->ui.actionHide_Pattern;
    QTest::mouseMove(menu, menu->actionGeometry(hide).center());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(hide).center());
    QTest::qWait(200);
    ASSERT_FALSE(piece->ShownIn3D) << "Hide 3D Pattern took the piece out of the 3D window";
    ASSERT_TRUE(button->ShownIn3D) << "the button itself was not hidden";
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();
    QTest::qWait(200);
    EXPECT_EQ(buttonPixels(), 0) << "the button went with its piece";
    ExpectNoBox();
}

// The band of a topstitch along the top edge of a black piece, its light thread seen from close by,
// over a black graphic printed under its middle. It lies over the graphic, on the side of the cloth
// it was laid on, in the thin and in the thick display (on the cloth's face there), and the
// monochrome surface leaves it out as it leaves out graphics.
TEST_F(PieceTrimsIn3D, ATopstitchShowsOverTheGraphicsOnItsSideOfTheCloth)
{
    ASSERT_TRUE(DrawTopstitchedPiece());
    ASSERT_EQ(Band()->GetSide(), 1) << "a new topstitch lies on the front";
    QTemporaryDir folder;
    const QString picture = Picture(folder, Qt::black);
    ASSERT_FALSE(picture.isEmpty());
    vec2 middle;
    for (const vec2& p : Band()->positions)
        middle += p;
    middle = middle * (1.f / float(Band()->positions.size()));
    PatternEditor* editor = Library::GetPatternEditor();
    editor->PlaceGraphicOnPattern(piece, picture, 40.f, 40.f, middle + vec2(0.f, -10.f), true);
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the graphic lies on the piece";
    editor->SynchronizeWith3D(true);
    QTest::qWait(300);
    ASSERT_NE(Band(), nullptr);
    const vec3 along = Mean(OnTheCloth(*Band()));
    struct Case
    {
        const char* name;
        Qt::Key display; // with Alt: 1 thick, 2 thin
        QAction* style;
        float towards; // the camera's side of the piece: +1 the front, -1 the back
        bool shown;
    };
    const std::vector<Case> cases = {
        {"thin, from the front", Qt::Key_2, window->ui.action_ClothTexture, 1.f, true},
        {"thin, from the back", Qt::Key_2, window->ui.action_ClothTexture, -1.f, false},
        {"thin, Monochrome Surface", Qt::Key_2, window->ui.action_ClothFill, 1.f, false},
        {"thick, from the front", Qt::Key_1, window->ui.action_ClothTexture, 1.f, true},
        {"thick, from the back", Qt::Key_1, window->ui.action_ClothTexture, -1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::PressKey(window->view3DWidget, c.display, Qt::AltModifier);
        UseCommand(c.style);
        // The button tools show buttonholes alone.
        UseCommand(window->ui.actionMove_Pattern);
        Camera* camera = window->GetView3D()->GetCurrentCamera();
        camera->StartFlyTo(along, vec3(0.f, 0.f, c.towards), 15.f);
        camera->FinishFlyTo();
        window->GetView3D()->Redraw(true);
        const QImage shot = ScreenShot(window->view3DWidget, QStringLiteral("piece-trims-in-3d-topstitch-") +
                                                                 QString::number(&c - cases.data()));
        // The thread's stitches and the gaps between them along the band.
        const QPoint at = OnStage(along);
        int thread = 0;
        for (int dx = -60; dx <= 60; dx += 12)
            thread += LightPixels(shot, at + QPoint(dx, 0), 6);
        EXPECT_EQ(thread > 20, c.shown) << thread << " light pixels where the topstitch lies";
    }
    UseCommand(window->ui.action_ClothTexture);
    ExpectNoBox();
}

// A topstitch on a red piece seen from close by in the 3D window: between the thread's stitches the
// band shows the red cloth under it, as the 2D window does, with the stitch relief on and off. The
// transparent part of the stitch picture was drawn black over the cloth.
TEST_F(PieceTrimsIn3D, TheClothShowsBetweenTheStitchesOfATopstitch)
{
    const QColor red(200, 40, 40);
    ASSERT_TRUE(DrawTopstitchedPiece(red));
    GraphicOptions& options = GraphicOptions::Get();
    // Shader drawing, as the Graphic Options a person ticked leave it.
    const auto before = std::pair(options.useShader, options.useNormalBump);
    const auto putBack = qScopeGuard([&] { std::tie(options.useShader, options.useNormalBump) = before; });
    options.useShader = true;
    for (const bool relief : {false, true}) {
        SCOPED_TRACE(relief ? "stitch relief on" : "stitch relief off");
        options.useNormalBump = relief;
        Library::GetPatternEditor()->SynchronizeWith3D(true);
        QTest::qWait(300);
        ASSERT_NE(Band(), nullptr);
        const vec3 along = Mean(OnTheCloth(*Band()));
        Camera* camera = window->GetView3D()->GetCurrentCamera();
        camera->StartFlyTo(along, vec3(0.f, 0.f, 1.f), 15.f);
        camera->FinishFlyTo();
        window->GetView3D()->Redraw(true);
        const QImage shot =
            ScreenShot(window->view3DWidget, QStringLiteral("piece-trims-in-3d-topstitch-on-red-%1").arg(relief));
        // The strip the band covers about its middle: light thread and red cloth, no black.
        const QPoint at = OnStage(along);
        int black = 0, cloth = 0, thread = 0;
        for (int y = at.y() - 4; y <= at.y() + 4; ++y)
            for (int x = at.x() - 80; x <= at.x() + 80; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QColor c = shot.pixelColor(x, y);
                black += qGray(c.rgb()) < 30 ? 1 : 0;
                cloth += c.red() > 90 && c.red() > 2 * c.green() && c.red() > 2 * c.blue() ? 1 : 0;
                thread += qGray(c.rgb()) > 150 && c.green() > 120 ? 1 : 0;
            }
        EXPECT_GT(thread, 20) << "the thread's stitches show";
        EXPECT_GT(cloth, 100) << "the cloth shows between them";
        EXPECT_LT(black, 20) << "nothing black over the cloth";
    }
    ExpectNoBox();
}

// File > Export > OBJ and LXO with the topstitched piece: each file holds the band's vertices off the
// cloth along its front, 0.63 mm in the OBJ file and 0.1 mm in the LXO scene, where graphics lie 0.33
// and 0.1 mm off. The export options' Thick, which they offer for a garment at rest, shows the piece
// thick, and the files hold the band as the window then draws it: on the thick cloth's front, half
// the piece's rendering thickness in front of the simulated cloth.
TEST_F(PieceTrimsIn3D, TheExportsWriteATopstitchOffTheCloth)
{
    ASSERT_TRUE(DrawTopstitchedPiece());
    const std::vector<vec3> onCloth = OnTheCloth(*Band());
    const auto objVertices = [](const QString& path) {
        VeliraTest::TriangleSoup soup;
        EXPECT_TRUE(VeliraTest::ReadObj(QFile::encodeName(path).toStdString(), soup)) << "the OBJ file reads";
        return soup.positions;
    };
    const auto lxoVertices = [](const QString& path) {
        QFile file(path);
        std::vector<vec3> all;
        if (!file.open(QIODevice::ReadOnly))
            return all;
        for (const VeliraTest::LxoMesh& mesh : VeliraTest::LxoMeshes(file.readAll()))
            all.insert(all.end(), mesh.positions.begin(), mesh.positions.end());
        return all;
    };
    const struct
    {
        QAction* entry;
        const char* file;
        bool options;
        float off;
        std::function<std::vector<vec3>(const QString&)> read;
    } exports[] = {
        {window->ui.action_ExportOBJ, "band.obj", true, 0.63f, objVertices},
        {window->ui.actionExport_LXO, "band.lxo", false, 0.1f, lxoVertices},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.file);
        // A folder of its own: each export puts the stitch's picture beside its file.
        QTemporaryDir own;
        ASSERT_TRUE(own.isValid());
        const QString path = own.filePath(QLatin1String(e.file));
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("piece-trims-export-file"), shot);
        double scale = 0.;
        if (e.options)
            MainWindowScreen::AnswerImportOptions(true, shot, scale, QStringLiteral("piece-trims-export-options"));
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, e.entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); })) << "the file is written";
        if (e.options) {
            ASSERT_EQ(scale, 100.) << "the file in millimetres";
        }
        ASSERT_EQ(Library::GetClothController()->displayMode, 0) << "the window shows the piece thick";
        const float front = piece->VisualThickness / 2.f;
        ASSERT_GT(front, 0.f);
        const std::vector<vec3> written = e.read(path);
        ASSERT_FALSE(written.empty());
        // Every vertex of the band, lifted off the thick cloth's front (the piece faces +z).
        int missing = 0;
        for (const vec3& p : onCloth) {
            const vec3 lifted = p + vec3(0.f, 0.f, front + e.off);
            const bool found = std::any_of(written.begin(), written.end(),
                                           [&lifted](const vec3& q) { return Length(q - lifted) < 2e-3f; });
            missing += found ? 0 : 1;
        }
        EXPECT_EQ(missing, 0) << "of the band's " << onCloth.size() << " vertices, " << e.off << " mm off the cloth";
        for (const auto& box : boxes.shown)
            EXPECT_TRUE(box.request.text.startsWith(QLatin1String("Exported to "))) << box.request.text.toStdString();
        boxes.shown.clear();
    }
    ExpectNoBox();
}

// A buttonhole placed with the 3D window's tool, then File, Export, OBJ with the mouse: the
// buttonhole style's picture is unpacked into the program's temporary folder, which goes when the
// program ends, so the MTL names a copy of it beside itself; the done box names the copy, and a
// second export beside a file of that name of other content leaves that file alone.
TEST_F(PieceTrimsIn3D, TheObjExportKeepsTheButtonholesPictureBesideItsMtl)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    Library::GetPatternEditor()->SynchronizeWith3D(true);
    QTest::qWait(300);
    auto* hole = dynamic_cast<ButtonHole*>(
        PlaceTrim(window->ui.actionCreate_ButtonHole, OnStage(piece->GetMeshCentre3D()) + QPoint(0, -45)));
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    const Texture* holeTexture = hole->FaceTexture(0, Texture::kBaseTexture);
    ASSERT_NE(holeTexture, nullptr);
    const QString unpacked = holeTexture->GetImagePath();
    const QString temporary = QDir::cleanPath(GetTemporaryFolderPath()) + QLatin1Char('/');
    ASSERT_TRUE(QDir::cleanPath(unpacked).startsWith(temporary)) << unpacked.toStdString();
    QFile unpackedFile(unpacked);
    ASSERT_TRUE(unpackedFile.open(QIODevice::ReadOnly));
    const QByteArray picture = unpackedFile.readAll();
    const QString pictureName = QFileInfo(unpacked).fileName();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // What the MTL file names on its map lines.
    const auto mapsNamed = [](const QString& mtlPath) {
        QFile mtl(mtlPath);
        QStringList named;
        if (!mtl.open(QIODevice::ReadOnly))
            return named;
        for (const QByteArray& line : mtl.readAll().split('\n'))
            if (line.startsWith("map_"))
                named << QString::fromLocal8Bit(line.mid(line.indexOf(' ') + 1));
        return named;
    };
    const auto exportTo = [&](const QString& name) {
        const QString path = folder.filePath(name);
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("buttonhole-export-file"), shot);
        double scale = 0.;
        MainWindowScreen::AnswerImportOptions(true, shot, scale, QStringLiteral("buttonhole-export-options"));
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportOBJ);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); })) << "the file is written";
    };

    struct Case
    {
        const char* obj;
        const char* mtl;
        QByteArray standing; // what a file of the picture's name beside it holds first, if any
        QString copy;        // the copy the MTL names
    };
    const QString base = QFileInfo(unpacked).completeBaseName();
    const QString suffix = QLatin1Char('.') + QFileInfo(unpacked).suffix();
    const std::vector<Case> cases = {
        {"coat.obj", "coat.mtl", {}, folder.filePath(pictureName)},
        {"again.obj", "again.mtl", picture, folder.filePath(pictureName)},
        {"other.obj", "other.mtl", "not this picture", folder.filePath(base + QStringLiteral("_2") + suffix)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obj + std::string(" over ") + c.standing.toStdString().substr(0, 16));
        QFile::remove(folder.filePath(pictureName));
        QFile::remove(c.copy);
        if (!c.standing.isNull()) {
            QFile standing(folder.filePath(pictureName));
            ASSERT_TRUE(standing.open(QIODevice::WriteOnly) && standing.write(c.standing) == c.standing.size());
        }
        exportTo(QLatin1String(c.obj));
        const QStringList named = mapsNamed(folder.filePath(QLatin1String(c.mtl)));
        ASSERT_FALSE(named.isEmpty()) << "the MTL file names the pictures";
        for (const QString& path : named) {
            EXPECT_FALSE(QDir::cleanPath(path).startsWith(temporary))
                << path.toStdString() << " lies in the temporary folder";
            EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        }
        EXPECT_TRUE(named.contains(c.copy)) << named.join(QLatin1Char('\n')).toStdString();
        QFile copy(c.copy);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), picture) << "the copy is the buttonhole's picture";
        if (!c.standing.isNull()) {
            QFile standing(folder.filePath(pictureName));
            ASSERT_TRUE(standing.open(QIODevice::ReadOnly));
            EXPECT_EQ(standing.readAll(), c.standing) << "the file that stood there is left as it was";
        }
        ASSERT_FALSE(boxes.shown.empty());
        const QString done = boxes.shown.back().request.text;
        EXPECT_TRUE(done.startsWith(QLatin1String("Exported to "))) << done.toStdString();
        EXPECT_EQ(done.contains(QFileInfo(c.copy).fileName()), c.standing != picture) << done.toStdString();
        boxes.shown.clear();
    }
    ExpectNoBox();
}

// File > Export > OBJ with Unified UV Coordinates ticked, the UV guide never drawn, for a piece with a
// piping laid in 3D: the file's texture coordinates place the piece in the square over the pieces of
// the 2D window (the piping's strip takes no part), with the margin of 15 on every side.
TEST_F(PieceTrimsIn3D, TheUnifiedUVCoordinatesOfAnObjExportSquareThePiecesAloneBesideAPiping)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    QTest::qWait(300);
    vec3 from;
    vec3 to;
    ASSERT_NO_FATAL_FAILURE(MakePipingAlongTheLowestLine(*piece, from, to));
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_FALSE(editor->uvGuideBox.IsValid()) << "the UV guide was never drawn";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("layout.obj"));
    QImage shot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("uv-layout-export-file"), shot);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogImportOBJ>(
        [&](DialogImportOBJ& dialog) {
            QCheckBox* layout = dialog.ui_MatchingUVLayOut;
            ASSERT_NE(layout, nullptr);
            if (!layout->isChecked())
                QTest::mouseClick(layout, Qt::LeftButton, Qt::NoModifier, QPoint(6, layout->height() / 2));
            EXPECT_TRUE(layout->isChecked());
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportOBJ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && QFile::exists(path); })) << "the file is written";

    // The square the export used: over the piece's outline, with the margin.
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    ASSERT_FALSE(outline.empty());
    vec2 low = outline.front(), high = outline.front();
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const float side = std::max(high.x - low.x, high.y - low.y) + 30.f;
    // The piece's first 2D mesh vertex, where the file places it.
    ASSERT_FALSE(piece->positions.empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<vec2> texCoords;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 3 && fields[0] == "vt")
            texCoords.emplace_back(fields[1].toFloat(), fields[2].toFloat());
    }
    ASSERT_FALSE(texCoords.empty()) << "the file holds texture coordinates";
    int onPiece = 0;
    for (const vec2& corner : outline) {
        const vec2 expected((corner.x - (low.x - 15.f)) / side, (corner.y - (low.y - 15.f)) / side);
        const bool found = std::any_of(texCoords.begin(), texCoords.end(),
                                       [&](const vec2& uv) { return Length(uv - expected) < 2e-3f; });
        onPiece += found ? 1 : 0;
        EXPECT_TRUE(found) << "the piece's corner " << corner.x << "," << corner.y << " at " << expected.x << ","
                           << expected.y;
    }
    EXPECT_GT(onPiece, 0);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().request.text.startsWith(QLatin1String("Exported to ")));
    boxes.shown.clear();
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
    vec3 from;
    vec3 to;
    ASSERT_NO_FATAL_FAILURE(MakePipingAlongTheLowestLine(*piece, from, to));
    PatternEditor* editor = Library::GetPatternEditor();
    QWidget* stage = window->view3DWidget;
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

// A loop laid with the piping tool from a first point between two vertices of the piece's lowest
// line: that point, a vertex further along the line, a vertex of the top line, then a click a few
// pixels from the first point, beside it on the stretch already laid. The click closes the loop:
// the route goes on round the piece back to the first point, and the piping covers the whole
// outline, not only the open stretch to the last point.
TEST_F(PieceTrimsIn3D, APipingLoopClosesOnAFirstPointBetweenVertices)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    QTest::qWait(300);
    const auto at = [piece](quint32 v) {
        const std::size_t i = 3 * std::size_t(v);
        return vec3(piece->positions3D[i], piece->positions3D[i + 1], piece->positions3D[i + 2]);
    };
    const auto middleY = [&at](const Line* line) {
        const std::vector<quint32>& points = line->m_MeshPointIndexes;
        return at(points[points.size() / 2]).y;
    };
    const Line* lowest = nullptr;
    const Line* highest = nullptr;
    for (const Line* line : piece->m_LineList) {
        ASSERT_GE(line->m_MeshPointIndexes.size(), 5u);
        if (lowest == nullptr || middleY(line) < middleY(lowest))
            lowest = line;
        if (highest == nullptr || middleY(line) > middleY(highest))
            highest = line;
    }
    ASSERT_NE(lowest, highest);
    // The first point halfway along the segment of the lowest line's first half that the window
    // shows longest, so that neither of its vertices takes the click.
    const std::vector<quint32>& bottom = lowest->m_MeshPointIndexes;
    std::size_t segment = 1;
    const auto shown = [&](std::size_t k) {
        const QPoint d = OnStage(at(bottom[k + 1])) - OnStage(at(bottom[k]));
        return std::hypot(double(d.x()), double(d.y()));
    };
    for (std::size_t k = 1; k < bottom.size() / 2; ++k)
        if (shown(k) > shown(segment))
            segment = k;
    ASSERT_GE(shown(segment), 6.) << "a segment long enough to click between its vertices";
    const vec3 first = (at(bottom[segment]) + at(bottom[segment + 1])) * 0.5f;
    const vec3 second = at(bottom[bottom.size() * 3 / 4]);
    const vec3 third = at(highest->m_MeshPointIndexes[highest->m_MeshPointIndexes.size() / 2]);

    UseCommand(window->ui.actionCreate_Piping_3D);
    ASSERT_TRUE(window->ui.actionCreate_Piping_3D->isChecked());
    QWidget* stage = window->view3DWidget;
    const auto click = [stage](QPoint pixel) {
        VeliraTest::PointAt(stage, pixel + QPoint(0, 3));
        VeliraTest::PointAt(stage, pixel);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::qWait(50);
    };
    for (const vec3& point : {first, second, third})
        click(OnStage(point));
    ASSERT_TRUE(Library::GetPatternEditor()->pipings.empty()) << "three points make no piping yet";
    // Four pixels from the first point towards the second: on the first stretch of the path.
    const QPoint start = OnStage(first);
    const QPoint towards = OnStage(at(bottom[segment + 1])) - start;
    const double along = std::hypot(double(towards.x()), double(towards.y()));
    const QPoint beside =
        start + QPoint(int(std::lround(4. * towards.x() / along)), int(std::lround(4. * towards.y() / along)));
    ASSERT_NE(beside, start);
    VeliraTest::PointAt(stage, beside + QPoint(0, 3));
    VeliraTest::PointAt(stage, beside);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, beside);
    QTest::qWait(50);

    const std::vector<Piping*>& pipings = Library::GetPatternEditor()->pipings;
    ASSERT_EQ(pipings.size(), 1u) << "the click near the first point made the piping";
    float span = 0.f;
    for (const ParametricLine* line : pipings.front()->lines)
        span += line->GetSpan(false);
    EXPECT_GT(span, 0.97f) << "the piping goes all round the piece's outline";
    EXPECT_LT(span, 1.03f) << "and only once";
    ExpectNoBox();
}

// A piping made in the 3D window while a piece's page shows: the page of the new piping shows, the
// piping selected and listed in the scene tree; Ctrl+Z takes the piping away with its page.
TEST_F(PieceTrimsIn3D, APipingMadeIn3DShowsItsOwnPage)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(ShownPage<PatternPropertyWidget>(), nullptr) << "the new piece's page shows";
    vec3 from;
    vec3 to;
    ASSERT_NO_FATAL_FAILURE(MakePipingAlongTheLowestLine(*piece, from, to));
    Piping* piping = Library::GetPatternEditor()->pipings.back();
    EXPECT_TRUE(piping->IsSelected());
    const auto pageShows = [this](const Element* element) {
        for (PipingPropertyWidget* page : window->findChildren<PipingPropertyWidget*>()) {
            const std::vector<Element*>& shown = page->GetTargetElements();
            if (page->isVisible() && std::find(shown.begin(), shown.end(), element) != shown.end())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return pageShows(piping); })) << "the piping's page shows";
    for (PatternPropertyWidget* page : window->findChildren<PatternPropertyWidget*>())
        EXPECT_FALSE(page->isVisible()) << "the piece's page went";
    EXPECT_NE(window->objectBrowserTree->FindItem(piping), nullptr) << "the scene tree lists the piping";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(Library::GetPatternEditor()->pipings.empty()) << "Ctrl+Z took the piping away";
    EXPECT_FALSE(pageShows(piping)) << "and its page";
    ExpectNoBox();
}

} // namespace piece_trims_in_3d_test
