// The program started again while it runs, each start a process of its own, from a folder of its
// own, as a person or a script starts it: the start hands its command line to the running program
// and ends, and the running program carries it out: the files it names, and after "-View_Shadow"
// or the first launch token the batch options, each group as a start of its own (open, clear and
// refresh; save as garment and PacX; save-as-and-quit; avatar, cloth and pictures; morph). A value
// of the wrong kind and the test options are refused in words. What is handed over while a box waits
// for its answer is carried out once the box has closed.
#include "HandOverSupport.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/PatternImportOption.h"
#include "engine/pattern/line/Point.h"
#include "platform/ReplacingFile.h"
#include "support/BuiltPrograms.h"
#include "support/RefusedWrites.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogAbout.h"
#include "ui/mainwindow/LaunchTokens.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/views/GraphicsView.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QScopeGuard>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QDialogButtonBox>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

using namespace Velira;

namespace second_start_test {

const QString kShadow = QStringLiteral("-View_Shadow");
const QString kTrue = QStringLiteral("true");

// A flat body of four corners, and the same body leaning, a morph target of it.
const char* const kSquareBody = "v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nf 1 2 3 4\n";
const char* const kLeaningBody = "v 0 0 0\nv 100 0 0\nv 150 200 0\nv 50 200 0\nf 1 2 3 4\n";

// A PacX file of one piece "Front" (width by 50 mm), and with withBack a piece "Back" beside it.
QByteArray PacxPieces(const QByteArray& width, bool withBack)
{
    QByteArray bytes =
        "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
        "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>";
    if (withBack)
        bytes += "<Instance GID=\"2\" PatternName=\"Back\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"300\" Y=\"0\"/>";
    return bytes + "<BoundaryShape><PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"" + width + "\" Y=\"0\"/><P X=\"" +
           width +
           "\" Y=\"50\"/><P X=\"0\" Y=\"50\"/></PointList>"
           "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
           "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
           "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
           "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
           "</BoundaryShape></Pattern></PacX>";
}

// How wide a piece lies on the sheet, in millimetres.
float Width(const Pattern& piece)
{
    float least = 1e9f;
    float most = -1e9f;
    for (const Point* point : piece.m_PointList) {
        const float x = piece.GetGlobalMatrix().TransformPoint(point->position).x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    return most - least;
}

// How many pixels of two pictures of one size differ.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

class SecondStart : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
        // As a start made in it finds it: its working folder is the folder's real path.
        here = QDir(QFileInfo(folder.path()).canonicalFilePath());
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        // The running program, as the later starts find it: by the program's own id, in this test's
        // own runtime folder; what it is handed goes to the window as the application object's does.
        running = std::make_unique<LocalPeer>(QLatin1String(VLSingleApplication::kApplicationId));
        ASSERT_FALSE(running->IsClient());
        window->ConnectApplicationMessages(running.get());
        // The running program works in a folder of its own, where a later start's relative path
        // names no file; its batch picture's status file goes to a folder of it.
        before = QDir::currentPath();
        const QString working = here.filePath(QStringLiteral("running"));
        ASSERT_TRUE(QDir().mkpath(working + QStringLiteral("/c:/BREWork")));
        ASSERT_TRUE(QDir::setCurrent(working));
        coat = here.filePath(QStringLiteral("coat.zpac"));
    }
    void TearDown() override
    {
        running.reset();
        if (View3DBase* view = window != nullptr ? window->GetView3D() : nullptr) {
            hand_over_support::PutAwayBatch(*view);
            Library::GetMainTimeLine().ClearAnimations();
        }
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("NULL"));
        QDir::setCurrent(before);
        StartedProgram::TearDown();
    }
    static FileRecord& Garment() { return Library::GetCurrentFile(Library::CurrentFile::Garment); }
    // The program ended and started again, as a first start with the arguments; the later starts
    // find it as before.
    void FirstStart(const QStringList& arguments)
    {
        ASSERT_NO_FATAL_FAILURE(Restart(arguments));
        window->ConnectApplicationMessages(running.get());
        sheet = window->view2DWidget;
    }

    // The program started again with the arguments, as its own process, from the test's folder;
    // true once it handed them over and ended as a later start ends. The running program takes the
    // text once the event at hand is handled (or, behind a box, once the box has closed).
    bool StartAgain(const QStringList& arguments)
    {
        QProcess later;
        later.setProcessChannelMode(QProcess::ForwardedChannels);
        later.setWorkingDirectory(here.path());
        later.start(VeliraTest::BuiltProgram("velira"), arguments);
        if (!later.waitForStarted())
            return false;
        // The running program answers the later start from this event loop.
        if (!QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 30000)) {
            later.kill();
            later.waitForFinished();
            return false;
        }
        QCoreApplication::processEvents();
        // The later start's splash took the focus for a moment.
        if (QApplication::activeModalWidget() == nullptr)
            frame->activateWindow();
        return later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
    }
    // A piece drawn and the garment saved as coat.zpac, then a new garment: nothing to save. Gives
    // the piece's width, 0 when it could not be drawn.
    float SaveCoat()
    {
        Pattern* piece = DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 300, 200);
        if (piece == nullptr)
            return 0.f;
        const float width = Width(*piece);
        EXPECT_TRUE(window->SaveGarment(coat, 0, true));
        window->NewGarment();
        window->garmentModified = false;
        editor->savedStackPos = editor->curStackPos;
        return width;
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = here.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The avatar file the current avatar came from, and the model it was made of.
    static QString AvatarFile() { return Library::GetCurrentFile(Library::CurrentFile::Avatar).path; }
    static QString AvatarModel()
    {
        AvatarRoot* current = Avatar::Instance().GetCurrentAvatarRoot();
        return current != nullptr ? current->GetModelPath() : QString();
    }
    // A later start made in this process, on this thread, with the arguments: while it waits for its
    // answer the running program (this thread's event loop) answers nothing, as a program stopped or
    // busy answers nothing; it waits timeout milliseconds for each step. Gives the boxes it showed.
    QStringList LaterStartInProcess(const QStringList& arguments, int timeout)
    {
        std::vector<QByteArray> bytes{QByteArrayLiteral("/opt/velira/velira")};
        for (const QString& argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> vector;
        for (QByteArray& argument : bytes)
            vector.push_back(argument.data());
        vector.push_back(nullptr);
        LocalPeer peer(QLatin1String(VLSingleApplication::kApplicationId));
        const std::size_t before = boxes.shown.size();
        QPointer<InitializeApplication> later =
            new InitializeApplication(int(bytes.size()), vector.data(), peer, nullptr);
        bool ended = false;
        later->endEventLoop = [&ended] { ended = true; };
        later->handOverTimeout = timeout;
        later->Start();
        EXPECT_TRUE(ended) << "the later start ends";
        delete later.data();
        QStringList told;
        for (std::size_t i = before; i < boxes.shown.size(); ++i)
            told.push_back(boxes.shown[i].request.text);
        return told;
    }
    QString Told(const QString& why) const
    {
        return QStringLiteral("The command line of a later start of the program is not carried out: ") + why;
    }

    std::unique_ptr<LocalPeer> running;
    QTemporaryDir folder;
    QDir here;
    QString before;
    QString coat;
    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

} // namespace second_start_test

