#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class ArrangementPropertyWidget;
class FabricSelectorWidget;
class PagePhysical;
class QWheelEvent;
class VLEditor;
class VLPropertyItem;
template <typename T, typename V>
class VLCheckboxT;
template <typename T, typename V>
class VLCheckboxVT;
template <typename T, typename V>
class VLDoubleSpinboxT;
template <typename T, typename V>
class VLSpinSliderT;
template <typename T, typename V>
class VLSpinSliderVT;

namespace Velira {
class Pattern;
class Shape2D;
} // namespace Velira

// The property page of pattern pieces and internal shapes: in one scrolling column the name, the
// fold of internal shapes, the lengths and per-line values of the selected lines, the simulation
// properties, the fabric, a bond or skive layer of its own, the arrangement and the mesh type of the
// selection. The page shows the sections that fit what is selected: the fold only with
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
    // (unless the user silenced the question), a larger one is left to the control. True when the
    // value was refused (0, or NO to the question): the box shows the old value again and nothing
    // was written, so the key that confirmed the value must not reach the control.
    bool ApplyParticleDistance(VLDoubleSpinboxT<Velira::Pattern, float>* control, double value, double oldValue);

    VLPropertyItem* GetFoldSection() const { return foldSection; }
    VLPropertyItem* GetSimulationSection() const { return simulationSection; }
    VLPropertyItem* GetFabricSection() const { return fabricSection; }
    VLPropertyItem* GetArrangementSection() const { return arrangementSection; }
    VLPropertyItem* GetMiscellaneousSection() const { return miscellaneousSection; }
    FabricSelectorWidget* GetFabricSelector() const { return fabricSelector; }
    ArrangementPropertyWidget* GetArrangementPage() const { return arrangementPage; }
    VLDoubleSpinboxT<Velira::Pattern, float>* GetParticleDistance() const { return particleDistance; }
    VLPropertyItem* GetSelectedLineSection() const { return selectedLineSection; }
    VLEditor* Get2DLineLength() const { return lineLength2D; }
    VLEditor* GetSymmetric2DLineLength() const { return symmetricLength2D; }
    VLEditor* Get3DLineLength() const { return lineLength3D; }
    VLEditor* GetSymmetric3DLineLength() const { return symmetricLength3D; }
    VLPropertyItem* GetSymmetric2DRow() const { return symmetric2DRow; }
    VLPropertyItem* GetSymmetric3DRow() const { return symmetric3DRow; }
    VLPropertyItem* GetElasticRow() const { return elasticRow; }
    VLPropertyItem* GetCurvedSideRow() const { return curvedSideRow; }
    VLPropertyItem* GetSeamTapingRow() const { return seamTapingRow; }
    // Null while the bond and skive switch is off.
    VLPropertyItem* GetBondSkiveSection() const { return bondSkiveSection; }
    VLPropertyItem* GetBondRow() const { return bondRow; }
    VLPropertyItem* GetSkiveRow() const { return skiveRow; }
    PagePhysical* GetBondPhysicalPage() const { return bondPhysical; }
    VLSpinSliderT<Velira::Shape2D, int>* GetSkivePercentControl() const { return skivePercent; }

    // The summed lengths of the selected lines in the display unit, flat or on the draped cloth;
    // the symmetric forms add the mirrored lines whose own counterpart is not selected.
    QString Get2DLineLengthText() const;
    QString GetSymmetric2DLineLengthText() const;
    QString Get3DLineLengthText() const;
    QString GetSymmetric3DLineLengthText() const;
    // The "Particle Distance (mm)" row is refreshed and shown only while it is available.
    void SetParticleDistanceAvailable(bool available);

public slots:
    // Binds the page again to its own selection, so that every row shows fresh values.
    void OnEditingFinished();
    // The seam-taping rows and their tape page after a selection or a click on the check box.
    void OnSeamTapingCheckBoxClicked();
    // After a layer edit: the notice about layers, unless the layer went back to 0 or to the value
    // the box had when it took the focus.
    void OnEditingLayerDialog();

private:
    void SetupPage();
    void AddFoldSection();
    void AddSelectedLineSection();
    // Line lengths, the curved-side row and the check-box headings after the rows were bound.
    void RefreshSelectedLineRows();
    void AddSimulationSection();
    void AddFabricSection();
    void AddBondSkiveSection();
    // The bond and skive rows offered for closed outlines that are no holes; the bond layers' values
    // below the checked Bond row.
    void RefreshBondSkiveRows();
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
    VLPropertyItem* selectedLineSection = nullptr;
    VLEditor* lineLength2D = nullptr;
    VLEditor* symmetricLength2D = nullptr;
    VLPropertyItem* symmetric2DRow = nullptr;
    VLEditor* lineLength3D = nullptr;
    VLEditor* symmetricLength3D = nullptr;
    VLPropertyItem* symmetric3DRow = nullptr;
    VLPropertyItem* elasticRow = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* elastic = nullptr;
    VLPropertyItem* curvedSideRow = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* curvedSide = nullptr;
    VLSpinSliderVT<Velira::Shape2D, int>* curvature = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* doubleSided = nullptr;
    // Built only with the seam-taping switch on.
    VLPropertyItem* seamTapingRow = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* seamTaping = nullptr;
    PagePhysical* seamTapingPhysical = nullptr;
    // Built only with the bond and skive switch on.
    VLPropertyItem* bondSkiveSection = nullptr;
    VLPropertyItem* bondRow = nullptr;
    VLPropertyItem* skiveRow = nullptr;
    PagePhysical* bondPhysical = nullptr;
    VLCheckboxT<Velira::Shape2D, bool>* bond = nullptr;
    VLCheckboxT<Velira::Shape2D, bool>* skive = nullptr;
    VLSpinSliderT<Velira::Shape2D, int>* skivePercent = nullptr;
    // Set when the Particle Distance box takes the focus, cleared when the pointer leaves it.
    bool wheelArmed = false;
};
