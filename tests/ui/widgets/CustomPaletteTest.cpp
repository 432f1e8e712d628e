// The user's own palette in the colour dialog as a person uses it: the colours it starts with, ADD
// and DEL, chips dragged onto chips and onto the empty area, zoom, display modes and reset.
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLColorSwatchChip.h"

#include "engine/core/FileDialogService.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <functional>

using namespace Velira;
using namespace WidgetShots;

namespace custom_palette_test {

// Opens the settings kept under the product name and the given store name. QSettings cannot be
// copied; returning it this way works because it is built directly in the caller.
QSettings Store(const char* name)
{
    return QSettings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(name));
}

// Writes an ACO file whose swatch names are the prefix plus the position, so "own" with two
// colours gives own0 and own1. The names later show which file a colour came from and in what
// order it was read. An existing file is replaced.
void WriteSwatches(const QString& path, const QList<QColor>& colours, const QString& prefix)
{
    ColorSwatchList list;
    for (int i = 0; i < colours.size(); ++i) {
        auto* record = new ColorSwatchRecord();
        record->colour = colours[i];
        record->name = prefix + QString::number(i);
        list.append(record);
    }
    // The target folder may not exist yet, and QFile does not create folders when it opens a file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(VLColorSwatchFileSave::ToAcoBytes(list));
    // The list holds raw pointers and does not free them, so the records are deleted once their
    // bytes are written.
    DeleteSwatchRecords(list);
}

// Gives the names in list order, so one comparison checks both which colours are there and how
// they are arranged.
QStringList Names(const VLColorPalette& dialog)
{
    QStringList names;
    for (const ColorSwatchRecord* record : dialog.customColors)
        names << record->name;
    return names;
}

// Every chip shows the list entry at its own position.
void ExpectChipsFollowTheList(VLCustomColorPalette* custom, const VLColorPalette& dialog)
{
    // The sizes must match before the loop, which uses one index for both lists. Two empty lists
    // pass.
    ASSERT_EQ(custom->GetChips().size(), dialog.customColors.size());
    for (int i = 0; i < custom->GetChips().size(); ++i) {
        EXPECT_EQ(custom->GetChips()[i]->index, i);
        // Compares pointers, not colours: a chip has to show the very record in the list, so a
        // copy with the same colour would fail.
        EXPECT_EQ(custom->GetChips()[i]->GetSwatchColor(), dialog.customColors[i]);
    }
}

// Presses on widget and drags it until source starts a drag; during(drag) then acts as the pointer
// would over other widgets, and Escape ends the drag.
void DuringDrag(QWidget* widget, QObject* source, const std::function<void(QDrag*)>& during)
{
    // A running drag blocks inside the mouse move with its own event loop, so whatever acts during
    // it must be scheduled beforehand. The flag tells a drag that ran from one that never started.
    bool ran = false;
    QTimer::singleShot(200, [&] {
        // QDrag is a child of the object that started it, which is how the running drag and its
        // data are found.
        if (auto* drag = source->findChild<QDrag*>(); drag != nullptr) {
            ran = true;
            during(drag);
        }
        // Without Escape the drag would go on waiting for a drop, since the events sent by the
        // callback do not end it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : widget, Qt::Key_Escape);
    });
    const QPoint start(4, 4);
    // Goes 5 pixels past the distance at which Qt treats a press as a drag. With a distance of 10
    // the pointer moves from x 4 to x 19.
    const QPoint end = start + QPoint(QApplication::startDragDistance() + 5, 0);
    QTest::mousePress(widget, Qt::LeftButton, {}, start);
    QTest::mouseMove(widget, end);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, end);
    // If no drag started, the 200 ms timer is still pending here. Waiting 300 ms lets it fire
    // while the captured locals exist and before the flag is checked.
    QTest::qWait(300);
    EXPECT_TRUE(ran) << "no drag started";
}

