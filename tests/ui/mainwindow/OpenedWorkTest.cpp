// Work opened from files, as a person meets it in the started program on a real X screen: the pieces
// of every kind of open answer the 2D window's picks, menus and fabric drops and are listed in the
// scene tree as drawn ones are; picking them is no change to save; a file that does not open, from
// any entry point, leaves the work as it was, and a name of another kind typed into the garment
// dialog opens as that kind; the size box follows the garment that replaced the work.
#include "StartedProgram.h"

#include "MainWindowScreen.h"
#include "PatternFileTexts.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/FileBytes.h"
#include "support/ModalDialogs.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RowDrag.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogPosFileLoad2.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAccessible>
#include <QtGui/QDrag>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Velira;

namespace opened_work_test {

using PatternFileTexts::AnswerSizeChoice;
using PatternFileTexts::kAmxFront;
using PatternFileTexts::kPacxFront;
using PatternFileTexts::kPacxOneSize;
using PatternFileTexts::WriteFile;
using started_program::Inside;

class OpenedWork : public started_program::StartedProgram
{
protected:
    void StartWithWork()
    {
        VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
        StartWithNewGarment(editor, sheet);
    }
    // The work with the shipped avatar loaded from the asset folder; root is its avatar root.
    void StartWithAvatar(AvatarRoot*& root)
    {
        StartWithWork();
        const QString body = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
        ASSERT_FALSE(body.isEmpty()) << "the asset folder lacks the avatar";
        ASSERT_TRUE(window->GetView3D()->LoadAvatar(body, false));
        root = Avatar::Instance().GetCurrentAvatarRoot();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
        StartedProgram::TearDown();
    }

