// The choices of an import's options dialog reach the reader, on the started program through the
// File menu with the mouse: the FBX import's unit and Auto Scale for a file that states its unit
// (Blender's start-up cube, a 2 m cube in centimetres), and the DXF-AAMA import's Auto Trace for a
// pattern another program wrote (Valentina's dart), whose internal line becomes a shape of the piece
// traced, a drawn line otherwise; and its unit choice for a file that names none, which the file's
// grading rules follow.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/DxfText.h"
#include "support/FileBytes.h"
#include "support/ImageShots.h"
#include "support/ModalDialogs.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/DialogImportOBJ.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <limits>
#include <string>

namespace import_choices_test {

using namespace Velira;

// A click on a check box's or radio button's box.
void ClickBox(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

class ImportChoices : public RunningProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        RunningProgram::TearDown();
    }
    // The edge of the avatar's box along the height, in millimetres.
    static float AvatarHeight()
    {
        AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
        if (avatar == nullptr)
            return 0.f;
        std::vector<SkinController*> skins;
        avatar->CollectControllers(skins);
        float low = std::numeric_limits<float>::max();
        float high = -std::numeric_limits<float>::max();
        for (SkinController* skin : skins) {
            skin->UpdateBounds();
            low = std::min(low, skin->boundsMin.y);
            high = std::max(high, skin->boundsMax.y);
        }
        return skins.empty() ? 0.f : high - low;
    }
};

// File > Import > FBX of the cube: with Auto Scale off the unit chosen reads the file's numbers (its
// 200 units are 200 mm, or 2000 mm in centimetres), with Auto Scale the file's own unit does.
TEST_F(ImportChoices, TheFbxImportsUnitChoiceReadsAFileThatStatesItsUnit)
{
    const QString cube = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/default-cube.fbx"));
    ASSERT_TRUE(QFileInfo::exists(cube));
    const struct
    {
        const char* what;
        bool autoScale;
        int unit; // the id of the unit button clicked
        float height;
    } cases[] = {
        {"Auto Scale off, mm", false, 0, 200.f},
        {"Auto Scale off, cm", false, 1, 2000.f},
        {"Auto Scale on", true, 0, 2000.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage fileShot;
        MainWindowScreen::AnswerFileDialog(cube, QStringLiteral("import-choices-fbx-file"), fileShot);
        bool asked = false;
        VeliraTest::WhenShownLater<DialogImportOBJ>(
            [&c](DialogImportOBJ& options) {
                if (options.checkBoxAutoScale->isChecked() != c.autoScale)
                    ClickBox(options.checkBoxAutoScale);
                if (!c.autoScale)
                    ClickBox(qobject_cast<QAbstractButton*>(options.m_MeasureUnitGroup->button(c.unit)));
                QTest::mouseClick(options.okButton, Qt::LeftButton);
            },
            asked);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportFBX);
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked && Avatar::Instance().GetCurrentAvatarRoot() != nullptr; }));
        QTest::qWait(50);
        EXPECT_NEAR(AvatarHeight(), c.height, c.height * 1e-3f);
        const QImage shot =
            ScreenShot(window->view3DWidget, QStringLiteral("import-choices-fbx-") + QString::number(&c - cases));
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 2) << "the 3D window draws the cube";
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
        boxes.shown.clear();
    }
}

