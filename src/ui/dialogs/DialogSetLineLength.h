#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class VLCustomSpinBox;

namespace Velira {

class PatternEditor;

// "Split Line": where the picked line of the 2D editor's picked shape is cut, typed instead of
// clicked: into two lines at a length or percentage of either part, into parts of a length counted
// from the start or the end, or into equal parts. Every accepted value previews its split points on
// the picked shape at once; a value the editor refuses goes back to the last accepted one. The
// dialog never splits: the window that opened it applies the preview after OK.
//
// The "Shorter Line" row stands for the part that was the shorter one at opening (the second part
// when both are equal), whatever is typed later.
class DialogSetLineLength : public NumericEntryDialog
{
    Q_OBJECT
public:
    // first, second: the lengths (mm) before and after the picked position on the line.
    DialogSetLineLength(QWidget* parent, PatternEditor* editor, float first, float second);
    ~DialogSetLineLength() override;

public slots:
    void OnChangeShorterLineLentth();
    void OnChangeLongerLineLentth();
    void OnChangeShorterLineRatio();
    void OnChangeLongerLineRatio();
    void OnSplitIntoTwoLines();
    void OnSplitWithLength();
    void OnUniformSplit();
    void OnSplitMoreThanTwoLinesAndChangeLineLength();
    void OnSplitMoreThanTwoLinesAndChangeLineSize();

private:
    void ConnectValueSignals();
    void DisconnectValueSignals();
    // One typed two-line value: shorterRow says which row was typed into, ratio whether its
    // percentage field.
    void ChangeTwoLineValue(bool shorterRow, bool ratio);
    void ColourRowLabels();
    void Redraw();
    // The stored last accepted value of a two-line field.
    float& LastAccepted(bool shorterRow, bool ratio);
    VLCustomDoubleSpinBox* AddTwoLineField(int row, int column, const char* labelName, const QString& caption,
                                           const char* fieldName, QLabel*& label);

    PatternEditor* editor = nullptr;
    float total = 0.f;
    float lastSegmentLength = 0.f;
    int lastLineCount = 2;
    float firstLength = 0.f;
    float firstPercent = 0.f;
    float secondLength = 0.f;
    float secondPercent = 0.f;
    bool secondIsLonger = false;

    QRadioButton* splitLineRadio = nullptr;
    QRadioButton* splitLengthRadio = nullptr;
    QRadioButton* splitUniformRadio = nullptr;
    VLSubFrame* lengthFrame = nullptr;
    VLSubFrame* uniformFrame = nullptr;
    QLabel* shorterLengthLabel = nullptr;
    QLabel* shorterRatioLabel = nullptr;
    QLabel* longerLengthLabel = nullptr;
    QLabel* longerRatioLabel = nullptr;
    VLCustomDoubleSpinBox* shorterLength = nullptr;
    VLCustomDoubleSpinBox* shorterRatio = nullptr;
    VLCustomDoubleSpinBox* longerLength = nullptr;
    VLCustomDoubleSpinBox* longerRatio = nullptr;
    VLCustomDoubleSpinBox* segmentLength = nullptr;
    QCheckBox* reverseBox = nullptr;
    VLCustomSpinBox* lineCount = nullptr;
    VLCustomDoubleSpinBox* totalField = nullptr;
};

} // namespace Velira
