// The mesh import and export options dialog as a person uses it, on a real X screen: every mode
// with its title and options, the unit and scale choices, the axis boxes that stay a permutation,
// frame rates, object types, welding, RESET, the keys and clicks of the scale box, and OK, CANCEL
// and the unattended OK with the option record they leave. Screenshots are saved and checked.
#include "ui/dialogs/DialogImportOBJ.h"

#include "ImportOBJTestSupport.h"
#include "engine/scene/Transformer3D.h"
#include "support/WidgetShots.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QMetaMethod>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using namespace Velira;
using namespace WidgetShots;
using ImportOBJTest::Click;
using ImportOBJTest::Open;

namespace import_obj_dialog_test {

// The names of the options a person sees, in a fixed order.
std::string ShownOptions(DialogImportOBJ& d)
{
    // The order of this table is the order of the returned names, so the expected strings in the
    // mode test must follow it. Some names stand for a whole group through one member: "Units"
    // looks at rb_cm alone.
    const std::pair<const char*, QWidget*> options[] = {
        {"Object", d.frame_Object},
        {"Patterns", d.frame_SelectAllPatterns},
        {"Avatars", d.frame_SelectAllAvatars},
        {"Graphics", d.frame_SelectAllStitchs},
        {"AllSelection", d.ui_AllSelection},
        {"ListWidget", d.ui_listWidget},
        {"Single", d.frameSingleObject},
        {"Weld", d.frameWeldingType},
        {"Thick", d.frameThickType},
        {"UV", d.ui_MatchingUVLayOut},
        {"Inner", d.includeInnerShape},
        {"Type", d.frame_ObjectType},
        {"Avatar", d.ui_Option1},
        {"Props", d.ui_Option2},
        {"Morph", d.ui_Option3},
        {"FrameCount", d.ui_editFrameCount},
        {"FPS", d.frame_FPS},
        {"Fbx", d.FbxOption},
        {"Camera", d.cameraCheckBox},
        {"Light", d.lightCheckBox},
        {"ClothAnim", d.clothAnimationCheckBox},
        {"Anim", d.animationCheckBox},
        {"Cache", d.cacheAnimationCheckBox},
        {"Units", d.rb_cm},
        {"Auto", d.checkBoxAutoScale},
        {"Axis", d.frame_AxisConversion},
        {"Range", d.frame_Animation},
        {"File", d.frame_File},
    };
    std::string shown;
    for (const auto& [name, control] : options) {
        // Qt counts a widget as visible only while its ancestors are shown too. An option inside a
        // hidden frame is therefore left out, and a dialog that was not yet shown gives an empty
        // string.
        if (!control->isVisible())
            continue;
        // The blank goes before a name and is skipped for the first one, so the result has no
        // blank at either end: "Type", then "Type Avatar".
        shown += shown.empty() ? "" : " ";
        shown += name;
    }
    return shown;
}

// Takes the first label of the title bar whose trimmed text has at least two characters, which
// passes over empty and one-character labels. The text comes back untrimmed; without such a label
// the null string fails the comparison with any title.
QString TitleShown(const DialogImportOBJ& d)
{
    for (const QLabel* label : d.titleBar->findChildren<QLabel*>())
        if (label->text().trimmed().size() > 1)
            return label->text();
    return QString();
}

// Finds the editor as a child widget because QAbstractSpinBox keeps its own accessor protected.
// Tests need the editor itself to select text and to read the selection.
QLineEdit* TextOf(QAbstractSpinBox* box)
{
    return box->findChild<QLineEdit*>();
}

// GoogleTest builds a new fixture for each test, so both members are in place before a test body
// opens its first dialog and go away after it.
class DialogImportOBJTest : public ::testing::Test
{
protected:
    // With a null node the dialog does not offer the morph target, which is what the mode table
    // expects. A test that needs an avatar puts a second, shorter-lived object on top of this one.
    const ImportOBJTest::SceneAvatarNode noAvatar{nullptr};
    // Expected defaults, such as no welding in a new export dialog, hold only while no earlier
    // acceptance has left choices in the store.
    const ImportOBJTest::NoRememberedChoices noChoices;
};

// ---- Modes ------------------------------------------------------------------------------------------

TEST_F(DialogImportOBJTest, EachModeShowsItsTitleAndItsOptions)
{
    // What each mode shows before any avatar was imported: the morph target is not offered then.
    const struct
    {
        int mode;
        const char* title;
        // Compared with the result of ShownOptions as one string, so order and single blanks
        // count. An empty string means that none of the listed options shows.
        const char* shown;
    } modes[] = {
        {0, "Import COLLADA Avatar", "Units"},
        {1, "Import OBJ Avatar", "Units Auto Axis"},
        {2, "Load COLLADA Scenes/Props", ""},
        {3, "Load OBJ Scenes/Props", "Units Auto Axis"},
        {5, "Load Morph Target", "Units Auto Axis"},
        {6, "Import OBJ To Garment", "Units Auto Axis"},
        {7, "Import COLLADA", "Type Avatar Props"},
        {8, "Import OBJ", "Type Avatar Props Units Auto Axis"},
        {10, "Import Maya Cache (.mc)", "Object Patterns Avatars Graphics Thick Units Axis"},
        {11, "Import Point Cache (.pc2)", "Object Patterns Avatars Graphics Thick FPS Units Axis"},
        {12, "Import MDD Cache (.mdd)", "Object Patterns Avatars Graphics Thick Units Axis"},
        {13, "Load STL", "Type Avatar Props Units Axis"},
        {14, "Load STL Avatar", "Units Auto Axis"},
        {15, "Import FBX", "Fbx Camera Anim Cache Units Auto"},
        {16, "Export FBX", "Object Single Weld Thick UV Fbx Anim Cache Units Auto"},
        {17, "Export OBJ", "Object Patterns Avatars Graphics Single Weld Thick UV Inner Units Axis File"},
        {18, "Export OBJ Animation", "Object Patterns Avatars Graphics Single Weld Thick UV Inner Units Axis Range"},
        {19, "Export Maya Cache (.mc)", "Object Single Weld Thick UV Units Axis Range File"},
        {20, "Export Point Cache (.pc2)", "Object Single Weld Thick UV Units Axis Range File"},
        {21, "Export MDD Cache (.mdd)", "Object Single Weld Thick UV Units Axis Range File"},
        {22, "Export OBJ", "Object Patterns Avatars Graphics Single Weld Thick UV Inner Units Axis File"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        std::unique_ptr<DialogImportOBJ> dialog = Open(m.mode);
        // Stops the test here, since the checks below dereference the dialog.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TitleShown(*dialog), QString::fromLatin1(m.title));
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(m.title)) << "the window is named as its title bar";
        // Comparing the whole string makes an option that shows unexpectedly fail just like one
        // that is missing.
        EXPECT_EQ(ShownOptions(*dialog), m.shown);
        // The mode numbers are split in two: 15, "Import FBX", is the last import and 16, "Export
        // FBX", the first export. A new mode has to be numbered on the right side of that line.
        EXPECT_EQ(dialog->isImport, m.mode <= 15);
        // In every mode: the free percentage under "Scale", the untitled group and the buttons.
        for (QWidget* always :
             std::initializer_list<QWidget*>{dialog->frame_Scale, dialog->rb_scale, dialog->scaleSpin, dialog->frame,
                                             dialog->okButton, dialog->cancelButton, dialog->resetButton})
            EXPECT_TRUE(always->isVisible());
        // The dialog takes the size of what it shows.
        EXPECT_EQ(dialog->size(), dialog->layout()->totalSizeHint());
    }
}

TEST_F(DialogImportOBJTest, TheMorphTargetIsOfferedOnceAnAvatarWasImported)
{
    // Declared outside the loop so that the node outlives the objects that point to it.
    Transformer3D avatarNode;
    for (const int mode : {IMPORT_OBJ_ANY, IMPORT_STL_ANY}) {
        SCOPED_TRACE(mode);
        // This dialog is a temporary and is gone at the end of the statement, before the avatar
        // node is set.
        EXPECT_FALSE(Open(mode)->ui_Option3->isVisible());
        // Lives until the end of the loop body. The second pass depends on that: its first check
        // again expects no morph target.
        const ImportOBJTest::SceneAvatarNode imported(&avatarNode);
        std::unique_ptr<DialogImportOBJ> dialog = Open(mode);
        ASSERT_TRUE(dialog->ui_Option3->isVisible());
        // Choosing it shows the frame count; another choice hides it again.
        EXPECT_FALSE(dialog->ui_editFrameCount->isVisible());
        Click(dialog->ui_Option3);
        // The id of ui_Option3 is 2 and that of ui_Option2, below, is 1. The preset test further
        // down uses the same ids.
        EXPECT_EQ(dialog->m_LoadObjectTypeButtonGroup->checkedId(), 2);
        EXPECT_TRUE(dialog->labelFrameCount->isVisible());
        EXPECT_TRUE(dialog->ui_editFrameCount->isEnabled());
        Click(dialog->ui_Option2);
        EXPECT_EQ(dialog->m_LoadObjectTypeButtonGroup->checkedId(), 1);
        EXPECT_FALSE(dialog->ui_editFrameCount->isVisible());
        // The label is disabled as well as hidden, so a change that merely hides the row would
        // fail here.
        EXPECT_FALSE(dialog->labelFrameCount->isEnabled());
    }
}

TEST_F(DialogImportOBJTest, ModesPresetTheirObjectType)
{
    const struct
    {
        int mode;
        // The expected id in the object type group. A QButtonGroup without a checked button
        // reports -1, so 0 also asserts that a choice was made.
        int objectType;
    } presets[] = {
        {IMPORT_COLLADA_AVATAR, 0},  {IMPORT_OBJ_AVATAR, 0},       {IMPORT_FBX, 0},     {IMPORT_COLLADA_ENVIRONMENT, 1},
        {IMPORT_OBJ_ENVIRONMENT, 1}, {IMPORT_OBJ_MORPH_TARGET, 2}, {IMPORT_OBJ_ANY, 0}, {EXPORT_OBJ, 0}};
    for (const auto& p : presets) {
        SCOPED_TRACE(p.mode);
        std::unique_ptr<DialogImportOBJ> dialog = Open(p.mode);
        EXPECT_EQ(dialog->m_LoadObjectTypeButtonGroup->checkedId(), p.objectType);
    }
    // The morph target import shows neither the type nor the count, and hands on the count of 30.
    std::unique_ptr<DialogImportOBJ> morph = Open(IMPORT_OBJ_MORPH_TARGET);
    EXPECT_FALSE(morph->ui_editFrameCount->isVisible());
    // The box holds its value although it is hidden, so the count is checked on the widget itself.
    EXPECT_EQ(morph->ui_editFrameCount->value(), 30);
}

TEST_F(DialogImportOBJTest, TheSlotsKeepTheirOrder)
{
    // Callers reach the slots by their index.
    const char* const expectedSlots[] = {"OnSetValue()",
                                         "OnSelectMeasureUnit()",
                                         "OnCheckAutoScale()",
                                         "OnChangeXYZ(int)",
                                         "OnSelectAllPatterns(int)",
                                         "OnSelectAllAvatars(int)",
                                         "OnSelectAllStitchs(int)",
                                         "OnChangeStateListWidgetItem(QListWidgetItem*)",
                                         "OnChangeVisibleStatus(bool)",
                                         "OnChangeShapeListWidgetItem(QListWidgetItem*)",
                                         "OnSelectFps()",
                                         "OnChangeLoadObjectTypeButtonGroup(bool)",
                                         "OnFbxExportMeshMessage()",
                                         "UpdateFrameObjectInnerState()",
                                         "OnLoadDefaultSetting()",
                                         "OnSaveCurrentRegistry()",
                                         "OnLoadCurrentRegistry()",
                                         "OnSelectScaleSpin()",
                                         "OnClickedThinRadioButton()",
                                         "OnClickedThickRadioButton()"};
    const QMetaObject& meta = DialogImportOBJ::staticMetaObject;
    // methodCount includes inherited methods and methodOffset is the index of the first one this
    // class declares, so the difference is the class's own number. Signals and invokable methods
    // count too: adding one changes the total and can shift the indices. A wrong total ends the
    // test before the loop compares names.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), static_cast<int>(std::size(expectedSlots)));
    for (int i = 0; i < static_cast<int>(std::size(expectedSlots)); ++i)
        EXPECT_EQ(meta.method(meta.methodOffset() + i).methodSignature().toStdString(), expectedSlots[i]);
}

// ---- Units and scale ---------------------------------------------------------------------------------

TEST_F(DialogImportOBJTest, AUnitSetsThePercentageAndOkTurnsItIntoTheScale)
{
    const struct
    {
        int mode;
        // A pointer to a member lets a row name its button before a dialog exists. It is applied
        // to each new dialog with the .* operator.
        QRadioButton* Ui_ImportOBJ::*unit;
        // The percentage in the box; the recorded scale is this value divided by 100. For an
        // export in inches, 100 / 25.4 = 3.93700787 is rounded to three decimals, 3.937, and OK
        // records 0.03937. For an import in inches, 100 * 25.4 = 2540 becomes 25.4.
        double shown;
        int decimals;
        float scale;
    } units[] = {
        // Exports turn millimetres into the file's unit, rounded to the unit's decimals.
        {EXPORT_OBJ, &Ui_ImportOBJ::rb_inch, 3.937, 3, 0.03937f},
        {EXPORT_OBJ, &Ui_ImportOBJ::rb_feet, 0.328084, 6, 0.00328084f},
        {EXPORT_OBJ, &Ui_ImportOBJ::rb_m, 0.1, 6, 0.001f},
        {EXPORT_FBX, &Ui_ImportOBJ::rb_cm, 10.0, 3, 0.1f},
        {EXPORT_MDDCACHE, &Ui_ImportOBJ::rb_8_6_feet, 0.038149, 6, 0.00038149f},
        // Imports turn the file's unit into millimetres and keep the box's six decimals.
        {IMPORT_OBJ_AVATAR, &Ui_ImportOBJ::rb_cm, 1000.0, 6, 10.f},
        {IMPORT_OBJ_AVATAR, &Ui_ImportOBJ::rb_inch, 2540.0, 6, 25.4f},
        {IMPORT_MAYACACHE, &Ui_ImportOBJ::rb_8feet, 243840.0, 6, 2438.4f},
    };
    for (const auto& u : units) {
        std::unique_ptr<DialogImportOBJ> dialog = Open(u.mode);
        QRadioButton* unit = (*dialog).*u.unit;
        SCOPED_TRACE(std::to_string(u.mode) + " " + unit->text().toStdString());
        Click(unit);
        EXPECT_TRUE(unit->isChecked());
        // The tolerance only absorbs floating point noise. It is far finer than the sixth decimal,
        // so a value that was not rounded would fail: 100 / 304.8 = 0.32808399 against the
        // expected 0.328084.
        EXPECT_NEAR(dialog->scaleSpin->value(), u.shown, 1e-9);
        EXPECT_EQ(dialog->scaleSpin->decimals(), u.decimals);
        // Choosing a named unit locks the box; rb_scale is the choice that opens it for typing.
        EXPECT_FALSE(dialog->scaleSpin->isEnabled());
        Click(dialog->okButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // OK hides the dialog but the unique_ptr still owns it, so the record can be read
        // afterwards.
        EXPECT_FLOAT_EQ(dialog->option.scale, u.scale);
        // mm gives back the 100 % it started with.
        dialog = Open(u.mode);
        // The button is looked up again because the assignment above destroyed the first dialog,
        // and the local pointer "unit" with it.
        Click((*dialog).*u.unit);
        Click(dialog->rb_mm);
        // Exact on purpose. Converting the rounded percentage back would give 3.937 * 25.4 =
        // 99.9998, so this holds only if mm sets 100 afresh.
        EXPECT_EQ(dialog->scaleSpin->value(), 100.0);
    }
}

TEST_F(DialogImportOBJTest, AutoScaleLocksTheUnitsAtMillimetres)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(IMPORT_OBJ_AVATAR);
    // Leaves millimetres first, so that the jump back to rb_mm and 100 % can be seen as the work
    // of the auto scale box.
    Click(dialog->rb_cm);
    Click(dialog->checkBoxAutoScale);
    EXPECT_TRUE(dialog->rb_mm->isChecked());
    EXPECT_EQ(dialog->scaleSpin->value(), 100.0);
    EXPECT_FALSE(dialog->scaleSpin->isEnabled());
    for (QAbstractButton* unit : dialog->m_MeasureUnitGroup->buttons())
        EXPECT_FALSE(unit->isEnabled()) << unit->objectName().toStdString();
    // Off again: everything can be chosen, the box too, whatever the unit.
    Click(dialog->checkBoxAutoScale);
    EXPECT_TRUE(dialog->rb_mm->isChecked());
    EXPECT_TRUE(dialog->scaleSpin->isEnabled());
    for (QAbstractButton* unit : dialog->m_MeasureUnitGroup->buttons())
        EXPECT_TRUE(unit->isEnabled()) << unit->objectName().toStdString();
    // The third click on the box: on, off, and now on again, so OK must record autoScale as true.
    Click(dialog->checkBoxAutoScale);
    Click(dialog->okButton);
    EXPECT_TRUE(dialog->option.autoScale);
    // The locked 100 % is recorded as 100 / 100 = 1.
    EXPECT_FLOAT_EQ(dialog->option.scale, 1.f);
}

TEST_F(DialogImportOBJTest, TheFreePercentageIsTypedAndReturnNeitherAcceptsNorCloses)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ);
    Click(dialog->rb_cm);
    ASSERT_FALSE(dialog->scaleSpin->isEnabled());
    Click(dialog->rb_scale);
    EXPECT_TRUE(dialog->scaleSpin->isEnabled());
    EXPECT_EQ(dialog->scaleSpin->decimals(), 6);
    // The 10 comes from the centimetres chosen before: an export turns 100 % into 100 / 10.
    // Switching to the free percentage changes the decimals from three to six but not the number.
    EXPECT_EQ(dialog->scaleSpin->value(), 10.0) << "the value stays";

    // The first click selects the whole value, the next places the caret.
    QLineEdit* text = TextOf(dialog->scaleSpin);
    // Clears any selection left from the focus change, so the selection checked next can only come
    // from the click.
    text->deselect();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(4, text->height() / 2));
    EXPECT_EQ(text->selectedText(), text->text());
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(4, text->height() / 2));
    EXPECT_FALSE(text->hasSelectedText());
    // The second click left a bare caret. Without selecting again, the digits would be inserted
    // into the old number instead of replacing it.
    text->selectAll();
    QTest::keyClicks(dialog->scaleSpin, QStringLiteral("250"));
    // Qt reports the main key as Key_Return and the keypad key as Key_Enter, so a dialog has to
    // handle both.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(dialog->scaleSpin, key);
        EXPECT_TRUE(dialog->isVisible());
        // A dialog that is still open and one that was rejected both report 0, which is why the
        // visibility is checked as well.
        EXPECT_EQ(dialog->result(), 0);
    }
    EXPECT_EQ(dialog->scaleSpin->value(), 250.0);
    Click(dialog->okButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FLOAT_EQ(dialog->option.scale, 2.5f);
}

