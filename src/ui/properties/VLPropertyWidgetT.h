#pragma once

#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLPropertyWidget.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>

#include <functional>
#include <set>
#include <type_traits>
#include <vector>

namespace Velira {
class Fabric;
class Shape2D;
} // namespace Velira

// What every typed control's "Select All with Same Property" shares: the walk over every live
// element, the selection change as one undo step and the redraw.
namespace VLPropertySelection {

// Deselects everything, then, in element id order, selects each element that matches. A matching
// sewing-style stitch is not selected itself: the visible topstitch styles that sew with it are.
// A changed selection is pushed as one selection undo record; both views redraw in any case.
void SelectMatching(const std::function<bool(Velira::Element*)>& matches);

// Whether the shape is one a person drew or placed: a piece of the garment, one of its internal
// shapes, chalk shapes or graphics, or a shape of a sketch page. The 2D window's own frames and
// previews are shapes too, but nobody picks them.
bool IsDrawnShape(const Velira::Shape2D& shape);
// Whether the fabric is the own fabric of a graphic nobody drew: the picture a buttonhole style keeps
// to make its buttonholes from is a graphic too, on no piece.
bool IsFabricOfAnUndrawnGraphic(const Velira::Fabric& fabric);

} // namespace VLPropertySelection

// The first selected line's value of an element: what a per-line control shows of it.
template <typename T, typename V>
std::function<V(const T&)> FirstLineValue(const LineAccessors<T, V>& accessors)
{
    auto values = accessors.values;
    return [values](const T& element) {
        // The getters read the shape's selection; they change nothing.
        const std::vector<V> lines = values ? values(const_cast<T&>(element)) : std::vector<V>();
        return lines.empty() ? V{} : V(lines.front());
    };
}

// The typed base of the property controls: a widget bound to one property, of value type V, of
// the selected elements of class T. The concrete control fills getter and setter and shows its
// widget's value through the hooks of BindTargets; a right click on the control (where no inner
// widget takes the click) offers "Select All with Same Property".
template <typename T, typename V>
class VLPropertyWidgetT : public VLPropertyWidget, public VLSubPropertyItemT
{
public:
    using Getter = std::function<V(const T&)>;
    using Setter = std::function<void(T&, V)>;
    using ValueSet = std::set<V, VLPropertyValues::Less<V>>;
    // Gathers the property values of the elements itself (values the getter cannot read alone).
    using ValueCollector = void (*)(const std::vector<Velira::Element*>& elements, ValueSet& values);

    explicit VLPropertyWidgetT(QWidget* parent) : VLPropertyWidget(parent) {}

    // The value the control shows.
    virtual V GetValue() const { return V{}; }

    // True when the bound elements of class T hold more than one value.
    bool HasDifferingTargets() const
    {
        if (valueCollector == nullptr)
            return HasDifferentValues<T, V>(targetElements, getter);
        ValueSet values;
        valueCollector(targetElements, values);
        return values.size() > 1;
    }

    // True when a bound element of class T holds another value than the shown one (a NaN counts):
    // what a Return on an unchanged value asks before it writes the value again.
    bool AnyTargetDiffers(const V& shown) const
    {
        for (const V& value : CollectValues<T, V>(targetElements, getter)) {
            if (!VLPropertyValues::Same(value, shown))
                return true;
        }
        return false;
    }
    // The same for the per-line controls: a bound shape whose first selected line holds another
    // value.
    bool AnyFirstLineDiffers(const LineAccessors<T, V>& accessors, const V& shown) const
    {
        for (const std::vector<V>& lines : CollectLineVectors(targetElements, accessors)) {
            if (!lines.empty() && !VLPropertyValues::Same(lines.front(), shown))
                return true;
        }
        return false;
    }

    // The control's edit: the value into every bound element, recorded as the control asks.
    void ApplyValue(const V& value) { ApplyToTargets<T, V>(getter, setter, value, recordUndo != 0, syncLevel); }
    // The same, recorded against the bound elements' values taken before (CollectValues): the
    // page's slots may have written the elements in between.
    void ApplyValue(const V& value, const std::vector<V>& valuesBefore)
    {
        ApplyToTargets<T, V>(getter, setter, value, recordUndo != 0, syncLevel, &valuesBefore);
    }

