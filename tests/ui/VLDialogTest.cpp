// The dialog base and its title bar: embedding, the spin boxes' first click, unattended accept,
// the close button, and moving and resizing by the caption.
#include "ui/widgets/VLDialog.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace DialogTestDetail {

// A dialog built the way every dialog of the program is: form in frames, frameless window, title
// bar as the layout's menu bar, spin-box filters last.
class SampleDialog : public VLDialog
{
public:
    // The two flags go unchanged to the title bar. The spin boxes sit at four kinds of place:
    // directly in a frame, in a frame within that frame, in a group box, and directly in the
    // dialog. This lets the tests tell which places the filters reach.
    SampleDialog(QWidget* parent, bool closeDirectly, bool resizable) : VLDialog(parent)
    {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        outer = new QFrame(this);
        auto* outerLayout = new QVBoxLayout(outer);
        framed = new QSpinBox(outer);
        framed->setRange(0, 1000);
        framed->setValue(125);
        disabled = new QSpinBox(outer);
        disabled->setValue(7);
        disabled->setEnabled(false);
        inner = new QFrame(outer);
        auto* innerLayout = new QVBoxLayout(inner);
        nested = new QDoubleSpinBox(inner);
        nested->setValue(2.5);
        innerLayout->addWidget(nested);
        auto* group = new QGroupBox(outer);
        auto* groupLayout = new QVBoxLayout(group);
        grouped = new QSpinBox(group);
        grouped->setValue(42);
        groupLayout->addWidget(grouped);
        for (QWidget* child : {static_cast<QWidget*>(framed), static_cast<QWidget*>(disabled),
                               static_cast<QWidget*>(inner), static_cast<QWidget*>(group)})
            outerLayout->addWidget(child);
        direct = new QSpinBox(this);
        direct->setValue(9);
        grid->addWidget(outer, 0, 0);
        grid->addWidget(direct, 1, 0);
        // Qt::Dialog makes this a window of its own even when a parent is given. Qt hides a widget
        // when its window flags change, which costs nothing here because the dialog is not shown
        // yet.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        titleBar = new TitleBar(this, QStringLiteral("Sample"), closeDirectly, resizable);
        // A layout keeps its menu bar above its cells, so the title bar takes neither of the two
        // grid rows used above.
        layout()->setMenuBar(titleBar);
        InstallSpinBoxFilters();
    }

    QFrame* outer;
    QFrame* inner;
    QSpinBox* framed;
    QSpinBox* disabled;
    QDoubleSpinBox* nested;
    QSpinBox* grouped;
    QSpinBox* direct;
    TitleBar* titleBar;
};

// A click on the number of a spin box lands on this inner line edit, not on the box itself, so the
// tests aim their mouse events here. The result is null when the box has no line edit as a direct
// child.
QLineEdit* TextOf(QAbstractSpinBox* box)
{
    return box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// The geometry is set before show() so that the window comes up at the requested place. A failed
// ASSERT leaves only this helper; the calling test goes on.
void ShowAt(QWidget& dialog, const QRect& geometry)
{
    dialog.setGeometry(geometry);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

// Presses the left button at a global position over the title bar and drags by delta.
void DragTitleBar(TitleBar* bar, const QPoint& globalPress, const QPoint& delta)
{
    // The press point is converted once, before the drag. QTest turns local points into global
    // ones at each call, so after the bar has moved the same local point lies elsewhere on the
    // screen.
    const QPoint local = bar->mapFromGlobal(globalPress);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseMove(bar, local + delta);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, local + delta);
}

} // namespace DialogTestDetail

using namespace DialogTestDetail;

// A plain QDialog is a window even with a parent. VLDialog instead stays an ordinary child inside
// its host until flags containing Qt::Dialog are set.
TEST(VLDialog, EmbeddedUntilItBecomesAFramelessWindow)
{
    QWidget host;
    VLDialog dialog(&host);
    EXPECT_EQ(dialog.parentWidget(), &host);
    EXPECT_FALSE(dialog.isWindow());
    EXPECT_FALSE(dialog.autoAccept);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
}

