#pragma once

#include "support/WidgetShots.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace MainWindowScreen {

// A new main window of 1200 x 800 at (20, 20), shown and active, its library folded into its bar as
// start-up leaves it in simulation; none when the screen did not show or activate it.
inline std::unique_ptr<VeliraRuzivodi> OpenWindow()
{
    auto window = std::make_unique<VeliraRuzivodi>();
    window->FoldDocksForMode(Velira::PlayModeSimulation);
    window->resize(1200, 800);
    window->move(20, 20);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// Closes every open menu.
inline void ClosePopups()
{
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
         popup = QApplication::activePopupWidget())
        popup->close();
}

// Opens a menu of the menu bar by a click on its title.
inline void ClickTitle(QMenuBar* bar, QMenu* menu)
{
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menu->objectName().toStdString();
}

// The screen around the window and its open menus, as a person sees it, saved as name.png; area is
// where the picture lies on the screen.
inline QImage Around(QWidget* window, const QString& name, QRect& area)
{
    QTest::qWait(150);
    area = window->frameGeometry();
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->isVisible())
            area |= menu->geometry();
    area &= window->screen()->geometry();
    const QImage image = window->screen()
                             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(image, name);
    return image;
}

// Answers the message boxes as they come, one answer each, with the mouse; each box's text and
// buttons go to seen, and whileShown runs on each box before its button is clicked.
inline void AnswerBoxes(QStringList answers, QStringList& seen,
                        std::function<void(Velira::DialogMessageBox*)> whileShown = {})
{
    if (answers.isEmpty())
        return;
    QTimer::singleShot(20, [answers, &seen, whileShown] {
        auto* box = qobject_cast<Velira::DialogMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            AnswerBoxes(answers, seen, whileShown);
            return;
        }
        seen.push_back(box->messageLabel->toPlainText());
        QStringList buttons;
        for (QAbstractButton* button : box->buttonBox->buttons())
            buttons.push_back(button->text());
        seen.push_back(buttons.join(QLatin1Char(',')));
        if (whileShown)
            whileShown(box);
        QStringList rest = answers;
        const QString answer = rest.takeFirst();
        // The next box may open from within this click's handling.
        AnswerBoxes(rest, seen, whileShown);
        for (QAbstractButton* button : box->buttonBox->buttons()) {
            if (button->text() == answer) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // A box without the answer would wait for a click forever: the test fails and goes on.
        ADD_FAILURE() << "the box \"" << seen[seen.size() - 2].toStdString() << "\" offers "
                      << seen.back().toStdString() << ", not " << answer.toStdString();
        box->reject();
    });
}

// Clicks the button of the given text on the next program message box that shows, with the mouse.
inline void ClickOnNextBox(const QString& text, QStringList& seen)
{
    AnswerBoxes({text}, seen);
}

// On a loaded machine a Return now and then does not reach the file dialog's default button: the
// dialog stays up with the typed name. As a person would, Return is pressed again while the same
// dialog still shows that name and nothing came up over it (a dialog that took it is hidden at once).
inline void PressReturnAgainWhileStillUp(QFileDialog* dialog, QLineEdit* name, const QString& typed, int tries = 40)
{
    QTimer::singleShot(500, [shown = QPointer<QFileDialog>(dialog), field = QPointer<QLineEdit>(name), typed, tries] {
        if (shown == nullptr || field == nullptr || !shown->isVisible() || field->text() != typed || tries == 0 ||
            QApplication::activeModalWidget() != shown)
            return;
        QTest::keyClick(field, Qt::Key_Return);
        PressReturnAgainWhileStillUp(shown, field, typed, tries - 1);
    });
}

// Waits for the next file dialog, lets whileShown look at it, keeps a picture of it (saved as
// shotName), then types the text into its file name field and presses Return. The field is
// clicked first when the dialog has not given it the focus yet: on a busy machine the window's
// activation comes after it shows, and keys sent meanwhile went to the file list, whose keyboard
// search picked another file for the Return. A completion list left open is closed, as a person
// does, so that the Return takes the typed name and not a proposal.
inline void AnswerFileDialog(const QString& typed, const QString& shotName, QImage& shot,
                             std::function<void(QFileDialog*)> whileShown = {})
{
    QTimer::singleShot(20, [typed, shotName, &shot, whileShown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            AnswerFileDialog(typed, shotName, shot, whileShown);
            return;
        }
        if (whileShown)
            whileShown(dialog);
        shot = WidgetShots::Grab(dialog, shotName);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return;
        }
        if (!name->hasFocus())
            QTest::mouseClick(name, Qt::LeftButton);
        // The whole path is typed: the dialog's completion, whose list shows a moment later on a busy
        // machine, would otherwise take the Return for a file of the folder that begins the same
        // ("double.zpac" for "double.ZPrj").
        name->setCompleter(nullptr);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        PressReturnAgainWhileStillUp(dialog, name, typed);
    });
}

// Waits for the import options dialog, keeps its scale and a picture of it (saved as shotName), and
// clicks OK (accept) or CANCEL with the mouse.
inline void AnswerImportOptions(bool accept, QImage& shot, double& scale, const QString& shotName)
{
    QTimer::singleShot(20, [accept, &shot, &scale, shotName] {
        auto* dialog = qobject_cast<Velira::DialogImportOBJ*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            AnswerImportOptions(accept, shot, scale, shotName);
            return;
        }
        scale = dialog->scaleSpin->value();
        shot = WidgetShots::Grab(dialog, shotName);
        QTest::mouseClick(accept ? dialog->okButton : dialog->cancelButton, Qt::LeftButton);
    });
}

