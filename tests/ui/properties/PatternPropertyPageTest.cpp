// The pattern property page as a person uses it: selecting pieces, internal shapes or fabrics shows
// the sections that fit; the name, the fold, the fabric and the mesh type are set through their
// rows, one undo step each; the particle distance refuses 0 and asks before a slow value; the layer
// change brings its notice once; shrinkage, thickness and pressure reach the pieces, the pressure
// live while its slider is dragged and as one step at the release. Real mouse, key and wheel events.
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinSliderT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/widgets/PlugIn.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtCore/QSettings>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <algorithm>

using namespace Velira;
using namespace WidgetShots;

namespace PatternPropertyPageTestDetail {

using Decimal = VLDoubleSpinboxT<Pattern, float>;

template <typename Control>
QLabel* CaptionOf(Control* control)
{
    if constexpr (std::is_base_of_v<VLEditor, Control>)
        return control->ui.label;
    else if constexpr (std::is_base_of_v<Ui::VLDoubleSpinSlider, Control>)
        return control->lbPropertyName;
    else
        return control->label;
}

// The control of the page whose caption reads so.
template <typename Control>
Control* RowControl(QWidget& page, const QString& caption)
{
    // The typed controls share their base's meta-object: only a dynamic cast tells them apart.
    for (QWidget* widget : page.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<Control*>(widget); control != nullptr && CaptionOf(control)->text() == caption)
            return control;
    ADD_FAILURE() << "no row " << caption.toStdString();
    return nullptr;
}

// The "Do not show again" tick of a once-box, as the box stores it.
void SetDoNotShowAgain(const QString& key, bool ticked)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), kMessageBoxSettingsStore);
    settings.setValue(key, ticked ? kMessageBoxDoNotShowAgain : 0);
    settings.sync();
}

// A closed section opened with a click on its arrow.
void OpenSection(VLPropertyItem* section)
{
    ASSERT_TRUE(section->ui.lbClose->isVisible()) << "the section shows its closed arrow";
    QTest::mouseClick(section->ui.lbClose, Qt::LeftButton);
}

class PatternPropertyPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        denim = new Fabric(QStringLiteral("Denim"), false);
        silk = new Fabric(QStringLiteral("Silk"), false);
        Library::AddFabric(denim, false);
        Library::AddFabric(silk, false);
        for (Pattern* piece : {&left, &right, &other})
            piece->SetFabric(denim);
        left.SetTwin(&right);
        left.SetName(QStringLiteral("Front"));
        other.SetName(QStringLiteral("Back"));
        fold = AddInternalShape(left, {{20, 20}, {60, 20}, {60, 60}});
        editor->patterns = {&left, &right, &other};
        ShowActive(page, QSize(340, 760));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        left.SetTwin(nullptr);
        Library::DeselectAll();
        editor->patterns.clear();
        editor->RemoveGarmentUndoRecords();
        SetDoNotShowAgain(QStringLiteral("ParticleDistance"), false);
        SetDoNotShowAgain(QStringLiteral("SetLayerMessage"), false);
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    int TopSyncLevel() const { return editor->GetSyncLevel(false, UndoStackPosition(*editor)); }
    Decimal* ParticleDistance() { return page.GetParticleDistance(); }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    Fabric* denim = nullptr;
    Fabric* silk = nullptr;
    Pattern left{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern right{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Pattern other{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}}};
    Shape2D* fold = nullptr;
    PatternPropertyWidget page{nullptr};
    int start = 0;
};

} // namespace PatternPropertyPageTestDetail

using namespace PatternPropertyPageTestDetail;

