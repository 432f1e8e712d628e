#pragma once

#include "engine/garment/ElementPointerLibrary.h"
#include "engine/seam/TopStitchStyleProperty.h"

namespace Velira {

// The topstitch styles the user sees. It does not own them: its linked library is the owning store
// of styles. Its usage marks tell which styles the selected lines use (used, kept on the store's
// styles) and which styles any line of the garment uses (used2, kept on this list's styles; the
// garment file saves only those).
class TopStitchStylePropertyLibrary : public ElementPointerLibrary<TopStitchStyleProperty>
{
public:
    explicit TopStitchStylePropertyLibrary(bool owningElements = false)
        : ElementPointerLibrary<TopStitchStyleProperty>(owningElements)
    {}
    ~TopStitchStylePropertyLibrary() override = default;

    // Clears the selection-use mark of every style of the store, then marks the styles of the
    // selected band lines of the 2D editor's pieces and of the selected lines of the selected
    // stitches sewn along its seams. Nothing without a store.
    void UpdateUsedFlags() override;
    // Clears the in-use mark of every style of this list, then marks the styles of every band line
    // of the pieces and of every stitch sewn along the seams of the 2D editor and of the cloth.
    void UpdateUsed2Flags() override;

    // The style at index among the visible ones, in list order (as the style list shows them), or
    // nullptr beyond them.
    TopStitchStyleProperty* VisibleStyleAt(int index) const;

    // The program's style list (the one the user sees), or none. The library sets it
    // (Library::SetTopStitchStyleList); the modules between this one and the library read it here.
    static TopStitchStylePropertyLibrary* GetProgramList() { return programList; }
    static void SetProgramList(TopStitchStylePropertyLibrary* list) { programList = list; }

private:
    static inline TopStitchStylePropertyLibrary* programList = nullptr;
};

} // namespace Velira
