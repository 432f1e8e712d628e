// Pictures of the 3D window that the started program writes to files, taken through the menus as a
// person takes them and read back from the files: a turntable video, read with OpenCV as the video
// tests read it and played through by FFmpeg, and the Multiview print, printed to a PDF file whose
// page picture is read back.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/scene/shape/MatMesh.h"
#include "support/FfprobeRead.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/DialogVideoCapture.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/VideoObject.h"
#include "ui/widgets/VLStatusBar.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImageReader>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace started_program_capture_test {

// The figure's pixels in the picture's middle half of columns, above its middle row (the floor's
// grid runs in below and at the sides as the view turns): those that differ from the backdrop, whose colour the top
// left corner shows, by more than the backdrop's own shading.
std::vector<QPoint> FigurePixels(const QImage& image)
{
    std::vector<QPoint> figure;
    const QColor backdrop = image.pixelColor(2, 2);
    for (int y = 0; y < image.height() / 2; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - backdrop.red()) > 24 || std::abs(p.green() - backdrop.green()) > 24 ||
                std::abs(p.blue() - backdrop.blue()) > 24)
                figure.emplace_back(x, y);
        }
    return figure;
}

// The mean column of those pixels, -1 without any.
double FigureColumn(const std::vector<QPoint>& figure)
{
    double sum = 0.;
    for (const QPoint& p : figure)
        sum += p.x();
    return figure.empty() ? -1. : sum / double(figure.size());
}

// The pixels at least as bright as the value in every channel: the avatar's white against the
// window's dark backdrop.
int BrightPixels(const QImage& image, int value = 200)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) >= value && qGreen(p) >= value && qBlue(p) >= value ? 1 : 0;
        }
    return count;
}

// The frames of a video file, as OpenCV reads them.
std::vector<QImage> VideoFrames(const QString& path)
{
    std::vector<QImage> frames;
    cv::VideoCapture reader(QFile::encodeName(path).toStdString());
    cv::Mat picture;
    while (reader.isOpened() && reader.read(picture)) {
        QImage frame(picture.cols, picture.rows, QImage::Format_RGB32);
        for (int y = 0; y < picture.rows; ++y)
            for (int x = 0; x < picture.cols; ++x) {
                const cv::Vec3b bgr = picture.at<cv::Vec3b>(y, x);
                frame.setPixel(x, y, qRgb(bgr[2], bgr[1], bgr[0]));
            }
        frames.push_back(frame);
    }
    return frames;
}

// The frame size and count of a video file, as OpenCV reads it.
struct VideoShape
{
    QSize size;
    int frames = 0;
};

VideoShape ShapeOfVideo(const QString& path)
{
    VideoShape shape;
    cv::VideoCapture reader(QFile::encodeName(path).toStdString());
    cv::Mat picture;
    while (reader.isOpened() && reader.read(picture)) {
        shape.size = QSize(picture.cols, picture.rows);
        ++shape.frames;
    }
    return shape;
}

// The pixels of the editor's selection colour, yellow, or of its tint over the white garment: red
// and green well above blue. The backdrop is bluish grey, the avatar and the garment white.
int YellowPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::min(qRed(p), qGreen(p)) - qBlue(p) > 30 ? 1 : 0;
        }
    return count;
}

// The pixels of two pictures that differ at all; -1 for pictures of different sizes.
long long DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    return differing;
}

// The pictures a PDF file holds, as Qt's PDF writer puts them: image objects whose stream is
// compressed with zlib (raw RGB samples) or is a JPEG file.
std::vector<QImage> PdfPictures(const QString& path)
{
    std::vector<QImage> pictures;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pictures;
    const QByteArray pdf = file.readAll();
    const QRegularExpression number(QStringLiteral("/%1\\s+(\\d+)"));
    for (qsizetype at = pdf.indexOf("/Subtype /Image"); at >= 0; at = pdf.indexOf("/Subtype /Image", at + 1)) {
        const qsizetype open = pdf.lastIndexOf("<<", at);
        const qsizetype streamAt = pdf.indexOf("stream", at);
        if (open < 0 || streamAt < 0)
            continue;
        const QString dictionary = QString::fromLatin1(pdf.mid(open, streamAt - open));
        const auto value = [&](const char* key) {
            const QRegularExpressionMatch match =
                QRegularExpression(number.pattern().arg(QLatin1String(key))).match(dictionary);
            return match.hasMatch() ? match.captured(1).toInt() : -1;
        };
        const int width = value("Width");
        const int height = value("Height");
        qsizetype start = streamAt + 6;
        while (start < pdf.size() && (pdf[start] == '\r' || pdf[start] == '\n'))
            ++start;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (width <= 0 || height <= 0 || end < 0)
            continue;
        const QByteArray data = pdf.mid(start, end - start);
        if (dictionary.contains(QLatin1String("/DCTDecode"))) {
            pictures.push_back(QImage::fromData(data, "JPG").convertToFormat(QImage::Format_RGB32));
            continue;
        }
        if (!dictionary.contains(QLatin1String("/FlateDecode")) || !dictionary.contains(QLatin1String("/DeviceRGB")))
            continue;
        QByteArray samples(qsizetype(width) * height * 3, '\0');
        uLongf length = uLongf(samples.size());
        if (uncompress(reinterpret_cast<Bytef*>(samples.data()), &length,
                       reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size())) != Z_OK ||
            length != uLongf(samples.size()))
            continue;
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto* s = reinterpret_cast<const uchar*>(samples.constData()) + 3 * (qsizetype(y) * width + x);
                picture.setPixel(x, y, qRgb(s[0], s[1], s[2]));
            }
        pictures.push_back(picture);
    }
    return pictures;
}

