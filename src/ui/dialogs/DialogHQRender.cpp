/*
 * Runs two dialogs: the form that sets up a high-quality render, and the small choice between a
 * current-view and a multiview snapshot. In the render form, the aspect and resolution boxes pick
 * a preset, the orientation may swap its sides, and the result goes to the 3D view and the two
 * size fields. A typed size takes the opposite way, from the fields to the view. The members
 * width, height and landscape carry the current size between the slots. Start checks the paths,
 * stores the form and picks the scene file names; the constructors read the stored choices back.
 */
#include "ui/dialogs/DialogHQRender.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace Velira {

namespace {

// Width x height by aspect row (the last row for any other row) and resolution level.
constexpr unsigned int kSizes[15][3][2] = {
    {{640, 480}, {1280, 1024}, {2048, 1536}},   {{720, 429}, {1280, 720}, {1920, 1080}},
    {{1280, 800}, {1680, 1050}, {2560, 1600}},  {{490, 270}, {1280, 720}, {1920, 1080}},
    {{240, 180}, {480, 360}, {768, 576}},       {{512, 410}, {1024, 819}, {1536, 1229}},
    {{1024, 1024}, {1536, 1536}, {2048, 2048}}, {{1024, 751}, {1536, 1126}, {4096, 3003}},
    {{1024, 465}, {1536, 698}, {4096, 1862}},   {{1024, 436}, {1828, 778}, {4096, 1743}},
    {{1024, 554}, {1536, 830}, {4096, 2214}},   {{1120, 640}, {1575, 900}, {4096, 2340}},
    {{1024, 614}, {1536, 921}, {4096, 2458}},   {{1371, 999}, {1828, 1332}, {3656, 2664}},
    {{512, 389}, {1536, 1167}, {2048, 1556}},
};

// Indexed by scene, then by background, in the order of the items BuildForm puts in the two boxes:
// [1][0] is the manikin with the backdrop. The manikin rows use the same .obj names as the avatar
// rows and differ in the .ocs name only.
const char* const kSceneFiles[3][3][3] = {
    {{"bg_light_avatar.ocs", "bg_light_avatar.obj", "background.obj"},
     {"light_avatar.ocs", "light_avatar.obj", "illumination.obj"},
     {"avatar.ocs", "avatar.obj", ""}},
    {{"bg_light_manikin.ocs", "bg_light_avatar.obj", "background.obj"},
     {"light_manikin.ocs", "light_avatar.obj", "illumination.obj"},
     {"manikin.ocs", "avatar.obj", ""}},
    {{"bg_light.ocs", "bg_light.obj", "background.obj"},
     {"light.ocs", "light.obj", "illumination.obj"},
     {"empty.ocs", "empty.obj", ""}},
};

// A name's position is its row in kSizes, so "1:1" at 6 gives 1024 x 1024 at the low level. The
// chosen position is also what the store keeps, so a reordering changes the meaning of saved
// settings.
const char* const kAspectNames[] = {"4:3",    "5:3",   "16:10",  "16:9",   "4:3 (small)", "5:4",    "1:1",
                                    "1.37:1", "2.2:1", "2.35:1", "1.85:1", "1.75:1",      "1.66:1", "1.37:1 (Academy)",
                                    "1.32:1"};

// The context is fixed here. Literals passed in are marked with QT_TRANSLATE_NOOP where they
// stand, because the translation tools cannot see them through this function's parameter.
QString Tr(const char* text)
{
    return QCoreApplication::translate("DialogHQRender", text);
}

// Unlike a usual clamp, an index below the range also gives the last one: with last 14, both -1 (a
// combo box without a selection) and 20 give 14.
int Clamp(int index, int last)
{
    return index >= 0 && index < last ? index : last;
}

} // namespace

