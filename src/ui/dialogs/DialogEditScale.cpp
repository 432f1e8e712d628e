/*
 * Scales shapes or a pattern's texture by numbers, given either as percentages or as dimensions,
 * with a live preview. Both pairs of fields describe one scale and are tied by a reference: the
 * last committed percentages and the dimensions that belong to them. An edit cuts the value
 * signals, adjusts the other side if the lock is on, derives the other pair from the reference,
 * commits the result as the new reference, previews it and connects the signals again. A derived
 * value that does not fit its field sends the edited pair back to the reference.
 */
#include "ui/dialogs/DialogEditScale.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtGui/QFont>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Velira {

namespace detail_dialogeditscale {

const char* const kScaleLockedImage = ":/VeliraRuzivodi/Resources/Common/img_ratio_1.png";
const char* const kScaleUnlockedImage = ":/VeliraRuzivodi/Resources/Common/img_ratio_2.png";
const char* const kScaleHeadingIcon = ":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png";

// These limits also bound the dimension fields indirectly, because a dimension whose percentage
// falls outside them is refused.
constexpr double kScaleSmallestPercent = 0.1;
constexpr double kScaleLargestPercent = 9000.0;

// Which rows a handle scales: 0 both, 1 widths only, 2 heights only.
int ScaleRowsOfHandle(bool textureMode, int handle)
{
    // The two modes number their handles differently: handle 2 scales widths only on a texture,
    // but both directions on a shape.
    if (textureMode) {
        if (handle == 0 || handle == 4)
            return 2;
        if (handle == 2 || handle == 6)
            return 1;
        return 0;
    }
    if (handle == 8 || handle == 9)
        return 2;
    if (handle == 6 || handle == 7)
        return 1;
    return 0;
}

bool ScaleFieldHolds(const QDoubleSpinBox* field, double value)
{
    // Asked before a write because setValue would silently clamp the number, and the two pairs
    // would then no longer describe the same scale.
    return value >= field->minimum() && value <= field->maximum();
}

double ScaleRatio(double a, double b)
{
    // A zero divisor gives 1, so locked sides then take equal values. Otherwise 200 and 50 give 4,
    // and 0.25 the other way round.
    return b != 0.0 ? a / b : 1.0;
}

} // namespace detail_dialogeditscale

using namespace detail_dialogeditscale;

