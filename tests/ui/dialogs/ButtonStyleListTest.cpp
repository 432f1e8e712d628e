// The button and buttonhole style panels of the object browser, as a person uses them: ADD, COPY
// and ASSIGN, the rows' delete and assign buttons, clicks with and without Ctrl and Shift, drags out
// of a row and style files dropped on the panel and on a row.
#include "ui/dialogs/ButtonStyleListWidget.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/scene/shape/MatMesh.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestButtons.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/SwatchPanel.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

using namespace Velira;

namespace ButtonStyleListTestDetail {

// The main window's 2D window with two pieces and the garment's button styles A, B, C and D (and a
// hidden one between B and C), the button panel shown in the object browser.
struct ButtonPanel : VeliraTest::SwatchPanel<ButtonStyleListWidget, ButtonStyleItemWidget>
{
    explicit ButtonPanel(bool buttons = true) : buttonMode(buttons)
    {
        list = buttons ? w.mainWindow.buttonStyleList : w.mainWindow.buttonHoleStyleList;
        for (ButtonStyleBase* style : Shown())
            if (style->IsVisible()) {
                style->visible = false;
                hiddenAtStart.push_back(style);
            }
        for (const char* name : {"A", "B", "hidden", "C", "D"}) {
            ButtonStyleBase* style = Add(QLatin1String(name));
            style->visible = QLatin1String(name) != QLatin1String("hidden");
        }
        w.mainWindow.objectBrowserDock->show();
        w.mainWindow.objectBrowserTabs->setCurrentWidget(list->parentWidget());
        list->UpdateStyleList();
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        Library::DeselectAll();
        list->anchorIndex = -1;
        list->RefreshItems();
    }
    ~ButtonPanel()
    {
        Library::DeselectAll();
        for (ButtonStyleBase* style : Shown())
            style->visible = false;
        for (ButtonStyleBase* style : hiddenAtStart)
            style->visible = true;
        list->anchorIndex = -1;
        MatMesh::currentToolId = 0;
    }
    std::vector<ButtonStyleBase*> Shown() const
    {
        std::vector<ButtonStyleBase*> shown;
        if (buttonMode)
            shown.assign(Library::ShownButtonStyles().begin(), Library::ShownButtonStyles().end());
        else
            shown.assign(Library::ShownButtonHoleStyles().begin(), Library::ShownButtonHoleStyles().end());
        return shown;
    }
    ButtonStyleBase* Add(const QString& name) const
    {
        ButtonStyleBase* style = nullptr;
        if (buttonMode) {
            auto* button = new ButtonHeadStyle;
            Library::AddButtonStyle(button, false);
            style = button;
        } else {
            auto* hole = new ButtonHoleStyle;
            Library::AddButtonHoleStyle(hole, false);
            style = hole;
        }
        style->name = name;
        return style;
    }
    // A placed button of the style, in the 2D editor.
    Pattern* Place(ButtonStyleBase* style) const
    {
        auto* button = new VeliraTest::TestButton;
        button->SetStyle(dynamic_cast<ButtonHeadStyle*>(style));
        ++button->referCount;
        w.editor->patterns.push_back(button);
        return button;
    }
    ButtonStyleBase* Current() const
    {
        if (buttonMode)
            return Library::ButtonStyles().defaultStyle;
        return Library::ButtonHoleStyles().defaultStyle;
    }
    bool Marked(int k) const { return Row(k)->checkLabel->pixmap().toImage().pixelColor(8, 7).alpha() != 0; }

    bool buttonMode;
    std::vector<ButtonStyleBase*> hiddenAtStart;
};

QString SavedButtonStyle(const QString& path, int holes)
{
    ButtonHeadStyle style;
    style.kind = 3;
    style.holeCount = holes;
    EXPECT_TRUE(style.SaveToFile(path));
    return path;
}

} // namespace ButtonStyleListTestDetail

using ButtonStyleListTestDetail::ButtonPanel;
using ButtonStyleListTestDetail::SavedButtonStyle;

