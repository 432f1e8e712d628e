// Command lines the running window carries out: its own at start-up and what a later start hands
// over. A later start may open files and run the batch options, each value checked; a test option
// or a value of the wrong kind is refused in words. The program's own command line runs the batch
// options too: a garment, a new garment, an avatar and its picture, avatar sizes. (Later starts as
// processes of their own: SecondStartTest.cpp.)
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "HandOverSupport.h"
#include "MainWindowScreen.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/view/View3DBase.h"
#include "support/ImageShots.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"
#include "ui/widgets/VLMainDockWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <vector>

using namespace Velira;

namespace hand_over_test {

QStringList Line(const QStringList& arguments)
{
    return QStringList{QStringLiteral("/opt/velira/velira")} + arguments;
}

using MainWindowScreen::EndOfProgramCatcher;

class HandOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(folder.isValid());
        // The batch picture's status file goes to a folder of the working directory.
        before = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("c:/BREWork"))));
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        coat = folder.filePath(QStringLiteral("coat.zpac"));
        ASSERT_TRUE(window->GetView3D()->SaveGarmentContainer(coat, QString()));
        garment().SetFile(QStringLiteral("NULL"));
        window->garmentModified = false;
    }
    void TearDown() override
    {
        if (View3DBase* view = window != nullptr ? window->GetView3D() : nullptr)
            hand_over_support::PutAwayBatch(*view);
        garment().SetFile(QStringLiteral("NULL"));
        QDir::setCurrent(before);
        window.reset();
    }
    static FileRecord& garment() { return Library::GetCurrentFile(Library::CurrentFile::Garment); }
    // A later start's text, as the application object hands it to the window.
    void HandOverFromALaterStart(const QStringList& entries)
    {
        window->LaterStartMessage(entries);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<VeliraRuzivodi> window;
    QTemporaryDir folder;
    QString before;
    QString coat;
};

// What a later start hands over and the hand-over does not take is told in one box, in words, and
// changes nothing: an option first, a file that is not there, a test option (the program it names
// never starts), a value of the wrong kind. A file, and the options after "-View_Shadow", are
// carried out.
TEST_F(HandOver, ALaterStartsRefusedLinesAreToldAndChangeNothing)
{
    // The start-up connects the single-instance messages to this slot by its name.
    EXPECT_GE(window->metaObject()->indexOfSlot("LaterStartMessage(QStringList)"), 0);
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    EndOfProgramCatcher ends;
    const QString picture = folder.filePath(QStringLiteral("shot.png"));
    const QString driver = folder.filePath(QStringLiteral("driver.sh"));
    const QString started = folder.filePath(QStringLiteral("started.txt"));
    ASSERT_TRUE(hand_over_support::WriteScript(driver, QStringLiteral("touch '%1'\n").arg(started)));
    const QString gone = folder.filePath(QStringLiteral("gone.zpac"));
    const QString shadow = QStringLiteral("-View_Shadow");
    const QString yes = QStringLiteral("true");
    const struct
    {
        const char* name;
        QStringList entries;
        QString why;
    } cases[] = {
        {"an option first", Line({QStringLiteral("-e")}),
         QStringLiteral("\"-e\" is not one of the options a later start hands over.")},
        {"a file that is not there", Line({gone}),
         QStringLiteral("\"%1\" is not the full path of a file that exists.").arg(gone)},
        {"the crash reopen", Line({QStringLiteral("-Open_test"), QStringLiteral("-crashed"), driver}),
         QStringLiteral("\"-Open_test\" is a test option, which runs only from the program's own command line.")},
        {"the open test after the flag",
         Line({shadow, yes, QStringLiteral("-Open_test"), QStringLiteral("-log"), driver, coat}),
         QStringLiteral("\"-Open_test\" is a test option, which runs only from the program's own command line.")},
        {"a picture of a size in words",
         Line({shadow, yes, QStringLiteral("-p"), coat, QStringLiteral("-Save_Image_Size"), QStringLiteral("wide high"),
               QStringLiteral("-Save_Image"), picture}),
         QStringLiteral("\"-Save_Image_Size\" needs two whole numbers from 1 to 16384, not \"wide high\".")},
        {"a damaged line", {QStringLiteral("velira"), QString()}, QStringLiteral("it could not be read.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        HandOverFromALaterStart(c.entries);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text,
                  QStringLiteral("The command line of a later start of the program is not carried out: ") + c.why);
        EXPECT_TRUE(window->isVisible()) << "the program goes on";
        EXPECT_EQ(garment().path, QStringLiteral("NULL"));
    }
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(started)) << "the program a test option names never starts";
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(ends.closes + ends.quits, 0);

    boxes.shown.clear();
    auto* scene = qobject_cast<VLMainDockWidget*>(window->dockWidget_Avatar);
    auto* pieces = qobject_cast<VLMainDockWidget*>(window->dockWidget_Pattern);
    ASSERT_TRUE(scene != nullptr && pieces != nullptr);
    QLabel* sceneTitle = scene->GetTitleBar()->GetTitleLabel();
    const QString sceneName = sceneTitle->text();
    ASSERT_NE(sceneName, QStringLiteral("coat.zpac"));
    HandOverFromALaterStart(Line({coat}));
    EXPECT_EQ(garment().path, coat);
    EXPECT_EQ(pieces->GetTitleBar()->GetTitleLabel()->text(), QStringLiteral("coat.zpac"));
    // The garment names the window of its pieces; the 3D window keeps the name of what it shows.
    EXPECT_EQ(sceneTitle->text(), sceneName);
    HandOverFromALaterStart(Line({shadow, yes, QStringLiteral("-clear")}));
    EXPECT_EQ(garment().path, QStringLiteral("NULL"));
    HandOverFromALaterStart(Line({shadow, yes, QStringLiteral("-p"), coat}));
    EXPECT_EQ(garment().path, coat);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ends.closes + ends.quits, 0);
}

