// Garments saved after they were opened, on the started program with real events: a rectangle with
// a button saved, opened, saved again and opened again holds its piece, its button and every
// picture, and shows one default button style; presses and drags in the 3D window after such an
// open, after the reopened piece was lengthened and after a new piece was sewn to it, fail no
// check; files an earlier release refused open with what they hold; a garment's fabric texture and
// its topstitch's thread picture travel through two saves and opens while the pictures the user
// chose are gone from the disk; each save a person makes says where the garment went, a failed one
// only why; a flip of an opened piece undone and done again gives its cloth back where it lay.
#include "../properties/PropertyTestSupport.h"
#include "GarmentOnScreen.h"

#include "MainWindowScreen.h"
#include "PatternFileTexts.h"
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/ReadBack.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/SketchEditor.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/Comment.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/GarmentMembers.h"
#include "support/GarmentStream264.h"
#include "support/ImageShots.h"
#include "support/InstalledMessageBoxService.h"
#include "support/ModalDialogs.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RoundTripGarment.h"
#include "support/RowDrag.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/InsertMemoDlg.h"
#include "ui/dialogs/SketchWidget.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/views/CommentBalloon.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/DialogEditComment.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLTabWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace reopened_garment_test {

using namespace Velira;
using started_program::Inside;

// The pictures of a garment file: its members but the stream, the pose and the style files named
// after the file.
QStringList Pictures(const QString& garment)
{
    QStringList pictures;
    const QString base = QFileInfo(garment).completeBaseName();
    for (const QString& member : VeliraTest::GarmentMembers(garment))
        if (!member.startsWith(base + QLatin1Char('.')) && !member.startsWith(base + QLatin1Char('_')))
            pictures.push_back(member);
    return pictures;
}

// The outline's extent in the 2D window, millimetres.
vec2 Extent(const Pattern& piece)
{
    std::vector<vec2> outline;
    piece.GetOutlinePolygon(outline);
    vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return high - low;
}

class ReopenedGarment : public garment_on_screen::GarmentOnScreen
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }

    // The garment's pieces that are not buttons.
    std::vector<Pattern*> Pieces() const
    {
        std::vector<Pattern*> pieces;
        for (Pattern* pattern : editor->patterns)
            if (dynamic_cast<ButtonHead*>(pattern) == nullptr)
                pieces.push_back(pattern);
        return pieces;
    }
    // The button styles the Button list offers.
    QStringList ShownButtonStyles() const
    {
        QStringList names;
        for (const ButtonHeadStyle* style : Library::ShownButtonStyles())
            if (style != nullptr && style->IsVisible())
                names.push_back(style->name);

        return names;
    }

    // Materials > Button > Button, a click on the piece in the 2D window, OK in its dialog.
    void PlaceButton(const Pattern& piece) { PlaceButton(Inside(piece)); }
    void PlaceButton(const vec2& world) { ASSERT_NE(PlaceButtonIn2D(world), nullptr); }

    // A press in the 3D window and a small drag, as when turning the view, at each point.
    void PressAndDragInThe3DWindow(const std::vector<QPoint>& points)
    {
        View3DWidget* stage = window->view3DWidget;
        for (const QPoint& at : points) {
            QTest::mouseMove(stage, at);
            QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, at);
            for (int step = 1; step <= 4; ++step) {
                QTest::mouseMove(stage, at + QPoint(3 * step, 2 * step));
                QTest::qWait(30);
            }
            QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, at + QPoint(12, 8));
            QTest::qWait(100);
        }
    }
    // Where the 3D window shows the piece, the avatar and nothing.
    std::vector<QPoint> StagePoints(const Pattern& piece) const
    {
        View3DWidget* stage = window->view3DWidget;
        return {OnStage(piece.GetMeshCentre3D()), QPoint(stage->width() / 2, stage->height() / 3),
                QPoint(stage->width() - 20, 20)};
    }

    // A topstitch made with Sewing's segment stitching tool by a click on the middle of the piece's
    // upper edge, in the stitch style picked last; then the editing tool again.
    void TopstitchUpperEdge(Pattern& piece)
    {
        std::vector<vec2> outline;
        piece.GetOutlinePolygon(outline);
        float top = -1e9f, left = 1e9f, right = -1e9f;
        for (const vec2& p : outline) {
            top = std::max(top, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        UseCommand(window->ui.actionSegment_Stitching);
        const QPoint onEdge = OnSheet(vec2((left + right) / 2.f, top));
        VeliraTest::PointAt(sheet, onEdge); // the tool takes the edge its hover lit up
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
        QTest::qWait(100);
        ASSERT_EQ(piece.m_ThickLineList.size(), 1u) << "the tool made a topstitch";
        ClickTool(window->ui.action_PatternEdit);
    }

    // File > Open > Project, the path typed into the file dialog, the work's save question answered
    // as the boxes answer.
    void OpenProject(const QString& path)
    {
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("reopened_project_open"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionOpen_Project);
        EXPECT_FALSE(shot.isNull()) << "the open dialog";
        QTest::qWait(200);
    }

    // The rows of the four lists of the work: stitch styles, fabrics, button and buttonhole styles.
    std::vector<QStringList> WorkLists() const
    {
        return {ListedRows(window->topStitchStyleList), ListedRows(window->fabricList),
                ListedRows(window->buttonStyleList), ListedRows(window->buttonHoleStyleList)};
    }

    // The garment as the six steps leave it: the piece, its button of the one default style.
    void ExpectRectangleWithItsButton(const char* file)
    {
        SCOPED_TRACE(file);
        ASSERT_EQ(Pieces().size(), 1u);
        const vec2 extent = Extent(*Pieces().front());
        EXPECT_NEAR(extent.x, 300.f, 0.5f);
        EXPECT_NEAR(extent.y, 400.f, 0.5f);
        const std::vector<ButtonHead*> buttons = Buttons();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons.front()->GetButtonHostPattern(), Pieces().front());
        EXPECT_EQ(buttons.front()->GetHeadStyle(), Library::GetDefaultButtonStyle());
        EXPECT_EQ(ShownButtonStyles(), stylesAtStart) << "the open added no copy of the default style";
    }
    // A new garment with a 300 x 400 piece, a new sketch, and a comment typed with its editor and
    // placed in the 3D window.
    void CommentOnANewSketch(const QString& text)
    {
        StartWithNewGarment(editor, sheet);
        ASSERT_NE(DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400), nullptr);
        QTest::mouseClick(window->GetSketchWidget()->pushButtonNewSketch, Qt::LeftButton);
        ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
        UseCommand(window->ui.actionComment);
        bool typed = false;
        VeliraTest::WhenShown<DialogEditComment>([&](DialogEditComment& edit) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::mouseClick(edit.okButton, Qt::LeftButton);
            typed = true;
        });
        QTest::mouseClick(window->View3DWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        ASSERT_TRUE(typed);
    }
    // The balloon of the current sketch page's one comment, if there is one.
    static CommentBalloon* TheBalloon()
    {
        auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
        return sketch != nullptr && sketch->m_Comments.comments.size() == 1u
                   ? CommentBalloon::Of(sketch->m_Comments.comments.front())
                   : nullptr;
    }
    // The Button list as the start showed it.
    QStringList stylesAtStart;
};

// The six steps: a 300 x 400 rectangle, a button on it, Save As A, Open A (NO to the pose), Save As
// B, Open B. Each file opens without a word and holds the stream, the button style, the pose and
// every picture the first file held; then the five steps' press and drag in the 3D window, on the
// piece, the avatar and the backdrop, fail no check.
TEST_F(ReopenedGarment, ASaveAfterAnOpenKeepsEveryPictureAndOpensAgain)
{
    StartWithNewGarment(editor, sheet);
    stylesAtStart = ShownButtonStyles();
    EXPECT_TRUE(stylesAtStart.contains(QStringLiteral("Default_Button")));
    QTemporaryDir folder;
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlaceButton(*piece));
    const QString a = folder.filePath(QStringLiteral("A.zpac"));
    const QString b = folder.filePath(QStringLiteral("B.zpac"));
    SaveAs(a);
    const QStringList firstPictures = Pictures(a);
    EXPECT_FALSE(firstPictures.isEmpty()) << "the stitch styles' pictures";
    Open(a, false);
    ExpectNoBox();
    ASSERT_NO_FATAL_FAILURE(ExpectRectangleWithItsButton("A"));

    SaveAs(b);
    const QStringList members = VeliraTest::GarmentMembers(b);
    for (const QString& own : {QStringLiteral("B.pac"), QStringLiteral("B_0.btn")})
        EXPECT_TRUE(members.contains(own)) << own.toStdString() << " in " << members.join(' ').toStdString();
    EXPECT_EQ(members.contains(QStringLiteral("B.pos")), HasAvatar()) << "the avatar's pose goes with the garment";
    for (const QString& picture : firstPictures)
        EXPECT_TRUE(members.contains(picture)) << picture.toStdString() << " in " << members.join(' ').toStdString();
    Open(b, false);
    ExpectNoBox();
    ASSERT_NO_FATAL_FAILURE(ExpectRectangleWithItsButton("B"));
    WidgetShots::Grab(frame, QStringLiteral("reopened_garment_b"));

    PressAndDragInThe3DWindow(StagePoints(*Pieces().front()));
    ExpectNoBox();
}

