// Drops on the windows of the program as it starts: the title frame, the docks, the menus moved into
// the title bar. Each drag is a real one through Qt's drag manager, begun with the mouse on the row of
// a list or on another program's window of files, so that the drop arrives with its source, its
// payload and the OpenGL state the event loop leaves between events.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/solver/DeforTarvicRecords.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/librarybrowser/FinderFavoriteList.h"
#include "ui/librarybrowser/FinderListWidgetItem.h"
#include "ui/librarybrowser/FinderView.h"
#include "ui/librarybrowser/FinderViewFileProvider.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/views/QtView3D.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLListItemWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QOpenGLContext>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace started_program_drops_test {

QString BaseTexturePath(Fabric* fabric)
{
    const Material* face = fabric != nullptr ? fabric->GetMaterial(0) : nullptr;
    const Texture* base = face != nullptr ? face->FindTexture(Texture::kBaseTexture) : nullptr;
    return base != nullptr ? base->GetImagePath() : QString();
}

class StartedProgramDrops : public RunningProgram
{
protected:
    // A fabric of its own, added with the list's Add button.
    Fabric* AddFabric()
    {
        window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
        QTest::qWait(50);
        const std::size_t before = Library::Fabrics().size();
        QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
        return Library::Fabrics().size() == before + 1 ? Library::Fabrics().back() : nullptr;
    }
    // A button style file and a buttonhole style file, each with a look of its own, written into the
    // folder; each with the list it is dropped on and how a style shows it took the file's look.
    struct StyleFile
    {
        ButtonStyleListWidget* list;
        QString file;
        std::function<bool(const ButtonStyleBase&)> took;
    };
    void WriteStyleFiles(const QTemporaryDir& folder, std::vector<StyleFile>& files)
    {
        const QString buttonFile = folder.filePath(QStringLiteral("Horn.btn"));
        ButtonHeadStyle horn;
        horn.name = QStringLiteral("Horn");
        horn.sourceFile = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/trim/button-round.obj"));
        ASSERT_TRUE(horn.SaveToFile(buttonFile));
        const QString holeFile = folder.filePath(QStringLiteral("Keyhole.bth"));
        bool loaded = false;
        ButtonHoleStyle keyhole(GetProgramFolderPath() + QStringLiteral("Preset/Button/ButtonHole01.bth"), false, 0u,
                                loaded, false);
        ASSERT_TRUE(loaded);
        keyhole.name = QStringLiteral("Keyhole");
        keyhole.length = 23.f;
        ASSERT_TRUE(keyhole.SaveToFile(holeFile));
        files = {
            {window->buttonStyleList, buttonFile,
             [](const ButtonStyleBase& style) { return style.sourceFile.endsWith(QLatin1String("button-round.obj")); }},
            {window->buttonHoleStyleList, holeFile,
             [](const ButtonStyleBase& style) { return static_cast<const ButtonHoleStyle&>(style).length == 23.f; }},
        };
    }
    // A style of its own, added with the Add button of the style list, and the row that shows it.
    ButtonStyleItemWidget* AddStyle(ButtonStyleListWidget* list)
    {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        QTest::qWait(50);
        const std::size_t before =
            list->IsButtonMode() ? Library::MasterButtonStyles().size() : Library::MasterButtonHoleStyles().size();
        QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
        const ButtonStyleBase* added = nullptr;
        if (list->IsButtonMode() && Library::MasterButtonStyles().size() == before + 1)
            added = Library::MasterButtonStyles().back();
        else if (!list->IsButtonMode() && Library::MasterButtonHoleStyles().size() == before + 1)
            added = Library::MasterButtonHoleStyles().back();
        ButtonStyleItemWidget* row = nullptr;
        // A row that never shows is the null returned.
        (void)QTest::qWaitFor([&] {
            for (ButtonStyleItemWidget* item : list->findChildren<ButtonStyleItemWidget*>())
                if (added != nullptr && item->GetStyle() == added && item->isVisible())
                    row = item;
            return row != nullptr;
        });
        return row;
    }
    // Drags the files from a window of another program onto the widget.
    bool DragFiles(const QStringList& paths, QWidget* target, QPoint at,
                   const std::function<void()>& beforeRelease = {})
    {
        MainWindowScreen::FileDragSource files(paths);
        files.move(frame->geometry().topLeft() + QPoint(40, frame->height() - 140));
        files.show();
        if (!QTest::qWaitForWindowExposed(&files))
            return false;
        return MainWindowScreen::DragWithMouse(&files, QPoint(40, 40), target, at, beforeRelease);
    }
};

