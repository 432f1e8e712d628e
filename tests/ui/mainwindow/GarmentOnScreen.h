#pragma once

// The garment's road on the started program as a person walks it: rectangles of a typed size with
// the rectangle tool, File > Save As > Garment and File > Open > Garment through their dialogs.
#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogPosFileLoad.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

#include <functional>
#include <utility>

namespace garment_on_screen {

using namespace Velira;

class GarmentOnScreen : public started_program::StartedProgram
{
protected:
    // The rectangle tool (its key S) and a click in the 2D window, the size typed into its dialog.
    Pattern* DrawRectangle(const QPoint& at, int width, int height)
    {
        const std::size_t before = editor->patterns.size();
        frame->activateWindow();
        QTest::mouseMove(sheet, at);
        QTest::keyClick(sheet, Qt::Key_S);
        if (!window->ui.action_CreateRectanglePattern->isChecked())
            Tool(window->ui.action_CreateRectanglePattern);
        bool answered = false;
        QTimer::singleShot(0, [&answered, width, height] {
            DialogCreateRectangle* dialog = nullptr;
            if (!QTest::qWaitFor([&] {
                    dialog = qobject_cast<DialogCreateRectangle*>(QApplication::activeModalWidget());
                    return dialog != nullptr && dialog->isVisible();
                }))
                return;
            for (const auto& [name, value] : {std::pair{"RectWidth", width}, std::pair{"RectHeight", height}}) {
                auto* field = dialog->findChild<QDoubleSpinBox*>(QLatin1String(name));
                if (field == nullptr)
                    return;
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, QString::number(value));
            }
            answered = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(answered) << "the rectangle tool asks for the size";
        if (editor->patterns.size() != before + 1) {
            ADD_FAILURE() << "no rectangle";
            return nullptr;
        }
        ClickTool(window->ui.action_PatternEdit);
        // The 3D window's ticks put the piece into the cloth, where the button tool places.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const ClothController* cloth = Library::GetClothController();
                return cloth != nullptr && cloth->patterns.size() >= editor->patterns.size();
            },
            5000));
        return editor->patterns.back();
    }

    // File > Save As > Garment (or the Save As entry given: Project), the path typed into the file
    // dialog; the save says where the file went and nothing else.
    void SaveAs(const QString& path, QAction* entry = nullptr)
    {
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("reopened_garment_save"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar,
                                         entry != nullptr ? entry : window->ui.action_FileSaveCloth);
        EXPECT_FALSE(shot.isNull()) << "the save dialog";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 5000)) << path.toStdString();
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        EXPECT_EQ(texts, QStringList{QStringLiteral("Saved to %1.").arg(QDir::toNativeSeparators(path))});
        boxes.shown.clear();
    }

    // Whether the scene has an avatar, which a garment's pose goes on.
    static bool HasAvatar() { return Avatar::Instance().GetCurrentAvatarRoot() != nullptr; }
    // File > Open > Garment, the path typed into the file dialog, "Load Pose & Size" (asked while
    // there is an avatar) answered with YES or NO (the mouse on its button).
    void Open(const QString& path, bool withPose)
    {
        bool asked = false;
        bool done = false;
        QObject watcher;
        std::function<void()> watch = [&] {
            if (done)
                return;
            if (auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
                question != nullptr && question->isVisible()) {
                asked = true;
                QTest::mouseClick(withPose ? question->okButton : question->cancelButton, Qt::LeftButton);
                return;
            }
            QTimer::singleShot(20, &watcher, watch);
        };
        QTimer::singleShot(20, &watcher, watch);
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("reopened_garment_open"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
        done = true;
        EXPECT_FALSE(shot.isNull()) << "the open dialog";
        EXPECT_EQ(asked, HasAvatar()) << "the pose and size question";
        QTest::qWait(200);
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

} // namespace garment_on_screen
