// Two pieces drawn and sewn in the started program's 2D window, and what the windows around them
// show of them, of the seam and of its stitches: the pattern page bound to both pieces however a
// person selects them, its edits reaching each, and its count rows after a new mesh; the property
// rows' own right-click menu on the pattern page and on the page of a stitch along the seam, given
// through the window system as a person's right click (the press brings the context-menu event),
// and what its entry selects; the style a stitch along the seam takes when laid, and the style of a
// selected stitch marked in the stitch style list as a topstitch line's is. Real mouse and key
// events; screenshots checked.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "../properties/PropertyTestSupport.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/ThickRegion.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/ModalDialogs.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/SeamLineStitchWidget.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertySelectorWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLListWidget.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace sewn_pieces_test {

using namespace Velira;
using started_program::Inside;

class SewnPieces : public garment_on_screen::GarmentOnScreen
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        StartWithNewGarment(editor, sheet);
        left = Rectangle(0.10, 0.15, 0.30, 0.45);
        right = Rectangle(0.40, 0.15, 0.60, 0.45);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        Tool(window->ui.actionSegment_Sewing);
        ClickOnSheet(RightEdge(*left));
        ClickOnSheet(LeftEdge(*right));
        ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "the two rectangles are sewn";
        Tool(window->ui.action_PatternEdit);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The piece's outline in the 2D window's pixels.
    // The 2D window, the pointer moved off the pieces, shows the colour on the bottom side of both
    // pieces (within a few pixels of its middle).
    void ExpectDrawnAlongTheBottoms(const vec3& colour, const char* shot)
    {
        VeliraTest::PointAt(sheet, QPoint(sheet->width() - 5, sheet->height() - 5));
        const QColor drawn(int(std::lround(colour.x * 255.f)), int(std::lround(colour.y * 255.f)),
                           int(std::lround(colour.z * 255.f)));
        const QImage picture = ScreenShot(sheet, QString::fromLatin1(shot));
        const auto near = [&picture, &drawn](const QPoint& at) {
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const QPoint p = at + QPoint(dx, dy);
                    if (!picture.rect().contains(p))
                        continue;
                    const QColor c = picture.pixelColor(p);
                    if (std::abs(c.red() - drawn.red()) + std::abs(c.green() - drawn.green()) +
                            std::abs(c.blue() - drawn.blue()) <
                        30)
                        return true;
                }
            return false;
        };
        for (const Pattern* piece : {left, right}) {
            const QRect box = PieceOnSheet(*piece);
            EXPECT_TRUE(near(QPoint(box.center().x(), box.bottom())))
                << piece->GetName().toStdString() << "'s bottom side";
        }
    }

    QRect PieceOnSheet(const Pattern& piece) const
    {
        std::vector<vec2> outline;
        piece.GetOutlinePolygon(outline);
        QRect box;
        for (const vec2& p : outline)
            box |= QRect(OnSheet(p), QSize(1, 1));
        return box;
    }
    QPoint RightEdge(const Pattern& piece) const
    {
        const QRect box = PieceOnSheet(piece);
        return QPoint(box.right(), box.center().y());
    }
    QPoint LeftEdge(const Pattern& piece) const
    {
        const QRect box = PieceOnSheet(piece);
        return QPoint(box.left(), box.center().y());
    }
    // A click on the 2D window, the pointer brought there first by moves the window has seen
    // before the click (the sewing tools take the edge their hover lit up).
    void ClickOnSheet(const QPoint& at)
    {
        VeliraTest::PointAt(sheet, at + QPoint(0, 3));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(30);
    }
    // A rectangle drawn with its tool from corner to corner (fractions of the 2D window); the piece.
    Pattern* Rectangle(double x0, double y0, double x1, double y1)
    {
        const std::size_t before = editor->patterns.size();
        DrawRectangle(QPoint(int(x0 * sheet->width()), int(y0 * sheet->height())),
                      QPoint(int(x1 * sheet->width()), int(y1 * sheet->height())));
        if (editor->patterns.size() != before + 1)
            return nullptr;
        QTest::qWait(300);
        return editor->patterns.back();
    }
    // The garment's two pieces after an open, the fixture's left and right again.
    void TakeOpenedPieces()
    {
        ASSERT_EQ(editor->patterns.size(), 2u) << "the two pieces opened";
        ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "and their seam";
        left = editor->patterns[0];
        right = editor->patterns[1];
        if (PieceOnSheet(*left).center().x() > PieceOnSheet(*right).center().x())
            std::swap(left, right);
    }
    // Six notches of the wheel toward the sheet at the place: the 2D window draws a few millimetres
    // as many pixels there.
    void ZoomInAt(const QPoint& at)
    {
        for (int notch = 0; notch < 6; ++notch) {
            QWheelEvent wheel(QPointF(at), sheet->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(sheet, &wheel);
            QTest::qWait(30);
        }
        QTest::qWait(100);
    }
    // The pixels darker than the pieces' fill in the picture of the 2D window, in the strip of the
    // piece from 4 pixels in from its sewn edge to depth pixels (the edge at x, the piece on the side
    // of sign), between the rows top and bottom: the stitch drawn there.
    static int StitchPixelsBeside(const QImage& picture, int x, int sign, int depth, int top, int bottom)
    {
        int count = 0;
        for (int y = std::max(top, 0); y <= std::min(bottom, picture.height() - 1); ++y)
            for (int d = 4; d <= depth; ++d) {
                const int px = x + sign * d;
                if (!picture.rect().contains(px, y))
                    continue;
                const QColor c = picture.pixelColor(px, y);
                count += c.red() < 190 && c.green() < 190 && c.blue() < 190 ? 1 : 0;
            }
        return count;
    }
    // The stitch along the whole seam, laid with the seam line topstitch tool: two clicks at one
    // place of the seam.
    SeamLineStitchPair* StitchTheSeam() { return StitchAlongTheSeam(0.5, 0.5); }
    // A stitch along the seam laid with the seam line topstitch tool, clicked from one place down the
    // seam to the other (fractions of the way down the left piece's sewn edge).
    SeamLineStitchPair* StitchAlongTheSeam(double from, double to)
    {
        SeamLinePair* seam = editor->seamLinePairs.front();
        const std::size_t before = seam->stitches.size();
        if (!window->ui.actionSeamLine_Stitching->isChecked()) {
            // The tool's button on the topstitch bar, which has room beside the others with the 2D
            // window alone (the status bar's 2D button).
            const int narrow = window->view2DWidget->width();
            QTest::mouseClick(window->statusBar->Get2DViewButton(), Qt::LeftButton);
            (void)QTest::qWaitFor([this] { return !window->view3DWidget->isVisible(); });
            // The 2D window takes the room of both before the seam's place on it is worked out: on a
            // busy machine its new size comes some events later.
            (void)QTest::qWaitFor([this, narrow] { return window->view2DWidget->width() > narrow; });
            QTest::qWait(100);
            (void)QTest::qWaitFor([this] { return ClickTool(window->ui.actionSeamLine_Stitching); });
            if (!window->ui.actionSeamLine_Stitching->isChecked()) {
                ADD_FAILURE() << "the seam line topstitch tool did not start";
                return nullptr;
            }
        }
        ClickOnSheet(DownTheSeam(from));
        ClickOnSheet(DownTheSeam(to));
        if (seam->stitches.size() != before + 1) {
            ADD_FAILURE() << "the tool laid no stitch along the seam";
            return nullptr;
        }
        return seam->stitches.back();
    }
    // The place on the left piece's sewn edge the fraction of the way down the stretch of it that the
    // 2D window shows.
    QPoint DownTheSeam(double fraction) const
    {
        const QRect box = PieceOnSheet(*left) & sheet->rect().adjusted(0, 10, 0, -10);
        return QPoint(box.right(), box.top() + int(fraction * box.height()));
    }
    // The stitch style list's row of the style, shown; null when none shows it.
    VLListItemWidget* StyleRow(const TopStitchStyleProperty* style) const
    {
        const auto& list = *window->topStitchStyleList;
        for (VLListItemWidget* item : list.findChildren<VLListItemWidget*>()) {
            const int entry = list.GetEntryOfRow(item->m_ItemIndex);
            if (item->isVisible() && entry >= 0 && std::size_t(entry) < list.m_Library->size() &&
                (*list.m_Library)[std::size_t(entry)] == style)
                return item;
        }
        return nullptr;
    }
    // Whether the picture of the 2D window shows the green of a selected stitch line about the pixel.
    static bool DrawnSelected(const QImage& picture, const QPoint& at)
    {
        for (int y = at.y() - 6; y <= at.y() + 6; ++y)
            for (int x = at.x() - 3; x <= at.x() + 3; ++x) {
                if (!picture.rect().contains(x, y))
                    continue;
                const QColor c = picture.pixelColor(x, y);
                if (c.green() > c.red() + 80 && c.green() > c.blue() + 40)
                    return true;
            }
        return false;
    }
    // The row of the seam-line stitch page with the caption.
    static VLCheckboxT<SeamLineStitchPair, bool>* StitchRow(SeamLineStitchWidget& page, const char* caption)
    {
        for (QWidget* child : page.findChildren<QWidget*>())
            if (auto* row = dynamic_cast<VLCheckboxT<SeamLineStitchPair, bool>*>(child);
                row != nullptr && row->label->text() == QLatin1String(caption))
                return row;
        return nullptr;
    }
    // A click with the modifiers held on the 2D window, the pointer brought there first; a while
    // after the click before it, so that the two make no double click.
    void ClickOnSheet(const QPoint& at, Qt::KeyboardModifiers modifiers)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseMove(sheet, at + QPoint(0, 3));
        QTest::mouseMove(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, modifiers, at);
        QTest::qWait(30);
    }
    // A click with the modifiers held on the piece in the 3D window, a little off the middle of its
    // mesh, where the gizmo of a selection stands.
    void ClickOnStage(const Pattern& piece, Qt::KeyboardModifiers modifiers)
    {
        vec3 middle{0.f, 0.f, 0.f};
        const std::size_t count = piece.positions3D.size() / 3;
        for (std::size_t i = 0; i < count; ++i)
            middle =
                middle + vec3(piece.positions3D[3 * i], piece.positions3D[3 * i + 1], piece.positions3D[3 * i + 2]) *
                             (1.f / float(count));
        const QPoint at = OnStage(middle) + QPoint(20, 40);
        ASSERT_TRUE(window->view3DWidget->rect().contains(at)) << "the piece shows in the 3D window";
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseMove(window->view3DWidget, at);
        QTest::mouseClick(window->view3DWidget, Qt::LeftButton, modifiers, at);
        QTest::qWait(100);
    }
    // An arrangement point made with the A-Point tab's ADD; its name.
    QString AddArrangementPoint()
    {
        window->objectBrowserTabs->setCurrentWidget(window->arrangementTree->parentWidget());
        auto* add = window->objectBrowserTabs->currentWidget()->findChild<QPushButton*>(QStringLiteral("addButton"));
        if (add == nullptr || !QTest::qWaitFor([add] { return add->isVisible(); })) {
            ADD_FAILURE() << "the A-Point tab's ADD";
            return QString();
        }
        const std::size_t before = Library::CurrentArrangements().size();
        QTest::mouseClick(add, Qt::LeftButton);
        if (Library::CurrentArrangements().size() != before + 1) {
            ADD_FAILURE() << "ADD made no point";
            return QString();
        }
        return Library::CurrentArrangements().back()->GetName();
    }
    // A number typed into the box of a property row, as a person types it: a click into its text,
    // everything in it chosen, the number, Return.
    static void TypeInto(QAbstractSpinBox* box, const QString& number)
    {
        ScrollTo(box);
        QLineEdit* text = box->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(10, text->height() / 2));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, number);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(100);
    }
    // The Edit menu's Undo, with the mouse.
    void Undo() { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo); }
    void Redo() { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo); }
    // The Mesh Type chooser of the pattern page.
    static QComboBox* MeshTypeChooser(const QWidget& page)
    {
        for (QWidget* child : page.findChildren<QWidget*>())
            if (auto* combo = dynamic_cast<VLComboBoxT<Pattern, int>*>(child);
                combo != nullptr && combo->label->text() == QLatin1String("Mesh Type"))
                return combo->comboBox;
        return nullptr;
    }
    // Quad, its last entry, picked in the chooser with the mouse and the keys.
    static void PickQuad(QComboBox* type)
    {
        ScrollTo(type);
        QTest::mouseClick(type, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([type] { return type->view()->isVisible(); }));
        QTest::keyClick(type->view(), Qt::Key_End);
        QTest::keyClick(type->view(), Qt::Key_Return);
        QTest::qWait(200);
        ASSERT_EQ(type->currentText(), QStringLiteral("Quad"));
    }
    // The coloured pixels of the 2D window in Edit Sewing, where the pieces and the sheet are grey:
    // the seam as it is drawn, once the window has drawn it (a busy machine draws some frames late).
    int SeamPixels(const char* name)
    {
        Tool(window->ui.action_SeamModify);
        int count = 0;
        (void)QTest::qWaitFor(
            [&] {
                const QImage shown = WidgetShots::FromScreen(sheet, QString::fromLatin1(name));
                count = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) {
                        const QColor c = shown.pixelColor(x, y);
                        const int high = std::max({c.red(), c.green(), c.blue()});
                        const int low = std::min({c.red(), c.green(), c.blue()});
                        count += high - low > 60 ? 1 : 0;
                    }
                return count > 100;
            },
            2000);
        Tool(window->ui.action_PatternEdit);
        return count;
    }
    // A place of the 2D window where no piece lies.
    QPoint Beside() const { return QPoint(sheet->width() - 20, sheet->height() - 20); }

    // After a Delete that joined the lines under the left piece's seam and topstitch into the line
    // joined: both stay and lie on it, each on its own part, and Edit Sewing still draws the seam.
    void ExpectSeamAndTopstitchOn(const Line* joined, SeamLinePair* seam, const SeamLine& sewn,
                                  ThickParametricLine* topstitch, const char* shot)
    {
        ASSERT_TRUE(editor->seamLinePairs.Contains(seam)) << "the seam stays";
        EXPECT_EQ(sewn.startLine, joined);
        EXPECT_EQ(sewn.endLine, joined);
        EXPECT_GT(std::abs(sewn.endPosition - sewn.startPosition), 0.2f) << "the seam keeps its length on the line";
        ASSERT_NE(std::find(left->m_ThickLineList.begin(), left->m_ThickLineList.end(), topstitch),
                  left->m_ThickLineList.end())
            << "the topstitch stays";
        EXPECT_EQ(topstitch->startLine, joined);
        EXPECT_EQ(topstitch->endLine, joined);
        const float seamLow = std::min(sewn.startPosition, sewn.endPosition);
        const float seamHigh = std::max(sewn.startPosition, sewn.endPosition);
        const float stitchLow = std::min(topstitch->startPosition, topstitch->endPosition);
        const float stitchHigh = std::max(topstitch->startPosition, topstitch->endPosition);
        EXPECT_TRUE(stitchHigh <= seamLow + 1e-4f || seamHigh <= stitchLow + 1e-4f)
            << "seam " << seamLow << ".." << seamHigh << ", topstitch " << stitchLow << ".." << stitchHigh;
        EXPECT_GE(SeamPixels(shot), 100) << "Edit Sewing still draws the seam";
    }
    // After the Ctrl+Z of that Delete: the seam and the topstitch back where they lay before it.
    struct PlaceOnLines
    {
        const Line* startLine;
        const Line* endLine;
        float from;
        float to;
    };
    void ExpectSeamAndTopstitchBack(SeamLinePair* seam, const SeamLine& sewn, const PlaceOnLines& seamWas,
                                    ThickParametricLine* topstitch, const PlaceOnLines& stitchWas, const char* shot)
    {
        ASSERT_TRUE(editor->seamLinePairs.Contains(seam));
        EXPECT_EQ(sewn.startLine, seamWas.startLine);
        EXPECT_EQ(sewn.endLine, seamWas.endLine);
        EXPECT_FLOAT_EQ(sewn.startPosition, seamWas.from);
        EXPECT_FLOAT_EQ(sewn.endPosition, seamWas.to);
        ASSERT_NE(std::find(left->m_ThickLineList.begin(), left->m_ThickLineList.end(), topstitch),
                  left->m_ThickLineList.end());
        EXPECT_EQ(topstitch->startLine, stitchWas.startLine);
        EXPECT_EQ(topstitch->endLine, stitchWas.endLine);
        EXPECT_FLOAT_EQ(topstitch->startPosition, stitchWas.from);
        EXPECT_FLOAT_EQ(topstitch->endPosition, stitchWas.to);
        EXPECT_GE(SeamPixels(shot), 100);
    }

    Pattern* left = nullptr;
    Pattern* right = nullptr;
};