// ---- Axes, frame rate, welding ---------------------------------------------------------------------

TEST_F(DialogImportOBJTest, TheAxisBoxesStayAPermutation)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ);
    // Reads the boxes anew at each call, as indices: 0 is X, 1 is Y and 2 is Z.
    const auto axes = [&] {
        return std::vector<int>{dialog->comboBoxFromXTo->currentIndex(), dialog->comboBoxFromYTo->currentIndex(),
                                dialog->comboBoxFromZTo->currentIndex()};
    };
    EXPECT_EQ(dialog->comboBoxFromYTo->currentText(), QStringLiteral("Y (Up)"));
    // A letter typed into a box picks that axis there.
    const struct
    {
        QComboBox* Ui_ImportOBJ::*box;
        Qt::Key letter;
        // The rows build on each other, so their order matters. From {0, 1, 2}, Y typed into the X
        // box gives it 1, and the Y box, which held 1, takes over the old 0: {1, 0, 2}. The box
        // that loses its axis always receives the one given up.
        std::vector<int> after;
    } steps[] = {
        {&Ui_ImportOBJ::comboBoxFromXTo, Qt::Key_Y, {1, 0, 2}}, // Y, X, Z
        {&Ui_ImportOBJ::comboBoxFromYTo, Qt::Key_Z, {1, 2, 0}}, // Y, Z, X
        {&Ui_ImportOBJ::comboBoxFromZTo, Qt::Key_Y, {0, 2, 1}}, // X, Z, Y
        {&Ui_ImportOBJ::comboBoxFromXTo, Qt::Key_X, {0, 2, 1}}, // already X: nothing moves
    };
    for (const auto& step : steps) {
        QComboBox* box = (*dialog).*step.box;
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::keyClick(box, step.letter);
        EXPECT_EQ(axes(), step.after);
        // The members axisX, axisY and axisZ must follow the boxes at each step, including the box
        // that was changed by the swap and not by the key.
        EXPECT_EQ((std::vector<int>{dialog->axisX, dialog->axisY, dialog->axisZ}), step.after);
    }
    // Just one axis is inverted, so the checks below would notice flags that were mixed up or set
    // together.
    Click(dialog->checkBoxInvertY);
    Click(dialog->okButton);
    EXPECT_EQ(dialog->option.axisX, 0);
    EXPECT_EQ(dialog->option.axisY, 2);
    EXPECT_EQ(dialog->option.axisZ, 1);
    EXPECT_FALSE(dialog->option.invertX);
    EXPECT_TRUE(dialog->option.invertY);
}

