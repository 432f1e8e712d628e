/*
 * Edits a rectangle's width and height and mirrors them as four corner points in the editor. A
 * field change first adjusts the other side when the proportion lock is on, then SetValue converts
 * both fields to millimetres, stores them and moves the corners. The two change slots write to
 * each other's field, so each cuts the other's connection around that write. The destructor
 * empties the editor's drawing points, so the result has to be read from the dialog's width and
 * height.
 */
#include "ui/dialogs/DialogCreateRectangle.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace Velira {

namespace {

const char* const kLockedImage = ":/VeliraRuzivodi/Resources/Common/img_ratio_1.png";
const char* const kUnlockedImage = ":/VeliraRuzivodi/Resources/Common/img_ratio_2.png";
// The smallest side, millimetres.
constexpr float kMinimumSide = 0.2f;

} // namespace

DialogCreateRectangle::DialogCreateRectangle(QWidget* parent, const QString& title, PatternEditor* patternEditor,
                                             float givenWidth, float givenHeight, bool lockProportions,
                                             const float* centre, bool useCentre)
    : NumericEntryDialog(parent, QStringLiteral("CreateRect"), tr("Create Rectangle"))
{
    if (!title.isEmpty())
        SetTitle(title);
    widthField = AddNumberRow("label", tr("Width"), "RectWidth", "WidthUnitLabel");
    heightField = AddNumberRow("label_3", tr("Height"), "RectHeight", "HeightUnitLabel");
    link = new ClickLabel(innerFrame);
    link->setObjectName(QStringLiteral("constrainProportions"));
    link->setFixedWidth(20);
    link->setMinimumHeight(30);
    link->setMaximumHeight(50);
    link->setAlignment(Qt::AlignCenter);
    AddBesideRows(link);
    FinishLayout();
    resize(size().expandedTo(QSize(248, 192)));

    const double u = UnitFactor();
    for (VLCustomDoubleSpinBox* field : {widthField, heightField}) {
        // The bounds are 0.2 mm and 10000 mm in the display unit.
        field->setRange(0.2 / u, 10000.0 / u);
        // A typed number outside the range goes to the nearer bound instead of falling back to the
        // previous value.
        field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }
    // The value connections come later: these writes call no slot.
    widthField->setValue(givenWidth / u);
    heightField->setValue(givenHeight / u);
    width = givenWidth;
    height = givenHeight;
    // The ratio comes from the given sizes, not from the fields, whose values are already rounded
    // to their decimals.
    CaptureRatio(width, height);

    lock = lockProportions;
    editor = patternEditor;
    if (useCentre && centre != nullptr)
        previewCentre = vec2{centre[0], centre[1]};
    else if (editor != nullptr)
        previewCentre = editor->m_PressPoint;
    if (editor != nullptr)
        editor->PreviewRectangle(previewCentre, givenWidth, givenHeight);
    ShowLinkImage();

    // accept() first, then SetValue: the final values are stored before exec returns.
    connect(okButton, &QPushButton::clicked, this, &DialogCreateRectangle::SetValue);
    connect(widthField, &QDoubleSpinBox::valueChanged, this, &DialogCreateRectangle::OnChangeWidth);
    connect(heightField, &QDoubleSpinBox::valueChanged, this, &DialogCreateRectangle::OnChangeHeight);
    connect(link, &ClickLabel::clicked, this, &DialogCreateRectangle::SetConstrainProportions);
    widthField->setFocus();
    widthField->selectAll();
    InstallSpinBoxFilters();
}

DialogCreateRectangle::~DialogCreateRectangle()
{
    // The preview lives only as long as the dialog.
    if (editor != nullptr) {
        editor->m_InputPoints.clear();
        editor->m_InputPointKinds.clear();
    }
}

