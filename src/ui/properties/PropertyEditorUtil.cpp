/*
 * Provides the layout, row building and selection binding that property pages share.
 * SetupBaseLayout has to run first, since it sets baseLayout and contentWidget, which the shorter
 * AddLabelItem forms rely on. Rows are then appended, and controls that can bind are collected in
 * registeredControls. SetTargetElements later sorts the selection and passes it to those controls
 * in the order they were registered. The two static helpers at the end show or hide dependent rows
 * according to check boxes.
 */
#include "ui/properties/PropertyEditorUtil.h"

#include "engine/core/Element.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>

#include <algorithm>

using namespace Velira;

namespace {

void SetPreferred(QWidget* widget)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A newly made policy has the height-for-width flag off, so the widget's own flag is carried
    // over; without this, a widget whose height depends on its width would lose that behaviour.
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
    widget->setMinimumSize(0, 0);
}

} // namespace

PropertyEditorUtil::~PropertyEditorUtil() = default;

void PropertyEditorUtil::SetupBaseLayout(QWidget* page, const QString& objectName, bool withScrollArea)
{
    if (page->objectName().isEmpty() && !objectName.isEmpty())
        page->setObjectName(objectName);
    page->resize(265, 10);
    page->setContextMenuPolicy(Qt::NoContextMenu);
    SetPreferred(page);
    // Created without a parent because its place depends on the branch: it becomes the page's own
    // layout or goes inside the scrolled column.
    baseLayout = new QVBoxLayout();
    baseLayout->setObjectName(QStringLiteral("BaseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    if (!withScrollArea) {
        page->setLayout(baseLayout);
        // contentWidget is the widget that actually holds the rows: the page here, the scroll
        // area's inner widget otherwise. Caption labels are parented to it.
        contentWidget = page;
        return;
    }
    // Constructing the layout with the page installs it there, so after this branch the page's
    // layout() is the horizontal one and not baseLayout.
    horizontalLayout = new QHBoxLayout(page);
    horizontalLayout->setObjectName(QStringLiteral("HorizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 1, 0, 1);
    scrollArea = new QScrollArea(page);
    scrollArea->setObjectName(QStringLiteral("ScrollArea"));
    scrollArea->setContextMenuPolicy(Qt::NoContextMenu);
    SetPreferred(scrollArea);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area resize the inner widget with its viewport, so the rows follow the
    // page's width instead of staying at the initial 265.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("ScrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 265, 10);
    SetPreferred(scrollAreaWidgetContents);
    verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout->setObjectName(QStringLiteral("VerticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(8, 0, 6, 0);
    verticalLayout->addLayout(baseLayout);
    // The inner widget gets its layout before it is handed over; QScrollArea does not show a
    // widget whose layout is added afterwards.
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayout->addWidget(scrollArea);
    contentWidget = scrollAreaWidgetContents;
}

void PropertyEditorUtil::AddSpacerLayout(QBoxLayout* layout)
{
    spacerLayout = new QVBoxLayout();
    spacerLayout->setObjectName(QStringLiteral("SpacerLayout"));
    spacerLayout->setSpacing(0);
    // No height of its own, but expanding vertically: it takes just the space the rows leave over.
    spacerItem = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    spacerLayout->addItem(spacerItem);
    if (layout != nullptr)
        layout->addLayout(spacerLayout);
}

void PropertyEditorUtil::AddWidgetToLayout(QWidget* widget, QBoxLayout* layout)
{
    // Without a layout the widget is left unplaced, and AddPropertyItem still returns its row for
    // the caller to place.
    if (layout == nullptr)
        return;
    auto* own = new QVBoxLayout();
    own->setSpacing(0);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(widget);
    layout->addLayout(own);
}

namespace {

// A row headed by the control; the control registers with the page when asked and able to bind.
VLPropertyItem* MakeRow(QWidget* control, bool registerControl, std::vector<VLSubPropertyItemT*>& registered)
{
    auto* row = new VLPropertyItem(control);
    row->AddItem(control);
    if (registerControl) {
        // The cast goes from the widget side of a control to its binding side, and gives null for
        // a plain widget such as a label.
        if (auto* binding = dynamic_cast<VLSubPropertyItemT*>(control))
            registered.push_back(binding);
    }
    return row;
}

} // namespace

VLPropertyItem* PropertyEditorUtil::AddPropertyItem(QWidget* control, QBoxLayout* layout, bool registerControl)
{
    VLPropertyItem* row = MakeRow(control, registerControl, registeredControls);
    AddWidgetToLayout(row, layout);
    return row;
}

VLPropertyItem* PropertyEditorUtil::AddSubPropertyItem(VLPropertyItem* parent, QWidget* control, bool registerControl)
{
    VLPropertyItem* row = MakeRow(control, registerControl, registeredControls);
    // Without a parent row the new row is returned unattached, but its control has already been
    // registered and will be bound with the page.
    if (parent == nullptr)
        return row;
    if (explicitSubItemMargins)
        parent->AddSubItem(row, subItemLeftMargin, subItemRightMargin);
    else
        parent->AddSubItem(row);
    return row;
}

VLPropertyItem* PropertyEditorUtil::AddPlainSubPropertyItem(VLPropertyItem* parent, QWidget* control)
{
    VLPropertyItem* row = AddSubPropertyItem(parent, control, true);
    // The icons are hidden once the row has been built and nested, so this is the last word on
    // them here.
    row->ui.lbClose->hide();
    row->ui.lbNone->hide();
    row->ui.lbOpen->hide();
    row->fixedHeader = true;
    return row;
}

VLPropertyItem* PropertyEditorUtil::AddLabelItem(const QString& text)
{
    return AddLabelItem(baseLayout, text, contentWidget, QString());
}

VLPropertyItem* PropertyEditorUtil::AddLabelItem(const QString& text, const QString& colour)
{
    return AddLabelItem(baseLayout, text, contentWidget, colour);
}

VLPropertyItem* PropertyEditorUtil::AddLabelItem(QBoxLayout* layout, const QString& text, QWidget* parent)
{
    return AddLabelItem(layout, text, parent, QString());
}

VLPropertyItem* PropertyEditorUtil::AddLabelItem(QBoxLayout* layout, const QString& text, QWidget* parent,
                                                 const QString& colour)
{
    auto* label = new QLabel(text, parent);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
    label->setSizePolicy(policy);
    label->setMinimumHeight(25);
    label->setMaximumHeight(25);
    label->setMaximumWidth(16777215);
    label->setAutoFillBackground(true);
    if (!colour.isEmpty())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    // The row has no head control: the label is added as plain content and nothing is registered
    // for binding.
    auto* row = new VLPropertyItem(nullptr);
    row->AddItem(label);
    AddWidgetToLayout(row, layout);
    return row;
}

// For example, ids 7, null, 3, 7 become 3, 7, and the element with id 3 supplies the value shown.
std::vector<Element*> PropertyEditorUtil::SortedTargets(const std::vector<Element*>& elements)
{
    std::vector<Element*> sorted;
    for (Element* element : elements) {
        if (element != nullptr)
            sorted.push_back(element);
    }
    // By id rather than by address: the control shows the first element's value, which must not
    // depend on where the elements happen to live in memory.
    std::sort(sorted.begin(), sorted.end(), [](const Element* a, const Element* b) { return a->id < b->id; });
    // std::unique drops only neighbouring repeats, so it depends on the sort above having brought
    // equal pointers together.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

void PropertyEditorUtil::SetTargetElements(const std::vector<Element*>& elements)
{
    // The stored selection is replaced even when the result is empty. The controls then keep their
    // earlier targets, so after such a call the two differ.
    targetElements = SortedTargets(elements);
    if (targetElements.empty())
        return;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);
}

// rememberedOpen is read but not changed here, so unchecking and checking again brings back the
// state the user left.
void PropertyEditorUtil::SyncSubItemsWithCheck(VLPropertyItem* row, VLSubPropertyItemT* check)
{
    if (row == nullptr || check == nullptr)
        return;
    if (check->IsChecked()) {
        if (row->rememberedOpen) {
            row->OpenSubItem();
        } else {
            row->ui.lbNone->hide();
            row->ShowSubItem(false);
        }
        return;
    }
    row->ui.lbNone->hide();
    row->ShowSubItem(false);
    // The arrows are hidden after ShowSubItem, which brings up the closed arrow; in the opposite
    // order that arrow would remain on the unchecked row.
    row->ui.lbClose->hide();
    row->ui.lbOpen->hide();
    row->ui.lbNone->show();
}

void PropertyEditorUtil::ShowFabricLayerRows(bool anyRegion, VLPropertyItem* layerRow, bool layerOn,
                                             PagePhysical* physical, const std::vector<Velira::Element*>& layers,
                                             VLPropertyItem* thinnerRow, bool thinnerOn, QWidget* percentRow)
{
    layerRow->setVisible(anyRegion);
    thinnerRow->setVisible(anyRegion);
    // The values need both a suitable region and the checked layer row. With the row checked but
    // no layers, the page is shown with its enabled state and binding unchanged.
    if (anyRegion && layerOn) {
        physical->show();
        if (!layers.empty()) {
            physical->setEnabled(true);
            physical->SetTargetElements(layers);
        }
    } else {
        physical->hide();
    }
    // The percent row follows both conditions as well: with anyRegion false it is hidden even
    // while thinnerOn is true.
    percentRow->setVisible(anyRegion && thinnerOn);
}