TEST_F(DialogImportOBJTest, APresetFrameRateCanBeRefinedByHand)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(IMPORT_POINTCACHE);
    EXPECT_EQ(dialog->DirectInputBox->value(), 30.0);
    EXPECT_EQ(dialog->DirectInputBox->suffix(), QStringLiteral(" FPS"));
    Click(dialog->radioButton24);
    EXPECT_EQ(dialog->DirectInputBox->value(), 24.0);
    Click(dialog->radioButton60);
    EXPECT_EQ(dialog->DirectInputBox->value(), 60.0);
    // Selecting through the inner editor covers the number and its suffix, so the typed digits
    // replace the 60 completely.
    TextOf(dialog->DirectInputBox)->selectAll();
    QTest::keyClicks(dialog->DirectInputBox, QStringLiteral("29.97"));
    EXPECT_DOUBLE_EQ(dialog->DirectInputBox->value(), 29.97);
    // Typing a rate does not clear the preset group, which would report -1 without a checked
    // button. The spin box and the checked preset may therefore disagree, and the box holds the
    // exact rate.
    EXPECT_EQ(dialog->m_FpsButtonGroup->checkedId(), 2);
}

TEST_F(DialogImportOBJTest, WeldingIsOfferedForOneThinObjectOnly)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ);
    // Nothing accepted before: the remembered choices' default, no welding.
    EXPECT_TRUE(dialog->radioButtonUnweld->isChecked());
    EXPECT_TRUE(dialog->frameWeldingType->isEnabled());
    // Welding is switched on first, so that its loss under multiple objects becomes visible.
    Click(dialog->radioButtonWeld);
    EXPECT_TRUE(dialog->radioButtonWeld->isChecked());
    Click(dialog->radioButtonMultipleObjects);
    EXPECT_TRUE(dialog->radioButtonUnweld->isChecked());
    EXPECT_FALSE(dialog->frameWeldingType->isEnabled());
    // Going back to a single object enables the frame again but does not bring the earlier welding
    // choice back: OK records 0 below.
    Click(dialog->radioButtonSingleObject);
    EXPECT_TRUE(dialog->frameWeldingType->isEnabled());
    Click(dialog->okButton);
    EXPECT_EQ(dialog->option.weldType, 0);
    EXPECT_TRUE(dialog->option.singleObject);

    dialog = Open(EXPORT_OBJ);
    Click(dialog->radioButtonWeld);
    Click(dialog->okButton);
    // Weld is recorded as 2 and unweld as 0, as the first half of this test shows.
    EXPECT_EQ(dialog->option.weldType, 2);
    // Without pieces there is nothing selected to weld.
    EXPECT_FALSE(dialog->radioButtonWeldSelectedPatterns->isEnabled());
}

