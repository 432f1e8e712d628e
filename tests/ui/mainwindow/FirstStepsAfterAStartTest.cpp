// What the started program shows and does in the first steps after a start, with real events: the
// stitch style list after the autosaved garment was recovered, the folder the first texture dialog
// opens in, the undo of a new arrangement point's first choice of a volume, and the "not assigned"
// item of the arrangement rows under another language.
#include "GarmentOnScreen.h"

#include "MainWindowScreen.h"
#include "engine/core/util/LanguageSetting.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/startup/Translators.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLPropertyItem.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <algorithm>

namespace first_steps_after_a_start_test {

using namespace Velira;

class FirstStepsAfterAStart : public garment_on_screen::GarmentOnScreen
{
protected:
    void TearDown() override
    {
        if (spanishTexts) {
            QCoreApplication::removeTranslator(&interfaceTexts);
            QCoreApplication::removeTranslator(&engineTexts);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        }
        QFile::remove(AutosavePath());
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    static QString AutosavePath() { return GetAutosaveFolderPath() + QStringLiteral("autosave.zpac"); }

    // The program's Spanish texts installed as the language menu's choice installs them at start-up;
    // the test's end takes them away again.
    void UseSpanishTexts()
    {
        ASSERT_EQ(InstallTranslators(LanguageCode::Spanish, QStringLiteral(VELIRA_LANGUAGE_FOLDER), interfaceTexts,
                                     engineTexts),
                  2)
            << VELIRA_LANGUAGE_FOLDER;
        spanishTexts = true;
        ASSERT_NE(QCoreApplication::translate("Arrangement", "Down"), QStringLiteral("Down"))
            << "the engine's Spanish texts are in effect";
    }
    // The Object Browser's tab clicked, then its button of the name (ADD unless told).
    void ClickObjectBrowserButton(const char* tabName, const char* buttonName = "addButton")
    {
        auto* tab = window->objectBrowserTabs->findChild<QWidget*>(QLatin1String(tabName));
        ASSERT_NE(tab, nullptr) << tabName;
        QTabBar* bar = window->objectBrowserTabs->tabBar();
        const int index = window->objectBrowserTabs->indexOf(tab);
        window->objectBrowserTabs->setCurrentIndex(index);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        auto* button = tab->findChild<QPushButton*>(QLatin1String(buttonName));
        ASSERT_TRUE(button != nullptr && QTest::qWaitFor([button] { return button->isVisible(); }))
            << tabName << " " << buttonName;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void AddFromObjectBrowser(const char* tabName) { ClickObjectBrowserButton(tabName); }
    // Every arrangement point taken away as a person does: its row of the A-Point tab clicked, then
    // DEL.
    void DeleteArrangementPoints()
    {
        SelectTreeCtrl* tree = window->arrangementTree;
        while (!Library::CurrentArrangements().empty()) {
            const std::size_t left = Library::CurrentArrangements().size();
            window->objectBrowserTabs->setCurrentWidget(tree->parentWidget());
            ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->isVisible(); }));
            QTreeWidgetItem* row = tree->FindItem(Library::CurrentArrangements().back());
            ASSERT_NE(row, nullptr) << "the point's row";
            tree->scrollToItem(row);
            const QPoint at = tree->visualItemRect(row).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            ASSERT_NO_FATAL_FAILURE(ClickObjectBrowserButton("tabArrangementPoint", "delButton"));
            ASSERT_LT(Library::CurrentArrangements().size(), left) << "DEL took the point away";
        }
    }
    // The visible "Arrangement BV" row of an arrangement point's page, found by an item it lists.
    VLComboBoxT<Arrangement, int>* ShownVolumeRow(const QString& item)
    {
        VLComboBoxT<Arrangement, int>* row = nullptr;
        const bool found = QTest::qWaitFor([&] {
            // The control's class has no meta-object of its own: it is told apart by its C++ type.
            for (QWidget* widget : window->findChildren<QWidget*>())
                if (auto* shown = dynamic_cast<VLComboBoxT<Arrangement, int>*>(widget);
                    shown != nullptr && shown->isVisible() && shown->comboBox->findText(item) >= 0)
                    row = shown;
            return row != nullptr;
        });
        return found ? row : nullptr;
    }

