/*
 * Two fakes feed the code under test from public fields and keep what it reports. The library
 * answers with the volumes, points and settings a test has put in, and selection calls act on just
 * those elements. The placement returns a preset piece count and stores the point and the undo
 * selections it was given.
 */
#pragma once

// Stands in for the element library and the garment side in the arrangement tests; each
// registers itself for its lifetime.
#include "engine/core/Services.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/arrange/ArrangementPlacement.h"
#include "engine/scene/arrange/Pan.h"

#include <vector>

namespace FakeArrangementDetail {

using namespace Velira;

class FakeArrangementLibrary : public ArrangementLibrary
{
public:
    const std::vector<Pan*>& Volumes() const override { return volumes; }
    const std::vector<Arrangement*>& Points() const override { return points; }
    int UnitMode() const override { return unitMode; }
    int DefaultArrangementType() const override { return defaultType; }
    Transformer3D* AvatarRootNode() const override { return avatarRoot; }
    // The selection among the elements the fake knows.
    void CollectSelectedElements(SelectionList& selection) override
    {
        for (Element* e : Known()) {
            if (e->IsSelected())
                selection.emplace_back(e);
        }
    }
    void DeselectAll() override
    {
        ++deselectAllCalls;
        for (Element* e : Known())
            e->Deselect();
    }

    // Volumes come first, then points, then the others. CollectSelectedElements keeps this order,
    // and tests rely on it when they index a selection.
    std::vector<Element*> Known() const
    {
        std::vector<Element*> all(volumes.begin(), volumes.end());
        all.insert(all.end(), points.begin(), points.end());
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }

    std::vector<Pan*> volumes;
    std::vector<Arrangement*> points;
    std::vector<Element*> others; // e.g. selected pattern pieces
    int unitMode = 4;
    int defaultType = 1;
    Transformer3D* avatarRoot = nullptr;
    int deselectAllCalls = 0;
    // Declared last, so the fields above are constructed before the fake is registered and still
    // exist when it is unregistered.
    Velira::ScopedService<Velira::ArrangementLibrary> arrangementLibrarySlot{this};
};

class FakePlacement : public ArrangementPlacement
{
public:
    int ArrangeSelectedPatterns(const Arrangement& point) override
    {
        placedOn.push_back(&point);
        return piecesSelected;
    }
    void RecordArrangementUndo(const SelectionList& before_, const SelectionList& after_) override
    {
        ++undoRecords;
        before = before_;
        after = after_;
    }

    int piecesSelected = 0; // -1: no cloth controller
    // Holds plain pointers, so the points must still exist when a test compares them.
    std::vector<const Arrangement*> placedOn;
    int undoRecords = 0;
    SelectionList before;
    SelectionList after;
    Velira::ScopedService<Velira::ArrangementPlacement> arrangementPlacementSlot{this};
};

} // namespace FakeArrangementDetail