DialogHQRender::DialogHQRender(QWidget* window) : VLDialog(window), mainWindow(window)
{
    InitDialogResources();
    // Creates the layout and the window title that the title bar lines below rely on, so it has to
    // come first.
    BuildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    layout()->setMenuBar(titleBar);

    // The stored values are set before the slots are connected. Otherwise each restored box would
    // run its slot and overwrite the size while the others still held their initial values.
    QSettings store = SettingsStore();
    exePathEdit->setText(store.value(QStringLiteral("CurrentHQRenderExeFilePath")).toString());
    outPathEdit->setText(store.value(QStringLiteral("CurrentHQRenderOutFilePath")).toString());
    orientationComboBox->setCurrentIndex(store.value(QStringLiteral("HQRenderDirection"), 0).toInt());
    aspectComboBox->setCurrentIndex(store.value(QStringLiteral("HQRenderAspect"), 0).toInt());
    resolutionComboBox->setCurrentIndex(store.value(QStringLiteral("HQRenderResolution"), 0).toInt());
    samplesEdit->setText(store.value(QStringLiteral("HQRenderSample"), QStringLiteral("1000")).toString());
    sceneComboBox->setCurrentIndex(store.value(QStringLiteral("HQRenderMetarial"), 0).toInt());
    backgroundComboBox->setCurrentIndex(store.value(QStringLiteral("HQRenderBG"), 0).toInt());
    exitCheckBox->setChecked(store.value(QStringLiteral("HQRenderExit"), false).toBool());
    // Index 0 is Landscape; ApplyOrientation needs this flag before it runs.
    landscape = orientationComboBox->currentIndex() == 0;
    const QSize preset = PresetSize(aspectComboBox->currentIndex(), resolutionComboBox->currentIndex());
    width = static_cast<unsigned int>(preset.width());
    height = static_cast<unsigned int>(preset.height());
    // Also pushes the preset to the 3D view, so the view takes the render size as soon as the
    // dialog is built.
    ApplyOrientation();
    // A typed size that was stored wins over the preset it was typed over.
    if (store.contains(QStringLiteral("HQRenderWidthValue")) && store.contains(QStringLiteral("HQRenderHeightValue"))) {
        widthEdit->setText(store.value(QStringLiteral("HQRenderWidthValue")).toString());
        heightEdit->setText(store.value(QStringLiteral("HQRenderHeightValue")).toString());
        // setText does not emit editingFinished, so the slot is called by hand to bring width,
        // height and the view in line with the restored text. The orientation is not applied to a
        // typed size.
        OnDirectInputWidthHeight();
    } else {
        WriteEdits();
    }

    connect(exeButton, &QPushButton::clicked, this, &DialogHQRender::OnOpenFile);
    connect(outButton, &QPushButton::clicked, this, &DialogHQRender::OnOpenFile);
    // Emitted for changes made in code as well as by the user, which is why these connections wait
    // until the restore is done.
    connect(orientationComboBox, &QComboBox::currentIndexChanged, this, &DialogHQRender::OnChangeAspect);
    connect(aspectComboBox, &QComboBox::currentIndexChanged, this, &DialogHQRender::OnChangeDisplayRatio);
    connect(resolutionComboBox, &QComboBox::currentIndexChanged, this, &DialogHQRender::OnChangeQuality);
    // Comes when Return is pressed or the field loses focus, not at each keystroke, so a
    // half-typed number does not resize the view.
    connect(widthEdit, &QLineEdit::editingFinished, this, &DialogHQRender::OnDirectInputWidthHeight);
    connect(heightEdit, &QLineEdit::editingFinished, this, &DialogHQRender::OnDirectInputWidthHeight);
    connect(startButton, &QPushButton::clicked, this, &DialogHQRender::OnStartRendering);
}

QSettings DialogHQRender::SettingsStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("HQRender"));
}

// Gives the size as the table has it, with no regard to orientation; callers follow with
// ApplyOrientation. Row 2, level 1 is 1680 x 1050. A level other than 0 or 1, -1 included, counts
// as the highest.
QSize DialogHQRender::PresetSize(int aspect, int level)
{
    const auto& cell = kSizes[Clamp(aspect, 14)][level == 0 || level == 1 ? level : 2];
    return {static_cast<int>(cell[0]), static_cast<int>(cell[1])};
}

// Scene 0 with background 1 gives the "light_avatar" pair and "illumination.obj". An index outside
// the boxes falls to the last entry, garment only or no background.
DialogHQRender::SceneFiles DialogHQRender::SceneFilesFor(int scene, int background)
{
    const auto& cell = kSceneFiles[Clamp(scene, 2)][Clamp(background, 2)];
    return {QLatin1String(cell[0]), QLatin1String(cell[1]), QLatin1String(cell[2])};
}

