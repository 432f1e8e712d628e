// The button preset maker as a person reaches and uses it: Ctrl+Shift+Alt+B in the 3D window opens
// it over the main window; the type buttons switch its rows, title, name and scale; its files are
// chosen through real file dialogs; Create asks for the target through the save dialog and writes a
// style file that the program reads back with its model or picture, its thumbnail and its map.
#include "AvatarEditorWindow.h"

#include "support/FileDialogAnswer.h"
#include "support/NamingDialog.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "ui/widgets/TitleBar.h"
#include "ui/dialogs/DialogCreateBTNPreset.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>

#include <functional>

using namespace Velira;

namespace ButtonPresetMakerTestDetail {

// Cancels the next file dialog that comes up, as a person pressing Escape; counts those it saw.
class FileDialogCancel
{
public:
    FileDialogCancel()
    {
        poll.setInterval(25);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                dialog != nullptr && dialog->isVisible()) {
                ++seen;
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        poll.start();
    }
    int seen = 0;

private:
    QTimer poll;
};

class ButtonPresetMaker : public AvatarEditorWindow::Fixture
{
protected:
    void SetUp() override
    {
        AvatarEditorWindow::Fixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
        for (const char* key : {"CurrentBTNFilePath", "CurrentBTHFilePath"})
            store.remove(QLatin1String(key));
    }
    // Presses Ctrl+Shift+Alt+B over the 3D window and hands the maker to action once it shows;
    // the title bar's close button closes it afterwards.
    void WithMaker(std::function<void(DialogCreateBTNPreset&)> action)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            DialogCreateBTNPreset* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                dialog = qobject_cast<DialogCreateBTNPreset*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }));
            action(*dialog);
            ran = true;
            auto* close = dialog->GetTitleBar()->findChild<QToolButton*>();
            ASSERT_NE(close, nullptr);
            QTest::mouseClick(close, Qt::LeftButton);
        });
        QWidget* view = window->view3DWidget;
        view->setFocus();
        QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    static void Choose(QAbstractButton* button, const QString& path)
    {
        VeliraTest::FileDialogAnswer answer(path);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_GE(answer.answered, 1);
    }
    // Create, with the save dialog answered by target; the dialog's filter is given back.
    static QString Create(DialogCreateBTNPreset& maker, const QString& target)
    {
        VeliraTest::NamingDialog naming(target);
        QTest::mouseClick(maker.pushButtonCreate, Qt::LeftButton);
        EXPECT_EQ(naming.requests.size(), 1u);
        return naming.requests.empty() ? QString() : naming.requests[0].filter;
    }
    QString Picture(const char* name, QColor colour, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }
    static QStringList Texts(const VeliraTest::RecordingMessageBoxService& boxes)
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts << shown.request.text;
        return texts;
    }

    QTemporaryDir folder;
};

} // namespace ButtonPresetMakerTestDetail

using namespace ButtonPresetMakerTestDetail;

