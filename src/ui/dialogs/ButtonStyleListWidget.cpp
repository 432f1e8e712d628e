/*
 * Drives the panel that lists, marks, adds, copies, assigns and deletes the styles of one kind,
 * fixed at construction by buttonMode. No style is owned here: a command changes the library's
 * lists, moves the kind's default style pointer where needed, then rebuilds or refreshes the rows
 * from the library. Refreshing also rewrites use flags kept on the styles themselves, so a marking
 * pass has to run before code that reads them. Additions and deletions settle the current style
 * before the final refresh, so that the check mark falls on the right row.
 */
#include "ui/dialogs/ButtonStyleListWidget.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatMesh.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace {

// The 3D window's fasten tool: styles are not assigned while it runs.
constexpr int kFastenTool = 25;

// The styles of the panel's kind the library shows, visible or not, in list order.
std::vector<ButtonStyleBase*> ShownStyles(bool buttonMode)
{
    // Copies the pointers, widened to the base class, so that both kinds share the code below and
    // a caller's loop does not depend on the library's list staying unchanged. The styles
    // themselves are not copied.
    std::vector<ButtonStyleBase*> styles;
    if (buttonMode)
        styles.assign(Library::ShownButtonStyles().begin(), Library::ShownButtonStyles().end());
    else
        styles.assign(Library::ShownButtonHoleStyles().begin(), Library::ShownButtonHoleStyles().end());
    return styles;
}

// The style that new items of the kind take, read from the library at each call. It may be null;
// KeepCurrentShown then looks for a replacement, as it does for a hidden one.
ButtonStyleBase* CurrentStyle(bool buttonMode)
{
    if (buttonMode)
        return Library::ButtonStyles().defaultStyle;
    return Library::ButtonHoleStyles().defaultStyle;
}

// Only builds the path; OnAdd checks that the file exists before reading it.
QString BasicStylePath(bool buttonMode)
{
    return GetProgramFolderPath() + (buttonMode ? QStringLiteral("/Preset/Button/Basic_Button.btn")
                                                : QStringLiteral("/Preset/Button/ButtonHole01.bth"));
}

// Narrows a mixed list to one kind, keeping the order. Null entries and styles of the other kind
// are dropped, since dynamic_cast gives null for both, so the result may be shorter than the
// input, or empty.
template <typename Style>
std::vector<Style*> Typed(const std::vector<ButtonStyleBase*>& styles)
{
    std::vector<Style*> typed;
    for (ButtonStyleBase* style : styles)
        if (auto* one = dynamic_cast<Style*>(style))
            typed.push_back(one);
    return typed;
}

} // namespace

// The base class is built before buttonMode is set, so the choice of list name handed to it is
// made from the parameter, not from the member.
ButtonStyleListWidget::ButtonStyleListWidget(QWidget* containerWidget, DialogHost* host, bool buttons)
    : SwatchListWidget(containerWidget, host,
                       {buttons ? QStringLiteral("buttonStyleList") : QStringLiteral("buttonHoleStyleList"),
                        QSize(346, 247), "frame_ButtonStyleListWidget", "ButtonStyleList"}),
      buttonMode(buttons)
{
    setWindowTitle(tr("Form"));
    pushButtonAdd->setText(tr("ADD"));
    pushButtonCopy->setText(tr("COPY"));
    pushButtonAssign->setText(tr("ASSIGN"));
    pushButtonAssign->setToolTip(tr("Assign To New Fabric"));
    connect(pushButtonAdd, &QPushButton::clicked, this, &ButtonStyleListWidget::OnAdd);
    connect(pushButtonCopy, &QPushButton::clicked, this, &ButtonStyleListWidget::OnCopy);
    connect(pushButtonAssign, &QPushButton::clicked, this, &ButtonStyleListWidget::OnAssignToNewStyle);
}

int ButtonStyleListWidget::StyleType() const
{
    return buttonMode ? ElementType::ButtonHeadStyle : ElementType::ButtonHoleStyle;
}

