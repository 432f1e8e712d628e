// Placed buttons and buttonholes as the 2D window and the scene tree of the started program show
// them while a person works with the button tools: real clicks on the tools and the 3D window, the
// pixels of the 2D window and the rows of the tree.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Point.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/PresetArchive.h"
#include "engine/tools/AvatarWindowEditButtonAction.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/properties/ButtonPropertyWidget.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/views/SelectTreeCtrl.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace buttons_in_the_windows_test {

using namespace Velira;

class ButtonsInTheWindows : public RunningProgram
{
protected:
    // The Object Browser's two style lists, each with its name for the trace.
    struct StyleList
    {
        const char* name;
        ButtonStyleListWidget* list;
    };
    std::vector<StyleList> StyleLists() const
    {
        return {{"button styles", window->buttonStyleList}, {"buttonhole styles", window->buttonHoleStyleList}};
    }
    // The pixels of the lock point's green in the square of the given half size about the point.
    static int LockPixels(const QImage& shot, const QPoint& at, int half)
    {
        int count = 0;
        for (int y = at.y() - half; y <= at.y() + half; ++y)
            for (int x = at.x() - half; x <= at.x() + half; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QColor c(shot.pixel(x, y));
                count += c.green() > 200 && c.red() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return count;
    }
    // The pixels of the selection's yellow, in which the button tools draw a picked placement's
    // mark, in the square of 13 pixels about the point.
    static int SelectedMarkPixels(const QImage& shot, const QPoint& at)
    {
        int count = 0;
        for (int y = at.y() - 6; y <= at.y() + 6; ++y)
            for (int x = at.x() - 6; x <= at.x() + 6; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QColor c(shot.pixel(x, y));
                count += c.red() > 220 && c.green() > 220 && c.blue() < 80 ? 1 : 0;
            }
        return count;
    }
    // The page of buttons (of buttonholes) when the property dock shows it, else none.
    ButtonPropertyWidget* ShownTrimPage(bool buttons) const
    {
        for (auto* shown : window->findChildren<ButtonPropertyWidget*>())
            if (shown->isVisible() && shown->IsButtonMode() == buttons)
                return shown;
        return nullptr;
    }
    // A piece drawn in the 2D window and shown in the 3D one.
    Pattern* ShownPiece()
    {
        Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
        if (piece != nullptr) {
            Library::GetPatternEditor()->SynchronizeWith3D(true);
            QTest::qWait(300);
        }
        return piece;
    }
    // A buttonhole placed with the buttonhole tool 45 pixels above the middle of the piece.
    ButtonHole* PlaceButtonhole(const Pattern& piece)
    {
        return dynamic_cast<ButtonHole*>(
            PlaceTrim(window->ui.actionCreate_ButtonHole, OnStage(piece.GetMeshCentre3D()) + QPoint(0, -45)));
    }
    // A button placed with the button tool in the middle of the piece.
    ButtonHead* PlaceButton(const Pattern& piece)
    {
        return dynamic_cast<ButtonHead*>(PlaceTrim(window->ui.actionCreate_Button, OnStage(piece.GetMeshCentre3D())));
    }
    // Select/Move Button, then a click on the top of the button.
    void PickButton(const ButtonHead& button)
    {
        UseCommand(window->ui.actionEdit_Button_Button_Hole);
        const QPoint at = OnStage(button.anchors[1].GetPosition3D());
        VeliraTest::PointAt(window->view3DWidget, at);
        QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(200);
    }
    // The first pixel of the 3D window, going out from the middle of the shown gizmo to the right,
    // left, down and up, over which the pointer lights up the handle; (-1, -1) when none does.
    QPoint HandlePixel(const AvatarWindowEditButtonAction& tool, GizmoHandle handle) const
    {
        QWidget* stage = window->view3DWidget;
        const QPoint centre = OnStage(tool.GetGizmoFrame().GetTranslation());
        for (int r = 0; r < 160; ++r)
            for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint at = centre + direction * r;
                if (!stage->rect().contains(at))
                    continue;
                VeliraTest::PointAt(stage, at);
                if (tool.gizmo.activeHandle == handle)
                    return at;
            }
        return QPoint(-1, -1);
    }
    // A press at from, a drag through the points in steps and a release at the last one.
    void DragThrough(const QPoint& from, const std::vector<QPoint>& through) const
    {
        QWidget* stage = window->view3DWidget;
        VeliraTest::PointAt(stage, from);
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
        for (const QPoint& at : through) {
            VeliraTest::PointAt(stage, at, Qt::LeftButton);
            QTest::qWait(20);
        }
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, through.back());
        QTest::qWait(100);
    }
    // The page of a buttonhole style, opened by a click on its row in the buttonhole style list of
    // the Object Browser; none when the row or the page does not show.
    void OpenHoleStylePage(const Velira::ButtonStyleBase* style, ButtonStylePropertyWidget*& page)
    {
        page = nullptr;
        ButtonStyleListWidget* list = window->buttonHoleStyleList;
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        list->UpdateStyleList();
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->GetRows().empty(); }));
        ButtonStyleItemWidget* row = nullptr;
        for (std::size_t i = 0; i < list->GetRows().size(); ++i)
            if (list->GetStyleAt(int(i)) == style)
                row = list->GetRows()[i];
        ASSERT_NE(row, nullptr) << "the buttonhole's style has a row";
        ASSERT_TRUE(QTest::qWaitFor([row] { return row->isVisible(); }));
        QTest::mouseClick(row, Qt::LeftButton, {}, row->name->mapTo(row, row->name->rect().center()));
        ButtonStylePropertyWidget* shownPage = nullptr;
        (void)QTest::qWaitFor([&] {
            for (auto* shown : window->findChildren<ButtonStylePropertyWidget*>())
                if (shown->isVisible() && !shown->IsButtonMode())
                    shownPage = shown;
            return shownPage != nullptr;
        });
        page = shownPage;
    }
    // The row of the style in the list, once it shows; none when no row shows it.
    static ButtonStyleItemWidget* ShownRow(const ButtonStyleListWidget* list, const Velira::ButtonStyleBase* style)
    {
        ButtonStyleItemWidget* row = nullptr;
        (void)QTest::qWaitFor([&] {
            row = nullptr;
            const std::vector<ButtonStyleItemWidget*> rows = list->GetRows();
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (list->GetStyleAt(int(i)) == style && rows[i]->isVisible())
                    row = rows[i];
            return row != nullptr;
        });
        return row;
    }
    // The pixels of a row's delete mark as the screen shows the row: those of the square where the
    // row's delete button sits that differ from the square's corner, which the round mark leaves to
    // the row's background.
    static int DeleteMarkPixels(ButtonStyleItemWidget* row, const QRect& square, const QString& name)
    {
        QTest::qWait(100);
        const QImage shot = WidgetShots::FromScreen(row, name);
        const QRect box = square & shot.rect();
        if (box.isEmpty())
            return 0;
        const QColor corner(shot.pixel(box.topLeft()));
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                count += std::abs(c.red() - corner.red()) + std::abs(c.green() - corner.green()) +
                                     std::abs(c.blue() - corner.blue()) >
                                 60
                             ? 1
                             : 0;
            }
        return count;
    }
    // The tool chosen with its button on the tool bar, behind the bar's extension arrow when the
    // window is too narrow to show it.
    void ChooseFromToolBar(QAction* tool)
    {
        QToolButton* button = VeliraTest::ShowToolBarButton(frame, tool);
        ASSERT_NE(button, nullptr) << tool->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(100);
        ASSERT_TRUE(tool->isChecked()) << tool->objectName().toStdString();
    }
    // A style added with ADD in the list's tab of the Object Browser; it is the one new items wear.
    Velira::ButtonStyleBase* AddStyle(ButtonStyleListWidget* list)
    {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        if (!QTest::qWaitFor([list] { return list->pushButtonAdd->isVisible(); }))
            return nullptr;
        const std::size_t before = list->GetRows().size();
        QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return list->GetRows().size() == before + 1; }))
            return nullptr;
        return list->GetStyleAt(int(before));
    }
    // Select/Move in the 3D window, then a click on an empty corner of the 2D window: nothing is
    // picked any more.
    void ClickEmptySheet()
    {
        UseCommand(window->ui.actionMove_Pattern);
        const QPoint corner(12, window->view2DWidget->height() - 12);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, corner);
        QTest::qWait(100);
    }
    // Selects what is there, types the text and Return, as a person does.
    template <typename Box>
    static void TypeInto(Box* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(50);
    }
};

