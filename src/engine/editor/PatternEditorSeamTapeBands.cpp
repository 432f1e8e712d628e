// The bands of taped lines and the internal shapes with fabrics of their own, as the meshing of
// patterns takes them: before meshing each band's outer edge joins its pattern as a temporary
// internal shape so that the mesh follows it; after meshing the triangles inside the bands and the
// fabric shapes get their physical properties, and the temporary shapes go again.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/ThickRegion.h"

#include <memory>

namespace Velira {

// The map owns the bands through unique_ptr, so clearing it destroys them. PrepareSeamTapeBands
// does this before it refills the map, so a line that is no longer taped leaves no band behind.
void PatternEditor::ClearSeamTapeBands()
{
    m_SeamTapeBands.clear();
}

// Runs before meshing and fills the records by which the later steps tell temporary shapes from
// permanent ones. The temporary shapes of an earlier run must be gone by then: the records are
// rebuilt from InternalShapes, and a leftover would be recorded as an ordinary shape that
// RemoveSeamTapeRegionShapes no longer takes out.
void PatternEditor::PrepareSeamTapeBands(const std::vector<Pattern*>& patternList, RegionRecordMap& records,
                                         RegionShapeMap& shapes, RegionLineMap& lines)
{
    // The taped cut edges: outline lines, then the lines of holes.
    std::vector<std::pair<Line*, Shape2D*>> taped;
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        for (Line* line : pattern->m_LineList) {
            if (line != nullptr && line->m_SeamTaping)
                taped.emplace_back(line, pattern);
        }
        for (Shape2D* hole : pattern->InternalShapes) {
            if (hole == nullptr || !hole->m_IsHole)
                continue;
            for (Line* line : hole->m_LineList) {
                if (line != nullptr && line->m_SeamTaping)
                    taped.emplace_back(line, hole);
            }
        }
    }
    ClearSeamTapeBands();
    for (const auto& [line, owner] : taped) {
        auto band = std::make_unique<ThickParametricLine>(ThickParametricLine::NoStyle{});
        band->m_ExtendStart = false;
        band->m_ExtendEnd = false;
        band->Set(owner, line, line, 0.f, 1.f, true);
        band->NormalizeEndPoints();
        band->NormalizeEndPoints();
        // The region keeps its width once it is made.
        auto width = std::make_unique<float>(line->m_SeamTapeWidth);
        if (band->AddOffsetRegion(width.get(), 0.f, true) != nullptr)
            width.release();
        // Keyed by the line itself, which is how the collection in AddSeamTapeRegionShapes finds
        // the band again. The band is stored even if no region could be added to it.
        m_SeamTapeBands[line] = std::move(band);
    }

    records.clear();
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        // One record per entry of InternalShapes, in the same order, because the later steps match
        // the two by index alone. Entries [ordinary, null, with fabric] give Plain, Plain,
        // OwnFabric, and the first band shape then lands at index 3 in both lists.
        std::vector<RegionRecord>& list = records[pattern];
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr && shape->m_Fabric != nullptr) {
                // Only a closed shape that is not a hole passes on its fabric's properties. An
                // open shape or a hole is still recorded as OwnFabric, but with null properties.
                const bool fills = shape->m_LineList.IsClosed() && !shape->m_IsHole;
                list.push_back({RegionRecord::OwnFabric, fills ? &shape->m_Fabric->physical : nullptr});
            } else {
                list.push_back({RegionRecord::Plain, nullptr});
            }
        }
    }
    AddSeamTapeRegionShapes(patternList, records, shapes, lines);
}