DialogEditScale::DialogEditScale(QWidget* parent, PatternEditor* patternEditor, const float* percentages,
                                 const float* dimensions, bool texture, int handle)
    : NumericEntryDialog(parent, QStringLiteral("DialogEditScale"), tr("Transform")), editor(patternEditor),
      textureMode(texture)
{
    // Both input arrays hold the width at index 0 and the height at index 1; the dimensions come
    // in millimetres and are shown in this unit.
    const QString suffix = Library::GetUnitSuffix();
    QFrame* perWidthRow = nullptr;
    QFrame* perHeightRow = nullptr;
    QFrame* dimWidthRow = nullptr;
    QFrame* dimHeightRow = nullptr;
    // The shell's inner frame is the percentage section.
    VLSubFrame* percentSection = AddSection("label_26", "label_22", tr("Percentage"));
    // Setting percentWidth here also tells the next AddSection call that the shell's inner frame
    // is taken.
    percentWidth = AddRow(percentSection, 0, "frame_per_width", "label", tr("Width"), "per_Width", "per_Width_Label",
                          QStringLiteral("%"), perWidthRow);
    percentHeight = AddRow(percentSection, 1, "frame_per_height", "label_3", tr("Height"), "per_Height",
                           "per_Height_Label", QStringLiteral("%"), perHeightRow);
    percentLink = AddLink(percentSection, "per_constrainProportions");
    VLSubFrame* dimensionSection = AddSection("label_27", "label_23", tr("Dimension"));
    dimensionWidth = AddRow(dimensionSection, 0, "frame_dim_width", "label_2", tr("Width"), "dim_Width",
                            "dim_Width_Label", suffix, dimWidthRow);
    dimensionHeight = AddRow(dimensionSection, 1, "frame_dim_height", "label_4", tr("Height"), "dim_Height",
                             "dim_Height_Label", suffix, dimHeightRow);
    dimensionLink = AddLink(dimensionSection, "dim_constrainProportions");
    FinishLayout();
    resize(size().expandedTo(QSize(331, 285)));

    for (VLCustomDoubleSpinBox* field : {percentWidth, percentHeight})
        field->setRange(kScaleSmallestPercent, kScaleLargestPercent);
    for (VLCustomDoubleSpinBox* field : {dimensionWidth, dimensionHeight})
        field->setRange(0.1, 90000.0);

    // A handle that scales one direction leaves a single row in each section. There is then no
    // second side to keep in proportion, so the links are hidden too.
    const int rows = ScaleRowsOfHandle(textureMode, handle);
    // The width field takes the focus unless its row is hidden.
    VLCustomDoubleSpinBox* focus = percentWidth;
    if (rows != 0) {
        (rows == 2 ? perWidthRow : perHeightRow)->hide();
        (rows == 2 ? dimWidthRow : dimHeightRow)->hide();
        percentLink->hide();
        dimensionLink->hide();
        if (rows == 2)
            focus = percentHeight;
    } else {
        lock = true;
        connect(percentLink, &ClickLabel::clicked, this, &DialogEditScale::SetConstrainProportions);
        connect(dimensionLink, &ClickLabel::clicked, this, &DialogEditScale::SetConstrainProportions);
    }
    ShowLinkImages();

    // Remembered at opening because ApplyPreview puts this point back into the editor before it
    // transforms the shapes.
    if (editor != nullptr)
        anchor = editor->m_ScaleAnchor;
    const float u = UnitFactor();
    // The references pair a percentage with a dimension. With 100 % and 250 mm at a unit factor of
    // 10, the dimension reference is 25, and typing 120 % later gives 30.
    referencePercentWidth = percentages[0];
    referencePercentHeight = percentages[1];
    referenceDimensionWidth = dimensions[0] / u;
    referenceDimensionHeight = dimensions[1] / u;
    // No value slot is connected yet: the writes preview nothing. A dimension beyond the form's
    // range is clamped before the unit's own range applies.
    percentWidth->setValue(referencePercentWidth);
    percentHeight->setValue(referencePercentHeight);
    dimensionWidth->setValue(referenceDimensionWidth);
    dimensionHeight->setValue(referenceDimensionHeight);
    // The final bounds are 0.2 mm and 100000 mm in the display unit; setRange moves a value
    // outside them to the nearer bound.
    for (VLCustomDoubleSpinBox* field : {dimensionWidth, dimensionHeight})
        field->setRange(0.2 / u, 100000.0 / u);
    // Taken from the references, so the fields' rounding and clamping do not enter the ratios.
    dimensionWidthOverHeight = ScaleRatio(referenceDimensionWidth, referenceDimensionHeight);
    dimensionHeightOverWidth = ScaleRatio(referenceDimensionHeight, referenceDimensionWidth);
    percentWidthOverHeight = ScaleRatio(referencePercentWidth, referencePercentHeight);
    percentHeightOverWidth = ScaleRatio(referencePercentHeight, referencePercentWidth);

    focus->setFocus();
    focus->selectAll();
    ConnectValueSignals();
    InstallSpinBoxFilters();
}

VLSubFrame* DialogEditScale::AddSection(const char* iconName, const char* headingName, const QString& heading)
{
    // The cast relies on the shell giving its outer frame a vertical box layout.
    auto* outer = static_cast<QVBoxLayout*>(outerFrame->layout());
    auto* headingRow = new QHBoxLayout();
    auto* icon = new QLabel(outerFrame);
    icon->setObjectName(QLatin1String(iconName));
    icon->setPixmap(QPixmap(QLatin1String(kScaleHeadingIcon)));
    auto* text = new QLabel(heading, outerFrame);
    text->setObjectName(QLatin1String(headingName));
    QFont bold = text->font();
    bold.setPointSize(9);
    bold.setBold(true);
    text->setFont(bold);
    headingRow->addWidget(icon);
    headingRow->addWidget(text, 1);
    // The first section is the shell's inner frame; the heading goes above it.
    VLSubFrame* section = innerFrame;
    // True for the first section, while the inner frame is still the last item and no row exists
    // yet. The heading then takes the frame's index and pushes the frame down by one.
    if (outer->indexOf(innerFrame) == outer->count() - 1 && percentWidth == nullptr) {
        outer->insertLayout(outer->indexOf(innerFrame), headingRow);
    } else {
        outer->addLayout(headingRow);
        section = new VLSubFrame(outerFrame);
        section->setFrameShape(QFrame::StyledPanel);
        section->setFrameShadow(QFrame::Raised);
        section->setStyleSheet(innerFrame->styleSheet());
        // A new section needs a grid layout of its own, since AddRow and AddLink cast the
        // section's layout to one.
        auto* grid = new QGridLayout(section);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(8);
        outer->addWidget(section);
    }
    return section;
}

