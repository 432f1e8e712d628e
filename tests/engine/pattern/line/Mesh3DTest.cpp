#include "engine/pattern/line/Mesh3D.h"
#include "engine/scene/shape/ObjLoader.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace Mesh3DTestDetail {

// Ten positions i -> (i, 0, 0) except the binding group's: 4 (right), 5 (left, on x ties the
// first), 6 (highest).
ObjLoader Model()
{
    ObjLoader model;
    for (int i = 0; i < 10; ++i)
        model.positions.insert(model.positions.end(), {static_cast<float>(i), 0.f, 0.f});
    model.positions[3 * 4] = 50.f;
    model.positions[3 * 5] = -50.f;
    model.positions[3 * 8] = -50.f;
    model.positions[3 * 6 + 2] = 9.f;
    ObjMesh simulation;
    simulation.kind = ObjMesh::SimulationMesh;
    simulation.positionIndices = {7, 3, 9};
    ObjMesh binding;
    binding.kind = ObjMesh::SimulationBinding;
    binding.positionIndices = {4, 5, 6, 8, 6, 4};
    ObjMesh other;
    other.positionIndices = {0, 1, 2};
    model.groups = {simulation, binding, other};
    return model;
}

} // namespace Mesh3DTestDetail

TEST(Mesh3D, SimulationPartKeepsOnlyItsVerticesInModelOrder)
{
    const ObjLoader model = Mesh3DTestDetail::Model();
    Mesh3D mesh;
    vec3 right, left, top(1, 2, 3);
    mesh.BuildFromObjMesh(model, true, right, left, top);
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    EXPECT_EQ(mesh.positions3D, (std::vector<float>{3, 0, 0, 7, 0, 0, 9, 0, 0}));
    EXPECT_EQ(mesh.GetTriangleCount(), 1u);
    EXPECT_EQ(mesh.GetTriangleIndices(), (std::vector<quint32>{1, 0, 2}));
    EXPECT_EQ(right, vec3(50, 0, 0));
    EXPECT_EQ(left, vec3(-50, 0, 0));
    EXPECT_EQ(top, vec3(6, 0, 9));

    // Without the flag every group's triangles count, over all of the model's vertices.
    Mesh3D all;
    all.BuildFromObjMesh(model, false, right, left, top);
    EXPECT_EQ(all.GetVertexCount(), 10u);
    EXPECT_EQ(all.GetTriangleCount(), 4u);

    Mesh3D copy;
    copy.m_IsNew = false;
    copy.CopyMesh3DFrom(mesh);
    EXPECT_TRUE(copy.m_IsNew);
    EXPECT_EQ(copy.positions3D, mesh.positions3D);
    EXPECT_EQ(copy.GetTriangleIndices(), mesh.GetTriangleIndices());
}
