// The menu test of an unattended UI test run, on a real X screen: each time-out of its one-second
// timer opens the next menu and saves its picture into the run's result folder; the time-out
// after the last starts the comparison program (a stand-in script here) with the result folder's
// parts, and the window closes when it ends, or at once when there is no program to run.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/core/VersionInfo.h"
#include "support/ImageShots.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include <memory>

using namespace Velira;

namespace menu_capture_test {

class MenuCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        VeliraRuzivodi::TestEnvironmentStore().clear();
        VeliraRuzivodi::TestEnvironmentStore().setValue(QStringLiteral("ResultRoot"), folder.path());
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        VeliraRuzivodi::TestEnvironmentStore().clear();
    }
    // The stand-in comparison program: writes its arguments, one a line, beside itself.
    QString StandInProgram() const
    {
        const QString path = folder.filePath(QStringLiteral("compare.sh"));
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    static QStringList UiTestLine()
    {
        return {QStringLiteral("velira"), QStringLiteral("-Test"), QStringLiteral("-UI"),   QStringLiteral("a"),
                QStringLiteral("b"),      QStringLiteral("2.3"),   QStringLiteral("night"), QString()};
    }

    QTemporaryDir folder;
    std::unique_ptr<VeliraRuzivodi> window;
};

// Four menus give four pictures, one per time-out, named after the menus; the fifth time-out
// starts the comparison program with the result folder's parts and the window closes when it ends.
TEST_F(MenuCapture, EachTimeOutSavesOneMenuAndTheLastStartsTheComparison)
{
    VeliraRuzivodi::TestEnvironmentStore().setValue(QStringLiteral("ImageComparisonProgram"), StandInProgram());
    ASSERT_TRUE(window->RunUiTestOption(UiTestLine()));
    ASSERT_NE(window->menuCaptureTimer, nullptr);
    EXPECT_TRUE(window->menuCaptureTimer->isActive());
    EXPECT_EQ(window->menuCaptureTimer->interval(), 1000);
    const QString results = VeliraRuzivodi::TestResultFolder(QStringLiteral("UI-Test"), QStringLiteral("2.3"));
    EXPECT_EQ(window->menuCaptureFolder, results);
    EXPECT_TRUE(results.endsWith(QStringLiteral("/Test-Release/Results/UI-Test/v2.3/Windows_") +
                                 GetVersionInfo().GetProductFullName() + QStringLiteral("_x64/")));
    ASSERT_GE(window->menusToCapture.size(), 4);
    window->menusToCapture = window->menusToCapture.mid(0, 4);
    window->menuCaptureTimer->stop(); // the test makes the time-outs itself

    for (int done = 1; done <= 4; ++done) {
        SCOPED_TRACE(done);
        window->OnCaptureTimerOut();
        QMenu* menu = window->menusToCapture[done - 1];
        EXPECT_TRUE(menu->isVisible());
        if (done > 1) {
            EXPECT_FALSE(window->menusToCapture[done - 2]->isVisible());
        }
        EXPECT_EQ(QDir(results).entryList({QStringLiteral("*.png")}, QDir::Files).size(), done);
        const QImage picture(results + menu->objectName() + QStringLiteral(".png"));
        ASSERT_FALSE(picture.isNull()) << menu->objectName().toStdString();
        EXPECT_EQ(picture.size(), menu->size() * menu->devicePixelRatio());
        EXPECT_GT(DistinctColours(picture, picture.rect()), 1);
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("arguments.txt"))));
    EXPECT_TRUE(window->isVisible());

    window->OnCaptureTimerOut();
    EXPECT_FALSE(window->menusToCapture.back()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
    QFile arguments(folder.filePath(QStringLiteral("arguments.txt")));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()),
              QStringLiteral("Test-Release\nv2.3\nWindows_%1_x64\nUI-Test\nnight\n")
                  .arg(GetVersionInfo().GetProductFullName()));
}

// Without a comparison program, or with one that does not start, the run ends at the last
// time-out; command lines of other kinds start no menu test.
TEST_F(MenuCapture, WithoutAProgramTheRunEndsAndOtherLinesStartNothing)
{
    for (const char* program : {"", "/nonexistent/compare"}) {
        SCOPED_TRACE(program);
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        VeliraRuzivodi::TestEnvironmentStore().setValue(QStringLiteral("ImageComparisonProgram"),
                                                        QString::fromLatin1(program));
        ASSERT_TRUE(window->RunUiTestOption(UiTestLine()));
        window->menuCaptureTimer->stop();
        window->menusToCapture = window->menusToCapture.mid(0, 1);
        window->OnCaptureTimerOut();
        window->OnCaptureTimerOut();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
    }

    window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    QStringList open = UiTestLine();
    open[2] = QStringLiteral("-Open");
    QStringList shortLine = UiTestLine();
    shortLine.removeAt(6);
    for (const QStringList& line : {open, shortLine, QStringList{QStringLiteral("velira"), QString()}}) {
        SCOPED_TRACE(line.join(QLatin1Char(' ')).toStdString());
        EXPECT_FALSE(window->RunUiTestOption(line));
        EXPECT_EQ(window->menuCaptureTimer, nullptr);
    }
}

} // namespace menu_capture_test
