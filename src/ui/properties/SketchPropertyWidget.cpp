/*
 * Builds the rows of the sketch page once and binds them to whatever is selected later. The
 * constructor sets up the base layout, adds the identity rows, which have getters alone, and then
 * the stroke rows, whose controls carry the getters and setters of Shape2D. SetTargetElements
 * decides whether the page is shown and leaves the binding of the rows to PropertyEditorUtil.
 */
#include "ui/properties/SketchPropertyWidget.h"

#include "engine/core/util/LengthUnits.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/shape/MatMesh.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>

using namespace Velira;

SketchPropertyWidget::SketchPropertyWidget(QWidget* parent) : QWidget(parent)
{
    SetupPage();

    VLPropertyItem* basic = AddLabelItem(tr("Basic Information"));
    // Returns the control it is given, so that a row can be created, made read-only and added in
    // one expression.
    const auto readOnly = [](auto* control) {
        control->editable = false;
        control->normalColorWhenReadOnly = true;
        return control;
    };
    AddSubPropertyItem(basic,
                       readOnly(new VLEditorT<Element, QString>(
                           [](const Element& element) { return QString::number(element.id, 10); }, tr("ID"), this)),
                       true);
    AddSubPropertyItem(basic, readOnly(new VLEditorT<Element, QString>(&Element::GetName, tr("Name"), this)), true);
    // A text for mesh parts only: a selection of sketch shapes hides the row.
    AddSubPropertyItem(basic, new VLEditorT<MatMesh, QString>(&MatMesh::GetMeshTypeName, tr("Type"), this), true);
    basic->OpenSubItem();

    VLPropertyItem* stroke = AddLabelItem(tr("Stroke"));
    thickness = new VLDoubleSpinboxT<Shape2D, float>(&Shape2D::SetLineWidth, &Shape2D::GetLineWidth, true,
                                                     tr("Thickness"), this);
    // The shapes keep no stroke thinner than 1 mm, so the box starts there; 10 mm at most, in the
    // display unit of the moment.
    const float factor = GetLengthUnitFactor(int(Library::GetState().lengthUnit));
    // Signals stay off while the decimals and the range change, because a spin box that has to
    // clamp its value reports a change. With a factor of 10 the range runs from 0.1 to 1.
    thickness->ConnectSignals(false);
    thickness->spinBox->setDecimals(2);
    thickness->spinBox->setRange(1.f / factor, 10.f / factor);
    thickness->ConnectSignals(true);
    AddSubPropertyItem(stroke, thickness, true);
    color = new VLEditColorT<Shape2D>([](Shape2D& shape, QColor value) { shape.SetLineColor(value); },
                                      [](const Shape2D& shape) { return shape.GetLineColor(); }, tr("Color"), this);
    // The stroke keeps its colour finer than the swatch's whole levels.
    color->keepState = [](Shape2D& shape) {
        // The colour is captured by value and the shape by reference, so the returned function
        // must run while the shape still exists.
        const vec4 kept = shape.m_LineColor;
        return [&shape, kept] { shape.m_LineColor = kept; };
    };
    AddSubPropertyItem(stroke, color, true);
    lineType = new VLComboBoxT<Shape2D, int>(&Shape2D::SetLineStyle, &Shape2D::GetLineStyle,
                                             [](const Shape2D&) { return Shape2D::GetLineStyleNames(); },
                                             tr("Line Type"), this);
    AddSubPropertyItem(stroke, lineType, true);
    stroke->OpenSubItem();

    AddSpacerLayout(baseLayout);
}

SketchPropertyWidget::~SketchPropertyWidget() = default;

void SketchPropertyWidget::SetupPage()
{
    SetupBaseLayout(this, QStringLiteral("SketchProperty"), true);
    // A QWidget takes one layout, so the grid is made only when the base set-up has installed
    // none.
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
}

void SketchPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    hide();
    if (elements.empty())
        return;
    // One sketch shape in a mixed list is enough to show the page; for a list without any, the
    // hide() above stands.
    for (Element* element : elements) {
        if (dynamic_cast<Shape2D*>(element) != nullptr) {
            show();
            break;
        }
    }
    PropertyEditorUtil::SetTargetElements(elements);
}
