#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class PagePhysical;
class VLEditor;
class VLPropertyItem;
template <typename T, typename V>
class VLCheckboxT;
template <typename T, typename V>
class VLCheckboxVT;
template <typename T, typename V>
class VLSpinSliderT;
template <typename T, typename V>
class VLSpinSliderVT;

namespace Velira {
class Shape2D;
} // namespace Velira

// The property page of selected 2D shapes and their outline lines (pattern outlines, internal
// shapes and holes): the name, the total length of the selected lines, their elastic, seam-taping
// and curved-side values, the fold of internal shapes and, behind its feature switch, an extra
// fabric layer put over or shaved off an internal shape. The seam-taping rows and the fabric-over
// rows exist only when their switches are on as the page is built.
class ShapePropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit ShapePropertyWidget(QWidget* parent);
    ~ShapePropertyWidget() override;

    // Hides the page for an empty selection. Otherwise shows it, keeps the selection in id order
    // without repeats, binds every row and shows the groups that fit.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    VLEditor* GetLineLength() const { return lineLength; }
    VLPropertyItem* GetFoldRow() const { return foldRow; }
    VLPropertyItem* GetElasticRow() const { return elasticRow; }
    VLPropertyItem* GetSeamTapingRow() const { return seamTapingRow; }
    VLPropertyItem* GetCurvedSideRow() const { return curvedSideRow; }
    VLPropertyItem* GetPutFabricOverRow() const { return putFabricOverRow; }
    VLPropertyItem* GetShaveFabricOffRow() const { return shaveFabricOffRow; }
    PagePhysical* GetPhysicalPage() const { return physicalPage; }
    VLCheckboxT<Velira::Shape2D, bool>* GetPutFabricOver() const { return putFabricOver; }
    VLCheckboxT<Velira::Shape2D, bool>* GetShaveFabricOff() const { return shaveFabricOff; }
    VLSpinSliderT<Velira::Shape2D, int>* GetPercent() const { return percent; }

public slots:
    // Binds the page again to its own selection, so that every row shows fresh values.
    void OnEditingFinished();

private:
    void SetupPage();
    // The groups behind the feature switches, the line length and the headers' sub-rows, after
    // the rows were bound.
    void RefreshGroups();

    VLEditor* lineLength = nullptr;
    VLPropertyItem* foldRow = nullptr;
    VLPropertyItem* seamTapingRow = nullptr;
    VLPropertyItem* elasticRow = nullptr;
    VLPropertyItem* putFabricOverRow = nullptr;
    VLPropertyItem* shaveFabricOffRow = nullptr;
    PagePhysical* physicalPage = nullptr;
    VLPropertyItem* curvedSideRow = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* elastic = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* seamTaping = nullptr;
    VLCheckboxT<Velira::Shape2D, bool>* putFabricOver = nullptr;
    VLCheckboxT<Velira::Shape2D, bool>* shaveFabricOff = nullptr;
    VLSpinSliderVT<Velira::Shape2D, int>* curvature = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* curvedSide = nullptr;
    VLCheckboxVT<Velira::Shape2D, bool>* doubleSided = nullptr;
    VLSpinSliderT<Velira::Shape2D, int>* percent = nullptr;
};