    // Two rectangles side by side in the middle of the 2D window.
    void DrawTwoPieces()
    {
        const int w = sheet->width(), h = sheet->height();
        DrawRectangle(QPoint(w / 5, h / 3), QPoint(w * 2 / 5, h * 2 / 3));
        DrawRectangle(QPoint(w * 3 / 5, h / 3), QPoint(w * 4 / 5, h * 2 / 3));
        ASSERT_EQ(editor->patterns.size(), 2u);
    }
    // The fabric dragged from its row of the fabric list onto the 2D window's pixel.
    void DragFabric(Fabric* fabric, const QPoint& target)
    {
        window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
        FabricItemWidget* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (FabricItemWidget* item : window->fabricList->findChildren<FabricItemWidget*>())
                if (item->GetFabric() == fabric && item->isVisible())
                    row = item;
            return row != nullptr;
        }));
        ASSERT_TRUE(VeliraTest::DragRowOnto(row, sheet, target)) << "the row starts a drag";
    }
    // Every piece of the work answers as a drawn one: a click with the transform tool picks it
    // alone, which is no change to save; a right click on it opens the piece's menu; the scene tree
    // lists it under the editor's root; the fabric dragged onto it dresses it.
    void ExpectPiecesAnswer(const char* source, Fabric* fabric)
    {
        SCOPED_TRACE(source);
        const std::vector<Pattern*> pieces = editor->patterns;
        ASSERT_FALSE(pieces.empty());
        for (Pattern* piece : pieces) {
            SCOPED_TRACE(piece->GetName().toStdString());
            ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
            const QPoint at = OnSheet(Inside(*piece));
            ASSERT_TRUE(sheet->rect().contains(at)) << "the 2D window shows the piece";
            const bool modified = window->IsModified();
            QTest::mouseMove(sheet, at);
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
            EXPECT_TRUE(piece->IsSelected()) << "a click picks it";
            for (const Pattern* other : pieces)
                if (other != piece) {
                    EXPECT_FALSE(other->IsSelected());
                }
            EXPECT_EQ(window->IsModified(), modified) << "a pick is no change to save";

            QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Pattern2D);
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, at);
            EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "the piece's menu";
            EXPECT_FALSE(window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Background2D)->isVisible());
            MainWindowScreen::ClosePopups();
            EXPECT_EQ(window->IsModified(), modified) << "nor is the menu's pick";

            window->objectBrowserTabs->setCurrentWidget(window->objectBrowserTree->parentWidget());
            QTreeWidgetItem* item = window->objectBrowserTree->FindItem(piece);
            ASSERT_NE(item, nullptr) << "the scene tree lists it";
            EXPECT_EQ(item->parent(), window->objectBrowserTree->FindItem(&Library::GetEditorRoot()))
                << "under the editor's root";

            DragFabric(fabric, at);
            EXPECT_EQ(piece->GetFabric(), fabric) << "the dropped fabric dresses it";
        }
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// Drawn pieces, then the same garment opened from File, Open, Garment and as a project by path,
// pattern files of each kind by path, an import undone and done again, and a garment added to the
// work: every piece answers the same.
TEST_F(OpenedWork, PiecesOfEveryOpenAnswerTheWindowsAsDrawnOnesDo)
{
    StartWithWork();
    QTemporaryDir folder;
    DrawTwoPieces();
    const QString garment = folder.filePath(QStringLiteral("panels.zpac"));
    ASSERT_TRUE(window->SaveGarment(garment, 0, true));
    const QString project = folder.filePath(QStringLiteral("panels.ZPrj"));
    ASSERT_TRUE(window->SaveProjectFile(project, folder.path() + QLatin1Char('/')));
    // A DXF piece without a sew line, whose closed internal shape would take the clicks inside it.
    const QString dxf = folder.filePath(QStringLiteral("front.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/ezdxf_pattern_r12.dxf"), dxf));
    const QString pacx = WriteFile(folder, QStringLiteral("front.pacx"), kPacxFront);
    const QString amx = WriteFile(folder, QStringLiteral("front.amx"), kAmxFront);

    const struct
    {
        const char* source;
        std::function<void()> open;
        std::size_t pieces;
    } sources[] = {
        {"drawn", [] {}, 2},
        {"File, Open, Garment",
         [&] {
             QImage shot;
             MainWindowScreen::AnswerFileDialog(garment, QStringLiteral("opened_work_garment_dialog"), shot);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
         },
         2},
        {"a project by path", [&] { window->OpenFileByPath(project); }, 2},
        {"a DXF file by path", [&] { window->OpenFileByPath(dxf); }, 0},
        {"a PacX file by path",
         [&] {
             AnswerSizeChoice();
             window->OpenFileByPath(pacx);
         },
         2},
        {"an AMX file by path", [&] { window->OpenFileByPath(amx); }, 2},
        {"the AMX import undone and done again",
         [&] {
             window->OpenFileByPath(amx);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
             EXPECT_TRUE(editor->patterns.empty()) << "undone";
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo);
         },
         2},
        {"File, Add, Garment",
         [&] {
             QImage shot;
             MainWindowScreen::AnswerFileDialog(garment, QStringLiteral("opened_work_add_dialog"), shot);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileMergeCloth);
         },
         4},
    };
    int shown = 0;
    for (const auto& s : sources) {
        s.open();
        QTest::qWait(100);
        if (s.pieces != 0) {
            EXPECT_EQ(editor->patterns.size(), s.pieces) << s.source;
        }
        // Every piece in sight, as the menu's Zoom Extents All shows them.
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Patterns_in_Window);
        const QImage shot = WidgetShots::Grab(frame, QStringLiteral("opened_work_%1").arg(++shown));
        EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(frame, sheet)), 3) << "the pieces are drawn";
        // The fabric each drop brings, made with the fabric list's Add button (an open that replaces
        // the work takes the fabrics of the work away).
        window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
        QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
        ExpectPiecesAnswer(s.source, Library::Fabrics().back());
    }
}