// A garment of version 264, whose piece keeps its text in its outline record as such files do (made
// from this piece's stream as the program writes it), opened through File > Open, saved as a
// garment and opened again: after each open the piece carries the text where it was, on the
// triangle of the piece's mesh and with the weights the file gave, and Display > 2D Pattern > Show
// Annotation shows it there in blue. The open looked for the triangle before the piece had its mesh,
// lost it, and the save wrote the text on no triangle.
TEST_F(ReopenedGarment, TheTextOfAnOlderGarmentsPieceSurvivesASaveAndShowsAfterEachOpen)
{
    StartWithNewGarment(editor, sheet);
    QTemporaryDir folder;
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    vec2 low = outline.front();
    for (const vec2& p : outline)
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
    const vec2 at = low + vec2(30.f, 120.f);
    const vec2 local = piece->GetInverseGlobalMatrix().TransformPoint(at);
    const QString text = QStringLiteral("CUT 2 ON FOLD");
    qint32 triangle = -1;
    vec2 weights;
    ASSERT_TRUE(Memo::FindTriangleAt(at, piece->positions, piece->triangleCount, piece->triangles, triangle, weights))
        << "the text lies on the piece's mesh";

    const QString stream = folder.filePath(QStringLiteral("stream.pac"));
    std::set<QString> styleFiles;
    ASSERT_TRUE(window->GetView3D()->WriteGarmentStream(stream, styleFiles));
    const QByteArray old = VeliraTest::GarmentStreamOfVersion264(VeliraTest::ReadAll(stream), {piece},
                                                                 {{{text, local, weights, triangle}}});
    ASSERT_FALSE(old.isEmpty()) << "the piece's record in the stream";
    const QString oldFile = folder.filePath(QStringLiteral("old.pac"));
    ASSERT_TRUE(VeliraTest::WriteAll(oldFile, old));
    // Nothing to keep: the open asks nothing.
    window->garmentModified = false;
    editor->savedStackPos = editor->curStackPos;

    const QString saved = folder.filePath(QStringLiteral("saved.zpac"));
    for (const QString& file : {oldFile, saved}) {
        SCOPED_TRACE(file.toStdString());
        Open(file, false);
        ExpectNoBox();
        ASSERT_EQ(Pieces().size(), 1u);
        const Pattern& opened = *Pieces().front();
        if (!editor->m_ShowAnnotation)
            UseCommand(window->ui.actionShow_Annotation);
        ASSERT_TRUE(editor->m_ShowAnnotation);
        const QImage shot = ScreenShot(sheet, QStringLiteral("older_garment_text_%1").arg(file == saved));
        EXPECT_GT(NotePixels(shot, OnSheet(opened.GetGlobalMatrix().TransformPoint(local))), 30)
            << "the text is drawn in blue where it lies";
        // The text is the piece's note, which its record keeps.
        EXPECT_EQ(opened.Memos.size(), 1u);
        for (const Memo* memo : opened.Memos) {
            EXPECT_EQ(memo->text, text);
            EXPECT_NEAR(memo->position.x, local.x, 1e-3f);
            EXPECT_NEAR(memo->position.y, local.y, 1e-3f);
            EXPECT_EQ(memo->triangle, triangle);
            EXPECT_EQ(memo->weights, weights);
        }
        if (file == oldFile)
            SaveAs(saved);
    }
    // The display switch is the editor's, which outlives this start.
    UseCommand(window->ui.actionShow_Annotation);
    EXPECT_FALSE(editor->m_ShowAnnotation);
}

// A memo put on a rectangle with the memo tool (a click on the piece, the text typed into the memo
// box, OK), Save As A, Open A, Save As B, Open B: after each open the memo lies on the triangle of the
// piece's mesh it was put on, with the same weights. The open looked for the triangle before the
// piece had its mesh again, lost it, and the next save wrote the memo on no triangle.
TEST_F(ReopenedGarment, AMemoKeepsItsTriangleAndWeightsThroughTwoSavesAndOpens)
{
    StartWithNewGarment(editor, sheet);
    QTemporaryDir folder;
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    // No menu or tool bar holds the memo tool: its action is triggered as one of them would.
    window->ui.action_Insert_Memo->trigger();
    ASSERT_EQ(editor->GetEditMode(), EditMode::InsertMemo);
    bool asked = false;
    VeliraTest::WhenShownLater<InsertMemoDlg>(
        [](InsertMemoDlg& box) {
            QTest::keyClicks(box.plainTextEdit, QStringLiteral("CUT 2"));
            QTest::mouseClick(box.okButton, Qt::LeftButton);
        },
        asked);
    const QPoint at = OnSheet(Inside(*piece));
    VeliraTest::PointAt(sheet, at);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && piece->Memos.size() == 1u; })) << "the memo box";
    const Memo& put = *piece->Memos.front();
    const struct
    {
        vec2 position, weights;
        qint32 triangle;
    } placed{put.position, put.weights, put.triangle};
    ASSERT_GE(placed.triangle, 0) << "the memo lies on the piece's mesh";
    ClickTool(window->ui.action_PatternEdit);

    for (const char* name : {"a.zpac", "b.zpac"}) {
        SCOPED_TRACE(name);
        const QString file = folder.filePath(QLatin1String(name));
        SaveAs(file);
        Open(file, false);
        ExpectNoBox();
        ASSERT_EQ(Pieces().size(), 1u);
        const Pattern& opened = *Pieces().front();
        ASSERT_EQ(opened.Memos.size(), 1u);
        const Memo& memo = *opened.Memos.front();
        EXPECT_EQ(memo.text, QStringLiteral("CUT 2"));
        EXPECT_EQ(memo.position, placed.position);
        EXPECT_EQ(memo.triangle, placed.triangle);
        EXPECT_EQ(memo.weights, placed.weights);
        EXPECT_EQ(memo.pattern, &opened);
    }
}

// Reads each program box that shows as a person does: its text and a picture of it go to texts and
// pictures, then a click on the button of the next answer (OK when none is given).
struct BoxReader
{
    BoxReader()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start();
    }
    void Look()
    {
        auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("read").toBool())
            return;
        box->setProperty("read", true);
        texts.push_back(box->messageLabel->toPlainText());
        pictures.push_back(WidgetShots::Grab(box, QStringLiteral("saved_garment_box_%1").arg(++shown)));
        const QString answer = answers.isEmpty() ? QStringLiteral("OK") : answers.takeFirst();
        for (QAbstractButton* button : box->buttonBox->buttons())
            if (button->text() == answer) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "the box \"" << texts.back().toStdString() << "\" has no " << answer.toStdString();
        box->reject();
    }
    QTimer timer;
    QStringList answers;
    QStringList texts;
    std::vector<QImage> pictures;
    int shown = 0;
};

// Each road a person takes to save the garment writes it without a box: Ctrl+S of a garment never
// saved (through the file dialog), Ctrl+S over its file, File > Save As > Garment, also with a
// picture's name typed, which writes the garment beside the picture and names the 2D window after
// the garment's file (it was named after the picture). A save whose write fails says why, once; the
// file there stays as it was, also the garment's file beside a picture's name, and after a failed
// Save As the next Ctrl+S writes the garment's own file. OVERWRITE in "File not saved" before
// File > New saves without a box of its own. Every file opens again with the pieces it was saved
// with.
TEST_F(ReopenedGarment, ASaveWritesTheGarmentWithoutABoxAndAFailedOneSaysWhy)
{
    StartWithNewGarment(editor, sheet);
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    BoxReader reader;
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.zpac"));
    const QString second = folder.filePath(QStringLiteral("second.zpac"));
    const QString picture = folder.filePath(QStringLiteral("garm.png"));
    const QString besidePicture = folder.filePath(QStringLiteral("garm.zpac"));
    int drawn = 0;
    const auto drawPiece = [&] {
        const QPoint at(sheet->width() / 6 + 70 * drawn, sheet->height() / 2);
        ++drawn;
        return DrawRectangle(at, 100, 150 + 10 * drawn) != nullptr;
    };
    const auto ctrlS = [&] { VeliraTest::PressKey(sheet, Qt::Key_S, Qt::ControlModifier); };
    const auto saveAs = [&] {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveCloth);
    };
    // A save is done when the work is no longer to be saved; a box it showed would be read by then.
    const auto saved = [&] { return QTest::qWaitFor([&] { return !window->IsModified(); }, 5000); };
    const struct
    {
        const char* road;
        QString typed;
        QString written;
        bool asksName;
        std::function<void()> save;
    } roads[] = {
        {"Ctrl+S of a garment never saved", first, first, true, ctrlS},
        {"Ctrl+S over its file", QString(), first, false, ctrlS},
        {"File > Save As > Garment, a picture's name", picture, besidePicture, true, saveAs},
        {"File > Save As > Garment", second, second, true, saveAs},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ASSERT_TRUE(drawPiece());
        ASSERT_TRUE(window->IsModified());
        reader.texts.clear();
        reader.pictures.clear();
        QImage dialogShot;
        if (road.asksName)
            MainWindowScreen::AnswerFileDialog(road.typed, QStringLiteral("saved_garment_dialog"), dialogShot);
        road.save();
        EXPECT_EQ(!dialogShot.isNull(), road.asksName) << "the file dialog";
        ASSERT_TRUE(saved()) << reader.texts.join(QStringLiteral(" | ")).toStdString();
        QTest::qWait(200);
        EXPECT_TRUE(reader.texts.isEmpty()) << reader.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing stands over the window";
        EXPECT_TRUE(FileInfoHeader(road.written).valid);
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, road.written);
        EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QFileInfo(road.written).fileName())
            << "the 2D window is named after the file written";
    }
    EXPECT_FALSE(QImage(picture).isNull()) << "the picture beside the garment is its own";

    // The disk fills while the garment is written over its file: the reason, and nothing else.
    ASSERT_TRUE(drawPiece());
    QByteArray kept = VeliraTest::ReadAll(second);
    reader.texts.clear();
    {
        const ReplacingFile::ScopedWriteFault fault(
            {ReplacingFile::Fault::Step::Write, 100, ENOSPC, QStringLiteral("*.zpac"), 0});
        ctrlS();
        EXPECT_GE(fault.Hits(), 1);
    }
    ASSERT_EQ(reader.texts.size(), 1) << reader.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reader.texts[0].startsWith(QStringLiteral("Failed to save ZPAC file")))
        << reader.texts[0].toStdString();
    EXPECT_TRUE(reader.texts[0].contains(QStringLiteral("No space left on device"))) << reader.texts[0].toStdString();
    EXPECT_EQ(VeliraTest::ReadAll(second), kept) << "byte for byte";
    EXPECT_TRUE(window->IsModified()) << "the work is still to be saved";

    // A Save As whose write fails leaves the garment with its own file: the next Ctrl+S saves there.
    const QString third = folder.filePath(QStringLiteral("third.zpac"));
    reader.texts.clear();
    {
        const ReplacingFile::ScopedWriteFault fault(
            {ReplacingFile::Fault::Step::Write, 100, ENOSPC, QStringLiteral("*.zpac"), 0});
        QImage dialogShot;
        MainWindowScreen::AnswerFileDialog(third, QStringLiteral("saved_garment_dialog"), dialogShot);
        saveAs();
        EXPECT_GE(fault.Hits(), 1);
    }
    ASSERT_EQ(reader.texts.size(), 1) << reader.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reader.texts[0].startsWith(QStringLiteral("Failed to save ZPAC file")))
        << reader.texts[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(third));
    // The window comes back to the front as the window manager brings it when the box goes (the
    // test's X server has none).
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    reader.texts.clear();
    kept = VeliraTest::ReadAll(second);
    ctrlS();
    ASSERT_TRUE(saved()) << reader.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reader.texts.isEmpty()) << reader.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_NE(VeliraTest::ReadAll(second), kept) << "the garment's own file written";
    EXPECT_FALSE(QFileInfo::exists(third));

    // A Save As to a picture's name whose write fails: the garment file that stood beside the
    // picture is the user's and stays as it was. (The picture goes first, so that the dialog does
    // not ask about it.)
    ASSERT_TRUE(drawPiece());
    ASSERT_TRUE(QFile::remove(picture));
    const QByteArray keptBeside = VeliraTest::ReadAll(besidePicture);
    reader.texts.clear();
    {
        const ReplacingFile::ScopedWriteFault fault(
            {ReplacingFile::Fault::Step::Write, 100, ENOSPC, QStringLiteral("*.zpac"), 0});
        QImage dialogShot;
        MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("saved_garment_dialog"), dialogShot);
        saveAs();
        EXPECT_GE(fault.Hits(), 1);
    }
    ASSERT_EQ(reader.texts.size(), 1) << reader.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reader.texts[0].startsWith(QStringLiteral("Failed to save ZPAC file")))
        << reader.texts[0].toStdString();
    EXPECT_EQ(VeliraTest::ReadAll(besidePicture), keptBeside) << "byte for byte";
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, second);
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("second.zpac"));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    ASSERT_TRUE(drawPiece());
    kept = VeliraTest::ReadAll(second);

    // File > New: OVERWRITE writes the garment over its file without a word of its own.
    reader.texts.clear();
    reader.answers = {QStringLiteral("OVERWRITE")};
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_NewFile);
    EXPECT_TRUE(editor->patterns.empty()) << "the new garment";
    EXPECT_EQ(reader.texts, QStringList{QStringLiteral("File not saved. Do you want to save?")})
        << reader.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_NE(VeliraTest::ReadAll(second), kept) << "written over";

    // What each file was saved with.
    for (const auto& [path, pieces] : {std::pair{first, 2u}, std::pair{besidePicture, 3u}, std::pair{second, 7u}}) {
        SCOPED_TRACE(path.toStdString());
        reader.texts.clear();
        Open(path, false);
        EXPECT_EQ(Pieces().size(), pieces);
        EXPECT_TRUE(reader.texts.isEmpty()) << reader.texts.join(QStringLiteral(" | ")).toStdString();
    }
}