void PatternEditor::AddSeamTapeRegionShapes(const std::vector<Pattern*>& patternList, RegionRecordMap& records,
                                            RegionShapeMap& shapes, RegionLineMap& lines)
{
    // Four parallel lists: index i describes one region, its pattern, its tape's properties and
    // its line. They are filled together so that they stay in step.
    std::vector<const ThickRegion*> regions;
    std::vector<Pattern*> owners;
    std::vector<PatternPhysicalProperty*> properties;
    std::vector<Line*> tapedLines;
    // A line without a band adds nothing, and a band with several regions adds an entry for each.
    // A tape without a fabric gets null properties.
    const auto collect = [&](Line* line) {
        const auto band = m_SeamTapeBands.find(line);
        if (band == m_SeamTapeBands.end())
            return;
        std::vector<IBandRegion*> found;
        band->second->CollectAllRegions(found);
        for (IBandRegion* region : found) {
            auto* thick = dynamic_cast<ThickRegion*>(region);
            if (thick == nullptr)
                continue;
            Pattern* pattern = band->second->shape != nullptr ? band->second->shape->GetPattern() : nullptr;
            vlAssert(pattern != nullptr, __FILE__, __LINE__);
            regions.push_back(thick);
            owners.push_back(pattern);
            properties.push_back(line->m_SeamTapeFabric != nullptr ? &line->m_SeamTapeFabric->physical : nullptr);
            tapedLines.push_back(line);
        }
    };
    // Collecting finishes before any shape is added, since the loop below appends to the same
    // InternalShapes that this one iterates over.
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        for (Line* line : pattern->m_LineList)
            collect(line);
        for (Shape2D* hole : pattern->InternalShapes) {
            if (hole != nullptr && hole->m_IsHole) {
                for (Line* line : hole->m_LineList)
                    collect(line);
            }
        }
    }
    vlAssert(regions.size() == owners.size(), __FILE__, __LINE__);

    // Each band's outer edge is the mesh's constraint; its closed outline picks the inside.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        std::vector<std::unique_ptr<Shape2D>> closed;
        std::vector<std::unique_ptr<Shape2D>> open;
        ThickRegion::BuildBandOutlineShapes(*regions[i], closed, open);
        // Both outlines are needed, the open one for the mesh and the closed one for the inside;
        // without either, the region is left out and the unique_ptrs free what was built.
        if (closed.empty() || open.empty() || owners[i] == nullptr)
            continue;
        // From here the pattern's list holds the open shape as a raw pointer, and
        // RemoveSeamTapeRegionShapes deletes it. The closed companion stays owned by the shapes
        // map, keyed by the open shape.
        Shape2D* shape = open.front().release();
        shapes[shape] = std::move(closed.front());
        lines[shape] = tapedLines[i];
        Pattern& pattern = *owners[i];
        pattern.InternalShapes.push_back(shape);
        pattern.AddChild(shape);
        std::vector<RegionRecord>& list = records[&pattern];
        // Shape and record are appended as a pair, which keeps the indices matching.
        list.push_back({RegionRecord::Tape, properties[i]});
        vlAssert(list.size() == pattern.InternalShapes.size(), __FILE__, __LINE__);
    }
}

// Runs after meshing while the temporary shapes are still in place, because the positions it
// passes on are indices into InternalShapes.
void PatternEditor::ApplyRegionProperties(const std::vector<Pattern*>& patternList, const RegionRecordMap& records,
                                          const RegionShapeMap& shapes, const RegionLineMap& lines)
{
    std::map<const Shape2D*, const Shape2D*> insides;
    for (const auto& [shape, companion] : shapes)
        insides[shape] = companion.get();
    std::map<const Shape2D*, const Line*> extraLines(lines.begin(), lines.end());
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        // Old regions go first, even for a pattern that has no records.
        pattern->ClearPartialPhysicalPropertyRegions();
        std::vector<quint32> positions;
        std::vector<PatternPhysicalProperty*> blocks;
        if (const auto found = records.find(pattern); found != records.end()) {
            for (std::size_t k = 0; k < found->second.size(); ++k) {
                const RegionRecord& record = found->second[k];
                if (record.kind == RegionRecord::Tape || record.kind == RegionRecord::OwnFabric) {
                    // Plain entries are skipped but still counted: Plain, OwnFabric, Tape gives
                    // positions 1 and 2. Null properties are passed on too, so positions and
                    // blocks stay equally long.
                    positions.push_back(static_cast<quint32>(k));
                    blocks.push_back(record.properties);
                }
            }
        }
        pattern->BuildPartialPhysicalPropertyRegions(positions, blocks, insides, extraLines);
    }
}

void PatternEditor::RemoveSeamTapeRegionShapes(const std::vector<Pattern*>& patternList, RegionRecordMap& records,
                                               RegionShapeMap& shapes)
{
    for (Pattern* pattern : patternList) {
        const auto found = pattern != nullptr ? records.find(pattern) : records.end();
        if (found == records.end())
            continue;
        std::vector<RegionRecord>& list = found->second;
        vlAssert(list.size() == pattern->InternalShapes.size(), __FILE__, __LINE__);
        std::vector<RegionRecord> kept;
        // The index advances only past entries that stay, as erasing moves the next one into
        // place. With Plain, Tape, Tape, k stops at 1, erases there twice and ends with one entry
        // in each list.
        for (std::size_t k = 0; k < list.size() && k < pattern->InternalShapes.size();) {
            Shape2D* shape = pattern->InternalShapes[k];
            if (list[k].kind != RegionRecord::Tape) {
                ++k;
                continue;
            }
            pattern->InternalShapes.erase(pattern->InternalShapes.begin() + static_cast<std::ptrdiff_t>(k));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
            shape->DetachFromParent();
            // Erasing the map entry also destroys the closed companion; the open shape itself is
            // not owned by the map and is deleted separately.
            shapes.erase(shape);
            delete shape;
        }
    }
}

} // namespace Velira
