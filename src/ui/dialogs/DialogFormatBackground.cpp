/*
 * Lets the user switch the 3D view's background between a picture and a solid colour, showing each
 * change in the view at once. The radio buttons, the file button and the colour swatch all end in
 * ApplyBackgroundPicture or ApplyBackgroundColor, which set the main window's show-picture action
 * and then copy its state into the view. Both count their successful runs in pictureCount and
 * colorCount. RestoreOpeningBackground reads these counts to put back only what was touched, using
 * the opening values the constructor recorded.
 */
#include "ui/dialogs/DialogFormatBackground.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

// The popup and property pictures live in the ui library's resources, which a static library must
// register by name.
static void InitFormatBackgroundResources()
{
    Q_INIT_RESOURCE(popup);
}

using namespace Velira;

namespace {

// The first two values are kept in openingMode; the third belongs to another scale and is compared
// with the frame's GetPlayMode.
constexpr int kPictureMode = 0;
constexpr int kColourMode = 1;
constexpr int kSketchMode = 2;

// Makes a new item on each call, because the layout that receives a spacer owns and deletes it.
QSpacerItem* Expanding()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QPushButton* FormButton(QDialog* dialog, const char* name, const char* picture)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setIcon(QIcon(QLatin1String(picture)));
    return button;
}

// Frame must be a QFrame type that can be built from a parent widget; the caller gets the concrete
// type back, owned by that parent.
template <typename Frame>
Frame* FormFrame(QWidget* parent)
{
    auto* frame = new Frame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

void Ui_DialogFormatBackground::setupUi(QDialog* dialog)
{
    InitFormatBackgroundResources();
    dialog->setObjectName(QStringLiteral("DialogFormatBackground"));
    dialog->resize(287, 169);
    verticalLayout_Dialog = new QVBoxLayout(dialog);
    verticalLayout_Dialog->setObjectName(QStringLiteral("verticalLayout_Dialog"));
    verticalLayout_Dialog->setSpacing(10);
    verticalLayout_Dialog->setContentsMargins(4, 4, 4, 10);

    auto* outer = FormFrame<VLOutterFrame>(dialog);
    verticalLayout_OuterFrame = new QVBoxLayout(outer);
    verticalLayout_OuterFrame->setObjectName(QStringLiteral("verticalLayout_OuterFrame"));
    verticalLayout_OuterFrame->setContentsMargins(20, 20, 20, 20);
    auto* inner = FormFrame<VLSubFrame>(outer);
    verticalLayout = new QVBoxLayout(inner);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    rbPictureTexture = new QRadioButton(inner);
    rbPictureTexture->setObjectName(QStringLiteral("rbPictureTexture"));
    tbPictureTexture = new QToolButton(inner);
    tbPictureTexture->setObjectName(QStringLiteral("tbPictureTexture"));
    // Two pictures for one icon: the Normal one at rest and the Active one while the pointer is
    // over the button.
    QIcon open;
    open.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_btn_open_none.png"), QSize(),
                 QIcon::Normal, QIcon::Off);
    open.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_btn_open_on.png"), QSize(), QIcon::Active,
                 QIcon::Off);
    tbPictureTexture->setIcon(open);
    horizontalLayout->addWidget(rbPictureTexture);
    horizontalLayout->addItem(Expanding());
    horizontalLayout->addWidget(tbPictureTexture);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_SolidFill = new QHBoxLayout();
    horizontalLayout_SolidFill->setObjectName(QStringLiteral("horizontalLayout_SolidFill"));
    rbColorPalette = new QRadioButton(inner);
    rbColorPalette->setObjectName(QStringLiteral("rbColorPalette"));
    horizontalLayout_SolidFill->addWidget(rbColorPalette);
    horizontalLayout_SolidFill->addItem(Expanding());
    verticalLayout->addLayout(horizontalLayout_SolidFill);
    verticalLayout_OuterFrame->addWidget(inner);
    verticalLayout_Dialog->addWidget(outer);

    horizontalLayout_Button = new QHBoxLayout();
    horizontalLayout_Button->setObjectName(QStringLiteral("horizontalLayout_Button"));
    horizontalLayout_Button->addItem(Expanding());
    pbOk = FormButton(dialog, "pbOk", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    pbCancel = FormButton(dialog, "pbCancel", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    horizontalLayout_Button->addWidget(pbOk);
    horizontalLayout_Button->addWidget(pbCancel);
    horizontalLayout_Button->addItem(Expanding());
    verticalLayout_Dialog->addLayout(horizontalLayout_Button);

    retranslateUi(dialog);
}

void Ui_DialogFormatBackground::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DialogFormatBackground", text); };
    dialog->setWindowTitle(tr(QT_TRANSLATE_NOOP("DialogFormatBackground", "Format Background")));
    rbPictureTexture->setText(tr(QT_TRANSLATE_NOOP("DialogFormatBackground", "Picture or Texture fill")));
    tbPictureTexture->setText(QStringLiteral("..."));
    rbColorPalette->setText(tr(QT_TRANSLATE_NOOP("DialogFormatBackground", "Solid fill")));
    pbOk->setText(tr(QT_TRANSLATE_NOOP("DialogFormatBackground", "OK")));
    pbCancel->setText(tr(QT_TRANSLATE_NOOP("DialogFormatBackground", "CANCEL")));
}