// Hidden styles get no row; nothing selected leaves COPY and ASSIGN off; the first row never offers
// deletion, a style in use does not either; a selected button turns ASSIGN and the rows' assign
// buttons on, except while the 3D fasten tool runs.
TEST(ButtonStyleList, RowsShowTheStylesAndWhatTheyOffer)
{
    ButtonPanel p;
    ASSERT_EQ(p.Names(), (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                               QStringLiteral("D")}));
    EXPECT_EQ(p.Row(2)->GetIndex(), 2) << "the hidden style shifts no numbering";
    EXPECT_EQ(p.list->pushButtonAdd->text(), QStringLiteral("ADD"));
    EXPECT_FALSE(p.list->pushButtonCopy->isEnabled());
    EXPECT_FALSE(p.list->pushButtonAssign->isEnabled());
    EXPECT_TRUE(p.Row(0)->pushButtonDelete->isHidden()) << "the first row never offers deletion";
    EXPECT_FALSE(p.Row(1)->pushButtonDelete->isHidden());
    EXPECT_TRUE(p.Row(1)->pushButtonAssign->isHidden());

    Pattern* button = p.Place(p.Row(2)->GetStyle());
    p.list->RefreshItems();
    EXPECT_TRUE(p.Row(2)->pushButtonDelete->isHidden()) << "C is used by a button";
    EXPECT_FALSE(p.Row(3)->pushButtonDelete->isHidden());

    // A button without an outline is selected through a vertex of its mesh.
    button->selectedVertices = {0};
    ASSERT_TRUE(button->IsSelected());
    p.list->RefreshItems();
    EXPECT_TRUE(p.list->pushButtonAssign->isEnabled());
    EXPECT_FALSE(p.Row(1)->pushButtonAssign->isHidden());
    MatMesh::currentToolId = 25;
    p.list->RefreshItems();
    EXPECT_FALSE(p.list->pushButtonAssign->isEnabled()) << "the fasten tool runs";
    EXPECT_TRUE(p.Row(1)->pushButtonAssign->isHidden());
    MatMesh::currentToolId = 0;

    // A row's assign button gives the selected button its style, as one step.
    const int records = p.Records();
    QTest::mouseClick(p.Row(3)->pushButtonAssign, Qt::LeftButton);
    EXPECT_EQ(dynamic_cast<ButtonHead*>(button)->style, p.Row(3)->GetStyle());
    EXPECT_EQ(p.Records(), records + 1);

    // ASSIGN gives it a new style read from the basic style file, which becomes the current one.
    p.list->RefreshItems();
    QTest::mouseClick(p.list->pushButtonAssign, Qt::LeftButton);
    ASSERT_EQ(p.Names().size(), 5u);
    EXPECT_EQ(p.Names().back().left(7), QStringLiteral("Button_"));
    EXPECT_EQ(dynamic_cast<ButtonHead*>(button)->style, p.Row(4)->GetStyle());
    EXPECT_EQ(p.Current(), p.Row(4)->GetStyle());
    EXPECT_EQ(p.Records(), records + 2);
}

// On the buttonhole panel the marks come from the pieces' buttonholes: the row of a style a
// buttonhole uses offers no deletion, and a selected buttonhole turns ASSIGN on.
TEST(ButtonStyleList, ButtonholesOnThePiecesMarkTheirStyles)
{
    ButtonPanel p(false);
    ASSERT_EQ(p.Names().size(), 4u);
    auto* hole = new VeliraTest::TestButtonHole;
    hole->SetStyle(dynamic_cast<ButtonHoleStyle*>(p.Row(2)->GetStyle()));
    Pattern& piece = *p.w.editor->patterns[0];
    piece.PrintTextures.push_back(hole);
    piece.OwnedPrintTextures.push_back(hole);
    p.list->RefreshItems();
    EXPECT_TRUE(p.Row(2)->pushButtonDelete->isHidden());
    EXPECT_FALSE(p.Row(3)->pushButtonDelete->isHidden());
    EXPECT_FALSE(p.list->pushButtonAssign->isEnabled());
    // Selected through its placement on the piece.
    hole->placements.push_back(VeliraTest::PlacedOn(&piece, 0, true, true));
    ASSERT_TRUE(hole->IsSelected());
    p.list->RefreshItems();
    EXPECT_TRUE(p.list->pushButtonAssign->isEnabled());
    EXPECT_FALSE(p.Row(1)->pushButtonAssign->isHidden());
}

