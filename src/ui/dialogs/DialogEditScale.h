#pragma once

#include "engine/core/math/Vector.h"
#include "ui/dialogs/NumericEntryDialog.h"

class ClickLabel;
class QFrame;

namespace Velira {

class PatternEditor;

// "Transform": the new width and height of what the 2D window's transform tools work on, typed in
// per cent of the present size ("Percentage") or as the resulting size in the display unit
// ("Dimension"). Shape mode scales the selection's preview copies about the transform anchor;
// texture mode scales the picked pattern's textures from the sizes recorded when the texture drag
// began. Every accepted change shows at once in the 2D window; the window that opened the dialog
// applies or drops the result after exec. The reference values hold the last consistent set of the
// four fields, and every preview is relative to the state at opening, so changes never accumulate.
class DialogEditScale : public NumericEntryDialog
{
    Q_OBJECT
public:
    // percentages: width and height in per cent; dimensions: width and height in millimetres.
    // handle: in shape mode the anchor code of the dragged handle, in texture mode the texture
    // handle index; it chooses which rows show.
    DialogEditScale(QWidget* parent, PatternEditor* editor, const float* percentages, const float* dimensions,
                    bool textureMode, int handle);

    bool IsProportionLocked() const { return lock; }
    // The final percentages (per cent), which the shape mode's caller divides by 100.
    double GetPercentageWidth() const;
    double GetPercentageHeight() const;
    // The point the shape mode scales about (mm).
    vec2 GetAnchor() const { return anchor; }

public slots:
    void SetConstrainProportions();
    void OnChangePercentageWidth();
    void OnChangePercentageHeight();
    void OnChangeDimensionWidth();
    void OnChangeDimensionHeight();

private:
    void ConnectValueSignals();
    void DisconnectValueSignals();
    void UpdateDimensionsFromPercentages();
    void UpdatePercentagesFromDimensions();
    void CommitValues();
    void ApplyPreview();
    void ShowLinkImages();
    // A section: its heading and a frame of two rows (width, height) with a link beside them.
    VLSubFrame* AddSection(const char* iconName, const char* headingName, const QString& heading);
    VLCustomDoubleSpinBox* AddRow(VLSubFrame* section, int row, const char* frameName, const char* labelName,
                                  const QString& caption, const char* fieldName, const char* unitName,
                                  const QString& unit, QFrame*& frame);
    ClickLabel* AddLink(VLSubFrame* section, const char* name);

    PatternEditor* editor = nullptr;
    // The point the shapes scale about, as the drag's press set it: the window's redraws may move
    // the editor's own while the previews change the box.
    vec2 anchor{0.f, 0.f};
    bool lock = false;
    bool textureMode = false;
    float referencePercentWidth = 100.f;
    float referencePercentHeight = 100.f;
    float referenceDimensionWidth = 0.f;
    float referenceDimensionHeight = 0.f;
    double dimensionWidthOverHeight = 1.0;
    double dimensionHeightOverWidth = 1.0;
    double percentWidthOverHeight = 1.0;
    double percentHeightOverWidth = 1.0;
    VLCustomDoubleSpinBox* percentWidth = nullptr;
    VLCustomDoubleSpinBox* percentHeight = nullptr;
    VLCustomDoubleSpinBox* dimensionWidth = nullptr;
    VLCustomDoubleSpinBox* dimensionHeight = nullptr;
    ClickLabel* percentLink = nullptr;
    ClickLabel* dimensionLink = nullptr;
};

} // namespace Velira
