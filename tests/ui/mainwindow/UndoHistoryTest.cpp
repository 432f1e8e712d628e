// The undo history on the started program, walked with real events: what one action changes, one
// undo takes back and one redo does again, on a garment drawn in the session and on one opened from
// a file; and the history of a garment begins where it was opened or made.
#include "GarmentOnScreen.h"

#include "engine/cloth/ClothController.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLListItemWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace undo_history_test {

using namespace Velira;

// The lowest and highest corner of the piece's outline in the 2D window, millimetres.
std::pair<vec2, vec2> Bounds(const Pattern& piece)
{
    std::vector<vec2> outline;
    piece.GetOutlinePolygon(outline);
    vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return {low, high};
}

class UndoHistory : public garment_on_screen::GarmentOnScreen
{
protected:
    // Ctrl+Z or Ctrl+Y with the mouse over the 2D window, the frame active as after a click.
    void Key(Qt::Key key)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::mouseMove(sheet, sheet->rect().center());
        PressKey(key, Qt::ControlModifier);
        QTest::qWait(100);
    }
    vec3 SheetEye() const { return editor->camera->GetEye(); }

    // What a person can tell of the work: each piece's outline and pins, its cloth's vertices, the
    // seams, and the names the object browser's fabric and stitch style lists show, row by row.
    struct Work
    {
        std::vector<std::vector<vec2>> outlines;
        std::vector<int> pins;
        std::vector<std::vector<float>> cloth;
        std::size_t seams = 0;
        QStringList fabricRows;
        QStringList styleRows;
    };
    Work Take() const
    {
        Work work;
        for (const Pattern* piece : editor->patterns) {
            work.outlines.emplace_back();
            piece->GetOutlinePolygon(work.outlines.back());
            int pins = piece->Pins != nullptr ? int(piece->Pins->size()) : 0;
            for (const Line* line : piece->m_LineList)
                pins += line != nullptr ? int(line->m_Pins.size()) : 0;
            work.pins.push_back(pins);
            work.cloth.push_back(piece->positions3D);
        }
        work.seams = editor->seamLinePairs.size();
        const auto rows = [](QWidget* list) {
            QStringList names;
            for (const VLListItemWidget* row : list->findChildren<VLListItemWidget*>())
                if (row->isVisibleTo(list))
                    names.push_back(row->Name != nullptr ? row->Name->text() : QString());
            return names;
        };
        QList<FabricItemWidget*> fabrics = window->fabricList->findChildren<FabricItemWidget*>();
        std::sort(fabrics.begin(), fabrics.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        for (const FabricItemWidget* row : fabrics)
            if (row->isVisibleTo(window->fabricList))
                work.fabricRows.push_back(row->GetFabric() != nullptr ? row->GetFabric()->GetName() : QString());
        work.styleRows = rows(window->topStitchStyleList);
        return work;
    }
    // The two works are the same to the eye: equal outlines, pins, seams and rows, and cloth
    // vertices within a tenth of a millimetre.
    static void ExpectSame(const Work& now, const Work& expected, const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(now.seams, expected.seams);
        EXPECT_EQ(now.pins, expected.pins);
        EXPECT_EQ(now.fabricRows.join(QStringLiteral(" | ")).toStdString(),
                  expected.fabricRows.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(now.styleRows.join(QStringLiteral(" | ")).toStdString(),
                  expected.styleRows.join(QStringLiteral(" | ")).toStdString());
        ASSERT_EQ(now.outlines.size(), expected.outlines.size());
        for (std::size_t i = 0; i < now.outlines.size(); ++i) {
            ASSERT_EQ(now.outlines[i].size(), expected.outlines[i].size()) << "piece " << i;
            for (std::size_t k = 0; k < now.outlines[i].size(); ++k)
                EXPECT_LT(Length(now.outlines[i][k] - expected.outlines[i][k]), 0.01f) << "piece " << i;
            ASSERT_EQ(now.cloth[i].size(), expected.cloth[i].size()) << "piece " << i;
            float apart = 0.f;
            for (std::size_t k = 0; k < now.cloth[i].size(); ++k)
                apart = std::max(apart, std::abs(now.cloth[i][k] - expected.cloth[i][k]));
            EXPECT_LT(apart, 0.1f) << "piece " << i << "'s cloth";
        }
    }

    // Two 300 x 400 rectangles side by side, the right side of the left one sewn to the left side of
    // the right one with segment sewing.
    void DrawSewnPair()
    {
        Pattern* left = DrawRectangle(sheet->rect().center() - QPoint(sheet->width() / 5, 0), 300, 400);
        Pattern* right = DrawRectangle(sheet->rect().center() + QPoint(sheet->width() / 5, 0), 300, 400);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        Sew(Bounds(*left).second.x, Bounds(*right).first.x, Bounds(*left).first.y + 250.f);
        ASSERT_EQ(editor->seamLinePairs.size(), 1u);
    }
    // Segment sewing: a click on the vertical edge at x, then on the one at otherX, both at height y.
    void Sew(float x, float otherX, float y)
    {
        Tool(window->ui.actionSegment_Sewing);
        for (const float at : {x, otherX}) {
            const QPoint pixel = OnSheet(vec2(at, y));
            QTest::mouseMove(sheet, pixel + QPoint(0, 3));
            QTest::mouseMove(sheet, pixel);
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, pixel);
            QTest::qWait(50);
        }
        ClickTool(window->ui.action_PatternEdit);
        QTest::qWait(200);
    }
    // A row of the list (the object browser's tab showing it) clicked, as a person selects it.
    void ClickRow(QWidget* list, int row)
    {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        std::vector<VLListItemWidget*> rows;
        for (VLListItemWidget* item : list->findChildren<VLListItemWidget*>())
            if (item->isVisible())
                rows.push_back(item);
        std::sort(rows.begin(), rows.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        ASSERT_LT(std::size_t(row), rows.size());
        QTest::mouseClick(rows[std::size_t(row)]->Name, Qt::LeftButton);
        QTest::qWait(100);
    }
    // A header button of the list (ADD, COPY) clicked.
    void ClickListButton(QWidget* list, const QString& text)
    {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        QTest::qWait(50);
        for (QPushButton* button : list->findChildren<QPushButton*>())
            if (button->isVisible() && button->text().contains(text)) {
                QTest::mouseClick(button, Qt::LeftButton);
                QTest::qWait(150);
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    // The shown property page's line edit that holds the name, a new name typed into it and Return.
    void Rename(const QString& name, const QString& newName)
    {
        QLineEdit* field = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                if (edit->isVisible() && edit->text() == name)
                    field = edit;
            return field != nullptr;
        })) << "the Name row of "
            << name.toStdString();
        ScrollTo(field);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, newName);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::qWait(150);
    }
    // Pins over the middle of the piece with Pin (Box) in the 3D window.
    void PinBox(const Pattern& piece)
    {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionBox_Pinning_Tool);
        QTest::qWait(200);
        QWidget* stage = window->view3DWidget;
        const QPoint centre = OnStage(piece.GetMeshCentre3D());
        QTest::mouseMove(stage, centre - QPoint(30, 30));
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, centre - QPoint(30, 30));
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(stage, centre - QPoint(30, 30) + QPoint(10, 10) * step);
            QTest::qWait(30);
        }
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, 30));
        QTest::qWait(200);
    }
    // One tick of the 3D window, its timer held: the simulation steps once and the window draws.
    void Tick(int ticks = 1)
    {
        View3DBase* scene = window->GetView3D();
        for (int i = 0; i < ticks; ++i) {
            scene->frameDrawn = true;
            scene->Tick();
            window->StopView3DTimer();
            (void)QTest::qWaitFor([&] { return scene->frameDrawn; }, 20000);
        }
    }
    std::vector<std::vector<float>> Cloth() const
    {
        std::vector<std::vector<float>> cloth;
        for (const Pattern* piece : editor->patterns)
            cloth.push_back(piece->positions3D);
        return cloth;
    }
    // The largest distance, millimetres, between a vertex of the two clothes.
    static float Apart(const std::vector<std::vector<float>>& a, const std::vector<std::vector<float>>& b)
    {
        float apart = a.size() == b.size() ? 0.f : 1e9f;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i].size() != b[i].size())
                return 1e9f;
            for (std::size_t k = 0; k + 2 < a[i].size(); k += 3)
                apart = std::max(apart,
                                 Length(vec3(a[i][k] - b[i][k], a[i][k + 1] - b[i][k + 1], a[i][k + 2] - b[i][k + 2])));
        }
        return apart;
    }

    QString FabricName(int row) const
    {
        const QStringList rows = Take().fabricRows;
        return row < rows.size() ? rows[row] : QString();
    }
    QString StyleName(int row) const
    {
        const QStringList rows = Take().styleRows;
        return row < rows.size() ? rows[row] : QString();
    }
};

