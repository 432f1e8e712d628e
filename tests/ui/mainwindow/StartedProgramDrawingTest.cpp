// What the started program's windows draw of the work, looked at in the pictures they draw: the
// garment in the 3D window's maps while pieces come and the map is left again.
#include "StartedProgram.h"
#include "engine/cloth/ClothController.h"
#include "engine/seam/SeamLinePair.h"
#include "support/DrawnIn3D.h"
#include "support/ImageShots.h"

#include <QtGui/QColor>

namespace started_program_drawing_test {

using namespace Velira;
using namespace VeliraTest;

class StartedProgramDrawing : public StartedProgram
{
protected:
    // The piece's outline in the 2D window's pixels.
    QRect OnSheet(const Pattern& piece) const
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
    const QRect a = OnSheet(*left);
    const QRect b = OnSheet(*right);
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

} // namespace started_program_drawing_test
