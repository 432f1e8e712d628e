/*
 * Turns a COLLADA model into one accessory file for chosen avatars. The load slots keep the chosen
 * paths in the dialog, OnMake checks them and takes the offset, and MakeAccessoryFile does the
 * work. It loads the model, optionally ties the skin vertices to the nearest triangles of the
 * target avatar's body, and writes the mapping and meta files to a scratch folder. These are then
 * zipped with the model and its images, and the archive becomes the content of the container. One
 * string, the cause, carries a failure through these steps: once it is filled, the later ones are
 * skipped and the user is shown it.
 */
#include "ui/dialogs/DialogAccFileMaker.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/library/Library.h"
#include "engine/material/Image.h"
#include "engine/project/AccessoryMetaFile.h"
#include "engine/scene/mesh/Voxel.h"
#include "engine/view/View3DBase.h"
#include "platform/ReplacingFile.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QtEndian>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <map>
#include <set>

using namespace Velira;

namespace accessory_maker_detail {

const char* const kAccOpenIcon = ":/VeliraRuzivodi/Resources/Property/property_btn_open_none.png";

// The image patterns the program reads, without a description in front.
QString AccImagePatterns()
{
    return QStringLiteral("*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng *.dds "
                          "*.hdr *.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 "
                          "*.exr *j2k *.jp2 *.pfm *.pict *.pct");
}

QPushButton* AccOpenButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(18, 19);
    button->setMaximumSize(19, 19);
    button->setIcon(QIcon(QLatin1String(kAccOpenIcon)));
    button->setIconSize(QSize(19, 19));
    // Enter in a field of the dialog commits what was typed; it asks for no file.
    button->setAutoDefault(false);
    return button;
}

// The field merely shows a path. The make works from the strings the load slots keep in the dialog
// and does not read the field back.
QLineEdit* AccPathField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEnabled(false);
    return field;
}

// One framed row of the form: its caption on top, its controls below.
VLSubFrame* AccFormRow(VLOutterFrame* outer, QGridLayout* grid, int row, QLabel*& caption, const char* captionName,
                       QVBoxLayout*& column)
{
    // Callers parent their controls to the returned frame and add them to the column handed out
    // through the last argument. The caption gets its text later.
    auto* frame = new VLSubFrame(outer);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    column = new QVBoxLayout(frame);
    caption = new QLabel(frame);
    caption->setObjectName(QLatin1String(captionName));
    column->addWidget(caption);
    grid->addWidget(frame, row, 0);
    return frame;
}

// Adds four bytes, lowest first, whatever the byte order of the machine: 258 becomes 02 01 00 00.
void AccAppendInt(QByteArray& bytes, std::int32_t value)
{
    const std::int32_t le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

void AccAppendFloat(QByteArray& bytes, float value)
{
    // The bits are copied into an integer so that the byte order can be set on them without
    // converting the value: 1.0 is 0x3F800000 and is stored as 00 00 80 3F.
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, 4);
    const std::uint32_t le = qToLittleEndian(raw);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

// One record of the mapping: the body triangle and the vertex's place on it.
struct MappingRecord
{
    // These defaults are written as they stand for a vertex that found no triangle, so such a
    // record names triangle 0 with three zeros.
    std::uint32_t triangle = 0;
    float s = 0.f;
    float t = 0.f;
    float d = 0.f;
};

// The nearest body triangle of p among the indices, first of equal distances; false when none of
// them is usable (degenerate triangles never are).
bool AccNearestTriangle(const SkinController& body, const vec3& p, const std::uint32_t* indices, std::uint32_t count,
                        std::uint32_t& nearest)
{
    // A distance must be strictly smaller to replace the best one, which keeps the first of equals
    // and also passes over NaN, since comparing with NaN is false. When nothing is found, nearest
    // is left as the caller set it.
    float best = FLT_MAX;
    bool found = false;
    for (std::uint32_t n = 0; n < count; ++n) {
        // The place on the triangle is not handed back. The caller works it out once, for the
        // winner, with ProjectToTriangle.
        float s = 0.f;
        float u = 0.f;
        const float distance = body.ClosestPointOnTriangle(int(indices[n]), p, s, u);
        if (distance < best) {
            best = distance;
            nearest = indices[n];
            found = true;
        }
    }
    return found;
}

} // namespace accessory_maker_detail

