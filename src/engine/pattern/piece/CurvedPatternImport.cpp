#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/scene/shape/ObjModel.h"

namespace Velira {

CurvedPattern::CurvedPattern(ObjModel& loader)
{
    if (loader.positions.empty() || !loader.HasValidIndices() || !loader.Triangulate() || loader.CountFaces(false) == 0)
        return;
    BuildOutline({}, {}, nullptr, true, false, false);
    vec3 right;
    vec3 left;
    vec3 top;
    BuildFlatMeshFromImportedMesh(loader, false, right, left, top);
    // The picture the model's texture coordinates lay on its surface lies so on the piece: each
    // corner of the flat triangles keeps its coordinates, in millimetres of a picture as large as it
    // lies on the surface (the size its fabric's texture takes).
    vec2 pictureSize;
    if (loader.PictureSizeOnSurface(pictureSize)) {
        textureCoordinates.assign(vertexCount, vec2());
        std::size_t corner = 0;
        for (const ObjMesh& mesh : loader.meshes) {
            const std::size_t corners = mesh.positionIndices.size() / 3 * 3;
            for (std::size_t c = 0; c < corners && corner < textureCoordinates.size(); ++c, ++corner)
                if (c < mesh.texCoordIndices.size()) {
                    const vec2 uv = loader.texCoords[std::size_t(mesh.texCoordIndices[c])];
                    textureCoordinates[corner] = vec2(uv.x * pictureSize.x, uv.y * pictureSize.y);
                }
        }
    }
    ResetPlacementMatrix();
    arrangement.Initialize();
    // Meshing keeps the model's 3D positions instead of laying the piece out.
    ArrangementPending = false;
    RebindAfterRemesh(GetGlobalMatrix());
}

} // namespace Velira
