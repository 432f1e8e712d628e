#pragma once

#include <QtCore/QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

namespace Velira {

class CutLine;
class SkinController;
class View3DBase;

// What the two cut-line tools share: the side tables of the avatar's body mesh, which tracing over
// the body needs, kept while a cut-line tool exists; the program's one list of finished cut lines;
// and turning the body pieces those lines enclose into curved patterns. The tools derive from it
// first, ahead of their camera and picking bases.
class AvatarWindowCutLineBase
{
public:
    // Builds the body mesh's side tables when the avatar has a body.
    AvatarWindowCutLineBase();
    // Lets the side tables go again; the cut lines stay.
    virtual ~AvatarWindowCutLineBase();
    AvatarWindowCutLineBase(const AvatarWindowCutLineBase&) = delete;
    AvatarWindowCutLineBase& operator=(const AvatarWindowCutLineBase&) = delete;

    // Every finished cut line, in the order they were finished. It lives for the whole run, is
    // neither saved nor read, and only the drawing tool's FinishLine appends to it. Lines drawn on
    // a body that is no longer the avatar's main skin are dropped first (see Body).
    static std::vector<std::unique_ptr<CutLine>>& CutLines();

    // Cuts the body along every finished line and adds each piece the lines divide it into as a
    // curved pattern lying just outside the body, with a new fabric of its own colour, in one undo
    // step that selects them. Nothing without a pattern editor, a body or a cut line. The lines
    // stay; a piece the garment still holds from an earlier call is not added a second time.
    static void CreatePatternsFromCutLines();

protected:
    // The body a line was drawn on. Its points are triangle numbers and weights of that one mesh:
    // once another body has taken its place (a new avatar, an imported model, none), they name
    // triangles the new mesh may not have, and no drawing, trace or cut may read them there. A
    // skin's id is never given to another element in a run, and a skin builds its mesh once; its
    // size is part of the mark so that a mesh built again differently does not pass for it.
    struct Body
    {
        quint32 skin = 0;
        std::uint32_t vertices = 0;
        std::uint32_t triangles = 0;
        bool operator==(const Body&) const = default;
    };
    // The body of the current avatar's main skin; all zero without one.
    static Body CurrentBody();

    // The main skin of the current avatar, or null.
    static SkinController* Skin();
    // Both tools' SelectAll: the selection is emptied, as one undo step when it held something.
    static void ClearSelection();
    // Both tools' scene: the scene pushed back behind the cut lines, then the measures and tapes of
    // the avatar; the arrangement items are left out.
    static int DrawCutLineScene(View3DBase& view, int width, int height);
    // The finished lines with their pick names.
    static void DrawFinishedLines();
};

} // namespace Velira