// A garment never saved, then File > New: SAVE AS in "File not saved" asks for the name in the
// folder of garments, where File > Save As > Garment asks, saves there and the new garment follows.
// The dialog opened in the folder above the program's working folder.
TEST_F(ReopenedGarment, SaveAsBeforeANewGarmentAsksInTheGarmentFolder)
{
    StartWithNewGarment(editor, sheet);
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    BoxReader reader;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("coat.zpac"));
    // The folder of garments, as the installed program has it.
    const QString garments = QDir(GetLastFolderPath(PathKindId::Garment)).absolutePath();
    ASSERT_TRUE(QDir().mkpath(garments));
    ASSERT_NE(DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 100, 150), nullptr);
    reader.answers = {QStringLiteral("SAVE AS")};
    QString startFolder;
    QImage dialogShot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("save_as_before_new_dialog"), dialogShot,
                                       [&](QFileDialog* dialog) { startFolder = dialog->directory().absolutePath(); });
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_NewFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.empty(); }, 5000)) << "the new garment";
    EXPECT_EQ(reader.texts, QStringList{QStringLiteral("File not saved. Do you want to save?")})
        << reader.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(startFolder, garments);
    EXPECT_TRUE(FileInfoHeader(path).valid) << "saved where the user said";
}

// Files an earlier release wrote after an open, which it then refused ("Failed to load. Corrupted
// file."), open through File > Open with their pieces and their button, without a word, and the 3D
// window takes presses on them.
TEST_F(ReopenedGarment, FilesAnEarlierReleaseRefusedOpenWithWhatTheyHold)
{
    StartWithNewGarment(editor, sheet);
    stylesAtStart = ShownButtonStyles();
    const struct
    {
        const char* file;
        std::size_t pieces;
    } files[] = {
        {"tests/fixtures/garment/button-saved-after-reopening.zpac", 1},
        {"tests/fixtures/garment/skirt-saved-after-recording.zpac", 2},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        Open(QFileInfo(QString::fromLatin1(f.file)).absoluteFilePath(), false);
        ExpectNoBox();
        EXPECT_EQ(Pieces().size(), f.pieces);
        ASSERT_EQ(Buttons().size(), 1u);
        EXPECT_NE(Buttons().front()->GetButtonHostPattern(), nullptr);
        EXPECT_EQ(ShownButtonStyles(), stylesAtStart) << "the open added no copy of the default style";
        ASSERT_FALSE(Pieces().empty());
        PressAndDragInThe3DWindow(StagePoints(*Pieces().front()));
        ExpectNoBox();
        // Nothing to keep: the next open asks nothing.
        window->garmentModified = false;
        editor->savedStackPos = editor->curStackPos;
    }
}

// A skirt imported with File > Import > DXF-AAMA, then 2D Pattern > Refresh Patterns (YES, the file
// as it was), File > Save As > Garment and File > Open > Garment: the save writes the garment and
// it opens with every piece and every drawn line where the refresh left them. The refresh rebuilt
// the drawn lines with points the garment reader does not take for theirs: the save refused the
// garment as one that does not read back, and wrote nothing.
TEST_F(ReopenedGarment, APatternRefreshedFromItsDxfFileSavesAndOpensAgainWhole)
{
    StartWithNewGarment(editor, sheet);
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("skirt.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/skirt_M_aama_r12.dxf"), dxf));
    ASSERT_TRUE(QFile::setPermissions(dxf, QFile::ReadOwner | QFile::WriteOwner));
    ImportDxfThroughFileMenu(dxf);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Pieces().size() == 3u; }));
    boxes.shown.clear();
    boxes.answer = MessageBoxResult::Yes;
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionRefresh_Pattern);
    ASSERT_FALSE(boxes.shown.empty()) << "the refresh asks first";
    boxes.shown.clear();
    boxes.answer = MessageBoxResult::No;
    QTest::qWait(100);

    // Each piece's name, its outline and its drawn lines' points where they lie on the sheet.
    using Drawing = std::map<QString, std::vector<std::vector<vec2>>>;
    const auto onSheet = [](const Shape2D& shape) {
        std::vector<vec2> points;
        for (const Point* point : shape.m_PointList)
            points.push_back(shape.GetGlobalMatrix().TransformPoint(point->position));
        return points;
    };
    const auto drawing = [&] {
        Drawing pieces;
        for (const Pattern* piece : Pieces()) {
            std::vector<std::vector<vec2>>& shapes = pieces[piece->GetName()];
            shapes.push_back(onSheet(*piece));
            for (const DummyShape2D* line : piece->DummyShapes)
                shapes.push_back(onSheet(*line));
        }
        return pieces;
    };
    const Drawing refreshed = drawing();
    for (const auto& [name, shapes] : refreshed) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_GT(shapes.size(), 1u) << "the piece has drawn lines";
    }

    const QString garment = folder.filePath(QStringLiteral("skirt.zpac"));
    SaveAs(garment);
    ASSERT_TRUE(QFileInfo::exists(garment));
    Open(garment, false);
    ExpectNoBox();
    const Drawing opened = drawing();
    ASSERT_EQ(opened.size(), refreshed.size());
    for (const auto& [name, shapes] : refreshed) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(opened.count(name), 1u) << "the piece opened";
        const std::vector<std::vector<vec2>>& again = opened.at(name);
        ASSERT_EQ(again.size(), shapes.size()) << "its outline and every drawn line";
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(again[k].size(), shapes[k].size());
            for (std::size_t i = 0; i < shapes[k].size(); ++i) {
                EXPECT_NEAR(again[k][i].x, shapes[k][i].x, 1e-2f) << "point " << i;
                EXPECT_NEAR(again[k][i].y, shapes[k][i].y, 1e-2f) << "point " << i;
            }
        }
    }
}

// A reopened buttoned piece lengthened by dragging its lower edge down, then a new piece drawn
// beside it and sewn to it, each followed by presses and drags in the 3D window, and undone and
// done again: no check fails.
TEST_F(ReopenedGarment, PressesInThe3DWindowAfterALengthenedAndASewnReopenedPiece)
{
    StartWithNewGarment(editor, sheet);
    QTemporaryDir folder;
    Pattern* drawn = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlaceButtonInThe3DWindow(*drawn));
    const QString a = folder.filePath(QStringLiteral("A.zpac"));
    SaveAs(a);
    Open(a, false);
    ASSERT_EQ(Pieces().size(), 1u);
    Pattern* piece = Pieces().front();

    // Lengthened: the lower edge dragged down with the editing tool.
    ClickTool(window->ui.action_PatternEdit);
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    float lowest = 1e9f, left = 1e9f, right = -1e9f;
    for (const vec2& p : outline) {
        lowest = std::min(lowest, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    const QPoint edge = OnSheet(vec2((left + right) / 2.f, lowest));
    const QPoint lower = OnSheet(vec2((left + right) / 2.f, lowest - 100.f));
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, edge);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    DragOnSheet(edge, lower);
    QTest::qWait(300);
    EXPECT_GT(Extent(*piece).y, 450.f) << "the piece is longer";
    PressAndDragInThe3DWindow(StagePoints(*piece));
    ExpectNoBox();

    // A new piece beside it, its left side sewn to the reopened piece's right side.
    const QPoint beside = OnSheet(vec2(right + 250.f, lowest + 200.f));
    Pattern* added = DrawRectangle(beside, 300, 400);
    ASSERT_NE(added, nullptr);
    Tool(window->ui.actionSegment_Sewing);
    const auto click = [&](const vec2& world) {
        const QPoint at = OnSheet(world);
        // The tool sews the edge its hover lit up: the moves reach it before the click.
        VeliraTest::PointAt(sheet, at + QPoint(0, 3));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(50);
    };
    std::vector<vec2> addedOutline;
    added->GetOutlinePolygon(addedOutline);
    float addedLeft = 1e9f, addedLow = 1e9f, addedHigh = -1e9f;
    for (const vec2& p : addedOutline) {
        addedLeft = std::min(addedLeft, p.x);
        addedLow = std::min(addedLow, p.y);
        addedHigh = std::max(addedHigh, p.y);
    }
    const vec2 extent = Extent(*piece);
    click(vec2(right, lowest + extent.y * 0.7f));
    click(vec2(addedLeft, addedLow + (addedHigh - addedLow) * 0.7f));
    EXPECT_EQ(editor->seamLinePairs.size(), 1u) << "the two sides sewn";
    ClickTool(window->ui.action_PatternEdit);
    QTest::qWait(300);
    PressAndDragInThe3DWindow(StagePoints(*piece));
    PressAndDragInThe3DWindow(StagePoints(*added));
    ExpectNoBox();

    // Undone to before the sewing and done again, with presses after each.
    for (const QKeyCombination key :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), QKeyCombination(Qt::ControlModifier, Qt::Key_Y)}) {
        QTest::mouseMove(sheet, sheet->rect().center());
        PressKey(key.key(), key.keyboardModifiers());
        QTest::qWait(300);
        PressAndDragInThe3DWindow(StagePoints(*piece));
    }
    ExpectNoBox();
    WidgetShots::Grab(frame, QStringLiteral("reopened_garment_sewn"));
}

