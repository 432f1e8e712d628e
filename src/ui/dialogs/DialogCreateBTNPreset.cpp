#include "ui/dialogs/DialogCreateBTNPreset.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLEditImage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Velira;

namespace btn_preset_detail {

// The trims' marker for a file not chosen.
QString NoFile()
{
    return QStringLiteral("NULL");
}

QLabel* RowLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(65, 25);
    return label;
}

QToolButton* PickButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    return button;
}

QFrame* Separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QHBoxLayout* FormRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(6);
    column->addLayout(row);
    return row;
}

// A row's label for a chosen picture: as wide as the row leaves it and 25 high, whatever picture it
// shows (a picture of its own size would stretch the dialog past the screen).
QLabel* PictureLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(25);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

// Shows the picture in its row's label, scaled down to fit it whole at its own proportions.
void ShowPicture(QLabel& label, const QPixmap& picture)
{
    const QSize room = label.contentsRect().size();
    if (picture.width() <= room.width() && picture.height() <= room.height())
        label.setPixmap(picture);
    else
        label.setPixmap(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QSettings PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

// The 3D window's update timer, stopped around a file dialog or a write.
class PausedView
{
public:
    explicit PausedView(QWidget* mainWindow) : frame(dynamic_cast<MainFrameBase*>(mainWindow))
    {
        if (frame != nullptr)
            frame->SuspendView3DTimer();
    }
    ~PausedView()
    {
        if (frame != nullptr)
            frame->ResumeView3DTimer();
    }
    PausedView(const PausedView&) = delete;
    PausedView& operator=(const PausedView&) = delete;

private:
    MainFrameBase* frame;
};

} // namespace btn_preset_detail

namespace bp = btn_preset_detail;

void Ui_DialogCreateBTNPreset::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DialogCreateBTNPreset"));
    dialog->resize(407, 499);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    QHBoxLayout* row = bp::FormRow(verticalLayout);
    labelName = bp::RowLabel(dialog, "labelName");
    lineEditName = new QLineEdit(dialog);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    lineEditName->setFixedHeight(25);
    label_7 = new QLabel(dialog);
    label_7->setObjectName(QStringLiteral("label_7"));
    label_7->setFixedSize(25, 25);
    label_7->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_btn_rename_none.png")));
    row->addWidget(labelName);
    row->addWidget(lineEditName);
    row->addWidget(label_7);
    verticalLayout->addWidget(bp::Separator(dialog));

    row = bp::FormRow(verticalLayout);
    labelType1 = bp::RowLabel(dialog, "labelType1");
    radioButtonButtonHead = new QRadioButton(dialog);
    radioButtonButtonHead->setObjectName(QStringLiteral("radioButtonButtonHead"));
    radioButtonButtonHead->setChecked(true);
    radioButtonButtonHole = new QRadioButton(dialog);
    radioButtonButtonHole->setObjectName(QStringLiteral("radioButtonButtonHole"));
    row->addWidget(labelType1);
    row->addWidget(radioButtonButtonHead);
    row->addWidget(radioButtonButtonHole);
    row->addStretch();
    verticalLayout->addWidget(bp::Separator(dialog));

    row = bp::FormRow(verticalLayout);
    labelType2 = bp::RowLabel(dialog, "labelType2");
    comboBoxType2 = new QComboBox(dialog);
    comboBoxType2->setObjectName(QStringLiteral("comboBoxType2"));
    comboBoxType2->addItem(QString());
    row->addWidget(labelType2);
    row->addWidget(comboBoxType2, 1);
    verticalLayout->addWidget(bp::Separator(dialog));

    row = bp::FormRow(verticalLayout);
    labelThumbnail = bp::RowLabel(dialog, "labelThumbnail");
    pushButtonThumbnail = new QPushButton(dialog);
    pushButtonThumbnail->setObjectName(QStringLiteral("pushButtonThumbnail"));
    pushButtonThumbnail->setFixedSize(70, 70);
    labelThumbnailSize = new QLabel(dialog);
    labelThumbnailSize->setObjectName(QStringLiteral("labelThumbnailSize"));
    labelThumbnailSize->setFixedSize(70, 25);
    row->addWidget(labelThumbnail, 0, Qt::AlignTop);
    row->addWidget(pushButtonThumbnail);
    row->addWidget(labelThumbnailSize, 0, Qt::AlignBottom);
    row->addStretch();
    verticalLayout->addWidget(bp::Separator(dialog));

    buttonHeadWidget = new QWidget(dialog);
    buttonHeadWidget->setObjectName(QStringLiteral("buttonHeadWidget"));
    auto* headColumn = new QVBoxLayout(buttonHeadWidget);
    headColumn->setContentsMargins(0, 0, 0, 0);
    row = bp::FormRow(headColumn);
    labelType2_2 = bp::RowLabel(buttonHeadWidget, "labelType2_2");
    textBrowserOBJ = new QTextBrowser(buttonHeadWidget);
    textBrowserOBJ->setObjectName(QStringLiteral("textBrowserOBJ"));
    textBrowserOBJ->setReadOnly(true);
    textBrowserOBJ->setFixedHeight(25);
    textBrowserOBJ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolButtonImportOBJ = bp::PickButton(buttonHeadWidget, "toolButtonImportOBJ");
    row->addWidget(labelType2_2);
    row->addWidget(textBrowserOBJ);
    row->addWidget(toolButtonImportOBJ);
    verticalLayout->addWidget(buttonHeadWidget);

    buttonHoleWidget = new QWidget(dialog);
    buttonHoleWidget->setObjectName(QStringLiteral("buttonHoleWidget"));
    auto* holeColumn = new QVBoxLayout(buttonHoleWidget);
    holeColumn->setContentsMargins(0, 0, 0, 0);
    row = bp::FormRow(holeColumn);
    labelType2_3 = bp::RowLabel(buttonHoleWidget, "labelType2_3");
    buttonHoleImagePath = bp::PictureLabel(buttonHoleWidget, "buttonHoleImagePath");
    toolButtonLoadButtonHoleImage = bp::PickButton(buttonHoleWidget, "toolButtonLoadButtonHoleImage");
    row->addWidget(labelType2_3);
    row->addWidget(buttonHoleImagePath, 1);
    row->addWidget(toolButtonLoadButtonHoleImage);
    row = bp::FormRow(holeColumn);
    labelType2_4 = bp::RowLabel(buttonHoleWidget, "labelType2_4");
    buttonHoleMapPath = bp::PictureLabel(buttonHoleWidget, "buttonHoleMapPath");
    toolButtonButtonHoleMap = bp::PickButton(buttonHoleWidget, "toolButtonButtonHoleMap");
    row->addWidget(labelType2_4);
    row->addWidget(buttonHoleMapPath, 1);
    row->addWidget(toolButtonButtonHoleMap);
    verticalLayout->addWidget(buttonHoleWidget);
    verticalLayout->addWidget(bp::Separator(dialog));

    row = bp::FormRow(verticalLayout);
    labelScale = bp::RowLabel(dialog, "labelScale");
    doubleSpinBoxScale = new VLCustomDoubleSpinBox(dialog);
    doubleSpinBoxScale->setObjectName(QStringLiteral("doubleSpinBoxScale"));
    doubleSpinBoxScale->setFixedHeight(25);
    doubleSpinBoxScale->setMinimum(1.0);
    doubleSpinBoxScale->setValue(2.0);
    row->addWidget(labelScale);
    row->addWidget(doubleSpinBoxScale, 1);
    verticalLayout->addWidget(bp::Separator(dialog));

    row = bp::FormRow(verticalLayout);
    pushButtonCreate = new QPushButton(dialog);
    pushButtonCreate->setObjectName(QStringLiteral("pushButtonCreate"));
    pushButtonCreate->setFixedSize(75, 25);
    row->addStretch();
    row->addWidget(pushButtonCreate);
    verticalLayout->addStretch();

    retranslateUi(dialog);
}

