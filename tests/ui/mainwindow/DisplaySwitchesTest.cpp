// The 2D window's display switches on the started program: each one the Display and Preferences
// menus, the 2D window's property page (F12) and, where it has one, a key can switch, and all of
// them show the switch as it stands after each. Real mouse and key events; the menus are read open,
// as a person reads them.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "support/WidgetShots.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLCheckboxT.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <functional>

namespace display_switches_test {

using namespace Velira;

class DisplaySwitches : public StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The entry's check mark as its menu shows it, opened with the mouse; its row's picture goes to
    // picture.
    bool ShownInMenu(QAction* entry, QImage& picture)
    {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        const bool checked = entry->isChecked();
        if (menu != nullptr) {
            // Away from the entry, so that the picture shows it unhighlighted.
            QTest::mouseMove(menu, QPoint(menu->width() / 2, menu->height() + 40));
            picture =
                WidgetShots::Grab(menu, QStringLiteral("display-switches-menu")).copy(menu->actionGeometry(entry));
        }
        MainWindowScreen::ClosePopups();
        QTest::qWait(20);
        return checked;
    }
    // The 2D window's property page, brought up with F12 over the 2D window.
    PropertyEditorWidget* OpenWindowPage()
    {
        QTest::mouseMove(sheet, QPoint(sheet->width() - 30, sheet->height() - 30));
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(sheet->width() - 30, sheet->height() - 30));
        PressKey(Qt::Key_F12);
        return ShownPage<PropertyEditorWidget>();
    }
    // The page's check-box row of the caption.
    VLCheckboxT<PatternEditor, bool>* PageRow(PropertyEditorWidget* page, const QString& caption) const
    {
        for (QWidget* child : page->findChildren<QWidget*>())
            if (auto* row = dynamic_cast<VLCheckboxT<PatternEditor, bool>*>(child);
                row != nullptr && row->label->text() == caption)
                return row;
        return nullptr;
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

bool Bit(const PatternEditor& editor, unsigned bit)
{
    return (editor.m_DisplayFlags & (1u << bit)) != 0;
}

// Every switch, switched through each of its ways in turn: by its menu entry, by its page row and
// by its key. After each, the 2D editor holds the new state, the menu entry shows it when its menu
// opens and the page's row shows it at once.
TEST_F(DisplaySwitches, MenusPageAndKeysSwitchTheSameStateAndAllShowIt)
{
    StartWithNewGarment(editor, sheet);
    // A piece, so that its mesh, names and lengths have something to show on.
    DrawRectangle(QPoint(60, 60), QPoint(200, 220));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Tool(window->ui.action_PatternEdit);
    PropertyEditorWidget* page = OpenWindowPage();
    ASSERT_NE(page, nullptr);

    const struct
    {
        QAction* entry;
        const char* row;
        QKeyCombination key;
        std::function<bool(const PatternEditor&)> state;
    } switches[] = {
        {window->ui.actionShow_Pattern_Name,
         "Pattern Name",
         {},
         [](const PatternEditor& e) { return e.m_ShowPatternName; }},
        {window->ui.action_ShowLineLength, "Line Length", Qt::SHIFT | Qt::Key_Z,
         [](const PatternEditor& e) { return e.m_ShowLineLength; }},
        {window->ui.action_ShowMesh, "Mesh", {}, [](const PatternEditor& e) { return Bit(e, 1); }},
        {window->ui.actionShow_PickedPoint, "Picking Point", {}, [](const PatternEditor& e) { return Bit(e, 4); }},
        {window->ui.actionShow_GrainLine, nullptr, {}, [](const PatternEditor& e) { return Bit(e, 8); }},
        {window->ui.actionShow_SeamAllowance,
         nullptr,
         {},
         [](const PatternEditor& e) { return e.m_ShowSeamAllowance; }},
        {window->ui.actionShow_UVGuide, nullptr, {}, [](const PatternEditor& e) { return e.showUVGuide; }},
        {window->ui.actionShow_Seam_Line_Length,
         "Seam Line Length",
         {},
         [](const PatternEditor& e) { return e.m_ShowSeamLineLength; }},
        {window->ui.action_ViewGrid, "Grid", {}, [](const PatternEditor& e) { return e.IsGridVisible(); }},
        {window->ui.action_ActivateGrid, "Activate Grid", {}, [](const PatternEditor& e) { return e.IsGridActive(); }},
        {window->ui.action_ActivateSnapping,
         "Activate Snapping",
         {},
         [](const PatternEditor& e) { return e.IsSnappingActive(); }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.entry->text().toStdString());
        VLCheckboxT<PatternEditor, bool>* row = s.row != nullptr ? PageRow(page, QLatin1String(s.row)) : nullptr;
        if (s.row != nullptr) {
            ASSERT_NE(row, nullptr) << "the page's row " << s.row;
        }
        // The entry's row as its menu shows it on and off.
        QImage shownAs[2];
        const auto expectShown = [&](bool on, const char* way) {
            SCOPED_TRACE(way);
            EXPECT_EQ(s.state(*editor), on) << "the switch";
            if (row != nullptr) {
                EXPECT_EQ(row->checkBox->isChecked(), on) << "the page's row";
            }
            EXPECT_EQ(ShownInMenu(s.entry, shownAs[on ? 1 : 0]), on) << "the menu entry";
        };
        bool on = s.state(*editor);
        expectShown(on, "as it starts");

        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, s.entry);
        expectShown(on = !on, "after its menu entry");
        if (row != nullptr) {
            ScrollTo(row);
            QTest::mouseClick(row->checkBox, Qt::LeftButton, Qt::NoModifier, QPoint(4, row->checkBox->height() / 2));
            expectShown(on = !on, "after its page row");
        }
        if (s.key.key() != Qt::Key_unknown) {
            QTest::mouseMove(sheet, QPoint(sheet->width() - 30, sheet->height() - 30));
            PressKey(s.key.key(), s.key.keyboardModifiers());
            expectShown(on = !on, "after its key");
        }
        // And back by the menu, after the other ways.
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, s.entry);
        expectShown(on = !on, "after its menu entry again");
        ASSERT_FALSE(shownAs[0].isNull() || shownAs[1].isNull());
        EXPECT_NE(shownAs[0], shownAs[1]) << "the menu's picture shows the mark";
    }
    WidgetShots::Grab(page, QStringLiteral("display-switches-page"));
    ExpectNoBox();
}