// The slit and the lock point of a buttonhole stay in the 2D window whichever of the button tools
// is current: those are the tools that pick and drag its marks there.
TEST_F(ButtonsInTheWindows, EveryButtonToolShowsTheButtonholeIn2D)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ASSERT_TRUE(hole->IsPlacementValid());
    const QPoint lock = OnSheet(hole->topLockPoint.GetGlobalPosition());

    struct Case
    {
        const char* name;
        QAction* tool;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"Select/Move", window->ui.actionMove_Pattern, true},
        {"Buttonhole", window->ui.actionCreate_ButtonHole, true},
        {"Button", window->ui.actionCreate_Button, true},
        {"Select/Move Button", window->ui.actionEdit_Button_Button_Hole, true},
        {"Fasten Button", window->ui.actionButton_Lock, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseCommand(c.tool);
        QTest::mouseMove(window->view3DWidget, QPoint(4, 4));
        const QImage shot = ScreenShot(window->view2DWidget, QStringLiteral("buttonhole-in-2d"));
        EXPECT_GT(LockPixels(shot, lock, 6), 0) << "the lock point is drawn at " << lock.x() << "," << lock.y();
    }
    ExpectNoBox();
}

// Select/Move Button, then the mouse over a buttonhole's slit in the 2D window and a click on it: the
// buttonhole the mouse is over, and then the one picked, is marked by its whole outline (its two
// ends and the slit) in the hover's and then the selection's colour, not by a short line through
// its middle as a further layer is.
TEST_F(ButtonsInTheWindows, AHoveredOrPickedButtonholeShowsItsOutlineIn2D)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ASSERT_TRUE(hole->IsPlacementValid());
    ASSERT_EQ(hole->m_PointList.size(), 4u);
    const Matrix3 global = hole->GetGlobalMatrix();
    std::vector<vec2> c;
    for (const Point* point : hole->m_PointList)
        c.push_back(global.TransformPoint(point->position));
    const vec2 end0 = (c[0] + c[3]) * 0.5f;
    const vec2 end1 = (c[1] + c[2]) * 0.5f;
    const vec2 placed = hole->placements.front().point.GetGlobalPosition();
    // The ends lie beyond the short line a further layer's mark would draw through the placement.
    const float shortLine = ColorAndStyle::ButtonHoleSubsequentLineLength;
    ASSERT_GT(Length(end0 - placed), shortLine + 2.f);
    ASSERT_GT(Length(end1 - placed), shortLine + 2.f);
    // Closer in with the wheel, till the buttonhole shows large enough to tell its ends from its middle.
    QWidget* sheet = window->view2DWidget;
    for (int notch = 0; notch < 12 && (OnSheet(end0) - OnSheet(end1)).manhattanLength() < 40; ++notch) {
        const QPoint at = OnSheet((end0 + end1) * 0.5f);
        QWheelEvent wheel(QPointF(at), sheet->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet, &wheel);
        QTest::qWait(30);
    }
    const QPoint slit = OnSheet((end0 + end1) * 0.5f);
    ASSERT_GE((OnSheet(end0) - OnSheet(end1)).manhattanLength(), 40) << "the buttonhole is drawn large enough";
    ASSERT_TRUE(sheet->rect().contains(slit));

    const auto pixelsOf = [](const QImage& shot, const QPoint& at, const vec4& colour) {
        const QColor want = QColor::fromRgbF(colour.x, colour.y, colour.z);
        int count = 0;
        for (int y = at.y() - 3; y <= at.y() + 3; ++y)
            for (int x = at.x() - 3; x <= at.x() + 3; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QColor p(shot.pixel(x, y));
                count += std::abs(p.red() - want.red()) + std::abs(p.green() - want.green()) +
                                     std::abs(p.blue() - want.blue()) <
                                 60
                             ? 1
                             : 0;
            }
        return count;
    };
    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    struct Case
    {
        const char* name;
        bool click;
        vec4 colour;
    };
    const std::vector<Case> cases = {
        {"the mouse over it", false, ColorAndStyle::SelectingColor},
        {"picked", true, ColorAndStyle::SelectedColor},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        VeliraTest::PointAt(sheet, slit + QPoint(0, 2));
        VeliraTest::PointAt(sheet, slit);
        if (k.click)
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, slit);
        QTest::qWait(100);
        const QImage shot = ScreenShot(sheet, QStringLiteral("buttonhole-outline-2d"));
        EXPECT_GT(pixelsOf(shot, slit, k.colour), 0) << "the mark is drawn over the slit";
        for (const vec2& end : {end0, end1})
            EXPECT_GT(pixelsOf(shot, OnSheet(end), k.colour), 0)
                << "the end of the outline at " << OnSheet(end).x() << "," << OnSheet(end).y() << " is marked";
    }
    ExpectNoBox();
}

// A button placed with the button tool is named as a button where its name is shown.
TEST_F(ButtonsInTheWindows, APlacedButtonIsNamedAsAButtonInTheSceneTree)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    window->RefreshObjectBrowser(nullptr);
    QTreeWidgetItem* row = window->objectBrowserTree->FindItem(button);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0).toStdString(), QStringLiteral("ButtonHead_%1").arg(button->id).toStdString());
    ExpectNoBox();
}

// With Select/Move, a click on a placed button's row of the scene tree selects the button, as a click
// on it in the 3D window does, and brings its page: the button is a piece underneath, whose row
// would select only its outline's points.
TEST_F(ButtonsInTheWindows, AClickOnAButtonsRowInTheSceneTreeSelectsTheButton)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();
    window->RefreshObjectBrowser(nullptr);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    window->objectBrowserTabs->setCurrentWidget(tree->parentWidget());
    QTreeWidgetItem* row = tree->FindItem(button);
    ASSERT_NE(row, nullptr);
    tree->scrollToItem(row);
    QTest::qWait(50);
    ASSERT_FALSE(button->IsSelected());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
    QTest::qWait(100);
    EXPECT_TRUE(row->isSelected()) << "the row took the click";
    EXPECT_TRUE(button->IsSelected()) << "the row's button is selected";
    bool pageShown = false;
    for (ButtonPropertyWidget* page : window->findChildren<ButtonPropertyWidget*>())
        pageShown = pageShown || page->isVisible();
    EXPECT_TRUE(pageShown) << "the button's page shows";
    ExpectNoBox();
}

// A thread length and an angle typed into the page of a button that has been draped hold when the
// drape goes on: the drape takes the button from where the page put it, not from where it had it.
TEST_F(ButtonsInTheWindows, TheButtonsPageHoldsInTheDrape)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    Drape(20);
    PickButton(*button);
    ButtonPropertyWidget* page = nullptr;
    for (ButtonPropertyWidget* shown : window->findChildren<ButtonPropertyWidget*>())
        if (shown->isVisible())
            page = shown;
    ASSERT_NE(page, nullptr) << "the button's page shows";

    // The thread: from the point it is sewn on to the bottom of the button.
    const auto thread = [button] {
        return Length(button->anchors[0].GetPosition3D() - button->placements.front().point.GetPosition3D());
    };
    const float draped = thread();
    auto* length = page->findChild<QDoubleSpinBox*>();
    ASSERT_NE(length, nullptr);
    TypeInto(length, QStringLiteral("8"));
    ASSERT_GT(thread(), draped + 6.f) << "the page lengthened the thread";
    Drape(3);
    EXPECT_GT(thread(), draped + 6.f) << "the drape kept the longer thread";

    // The rim about the button's axis, as seen from its bottom.
    const auto rim = [button] {
        vec3 r = button->anchors[2].GetPosition3D() - button->anchors[0].GetPosition3D();
        return r * (1.f / std::max(Length(r), 1e-6f));
    };
    const vec3 before = rim();
    auto* angle = page->findChild<QSpinBox*>();
    ASSERT_NE(angle, nullptr);
    TypeInto(angle, QStringLiteral("90"));
    const vec3 turned = rim();
    ASSERT_LT(Dot(turned, before), 0.5f) << "the page turned the button";
    Drape(3);
    EXPECT_GT(Dot(rim(), turned), 0.8f) << "the drape kept the turn";
    EXPECT_LT(Dot(rim(), before), 0.5f) << "the drape did not turn it back";
    ExpectNoBox();
}

