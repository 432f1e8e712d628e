// Saves that the user's disk refuses, as a person meets them in the started program: a folder on a
// disk mounted read-only, or a disk that has filled up. Each writer of the File menu and of the
// fabric page keeps the file that stood at the chosen name and tells the cause in words, in an
// information box with OK alone: a problem report, with its REPORT button, is for the program's own
// faults. An FBX export that fails after its pictures leaves a picture of the user's of that name as
// it was.
#include "StartedProgram.h"

#include "MainWindowScreen.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "platform/ReplacingFile.h"
#include "support/BugReports.h"
#include "support/FileBytes.h"
#include "support/InstalledMessageBoxService.h"
#include "support/RefusedWrites.h"
#include "support/SmallFileSystem.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/startup/DialogMessageBox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>
#include <iostream>
#include <map>

#include <unistd.h>

using namespace Velira;

namespace refused_saves_test {

// A disk that refuses what the program writes as a user's disk does: one mounted read-only, or one
// that filled up. It is a small file system of the test's own where the test may mount one (as
// root); read-only, it is a folder without write permission otherwise.
class RefusingDisk
{
public:
    enum class Kind
    {
        ReadOnly,
        Full,
    };
    explicit RefusingDisk(Kind kind) : kind(kind) {}
    ~RefusingDisk()
    {
        if (!disk.Mounted())
            QFile::setPermissions(plain.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    bool Usable() const { return disk.Mounted() || (kind == Kind::ReadOnly && ::geteuid() != 0); }
    QString Reason() const { return disk.Reason(); }
    QString Path(const QString& name) const { return disk.Mounted() ? disk.Path(name) : plain.filePath(name); }
    // From now on the disk refuses: read-only, or full.
    bool Refuse()
    {
        if (!disk.Mounted())
            return QFile::setPermissions(plain.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return kind == Kind::ReadOnly ? disk.MakeReadOnly() : disk.Fill();
    }
    // The system's words for the refusal, which the program's message names.
    QString Cause() const
    {
        if (kind == Kind::Full)
            return QStringLiteral("No space left on device");
        return disk.Mounted() ? QStringLiteral("Read-only file system") : QStringLiteral("Permission denied");
    }
    // The bytes of every file on the disk by name, hidden ones included, less the one that fills it.
    std::map<QString, QByteArray> Files() const
    {
        std::map<QString, QByteArray> files;
        const QDir folder(Path(QString()));
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name != QLatin1String(VeliraTest::SmallFileSystem::kFiller))
                files[name] = VeliraTest::ReadAll(folder.filePath(name));
        return files;
    }

private:
    Kind kind;
    VeliraTest::SmallFileSystem disk{16384};
    QTemporaryDir plain;
};

// The names of a folder's files, hidden ones included.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class RefusedSaves : public StartedProgram
{
protected:
    void TearDown() override
    {
        replaceYes.stop();
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }

    // The program started with a new garment of one piece, on the shipped avatar; the questions of
    // the boxes are answered YES.
    void StartWithAvatarAndPiece()
    {
        StartWithNewGarment(editor, sheet);
        const QString body = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
        ASSERT_FALSE(body.isEmpty()) << "the asset folder lacks the avatar";
        ASSERT_TRUE(window->GetView3D()->LoadAvatar(body, false));
        window->RefreshAllObjectTrees(nullptr);
        DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 3),
                      QPoint(sheet->width() * 2 / 3, sheet->height() * 2 / 3));
        ASSERT_EQ(editor->patterns.size(), 1u);
        boxes.answer = MessageBoxResult::Yes;
        // The file dialog asks before it names a file that exists: the user says yes.
        replaceYes.setInterval(20);
        QObject::connect(&replaceYes, &QTimer::timeout, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* question = qobject_cast<QMessageBox*>(widget); question != nullptr && question->isVisible())
                    if (QAbstractButton* yes = question->button(QMessageBox::Yes))
                        QTest::mouseClick(yes, Qt::LeftButton);
        });
        replaceYes.start();
        boxes.shown.clear();
    }
    // The entry of the menus chosen with the mouse, the file dialog it opens answered with path and
    // the export options that follow, when asked, with OK.
    void SaveWithDialog(QAction* entry, const QString& path, bool options = false)
    {
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("refused_saves_dialog"), dialog);
        if (options)
            MainWindowScreen::AnswerImportOptions(true, optionsShot, optionsScale,
                                                  QStringLiteral("refused_saves_options"));
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
        QTest::qWait(50);
    }
    // The garment's fabric saved with the Save button of the fabric page its row of the object
    // browser shows, the file dialog answered with path.
    void SaveFabric(const QString& path)
    {
        Fabric* fabric = editor->patterns.front()->GetFabric();
        ASSERT_NE(fabric, nullptr);
        FabricItemWidget* row = FabricRow(fabric);
        ASSERT_NE(row, nullptr) << "the fabric's row shows";
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
        ASSERT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); })) << "the fabric page";
        ScrollTo(page->saveButton);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("refused_saves_fabric_dialog"), dialog);
        QTest::mouseClick(page->saveButton, Qt::LeftButton);
        QTest::qWait(50);
    }
    // The boxes shown since the last clear that are not in words alone: a warning that offers the
    // support page, or a problem report.
    QStringList NotInWords() const
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            if (shown.request.boxType == MessageBoxType::WarningReport ||
                shown.request.boxType == MessageBoxType::ProblemReport ||
                shown.request.boxType == MessageBoxType::ReportAndQuit || shown.request.coded)
                texts << QStringLiteral("(type %1) ").arg(shown.request.boxType) + shown.request.text;
        return texts;
    }
    bool Told(const QString& part) const
    {
        for (const auto& shown : boxes.shown)
            if (shown.request.text.contains(part))
                return true;
        return false;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts << shown.request.text;
        return texts;
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    QTimer replaceYes;
    QImage optionsShot;
    double optionsScale = 0.;
};