// The program's first start in its process: the default button style it holds is the one the start
// made (a later start in the same process finds the style of an earlier one, whose model the new
// start's scratch clean-up took away).
class ReopenedGarmentPictures : public ReopenedGarment
{};

// The longer road: a fabric of its own with a texture dropped on the piece, a topstitch whose style
// draws its thread from a picture, a button; saved, both pictures gone from where the user had them,
// opened, saved again and opened again: the fabric still shows its texture and the thread its
// picture, from the files, which hold them.
TEST_F(ReopenedGarmentPictures, AFabricTextureAndAThreadPictureTravelThroughTwoSavesAndOpens)
{
    StartWithNewGarment(editor, sheet);
    QTemporaryDir folder;
    QTemporaryDir pictures;
    const auto writePicture = [&](const char* name, QColor colour) {
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = pictures.filePath(QLatin1String(name));
        EXPECT_TRUE(picture.save(path));
        return path;
    };
    const QString weave = writePicture("weave.png", QColor(30, 90, 200));
    const QString thread = writePicture("thread.png", QColor(200, 40, 40));
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);

    // A fabric made with the list's Add button, dragged onto the piece, its texture chosen on its page.
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    Fabric* fabric = Library::Fabrics().back();
    const auto rowOf = [&](Fabric* wanted) {
        FabricItemWidget* row = nullptr;
        // A row that never shows is the null returned.
        (void)QTest::qWaitFor([&] {
            for (FabricItemWidget* item : window->fabricList->findChildren<FabricItemWidget*>())
                if (item->GetFabric() == wanted && item->isVisible())
                    row = item;
            return row != nullptr;
        });
        return row;
    };
    FabricItemWidget* row = rowOf(fabric);
    ASSERT_NE(row, nullptr);
    VeliraTest::DragRowOnto(row, sheet, OnSheet(Inside(*piece)));
    ASSERT_EQ(piece->GetFabric(), fabric);
    row = rowOf(fabric);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    auto* fabricPage = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
    ASSERT_TRUE(fabricPage != nullptr && QTest::qWaitFor([fabricPage] { return fabricPage->isVisible(); }));
    const auto choose = [&](VLEditImageT<FaceMaterial>* control, const QString& path) {
        ASSERT_NE(control, nullptr);
        ScrollTo(control);
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("reopened_garment_picture"), shot);
        QTest::mouseClick(control->ui.btModif, Qt::LeftButton);
        QTest::qWait(100);
        EXPECT_FALSE(shot.isNull()) << "the picture's file dialog";
    };
    choose(fabricPage->GetMaterialPage(0)->textureControl, weave);
    const auto textureOf = [](const Fabric& f) {
        std::set<Image*> images;
        f.CollectTextures(images);
        return images.empty() ? QString() : (*images.begin())->m_FilePath;
    };
    ASSERT_EQ(QFileInfo(textureOf(*fabric)).fileName(), QStringLiteral("weave.png"));

    // The first stitch style picked in its list, its first line drawn from the thread picture, then
    // a topstitch in that style on the piece's upper edge.
    window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
    VLListItemWidget* styleRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (VLListItemWidget* item : window->topStitchStyleList->findChildren<VLListItemWidget*>())
            if (item->isVisible() && (styleRow == nullptr || item->y() < styleRow->y()))
                styleRow = item;
        return styleRow != nullptr;
    }));
    QTest::mouseClick(styleRow, Qt::LeftButton, Qt::NoModifier, QPoint(styleRow->width() / 2, styleRow->height() / 2));
    auto* stylePage = qobject_cast<TopStitchStylePropertyWidget*>(
        window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle));
    ASSERT_TRUE(stylePage != nullptr && QTest::qWaitFor([stylePage] { return stylePage->isVisible(); }));
    auto* style = dynamic_cast<TopStitchStyleProperty*>(stylePage->GetTargetElements().front());
    ASSERT_NE(style, nullptr);
    choose(stylePage->GetLinePage(0)->GetMaterialPage()->textureControl, thread);
    const auto threadPicture = [](const TopStitchStyleProperty& s) {
        return QFileInfo(s.stitchDefinition->m_Stitches.front()->m_ImagePath).fileName();
    };
    ASSERT_EQ(threadPicture(*style), QStringLiteral("thread.png"));
    ASSERT_NO_FATAL_FAILURE(TopstitchUpperEdge(*piece));
    EXPECT_EQ(piece->m_ThickLineList.front()->style, style) << "in the style picked";
    ASSERT_NO_FATAL_FAILURE(PlaceButtonInThe3DWindow(*piece));

    QString previous = folder.filePath(QStringLiteral("first.zpac"));
    SaveAs(previous);
    ExpectNoBox();
    // The pictures the user chose are gone: only the garment file holds them now.
    ASSERT_TRUE(QFile::remove(weave));
    ASSERT_TRUE(QFile::remove(thread));
    for (const char* name : {"second.zpac", "third.zpac"}) {
        SCOPED_TRACE(name);
        Open(previous, false);
        ExpectNoBox();
        ASSERT_EQ(Pieces().size(), 1u);
        Pattern* opened = Pieces().front();
        Fabric* openedFabric = opened->GetFabric();
        ASSERT_NE(openedFabric, nullptr);
        const QString texture = textureOf(*openedFabric);
        EXPECT_EQ(QFileInfo(texture).fileName(), QStringLiteral("weave.png"));
        EXPECT_TRUE(QFileInfo(texture).isFile()) << "the texture read from the file: " << texture.toStdString();
        ASSERT_EQ(opened->m_ThickLineList.size(), 1u);
        const auto* openedStyle = dynamic_cast<const TopStitchStyleProperty*>(opened->m_ThickLineList.front()->style);
        ASSERT_NE(openedStyle, nullptr) << "the topstitch kept its style";
        EXPECT_EQ(threadPicture(*openedStyle), QStringLiteral("thread.png"));
        EXPECT_EQ(Buttons().size(), 1u);
        PressAndDragInThe3DWindow(StagePoints(*opened));
        ExpectNoBox();

        const QString next = folder.filePath(QLatin1String(name));
        SaveAs(next);
        ExpectNoBox();
        const QStringList held = Pictures(next);
        for (const QString& picture : {QStringLiteral("weave.png"), QStringLiteral("thread.png")})
            EXPECT_TRUE(held.contains(picture)) << picture.toStdString() << " in " << held.join(' ').toStdString();
        previous = next;
    }
}

// In a process of its own, as ReopenedGarmentPictures: the save writes the default button style,
// whose model only the process's first start still has.
class ReopenedGarmentUndone : public ReopenedGarment
{};

// A garment of two buttons on one piece, opened, given a piece, undone past the open and given
// another piece, saved and opened again: the file opens without a word and holds what was saved;
// before the save every button's placed vertices are its style's mesh, as the reader takes them.
TEST_F(ReopenedGarmentUndone, TwoButtonsUndonePastTheOpenSaveAndOpenAgain)
{
    StartWithNewGarment(editor, sheet);
    stylesAtStart = ShownButtonStyles();
    QTemporaryDir folder;
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const vec2 middle = (low + high) * 0.5f;
    for (const float y : {0.3f, 0.7f})
        ASSERT_NO_FATAL_FAILURE(PlaceButton(vec2(middle.x, low.y + (high.y - low.y) * y)));
    ASSERT_EQ(Buttons().size(), 2u);
    const QString a = folder.filePath(QStringLiteral("two-buttons.zpac"));
    SaveAs(a);
    Open(a, false);
    ExpectNoBox();
    ASSERT_EQ(Buttons().size(), 2u);

    ASSERT_NE(DrawRectangle(QPoint(2 * sheet->width() / 3, sheet->height() / 2), 200, 200), nullptr);
    for (int i = 0; i < 5; ++i) {
        QTest::mouseMove(sheet, sheet->rect().center());
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(100);
    }
    ASSERT_NE(DrawRectangle(QPoint(2 * sheet->width() / 3, sheet->height() / 3), 150, 250), nullptr);
    ExpectNoBox();
    for (const ButtonHead* button : Buttons()) {
        const ButtonHeadStyle* style = button->GetHeadStyle();
        ASSERT_NE(style, nullptr);
        if (!style->simulationTriangles.empty()) {
            EXPECT_EQ(button->positions3D.size(), style->simulationPositions.size()) << "the placed mesh";
        }
    }
    const VeliraTest::GarmentContent saved = VeliraTest::ContentOf(*editor);
    const QString b = folder.filePath(QStringLiteral("saved-again.zpac"));
    SaveAs(b);
    Open(b, false);
    ExpectNoBox();
    VeliraTest::ExpectSameGarment(VeliraTest::ContentOf(*editor), saved, {});
    EXPECT_EQ(Buttons().size(), 2u);
}

// The shipped avatar on the shipped backdrop, in a process of its own.
class SavedGarmentView : public ReopenedGarment
{};