// Only moves the library's pointer; the rows are not touched. The caller has to refresh them
// afterwards, or the check mark stays on the old style. The kind is taken from the style's own
// class, so no panel is needed.
void ButtonStyleListWidget::MakeCurrent(ButtonStyleBase& style)
{
    if (auto* button = dynamic_cast<ButtonHeadStyle*>(&style))
        Library::ButtonStyles().defaultStyle = button;
    else if (auto* hole = dynamic_cast<ButtonHoleStyle*>(&style))
        Library::ButtonHoleStyles().defaultStyle = hole;
}

// ---- Rows ------------------------------------------------------------------------------------------

std::vector<ButtonStyleItemWidget*> ButtonStyleListWidget::GetRows() const
{
    return RowsAs<ButtonStyleItemWidget>();
}

SwatchItemWidget* ButtonStyleListWidget::MakeRow(quint32 styleId)
{
    return new ButtonStyleItemWidget(this, mainWindow, styleId);
}

void ButtonStyleListWidget::UpdateStyleList()
{
    const std::vector<ButtonStyleBase*> shown = ShownStyles(buttonMode);
    // A vector of style pointers does not convert to a vector of Element pointers, hence the copy.
    // The rows have to exist before the two refreshes, which bring their marks and pictures up to
    // date.
    RebuildRows(std::vector<Element*>(shown.begin(), shown.end()));
    RefreshItems();
    RefreshThumbnails();
}

// Sets the flag that IsUsed reads, for selected items only. With two selected buttons of style A
// and an unselected one of style B, A ends up marked and B does not.
void ButtonStyleListWidget::MarkStylesOfSelectedItems()
{
    std::vector<ButtonStyleBase*> registry;
    if (buttonMode)
        registry.assign(Library::MasterButtonStyles().begin(), Library::MasterButtonStyles().end());
    else
        registry.assign(Library::MasterButtonHoleStyles().begin(), Library::MasterButtonHoleStyles().end());
    // The flag stays on a style between calls, so it is cleared first; otherwise the style of an
    // item deselected since the last pass would still count. The clearing runs over the master
    // list, not just the shown one.
    for (ButtonStyleBase* style : registry)
        if (style != nullptr)
            style->SetUsed(false);
    // Selected items are looked for in both the editor's and the cloth's patterns; marking a style
    // twice does no harm. Pointers to the lists spare a copy, and an absent editor or cloth simply
    // adds no list.
    std::vector<const std::vector<Pattern*>*> lists;
    if (PatternEditor* editor = Library::GetPatternEditor())
        lists.push_back(&editor->GetPatterns());
    if (ClothController* cloth = Library::GetClothController(); cloth != nullptr && cloth->GetPatternList() != nullptr)
        lists.push_back(cloth->GetPatternList());
    for (const std::vector<Pattern*>* patterns : lists) {
        for (Pattern* pattern : *patterns) {
            if (pattern == nullptr)
                continue;
            if (buttonMode) {
                // A button is itself an entry of the pattern list, while a buttonhole hangs in the
                // PrintTextures of a pattern, which is why the other kind needs an inner loop.
                if (auto* button = dynamic_cast<ButtonHead*>(pattern); button != nullptr && button->IsSelected())
                    if (button->style != nullptr)
                        button->style->SetUsed(true);
                continue;
            }
            for (FabricShape2D* graphic : pattern->PrintTextures)
                if (auto* hole = dynamic_cast<ButtonHole*>(graphic); hole != nullptr && hole->IsSelected())
                    if (hole->style != nullptr)
                        hole->style->SetUsed(true);
        }
    }
}

