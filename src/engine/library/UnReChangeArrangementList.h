#pragma once

#include "engine/core/MainFrameBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/library/UnReAddFabric.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/undo/UnReFunctionAvatar.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Velira {

// A change of the library's arrangement-volume or arrangement-point list (a file loaded over it, an
// element added or deleted). The record keeps the list of the state that is not live; undo and redo
// exchange it with the library's, restore the selection from before (after) the change and show every
// element of the list that is now live.
//
// The library's pool owns the elements; its lists and this record hold references. The record holds
// one on every element of the lists from before and after the change for its whole life, so whatever
// state it is destroyed in, the purge that follows frees exactly the elements nothing uses any more.
template <typename Item>
class UnReChangeArrangementList : public UnReFunctionAvatar
{
public:
    // list is the library's list before the change; the library's list now is the one after it.
    UnReChangeArrangementList(std::vector<Item*> list, SelectionList selectionBefore, SelectionList selectionAfter)
        : m_List(std::move(list)), m_SelectionBefore(std::move(selectionBefore)),
          m_SelectionAfter(std::move(selectionAfter))
    {
        m_Held = m_List;
        m_Held.insert(m_Held.end(), Live().begin(), Live().end());
        for (Item* item : m_Held)
            ++item->referCount;
    }
    ~UnReChangeArrangementList() override
    {
        for (Item* item : m_Held)
            item->MinusRefer();
        m_Held.clear();
        Library::PurgeArrangementElements();
    }

    void Undo(Editor2D* /*editor*/) override { Apply(m_SelectionBefore); }
    void Redo(Editor2D* /*editor*/) override { Apply(m_SelectionAfter); }
    // The plain format.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    // The list of the state that is not live.
    std::vector<Item*> m_List;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    static const std::vector<Item*>& Live()
    {
        if constexpr (std::is_same_v<Item, Pan>)
            return Library::CurrentPans();
        else
            return Library::CurrentArrangements();
    }

    void Apply(const SelectionList& selection)
    {
        std::vector<Item*> live = Live();
        if constexpr (std::is_same_v<Item, Pan>)
            Library::SetCurrentPans(m_List);
        else
            Library::SetCurrentArrangements(m_List);
        m_List = std::move(live);

        if (MainFrameBase* mainFrame = ShowRestoredSelection(selection)) {
            if constexpr (std::is_same_v<Item, Pan>)
                mainFrame->RefreshPanTree();
            else
                mainFrame->RefreshArrangementTree();
        }
        for (Item* item : Live()) {
            if constexpr (std::is_same_v<Item, Pan>)
                item->drawEnabled = true;
            else
                item->shown = true;
        }
    }

    // Every element of the lists before and after the change, one reference each.
    std::vector<Item*> m_Held;
};

// Changes of the arrangement-volume list.
class UnReChangePan : public UnReChangeArrangementList<Pan>
{
public:
    using UnReChangeArrangementList<Pan>::UnReChangeArrangementList;
};

// Changes of the arrangement-point list.
class UnReChangeArrangement : public UnReChangeArrangementList<Arrangement>
{
public:
    using UnReChangeArrangementList<Arrangement>::UnReChangeArrangementList;
};

} // namespace Velira