// File > Import > DXF-AAMA of Valentina's dart, Auto Trace unticked and then ticked: the internal line
// is a drawn line of the piece, then a shape of it, and the 2D window draws the piece otherwise.
TEST_F(ImportChoices, TheDxfImportsAutoTraceMakesAForeignFilesInternalLinesShapes)
{
    const QString dart = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf"));
    ASSERT_TRUE(QFileInfo::exists(dart));
    boxes.answer = MessageBoxResult::No;
    std::string made[2];
    QImage drawn[2];
    for (const bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "Auto Trace ticked" : "Auto Trace unticked");
        QImage fileShot;
        MainWindowScreen::AnswerFileDialog(dart, QStringLiteral("import-choices-dxf-file"), fileShot);
        bool asked = false;
        VeliraTest::WhenShownLater<DialogImportDXF>(
            [trace](DialogImportDXF& options) {
                if (options.autoTraceBox->isChecked() != trace)
                    ClickBox(options.autoTraceBox);
                QTest::mouseClick(options.okButton, Qt::LeftButton);
            },
            asked);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportDXF);
        PatternEditor* editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked && !editor->patterns.empty(); }));
        QTest::qWait(100);
        std::string& kinds = made[trace ? 1 : 0];
        for (const Pattern* piece : editor->patterns) {
            kinds += std::to_string(piece->InternalShapes.size()) + " shapes, ";
            kinds += std::to_string(piece->DummyShapes.size()) + " drawn lines; ";
        }
        drawn[trace ? 1 : 0] = ScreenShot(window->view2DWidget, QStringLiteral("import-choices-dxf-") +
                                                                    (trace ? QStringLiteral("traced") : QString()));
        for (const auto& shown : boxes.shown)
            if (!shown.request.text.startsWith(QLatin1String("File not saved")))
                ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
        boxes.shown.clear();
    }
    EXPECT_EQ(made[0], "0 shapes, 1 drawn lines; ");
    EXPECT_EQ(made[1], "1 shapes, 0 drawn lines; ");
    EXPECT_NE(drawn[0], drawn[1]) << "the traced piece is drawn otherwise";
}

// File > Import > DXF-AAMA of a drawing of no AAMA layer, three closed squares side by side: each
// comes in as a piece of its outline, and no box says that nothing but base lines came in.
TEST_F(ImportChoices, TheDxfImportOfAPlainDrawingBringsItsClosedLinesAsPiecesWithoutAWord)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.dxf"));
    ASSERT_TRUE(VeliraTest::WriteAll(plain, VeliraTest::PlainSquaresDxf(true)));
    boxes.answer = MessageBoxResult::No;
    QImage fileShot;
    MainWindowScreen::AnswerFileDialog(plain, QStringLiteral("import-choices-dxf-plain-file"), fileShot);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogImportDXF>(
        [](DialogImportDXF& options) { QTest::mouseClick(options.okButton, Qt::LeftButton); }, asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportDXF);
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && editor->patterns.size() == 3; }));
    QTest::qWait(100);
    for (const Pattern* piece : editor->patterns) {
        float low = std::numeric_limits<float>::max();
        float high = -low;
        for (const Point* point : piece->m_PointList) {
            low = std::min(low, point->position.x);
            high = std::max(high, point->position.x);
        }
        EXPECT_NEAR(high - low, 100.f, 0.05f) << "a square's width";
    }
    for (const auto& shown : boxes.shown)
        if (!shown.request.text.startsWith(QLatin1String("File not saved")))
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
}