// A fabric of the fabric list, a fabric file and an image, dragged onto a piece in the 3D window,
// dress the piece under the mouse and select it, as they do in the 2D window: the drop's pick draws
// in the 3D window's own context, not in the one Qt left current to compose the windows.
TEST_F(StartedProgramDrops, FabricsAndImagesDroppedOnAPieceIn3DDressIt)
{
    Pattern* piece = DrawPiece(UpperSheet(), 70, 90);
    ASSERT_NE(piece, nullptr);
    View3DWidget* stage = window->view3DWidget;
    const QPoint onPiece = OnStage(piece->GetMeshCentre3D());
    ASSERT_TRUE(stage->rect().adjusted(5, 5, -5, -5).contains(onPiece)) << onPiece.x() << "," << onPiece.y();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Fabric corduroy(QStringLiteral("Corduroy"), false);
    // Unlike every fabric of the list, so that the file's fabric joins the list.
    corduroy.SetStretchWeft(777.f);
    const QString fabricFile = folder.filePath(QStringLiteral("Corduroy.zfab"));
    ASSERT_TRUE(corduroy.SaveToFile(fabricFile));
    const QString image = folder.filePath(QStringLiteral("weave.png"));
    QImage weave(16, 16, QImage::Format_RGB32);
    weave.fill(QColor(220, 30, 30));
    ASSERT_TRUE(weave.save(image));
    Fabric* listed = AddFabric();
    ASSERT_NE(listed, nullptr);

    struct Case
    {
        const char* what;
        std::function<bool()> drag;
        std::function<bool()> dressed;
    };
    const Case cases[] = {
        {"a fabric of the list",
         [&] {
             FabricItemWidget* row = FabricRow(listed);
             return row != nullptr && MainWindowScreen::DragWithMouse(row, row->rect().center(), stage, onPiece);
         },
         [&] { return piece->GetFabric() == listed; }},
        {"a fabric file", [&] { return DragFiles({fabricFile}, stage, onPiece); },
         [&] { return piece->GetFabric() != nullptr && piece->GetFabric()->GetStretchWeft() == 777.f; }},
        {"an image", [&] { return DragFiles({image}, stage, onPiece); },
         [&] { return BaseTexturePath(piece->GetFabric()) == image; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Library::DeselectAll();
        frame->activateWindow();
        QTest::qWait(100);
        // Between events Qt composes the windows in a context of its own.
        ASSERT_NE(QOpenGLContext::currentContext(), stage->context());
        ASSERT_TRUE(c.drag());
        EXPECT_TRUE(QTest::qWaitFor(c.dressed, 2000));
        EXPECT_TRUE(piece->IsSelected()) << "the drop selects the piece under the mouse";
    }
    ExpectNoBox();
    // The piece wears the image's red where the mouse let go.
    QTest::qWait(150);
    const QImage shot = ScreenShot(stage, QStringLiteral("started_program_image_dropped_in_3d"));
    ASSERT_EQ(shot.size(), stage->size());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 20);
    int red = 0;
    const QRect around(onPiece - QPoint(15, 15), QSize(31, 31));
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            red += shot.pixelColor(x, y).red() > shot.pixelColor(x, y).green() + 60 ? 1 : 0;
    EXPECT_GT(red, around.width() * around.height() / 2) << "the red weave on the piece about the mouse";
}

// A fabric of the list dragged onto a piece in the 2D window while the cloth drapes changes the
// piece's fabric and nothing else: one that carries a per-vertex value (as the older fabric files
// leave it) leaves the pressure the piece's own page gave it, in the piece and in the running solver,
// as one without does: the drop's undo step gives back all the drop changed.
TEST_F(StartedProgramDrops, AFabricDroppedDuringADrapeLeavesThePiecesPressureAsItsPageGaveIt)
{
    Pattern* piece = DrawPiece(UpperSheet(), 70, 90);
    ASSERT_NE(piece, nullptr);
    piece->SetPressure(40.f);
    Fabric* plain = AddFabric();
    Fabric* carrying = AddFabric();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(carrying, nullptr);
    carrying->physical.vertexValue = 0.5f;

    UseCommand(window->ui.action_SimStop);
    const auto stop = qScopeGuard([&] {
        if (window->ui.action_SimStop->isChecked())
            UseCommand(window->ui.action_SimStop);
    });
    ClothController* cloth = nullptr;
    const auto solverPressures = [&] {
        std::vector<float> pressures;
        if (cloth == nullptr)
            return pressures;
        const qint32 index = cloth->IndexOfPattern(piece);
        for (quint32 t = 0; t < piece->triangleCount; ++t) {
            const qint32 s = cloth->patterns.LookupTriangleIndex({index, static_cast<qint32>(t)});
            if (s >= 0)
                pressures.push_back(cloth->elements.triangleRecords[static_cast<std::size_t>(s)].pressure);
        }
        return pressures;
    };
    // The drape builds the solver on its first frames.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            cloth = Library::GetClothController();
            return !solverPressures().empty();
        },
        5000));
    for (const float pressure : solverPressures())
        ASSERT_EQ(pressure, 40.f);

    const QPoint onPiece = UpperSheet();
    struct Case
    {
        const char* what;
        Fabric* fabric;
        float pressure;
    };
    for (const Case& c :
         {Case{"a fabric without a vertex value", plain, 40.f}, Case{"a fabric with a vertex value", carrying, 40.f}}) {
        SCOPED_TRACE(c.what);
        FabricItemWidget* row = FabricRow(c.fabric);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(MainWindowScreen::DragWithMouse(row, row->rect().center(), window->view2DWidget, onPiece));
        ASSERT_TRUE(QTest::qWaitFor([&] { return piece->GetFabric() == c.fabric; }, 2000));
        ASSERT_EQ(Library::GetClothController(), cloth) << "the drape goes on";
        EXPECT_EQ(piece->Pressure, c.pressure);
        for (const float pressure : solverPressures())
            EXPECT_EQ(pressure, c.pressure);
    }
    ExpectNoBox();
}

// The assign arrow of a fabric's row gives the fabric to the selected pieces that take part in the
// drape: a selected piece that is hidden or deactivated keeps its own.
TEST_F(StartedProgramDrops, TheAssignArrowOfAFabricRowSkipsSelectedPiecesThatAreHiddenOrDeactivated)
{
    const QPoint middle = UpperSheet();
    Pattern* shown = DrawPiece(middle - QPoint(90, 0), 40, 60);
    Pattern* hidden = DrawPiece(middle, 40, 60);
    Pattern* deactivated = DrawPiece(middle + QPoint(90, 0), 40, 60);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(deactivated, nullptr);
    Fabric* own = shown->GetFabric();
    ASSERT_EQ(hidden->GetFabric(), own);
    ASSERT_EQ(deactivated->GetFabric(), own);
    // As the 3D window's Deactivate (Pattern Only) and the scene tree's eye leave them.
    deactivated->Active = false;
    deactivated->Frozen = false;
    ASSERT_TRUE(deactivated->IsDeactivated());
    hidden->SetVisible(false);
    Fabric* fabric = AddFabric();
    ASSERT_NE(fabric, nullptr);

    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, middle - QPoint(90, 0));
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::ShiftModifier, middle + QPoint(90, 0));
    hidden->Select();
    ASSERT_TRUE(shown->IsSelected());
    ASSERT_TRUE(deactivated->IsSelected());
    FabricItemWidget* row = FabricRow(fabric);
    ASSERT_NE(row, nullptr);
    QTest::mouseMove(row, row->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->pushButtonAssign->isVisible(); }, 2000));
    QTest::mouseClick(row->pushButtonAssign, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->GetFabric() == fabric; }, 2000));
    EXPECT_EQ(hidden->GetFabric(), own) << "a hidden piece keeps its fabric";
    EXPECT_EQ(deactivated->GetFabric(), own) << "a deactivated piece keeps its fabric";
    hidden->SetVisible(true);
    deactivated->Active = true;
    ExpectNoBox();
}

