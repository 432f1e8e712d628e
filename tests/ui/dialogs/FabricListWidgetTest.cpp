// The fabric panel of the main window's object browser, as a person uses it: the ADD, COPY and
// ASSIGN buttons, clicks on the rows with and without Ctrl and Shift, the rows' delete and assign
// buttons, the reset menu, drags out of a row and files dropped on the panel and on a row.
#include "ui/dialogs/FabricListWidget.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "platform/capture/CameraCapture.h"
#include "support/FileDialogAnswer.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/StandInCamera.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/SwatchPanel.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>

using namespace Velira;

namespace {

// The main window's 2D window with two pieces on the default fabric, and its fabric panel shown.
struct FabricPanel : VeliraTest::SwatchPanel<FabricListWidget, FabricItemWidget>
{
    FabricPanel()
    {
        list = w.mainWindow.fabricList;
        w.mainWindow.objectBrowserDock->show();
        w.mainWindow.objectBrowserTabs->setCurrentWidget(list);
        list->UpdateFabricList();
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        Library::DeselectAll();
        list->ResetSelectionAnchor();
        list->UpdateItemStates();
    }
    ~FabricPanel() { list->ResetSelectionAnchor(); }

    void AddFabrics(int count) const
    {
        for (int i = 0; i < count; ++i)
            QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    }
};

using VeliraTest::DropUrls;

QString SavedSwatch(const QString& path, const QColor& colour)
{
    QImage swatch(16, 8, QImage::Format_RGB32);
    swatch.fill(colour);
    EXPECT_TRUE(swatch.save(path));
    return path;
}

} // namespace

// ADD names new fabrics with the next "FABRIC_" number, COPY copies every selected fabric with the
// next copy number; each click is one undo step, and undo takes the rows away again.
TEST(FabricList, AddAndCopyNameTheNewFabrics)
{
    FabricPanel p;
    ASSERT_EQ(p.Names(), std::vector<QString>{QStringLiteral("Default_Fabric")});
    EXPECT_FALSE(p.list->pushButtonCopy->isEnabled()) << "nothing is selected";
    EXPECT_EQ(p.list->pushButtonAdd->text(), QStringLiteral("ADD"));
    EXPECT_EQ(p.list->pushButtonAssign->toolTip(), QStringLiteral("Assign To New Fabric"));

    const int records = p.Records();
    p.AddFabrics(2);
    EXPECT_EQ(p.Names(), (std::vector<QString>{QStringLiteral("Default_Fabric"), QStringLiteral("FABRIC_1"),
                                               QStringLiteral("FABRIC_2")}));
    EXPECT_EQ(p.Records(), records + 2);
    // The new fabric is the selection.
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, false, true}));

    // COPY with nothing selected does nothing.
    Library::DeselectAll();
    p.list->UpdateItemStates();
    EXPECT_FALSE(p.list->pushButtonCopy->isEnabled());
    p.list->OnCopyFabric();
    EXPECT_EQ(p.Names().size(), 3u);

    p.Click(1);
    ASSERT_TRUE(p.list->pushButtonCopy->isEnabled());
    const int beforeCopy = p.Records();
    QTest::mouseClick(p.list->pushButtonCopy, Qt::LeftButton);
    QTest::mouseClick(p.list->pushButtonCopy, Qt::LeftButton);
    EXPECT_EQ(p.Names(), (std::vector<QString>{QStringLiteral("Default_Fabric"), QStringLiteral("FABRIC_1"),
                                               QStringLiteral("FABRIC_2"), QStringLiteral("FABRIC_1_Copy_1"),
                                               QStringLiteral("FABRIC_1_Copy_2")}));
    EXPECT_EQ(p.Records(), beforeCopy + 2);
    // A copy of a copy counts on from the same base.
    p.Click(4);
    QTest::mouseClick(p.list->pushButtonCopy, Qt::LeftButton);
    EXPECT_EQ(p.Names().back(), QStringLiteral("FABRIC_1_Copy_3"));

    p.w.editor->Undo();
    EXPECT_EQ(p.Names().size(), 5u);
    // The click on the copy's row was a step too.
    for (int i = 0; i < 3; ++i)
        p.w.editor->Undo();
    EXPECT_EQ(p.Names().size(), 3u);
}

