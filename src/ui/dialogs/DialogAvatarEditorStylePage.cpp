// The avatar editor's "AVATAR STYLE" page: a press on an avatar, hair or shoes thumbnail puts that
// thing into the scene at once (no undo step), the hair and shoes lists show what suits the avatar
// type, and the last chosen style is kept in the store "AvatarEditor", group "AvatarStyle".
#include "ui/dialogs/DialogAvatarEditor.h"

#include "ui/dialogs/AccessoryListWidget.h"
#include "ui/dialogs/AvatarListWidget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QPushButton>

#include <array>
#include <utility>

namespace avatar_editor_style {

using Velira::Library;

const QString kStyleGroup = QStringLiteral("AvatarStyle");
const QString kNone = QStringLiteral("none");
const QString kNull = QStringLiteral("NULL");

// The hair and shoes kind tags each avatar type (a row of the avatar list) shows.
const std::array<QStringList, 6> kTypeTags = {
    QStringList{QStringLiteral("woman"), QStringLiteral("woman_east")},
    QStringList{QStringLiteral("woman"), QStringLiteral("woman_west")},
    QStringList{QStringLiteral("man"), QStringLiteral("man_east")},
    QStringList{QStringLiteral("man"), QStringLiteral("man_west")},
    QStringList{QStringLiteral("kid")},
    QStringList{QStringLiteral("etc")},
};

// Body model names (without their last seven characters) and the avatar type they belong to:
// first the names of older avatar files, then those of the avatars the program ships. Without the
// shipped names none of the program's own avatars would select its row or offer its hair and shoes.
const std::pair<const char*, int> kBodyModelTypes[] = {
    {"woman_east_body_V0_", 0},
    {"woman_west_body_V0_", 1},
    {"man_east_body_V0_", 2},
    {"man_west_body_V0_", 3},
    {"kid_small_V0_", 4},
    {"woman_m01_20150", 6},
    {"Avata", 7},
    {"Female_A_V0_", 0},
    {"Female_B_V0_", 1},
    {"Male_A_V0_", 2},
    {"Male_B_V0_", 3},
    {"Kid_A_V0_", 4},
};

bool IsHairName(const QString& name)
{
    return name == QLatin1String("VL_Hair") || name == QLatin1String("VL_Hair1") || name == QLatin1String("hair");
}

bool IsLeftShoeName(const QString& name)
{
    return name == QLatin1String("shoes_l") || name == QLatin1String("Shoes_l");
}

bool IsRightShoeName(const QString& name)
{
    return name == QLatin1String("shoes_r") || name == QLatin1String("Shoes_r");
}

void SelectRow(QListWidget& list, int row)
{
    if (QListWidgetItem* item = list.item(row))
        item->setSelected(true);
}

// The first item whose path has the file name of path; none for an empty or "NULL" path.
QListWidgetItem* ItemOfFileName(const QListWidget& list, const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    if (fileName.isEmpty() || path == kNull)
        return nullptr;
    for (int row = 0; row < list.count(); ++row)
        if (QFileInfo(list.item(row)->whatsThis()).fileName() == fileName)
            return list.item(row);
    return nullptr;
}

// The first item whose path is the stored path.
QListWidgetItem* ItemOfPath(const QListWidget& list, const QString& itemPath)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->whatsThis() == itemPath)
            return list.item(row);
    return nullptr;
}

// Every selected item's row and path under the keys.
void StoreSelection(const QListWidget& list, const QString& indexKey, const QString& pathKey)
{
    QSettings store = DialogAvatarEditor::Store();
    store.beginGroup(kStyleGroup);
    for (const QListWidgetItem* item : list.selectedItems()) {
        store.setValue(indexKey, list.row(item));
        store.setValue(pathKey, item->whatsThis());
    }
    store.endGroup();
}

bool ExactlyOneAvatar()
{
    const Velira::Transformer3D* node = Velira::Avatar::Instance().GetAvatarNode();
    return node != nullptr && node->children.size() == 1;
}