    Getter getter;
    // Accessors of a per-line value list, for the list-bound controls of the pattern pages; while
    // listGetter is set the control offers no context menu.
    Getter listGetter;
    Setter setter;
    Setter listSetter;
    ValueCollector valueCollector = nullptr;
    // An edit pushes an undo record.
    quint8 recordUndo = 0;
    // The number control accepts 0.
    quint8 allowZero = 0;
    // The 2D-to-3D synchronisation level of the edit's undo record.
    qint32 syncLevel = 0;

protected:
    // The binding every control's SetTargetElements runs: the widget's signals stay disconnected
    // while the value is shown, so that only user actions become edits.
    void BindTargets(const std::vector<Velira::Element*>& elements)
    {
        ConnectSignals(false);
        targetElements = elements;
        const bool differing = HasDifferingTargets();
        ShowEditable(editable);
        ShowCaptionStyle(GetLabelStyleSheet(differing), differing);
        const std::vector<V> values = CollectValues<T, V>(targetElements, getter);
        if (values.empty()) {
            ShowRow(false);
        } else {
            ShowValue(values.front());
            ShowRow(!hideRow);
        }
        ConnectSignals(true);
    }
    // The binding of the per-line controls: values over every selected line of the bound
    // elements; differing by the collector when there is one, else by whole line vectors.
    void BindLineTargets(const std::vector<Velira::Element*>& elements, const LineAccessors<T, V>& accessors)
    {
        ConnectSignals(false);
        targetElements = elements;
        bool differing = HasDifferentLineVectors(targetElements, accessors);
        if (valueCollector != nullptr) {
            ValueSet values;
            valueCollector(targetElements, values);
            differing = values.size() > 1;
        }
        ShowEditable(editable);
        ShowCaptionStyle(GetLabelStyleSheet(differing), differing);
        const std::vector<V> values = CollectLineValues(targetElements, accessors);
        if (values.empty()) {
            ShowRow(false);
        } else {
            ShowValue(values.front());
            ShowRow(true);
        }
        ConnectSignals(true);
    }
    // The hooks of BindTargets.
    virtual void ShowEditable(bool /*editable*/) {}
    virtual void ShowCaptionStyle(const QString& /*labelStyleSheet*/, bool /*differing*/) {}
    virtual void ShowValue(const V& /*value*/) {}
    void ShowRow(bool show)
    {
        if (ownerItem != nullptr)
            ownerItem->setVisible(show);
    }

    // The context-menu event of a right click comes with the press on X11, before the release that
    // opens the row's menu: taken here, it does not go on to the main window, which would open its
    // own menu of the docks in place of the row's.
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        VLPropertyWidget::mouseReleaseEvent(event);
        if (event->isAccepted() || listGetter)
            return;
        event->accept();
        if (event->button() == Qt::RightButton)
            OfferSelectSame(event->globalPosition().toPoint());
    }

    // The row's menu at the screen position: its one entry selects every element whose property
    // holds the value the row shows. None on a per-line row.
    void OfferSelectSame(const QPoint& at)
    {
        if (listGetter)
            return;
        QMenu menu(this);
        menu.addAction(QCoreApplication::translate("VLPropertyWidgetT", "Select All with Same Property"));
        if (menu.exec(at) == nullptr)
            return;
        const V shown = GetValue();
        const Getter read = getter;
        VLPropertySelection::SelectMatching([&shown, &read](Velira::Element* element) {
            const auto* typed = dynamic_cast<const T*>(element);
            if constexpr (std::is_base_of_v<Velira::Shape2D, T>) {
                if (typed != nullptr && !VLPropertySelection::IsDrawnShape(*typed))
                    return false;
            } else if constexpr (std::is_same_v<T, Velira::Fabric>) {
                if (typed != nullptr && VLPropertySelection::IsFabricOfAnUndrawnGraphic(*typed))
                    return false;
            }
            return typed != nullptr && read && VLPropertyValues::Same(V(read(*typed)), shown);
        });
    }
};