void Ui_DialogCreateBTNPreset::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DialogCreateBTNPreset", text); };
    dialog->setWindowTitle(QString());
    labelName->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Name")));
    lineEditName->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Custom Button")));
    labelType1->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Type 1")));
    radioButtonButtonHead->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Button")));
    radioButtonButtonHole->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Buttonhole")));
    labelType2->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Type 2")));
    comboBoxType2->setItemText(0, tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Basic Button")));
    labelThumbnail->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Thumbnail")));
    labelThumbnailSize->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "37px X 37px")));
    labelType2_2->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "OBJ")));
    toolButtonImportOBJ->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "1")));
    labelType2_3->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Button Hole")));
    toolButtonLoadButtonHoleImage->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "1")));
    labelType2_4->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Map")));
    toolButtonButtonHoleMap->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "1")));
    labelScale->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Scale")));
    pushButtonCreate->setText(tr(QT_TRANSLATE_NOOP("DialogCreateBTNPreset", "Create")));
}

// ---- Dialog --------------------------------------------------------------------------------------

DialogCreateBTNPreset::DialogCreateBTNPreset(QWidget* parent) : VLDialog(parent)
{
    InitDialogResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    title = tr("Create Button File");
    titleBar = new TitleBar(this, title, true, false);
    layout()->setMenuBar(titleBar);
    mainWindow = parent;
    objPath = thumbnailPath = imagePath = mapPath = bp::NoFile();
    UpdateTypeWidgets();

    connect(radioButtonButtonHead, &QRadioButton::clicked, this, &DialogCreateBTNPreset::OnCheckButtonHead);
    connect(radioButtonButtonHole, &QRadioButton::clicked, this, &DialogCreateBTNPreset::OnCheckButtonHole);
    connect(pushButtonThumbnail, &QPushButton::clicked, this, &DialogCreateBTNPreset::OnLoadThumbnail);
    connect(toolButtonImportOBJ, &QToolButton::clicked, this, &DialogCreateBTNPreset::OnLoadOBJ);
    connect(toolButtonLoadButtonHoleImage, &QToolButton::clicked, this, &DialogCreateBTNPreset::OnLoadImage);
    connect(toolButtonButtonHoleMap, &QToolButton::clicked, this, &DialogCreateBTNPreset::OnLoadMap);
    connect(pushButtonCreate, &QPushButton::clicked, this, &DialogCreateBTNPreset::OnCreate);
}

