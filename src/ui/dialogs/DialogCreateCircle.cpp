/*
 * Turns a typed diameter into millimetres and shows the circle in the 2D window while the number
 * changes. The constructor fills the field and draws a first preview; later edits pass through
 * OnChangeDiameter, which stores the converted value and moves the editor's current point.
 */
#include "ui/dialogs/DialogCreateCircle.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "ui/widgets/VLCustomSpinBox.h"

namespace Velira {

DialogCreateCircle::DialogCreateCircle(QWidget* parent, float givenDiameter, const QString& title,
                                       PatternEditor* patternEditor)
    : NumericEntryDialog(parent, QStringLiteral("CircleDialog"), tr("Create Circle")), diameter(givenDiameter)
{
    if (!title.isEmpty())
        SetTitle(title);
    diameterField = AddNumberRow("label_3", tr("Diameter"), "lineEdit_Diameter", "UnitLabelDiameter");
    FinishLayout();
    resize(size().expandedTo(QSize(188, 137)));
    // The range stands in the display unit itself.
    diameterField->setRange(0.0, 10000.0);
    // The slot is connected further down, so this write leaves the stored diameter exactly as
    // given.
    diameterField->setValue(diameter / UnitFactor());
    editor = patternEditor;
    UpdatePreview(diameter);
    connect(diameterField, &QDoubleSpinBox::valueChanged, this, &DialogCreateCircle::OnChangeDiameter);
    diameterField->setFocus();
    diameterField->selectAll();
    InstallSpinBoxFilters();
}

void DialogCreateCircle::OnChangeDiameter()
{
    if (!diameterField->hasAcceptableInput())
        return;
    diameter = UnitFactor() * static_cast<float>(diameterField->value());
    update();
    UpdatePreview(diameter);
}

void DialogCreateCircle::UpdatePreview(float d)
{
    if (editor == nullptr)
        return;
    // Half the diameter is added to the press point's x: 100 mm at x = 20 puts the current point
    // at x = 70.
    editor->m_CurrentPoint.x = editor->m_PressPoint.x + d * 0.5f;
    if (MainFrameBase* frame = editor->GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
    }
}

} // namespace Velira
