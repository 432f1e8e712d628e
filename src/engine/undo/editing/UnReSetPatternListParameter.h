/*
 * Sets one value on each of several pattern lists and can take the change back. The edit has to be
 * done before the record is made: the constructor reads the live values through the getter and
 * keeps them beside the earlier ones handed in. Undo writes one set of values and exchanges the
 * two, so redo can run the same body.
 */
#pragma once

#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <functional>
#include <utility>
#include <vector>

namespace Velira {

// A property edit of a value of whole pattern lists (one value per list). Needs no 3D work.
template <typename V>
class UnReSetPatternListParameter : public UnReFunctionCloth
{
public:
    using Getter = std::function<V(const PatternList&)>;
    using Setter = std::function<void(PatternList&, V)>;

    UnReSetPatternListParameter(Editor2D* editor, std::vector<PatternList> lists, std::vector<V> values, Getter getter,
                                Setter setter)
        : UnReFunctionCloth(editor), m_Getter(std::move(getter)), m_Setter(std::move(setter)),
          m_Lists(std::move(lists)), m_ValuesToApply(std::move(values))
    {
        m_RefreshMeasures = true;
        for (const PatternList& list : m_Lists)
            m_ValuesToKeep.push_back(m_Getter(list));
    }

    void Undo(Editor2D* /*editor*/) override
    {
        for (std::size_t i = 0; i < m_Lists.size() && i < m_ValuesToApply.size(); ++i)
            m_Setter(m_Lists[i], m_ValuesToApply[i]);
        // With 2 before the edit and 5 after it, undo writes 2 and leaves 5 to apply, which the
        // next redo writes.
        std::swap(m_ValuesToApply, m_ValuesToKeep);
    }
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

private:
    Getter m_Getter;
    Setter m_Setter;
    // Shallow copies: the same patterns.
    std::vector<PatternList> m_Lists;
    std::vector<V> m_ValuesToApply;
    std::vector<V> m_ValuesToKeep;
};

} // namespace Velira