void ShowLoadFailure()
{
    Velira::ShowMessageBox(DialogAvatarEditor::tr("Failed to load the DAE file. Please reexamine the DAE file."),
                           Velira::MessageBoxType::WarningReport);
}

// The full path of an item's file; empty, with the user told, when there is no such file.
QString ExistingAsset(const QString& itemPath)
{
    const QString path = Velira::GetAssetFolderPath() + itemPath;
    if (Velira::IsExistingFile(path))
        return path;
    Velira::ShowMessage(DialogAvatarEditor::tr("File not found."));
    return QString();
}

// The right shoe's item path beside the left one's.
QString RightShoeOf(const QString& leftItemPath)
{
    QString right = leftItemPath;
    right.replace(QLatin1String("L.dae"), QLatin1String("R.dae"), Qt::CaseInsensitive);
    return right;
}

// Whether the asset folder holds what the hair or shoes item puts on (both shoes of a pair);
// "none" takes nothing off the folder.
bool IsInAssetFolder(const QListWidgetItem& item, bool shoes)
{
    const QString itemPath = item.whatsThis();
    if (itemPath == kNone)
        return true;
    if (itemPath.isEmpty())
        return false;
    const QString folder = Velira::GetAssetFolderPath();
    return Velira::IsExistingFile(folder + itemPath) &&
           (!shoes || Velira::IsExistingFile(folder + RightShoeOf(itemPath)));
}

// What a hair or shoes pick works on; no view when the pick does nothing.
struct AccessoryPick
{
    QString itemPath;
    Velira::View3DBase* view = nullptr;
    Velira::AvatarRoot* root = nullptr;
};

// Hair and shoes go onto the one avatar of the scene only; an item without a path is refused.
AccessoryPick StartAccessoryPick(Velira::DialogHost* mainWindow, const QListWidgetItem& item)
{
    AccessoryPick pick;
    if (!ExactlyOneAvatar() || mainWindow == nullptr)
        return pick;
    pick.itemPath = item.whatsThis();
    if (pick.itemPath.isEmpty()) {
        ShowLoadFailure();
        return pick;
    }
    pick.root = Velira::Avatar::Instance().editedAvatarRoot;
    if (pick.root != nullptr)
        pick.view = mainWindow->Frame()->GetView3D();
    return pick;
}

// Takes an accessory off the avatar and shows the scene and the object browser without it.
void RemoveAccessory(Velira::DialogHost& mainWindow, Velira::View3DBase& view, Velira::Transformer3D* node)
{
    view.RemoveAccessoryNode(node);
    view.Redraw(false);
    mainWindow.Frame()->RefreshObjectBrowserForSelection();
}

// Puts the accessory file onto the avatar and shows it in the object trees; false (the loader
// having told why) when it did not load.
bool LoadAccessory(Velira::DialogHost& mainWindow, Velira::View3DBase& scene, const QString& path)
{
    const bool loaded = scene.LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
    mainWindow.Frame()->RefreshAllObjectTrees();
    return loaded;
}

// Keeps the path as the current file of its kind and as the edited avatar's own path of it.
void RememberAccessory(const QString& path, Library::CurrentFile kind, QString Velira::AvatarRoot::*avatarPath)
{
    Library::GetCurrentFile(kind).SetFile(path);
    if (Velira::AvatarRoot* edited = Velira::Avatar::Instance().editedAvatarRoot)
        edited->*avatarPath = path;
}

} // namespace avatar_editor_style

using namespace avatar_editor_style;

template <typename Change>
void DialogAvatarEditor::RunLoadingStep(Change&& change)
{
    if (mainWindow == nullptr || mainWindow->Frame()->GetView3D() == nullptr)
        return;
    mainWindow->Frame()->SuspendView3DTimer();
    Velira::VLProgressManager::StartProgress(true);
    change(*mainWindow->Frame()->GetView3D());
    Velira::VLProgressManager::EndProgress();
    mainWindow->Frame()->ResumeView3DTimer();
}