// A corner of the left piece where its seam ends, turned into a curve point from the point's menu
// in the 2D window: the two lines there become one curve through the corner, and the seam still
// ends at the corner, where the curve passes, not where the corner's share of the two lines'
// lengths falls on the curve.
TEST_F(SewnPieces, ASeamEndingAtACornerTurnedIntoACurvePointStillEndsThere)
{
    SeamLinePair* seam = editor->seamLinePairs.front();
    SeamLine& side =
        std::find(left->m_LineList.begin(), left->m_LineList.end(), seam->first.startLine) != left->m_LineList.end()
            ? seam->first
            : seam->second;
    ASSERT_EQ(side.startLine, side.endLine) << "the seam runs along one edge of the left piece";
    Line* sewn = side.startLine;
    // The end of the seam at the sewn edge's end point, the corner turned.
    const bool atStart = side.startPosition == 1.f;
    ASSERT_TRUE(atStart || side.endPosition == 1.f);
    const Matrix3 global = left->GetGlobalMatrix();
    const vec2 corner = global.TransformPoint(sewn->m_EndPoint->position);
    const std::size_t points = left->m_PointList.size();

    Library::DeselectAll();
    QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Point2D);
    ASSERT_NE(menu, nullptr);
    const QPoint at = OnSheet(corner);
    VeliraTest::PointAt(sheet, at + QPoint(0, 3));
    VeliraTest::PointAt(sheet, at);
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, at);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << "the point's menu opens";
    QAction* entry = window->ui.action_Convert_to_Curve_Point;
    ASSERT_TRUE(menu->actions().contains(entry) && entry->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    QTest::qWait(100);

    ASSERT_EQ(left->m_PointList.size(), points - 1) << "the corner became part of one curve";
    const Line* merged = atStart ? side.startLine : side.endLine;
    ASSERT_NE(merged, sewn);
    ASSERT_TRUE(std::find(left->m_LineList.begin(), left->m_LineList.end(), merged) != left->m_LineList.end());
    const vec2 end = global.TransformPoint(merged->GetPointAt(atStart ? side.startPosition : side.endPosition));
    EXPECT_LT(Length(end - corner), 0.05f)
        << "the seam ends at " << end.x << "," << end.y << ", the corner was at " << corner.x << "," << corner.y;
    ExpectNoBox();
}

// The two pieces selected together, each way a person selects several: the pattern page edits
// both. A typed Particle Distance, a chosen Shape Style and a typed Position X reach each piece as
// one undo step each, and Undo takes each back from both.
TEST_F(SewnPieces, APageOfSeveralPiecesEditsEachOfThem)
{
    // An arrangement point to place the pieces on.
    const QString point = AddArrangementPoint();
    ASSERT_FALSE(point.isEmpty());
    const QRect both = PieceOnSheet(*left) | PieceOnSheet(*right);
    const QImage unselected = ScreenShot(sheet, QStringLiteral("sewn-pieces-unselected"));
    const struct
    {
        const char* way;
        std::function<void()> select;
    } ways[] = {
        {"Shift+click in the 2D window",
         [&] {
             ClickOnSheet(OnSheet(Inside(*left)), Qt::NoModifier);
             ClickOnSheet(OnSheet(Inside(*right)), Qt::ShiftModifier);
         }},
        {"Ctrl+click on the object browser's rows",
         [&] {
             SelectTreeCtrl* tree = window->objectBrowserTree;
             window->objectBrowserTabs->setCurrentWidget(tree->parentWidget());
             QTest::qWait(100);
             const auto clickRow = [tree](const Pattern& piece, Qt::KeyboardModifiers modifiers) {
                 QTreeWidgetItem* row = tree->FindItem(&piece);
                 ASSERT_NE(row, nullptr) << "the piece's row";
                 tree->scrollToItem(row);
                 QTest::qWait(QApplication::doubleClickInterval() + 50);
                 QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualItemRect(row).center());
                 QTest::qWait(50);
             };
             clickRow(*left, Qt::NoModifier);
             clickRow(*right, Qt::ControlModifier);
             EXPECT_EQ(tree->GetSelectedElements().size(), 2u) << "both rows stay selected";
         }},
        {"a box around both in the 2D window",
         [&] { DragOnSheet(both.topLeft() - QPoint(25, 25), both.bottomRight() + QPoint(25, 25)); }},
        {"Select All of the Edit menu",
         [&] {
             ClickOnSheet(Beside(), Qt::NoModifier);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_Select_All);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        ClickOnSheet(Beside(), Qt::NoModifier);
        ASSERT_FALSE(left->IsSelected() || right->IsSelected());
        w.select();
        ASSERT_TRUE(left->IsSelected());
        ASSERT_TRUE(right->IsSelected());
        // Both drawn selected: the right piece's outline, which the first pick left alone in the
        // Shift and Ctrl ways, is drawn otherwise than unselected.
        const QImage selected = ScreenShot(sheet, QStringLiteral("sewn-pieces-both-selected"));
        const QRect rightTop(PieceOnSheet(*right).topLeft() + QPoint(10, -2), QSize(40, 5));
        EXPECT_NE(selected.copy(rightTop), unselected.copy(rightTop)) << "the right piece is drawn selected";

        auto* page = ShownPage<PatternPropertyWidget>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetTargetElements(), PropertyEditorUtil::SortedTargets({left, right}));

        // A pattern row: Particle Distance.
        const float distance = left->GetMeshResolution();
        ASSERT_EQ(right->GetMeshResolution(), distance);
        const int start = editor->curStackPos;
        TypeInto(page->GetParticleDistance()->spinBox, QString::number(double(distance) - 3.));
        EXPECT_FLOAT_EQ(left->GetMeshResolution(), distance - 3.f);
        EXPECT_FLOAT_EQ(right->GetMeshResolution(), distance - 3.f);
        EXPECT_EQ(editor->curStackPos, start + 1) << "one undo step";

        // The arrangement rows: the new point is the one the pieces' own point names, so the rows
        // of an assigned point show. Shape Style, then Position X.
        ArrangementPropertyWidget* arrangement = page->GetArrangementPage();
        ASSERT_EQ(arrangement->GetPointCombo()->comboBox->currentText(), point);
        auto* shapeStyle = arrangement->GetAssignedPointRows()[0]->findChild<QComboBox*>(QStringLiteral("comboBox"));
        ASSERT_NE(shapeStyle, nullptr);
        const Arrangement::ArrangementType style = left->GetArrangementType();
        ScrollTo(shapeStyle);
        QTest::mouseClick(shapeStyle, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([shapeStyle] { return shapeStyle->view()->isVisible(); }));
        QTest::keyClick(shapeStyle->view(), shapeStyle->currentIndex() == 0 ? Qt::Key_End : Qt::Key_Home);
        QTest::keyClick(shapeStyle->view(), Qt::Key_Return);
        QTest::qWait(100);
        EXPECT_NE(left->GetArrangementType(), style);
        EXPECT_EQ(right->GetArrangementType(), left->GetArrangementType());
        EXPECT_EQ(editor->curStackPos, start + 2);
        VLPropertyItem* positionRow = arrangement->GetAssignedPointRows()[1];
        ASSERT_TRUE(QTest::qWaitFor([positionRow] { return positionRow->isVisible(); })) << "Position X shows";
        auto* positionX = positionRow->findChild<QSpinBox*>(QStringLiteral("spinBox"));
        ASSERT_NE(positionX, nullptr);
        TypeInto(positionX, QStringLiteral("70"));
        for (Pattern* piece : {left, right}) {
            PatternList alone;
            alone.push_back(piece);
            EXPECT_EQ(alone.GetArrangementPositionX(), 70) << piece->GetName().toStdString();
        }
        EXPECT_EQ(positionX->value(), 70);
        EXPECT_EQ(editor->curStackPos, start + 3);

        for (int step = 0; step < 3; ++step)
            Undo();
        EXPECT_EQ(editor->curStackPos, start);
        for (Pattern* piece : {left, right}) {
            PatternList alone;
            alone.push_back(piece);
            EXPECT_FLOAT_EQ(piece->GetMeshResolution(), distance);
            EXPECT_EQ(piece->GetArrangementType(), style);
            EXPECT_EQ(alone.GetArrangementPositionX(), 50);
        }
    }
    ExpectNoBox();
}