using namespace second_start_test;

// A file named by its name in the start's folder opens, as the window's title shows; "-clear"
// starts a new garment, "-o" and "-p" (after the first launch token too) open the garment again.
// A new garment counts as modified: the question before it is replaced is all that is asked.
TEST_F(SecondStart, OpensAndClearsTheGarmentsItNames)
{
    const float width = SaveCoat();
    ASSERT_GT(width, 0.f);
    const auto expectCoat = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(Garment().path, coat);
        ASSERT_EQ(editor->patterns.size(), 1u);
        EXPECT_NEAR(Width(*editor->patterns[0]), width, 1e-2f);
    };
    ASSERT_TRUE(StartAgain({QStringLiteral("coat.zpac")}));
    expectCoat("the file by its name");
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac"));
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-clear")}));
    EXPECT_EQ(Garment().path, QStringLiteral("NULL"));
    EXPECT_TRUE(editor->patterns.empty());
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-o"), QStringLiteral("coat.zpac")}));
    expectCoat("-o");
    ASSERT_TRUE(StartAgain({GetLaunchTokens().first(), QStringLiteral("-clear"), QStringLiteral("-p"), coat}));
    expectCoat("-p after the first launch token");
    for (const auto& shown : boxes.shown)
        EXPECT_EQ(shown.request.text, QStringLiteral("File not saved. Do you want to save?"));
    boxes.shown.clear();
}

// "-r" refreshes the imported patterns from the file it names: the matched piece takes the file's
// outline in place, and a piece new in the file comes in remembering that file as its source, so
// that the next refresh finds it.
TEST_F(SecondStart, RefreshesThePatternsFromTheFileItNames)
{
    boxes.answer = MessageBoxResult::Yes;
    PatternImportOption option;
    option.sourceFormat = PatternImportOption::PacX;
    option.sourcePath = Write(QStringLiteral("front.pacx"), PacxPieces("100", false));
    editor->LoadPatterns(nullptr, 265, option, false, false);
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* front = editor->patterns[0];
    ASSERT_NEAR(Width(*front), 100.f, 1e-3f);

    const QString changed = Write(QStringLiteral("front and back.pacx"), PacxPieces("130", true));
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-r"), QStringLiteral("front and back.pacx")}));
    ExpectNoBox();
    ASSERT_EQ(editor->patterns.size(), 2u);
    EXPECT_EQ(editor->patterns[0], front) << "the same piece, changed in place";
    EXPECT_NEAR(Width(*front), 130.f, 1e-3f);
    EXPECT_EQ(editor->patterns[1]->name, QStringLiteral("Back"));
    EXPECT_EQ(editor->patterns[1]->GetGID().text, changed) << "the new piece's source is the file it came from";
    window->NewGarment();
    window->garmentModified = false;
}

// "-s" saves the garment, or a PacX file by its suffix, each of which opens again as the garment
// saved; a PacX save the disk refuses is told with its cause.
TEST_F(SecondStart, SavesTheGarmentAndItsPacxFile)
{
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 300, 200);
    ASSERT_NE(piece, nullptr);
    const float width = Width(*piece);
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-s"), QStringLiteral("copy.zpac"), QStringLiteral("-s"),
                            QStringLiteral("copy.pacx")}));
    ExpectNoBox();
    for (const char* name : {"copy.zpac", "copy.pacx"}) {
        SCOPED_TRACE(name);
        const QString saved = here.filePath(QLatin1String(name));
        ASSERT_TRUE(QFileInfo(saved).isFile());
        window->NewGarment();
        window->garmentModified = false;
        editor->savedStackPos = editor->curStackPos;
        ASSERT_TRUE(StartAgain({saved}));
        ExpectNoBox();
        ASSERT_EQ(editor->patterns.size(), 1u);
        EXPECT_NEAR(Width(*editor->patterns[0]), width, 1e-2f);
    }

    const ReplacingFile::ScopedWriteFault full(
        VeliraTest::FullDisk(ReplacingFile::Fault::Step::Write, QStringLiteral("*.pacx")));
    const QString refused = here.filePath(QStringLiteral("refused.pacx"));
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-s"), refused}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to save PacX file. The file could not be written: No space left on device"));
    boxes.shown.clear();
    EXPECT_FALSE(QFileInfo::exists(refused));
}

