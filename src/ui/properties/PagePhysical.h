#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

template <typename T, typename V>
class VLComboBoxT;
template <typename T, typename V>
class VLDoubleSpinSliderT;

namespace Velira {
class Fabric;
class PatternPhysicalProperty;
} // namespace Velira

// The physical-property sub-page of a fabric: the preset it was made from, the twelve cloth
// parameters on level scales under "Detail", and buttons that load the parameters from a
// physical-property file (".PSP") or save them to one. The rows edit the fabrics among the elements
// the embedding page hands over; the mode says which fabric a file stands for:
//   0  the selected fabrics themselves (the fabric page);
//   1  the own fabric of selected, closed internal shapes that are no holes (bonded regions);
//   2  the tape fabric of selected, seam-taped outline lines.
// Loading a file is no undo step: it replaces the parameters as a fabric file would.
class PagePhysical : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    enum Mode
    {
        FabricMode = 0,
        BondMode = 1,
        SeamTapeMode = 2
    };

    PagePhysical(QWidget* parent, int mode);
    ~PagePhysical() override;

    // An empty list hides the page. Otherwise the page shows itself and, when the first element is
    // a pattern outline or a fabric, hands the list as given to every control; for any other first
    // element the controls keep their binding.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    int GetMode() const { return mode; }
    VLComboBoxT<Velira::Fabric, int>* GetPresetControl() const { return presetCombo; }
    QWidget* GetPresetRow() const { return presetRow; }
    // The "Detail" caption row that holds the twelve parameter rows (folded at first).
    VLPropertyItem* GetDetailItem() const { return detailItem; }

    // The file into the fabrics the mode stands for (no undo step); then the rows show them.
    void LoadPhysicalPropertyFile(const QString& path);
    // The physical property of the fabric the mode stands for, into the file; nothing is written
    // when there is no such fabric.
    void SavePhysicalPropertyFile(const QString& path);

public slots:
    void OnPressOpen();
    void OnPressSave();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupPage();
    void CreatePresetRow();
    void CreateParameterRows();
    void OpenOrSaveFile(bool open);
    // The fabrics a loaded file goes to, in order, each once.
    std::vector<Velira::Fabric*> CollectLoadTargets() const;
    // The fabric a save writes, or none.
    Velira::Fabric* FindSaveSource() const;

    VLComboBoxT<Velira::Fabric, int>* presetCombo = nullptr;
    QWidget* presetRow = nullptr;
    VLPropertyItem* detailItem = nullptr;
    int mode = FabricMode;
};
