// Files that do not open, as a person meets them in the started program: whichever way they come in
// (the open dialog, a second start, a drop on the 2D window, the recent list, the program's own
// start), a damaged file, one of another kind or one that is no file of the program leaves the work
// exactly as it was, its pieces, fabrics, avatar, window titles and the change to save, and is told
// in one box saying what is wrong with it. An import that fails, or that the user declines after its
// warning, keeps the avatar. A file that is no garment says so before anything is asked. A save the
// program's reader refuses keeps the file it would have replaced.
#include "StartedProgram.h"

#include "MainWindowScreen.h"
#include "PatternFileTexts.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarPose.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/ReadBack.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/BugReports.h"
#include "support/DxfText.h"
#include "support/FileBytes.h"
#include "support/InstalledMessageBoxService.h"
#include "support/ModalDialogs.h"
#include "support/OldGarmentStream.h"
#include "support/ProjectArchive.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/DialogPosFileLoad2.h"
#include "ui/dialogs/DialogSelectSize.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/mainwindow/HandedOverCommandLine.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLListItemWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <zlib.h>

#include <functional>
#include <set>
#include <vector>

using namespace Velira;

namespace failed_opens_test {

constexpr const char* kSaveQuestion = "File not saved. Do you want to save?";

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    EXPECT_TRUE(VeliraTest::WriteAll(path, bytes));
    return path;
}

// The share of pixels in which two pictures of one size differ.
double DifferingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    return double(differing) / double(qint64(first.width()) * first.height());
}

// The work as a person sees it: the pieces, the fabric list, the avatars and the scene tree's rows
// of them, the 3D window, the window titles and whether the work is to be saved.
struct WorkSeen
{
    std::vector<Pattern*> pieces;
    std::vector<Element*> fabrics;
    Fabric* currentFabric = nullptr;
    std::vector<AvatarRoot*> avatars;
    int avatarRows = 0;
    bool modified = false;
    QString title2D;
    QString title3D;
    QString garmentFile;
    std::vector<Element*> selected;
    QImage stage;
};

class FailedOpens : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
        StartedProgram::TearDown();
    }

    // The program started with a new garment and the shipped avatar.
    void StartWithAvatar()
    {
        VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
        StartWithNewGarment(editor, sheet);
        const QString body = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
        ASSERT_FALSE(body.isEmpty()) << "the asset folder lacks the avatar";
        ASSERT_TRUE(window->GetView3D()->LoadAvatar(body, false));
        window->RefreshAllObjectTrees(nullptr);
        boxes.shown.clear();
    }

    WorkSeen Seen(const QString& shotName)
    {
        WorkSeen seen;
        seen.pieces = editor->patterns;
        seen.fabrics.assign(Library::GetShownFabrics().begin(), Library::GetShownFabrics().end());
        seen.currentFabric = Library::GetCurrentFabric();
        Avatar::Instance().GetAvatarRoots(seen.avatars);
        for (AvatarRoot* root : seen.avatars)
            seen.avatarRows += window->objectBrowserTree->FindItem(root) != nullptr ? 1 : 0;
        seen.modified = window->IsModified();
        seen.title2D = window->dockWidget_Pattern->windowTitle();
        seen.title3D = window->dockWidget_Avatar->windowTitle();
        seen.garmentFile = Library::GetCurrentFile(Library::CurrentFile::Garment).path;
        SelectionList selection;
        Library::CollectSelectedElements(selection);
        for (const SelectedElement& entry : selection)
            seen.selected.push_back(entry.GetElement());
        seen.stage = ScreenShot(window->view3DWidget, shotName);
        return seen;
    }

    void ExpectSame(const WorkSeen& before, const WorkSeen& after)
    {
        EXPECT_EQ(after.pieces, before.pieces) << "the pieces";
        EXPECT_EQ(after.fabrics, before.fabrics) << "the fabric list";
        EXPECT_EQ(after.currentFabric, before.currentFabric);
        EXPECT_EQ(after.avatars, before.avatars) << "the avatar";
        EXPECT_EQ(after.avatarRows, before.avatarRows) << "the scene tree's avatar rows";
        EXPECT_EQ(after.modified, before.modified) << "the change to save";
        EXPECT_EQ(after.title2D, before.title2D);
        EXPECT_EQ(after.title3D, before.title3D);
        EXPECT_EQ(after.garmentFile, before.garmentFile);
        EXPECT_EQ(after.selected, before.selected) << "the selection";
        // Every open, as every modal step, lets the 3D tool let go of its pick first, so the handle
        // drawn over a picked piece may go (about 1% of the window); the rest stays as it was.
        EXPECT_LT(DifferingShare(before.stage, after.stage), 0.02) << "the 3D window shows what it showed";
    }

    // The boxes shown, but for the question whether the work is to be saved.
    QStringList ReasonBoxes() const
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            if (shown.request.text != QLatin1String(kSaveQuestion))
                texts.append(shown.request.text);
        return texts;
    }
    // The boxes of the reasons themselves.
    std::vector<MessageBoxRequest> ReasonRequests() const
    {
        std::vector<MessageBoxRequest> requests;
        for (const auto& shown : boxes.shown)
            if (shown.request.text != QLatin1String(kSaveQuestion))
                requests.push_back(shown.request);
        return requests;
    }
    // While it lives, the pose and size question that a garment which reads asks over an avatar is
    // answered NO, with the mouse, and counted: a file that does not open asks nothing, and a test
    // of one that opens after all goes on to say so instead of waiting on the question.
    class PoseQuestionsDeclined
    {
    public:
        PoseQuestionsDeclined()
        {
            timer.setInterval(20);
            QObject::connect(&timer, &QTimer::timeout, [this] {
                auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
                if (question != nullptr && question->isVisible() && question != answered) {
                    answered = question;
                    ++asked;
                    QTest::mouseClick(question->cancelButton, Qt::LeftButton);
                }
            });
            timer.start();
        }
        int Asked() const { return asked; }

    private:
        QTimer timer;
        QPointer<QWidget> answered;
        int asked = 0;
    };

    int SaveQuestions() const
    {
        int asked = 0;
        for (const auto& shown : boxes.shown)
            asked += shown.request.text == QLatin1String(kSaveQuestion) ? 1 : 0;
        return asked;
    }

    // The entry of the File menu's tree clicked, the file typed into the open dialog and, for a DXF
    // import, the options dialog that follows it answered with OK.
    void OpenWithDialog(QAction* entry, const QString& path)
    {
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("failed_opens_dialog"), shot);
        if (entry == window->ui.action_ImportDXF)
            AcceptDxfOptions();
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
        QTest::qWait(50);
    }
    void AcceptDxfOptions()
    {
        WhenShown<DialogImportDXF>(
            [](DialogImportDXF& options) { QTest::mouseClick(options.okButton, Qt::LeftButton); });
    }
    // What act does to the modal window of the kind once it shows. It waits from a timer, so that
    // the modal windows shown before it (the open dialog) keep working.
    template <class Dialog>
    void WhenShown(std::function<void(Dialog&)> act)
    {
        QTimer::singleShot(20, window, [this, act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                WhenShown<Dialog>(act);
                return;
            }
            act(*dialog);
        });
    }
    // Every pose question that shows is counted and answered NO.
    void AnswerPoseQuestionsNo()
    {
        poseWatch.setInterval(20);
        QObject::connect(&poseWatch, &QTimer::timeout, [this] {
            auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
            if (question == nullptr || !question->isVisible())
                return;
            ++poseQuestions;
            question->reject();
        });
        poseWatch.start();
    }
    // A later start of the program hands the file over to this one.
    void HandOver(const QString& path)
    {
        const QStringList accepted = HandedOverCommandLine::Accepted({QStringLiteral("/opt/velira/velira"), path});
        ASSERT_FALSE(accepted.isEmpty());
        window->LaterStartMessage(accepted);
        QTest::qWait(50);
    }
    // Dragged from another program onto the 2D window (its middle unless a point is given): the
    // enter, move and drop events Qt delivers.
    void DropOnSheet(const QString& path, QPoint at = QPoint(-1, -1))
    {
        DropOn(sheet->GetGraphicsView()->viewport(), path, at);
    }
    // Dragged from another program onto the widget (its middle unless a point is given).
    void DropOn(QWidget* viewport, const QString& path, QPoint at = QPoint(-1, -1))
    {
        MainWindowScreen::DropFileOn(viewport, path, at);
        QTest::qWait(50);
    }
    // Chosen from File, Recent, where an earlier open put it.
    void OpenRecent(const QString& path)
    {
        QSettings store = VeliraRuzivodi::PathStore();
        store.remove(QStringLiteral("Recent"));
        store.setValue(QStringLiteral("Recent/0"), path);
        store.sync();
        window->FillRecentMenu();
        ASSERT_FALSE(window->ui.menuRecent->actions().isEmpty());
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.menuRecent->actions().value(0));
        QTest::qWait(50);
    }
    // The import options dialog, when it shows, answered with OK: the mesh as the avatar, or with the
    // choice of what it comes in as clicked first (1: a scene prop).
    void AcceptImportOptions(int importAs = -1)
    {
        QTimer::singleShot(20, window, [this, importAs] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* options = qobject_cast<DialogImportOBJ*>(widget);
                    options != nullptr && options->isVisible()) {
                    if (importAs >= 0 && options->m_LoadObjectTypeButtonGroup != nullptr)
                        QTest::mouseClick(options->m_LoadObjectTypeButtonGroup->button(importAs), Qt::LeftButton);
                    QTest::mouseClick(options->okButton, Qt::LeftButton);
                    return;
                }
            AcceptImportOptions(importAs);
        });
    }

    // The file dialog, once it shows, cancelled.
    void RejectFileDialog()
    {
        WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    QTemporaryDir folder;
    QTimer poseWatch;
    int poseQuestions = 0;
};

} // namespace failed_opens_test