std::vector<Velira::Transformer3D*> DialogAvatarEditor::AttachedAccessories()
{
    std::vector<Velira::Transformer3D*> nodes;
    if (Velira::AvatarRoot* root = Velira::Avatar::Instance().editedAvatarRoot)
        root->CollectAttachedRoots(nodes);
    return nodes;
}

void DialogAvatarEditor::OnSelectAvatar(QListWidgetItem* item)
{
    ResetStoredAvatarStyle();
    const QString itemPath = item->whatsThis();
    if (itemPath.isEmpty()) {
        ShowLoadFailure();
        return;
    }
    const QString path = ExistingAsset(itemPath);
    if (path.isEmpty())
        return;
    // The chosen avatar is kept as hair and shoes are, so that the style can be restored.
    StoreSelection(*avatarList, QStringLiteral("VL_Avatar_Index"), QStringLiteral("VL_Current_Avatar_Path"));
    bool loaded = false;
    RunLoadingStep([&](Velira::View3DBase& view) {
        loaded = view.LoadAvatar(path, false);
        mainWindow->Frame()->RefreshAllObjectTrees();
    });
    Library::GetCurrentFile(Library::CurrentFile::Avatar).SetFile(path);
    // The 3D window is named after the avatar it shows now, as after opening the avatar's file.
    if (QDockWidget* window = loaded ? mainWindow->AvatarDock() : nullptr)
        window->setWindowTitle(QFileInfo(path).fileName());
}

void DialogAvatarEditor::OnSelectHair(QListWidgetItem* item)
{
    const AccessoryPick pick = StartAccessoryPick(mainWindow, *item);
    if (pick.view == nullptr)
        return;
    if (pick.itemPath == kNone) {
        for (Velira::Transformer3D* node : AttachedAccessories()) {
            if (!IsHairName(node->name))
                continue;
            RemoveAccessory(*mainWindow, *pick.view, node);
            Library::GetCurrentFile(Library::CurrentFile::HairAccessory).SetFile(kNull);
            pick.root->hairPath = kNull;
            break;
        }
        return;
    }
    const QString path = ExistingAsset(pick.itemPath);
    if (path.isEmpty())
        return;
    StoreSelection(*hairList, QStringLiteral("VL_Hair_Index"), QStringLiteral("VL_Current_Hair_Path"));
    RunLoadingStep([&](Velira::View3DBase& scene) { LoadAccessory(*mainWindow, scene, path); });
    RememberAccessory(path, Library::CurrentFile::HairAccessory, &Velira::AvatarRoot::hairPath);
}