// The garment options of the program's own command line, an unknown option among them ignored.
TEST_F(HandOver, TheGarmentOptionsOpenAndClear)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    const struct
    {
        const char* name;
        QStringList arguments;
        QString garment;
    } cases[] = {
        {"-o with a garment", {QStringLiteral("-o"), coat}, coat},
        {"-clear", {QStringLiteral("-clear")}, QStringLiteral("NULL")},
        {"-p after an unknown option",
         {QStringLiteral("-Bogus"), QStringLiteral("x"), QStringLiteral("-p"), coat},
         coat},
        {"-Load_Cloth", {QStringLiteral("-clear"), QStringLiteral("-Load_Cloth"), coat}, coat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->AppMessage(Line(QStringList{QStringLiteral("-View_Shadow"), QStringLiteral("true")} + c.arguments));
        EXPECT_EQ(garment().path, c.garment);
        EXPECT_TRUE(window->isVisible());
    }
}

// A PacX file given with "-o" comes in once, as the garment's patterns, and nothing refuses it
// afterwards as a garment file of another kind.
TEST_F(HandOver, APacxFileGivenWithOComesInOnceWithoutARefusal)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    const QString pacx =
        VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/pacx/square-with-a-hole-and-a-curve.pacx"));
    ASSERT_FALSE(pacx.isEmpty());
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    window->AppMessage(Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-o"), pacx}));
    std::vector<QString> texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.request.text);
    EXPECT_EQ(texts, std::vector<QString>{});
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_EQ(editor->patterns.front()->InternalShapes.size(), 2u) << "the hole and the curve";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HandOver, AnAvatarLoadsAndItsPictureIsSaved)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    const QString avatar = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
    ASSERT_FALSE(avatar.isEmpty()) << "the asset folder lacks the avatar";
    const QString picture = folder.filePath(QStringLiteral("front.png"));
    window->AppMessage(
        Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-Load_Avatar"), avatar,
              QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320"), QStringLiteral("-Save_Image"), picture}));
    ASSERT_NE(Avatar::Instance().GetCurrentAvatarRoot(), nullptr);
    const QImage image(picture);
    ASSERT_FALSE(image.isNull()) << "no picture at " << picture.toStdString();
    EXPECT_EQ(image.size(), QSize(240, 320));
    // The avatar stands in the middle: the picture is not one colour.
    const QRgb corner = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 4)
        for (int x = 0; x < image.width() && !varied; x += 4)
            varied = image.pixel(x, y) != corner;
    EXPECT_TRUE(varied);
    WidgetShots::SaveImage(image, QStringLiteral("HandOver_AvatarPicture"));
}

TEST(HandOverSizes, GroupsOfFourDigitsAreSizes)
{
    const struct
    {
        const char* name;
        QStringList groups;
        std::vector<float> sizes;
    } cases[] = {
        {"two", {QStringLiteral("1705"), QStringLiteral("0720")}, {170.5f, 72.0f}},
        {"three count for nothing", {QStringLiteral("1705"), QStringLiteral("0720"), QStringLiteral("0900")}, {}},
        {"not digits", {QStringLiteral("17a5"), QStringLiteral("0720")}, {}},
        {"a short group", {QStringLiteral("1705"), QStringLiteral("072")}, {}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VeliraRuzivodi::AvatarSizesFromGroups(c.groups), c.sizes);
    }
    QStringList eight;
    for (int i = 0; i < 8; ++i)
        eight << QString::number(1000 + 10 * i);
    EXPECT_EQ(VeliraRuzivodi::AvatarSizesFromGroups(eight).size(), 8u);
}

