// The undo history on the started program, walked with real events: what one action changes, one
// undo takes back and one redo does again, on a garment drawn in the session and on one opened from
// a file; and the history of a garment begins where it was opened or made.
#include "GarmentOnScreen.h"
#include "OnTheAvatar.h"

#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/EditMode.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/undo/UnReFunctionAvatar.h"
#include "engine/view/View3DBase.h"
#include "support/GarmentMembers.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLListItemWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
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
    // seams and tacks, the names the object browser's fabric and stitch style lists show, row by
    // row, and the avatar's sizes, measures and tapes.
    struct Work
    {
        std::vector<std::vector<vec2>> outlines;
        std::vector<int> pins;
        std::vector<std::vector<float>> cloth;
        std::size_t seams = 0;
        std::size_t tacks = 0;
        QStringList fabricRows;
        QStringList styleRows;
        std::vector<float> body;
        std::vector<float> measures;
        std::size_t tapes = 0;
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
        work.tacks = editor->bastings.size();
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
        if (const AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot()) {
            work.body = avatar->body.lengths;
            work.body.insert(work.body.end(), avatar->body.widths.begin(), avatar->body.widths.end());
            for (const Measure* measure : avatar->measures)
                work.measures.insert(work.measures.end(), measure->lengths.begin(), measure->lengths.end());
            work.tapes = avatar->avatarTapes.size();
        }
        return work;
    }
    // How the two works differ to the eye: outlines, pins, seams, tacks, rows, tapes, the avatar's
    // sizes and measures beyond a hundredth of a millimetre, cloth vertices beyond a tenth. Empty
    // when they are the same.
    static QStringList Differences(const Work& now, const Work& expected)
    {
        QStringList differences;
        const auto apart = [](const auto& a, const auto& b, float within) {
            if (a.size() != b.size())
                return true;
            for (std::size_t k = 0; k < a.size(); ++k) {
                const auto d = a[k] - b[k];
                if constexpr (std::is_same_v<decltype(d), const float>) {
                    if (std::abs(d) >= within)
                        return true;
                } else if (Length(d) >= within) {
                    return true;
                }
            }
            return false;
        };
        const auto differ = [&](bool different, const QString& what) {
            if (different)
                differences.push_back(what);
        };
        differ(now.seams != expected.seams,
               QStringLiteral("seams %1 instead of %2").arg(now.seams).arg(expected.seams));
        differ(now.tacks != expected.tacks,
               QStringLiteral("tacks %1 instead of %2").arg(now.tacks).arg(expected.tacks));
        differ(now.tapes != expected.tapes,
               QStringLiteral("tapes %1 instead of %2").arg(now.tapes).arg(expected.tapes));
        differ(now.pins != expected.pins, QStringLiteral("pins"));
        differ(now.fabricRows != expected.fabricRows, QStringLiteral("fabric rows ") + now.fabricRows.join(" | ") +
                                                          QStringLiteral(" instead of ") +
                                                          expected.fabricRows.join(" | "));
        differ(now.styleRows != expected.styleRows, QStringLiteral("stitch style rows ") + now.styleRows.join(" | ") +
                                                        QStringLiteral(" instead of ") +
                                                        expected.styleRows.join(" | "));
        differ(apart(now.body, expected.body, 0.01f), QStringLiteral("the avatar's sizes"));
        differ(apart(now.measures, expected.measures, 0.01f), QStringLiteral("the avatar's measures"));
        differ(now.outlines.size() != expected.outlines.size(),
               QStringLiteral("pieces %1 instead of %2").arg(now.outlines.size()).arg(expected.outlines.size()));
        for (std::size_t i = 0; i < now.outlines.size() && i < expected.outlines.size(); ++i) {
            differ(apart(now.outlines[i], expected.outlines[i], 0.01f), QStringLiteral("piece %1's outline").arg(i));
            if (!apart(now.cloth[i], expected.cloth[i], 0.1f))
                continue;
            // How far: a mesh of another vertex count, or the largest distance of a vertex.
            differences.push_back(now.cloth[i].size() != expected.cloth[i].size()
                                      ? QStringLiteral("piece %1's cloth (%2 vertices instead of %3)")
                                            .arg(i)
                                            .arg(now.cloth[i].size() / 3)
                                            .arg(expected.cloth[i].size() / 3)
                                      : QStringLiteral("piece %1's cloth (%2 mm apart at most)")
                                            .arg(i)
                                            .arg(double(Apart({now.cloth[i]}, {expected.cloth[i]})), 0, 'f', 2));
        }
        return differences;
    }
    // The work as a person sees it once the window has shown the undo or redo: the 3D window takes
    // the cloth of the step on its own refresh, which a busy machine may bring some events later.
    void ExpectSame(const Work& expected, const char* when) const
    {
        (void)QTest::qWaitFor([&] { return Differences(Take(), expected).empty(); }, 5000);
        EXPECT_EQ(Differences(Take(), expected).join(QStringLiteral("; ")).toStdString(), "") << when;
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
            // The tool sews the edge its hover lit up: the moves reach it before the click.
            VeliraTest::PointAt(sheet, pixel + QPoint(0, 3));
            VeliraTest::PointAt(sheet, pixel);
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
    // Pins over the middle of the piece with Pin (Box) in the 3D window, or with the box that many
    // pixels away from it.
    void PinBox(const Pattern& piece, QPoint away = {})
    {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionBox_Pinning_Tool);
        QTest::qWait(200);
        QWidget* stage = window->view3DWidget;
        const QPoint centre = OnStage(piece.GetMeshCentre3D()) + away;
        QTest::mouseMove(stage, centre - QPoint(30, 30));
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, centre - QPoint(30, 30));
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(stage, centre - QPoint(30, 30) + QPoint(10, 10) * step);
            QTest::qWait(30);
        }
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, 30));
        QTest::qWait(200);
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

    // Whether the 2D window as the screen shows it draws every seam: pixels of the seam's hue along
    // both of its lines (drawn over the outline, which darkens them).
    bool SeamsDrawn(const QString& name) const
    {
        const QImage shot = ScreenShot(sheet, name);
        for (const SeamLinePair* pair : editor->seamLinePairs)
            for (const SeamLine* side : {&pair->first, &pair->second}) {
                const auto* piece = dynamic_cast<const Pattern*>(side->shape);
                if (piece == nullptr || side->startLine == nullptr)
                    return false;
                const QColor colour = QColor::fromRgbF(side->m_Color.x, side->m_Color.y, side->m_Color.z);
                for (const float share : {0.3f, 0.7f}) {
                    const QPoint at =
                        OnSheet(piece->GetGlobalMatrix().TransformPoint(side->startLine->GetPointAt(share)));
                    bool found = false;
                    for (int dy = -3; dy <= 3 && !found; ++dy)
                        for (int dx = -3; dx <= 3 && !found; ++dx) {
                            const QPoint p = at + QPoint(dx, dy);
                            if (!shot.rect().contains(p))
                                continue;
                            const QColor pixel = shot.pixelColor(p);
                            const int hue = std::abs(pixel.hue() - colour.hue());
                            found = pixel.hsvSaturation() > 100 && std::min(hue, 360 - hue) < 20;
                        }
                    if (!found)
                        return false;
                }
            }
        return !editor->seamLinePairs.empty();
    }
    // The widest gap, millimetres, between the cloth along a seam's two lines: from each mesh point
    // of one line to the nearest of the other.
    static float SeamGap(const SeamLinePair& pair)
    {
        const auto points = [](const SeamLine& side) {
            std::vector<vec3> along;
            const auto* piece = dynamic_cast<const Pattern*>(side.shape);
            if (piece == nullptr || side.startLine == nullptr)
                return along;
            for (const quint32 v : side.startLine->m_MeshPointIndexes)
                if (3 * std::size_t(v) + 2 < piece->positions3D.size())
                    along.emplace_back(piece->positions3D[3 * v], piece->positions3D[3 * v + 1],
                                       piece->positions3D[3 * v + 2]);
            return along;
        };
        const std::vector<vec3> first = points(pair.first);
        const std::vector<vec3> second = points(pair.second);
        float gap = first.empty() || second.empty() ? 1e9f : 0.f;
        for (const vec3& p : first) {
            float nearest = 1e9f;
            for (const vec3& q : second)
                nearest = std::min(nearest, Length(p - q));
            gap = std::max(gap, nearest);
        }
        return gap;
    }

    // The sewn pair saved, opened, pinned with Pin (Box) on its first piece, Select/Move chosen and the
    // drape started with Space, 60 ticks in; the mouse brought to the first pin of the first piece,
    // whose pixel in the 3D window pinned becomes.
    void PinTheOpenedPairInTheDrape(QTemporaryDir& folder, QPoint& pinned)
    {
        StartWithNewGarment(editor, sheet);
        ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
        const QString path = folder.filePath(QStringLiteral("pair.zpac"));
        SaveAs(path);
        Open(path, false);
        ASSERT_EQ(editor->patterns.size(), 2u);
        const Pattern& piece = *editor->patterns.front();
        PinBox(piece);
        ASSERT_FALSE(piece.Pins->empty()) << "pins on the piece";
        UseCommand(window->ui.actionMove_Pattern);

        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        garmentAtDrapeStart = Cloth();
        QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
        window->StopView3DTimer();
        ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "Space starts the drape";
        Tick(60);
        ClothController* cloth = Library::GetClothController();
        ASSERT_TRUE(cloth != nullptr && cloth->IsActive());
        const Pin& pin = *piece.Pins->front();
        const std::size_t v = 3 * std::size_t(pin.vertexIndex);
        pinned = OnStage(vec3(piece.positions3D[v], piece.positions3D[v + 1], piece.positions3D[v + 2]));
        QTest::mouseMove(window->view3DWidget, pinned);
    }
    // What is selected, element by element.
    static std::vector<Element*> Selected()
    {
        SelectionList selection;
        Library::CollectSelectedElements(selection);
        std::vector<Element*> elements;
        for (const SelectedElement& entry : selection)
            elements.push_back(entry.GetElement());
        return elements;
    }
    // A drag in the 3D window while the drape runs: the press at the road's start, eight moves along
    // it with ticks of the drape between them, the release at its end; the drape let go on and
    // stopped with Space. The drag is one step that moved the cloth, with any selection its press
    // made, or the click before it that picked what it moves (the undo position before that click
    // given as steps): Ctrl+Z gives back the cloth of the press, Ctrl+Y the cloth of the release.
    void DragInTheDrapeAndUndo(const std::function<QPoint(int step)>& road, int steps = -2)
    {
        QWidget* stage = window->view3DWidget;
        const std::vector<std::vector<float>> atPress = Cloth();
        if (steps == -2)
            steps = editor->curStackPos;
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, road(0));
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(stage, road(step));
            Tick(3);
        }
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, road(8));
        const std::vector<std::vector<float>> atRelease = Cloth();
        ASSERT_EQ(editor->curStackPos, steps + 1) << "the drag is one step";
        EXPECT_GT(Apart(atRelease, atPress), 20.f) << "the drag moved the pinned patch";

        Tick(30);
        QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
        ASSERT_FALSE(window->ui.action_SimStop->isChecked()) << "Space stops the drape";
        Key(Qt::Key_Z);
        EXPECT_LT(Apart(Cloth(), atPress), 0.5f) << "the undo gives back the cloth of the press";
        Key(Qt::Key_Y);
        EXPECT_LT(Apart(Cloth(), atRelease), 0.5f) << "the redo gives back the cloth of the release";
    }

    // The cloth as PinTheOpenedPairInTheDrape found it when it started the drape.
    std::vector<std::vector<float>> garmentAtDrapeStart;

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
// Ctrl+Y the cloth as the drag left it. The press that picked the pins and the drag are one step:
// the next Ctrl+Z takes back the drape. The pick was a step of its own, whose Ctrl+Z changed
// nothing of the cloth.
TEST_F(UndoHistory, UndoingAPinsDragInTheDrapeGivesBackTheWholeClothOfThePress)
{
    QTemporaryDir folder;
    QPoint from;
    ASSERT_NO_FATAL_FAILURE(PinTheOpenedPairInTheDrape(folder, from));
    const std::vector<std::vector<float>> beforeTheDrape = garmentAtDrapeStart;
    const std::vector<Element*> selectedAtPress = Selected();
    ASSERT_NO_FATAL_FAILURE(DragInTheDrapeAndUndo([&](int step) { return from + QPoint(10 * step, 0); }));
    ASSERT_NE(Selected(), selectedAtPress) << "the press picked the pins";
    Key(Qt::Key_Z);
    EXPECT_EQ(Selected(), selectedAtPress) << "the undo gives back what was selected before the press";
    const std::vector<std::vector<float>> atPress = Cloth();
    Key(Qt::Key_Z);
    EXPECT_GT(Apart(Cloth(), atPress), 20.f) << "the next undo takes back the drape";
    EXPECT_LT(Apart(Cloth(), beforeTheDrape), 0.5f);
    ExpectNoBox();
}

