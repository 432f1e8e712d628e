// The list of named entries as a person uses it: rows built from what a model answers, clicks with
// Ctrl and Shift, the row buttons, dragging a row out and dropping files on the list and its rows.
#include "support/WidgetShots.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLListWidget.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <functional>

using namespace WidgetShots;

namespace list_widget_test {

// The defaults describe a visible, unselected, deletable entry. FourEntries() fills the fields by
// position, so a field added or moved here changes what its braces mean.
struct Entry
{
    QString name;
    bool visible = true;
    bool selected = false;
    bool fixed = false;
    bool inUse = false;
    bool deletable = true;
};

// A model of named entries that records what the list hands it. Like the program's models, a
// selection change makes the list refresh its rows afterwards.
class ScriptedList : public VLListWidget
{
public:
    // The parameter hides the member of the same name inside the initialiser, so the member is
    // filled from the moved parameter.
    explicit ScriptedList(std::vector<Entry> entries, QWidget* widthReference = nullptr)
        : VLListWidget(widthReference, nullptr), entries(std::move(entries))
    {}

    int GetEntryCount() override { return static_cast<int>(entries.size()); }
    // The range check comes first in each of these answers, so an entry of -1 or past the end
    // reads as false and never indexes the vector.
    bool IsEntryVisible(int entry) override { return Valid(entry) && At(entry).visible; }
    bool IsEntrySelected(int entry) override { return Valid(entry) && At(entry).selected; }
    bool IsEntryFixed(int entry) override { return Valid(entry) && At(entry).fixed; }
    bool IsEntryInUse(int entry) override { return Valid(entry) && At(entry).inUse; }
    bool IsEntryDeletable(int entry) override { return Valid(entry) && At(entry).deletable; }
    bool CanAssign() override { return canAssign; }
    QString GetEntryName(int entry) override { return Valid(entry) ? At(entry).name : QString(); }
    // All valid entries share the one picture. The pointer leads into this object, which keeps
    // ownership, and it is null while no picture has been set.
    QPixmap* GetEntryPixmap(int entry) override { return Valid(entry) && !picture.isNull() ? &picture : nullptr; }
    void SetEntrySelected(int entry, bool on) override
    {
        if (Valid(entry))
            At(entry).selected = on;
    }
    // The call is recorded first, then every flag is cleared and the entries in the second list
    // take the new state. With select false nothing stays selected.
    void ChangeSelection(std::vector<int> before, std::vector<int> after, bool select) override
    {
        changes.push_back({before, after});
        for (Entry& entry : entries)
            entry.selected = false;
        for (const int entry : after) {
            if (Valid(entry))
                At(entry).selected = select;
        }
        // The refresh comes last because the rows read their state back through IsEntrySelected();
        // any earlier they would show the old selection.
        RefreshItems();
    }
    // A single deletion is stored as a list of one, so both ways of deleting are checked alike:
    // entry 2 gives {2}. Nothing is removed, so the rows stay the same for the steps that follow.
    void DeleteEntry(int entry) override { deleted.push_back({entry}); }
    void DeleteEntries(std::vector<int> chosen) override { deleted.push_back(chosen); }
    void CopyEntries(std::vector<int> chosen) override { copied.push_back(chosen); }
    // Only the model grows here. The new row that the button test expects has to come from the
    // list itself.
    void AddNewElement() override { entries.push_back({QStringLiteral("Added")}); }
    void AssignEntry(int entry) override { assigned.push_back(entry); }
    void DropFiles(QStringList paths) override { droppedOnList.push_back(paths); }
    void DropFileOnRow(QString path, int row) override { droppedOnRow.push_back({path, row}); }

    bool Valid(int entry) const { return entry >= 0 && entry < static_cast<int>(entries.size()); }
    // There is no range check here; the overrides call Valid() before they use it.
    Entry& At(int entry) { return entries[std::size_t(entry)]; }

