#pragma once

#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class Shape2D;

// A click on "Bond" or "Skive" over shapes. A switch replaces or removes a shape's own fabric layer,
// and with it what the layer was (a bond layer, or a skive layer with its percent): the record keeps
// each shape's layer from the other side of the step, the fabric itself kept alive, since the
// layer's page and the steps of its values point at it, and exchanges it with the shape's at every
// undo and redo. It frees the layers it holds that no shape wears. Level 5: the cloth is rebuilt
// with the regions' fabrics. The shapes are not owned.
class UnReSwitchFabricLayer : public UnReFunctionCloth
{
public:
    enum Kind
    {
        Bond,
        Skive
    };

    // Switches the kind of layer on or off on every shape (each once, in order) and gives the record
    // that takes the switch back; none when there is no shape.
    static std::unique_ptr<UnReSwitchFabricLayer> Switch(Editor2D* editor, const std::vector<Shape2D*>& shapes,
                                                         Kind kind, bool on);
    ~UnReSwitchFabricLayer() override;
    UnReSwitchFabricLayer(const UnReSwitchFabricLayer&) = delete;
    UnReSwitchFabricLayer& operator=(const UnReSwitchFabricLayer&) = delete;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return kLevel; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    static constexpr int kLevel = 5;

private:
    explicit UnReSwitchFabricLayer(Editor2D* editor) : UnReFunctionCloth(editor) {}

    struct Entry
    {
        Shape2D* shape = nullptr;
        // What the next undo or redo puts on the shape.
        ShapeFabricLayer layer;
        // The kept fabric is no shape's: the record frees it.
        bool owned = false;
    };
    std::vector<Entry> m_Entries;
};

} // namespace Velira
