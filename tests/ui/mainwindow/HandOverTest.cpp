// Command lines the running window carries out: its own at start-up and what a later start hands
// over. A later start may open files and run the loading batch options; anything that saves, quits
// or starts programs is refused before it reaches the window. The program's own command line runs
// the batch options too: a garment, a new garment, an avatar and its picture, avatar sizes.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/view/View3DBase.h"
#include "support/ImageShots.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"
#include "ui/startup/HandedOverCommandLine.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <memory>
#include <vector>

using namespace Velira;

namespace hand_over_test {

QString Line(const QStringList& arguments)
{
    return HandedOverCommandLine::Join(QStringList{QStringLiteral("/opt/velira/velira")} + arguments);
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
        if (View3DBase* view = window != nullptr ? window->GetView3D() : nullptr) {
            std::vector<AvatarRoot*> roots;
            Library::GetAvatar().GetAvatarRoots(roots);
            for (AvatarRoot* root : roots)
                view->DeleteAvatar(root);
            Library::GetAvatar().ResetAvatar();
            view->batchImagePending = false;
            view->SetSimulation(false);
        }
        garment().SetFile(QStringLiteral("NULL"));
        QDir::setCurrent(before);
        window.reset();
    }
    static FileRecord& garment() { return Library::GetCurrentFile(Library::CurrentFile::Garment); }
    // A later start: the text goes through the hand-over's check, then to the window's slot.
    void HandOverFromALaterStart(const QString& text)
    {
        const QString accepted = HandedOverCommandLine::Accepted(text);
        if (!accepted.isEmpty())
            window->LaterStartMessage(accepted);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<VeliraRuzivodi> window;
    QTemporaryDir folder;
    QString before;
    QString coat;
};

TEST_F(HandOver, ALaterStartOpensFilesAndLoadingOptionsOnly)
{
    // The start-up connects the single-instance messages to this slot by its name.
    EXPECT_GE(window->metaObject()->indexOfSlot("LaterStartMessage(QString)"), 0);
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    EndOfProgramCatcher ends;
    const QString picture = folder.filePath(QStringLiteral("shot.png"));
    for (const QString& text :
         {Line({QStringLiteral("-e")}), Line({folder.filePath(QStringLiteral("gone.zpac"))}),
          Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-p"), coat,
                QStringLiteral("-Save_Image"), picture}),
          Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-s"), coat}),
          Line({QStringLiteral("-Open_test"), QStringLiteral("-crashed"), coat}), QStringLiteral("velira^^"),
          QStringLiteral("velira")}) {
        SCOPED_TRACE(text.toStdString());
        HandOverFromALaterStart(text);
        EXPECT_TRUE(window->isVisible()) << "the program goes on";
        EXPECT_EQ(garment().path, QStringLiteral("NULL"));
    }
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(ends.closes + ends.quits, 0);
    EXPECT_TRUE(boxes.shown.empty());

    HandOverFromALaterStart(Line({coat}));
    EXPECT_EQ(garment().path, coat);
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac"));

    // The loading options come through after "-View_Shadow": a new garment, then the coat again.
    HandOverFromALaterStart(Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-clear")}));
    EXPECT_EQ(garment().path, QStringLiteral("NULL"));
    HandOverFromALaterStart(Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-p"), coat}));
    EXPECT_EQ(garment().path, coat);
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

// "-r" from a later start refreshes the imported patterns from the file it names: the matched piece
// takes the file's outline in place, and a piece new in the file comes in remembering that file as
// its source, so that the next refresh finds it.
TEST_F(HandOver, ALaterStartRefreshesThePatternsFromTheFileItNames)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Yes);
    const auto pacx = [](const QByteArray& width, bool withBack) {
        QByteArray bytes = "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
                           "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" "
                           "Y=\"0\"/>";
        if (withBack)
            bytes += "<Instance GID=\"2\" PatternName=\"Back\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"300\" Y=\"0\"/>";
        return bytes + "<BoundaryShape><PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"" + width +
               "\" Y=\"0\"/><P X=\"" + width +
               "\" Y=\"50\"/><P X=\"0\" Y=\"50\"/></PointList>"
               "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
               "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
               "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
               "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
               "</BoundaryShape></Pattern></PacX>";
    };
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    PatternImportOption option;
    option.sourceFormat = PatternImportOption::PacX;
    option.sourcePath = write(QStringLiteral("front.pacx"), pacx("100", false));
    editor->LoadPatterns(nullptr, 265, option, false, false);
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* front = editor->patterns[0];
    const auto width = [](const Pattern& pattern) {
        float least = 1e9f;
        float most = -1e9f;
        for (const Point* point : pattern.m_PointList) {
            const float x = pattern.GetGlobalMatrix().TransformPoint(point->position).x;
            least = std::min(least, x);
            most = std::max(most, x);
        }
        return most - least;
    };
    ASSERT_NEAR(width(*front), 100.f, 1e-3f);

    const QString changed = write(QStringLiteral("front and back.pacx"), pacx("130", true));
    HandOverFromALaterStart(
        Line({QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-r"), changed}));
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
    ASSERT_EQ(editor->patterns.size(), 2u);
    EXPECT_EQ(editor->patterns[0], front) << "the same piece, changed in place";
    EXPECT_NEAR(width(*front), 130.f, 1e-3f);
    EXPECT_EQ(editor->patterns[1]->name, QStringLiteral("Back"));
    EXPECT_EQ(editor->patterns[1]->GetGID().text, changed) << "the new piece's source is the file it came from";

    window->NewGarment();
    window->garmentModified = false;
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

// Sizes start the avatar's size morph, and the picture waits for it; 12 digits (three groups)
// change nothing and the picture is taken at once.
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
    EXPECT_TRUE(QFileInfo::exists(now));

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
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(written).toUtf8());
    }
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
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