// ---- RESET, OK and CANCEL --------------------------------------------------------------------------

TEST_F(DialogImportOBJTest, ResetPutsBackTheBuiltInChoices)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ_ANIMATION);
    Click(dialog->radioButtonMultipleObjects);
    Click(dialog->rb_cm);
    Click(dialog->PlayRegion);
    for (QCheckBox* box : {dialog->ui_MatchingUVLayOut, dialog->checkBoxInvertX, dialog->includeInnerShape})
        Click(box);
    // Z typed into the X box swaps the two axes to {2, 1, 0}, so RESET has an order to restore.
    QTest::keyClick(dialog->comboBoxFromXTo, Qt::Key_Z);
    // setChecked works whether or not this mode shows the box, so these three are set directly
    // instead of with the mouse.
    dialog->compress_obj->setChecked(true);
    dialog->diffuse_combined_texture->setChecked(true);
    dialog->checkBox_modo->setChecked(true);

    Click(dialog->resetButton);
    EXPECT_TRUE(dialog->radioButtonSingleObject->isChecked());
    // RESET chooses welding, while a new dialog without remembered choices starts unwelded. The
    // two defaults differ, so one cannot stand in for the other.
    EXPECT_TRUE(dialog->radioButtonWeld->isChecked());
    EXPECT_TRUE(dialog->frameWeldingType->isEnabled());
    EXPECT_TRUE(dialog->rb_mm->isChecked());
    EXPECT_EQ(dialog->scaleSpin->value(), 100.0);
    // RESET also sets the decimals: centimetres had left three in an export, and now there is one.
    EXPECT_EQ(dialog->scaleSpin->decimals(), 1);
    EXPECT_TRUE(dialog->EntireRegion->isChecked());
    EXPECT_TRUE(dialog->radioButton30->isChecked());
    EXPECT_EQ((std::vector<int>{dialog->axisX, dialog->axisY, dialog->axisZ}), (std::vector<int>{0, 1, 2}));
    for (QCheckBox* box :
         {dialog->ui_MatchingUVLayOut, dialog->checkBoxInvertX, dialog->compress_obj, dialog->diffuse_combined_texture})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // These are left as they are.
    EXPECT_TRUE(dialog->includeInnerShape->isChecked());
    EXPECT_TRUE(dialog->checkBox_modo->isChecked());
    EXPECT_TRUE(dialog->isVisible()) << "RESET does not close";

    // Where the units are hidden, the free percentage of 100 is chosen.
    dialog = Open(IMPORT_COLLADA_ENVIRONMENT);
    // Moves the value away from 100, so that the check after RESET cannot pass on an untouched
    // box.
    TextOf(dialog->scaleSpin)->selectAll();
    QTest::keyClicks(dialog->scaleSpin, QStringLiteral("40"));
    Click(dialog->resetButton);
    EXPECT_TRUE(dialog->rb_scale->isChecked());
    EXPECT_EQ(dialog->scaleSpin->value(), 100.0);
    EXPECT_TRUE(dialog->scaleSpin->isEnabled());
}

