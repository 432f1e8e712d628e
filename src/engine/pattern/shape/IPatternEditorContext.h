#pragma once

#include <vector>

namespace Velira {

class BoundingRectangle;
class Camera;
class Pattern;

// What the pattern lines and shapes read of the 2D pattern editor above them. The editor
// implements it and is registered as the current one; without one, the operations that need it do
// nothing.
class IPatternEditorContext
{
public:
    virtual ~IPatternEditorContext() = default;

    // The garment's pattern pieces in list order (not owned).
    virtual const std::vector<Pattern*>& GetPatterns() const = 0;
    // 10 split line, 16 curve point, 39 grain-line edit, ...
    virtual int GetEditMode() const = 0;
    // The 2D window's camera (screen scales), or none.
    virtual Camera* GetCamera() const = 0;
    // The frame of the UV guide and whether the guide is shown.
    virtual BoundingRectangle& GetUVGuideBox() = 0;
    virtual bool IsUVGuideShown() const = 0;
    // Whether some internal shape of some pattern of the editor is locked (picks then leave the
    // internal shapes of a clicked piece alone).
    virtual bool HasLockedInternalShape() const = 0;

    // ---- Band styles read from garment files -------------------------------------------------
    // Added to a stored topstitch style index before the style is looked up (the styles of the
    // garments read before this one come first in the style list).
    virtual int GetStyleBase() const { return 0; }
    // ---------------------------------------------------------------------------------------

    static IPatternEditorContext* Get() { return registered; }
    static void Register(IPatternEditorContext* editor) { registered = editor; }

private:
    static inline IPatternEditorContext* registered = nullptr;
};

} // namespace Velira