// Connects the signals before it checks a radio button, so the opening mode's handler already runs
// in here and shows or hides the right controls. Without a view it stops early, with neither
// button checked and no opening state recorded.
DialogFormatBackground::DialogFormatBackground(QWidget* parent, DialogHost* host) : VLDialog(parent), mainWindow(host)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, false);
    layout()->setMenuBar(titleBar);

    colorLabel = new VLColorShow(this);
    colorLabel->setObjectName(QStringLiteral("ColorLabel"));
    colorLabel->setMinimumSize(50, 20);
    colorLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    colorLabel->colour = color;
    // The swatch is created as a child of the dialog; adding it to this row moves it into the
    // inner frame that holds the row's layout.
    horizontalLayout_SolidFill->addWidget(colorLabel);
    // The swatch's mouse presses are caught in eventFilter.
    colorLabel->installEventFilter(this);
    connect(rbPictureTexture, &QRadioButton::toggled, this, &DialogFormatBackground::OnChangedRadioButton);
    connect(rbColorPalette, &QRadioButton::toggled, this, &DialogFormatBackground::OnChangedRadioButton);
    connect(pbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tbPictureTexture, &QToolButton::clicked, this, &DialogFormatBackground::OnToolButtonClicked);

    View3DBase* view = View();
    if (view == nullptr)
        return;
    // The colour as the swatch can hold it: 8 bits a channel, opaque.
    const auto channel = [](float value) { return static_cast<int>(value * 255.f); };
    // The cast cuts the fraction off: a channel of 0.5 gives 127.5 and is stored as 127, which
    // SetSceneColour later turns into about 0.498. This has to be set before a radio button is
    // checked, because checking "Solid fill" applies color straight away.
    color = QColor(channel(view->clearColor[0]), channel(view->clearColor[1]), channel(view->clearColor[2]), 255);
    openingColor = color;
    const QAction* show = ShowPictureAction();
    if (show != nullptr && show->isChecked()) {
        openingMode = kPictureMode;
        rbPictureTexture->setChecked(true);
    } else {
        openingMode = kColourMode;
        // Runs ApplyBackgroundColor through the toggled signal, so in this mode colorCount is
        // already above 0 when the dialog appears.
        rbColorPalette->setChecked(true);
    }
    if (view->backgroundTexture != nullptr)
        openingPicturePath = view->backgroundTexture->GetImagePath();
    // Assigned after the radio button was checked, so the handler that ran then did not load the
    // opening picture again. From here on, switching to picture mode applies this path.
    picturePath = openingPicturePath;
    colorLabel->colour = color;
    colorLabel->update();
}

