// The comment dialogs as a person uses them: the editor that opens over a balloon with its text,
// the size box, the style buttons on the word under the cursor, the colour button, OK handing the
// text to the balloon, and the balloon's close button taking the comment out of its sketch.
#include "support/WidgetShots.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/DialogEditComment.h"
#include "ui/widgets/TitleBar.h"

#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Comment.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

using namespace Velira;

namespace comment_dialogs_test {

// A current sketch with one comment whose balloon widget sits in a graphics item, as the 3D
// window makes it.
class CommentDialogs : public ::testing::Test
{
protected:
    // The sketch has to be the current one before a test builds an editor, because the editor
    // takes its starting text from the current comment and not from the balloon it is given. The
    // closing assertion stops a test early if the library did not take the sketch as its 2D
    // editor.
    void SetUp() override
    {
        // The unique_ptr hands the sketch to the library. The fixture keeps a borrowed pointer for
        // direct checks, valid until ClearSketches runs.
        sketch = static_cast<SketchEditor*>(Library::AddSketchEditor(std::make_unique<SketchEditor>(nullptr, 26)));
        sketch->SetViewportSize(1000, 800);
        Library::SetCurrentSketchEditor(sketch);
        ASSERT_EQ(Library::GetCurrent2DEditor(), sketch);
    }
    // The library is global state that outlives the fixture, so its sketches are dropped here.
    // Otherwise the next test would start with this test's sketch and comment still registered.
    void TearDown() override { Library::ClearSketches(); }

    // Adds a comment to the sketch and builds its balloon at the same 200 by 100 size, placed at
    // (300, 250). The position and size checks on the editor are worked out from these numbers. A
    // second call points the fixture's comment at the newest one.
    DialogComment* AddBalloon(const QString& text)
    {
        comment = sketch->AddComment(text, vec2(0.f, 0.f), 200., 100., -1.f, false);
        auto* item = new QGraphicsProxyWidget();
        auto* dialog = new DialogComment(nullptr, text, comment);
        dialog->resize(200, 100);
        // From here the proxy owns the dialog, so the returned pointer is borrowed and a test must
        // not delete it.
        item->setWidget(dialog);
        item->setPos(300., 250.);
        // Links the comment to its graphics item. The item is in no scene, so its own position is
        // what places the balloon.
        comment->m_Balloon = item;
        return dialog;
    }

    // Shows the editor modelessly and runs act once it is on the screen.
    static void RunShown(DialogEditComment& edit, const std::function<void()>& act)
    {
        // show() returns at once, unlike exec(), so the test itself can drive the dialog. If the
        // window never appears, the assertion leaves only this helper: act is skipped and the test
        // carries on with its next check.
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        act();
    }

    SketchEditor* sketch = nullptr;
    Comment* comment = nullptr;
};

TEST_F(CommentDialogs, TheEditorOpensWithTheStoredTextAndOkGivesTheBalloonTheNewTextInBlack)
{
    struct Case
    {
        const char* name;
        QString stored;
        QString shownBefore;
    };
    // The first case types into an empty editor and ends with " and pin". The second starts from
    // bold HTML that must show as the plain words "fold here" and ends with "fold here and pin".
    const Case cases[] = {
        {"empty comment", QString(), QString()},
        {"comment with text", QStringLiteral("<b>fold here</b>"), QStringLiteral("fold here")},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        DialogComment* balloon = AddBalloon(entry.stored);
        // The editor receives the balloon's text browser, not the balloon, yet its geometry
        // follows both: the browser gives the width and the balloon the height.
        DialogEditComment edit(nullptr, balloon->textBrowser);
        EXPECT_EQ(edit.textEdit->toPlainText(), entry.shownBefore);
        // The editor lies over the balloon: its text 20 pixels above the balloon's.
        EXPECT_EQ(edit.x(), 300 - 1);
        EXPECT_EQ(edit.width(), balloon->textBrowser->width() + 22);
        // With a balloon 100 high this expects an editor 163 high.
        EXPECT_EQ(edit.height(), balloon->height() + 63);
        RunShown(edit, [&] {
            edit.textEdit->moveCursor(QTextCursor::End);
            QTest::keyClicks(edit.textEdit, QStringLiteral(" and pin"));
            // The picture is taken once, in the empty case, and before the click on OK, while the
            // window is still on the screen.
            if (entry.stored.isEmpty()) {
                const QImage shot = WidgetShots::Grab(&edit, QStringLiteral("comment-editor"));
                EXPECT_EQ(shot.size(), edit.size());
                // White dialog, black OK text, the bold button's picture.
                EXPECT_EQ(QColor(shot.pixel(edit.width() / 2, edit.height() / 2)).lightness(), 255);
                EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&edit, edit.pushButtonBold)), 2);
                EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&edit, edit.okButton)), 1);
            }
            QTest::mouseClick(edit.okButton, Qt::LeftButton);
        });
        // The dialog object lives on the stack, so its result and its text can still be read after
        // OK has closed the window.
        EXPECT_EQ(edit.result(), QDialog::Accepted);
        const QString html = edit.textEdit->toHtml();
        EXPECT_EQ(comment->m_Text, html) << "the sketch saves the editor's HTML";
        EXPECT_EQ(balloon->StoredText(), html);
        // The black colour belongs to the display only. The saved text must not carry the wrapper,
        // while the HTML in the balloon's browser must contain the colour.
        EXPECT_FALSE(comment->m_Text.contains(QStringLiteral("<font color=\"black\">")));
        EXPECT_TRUE(balloon->textBrowser->toPlainText().endsWith(QStringLiteral(" and pin")));
        EXPECT_TRUE(balloon->textBrowser->toHtml().contains(QStringLiteral("color:#000000")))
            << "the balloon shows its text in black";
    }
}