// A grab of the 3D window (the picture a save, a sketch page or a colorway keeps) leaves no OpenGL
// context current until Qt next composes the windows: an image dropped on a piece in the 2D window
// meanwhile becomes the piece's texture all the same, with no "Failed to create OpenGL texture.".
TEST_F(StartedProgramDrops, AnImageDroppedRightAfterAGrabOfThe3DWindowDressesThePiece)
{
    const QPoint onPiece = UpperSheet();
    Pattern* piece = DrawPiece(onPiece, 70, 90);
    ASSERT_NE(piece, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath(QStringLiteral("check.png"));
    QImage check(16, 16, QImage::Format_RGB32);
    check.fill(QColor(30, 200, 40));
    ASSERT_TRUE(check.save(image));

    QImage grabbed;
    bool released = false;
    ASSERT_TRUE(DragFiles({image}, window->view2DWidget, onPiece, [&] {
        window->GrabFrameImage(grabbed, false, false);
        released = QOpenGLContext::currentContext() == nullptr;
    }));
    ASSERT_FALSE(grabbed.isNull());
    ASSERT_TRUE(released) << "the grab left a context current: the case this test is about did not arise";
    ASSERT_TRUE(QTest::qWaitFor([&] { return BaseTexturePath(piece->GetFabric()) == image; }, 2000));
    const Texture* base = piece->GetFabric()->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base->GetImage(), nullptr);
    EXPECT_NE(base->GetImage()->m_TextureId, 0u) << "the image has its texture";
    ExpectNoBox();
}