// A button on a piece frozen with Freeze from the 3D garment menu stays where it was put through a
// drape, as its piece does, and is drawn frozen with it; Unfreeze lets both move again.
TEST_F(ButtonsInTheWindows, AButtonOnAFrozenPieceStaysWithItInTheDrape)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButtonIn2D(piece->GetBoundsCentre());
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    Library::GetPatternEditor()->SynchronizeWith3D(true);
    QTest::qWait(300);
    ASSERT_TRUE(button->IsPlacementValid());

    // The piece picked in the 2D window, then Freeze.
    ClickTool(window->ui.action_TransformShape);
    const QPoint inside = OnSheet(piece->GetBoundsCentre() + vec2(0.f, 40.f));
    VeliraTest::PointAt(window->view2DWidget, inside);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::qWait(100);
    ASSERT_TRUE(piece->IsSelected());
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionFreeze_Only_Pattern);
    ASSERT_TRUE(piece->IsFrozen()) << "Freeze froze the piece";
    EXPECT_TRUE(button->IsFrozen()) << "the button freezes with its piece";
    EXPECT_EQ(button->matShape != nullptr ? button->matShape->GetMeshDrawMode() : -1,
              piece->matShape != nullptr ? piece->matShape->GetMeshDrawMode() : -2)
        << "the button is drawn as its frozen piece is";

    const std::vector<float> pieceBefore = piece->positions3D;
    const std::vector<float> buttonBefore = button->positions3D;
    const auto moved = [](const std::vector<float>& before, const std::vector<float>& after) {
        float most = 0.f;
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
            most = std::max(most, std::abs(after[i] - before[i]));
        return most;
    };
    Drape(20);
    EXPECT_LT(moved(pieceBefore, piece->positions3D), 1e-3f) << "the frozen piece stays";
    EXPECT_LT(moved(buttonBefore, button->positions3D), 1e-3f) << "the button stays on it";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionUnFreeze_Only_Pattern);
    ASSERT_FALSE(piece->IsFrozen());
    EXPECT_TRUE(button->IsActive()) << "the button moves again with its piece";
    ExpectNoBox();
}

// A style that only a deleted button wore goes with the garment when a new one is started: the
// button let go of it when it went.
TEST_F(ButtonsInTheWindows, AStyleOnlyADeletedButtonWoreGoesWithTheGarment)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    // A style of its own, added with the Button tab's ADD, is the style new buttons wear.
    ButtonStyleListWidget* list = window->buttonStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    QTest::qWait(50);
    const std::size_t before = Library::MasterButtonStyles().size();
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(Library::MasterButtonStyles().size(), before + 1) << "ADD made a style";
    ButtonHeadStyle* copy = Library::MasterButtonStyles().back();
    const int copyId = copy->id;
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->style, copy) << "the button wears the added style";

    // The button deleted, then File, New: nothing holds the added style.
    Library::DeselectAll();
    PickButton(*button);
    QTest::keyClick(window->view3DWidget, Qt::Key_Delete);
    QTest::qWait(100);
    ChooseFromFileMenu(window->ui.action_NewFile);
    QTest::qWait(200);
    for (const ButtonHeadStyle* style : Library::MasterButtonStyles())
        EXPECT_NE(style->id, copyId) << "the added style is still kept";
}

// ADD in a style list ticks the new style; a click on the first row then ticks that style. Ctrl+Z
// gives the tick back to the new style, and the new style its selection, in one step (the ADD
// stays); Ctrl+Y ticks the clicked style again. Making another style current was not recorded:
// Ctrl+Z took back the selection alone and the tick stayed on the clicked row.
TEST_F(ButtonsInTheWindows, UndoingAClickOnAStyleRowGivesTheTickBack)
{
    // The rows whose check column shows the mark of the current style.
    const auto tickedRows = [](const ButtonStyleListWidget* list) {
        std::vector<int> ticked;
        const std::vector<ButtonStyleItemWidget*> rows = list->GetRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QImage mark = rows[i]->checkLabel->pixmap().toImage();
            bool drawn = false;
            for (int y = 0; y < mark.height() && !drawn; ++y)
                for (int x = 0; x < mark.width() && !drawn; ++x)
                    drawn = qAlpha(mark.pixel(x, y)) > 128;
            if (drawn && rows[i]->isVisible())
                ticked.push_back(int(i));
        }
        return ticked;
    };
    for (const StyleList& c : StyleLists()) {
        SCOPED_TRACE(c.name);
        ButtonStyleListWidget* list = c.list;
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        list->UpdateStyleList();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->pushButtonAdd->isVisible(); }));
        const int added = int(list->GetRows().size());
        ASSERT_GE(added, 1) << "the list shows the garment's style";
        QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tickedRows(list) == std::vector<int>{added}; }))
            << "ADD made a style and ticked it";
        ButtonStyleBase* addedStyle = list->GetStyleAt(added);
        ASSERT_NE(addedStyle, nullptr);

        ButtonStyleItemWidget* first = list->GetRows().front();
        QTest::mouseClick(first, Qt::LeftButton, {}, first->name->mapTo(first, first->name->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return tickedRows(list) == std::vector<int>{0}; }))
            << "the click ticked the first style";
        ASSERT_FALSE(addedStyle->IsSelected());

        struct Step
        {
            const char* name;
            Qt::Key key;
            int ticked;
            bool addedSelected;
        };
        for (const Step& step : {Step{"undone", Qt::Key_Z, added, true}, Step{"redone", Qt::Key_Y, 0, false}}) {
            SCOPED_TRACE(step.name);
            frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
            PressKey(step.key, Qt::ControlModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return tickedRows(list) == std::vector<int>{step.ticked}; }))
                << "the tick is on row " << step.ticked;
            EXPECT_EQ(int(list->GetRows().size()), added + 1) << "the added style stays listed";
            EXPECT_EQ(addedStyle->IsSelected(), step.addedSelected);
        }
    }
    ExpectNoBox();
}

// A plain click on the row of the one selected style, after a Ctrl-click let go of the style that
// had the tick: the selection stays as it was, so the click is no step of its own, and Edit > Undo
// after it takes back the Ctrl-click, selecting that style again. The click recorded its move of
// the tick, which was all the undo took back.
TEST_F(ButtonsInTheWindows, AClickThatLeavesTheStyleSelectionAsItWasRecordsNoStep)
{
    for (const StyleList& c : StyleLists()) {
        SCOPED_TRACE(c.name);
        ButtonStyleListWidget* list = c.list;
        ButtonStyleBase* first = AddStyle(list);
        ButtonStyleBase* second = AddStyle(list);
        ButtonStyleBase* third = AddStyle(list);
        ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
        const auto current = [list]() -> const ButtonStyleBase* {
            if (list->IsButtonMode())
                return Library::ButtonStyles().defaultStyle;
            return Library::ButtonHoleStyles().defaultStyle;
        };
        const auto click = [list](const ButtonStyleBase* style, Qt::KeyboardModifiers modifiers) {
            ButtonStyleItemWidget* row = ShownRow(list, style);
            ASSERT_NE(row, nullptr);
            QTest::mouseClick(row, Qt::LeftButton, modifiers, row->name->mapTo(row, row->name->rect().center()));
            QTest::qWait(50);
        };
        ASSERT_NO_FATAL_FAILURE(click(first, Qt::NoModifier));
        ASSERT_NO_FATAL_FAILURE(click(third, Qt::ControlModifier));
        ASSERT_TRUE(first->IsSelected() && third->IsSelected());
        ASSERT_EQ(current(), third);
        ASSERT_NO_FATAL_FAILURE(click(third, Qt::ControlModifier));
        ASSERT_TRUE(first->IsSelected());
        ASSERT_FALSE(third->IsSelected());
        ASSERT_EQ(current(), third) << "letting go of a style leaves the tick on it";

        PatternEditor* editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        const int steps = editor->curStackPos;
        ASSERT_NO_FATAL_FAILURE(click(first, Qt::NoModifier));
        EXPECT_TRUE(first->IsSelected());
        EXPECT_FALSE(third->IsSelected());
        EXPECT_FALSE(second->IsSelected());
        EXPECT_EQ(current(), first) << "the click ticks its style";
        EXPECT_EQ(editor->curStackPos, steps) << "the selection is as it was: no step";

        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        EXPECT_TRUE(QTest::qWaitFor([&] { return third->IsSelected(); }, 2000))
            << "Undo takes back the Ctrl-click that let go of the third style";
        EXPECT_TRUE(first->IsSelected());
        EXPECT_FALSE(second->IsSelected());
    }
    ExpectNoBox();
}

