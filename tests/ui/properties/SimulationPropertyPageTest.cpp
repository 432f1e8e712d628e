// The simulation settings page as a person uses it: rows of the active settings typed into,
// clicked and chosen with real mouse and key events, each edit one undo step on the pattern
// editor; a preset chosen and taken back; a settings file saved with the Save button and loaded
// back; and a screenshot of the page checked.
#include "support/FileDialogAnswer.h"
#include "support/NamingDialog.h"
#include "support/WidgetShots.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/SimulationPropertyWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"

#include "PropertyTestSupport.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <omp.h>

using namespace Velira;
using namespace WidgetShots;

namespace SimulationPropertyPageTestDetail {

using Settings = SimulationProperties;

// The rows in the order the page builds them.
enum SettingsRow
{
    Preset,
    TimeStep,
    Substeps,
    FinishCondition,
    IterationCount,
    Residual,
    SelfIterations,
    AirDamping,
    Gravity,
    Threads,
    GroundCollision,
    GroundHeight,
    AvatarTriangleVertex,
    AvatarVertexTriangle,
    SelfTriangleVertex,
    SelfEdgeEdge,
    AvoidanceStiffness,
    ProximityVertexTriangle,
    ProximityEdgeEdge,
    IntersectionResolution,
    LayerBased,
    RowCount
};

class SimulationPropertyPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(presets.isValid());
        // Two presets: the defaults as "Normal" and a finer "Complete".
        Settings normal;
        Settings complete;
        complete.SetTimeStep(0.01f);
        complete.SetNumberOfSimulation(4);
        complete.SetGravity(-5000.f);
        ASSERT_TRUE(normal.Save(presets.filePath(QStringLiteral("Normal.smp"))));
        ASSERT_TRUE(complete.Save(presets.filePath(QStringLiteral("Complete.smp"))));
        WritePathSetting(QStringLiteral("smpFilePath"), presets.path());
        Library::ReleasePresetCollections();
        Library::LoadSimulationPropertyPresets();
        ASSERT_EQ(Library::SimulationPresets().size(), 2u);
        normalIndex = Library::FindSimulationPropertiesIndex(QStringLiteral("Normal"));
        completeIndex = Library::FindSimulationPropertiesIndex(QStringLiteral("Complete"));
        ASSERT_GE(normalIndex, 0);
        ASSERT_GE(completeIndex, 0);

        active().ParseRecord(Settings().ToRecord());
        active().presetName = QStringLiteral("Normal");
        active().SetThreadCount(1);

        for (const char* name : {"actionComplete_Simulation", "actionNormal_Simulation", "actionBest_Simulation"}) {
            auto* action = new QAction(&window);
            action->setObjectName(QLatin1String(name));
            action->setCheckable(true);
        }
        page = new SimulationPropertyWidget(&window, &window);
        window.setCentralWidget(page);
        window.resize(300, 760);
        window.move(40, 20);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        page->SetTargetElements({&active()});
        ASSERT_EQ(page->GetRegisteredControls().size(), std::size_t(RowCount));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        editor->RemoveGarmentUndoRecords();
        Library::ReleasePresetCollections();
    }

    static Settings& active() { return Library::GetSimulationSettings(); }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    template <typename C>
    C* Control(SettingsRow row) const
    {
        auto* control = dynamic_cast<C*>(page->GetRegisteredControls()[std::size_t(row)]);
        EXPECT_NE(control, nullptr) << "row " << row;
        return control;
    }
    QDoubleSpinBox* Decimal(SettingsRow row) const { return Control<VLDoubleSpinboxT<Settings, float>>(row)->spinBox; }
    QSpinBox* Count(SettingsRow row) const { return Control<VLSpinSliderT<Settings, int>>(row)->spinBox; }
    QCheckBox* Flag(SettingsRow row) const { return Control<VLCheckboxT<Settings, bool>>(row)->checkBox; }
    QComboBox* Choice(SettingsRow row) const { return Control<VLComboBoxT<Settings, int>>(row)->comboBox; }
    bool Checked(const char* action) const { return window.findChild<QAction*>(QLatin1String(action))->isChecked(); }

    // Clicks into the box, selects what it shows and types the text, confirmed with Return.
    static void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->ensurePolished();
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void ChooseItem(QComboBox* combo, int index)
    {
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    }

    PatternEditor* editor = nullptr;
    QTemporaryDir presets;
    QMainWindow window;
    SimulationPropertyWidget* page = nullptr;
    int normalIndex = -1;
    int completeIndex = -1;
    int start = 0;
};

} // namespace SimulationPropertyPageTestDetail