// "-e" asks whether the modified work is to be saved: CANCEL keeps the program running, NO ends it.
TEST_F(SecondStart, SaveAsAndQuitAsksFirst)
{
    ASSERT_NE(DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 300, 200), nullptr);
    MainWindowScreen::EndOfProgramCatcher ends;
    const struct
    {
        const char* name;
        int answer;
        int quits;
    } cases[] = {{"cancelled", MessageBoxResult::Cancel, 0}, {"not saved", MessageBoxResult::No, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        boxes.answer = c.answer;
        ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-e")}));
        ASSERT_EQ(boxes.shown.size(), 1u) << "the save question";
        QCoreApplication::processEvents();
        EXPECT_EQ(ends.quits, c.quits);
    }
    boxes.shown.clear();
    window->NewGarment();
    window->garmentModified = false;
    editor->savedStackPos = editor->curStackPos;
}

// An avatar and a garment load, and the 3D window shows them; pictures are saved at the size, angle
// and camera asked, in eight directions into a folder, and a size that is no size is refused in
// words with no picture.
TEST_F(SecondStart, LoadsAnAvatarAndTheClothAndSavesPictures)
{
    ASSERT_GT(SaveCoat(), 0.f);
    const QString avatar = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
    ASSERT_FALSE(avatar.isEmpty()) << "the asset folder lacks the avatar";
    const QImage empty = ScreenShot(window->view3DWidget, QStringLiteral("second_start_no_avatar"));
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-Load_Avatar"), avatar, QStringLiteral("-Load_Cloth"),
                            QStringLiteral("coat.zpac")}));
    ExpectNoBox();
    EXPECT_EQ(AvatarFile(), avatar);
    EXPECT_EQ(Garment().path, coat);
    EXPECT_EQ(editor->patterns.size(), 1u);
    const QImage shown = ScreenShot(window->view3DWidget, QStringLiteral("second_start_avatar_and_cloth"));
    EXPECT_GT(DifferingPixels(empty, shown), shown.width() * shown.height() / 50) << "the 3D window shows the avatar";

    const auto picture = [&](const QString& name, const QStringList& options) {
        const QString path = here.filePath(name);
        EXPECT_TRUE(StartAgain(QStringList{kShadow, kTrue, QStringLiteral("-Save_Image"), name} + options));
        return QImage(path);
    };
    const QImage front =
        picture(QStringLiteral("front.png"), {QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320")});
    const QImage side =
        picture(QStringLiteral("side.jpg"), {QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320"),
                                             QStringLiteral("-Save_Image_Angle"), QStringLiteral("90")});
    const QImage far =
        picture(QStringLiteral("far.png"), {QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320"),
                                            QStringLiteral("-Set_Camera"), QStringLiteral("-3000 0")});
    const QImage plain = picture(QStringLiteral("plain.png"), {});
    ExpectNoBox();
    for (const QImage* image : {&front, &side, &far})
        ASSERT_EQ(image->size(), QSize(240, 320));
    EXPECT_EQ(plain.size(), QSize(600, 800)) << "the batch's own size";
    EXPECT_GT(DifferingPixels(front.convertToFormat(QImage::Format_RGB32), side.convertToFormat(QImage::Format_RGB32)),
              1000)
        << "from the side the avatar looks otherwise";
    EXPECT_GT(DifferingPixels(front, far), 1000) << "the camera stands farther away";
    WidgetShots::SaveImage(front, QStringLiteral("second_start_front"));
    WidgetShots::SaveImage(side, QStringLiteral("second_start_side"));

    const QString turn = here.filePath(QStringLiteral("turn"));
    ASSERT_TRUE(QDir().mkpath(turn));
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-Load_Cloth"), QStringLiteral("coat.zpac"),
                            QStringLiteral("-Save_Image"), QStringLiteral("turn"), QStringLiteral("-Save_Image_Size"),
                            QStringLiteral("120 160"), QStringLiteral("-Save_Images_In_8Directions")}));
    ExpectNoBox();
    for (int degrees = 0; degrees < 360; degrees += 45) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(QImage(QDir(turn).filePath(QStringLiteral("coat_%1.png").arg(degrees))).size(), QSize(120, 160));
    }

    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-Save_Image_Size"), QStringLiteral("240"),
                            QStringLiteral("-Save_Image"), QStringLiteral("refused.png")}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              Told(QStringLiteral("\"-Save_Image_Size\" needs two whole numbers from 1 to 16384, not \"240\".")));
    boxes.shown.clear();
    EXPECT_FALSE(QFileInfo::exists(here.filePath(QStringLiteral("refused.png"))));
}

// A morph target of the avatar's mesh replaces the time line with the morph over the frames asked,
// and the picture waits for it.
TEST_F(SecondStart, MorphsTheAvatar)
{
    Write(QStringLiteral("body.obj"), kSquareBody);
    Write(QStringLiteral("leaning.obj"), kLeaningBody);
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-Load_Avatar"), QStringLiteral("body.obj"),
                            QStringLiteral("-Morph_Avatar"), QStringLiteral("leaning.obj"),
                            QStringLiteral("-Morph_Frame_Count"), QStringLiteral("12"), QStringLiteral("-Save_Image"),
                            QStringLiteral("later.png")}));
    ExpectNoBox();
    EXPECT_EQ(AvatarModel(), here.filePath(QStringLiteral("body.obj")));
    const AnimationController& timeLine = Library::GetMainTimeLine();
    ASSERT_EQ(timeLine.instances.size(), 1u);
    const auto* morph = dynamic_cast<const DeformableBodyAnimation*>(timeLine.instances[0].animation);
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(morph->name, QStringLiteral("Morph"));
    EXPECT_FLOAT_EQ(morph->endTime, 12.f / 30.f);
    const View3DBase& view = *window->GetView3D();
    EXPECT_TRUE(view.batchImagePending);
    EXPECT_EQ(view.batchImagePath, here.filePath(QStringLiteral("later.png")));
}

