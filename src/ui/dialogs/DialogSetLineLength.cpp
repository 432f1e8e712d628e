/*
 * Asks how the picked line is to be split, in one of three modes, and previews the answer through
 * the PatternEditor. A changed field reaches a slot that takes the value signals off, converts the
 * number into what the editor expects, and asks the editor to apply it. If the editor agrees, the
 * value is remembered and dependent fields follow; if not, the field goes back to a remembered
 * value. Either way the view is redrawn and the signals are put back. Picking a mode runs the same
 * slot as editing its field, so its preview appears at once. Parts and total are held in mm, the
 * fields in the display unit, and UnitFactor() converts between them.
 */
#include "ui/dialogs/DialogSetLineLength.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <algorithm>

namespace Velira {

namespace detail_dialogsetlinelength {

// The shortest part a split leaves (mm).
constexpr float kSplitShortestPart = 0.55f;

// The grid becomes the frame's layout, and the constructor casts layout() back to QGridLayout to
// fill it. A different layout class here would break those unchecked casts.
VLSubFrame* MakeSplitSubFrame(QWidget* parent, const QString& styleSheet)
{
    auto* frame = new VLSubFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(styleSheet);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    return frame;
}

// Two decimals also limit what is stored, not just what is shown: 2.346 is held as 2.35, and that
// rounded number is what the slots read back.
void PrepareSplitNumber(VLCustomDoubleSpinBox* field)
{
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setDecimals(2);
}

} // namespace detail_dialogsetlinelength

using namespace detail_dialogsetlinelength;

// The two parts come in mm, in line order: first is the part at the start of the split, not
// necessarily the shorter one. The steps below depend on their order: build the widgets, set
// ranges and values, seed the remembered values, mark the shape, then run the first preview.
DialogSetLineLength::DialogSetLineLength(QWidget* parent, PatternEditor* patternEditor, float first, float second)
    : NumericEntryDialog(parent, QStringLiteral("SetLineLengthDialog"), tr("Split Line")), editor(patternEditor),
      total(first + second)
{
    const float u = UnitFactor();
    const QString lengthSuffix = QLatin1Char(' ') + Library::GetUnitSuffix();
    // The cast is unchecked, so the base dialog has to give outerFrame a QVBoxLayout.
    auto* outer = static_cast<QVBoxLayout*>(outerFrame->layout());

    splitLineRadio = new QRadioButton(tr("Split into two lines"), outerFrame);
    splitLineRadio->setObjectName(QStringLiteral("radioSplitLine"));
    // Automatic exclusion is off for the three mode buttons; the mode slots clear the other two
    // themselves.
    splitLineRadio->setAutoExclusive(false);
    splitLineRadio->setChecked(true);
    // Inserting at the index of innerFrame puts the button directly above the frame it controls;
    // the other two modes are simply appended below.
    outer->insertWidget(outer->indexOf(innerFrame), splitLineRadio);
    // A caption takes the given column and its field the next one, hence the column numbers 0 and
    // 2 for length and ratio.
    shorterLength =
        AddTwoLineField(0, 0, "lbShorterLineLength", tr("Shorter Line"), "spShorterLineLength", shorterLengthLabel);
    shorterRatio = AddTwoLineField(0, 2, "lbShorterLineRatio", tr("Ratio"), "spShorterLineRatio", shorterRatioLabel);
    longerLength =
        AddTwoLineField(1, 0, "lbLongerLineLength", tr("Longer Line"), "spLongerLineLength", longerLengthLabel);
    longerRatio = AddTwoLineField(1, 2, "lbLongerLineRatio", tr("Ratio"), "spLongerLineRatio", longerRatioLabel);

    splitLengthRadio = new QRadioButton(tr("Split by length"), outerFrame);
    splitLengthRadio->setObjectName(QStringLiteral("radioSplitLength"));
    splitLengthRadio->setAutoExclusive(false);
    outer->addWidget(splitLengthRadio);
    lengthFrame = MakeSplitSubFrame(outerFrame, innerFrame->styleSheet());
    auto* segmentLabel = new QLabel(tr("Segment length"), lengthFrame);
    segmentLabel->setObjectName(QStringLiteral("label_5"));
    segmentLength = new VLCustomDoubleSpinBox(lengthFrame);
    segmentLength->setObjectName(QStringLiteral("lengthOfLine_SpinBox"));
    segmentLength->setMinimumWidth(90);
    PrepareSplitNumber(segmentLength);
    reverseBox = new QCheckBox(tr("Reverse direction"), lengthFrame);
    reverseBox->setObjectName(QStringLiteral("inverseDirection"));
    auto* lengthGrid = static_cast<QGridLayout*>(lengthFrame->layout());
    lengthGrid->addWidget(segmentLabel, 0, 0);
    lengthGrid->addWidget(segmentLength, 0, 1);
    lengthGrid->addWidget(reverseBox, 0, 2);
    outer->addWidget(lengthFrame);

    splitUniformRadio = new QRadioButton(tr("Uniform split"), outerFrame);
    splitUniformRadio->setObjectName(QStringLiteral("radioSplitUniform"));
    splitUniformRadio->setAutoExclusive(false);
    outer->addWidget(splitUniformRadio);
    uniformFrame = MakeSplitSubFrame(outerFrame, innerFrame->styleSheet());
    auto* countLabel = new QLabel(tr("Number of lines"), uniformFrame);
    countLabel->setObjectName(QStringLiteral("label_6"));
    lineCount = new VLCustomSpinBox(uniformFrame);
    lineCount->setObjectName(QStringLiteral("lineSize_SpinBox"));
    lineCount->setMinimumWidth(80);
    lineCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* uniformGrid = static_cast<QGridLayout*>(uniformFrame->layout());
    uniformGrid->addWidget(countLabel, 0, 0);
    uniformGrid->addWidget(lineCount, 0, 1);
    // The empty third column takes the spare width and keeps the caption and field together at the
    // left.
    uniformGrid->setColumnStretch(2, 1);
    outer->addWidget(uniformFrame);

    auto* totalRow = new QHBoxLayout();
    auto* totalLabel = new QLabel(tr("Total Length"), outerFrame);
    totalLabel->setObjectName(QStringLiteral("label_7"));
    totalField = new VLCustomDoubleSpinBox(outerFrame);
    totalField->setObjectName(QStringLiteral("totalLength"));
    totalField->setMinimumWidth(120);
    PrepareSplitNumber(totalField);
    totalField->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The total is shown for information only and cannot be edited.
    totalField->setEnabled(false);
    totalRow->addStretch();
    totalRow->addWidget(totalLabel);
    totalRow->addWidget(totalField);
    outer->addLayout(totalRow);
    FinishLayout();
    // Enlarges each dimension only where it falls short: a size of 300 x 420 becomes 374 x 420.
    resize(size().expandedTo(QSize(374, 391)));
    // Each call links one widget to the next, so the chain must stay in sequence. It visits both
    // lengths before both ratios, unlike the row by row order in which the fields were created.
    setTabOrder(splitLineRadio, shorterLength);
    setTabOrder(shorterLength, longerLength);
    setTabOrder(longerLength, shorterRatio);
    setTabOrder(shorterRatio, longerRatio);
    setTabOrder(longerRatio, splitLengthRadio);
    setTabOrder(splitLengthRadio, segmentLength);
    setTabOrder(segmentLength, reverseBox);
    setTabOrder(reverseBox, splitUniformRadio);
    setTabOrder(splitUniformRadio, lineCount);
    setTabOrder(lineCount, totalField);
    setTabOrder(totalField, okButton);
    setTabOrder(okButton, cancelButton);

    // Ranges and values; no value slot is connected yet.
    secondIsLonger = second > first;
    const float shorterPart = secondIsLonger ? first : second;
    const float longerPart = secondIsLonger ? second : first;
    const double percentFloor = total > 0.f ? u * kSplitShortestPart / total * 100.0 : 0.0;
    // The upper limit is the whole line, so a field can hold a value that leaves too little for
    // the other part. With a total of 100 mm and a factor of 1, 99.8 fits the range but leaves
    // 0.2; whether it stands is up to the editor's answer.
    for (VLCustomDoubleSpinBox* field : {shorterLength, longerLength, segmentLength}) {
        field->setRange(kSplitShortestPart / u, total / u);
        field->setSuffix(lengthSuffix);
    }
    for (VLCustomDoubleSpinBox* field : {shorterRatio, longerRatio}) {
        // Where the floor lies above the ceiling the range collapses onto the floor.
        field->setRange(percentFloor, 100.0 - percentFloor);
        field->setSuffix(QStringLiteral(" %"));
    }
    totalField->setRange(0.0, total / u);
    totalField->setSuffix(lengthSuffix);
    // The field admits 1, but the slot for the count raises it to 2.
    lineCount->setRange(1, 99);
    const auto percentOf = [this](float part) { return total > 0.f ? part / total * 100.f : 0.f; };
    shorterLength->setValue(shorterPart / u);
    longerLength->setValue(longerPart / u);
    shorterRatio->setValue(percentOf(shorterPart));
    longerRatio->setValue(percentOf(longerPart));
    segmentLength->setValue(first / u);
    totalField->setValue(total / u);
    lineCount->setValue(2);
    // These must be filled before the first preview below, because a refusal there already reads
    // them to restore a field. They are kept in display units and percent, as the fields show
    // them.
    firstLength = first / u;
    secondLength = second / u;
    firstPercent = percentOf(first);
    secondPercent = percentOf(second);
    lastSegmentLength = first / u;
    lastLineCount = 2;

    // The shape draws the picked line in two colours while the dialog lives.
    if (editor != nullptr && editor->m_PickedShape != nullptr) {
        editor->m_PickedShape->m_ShowSplitPreview = true;
        if (editor->m_PickedShape->m_PickedLine != nullptr)
            editor->m_PickedShape->m_PickedLine->m_SplitPreviewFlipped = secondIsLonger;
    }

    // Applies the starting split and also connects the value signals on its way out. The later
    // ConnectValueSignals() call adds nothing twice, because the connections are unique.
    OnSplitIntoTwoLines();
    connect(splitLineRadio, &QRadioButton::clicked, this, &DialogSetLineLength::OnSplitIntoTwoLines);
    connect(splitLengthRadio, &QRadioButton::clicked, this, &DialogSetLineLength::OnSplitWithLength);
    connect(splitUniformRadio, &QRadioButton::clicked, this, &DialogSetLineLength::OnUniformSplit);
    // This connection is not among those taken off during an update; the slot only reads the box,
    // so it cannot trigger itself through it.
    connect(reverseBox, &QCheckBox::toggled, this, &DialogSetLineLength::OnSplitMoreThanTwoLinesAndChangeLineLength);
    ConnectValueSignals();
    shorterLength->setFocus();
    shorterLength->selectAll();
    InstallSpinBoxFilters();
}

// Looks up the picked shape and line again through the editor, so the pick has to stay the same
// while the dialog lives for the marks to be cleared where they were set. m_SplitRemainderAtStart
// is left as it is.
DialogSetLineLength::~DialogSetLineLength()
{
    // The split points stay for the caller; only the marks go.
    if (editor != nullptr && editor->m_PickedShape != nullptr) {
        editor->m_PickedShape->m_ShowSplitPreview = false;
        if (editor->m_PickedShape->m_PickedLine != nullptr)
            editor->m_PickedShape->m_PickedLine->m_SplitPreviewFlipped = false;
    }
}

// Creates one caption and field pair in the two-line grid. The label pointer is returned through
// the reference so that ColourRowLabels() can style it later; both widgets belong to innerFrame.
VLCustomDoubleSpinBox* DialogSetLineLength::AddTwoLineField(int row, int column, const char* labelName,
                                                            const QString& caption, const char* fieldName,
                                                            QLabel*& label)
{
    label = new QLabel(caption, innerFrame);
    label->setObjectName(QLatin1String(labelName));
    auto* field = new VLCustomDoubleSpinBox(innerFrame);
    field->setObjectName(QLatin1String(fieldName));
    PrepareSplitNumber(field);
    rows->addWidget(label, row, column);
    rows->addWidget(field, row, column + 1);
    return field;
}

// May be called when the signals are already connected: UniqueConnection refuses a second
// identical link, so a slot still runs once per change. A field added here needs its counterpart
// in DisconnectValueSignals().
void DialogSetLineLength::ConnectValueSignals()
{
    constexpr auto unique = Qt::UniqueConnection;
    connect(shorterLength, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeShorterLineLentth,
            unique);
    connect(longerLength, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeLongerLineLentth, unique);
    connect(shorterRatio, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeShorterLineRatio, unique);
    connect(longerRatio, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeLongerLineRatio, unique);
    connect(segmentLength, &QDoubleSpinBox::valueChanged, this,
            &DialogSetLineLength::OnSplitMoreThanTwoLinesAndChangeLineLength, unique);
    connect(lineCount, &QSpinBox::valueChanged, this, &DialogSetLineLength::OnSplitMoreThanTwoLinesAndChangeLineSize,
            unique);
}

// Lets a slot write to the fields without the writes calling the slots again. Every caller has to
// reach ConnectValueSignals() before it returns, or later edits would go unnoticed.
void DialogSetLineLength::DisconnectValueSignals()
{
    disconnect(shorterLength, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeShorterLineLentth);
    disconnect(longerLength, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeLongerLineLentth);
    disconnect(shorterRatio, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeShorterLineRatio);
    disconnect(longerRatio, &QDoubleSpinBox::valueChanged, this, &DialogSetLineLength::OnChangeLongerLineRatio);
    disconnect(segmentLength, &QDoubleSpinBox::valueChanged, this,
               &DialogSetLineLength::OnSplitMoreThanTwoLinesAndChangeLineLength);
    disconnect(lineCount, &QSpinBox::valueChanged, this,
               &DialogSetLineLength::OnSplitMoreThanTwoLinesAndChangeLineSize);
}

// Finds the remembered value behind a field and returns it by reference, so the caller can read or
// overwrite it. When the second part was longer, the shorter row's length is firstLength and the
// longer row's ratio is secondPercent. With equal parts secondIsLonger is false, so the shorter
// row stands for the second part.
float& DialogSetLineLength::LastAccepted(bool shorterRow, bool ratio)
{
    // The shorter row stands for the first part exactly when the second part was the longer one.
    const bool first = shorterRow == secondIsLonger;
    if (first)
        return ratio ? firstPercent : firstLength;
    return ratio ? secondPercent : secondLength;
}

void DialogSetLineLength::OnChangeShorterLineLentth()
{
    ChangeTwoLineValue(true, false);
}

void DialogSetLineLength::OnChangeLongerLineLentth()
{
    ChangeTwoLineValue(false, false);
}

void DialogSetLineLength::OnChangeShorterLineRatio()
{
    ChangeTwoLineValue(true, true);
}

void DialogSetLineLength::OnChangeLongerLineRatio()
{
    ChangeTwoLineValue(false, true);
}

// Turns the edited field into both parts in mm, puts them in line order and asks the editor for
// that split. With a total of 100, a factor of 10 and the second part longer, entering 4 as the
// shorter length gives parts of 40 and 60; the editor gets 0.4, the longer length becomes 6 and
// the ratios 40 and 60. Entering 75 as the longer ratio gives first 25 and second 75, so the
// editor gets 0.25.
void DialogSetLineLength::ChangeTwoLineValue(bool shorterRow, bool ratio)
{
    DisconnectValueSignals();
    const float u = UnitFactor();
    VLCustomDoubleSpinBox* field =
        shorterRow ? (ratio ? shorterRatio : shorterLength) : (ratio ? longerRatio : longerLength);
    const auto s = static_cast<float>(field->value());
    const float rowPart = ratio ? s * total / 100.f : s * u;
    const float otherPart = ratio ? (100.f - s) * total / 100.f : total - s * u;
    // Which row stands for which part is settled in the constructor and not recomputed here, so a
    // row keeps its part of the line even when the shorter value grows past half.
    const bool rowIsFirst = shorterRow == secondIsLonger;
    const float first = rowIsFirst ? rowPart : otherPart;
    const float second = rowIsFirst ? otherPart : rowPart;
    // The total is tested before the division, so a line of zero length counts as refused.
    if (editor != nullptr && total > 0.f && editor->SetSplitRatio(first / total)) {
        LastAccepted(shorterRow, ratio) = s;
        const float shorterPart = secondIsLonger ? first : second;
        const float longerPart = secondIsLonger ? second : first;
        // The edited field is not written back, which keeps the user's number free of conversion
        // and rounding.
        if (field != shorterLength)
            shorterLength->setValue(shorterPart / u);
        if (field != longerLength)
            longerLength->setValue(longerPart / u);
        // The other ratio is taken as the complement, so 37.25 is matched by 62.75 and the pair
        // adds up to 100.
        if (ratio) {
            (field == shorterRatio ? longerRatio : shorterRatio)->setValue(100.0 - s);
        } else {
            shorterRatio->setValue(shorterPart / total * 100.f);
            longerRatio->setValue(longerPart / total * 100.f);
        }
    } else {
        // Too close to an end of the line: the field keeps its last accepted value, silently.
        field->setValue(LastAccepted(shorterRow, ratio));
    }
    ColourRowLabels();
    Redraw();
    ConnectValueSignals();
}

// Checking the button again matters because a click on a checked button that is not exclusive
// switches it off. setChecked() does not emit clicked, so the mode slots do not call each other.
void DialogSetLineLength::OnSplitIntoTwoLines()
{
    splitLineRadio->setChecked(true);
    innerFrame->setEnabled(true);
    lengthFrame->setEnabled(false);
    uniformFrame->setEnabled(false);
    splitLengthRadio->setChecked(false);
    splitUniformRadio->setChecked(false);
    // Sends the length already in the field to the editor, which brings back the two-line preview
    // after another mode was shown.
    OnChangeShorterLineLentth();
}

void DialogSetLineLength::OnSplitWithLength()
{
    splitLengthRadio->setChecked(true);
    innerFrame->setEnabled(false);
    lengthFrame->setEnabled(true);
    uniformFrame->setEnabled(false);
    splitLineRadio->setChecked(false);
    splitUniformRadio->setChecked(false);
    OnSplitMoreThanTwoLinesAndChangeLineLength();
}

void DialogSetLineLength::OnUniformSplit()
{
    splitUniformRadio->setChecked(true);
    innerFrame->setEnabled(false);
    lengthFrame->setEnabled(false);
    uniformFrame->setEnabled(true);
    splitLineRadio->setChecked(false);
    splitLengthRadio->setChecked(false);
    OnSplitMoreThanTwoLinesAndChangeLineSize();
}

// Serves both the segment length and the direction box. The editor expects a fraction of the whole
// line: with a total of 100 mm and a factor of 10, a field value of 2.5 is 25 mm and is passed as
// 0.25.
void DialogSetLineLength::OnSplitMoreThanTwoLinesAndChangeLineLength()
{
    DisconnectValueSignals();
    const float u = UnitFactor();
    const float segment = static_cast<float>(segmentLength->value()) * u;
    const bool reverse = reverseBox->isChecked();
    // The shape receives the direction before the preview is asked for, and whether or not the
    // editor then accepts it.
    if (editor != nullptr && editor->m_PickedShape != nullptr)
        editor->m_PickedShape->m_SplitRemainderAtStart = reverse;
    if (editor != nullptr && total > 0.f && editor->PreviewSplitByLength(segment / total, reverse)) {
        lastSegmentLength = segment / u;
    } else {
        // The field is restored while the signals are off, so the old value does not start another
        // preview.
        segmentLength->setValue(lastSegmentLength);
        ShowMessage(tr("The line created is too short.  Please reenter the length."));
    }
    Redraw();
    ConnectValueSignals();
}

void DialogSetLineLength::OnSplitMoreThanTwoLinesAndChangeLineSize()
{
    DisconnectValueSignals();
    int n = lineCount->value();
    // One line would be no split, so 1 is raised to 2 in both the field and the request.
    if (n < 2) {
        n = 2;
        lineCount->setValue(2);
    }
    if (editor != nullptr && editor->PreviewUniformSplit(n)) {
        lastLineCount = n;
    } else {
        lineCount->setValue(lastLineCount);
        ShowMessage(tr("The line created is too short.  Please reenter the number of segments."));
    }
    Redraw();
    ConnectValueSignals();
}

// The colours belong to the rows, yellow for the shorter and blue for the longer, whichever part
// of the line each stands for.
void DialogSetLineLength::ColourRowLabels()
{
    shorterLengthLabel->setStyleSheet(QStringLiteral("color : #FFFF00;"));
    shorterRatioLabel->setStyleSheet(QStringLiteral("color : #FFFF00;"));
    longerLengthLabel->setStyleSheet(QStringLiteral("color : #2EAAF1;"));
    longerRatioLabel->setStyleSheet(QStringLiteral("color : #2EAAF1;"));
}

// Does nothing when the editor, its main frame or the 2D view is absent, so the slots can call it
// without checks.
void DialogSetLineLength::Redraw()
{
    if (editor == nullptr)
        return;
    if (MainFrameBase* frame = editor->GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
    }
}

} // namespace Velira