// The pixels of the gizmo's red, green and blue axes and rings in the square of the given half
// size about the point of the 3D window's shot.
int GizmoPixels(const QImage& shot, const QPoint& at, int half)
{
    int count = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y)
        for (int x = at.x() - half; x <= at.x() + half; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const QColor c = shot.pixelColor(x, y);
            const int high = std::max({c.red(), c.green(), c.blue()});
            const int low = std::min({c.red(), c.green(), c.blue()});
            const int middle = c.red() + c.green() + c.blue() - high - low;
            count += high > 200 && middle < 70 ? 1 : 0;
        }
    return count;
}

// The same road with the Select/Move tool's gizmo: a click on a pin shows it, and its ring turns the
// pinned patch while the drape runs. The click and the turn are one step: Ctrl+Z gives back the
// whole cloth as the press on the ring found it and the selection from before the click, Ctrl+Y
// the cloth as the turn left it with the pins selected.
TEST_F(UndoHistory, UndoingAPinsTurnWithTheGizmoInTheDrapeGivesBackTheWholeClothOfThePress)
{
    QTemporaryDir folder;
    QPoint on;
    ASSERT_NO_FATAL_FAILURE(PinTheOpenedPairInTheDrape(folder, on));
    QWidget* stage = window->view3DWidget;
    const std::vector<Element*> beforeTheClick = Selected();
    const int steps = editor->curStackPos;
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, on);
    Tick(2);
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->gizmoShown) << "the click shows the gizmo";
    // The ring under the mouse lights up: the first place of the circle about the gizmo's middle
    // where it does.
    const QPoint middle = OnStage(tool->pickCenter);
    double angle = 0.;
    bool onRing = false;
    for (int degrees = 0; degrees < 360 && !onRing; degrees += 5) {
        angle = degrees * M_PI / 180.;
        QTest::mouseMove(stage, middle + QPoint(int(std::lround(Gizmo::kSize * std::cos(angle))),
                                                int(std::lround(Gizmo::kSize * std::sin(angle)))));
        QTest::qWait(20);
        onRing = tool->gizmo.IsRing();
    }
    ASSERT_TRUE(onRing) << "a ring of the gizmo lies about the pin";
    const auto along = [&](double turned) {
        return middle + QPoint(int(std::lround(Gizmo::kSize * std::cos(angle + turned))),
                               int(std::lround(Gizmo::kSize * std::sin(angle + turned))));
    };
    const std::vector<Element*> pins = Selected();
    ASSERT_FALSE(pins.empty()) << "the click selected the pins";
    ASSERT_NO_FATAL_FAILURE(DragInTheDrapeAndUndo([&](int step) { return along(0.1 * step); }, steps));
    EXPECT_EQ(Selected(), pins) << "done again";
    Key(Qt::Key_Z);
    EXPECT_EQ(Selected(), beforeTheClick) << "undone with the click";
    ExpectNoBox();
}

// The pin dragged with the gizmo in the drape: a piece draping, Pin (Box) on it, Select/Move, a click
// on a pin that shows the gizmo, the gizmo's move handle dragged, Space. The click and the drag are
// one step, so each Ctrl+Z takes something back the window shows: the first the drag (and the
// gizmo with the click), the second the pins, the third the drape. The click was a step of its
// own that only changed the selection, so that the second Ctrl+Z seemed to do nothing.
TEST_F(UndoHistory, EachUndoAfterAPinDraggedWithTheGizmoInTheDrapeTakesSomethingBack)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(sheet->rect().center(), 300, 400);
    ASSERT_NE(piece, nullptr);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const std::vector<std::vector<float>> beforeTheDrape = Cloth();
    QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
    window->StopView3DTimer();
    ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "Space starts the drape";
    Tick(20);
    PinBox(*piece);
    window->StopView3DTimer();
    Tick(10);
    ASSERT_FALSE(piece->Pins->empty()) << "pins on the draping piece";
    UseCommand(window->ui.actionMove_Pattern);
    window->StopView3DTimer();
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    QWidget* stage = window->view3DWidget;
    const auto pinPixel = [&] {
        const Pin& pin = *piece->Pins->front();
        const std::size_t v = 3 * std::size_t(pin.vertexIndex);
        return OnStage(vec3(piece->positions3D[v], piece->positions3D[v + 1], piece->positions3D[v + 2]));
    };
    const QPoint on = pinPixel();
    HoverStage(on);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, on);
    Tick(2);
    ASSERT_NE(dynamic_cast<Pin*>(tool->GetPickedElement()), nullptr) << "the click picks a pin";
    ASSERT_TRUE(tool->gizmoShown) << "and shows the gizmo";
    // The gizmo's move handle: the first place beside its middle that lights a move handle up.
    const QPoint middle = OnStage(tool->pickCenter);
    QPoint grip;
    bool onHandle = false;
    for (int d = 12; d <= int(Gizmo::kSize) && !onHandle; d += 4) {
        for (const QPoint& way : {QPoint(d, -d), QPoint(d, 0), QPoint(0, -d)}) {
            HoverStage(middle + way);
            if (tool->gizmo.IsMoveHandle()) {
                grip = middle + way;
                onHandle = true;
                break;
            }
        }
    }
    ASSERT_TRUE(onHandle) << "a move handle of the gizmo lies by the pin";
    const std::size_t pins = piece->Pins->size();
    const int steps = editor->curStackPos;
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, grip);
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(stage, grip + QPoint(10 * step, 0));
        Tick(3);
    }
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, grip + QPoint(80, 0));
    ASSERT_EQ(editor->curStackPos, steps) << "the drag and the click that picked the pin are one step";
    Tick(10);
    QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
    ASSERT_FALSE(window->ui.action_SimStop->isChecked()) << "Space stops the drape";
    const QPoint aside(stage->width() - 5, 5);
    const int half = int(Gizmo::kSize) + 15;
    HoverStage(aside);
    const QImage dragged = ScreenShot(stage, QStringLiteral("pin_gizmo_drag_dragged"));
    const std::vector<std::vector<float>> atRelease = Cloth();

    Key(Qt::Key_Z);
    EXPECT_GT(Apart(Cloth(), atRelease), 20.f) << "the first Ctrl+Z takes back the drag";
    EXPECT_EQ(piece->Pins->size(), pins);
    EXPECT_TRUE(Selected().empty()) << "and the click that picked the pin";
    HoverStage(aside);
    const QImage undone = ScreenShot(stage, QStringLiteral("pin_gizmo_drag_undone"));
    EXPECT_LT(GizmoPixels(undone, middle, half) + 100, GizmoPixels(dragged, OnStage(tool->pickCenter), half))
        << "the gizmo leaves the window with the click";
    const std::vector<std::vector<float>> atClick = Cloth();
    // The pins' red marks about the pinned patch.
    const auto pinMarks = [](const QImage& shot, const QPoint& at) {
        int count = 0;
        for (int y = at.y() - 40; y <= at.y() + 40; ++y)
            for (int x = at.x() - 60; x <= at.x() + 60; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QColor c = shot.pixelColor(x, y);
                count += c.red() > 180 && c.red() - c.green() > 50 && c.red() - c.blue() > 50 ? 1 : 0;
            }
        return count;
    };
    const QPoint patch = pinPixel();
    EXPECT_GT(pinMarks(undone, patch), 50) << "the window shows the pins";

    Key(Qt::Key_Z);
    EXPECT_TRUE(piece->Pins->empty()) << "the second Ctrl+Z takes the pins";
    EXPECT_LT(Apart(Cloth(), atClick), 0.5f);
    HoverStage(aside);
    EXPECT_LT(pinMarks(ScreenShot(stage, QStringLiteral("pin_gizmo_drag_unpinned")), patch), 10)
        << "the window no longer shows them";
    Key(Qt::Key_Z);
    EXPECT_LT(Apart(Cloth(), beforeTheDrape), 0.5f) << "the third takes back the drape";
    ExpectNoBox();
}