// Opens the menus of the menu bar's tree down to the entry with the mouse: the menu bar's title,
// then each submenu on the way rested on until it opens; the menu that holds the entry, open, or
// none (and a failure) when the tree does not hold it.
inline QMenu* OpenMenuTo(QMenuBar* bar, QAction* entry)
{
    QList<QMenu*> path;
    for (QMenu* candidate : bar->window()->findChildren<QMenu*>()) {
        if (!candidate->actions().contains(entry))
            continue;
        QList<QMenu*> chain{candidate};
        while (qobject_cast<QMenu*>(chain.front()->parent()) != nullptr)
            chain.prepend(static_cast<QMenu*>(chain.front()->parent()));
        if (bar->actions().contains(chain.front()->menuAction()))
            path = chain;
    }
    if (path.isEmpty()) {
        ADD_FAILURE() << entry->objectName().toStdString() << " is in no menu of the bar";
        return nullptr;
    }
    // The window system tells of a dialog's going and the main window's coming back a while after
    // Qt has moved on; the moment between leaves the program without an active window, which
    // closes every open menu. A menu closed so, with the mouse still on its way, is opened again.
    for (int attempt = 0;; ++attempt) {
        // The tests' X server has no window manager, so nothing gives the window back its
        // activation once a dialog has gone: the wait ran to its end, five seconds, for every menu
        // opened after a dialog. A window manager activates it, and so does this. A window of the
        // program's own that is active (the avatar editor) keeps the keys it has, as before.
        if (QApplication::activeWindow() == nullptr) {
            bar->window()->activateWindow();
            QTest::qWaitForWindowActive(bar->window());
        }
        QTest::mouseMove(bar, bar->actionGeometry(path.front()->menuAction()).center());
        ClickTitle(bar, path.front());
        qsizetype opened = 1;
        for (; opened < path.size(); ++opened) {
            const QPoint row = path[opened - 1]->actionGeometry(path[opened]->menuAction()).center();
            QTest::mouseMove(path[opened - 1], row - QPoint(4, 0));
            QTest::mouseMove(path[opened - 1], row);
            if (!QTest::qWaitFor([&] { return path[opened]->isVisible() || !path.front()->isVisible(); }) ||
                !path[opened]->isVisible())
                break;
        }
        if (opened == path.size())
            break;
        if (path.front()->isVisible() || attempt == 2) {
            ADD_FAILURE() << path[opened]->objectName().toStdString() << " did not open";
            return nullptr;
        }
        ClosePopups();
    }
    if (!path.back()->isVisible() || !path.back()->actionGeometry(entry).isValid()) {
        ADD_FAILURE() << entry->objectName().toStdString() << " shows in no open menu";
        return nullptr;
    }
    return path.back();
}

// Clicks the entry in the menu bar's tree with the mouse: the menus down to it opened (OpenMenuTo),
// then the entry. What the entry opens runs before this returns.
inline void ClickMenuEntry(QMenuBar* bar, QAction* entry)
{
    QMenu* menu = OpenMenuTo(bar, entry);
    ASSERT_NE(menu, nullptr) << entry->objectName().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    QTest::qWait(20);
    ClosePopups();
}

// Drags with the mouse as a person does, through Qt's own drag: a press on the source at from and a
// move past the drag distance start the source's drag; inside the drag's event loop the mouse moves
// over the target in steps and is released at to. Qt's drag manager hands the target the enter,
// move and drop events as the windowing system delivers them, with the drag's source, while the
// windows paint as they do during a drag. beforeRelease, when given, runs just before the release,
// after the last move. False when the source started no drag.
inline bool DragWithMouse(QWidget* source, QPoint from, QWidget* target, QPoint to,
                          const std::function<void()>& beforeRelease = {})
{
    bool dragging = false;
    bool returned = false;
    QTimer::singleShot(0, [&] {
        // Inside the drag's loop only while the move that started it has not returned.
        dragging = !returned;
        const QPoint start = target->mapFromGlobal(source->mapToGlobal(from));
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            QTest::mouseMove(target, start + (to - start) * step / kSteps);
            QTest::qWait(20);
        }
        if (beforeRelease)
            beforeRelease();
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
    });
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(source, from + QPoint(12, 12));
    returned = true;
    QTest::qWait(50);
    QTest::qWait(50);
    return dragging;
}

// The file dropped on the target (at its middle unless a point is given) as a file browser's drag
// hands it over: the enter, move and drop events Qt delivers. True when the target took the drop.
inline bool DropFileOn(QWidget* target, const QString& path, QPoint at = QPoint(-1, -1))
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    if (at.x() < 0)
        at = QPoint(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A window of another program that files are dragged from, as from a file browser: a press and a
// move over it start a drag of the files' addresses.
class FileDragSource : public QWidget
{
public:
    explicit FileDragSource(const QStringList& paths) : paths(paths)
    {
        setWindowTitle(QStringLiteral("files"));
        resize(80, 80);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        auto* data = new QMimeData();
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.push_back(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QStringList paths;
};

// Eats the close events of main windows and the application's quit events that a command line
// posts to end the program, and counts them; installed while it lives.
class EndOfProgramCatcher : public QObject
{
public:
    EndOfProgramCatcher() { qApp->installEventFilter(this); }
    ~EndOfProgramCatcher() override { qApp->removeEventFilter(this); }
    int closes = 0;
    int quits = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp) {
            ++quits;
            return true;
        }
        if (event->type() == QEvent::Close && watched->inherits("VeliraRuzivodi")) {
            ++closes;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace MainWindowScreen