// The mark of a button, and of a buttonhole, picked with Select/Move Button in the 2D window, then
// Ctrl+Z and Ctrl+Y: the undo takes back the pick alone and the redo picks the item again as the pick
// left it, its mark drawn in the selection's colour and its page shown. The selection kept for the
// step held no placement of the item, so the redo gave the buttonhole back without its picked mark.
TEST_F(ButtonsInTheWindows, AButtonsPickedMarkIsPickedAgainWhenThePickIsRedone)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    QWidget* sheet = window->view2DWidget;

    struct Item
    {
        const char* name;
        ButtonBase* item;
        Element* element;
        bool buttons;
    };
    for (const Item& c : {Item{"button", button, button, true}, Item{"buttonhole", hole, hole, false}}) {
        SCOPED_TRACE(c.name);
        UseCommand(window->ui.actionEdit_Button_Button_Hole);
        Library::DeselectAll();
        const QPoint mark = OnSheet(c.item->placements.front().point.GetGlobalPosition());
        const auto markShown = [&](const char* name) {
            VeliraTest::PointAt(sheet, mark + QPoint(60, 60));
            return SelectedMarkPixels(ScreenShot(sheet, QLatin1String(name)), mark) > 4;
        };
        ASSERT_FALSE(markShown("trim-unpicked"));
        const int stack = editor->curStackPos;
        VeliraTest::PointAt(sheet, mark);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, mark);
        QTest::qWait(100);
        ASSERT_TRUE(c.item->placements.front().selected) << "the click picks the item";
        ASSERT_TRUE(markShown("trim-picked")) << "the 2D window shows the picked mark";
        ASSERT_EQ(editor->curStackPos, stack + 1) << "the pick is one step";

        struct Step
        {
            const char* name;
            Qt::Key key;
            bool picked;
        };
        for (const Step& step : {Step{"undone", Qt::Key_Z, false}, Step{"redone", Qt::Key_Y, true}}) {
            SCOPED_TRACE(step.name);
            frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
            PressKey(step.key, Qt::ControlModifier);
            QTest::qWait(100);
            EXPECT_EQ(editor->curStackPos, step.picked ? stack + 1 : stack);
            ASSERT_FALSE(c.item->placements.empty());
            EXPECT_TRUE(c.item->placements.front().inUse) << "the item stays on its piece";
            EXPECT_EQ(c.element->IsSelected(), step.picked);
            EXPECT_EQ(markShown("trim-pick-stepped"), step.picked) << "the 2D window shows the mark picked";
            EXPECT_EQ(ShownTrimPage(c.buttons) != nullptr, step.picked) << "the item's page";
        }
    }
    ExpectNoBox();
}

// A picked button given a new style with ASSIGN of the button style list, then Ctrl+Z: the new
// style leaves the list, the button wears its old style and is picked again, with its placement's
// mark in the 2D window and its page showing that style; Ctrl+Y gives it the new style, which is
// picked alone again. The undo left nothing picked and the page empty.
TEST_F(ButtonsInTheWindows, UndoingAssignToANewStylePicksTheButtonAgain)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    Element* oldStyle = button->style;
    ASSERT_NE(oldStyle, nullptr);
    ButtonStyleListWidget* list = window->buttonStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    Library::DeselectAll();
    PickButton(*button);
    ASSERT_TRUE(button->IsSelected()) << "the click picks the button";
    const int rowsBefore = int(list->GetRows().size());
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->pushButtonAssign->isVisible(); }));
    ASSERT_TRUE(list->pushButtonAssign->isEnabled()) << "ASSIGN is offered for the picked button";
    QTest::mouseClick(list->pushButtonAssign, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(list->GetRows().size()) == rowsBefore + 1; }))
        << "ASSIGN made a style";
    Element* newStyle = button->style;
    ASSERT_NE(newStyle, oldStyle) << "the button wears the new style";
    ASSERT_TRUE(newStyle->IsSelected());

    QWidget* sheet = window->view2DWidget;
    const QPoint mark = OnSheet(button->placements.front().point.GetGlobalPosition());
    const auto markShown = [&](const char* name) {
        QTest::mouseMove(window->view3DWidget, QPoint(4, 4));
        return SelectedMarkPixels(ScreenShot(sheet, QLatin1String(name)), mark) > 4;
    };
    struct Step
    {
        const char* name;
        Qt::Key key;
        Element* style;
        bool picked;
    };
    for (const Step& step : {Step{"undone", Qt::Key_Z, oldStyle, true}, Step{"redone", Qt::Key_Y, newStyle, false}}) {
        SCOPED_TRACE(step.name);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        PressKey(step.key, Qt::ControlModifier);
        QTest::qWait(200);
        EXPECT_EQ(button->style, step.style);
        EXPECT_EQ(int(list->GetRows().size()), step.picked ? rowsBefore : rowsBefore + 1);
        EXPECT_EQ(button->IsSelected(), step.picked) << "the button is picked";
        EXPECT_NE(newStyle->IsSelected(), step.picked) << "the new style is picked";
        EXPECT_EQ(markShown("button-assign-stepped"), step.picked) << "the 2D window shows the placement picked";
        ButtonPropertyWidget* page = ShownTrimPage(true);
        EXPECT_EQ(page != nullptr, step.picked) << "the button's page";
        if (page != nullptr) {
            auto* combo = page->GetStyleSelector()->findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->currentText().trimmed(), oldStyle->GetName()) << "the page shows the old style";
        }
    }
    ExpectNoBox();
}

// A button picked with Select/Move Button, then its piece dragged with the pattern tool: the drag
// moves the piece with the button on it, and no internal error stops it. The picked button is a
// piece of the editor without an outline, which the walk over the selected shapes leaves to its
// piece.
TEST_F(ButtonsInTheWindows, APieceDraggedAfterItsButtonWasPickedCarriesTheButton)
{
    QWidget* sheet = window->view2DWidget;
    Pattern* piece = DrawRectangle(UpperSheet(), 200, 160);
    ASSERT_NE(piece, nullptr);
    const vec2 middle = piece->GetBoundsCentre();
    ButtonHead* button = PlaceButtonIn2D(middle + vec2(-50.f, 0.f));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GetButtonHostPattern(), piece);

    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    const vec2 buttonBefore = button->placements.front().point.GetGlobalPosition();
    const QPoint mark = OnSheet(buttonBefore);
    VeliraTest::PointAt(sheet, mark);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, mark);
    QTest::qWait(100);
    ASSERT_TRUE(button->placements.front().selected) << "the click on its mark picks the button";

    ASSERT_TRUE(ClickTool(window->ui.action_PatternEdit));
    const QPoint from = OnSheet(middle + vec2(50.f, 0.f));
    const QPoint to = from + QPoint(80, 0);
    const Camera* camera = Library::GetPatternEditor()->camera;
    const vec2 moved(2.f * camera->halfWidth / float(camera->viewportWidth) * 80.f, 0.f);
    const QImage before = ScreenShot(sheet, QStringLiteral("button-piece-before-drag"));
    DragOnSheet(from, to);
    QTest::qWait(100);

    const vec2 pieceAfter = piece->GetBoundsCentre();
    EXPECT_NEAR(pieceAfter.x - middle.x, moved.x, 3.f) << "the drag moved the piece";
    EXPECT_NEAR(pieceAfter.y - middle.y, 0.f, 3.f);
    const vec2 buttonAfter = button->placements.front().point.GetGlobalPosition();
    EXPECT_NEAR(buttonAfter.x - buttonBefore.x, moved.x, 3.f) << "the button rides on its piece";
    EXPECT_NEAR(buttonAfter.y - buttonBefore.y, 0.f, 3.f);
    // The window shows the piece where it went: the strip its right edge moved across is drawn
    // anew, the strip its left edge left is the sheet again.
    const QImage after = ScreenShot(sheet, QStringLiteral("button-piece-after-drag"));
    const QPoint rightBefore = OnSheet(vec2(middle.x + 100.f, middle.y));
    const QPoint leftBefore = OnSheet(vec2(middle.x - 100.f, middle.y));
    const auto changed = [&](const QPoint& at) {
        int count = 0;
        for (int x = at.x() + 10; x < at.x() + 70; ++x)
            count += before.pixel(x, at.y() + 20) != after.pixel(x, at.y() + 20) ? 1 : 0;
        return count;
    };
    EXPECT_GT(changed(rightBefore), 40) << "the piece is drawn beyond its old right edge";
    EXPECT_GT(changed(leftBefore), 40) << "the sheet shows where its left edge was";
    ExpectNoBox();
}