// A piece drawn in the 2D window and draped, pinned with Pin (Box) in the 3D window; Select/Move and
// a click on a pin show the gizmo on it. The Delete key takes the pins the click selected away and
// the gizmo with them: the tool had kept the deleted pin picked and selected, and its gizmo stood
// over the vertex where the pin had been. Ctrl+Z gives the pins back.
TEST_F(UndoHistory, DeletingAClickedPinTakesItsGizmoAway)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(sheet->rect().center(), 300, 400);
    ASSERT_NE(piece, nullptr);
    const std::vector<float> laidOut = piece->positions3D;
    ASSERT_NO_FATAL_FAILURE(Drape(12));
    ASSERT_GT(Apart({piece->positions3D}, {laidOut}), 20.f) << "the drape moved the piece";
    PinBox(*piece);
    ASSERT_FALSE(piece->Pins->empty()) << "pins on the piece";
    const std::size_t pins = piece->Pins->size();
    UseCommand(window->ui.actionMove_Pattern);
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    QWidget* stage = window->view3DWidget;
    const qint32 vertex = piece->Pins->front()->vertexIndex;
    const std::size_t v = 3 * std::size_t(vertex);
    const QPoint on = OnStage(vec3(piece->positions3D[v], piece->positions3D[v + 1], piece->positions3D[v + 2]));
    ASSERT_TRUE(stage->rect().contains(on)) << "the 3D window shows the pin";
    // The shots are taken with the mouse aside, where it lights nothing up.
    const QPoint aside(stage->width() - 5, 5);
    const int half = int(Gizmo::kSize) + 15;
    HoverStage(aside);
    const int unpicked = GizmoPixels(ScreenShot(stage, QStringLiteral("pin_delete_pinned")), on, half);

    ClickStage(on);
    ASSERT_NE(dynamic_cast<Pin*>(tool->GetPickedElement()), nullptr) << "the click picks a pin";
    ASSERT_TRUE(tool->gizmoShown && tool->CanShowGizmo()) << "and shows the gizmo on it";
    std::vector<qint32> selected;
    for (Element* element : Selected())
        if (const auto* pin = dynamic_cast<const Pin*>(element))
            selected.push_back(pin->vertexIndex);
    ASSERT_FALSE(selected.empty()) << "the click selected the pins";
    HoverStage(aside);
    const int picked = GizmoPixels(ScreenShot(stage, QStringLiteral("pin_delete_picked")), on, half);
    ASSERT_GT(picked, unpicked + 100) << "the window shows the gizmo";

    PressKey(Qt::Key_Delete);
    QTest::qWait(100);
    for (const qint32 at : selected)
        EXPECT_FALSE(piece->IsVertexPinned(at)) << "the pin of vertex " << at << " is deleted";
    EXPECT_LT(piece->Pins->size(), pins);
    EXPECT_EQ(tool->GetPickedElement(), nullptr) << "the tool lets go of the deleted pin";
    EXPECT_FALSE(tool->gizmoShown && tool->CanShowGizmo());
    HoverStage(aside);
    const int deleted = GizmoPixels(ScreenShot(stage, QStringLiteral("pin_delete_deleted")), on, half);
    EXPECT_LT(deleted, unpicked + 20) << "no gizmo stays where the pin was (" << picked << " with the gizmo)";

    Key(Qt::Key_Z);
    EXPECT_EQ(piece->Pins->size(), pins) << "Ctrl+Z gives the pins back";
    EXPECT_TRUE(piece->IsVertexPinned(vertex));
    ExpectNoBox();
}

// Pins on a piece that began to drape picked with a click of Select/Move, then Attach to Avatar from the pin's
// context menu: the attach puts the pins' vertices on the body, and the gizmo goes with them, and
// with Ctrl+Z and Ctrl+Y too. Its
// move handle dragged, the attached pins stay where they are and so does the gizmo, and the drape
// that follows keeps it on them: the gizmo stayed where the vertex had been before the attach, and
// a drag took it along with the mouse, away from the pins that did not move.
TEST_F(UndoHistory, TheGizmoOfAttachedPinsStaysOnThePins)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartWithNewGarment(editor, sheet);
    ASSERT_TRUE(HasAvatar()) << "the shipped avatar";
    Pattern* piece = DrawRectangle(sheet->rect().center(), 300, 400);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(Drape(4));
    PinBox(*piece);
    ASSERT_FALSE(piece->Pins->empty()) << "pins on the piece";
    UseCommand(window->ui.actionMove_Pattern);
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    QWidget* stage = window->view3DWidget;
    const auto pinnedAt = [&](const Pin& pin) {
        const std::size_t v = 3 * std::size_t(pin.vertexIndex);
        return vec3(piece->positions3D[v], piece->positions3D[v + 1], piece->positions3D[v + 2]);
    };
    // A click on a pin the window shows: the body may hide some of them.
    QPoint on;
    Pin* picked = nullptr;
    for (std::size_t i = 0; i < piece->Pins->size() && i < 12 && picked == nullptr; i += 3) {
        on = OnStage(pinnedAt(*(*piece->Pins)[i]));
        ClickStage(on);
        picked = dynamic_cast<Pin*>(tool->GetPickedElement());
    }
    ASSERT_NE(picked, nullptr) << "the click picks a pin";
    ASSERT_TRUE(tool->gizmoShown && tool->CanShowGizmo()) << "and shows the gizmo on it";
    const vec3 beforeAttach = pinnedAt(*picked);

    // A right click on the pin, then Attach to Avatar in its menu.
    HoverStage(on);
    QTest::mouseClick(stage, Qt::RightButton, Qt::NoModifier, on);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    })) << "the pin's menu";
    QAction* attach = window->ui.actionAttach_to_Avatar;
    ASSERT_TRUE(menu->actions().contains(attach) && attach->isVisible() && attach->isEnabled());
    QTest::mouseMove(menu, menu->actionGeometry(attach).center());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(attach).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked->attached; })) << "the pin is attached";
    ASSERT_GT(Length(pinnedAt(*picked) - beforeAttach), 5.f) << "the attach put the pin's vertex on the body";
    const auto onThePin = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_LT(Length(tool->pickCenter - pinnedAt(*picked)), 1.f) << "the gizmo's middle on the pin";
        const QPoint pin = OnStage(pinnedAt(*picked));
        const QPoint gizmo = OnStage(tool->pickCenter);
        EXPECT_LE((gizmo - pin).manhattanLength(), 3) << "in the window too";
    };
    ASSERT_TRUE(tool->gizmoShown && tool->CanShowGizmo()) << "the gizmo still shows";
    onThePin("attached");
    // Ctrl+Z lets the pin go, its vertex back where it was; Ctrl+Y attaches it again.
    Key(Qt::Key_Z);
    ASSERT_FALSE(picked->attached) << "Ctrl+Z lets go of the body";
    EXPECT_LT(Length(pinnedAt(*picked) - beforeAttach), 1.f);
    onThePin("let go by Ctrl+Z");
    Key(Qt::Key_Y);
    ASSERT_TRUE(picked->attached) << "Ctrl+Y attaches again";
    onThePin("attached again by Ctrl+Y");

    // The gizmo's move handle: the first place beside its middle that lights a move handle up.
    const QPoint middle = OnStage(tool->pickCenter);
    QPoint grip;
    bool onHandle = false;
    for (int d = 12; d <= int(Gizmo::kSize) && !onHandle; d += 4) {
        for (const QPoint& way : {QPoint(d, -d), QPoint(d, 0), QPoint(0, -d)}) {
            HoverStage(middle + way);
            if (tool->gizmo.IsMoveHandle()) {
                grip = middle + way;
                onHandle = true;
                break;
            }
        }
    }
    ASSERT_TRUE(onHandle) << "a move handle of the gizmo lies by the pin";
    const vec3 attachedAt = pinnedAt(*picked);
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, grip);
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(stage, grip + QPoint(10 * step, 0));
        QTest::qWait(20);
    }
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, grip + QPoint(80, 0));
    EXPECT_LT(Length(pinnedAt(*picked) - attachedAt), 1.f) << "the attached pin stays on the body";
    onThePin("dragged");

    ASSERT_NO_FATAL_FAILURE(Drape(10));
    onThePin("draped");
    ExpectNoBox();
}