using namespace accessory_maker_detail;

// ---- Form ----------------------------------------------------------------------------------------

void Ui_DialogAccFileMaker::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DialogAccFileMaker"));
    dialog->resize(281, 802);
    verticalLayout_4 = new QVBoxLayout(dialog);
    verticalLayout_4->setSpacing(10);
    verticalLayout_4->setContentsMargins(4, 4, 4, 10);
    frame_Outter = new VLOutterFrame(dialog);
    gridLayout_4 = new QGridLayout(frame_Outter);
    gridLayout_4->setHorizontalSpacing(0);
    gridLayout_4->setVerticalSpacing(10);
    gridLayout_4->setContentsMargins(20, 20, 20, 10);

    // Each AccFormRow call points column and frame at a new row, so a row's controls must be added
    // before the next call.
    QVBoxLayout* column = nullptr;
    VLSubFrame* frame = AccFormRow(frame_Outter, gridLayout_4, 0, label, "label", column);
    avatarComboBox = new QComboBox(frame);
    avatarComboBox->setObjectName(QStringLiteral("avatarComboBox"));
    column->addWidget(avatarComboBox);

    frame = AccFormRow(frame_Outter, gridLayout_4, 1, label_4, "label_4", column);
    categoryComboBox = new QComboBox(frame);
    categoryComboBox->setObjectName(QStringLiteral("categoryComboBox"));
    column->addWidget(categoryComboBox);

    frame = AccFormRow(frame_Outter, gridLayout_4, 2, label_7, "label_7", column);
    listWidget = new QListWidget(frame);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    column->addWidget(listWidget);

    frame = AccFormRow(frame_Outter, gridLayout_4, 3, label_2, "label_2", column);
    auto* pathRow = new QHBoxLayout();
    pathRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    accessoryPath = AccPathField(frame, "accessoryPath");
    toolButtonFileOpen = AccOpenButton(frame, "toolButtonFileOpen");
    pathRow->addWidget(accessoryPath);
    pathRow->addWidget(toolButtonFileOpen);
    column->addLayout(pathRow);

    frame = AccFormRow(frame_Outter, gridLayout_4, 4, label_6, "label_6", column);
    checkBox = new QCheckBox(frame);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    column->addWidget(checkBox);

    frame = AccFormRow(frame_Outter, gridLayout_4, 5, label_8, "label_8", column);
    checkBox_skinTexture = new QCheckBox(frame);
    checkBox_skinTexture->setObjectName(QStringLiteral("checkBox_skinTexture"));
    column->addWidget(checkBox_skinTexture);
    auto* skinRow = new QHBoxLayout();
    skinRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    skinTexturePath = AccPathField(frame, "skinTexturePath");
    toolButtonFileOpen_3 = AccOpenButton(frame, "toolButtonFileOpen_3");
    skinRow->addWidget(skinTexturePath);
    skinRow->addWidget(toolButtonFileOpen_3);
    column->addLayout(skinRow);

    frame = AccFormRow(frame_Outter, gridLayout_4, 6, label_5, "label_5", column);
    auto* thumbnailRow = new QHBoxLayout();
    thumbnailRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    thumbnailPath = AccPathField(frame, "thumbnailPath");
    toolButtonFileOpen_2 = AccOpenButton(frame, "toolButtonFileOpen_2");
    thumbnailRow->addWidget(thumbnailPath);
    thumbnailRow->addWidget(toolButtonFileOpen_2);
    column->addLayout(thumbnailRow);
    auto* pictureRow = new QHBoxLayout();
    pictureRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    pictureRow->setSpacing(0);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    thumbnailLabel = new QLabel(frame);
    thumbnailLabel->setObjectName(QStringLiteral("thumbnailLabel"));
    thumbnailLabel->setFixedSize(70, 70);
    thumbnailLabel->setAlignment(Qt::AlignCenter);
    pictureRow->addStretch();
    pictureRow->addWidget(thumbnailLabel);
    pictureRow->addStretch();
    column->addLayout(pictureRow);

    frame = AccFormRow(frame_Outter, gridLayout_4, 7, label_3, "label_3", column);
    auto* offsetRow = new QHBoxLayout();
    offsetRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalSlider = new QSlider(Qt::Horizontal, frame);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    // This range and value last only until InitializeControls sets its own; without an avatar node
    // that method returns early and they stay.
    horizontalSlider->setRange(0, 99);
    horizontalSlider->setValue(1);
    spinBox = new VLCustomSpinBox(frame);
    spinBox->setObjectName(QStringLiteral("spinBox"));
    offsetRow->addWidget(horizontalSlider);
    offsetRow->addWidget(spinBox);
    column->addLayout(offsetRow);

    verticalLayout_4->addWidget(frame_Outter);
    verticalLayout_4->addSpacing(4);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(1);
    makeButton = new QPushButton(dialog);
    makeButton->setObjectName(QStringLiteral("makeButton"));
    makeButton->setMinimumSize(73, 29);
    closeButton = new QPushButton(dialog);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setMinimumSize(73, 29);
    closeButton->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png")));
    closeButton->setIconSize(QSize(16, 16));
    // Neither makes nor closes on Enter: Make runs only when clicked, on choices the user finished.
    makeButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(makeButton);
    buttons->addWidget(closeButton);
    buttons->addStretch();
    verticalLayout_4->addLayout(buttons);
    // Has to come last, because it sets texts on widgets created throughout this method.
    retranslateUi(dialog);
}