    std::vector<Entry> entries;
    bool canAssign = false;
    QPixmap picture;
    std::vector<std::pair<std::vector<int>, std::vector<int>>> changes;
    std::vector<std::vector<int>> deleted;
    std::vector<std::vector<int>> copied;
    std::vector<int> assigned;
    std::vector<QStringList> droppedOnList;
    std::vector<std::pair<QString, int>> droppedOnRow;
};

// Entry 1 is hidden, so rows 0, 1 and 2 stand for entries 0, 2 and 3. The gap makes a mix-up of
// row and entry numbers show in the tests. "Double" is fixed; "Zigzag" is in use and cannot be
// deleted.
std::vector<Entry> FourEntries()
{
    return {{QStringLiteral("Plain")},
            {QStringLiteral("Hidden"), false},
            {QStringLiteral("Double"), true, false, true},
            {QStringLiteral("Zigzag"), true, false, false, true, false}};
}

// A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
// because the function returns void.
void Show(QWidget& widget)
{
    widget.resize(361, 260);
    widget.move(40, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

// The label's geometry is relative to the frame, so the frame's position is added to get a point
// in the row's own coordinates.
QPoint Centre(VLListItemWidget* row)
{
    return row->Name->geometry().center() + row->frame->pos();
}

void Click(ScriptedList& list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list.GetItem(row), Qt::LeftButton, modifiers, Centre(list.GetItem(row)));
}

std::vector<int> SelectedRows(const ScriptedList& list)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    return rows;
}

// A drop of the data on the widget at the point, as the window system delivers it.
void Drop(QWidget* target, QMimeData* data, QPoint at = QPoint(5, 5))
{
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    // The enter event has to go first, because QApplication hands a drop to the widget that
    // accepted the enter, looking upwards from the target through its parents. If nobody accepts
    // the enter, nobody gets the drop.
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

} // namespace list_widget_test

using namespace list_widget_test;

TEST(ListWidget, RowsShowWhatTheModelAnswers)
{
    ScriptedList list(FourEntries());
    list.m_ProtectFirstItem = true;
    list.picture = QPixmap(75, 37);
    list.picture.fill(QColor(200, 40, 40));
    // The rows are built once the model exists; a base class constructor could not yet reach the
    // answers of ScriptedList.
    list.UpdateItems();
    Show(list);

    ASSERT_EQ(list.GetRowCount(), 3) << "the hidden entry gets no row";
    EXPECT_EQ(list.m_RowEntries, (std::vector<int>{0, 2, 3}));
    // Both lookups answer -1 when there is no match: entry 1 is hidden, and row 7 is past the last
    // row.
    EXPECT_EQ(list.GetRowOfEntry(1), -1);
    EXPECT_EQ(list.GetEntryOfRow(7), -1);
    const QStringList names = {QStringLiteral("Plain"), QStringLiteral("Double"), QStringLiteral("Zigzag")};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.GetItem(row)->Name->text(), names[row]);
        // The index in a row is its row number, not its entry: the row for entry 2 holds 1.
        EXPECT_EQ(list.GetItem(row)->m_ItemIndex, row);
    }
    // The fixed entry carries the mark; the protected first row never shows its delete button.
    EXPECT_TRUE(list.GetItem(1)->m_Fixed);
    EXPECT_FALSE(list.GetItem(0)->m_Fixed);
    EXPECT_FALSE(list.GetItem(1)->FixCheck->pixmap().isNull());
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(list.GetItem(0)->pushButtonDelete->isHidden());
    EXPECT_FALSE(list.GetItem(1)->pushButtonDelete->isHidden());
    EXPECT_TRUE(list.GetItem(2)->pushButtonDelete->isHidden()) << "the model says it cannot be deleted";
    // Being in use does not change the style state; it is a flag of its own beside it.
    EXPECT_EQ(list.GetItem(2)->m_StyleState, 0);
    EXPECT_TRUE(list.GetItem(2)->m_InUse);
    // Nothing selected and nothing to assign: COPY, ASSIGN and the rows' assign buttons are off.
    EXPECT_FALSE(list.pushButtonCopy->isEnabled());
    EXPECT_FALSE(list.pushButtonAssign->isEnabled());
    EXPECT_TRUE(list.GetItem(1)->pushButtonAssign->isHidden());
    list.canAssign = true;
    // The changed answer reaches the buttons through a refresh of the rows already there, without
    // building them again.
    list.RefreshItems();
    EXPECT_TRUE(list.pushButtonAssign->isEnabled());
    EXPECT_FALSE(list.GetItem(1)->pushButtonAssign->isHidden());

    // With row 1 selected, the shot shows three looks at once: row 0 normal, row 1 highlighted and
    // row 2 in use.
    Click(list, 1);
    const QImage shot = Grab(&list, QStringLiteral("list-widget-rows"));
    EXPECT_EQ(shot.size(), list.size());
    const QColor selected(g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR);
    const QColor normal(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR);
    const QColor inUse(g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    EXPECT_GT(PixelsNear(shot, AreaIn(&list, list.GetItem(1)->Name), selected, 4), 100);
    // Only the edges of the letters come near the highlight.
    EXPECT_LT(PixelsNear(shot, AreaIn(&list, list.GetItem(0)->Name), selected, 4), 40);
    EXPECT_GT(PixelsNear(shot, AreaIn(&list, list.GetItem(0)->Name), normal, 4), 100);
    // Thin letters blend into the background at their edges, so the tolerance is wide and a few
    // matching pixels are enough.
    EXPECT_GT(PixelsNear(shot, AreaIn(&list, list.GetItem(2)->Name), inUse, 40), 5) << "in-use name text";
    EXPECT_GT(PixelsNear(shot, AreaIn(&list, list.GetItem(0)->textureImage), QColor(200, 40, 40), 8), 1000);
    EXPECT_GT(DistinctColours(shot, AreaIn(&list, list.GetItem(0)->Name)), 3) << "the name is drawn";
}