// The screen's picture of the 3D window while a save's file dialog stands over it, while a failed
// save's box is up and after each save is the one the user left: the avatar and the garment as they
// were, not the picture the saved file takes (the garment alone, close up). A garment the user had
// hidden stays hidden after a save that failed.
TEST_F(SavedGarmentView, A3DWindowSeenThroughASaveIsTheOneTheUserLeft)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartWithNewGarment(editor, sheet);
    ASSERT_TRUE(HasAvatar()) << "the shipped avatar";
    ASSERT_NE(DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400), nullptr);
    QWidget* stage = window->view3DWidget;
    QTemporaryDir folder;
    // How much of the window's picture differs from the one the user left, outside what covers it
    // (a rectangle of the screen): the share of pixels of another colour.
    const auto changed = [stage](const QImage& left, const QImage& seen, const QRect& covered) {
        const QRect cover(stage->mapFromGlobal(covered.topLeft()), covered.size());
        int compared = 0;
        int other = 0;
        for (int y = 0; y < left.height(); y += 2)
            for (int x = 0; x < left.width(); x += 2) {
                if (cover.contains(x, y))
                    continue;
                ++compared;
                const QColor a = left.pixelColor(x, y);
                const QColor b = seen.pixelColor(x, y);
                other +=
                    std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60;
            }
        return compared == 0 ? 1.0 : double(other) / compared;
    };
    // The window's picture while each box of the save is asked for.
    struct BoxesSeen : VeliraTest::RecordingMessageBoxService
    {
        int Run(const MessageBoxRequest& request) override
        {
            if (whileShown)
                whileShown();
            return RecordingMessageBoxService::Run(request);
        }
        std::function<void()> whileShown;
    } seen;
    std::vector<QImage> atBoxes;
    seen.whileShown = [&] { atBoxes.push_back(WidgetShots::FromScreen(stage, QStringLiteral("save_view_box"))); };
    // File > Save As > Garment whose written file loses its end before it is read back: the window
    // under the file dialog and under the box that says why are as the user left it, and after.
    const auto failedSave = [&](const char* name) {
        SCOPED_TRACE(name);
        const QImage userLeft = ScreenShot(stage, QStringLiteral("save_view_left"));
        atBoxes.clear();
        seen.shown.clear();
        QImage dialog;
        QImage underDialog;
        QRect dialogArea;
        MainWindowScreen::AnswerFileDialog(
            folder.filePath(QLatin1String(name)), QStringLiteral("save_view_dialog"), dialog, [&](QFileDialog* shown) {
                dialogArea = shown->frameGeometry();
                underDialog = WidgetShots::FromScreen(stage, QStringLiteral("save_view_under_dialog"));
            });
        const ScopedWrittenFileCut cut(QStringLiteral("zpac"), 200);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveCloth);
        EXPECT_EQ(cut.Cuts(), 1);
        ASSERT_FALSE(underDialog.isNull()) << "the file dialog";
        EXPECT_LT(changed(userLeft, underDialog, dialogArea), 0.02) << "under the file dialog";
        ASSERT_EQ(seen.shown.size(), 1u);
        EXPECT_TRUE(seen.shown[0].request.text.contains(QLatin1String("does not read back")))
            << seen.shown[0].request.text.toStdString();
        ASSERT_EQ(atBoxes.size(), 1u);
        EXPECT_LT(changed(userLeft, atBoxes[0], QRect()), 0.02) << "while the box says why the save failed";
        EXPECT_LT(changed(userLeft, ScreenShot(stage, QStringLiteral("save_view_after")), QRect()), 0.02)
            << "after the save";
    };
    failedSave("cut.zpac");

    // The garment hidden (Display > Show Garment), then a save that fails: it stays hidden.
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ShowCloth);
    const ClothController* cloth = Library::GetClothController();
    ASSERT_TRUE(cloth != nullptr && cloth->clothNode != nullptr && !cloth->clothNode->displayed);
    failedSave("cut-again.zpac");
    EXPECT_FALSE(Library::GetClothController()->clothNode->displayed) << "the garment stays hidden";
}

// A save leaves every list of the work as it was, row for row: the first project save of a garment
// whose topstitch takes the top stitch style, and a garment save after it, read their files back
// without a row more or less in the stitch style, fabric, button and buttonhole lists, and every
// stitch style row shows its style's page with its name when clicked.
TEST_F(ReopenedGarment, ASaveLeavesEveryListOfTheWorkAsItWas)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    VLListItemWidget* styleRow = TopStitchStyleRow();
    ASSERT_NE(styleRow, nullptr);
    QTest::mouseClick(styleRow, Qt::LeftButton, Qt::NoModifier, QPoint(styleRow->width() / 2, styleRow->height() / 2));
    ASSERT_NO_FATAL_FAILURE(TopstitchUpperEdge(*piece));
    ASSERT_NE(piece->m_ThickLineList.front()->style, nullptr);
    const std::vector<QStringList> lists = WorkLists();
    ASSERT_FALSE(lists[0].isEmpty());

    QTemporaryDir folder;
    auto* stylePage = qobject_cast<TopStitchStylePropertyWidget*>(
        window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle));
    ASSERT_NE(stylePage, nullptr);
    for (const auto& [file, entry] : {std::pair{"first.ZPrj", window->ui.actionSave_Project},
                                      std::pair{"first.zpac", window->ui.action_FileSaveCloth}}) {
        SCOPED_TRACE(file);
        SaveAs(folder.filePath(QLatin1String(file)), entry);
        const std::vector<QStringList> after = WorkLists();
        for (std::size_t i = 0; i < lists.size(); ++i)
            EXPECT_EQ(after[i].join(QStringLiteral(", ")).toStdString(),
                      lists[i].join(QStringLiteral(", ")).toStdString())
                << "list " << i << " of the stitch style, fabric, button and buttonhole lists";
        window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
        QTest::qWait(100);
        for (VLListItemWidget* row : window->topStitchStyleList->findChildren<VLListItemWidget*>()) {
            if (!row->isVisible())
                continue;
            SCOPED_TRACE(row->Name->text().toStdString());
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
            ASSERT_TRUE(QTest::qWaitFor([stylePage] { return stylePage->isVisible(); })) << "the style's page";
            const std::vector<Element*> shown = stylePage->GetTargetElements();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front()->GetName(), row->Name->text()) << "the page shows the row's style";
        }
    }
    ExpectNoBox();
}

// The multi-stitch preset chosen on the stitch style page is shown again after the garment or the
// project is opened, though the style was given another preset after the save: the files keep the
// preset's name only, and the page showed "None" for the style read from them.
TEST_F(ReopenedGarment, AnOpenedStitchStyleShowsItsMultiStitchPreset)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    VLListItemWidget* styleRow = TopStitchStyleRow();
    ASSERT_NE(styleRow, nullptr);
    QTest::mouseClick(styleRow, Qt::LeftButton, Qt::NoModifier, styleRow->rect().center());
    auto* stylePage = ShownPage<TopStitchStylePropertyWidget>();
    ASSERT_NE(stylePage, nullptr);
    QComboBox* presets = stylePage->GetPresetCombo()->comboBox;
    const int doubleItem = presets->findText(QStringLiteral("Double_Topstitch"));
    ASSERT_GT(doubleItem, 0);
    ASSERT_NE(presets->currentIndex(), doubleItem) << "the first style starts with another preset";
    ScrollTo(presets);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(presets, doubleItem));
    ASSERT_EQ(presets->currentText(), QStringLiteral("Double_Topstitch"));
    ASSERT_NO_FATAL_FAILURE(TopstitchUpperEdge(*piece));

    QTemporaryDir folder;
    const struct
    {
        const char* file;
        QAction* save;
        QAction* open;
    } cases[] = {
        {"double.zpac", window->ui.action_FileSaveCloth, nullptr},
        {"double.ZPrj", window->ui.actionSave_Project, window->ui.actionOpen_Project},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QLatin1String(c.file));
        SaveAs(path, c.save);
        // The style changed after the save: the open brings back the saved one.
        QTest::mouseClick(TopStitchStyleRow(), Qt::LeftButton, Qt::NoModifier, TopStitchStyleRow()->rect().center());
        stylePage = ShownPage<TopStitchStylePropertyWidget>();
        ASSERT_NE(stylePage, nullptr);
        presets = stylePage->GetPresetCombo()->comboBox;
        ScrollTo(presets);
        ASSERT_NO_FATAL_FAILURE(ChooseComboItem(presets, presets->findText(QStringLiteral("Zigzag_Topstitch"))));
        ASSERT_EQ(presets->currentText(), QStringLiteral("Zigzag_Topstitch"));
        Open(path, false, c.open);
        // The changed work is not saved (the question answered NO).
        std::erase_if(boxes.shown, [](const auto& box) {
            return box.request.text == QStringLiteral("File not saved. Do you want to save?");
        });
        ExpectNoBox();
        ASSERT_EQ(Pieces().size(), 1u);
        ASSERT_EQ(Pieces().front()->m_ThickLineList.size(), 1u);
        const Element* opened = Pieces().front()->m_ThickLineList.front()->style;
        ASSERT_NE(opened, nullptr);
        // The changed style may stay in the list beside the opened one: the row of the opened one.
        ASSERT_NE(TopStitchStyleRow(), nullptr);
        bool shown = false;
        for (VLListItemWidget* row : window->topStitchStyleList->findChildren<VLListItemWidget*>()) {
            if (!row->isVisible())
                continue;
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
            stylePage = ShownPage<TopStitchStylePropertyWidget>();
            ASSERT_NE(stylePage, nullptr);
            shown = stylePage->GetTargetElements().size() == 1u && stylePage->GetTargetElements().front() == opened;
            if (shown)
                break;
        }
        ASSERT_TRUE(shown) << "a row shows the topstitch's style";
        EXPECT_EQ(stylePage->GetPresetCombo()->comboBox->currentText().toStdString(), "Double_Topstitch");
        EXPECT_TRUE(stylePage->GetLineTabs()->isVisible()) << "a chosen preset shows its lines";
    }
}

// A topstitch opened again is drawn in the 2D window as before the save. The Edit Pattern tool
// shows topstitches only while Show 2D Topstitches is on: off, the piece's upper edge shows no
// stitch; on, it does, and after Save As and File > Open (the switch still on) the window shows the
// same picture, pixel for pixel.
TEST_F(ReopenedGarment, AnOpenedTopstitchIsDrawnInThe2DWindowAsBefore)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(TopstitchUpperEdge(*piece));
    QAction* const showStitches = window->ui.actionShow_Stitch_Lines;
    ASSERT_TRUE(QTest::qWaitFor([showStitches] { return !showStitches->isChecked(); }))
        << "the Edit Pattern tool leaves the switch off";
    // Nothing picked and the cursor away from the piece: the pictures show no highlight.
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(sheet, QPoint(5, 5));
    const QRect edge = [&] {
        std::vector<vec2> outline;
        piece->GetOutlinePolygon(outline);
        QRect box;
        for (const vec2& p : outline)
            box |= QRect(OnSheet(p), QSize(1, 1));
        return QRect(box.left() + 8, box.top() - 4, box.width() - 16, 9);
    }();
    ASSERT_GT(edge.width(), 20);
    const auto differing = [&edge](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = edge.top(); y <= edge.bottom(); ++y)
            for (int x = edge.left(); x <= edge.right(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return count;
    };
    const QImage hidden = ScreenShot(sheet, QStringLiteral("opened_topstitch_hidden"));
    UseCommand(showStitches);
    ASSERT_TRUE(showStitches->isChecked());
    const QImage shown = ScreenShot(sheet, QStringLiteral("opened_topstitch_shown"));
    ASSERT_GT(differing(hidden, shown), edge.width() / 2) << "the switch shows the topstitch on the edge";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stitched.zpac"));
    SaveAs(path);
    Open(path, false);
    ASSERT_EQ(Pieces().size(), 1u);
    ASSERT_EQ(Pieces().front()->m_ThickLineList.size(), 1u) << "the topstitch was read";
    EXPECT_TRUE(showStitches->isChecked());
    QTest::mouseMove(sheet, QPoint(5, 5));
    const QImage opened = ScreenShot(sheet, QStringLiteral("opened_topstitch_after_open"));
    EXPECT_EQ(differing(shown, opened), 0) << "the opened topstitch is drawn as before";
    ExpectNoBox();
}

