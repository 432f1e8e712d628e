// The colorway editor's buttons and slider as a person uses them, against a main frame that says
// which mode the program is in and records what it is asked: the snapshot ratio and the grid
// rebuilding the editor in colorway mode only, the snapshots taken again only while the 3D window
// is on, the save of the snapshots handed to the main window, and colorways added and deleted.
#include "support/WidgetShots.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/ViewInputState.h"

#include "PropertyTestSupport.h"

#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

using namespace Velira;
using namespace WidgetShots;

namespace ColorwayEditorSlotsTestDetail {

struct ColorwayFrame : MainFrameBase
{
    int GetPlayMode() const override { return mode; }
    void GrabFrameImage(QImage& image, bool, bool) override
    {
        ++grabs;
        image = QImage(200, 100, QImage::Format_ARGB32);
        image.fill(QColor(40 * Library::GetMaterialStore().GetCurrentColorwayIndex(), 120, 200));
    }
    bool SaveFile(int kind, bool quick, const QString& path, int option) override
    {
        saves.push_back({kind, quick, path, option});
        return true;
    }
    struct Save
    {
        int kind;
        bool quick;
        QString path;
        int option;
    };
    int mode = PlayModeColorway;
    int grabs = 0;
    std::vector<Save> saves;
    ScopedService<MainFrameBase> slot{this};
};

class ColorwayEditorSlots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(GetWiredPatternEditor(), nullptr);
        Library::EnsureDefaultColorway();
        ASSERT_EQ(Colorways().size(), 1u);
        cloth = new QAction(&window);
        cloth->setObjectName(QStringLiteral("action_WindowCloth"));
        cloth->setCheckable(true);
        cloth->setChecked(true);
        dock = new QDockWidget(&window);
        editor = new DialogColorwayList(dock, &window);
        dock->setWidget(editor);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        ShowActive(window, QSize(420, 520));
        editor->Rebuild();
    }
    void TearDown() override
    {
        while (Colorways().size() > 1)
            Library::DeleteCurrentColorway();
        Colorways()[0].m_Name = QStringLiteral("Colorway_A");
        if (auto* undo = Library::GetPatternEditor())
            undo->RemoveGarmentUndoRecords();
    }

    static std::vector<Coordination>& Colorways() { return Library::GetMaterialStore().GetColorways().m_Coordinations; }
    template <typename W>
    W* Find(const char* name) const
    {
        auto* found = editor->findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    // The name dialog that New opens, answered with Return over its proposal or cancelled.
    QString AnswerNameDialog(bool accept)
    {
        QString proposal;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitFor(
                [] { return qobject_cast<DialogInsertString*>(QApplication::activeModalWidget()) != nullptr; }));
            auto* dialog = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget());
            proposal = dialog->lineEdit->text();
            QTest::mouseClick(accept ? dialog->okButton : dialog->cancelButton, Qt::LeftButton);
        });
        Click("pushButtonNew");
        return proposal;
    }

    ColorwayFrame frame;
    QMainWindow window;
    QAction* cloth = nullptr;
    QDockWidget* dock = nullptr;
    DialogColorwayList* editor = nullptr;
};

} // namespace ColorwayEditorSlotsTestDetail

using namespace ColorwayEditorSlotsTestDetail;

TEST_F(ColorwayEditorSlots, PlusAndMinusStepTheRatioWithinItsLimitsAndResizeTheSnapshots)
{
    QSlider* slider = Find<QSlider>("horizontalSlider");
    EXPECT_EQ(editor->GetSnapshotRatio(), 50);
    EXPECT_EQ(editor->GetListView()->iconSize(), QSize(150, 200)) << "the default snapshot box at 50 %";
    struct Case
    {
        int from;
        const char* button;
        int ratio;
        int slider;
    };
    for (const Case& c :
         {Case{95, "pushButtonPlus", 100, 100}, Case{100, "pushButtonPlus", 100, 100}, Case{5, "pushButtonMinus", 1, 1},
          Case{1, "pushButtonMinus", 1, 1}, Case{40, "pushButtonMinus", 30, 30}}) {
        SCOPED_TRACE(c.from);
        slider->setValue(c.from);
        Click(c.button);
        EXPECT_EQ(editor->GetSnapshotRatio(), c.ratio);
        EXPECT_EQ(slider->value(), c.slider);
        EXPECT_EQ(editor->GetListView()->iconSize(),
                  QSize(300 * c.ratio / 100, 400 * c.ratio / 100).expandedTo({1, 1}));
    }
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(editor->GetSnapshotRatio(), 1);
    EXPECT_EQ(editor->GetListView()->iconSize(), QSize(3, 4));
}

TEST_F(ColorwayEditorSlots, OutsideColorwayModeTheValuesChangeWithoutARebuild)
{
    frame.mode = PlayModeSimulation;
    QSlider* slider = Find<QSlider>("horizontalSlider");
    slider->setValue(20);
    Click("pushButtonChangeDisplayMode");
    Click("pushButtonGrid");
    EXPECT_EQ(editor->GetSnapshotRatio(), 20);
    EXPECT_TRUE(editor->IsGrid());
    EXPECT_EQ(editor->GetListView()->iconSize(), QSize(150, 200)) << "nothing was rebuilt";
    editor->Rebuild();
    EXPECT_EQ(editor->GetListView()->iconSize(), QSize(60, 80)) << "the next rebuild takes the values";
    EXPECT_TRUE(editor->GetGridView()->isWrapping());
}