TEST_F(DialogImportOBJTest, OkFillsTheRecordCancelAndCloseLeaveIt)
{
    // As a command runs it: modal, the person's clicks made once it shows.
    const auto run = [](DialogImportOBJ& dialog, const std::function<QWidget*()>& choose) {
        // exec blocks in its own event loop, so the clicks are queued beforehand and run once that
        // loop turns. The dialog as context object cancels the call if it is destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog, choose] {
            if (!QTest::qWaitForWindowExposed(&dialog)) {
                // Ends exec when the window does not appear, so the test fails on the result
                // instead of hanging.
                dialog.reject();
                return;
            }
            // The callback makes its own clicks first and returns the last widget to press. It
            // runs only here, after the window is on screen, and the click on its result is what
            // ends exec.
            QTest::mouseClick(choose(), Qt::LeftButton);
        });
        return dialog.exec();
    };
    {
        // Built directly and not through Open, because exec shows the dialog itself.
        DialogImportOBJ dialog(nullptr, EXPORT_OBJ_SELECTED, nullptr);
        EXPECT_EQ(run(dialog,
                      [&dialog] {
                          Click(dialog.rb_cm);
                          for (QCheckBox* box : {dialog.compress_obj, dialog.checkBox_meta_data, dialog.checkBox_modo})
                              Click(box);
                          return dialog.okButton;
                      }),
                  QDialog::Accepted);
        // A reference into the dialog, valid until the end of this block.
        const MeshExportOption& o = dialog.option;
        EXPECT_FLOAT_EQ(o.scale, 0.1f);
        EXPECT_FLOAT_EQ(o.timeScale, 1.f);
        // The three boxes clicked above arrive as these three true fields; the diffuse box was not
        // clicked and stays false.
        EXPECT_TRUE(o.zipWithTextures);
        EXPECT_TRUE(o.saveMetaData);
        EXPECT_TRUE(o.excludeAmbient);
        EXPECT_FALSE(o.diffuseCombined);
        // Comes from the mode, as nothing was clicked for it: the FBX export in the next block
        // leaves it false.
        EXPECT_TRUE(o.selectedOnly);
        EXPECT_EQ(o.fbxExport, 0);
        EXPECT_TRUE(o.collapseFaceCorners);
        EXPECT_TRUE(o.writeBumpMaps);
        EXPECT_FALSE(o.includeSpecularMaps);
        EXPECT_FALSE(o.includeOpacityMaps);
    }
    {
        DialogImportOBJ dialog(nullptr, EXPORT_FBX, nullptr);
        EXPECT_EQ(run(dialog, [&dialog] { return dialog.okButton; }), QDialog::Accepted);
        EXPECT_EQ(dialog.option.fbxExport, 1);
        EXPECT_FALSE(dialog.option.selectedOnly);
    }
    // Runs once with the CANCEL button and once with the first tool button of the title bar; both
    // must end in Rejected.
    for (const bool closeBox : {false, true}) {
        DialogImportOBJ dialog(nullptr, EXPORT_OBJ, nullptr);
        EXPECT_EQ(run(dialog,
                      [&dialog, closeBox] {
                          // A choice that would show in the record: if it were filled, the scale
                          // would be 0.03937 instead of the initial 1.
                          Click(dialog.rb_inch);
                          // Both branches are cast because a conditional expression needs one
                          // common pointer type.
                          return closeBox ? static_cast<QWidget*>(dialog.titleBar->findChild<QToolButton*>())
                                          : static_cast<QWidget*>(dialog.cancelButton);
                      }),
                  QDialog::Rejected);
        EXPECT_FLOAT_EQ(dialog.option.scale, 1.f) << "nothing filled";
        EXPECT_EQ(dialog.option.weldType, 0);
    }
}