// Passes on both whole pattern lists, without looking at the selection here. DeleteSelectedStyles
// reads the outcome through IsUsed2. Either pointer may be null when there is no editor or no
// cloth.
void ButtonStyleListWidget::MarkStylesInUse()
{
    const std::vector<Pattern*>* editorPatterns = nullptr;
    if (PatternEditor* editor = Library::GetPatternEditor())
        editorPatterns = &editor->GetPatterns();
    const std::vector<Pattern*>* clothPatterns = nullptr;
    if (ClothController* cloth = Library::GetClothController())
        clothPatterns = cloth->GetPatternList();
    if (buttonMode)
        Library::ShownButtonStyles().MarkStylesInUse({editorPatterns, clothPatterns});
    else
        Library::ShownButtonHoleStyles().MarkStylesInUse({editorPatterns, clothPatterns});
}

void ButtonStyleListWidget::RefreshItems()
{
    // Has to come first: assignable is worked out from the flags set here.
    MarkStylesOfSelectedItems();
    const std::vector<ButtonStyleBase*> shown = ShownStyles(buttonMode);
    // Assigning is offered only when a selected item uses one of the shown styles. An empty list
    // or an empty selection therefore turns it off, and so does the fasten tool.
    bool assignable = false;
    if (MatMesh::currentToolId != kFastenTool)
        assignable = std::any_of(shown.begin(), shown.end(),
                                 [](const ButtonStyleBase* style) { return style != nullptr && style->IsUsed(); });
    MarkStylesInUse();
    pushButtonAssign->setEnabled(assignable);
    UpdateCopyButton();

    // The rows are given the same answer as the panel's own button, so the two agree.
    ShowRowStates(assignable);
    ShowCurrentMark(CurrentStyle(buttonMode));
}

std::vector<Element*> ButtonStyleListWidget::SelectElement(const Element* element)
{
    RefreshItems();
    // The null test keeps a null element from matching a row whose style has gone. The first
    // matching row ends the search, so at most one element is returned.
    for (int i = 0; i < GetRowCount(); ++i)
        if (Element* shown = ElementAt(i); shown != nullptr && shown == element)
            return {shown};
    return {};
}

void ButtonStyleListWidget::UpdateCopyButton()
{
    const std::vector<ButtonStyleBase*> shown = ShownStyles(buttonMode);
    // Mirrors the early return in OnCopy: without a selected style there is nothing to copy. An
    // empty list also disables the button.
    pushButtonCopy->setEnabled(std::any_of(shown.begin(), shown.end(), [](const ButtonStyleBase* style) {
        return style != nullptr && style->IsSelected();
    }));
}

void ButtonStyleListWidget::RefreshThumbnail(const ButtonStyleBase* style)
{
    ShowThumbnail(style);
}

void ButtonStyleListWidget::RefreshName(const ButtonStyleBase* style)
{
    ShowName(style);
}

ButtonStyleBase* ButtonStyleListWidget::GetStyleAt(int index) const
{
    // dynamic_cast passes a null through, so a row without a live style needs no test of its own.
    return dynamic_cast<ButtonStyleBase*>(ElementAt(index));
}

// ---- Commands --------------------------------------------------------------------------------------

namespace {

// After styles were hidden: when the current style went with them, the first style still shown
// becomes current, so that new items never take a deleted style.
void KeepCurrentShown(bool buttonMode)
{
    // Visibility decides, not presence, because the shown list can still hold hidden styles. If it
    // holds A (current, hidden), B (hidden) and C (visible), C becomes current.
    const ButtonStyleBase* current = CurrentStyle(buttonMode);
    if (current != nullptr && current->IsVisible())
        return;
    for (ButtonStyleBase* style : ShownStyles(buttonMode)) {
        if (style != nullptr && style->IsVisible()) {
            ButtonStyleListWidget::MakeCurrent(*style);
            return;
        }
    }
}

} // namespace