void Ui_DialogAccFileMaker::retranslateUi(QDialog* dialog)
{
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged; the
    // lookup happens in translate. Both must name the same context or the translation is not
    // found.
    const auto text = [](const char* source) { return QCoreApplication::translate("DialogAccFileMaker", source); };
    dialog->setWindowTitle(text(QT_TRANSLATE_NOOP("DialogAccFileMaker", "Accessory Maker")));
    label_3->setText(text(QT_TRANSLATE_NOOP("DialogAccFileMaker", "Offset")));
    checkBox->setText(text(QT_TRANSLATE_NOOP("DialogAccFileMaker", "Create")));
    checkBox_skinTexture->setText(text(QT_TRANSLATE_NOOP("DialogAccFileMaker", "Use")));
    makeButton->setText(text(QT_TRANSLATE_NOOP("DialogAccFileMaker", "Make")));
    closeButton->setText(text(QT_TRANSLATE_NOOP("DialogAccFileMaker", "Close")));
    // The constructor fills seven of these captions after setupUi. Running this method again later
    // would blank them, and would also drop the thumbnail, because setText on a QLabel replaces
    // its picture.
    for (QLabel* empty : {label, label_4, label_7, label_2, label_6, label_8, label_5, thumbnailLabel})
        empty->setText(QString());
}

// ---- Dialog --------------------------------------------------------------------------------------