    // The stitch style's row of the Stitch Style list clicked: the style the next stitch takes.
    void PickStitchStyle(const QString& name)
    {
        window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
        VLListItemWidget* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (VLListItemWidget* item : window->topStitchStyleList->findChildren<VLListItemWidget*>())
                if (item->isVisible() && item->Name->text() == name)
                    row = item;
            return row != nullptr;
        })) << name.toStdString();
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    }
    // A topstitch made with Sewing's segment stitching tool by a click on the middle of the piece's
    // upper (or lower) edge; then the editing tool again.
    void TopstitchEdge(Pattern& piece, bool upper)
    {
        std::vector<vec2> outline;
        piece.GetOutlinePolygon(outline);
        float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
        for (const vec2& p : outline) {
            top = std::max(top, p.y);
            bottom = std::min(bottom, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        const std::size_t before = piece.m_ThickLineList.size();
        UseCommand(window->ui.actionSegment_Stitching);
        const QPoint onEdge = OnSheet(vec2((left + right) / 2.f, upper ? top : bottom));
        VeliraTest::PointAt(sheet, onEdge); // the tool takes the edge its hover lit up
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
        QTest::qWait(100);
        ASSERT_EQ(piece.m_ThickLineList.size(), before + 1) << "the tool made a topstitch";
        ClickTool(window->ui.action_PatternEdit);
    }
    // The Fabric tab's row of the fabric clicked, the texture row's open button of its page; the
    // folder the file dialog opens in, and the picture chosen there.
    QString ChooseTextureFrom(Fabric* fabric, const QString& picture)
    {
        QString opened;
        QImage shot;
        FabricItemWidget* row = FabricRow(fabric);
        EXPECT_NE(row, nullptr) << "the fabric's row shows";
        if (row == nullptr)
            return opened;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
        EXPECT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); })) << "the fabric page";
        if (page == nullptr)
            return opened;
        VLEditImageT<FaceMaterial>* texture = page->GetMaterialPage(0)->textureControl;
        ScrollTo(texture);
        MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("first_texture_dialog"), shot,
                                           [&opened](QFileDialog* dialog) { opened = dialog->directory().path(); });
        QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&shot] { return !shot.isNull(); })) << "the texture row's file dialog";
        QTest::qWait(100);
        return opened;
    }

    QTranslator interfaceTexts;
    QTranslator engineTexts;
    bool spanishTexts = false;
};

// The program's boxes answered with YES, the names of the stitch styles the scene holds kept when
// the autosave recovery is asked for.
struct RecoveryAnswered : VeliraTest::RecordingMessageBoxService
{
    int Run(const MessageBoxRequest& request) override
    {
        if (request.text.startsWith(QLatin1String("Autosave file exists.")))
            for (const TopStitchStyleProperty* style : *Library::GetTopStitchStyleList())
                if (style != nullptr && style->IsVisible())
                    sceneStyles.push_back(style->name);
        return RecordingMessageBoxService::Run(request);
    }
    QStringList sceneStyles;
};

// An autosaved garment whose two topstitches use two of the shipped stitch styles, picked with a
// click on their rows, recovered at the next start: the Stitch Style list shows the styles the
// scene held before, each once, and the recovered topstitches are on them.
TEST_F(FirstStepsAfterAStart, TheRecoveredAutosaveListsEachStitchStyleOnce)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(PickStitchStyle(QStringLiteral("Double_Topstitch")));
    ASSERT_NO_FATAL_FAILURE(TopstitchEdge(*piece, true));
    ASSERT_NO_FATAL_FAILURE(PickStitchStyle(QStringLiteral("Basic_Topstitch")));
    ASSERT_NO_FATAL_FAILURE(TopstitchEdge(*piece, false));
    ASSERT_NE(piece->m_ThickLineList.front()->style, piece->m_ThickLineList.back()->style);
    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("work.zpac"));
    SaveAs(garment);
    // The program ended without its normal quit: the autosave of the work stays, and the work of
    // this run goes with the program, as the library's does in a process of its own.
    QFile::remove(AutosavePath());
    ASSERT_TRUE(QFile::copy(garment, AutosavePath()));
    window->NewGarment();
    editor->savedStackPos = editor->curStackPos;

    RecoveryAnswered answers;
    Restart();
    ASSERT_FALSE(answers.sceneStyles.isEmpty()) << "the recovery was asked for";
    editor = Library::GetPatternEditor();
    ASSERT_EQ(editor->patterns.size(), 1u) << "the autosaved piece";
    const QStringList recovered = ListedRows(window->topStitchStyleList);
    WidgetShots::FromScreen(frame, QStringLiteral("recovered_autosave_stitch_styles"));
    EXPECT_EQ(recovered.join(' ').toStdString(), answers.sceneStyles.join(' ').toStdString())
        << "the recovered garment's styles are the scene's, listed once";
    // The recovered topstitches are on the styles the list shows, each on its own.
    const Pattern* again = editor->patterns.front();
    ASSERT_EQ(again->m_ThickLineList.size(), 2u);
    const TopStitchStylePropertyLibrary* shown = Library::GetTopStitchStyleList();
    for (const ThickParametricLine* line : again->m_ThickLineList)
        EXPECT_EQ(std::count(shown->begin(), shown->end(), line->style), 1);
    EXPECT_EQ(again->m_ThickLineList.front()->style->name, QStringLiteral("Double_Topstitch"));
    EXPECT_EQ(again->m_ThickLineList.back()->style->name, QStringLiteral("Basic_Topstitch"));
}