// The test options are the program's own: handed over they are refused in words, and the program
// they name never starts.
TEST_F(SecondStart, TheTestOptionsStayTheProgramsOwn)
{
    const QString started = here.filePath(QStringLiteral("started.txt"));
    const QString driver = here.filePath(QStringLiteral("driver.sh"));
    ASSERT_TRUE(hand_over_support::WriteScript(driver, QStringLiteral("touch '%1'\n").arg(started)));
    ASSERT_GT(SaveCoat(), 0.f);
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* option;
    } cases[] = {
        {"the crash reopen", {QStringLiteral("-Open_test"), QStringLiteral("-crashed"), driver}, "-Open_test"},
        {"the open test", {QStringLiteral("-Open_test"), QStringLiteral("-log"), driver, coat}, "-Open_test"},
        {"the test driver",
         {QStringLiteral("-Test"), QStringLiteral("-Open"), QStringLiteral("a"), QStringLiteral("b"), driver},
         "-Test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        ASSERT_TRUE(StartAgain(c.arguments));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text,
                  Told(QStringLiteral("\"%1\" is a test option, which runs only from the program's own command line.")
                           .arg(QLatin1String(c.option))));
        EXPECT_EQ(Garment().path, QStringLiteral("NULL"));
    }
    boxes.shown.clear();
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(started));
    EXPECT_FALSE(window->automatedTestMode);
}

// While a box waits for its answer, what a later start hands over waits too: a box the program
// shows as it turns down a file dropped on the 2D window that it has no reader for, and the About
// box a person opened. Once the box is closed with its button the file opens as any hand-over, and
// the window shows it.
TEST_F(SecondStart, AFileHandedOverBehindABoxOpensOnceTheBoxCloses)
{
    ASSERT_GT(SaveCoat(), 0.f);
    const QString avatar = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Male_A_V0_1_8.avt"));
    ASSERT_FALSE(avatar.isEmpty()) << "the asset folder lacks the avatar";
    Write(QStringLiteral("colours.tco"), "not read");
    // The program's own message boxes, on the screen.
    DialogMessageBoxService shownBoxes;
    MessageBoxService* recording = InstallMessageBoxService(&shownBoxes);
    const auto restore = qScopeGuard([recording] { InstallMessageBoxService(recording); });

    QObject guard;
    // Once a box of the kind stands on the screen: the later start with its file, what the program
    // opened meanwhile, the box's picture, and a click on its button.
    struct Seen
    {
        bool handedOver = false;
        QString avatarMeanwhile;
        QString garmentMeanwhile;
        QImage box;
        std::function<void()> look; // again every 20 ms until the box shows
    };
    const auto behindTheBox = [&](std::function<QAbstractButton*(QWidget*)> button, const QString& file, Seen& seen) {
        seen.look = [&, button, file] {
            QWidget* box = QApplication::activeModalWidget();
            QAbstractButton* close = box != nullptr && box->isVisible() ? button(box) : nullptr;
            if (close == nullptr) {
                QTimer::singleShot(20, &guard, seen.look);
                return;
            }
            seen.handedOver = StartAgain({file});
            QTest::qWait(300);
            seen.avatarMeanwhile = AvatarFile();
            seen.garmentMeanwhile = Garment().path;
            seen.box =
                ScreenShot(box, QStringLiteral("second_start_behind_a_box")).convertToFormat(QImage::Format_RGB32);
            QTest::mouseClick(close, Qt::LeftButton);
        };
        QTimer::singleShot(20, &guard, seen.look);
    };

    // The About box, opened from the Help menu with the mouse, while the garment is handed over.
    Seen duringAbout;
    behindTheBox(
        [](QWidget* box) -> QAbstractButton* {
            auto* about = qobject_cast<DialogAbout*>(box);
            return about != nullptr ? about->oKButton : nullptr;
        },
        coat, duringAbout);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AppAbout);
    EXPECT_TRUE(duringAbout.handedOver);
    EXPECT_EQ(duringAbout.garmentMeanwhile, QStringLiteral("NULL")) << "nothing opens behind the box";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Garment().path == coat; }, 10000)) << "the garment opens after it";
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac"));
    EXPECT_EQ(editor->patterns.size(), 1u);
    // The box the open of a dropped file without reader shows, while the avatar is handed over.
    Seen duringOpen;
    behindTheBox(
        [](QWidget* box) -> QAbstractButton* {
            auto* message = qobject_cast<DialogMessageBox*>(box);
            return message != nullptr && !message->buttonBox->buttons().isEmpty()
                       ? message->buttonBox->buttons().front()
                       : nullptr;
        },
        avatar, duringOpen);
    MainWindowScreen::DropFileOn(sheet->GetGraphicsView()->viewport(), here.filePath(QStringLiteral("colours.tco")));
    EXPECT_TRUE(duringOpen.handedOver);
    // The box's picture: its frame and its text, not one colour.
    ASSERT_FALSE(duringOpen.box.isNull());
    QImage corner(duringOpen.box.size(), QImage::Format_RGB32);
    corner.fill(duringOpen.box.pixel(0, 0));
    EXPECT_GT(DifferingPixels(duringOpen.box, corner), 100) << "the box stood on the screen";
    EXPECT_NE(duringOpen.avatarMeanwhile, avatar) << "nothing opens behind the box";
    ASSERT_TRUE(QTest::qWaitFor([&] { return AvatarFile() == avatar; }, 10000)) << "the avatar opens after it";
}