VLCustomDoubleSpinBox* DialogEditScale::AddRow(VLSubFrame* section, int row, const char* frameName,
                                               const char* labelName, const QString& caption, const char* fieldName,
                                               const char* unitName, const QString& unit, QFrame*& frame)
{
    // Caption, field and unit share one frame, handed back through the reference, so the
    // constructor can hide the whole row with one call.
    frame = new QFrame(section);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFrameShape(QFrame::NoFrame);
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, frame);
    label->setObjectName(QLatin1String(labelName));
    label->setMinimumWidth(50);
    auto* field = new VLCustomDoubleSpinBox(frame);
    field->setObjectName(QLatin1String(fieldName));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Values are rounded to two decimals on writing, so reading a field back can differ slightly
    // from the number written.
    field->setDecimals(2);
    auto* unitLabel = new QLabel(unit, frame);
    unitLabel->setObjectName(QLatin1String(unitName));
    unitLabel->setMinimumWidth(20);
    line->addWidget(label);
    line->addWidget(field, 1);
    line->addWidget(unitLabel);
    static_cast<QGridLayout*>(section->layout())->addWidget(frame, row, 0);
    return field;
}

ClickLabel* DialogEditScale::AddLink(VLSubFrame* section, const char* name)
{
    auto* link = new ClickLabel(section);
    link->setObjectName(QLatin1String(name));
    link->setFixedWidth(20);
    link->setMinimumHeight(30);
    link->setMaximumHeight(50);
    link->setAlignment(Qt::AlignCenter);
    // The link sits in column 1 and spans rows 0 and 1, beside the width and the height.
    static_cast<QGridLayout*>(section->layout())->addWidget(link, 0, 1, 2, 1);
    return link;
}

double DialogEditScale::GetPercentageWidth() const
{
    // This is a percentage, not a factor: 150 stands for one and a half times the size.
    return percentWidth->value();
}

double DialogEditScale::GetPercentageHeight() const
{
    return percentHeight->value();
}

// Must alternate with DisconnectValueSignals: connecting twice in a row would run each slot twice
// for one change.
void DialogEditScale::ConnectValueSignals()
{
    connect(percentWidth, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangePercentageWidth);
    connect(percentHeight, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangePercentageHeight);
    connect(dimensionWidth, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangeDimensionWidth);
    connect(dimensionHeight, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangeDimensionHeight);
}

// Lets a slot write to the fields without being called again by its own writes. The list has to
// match ConnectValueSignals, or a field left connected would start a nested update.
void DialogEditScale::DisconnectValueSignals()
{
    disconnect(percentWidth, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangePercentageWidth);
    disconnect(percentHeight, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangePercentageHeight);
    disconnect(dimensionWidth, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangeDimensionWidth);
    disconnect(dimensionHeight, &QDoubleSpinBox::valueChanged, this, &DialogEditScale::OnChangeDimensionHeight);
}

void DialogEditScale::ShowLinkImages()
{
    // One lock governs both sections, so both links show the same picture, even while they are
    // hidden.
    const QPixmap picture(QLatin1String(lock ? kScaleLockedImage : kScaleUnlockedImage));
    percentLink->setPixmap(picture);
    dimensionLink->setPixmap(picture);
}

void DialogEditScale::SetConstrainProportions()
{
    lock = !lock;
    if (lock) {
        // Dimensions and percentages need separate ratios: a piece of 200 by 100 at 100 % each way
        // has a ratio of 2 in one pair and 1 in the other.
        dimensionWidthOverHeight = ScaleRatio(dimensionWidth->value(), dimensionHeight->value());
        dimensionHeightOverWidth = ScaleRatio(dimensionHeight->value(), dimensionWidth->value());
        percentWidthOverHeight = ScaleRatio(percentWidth->value(), percentHeight->value());
        percentHeightOverWidth = ScaleRatio(percentHeight->value(), percentWidth->value());
    }
    ShowLinkImages();
}

void DialogEditScale::OnChangePercentageWidth()
{
    DisconnectValueSignals();
    // The height must follow before the dimensions are derived, because both percentages enter
    // that step. With 150 % by 100 % locked, a width of 300 brings the height to about 200.
    if (lock)
        percentHeight->setValue(static_cast<float>(percentWidth->value() * percentHeightOverWidth));
    UpdateDimensionsFromPercentages();
    ConnectValueSignals();
}