void ButtonStyleListWidget::OnAdd()
{
    const QString path = BasicStylePath(buttonMode);
    if (!QFile::exists(path))
        return;
    bool loaded = false;
    if (buttonMode) {
        // The constructor reports through loaded whether the style was read. The unique_ptr still
        // owns the style at that point, so the early return frees it.
        auto style = std::make_unique<ButtonHeadStyle>(path, false, 0u, loaded, false);
        if (!loaded)
            return;
        // Set after reading, so that the generated name replaces any name the file brought along.
        style->name = Library::MakeNewElementName(ElementType::ButtonHeadStyle);
        // Ownership is given up just before the library receives the style; the plain pointer is
        // kept to make it current.
        ButtonHeadStyle* added = style.release();
        Library::AddButtonStyle(added, true);
        MakeCurrent(*added);
    } else {
        auto style = std::make_unique<ButtonHoleStyle>(path, false, 0u, loaded, false);
        if (!loaded)
            return;
        style->name = Library::MakeNewElementName(ElementType::ButtonHoleStyle);
        ButtonHoleStyle* added = style.release();
        Library::AddButtonHoleStyle(added, true);
        MakeCurrent(*added);
    }
    // The undo record rebuilds the rows; without a pattern editor there is none.
    UpdateStyleList();
}

void ButtonStyleListWidget::OnCopy()
{
    if (buttonMode) {
        std::vector<ButtonHeadStyle*> selected;
        Library::ShownButtonStyles().GetSelectedStyles(selected);
        if (selected.empty())
            return;
        // The copies are collected and handed over in one call, which keeps them together in one
        // undo step. The early return above guarantees at least one entry, so back() is valid.
        // With A, B and C returned as selected in that order, the copy of C becomes current.
        std::vector<ButtonHeadStyle*> copies;
        for (const ButtonHeadStyle* source : selected) {
            auto* copy = new ButtonHeadStyle(*source, true);
            copy->name = Library::MakeUniqueName(ElementType::ButtonHeadStyle, source->GetName());
            copies.push_back(copy);
        }
        Library::AddButtonStyles(copies);
        MakeCurrent(*copies.back());
    } else {
        std::vector<ButtonHoleStyle*> selected;
        Library::ShownButtonHoleStyles().GetSelectedStyles(selected);
        if (selected.empty())
            return;
        std::vector<ButtonHoleStyle*> copies;
        for (const ButtonHoleStyle* source : selected) {
            auto* copy = new ButtonHoleStyle(*source);
            copy->name = Library::MakeUniqueName(ElementType::ButtonHoleStyle, source->GetName());
            copies.push_back(copy);
        }
        Library::AddButtonHoleStyles(copies);
        MakeCurrent(*copies.back());
    }
    UpdateStyleList();
}

void ButtonStyleListWidget::OnAssignToNewStyle()
{
    // The library reads the basic style, gives it to the selected items and rebuilds the rows; the
    // new style, selected alone, becomes the current one.
    const std::size_t before = ShownStyles(buttonMode).size();
    if (buttonMode)
        Library::AssignSelectedButtonsToNewStyle();
    else
        Library::AssignSelectedButtonHolesToNewStyle();
    // Growth of the list is the sign that a style was made, and the new one is expected at its
    // end. With 4 styles before and 5 after, shown.back() is the fifth. If the count has not
    // grown, the current style stays as it is.
    const std::vector<ButtonStyleBase*> shown = ShownStyles(buttonMode);
    if (shown.size() > before && shown.back() != nullptr) {
        MakeCurrent(*shown.back());
        // The current style changed after the rows were rebuilt, so the check mark still has to
        // move.
        RefreshItems();
    }
}

void ButtonStyleListWidget::DeleteItemStyle(ButtonStyleItemWidget& row)
{
    // The row holds only an id, so this may be null. The cast then gives null as well, and the
    // assertion ends the command before the library is called.
    ButtonStyleBase* style = row.GetStyle();
    if (buttonMode) {
        auto* button = dynamic_cast<ButtonHeadStyle*>(style);
        if (!vlAssert(button != nullptr, __FILE__, __LINE__))
            return;
        Library::DeleteButtonStyle(button);
    } else {
        auto* hole = dynamic_cast<ButtonHoleStyle*>(style);
        if (!vlAssert(hole != nullptr, __FILE__, __LINE__))
            return;
        Library::DeleteButtonHoleStyle(hole);
    }
    // Runs after the deletion, because it tests visibility, and before the rebuild, which shows
    // the current mark.
    KeepCurrentShown(buttonMode);
    UpdateStyleList();
}