// File > Import > DXF-AAMA of a front graded by rules in inches whose drawing names no unit
// (tests/fixtures/dxf/make_graded_curves.py), Inch chosen: the piece's corners lie 100 mm apart in
// its sample size M, and its rules raise the waist corners by 10 mm in L, as far in the unit chosen as the points,
// where they raised it by a 25th of that.
TEST_F(ImportChoices, TheDxfImportsUnitChoiceGradesAFileByItsRulesInThatUnit)
{
    const auto fixture = [](const char* suffix) {
        return VeliraTest::ReadAll(
            VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/dxf/graded_curves_aama_inch") + suffix));
    };
    QByteArray drawing = fixture(".dxf");
    ASSERT_TRUE(drawing.contains("$INSUNITS\r\n 70\r\n1\r\n"));
    drawing.replace("  9\r\n$INSUNITS\r\n 70\r\n1\r\n", "");
    QTemporaryDir folder;
    const QString front = folder.filePath(QStringLiteral("front.dxf"));
    ASSERT_TRUE(VeliraTest::WriteAll(front, drawing));
    ASSERT_TRUE(VeliraTest::WriteAll(folder.filePath(QStringLiteral("front.rul")), fixture(".rul")));
    boxes.answer = MessageBoxResult::No;
    QImage fileShot;
    MainWindowScreen::AnswerFileDialog(front, QStringLiteral("import-choices-dxf-inch-file"), fileShot);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogImportDXF>(
        [](DialogImportDXF& options) {
            ClickBox(options.scaleGroup->button(0));
            ASSERT_EQ(options.scaleGroup->checkedId(), 0) << "Inch is chosen";
            QTest::mouseClick(options.okButton, Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportDXF);
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && editor->patterns.size() == 1; }));
    auto* sizes = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
    ASSERT_NE(sizes, nullptr);
    // The size bar shown from the 2D window's tool-bar menu, the other bars of its row hidden there.
    window->UpdateToolBarActions();
    for (const char* other :
         {"action_ToolBar2DSeam", "action_ToolBar2D_SeamTaping", "action_ToolBar2DStitch", "action_ToolBar2DFabric"})
        window->findChild<QAction*>(QLatin1String(other))->setChecked(false);
    auto* bar = qobject_cast<QToolBar*>(sizes->parentWidget());
    ASSERT_NE(bar, nullptr);
    if (!bar->isVisible())
        bar->toggleViewAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([sizes] { return sizes->count() == 3 && sizes->isVisible(); }));
    EXPECT_EQ(sizes->itemText(0) + sizes->itemText(1) + sizes->itemText(2), QStringLiteral("SML"));
    EXPECT_EQ(sizes->currentIndex(), 1) << "the sample size M";
    const Pattern* piece = editor->patterns.front();
    const auto height = [piece] {
        float low = std::numeric_limits<float>::max();
        float high = -low;
        for (const Point* point : piece->m_PointList) {
            low = std::min(low, point->position.y);
            high = std::max(high, point->position.y);
        }
        return high - low;
    };
    EXPECT_NEAR(height(), 100.f, 0.05f) << "the sample size's corners, 3.94 inches apart";
    // L, one row down in the size box's popup.
    QTest::mouseClick(sizes, Qt::LeftButton, Qt::NoModifier, sizes->rect().center());
    QAbstractItemView* list = sizes->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([sizes] { return sizes->currentIndex() == 2; }));
    EXPECT_NEAR(height(), 110.f, 0.05f) << "the waist's corners raised by 10 mm in L";
    for (const auto& shown : boxes.shown)
        if (!shown.request.text.startsWith(QLatin1String("File not saved")))
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
}

// File > Load Avatar of a COLLADA sphere that states its unit (Blender's 2 m sphere in metres): the
// unit chosen in the options scales the size the file gives, millimetres keeping it.
TEST_F(ImportChoices, TheColladaAvatarsUnitChoiceScalesAFileThatStatesItsUnit)
{
    const QString sphere = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/sphere-2m.dae"));
    ASSERT_TRUE(QFileInfo::exists(sphere));
    const struct
    {
        const char* what;
        int unit; // the id of the unit button clicked
        float height;
    } cases[] = {
        {"mm", 0, 2000.f},
        {"cm", 1, 20000.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage fileShot;
        MainWindowScreen::AnswerFileDialog(sphere, QStringLiteral("import-choices-dae-file"), fileShot);
        bool asked = false;
        VeliraTest::WhenShownLater<DialogImportOBJ>(
            [&c](DialogImportOBJ& options) {
                ClickBox(qobject_cast<QAbstractButton*>(options.m_MeasureUnitGroup->button(c.unit)));
                QTest::mouseClick(options.okButton, Qt::LeftButton);
            },
            asked);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_LoadAvatar);
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked && Avatar::Instance().GetCurrentAvatarRoot() != nullptr; }));
        QTest::qWait(50);
        EXPECT_NEAR(AvatarHeight(), c.height, c.height * 1e-2f);
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
        boxes.shown.clear();
    }
}

} // namespace import_choices_test
