// The colour slot and the texture slot of the property pages: the swatch shows its colour opaque,
// a press runs the colour dialog with a live preview, OK keeps and Cancel restores the colour; the
// texture slot asks for an image file with the 3D view's timer stopped meanwhile.
#include "support/WidgetShots.h"

#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLEditColor.h"
#include "ui/widgets/VLEditImage.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Velira;
using namespace WidgetShots;

namespace {

// Each test gets a fresh page holding one swatch, built in SetUp and shown before the test body
// runs. Tests either set colours on the swatch directly or go through PressSwatchAndThen, which
// opens the real dialog and hands it to the test's steps. A signal spy made after the starting
// colour is set counts just what the dialog causes.
class EditColor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(paletteFolder.isValid());
        // Written before the swatch is built, so that nothing the swatch or its dialog does can
        // meet an earlier palette folder setting.
        QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
            .setValue(QStringLiteral("CustomPaletteFolderPath"), paletteFolder.path() + QLatin1Char('/'));
        page.resize(240, 60);
        auto* layout = new QVBoxLayout(&page);
        swatch = new VLEditColor(QStringLiteral("Colour"), &page);
        layout->addWidget(swatch);
        page.setStyleSheet(QStringLiteral("QWidget {background: #303030; color: #d0d0d0;}"));
        page.move(60, 60);
        page.show();
        // Grabs and simulated presses need a window that is really on screen, so the test stops
        // here if the page never shows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // Presses the swatch; while the dialog runs, drives it with the given steps.
    void PressSwatchAndThen(const std::function<void(VLColorPalette*)>& steps)
    {
        bool ran = false;
        // The timer has to be armed before the press: the press runs the modal dialog and returns
        // only once that dialog has closed. The steps therefore run inside the dialog's own event
        // loop, and they must end by closing it.
        QTimer::singleShot(100, [&] {
            VLColorPalette* dialog = swatch->GetOpenDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isModal());
            steps(dialog);
            ran = true;
        });
        QTest::mousePress(swatch->ui.lbNormal, Qt::LeftButton);
        QTest::mouseRelease(swatch->ui.lbNormal, Qt::LeftButton);
        // Without this check a press that opened no dialog would skip all expectations in the
        // steps and the test would still pass.
        EXPECT_TRUE(ran);
        EXPECT_EQ(swatch->GetOpenDialog(), nullptr);
    }

    // Finds the button by its object name, not its caption. Clicking OkButton or CancelButton
    // closes the dialog and so lets the press in PressSwatchAndThen return.
    static void Click(VLColorPalette* dialog, const char* button)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    // Declared before the page, so it is destroyed after it: the folder still exists while the
    // swatch goes away.
    QTemporaryDir paletteFolder;
    QWidget page;
    // Owned by the page as its child.
    VLEditColor* swatch = nullptr;
};

TEST_F(EditColor, ShowsColoursOpaqueAndIgnoresInvalidOnes)
{
    QSignalSpy changed(swatch, &VLEditColor::colorChanged);
    // Alpha 40 goes in and 255 comes out, both in the signal and from GetColor.
    swatch->SetColor(QColor(30, 120, 200, 40));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(30, 120, 200, 255));
    EXPECT_EQ(swatch->GetColor(), QColor(30, 120, 200, 255));
    // A default QColor is invalid: it must neither replace the colour nor emit, so the count stays
    // at 1.
    swatch->SetColor(QColor());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(swatch->GetColor(), QColor(30, 120, 200));
    EXPECT_EQ(swatch->ui.lbColorName->text(), QStringLiteral("Colour"));

    const QImage image = Grab(&page, QStringLiteral("colour-slot"));
    EXPECT_EQ(image.size(), page.size());
    const QRect well = AreaIn(&page, swatch->ui.lbNormal);
    // Four fifths of the well must be near the colour, which leaves room for a border. Multiplying
    // before dividing matters in integers: 8 / 10 on its own would be 0.
    EXPECT_GT(PixelsNear(image, well, QColor(30, 120, 200)), well.width() * well.height() * 8 / 10);
    EXPECT_GT(DistinctColours(image, AreaIn(&page, swatch->ui.lbColorName)), 2); // the caption is drawn
}