using namespace SimulationPropertyPageTestDetail;

TEST_F(SimulationPropertyPage, NewSettingsShowTheirDefaultsAndCheckTheNormalAction)
{
    EXPECT_EQ(Choice(Preset)->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(Decimal(TimeStep)->text(), QStringLiteral("0.033333"));
    EXPECT_EQ(Count(Substeps)->value(), 1);
    EXPECT_EQ(Choice(FinishCondition)->currentText(), QStringLiteral("Iteration"));
    EXPECT_EQ(Count(IterationCount)->value(), 50);
    EXPECT_EQ(Decimal(Residual)->text(), QStringLiteral("0.000100"));
    EXPECT_EQ(Count(SelfIterations)->value(), 1);
    EXPECT_EQ(Decimal(AirDamping)->text(), QStringLiteral("1.0"));
    EXPECT_EQ(Decimal(Gravity)->text(), QStringLiteral("-9800.00"));
    EXPECT_EQ(Count(Threads)->value(), 1);
    EXPECT_EQ(Decimal(GroundHeight)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(Decimal(AvoidanceStiffness)->text(), QStringLiteral("0.001000"));
    for (SettingsRow on : {GroundCollision, AvatarTriangleVertex, SelfTriangleVertex, SelfEdgeEdge,
                           ProximityVertexTriangle, ProximityEdgeEdge, IntersectionResolution, LayerBased})
        EXPECT_TRUE(Flag(on)->isChecked()) << "row " << on;
    EXPECT_FALSE(Flag(AvatarVertexTriangle)->isChecked());
    EXPECT_TRUE(Checked("actionNormal_Simulation"));
    EXPECT_FALSE(Checked("actionComplete_Simulation"));
    EXPECT_FALSE(Decimal(GroundHeight)->isVisible()) << "the Ground group starts closed";
    EXPECT_TRUE(Flag(SelfEdgeEdge)->isVisible());

    const QImage shot = Grab(page, QStringLiteral("simulation-settings-page"));
    ASSERT_EQ(shot.size(), page->size());
    EXPECT_GT(DistinctColours(shot, AreaIn(page, Decimal(Gravity))), 2);
    EXPECT_GT(DistinctColours(shot, AreaIn(page, Flag(LayerBased))), 1);
}

TEST_F(SimulationPropertyPage, TypedValuesAreStoredWithTheSettersLimitsAsOneUndoStepEach)
{
    struct Case
    {
        SettingsRow row;
        QString typed;
        float stored;
        float before;
        std::function<float()> read;
    };
    const std::vector<Case> cases = {
        {TimeStep, QStringLiteral("0.0005"), 0.001f, active().timeStep, [] { return active().timeStep; }},
        {AirDamping, QStringLiteral("0"), 0.f, 1.f, [] { return active().parameters.airDamping; }},
        {Gravity, QStringLiteral("-5000"), -5000.f, -9800.f, [] { return active().parameters.gravity.y; }},
        {SelfIterations, QStringLiteral("8"), 5.f, 1.f,
         [] { return float(active().parameters.selfCollisionIterationCount); }},
        {Substeps, QStringLiteral("7"), 7.f, 1.f, [] { return float(active().numberOfSimulation); }},
        {GroundHeight, QStringLiteral("12.5"), 12.5f, 0.f, [] { return active().parameters.groundHeight; }},
    };
    active().parameters.gravity = vec3(3.f, -9800.f, 4.f);
    // The Ground group is opened by its caption row's arrow only; its rows are reachable here.
    Decimal(GroundHeight)->parentWidget()->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const int before = Steps();
        QAbstractSpinBox* box = c.row == SelfIterations || c.row == Substeps
                                    ? static_cast<QAbstractSpinBox*>(Count(c.row))
                                    : static_cast<QAbstractSpinBox*>(Decimal(c.row));
        box->setVisible(true);
        Type(box, c.typed);
        EXPECT_FLOAT_EQ(c.read(), c.stored);
        EXPECT_EQ(Steps(), before + 1);
        if (c.row == SelfIterations) {
            EXPECT_EQ(Count(SelfIterations)->value(), 8) << "the box is not read back";
        }
    }
    EXPECT_EQ(active().parameters.gravity, vec3(0.f, -5000.f, 0.f)) << "gravity points straight down";
    for (auto c = cases.rbegin(); c != cases.rend(); ++c) {
        editor->Undo();
        EXPECT_FLOAT_EQ(c->read(), c->before) << c->typed.toStdString();
    }
    editor->Redo();
    EXPECT_FLOAT_EQ(active().timeStep, 0.001f);
}

TEST_F(SimulationPropertyPage, MoreThreadsThanProcessorsStoreTheProcessorCount)
{
    Type(Count(Threads), QStringLiteral("999999"));
    EXPECT_EQ(active().GetThreadCount(), uint32_t(omp_get_num_procs()));
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(active().GetThreadCount(), 1u);
}

TEST_F(SimulationPropertyPage, AClickedSwitchAndAChosenConditionAreOneStepEach)
{
    QCheckBox* flag = Flag(AvatarVertexTriangle);
    QTest::mouseClick(flag, Qt::LeftButton, {}, QPoint(6, flag->height() / 2));
    EXPECT_TRUE(active().parameters.avatarCollisionVertexTriangle);
    EXPECT_EQ(Steps(), 1);

    ChooseItem(Choice(FinishCondition), 1);
    EXPECT_EQ(active().parameters.cgFinishCondition, 1);
    EXPECT_EQ(Steps(), 2);

    editor->Undo();
    editor->Undo();
    EXPECT_EQ(active().parameters.cgFinishCondition, 0);
    EXPECT_FALSE(active().parameters.avatarCollisionVertexTriangle);
}

TEST_F(SimulationPropertyPage, AChosenPresetFillsThePageAndIsTakenBackAndRedoneByItsIndex)
{
    Type(Decimal(AirDamping), QStringLiteral("2"));
    ChooseItem(Choice(Preset), completeIndex);
    EXPECT_EQ(active().presetName, QStringLiteral("Complete"));
    EXPECT_FLOAT_EQ(active().timeStep, 0.01f);
    EXPECT_EQ(active().numberOfSimulation, 4u);
    EXPECT_EQ(active().GetThreadCount(), 1u) << "the thread count is the machine's, not the preset's";
    EXPECT_EQ(Count(Substeps)->value(), 4) << "the page is bound again";
    EXPECT_EQ(Decimal(Gravity)->text(), QStringLiteral("-5000.00"));
    EXPECT_TRUE(Checked("actionComplete_Simulation"));
    EXPECT_EQ(Steps(), 2);

    editor->Undo();
    EXPECT_EQ(active().presetName, QStringLiteral("Normal"));
    EXPECT_NEAR(active().timeStep, Settings().timeStep, 1e-6) << "as the preset file holds it";
    EXPECT_FLOAT_EQ(active().parameters.airDamping, 1.f) << "the preset's stored values come back";
    editor->Redo();
    EXPECT_EQ(active().presetName, QStringLiteral("Complete"));
    EXPECT_EQ(active().numberOfSimulation, 4u);
}

TEST_F(SimulationPropertyPage, UnknownPresetNameShowsNoItem)
{
    active().presetName = QStringLiteral("Mine");
    page->SetTargetElements({&active()});
    EXPECT_EQ(Choice(Preset)->currentIndex(), -1);
    EXPECT_EQ(Choice(Preset)->count(), 2);
}

TEST_F(SimulationPropertyPage, SavedFileLoadsBackAndNamesThePreset)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Type(Count(IterationCount), QStringLiteral("120"));
    const int steps = Steps();
    {
        VeliraTest::NamingDialog dialog(folder.filePath(QStringLiteral("Fast")));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_EQ(dialog.requests[0].filter, QStringLiteral("Simulation Property File (*.smp)"));
    }
    const QString saved = folder.filePath(QStringLiteral("Fast.smp"));
    ASSERT_TRUE(QFileInfo::exists(saved)) << "the suffix is appended";
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    EXPECT_EQ(store.value(QStringLiteral("CurrentSMPFilePath")).toString(), folder.path() + QLatin1Char('/'));

    active().ParseRecord(Settings().ToRecord());
    // The Open button's file dialog answered with the saved file.
    VeliraTest::FileDialogAnswer answer(saved);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    EXPECT_GE(answer.answered, 1);
    EXPECT_EQ(active().parameters.cgIterationCount, 120);
    EXPECT_EQ(active().presetName, QStringLiteral("Fast"));
    EXPECT_EQ(Count(IterationCount)->value(), 120) << "the page is bound again";
    EXPECT_EQ(Choice(Preset)->currentIndex(), -1);
    EXPECT_EQ(Steps(), steps) << "files are no undo step";
}

TEST_F(SimulationPropertyPage, AnEmptyListHidesThePage)
{
    page->SetTargetElements({});
    EXPECT_FALSE(page->isVisible());
    page->SetTargetElements({&active()});
    EXPECT_TRUE(page->isVisible());
}
