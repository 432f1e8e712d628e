// The property dock: one page per kind of element, stacked so that exactly one shows, and the rule
// that turns the selection into the page to show and the elements it edits.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Measure.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonStyleBase.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "ui/properties/AvatarPropertyWidget.h"
#include "ui/properties/BastingPropertyWidget.h"
#include "ui/properties/ButtonPropertyWidget.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/PipingPropertyWidget.h"
#include "ui/properties/PrintTexturePropertyWidget.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/RenderPropertyWidget.h"
#include "ui/properties/SeamLineStitchWidget.h"
#include "ui/properties/ShapePropertyWidget.h"
#include "ui/properties/SimulationPropertyWidget.h"
#include "ui/properties/SketchPropertyWidget.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/views/AnimationEditor.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QEvent>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>

using namespace Velira;

namespace {

// The selection kinds of a shape of which only points, or lines, are selected.
constexpr int kSelectedPoints = 18;
constexpr int kSelectedLines = 19;

// The page of an element kind (the element type code; shapes by the kind of their selection).
int PageOfKind(const Element& first, int kind)
{
    switch (kind) {
    case ElementType::Plain:
        if (dynamic_cast<const SimulationProperties*>(&first) != nullptr)
            return VeliraRuzivodi::PropertyPageSimulation;
        if (dynamic_cast<const Measure*>(&first) != nullptr)
            return VeliraRuzivodi::PropertyPageGeneral;
        if (dynamic_cast<const RenderProperties*>(&first) != nullptr)
            return VeliraRuzivodi::PropertyPageRender;
        return VeliraRuzivodi::PropertyPageEmpty;
    case ElementType::PatternEditor:
    case ElementType::WindController:
    case ElementType::Light:
    case ElementType::Camera:
    case ElementType::SeamLinePair:
    case 26:
    case ElementType::Pan:
    case ElementType::Arrangement:
        return VeliraRuzivodi::PropertyPageGeneral;
    case ElementType::Transformer:
    case ElementType::Joint:
    case ElementType::MatShape:
    case ElementType::MatMesh:
        return VeliraRuzivodi::PropertyPageAvatar;
    // What of a piece is selected (internal shapes have their own page).
    case ElementType::PatternOutline:
    case ElementType::InternalShape:
    case kSelectedPoints:
    case kSelectedLines:
        return VeliraRuzivodi::PropertyPagePattern;
    case ElementType::PrintTexture:
        return VeliraRuzivodi::PropertyPagePrintTexture;
    case ElementType::ParametricLine:
        return VeliraRuzivodi::PropertyPageDecorStitch;
    case ElementType::SeamLineStitchPair:
        return VeliraRuzivodi::PropertyPageSeamLineStitch;
    case ElementType::TopStitchStyleProperty:
        return VeliraRuzivodi::PropertyPageTopStitchStyle;
    default:
        return VeliraRuzivodi::PropertyPageEmpty;
    }
}

// The pipings the pattern editor has selected, in its order.
std::vector<Element*> SelectedPipings()
{
    std::vector<Element*> pipings;
    if (const PatternEditor* editor = Library::GetPatternEditor())
        for (Piping* piping : editor->pipings)
            if (piping != nullptr && piping->IsSelected())
                pipings.push_back(piping);
    return pipings;
}

// Gives each widget made on the watched one the style sheet as soon as it is made, before it has
// children of its own. A style sheet set on a finished page restyles every widget on it, and the
// pages' rows have style sheets of their own, each of which restyles its row once more.
class StyleSheetForNewChildren : public QObject
{
public:
    StyleSheetForNewChildren(QWidget* watched, const QString& styleSheet) : watched(watched), styleSheet(styleSheet)
    {
        watched->installEventFilter(this);
    }
    ~StyleSheetForNewChildren() override { watched->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == watched && event->type() == QEvent::ChildAdded)
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->setStyleSheet(styleSheet);
        return false;
    }

private:
    QWidget* watched;
    QString styleSheet;
};

} // namespace

QString VeliraRuzivodi::PropertyPageStyleSheet()
{
    // Each placeholder takes one substitution of the lowest remaining number.
    return QStringLiteral("QWidget {background: %1;}QFrame#ScrollArea {border-left: 1px; border-right: 1px; "
                          "border-bottom: 1px; border-style: solid; border-color: %3;}")
        .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR)
        .arg(g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR);
}