using namespace failed_opens_test;

// Damaged garments and projects, and files of another kind named as garments, from each way a file
// comes in: each is told in one box with its reason, and the work is as it was.
TEST_F(FailedOpens, AFileThatDoesNotOpenLeavesTheWorkAsItWasWhereverItComesFrom)
{
    StartWithAvatar();
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 5, h / 3), QPoint(w * 2 / 5, h * 2 / 3));
    // The files of this garment, made before the work goes on.
    const QString good = folder.filePath(QStringLiteral("good.zpac"));
    ASSERT_TRUE(window->SaveGarment(good, 0, true));
    const QString stream = folder.filePath(QStringLiteral("pieces.pac"));
    std::set<QString> styleFiles;
    ASSERT_TRUE(window->GetView3D()->WriteGarmentStream(stream, styleFiles));
    const QByteArray pieces = VeliraTest::ReadAll(stream);
    const QByteArray container = VeliraTest::ReadAll(good);
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("picture.png"))));

    const QString corrupted = QStringLiteral("Failed to load. Corrupted file.");
    // A garment file a fuzz target met, under a garment's name.
    const auto fuzzInput = [this](const char* input) {
        const QString path = QStringLiteral("tests/fixtures/fuzz/") + QLatin1String(input);
        return WriteFile(folder, QFileInfo(path).fileName() + QStringLiteral(".zpac"), VeliraTest::ReadAll(path));
    };
    // An XML file that does not parse is refused with the place where its parser stopped: for a file
    // cut short, its end.
    const auto parseError = [](int line, int column, const char* why, const char* code) {
        return QStringLiteral("Parse error at line %1, column %2:\n%3 - %4")
            .arg(line)
            .arg(column)
            .arg(QLatin1String(why), QLatin1String(code));
    };
    const QByteArray dxf = VeliraTest::ReadAll(QStringLiteral("tests/fixtures/dxf/skirt_M_aama_r12.dxf"));
    const QByteArray pacx(PatternFileTexts::kPacxOneSize);
    const QByteArray amx(PatternFileTexts::kAmxFront);
    ASSERT_FALSE(dxf.isEmpty());
    QAction* const garmentEntry = window->ui.action_FileLoadCloth;
    QAction* const projectEntry = window->ui.actionOpen_Project;
    QAction* const dxfEntry = window->ui.action_ImportDXF;
    QAction* const pacxEntry = window->ui.actionPacx_Load;
    // TRZ patterns (AMX files) have no entry of their own in the menus: their name typed into the
    // garment dialog opens them as what they are.
    QAction* const amxEntry = garmentEntry;
    const struct
    {
        const char* what;
        QString path;
        QString reason;
        // The File menu's entry whose open dialog opens it.
        QAction* entry;
        // What the 2D window says of it when it is dropped there, when that differs: a picture
        // dropped on the window is one to put on a piece; empty in the rows that do not give it.
        QString dropReason{};
    } files[] = {
        {"a garment cut in its pieces", WriteFile(folder, "cut.pac", pieces.left(pieces.size() * 6 / 10)), corrupted,
         garmentEntry},
        {"a garment cut short", WriteFile(folder, "short.zpac", container.left(container.size() - 80)),
         corrupted + "\nThe file is cut short: it ends before its content does.", garmentEntry},
        // Found by fuzzing, or made by the fuzz target's writer with one value out of place: a
        // graphic or a topstitch on a face other than both, the front or the back, a topstitch
        // before the line it follows, a puckering of a negative width, a piece's corner so far out
        // that its outline has no length.
        {"a garment of a graphic on no face of the cloth",
         fuzzInput("garment_file/graphic-face-outside-both-front-back"), corrupted, garmentEntry},
        {"a garment of a topstitch on no face of the cloth",
         fuzzInput("garment_file/stitch-face-outside-both-front-back"), corrupted, garmentEntry},
        {"a garment of a topstitch before its line", fuzzInput("garment_file/stitch-offset-before-the-line"), corrupted,
         garmentEntry},
        {"a garment of a puckering of negative width", fuzzInput("garment_file/puckering-width-negative"), corrupted,
         garmentEntry},
        {"a garment of a corner too far out", fuzzInput("garment_open/outline-point-too-far-for-its-length"), corrupted,
         garmentEntry},
        {"a picture named as a garment",
         WriteFile(folder, "picture.zpac", VeliraTest::ReadAll(folder.filePath(QStringLiteral("picture.png")))),
         "Failed to load. This is not a garment file: it is a picture (PNG).", garmentEntry,
         "Texture must be placed on patterns."},
        {"a text named as a garment", WriteFile(folder, "notes.zpac", "a shopping list, not a garment\n"),
         "Failed to load. This is not a garment file: it is a text file.", garmentEntry},
        // An XML text is no vector picture unless it holds an "svg" element.
        {"an XML text named as a garment",
         WriteFile(folder, "pattern.zpac", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Pattern/>\n"),
         "Failed to load. This is not a garment file: it is a text file.", garmentEntry},
        {"a text named as a project", WriteFile(folder, "notes.ZPrj", "no project\n"),
         "Failed to read the Project file.\nThis is not a project file.", projectEntry},
        {"a garment named as a project", WriteFile(folder, "garment.ZPrj", container),
         "Failed to read the Project file.\nThis is not a project file: it is a .zpac file.", projectEntry},
        {"a DXF file damaged in a block",
         QFileInfo(QStringLiteral("tests/fixtures/dxf/skirt_M_aama_r12_damaged_code.dxf")).absoluteFilePath(),
         "Failed to load DXF file.\nThe file is damaged in the block \"BACK\": a point with group code 10 but not 20.",
         dxfEntry},
        {"a DXF file cut short", WriteFile(folder, "cut.dxf", dxf.left(dxf.size() / 2)),
         "Failed to load DXF file.\nThe file is cut short: it ends before its content does.", dxfEntry},
        // A drawing of no AAMA layer whose lines are all open: no piece can be made of it.
        {"a plain DXF drawing of open lines", WriteFile(folder, "open.dxf", VeliraTest::PlainSquaresDxf(false)),
         "Failed to load DXF file.\nThis software only supports DXF-AAMA file format. The loaded pattern file is not "
         "DXF-AAMA.\nNo piece of the file could be imported.\n\"Piece 1\": it has neither a closed cut line nor a "
         "sew line.",
         dxfEntry},
        {"a PacX file cut short", WriteFile(folder, "cut.pacx", pacx.left(pacx.size() / 2)),
         "Failed to load PacX file\n" + parseError(1, int(pacx.size() / 2), "Premature end of document.", "W14003"),
         pacxEntry},
        {"a text named as a PacX file", WriteFile(folder, "notes.pacx", "a shopping list, not a pattern\n"),
         "Failed to load PacX file\n" + parseError(1, 1, "Start tag expected.", "W14003"), pacxEntry},
        {"a PacX file of no piece", WriteFile(folder, "empty.pacx", "<PacX Version=\"2\"/>\n"),
         "Failed to load PacX file\nIt holds no piece that can be made.", pacxEntry},
        {"an AMX file cut short", WriteFile(folder, "cut.amx", amx.left(amx.size() / 2)),
         "Failed to load AMX file.\n" + parseError(1, int(amx.size() / 2), "Premature end of document.", "W14001"),
         amxEntry},
        {"an AMX file with a tag closed by another",
         WriteFile(folder, "mismatched.amx", "<amx>\n  <parts size=\"1\">\n  </part>\n</amx>\n"),
         "Failed to load AMX file.\n" + parseError(3, 9, "Opening and ending tag mismatch.", "W14001"), amxEntry},
        {"a garment archive of more files than the program takes",
         QFileInfo(QStringLiteral("tests/fixtures/garment/many-entries.zpac")).absoluteFilePath(),
         "Failed to load ZPAC file.\nIts archive holds more than 10000 files, more than the program takes from one "
         "file.",
         garmentEntry},
        {"a garment archive of an entry larger than the program takes",
         QFileInfo(QStringLiteral("tests/fixtures/garment/over-limit.zpac")).absoluteFilePath(),
         "Failed to load ZPAC file.\nIts archive unpacks to more than 64 MiB, more than the program takes from one "
         "file.",
         garmentEntry},
    };
    // The most the program unpacks from one file, below the entry of 600 MiB and whatever the disk has
    // free where the test runs.
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"))
        .setValue(QStringLiteral("Etc/MaxExtractedBytes"), qint64(64) << 20);
    // The work goes on: a second piece and a fabric of its own, not saved.
    DrawRectangle(QPoint(w * 3 / 5, h / 3), QPoint(w * 4 / 5, h * 2 / 3));
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(editor->patterns.size(), 2u);
    ASSERT_TRUE(window->IsModified());
    // Were the work offered for saving, NO would let a refused open go on to the point of replacing it.
    boxes.answer = MessageBoxResult::No;
    const WorkSeen before = Seen(QStringLiteral("failed_opens_before"));

    const struct
    {
        const char* entry;
        std::function<void(const QString&, QAction*)> open;
    } entries[] = {
        {"the open dialog", [&](const QString& path, QAction* entry) { OpenWithDialog(entry, path); }},
        {"a second start", [&](const QString& path, QAction*) { HandOver(path); }},
        {"a drop on the 2D window", [&](const QString& path, QAction*) { DropOnSheet(path); }},
        {"the recent list", [&](const QString& path, QAction*) { OpenRecent(path); }},
    };
    int shots = 0;
    for (const auto& entry : entries) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(entry.entry) + ": " + file.what);
            boxes.shown.clear();
            const VeliraTest::BugReportsSince reports;
            const PoseQuestionsDeclined poseQuestions;
            entry.open(file.path, file.entry);
            EXPECT_EQ(SaveQuestions(), 0) << "a file that does not open asks nothing about the work";
            EXPECT_EQ(poseQuestions.Asked(), 0) << "nor about the avatar's pose";
            const QStringList reasons = ReasonBoxes();
            ASSERT_EQ(reasons.size(), 1) << reasons.join(QStringLiteral(" | ")).toStdString();
            const bool dropped = std::string(entry.entry) == "a drop on the 2D window";
            EXPECT_TRUE(reasons[0].startsWith(dropped && !file.dropReason.isEmpty() ? file.dropReason : file.reason))
                << reasons[0].toStdString();
            EXPECT_EQ(ReasonRequests().front().boxType, MessageBoxType::Information);
            EXPECT_FALSE(ReasonRequests().front().coded) << "no problem report for the user's file";
            EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
            ExpectSame(before, Seen(QStringLiteral("failed_opens_%1").arg(++shots)));
        }
    }
    EXPECT_TRUE(VeliraRuzivodi::RecentFiles().filter(QStringLiteral("cut.pac")).isEmpty() ||
                VeliraRuzivodi::RecentFiles().size() == 1)
        << "a file that did not open is not added to the recent list";
}

