/*
 * Builds and binds the property page for pattern pieces and the shapes inside them. The
 * constructor adds the sections from top to bottom; some plug-in rows stay null and are tested for
 * before use. SetTargetElements is the hub: it settles the target list, hands it to the registered
 * controls, then fills the length texts and sets the visibility that depends on the selection.
 * Edits that affect other rows return there through OnEditingFinished with the same targets. Keys
 * and wheel turns on the particle distance box are filtered here and go through
 * ApplyParticleDistance.
 */
#include "ui/properties/PatternPropertyWidget.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PieceNames.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/scene/Mesh2D.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/FabricLayerCheckbox.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/ShapeValueCollectors.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLCheckboxVT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinSliderT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLDoubleSpinboxVT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinSliderVT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PlugIn.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <limits>
#include <memory>
#include <set>
#include <type_traits>

using namespace Velira;

namespace {

using ShapeRows::CollectCurvatureValues;
using ShapeRows::CollectCurvedSideValues;
using ShapeRows::CollectDoubleSidedValues;
using ShapeRows::CollectElasticLineValues;
using ShapeRows::CollectFoldAngleValues;
using ShapeRows::CollectFoldStrengthValues;
using ShapeRows::CollectSeamTapingValues;
using ShapeRows::CollectSeamTapingWidthValues;
using ShapeRows::CollectStrengthValues;
using ShapeRows::HasSelectedLine;
using ShapeRows::IsInternalShape;
using ShapeRows::IsPatternOutline;
using ShapeRows::LengthText;

using PatternDecimal = VLDoubleSpinboxT<Pattern, float>;
using LayerBox = VLSpinboxT<Pattern, unsigned>;
using PatternShapeDecimal = VLDoubleSpinboxT<Shape2D, float>;

// "Total Length": an entered total gives every selected line one ratio. Its undo step keeps the
// ratio each line of the reached shapes had, not the total they added up to: putting the old total
// back would give all of them one ratio again, and lines of different ratios would lose theirs.
class SelectedLinesTotalLength final : public PatternShapeDecimal
{
public:
    // The getter casts const away because the length helper takes a plain pointer.
    SelectedLinesTotalLength(const QString& caption, QWidget* parent)
        : PatternShapeDecimal([](Shape2D& shape, float total) { SetSelectedLinesTotalLength(&shape, double(total)); },
                              [](const Shape2D& shape) {
                                  return static_cast<float>(GetSelectedLinesTotalLength(const_cast<Shape2D*>(&shape)));
                              },
                              true, caption, false, 0, parent)
    {}

    // A value committed in the box and one applied through ApplyIfDifferent are wrapped alike, so
    // both leave a record of the line ratios.
    void OnEditingFinished() override
    {
        RecordingLineRatios([this] { PatternShapeDecimal::OnEditingFinished(); });
    }
    void ApplyIfDifferent() override
    {
        RecordingLineRatios([this] { PatternShapeDecimal::ApplyIfDifferent(); });
    }

private:
    // Runs the given edit between two readings of the line ratios and pushes one undo step when
    // they differ. A shape whose two lines held 80 and 120 thus gets 80 and 120 back, not one
    // common ratio.
    template <typename Apply>
    void RecordingLineRatios(const Apply& apply)
    {
        // The shapes and their ratios are read before the edit, because afterwards the old ratios
        // are gone.
        const std::vector<Shape2D*> shapes = CollectShapesOfTotalLength();
        std::vector<std::vector<float>> before;
        for (const Shape2D* shape : shapes)
            before.push_back(GetLineRatios(*shape));
        apply();
        bool changed = false;
        // Whole ratio lists are compared, so an edit that ends in the same ratios on all collected
        // shapes pushes nothing.
        for (std::size_t i = 0; i < shapes.size(); ++i)
            changed = changed || GetLineRatios(*shapes[i]) != before[i];
        if (!changed)
            return;
        // The old ratios are moved into the record, so this has to come after the comparison that
        // still reads them.
        PushUndoRecord(std::make_unique<UnReSetParameter<Shape2D, std::vector<float>>>(
            GetUndoEditor(), shapes, std::move(before), [](const Shape2D& shape) { return GetLineRatios(shape); },
            [](Shape2D& shape, std::vector<float> ratios) { SetLineRatios(shape, ratios); }, 0));
    }
};

// The 2D editor's mode in which seam tapes are drawn and edited: their rows stay open in it.
constexpr int kSeamTapingEditMode = 43;

// Below this particle distance (mm) the simulation slows down enough to ask first.
constexpr double kSlowParticleDistance = 5.0;

// The layer box works with unsigned numbers while SetLayer takes a signed one. This function and
// SetLayerOf convert between the two, and values up to 2147483647 pass through unchanged.
unsigned LayerOf(const Pattern& pattern)
{
    return static_cast<unsigned>(pattern.Layer);
}

void SetLayerOf(Pattern& pattern, unsigned layer)
{
    pattern.SetLayer(static_cast<qint32>(layer));
}

// A range that moves the shown value reports it: unseen by the control, it writes nothing.
void SetBoxRange(PatternDecimal* control, int decimals, double minimum, double maximum)
{
    control->ConnectSignals(false);
    // The decimals come first because the spin box rounds its limits to them: a minimum of 0.01
    // set at one decimal would become 0.0.
    control->spinBox->setDecimals(decimals);
    control->spinBox->setRange(minimum, maximum);
    control->ConnectSignals(true);
}

// A decimal row of pattern pieces that takes 0: the shrinkage and thickness rows.
PatternDecimal* MakeDecimalRow(const QString& caption, PatternDecimal::Getter get, PatternDecimal::Setter set,
                               double minimum, double maximum, QWidget* parent)
{
    // The accessors are moved into the control, which keeps them for as long as the row exists.
    auto* control = new PatternDecimal(std::move(set), std::move(get), true, caption, parent);
    SetBoxRange(control, 2, minimum, maximum);
    return control;
}

} // namespace