// Each writer saves its file on the disk once; then the disk refuses, read-only or full, and each
// saves again: every file stays byte for byte, nothing half-written is left, the cause is told in
// words alone and no bug report is written. The project's refusal is shown in the program's own
// box: its text names the cause, its one button is OK.
TEST_F(RefusedSaves, ASaveTheDiskRefusesIsToldInWordsAndKeepsTheOldFiles)
{
    for (const RefusingDisk::Kind kind : {RefusingDisk::Kind::ReadOnly, RefusingDisk::Kind::Full}) {
        SCOPED_TRACE(kind == RefusingDisk::Kind::ReadOnly ? "read-only" : "full");
        RefusingDisk disk(kind);
        if (!disk.Usable()) {
            std::cout << "skipped: " << disk.Reason().toStdString() << '\n';
            continue;
        }
        if (start == nullptr) {
            ASSERT_NO_FATAL_FAILURE(StartWithAvatarAndPiece());
        }
        const QString garment = disk.Path(QStringLiteral("coat.zpac"));
        const QString project = disk.Path(QStringLiteral("scene.ZPrj"));
        const struct
        {
            const char* what;
            std::function<void()> first;
            std::function<void()> again;
        } writers[] = {
            {"the garment, File > Save Garment", [&] { SaveWithDialog(window->ui.action_FileSaveCloth, garment); },
             [&] { SaveWithDialog(window->ui.action_FileSaveCloth, garment); }},
            {"the project, File > Save Project", [&] { SaveWithDialog(window->ui.actionSave_Project, project); },
             [&] { SaveWithDialog(window->ui.actionSave_Project, project); }},
            {"the avatar, File > Save Avatar",
             [&] { SaveWithDialog(window->ui.action_FileSaveAvatar, disk.Path(QStringLiteral("body.avt"))); },
             [&] { SaveWithDialog(window->ui.action_FileSaveAvatar, disk.Path(QStringLiteral("body.avt"))); }},
            {"the outlines, File > Export > DXF",
             [&] { SaveWithDialog(window->ui.action_ExportDXF, disk.Path(QStringLiteral("outlines.dxf"))); },
             [&] { SaveWithDialog(window->ui.action_ExportDXF, disk.Path(QStringLiteral("outlines.dxf"))); }},
            {"the meshes, File > Export > OBJ",
             [&] { SaveWithDialog(window->ui.action_ExportOBJ, disk.Path(QStringLiteral("mesh.obj")), true); },
             [&] { SaveWithDialog(window->ui.action_ExportOBJ, disk.Path(QStringLiteral("mesh.obj")), true); }},
            {"the scene, File > Export > FBX",
             [&] { SaveWithDialog(window->ui.action_ExportFBX, disk.Path(QStringLiteral("mesh.fbx")), true); },
             [&] { SaveWithDialog(window->ui.action_ExportFBX, disk.Path(QStringLiteral("mesh.fbx")), true); }},
            {"the fabric, the fabric page's Save", [&] { SaveFabric(disk.Path(QStringLiteral("cloth.zfab"))); },
             [&] { SaveFabric(disk.Path(QStringLiteral("cloth.zfab"))); }},
        };
        QStringList written;
        for (const auto& writer : writers) {
            boxes.shown.clear();
            writer.first();
            const QStringList now = Names(disk.Path(QString()));
            EXPECT_GT(now.size(), written.size())
                << writer.what << " wrote its file: " << Texts().join('|').toStdString();
            written = now;
        }
        // A second piece: what the refused saves would write differs from what is there.
        DrawRectangle(QPoint(sheet->width() / 8, sheet->height() / 8), QPoint(sheet->width() / 5, sheet->height() / 5));
        const std::map<QString, QByteArray> before = disk.Files();
        ASSERT_TRUE(disk.Refuse());
        for (const auto& writer : writers) {
            SCOPED_TRACE(writer.what);
            boxes.shown.clear();
            const VeliraTest::BugReportsSince reports;
            const bool ownBox = QString::fromLatin1(writer.what).startsWith(QLatin1String("the project"));
            if (!ownBox) {
                writer.again();
            } else {
                // The program's own box, as the screen shows it.
                DialogMessageBoxService dialogs;
                VeliraTest::InstalledMessageBoxService installed(dialogs);
                QStringList seen;
                QImage shot;
                int buttonsShown = 0;
                MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen, [&](DialogMessageBox* box) {
                    shot = WidgetShots::Grab(box, QStringLiteral("refused_save_box"));
                    for (QAbstractButton* button : box->buttonBox->buttons())
                        buttonsShown += button->isVisible() ? 1 : 0;
                });
                writer.again();
                installed.PutBack();
                ASSERT_EQ(seen.size(), 2) << seen.join('|').toStdString();
                EXPECT_TRUE(seen[0].startsWith(QStringLiteral("Failed to save ZPRJ file : ") + project))
                    << seen[0].toStdString();
                EXPECT_TRUE(seen[0].contains(disk.Cause())) << seen[0].toStdString();
                EXPECT_EQ(seen[1].toStdString(), "OK") << "no REPORT button";
                EXPECT_EQ(buttonsShown, 1);
                ASSERT_FALSE(shot.isNull());
                EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 3) << "the box is drawn";
            }
            if (!ownBox) {
                EXPECT_TRUE(Told(disk.Cause())) << Texts().join('|').toStdString();
                EXPECT_TRUE(NotInWords().isEmpty()) << NotInWords().join('|').toStdString();
            }
            EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
            EXPECT_TRUE(disk.Files() == before)
                << "every file as it was: " << Names(disk.Path(QString())).join(' ').toStdString();
        }
        EXPECT_TRUE(window->IsModified()) << "the work is still to be saved";
    }
}