// The first texture dialog after a start opens in the program's asset folder, not where the
// program unpacked its own pictures; once a picture was chosen, the next start's first dialog
// opens where it was chosen, after an open that unpacked a garment's textures.
TEST_F(FirstStepsAfterAStart, TheFirstTextureDialogOpensInTheFolderLastUsed)
{
    started_program::Store("Path").remove(QStringLiteral("LastLoadedTextureImageFilePath"));
    StartWithNewGarment(editor, sheet);
    const QString assets = GetAssetFolderPath();
    QTemporaryDir chosen;
    const QString weave = chosen.filePath(QStringLiteral("weave.png"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    ASSERT_TRUE(picture.save(weave));

    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 2), 300, 400);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(QDir(ChooseTextureFrom(piece->GetFabric(), weave)).absolutePath().toStdString(),
              QDir(assets).absolutePath().toStdString());
    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("textured.zpac"));
    SaveAs(garment);

    Restart();
    boxes.answer = MessageBoxResult::No;
    Open(garment, false);
    editor = Library::GetPatternEditor();
    ASSERT_EQ(editor->patterns.size(), 1u);
    const QString other = chosen.filePath(QStringLiteral("other.png"));
    ASSERT_TRUE(picture.save(other));
    EXPECT_EQ(QDir(ChooseTextureFrom(editor->patterns.front()->GetFabric(), other)).absolutePath().toStdString(),
              QDir(chosen.path()).absolutePath().toStdString())
        << "the folder of the last picture chosen, not the garment's unpacked textures";
}

// Object Browser > A-Point > ADD, then the new point's Arrangement BV from "not assigned" to a
// volume: Ctrl+Z gives the row its "not assigned" back and keeps the point; the next Ctrl+Z takes
// the point away.
TEST_F(FirstStepsAfterAStart, TheFirstVolumeOfANewArrangementPointIsOneUndoStep)
{
    StartWithNewGarment(editor, sheet);
    // A volume to choose, when the avatar brings none.
    if (Library::CurrentPans().empty()) {
        ASSERT_NO_FATAL_FAILURE(AddFromObjectBrowser("tabArrangementBV"));
    }
    ASSERT_FALSE(Library::CurrentPans().empty());
    const QString volume = Library::CurrentPans().front()->name;
    const std::size_t points = Library::CurrentArrangements().size();
    ASSERT_NO_FATAL_FAILURE(AddFromObjectBrowser("tabArrangementPoint"));
    ASSERT_EQ(Library::CurrentArrangements().size(), points + 1);
    Arrangement* point = Library::CurrentArrangements().back();

    VLComboBoxT<Arrangement, int>* row = ShownVolumeRow(QStringLiteral("not assigned"));
    ASSERT_NE(row, nullptr) << "the new point's page shows its Arrangement BV row";
    QComboBox* list = row->comboBox;
    ScrollTo(list);
    EXPECT_EQ(list->currentText(), QStringLiteral("not assigned"));
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* entries = list->view();
    ASSERT_TRUE(QTest::qWaitFor([entries] { return entries->isVisible(); }));
    const QRect entry = entries->visualRect(list->model()->index(list->findText(volume), 0));
    QTest::mouseMove(entries->viewport(), entry.center());
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    ASSERT_EQ(point->GetVolumeName(), volume);
    EXPECT_EQ(list->currentText(), volume);

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(point->GetVolumeName().isEmpty()) << "the undo of the first choice";
    ASSERT_EQ(Library::CurrentArrangements().size(), points + 1) << "the point stays";
    EXPECT_TRUE(QTest::qWaitFor([list] { return list->currentText() == QStringLiteral("not assigned"); }))
        << list->currentText().toStdString();
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Library::CurrentArrangements().size(), points) << "the next undo takes the point away";
}