// Every kind of file the program opens or imports into the work is then saved as a garment and as
// a project, each opened again into a new garment (File > New) and compared: a garment, a project
// (the one the garment's save made), a PacX file (the program's own of a DXF skirt, which earlier
// releases could open but not save), an AMX file, a DXF-AAMA skirt of two sizes and an OBJ mesh as
// a garment piece. The first piece's fabric is given a picture through the fabric page first. The
// pieces, seams, sizes, fabrics with their pictures and names and buttons come back, each fabric
// once in the fabric list, and the autosave of the work writes its file without a word. In a
// process of its own, as ReopenedGarmentPictures: the saves write the default button style, whose
// model only the process's first start still has.
class ReopenedKinds : public ReopenedGarment
{};

TEST_F(ReopenedKinds, EveryKindOfFileOpenedSavesAsAGarmentAndAProjectThatOpenAgainEqual)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("weave.png"));
    {
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(QColor(30, 90, 200));
        ASSERT_TRUE(image.save(picture));
    }
    const QString amx = PatternFileTexts::WriteFile(folder, QStringLiteral("front.amx"), PatternFileTexts::kAmxFront);
    const QString obj = PatternFileTexts::WriteFile(
        folder, QStringLiteral("panel.obj"),
        "v 0 0 0\nv 300 0 0\nv 300 400 0\nv 0 400 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n");
    const auto absolute = [](const char* fixture) { return QFileInfo(QLatin1String(fixture)).absoluteFilePath(); };
    const auto openPattern = [&](const QString& path, bool graded) {
        if (graded)
            PatternFileTexts::AnswerSizeChoice([](DialogSelectSize& dialog) {
                QWidget* rows = dialog.sizeList->viewport();
                QTest::mouseClick(rows, Qt::LeftButton, {},
                                  dialog.sizeList->visualItemRect(dialog.sizeList->item(0)).center());
                QTest::mouseClick(dialog.okButton, Qt::LeftButton);
            });
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("reopened_kinds_pattern"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Load);
        QTest::qWait(200);
    };
    const struct
    {
        const char* kind;
        std::function<void()> open;
    } kinds[] = {
        {"garment", [&] { Open(absolute("tests/fixtures/garment/skirt-saved-after-recording.zpac"), false); }},
        {"project", [&] { OpenProject(folder.filePath(QStringLiteral("garment.ZPrj"))); }},
        {"pacx", [&] { openPattern(absolute("tests/fixtures/pacx/skirt-sizes-saved-as-pattern.pacx"), true); }},
        {"amx", [&] { openPattern(amx, false); }},
        {"dxf", [&] { ASSERT_TRUE(window->OpenFileByPath(absolute("tests/fixtures/dxf/skirt_sizes_aama_r12.dxf"))); }},
        {"obj",
         [&] {
             QImage dialog;
             QImage options;
             double scale = 0.0;
             MainWindowScreen::AnswerFileDialog(obj, QStringLiteral("reopened_kinds_obj"), dialog);
             MainWindowScreen::AnswerImportOptions(true, options, scale, QStringLiteral("reopened_kinds_obj_options"));
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionOBJ_to_Garment);
             EXPECT_FALSE(options.isNull()) << "the import options";
         }},
    };
    // File > New, the work's save question answered NO: the next file opens into a new garment.
    const auto fresh = [&] {
        ChooseFromFileMenu(window->ui.action_NewFile);
        ASSERT_TRUE(editor->patterns.empty());
        boxes.shown.clear();
    };
    // The work as the file must give it back: its content, the fabric list's names, each once, and the
    // swatches its rows show.
    const auto expectSame = [&](const VeliraTest::GarmentContent& saved, const QStringList& fabrics,
                                const std::vector<QImage>& swatches, const char* how) {
        SCOPED_TRACE(how);
        VeliraTest::ExpectSameGarment(VeliraTest::ContentOf(*editor), saved, {true, true, true});
        QStringList listed = ListedRows(window->fabricList);
        listed.sort();
        EXPECT_EQ(listed.join(QStringLiteral(", ")).toStdString(), fabrics.join(QStringLiteral(", ")).toStdString())
            << "each fabric once";
        EXPECT_TRUE(ListedSwatches(window->fabricList) == swatches) << "each fabric's row shows its swatch";
        ExpectNoBox();
    };
    StartWithNewGarment(editor, sheet);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        ASSERT_NO_FATAL_FAILURE(fresh());
        k.open();
        ASSERT_FALSE(Pieces().empty()) << "the file brought pieces";
        boxes.shown.clear();
        ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(Pieces().front()->GetFabric(), picture));
        const VeliraTest::GarmentContent saved = VeliraTest::ContentOf(*editor);
        QStringList fabrics = ListedRows(window->fabricList);
        fabrics.sort();
        const std::vector<QImage> swatches = ListedSwatches(window->fabricList);
        const QString garment = folder.filePath(QLatin1String(k.kind) + QStringLiteral(".zpac"));
        const QString project = folder.filePath(QLatin1String(k.kind) + QStringLiteral(".ZPrj"));
        SaveAs(garment);
        SaveAs(project, window->ui.actionSave_Project);
        // The autosave interval passes and the work is written beside the last autosave.
        const QString autosave = GetAutosaveFolderPath() + QStringLiteral("autosave.zpac");
        QFile::remove(autosave);
        Library::GetState().lastAutosaveTime -= Library::kAutosaveInterval + 1000.0;
        Library::Autosave();
        EXPECT_TRUE(FileInfoHeader(autosave).valid) << "the autosave";
        ExpectNoBox();

        ASSERT_TRUE(QFileInfo::exists(garment) && QFileInfo::exists(project)) << "both files saved";
        ASSERT_NO_FATAL_FAILURE(fresh());
        Open(garment, false);
        expectSame(saved, fabrics, swatches, "the garment");
        OpenProject(project);
        expectSame(saved, fabrics, swatches, "the project");
    }
}

// The seams of an opened garment are drawn as the tool in use has them, whichever garment the session
// opens first: with the selection tool none is drawn and "Show 2D Sewing" is off, after the first open
// as after another garment and the same one again; Edit Sewing draws them in colour. The first open of
// a session drew them, the later ones did not.
TEST_F(ReopenedGarment, AnOpenedGarmentsSeamsShowTheSameOnTheFirstOpenAsLater)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    const QString skirt =
        VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac"));
    const QString other =
        VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/button-saved-after-reopening.zpac"));
    // The pixels of the seam colour in the 2D window: the red of the first seam.
    const auto seamPixels = [this] {
        QTest::qWait(200);
        const QImage shown = WidgetShots::FromScreen(sheet, QStringLiteral("opened-garment-seams"));
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 90 && c.blue() < 120 ? 1 : 0;
            }
        return count;
    };
    const struct
    {
        const char* what;
        QString path;
    } opens[] = {{"the first open", skirt}, {"another garment", other}, {"the first one again", skirt}};
    for (const auto& open : opens) {
        SCOPED_TRACE(open.what);
        Open(open.path, false);
        ASSERT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, open.path);
        ASSERT_TRUE(window->ui.action_PatternEdit->isChecked());
        if (open.path != skirt)
            continue;
        ASSERT_EQ(editor->seamLinePairs.size(), 2u);
        EXPECT_FALSE(window->ui.action_Show2DSeamLine->isChecked()) << "Show 2D Sewing is off";
        EXPECT_EQ(seamPixels(), 0) << "the selection tool draws no seam";
        Tool(window->ui.action_SeamModify);
        EXPECT_GT(seamPixels(), 20) << "Edit Sewing draws the seams in colour";
        Tool(window->ui.action_PatternEdit);
    }
    boxes.shown.clear();
}

// The style's page, opened with a click on the style's row in its list (the Button or Buttonhole
// tab of the Object Browser); none when it does not show.
ButtonStylePropertyWidget* OpenStylePage(VeliraRuzivodi& window, ButtonStyleListWidget& list,
                                         const ButtonStyleBase* style)
{
    window.objectBrowserTabs->setCurrentWidget(list.parentWidget());
    list.UpdateStyleList();
    if (!QTest::qWaitFor([&list] { return !list.GetRows().empty(); }))
        return nullptr;
    ButtonStyleItemWidget* row = nullptr;
    for (std::size_t i = 0; i < list.GetRows().size(); ++i)
        if (list.GetStyleAt(int(i)) == style)
            row = list.GetRows()[i];
    if (row == nullptr || !QTest::qWaitFor([row] { return row->isVisible(); }))
        return nullptr;
    QTest::mouseClick(row, Qt::LeftButton, {}, row->name->mapTo(row, row->name->rect().center()));
    ButtonStylePropertyWidget* page = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (auto* visible : window.findChildren<ButtonStylePropertyWidget*>())
            if (visible->isVisible() && visible->IsButtonMode() == style->isButtonStyle)
                page = visible;
        return page != nullptr;
    });
    return shown ? page : nullptr;
}

// The editing widget of the page's row labelled label.
template <typename Box>
Box* RowOf(ButtonStylePropertyWidget& page, const QString& label)
{
    for (QLabel* text : page.findChildren<QLabel*>())
        if (text->text() == label && text->parentWidget() != nullptr)
            if (Box* box = text->parentWidget()->findChild<Box*>())
                return box;
    return nullptr;
}

// Selects what the box holds, types the text and Return, as a person does.
void TypeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::qWait(50);
}

// The first buttonhole on the pieces, if there is one.
ButtonHole* FirstButtonhole(const PatternEditor& editor)
{
    for (Pattern* pattern : editor.patterns)
        for (FabricShape2D* graphic : pattern->PrintTextures)
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic))
                return hole;
    return nullptr;
}

// How far the button's placement reaches across its axis per unit: its size on the cloth.
float Reach(const ButtonHead& button)
{
    return Length(button.PlacementMatrix.TransformPoint(vec3(1.f, 0.f, 0.f)) -
                  button.PlacementMatrix.TransformPoint(vec3(0.f, 0.f, 0.f)));
}

// The pixels of the lock point's green in the square of 9 pixels about the point.
int LockPixels(const QImage& shot, const QPoint& at)
{
    int count = 0;
    for (int y = at.y() - 4; y <= at.y() + 4; ++y)
        for (int x = at.x() - 4; x <= at.x() + 4; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const QColor c(shot.pixel(x, y));
            count += c.green() > 200 && c.red() < 90 && c.blue() < 90 ? 1 : 0;
        }
    return count;
}

