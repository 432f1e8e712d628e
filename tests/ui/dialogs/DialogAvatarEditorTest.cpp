// The avatar editor as a person meets it: its form, opened and hidden through "Avatar Editor", by
// Escape and by its title bar, the mouse wheel over its pages, "Don't show again" across two starts
// of the program, and its looks on the screen.
#include "AvatarEditorWindow.h"

#include "engine/core/VersionInfo.h"
#include "support/WidgetShots.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

using namespace AvatarEditorWindow;
using namespace WidgetShots;

namespace avatar_editor_test {

QSettings EditorStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("AvatarEditor"));
}

// The form on a dialog of its own: names, texts and the few settings it makes; ranges are left to
// the editor.
TEST(AvatarEditorForm, NamesItsWidgetsAndLeavesTheirRangesToTheEditor)
{
    QDialog named;
    named.setObjectName(QStringLiteral("Named"));
    Ui::DialogAvatarEditor namedForm;
    namedForm.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("Named"));

    QDialog dialog;
    Ui::DialogAvatarEditor form;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DialogAvatarEditor"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Avatar Editor"));
    EXPECT_EQ(dialog.minimumSize(), QSize(528, 621));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(form.avatarEditor->currentIndex(), 0);
    EXPECT_EQ(form.avatarEditor->tabText(0), QStringLiteral("AVATAR STYLE"));
    EXPECT_EQ(form.avatarEditor->tabText(1), QStringLiteral("AVATAR SIZE"));
    QStringList units;
    for (int i = 0; i < form.unitComboBox->count(); ++i)
        units << form.unitComboBox->itemText(i);
    EXPECT_EQ(units, (QStringList{"Feet", "Inch", "Centimeter", "Milimeter"}));
    EXPECT_EQ(form.unitComboBox->currentIndex(), 2);
    EXPECT_EQ(form.avatarSelectionComboBox->count(), 0);
    EXPECT_FALSE(form.DefaultSettingCheckBox->isEnabled());
    EXPECT_FALSE(form.DialogOpenCheckBox->isChecked());
    // The picker containers wait for their lists.
    for (QWidget* container : {form.avatar, form.hair, form.shoes})
        EXPECT_TRUE(container->findChildren<QWidget*>().isEmpty()) << container->objectName().toStdString();

    // Every spin box: how it reports and what the user may do with it.
    struct Box
    {
        QDoubleSpinBox* box;
        bool tracksKeys;
        bool editable;
        bool contextMenu;
    };
    std::vector<Box> boxes = {{form.doubleSpinBoxFatness, true, true, false},
                              {form.doubleSpinBoxHeight, false, true, false},
                              {form.doubleSpinBoxHeadLength, true, false, false},
                              {form.doubleSpinBoxBackLength, false, false, false},
                              {form.doubleSpinBoxElbow, false, true, true}};
    for (QDoubleSpinBox* box :
         {form.doubleSpinBoxToNeck, form.doubleSpinBoxWaist, form.doubleSpinBoxArmLength, form.doubleSpinBoxFoot})
        boxes.push_back({box, false, true, false});
    for (const Box& c : boxes) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(c.box->keyboardTracking(), c.tracksKeys);
        EXPECT_EQ(c.box->isEnabled(), c.editable);
        EXPECT_EQ(c.box->isReadOnly(), !c.editable);
        EXPECT_EQ(c.box->buttonSymbols() == QAbstractSpinBox::NoButtons, !c.editable);
        EXPECT_EQ(c.box->contextMenuPolicy() != Qt::NoContextMenu, c.contextMenu);
        EXPECT_EQ(c.box->minimum(), 0.0);
        EXPECT_EQ(c.box->maximum(), c.box == form.doubleSpinBoxHeight ? 99.0 : 99.99);
    }
    // 27 sliders and 29 spin boxes; "Head" and "Back" of the lengths have an empty label for a slider.
    EXPECT_EQ(dialog.findChildren<QSlider*>().size(), 27);
    EXPECT_EQ(dialog.findChildren<QDoubleSpinBox*>().size(), 29);
    EXPECT_TRUE(form.label_67->text().isEmpty());
    EXPECT_EQ(form.label_Length_Back->text(), QStringLiteral("Back"));
    EXPECT_EQ(form.label_Width_UpperChest->text(), QStringLiteral("Upper Chest"));
}