TEST_F(EditColor, OkKeepsThePickedColourAfterALivePreview)
{
    swatch->SetColor(Qt::red);
    QSignalSpy changed(swatch, &VLEditColor::colorChanged);
    PressSwatchAndThen([&](VLColorPalette* dialog) {
        EXPECT_EQ(dialog->GetCurrentColor(), QColor(Qt::red));
        dialog->SetCurrentColor(QColor(0, 128, 0), QString());
        ASSERT_EQ(changed.count(), 1); // the live preview
        EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(0, 128, 0));
        // During the preview the two disagree on purpose: listeners have already been told green,
        // while GetColor still answers red.
        EXPECT_EQ(swatch->GetColor(), QColor(Qt::red)); // the swatch waits for OK
        Click(dialog, "OkButton");
    });
    EXPECT_TRUE(swatch->IsAccepted());
    EXPECT_EQ(swatch->GetColor(), QColor(0, 128, 0));
    // One signal from the preview and two more from OK, all carrying the same green, so a listener
    // must cope with being told the same colour again.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(changed.at(2).at(0).value<QColor>(), QColor(0, 128, 0));
}

TEST_F(EditColor, CancelHandsBackTheColourItOpenedOn)
{
    swatch->SetColor(Qt::blue);
    QSignalSpy changed(swatch, &VLEditColor::colorChanged);
    PressSwatchAndThen([&](VLColorPalette* dialog) {
        dialog->SetCurrentColor(QColor(250, 250, 0), QString());
        Click(dialog, "CancelButton");
    });
    EXPECT_FALSE(swatch->IsAccepted());
    EXPECT_EQ(swatch->GetColor(), QColor(Qt::blue));
    // The preview's yellow, then blue again: a listener that applied the preview is put back by
    // the second signal.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(Qt::blue));
    // The dialog's later colours no longer reach the slot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The search is by type among all descendants, so null shows that the dialog was destroyed and
    // not merely hidden.
    EXPECT_EQ(swatch->findChild<VLColorPalette*>(), nullptr);
}