TEST_F(ColorwayEditorSlots, TheViewerHidesTheEditingButtonsAndTheGridButtonTogglesItsRows)
{
    Click("pushButtonChangeDisplayMode");
    EXPECT_TRUE(editor->IsViewerMode());
    EXPECT_EQ(Find<QPushButton>("pushButtonChangeDisplayMode")->text(), QStringLiteral("LIST"));
    for (const char* hidden : {"pushButtonNew", "pushButtonRename", "pushButtonDelete", "pushButtonSaveImage"})
        EXPECT_FALSE(Find<QPushButton>(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(Find<QPushButton>("pushButtonUpdate")->isVisible());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Colorway Viewer"));
    EXPECT_FALSE(editor->GetGridView()->isWrapping()) << "one row";
    Click("pushButtonGrid");
    EXPECT_TRUE(editor->GetGridView()->isWrapping());
    Click("pushButtonGrid");
    EXPECT_FALSE(editor->GetGridView()->isWrapping()) << "twice is one row again";

    const QImage shot = Grab(&window, QStringLiteral("colorway-viewer"));
    EXPECT_GT(DistinctColours(shot, AreaIn(&window, Find<QPushButton>("pushButtonUpdate"))), 2);

    Click("pushButtonChangeDisplayMode");
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Colorway Editor"));
    EXPECT_TRUE(Find<QPushButton>("pushButtonNew")->isVisible());
}

TEST_F(ColorwayEditorSlots, UpdateTakesTheSnapshotsOnlyWhileThe3DWindowIsOn)
{
    AnswerNameDialog(true);
    ASSERT_EQ(Colorways().size(), 2u);
    Library::SetCurrentColorway(0, false, false);
    cloth->setChecked(false);
    Click("pushButtonUpdate");
    EXPECT_EQ(frame.grabs, 0);

    cloth->setChecked(true);
    Click("pushButtonUpdate");
    EXPECT_EQ(frame.grabs, 2);
    EXPECT_EQ(Colorways()[1].GetImage().pixelColor(0, 0), QColor(40, 120, 200)) << "grabbed with its colorway current";
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 0) << "the current one is current again";
    EXPECT_FALSE(editor->GetListView()->item(1)->icon().isNull()) << "the editor shows the new snapshots";
}

TEST_F(ColorwayEditorSlots, SaveImageAsksTheMainWindowForTheSnapshotFiles)
{
    Click("pushButtonSaveImage");
    ASSERT_EQ(frame.saves.size(), 1u);
    EXPECT_EQ(frame.saves[0].kind, 43);
    EXPECT_FALSE(frame.saves[0].quick);
    EXPECT_TRUE(frame.saves[0].path.isEmpty());

    DialogColorwayList alone;
    QTest::mouseClick(alone.findChild<QPushButton*>(QStringLiteral("pushButtonSaveImage")), Qt::LeftButton);
    EXPECT_EQ(frame.saves.size(), 1u) << "without a main window nothing is asked";
}

TEST_F(ColorwayEditorSlots, NewProposesTheNextCopyNameAndDeleteTakesTheCurrentOne)
{
    EXPECT_FALSE(Find<QPushButton>("pushButtonDelete")->isEnabled()) << "the last colorway stays";
    EXPECT_EQ(AnswerNameDialog(false), QStringLiteral("Colorway_A_Copy_1"));
    EXPECT_EQ(Colorways().size(), 1u) << "cancelled";
    EXPECT_EQ(AnswerNameDialog(true), QStringLiteral("Colorway_A_Copy_1"));
    ASSERT_EQ(Colorways().size(), 2u);
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 1);
    Library::SetCurrentColorway(0, false, false);
    EXPECT_EQ(AnswerNameDialog(true), QStringLiteral("Colorway_A_Copy_2")) << "whichever is current";
    ASSERT_EQ(Colorways().size(), 3u);
    EXPECT_EQ(editor->GetListView()->count(), 3);
    EXPECT_TRUE(Find<QPushButton>("pushButtonDelete")->isEnabled());

    Click("pushButtonDelete");
    ASSERT_EQ(Colorways().size(), 2u);
    EXPECT_EQ(Colorways()[1].GetName(), QStringLiteral("Colorway_A_Copy_1"));
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 1) << "the one before the deleted one";
    EXPECT_EQ(editor->GetListView()->count(), 2);
}

TEST_F(ColorwayEditorSlots, RenameEditsTheCurrentNameInTheList)
{
    Click("pushButtonRename");
    QListWidget* list = editor->GetListView();
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr) << "the name is open for editing";
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("Navy"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The list takes the edit over once the key has been handled.
    EXPECT_TRUE(QTest::qWaitFor([] { return Colorways()[0].GetName() == QLatin1String("Navy"); }));
    EXPECT_EQ(AnswerNameDialog(false), QStringLiteral("Navy_Copy_1"));
}