DialogAccFileMaker::DialogAccFileMaker(QWidget* parent) : VLDialog(parent)
{
    // Runs ahead of setupUi, which loads the button icons from resource paths.
    InitDialogResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Needs setupUi to have run: it supplies both the window title read here and the layout that
    // takes the title bar.
    titleBar = new TitleBar(this, windowTitle(), true, true);
    layout()->setMenuBar(titleBar);
    mainWindow = parent;
    label->setText(tr("Target Avatar"));
    label_2->setText(tr("COLLADA File Path"));
    label_4->setText(tr("Category"));
    label_5->setText(tr("Thumbnail Image"));
    label_6->setText(tr("Mapping data"));
    label_7->setText(tr("Avatar ID List"));
    label_8->setText(tr("Skin Texture"));
    InitializeControls();

    connect(makeButton, &QPushButton::clicked, this, &DialogAccFileMaker::OnMake);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(toolButtonFileOpen, &QPushButton::clicked, this, &DialogAccFileMaker::OnLoad);
    connect(toolButtonFileOpen_2, &QPushButton::clicked, this, &DialogAccFileMaker::OnLoadThumbnailImage);
    connect(toolButtonFileOpen_3, &QPushButton::clicked, this, &DialogAccFileMaker::OnLoadSkinTexture);
    // The two controls drive each other without looping, because setValue emits nothing when the
    // value is unchanged. Moving the slider to 60 sets the spin box to 60, whose signal finds the
    // slider already there.
    connect(horizontalSlider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
    connect(spinBox, &QSpinBox::valueChanged, horizontalSlider, &QSlider::setValue);
    connect(checkBox_skinTexture, &QCheckBox::clicked, this, &DialogAccFileMaker::OnClickedUseSkinTexture);
    InstallSpinBoxFilters();
}

DialogAccFileMaker::~DialogAccFileMaker() = default;

void DialogAccFileMaker::InitializeControls()
{
    Avatar& avatar = Avatar::Instance();
    // Without an avatar the lists stay empty and no id boxes exist. OnMake then stops at its test
    // for a ticked box, so MakeAccessoryFile never meets an empty idBoxes.
    if (avatar.GetAvatarNode() == nullptr)
        return;
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("AccFileMaker"));
    // Gives the first file dialog a folder to start in. AskForFile reads the same key and later
    // replaces the value with the folder last used.
    if (store.value(QStringLiteral("LastAccessoryFilePath")).toString().isEmpty())
        store.setValue(QStringLiteral("LastAccessoryFilePath"), GetAssetFolderPath() + QStringLiteral("Avatar/"));

    avatar.GetAvatarRoots(avatars);
    // The combo box gets its entries in the order of avatars, and MakeAccessoryFile uses the
    // current index to pick from that vector. Sorting or filtering one of them alone would select
    // the wrong body.
    for (AvatarRoot* root : avatars)
        avatarComboBox->addItem(root->GetName());
    // The position in this box is what the meta file stores as the category: 0 for Hair, 1 for
    // Shoes. New entries belong at the end, or the stored numbers change their meaning.
    categoryComboBox->addItem(tr("Hair"));
    categoryComboBox->addItem(tr("Shoes"));

    // Makes boxes "001" to "011" and then ALL. The texts go into the meta file as ids, and ALL
    // must stay last because MakeAccessoryFile finds it with idBoxes.back().
    for (int n = 1; n <= 12; ++n) {
        auto* box = new QCheckBox(n <= 11 ? QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) : tr("ALL"));
        auto* item = new QListWidgetItem(listWidget);
        item->setSizeHint(box->sizeHint());
        // The list takes ownership of the box, and idBoxes keeps plain pointers for reading the
        // ticks. Removing an item from the list would leave its pointer dangling.
        listWidget->setItemWidget(item, box);
        idBoxes.push_back(box);
    }
    OnClickedUseSkinTexture();
    // Slider and spin box need the same range, since they pass their values to each other. With a
    // spin box ending at 99, a slider moved to 300 would be pulled back to 99.
    horizontalSlider->setRange(1, 500);
    spinBox->setRange(1, 500);
    spinBox->setValue(35);
    horizontalSlider->setValue(35);
}

// Shared by the three open buttons. The store name and key decide which remembered folder is used;
// the thumbnail and the skin texture share one, the model has its own. An empty result means the
// user cancelled.
QString DialogAccFileMaker::AskForFile(const QString& storeName, const QString& key, const QString& filter)
{
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->SuspendView3DTimer();
    QSettings store(GetVersionInfo().GetProductFullName(), storeName);
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open File"), store.value(key).toString(), filter);
    // Remembers the folder, not the file: "/m/hair/a.dae" stores "/m/hair/". Cancelling leaves the
    // stored folder alone.
    if (!chosen.isEmpty())
        store.setValue(key, QFileInfo(chosen).absolutePath() + QLatin1Char('/'));
    // Pairs with the suspend above, which is why a cancelled dialog does not return early: the 3D
    // view's timer would stay suspended.
    if (frame != nullptr)
        frame->ResumeView3DTimer();
    return chosen;
}

void DialogAccFileMaker::OnLoad()
{
    const QString chosen = AskForFile(QStringLiteral("AccFileMaker"), QStringLiteral("LastAccessoryFilePath"),
                                      tr("Accessory File (*.dae)"));
    if (chosen.isEmpty())
        return;
    colladaPath = chosen;
    accessoryPath->setText(chosen);
}

