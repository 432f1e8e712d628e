#pragma once

#include "engine/core/math/Vector.h"
#include "ui/dialogs/NumericEntryDialog.h"

class ClickLabel;

namespace Velira {

class PatternEditor;

// Width and height of a rectangle given as numbers in the display unit: a rectangle pattern or an
// internal rectangle made by a click, or a graphic whose size the image proposes. While it is open
// the rectangle shows in the 2D window as the editor's drawing points around the preview centre;
// the window that opened it builds the result from the width and height (millimetres) after exec.
// With the proportion lock on, width and height change together.
class DialogCreateRectangle : public NumericEntryDialog
{
    Q_OBJECT
public:
    // title: replaces the form's "Create Rectangle" when not empty. editor: the 2D editor whose
    // drawing points show the preview (may be null). centre (mm): the preview centre when useCentre
    // is set, else the editor's press point.
    DialogCreateRectangle(QWidget* parent, const QString& title, PatternEditor* editor, float width, float height,
                          bool lockProportions, const float* centre, bool useCentre);
    ~DialogCreateRectangle() override;

    // The result, millimetres.
    double GetWidth() const { return width; }
    double GetHeight() const { return height; }
    bool IsProportionLocked() const { return lock; }

    // Every press into a field selects its whole value, also a second press into the same field.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Takes the fields' values (display unit) as the width and height and shows the preview.
    void SetValue();
    // The link was clicked: the lock flips; turned on, it captures the fields' present ratio.
    void SetConstrainProportions();
    void OnChangeWidth();
    void OnChangeHeight();

private:
    // The four drawing points around the preview centre; nothing unless the editor holds four.
    void UpdatePreview(double w, double h);
    void ShowLinkImage();
    void CaptureRatio(double w, double h);

    double width = 0.0;
    double height = 0.0;
    bool lock = false;
    double widthOverHeight = 1.0;
    double heightOverWidth = 1.0;
    PatternEditor* editor = nullptr;
    vec2 previewCentre{0.f, 0.f};
    VLCustomDoubleSpinBox* widthField = nullptr;
    VLCustomDoubleSpinBox* heightField = nullptr;
    ClickLabel* link = nullptr;
};

} // namespace Velira
