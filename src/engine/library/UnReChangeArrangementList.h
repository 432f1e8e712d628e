#pragma once

#include "engine/library/Library.h"
#include "engine/library/LibraryUndoStep.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"

#include <type_traits>
#include <vector>

namespace Velira {

// Undo step of loading an arrangement file: the current volume (or point) list before and after
// the load, put back by undo and redo with the selection. The step holds one reference on every
// element of both lists and, when it goes, lets go of them and deletes what nobody holds any more.
template <typename Item>
class UnReChangeArrangementList : public LibraryUndoStep
{
public:
    UnReChangeArrangementList(std::vector<Item*> before, std::vector<Item*> after, SelectionList selectionBefore,
                              SelectionList selectionAfter)
        : LibraryUndoStep(std::move(selectionBefore), std::move(selectionAfter)), m_Before(std::move(before)),
          m_After(std::move(after))
    {
        Hold({m_Before.begin(), m_Before.end()});
        Hold({m_After.begin(), m_After.end()});
    }
    ~UnReChangeArrangementList() override
    {
        Release({m_Before.begin(), m_Before.end()});
        Release({m_After.begin(), m_After.end()});
        Library::PurgeArrangementElements();
    }
    UnReChangeArrangementList(const UnReChangeArrangementList&) = delete;
    UnReChangeArrangementList& operator=(const UnReChangeArrangementList&) = delete;

    void Undo() override
    {
        SetCurrent(m_Before);
        ApplySelection(m_SelectionBefore);
    }
    void Redo() override
    {
        SetCurrent(m_After);
        ApplySelection(m_SelectionAfter);
    }

    const std::vector<Item*>& GetBefore() const { return m_Before; }
    const std::vector<Item*>& GetAfter() const { return m_After; }

private:
    static void SetCurrent(const std::vector<Item*>& list)
    {
        if constexpr (std::is_same_v<Item, Pan>)
            Library::SetCurrentPans(list);
        else
            Library::SetCurrentArrangements(list);
    }

    std::vector<Item*> m_Before;
    std::vector<Item*> m_After;
};

using UnReChangePan = UnReChangeArrangementList<Pan>;
using UnReChangeArrangement = UnReChangeArrangementList<Arrangement>;

} // namespace Velira