bool DialogCreateRectangle::eventFilter(QObject* watched, QEvent* event)
{
    auto* lineEdit = qobject_cast<QLineEdit*>(watched);
    // Qt gives this object name to the line edit inside a spin box, which is the widget that
    // receives the press.
    if (event->type() == QEvent::MouseButtonPress && lineEdit != nullptr &&
        watched->objectName() == QLatin1String("qt_spinbox_lineedit")) {
        if (lineEdit->isEnabled())
            lineEdit->selectAll();
        // The press ends here; passed on, it would place the text cursor and drop the selection
        // just made.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DialogCreateRectangle::SetValue()
{
    const float u = UnitFactor();
    // In metres and feet the fields' two decimals round the 0.2 mm floor down to 0: a rectangle
    // keeps at least that size.
    width = std::max(kMinimumSide, u * static_cast<float>(widthField->value()));
    height = std::max(kMinimumSide, u * static_cast<float>(heightField->value()));
    UpdatePreview(width, height);
}

void DialogCreateRectangle::UpdatePreview(double w, double h)
{
    // Four points mean that a rectangle preview is present. With any other count the list is not a
    // rectangle and stays untouched.
    if (editor == nullptr || editor->m_InputPoints.size() != 4)
        return;
    const float hw = static_cast<float>(w) / 2.f;
    const float hh = static_cast<float>(h) / 2.f;
    // The corners run around the outline, so neighbours in the list share a side: 100 by 40 around
    // (0, 0) gives (-50, -20), (50, -20), (50, 20), (-50, 20).
    editor->m_InputPoints = {previewCentre + vec2(-hw, -hh), previewCentre + vec2(hw, -hh),
                             previewCentre + vec2(hw, hh), previewCentre + vec2(-hw, hh)};
    if (MainFrameBase* frame = editor->GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
    }
}

void DialogCreateRectangle::OnChangeWidth()
{
    if (lock) {
        // Left connected, the height's slot would compute the width back from the rounded height
        // and could change the number being typed. With a ratio of 0.5, a width of 300 sets the
        // height to 150.
        disconnect(heightField, &QDoubleSpinBox::valueChanged, this, &DialogCreateRectangle::OnChangeHeight);
        heightField->setValue(widthField->value() * heightOverWidth);
        connect(heightField, &QDoubleSpinBox::valueChanged, this, &DialogCreateRectangle::OnChangeHeight);
    }
    // Runs with the lock on or off, after the other side is final, so the preview never shows a
    // half-changed pair.
    SetValue();
}

void DialogCreateRectangle::OnChangeHeight()
{
    if (lock) {
        // The same cut in the other direction: a height of 150 with widthOverHeight 2 sets the
        // width to 300.
        disconnect(widthField, &QDoubleSpinBox::valueChanged, this, &DialogCreateRectangle::OnChangeWidth);
        widthField->setValue(heightField->value() * widthOverHeight);
        connect(widthField, &QDoubleSpinBox::valueChanged, this, &DialogCreateRectangle::OnChangeWidth);
    }
    SetValue();
}

void DialogCreateRectangle::SetConstrainProportions()
{
    lock = !lock;
    // The ratio is taken anew when the lock goes on, since the sides may have changed separately
    // while it was off.
    if (lock)
        CaptureRatio(widthField->value(), heightField->value());
    ShowLinkImage();
}

// Both directions are kept so that either side can lead: 200 by 100 gives 2 and 0.5. A ratio has
// no unit, so millimetres from the constructor and display units from the fields serve alike.
void DialogCreateRectangle::CaptureRatio(double w, double h)
{
    // A side of size 0 (an image without pixels) has no ratio: the sides then change alike.
    widthOverHeight = w > 0.0 && h > 0.0 ? w / h : 1.0;
    heightOverWidth = w > 0.0 && h > 0.0 ? h / w : 1.0;
}

void DialogCreateRectangle::ShowLinkImage()
{
    link->setPixmap(QPixmap(QLatin1String(lock ? kLockedImage : kUnlockedImage)));
}

} // namespace Velira