TEST_F(DialogImportOBJTest, AnUnattendedDialogPressesOkItself)
{
    // Centimetres accepted last time: the unattended OK hands them on.
    ImportOBJTest::NoRememberedChoices::Store().setValue(QStringLiteral("EXPORT_OBJ/ScaleOption"), 1);
    auto dialog = std::make_unique<DialogImportOBJ>(nullptr, EXPORT_OBJ, nullptr);
    EXPECT_FALSE(dialog->autoAccept);
    dialog->autoAccept = true;
    // The dialog watches its own events. The filter is installed before exec so that it also sees
    // the events of the window being shown.
    dialog->installEventFilter(dialog.get());
    // A safety net: a dialog that never accepts is rejected after five seconds.
    QTimer::singleShot(5000, dialog.get(), &QDialog::reject);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    // The lower limit proves that the dialog waits a moment before it accepts. The upper one lies
    // below the five seconds of the safety net, so an acceptance cannot be confused with it.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 4000);
    // Remembered centimetres give 10 % in an export, hence 0.1; an ignored setting would leave 1.
    EXPECT_FLOAT_EQ(dialog->option.scale, 0.1f) << "OK filled the record";
}

// ---- The look ------------------------------------------------------------------------------------------

TEST_F(DialogImportOBJTest, TheExportDialogLooksAsItsFormSays)
{
    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ);
    const QImage shot = Grab(dialog.get(), QStringLiteral("import-obj-export-obj"));
    // The areas below are in dialog coordinates and index straight into the picture. With another
    // size they would point at the wrong pixels, so the test stops here.
    ASSERT_EQ(shot.size(), dialog->size());
    EXPECT_GT(dialog->height(), 400);
    EXPECT_GT(DistinctColours(shot, shot.rect()), 20);
    // The title bar shows its text, the outer panel its theme colour around the sections, and the
    // buttons and group titles their captions.
    EXPECT_GT(DistinctColours(shot, AreaIn(dialog.get(), dialog->titleBar)), 3);
    const QRect outer = AreaIn(dialog.get(), dialog->frame_Outter);
    // Samples a strip of 20 by 4 pixels just inside the lower left corner of the panel. More than
    // 20 of its 80 pixels have to match, which leaves room for a border or a rounded corner.
    EXPECT_GT(PixelsNear(shot, QRect(outer.left() + 2, outer.bottom() - 6, 20, 4),
                         QColor(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR), 2),
              20);
    for (QWidget* captioned : std::initializer_list<QWidget*>{dialog->okButton, dialog->cancelButton,
                                                              dialog->resetButton, dialog->compress_obj})
        EXPECT_GT(DistinctColours(shot, AreaIn(dialog.get(), captioned)), 3) << captioned->objectName().toStdString();

    // The smallest mode: the scale row and the buttons.
    dialog = Open(IMPORT_COLLADA_ENVIRONMENT);
    const QImage small = Grab(dialog.get(), QStringLiteral("import-obj-collada-props"));
    ASSERT_EQ(small.size(), dialog->size());
    // The first picture is a value of its own and still usable, although its dialog was replaced
    // above. The small mode must be less than half as high.
    EXPECT_LT(dialog->height() * 2, shot.height());
    EXPECT_GT(DistinctColours(small, AreaIn(dialog.get(), dialog->scaleSpin)), 3);
}

} // namespace import_obj_dialog_test