// A project one of whose members does not read, opened from the File menu and from a second start:
// the one box names the member and says what is wrong with it, and the rest of the project comes in,
// the avatar, the garment's pieces and the scene tree's rows of them, with both windows named after
// the project. Opened again, it says so again.
TEST_F(FailedOpens, AProjectMemberThatDoesNotReadIsToldAndTheRestOfTheProjectOpens)
{
    StartWithAvatar();
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 5, h / 3), QPoint(w * 2 / 5, h * 2 / 3));
    const QString saved = folder.filePath(QStringLiteral("dress-saved.zpac"));
    ASSERT_TRUE(window->SaveGarment(saved, 0, true));
    const QByteArray garment = VeliraTest::ReadAll(saved);
    const QByteArray body =
        VeliraTest::ReadAll(VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt")));
    ASSERT_FALSE(body.isEmpty());
    const QByteArray words = QByteArray("no animation, only words\n").repeated(9);

    const struct
    {
        const char* what;
        const char* name;
        QStringList avatars;
        QString animation;
        std::vector<std::pair<QString, QByteArray>> members;
        QString member;
        std::size_t pieces;
    } projects[] = {
        {"an animation in words",
         "animation.ZPrj",
         {QStringLiteral("scene_0.avt")},
         QStringLiteral("bad.anm"),
         {{QStringLiteral("scene_0.avt"), body},
          {QStringLiteral("dress.zpac"), garment},
          {QStringLiteral("bad.anm"), words}},
         QStringLiteral("bad.anm"),
         1},
        {"a garment cut short",
         "garment.ZPrj",
         {QStringLiteral("scene_0.avt")},
         QStringLiteral("NULL"),
         {{QStringLiteral("scene_0.avt"), body}, {QStringLiteral("dress.zpac"), garment.left(garment.size() - 80)}},
         QStringLiteral("dress.zpac"),
         0},
        {"a first avatar in words before one that reads",
         "avatar.ZPrj",
         {QStringLiteral("scene_0.avt"), QStringLiteral("scene_1.avt")},
         QStringLiteral("NULL"),
         {{QStringLiteral("scene_0.avt"), words},
          {QStringLiteral("scene_1.avt"), body},
          {QStringLiteral("dress.zpac"), garment}},
         QStringLiteral("scene_0.avt"),
         1},
    };
    boxes.answer = MessageBoxResult::No;
    int shots = 0;
    const auto open = [&](const auto& project, bool handedOver) {
        SCOPED_TRACE(std::string(project.what) + (handedOver ? ", handed over by a second start" : ", File > Open"));
        const QString path = folder.filePath(QLatin1String(project.name));
        boxes.shown.clear();
        const VeliraTest::BugReportsSince reports;
        if (handedOver)
            HandOver(path);
        else
            OpenWithDialog(window->ui.actionOpen_Project, path);
        const QStringList reasons = ReasonBoxes();
        ASSERT_EQ(reasons.size(), 1) << reasons.join(QStringLiteral(" | ")).toStdString();
        const QString named = QStringLiteral("Failed to read the Project file - ") + project.member + QLatin1Char('\n');
        EXPECT_TRUE(reasons[0].startsWith(named)) << reasons[0].toStdString();
        EXPECT_GT(reasons[0].size(), named.size()) << "the member's reader says why";
        EXPECT_FALSE(ReasonRequests().front().coded) << "no problem report for the user's file";
        EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
        const WorkSeen seen = Seen(QStringLiteral("failed_opens_member_%1").arg(++shots));
        EXPECT_EQ(seen.pieces.size(), project.pieces) << "the garment's pieces";
        ASSERT_EQ(seen.avatars.size(), 1u) << "the project's avatar";
        EXPECT_EQ(seen.avatarRows, 1) << "the scene tree's avatar row";
        EXPECT_EQ(seen.title2D, QLatin1String(project.name));
        EXPECT_EQ(seen.title3D, QLatin1String(project.name));
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Project).path, path);
    };
    for (const auto& project : projects) {
        VeliraTest::ProjectManifestText manifest;
        manifest.avatars = project.avatars;
        manifest.garment = QStringLiteral("dress.zpac");
        manifest.animation = project.animation;
        const QString members = folder.filePath(QLatin1String(project.name) + QStringLiteral(".members"));
        ASSERT_TRUE(QDir().mkpath(members));
        std::vector<std::pair<QString, QByteArray>> files = project.members;
        files.emplace_back(QStringLiteral("scene.osw"), manifest.Text());
        ASSERT_TRUE(VeliraTest::WriteProjectArchive(folder.filePath(QLatin1String(project.name)), members, files));
        open(project, false);
    }
    open(projects[0], true);
}