// A corner dragged up against the 2D window's right border pans the view while the drag lasts and
// no longer: after the release the view stays where the drag left it while the mouse goes to the
// 3D window and back, after undo and redo, and after File > New, so that the rectangles drawn in
// the middle of the 2D window then come into the 3D window in front of the avatar and not far to its
// side. After New, the steps undone and done again are those of the new garment only.
TEST_F(UndoHistory, ADragAtTheBorderPansOnlyWhileItLastsAndNewPiecesComeInFrontOfTheAvatar)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(sheet->rect().center(), 400, 500);
    ASSERT_NE(piece, nullptr);
    const auto [low, high] = Bounds(*piece);
    const QPoint corner = OnSheet(high);
    ASSERT_TRUE(sheet->rect().contains(corner));
    QTest::mouseMove(sheet, corner);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, corner);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Up a few pixels and into the band along the right border, where the view pans.
    DragOnSheet(corner, QPoint(sheet->width() - 6, corner.y() - 8));
    ASSERT_GT(editor->undoStack.size(), 0u);
    const vec3 released = SheetEye();

    QWidget* stage = window->view3DWidget;
    QTest::mouseMove(stage, stage->rect().center());
    QTest::qWait(400);
    QTest::mouseMove(sheet, sheet->rect().center());
    QTest::mouseMove(stage, stage->rect().center());
    QTest::qWait(400);
    EXPECT_NEAR(SheetEye().x, released.x, 0.01f) << "the view moved after the drag ended";
    EXPECT_NEAR(SheetEye().y, released.y, 0.01f);
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Z, Qt::Key_Y, Qt::Key_Y}) {
        Key(key);
        QTest::mouseMove(stage, stage->rect().center());
        QTest::qWait(100);
    }
    EXPECT_NEAR(SheetEye().x, released.x, 0.01f) << "the view moved during undo and redo";

    boxes.answer = MessageBoxResult::No;
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_NewFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.empty(); }));
    // The one question New asks: whether to save the work it replaces.
    ASSERT_EQ(boxes.shown.size(), 1u);
    boxes.shown.clear();
    EXPECT_EQ(editor->undoStack.size(), 0u) << "the new garment's history is empty";
    for (const int width : {150, 400}) {
        Pattern* drawn = DrawRectangle(sheet->rect().center() + QPoint(width / 4, 0), width, 400);
        ASSERT_NE(drawn, nullptr);
        // Dropped in front of the avatar, at the height of its placement, not beside it.
        EXPECT_LT(std::abs(drawn->GetMeshCentre3D().x), 500.f) << "the " << width << " mm piece";
    }
    ASSERT_EQ(editor->undoStack.size(), 2u);
    Key(Qt::Key_Z);
    Key(Qt::Key_Z);
    EXPECT_TRUE(editor->patterns.empty());
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Y);
    EXPECT_EQ(editor->patterns.size(), 2u) << "the third redo brings back nothing from before New";
    EXPECT_EQ(editor->curStackPos, 1);
    ExpectNoBox();
}