void DialogAvatarEditor::OnSelectShoes(QListWidgetItem* item)
{
    const AccessoryPick pick = StartAccessoryPick(mainWindow, *item);
    if (pick.view == nullptr)
        return;
    if (pick.itemPath == kNone) {
        for (Velira::Transformer3D* node : AttachedAccessories()) {
            const bool left = IsLeftShoeName(node->name);
            const bool right = IsRightShoeName(node->name);
            if (!left && !right && node->name != QLatin1String("VL_Shoes"))
                continue;
            if (left) {
                Library::GetCurrentFile(Library::CurrentFile::LeftShoeAccessory).SetFile(kNull);
                pick.root->leftShoePath = kNull;
            } else if (right) {
                Library::GetCurrentFile(Library::CurrentFile::RightShoeAccessory).SetFile(kNull);
                pick.root->rightShoePath = kNull;
            }
            RemoveAccessory(*mainWindow, *pick.view, node);
        }
        return;
    }
    // A pair of shoes is put on whole or not at all: a missing shoe file is told as a missing hair
    // is, before either shoe changes (else one shoe of the pair would be left on).
    const QString rightItem = RightShoeOf(pick.itemPath);
    const QString leftPath = ExistingAsset(pick.itemPath);
    const QString rightPath = leftPath.isEmpty() ? QString() : ExistingAsset(rightItem);
    if (rightPath.isEmpty())
        return;
    // The shoes worn until now: a pair that does not load leaves them worn and chosen.
    const QSettings chosen = Store();
    const QVariant wornRow = chosen.value(kStyleGroup + QStringLiteral("/VL_Shoes_Index"));
    const QVariant wornPath = chosen.value(kStyleGroup + QStringLiteral("/VL_Current_Shoes_Path"));
    StoreSelection(*shoesList, QStringLiteral("VL_Shoes_Index"), QStringLiteral("VL_Current_Shoes_Path"));
    RunLoadingStep([&](Velira::View3DBase& scene) {
        // A left shoe that does not load is the one refusal: the right one is not tried.
        if (!LoadAccessory(*mainWindow, scene, leftPath)) {
            shoesList->clearSelection();
            SelectRow(*shoesList, wornRow.isValid() ? wornRow.toInt() : -1);
            QSettings store = Store();
            store.beginGroup(kStyleGroup);
            store.setValue(QStringLiteral("VL_Shoes_Index"), wornRow.isValid() ? wornRow : QVariant(-1));
            store.setValue(QStringLiteral("VL_Current_Shoes_Path"), wornPath.isValid() ? wornPath : QVariant(kNull));
            store.endGroup();
            return;
        }
        RememberAccessory(leftPath, Library::CurrentFile::LeftShoeAccessory, &Velira::AvatarRoot::leftShoePath);
        if (LoadAccessory(*mainWindow, scene, rightPath))
            RememberAccessory(rightPath, Library::CurrentFile::RightShoeAccessory, &Velira::AvatarRoot::rightShoePath);
    });
    RefreshRender3D();
}

void DialogAvatarEditor::ShowItemsForAvatarType(int avatarType)
{
    if (avatarType < 0 || avatarType >= int(kTypeTags.size()))
        return;
    const QStringList& tags = kTypeTags[std::size_t(avatarType)];
    for (QListWidget* list : {static_cast<QListWidget*>(hairList), static_cast<QListWidget*>(shoesList)}) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            item->setSelected(false);
            // What the asset folder does not hold is not offered: the lists offered hair and shoes the
            // program does not ship, and a press on one could only say so.
            item->setHidden(!tags.contains(item->statusTip()) || !IsInAssetFolder(*item, list == shoesList));
        }
        // Laid out again at the list's whole width: the scroll bar that the items shown before
        // needed kept the viewport narrow, and the last thumbnail wrapped into a row of its own.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->doItemsLayout();
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

int DialogAvatarEditor::AvatarTypeOfBodyModel(const QString& modelPath)
{
    QString name = QFileInfo(modelPath).fileName();
    name.chop(7);
    for (const auto& [start, type] : kBodyModelTypes)
        if (name == QLatin1String(start))
            return type;
    return -1;
}

void DialogAvatarEditor::SelectLoadedAvatar(const QString& modelPath, const QString& hairPath,
                                            const QString& leftShoePath)
{
    ClearAvatarSelection();
    const int type = AvatarTypeOfBodyModel(modelPath);
    if (type < 0)
        return;
    SelectRow(*avatarList, type);
    ShowItemsForAvatarType(type);
    if (QListWidgetItem* hair = ItemOfFileName(*hairList, hairPath))
        hair->setSelected(true);
    if (QListWidgetItem* shoes = ItemOfFileName(*shoesList, leftShoePath))
        shoes->setSelected(true);
}

void DialogAvatarEditor::RestoreAvatarStyle()
{
    if (!keepSettingAtStartup) {
        ResetStoredAvatarStyle();
        ClearAvatarSelection();
        return;
    }
    QSettings store = Store();
    store.beginGroup(kStyleGroup);
    QString avatarKind;
    const int avatarRow = store.value(QStringLiteral("VL_Avatar_Index"), 0).toInt();
    if (const QListWidgetItem* item = avatarList->item(avatarRow)) {
        avatarKind = item->statusTip();
        SelectRow(*avatarList, avatarRow);
        ShowItemsForAvatarType(avatarRow);
    }
    // Hair and shoes of another kind of avatar than the restored one stay unselected.
    const auto restore = [&](QListWidget& list, const QString& key) {
        const int row = store.value(key, 0).toInt();
        if (const QListWidgetItem* item = list.item(row); item != nullptr && item->statusTip() == avatarKind)
            SelectRow(list, row);
    };
    restore(*hairList, QStringLiteral("VL_Hair_Index"));
    restore(*shoesList, QStringLiteral("VL_Shoes_Index"));
    store.endGroup();
}