// Files that open, each over changed work, from its File menu entry's dialog and from a second
// start: the question whether the work is to be saved comes once the file has been read; CANCEL
// keeps the work as it was, NO lets the file replace it.
TEST_F(FailedOpens, AFileThatOpensOffersTheWorkForSavingBeforeItReplacesIt)
{
    StartWithAvatar();
    AnswerPoseQuestionsNo();
    // The PacX file names its size: its size question is answered with Load, the size it names.
    QTimer sizeWatch;
    sizeWatch.setInterval(20);
    QObject::connect(&sizeWatch, &QTimer::timeout, [] {
        auto* question = qobject_cast<DialogSelectSize*>(QApplication::activeModalWidget());
        if (question != nullptr && question->isVisible())
            QTest::mouseClick(question->okButton, Qt::LeftButton);
    });
    sizeWatch.start();
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 5, h / 3), QPoint(w * 2 / 5, h * 2 / 3));
    const QString garment = folder.filePath(QStringLiteral("coat.zpac"));
    ASSERT_TRUE(window->SaveGarment(garment, 0, true));
    DrawRectangle(QPoint(w * 3 / 5, h / 3), QPoint(w * 4 / 5, h * 2 / 3));
    const QString project = folder.filePath(QStringLiteral("scene.ZPrj"));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    const QString dxf = folder.filePath(QStringLiteral("skirt.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/skirt_M_aama_r12.dxf"), dxf));

    const struct
    {
        const char* what;
        QString path;
        QAction* entry;
        std::size_t pieces;
    } files[] = {
        {"a garment", garment, window->ui.action_FileLoadCloth, 1},
        {"a DXF file", dxf, window->ui.action_ImportDXF, 3},
        {"a PacX file", WriteFile(folder, "front.pacx", PatternFileTexts::kPacxOneSize), window->ui.actionPacx_Load, 1},
        {"an AMX file, named in the garment dialog", WriteFile(folder, "front.amx", PatternFileTexts::kAmxFront),
         window->ui.action_FileLoadCloth, 2},
        {"a project", project, window->ui.actionOpen_Project, 2},
    };
    const struct
    {
        const char* road;
        std::function<void(const QString&, QAction*)> open;
    } roads[] = {
        {"the open dialog", [&](const QString& path, QAction* entry) { OpenWithDialog(entry, path); }},
        {"a second start", [&](const QString& path, QAction*) { HandOver(path); }},
    };
    int shots = 0;
    for (const auto& road : roads) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(road.road) + ": " + file.what);
            // The work changed since the last open: one more piece.
            DrawRectangle(QPoint(w / 8, h / 8), QPoint(w / 5, h / 5));
            ASSERT_TRUE(window->IsModified());
            const WorkSeen before = Seen(QStringLiteral("opens_asked_before_%1").arg(++shots));

            boxes.shown.clear();
            boxes.answer = MessageBoxResult::Cancel;
            road.open(file.path, file.entry);
            EXPECT_EQ(SaveQuestions(), 1);
            EXPECT_EQ(ReasonBoxes(), QStringList());
            ExpectSame(before, Seen(QStringLiteral("opens_kept_%1").arg(shots)));

            boxes.shown.clear();
            boxes.answer = MessageBoxResult::No;
            road.open(file.path, file.entry);
            EXPECT_EQ(SaveQuestions(), 1);
            EXPECT_EQ(ReasonBoxes(), QStringList());
            EXPECT_EQ(editor->patterns.size(), file.pieces) << "the file's pieces in place of the work's";
            EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QFileInfo(file.path).fileName());
            EXPECT_FALSE(window->IsModified()) << "the work is the file's, as it was saved";
            ASSERT_FALSE(VeliraRuzivodi::RecentFiles().isEmpty());
            EXPECT_EQ(VeliraRuzivodi::RecentFiles().back(), file.path);
        }
    }
}

// A garment of the oldest forms asks whether its equal fabrics are shared once it has been read and
// the work has made way, once per open; one that does not read is refused without the question.
TEST_F(FailedOpens, AnOldGarmentAsksOfItsFabricsOnceAndOnlyWhenItReads)
{
    StartWithAvatar();
    constexpr const char* kFabricQuestion = "Do you want to remove redundant Fabrics?";
    const QString old = WriteFile(folder, "old150.pac", VeliraTest::OldGarmentStream(150, {}, -1, 5.f));
    // A compressed old text garment whose head reads and whose body is missing.
    const QString headOnly = folder.filePath(QStringLiteral("head-only.pac"));
    {
        const QByteArray head = "Velira Pattern and Cloth File Format 30\n";
        gzFile gz = gzopen(QFile::encodeName(headOnly).constData(), "wb");
        ASSERT_NE(gz, nullptr);
        ASSERT_EQ(gzwrite(gz, head.constData(), unsigned(head.size())), head.size());
        ASSERT_EQ(gzclose(gz), Z_OK);
    }
    // The boxes shown, one text a line.
    const auto texts = [this] {
        QStringList shown;
        for (const auto& box : boxes.shown)
            shown << box.request.text;
        return shown.join(QLatin1Char('\n')).toStdString();
    };
    const int w = sheet->width(), h = sheet->height();
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        DrawRectangle(QPoint(w / 8, h / 8), QPoint(w / 5, h / 5));
        ASSERT_TRUE(window->IsModified());
        boxes.shown.clear();
        boxes.answer = MessageBoxResult::No;
        OpenWithDialog(window->ui.action_FileLoadCloth, old);
        EXPECT_EQ(texts(), std::string(kSaveQuestion) + "\n" + kFabricQuestion);
        EXPECT_EQ(editor->patterns.size(), 1u) << "the file's piece";
    }

    DrawRectangle(QPoint(w / 8, h / 8), QPoint(w / 5, h / 5));
    const WorkSeen before = Seen(QStringLiteral("old_garment_before"));
    boxes.shown.clear();
    OpenWithDialog(window->ui.action_FileLoadCloth, headOnly);
    EXPECT_EQ(texts(), "Failed to load. Corrupted file.\nThe file ends before the garment does: it was cut short.");
    ExpectSame(before, Seen(QStringLiteral("old_garment_kept")));
}

// The program started with a file that does not open comes up with its own work, after one box.
TEST_F(FailedOpens, AStartWithAFileThatDoesNotOpenBringsUpTheProgramsOwnWork)
{
    const QString notes = WriteFile(folder, "notes.zpac", "a shopping list, not a garment\n");
    Start({notes});
    QTest::qWait(100);
    EXPECT_EQ(ReasonBoxes(), QStringList{"Failed to load. This is not a garment file: it is a text file."});
    EXPECT_TRUE(window->isVisible()) << "the program goes on after the refusal";
    EXPECT_TRUE(Library::GetPatternEditor()->patterns.empty());
    EXPECT_NE(Library::GetCurrentFile(Library::CurrentFile::Garment).path, notes);
    EXPECT_FALSE(window->IsModified());
}