using AvatarEditor = Fixture;

// "Avatar Editor" opens the editor on its style page; Enter leaves it open, Escape and the title
// bar's close button hide it and uncheck the action, so that the action tells whether it is open.
TEST_F(AvatarEditor, OpensThroughItsActionAndHidesByEscapeAndItsTitleBar)
{
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(EditorAction()->isCheckable());
    editor->avatarEditor->setCurrentIndex(1);
    OpenEditor();
    EXPECT_TRUE(EditorAction()->isChecked());
    EXPECT_EQ(editor->avatarEditor->currentIndex(), 0);
    EXPECT_TRUE(editor->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The form's bottom row is never there to use.
    for (QPushButton* button : {editor->openButton, editor->saveButton, editor->closeButton}) {
        EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    EXPECT_FALSE(editor->DefaultSettingCheckBox->isVisible());

    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(EditorAction()->isChecked());

    OpenEditor();
    auto* close = editor->titleBar->findChild<QToolButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(EditorAction()->isChecked());

    OpenEditor();
    EditorAction()->trigger();
    EXPECT_FALSE(editor->isVisible());
}

// The wheel scrolls the page over a spin box nobody clicked into and over every slider; once the
// user clicks into a spin box the wheel steps it, until the focus leaves it again.
TEST_F(AvatarEditor, TheWheelScrollsThePageUnlessASpinBoxHasTheFocus)
{
    OpenEditor();
    ClickTab(1);
    QScrollBar* scroll = editor->widthScrollArea->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the width list is longer than its area";
    QDoubleSpinBox* box = editor->doubleSpinBoxUpperChest;
    QSlider* slider = editor->horizontalSliderUpperChest;
    box->setRange(0.0, 99.0);
    box->setValue(10.0);

    Wheel(box, -120);
    EXPECT_EQ(box->value(), 10.0);
    const int scrolled = scroll->value();
    EXPECT_GT(scrolled, 0) << "the page scrolls instead";
    Wheel(slider, 120);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_LT(scroll->value(), scrolled);

    scroll->setValue(0);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    Wheel(box, 120);
    EXPECT_EQ(box->value(), 11.0);
    EXPECT_EQ(scroll->value(), 0);
    // A click into another box takes the focus away: the wheel scrolls the page again.
    QTest::mouseClick(editor->doubleSpinBoxChest, Qt::LeftButton);
    ASSERT_FALSE(box->hasFocus());
    Wheel(box, -120);
    EXPECT_EQ(box->value(), 11.0);
    EXPECT_GT(scroll->value(), 0);
}

// "Don't show again" is kept in the editor's store: the first start opens the editor on its style
// page beside the middle of the window; ticked, the next start leaves it closed.
TEST_F(AvatarEditor, DontShowAgainDecidesWhetherTheNextStartOpensIt)
{
    {
        QSettings store = EditorStore();
        store.remove(QStringLiteral("dialogOpenCheckBox"));
        store.remove(QStringLiteral("defaultSettingCheckBox"));
    }
    editor->avatarEditor->setCurrentIndex(1);
    FirstTick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EXPECT_EQ(editor->avatarEditor->currentIndex(), 0);
    EXPECT_TRUE(EditorAction()->isChecked());
    EXPECT_FALSE(editor->DialogOpenCheckBox->isChecked()) << "a missing key reads as the box's state";
    EXPECT_EQ(editor->pos().x(), window->window()->width() / 11 * 6);
    EXPECT_EQ(editor->pos().y(), window->height() / 2 + window->window()->geometry().top() - editor->height() / 2);

    QTest::mouseClick(editor->DialogOpenCheckBox, Qt::LeftButton);
    EXPECT_TRUE(EditorStore().value(QStringLiteral("dialogOpenCheckBox")).toBool());
    QTest::keyClick(editor, Qt::Key_Escape);

    // The next start of the program.
    Restart();
    FirstTick();
    EXPECT_TRUE(editor->DialogOpenCheckBox->isChecked());
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(EditorAction()->isChecked());

    // Unticked again, the start after that opens it.
    QTest::mouseClick(editor->DialogOpenCheckBox, Qt::LeftButton);
    EXPECT_FALSE(EditorStore().value(QStringLiteral("dialogOpenCheckBox")).toBool());
    FirstTick();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(EditorAction()->isChecked());
}

// The separators get their line pictures; a frame whose name does not begin with "line" keeps its
// own style. The sheets are made once: a later change of the theme leaves the open editor as it is.
TEST_F(AvatarEditor, DressesItselfInTheThemeOnceAndShowsOnTheScreen)
{
    EXPECT_TRUE(editor->line_32->styleSheet().contains(QLatin1String("pop_img_line.png")));
    EXPECT_TRUE(editor->line_32->styleSheet().contains(QLatin1String("repeat-y")));
    EXPECT_TRUE(editor->line->styleSheet().contains(Velira::g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
    EXPECT_EQ(editor->line->frameShadow(), QFrame::Plain);
    auto* other = new QFrame(editor->avatarSize);
    other->setObjectName(QStringLiteral("Line_2"));
    other->setStyleSheet(QStringLiteral("color: red;"));
    other->setFrameShadow(QFrame::Sunken);
    editor->StyleLineFrames();
    EXPECT_EQ(other->styleSheet(), QStringLiteral("color: red;"));
    EXPECT_EQ(other->frameShadow(), QFrame::Sunken);

    EXPECT_FALSE(editor->handCursor.pixmap().isNull());
    EXPECT_EQ(editor->handCursor.hotSpot(), QPoint(0, 0));

    const QString sheet = editor->styleSheet();
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("QDialog {background: %1; border: 1px solid %2;}")
                                     .arg(Velira::g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR,
                                          Velira::g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR)));
    const QString before = Velira::g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR;
    Velira::g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR = QStringLiteral("#ff0000");
    EXPECT_EQ(editor->styleSheet(), sheet);
    Velira::g_colorAndStyleSheet.VL_BG_BASE_2DEPTH_COLOR = before;

    OpenEditor();
    const QImage style = Grab(editor, QStringLiteral("avatar_editor_style_page"));
    ASSERT_EQ(style.size(), editor->size());
    EXPECT_GE(style.width(), 528);
    EXPECT_GT(DistinctColours(style, style.rect()), 20);
    // The style page's three picker lists on the popup colour, its headers' blue marks.
    const QRect hairArea = AreaIn(editor, editor->hairList);
    EXPECT_GT(PixelsNear(style, hairArea, QColor(0x19, 0x19, 0x1a), 3), hairArea.width() * hairArea.height() / 4);
    EXPECT_GT(PixelsNear(style, AreaIn(editor, editor->label), QColor(0x40, 0xBF, 0xFF), 30), 10);

    // Without an avatar to edit the size tab refreshes nothing.
    ClickTab(1);
    EXPECT_TRUE(editor->avatarSelectionComboBox->isEnabled());
    EXPECT_EQ(editor->avatarSelectionComboBox->count(), 0);
    const QImage size = Grab(editor, QStringLiteral("avatar_editor_size_page_empty"));
    // The body-space box on the popup colour, with the four preset pictures drawn in it.
    const QRect bodySpace = AreaIn(editor, editor->bodySpaceScrollArea);
    EXPECT_GT(PixelsNear(size, bodySpace, QColor(0x19, 0x19, 0x1a), 3), bodySpace.width() * bodySpace.height() / 4);
    for (QPushButton* preset : {editor->slimShortPushButton, editor->heavyTallPushButton})
        EXPECT_GT(DistinctColours(size, AreaIn(editor, preset)), 8) << preset->objectName().toStdString();
}

} // namespace avatar_editor_test