// A piece picked in the 2D window and placed on the shipped avatar's Waist Front point with a click
// on the shown point in the 3D window, Select/Move being the tool: the gizmo stands on the placed
// piece. Ctrl+Z takes the piece back where it was, and the gizmo goes with it; so too after another
// point is chosen in the pattern page's Point Name row.
TEST_F(UndoHistory, UndoingAPlacementOnAnArrangementPointTakesTheGizmoBackWithThePiece)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(sheet->rect().center(), 300, 400);
    ASSERT_NE(piece, nullptr);
    Arrangement* waist = nullptr;
    for (Arrangement* point : Library::CurrentArrangements())
        if (point->GetName() == QStringLiteral("Waist Front"))
            waist = point;
    ASSERT_NE(waist, nullptr);
    const Pan* volume = Library::FindPanByName(waist->GetVolumeName());
    ASSERT_NE(volume, nullptr);
    UseCommand(window->ui.actionMove_Pattern);
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    QWidget* stage = window->view3DWidget;
    ClickStage(OnStage(piece->GetMeshCentre3D()));
    ASSERT_TRUE(piece->IsSelected()) << "the click picked the piece";
    const vec3 laidOut = piece->GetMeshCentre3D();

    QTest::mouseMove(stage, stage->rect().center());
    PressKey(Qt::Key_F, Qt::ShiftModifier);
    ASSERT_TRUE(window->ui.action_ShowArrangement->isChecked()) << "Shift+F shows the arrangement points";
    const Matrix4 surface =
        volume->GetSurfaceFrame(waist->positionX * volume->GetPerimeter(), waist->positionY * volume->height);
    const float out = waist->offset + 1.f;
    const vec3 local{surface.m[12] + surface.m[8] * out, surface.m[13] + surface.m[9] * out,
                     surface.m[14] + surface.m[10] * out};
    const Matrix4& w = volume->world;
    const QPoint at = OnStage(vec3{w.m[0] * local.x + w.m[4] * local.y + w.m[8] * local.z + w.m[12],
                                   w.m[1] * local.x + w.m[5] * local.y + w.m[9] * local.z + w.m[13],
                                   w.m[2] * local.x + w.m[6] * local.y + w.m[10] * local.z + w.m[14]});
    ASSERT_TRUE(stage->rect().contains(at));
    ClickStage(at);
    ASSERT_EQ(piece->arrangement.GetName(), waist->GetName()) << "the piece is on the point";
    const vec3 placed = piece->GetMeshCentre3D();
    ASSERT_GT(Length(placed - laidOut), 20.f);
    const auto gizmoOnPiece = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(tool->gizmoShown && tool->CanShowGizmo());
        EXPECT_LE((OnStage(tool->pickCenter) - OnStage(piece->GetMeshCentre3D())).manhattanLength(), 30)
            << "the gizmo on the piece";
    };
    gizmoOnPiece("placed");

    Key(Qt::Key_Z);
    ASSERT_LT(Length(piece->GetMeshCentre3D() - laidOut), 1.f) << "Ctrl+Z takes the piece back";
    gizmoOnPiece("undone");
    Key(Qt::Key_Y);
    ASSERT_LT(Length(piece->GetMeshCentre3D() - placed), 1.f) << "Ctrl+Y places it again";
    gizmoOnPiece("redone");

    // Another point chosen in the pattern page's Point Name row moves the piece there, the gizmo
    // with it; Ctrl+Z brings the piece back to Waist Front, and the gizmo comes back too.
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    QComboBox* names = page->GetArrangementPage()->GetPointCombo()->comboBox;
    const int other = names->currentIndex() == 0 ? 1 : 0;
    ASSERT_LT(other, names->count() - 1) << "a point other than Waist Front, not \"not assigned\"";
    ASSERT_NO_FATAL_FAILURE(ChooseItem(names, other));
    ASSERT_NE(piece->arrangement.GetName(), waist->GetName()) << "the row took the other point";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Length(piece->GetMeshCentre3D() - placed) > 20.f; }))
        << "the piece went to the other point";
    gizmoOnPiece("on the point chosen in the row");
    Key(Qt::Key_Z);
    ASSERT_EQ(piece->arrangement.GetName(), waist->GetName()) << "Ctrl+Z takes the row's choice back";
    ASSERT_LT(Length(piece->GetMeshCentre3D() - placed), 1.f) << "and the piece to Waist Front";
    gizmoOnPiece("the row's choice undone");
    ExpectNoBox();
}

// Whether the 2D window as the screen shows it draws the piece's outline lit up as selected: a
// yellow pixel beside the middle of each of its lines.
bool OutlineLitUp(const QImage& shot, const std::function<QPoint(const vec2&)>& onSheet, const Pattern& piece)
{
    for (const Line* line : piece.m_LineList) {
        const QPoint at = onSheet(piece.GetGlobalMatrix().TransformPoint(line->GetPointAt(0.5f)));
        bool lit = false;
        for (int dy = -3; dy <= 3 && !lit; ++dy)
            for (int dx = -3; dx <= 3 && !lit; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                const QColor pixel = shot.rect().contains(p) ? shot.pixelColor(p) : QColor();
                lit = pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 100;
            }
        if (!lit)
            return false;
    }
    return !piece.m_LineList.empty();
}

// A piece clicked in the 2D window, then Pin (Box) over it in the 3D window: the box's press drops
// the piece's selection, and the pins and that drop are one step. Ctrl+Z takes the pins back and
// the piece is selected again, its outline lit up in the 2D window; Ctrl+Y puts the pins back as the
// box left them. The drop was a step of its own below the pins', so that Ctrl+Z left the piece
// unselected.
TEST_F(UndoHistory, PinBoxOverASelectedPieceIsOneStepThatUndoTakesBackWithTheSelection)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    Pattern& piece = *editor->patterns.front();
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();
    const QPoint inside = OnSheet(VeliraTest::Inside(piece));
    QTest::mouseMove(sheet, inside);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ASSERT_TRUE(piece.IsSelected()) << "the click selects the piece";
    const auto onSheet = [this](const vec2& at) { return OnSheet(at); };
    ASSERT_TRUE(OutlineLitUp(ScreenShot(sheet, QStringLiteral("pin_box_selected")), onSheet, piece));
    const int steps = editor->curStackPos;

    PinBox(piece);
    ASSERT_FALSE(piece.Pins->empty()) << "pins on the piece";
    const std::size_t pins = piece.Pins->size();
    EXPECT_FALSE(piece.IsSelected()) << "the box's press dropped the piece's selection";
    EXPECT_EQ(editor->curStackPos, steps + 1) << "Pin (Box) is one step";
    Key(Qt::Key_Z);
    EXPECT_TRUE(piece.Pins->empty()) << "Ctrl+Z takes the pins back";
    EXPECT_TRUE(piece.IsSelected()) << "and selects the piece again";
    EXPECT_TRUE(OutlineLitUp(ScreenShot(sheet, QStringLiteral("pin_box_undone")), onSheet, piece));
    EXPECT_EQ(editor->curStackPos, steps);
    Key(Qt::Key_Y);
    EXPECT_EQ(piece.Pins->size(), pins) << "Ctrl+Y puts them back";
    EXPECT_FALSE(piece.IsSelected());
    ExpectNoBox();
}

// Of the pins given, those the 3D window's shot draws in the orange of selected pins about their
// vertex, and those it draws in the red of the others; the markers lie over the cloth half seen
// through, so that their colours come out lighter.
std::pair<int, int> PinsLitUp(const QImage& shot, const Pattern& piece, const std::vector<const Pin*>& pins,
                              const std::function<QPoint(const vec3&)>& onStage)
{
    int orange = 0;
    int red = 0;
    for (const Pin* pin : pins) {
        const std::size_t at = 3 * std::size_t(pin->vertexIndex);
        if (pin->vertexIndex < 0 || at + 2 >= piece.positions3D.size())
            continue;
        const QPoint centre =
            onStage(vec3(piece.positions3D[at], piece.positions3D[at + 1], piece.positions3D[at + 2]));
        bool lit = false;
        bool plain = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                if (!shot.rect().contains(p))
                    continue;
                const QColor c = shot.pixelColor(p);
                lit = lit || (c.red() - c.green() > 20 && c.green() - c.blue() > 25);
                plain = plain || (c.red() - c.green() > 40 && std::abs(c.green() - c.blue()) < 15);
            }
        orange += lit ? 1 : 0;
        red += plain && !lit ? 1 : 0;
    }
    return {orange, red};
}