// The damaged imports of a body: COLLADA cut short (over the shipped avatar and over an avatar
// imported from OBJ), STL, FBX, BVH and OBJ files that cannot be read and an empty OBJ file, each
// through its menu or by path: one information box with the reason, and the avatar stays in the
// scene tree and the 3D window. An OBJ file
// that may be cut short replaces the avatar only when the user takes it.
TEST_F(FailedOpens, ADamagedImportKeepsTheAvatar)
{
    StartWithAvatar();
    const QByteArray tube = VeliraTest::ReadAll(QStringLiteral("tests/fixtures/blender/tube-three-bones.dae"));
    ASSERT_GT(tube.size(), 4275);
    const QString cutDae = WriteFile(folder, "tube.dae", tube.left(4275));
    const QString brokenStl = WriteFile(folder, "body.stl", "solid x\nfacet\nendsolid x\n");
    const QString brokenFbx = WriteFile(folder, "body.fbx", QByteArray("Kaydara FBX Binary  \0\x1a\0", 23));
    const QString brokenBvh = WriteFile(folder, "walk.bvh", "HIERARCHY\nROOT Hips\n{\n OFFSET 0 0 0\n");
    const QString square = WriteFile(folder, "square.obj", "v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nf 1 2 3 4\n");
    const QString cutObj = WriteFile(folder, "cut.obj", "v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nf 1 2 3 4");
    const QString pastTheVertices = WriteFile(folder, "corner.obj", "v 0 0 0\nv 100 0 0\nv 0 100 0\nf 1 2 4\n");
    const QString emptyObj = WriteFile(folder, "empty.obj", "");
    const QString failed = QStringLiteral("Failed to Load Avatar.\n");

    const struct
    {
        const char* what;
        std::function<void()> import;
        QString reason;
    } imports[] = {
        {"COLLADA cut short, File, Import, Collada",
         [&] {
             AcceptImportOptions();
             OpenWithDialog(window->ui.action_ImportCollada, cutDae);
         },
         failed + "Failed to load the COLLADA file.\nIts XML is cut short or not well formed: the file is damaged."},
        {"STL that cannot be read, File, Open, Avatar",
         [&] {
             AcceptImportOptions();
             OpenWithDialog(window->ui.action_LoadAvatar, brokenStl);
         },
         failed + "Failed to load. Corrupted file."},
        {"FBX that cannot be read, File, Import, FBX",
         [&] {
             AcceptImportOptions();
             OpenWithDialog(window->ui.action_ImportFBX, brokenFbx);
         },
         failed + "Failed to load. Corrupted file: the FBX file is cut short or damaged."},
        {"BVH cut short, by path", [&] { window->OpenFileByPath(brokenBvh); },
         "Failed to Load BVH!\nIts motion is cut short or damaged."},
        {"OBJ with a corner past the vertices, File, Import, OBJ",
         [&] {
             AcceptImportOptions();
             OpenWithDialog(window->ui.action_ImportOBJ, pastTheVertices);
         },
         failed + "Failed to load. Corrupted file."},
        {"an empty OBJ file, File, Import, OBJ", [&] { OpenWithDialog(window->ui.action_ImportOBJ, emptyObj); },
         "Failed to load. Corrupted file.\nThe file is empty."},
    };
    for (int round = 0; round < 2; ++round) {
        // The second round stands on an avatar imported from an OBJ file.
        if (round == 1) {
            AcceptImportOptions();
            OpenWithDialog(window->ui.action_ImportOBJ, square);
            std::vector<AvatarRoot*> roots;
            Avatar::Instance().GetAvatarRoots(roots);
            ASSERT_EQ(roots.size(), 1u);
            ASSERT_EQ(roots[0]->name, QStringLiteral("square"));
        }
        const WorkSeen before = Seen(QStringLiteral("failed_imports_before_%1").arg(round));
        int shots = 0;
        for (const auto& each : imports) {
            SCOPED_TRACE(std::string(each.what) + (round == 1 ? " over an OBJ avatar" : ""));
            boxes.shown.clear();
            each.import();
            const QStringList reasons = ReasonBoxes();
            ASSERT_EQ(reasons.size(), 1) << reasons.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(reasons[0], each.reason);
            // The box every refusal of a file takes: no report offered for the user's file.
            EXPECT_EQ(ReasonRequests().front().boxType, MessageBoxType::Information);
            EXPECT_FALSE(ReasonRequests().front().coded);
            ExpectSame(before, Seen(QStringLiteral("failed_imports_%1_%2").arg(round).arg(++shots)));
        }
    }

    // A file that may be cut short asks; declined, nothing changes and nothing more is said.
    const WorkSeen before = Seen(QStringLiteral("failed_imports_before_cut_obj"));
    for (const int answer : {MessageBoxResult::No, MessageBoxResult::Yes}) {
        SCOPED_TRACE(answer == MessageBoxResult::Yes ? "taken" : "declined");
        boxes.shown.clear();
        boxes.answer = answer;
        AcceptImportOptions();
        OpenWithDialog(window->ui.action_ImportOBJ, cutObj);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
        EXPECT_TRUE(boxes.shown[0].request.text.endsWith(QLatin1String("Import what it holds?")));
        std::vector<AvatarRoot*> roots;
        Avatar::Instance().GetAvatarRoots(roots);
        ASSERT_EQ(roots.size(), 1u);
        if (answer == MessageBoxResult::No)
            ExpectSame(before, Seen(QStringLiteral("failed_imports_declined")));
        else
            EXPECT_EQ(roots[0]->name, QStringLiteral("cut")) << "taken, the file's body replaces the avatar";
    }
}