void DialogHQRender::BuildForm()
{
    setObjectName(QStringLiteral("DialogHQRender"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("DialogHQRender", "HQRender")));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Adds a caption and field on the current row and moves on to the next. Without a button the
    // field spans two columns, so its right edge lines up with the buttons of other rows.
    const auto addRow = [&](const char* caption, QWidget* field, QWidget* button = nullptr) {
        grid->addWidget(new QLabel(Tr(caption), this), row, 0);
        grid->addWidget(field, row, 1, 1, button != nullptr ? 1 : 2);
        if (button != nullptr)
            grid->addWidget(button, row, 2);
        ++row;
    };
    // Names the box after its member and fills it in the given order.
    const auto combo = [this](const char* name, std::initializer_list<QString> items) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        for (const QString& item : items)
            box->addItem(item);
        return box;
    };
    const auto edit = [this](const char* name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(name));
        return field;
    };
    exePathEdit = edit("exePathEdit");
    exeButton = new QPushButton(QStringLiteral("..."), this);
    exeButton->setObjectName(QStringLiteral("exeButton"));
    outPathEdit = edit("outPathEdit");
    outButton = new QPushButton(QStringLiteral("..."), this);
    outButton->setObjectName(QStringLiteral("outButton"));
    // Return in a field finishes the entry; it must not open a file chooser.
    exeButton->setAutoDefault(false);
    outButton->setAutoDefault(false);
    // The item order is a contract: index 0 is read as landscape in the constructor and in
    // OnChangeAspect, and it is stored as a number.
    orientationComboBox = combo("orientationComboBox", {Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Landscape")),
                                                        Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Portrait"))});
    aspectComboBox = combo("aspectComboBox", {});
    for (const char* name : kAspectNames)
        aspectComboBox->addItem(QLatin1String(name));
    // The item positions are the level index of kSizes.
    resolutionComboBox = combo("resolutionComboBox", {Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Low")),
                                                      Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Medium")),
                                                      Tr(QT_TRANSLATE_NOOP("DialogHQRender", "High"))});
    widthEdit = edit("widthEdit");
    heightEdit = edit("heightEdit");
    samplesEdit = edit("samplesEdit");
    // Scene and background positions index kSceneFiles, so both lists must keep the table's order.
    sceneComboBox = combo("sceneComboBox", {Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Avatar")),
                                            Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Manikin")),
                                            Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Garment only"))});
    backgroundComboBox = combo("backgroundComboBox", {Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Backdrop")),
                                                      Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Illumination")),
                                                      Tr(QT_TRANSLATE_NOOP("DialogHQRender", "None"))});
    exitCheckBox = new QCheckBox(Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Exit HQRender after rendering")), this);
    exitCheckBox->setObjectName(QStringLiteral("exitCheckBox"));

    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "HQRender"), exePathEdit, exeButton);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Output Image"), outPathEdit, outButton);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Orientation"), orientationComboBox);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Aspect"), aspectComboBox);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Resolution"), resolutionComboBox);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Width"), widthEdit);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Height"), heightEdit);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Samples"), samplesEdit);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Scene"), sceneComboBox);
    addRow(QT_TRANSLATE_NOOP("DialogHQRender", "Background"), backgroundComboBox);
    // Placed without addRow, so the row is advanced here by hand; the Start button then lands on
    // the row below.
    grid->addWidget(exitCheckBox, row++, 0, 1, 3);
    startButton = new QPushButton(Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Start")), this);
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setAutoDefault(false);
    grid->addWidget(startButton, row, 2);
}

MainFrameBase* DialogHQRender::Frame() const
{
    // The window arrives as a plain QWidget. With no window, or one that is not a DialogHost, the
    // result is null, and the callers then do their work without a view.
    auto* host = dynamic_cast<DialogHost*>(mainWindow);
    return host != nullptr ? host->Frame() : nullptr;
}

// Hands the current size to the 3D view and redraws it. Without a frame or view the size simply
// stays in width and height.
void DialogHQRender::ShowSize()
{
    MainFrameBase* frame = Frame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view == nullptr)
        return;
    view->fixedViewWidth = static_cast<float>(width);
    view->fixedViewHeight = static_cast<float>(height);
    view->Redraw(false);
}

void DialogHQRender::ApplyOrientation()
{
    // Swaps only when the sides contradict the orientation: 1920 x 1080 becomes 1080 x 1920 for
    // portrait, and a second call changes nothing. A square is left as it is.
    if ((landscape && width < height) || (!landscape && width > height))
        std::swap(width, height);
    // Runs even without a swap, because callers have often just put a new preset in width and
    // height.
    ShowSize();
}

