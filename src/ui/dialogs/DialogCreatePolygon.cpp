/*
 * Lets the user type the length of the newest polygon segment and moves its end point in the
 * editor's own point list as the number changes. The editor's length input flag is raised for the
 * lifetime of the dialog, and the destructor lowers it however the dialog ends.
 */
#include "ui/dialogs/DialogCreatePolygon.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtWidgets/QPushButton>

namespace Velira {

DialogCreatePolygon::DialogCreatePolygon(QWidget* parent, PatternEditor* patternEditor, const vec2& segmentDirection,
                                         float segmentLength)
    : NumericEntryDialog(parent, QStringLiteral("DialogCreatePolygon"), tr("Create Polygon")), editor(patternEditor),
      direction(segmentDirection), length(segmentLength)
{
    lengthField = AddNumberRow("label", tr("Length"), "spDistance", "lengthUnitLabel");
    lengthField->setAlignment(Qt::Alignment());
    FinishLayout();
    cancelButton->setText(tr("CANCEl"));
    resize(size().expandedTo(QSize(258, 155)));
    if (editor != nullptr) {
        editor->m_ShowInputLength = true;
        if (editor->GetEditMode() == EditMode::CreateInnerPolygon)
            SetTitle(tr("Create Internal Polygon"));
    }
    const float u = UnitFactor();
    // The limits are 100000 mm and 0.55 mm, divided by the unit factor because the field works in
    // the display unit.
    lengthField->setMaximum(100000.0 / u);
    lengthField->setMinimum(0.55 / u);
    lengthField->setValue(length / u);
    lengthField->setFocus();
    lengthField->selectAll();
    connect(lengthField, &QDoubleSpinBox::valueChanged, this, &DialogCreatePolygon::OnChangedLengthValue);
}

DialogCreatePolygon::~DialogCreatePolygon()
{
    if (editor != nullptr)
        editor->m_ShowInputLength = false;
}

void DialogCreatePolygon::OnChangedLengthValue()
{
    // The segment needs a start and an end point, so a shorter list is left alone.
    if (editor == nullptr || editor->m_InputPoints.size() < 2)
        return;
    length = NumericEntryDialog::UnitFactor() * static_cast<float>(lengthField->value());
    std::vector<vec2>& points = editor->m_InputPoints;
    // Measured from the point before the last, so repeated edits do not add up: from (10, 0) along
    // (1, 0), a length of 25 gives (35, 0).
    points.back() = points[points.size() - 2] + direction * length;
    if (MainFrameBase* frame = editor->GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
    }
}

} // namespace Velira
