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
#include "support/ModalDialogs.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/views/GraphicsView.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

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

    // A notch as the 2D window shows it: its point and the unit direction across its line there, in
    // the window's pixels (y down). The line's direction is taken over a hundredth of its length
    // around the notch (up to the notch at the line's ends).
    struct NotchOnSheet
    {
        QPointF at;
        QPointF across;
    };
    std::vector<NotchOnSheet> NotchesOnSheet(const Pattern& piece) const
    {
        const Matrix3 global = piece.GetGlobalMatrix();
        const auto pixel = [&](const vec2& local) {
            const vec2 world = global.TransformPoint(local);
            const vec2 screen = editor->camera->WorldToScreen(vec3{world.x, world.y, 0.f});
            return QPointF(screen.x, sheet->height() - 1 - screen.y);
        };
        std::vector<NotchOnSheet> notches;
        for (const Line* line : piece.m_LineList) {
            for (const Notch& notch : line->m_Notches) {
                const float t = notch.position;
                const QPointF along = pixel(line->GetPointAt(std::min(t + 0.01f, 1.f))) -
                                      pixel(line->GetPointAt(std::max(t - 0.01f, 0.f)));
                const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
                notches.push_back({pixel(line->GetPointAt(t)), across});
            }
        }
        return notches;
    }
    static bool RedNear(const QImage& shot, const QPointF& at)
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
                if (!shot.rect().contains(p))
                    continue;
                const QColor c(shot.pixel(p));
                if (c.red() >= 230 && c.green() <= 60 && c.blue() <= 60)
                    return true;
            }
        }
        return false;
    }
    // Each notch is drawn as a red mark 20 pixels long across its line: red 4 and 7 pixels to
    // either side of the line, nothing red 14 pixels away.
    void ExpectNotchMarks(const QImage& shot, const std::vector<NotchOnSheet>& notches, const char* when)
    {
        SCOPED_TRACE(when);
        for (const NotchOnSheet& notch : notches) {
            ASSERT_TRUE(sheet->rect().adjusted(20, 20, -20, -20).contains(notch.at.toPoint()))
                << "the notch lies in the 2D window";
            for (const double k : {-7.0, -4.0, 4.0, 7.0})
                EXPECT_TRUE(RedNear(shot, notch.at + k * notch.across))
                    << "at (" << notch.at.x() << ", " << notch.at.y() << ") " << k << " pixels across";
            for (const double k : {-14.0, 14.0})
                EXPECT_FALSE(RedNear(shot, notch.at + k * notch.across))
                    << "at (" << notch.at.x() << ", " << notch.at.y() << ") " << k << " pixels across";
        }
    }
    // The DXF file of tests/fixtures/dxf imported with File > Import > DXF, its options taken as
    // they are; the pieces it gives.
    void ImportDxf(const QString& fixture, std::size_t pieces)
    {
        const QString dxf = imports.filePath(fixture);
        ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/") + fixture, dxf));
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(dxf, QStringLiteral("notch_marks_import_dialog"), dialog);
        bool options = false;
        VeliraTest::WhenShownLater<DialogImportDXF>(
            [](DialogImportDXF& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); }, options);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportDXF);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == pieces; }));
        EXPECT_TRUE(options) << "the import's options were asked";
    }
    // The 2D window zoomed out with the wheel over its middle, as a person makes room, until every
    // notch lies margin pixels or more inside it.
    void ZoomOutUntilNotchesLieInside(int margin)
    {
        const auto inside = [&] {
            for (const NotchOnSheet& notch : AllNotchesOnSheet())
                if (!sheet->rect().adjusted(margin, margin, -margin, -margin).contains(notch.at.toPoint()))
                    return false;
            return true;
        };
        for (int notch = 0; notch < 30 && !inside(); ++notch)
            Wheel();
        ASSERT_TRUE(inside());
    }
    // One notch of the wheel over the 2D window's middle: towards the person (delta 120) the sheet
    // zooms out, away (-120) in.
    void Wheel(int delta = 120)
    {
        QWidget* viewport = sheet->GetGraphicsView()->viewport();
        const QPoint centre = viewport->rect().center();
        QWheelEvent out(QPointF(centre), viewport->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &out);
        QTest::qWait(30);
    }
    std::vector<NotchOnSheet> AllNotchesOnSheet() const
    {
        std::vector<NotchOnSheet> notches;
        for (const Pattern* piece : editor->patterns) {
            const std::vector<NotchOnSheet> own = NotchesOnSheet(*piece);
            notches.insert(notches.end(), own.begin(), own.end());
        }
        return notches;
    }

    QTemporaryDir imports;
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
    const auto inView = [&](const vec2& world) {
        return sheet->rect().adjusted(4, 4, -4, -4).contains(OnSheet(world));
    };
    const auto farOut = [&] { return inView(vec2(-5.f * w, 5.f * h)) && inView(vec2(-5.f * w, -5.f * h)); };
    for (int notch = 0; notch < 30 && !farOut(); ++notch)
        Wheel();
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