// Plain, Ctrl and Shift clicks, one after the other as a person selects; every click hands the
// entries selected before and after to the model.
TEST(ListWidget, ClicksSelectWithControlAndShift)
{
    std::vector<Entry> entries = FourEntries();
    // The added entry has index 4 and lands in row 3, so rows 0 to 3 stand for entries 0, 2, 3 and
    // 4.
    entries.push_back({QStringLiteral("Fifth")});
    ScriptedList list(entries);
    list.UpdateItems();
    Show(list);
    using Rows = std::vector<int>;

    Click(list, 1);
    EXPECT_EQ(SelectedRows(list), Rows{1});
    ASSERT_EQ(list.changes.size(), 1u);
    // The model hears entries, not rows: row 1 was clicked, nothing was selected before, and entry
    // 2 is selected after.
    EXPECT_EQ(list.changes.back(), std::make_pair(Rows{}, Rows{2}));
    EXPECT_TRUE(list.pushButtonCopy->isEnabled());
    // An unselected row had state 0 in the test above; the selected one has 3.
    EXPECT_EQ(list.GetItem(1)->m_StyleState, 3);

    Click(list, 3, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(list), (Rows{1, 3}));
    EXPECT_EQ(list.changes.back(), std::make_pair(Rows{2}, Rows{2, 4}));
    Click(list, 1, Qt::ControlModifier);
    // The selection stays as it was, but the click still moves the anchor from row 3 to row 1,
    // which the next Shift click depends on.
    EXPECT_EQ(SelectedRows(list), (Rows{1, 3})) << "Ctrl on a selected row keeps it";

    // Shift: the range from the anchor (the last plain or Ctrl click) to the clicked row.
    Click(list, 0, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(list), (Rows{0, 1})) << "anchor on row 1";
    // Rows 0 and 1 stand for entries 0 and 2. The hidden entry 1 lies between them, but a range
    // runs over rows and so leaves it out.
    EXPECT_EQ(list.changes.back().second, (Rows{0, 2}));
    // The range runs from row 1 to row 3. Had the last Shift click moved the anchor to row 0, row
    // 0 would be selected too.
    Click(list, 3, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(list), (Rows{1, 2, 3})) << "the anchor stays";

    // Other modifier combinations count as plain clicks.
    Click(list, 2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(list), Rows{2});

    // Shift with nothing selected selects the row alone and leaves the anchor where it was.
    list.ClearItemSelection();
    // With the anchor on row 3, a range would cover rows 0 to 3, so the single row below shows
    // that no range was made.
    list.m_AnchorRow = 3;
    Click(list, 0, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(list), Rows{0});
    EXPECT_EQ(list.m_AnchorRow, 3);
    EXPECT_EQ(list.m_LastSelection, Rows{0});
    // A right click selects too, and the row keeps its context menu event from the list.
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    int menus = 0;
    // Under this policy the list emits the signal for any context menu event that reaches it. An
    // event the row left unaccepted would travel up to the list and raise the count.
    QObject::connect(&list, &QWidget::customContextMenuRequested, [&menus] { ++menus; });
    const QPoint at = Centre(list.GetItem(1));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list.GetItem(1)->mapToGlobal(at));
    QApplication::sendEvent(list.GetItem(1), &menu);
    EXPECT_EQ(menus, 0);
    QTest::mouseClick(list.GetItem(1), Qt::RightButton, {}, Centre(list.GetItem(1)));
    EXPECT_EQ(SelectedRows(list), Rows{1});
}