TEST(VLDialog, FirstClickIntoASpinBoxSelectsItsValue)
{
    SampleDialog dialog(nullptr, true, true);
    ShowAt(dialog, QRect(100, 100, 300, 320));

    QLineEdit* text = TextOf(dialog.framed);
    // Clears any selection left from showing the dialog, so that one found afterwards must come
    // from the click.
    text->deselect();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(3, text->height() / 2));
    EXPECT_EQ(text->selectedText(), QStringLiteral("125"));
    // The second click into the same box places the caret instead.
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(3, text->height() / 2));
    EXPECT_FALSE(text->hasSelectedText());

    // A spin box in a frame nested in a frame is covered; clicking it repeats the select-all.
    QLineEdit* nestedText = TextOf(dialog.nested);
    // Entering this box also makes the dialog forget that the first one was clicked, which the
    // last step of the test relies on.
    nestedText->deselect();
    QTest::mouseClick(nestedText, Qt::LeftButton, Qt::NoModifier, QPoint(3, nestedText->height() / 2));
    EXPECT_EQ(nestedText->selectedText(), nestedText->text());
    // Without this check an empty text would satisfy the comparison above, since an empty
    // selection equals it.
    EXPECT_FALSE(nestedText->text().isEmpty());
    // Back in the first box the select-all happens again.
    text->deselect();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(3, text->height() / 2));
    EXPECT_EQ(text->selectedText(), QStringLiteral("125"));
}

TEST(VLDialog, SpinBoxesOutsideFramesAndDisabledOnesAreLeftAlone)
{
    SampleDialog dialog(nullptr, true, true);
    ShowAt(dialog, QRect(100, 100, 300, 320));
    // QGroupBox does not derive from QFrame, so the grouped box is not covered although its group
    // lies inside the outer frame. The direct box has the dialog itself as its parent.
    for (QAbstractSpinBox* box :
         {static_cast<QAbstractSpinBox*>(dialog.grouped), static_cast<QAbstractSpinBox*>(dialog.direct)}) {
        QLineEdit* text = TextOf(box);
        text->deselect();
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(3, text->height() / 2));
        EXPECT_FALSE(text->hasSelectedText()) << text->text().toStdString();
    }
    QLineEdit* disabledText = TextOf(dialog.disabled);
    disabledText->deselect();
    // The press is built by hand and given straight to the filter, so the outcome is the filter's
    // alone. False means that the event is not consumed.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), disabledText->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(dialog.eventFilter(disabledText, &press));
    EXPECT_FALSE(disabledText->hasSelectedText());
}

