/*
 * Asks for the four arm lengths of a dart in the display unit and keeps the editor's preview in
 * step with them. The constructor builds the rows, puts up the first preview and then connects the
 * slots. From there a field change or OK runs through SetValue, which turns the shown numbers into
 * millimetres and moves the preview points. The editor is borrowed and used again in the
 * destructor, so it has to outlive the dialog.
 */
#include "ui/dialogs/Dialog_Create_Dart.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtWidgets/QPushButton>

namespace Velira {

Dialog_Create_Dart::Dialog_Create_Dart(QWidget* parent, const QString& title, PatternEditor* editor)
    : NumericEntryDialog(parent, QStringLiteral("Dialog_Create_Dart"), tr("Create Dart"))
{
    if (!title.isEmpty())
        SetTitle(title);
    leftField = AddNumberRow("label", tr("Width (Left)"), "dartLeftWidth", "LeftWidthUnitLabel");
    rightField = AddNumberRow("label_2", tr("Width (Right)"), "dartRightWidth", "RightWidthUnitLabel");
    upField = AddNumberRow("label_3", tr("Height (Up)"), "dartTopHeight", "UpHeightUnitLabel");
    downField = AddNumberRow("label_4", tr("Height (Down)"), "dartBottomHeight", "DownHeightUnitLabel");
    FinishLayout();
    resize(size().expandedTo(QSize(261, 215)));

    const float f = UnitFactor();
    for (VLCustomDoubleSpinBox* field : {leftField, rightField, upField, downField}) {
        // UnitFactor is the number of millimetres in one display unit, so dividing turns a
        // millimetre limit into a shown one: with a factor of 10 the range of 0.2 to 10000 mm
        // reads 0.02 to 1000.
        field->setRange(0.2 / f, 10000.0 / f);
        field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        // No slot is connected yet: nothing runs.
        field->setValue(100.0 / f);
    }

    // The first preview uses the same 100 mm as the fields' start value; with another number here
    // the dart would jump at the first edit.
    patternEditor = editor;
    if (patternEditor != nullptr)
        patternEditor->PreviewDart(patternEditor->m_CurrentPoint, 100.f, 100.f);

    // accept() first, then SetValue: the lengths are taken before exec returns, changed or not.
    connect(okButton, &QPushButton::clicked, this, &Dialog_Create_Dart::SetValue);
    connect(leftField, &QDoubleSpinBox::valueChanged, this, &Dialog_Create_Dart::OnChangeWidth_Left);
    connect(rightField, &QDoubleSpinBox::valueChanged, this, &Dialog_Create_Dart::OnChangeWidth_Right);
    connect(upField, &QDoubleSpinBox::valueChanged, this, &Dialog_Create_Dart::OnChangeHeight_Top);
    connect(downField, &QDoubleSpinBox::valueChanged, this, &Dialog_Create_Dart::OnChangeHeight_Bottom);
    leftField->setFocus();
    leftField->selectAll();
    InstallSpinBoxFilters();
}

Dialog_Create_Dart::~Dialog_Create_Dart()
{
    // The preview lives only as long as the dialog, whatever the answer.
    if (patternEditor != nullptr) {
        patternEditor->m_InputPoints.clear();
        patternEditor->m_InputPointKinds.clear();
    }
}

void Dialog_Create_Dart::SetValue()
{
    const float f = UnitFactor();
    leftWidth = static_cast<float>(leftField->value()) * f;
    rightWidth = static_cast<float>(rightField->value()) * f;
    upHeight = static_cast<float>(upField->value()) * f;
    downHeight = static_cast<float>(downField->value()) * f;
    UpdateDartPreview();
}

void Dialog_Create_Dart::OnChangeWidth_Left()
{
    SetValue();
}

void Dialog_Create_Dart::OnChangeWidth_Right()
{
    SetValue();
}

void Dialog_Create_Dart::OnChangeHeight_Top()
{
    SetValue();
}

void Dialog_Create_Dart::OnChangeHeight_Bottom()
{
    SetValue();
}

void Dialog_Create_Dart::UpdateDartPreview()
{
    // With another number of points the editor is not holding this preview, so its points are left
    // alone.
    if (patternEditor == nullptr || patternEditor->m_InputPoints.size() != 4)
        return;
    // The order is up, left, down, right, with y growing upwards: around (50, 50) an up height of
    // 30 gives (50, 80) and a left width of 20 gives (30, 50).
    const vec2 c = patternEditor->m_CurrentPoint;
    patternEditor->m_InputPoints = {{c.x, c.y + static_cast<float>(upHeight)},
                                    {c.x - static_cast<float>(leftWidth), c.y},
                                    {c.x, c.y - static_cast<float>(downHeight)},
                                    {c.x + static_cast<float>(rightWidth), c.y}};
    if (MainFrameBase* frame = patternEditor->GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
    }
}

} // namespace Velira