class StartedProgramCapture : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        // The shipped avatar on the shipped backdrop.
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        PatternEditor* editor = nullptr;
        View2DWidget* sheet = nullptr;
        StartWithNewGarment(editor, sheet);
    }
    // File > Import > Collada with the mouse, loaded as the avatar.
    void ImportColladaAvatar(const QString& path) { ImportWithOptions(window->ui.action_ImportCollada, path); }
    // File > Video Capture > Turntable with the mouse, a take of the seconds started with START; the
    // capture dialog, and the preview once the take is recorded.
    void RecordTurntable(DialogVideoCapture*& capture, DialogPreviewWindow*& preview, double seconds = 1.0)
    {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionTurntable_Video_Capture);
        capture = window->videoCaptureDialog;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capture));
        capture->durationSpinBox->setValue(seconds);
        QTest::qWait(150);
        QTest::mouseClick(capture->startBtn, Qt::LeftButton);
        ASSERT_TRUE(capture->IsRecording());
        // The 3D window's own ticks record the turn; then the preview shows it.
        preview = window->videoPreviewWindow;
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }, 120000));
    }
};

// File > Video Capture > Turntable records one turn: the saved video's every frame shows the figure,
// which turns in its place, also an avatar standing away from the scene's middle; the save says
// where the video went.
TEST_F(StartedProgramCapture, TheTurntableVideoShowsTheFigureInEveryFrame)
{
    // The tube of the Blender fixture stands 3 m along X from the scene's middle; the view faces it.
    ImportColladaAvatar(
        QFileInfo(QStringLiteral("tests/fixtures/blender/tube-three-bones-moved.dae")).absoluteFilePath());
    ASSERT_NE(Library::GetAvatar().GetCurrentAvatarRoot(), nullptr);
    ExpectNoBox();

    DialogVideoCapture* capture = nullptr;
    DialogPreviewWindow* preview = nullptr;
    ASSERT_NO_FATAL_FAILURE(RecordTurntable(capture, preview));
    const VideoObject* take = window->GetVideoObject();
    ASSERT_NE(take, nullptr);
    ASSERT_EQ(take->cameras.size(), 30u) << "one turn of a second, thirty frames";
    const QSize said(capture->widthSpinBox->value(), capture->heightSpinBox->value());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("turn.avi"));
    QImage shot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("capture-turntable-save"), shot);
    QTest::mouseClick(preview->videoToolBar->widgetForAction(preview->saveAction), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, 120000));
    // The preview goes once the video is written; the save ends without a box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible(); }, 20000));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();

    const std::vector<QImage> frames = VideoFrames(path);
    ASSERT_EQ(frames.size(), 30u);
    SaveImage(frames[0], QStringLiteral("capture-turntable-first"));
    SaveImage(frames[15], QStringLiteral("capture-turntable-half"));
    const std::vector<QPoint> first = FigurePixels(frames[0]);
    ASSERT_GT(first.size(), 100u) << "the first frame shows the tube";
    const double column = FigureColumn(first);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<QPoint> figure = FigurePixels(frames[i]);
        EXPECT_GT(figure.size(), first.size() / 3) << "the tube is in the picture";
        EXPECT_NEAR(FigureColumn(figure), column, frames[i].width() * 0.05) << "it turns in its place";
    }
    boxes.shown.clear();

    // A person's player plays the same: FFmpeg decodes the turn's thirty frames, thirty a second at
    // the size the panel says, without a complaint.
    VELIRA_REQUIRE_FFPROBE();
    VeliraTest::FfprobeVideo video;
    QString why;
    ASSERT_TRUE(VeliraTest::ReadVideoWithFfprobe(path, video, why)) << why.toStdString();
    SCOPED_TRACE(testing::Message() << "ffprobe read " << video);
    EXPECT_EQ(video.errors.toStdString(), "");
    EXPECT_EQ(video.codecTag, QStringLiteral("XVID"));
    EXPECT_EQ(QSize(video.width, video.height), said);
    EXPECT_EQ(QSize(video.width, video.height), frames[0].size());
    EXPECT_NEAR(video.frameRate, 30., 1e-6);
    EXPECT_EQ(video.framesDecoded, 30);
    EXPECT_NEAR(video.duration, 1., 1e-3);
}

// File > Print > Multiview prints the 3D window's picture, drawn as a snapshot draws it: printed to
// a PDF file, the page's picture shows the avatar on the backdrop.
TEST_F(StartedProgramCapture, TheMultiviewPrintShowsThe3DWindowsPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("multiview.pdf"));
    QPrinter& printer = window->GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    bool answered = false;
    std::function<void()> print = [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            QTimer::singleShot(20, print);
            return;
        }
        Grab(dialog, QStringLiteral("capture-print-dialog"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QAbstractButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        answered = ok != nullptr;
        if (ok != nullptr)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            dialog->reject();
    };
    QTimer::singleShot(20, print);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionMulti_view_Print);
    ASSERT_TRUE(answered) << "the print dialog was answered";
    ASSERT_TRUE(QFileInfo(path).size() > 0);

    const std::vector<QImage> pictures = PdfPictures(path);
    ASSERT_EQ(pictures.size(), 1u) << "the page holds the window's picture";
    const QImage& page = pictures.front();
    SaveImage(page, QStringLiteral("capture-print-page"));
    EXPECT_NEAR(double(page.width()) / page.height(),
                double(window->view3DWidget->width()) / window->view3DWidget->height(), 0.02)
        << "the window's picture, its sides in the window's proportions";
    EXPECT_GT(DistinctColours(page, page.rect()), 100) << "no uniform page";
    EXPECT_GT(BrightPixels(page), page.width() * page.height() / 200) << "the avatar's white";
    ExpectNoBox();
}