// The pattern page's Mesh Type changed, or its Particle Distance typed: its Face Count and Vertex
// Count rows show the pieces' mesh after the change, after its undo and after its redo, and the
// changed row its value again after the redo. The pieces are picked in
// both windows and an arrangement edit is undone first, which leaves the page bound to the pieces'
// 3D meshes too: the change makes those anew, and the page shows the pieces again without them.
TEST_F(SewnPieces, TheCountRowsShowTheMeshAfterAMeshTypeOrParticleDistanceChange)
{
    ASSERT_FALSE(AddArrangementPoint().isEmpty());
    ClickOnSheet(Beside(), Qt::NoModifier);
    ClickOnStage(*left, Qt::NoModifier);
    ClickOnSheet(OnSheet(Inside(*right)), Qt::ShiftModifier);
    ASSERT_TRUE(left->IsSelected() && right->IsSelected());
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    VLPropertyItem* positionRow = page->GetArrangementPage()->GetAssignedPointRows()[1];
    auto* positionX = positionRow->findChild<QSpinBox*>(QStringLiteral("spinBox"));
    ASSERT_NE(positionX, nullptr);
    TypeInto(positionX, QStringLiteral("70"));
    Undo();

    VLPropertyItem* misc = page->GetMiscellaneousSection();
    ScrollTo(misc);
    QTest::mouseClick(misc->ui.lbClose, Qt::LeftButton);
    const auto row = [page](const char* caption) -> QLineEdit* {
        for (QWidget* child : page->findChildren<QWidget*>())
            if (auto* text = dynamic_cast<VLEditorT<Pattern, QString>*>(child);
                text != nullptr && text->ui.label->text() == QLatin1String(caption))
                return text->ui.lineEdit;
        return nullptr;
    };
    QLineEdit* faces = row("Face Count");
    QLineEdit* vertices = row("Vertex Count");
    ASSERT_NE(faces, nullptr);
    ASSERT_NE(vertices, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([faces] { return faces->isVisible(); })) << "the section opened";
    // The rows show the first of the pieces by the page's order.
    auto* first = dynamic_cast<Pattern*>(page->GetTargetElements().front());
    ASSERT_TRUE(first == left || first == right);
    QComboBox* type = MeshTypeChooser(*page);
    ASSERT_NE(type, nullptr);
    const double distance = 2.0 * double(first->GetMeshResolution());
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"Mesh Type", [type] { PickQuad(type); }},
        {"Particle Distance",
         [page, distance] { TypeInto(page->GetParticleDistance()->spinBox, QString::number(distance)); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        const QString facesBefore = faces->text();
        const QString verticesBefore = vertices->text();
        EXPECT_EQ(facesBefore.toStdString(), first->GetFaceCountText().toStdString());
        ASSERT_NO_FATAL_FAILURE(change.make());
        ASSERT_NE(first->GetFaceCountText(), facesBefore) << "the pieces are meshed anew";
        EXPECT_EQ(faces->text().toStdString(), first->GetFaceCountText().toStdString());
        EXPECT_EQ(vertices->text().toStdString(), first->GetVertexCountText().toStdString());

        const QString facesChanged = faces->text();
        const QString typeChanged = type->currentText();
        const QString distanceChanged = page->GetParticleDistance()->spinBox->text();

        Undo();
        EXPECT_EQ(first->GetFaceCountText().toStdString(), facesBefore.toStdString());
        EXPECT_EQ(faces->text().toStdString(), facesBefore.toStdString());
        EXPECT_EQ(vertices->text().toStdString(), verticesBefore.toStdString());

        Redo();
        EXPECT_EQ(first->GetFaceCountText().toStdString(), facesChanged.toStdString());
        EXPECT_EQ(faces->text().toStdString(), facesChanged.toStdString());
        EXPECT_EQ(type->currentText().toStdString(), typeChanged.toStdString());
        EXPECT_EQ(page->GetParticleDistance()->spinBox->text().toStdString(), distanceChanged.toStdString());
        Undo();
        EXPECT_EQ(faces->text().toStdString(), facesBefore.toStdString());
    }
    ExpectNoBox();
}

// A Mesh Type picked or a Particle Distance typed on the pattern page of both pieces makes the
// cloth anew, and the pieces' 3D meshes with it; the page stays as it is. The pieces are picked in
// both windows and an arrangement edit is undone first, which binds the page to those meshes beside
// the pieces: after the new cloth every row of the page is bound to live elements only, and an edit
// on another row reaches both pieces. A row of each kind the pieces' values take: the arrangement's
// Position X, which moves the pieces as a group, and a decimal row, Shrinkage Weft.
TEST_F(SewnPieces, ARowEditedAfterTheClothWasMadeAnewActsOnTheLiveElementsOnly)
{
    ASSERT_FALSE(AddArrangementPoint().isEmpty());
    ClickOnSheet(Beside(), Qt::NoModifier);
    ClickOnStage(*left, Qt::NoModifier);
    ClickOnSheet(OnSheet(Inside(*right)), Qt::ShiftModifier);
    ASSERT_TRUE(left->IsSelected() && right->IsSelected());
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    auto* positionX =
        page->GetArrangementPage()->GetAssignedPointRows()[1]->findChild<QSpinBox*>(QStringLiteral("spinBox"));
    ASSERT_NE(positionX, nullptr);
    QDoubleSpinBox* shrinkage = nullptr;
    for (QWidget* child : page->findChildren<QWidget*>())
        if (auto* row = dynamic_cast<VLDoubleSpinboxT<Pattern, float>*>(child);
            row != nullptr && row->label->text() == QLatin1String("Shrinkage Weft (%)"))
            shrinkage = row->spinBox;
    ASSERT_NE(shrinkage, nullptr);
    const auto controls = [page] {
        std::vector<VLSubPropertyItemT*> found;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (auto* control = dynamic_cast<VLSubPropertyItemT*>(child))
                found.push_back(control);
        return found;
    };
    const auto positionOf = [](Pattern* piece) {
        PatternList alone;
        alone.push_back(piece);
        return alone.GetArrangementPositionX();
    };
    QComboBox* meshType = MeshTypeChooser(*page);
    ASSERT_NE(meshType, nullptr);
    const auto pickQuad = [meshType] { PickQuad(meshType); };
    float distance = left->GetMeshResolution();
    const auto typeDistance = [&] {
        distance -= 2.f;
        TypeInto(page->GetParticleDistance()->spinBox, QString::number(double(distance)));
        ASSERT_FLOAT_EQ(left->GetMeshResolution(), distance);
        ASSERT_FLOAT_EQ(right->GetMeshResolution(), distance);
    };
    const struct
    {
        const char* row;
        std::function<void()> makeClothAnew;
        QAbstractSpinBox* box;
        QString typed;
        std::function<bool(Pattern*)> took;
    } rows[] = {
        {"Position X after Mesh Type", pickQuad, positionX, QStringLiteral("60"),
         [&](Pattern* piece) { return positionOf(piece) == 60; }},
        {"Shrinkage Weft after Particle Distance", typeDistance, shrinkage, QStringLiteral("97.5"),
         [](Pattern* piece) { return std::abs(piece->GetShrinkageWeftPercent() - 97.5f) < 1e-3f; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        TypeInto(positionX, QStringLiteral("70"));
        Undo();
        // The elements each row holds, with their ids while they live: 3D meshes among them.
        std::map<const Element*, quint32> bound;
        bool meshes = false;
        for (VLSubPropertyItemT* control : controls())
            for (Element* element : control->targetElements) {
                bound[element] = element->id;
                meshes = meshes || element->type == ElementType::MatMesh;
            }
        ASSERT_TRUE(meshes) << "the page holds the pieces' 3D meshes";

        ASSERT_NO_FATAL_FAILURE(r.makeClothAnew());
        int stale = 0;
        for (VLSubPropertyItemT* control : controls())
            for (Element* element : control->targetElements) {
                const auto it = bound.find(element);
                stale += it == bound.end() || !ElementIdMap::IsLive(element, it->second) ? 1 : 0;
            }
        EXPECT_EQ(stale, 0) << "bindings of elements the new cloth deleted";

        TypeInto(r.box, r.typed);
        EXPECT_TRUE(r.took(left)) << "the left piece";
        EXPECT_TRUE(r.took(right)) << "the right piece";
    }
    ExpectNoBox();
}

// A right click on the pattern page's "Particle Distance" row and on the "Extend Start" row of a
// stitch along the seam opens the row's own menu, not the main window's dock menu, and its one
// entry selects every element of the row's kind with the value the row shows.
TEST_F(SewnPieces, ARightClickOnAPropertyRowOffersSelectAllWithSameProperty)
{
    // The left piece picked: the pattern page; its Particle Distance row, right-clicked on its caption.
    ClickOnSheet(OnSheet(Inside(*left)));
    auto* patternPage = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(patternPage, nullptr);
    VLDoubleSpinboxT<Pattern, float>* distance = patternPage->GetParticleDistance();
    ASSERT_NE(distance, nullptr);
    ScrollTo(distance);
    ASSERT_TRUE(distance->label->isVisible());
    const QString selectAll = QStringLiteral("Select All with Same Property");
    const std::string patternRow =
        VeliraTest::RightClickMenus(distance, distance->label->geometry().center(), [&](QMenu* menu) {
            QAction* entry = menu->actions().front();
            if (entry->text() == selectAll)
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        });
    const std::string rowMenu = selectAll.toStdString();
    EXPECT_EQ(patternRow, rowMenu) << "the row's menu alone";
    // Both pieces have the default distance: both are selected now.
    EXPECT_TRUE(left->IsSelected());
    EXPECT_TRUE(right->IsSelected());

    SeamLineStitchPair* stitch = StitchTheSeam();
    ASSERT_NE(stitch, nullptr);
    ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));
    ASSERT_TRUE(window->ui.actionEdit_Stitch->isChecked());
    ClickOnSheet(RightEdge(*left) + QPoint(0, 20));
    auto* stitchPage = ShownPage<SeamLineStitchWidget>();
    ASSERT_NE(stitchPage, nullptr);
    VLCheckboxT<SeamLineStitchPair, bool>* extend = nullptr;
    for (QWidget* child : stitchPage->findChildren<QWidget*>())
        if (auto* row = dynamic_cast<VLCheckboxT<SeamLineStitchPair, bool>*>(child);
            row != nullptr && row->isVisible() && extend == nullptr)
            extend = row;
    ASSERT_NE(extend, nullptr);
    ScrollTo(extend);
    EXPECT_EQ(VeliraTest::RightClickMenus(extend, QPoint(extend->width() - 4, extend->height() / 2)), rowMenu);
    ExpectNoBox();
}

// A right click on the seam's row of the object browser's scene tree opens the seam menu alone: the
// dock's and the main window's menu of the docks does not open over it.
TEST_F(SewnPieces, ARightClickOnTheSeamsRowOfTheSceneTreeOpensTheSeamMenuAlone)
{
    auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(browser, nullptr);
    browser->tabWidgetSelection->setCurrentWidget(browser->tabScene);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    QTreeWidgetItem* row = tree->FindItem(editor->seamLinePairs.front());
    ASSERT_NE(row, nullptr) << "the seam has its row";
    tree->scrollToItem(row);
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->viewport()->isVisible(); }));
    const QPoint onRow = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    ASSERT_TRUE(editor->seamLinePairs.front()->IsSelected()) << "the click selects the seam";

    const QString menus = QString::fromStdString(VeliraTest::RightClickMenus(tree->viewport(), onRow));
    EXPECT_EQ(menus.count(QLatin1Char('|')), 0) << menus.toStdString();
    EXPECT_TRUE(menus.contains(QStringLiteral("Hide Sewing (Selected)"))) << menus.toStdString();
    ExpectNoBox();
}

// The seam's row of the scene tree shows its show/hide picture in the tree's second column; a click
// on it hides the seam: the pair and both its seam lines, one undo step, and the 2D window no longer
// draws it along the sewn edges. A second click shows it again, Ctrl+Z takes that back. The tree had
// one column only, so the picture never showed and nobody could click it.
TEST_F(SewnPieces, TheShowPictureOnTheSeamsRowOfTheSceneTreeHidesAndShowsTheSeam)
{
    // Edit Sewing, whose 2D window draws the seam lines.
    Tool(window->ui.action_SeamModify);
    auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(browser, nullptr);
    browser->tabWidgetSelection->setCurrentWidget(browser->tabScene);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->viewport()->isVisible(); }));
    SeamLinePair* seam = editor->seamLinePairs.front();
    QTreeWidgetItem* row = tree->FindItem(seam);
    ASSERT_NE(row, nullptr) << "the seam has its row";
    tree->scrollToItem(row);
    // The row picked first by its name.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(row).topLeft() + QPoint(tree->indentation() + 20, 5));
    ASSERT_TRUE(seam->IsSelected()) << "the click on its name picks the seam";
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The picture's cell, scrolled into the tree's view as a person scrolls to it.
    tree->horizontalScrollBar()->setValue(tree->horizontalScrollBar()->maximum());
    QTest::qWait(50);
    const int cellLeft = tree->header()->sectionViewportPosition(1);
    ASSERT_GE(cellLeft, 0) << "the tree has a second column";
    ASSERT_LT(cellLeft + 4, tree->viewport()->width()) << "which the tree shows";
    const QRect rowBox = tree->visualItemRect(row);
    const QRect cell(cellLeft, rowBox.top(), std::min(tree->header()->sectionSize(1), 20), rowBox.height());
    const QPoint onPicture(cellLeft + tree->indentation() / 2 + 6, rowBox.center().y());
    const auto cellShot = [&] {
        tree->viewport()->repaint();
        return tree->viewport()->grab().toImage().copy(cell);
    };
    const auto plain = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != picture.pixel(0, 0))
                    return false;
        return true;
    };
    const QImage hidePicture = cellShot();
    ASSERT_FALSE(plain(hidePicture)) << "the row shows its picture in the second column";

    // The left piece's sewn edge, where the 2D window draws the seam line.
    const QRect sewnEdge = QRect(RightEdge(*left) - QPoint(6, 30), QSize(12, 60)) & sheet->rect();
    VeliraTest::PointAt(sheet, QPoint(sheet->width() - 5, sheet->height() - 5));
    const QImage seamDrawn = ScreenShot(sheet, QStringLiteral("sewn-pieces-tree-seam-shown")).copy(sewnEdge);
    const int steps = editor->curStackPos;

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, onPicture);
    ASSERT_TRUE(QTest::qWaitFor([seam] { return !seam->IsShown(); }, 2000)) << "the click hides the seam";
    EXPECT_FALSE(seam->first.m_Shown) << "its first seam line with it";
    EXPECT_FALSE(seam->second.m_Shown) << "and its second";
    EXPECT_TRUE(seam->IsSelected()) << "the seam stays picked";
    const QImage showPicture = cellShot();
    EXPECT_FALSE(plain(showPicture)) << "the row shows a picture for the hidden seam";
    VeliraTest::PointAt(sheet, QPoint(sheet->width() - 5, sheet->height() - 5));
    EXPECT_NE(ScreenShot(sheet, QStringLiteral("sewn-pieces-tree-seam-hidden")).copy(sewnEdge), seamDrawn)
        << "the 2D window no longer draws the seam line";
    const int hiddenAt = editor->curStackPos;
    EXPECT_EQ(hiddenAt, steps + 1) << "the hiding is one step";

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, onPicture);
    ASSERT_TRUE(QTest::qWaitFor([seam] { return seam->IsShown(); }, 2000)) << "a second click shows it again";
    EXPECT_TRUE(seam->first.m_Shown && seam->second.m_Shown) << "both its seam lines";
    EXPECT_EQ(editor->curStackPos, hiddenAt + 1) << "as one step";
    EXPECT_NE(cellShot(), showPicture) << "the row's picture changes with the seam shown again";
    VeliraTest::PointAt(sheet, QPoint(sheet->width() - 5, sheet->height() - 5));
    EXPECT_EQ(ScreenShot(sheet, QStringLiteral("sewn-pieces-tree-seam-shown-again")).copy(sewnEdge), seamDrawn)
        << "the 2D window draws the seam line again";

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(seam->IsShown()) << "Ctrl+Z takes the showing back";
    EXPECT_EQ(editor->curStackPos, hiddenAt);
    ExpectNoBox();
}

