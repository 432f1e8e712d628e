#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"

#include <vector>

namespace Velira {

class PatternEditor;
class TopStitchStylePropertyLibrary;

// The program's element library, as far as the scene tree and the pattern meshes use it.
class Library
{
public:
    // The 2D pattern editor, or none.
    static PatternEditor* GetPatternEditor() { return patternEditor; }
    static void SetPatternEditor(PatternEditor* editor) { patternEditor = editor; }

    // Clears the selected flag of every live element.
    static void DeselectAll()
    {
        for (const auto& entry : ElementIdMap::Entries()) {
            if (entry.second != nullptr)
                entry.second->selected = false;
        }
    }

    // The topstitch style list the user sees, or none. It does not own the styles; its linked
    // library is the owning store.
    static TopStitchStylePropertyLibrary* GetTopStitchStyleList() { return topStitchStyleList; }
    static void SetTopStitchStyleList(TopStitchStylePropertyLibrary* list) { topStitchStyleList = list; }

    // The shared elements the library owns and purges once nobody refers to them.
    static std::vector<Element*>& Patterns() { return patterns; }
    static std::vector<Element*>& SeamLinePairs() { return seamLinePairs; }
    static std::vector<Element*>& Fabrics() { return fabrics; }
    static std::vector<Element*>& Materials() { return materials; }
    static std::vector<Element*>& Textures() { return textures; }
    static std::vector<Element*>& Images() { return images; }

    // Deletes every unreferenced element of the pattern list (of the seam-line pair list when
    // seamLinePairList is set), then of the fabric, material, texture and image lists, in that order.
    static void PurgeUnreferencedElements(bool seamLinePairList = false)
    {
        DeleteUnreferencedElements(seamLinePairList ? seamLinePairs : patterns);
        DeleteUnreferencedElements(fabrics);
        DeleteUnreferencedElements(materials);
        DeleteUnreferencedElements(textures);
        DeleteUnreferencedElements(images);
    }

private:
    static inline PatternEditor* patternEditor = nullptr;
    static inline TopStitchStylePropertyLibrary* topStitchStyleList = nullptr;
    static inline std::vector<Element*> patterns;
    static inline std::vector<Element*> seamLinePairs;
    static inline std::vector<Element*> fabrics;
    static inline std::vector<Element*> materials;
    static inline std::vector<Element*> textures;
    static inline std::vector<Element*> images;
};

} // namespace Velira