// Answers the file dialog once it shows: types the path and presses Return.
void AnswerFileDialog(const QString& path)
{
    // The timer lives on the heap and is captured by value because this function returns before
    // the file dialog is open.
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, path] {
        // Only a dialog drawn by Qt is found here, as a native one is no QWidget with child
        // widgets. The name field is then looked up by the object name Qt gives it.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Stopping first makes sure the path is entered once. deleteLater is needed because the
        // timer is still sending the signal that runs this code.
        poll->stop();
        poll->deleteLater();
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(path);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    poll->start(100);
}

class CustomPalette : public ::testing::Test
{
protected:
    // Both stores are emptied before the folder path is written, since clearing "Path" afterwards
    // would wipe it again. The path points the palette at the temporary folder, and removing the
    // default file makes a dialog start empty unless a test writes swatches.
    void SetUp() override
    {
        Store("Palette").clear();
        Store("Path").clear();
        ASSERT_TRUE(folder.isValid());
        Store("Path").setValue(QStringLiteral("CustomPaletteFolderPath"), folder.path() + QLatin1Char('/'));
        QFile::remove(VLColorSwatchPaletteFrame::DefaultPalettePath());
    }
    // The settings and the default palette lie outside the temporary folder, so they do not vanish
    // with it and are removed by hand.
    void TearDown() override
    {
        QFile::remove(VLColorSwatchPaletteFrame::DefaultPalettePath());
        Store("Palette").clear();
        Store("Path").clear();
    }

    static void Show(VLColorPalette& dialog)
    {
        dialog.move(40, 40);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(100);
    }

    // A new folder for every test, deleted with the fixture and therefore after TearDown.
    QTemporaryDir folder;
};

// Counts what the palette asks of the main frame while it reads its start palette.
class ViewTimerFrame : public MainFrameBase
{
public:
    void ReleaseViewInteraction() override { ++released; }
    void StopView3DTimer() override { events << QStringLiteral("stop"); }
    void StartView3DTimer() override { events << QStringLiteral("start"); }
    int released = 0;
    // A list and not a counter, because the order counts: the timer must stop before it is started
    // again.
    QStringList events;
};

TEST_F(CustomPalette, StartsWithTheSavedPaletteElseTheDefaultElseEmpty)
{
    // Declared before the slot so that it is destroyed after it; the service never points at a
    // dead frame.
    ViewTimerFrame mainFrame;
    ScopedService<MainFrameBase> frameSlot(&mainFrame);
    const struct
    {
        bool saved;
        bool fallback;
        QStringList names;
    } cases[] = {{true, true, {"own0", "own1"}}, {false, true, {"def0", "def1", "def2"}}, {false, false, {}}};
    // With both files present the saved one wins, with the default alone its three colours load,
    // and with neither the list is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char(',')).toStdString());
        // Files written for the previous case would otherwise decide this one.
        QFile::remove(folder.path() + QStringLiteral("/CustomPalette.aco"));
        QFile::remove(VLColorSwatchPaletteFrame::DefaultPalettePath());
        if (c.saved)
            WriteSwatches(folder.path() + QStringLiteral("/CustomPalette.aco"), {Qt::red, Qt::blue}, "own");
        if (c.fallback)
            WriteSwatches(VLColorSwatchPaletteFrame::DefaultPalettePath(), {Qt::green, Qt::cyan, Qt::yellow}, "def");
        // The palette is read in the constructor, so the checks need no shown window.
        VLColorPalette dialog(nullptr, Qt::white);
        EXPECT_EQ(Names(dialog), c.names);
        ExpectChipsFollowTheList(dialog.customPalette, dialog);
        EXPECT_FALSE(dialog.customPalette->GetDeleteButton()->isEnabled());
        EXPECT_EQ(mainFrame.events, (QStringList{"stop", "start"}));
        EXPECT_EQ(mainFrame.released, 2);
        // Resetting the records makes the expected numbers hold for a single construction.
        mainFrame.events.clear();
        mainFrame.released = 0;
    }
}

