#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <array>
#include <memory>
#include <vector>

class QPushButton;
class QToolButton;
class StitchPropertyWidget;
class VLPropertyItem;
class VLTabWidget;
template <typename T, typename V>
class VLComboBoxT;

namespace Velira {
class Element;
class MultiStitchProperty;
class TopStitchStyleProperty;
} // namespace Velira

// Appends the topstitch styles among the elements, in order.
void CollectTopStitchStyles(const std::vector<Velira::Element*>& elements,
                            std::vector<Velira::TopStitchStyleProperty*>& styles);

// The page of the shared topstitch styles: the name, the multi-stitch preset and one tab per stitch
// line of the selected styles. Each tab is a stitch-line page that edits its line in every selected
// style; what concerns the multi-stitch set as a whole (number of lines, distance, whether a line is
// used, the preset) the page writes into every selected style as one undo step. The style and
// multi-stitch preset files are opened into the selection and saved from it here too.
class TopStitchStylePropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    static constexpr int kLineCount = 5;

    explicit TopStitchStylePropertyWidget(QWidget* parent);
    ~TopStitchStylePropertyWidget() override;

    // The selected styles (or multi-stitch sets); an empty list hides the page.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // The multi-stitch sets of the targets take the new values (one per target, in target order) as
    // one undo step. The values before are copies of old (useOld) or of the targets as they are.
    void CommitMultiStitchChange(std::vector<std::unique_ptr<Velira::MultiStitchProperty>> newValues,
                                 std::vector<std::unique_ptr<Velira::MultiStitchProperty>> oldValues, bool useOld,
                                 bool regenerate, bool reorder);

    // ---- Preset files ---------------------------------------------------------------------------
    // A ".sst" or ".sew" file into every selected style (name, stitches, picture), one undo step.
    void LoadTopStitchStyle(const QString& path);
    // The one selected style through the main window's save command.
    void SaveTopStitchStyle();
    // A ".MSTP" file into the stitches of every selected style, keeping their names; one undo step.
    void LoadMultiStitchPreset(const QString& path);
    void SaveMultiStitchPreset(const QString& path);
    // The multi-stitch file dialog: 0 opens, 1 saves.
    void RunMultiStitchPresetDialog(int mode);
    // ---------------------------------------------------------------------------------------------

    int GetCurrentLine() const { return currentLine; }
    StitchPropertyWidget* GetLinePage(int index) const { return linePages[std::size_t(index)]; }
    VLTabWidget* GetLineTabs() const { return lineTabs; }
    VLComboBoxT<Velira::MultiStitchProperty, int>* GetPresetCombo() const { return presetCombo; }
    VLPropertyItem* GetStitchRow() const { return stitchRow; }

public slots:
    void OnPressOpenTopStitchStyle();
    void OnPressSaveTopStitchStyle();
    void OnPressOpenMultiStitchPreset();
    void OnPressSaveMultiStitchPreset();
    void OnUpdateThumbnail();
    void OnRecalculateAndUpdateThumbnail();
    void OnPresetIndexChanged(int nIndex);
    void OnCurrentChangedOnTab(int tabNum);
    void OnStitchNumberOfLinesChanged(int comboIndex, int index);
    void OnStitchDistanceChanged(int comboIndex, int pageIndex);
    void OnStitchDistanceMMChanged(float distance, float lastDistance, int index);
    void OnActiveCheckBoxTriggered(int index);
    void OnTopStitchStyleSaveTimer();
    void OnTopStitchStyleLoadTimer();

private:
    QWidget* CreateStyleHeader();
    QWidget* CreateStitchHeader();
    // The multi-stitch set of every target that has one, in target order.
    std::vector<Velira::MultiStitchProperty*> TargetMultiStitches() const;
    void ShowCurrentLinePage();

    int currentLine = 0;
    VLComboBoxT<Velira::MultiStitchProperty, int>* presetCombo = nullptr;
    std::array<StitchPropertyWidget*, kLineCount> linePages{};
    VLTabWidget* lineTabs = nullptr;
    VLPropertyItem* stitchRow = nullptr;
};