// The road of an opened garment: Pin (Box) on a piece, Select/Move, Space, the pinned patch
// dragged sideways while the drape runs, the drape let go on, Space. Ctrl+Z gives back the whole
// cloth as the press found it, not the pinned vertices alone with the rest stretched after them;
// Ctrl+Y the cloth as the drag left it.
TEST_F(UndoHistory, UndoingAPinsDragInTheDrapeGivesBackTheWholeClothOfThePress)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pair.zpac"));
    SaveAs(path);
    Open(path, false);
    ASSERT_EQ(editor->patterns.size(), 2u);
    Pattern* piece = editor->patterns.front();
    PinBox(*piece);
    ASSERT_FALSE(piece->Pins->empty()) << "pins on the piece";
    const Pin* pin = piece->Pins->front();
    UseCommand(window->ui.actionMove_Pattern);

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
    window->StopView3DTimer();
    ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "Space starts the drape";
    Tick(60);
    ClothController* cloth = Library::GetClothController();
    ASSERT_TRUE(cloth != nullptr && cloth->IsActive());

    QWidget* stage = window->view3DWidget;
    const auto pinAt = [&] {
        const std::size_t v = 3 * std::size_t(pin->vertexIndex);
        return vec3(piece->positions3D[v], piece->positions3D[v + 1], piece->positions3D[v + 2]);
    };
    const QPoint from = OnStage(pinAt());
    QTest::mouseMove(stage, from);
    const std::vector<std::vector<float>> atPress = Cloth();
    const int steps = editor->curStackPos;
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(stage, from + QPoint(10 * step, 0));
        Tick(3);
    }
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, from + QPoint(80, 0));
    const std::vector<std::vector<float>> atRelease = Cloth();
    ASSERT_GT(editor->curStackPos, steps) << "the drag is a step";
    EXPECT_GT(Apart(atRelease, atPress), 20.f) << "the drag moved the pinned patch";
    Tick(30);
    QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
    ASSERT_FALSE(window->ui.action_SimStop->isChecked()) << "Space stops the drape";

    Key(Qt::Key_Z);
    EXPECT_LT(Apart(Cloth(), atPress), 0.5f) << "the undo gives back the cloth of the press";
    Key(Qt::Key_Y);
    EXPECT_LT(Apart(Cloth(), atRelease), 0.5f) << "the redo gives back the cloth of the release";
    ExpectNoBox();
}