// A style of the button or buttonhole list dropped on a placed button or buttonhole in the 2D window
// (on its placement mark) or in the 3D window goes to that trim, and so does a style file dropped on
// it in the 3D window. In 2D the trims have no outline, so the drop finds them by their marks, not as
// the piece under them; a style file dropped there is opened into its list.
TEST_F(StartedProgramDrops, ButtonStylesAndStyleFilesDroppedOnPlacedTrimsGoToThem)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    View3DWidget* stage = window->view3DWidget;
    View2DWidget* sheet = window->view2DWidget;
    const QPoint middle = OnStage(piece->GetMeshCentre3D());
    auto* button = dynamic_cast<ButtonHead*>(PlaceTrim(window->ui.actionCreate_Button, middle + QPoint(-25, -30)));
    ASSERT_NE(button, nullptr) << "the button tool placed a button on the piece";
    auto* hole = dynamic_cast<ButtonHole*>(PlaceTrim(window->ui.actionCreate_ButtonHole, middle + QPoint(25, 30)));
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ClickTool(window->ui.action_PatternEdit);
    const auto onSheet = [this](const ButtonBase& trim) {
        return OnSheet(trim.placements.front().point.GetGlobalPosition());
    };
    const auto onStage = [this](const ButtonBase& trim) {
        return OnStage(trim.placements.front().point.GetPosition3D());
    };

    // Beside the button's mark, nine pixels off its cross and its ring, the drop lands on the piece:
    // the style goes nowhere and the window says where it belongs.
    {
        const float pixel = Library::GetPatternEditor()->PixelTolerance(1.f);
        const vec2 centre = button->placements.front().point.GetGlobalPosition();
        vec2 beside = centre;
        for (float step = 1.f; step < 80.f; step += 0.25f) {
            const vec2 candidate = centre + vec2(step, step) * pixel;
            if (std::abs(button->DistanceTo(candidate, 0) / pixel - 9.f) < 0.5f) {
                beside = candidate;
                break;
            }
        }
        ASSERT_NE(beside, centre) << "no point nine pixels off the mark";
        ButtonStyleItemWidget* row = AddStyle(window->buttonStyleList);
        ASSERT_NE(row, nullptr);
        const Element* before = button->style;
        boxes.shown.clear();
        ASSERT_TRUE(MainWindowScreen::DragWithMouse(row, row->rect().center(), sheet, OnSheet(beside)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 2000)) << "no word of the drop";
        EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Please place on a 3D Button."));
        EXPECT_EQ(button->style, before);
        boxes.shown.clear();
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A button style with a model, so that the button it dresses stands out of the piece in 3D.
    const QString buttonFile = folder.filePath(QStringLiteral("Horn.btn"));
    {
        ButtonHeadStyle horn;
        horn.sourceFile = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/trim/button-round.obj"));
        ASSERT_TRUE(horn.SaveToFile(buttonFile));
    }
    const QString holeFile = folder.filePath(QStringLiteral("Keyhole.bth"));
    ASSERT_TRUE(QFile::copy(GetProgramFolderPath() + QStringLiteral("Preset/Button/ButtonHole01.bth"), holeFile));

    struct Case
    {
        const char* what;
        ButtonBase* trim;
        ButtonStyleListWidget* list; // a style of the list; none: the style file
        QWidget* window;
    };
    // In 3D the button is found by its model, which the style file's style has and a new style of
    // the list has not: the file comes first there.
    const Case cases[] = {
        {"a button style on the button in 2D", button, window->buttonStyleList, sheet},
        {"a buttonhole style on the buttonhole in 2D", hole, window->buttonHoleStyleList, sheet},
        {"a button style file on the button in 3D", button, nullptr, stage},
        {"a buttonhole style file on the buttonhole in 3D", hole, nullptr, stage},
        {"a button style on the button in 3D", button, window->buttonStyleList, stage},
        {"a buttonhole style on the buttonhole in 3D", hole, window->buttonHoleStyleList, stage},
    };
    const auto styleOf = [](const ButtonBase* trim) -> const Element* {
        if (const auto* placed = dynamic_cast<const ButtonHead*>(trim))
            return placed->style;
        return dynamic_cast<const ButtonHole*>(trim)->style;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool isButton = c.trim == static_cast<ButtonBase*>(button);
        const QPoint at = c.window == sheet ? onSheet(*c.trim) : onStage(*c.trim);
        ASSERT_TRUE(c.window->rect().contains(at));
        const Element* before = styleOf(c.trim);
        const Element* wanted = nullptr;
        if (c.list != nullptr) {
            ButtonStyleItemWidget* row = AddStyle(c.list);
            ASSERT_NE(row, nullptr);
            wanted = row->GetStyle();
            ASSERT_TRUE(MainWindowScreen::DragWithMouse(row, row->rect().center(), c.window, at));
        } else {
            ASSERT_TRUE(DragFiles({isButton ? buttonFile : holeFile}, c.window, at));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return styleOf(c.trim) != before; }, 2000)) << "the trim kept its style";
        if (wanted != nullptr)
            EXPECT_EQ(styleOf(c.trim), wanted);
        else
            EXPECT_EQ(styleOf(c.trim)->GetName(), isButton ? QStringLiteral("Horn") : QStringLiteral("Keyhole"))
                << "the file's style, named after the file";
        ExpectNoBox();
    }
    // A style file dropped on its trim in the 2D window is opened as File > Open opens it: its style
    // joins the list under the file's name, and the trim keeps its style.
    for (const auto& [what, trim, file, name] :
         {std::tuple{"a button style file on the button in 2D", static_cast<ButtonBase*>(button), buttonFile,
                     QStringLiteral("Horn")},
          std::tuple{"a buttonhole style file on the buttonhole in 2D", static_cast<ButtonBase*>(hole), holeFile,
                     QStringLiteral("Keyhole")}}) {
        SCOPED_TRACE(what);
        const bool isButton = trim == static_cast<ButtonBase*>(button);
        ButtonStyleListWidget* list = isButton ? window->buttonStyleList : window->buttonHoleStyleList;
        const auto styles = [isButton] {
            return isButton ? Library::MasterButtonStyles().size() : Library::MasterButtonHoleStyles().size();
        };
        const std::size_t stylesBefore = styles();
        const Element* before = styleOf(trim);
        const QPoint at = onSheet(*trim);
        ASSERT_TRUE(sheet->rect().contains(at));
        ASSERT_TRUE(DragFiles({file}, sheet, at));
        ASSERT_TRUE(QTest::qWaitFor([&] { return styles() == stylesBefore + 1; }, 2000)) << "no style opened";
        const ButtonStyleBase* opened =
            isButton ? static_cast<const ButtonStyleBase*>(Library::MasterButtonStyles().back())
                     : static_cast<const ButtonStyleBase*>(Library::MasterButtonHoleStyles().back());
        EXPECT_EQ(opened->GetName(), name) << "the file's style, named after the file";
        EXPECT_GE(list->GetIndexOfName(name), 0) << "the list shows it";
        EXPECT_EQ(styleOf(trim), before) << "the trim keeps its style";
        ExpectNoBox();
    }
    // The sheet with the piece and the marks of its trims.
    const QImage shot = ScreenShot(sheet, QStringLiteral("started_program_styles_dropped_on_trims"));
    ASSERT_EQ(shot.size(), sheet->size());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 5);
}

