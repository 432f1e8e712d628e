#include "ui/dialogs/DialogCopyAsInternalShapeWithOffset.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace Velira {

namespace {

// Offsets below this are not previewed: the preview keeps the last one that was. It is the smallest
// offset OK accepts, since OK makes the lines the preview shows: with a preview floor of 0.6 mm above
// OK's 0.5, an offset between the two was accepted and made at the last distance previewed (5 mm
// when typed at once), not at the one asked for.
constexpr float kSmallestPreview = DialogCopyAsInternalShapeWithOffset::kSmallestOffset;

} // namespace

DialogCopyAsInternalShapeWithOffset::DialogCopyAsInternalShapeWithOffset(QWidget* parent, float startOffset,
                                                                         bool wholeShapes, PatternEditor* patternEditor)
    : NumericEntryDialog(parent, QStringLiteral("DialogCopyAsInternalShapeWithOffset"),
                         QCoreApplication::translate("DialogCopyAsInternalShapeWithOffset", "Offset as Internal Line")),
      editor(patternEditor), offset(startOffset)
{
    offsetField = AddNumberRow("label_3", tr("Distance"), "lineEdit_Offset", "UnitLabelOffset");
    offsetField->setRange(0.0, 10000.0);
    offsetField->setValue(static_cast<double>(offset / UnitFactor()));
    oppositeBox = new QCheckBox(tr("Reverse Direction"), outerFrame);
    oppositeBox->setObjectName(QStringLiteral("checkBox_Opposite"));
    extendBox = new QCheckBox(tr("Extend "), outerFrame);
    extendBox->setObjectName(QStringLiteral("checkBox_Extend"));
    auto* picture = new QLabel(outerFrame);
    picture->setObjectName(QStringLiteral("imageLabel"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_img_offset_extend.png")));
    outerFrame->layout()->addWidget(oppositeBox);
    outerFrame->layout()->addWidget(extendBox);
    outerFrame->layout()->addWidget(picture);
    FinishLayout();
    resize(236, 237);

    if (editor != nullptr)
        editor->PreviewOffsetInternalLines(offset, false, true);
    connect(offsetField, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &DialogCopyAsInternalShapeWithOffset::OnChange);
    connect(oppositeBox, &QCheckBox::clicked, this, &DialogCopyAsInternalShapeWithOffset::OnChange);
    connect(extendBox, &QCheckBox::clicked, this, &DialogCopyAsInternalShapeWithOffset::OnChange);
    // Whole shapes have no ends to extend.
    extendBox->setChecked(!wholeShapes);
    extendBox->setEnabled(!wholeShapes);
    offsetField->setFocus();
    offsetField->selectAll();
    InstallSpinBoxFilters();
}

void DialogCopyAsInternalShapeWithOffset::OnChange()
{
    offset = static_cast<float>(offsetField->value()) * UnitFactor();
    if (offset < kSmallestPreview)
        return;
    reverse = oppositeBox->isChecked();
    extend = extendBox->isChecked();
    update();
    if (editor == nullptr)
        return;
    editor->PreviewOffsetInternalLines(offset, reverse, extend);
    if (MainFrameBase* frame = editor->GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
    }
}

} // namespace Velira
