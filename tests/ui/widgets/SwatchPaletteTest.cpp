// The tab widget and the swatch library of the colour dialog as a person uses them: "+" and close
// buttons, palettes reopened from the last run, zoom, display modes and the copy into the custom
// palette.
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLColorSwatchChip.h"
#include "ui/widgets/VLTabWidget.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabBar>

using namespace Velira;
using namespace WidgetShots;

namespace {

// Drives the tab widget alone, then the colour dialog's swatch library over real palette files.
// The library tests write palettes into a temporary folder and enter their paths in the settings
// store opened here. They then construct the dialog, which reopens them, so the store must be
// filled before the dialog exists. Clicks and slider values go to the real controls, and the
// results are read from tabs, chips, colour lists and the store. The store and the default palette
// file outlive a test, so the fixture clears both before and after it.
QSettings PaletteSettings()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Palette"));
}

// Writes a palette file with the colours in the given order, named c0, c1 and so on by position. A
// failed assertion leaves only this helper, not the test that called it.
void WriteSwatches(const QString& path, const QList<QColor>& colours)
{
    ColorSwatchList list;
    for (int i = 0; i < colours.size(); ++i) {
        auto* record = new ColorSwatchRecord();
        record->colour = colours[i];
        record->name = QStringLiteral("c%1").arg(i);
        list.append(record);
    }
    // Opening a file for writing does not create its folders, and the default palette's folder may
    // not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(VLColorSwatchFileSave::ToAcoBytes(list));
    // The list holds plain pointers, so the records made above have to be freed explicitly. The
    // file itself is closed when the helper returns.
    DeleteSwatchRecords(list);
}

// Titles in tab order. In the form with a plus button the last entry is the empty title of the
// plus tab.
QStringList TabTitles(VLTabWidget* widget)
{
    QStringList titles;
    for (int i = 0; i < widget->tabs->count(); ++i)
        titles << widget->tabs->tabText(i);
    return titles;
}

void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

TEST(TabWidget, PlusFormInsertsBeforePlusAndClosesByItsButtons)
{
    VLTabWidget widget;
    widget.resize(360, 120);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTabBar* bar = widget.tabs->tabBar();
    // Without pages the plus tab is the only one, and the hint label is its page.
    ASSERT_EQ(widget.tabs->count(), 1);
    EXPECT_EQ(widget.tabs->widget(0), widget.tabs->hintLabel);
    EXPECT_EQ(widget.tabs->hintLabel->text(), QStringLiteral(" Press \"+\" to add tabs."));
    EXPECT_FALSE(widget.tabs->isTabEnabled(0));
    EXPECT_EQ(bar->tabButton(0, QTabBar::LeftSide), widget.tabs->plusButton);
    EXPECT_EQ(bar->tabButton(0, QTabBar::RightSide), nullptr);

    QSignalSpy plus(widget.tabs, &VLQTabWidgetEdit::PlusButtonClicked);
    Click(widget.tabs->plusButton);
    // The click only sends a signal. The titles checked below hold no extra entry, which shows
    // that the widget adds no page by itself.
    EXPECT_EQ(plus.count(), 1);

    QList<QLabel*> pages;
    for (const char* title : {"one", "two", "three"}) {
        pages << new QLabel(QString::fromLatin1(title));
        // The page goes in before the plus tab and becomes current, so the plus tab moves from
        // index 0 to index 3 over the three rounds.
        widget.AddTab(pages.back(), QString::fromLatin1(title));
        EXPECT_EQ(widget.tabs->currentWidget(), pages.back());
    }
    EXPECT_EQ(TabTitles(&widget), (QStringList{"one", "two", "three", ""}));
    EXPECT_FALSE(widget.tabs->isTabEnabled(3));
    EXPECT_TRUE(widget.tabs->isTabEnabled(2));
    EXPECT_FALSE(widget.tabs->isMovable());
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(qobject_cast<CloseButton*>(bar->tabButton(i, QTabBar::RightSide)), nullptr) << i;

    const QImage shot = Grab(&widget, QStringLiteral("tab-widget-plus"));
    EXPECT_EQ(shot.size(), widget.size());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);

    // Receivers of TabClosed still find the page; closing index 2 makes page 1 current.
    QWidget* seen = nullptr;
    // Looks the page up by its index during the signal, which works only while the tab has not
    // been removed yet.
    QObject::connect(&widget, &VLTabWidget::TabClosed, &widget, [&](int index) { seen = widget.tabs->widget(index); });
    // Turns null when the label is deleted, which shows that closing a tab destroys its page and
    // does not merely take it out.
    QPointer<QLabel> third = pages[2];
    Click(bar->tabButton(2, QTabBar::RightSide));
    // The label no longer exists here; only the two addresses are compared.
    EXPECT_EQ(seen, pages[2]);
    EXPECT_TRUE(third.isNull());
    // The plus tab has moved up to index 2, yet the selection goes to the page before the closed
    // one.
    EXPECT_EQ(widget.tabs->currentIndex(), 1);

    // Closing page 0 leaves index 0 current: the next page.
    Click(bar->tabButton(0, QTabBar::RightSide));
    EXPECT_EQ(TabTitles(&widget), (QStringList{"two", ""}));
    EXPECT_EQ(widget.tabs->currentIndex(), 0);
    EXPECT_EQ(widget.tabs->currentWidget(), pages[1]);
}