// The program's own kinds of file, damaged, and a mesh refused as a scene prop, each from the way a
// person brings it in: one box that says in words what is wrong with the file, the information
// box every refusal of a file takes, no bug report (those are for the program's own faults), and
// the work as it was. The damaged files are inputs the fuzz targets met, stored behind the bytes
// that pick their target's reader.
TEST_F(FailedOpens, ADamagedFileOfTheProgramIsToldInWordsWithoutABugReport)
{
    StartWithAvatar();
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 5, h / 3), QPoint(w * 2 / 5, h * 2 / 3));
    const QPoint onPiece(w * 3 / 10, h / 2);
    // The bytes of a fuzz target's input from the first byte of the file on, under a name of the kind.
    const auto fuzzInput = [this](const char* target, const char* input, int selectorBytes, const char* name) {
        const QByteArray bytes = VeliraTest::ReadAll(
            QStringLiteral("tests/fixtures/fuzz/%1/%2").arg(QLatin1String(target), QLatin1String(input)));
        EXPECT_GT(bytes.size(), selectorBytes) << input;
        return WriteFile(folder, QLatin1String(name), bytes.mid(selectorBytes));
    };
    const QString avatar = fuzzInput("avatar_file", "archive-entry-damaged", 0, "damaged.avt");
    const QString accessory = fuzzInput("accessory_file", "archive-entry-damaged", 0, "damaged.zacs");
    const QString button = fuzzInput("button_style_files", "archive-entry-damaged", 1, "damaged.btn");
    const QString fabric = fuzzInput("fabric_records", "zfab-content-no-archive", 3, "damaged.zfab");
    const QString picture = fuzzInput("image_loading", "png-pixels-damaged", 0, "damaged.png");
    const QString widePicture = fuzzInput("image_loading", "pcx-bytes-per-line-far-past-its-width", 0, "wide.pcx");
    const QString prop = fuzzInput("scene_prop", "face-corner-past-32-bits", 1, "prop.obj");
    // A project whose container ends before its content does, and a topstitch style that is no archive.
    QString project = folder.filePath(QStringLiteral("scene.ZPrj"));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    const QString projectAsAccessory = WriteFile(folder, "scene.zacs", VeliraTest::ReadAll(project));
    project = WriteFile(folder, "cut.ZPrj", VeliraTest::ReadAll(project).chopped(200));
    const QString style = WriteFile(folder, "damaged.sst", "not a style, not an archive");
    // A topstitch style whose container ends before its content does.
    const QString shippedStyle =
        GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Multi_Stitch/Double_Topstitch.SEW");
    const QByteArray styleBytes = VeliraTest::ReadAll(shippedStyle);
    ASSERT_GT(styleBytes.size(), 200) << shippedStyle.toStdString();
    const QString cutStyle = WriteFile(folder, "cut.sst", styleBytes.left(styleBytes.size() / 2));
    VLTopStitchStyleListWidget* styles = window->topStitchStyleList;
    // Camera files whose records stop short: a placement of two numbers, a mode no camera has.
    const QString placement = WriteFile(folder, "cut.cmt", "Version: 1|^^|Type: 0|^^|1.000000 0.000000|^^|");
    const QString projection = WriteFile(folder, "odd.cmp", "Version: 1|^^|Mode: 7|^^|");

    const struct
    {
        const char* what;
        std::function<void()> open;
        QString said;
        // Set for a text that names a temporary file of the reader and its log: said is then what
        // the text begins with, and this what it ends with.
        const char* ending = nullptr;
    } files[] = {
        {"an avatar file, File, Open, Avatar", [&] { OpenWithDialog(window->ui.action_LoadAvatar, avatar); },
         "Failed to read the Avatar file.\nA part of its archive is damaged."},
        {"an accessory file by its path", [&] { window->OpenFileByPath(accessory); },
         "Failed to load Accessory.\nA part of its archive is damaged."},
        {"a project, File, Open Project", [&] { OpenWithDialog(window->ui.actionOpen_Project, project); },
         "Failed to read the Project file.\nThe file is cut short: it ends before its content does."},
        {"a project named as an accessory, by its path", [&] { window->OpenFileByPath(projectAsAccessory); },
         "Failed to load Accessory.\nThis is not an accessory file: it is a .zprj file."},
        {"a fabric file dropped on a piece", [&] { DropOnSheet(fabric, onPiece); },
         "Failed to read the Fabric file.\nIts archive cannot be read: the file is cut short or damaged."},
        {"a button style by its path", [&] { window->OpenFileByPath(button); },
         "Failed to read the Button file. Unzip error - ", " (E12013)"},
        {"a topstitch style by its path", [&] { window->OpenFileByPath(style); },
         "Failed to read the Sewing Style preset. Unzip error.\nIts archive cannot be read: the file is cut short or "
         "damaged. (W14009)"},
        {"a topstitch style cut short by its path", [&] { window->OpenFileByPath(cutStyle); },
         "Failed to read the Sewing Style preset.\nThe file is cut short: it ends before its content does."},
        {"a topstitch style cut short dropped on the stitch style list",
         [&] { DropOn(styles->scrollArea->viewport(), cutStyle); },
         "Failed to read the Sewing Style preset.\nThe file is cut short: it ends before its content does."},
        {"a topstitch style cut short dropped on a style of the list", [&] { DropOn(styles->GetItem(0), cutStyle); },
         "Failed to read the Sewing Style preset.\nThe file is cut short: it ends before its content does."},
        {"a picture dropped on a piece", [&] { DropOnSheet(picture, onPiece); },
         "Failed to load the picture \"damaged.png\".\nIt is damaged or cut short, or larger than the program takes."},
        {"a PCX picture whose rows run far past its pixels, dropped on a piece",
         [&] { DropOnSheet(widePicture, onPiece); },
         "Failed to load the picture \"wide.pcx\".\nIt is damaged or cut short, or larger than the program takes."},
        {"a mesh as a scene prop, File, Import, OBJ",
         [&] {
             AcceptImportOptions(1);
             OpenWithDialog(window->ui.action_ImportOBJ, prop);
         },
         "Failed to load the scene prop.\nFailed to load. Corrupted file."},
        {"a camera placement, File, Open, Camera Transformation",
         [&] { OpenWithDialog(window->ui.actionOpen_Camera_Transformation, placement); },
         "Failed to read the Camera Transformation file.\nFailed to load. Corrupted file."},
        {"a camera projection, File, Open, Camera Projection",
         [&] { OpenWithDialog(window->ui.actionOpen_Camera_Projection, projection); },
         "Failed to read the Camera Projection file.\nFailed to load. Corrupted file."},
    };
    // A second piece, clicked: the selection, which a refused file leaves as it was, the piece the
    // drops land on included.
    DrawRectangle(QPoint(w * 3 / 5, h / 3), QPoint(w * 4 / 5, h * 2 / 3));
    ASSERT_EQ(editor->patterns.size(), 2u);
    Tool(window->ui.action_TransformShape);
    const QPoint onSecond(w * 7 / 10, h / 2);
    QTest::mouseMove(sheet, onSecond);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onSecond);
    ASSERT_TRUE(editor->patterns[1]->IsSelected());
    ASSERT_FALSE(editor->patterns[0]->IsSelected());
    const WorkSeen before = Seen(QStringLiteral("damaged_own_before"));
    int shots = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        boxes.shown.clear();
        const VeliraTest::BugReportsSince reports;
        file.open();
        const std::vector<MessageBoxRequest> reasons = ReasonRequests();
        EXPECT_EQ(reasons.size(), 1u) << ReasonBoxes().join(QStringLiteral(" | ")).toStdString();
        if (reasons.empty())
            continue;
        if (file.ending != nullptr) {
            EXPECT_TRUE(reasons[0].text.startsWith(file.said)) << reasons[0].text.toStdString();
            EXPECT_TRUE(reasons[0].text.contains(QStringLiteral(", log=["))) << reasons[0].text.toStdString();
            EXPECT_TRUE(reasons[0].text.endsWith(QString::fromLatin1(file.ending))) << reasons[0].text.toStdString();
        } else {
            EXPECT_EQ(reasons[0].text.toStdString(), file.said.toStdString());
        }
        EXPECT_EQ(reasons[0].boxType, MessageBoxType::Information);
        EXPECT_FALSE(reasons[0].coded) << "no problem report for the user's file";
        EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
        ExpectSame(before, Seen(QStringLiteral("damaged_own_%1").arg(++shots)));
    }
}

// A multi-stitch preset that does not read, opened with the folder icon of the stitch style page's
// Stitch row: one box says in words that it does not, and the style keeps its stitches. One that is
// no archive was told without the preset's words and code; one whose record holds three stitches
// (every style has five) was refused without a word, so the open seemed to do nothing.
TEST_F(FailedOpens, AMultiStitchPresetThatDoesNotReadIsToldOnTheStylePage)
{
    StartWithNewGarment(editor, sheet);
    const QString notZip = WriteFile(folder, "notzip.MSTP", QByteArray(300, 'x'));
    const QString picture = folder.filePath(QStringLiteral("Ref.png"));
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(picture));
    const MultiStitchProperty source;
    const QString three = folder.filePath(QStringLiteral("three.MSTP"));
    ASSERT_EQ(PresetArchive::Save(
                  three, FileKindNumber::MSTP, QStringLiteral("mstp.tmp"),
                  [&](FILE* f) {
                      BinaryRecord::Write(f, qint32(265));
                      WriteString(f, QStringLiteral("three"));
                      BinaryRecord::Write(f, qint32(3));
                      for (int i = 0; i < 3; ++i)
                          source.m_Stitches[0]->Write(f);
                      BinaryRecord::Write(f, qint32(3));
                      for (int i = 0; i < 3; ++i)
                          source.m_Puckerings[0]->Write(f);
                  },
                  {picture}, nullptr),
              PresetArchive::Saved);

    VLListItemWidget* row = TopStitchStyleRow();
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    auto* page = ShownPage<TopStitchStylePropertyWidget>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetTargetElements().size(), 1u);
    auto* style = dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front());
    ASSERT_TRUE(style != nullptr && style->stitchDefinition != nullptr);
    const MultiStitchProperty kept(*style->stitchDefinition);
    auto* open = page->findChild<QToolButton*>(QStringLiteral("btnStitchOpen"));
    ASSERT_NE(open, nullptr);
    const struct
    {
        const char* what;
        QString path;
        QString said;
    } files[] = {
        {"no archive", notZip,
         "Failed to read the Multi Stitch preset. Unzip error.\nIts archive cannot be read: the file is cut short or "
         "damaged. (W14009)"},
        {"three stitches", three, "Failed to read the Multi Stitch preset."},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        boxes.shown.clear();
        const VeliraTest::BugReportsSince reports;
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(file.path, QStringLiteral("failed_opens_mstp_dialog"), dialog);
        ScrollTo(open);
        QTest::mouseClick(open, Qt::LeftButton);
        QTest::qWait(100);
        EXPECT_FALSE(dialog.isNull()) << "the Stitch row's folder icon showed the file dialog";
        const std::vector<MessageBoxRequest> reasons = ReasonRequests();
        ASSERT_EQ(reasons.size(), 1u) << ReasonBoxes().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(reasons[0].text.toStdString(), file.said.toStdString());
        EXPECT_EQ(reasons[0].boxType, MessageBoxType::Information);
        EXPECT_FALSE(reasons[0].coded) << "no problem report for the user's file";
        EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
        EXPECT_TRUE(style->stitchDefinition->IsEqual(kept)) << "the style keeps its stitches";
    }
}