void DialogAccFileMaker::OnLoadThumbnailImage()
{
    const QString chosen = AskForFile(QStringLiteral("Path"), QStringLiteral("LastImageFilePath"), AccImagePatterns());
    if (chosen.isEmpty())
        return;
    // Kept before the picture is read, and OnMake tests just the path. An image that cannot be
    // read therefore still allows a make, which takes whatever picture the label holds then.
    thumbnailImagePath = chosen;
    thumbnailPath->setText(chosen);
    // The scaled copy in the label is also what MakeAccessoryFile puts into the container, so its
    // size matters beyond the display. The proportions are not kept: a 140 by 70 image is squeezed
    // to half its width.
    QPixmap picture;
    // An image that cannot be read keeps the previous picture; the loader has said why.
    if (LoadImageToPixmap(picture, chosen))
        thumbnailLabel->setPixmap(picture.scaled(70, 70, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void DialogAccFileMaker::OnLoadSkinTexture()
{
    const QString chosen = AskForFile(QStringLiteral("Path"), QStringLiteral("LastImageFilePath"), AccImagePatterns());
    if (chosen.isEmpty())
        return;
    skinTextureImagePath = chosen;
    skinTexturePath->setText(chosen);
}

void DialogAccFileMaker::OnClickedUseSkinTexture()
{
    // Unticking disables the controls but keeps the chosen path, so ticking again brings the same
    // texture back into use.
    const bool use = checkBox_skinTexture->isChecked();
    skinTexturePath->setEnabled(use);
    toolButtonFileOpen_3->setEnabled(use);
}

void DialogAccFileMaker::OnMake()
{
    // Collects both tests before returning, so a user who chose neither file is told about both in
    // one go.
    bool missing = false;
    if (colladaPath.isEmpty()) {
        ShowMessage(tr("Invalid COLLADA File Path"));
        missing = true;
    }
    if (thumbnailImagePath.isEmpty()) {
        ShowMessage(tr("Invalid Thumbnail File Path"));
        missing = true;
    }
    if (missing)
        return;
    // Also true for an empty list, so past this point idBoxes has at least one entry.
    if (std::none_of(idBoxes.begin(), idBoxes.end(), [](const QCheckBox* box) { return box->isChecked(); }))
        return;
    // Taken once here; ComputeCellSize later receives it as the distance by which triangle boxes
    // grow on each side.
    offset = spinBox->value();
    MakeAccessoryFile();
}

// ---- Writer --------------------------------------------------------------------------------------

float DialogAccFileMaker::ComputeCellSize(const std::vector<vec3>& positions, std::vector<TriangleBox>& boxes,
                                          float grow)
{
    // Does two jobs: it fills in the bounds of the boxes and returns their mean edge length over
    // all three axes. A triangle spanning 2 by 4 by 6 with a grow of 1 gives edges 4, 6 and 8, so
    // alone it yields 18 / 3 = 6.
    float total = 0.f;
    for (TriangleBox& box : boxes) {
        vec3 lo = positions[box.corners[0]];
        vec3 hi = lo;
        for (int c = 1; c < 3; ++c) {
            const vec3& p = positions[box.corners[c]];
            lo = vec3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
            hi = vec3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
        }
        // Growing the box lets a vertex that lies off the body surface, but within this distance
        // of the box, still fall inside it.
        box.boxMin = vec3(lo.x - grow, lo.y - grow, lo.z - grow);
        box.boxMax = vec3(hi.x + grow, hi.y + grow, hi.z + grow);
        total += (box.boxMax.x - box.boxMin.x) + (box.boxMax.y - box.boxMin.y) + (box.boxMax.z - box.boxMin.z);
    }
    // No boxes give 0 instead of a division by zero, and the caller takes 0 as a sign to do
    // without the grid.
    return boxes.empty() ? 0.f : total / float(3 * boxes.size());
}

std::vector<int> DialogAccFileMaker::CalculateProgressSteps(std::uint32_t count)
{
    // Below 15 vertices the step would be 0: every vertex then counts as one step.
    const std::uint32_t step = std::max<std::uint32_t>(1, count / 15);
    std::vector<int> shown;
    shown.reserve(count);
    // Vertex 0 always raises the counter, so the first value shown is 80. With 150 vertices the
    // step is 10: vertices 0 to 9 show 80, 10 to 19 show 81, and the last ten show 94.
    int counter = 79;
    for (std::uint32_t v = 0; v < count; ++v) {
        if (v % step == 0)
            ++counter;
        // The cap is needed because the division rounds down: 29 vertices give a step of 1, and
        // the counter would reach 108.
        shown.push_back(std::min(counter, 100));
    }
    return shown;
}

void DialogAccFileMaker::MakeAccessoryFile()
{
    AvatarRoot* model = nullptr;
    {
        ColladaLoader loader;
        // The model is read for the file made of it: a motion of it stays with the loader and goes
        // with it, not onto the time line, where it would outlive the model's nodes.
        loader.motionForCaller = true;
        // Leaves before StartProgress, so there is no progress display to end on this path.
        if (!loader.Load(colladaPath, true, 1.0f, false) || loader.root == nullptr)
            return;
        // The loader is destroyed at the end of this block while the model lives on. From here
        // this method has to get rid of it, so a new early return must call dispose().
        model = loader.root;
    }
    // The loaded model never joins the shown scene; it goes when the make ends.
    const auto dispose = [model] {
        // With a 3D view the removal is left to it. Otherwise the children go first, then the
        // root, and the purge comes last, when the model no longer refers to anything in the
        // library.
        MainFrameBase* frame = Library::GetMainFrame();
        View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
        if (view != nullptr) {
            view->DeleteAvatar(model);
        } else {
            model->DeleteChildrenRecursive();
            delete model;
            Library::PurgeUnreferencedElements();
        }
    };
    // Any return added below this line needs a matching EndProgress.
    VLProgressManager::StartProgress(true);

    const QString containerPath = ReplaceFileSuffix(colladaPath, QStringLiteral("zacs"));
    // The mapping and meta files and the archive are made in a scratch folder: nothing beside the
    // model is written over, and the accessory file that stood at the path stays until the new one
    // is whole.
    const QString scratchFolder = GetNewTemporaryFolderPath();
    const auto scratch = [&scratchFolder](const QString& path) { return scratchFolder + QFileInfo(path).fileName(); };
    // Empty means all is well so far. The steps below test it before they start and pass it to the
    // writers for the reason of a failure, so the first failure stops the rest and is the one
    // reported.
    QString cause = scratchFolder.isEmpty() ? tr("No temporary folder could be made for it.") : QString();
    // The archive holds its files in the order of their paths as they would lie beside the model:
    // each file by that path.
    const QString modelFolder = QFileInfo(colladaPath).absolutePath() + QLatin1Char('/');
    // The key is the path beside the model and gives the order; the value is where the file really
    // lies. A mapping file has a key in the model's folder and a value in the scratch folder.
    // emplace ignores a key already present, so an image that is also the skin texture is packed
    // once.
    std::map<QString, QString> pack;
    const auto packFile = [&pack](const QString& path) { pack.emplace(path, path); };
    const auto packMade = [&pack, &modelFolder](const QString& path) {
        pack.emplace(modelFolder + QFileInfo(path).fileName(), path);
    };
    const bool mapping = checkBox->isChecked();
    const bool useSkin = checkBox_skinTexture->isChecked();
    const int index = avatarComboBox->currentIndex();
    // currentIndex() is -1 when nothing is selected, hence the test before the cast to an unsigned
    // type.
    AvatarRoot* target = index >= 0 && std::size_t(index) < avatars.size() ? avatars[std::size_t(index)] : nullptr;
    const SkinController* body = target != nullptr ? target->GetMainSkinController() : nullptr;
    // Without a body both counts are 0. That ends a make with mapping, while one without mapping
    // goes on and stores zeros in the meta file.
    const std::uint32_t vertexCount = body != nullptr ? body->vertexCount : 0;
    const std::uint32_t triangleCount = body != nullptr ? body->triangleCount : 0;

    if (mapping && cause.isEmpty()) {
        // Nothing to fasten the accessory to: no file at all.
        if (vertexCount == 0) {
            VLProgressManager::EndProgress();
            dispose();
            return;
        }
        std::vector<TriangleBox> boxes(triangleCount);
        // Box t belongs to triangle t, which is what lets the entries of a grid bucket be used as
        // triangle indices later. Triangle 2 takes its corners from entries 6, 7 and 8.
        for (std::uint32_t t = 0; t < triangleCount; ++t)
            for (int c = 0; c < 3; ++c)
                boxes[t].corners[c] = body->triangleIndices[3 * std::size_t(t) + std::size_t(c)];
        Voxel grid;
        grid.Initialize(std::int32_t(2 * triangleCount), 20);
        // Must run before BuildFromBoxes3D, since this call also fills in the bounds of the boxes.
        // The condition guarding the build is repeated at the lookup, so a grid that was not built
        // is not asked.
        grid.cellSize = ComputeCellSize(body->positions, boxes, float(offset));
        grid.kind = Voxel::Triangles;
        if (grid.bucketCount > 0 && grid.cellSize > 0.f)
            grid.BuildFromBoxes3D(boxes);
        VLProgressManager::SetProgress(tr("Create mapping data"), 85);

        const QString mappingPath = scratch(ReplaceFileSuffix(colladaPath, QStringLiteral("acc")));
        {
            QByteArray bytes;
            // The layout is a leading 1, then for each skin its vertex count followed by 16 bytes
            // per vertex: triangle, s, t and d. A skin with two vertices adds 4 + 32 = 36 bytes.
            AccAppendInt(bytes, 1);
            // Lists all triangle indices once, so that the fallback search can use the same
            // function as the search in a bucket.
            std::vector<std::uint32_t> everyTriangle(triangleCount);
            for (std::uint32_t t = 0; t < triangleCount; ++t)
                everyTriangle[t] = t;
            for (Transformer* top : model->children) {
                // Children of another type are passed over. The file holds no skin names, so the
                // order of this walk is the only thing that tells one block of records from the
                // next.
                auto* node = dynamic_cast<Transformer3D*>(top);
                if (node == nullptr)
                    continue;
                std::vector<SkinController*> skins;
                node->CollectControllers(skins);
                for (const SkinController* skin : skins) {
                    const std::uint32_t n = skin->vertexCount;
                    const std::vector<int> progress = CalculateProgressSteps(n);
                    std::vector<MappingRecord> records;
                    records.reserve(n);
                    for (std::uint32_t v = 0; v < n; ++v) {
                        VLProgressManager::SetProgress(tr("Calculate"), progress[v]);
                        // Compared with the body as it stands, with no node transform applied
                        // here: the model's skin positions have to be in the same space as the
                        // body's.
                        const vec3& p = skin->positions[v];
                        std::uint32_t nearest = 0;
                        bool found = false;
                        if (grid.bucketCount > 0 && grid.cellSize > 0.f) {
                            // Looks just at the triangles filed in the vertex's own bucket, which
                            // spares a search of the whole body for each vertex. The number of
                            // entries comes from counts, not from the size of the bucket.
                            const std::uint32_t bucket = grid.BucketOfPoint3D(p);
                            found =
                                AccNearestTriangle(*body, p, grid.buckets[bucket].data(), grid.counts[bucket], nearest);
                        }
                        // A vertex beyond every grown box still needs its record, one per vertex
                        // as the reader counts them: the nearest triangle of the whole body.
                        if (!found)
                            found = AccNearestTriangle(*body, p, everyTriangle.data(), triangleCount, nearest);
                        MappingRecord record;
                        if (found) {
                            // Still false when the body has no usable triangle; the record then
                            // keeps its defaults but is written all the same, so the count stays
                            // right.
                            vec2 st;
                            record.d = body->ProjectToTriangle(nearest, p, st);
                            record.triangle = nearest;
                            record.s = st.x;
                            record.t = st.y;
                        }
                        records.push_back(record);
                    }
                    // The records carry no vertex index: a record's place in the block is the
                    // vertex's number, so none may be left out or reordered.
                    AccAppendInt(bytes, std::int32_t(n));
                    for (const MappingRecord& record : records) {
                        AccAppendInt(bytes, std::int32_t(record.triangle));
                        AccAppendFloat(bytes, record.s);
                        AccAppendFloat(bytes, record.t);
                        AccAppendFloat(bytes, record.d);
                    }
                }
            }
            // The file joins the pack only if it was written. Otherwise the cause is meant to be
            // filled, and the meta file and the archive are not made.
            if (ReplacingFile::WriteFile(mappingPath, bytes, &cause))
                packMade(mappingPath);
        }
    }

    VLProgressManager::SetProgress(tr("Create accessory meta file"), 90);
    const QString metaPath = scratch(ReplaceFileSuffix(containerPath, QStringLiteral("amf")));
    if (cause.isEmpty()) {
        AccessoryMetaFile meta;
        meta.category = categoryComboBox->currentIndex();
        // The meta file holds bare names without folders, for the model as well as for the mapping
        // and the skin texture.
        meta.modelName = QFileInfo(colladaPath).fileName();
        packFile(colladaPath);
        meta.hasMapping = mapping;
        // Derived from the model path by the same rule as mappingPath, so the name stored here
        // matches the packed file.
        if (mapping)
            meta.mappingName = QFileInfo(ReplaceFileSuffix(colladaPath, QStringLiteral("acc"))).fileName();
        // ALL overrides the single ids: ticks on it and on "003" store just "ALL".
        if (idBoxes.back()->isChecked()) {
            meta.avatarIds = {QStringLiteral("ALL")};
        } else {
            // Stops one short of the end to leave out the ALL box. Ticks on the first and third
            // box give "001" and "003".
            for (std::size_t n = 0; n + 1 < idBoxes.size(); ++n)
                if (idBoxes[n]->isChecked())
                    meta.avatarIds << idBoxes[n]->text();
        }
        meta.jointCount = body != nullptr ? std::int32_t(body->GetJointCount()) : 0;
        meta.vertexCount = std::int32_t(vertexCount);
        meta.triangleCount = std::int32_t(triangleCount);
        meta.hasSkinTexture = useSkin;
        if (useSkin) {
            meta.skinTextureName = QFileInfo(skinTextureImagePath).fileName();
            if (!skinTextureImagePath.isEmpty())
                packFile(skinTextureImagePath);
        }
        if (ReplacingFile::WriteFile(metaPath, meta.Write(), &cause))
            packMade(metaPath);
    }

    // The set drops images used more than once. It sorts by address, which can differ from run to
    // run, but this does not reach the archive because pack sorts by path.
    std::set<Image*> images;
    model->CollectTextureImages(images);
    for (const Image* image : images)
        if (image != nullptr && !image->m_FilePath.isEmpty())
            packFile(image->m_FilePath);

    VLProgressManager::SetProgress(tr("Create accessory file"), 95);
    bool written = false;
    {
        // Lives in its own block so that it is destroyed before the scratch folder, which holds
        // the archive it takes its content from, is removed.
        FileInfoHeader header(containerPath, FileInfoHeader::AccessQtFile, FileKindNumber::ZACS, QStringLiteral("w"));
        QStringList leftOut;
        const QString archivePath = scratchFolder + QStringLiteral("content.zip");
        QStringList files;
        // Walking the map gives the files in the order of their keys, while the list receives the
        // real paths.
        for (const auto& [beside, path] : pack)
            files.push_back(path);
        // With a cause already set nothing is zipped, written stays false, and the message below
        // shows the earlier reason.
        if (cause.isEmpty() && ZipFilesInOrder(archivePath, files, leftOut, &cause)) {
            const QPixmap thumbnail = thumbnailLabel->pixmap();
            // No readable thumbnail was chosen: the container goes without one.
            if (!thumbnail.isNull())
                header.SetThumbnail(thumbnail.toImage());
            // Write is tried only after the content was taken; if either fails, the reason is read
            // from the header.
            written = header.TakeContentFromFile(archivePath) && header.Write();
            if (!written)
                cause = header.writeError;
        }
        // What the disk refused is told in words, as every save the disk refuses is: the box with a
        // report button would ask the user to report a full disk as the program's fault.
        if (!written)
            Velira::ShowMessage(tr("Failed to save zacs file.") +
                                (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause));
    }

    // Comes after the container is finished, since the archive was still needed until then. The
    // path is empty when no folder could be made.
    if (!scratchFolder.isEmpty())
        RemovePath(scratchFolder);
    // Follows the last use of the model: its skins were read for the mapping and its images for
    // the pack.
    dispose();
    // Reached after a failure as well, so that the progress display is ended either way.
    VLProgressManager::SetProgress(tr("Complete"), 100);
    VLProgressManager::EndProgress();
    // After a failure the user has been told why; nothing was completed.
    if (written)
        ShowMessageBox(tr("Completed."), 0);
}