// A button and a buttonhole on a piece, the button's style given a name and a size on its page and
// the buttonhole's style a bind position at the slit's end on its own, the garment saved and opened
// again: the pages show what was set, the button is as large as it was and the buttonhole binds at
// the slit's end, where the 2D window draws its lock point. Styles that have the default style's
// model and hole image were taken for the default styles on opening, and lost all of it.
TEST_F(ReopenedGarment, StylesSetOnTheirPagesComeBackWithTheGarment)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    editor->SynchronizeWith3D(true);
    QTest::qWait(300);
    ButtonHead* button = PlaceButtonIn2D(Inside(*piece));
    ASSERT_NE(button, nullptr);
    auto* hole = dynamic_cast<ButtonHole*>(
        PlaceTrim(window->ui.actionCreate_ButtonHole, OnStage(piece->GetMeshCentre3D()) + QPoint(0, -45)));
    ASSERT_NE(hole, nullptr) << "the buttonhole tool placed a buttonhole on the piece";
    ASSERT_TRUE(hole->IsPlacementValid());
    UseCommand(window->ui.actionMove_Pattern);
    Library::DeselectAll();
    ASSERT_EQ(button->GetHeadStyle(), Library::GetDefaultButtonStyle());
    const float reachAt15 = Reach(*button);

    ButtonStylePropertyWidget* page = OpenStylePage(*window, *window->buttonStyleList, button->GetHeadStyle());
    ASSERT_NE(page, nullptr) << "the button style's page shows";
    QLineEdit* name = RowOf<QLineEdit>(*page, QStringLiteral("Name"));
    ASSERT_NE(name, nullptr) << "the page has its Name";
    TypeInto(name, QStringLiteral("Coat button"));
    TypeInto(page->GetSizeBox(), QStringLiteral("30"));
    ASSERT_EQ(button->GetHeadStyle()->name, QStringLiteral("Coat button"));
    ASSERT_EQ(button->GetHeadStyle()->size, 30.f);
    const float reachAt30 = Reach(*button);
    ASSERT_NEAR(reachAt30, 2.f * reachAt15, 0.01f * reachAt15) << "the button grew with its style";

    page = OpenStylePage(*window, *window->buttonHoleStyleList, hole->style);
    ASSERT_NE(page, nullptr) << "the buttonhole style's page shows";
    QSpinBox* bind = RowOf<QSpinBox>(*page, QStringLiteral("Bind Position"));
    ASSERT_NE(bind, nullptr) << "the page has its Bind Position";
    TypeInto(bind, QStringLiteral("100"));
    ASSERT_EQ(hole->style->GetBindPosition(), 100.f);
    const vec2 lockAtEnd = hole->topLockPoint.GetGlobalPosition();
    const vec2 lockInMiddle = hole->GetSlitParametricPoint(0.5f).GetGlobalPosition();
    ASSERT_GT(Length(lockAtEnd - lockInMiddle), 5.f) << "the lock point went to the slit's end";

    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("styled.zpac"));
    SaveAs(garment);
    Open(garment, false);

    const std::vector<ButtonHead*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    ButtonHeadStyle* buttonStyle = buttons.front()->GetHeadStyle();
    ASSERT_NE(buttonStyle, nullptr);
    EXPECT_EQ(buttonStyle->name, QStringLiteral("Coat button"));
    EXPECT_EQ(buttonStyle->size, 30.f);
    EXPECT_NEAR(Reach(*buttons.front()), reachAt30, 0.01f * reachAt30) << "the button is as large as it was";
    EXPECT_TRUE(ShownButtonStyles().contains(QStringLiteral("Coat button")))
        << ShownButtonStyles().join(", ").toStdString();
    page = OpenStylePage(*window, *window->buttonStyleList, buttonStyle);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(RowOf<QLineEdit>(*page, QStringLiteral("Name"))->text(), QStringLiteral("Coat button"));
    EXPECT_NEAR(page->GetSizeBox()->value(), 30., 0.01) << "the page shows the size in millimetres";

    ButtonHole* reopened = FirstButtonhole(*editor);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->style, nullptr);
    EXPECT_EQ(reopened->style->GetBindPosition(), 100.f);
    page = OpenStylePage(*window, *window->buttonHoleStyleList, reopened->style);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(RowOf<QSpinBox>(*page, QStringLiteral("Bind Position"))->value(), 100);
    const vec2 lock = reopened->topLockPoint.GetGlobalPosition();
    EXPECT_NEAR(lock.x, lockAtEnd.x, 0.5f) << "the buttonhole binds at the slit's end";
    EXPECT_NEAR(lock.y, lockAtEnd.y, 0.5f);
    Library::DeselectAll();
    QTest::mouseMove(window->view3DWidget, QPoint(4, 4));
    const QImage shot = ScreenShot(sheet, QStringLiteral("reopened-buttonhole-lock"));
    EXPECT_GT(LockPixels(shot, OnSheet(lockAtEnd)), 0) << "the lock point is drawn at the slit's end";
    EXPECT_EQ(LockPixels(shot, OnSheet(lockInMiddle)), 0) << "and not in its middle";
    ExpectNoBox();
}

// A rectangle drawn, a balloon placed on a sketch page in Comment mode with its text typed, Simulation mode chosen
// (the balloon goes), the garment saved and opened again in Simulation mode: the 3D window shows no
// balloon; Comment mode brings it back with its text. The opened page was made current, which showed
// its balloons over the 3D window whatever the mode.
TEST_F(ReopenedGarment, AnOpenedSketchsBalloonShowsInCommentModeOnly)
{
    QTemporaryDir folder;
    // A garment is saved with a piece.
    ASSERT_NO_FATAL_FAILURE(CommentOnANewSketch(QStringLiteral("note one")));
    QWidget* stage = window->View3DWindow();
    // The balloon of the current page.
    const auto balloon = [] { return TheBalloon(); };
    // Whether the 3D window shows the balloon's dark text where its box lies, over the window's
    // light background.
    const auto boxShows = [&](const QString& shotName) {
        window->GetView3D()->Redraw(false);
        const QImage shot = ScreenShot(stage, shotName);
        CommentBalloon* shown = balloon();
        if (shown == nullptr)
            return false;
        const QRect text = QRect(shown->mapToScene(QPointF(0., 0.)).toPoint(), QSize(120, 30)) & shot.rect();
        int dark = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                dark += QColor(shot.pixel(x, y)).lightness() < 100 ? 1 : 0;
        EXPECT_EQ(dark > 20, shown->isVisible()) << "the balloon shows as its item is shown";
        return dark > 20;
    };
    ASSERT_NE(balloon(), nullptr);
    ASSERT_TRUE(boxShows(QStringLiteral("reopened_balloon_placed"))) << "the balloon shows in Comment mode";
    ChooseMode(frame->GetTitleBar()->GetSimulationAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModeSimulation);
    EXPECT_FALSE(boxShows(QStringLiteral("reopened_balloon_simulation"))) << "Simulation mode hides it";

    const QString garment = folder.filePath(QStringLiteral("noted.zpac"));
    SaveAs(garment);
    Open(garment, false);
    ASSERT_EQ(window->GetPlayMode(), PlayModeSimulation);
    ASSERT_NE(balloon(), nullptr) << "the page comes back with its comment";
    EXPECT_FALSE(boxShows(QStringLiteral("reopened_balloon_opened"))) << "no balloon in Simulation mode";

    ChooseMode(frame->GetTitleBar()->GetSketchAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    EXPECT_TRUE(boxShows(QStringLiteral("reopened_balloon_comment_mode"))) << "Comment mode shows it again";
    EXPECT_TRUE(balloon()->Dialog()->textBrowser->toPlainText().contains(QStringLiteral("note one")));
    ExpectNoBox();
}

// A balloon placed in Comment mode with its text typed rests without its title bar, its close and
// arrow buttons and its size grip while the mouse is away; saved and opened again, it comes back in
// the same resting look. The opened one showed all of them until the mouse had been over it.
TEST_F(ReopenedGarment, AnOpenedSketchsBalloonRestsWithoutItsBarAndGrip)
{
    QTemporaryDir folder;
    ASSERT_NO_FATAL_FAILURE(CommentOnANewSketch(QStringLiteral("resting")));
    QWidget* stage = window->View3DWindow();
    const auto balloon = [] { return TheBalloon(); };
    // The mouse far from the balloon, the window drawn: the parts of the balloon's box shown, and
    // the pixels of the bar's grey over its top rows.
    const auto look = [&](const QString& shotName) {
        const QPoint away(stage->width() - 30, stage->height() - 30);
        QTest::mouseMove(stage, away);
        QMouseEvent move(QEvent::MouseMove, QPointF(away), QPointF(stage->mapToGlobal(away)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(stage, &move);
        window->GetView3D()->Redraw(false);
        QTest::qWait(200);
        const QImage shot = ScreenShot(stage, shotName);
        QStringList shown;
        int grey = 0;
        CommentBalloon* item = balloon();
        if (item == nullptr)
            return std::make_pair(QStringList{QStringLiteral("no balloon")}, grey);
        DialogComment* box = item->Dialog();
        const std::pair<const char*, QWidget*> parts[] = {{"title bar", box->titleBar},
                                                          {"close button", box->titleBar->CloseButton()},
                                                          {"arrow button", box->commentArrow},
                                                          {"size grip", box->sizeGrip}};
        for (const auto& [name, part] : parts)
            if (part->isVisible())
                shown << QString::fromLatin1(name);
        const QRect top =
            QRect(item->mapToScene(QPointF(0., 0.)).toPoint(), QSize(int(item->size().width()), 14)) & shot.rect();
        for (int y = top.top(); y <= top.bottom(); ++y)
            for (int x = top.left(); x <= top.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                grey += std::abs(c.red() - 165) < 6 && std::abs(c.green() - 165) < 6 && std::abs(c.blue() - 165) < 6;
            }
        return std::make_pair(shown, grey);
    };
    ASSERT_NE(balloon(), nullptr);
    ASSERT_TRUE(balloon()->isVisible());
    const auto placed = look(QStringLiteral("reopened_balloon_resting_placed"));
    EXPECT_EQ(placed.first, QStringList()) << "the placed balloon rests";
    EXPECT_LT(placed.second, 40) << "no bar is drawn over the placed balloon";

    const QString garment = folder.filePath(QStringLiteral("resting.zpac"));
    SaveAs(garment);
    Open(garment, false);
    if (window->GetPlayMode() != PlayModeSketch)
        ChooseMode(frame->GetTitleBar()->GetSketchAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    ASSERT_NE(balloon(), nullptr) << "the page comes back with its comment";
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon()->isVisible(); }, 2000));
    const auto opened = look(QStringLiteral("reopened_balloon_resting_opened"));
    EXPECT_EQ(opened.first, QStringList()) << "the opened balloon rests as the placed one did";
    EXPECT_LT(opened.second, 40) << "no bar is drawn over the opened balloon";
    ExpectNoBox();
}

// A piece given a fabric of its own with ASSIGN in the Fabric tab, saved, File > New, opened again:
// the fabric, named as the list named it, is in the list once more and the piece wears it, beside
// the one default fabric. The new fabric holds the default fabric's values, and the open took it
// for the default fabric and left it out: the piece came back on "Default_Fabric".
TEST_F(ReopenedGarment, APiecesOwnFabricWithTheDefaultValuesComesBackWithItsName)
{
    StartWithNewGarment(editor, sheet);
    QTemporaryDir folder;
    const QStringList rowsAtStart = ListedRows(window->fabricList);
    ASSERT_EQ(rowsAtStart, QStringList{QStringLiteral("Default_Fabric")});
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    ClickTool(window->ui.action_PatternEdit);
    const QPoint onPiece = OnSheet(Inside(*piece));
    QTest::mouseMove(sheet, onPiece);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onPiece);
    ASSERT_TRUE(QTest::qWaitFor([&] { return piece->IsSelected(); }, 2000));
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->fabricList->pushButtonAssign->isEnabled(); }, 2000));
    QTest::mouseClick(window->fabricList->pushButtonAssign, Qt::LeftButton);
    ASSERT_NE(piece->GetFabric(), nullptr);
    const QString own = piece->GetFabric()->GetName();
    ASSERT_NE(own, QStringLiteral("Default_Fabric"));
    const QStringList rowsBefore = ListedRows(window->fabricList);
    ASSERT_EQ(rowsBefore, (QStringList{QStringLiteral("Default_Fabric"), own}));

    const QString garment = folder.filePath(QStringLiteral("g6.zpac"));
    SaveAs(garment);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_NewFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pieces().empty(); }, 3000)) << "File > New";
    EXPECT_EQ(ListedRows(window->fabricList), rowsAtStart);
    Open(garment, false);
    ExpectNoBox();
    EXPECT_EQ(ListedRows(window->fabricList), rowsBefore) << "the piece's fabric, and one default fabric";
    ASSERT_EQ(Pieces().size(), 1u);
    ASSERT_NE(Pieces().front()->GetFabric(), nullptr);
    EXPECT_EQ(Pieces().front()->GetFabric()->GetName(), own);

    // A second save and open keeps it so.
    const QString again = folder.filePath(QStringLiteral("g7.zpac"));
    SaveAs(again);
    Open(again, false);
    EXPECT_EQ(ListedRows(window->fabricList), rowsBefore);
    ASSERT_EQ(Pieces().size(), 1u);
    ASSERT_NE(Pieces().front()->GetFabric(), nullptr);
    EXPECT_EQ(Pieces().front()->GetFabric()->GetName(), own);
    ExpectNoBox();
}

