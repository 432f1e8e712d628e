// The topstitch style page's preset files: ".sst" style presets (also the older ".sew") and
// ".MSTP" multi-stitch presets, opened into the selected styles and saved from the one selected.
#include "ui/properties/TopStitchStylePropertyWidget.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReElementLibrary.h"
#include "engine/view/ViewRedraw.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>

using namespace Velira;

namespace {

// Each call makes a fresh QSettings, used as a temporary by the callers, so a value just set is
// handed to the store when that temporary dies at the end of the statement. QSettings can't be
// copied; returning it this way relies on the result being built directly in the caller.
QSettings PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

// Cuts the file name off and ends the folder with a slash: "/presets/a.sst" gives "/presets/".
QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// Holds the 3D view's timer while a file dialog is up. Each call has to be matched by ResumeTimer
// on every way out of the caller; without a main frame both do nothing.
void SuspendTimer()
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->SuspendView3DTimer();
}

void ResumeTimer()
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->ResumeView3DTimer();
}

// Copies of the styles' contents (name, stitches, picture), what an undo gives back.
std::vector<TopStitchStyleProperty*> CopyContents(const std::vector<TopStitchStyleProperty*>& styles)
{
    // The copies are allocated here and belong to the caller, which hands them on to PushLoad.
    // They run in the order of the styles, so copy i holds what style i had.
    std::vector<TopStitchStyleProperty*> copies;
    for (const TopStitchStyleProperty* style : styles) {
        auto* copy = new TopStitchStyleProperty;
        copy->Assign(*style);
        copies.push_back(copy);
    }
    return copies;
}

// Called after the styles have taken their new contents, with copies made before that; swapping
// the two would leave the undo step with the loaded values on both sides.
void PushLoad(std::vector<TopStitchStyleProperty*> copies, const std::vector<TopStitchStyleProperty*>& styles)
{
    Library::RefreshLinesOfTopStitchStyles(styles, false);
    Editor2D* editor = Library::GetPatternEditor();
    // With no editor there is no undo step to pass the copies to, so they are deleted here.
    if (editor == nullptr) {
        for (TopStitchStyleProperty* copy : copies)
            delete copy;
        return;
    }
    editor->PushBackUndoStack(std::make_unique<UnReLoadElement<TopStitchStyleProperty>>(editor, copies, styles));
}

} // namespace

void TopStitchStylePropertyWidget::OnPressOpenTopStitchStyle()
{
    // The resume that belongs to this suspend is the last statement of OnTopStitchStyleLoadTimer,
    // which is called directly.
    SuspendTimer();
    OnTopStitchStyleLoadTimer();
}

void TopStitchStylePropertyWidget::OnPressSaveTopStitchStyle()
{
    SuspendTimer();
    OnTopStitchStyleSaveTimer();
}

void TopStitchStylePropertyWidget::OnPressOpenMultiStitchPreset()
{
    RunMultiStitchPresetDialog(0);
}

void TopStitchStylePropertyWidget::OnPressSaveMultiStitchPreset()
{
    RunMultiStitchPresetDialog(1);
}

void TopStitchStylePropertyWidget::OnTopStitchStyleLoadTimer()
{
    const QString folder = PathStore().value(QStringLiteral("CurrentSSTFilePath")).toString();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), folder,
                                                      QStringLiteral("Stitch Style Preset Files (*.sst *.sew)"));
    if (!path.isEmpty()) {
        // An open keeps its folder apart from the saves': the next open still starts where the
        // last style save put its file.
        PathStore().setValue(QStringLiteral("CurrentSEWFilePath"), FolderOf(path));
        LoadTopStitchStyle(path);
        // Runs even if the file could not be read; the page is then given the same targets with
        // their contents unchanged.
        SetTargetElements(targetElements);
    }
    ResumeTimer();
}

void TopStitchStylePropertyWidget::OnTopStitchStyleSaveTimer()
{
    SaveTopStitchStyle();
    ResumeTimer();
}

