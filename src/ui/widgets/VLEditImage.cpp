/*
 * Builds the texture slot's row and carries a press on its thumbnail or open button through to a
 * chosen file path. Both presses end in OnPushToolButton, which pauses the 3D view's timer and
 * calls OnFileOpen; that runs the file dialog from StartFolder, remembers the folder, emits
 * ImageChanged and resumes the timer. The slot neither loads the picture nor touches any element
 * itself: listeners of ImageChanged do that, and SetThumbnail shows whatever picture they hand
 * back.
 */
#include "ui/widgets/VLEditImage.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QFileInfo>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace Ui {

void VLEditImage::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLEditImage"));
    form->resize(155, 23);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    form->setAutoFillBackground(true);
    form->setWindowTitle(QStringLiteral("VLEditImage"));
    baseLayout = new QHBoxLayout(form);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setMinimumHeight(22);
    label->setMaximumSize(QWIDGETSIZE_MAX, 22);
    label->setAutoFillBackground(false);
    baseLayout->addWidget(label);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    baseLayout->addItem(horizontalSpacer);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    lbModif = new QLabel(form);
    // eventFilter recognises the thumbnail by this object name, so renaming it here alone would
    // make presses on the thumbnail do nothing.
    lbModif->setObjectName(QStringLiteral("lbModif"));
    // SetThumbnail scales pictures to this size, 61 by 19, which matches the height of the two
    // buttons beside it.
    lbModif->setFixedSize(61, 19);
    lbModif->setAutoFillBackground(true);
    lbModif->setScaledContents(true);
    horizontalLayout->addWidget(lbModif);
    gridLayout->addLayout(horizontalLayout, 0, 1);
    btModif = new QToolButton(form);
    btModif->setObjectName(QStringLiteral("btModif"));
    btModif->setFixedSize(19, 19);
    btModif->setIconSize(QSize(19, 19));
    btModif->setCheckable(true);
    btModif->setAutoFillBackground(true);
    gridLayout->addWidget(btModif, 0, 2);
    btDelete = new QToolButton(form);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    btDelete->setFixedSize(19, 19);
    btDelete->setIconSize(QSize(19, 19));
    btDelete->setCheckable(false);
    gridLayout->addWidget(btDelete, 0, 3);
    baseLayout->addLayout(gridLayout);
}

} // namespace Ui

// The widget is created without a parent, so whoever places it in a layout or deletes it decides
// its lifetime; owner is just a stored pointer.
VLEditImage::VLEditImage(const QString& caption, QWidget* owner) : QWidget(nullptr), owner(owner)
{
    ui.setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui.btModif->setStyleSheet(QStringLiteral(
        "QToolButton {background-image: url(:VeliraRuzivodi/Resources/Property/property_btn_texture_none.png);} "
        "QToolButton:hover {background-repeat: no-repeat; background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_texture_over.png); }QToolButton:pressed "
        "{background-repeat: no-repeat; background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_texture_on.png); }"));
    ui.btDelete->setStyleSheet(QStringLiteral(
        "QToolButton {background-image: url(:VeliraRuzivodi/Resources/Property/property_btn_del_none.png);} "
        "QToolButton:hover {background-repeat: no-repeat; background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_del_over.png); }QToolButton:pressed "
        "{background-repeat: no-repeat; background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_del_on.png); }"));
    // Both slots are virtual, so connecting through the base class pointers still calls the
    // override of a derived control.
    connect(ui.btModif, &QToolButton::clicked, this, &VLEditImage::OnPushToolButton);
    connect(ui.btDelete, &QToolButton::clicked, this, &VLEditImage::OnPushDeleteToolButton);
    // A QLabel has no clicked signal, so presses on the thumbnail are picked up through the event
    // filter.
    ui.lbModif->installEventFilter(this);
    ui.label->setText(caption);
}

VLEditImage::~VLEditImage() = default;

void VLEditImage::SetThumbnail(const QPixmap* picture)
{
    if (picture == nullptr) {
        ui.lbModif->clear();
        return;
    }
    // The ignored policy keeps the pixmap's own size from influencing the layout.
    ui.lbModif->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Scaling without an aspect ratio mode stretches the picture: a 512 by 512 texture becomes 61
    // by 19.
    ui.lbModif->setPixmap(picture->scaled(ui.lbModif->size()));
}

// A press with any mouse button counts, and a disabled thumbnail opens nothing. The result is
// false in every case, so the label still receives the event.
bool VLEditImage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("lbModif") &&
        ui.lbModif->isEnabled())
        OnPushToolButton();
    return false;
}

void VLEditImage::OnPushToolButton()
{
    // The timer is suspended before the dialog opens; OnFileOpen resumes it, so an override that
    // suspends it must also reach that resume.
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->SuspendView3DTimer();
    OnFileOpen();
}

QString VLEditImage::ImageFileFilter()
{
    return QStringLiteral("Image File (") +
           QStringLiteral("*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng *.dds "
                          "*.hdr *.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 "
                          "*.exr *j2k *.jp2 *.pfm *.pict *.pct") +
           QStringLiteral(")");
}

// Tries three folders in order and checks that each remembered one still exists. With chosenPath
// "D:/art/wood.png" present the result is "D:/art"; if that file is gone, the stored folder is
// tried next.
QString VLEditImage::StartFolder() const
{
    if (!chosenPath.isEmpty() && QFileInfo::exists(chosenPath))
        return QFileInfo(chosenPath).path();
    // Only the user's own choices are remembered: the pictures the program reads for itself (a
    // garment's textures unpacked into a temporary folder, its presets, the 3D window's backdrop) lie
    // where nobody keeps pictures.
    const QString remembered = ReadPathSetting(QLatin1String(kLastTextureFolderKey));
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return GetAssetFolderPath();
}

// A cancelled dialog returns an empty string: nothing is stored or emitted, but the steps after
// the block still run.
void VLEditImage::OnFileOpen()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open File"), StartFolder(), ImageFileFilter());
    if (!chosen.isEmpty()) {
        WritePathSetting(QLatin1String(kLastTextureFolderKey), QFileInfo(chosen).path() + QStringLiteral("/"));
        emit ImageChanged(chosen);
    }
    // The open button is checkable, so a click leaves it checked. setChecked does not emit
    // clicked, so this cannot open the dialog again.
    ui.btModif->setChecked(false);
    // Runs after a choice and after a cancel alike; otherwise the 3D view's timer would stay
    // suspended once the dialog closes.
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->ReleaseViewInteraction();
        mainFrame->ResumeView3DTimer();
    }
}
