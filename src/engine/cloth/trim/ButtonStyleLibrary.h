#pragma once

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementVector.h"
#include "engine/pattern/piece/Pattern.h"

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace Velira {

// A list of button styles or of buttonhole styles. The library's master lists own their styles;
// the positions in them are what buttons and buttonholes store in garment files.
template <typename Style>
class ButtonStyleLibrary : public ElementVector<Style*>
{
public:
    explicit ButtonStyleLibrary(bool owningElements = false) : ElementVector<Style*>(owningElements) {}

    // Position of the style, or -1 when it is not here.
    int IndexOf(const Style* style) const
    {
        for (std::size_t i = 0; i < this->size(); ++i) {
            if ((*this)[i] == style)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Empties out, then appends every visible and selected style, in library order.
    void GetSelectedStyles(std::vector<Style*>& out) const
    {
        out.clear();
        for (Style* style : *this) {
            if (style != nullptr && style->IsVisible() && style->IsSelected())
                out.push_back(style);
        }
    }

    // Clears the in-use mark of every style, then marks the style of every button (buttonhole) on
    // the given pattern lists (the 2D editor's and the cloth controller's).
    void MarkStylesInUse(std::initializer_list<const std::vector<Pattern*>*> patternLists)
    {
        for (Style* style : *this) {
            if (style != nullptr)
                style->SetUsed2(false);
        }
        for (const std::vector<Pattern*>* patterns : patternLists) {
            if (patterns == nullptr)
                continue;
            for (Pattern* pattern : *patterns)
                MarkStylesOn(pattern);
        }
    }

private:
    static void Mark(Element* style)
    {
        if (style != nullptr)
            style->SetUsed2(true);
    }

    static void MarkStylesOn(Pattern* pattern)
    {
        if (pattern == nullptr)
            return;
        if constexpr (std::is_same_v<Style, ButtonHeadStyle>) {
            if (const auto* button = dynamic_cast<const ButtonHead*>(pattern))
                Mark(button->style);
        } else {
            for (FabricShape2D* graphic : pattern->PrintTextures) {
                if (const auto* hole = dynamic_cast<const ButtonHole*>(graphic))
                    Mark(hole->style);
            }
        }
    }
};

using ButtonHeadStyleLibrary = ButtonStyleLibrary<ButtonHeadStyle>;
using ButtonHoleStyleLibrary = ButtonStyleLibrary<ButtonHoleStyle>;

} // namespace Velira