void TopStitchStylePropertyWidget::LoadTopStitchStyle(const QString& path)
{
    if (path.isEmpty())
        return;
    // The file is read once into a local style, so a failed read returns before a selected style
    // has been touched, and no undo step is made.
    TopStitchStyleProperty loaded;
    if (!loaded.LoadFromFile(path))
        return;
    std::vector<TopStitchStyleProperty*> styles;
    CollectTopStitchStyles(targetElements, styles);
    if (!styles.empty()) {
        // Has to come before the Assign loop, which overwrites name, stitches and picture.
        std::vector<TopStitchStyleProperty*> copies = CopyContents(styles);
        for (TopStitchStyleProperty* style : styles)
            style->Assign(loaded);
        PushLoad(std::move(copies), styles);
    }
    OnUpdateThumbnail();
    RedrawBothViews(Services::Get<MainFrameBase>());
}

void TopStitchStylePropertyWidget::SaveTopStitchStyle()
{
    // An open writes into all selected styles, but a save needs exactly one: two or more give a
    // message, none ends silently.
    if (targetElements.size() >= 2) {
        ShowMessage(tr("Failed to save due to multiple selections. Only select one item."));
        return;
    }
    if (targetElements.empty())
        return;
    const auto* style = dynamic_cast<const TopStitchStyleProperty*>(targetElements.front());
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    // The style's name becomes the proposed file name, so a style called "Double" is offered as
    // "Double.sst".
    if (style != nullptr && frame != nullptr)
        frame->SaveFile(57, false, style->name + QStringLiteral(".sst"), 1);
}

// Mode 0 opens a preset and every other value saves one.
void TopStitchStylePropertyWidget::RunMultiStitchPresetDialog(int mode)
{
    SuspendTimer();
    const QString filter = QStringLiteral("Multi Stitch Preset Files (*.MSTP)");
    QString path;
    if (mode == 0) {
        path =
            QFileDialog::getOpenFileName(this, tr("Open File"), GetDefaultFolderPath(PathKindId::MultiStitch), filter);
    } else {
        if (targetElements.size() >= 2) {
            ShowMessage(tr("Failed to save due to multiple selections. Only select one item."));
            // This early return skips the resume at the end, so it has to restart the timer
            // itself.
            ResumeTimer();
            return;
        }
        path = GetSaveFileName(this, tr("Save File"), GetLastFolderPath(PathKindId::MultiStitch), filter,
                               {QStringLiteral("MSTP")});
    }
    // A cancelled dialog gives an empty path: nothing is remembered, loaded or saved. Otherwise
    // the folder is stored before the file is handled, so it is kept even when the load fails.
    if (!path.isEmpty()) {
        PathStore().setValue(QStringLiteral("CurrentMSTPFilePath"), FolderOf(path));
        if (mode == 0)
            LoadMultiStitchPreset(path);
        else
            SaveMultiStitchPreset(path);
    }
    OnUpdateThumbnail();
    ResumeTimer();
}

void TopStitchStylePropertyWidget::LoadMultiStitchPreset(const QString& path)
{
    if (path.isEmpty())
        return;
    MultiStitchProperty loaded;
    if (!loaded.LoadFromFile(path))
        return;
    std::vector<TopStitchStyleProperty*> styles;
    CollectTopStitchStyles(targetElements, styles);
    if (!styles.empty()) {
        // Only the stitch set is about to change, but the undo step works on whole styles, so the
        // complete contents are copied.
        std::vector<TopStitchStyleProperty*> copies = CopyContents(styles);
        for (TopStitchStyleProperty* style : styles) {
            // A style without stitches gets a set of its own first.
            style->SetMultiStitchProperty(loaded);
        }
        PushLoad(std::move(copies), styles);
    }
    RedrawBothViews(Services::Get<MainFrameBase>());
    SetTargetElements(targetElements);
}

void TopStitchStylePropertyWidget::SaveMultiStitchPreset(const QString& path)
{
    if (path.isEmpty() || targetElements.empty())
        return;
    // Only the first target is written; RunMultiStitchPresetDialog has already refused a selection
    // of several.
    auto* style = dynamic_cast<TopStitchStyleProperty*>(targetElements.front());
    if (style == nullptr)
        return;
    if (style->stitchDefinition != nullptr)
        style->stitchDefinition->SaveToFile(path);
    else
        ShowMessage(tr("Failed to save STP File. Couldn't find the selected Stitch Style Property."));
}
