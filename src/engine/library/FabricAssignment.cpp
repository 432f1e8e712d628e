/*
 * Keeps the other state of shapes whose fabric was changed and swaps it with the live one on
 * demand. The constructor takes a reference on the kept fabrics and on the distinct live ones,
 * then records base texture sizes and texture frames. Exchange trades these records for the live
 * values, so a second call undoes the first. Release gives the references back and empties the
 * lists, so a later Exchange has no shape to visit.
 */
#include "engine/library/FabricAssignment.h"

#include "engine/core/Assert.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"

namespace Velira {

namespace {

// The face's material in the current colorway, the front's where the face has none of its own.
Material* FaceOf(const Fabric& fabric, int face)
{
    const Material2D* set = fabric.GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
    Material* material = set != nullptr ? set->GetFaceOrFront(face) : nullptr;
    vlAssert(material != nullptr, __FILE__, __LINE__);
    return material;
}

// Counts once per entry, not per fabric: a fabric kept for two shapes gains two references, and
// ReleaseAll over the same entries drops two.
void HoldAll(const std::vector<Fabric*>& fabrics)
{
    for (Fabric* fabric : fabrics)
        if (fabric != nullptr)
            ++fabric->referCount;
}

void ReleaseAll(const std::vector<Fabric*>& fabrics)
{
    for (Fabric* fabric : fabrics)
        if (fabric != nullptr)
            fabric->MinusRefer();
}

} // namespace

FabricAssignment::FabricAssignment(std::vector<FabricShape2D*> shapes, std::vector<Fabric*> fabricsBefore)
    : m_Shapes(std::move(shapes)), m_Fabrics(std::move(fabricsBefore))
{
    // A short fabricsBefore is padded with null, which makes Exchange pass over those shapes; the
    // lists must stay index for index with the shapes.
    m_Fabrics.resize(m_Shapes.size(), nullptr);
    Library::CollectFabricsOfShapes(m_Shapes, m_ShapeFabrics);
    HoldAll(m_Fabrics);
    HoldAll(m_ShapeFabrics);
    m_TextureSizes = CaptureTextureSizes(m_ShapeFabrics);
    for (const FabricShape2D* shape : m_Shapes) {
        m_TextureOrigins.push_back(shape->textureOrigin);
        m_GrainAngles.push_back(shape->grainAngle);
    }
    for (FabricShape2D* shape : m_Shapes)
        RefreshFaces(*shape);
}

FabricAssignment::~FabricAssignment()
{
    Release();
}

void FabricAssignment::Release()
{
    ReleaseAll(m_Fabrics);
    ReleaseAll(m_ShapeFabrics);
    m_Shapes.clear();
    m_Fabrics.clear();
    m_ShapeFabrics.clear();
    m_TextureOrigins.clear();
    m_GrainAngles.clear();
    m_TextureSizes = {};
}

// Entries must not be null. A first fabric using its back face and a second using neither extra
// face give (0,0), (0,1), (1,0).
FabricAssignment::TextureSizes FabricAssignment::CaptureTextureSizes(const std::vector<Fabric*>& fabrics)
{
    TextureSizes captured;
    for (std::size_t p = 0; p < fabrics.size(); ++p) {
        const Fabric* fabric = fabrics[p];
        for (int face = 0; face < 3; ++face) {
            if ((face == 1 && !fabric->useBackFace) || (face == 2 && !fabric->useSideFace))
                continue;
            captured.faces.emplace_back(std::uint32_t(p), std::uint32_t(face));
            const Material* material = FaceOf(*fabric, face);
            const Texture* base = material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr;
            captured.sizes.push_back(base != nullptr ? vec2(base->m_Width, base->m_Height) : vec2(1.f, 1.f));
        }
    }
    return captured;
}

void FabricAssignment::RestoreTextureSizes(const std::vector<Fabric*>& fabrics, const TextureSizes& kept)
{
    for (std::size_t i = 0; i < kept.faces.size() && i < kept.sizes.size(); ++i) {
        const auto [position, face] = kept.faces[i];
        // Positions index the list the sizes were captured from, so the same list in the same
        // order must be passed here.
        if (!vlAssert(position < fabrics.size(), __FILE__, __LINE__))
            continue;
        Material* material = FaceOf(*fabrics[position], int(face));
        if (material == nullptr)
            continue;
        if (Texture* base = material->FindTexture(Texture::kBaseTexture))
            base->m_Width = kept.sizes[i].x;
        if (Texture* base = material->FindTexture(Texture::kBaseTexture))
            base->m_Height = kept.sizes[i].y;
    }
}

void FabricAssignment::RefreshFaces(FabricShape2D& shape)
{
    for (int face = 0; face < 3; ++face) {
        int side = face;
        shape.UpdateTextureCoordinates(side);
        // Coordinates are updated for all three faces, but with a single mesh only the front gets
        // a material; with two meshes the check below drops face 2.
        if (shape.matShape == nullptr || (shape.matShape->matMeshes.size() <= 1 && face != 0))
            continue;
        if (std::size_t(face) >= shape.matShape->matMeshes.size())
            continue;
        if (MatMesh* mesh = shape.matShape->matMeshes[std::size_t(face)])
            mesh->SetMaterial(shape.GetMaterial(face));
    }
    shape.RefreshRenderTextureCoordinates(0);
}

void FabricAssignment::Exchange()
{
    // Taken before anything is restored, since RestoreTextureSizes overwrites these sizes and they
    // become the kept ones for the next call.
    TextureSizes current = CaptureTextureSizes(m_ShapeFabrics);
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        Fabric* fabric = m_Fabrics[i];
        // Such a shape keeps its origin and angle too, though the sizes of its fabric's textures
        // are still swapped after the loop.
        if (fabric == nullptr)
            continue;
        FabricShape2D& shape = *m_Shapes[i];
        const vec2 origin = shape.textureOrigin;
        const float angle = shape.grainAngle;
        // The kept reference moves to the live fabric: the shape now holds its own on the other.
        m_Fabrics[i] = shape.fabric;
        if (m_Fabrics[i] != nullptr)
            ++m_Fabrics[i]->referCount;
        shape.SetFabric(fabric);
        // Dropped only after SetFabric, so the kept reference covers the fabric during the
        // handover. The counts also balance when kept and live fabric are the same.
        fabric->MinusRefer();
        shape.textureOrigin = m_TextureOrigins[i];
        shape.grainAngle = FabricShape2D::NormalizeAngle(m_GrainAngles[i]);
        m_TextureOrigins[i] = origin;
        m_GrainAngles[i] = angle;
        RefreshFaces(shape);
    }
    RestoreTextureSizes(m_ShapeFabrics, m_TextureSizes);
    m_TextureSizes = std::move(current);
}

} // namespace Velira