// Sizes start the avatar's size morph, and the picture waits for it; 12 digits (three groups) are
// refused in words, as a later start's are, and change nothing, the picture with them.
TEST_F(HandOver, AvatarSizesMorphAndThePictureWaits)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    const QString avatar = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
    ASSERT_FALSE(avatar.isEmpty());
    ASSERT_TRUE(window->GetView3D()->LoadAvatar(avatar, false));
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_FALSE(root->bodySpace.empty());
    const QString now = folder.filePath(QStringLiteral("now.png"));
    window->AppMessage(
        Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-Load_Avatar_Size"),
              QStringLiteral("170507209000"), QStringLiteral("-Save_Image"), now}));
    EXPECT_FALSE(root->sizeMorphActive);
    EXPECT_FALSE(QFileInfo::exists(now));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("The program's command line is not carried out: \"-Load_Avatar_Size\" needs 2, 8 or 25 "
                             "sizes of four digits each, not \"170507209000\"."));

    std::vector<float> start;
    root->body.GetSizeParameters(start);
    const QString later = folder.filePath(QStringLiteral("later.png"));
    window->AppMessage(
        Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-Load_Avatar_Size"),
              QStringLiteral("18500650"), QStringLiteral("-Morph_Frame_Count"), QStringLiteral("12"),
              QStringLiteral("-Save_Image"), later}));
    EXPECT_TRUE(root->sizeMorphActive);
    EXPECT_EQ(root->sizeMorphFrames, 12.f);
    ASSERT_EQ(root->targetSizeParameters.size(), start.size());
    EXPECT_NE(root->targetSizeParameters, start);
    const View3DBase& view = *window->GetView3D();
    EXPECT_TRUE(view.batchImagePending);
    EXPECT_EQ(view.batchImagePath, later);
    EXPECT_EQ(std::make_pair(view.batchImageWidth, view.batchImageHeight), std::make_pair(600, 800));
    EXPECT_FALSE(QFileInfo::exists(later)) << "the picture waits for the morph";
}

// A first argument of the program's own command line that is neither a file nor a launch
// argument ends the program, after saying so; "-View_Shadow" goes on.
TEST_F(HandOver, AFirstArgumentThatIsNoFileEndsTheProgram)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    EndOfProgramCatcher ends;
    window->AppMessage(Line({QStringLiteral("-View_Shadow"), QStringLiteral("true")}));
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.closes + ends.quits, 0);
    EXPECT_TRUE(boxes.shown.empty());

    window->AppMessage(Line({folder.filePath(QStringLiteral("gone.zpac"))}));
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.closes, 1);
    EXPECT_EQ(ends.quits, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to load. Invalid file path."));
}

} // namespace hand_over_test

namespace hand_over_test {

// The tool and test options start the program they name with the driver's arguments: a stand-in
// script writes what it was given into a file beside it.
TEST_F(HandOver, TheToolAndTestOptionsStartTheProgramsTheyName)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    const QString script = folder.filePath(QStringLiteral("driver.sh"));
    const QString written = folder.filePath(QStringLiteral("driver.txt"));
    ASSERT_TRUE(hand_over_support::WriteScript(script, QStringLiteral("printf '%s\\n' \"$@\" > '%1'\n").arg(written)));
    const auto run = [&](const QStringList& arguments) {
        QFile::remove(written);
        window->AppMessage(Line(arguments));
        QString text;
        if (QTest::qWaitFor([&] { return QFileInfo(written).size() > 0; }, 5000)) {
            QTest::qWait(50);
            QFile file(written);
            if (file.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(file.readAll());
        }
        return text;
    };
    const QString gone = folder.filePath(QStringLiteral("gone.zpac"));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("projectFilePath"));

    EXPECT_EQ(run({QStringLiteral("-Open_test"), QStringLiteral("-crashed"), script}), QStringLiteral("-restart\n"));
    EXPECT_TRUE(window->automatedTestMode);
    EXPECT_EQ(run({QStringLiteral("-Open_test"), QStringLiteral("-log"), script, coat}),
              coat + QStringLiteral("\nO\n"));
    EXPECT_EQ(garment().path, coat);
    EXPECT_EQ(run({QStringLiteral("-Open_test"), QStringLiteral("-nolog"), script, gone}),
              gone + QStringLiteral("\nX\n"));
    // A pose needs the stored project's avatar: without one nothing is reported.
    EXPECT_EQ(
        run({QStringLiteral("-Open_test"), QStringLiteral("-log"), script, folder.filePath(QStringLiteral("a.pos"))}),
        QString());
    const QString started =
        run({QStringLiteral("-Test"), QStringLiteral("-Open"), QStringLiteral("a"), QStringLiteral("b"), script});
    EXPECT_TRUE(started.startsWith(GetVersionInfo().GetProductFullName() + QLatin1Char('\n')));
    EXPECT_TRUE(started.endsWith(QStringLiteral("\n-started\n")));
    window->AppMessage(Line({QStringLiteral("-Open_test"), QStringLiteral("-toolexit")}));
    EXPECT_FALSE(window->automatedTestMode);
}

} // namespace hand_over_test