// The stitch-style list is a list of topstitch styles: a style dragged from it onto a topstitch in
// the 2D window (under a topstitch tool) goes to the topstitch, which the list then shows in use;
// a row's assign button gives its style to the selected topstitch; a stitch style file dropped on a
// row loads into that row's style.
TEST_F(StartedProgramDrops, TheStitchStyleListDragsAssignsAndTakesFiles)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    View2DWidget* sheet = window->view2DWidget;
    // A topstitch along the piece's upper edge, with the segment topstitch tool.
    const QPoint onEdge = UpperSheet() - QPoint(0, 100);
    UseCommand(window->ui.actionSegment_Stitching);
    // The tool lays the topstitch on the edge its hover lit up: the move reaches it first.
    VeliraTest::PointAt(sheet, onEdge);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTest::qWait(100);
    ASSERT_EQ(piece->m_ThickLineList.size(), 1u) << "the tool made a topstitch on the edge";
    ThickParametricLine* topstitch = piece->m_ThickLineList.front();

    VLTopStitchStyleListWidget* list = window->topStitchStyleList;
    ASSERT_FALSE(list->m_Library->empty());
    TopStitchStyleProperty* first = list->m_Library->front();
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    QTest::qWait(50);
    // The list shows the shipped styles from the start.
    int shown = 0;
    for (const TopStitchStyleProperty* style : *list->m_Library)
        shown += style != nullptr && style->IsVisible() ? 1 : 0;
    EXPECT_EQ(list->GetRowCount(), shown);
    const std::size_t before = list->m_Library->size();
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(list->m_Library->size(), before + 1);
    TopStitchStyleProperty* added = list->m_Library->back();
    const auto rowOf = [list](const TopStitchStyleProperty* style) -> VLListItemWidget* {
        for (int row = 0; row < list->GetRowCount(); ++row)
            if ((*list->m_Library)[std::size_t(list->GetEntryOfRow(row))] == style)
                return list->GetItem(row);
        return nullptr;
    };
    VLListItemWidget* row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = rowOf(added)) != nullptr && row->isVisible(); }));

    // The drag carries the style under the list's element type, which the 2D window takes.
    ASSERT_TRUE(MainWindowScreen::DragWithMouse(row, row->rect().center(), sheet, onEdge + QPoint(0, 4)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return topstitch->style == added; }, 2000)) << "the topstitch kept its style";
    ExpectNoBox();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = rowOf(added)) != nullptr && row->m_InUse; }))
        << "the row shows its style in use";

    // The first style's row gives its style back to the selected topstitch.
    VLListItemWidget* firstRow = rowOf(first);
    ASSERT_NE(firstRow, nullptr);
    ASSERT_TRUE(topstitch->IsSelected());
    ASSERT_TRUE(list->pushButtonAssign->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRow->pushButtonAssign->isVisible(); }));
    QTest::mouseClick(firstRow->pushButtonAssign, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return topstitch->style == first; }, 2000));

    // A stitch style file dropped on the added style's row loads into that style.
    const QString file = GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Multi_Stitch/Double_Topstitch.SEW");
    TopStitchStyleProperty read;
    ASSERT_TRUE(read.LoadFromFile(file));
    ASSERT_NE(read.CountStitchesInUse(), added->CountStitchesInUse());
    row = rowOf(added);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(DragFiles({file}, row, row->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return added->CountStitchesInUse() == read.CountStitchesInUse(); }, 2000));
    ExpectNoBox();
    const QImage shot = ScreenShot(list, QStringLiteral("started_program_stitch_style_list"));
    ASSERT_EQ(shot.size(), list->size());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 5);
}

// A stitch style file dropped on the row of a style that is not the selected one loads into that
// style, and the page shows the style that took the file, after the drop, its undo and its redo:
// the page went back to the selected style's, so the loaded style's stitches were not to be seen.
TEST_F(StartedProgramDrops, AStitchStyleFileDroppedOnAnotherStylesRowShowsThatStylesPage)
{
    // A piece on the avatar, whose cloth the garment's refresh after the load redraws.
    ASSERT_NE(DrawPiece(UpperSheet(), 80, 100), nullptr);
    VLTopStitchStyleListWidget* list = window->topStitchStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    QTest::qWait(50);
    const auto rowOf = [list](const TopStitchStyleProperty* style) -> VLListItemWidget* {
        for (int row = 0; row < list->GetRowCount(); ++row)
            if ((*list->m_Library)[std::size_t(list->GetEntryOfRow(row))] == style)
                return list->GetItem(row);
        return nullptr;
    };
    std::vector<TopStitchStyleProperty*> shown;
    for (TopStitchStyleProperty* style : *list->m_Library)
        if (style != nullptr && style->IsVisible() && rowOf(style) != nullptr)
            shown.push_back(style);
    ASSERT_GE(shown.size(), 2u) << "the list shows two styles";
    TopStitchStyleProperty* selected = shown.front();
    TopStitchStyleProperty* target = shown.back();
    VLListItemWidget* selectedRow = rowOf(selected);
    QTest::mouseClick(selectedRow, Qt::LeftButton, Qt::NoModifier, selectedRow->rect().center());
    ASSERT_TRUE(selected->IsSelected());
    ASSERT_FALSE(target->IsSelected());
    // The page of the style page; the styles it edits.
    const auto pageStyles = [this]() -> std::vector<Element*> {
        for (TopStitchStylePropertyWidget* page : window->findChildren<TopStitchStylePropertyWidget*>())
            if (page->isVisible())
                return page->GetTargetElements();
        return {};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageStyles() == std::vector<Element*>{selected}; }))
        << "the click shows the selected style's page";

    const QString file = GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Multi_Stitch/Double_Topstitch.SEW");
    TopStitchStyleProperty read;
    ASSERT_TRUE(read.LoadFromFile(file));
    const QString ownName = target->GetName();
    ASSERT_NE(ownName, read.GetName());
    VLListItemWidget* targetRow = rowOf(target);
    ASSERT_NE(targetRow, nullptr);
    ASSERT_TRUE(DragFiles({file}, targetRow, targetRow->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return target->GetName() == read.GetName(); }, 2000))
        << "the style took the file";
    QTest::qWait(100);
    EXPECT_EQ(pageStyles(), std::vector<Element*>{target}) << "the page shows the style that took the file";
    EXPECT_TRUE(target->IsSelected()) << "the drop picks the style it loads into";
    EXPECT_TRUE(target->IsFixed()) << "as the current style, as a click on its row does";
    EXPECT_FALSE(selected->IsSelected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return (targetRow = rowOf(target)) != nullptr; }));
    EXPECT_TRUE(targetRow->m_Selected) << "its row shows it picked";
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar,
                                         undo ? window->ui.action_EditUndo : window->ui.action_EditRedo);
        QTest::qWait(100);
        EXPECT_EQ(target->GetName(), undo ? ownName : read.GetName());
        EXPECT_EQ(pageStyles(), std::vector<Element*>{target}) << "the page shows the style the file went to";
    }
    // The load undone, then the pick: the style picked before is picked again with its page.
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    EXPECT_EQ(target->GetName(), ownName);
    EXPECT_TRUE(selected->IsSelected() && selected->IsFixed()) << "the style picked before is picked again";
    EXPECT_FALSE(target->IsSelected());
    EXPECT_EQ(pageStyles(), std::vector<Element*>{selected});
    ExpectNoBox();
}