// Plain clicks select one fabric, Ctrl toggles, Shift takes the range from the anchor; each change
// is one undo step, a click that changes nothing records nothing, and a plain click deselects the
// patterns.
TEST(FabricList, ClicksSelectFabricsWithUndo)
{
    FabricPanel p;
    p.AddFabrics(4);
    Library::DeselectAll();
    p.list->ResetSelectionAnchor();
    p.w.editor->patterns[0]->Select();
    int records = p.Records();

    // Shift without an anchor adds the fabric and makes its row the anchor.
    p.Click(2, Qt::ShiftModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(p.list->GetSelectionAnchor(), 2);
    EXPECT_TRUE(p.w.editor->patterns[0]->IsSelected() == false) << "a pattern in the snapshot goes";
    EXPECT_EQ(p.Records(), ++records);

    p.Click(4, Qt::ShiftModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(p.list->GetSelectionAnchor(), 4);
    EXPECT_EQ(p.Records(), ++records);
    p.Click(1, Qt::ShiftModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(p.list->GetSelectionAnchor(), 1);
    EXPECT_EQ(p.Records(), ++records);
    // Shift on the anchor row changes no other row: nothing changes, nothing is recorded.
    p.Click(1, Qt::ShiftModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(p.Records(), records);

    // Ctrl on a selected fabric deselects it and leaves the anchor.
    p.Click(3, Qt::ControlModifier);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(p.list->GetSelectionAnchor(), 1);
    EXPECT_EQ(p.Records(), ++records);

    // A plain click keeps only that fabric; again on it records nothing.
    p.Click(0);
    EXPECT_EQ(p.Selected(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(p.Records(), ++records);
    p.Click(0);
    EXPECT_EQ(p.Records(), records);
    // The selected row is drawn highlighted.
    EXPECT_TRUE(p.Row(0)->frame->styleSheet().contains(g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR));
    EXPECT_FALSE(p.Row(1)->frame->styleSheet().contains(g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR));

    p.w.editor->Undo();
    EXPECT_EQ(p.Selected(), (std::vector<bool>{false, true, true, false, true}));
    p.w.editor->Redo();
    EXPECT_EQ(p.Selected(), (std::vector<bool>{true, false, false, false, false}));
}

// The rows' buttons: the first row and used fabrics offer no deletion, the others do; deleting hides
// the fabric as one undo step. With a pattern selected the assign buttons show, and ASSIGN or a
// row's assign button gives the pattern a fabric. A click in the check column makes the fabric the
// one new patterns receive.
TEST(FabricList, RowButtonsDeleteAssignAndMakeCurrent)
{
    FabricPanel p;
    p.AddFabrics(2);
    Library::DeselectAll();
    p.list->UpdateItemStates();
    ASSERT_EQ(p.Names().size(), 3u);
    EXPECT_FALSE(!p.Row(0)->pushButtonDelete->isHidden()) << "the first row never offers deletion";
    EXPECT_TRUE(!p.Row(1)->pushButtonDelete->isHidden());
    EXPECT_FALSE(!p.Row(1)->pushButtonAssign->isHidden()) << "no pattern is selected";
    EXPECT_FALSE(p.list->pushButtonAssign->isEnabled());

    // FABRIC_1 on the second piece: used, so no delete button.
    Fabric* first = p.Row(1)->GetFabric();
    p.w.editor->patterns[1]->SetFabric(first);
    p.list->UpdateItemStates();
    EXPECT_FALSE(!p.Row(1)->pushButtonDelete->isHidden());

    const int records = p.Records();
    Fabric* second = p.Row(2)->GetFabric();
    QTest::mouseClick(p.Row(2)->pushButtonDelete, Qt::LeftButton);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_EQ(p.Names(), (std::vector<QString>{QStringLiteral("Default_Fabric"), QStringLiteral("FABRIC_1")}));
    EXPECT_EQ(p.Records(), records + 1);
    p.w.editor->Undo();
    p.list->UpdateFabricList();
    EXPECT_EQ(p.Names().size(), 3u);

    // Assign: the first piece takes FABRIC_2 from its row, then a new fabric from ASSIGN.
    p.w.editor->patterns[0]->Select();
    p.list->UpdateItemStates();
    ASSERT_TRUE(p.list->pushButtonAssign->isEnabled());
    EXPECT_TRUE(!p.Row(2)->pushButtonAssign->isHidden());
    QTest::mouseClick(p.Row(2)->pushButtonAssign, Qt::LeftButton);
    EXPECT_EQ(p.w.editor->patterns[0]->GetFabric(), p.Row(2)->GetFabric());
    p.w.editor->patterns[0]->Select();
    p.list->UpdateItemStates();
    QTest::mouseClick(p.list->pushButtonAssign, Qt::LeftButton);
    ASSERT_EQ(p.Names().size(), 4u);
    EXPECT_EQ(p.Names().back(), QStringLiteral("FABRIC_3"));
    EXPECT_EQ(p.w.editor->patterns[0]->GetFabric(), p.Row(3)->GetFabric());

    // The check mark follows the current fabric.
    Fabric* current = Library::GetCurrentFabric();
    QTest::mouseClick(p.Row(1), Qt::LeftButton, {}, FabricPanel::CentreOf(p.Row(1), p.Row(1)->checkLabel));
    EXPECT_EQ(Library::GetCurrentFabric(), first);
    EXPECT_FALSE(p.Row(1)->checkLabel->pixmap().toImage().pixelColor(8, 7).alpha() == 0);
    p.w.editor->Undo();
    EXPECT_EQ(Library::GetCurrentFabric(), current);
}

// Files dropped on the panel: three pictures become three fabrics named alike, as one undo step; a
// fabric file, also with its suffix in capitals, becomes a fabric named after the file; a folder or
// a file that is no picture adds nothing. On a row, a picture becomes the fabric's base texture and
// a text file changes nothing.
TEST(FabricList, DroppedFilesBecomeFabricsOrTextures)
{
    FabricPanel p;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString red = SavedSwatch(folder.filePath(QStringLiteral("red.png")), QColor(200, 30, 30));
    QList<QUrl> pictures;
    for (const char* name : {"a.png", "b.png", "c.png"})
        pictures.push_back(QUrl::fromLocalFile(SavedSwatch(folder.filePath(QLatin1String(name)), Qt::green)));
    QFile text(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    const int records = p.Records();
    DropUrls(p.list, {QUrl::fromLocalFile(folder.path()), QUrl::fromLocalFile(text.fileName())});
    EXPECT_EQ(p.Names().size(), 1u);
    EXPECT_EQ(p.Records(), records);

    DropUrls(p.list, pictures);
    EXPECT_EQ(p.Names(), (std::vector<QString>{QStringLiteral("Default_Fabric"), QStringLiteral("FABRIC_1"),
                                               QStringLiteral("FABRIC_1"), QStringLiteral("FABRIC_1")}));
    EXPECT_EQ(p.Records(), records + 1);
    const Texture* base = p.Row(1)->GetFabric()->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetImagePath(), pictures[0].toLocalFile());
    p.w.editor->Undo();
    EXPECT_EQ(p.Names().size(), 1u);

    // A fabric file under a capital suffix.
    Fabric linen(QStringLiteral("Linen"), false);
    const QString saved = folder.filePath(QStringLiteral("Linen.zfab"));
    ASSERT_TRUE(linen.SaveToFile(saved));
    const QString capital = folder.filePath(QStringLiteral("LINEN.ZFAB"));
    ASSERT_TRUE(QFile::copy(saved, capital));
    DropUrls(p.list, {QUrl::fromLocalFile(capital)});
    ASSERT_EQ(p.Names().size(), 2u);
    EXPECT_EQ(p.Names().back(), QStringLiteral("LINEN"));

    // On a row: the picture goes on the row's fabric, which becomes the selection.
    Fabric* target = p.Row(1)->GetFabric();
    const int beforeRow = p.Records();
    EXPECT_TRUE(DropUrls(p.Row(1), {QUrl::fromLocalFile(text.fileName())}));
    EXPECT_EQ(p.Records(), beforeRow);
    DropUrls(p.Row(1), {QUrl::fromLocalFile(red)});
    EXPECT_TRUE(target->IsSelected());
    base = target->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetImagePath(), red);
    EXPECT_EQ(p.Records(), beforeRow + 1);

    // While the 3D window's picture is grabbed nothing is taken.
    DropsAllowed = false;
    DropUrls(p.list, pictures);
    DropsAllowed = true;
    EXPECT_EQ(p.Names().size(), 2u);
}

// The right button's menu resets the selected fabrics as one undo step.
TEST(FabricList, ResetFromTheRowMenu)
{
    FabricPanel p;
    p.AddFabrics(1);
    Fabric* fabric = p.Row(1)->GetFabric();
    fabric->SetDensity(fabric->physical.density * 3.f + 1.f);
    const float changed = fabric->physical.density;
    const int records = p.Records();
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 3);
        EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Reset"));
        EXPECT_TRUE(menu->actions()[1]->isSeparator());
        EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("Import xTex File"));
        menu->setActiveAction(menu->actions().front());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    p.Click(1, {}, Qt::RightButton);
    EXPECT_TRUE(fabric->IsSelected());
    EXPECT_NE(fabric->physical.density, changed);
    EXPECT_GE(p.Records(), records + 1);
    p.w.editor->Undo();
    EXPECT_EQ(fabric->physical.density, changed);
}

// The next entry of the row menu that opens is chosen.
void ChooseFromRowMenu(const QString& text)
{
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == text)
                menu->setActiveAction(action);
        ASSERT_EQ(menu->activeAction()->text(), text);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// "Import xTex File" tells first that displacement and alpha maps are not taken, then puts the
// chosen file's pictures on the selected fabrics as one undo step and remembers the folder;
// cancelling the file dialog changes nothing.
TEST(FabricList, ImportXTexFromTheRowMenu)
{
    FabricPanel p;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("textures")));
    const QString colour = SavedSwatch(folder.filePath(QStringLiteral("textures/col.png")), QColor(30, 60, 200));
    const QString path = folder.filePath(QStringLiteral("scan.xTex"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<material><size><width>4</width><height>3</height></size><parameters><textures>"
                   "<color>col.png</color><alpha>alpha.png</alpha></textures></parameters></material>");
    }
    p.AddFabrics(1);
    Fabric* fabric = p.Row(1)->GetFabric();
    const Material* front = fabric->GetMaterial(0);
    ASSERT_EQ(front->FindTexture(Texture::kBaseTexture), nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    p.Click(1);

    {
        // Escape in the file dialog.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        poll.start();
        const int records = p.Records();
        ChooseFromRowMenu(QStringLiteral("Import xTex File"));
        p.Click(1, {}, Qt::RightButton);
        EXPECT_EQ(front->FindTexture(Texture::kBaseTexture), nullptr);
        EXPECT_EQ(p.Records(), records);
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Displacement Map / Alpha Map is not supported."));

    const int records = p.Records();
    {
        VeliraTest::FileDialogAnswer answer(path);
        ChooseFromRowMenu(QStringLiteral("Import xTex File"));
        p.Click(1, {}, Qt::RightButton);
        EXPECT_EQ(answer.answered, 1);
    }
    EXPECT_EQ(boxes.shown.size(), 2u);
    front = fabric->GetMaterial(0);
    const Texture* base = front->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetImagePath(), colour);
    EXPECT_FLOAT_EQ(base->m_Width, 40.f);
    EXPECT_FLOAT_EQ(base->m_Height, 30.f);
    EXPECT_EQ(p.Row(0)->GetFabric()->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr)
        << "only the selected fabric";
    EXPECT_EQ(p.Records(), records + 1);
    const QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    EXPECT_EQ(store.value(QStringLiteral("CurrentXTexFilePath")).toString(), folder.path() + QLatin1Char('/'));

    p.w.editor->Undo();
    EXPECT_EQ(fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr);
    p.w.editor->Redo();
    ASSERT_NE(fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr);
    EXPECT_EQ(fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture)->GetImagePath(), colour);
}

// A picture dragged over a row shows on the row's fabric while it is there; leaving the row gives
// the fabric back what it had, and a drop gives it the picture for good.
TEST(FabricList, APictureDraggedOverARowShowsOnItsFabric)
{
    FabricPanel p;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString green = SavedSwatch(folder.filePath(QStringLiteral("green.png")), QColor(20, 180, 40));
    p.AddFabrics(1);
    FabricItemWidget* row = p.Row(1);
    Fabric* fabric = row->GetFabric();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(green)});

    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(fabric->previewActive);
    const Texture* shown = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->GetImage(), nullptr);
    EXPECT_EQ(shown->GetImage()->m_FilePath, green);
    QDragLeaveEvent leave;
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(fabric->previewActive);
    EXPECT_TRUE(fabric->GetMaterial(0)->GetTextures().empty());

    const int records = p.Records();
    DropUrls(p.Row(1), {QUrl::fromLocalFile(green)});
    EXPECT_FALSE(fabric->previewActive);
    const Texture* base = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetImagePath(), green);
    EXPECT_EQ(p.Records(), records + 1);
    p.w.editor->Undo();
    EXPECT_EQ(fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr);
}