TEST_F(EditColor, DisabledSwatchAndCaptionIgnorePresses)
{
    swatch->SetColor(Qt::blue);
    QSignalSpy changed(swatch, &VLEditColor::colorChanged);
    swatch->setEnabled(false);
    QTest::mouseClick(swatch->ui.lbNormal, Qt::LeftButton);
    // Enabled again first, so that the next click tests the caption itself and not the disabled
    // state.
    swatch->setEnabled(true);
    QTest::mouseClick(swatch->ui.lbColorName, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(swatch->findChild<VLColorPalette*>(), nullptr);
}

TEST_F(EditColor, ArrowLabelsOpenAndCloseSubItems)
{
    VLEditColor kinded(QString(), 3, nullptr);
    QLabel open;
    open.setObjectName(QStringLiteral("lbOpen"));
    QLabel close;
    close.setObjectName(QStringLiteral("lbClose"));
    // The labels are not children of the slot; the filter is installed by hand, and their object
    // names are what tells opening from closing.
    open.installEventFilter(&kinded);
    close.installEventFilter(&kinded);
    QSignalSpy shown(&kinded, &VLEditColor::ColorSubItemShow);
    QSignalSpy palette(&kinded, &VLEditColor::ShowPalette);
    QTest::mouseClick(&open, Qt::LeftButton);
    QTest::mouseClick(&close, Qt::LeftButton);
    ASSERT_EQ(shown.count(), 2);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_FALSE(shown.at(1).at(0).toBool());
    // Two clicks give two ColorSubItemShow signals, true then false, but a single ShowPalette,
    // which carries the kind given to the constructor.
    ASSERT_EQ(palette.count(), 1);
    EXPECT_EQ(palette.at(0).at(0).value<ColorType>(), static_cast<ColorType>(3));
}

// Counts what the texture slot asks of the main frame around its file dialog.
class CountingMainFrame : public MainFrameBase
{
public:
    void ReleaseViewInteraction() override { ++released; }
    void StopView3DTimer() override { ++stopped; }
    void ResumeView3DTimer() override { ++resumed; }
    int released = 0;
    int stopped = 0;
    int resumed = 0;
};

// Answers the next file dialog: types the name and presses Return, or Escape for an empty name.
void AnswerFileDialog(const QString& name, QString* startFolder)
{
    // This only arms a timer and returns, so it must be called before the click that opens the
    // dialog. The name is captured by value for that reason, while startFolder must point to
    // something that outlives the dialog.
    QTimer::singleShot(300, [name, startFolder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *startFolder = dialog->directory().absolutePath();
        if (name.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // The object name Qt gives the name field inside its own file dialog; a native dialog
        // would have no such child.
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(name);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
}

TEST(EditImage, OpensAnImageWithTheViewTimerStoppedAndFallsBackForTheStartFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.path() + QStringLiteral("/weave.png");
    // The file has to exist, since an open dialog does not accept a missing one.
    QImage(8, 8, QImage::Format_RGB32).save(image);
    CountingMainFrame mainFrame;
    ScopedService<MainFrameBase> frameSlot(&mainFrame);
    // Widgets' file dialogs, not the desktop's, so the test can answer them.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);

    VLEditImage slot(QStringLiteral("Texture"), nullptr);
    slot.move(60, 200);
    slot.resize(200, 23);
    slot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slot));
    QSignalSpy chosen(&slot, &VLEditImage::ImageChanged);

    // Cancelled: nothing reported, the button unchecked, the timer back on.
    WritePathSetting(QStringLiteral("LastLoadedTextureImageFilePath"), folder.path());
    QString start;
    AnswerFileDialog(QString(), &start);
    QTest::mouseClick(slot.ui.btModif, Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(slot.ui.btModif->isChecked());
    EXPECT_EQ(mainFrame.stopped, 1);
    // The timer is resumed on the cancelled path as well; a missed resume would leave the 3D view
    // stopped.
    EXPECT_EQ(mainFrame.resumed, 1);
    EXPECT_EQ(mainFrame.released, 2);
    EXPECT_EQ(start, QDir(folder.path()).absolutePath());

    // A press on the thumbnail opens it too; the chosen file is reported by its full path.
    AnswerFileDialog(image, &start);
    QTest::mouseClick(slot.ui.lbModif, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), image);
    EXPECT_EQ(mainFrame.resumed, 2);

    // A disabled thumbnail does nothing.
    slot.ui.lbModif->setEnabled(false);
    // No answer is armed here, and the unchanged stop count shows that no dialog was opened.
    QTest::mouseClick(slot.ui.lbModif, Qt::LeftButton);
    EXPECT_EQ(mainFrame.stopped, 2);
    slot.ui.lbModif->setEnabled(true);

    // The start folder: the one of the slot's own last picture while that file is there, else the
    // one a picture was last chosen from, else the program's asset folder.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString otherImage = other.path() + QStringLiteral("/plain.png");
    QImage(8, 8, QImage::Format_RGB32).save(otherImage);
    AnswerFileDialog(otherImage, &start);
    QTest::mouseClick(slot.ui.btModif, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(QDir(slot.StartFolder()).absolutePath(), QDir(other.path()).absolutePath())
        << "the folder last chosen from";
    // Set directly to make the two sources differ: the slot's own picture lies in one folder, the
    // remembered setting names the other.
    slot.chosenPath = image;
    EXPECT_EQ(QDir(slot.StartFolder()).absolutePath(), QDir(folder.path()).absolutePath())
        << "the folder of the slot's own picture";
    ASSERT_TRUE(QFile::remove(image));
    EXPECT_EQ(QDir(slot.StartFolder()).absolutePath(), QDir(other.path()).absolutePath())
        << "the slot's own picture is gone";
    // The slot's own picture is already deleted, so with this folder missing too, only the asset
    // folder is left.
    WritePathSetting(QStringLiteral("LastLoadedTextureImageFilePath"), folder.path() + QStringLiteral("/gone/"));
    EXPECT_EQ(slot.StartFolder(), GetAssetFolderPath()) << "a folder that is gone";
    WritePathSetting(QStringLiteral("LastLoadedTextureImageFilePath"), QString());
    EXPECT_EQ(slot.StartFolder(), GetAssetFolderPath()) << "none remembered";

    QPixmap thumbnail(32, 32);
    thumbnail.fill(QColor(220, 60, 160));
    slot.SetThumbnail(&thumbnail);
    const QImage shot = Grab(&slot, QStringLiteral("texture-slot"));
    EXPECT_EQ(shot.size(), slot.size());
    // 61 * 19 * 8 / 10 is 927 pixels. The slot is 23 high, so a 32 pixel wide thumbnail drawn
    // unscaled could cover at most 32 * 23 = 736; passing means it was stretched across the label.
    EXPECT_GT(PixelsNear(shot, AreaIn(&slot, slot.ui.lbModif), QColor(220, 60, 160)), 61 * 19 * 8 / 10);
    // Null is a valid argument and clears the picture.
    slot.SetThumbnail(nullptr);
    EXPECT_TRUE(slot.ui.lbModif->pixmap().isNull());
}

} // namespace
