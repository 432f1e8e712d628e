#pragma once

#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/PatternEditorPieces.h"

#include <vector>

namespace Velira {

class Camera;

// The 2D pattern editor, as far as the pattern meshes, shapes and anchors use it: its pattern list,
// edit mode, camera and UV-guide frame.
class PatternEditor : public IPatternEditorContext
{
public:
    // Links the modules below the editor to the library's pattern editor (see PatternEditorPieces).
    PatternEditor() { RegisterLibraryEditorPieces(); }
    ~PatternEditor() override = default;

    // Appends every selected pattern of the editor's list, in list order.
    void CollectSelectedPatterns(std::vector<Pattern*>& out) const
    {
        for (Pattern* pattern : patterns) {
            if (pattern != nullptr && pattern->IsSelected())
                out.push_back(pattern);
        }
    }

    const std::vector<Pattern*>& GetPatterns() const override { return patterns; }
    int GetEditMode() const override { return editMode; }
    Camera* GetCamera() const override { return camera; }
    BoundingRectangle& GetUVGuideBox() override { return uvGuideBox; }
    bool IsUVGuideShown() const override { return showUVGuide; }
    bool HasLockedInternalShape() const override
    {
        for (const Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            for (const Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr && shape->m_IsLocked)
                    return true;
            }
        }
        return false;
    }

    // The editor's patterns, in list order (not owned here).
    std::vector<Pattern*> patterns;
    int editMode = 0;
    Camera* camera = nullptr; // not owned
    BoundingRectangle uvGuideBox;
    bool showUVGuide = false;

    // ---- Edit mode and the style base of garment reading -----------------------------------
    // In mode 43 lines are coloured by their seam taping first.
    void SetEditMode(int mode) { editMode = mode; }
    int GetStyleBase() const override { return styleBase; }
    // Set by the garment and editor resets before garments are read: the number of topstitch
    // styles already in the style list, added to the style indexes stored in the file.
    int styleBase = 0;
    // ---------------------------------------------------------------------------------------

private:
    // The pieces of whichever editor the library holds (Library::GetPatternEditor), read when they
    // are asked for. Registering again changes nothing.
    static void RegisterLibraryEditorPieces()
    {
        class LibraryEditorPieces : public PatternEditorPieces
        {
        public:
            void Collect(std::vector<Transformer*>& pieces) const override
            {
                if (const PatternEditor* editor = Library::GetPatternEditor())
                    pieces.insert(pieces.end(), editor->patterns.begin(), editor->patterns.end());
            }
        };
        static const LibraryEditorPieces source;
        PatternEditorPieces::Register(&source);
    }
};

} // namespace Velira