// A button sewn through a piece and its layer clone, the mark of its second layer picked with
// Select/Move Button in the 2D window: the Delete key takes that layer off as Edit > Delete does,
// the window no longer shows its mark, and Ctrl+Z puts it back.
TEST_F(ButtonsInTheWindows, TheDeleteKeyTakesOffAPickedButtonLayerAsEditDeleteDoes)
{
    QWidget* sheet = window->view2DWidget;
    PatternEditor* editor = Library::GetPatternEditor();
    Pattern* piece = DrawRectangle(UpperSheet(), 300, 300);
    ASSERT_NE(piece, nullptr);
    const vec2 middle = piece->GetBoundsCentre();
    QTest::mouseMove(sheet, OnSheet(middle));
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, OnSheet(middle));
    ASSERT_TRUE(piece->IsSelected());
    const std::size_t pieces = editor->patterns.size();
    UseCommand(window->ui.actionLayer_Pattern_Cloning);
    ASSERT_EQ(editor->patterns.size(), pieces + 1) << "Layer Clone made a clone";
    Pattern* clone = editor->patterns.back();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const ClothController* cloth = Library::GetClothController();
            return cloth != nullptr && cloth->patterns.size() >= editor->patterns.size();
        },
        5000));
    // On the clone where it lies over the piece.
    const vec2 onClone = clone->GetBoundsCentre() + (middle - clone->GetBoundsCentre()) * 0.5f;
    ButtonHead* button = PlaceButtonIn2D(onClone, 2);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->placements.size(), 2u);
    ASSERT_TRUE(button->placements[1].inUse && button->placements[1].point.IsValid()) << "a second layer";
    // The clone dragged aside with the pattern tool, as a person lays the pieces out: the button goes
    // with it, its second layer stays on the piece, and the two marks part.
    const QPoint grip = OnSheet(clone->GetBoundsCentre() + (clone->GetBoundsCentre() - middle));
    DragOnSheet(grip, grip + QPoint(0, 90));
    ASSERT_GT(Length(button->placements[0].point.GetGlobalPosition() - button->placements[1].point.GetGlobalPosition()),
              40.f)
        << "the marks parted";

    const auto yellowAt = &ButtonsInTheWindows::SelectedMarkPixels;
    struct Way
    {
        const char* name;
        std::function<void()> erase;
    };
    const std::vector<Way> ways = {
        {"Edit > Delete", [&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionDelete); }},
        {"the Delete key", [&] { PressKey(Qt::Key_Delete); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        UseCommand(window->ui.actionEdit_Button_Button_Hole);
        const QPoint mark = OnSheet(button->placements[1].point.GetGlobalPosition());
        VeliraTest::PointAt(sheet, mark);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, mark);
        QTest::qWait(100);
        ASSERT_TRUE(button->placements[1].selected) << "the click picks the second layer";
        VeliraTest::PointAt(sheet, mark + QPoint(60, 60));
        EXPECT_GT(yellowAt(ScreenShot(sheet, QStringLiteral("button-layer-picked")), mark), 4)
            << "the picked layer's mark shows";
        const int stack = editor->curStackPos;

        way.erase();
        QTest::qWait(100);
        EXPECT_FALSE(button->placements[1].inUse) << "the layer is taken off";
        EXPECT_TRUE(button->placements[0].inUse) << "the button stays";
        EXPECT_EQ(editor->curStackPos, stack + 1) << "one step";
        EXPECT_EQ(yellowAt(ScreenShot(sheet, QStringLiteral("button-layer-deleted")), mark), 0)
            << "its mark is gone from the window";

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(100);
        EXPECT_TRUE(button->placements[1].inUse) << "Ctrl+Z puts the layer back";
        Library::DeselectAll();
    }
    ExpectNoBox();
}

// A button of one layer picked with Select/Move Button, by its mark in the 2D window or on the
// button in the 3D one, then the Delete key or Edit > Delete: the button goes in one step, neither
// window shows it any more, and Ctrl+Z brings it back into both.
TEST_F(ButtonsInTheWindows, APickedButtonGoesWithDeleteAndComesBackWithUndo)
{
    PatternEditor* editor = Library::GetPatternEditor();
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    // The windows as the button tool shows them with nothing picked.
    const auto shots = [&](const char* name) {
        UseCommand(window->ui.actionEdit_Button_Button_Hole);
        QTest::mouseMove(window->view3DWidget, QPoint(4, 4));
        return std::pair<QImage, QImage>(ScreenShot(window->view2DWidget, QStringLiteral("%1-2d").arg(name)),
                                         ScreenShot(window->view3DWidget, QStringLiteral("%1-3d").arg(name)));
    };
    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    const QPoint empty(window->view3DWidget->width() - 10, 60);
    QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, empty);
    ASSERT_FALSE(piece->IsSelected());
    const auto [sheetBefore, stageBefore] = shots("button-delete-before");
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->placements.size(), 1u);
    const QPoint mark = OnSheet(button->placements.front().point.GetGlobalPosition());
    const QPoint top = OnStage(button->anchors[1].GetPosition3D());
    // How many pixels about the place differ from the window as it was before the button.
    const auto changed = [](const QImage& before, const QImage& after, const QPoint& at, int half) {
        int count = 0;
        for (int y = at.y() - half; y <= at.y() + half; ++y)
            for (int x = at.x() - half; x <= at.x() + half; ++x) {
                if (!before.rect().contains(x, y) || !after.rect().contains(x, y))
                    continue;
                const QColor a(before.pixel(x, y));
                const QColor b(after.pixel(x, y));
                count +=
                    std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60
                        ? 1
                        : 0;
            }
        return count;
    };
    const auto listed = [&] {
        return std::find(editor->patterns.begin(), editor->patterns.end(), button) != editor->patterns.end();
    };

    struct Way
    {
        const char* name;
        bool in3D;
        bool menu;
    };
    const std::vector<Way> ways = {
        {"picked in 2D, the Delete key", false, false},
        {"picked in 2D, Edit > Delete", false, true},
        {"picked in 3D, the Delete key", true, false},
        {"picked in 3D, Edit > Delete", true, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Library::DeselectAll();
        if (way.in3D) {
            PickButton(*button);
        } else {
            UseCommand(window->ui.actionEdit_Button_Button_Hole);
            VeliraTest::PointAt(window->view2DWidget, mark);
            QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, mark);
            QTest::qWait(100);
        }
        ASSERT_TRUE(button->IsSelected()) << "the click picks the button";
        const auto [sheetPlaced, stagePlaced] = shots("button-picked");
        ASSERT_GT(changed(sheetBefore, sheetPlaced, mark, 6), 4) << "the 2D window shows the button's mark";
        ASSERT_GT(changed(stageBefore, stagePlaced, top, 3), 4) << "the 3D window shows the button";
        const int stack = editor->curStackPos;

        if (way.menu)
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionDelete);
        else
            PressKey(Qt::Key_Delete);
        QTest::qWait(200);
        EXPECT_FALSE(listed()) << "the button is deleted";
        EXPECT_EQ(editor->curStackPos, stack + 1) << "in one step";
        const auto [sheetDeleted, stageDeleted] = shots("button-deleted");
        EXPECT_LE(changed(sheetBefore, sheetDeleted, mark, 6), 2) << "its mark is gone from the 2D window";
        EXPECT_LE(changed(stageBefore, stageDeleted, top, 3), 2) << "the 3D window no longer shows it";

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(200);
        ASSERT_TRUE(listed()) << "Ctrl+Z brings the button back";
        const auto [sheetBack, stageBack] = shots("button-undeleted");
        EXPECT_GT(changed(sheetBefore, sheetBack, mark, 6), 4) << "the 2D window shows its mark again";
        EXPECT_GT(changed(stageBefore, stageBack, top, 3), 4) << "the 3D window shows it again";
    }
    ExpectNoBox();
}

// A buttonhole's mark dragged along its piece with Select/Move Button in the 2D window, then Ctrl+Z:
// the buttonhole goes back and so does its lock point, drawn where it was before the drag and no
// longer where the drag took it; Ctrl+Y takes both along the drag again.
TEST_F(ButtonsInTheWindows, UndoingAButtonholesMoveTakesItsLockPointBack)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr);
    ASSERT_TRUE(hole->IsPlacementValid());
    const vec2 lockBefore = hole->topLockPoint.GetGlobalPosition();

    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    const QPoint mark = OnSheet(hole->placements.front().point.GetGlobalPosition());
    VeliraTest::PointAt(window->view2DWidget, mark);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, mark);
    QTest::qWait(100);
    DragOnSheet(mark, mark + QPoint(30, 0));
    QTest::qWait(100);
    const vec2 lockMoved = hole->topLockPoint.GetGlobalPosition();
    ASSERT_GT(std::abs(lockMoved.x - lockBefore.x), 5.f) << "the drag moved the buttonhole";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(200);
    const vec2 lockUndone = hole->topLockPoint.GetGlobalPosition();
    EXPECT_NEAR(lockUndone.x, lockBefore.x, 0.5f);
    EXPECT_NEAR(lockUndone.y, lockBefore.y, 0.5f);
    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    QTest::mouseMove(window->view3DWidget, QPoint(4, 4));
    const QImage undone = ScreenShot(window->view2DWidget, QStringLiteral("buttonhole-move-undone"));
    EXPECT_GT(LockPixels(undone, OnSheet(lockBefore), 4), 0) << "the lock point is drawn where it was";
    EXPECT_EQ(LockPixels(undone, OnSheet(lockMoved), 4), 0) << "no lock point is left where the drag took it";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(200);
    const vec2 lockRedone = hole->topLockPoint.GetGlobalPosition();
    EXPECT_NEAR(lockRedone.x, lockMoved.x, 0.5f);
    EXPECT_NEAR(lockRedone.y, lockMoved.y, 0.5f);
    ExpectNoBox();
}