// The order of the calls is the order of the sections on the page. AddMiscellaneousSection must
// also follow AddSimulationSection, because it links its count rows to the particle distance
// control made there.
PatternPropertyWidget::PatternPropertyWidget(QWidget* parent) : QWidget(parent)
{
    SetupPage();
    // Bound to Element and not to Pattern, so the name row also serves shapes that are no pattern
    // pieces.
    auto* name = new VLEditorT<Element, QString>(&Element::SetName, &Element::GetName, tr("Name"), contentWidget);
    // Every file the garment is written to holds the name as it is typed.
    name->refusal = &RefusedPieceName;
    AddPropertyItem(name, baseLayout, true);
    AddFoldSection();
    AddSelectedLineSection();
    AddSimulationSection();
    AddFabricSection();
    AddBondSkiveSection();
    AddArrangementSection();
    AddMiscellaneousSection();
    AddSpacerLayout(baseLayout);
    // The seam taping box exists only with its plug-in on, so the connection depends on it.
    if (seamTaping != nullptr)
        connect(seamTaping, &VLPropertyWidget::CheckTriggered, this,
                &PatternPropertyWidget::OnSeamTapingCheckBoxClicked);
}

PatternPropertyWidget::~PatternPropertyWidget()
{
    // The page filters the control's spin box: the filter goes first, so that no event of the box's
    // own teardown reaches the page, and the control goes while the page is still whole.
    if (particleDistance != nullptr)
        particleDistance->spinBox->removeEventFilter(this);
    // Deleting a QObject takes it out of its parent's child list, so contentWidget does not delete
    // the control a second time.
    delete particleDistance;
    // With the pointer null, eventFilter passes further events on to QWidget and does not touch
    // the deleted spin box.
    particleDistance = nullptr;
}

void PatternPropertyWidget::SetupPage()
{
    SetupBaseLayout(this, QStringLiteral("PatternProperty"), true);
    // The grid is added only if the base setup installed no layout, since a widget can hold just
    // one.
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // Until the particle distance box gains focus, wheel turns over it are left to the page.
    wheelArmed = false;
}

