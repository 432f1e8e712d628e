#pragma once

#include "engine/undo/UnReFunction.h"

#include <utility>
#include <vector>

namespace Velira {

class TopStitchStyleProperty;

// A change of the topstitch style of several items (lines or seam-line stitch pairs): each item's
// style before and after (null for none). Undo gives every item its style before, redo its style
// after; how an item takes a style is the kind's own.
template <typename Item>
class UnReChangeTopStitchStyles : public UnReFunction
{
public:
    UnReChangeTopStitchStyles(std::vector<Item*> items, std::vector<TopStitchStyleProperty*> stylesBefore,
                              std::vector<TopStitchStyleProperty*> stylesAfter)
        : m_Items(std::move(items)), m_StylesA(std::move(stylesBefore)), m_StylesB(std::move(stylesAfter))
    {}

    void Undo(Editor2D* /*editor*/) override { Apply(m_StylesA); }
    void Redo(Editor2D* /*editor*/) override { Apply(m_StylesB); }
    int GetSyncLevel() const override { return 4; }

    const std::vector<Item*>& GetItems() const { return m_Items; }

protected:
    virtual void GiveStyle(Item& item, TopStitchStyleProperty* style) = 0;

private:
    void Apply(const std::vector<TopStitchStyleProperty*>& styles)
    {
        for (std::size_t i = 0; i < m_Items.size() && i < styles.size(); ++i) {
            if (m_Items[i] != nullptr)
                GiveStyle(*m_Items[i], styles[i]);
        }
    }

    std::vector<Item*> m_Items;
    std::vector<TopStitchStyleProperty*> m_StylesA;
    std::vector<TopStitchStyleProperty*> m_StylesB;
};

} // namespace Velira
