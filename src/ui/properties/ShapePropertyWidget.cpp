#include "ui/properties/ShapePropertyWidget.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "ui/properties/FabricLayerCheckbox.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/ShapeValueCollectors.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLCheckboxVT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinSliderVT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PlugIn.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QGridLayout>

using namespace Velira;

ShapePropertyWidget::ShapePropertyWidget(QWidget* parent) : QWidget(parent)
{
    SetupPage();

    auto* name = new VLEditorT<Element, QString>(&Element::SetName, &Element::GetName, tr("Name"), contentWidget);
    AddPropertyItem(name, baseLayout, true);

    // The summed length of the selected lines is a text the page fills itself.
    lineLength = new VLEditor(tr("Line Length"), contentWidget);
    lineLength->SetReadOnly();
    auto* lengthRow = new VLPropertyItem(lineLength);
    lengthRow->AddItem(lineLength);
    AddWidgetToLayout(lengthRow, baseLayout);

    elastic = new VLCheckboxVT<Shape2D, bool>(
        [](Shape2D& shape, bool on) { shape.SetElastic(on); }, [](Shape2D& shape) { return shape.GetElastic(); },
        [](Shape2D& shape, const std::vector<bool>& values) { shape.SetElasticPerLine(values); },
        ShapeRows::CollectElasticLineValues<bool>, tr("Elastic"), contentWidget);
    elasticRow = AddPropertyItem(elastic, baseLayout, true);
    auto* strength = new VLSpinSliderVT<Shape2D, int>(
        [](Shape2D& shape, int level) { shape.SetStrength(level); }, [](Shape2D& shape) { return shape.GetStrength(); },
        [](Shape2D& shape, const std::vector<int>& values) { shape.SetStrengthPerLine(values); },
        ShapeRows::CollectStrengthValues, tr("Strength"), contentWidget);
    strength->SetRange(1, 100);
    AddSubPropertyItem(elasticRow, strength, true);
    auto* ratio = new VLSpinSliderVT<Shape2D, int>(
        [](Shape2D& shape, int percentValue) { shape.SetRatio(percentValue); },
        [](Shape2D& shape) { return shape.GetRatio(); },
        [](Shape2D& shape, const std::vector<int>& values) { shape.SetRatioPerLine(values); },
        ShapeRows::CollectElasticLineValues<int>, tr("Ratio"), contentWidget);
    ratio->SetRange(0, 200);
    AddSubPropertyItem(elasticRow, ratio, true);

    foldRow = AddLabelItem(tr("Fold"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);

    if (PlugIn::IsOn(PlugIn::kSeamTaping)) {
        // Level 5: a tape changes the cloth built along the line.
        seamTaping = new VLCheckboxVT<Shape2D, bool>(
            [](Shape2D& shape, bool on) { shape.SetSeamTaping(on); },
            [](Shape2D& shape) { return shape.GetSeamTaping(); },
            [](Shape2D& shape, const std::vector<bool>& values) { shape.SetSeamTapingPerLine(values); },
            ShapeRows::CollectSeamTapingValues, tr("Seam Taping"), contentWidget, true, 5);
        seamTapingRow = AddPropertyItem(seamTaping, baseLayout, true);
        auto* width = new VLSpinSliderVT<Shape2D, float>(
            [](Shape2D& shape, float millimetres) { shape.SetSeamTapingWidth(millimetres); },
            [](Shape2D& shape) { return shape.GetSeamTapingWidth(); },
            [](Shape2D& shape, const std::vector<float>& values) { shape.SetSeamTapingWidthPerLine(values); },
            ShapeRows::CollectSeamTapingWidthValues, tr("Width (mm)"), contentWidget, true, 5);
        width->SetRange(0, 20);
        AddSubPropertyItem(seamTapingRow, width, true);
        // The row shows the tape fabric's stretch step, the value the shape's accessors exchange.
        auto* stretch = new VLSpinSliderVT<Shape2D, float>(
            [](Shape2D& shape, float level) { shape.SetSeamTapingStretch(level); },
            [](Shape2D& shape) { return shape.GetSeamTapingStretch(); },
            [](Shape2D& shape, const std::vector<float>& values) { shape.SetSeamTapingStretchPerLine(values); },
            ShapeRows::CollectSeamTapingStretchValues, tr("Stretch (g/s^2)"), contentWidget, true, 0);
        stretch->SetRange(0, 10000000);
        AddSubPropertyItem(seamTapingRow, stretch, true);
    }

    // Level 5: curved sides are built into the cloth.
    curvedSide = new VLCheckboxVT<Shape2D, bool>(
        [](Shape2D& shape, bool on) { shape.SetCurvedSideGeometry(on); },
        [](Shape2D& shape) { return shape.GetCurvedSideGeometry(); },
        [](Shape2D& shape, const std::vector<bool>& values) { shape.SetCurvedSideGeometryPerLine(values); },
        ShapeRows::CollectCurvedSideValues, tr("Curved Side Geometry"), contentWidget, true, 5);
    curvedSideRow = AddPropertyItem(curvedSide, baseLayout, true);
    curvature = new VLSpinSliderVT<Shape2D, int>(
        [](Shape2D& shape, int percentValue) { shape.SetCurvature(percentValue); },
        [](Shape2D& shape) { return shape.GetCurvature(); },
        [](Shape2D& shape, const std::vector<int>& values) { shape.SetCurvaturePerLine(values); },
        ShapeRows::CollectCurvatureValues, tr("Curvature (%)"), contentWidget, true, 5);
    curvature->SetRange(0, 100);
    AddSubPropertyItem(curvedSideRow, curvature, true);
    doubleSided = new VLCheckboxVT<Shape2D, bool>(
        [](Shape2D& shape, bool on) { shape.SetDoubleSided(on); },
        [](Shape2D& shape) { return shape.GetDoubleSided(); },
        [](Shape2D& shape, const std::vector<bool>& values) { shape.SetDoubleSidedPerLine(values); },
        ShapeRows::CollectDoubleSidedValues, tr("Double Sided"), contentWidget, true, 5);
    AddSubPropertyItem(curvedSideRow, doubleSided, true);

    if (PlugIn::IsOn(PlugIn::kBondSkive)) {
        auto* overBox =
            new FabricLayerCheckbox(FabricLayerCheckbox::Kind::Bond, QStringLiteral("Put Fabric Over"), contentWidget);
        putFabricOver = overBox;
        putFabricOverRow = AddPropertyItem(putFabricOver, baseLayout, true);
        physicalPage = new PagePhysical(contentWidget, PagePhysical::BondMode);
        if (explicitSubItemMargins)
            putFabricOverRow->AddSubItem(physicalPage, subItemLeftMargin, subItemRightMargin);
        else
            putFabricOverRow->AddSubItem(physicalPage);
        auto* offBox = new FabricLayerCheckbox(FabricLayerCheckbox::Kind::Skive, QStringLiteral("Shave Fabric Off"),
                                               contentWidget);
        shaveFabricOff = offBox;
        shaveFabricOffRow = AddPropertyItem(shaveFabricOff, baseLayout, true);
        percent = new VLSpinSliderT<Shape2D, int>(
            [](Shape2D& shape, int value) { SetSkivePercent(&shape, value); },
            [](const Shape2D& shape) { return GetSkivePercent(const_cast<Shape2D*>(&shape)); },
            QStringLiteral("Percent"), contentWidget);
        percent->SetRange(10, 100);
        AddSubPropertyItem(shaveFabricOffRow, percent, true);
        for (FabricLayerCheckbox* box : {overBox, offBox})
            box->RebindPageOnSwitch(this, [this] { OnEditingFinished(); });
    }

    auto* foldStrength = new VLSpinSliderT<Shape2D, int>(
        [](Shape2D& shape, int level) { SetFoldStrengthLevel(&shape, level); },
        [](const Shape2D& shape) { return GetFoldStrengthLevel(const_cast<Shape2D*>(&shape)); },
        ShapeRows::CollectFoldStrengthValues, tr("Fold Strength"), contentWidget);
    foldStrength->SetRange(0, 100);
    AddSubPropertyItem(foldRow, foldStrength, true);
    auto* foldAngle = new VLSpinSliderT<Shape2D, int>(
        [](Shape2D& shape, int degrees) { SetFoldAngle(&shape, static_cast<float>(degrees)); },
        [](const Shape2D& shape) { return GetFoldAngle(const_cast<Shape2D*>(&shape)); },
        ShapeRows::CollectFoldAngleValues, tr("Fold Angle"), contentWidget);
    foldAngle->SetRange(0, 360);
    AddSubPropertyItem(foldRow, foldAngle, true);
    // On this page the flag reaches any shape, not only internal shapes.
    auto* foldRendering = new VLCheckboxT<Shape2D, bool>([](Shape2D& shape, bool on) { SetRenderFold(&shape, on); },
                                                         [](const Shape2D& shape) { return shape.GetRenderFold(); },
                                                         tr("Fold Rendering"), contentWidget);
    AddSubPropertyItem(foldRow, foldRendering, true);
    foldRow->OpenSubItem();

    AddSpacerLayout(baseLayout);

    // A new ratio changes the lengths the other rows show.
    connect(ratio, &VLPropertyWidget::editingFinished, this, &ShapePropertyWidget::OnEditingFinished);
    // A line given a curved side takes its curvature back: the row under the box shows it at once.
    connect(curvedSide, &VLPropertyWidget::CheckTriggered, this, &ShapePropertyWidget::OnEditingFinished);
}

ShapePropertyWidget::~ShapePropertyWidget() = default;

void ShapePropertyWidget::SetupPage()
{
    SetupBaseLayout(this, QStringLiteral("ShapePropertyWidget"), true);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
}

void ShapePropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    if (elements.empty()) {
        targetElements.clear();
        hide();
        return;
    }
    show();
    targetElements = SortedTargets(elements);
    // A copy: a control may bind the page again while it is handed the list.
    const std::vector<Element*> targets = targetElements;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targets);
    RefreshGroups();
}