DialogCreateBTNPreset::~DialogCreateBTNPreset() = default;

void DialogCreateBTNPreset::SetTitle(const QString& text)
{
    title = text;
    titleBar->SetTitle(text);
}

void DialogCreateBTNPreset::UpdateTypeWidgets()
{
    const bool button = radioButtonButtonHead->isChecked();
    buttonHeadWidget->setVisible(button);
    buttonHoleWidget->setVisible(!button);
    adjustSize();
}

void DialogCreateBTNPreset::OnCheckButtonHead()
{
    SetTitle(tr("Create Button File"));
    lineEditName->setText(tr("Custom Button"));
    doubleSpinBoxScale->setValue(2.0);
    UpdateTypeWidgets();
}

void DialogCreateBTNPreset::OnCheckButtonHole()
{
    SetTitle(tr("Create Buttonhole File"));
    lineEditName->setText(tr("Custom Buttonhole"));
    doubleSpinBoxScale->setValue(2.3);
    UpdateTypeWidgets();
}

QString DialogCreateBTNPreset::AskForFile(const QString& key, const QString& defaultFolder, const QString& filter)
{
    const bp::PausedView paused(mainWindow);
    QSettings store = bp::PathStore();
    QString folder = store.value(key).toString();
    if (folder.isEmpty())
        folder = defaultFolder;
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open File"), folder, filter);
    if (!chosen.isEmpty())
        store.setValue(key, QFileInfo(chosen).absolutePath() + QLatin1Char('/'));
    return chosen;
}