// One piece drawn in the 2D window, Pin (Box) over its top in the 3D window (pins A, selected), a click on
// the empty background there (pins A let go of), Pin (Box) lower on the piece (pins B, selected).
// Each of the three is a step of its own: Ctrl+Z takes pins B away and leaves pins A drawn red, as
// the click left them; the next Ctrl+Z is the click's, drawing pins A orange again; the one after
// takes pins A away. The second box took in the click's step, so that its Ctrl+Z selected pins A
// again and no step was left for the click.
TEST_F(UndoHistory, APinBoxAfterAClickOnTheBackgroundLeavesTheClickItsOwnStep)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(sheet->rect().center(), 300, 400);
    ASSERT_NE(piece, nullptr);
    QWidget* stage = window->view3DWidget;
    const auto onStage = [this](const vec3& at) { return OnStage(at); };
    const auto pins = [&] {
        std::vector<const Pin*> all;
        if (piece->Pins != nullptr)
            all.assign(piece->Pins->begin(), piece->Pins->end());
        for (const Line* line : piece->m_LineList)
            if (line != nullptr)
                all.insert(all.end(), line->m_Pins.begin(), line->m_Pins.end());
        return all;
    };
    const auto selected = [](const std::vector<const Pin*>& some) {
        return int(std::count_if(some.begin(), some.end(), [](const Pin* pin) { return pin->IsSelected(); }));
    };
    // Waits until the 3D window draws nine in ten of the pins or more in the colour of selected pins
    // (orange) or of the others (red), and none of them in the other colour.
    const auto expectDrawn = [&](const std::vector<const Pin*>& some, bool lit, const char* when) {
        std::pair<int, int> drawn;
        const int most = int(some.size()) * 9 / 10;
        const auto shown = [&] {
            return lit ? drawn.first >= most && drawn.second == 0 : drawn.second >= most && drawn.first == 0;
        };
        QTest::mouseMove(sheet, sheet->rect().center());
        (void)QTest::qWaitFor(
            [&] {
                drawn = PinsLitUp(WidgetShots::FromScreen(stage, QStringLiteral("pin_box_after_click")), *piece, some,
                                  onStage);
                return shown();
            },
            5000);
        EXPECT_TRUE(shown()) << when << ": of " << some.size() << " pins " << drawn.first << " drawn orange, "
                             << drawn.second << " red";
    };
    const int start = editor->curStackPos;

    PinBox(*piece, QPoint(0, -45));
    const std::vector<const Pin*> first = pins();
    ASSERT_FALSE(first.empty()) << "pins A";
    const int a = int(first.size());
    ASSERT_EQ(selected(first), a);
    expectDrawn(first, true, "after the first box");

    ClickStage(QPoint(20, stage->height() - 20));
    ASSERT_EQ(selected(first), 0) << "the click on the background lets go of pins A";
    expectDrawn(first, false, "after the click on the background");

    PinBox(*piece, QPoint(0, 45));
    std::vector<const Pin*> second;
    for (const Pin* pin : pins())
        if (std::find(first.begin(), first.end(), pin) == first.end())
            second.push_back(pin);
    ASSERT_FALSE(second.empty()) << "pins B";
    EXPECT_EQ(selected(second), int(second.size()));
    EXPECT_EQ(selected(first), 0);
    EXPECT_EQ(editor->curStackPos, start + 3) << "the boxes and the click are three steps";

    Key(Qt::Key_Z);
    EXPECT_EQ(pins().size(), first.size()) << "Ctrl+Z takes pins B away";
    EXPECT_EQ(selected(first), 0) << "and leaves pins A as the click left them";
    expectDrawn(first, false, "after the first Ctrl+Z");
    EXPECT_EQ(editor->curStackPos, start + 2);

    Key(Qt::Key_Z);
    EXPECT_EQ(pins().size(), first.size()) << "the second Ctrl+Z is the click's";
    EXPECT_EQ(selected(first), a);
    expectDrawn(first, true, "after the second Ctrl+Z");

    Key(Qt::Key_Z);
    EXPECT_TRUE(pins().empty()) << "the third Ctrl+Z takes pins A away";
    EXPECT_EQ(editor->curStackPos, start);
}

// The road of an opened tube, two pieces sewn at both sides: Pin (Box) on its front in the 3D window,
// Ctrl+Z, Ctrl+Y and Ctrl+Y again with nothing left to redo, Select/Move, a drape. The seams stay in
// the garment throughout, and the undo and redos leave the 2D window's seam display as the pin tool
// left it: the tool hid the seams as pattern editing does after any tool of its own, and Show 2D
// Sewing shows them again. The drape pulls the sewn edges together.
TEST_F(UndoHistory, APinUndoneAndDoneAgainOnAnOpenedGarmentKeepsItsSeamsAndTheDrapeSewsThem)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    Sew(Bounds(*editor->patterns[0]).first.x, Bounds(*editor->patterns[1]).second.x,
        Bounds(*editor->patterns[0]).first.y + 250.f);
    ASSERT_EQ(editor->seamLinePairs.size(), 2u);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tube.zpac"));
    SaveAs(path);
    // Back in pattern editing after the sewing the seams are hidden; shown, they stay so through
    // the open.
    ASSERT_FALSE(window->ui.action_Show2DSeamLine->isChecked());
    UseCommand(window->ui.action_Show2DSeamLine);
    Open(path, false);
    ASSERT_EQ(editor->seamLinePairs.size(), 2u);
    QTest::qWait(200);
    EXPECT_TRUE(window->ui.action_Show2DSeamLine->isChecked());
    EXPECT_TRUE(SeamsDrawn(QStringLiteral("opened_tube"))) << "the opened tube's seams show in 2D";
    std::vector<float> gaps;
    for (const SeamLinePair* pair : editor->seamLinePairs)
        gaps.push_back(SeamGap(*pair));

    Pattern* front = editor->patterns.front();
    PinBox(*front);
    ASSERT_FALSE(front->Pins->empty());
    const std::size_t pins = front->Pins->size();
    const bool seamsShown = editor->m_Show2DSeamLine;
    const bool seamsDrawn = SeamsDrawn(QStringLiteral("tube_pinned"));
    for (const auto& [key, pinsLeft] :
         {std::pair{Qt::Key_Z, std::size_t(0)}, std::pair{Qt::Key_Y, pins}, std::pair{Qt::Key_Y, pins}}) {
        SCOPED_TRACE(key == Qt::Key_Z ? "Ctrl+Z" : "Ctrl+Y");
        Key(key);
        EXPECT_EQ(front->Pins->size(), pinsLeft);
        EXPECT_EQ(editor->seamLinePairs.size(), 2u);
        EXPECT_EQ(editor->m_Show2DSeamLine, seamsShown) << "the undo history leaves the display alone";
        EXPECT_EQ(SeamsDrawn(QStringLiteral("tube_undo_redo")), seamsDrawn);
    }

    UseCommand(window->ui.actionMove_Pattern);
    QTest::qWait(200);
    ASSERT_EQ(editor->GetEditMode(), EditMode::PatternEdit);
    EXPECT_FALSE(window->ui.action_Show2DSeamLine->isChecked()) << "the entry tells that the seams are hidden";
    EXPECT_FALSE(SeamsDrawn(QStringLiteral("tube_seams_hidden")));
    UseCommand(window->ui.action_Show2DSeamLine);
    QTest::qWait(200);
    EXPECT_TRUE(SeamsDrawn(QStringLiteral("tube_seams_shown"))) << "Show 2D Sewing shows both seams";

    ASSERT_NO_FATAL_FAILURE(Drape(80));
    ASSERT_EQ(editor->seamLinePairs.size(), 2u);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const float gap = SeamGap(*editor->seamLinePairs[i]);
        EXPECT_GT(gaps[i], 50.f) << "seam " << i << " begins open";
        EXPECT_LT(gap, 20.f) << "seam " << i << " is sewn by the drape";
    }
    EXPECT_EQ(front->Pins->size(), pins);
    ExpectNoBox();
}

