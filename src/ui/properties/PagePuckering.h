#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class VLPropertyItem;
template <typename T, typename V>
class VLComboBoxT;
template <typename T, typename V>
class VLSpinSliderT;
template <typename T>
class VLEditImageT;

namespace Velira {
class PuckeringProperty;
class Texture;
} // namespace Velira

// The puckering of one stitch line, embedded in the stitch pages: on which side of the line the
// fabric puckers, the preset (which also picks the puckering image), the preset's intensity, density
// and width, and the image itself. The page is handed the topstitch styles (or seam allowances) the
// stitch page edits and works on the puckering property of its line in each of them. The side and
// preset choices replace whole puckering properties, one undo step each; the number and image rows
// edit the properties directly through their controls.
class PagePuckering : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    // The third argument is the stitch page's kind for the page; it always edits stitch puckering.
    PagePuckering(QWidget* parent, int lineIndex, int pageKind);
    ~PagePuckering() override;

    // Hides the page for nothing; otherwise binds the rows to the puckering of the page's line in
    // the given styles or seam allowances. Puckering properties handed back by the page's own combo
    // boxes are kept as the targets without binding the rows again.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;
    // Switches the puckering of the page's line on or off in every given topstitch style.
    void SetPuckeringActive(std::vector<Velira::Element*> elements, bool active);
    // The side row and the rows under the preset; the preset row stays as it is.
    void SetControlsEnabled(bool enabled);

    int GetLineIndex() const { return lineIndex; }
    VLPropertyItem* GetSideRow() const { return sideRow; }
    VLPropertyItem* GetPresetRow() const { return presetRow; }
    VLPropertyItem* GetIntensityRow() const { return intensityRow; }
    VLPropertyItem* GetDensityRow() const { return densityRow; }
    VLPropertyItem* GetWidthRow() const { return widthRow; }
    VLPropertyItem* GetTextureRow() const { return textureRow; }
    VLComboBoxT<Velira::PuckeringProperty, int>* GetSideControl() const { return sideControl; }
    VLComboBoxT<Velira::PuckeringProperty, int>* GetPresetControl() const { return presetControl; }
    VLSpinSliderT<Velira::PuckeringProperty, int>* GetIntensityControl() const { return intensityControl; }
    VLSpinSliderT<Velira::PuckeringProperty, int>* GetDensityControl() const { return densityControl; }
    VLSpinSliderT<Velira::PuckeringProperty, int>* GetWidthControl() const { return widthControl; }
    VLEditImageT<Velira::PuckeringProperty>* GetTextureControl() const { return textureControl; }

signals:
    void PuckeringTextureImageChanged(QString path);

private slots:
    void OnPuckeringPropertySideChanged(int index);
    void OnPuckeringPropertyPresetChanged(int index);
    void OnPuckeringTextureImageChanged(QString path);

private:
    // The puckering property each target stands for, in target order; targets without one are left
    // out.
    std::vector<Velira::PuckeringProperty*> ResolveTargets() const;
    // Each resolved target takes the new value at its place as one undo step.
    void ApplyPuckeringChange(const std::vector<Velira::PuckeringProperty*>& newValues);
    VLSpinSliderT<Velira::PuckeringProperty, int>* AddNumberRow(const QString& caption,
                                                                void (Velira::PuckeringProperty::*set)(int),
                                                                int (Velira::PuckeringProperty::*get)() const,
                                                                int minimum, int maximum, VLPropertyItem** row);

    int faceIndex = 0;
    VLPropertyItem* sideRow = nullptr;
    VLPropertyItem* presetRow = nullptr;
    VLPropertyItem* intensityRow = nullptr;
    VLPropertyItem* densityRow = nullptr;
    VLPropertyItem* widthRow = nullptr;
    VLPropertyItem* textureRow = nullptr;
    VLComboBoxT<Velira::PuckeringProperty, int>* sideControl = nullptr;
    VLComboBoxT<Velira::PuckeringProperty, int>* presetControl = nullptr;
    VLSpinSliderT<Velira::PuckeringProperty, int>* intensityControl = nullptr;
    VLSpinSliderT<Velira::PuckeringProperty, int>* densityControl = nullptr;
    VLSpinSliderT<Velira::PuckeringProperty, int>* widthControl = nullptr;
    VLEditImageT<Velira::PuckeringProperty>* textureControl = nullptr;
    int lineIndex = 0;
    int pageKind = 45;
};