// A garment of version 202 opened with File > Open lists none of the fabrics it holds that no piece
// is cut from: such files held every fabric of the scene they were saved from. The fabric list
// showed them all.
TEST_F(ReopenedGarment, AnOldGarmentOpensWithoutTheFabricsNoPieceIsCutFrom)
{
    StartWithNewGarment(editor, sheet);
    const QStringList rowsAtStart = ListedRows(window->fabricList);
    ASSERT_EQ(rowsAtStart, QStringList{QStringLiteral("Default_Fabric")});
    // A .pac stream of its own asks nothing of a pose.
    Open(QFileInfo(QStringLiteral("tests/fixtures/garment/fabric-table-version-202.pac")).absoluteFilePath(), false,
         window->ui.action_FileLoadCloth);
    ExpectNoBox();
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(ListedRows(window->fabricList), rowsAtStart);
}

// Two pages added in Comment mode, the second clicked, the garment saved and opened again: the
// panel shows its two pages with neither selected, in the list and on the screen, as an open leaves
// the panel. The open rebuilt the list with the current page's item selected.
TEST_F(ReopenedGarment, AnOpenedGarmentsSketchPagesShowNoneSelected)
{
    StartWithNewGarment(editor, sheet);
    QTemporaryDir folder;
    ASSERT_NE(DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400), nullptr);
    ChooseMode(frame->GetTitleBar()->GetSketchAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    SketchWidget* panel = window->GetSketchWidget();
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    SketchListWidget* list = panel->GetList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->count() == 2; }, 2000));
    const auto itemArea = [list](int row) {
        return list->visualItemRect(list->item(row)).translated(list->viewport()->mapTo(list, QPoint()));
    };
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    ASSERT_EQ(list->selectedItems().size(), 1);
    ASSERT_EQ(list->selectedItems().front(), list->item(1));
    // A selected page's picture shows tinted in the list's selection colour; the blank page's
    // picture is white where it is not drawn on.
    const QImage chosen = ScreenShot(list, QStringLiteral("reopened_sketches_chosen"));
    const QPoint blank = itemArea(1).topLeft() + QPoint(12, 12);
    const QColor tint = chosen.pixel(blank);
    ASSERT_LT(tint.lightness(), 235) << "the clicked page shows selected";
    ASSERT_GT(WidgetShots::PixelsNear(chosen, itemArea(1), tint, 8), 1000);

    const QString garment = folder.filePath(QStringLiteral("s.zpac"));
    SaveAs(garment);
    Open(garment, false);
    ExpectNoBox();
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    list->repaint();
    const QImage opened = ScreenShot(list, QStringLiteral("reopened_sketches_opened"));
    EXPECT_GT(QColor(opened.pixel(blank)).lightness(), 240) << "the second page shows its white picture";
    EXPECT_LT(WidgetShots::PixelsNear(opened, itemArea(1), tint, 8), 50) << "no selection tint";
    // The page the garment was saved on is still the one drawn on.
    ASSERT_EQ(Library::SketchEditors().size(), 2u);
    EXPECT_EQ(Library::GetCurrent2DEditor(), Library::SketchEditors()[1].get());
}

// A sewn piece of an opened skirt flipped with Flip Vertically or Flip Horizontally from its menu in
// the 2D window, then Ctrl+Z, Ctrl+Y and Ctrl+Z: each undo gives the piece's cloth back where it lay
// before the flip, each redo where the flip left it, and the page's 3D Line Length says the same. The
// flip leaves the piece's 2D mesh where it lies and the cloth is made again over the flipped outline,
// but the undo and the redo carried the mesh over with the mirror: the cloth took its drape from the
// mirrored places and crumpled, more with every step (2184.04 mm, then 2615.19, 2763.01, 2699.94).
TEST_F(ReopenedGarment, UndoAndRedoOfAFlipGiveThePiecesClothBackWhereItLay)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    const QString skirt =
        VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac"));
    // The largest distances between the vertices of the piece's drape and of the other drape of the
    // same mesh, millimetres: of the vertices on the piece's outline, and of those inside it.
    const auto apart = [](const Pattern& piece, const std::vector<float>& other) {
        std::set<quint32> onOutline;
        for (const Line* line : piece.m_LineList)
            onOutline.insert(line->m_MeshPointIndexes.begin(), line->m_MeshPointIndexes.end());
        std::pair<float, float> most{0.f, 0.f};
        const std::vector<float>& one = piece.positions3D;
        for (std::size_t i = 0; i + 2 < one.size() && i + 2 < other.size(); i += 3) {
            const float d = Length(vec3(one[i], one[i + 1], one[i + 2]) - vec3(other[i], other[i + 1], other[i + 2]));
            float& kept = onOutline.count(quint32(i / 3)) != 0 ? most.first : most.second;
            kept = std::max(kept, d);
        }
        return most;
    };
    const struct
    {
        const char* name;
        QAction* entry;
    } flips[] = {{"Flip Vertically", window->ui.action_ReflectUD}, {"Flip Horizontally", window->ui.action_ReflectLR}};
    for (const auto& flip : flips) {
        SCOPED_TRACE(flip.name);
        Open(skirt, false);
        Pattern* piece = nullptr;
        for (Pattern* shown : Pieces())
            if (shown->GetName() == QStringLiteral("Pattern2D_1014"))
                piece = shown;
        ASSERT_NE(piece, nullptr);
        bool sewn = false;
        for (const SeamLinePair* pair : editor->seamLinePairs)
            sewn = sewn || pair->first.shape == piece || pair->second.shape == piece;
        ASSERT_TRUE(sewn) << "the piece is sewn";
        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
        const QPoint at = OnSheet(Inside(*piece));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
        ASSERT_TRUE(piece->IsSelected());
        auto* page = ShownPage<PatternPropertyWidget>();
        ASSERT_NE(page, nullptr);
        const auto shownLength = [&] {
            QTest::qWait(100);
            return page->Get3DLineLength()->ui.lineEdit->text().toStdString();
        };
        const std::string lengthBefore = shownLength();
        const std::vector<float> before = piece->positions3D;
        // A corner of the piece in the 2D window.
        const auto corner = [piece] {
            return piece->GetGlobalMatrix().TransformPoint(piece->m_PointList.front()->position);
        };
        const vec2 cornerBefore = corner();

        const int stepBefore = editor->curStackPos;
        QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Pattern2D);
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, at);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << "the piece's menu opens";
        ASSERT_TRUE(menu->actions().contains(flip.entry) && flip.entry->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(flip.entry).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        const std::string lengthFlipped = shownLength();
        const std::vector<float> flipped = piece->positions3D;
        const vec2 cornerFlipped = corner();
        ASSERT_EQ(editor->curStackPos, stepBefore + 1) << "the flip is one undo step";
        ASSERT_GT(Length(cornerFlipped - cornerBefore), 10.f) << "the piece is mirrored in 2D";

        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::mouseMove(sheet, at);
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z}) {
            const bool undone = key == Qt::Key_Z;
            SCOPED_TRACE(undone ? "undone" : "done again");
            PressKey(key, Qt::ControlModifier);
            const std::vector<float>& expected = undone ? before : flipped;
            EXPECT_LT(Length(corner() - (undone ? cornerBefore : cornerFlipped)), 0.01f) << "in 2D";
            EXPECT_EQ(shownLength(), undone ? lengthBefore : lengthFlipped) << "3D Line Length";
            ASSERT_EQ(piece->positions3D.size(), expected.size()) << "the same mesh";
            const auto [outline, inside] = apart(*piece, expected);
            EXPECT_LT(outline, 0.01f) << "the outline's vertices where they lay";
            // The cloth is made again over a new mesh, whose inner vertices take their drape from
            // the cloth around them.
            EXPECT_LT(inside, 10.f) << "the inner vertices where they lay";
        }
        EXPECT_EQ(editor->curStackPos, stepBefore);
        ExpectNoBox();
    }
}

} // namespace reopened_garment_test