// The road of a garment added to itself: the sewn pair pinned with Pin (Box), saved and opened, then
// File > Add > Garment of the same file. W held over a pin and a click with Select/Move take away
// that pin's group: the pins of one front only, not those of the other copy, whose file numbered its
// groups as the opened one did. Ctrl+Z gives them back.
TEST_F(UndoHistory, RemovingAPinGroupOfAnAddedGarmentLeavesThePinsOfTheWork)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    QTemporaryDir folder;
    const QString pair = folder.filePath(QStringLiteral("pair.zpac"));
    SaveAs(pair);
    Open(pair, false);
    ASSERT_EQ(editor->patterns.size(), 2u);
    PinBox(*editor->patterns.front());
    const std::size_t pins = editor->patterns.front()->Pins->size();
    ASSERT_GT(pins, 0u) << "pins on the front";
    const QString pinned = folder.filePath(QStringLiteral("pinned.zpac"));
    SaveAs(pinned);
    Open(pinned, false);
    Open(pinned, false, window->ui.action_FileMergeCloth);
    ASSERT_EQ(editor->patterns.size(), 4u) << "the added copy";
    const std::vector<int> both = Take().pins;
    EXPECT_EQ(both, (std::vector<int>{int(pins), 0, int(pins), 0}));

    UseCommand(window->ui.actionMove_Pattern);
    const Pattern& added = *editor->patterns[2];
    const Pin& pin = *added.Pins->front();
    const std::size_t v = 3 * std::size_t(pin.vertexIndex);
    const QPoint at = OnStage(vec3(added.positions3D[v], added.positions3D[v + 1], added.positions3D[v + 2]));
    QWidget* stage = window->view3DWidget;
    HoverStage(at);
    QTest::keyPress(stage, Qt::Key_W);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyRelease(stage, Qt::Key_W);
    QTest::qWait(100);
    // Either front may lie under the mouse: the copies lie on each other.
    const std::vector<int> left = Take().pins;
    EXPECT_EQ(left[0] + left[2], int(pins)) << "one front keeps its pins";
    EXPECT_EQ(left[0] * left[2], 0) << "the other front's group went";
    Key(Qt::Key_Z);
    EXPECT_EQ(Take().pins, both);
    ExpectNoBox();
}

// File > Add > Garment while segment sewing: the added pieces come in in pattern editing, selected
// by themselves; one Ctrl+Z takes the added garment away, pieces and cloth, and one Ctrl+Y brings it
// back.
TEST_F(UndoHistory, AGarmentAddedToTheWorkComesInSelectedAndOneUndoTakesItAway)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    QTemporaryDir folder;
    const QString pair = folder.filePath(QStringLiteral("pair.zpac"));
    SaveAs(pair);
    const Work work = Take();
    Tool(window->ui.actionSegment_Sewing);
    ASSERT_EQ(editor->GetEditMode(), EditMode::SegmentSewing);

    Open(pair, false, window->ui.action_FileMergeCloth);
    ASSERT_EQ(editor->patterns.size(), 4u) << "the added copy";
    const Work added = Take();
    EXPECT_TRUE(window->ui.action_PatternEdit->isChecked()) << "the tool bar shows pattern editing";
    EXPECT_EQ(editor->GetEditMode(), EditMode::PatternEdit);
    std::vector<bool> selected;
    for (const Pattern* piece : editor->patterns)
        selected.push_back(piece->IsSelected());
    EXPECT_EQ(selected, (std::vector<bool>{false, false, true, true})) << "the added pieces are the selection";

    Key(Qt::Key_Z);
    ExpectSame(work, "undone: the work as it was");
    Key(Qt::Key_Y);
    ExpectSame(added, "redone: the garment added again");
    ExpectNoBox();
}

// A garment opened while a tool of the 2D window's other modes is on comes in in pattern editing as
// that tool's Edit Pattern would leave the window: the old tool gone, the seams, topstitches and UV
// guides shown or hidden, the outline points drawn and the object browser page as pattern editing
// has them, the display entries saying so.
TEST_F(UndoHistory, AGarmentOpenedInAnotherToolComesInInPatternEditingAsEditPatternLeavesIt)
{
    struct Looks
    {
        int mode = -1;
        bool tool = false;
        bool seams = false;
        bool stitches = false;
        bool uvGuides = false;
        std::uint32_t pointBits = 0;
        QWidget* page = nullptr;
        bool seamsEntry = false;
        bool stitchesEntry = false;
        bool uvGuidesEntry = false;
    };
    const auto look = [this] {
        QTest::qWait(200);
        return Looks{editor->GetEditMode(),
                     editor->m_ToolAction != nullptr,
                     editor->m_Show2DSeamLine,
                     editor->m_ShowStitchLines,
                     editor->showUVGuide,
                     editor->m_DisplayFlags & 0x10Cu,
                     window->objectBrowserTabs->currentWidget(),
                     window->ui.action_Show2DSeamLine->isChecked(),
                     window->ui.actionShow_Stitch_Lines->isChecked(),
                     window->ui.actionShow_UVGuide->isChecked()};
    };
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pair.zpac"));
    SaveAs(path);
    const struct
    {
        const char* name;
        std::function<void()> choose;
    } rows[] = {
        {"Segment Sewing", [&] { Tool(window->ui.actionSegment_Sewing); }},
        {"Polygon", [&] { Tool(window->ui.action_PatternCreate); }},
        {"Edit UV", [&] { UseCommand(window->ui.actionEdit_UV); }},
        {"Pin (Box) in 3D",
         [&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionBox_Pinning_Tool); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.choose();
        ASSERT_NE(editor->GetEditMode(), EditMode::PatternEdit);
        ClickTool(window->ui.action_PatternEdit);
        const Looks editing = look();
        ASSERT_EQ(editing.mode, EditMode::PatternEdit);
        row.choose();
        ASSERT_NE(editor->GetEditMode(), EditMode::PatternEdit);
        Open(path, false);
        ASSERT_EQ(editor->patterns.size(), 2u);
        const Looks opened = look();
        EXPECT_EQ(opened.mode, editing.mode);
        EXPECT_EQ(opened.tool, editing.tool) << "the old mode's tool is gone";
        EXPECT_EQ(opened.seams, editing.seams);
        EXPECT_EQ(opened.stitches, editing.stitches);
        EXPECT_EQ(opened.uvGuides, editing.uvGuides);
        EXPECT_EQ(opened.pointBits, editing.pointBits) << "the points drawn";
        EXPECT_EQ(opened.page, editing.page) << "the object browser's page";
        EXPECT_EQ(opened.seamsEntry, editing.seamsEntry);
        EXPECT_EQ(opened.stitchesEntry, editing.stitchesEntry);
        EXPECT_EQ(opened.uvGuidesEntry, editing.uvGuidesEntry);
        ClickTool(window->ui.actionMove_Pattern);
    }
    ExpectNoBox();
}

// One action of every kind is one undo step, on a garment drawn in the session and on the same
// garment saved and opened again, beside the avatar of the shipped project: each row's action
// changes the work and marks it changed; one Ctrl+Z gives back the work as it was before (pieces,
// pins, seams, tacks, the cloth, the object browser's rows, the avatar's sizes, measures and
// tapes), one Ctrl+Y the work as the action left it.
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
    // A click in the 2D window that selects what is under the mouse, and the wait after it that
    // keeps the next press from making a double-click.
    const auto selectOnSheet = [this](QPoint at) {
        QTest::mouseMove(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    };
    // The first piece's first corner, and the middle of its top line, in the 2D window.
    const auto corner = [&] {
        const Pattern& piece = *firstPiece();
        return OnSheet(piece.GetGlobalMatrix().TransformPoint(piece.m_PointList.front()->position));
    };
    const auto topMiddle = [&] {
        const Pattern& piece = *firstPiece();
        return OnSheet(piece.GetGlobalMatrix().TransformPoint(LineTowards(piece, vec2(0.f, 1.f))->GetPointAt(0.5f)));
    };
    // The outer sides of the sewn pair: the first piece's left one and the second's right one.
    const auto outerSides = [this] {
        return std::vector<std::pair<const Pattern*, const Line*>>{
            {editor->patterns[0], LineTowards(*editor->patterns[0], vec2(-1.f, 0.f))},
            {editor->patterns[1], LineTowards(*editor->patterns[1], vec2(1.f, 0.f))}};
    };
    // Three points across the front of the avatar's chest, above the pieces.
    const auto acrossTheBody = [this] {
        const on_the_avatar::BodyBox body = on_the_avatar::BodyBox::Of(*Avatar::Instance().GetCurrentAvatarRoot());
        const QPoint chest = OnStage(body.At(0.72f));
        const int step = std::max(8, std::abs(OnStage(body.At(0.55f)).y() - OnStage(body.At(0.5f)).y()));
        return std::vector<QPoint>{chest - QPoint(step, 0), chest, chest + QPoint(step, 0)};
    };
    const Row rows[] = {
        {"a piece moved in 2D", [&] { selectOnSheet(OnSheet(VeliraTest::Inside(*firstPiece()))); },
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
        {"a drape", nothing, [&] { Drape(60); }},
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
        {"a corner dragged in 2D", [&] { selectOnSheet(corner()); },
         [&] { DragOnSheet(corner(), corner() + QPoint(18, 12)); }},
        {"a line bent with Edit Curvature",
         [&] {
             Tool(window->ui.action_ChangeToCurve);
             selectOnSheet(topMiddle());
         },
         [&] { DragOnSheet(topMiddle(), topMiddle() + QPoint(0, -20)); }},
        {"the other sides sewn with segment sewing in 3D", nothing,
         [&] {
             Tool(window->ui.actionSegment_Sewing_in_3D);
             for (const auto& [piece, side] : outerSides())
                 ClickStage(Near(*piece, *side, 0.5f));
             UseCommand(window->ui.actionMove_Pattern);
         }},
        {"the other sides sewn with free sewing in 3D", nothing,
         [&] {
             Tool(window->ui.actionFree_Sewing_in_3D);
             for (const auto& [piece, side] : outerSides())
                 for (const float share : {0.25f, 0.75f})
                     ClickStage(Near(*piece, *side, share));
             UseCommand(window->ui.actionMove_Pattern);
         }},
        {"a tack in 3D", nothing,
         [&] {
             UseCommand(window->ui.actionTack);
             for (const Pattern* piece : editor->patterns)
                 ClickStage(OnStage(piece->GetMeshCentre3D()));
             UseCommand(window->ui.actionMove_Pattern);
         }},
        {"a button in 3D", nothing, [&] { PlaceButtonInThe3DWindow(*firstPiece()); }},
        {"the avatar's height typed in the avatar editor", nothing,
         [&] {
             ASSERT_NO_FATAL_FAILURE(on_the_avatar::OpenAvatarSizePage(*window));
             on_the_avatar::TypeInto(window->avatarEditor->doubleSpinBoxHeight, QStringLiteral("170"));
             ASSERT_NO_FATAL_FAILURE(on_the_avatar::CloseAvatarEditor(*window->avatarEditor));
         }},
        {"a circumference measured on the avatar", nothing,
         [&] {
             UseCommand(window->ui.actionBasic_Circumference_Measure);
             for (const QPoint& at : acrossTheBody())
                 ClickStage(at);
             UseCommand(window->ui.actionMove_Pattern);
         }},
        {"a tape laid across the avatar", nothing,
         [&] {
             UseCommand(window->ui.action_Linear_Avatar_Tape);
             // Three points, and a click on the last one stores the tape.
             for (const QPoint& at : acrossTheBody())
                 ClickStage(at);
             ClickStage(acrossTheBody().back());
             UseCommand(window->ui.actionMove_Pattern);
         }},
    };

    // The avatar of the shipped project stands in the scene, for the rows that work on it.
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartWithNewGarment(editor, sheet);
    ASSERT_NE(Avatar::Instance().GetCurrentAvatarRoot(), nullptr);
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
            // The opened garment's history begins at the open: nothing to undo yet, and all there is
            // to redo is the avatar's, whose steps stay with it through the open.
            EXPECT_FALSE(editor->CanUndo());
            for (const auto& record : editor->undoStack)
                EXPECT_NE(dynamic_cast<const UnReFunctionAvatar*>(record.get()), nullptr)
                    << "a step of the garment from before the open";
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
            EXPECT_FALSE(Differences(done, before).empty()) << "the action changes the work";
            EXPECT_TRUE(window->IsModified()) << "the work is marked changed";
            ASSERT_EQ(editor->curStackPos, steps + 1) << "the action is one step";
            Key(Qt::Key_Z);
            ExpectSame(before, "undone");
            EXPECT_EQ(editor->curStackPos, steps) << "one undo takes back the whole action";
            Key(Qt::Key_Y);
            ExpectSame(done, "done again");
            Key(Qt::Key_Z);
            ExpectSame(before, "undone again");
        }
    }
    ExpectNoBox();
}

