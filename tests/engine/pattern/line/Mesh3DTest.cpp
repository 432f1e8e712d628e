#include "engine/pattern/line/Mesh3D.h"
#include "engine/scene/shape/ObjModel.h"
#include "support/RecordBytes.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace Mesh3DTestDetail {

// Ten positions i -> (i, 0, 0) except the binding group's: 4 (right), 5 (left, on x ties the
// first), 6 (highest).
ObjModel Model()
{
    ObjModel model;
    for (int i = 0; i < 10; ++i)
        model.positions.push_back({static_cast<float>(i), 0.f, 0.f});
    model.positions[4].x = 50.f;
    model.positions[5].x = -50.f;
    model.positions[8].x = -50.f;
    model.positions[6].z = 9.f;
    ObjMesh simulation;
    simulation.role = SimMesh;
    simulation.faceSizes = {3};
    simulation.positionIndices = {7, 3, 9};
    ObjMesh binding;
    binding.role = SimBind;
    binding.positionIndices = {4, 5, 6, 8, 6, 4};
    ObjMesh other;
    other.positionIndices = {0, 1, 2};
    model.meshes = {simulation, binding, other};
    return model;
}

} // namespace Mesh3DTestDetail

TEST(Mesh3D, SimulationPartKeepsOnlyItsVerticesInModelOrder)
{
    const ObjModel model = Mesh3DTestDetail::Model();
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

TEST(Mesh3D, BindingReferencesAndTheRecord)
{
    // A binding group whose vertices share one x gives its first as right and its second as left; a
    // model without one leaves the reference points alone.
    ObjModel model;
    model.positions = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 5}};
    ObjMesh simulation;
    simulation.role = SimMesh;
    simulation.faceSizes = {3};
    simulation.positionIndices = {0, 1, 2, 1}; // a trailing partial triangle is no triangle
    ObjMesh binding;
    binding.role = SimBind;
    binding.faceSizes = {3};
    binding.positionIndices = {2, 3, 4};
    model.meshes = {simulation, binding};
    EXPECT_EQ(model.CountFaces(true), 1u);
    EXPECT_EQ(model.CountFaces(false), 2u);
    Mesh3D mesh;
    vec3 right, left, top;
    mesh.BuildFromObjMesh(model, true, right, left, top);
    EXPECT_EQ(right, vec3(2, 1, 0));
    EXPECT_EQ(left, vec3(2, 2, 0));
    EXPECT_EQ(top, vec3(2, 3, 5));
    EXPECT_EQ(mesh.GetTriangleIndices(), (std::vector<quint32>{0, 1, 2}));

    model.meshes = {simulation};
    const vec3 kept(7, 8, 9);
    right = left = top = kept;
    mesh.BuildFromObjMesh(model, true, right, left, top);
    EXPECT_EQ(right, kept);
    EXPECT_EQ(top, kept);

    // The record: counts and raw values, little-endian.
    const PatternTest::File stream(std::tmpfile());
    mesh.Write(stream.get());
    VeliraTest::RecordBytes expected;
    expected << quint32(3) << 0.f << 0.f << 0.f << 1.f << 0.f << 0.f << 2.f << 1.f << 0.f << quint32(1) << quint32(0)
             << quint32(1) << quint32(2);
    EXPECT_EQ(PatternTest::BytesOf(stream.get()), expected.data);
}