// After an import the user only picks, in the 2D window and on empty space, and opens a piece's
// menu: New asks nothing, since nothing changed, and leaves nothing picked of the garment it
// replaced.
TEST_F(OpenedWork, PicksAfterAnImportLeaveNothingToSave)
{
    StartWithWork();
    QTemporaryDir folder;
    const QString amx = WriteFile(folder, QStringLiteral("front.amx"), kAmxFront);
    ASSERT_TRUE(window->OpenFileByPath(amx));
    ASSERT_EQ(editor->patterns.size(), 2u);
    EXPECT_FALSE(window->IsModified());
    Tool(window->ui.action_TransformShape);
    for (Pattern* piece : editor->patterns) {
        const QPoint at = OnSheet(Inside(*piece));
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(piece->IsSelected());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(editor->patterns.front()->IsSelected()) << "a click on empty space picks nothing";
    QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Pattern2D);
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, OnSheet(Inside(*editor->patterns.front())));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    MainWindowScreen::ClosePopups();
    EXPECT_FALSE(window->IsModified());
    boxes.shown.clear();
    ChooseFromFileMenu(window->ui.action_NewFile);
    ExpectNoBox();
    EXPECT_TRUE(editor->patterns.empty());
    // The piece the menu picked went with the garment: nothing points at it any more, and the Edit
    // menu, which asks the picked shape, opens.
    EXPECT_EQ(editor->m_PickedShape, nullptr);
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, window->ui.menu_Edit);
    MainWindowScreen::ClosePopups();
}

// A file that does not open leaves the work as it was, whether it came through the garment dialog,
// by path (the command line, the library browser, a second start), dropped on the 2D window or from
// the recent list: the same pieces, still counted as changed, under the same name. A PacX name typed
// into the garment dialog opens as a PacX file.
TEST_F(OpenedWork, AFileThatDoesNotOpenLeavesTheWorkAsItWas)
{
    StartWithWork();
    QTemporaryDir folder;
    // A garment on the recent list, damaged after it was opened.
    DrawTwoPieces();
    const QString recent = folder.filePath(QStringLiteral("recent.zpac"));
    ASSERT_TRUE(window->SaveGarment(recent, 0, true));
    ASSERT_TRUE(window->OpenFileByPath(recent));
    ASSERT_EQ(VeliraRuzivodi::RecentFiles(), QStringList{recent});
    QByteArray bytes = VeliraTest::ReadAll(recent);
    ASSERT_GT(bytes.size(), 400);
    const QByteArray good = bytes;
    // The damage falls in the garment's own entry (its stored data), wherever the entries before it
    // (the pieces' images) end.
    const qsizetype garment = bytes.indexOf(QByteArray("recent.pac"));
    ASSERT_GT(garment, 30);
    const qsizetype header = garment - 30;
    ASSERT_EQ(bytes.mid(header, 4), QByteArray("PK\x03\x04", 4)) << "the entry's own header names it first";
    const auto field = [&bytes](qsizetype at) {
        return qsizetype(quint8(bytes[at])) | qsizetype(quint8(bytes[at + 1])) << 8;
    };
    const qsizetype data = garment + field(header + 26) + field(header + 28);
    const qsizetype stored = qsizetype(quint32(field(header + 18)) | quint32(field(header + 20)) << 16);
    ASSERT_GT(stored, 64);
    ASSERT_LE(data + stored, bytes.size());
    for (qsizetype i = data + stored / 2; i < data + stored / 2 + 8; ++i)
        bytes[i] = char(~bytes[i]);
    WriteFile(folder, QStringLiteral("recent.zpac"), bytes);
    const QString damaged = WriteFile(folder, QStringLiteral("damaged.zpac"), bytes);
    QByteArray newer(4, '\0');
    newer[0] = char(0x0a);
    newer[1] = char(0x01); // 266: written by a later version
    const QString later = WriteFile(folder, QStringLiteral("later.pac"), newer + QByteArray(64, '\0'));
    const QString project = WriteFile(folder, QStringLiteral("broken.ZPrj"), "no project");
    const QString pacx = WriteFile(folder, QStringLiteral("front.pacx"), kPacxFront);

    // The work: a third piece, unsaved.
    DrawRectangle(QPoint(sheet->width() / 2 - 30, sheet->height() / 8),
                  QPoint(sheet->width() / 2 + 30, sheet->height() / 5));
    const std::vector<Pattern*> work = editor->patterns;
    ASSERT_EQ(work.size(), 3u);
    ASSERT_TRUE(window->IsModified());
    const QString title = window->dockWidget_Pattern->windowTitle();
    const QString file = Library::GetCurrentFile(Library::CurrentFile::Garment).path;

    const auto dropOnSheet = [this](const QString& path) {
        MainWindowScreen::DropFileOn(sheet->GetGraphicsView()->viewport(), path);
    };
    const auto typedIntoGarmentDialog = [this](const QString& path) {
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("opened_work_typed"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileLoadCloth);
    };
    const struct
    {
        const char* entry;
        std::function<void()> open;
        const char* message;
    } cases[] = {
        {"a damaged garment through the garment dialog", [&] { typedIntoGarmentDialog(damaged); },
         "Failed to load ZPAC file."},
        {"a garment of a later version by path", [&] { window->OpenFileByPath(later); },
         "Failed to load. The file was created in a higher version."},
        {"a damaged garment dropped on the 2D window", [&] { dropOnSheet(damaged); }, "Failed to load ZPAC file."},
        {"a damaged project by path", [&] { window->OpenFileByPath(project); }, "Failed to read the Project file"},
        {"a damaged garment from the recent list",
         [&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.menuRecent->actions().value(0)); },
         "Failed to load ZPAC file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        boxes.shown.clear();
        c.open();
        QTest::qWait(50);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_TRUE(boxes.shown.back().request.text.startsWith(QLatin1String(c.message)))
            << boxes.shown.back().request.text.toStdString();
        EXPECT_EQ(editor->patterns, work);
        EXPECT_TRUE(window->IsModified()) << "the work is still to be saved";
        EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), title);
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, file);
        EXPECT_EQ(VeliraRuzivodi::RecentFiles(), QStringList{recent}) << "only files that opened are recorded";
    }

    WriteFile(folder, QStringLiteral("recent.zpac"), good);
    boxes.shown.clear();
    AnswerSizeChoice();
    typedIntoGarmentDialog(pacx);
    ASSERT_EQ(editor->patterns.size(), 2u) << "the PacX file's pieces replaced the work";
    EXPECT_EQ(editor->patterns.front()->GetName(), QStringLiteral("Front"));
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("front.pacx"));
    EXPECT_FALSE(window->IsModified());
    ASSERT_EQ(boxes.shown.size(), 1u) << "the work's save question only";
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("File not saved. Do you want to save?"));
}

