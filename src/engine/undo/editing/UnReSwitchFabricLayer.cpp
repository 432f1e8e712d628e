/*
 * Switches bond or skive layers on shapes and keeps, for each shape, the layer to put back. Switch
 * does the edit itself while it fills the record; undo and redo then exchange the kept layer with
 * the worn one. The owned flag follows each exchange, so the destructor frees only fabrics held by
 * the record.
 */
#include "engine/undo/editing/UnReSwitchFabricLayer.h"

#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/editing/UnReSetParameter.h"

#include <algorithm>

namespace Velira {

std::unique_ptr<UnReSwitchFabricLayer>
UnReSwitchFabricLayer::Switch(Editor2D* editor, const std::vector<Shape2D*>& shapes, Kind kind, bool on)
{
    std::unique_ptr<UnReSwitchFabricLayer> record(new UnReSwitchFabricLayer(editor));
    for (Shape2D* shape : shapes) {
        // A shape selected with its twin comes twice: a second switch would take its new layer off.
        if (shape == nullptr || std::any_of(record->m_Entries.begin(), record->m_Entries.end(),
                                            [shape](const Entry& entry) { return entry.shape == shape; }))
            continue;
        // The layer has to be read before the switch below replaces or removes it.
        Entry entry{shape, GetFabricLayer(*shape), false};
        Fabric* removed = kind == Bond ? SwitchBond(shape, on) : SwitchSkive(shape, on);
        // A fabric handed back by the switch has left the shape, so the record takes it over.
        entry.owned = removed != nullptr;
        record->m_Entries.push_back(entry);
    }
    if (record->m_Entries.empty())
        return nullptr;
    return record;
}

UnReSwitchFabricLayer::~UnReSwitchFabricLayer()
{
    for (const Entry& entry : m_Entries)
        if (entry.owned)
            DeleteFabricLayer(entry.layer.fabric);
}

void UnReSwitchFabricLayer::Undo(Editor2D* /*editor*/)
{
    for (Entry& entry : m_Entries) {
        ExchangeFabricLayer(*entry.shape, entry.layer);
        // After the exchange the entry holds what the shape wore until now. No fabric, or the
        // shape's own m_Fabric, leaves nothing to free.
        entry.owned = entry.layer.fabric != nullptr && entry.layer.fabric != entry.shape->m_Fabric;
    }
}

int UnReSwitchFabricLayer::MarkShapesModified()
{
    std::vector<Element*> shapes;
    for (const Entry& entry : m_Entries)
        shapes.push_back(entry.shape);
    SetParameterSteps::MarkUsers(shapes, kLevel);
    return kLevel;
}

} // namespace Velira
