// The "AVATAR STYLE" page as a person uses it: thumbnails clicked that load an avatar, hair and
// shoes from the asset folder into the scene (and "none" that takes them off again), the hair and
// shoes lists following the avatar, the sections folded, and the stored style restored or reset at
// start-up.
#include "AvatarEditorWindow.h"

#include "engine/avatar/SkinController.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/scene/Transformer3D.h"
#include "support/AccessoryModel.h"
#include "support/BugReports.h"
#include "support/ImageShots.h"
#include "support/WidgetShots.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QPushButton>

using namespace AvatarEditorWindow;
using namespace WidgetShots;
using Velira::AvatarRoot;
using Velira::Library;

namespace avatar_style_page_test {

// A value of the stored avatar style.
QVariant Stored(const char* key)
{
    const QSettings store(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("AvatarEditor"));
    return store.value(QStringLiteral("AvatarStyle/") + QLatin1String(key));
}

class AvatarStylePage : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("AvatarEditor")).clear();
        // The asset folder holds the program's avatars, as an installation does, and the hair and
        // shoes each test puts there itself.
        for (const char* folder : {"Avatar/Hair", "Avatar/Shoes"})
            QDir(Asset(QLatin1String(folder))).removeRecursively();
        for (const char* name : {"Female_A_V0_2_2", "Kid_A_V0_1_3"})
            InstallAsset(
                QStringLiteral("Avatar/Body/%1.avt").arg(QLatin1String(name)),
                VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/%1.avt").arg(QLatin1String(name))));
    }

    static QString Asset(const QString& itemPath) { return Velira::GetAssetFolderPath() + itemPath; }

    static void InstallAsset(const QString& itemPath, const QString& source)
    {
        const QString target = Asset(itemPath);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFileInfo::exists(target)) {
            ASSERT_TRUE(QFile::copy(source, target)) << qPrintable(target);
        }
    }

    static void InstallModel(const QString& itemPath, const char* nodeName)
    {
        const QString target = Asset(itemPath);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(VeliraTest::AccessoryModel(nodeName));
    }

    // A click on a thumbnail as the user makes it; boxes the click brings up are recorded.
    void Click(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->visualItemRect(item).center());
    }

    // The mapping beside a shoe model that glues its three vertices to the first triangle of the
    // body skin under the named node.
    static void InstallShoeMapping(const QString& modelItemPath, const QString& avatarName)
    {
        QString path = Asset(modelItemPath);
        path.replace(QLatin1String(".dae"), QLatin1String(".acc"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("VertexCount: 3|^^|\n");
        for (int vertex = 0; vertex < 3; ++vertex)
            file.write(QStringLiteral("%1 0 0.25 0.25 0|^^|\n").arg(avatarName).toUtf8());
    }

    // A pointer move as the window system delivers it to the list, with no button pressed.
    static void Move(QListWidget* list, const QPoint& position)
    {
        QWidget* viewport = list->viewport();
        QMouseEvent event(QEvent::MouseMove, QPointF(position), QPointF(viewport->mapToGlobal(position)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    static std::vector<QString> AttachedNames()
    {
        std::vector<QString> names;
        AvatarRoot* root = Velira::Avatar::Instance().editedAvatarRoot;
        if (root == nullptr)
            return names;
        std::vector<Velira::Transformer3D*> nodes;
        root->CollectAttachedRoots(nodes);
        for (const Velira::Transformer3D* node : nodes)
            names.push_back(node->name);
        return names;
    }

    static std::vector<int> SelectedRows(const QListWidget* list)
    {
        std::vector<int> rows;
        for (const QListWidgetItem* item : list->selectedItems())
            rows.push_back(list->row(item));
        return rows;
    }

    static std::vector<QString> ShownTags(const QListWidget* list)
    {
        std::vector<QString> tags;
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->isHidden())
                tags.push_back(list->item(row)->statusTip());
        return tags;
    }

    VeliraTest::RecordingMessageBoxService boxes;
};

TEST_F(AvatarStylePage, TheListsHoldTheirThumbnailsInOrderAndTheSectionsFold)
{
    const struct
    {
        QListWidget* list;
        const char* objectName;
        int count;
        int row;
        const char* kindTag;
        const char* itemPath;
    } cases[] = {
        {editor->avatarList, "avatarListWidget", 8, 4, "kid", "Avatar/Body/Kid_A_V0_1_3.avt"},
        {editor->avatarList, "avatarListWidget", 8, 5, "etc",
         "Model/Avatar/Accessory/Body/Table_and_Box_for_Making_Bag/Table_and_Box_for_Making_Bag.obj"},
        {editor->hairList, "hairListWidget", 16, 0, "woman", "none"},
        {editor->hairList, "hairListWidget", 16, 15, "kid", "Avatar/Hair/Kid_Hair/Kid_Bob/Kid_Bob.dae"},
        {editor->shoesList, "shoesListWidget", 10, 7, "", ""},
        {editor->shoesList, "shoesListWidget", 10, 9, "woman",
         "Avatar/Shoes/Female_Shoes/Female_Open_Toe_Heeled_Bootie/Female_Open_Toe_Heeled_Bootie_L.dae"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        EXPECT_EQ(c.list->objectName(), QLatin1String(c.objectName));
        EXPECT_EQ(c.list->count(), c.count);
        EXPECT_EQ(c.list->item(c.row)->statusTip(), QLatin1String(c.kindTag));
        EXPECT_EQ(c.list->item(c.row)->whatsThis(), QLatin1String(c.itemPath));
        EXPECT_TRUE(c.list->item(c.row)->text().isEmpty());
        EXPECT_EQ(c.list->viewMode(), QListView::IconMode);
        EXPECT_EQ(c.list->minimumSize(), QSize(470, 128));
        EXPECT_TRUE(c.list->hasMouseTracking());
    }
    EXPECT_EQ(editor->avatarList->iconSize(), QSize(80, 81));
    EXPECT_EQ(editor->hairList->iconSize(), QSize(80, 80));

    OpenEditor();
    // A shown list has the "close" look; a click folds it away, a second one brings it back.
    EXPECT_TRUE(editor->hairListButton->styleSheet().contains(QLatin1String("pop_btn_section_close_none.png")));
    QTest::mouseClick(editor->hairListButton, Qt::LeftButton);
    EXPECT_FALSE(editor->hairList->isVisible());
    EXPECT_TRUE(editor->hairListButton->styleSheet().contains(QLatin1String("pop_btn_section_open_none.png")));
    EXPECT_TRUE(editor->avatarListButton->styleSheet().contains(QLatin1String("section_close")));
    QTest::mouseClick(editor->hairListButton, Qt::LeftButton);
    EXPECT_TRUE(editor->hairList->isVisible());
    EXPECT_TRUE(editor->hairListButton->styleSheet().contains(QLatin1String("pop_btn_section_close_none.png")));

    // The hand over a thumbnail, also with no button pressed; the editor's own cursor elsewhere.
    QListWidget* avatars = editor->avatarList;
    Move(avatars, avatars->visualItemRect(avatars->item(0)).center());
    EXPECT_EQ(avatars->cursor().shape(), Qt::BitmapCursor);
    Move(avatars, QPoint(avatars->viewport()->width() - 2, avatars->viewport()->height() - 2));
    EXPECT_EQ(avatars->cursor().shape(), editor->normalCursor.shape());

    // A press between thumbnails selects and loads nothing.
    QTest::mouseClick(avatars->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(avatars->viewport()->width() - 2, avatars->viewport()->height() - 2));
    EXPECT_TRUE(avatars->selectedItems().isEmpty());
    EXPECT_EQ(Velira::Avatar::Instance().GetCurrentAvatarRoot(), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AvatarStylePage, ClickedThumbnailsDressTheAvatarAndNoneUndressesIt)
{
    InstallModel(QStringLiteral("Avatar/Hair/Female_Hair/Female_Bob/Female_Bob.dae"), "VL_Hair");
    InstallModel(QStringLiteral("Avatar/Shoes/Female_Shoes/Female_Sports/Female_Sports_L.dae"), "shoes_l");
    InstallModel(QStringLiteral("Avatar/Shoes/Female_Shoes/Female_Sports/Female_Sports_R.dae"), "shoes_r");
    OpenEditor();

    // The first woman: her avatar file loads, her row is selected and only her hair and shoes show.
    Click(editor->avatarList, 0);
    AvatarRoot* root = Velira::Avatar::Instance().editedAvatarRoot;
    ASSERT_NE(root, nullptr);
    for (const char* side : {"L", "R"})
        InstallShoeMapping(
            QStringLiteral("Avatar/Shoes/Female_Shoes/Female_Sports/Female_Sports_%1.dae").arg(QLatin1String(side)),
            root->mainSkinController->parent->name);
    EXPECT_EQ(SelectedRows(editor->avatarList), std::vector<int>{0});
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Avatar).path, Asset("Avatar/Body/Female_A_V0_2_2.avt"));
    for (const QString& tag : ShownTags(editor->hairList))
        EXPECT_TRUE(tag == QLatin1String("woman") || tag == QLatin1String("woman_east")) << qPrintable(tag);
    // Of those, what the asset folder holds: "none" and the hair and the shoes put there.
    EXPECT_EQ(ShownTags(editor->hairList).size(), 2u);
    EXPECT_EQ(ShownTags(editor->shoesList).size(), 2u);
    EXPECT_EQ(Stored("VL_Hair_Index").toInt(), -1);

    // Hair hangs on her head; the pick is stored.
    Click(editor->hairList, 4);
    EXPECT_EQ(AttachedNames(), std::vector<QString>{QStringLiteral("VL_Hair")});
    EXPECT_EQ(root->hairPath, Asset("Avatar/Hair/Female_Hair/Female_Bob/Female_Bob.dae"));
    EXPECT_EQ(Stored("VL_Hair_Index").toInt(), 4);
    EXPECT_EQ(Stored("VL_Current_Hair_Path").toString(),
              QStringLiteral("Avatar/Hair/Female_Hair/Female_Bob/Female_Bob.dae"));

    // A right click works as a left one: the left shoe's path gives the right one.
    Click(editor->shoesList, 6, Qt::RightButton);
    EXPECT_EQ(AttachedNames().size(), 3u);
    EXPECT_EQ(root->leftShoePath, Asset("Avatar/Shoes/Female_Shoes/Female_Sports/Female_Sports_L.dae"));
    EXPECT_EQ(root->rightShoePath, Asset("Avatar/Shoes/Female_Shoes/Female_Sports/Female_Sports_R.dae"));
    EXPECT_EQ(Stored("VL_Shoes_Index").toInt(), 6);
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);

    const QImage shot = Grab(editor, QStringLiteral("avatar_editor_style_dressed"));
    ASSERT_EQ(shot.size(), editor->size());
    // The selected thumbnails carry the blue highlight.
    for (QListWidget* list :
         {static_cast<QListWidget*>(editor->avatarList), static_cast<QListWidget*>(editor->hairList),
          static_cast<QListWidget*>(editor->shoesList)}) {
        const QRect item = list->visualItemRect(list->selectedItems().front());
        const QRect area(list->viewport()->mapTo(editor, item.topLeft()), item.size());
        EXPECT_GT(PixelsNear(shot, area, QColor(0x40, 0xBF, 0xFF), 40), 40) << list->objectName().toStdString();
    }

    // "none" takes the shoes off together, the hair too; the stored picks stay.
    Click(editor->shoesList, 4);
    EXPECT_EQ(AttachedNames(), std::vector<QString>{QStringLiteral("VL_Hair")});
    EXPECT_EQ(root->leftShoePath, QStringLiteral("NULL"));
    EXPECT_EQ(root->rightShoePath, QStringLiteral("NULL"));
    Click(editor->hairList, 0);
    EXPECT_TRUE(AttachedNames().empty());
    EXPECT_EQ(root->hairPath, QStringLiteral("NULL"));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::HairAccessory).path, QStringLiteral("NULL"));
    EXPECT_EQ(Stored("VL_Hair_Index").toInt(), 4);
    // Without hair, "none" again changes nothing and says nothing.
    Click(editor->hairList, 0);
    EXPECT_TRUE(boxes.shown.empty());

    // Another avatar resets the stored style.
    Click(editor->avatarList, 4);
    EXPECT_EQ(Stored("VL_Hair_Index").toInt(), -1);
    EXPECT_EQ(Stored("VL_Current_Shoes_Path").toString(), QStringLiteral("NULL"));
    EXPECT_EQ(Stored("VL_Avatar_Index").toInt(), 4);
    EXPECT_EQ(SelectedRows(editor->avatarList), std::vector<int>{4});
    EXPECT_EQ(ShownTags(editor->hairList), (std::vector<QString>{QStringLiteral("kid")})) << "the kid's \"none\"";
    EXPECT_TRUE(ShownTags(editor->shoesList).empty());

    // Closed and opened again through "Avatar Editor", the editor selects the stored picks.
    EditorAction()->trigger();
    EXPECT_FALSE(editor->isVisible());
    editor->avatarList->clearSelection();
    OpenEditor();
    EXPECT_EQ(SelectedRows(editor->avatarList), std::vector<int>{4});
}

