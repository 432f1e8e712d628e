/*
 * Changes a scene in place in two independent passes: one cuts polygons into triangles, the other
 * folds away helper nodes that hold only a transform. The triangle pass rebuilds a mesh's corner
 * and polygon arrays in step and leaves the control points untouched, so indices into them, such
 * as those of skin clusters, keep their meaning. The folding pass moves a helper's children up to
 * its parent and multiplies its transform into their conversion matrix.
 */
#include "platform/fbx/FbxGeometryConverter.h"

#include "platform/fbx/FbxScene.h"

#include <algorithm>
#include <utility>

namespace Velira {

bool FbxGeometryConverter::Triangulate(FbxScene& scene, bool /*replace*/)
{
    for (FbxNode* node : scene.Nodes()) {
        FbxMesh* mesh = node->GetMesh();
        if (mesh == nullptr)
            continue;
        // The new arrays grow beside the old ones, because the loop goes on reading the old
        // starts, sizes and corners until the last polygon.
        std::vector<int> sizes;
        std::vector<int> starts;
        std::vector<int> vertices;
        std::vector<FbxVector4> normals;
        std::vector<std::array<double, 2>> uvs;
        std::vector<int> materials;
        // Normals of control points and materials for all polygons stay as they are.
        const bool byCorner = !mesh->normals.empty() && mesh->normalMapping == FbxLayerElement::eByPolygonVertex &&
                              mesh->normalReference == FbxLayerElement::eDirect &&
                              mesh->normals.size() == mesh->polygonVertices.size();
        const bool byPolygon =
            mesh->materialMapping == FbxLayerElement::eByPolygon && mesh->materials.size() == mesh->polygonSizes.size();
        for (int p = 0; p < mesh->GetPolygonCount(); ++p) {
            const int start = mesh->GetPolygonVertexIndex(p);
            const int size = mesh->GetPolygonSize(p);
            // A polygon of n corners gives n - 2 triangles: a pentagon starting at corner 10 gives
            // (10, 11, 12), (10, 12, 13) and (10, 13, 14).
            for (int b = 0; b + 3 <= size; ++b) {
                starts.push_back(static_cast<int>(vertices.size()));
                sizes.push_back(3);
                for (const int corner : {start, start + b + 1, start + b + 2}) {
                    vertices.push_back(mesh->polygonVertices[static_cast<std::size_t>(corner)]);
                    if (byCorner)
                        normals.push_back(mesh->normals[static_cast<std::size_t>(corner)]);
                    if (!mesh->uvs.empty())
                        uvs.push_back(mesh->uvs[static_cast<std::size_t>(corner)]);
                }
                // One entry per triangle keeps this list as long as polygonSizes: a pentagon
                // repeats its material three times.
                if (byPolygon)
                    materials.push_back(mesh->materials[static_cast<std::size_t>(p)]);
            }
        }
        mesh->polygonSizes = std::move(sizes);
        mesh->polygonStarts = std::move(starts);
        mesh->polygonVertices = std::move(vertices);
        if (byCorner)
            mesh->normals = std::move(normals);
        mesh->uvs = std::move(uvs);
        if (byPolygon)
            mesh->materials = std::move(materials);
    }
    return true;
}

void FbxRootNodeUtility::RemoveAllFbxRoots(FbxScene& scene)
{
    // Depth first from the bottom, so that a chain of helpers folds into the node below it whole.
    std::vector<FbxNode*> nodes = scene.Nodes();
    for (auto at = nodes.rbegin(); at != nodes.rend(); ++at) {
        FbxNode* helper = *at;
        FbxNode* parent = helper->GetParent();
        if (parent == nullptr || !helper->GetName().contains(QLatin1String("$AssimpFbx$")) ||
            helper->GetNodeAttribute() != nullptr)
            continue;
        auto place = std::find_if(parent->children.begin(), parent->children.end(),
                                  [helper](const std::unique_ptr<FbxNode>& child) { return child.get() == helper; });
        // The helper is taken out of the list before its slot is erased, so it lives until its
        // children have moved.
        std::unique_ptr<FbxNode> owned = std::move(*place);
        place = parent->children.erase(place);
        for (auto& child : owned->children) {
            // The helper's transform goes in front of the child's own, whose keys stay its own.
            child->conversion = owned->conversion * owned->local * child->conversion;
            child->parent = parent;
            // Stepping past each inserted child keeps the order: a helper between a and b with
            // children x and y leaves a, x, y, b.
            place = parent->children.insert(place, std::move(child)) + 1;
        }
    }
}

} // namespace Velira
