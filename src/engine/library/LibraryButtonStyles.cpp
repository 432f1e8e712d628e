/*
 * Gives the rest of the program access to two parallel sets of style lists, one for buttons and
 * one for buttonholes. Each set is a ButtonStyleLists object with a master list, a shown list and
 * a default style, created on first use and reached through ButtonStyles or ButtonHoleStyles.
 * Nearly all methods pass their arguments straight to the object of their kind, so the actual work
 * is done in that template. ResetButtonStyles is the exception that treats both kinds together.
 */
#include "engine/library/Library.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/undo/ButtonStyleListLinks.h"

#include <algorithm>

namespace Velira {

// The lists live to the very end of the program: the library's teardown at exit (ReleaseAll) empties
// them after function-local objects made later than the library would already be gone.
ButtonStyleLists<ButtonHeadStyle>& Library::ButtonStyles()
{
    // The static is a reference, so at exit there is no destructor to run for the lists
    // themselves. Their contents are let go by ReleaseButtonStyles instead.
    static auto& lists = *new ButtonStyleLists<ButtonHeadStyle>;
    return lists;
}

ButtonStyleLists<ButtonHoleStyle>& Library::ButtonHoleStyles()
{
    static auto& lists = *new ButtonStyleLists<ButtonHoleStyle>;
    return lists;
}

ButtonHeadStyleLibrary& Library::MasterButtonStyles()
{
    return ButtonStyles().master;
}

ButtonHoleStyleLibrary& Library::MasterButtonHoleStyles()
{
    return ButtonHoleStyles().master;
}

// The reference is to the live list, so a change made through it is seen by every later caller.
ButtonHeadStyleLibrary& Library::ShownButtonStyles()
{
    return ButtonStyles().shown;
}

ButtonHoleStyleLibrary& Library::ShownButtonHoleStyles()
{
    return ButtonHoleStyles().shown;
}

ButtonHeadStyle* Library::GetDefaultButtonStyle()
{
    return ButtonStyles().defaultStyle;
}

ButtonHoleStyle* Library::GetDefaultButtonHoleStyle()
{
    return ButtonHoleStyles().defaultStyle;
}

// Hands out addresses rather than copies, including the addresses of the two default-style
// pointers, so the receiver can read the current default or replace it. The addresses stay valid
// until the program ends because the two list objects are never deleted.
ButtonStyleListLinks Library::GetButtonStyleListLinks()
{
    ButtonStyleListLinks links;
    links.shownButtonStyles = &ButtonStyles().shown;
    links.shownButtonHoleStyles = &ButtonHoleStyles().shown;
    links.defaultButtonStyle = &ButtonStyles().defaultStyle;
    links.defaultButtonHoleStyle = &ButtonHoleStyles().defaultStyle;
    links.masterButtonStyles = &ButtonStyles().master;
    links.masterButtonHoleStyles = &ButtonHoleStyles().master;
    return links;
}

// Empties the contents but leaves both list objects in place, so the accessors can still be called
// afterwards.
void Library::ReleaseButtonStyles()
{
    ButtonStyles().Release();
    ButtonHoleStyles().Release();
}

void Library::LoadButtonStylePresets()
{
    ButtonStyles().LoadPresets();
}

void Library::LoadButtonHoleStylePresets()
{
    ButtonHoleStyles().LoadPresets();
}

void Library::ClearButtonStylePresets()
{
    ButtonStyles().ClearPresets();
}

void Library::ClearButtonHoleStylePresets()
{
    ButtonHoleStyles().ClearPresets();
}

void Library::CreateDefaultButtonStyle()
{
    ButtonStyles().CreateDefault();
}

void Library::CreateDefaultButtonHoleStyle()
{
    ButtonHoleStyles().CreateDefault();
}

void Library::ResetButtonStyles()
{
    ButtonStyleLists<ButtonHeadStyle>& buttons = ButtonStyles();
    ButtonStyleLists<ButtonHoleStyle>& holes = ButtonHoleStyles();
    // The button master list decides for both kinds. If it is empty, both shown lists are cleared
    // and the default pointers are left as they are; otherwise each kind resets itself. The
    // buttonhole master list is not looked at.
    if (buttons.master.empty()) {
        buttons.shown.clear();
        holes.shown.clear();
        return;
    }
    buttons.ResetToDefault();
    holes.ResetToDefault();
}

void Library::ShowButtonStyleAgain(ButtonHeadStyle* style)
{
    ButtonStyles().ShowAgain(style);
}

void Library::AddButtonStyle(ButtonHeadStyle* style, bool recordUndo)
{
    ButtonStyles().Add(style, recordUndo);
}

void Library::AddButtonHoleStyle(ButtonHoleStyle* style, bool recordUndo)
{
    ButtonHoleStyles().Add(style, recordUndo);
}

void Library::AddButtonStyles(const std::vector<ButtonHeadStyle*>& styles)
{
    ButtonStyles().Add(styles);
}

void Library::AddButtonHoleStyles(const std::vector<ButtonHoleStyle*>& styles)
{
    ButtonHoleStyles().Add(styles);
}

void Library::DeleteButtonStyle(ButtonHeadStyle* style)
{
    ButtonStyles().Delete(style);
}

void Library::DeleteButtonHoleStyle(ButtonHoleStyle* style)
{
    ButtonHoleStyles().Delete(style);
}

void Library::DeleteButtonStyles(const std::vector<ButtonHeadStyle*>& styles)
{
    ButtonStyles().Delete(styles);
}

void Library::DeleteButtonHoleStyles(const std::vector<ButtonHoleStyle*>& styles)
{
    ButtonHoleStyles().Delete(styles);
}

void Library::AssignSelectedButtonsToNewStyle()
{
    ButtonStyles().AssignSelectedToNewStyle();
}

void Library::AssignSelectedButtonHolesToNewStyle()
{
    ButtonHoleStyles().AssignSelectedToNewStyle();
}

// The vector belongs to the caller and is passed by reference, so the result arrives in it and not
// as a return value.
void Library::CollectButtonStylesToSave(std::vector<ButtonHeadStyle*>& styles)
{
    ButtonStyles().CollectToSave(styles);
}

void Library::CollectButtonHoleStylesToSave(std::vector<ButtonHoleStyle*>& styles)
{
    ButtonHoleStyles().CollectToSave(styles);
}

// The set of file names is passed by reference. A caller that hands the same set to the buttonhole
// writer gathers the names of both kinds in one place.
bool Library::WriteButtonStyles(FILE* file, const QString& garmentDataPath, std::set<QString>& files)
{
    return ButtonStyles().Write(file, garmentDataPath, files);
}

bool Library::WriteButtonHoleStyles(FILE* file, const QString& garmentDataPath, std::set<QString>& files)
{
    return ButtonHoleStyles().Write(file, garmentDataPath, files);
}

// Besides the success flag, the caller gets results through styles and offset, which are both
// references. What they hold before the call is visible to the reader too.
bool Library::ReadButtonStyles(FILE* file, const QString& folder, unsigned int version,
                               std::vector<ButtonHeadStyle*>& styles, int& offset, bool merge)
{
    return ButtonStyles().Read(file, folder, version, styles, offset, merge);
}

bool Library::ReadButtonHoleStyles(FILE* file, const QString& folder, unsigned int version,
                                   std::vector<ButtonHoleStyle*>& styles, int& offset, bool merge)
{
    return ButtonHoleStyles().Read(file, folder, version, styles, offset, merge);
}

} // namespace Velira