// Style files dropped on the stitch style list below its rows that bring nothing, one that does not
// load and a preset saved from a style the list shows, leave the style clicked last the current one:
// its row keeps the fix mark, no other row gets it, the list keeps its rows and no undo step is made.
TEST_F(StartedProgramDrops, StyleFilesThatBringNothingLeaveTheCurrentStyleCurrent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    VLTopStitchStyleListWidget* list = window->topStitchStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    QTest::qWait(50);
    ASSERT_GE(list->GetRowCount(), 2);
    // The last row's style, not the first: a drop that drops the current style makes the first one
    // current.
    VLListItemWidget* row = list->GetItem(list->GetRowCount() - 1);
    ASSERT_NE(row, nullptr);
    TopStitchStyleProperty* picked = (*list->m_Library)[std::size_t(list->GetEntryOfRow(list->GetRowCount() - 1))];
    ASSERT_NE(picked, list->m_Library->front());
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->m_Library->GetFixedElement() == picked; }))
        << "the click made the style current";
    const QString damaged = folder.filePath(QStringLiteral("Damaged.sst"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("garbage\n");
    }
    // Named as the style, as the page's Save names it: the name a preset loads with.
    const QString copy = folder.filePath(picked->name + QStringLiteral(".sst"));
    ASSERT_TRUE(picked->SaveToFile(copy));
    boxes.shown.clear();
    const QStringList names = ListedRows(list);
    const std::size_t styles = list->m_Library->size();
    const int position = Library::GetPatternEditor()->curStackPos;
    const auto fixedRows = [list] {
        QStringList fixed;
        for (int r = 0; r < list->GetRowCount(); ++r)
            if (VLListItemWidget* item = list->GetItem(r); item != nullptr && item->isVisible() && item->m_Fixed)
                fixed << item->Name->text();
        return fixed;
    };
    ASSERT_EQ(fixedRows(), QStringList{picked->name});

    // The damaged file is told by its reader; the copy, rightly not added, says nothing.
    for (const auto& [file, boxesShown] : {std::pair{damaged, std::size_t(1)}, std::pair{copy, std::size_t(0)}}) {
        SCOPED_TRACE(file.toStdString());
        const QPoint below(list->width() / 2, list->height() - 20);
        ASSERT_TRUE(DragFiles({file}, list, below));
        QTest::qWait(100);
        EXPECT_EQ(boxes.shown.size(), boxesShown);
        boxes.shown.clear();
        EXPECT_EQ(list->m_Library->GetFixedElement(), picked) << "the clicked style stays current";
        EXPECT_EQ(fixedRows(), QStringList{picked->name}) << "its row keeps the fix mark";
        EXPECT_EQ(ListedRows(list), names);
        EXPECT_EQ(list->m_Library->size(), styles);
        EXPECT_EQ(Library::GetPatternEditor()->curStackPos, position) << "no undo step";
    }
}

// A topstitch made with the Segment Topstitch tool in the style ADD made current shows the style's
// use in the list at once: its row loses the delete button and ASSIGN turns on while the new line
// is selected. The tool's undo takes the line away, and the row offers its delete button again.
TEST_F(StartedProgramDrops, TheStitchStyleListFollowsATopstitchOfTheSegmentTool)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    VLTopStitchStyleListWidget* list = window->topStitchStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    QTest::qWait(50);
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    TopStitchStyleProperty* added = list->m_Library->back();
    ASSERT_EQ(list->m_Library->GetFixedElement(), added) << "ADD made the new style current";
    const auto rowOf = [list](const TopStitchStyleProperty* style) -> VLListItemWidget* {
        for (int r = 0; r < list->GetRowCount(); ++r)
            if ((*list->m_Library)[std::size_t(list->GetEntryOfRow(r))] == style)
                return list->GetItem(r);
        return nullptr;
    };
    VLListItemWidget* row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = rowOf(added)) != nullptr && row->isVisible(); }));
    ASSERT_TRUE(row->pushButtonDelete->isVisible()) << "a style no line uses can be deleted";
    ASSERT_FALSE(list->pushButtonAssign->isEnabled());

    View2DWidget* sheet = window->view2DWidget;
    const QPoint onEdge = UpperSheet() - QPoint(0, 100);
    UseCommand(window->ui.actionSegment_Stitching);
    VeliraTest::PointAt(sheet, onEdge); // the tool takes the edge its hover lit up
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTest::qWait(100);
    ASSERT_EQ(piece->m_ThickLineList.size(), 1u) << "the tool made a topstitch on the edge";
    ThickParametricLine* topstitch = piece->m_ThickLineList.front();
    ASSERT_EQ(topstitch->style, added) << "in the current style";
    ASSERT_TRUE(topstitch->IsSelected());
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    QTest::qWait(50);
    row = rowOf(added);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->pushButtonDelete->isVisible()) << "a style a line uses cannot be deleted";
    EXPECT_TRUE(row->m_InUse) << "the row shows the style on the selected line";
    EXPECT_TRUE(list->pushButtonAssign->isEnabled());

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    ASSERT_TRUE(piece->m_ThickLineList.empty()) << "the undo took the topstitch away";
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    QTest::qWait(50);
    row = rowOf(added);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->pushButtonDelete->isVisible()) << "no line uses the style any more";
    EXPECT_FALSE(row->m_InUse);
    ExpectNoBox();
}