// What a capture changes on the 3D window for its pictures and must give back: the camera, the
// output frame, the statistics line, the second display, the light icons, the background and the
// tool.
struct ViewDisplay
{
    Matrix4 camera;
    bool framed = false;
    bool statistics = false;
    bool second = false;
    bool lights = false;
    bool backgroundImage = false;
    std::array<float, 4> clearColor{};
    int tool = 0;
};

ViewDisplay DisplayOf(const View3DBase& view)
{
    const Camera* camera = const_cast<View3DBase&>(view).GetCurrentCamera();
    return {camera != nullptr ? camera->local : Matrix4(),
            view.fixedViewSize,
            view.showStatistics,
            view.drawOption,
            view.showLights,
            view.showBackgroundImage,
            view.clearColor,
            MatMesh::currentToolId};
}

void ExpectSameDisplay(const ViewDisplay& before, const ViewDisplay& after)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(after.camera.m[i], before.camera.m[i], 0.01f + std::fabs(before.camera.m[i]) * 1e-4f)
            << "camera element " << i;
    EXPECT_EQ(after.framed, before.framed) << "output frame";
    EXPECT_EQ(after.statistics, before.statistics);
    EXPECT_EQ(after.second, before.second);
    EXPECT_EQ(after.lights, before.lights);
    EXPECT_EQ(after.backgroundImage, before.backgroundImage);
    EXPECT_EQ(after.clearColor, before.clearColor);
    EXPECT_EQ(after.tool, before.tool);
}

// The share of the pixels of two pictures of the same size that differ by more than 24 in a channel.
double ChangedShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.;
    long long changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            changed += std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                       std::abs(qBlue(p) - qBlue(q)) > 24;
        }
    return double(changed) / (double(a.width()) * a.height());
}

// Clicks the button once its window shows (a modal dialog's, whose exec waits meanwhile).
void ClickWhenShown(QWidget* window, QAbstractButton* button)
{
    QTimer::singleShot(20, [window, button] {
        if (window->isVisible() && button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            ClickWhenShown(window, button);
    });
}

// File > Snapshot > 3D Window twice: a size typed over the Letter page, in its inches, at 300 ppi is
// the custom size, which the dialog offers again as saved, in its unit, so that the second picture
// has the first one's pixels.
TEST_F(StartedProgramCapture, ATypedSnapshotSizeIsOfferedAgainAsSaved)
{
    started_program::Store("Multiview Dialog").clear();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DialogMultiview* dialog = window->multiviewDialog;
    ASSERT_NE(dialog, nullptr);
    const auto type = [](QAbstractSpinBox* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    struct Shown
    {
        double width = 0.;
        double height = 0.;
        QString unit;
        QString label;
        int resolution = 0;
    };
    const auto snapshot = [&](const QString& file, bool enter, Shown& shown) {
        QImage fileDialog;
        MainWindowScreen::AnswerFileDialog(folder.filePath(file), QStringLiteral("capture-size-file"), fileDialog);
        QTimer use;
        use.setInterval(50);
        QObject::connect(&use, &QTimer::timeout, [&] {
            if (!dialog->isVisible())
                return;
            use.stop();
            shown = {dialog->WidthDoubleSpinBox->value(), dialog->HeightDoubleSpinBox->value(),
                     dialog->unit_combo->currentText(), dialog->pixelLabel_width->text(), dialog->ppi_spinbox->value()};
            if (enter) {
                // A page preset first: the typed size then leaves it for the custom size.
                dialog->activateWindow();
                QTest::qWaitForWindowActive(dialog);
                dialog->SizeComB->setFocus();
                for (int step = 0; step < 12 && dialog->SizeComB->currentText() != QStringLiteral("Letter "); ++step)
                    QTest::keyClick(dialog->SizeComB, Qt::Key_Up);
                EXPECT_EQ(dialog->SizeComB->currentText(), QStringLiteral("Letter "));
                type(dialog->ppi_spinbox, QStringLiteral("300"));
                type(dialog->WidthDoubleSpinBox, QStringLiteral("3"));
                type(dialog->HeightDoubleSpinBox, QStringLiteral("4"));
            }
            ScreenShot(dialog, QStringLiteral("capture-size-dialog"));
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
            // A refused size leaves the dialog open: it is closed so that the test goes on.
            QTimer::singleShot(5000, dialog, [dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
        });
        use.start();
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCapture_3D_Cloth_Window);
    };
    const auto saved = [&](const char* file) {
        const QString path = folder.filePath(QLatin1String(file));
        EXPECT_TRUE(boxes.shown.empty()) << "the snapshot is saved without a box";
        boxes.shown.clear();
        EXPECT_EQ(QImage(path).size(), QSize(900, 1200));
    };
    Shown first;
    snapshot(QStringLiteral("first.png"), true, first);
    saved("first.png");

    Shown again;
    snapshot(QStringLiteral("again.png"), false, again);
    EXPECT_DOUBLE_EQ(again.width, 3.);
    EXPECT_DOUBLE_EQ(again.height, 4.);
    EXPECT_EQ(again.unit.toStdString(), "Inches");
    EXPECT_EQ(again.label.toStdString(), "Inches");
    EXPECT_EQ(again.resolution, 300);
    saved("again.png");
}

// File > Snapshot > Multiview with two views of 6000 x 6000 pixels each, more than an image file of
// unknown origin may decode to: the saved picture holds both views, side by side, and the views'
// own files are gone, "Save Separate Images" being off.
TEST_F(StartedProgramCapture, AMultiviewOfLargeViewsHoldsEveryView)
{
    started_program::Store("Multiview Dialog").clear();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("large.png"));
    QImage fileDialog;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("capture-large-file"), fileDialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionMulti_view_Capture);
    DialogMultiview* dialog = window->multiviewDialog;
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // The sizes in pixels, the views' own files not kept (an earlier snapshot may have chosen
    // otherwise).
    dialog->unit_combo->setFocus();
    for (int step = 0; step < 6 && dialog->unit_combo->currentText() != QStringLiteral("Pixels"); ++step)
        QTest::keyClick(dialog->unit_combo, Qt::Key_Up);
    ASSERT_EQ(dialog->unit_combo->currentText().toStdString(), "Pixels");
    if (dialog->FileCheckBox->isChecked())
        QTest::mouseClick(dialog->FileCheckBox, Qt::LeftButton, {}, QPoint(6, dialog->FileCheckBox->height() / 2));
    ASSERT_FALSE(dialog->FileCheckBox->isChecked());
    dialog->viewCountComboBox->setFocus();
    while (dialog->viewCountComboBox->currentIndex() > 0)
        QTest::keyClick(dialog->viewCountComboBox, Qt::Key_Up);
    ASSERT_EQ(dialog->GetViewCount(), 2);
    for (QDoubleSpinBox* field : {dialog->WidthDoubleSpinBox, dialog->HeightDoubleSpinBox}) {
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("6000"));
        QTest::keyClick(field, Qt::Key_Return);
    }
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    // The picture is written whole under its name or not at all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible() && QFileInfo::exists(path); }, 240000));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
    boxes.shown.clear();

    QImageReader reader(path);
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    const QImage saved = reader.read();
    QImageReader::setAllocationLimit(limit);
    ASSERT_EQ(saved.size(), QSize(12000, 6000)) << reader.errorString().toStdString();
    for (const int cell : {0, 1}) {
        SCOPED_TRACE(cell);
        int drawn = 0;
        for (int y = 0; y < 6000; y += 97)
            for (int x = 0; x < 6000; x += 97)
                drawn += saved.pixelColor(cell * 6000 + x, y).alpha() > 0 ? 1 : 0;
        EXPECT_GT(drawn, 1000) << "the view is drawn in its cell";
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("large.png")});
    // The next snapshot is not to be of this size.
    started_program::Store("Multiview Dialog").clear();
}