// The form built with a first page has no plus tab, its tabs can be moved and the first page has
// no close button. A change made through the outer widget is not reported by its own signal, while
// the inner tab widget reports it as usual.
TEST(TabWidget, SetCurrentIndexIsSilentOnlyForTheWidgetItself)
{
    auto* first = new QLabel(QStringLiteral("first"));
    VLTabWidget widget(first, QStringLiteral("First"));
    widget.AddTab(new QLabel(QStringLiteral("second")), QStringLiteral("Second"));
    EXPECT_EQ(widget.objectName(), QStringLiteral("VLTabWidget"));
    EXPECT_TRUE(widget.tabs->isMovable());
    EXPECT_EQ(widget.tabs->tabBar()->tabButton(0, QTabBar::RightSide), nullptr);
    QSignalSpy own(&widget, &VLTabWidget::currentChanged);
    QSignalSpy inner(widget.tabs, &QTabWidget::currentChanged);
    widget.SetCurrentIndex(1);
    EXPECT_EQ(own.count(), 0);
    EXPECT_EQ(inner.count(), 1);
    // A change made directly on the inner widget, as when a tab is clicked, is passed on with the
    // new index.
    widget.tabs->setCurrentIndex(0);
    ASSERT_EQ(own.count(), 1);
    EXPECT_EQ(own.front().front().toInt(), 0);
}

// Gives a library test an empty settings store, no default palette file and a temporary folder,
// which is deleted with its palettes when the fixture goes.
class SwatchLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PaletteSettings().clear();
        ASSERT_TRUE(folder.isValid());
        QFile::remove(VLColorSwatchPaletteFrame::DefaultPalettePath());
    }
    void TearDown() override
    {
        QFile::remove(VLColorSwatchPaletteFrame::DefaultPalettePath());
        PaletteSettings().clear();
    }

    // Writes a palette into the temporary folder and returns its path. Hues step by 37 degrees and
    // wrap at 360, so colour 10 gets hue 10. As 37 and 360 share no factor, the 25 colours of the
    // largest palette all differ.
    QString Palette(const QString& name, int colours = 3)
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        QList<QColor> list;
        for (int i = 0; i < colours; ++i)
            list << QColor::fromHsv((i * 37) % 360, 200, 220);
        WriteSwatches(path, list);
        return path;
    }

    // Stores the paths under the keys 0, 1, 2 and so on, as a former run would have left them. It
    // does not clear older keys, so a shorter list would leave the tail of a longer one.
    static void Remember(const QStringList& paths, int last)
    {
        QSettings store = PaletteSettings();
        // Has to come before beginGroup, or the key would land inside the group of paths.
        store.setValue(QStringLiteral("LastPaletteIndex"), last);
        store.beginGroup(QStringLiteral("Opened Palette"));
        for (int i = 0; i < paths.size(); ++i)
            store.setValue(QString::number(i), paths[i]);
    }

    QTemporaryDir folder;
};