// Undo right after a drape, the map of the cloth chosen again once the drape stopped (the drape
// draws the cloth textured and stops on the thick surface), gives the 3D window back its picture
// from before the drape: the map is of the cloth the undo gave back, not of the draped one.
TEST_F(UndoHistory, UndoingADrapeShownInAMapGivesBackThePictureFromBeforeTheDrape)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    QWidget* stage = window->view3DWidget;
    const auto differing = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return 1.;
        qint64 count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                count +=
                    std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24;
            }
        return double(count) / double(a.width() * a.height());
    };
    for (QAction* map : {window->ui.action_ClothPressure, window->ui.actionStrain_Map, window->ui.actionFit_Map}) {
        SCOPED_TRACE(map->text().toStdString());
        UseCommand(map);
        ASSERT_TRUE(map->isChecked());
        QTest::mouseMove(sheet, sheet->rect().center());
        const QImage before = ScreenShot(stage, QStringLiteral("map_before_drape"));
        const std::vector<std::vector<float>> cloth = Cloth();
        ASSERT_NO_FATAL_FAILURE(Drape(60));
        const std::vector<std::vector<float>> draped = Cloth();
        EXPECT_GT(Apart(draped, cloth), 20.f) << "the drape moved the cloth";
        UseCommand(map);
        ASSERT_TRUE(map->isChecked());
        QTest::mouseMove(sheet, sheet->rect().center());
        const QImage after = ScreenShot(stage, QStringLiteral("map_draped"));
        Key(Qt::Key_Z);
        EXPECT_LT(Apart(Cloth(), cloth), 0.1f) << "the undo gave the cloth back";
        const QImage undone = ScreenShot(stage, QStringLiteral("map_drape_undone"));
        EXPECT_LT(differing(undone, before), 0.001) << "of the 3D window's pixels differ after the undo";
        Key(Qt::Key_Y);
        EXPECT_LT(Apart(Cloth(), draped), 0.1f) << "the redo gave the draped cloth back";
        const QImage redone = ScreenShot(stage, QStringLiteral("map_drape_redone"));
        EXPECT_LT(differing(redone, after), 0.001) << "of the 3D window's pixels differ after the redo";
        Key(Qt::Key_Z);
    }
    ExpectNoBox();
}

// Return in a fabric's Name row with the name typed again changes nothing and records no step: the
// next Ctrl+Z takes back the step before, here the fabric's ADD. Show All 3D Patterns while every
// piece shows, Show All Pipings while none is hidden and Hide Pattern with no piece selected are a
// step each all the same, which Ctrl+Z takes back with nothing changed, the ADD staying.
TEST_F(UndoHistory, ARenameThatChangesNothingIsNoStepAndAShowThatChangesNothingIsOne)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NE(DrawRectangle(sheet->rect().center(), 300, 400), nullptr);
    Library::DeselectAll();
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::qWait(100);
    const QStringList rowsBefore = Take().fabricRows;
    ClickListButton(window->fabricList, QStringLiteral("ADD"));
    const QStringList added = Take().fabricRows;
    ASSERT_EQ(added.size(), rowsBefore.size() + 1);
    // A rename to the same name is no step. The show and hide commands are one step each also when
    // nothing changes, and their undo then changes nothing either: it does not take back the edit
    // before them.
    const struct
    {
        const char* name;
        std::function<void()> act;
        bool step;
    } rows[] = {
        {"the same name again", [&] { Rename(added.back(), added.back()); }, false},
        {"Show All 3D Patterns while every piece shows",
         [&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns); }, true},
        {"Show All Pipings with no piping hidden",
         [&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ShowAll3DPipings); }, true},
        {"Hide Pattern with no piece selected",
         [&] {
             Library::DeselectAll();
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionHide_Pattern);
         },
         true},
    };
    const int steps = editor->curStackPos;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        editor->savedStackPos = editor->curStackPos;
        window->garmentModified = false;
        row.act();
        if (!row.step) {
            EXPECT_EQ(editor->curStackPos, steps) << "no step";
            EXPECT_FALSE(window->IsModified()) << "the work is as it was saved";
            continue;
        }
        EXPECT_EQ(editor->curStackPos, steps + 1) << "one step";
        Key(Qt::Key_Z);
        EXPECT_EQ(editor->curStackPos, steps) << "Ctrl+Z takes back the command";
        EXPECT_EQ(Take().fabricRows, added) << "and not the ADD before it";
        for (const Pattern* piece : editor->patterns)
            EXPECT_TRUE(piece->ShownIn3D) << "every piece still shows";
    }
    for (const Pattern* piece : editor->patterns)
        EXPECT_TRUE(piece->ShownIn3D);
    Key(Qt::Key_Z);
    EXPECT_EQ(Take().fabricRows, rowsBefore) << "one Ctrl+Z takes back the ADD";
    ExpectNoBox();
}

// Over the 3D window Shift+Q hides the selected piece and shows it again; Shift+W (Show All 3D
// Patterns) then shows nothing new. Ctrl+Z takes back that Shift+W: the piece goes on showing. The
// next Ctrl+Z takes back the second Shift+Q and hides it.
TEST_F(UndoHistory, CtrlZAfterAShowAllThatShowedNothingLeavesThePiecesShown)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(sheet->rect().center(), 300, 400);
    ASSERT_NE(piece, nullptr);
    Library::DeselectAll();
    piece->Select();
    QWidget* stage = window->view3DWidget;
    const QPoint aside(stage->width() - 8, 8);
    const auto keyOverStage = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        HoverStage(aside);
        PressKey(key, modifiers);
        QTest::qWait(100);
    };
    const auto shows = [&] { return piece->ShownIn3D && piece->matShape != nullptr && piece->matShape->IsVisible(); };
    keyOverStage(Qt::Key_Q, Qt::ShiftModifier);
    ASSERT_FALSE(shows()) << "Shift+Q hides the selected piece";
    keyOverStage(Qt::Key_Q, Qt::ShiftModifier);
    ASSERT_TRUE(shows()) << "a second Shift+Q shows it";
    keyOverStage(Qt::Key_W, Qt::ShiftModifier);
    ASSERT_TRUE(shows());
    keyOverStage(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(shows()) << "Ctrl+Z after Shift+W does not hide the piece";
    keyOverStage(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(shows()) << "the next Ctrl+Z takes back the second Shift+Q";
    ExpectNoBox();
}

// The pixels about the point of the 3D window's shot in the orange of a strengthened piece, which
// the lights of the default scene wash out to a warm white: less blue than red.
int StrengthenedPixels(const QImage& shot, const QPoint& at, int half)
{
    int count = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y)
        for (int x = at.x() - half; x <= at.x() + half; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const QColor c = shot.pixelColor(x, y);
            count += c.red() > 200 && c.blue() + 8 < c.red() ? 1 : 0;
        }
    return count;
}

