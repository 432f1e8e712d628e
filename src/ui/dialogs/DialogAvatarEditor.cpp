/*
 * Builds the avatar editor's window, routes its events and keeps the main window's action in step
 * with whether the editor shows. The constructor goes from the form to the event filters, picker
 * lists and title bar, and then to the signal connections and style sheets. Showing the window and
 * changing tabs both lead to HandleShow, which refreshes the size page when it is in view, while
 * hiding the window ends a size change under way. Check box choices live in a settings store that
 * is opened for each use, so no store object is shared between methods.
 */
#include "ui/dialogs/DialogAvatarEditor.h"

#include "ui/dialogs/AccessoryListWidget.h"
#include "ui/dialogs/AvatarListWidget.h"

#include "engine/avatar/Avatar.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/VersionInfo.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace avatar_editor_dialog {

// These strings name values already saved on users' machines; renaming one makes the saved choice
// read as unset.
const QString kDialogOpenKey = QStringLiteral("dialogOpenCheckBox");
const QString kDefaultSettingKey = QStringLiteral("defaultSettingCheckBox");

} // namespace avatar_editor_dialog

using namespace avatar_editor_dialog;

// The product's full name serves as the organisation and "AvatarEditor" as the application.
// QSettings cannot be copied, so the return relies on the object being built directly in the
// caller; a temporary writes its changes out when it is destroyed.
QSettings DialogAvatarEditor::Store()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("AvatarEditor"));
}