// A plain click selects the style alone and makes it current; Ctrl-click on a selected style
// deselects it and leaves the current one; Shift from row 3 back to row 1 takes rows 1 to 3 alone;
// Ctrl+Shift is neither; a click changing nothing records nothing; the middle button selects nothing.
TEST(ButtonStyleList, ClicksSelectWithCtrlAndShift)
{
    ButtonPanel p;
    p.w.editor->patterns[0]->Select();
    int records = p.Records();
    p.Click(1);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(p.w.editor->patterns[0]->IsSelected()) << "a piece is of another kind";
    EXPECT_EQ(p.Current(), p.Row(1)->GetStyle());
    EXPECT_TRUE(p.Marked(1));
    EXPECT_FALSE(p.Marked(0));
    EXPECT_EQ(p.Records(), ++records);
    EXPECT_TRUE(p.list->pushButtonCopy->isEnabled());

    p.Click(1);
    EXPECT_EQ(p.Records(), records) << "nothing changed";
    EXPECT_FALSE(p.Row(1)->IsPressed()) << "the click's release ends the press";

    p.Click(3, Qt::ControlModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(p.Current(), p.Row(3)->GetStyle());
    p.Click(3, Qt::ControlModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(p.Current(), p.Row(3)->GetStyle()) << "deselecting keeps the current style";

    p.Click(3);
    p.Click(1, Qt::ShiftModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, true, true}));
    p.Click(0, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{true, false, false, false}));

    records = p.Records();
    p.Click(2, {}, Qt::MiddleButton);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(p.Records(), records);

    // Shift without an anchor adds to what is selected.
    p.list->anchorIndex = -1;
    p.Click(2, Qt::ShiftModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{true, false, true, false}));

    p.w.editor->Undo();
    EXPECT_EQ(p.Selected(), (std::vector<bool>{true, false, false, false}));
}