TEST_F(CustomPalette, AddDeleteAndDragChipsLikeAPerson)
{
    VLColorPalette dialog(nullptr, QColor(200, 40, 20));
    VLCustomColorPalette* custom = dialog.customPalette;
    Show(dialog);
    ASSERT_TRUE(dialog.customColors.isEmpty());

    // ADD takes the current colour each time; only the newest chip is selected.
    QTest::mouseClick(custom->GetAddButton(), Qt::LeftButton);
    // The second click adds a second record of the same colour: equal colours are not merged.
    QTest::mouseClick(custom->GetAddButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.customColors.size(), 2);
    EXPECT_EQ(dialog.customColors[0]->colour, QColor(200, 40, 20));
    EXPECT_EQ(dialog.customColors[1]->colour, QColor(200, 40, 20));
    EXPECT_EQ(dialog.customColors[0]->name, dialog.GetCurrentRecord()->name);
    EXPECT_FALSE(dialog.customColors[0]->selected);
    EXPECT_TRUE(dialog.customColors[1]->selected);
    EXPECT_TRUE(custom->GetDeleteButton()->isEnabled());
    ExpectChipsFollowTheList(custom, dialog);

    // Two more colours, named so their order shows.
    const QColor more[] = {QColor(30, 160, 90), QColor(40, 80, 220)};
    for (const QColor& colour : more) {
        dialog.SetCurrentColor(colour, QString());
        QTest::mouseClick(custom->GetAddButton(), Qt::LeftButton);
    }
    ASSERT_EQ(dialog.customColors.size(), 4);
    // The names travel with their records, so from here Names() shows each move as a change in the
    // order of letters.
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        dialog.customColors[i]->name = QString::fromLatin1(names[i]);

    // A click selects a chip, DEL removes just that one and the later chips move up.
    QTest::mouseClick(custom->GetChips()[1]->GetColorLabel(), Qt::LeftButton);
    EXPECT_TRUE(dialog.customColors[1]->selected);
    QTest::mouseClick(custom->GetDeleteButton(), Qt::LeftButton);
    EXPECT_EQ(Names(dialog), (QStringList{"A", "C", "D"}));
    EXPECT_FALSE(custom->GetDeleteButton()->isEnabled());
    // The list is right at once; the chips are compared after the event loop has had time to run.
    QTest::qWait(50);
    ExpectChipsFollowTheList(custom, dialog);

    // The first chip dropped on the third lands between the second and the third.
    VLColorSwatchChip* first = custom->GetChips()[0];
    // The press goes to the label, but the drag is looked up on the chip, which is its source.
    // Dropping A on D's chip puts it just before D: A, C, D becomes C, A, D.
    DuringDrag(first->GetColorLabel(), first, [&](QDrag* drag) {
        // The events are built by hand with the running drag's own data, so the target receives
        // what a real drop would bring. The enter event goes first, as it does when a pointer
        // arrives over a widget.
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(custom->GetChips()[2], &enter);
        QApplication::sendEvent(custom->GetChips()[2], &drop);
        EXPECT_TRUE(drop.isAccepted());
    });
    EXPECT_EQ(Names(dialog), (QStringList{"C", "A", "D"}));
    ExpectChipsFollowTheList(custom, dialog);

    // The first chip dropped on the empty area becomes the last.
    first = custom->GetChips()[0];
    DuringDrag(first->GetColorLabel(), first, [&](QDrag* drag) {
        // A point near the lower right corner, clear of the three chips. Dropping C there turns C,
        // A, D into A, D, C.
        QDropEvent drop(QPointF(custom->GetChipArea()->width() - 20, custom->GetChipArea()->height() - 5),
                        Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(custom->GetChipArea(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QApplication::sendEvent(custom->GetChipArea(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    });
    EXPECT_EQ(Names(dialog), (QStringList{"A", "D", "C"}));
    ExpectChipsFollowTheList(custom, dialog);

    // On screen the chips stand in one row in list order, each square of its own colour.
    const QImage shot = Grab(&dialog, QStringLiteral("custom-palette-chips"));
    EXPECT_EQ(shot.size(), dialog.size());
    EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, custom)), 4);
    // Starts below 0 so that the first square passes even at the left edge; after that each must
    // begin further right than the one before.
    int lastX = -1;
    for (VLColorSwatchChip* chip : custom->GetChips()) {
        EXPECT_TRUE(chip->isVisible());
        // Trims 3 pixels from each side to keep the edge out of the count. More than half of the
        // rest must lie within 3 of the record's colour.
        const QRect square = AreaIn(&dialog, chip->GetColorLabel()).adjusted(3, 3, -3, -3);
        EXPECT_GT(PixelsNear(shot, square, chip->GetSwatchColor()->colour, 3), square.width() * square.height() / 2)
            << chip->GetSwatchColor()->name.toStdString();
        EXPECT_GT(square.left(), lastX);
        EXPECT_EQ(chip->y(), custom->GetChips()[0]->y());
        lastX = square.left();
    }
}

TEST_F(CustomPalette, SliderSnapsToFiftyAndZoomReachesTheChips)
{
    VLColorPalette dialog(nullptr, Qt::white);
    VLCustomColorPalette* custom = dialog.customPalette;
    QSlider* slider = custom->GetSlider();
    EXPECT_EQ(slider->value(), 50);
    const struct
    {
        int value;
        int shown;
        float zoom;
    } cases[] = {{45, 45, 93.0f / 98}, {46, 50, 1.0f}, {49, 50, 1.0f}, {51, 50, 1.0f},
                 {54, 50, 1.0f},       {55, 55, 1.1f}, {1, 1, 0.5f},   {100, 100, 2.0f}};
    // Values from 46 to 54 are pulled to 50. Below that the zoom grows by 1/98 a step from 0.5 at
    // 1, so 45 gives 0.5 + 44/98 = 93/98. Above it the zoom is the value divided by 50, so 55
    // gives 1.1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        slider->setValue(c.value);
        EXPECT_EQ(slider->value(), c.shown);
        EXPECT_FLOAT_EQ(custom->zoom, c.zoom);
    }
    const struct
    {
        int from;
        const char* button;
        int to;
    } steps[] = {{45, "PlusButton", 55}, {55, "MinusButton", 45}, {42, "PlusButton", 50}, {95, "PlusButton", 100}};
    Show(dialog);
    // The buttons move by 10 and then the slider's own rules apply: 42 goes to 52 and snaps to 50,
    // 95 would reach 105 and stops at 100. The starting values lie outside the snap range, or
    // setValue itself would change them.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        slider->setValue(s.from);
        QTest::mouseClick(custom->findChild<QPushButton*>(QString::fromLatin1(s.button)), Qt::LeftButton);
        EXPECT_EQ(slider->value(), s.to);
    }

    // After the pause the chips take the zoom: at 2.0 a square is twice as wide as at 1.0.
    QTest::mouseClick(custom->GetAddButton(), Qt::LeftButton);
    slider->setValue(50);
    // The chips follow the slider with a delay, so a width read straight away could still be the
    // old one.
    QTest::qWait(60);
    const int normal = custom->GetChips()[0]->GetColorLabel()->width();
    slider->setValue(100);
    QTest::qWait(60);
    // Compared with the width measured at zoom 1, so the test does not depend on the chip's basic
    // size.
    EXPECT_EQ(custom->GetChips()[0]->GetColorLabel()->width(), 2 * normal);
}