// Nobody need be at the screen for what a later start hands over: each box its line brings closes
// by itself a second after it shows, answering OK, the one that turns down a file that is no
// garment and the one that refuses an option alike, and the next line is carried out. A box of the
// person's own work afterwards, the same file dropped on the 2D window, waits for its click again.
TEST_F(SecondStart, BoxesALaterStartsLineBringsCloseThemselvesAfterASecond)
{
    // Bytes of no garment: no text, and a first number that is no version.
    QByteArray noise(3000, '\0');
    QRandomGenerator bytes(23106);
    for (char& byte : noise)
        byte = char(bytes.bounded(256));
    noise.replace(0, 5, QByteArray("\xff\xff\xff\xff\x01", 5));
    const QString bad = Write(QStringLiteral("bad.zpac"), noise);
    const QString notAGarment = QStringLiteral("Failed to load. This is not a garment file.");
    DialogMessageBoxService shownBoxes;
    MessageBoxService* recording = InstallMessageBoxService(&shownBoxes);
    const auto restore = qScopeGuard([recording] { InstallMessageBoxService(recording); });

    // Every box that stands in front, with its text, its picture and how long it stood; one still
    // there after three seconds is closed with its button, as a person would close it.
    struct Shown
    {
        QPointer<DialogMessageBox> box;
        QString text;
        QImage picture;
        qint64 shownAt = -1;
        qint64 goneAt = -1;
        bool clicked = false;
    };
    std::vector<Shown> shown;
    QElapsedTimer clock;
    clock.start();
    QObject guard;
    std::function<void()> look = [&] {
        auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && !box->isVisible())
            box = nullptr;
        if (!shown.empty() && shown.back().goneAt < 0 && (shown.back().box.isNull() || shown.back().box != box))
            shown.back().goneAt = clock.elapsed();
        if (box != nullptr && (shown.empty() || shown.back().goneAt >= 0)) {
            shown.push_back({box, box->messageLabel->toPlainText(), QImage(), clock.elapsed()});
            shown.back().picture =
                ScreenShot(box, QStringLiteral("second_start_box_closes_itself")).convertToFormat(QImage::Format_RGB32);
        } else if (box != nullptr && !shown.back().clicked && clock.elapsed() - shown.back().shownAt > 3000) {
            shown.back().clicked = true;
            QTest::mouseClick(box->buttonBox->buttons().front(), Qt::LeftButton);
        }
        QTimer::singleShot(20, &guard, look);
    };
    QTimer::singleShot(0, &guard, look);

    const struct
    {
        const char* what;
        std::function<void()> bring;
        QString text;
        bool byItself;
    } cases[] = {
        {"a later start's garment that is none", [&] { EXPECT_TRUE(StartAgain({QStringLiteral("bad.zpac")})); },
         notAGarment, true},
        {"a later start's option refused", [&] { EXPECT_TRUE(StartAgain({QStringLiteral("-e")})); },
         Told(QStringLiteral("\"-e\" is not one of the options a later start hands over.")), true},
        {"the same garment dropped by the person",
         [&] { MainWindowScreen::DropFileOn(sheet->GetGraphicsView()->viewport(), bad); }, notAGarment, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        c.bring();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty() && shown.back().goneAt >= 0; }, 15000))
            << "a box showed and went";
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        QImage plain(shown[0].picture.size(), QImage::Format_RGB32);
        plain.fill(shown[0].picture.pixel(0, 0));
        EXPECT_GT(DifferingPixels(shown[0].picture, plain), 100) << "the box stood on the screen";
        EXPECT_EQ(shown[0].clicked, !c.byItself);
        if (c.byItself)
            EXPECT_GE(shown[0].goneAt - shown[0].shownAt, 600) << "it stood for about a second";
    }
    EXPECT_EQ(Garment().path, QStringLiteral("NULL"));
    EXPECT_TRUE(window->isVisible());
}

// A later start that hands over a garment while the person's work is unsaved asks whether it is
// to be saved, and that question does not answer itself as the line's other boxes do: it stands
// until the person answers, the work there all along. CANCEL keeps the work, NO lets the handed-over
// garment replace it. In an automatic run nobody is at the screen: the question closes by itself as
// every box does, and the open goes on.
TEST_F(SecondStart, TheSaveQuestionALaterStartsGarmentBringsWaitsForThePerson)
{
    const float coatWidth = SaveCoat();
    ASSERT_GT(coatWidth, 0.f);
    DialogMessageBoxService shownBoxes;
    MessageBoxService* recording = InstallMessageBoxService(&shownBoxes);
    const auto restore = qScopeGuard([recording] { InstallMessageBoxService(recording); });

    // The question in front: its text, its picture, how long it stood, and whether the unsaved
    // piece was still there when the person answered with the case's button after three seconds.
    struct Asked
    {
        QPointer<DialogMessageBox> box;
        QString text;
        QImage picture;
        qint64 shownAt = -1;
        qint64 goneAt = -1;
        bool answered = false;
        bool workThereWhenAnswered = false;
    };
    Asked asked;
    int answer = MessageBoxResult::Cancel;
    float workWidth = 0.f;
    QElapsedTimer clock;
    clock.start();
    QObject guard;
    const auto workThere = [&] {
        return Garment().path == QStringLiteral("NULL") && editor->patterns.size() == 1u &&
               std::abs(Width(*editor->patterns[0]) - workWidth) < 1e-2f;
    };
    std::function<void()> look = [&] {
        auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && !box->isVisible())
            box = nullptr;
        if (asked.shownAt >= 0 && asked.goneAt < 0 && (asked.box.isNull() || asked.box != box))
            asked.goneAt = clock.elapsed();
        if (box != nullptr && asked.shownAt < 0) {
            asked.box = box;
            asked.text = box->messageLabel->toPlainText();
            asked.shownAt = clock.elapsed();
            asked.picture =
                ScreenShot(box, QStringLiteral("second_start_save_question")).convertToFormat(QImage::Format_RGB32);
        } else if (box != nullptr && asked.box == box && !asked.answered && clock.elapsed() - asked.shownAt > 3000) {
            asked.answered = true;
            asked.workThereWhenAnswered = workThere();
            for (QAbstractButton* button : box->buttonBox->buttons())
                if (DialogMessageBox::ResultOfButtonText(button->text()) == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
        }
        QTimer::singleShot(20, &guard, look);
    };
    QTimer::singleShot(0, &guard, look);

    const struct
    {
        const char* what;
        bool automaticRun;
        int answer;
        bool workKept;
    } cases[] = {
        {"the person keeps the work", false, MessageBoxResult::Cancel, true},
        {"the person lets the work go", false, MessageBoxResult::No, false},
        {"an automatic run", true, MessageBoxResult::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->NewGarment();
        Pattern* piece = DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 150, 100);
        ASSERT_NE(piece, nullptr);
        workWidth = Width(*piece);
        ASSERT_GT(std::abs(workWidth - coatWidth), 1.f) << "the work is told from the coat";
        ASSERT_TRUE(window->IsModified());
        asked = Asked();
        answer = c.answer;
        {
            const QScopedValueRollback<bool> automatic(UnattendedMode, c.automaticRun);
            ASSERT_TRUE(StartAgain({QStringLiteral("coat.zpac")}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return asked.goneAt >= 0; }, 15000)) << "the question showed and went";
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(asked.text, QStringLiteral("File not saved. Do you want to save?"));
        QImage plain(asked.picture.size(), QImage::Format_RGB32);
        plain.fill(asked.picture.pixel(0, 0));
        EXPECT_GT(DifferingPixels(asked.picture, plain), 100) << "the question stood on the screen";
        EXPECT_EQ(asked.answered, !c.automaticRun) << "the question waited for the person";
        if (c.automaticRun)
            EXPECT_GE(asked.goneAt - asked.shownAt, 600) << "it stood for about a second";
        else
            EXPECT_TRUE(asked.workThereWhenAnswered) << "the work was there while the question waited";
        if (c.workKept) {
            EXPECT_TRUE(workThere()) << "the unsaved piece is still the garment";
            EXPECT_TRUE(window->IsModified());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Garment().path == coat; }, 10000)) << "the coat opened";
            ASSERT_EQ(editor->patterns.size(), 1u);
            EXPECT_NEAR(Width(*editor->patterns[0]), coatWidth, 1e-2f);
        }
    }
    window->NewGarment();
    window->garmentModified = false;
    editor->savedStackPos = editor->curStackPos;
    EXPECT_FALSE(UnattendedMode);
}