void DialogCreateBTNPreset::OnLoadThumbnail()
{
    const QString chosen =
        AskForFile(QStringLiteral("LastImageFilePath"), GetAssetFolderPath(), VLEditImage::ImageFileFilter());
    if (chosen.isEmpty())
        return;
    thumbnailPath = chosen;
    QPixmap picture;
    // A picture that cannot be read keeps the former one; the loader has said why.
    if (LoadImageToPixmap(picture, chosen)) {
        pushButtonThumbnail->setIconSize(QSize(70, 70));
        pushButtonThumbnail->setIcon(QIcon(picture));
    }
}

void DialogCreateBTNPreset::OnLoadOBJ()
{
    const QString chosen =
        AskForFile(QStringLiteral("CurrentOBJFilePath"), GetAssetFolderPath(), tr("OBJ Files (*.obj)"));
    if (!chosen.isEmpty())
        objPath = chosen;
    textBrowserOBJ->setText(objPath);
}

void DialogCreateBTNPreset::OnLoadImage()
{
    const QString chosen =
        AskForFile(QStringLiteral("LastImageFilePath"), GetAssetFolderPath(), VLEditImage::ImageFileFilter());
    if (chosen.isEmpty())
        return;
    imagePath = chosen;
    QPixmap picture;
    if (LoadImageToPixmap(picture, chosen))
        bp::ShowPicture(*buttonHoleImagePath, picture);
}

void DialogCreateBTNPreset::OnLoadMap()
{
    const QString chosen =
        AskForFile(QStringLiteral("LastImageFilePath"), GetProgramFolderPath(), VLEditImage::ImageFileFilter());
    if (chosen.isEmpty())
        return;
    mapPath = chosen;
    QPixmap picture;
    if (LoadImageToPixmap(picture, chosen))
        bp::ShowPicture(*buttonHoleMapPath, picture);
}

void DialogCreateBTNPreset::OnCreate()
{
    QSettings store = bp::PathStore();
    const bool hole = radioButtonButtonHole->isChecked();
    if (!hole && objPath == bp::NoFile()) {
        ShowMessage(tr("Invalid OBJ file path."));
        return;
    }
    const QString folderKey = hole ? QStringLiteral("CurrentBTHFilePath") : QStringLiteral("CurrentBTNFilePath");
    const QString filter = hole ? tr("BTH Files (*.bth)") : tr("BTN Files (*.btn)");
    const QString suffix = hole ? QStringLiteral("bth") : QStringLiteral("btn");

    const bp::PausedView paused(mainWindow);
    QString folder = store.value(folderKey).toString();
    if (folder.isEmpty())
        folder = GetAssetFolderPath();
    const QString target = GetSaveFileName(this, tr("Save File"), folder, filter, {suffix});
    if (target.isEmpty())
        return;

    std::unique_ptr<ButtonStyleBase> style;
    if (hole)
        style = std::make_unique<ButtonHoleStyle>();
    else
        style = std::make_unique<ButtonHeadStyle>();
    vlAssert(style != nullptr, __FILE__, __LINE__);
    style->name = lineEditName->text();
    style->kind = qint32(comboBoxType2->currentIndex());
    style->naturalWidth = float(doubleSpinBoxScale->value());
    // A buttonhole's look is its picture; a button's, its model.
    const QString& look = hole ? imagePath : objPath;
    style->sourceFile = look == bp::NoFile() ? QString() : look;
    style->SetThumbnailFile(thumbnailPath);
    style->holeMapFile = mapPath == bp::NoFile() ? QString() : mapPath;
    const bool written = style->SaveToFile(target);
    if (hole)
        ShowMessage(written ? tr("Buttonhole successfully created.") : tr("Failed to create Buttonhole."));
    else
        ShowMessage(written ? tr("Button successfully created.") : tr("Failed to create Button."));
    style.reset();
    store.setValue(folderKey, QFileInfo(target).absolutePath() + QLatin1Char('/'));
    Library::GetCurrentFile(hole ? Library::CurrentFile::ButtonHoleStyle : Library::CurrentFile::ButtonStyle)
        .SetFile(target);
}
