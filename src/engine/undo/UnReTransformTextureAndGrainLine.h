#pragma once

#include "engine/core/math/Vector.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class Fabric;
class FabricShape2D;

// The texture frame (origin and grain angle) of shapes and the texture sizes of their fabrics were
// changed. Entry i is face faces[i] of shapes[i] (a shape may come once per face) with the values
// from before the change; each pass exchanges them with the live ones, so the same body serves undo
// and redo. Only front-face entries carry the shapes' frames; the sizes of a fabric's face are
// carried by the first entry of that fabric and face.
class UnReTransformTextureAndGrainLine : public UnReFunctionCloth
{
public:
    UnReTransformTextureAndGrainLine(Editor2D* editor, std::vector<FabricShape2D*> shapes,
                                     std::vector<vec2> originsBefore, std::vector<vec2> baseSizesBefore,
                                     std::vector<float> grainAnglesBefore, std::vector<int> faces,
                                     std::vector<vec2> normalSizesBefore, std::vector<vec2> specularSizesBefore);

    void Undo(Editor2D* editor) override { Exchange(editor); }
    void Redo(Editor2D* editor) override { Exchange(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<Fabric*>& GetFabrics() const { return fabrics; }

private:
    void Exchange(Editor2D* editor);
    // The solver's grain of every pattern among the shapes, then the solver's mesh.
    void RefreshSimulatedGrain() const;
    void RefreshEntry(Editor2D* editor) const;

    std::vector<FabricShape2D*> shapes; // not owned
    std::vector<int> faces;
    std::vector<Fabric*> fabrics; // not owned; only when sizes are kept
    std::vector<vec2> origins;
    std::vector<vec2> baseSizes;
    std::vector<vec2> normalSizes;
    std::vector<vec2> specularSizes;
    std::vector<float> grainAngles;
};

} // namespace Velira