void VeliraRuzivodi::CreatePropertyEditorDock()
{
    propertyEditorDock = NewSidePanel("Property Editor", tr("Property Editor"));
    // It can be floated, but neither closed nor dragged to another side.
    if (auto* close = propertyEditorDock->GetTitleBar()->findChild<QToolButton*>(QStringLiteral("CloseButton")))
        close->hide();
    propertyEditorDock->setFeatures(QDockWidget::DockWidgetFloatable);
    propertyEditorDock->setMinimumWidth(300);
    propertyEditorDock->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    auto* contents = new QWidget(propertyEditorDock);
    contents->setObjectName(QStringLiteral("PropertyEditorContents"));
    contents->setWindowFlags(contents->windowFlags() | Qt::FramelessWindowHint);
    propertyPageStack = new QStackedLayout(contents);
    const QString styleSheet = PropertyPageStyleSheet();
    StyleSheetForNewChildren pageStyle(contents, styleSheet);

    // The pages the start-up needs are built now; every other page is built the first time it is
    // asked for, in its place in the stack (until then an empty widget holds its index). Building
    // them all at once took most of the window's construction, and most sessions never show most
    // of them. A page is built once, hidden, and the selection decides which one shows.
    simulationPropertyWidget = new SimulationPropertyWidget(contents, this);
    connect(simulationPropertyWidget, &SimulationPropertyWidget::PresetNameApplied, this, [this](const QString& name) {
        if (auto* animation = findChild<AnimationEditor*>())
            animation->SetSimulationQuality(name);
    });
    propertyEditorWidget = new PropertyEditorWidget(contents);
    patternPropertyWidget = new PatternPropertyWidget(contents);
    QWidget* built[PropertyPageCount] = {};
    built[PropertyPagePattern] = patternPropertyWidget;
    // The page of shapes is built with the others; the page rule sends internal shapes to it.
    built[PropertyPageShape] = new ShapePropertyWidget(contents);
    built[PropertyPageSimulation] = simulationPropertyWidget;
    built[PropertyPageGeneral] = propertyEditorWidget;
    pendingPropertyPages[PropertyPageFabric] = [this, contents] {
        return fabricPropertyWidget = new FabricPropertyWidget(contents);
    };
    pendingPropertyPages[PropertyPageAvatar] = [this, contents] {
        return avatarPropertyWidget = new AvatarPropertyWidget(contents);
    };
    pendingPropertyPages[PropertyPageBasting] = [contents] { return new BastingPropertyWidget(contents); };
    pendingPropertyPages[PropertyPagePiping] = [contents] { return new PipingPropertyWidget(contents); };
    pendingPropertyPages[PropertyPagePrintTexture] = [contents] { return new PrintTexturePropertyWidget(contents); };
    pendingPropertyPages[PropertyPageRender] = [this, contents] { return new RenderPropertyWidget(contents, this); };
    pendingPropertyPages[PropertyPageTopStitchStyle] = [contents] {
        return new TopStitchStylePropertyWidget(contents);
    };
    pendingPropertyPages[PropertyPageSeamLineStitch] = [contents] { return new SeamLineStitchWidget(contents); };
    pendingPropertyPages[PropertyPageDecorStitch] = [contents] { return new DecorStitchWidget(contents); };
    pendingPropertyPages[PropertyPageButton] = [contents] { return new ButtonPropertyWidget(contents, true); };
    pendingPropertyPages[PropertyPageButtonHole] = [contents] { return new ButtonPropertyWidget(contents, false); };
    pendingPropertyPages[PropertyPageButtonStyle] = [contents] {
        return new ButtonStylePropertyWidget(contents, true);
    };
    pendingPropertyPages[PropertyPageButtonHoleStyle] = [contents] {
        return new ButtonStylePropertyWidget(contents, false);
    };
    pendingPropertyPages[PropertyPageSketch] = [contents] { return new SketchPropertyWidget(contents); };
    for (int index = 0; index < PropertyPageCount; ++index) {
        // The kinds whose page is not built yet keep their index with an empty widget, which has no
        // page part and so shows as the empty page.
        QWidget* page = built[index] != nullptr ? built[index] : new QWidget(contents);
        if (page->styleSheet() != styleSheet)
            page->setStyleSheet(styleSheet);
        page->hide();
        propertyPageStack->addWidget(page);
    }
    propertyPageStack->setCurrentIndex(PropertyPageEmpty);
    propertyEditorDock->setWidget(contents);
    addDockWidget(Qt::RightDockWidgetArea, propertyEditorDock);
}