TEST_F(CommentDialogs, CancelAndAnEditorWithoutCurrentCommentLeaveTheBalloonAlone)
{
    DialogComment* balloon = AddBalloon(QStringLiteral("keep"));
    {
        // The inner block ends this editor's life before the test takes the current comment away
        // for the second one.
        DialogEditComment edit(nullptr, balloon->textBrowser);
        RunShown(edit, [&] {
            QTest::keyClicks(edit.textEdit, QStringLiteral("xyz"));
            QTest::mouseClick(edit.cancelButton, Qt::LeftButton);
        });
        EXPECT_EQ(edit.result(), QDialog::Rejected);
    }
    EXPECT_EQ(comment->m_Text, QStringLiteral("keep"));
    // This has to come before the next editor is built, because the constructor already reads the
    // text: the check below runs without the window being shown.
    sketch->m_CurrentComment = nullptr;
    DialogEditComment orphan(nullptr, balloon->textBrowser);
    EXPECT_TRUE(orphan.textEdit->toPlainText().isEmpty()) << "no current comment: no text to start from";
    RunShown(orphan, [&] {
        QTest::keyClicks(orphan.textEdit, QStringLiteral("lost"));
        QTest::mouseClick(orphan.okButton, Qt::LeftButton);
    });
    // OK without a current comment has no target. The typed "lost" must reach neither the saved
    // text nor the balloon.
    EXPECT_EQ(comment->m_Text, QStringLiteral("keep"));
    EXPECT_EQ(balloon->textBrowser->toPlainText(), QStringLiteral("keep"));
}

// A size typed into the size box: only a number above 0 reaches the word under the cursor.
TEST_F(CommentDialogs, ATypedSizeAboveZeroSetsTheWordsPointSize)
{
    DialogComment* balloon = AddBalloon(QString());
    struct Case
    {
        const char* typed;
        double expected; // 0: unchanged
    };
    // Zero, a word and a negative number must leave the size as it was. "12.5" also shows that
    // fractions are taken and not cut to 12.
    const Case cases[] = {{"0", 0.}, {"big", 0.}, {"-4", 0.}, {"12.5", 12.5}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        // A new editor for each case keeps a size set in one from showing up in the next. Ending
        // with reject leaves the shared comment empty.
        DialogEditComment edit(nullptr, balloon->textBrowser);
        RunShown(edit, [&] {
            QTest::keyClicks(edit.textEdit, QStringLiteral("seam allowance"));
            edit.textEdit->moveCursor(QTextCursor::Start);
            // The cursor stands at 0, where charFormat reports the character after it, so this is
            // the size of "seam" before anything is entered.
            const double before = edit.textEdit->textCursor().charFormat().fontPointSize();
            // Selecting the old number makes the typed text replace it instead of being added to
            // it. Return then commits the entry.
            edit.comboSize->lineEdit()->selectAll();
            QTest::keyClicks(edit.comboSize->lineEdit(), QString::fromLatin1(entry.typed));
            QTest::keyClick(edit.comboSize->lineEdit(), Qt::Key_Return);
            QTextCursor word = edit.textEdit->textCursor();
            // textCursor() returns a copy, so moving it to look at a format leaves the editor's
            // own cursor in place. Position 2 lies in "seam", position 10 in "allowance".
            word.setPosition(2);
            const double after = word.charFormat().fontPointSize();
            if (entry.expected > 0.) {
                EXPECT_DOUBLE_EQ(after, entry.expected);
                QTextCursor other = edit.textEdit->textCursor();
                other.setPosition(10);
                EXPECT_NE(other.charFormat().fontPointSize(), entry.expected) << "the second word keeps its size";
            } else {
                EXPECT_DOUBLE_EQ(after, before);
            }
            edit.reject();
        });
    }
}