// A style file dropped on a row of the button or buttonhole style list loads into that row's style,
// which keeps its own name: the file gives its look. The drop picks the row's style: it alone is
// selected, and it is the current style of its kind (another row was picked before; the drop left
// it so). A file of no style dropped on the list reads nothing and still lets go of what was picked
// (it was left selected).
TEST_F(StartedProgramDrops, AStyleFileDroppedOnAStyleRowLoadsIntoItAndTheStyleKeepsItsName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<StyleFile> cases;
    ASSERT_NO_FATAL_FAILURE(WriteStyleFiles(folder, cases));
    for (const StyleFile& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ButtonStyleItemWidget* row = AddStyle(c.list);
        ASSERT_NE(row, nullptr);
        ButtonStyleBase* style = row->GetStyle();
        const QString name = style->GetName();
        ASSERT_FALSE(c.took(*style));
        // Another style picked with a click on its row.
        ButtonStyleItemWidget* other = nullptr;
        for (ButtonStyleItemWidget* item : c.list->GetRows())
            if (item->GetStyle() != nullptr && item->GetStyle() != style)
                other = item;
        ASSERT_NE(other, nullptr);
        ButtonStyleBase* otherStyle = other->GetStyle();
        QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, other->rect().center());
        ASSERT_TRUE(otherStyle->IsSelected());
        ASSERT_FALSE(style->IsSelected());
        ASSERT_TRUE(DragFiles({c.file}, row, row->rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.took(*style); }, 2000)) << "the style took the file's look";
        EXPECT_EQ(style->GetName().toStdString(), name.toStdString()) << "the style keeps its name";
        EXPECT_TRUE(style->IsSelected()) << "the drop picks the row's style";
        EXPECT_FALSE(otherStyle->IsSelected());
        const ButtonStyleBase* current = c.list->IsButtonMode()
                                             ? static_cast<const ButtonStyleBase*>(Library::ButtonStyles().defaultStyle)
                                             : Library::ButtonHoleStyles().defaultStyle;
        EXPECT_EQ(current, style) << "and makes it the current style";
        ExpectNoBox();

        // A file of no style, dropped on the list below its rows.
        const QString notes = folder.filePath(QStringLiteral("notes.txt"));
        {
            QFile text(notes);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("no style");
        }
        ASSERT_TRUE(style->IsSelected());
        ASSERT_TRUE(DragFiles({notes}, c.list, QPoint(c.list->width() / 2, c.list->height() - 20)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !style->IsSelected(); }, 2000)) << "the drop lets go of the pick";
        ExpectNoBox();
    }
}

// A style file dropped on the row of a style that is selected beside the current one, as a file
// manager drops it: the file goes into the row's style, and the selection and the tick stay as
// they were. Only a style not selected yet is picked by the drop, and so made current; the drop
// moved the tick onto a selected style too.
TEST_F(StartedProgramDrops, AStyleFileDroppedOnASelectedStylesRowLeavesTheTickWhereItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<StyleFile> cases;
    ASSERT_NO_FATAL_FAILURE(WriteStyleFiles(folder, cases));
    for (const StyleFile& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ButtonStyleItemWidget* added = AddStyle(c.list);
        ASSERT_NE(added, nullptr);
        ButtonStyleBase* target = added->GetStyle();
        added = AddStyle(c.list);
        ASSERT_NE(added, nullptr);
        ButtonStyleBase* ticked = added->GetStyle();
        ASSERT_FALSE(c.took(*target));
        // The row of the style as the list shows it now.
        const auto rowOf = [&c](const ButtonStyleBase* style) {
            ButtonStyleItemWidget* row = nullptr;
            (void)QTest::qWaitFor([&] {
                for (ButtonStyleItemWidget* item : c.list->findChildren<ButtonStyleItemWidget*>())
                    if (item->GetStyle() == style && item->isVisible())
                        row = item;
                return row != nullptr;
            });
            return row;
        };
        const auto current = [&c]() -> const ButtonStyleBase* {
            if (c.list->IsButtonMode())
                return Library::ButtonStyles().defaultStyle;
            return Library::ButtonHoleStyles().defaultStyle;
        };
        ButtonStyleItemWidget* row = rowOf(target);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
        row = rowOf(ticked);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, Qt::ControlModifier, row->rect().center());
        ASSERT_TRUE(target->IsSelected() && ticked->IsSelected());
        ASSERT_EQ(current(), ticked) << "the Ctrl-click ticked its style";

        row = rowOf(target);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(DragFiles({c.file}, row, row->rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.took(*target); }, 2000)) << "the style took the file's look";
        EXPECT_TRUE(target->IsSelected());
        EXPECT_TRUE(ticked->IsSelected()) << "the drop keeps the selection";
        EXPECT_EQ(current(), ticked) << "the tick stays where it was";
        ExpectNoBox();
    }
}