void ShapePropertyWidget::RefreshGroups()
{
    const std::vector<Element*>& targets = targetElements;
    bool anyInternalShape = false;
    bool seamTapingApplies = false;
    for (Element* element : targets) {
        anyInternalShape = anyInternalShape || ShapeRows::IsInternalShape(element);
        if (ShapeRows::IsPatternOutline(element)) {
            seamTapingApplies = true;
        } else if (ShapeRows::IsInternalShape(element)) {
            const auto* shape = dynamic_cast<const Shape2D*>(element);
            if (vlAssert(shape != nullptr, __FILE__, __LINE__) && shape->m_IsHole)
                seamTapingApplies = true;
        }
    }
    foldRow->setVisible(anyInternalShape);
    if (seamTapingRow != nullptr)
        seamTapingRow->setVisible(seamTapingApplies);

    if (putFabricOverRow != nullptr) {
        // The extra layer belongs to closed regions inside a piece that are no holes.
        bool anyRegion = false;
        std::vector<Element*> layers;
        for (Element* element : targets) {
            auto* shape = dynamic_cast<Shape2D*>(element);
            if (shape == nullptr || ShapeRows::IsPatternOutline(element) || !shape->m_LineList.IsClosed() ||
                shape->m_IsHole)
                continue;
            anyRegion = true;
            if (Fabric* layer = shape->GetOwnFabric())
                layers.push_back(layer);
        }
        ShowFabricLayerRows(anyRegion, putFabricOverRow, putFabricOver->IsChecked(), physicalPage, layers,
                            shaveFabricOffRow, shaveFabricOff->IsChecked(), percent);
    }

    if (targets.empty() || targets.front() == nullptr)
        return;
    float millimetres = 0.f;
    bool curvedSideApplies = false;
    for (Element* element : targets) {
        const auto* shape = dynamic_cast<const Shape2D*>(element);
        if (shape == nullptr)
            continue;
        millimetres += shape->GetSelectedLinesLength(false);
        curvedSideApplies = curvedSideApplies || ((ShapeRows::IsPatternOutline(shape) || shape->m_IsHole) &&
                                                  ShapeRows::HasSelectedLine(*shape));
    }
    lineLength->SetText(ShapeRows::LengthText(millimetres));
    curvedSideRow->setVisible(curvedSideApplies);

    // Unchecked headers keep their sub-rows closed.
    SyncSubItemsWithCheck(curvedSideRow, curvedSide);
    SyncSubItemsWithCheck(elasticRow, elastic);
    SyncSubItemsWithCheck(seamTapingRow, seamTaping);
    SyncSubItemsWithCheck(putFabricOverRow, putFabricOver);
    SyncSubItemsWithCheck(shaveFabricOffRow, shaveFabricOff);
}

void ShapePropertyWidget::OnEditingFinished()
{
    SetTargetElements(std::vector<Element*>(targetElements));
}