TEST_F(SwatchLibrary, ReopensTheLastPalettesAndDropsThoseThatNoLongerOpen)
{
    // Needed by the cases that fall back to the default palette, whose tab is named after this
    // file.
    WriteSwatches(VLColorSwatchPaletteFrame::DefaultPalettePath(), {Qt::red, Qt::green});
    const QString gone = folder.path() + QStringLiteral("/gone.aco");
    struct Case
    {
        const char* what;
        QStringList paths;
        int last;
        // Includes the empty title of the plus tab, so the number of opened palettes is one less
        // than the number of titles.
        QStringList titles;
        int current;
    };
    // Indices shift when a path is dropped. With the first of three gone, remembered index 2 means
    // c, which now sits at 1. If the remembered path itself is gone, index 0 becomes current. A
    // missing path at the last key is replaced by the default palette, while one before it just
    // disappears.
    const QList<Case> cases = {
        {"first start", {}, 0, {"Default_Palette", ""}, 0},
        {"first key gone", {gone, Palette("b.aco"), Palette("c.aco")}, 2, {"b", "c", ""}, 1},
        {"remembered one gone", {Palette("b.aco"), gone, Palette("c.aco")}, 1, {"b", "c", ""}, 0},
        {"last key gone", {Palette("b.aco"), gone}, 0, {"b", "Default_Palette", ""}, 0},
        {"names lose their suffix", {Palette("my.aco"), Palette("a.aco.aco")}, 1, {"my", "a", ""}, 1},
        {"an entry without a path", {Palette("b.aco"), QString(), Palette("c.aco")}, 2, {"b", "c", ""}, 1},
    };
    for (const Case& c : cases) {
        PaletteSettings().clear();
        Remember(c.paths, c.last);
        // Reopening asks nothing: a file dialog that comes up is noted and closed.
        bool asked = false;
        // A modal file dialog would block the constructor below in its own event loop. The timer
        // still fires inside that loop, so the dialog is closed and the test fails instead of
        // hanging.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&asked] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                chooser->reject();
            }
        });
        watch.start(20);
        // Reopening happens entirely in the constructor; the dialog is not shown here.
        VLColorPalette dialog(nullptr, Qt::white);
        watch.stop();
        EXPECT_FALSE(asked) << c.what;
        VLColorSwatchPaletteFrame* frame = dialog.libraryFrame;
        EXPECT_EQ(TabTitles(frame->tabs), c.titles) << c.what;
        EXPECT_EQ(frame->tabs->tabs->currentIndex(), c.current) << c.what;
        EXPECT_EQ(dialog.swatchPalettes.size(), c.titles.size() - 1) << c.what;
        EXPECT_TRUE(frame->copyButton->isEnabled()) << c.what;
    }
}