// Every capture leaves the 3D window as it found it: after the picture, the video, the thumbnail or
// the print the camera stands where it stood and the window draws the scene as before (the
// avatar, the floor's grid), so that the next capture starts from the user's view too.
TEST_F(StartedProgramCapture, EveryCaptureLeavesTheViewAsItFoundIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage fileDialog;
    const auto multiview = [&](const char* file, bool save) {
        MainWindowScreen::AnswerFileDialog(folder.filePath(QLatin1String(file)),
                                           QStringLiteral("capture-multiview-file"), fileDialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionMulti_view_Capture);
        DialogMultiview* dialog = window->multiviewDialog;
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }));
        QTest::qWait(300);
        ScreenShot(dialog, QStringLiteral("capture-multiview-dialog"));
        QTest::mouseClick(save ? dialog->okButton : dialog->cancelButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 60000));
        if (save) {
            EXPECT_TRUE(QFileInfo::exists(folder.filePath(QLatin1String(file)))) << file;
        }
    };
    const struct
    {
        const char* road;
        // The road starts from a view turned away from the start's front view.
        bool turned;
        // The window's picture after the road is the one before it, pixel for pixel (the other
        // roads allow for the overlay icons, which show the garment's state anew once a capture
        // has hidden and shown them).
        bool exact;
        std::function<void()> take;
    } roads[] = {
        {"File > Snapshot > 3D Window, SAVE", false, false,
         [&] {
             const QString path = folder.filePath(QStringLiteral("window.png"));
             MainWindowScreen::AnswerFileDialog(path, QStringLiteral("capture-snapshot-file"), fileDialog);
             ClickWhenShown(window->multiviewDialog, window->multiviewDialog->okButton);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCapture_3D_Cloth_Window);
             EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 60000));
         }},
        {"File > Snapshot > Multiview, SAVE", false, false, [&] { multiview("views.png", true); }},
        {"File > Snapshot > Multiview, CANCEL", false, false, [&] { multiview("cancelled.png", false); }},
        {"File > Video Capture > Turntable, the preview closed", false, true,
         [&] {
             DialogVideoCapture* capture = nullptr;
             DialogPreviewWindow* preview = nullptr;
             ASSERT_NO_FATAL_FAILURE(RecordTurntable(capture, preview));
             // The preview let go, the capture dialog comes back for another take; Escape ends it.
             QTest::keyClick(preview, Qt::Key_Escape);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible() && capture->isVisible(); }));
             QTest::keyClick(capture, Qt::Key_Escape);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !capture->isVisible(); }));
         }},
        {"File > Video Capture > Turntable of 3 s, the preview's close button, the panel's close button", false, true,
         [&] {
             DialogVideoCapture* capture = nullptr;
             DialogPreviewWindow* preview = nullptr;
             ASSERT_NO_FATAL_FAILURE(RecordTurntable(capture, preview, 3.0));
             ASSERT_NE(window->GetVideoObject(), nullptr);
             EXPECT_EQ(window->GetVideoObject()->cameras.size(), 90u) << "one turn of three seconds, 30 frames each";
             QTest::mouseClick(preview->findChild<QToolButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible() && capture->isVisible(); }));
             QTest::mouseClick(capture->findChild<QToolButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !capture->isVisible(); }));
         }},
        {"File > Video Capture > Turntable of 3 s from a turned view, the video saved", true, true,
         [&] {
             DialogVideoCapture* capture = nullptr;
             DialogPreviewWindow* preview = nullptr;
             ASSERT_NO_FATAL_FAILURE(RecordTurntable(capture, preview, 3.0));
             const QSize said(capture->widthSpinBox->value(), capture->heightSpinBox->value());
             const QString path = folder.filePath(QStringLiteral("turn.avi"));
             MainWindowScreen::AnswerFileDialog(path, QStringLiteral("capture-turntable-save"), fileDialog);
             QTest::mouseClick(preview->videoToolBar->widgetForAction(preview->saveAction), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible(); }, 120000)) << "the video written";
             EXPECT_TRUE(boxes.shown.empty()) << "the save shows no box";
             const VideoShape video = ShapeOfVideo(path);
             EXPECT_EQ(video.frames, 90) << "one turn, its first view once";
             EXPECT_EQ(video.size, said) << "the video's frames have the size the panel says";
             ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible() && !capture->isVisible(); }));
         }},
        {"File > Save As > Garment, its thumbnail", false, false,
         [&] {
             const QString path = folder.filePath(QStringLiteral("thumbnail.zpac"));
             MainWindowScreen::AnswerFileDialog(path, QStringLiteral("capture-thumbnail-file"), fileDialog);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveCloth);
             EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 60000));
         }},
        {"File > Print > Multiview", false, false,
         [&] {
             QPrinter& printer = window->GetPrinter();
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
             std::function<void()> print = [&] {
                 auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                 if (dialog == nullptr || !dialog->isVisible()) {
                     QTimer::singleShot(20, print);
                     return;
                 }
                 auto* buttons = dialog->findChild<QDialogButtonBox*>();
                 if (QAbstractButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr)
                     QTest::mouseClick(ok, Qt::LeftButton);
                 else
                     dialog->reject();
             };
             QTimer::singleShot(20, print);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionMulti_view_Print);
             EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("printed.pdf"))).size() > 0);
         }},
    };
    // A piece, so that the garment has something to save with its thumbnail.
    DrawRectangle(QPoint(60, 60), QPoint(160, 200));
    ASSERT_EQ(Library::GetPatternEditor()->patterns.size(), 1u);
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    Camera* camera = view->GetCurrentCamera();
    const Matrix4 start = camera->local;
    camera->RotateAboutAxis(0.7f, vec3(), vec3(0.f, 1.f, 0.f));
    const Matrix4 turned = camera->local;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // Each road starts from the view of the start (or one turned from it), whatever the road
        // before left.
        camera->SetLocalTransform(road.turned ? turned : start);
        view->Redraw(false);
        const ViewDisplay before = DisplayOf(*view);
        const QImage shown = ScreenShot(window->view3DWidget, QStringLiteral("capture-view-before"));
        EXPECT_GT(BrightPixels(shown), shown.width() * shown.height() / 200) << "the avatar shows";
        road.take();
        QTest::qWait(300);
        ExpectSameDisplay(before, DisplayOf(*view));
        const QImage after = ScreenShot(window->view3DWidget, QStringLiteral("capture-view-after"));
        EXPECT_LT(ChangedShare(shown, after), 0.01) << "the window draws what it drew";
        if (road.exact) {
            EXPECT_TRUE(camera->local == before.camera) << "the camera's very matrix";
            EXPECT_EQ(DifferingPixels(shown, after), 0) << "pixel for pixel";
        }
        boxes.shown.clear();
    }
}