// Which sections each selection shows; the fabric's pieces stand in for the fabric.
TEST_F(PatternPropertyPage, EachSelectionShowsTheSectionsThatFit)
{
    Fabric unused(QStringLiteral("Unused"), false);
    const struct
    {
        const char* what;
        std::vector<Element*> selection;
        bool pieceSections;
        bool foldSection;
        std::vector<Element*> bound;
    } cases[] = {
        {"two pieces", {&other, &left}, true, false, {&left, &other}},
        {"the same piece twice", {&left, &left}, true, false, {&left}},
        {"an internal shape", {fold}, false, true, {fold}},
        {"a piece and an internal shape", {fold, &other}, true, true, {&other, fold}},
        {"a fabric of pieces", {denim}, true, false, {}},
        {"a fabric no piece uses", {&unused}, false, false, {&unused}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page.SetTargetElements(c.selection);
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(page.GetSimulationSection()->isVisible(), c.pieceSections);
        EXPECT_EQ(page.GetFabricSection()->isVisible(), c.pieceSections);
        EXPECT_EQ(page.GetArrangementSection()->isVisible(), c.pieceSections);
        EXPECT_EQ(page.GetMiscellaneousSection()->isVisible(), c.pieceSections);
        EXPECT_EQ(page.GetFoldSection()->isVisible(), c.foldSection);
        if (!c.bound.empty()) {
            std::vector<Element*> expected = PropertyEditorUtil::SortedTargets(c.bound);
            EXPECT_EQ(page.GetTargetElements(), expected);
        }
    }
    // The pieces cut from the fabric, in the library's order.
    std::vector<FabricShape2D*> cut;
    Library::CollectShapesUsingFabrics({denim}, cut);
    page.SetTargetElements({denim});
    EXPECT_EQ(page.GetTargetElements(), std::vector<Element*>(cut.begin(), cut.end()));
    EXPECT_EQ(cut.size(), 3u);

    page.SetTargetElements({});
    EXPECT_FALSE(page.isVisible());
}

// Two pieces: every piece section with the rows of the first piece, the names apart as text, the
// standard switches building the pressure row and no grain direction.
TEST_F(PatternPropertyPage, TwoSelectedPiecesShowTheirRows)
{
    left.SetMeshResolution(20.f);
    other.SetMeshResolution(12.f);
    left.SetPressure(0.f);
    page.SetTargetElements({&left, &other});
    using NameEditor = VLEditorT<Element, QString>;
    EXPECT_EQ(RowControl<NameEditor>(page, QStringLiteral("Name"))->ui.lineEdit->text(), QStringLiteral("Front"));
    QDoubleSpinBox* distance = ParticleDistance()->spinBox;
    EXPECT_DOUBLE_EQ(distance->value(), 20.0);
    EXPECT_DOUBLE_EQ(distance->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(distance->maximum(), 700.0);
    EXPECT_EQ(distance->decimals(), 1);
    EXPECT_EQ(ParticleDistance()->label->styleSheet(), QStringLiteral("color: %1;").arg(kError.name()))
        << "the two pieces differ";
    EXPECT_EQ(page.GetFabricSelector()->GetCombo()->currentText(), QStringLiteral(" Denim"));
    // The fabric and miscellaneous sections start closed.
    EXPECT_FALSE(page.GetFabricSelector()->isVisible());
    OpenSection(page.GetFabricSection());
    EXPECT_TRUE(page.GetFabricSelector()->isVisible());
    OpenSection(page.GetMiscellaneousSection());
    using PressureSlider = VLDoubleSpinSliderT<Pattern, float>;
    auto* pressure = RowControl<PressureSlider>(page, QStringLiteral("Pressure"));
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(pressure->hSlider->minimum(), -70);
    EXPECT_EQ(pressure->hSlider->maximum(), 70);
    EXPECT_EQ(pressure->hSlider->pageStep(), 14);
    for (const QLabel* label : page.findChildren<QLabel*>())
        EXPECT_NE(label->text(), QStringLiteral("Grain Direction"));
    using MeshTypeCombo = VLComboBoxT<Pattern, int>;
    EXPECT_EQ(RowControl<MeshTypeCombo>(page, QStringLiteral("Mesh Type"))->comboBox->count(), 2);

    const QImage shot = Grab(&page, QStringLiteral("pattern-property-page"));
    ASSERT_EQ(shot.size(), page.size());
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, ParticleDistance()->label)), 2);
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, ParticleDistance()->label), kError), 10)
        << "the differing caption is painted in its colour";
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, page.GetFabricSelector()->GetCombo())), 2)
        << "the fabric combo shows its text";
    EXPECT_GT(DistinctColours(shot, AreaIn(&page, pressure->hSlider)), 2) << "the pressure slider is painted";
}

