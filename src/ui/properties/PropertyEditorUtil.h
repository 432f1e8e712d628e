#pragma once

#include "engine/core/LiveElementList.h"

#include <QtCore/QString>

#include <set>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class PagePhysical;
class QWidget;
class VLPropertyItem;
class VLSubPropertyItemT;

namespace Velira {
class Element;
}

// Sorts the pointers by address and drops repeats.
template <typename P>
void SortUniquePointers(std::vector<P*>& pointers)
{
    const std::set<P*> ordered(pointers.begin(), pointers.end());
    pointers.assign(ordered.begin(), ordered.end());
}
// A page's selection sorted the same way.
inline void SortUniquePointers(Velira::LiveElementList& elements)
{
    std::vector<Velira::Element*> sorted = elements;
    SortUniquePointers(sorted);
    elements = sorted;
}

// The part every property page shares: its column of rows (inside a frameless scroll area or as the
// page's own layout), the rows it adds to it and the controls it registered, which it binds to the
// page's selection together. The page owns its layouts, labels and rows through Qt's parent chain;
// the selection belongs to the model.
class PropertyEditorUtil
{
public:
    PropertyEditorUtil() = default;
    virtual ~PropertyEditorUtil();
    PropertyEditorUtil(const PropertyEditorUtil&) = delete;
    PropertyEditorUtil& operator=(const PropertyEditorUtil&) = delete;

    // Builds the page's layout: with a scroll area a frameless, resizing scroll area around the
    // column, otherwise the column as the page's own layout. The page keeps an object name it has;
    // an empty name never clears one.
    void SetupBaseLayout(QWidget* page, const QString& objectName, bool withScrollArea);
    // Closes the column with an expanding spacer so that the rows stay packed at the top; once,
    // after the last row.
    void AddSpacerLayout(QBoxLayout* layout);
    // The widget alone in a new margin-free layout appended to the given one.
    static void AddWidgetToLayout(QWidget* widget, QBoxLayout* layout);

    // Wraps the control in a new row appended to the layout; with registerControl a control with a
    // binding part is bound with the page from then on, in the order of registration (any other
    // widget is laid out only).
    VLPropertyItem* AddPropertyItem(QWidget* control, QBoxLayout* layout, bool registerControl);
    // The same as a nested row of parent, with the page's sub-item margins.
    VLPropertyItem* AddSubPropertyItem(VLPropertyItem* parent, QWidget* control, bool registerControl);
    // A registered nested row that never shows an expander.
    VLPropertyItem* AddPlainSubPropertyItem(VLPropertyItem* parent, QWidget* control);
    // Caption rows: in the page's column unless a layout is given, the label a child of the page's
    // content widget unless a parent is given, coloured when a colour is given.
    VLPropertyItem* AddLabelItem(const QString& text);
    VLPropertyItem* AddLabelItem(const QString& text, const QString& colour);
    VLPropertyItem* AddLabelItem(QBoxLayout* layout, const QString& text, QWidget* parent);
    VLPropertyItem* AddLabelItem(QBoxLayout* layout, const QString& text, QWidget* parent, const QString& colour);

    // Keeps the selection in element id order without repeats and, unless it is empty, binds every
    // registered control to it: controls never see an empty selection from their page.
    virtual void SetTargetElements(const std::vector<Velira::Element*>& elements);
    // The elements without null entries and repeats, in element id order: how every page keeps its
    // selection.
    static std::vector<Velira::Element*> SortedTargets(const std::vector<Velira::Element*>& elements);

    // After the check box heading a row changed: checked, the row opens when the user left it open
    // and otherwise shows its closed arrow; unchecked, the row closes without an arrow, so that its
    // sub-rows cannot be opened. Nothing without a row or a control.
    static void SyncSubItemsWithCheck(VLPropertyItem* row, VLSubPropertyItemT* check);
    // The rows of a region's own fabric layer, shown when the selection holds a region that takes
    // one: the layers' values under the checked layer row (enabled and bound when there are
    // layers), the percent under the checked thinner-layer row.
    static void ShowFabricLayerRows(bool anyRegion, VLPropertyItem* layerRow, bool layerOn, PagePhysical* physical,
                                    const std::vector<Velira::Element*>& layers, VLPropertyItem* thinnerRow,
                                    bool thinnerOn, QWidget* percentRow);

    const std::vector<Velira::Element*>& GetTargetElements() const { return targetElements; }
    const std::vector<VLSubPropertyItemT*>& GetRegisteredControls() const { return registeredControls; }
    QVBoxLayout* GetBaseLayout() const { return baseLayout; }
    QWidget* GetContentWidget() const { return contentWidget; }

protected:
    QHBoxLayout* horizontalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* baseLayout = nullptr;
    QVBoxLayout* spacerLayout = nullptr;
    QSpacerItem* spacerItem = nullptr;
    std::vector<VLSubPropertyItemT*> registeredControls;
    // The page's selection, without the elements deleted since it was bound.
    Velira::LiveElementList targetElements;
    QWidget* contentWidget = nullptr;
    // Margins of nested rows while explicitSubItemMargins is set; otherwise the theme's.
    int subItemLeftMargin = 0;
    int subItemRightMargin = 0;
    bool explicitSubItemMargins = false;
};