// The left piece picked a second time, after Ctrl+Z took its first pick back, is picked again
// wherever it is picked: on its row of the scene tree, in the 2D window or in the 3D window. The
// scene tree's row stayed selected after the undo had deselected the piece, so the second click on
// it changed no row and picked nothing.
TEST_F(SewnPieces, APiecePickedAgainAfterCtrlZTookItsPickBackIsPicked)
{
    SelectTreeCtrl* tree = window->objectBrowserTree;
    window->objectBrowserTabs->setCurrentWidget(tree->parentWidget());
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->viewport()->isVisible(); }));
    const auto rowSelected = [&] {
        const QTreeWidgetItem* row = tree->FindItem(left);
        return row != nullptr && row->isSelected();
    };
    const QRect leftTop(PieceOnSheet(*left).topLeft() + QPoint(10, -2), QSize(40, 5));
    ClickOnSheet(Beside(), Qt::NoModifier);
    ASSERT_FALSE(left->IsSelected() || right->IsSelected());
    const QImage unselected = ScreenShot(sheet, QStringLiteral("sewn-pieces-picked-again-unselected")).copy(leftTop);
    const struct
    {
        const char* where;
        std::function<void()> pick;
    } ways[] = {
        {"its row of the scene tree",
         [&] {
             QTreeWidgetItem* row = tree->FindItem(left);
             ASSERT_NE(row, nullptr) << "the piece's row";
             tree->scrollToItem(row);
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(row).center());
             QTest::qWait(50);
         }},
        {"the 2D window", [&] { ClickOnSheet(OnSheet(Inside(*left)), Qt::NoModifier); }},
        {"the 3D window", [&] { ClickOnStage(*left, Qt::NoModifier); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.where);
        ClickOnSheet(Beside(), Qt::NoModifier);
        ASSERT_FALSE(left->IsSelected());
        for (const char* time : {"the first time", "after Ctrl+Z"}) {
            SCOPED_TRACE(time);
            ASSERT_NO_FATAL_FAILURE(w.pick());
            EXPECT_TRUE(left->IsSelected()) << "the piece is picked";
            EXPECT_TRUE(rowSelected()) << "its row is selected";
            EXPECT_NE(ScreenShot(sheet, QStringLiteral("sewn-pieces-picked")).copy(leftTop), unselected)
                << "the 2D window draws it selected";
            if (std::string(time) != "the first time")
                continue;
            PressKey(Qt::Key_Z, Qt::ControlModifier);
            ASSERT_FALSE(left->IsSelected()) << "Ctrl+Z takes the pick back";
            EXPECT_FALSE(rowSelected()) << "and the row's selection with it";
            EXPECT_EQ(ScreenShot(sheet, QStringLiteral("sewn-pieces-pick-undone")).copy(leftTop), unselected)
                << "the 2D window draws it unselected";
        }
    }
    ExpectNoBox();
}

// A topstitch of the left piece, the seam or the left piece deleted with the Delete key leaves the
// scene tree, and Ctrl+Z brings its row back: the tree went on listing what was deleted, and listed
// a topstitch or the seam no more after its deletion was undone.
TEST_F(SewnPieces, WhatTheDeleteKeyTakesAwayLeavesTheSceneTreeAndCtrlZBringsItBack)
{
    // A topstitch along the left piece's top edge, laid with the segment topstitch tool.
    ASSERT_TRUE(ClickTool(window->ui.actionSegment_Stitching));
    const QPoint onTop(PieceOnSheet(*left).center().x(), PieceOnSheet(*left).top());
    ClickOnSheet(onTop);
    ASSERT_EQ(left->m_ThickLineList.size(), 1u) << "the tool made a topstitch";
    ThickParametricLine* topstitch = left->m_ThickLineList.front();
    SelectTreeCtrl* tree = window->objectBrowserTree;
    window->objectBrowserTabs->setCurrentWidget(tree->parentWidget());
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->viewport()->isVisible(); }));
    const auto listed = [tree] {
        QStringList names;
        for (QTreeWidgetItemIterator row(tree); *row != nullptr; ++row)
            names.push_back((*row)->text(0));
        return names;
    };
    SeamLinePair* seam = editor->seamLinePairs.front();
    const struct
    {
        const char* what;
        Element* element;
        std::function<void()> pick;
        std::function<bool()> there;
    } cases[] = {
        {"the topstitch", topstitch,
         [&] {
             ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));
             ClickOnSheet(onTop, Qt::NoModifier);
         },
         [&] {
             return std::find(left->m_ThickLineList.begin(), left->m_ThickLineList.end(), topstitch) !=
                    left->m_ThickLineList.end();
         }},
        {"the seam", seam,
         [&] {
             QTreeWidgetItem* row = tree->FindItem(seam);
             ASSERT_NE(row, nullptr) << "the seam's row";
             tree->scrollToItem(row);
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(row).center());
             QTest::qWait(50);
         },
         [&] { return editor->seamLinePairs.Contains(seam); }},
        {"the left piece", left, [&] { ClickOnSheet(OnSheet(Inside(*left)), Qt::NoModifier); },
         [&] { return std::find(editor->patterns.begin(), editor->patterns.end(), left) != editor->patterns.end(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = c.element->GetName();
        Tool(window->ui.action_PatternEdit);
        ClickOnSheet(Beside(), Qt::NoModifier);
        ASSERT_TRUE(listed().contains(name)) << "its row";
        ASSERT_NO_FATAL_FAILURE(c.pick());
        ASSERT_TRUE(c.element->IsSelected());
        PressKey(Qt::Key_Delete);
        ASSERT_FALSE(c.there()) << "Delete deletes it";
        EXPECT_FALSE(listed().contains(name)) << "its row goes with it";
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(c.there()) << "Ctrl+Z brings it back";
        EXPECT_TRUE(listed().contains(name)) << "and its row";
    }
    ExpectNoBox();
}

// The corner where the sewn right edge of the left piece meets its top edge, clicked in Edit Pattern
// and deleted with the Delete key: the two edges become one line from the top-left corner to the
// bottom-right one, and the seam and the topstitch along the top edge move onto it, each into the
// part its edge became. Edit Sewing still draws the seam; Ctrl+Z puts the corner, the seam and the
// topstitch back on their own edges. The seam was lost with its edge, and the topstitch with its own.
TEST_F(SewnPieces, DeletingACornerMovesTheSeamAndTheTopstitchOntoTheJoinedLine)
{
    ASSERT_TRUE(ClickTool(window->ui.actionSegment_Stitching));
    const QRect box = PieceOnSheet(*left);
    ClickOnSheet(QPoint(box.center().x(), box.top()));
    ASSERT_EQ(left->m_ThickLineList.size(), 1u) << "the tool made a topstitch";
    ThickParametricLine* topstitch = left->m_ThickLineList.front();
    SeamLinePair* seam = editor->seamLinePairs.front();
    SeamLine& sewn = seam->first.shape == left ? seam->first : seam->second;
    ASSERT_EQ(sewn.shape, left);
    Line* const rightEdge = sewn.startLine;
    Line* const topEdge = topstitch->startLine;
    ASSERT_EQ(sewn.endLine, rightEdge) << "the seam lies on the right edge alone";
    ASSERT_EQ(topstitch->endLine, topEdge) << "the topstitch lies on the top edge alone";
    ASSERT_NE(rightEdge, topEdge);
    const float seamFrom = sewn.startPosition;
    const float seamTo = sewn.endPosition;
    const float stitchFrom = topstitch->startPosition;
    const float stitchTo = topstitch->endPosition;

    const int seamBefore = SeamPixels("sewn-pieces-corner-before");
    ASSERT_GT(seamBefore, 100) << "Edit Sewing draws the seam";

    Tool(window->ui.action_PatternEdit);
    ClickOnSheet(Beside(), Qt::NoModifier);
    // The outline's corner nearest the top right of the piece's box.
    Point* corner = nullptr;
    for (Point* point : left->m_PointList) {
        const QPoint at = OnSheet(left->GetGlobalMatrix().TransformPoint(point->position));
        if (corner == nullptr ||
            (at - box.topRight()).manhattanLength() <
                (OnSheet(left->GetGlobalMatrix().TransformPoint(corner->position)) - box.topRight()).manhattanLength())
            corner = point;
    }
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE((rightEdge->m_StartPoint == corner || rightEdge->m_EndPoint == corner) &&
                (topEdge->m_StartPoint == corner || topEdge->m_EndPoint == corner))
        << "the corner is where the two edges meet";
    ClickOnSheet(OnSheet(left->GetGlobalMatrix().TransformPoint(corner->position)), Qt::NoModifier);
    ASSERT_TRUE(corner->IsSelected()) << "the click picks the corner";
    PressKey(Qt::Key_Delete);
    ASSERT_EQ(left->m_PointList.size(), 3u) << "Delete takes the corner out";
    ASSERT_EQ(left->m_LineList.size(), 3u);

    // The line between the far ends of the two edges.
    const Point* topEnd = topEdge->m_StartPoint == corner ? topEdge->m_EndPoint : topEdge->m_StartPoint;
    const Point* rightEnd = rightEdge->m_StartPoint == corner ? rightEdge->m_EndPoint : rightEdge->m_StartPoint;
    Line* joined = nullptr;
    for (Line* line : left->m_LineList)
        if ((line->m_StartPoint == topEnd && line->m_EndPoint == rightEnd) ||
            (line->m_StartPoint == rightEnd && line->m_EndPoint == topEnd))
            joined = line;
    ASSERT_NE(joined, nullptr) << "one line joins the ends of the two edges";
    ExpectSeamAndTopstitchOn(joined, seam, sewn, topstitch, "sewn-pieces-corner-deleted");

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(left->m_PointList.size(), 4u) << "Ctrl+Z brings the corner back";
    ExpectSeamAndTopstitchBack(seam, sewn, {rightEdge, rightEdge, seamFrom, seamTo}, topstitch,
                               {topEdge, topEdge, stitchFrom, stitchTo}, "sewn-pieces-corner-undone");
    ExpectNoBox();
}

// The sewn right edge of the left piece split by a point added with Add Point, then that point and
// the corner above it (where the right edge meets the top one) picked together in Edit Pattern and
// deleted with the Delete key: the top edge and the two parts of the right edge become one line
// from the top-left corner to the bottom-right one, and the seam along the two parts and the
// topstitch along the top edge move onto it, each into the part its lines became. Edit Sewing still
// draws the seam; Ctrl+Z puts the points, the seam and the topstitch back. The seam and the
// topstitch were lost with their lines when more than one point went at once.
TEST_F(SewnPieces, DeletingNeighbouringPointsMovesTheSeamAndTheTopstitchOntoTheJoinedLine)
{
    ASSERT_TRUE(ClickTool(window->ui.actionSegment_Stitching));
    const QRect box = PieceOnSheet(*left);
    ClickOnSheet(QPoint(box.center().x(), box.top()));
    ASSERT_EQ(left->m_ThickLineList.size(), 1u) << "the tool made a topstitch";
    ThickParametricLine* topstitch = left->m_ThickLineList.front();
    SeamLinePair* seam = editor->seamLinePairs.front();
    SeamLine& sewn = seam->first.shape == left ? seam->first : seam->second;
    ASSERT_EQ(sewn.shape, left);
    Line* const topEdge = topstitch->startLine;
    ASSERT_EQ(topstitch->endLine, topEdge) << "the topstitch lies on the top edge alone";
    const std::vector<Point*> corners(left->m_PointList.begin(), left->m_PointList.end());

    // A point on the right edge, a quarter of the way up from the bottom.
    ASSERT_TRUE(ClickTool(window->ui.action_PointAdd));
    ClickOnSheet(QPoint(box.right(), box.top() + box.height() * 3 / 4));
    ASSERT_EQ(left->m_PointList.size(), 5u) << "Add Point split the right edge";
    Point* added = nullptr;
    for (Point* point : left->m_PointList)
        if (std::find(corners.begin(), corners.end(), point) == corners.end())
            added = point;
    ASSERT_NE(added, nullptr);
    ASSERT_NE(sewn.startLine, sewn.endLine) << "the seam runs along both parts of the right edge";
    Line* const seamStartLine = sewn.startLine;
    Line* const seamEndLine = sewn.endLine;
    const float seamFrom = sewn.startPosition;
    const float seamTo = sewn.endPosition;
    const float stitchFrom = topstitch->startPosition;
    const float stitchTo = topstitch->endPosition;
    ASSERT_GT(SeamPixels("sewn-pieces-run-before"), 100) << "Edit Sewing draws the seam";

    // The corner nearest the top right of the piece's box, and the added point below it.
    Tool(window->ui.action_PatternEdit);
    ClickOnSheet(Beside(), Qt::NoModifier);
    const auto onSheet = [this](const Point* point) {
        return OnSheet(left->GetGlobalMatrix().TransformPoint(point->position));
    };
    Point* corner = nullptr;
    for (Point* point : corners)
        if (corner == nullptr ||
            (onSheet(point) - box.topRight()).manhattanLength() < (onSheet(corner) - box.topRight()).manhattanLength())
            corner = point;
    ASSERT_TRUE(topEdge->m_StartPoint == corner || topEdge->m_EndPoint == corner);
    ClickOnSheet(onSheet(corner), Qt::NoModifier);
    ClickOnSheet(onSheet(added), Qt::ShiftModifier);
    ASSERT_TRUE(corner->IsSelected() && added->IsSelected()) << "the click and the Shift+click pick both";
    const Point* topEnd = topEdge->m_StartPoint == corner ? topEdge->m_EndPoint : topEdge->m_StartPoint;
    const Point* bottomEnd = nullptr;
    for (const Line* line : left->m_LineList)
        if ((line->m_StartPoint == added) != (line->m_EndPoint == added) && line->m_StartPoint != corner &&
            line->m_EndPoint != corner)
            bottomEnd = line->m_StartPoint == added ? line->m_EndPoint : line->m_StartPoint;
    ASSERT_NE(bottomEnd, nullptr);
    PressKey(Qt::Key_Delete);
    ASSERT_EQ(left->m_PointList.size(), 3u) << "Delete takes both points out";
    ASSERT_EQ(left->m_LineList.size(), 3u);

    Line* joined = nullptr;
    for (Line* line : left->m_LineList)
        if ((line->m_StartPoint == topEnd && line->m_EndPoint == bottomEnd) ||
            (line->m_StartPoint == bottomEnd && line->m_EndPoint == topEnd))
            joined = line;
    ASSERT_NE(joined, nullptr) << "one line joins the top-left corner and the bottom-right one";
    ExpectSeamAndTopstitchOn(joined, seam, sewn, topstitch, "sewn-pieces-run-deleted");

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(left->m_PointList.size(), 5u) << "Ctrl+Z brings both points back";
    ExpectSeamAndTopstitchBack(seam, sewn, {seamStartLine, seamEndLine, seamFrom, seamTo}, topstitch,
                               {topEdge, topEdge, stitchFrom, stitchTo}, "sewn-pieces-run-undone");
    ExpectNoBox();
}

// Once the seam's menu has been shown, its "Delete Sewing" entry stays enabled and names the Delete
// key: the key still deletes what is selected, the seam or a piece, instead of being claimed by two
// entries at once and running neither.
TEST_F(SewnPieces, TheDeleteKeyDeletesTheSelectionAfterTheSeamsMenuWasShown)
{
    auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(browser, nullptr);
    browser->tabWidgetSelection->setCurrentWidget(browser->tabScene);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->viewport()->isVisible(); }));
    SeamLinePair* seam = editor->seamLinePairs.front();
    const auto onRowOf = [tree](Element* element) {
        QTreeWidgetItem* row = tree->FindItem(element);
        if (row == nullptr)
            return QPoint(-1, -1);
        tree->scrollToItem(row);
        return tree->visualItemRect(row).center();
    };
    ASSERT_NE(onRowOf(seam), QPoint(-1, -1)) << "the seam has its row";
    bool offered = false;
    VeliraTest::RightClickMenus(tree->viewport(), onRowOf(seam), [&offered](QMenu* menu) {
        for (QAction* entry : menu->actions())
            offered = offered || (entry->isVisible() && entry->text() == QStringLiteral("Delete Sewing"));
    });
    ASSERT_TRUE(offered) << "the seam's menu was shown with Delete Sewing";
    ASSERT_TRUE(window->ui.action_Delete_SeamLine->isEnabled());

    const struct
    {
        const char* what;
        std::function<void()> pick;
        std::function<bool()> there;
    } cases[] = {
        {"the seam",
         [&] {
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, onRowOf(seam));
             QTest::qWait(50);
             ASSERT_TRUE(seam->IsSelected());
         },
         [&] { return editor->seamLinePairs.Contains(seam); }},
        {"the left piece",
         [&] {
             ClickOnSheet(OnSheet(Inside(*left)), Qt::NoModifier);
             ASSERT_TRUE(left->IsSelected());
         },
         [&] { return std::find(editor->patterns.begin(), editor->patterns.end(), left) != editor->patterns.end(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.pick());
        PressKey(Qt::Key_Delete);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.there(); }, 1000)) << "Delete deletes it";
    }
    ExpectNoBox();
}

