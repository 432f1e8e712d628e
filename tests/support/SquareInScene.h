#pragma once

// Something for pictures of the 3D window to show when they leave the grid out, off the vertical
// axis so that a turn of the camera shows.
#include "engine/avatar/SkinController.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "engine/view/View3DBase.h"

#include <memory>
#include <vector>

namespace VeliraTest {

// A square mesh its skin drives, standing in the scene while the object lives: side millimetres
// wide from the origin up and to the right.
class SquareInScene
{
public:
    explicit SquareInScene(Velira::View3DBase& scene, float side = 100.f)
    {
        shape.sources.push_back(
            new Velira::Source(3, 4, new float[12]{0, 0, 0, side, 0, 0, side, side, 0, 0, side, 0}));
        shape.SetPositionSource(0);
        const unsigned int corners[] = {0, 1, 2, 0, 2, 3};
        shape.meshes.push_back(new Velira::IndexedMesh(&shape, Velira::PrimitiveKind::Triangles, 6, corners, false));
        shape.owner = &skin;
        square = std::make_unique<Velira::MatShape>(&shape, std::vector<Velira::Material*>{});
        square->name = QStringLiteral("Square");
        holder->AddSceneObject(square.get());
        scene.rootNode->AddChild(holder);
    }
    ~SquareInScene()
    {
        holder->DetachFromParent();
        delete holder;
    }

private:
    Velira::SkinController skin;
    Velira::Shape shape;
    std::unique_ptr<Velira::MatShape> square;
    Velira::Transformer3D* holder = new Velira::Transformer3D();
};

} // namespace VeliraTest