// The maker opens on the button rows; the type buttons switch rows, title, name and scale (what
// was typed is replaced), a cancelled OBJ pick leaves "NULL", and Create without an OBJ says so
// before any save dialog.
TEST_F(ButtonPresetMaker, TheTypesSwitchItsRowsAndAButtonNeedsAnObj)
{
    VeliraTest::RecordingMessageBoxService boxes;
    WithMaker([&](DialogCreateBTNPreset& maker) {
        EXPECT_EQ(maker.GetTitle(), QStringLiteral("Create Button File"));
        EXPECT_TRUE(maker.buttonHeadWidget->isVisible());
        EXPECT_FALSE(maker.buttonHoleWidget->isVisible());
        EXPECT_EQ(maker.lineEditName->text(), QStringLiteral("Custom Button"));
        EXPECT_DOUBLE_EQ(maker.doubleSpinBoxScale->value(), 2.0);
        EXPECT_DOUBLE_EQ(maker.doubleSpinBoxScale->minimum(), 1.0);
        const QImage shot = WidgetShots::Grab(&maker, QStringLiteral("button_preset_maker"));
        EXPECT_GE(shot.width(), 300);
        EXPECT_GE(shot.height(), 250);
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 4);

        struct Step
        {
            QRadioButton* click;
            const char* title;
            const char* name;
            double scale;
            bool buttonRows;
        } steps[] = {
            {maker.radioButtonButtonHole, "Create Buttonhole File", "Custom Buttonhole", 2.3, false},
            {maker.radioButtonButtonHead, "Create Button File", "Custom Button", 2.0, true},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.title);
            maker.lineEditName->setText(QStringLiteral("typed"));
            maker.doubleSpinBoxScale->setValue(7.0);
            QTest::mouseClick(step.click, Qt::LeftButton, {}, QPoint(6, step.click->height() / 2));
            EXPECT_EQ(maker.GetTitle(), QString::fromLatin1(step.title));
            EXPECT_EQ(maker.lineEditName->text(), QString::fromLatin1(step.name));
            EXPECT_DOUBLE_EQ(maker.doubleSpinBoxScale->value(), step.scale);
            EXPECT_EQ(maker.buttonHeadWidget->isVisible(), step.buttonRows);
            EXPECT_EQ(maker.buttonHoleWidget->isVisible(), !step.buttonRows);
        }

        {
            FileDialogCancel cancel;
            QTest::mouseClick(maker.toolButtonImportOBJ, Qt::LeftButton);
            EXPECT_EQ(cancel.seen, 1);
        }
        EXPECT_EQ(maker.textBrowserOBJ->toPlainText(), QStringLiteral("NULL"));
        EXPECT_EQ(maker.GetObjPath(), QStringLiteral("NULL"));

        VeliraTest::NamingDialog noSaveDialog(folder.filePath(QStringLiteral("never")));
        QTest::mouseClick(maker.pushButtonCreate, Qt::LeftButton);
        EXPECT_TRUE(noSaveDialog.requests.empty());
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Invalid OBJ file path.")});
    });
}