TEST_F(AvatarStylePage, MissingFilesEmptyPathsAndASceneWithoutOneAvatarAreHandled)
{
    OpenEditor();
    // Hair and shoes need exactly one avatar.
    InstallModel(QStringLiteral("Avatar/Hair/Female_Hair/Female_Ponytail/Female_Ponytail.dae"), "VL_Hair");
    editor->ShowItemsForAvatarType(0);
    Click(editor->hairList, 1);
    Click(editor->shoesList, 4);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(editor->hairList->item(1)->isSelected());

    // An avatar file the asset folder lacks.
    Click(editor->avatarList, 7);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("File not found."));
    EXPECT_EQ(Velira::Avatar::Instance().GetCurrentAvatarRoot(), nullptr);

    Click(editor->avatarList, 4);
    ASSERT_NE(Velira::Avatar::Instance().editedAvatarRoot, nullptr);
    boxes.shown.clear();
    // The kid's hair file is not installed, nor has the shoe a file; shown as the lists stand before
    // an avatar type filters them (or a file taken away since they were), neither loads.
    editor->hairList->item(15)->setHidden(false);
    Click(editor->hairList, 15);
    editor->shoesList->item(7)->setHidden(false);
    Click(editor->shoesList, 7);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("File not found."));
    EXPECT_EQ(boxes.shown[1].request.text,
              QStringLiteral("Failed to load the DAE file. Please reexamine the DAE file."));
    EXPECT_EQ(boxes.shown[1].request.boxType, Velira::MessageBoxType::WarningReport);
    EXPECT_TRUE(AttachedNames().empty());
    EXPECT_EQ(Stored("VL_Hair_Index").toInt(), -1);

    // A pair of shoes the asset folder lacks is told as a missing hair is, and a damaged pair says
    // what is wrong with it: one information box each, no bug report, and neither shoe goes on.
    AvatarRoot* root = Velira::Avatar::Instance().editedAvatarRoot;
    const QString leftBefore = root->leftShoePath;
    const QString rightBefore = root->rightShoePath;
    const QString bootie = editor->shoesList->item(9)->whatsThis();
    editor->shoesList->item(9)->setHidden(false);
    const struct
    {
        const char* what;
        QByteArray model;
        const char* said;
    } shoes[] = {
        {"missing", QByteArray(), "File not found."},
        {"damaged", "<COLLADA><library_geometries>",
         "Failed to load Accessory.\nFailed to load the COLLADA file.\nIts XML is cut short or not well formed: the "
         "file is damaged."},
    };
    for (const auto& pair : shoes) {
        SCOPED_TRACE(pair.what);
        if (!pair.model.isEmpty())
            for (const char* side : {"_L.dae", "_R.dae"}) {
                QString path = Asset(bootie);
                path.replace(QLatin1String("_L.dae"), QLatin1String(side));
                QDir().mkpath(QFileInfo(path).absolutePath());
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(pair.model);
            }
        boxes.shown.clear();
        const VeliraTest::BugReportsSince reports;
        Click(editor->shoesList, 9);
        QStringList told;
        for (const auto& shown : boxes.shown)
            told << shown.request.text;
        ASSERT_EQ(boxes.shown.size(), 1u) << told.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(boxes.shown[0].request.text.toStdString(), pair.said);
        EXPECT_EQ(boxes.shown[0].request.boxType, Velira::MessageBoxType::Information);
        EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
        EXPECT_TRUE(AttachedNames().empty());
        EXPECT_EQ(root->leftShoePath, leftBefore);
        EXPECT_EQ(root->rightShoePath, rightBefore);
    }
}