// The program's Spanish texts installed as the language menu's choice installs them at start-up,
// then Object Browser > A-Point > ADD: the new point, on no volume yet, shows "not assigned" in its
// Arrangement BV row, and choosing a volume and then that item again takes the point off it.
TEST_F(FirstStepsAfterAStart, ANewArrangementPointShowsNotAssignedInAnotherLanguage)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(UseSpanishTexts());

    if (Library::CurrentPans().empty()) {
        ASSERT_NO_FATAL_FAILURE(AddFromObjectBrowser("tabArrangementBV"));
    }
    ASSERT_FALSE(Library::CurrentPans().empty());
    const QString volume = Library::CurrentPans().front()->name;
    ASSERT_NO_FATAL_FAILURE(AddFromObjectBrowser("tabArrangementPoint"));
    Arrangement* point = Library::CurrentArrangements().back();
    ASSERT_TRUE(point->GetVolumeName().isEmpty());

    VLComboBoxT<Arrangement, int>* row = ShownVolumeRow(volume);
    ASSERT_NE(row, nullptr) << "the new point's page shows its Arrangement BV row";
    QComboBox* list = row->comboBox;
    ScrollTo(list);
    EXPECT_EQ(list->currentText(), QStringLiteral("not assigned"));
    EXPECT_EQ(list->currentIndex(), list->count() - 1) << "the row's last item is current";

    ASSERT_NO_FATAL_FAILURE(ChooseItem(list, list->findText(volume)));
    ASSERT_EQ(point->GetVolumeName(), volume);
    ASSERT_NO_FATAL_FAILURE(ChooseItem(list, list->count() - 1));
    EXPECT_TRUE(point->GetVolumeName().isEmpty());
    EXPECT_EQ(list->currentText(), QStringLiteral("not assigned"));
}

// Under the program's Spanish texts, a rectangle drawn and clicked while the Object Browser holds no
// arrangement point: its pattern page's Point Name row shows "not assigned" and the rows of an
// assigned point stay hidden. Once A-Point > ADD made the point the piece names (a new piece and a
// new point share their first name), a click on the piece shows that point and those rows.
TEST_F(FirstStepsAfterAStart, APieceOnNoArrangementPointShowsNotAssignedInAnotherLanguage)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(UseSpanishTexts());
    // The points an earlier test of this process left in the library go first: a fresh start has none.
    ASSERT_NO_FATAL_FAILURE(DeleteArrangementPoints());
    DrawRectangle(QPoint(80, 80), QPoint(220, 200));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    Tool(window->ui.action_PatternEdit);
    const auto pointNameRow = [&]() -> ArrangementPropertyWidget* {
        const QPoint inside = OnSheet(VeliraTest::Inside(*piece));
        QTest::mouseMove(sheet, inside);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, inside);
        auto* page = ShownPage<PatternPropertyWidget>();
        if (page == nullptr)
            return nullptr;
        ArrangementPropertyWidget* section = page->GetArrangementPage();
        QComboBox* list = section->GetPointCombo()->comboBox;
        ScrollTo(list);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); })) << "the Point Name row shows";
        return section;
    };
    const auto expectAssignedRowsShown = [](ArrangementPropertyWidget* section, bool shown) {
        const std::vector<VLPropertyItem*>& rows = section->GetAssignedPointRows();
        ASSERT_FALSE(rows.empty());
        for (std::size_t k = 0; k < rows.size(); ++k)
            EXPECT_EQ(rows[k]->isVisible(), shown) << "row " << k << " under Point Name";
    };

    ArrangementPropertyWidget* section = pointNameRow();
    ASSERT_NE(section, nullptr);
    QComboBox* list = section->GetPointCombo()->comboBox;
    EXPECT_EQ(list->currentText(), QStringLiteral("not assigned"));
    EXPECT_EQ(list->currentIndex(), list->count() - 1) << "the row's last item is current";
    expectAssignedRowsShown(section, false);

    const QPoint beside(sheet->width() - 30, sheet->height() - 30);
    QTest::mouseMove(sheet, beside);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, beside);
    ASSERT_NO_FATAL_FAILURE(AddFromObjectBrowser("tabArrangementPoint"));
    ASSERT_EQ(Library::CurrentArrangements().size(), 1u);
    const QString pointName = Library::CurrentArrangements().front()->GetName();
    ASSERT_EQ(piece->CurrentArrangementPointIndex(), 0) << "the piece names the new point";
    section = pointNameRow();
    ASSERT_NE(section, nullptr);
    list = section->GetPointCombo()->comboBox;
    EXPECT_EQ(list->currentText(), pointName);
    expectAssignedRowsShown(section, true);
    ExpectNoBox();
}

} // namespace first_steps_after_a_start_test