void PatternPropertyWidget::AddFoldSection()
{
    foldSection = AddLabelItem(tr("Fold"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    // The fold helpers take a plain Shape2D pointer, so the getter casts const away. The collector
    // is passed along for reading the values of the selection.
    auto* strength = new VLSpinSliderT<Shape2D, int>(
        [](Shape2D& shape, int level) { SetFoldStrengthLevel(&shape, level); },
        [](const Shape2D& shape) { return GetFoldStrengthLevel(const_cast<Shape2D*>(&shape)); },
        CollectFoldStrengthValues, tr("Fold Strength"), contentWidget);
    strength->SetRange(0, 100);
    // The slider works in whole degrees while the fold angle is set as a float, hence the
    // conversion in the setter.
    auto* angle = new VLSpinSliderT<Shape2D, int>(
        [](Shape2D& shape, int degrees) { SetFoldAngle(&shape, static_cast<float>(degrees)); },
        [](const Shape2D& shape) { return GetFoldAngle(const_cast<Shape2D*>(&shape)); }, CollectFoldAngleValues,
        tr("Fold Angle"), contentWidget);
    angle->SetRange(0, 360);
    auto* rendering = new VLCheckboxT<Shape2D, bool>(
        [](Shape2D& shape, bool on) { SetRenderFoldOfInternalShape(&shape, on); },
        [](const Shape2D& shape) { return shape.GetRenderFold(); }, tr("Fold Rendering"), contentWidget);
    AddSubPropertyItem(foldSection, strength, true);
    AddSubPropertyItem(foldSection, angle, true);
    AddSubPropertyItem(foldSection, rendering, true);
    foldSection->OpenSubItem();
}

void PatternPropertyWidget::AddSelectedLineSection()
{
    const QString unit = QStringLiteral(" (") + Library::GetUnitSuffix() + QStringLiteral(")");
    selectedLineSection = AddLabelItem(tr("Selected Line"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);

    // The lengths are texts the page fills itself; they are not bound like the controls.
    const auto addLength = [this](const QString& caption, VLPropertyItem** row) {
        auto* editor = new VLEditor(caption, contentWidget);
        editor->SetReadOnly();
        VLPropertyItem* item = AddSubPropertyItem(selectedLineSection, editor, false);
        // Only the two symmetric rows are handed back, because RefreshSelectedLineRows shows and
        // hides them; the other two stay visible with their section.
        if (row != nullptr)
            *row = item;
        return editor;
    };
    lineLength2D = addLength(tr("2D Line Length"), nullptr);
    symmetricLength2D = addLength(tr("    + Symmetric Line Length"), &symmetric2DRow);
    lineLength3D = addLength(tr("3D Line Length"), nullptr);
    symmetricLength3D = addLength(tr("    + Symmetric Line Length"), &symmetric3DRow);

    // One setter writes a single value to the shape and the other takes a list with a value per
    // line, so lines of one shape can keep different settings.
    elastic = new VLCheckboxVT<Shape2D, bool>(
        [](Shape2D& shape, bool on) { shape.SetElastic(on); }, [](Shape2D& shape) { return shape.GetElastic(); },
        [](Shape2D& shape, const std::vector<bool>& values) { shape.SetElasticPerLine(values); },
        CollectElasticLineValues<bool>, tr("Elastic"), contentWidget);
    elasticRow = AddSubPropertyItem(selectedLineSection, elastic, true);

    auto* strength = new VLSpinSliderVT<Shape2D, int>(
        [](Shape2D& shape, int level) { shape.SetStrength(level); }, [](Shape2D& shape) { return shape.GetStrength(); },
        [](Shape2D& shape, const std::vector<int>& values) { shape.SetStrengthPerLine(values); }, CollectStrengthValues,
        tr("Strength"), contentWidget);
    strength->SetRange(1, 100);
    // Placed under the elastic row, as are ratio, segment length and total length, so
    // SyncSubItemsWithCheck closes all four while the elastic box is unchecked.
    AddSubPropertyItem(elasticRow, strength, true);

    auto* ratio = new VLSpinSliderVT<Shape2D, int>(
        [](Shape2D& shape, int percent) { shape.SetRatio(percent); }, [](Shape2D& shape) { return shape.GetRatio(); },
        [](Shape2D& shape, const std::vector<int>& values) { shape.SetRatioPerLine(values); },
        CollectElasticLineValues<int>, tr("Ratio"), contentWidget);
    ratio->SetRange(0, 200);
    AddSubPropertyItem(elasticRow, ratio, true);

    auto* segmentLength = new VLDoubleSpinboxVT<Shape2D, float>(
        [](Shape2D& shape, float length) { shape.SetSegmentLength(length); },
        [](Shape2D& shape) { return shape.GetSegmentLength(); },
        [](Shape2D& shape, const std::vector<float>& values) { shape.SetSegmentLengthPerLine(values); },
        tr("Segment Length") + unit, contentWidget);
    // The same precaution as in SetBoxRange, which takes a pattern control and cannot be used for
    // this shape control.
    segmentLength->ConnectSignals(false);
    segmentLength->spinBox->setRange(0.0, double(std::numeric_limits<float>::max()));
    segmentLength->ConnectSignals(true);
    AddSubPropertyItem(elasticRow, segmentLength, true);

    // The elastic length of every selected line together: a new total scales the ratios of all of
    // them at once, so it is written once for the selection and never to the twins separately.
    auto* totalLength = new SelectedLinesTotalLength(tr("Total Length") + unit, contentWidget);
    totalLength->includeTwins = false;
    // Giving the box its range can move the value it shows; with the signals connected that could
    // be taken for an entered total.
    totalLength->ConnectSignals(false);
    totalLength->spinBox->setRange(0.0, double(std::numeric_limits<float>::max()));
    totalLength->ConnectSignals(true);
    AddSubPropertyItem(elasticRow, totalLength, true);

    // The tape box, its row, the width slider and the physical page are created together or not at
    // all. A null seamTapingRow therefore stands for all of them in OnSeamTapingCheckBoxClicked.
    if (PlugIn::IsOn(PlugIn::kSeamTaping)) {
        // Level 5: a tape changes the cloth built along the line.
        seamTaping = new VLCheckboxVT<Shape2D, bool>(
            [](Shape2D& shape, bool on) { shape.SetSeamTaping(on); },
            [](Shape2D& shape) { return shape.GetSeamTaping(); },
            [](Shape2D& shape, const std::vector<bool>& values) { shape.SetSeamTapingPerLine(values); },
            CollectSeamTapingValues, tr("Seam Taping"), contentWidget, true, 5);
        seamTapingRow = AddSubPropertyItem(selectedLineSection, seamTaping, true);
        auto* width = new VLSpinSliderVT<Shape2D, float>(
            [](Shape2D& shape, float millimetres) { shape.SetSeamTapingWidth(millimetres); },
            [](Shape2D& shape) { return shape.GetSeamTapingWidth(); },
            [](Shape2D& shape, const std::vector<float>& values) { shape.SetSeamTapingWidthPerLine(values); },
            CollectSeamTapingWidthValues, tr("Width (mm)"), contentWidget, true, 5);
        width->SetRange(1, 20);
        AddSubPropertyItem(seamTapingRow, width, true);
        // This page is added to the row directly and not as a property control.
        // OnSeamTapingCheckBoxClicked binds it to the fabrics of the tapes, while the controls
        // around it are bound to the selected shapes.
        seamTapingPhysical = new PagePhysical(contentWidget, 2);
        if (explicitSubItemMargins)
            seamTapingRow->AddSubItem(seamTapingPhysical, subItemLeftMargin, subItemRightMargin);
        else
            seamTapingRow->AddSubItem(seamTapingPhysical);
    }

    // The row is kept in a member because RefreshSelectedLineRows hides it for selections to which
    // a curved side does not apply.
    curvedSide = new VLCheckboxVT<Shape2D, bool>(
        [](Shape2D& shape, bool on) { shape.SetCurvedSideGeometry(on); },
        [](Shape2D& shape) { return shape.GetCurvedSideGeometry(); },
        [](Shape2D& shape, const std::vector<bool>& values) { shape.SetCurvedSideGeometryPerLine(values); },
        CollectCurvedSideValues, tr("Curved Side Geometry"), contentWidget, true, 5);
    curvedSideRow = AddSubPropertyItem(selectedLineSection, curvedSide, true);
    curvature = new VLSpinSliderVT<Shape2D, int>(
        [](Shape2D& shape, int percent) { shape.SetCurvature(percent); },
        [](Shape2D& shape) { return shape.GetCurvature(); },
        [](Shape2D& shape, const std::vector<int>& values) { shape.SetCurvaturePerLine(values); },
        CollectCurvatureValues, tr("Curvature (%)"), contentWidget, true, 5);
    curvature->SetRange(0, 100);
    // Curvature and double-sidedness hang under the curved side row and are closed with it while
    // its box is unchecked.
    AddSubPropertyItem(curvedSideRow, curvature, true);
    doubleSided = new VLCheckboxVT<Shape2D, bool>(
        [](Shape2D& shape, bool on) { shape.SetDoubleSided(on); },
        [](Shape2D& shape) { return shape.GetDoubleSided(); },
        [](Shape2D& shape, const std::vector<bool>& values) { shape.SetDoubleSidedPerLine(values); },
        CollectDoubleSidedValues, tr("Double Sided"), contentWidget, true, 5);
    AddSubPropertyItem(curvedSideRow, doubleSided, true);

    selectedLineSection->OpenSubItem();

    // A line given a curved side takes its curvature back: the row under the box shows it at once.
    connect(curvedSide, &VLPropertyWidget::CheckTriggered, this, &PatternPropertyWidget::OnEditingFinished);
    // The three elastic values depend on each other: an edit of one shows the others anew.
    connect(segmentLength, &VLPropertyWidget::vlEditingFinished, this, &PatternPropertyWidget::OnEditingFinished);
    // Unlike the two length boxes this slider is connected through editingFinished, but it ends in
    // the same rebinding of the page.
    connect(ratio, &VLPropertyWidget::editingFinished, this, &PatternPropertyWidget::OnEditingFinished);
    connect(totalLength, &VLPropertyWidget::vlEditingFinished, this, &PatternPropertyWidget::OnEditingFinished);
}

// Adds up the selected lines of the bound shapes and formats the sum. Two shapes with 120 and 80
// selected give 200 before formatting; targets that are no shapes are skipped, and without any
// shape the sum is 0.
QString PatternPropertyWidget::Get2DLineLengthText() const
{
    float sum = 0.f;
    for (Element* element : targetElements)
        if (const auto* shape = dynamic_cast<const Shape2D*>(element))
            sum += shape->GetSelectedLinesLength(false);
    return LengthText(sum);
}

// Differs from Get2DLineLengthText in the flag, which asks each shape for the symmetric length in
// place of its own.
QString PatternPropertyWidget::GetSymmetric2DLineLengthText() const
{
    float sum = 0.f;
    for (Element* element : targetElements)
        if (const auto* shape = dynamic_cast<const Shape2D*>(element))
            sum += shape->GetSelectedLinesLength(true);
    return LengthText(sum);
}

// Measures along the mesh and not along the drawn outline, so the result can change when a piece
// is meshed anew even though its 2D lines stay the same.
QString PatternPropertyWidget::Get3DLineLengthText() const
{
    float sum = 0.f;
    for (Element* element : targetElements)
        if (const auto* shape = dynamic_cast<const Shape2D*>(element))
            sum += shape->GetSelectedLinesMeshLength(false);
    return LengthText(sum);
}

// The mesh counterpart of the symmetric 2D length, again chosen by the flag.
QString PatternPropertyWidget::GetSymmetric3DLineLengthText() const
{
    float sum = 0.f;
    for (Element* element : targetElements)
        if (const auto* shape = dynamic_cast<const Shape2D*>(element))
            sum += shape->GetSelectedLinesMeshLength(true);
    return LengthText(sum);
}

// Fills the length texts, which no control does, and decides which line rows apply. It reads
// targetElements, so SetTargetElements must have stored the new list first.
void PatternPropertyWidget::RefreshSelectedLineRows()
{
    lineLength2D->SetText(Get2DLineLengthText());
    lineLength3D->SetText(Get3DLineLengthText());
    bool anyTwin = false;
    bool curvedSideApplies = false;
    for (Element* element : targetElements) {
        const auto* shape = dynamic_cast<const Shape2D*>(element);
        if (shape == nullptr)
            continue;
        // One shape with a twin is enough to show the symmetric rows for the whole selection.
        anyTwin = anyTwin || shape->GetTwin() != nullptr;
        // A curved side applies to a pattern outline or a hole, and only if that same shape has a
        // selected line; an outline without one and an internal shape that is no hole do not
        // count.
        curvedSideApplies =
            curvedSideApplies || ((IsPatternOutline(shape) || shape->m_IsHole) && HasSelectedLine(*shape));
    }
    // Without a twin the symmetric texts are left as they were, since their rows are hidden just
    // below.
    if (anyTwin) {
        symmetricLength2D->SetText(GetSymmetric2DLineLengthText());
        symmetricLength3D->SetText(GetSymmetric3DLineLengthText());
    }
    symmetric2DRow->setVisible(anyTwin);
    symmetric3DRow->setVisible(anyTwin);
    curvedSideRow->setVisible(curvedSideApplies);
}

// Decides whether the tape row is shown, gathers the tape fabrics for the physical page and opens
// or closes the sub-rows. It runs when the box is switched and at the end of each full binding, so
// it works from targetElements and takes no argument.
void PatternPropertyWidget::OnSeamTapingCheckBoxClicked()
{
    // The early return also covers seamTapingPhysical, which is created together with the row.
    if (!PlugIn::IsOn(PlugIn::kSeamTaping) || seamTapingRow == nullptr)
        return;
    // A pattern outline shows the row at once, while an internal shape does so only when it is a
    // hole.
    bool shown = false;
    for (Element* element : targetElements) {
        if (IsPatternOutline(element)) {
            shown = true;
        } else if (IsInternalShape(element)) {
            const auto* shape = dynamic_cast<const Shape2D*>(element);
            if (vlAssert(shape != nullptr, __FILE__, __LINE__) && shape->m_IsHole)
                shown = true;
        }
    }
    seamTapingRow->setVisible(shown);

    // The tapes of the selected taped lines, each followed by its mirrored line's tape.
    std::vector<Element*> tapes;
    for (Element* element : targetElements) {
        const auto* shape = dynamic_cast<const Shape2D*>(element);
        // The same kinds of shape as for the visibility above: pieces and holes can carry tapes,
        // other shapes are passed over.
        if (shape == nullptr || (dynamic_cast<const Pattern*>(shape) == nullptr && !shape->m_IsHole))
            continue;
        const auto* twin = dynamic_cast<const Shape2D*>(shape->GetTwin());
        // Line i of a shape belongs to line i of its twin, so the index is what pairs a tape with
        // its mirrored tape.
        for (std::size_t i = 0; i < shape->m_LineList.size(); ++i) {
            const Line* line = shape->m_LineList[i];
            // Selection is asked of the shape's own line alone; the mirrored line is included
            // without being selected itself.
            if (!line->IsSelected() || !line->m_SeamTaping)
                continue;
            // A taped line without a tape fabric adds nothing here, but its mirrored line is still
            // looked at.
            if (line->m_SeamTapeFabric != nullptr)
                tapes.push_back(line->m_SeamTapeFabric);
            // The bound keeps a twin with fewer lines from being read past its end.
            if (twin != nullptr && i < twin->m_LineList.size()) {
                const Line* mirrored = twin->m_LineList[i];
                if (mirrored->m_SeamTaping && mirrored->m_SeamTapeFabric != nullptr)
                    tapes.push_back(mirrored->m_SeamTapeFabric);
            }
        }
    }
    // Handed over even when empty, so the page is also told when the selection has no tapes left.
    seamTapingPhysical->SetTargetElements(tapes);

    // In the seam taping mode the sub-rows open whatever the box says; in other modes, or without
    // an editor, they follow the box.
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor != nullptr && editor->GetEditMode() == kSeamTapingEditMode)
        seamTapingRow->OpenSubItem();
    else
        SyncSubItemsWithCheck(seamTapingRow, seamTaping);
}

void PatternPropertyWidget::SetParticleDistanceAvailable(bool available)
{
    // The row is made by AddSimulationSection, so a call before that has no effect.
    if (particleDistanceRow == nullptr)
        return;
    // The refresh flag and the visibility change together, so a hidden row is not left marked for
    // refreshing.
    particleDistanceRow->refresh = available;
    particleDistanceRow->setVisible(available);
}

void PatternPropertyWidget::AddSimulationSection()
{
    simulationSection = AddLabelItem(tr("Simulation Properties"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);

    // Level 5: a new particle distance re-meshes the piece and recreates its cloth.
    particleDistance = new PatternDecimal(&Pattern::SetMeshResolution, &Pattern::GetMeshResolution, false,
                                          tr("Particle Distance (mm)"), true, 5, contentWidget);
    particleDistance->setObjectName(QStringLiteral("Particle Distance (mm)"));
    // One decimal and a range from 1 to 700. Typed text can still lie below the minimum until it
    // is committed, which ApplyParticleDistance takes into account.
    SetBoxRange(particleDistance, 1, 1, 700);
    // The filter lets the page see the keys, focus changes and wheel turns of the box before the
    // box does; eventFilter sorts them out.
    particleDistance->spinBox->installEventFilter(this);
    particleDistanceRow = AddSubPropertyItem(simulationSection, particleDistance, true);

    // A layer orders pieces against each other: it stays with the piece, not its twin.
    auto* layer = new LayerBox(SetLayerOf, LayerOf, tr("Layer"), contentWidget);
    layer->setObjectName(QStringLiteral("Layer"));
    layer->includeTwins = false;
    AddSubPropertyItem(simulationSection, layer, true);
    // The reminder about layers depends on the edited value, so it is tied to the end of the edit
    // and not to each step.
    connect(layer, &VLPropertyWidget::vlEditingFinished, this, &PatternPropertyWidget::OnEditingLayerDialog);

    const QString percent = QStringLiteral(" (%)");
    AddSubPropertyItem(simulationSection,
                       MakeDecimalRow(tr("Shrinkage Weft") + percent, &Pattern::GetShrinkageWeftPercent,
                                      &Pattern::SetShrinkageWeftPercent, 0.01, 1000, contentWidget),
                       true);
    AddSubPropertyItem(simulationSection,
                       MakeDecimalRow(tr("Shrinkage Warp") + percent, &Pattern::GetShrinkageWarpPercent,
                                      &Pattern::SetShrinkageWarpPercent, 0.01, 1000, contentWidget),
                       true);

    // Thicknesses stay in millimetres; only the least value follows the display unit, so that a
    // tenth of a unit can always be entered.
    const double leastThickness = 0.1 / double(Library::UnitToMillimeters(1.f));
    // The largest value that a float can take, since the thickness setters store floats.
    const double largest = double(std::numeric_limits<float>::max());
    AddSubPropertyItem(simulationSection,
                       MakeDecimalRow(
                           tr("Thickness - Simulation (mm)"),
                           [](const Pattern& pattern) { return pattern.SimulationThickness; },
                           &Pattern::SetSimulationThickness, leastThickness, largest, contentWidget),
                       true);
    AddSubPropertyItem(simulationSection,
                       MakeDecimalRow(
                           tr("Thickness - Rendering (mm)"),
                           [](const Pattern& pattern) { return pattern.VisualThickness; },
                           &Pattern::SetRenderingThickness, leastThickness, largest, contentWidget),
                       true);

    // The pressure row is built only with its plug-in on, and nothing else on the page refers to
    // it, so no member is kept.
    if (PlugIn::IsOn(PlugIn::kPressure)) {
        auto* pressure = new VLDoubleSpinSliderT<Pattern, float>(
            tr("Pressure"), QString(), contentWidget, [](const Pattern& pattern) { return pattern.Pressure; },
            &Pattern::SetPressure);
        pressure->SetLevelRange(-70, 70);
        pressure->hSlider->setPageStep(14);
        AddPlainSubPropertyItem(simulationSection, pressure);
    }
    simulationSection->OpenSubItem();
}

void PatternPropertyWidget::AddFabricSection()
{
    fabricSection = AddLabelItem(tr("Fabric"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    fabricSelector = new FabricSelectorWidget(contentWidget, ElementType::Fabric);
    // Like the length rows, the selector is added with false; SetTargetElements hands it the
    // targets by a call of its own.
    AddSubPropertyItem(fabricSection, fabricSelector, false);
    if (PlugIn::IsOn(PlugIn::kGrainDirection)) {
        auto* grain = new PatternDecimal([](Pattern& pattern, float degrees) { pattern.SetGrainDirection(degrees); },
                                         [](const Pattern& pattern) { return pattern.grainAngle; }, true,
                                         tr("Grain Direction"), contentWidget);
        // Both signs are accepted, so a direction can be entered as -90 as well as 270.
        SetBoxRange(grain, 2, -360, 360);
        AddSubPropertyItem(fabricSection, grain, true);
        fabricSection->OpenSubItem();
    }
}

void PatternPropertyWidget::AddBondSkiveSection()
{
    // The section pointer stays null when the plug-in is off, and the other bond and skive code
    // tests it before touching the rows.
    if (!PlugIn::IsOn(PlugIn::kBondSkive))
        return;
    bondSkiveSection = AddLabelItem(tr("Bond/Skive"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    // Level 5: a layer of its own changes the cloth the region is simulated with.
    auto* bondBox = new FabricLayerCheckbox(FabricLayerCheckbox::Kind::Bond, tr("Bond"), contentWidget);
    // Kept in a member as well as in the local variable: the member serves the refresh, the local
    // keeps the type that offers RebindPageOnSwitch.
    bond = bondBox;
    bondRow = AddSubPropertyItem(bondSkiveSection, bond, true);
    // Bound by RefreshBondSkiveRows to the layer fabrics of the regions, so it goes into the row
    // directly and not through AddSubPropertyItem.
    bondPhysical = new PagePhysical(contentWidget, PagePhysical::BondMode);
    if (explicitSubItemMargins)
        bondRow->AddSubItem(bondPhysical, subItemLeftMargin, subItemRightMargin);
    else
        bondRow->AddSubItem(bondPhysical);
    auto* skiveBox = new FabricLayerCheckbox(FabricLayerCheckbox::Kind::Skive, tr("Skive"), contentWidget);
    skive = skiveBox;
    skive->setFocusPolicy(Qt::ClickFocus);
    skiveRow = AddSubPropertyItem(bondSkiveSection, skive, true);
    skivePercent = new VLSpinSliderT<Shape2D, int>(
        [](Shape2D& shape, int percent) { SetSkivePercent(&shape, percent); },
        [](const Shape2D& shape) { return GetSkivePercent(const_cast<Shape2D*>(&shape)); }, tr("Percent"),
        contentWidget);
    skivePercent->SetRange(1, 100);
    AddSubPropertyItem(skiveRow, skivePercent, true);
    // Switching either box binds the page anew, so RefreshBondSkiveRows gathers the layers as they
    // are after the switch.
    for (FabricLayerCheckbox* box : {bondBox, skiveBox})
        box->RebindPageOnSwitch(this, [this] { OnEditingFinished(); });
}

// Finds the regions in the selection that can carry a layer of their own, gathers those layers and
// leaves showing the rows to ShowFabricLayerRows. It reads the two check boxes, so they must
// already be bound to the new targets.
void PatternPropertyWidget::RefreshBondSkiveRows()
{
    if (bondSkiveSection == nullptr)
        return;
    // A region is a closed shape that is no hole. The null test comes first, so the result of a
    // failed cast can be passed in directly.
    const auto counts = [](const Shape2D* shape) {
        return shape != nullptr && shape->m_LineList.IsClosed() && !shape->m_IsHole;
    };
    bool anyRegion = false;
    std::vector<Element*> layers;
    for (Element* element : targetElements) {
        const auto* shape = dynamic_cast<const Shape2D*>(element);
        if (!counts(shape))
            continue;
        // Set before the layer is looked up: a region without a layer still counts, which keeps
        // the box available for giving it one.
        anyRegion = true;
        if (Fabric* layer = shape->GetOwnFabric())
            layers.push_back(layer);
        // The mirrored region is edited with it: its layer shows as well.
        const auto* twin = dynamic_cast<const Shape2D*>(shape->GetTwin());
        // The twin has to pass the same test, and it adds its layer only if it has one.
        if (counts(twin))
            if (Fabric* layer = twin->GetOwnFabric())
                layers.push_back(layer);
    }
    ShowFabricLayerRows(anyRegion, bondRow, bond->IsChecked(), bondPhysical, layers, skiveRow, skive->IsChecked(),
                        skivePercent->ownerItem);
}

// The arrangement page sits in the section as a plain sub-item. SetTargetElements binds it
// separately, and only when the selection contains a pattern piece.
void PatternPropertyWidget::AddArrangementSection()
{
    arrangementSection = AddLabelItem(tr("Arrangement"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    arrangementPage = new ArrangementPropertyWidget(contentWidget);
    if (explicitSubItemMargins)
        arrangementSection->AddSubItem(arrangementPage, subItemLeftMargin, subItemRightMargin);
    else
        arrangementSection->AddSubItem(arrangementPage);
    arrangementSection->OpenSubItem();
}

void PatternPropertyWidget::AddMiscellaneousSection()
{
    miscellaneousSection = AddLabelItem(tr("Miscellaneous"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    // The mesh type takes effect when the cloth is rebuilt, which its level-5 undo step asks for. The
    // setter writes the piece it is given: the row reaches the selected pieces and their twins, and
    // undo and redo give each piece its own value back (written to the whole selection, the twin's
    // old value came last and undid the redo).
    auto* meshType = new VLComboBoxT<Pattern, int>([](Pattern& pattern, int type) { pattern.quadMode = type != 0; },
                                                   [](const Pattern& pattern) { return pattern.GetMeshType(); },
                                                   [](const Pattern&) { return Mesh2D::GetMeshTypeChoices(); },
                                                   tr("Mesh Type"), 5, contentWidget);
    // The new mesh changes what the count rows and the 3D line length read: the page shows them anew.
    meshType->pageToRefresh = this;
    AddSubPropertyItem(miscellaneousSection, meshType, true);
    // The two read-only rows differ only in caption and getter, so the loop builds both from pairs
    // of the two.
    for (const auto& [caption, text] : {std::pair{tr("Face Count"), &Pattern::GetFaceCountText},
                                        {tr("Vertex Count"), &Pattern::GetVertexCountText}}) {
        auto* display = new VLEditorT<Pattern, QString>(text, caption, contentWidget);
        // Counts to read, not values to edit: the caption keeps the colour of the rows beside it.
        display->editable = false;
        display->normalColorWhenReadOnly = true;
        AddSubPropertyItem(miscellaneousSection, display, true);
        // A new particle distance meshes the pieces anew as well: the counts follow it at once.
        if (particleDistance != nullptr)
            particleDistance->linkedControls.push_back(display);
    }
}

// Settles the list first, then binds the controls, and only after that sets what depends on them.
// The later steps read check boxes whose state comes from the binding, so they cannot be moved
// ahead of the loop.
void PatternPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    // An empty selection hides the page and drops the old targets, so a later refresh cannot reach
    // them.
    if (elements.empty()) {
        targetElements.clear();
        hide();
        return;
    }
    show();
    targetElements = SortedTargets(elements);
    // Selected fabrics are replaced by the shapes that use them, so the page edits pieces. If no
    // shape uses them, the fabrics stay as targets; they are no pieces, and the piece sections
    // below are then hidden.
    if (!targetElements.empty() && targetElements.front()->type == ElementType::Fabric) {
        std::vector<Fabric*> fabrics;
        for (Element* element : targetElements) {
            if (element->type != ElementType::Fabric)
                continue;
            auto* fabric = dynamic_cast<Fabric*>(element);
            if (vlAssert(fabric != nullptr, __FILE__, __LINE__))
                fabrics.push_back(fabric);
        }
        std::vector<FabricShape2D*> shapes;
        Library::CollectShapesUsingFabrics(fabrics, shapes);
        if (!shapes.empty())
            targetElements.assign(shapes.begin(), shapes.end());
    }
    // A copy: a control may bind the page again while it is handed the list.
    const std::vector<Element*> targets = targetElements;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targets);
    // The controls have received the list by now, but the sections and texts keep their earlier
    // state.
    if (targets.empty() || targets.front() == nullptr)
        return;

    RefreshSelectedLineRows();
    fabricSelector->SetTargetElements(targets);
    // The two flags are independent: a piece selected together with an internal shape shows the
    // piece sections and the fold section.
    bool anyPattern = false;
    bool anyInternalShape = false;
    for (Element* element : targets) {
        anyPattern = anyPattern || dynamic_cast<Pattern*>(element) != nullptr;
        anyInternalShape = anyInternalShape || IsInternalShape(element);
    }
    // These four sections make sense for pattern pieces only and are shown as soon as one target
    // is a piece.
    for (VLPropertyItem* section : {fabricSection, arrangementSection, simulationSection, miscellaneousSection})
        section->setVisible(anyPattern);
    // The arrangement page is left on its old binding while its section is hidden.
    if (anyPattern)
        arrangementPage->SetTargetElements(targets);
    foldSection->setVisible(anyInternalShape);
    // Called directly although it is also a slot: a new selection needs the same work as a switch
    // of the box.
    OnSeamTapingCheckBoxClicked();
    RefreshBondSkiveRows();
    // Unchecked headings keep their sub-rows closed.
    SyncSubItemsWithCheck(curvedSideRow, curvedSide);
    SyncSubItemsWithCheck(elasticRow, elastic);
    // The two rows exist only with the bond and skive section, so its pointer guards both.
    if (bondSkiveSection != nullptr) {
        SyncSubItemsWithCheck(bondRow, bond);
        SyncSubItemsWithCheck(skiveRow, skive);
    }
}

// SetTargetElements rewrites targetElements, so a reference to that member would change while it
// is being read; the copy prevents this.
void PatternPropertyWidget::OnEditingFinished()
{
    SetTargetElements(std::vector<Element*>(targetElements));
}

// Returning true keeps an event from the spin box, returning false lets the box handle it as
// usual.
bool PatternPropertyWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects, and those that arrive after the control is gone, take the normal
    // path.
    if (particleDistance == nullptr || watched != particleDistance->spinBox)
        return QWidget::eventFilter(watched, event);
    QDoubleSpinBox* box = particleDistance->spinBox;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Keyboard tracking is off: until the edit is committed this is the value before it.
        const double current = box->value();
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Binding the page again brings the stored value back into the box and discards the typed
        // text. The key stops here.
        if (key == Qt::Key_Escape) {
            OnEditingFinished();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bool isNumber = false;
            // Reads the text, since value() still holds the old number and would not show a typed
            // 0. The box's own locale is used, so 4,5 is read as 4.5 where the comma is the
            // decimal sign; text that is no number is left to the box.
            const double typed = box->locale().toDouble(box->text().trimmed(), &isNumber);
            // A refused value has put the box back: the control must not take that for the shown
            // value confirmed, which it would write into every bound pattern that holds another.
            if (isNumber && ApplyParticleDistance(particleDistance, typed, current))
                return true;
        }
        // Other keys, and an Enter whose value was not refused, go on to the spin box.
        return false;
    }
    // From here on the wheel changes the value, until the pointer leaves the box.
    case QEvent::FocusIn:
        // The control frames the box itself; the page only arms its wheel.
        wheelArmed = true;
        return false;
    // The wheel is disarmed even if the box keeps the focus, so scrolling the page later does not
    // change the value.
    case QEvent::Leave:
        wheelArmed = false;
        return false;
    // An armed box steps its value and accepts the event. Both cases return true, which keeps the
    // spin box's own stepping from running, so a turn cannot get round the question in
    // ApplyParticleDistance.
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheelArmed) {
            OnParticleDistanceWheel(wheel);
            wheel->accept();
        } else {
            // Not armed: the page under the box scrolls instead.
            wheel->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

// Turns a wheel movement into a new value and sends it down the same path as a typed one, so small
// distances ask here too.
void PatternPropertyWidget::OnParticleDistanceWheel(QWheelEvent* wheel)
{
    QDoubleSpinBox* box = particleDistance->spinBox;
    box->setFocus(Qt::MouseFocusReason);
    const QPoint delta = wheel->angleDelta();
    // Purely vertical turns count; a movement with a sideways part changes nothing.
    if (delta.y() != 0 && delta.x() == 0) {
        // The old value is taken as a float as well, so that a turn without a full notch gives two
        // equal numbers below. Comparing a float sum with the original double could differ by
        // rounding.
        const float current = float(box->value());
        // One notch is 120 units and the division drops the rest: 240 gives two steps, 60 gives
        // none. With a step of 1, a value of 20 and one notch forward give 21.
        const float stepped = current + float(box->singleStep()) * float(delta.y() / 120);
        // The result is not needed here, because the wheel event ends in this method whether or
        // not the value was refused.
        ApplyParticleDistance(particleDistance, double(stepped), double(current));
    }
    wheel->accept();
}

// Returns true only when a value was refused and the box was put back. False covers an unchanged
// value, an applied one and a missing control, and it lets an Enter key travel on to the box.
bool PatternPropertyWidget::ApplyParticleDistance(VLDoubleSpinboxT<Pattern, float>* control, double value,
                                                  double oldValue)
{
    if (control == nullptr)
        return false;
    QDoubleSpinBox* box = control->spinBox;
    // Confirming the shown value is not a refusal: false lets the box and its control treat the
    // key as a confirmation.
    if (value == oldValue) {
        box->setValue(oldValue);
        return false;
    }
    // Exactly 5 does not ask. Going from 20 to 10 ends here, while 3 goes on to the question.
    if (value >= kSlowParticleDistance) {
        // The control applies it, with undo, when the box reports the new value.
        box->setValue(value);
        return false;
    }
    // Blocks the box's signals until the method returns, so neither a focus change caused by a
    // message nor the setValue calls below are reported as an edit.
    const QSignalBlocker quiet(box);
    // Both a typed 0 and a wheel step of 1 down from 1 arrive here; the message appears and the
    // old value stays.
    if (value == 0.0) {
        ShowMessage(tr("Input a value higher than 0."));
        box->setValue(oldValue);
        return true;
    }
    const int answer = ShowMessageBoxOnce(tr("Particle Distance is below 5mm. It slows down the simulation. Continue?"),
                                          MessageBoxType::YesNoOnce, QStringLiteral("ParticleDistance"));
    // Any answer other than Yes counts as a refusal and restores the old value.
    if (answer != MessageBoxResult::Yes) {
        box->setValue(oldValue);
        return true;
    }
    // The box fits the value to its own limits and decimals: 0.5 becomes 1 and 4.26 becomes 4.3.
    box->setValue(value);
    // The box is silent at this point, so the control has to be told directly; otherwise the new
    // distance would be shown but not written to the patterns.
    control->OnEditingFinished();
    return false;
}

// Shows a reminder after a layer was set to something other than 0.
void PatternPropertyWidget::OnEditingLayerDialog()
{
    // sender() is valid only while a signal is being delivered, so a direct call finds no layer
    // box and returns.
    auto* layer = dynamic_cast<LayerBox*>(sender());
    if (layer == nullptr)
        return;
    // Nothing is shown for 0, the value the message asks to return to, or when the box still holds
    // its saved value: with 2 saved, confirming 2 stays silent and entering 3 brings the message.
    const int value = layer->spinBox->value();
    if (value == 0 || value == layer->GetEditState().savedValue)
        return;
    ShowMessageBoxOnce(tr("When Layer settings are applied to patterns, they will be indicated in fluorescent green. "
                          "Once the garments are draped in the desired order, please change the Layer values back "
                          "to 0 for stable Simulation. ") +
                           QStringLiteral("\n \n") +
                           tr(" (Once the desired Simulation has been achieved, returning the Layer values back to 0 "
                              "will not effect the drape of the garment.)"),
                       MessageBoxType::InformationOnce, QStringLiteral("SetLayerMessage"));
}