DialogAvatarEditor::DialogAvatarEditor(Velira::DialogHost* mainWindow)
    : VLDialog(mainWindow != nullptr ? mainWindow->HostWindow() : nullptr)
{
    setupUi(this);

    // Sliders and spin boxes take the focus only by click or Tab; the filter decides about the wheel.
    for (QSlider* slider : findChildren<QSlider*>()) {
        // The form's widgets must exist by now, since findChildren sees only what setupUi has
        // already created.
        slider->installEventFilter(this);
        slider->setFocusPolicy(Qt::StrongFocus);
    }
    for (QDoubleSpinBox* spinBox : findChildren<QDoubleSpinBox*>()) {
        spinBox->installEventFilter(this);
        spinBox->setFocusPolicy(Qt::StrongFocus);
    }

    normalCursor = cursor();
    // The hot spot (0, 0) makes the picture's top left corner the point that clicks.
    handCursor = QCursor(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Cursors/Hand_Select.png")), 0, 0);

    // The parameter is auto because the two list classes differ; both offer a dialog pointer and
    // FillItems. The pointer is set before the list is filled, so a list has its editor from its
    // first item on.
    const auto makeList = [this](auto* list, QGridLayout* layout) {
        list->setMouseTracking(true);
        list->dialog = this;
        list->FillItems();
        layout->addWidget(list);
        return list;
    };
    avatarList = makeList(new AvatarListWidget(scrollAreaWidgetContents_100), avatarListGridLayout);
    hairList =
        makeList(new AccessoryListWidget(AccessoryListWidget::Hair, scrollAreaWidgetContents_100), hairListGridLayout);
    shoesList = makeList(new AccessoryListWidget(AccessoryListWidget::Shoes, scrollAreaWidgetContents_100),
                         shoesListGridLayout);

    // The form's bottom row is not used by this editor.
    for (QPushButton* button : {closeButton, openButton, saveButton}) {
        button->setEnabled(false);
        button->hide();
    }
    // A layout created with the dialog as parent installs itself, so layout() is not null when the
    // title bar is attached below.
    if (layout() == nullptr)
        new QGridLayout(this);
    // A frameless window gets no caption from the system, which is why the editor brings its own
    // title bar. Changing window flags also hides a widget, so this belongs here, before the
    // editor is ever shown.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    StyleLineFrames();
    titleBar = new Velira::TitleBar(this, windowTitle(), true, true);
    // The menu bar slot keeps the title bar above the layout's contents without taking up a grid
    // cell.
    layout()->setMenuBar(titleBar);

    avatarSectionOpen = false;
    hairSectionOpen = false;
    shoesSectionOpen = false;
    // The parameter hides the member of the same name, hence "this->". Until this assignment the
    // member is null, and the methods that use it check for that.
    this->mainWindow = mainWindow;
    setTabOrder(closeButton, openButton);
    setTabOrder(openButton, saveButton);
    DefaultSettingCheckBox->hide();

    // Qt::UniqueConnection refuses a second identical connection, so a slot cannot run twice for
    // one signal.
    connect(avatarEditor, &QTabWidget::currentChanged, this, &DialogAvatarEditor::OnCurrentIndexChanged,
            Qt::UniqueConnection);
    connect(avatarSizeOpenButton, &QPushButton::clicked, this, &DialogAvatarEditor::OnAvatarSizeLoad,
            Qt::UniqueConnection);
    connect(avatarSizeSaveButton, &QPushButton::clicked, this, &DialogAvatarEditor::OnAvatarSizeSave,
            Qt::UniqueConnection);
    connect(avatarListButton, &QPushButton::clicked, this, &DialogAvatarEditor::OnClickAvatarListButton,
            Qt::UniqueConnection);
    connect(hairListButton, &QPushButton::clicked, this, &DialogAvatarEditor::OnClickHairListButton,
            Qt::UniqueConnection);
    connect(shoesListButton, &QPushButton::clicked, this, &DialogAvatarEditor::OnClickShoesListButton,
            Qt::UniqueConnection);
    connect(DialogOpenCheckBox, &QCheckBox::stateChanged, this, &DialogAvatarEditor::OnRegistryDialogOpenCheckBoxState,
            Qt::UniqueConnection);

    displayUnit = 3;
    ConnectSizeControls();
    ApplyThemeStyleSheets();
    UpdateSectionButtonStyles();
}

DialogAvatarEditor::~DialogAvatarEditor() = default;

bool DialogAvatarEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The focus policy doubles as the box's state: StrongFocus means idle and WheelFocus means the
    // user is in it. FocusIn and FocusOut switch it, and the wheel case reads it.
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(watched)) {
        switch (event->type()) {
        case QEvent::Wheel:
            // A box that the user clicked into steps its value; any other passes the wheel on to the
            // page, which scrolls.
            if (spinBox->focusPolicy() == Qt::WheelFocus) {
                event->accept();
                // Returning false lets the spin box receive the event and step its value.
                return false;
            }
            // Both lines are needed: returning true keeps the event from the box, and ignoring it
            // makes Qt offer it to the parent widget. Left accepted, the wheel would do nothing
            // here.
            event->ignore();
            return true;
        case QEvent::FocusIn:
            spinBox->setFocusPolicy(Qt::WheelFocus);
            break;
        case QEvent::FocusOut:
            spinBox->setFocusPolicy(Qt::StrongFocus);
            break;
        default:
            break;
        }
    } else if (qobject_cast<QAbstractSlider*>(watched) != nullptr && event->type() == QEvent::Wheel) {
        // A slider refuses the wheel even with the focus, so scrolling the page cannot change a
        // size by accident.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DialogAvatarEditor::SetAvatarStyleActionChecked(bool checked)
{
    QAction* action = mainWindow != nullptr ? mainWindow->AvatarStyleAction() : nullptr;
    if (action != nullptr && action->isChecked() != checked)
        action->setChecked(checked);
}

void DialogAvatarEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        // After hide() isVisible() is false, so this unchecks the action.
        SetAvatarStyleActionChecked(isVisible());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Neither accepts nor rejects the editor.
        event->ignore();
        // The base class is not called for any key, so QDialog's own handling, where Enter clicks
        // the default button and Escape rejects, does not run.
        break;
    default:
        break;
    }
}

void DialogAvatarEditor::closeEvent(QCloseEvent* event)
{
    if (QAction* action = mainWindow != nullptr ? mainWindow->AvatarStyleAction() : nullptr;
        action != nullptr && action->isChecked())
        action->setChecked(false);
    // Accepting lets Qt hide the window; hideEvent then finishes a size change under way.
    event->accept();
}

