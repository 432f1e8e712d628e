#pragma once

#include "engine/seam/StitchProperty.h"
#include "ui/properties/PropertyEditorUtil.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class PageMaterial;
class PagePuckering;
class VLPropertyItem;
class VLSubPropertyItemT;
template <typename T, typename V>
class VLCheckboxT;
template <typename T, typename V>
class VLComboBoxT;
template <typename T, typename V>
class VLDoubleSpinboxT;

namespace Velira {
class Element;
} // namespace Velira

// The page of one stitch line (0 to 4) of the selected topstitch styles, one tab of the topstitch
// style page. It shows the line's values in every selected style at once and writes a choice or a
// finished value edit into all of them as one undo step; the number of lines, the distance between
// lines and the use flag concern the whole multi-stitch set, so the page only reports them by its
// signals and the style page applies them.
class StitchPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    // The third argument is not used: the page always edits topstitch style lines.
    StitchPropertyWidget(QWidget* parent, int lineIndex, int pageKind);
    ~StitchPropertyWidget() override;

    // Topstitch styles (or multi-stitch sets, or stitch lines themselves); an empty list hides the
    // page.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // The two copies of the first bound stitch that the recorded edits take their values before
    // from; made once, before the first edit.
    void CreateStitchSnapshots();
    // keepPrevious: the previous copy takes what the current one held (after a value edit);
    // otherwise both take the first bound stitch.
    void UpdateStitchSnapshots(bool keepPrevious);
    // The stitch of the page's line in each element, in element order.
    std::vector<Velira::Element*> CollectBoundStitches() const;
    // The length combo as SPI or as pick interval after the stitch type.
    void SetLengthRowMode(const QString& typeName);

    int GetLineIndex() const { return lineIndex; }
    void SetLineIndex(int index) { lineIndex = index; }
    // The element list itself, for the style page after it replaced the stitches of its styles.
    void SetElementList(const std::vector<Velira::Element*>& elements) { targetElements = elements; }
    const Velira::StitchProperty* GetCurrentSnapshot() const { return currentSnapshot.get(); }
    const Velira::StitchProperty* GetPreviousSnapshot() const { return previousSnapshot.get(); }
    // The previous copy of the bound stitch (its values before the last change); the first bound
    // stitch's for one not bound.
    const Velira::StitchProperty* PreviousSnapshotOf(const Velira::StitchProperty* stitch) const;

    // ---- Rows, for the style page and the tests ------------------------------------------------
    VLComboBoxT<Velira::StitchProperty, int>* GetPresetCombo() const { return presetCombo; }
    VLComboBoxT<Velira::StitchProperty, int>* GetNumberOfLinesCombo() const { return numberOfLinesCombo; }
    VLComboBoxT<Velira::StitchProperty, int>* GetDistanceCombo() const { return distanceCombo; }
    VLDoubleSpinboxT<Velira::StitchProperty, float>* GetDistanceValue() const { return distanceValue; }
    VLComboBoxT<Velira::StitchProperty, int>* GetOffsetCombo() const { return offsetCombo; }
    VLComboBoxT<Velira::StitchProperty, int>* GetLengthCombo() const { return lengthCombo; }
    VLDoubleSpinboxT<Velira::StitchProperty, float>* GetOffsetValue() const { return offsetValue; }
    VLDoubleSpinboxT<Velira::StitchProperty, float>* GetLengthValue() const { return lengthValue; }
    VLDoubleSpinboxT<Velira::StitchProperty, float>* GetThreadThicknessValue() const { return threadThicknessValue; }
    VLDoubleSpinboxT<Velira::StitchProperty, float>* GetSpaceValue() const { return spaceValue; }
    VLDoubleSpinboxT<Velira::StitchProperty, float>* GetStitchWidthValue() const { return stitchWidthValue; }
    VLComboBoxT<Velira::StitchProperty, int>* GetFaceCombo() const { return faceCombo; }
    // The thread's kind, cotton count, plies and tex size, under Thread Thickness.
    VLComboBoxT<Velira::StitchProperty, int>* GetThreadKindCombo() const { return threadKindCombo; }
    VLComboBoxT<Velira::StitchProperty, int>* GetThreadCountCombo() const { return threadCountCombo; }
    VLComboBoxT<Velira::StitchProperty, int>* GetThreadPlyCombo() const { return threadPlyCombo; }
    VLComboBoxT<Velira::StitchProperty, int>* GetThreadTexCombo() const { return threadTexCombo; }
    VLCheckboxT<Velira::StitchProperty, bool>* GetUseCheckBox() const { return useCheckBox; }
    VLPropertyItem* GetStitchStyleSection() const { return stitchStyleSection; }
    VLPropertyItem* GetStitchWidthRow() const { return stitchWidthRow; }
    VLPropertyItem* GetNumberOfLinesRow() const { return numberOfLinesRow; }
    VLPropertyItem* GetDistanceRow() const { return distanceRow; }
    VLPropertyItem* GetLengthRow() const { return lengthRow; }
    VLPropertyItem* GetSpaceRow() const { return spaceRow; }
    VLPropertyItem* GetThreadThicknessRow() const { return threadThicknessRow; }
    VLPropertyItem* GetPuckeringRow() const { return puckeringRow; }
    PagePuckering* GetPuckeringPage() const { return puckeringPage; }
    PageMaterial* GetMaterialPage() const { return materialPage; }
    bool IsLengthRowInPickMode() const { return pickSlotConnected; }
    // --------------------------------------------------------------------------------------------