// A buttonhole picked with Select/Move Button in the 3D window, dragged sideways there, then Ctrl+Z:
// the buttonhole goes back and its gizmo with it, so that the 3D window shows what it showed after
// the pick, the gizmo's ring and handle about the buttonhole and none where the drag took them. The
// gizmo stayed where the drag had left it.
TEST_F(ButtonsInTheWindows, UndoingAButtonholesDragIn3DTakesItsGizmoBack)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr);
    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    QWidget* stage = window->view3DWidget;
    const vec3 before = hole->placements.front().point.GetPosition3D();
    const QPoint from = OnStage(before);
    VeliraTest::PointAt(stage, from);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, from);
    QTest::qWait(200);
    auto* tool = dynamic_cast<AvatarWindowEditButtonAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->gizmoShown && tool->targetButtonHole == hole) << "the click picks the buttonhole";
    // The pointer out of the way, so that no hover lights anything up in the pictures.
    const auto picture = [&](const char* name) {
        QTest::mouseMove(stage, QPoint(4, 4));
        QTest::qWait(100);
        return ScreenShot(stage, QLatin1String(name));
    };
    const QImage picked = picture("buttonhole-gizmo-picked");

    const QPoint to = from + QPoint(40, 0);
    QTest::mouseMove(stage, from);
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(stage, from + (to - from) * step / 6);
        QTest::qWait(20);
    }
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(100);
    ASSERT_GT(Length(hole->placements.front().point.GetPosition3D() - before), 5.f) << "the drag moved it";
    const QImage dragged = picture("buttonhole-gizmo-dragged");

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(200);
    ASSERT_LT(Length(hole->placements.front().point.GetPosition3D() - before), 0.5f) << "the undo takes it back";
    const QImage undone = picture("buttonhole-gizmo-undone");
    // The pixels of two pictures that differ clearly.
    const auto differing = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QColor p(a.pixel(x, y));
                const QColor q(b.pixel(x, y));
                count +=
                    std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 120
                        ? 1
                        : 0;
            }
        return count;
    };
    ASSERT_GT(differing(dragged, picked), 200) << "the drag took the gizmo along";
    EXPECT_LT(differing(undone, picked), 40) << "the window shows the gizmo where the buttonhole is again";
    ExpectNoBox();
}

// A button picked with Select/Move Button and turned with a drag on its gizmo's ring, then a plain
// click on the ring and one on the square without moving: Ctrl+Z still turns the button back and
// Ctrl+Y turns it again. The click without motion left the tool in the middle of a drag, so that
// every Ctrl+Z and Ctrl+Y only cancelled the tool and nothing was undone or redone.
TEST_F(ButtonsInTheWindows, AClickOnTheGizmoWithoutMotionLeavesUndoAndRedoWorking)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    PickButton(*button);
    auto* tool = dynamic_cast<AvatarWindowEditButtonAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->gizmoShown && tool->targetButton == button) << "the click picks the button";
    const QPoint ring = HandlePixel(*tool, GizmoHandle::RotateY);
    ASSERT_NE(ring, QPoint(-1, -1)) << "the ring lights up under the pointer";
    const QPoint square = HandlePixel(*tool, GizmoHandle::MoveXZ);
    ASSERT_NE(square, QPoint(-1, -1)) << "the square lights up under the pointer";

    // A quarter turn along the ring about the gizmo's middle.
    const QPoint centre = OnStage(tool->GetGizmoFrame().GetTranslation());
    const QPointF arm = ring - centre;
    std::vector<QPoint> arc;
    for (int step = 1; step <= 9; ++step) {
        const double a = step * 3.14159265 / 18.0;
        arc.push_back(centre + QPoint(int(std::lround(arm.x() * std::cos(a) - arm.y() * std::sin(a))),
                                      int(std::lround(arm.x() * std::sin(a) + arm.y() * std::cos(a)))));
    }
    const int startAngle = button->GetAngle();
    DragThrough(ring, arc);
    const int turned = button->GetAngle();
    ASSERT_GT(std::abs(turned - startAngle), 20) << "the ring drag turned the button";

    for (const QPoint at : {ring, square}) {
        VeliraTest::PointAt(window->view3DWidget, at);
        QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
    }
    EXPECT_FALSE(tool->IsBusy()) << "no drag is under way after the clicks";
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_EQ(button->GetAngle(), startAngle) << "Ctrl+Z turns the button back";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_EQ(button->GetAngle(), turned) << "Ctrl+Y turns it again";
    ExpectNoBox();
}

// A drag on the gizmo's square slides the button along the piece: while the mouse is held the
// button follows it and the gizmo stays where the drag began; at the release the gizmo comes to the
// button's new place. The gizmo went along with the button during the drag.
TEST_F(ButtonsInTheWindows, TheGizmoStaysWhereASquareDragBeganUntilTheRelease)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    PickButton(*button);
    auto* tool = dynamic_cast<AvatarWindowEditButtonAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->gizmoShown && tool->targetButton == button) << "the click picks the button";
    const QPoint square = HandlePixel(*tool, GizmoHandle::MoveXZ);
    ASSERT_NE(square, QPoint(-1, -1)) << "the square lights up under the pointer";
    const vec3 gizmoBefore = tool->GetGizmoFrame().GetTranslation();
    const vec3 buttonBefore = button->anchors[1].GetPosition3D();

    QWidget* stage = window->view3DWidget;
    const QPoint to = square + QPoint(0, 25);
    VeliraTest::PointAt(stage, square);
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, square);
    for (int step = 1; step <= 5; ++step) {
        VeliraTest::PointAt(stage, square + (to - square) * step / 5, Qt::LeftButton);
        QTest::qWait(20);
    }
    const vec3 buttonHeld = button->anchors[1].GetPosition3D();
    const vec3 gizmoHeld = tool->GetGizmoFrame().GetTranslation();
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(100);
    ASSERT_GT(Length(buttonHeld - buttonBefore), 5.f) << "the button follows the held mouse";
    EXPECT_LT(Length(gizmoHeld - gizmoBefore), 0.5f) << "the gizmo stays where the drag began";
    EXPECT_GT(Length(tool->GetGizmoFrame().GetTranslation() - gizmoBefore), 5.f)
        << "at the release the gizmo comes to the button";
    ExpectNoBox();
}

// A button fastened to a buttonhole with Fasten Button, then the buttonhole's style set on its page
// to bind at the slit's first end and made so wide that the end leaves the piece: the buttonhole
// has no lock point to hold the button by, and the 3D window no longer shows the button. It stayed
// drawn where it had been left, over a buttonhole that no longer held it.
TEST_F(ButtonsInTheWindows, AButtonWhoseButtonholeLostItsLockPointIsNoLongerShown)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ASSERT_TRUE(hole->CanFasten());

    // Fasten Button: a click on the button, then one on the buttonhole.
    UseCommand(window->ui.actionButton_Lock);
    QWidget* stage = window->view3DWidget;
    for (const vec3& at : {button->anchors[1].GetPosition3D(), hole->topLockPoint.GetPosition3D()}) {
        const QPoint pixel = OnStage(at);
        VeliraTest::PointAt(stage, pixel);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::qWait(100);
    }
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_EQ(editor->FindButtonHoleOfButton(button), hole) << "the tool fastened the button";
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();

    // The style's page, opened from its row in the buttonhole style list.
    ButtonStylePropertyWidget* page = nullptr;
    OpenHoleStylePage(hole->style, page);
    ASSERT_NE(page, nullptr) << "the buttonhole style's page shows";
    QSpinBox* bind = nullptr;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Bind Position") && label->parentWidget() != nullptr)
            bind = label->parentWidget()->findChild<QSpinBox*>();
    ASSERT_NE(bind, nullptr) << "the page has its Bind Position";
    TypeInto(bind, QStringLiteral("0"));
    ASSERT_EQ(hole->style->GetBindPosition(), 0.f);
    ASSERT_TRUE(hole->IsPlacementValid()) << "the slit's end lies on the piece";

    // Close to the button, where the buttonhole now holds it.
    const vec3 buttonAt = button->PlacementMatrix.GetTranslation();
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    camera->StartFlyTo(buttonAt, vec3(0.f, 0.f, 1.f), 60.f);
    camera->FinishFlyTo();
    // How many pixels about the button differ between the window as it is and the window drawn
    // without the button.
    const auto buttonPixels = [&] {
        QTest::qWait(200);
        const QImage shown = ScreenShot(stage, QStringLiteral("fastened-button"));
        button->ShownIn3D = false;
        stage->update();
        QTest::qWait(200);
        const QImage without = ScreenShot(stage, QStringLiteral("without-the-button"));
        button->ShownIn3D = true;
        stage->update();
        const QPoint at = OnStage(buttonAt);
        int count = 0;
        for (int y = at.y() - 20; y <= at.y() + 20; ++y)
            for (int x = at.x() - 20; x <= at.x() + 20; ++x)
                count += shown.rect().contains(x, y) && shown.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        return count;
    };
    ASSERT_GT(buttonPixels(), 40) << "the fastened button shows";

    QDoubleSpinBox* size = page->GetSizeBox();
    ASSERT_NE(size, nullptr);
    // Far wider than the piece.
    TypeInto(size, QStringLiteral("2000"));
    ASSERT_FALSE(hole->IsPlacementValid()) << "the slit's end left the piece";
    ASSERT_EQ(editor->FindButtonHoleOfButton(button), hole) << "the pair stays";
    EXPECT_EQ(buttonPixels(), 0) << "the button is no longer shown";
    ExpectNoBox();
}