// The seam picked on its row of the scene tree shows its page; "Delete Sewing" from the row's own
// menu takes the seam away and its page with it: the deleted seam stayed selected, and the page
// went on showing it.
TEST_F(SewnPieces, DeleteSewingTakesTheDeletedSeamsPageAway)
{
    auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(browser, nullptr);
    browser->tabWidgetSelection->setCurrentWidget(browser->tabScene);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    SeamLinePair* seam = editor->seamLinePairs.front();
    QTreeWidgetItem* row = tree->FindItem(seam);
    ASSERT_NE(row, nullptr) << "the seam has its row";
    tree->scrollToItem(row);
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->viewport()->isVisible(); }));
    const QPoint onRow = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    ASSERT_TRUE(seam->IsSelected()) << "the click selects the seam";
    const auto pageOfTheSeam = [this, seam] {
        for (PropertyEditorWidget* page : window->findChildren<PropertyEditorWidget*>()) {
            const std::vector<Element*>& shown = page->GetTargetElements();
            if (page->isVisible() && std::find(shown.begin(), shown.end(), seam) != shown.end())
                return true;
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(pageOfTheSeam)) << "the seam's page shows";

    bool chosen = false;
    VeliraTest::RightClickMenus(tree->viewport(), onRow, [&chosen](QMenu* menu) {
        for (QAction* entry : menu->actions())
            if (!chosen && entry->text() == QStringLiteral("Delete Sewing")) {
                chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
            }
    });
    ASSERT_TRUE(chosen) << "the seam's menu offers Delete Sewing";
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->seamLinePairs.empty(); })) << "the seam is deleted";
    QTest::qWait(100);
    EXPECT_FALSE(pageOfTheSeam()) << "the deleted seam's page is gone";
    ExpectNoBox();
}

// Ctrl+B reverses the seam picked with Edit Sewing, and its undo and redo bring the seam's page back
// and make its row of the scene tree the current one, also after the 2D window's own page (F12)
// was taken up meanwhile: undo and redo only refreshed the seam's row, and the page went on showing
// the 2D window's.
TEST_F(SewnPieces, UndoAndRedoOfReverseSewingShowTheSeamsPage)
{
    auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(browser, nullptr);
    browser->tabWidgetSelection->setCurrentWidget(browser->tabScene);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    SeamLinePair* seam = editor->seamLinePairs.front();
    const auto pageOfTheSeam = [this, seam] {
        for (PropertyEditorWidget* page : window->findChildren<PropertyEditorWidget*>()) {
            const std::vector<Element*>& shown = page->GetTargetElements();
            if (page->isVisible() && std::find(shown.begin(), shown.end(), seam) != shown.end())
                return true;
        }
        return false;
    };
    const auto seamRowCurrent = [tree, seam] {
        const QTreeWidgetItem* row = tree->FindItem(seam);
        return row != nullptr && tree->currentItem() == row;
    };
    Tool(window->ui.action_SeamModify);
    ClickOnSheet(Beside());
    ClickOnSheet(RightEdge(*left));
    ASSERT_TRUE(seam->IsSelected()) << "the click picks the seam";
    ASSERT_TRUE(QTest::qWaitFor(pageOfTheSeam)) << "and shows its page";
    const bool forward = seam->first.isForward;
    const std::size_t records = editor->undoStack.size();
    PressKey(Qt::Key_B, Qt::ControlModifier);
    ASSERT_NE(seam->first.isForward, forward) << "Ctrl+B reverses the seam";
    ASSERT_EQ(editor->undoStack.size(), records + 1) << "as one undo step";
    EXPECT_TRUE(pageOfTheSeam());
    EXPECT_TRUE(seamRowCurrent());
    for (const char* step : {"undo", "redo", "undo again", "redo again"}) {
        SCOPED_TRACE(step);
        PressKey(Qt::Key_F12);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pageOfTheSeam(); })) << "F12 shows the 2D window's page";
        const bool undo = std::string(step).rfind("undo", 0) == 0;
        if (undo)
            Undo();
        else
            Redo();
        EXPECT_EQ(seam->first.isForward, undo ? forward : !forward);
        EXPECT_TRUE(QTest::qWaitFor(pageOfTheSeam)) << "the seam's page shows";
        EXPECT_TRUE(seamRowCurrent()) << "its row is the scene tree's current one";
    }
    ExpectNoBox();
}

// "Show Sewing (All)" of the seam's menu in the 2D window is offered while a seam is hidden and
// not while every seam shows: a seam hidden with "Hide Sewing (Selected)" left the entry greyed in
// the menu of the next seam right-clicked, so that the hidden seam could not be brought back there.
TEST_F(SewnPieces, ShowSewingAllInTheSeamsMenuIsOfferedWhileASeamIsHidden)
{
    // A second seam, the pieces' top edges.
    const auto topEdge = [this](const Pattern& piece) {
        const QRect box = PieceOnSheet(piece);
        return QPoint(box.center().x(), box.top());
    };
    Tool(window->ui.actionSegment_Sewing);
    ClickOnSheet(topEdge(*left));
    ClickOnSheet(topEdge(*right));
    ASSERT_EQ(editor->seamLinePairs.size(), 2u) << "the top edges are sewn too";
    SeamLinePair* side = editor->seamLinePairs.front();
    SeamLinePair* top = editor->seamLinePairs.back();
    Tool(window->ui.action_SeamModify);

    // A right click on the seam at the place; whether the menu offered "Show Sewing (All)", and the
    // entry of that caption clicked when one is named.
    const auto rightClick = [this](const QPoint& at, const QString& chosen) {
        bool offered = false;
        bool clicked = chosen.isEmpty();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        VeliraTest::PointAt(sheet, at);
        const std::string menus = VeliraTest::RightClickMenus(sheet, at, [&](QMenu* menu) {
            for (QAction* entry : menu->actions()) {
                if (!entry->isVisible())
                    continue;
                if (entry->text() == QStringLiteral("Show Sewing (All)"))
                    offered = entry->isEnabled();
                if (!clicked && entry->text() == chosen && entry->isEnabled()) {
                    clicked = true;
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
                }
            }
        });
        EXPECT_NE(menus.find("Show Sewing (All)"), std::string::npos) << "the seam's menu opened: " << menus;
        EXPECT_TRUE(clicked) << "the menu offered " << chosen.toStdString() << ": " << menus;
        QTest::qWait(100);
        return offered;
    };
    const QPoint onSide = RightEdge(*left);
    const QPoint onTop = topEdge(*right);
    // The menu bar's Sewing menu of the Display menu, opened while every seam shows, greys its entry.
    QMenu* display = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, window->ui.actionShow_All_Seam_Lines);
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(window->ui.actionShow_All_Seam_Lines->isEnabled()) << "every seam shows";
    MainWindowScreen::ClosePopups();

    EXPECT_FALSE(rightClick(onSide, QStringLiteral("Hide Sewing (Selected)"))) << "every seam shows";
    ASSERT_FALSE(side->IsShown()) << "the entry hides the side seam";
    ASSERT_TRUE(top->IsShown());
    for (const char* time : {"the first time", "the second time"}) {
        SCOPED_TRACE(time);
        EXPECT_TRUE(rightClick(onTop, QString())) << "the side seam is hidden";
        EXPECT_TRUE(rightClick(onTop, QStringLiteral("Show Sewing (All)")));
        EXPECT_TRUE(side->IsShown()) << "the entry shows the side seam again";
        EXPECT_FALSE(rightClick(onTop, QStringLiteral("Hide Sewing (Selected)"))) << "every seam shows again";
        ASSERT_FALSE(top->IsShown()) << "now the top seam is hidden";
        EXPECT_TRUE(rightClick(onSide, QStringLiteral("Show Sewing (All)"))) << "the top seam is hidden";
        ASSERT_TRUE(top->IsShown());
        EXPECT_FALSE(rightClick(onSide, QStringLiteral("Hide Sewing (Selected)")));
        ASSERT_FALSE(side->IsShown());
    }
    ExpectNoBox();
}

