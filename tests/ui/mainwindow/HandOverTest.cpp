// What a later start of the program hands the running window: the file it names opens there, and
// a first argument that is no file opens nothing and leaves the program running.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Velira;

namespace hand_over_test {

TEST(HandOver, TheFileALaterStartNamesOpensAndAnythingElseIsLeftAlone)
{
    std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    // The start-up connects the single-instance messages to this slot by its name.
    EXPECT_GE(window->metaObject()->indexOfSlot("AppMessage(QString)"), 0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString coat = folder.filePath(QStringLiteral("coat.zpac"));
    ASSERT_TRUE(window->GetView3D()->SaveGarmentContainer(coat, QString()));
    FileRecord& garment = Library::GetCurrentFile(Library::CurrentFile::Garment);
    garment.SetFile(QStringLiteral("NULL"));

    VeliraTest::RecordingMessageBoxService boxes;
    for (const QString& message :
         {QStringLiteral("velira^-e^"), QStringLiteral("velira^") + folder.filePath("gone.zpac") + QLatin1Char('^'),
          QStringLiteral("velira^^"), QStringLiteral("velira")}) {
        SCOPED_TRACE(message.toStdString());
        window->AppMessage(message);
        EXPECT_TRUE(window->isVisible()) << "the program goes on";
        EXPECT_EQ(garment.path, QStringLiteral("NULL"));
    }
    EXPECT_TRUE(boxes.shown.empty());

    window->AppMessage(QStringLiteral("velira^") + coat + QLatin1Char('^'));
    EXPECT_EQ(garment.path, coat);
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac"));
    garment.SetFile(QStringLiteral("NULL"));
}

} // namespace hand_over_test