TEST_F(CustomPalette, DisplayModesSetColumnsAndNamesAndComeBack)
{
    {
        // The inner block destroys this dialog before the second one is built, so the mode and the
        // zoom can only come back from what the first one stored.
        VLColorPalette dialog(nullptr, Qt::white);
        VLCustomColorPalette* custom = dialog.customPalette;
        Show(dialog);
        for (int i = 0; i < 12; ++i) {
            // Hues 30 degrees apart, from 0 to 330, give twelve different colours for the count in
            // the picture below.
            dialog.SetCurrentColor(QColor::fromHsv(i * 30, 200, 220), QString());
            QTest::mouseClick(custom->GetAddButton(), Qt::LeftButton);
        }
        QPushButton* mode = custom->findChild<QPushButton*>(QStringLiteral("CustomPaletteModeButton"));
        // Lays the chips out now, so the column count includes those just added.
        custom->LayoutChips();
        const int gridColumns = custom->GetColumns();
        EXPECT_GT(gridColumns, 6);
        EXPECT_FALSE(custom->GetChips()[0]->GetNameLabel()->isVisible());

        // The button steps through the modes: from the grid without names to 1, a single column
        // with names, then to 2, several named columns but fewer than in the grid.
        QTest::mouseClick(mode, Qt::LeftButton);
        QTest::qWait(60);
        EXPECT_EQ(custom->displayMode, 1);
        EXPECT_EQ(custom->GetColumns(), 1);
        EXPECT_TRUE(custom->GetChips()[0]->GetNameLabel()->isVisible());
        EXPECT_GT(custom->GetChips()[1]->y(), custom->GetChips()[0]->y());

        QTest::mouseClick(mode, Qt::LeftButton);
        QTest::qWait(60);
        EXPECT_EQ(custom->displayMode, 2);
        EXPECT_GT(custom->GetColumns(), 1);
        EXPECT_LT(custom->GetColumns(), gridColumns);
        EXPECT_TRUE(custom->GetChips()[0]->GetNameLabel()->isVisible());
        const QImage shot = Grab(&dialog, QStringLiteral("custom-palette-named"));
        EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, custom->GetChipArea())), 12);
        // 80 is outside the range that snaps to 50, so the same number must come back.
        custom->GetSlider()->setValue(80);
    }
    VLColorPalette again(nullptr, Qt::white);
    EXPECT_EQ(again.customPalette->displayMode, 2);
    EXPECT_EQ(again.customPalette->GetSlider()->value(), 80);
}