// Setting the text from code does not emit editingFinished, so this does not loop back into
// OnDirectInputWidthHeight.
void DialogHQRender::WriteEdits()
{
    widthEdit->setText(QString::number(width));
    heightEdit->setText(QString::number(height));
}

// Nothing connects it: the renderer runs as its own program and has no plug-in mode to switch to.
void DialogHQRender::OnHQRenderPlugInMode() {}

// Serves both "..." buttons. The view's interaction is released and its timer stopped while the
// file chooser is open; there is no return in between, so the timer is started again after a
// cancel too.
void DialogHQRender::OnOpenFile()
{
    MainFrameBase* frame = Frame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (frame != nullptr)
        frame->ReleaseViewInteraction();
    if (view != nullptr)
        view->SetTimerRunning(false);

    QSettings store = SettingsStore();
    // The object name set in BuildForm tells the buttons apart; a call without a sender counts as
    // the output image button.
    const bool executable = sender() != nullptr && sender()->objectName() == QLatin1String("exeButton");
    const QString key =
        executable ? QStringLiteral("CurrentHQRenderExeFilePath") : QStringLiteral("CurrentHQRenderOutFilePath");
    // The chooser opens at the last path picked for this button, or in the asset folder when there
    // is none.
    QString start = store.value(key).toString();
    if (start.isEmpty())
        start = GetAssetFolderPath();
    const QString chosen =
        executable
            ? QFileDialog::getOpenFileName(this, Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Specify HQRender EXE File")),
                                           start, Tr(QT_TRANSLATE_NOOP("DialogHQRender", "EXE File (*.exe)")))
            : GetSaveFileName(this, Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Specify Output Image")), start,
                              Tr(QT_TRANSLATE_NOOP("DialogHQRender", "PNG File (*.png)")), {QStringLiteral("png")});
    // A cancelled chooser gives an empty string, which leaves both the field and the stored path
    // as they were.
    if (!chosen.isEmpty()) {
        (executable ? exePathEdit : outPathEdit)->setText(chosen);
        // A picked path is stored at once, while the other form values wait for OnStartRendering.
        store.setValue(key, chosen);
    }

    if (frame != nullptr)
        frame->ReleaseViewInteraction();
    if (view != nullptr)
        view->SetTimerRunning(true);
}

// Takes the orientation index and turns the current size rather than going back to the preset, so
// a typed 800 x 600 becomes 600 x 800.
void DialogHQRender::OnChangeAspect(int orientation)
{
    landscape = orientation == 0;
    ApplyOrientation();
    WriteEdits();
}

// Starts again from the preset, so a size typed before is replaced. The preset comes unturned from
// the table, hence ApplyOrientation before the fields are written.
void DialogHQRender::OnChangeDisplayRatio(int aspect)
{
    const QSize size = PresetSize(aspect, resolutionComboBox->currentIndex());
    width = static_cast<unsigned int>(size.width());
    height = static_cast<unsigned int>(size.height());
    ApplyOrientation();
    WriteEdits();
}

// Works as OnChangeDisplayRatio does, with the new level and the aspect already selected.
void DialogHQRender::OnChangeQuality(int level)
{
    const QSize size = PresetSize(aspectComboBox->currentIndex(), level);
    width = static_cast<unsigned int>(size.width());
    height = static_cast<unsigned int>(size.height());
    ApplyOrientation();
    WriteEdits();
}

void DialogHQRender::OnDirectInputWidthHeight()
{
    // Negative or unreadable text gives 0 rather than wrapping round to a huge size.
    const auto whole = [](const QString& text) {
        // Read as a double so that the range can be tested before the cast: converting a double
        // that does not fit an unsigned int is undefined. "1920.7" gives 1920.
        const double value = text.toDouble();
        return value > 0.0 && value < 4294967295.0 ? static_cast<unsigned int>(value) : 0u;
    };
    width = whole(widthEdit->text());
    height = whole(heightEdit->text());
    // The fields are not rewritten and the sides not swapped: the text stays as typed, even where
    // it read as 0, and a tall size stays tall under Landscape.
    ShowSize();
}