// A button file from an OBJ and a thumbnail, a buttonhole file from a picture and a map, and an OBJ
// that is no mesh: each result is told, the suffix rule applied, the folder remembered and the file
// recorded as the library's current one; the files read back as the styles that were made.
TEST_F(ButtonPresetMaker, CreateWritesStyleFilesThatReadBack)
{
    const QString model = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/trim/button-round.obj"));
    const QString thumbnail = Picture("thumb.png", QColor(20, 160, 90), QSize(37, 37));
    const QString hole = Picture("hole.png", QColor(240, 240, 240), QSize(40, 10));
    const QString map = Picture("map.png", QColor(10, 10, 10), QSize(40, 10));
    const QString notAMesh = folder.filePath(QStringLiteral("notes.obj"));
    {
        QFile file(notAMesh);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# no vertices here\n");
    }
    const QString made = folder.filePath(QStringLiteral("made"));
    const QString holeFile = folder.filePath(QStringLiteral("hole.BTH"));
    const QString failed = folder.filePath(QStringLiteral("failed.txt"));
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    VeliraTest::RecordingMessageBoxService boxes;
    WithMaker([&](DialogCreateBTNPreset& maker) {
        Choose(maker.toolButtonImportOBJ, model);
        EXPECT_EQ(maker.textBrowserOBJ->toPlainText(), model);
        Choose(maker.pushButtonThumbnail, thumbnail);
        EXPECT_FALSE(maker.pushButtonThumbnail->icon().isNull());
        maker.lineEditName->setText(QStringLiteral("Round"));
        EXPECT_EQ(Create(maker, made), QStringLiteral("BTN Files (*.btn)"));
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Button successfully created.")});
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::ButtonStyle).path, made + ".btn");

        QTest::mouseClick(maker.radioButtonButtonHole, Qt::LeftButton, {}, QPoint(6, 8));
        Choose(maker.toolButtonLoadButtonHoleImage, hole);
        Choose(maker.toolButtonButtonHoleMap, map);
        EXPECT_NE(maker.buttonHoleImagePath->pixmap().size(), QSize(0, 0));
        boxes.shown.clear();
        EXPECT_EQ(Create(maker, holeFile), QStringLiteral("BTH Files (*.bth)"));
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Buttonhole successfully created.")});
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::ButtonHoleStyle).path, holeFile);

        // A model that is no mesh is refused by the writer; the target's folder is still kept.
        store.remove(QStringLiteral("CurrentBTNFilePath"));
        QTest::mouseClick(maker.radioButtonButtonHead, Qt::LeftButton, {}, QPoint(6, 8));
        Choose(maker.toolButtonImportOBJ, notAMesh);
        boxes.shown.clear();
        Create(maker, failed);
        EXPECT_TRUE(Texts(boxes).contains(QStringLiteral("Failed to create Button."))) << Texts(boxes).join('|').toStdString();
    });
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("CurrentBTHFilePath")).toString(), folder.path() + QLatin1Char('/'));
    EXPECT_EQ(store.value(QStringLiteral("CurrentBTNFilePath")).toString(), folder.path() + QLatin1Char('/'));
    // "failed.txt" ends in another suffix: ".btn" is appended, and nothing was written.
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::ButtonStyle).path, failed + ".btn");
    EXPECT_FALSE(QFileInfo::exists(failed + ".btn"));

    bool loaded = false;
    const ButtonHeadStyle button(made + ".btn", false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(button.name, QStringLiteral("Round"));
    EXPECT_NE(button.modelShape, nullptr);
    EXPECT_FALSE(button.simulationPositions.empty());
    ASSERT_EQ(button.thumbnail.size(), QSize(37, 37));
    EXPECT_EQ(button.thumbnail.pixelColor(5, 5), QColor(20, 160, 90));

    loaded = false;
    const ButtonHoleStyle readHole(holeFile, false, 0u, loaded, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(readHole.name, QStringLiteral("Custom Buttonhole"));
    EXPECT_FLOAT_EQ(readHole.naturalWidth, 2.3f);
    ASSERT_NE(readHole.printTexture, nullptr);
    EXPECT_FLOAT_EQ(readHole.printTexture->width, 40.f);
    EXPECT_FLOAT_EQ(readHole.printTexture->height, 10.f);
    EXPECT_EQ(QFileInfo(readHole.holeMapFile).fileName(), QStringLiteral("map.png"));
    EXPECT_TRUE(QFileInfo::exists(readHole.holeMapFile));
}

// A buttonhole picture and map far wider or taller than the dialog show in their rows scaled to
// fit, whole and at their own proportions; the dialog keeps its size and stays on the screen.
TEST_F(ButtonPresetMaker, ALargePictureShowsScaledInItsRowAndTheDialogKeepsItsSize)
{
    const QString wide = Picture("wide.png", QColor(220, 30, 30), QSize(8192, 1024));
    const QString tall = Picture("tall.png", QColor(30, 30, 220), QSize(1024, 8192));
    VeliraTest::RecordingMessageBoxService boxes;
    WithMaker([&](DialogCreateBTNPreset& maker) {
        QTest::mouseClick(maker.radioButtonButtonHole, Qt::LeftButton, {}, QPoint(6, 8));
        QTest::qWait(50);
        const QSize before = maker.size();
        const struct
        {
            QToolButton* pick;
            QLabel* row;
            QString picture;
            QColor colour;
            double aspect;
        } rows[] = {{maker.toolButtonLoadButtonHoleImage, maker.buttonHoleImagePath, wide, QColor(220, 30, 30), 8.0},
                    {maker.toolButtonButtonHoleMap, maker.buttonHoleMapPath, tall, QColor(30, 30, 220), 0.125}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.row->objectName().toStdString());
            Choose(row.pick, row.picture);
            QTest::qWait(50);
            EXPECT_EQ(maker.size(), before) << "the dialog keeps its size";
            EXPECT_TRUE(maker.screen()->availableGeometry().contains(maker.frameGeometry()));
            const QPixmap shown = row.row->pixmap();
            ASSERT_FALSE(shown.isNull());
            EXPECT_LE(shown.width(), row.row->contentsRect().width());
            EXPECT_LE(shown.height(), row.row->contentsRect().height());
            EXPECT_NEAR(double(shown.width()) / shown.height(), row.aspect, row.aspect * 0.1);
            const QImage onScreen = WidgetShots::Grab(row.row, QStringLiteral("button_preset_maker_large_picture"));
            int painted = 0;
            for (int y = 0; y < onScreen.height(); ++y)
                for (int x = 0; x < onScreen.width(); ++x)
                    painted += onScreen.pixelColor(x, y) == row.colour ? 1 : 0;
            EXPECT_GT(painted, 20) << "the picture shows in its row";
        }
    });
    EXPECT_TRUE(boxes.shown.empty());
}