TEST_F(CustomPalette, ResetEmptiesOnlyWhenTheUserSaysReset)
{
    WriteSwatches(folder.path() + QStringLiteral("/CustomPalette.aco"), {Qt::red, Qt::blue}, "own");
    // Both rounds start from the same file. Finding two colours at the start of the Reset round
    // also shows that Cancel did not empty the saved palette.
    for (int answer : {MessageBoxResult::Cancel, MessageBoxResult::Reset}) {
        SCOPED_TRACE(answer);
        // Answers the question with the given result and records it, so no real message box waits
        // for a person.
        VeliraTest::RecordingMessageBoxService boxes(answer);
        VLColorPalette dialog(nullptr, Qt::white);
        Show(dialog);
        ASSERT_EQ(dialog.customColors.size(), 2);
        QTest::mouseClick(dialog.customPalette->findChild<QPushButton*>(QStringLiteral("CustomResetButton")),
                          Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::ResetCustomPalette);
        const qsizetype left = answer == MessageBoxResult::Reset ? 0 : 2;
        EXPECT_EQ(dialog.customColors.size(), left);
        ExpectChipsFollowTheList(dialog.customPalette, dialog);
        dialog.hide();
    }
}

TEST_F(CustomPalette, OpenAsksNewOrAddOnceAndReadsTheChosenFile)
{
    WriteSwatches(folder.path() + QStringLiteral("/CustomPalette.aco"), {Qt::red, Qt::blue}, "own");
    const QString picked = folder.path() + QStringLiteral("/picked.aco");
    WriteSwatches(picked, {Qt::green, Qt::cyan, Qt::yellow}, "file");
    const struct
    {
        int answer;
        // Add puts the file's colours behind the existing ones, New replaces them, and Cancel
        // leaves the list as it was.
        QStringList names;
    } cases[] = {{MessageBoxResult::Add, {"own0", "own1", "file0", "file1", "file2"}},
                 {MessageBoxResult::New, {"file0", "file1", "file2"}},
                 {MessageBoxResult::Cancel, {"own0", "own1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        VeliraTest::RecordingMessageBoxService boxes(c.answer);
        VLColorPalette dialog(nullptr, Qt::white);
        Show(dialog);
        // With Cancel no file dialog opens, so a poll started here would keep running and answer a
        // dialog that some later step opens.
        if (c.answer != MessageBoxResult::Cancel)
            AnswerFileDialog(picked);
        // A double click on the open button asks once.
        QPushButton* open = dialog.customPalette->findChild<QPushButton*>(QStringLiteral("CustomOpenButton"));
        QTest::mouseClick(open, Qt::LeftButton);
        QTest::mouseClick(open, Qt::LeftButton);
        // Gives the question, the file dialog and the poll, which looks every 100 ms, time to
        // finish before the results are read.
        QTest::qWait(1500);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::OpenPalette);
        EXPECT_EQ(Names(dialog), c.names);
        ExpectChipsFollowTheList(dialog.customPalette, dialog);
        // A second file dialog opened by the second click would still be modal here.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        dialog.hide();
    }
}

// Answers the save dialog with a fixed name (empty: the user cancels).
class AnsweringFileDialogs : public FileDialogService
{
public:
    // Puts itself in as the file dialog service and remembers the one it replaced, which the
    // destructor restores. Nested instances therefore have to end in reverse order, as locals do.
    explicit AnsweringFileDialogs(QString name) : name(std::move(name)) { previous = InstallFileDialogService(this); }
    ~AnsweringFileDialogs() override { InstallFileDialogService(previous); }
    QString GetSaveFileName(const SaveFileDialogRequest& /*request*/) override
    {
        // Counts the requests, so a double click that asks twice is noticed even though both
        // answers would be the same.
        ++asked;
        return name;
    }
    QString name;
    int asked = 0;

private:
    FileDialogService* previous = nullptr;
};

TEST_F(CustomPalette, SaveWritesTheColoursToTheChosenFileAndSaysHowItWent)
{
    WriteSwatches(folder.path() + QStringLiteral("/CustomPalette.aco"), {Qt::red, Qt::blue}, "own");
    const QString target = folder.path() + QStringLiteral("/saved.aco");
    const QString missing = folder.path() + QStringLiteral("/missing/saved.aco");
    // A folder in the way of the file.
    const QString blocked = folder.path() + QStringLiteral("/blocked.aco");
    // A folder with the name of the target file makes creating the file fail although its parent
    // folder exists.
    ASSERT_TRUE(QDir().mkpath(blocked));
    // A good path, a path in a folder that does not exist, a path taken by a folder, and a
    // cancelled dialog. The two failures must name the path and the reason, and cancelling must
    // show no message.
    const struct
    {
        QString answer;
        QStringList messages;
    } cases[] = {{target, {"Success to save ACO file."}},
                 {missing,
                  {"Failed to save ACO file. Try again.\n" + QDir::toNativeSeparators(missing) +
                   ": The folder does not exist."}},
                 {blocked,
                  {"Failed to save ACO file. Try again.\n" + QDir::toNativeSeparators(blocked) +
                   ": The file could not be created: Is a directory"}},
                 {QString(), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        VeliraTest::RecordingMessageBoxService boxes;
        AnsweringFileDialogs files(c.answer);
        VLColorPalette dialog(nullptr, Qt::white);
        Show(dialog);
        QPushButton* save = dialog.customPalette->findChild<QPushButton*>(QStringLiteral("CustomSaveButton"));
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::qWait(1000);
        EXPECT_EQ(files.asked, 1);
        QStringList messages;
        // Compares the whole list of texts, so an extra message fails the case as much as a
        // missing one.
        for (const auto& shown : boxes.shown)
            messages << shown.request.text;
        EXPECT_EQ(messages, c.messages);
        dialog.hide();
    }
    // Read after the four cases have run, so the file from the first one must also have survived
    // the failed and cancelled saves.
    VLColorSwatchFileReader reader;
    reader.ReadFile(target);
    ASSERT_TRUE(reader.loaded);
    ASSERT_EQ(reader.swatches.size(), 2);
    EXPECT_EQ(reader.swatches[0]->name, QStringLiteral("own0"));
    EXPECT_EQ(reader.swatches[1]->colour, QColor(Qt::blue));
    // The reader hands out raw records, and the test frees them when it is done.
    DeleteSwatchRecords(reader.swatches);
    // A failed save must not create the missing folder on the way.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/missing")));
}

} // namespace custom_palette_test