TEST(VLDialog, UnattendedDialogAcceptsItselfAboutASecondAfterShowing)
{
    SampleDialog dialog(nullptr, true, true);
    dialog.autoAccept = true;
    // The dialog becomes its own event filter, so eventFilter() also sees the events sent to the
    // dialog itself, such as the one for being shown.
    dialog.installEventFilter(&dialog);
    // A safety net: a dialog that never accepts is rejected after five seconds.
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    QElapsedTimer clock;
    clock.start();
    // exec() runs its own event loop until the dialog is accepted or rejected, and the timers fire
    // inside that loop.
    const int result = dialog.exec();
    EXPECT_EQ(result, QDialog::Accepted);
    // The bounds leave slack around one second. The upper one stays below the 5000 ms of the
    // safety net, so a late rejection cannot pass as the expected ending.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST(TitleBar, CloseButtonClosesOrOnlySignals)
{
    // With closeDirectly the button hides the dialog and sends no signal. Without it the dialog
    // stays open and XButtonClicked is sent once, which leaves the closing to the listener.
    for (const bool closeDirectly : {true, false}) {
        SampleDialog dialog(nullptr, closeDirectly, true);
        ShowAt(dialog, QRect(50, 50, 260, 300));
        auto* close = dialog.titleBar->findChild<QToolButton*>(QStringLiteral("CloseButton"));
        ASSERT_NE(close, nullptr);
        QSignalSpy xClicked(dialog.titleBar, &TitleBar::XButtonClicked);
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_EQ(dialog.isVisible(), !closeDirectly);
        EXPECT_EQ(xClicked.count(), closeDirectly ? 0 : 1);
    }
}

TEST(TitleBar, TopLeftCornerResizesAndKeepsTheBottomRight)
{
    SampleDialog dialog(nullptr, true, true);
    ShowAt(dialog, QRect(200, 150, 320, 360));
    const QRect before = dialog.geometry();
    // The press lies two pixels inside the corner. Dragging by (10, 10) moves the top-left corner
    // from (200, 150) to (210, 160) and shrinks 320 x 360 to 310 x 350, so the bottom right stays
    // at (519, 509).
    DragTitleBar(dialog.titleBar, before.topLeft() + QPoint(2, 2), QPoint(10, 10));
    EXPECT_EQ(dialog.size(), before.size() - QSize(10, 10));
    EXPECT_EQ(dialog.geometry().bottomRight(), before.bottomRight());
    EXPECT_EQ(dialog.titleBar->cursor().shape(), Qt::SizeFDiagCursor);
}

TEST(TitleBar, TopRightCornerResizesAndKeepsTheLeftEdge)
{
    SampleDialog dialog(nullptr, true, true);
    ShowAt(dialog, QRect(200, 150, 320, 360));
    const QRect before = dialog.geometry();
    // QRect::right() is left + width - 1, here 519, so the press is at (517, 153). Dragging 15
    // right and 5 down gives 335 x 355: the width grows at the right edge and the top edge comes
    // down from 150 to 155.
    DragTitleBar(dialog.titleBar, QPoint(before.right() - 2, before.top() + 3), QPoint(15, 5));
    EXPECT_EQ(dialog.width(), before.width() + 15);
    EXPECT_EQ(dialog.height(), before.height() - 5);
    EXPECT_EQ(dialog.geometry().left(), before.left());
    EXPECT_EQ(dialog.geometry().bottom(), before.bottom());
}

TEST(TitleBar, PressAwayFromTheCornersMovesTheDialog)
{
    struct Case
    {
        const char* name;
        bool resizable;
        bool comment;
        QPoint offset; // of the press from the dialog's top-left corner
    };
    // The first case differs by its place: at x = 6 the press is already outside the corner that
    // resizes. The other two press at (2, 2), where a resizable SampleDialog would change its
    // size, and must move instead.
    const Case cases[] = {
        {"six pixels from the left edge", true, false, QPoint(6, 2)},
        {"not resizable", false, false, QPoint(2, 2)},
        {"comment balloon", true, true, QPoint(2, 2)},
    };
    for (const Case& entry : cases) {
        std::unique_ptr<QDialog> dialog;
        TitleBar* bar = nullptr;
        if (entry.comment) {
            auto comment = std::make_unique<DialogComment>(nullptr, QStringLiteral("note"), nullptr);
            // The bar is fetched before the std::move, which leaves the local pointer null. It
            // stays valid because the dialog object itself does not move, only its ownership.
            bar = comment->titleBar;
            dialog = std::move(comment);
        } else {
            auto sample = std::make_unique<SampleDialog>(nullptr, true, entry.resizable);
            bar = sample->titleBar;
            dialog = std::move(sample);
        }
        ShowAt(*dialog, QRect(200, 150, 320, 360));
        const QRect before = dialog->geometry();
        DragTitleBar(bar, before.topLeft() + entry.offset, QPoint(10, 10));
        EXPECT_EQ(dialog->size(), before.size()) << entry.name;
        // The whole window shifts from (200, 150) to (210, 160), while its size stays 320 x 360.
        EXPECT_EQ(dialog->pos(), before.topLeft() + QPoint(10, 10)) << entry.name;
        // Without resizing the caption never takes a resize cursor.
        if (!entry.resizable || entry.comment) {
            // Qt sets this attribute in setCursor() and clears it in unsetCursor(), so a false
            // value shows that the bar has no cursor of its own.
            EXPECT_FALSE(bar->testAttribute(Qt::WA_SetCursor)) << entry.name;
        }
    }
}