// Two pieces in the 3D window, with Select/Move: a click on the left one, Ctrl and a click on the
// right one, Ctrl and a click on the left one again, which leaves that one picked but only the right
// one selected. Strengthen (the entry as the left piece offers it) strengthens the right one.
// Strengthen again changes nothing, and is a step all the same: the first Ctrl+Z takes it back with
// the piece left strengthened, the second takes back the strengthening, and Edit > Redo, which the
// menu offers, does it again; with nothing selected the window draws the strengthened piece in its
// orange tint.
TEST_F(UndoHistory, StrengtheningPiecesStrengthenedAlreadyIsAStepThatChangesNothing)
{
    StartWithNewGarment(editor, sheet);
    Pattern* left = DrawRectangle(sheet->rect().center() - QPoint(sheet->width() / 5, 0), 300, 400);
    Pattern* right = DrawRectangle(sheet->rect().center() + QPoint(sheet->width() / 5, 0), 300, 400);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    UseCommand(window->ui.actionMove_Pattern);
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    QWidget* stage = window->view3DWidget;
    const QPoint onLeft = OnStage(left->GetMeshCentre3D());
    const QPoint onRight = OnStage(right->GetMeshCentre3D());
    for (const QPoint& at : {onLeft, onRight})
        ASSERT_TRUE(stage->rect().contains(at)) << "the 3D window shows the pieces";
    for (const auto& [at, modifiers] : {std::pair{onLeft, Qt::KeyboardModifiers(Qt::NoModifier)},
                                        std::pair{onRight, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                        std::pair{onLeft, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        HoverStage(at);
        QTest::mouseClick(stage, Qt::LeftButton, modifiers, at);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    ASSERT_EQ(tool->GetPickedElement(), left) << "the left piece is picked";
    ASSERT_TRUE(right->IsSelected() && !left->IsSelected()) << "the right one alone selected";

    // The entry chosen with the mouse in the 3D Garment menu; its caption as the menu showed it.
    const auto strengthen = [this] {
        QAction* entry = window->ui.actionPattern_Strengthen;
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        if (menu == nullptr)
            return QString();
        const QString caption = entry->text().trimmed();
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        QTest::qWait(100);
        MainWindowScreen::ClosePopups();
        return caption;
    };
    const int steps = editor->curStackPos;
    EXPECT_EQ(strengthen(), QStringLiteral("Strengthen"));
    ASSERT_TRUE(right->Strengthened && !left->Strengthened) << "the selected piece is strengthened";
    ASSERT_EQ(editor->curStackPos, steps + 1);

    editor->savedStackPos = editor->curStackPos;
    window->garmentModified = false;
    EXPECT_EQ(strengthen(), QStringLiteral("Strengthen")) << "the picked piece is not strengthened";
    EXPECT_TRUE(right->Strengthened && !left->Strengthened) << "nothing changed";
    EXPECT_EQ(editor->curStackPos, steps + 2) << "a step";

    Key(Qt::Key_Z);
    EXPECT_TRUE(right->Strengthened && !left->Strengthened) << "its Ctrl+Z changes nothing";
    EXPECT_EQ(editor->curStackPos, steps + 1);
    Key(Qt::Key_Z);
    EXPECT_FALSE(right->Strengthened) << "the next Ctrl+Z takes back the strengthening";
    QMenu* edit = window->ui.menu_Edit;
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, edit);
    EXPECT_TRUE(window->ui.action_EditRedo->isEnabled()) << "Edit > Redo is offered";
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(window->ui.action_EditRedo).center());
    QTest::qWait(100);
    EXPECT_TRUE(right->Strengthened && !left->Strengthened) << "Edit > Redo strengthens the piece again";

    // A click on nothing deselects both; the window draws the strengthened piece in its tint.
    const QPoint aside(stage->width() - 5, 5);
    ClickStage(aside);
    ASSERT_FALSE(right->IsSelected() || left->IsSelected());
    const QImage shot = ScreenShot(stage, QStringLiteral("strengthen_redone"));
    EXPECT_EQ(StrengthenedPixels(shot, onLeft, 20), 0);
    EXPECT_GT(StrengthenedPixels(shot, onRight, 20), 400) << "of 1681 about the right piece's middle";
    ExpectNoBox();
}

// The autosave falls due during the work, three minutes after the last: the edit that brings it is
// saved, and the save leaves the garment as the edit made it. Once, the save rebuilt every piece and
// seam, which laid a seam's points out anew on both sides: the same drag gave another cloth, and its
// undo a cloth that had never been.
TEST_F(UndoHistory, AnAutosaveThatFallsDueDuringAnEditLeavesTheGarmentAsTheEditMadeIt)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(DrawSewnPair());
    const auto corner = [this] {
        const Pattern& piece = *editor->patterns.front();
        return OnSheet(piece.GetGlobalMatrix().TransformPoint(piece.m_PointList.front()->position));
    };
    UseCommand(window->ui.actionMove_Pattern);
    const QPoint from = corner();
    QTest::mouseMove(sheet, from);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, from);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const Work before = Take();

    // The drag with no autosave due, undone.
    DragOnSheet(from, from + QPoint(18, 12));
    const Work dragged = Take();
    ASSERT_FALSE(Differences(dragged, before).empty()) << "the drag changes the garment";
    Key(Qt::Key_Z);
    ExpectSame(before, "undone");

    // The same drag when the autosave is due: it saves, and the garment is the one the drag made.
    const QString autosave = Library::GetAutosaveFolder() + QStringLiteral("autosave.zpac");
    QFile::remove(autosave);
    Library::GetState().lastAutosaveTime -= Library::kAutosaveInterval + 1000.0;
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    DragOnSheet(from, from + QPoint(18, 12));
    ASSERT_TRUE(QFile::exists(autosave)) << "the drag brought the autosave";
    EXPECT_EQ(Differences(Take(), dragged).join(QStringLiteral("; ")).toStdString(), "")
        << "the autosave changed the garment the drag made";
    Key(Qt::Key_Z);
    ExpectSame(before, "undone after the autosave");
    Key(Qt::Key_Y);
    ExpectSame(dragged, "done again after the autosave");
    ExpectNoBox();
}

// An autosave that cannot be written says so naming "autosave.zpac", the file the user knows; the
// next one due writes that file, whose members are named after it as a garment's are. The autosave
// was written under another name and renamed: its words named that file, a rename that failed said
// nothing, and the file held members of the other name.
TEST_F(UndoHistory, AnAutosaveNamesTheAutosaveFileInItsWordsAndItsMembers)
{
    StartWithNewGarment(editor, sheet);
    const QString autosave = Library::GetAutosaveFolder() + QStringLiteral("autosave.zpac");
    QFile::remove(autosave);
    QFile::remove(QFileInfo(autosave).path() + QStringLiteral("/autosave.png"));
    // A folder where the autosave goes: no file can be written there.
    ASSERT_TRUE(QDir().mkpath(autosave));
    Library::GetState().lastAutosaveTime -= Library::kAutosaveInterval + 1000.0;
    ASSERT_NE(DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400), nullptr);
    QStringList texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.request.text);
    boxes.shown.clear();
    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.front().contains(autosave)) << texts.front().toStdString();
    EXPECT_FALSE(texts.front().contains(QStringLiteral("part"))) << texts.front().toStdString();
    EXPECT_TRUE(QFileInfo(autosave).isDir()) << "what stood there stays";
    EXPECT_EQ(QDir(QFileInfo(autosave).path())
                  .entryList({QStringLiteral("autosave*"), QStringLiteral(".autosave*")}, QDir::Files | QDir::Hidden),
              QStringList())
        << "no file is left beside it";

    ASSERT_TRUE(QDir(autosave).removeRecursively());
    Library::GetState().lastAutosaveTime -= Library::kAutosaveInterval + 1000.0;
    ASSERT_NE(DrawRectangle(QPoint(sheet->width() * 2 / 3, sheet->height() / 2), 200, 300), nullptr);
    ExpectNoBox();
    ASSERT_TRUE(QFileInfo(autosave).isFile()) << "the edit brought the autosave";
    const QStringList members = VeliraTest::GarmentMembers(autosave);
    EXPECT_TRUE(members.contains(QStringLiteral("autosave.pac"))) << members.join(' ').toStdString();
    EXPECT_EQ(members.contains(QStringLiteral("autosave.pos")), HasAvatar()) << members.join(' ').toStdString();
    for (const QString& member : members)
        EXPECT_FALSE(member.contains(QStringLiteral("part"))) << member.toStdString();
    EXPECT_TRUE(QFile::exists(QFileInfo(autosave).path() + QStringLiteral("/autosave.png")));
    QFile::remove(autosave);
    QFile::remove(QFileInfo(autosave).path() + QStringLiteral("/autosave.png"));
}

} // namespace undo_history_test