// A press that moves at most 2 pixels starts no drag; 2.5 pixels carry the fabric's store index.
TEST(FabricList, ADragStartsPastTwoPixels)
{
    FabricPanel p;
    p.AddFabrics(1);
    FabricItemWidget* row = p.Row(1);
    VeliraTest::RowDrag drag(row, FabricPanel::CentreOf(row, row->name));
    drag.Press();
    EXPECT_FALSE(drag.Move(2.0));

    EXPECT_TRUE(drag.Move(2.5));
    int store = -1;
    for (std::size_t i = 0; i < Library::Fabrics().size(); ++i)
        if (Library::Fabrics()[i] == row->GetFabric())
            store = int(i);
    EXPECT_EQ(drag.carried.text(), QString::number(store));
    drag.Release();
}

// In placement on fabric ADD, COPY and ASSIGN are off and nothing is dropped; a click on a fabric
// that has nothing to place changes neither the selection nor the tabs.
TEST(FabricList, PlacementModeTurnsTheCommandsOff)
{
    FabricPanel p;
    p.AddFabrics(1);
    p.w.editor->patterns[0]->Select();
    p.w.mainWindow.OnChangeToPlacementOnFabricMode(false);
    p.list->UpdateItemStates();
    EXPECT_FALSE(p.list->pushButtonAdd->isEnabled());
    EXPECT_FALSE(p.list->pushButtonCopy->isEnabled());
    EXPECT_FALSE(p.list->pushButtonAssign->isEnabled());
    EXPECT_FALSE(FabricListWidget::TakesDrops());
    Library::DeselectAll();
    const int records = p.Records();
    p.Click(1);
    EXPECT_FALSE(p.Row(1)->GetFabric()->IsSelected());
    EXPECT_EQ(p.Records(), records);
    p.w.mainWindow.ChangePlayMode(PlayModeSimulation, false);
}