DialogFormatBackground::~DialogFormatBackground() = default;

// Looked up anew on each use; null when the host, its frame or the view is missing, so callers
// test the result.
View3DBase* DialogFormatBackground::View() const
{
    MainFrameBase* frame = mainWindow != nullptr ? mainWindow->Frame() : nullptr;
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

// Finds the action by its object name in the host's window; renaming the action there would make
// this return null.
QAction* DialogFormatBackground::ShowPictureAction() const
{
    QWidget* window = mainWindow != nullptr ? mainWindow->HostWindow() : nullptr;
    return window != nullptr ? window->findChild<QAction*>(QStringLiteral("actionShow_Background_Texture")) : nullptr;
}

// The action is the source of the show flag and the view follows it, so callers set the action
// first. With no action found, the picture counts as hidden. The saved flag gets the same value,
// keeping the two equal.
void DialogFormatBackground::TakeShowFlagFromAction()
{
    View3DBase* view = View();
    if (view == nullptr)
        return;
    const QAction* show = ShowPictureAction();
    view->showBackgroundImage = show != nullptr && show->isChecked();
    view->savedShowBackgroundImage = view->showBackgroundImage;
    view->Redraw(false);
}

void DialogFormatBackground::SetSceneColour(const QColor& colour)
{
    if (View3DBase* view = View()) {
        // The reverse of the constructor's conversion: 255 becomes 1.0 and 51 becomes 0.2. Alpha
        // is fixed at 1.
        view->clearColor = {colour.red() / 255.f, colour.green() / 255.f, colour.blue() / 255.f, 1.f};
        view->Redraw(false);
    }
}

// The branch depends on which button sent the signal, not on its new state. Going from picture to
// solid fill therefore first runs the picture branch for the button that loses its check, then the
// colour branch, and both counts may rise.
void DialogFormatBackground::OnChangedRadioButton(bool /*checked*/)
{
    // Both buttons report a switch, the one losing its check first: the new mode's branch runs last
    // and stays in force.
    if (sender() == rbPictureTexture) {
        colorLabel->setEnabled(false);
        colorLabel->hide();
        tbPictureTexture->setEnabled(true);
        tbPictureTexture->show();
        ApplyBackgroundPicture(picturePath);
    } else if (sender() == rbColorPalette) {
        tbPictureTexture->setEnabled(false);
        tbPictureTexture->hide();
        colorLabel->setEnabled(true);
        colorLabel->show();
        ApplyBackgroundColor(color);
    }
}

void DialogFormatBackground::ApplyBackgroundPicture(const QString& path)
{
    View3DBase* view = View();
    MainFrameBase* frame = mainWindow != nullptr ? mainWindow->Frame() : nullptr;
    if (view == nullptr || frame == nullptr)
        return;
    // Each way out below has to resume the timer, the early return included.
    frame->SuspendView3DTimer();
    // A missing or empty file says so itself and leaves the view as it was, as does a file that
    // gives no picture.
    if (path.isEmpty() || IsInvalidLoadFile(path) || !Library::CheckChosenPicture(path)) {
        frame->ResumeView3DTimer();
        return;
    }
    // Counted only once the path has passed the checks, so callers can tell from a changed count
    // that the picture was taken.
    ++pictureCount;
    view->SetBackgroundImage(path);
    frame->RefreshPropertyPage();
    frame->ResumeView3DTimer();
    // Checked before TakeShowFlagFromAction, which would otherwise copy the old state and leave
    // the new picture hidden.
    if (QAction* show = ShowPictureAction(); show != nullptr && !show->isChecked())
        show->setChecked(true);
    TakeShowFlagFromAction();
}

// Hides the picture even when the colour is invalid; only the colour change and its count are
// skipped then.
void DialogFormatBackground::ApplyBackgroundColor(const QColor& colour)
{
    View3DBase* view = View();
    if (view == nullptr)
        return;
    if (QAction* show = ShowPictureAction(); show != nullptr && show->isChecked())
        show->setChecked(false);
    TakeShowFlagFromAction();
    if (!colour.isValid())
        return;
    ++colorCount;
    // Leaving the sketch mode puts its remembered colour back: the sketch's own colour is not
    // remembered.
    MainFrameBase* frame = mainWindow->Frame();
    // Runs before SetSceneColour, so what is saved is the colour the view had until now, not the
    // new one.
    if (frame == nullptr || frame->GetPlayMode() != kSketchMode)
        view->savedClearColor = view->clearColor;
    SetSceneColour(colour);
}

// Applies the opening mode last, because each step also sets the show flag: the picture step turns
// it on and the colour step turns it off. With an opening in colour mode, the reverse order would
// end with the picture showing.
void DialogFormatBackground::RestoreOpeningBackground()
{
    const auto picture = [this] {
        if (pictureCount > 0)
            ApplyBackgroundPicture(openingPicturePath);
    };
    const auto colour = [this] {
        if (colorCount > 0)
            ApplyBackgroundColor(openingColor);
    };
    if (openingMode == kColourMode) {
        picture();
        colour();
    } else {
        colour();
        picture();
    }
}

void DialogFormatBackground::OnToolButtonClicked()
{
    QString folder = ReadPathSetting(QStringLiteral("LastImageFilePath"));
    // A folder that is gone since (a removed disk, a folder deleted) would open the dialog anywhere.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = GetAssetFolderPath() + QStringLiteral("Preferences/3D_Background_Image");
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Background Image"), folder,
        QStringLiteral("Image File (*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng "
                       "*.jng *.dds *.hdr *.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm "
                       "*.sgi *.g3 *.exr *j2k *.jp2 *.pfm *.pict *.pct)"));
    // A cancelled choice returns an empty string, and the earlier path is kept for later mode
    // switches.
    if (!chosen.isEmpty())
        picturePath = chosen;
    // ApplyBackgroundPicture returns nothing, so the count before and after tells whether it took
    // the file. Choosing "/pics/sky.png" raises it by one and stores "/pics/"; a rejected file
    // leaves both the count and the stored folder alone.
    const int applied = pictureCount;
    ApplyBackgroundPicture(chosen);
    // Only a picture the user chose here names the folder the next choice starts in: the pictures
    // the dialog puts back (the one shown at its opening, which may lie in an opened project's
    // unpacked temporary folder) were not looked for.
    if (pictureCount > applied)
        WritePathSetting(QStringLiteral("LastImageFilePath"), QFileInfo(chosen).absolutePath() + QLatin1Char('/'));
}

bool DialogFormatBackground::eventFilter(QObject* watched, QEvent* event)
{
    // One press is enough to open the palette. Returning true ends the event here, so the swatch
    // itself does not see it; all other events go on to the base class.
    if (watched == colorLabel && event->type() == QEvent::MouseButtonPress && colorLabel->isEnabled()) {
        OnDoubleClicked(color);
        return true;
    }
    return VLDialog::eventFilter(watched, event);
}

// Takes the colour by value, so the argument stays the same when the member color is replaced
// below.
void DialogFormatBackground::OnDoubleClicked(QColor colour)
{
    auto* palette = new VLColorPalette(this, colour);
    if (palette->exec() == QDialog::Accepted)
        color = palette->GetCurrentColor().toRgb();
    colorLabel->colour = color;
    colorLabel->update();
    // Runs after a cancelled palette too, with color unchanged, so the scene and the swatch show
    // the same colour either way.
    ApplyBackgroundColor(color);
    // The palette is a child of this dialog and would otherwise stay alive until the dialog is
    // destroyed, one more for each press.
    palette->deleteLater();
}