// A capture shows the garment as the user would show it: a selected piece, yellow in the 3D window,
// is drawn without the editor's highlight in the snapshot's file, in the turntable's preview and in
// its saved video. The snapshot deselects everything first; the turntable take leaves the piece
// selected in the window.
TEST_F(StartedProgramCapture, ACaptureShowsTheGarmentWithoutTheEditorsSelection)
{
    DrawRectangle(QPoint(60, 60), QPoint(160, 200));
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_EQ(editor->patterns.size(), 1u);
    // The piece chosen with a click in the 2D window.
    Tool(window->ui.action_PatternEdit);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, QPoint(110, 130));
    ASSERT_TRUE(editor->patterns.front()->IsSelected());
    const int highlighted = YellowPixels(ScreenShot(window->view3DWidget, QStringLiteral("capture-selected-window")));
    ASSERT_GT(highlighted, 100) << "the window shows the selection";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // File > Snapshot > 3D Window, SAVE.
    const QString still = folder.filePath(QStringLiteral("still.png"));
    QImage fileDialog;
    MainWindowScreen::AnswerFileDialog(still, QStringLiteral("capture-selected-file"), fileDialog);
    ClickWhenShown(window->multiviewDialog, window->multiviewDialog->okButton);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCapture_3D_Cloth_Window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(still); }, 60000));
    const QImage picture(still);
    SaveImage(picture, QStringLiteral("capture-selected-still"));
    EXPECT_GT(BrightPixels(picture), picture.width() * picture.height() / 200) << "the avatar and the piece";
    EXPECT_EQ(YellowPixels(picture), 0) << "no highlight in the snapshot";
    boxes.shown.clear();
    EXPECT_FALSE(editor->patterns.front()->IsSelected()) << "the snapshot deselects everything";
    EXPECT_LT(YellowPixels(ScreenShot(window->view3DWidget, QStringLiteral("capture-selected-deselected"))),
              highlighted / 2)
        << "the window shows the piece deselected";
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, QPoint(110, 130));
    ASSERT_TRUE(editor->patterns.front()->IsSelected());

    // A turntable take: its preview pictures and the video saved from it.
    DialogVideoCapture* capture = nullptr;
    DialogPreviewWindow* preview = nullptr;
    ASSERT_NO_FATAL_FAILURE(RecordTurntable(capture, preview));
    const VideoObject* take = window->GetVideoObject();
    ASSERT_NE(take, nullptr);
    ASSERT_FALSE(take->frameFiles.isEmpty());
    for (const QString& file : take->frameFiles)
        EXPECT_EQ(YellowPixels(QImage(file)), 0) << file.toStdString();
    const QString video = folder.filePath(QStringLiteral("turn.avi"));
    MainWindowScreen::AnswerFileDialog(video, QStringLiteral("capture-selected-video-file"), fileDialog);
    QTest::mouseClick(preview->videoToolBar->widgetForAction(preview->saveAction), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible(); }, 120000)) << "the video written";
    EXPECT_TRUE(boxes.shown.empty()) << "the save shows no box";
    const std::vector<QImage> frames = VideoFrames(video);
    ASSERT_EQ(frames.size(), 30u);
    SaveImage(frames[0], QStringLiteral("capture-selected-video"));
    for (std::size_t i = 0; i < frames.size(); i += 5)
        EXPECT_EQ(YellowPixels(frames[i]), 0) << "frame " << i;
    boxes.shown.clear();

    EXPECT_TRUE(editor->patterns.front()->IsSelected()) << "the turntable take leaves the selection alone";
    EXPECT_GT(YellowPixels(ScreenShot(window->view3DWidget, QStringLiteral("capture-selected-after"))), 100);
}

