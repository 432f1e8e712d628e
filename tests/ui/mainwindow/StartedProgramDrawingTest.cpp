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
    StartWithNewGarment(editor, sheet);
    Pattern* left = Rectangle(0.05, 0.10, 0.20, 0.35);
    Pattern* right = Rectangle(0.28, 0.10, 0.43, 0.35);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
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

// The texts a piece carries (older garment files keep them on their pieces) show in the 2D window
// in blue while Display > 2D Pattern > Show Annotation is checked, and go when it is unchecked.
TEST_F(StartedProgramDrawing, ShowAnnotationShowsThePiecesTextsInThe2DWindow)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.30, 0.25, 0.70, 0.60);
    ASSERT_NE(piece, nullptr);
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    vec2 low = outline.front();
    vec2 high = outline.front();
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const vec2 at(low.x + 0.1f * (high.x - low.x), low.y + 0.3f * (high.y - low.y));
    piece->AddText(QStringLiteral("CUT 2 ON FOLD"), at);
    ASSERT_FALSE(editor->m_ShowAnnotation);
    // The text runs to the right of its place and stands on it.
    const QRect label = QRect(OnSheet(at) - QPoint(2, 22), QSize(170, 28)) & sheet->rect();
    const auto annotationPixels = [&](const QImage& shot) {
        int count = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                count += c.blue() > 170 && c.red() < 110 && c.green() < 110 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(annotationPixels(ScreenShot(sheet, QStringLiteral("started_program_annotation_off"))), 0);

    UseCommand(window->ui.actionShow_Annotation);
    EXPECT_TRUE(window->ui.actionShow_Annotation->isChecked());
    EXPECT_TRUE(editor->m_ShowAnnotation);
    EXPECT_GT(annotationPixels(ScreenShot(sheet, QStringLiteral("started_program_annotation_on"))), 30)
        << "the text is drawn in blue where it lies";

    UseCommand(window->ui.actionShow_Annotation);
    EXPECT_FALSE(editor->m_ShowAnnotation);
    EXPECT_EQ(annotationPixels(ScreenShot(sheet, QStringLiteral("started_program_annotation_off_again"))), 0);
    ExpectNoBox();
}

} // namespace started_program_drawing_test
