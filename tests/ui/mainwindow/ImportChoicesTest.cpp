// The choices of an import's options dialog reach the reader, on the started program through the
// File menu with the mouse: the FBX import's unit and Auto Scale for a file that states its unit
// (Blender's start-up cube, a 2 m cube in centimetres), and the DXF-AAMA import's Auto Trace for a
// pattern another program wrote (Valentina's dart), whose internal line becomes a shape of the piece
// traced, a drawn line otherwise.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/ImageShots.h"
#include "support/ModalDialogs.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/DialogImportOBJ.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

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
