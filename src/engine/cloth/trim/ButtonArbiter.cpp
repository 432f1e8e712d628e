/*
 * Ties a button to a buttonhole with tacks and stores the pair in a garment file as two list
 * positions. The constructor and a successful Read both mark the halves fastened and then call
 * Rebuild, which makes the tacks from the current placements. Write turns the two pointers into
 * positions in the written lists, and Read turns them back through lists that must have the same
 * order.
 */
#include "engine/cloth/trim/ButtonArbiter.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/Tack.h"

#include <algorithm>

namespace Velira {

namespace detail_button_arbiter {

template <typename T>
qint32 PositionIn(const std::vector<T*>& list, const T* item)
{
    // A null item is never searched for, so it gives -1 even if the list holds a null entry.
    const auto at = item != nullptr ? std::find(list.begin(), list.end(), item) : list.end();
    return at != list.end() ? static_cast<qint32>(at - list.begin()) : qint32(-1);
}

template <typename T>
T* EntryAt(const std::vector<T*>& list, qint32 position)
{
    // With three entries, positions 0 to 2 give an entry; 3 or a stored -1 gives null, which Read
    // refuses.
    return position >= 0 && static_cast<std::size_t>(position) < list.size() ? list[std::size_t(position)] : nullptr;
}

} // namespace detail_button_arbiter

ButtonArbiter::ButtonArbiter(ButtonHead* button, ButtonHole* buttonHole) : head(button), hole(buttonHole)
{
    if (head != nullptr)
        head->fastened = true;
    if (hole != nullptr)
        hole->fastened = true;
    // The program pairs only whole pairs; a half pair (a record's stand-in) gets no tacks.
    if (head != nullptr && hole != nullptr)
        Rebuild();
}

void ButtonArbiter::Rebuild()
{
    if (!vlAssert(hole != nullptr, __FILE__, __LINE__))
        return;
    // Cleared before the placement check, so a pair whose button or hole is not validly placed
    // ends up with no tacks.
    tacks.clear();
    if (head == nullptr || !head->IsPlacementValid() || !hole->IsPlacementValid())
        return;
    // Each lock point is tested by itself: with only the top one valid, the anchor tack is at
    // index 0.
    if (hole->bottomLockPoint.IsValid())
        tacks.push_back(std::make_unique<Tack>(head->placements.front().point, hole->bottomLockPoint));
    if (hole->topLockPoint.IsValid())
        tacks.push_back(std::make_unique<Tack>(head->anchors[0], hole->topLockPoint));
    // Relies on fastened being set already: the button then skips its own tack from anchor 0 to
    // record 0.
    head->RebuildTacks();
}

void ButtonArbiter::RefreshTackPoints()
{
    // Works on the existing tacks only; a lock point that has become valid since gets its tack
    // from Rebuild.
    for (const std::unique_ptr<Basting>& tack : tacks) {
        if (tack != nullptr)
            tack->UpdateTriangles();
    }
}

qint32 ButtonArbiter::GetHeadWriteIndex(const std::vector<ButtonHead*>& writtenButtons) const
{
    return detail_button_arbiter::PositionIn(writtenButtons, head);
}

qint32 ButtonArbiter::GetHoleWriteIndex(const std::vector<ButtonHole*>& writtenButtonHoles) const
{
    return detail_button_arbiter::PositionIn(writtenButtonHoles, hole);
}

void ButtonArbiter::Write(FILE* stream, const std::vector<ButtonHead*>& writtenButtons,
                          const std::vector<ButtonHole*>& writtenButtonHoles) const
{
    const qint32 headIndex = GetHeadWriteIndex(writtenButtons);
    const qint32 holeIndex = GetHoleWriteIndex(writtenButtonHoles);
    vlAssert(headIndex >= 0 && holeIndex >= 0, __FILE__, __LINE__);
    BinaryRecord::Write(stream, headIndex);
    BinaryRecord::Write(stream, holeIndex);
}

bool ButtonArbiter::Read(FILE* stream, const std::vector<ButtonHead*>& readButtons,
                         const std::vector<ButtonHole*>& readButtonHoles)
{
    using namespace detail_button_arbiter;
    qint32 headIndex = -1;
    qint32 holeIndex = -1;
    if (!BinaryRecord::Read(stream, headIndex) || !BinaryRecord::Read(stream, holeIndex))
        return false;
    // Both positions are looked up before any member changes, so a failure keeps the old pair and
    // its tacks.
    ButtonHead* button = EntryAt(readButtons, headIndex);
    ButtonHole* buttonHole = EntryAt(readButtonHoles, holeIndex);
    if (button == nullptr || buttonHole == nullptr)
        return false;
    head = button;
    hole = buttonHole;
    // The garment's pieces were read before its pairs, so the button and the buttonhole have their
    // places and lock points already: the pair ties them together again at once.
    head->fastened = true;
    hole->fastened = true;
    Rebuild();
    return true;
}

} // namespace Velira
