#pragma once

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <algorithm>

namespace VeliraTest {

// Answers the real file dialogs that come up while it lives: the whole path is typed into the
// name field and Return pressed, as a person would. It keeps watching until the dialog is gone,
// so a dialog that is slow to take the answer gets it again (on a loaded machine a Return now and
// then does not reach the dialog's default button), and any other window that comes up instead (a
// "file not found" box, say) is closed and reported as a failure; after a deadline every modal
// window is closed, so a test can fail but never hang. Given several paths, each new dialog gets
// the next one, the last one every dialog after it.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(QString path, int deadlineMs = 20000) : FileDialogAnswer(QStringList{path}, deadlineMs) {}
    explicit FileDialogAnswer(QStringList paths, int deadlineMs = 20000) : paths(std::move(paths)), deadline(deadlineMs)
    {
        clock.start();
        poll.setInterval(25);
        QObject::connect(&poll, &QTimer::timeout, [this] { Tick(); });
        poll.start();
    }

    int answered = 0;
    // The dialogs answered, each counted once however often it was answered.
    int dialogs = 0;
    // The folder the first dialog answered showed when it came up.
    QString firstFolder;

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        if (clock.elapsed() > deadline) {
            ADD_FAILURE() << "a modal window was still up after " << deadline << " ms: "
                          << modal->windowTitle().toStdString();
            for (QWidget* window = modal; window != nullptr; window = QApplication::activeModalWidget()) {
                window->close();
                if (QApplication::activeModalWidget() == window)
                    break;
            }
            poll.stop();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ADD_FAILURE() << "a message came up instead of the file: " << box->text().toStdString();
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr)
            return;
        // One answer per half second at most: the dialog closes itself once it takes it.
        if (dialog == lastDialog && sinceAnswer.isValid() && sinceAnswer.elapsed() < 500)
            return;
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nameEdit == nullptr)
            return;
        if (dialog != lastDialog)
            ++dialogs;
        lastDialog = dialog;
        sinceAnswer.start();
        if (answered == 0)
            firstFolder = dialog->directory().absolutePath();
        ++answered;
        nameEdit->setText(paths.value(std::min<qsizetype>(dialogs, paths.size()) - 1));
        QTest::keyClick(nameEdit, Qt::Key_Return);
    }

    QStringList paths;
    int deadline;
    QElapsedTimer clock;
    QElapsedTimer sinceAnswer;
    QPointer<QFileDialog> lastDialog;
    QTimer poll;
};

} // namespace VeliraTest
