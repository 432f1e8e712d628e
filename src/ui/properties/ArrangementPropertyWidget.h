#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class VLPropertyItem;
class VLSubPropertyItemT;
template <typename T, typename V>
class VLComboBoxT;

namespace Velira {
class Pattern;
}

// The arrangement section of the pattern page: where the selected pieces lie on the avatar before
// the simulation. The point each piece uses, its shape style and its orientation are edited per
// piece (and reach the symmetric twins); its position and offset on the point's volume are edited
// for the selected pieces as one group, which keeps their relative places. The rows other than the
// point are shown only while the first selected piece is on one of the library's points. The
// section nests under the page's "Arrangement" caption and has no caption of its own.
class ArrangementPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit ArrangementPropertyWidget(QWidget* parent);
    ~ArrangementPropertyWidget() override;

    // Hides the section for an empty selection; otherwise shows it, and when the first element (in
    // id order) is a piece, shows its point and, when the point is one of the library's, the other
    // rows with the values of the selected pieces. Another first element leaves every row as it was.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    VLComboBoxT<Velira::Pattern, int>* GetPointCombo() const { return pointCombo; }
    // "Shape Style", "Position X", "Position Y", "Offset", "Orientation".
    const std::vector<VLPropertyItem*>& GetAssignedPointRows() const { return assignedPointRows; }

private:
    // Not registered with the page: the section binds it itself, before the others.
    VLComboBoxT<Velira::Pattern, int>* pointCombo = nullptr;
    // "Position X", "Position Y", "Offset": bound with the group's list.
    std::vector<VLSubPropertyItemT*> listControls;
    std::vector<VLPropertyItem*> assignedPointRows;
};