TEST_F(SwatchLibrary, ZoomAndDisplayModesLayOutTheChips)
{
    // With ten columns, 25 chips fill rows of 10, 10 and 5, so the chip at index 10 starts the
    // second row.
    const QString path = Palette("zoom.aco", 25);
    Remember({path}, 0);
    VLColorPalette dialog(nullptr, Qt::white);
    VLColorSwatchPaletteFrame* frame = dialog.libraryFrame;
    dialog.move(20, 20);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    VLColorSwatchPalette* page = frame->GetCurrentPalette();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(frame->slider->value(), 50);
    EXPECT_FLOAT_EQ(frame->zoom, 1.0f);

    // A fixed width makes the column counts below predictable, whatever size the dialog gets on
    // screen.
    page->GetScrollArea()->setFixedWidth(240);
    // The page itself keeps its size, so nothing lays the grid out for the narrower area on its own.
    page->OnUpdate();
    // Indexed by the number of clicks on the mode button: modes 0, 1 and 2, then 0 again after the
    // third click.
    const int expectedColumns[] = {10, 1, 2, 10};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(frame->displayMode, mode % 3);
        // The grid is laid out again by a short timer; a slow run may need more than one period.
        for (int tries = 0; tries < 100 && page->GetColumns() != expectedColumns[mode]; ++tries)
            QTest::qWait(50);
        EXPECT_EQ(page->GetColumns(), expectedColumns[mode]) << "mode " << mode;
        ASSERT_EQ(page->GetChips().size(), 25);
        const VLColorSwatchChip* last = page->GetChips().back();
        // Mode 0 shows bare colour chips; the names appear in the other two modes.
        EXPECT_EQ(last->GetNameLabel()->isVisibleTo(last), mode % 3 != 0);
        if (mode == 0) {
            // The second chip of the first row shares its left border; a chip of the second row its
            // top border.
            EXPECT_TRUE(page->GetChips()[1]->styleSheet().contains(QStringLiteral("border-left: 0px")));
            EXPECT_TRUE(page->GetChips()[10]->styleSheet().contains(QStringLiteral("border-top: 0px")));
            // The first chip of a row has no left neighbour to share a border with, so it keeps
            // its own.
            EXPECT_TRUE(page->GetChips()[10]->styleSheet().contains(QStringLiteral("border-left: 1px")));
            const QImage shot = Grab(&dialog, QStringLiteral("swatch-library"));
            const QRect chipArea = AreaIn(&dialog, page->GetChips()[0]->GetColorLabel());
            const QColor first = dialog.swatchPalettes[0][0]->colour;
            // A third of the label is enough, which leaves room for borders and for small
            // differences in drawing.
            EXPECT_GT(PixelsNear(shot, chipArea, first, 10), chipArea.width() * chipArea.height() / 3);
            EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, page)), 10);
        }
        Click(frame->displayModeButton);
    }

    // The loop ended with a fourth click, leaving mode 1; two more go through 2 back to 0.
    Click(frame->displayModeButton);
    Click(frame->displayModeButton);
    ASSERT_EQ(frame->displayMode, 0);

    // Detents around 50, and the minus button clamps to 1 with zoom 0.5.
    for (int value : {46, 49, 51, 54}) {
        // The frame moves the slider back to 50 before setValue returns. It therefore stands at 50
        // again before the next value, and each one is a real change.
        frame->slider->setValue(value);
        EXPECT_EQ(frame->slider->value(), 50) << value;
    }
    // The zoom is 1 at the middle value 50, 2 at the upper value 100 and 0.5 at the lowest value
    // 1.
    frame->slider->setValue(100);
    EXPECT_FLOAT_EQ(frame->zoom, 2.0f);
    frame->slider->setValue(5);
    Click(frame->minusButton);
    EXPECT_EQ(frame->slider->value(), 1);
    EXPECT_FLOAT_EQ(frame->zoom, 0.5f);
    // The grid is laid out again by a short timer; a slow run may need more than one period.
    for (int tries = 0; tries < 100 && page->GetColumns() != (240 - 15) / 11; ++tries)
        QTest::qWait(50);
    // Integer division: 225 / 11 gives 20 columns, twice as many as at zoom 1.
    EXPECT_EQ(page->GetColumns(), (240 - 15) / 11);
    // The font size follows the zoom even in mode 0, where the name is hidden.
    EXPECT_TRUE(page->GetChips()[0]->styleSheet().contains(QStringLiteral("font: 4.5pt")));
}