// A hair or a pair of shoes is offered only while the asset folder holds its files, both shoes of
// a pair; "none" is always there. A press on an item shown without its files could only say "File
// not found.".
TEST_F(AvatarStylePage, AnItemIsOfferedOnlyWithItsFiles)
{
    const QString ponytail = QStringLiteral("Avatar/Hair/Female_Hair/Female_Ponytail/Female_Ponytail.dae");
    const QString pump = QStringLiteral("Avatar/Shoes/Female_Shoes/Female_Open_Toe_Pump/Female_Open_Toe_Pump_%1.dae");
    InstallModel(ponytail, "VL_Hair");
    InstallModel(pump.arg(QLatin1String("L")), "shoes_l");
    OpenEditor();
    const auto shownPaths = [](const QListWidget* list) {
        QStringList paths;
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->isHidden())
                paths << list->item(row)->whatsThis();
        return paths.join(QStringLiteral(" | ")).toStdString();
    };
    editor->ShowItemsForAvatarType(0);
    EXPECT_EQ(shownPaths(editor->hairList), ("none | " + ponytail).toStdString());
    EXPECT_EQ(shownPaths(editor->shoesList), "none") << "the pump lacks its right shoe";

    InstallModel(pump.arg(QLatin1String("R")), "shoes_r");
    editor->ShowItemsForAvatarType(0);
    EXPECT_EQ(shownPaths(editor->shoesList), ("none | " + pump.arg(QLatin1String("L"))).toStdString());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AvatarStylePage, LoadedAvatarsSelectTheirTypeByBodyModelName)
{
    // A hair of each kind of woman and the kid's.
    InstallModel(QStringLiteral("Avatar/Hair/Female_Hair/Female_Pixie_Cut_B/Female_Pixie_Cut_B.dae"), "VL_Hair");
    InstallModel(QStringLiteral("Avatar/Hair/Female_Hair/Female_Pixie_Cut_A/Female_Pixie_Cut_A.dae"), "VL_Hair");
    InstallModel(QStringLiteral("Avatar/Hair/Kid_Hair/Kid_Bob/Kid_Bob.dae"), "VL_Hair");
    const struct
    {
        const char* model;
        int avatarRow; // -1: none
        std::size_t hairShown;
    } cases[] = {
        {"/x/kid_small_V0_1234567", 4, 2}, {"/x/woman_west_body_V0_abc.dae", 1, 2}, {"/x/Male_B_V0_1_6.dae", 3, 1},
        {"/x/Female_C_V1_2_2.dae", -1, 0}, {"/x/woman_m01_20150abcdefg", 6, 0},     {"short", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        editor->SelectLoadedAvatar(QLatin1String(c.model), QStringLiteral("/y/Kid_Bob.dae"), QStringLiteral("NULL"));
        EXPECT_EQ(SelectedRows(editor->avatarList),
                  c.avatarRow < 0 ? std::vector<int>{} : std::vector<int>{c.avatarRow});
        EXPECT_EQ(ShownTags(editor->hairList).size(), c.hairShown);
        // The hair is matched by file name, shown or not.
        EXPECT_EQ(SelectedRows(editor->hairList), c.avatarRow < 0 ? std::vector<int>{} : std::vector<int>{15});
        EXPECT_TRUE(editor->shoesList->selectedItems().isEmpty());
    }
    // An avatar file without shoes names none: the shoe item without a path is not taken for it.
    editor->SelectLoadedAvatar(QStringLiteral("/x/Female_A_V0_2_2.dae"), QString(), QString());
    EXPECT_EQ(SelectedRows(editor->avatarList), std::vector<int>{0});
    EXPECT_TRUE(editor->hairList->selectedItems().isEmpty());
    EXPECT_TRUE(editor->shoesList->selectedItems().isEmpty());
}

TEST_F(AvatarStylePage, TheStoredStyleIsRestoredOnlyWhenKept)
{
    QSettings store(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("AvatarEditor"));
    // Kept with a fresh store: the first woman with her first hair; shoes row 0 is a man's.
    store.setValue(QStringLiteral("defaultSettingCheckBox"), true);
    store.sync();
    editor->PrepareAtStartup();
    editor->RestoreAvatarStyle();
    EXPECT_EQ(SelectedRows(editor->avatarList), std::vector<int>{0});
    EXPECT_EQ(SelectedRows(editor->hairList), std::vector<int>{0});
    EXPECT_TRUE(editor->shoesList->selectedItems().isEmpty());
    EXPECT_EQ(ShownTags(editor->hairList).size(), 1u) << "her \"none\", the one the asset folder does not lack";

    // Kept rows of another kind, or outside their list, stay unselected.
    editor->ClearAvatarSelection();
    store.beginGroup(QStringLiteral("AvatarStyle"));
    store.setValue(QStringLiteral("VL_Avatar_Index"), 3);
    store.setValue(QStringLiteral("VL_Hair_Index"), 12);
    store.setValue(QStringLiteral("VL_Shoes_Index"), 40);
    store.endGroup();
    store.sync();
    editor->RestoreAvatarStyle();
    EXPECT_EQ(SelectedRows(editor->avatarList), std::vector<int>{3});
    EXPECT_TRUE(editor->hairList->selectedItems().isEmpty());
    EXPECT_TRUE(editor->shoesList->selectedItems().isEmpty());

    // Not kept: the store is reset and nothing is selected or shown.
    store.setValue(QStringLiteral("defaultSettingCheckBox"), false);
    store.sync();
    editor->PrepareAtStartup();
    editor->RestoreAvatarStyle();
    EXPECT_TRUE(editor->avatarList->selectedItems().isEmpty());
    EXPECT_TRUE(ShownTags(editor->hairList).empty());
    for (const char* key : {"VL_Avatar_Index", "VL_Shoes_Index", "VL_Glasses_Index", "VL_Miscellaneous_Index"})
        EXPECT_EQ(Stored(key).toInt(), -1) << key;
    EXPECT_EQ(Stored("VL_Current_Avatar_Path").toString(), QStringLiteral("NULL"));
}

} // namespace avatar_style_page_test