// The Name row of the page an element picked in the 2D window shows gives the whole name, from its
// first letter to its last: the seam's "SeamLinePair_" and its number, picked with Edit Sewing, and
// a piece's long name, picked with Edit Pattern. The row's box kept 83 pixels whatever the name, and
// cut off what did not fit.
TEST_F(SewnPieces, TheNameRowShowsTheWholeNameOfWhatIsPicked)
{
    left->SetName(QStringLiteral("Front_Left_Skirt_Panel"));
    SeamLinePair* seam = editor->seamLinePairs.front();
    const struct
    {
        const char* what;
        QAction* tool;
        Element* element;
    } cases[] = {{"the seam", window->ui.action_SeamModify, seam}, {"the piece", window->ui.action_PatternEdit, left}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tool(c.tool);
        ClickOnSheet(Beside());
        ClickOnSheet(RightEdge(*left) + QPoint(c.element == left ? -20 : 0, 0));
        ASSERT_TRUE(c.element->IsSelected()) << "the click picks it";
        const QString name = c.element->GetName();
        QLineEdit* line = nullptr;
        const auto shownRow = [this, &line, &name] {
            for (QWidget* widget : window->propertyEditorDock->findChildren<QWidget*>())
                if (auto* row = dynamic_cast<VLEditorT<Element, QString>*>(widget);
                    row != nullptr && row->isVisible() && row->ui.label->text() == QStringLiteral("Name") &&
                    row->ui.lineEdit->text() == name)
                    line = row->ui.lineEdit;
            return line != nullptr;
        };
        ASSERT_TRUE(QTest::qWaitFor(shownRow)) << "the page shows the name " << name.toStdString();
        ScrollTo(line);
        QTest::qWait(50);
        // The room the line edit draws its text in: its contents less the text margins and its own
        // 2 pixels on either side; the text and the cursor after it fit there, or it scrolls.
        QStyleOptionFrame option;
        option.initFrom(line);
        option.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
        const QRect contents = line->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                                   .marginsRemoved(line->textMargins());
        const int room = contents.width() - 2 * 2;
        EXPECT_LE(line->fontMetrics().horizontalAdvance(name) + 1, room)
            << "the box is " << line->width() << " pixels wide";
        EXPECT_TRUE(line->visibleRegion().boundingRect().contains(contents)) << "the whole box shows";
    }
    ExpectNoBox();
}

// Three stitches along the seam, two of them curved: "Select All with Same Property" on the Curved
// row of one curved stitch selects both curved ones, draws them selected and shows them on the
// page; Undo gives back the one selected before, Redo both.
TEST_F(SewnPieces, SelectAllWithSamePropertySelectsTheStitchesAlongTheSeam)
{
    const double ranges[3][2] = {{0.10, 0.25}, {0.40, 0.55}, {0.70, 0.85}};
    std::vector<SeamLineStitchPair*> stitches;
    for (const auto& range : ranges) {
        stitches.push_back(StitchAlongTheSeam(range[0], range[1]));
        ASSERT_NE(stitches.back(), nullptr);
    }
    ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));
    const auto middleOf = [&](int stitch) { return DownTheSeam((ranges[stitch][0] + ranges[stitch][1]) / 2.); };
    for (int curved : {0, 1}) {
        ClickOnSheet(middleOf(curved), Qt::NoModifier);
        ASSERT_TRUE(stitches[curved]->IsSelected());
        auto* page = ShownPage<SeamLineStitchWidget>();
        ASSERT_NE(page, nullptr);
        VLCheckboxT<SeamLineStitchPair, bool>* row = StitchRow(*page, "Curved");
        ASSERT_NE(row, nullptr);
        ScrollTo(row);
        // On the box itself, left of its On/Off text.
        QTest::mouseClick(row->checkBox, Qt::LeftButton, Qt::NoModifier, QPoint(8, row->checkBox->height() / 2));
        ASSERT_TRUE(stitches[curved]->curved);
    }
    ASSERT_FALSE(stitches[2]->curved);
    ClickOnSheet(Beside(), Qt::NoModifier);
    const QImage unselected = ScreenShot(sheet, QStringLiteral("sewn-pieces-stitches-unselected"));

    // The second curved stitch selected; its Curved row's own menu.
    ClickOnSheet(middleOf(1), Qt::NoModifier);
    ASSERT_TRUE(stitches[1]->IsSelected());
    auto* page = ShownPage<SeamLineStitchWidget>();
    ASSERT_NE(page, nullptr);
    VLCheckboxT<SeamLineStitchPair, bool>* curvedRow = StitchRow(*page, "Curved");
    ASSERT_NE(curvedRow, nullptr);
    const QString selectAll = QStringLiteral("Select All with Same Property");
    VeliraTest::RightClickMenus(curvedRow, QPoint(curvedRow->width() - 4, curvedRow->height() / 2), [&](QMenu* menu) {
        QAction* entry = menu->actions().front();
        if (entry->text() == selectAll)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    });
    const auto expectSelected = [&](const std::vector<SeamLineStitchPair*>& selected) {
        for (SeamLineStitchPair* stitch : stitches) {
            const bool wanted = std::find(selected.begin(), selected.end(), stitch) != selected.end();
            EXPECT_EQ(stitch->IsSelected(), wanted) << stitch->GetName().toStdString();
        }
        auto* shown = ShownPage<SeamLineStitchWidget>();
        ASSERT_NE(shown, nullptr) << "the stitch page stays";
        EXPECT_EQ(shown->GetTargetElements(),
                  PropertyEditorUtil::SortedTargets(std::vector<Element*>(selected.begin(), selected.end())));
        // The 2D window draws the stitches it selected in the green of selected stitches, the others
        // not (the lines of the style the selection uses are drawn highlighted, in red).
        const QImage drawn = ScreenShot(sheet, QStringLiteral("sewn-pieces-stitches-selected"));
        for (int i = 0; i < 3; ++i) {
            const bool wanted = std::find(selected.begin(), selected.end(), stitches[i]) != selected.end();
            EXPECT_EQ(DrawnSelected(drawn, middleOf(i)), wanted) << "stitch " << i << " as drawn";
            EXPECT_FALSE(DrawnSelected(unselected, middleOf(i))) << "stitch " << i << " before";
        }
    };
    {
        SCOPED_TRACE("selected by the menu");
        expectSelected({stitches[0], stitches[1]});
    }
    Undo();
    {
        SCOPED_TRACE("undone");
        expectSelected({stitches[1]});
    }
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo);
    {
        SCOPED_TRACE("redone");
        expectSelected({stitches[0], stitches[1]});
    }
    ExpectNoBox();
}

// With the topstitch editing tool in hand, the Edit menu's Select All selects the stitches along the
// seam, draws them selected and leaves the pieces alone, as one step that Undo takes back.
TEST_F(SewnPieces, SelectAllWithAStitchToolSelectsTheStitches)
{
    const double ranges[2][2] = {{0.10, 0.30}, {0.60, 0.80}};
    std::vector<SeamLineStitchPair*> stitches;
    for (const auto& range : ranges) {
        stitches.push_back(StitchAlongTheSeam(range[0], range[1]));
        ASSERT_NE(stitches.back(), nullptr);
    }
    ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));
    ClickOnSheet(Beside(), Qt::NoModifier);
    Library::DeselectAll();
    const auto middleOf = [&](int stitch) { return DownTheSeam((ranges[stitch][0] + ranges[stitch][1]) / 2.); };
    const QImage unselected = ScreenShot(sheet, QStringLiteral("sewn-pieces-select-all-stitches-before"));
    const int start = editor->curStackPos;

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_Select_All);
    QTest::qWait(100);
    const QImage drawn = ScreenShot(sheet, QStringLiteral("sewn-pieces-select-all-stitches"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(stitches[i]->IsSelected()) << "stitch " << i;
        EXPECT_TRUE(DrawnSelected(drawn, middleOf(i))) << "stitch " << i << " as drawn";
        EXPECT_FALSE(DrawnSelected(unselected, middleOf(i))) << "stitch " << i << " before";
    }
    EXPECT_FALSE(left->IsSelected());
    EXPECT_FALSE(right->IsSelected());
    EXPECT_EQ(editor->curStackPos, start + 1) << "one undo step";

    Undo();
    for (SeamLineStitchPair* stitch : stitches)
        EXPECT_FALSE(stitch->IsSelected());
    ExpectNoBox();
}

// A stitch laid along the seam with its tool, no style chosen for it, carries the style new stitches
// take: its page shows it, and picked with the topstitch editing tool it marks that style in the
// stitch style list and opens ASSIGN.
TEST_F(SewnPieces, AStitchLaidAlongTheSeamCarriesTheCurrentStyle)
{
    const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    ASSERT_TRUE(styles != nullptr && !styles->empty());
    const TopStitchStyleProperty* current =
        styles->GetFixedElement() != nullptr ? styles->GetFixedElement() : styles->front();
    SeamLineStitchPair* stitch = StitchTheSeam();
    ASSERT_NE(stitch, nullptr);
    EXPECT_EQ(stitch->GetStyle(), current);
    for (const auto& line : stitch->lines)
        EXPECT_EQ(line->style, current) << "both lines hold it";
    auto* page = ShownPage<SeamLineStitchWidget>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selector->comboBoxTopStitchStylePropertyList->currentText().trimmed().toStdString(),
              current->GetName().toStdString());

    ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));
    window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
    ClickOnSheet(Beside(), Qt::NoModifier);
    ASSERT_NE(StyleRow(current), nullptr);
    EXPECT_FALSE(StyleRow(current)->m_InUse);
    const QImage unmarked = ScreenShot(window->topStitchStyleList, QStringLiteral("sewn-pieces-new-stitch-unmarked"));
    ClickOnSheet(DownTheSeam(0.5), Qt::NoModifier);
    ASSERT_TRUE(stitch->IsSelected()) << "picked";
    EXPECT_TRUE(QTest::qWaitFor([&] { return StyleRow(current) != nullptr && StyleRow(current)->m_InUse; }))
        << "the style is marked";
    EXPECT_TRUE(window->topStitchStyleList->pushButtonAssign->isEnabled()) << "ASSIGN";
    const QImage marked = ScreenShot(window->topStitchStyleList, QStringLiteral("sewn-pieces-new-stitch-marked"));
    const QRect name = WidgetShots::AreaIn(window->topStitchStyleList, StyleRow(current)->Name);
    EXPECT_NE(marked.copy(name), unmarked.copy(name)) << "the mark shows on the style's name";
    ExpectNoBox();
}

// A stitch along the seam picked with the topstitch editing tool marks its style in the stitch
// style list, and no other, and opens ASSIGN, as a topstitch line picked on a piece does; a click
// beside takes the mark and ASSIGN away again.
TEST_F(SewnPieces, APickedStitchMarksItsStyleInTheStyleListAndOpensAssign)
{
    SeamLineStitchPair* seamStitch = StitchTheSeam();
    ASSERT_NE(seamStitch, nullptr);
    // The new stitch, selected, takes a style from its page's style row (one the row does not show:
    // a stitch without a style shows the first).
    auto* stitchPage = ShownPage<SeamLineStitchWidget>();
    ASSERT_NE(stitchPage, nullptr);
    QComboBox* styles = stitchPage->selector->comboBoxTopStitchStylePropertyList;
    ScrollTo(styles);
    QTest::mouseClick(styles, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([styles] { return styles->view()->isVisible(); }));
    ASSERT_GE(styles->count(), 2);
    // The list's keys: the next style, taken with Return.
    QAbstractItemView* choices = styles->view();
    QTest::keyClick(choices, styles->currentIndex() == styles->count() - 1 ? Qt::Key_Up : Qt::Key_Down);
    QTest::keyClick(choices, Qt::Key_Return);
    ASSERT_NE(seamStitch->GetStyle(), nullptr) << "the stitch took the style";
    // A topstitch along the left piece's top edge, laid with the segment topstitch tool.
    ASSERT_TRUE(ClickTool(window->ui.actionSegment_Stitching));
    const QRect box = PieceOnSheet(*left);
    const QPoint onTop(box.center().x(), box.top());
    ClickOnSheet(onTop);
    ASSERT_EQ(left->m_ThickLineList.size(), 1u) << "the tool made a topstitch";
    ThickParametricLine* topstitch = left->m_ThickLineList.front();
    ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));

    const QPoint beside(sheet->width() - 20, sheet->height() - 20);
    const struct
    {
        const char* picked;
        QPoint at;
        TopStitchStyleProperty* style;
        const Element* element;
    } cases[] = {
        {"a topstitch line on a piece", onTop, topstitch->style, topstitch},
        {"a stitch along the seam", RightEdge(*left) + QPoint(0, 20), seamStitch->GetStyle(), seamStitch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        ASSERT_NE(c.style, nullptr);
        const auto row = [&] { return StyleRow(c.style); };
        window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
        ClickOnSheet(c.at);
        ASSERT_TRUE(c.element->IsSelected()) << "picked";
        EXPECT_TRUE(QTest::qWaitFor([&] { return row() != nullptr && row()->m_InUse; })) << "the style is marked";
        EXPECT_TRUE(window->topStitchStyleList->pushButtonAssign->isEnabled()) << "ASSIGN";
        for (VLListItemWidget* item : window->topStitchStyleList->findChildren<VLListItemWidget*>())
            if (item->isVisible() && item != row()) {
                EXPECT_FALSE(item->m_InUse) << item->Name->text().toStdString() << " is no style of the pick";
            }
        const QImage marked = ScreenShot(window->topStitchStyleList, QStringLiteral("sewn-pieces-style-list"));

        ClickOnSheet(beside);
        ASSERT_FALSE(c.element->IsSelected());
        EXPECT_TRUE(QTest::qWaitFor([&] { return row() != nullptr && !row()->m_InUse; })) << "the mark goes";
        EXPECT_FALSE(window->topStitchStyleList->pushButtonAssign->isEnabled());
        const QImage unmarked = ScreenShot(window->topStitchStyleList, QStringLiteral("sewn-pieces-style-list-after"));
        const QRect name = WidgetShots::AreaIn(window->topStitchStyleList, row()->Name);
        EXPECT_NE(marked.copy(name), unmarked.copy(name)) << "the mark shows on the style's name";
    }
    ExpectNoBox();
}