// The notches of a pattern file of another program are drawn in the 2D window as red marks across
// their lines where they lie (ezdxf's piece: its notch halfway up the left side of the cut line);
// the piece dragged elsewhere with the mouse takes its marks along and leaves none behind.
TEST_F(StartedProgramDrawing, NotchesAreDrawnAcrossTheirLinesAndGoWithTheirPiece)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportDxf(QStringLiteral("ezdxf_pattern_r2018.dxf"), 1));
    Pattern* piece = editor->patterns.front();
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    vec2 low = outline.front(), high = outline.front();
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    // Zoomed in with the wheel over the piece until its 100 mm span 220 pixels or more.
    for (int notch = 0; notch < 30 && OnSheet(vec2(high.x, low.y)).x() - OnSheet(low).x() < 220; ++notch)
        Wheel(-120);
    const std::vector<NotchOnSheet> before = NotchesOnSheet(*piece);
    ASSERT_EQ(before.size(), 1u);
    ExpectNotchMarks(ScreenShot(sheet, QStringLiteral("notch_marks_imported")), before, "imported");

    // Gripped between the cut line and the sew line 10 mm inside it, picked with a click, then
    // dragged with the editing tool.
    ClickTool(window->ui.action_PatternEdit);
    const QPoint grip = OnSheet(vec2(low.x + 5.f, high.y - 25.f));
    const QPoint offset(60, 40);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    DragOnSheet(grip, grip + offset);
    QTest::qWait(300);
    const QImage moved = ScreenShot(sheet, QStringLiteral("notch_marks_moved"));
    const std::vector<NotchOnSheet> after = NotchesOnSheet(*piece);
    ASSERT_EQ(after.size(), before.size());
    const QPointF shift = after[0].at - before[0].at;
    ASSERT_NEAR(shift.x(), offset.x(), 2.0) << "the piece went with the mouse";
    ASSERT_NEAR(shift.y(), offset.y(), 2.0);
    ExpectNotchMarks(moved, after, "moved");
    for (const double k : {-7.0, -4.0, 4.0, 7.0})
        EXPECT_FALSE(RedNear(moved, before[0].at + k * before[0].across)) << "no mark is left behind";
    ExpectNoBox();
}

// In a pattern file of two sizes (the skirt of another pattern program) every notch is drawn across
// its line, those where a curve meets a straight side too, and in the other size, chosen with the
// mouse and the keys in the size box, each mark stands where its line has gone.
TEST_F(StartedProgramDrawing, NotchesStandWhereTheirLinesAreInEverySize)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportDxf(QStringLiteral("skirt_sizes_aama_r12.dxf"), 3));
    ASSERT_NO_FATAL_FAILURE(ZoomOutUntilNotchesLieInside(40));
    const std::vector<NotchOnSheet> firstSize = AllNotchesOnSheet();
    ASSERT_GE(firstSize.size(), 4u) << "the hips' and the waistband's notches";
    ExpectNotchMarks(ScreenShot(sheet, QStringLiteral("notch_marks_first_size")), firstSize, "the first size");

    auto* sizes = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
    ASSERT_NE(sizes, nullptr);
    ASSERT_EQ(sizes->count(), 2);
    QTest::mouseClick(sizes, Qt::LeftButton, Qt::NoModifier, sizes->rect().center());
    QAbstractItemView* list = sizes->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, sizes->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    const std::vector<NotchOnSheet> otherSize = AllNotchesOnSheet();
    ASSERT_EQ(otherSize.size(), firstSize.size());
    double farthest = 0.0;
    for (std::size_t i = 0; i < otherSize.size(); ++i)
        farthest = std::max(
            farthest, std::hypot(otherSize[i].at.x() - firstSize[i].at.x(), otherSize[i].at.y() - firstSize[i].at.y()));
    EXPECT_GT(farthest, 3.0) << "the size moved the lines of the notches";
    ExpectNotchMarks(ScreenShot(sheet, QStringLiteral("notch_marks_other_size")), otherSize, "the other size");
    ExpectNoBox();
}
} // namespace started_program_drawing_test