// A twin whose value differs from its piece's (a piece placed on its own, a file that says so) gets
// its own value back when a combo's edit of the pair is undone, not its piece's.
TEST_F(PatternPropertyPage, UndoingAComboEditGivesEachTwinItsOwnValueBack)
{
    left.quadMode = true;
    right.quadMode = false;
    page.SetTargetElements({&left});
    OpenSection(page.GetMiscellaneousSection());
    auto* meshType = RowControl<VLComboBoxT<Pattern, int>>(page, QStringLiteral("Mesh Type"));
    ChooseComboItem(meshType->comboBox, 0);
    ChooseComboItem(meshType->comboBox, 1);
    EXPECT_TRUE(left.quadMode);
    EXPECT_TRUE(right.quadMode);
    editor->Undo();
    EXPECT_FALSE(left.quadMode);
    EXPECT_FALSE(right.quadMode);
    editor->Undo();
    EXPECT_TRUE(left.quadMode);
    EXPECT_FALSE(right.quadMode) << "the twin's own value";
    editor->Redo();
    EXPECT_FALSE(left.quadMode);
    EXPECT_FALSE(right.quadMode);
}

// Fabric, mesh type and fold: one step each, undone as the user expects; the fabric reaches the
// twin, and so does the mesh type, which asks for the cloth's rebuild. (The rename needs the main window: its test.)
TEST_F(PatternPropertyPage, FabricMeshTypeAndFoldAreOneStepEach)
{
    page.SetTargetElements({&left});
    OpenSection(page.GetFabricSection());
    OpenSection(page.GetMiscellaneousSection());
    QComboBox* fabrics = page.GetFabricSelector()->GetCombo();
    const auto& shown = Library::GetShownFabrics();
    ChooseComboItem(fabrics, int(std::find(shown.begin(), shown.end(), silk) - shown.begin()));
    EXPECT_EQ(left.GetFabric(), silk);
    EXPECT_EQ(right.GetFabric(), silk) << "the twin is cut from the same fabric";
    EXPECT_EQ(other.GetFabric(), denim);
    EXPECT_EQ(Steps(), 1);

    // The mesh type goes to the piece the page shows and to its twin, not to another piece that is
    // selected in the editor.
    left.Select();
    other.Select();
    auto* meshType = RowControl<VLComboBoxT<Pattern, int>>(page, QStringLiteral("Mesh Type"));
    ChooseComboItem(meshType->comboBox, 1);
    EXPECT_TRUE(left.quadMode);
    EXPECT_TRUE(right.quadMode) << "the twin is meshed the same way";
    EXPECT_FALSE(other.quadMode);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(TopSyncLevel(), 5);

    editor->Undo();
    EXPECT_FALSE(left.quadMode);
    editor->Undo();
    EXPECT_EQ(left.GetFabric(), denim);
    EXPECT_EQ(right.GetFabric(), denim);

    // The fold of an internal shape.
    SetFoldStrengthLevel(fold, 10);
    page.SetTargetElements({fold});
    auto* strength = RowControl<VLSpinSliderT<Shape2D, int>>(page, QStringLiteral("Fold Strength"));
    EXPECT_EQ(strength->spinBox->value(), 10);
    const int before = Steps();
    TypeAndCommit(strength->spinBox, QStringLiteral("40"));
    EXPECT_EQ(GetFoldStrengthLevel(fold), 40);
    EXPECT_EQ(Steps(), before + 1);
    editor->Undo();
    EXPECT_EQ(GetFoldStrengthLevel(fold), 10);
}

// 0 is refused; a value below 5 asks, NO takes it back, YES applies it as one rebuilding step; a
// silenced question applies at once; the shown value asks nothing.
TEST_F(PatternPropertyPage, TheParticleDistanceRefusesZeroAndAsksBeforeASlowValue)
{
    left.SetMeshResolution(20.f);
    right.SetMeshResolution(20.f);
    page.SetTargetElements({&left});
    QDoubleSpinBox* box = ParticleDistance()->spinBox;
    {
        VeliraTest::RecordingMessageBoxService boxes;
        TypeAndCommit(box, QStringLiteral("0"));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Input a value higher than 0."));
        EXPECT_DOUBLE_EQ(box->value(), 20.0);
        EXPECT_FLOAT_EQ(left.GetMeshResolution(), 20.f);
        EXPECT_EQ(Steps(), 0);

        TypeAndCommit(box, QStringLiteral("20"));
        EXPECT_EQ(boxes.shown.size(), 1u) << "the shown value asks nothing";
        EXPECT_EQ(Steps(), 0);

        TypeAndCommit(box, QStringLiteral("10"));
        EXPECT_FLOAT_EQ(left.GetMeshResolution(), 10.f);
        EXPECT_EQ(Steps(), 1);
    }
    {
        VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
        TypeAndCommit(box, QStringLiteral("4.5"));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().request.text,
                  QStringLiteral("Particle Distance is below 5mm. It slows down the simulation. Continue?"));
        EXPECT_EQ(boxes.shown.front().request.boxType, MessageBoxType::YesNoOnce);
        EXPECT_EQ(boxes.shown.front().request.key, QStringLiteral("ParticleDistance"));
        EXPECT_DOUBLE_EQ(box->value(), 10.0);
        EXPECT_FLOAT_EQ(left.GetMeshResolution(), 10.f);
        EXPECT_EQ(Steps(), 1);
    }
    {
        VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Yes);
        TypeAndCommit(box, QStringLiteral("4.5"));
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_FLOAT_EQ(left.GetMeshResolution(), 4.5f);
        EXPECT_FLOAT_EQ(right.GetMeshResolution(), 4.5f) << "the twin follows";
        EXPECT_EQ(Steps(), 2);
        EXPECT_EQ(TopSyncLevel(), 5);

        SetDoNotShowAgain(QStringLiteral("ParticleDistance"), true);
        TypeAndCommit(box, QStringLiteral("3"));
        EXPECT_EQ(boxes.shown.size(), 1u) << "silenced";
        EXPECT_FLOAT_EQ(left.GetMeshResolution(), 3.f);
        EXPECT_EQ(Steps(), 3);
    }
    editor->Undo();
    editor->Undo();
    EXPECT_FLOAT_EQ(left.GetMeshResolution(), 10.f);
}

