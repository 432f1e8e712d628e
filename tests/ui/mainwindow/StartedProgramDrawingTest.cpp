// What the started program's windows draw of the work, looked at in the pictures they draw: the
// garment in the 3D window's maps while pieces come and the map is left again.
#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/cloth/ClothController.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/seam/SeamLinePair.h"
#include "support/DrawnIn3D.h"
#include "support/ImageShots.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/views/GraphicsView.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <array>
#include <vector>

namespace started_program_drawing_test {

using namespace Velira;
using namespace VeliraTest;

class StartedProgramDrawing : public StartedProgram
{
protected:
    // The piece's outline in the 2D window's pixels.
    QRect PieceOnSheet(const Pattern& piece) const
    {
        std::vector<vec2> outline;
        piece.GetOutlinePolygon(outline);
        QRect box;
        for (const vec2& p : outline)
            box |= QRect(StartedProgram::OnSheet(p), QSize(1, 1));
        return box;
    }
    // A click on a line of a piece in the 2D window, the pointer brought there first.
    void ClickOnSheet(const QPoint& at)
    {
        View2DWidget* sheet = window->view2DWidget;
        QTest::mouseMove(sheet, at + QPoint(0, 3));
        QTest::mouseMove(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(30);
    }
    // A rectangle drawn with its tool from corner to corner (fractions of the 2D window); the piece.
    Pattern* Rectangle(double left, double top, double right, double bottom)
    {
        View2DWidget* sheet = window->view2DWidget;
        const std::size_t before = editor->patterns.size();
        DrawRectangle(QPoint(int(left * sheet->width()), int(top * sheet->height())),
                      QPoint(int(right * sheet->width()), int(bottom * sheet->height())));
        if (editor->patterns.size() != before + 1)
            return nullptr;
        // The 3D window shows the piece after its next ticks.
        QTest::qWait(300);
        return editor->patterns.back();
    }
    // A new garment with two rectangles side by side, drawn with the mouse.
    void DrawTwoRectangles(Pattern*& left, Pattern*& right)
    {
        StartWithNewGarment(editor, sheet);
        left = Rectangle(0.05, 0.10, 0.20, 0.35);
        right = Rectangle(0.28, 0.10, 0.43, 0.35);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // Each piece drawn in the 3D window; the picture saved under the name.
    void ExpectDrawnIn3D(const std::vector<Pattern*>& pieces, const QString& name)
    {
        WidgetShots::SaveImage(Frame3D(*window), name);
        const PiecesIn3D look = LookAtPiecesIn3D(*window, pieces);
        EXPECT_EQ(look.looked, int(pieces.size())) << name.toStdString() << ": every piece lies in the view";
        for (const std::string& missing : look.missing)
            ADD_FAILURE() << name.toStdString() << ": " << missing;
    }
    // The colour the 3D window shows in the middle of the piece.
    QColor MiddleIn3D(const QImage& frame, const Pattern& piece)
    {
        vec3 sum;
        const std::size_t count = piece.positions3D.size() / 3;
        for (std::size_t i = 0; i < count; ++i)
            sum += vec3(piece.positions3D[3 * i], piece.positions3D[3 * i + 1], piece.positions3D[3 * i + 2]);
        const QPoint at = Frame3DPixel(*window, sum * (1.f / float(std::max<std::size_t>(count, 1))));
        if (!frame.rect().contains(at)) {
            ADD_FAILURE() << "the middle of " << piece.GetName().toStdString() << " lies outside the 3D window";
            return QColor();
        }
        return QColor(frame.pixel(at));
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// Two rectangles sewn, a third drawn, the stress map chosen (Alt+5) and a fourth rectangle drawn:
// every piece stays drawn in the map, green at rest, and textured again after Alt+2.
TEST_F(StartedProgramDrawing, TheStressMapKeepsEveryPieceDrawnWhenAPieceComesAndWhenItIsLeft)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    Tool(window->ui.actionSegment_Sewing);
    const QRect a = PieceOnSheet(*left);
    const QRect b = PieceOnSheet(*right);
    ClickOnSheet(QPoint(a.right(), a.center().y()));
    ClickOnSheet(QPoint(b.left(), b.center().y()));
    ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "the two rectangles are sewn";
    Tool(window->ui.action_TransformShape);
    Pattern* third = Rectangle(0.51, 0.10, 0.66, 0.35);
    ASSERT_NE(third, nullptr);
    std::vector<Pattern*> pieces{left, right, third};
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_three_textured"));

    PressKey(Qt::Key_5, Qt::AltModifier);
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_EQ(cloth->displayMode, 6) << "Alt+5 shows the stress map";
    EXPECT_TRUE(window->ui.action_ClothPressure->isChecked());
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_three_stress"));
    // At rest nothing is stressed: the map is green where the pieces lie.
    const QColor atRest = MiddleIn3D(Frame3D(*window), *third);
    EXPECT_GT(atRest.green(), 180) << atRest.name().toStdString();
    EXPECT_LT(atRest.red(), 80) << atRest.name().toStdString();

    Pattern* fourth = Rectangle(0.74, 0.10, 0.89, 0.35);
    ASSERT_NE(fourth, nullptr);
    pieces.push_back(fourth);
    ASSERT_EQ(Library::GetClothController()->displayMode, 6) << "the map stays chosen";
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_four_stress"));
    const QColor added = MiddleIn3D(Frame3D(*window), *fourth);
    EXPECT_GT(added.green(), 180) << "the new piece is in the map: " << added.name().toStdString();
    EXPECT_LT(added.red(), 80) << added.name().toStdString();

    PressKey(Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(Library::GetClothController()->displayMode, 1) << "Alt+2 shows the textured surface";
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_four_textured"));
    // The default fabric's surface is light grey, not the map's green.
    const QColor textured = MiddleIn3D(Frame3D(*window), *fourth);
    EXPECT_GT(textured.red(), 120) << textured.name().toStdString();
    ExpectNoBox();
}

// Two rectangles, the line lengths shown (Shift+Z), Segment Sewing and a click on the first piece's
// right line: that line's own length label stays as it was, readable, and the seam's length label
// shows under it, not printed over its digits.
TEST_F(StartedProgramDrawing, TheSeamsLengthLabelKeepsClearOfTheLinesOwn)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    Tool(window->ui.action_TransformShape);
    Library::DeselectAll();
    PressKey(Qt::Key_Z, Qt::ShiftModifier);
    ASSERT_TRUE(editor->m_ShowLineLength) << "Shift+Z shows the line lengths";
    // The right line of the first piece, and the label band of its middle: from just right of the
    // line, about a text line up from the label's foot and a text line down.
    const Matrix3 global = left->GetGlobalMatrix();
    const Line* side = nullptr;
    for (const Line* line : left->m_LineList)
        if (side == nullptr ||
            global.TransformPoint(line->GetPointAt(0.5f)).x > global.TransformPoint(side->GetPointAt(0.5f)).x)
            side = line;
    ASSERT_NE(side, nullptr);
    const QPoint middle = OnSheet(global.TransformPoint(side->GetPointAt(0.5f)));
    const QRect band(middle.x() + 4, middle.y() - 16, 90, 19);
    const QRect under = band.translated(0, band.height());
    const auto dark = [](const QImage& shot, const QRect& area) {
        std::vector<QPoint> points;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (const QColor c(shot.pixel(x, y)); std::max({c.red(), c.green(), c.blue()}) < 70)
                    points.push_back(QPoint(x, y));
        return points;
    };
    const QPoint away(sheet->width() - 20, sheet->height() - 20);
    QTest::mouseMove(sheet, away);
    const QImage before = ScreenShot(sheet, QStringLiteral("started_program_line_lengths"));
    ASSERT_TRUE(before.rect().contains(band) && before.rect().contains(under));
    const std::vector<QPoint> label = dark(before, band);
    ASSERT_GT(label.size(), 20u) << "the line's length label shows";
    EXPECT_TRUE(dark(before, under).empty()) << "nothing written under it yet";

    Tool(window->ui.actionSegment_Sewing);
    ClickOnSheet(middle);
    QTest::mouseMove(sheet, away + QPoint(0, 5));
    QTest::mouseMove(sheet, away);
    const QImage sewing = ScreenShot(sheet, QStringLiteral("started_program_seam_length_label"));
    EXPECT_EQ(dark(sewing, band), label) << "the line's label is printed alone";
    EXPECT_GT(dark(sewing, under).size(), 20u) << "the seam's length label shows under it";
    ExpectNoBox();
}

// Two rectangles; a right click on the second opens its menu with Hide 3D Pattern, which takes the
// piece out of the 3D window; the menu then offers Show 3D Pattern, which brings it back, and the
// menu of the shown piece offers Hide 3D Pattern again.
TEST_F(StartedProgramDrawing, HideAndShow3DPatternFromThePiecesMenuTakeThePieceOutOfThe3DWindowAndBack)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    Tool(window->ui.action_TransformShape);
    ASSERT_NE(Library::GetClothController(), nullptr);
    QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Pattern2D);
    ASSERT_NE(menu, nullptr);
    const QPoint inside = OnSheet(Inside(*right));
    // A right click on the piece; the menu's caption of the entry, which is then chosen.
    const auto chooseFromMenu = [&]() {
        QTest::mouseMove(sheet, inside);
        QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, inside);
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
            ADD_FAILURE() << "the piece's menu did not open";
            return QString();
        }
        QAction* entry = window->ui.actionHide_Pattern;
        const QString caption = entry->text();
        QTest::mouseMove(menu, menu->actionGeometry(entry).center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        QTest::qWait(200);
        return caption;
    };
    // Whether the 3D window draws the piece: its picture over a backdrop of a colour no surface has
    // shows something else at most of the piece's mesh points (the floor's grid lines cross a few).
    const auto drawn = [&](const char* name) {
        View3DBase* view = window->GetView3D();
        const std::array<float, 4> clearColor = view->clearColor;
        const bool backgroundImage = view->showBackgroundImage;
        view->clearColor = {1.f, 0.f, 1.f, 1.f};
        view->showBackgroundImage = false;
        const QImage picture = Frame3D(*window);
        view->clearColor = clearColor;
        view->showBackgroundImage = backgroundImage;
        WidgetShots::SaveImage(picture, QString::fromLatin1(name));
        int points = 0;
        int covered = 0;
        for (std::size_t i = 0; i + 2 < right->positions3D.size(); i += 3) {
            const QPoint at = Frame3DPixel(
                *window, vec3(right->positions3D[i], right->positions3D[i + 1], right->positions3D[i + 2]));
            if (!picture.rect().contains(at))
                continue;
            ++points;
            const QColor c(picture.pixel(at));
            covered += c.red() > 230 && c.green() < 30 && c.blue() > 230 ? 0 : 1;
        }
        EXPECT_GT(points, 10) << name << ": the piece lies in the view";
        return covered * 10 > points * 8;
    };
    ASSERT_TRUE(drawn("started_program_hide_3d_before"));
    EXPECT_EQ(chooseFromMenu(), QStringLiteral("Hide 3D Pattern"));
    EXPECT_FALSE(right->ShownIn3D);
    EXPECT_FALSE(drawn("started_program_hide_3d_hidden")) << "the hidden piece is not drawn";
    EXPECT_TRUE(LookAtPiecesIn3D(*window, {left}).missing.empty()) << "the other piece stays";
    EXPECT_EQ(chooseFromMenu(), QStringLiteral("Show 3D Pattern"));
    EXPECT_TRUE(right->ShownIn3D);
    EXPECT_TRUE(drawn("started_program_hide_3d_shown")) << "the piece is drawn again";
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, inside);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    EXPECT_EQ(window->ui.actionHide_Pattern->text(), QStringLiteral("Hide 3D Pattern"));
    menu->hide();
    ExpectNoBox();
}