void VeliraRuzivodi::ResetStitchPropertyPages()
{
    // A page not built yet makes its pictures when it is.
    if (auto* page = qobject_cast<TopStitchStylePropertyWidget*>(BuiltPropertyPage(PropertyPageTopStitchStyle)))
        for (int line = 0; line < TopStitchStylePropertyWidget::kLineCount; ++line)
            page->GetLinePage(line)->CreateStitchSnapshots();
}

QWidget* VeliraRuzivodi::GetPropertyPage(int index) const
{
    if (propertyPageStack == nullptr || index < 0 || index >= PropertyPageCount)
        return nullptr;
    if (std::function<QWidget*()> build = std::move(pendingPropertyPages[std::size_t(index)])) {
        pendingPropertyPages[std::size_t(index)] = nullptr;
        const QString styleSheet = PropertyPageStyleSheet();
        QWidget* page = nullptr;
        {
            StyleSheetForNewChildren pageStyle(propertyPageStack->parentWidget(), styleSheet);
            page = build();
        }
        if (page->styleSheet() != styleSheet)
            page->setStyleSheet(styleSheet);
        page->hide();
        // The page takes the place of the empty widget that held its index; the current page stays.
        const int current = propertyPageStack->currentIndex();
        QWidget* holder = propertyPageStack->widget(index);
        propertyPageStack->insertWidget(index, page);
        propertyPageStack->removeWidget(holder);
        delete holder;
        propertyPageStack->setCurrentIndex(current);
    }
    return propertyPageStack->widget(index);
}

QWidget* VeliraRuzivodi::BuiltPropertyPage(int index) const
{
    if (propertyPageStack == nullptr || index < 0 || index >= PropertyPageCount ||
        pendingPropertyPages[std::size_t(index)])
        return nullptr;
    return propertyPageStack->widget(index);
}

PropertyEditorUtil* VeliraRuzivodi::GetPropertyPageUtil(int index) const
{
    QWidget* page = index > PropertyPageEmpty ? GetPropertyPage(index) : nullptr;
    return page != nullptr ? static_cast<PropertyEditorUtil*>(page->qt_metacast("PropertyEditorUtil")) : nullptr;
}

int VeliraRuzivodi::GetCurrentPropertyPageIndex() const
{
    return propertyPageStack != nullptr ? propertyPageStack->currentIndex() : -1;
}

void VeliraRuzivodi::BindSimulationPage()
{
    if (simulationPropertyWidget == nullptr)
        return;
    simulationPropertyWidget->SetTargetElements({&Library::GetSimulationSettings()});
    // A page shows itself when bound; it stays on screen only as the dock's current page.
    if (GetCurrentPropertyPageIndex() != PropertyPageSimulation)
        simulationPropertyWidget->hide();
}

int VeliraRuzivodi::GetPropertyPageIndex(std::vector<Element*> elements)
{
    if (elements.empty() || elements.front() == nullptr)
        return PropertyPageEmpty;
    const int kind = GetSelectionPageKind(elements.front());
    // An internal shape has a page of its own, with its fold, its lines and its extra fabric. It is
    // not sent to the pattern page with the piece: that page always shows its Selected Line rows (2D
    // and 3D Line Length), so a side just offset into an internal line, the new line picked, would
    // still show what looks like the side's page, and the line's own length and fold rows would be
    // out of reach. The offset line is a closed band like any other closed internal shape, so no
    // kind of internal shape can be told apart to go to the pattern page instead.
    if (elements.front()->type == ElementType::InternalShape && kind != ElementType::Plain)
        return PropertyPageShape;
    return PageOfKind(*elements.front(), kind);
}