// A save in the 2D-only layout (the status bar's 2D button), where the 3D window is hidden, draws
// the 3D window's picture all the same: the garment file holds its thumbnail, the picture beside it
// shows the piece, and the save shows no box.
TEST_F(StartedProgramCapture, ASaveWithThe3DWindowHiddenKeepsItsPicture)
{
    DrawRectangle(QPoint(60, 60), QPoint(160, 200));
    ASSERT_EQ(Library::GetPatternEditor()->patterns.size(), 1u);
    QTest::mouseClick(window->statusBar->Get2DViewButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->view3DWidget->isVisible(); }));
    ScreenShot(frame, QStringLiteral("capture-2d-layout"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("hidden.zpac"));
    QImage fileDialog;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("capture-2d-layout-file"), fileDialog);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 60000));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
    boxes.shown.clear();

    FileInfoHeader header(path);
    ASSERT_TRUE(header.valid);
    QImage thumbnail;
    ASSERT_TRUE(header.GetThumbnail(thumbnail)) << "the file holds its picture";
    SaveImage(thumbnail, QStringLiteral("capture-2d-layout-thumbnail"));
    EXPECT_GT(DistinctColours(thumbnail, thumbnail.rect()), 10) << "a drawn picture";
    const QImage beside(folder.filePath(QStringLiteral("hidden.png")));
    ASSERT_FALSE(beside.isNull()) << "the picture beside the file";
    SaveImage(beside, QStringLiteral("capture-2d-layout-picture"));
    EXPECT_EQ(beside.size(), window->view3DWidget->size()) << "the 3D view's size, hidden as it is";
    EXPECT_GT(BrightPixels(beside), beside.width() * beside.height() / 100) << "the piece in the picture";
    EXPECT_FALSE(window->view3DWidget->isVisible()) << "the layout stays as the user chose it";
}