// The size box shows the sizes of the garment that replaced the work, and "None" for a new garment
// and for one without sizes.
TEST_F(OpenedWork, TheSizeBoxFollowsTheGarmentThatReplacedTheWork)
{
    StartWithWork();
    QTemporaryDir folder;
    auto* box = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
    ASSERT_NE(box, nullptr);
    const auto items = [box] {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        return shown;
    };
    DrawTwoPieces();
    const QString plain = folder.filePath(QStringLiteral("plain.zpac"));
    ASSERT_TRUE(window->SaveGarment(plain, 0, true));
    const QString pacx = WriteFile(folder, QStringLiteral("front.pacx"), kPacxFront);
    const auto openGradedInM = [&] {
        AnswerSizeChoice([](DialogSelectSize& dialog) {
            QWidget* rows = dialog.sizeList->viewport();
            const QPoint m = dialog.sizeList->visualItemRect(dialog.sizeList->item(1)).center();
            QTest::mouseClick(rows, Qt::LeftButton, {}, m);
            QTest::mouseDClick(rows, Qt::LeftButton, {}, m);
        });
        ASSERT_TRUE(window->OpenFileByPath(pacx));
        EXPECT_EQ(items(), (QStringList{QStringLiteral("S"), QStringLiteral("M")}));
        EXPECT_EQ(box->currentText(), QStringLiteral("M"));
    };
    const struct
    {
        const char* then;
        std::function<void()> replace;
    } cases[] = {
        {"File, New", [this] { ChooseFromFileMenu(window->ui.action_NewFile); }},
        {"a garment without sizes opened", [&] { window->OpenFileByPath(plain); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.then);
        openGradedInM();
        c.replace();
        EXPECT_EQ(items(), QStringList{QStringLiteral("None")});
    }
}

// A PacX file made for a body loads it and gives it the file's measures: the avatar takes the file's
// hip width and arm length (centimetres in the file), and its rest shape follows; a measure the file
// leaves at 0 keeps the body's own.
TEST_F(OpenedWork, APacxFilesAvatarTakesTheFilesMeasures)
{
    AvatarRoot* root = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithAvatar(root));
    ASSERT_NE(root->mainSkinController, nullptr);
    const std::vector<vec3> restBefore = root->mainSkinController->restPositions;
    const float hip = root->body.widths[6];
    const float chest = root->body.widths[4];
    const float arm = root->body.lengths[Body::kLeftArmLength];
    const float wantedHip = std::round(hip * 1.1f) / 10.f;
    const float wantedArm = std::round(arm * 1.05f) / 10.f;

    QTemporaryDir folder;
    QByteArray text(kPacxFront);
    text.replace("</PacX>", "<Avatar AvatarName=\"woman_east\" HipWidth=\"" + QByteArray::number(wantedHip) +
                                "\" ArmLength=\"" + QByteArray::number(wantedArm) + "\" ChestWidth=\"0\"/></PacX>");
    const QString pacx = WriteFile(folder, QStringLiteral("fitted.pacx"), text);
    AnswerSizeChoice();
    ASSERT_TRUE(window->OpenFileByPath(pacx));
    ASSERT_EQ(editor->patterns.size(), 2u);

    root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_NEAR(root->body.widths[6], wantedHip * 10.f, 1e-3f);
    EXPECT_NEAR(root->body.lengths[Body::kLeftArmLength], wantedArm * 10.f, 1e-3f);
    EXPECT_NEAR(root->body.lengths[Body::kRightArmLength], wantedArm * 10.f, 1e-3f);
    EXPECT_FLOAT_EQ(root->body.widths[4], chest);
    const std::vector<vec3>& restAfter = root->mainSkinController->restPositions;
    ASSERT_EQ(restAfter.size(), restBefore.size());
    float moved = 0.f;
    for (std::size_t i = 0; i < restAfter.size(); ++i)
        moved = std::max(moved, Length(restAfter[i] - restBefore[i]));
    EXPECT_GT(moved, 1.f) << "the body's rest shape follows its new measures";
}

