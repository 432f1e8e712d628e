/*
 * Shows one element's material in one colorway as a framed picture and turns a press on it into a
 * selection plus a colorway switch. The element is held by id and looked up anew for each use, so
 * one that is gone comes back as null instead of a dangling pointer. Refresh draws what
 * GetShownMaterial finds and sets the border from the selection and the current colorway. A press
 * on the label passes through eventFilter to SelectItem, which changes both and then has the main
 * frame redraw.
 */
#include "ui/properties/ColorwayItemWidget.h"
#include "ui/properties/ColorwayListItemWidget.h"

#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleBase.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Material2DList.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/Swatches.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace {

// The colorway face sets of an element: a fabric's own, a graphic's fabric's, a buttonhole style's
// hole graphic's and a button style's fabric's; none for the others.
const Material2DList* ColorwaySetsOf(Element* element)
{
    if (auto* shape = dynamic_cast<FabricShape2D*>(element))
        return shape->hasNoFabric ? nullptr : shape->GetFabric();
    // Tested before ButtonStyleBase, so an object that is both kinds takes this branch; without a
    // printTexture it has no sets.
    if (auto* hole = dynamic_cast<ButtonHoleStyle*>(element))
        return hole->printTexture != nullptr ? hole->GetFabric() : nullptr;
    // The cast gives null both for a style without a fabric and for one whose fabric is not a
    // Fabric.
    if (auto* style = dynamic_cast<ButtonStyleBase*>(element))
        return dynamic_cast<Fabric*>(style->fabric);
    return dynamic_cast<Material2DList*>(element);
}

} // namespace

ColorwayItemWidget::ColorwayItemWidget(ColorwayListItemWidget* ownerColumn, QWidget* mainWindowWidget, std::uint32_t id,
                                       int width, int colorway, int stitch)
    : QWidget(ownerColumn), owner(ownerColumn), mainWindow(mainWindowWidget), elementId(id), colorwayIndex(colorway),
      stitchIndex(stitch), itemWidth(width)
{
    setObjectName(QStringLiteral("ColorwayItemWidget"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 5, 0, 0);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(40);
    label->setMaximumHeight(40);
    verticalLayout->addWidget(label);
    outer->addLayout(verticalLayout, 0, 0);
    // The rule names this widget's object name, so the transparent background stays off the label;
    // the name set above must match it.
    setStyleSheet(QStringLiteral("QWidget#ColorwayItemWidget {background: transparent;}"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Needs label and verticalLayout, so it runs after they are built; adjustSize then takes the
    // picture into account.
    Refresh();
    adjustSize();
    // A press on the picture reaches the label first, so the label is watched rather than this
    // widget.
    label->installEventFilter(this);
}

Element* ColorwayItemWidget::GetElement() const
{
    return ElementIdMap::Find(elementId);
}

Material* ColorwayItemWidget::GetShownMaterial() const
{
    Element* element = GetElement();
    if (element == nullptr)
        return nullptr;
    const Material2D* sets = nullptr;
    // The stitch index only has a meaning for a topstitch style, so that kind is sorted out before
    // the general sets.
    if (auto* style = dynamic_cast<TopStitchStyleProperty*>(element)) {
        // A line that has no set for the colorway (yet) shows no picture.
        const StitchProperty* line =
            style->stitchDefinition != nullptr ? style->stitchDefinition->GetStitchProperty(stitchIndex) : nullptr;
        if (line != nullptr && colorwayIndex >= 0 && colorwayIndex < line->GetColorwayEntryCount())
            sets = style->GetStitchMaterial2D(stitchIndex, colorwayIndex);
    } else if (const Material2DList* list = ColorwaySetsOf(element)) {
        // With 3 entries the valid indices are 0 to 2; for index 3 no set is looked up.
        if (colorwayIndex >= 0 && colorwayIndex < list->GetColorwayEntryCount())
            sets = list->GetMaterial2D(colorwayIndex);
    }
    // A set that was found decides alone: if its front is null, the result is null and the
    // fallback below is not tried.
    if (sets != nullptr)
        return sets->m_Front;
    // A style without sets of its own shows its one material.
    return dynamic_cast<ButtonStyleBase*>(element) != nullptr ? element->GetMaterial(0) : nullptr;
}

void ColorwayItemWidget::Refresh()
{
    Element* element = GetElement();
    // The editor rebuilds its columns whenever an element goes; an item that outlived its element
    // until then shows nothing.
    if (element == nullptr) {
        label->clear();
        return;
    }
    // The material's swatch comes first; a button style's stored thumbnail only stands in when the
    // swatch is null.
    QPixmap picture = MaterialSwatch(GetShownMaterial());
    if (auto* style = dynamic_cast<ButtonStyleBase*>(element);
        picture.isNull() && style != nullptr && !style->thumbnail.isNull())
        picture = QPixmap::fromImage(style->thumbnail);
    if (!picture.isNull()) {
        label->setPixmap(picture.scaled(itemWidth, 50, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        label->resize(itemWidth, 50);
        verticalLayout->addWidget(label);
    }
    // A selected element has an item in each column that shows it, so the colorway is tested too:
    // with colorway 1 current, its item in column 1 gets 3 pixels and the one in column 0 gets 1.
    const bool marked = element->IsSelected() && colorwayIndex == IMaterialLibrary::Get().GetCurrentColorwayIndex();
    label->setStyleSheet(QStringLiteral("QLabel#label {border: %1px solid %2}")
                             .arg(marked ? 3 : 1)
                             .arg(g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
}

bool ColorwayItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label && event->type() == QEvent::MouseButtonPress)
        SelectItem();
    // The press is not consumed, so the label still gets it, and it can travel on up to the
    // column, where it may begin a drag.
    return false;
}

void ColorwayItemWidget::SelectItem()
{
    if (mainWindow == nullptr)
        return;
    Element* element = GetElement();
    if (element == nullptr)
        return;
    // Must be taken before DeselectAll, since it is both the undo state and the base of the
    // comparison below.
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    element->Select();
    SelectionList after;
    Library::CollectSelectedElements(after);

    // Read before either branch switches the colorway, because the undo step needs the old index.
    const int previous = IMaterialLibrary::Get().GetCurrentColorwayIndex();
    if (IsSameSelection(before, after)) {
        if (colorwayIndex != previous)
            Library::SetCurrentColorway(colorwayIndex, true, true);
    } else {
        // The step pushed below carries the previous index itself, hence false here where the
        // branch above passes true.
        if (colorwayIndex != previous)
            Library::SetCurrentColorway(colorwayIndex, false, true);
        // The two lists are moved into the step, so nothing after this may read them. Without an
        // editor the selection still changes but no step is pushed.
        if (PatternEditor* editor = Library::GetPatternEditor())
            editor->PushBackUndoStack(
                std::make_unique<UnReSelectionSetColorway>(editor, std::move(before), std::move(after), previous));
    }
    // Comes last so that the page, the views and the colorway editor are brought up to date with
    // the new selection and colorway.
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        frame->ShowPropertyPageFor(element);
        frame->Redraw2DView();
        frame->Redraw3DView();
        frame->RefreshColorwayEditor(true);
    }
}