// The wheel scrolls the page until the box took the focus, then steps the value by one notch each
// through the same checks; Escape brings every row back from the pieces.
TEST_F(PatternPropertyPage, TheParticleDistanceWheelAndEscape)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    left.SetMeshResolution(6.f);
    page.SetTargetElements({&left});
    page.resize(340, 480);
    QDoubleSpinBox* box = ParticleDistance()->spinBox;
    auto* scroll = page.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the column is longer than the page";
    WheelAsDelivered(box, -120);
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0) << "the page scrolled";
    EXPECT_DOUBLE_EQ(box->value(), 6.0);
    scroll->verticalScrollBar()->setValue(0);

    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    WheelAsDelivered(box, -120);
    EXPECT_FLOAT_EQ(left.GetMeshResolution(), 5.f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(boxes.shown.empty());
    WheelAsDelivered(box, -120);
    ASSERT_EQ(boxes.shown.size(), 1u) << "4 asks first";
    EXPECT_DOUBLE_EQ(box->value(), 5.0) << "NO keeps 5";
    EXPECT_FLOAT_EQ(left.GetMeshResolution(), 5.f);

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("300"));
    left.SetMeshResolution(8.f);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(box->value(), 8.0) << "the rows show the pieces again";
    EXPECT_EQ(Steps(), 1);
}