int VeliraRuzivodi::GetSelectionPageKind(Element* element)
{
    if (element == nullptr)
        return ElementType::Plain;
    auto* shape = dynamic_cast<Shape2D*>(element);
    if (shape == nullptr ||
        (element->type != ElementType::PatternOutline && element->type != ElementType::InternalShape))
        return element->type;
    if (!shape->IsSelected())
        return ElementType::Plain;
    // The whole outline, with every unlocked internal shape up to the first buttonhole.
    if (shape->IsWhollySelected(true))
        return ElementType::PatternOutline;
    // Otherwise the point and line last picked on the shape tell what of it is selected.
    const Point* point = shape->m_PickedPoint;
    const Line* line = shape->m_PickedLine;
    const bool pointSelected = point != nullptr && point->IsSelected();
    const bool lineSelected = line != nullptr && line->IsSelected();
    if (pointSelected && lineSelected)
        return kSelectedLines;
    if (lineSelected && line->HasSelectedControlPoint())
        return kSelectedLines;
    if (pointSelected)
        return shape->HasSelectedLine() ? kSelectedLines : kSelectedPoints;
    if (!lineSelected)
        return ElementType::InternalShape;
    return kSelectedLines;
}

void VeliraRuzivodi::ChangePropertyWidget(const std::vector<Element*>& elements, bool focus2D)
{
    // Entries of elements deleted meanwhile come as nulls: the first live element decides.
    std::vector<Element*> shown;
    for (Element* element : elements)
        if (element != nullptr)
            shown.push_back(element);
    // Placing patterns on fabric edits the fabric laid out, whatever was passed.
    if (GetPlayMode() == PlayModePlacementOnFabric) {
        shown.clear();
        if (PlacementOnFabricAction* tool = GetPlacementTool()) {
            const int index = tool->GetCurrentFabricIndex();
            if (index >= 0 && std::size_t(index) < Library::Fabrics().size() &&
                Library::Fabrics()[std::size_t(index)] != nullptr)
                shown.push_back(Library::Fabrics()[std::size_t(index)]);
        }
    }

    int page = PropertyPageEmpty;
    if (!shown.empty()) {
        Element* first = shown.front();
        if (dynamic_cast<Fabric*>(first) != nullptr) {
            page = PropertyPageFabric;
        } else if (GetPlayMode() == PlayModeSketch) {
            page = PropertyPageSketch;
        } else if (dynamic_cast<Piping*>(first) != nullptr) {
            page = PropertyPagePiping;
        } else if (auto* style = dynamic_cast<ButtonStyleBase*>(first)) {
            page = style->isButtonStyle ? PropertyPageButtonStyle : PropertyPageButtonHoleStyle;
        } else if (dynamic_cast<TopStitchStyleProperty*>(first) != nullptr) {
            page = PropertyPageTopStitchStyle;
        } else if (dynamic_cast<PipingPattern*>(first) != nullptr) {
            shown = SelectedPipings();
            page = shown.empty() ? PropertyPageEmpty : PropertyPagePiping;
        } else if (dynamic_cast<Basting*>(first) != nullptr) {
            page = PropertyPageBasting;
        } else if (dynamic_cast<ButtonHead*>(first) != nullptr) {
            page = PropertyPageButton;
        } else if (dynamic_cast<ButtonHole*>(first) != nullptr) {
            page = PropertyPageButtonHole;
        } else {
            page = GetPropertyPageIndex(shown);
        }
    }

    propertyPageElements.clear();
    propertyPageElementsSelected.clear();
    for (Element* element : shown) {
        propertyPageElements.emplace_back(element);
        propertyPageElementsSelected.push_back(element->IsSelected());
    }
    propertyPageFocus2D = focus2D;

    // A kind whose page is not built shows the empty page.
    PropertyEditorUtil* target = GetPropertyPageUtil(page);
    // Every other page hides; making a page current shows it (the empty one for nothing to edit).
    // The page that stays current is left on screen: hidden for a moment, it would hand the
    // keyboard of the row being edited to the next widget, and the next key would go there.
    const int current = target != nullptr ? page : int(PropertyPageEmpty);
    for (int index = PropertyPageEmpty + 1; index < PropertyPageCount; ++index)
        if (QWidget* built = BuiltPropertyPage(index); built != nullptr && index != current)
            built->hide();
    if (propertyPageStack != nullptr)
        propertyPageStack->setCurrentIndex(current);
    if (target != nullptr)
        target->SetTargetElements(shown);
}
