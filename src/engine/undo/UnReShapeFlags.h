#pragma once

#include "engine/pattern/shape/SubLayer.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Shape2D;

// Closed internal shapes turned into holes, or holes back into plain internal shapes: undo and redo
// invert each shape's hole flag and give it the colour of its kind. The cloth is made again.
class UnReConvertToHole : public UnReFunctionCloth
{
public:
    // Made after the change; shows the property page of the current selection.
    UnReConvertToHole(Editor2D* editor, std::vector<Shape2D*> shapes);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 5; }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    int MarkShapesModified() override;

    std::vector<Shape2D*> m_Shapes;
};

// The editor's sub-layer list changed (a sub-layer added between two pieces, or selected ones
// deleted): the record keeps the list of the other state and exchanges it with the editor's. The
// creator fills m_SavedSubLayers with the list before the change.
class UnReChangeSubLayerList : public UnReFunctionCloth
{
public:
    using UnReFunctionCloth::UnReFunctionCloth;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 3; }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<SubLayer> m_SavedSubLayers;
};

// The direction of one sub-layer was flipped: undo and redo flip it again. The creator sets the
// sub-layer's position in the editor's list.
class UnReToggleSubLayerDirection : public UnReFunctionCloth
{
public:
    using UnReFunctionCloth::UnReFunctionCloth;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 3; }
    // The undo-stack dump names the record alone, without the garment-side line.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::uint32_t m_SubLayerIndex = 0;
};

} // namespace Velira