// ADD reads the program's basic style under the next "Button_" name, COPY copies every selected
// style under a new name, each one step; deleting through a selected row deletes the selected
// styles no button uses, through another row that style alone; undo brings them back.
TEST(ButtonStyleList, AddCopyAndDelete)
{
    ButtonPanel p;
    ASSERT_TRUE(QFile::exists(GetProgramFolderPath() + QStringLiteral("Preset/Button/Basic_Button.btn")));
    int records = p.Records();
    QTest::mouseClick(p.list->pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(p.Names().size(), 5u);
    EXPECT_TRUE(p.Names().back().startsWith(QStringLiteral("Button_"))) << p.Names().back().toStdString();
    EXPECT_EQ(p.Current(), p.Row(4)->GetStyle());
    EXPECT_TRUE(p.Row(4)->GetStyle()->IsSelected());
    EXPECT_EQ(p.Records(), ++records);

    p.Click(1);
    p.Click(2, Qt::ControlModifier);
    records = p.Records();
    QTest::mouseClick(p.list->pushButtonCopy, Qt::LeftButton);
    ASSERT_EQ(p.Names().size(), 7u);
    EXPECT_NE(p.Names()[5], QStringLiteral("B"));
    EXPECT_TRUE(p.Names()[5].startsWith(QStringLiteral("B"))) << p.Names()[5].toStdString();
    EXPECT_TRUE(p.Names()[6].startsWith(QStringLiteral("C"))) << p.Names()[6].toStdString();
    EXPECT_EQ(p.Current(), p.Row(6)->GetStyle()) << "the last copy";
    EXPECT_EQ(p.Records(), records + 1);

    // B, C selected, C in use: the delete button of B deletes B only.
    p.Place(p.Row(2)->GetStyle());
    p.Click(1);
    p.Click(2, Qt::ControlModifier);
    QTest::mouseClick(p.Row(1)->pushButtonDelete, Qt::LeftButton);
    EXPECT_EQ(p.Names()[0], QStringLiteral("A"));
    EXPECT_EQ(p.Names()[1], QStringLiteral("C"));
    EXPECT_EQ(p.Names().size(), 6u);
    // D made current and deselected again: its own delete button deletes it alone, and the first
    // style becomes current.
    p.Click(2, Qt::ControlModifier);
    p.Click(2, Qt::ControlModifier);
    ASSERT_EQ(p.Names()[2], QStringLiteral("D"));
    ASSERT_EQ(p.Current(), p.Row(2)->GetStyle());
    QTest::mouseClick(p.Row(2)->pushButtonDelete, Qt::LeftButton);
    EXPECT_EQ(p.Names().size(), 5u);
    EXPECT_EQ(p.Names()[2].left(7), QStringLiteral("Button_"));
    EXPECT_EQ(p.Current(), p.Row(0)->GetStyle()) << "the current style is never a deleted one";
    p.w.editor->Undo();
    ASSERT_EQ(p.Names().size(), 6u);
    EXPECT_EQ(p.Names()[2], QStringLiteral("D"));
}

// A press that moves 2 pixels starts no drag; 2.5 pixels start one offering only the move, carrying
// the style's position among every style of its kind under its element type.
TEST(ButtonStyleList, ADragCarriesTheStylesPosition)
{
    ButtonPanel p;
    ButtonStyleItemWidget* row = p.Row(2);
    VeliraTest::RowDrag drag(row, ButtonPanel::CentreOf(row, row->name));
    drag.Press();
    EXPECT_FALSE(drag.Move(2.0));

    EXPECT_TRUE(drag.Move(2.5));
    const int position = Library::MasterButtonStyles().IndexOf(dynamic_cast<ButtonHeadStyle*>(row->GetStyle()));
    ASSERT_GE(position, 0);
    EXPECT_EQ(drag.carried.data(QStringLiteral("50")), QByteArray::number(position));
    EXPECT_EQ(drag.actions, Qt::MoveAction);
    EXPECT_FALSE(row->IsPressed());

    // While drags are switched off none starts and the press is kept.
    DragDropEnabled = false;
    drag.Press();
    const bool dragged = drag.Move(5.0);
    DragDropEnabled = true;
    EXPECT_FALSE(dragged);
    EXPECT_TRUE(row->IsPressed());
    drag.Release();
}

// A drop that rebuilds the panel's rows while the drag still runs takes the dragged row away inside
// the drag's own loop: the drag ends without touching the row again, and the new rows hold no press.
TEST(ButtonStyleList, RowsRebuiltDuringADragEndItSafely)
{
    ButtonPanel p;
    ButtonStyleItemWidget* row = p.Row(1);
    VeliraTest::RowDrag drag(row, ButtonPanel::CentreOf(row, row->name));
    bool goneInTheDrag = false;
    drag.whileDragging = [&] {
        p.list->UpdateStyleList();
        // The rebuild's late deletion, delivered in the drag's loop as after a drop on a view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        goneInTheDrag = drag.row.isNull();
    };
    drag.Press();
    EXPECT_TRUE(drag.Move(2.5));
    EXPECT_TRUE(goneInTheDrag) << "the dragged row went while the drag ran";
    ASSERT_EQ(p.Names(), (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                               QStringLiteral("D")}));
    EXPECT_FALSE(p.Row(1)->IsPressed());
}