// A file whose name holds a caret opens as it is named, at a first start and handed over by a
// later one, and the window's title shows its name. A batch value that holds carets and an option
// is one path, where the garment is saved: no part of it becomes an option or a second file.
TEST_F(SecondStart, ANameWithCaretsStaysOneArgumentFromTheCommandLineToTheWindow)
{
    const float width = SaveCoat();
    ASSERT_GT(width, 0.f);
    const QString caret = here.filePath(QStringLiteral("a^b.zpac"));
    ASSERT_TRUE(QFile::copy(coat, caret));
    MainWindowScreen::EndOfProgramCatcher ends;
    ASSERT_NO_FATAL_FAILURE(FirstStart({caret}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Garment().path == caret; }, 20000)) << "the first start opens it";
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("a^b.zpac"));
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_NEAR(Width(*editor->patterns[0]), width, 1e-2f);
    EXPECT_EQ(ends.closes + ends.quits, 0);
    ExpectNoBox();

    window->NewGarment();
    window->garmentModified = false;
    editor->savedStackPos = editor->curStackPos;
    ASSERT_TRUE(StartAgain({QStringLiteral("a^b.zpac")}));
    ExpectNoBox();
    EXPECT_EQ(Garment().path, caret) << "a later start hands it over by its name in its folder";
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("a^b.zpac"));
    ASSERT_EQ(editor->patterns.size(), 1u);

    // A folder named so that, cut at its carets, the value would save into two places.
    const QString other = here.filePath(QStringLiteral("other/x.zpac"));
    const QString named = here.filePath(QStringLiteral("copy.zpac^-s^")) + other;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(named).absolutePath()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).absolutePath()));
    ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-s"), named}));
    ExpectNoBox();
    EXPECT_TRUE(QFileInfo(named).isFile()) << "saved where the value names";
    EXPECT_FALSE(QFileInfo::exists(other)) << "no part of the value became an option";
    EXPECT_FALSE(QFileInfo::exists(here.filePath(QStringLiteral("copy.zpac"))));
    EXPECT_EQ(ends.closes + ends.quits, 0);
}

// The program's own batch values are checked as a later start's are: a picture of no size is
// refused in words, and nothing is written.
TEST_F(SecondStart, AFirstStartChecksItsBatchValuesAsALaterStartDoes)
{
    const QString picture = here.filePath(QStringLiteral("none.png"));
    ASSERT_NO_FATAL_FAILURE(FirstStart({kShadow, kTrue, QStringLiteral("-Save_Image_Size"), QStringLiteral("0 0"),
                                        QStringLiteral("-Save_Image"), picture}));
    // The start without a file to open says as well that the stored project is not there.
    const auto refusals = [&] {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            if (shown.request.text.startsWith(QStringLiteral("The program's command line")))
                texts << shown.request.text;
        return texts;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refusals().isEmpty(); }, 10000)) << "the refusal is told";
    QCoreApplication::processEvents();
    EXPECT_EQ(refusals(), QStringList{QStringLiteral("The program's command line is not carried out: "
                                                     "\"-Save_Image_Size\" needs two whole numbers from 1 to 16384, "
                                                     "not \"0 0\".")});
    boxes.shown.clear();
    EXPECT_FALSE(QFileInfo::exists(picture));
}