void DialogAvatarEditor::ResetStoredAvatarStyle()
{
    QSettings store = Store();
    store.beginGroup(kStyleGroup);
    store.setValue(QStringLiteral("VL_Avatar_Index"), -1);
    store.setValue(QStringLiteral("VL_Current_Avatar_Path"), kNull);
    store.setValue(QStringLiteral("VL_Hair_Index"), -1);
    store.setValue(QStringLiteral("VL_Current_Hair_Path"), kNull);
    store.setValue(QStringLiteral("VL_Shoes_Index"), -1);
    store.setValue(QStringLiteral("VL_Current_Shoes_Path"), kNull);
    for (const char* key : {"VL_Glasses_Index", "VL_BraceletOrWatch_Index", "VL_Neckless_Index", "VL_Earring_Index",
                            "VL_Miscellaneous_Index"})
        store.setValue(QLatin1String(key), -1);
    store.endGroup();
}

void DialogAvatarEditor::SelectStoredAvatarStyle()
{
    QSettings store = Store();
    store.beginGroup(kStyleGroup);
    const auto select = [&](QListWidget& list, const char* key) {
        if (QListWidgetItem* item = ItemOfPath(list, store.value(QLatin1String(key)).toString()))
            item->setSelected(true);
    };
    select(*avatarList, "VL_Current_Avatar_Path");
    select(*hairList, "VL_Current_Hair_Path");
    select(*shoesList, "VL_Current_Shoes_Path");
    store.endGroup();
}

void DialogAvatarEditor::ClearAvatarSelection()
{
    avatarList->clearSelection();
    ClearHairAndShoesSelection();
}

void DialogAvatarEditor::ClearHairAndShoesSelection()
{
    for (QListWidget* list : {static_cast<QListWidget*>(hairList), static_cast<QListWidget*>(shoesList)}) {
        for (int row = 0; row < list->count(); ++row) {
            list->item(row)->setSelected(false);
            list->item(row)->setHidden(true);
        }
    }
}

void DialogAvatarEditor::OnClickAvatarListButton()
{
    avatarSectionOpen = !avatarSectionOpen;
    avatarList->setVisible(avatarList->isHidden());
    UpdateSectionButtonStyles();
}

void DialogAvatarEditor::OnClickHairListButton()
{
    hairSectionOpen = !hairSectionOpen;
    hairList->setVisible(hairList->isHidden());
    UpdateSectionButtonStyles();
}

void DialogAvatarEditor::OnClickShoesListButton()
{
    shoesSectionOpen = !shoesSectionOpen;
    shoesList->setVisible(shoesList->isHidden());
    UpdateSectionButtonStyles();
}

void DialogAvatarEditor::UpdateSectionButtonStyles()
{
    static const QString kStyle = QStringLiteral(
        "QPushButton {border-image: none; border-width: 0px; border: transparent; background-repeat: no-repeat; "
        "background: url(:VeliraRuzivodi/Resources/Popup/pop_btn_section_%1_none.png);}QPushButton:hover "
        "{background: url(:VeliraRuzivodi/Resources/Popup/pop_btn_section_%1_over.png);}");
    const QString open = kStyle.arg(QLatin1String("open"));
    const QString close = kStyle.arg(QLatin1String("close"));
    avatarListButton->setStyleSheet(avatarSectionOpen ? open : close);
    hairListButton->setStyleSheet(hairSectionOpen ? open : close);
    shoesListButton->setStyleSheet(shoesSectionOpen ? open : close);
}