// The stitch along the seam is rebuilt with its style's stitches each time they change: a stitch
// length or a number of lines of its style changed on the stitch style page lays the stitch's bands
// anew, and Ctrl+Z gives the stitch back the bands of the values before, not those of the undone
// ones; Ctrl+Y the changed ones again.
TEST_F(SewnPieces, AStitchAlongTheSeamFollowsItsStyleWhenAStitchChangeIsUndone)
{
    SeamLineStitchPair* stitch = StitchTheSeam();
    ASSERT_NE(stitch, nullptr);
    TopStitchStyleProperty* style = stitch->GetStyle();
    ASSERT_NE(style, nullptr);
    // What the stitch's bands lay along the seam: how many stitch rows, and how many repeats (the
    // largest u of their pieces).
    struct Bands
    {
        int rows = 0;
        float repeats = 0.f;
    };
    const auto bands = [stitch] {
        Bands laid;
        for (const auto& line : stitch->lines) {
            std::vector<IBandRegion*> regions;
            if (line)
                line->CollectStitchRegions(regions);
            for (IBandRegion* region : regions)
                if (auto* band = dynamic_cast<ThickRegion*>(region); band != nullptr && band->GetRegionKind() == 0) {
                    ++laid.rows;
                    for (const BandPiece& piece : band->pieces)
                        for (const vec2& uv : piece.texCoords)
                            laid.repeats = std::max(laid.repeats, uv.x);
                }
        }
        return laid;
    };
    const auto expectBands = [&](const Bands& expected, const char* what) {
        const Bands now = bands();
        EXPECT_EQ(now.rows, expected.rows) << what;
        EXPECT_NEAR(now.repeats, expected.repeats, expected.repeats * 0.02f) << what;
    };

    window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
    VLListItemWidget* row = StyleRow(style);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row->Name, Qt::LeftButton);
    auto* page = ShownPage<TopStitchStylePropertyWidget>();
    ASSERT_NE(page, nullptr);
    StitchPropertyWidget* linePage = page->GetLinePage(0);
    ASSERT_NE(linePage, nullptr);

    const struct
    {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"the stitch length doubled",
         [&] {
             VLPropertyItem* lengthRow = linePage->GetLengthRow();
             ScrollTo(lengthRow);
             if (lengthRow->ui.lbClose->isVisible())
                 QTest::mouseClick(lengthRow->ui.lbClose, Qt::LeftButton);
             QDoubleSpinBox* length = linePage->GetLengthValue()->spinBox;
             ASSERT_TRUE(QTest::qWaitFor([length] { return length->isVisible(); })) << "the length row opened";
             TypeInto(length, QString::number(length->value() * 2., 'f', 2));
         }},
        {"two lines",
         [&] {
             QComboBox* lines = linePage->GetNumberOfLinesCombo()->comboBox;
             ScrollTo(lines);
             ASSERT_NO_FATAL_FAILURE(ChooseComboItem(lines, lines->findText(QStringLiteral("2"))));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const Bands before = bands();
        ASSERT_EQ(before.rows, 1) << "the style's one line";
        ASSERT_GT(before.repeats, 0.f) << "the stitch lays repeats";
        ASSERT_NO_FATAL_FAILURE(c.make());
        const Bands changed = bands();
        ASSERT_TRUE(changed.rows != before.rows || changed.repeats < before.repeats * 0.75f)
            << "the change laid the stitch anew";

        Undo();
        expectBands(before, "the bands of the values before");
        Redo();
        expectBands(changed, "the changed bands again");
        Undo();
        expectBands(before, "and before once more");
    }
    ExpectNoBox();
}

// Assign To New Stitch Style done again with Ctrl+Y gives back what it gave: the new style's page,
// with the lines it went to no longer picked, as for a topstitch line on a piece so for a stitch
// along the seam (both keep which part of them is picked themselves).
TEST_F(SewnPieces, RedoOfAssignToNewStitchStyleShowsTheNewStyleWithTheLinesUnpicked)
{
    SeamLineStitchPair* seamStitch = StitchTheSeam();
    ASSERT_NE(seamStitch, nullptr);
    ASSERT_TRUE(ClickTool(window->ui.actionSegment_Stitching));
    const QRect box = PieceOnSheet(*left);
    const QPoint onTop(box.center().x(), box.top());
    ClickOnSheet(onTop);
    ASSERT_EQ(left->m_ThickLineList.size(), 1u) << "the tool made a topstitch";
    ThickParametricLine* topstitch = left->m_ThickLineList.front();
    ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));

    const struct
    {
        const char* picked;
        QPoint at;
        const Element* element;
        std::function<TopStitchStyleProperty*()> style;
        std::function<bool()> picked2D;
    } cases[] = {
        {"a topstitch line on a piece", onTop, topstitch, [&] { return topstitch->style; },
         [&] { return topstitch->IsSelected(); }},
        {"a stitch along the seam", RightEdge(*left) + QPoint(0, 20), seamStitch,
         [&] { return seamStitch->GetStyle(); },
         [&] {
             bool any = seamStitch->IsSelected();
             for (const auto& line : seamStitch->lines)
                 any = any || (line && line->IsSelected());
             return any;
         }},
    };
    const TopStitchStylePropertyLibrary& styles = *Library::GetTopStitchStyleList();
    ASSERT_GE(styles.size(), 2u);
    // Whether the row of the style shows the current style's check mark.
    const auto markedCurrent = [&](const TopStitchStyleProperty* style) {
        VLListItemWidget* row = StyleRow(style);
        return row != nullptr && !row->FixCheck->pixmap().isNull();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        // The second style made current with a click on its row.
        TopStitchStyleProperty* current = styles[1];
        window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
        ASSERT_NE(StyleRow(current), nullptr);
        QTest::mouseClick(StyleRow(current)->Name, Qt::LeftButton);
        ASSERT_TRUE(markedCurrent(current));
        ClickOnSheet(Beside(), Qt::NoModifier);
        ClickOnSheet(c.at, Qt::NoModifier);
        ASSERT_TRUE(c.picked2D()) << "picked";
        ASSERT_TRUE(markedCurrent(current));
        TopStitchStyleProperty* styleBefore = c.style();
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionAssign_To_New_TopStitchStyle);
        TopStitchStyleProperty* made = c.style();
        ASSERT_NE(made, styleBefore) << "the line took a new style";
        const auto showsTheNewStyle = [&] {
            auto* page = ShownPage<TopStitchStylePropertyWidget>();
            return page != nullptr && page->GetTargetElements() == std::vector<Element*>{made};
        };
        ASSERT_TRUE(showsTheNewStyle()) << "the new style's page";
        ASSERT_FALSE(c.picked2D()) << "the line is not picked after the change";

        EXPECT_TRUE(markedCurrent(made)) << "the new style is current";

        Undo();
        EXPECT_EQ(c.style(), styleBefore);
        EXPECT_TRUE(markedCurrent(current)) << "the style current before is current again";
        EXPECT_FALSE(markedCurrent(styles.front()));
        Redo();
        EXPECT_EQ(c.style(), made);
        EXPECT_TRUE(markedCurrent(made));
        EXPECT_FALSE(markedCurrent(current));
        EXPECT_TRUE(showsTheNewStyle()) << "the new style's page again";
        EXPECT_FALSE(c.picked2D()) << "the line is not picked again";
        EXPECT_NE(StyleRow(made), nullptr) << "the new style is listed";
    }
    ExpectNoBox();
}

// The summed length of the selected lines stands beside them in the 2D window: the two pieces
// selected, the pointer gone on over the window's empty space below them to the pattern page, their
// Mesh Type changed there and the change undone and redone, the label is drawn by the right piece's
// side each time, not where the pointer last crossed the window.
TEST_F(SewnPieces, TheSelectedLinesLengthStandsBesideThemAfterAMeshTypeChangeAndItsUndo)
{
    ClickOnSheet(Beside(), Qt::NoModifier);
    ClickOnSheet(OnSheet(Inside(*left)), Qt::NoModifier);
    ClickOnSheet(OnSheet(Inside(*right)), Qt::ShiftModifier);
    ASSERT_TRUE(left->IsSelected() && right->IsSelected());
    ASSERT_GT(editor->SelectedLineLength(), 0.f);
    const QPoint crossed(sheet->width() * 35 / 100, sheet->height() * 8 / 10);
    VeliraTest::PointAt(sheet, crossed);
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    QComboBox* type = MeshTypeChooser(*page);
    ASSERT_NE(type, nullptr);

    const QRect piece = PieceOnSheet(*right);
    const QRect beside(piece.right(), piece.center().y() - 20, 200, 90);
    const QRect whereCrossed(crossed + QPoint(0, -30), QSize(200, 110));
    const QColor blue(10, 22, 190);
    const struct
    {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"quad", [&] { PickQuad(type); }},
        {"undone", [&] { Undo(); }},
        {"redone", [&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_NO_FATAL_FAILURE(s.run());
        ASSERT_TRUE(left->IsSelected() && right->IsSelected());
        const QImage shot = ScreenShot(sheet, QStringLiteral("sewn-pieces-length-label-") + QLatin1String(s.step));
        EXPECT_GT(WidgetShots::PixelsNear(shot, beside, blue, 40), 20) << "the label beside the pieces";
        EXPECT_EQ(WidgetShots::PixelsNear(shot, whereCrossed, blue, 40), 0) << "no label where the pointer crossed";
    }
    ExpectNoBox();
}

// The right piece copied and laid as its symmetric twin (Ctrl+C, Edit > Symmetric Paste, a click),
// then "Mesh Type" Quad picked on the pattern page: both twins take it, Ctrl+Z takes it back from
// both and Ctrl+Y gives it to both again, with the pasted twin alone selected and with both twins
// selected. The redo gave the pasted piece "Triangle" again: the twin's unchanged value came last.
TEST_F(SewnPieces, AMeshTypeOnAPieceWithATwinIsUndoneAndRedone)
{
    ClickOnSheet(OnSheet(Inside(*right)), Qt::NoModifier);
    ASSERT_TRUE(right->IsSelected());
    PressKey(Qt::Key_C, Qt::ControlModifier);
    UseCommand(window->ui.action_EditSymmetricPaste);
    ASSERT_EQ(editor->GetEditMode(), EditMode::PastePlacement);
    const QPoint placed(sheet->width() * 82 / 100, PieceOnSheet(*right).center().y());
    VeliraTest::PointAt(sheet, placed);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, placed);
    QTest::qWait(100);
    ASSERT_EQ(editor->patterns.size(), 3u);
    Pattern* twin = editor->patterns.back();
    ASSERT_EQ(right->GetTwin(), twin) << "the paste is the piece's twin";
    Tool(window->ui.action_PatternEdit);

    const auto types = [&] { return std::pair{twin->GetMeshType(), right->GetMeshType()}; };
    const struct
    {
        const char* selected;
        bool both;
    } selections[] = {{"the pasted twin alone", false}, {"both twins", true}};
    for (const auto& selection : selections) {
        SCOPED_TRACE(selection.selected);
        ClickOnSheet(Beside(), Qt::NoModifier);
        ClickOnSheet(OnSheet(Inside(*twin)), Qt::NoModifier);
        if (selection.both)
            ClickOnSheet(OnSheet(Inside(*right)), Qt::ShiftModifier);
        ASSERT_TRUE(twin->IsSelected());
        ASSERT_TRUE(!selection.both || right->IsSelected());
        auto* page = ShownPage<PatternPropertyWidget>();
        ASSERT_NE(page, nullptr);
        QComboBox* type = MeshTypeChooser(*page);
        ASSERT_NE(type, nullptr);
        if (!type->isVisible()) {
            VLPropertyItem* misc = page->GetMiscellaneousSection();
            ScrollTo(misc);
            QTest::mouseClick(misc->ui.lbClose, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([type] { return type->isVisible(); })) << "the section opened";
        }
        ASSERT_EQ(type->currentText().toStdString(), "Triangle");
        ASSERT_EQ(types(), std::pair(0, 0));
        const QString triangleFaces = twin->GetFaceCountText();

        ASSERT_NO_FATAL_FAILURE(PickQuad(type));
        EXPECT_EQ(types(), std::pair(1, 1)) << "both twins take the mesh type";
        const QString quadFaces = twin->GetFaceCountText();
        EXPECT_NE(quadFaces, triangleFaces) << "the pasted piece is meshed anew";

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(200);
        EXPECT_EQ(types(), std::pair(0, 0)) << "Ctrl+Z";
        EXPECT_EQ(twin->GetFaceCountText().toStdString(), triangleFaces.toStdString());
        EXPECT_EQ(type->currentText().toStdString(), "Triangle");

        PressKey(Qt::Key_Y, Qt::ControlModifier);
        QTest::qWait(200);
        EXPECT_EQ(types(), std::pair(1, 1)) << "Ctrl+Y";
        EXPECT_EQ(twin->GetFaceCountText().toStdString(), quadFaces.toStdString());
        EXPECT_EQ(type->currentText().toStdString(), "Quad");

        // Back to triangles for the next selection.
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(200);
        ASSERT_EQ(types(), std::pair(0, 0));
    }
    ExpectNoBox();
}