void DialogAvatarEditor::showEvent(QShowEvent* /*event*/)
{
    // The editor places itself at start-up; the toolkit does not centre it.
    HandleShow();
}

void DialogAvatarEditor::hideEvent(QHideEvent* event)
{
    // The argument forces the end even while a slider is held or the width box is being typed
    // into. It comes before the base class handles the event.
    EndSizeChange(true);
    VLDialog::hideEvent(event);
}

void DialogAvatarEditor::HandleShow()
{
    // Index 1 is the size page. The visibility test matters for tab changes made while the editor
    // is hidden; the refresh then waits for the next showEvent.
    if (Velira::Avatar::Instance().editedAvatarRoot != nullptr && avatarEditor->currentIndex() == 1 && isVisible())
        RefreshSizePage();
}

void DialogAvatarEditor::OnCurrentIndexChanged(int /*index*/)
{
    HandleShow();
}

void DialogAvatarEditor::OnRegistryDialogOpenCheckBoxState(int /*state*/)
{
    dontShowAgain = DialogOpenCheckBox->isChecked();
    Store().setValue(kDialogOpenKey, dontShowAgain);
}

void DialogAvatarEditor::PrepareAtStartup()
{
    if (mainWindow != nullptr) {
        const QWidget* frame = mainWindow->HostWindow()->window();
        // The division comes first and drops the remainder: a frame 1920 wide gives 174 * 6 =
        // 1044, slightly right of its middle.
        const int x = frame->width() / 11 * 6;
        // Lines up the vertical middles. With a host 1000 high, a frame top at 40 and an editor
        // 600 high, y is 500 + 40 - 300 = 240.
        const int y = mainWindow->HostWindow()->height() / 2 + frame->geometry().top() - height() / 2;
        move(x, y);
    }
    {
        // Both values are read, and the store closed, before either box is set, because setting
        // DialogOpenCheckBox can run the slot that writes to the store. A key not stored yet falls
        // back to the box's state in the form.
        const QSettings store = Store();
        keepSettingAtStartup = store.value(kDefaultSettingKey, DefaultSettingCheckBox->isChecked()).toBool();
        dontShowAgain = store.value(kDialogOpenKey, DialogOpenCheckBox->isChecked()).toBool();
    }
    DefaultSettingCheckBox->setChecked(keepSettingAtStartup);
    DialogOpenCheckBox->setChecked(dontShowAgain);
    // A widget's own style sheet wins over its ancestors', so this removes the button pictures set
    // by the dialog's sheet.
    for (QPushButton* button : {slimShortPushButton, heavyShortPushButton, slimTallPushButton, heavyTallPushButton})
        button->setStyleSheet(QStringLiteral("QPushButton {border-image: none; border: 0px solid transparent;} "
                                             "QPushButton:pressed {padding: 0px;}"));
}

void DialogAvatarEditor::StyleLineFrames()
{
    const QString horizontal = QStringLiteral("border: none; background-image: url(%1); background-repeat: repeat-x;")
                                   .arg(Velira::g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH);
    // Labels and scroll areas are frames too, so the object name decides which ones are
    // separators.
    for (QFrame* frame : findChildren<QFrame*>()) {
        if (!frame->objectName().startsWith(QLatin1String("line"), Qt::CaseSensitive))
            continue;
        // This separator is vertical: its picture repeats downwards instead of across.
        if (frame->objectName() == QLatin1String("line_32"))
            frame->setStyleSheet(QStringLiteral("border: none; background-image: "
                                                "url(:VeliraRuzivodi/Resources/Popup/pop_img_line.png); "
                                                "background-repeat: repeat-y;"));
        else
            frame->setStyleSheet(horizontal);
        frame->setFrameShadow(QFrame::Plain);
    }
}

