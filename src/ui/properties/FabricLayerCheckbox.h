#pragma once

#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/undo/editing/UnReSwitchFabricLayer.h"
#include "ui/properties/VLCheckboxT.h"

#include <functional>
#include <vector>

// The "Bond" and "Skive" rows of the pattern and internal-shape pages: a check box bound to the
// selected shapes' own fabric layer of one kind. A click switches that kind on or off on every bound
// shape and its twin as one undo step, which gives each shape back the layer it had, whatever
// kind that was (a bond layer a skive click replaced comes back with its values).
class FabricLayerCheckbox : public VLCheckboxT<Velira::Shape2D, bool>
{
public:
    using Kind = Velira::UnReSwitchFabricLayer::Kind;

    FabricLayerCheckbox(Kind layerKind, const QString& caption, QWidget* parent)
        : VLCheckboxT<Velira::Shape2D, bool>(
              [layerKind](Velira::Shape2D& shape, bool on) {
                  if (layerKind == Kind::Bond)
                      Velira::SetBond(&shape, on);
                  else
                      Velira::SetSkive(&shape, on);
              },
              [layerKind](const Velira::Shape2D& shape) {
                  auto* element = const_cast<Velira::Shape2D*>(&shape);
                  return layerKind == Kind::Bond ? Velira::IsBond(element) : Velira::IsSkive(element);
              },
              caption, parent, true, Velira::UnReSwitchFabricLayer::kLevel),
          kind(layerKind)
    {}

    // A layer made or taken away changes what the page's other rows show (the layer's own values
    // under the box, the percent): the page binds its targets anew once the click's step is done.
    void RebindPageOnSwitch(QObject* page, std::function<void()> rebind)
    {
        connect(
            this, &VLPropertyWidget::CheckTriggered, page, [rebind = std::move(rebind)](bool) { rebind(); },
            Qt::QueuedConnection);
    }

    void OnCheckValue() override
    {
        ConnectSignals(false);
        CheckboxSteps::UpdateOnOffText(*this);
        std::vector<Velira::Shape2D*> shapes;
        CollectTargets(targetElements, shapes, includeTwins);
        if (auto record = Velira::UnReSwitchFabricLayer::Switch(GetUndoEditor(), shapes, kind, IsChecked()))
            PushUndoRecord(std::move(record));
        RedrawViews();
        ConnectSignals(true);
    }

private:
    Kind kind;
};