signals:
    void UpdateThumbnailSignal();
    void RecalculateAndUpdateThumbnailSignal();
    void StitchDistanceChanged(int comboIndex, int lineIndex);
    void StitchDistanceMMChanged(float distance, float lastDistance, int lineIndex);
    void StitchNumberOfLinesChanged(int comboIndex, int lineIndex);
    void ActiveCheckBoxTriggered(int lineIndex);

public slots:
    void OnActiveCheckBox(bool checked);
    void OnSTPChanged(int index);
    void OnSelectedPreset(int index);
    void OnSelectedStitchOffset(int index);
    void OnSelectedThreadKind(int index);
    void OnSelectedSPI(int index);
    void OnSelectedPickStitch(int index);
    void OnSelectedStitchNumberOfLines(int index);
    void OnSelectedStitchDistance(int index);
    void OnDistanceChanged();
    void OnOffsetChanged();
    void OnLengthChanged();
    void OnThreadThicknessChanged();
    void OnThicknessChanged();
    void OnStitchSpaceChanged();
    void OnDistanceChangedByUser();
    void OnOffsetChangedByUser();
    void OnLengthChangedByUser();
    void OnThreadThicknessChangedByUser();
    void OnThicknessChangedByUser();
    void OnStitchSpaceChangedByUser();
    void OnPropertyChange();
    void OnColorChange();
    // Takes the after and before lists over.
    void PushBackUndoStack(std::vector<Velira::StitchProperty*> after, std::vector<Velira::StitchProperty*> before,
                           bool record);

private:
    // What a recorded edit does to the after copy of one target, and the fields it takes back from
    // the previous snapshot into the before copy.
    using Change = void (*)(Velira::StitchProperty& after, const Velira::StitchProperty& target, float shown,
                            int index);
    using Restore = void (*)(Velira::StitchProperty& before, const Velira::StitchProperty& previous);

    void SetupForm();
    QWidget* CreateStitchStyleHeader();
    void AddThreadRows();
    void UpdateRowStates(bool lineUsed, bool severalLines, bool pick, bool zigzagLike, bool buttonHole);
    void ShowNumberOfLinesRow(int index);
    // The stitches a recorded edit writes into, in element order.
    std::vector<Velira::StitchProperty*> CollectTargets() const;
    void RecordEdit(Change change, Restore restore, float shown, int index, bool copyTargetAsBefore, bool markCustom,
                    bool keepPrevious);
    // A bound control again, to the line's stitches when there are any.
    void BindToStitches(VLSubPropertyItemT* control);

    VLComboBoxT<Velira::StitchProperty, int>* presetCombo = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* numberOfLinesCombo = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* distanceCombo = nullptr;
    VLDoubleSpinboxT<Velira::StitchProperty, float>* distanceValue = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* offsetCombo = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* lengthCombo = nullptr;
    VLDoubleSpinboxT<Velira::StitchProperty, float>* offsetValue = nullptr;
    VLDoubleSpinboxT<Velira::StitchProperty, float>* lengthValue = nullptr;
    VLDoubleSpinboxT<Velira::StitchProperty, float>* threadThicknessValue = nullptr;
    VLDoubleSpinboxT<Velira::StitchProperty, float>* spaceValue = nullptr;
    VLDoubleSpinboxT<Velira::StitchProperty, float>* stitchWidthValue = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* faceCombo = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* threadKindCombo = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* threadCountCombo = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* threadPlyCombo = nullptr;
    VLComboBoxT<Velira::StitchProperty, int>* threadTexCombo = nullptr;
    VLCheckboxT<Velira::StitchProperty, bool>* useCheckBox = nullptr;
    VLPropertyItem* stitchStyleSection = nullptr;
    VLPropertyItem* faceRow = nullptr;
    VLPropertyItem* numberOfLinesRow = nullptr;
    VLPropertyItem* distanceRow = nullptr;
    VLPropertyItem* offsetRow = nullptr;
    VLPropertyItem* lengthRow = nullptr;
    VLPropertyItem* threadThicknessRow = nullptr;
    VLPropertyItem* spaceRow = nullptr;
    VLPropertyItem* stitchWidthRow = nullptr;
    PageMaterial* materialPage = nullptr;
    VLPropertyItem* puckeringRow = nullptr;
    PagePuckering* puckeringPage = nullptr;
    bool pickSlotConnected = false;
    bool spiSlotConnected = false;
    std::unique_ptr<Velira::StitchProperty> currentSnapshot;
    std::unique_ptr<Velira::StitchProperty> previousSnapshot;
    // The same two copies of every bound stitch, for the values before of an edit of several: each
    // stitch is given back its own values on undo, not the first one's.
    struct StitchSnapshots
    {
        const Velira::StitchProperty* stitch = nullptr;
        std::unique_ptr<Velira::StitchProperty> current;
        std::unique_ptr<Velira::StitchProperty> previous;
    };
    std::vector<StitchSnapshots> snapshotsOfEach;
    int pageKind = 44;
    int lineIndex = 0;
    // The rows whose enabled state follows the line's use flag.
    std::vector<VLPropertyItem*> itemList;
};