void DialogHQRender::OnStartRendering()
{
    const QString executable = exePathEdit->text();
    // Tests the text only, and with case: the path has to end in ".exe" in small letters.
    const bool validExecutable = !executable.isEmpty() && executable.right(4) == QLatin1String(".exe");
    // No return yet, so that a missing output path is reported in the same attempt; with both
    // wrong, two messages appear.
    if (!validExecutable)
        ShowMessage(Tr(QT_TRANSLATE_NOOP("DialogHQRender", "Invalid HQRender Executable path")));
    if (outPathEdit->text().isEmpty()) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("DialogHQRender",
                                         "No output image path specified. Please specify the output image path.")));
        return;
    }
    // From here on both paths have passed; a refused start stores nothing and leaves chosenFiles
    // alone.
    if (!validExecutable)
        return;
    QSettings store = SettingsStore();
    store.setValue(QStringLiteral("HQRenderDirection"), orientationComboBox->currentIndex());
    store.setValue(QStringLiteral("HQRenderAspect"), aspectComboBox->currentIndex());
    store.setValue(QStringLiteral("HQRenderResolution"), resolutionComboBox->currentIndex());
    // The size is stored as typed text. The constructor looks for both of these keys and then
    // prefers them to the preset.
    store.setValue(QStringLiteral("HQRenderWidthValue"), widthEdit->text());
    store.setValue(QStringLiteral("HQRenderHeightValue"), heightEdit->text());
    store.setValue(QStringLiteral("HQRenderSample"), samplesEdit->text());
    store.setValue(QStringLiteral("HQRenderMetarial"), sceneComboBox->currentIndex());
    store.setValue(QStringLiteral("HQRenderBG"), backgroundComboBox->currentIndex());
    store.setValue(QStringLiteral("HQRenderExit"), exitCheckBox->isChecked());
    // Both boxes pass their positions straight in: Manikin (1) with None (2) gives "manikin.ocs"
    // and "avatar.obj".
    chosenFiles = SceneFilesFor(sceneComboBox->currentIndex(), backgroundComboBox->currentIndex());
}

// ---- DialogSnapshot ------------------------------------------------------------------------------

DialogSnapshot::DialogSnapshot(QWidget* parent) : VLDialog(parent)
{
    // Comes first because the button icons below are named by resource path.
    InitDialogResources();
    setObjectName(QStringLiteral("DialogSnapshot"));
    setWindowTitle(QCoreApplication::translate("DialogSnapshot", "Snapshot"));
    auto* grid = new QGridLayout(this);
    auto* first = new QRadioButton(QCoreApplication::translate("DialogSnapshot", "Current View"), this);
    first->setObjectName(QStringLiteral("firstChoice"));
    // The default when nothing is stored; the store is read further down and may move the choice.
    first->setChecked(true);
    auto* second = new QRadioButton(QCoreApplication::translate("DialogSnapshot", "Multiview"), this);
    second->setObjectName(QStringLiteral("secondChoice"));
    firstChoice = first;
    secondChoice = second;
    grid->addWidget(first, 0, 0, 1, 2);
    grid->addWidget(second, 1, 0, 1, 2);
    okButton = new QPushButton(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png")),
                               QCoreApplication::translate("DialogSnapshot", "OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton =
        new QPushButton(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png")),
                        QCoreApplication::translate("DialogSnapshot", "CANCEL"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    grid->addWidget(okButton, 2, 0);
    grid->addWidget(cancelButton, 2, 1);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Takes the window title set above, and stands in for the native title bar that the frameless
    // flag removes.
    titleBar = new TitleBar(this, windowTitle(), true, true);
    grid->setMenuBar(titleBar);
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Dialog"));
    // The path form "Snapshot/type" names the same entry that OnAccepted writes as "type" inside
    // the group "Snapshot". Any value but 0 selects the second choice; radio buttons with the same
    // parent exclude each other, so the first is cleared by itself.
    if (store.value(QStringLiteral("Snapshot/type"), 0).toInt() != 0)
        second->setChecked(true);
    // Slots run in the order they were connected, so the choice is stored before accept closes the
    // dialog.
    connect(okButton, &QPushButton::clicked, this, &DialogSnapshot::OnAccepted);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Reached from OK only, so a cancelled dialog leaves the stored choice alone.
void DialogSnapshot::OnAccepted()
{
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Dialog"));
    store.beginGroup(QStringLiteral("Snapshot"));
    // 0 stands for the current view and 1 for multiview, matching the test in the constructor.
    store.setValue(QStringLiteral("type"), firstChoice->isChecked() ? 0 : 1);
    store.endGroup();
}

} // namespace Velira