// Command lines handed over while a box is up wait, as many as the program keeps. Once the box is
// closed with its button their refusals come in one box, the same refusal quoted once, and the
// command lines beyond those kept are counted there.
TEST_F(SecondStart, RefusalsOfCommandLinesHandedOverBehindABoxComeInOneBox)
{
    constexpr int kLaterStarts = 200;
    std::atomic<int> sent{0};
    std::thread later;
    bool handedOver = false;
    std::size_t toldMeanwhile = 0;
    QObject guard;
    std::function<void()> look = [&] {
        auto* about = qobject_cast<DialogAbout*>(QApplication::activeModalWidget());
        if (about == nullptr || !about->isVisible()) {
            QTimer::singleShot(20, &guard, look);
            return;
        }
        // Later starts, one after another, each hands over an option the hand-over does not take.
        later = std::thread([&] {
            for (int i = 0; i < kLaterStarts; ++i) {
                LocalPeer start(QLatin1String(VLSingleApplication::kApplicationId));
                if (start.IsClient() && start.SendMessage({QStringLiteral("/opt/velira/velira"), QStringLiteral("-e")},
                                                          5000) == LocalPeer::Sent::Taken)
                    ++sent;
            }
        });
        handedOver = QTest::qWaitFor([&] { return sent.load() == kLaterStarts; }, 120000);
        toldMeanwhile = boxes.shown.size();
        QTest::mouseClick(about->oKButton, Qt::LeftButton);
    };
    QTimer::singleShot(20, &guard, look);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AppAbout);
    if (later.joinable())
        later.join();
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(toldMeanwhile, 0u) << "nothing is told while the box is up";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              Told(QStringLiteral("\"-e\" is not one of the options a later start hands over.")) +
                  QStringLiteral("\n\n31 more command line(s) of later starts were refused as well.\n\n168 command "
                                 "line(s) of later starts were not kept: they came while 32 others waited."));
    boxes.shown.clear();
    EXPECT_TRUE(window->isVisible());
}

// A later start whose running program does not answer in time (here busy: the later start is made
// on its own thread) says its command line was not handed over; when the running program goes on,
// it does not carry the line out after all, so that a person who starts again as told gets the file
// once, and a batch's save told lost is not made. It opened the garment anyway.
TEST_F(SecondStart, ALineToldLostWhenTheProgramDidNotAnswerIsNeverCarriedOut)
{
    ASSERT_GT(SaveCoat(), 0.f);
    const QString saved = here.filePath(QStringLiteral("told-lost.zpac"));
    for (const QStringList& arguments :
         {QStringList{coat}, QStringList{kShadow, kTrue, QStringLiteral("-p"), coat, QStringLiteral("-s"), saved}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(LaterStartInProcess(arguments, 300),
                  QStringList(QStringLiteral("The command line was not handed over to the running program: it did not "
                                             "answer. It may be ending; start the program again once it has.")));
        boxes.shown.clear();
        // The running program goes on.
        QTest::qWait(500);
        QCoreApplication::processEvents();
        EXPECT_EQ(Garment().path, QStringLiteral("NULL")) << "the garment told lost does not open";
        EXPECT_FALSE(QFileInfo::exists(saved)) << "the save told lost is not made";
        ExpectNoBox();
    }
    // A start the running program answers hands its line over as before.
    ASSERT_TRUE(StartAgain({QStringLiteral("coat.zpac")}));
    EXPECT_EQ(Garment().path, coat);
    ExpectNoBox();
}

// A later start naming more files than one line may open (17 and 20) is refused in words, as a batch
// of as many opens is; one naming three opens the first and says the two others were not opened.
// Each opened the first and dropped the rest without a word.
TEST_F(SecondStart, ALaterStartNamingSeveralFilesSaysWhatItDidNotOpen)
{
    ASSERT_GT(SaveCoat(), 0.f);
    for (const int count : {17, 20}) {
        SCOPED_TRACE(count);
        QStringList files;
        for (int i = 0; i < count; ++i)
            files.push_back(QStringLiteral("coat.zpac"));
        ASSERT_TRUE(StartAgain(files));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 10000));
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, Told(QStringLiteral("it asks for more than 16 files to be opened.")));
        boxes.shown.clear();
        EXPECT_EQ(Garment().path, QStringLiteral("NULL")) << "nothing opens";
    }
    const QString copy = here.filePath(QStringLiteral("copy.zpac"));
    ASSERT_TRUE(QFile::copy(coat, copy));
    ASSERT_TRUE(StartAgain({QStringLiteral("coat.zpac"), QStringLiteral("copy.zpac"), QStringLiteral("coat.zpac")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Garment().path, coat) << "the first opens";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Only the first file the command line names was opened: 2 other file(s) were not."));
    boxes.shown.clear();
}

// A first start naming several files does what a later start naming them does: the first opens and
// a box says how many were not, up to the 16 one command line opens. It ended with no window and no
// word.
TEST_F(SecondStart, AFirstStartNamingSeveralFilesOpensTheFirstAndSaysWhatItDidNot)
{
    ASSERT_GT(SaveCoat(), 0.f);
    const QString copy = here.filePath(QStringLiteral("copy.zpac"));
    ASSERT_TRUE(QFile::copy(coat, copy));
    for (const int count : {2, 16}) {
        SCOPED_TRACE(count);
        QStringList files{coat};
        while (files.size() < count)
            files << copy;
        Garment().SetFile(QStringLiteral("NULL"));
        ASSERT_NO_FATAL_FAILURE(FirstStart(files));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Garment().path == coat; }, 20000)) << "the first opens";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 10000));
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text,
                  QStringLiteral("Only the first file the command line names was opened: %1 other file(s) were not.")
                      .arg(count - 1));
        boxes.shown.clear();
        ASSERT_EQ(editor->patterns.size(), 1u) << "one garment";
    }
}