TEST(ListWidget, RowButtonsDeleteAssignAndTheHeaderAddsAndCopies)
{
    ScriptedList list(FourEntries());
    list.m_ProtectFirstItem = true;
    list.canAssign = true;
    list.UpdateItems();
    Show(list);

    // The delete button of an unselected row deletes that row's entry.
    QTest::mouseClick(list.GetItem(1)->pushButtonDelete, Qt::LeftButton);
    ASSERT_EQ(list.deleted.size(), 1u);
    // The button sits in row 1, and the model is given entry 2.
    EXPECT_EQ(list.deleted.back(), std::vector<int>{2});
    // On a selected row it deletes every selected row, never the protected first.
    Click(list, 0);
    Click(list, 1, Qt::ControlModifier);
    QTest::mouseClick(list.GetItem(1)->pushButtonDelete, Qt::LeftButton);
    // Rows 0 and 1 stand for entries 0 and 2; protection takes entry 0 out and leaves {2}.
    EXPECT_EQ(list.deleted.back(), std::vector<int>{2});
    const std::size_t deletions = list.deleted.size();
    // The button of the protected row is hidden, so the signal is emitted by hand to show that the
    // list refuses the request as well.
    emit list.GetItem(0)->DeleteItem(0);
    EXPECT_EQ(list.deleted.size(), deletions) << "the first row is protected";

    QTest::mouseClick(list.GetItem(2)->pushButtonAssign, Qt::LeftButton);
    EXPECT_EQ(list.assigned, std::vector<int>{3});

    // Row 2 becomes the only selected row, so the copy hands over just its entry, 3.
    Click(list, 2);
    QTest::mouseClick(list.pushButtonCopy, Qt::LeftButton);
    EXPECT_EQ(list.copied, std::vector<std::vector<int>>{{3}});
    // The model appends entry 4, which becomes row 3, and the anchor moves to that new row.
    QTest::mouseClick(list.pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(list.GetRowCount(), 4);
    EXPECT_EQ(list.GetItem(3)->Name->text(), QStringLiteral("Added"));
    EXPECT_EQ(list.m_AnchorRow, 3);

    // Without protection the first row shows its delete button even when its entry is not
    // deletable.
    list.m_ProtectFirstItem = false;
    list.At(0).deletable = false;
    list.UpdateItems();
    EXPECT_FALSE(list.GetItem(0)->pushButtonDelete->isHidden());
}

// A move of exactly two pixels after a press is still a click; three start a drag that carries the
// row's entry under the element type's format, and the release then selects nothing.
TEST(ListWidget, DraggingARowOutCarriesItsEntry)
{
    ScriptedList list(FourEntries());
    // The type number, written as text, is the format name that the drag is looked up by below.
    list.m_ElementType = 42;
    list.UpdateItems();
    Show(list);
    VLListItemWidget* row = list.GetItem(1);
    const QPoint start = Centre(row);

    QTest::mousePress(row, Qt::LeftButton, {}, start);
    // The pointer moves two pixels on both axes. Added together that is 4, more than the 3 that
    // start a drag further down, so the limit is not taken on the sum.
    QTest::mouseMove(row, start + QPoint(2, -2));
    QTest::mouseRelease(row, Qt::LeftButton, {}, start + QPoint(2, -2));
    EXPECT_EQ(SelectedRows(list), std::vector<int>{1}) << "two pixels are a click";

    // The second pass repeats the same movement with dragging switched off.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        DragDropEnabled = enabled;
        // The placeholder survives when no drag is found, which keeps that case apart from a drag
        // with empty data.
        QByteArray carried = "none";
        QStringList formats;
        // A running drag blocks in its own event loop, so the mouse move may not return until the
        // drag ends. The timer has to be set beforehand so that it fires inside that loop, reads
        // the data and ends the drag.
        QTimer::singleShot(300, [&] {
            if (auto* drag = list.findChild<QDrag*>()) {
                formats = drag->mimeData()->formats();
                carried = drag->mimeData()->data(QStringLiteral("42"));
            }
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &list,
                            Qt::Key_Escape);
            QDrag::cancel();
        });
        const std::size_t changes = list.changes.size();
        QTest::mousePress(row, Qt::LeftButton, {}, start);
        QTest::mouseMove(row, start + QPoint(3, 0));
        QTest::mouseRelease(row, Qt::LeftButton, {}, start + QPoint(3, 0));
        // The wait is longer than the timer's 300 milliseconds. With dragging off nothing blocks,
        // and the callback, which holds references to this pass's variables, must run before they
        // go out of scope.
        QTest::qWait(400);
        if (enabled) {
            EXPECT_EQ(formats, QStringList{QStringLiteral("42")});
            // Row 1 carries its entry number as text, "2".
            EXPECT_EQ(carried, QByteArray("2"));
        } else {
            EXPECT_EQ(carried, QByteArray("none")) << "no drag while dragging is off";
        }
        EXPECT_EQ(list.changes.size(), changes) << "the release after a drag selects nothing";
    }
    // The switch is shared by all lists, so it has to be on again for the tests that follow.
    DragDropEnabled = true;
}