// A buttonhole given, in its page's Style row, a style that binds at the slit's first end: its lock
// point goes to that end, where the style binds, and is drawn there. It stayed where the old style
// had bound it until something else rebuilt the buttonhole.
TEST_F(ButtonsInTheWindows, AStyleChosenInAButtonholesPageMovesItsLockPoint)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ASSERT_TRUE(hole->IsPlacementValid());
    ButtonHoleStyle* placedWith = hole->style;
    ASSERT_NE(placedWith, nullptr);
    const vec2 lockBefore = hole->topLockPoint.GetGlobalPosition();
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();

    // ADD in the buttonhole style list, then the new style's Bind Position set to 0 on its page.
    ButtonStyleListWidget* list = window->buttonHoleStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    list->UpdateStyleList();
    const std::size_t rowsBefore = list->GetRows().size();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->pushButtonAdd->isVisible(); }));
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetRows().size() == rowsBefore + 1; })) << "ADD made a style";
    ButtonStyleItemWidget* row = nullptr;
    ButtonHoleStyle* added = nullptr;
    for (std::size_t i = 0; i < list->GetRows().size(); ++i)
        if (auto* style = dynamic_cast<ButtonHoleStyle*>(list->GetStyleAt(int(i))); style != placedWith) {
            row = list->GetRows()[i];
            added = style;
        }
    ASSERT_NE(added, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->isVisible(); }));
    QTest::mouseClick(row, Qt::LeftButton, {}, row->name->mapTo(row, row->name->rect().center()));
    ButtonStylePropertyWidget* stylePage = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (auto* shown : window->findChildren<ButtonStylePropertyWidget*>())
            if (shown->isVisible() && !shown->IsButtonMode())
                stylePage = shown;
        return stylePage != nullptr;
    })) << "the new style's page shows";
    QSpinBox* bind = nullptr;
    for (QLabel* label : stylePage->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Bind Position") && label->parentWidget() != nullptr)
            bind = label->parentWidget()->findChild<QSpinBox*>();
    ASSERT_NE(bind, nullptr) << "the page has its Bind Position";
    TypeInto(bind, QStringLiteral("0"));
    ASSERT_EQ(added->GetBindPosition(), 0.f);
    ASSERT_EQ(hole->style, placedWith) << "the buttonhole still wears the style it was placed with";
    const vec2 firstEnd = hole->GetSlitParametricPoint(0.f).GetGlobalPosition();
    ASSERT_GT(Length(firstEnd - lockBefore), 5.f) << "the slit's first end lies away from its middle";
    Library::DeselectAll();
    // Closer in with the wheel, till the two places lie apart in the 2D window.
    QWidget* sheet = window->view2DWidget;
    for (int notch = 0; notch < 12 && (OnSheet(firstEnd) - OnSheet(lockBefore)).manhattanLength() < 24; ++notch) {
        const QPoint at = OnSheet((firstEnd + lockBefore) * 0.5f);
        QWheelEvent wheel(QPointF(at), sheet->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet, &wheel);
        QTest::qWait(30);
    }
    ASSERT_GE((OnSheet(firstEnd) - OnSheet(lockBefore)).manhattanLength(), 24) << "the places are drawn apart";

    // The buttonhole picked with Select/Move Button, and the new style chosen in its page.
    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    const QPoint slit = OnSheet(hole->placements.front().point.GetGlobalPosition());
    VeliraTest::PointAt(sheet, slit);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, slit);
    ButtonPropertyWidget* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (auto* shown : window->findChildren<ButtonPropertyWidget*>())
            if (shown->isVisible() && !shown->IsButtonMode())
                page = shown;
        return page != nullptr;
    })) << "the buttonhole's page shows";
    auto* combo = page->GetStyleSelector()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    const int item = combo->findText(QStringLiteral(" ") + added->GetName());
    ASSERT_GE(item, 0) << "the Style row lists the new style";
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* items = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }));
    items->setCurrentIndex(items->model()->index(item, 0));
    QTest::keyClick(items, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([items] { return !items->isVisible(); }));
    QTest::qWait(100);
    ASSERT_EQ(hole->style, added) << "the chosen style is the buttonhole's";

    const vec2 lockAfter = hole->topLockPoint.GetGlobalPosition();
    EXPECT_NEAR(lockAfter.x, firstEnd.x, 0.5f) << "the lock point is where the chosen style binds";
    EXPECT_NEAR(lockAfter.y, firstEnd.y, 0.5f);
    QTest::mouseMove(window->view3DWidget, QPoint(4, 4));
    const QImage shot = ScreenShot(sheet, QStringLiteral("buttonhole-style-chosen"));
    EXPECT_GT(LockPixels(shot, OnSheet(firstEnd), 4), 0) << "the lock point is drawn at the slit's first end";
    EXPECT_EQ(LockPixels(shot, OnSheet(lockBefore), 4), 0) << "and no longer in the slit's middle";

    // Ctrl+Z gives the buttonhole its old style and the lock point its old place; Ctrl+Y both again.
    struct Step
    {
        const char* name;
        Qt::Key key;
        ButtonHoleStyle* style;
        vec2 lock;
    };
    for (const Step& step :
         {Step{"undone", Qt::Key_Z, placedWith, lockBefore}, Step{"redone", Qt::Key_Y, added, firstEnd}}) {
        SCOPED_TRACE(step.name);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        PressKey(step.key, Qt::ControlModifier);
        QTest::qWait(200);
        EXPECT_EQ(hole->style, step.style);
        const vec2 lock = hole->topLockPoint.GetGlobalPosition();
        EXPECT_NEAR(lock.x, step.lock.x, 0.5f);
        EXPECT_NEAR(lock.y, step.lock.y, 0.5f);
    }
    ExpectNoBox();
}

// Open on the buttonhole style's page, then a buttonhole file whose packed hole image does not
// decode: a box says that the picture cannot be loaded, and the style keeps its hole image, its size
// and its bind position, with no step to undo. The file was taken as read without a word: the style
// lost its hole picture and an undo step was recorded.
TEST_F(ButtonsInTheWindows, AButtonholeFileWhoseHoleImageDoesNotDecodeIsRefusedOnTheStylesPage)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ButtonHoleStyle* style = hole->style;
    ASSERT_NE(style, nullptr);
    ASSERT_NE(style->printTexture, nullptr);
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();
    // The style's hole picture: the front material's base texture.
    const auto holePicture = [style]() -> const Texture* {
        const Material* front = style->GetMaterial(Material2D::kFront);
        return front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
    };
    const Texture* picture = holePicture();
    ASSERT_NE(picture, nullptr);
    const QString pictureFile = picture->GetImagePath();
    const float width = style->printTexture->width;
    const float bindPosition = style->GetBindPosition();
    const QImage thumbnail = style->thumbnail;

    // The file: a data file of the current layout naming "slit.png", packed beside a PNG whose
    // header is whole and whose pixels are not there.
    QTemporaryDir folder;
    const QString garbage = folder.filePath(QStringLiteral("slit.png"));
    {
        QFile out(garbage);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000280000000a0806000000") +
                  QByteArray(300, '\x5a'));
    }
    ButtonHoleStyle written;
    written.name = QStringLiteral("Broken");
    written.sourceFile = garbage;
    const QString file = folder.filePath(QStringLiteral("broken.bth"));
    ASSERT_EQ(PresetArchive::Save(
                  file, FileKindNumber::BTH, QStringLiteral("bnd"),
                  [&](FILE* data) {
                      BinaryRecord::Write(data, ButtonStyleBase::kDataFileVersion);
                      written.WriteBaseRecord(data);
                      for (const float value : {40.f, 10.f, 70.f})
                          BinaryRecord::Write(data, value);
                      BinaryRecord::Write(data, ButtonStyleBase::kFabricRecordVersion);
                      Fabric(QStringLiteral("PT_FABRIC"), false).WriteBinary(data);
                  },
                  {garbage}, nullptr),
              PresetArchive::Saved);

    // The style's page, from its row in the buttonhole style list; then Open and the file's path.
    ButtonStylePropertyWidget* page = nullptr;
    OpenHoleStylePage(style, page);
    ASSERT_NE(page, nullptr) << "the buttonhole style's page shows";
    auto* open = page->findChild<QPushButton*>(QStringLiteral("btnStyleOpen"));
    ASSERT_NE(open, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    const std::size_t steps = editor->undoStack.size();
    const int position = editor->curStackPos;
    boxes.shown.clear();
    QImage dialogShot;
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("buttonhole_style_open"), dialogShot);
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_FALSE(dialogShot.isNull()) << "the open dialog";

    ASSERT_EQ(boxes.shown.size(), 1u) << "one box says why";
    const QString said = boxes.shown.front().request.text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Failed to load the picture \"slit.png\"."))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Corrupted"))) << said.toStdString();
    boxes.shown.clear();
    EXPECT_EQ(hole->style, style);
    ASSERT_NE(holePicture(), nullptr) << "the style keeps its hole picture";
    EXPECT_EQ(holePicture()->GetImagePath(), pictureFile);
    EXPECT_EQ(style->printTexture->width, width);
    EXPECT_EQ(style->GetBindPosition(), bindPosition);
    EXPECT_NE(style->name, QStringLiteral("Broken"));
    EXPECT_EQ(style->thumbnail, thumbnail) << "the style's row keeps its picture";
    EXPECT_EQ(editor->undoStack.size(), steps) << "no step to undo";
    EXPECT_EQ(editor->curStackPos, position);
    ExpectNoBox();
}