// The program's own box as the screen shows it: a name a file gives, quoted in a refusal, shows as
// the characters the file holds, markup and all (a DXF block named as a heading made the refusal a
// heading), while a box whose own fixed text breaks its lines with markup still breaks them.
TEST_F(FailedOpens, TheBoxShowsAFilesOwnTextAsTextAndItsOwnLineBreaks)
{
    StartWithAvatar();
    QByteArray dxf = VeliraTest::ReadAll(QStringLiteral("tests/fixtures/dxf/skirt_M_aama_r12_damaged_code.dxf"));
    ASSERT_TRUE(dxf.contains("\nBACK\n"));
    dxf.replace("\nBACK\n", "\n<h1>BIG</h1>\n");
    const QString marked = WriteFile(folder, "marked.dxf", dxf);

    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    QStringList seen;
    int headings = 0;
    const auto countHeadings = [&headings](DialogMessageBox* box) {
        for (QTextBlock block = box->messageLabel->document()->begin(); block.isValid(); block = block.next())
            headings += block.blockFormat().headingLevel() > 0 ? 1 : 0;
    };
    MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen, countHeadings);
    OpenWithDialog(window->ui.action_ImportDXF, marked);
    ASSERT_TRUE(QTest::qWaitFor([&seen] { return seen.size() >= 2; }));
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral(
        "Failed to load DXF file.\nThe file is damaged in the block \"<h1>BIG</h1>\": a point with group code 10 "
        "but not 20.")))
        << seen[0].toStdString();
    EXPECT_EQ(headings, 0);

    // The custom palette's reset question, from the colour of a new fabric's page: two lines.
    seen.clear();
    Fabric* added = nullptr;
    PageMaterial* front = AddFabricAndShowItsFrontPage(added);
    ASSERT_NE(front, nullptr) << "the fabric page shows the new fabric";
    ASSERT_TRUE(QDir().mkpath(GetAssetFolderPath() + QStringLiteral("Palette")));
    bool opened = false;
    VeliraTest::WhenShownLater<VLColorPalette>(
        [&](VLColorPalette& palette) {
            MainWindowScreen::AnswerBoxes({QStringLiteral("CANCEL")}, seen, countHeadings);
            QTest::mouseClick(palette.findChild<QPushButton*>(QStringLiteral("CustomResetButton")), Qt::LeftButton);
            palette.reject();
        },
        opened);
    ScrollTo(front->colorControl);
    QLabel* swatch = front->colorControl->ui.lbNormal;
    QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
    ASSERT_TRUE(opened);
    ASSERT_EQ(seen.size(), 2) << seen.join('|').toStdString();
    EXPECT_EQ(seen[0].toStdString(), "Resetting the Custom Palette will delete existing color swatches.\nReset the "
                                     "Custom Color Palette?");
}

// Files that are no garment, opened as garments while an avatar is loaded: each says what it is
// before any question (the pose and size question never shows). The garment dialog offers a
// garment's picture only where the garment stands beside it, and the picture opens that garment.
TEST_F(FailedOpens, AFileThatIsNoGarmentSaysSoBeforeAnythingIsAsked)
{
    StartWithAvatar();
    DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 3),
                  QPoint(sheet->width() * 2 / 3, sheet->height() * 2 / 3));
    const QString garment = folder.filePath(QStringLiteral("coat.zpac"));
    ASSERT_TRUE(window->SaveGarment(garment, 0, true));
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("coat.png")))) << "the garment's picture";
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("lone.png"))));
    {
        // A project named as a garment is a file of the program of another kind.
        const QString project = folder.filePath(QStringLiteral("scene.ZPrj"));
        ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
        ASSERT_TRUE(QFile::copy(project, folder.filePath(QStringLiteral("scene.zpac"))));
    }

    AnswerPoseQuestionsNo();

    const struct
    {
        const char* name;
        QByteArray bytes;
        QString reason;
    } foreign[] = {
        {"picture.zpac", VeliraTest::ReadAll(folder.filePath(QStringLiteral("lone.png"))),
         "Failed to load. This is not a garment file: it is a picture (PNG)."},
        {"notes.zpac", "a shopping list, not a garment\n",
         "Failed to load. This is not a garment file: it is a text file."},
        {"scene.zpac", QByteArray(), "Failed to load. This is not a garment file: it is a .zprj file."},
    };
    const WorkSeen before = Seen(QStringLiteral("no_garment_before"));
    for (const auto& file : foreign) {
        SCOPED_TRACE(file.name);
        const QString path = file.bytes.isEmpty() ? folder.filePath(QLatin1String(file.name))
                                                  : WriteFile(folder, QLatin1String(file.name), file.bytes);
        boxes.shown.clear();
        OpenWithDialog(window->ui.action_FileLoadCloth, path);
        EXPECT_EQ(poseQuestions, 0) << "nothing is asked of a file that is no garment";
        EXPECT_EQ(ReasonBoxes(), QStringList{file.reason});
        ExpectSame(before, Seen(QStringLiteral("no_garment_%1").arg(QLatin1String(file.name))));
    }

    // The dialog's list: the garment's picture, not the lone one.
    QStringList listed;
    QImage shot;
    MainWindowScreen::AnswerFileDialog(folder.filePath(QStringLiteral("coat.png")), QStringLiteral("no_garment_dialog"),
                                       shot, [&](QFileDialog* dialog) {
                                           dialog->setDirectory(folder.path());
                                           QTest::qWait(300);
                                           for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
                                               if (!view->isVisible() || view->model() == nullptr)
                                                   continue;
                                               const QModelIndex root = view->rootIndex();
                                               for (int row = 0; row < view->model()->rowCount(root); ++row)
                                                   listed << view->model()->index(row, 0, root).data().toString();
                                           }
                                       });
    boxes.shown.clear();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
    QTest::qWait(100);
    EXPECT_TRUE(listed.contains(QStringLiteral("coat.png"))) << listed.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("coat.zpac")));
    EXPECT_FALSE(listed.contains(QStringLiteral("lone.png"))) << "a picture that stands for no garment";
    EXPECT_EQ(poseQuestions, 1) << "the garment's picture opens the garment, which asks about its pose";
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, garment);
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac"));
}

