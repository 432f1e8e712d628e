#include "engine/garment/ClothItems.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/seam/Basting.h"
#include "engine/seam/SeamLinePair.h"

#include <utility>

namespace Velira {

namespace detail_cloth_items {

// Appends source[from, end) to target. Indices are read afresh each time, so target and source
// may be the same list.
template <typename List>
void AppendTail(List& target, const List& source, std::size_t from)
{
    const std::size_t end = source.size();
    for (std::size_t i = from; i < end; ++i)
        target.push_back(source[i]);
}

template <typename List>
void TakeReferences(const List& list)
{
    for (auto* element : list) {
        if (element != nullptr)
            ++element->referCount;
    }
}

template <typename List>
void ReleaseReferences(const List& list)
{
    for (auto* element : list) {
        if (element != nullptr)
            element->MinusRefer();
    }
}

// Gives back the set's reference on every item of the list and purges the library after each.
// A purge may delete items further down the list that nobody held (an item appended without a
// reference, for one); those are recognised by id and skipped instead of being touched.
template <typename List>
void ReleaseAndPurge(const List& list, bool seamLinePairList)
{
    std::vector<std::pair<Element*, quint32>> items;
    items.reserve(list.size());
    for (auto* element : list) {
        if (element != nullptr)
            items.emplace_back(element, element->id);
    }
    for (const auto& [element, id] : items) {
        if (!ElementIdMap::IsLive(element, id))
            continue;
        element->MinusRefer();
        PurgeLibrary(seamLinePairList);
    }
}

bool HasMatchingArbiter(const ButtonArbiter& arbiter, const std::vector<ButtonArbiter*>& others)
{
    for (const ButtonArbiter* other : others) {
        if (other != nullptr && other->head == arbiter.head && other->hole == arbiter.hole)
            return true;
    }
    return false;
}

ButtonHead* FirstUnmatchedButton(const std::vector<ButtonArbiter*>& arbiters, const std::vector<ButtonArbiter*>& others)
{
    for (const ButtonArbiter* arbiter : arbiters) {
        if (arbiter != nullptr && !HasMatchingArbiter(*arbiter, others))
            return arbiter->head;
    }
    return nullptr;
}

} // namespace detail_cloth_items

void ClothItems::AppendAll(const ClothItems& source)
{
    const std::size_t patternCount = patterns.size();
    const std::size_t pairCount = seamLinePairs.size();
    detail_cloth_items::AppendTail(patterns, source.patterns, 0);
    detail_cloth_items::AppendTail(seamLinePairs, source.seamLinePairs, 0);
    for (std::size_t i = patternCount; i < patterns.size(); ++i) {
        if (patterns[i] != nullptr)
            ++patterns[i]->referCount;
    }
    for (std::size_t i = pairCount; i < seamLinePairs.size(); ++i) {
        if (seamLinePairs[i] != nullptr)
            ++seamLinePairs[i]->referCount;
    }
    detail_cloth_items::AppendTail(subLayers, source.subLayers, 0);
    detail_cloth_items::AppendTail(pipings, source.pipings, 0);
    detail_cloth_items::AppendTail(bastings, source.bastings, 0);
    detail_cloth_items::AppendTail(buttonArbiters, source.buttonArbiters, 0);
}

void ClothItems::AppendNewItems(const ClothItems& snapshot, const ClothItems& source)
{
    detail_cloth_items::AppendTail(patterns, source.patterns, snapshot.patterns.size());
    detail_cloth_items::AppendTail(seamLinePairs, source.seamLinePairs, snapshot.seamLinePairs.size());
    detail_cloth_items::AppendTail(pipings, source.pipings, snapshot.pipings.size());
    detail_cloth_items::AppendTail(bastings, source.bastings, snapshot.bastings.size());
    detail_cloth_items::AppendTail(subLayers, source.subLayers, snapshot.subLayers.size());
    detail_cloth_items::AppendTail(buttonArbiters, source.buttonArbiters, snapshot.buttonArbiters.size());
}

void ClothItems::Assign(const ClothItems& source)
{
    patterns.CopyFrom(source.patterns);
    seamLinePairs = source.seamLinePairs;
    detail_cloth_items::TakeReferences(patterns);
    detail_cloth_items::TakeReferences(seamLinePairs);
    if (&source != this) {
        subLayers = source.subLayers;
        pipings = source.pipings;
        bastings = source.bastings;
        buttonArbiters = source.buttonArbiters;
    }
}

void ClothItems::Clear(bool releaseReferences)
{
    if (releaseReferences) {
        detail_cloth_items::ReleaseReferences(patterns);
        detail_cloth_items::ReleaseReferences(seamLinePairs);
    }
    patterns.Clear(false);
    seamLinePairs.Clear(false);
    pipings.clear();
    bastings.clear();
    subLayers.clear();
    buttonArbiters.clear();
}

void ClothItems::DeleteItems()
{
    for (Piping* piping : pipings)
        delete piping;
    pipings.clear();

    for (Basting* basting : bastings)
        delete basting;
    bastings.clear();

    for (ButtonArbiter* arbiter : buttonArbiters) {
        if (arbiter != nullptr)
            arbiter->ReleaseRecords();
    }
    for (ButtonArbiter* arbiter : buttonArbiters)
        delete arbiter;
    buttonArbiters.clear();

    detail_cloth_items::ReleaseAndPurge(patterns, false);
    patterns.clear();

    detail_cloth_items::ReleaseAndPurge(seamLinePairs, true);
    seamLinePairs.clear();
}

ButtonHead* ClothItems::FindUnmatchedButtonArbiter(const ClothItems& other) const
{
    if (ButtonHead* button = detail_cloth_items::FirstUnmatchedButton(buttonArbiters, other.buttonArbiters))
        return button;
    return detail_cloth_items::FirstUnmatchedButton(other.buttonArbiters, buttonArbiters);
}

void SwapClothItems(ClothItems& a, ClothItems& b)
{
    if (&a == &b)
        return;
    std::swap(a.patterns, b.patterns);
    std::swap(a.seamLinePairs, b.seamLinePairs);
    std::swap(a.pipings, b.pipings);
    std::swap(a.bastings, b.bastings);
    std::swap(a.subLayers, b.subLayers);
    std::swap(a.buttonArbiters, b.buttonArbiters);
}

} // namespace Velira