TEST_F(CommentDialogs, BoldWithoutSelectionFormatsTheWordUnderTheCursorAndWhatIsTypedNext)
{
    DialogComment* balloon = AddBalloon(QString());
    DialogEditComment edit(nullptr, balloon->textBrowser);
    RunShown(edit, [&] {
        QTest::keyClicks(edit.textEdit, QStringLiteral("hem line"));
        QTextCursor cursor = edit.textEdit->textCursor();
        // Position 1 is inside "hem", between h and e. Bold must cover that whole word, and the X
        // typed there turns the text into "hXem line", which shifts "line" to positions 5 to 9.
        cursor.setPosition(1);
        edit.textEdit->setTextCursor(cursor);
        QTest::mouseClick(edit.pushButtonBold, Qt::LeftButton);
        EXPECT_TRUE(edit.pushButtonBold->isChecked());
        QTest::keyClicks(edit.textEdit, QStringLiteral("X"));
        QTextCursor probe = edit.textEdit->textCursor();
        probe.setPosition(3); // inside "hXem"
        EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
        probe.setPosition(2); // the typed X
        EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
        probe.setPosition(7); // inside "line"
        EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
        // The buttons follow the cursor: in "line" bold is off again.
        probe.setPosition(7);
        edit.textEdit->setTextCursor(probe);
        EXPECT_FALSE(edit.pushButtonBold->isChecked());
        // Italic on a selection covers the selection only.
        probe.setPosition(5);
        // KeepAnchor leaves the anchor at 5 and moves the cursor to 9, which selects exactly
        // "line".
        probe.setPosition(9, QTextCursor::KeepAnchor);
        edit.textEdit->setTextCursor(probe);
        QTest::mouseClick(edit.pushButtonItalic, Qt::LeftButton);
        QTextCursor check = edit.textEdit->textCursor();
        // charFormat reads the character before the position: 7 gives the i of "line", which was
        // selected, and 2 gives the X, which was not.
        check.setPosition(7);
        EXPECT_TRUE(check.charFormat().fontItalic());
        check.setPosition(2);
        EXPECT_FALSE(check.charFormat().fontItalic());
        edit.reject();
    });
}

// The colour dialog: cancelled it changes nothing, a chosen colour colours the word and the button.
TEST_F(CommentDialogs, TheColourButtonTakesTheChosenColourAndCancelKeepsTheOldOne)
{
    DialogComment* balloon = AddBalloon(QString());
    struct Case
    {
        const char* name;
        bool choose;
        QColor expected;
    };
    const Case cases[] = {{"cancelled", false, QColor(Qt::black)}, {"red chosen", true, QColor(200, 20, 30)}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        DialogEditComment edit(nullptr, balloon->textBrowser);
        RunShown(edit, [&] {
            QTest::keyClicks(edit.textEdit, QStringLiteral("dart"));
            // The click on the colour button does not return until the colour dialog closes, so
            // the answer has to be queued first. The timer fires inside that dialog's event loop.
            // The captured references stay valid because the click is still running then.
            QTimer::singleShot(0, [&] {
                auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(picker, nullptr);
                if (entry.choose) {
                    picker->setCurrentColor(entry.expected);
                    picker->accept();
                } else {
                    picker->reject();
                }
            });
            QTest::mouseClick(edit.pushButtonColor, Qt::LeftButton);
            const QImage icon = edit.pushButtonColor->icon().pixmap(edit.pushButtonColor->size()).toImage();
            EXPECT_EQ(QColor(icon.pixel(icon.width() / 2, icon.height() / 2)), entry.expected);
            QTextCursor probe = edit.textEdit->textCursor();
            probe.setPosition(2);
            // A format without a foreground returns a default brush, whose colour is black, so the
            // cancelled case holds whether or not black was set on the text.
            EXPECT_EQ(probe.charFormat().foreground().color(), entry.choose ? entry.expected : QColor(Qt::black));
            edit.reject();
        });
    }
}

// The balloon's close button: the sketch loses the comment in one undo step, and undo brings the
// same comment back.
TEST_F(CommentDialogs, TheCloseButtonTakesTheCommentOutOfItsSketchWithUndo)
{
    // This test bypasses AddBalloon: without a proxy the dialog is a top-level window, and the
    // test has to delete it itself.
    comment = sketch->AddComment(QStringLiteral("remove me"), vec2(0.f, 0.f), 200., 100., -1.f, false);
    // Outside a scene the balloon's widget shows as a window of its own.
    auto* balloon = new DialogComment(nullptr, comment->m_Text, comment);
    balloon->resize(200, 100);
    balloon->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(balloon));
    balloon->titleBar->CloseButton()->show();
    // Read after the comment was added, so the step for adding it is not counted with the one for
    // removing it.
    const int records = sketch->curStackPos;
    QTest::mouseClick(balloon->titleBar->CloseButton(), Qt::LeftButton);
    EXPECT_TRUE(sketch->m_Comments.comments.empty());
    EXPECT_EQ(sketch->curStackPos, records + 1) << "one step: the sketch had no arrows";
    EXPECT_FALSE(balloon->isVisible()) << "the close button closes the balloon too";
    sketch->Undo();
    ASSERT_EQ(sketch->m_Comments.comments.size(), 1u);
    // Compares pointers: undo must put back the same object, so removing a comment may not destroy
    // it while the undo stack can still return it.
    EXPECT_EQ(sketch->m_Comments.comments[0], comment);
    delete balloon;
}

} // namespace comment_dialogs_test