// A save whose file the program's reader refuses keeps the file it would have replaced, byte for
// byte, and says why, for the garment and the project saved over their files from the File menu.
// File, Import right after File, New asks nothing: a new garment has nothing to save.
TEST_F(FailedOpens, ASaveThatDoesNotReadBackKeepsTheFileItWouldReplace)
{
    StartWithAvatar();
    DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 3),
                  QPoint(sheet->width() * 2 / 3, sheet->height() * 2 / 3));
    const QString garment = folder.filePath(QStringLiteral("coat.zpac"));
    const QString project = folder.filePath(QStringLiteral("scene.ZPrj"));
    boxes.answer = MessageBoxResult::Ok;
    // Each file saved with its dialog first, then saved over with a change while the writer loses
    // the end of its file.
    const struct
    {
        const char* what;
        QString path;
        QString suffix;
        QAction* saveAs;
        QAction* saveOver;
        QString text;
    } saves[] = {
        {"the garment", garment, QStringLiteral(".zpac"), window->ui.action_FileSaveCloth, window->ui.actionSave_Over,
         "Failed to save ZPAC file : " + garment},
        {"the project", project, QStringLiteral(".ZPrj"), window->ui.actionSave_Project,
         window->ui.actionSaveProject_Over, "Failed to save ZPRJ file : " + project},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        QImage shot;
        MainWindowScreen::AnswerFileDialog(save.path, QStringLiteral("read_back_save_as"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, save.saveAs);
        ASSERT_TRUE(QFile::exists(save.path));
        const QByteArray kept = VeliraTest::ReadAll(save.path);
        DrawRectangle(QPoint(sheet->width() / 8, sheet->height() / 8), QPoint(sheet->width() / 5, sheet->height() / 5));
        boxes.shown.clear();
        {
            const ScopedWrittenFileCut cut(save.suffix, 200);
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, save.saveOver);
            QTest::qWait(50);
            EXPECT_GE(cut.Cuts(), 1);
        }
        EXPECT_EQ(VeliraTest::ReadAll(save.path), kept) << "byte for byte";
        const QStringList reasons = ReasonBoxes();
        ASSERT_EQ(reasons.size(), 1) << reasons.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(reasons[0].startsWith(save.text)) << reasons[0].toStdString();
        EXPECT_TRUE(reasons[0].contains(QLatin1String("does not read back")));
        EXPECT_TRUE(reasons[0].contains(QLatin1String("The file there is kept as it was.")));
        EXPECT_TRUE(window->IsModified()) << "the work is still to be saved";
        const QStringList left = QDir(folder.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty()) << "nothing half-written is left: " << left.join(QLatin1Char(' ')).toStdString();
    }

    // File, New, then File, Import: no question about a garment with nothing in it.
    boxes.answer = MessageBoxResult::No;
    ChooseFromFileMenu(window->ui.action_NewFile);
    ASSERT_TRUE(editor->patterns.empty());
    boxes.shown.clear();
    RejectFileDialog();
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportDXF);
    ExpectNoBox();
}

namespace failed_opens_test {

// A pose file of the current form whose joints form one chain, each the child of the one before,
// written with the program's record layout for the avatar of the name: every record's matrix is the
// identity but the first's, which moves by shift.
QString WriteChainPose(const QString& path, const QString& avatarName, quint32 joints, const vec3& shift)
{
    const auto records = [&](FILE* stream) {
        for (quint32 j = 0; j < joints; ++j) {
            BinaryRecord::Write(stream, j);
            BinaryRecord::Write(stream, j + 1);
            WriteString(stream, QStringLiteral("Joint%1").arg(j));
            // Row after row: the translation ends the first three rows.
            for (int k = 0; k < 16; ++k) {
                const int row = k / 4, column = k % 4;
                float value = row == column ? 1.f : 0.f;
                if (j == 0 && column == 3 && row < 3)
                    value = shift[row];
                BinaryRecord::Write(stream, value);
            }
        }
    };
    EXPECT_TRUE(FileInfoHeader::WriteContentStream(path, FileKindNumber::POS, [&](FILE* stream) {
        BinaryRecord::Write(stream, static_cast<quint32>(kPoseFileVersion));
        WriteString(stream, avatarName);
        BinaryRecord::Write(stream, joints);
        records(stream);
        records(stream);
        BinaryRecord::Write(stream, quint32(1));
        BinaryRecord::Write(stream, quint32(2));
    }));
    return path;
}

} // namespace failed_opens_test

// File > Open > Pose with a pose file of one long chain of joints: at the most joints an avatar
// holds, the window asks how the pose goes on within seconds and the avatar takes it; with one joint
// more the file is refused in one box that says so, before anything is asked, and the work is as it
// was. Read by searching the tree from its top for each joint's parent, the first took minutes.
TEST_F(FailedOpens, APoseFileOfOneLongChainOpensOrIsRefusedInTime)
{
    StartWithAvatar();
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr);
    constexpr qint64 kPatienceMs = 20000;
    // Every question how the pose goes on is answered with everything, and counted with the time it
    // took to come.
    int asked = 0;
    QElapsedTimer clock;
    qint64 askedAfter = -1;
    QTimer answers;
    answers.setInterval(20);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        auto* how = qobject_cast<DialogPosFileLoad2*>(QApplication::activeModalWidget());
        if (how == nullptr || !how->isVisible())
            return;
        ++asked;
        askedAfter = clock.elapsed();
        EXPECT_EQ(how->windowTitle(), QStringLiteral("Load Pose Type"));
        QTest::mouseClick(how->loadAll, Qt::LeftButton, {}, QPoint(6, how->loadAll->height() / 2));
        QTest::mouseClick(how->okButton, Qt::LeftButton);
    });
    answers.start();

    const WorkSeen before = Seen(QStringLiteral("pose_chain_before"));
    const QString refused = WriteChainPose(folder.filePath(QStringLiteral("longer.pos")), avatar->GetAvatarId(),
                                           kPoseMostJoints + 1, vec3(400.f, 0.f, 0.f));
    clock.start();
    OpenWithDialog(window->ui.action_LoadPose, refused);
    EXPECT_LT(clock.elapsed(), kPatienceMs) << "refused in time";
    EXPECT_EQ(ReasonBoxes(), QStringList(QStringLiteral("Failed to load. The pose file lists %1 joints; an avatar "
                                                        "holds at most %2.")
                                             .arg(kPoseMostJoints + 1)
                                             .arg(kPoseMostJoints)));
    EXPECT_EQ(asked, 0) << "nothing asked of a refused file";
    ExpectSame(before, Seen(QStringLiteral("pose_chain_refused")));
    boxes.shown.clear();

    const QString opens = WriteChainPose(folder.filePath(QStringLiteral("chain.pos")), avatar->GetAvatarId(),
                                         kPoseMostJoints, vec3(400.f, 0.f, 0.f));
    clock.restart();
    OpenWithDialog(window->ui.action_LoadPose, opens);
    ASSERT_EQ(asked, 1) << "the window asks how the pose goes on";
    EXPECT_LT(askedAfter, kPatienceMs) << "the question comes in time";
    EXPECT_LT(clock.elapsed(), kPatienceMs) << "the pose is on in time";
    EXPECT_EQ(ReasonBoxes(), QStringList());
    EXPECT_EQ(avatar->local.GetTranslation(), vec3(400.f, 0.f, 0.f)) << "the avatar took the file's first joint";
    EXPECT_GT(DifferingShare(before.stage, Seen(QStringLiteral("pose_chain_opened")).stage), 0.01)
        << "the 3D window shows the avatar moved";
}

// File > Open > Pose of a file that is no pose (3,000 bytes of noise) and of a pose cut short (its
// first 86 parts in a hundred): each is refused in one box, nothing is asked, and the work is as it
// was. Both closed the file dialog without a word.
TEST_F(FailedOpens, APoseFileThatIsNoPoseOrIsCutShortIsRefusedInWords)
{
    StartWithAvatar();
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr);
    int asked = 0;
    QTimer answers;
    answers.setInterval(20);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        auto* how = qobject_cast<DialogPosFileLoad2*>(QApplication::activeModalWidget());
        if (how == nullptr || !how->isVisible())
            return;
        ++asked;
        how->reject();
    });
    answers.start();

    QByteArray noise(3000, '\0');
    std::uint32_t state = 227;
    for (char& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    const QString whole =
        WriteChainPose(folder.filePath(QStringLiteral("whole.pos")), avatar->GetAvatarId(), 400, vec3(400.f, 0.f, 0.f));
    QFile source(whole);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray written = source.readAll();
    ASSERT_GT(written.size(), 10000);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {{"noise.pos", noise}, {"cut.pos", written.left(written.size() * 86 / 100)}};
    const WorkSeen before = Seen(QStringLiteral("pose_refused_before"));
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = folder.filePath(QLatin1String(file.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file.bytes), file.bytes.size());
        out.close();
        boxes.shown.clear();
        OpenWithDialog(window->ui.action_LoadPose, path);
        EXPECT_EQ(ReasonBoxes(), QStringList(QStringLiteral("Failed to load. Corrupted file.")));
        EXPECT_EQ(asked, 0) << "nothing asked of a refused file";
        ExpectSame(before, Seen(QStringLiteral("pose_refused_after")));
    }
    boxes.shown.clear();
}