// The layer notice comes for a new layer other than 0, never for 0; the other rows write their
// values (shrinkage as percent, thickness in millimetres down to a tenth of the display unit); the
// pressure follows a drag live and records it at the release.
TEST_F(PatternPropertyPage, LayerShrinkageThicknessAndPressure)
{
    left.SetLayer(0);
    page.SetTargetElements({&left});
    auto* layer = RowControl<VLSpinboxT<Pattern, unsigned>>(page, QStringLiteral("Layer"));
    {
        VeliraTest::RecordingMessageBoxService boxes;
        TypeAndCommit(layer->spinBox, QStringLiteral("2"));
        EXPECT_EQ(left.Layer, 2);
        EXPECT_EQ(right.Layer, 0) << "the layer stays with the piece";
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().request.key, QStringLiteral("SetLayerMessage"));
        EXPECT_EQ(boxes.shown.front().request.boxType, MessageBoxType::InformationOnce);
        EXPECT_TRUE(boxes.shown.front().request.text.startsWith(QStringLiteral(
            "When Layer settings are applied to patterns, they will be indicated in fluorescent green.")));
        TypeAndCommit(layer->spinBox, QStringLiteral("0"));
        EXPECT_EQ(left.Layer, 0);
        EXPECT_EQ(boxes.shown.size(), 1u) << "back to 0 tells nothing";
    }
    EXPECT_EQ(Steps(), 2);

    TypeAndCommit(RowControl<Decimal>(page, QStringLiteral("Shrinkage Weft (%)"))->spinBox, QStringLiteral("95"));
    EXPECT_FLOAT_EQ(left.ShrinkageWeft, 0.95f);
    EXPECT_FLOAT_EQ(right.ShrinkageWeft, 0.95f);
    TypeAndCommit(RowControl<Decimal>(page, QStringLiteral("Shrinkage Warp (%)"))->spinBox, QStringLiteral("110"));
    EXPECT_FLOAT_EQ(left.ShrinkageWarp, 1.1f);
    TypeAndCommit(RowControl<Decimal>(page, QStringLiteral("Thickness - Simulation (mm)"))->spinBox,
                  QStringLiteral("1.5"));
    EXPECT_FLOAT_EQ(left.SimulationThickness, 1.5f);
    TypeAndCommit(RowControl<Decimal>(page, QStringLiteral("Thickness - Rendering (mm)"))->spinBox,
                  QStringLiteral("2.25"));
    EXPECT_FLOAT_EQ(left.VisualThickness, 2.25f);
    EXPECT_EQ(Steps(), 6);
    EXPECT_DOUBLE_EQ(RowControl<Decimal>(page, QStringLiteral("Thickness - Rendering (mm)"))->spinBox->minimum(), 0.1);

    // Pressure: dragged level by level, each written at once, one step at the release.
    auto* pressure = RowControl<VLDoubleSpinSliderT<Pattern, float>>(page, QStringLiteral("Pressure"));
    ASSERT_NE(pressure, nullptr);
    left.SetPressure(0.f);
    right.SetPressure(0.f);
    page.SetTargetElements({&left});
    QSlider* slider = pressure->hSlider;
    int livePressureSeen = 0;
    const std::vector<int> levels = DragSliderTo(slider, 30, [&](int level) {
        EXPECT_EQ(Steps(), 6) << "nothing recorded while dragging";
        if (level > 0 && left.Pressure > 0.f && right.Pressure == left.Pressure)
            ++livePressureSeen;
    });
    EXPECT_GE(levels.size(), 3u);
    EXPECT_GT(livePressureSeen, 0) << "the pieces followed the drag";
    const float dragged = left.Pressure;
    EXPECT_GT(dragged, 0.f);
    EXPECT_EQ(Steps(), 7);
    editor->Undo();
    EXPECT_FLOAT_EQ(left.Pressure, 0.f);
    EXPECT_FLOAT_EQ(right.Pressure, 0.f);
}

// In centimetres a tenth of the unit is 1 mm: the thickness rows accept values down to 0.01 mm.
TEST(PatternPropertyPageUnits, TheLeastThicknessFollowsTheDisplayUnit)
{
    const std::uint32_t unit = Library::GetState().lengthUnit;
    Library::GetState().lengthUnit = 3;
    PatternPropertyWidget page(nullptr);
    Library::GetState().lengthUnit = unit;
    EXPECT_DOUBLE_EQ(RowControl<Decimal>(page, QStringLiteral("Thickness - Simulation (mm)"))->spinBox->minimum(),
                     0.01);
}

// A switched-off part of the page is never built; a switched-on grain direction opens the fabric
// section and writes the piece's grain angle.
TEST(PatternPropertyPageSwitches, TheFeatureSwitchesDecideWhichRowsAreBuilt)
{
    ASSERT_TRUE(PlugIn::IsOn(PlugIn::kPressure));
    ASSERT_FALSE(PlugIn::IsOn(PlugIn::kGrainDirection));
    PlugIn::SetOn(PlugIn::kPressure, false);
    PlugIn::SetOn(PlugIn::kGrainDirection, true);
    PatternPropertyWidget page(nullptr);
    PlugIn::SetOn(PlugIn::kPressure, true);
    PlugIn::SetOn(PlugIn::kGrainDirection, false);
    for (QWidget* widget : page.findChildren<QWidget*>())
        EXPECT_EQ((dynamic_cast<VLDoubleSpinSliderT<Pattern, float>*>(widget)), nullptr) << "no pressure row";

    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}}};
    ShowActive(page, QSize(340, 760));
    page.SetTargetElements({&piece});
    auto* grain = RowControl<Decimal>(page, QStringLiteral("Grain Direction"));
    ASSERT_NE(grain, nullptr);
    EXPECT_TRUE(grain->isVisible()) << "the fabric section starts open";
    EXPECT_DOUBLE_EQ(grain->spinBox->minimum(), -360.0);
    TypeAndCommit(grain->spinBox, QStringLiteral("45"));
    EXPECT_FLOAT_EQ(piece.grainAngle, 45.f);
    Library::GetPatternEditor()->RemoveGarmentUndoRecords();
}