// A style added with ADD, then a button (a buttonhole) placed with the 3D window's tool: the row of
// the style it wears no longer offers deletion, Ctrl+Z gives the row its delete button back with
// the item gone and Ctrl+Y takes it away again. The rows kept the state of the last selection
// change, so a style worn by a placed button could be deleted from under it.
TEST_F(ButtonsInTheWindows, TheRowOfAStyleAPlacedItemWearsOffersNoDeletion)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    struct Case
    {
        const char* name;
        ButtonStyleListWidget* list;
        std::function<ButtonBase*()> place;
    };
    const std::vector<Case> cases = {
        {"a button", window->buttonStyleList, [&]() -> ButtonBase* { return PlaceButton(*piece); }},
        {"a buttonhole", window->buttonHoleStyleList, [&]() -> ButtonBase* { return PlaceButtonhole(*piece); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonStyleBase* style = AddStyle(c.list);
        ASSERT_NE(style, nullptr) << "ADD made a style";
        ClickEmptySheet();
        window->objectBrowserTabs->setCurrentWidget(c.list->parentWidget());
        ButtonStyleItemWidget* row = ShownRow(c.list, style);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->pushButtonDelete->isVisible()) << "a style nothing wears offers deletion";
        const QRect square(row->pushButtonDelete->mapTo(row, QPoint(0, 0)), row->pushButtonDelete->size());
        ASSERT_GT(DeleteMarkPixels(row, square, QStringLiteral("style-row-unused")), 20) << "the delete mark is drawn";

        ButtonBase* placed = c.place();
        ASSERT_NE(placed, nullptr) << "the tool placed it on the piece";
        const auto* placedButton = dynamic_cast<ButtonHead*>(placed);
        const auto* placedHole = dynamic_cast<ButtonHole*>(placed);
        const Element* worn = placedButton != nullptr ? placedButton->style
                              : placedHole != nullptr ? static_cast<const Element*>(placedHole->style)
                                                      : nullptr;
        ASSERT_EQ(worn, static_cast<const Element*>(style)) << "it wears the added style";
        window->objectBrowserTabs->setCurrentWidget(c.list->parentWidget());
        row = ShownRow(c.list, style);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->pushButtonDelete->isVisible()) << "the worn style offers no deletion";
        EXPECT_LT(DeleteMarkPixels(row, square, QStringLiteral("style-row-worn")), 3) << "no delete mark is drawn";

        struct Step
        {
            const char* name;
            Qt::Key key;
            bool deletable;
        };
        for (const Step& step : {Step{"undone", Qt::Key_Z, true}, Step{"redone", Qt::Key_Y, false}}) {
            SCOPED_TRACE(step.name);
            frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
            PressKey(step.key, Qt::ControlModifier);
            QTest::qWait(100);
            row = ShownRow(c.list, style);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->pushButtonDelete->isVisible(), step.deletable);
            const int drawn =
                DeleteMarkPixels(row, square, QStringLiteral("style-row-%1").arg(QLatin1String(step.name)));
            if (step.deletable)
                EXPECT_GT(drawn, 20);
            else
                EXPECT_LT(drawn, 3);
        }
    }
    ExpectNoBox();
}

// A garment whose button and buttonhole wear styles added with ADD, saved, then opened with File,
// Open, Garment after File, New: the rows of those styles offer no deletion, nothing picked. They
// showed their delete buttons until something was picked.
TEST_F(ButtonsInTheWindows, TheRowsOfStylesAnOpenedGarmentsItemsWearOfferNoDeletion)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonStyleBase* buttonStyle = AddStyle(window->buttonStyleList);
    ASSERT_NE(buttonStyle, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->style, static_cast<Element*>(buttonStyle));
    ButtonStyleBase* holeStyle = AddStyle(window->buttonHoleStyleList);
    ASSERT_NE(holeStyle, nullptr);
    ButtonHole* hole = PlaceButtonhole(*piece);
    ASSERT_NE(hole, nullptr);
    ASSERT_EQ(static_cast<ButtonStyleBase*>(hole->style), holeStyle);
    const QString buttonStyleName = buttonStyle->GetName();
    const QString holeStyleName = holeStyle->GetName();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString garment = folder.filePath(QStringLiteral("buttoned.zpac"));
    ASSERT_TRUE(window->SaveGarment(garment, 0, true));

    UseCommand(window->ui.actionMove_Pattern);
    ChooseFromFileMenu(window->ui.action_NewFile);
    QTest::qWait(200);
    ASSERT_TRUE(Library::GetPatternEditor()->patterns.empty()) << "File, New left no piece";
    // A question about the avatar's pose is answered Cancel.
    QTimer poseAnswer;
    poseAnswer.setInterval(20);
    QObject::connect(&poseAnswer, &QTimer::timeout, [] {
        auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
        if (question != nullptr && question->isVisible())
            QTest::mouseClick(question->cancelButton, Qt::LeftButton);
    });
    poseAnswer.start();
    QImage shot;
    MainWindowScreen::AnswerFileDialog(garment, QStringLiteral("buttoned-garment-dialog"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
    ASSERT_TRUE(QTest::qWaitFor([] { return Library::GetPatternEditor()->patterns.size() >= 2; }, 10000))
        << "the garment opened with its piece and button";
    QTest::qWait(200);
    poseAnswer.stop();

    struct Case
    {
        const char* name;
        ButtonStyleListWidget* list;
        QString style;
    };
    for (const Case& c : {Case{"button styles", window->buttonStyleList, buttonStyleName},
                          Case{"buttonhole styles", window->buttonHoleStyleList, holeStyleName}}) {
        SCOPED_TRACE(c.name);
        window->objectBrowserTabs->setCurrentWidget(c.list->parentWidget());
        const int index = c.list->GetIndexOfName(c.style);
        ASSERT_GT(index, 0) << "the opened garment's style has a row of its own";
        ButtonStyleItemWidget* row = ShownRow(c.list, c.list->GetStyleAt(index));
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->pushButtonDelete->isVisible()) << "the worn style offers no deletion";
    }
    ExpectNoBox();
}

// A button picked with Select/Move Button turns ASSIGN on and shows the rows' assign buttons; Fasten
// Button chosen from the tool bar turns them off, and Select/Move Button again on. The list kept
// offering to assign while the fasten tool ran.
TEST_F(ButtonsInTheWindows, TheFastenToolTakesAssigningAwayFromTheButtonStyles)
{
    Pattern* piece = ShownPiece();
    ASSERT_NE(piece, nullptr);
    ButtonHead* button = PlaceButton(*piece);
    ASSERT_NE(button, nullptr);
    ButtonStyleListWidget* list = window->buttonStyleList;
    ClickEmptySheet();
    PickButton(*button);
    ASSERT_TRUE(button->IsSelected()) << "the click picked the button";
    // Each row's assign button, shown or not.
    const auto assignShown = [list] {
        std::vector<bool> shown;
        for (ButtonStyleItemWidget* row : list->GetRows())
            shown.push_back(row->pushButtonAssign->isVisible());
        return shown;
    };
    struct Step
    {
        const char* name;
        QAction* tool;
        bool assignable;
    };
    for (const Step& step : {Step{"picked", nullptr, true}, Step{"Fasten Button", window->ui.actionButton_Lock, false},
                             Step{"Select/Move Button", window->ui.actionEdit_Button_Button_Hole, true}}) {
        SCOPED_TRACE(step.name);
        if (step.tool != nullptr)
            ASSERT_NO_FATAL_FAILURE(ChooseFromToolBar(step.tool));
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->pushButtonAssign->isVisible(); }));
        ASSERT_TRUE(button->IsSelected()) << "the button stays picked";
        EXPECT_EQ(list->pushButtonAssign->isEnabled(), step.assignable);
        EXPECT_EQ(assignShown(), std::vector<bool>(list->GetRows().size(), step.assignable));
    }
    ExpectNoBox();
}

} // namespace buttons_in_the_windows_test