TEST_F(SwatchLibrary, ClosingEveryPaletteStoresTheDefaultAndSettingsComeBack)
{
    // Two keys are stored at the start, so the check at the end also shows that the second one is
    // removed.
    Remember({Palette("one.aco"), Palette("two.aco")}, 1);
    {
        VLColorPalette dialog(nullptr, Qt::white);
        VLColorSwatchPaletteFrame* frame = dialog.libraryFrame;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // One click takes the display mode from 0 to 1, and the plus button takes the slider from
        // 50 to 60. These are the two values expected in the store.
        Click(frame->displayModeButton);
        Click(frame->plusButton);
        QTabBar* bar = frame->tabs->tabs->tabBar();
        // The higher index is closed first, so the remaining palette is still at index 0 for the
        // second click.
        Click(bar->tabButton(1, QTabBar::RightSide));
        EXPECT_TRUE(frame->copyButton->isEnabled());
        EXPECT_EQ(dialog.swatchPalettes.size(), 1);
        Click(bar->tabButton(0, QTabBar::RightSide));
        EXPECT_FALSE(frame->copyButton->isEnabled());
        EXPECT_TRUE(dialog.swatchPalettes.isEmpty());
    }
    // Read only after the block above has destroyed the dialog, so the store holds what it left
    // behind.
    QSettings store = PaletteSettings();
    EXPECT_EQ(store.value(QStringLiteral("LibraryDisplayType")).toInt(), 1);
    EXPECT_EQ(store.value(QStringLiteral("LibrarySliderValue")).toInt(), 60);
    store.beginGroup(QStringLiteral("Opened Palette"));
    EXPECT_EQ(store.childKeys(), QStringList{QStringLiteral("0")});
    // With no palette left open, the default one is stored for the next start in place of an empty
    // list.
    EXPECT_EQ(store.value(QStringLiteral("0")).toString(), VLColorSwatchPaletteFrame::DefaultPalettePath());
}

TEST_F(SwatchLibrary, CopyButtonAddsOrReplacesTheCustomColours)
{
    Remember({Palette("copy.aco", 4)}, 0);
    struct Case
    {
        int answer;
        // The custom palette starts with 2 colours and the library page has 4: adding gives 2 + 4
        // = 6, replacing gives 4, and cancelling leaves 2.
        int expectedCount;
    };
    for (const Case& c :
         {Case{MessageBoxResult::Add, 6}, Case{MessageBoxResult::New, 4}, Case{MessageBoxResult::Cancel, 2}}) {
        VLColorPalette dialog(nullptr, Qt::white);
        // Removes the colours the dialog came with, so that the counts below start from the two
        // records added next.
        DeleteSwatchRecords(dialog.customColors);
        dialog.customColors << new ColorSwatchRecord(ColorSwatchRecord::Rgb, 1, 2, 3, 0, QStringLiteral("mine"))
                            << new ColorSwatchRecord(ColorSwatchRecord::Rgb, 4, 5, 6, 0, QStringLiteral("mine2"));
        // Answers the question with this case's result and records it. It has to exist before the
        // click, or a real message box could wait for a person.
        VeliraTest::RecordingMessageBoxService boxes(c.answer);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Click(dialog.libraryFrame->copyButton);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::CopyToCustomPalette);
        ASSERT_EQ(dialog.customColors.size(), c.expectedCount) << c.answer;
        const ColorSwatchRecord* copied = dialog.customColors.back();
        if (c.answer != MessageBoxResult::Cancel) {
            EXPECT_EQ(copied->colour, dialog.swatchPalettes[0].back()->colour);
            EXPECT_EQ(copied->name, dialog.swatchPalettes[0].back()->name);
            // The copy is a record of its own, so changing or freeing one list does not touch the
            // other.
            EXPECT_NE(copied, dialog.swatchPalettes[0].back());
            // Adding appends behind the existing colours, so "mine" stays first; replacing drops
            // them, so the first library colour c0 takes that place.
            EXPECT_EQ(dialog.customColors.front()->name,
                      c.answer == MessageBoxResult::Add ? QStringLiteral("mine") : QStringLiteral("c0"));
        }
        // Comes after the checks, which still read records from both lists.
        dialog.ReleaseColorLists();
    }
}

} // namespace