// One action of every kind is one undo step, on a garment drawn in the session and on the same
// garment saved and opened again: each row's action changes the work and marks it changed; one
// Ctrl+Z gives back the work as it was before (pieces, pins, seams, the cloth, the object browser's
// rows), one Ctrl+Y the work as the action left it.
TEST_F(UndoHistory, EveryActionIsOneStepThatUndoTakesBackAndRedoDoesAgain)
{
    struct Row
    {
        const char* name;
        // What a person does first and is no part of the action (selecting what it works on).
        std::function<void()> prepare;
        std::function<void()> act;
    };
    const auto nothing = [] {};
    const auto firstPiece = [this] { return editor->patterns.front(); };
    const Row rows[] = {
        {"a piece moved in 2D",
         [&] {
             const QPoint at = OnSheet(VeliraTest::Inside(*firstPiece()));
             QTest::mouseMove(sheet, at);
             QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
             QTest::qWait(QApplication::doubleClickInterval() + 50);
         },
         [&] {
             const QPoint at = OnSheet(VeliraTest::Inside(*firstPiece()));
             DragOnSheet(at, at + QPoint(0, 30));
         }},
        {"the other sides sewn in 2D", nothing,
         [&] {
             Sew(Bounds(*editor->patterns[0]).first.x, Bounds(*editor->patterns[1]).second.x,
                 Bounds(*editor->patterns[0]).first.y + 250.f);
         }},
        {"pins of Pin (Box) in 3D", nothing, [&] { PinBox(*firstPiece()); }},
        {"a drape", nothing,
         [&] {
             frame->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
             QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
             window->StopView3DTimer();
             ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "Space starts the drape";
             Tick(60);
             QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
             window->StartView3DTimer();
             ASSERT_FALSE(window->ui.action_SimStop->isChecked()) << "Space stops it";
         }},
        {"a fabric added", nothing, [&] { ClickListButton(window->fabricList, QStringLiteral("ADD")); }},
        {"a fabric renamed",
         [&] {
             window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
             QTest::qWait(50);
             FabricItemWidget* first = nullptr;
             for (FabricItemWidget* row : window->fabricList->findChildren<FabricItemWidget*>())
                 if (row->isVisible() && (first == nullptr || row->y() < first->y()))
                     first = row;
             ASSERT_NE(first, nullptr);
             QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
             QTest::qWait(100);
         },
         [&] { Rename(FabricName(0), QStringLiteral("Renamed fabric")); }},
        {"a stitch style added", nothing, [&] { ClickListButton(window->topStitchStyleList, QStringLiteral("ADD")); }},
        {"a stitch style copied", [&] { ClickRow(window->topStitchStyleList, 0); },
         [&] { ClickListButton(window->topStitchStyleList, QStringLiteral("COPY")); }},
        {"a stitch style renamed", [&] { ClickRow(window->topStitchStyleList, 0); },
         [&] { Rename(StyleName(0), QStringLiteral("Renamed style")); }},
    };

    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    QTemporaryDir folder;
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "drawn");
        if (opened) {
            const QString path = folder.filePath(QStringLiteral("pair.zpac"));
            SaveAs(path);
            Open(path, false);
            ASSERT_EQ(editor->patterns.size(), 2u);
            ASSERT_EQ(editor->seamLinePairs.size(), 1u);
            // The opened garment's history begins at the open: nothing to undo or redo yet.
            EXPECT_FALSE(editor->CanUndo());
            EXPECT_FALSE(editor->CanRedo());
        }
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            ClickTool(window->ui.action_PatternEdit);
            UseCommand(window->ui.actionMove_Pattern);
            Library::DeselectAll();
            row.prepare();
            const Work before = Take();
            editor->savedStackPos = editor->curStackPos;
            window->garmentModified = false;
            const int steps = editor->curStackPos;
            row.act();
            const Work done = Take();
            EXPECT_TRUE(window->IsModified()) << "the work is marked changed";
            ASSERT_EQ(editor->curStackPos, steps + 1) << "the action is one step";
            Key(Qt::Key_Z);
            ExpectSame(Take(), before, "undone");
            EXPECT_EQ(editor->curStackPos, steps) << "one undo takes back the whole action";
            Key(Qt::Key_Y);
            ExpectSame(Take(), done, "done again");
            Key(Qt::Key_Z);
            ExpectSame(Take(), before, "undone again");
        }
    }
    ExpectNoBox();
}

// Return in a fabric's Name row without a new name, or the name typed again, changes nothing and
// records no step: the next Ctrl+Z takes back the step before, here the fabric's ADD.
TEST_F(UndoHistory, AnEditThatChangesNothingIsNoStep)
{
    StartWithNewGarment(editor, sheet);
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::qWait(100);
    const QStringList rowsBefore = Take().fabricRows;
    ClickListButton(window->fabricList, QStringLiteral("ADD"));
    const QStringList added = Take().fabricRows;
    ASSERT_EQ(added.size(), rowsBefore.size() + 1);
    const int steps = editor->curStackPos;
    Rename(added.back(), added.back());
    EXPECT_EQ(editor->curStackPos, steps) << "the same name again is no step";
    Key(Qt::Key_Z);
    EXPECT_EQ(Take().fabricRows, rowsBefore) << "one Ctrl+Z takes back the ADD";
    ExpectNoBox();
}

} // namespace undo_history_test