// A turntable take gives the 3D window back the place the person gave it beside the 2D window with
// the separator between them: after the preview and the panel are closed with their buttons, and
// after the video is saved, both windows have the sizes they had and the 3D window draws the avatar
// whole, as before the take.
TEST_F(StartedProgramCapture, ATurntableTakeLeavesTheWindowsThePlacesTheyWereGiven)
{
    // The separator dragged to the right in five moves, as the hand drags it.
    QWidget* host = window->dockWidget_Avatar->parentWidget();
    const QRect left = window->dockWidget_Avatar->geometry();
    const QRect right = window->dockWidget_Pattern->geometry();
    ASSERT_LT(left.right(), right.left()) << "the 3D window stands left of the 2D window";
    const QPoint grip((left.right() + right.left() + 1) / 2, left.center().y());
    const int narrow = window->view3DWidget->width();
    QTest::mouseMove(host, grip);
    QTest::mousePress(host, Qt::LeftButton, Qt::NoModifier, grip);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseEvent(QTest::MouseMove, host, Qt::NoButton, Qt::NoModifier, grip + QPoint(30 * step, 0));
        QTest::qWait(20);
    }
    QTest::mouseRelease(host, Qt::LeftButton, Qt::NoModifier, grip + QPoint(150, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->width() > narrow + 100; }))
        << "the separator gives the 3D window room";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage fileDialog;
    const struct
    {
        const char* road;
        const char* shot;
        std::function<void(DialogVideoCapture&, DialogPreviewWindow&)> end;
    } roads[] = {
        {"the preview's close button, then the panel's", "closed",
         [](DialogVideoCapture& capture, DialogPreviewWindow& preview) {
             QTest::mouseClick(preview.findChild<QToolButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.isVisible() && capture.isVisible(); }));
             QTest::mouseClick(capture.findChild<QToolButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !capture.isVisible(); }));
         }},
        {"the video saved", "saved",
         [&](DialogVideoCapture& capture, DialogPreviewWindow& preview) {
             const QString path = folder.filePath(QStringLiteral("turn.avi"));
             MainWindowScreen::AnswerFileDialog(path, QStringLiteral("capture-later-start-save"), fileDialog);
             QTest::mouseClick(preview.videoToolBar->widgetForAction(preview.saveAction), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.isVisible() && !capture.isVisible(); }, 120000));
             EXPECT_TRUE(boxes.shown.empty()) << "the save shows no box";
             EXPECT_GT(QFileInfo(path).size(), 0) << "the video written";
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const QSize stage = window->view3DWidget->size();
        const QSize sheet = window->view2DWidget->size();
        const QImage before =
            ScreenShot(window->view3DWidget, QStringLiteral("capture-later-%1-before").arg(QLatin1String(road.shot)));
        ASSERT_GT(BrightPixels(before), before.width() * before.height() / 200) << "the avatar shows";
        DialogVideoCapture* capture = nullptr;
        DialogPreviewWindow* preview = nullptr;
        ASSERT_NO_FATAL_FAILURE(RecordTurntable(capture, preview));
        ASSERT_NO_FATAL_FAILURE(road.end(*capture, *preview));
        // The docks take their places back through the window's layout, which a busy machine runs late.
        (void)QTest::qWaitFor(
            [&] { return window->view3DWidget->size() == stage && window->view2DWidget->size() == sheet; }, 5000);
        QTest::qWait(300);
        EXPECT_EQ(window->view3DWidget->size(), stage) << "the 3D window's size";
        EXPECT_EQ(window->view2DWidget->size(), sheet) << "the 2D window's size";
        const QImage after =
            ScreenShot(window->view3DWidget, QStringLiteral("capture-later-%1-after").arg(QLatin1String(road.shot)));
        // The scene below the overlay panels, whose style panels come back unfolded after a take.
        const GroupIconPanel* lowest = window->view3DWidget->GetScene()->avatarStylePanel;
        ASSERT_NE(lowest, nullptr);
        const QRect scene = before.rect().adjusted(0, lowest->GetY() + 40, 0, 0);
        EXPECT_EQ(DifferingPixels(before.copy(scene), after.copy(scene)), 0) << "the window draws what it drew";
        boxes.shown.clear();
    }
}

} // namespace started_program_capture_test

namespace started_program_capture_test {

// A take started and cancelled with the record button brings back the settings of the mode in the
// panel as it first showed them: as wide as its contents, at the screen's bottom-right corner, not
// as wide as the settings and the clock together.
TEST_F(StartedProgramCapture, ACancelledTakeShowsThePanelAtTheSizeOfItsSettings)
{
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionTurntable_Video_Capture);
    DialogVideoCapture* capture = window->videoCaptureDialog;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(capture));
    capture->durationSpinBox->setValue(12.0);
    QTest::qWait(150);
    const QSize shown = capture->size();
    const QRect corner = capture->screen()->availableGeometry();
    for (int take = 1; take <= 2; ++take) {
        SCOPED_TRACE(take);
        QTest::mouseClick(capture->startBtn, Qt::LeftButton);
        ASSERT_TRUE(capture->IsRecording());
        QTest::qWait(100);
        EXPECT_LT(capture->width(), shown.width()) << "the clock alone is narrower than the settings";
        QTest::mouseClick(capture->startBtn, Qt::LeftButton);
        ASSERT_FALSE(capture->IsRecording());
        QTest::qWait(100);
        EXPECT_TRUE(capture->durationSpinBox->isVisible()) << "the settings are back";
        EXPECT_EQ(capture->size(), shown) << "the panel as wide as its settings";
        EXPECT_EQ(capture->frameGeometry().bottomRight(), corner.bottomRight()) << "at the screen's corner";
    }
    QTest::mouseClick(capture->findChild<QToolButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !capture->isVisible(); }));
}

} // namespace started_program_capture_test