// File > Export > FBX into a folder holding a picture of the user's under the name of a picture of
// the garment's fabric: the export asks, the user says yes, and the disk refuses the FBX file
// part-way, at the flush or at the rename. The user's picture stays byte for byte, no FBX file is
// written, nothing half-written is left, and the cause is told in words; with room, the export
// writes both.
TEST_F(RefusedSaves, AnFbxExportThatFailsAfterItsPicturesLeavesTheUsersPictureAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(StartWithAvatarAndPiece());
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("fabrics")) &&
                QDir(folder.path()).mkpath(QStringLiteral("out")));
    QImage denim(16, 16, QImage::Format_RGB32);
    denim.fill(Qt::darkBlue);
    const QString source = folder.filePath(QStringLiteral("fabrics/denim.png"));
    ASSERT_TRUE(denim.save(source));
    ChooseFabricPicture(editor->patterns.front()->GetFabric(), source);
    const QString users = folder.filePath(QStringLiteral("out/denim.png"));
    ASSERT_TRUE(VeliraTest::WriteAll(users, "the user's own picture"));
    const QString fbx = folder.filePath(QStringLiteral("out/scene.fbx"));

    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        boxes.shown.clear();
        const VeliraTest::BugReportsSince reports;
        {
            const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("scene.fbx")));
            SaveWithDialog(window->ui.action_ExportFBX, fbx, true);
            EXPECT_EQ(fault.Hits(), 1);
        }
        EXPECT_TRUE(Told(QStringLiteral("denim.png"))) << "the user was asked: " << Texts().join('|').toStdString();
        EXPECT_TRUE(Told(QString::fromLatin1(cause))) << Texts().join('|').toStdString();
        EXPECT_TRUE(NotInWords().isEmpty()) << NotInWords().join('|').toStdString();
        EXPECT_EQ(reports.New(), QStringList());
        EXPECT_EQ(VeliraTest::ReadAll(users), QByteArray("the user's own picture")) << "the user's picture stays";
        EXPECT_EQ(Names(folder.filePath(QStringLiteral("out"))).join(' ').toStdString(), "denim.png");
    }
    boxes.shown.clear();
    SaveWithDialog(window->ui.action_ExportFBX, fbx, true);
    EXPECT_TRUE(Told(QStringLiteral("Exported to"))) << Texts().join('|').toStdString();
    EXPECT_EQ(QImage(users).size(), QSize(16, 16)) << "replaced with the user's yes, once the export went through";
    EXPECT_EQ(Names(folder.filePath(QStringLiteral("out"))).join(' ').toStdString(), "denim.png scene.fbx");
}

} // namespace refused_saves_test