TEST(ListWidget, DroppedFilesReachTheModel)
{
    ScriptedList list(FourEntries());
    list.UpdateItems();
    Show(list);
    const QString first = QStringLiteral("/tmp/styles/first.sst");
    const QString second = QStringLiteral("/tmp/styles/second.sst");
    struct Case
    {
        const char* what;
        std::function<void(QMimeData&)> fill;
        QStringList paths;
    };
    // Each case fills a fresh data object twice, once for the list and once for a row. Two files,
    // a path given as HTML and plain words should yield two paths, one and none.
    const std::vector<Case> cases = {
        {"urls",
         [&](QMimeData& data) {
             data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
         },
         {first, second}},
        {"html from the file browser", [&](QMimeData& data) { data.setHtml(first); }, {first}},
        {"plain text", [](QMimeData& data) { data.setText(QStringLiteral("words")); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.droppedOnList.clear();
        list.droppedOnRow.clear();
        QMimeData onList;
        c.fill(onList);
        // The point lies five pixels above the bottom of the viewport, below the three rows, so no
        // row is hit.
        Drop(list.scrollArea->viewport(), &onList, QPoint(40, list.scrollArea->viewport()->height() - 5));
        ASSERT_EQ(list.droppedOnList.size(), 1u) << "a drop beside the rows goes to the list";
        // Plain text still reaches the model here, as one call with no paths; a row makes no call
        // at all for it.
        EXPECT_EQ(list.droppedOnList.front(), c.paths);
        EXPECT_TRUE(list.droppedOnRow.empty());

        QMimeData onRow;
        c.fill(onRow);
        Drop(list.GetItem(2), &onRow);
        if (c.paths.isEmpty()) {
            EXPECT_TRUE(list.droppedOnRow.empty());
        } else {
            ASSERT_EQ(list.droppedOnRow.size(), 1u);
            // A row passes on only the first file, even when two are dropped. The number is the
            // row, 2, not its entry, 3.
            EXPECT_EQ(list.droppedOnRow.front(), std::make_pair(c.paths.front(), 2));
        }
    }

    DragDropEnabled = false;
    list.droppedOnList.clear();
    list.droppedOnRow.clear();
    QMimeData refused;
    refused.setUrls({QUrl::fromLocalFile(first)});
    // This enter event is sent on its own because Drop() keeps its events to itself, and the
    // refusal has to be read from the event.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &refused, Qt::LeftButton, {});
    QApplication::sendEvent(list.GetItem(0), &enter);
    EXPECT_FALSE(enter.isAccepted());
    Drop(&list, &refused);
    Drop(list.GetItem(0), &refused);
    DragDropEnabled = true;
    EXPECT_TRUE(list.droppedOnList.empty());
    EXPECT_TRUE(list.droppedOnRow.empty());
}

// A bare list answers no entries: nothing shows and the buttons do nothing.
TEST(ListWidget, BareListStaysEmptyAndFollowsItsReferenceWidth)
{
    // The reference is declared before the list so that it is destroyed after it; the list never
    // holds a pointer to a widget that is gone.
    QWidget reference;
    reference.setContentsMargins(6, 0, 4, 0);
    reference.resize(300, 100);
    VLListWidget list(&reference, nullptr);
    list.UpdateItems();
    Show(list);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_FALSE(list.pushButtonCopy->isEnabled());
    EXPECT_FALSE(list.pushButtonAssign->isEnabled());
    // The default model adds no entry, so the list still has no rows after the click.
    QTest::mouseClick(list.pushButtonAdd, Qt::LeftButton);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.GetEntryName(0), QStringLiteral("VL_ITEM_WIDGET"));
    EXPECT_EQ(list.pushButtonAdd->objectName(), QStringLiteral("addButton"));
    EXPECT_EQ(list.pushButtonCopy->objectName(), QStringLiteral("copyButton"));
    EXPECT_EQ(list.pushButtonAssign->objectName(), QStringLiteral("assignButton"));

    // The reference's side margins are 6 and 4, so a width of 250 leaves 240 as the list's largest
    // width.
    reference.resize(250, 100);
    list.resize(240, 260);
    // Events still waiting in the queue are delivered before the width is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.maximumWidth(), 240);
    const QImage shot = Grab(&list, QStringLiteral("list-widget-bare"));
    EXPECT_EQ(shot.width(), 240);
    // At a width of 240 this asks for more than 12000 pixels of background, about fifty full rows,
    // so an empty list must still paint its area.
    EXPECT_GT(PixelsNear(shot, AreaIn(&list, list.scrollArea), QColor(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR), 4),
              shot.width() * 50);
    EXPECT_GT(DistinctColours(shot, AreaIn(&list, list.pushButtonAdd)), 3) << "the ADD caption is drawn";
}