// A PacX file of one size asks for its size (and the turn) as a graded file does: File, Open,
// Pattern shows the size question listing the one size, and Load brings the piece in that size,
// unturned, the size box showing the size.
TEST_F(OpenedWork, APatternFileOfOneSizeAsksForItsSizeAsAGradedOneDoes)
{
    StartWithWork();
    QTemporaryDir folder;
    const QString single = WriteFile(folder, QStringLiteral("single.pacx"), kPacxOneSize);
    const QString graded = WriteFile(folder, QStringLiteral("graded.pacx"), kPacxFront);
    // Every size question that shows is counted, with the sizes it lists, and answered with Load.
    int asked = 0;
    QStringList listed;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&asked, &listed] {
        auto* dialog = qobject_cast<DialogSelectSize*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        ++asked;
        listed.clear();
        for (int row = 0; row < dialog->sizeList->count(); ++row)
            listed << dialog->sizeList->item(row)->text();
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    watch.start();
    const auto openPattern = [this](const QString& path) {
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("opened_work_one_size_dialog"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
        QTest::qWait(100);
    };

    openPattern(single);
    EXPECT_EQ(asked, 1) << "one size: the question";
    EXPECT_EQ(listed, QStringList{QStringLiteral("S")});
    ASSERT_EQ(editor->patterns.size(), 1u);
    float least = 1e9f, most = -1e9f;
    const Matrix3 global = editor->patterns.front()->GetGlobalMatrix();
    for (const Point* point : editor->patterns.front()->m_PointList) {
        least = std::min(least, global.TransformPoint(point->position).x);
        most = std::max(most, global.TransformPoint(point->position).x);
    }
    EXPECT_NEAR(most - least, 100.f, 1e-3f) << "unturned";
    auto* box = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QStringLiteral("S"));

    openPattern(graded);
    EXPECT_EQ(asked, 2) << "two sizes: the question";
}