// A file named like an option in the running program's working folder does not take the option's
// place: "-View_Shadow" handed over by a later start, and given to a first start, runs its batch
// (the picture is taken) and opens no file. The file of that name was opened instead and the batch
// dropped.
TEST_F(SecondStart, AFileNamedLikeAnOptionDoesNotTakeTheOptionsPlace)
{
    ASSERT_GT(SaveCoat(), 0.f);
    const QString named = QDir::current().filePath(kShadow);
    ASSERT_TRUE(QFile::copy(coat, named));
    for (const bool laterStart : {true, false}) {
        SCOPED_TRACE(laterStart ? "a later start" : "a first start");
        const QString shot = here.filePath(laterStart ? QStringLiteral("later.png") : QStringLiteral("first.png"));
        const QStringList arguments{kShadow,
                                    kTrue,
                                    QStringLiteral("-Save_Image"),
                                    shot,
                                    QStringLiteral("-Save_Image_Size"),
                                    QStringLiteral("40 50")};
        if (laterStart)
            ASSERT_TRUE(StartAgain(arguments));
        else
            ASSERT_NO_FATAL_FAILURE(FirstStart(arguments));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(shot); }, 20000)) << "the batch ran";
        EXPECT_EQ(QImage(shot).size(), QSize(40, 50));
        EXPECT_NE(Garment().path, named) << "the file of the option's name stays closed";
        EXPECT_TRUE(editor->patterns.empty());
        boxes.shown.clear();
    }
}

// A batch picture from a later start is taken from a camera of its own: the 3D window shows the view
// the person had chosen (here zoomed in with the wheel) before and after. The first batch picture
// moved the window's camera to the picture's place and left it there.
TEST_F(SecondStart, ABatchPictureLeavesThePersonsViewAsItWas)
{
    QWidget* stage = window->view3DWidget;
    const QPointF at(stage->width() / 2.0, stage->height() / 2.0);
    for (int turn = 0; turn < 3; ++turn) {
        QWheelEvent wheel(at, stage->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(stage, &wheel);
        QTest::qWait(30);
    }
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    const Matrix4 view = camera->GetViewMatrix();
    const QImage before = ScreenShot(stage, QStringLiteral("second_start_view_before_picture"));
    for (int picture = 0; picture < 2; ++picture) {
        SCOPED_TRACE(picture);
        const QString shot = here.filePath(QStringLiteral("shot%1.png").arg(picture));
        ASSERT_TRUE(StartAgain({kShadow, kTrue, QStringLiteral("-Save_Image"), shot, QStringLiteral("-Save_Image_Size"),
                                QStringLiteral("40 50")}));
        ExpectNoBox();
        EXPECT_EQ(QImage(shot).size(), QSize(40, 50)) << "the picture is taken";
        const Matrix4 after = camera->GetViewMatrix();
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(after.m[k], view.m[k], 1e-3f) << k;
        const QImage shown = ScreenShot(stage, QStringLiteral("second_start_view_after_picture"));
        EXPECT_LT(DifferingPixels(before, shown), shown.width() * shown.height() / 200)
            << "the 3D window shows the view as it was";
    }
}

// An empty argument is refused in words: at a first start, which then starts without the file, and
// at a later start, which hands nothing over. The list ended at it: the first start opened nothing
// and said nothing, the later one said only that the program runs.
TEST_F(SecondStart, AnEmptyArgumentIsRefusedInWords)
{
    ASSERT_GT(SaveCoat(), 0.f);
    EXPECT_EQ(LaterStartInProcess({QString(), coat}, 5000),
              QStringList(QStringLiteral("The command line was not handed over to the running program: one of its "
                                         "arguments is empty.")));
    boxes.shown.clear();
    QTest::qWait(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(Garment().path, QStringLiteral("NULL"));
    ExpectNoBox();

    ASSERT_NO_FATAL_FAILURE(FirstStart({QString(), coat}));
    const auto refusal =
        QStringLiteral("The program's command line is not carried out: one of its arguments is empty.");
    bool told = false;
    for (const auto& shown : boxes.shown)
        told = told || shown.request.text == refusal;
    EXPECT_TRUE(told);
    EXPECT_NE(Garment().path, coat) << "nothing of the line is carried out";
    boxes.shown.clear();
}

// Later starts of 16 opens each, handed over while a box is up: two wait (32 opens between them) and
// the others are counted as not kept, however few lines wait. Forty such lines each waited and held
// the window for minutes.
TEST_F(SecondStart, WhatWaitsIsBoundedByTheFilesItOpens)
{
    constexpr int kLaterStarts = 5;
    QStringList line{QStringLiteral("/opt/velira/velira"), kShadow, kTrue};
    for (int i = 0; i < 16; ++i)
        line << QStringLiteral("-p") << here.filePath(QStringLiteral("gone%1.zpac").arg(i));
    std::atomic<int> sent{0};
    std::thread later;
    bool handedOver = false;
    QObject guard;
    std::function<void()> look = [&] {
        auto* about = qobject_cast<DialogAbout*>(QApplication::activeModalWidget());
        if (about == nullptr || !about->isVisible()) {
            QTimer::singleShot(20, &guard, look);
            return;
        }
        later = std::thread([&] {
            for (int i = 0; i < kLaterStarts; ++i) {
                LocalPeer start(QLatin1String(VLSingleApplication::kApplicationId));
                if (start.IsClient() && start.SendMessage(line, 5000) == LocalPeer::Sent::Taken)
                    ++sent;
            }
        });
        handedOver = QTest::qWaitFor([&] { return sent.load() == kLaterStarts; }, 60000);
        QTest::mouseClick(about->oKButton, Qt::LeftButton);
    };
    QTimer::singleShot(20, &guard, look);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AppAbout);
    if (later.joinable())
        later.join();
    ASSERT_TRUE(handedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              Told(QStringLiteral("\"-p\" needs the full path of a file that exists, not \"%1\".")
                       .arg(here.filePath(QStringLiteral("gone0.zpac")))) +
                  QStringLiteral("\n\n1 more command line(s) of later starts were refused as well.\n\n3 command "
                                 "line(s) of later starts were not kept: they came while 2 others waited."));
    boxes.shown.clear();
}