void DialogAvatarEditor::ApplyThemeStyleSheets()
{
    const Velira::ColorAndStyleSheet& theme = Velira::g_colorAndStyleSheet;
    // One text serves all the areas, as each rule picks its widget by object name. The names also
    // keep the look from spreading to child widgets.
    const QString areas = QStringLiteral("QFrame#bodySpaceScrollArea {background: %1; border: none;}"
                                         "QFrame#heightScrollArea {background: %1; border: none;}"
                                         "QFrame#widthScrollArea {background: %1; border: none;}"
                                         "QFrame#lengthScrollArea {background: %1; border: none;}"
                                         "QFrame#scrollArea_100 {background: %2; border: none;}")
                              .arg(theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_BG_BASE_1DEPTH_COLOR);
    for (QScrollArea* area : {bodySpaceScrollArea, heightScrollArea, widthScrollArea, lengthScrollArea, scrollArea_100})
        area->setStyleSheet(areas);

    const QString contents =
        QStringLiteral(
            "QWidget#scrollAreaWidgetContents_5 {background: %1; border-top: 1px solid %2; border-left: 1px solid "
            "%2; border-bottom: 1px solid %3; border-right: 0px;}"
            "QWidget#scrollAreaWidgetContents {background: %1;  border-top: 1px solid %2; border-left: 1px solid %2; "
            "border-bottom: 1px solid %3; border-right: 0px;}"
            "QWidget#scrollAreaWidgetContents_4 {background: %1; border-top: 1px solid %2; border-left: 1px solid "
            "%2; border-bottom: 1px solid %3; border-right: 0px;}"
            "QWidget#scrollAreaWidgetContents_2 {background: %1; border-top: 1px solid %2; border-left: 1px solid "
            "%2; border-bottom: 1px solid %3; border-right: 0px;}"
            "QWidget#scrollAreaWidgetContents_100 {background: %4; border: none;}")
            .arg(theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_BORDER_TOP_POPUP_COLOR, theme.VL_BORDER_BOTTOM_POPUP_COLOR,
                 theme.VL_BG_BASE_1DEPTH_COLOR);
    for (QWidget* widget : {scrollAreaWidgetContents_5, scrollAreaWidgetContents, scrollAreaWidgetContents_4,
                            scrollAreaWidgetContents_2, scrollAreaWidgetContents_100})
        widget->setStyleSheet(contents);

    // "QTabWidget QPushButton" is more specific than "QPushButton", so buttons inside the tabs get
    // the second picture set. The ":selected:hover" selector outranks the later ":hover" rule;
    // without it a selected item would lose its mark under the mouse.
    setStyleSheet(
        QStringLiteral(
            "QDialog {background: %1; border: 1px solid %2;}"
            "QPushButton {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_none.png) 5;}"
            "QPushButton:hover {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_over.png) 5;}"
            "QPushButton:pressed {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_press.png) 5;}"
            "QTabWidget QPushButton {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_none.png) 5;}"
            "QTabWidget QPushButton:hover {border-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_over.png) 5;}"
            "QTabWidget QPushButton:pressed {border-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_press.png) 5;}"
            "QCheckBox#DialogOpenCheckBox {background: %3; border: none;}"
            "QListView {background: %3; border-top: 1px solid %4; border-left: 1px solid %4; border-bottom: 1px "
            "solid %5; border-right: 0px;}"
            "QListView::item:selected, QListView::item:selected:hover {background-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_btn_img_avtstyle_select.png); background-repeat: none; "
            "background-position: top;}"
            "QListView::item:hover {background-image: "
            "url(:VeliraRuzivodi/Resources/Popup/pop_btn_img_avtstyle_over.png); background-repeat: none; "
            "background-position: top;}"
            "QListView#avatarListWidget::item:selected, QListView#avatarListWidget::item:selected:hover "
            "{background-position: bottom;}"
            "QListView#avatarListWidget::item:hover {background-position: bottom;}")
            .arg(theme.VL_BG_BASE_2DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR, theme.VL_BG_POPUP_3DEPTH_COLOR,
                 theme.VL_BORDER_TOP_POPUP_COLOR, theme.VL_BORDER_BOTTOM_POPUP_COLOR));
}