// Style files dropped on the panel become styles named after the files, in one step, the last one
// current; one unreadable file adds none; files of the other kind are skipped. On a row a ".BTN"
// file is read into its style, which the drop leaves alone selected and current, a ".bth" file
// changes nothing, and both drops are accepted.
TEST(ButtonStyleList, DroppedStyleFilesAreAddedOrLoaded)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ButtonPanel p;
    QTemporaryDir folder;
    const QString one = SavedButtonStyle(folder.filePath(QStringLiteral("Shell.btn")), 2);
    const QString two = SavedButtonStyle(folder.filePath(QStringLiteral("Horn.btn")), 4);
    const QString three = SavedButtonStyle(folder.filePath(QStringLiteral("Wood.BTN")), 4);
    QFile broken(folder.filePath(QStringLiteral("Broken.btn")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a style");
    broken.close();
    QFile other(folder.filePath(QStringLiteral("Hole.bth")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    int records = p.Records();
    EXPECT_FALSE(VeliraTest::DropUrls(
        p.list, {QUrl::fromLocalFile(one), QUrl::fromLocalFile(broken.fileName()), QUrl::fromLocalFile(two)}));
    EXPECT_EQ(p.Names().size(), 4u) << "one unreadable file: nothing added";
    EXPECT_EQ(p.Records(), records);
    EXPECT_FALSE(boxes.shown.empty()) << "the reader says why";

    VeliraTest::DropUrls(p.list, {QUrl::fromLocalFile(one), QUrl::fromLocalFile(other.fileName()),
                                  QUrl::fromLocalFile(two), QUrl::fromLocalFile(three)});
    ASSERT_EQ(p.Names(),
              (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                    QStringLiteral("Shell"), QStringLiteral("Horn"), QStringLiteral("Wood")}));
    EXPECT_EQ(p.Records(), records + 1);
    EXPECT_EQ(p.Current(), p.Row(6)->GetStyle());
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, false, false, false, true, true, true}));

    auto* target = dynamic_cast<ButtonHeadStyle*>(p.Row(1)->GetStyle());
    ASSERT_NE(target, nullptr);
    records = p.Records();
    EXPECT_TRUE(VeliraTest::DropUrls(p.Row(1), {QUrl::fromLocalFile(other.fileName())}));
    EXPECT_EQ(target->holeCount, 4);
    EXPECT_EQ(p.Records(), records);
    EXPECT_TRUE(VeliraTest::DropUrls(p.Row(1), {QUrl::fromLocalFile(folder.filePath(QStringLiteral("Shell.btn")))}));
    EXPECT_EQ(target->holeCount, 2);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, false, false, false, false, false}))
        << "the drop picks the row's style";
    EXPECT_EQ(p.Current(), target);
    EXPECT_EQ(p.Records(), records + 1);
    SavedButtonStyle(folder.filePath(QStringLiteral("Four.BTN")), 4);
    EXPECT_TRUE(VeliraTest::DropUrls(p.Row(1), {QUrl::fromLocalFile(folder.filePath(QStringLiteral("Four.BTN")))}));
    EXPECT_EQ(target->holeCount, 4) << "the suffix is read without regard to case";
}

// The buttonhole panel as it shows: the buttons above, one row per style, the selected one
// highlighted, the current one checked.
TEST(ButtonStyleList, Screenshot)
{
    ButtonPanel p(false);
    ASSERT_EQ(p.Names().size(), 4u);
    p.Click(1);
    QCoreApplication::processEvents();
    VeliraTest::ExpectSelectedRowHighlighted(p.list, QStringLiteral("buttonhole-style-list"), p.Row(1), p.Row(0));
    EXPECT_TRUE(p.Marked(1));
}

// A row shows its style's picture: the picture its style file brought, else the current colorway's
// front material of the style's own fabric; nothing without either.
TEST(ButtonStyleList, ARowShowsItsStylesPicture)
{
    ButtonPanel p;
    auto* style = dynamic_cast<ButtonHeadStyle*>(p.Row(0)->GetStyle());
    ASSERT_NE(style, nullptr);
    ASSERT_NE(style->GetFabric(), nullptr);
    Material* front =
        style->GetFabric()->GetFaceMaterial(Library::GetMaterialStore().GetCurrentColorwayIndex(), Material2D::kFront);
    ASSERT_NE(front, nullptr);
    front->SetThumbnailImage(QImage());
    style->thumbnail = QImage();
    p.list->RefreshThumbnails();
    EXPECT_TRUE(p.Row(0)->textureImage->pixmap().isNull());

    QImage swatch(30, 15, QImage::Format_RGB32);
    swatch.fill(Qt::cyan);
    front->SetThumbnailImage(swatch);
    p.list->RefreshThumbnails();
    const QImage shot = WidgetShots::Grab(&p.w.mainWindow, QStringLiteral("button-style-row-picture"));
    EXPECT_EQ(shot.pixelColor(WidgetShots::AreaIn(&p.w.mainWindow, p.Row(0)->textureImage).center()), QColor(Qt::cyan))
        << "the fabric's swatch of a style without a picture";

    QImage picture(37, 37, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    style->thumbnail = picture;
    p.list->RefreshThumbnails();
    ASSERT_FALSE(p.Row(0)->textureImage->pixmap().isNull());
    EXPECT_EQ(p.Row(0)->textureImage->pixmap().toImage().pixelColor(18, 18), QColor(Qt::magenta))
        << "the file's picture before the fabric's swatch";
    style->thumbnail = QImage();
}
