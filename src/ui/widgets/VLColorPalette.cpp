/*
 * Builds the modal colour dialog, passes colour changes between its pieces, and saves and frees
 * its palettes. The pieces hand a new colour to SetCurrentColor, which stores it, shows it in the
 * picker, the channel bar and the numeric view, and then signals it. The dialog owns the colour
 * records in customColors and swatchPalettes; OK and Cancel both save the custom colours first,
 * release the lists next and close last. While the eyedropper button is checked, its window is
 * taken away when the pointer enters the dialog and brought back when it leaves.
 */
#include "ui/widgets/VLColorPalette.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLIcons.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace {

QSettings PaletteStore()
{
    // QSettings cannot be copied; returning it by value relies on C++17 building the object
    // directly in the caller.
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Palette"));
}

QSettings PalettePathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(kPathSettingsStore));
}

QString DefaultCustomPaletteFolder()
{
    return GetAssetFolderPath() + QStringLiteral("Palette/");
}

QString DialogStyleSheet()
{
    // The nine values fill the markers %1 to %9 in a single arg() call, so their order must match
    // the numbers. The names after # must match the object names set in the constructor and by the
    // pieces.
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    return QStringLiteral(
               "QFrame#Frame_Outter {background: %1; border: 1px solid %2;}QWidget#ColorPaletteDummyWidget "
               "{background: transparent;}QLabel {font: %3; color: %4; background: transparent;}QSpinBox, "
               "QDoubleSpinBox, QLineEdit {font: %3; color: %5; background: %6;border: 1px solid; border-top-color: "
               "%7; border-left-color: %7; border-bottom-color: %8; border-right-color: %8;}QRadioButton {font: %3; "
               "color: %4; background: transparent;}QToolButton {background: transparent;}QDialog {background: %9; "
               "border: 1px solid %2;}QSizeGrip {background: transparent;}QToolTip {background-color: #FFFFDC;}")
        .arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR, theme.VL_FONT_BASE_NORMAL_SIZE,
             theme.VL_FONT_LIST_NORMAL_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR, theme.VL_BG_INPUTBOX_NORMAL_COLOR,
             theme.VL_BORDER_TOP_1DEPTH_COLOR, theme.VL_BORDER_BOTTOM_1DEPTH_COLOR, theme.VL_BG_BASE_2DEPTH_COLOR);
}

QString SpoidButtonStyleSheet()
{
    return QStringLiteral(
        "QPushButton#SpoidButton {border-image: url(:/VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_none.png); "
        "border-width : 3px; image: url(:/VeliraRuzivodi/Resources/Popup/pop_btn_spoid_none.png);}"
        "QPushButton#SpoidButton:hover {border-image: url(:/VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_over.png); "
        "image: url(:/VeliraRuzivodi/Resources/Popup/pop_btn_spoid_over.png);}QPushButton#SpoidButton:pressed "
        "{border-image: url(:/VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_press.png);}"
        "QPushButton#SpoidButton:checked {border-image: "
        "url(:/VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_press.png); image: "
        "url(:/VeliraRuzivodi/Resources/Popup/pop_btn_spoid_on.png);}");
}

QString LibraryButtonStyleSheet()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    return QStringLiteral(
               "QPushButton#VLPushButton {border-image: none; border-width: 0px; background: %1; font: %2; color: "
               "%3; border-style: none; margin: 2px 0px -2px 0px; padding: -1px 0px 0px 0px;border-top: 1px solid "
               "%4; border-left: 1px solid %4; border-bottom: 0px solid %4; border-right: 1px solid "
               "%4;}QPushButton#VLPushButton:hover {color: %5;}")
        .arg(theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_TAB_NORMAL_COLOR,
             theme.VL_BORDER_BASE_NORMAL_COLOR, theme.VL_FONT_DOCK_OVER_COLOR);
}