void DialogEditScale::OnChangePercentageHeight()
{
    DisconnectValueSignals();
    // Uses the inverse ratio, since the height leads here: at 1.5, a height of 200 sets the width
    // to 300.
    if (lock)
        percentWidth->setValue(static_cast<float>(percentHeight->value() * percentWidthOverHeight));
    UpdateDimensionsFromPercentages();
    ConnectValueSignals();
}

void DialogEditScale::OnChangeDimensionWidth()
{
    DisconnectValueSignals();
    // In the dimension slots the typed size leads and the percentages follow. With 200 by 100
    // locked, a width of 300 gives a height of 150.
    if (lock)
        dimensionHeight->setValue(dimensionWidth->value() * dimensionHeightOverWidth);
    UpdatePercentagesFromDimensions();
    ConnectValueSignals();
}

void DialogEditScale::OnChangeDimensionHeight()
{
    DisconnectValueSignals();
    // With the same 200 by 100, a height of 150 gives a width of 300 through the ratio 2.
    if (lock)
        dimensionWidth->setValue(dimensionHeight->value() * dimensionWidthOverHeight);
    UpdatePercentagesFromDimensions();
    ConnectValueSignals();
}

// Called with the value signals cut: every write here is quiet.
void DialogEditScale::UpdateDimensionsFromPercentages()
{
    // Scales the reference dimension by the change in percentage: from 100 % at 250, typing 120
    // gives 120 / 100 * 250 = 300.
    const double width = percentWidth->value() / referencePercentWidth * referenceDimensionWidth;
    const double height = percentHeight->value() / referencePercentHeight * referenceDimensionHeight;
    // Both results must fit before either is written, so a change is taken whole or not at all.
    if (ScaleFieldHolds(dimensionWidth, width) && ScaleFieldHolds(dimensionHeight, height)) {
        dimensionWidth->setValue(width);
        dimensionHeight->setValue(height);
    } else {
        // The dimension fields were not written, so returning to the reference percentages makes
        // the pairs agree again.
        percentWidth->setValue(referencePercentWidth);
        percentHeight->setValue(referencePercentHeight);
    }
    CommitValues();
}

void DialogEditScale::UpdatePercentagesFromDimensions()
{
    // The reverse calculation: with 250 standing for 100 %, a dimension of 300 gives 300 / 250 *
    // 100 = 120 %.
    const double width = dimensionWidth->value() / referenceDimensionWidth * referencePercentWidth;
    const double height = dimensionHeight->value() / referenceDimensionHeight * referencePercentHeight;
    if (ScaleFieldHolds(percentWidth, width) && ScaleFieldHolds(percentHeight, height)) {
        percentWidth->setValue(width);
        percentHeight->setValue(height);
    } else {
        // The percentages are still the old ones, so the dimensions go back to the values that
        // belong to them.
        dimensionWidth->setValue(referenceDimensionWidth);
        dimensionHeight->setValue(referenceDimensionHeight);
    }
    CommitValues();
}

void DialogEditScale::CommitValues()
{
    // The values are read back from the fields, so the next edit starts from the rounded numbers
    // the user sees. After a refused edit this commits the restored pair again.
    referencePercentWidth = static_cast<float>(percentWidth->value());
    referencePercentHeight = static_cast<float>(percentHeight->value());
    referenceDimensionWidth = static_cast<float>(dimensionWidth->value());
    referenceDimensionHeight = static_cast<float>(dimensionHeight->value());
    ApplyPreview();
}

void DialogEditScale::ApplyPreview()
{
    if (editor == nullptr)
        return;
    // Percentages become factors here: 150 % by 80 % gives (1.5, 0.8).
    const vec2 factors(static_cast<float>(percentWidth->value()) / 100.f,
                       static_cast<float>(percentHeight->value()) / 100.f);
    if (textureMode) {
        // With no picked pattern, or one of another type, the cast gives null and no texture is
        // scaled; the view is still redrawn.
        if (auto* pattern = dynamic_cast<FabricShape2D*>(editor->GetPickedPattern()))
            editor->ApplyTextureScale(pattern, factors);
    } else {
        // Creates the preview shapes when there are none yet; later changes reuse them.
        if (editor->m_PreviewShapes.empty())
            editor->CreateDragPreview();
        // Set before the transform so that repeated edits scale about the point held when the
        // dialog opened.
        editor->m_ScaleAnchor = anchor;
        // The previews go back to the shapes' placement before the scaling, so that changes
        // never pile up.
        editor->TransformPreviews(PatternEditor::GetScaleAnchorCode(editor->m_TransformBox.m_ActiveHandle), 0, factors);
    }
    if (MainFrameBase* frame = editor->GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
    }
}

} // namespace Velira