// The asset folder's fabrics, one per physical preset the program ships, each read back as the
// preset's fabric in a colour of its own (only "Default" keeps the white of a new fabric). The
// library browser lists them with their pictures, reached from its Shoulder Pad favourite as a
// person goes up to the materials; one dragged from there onto a piece in the 2D window dresses it.
TEST_F(StartedProgramDrops, TheLibraryOffersAFabricForEachPresetAndOneDroppedOnAPieceDressesIt)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    const QString presets = GetProgramFolderPath() + QStringLiteral("Preset/Physical_Property/");
    const QString fabrics = GetAssetFolderPath() + QStringLiteral("Materials/Fabric/");
    const QStringList presetFiles = QDir(presets).entryList({QStringLiteral("*.PSP")}, QDir::Files, QDir::Name);
    ASSERT_GE(presetFiles.size(), 2);
    const Material defaults;
    for (const QString& presetFile : presetFiles) {
        SCOPED_TRACE(presetFile.toStdString());
        PatternPhysicalProperty preset;
        ASSERT_TRUE(preset.LoadFromFile(presets + presetFile));
        Fabric read(QString(), false);
        ASSERT_TRUE(read.LoadFromFile(fabrics + preset.name + QStringLiteral(".zfab")));
        EXPECT_EQ(read.physical.name, preset.name);
        EXPECT_TRUE(read.physical.IsEqual(preset)) << "the preset's physics";
        EXPECT_EQ(read.GetPhysicalPresetIndex(), read.GetPhysicalPresetNames().indexOf(preset.name));
        if (preset.name != QLatin1String("Default")) {
            EXPECT_NE(read.GetMaterial(0)->GetColor(), defaults.GetColor()) << "a colour of its own";
        }
    }
    ExpectNoBox();

    // Up from the Shoulder Pad favourite to the materials, then into the fabrics.
    Finder* finder = window->libraryBrowser;
    window->ShowLibrary();
    if (!window->libraryDock->isVisible())
        window->ShowLibrary();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->libraryDock->isVisible() && !finder->IsViewBusy(); }, 3000));
    FinderFavoriteList* favourites = finder->GetFavoriteList();
    int shoulderPad = -1;
    for (int i = 0; i < favourites->ItemCount(); ++i)
        if (favourites->ItemAt(i)->GetRecord().name == QLatin1String("Shoulder Pad"))
            shoulderPad = i;
    ASSERT_GE(shoulderPad, 0);
    QTest::mouseClick(favourites->ItemAt(shoulderPad), Qt::LeftButton);
    const auto item = [finder](const QString& name) -> FinderViewFileProvider* {
        for (auto* entry : finder->GetFolderView()->GetIconItems())
            if (entry->GetRecord().name == name)
                return entry;
        for (auto* entry : finder->GetFolderView()->GetListItems())
            if (entry->GetRecord().name == name)
                return entry;
        return nullptr;
    };
    const auto enter = [&](const QString& name) {
        FinderViewFileProvider* folder = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finder->IsViewBusy() && (folder = item(name)) != nullptr; }, 3000))
            << name.toStdString();
        QTest::mouseDClick(folder->GetPictureLabel(), Qt::LeftButton);
    };
    ASSERT_NO_FATAL_FAILURE(enter(QStringLiteral("..")));
    ASSERT_NO_FATAL_FAILURE(enter(QStringLiteral("Fabric")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !finder->IsViewBusy() && item(QStringLiteral("Denim.zfab")) != nullptr; }, 3000))
        << finder->GetCurrentFolderPath().toStdString();
    for (const QString& presetFile : presetFiles) {
        const QString name = QFileInfo(presetFile).completeBaseName() + QStringLiteral(".zfab");
        FinderViewFileProvider* entry = item(name);
        ASSERT_NE(entry, nullptr) << name.toStdString();
        EXPECT_TRUE(entry->GetPicture() != nullptr && !entry->GetPicture()->isNull())
            << name.toStdString() << " shows the swatch its file holds";
    }
    const QImage shot = ScreenShot(window->libraryDock, QStringLiteral("started_program_library_fabrics"));
    EXPECT_GT(DistinctColours(shot, shot.rect()), 20) << "the swatches are drawn";

    // Denim dragged from the library onto a piece.
    QWidget* sheet = window->view2DWidget;
    Pattern* piece = DrawPiece(UpperSheet(), 60, 80);
    ASSERT_NE(piece, nullptr);
    FinderViewFileProvider* denim = item(QStringLiteral("Denim.zfab"));
    ASSERT_NE(denim, nullptr);
    ASSERT_TRUE(MainWindowScreen::DragWithMouse(denim->GetPictureLabel(), denim->GetPictureLabel()->rect().center(),
                                                sheet, UpperSheet()));
    // The fabric takes the file's name, look and physics.
    ASSERT_TRUE(QTest::qWaitFor([&] { return piece->GetFabric()->GetName() == QLatin1String("Denim"); }, 3000))
        << piece->GetFabric()->GetName().toStdString();
    EXPECT_EQ(piece->GetFabric()->physical.name, QStringLiteral("Denim"));
    Fabric denimFile(QString(), false);
    ASSERT_TRUE(denimFile.LoadFromFile(fabrics + QStringLiteral("Denim.zfab")));
    EXPECT_EQ(piece->GetFabric()->GetMaterial(0)->GetColor(), denimFile.GetMaterial(0)->GetColor());
    ExpectNoBox();
}

// A new garment takes the pieces away and with them the shape a drop picked: the menus, which read
// the picked shape when they open, still open.
TEST_F(StartedProgramDrops, AfterANewGarmentTheMenusOpenThoughADropPickedAShape)
{
    Pattern* piece = DrawPiece(UpperSheet(), 60, 80);
    ASSERT_NE(piece, nullptr);
    View2DWidget* sheet = window->view2DWidget;
    const QPoint onEdge = UpperSheet() - QPoint(0, 80);
    UseCommand(window->ui.actionSegment_Stitching);
    // The tool lays the topstitch on the edge its hover lit up: the move reaches it first.
    VeliraTest::PointAt(sheet, onEdge);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTest::qWait(100);
    ASSERT_EQ(piece->m_ThickLineList.size(), 1u);
    VLTopStitchStyleListWidget* list = window->topStitchStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->GetRowCount() > 0 && list->GetItem(0)->isVisible(); }));
    VLListItemWidget* row = list->GetItem(0);
    ASSERT_TRUE(MainWindowScreen::DragWithMouse(row, row->rect().center(), sheet, onEdge + QPoint(0, 4)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return piece->m_ThickLineList.front()->style == list->m_Library->front(); }));
    ASSERT_NE(Library::GetPatternEditor()->m_PickedShape, nullptr) << "the drop picked a shape";

    boxes.answer = MessageBoxResult::No; // no saving of the piece
    ChooseFromFileMenu(window->ui.action_NewFile);
    QTest::qWait(100);
    boxes.shown.clear();
    EXPECT_TRUE(Library::GetPatternEditor()->patterns.empty());
    EXPECT_EQ(Library::GetPatternEditor()->m_PickedShape, nullptr);
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, window->ui.menu_Edit);
    EXPECT_TRUE(window->ui.menu_Edit->isVisible());
    MainWindowScreen::ClosePopups();
    ExpectNoBox();
}

} // namespace started_program_drops_test