// Show Grainline ticked, then the Edit Grainline tool and back to Edit Pattern: the grain line stays
// drawn and the entry ticked, as the person left it; unticked, the tool shows the grain line while
// it edits it and takes it away again after.
TEST_F(DisplaySwitches, TheGrainLineToolLeavesTheGrainLineSwitchAsItWas)
{
    StartWithNewGarment(editor, sheet);
    DrawRectangle(QPoint(60, 60), QPoint(260, 260));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Tool(window->ui.action_PatternEdit);
    QAction* entry = window->ui.actionShow_GrainLine;
    QImage picture;
    ASSERT_FALSE(ShownInMenu(entry, picture));
    const QRect piece(50, 50, 220, 220);
    QTest::qWait(300);
    const QImage without = ScreenShot(sheet, QStringLiteral("grain-line-off")).copy(piece);
    // The pixels that differ from the piece drawn without its grain line.
    const auto grainPixels = [&](const char* name) {
        const QImage shot = ScreenShot(sheet, QLatin1String(name)).copy(piece);
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                differing += shot.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        return differing;
    };
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    ASSERT_TRUE(ShownInMenu(entry, picture));
    const int shown = grainPixels("grain-line-on");
    ASSERT_GT(shown, 20) << "the grain line is drawn";

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        UseCommand(window->ui.action_EditGrainLine);
        ASSERT_TRUE(window->ui.action_EditGrainLine->isChecked());
        EXPECT_GT(grainPixels("grain-line-in-its-tool"), 20) << "the tool shows the grain line it edits";
        Tool(window->ui.action_PatternEdit);
        EXPECT_EQ(ShownInMenu(entry, picture), on) << "the menu entry";
        const int after = grainPixels("grain-line-after-its-tool");
        if (on) {
            EXPECT_GT(after, shown / 2) << "the grain line is still drawn";
        } else {
            EXPECT_EQ(after, 0) << "no grain line";
        }
        if (on) {
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
            ASSERT_FALSE(ShownInMenu(entry, picture));
        }
    }
    ExpectNoBox();
}

// The program starts with snapping to the pattern on: the Preferences menu's "Snap To Pattern" and
// the 2D window's context menu show it checked, and so does the F12 page's "Activate Snapping".
TEST_F(DisplaySwitches, SnappingToThePatternIsOnFromTheStart)
{
    StartWithNewGarment(editor, sheet);
    EXPECT_TRUE(editor->IsSnappingActive());
    QAction* entry = window->ui.action_ActivateSnapping;
    QImage picture;
    EXPECT_TRUE(ShownInMenu(entry, picture)) << "the Preferences menu";
    // A right click on empty space of the 2D window: its background menu.
    QMenu* background = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Background2D);
    ASSERT_NE(background, nullptr);
    const QPoint empty(sheet->width() - 30, sheet->height() - 30);
    QTest::mouseMove(sheet, empty);
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, empty);
    ASSERT_TRUE(QTest::qWaitFor([background] { return background->isVisible(); })) << "the background menu";
    EXPECT_TRUE(background->actions().contains(entry));
    EXPECT_TRUE(entry->isChecked()) << "the background menu's entry";
    WidgetShots::Grab(background, QStringLiteral("display-switches-background-menu"));
    QTest::keyClick(background, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([background] { return !background->isVisible(); }));
    PropertyEditorWidget* page = OpenWindowPage();
    ASSERT_NE(page, nullptr);
    VLCheckboxT<PatternEditor, bool>* row = PageRow(page, QStringLiteral("Activate Snapping"));
    ASSERT_NE(row, nullptr);
    ScrollTo(row);
    EXPECT_TRUE(row->checkBox->isChecked()) << "the page's row";
    ExpectNoBox();
}

} // namespace display_switches_test