// The panel as it shows: buttons above, one row per fabric with its picture and name, the selected
// row highlighted.
TEST(FabricList, Screenshot)
{
    FabricPanel p;
    p.AddFabrics(2);
    p.Click(1);
    // The names are written on the rows.
    VeliraTest::ExpectSelectedRowHighlighted(p.list, QStringLiteral("fabric-list"), p.Row(1), p.Row(2));
}

namespace {

// A camera that gives a plain colour, or none at all.
class StandInCamera final : public CameraCapture
{
public:
    explicit StandInCamera(bool present) : present(present) {}
    bool Open(int, int width, int height) override
    {
        size = {width, height};
        open = present;
        return present;
    }
    bool IsOpen() const override { return open; }
    bool Grab(std::vector<unsigned char>& pixels) override
    {
        pixels.resize(std::size_t(size.width()) * std::size_t(size.height()) * 3);
        for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
            pixels[i] = 0x20;
            pixels[i + 1] = 0x80;
            pixels[i + 2] = 0xE0;
        }
        return open;
    }
    void Close() override { open = false; }
    int Width() const override { return size.width(); }
    int Height() const override { return size.height(); }
    bool present;
    bool open = false;
    QSize size;
};

// The program's cameras replaced for one test.
struct CameraSlot
{
    explicit CameraSlot(bool present)
        : previous(CameraCapture::SetFactory([present] { return std::make_unique<StandInCamera>(present); }))
    {}
    ~CameraSlot() { CameraCapture::SetFactory(previous); }
    CameraCapture::Factory previous;
};