// The first start of its own test process: the stitch pictures the 2D window draws are made in the
// program's first window (a later start in the same process finds the pictures of an earlier one).
class SewnPiecesStitchSide : public SewnPieces
{};

// A stitch along the seam shown on the second seam line ("Seam 2#" on its page) is saved with the
// garment and opens on that line alone, as its page says: it showed on both pieces after an open
// (each stitch line, read with its style, drew its stitches) and its side was not kept.
TEST_F(SewnPiecesStitchSide, AStitchOnTheSecondSideOpensOnThatSideAlone)
{
    SeamLineStitchPair* stitch = StitchTheSeam();
    ASSERT_NE(stitch, nullptr);
    auto* page = ShownPage<SeamLineStitchWidget>();
    ASSERT_NE(page, nullptr);
    using Direction = VLComboBoxT<SeamLineStitchPair, int>;
    const auto directionRow = [](SeamLineStitchWidget& shown) -> Direction* {
        for (QWidget* child : shown.findChildren<QWidget*>())
            if (auto* row = dynamic_cast<Direction*>(child);
                row != nullptr && row->label->text() == QLatin1String("Stitch Style Direction"))
                return row;
        return nullptr;
    };
    Direction* direction = directionRow(*page);
    ASSERT_NE(direction, nullptr);
    ScrollTo(direction);
    QTest::mouseClick(direction->comboBox, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([direction] { return direction->comboBox->view()->isVisible(); }));
    QTest::keyClick(direction->comboBox->view(), Qt::Key_Down);
    QTest::keyClick(direction->comboBox->view(), Qt::Key_Return);
    ASSERT_EQ(stitch->sideMode, 1) << "Seam 2# chosen";

    // Where each piece shows the stitch, in the 2D window drawn close up about the seam: in the
    // strip of each piece up to twice the stitch's distance from the seam.
    ZoomInAt(DownTheSeam(0.5));
    const float offset = stitch->lines[1]->style->stitchDefinition->GetStitchProperty(0)->m_Offset;
    const auto shownOn = [this, offset](const char* name) {
        const QImage picture = ScreenShot(sheet, QString::fromLatin1(name));
        const int depth = std::abs(OnSheet(vec2(2.f * offset, 0.f)).x() - OnSheet(vec2(0.f, 0.f)).x());
        const QRect a = PieceOnSheet(*left);
        const QRect b = PieceOnSheet(*right);
        const int top = std::max(a.top(), 0) + 10;
        const int bottom = std::min(a.bottom(), picture.height() - 1) - 10;
        return std::pair{StitchPixelsBeside(picture, a.right(), -1, depth, top, bottom),
                         StitchPixelsBeside(picture, b.left(), +1, depth, top, bottom)};
    };
    const auto [leftBefore, rightBefore] = shownOn("sewn-pieces-second-side-laid");
    EXPECT_EQ(leftBefore, 0) << "the first piece shows no stitch";
    ASSERT_GT(rightBefore, 20) << "the second piece shows it";

    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("sewn-pieces-second-side.zpac"));
    QFile::remove(path);
    SaveAs(path);
    Open(path, false);
    TakeOpenedPieces();
    ASSERT_EQ(editor->seamLinePairs.front()->stitches.size(), 1u) << "the stitch opened";
    const SeamLineStitchPair* opened = editor->seamLinePairs.front()->stitches.front();
    EXPECT_EQ(opened->sideMode, 1);

    ASSERT_TRUE(ClickTool(window->ui.actionEdit_Stitch));
    ClickOnSheet(DownTheSeam(0.5), Qt::NoModifier);
    auto* openedPage = ShownPage<SeamLineStitchWidget>();
    ASSERT_NE(openedPage, nullptr) << "the opened stitch's page";
    Direction* openedDirection = directionRow(*openedPage);
    ASSERT_NE(openedDirection, nullptr);
    EXPECT_EQ(openedDirection->comboBox->currentText().toStdString(), "Seam 2#");

    ASSERT_TRUE(QTest::qWaitFor([this] { return ClickTool(window->ui.actionSeamLine_Stitching); }));
    const auto [leftAfter, rightAfter] = shownOn("sewn-pieces-second-side-opened");
    EXPECT_EQ(leftAfter, 0) << "the first piece shows no stitch after the open";
    EXPECT_GT(rightAfter, 20) << "the second piece shows it after the open";
    ExpectNoBox();
    QFile::remove(path);
}

// A garment opened after sewing that it does not keep (a second seam sewn and taken back): the next
// seam sewn takes the colour after the garment's seams, as the 2D window draws it. It took the
// colour after every seam sewn in the session, however many the garment kept.
TEST_F(SewnPieces, TheNextSeamOfAnOpenedGarmentTakesTheColourAfterItsSeams)
{
    Tool(window->ui.actionSegment_Sewing);
    const auto top = [this](const Pattern& piece) {
        const QRect box = PieceOnSheet(piece);
        return QPoint(box.center().x(), box.top());
    };
    ClickOnSheet(top(*left));
    ClickOnSheet(top(*right));
    ASSERT_EQ(editor->seamLinePairs.size(), 2u) << "the top sides sewn";
    Tool(window->ui.action_PatternEdit);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "and taken back";

    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("sewn-pieces-seam-colours.zpac"));
    QFile::remove(path);
    SaveAs(path);
    Open(path, false);
    TakeOpenedPieces();

    Tool(window->ui.actionSegment_Sewing);
    const auto bottom = [this](const Pattern& piece) {
        const QRect box = PieceOnSheet(piece);
        return QPoint(box.center().x(), box.bottom());
    };
    ClickOnSheet(bottom(*left));
    ClickOnSheet(bottom(*right));
    ASSERT_EQ(editor->seamLinePairs.size(), 2u) << "the bottom sides sewn";
    const SeamLinePair& added = *editor->seamLinePairs.back();
    const vec3 expected = SeamColorPalette::Get(1);
    EXPECT_EQ(added.first.m_Color, expected) << "the colour after the garment's one seam";
    EXPECT_EQ(added.second.m_Color, expected);

    // The sewing tool's 2D window draws the new seam along the bottom sides in that colour.
    ExpectDrawnAlongTheBottoms(expected, "sewn-pieces-seam-colours");
    ExpectNoBox();
    QFile::remove(path);
}

// Saving checks the file by reading it back beside the work, and an autosave does the same: the
// seam sewn next still takes the colour after the last one sewn. The read back set the colours'
// count to the seams of the work and of the file together, and the next seam skipped colours.
TEST_F(SewnPieces, TheSeamSewnAfterASaveTakesTheColourAfterTheLastOne)
{
    Tool(window->ui.actionSegment_Sewing);
    const auto side = [this](const Pattern& piece, bool atTop) {
        const QRect box = PieceOnSheet(piece);
        return QPoint(box.center().x(), atTop ? box.top() : box.bottom());
    };
    ClickOnSheet(side(*left, true));
    ClickOnSheet(side(*right, true));
    ASSERT_EQ(editor->seamLinePairs.size(), 2u) << "the top sides sewn";
    const vec3 topColour = editor->seamLinePairs.back()->first.m_Color;
    int entry = -1;
    for (int i = 0; i < SeamColorPalette::kCount && entry < 0; ++i) {
        if (SeamColorPalette::Get(i) == topColour)
            entry = i;
    }
    ASSERT_GE(entry, 0) << "the top seam's colour is one of the palette's";

    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("sewn-pieces-colour-after-save.zpac"));
    QFile::remove(path);
    SaveAs(path);
    ASSERT_TRUE(QFileInfo::exists(path)) << "saved";

    ClickOnSheet(side(*left, false));
    ClickOnSheet(side(*right, false));
    ASSERT_EQ(editor->seamLinePairs.size(), 3u) << "the bottom sides sewn";
    const vec3 expected = SeamColorPalette::Get(entry + 1);
    EXPECT_EQ(editor->seamLinePairs.back()->first.m_Color, expected) << "the colour after the top seam's";
    EXPECT_EQ(editor->seamLinePairs.back()->second.m_Color, expected);
    ExpectDrawnAlongTheBottoms(expected, "sewn-pieces-colour-after-save");
    QFile::remove(path);
}

// One to many: a short top sewn to a long one and a short one. Its share of the short top is
// some eight pixels long in the window as the start-up lays it out, longer than a click's reach of six, so the sewing
// is made; it was refused as too short against the hover's wider reach of fifteen.
TEST_F(SewnPieces, OneToManySewingTakesAShareLongerThanAClicksReach)
{
    const double w = sheet->width();
    Pattern* single = Rectangle(0.10, 0.60, 0.10 + 40.0 / w, 0.80);
    Pattern* narrow = Rectangle(0.70, 0.60, 0.70 + 20.0 / w, 0.80);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(narrow, nullptr);
    const auto top = [this](const Pattern& piece) {
        const QRect box = PieceOnSheet(piece);
        return QPoint(box.center().x(), box.top());
    };
    const int longTop = PieceOnSheet(*right).width();
    const int shortTop = PieceOnSheet(*narrow).width();
    const double share = PieceOnSheet(*single).width() * double(shortTop) / double(longTop + shortTop);
    ASSERT_GT(share, 6.5) << "the short share is longer than a click's reach";
    ASSERT_LT(share, 14.5) << "and shorter than the hover's";

    // The tool from the sewing button's menu, which a long press opens.
    QToolButton* button = window->segmentSewingButton;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(VeliraTest::ChooseFromToolButtonMenu(button, window->ui.action1_to_N_Segment_Sewing));
    ASSERT_TRUE(window->ui.action1_to_N_Segment_Sewing->isChecked());
    ClickOnSheet(top(*single));
    ClickOnSheet(top(*right));
    ClickOnSheet(top(*narrow));
    VeliraTest::PointAt(sheet, QPoint(sheet->width() - 5, sheet->height() - 5));
    QTest::keyClick(sheet, Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_EQ(editor->seamLinePairs.size(), 3u) << "the short top sewn to both";
    ExpectNoBox();
}

// File > Export > OBJ of the sewn pieces, Thin, with "Save with Meta Data (.xml)" ticked: each seam
// line of the pair names the OBJ vertices of its own piece, the left one's among the left piece's
// records and the right one's among the right piece's.
TEST_F(SewnPieces, TheExportsMetaDataNamesEachSeamLinesPointsOnItsOwnPiece)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("sewn.obj"));
    QImage fileShot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("sewn-pieces-obj-file"), fileShot);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogImportOBJ>(
        [&](DialogImportOBJ& dialog) {
            for (QAbstractButton* box :
                 std::initializer_list<QAbstractButton*>{dialog.radioButtonThin, dialog.checkBox_meta_data}) {
                ScrollTo(box);
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
            }
            EXPECT_TRUE(dialog.checkBox_meta_data->isChecked());
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportOBJ);
    const QString metaData = folder.filePath(QStringLiteral("sewn_meta_data.xml"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && QFile::exists(metaData); })) << "the metadata is written";
    // The drape Thin started goes on after the export; the file is what is looked at here.
    window->StopSimulation();

    QFile file(metaData);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<std::pair<int, int>> meshes; // first and last "v" number of each piece
    std::vector<std::vector<int>> seamLines;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Mesh")) {
            meshes.emplace_back(attributes.value(QLatin1String("MeshStartIndex")).toInt(),
                                attributes.value(QLatin1String("MeshEndIndex")).toInt());
        } else if (xml.name() == QLatin1String("SeamLine")) {
            std::vector<int> numbers;
            for (const QString& number :
                 attributes.value(QLatin1String("MeshPointIndexes")).toString().split(QLatin1Char('/')))
                numbers.push_back(number.toInt());
            seamLines.push_back(numbers);
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(meshes.size(), 2u) << "one mesh a piece";
    ASSERT_EQ(seamLines.size(), 2u) << "the pair's two seam lines";
    const auto pieceOf = [&meshes](int number) {
        for (std::size_t m = 0; m < meshes.size(); ++m)
            if (number >= meshes[m].first && number <= meshes[m].second)
                return int(m);
        return -1;
    };
    // The meshes follow the cloth's pattern list; each seam line lies on the piece it was drawn on.
    const SeamLinePair* seam = editor->seamLinePairs.front();
    const SeamLine* drawn[] = {&seam->first, &seam->second};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "first seam line" : "second seam line");
        const Pattern* piece = drawn[k]->shape != nullptr ? drawn[k]->shape->GetPattern() : nullptr;
        ASSERT_TRUE(piece == left || piece == right);
        ASSERT_FALSE(seamLines[k].empty());
        for (const int number : seamLines[k])
            EXPECT_EQ(pieceOf(number), piece->patternIndex) << "vertex " << number;
        std::vector<int> distinct = seamLines[k];
        std::sort(distinct.begin(), distinct.end());
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()) - distinct.begin(), std::ssize(seamLines[k]))
            << "a vertex for each point along the seam";
    }
}

} // namespace sewn_pieces_test