namespace started_program_capture_test {

// The icons of the 3D window's four left-hand panels that show: the heads of the two toggle panels
// and every icon of the two style panels, as the overlay shows them outside a take.
struct OverlayShown
{
    int toggleHeads = 0;
    int styleIcons = 0;
    int styleIconsInAll = 0;
    bool styleExpanded = false;
};

OverlayShown OverlayOf(const QtView3D& scene)
{
    OverlayShown shown;
    for (const BasePanel* toggles : {static_cast<const BasePanel*>(scene.garmentTogglePanel),
                                     static_cast<const BasePanel*>(scene.avatarTogglePanel)})
        for (const BaseIcon* icon : toggles->GetIcons())
            shown.toggleHeads += icon->head && icon->isVisible() ? 1 : 0;
    shown.styleExpanded = true;
    for (const GroupIconPanel* styles : {scene.garmentStylePanel, scene.avatarStylePanel}) {
        for (const BaseIcon* icon : styles->GetIcons())
            shown.styleIcons += icon->isVisible() ? 1 : 0;
        shown.styleIconsInAll += int(styles->GetIcons().size());
        shown.styleExpanded = shown.styleExpanded && styles->IsExpanded();
    }
    return shown;
}

// A free-view take keeps the 3D window's icons off the window while the camera is turned with the
// right button, recording or paused (the colorway pictures taken after each turn hid and showed them
// again): the icons stay hidden and the window's top-left corner draws as when the take started.
// Once the take ends, cancelled with the record button or stopped into its preview, the icons are
// back, the style panels unfolded.
TEST_F(StartedProgramCapture, AFreeViewTakeKeepsTheIconsOffTheWindowWhileTheCameraTurns)
{
    QtView3D* scene = window->view3DWidget->GetScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->garmentTogglePanel != nullptr && scene->avatarTogglePanel != nullptr &&
                scene->garmentStylePanel != nullptr && scene->avatarStylePanel != nullptr);
    const struct
    {
        const char* end;
        std::function<void(DialogVideoCapture&)> take;
    } roads[] = {
        {"the record button again",
         [](DialogVideoCapture& capture) {
             QTest::mouseClick(capture.startBtn, Qt::LeftButton);
             ASSERT_FALSE(capture.IsTakeRunning());
         }},
        {"the stop button, the preview shown",
         [&](DialogVideoCapture& capture) {
             QTest::mouseClick(capture.stopBtn, Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&] { return window->videoPreviewWindow->isVisible(); }, 60000));
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.end);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionFree_View_Video_Capture);
        DialogVideoCapture* capture = window->videoCaptureDialog;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capture));
        QTest::qWait(300);
        QWidget* stage = window->view3DWidget;
        const OverlayShown before = OverlayOf(*scene);
        ASSERT_EQ(before.toggleHeads, 2) << "the toggle panels' heads show before the take";
        ASSERT_GT(before.styleIcons, 0);

        QTest::mouseClick(capture->startBtn, Qt::LeftButton);
        ASSERT_TRUE(capture->IsRecording());
        QTest::qWait(200);
        const OverlayShown started = OverlayOf(*scene);
        ASSERT_EQ(started.toggleHeads, 0) << "the take hides the toggle panels";
        ASSERT_EQ(started.styleIcons, 0) << "and the style panels";
        // The corner holds the four panels, unfolded as far as the style panels reach.
        const qreal reach = std::max(scene->garmentStylePanel->ComputeLayoutRect(true).width(),
                                     scene->avatarStylePanel->ComputeLayoutRect(true).width());
        const QRect corner(0, 0, int(reach) + 20, scene->avatarStylePanel->GetY() + 40);
        const QImage hidden = ScreenShot(stage, QStringLiteral("capture-free-view-hidden")).copy(corner);

        // The camera turned with the right button, twice, in six moves each, as the hand drags: while
        // the take records, and while it is paused.
        for (int turn = 0; turn < 2; ++turn) {
            if (turn == 1)
                QTest::mouseClick(capture->pauseBtn, Qt::LeftButton);
            const QPoint from(stage->width() / 2, stage->height() / 2);
            const QPoint to = from + QPoint(stage->width() / 8, stage->height() / 40);
            QTest::mouseMove(stage, from);
            QTest::mousePress(stage, Qt::RightButton, Qt::NoModifier, from);
            for (int step = 1; step <= 6; ++step) {
                QTest::mouseEvent(QTest::MouseMove, stage, Qt::NoButton, Qt::NoModifier, from + (to - from) * step / 6);
                QTest::qWait(20);
            }
            QTest::mouseRelease(stage, Qt::RightButton, Qt::NoModifier, to);
            QTest::qWait(700);
            if (turn == 1) {
                EXPECT_FALSE(capture->IsRecording()) << "paused";
                QTest::mouseClick(capture->pauseBtn, Qt::LeftButton);
            }
        }
        ASSERT_TRUE(capture->IsRecording()) << "the take goes on";
        const OverlayShown turned = OverlayOf(*scene);
        EXPECT_EQ(turned.toggleHeads, 0) << "the toggle panels stay hidden";
        EXPECT_EQ(turned.styleIcons, 0) << "the style panels stay hidden";
        const QImage dragged = ScreenShot(stage, QStringLiteral("capture-free-view-turned")).copy(corner);
        EXPECT_EQ(DifferingPixels(hidden, dragged), 0) << "the corner draws as when the take started";

        ASSERT_NO_FATAL_FAILURE(road.take(*capture));
        QTest::qWait(700);
        const OverlayShown ended = OverlayOf(*scene);
        EXPECT_EQ(ended.toggleHeads, 2) << "the toggle panels' heads are back";
        EXPECT_EQ(ended.styleIcons, ended.styleIconsInAll) << "every style icon is back";
        EXPECT_TRUE(ended.styleExpanded) << "the style panels come back unfolded";
        if (window->videoPreviewWindow->isVisible()) {
            // The preview let go, the capture dialog comes back for another take.
            QTest::keyClick(window->videoPreviewWindow, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return capture->isVisible(); }));
        } else {
            const QImage back = ScreenShot(stage, QStringLiteral("capture-free-view-ended")).copy(corner);
            EXPECT_GT(DifferingPixels(hidden, back), 200) << "the icons are drawn in the corner again";
        }
        QTest::keyClick(capture, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !capture->isVisible(); }));
        QTest::qWait(300);
    }
}

} // namespace started_program_capture_test