// A right click at a point of the panel, answering the menu it opens with its one entry; the
// entry's text, or empty when no menu opened.
QString RightClickMenu(FabricListWidget* list, QWidget* on, QPoint at)
{
    QString entry;
    // The menu runs its own event loop; on a busy display it may show a little after that loop
    // starts, so the pick looks again until it is there (or gives up: a click that opens no menu).
    QTimer pick;
    pick.setInterval(10);
    int looks = 0;
    QObject::connect(&pick, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            pick.stop();
            entry = menu->actions().value(0)->text();
            menu->setActiveAction(menu->actions().front());
            QTest::keyClick(menu, Qt::Key_Return);
        } else if (++looks > 300) {
            pick.stop();
        }
    });
    pick.start();
    QTest::mouseClick(on, Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    pick.stop();
    EXPECT_EQ(list->GetWebCamMenu(), nullptr);
    return entry;
}

Image* FrontBaseImage(Fabric* fabric)
{
    Material* front = fabric->GetMaterial(0);
    Texture* base = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
    return base != nullptr ? base->GetImage() : nullptr;
}

} // namespace

// The panel's right-click menu streams the camera onto the fabrics that take its picture, frame
// after frame, and gives them their own back when the stream stops or they no longer take it.
TEST(FabricList, TheWebcamStreamsOntoTheMarkedFabrics)
{
    FabricPanel p;
    CameraSlot camera(true);
    VeliraTest::RecordingMessageBoxService boxes;
    Fabric* fabric = p.Row(0)->GetFabric();
    ASSERT_TRUE(fabric->IsUsed2());
    Image* own = FrontBaseImage(fabric);
    fabric->liveTexture = true;

    // ADD and COPY keep their right clicks.
    EXPECT_EQ(RightClickMenu(p.list, p.list->pushButtonAdd, QPoint(5, 5)), QString());
    EXPECT_EQ(RightClickMenu(p.list, p.list->pushButtonCopy, QPoint(5, 5)), QString());
    EXPECT_FALSE(p.list->IsStreaming());

    QWidget* empty = p.list->scrollArea->viewport();
    const QPoint below(10, empty->height() - 5);
    // The window system's menu request of the right press opens no other menu (the main window's
    // dock menu) in the place of the webcam's.
    QContextMenuEvent request(QContextMenuEvent::Mouse, below, empty->mapToGlobal(below));
    QApplication::sendEvent(empty, &request);
    EXPECT_TRUE(request.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(RightClickMenu(p.list, empty, below), QStringLiteral("Start WebCam Streaming..."));
    ASSERT_TRUE(p.list->IsStreaming()) << (boxes.shown.empty() ? std::string()
                                                               : boxes.shown[0].request.text.toStdString());
    Image* webcam = Library::GetWebCamImage();
    ASSERT_NE(webcam, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrontBaseImage(fabric) == webcam; }));
    EXPECT_EQ(webcam->m_Width, 320u);
    EXPECT_EQ(webcam->m_Height, 240u);

    // A fabric that stops taking the picture gets its own back with the next frame.
    fabric->liveTexture = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return FrontBaseImage(fabric) == own; }));
    fabric->liveTexture = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrontBaseImage(fabric) == webcam; }));

    EXPECT_EQ(RightClickMenu(p.list, empty, below), QStringLiteral("Stop WebCam Streaming!"));
    EXPECT_FALSE(p.list->IsStreaming());
    EXPECT_EQ(FrontBaseImage(fabric), own);
    EXPECT_EQ(Library::GetWebCamImage(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(FrontBaseImage(fabric), own) << "a frame still queued changes nothing";
    // Stopping again only clears the state.
    p.list->TurnOffWebCam();
    EXPECT_FALSE(p.list->IsStreaming());
    EXPECT_TRUE(boxes.shown.empty());
    fabric->liveTexture = false;
}

// Without a camera the stream ends at once and says so; the fabrics keep their own pictures.
TEST(FabricList, WithoutACameraTheStreamSaysItCannotStart)
{
    FabricPanel p;
    CameraSlot camera(false);
    VeliraTest::RecordingMessageBoxService boxes;
    Fabric* fabric = p.Row(0)->GetFabric();
    Image* own = FrontBaseImage(fabric);
    fabric->liveTexture = true;
    QWidget* empty = p.list->scrollArea->viewport();
    EXPECT_EQ(RightClickMenu(p.list, empty, QPoint(10, empty->height() - 5)),
              QStringLiteral("Start WebCam Streaming..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.list->IsStreaming(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Failed to start the Webcam."));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(FrontBaseImage(fabric), own);
    EXPECT_EQ(Library::GetWebCamImage(), nullptr);
    fabric->liveTexture = false;
}

// A camera that stops giving pictures while it streams says so once, and the stream goes on with
// noise on the fabrics (black along the first row and column), not the last picture, which would
// look live; the picture comes back with the camera, and the menu still stops the stream.
TEST(FabricList, ACameraThatStopsGivingPicturesStreamsNoiseAndSaysSoOnce)
{
    FabricPanel p;
    VeliraTest::StandInCameraSlot camera;
    VeliraTest::RecordingMessageBoxService boxes;
    Fabric* fabric = p.Row(0)->GetFabric();
    Image* own = FrontBaseImage(fabric);
    fabric->liveTexture = true;
    QWidget* empty = p.list->scrollArea->viewport();
    const QPoint below(10, empty->height() - 5);
    EXPECT_EQ(RightClickMenu(p.list, empty, below), QStringLiteral("Start WebCam Streaming..."));
    ASSERT_TRUE(p.list->IsStreaming());
    Image* webcam = Library::GetWebCamImage();
    ASSERT_NE(webcam, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrontBaseImage(fabric) == webcam; }));
    // The picture the fabrics show, pixel (row, column) from the bottom row, as red-green-blue.
    const auto shown = [&](unsigned row, unsigned column) {
        if (webcam->m_Frame == nullptr || webcam->m_Width != 320u || webcam->m_Height != 240u)
            return QRgb(1);
        const uchar* at = webcam->m_Frame + (std::size_t(row) * 320u + column) * 3u;
        return qRgb(at[2], at[1], at[0]);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(0, 0) == qRgb(250, 140, 20); }));

    camera.state.grabFails = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Failed to get a picture from the Webcam."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(0, 0) == qRgb(0, 0, 0); })) << "the noise is streamed";
    EXPECT_EQ(shown(239, 0), qRgb(0, 0, 0));
    EXPECT_NE(shown(120, 160), qRgb(250, 140, 20));
    QTest::qWait(60);
    EXPECT_TRUE(p.list->IsStreaming());
    EXPECT_EQ(FrontBaseImage(fabric), webcam);
    EXPECT_EQ(boxes.shown.size(), 1u) << "told once";

    // The camera back: its picture streams again.
    camera.state.colour = qRgb(10, 200, 90);
    camera.state.grabFails = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(0, 0) == qRgb(10, 200, 90); }));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(RightClickMenu(p.list, empty, below), QStringLiteral("Stop WebCam Streaming!"));
    EXPECT_FALSE(p.list->IsStreaming());
    EXPECT_EQ(FrontBaseImage(fabric), own);
    fabric->liveTexture = false;
}