void ButtonStyleListWidget::DeleteSelectedStyles()
{
    // Brings the use marks up to date; with old ones, a style given to an item since the last pass
    // could be deleted.
    MarkStylesInUse();
    std::vector<ButtonStyleBase*> unused;
    // The list is complete before the first deletion. Of the selected styles A (in use), B
    // (unused) and C (hidden), only B is taken.
    for (ButtonStyleBase* style : ShownStyles(buttonMode))
        if (style != nullptr && style->IsVisible() && style->IsSelected() && !style->IsUsed2())
            unused.push_back(style);
    if (buttonMode)
        Library::DeleteButtonStyles(Typed<ButtonHeadStyle>(unused));
    else
        Library::DeleteButtonHoleStyles(Typed<ButtonHoleStyle>(unused));
    KeepCurrentShown(buttonMode);
    UpdateStyleList();
}

// ---- Drops -----------------------------------------------------------------------------------------

bool ButtonStyleListWidget::DragsAllowed()
{
    // The main window clears the second switch while it reads the 3D window's picture.
    return DragDropEnabled && DropsAllowed;
}

bool ButtonStyleListWidget::TakesDrops()
{
    // Stricter than DragsAllowed: while an operation shows progress, a drop would change the
    // library in the middle of it.
    return DragsAllowed() && VLProgressManager::GetDepth() == 0;
}

void ButtonStyleListWidget::dropEvent(QDropEvent* event)
{
    if (!TakesDrops())
        return;
    // A drop on the list lets go of what was picked, whatever it carries.
    Library::DeselectAll();
    // True means that the rows have already been rebuilt. After false, the deselection above still
    // has to reach the rows and both views.
    if (AddStyleFiles(DroppedPaths(*event->mimeData())))
        return;
    UpdateStyleList();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
}

bool ButtonStyleListWidget::AddStyleFiles(const QStringList& paths)
{
    const QString wanted = buttonMode ? QStringLiteral("btn") : QStringLiteral("bth");
    // Nothing reaches the library until all paths have been read, and the unique_ptrs free what
    // was read if the method returns early. Given a.btn, notes.txt and an unreadable c.btn, a
    // button panel passes over notes.txt, stops at c.btn and discards the style of a.btn too.
    std::vector<std::unique_ptr<ButtonStyleBase>> read;
    for (const QString& path : paths) {
        // A drop that names no file, or a file that cannot be read, adds nothing at all.
        if (path.isEmpty())
            return false;
        // Lower-casing lets A.BTN match as well.
        if (GetFileSuffix(path).toLower() != wanted)
            continue;
        std::unique_ptr<ButtonStyleBase> style;
        if (buttonMode)
            style = ButtonStyleLists<ButtonHeadStyle>::ReadFile(path);
        else
            style = ButtonStyleLists<ButtonHoleStyle>::ReadFile(path);
        if (style == nullptr)
            return false;
        read.push_back(std::move(style));
    }
    // Empty when no path was given or all files were of other kinds. Returning here also makes
    // added.back() valid below.
    if (read.empty())
        return false;
    // Only styles that read leave the new one alone selected: a refused file changes nothing.
    Library::DeselectAll();
    std::vector<ButtonStyleBase*> added;
    for (std::unique_ptr<ButtonStyleBase>& style : read)
        added.push_back(style.release());
    // The pointers were released just above, so the library now has to take them over. Typed drops
    // none, since all were read as the panel's kind.
    if (buttonMode)
        Library::AddButtonStyles(Typed<ButtonHeadStyle>(added));
    else
        Library::AddButtonHoleStyles(Typed<ButtonHoleStyle>(added));
    MakeCurrent(*added.back());
    UpdateStyleList();
    return true;
}
