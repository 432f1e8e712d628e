#pragma once

#include "engine/cloth/trim/ButtonPlacementPoint.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/PatternEditorPieces.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace Velira {

// The placement points shared by buttons (ButtonHead) and buttonholes (ButtonHole).
class ButtonBase
{
public:
    virtual ~ButtonBase() = default;

    // Marks placement index as selected when it is in use and lies on a pattern of the 2D editor;
    // otherwise nothing.
    virtual void SelectPlacement(int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= placements.size())
            return;
        ButtonPlacementPoint& placement = placements[static_cast<std::size_t>(index)];
        if (!placement.inUse)
            return;
        const std::vector<Transformer*> shown = PatternEditorPieces::Current();
        if (std::find(shown.begin(), shown.end(), static_cast<Transformer*>(placement.point.pattern)) != shown.end())
            placement.selected = true;
    }

    virtual void DeselectPlacement(int index)
    {
        if (index >= 0 && static_cast<std::size_t>(index) < placements.size())
            placements[static_cast<std::size_t>(index)].selected = false;
    }

    // Some record in use lies on pattern, and pattern is one of the 2D editor's.
    bool IsPlacedOn(const Pattern* pattern) const
    {
        if (pattern == nullptr)
            return false;
        const std::vector<Transformer*> shown = PatternEditorPieces::Current();
        if (std::find(shown.begin(), shown.end(), static_cast<const Transformer*>(pattern)) == shown.end())
            return false;
        return std::any_of(placements.begin(), placements.end(),
                           [pattern](const ButtonPlacementPoint& p) { return p.inUse && p.point.pattern == pattern; });
    }

    // After a garment file is read: drops the records not in use and points every other record at
    // its piece, numbered from firstIndex in pieces; false when a record names no piece.
    bool ResolvePlacementPieces(const std::vector<Pattern*>& pieces, qint32 firstIndex)
    {
        std::erase_if(placements, [](const ButtonPlacementPoint& placement) { return !placement.inUse; });
        for (ButtonPlacementPoint& placement : placements) {
            const qint64 at = static_cast<qint64>(placement.point.patternIndex) - firstIndex;
            if (at < 0 || at >= static_cast<qint64>(pieces.size()) || pieces[static_cast<std::size_t>(at)] == nullptr)
                return false;
            placement.point.pattern = pieces[static_cast<std::size_t>(at)];
        }
        return true;
    }

    // Whether buttons and buttonholes are drawn: the 2D editor's show-buttons flag (the 3D window's
    // show-button command), or always without an editor.
    static bool AreShown();

    // Record 0 is live and every live record lies on a triangle of its pattern's mesh. A record
    // whose pattern left the editor (deleted, or not yet brought back by an undo) is passed over,
    // so an item whose topmost pattern went is neither drawn, tied nor placed.
    bool IsPlacementValid() const
    {
        return !placements.empty() && IsLive(placements.front()) &&
               std::all_of(placements.begin(), placements.end(),
                           [](const ButtonPlacementPoint& p) { return !IsLive(p) || p.point.IsValid(); });
    }

    // The pattern of record index while that record is live, else none.
    Pattern* GetPlacementPattern(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= placements.size() ||
            !IsLive(placements[static_cast<std::size_t>(index)]))
            return nullptr;
        return placements[static_cast<std::size_t>(index)].point.pattern;
    }
    // The last record on pattern, searching from the end; -1 when no record lies on it.
    int FindLastPlacementOn(const Pattern* pattern) const
    {
        for (std::size_t i = placements.size(); i-- > 0;) {
            if (placements[i].point.pattern == pattern)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Some live record is selected; the items answer IsSelected with it.
    bool IsAnyPlacementSelected() const
    {
        return std::any_of(placements.begin(), placements.end(),
                           [](const ButtonPlacementPoint& p) { return p.selected && IsLive(p); });
    }
    // One bit per placement record, its selected state, as a selection entry keeps it; true when a
    // live record is selected.
    bool CollectPlacementBits(std::vector<bool>& bits) const
    {
        bits.clear();
        for (const ButtonPlacementPoint& placement : placements)
            bits.push_back(placement.selected);
        return IsAnyPlacementSelected();
    }
    void DeselectAllPlacements()
    {
        for (ButtonPlacementPoint& placement : placements)
            placement.selected = false;
    }

    // Every placement point on a pattern finds its triangle again on the pattern's present mesh,
    // from its place on the pattern (after the pattern was meshed again). Records not in use are
    // refreshed too: they are kept, and would otherwise point into a mesh that is gone.
    void RebindPlacement()
    {
        for (ButtonPlacementPoint& placement : placements) {
            if (placement.point.pattern != nullptr)
                placement.point.UpdateTriangle();
        }
    }
    // The tacks that tie the item to the cloth, made again from its records; see the derived items.
    virtual void RebuildTacks() {}

    // How far a point of the 2D window lies from the drawn mark of placement record index; the
    // largest finite float, "no distance", for items that draw no mark, so they are never nearest.
    virtual float DistanceTo(const vec2& /*point*/, int /*index*/) const { return std::numeric_limits<float>::max(); }

    // The surface frame at a placement point: normal, the unit normal of the point's triangle on the
    // 3D cloth; tangent, the direction of the pattern's 2D edge from the triangle's first to its
    // second corner on the cloth, turned about the normal by the whole degrees of angle. Both are
    // reversed while record 0 lies on the back side. (1, 0, 0) and (0, 1, 0) for an invalid point.
    void ComputePlacementFrame(const ParametricPoint& point, vec3& tangent, vec3& normal) const;

    // ---- The placement block of garment files -------------------------------------------------
    // The note, the fastened and follow-undo bytes, the angle, then the count and the records of
    // the records that are live (in use, on a pattern of the 2D editor), in order.
    void WritePlacements(std::FILE* stream) const;
    // Reads the block into this item: the angle only from file version 245 on, every stored pattern
    // index moved by patternBase (the patterns are found later from the indices). The records come
    // in use or not as stored, none selected. False for a damaged block (a count the bytes left
    // cannot hold, a short record); the item then keeps what it had.
    bool ReadPlacements(std::FILE* stream, unsigned int fileVersion, qint32 patternBase);
    // A record is live while in use and on one of the 2D editor's patterns.
    static bool IsLive(const ButtonPlacementPoint& placement);
    // ---------------------------------------------------------------------------------------

    // A free text kept through files.
    QString note;
    // One record per placement point, in order.
    std::vector<ButtonPlacementPoint> placements;
    // Turn of the item about its own axis, degrees, kept in [0, 360) by the setters.
    float angle = 0.f;
    // Held in a buttonhole: a button arbiter of the garment pairs it (the editor sets it again from
    // its arbiters after an edit).
    bool fastened = false;
    // Whether undoing or redoing an edit that changed the fastening puts the button back where
    // the edit found it; true when made.
    bool followsFasteningUndo = true;

protected:
    // Appends the chain of the records: every further record in use on a pattern is tacked to the
    // one before it (record 0 at the start). Records whose pattern is not simulated give no spring.
    void AppendChainTacks(std::vector<std::unique_ptr<Tack>>& tacks) const
    {
        const ButtonPlacementPoint* previous = placements.empty() ? nullptr : &placements.front();
        for (std::size_t i = 1; i < placements.size(); ++i) {
            const ButtonPlacementPoint& record = placements[i];
            if (!record.inUse || record.point.pattern == nullptr)
                continue;
            tacks.push_back(std::make_unique<Tack>(previous->point, record.point));
            previous = &record;
        }
    }

    // Moves the item's reference from the style it holds to newStyle (either may be none).
    template <typename Held, typename Style>
    static void MoveStyleReference(Held*& held, Style* newStyle)
    {
        if (newStyle == held)
            return;
        if (held != nullptr)
            held->MinusRefer();
        held = newStyle;
        if (newStyle != nullptr)
            ++newStyle->referCount;
    }
};

} // namespace Velira
