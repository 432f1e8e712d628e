#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class ArrangementPropertyWidget;
class FabricSelectorWidget;
class QWheelEvent;
class VLPropertyItem;
template <typename T, typename V>
class VLDoubleSpinboxT;

namespace Velira {
class Pattern;
}

// The property page of pattern pieces and internal shapes: in one scrolling column the name, the
// fold of internal shapes, the simulation properties, the fabric, the arrangement and the mesh
// type of the selection. The page shows the sections that fit what is selected: the fold only with
// an internal shape, the piece sections only with a pattern piece. Handed fabrics, it edits the
// pieces cut from them. The page is built once and keeps its selection between bindings.
class PatternPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit PatternPropertyWidget(QWidget* parent);
    ~PatternPropertyWidget() override;

    // Hides the page for an empty selection. Otherwise shows it, keeps the selection in id order
    // without repeats (fabrics replaced by the shapes cut from them when there are any), binds every
    // row and shows the sections that fit.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // The Particle Distance box: Escape shows the stored values again, Return checks the typed
    // value first, and the wheel steps it only while armed (after the box took the focus).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The guarded particle distance: 0 is refused with a message, a value below 5 mm asks first
    // (unless the user silenced the question), a larger one is left to the control. Always false.
    bool ApplyParticleDistance(VLDoubleSpinboxT<Velira::Pattern, float>* control, double value, double oldValue);

    VLPropertyItem* GetFoldSection() const { return foldSection; }
    VLPropertyItem* GetSimulationSection() const { return simulationSection; }
    VLPropertyItem* GetFabricSection() const { return fabricSection; }
    VLPropertyItem* GetArrangementSection() const { return arrangementSection; }
    VLPropertyItem* GetMiscellaneousSection() const { return miscellaneousSection; }
    FabricSelectorWidget* GetFabricSelector() const { return fabricSelector; }
    ArrangementPropertyWidget* GetArrangementPage() const { return arrangementPage; }
    VLDoubleSpinboxT<Velira::Pattern, float>* GetParticleDistance() const { return particleDistance; }
    // The "Particle Distance (mm)" row is refreshed and shown only while it is available.
    void SetParticleDistanceAvailable(bool available);

public slots:
    // Binds the page again to its own selection, so that every row shows fresh values.
    void OnEditingFinished();
    // After a layer edit: the notice about layers, unless the layer went back to 0 or to the value
    // the box had when it took the focus.
    void OnEditingLayerDialog();

private:
    void SetupPage();
    void AddFoldSection();
    void AddSimulationSection();
    void AddFabricSection();
    void AddArrangementSection();
    void AddMiscellaneousSection();
    void OnParticleDistanceWheel(QWheelEvent* wheel);

    ArrangementPropertyWidget* arrangementPage = nullptr;
    VLPropertyItem* arrangementSection = nullptr;
    VLPropertyItem* fabricSection = nullptr;
    FabricSelectorWidget* fabricSelector = nullptr;
    VLPropertyItem* particleDistanceRow = nullptr;
    VLDoubleSpinboxT<Velira::Pattern, float>* particleDistance = nullptr;
    VLPropertyItem* foldSection = nullptr;
    VLPropertyItem* simulationSection = nullptr;
    VLPropertyItem* miscellaneousSection = nullptr;
    // Set when the Particle Distance box takes the focus, cleared when the pointer leaves it.
    bool wheelArmed = false;
};
