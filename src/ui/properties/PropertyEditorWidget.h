#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class VLPropertyItem;
template <typename T, typename V>
class VLComboBoxT;
template <typename T, typename V>
class VLEditorT;
template <typename T, typename V>
class VLDoubleSpinboxT;
template <typename T, typename V>
class VLSpinSliderT;
template <typename T, typename V>
class VLSpinboxT;

namespace Velira {
class Camera;
class Measure;
class PatternEditor;
class SeamLinePair;
} // namespace Velira

// The general page of the property dock: the rows of every selection that has no page of its own
// (seam-line pairs, arrangement points and volumes, the pattern editor, the wind, lights, cameras and
// measures). Its rows are typed controls bound to the page's selection; each section shows by the
// class of the first selected element, every other row by whether a target of its class is selected.
class PropertyEditorWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit PropertyEditorWidget(QWidget* parent = nullptr);

    // An empty list hides the page and leaves its controls bound to the last selection.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // Section caption rows; their sub-rows hide with them.
    VLPropertyItem* arrangementSection = nullptr;
    VLPropertyItem* matrixSection = nullptr;
    VLPropertyItem* arrangementBVSection = nullptr;
    VLPropertyItem* windSection = nullptr;
    VLPropertyItem* lightSection = nullptr;
    VLPropertyItem* cameraSection = nullptr;
    VLComboBoxT<Velira::SeamLinePair, int>* sewingLineType = nullptr;
    // The 2D window's grid distance and arrow-key step.
    VLDoubleSpinboxT<Velira::PatternEditor, float>* gridDistance = nullptr;
    VLDoubleSpinboxT<Velira::PatternEditor, float>* arrowKeyStep = nullptr;
    // The selected cameras' field of view and focal length.
    VLSpinSliderT<Velira::Camera, float>* fieldOfView = nullptr;
    VLSpinboxT<Velira::Camera, float>* focalLength = nullptr;
    // The measure rows the page shows, hides and highlights itself.
    VLPropertyItem* measurementTypeRow = nullptr;
    VLPropertyItem* basicLengthRow = nullptr;
    VLPropertyItem* surfaceLengthRow = nullptr;
    VLPropertyItem* lengthRow = nullptr;
    VLEditorT<Velira::Measure, QString>* basicLength = nullptr;
    VLEditorT<Velira::Measure, QString>* surfaceLength = nullptr;
    VLEditorT<Velira::Measure, QString>* length = nullptr;

private:
    // "Name" for every target and the display "Element Type" of pattern pieces.
    void AddNameRows();
    // "Row 0" to "Row 2" of the "Matrix" section.
    void AddMatrixRows();
    void AddSeamLinePairRows();
    // Whether the sewing line type can be chosen follows whether the pair can fold at all; with
    // several pairs the last one in the sorted selection decides.
    void BindSewingLineType();
    // " (<unit suffix>)" of the length captions, fixed when the page is built.
    static QString UnitText();
    // The arrangement point's volume, place, height, offset and wrap direction.
    void AddArrangementRows();
    // The volume's joints, height and radii.
    void AddArrangementVolumeRows();
    // The 2D window's grid, snapping and display switches of the pattern editor.
    void AddGridRows();
    // Whether the wind blows, planar or spherical, and the numbers of its force.
    void AddWindRows();
    // The light's kind and place as text, its camera switch and its three colours.
    void AddLightRows();
    void AddCameraRows();
    // "Measurement Type", the kind, both lengths (or the height alone) and "Show".
    void AddMeasureRows();
    // With a measure first: the type row only where a measure has a type to choose, the height
    // alone for a height measure, and the length a tape or circumference follows in the highlight.
    void ShowMeasureRows();
};