// Load pressed with no size chosen in the size question says so while the question is still open,
// so that a size can be chosen there; the file then opens in the size chosen.
TEST_F(OpenedWork, TheSizeQuestionSaysAtOnceThatNoSizeIsChosen)
{
    StartWithWork();
    QTemporaryDir folder;
    const QString graded = WriteFile(folder, QStringLiteral("graded.pacx"), kPacxFront);
    VeliraTest::RecordingMessageBoxService boxes;
    QStringList shownWhileOpen;
    bool stillOpen = false;
    AnswerSizeChoice([&](DialogSelectSize& dialog) {
        QWidget* rows = dialog.sizeList->viewport();
        const QPoint first = dialog.sizeList->visualItemRect(dialog.sizeList->item(0)).center();
        QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, first);
        EXPECT_TRUE(dialog.sizeList->selectedItems().isEmpty()) << "the chosen size let go";
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        stillOpen = dialog.isVisible();
        for (const auto& shown : boxes.shown)
            shownWhileOpen << shown.request.text;
        const QPoint second = dialog.sizeList->visualItemRect(dialog.sizeList->item(1)).center();
        QTest::mouseClick(rows, Qt::LeftButton, {}, second);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    ASSERT_TRUE(window->OpenFileByPath(graded));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(shownWhileOpen, QStringList{QStringLiteral("No Size selected - Select a Size.")});
    EXPECT_EQ(boxes.shown.size(), 1u) << "said once, not again after the open";
    auto* box = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QStringLiteral("M"));
}

// The columns from the first to the last pixel of the button's text as the screen shows it: those
// of its contents area that stand out from the colour at the area's right end.
int InkWidth(QAbstractButton& button, const QString& shotName)
{
    const QImage shot = WidgetShots::FromScreen(&button, shotName);
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    const QColor background = shot.pixelColor(shot.width() - 1, shot.height() / 2);
    int first = -1, last = -1;
    for (int x = std::max(contents.left(), 0); x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y) {
            const QColor p = shot.pixelColor(x, y);
            if (std::abs(p.red() - background.red()) + std::abs(p.green() - background.green()) +
                    std::abs(p.blue() - background.blue()) >
                90) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
    return first < 0 ? 0 : last - first + 1;
}

// File > Open > Pose of a pose of another skeleton than the avatar's: the window asks how the pose
// goes on, and its first choice shows "Avatar Size + Joint Rotation & Position", the "&" as the
// character it is, not taken for the mark of a key that would underline the space after it.
TEST_F(OpenedWork, ThePoseQuestionShowsItsChoicesAsWritten)
{
    AvatarRoot* avatar = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithAvatar(avatar));
    // Saved while one more joint hung from the avatar, the pose is not of the avatar's shape.
    auto* extra = new Transformer3D(QStringLiteral("Extra"));
    avatar->AddChild(extra);
    QTemporaryDir folder;
    const QString pose = folder.filePath(QStringLiteral("other.pos"));
    const bool saved = Avatar::Instance().SavePose(pose, avatar);
    avatar->RemoveChild(extra);
    delete extra;
    ASSERT_TRUE(saved);
    const Matrix4 kept = avatar->local;
    boxes.shown.clear();

    bool asked = false;
    VeliraTest::WhenShownLater<DialogPosFileLoad2>(
        [](DialogPosFileLoad2& how) {
            EXPECT_EQ(how.windowTitle(), QStringLiteral("Load Pose Type"));
            const QString shown = QStringLiteral("Avatar Size + Joint Rotation & Position");
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(how.loadAll);
            EXPECT_EQ(read != nullptr ? read->text(QAccessible::Name).toStdString() : std::string(),
                      shown.toStdString())
                << "the text as it is read";
            EXPECT_TRUE(how.loadAll->shortcut().isEmpty()) << "no key chooses it";
            // Drawn, the text is as wide as the words with their "&", not as the words without it.
            const QFontMetrics metrics(how.loadAll->font());
            const int width = InkWidth(*how.loadAll, QStringLiteral("pose-question-choice"));
            const int written = metrics.horizontalAdvance(shown);
            const int without = metrics.horizontalAdvance(QStringLiteral("Avatar Size + Joint Rotation  Position"));
            EXPECT_LT(std::abs(width - written), std::abs(width - without))
                << width << " " << written << " " << without;
            QTest::mouseClick(how.cancelButton, Qt::LeftButton);
        },
        asked);
    QImage shot;
    MainWindowScreen::AnswerFileDialog(pose, QStringLiteral("opened_work_pose_dialog"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_LoadPose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }));
    EXPECT_EQ(avatar->local, kept) << "cancelled, the pose is not taken";
    ExpectNoBox();
}

} // namespace opened_work_test