QPushButton* AddBoxButton(QDialogButtonBox* box, QDialogButtonBox::StandardButton which, const char* name,
                          const char* text, const char* icon)
{
    QPushButton* button = box->addButton(which);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(text));
    QIcon buttonIcon;
    buttonIcon.addFile(QString::fromLatin1(icon), QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(buttonIcon);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setMinimumSize(73, 29);
    return button;
}

} // namespace

VLColorPalette::VLColorPalette(QWidget* parent, const QColor& initial) : VLDialog(parent)
{
    setObjectName(QStringLiteral("VLColorPalette"));
    setWindowOpacity(1.0);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setSizeGripEnabled(true);
    setStyleSheet(DialogStyleSheet());

    // Needed before the pieces are built: the numeric view reads GetCurrentColor() in its
    // constructor. Alpha is dropped, and an invalid initial colour has zero channels and so
    // becomes black.
    currentColor = new ColorSwatchRecord();
    currentColor->colour = QColor(initial.red(), initial.green(), initial.blue(), 255);
    // Read before libraryButton is first checked, because OnSwatchButtonClick resizes the dialog
    // to it.
    rememberedSize = PaletteStore().value(QStringLiteral("ColorPaletteSize"), QSize(764, 500)).toSize();

    mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(10);
    mainLayout->setContentsMargins(4, 4, 4, 10);
    rowLayout = new QHBoxLayout();
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setAlignment(Qt::AlignLeft);

    // The dialog is resized by its size grip alone: a press on its caption always moves it.
    titleBar = new TitleBar(this, tr("Color"), false, false);
    connect(titleBar, &TitleBar::XButtonClicked, this, &VLColorPalette::OnCancelButtonClicked);

    outerFrame = new QFrame(this);
    outerFrame->setObjectName(QStringLiteral("Frame_Outter"));
    outerFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    outerFrame->setFixedWidth(406);
    outerLayout = new QVBoxLayout(outerFrame);
    outerLayout->setSpacing(13);
    outerLayout->setContentsMargins(20, 20, 20, 20);
    barLayout = new QHBoxLayout();
    barLayout->setSpacing(25);
    barLayout->setContentsMargins(0, 0, 0, 0);

    // The pieces of the left column keep their own pointer to the dialog, since adding them to
    // outerLayout further down makes outerFrame their parent widget.
    picker = new Velira::VLColorPicker(this);
    picker->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    picker->setFixedHeight(95);
    channelBar = new VLColorLuminancePicker(this);
    channelBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    channelBar->setFixedHeight(30);
    colorView = new VLColorPaletteColorView(this);
    colorView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    customPalette = new VLCustomColorPalette(this);
    customPalette->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    customPalette->setMinimumHeight(155);
    libraryFrame = new VLColorSwatchPaletteFrame(this);
    spoid = new VLSpoidColorPicker(this);
    spoid->hide();
    spoid->StopMessage();
    // The eyedropper is a window of its own, so its Esc key reaches the dialog only through this
    // filter.
    spoid->installEventFilter(this);

    libraryButton = new VLPushButton(QStringLiteral("palette  library").toUpper(), this);
    libraryButton->orientation = 2;
    libraryButton->mirrored = false;
    libraryButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    libraryButton->setFixedWidth(25);
    libraryButton->setCheckable(true);
    QIcon libraryIcon;
    libraryIcon.addFile(QStringLiteral(":VeliraRuzivodi/Resources/HideBar/hidebar_btn_colorpalette_Open.png"), QSize(),
                        QIcon::Normal, QIcon::On);
    libraryIcon.addFile(QStringLiteral(":VeliraRuzivodi/Resources/HideBar/hidebar_btn_colorpalette_Close.png"), QSize(),
                        QIcon::Normal, QIcon::Off);
    libraryButton->setIcon(libraryIcon);
    // Connected before the first setChecked(), so that call already runs OnSwatchButtonClick,
    // which needs libraryFrame to exist.
    connect(libraryButton, &QPushButton::toggled, this, &VLColorPalette::OnSwatchButtonClick);
    libraryButton->setChecked(true);

    spoidButton = new QPushButton(this);
    spoidButton->setObjectName(QStringLiteral("SpoidButton"));
    spoidButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spoidButton->setFixedSize(45, 30);
    spoidButton->setCheckable(true);
    spoidButton->setChecked(false);
    spoidButton->setToolTip(tr("Eyedropper"));
    // The style sheet names pictures from the resources; without them the button would show
    // nothing, so it takes an icon from VLIcons then.
    if (QFile::exists(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_btn_spoid_none.png"))) {
        spoidButton->setStyleSheet(SpoidButtonStyleSheet());
    } else {
        spoidButton->setIcon(VLIcons::Get(VLIcons::Eyedropper));
        spoidButton->setIconSize(QSize(18, 18));
        spoidButton->setFlat(true);
    }
    connect(spoidButton, &QPushButton::toggled, this, &VLColorPalette::OnSpoidButtonClick);

    buttonBox = new QDialogButtonBox(this);
    QPushButton* ok = AddBoxButton(buttonBox, QDialogButtonBox::Ok, "OkButton", "OK",
                                   ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    QPushButton* cancel = AddBoxButton(buttonBox, QDialogButtonBox::Cancel, "CancelButton", "CANCEL",
                                       ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &VLColorPalette::OnOKButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &VLColorPalette::OnCancelButtonClicked);

    // As a menu bar the strip lies above the layout's contents and outside its margins, so it
    // spans the whole width of the dialog.
    mainLayout->setMenuBar(titleBar);
    outerLayout->addWidget(picker);
    barLayout->addWidget(spoidButton);
    barLayout->addWidget(channelBar);
    outerLayout->addLayout(barLayout);
    outerLayout->addWidget(colorView);
    outerLayout->addWidget(customPalette);
    rowLayout->addWidget(outerFrame);
    rowLayout->addWidget(libraryButton);
    rowLayout->addWidget(libraryFrame);
    mainLayout->addLayout(rowLayout);
    mainLayout->addWidget(buttonBox, 0, Qt::AlignCenter);

    // Possible only now that the picker, the channel bar and the numeric view exist, as it updates
    // all three.
    SetCurrentColor(currentColor->colour, QString());
    // No signal comes when the stored state is also checked. When it is unchecked,
    // OnSwatchButtonClick locks the width to 440, and the resize below can then change the height
    // alone.
    libraryButton->setChecked(PaletteStore().value(QStringLiteral("ColorLibraryShow"), true).toBool());
    resize(rememberedSize);
}

VLColorPalette::~VLColorPalette()
{
    // The dialog base hides the children after this body ran: the library frame must not reach
    // back into the dialog then.
    if (libraryFrame != nullptr)
        libraryFrame->ForgetColorDialog();
    // Lists still held (a dialog deleted without OK or Cancel) go with it.
    ReleaseColorLists();
    delete currentColor;
    currentColor = nullptr;
    // The eyedropper has no parent widget, so Qt's deletion of children would not reach it.
    delete spoid;
    spoid = nullptr;
}

// Ends without a loop because the SetColor methods only display the colour. The picker and the bar
// flag a change of their own beforehand, and the numeric view disconnects its fields while it is
// updated. The name belongs to the colour, so a piece that mixes a new one passes none.
void VLColorPalette::SetCurrentColor(const QColor& colour, QString name)
{
    currentColor->colour = colour;
    currentColor->name = std::move(name);
    picker->SetColor(colour);
    channelBar->SetColor(colour);
    colorView->SetColor(colour);
    emit ColorChanged(colour);
}

void VLColorPalette::OnSwatchButtonClick(bool checked)
{
    libraryButton->setStyleSheet(LibraryButtonStyleSheet());
    if (checked) {
        // The limits are opened before the resize, which would otherwise be cut to 440. While the
        // library was hidden the user could change the height alone, so the current height joins
        // the remembered width: 764 by 500, made 600 high, comes back as 764 by 600.
        setMinimumWidth(700);
        setMaximumWidth(QWIDGETSIZE_MAX);
        libraryFrame->show();
        rememberedSize.setHeight(height());
        resize(rememberedSize);
    } else {
        // Stored before the library goes, or the narrow width would be remembered. The column of
        // 406, the button of 25 and margins of 4 on both sides make 439, which fits into 440.
        rememberedSize = size();
        libraryFrame->hide();
        setMinimumWidth(440);
        setMaximumWidth(440);
    }
}

// Pauses the eyedropper but leaves its button checked, which is how leaveEvent knows to resume it.
void VLColorPalette::StopSpoid()
{
    spoid->unsetCursor();
    spoid->hide();
    spoid->StopMessage();
}

void VLColorPalette::StartSpoid()
{
    spoid->show();
    spoid->StartMessage();
    VLSpoidColorPicker::SetSpoidCursor(spoid);
}

void VLColorPalette::OnSpoidButtonClick(bool checked)
{
    if (checked) {
        VLSpoidColorPicker::SetSpoidCursor(spoid);
        spoid->show();
        spoid->StartMessage();
    } else {
        StopSpoid();
    }
}

void VLColorPalette::enterEvent(QEnterEvent* event)
{
    // Inside the dialog the eyedropper steps aside so that the controls can be clicked. A chip
    // drag crosses the border too and must not switch it, hence chipDragging.
    if (spoidButton->isChecked() && !chipDragging)
        StopSpoid();
    VLDialog::enterEvent(event);
}

void VLColorPalette::leaveEvent(QEvent* event)
{
    if (spoidButton->isChecked() && !chipDragging)
        StartSpoid();
    VLDialog::leaveEvent(event);
}

void VLColorPalette::OnOKButtonClicked()
{
    // Unchecking hides the eyedropper window, which is separate from the dialog and could
    // otherwise stay on the screen. Saving must precede releasing, because it writes the records
    // of customColors.
    if (spoidButton->isChecked())
        spoidButton->setChecked(false);
    SaveCustomPalette();
    ReleaseColorLists();
    accept();
}

void VLColorPalette::OnCancelButtonClicked()
{
    if (spoidButton->isChecked())
        spoidButton->setChecked(false);
    SaveCustomPalette();
    ReleaseColorLists();
    reject();
}

void VLColorPalette::SaveCustomPalette()
{
    QString folder = PalettePathStore().value(QStringLiteral("CustomPaletteFolderPath")).toString();
    if (folder.isEmpty())
        folder = DefaultCustomPaletteFolder();
    const QString fileName = QStringLiteral("CustomPalette.aco");
    VLColorSwatchFileSave first(customColors, folder + fileName);
    if (first.result == 1)
        return;
    // The box names the file and the cause of the last failed try.
    QString cause = first.error;
    // Goes on until a save succeeds or the user declines. Leaving the folder chooser without a
    // choice tries no save; it returns to the question.
    for (;;) {
        // The box shows rich text, so the cause is escaped; an angle bracket in a file name would
        // otherwise be read as markup.
        const QString text = tr("Custom Palette cannot be saved.") + QStringLiteral("<br>") + cause.toHtmlEscaped() +
                             QStringLiteral("<br><br>") +
                             tr("Press OK to select a folder to save the Custom Palette.") + QStringLiteral("<br>") +
                             tr("Press Cancel to close the Color Dialog.");
        if (ShowMessageBox(text, MessageBoxType::WarningYesCancel, Qt::RichText) != MessageBoxResult::Ok)
            return;
        // No simulation or playback tick runs while the folder is being chosen.
        MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
        if (mainFrame != nullptr)
            mainFrame->SuspendView3DTimer();
        const QString chosen =
            QFileDialog::getExistingDirectory(nullptr, tr("Save Custom Palette"), QString(), QFileDialog::ShowDirsOnly);
        if (mainFrame != nullptr)
            mainFrame->ResumeView3DTimer();
        if (chosen.isEmpty()) {
            folder = DefaultCustomPaletteFolder();
            continue;
        }
        folder = chosen + QLatin1Char('/');
        VLColorSwatchFileSave again(customColors, folder + fileName);
        if (again.result == 1) {
            // Kept only after a save there worked, so a folder that cannot be written is not used
            // at the next start.
            PalettePathStore().setValue(QStringLiteral("CustomPaletteFolderPath"), folder);
            return;
        }
        cause = again.error;
    }
}

void VLColorPalette::ReleaseColorLists()
{
    // Frees the records but not the chips that showed them; VLCustomColorPalette::LayoutChips
    // drops chips that have no record left.
    DeleteSwatchRecords(customColors);
    for (ColorSwatchList& palette : swatchPalettes)
        DeleteSwatchRecords(palette);
    swatchPalettes.clear();
}

void VLColorPalette::DeselectAllChips()
{
    for (int i = 0; i < customColors.size(); ++i) {
        if (customColors[i]->selected) {
            customColors[i]->selected = false;
            customPalette->UpdateChipStyle(i);
        }
    }
    // The flags are cleared in all tabs, but chips are restyled in the current tab alone: another
    // tab rebuilds its chips from the records when it becomes current.
    const int currentTab = libraryFrame->CurrentIndex();
    for (int i = 0; i < swatchPalettes.size(); ++i) {
        ColorSwatchList& palette = swatchPalettes[i];
        for (int j = 0; j < palette.size(); ++j) {
            if (!palette[j]->selected)
                continue;
            palette[j]->selected = false;
            if (i == currentTab) {
                if (VLColorSwatchPalette* tab = libraryFrame->PaletteAt(i))
                    tab->RefreshChip(j);
            }
        }
    }
}

void VLColorPalette::keyPressEvent(QKeyEvent* event)
{
    // Esc works in two steps: with the eyedropper on it ends the eyedropper, and a second press
    // cancels the dialog.
    if (event->key() == Qt::Key_Escape) {
        if (spoidButton->isChecked())
            spoidButton->setChecked(false);
        else
            OnCancelButtonClicked();
    }
    // Return and Enter are not passed on: the dialog has no default-button behaviour.
    event->accept();
}

bool VLColorPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->objectName() == QLatin1String("VLSpoidColorPicker") &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The button's checked state drives the eyedropper, so clearing it also hides the window.
        // Returning true keeps the key from the window itself.
        spoidButton->setChecked(false);
        return true;
    }
    return VLDialog::eventFilter(watched, event);
}

// A dialog already left by OK or Cancel is hidden, and the visibility test skips it: its lists are
// released, and saving again would no longer write the user's colours.
void VLColorPalette::closeEvent(QCloseEvent* event)
{
    // A close the window manager asks for (Alt+F4) is a Cancel: the custom palette is saved and the
    // lists let go as on every other way out; the base would only reject.
    if (isVisible())
        OnCancelButtonClicked();
    event->accept();
}

void VLColorPalette::hideEvent(QHideEvent* event)
{
    QSettings store = PaletteStore();
    // isHidden() tells whether the frame itself was hidden, so the hiding of the dialog does not
    // count as a closed library.
    store.setValue(QStringLiteral("ColorLibraryShow"), !libraryFrame->isHidden());
    // With the library hidden the width is the locked 440, so the height alone is taken over.
    if (libraryButton->isChecked())
        rememberedSize = size();
    else
        rememberedSize.setHeight(height());
    store.setValue(QStringLiteral("ColorPaletteSize"), rememberedSize);
    event->accept();
}
