/*
 * Undoes and redoes line pins and basting moves by exchanging the live values with a kept copy.
 * Because an exchange is its own inverse, the same Undo body serves both directions. The cloth's
 * simulation data is cleared with each exchange.
 */
#include "engine/undo/UnReBastingAndLinePin.h"

#include "engine/cloth/ClothController.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"

#include <utility>

namespace Velira {

namespace {

void DiscardClothSimulation()
{
    if (ClothController* cloth = ClothController::Current())
        cloth->ClearSimulationData();
}

// The live basting takes the kept content and the kept copy the live one.
template <typename T>
void ExchangeTack(T& live, T& kept)
{
    // Content is copied, not pointers, so the live object stays the same one for whoever refers to
    // it.
    T temporary;
    temporary.CopyFrom(live);
    live.CopyFrom(kept);
    DiscardClothSimulation();
    kept.CopyFrom(temporary);
}

} // namespace

UnReSetLinePin::UnReSetLinePin(Editor2D* editor, Line* line, int tapeIndex, int pointCount)
    : UnReFunctionCloth(editor), m_Line(line), m_TapeIndex(tapeIndex), m_TapePointCount(pointCount)
{
    // The line already has its new values here, so the data simulated with the old ones is dropped
    // at once.
    DiscardClothSimulation();
}

void UnReSetLinePin::Undo(Editor2D* /*editor*/)
{
    // If the line has tape index 3 and the record -1, undo leaves the line at -1 and the record at
    // 3. The line must be non-null and still exist.
    std::swap(m_Line->m_AvatarTapeIndex, m_TapeIndex);
    std::swap(m_Line->m_AvatarTapePointCount, m_TapePointCount);
    DiscardClothSimulation();
}

UnReMoveBasting::UnReMoveBasting(Editor2D* editor, Basting* basting) : UnReFunctionCloth(editor)
{
    if (auto* tack = dynamic_cast<Tack*>(basting)) {
        m_TackCopy = std::make_unique<Tack>();
        m_TackCopy->CopyFrom(*tack);
        m_Tack = tack;
    } else if (auto* onAvatar = dynamic_cast<TackOnAvatar*>(basting)) {
        m_TackOnAvatarCopy = std::make_unique<TackOnAvatar>();
        m_TackOnAvatarCopy->CopyFrom(*onAvatar);
        m_TackOnAvatar = onAvatar;
    }
}

// Defined here because the header only declares the tack types, and unique_ptr needs them complete
// to delete the copies.
UnReMoveBasting::~UnReMoveBasting() = default;

void UnReMoveBasting::Undo(Editor2D* /*editor*/)
{
    if (m_Tack != nullptr && m_TackCopy)
        ExchangeTack(*m_Tack, *m_TackCopy);
    else if (m_TackOnAvatar != nullptr && m_TackOnAvatarCopy)
        ExchangeTack(*m_TackOnAvatar, *m_TackOnAvatarCopy);
}

} // namespace Velira
