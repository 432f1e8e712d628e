// The colorway editor's list view on the program's main window in colorway mode, used as a person
// does: a column per colorway with its snapshot, name and pictures; clicks on a picture or a column
// making its colorway current (with the selection) as one undo step, renaming by a double click on
// the name, and columns dragged onto each other to reorder the colorways, one undo step a move.
#include "support/GlTestContext.h"
#include "support/PatternWindow.h"
#include "support/WidgetShots.h"

#include "engine/core/MainFrameBase.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/properties/ColorwayItemWidget.h"
#include "ui/properties/ColorwayListItemWidget.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>

#include <QtGui/QDrag>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Velira;
using namespace WidgetShots;

namespace ColorwayColumnsTestDetail {

std::vector<Coordination>& Colorways()
{
    return Library::GetMaterialStore().GetColorways().m_Coordinations;
}

int Current()
{
    return Library::GetMaterialStore().GetCurrentColorwayIndex();
}

// The main window in colorway mode with the colorways A, B, C and D (D current), each with a
// snapshot of its own colour.
struct ColorwayWindow
{
    ColorwayWindow()
    {
        Library::EnsureDefaultColorway();
        Colorways()[0].m_Name = QStringLiteral("A");
        w.mainWindow.OnChangeToColorwayMode(false);
        panel = w.mainWindow.colorwayPanel;
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }));
        for (const char* name : {"B", "C", "D"})
            AddNamed(QLatin1String(name));
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (std::size_t k = 0; k < Colorways().size(); ++k) {
            QImage image(60, 80, QImage::Format_RGB32);
            image.fill(colours[k % 4]);
            Colorways()[k].m_Image = image;
        }
        panel->RebuildList();
    }
    ~ColorwayWindow()
    {
        while (Colorways().size() > 1)
            Library::DeleteCurrentColorway();
        Colorways()[0].m_Name = QStringLiteral("Colorway_A");
        Colorways()[0].m_Image = QImage();
        // The mode outlives the window.
        w.mainWindow.OnChangeToSimulationMode(false);
    }
    // New, with the name typed into its dialog.
    void AddNamed(const QString& name)
    {
        QTimer::singleShot(0, [name] {
            ASSERT_TRUE(QTest::qWaitFor(
                [] { return qobject_cast<DialogInsertString*>(QApplication::activeModalWidget()) != nullptr; }));
            auto* dialog = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget());
            dialog->lineEdit->setText(name);
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("pushButtonNew")), Qt::LeftButton);
    }
    QString Names() const
    {
        QString names;
        for (const Coordination& colorway : Colorways())
            names += colorway.GetName();
        return names;
    }
    // Records up to the one the next undo takes back.
    int Records() const { return w.editor->curStackPos + 1; }
    // The class the last record's step was made as.
    QByteArray LastRecord() const
    {
        QByteArray out;
        if (const int count = Records(); count > 0)
            w.editor->undoStack[std::size_t(count - 1)]->Print(out);
        return out;
    }
    ColorwayListItemWidget* Column(int k) const
    {
        ColorwayListItemWidget* column = panel->GetColumn(k);
        EXPECT_NE(column, nullptr) << k;
        return column;
    }
    // The first picture of a column: the garment's fabric.
    ColorwayItemWidget* FabricItem(int k) const
    {
        for (ColorwayItemWidget* item : Column(k)->GetItems())
            if (dynamic_cast<Fabric*>(item->GetElement()) != nullptr)
                return item;
        ADD_FAILURE() << "no fabric picture in column " << k;
        return nullptr;
    }
    // A press on column from, moved past the drag distance; while its drag runs, the drag enters
    // column to, moves and is dropped there at the fraction of its width, as the window system
    // delivers a drop, then the drag ends.
    void Drag(int from, int to, double fraction)
    {
        ColorwayListItemWidget* source = Column(from);
        ColorwayListItemWidget* target = Column(to);
        const QPoint start = source->snapShotWidget->geometry().center();
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        bool dropped = false;
        QTimer::singleShot(0, [&] {
            QDrag* drag = source->findChild<QDrag*>();
            ASSERT_NE(drag, nullptr);
            const QPointF at(target->width() * fraction, target->height() / 2.0);
            const QMimeData* data = drag->mimeData();
            QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            EXPECT_TRUE(enter.isAccepted());
            QDragMoveEvent move(at.toPoint(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            indicatorSheet = target->styleSheet();
            QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            dropped = true;
            QTest::keyClick(source, Qt::Key_Escape);
        });
        QMouseEvent motion(QEvent::MouseMove, QPointF(start + QPoint(20, 0)),
                           source->mapToGlobal(QPointF(start + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(source, &motion);
        EXPECT_TRUE(dropped);
        QCoreApplication::processEvents();
    }

    VeliraTest::PatternWindow w{2};
    DialogColorwayList* panel = nullptr;
    QString indicatorSheet;
};

bool HasThickBorder(const ColorwayItemWidget* item)
{
    return item->label->styleSheet().contains(QLatin1String("3px"));
}

} // namespace ColorwayColumnsTestDetail

using namespace ColorwayColumnsTestDetail;

// One column per colorway in order, its snapshot fitted into the box and its name; the garment's
// fabric has a picture in every column and a header label; the current column is highlighted.
TEST(ColorwayColumns, EveryColorwayIsAColumnOfSnapshotNameAndPictures)
{
    ColorwayWindow p;
    ASSERT_EQ(p.Names(), QStringLiteral("ABCD"));
    ASSERT_EQ(p.panel->GetColumnCount(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ColorwayListItemWidget* column = p.Column(k);
        EXPECT_EQ(column->GetColorwayIndex(), k);
        EXPECT_EQ(column->nameLineEdit->text(), Colorways()[std::size_t(k)].GetName());
        EXPECT_EQ(column->snapShotWidget->size(), QSize(150, 200));
        ASSERT_NE(column->GetSnapshotLabel(), nullptr);
        EXPECT_EQ(column->GetSnapshotLabel()->size(), QSize(150, 200)) << "60 x 80 fitted into 150 x 200";
        ColorwayItemWidget* item = p.FabricItem(k);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetColorwayIndex(), k);
        EXPECT_EQ(item->label->height(), 40);
        EXPECT_FALSE(item->label->pixmap().isNull()) << "the fabric's swatch in that colorway";
    }
    EXPECT_GE(p.panel->GetHeaderLabels().size(), 1u);
    EXPECT_EQ(Current(), 3);

    Grab(&p.w.mainWindow, QStringLiteral("colorway-mode-window"));
    // The editor's contents as they paint, the columns scrolled out of the dock included.
    QWidget* contents = p.panel->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
    const QImage shot = Grab(contents, QStringLiteral("colorway-columns"));
    const QRect snapshot = AreaIn(contents, p.Column(1)->GetSnapshotLabel());
    EXPECT_EQ(shot.pixelColor(snapshot.center()), QColor(Qt::green)) << "column 1 shows B's snapshot";
    const QRect name3 = AreaIn(contents, p.Column(3)->nameLineEdit);
    const QRect name0 = AreaIn(contents, p.Column(0)->nameLineEdit);
    EXPECT_EQ(shot.pixelColor(name3.topLeft() + QPoint(3, 3)), QColor(g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR))
        << "the current column is highlighted";
    EXPECT_EQ(shot.pixelColor(name0.topLeft() + QPoint(3, 3)), QColor(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    EXPECT_GT(DistinctColours(shot, name0), 1) << "the name is drawn";
}

// A picture's click selects its element in its colorway: with the selection unchanged one step of
// the current colorway, else one selection step that brings the colorway back too.
TEST(ColorwayColumns, ClickingAPictureSelectsItsElementAndMakesItsColorwayCurrent)
{
    ColorwayWindow p;
    Library::DeselectAll();
    int records = p.Records();
    QTest::mouseClick(p.FabricItem(1)->label, Qt::LeftButton);
    EXPECT_EQ(Current(), 1);
    Element* fabric = p.FabricItem(1)->GetElement();
    EXPECT_TRUE(fabric->IsSelected());
    ASSERT_EQ(p.Records(), records + 1);
    EXPECT_NE(dynamic_cast<UnReSelectionSetColorway*>(p.w.editor->undoStack[std::size_t(records)].get()), nullptr);
    EXPECT_FALSE(p.LastRecord().contains("UnReSetCurrentCoordination"));
    EXPECT_TRUE(HasThickBorder(p.FabricItem(1))) << "selected in the current colorway";
    EXPECT_FALSE(HasThickBorder(p.FabricItem(0)));
    EXPECT_FALSE(HasThickBorder(p.FabricItem(3)));

    // The same element in another colorway: only the colorway changes.
    records = p.Records();
    QTest::mouseClick(p.FabricItem(2)->label, Qt::LeftButton);
    EXPECT_EQ(Current(), 2);
    ASSERT_EQ(p.Records(), records + 1);
    EXPECT_TRUE(p.LastRecord().contains("UnReSetCurrentCoordination")) << p.LastRecord().constData();
    EXPECT_TRUE(HasThickBorder(p.FabricItem(2)));
    EXPECT_FALSE(HasThickBorder(p.FabricItem(1)));

    p.w.editor->Undo();
    EXPECT_EQ(Current(), 1);
    p.w.editor->Undo();
    EXPECT_EQ(Current(), 3) << "the selection step brings the colorway back";
    EXPECT_FALSE(fabric->IsSelected());

    // In the current colorway a changed selection is still one step.
    records = p.Records();
    QTest::mouseClick(p.FabricItem(3)->label, Qt::LeftButton);
    EXPECT_EQ(p.Records(), records + 1);
    EXPECT_EQ(Current(), 3);
}

// A click on a column makes its colorway current, one step; on the current column nothing.
TEST(ColorwayColumns, ClickingAColumnMakesItsColorwayCurrent)
{
    ColorwayWindow p;
    int records = p.Records();
    QTest::mouseClick(p.Column(3), Qt::LeftButton, {}, p.Column(3)->snapShotWidget->geometry().center());
    EXPECT_EQ(p.Records(), records) << "already current";
    QTest::mouseClick(p.Column(0), Qt::LeftButton, {}, p.Column(0)->snapShotWidget->geometry().center());
    EXPECT_EQ(Current(), 0);
    ASSERT_EQ(p.Records(), records + 1);
    EXPECT_TRUE(p.LastRecord().contains("UnReSetCurrentCoordination"));
    // A press on the name does it at once.
    QTest::mousePress(p.Column(2)->nameLineEdit, Qt::LeftButton);
    EXPECT_EQ(Current(), 2);
    QTest::mouseRelease(p.Column(2)->nameLineEdit, Qt::LeftButton);
    EXPECT_TRUE(p.Column(2)->nameLineEdit->isReadOnly()) << "a click does not rename";
    p.w.editor->Undo();
    EXPECT_EQ(Current(), 0);
}

// A double click on a name renames the colorway: Escape keeps the old name, Return takes what was
// typed, an empty name too; no step is recorded.
TEST(ColorwayColumns, ADoubleClickOnTheNameRenamesTheColorway)
{
    ColorwayWindow p;
    QLineEdit* name = p.Column(1)->nameLineEdit;
    const int records = p.Records();
    // A double click as the window system delivers it: a click, then the double click.
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_TRUE(name->isReadOnly()) << "not writable before the double click";
    QTest::mouseDClick(name, Qt::LeftButton);
    EXPECT_EQ(Current(), 1) << "the press made it current first";
    ASSERT_FALSE(name->isReadOnly());
    EXPECT_EQ(name->selectedText(), QStringLiteral("B"));
    QTest::keyClicks(name, QStringLiteral("Navy"));
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(Colorways()[1].GetName(), QStringLiteral("B"));
    EXPECT_EQ(name->text(), QStringLiteral("B"));
    EXPECT_TRUE(name->isReadOnly());

    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseDClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Navy"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(Colorways()[1].GetName(), QStringLiteral("Navy"));
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseDClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Colorways()[1].GetName(), QString()) << "an empty name is taken";
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(p.Records(), records + 1) << "only the press's change of colorway";
}

// A column dropped onto another moves its colorway to that column's place, one step undone back;
// dropped beside itself nothing moves.
TEST(ColorwayColumns, DraggingAColumnOntoAnotherReordersTheColorways)
{
    ColorwayWindow p;
    struct Case
    {
        int from;
        int to;
        double fraction;
        const char* order;
    };
    for (const Case& c :
         {Case{0, 3, 0.25, "BCDA"}, Case{0, 3, 0.75, "BCDA"}, Case{3, 0, 0.25, "DABC"}, Case{3, 0, 0.75, "DABC"},
          Case{1, 2, 0.25, "ABCD"}, Case{1, 2, 0.75, "ACBD"}, Case{2, 1, 0.75, "ABCD"}, Case{2, 1, 0.25, "ACBD"}}) {
        SCOPED_TRACE(testing::Message() << c.from << " onto " << c.to << " at " << c.fraction);
        ASSERT_EQ(p.Names(), QStringLiteral("ABCD"));
        const int records = p.Records();
        p.Drag(c.from, c.to, c.fraction);
        EXPECT_EQ(p.Names(), QLatin1String(c.order));
        EXPECT_TRUE(p.indicatorSheet.contains(c.fraction < 0.5
                                                  ? QLatin1String("QFrame#leftLabel {background-color: #")
                                                  : QLatin1String("QFrame#rightLabel {background-color: #")))
            << p.indicatorSheet.toStdString();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(p.Column(k)->nameLineEdit->text(), QString(QLatin1Char(c.order[k]))) << "rebuilt";
        if (p.Names() == QLatin1String("ABCD")) {
            EXPECT_EQ(p.Records(), records);
            continue;
        }
        EXPECT_EQ(Current(), c.to) << "the moved colorway is current";
        ASSERT_EQ(p.Records(), records + 1);
        p.w.editor->Undo();
        EXPECT_EQ(p.Names(), QStringLiteral("ABCD"));
        EXPECT_EQ(Current(), c.from);
        EXPECT_EQ(p.Column(c.from)->nameLineEdit->text(), Colorways()[std::size_t(c.from)].GetName());
    }
    QWidget* contents = p.panel->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
    const QImage shot = Grab(contents, QStringLiteral("colorway-columns-after-drag"));
    EXPECT_EQ(shot.pixelColor(AreaIn(contents, p.Column(0)->GetSnapshotLabel()).center()), QColor(Qt::red));
}

// A topstitch style in use shows its first stitch line and each further line in use, one picture
// each, under one header label with blank ones for the further lines.
TEST(ColorwayColumns, ATopstitchStyleShowsItsLinesInUse)
{
    // The stitch pictures become textures, which need a current OpenGL context.
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    // The scene's style list, which the program's start would make.
    TopStitchStylePropertyLibrary* previousList = Library::GetTopStitchStyleList();
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    list.SetLinkedLibrary(&store);
    Library::SetTopStitchStyleList(&list);
    auto* style = new TopStitchStyleProperty;
    style->Initialize(QStringLiteral("Twin"));
    store.push_back(style);
    list.push_back(style);
    for (int m = 0; m < 5; ++m)
        style->stitchDefinition->m_Stitches[std::size_t(m)]->m_InUse = m == 1 || m == 3;
    ThickParametricLine band{ThickParametricLine::NoStyle{}};
    band.style = style;
    // The band lets go of its style when it goes.
    ++style->referCount;
    {
        ColorwayWindow p;
        Pattern* piece = p.w.editor->patterns[0];
        piece->m_ThickLineList.push_back(&band);
        p.panel->RebuildList();
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            std::vector<int> lines;
            for (ColorwayItemWidget* item : p.Column(k)->GetItems())
                if (item->GetElement() == style)
                    lines.push_back(item->GetStitchIndex());
            EXPECT_EQ(lines, (std::vector<int>{0, 1, 3}));
        }
        int named = 0, blank = 0;
        for (QWidget* widget : p.panel->GetHeaderLabels()) {
            const QString text = static_cast<QLabel*>(widget)->text();
            named += text == style->GetName();
            blank += text.isEmpty();
        }
        EXPECT_EQ(named, 1);
        EXPECT_EQ(blank, 2);
        EXPECT_GE(p.panel->GetHeaderColumn()->width(), 100) << "a style's label is at least as wide as it starts";
        piece->m_ThickLineList.clear();
    }
    Library::SetTopStitchStyleList(previousList);
}

// UPDATE takes every colorway's snapshot from the 3D window with its overlay panels folded away,
// and puts them back afterwards.
TEST(ColorwayColumns, UpdateTakesTheSnapshotsWithoutTheOverlayPanels)
{
    ColorwayWindow p;
    QtView3D* scene = p.w.mainWindow.view3DWidget->GetScene();
    ASSERT_NE(scene, nullptr);
    // The program's start makes the panels once the shortcuts are settled.
    p.w.mainWindow.CreateView3DIconPanels();
    ASSERT_NE(scene->garmentStylePanel, nullptr);
    MainFrameBase& frame = p.w.mainWindow;
    BaseIcon* head = scene->garmentStylePanel->GetHeadIcon();
    ASSERT_NE(head, nullptr);
    frame.UpdateRenderQuality(false);
    EXPECT_FALSE(scene->garmentStylePanel->IsExpanded());
    EXPECT_FALSE(head->isVisible());
    // Back unfolded, every style beside the head, until the pointer has passed over them.
    frame.UpdateRenderQuality(true);
    EXPECT_TRUE(scene->garmentStylePanel->IsExpanded());
    EXPECT_TRUE(head->isVisible());

    // The pattern window's set-up hides the 3D window, which the snapshots are taken from.
    p.w.mainWindow.dockWidget_Avatar->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.w.mainWindow.view3DWidget->isVisible(); }));
    ASSERT_TRUE(p.w.mainWindow.action_WindowCloth->isChecked());
    for (Coordination& colorway : Colorways())
        colorway.m_Image = QImage();
    QTest::mouseClick(p.panel->findChild<QPushButton*>(QStringLiteral("pushButtonUpdate")), Qt::LeftButton);
    for (const Coordination& colorway : Colorways())
        EXPECT_FALSE(colorway.GetImage().isNull()) << colorway.GetName().toStdString();
    EXPECT_EQ(Current(), 3) << "the current colorway stays";
    EXPECT_TRUE(head->isVisible()) << "the panels are back";
    EXPECT_TRUE(scene->garmentStylePanel->IsExpanded()) << "unfolded";
    ASSERT_NE(p.Column(0)->GetSnapshotLabel(), nullptr);
    EXPECT_FALSE(p.Column(0)->GetSnapshotLabel()->pixmap().isNull());
}