// A picture of four squares of distinct colours, each 32 pixels, at 6.4 dots per millimetre: a
// repeat of 10 mm is 64 pixels.
QString WriteChecker(const QTemporaryDir& folder)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    const QColor quarters[2][2] = {{QColor(220, 30, 30), QColor(30, 30, 220)},
                                   {QColor(30, 200, 30), QColor(240, 220, 20)}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixelColor(x, y, quarters[y / 32][x / 32]);
    picture.setDotsPerMeterX(640);
    picture.setDotsPerMeterY(640);
    const QString path = folder.filePath(QStringLiteral("checker.png"));
    return picture.save(path) ? path : QString();
}

// Placement on fabric lays the fabric's texture over the whole sheet, the width of the fabric and
// its surroundings: left of the fabric's edge and above its start it runs on in whole repeats, as
// on the fabric, in both directions.
TEST_F(StartedProgramDrawing, PlacementOnFabricRunsTheTextureOnInRepeatsLeftOfTheFabric)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString checker = WriteChecker(folder);
    ASSERT_FALSE(checker.isEmpty());
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.40, 0.30, 0.60, 0.55);
    ASSERT_NE(piece, nullptr);
    Fabric* fabric = piece->GetFabric();
    ASSERT_NE(fabric, nullptr);

    // The piece's fabric takes the picture on the fabric page's Texture row.
    FabricItemWidget* row = FabricRow(fabric);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    auto* page = ShownPage<FabricPropertyWidget>();
    ASSERT_NE(page, nullptr);
    VLEditImage* texture = page->GetMaterialPage(0)->textureControl;
    ScrollTo(texture);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(checker, QStringLiteral("placement-texture-file"), dialog);
    QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
    const Texture* base = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (base = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture)) != nullptr;
    })) << "the fabric shows the picture";
    const float w = base->m_Width;
    const float h = base->m_Height;
    ASSERT_GT(w, 1.f);
    ASSERT_GT(h, 1.f);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    ChooseMode(frame->GetTitleBar()->GetPlacementOnFabricAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModePlacementOnFabric);
    // The mode's notice, once.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text,
              QStringLiteral("Please arrange the patterns within the designated dimensions of the fabric."));
    boxes.shown.clear();
    // Zoomed out with the wheel until five repeats left of the fabric and above and below its start
    // are in view: the piece lies on the fabric near its start.
    QWidget* viewport = sheet->GetGraphicsView()->viewport();
    const auto inView = [&](const vec2& world) {
        return sheet->rect().adjusted(4, 4, -4, -4).contains(OnSheet(world));
    };
    const auto farOut = [&] { return inView(vec2(-5.f * w, 5.f * h)) && inView(vec2(-5.f * w, -5.f * h)); };
    for (int notch = 0; notch < 30 && !farOut(); ++notch) {
        const QPoint centre = viewport->rect().center();
        QWheelEvent out(QPointF(centre), viewport->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &out);
        QTest::qWait(30);
    }
    ASSERT_TRUE(farOut());
    ASSERT_GT(OnSheet(vec2(w, 0.f)).x() - OnSheet(vec2(0.f, 0.f)).x(), 16) << "a repeat spans some pixels";
    const QImage shot = ScreenShot(sheet, QStringLiteral("started_program_placement_texture"));

    const auto colour = [&](float x, float y) { return QColor(shot.pixel(OnSheet(vec2(x, y)))); };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
    };
    // Left of the fabric, above its start and beside it, away from the piece: a repeat on the colours
    // come back, half a repeat on in either direction they change.
    for (const float y : {3.25f * h, 4.25f * h, -3.25f * h, -4.25f * h}) {
        SCOPED_TRACE(y);
        const float x = -3.25f * w;
        EXPECT_TRUE(near(colour(x, y), colour(x - w, y))) << "one repeat on along the fabric's width";
        EXPECT_TRUE(near(colour(x, y), colour(x, y - h))) << "one repeat on along its length";
        EXPECT_FALSE(near(colour(x, y), colour(x - 0.5f * w, y))) << "half a repeat on along the width";
        EXPECT_FALSE(near(colour(x, y), colour(x, y - 0.5f * h))) << "half a repeat on along the length";
    }
    // Above the fabric the texture runs on through the line of its edge: left of it as right of it.
    EXPECT_TRUE(near(colour(-3.25f * w, 3.25f * h), colour(1.75f * w, 3.25f * h)));
    EXPECT_TRUE(near(colour(-3.75f * w, 4.75f * h), colour(2.25f * w, 4.75f * h)));
    ExpectNoBox();
}

} // namespace started_program_drawing_test
