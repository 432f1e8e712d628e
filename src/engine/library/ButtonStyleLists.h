#pragma once

#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/selection/SelectedElement.h"

#include <QtCore/QString>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace Velira {

// The library's button styles (Style = ButtonHeadStyle) or buttonhole styles (ButtonHoleStyle):
// the master list that owns every style of the scene (positions in it are what buttons and
// undo records store), the shown list the style panel offers, the saving list filled before a
// garment is written, the preset styles of the preset picker and the default style. A deleted
// style is only hidden; styles leave the master list through a purge.
template <typename Style>
class ButtonStyleLists
{
public:
    ButtonStyleLists() = default;
    ButtonStyleLists(const ButtonStyleLists&) = delete;
    ButtonStyleLists& operator=(const ButtonStyleLists&) = delete;
    ~ButtonStyleLists() { Release(); }

    // Refills the presets from the preset folder of the assets (files of the kind's suffix in any
    // case, by name without regard to case); a file that cannot be read is left out silently.
    void LoadPresets();
    void ClearPresets()
    {
        presets.clear();
        presetFiles.clear();
    }
    // Reads the default style file of the program folder, when there is one, into the default
    // style (used even when the reader complained), holding one reference on it.
    void CreateDefault();
    // The garment reset's share of the styles: the shown list is emptied, the library lets go of
    // its default style, the styles nothing holds are deleted, and the default is made again (the
    // one before, when something still holds it) and shown alone.
    void ResetToDefault();
    // Deletes the styles of the master list nothing holds; the other lists forget them.
    void PurgeUnreferenced();
    // Shows again a style of the master list the reset took off the shown list (button styles only).
    void ShowAgain(Style* style);

    void Add(Style* style, bool recordUndo);
    void Add(const std::vector<Style*>& styles);
    void Delete(Style* style);
    void Delete(const std::vector<Style*>& styles);
    void AssignSelectedToNewStyle();

    // A new style read from a style file of the kind, named after the file; none for a file of the
    // other kind or one that cannot be read (the reader said why).
    static std::unique_ptr<Style> ReadFile(const QString& path);
    // Reads the style file at path into every one of styles, as one undoable edit of the pattern
    // editor that puts back all their former values. A style whose file cannot be read (a file of
    // the other kind among them) keeps its values and is no part of the edit (the reader said why):
    // when none read, there is nothing to undo. The callers that must not load another kind (a drop
    // on a row) check the suffix.
    static void LoadFileIntoStyles(const std::vector<Style*>& styles, const QString& path);
    // Gives every one of styles the look of the preset file at path (each keeps its own name), as
    // one undoable edit, recorded over every style given, none included. A file that cannot be read
    // changes no style's look (a buttonhole style remembers the file all the same). False when
    // nothing changed.
    static bool ApplyPresetToStyles(const std::vector<Style*>& styles, const QString& path);
    // The two above: change runs on each style after its snapshot and says whether it changed it,
    // then one undo record of the changed ones (of every one given, with recordAll, pushed even
    // when empty; lastFlag handed to it) and the windows refreshed. False when no style was changed.
    template <typename Change>
    static bool ChangeStylesWithUndo(const std::vector<Style*>& styles, Change change, bool lastFlag,
                                     bool recordAll = false);

    // Marks the styles in use, then appends every visible style in use, in master order.
    void CollectToSave(std::vector<Style*>& out);
    // The garment block: the saving list refilled, its count, then per style the name of the style
    // file written beside the garment data file (<base>_<i> with the kind's suffix), whose path goes
    // into files. False when some style file could not be written; the block is complete anyway.
    bool Write(FILE* file, const QString& garmentDataPath, std::set<QString>& files);
    // Reads the block written by Write; offset turns a stored position into a master position.
    // False, with the user told, when the block is damaged.
    bool Read(FILE* file, const QString& folder, unsigned int version, std::vector<Style*>& out, int& offset,
              bool merge);

    // Deletes the presets and every style of the master list, whatever still refers to it.
    void Release();

    ButtonStyleLibrary<Style> master{true};
    ButtonStyleLibrary<Style> shown;
    ButtonStyleLibrary<Style> saving;
    std::vector<std::unique_ptr<Style>> presets;
    // The file each preset was read from, position for position.
    std::vector<QString> presetFiles;
    Style* defaultStyle = nullptr;
    // The entry count of the block Read last read; its records' positions lie below it.
    int lastReadCount = 0;

private:
    // Appends the style to the master and shown lists and refreshes its colorway materials.
    void Append(Style* style);
    void PushAddRecord(std::vector<Style*> shownBefore, std::vector<Style*> added, Style* defaultBefore,
                       SelectionList before);
    void PushDeleteRecord(std::vector<Style*> deleted, SelectionList before);
    void SelectFirstShown();
};

class ButtonHeadStyle;
template <>
void ButtonStyleLists<ButtonHeadStyle>::ShowAgain(ButtonHeadStyle* style);

} // namespace Velira
