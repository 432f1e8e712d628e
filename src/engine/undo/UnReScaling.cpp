#include "engine/undo/UnReScaling.h"

#include "engine/core/ElementType.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/undo/UnReTranslation.h"

#include <utility>

namespace Velira {

namespace {

// The base texture of the graphic's face (the front where the face has no material of its own).
Texture* GraphicTexture(Shape2D* shape, int face)
{
    auto* graphic = dynamic_cast<FabricShape2D*>(shape);
    if (graphic == nullptr || shape->type != ElementType::PrintTexture)
        return nullptr;
    return graphic->FaceTexture(face, Texture::kBaseTexture);
}

} // namespace

UnReScaling::UnReScaling(Editor2D* editor, const std::vector<ShapePointLine>& snapshots, int face)
    : UnReFunctionCloth(editor), m_Snapshots(snapshots), m_Face(face)
{
    for (const ShapePointLine& snapshot : m_Snapshots) {
        if (Texture* texture = GraphicTexture(snapshot.m_Shape, m_Face))
            m_TextureScales[dynamic_cast<FabricShape2D*>(snapshot.m_Shape)] = vec2(texture->m_Width, texture->m_Height);
    }
    ShowTransformedShape(editor, m_Snapshots);
}

void UnReScaling::Undo(Editor2D* /*editor*/)
{
    for (ShapePointLine& snapshot : m_Snapshots) {
        // A scaled piece kept its graphics where they were on the garment; going back to the other
        // matrix, they keep their place again instead of following the piece's scale.
        auto* pattern = dynamic_cast<Pattern*>(snapshot.m_Shape);
        auto* twin = pattern != nullptr ? dynamic_cast<Pattern*>(pattern->GetTwin()) : nullptr;
        const Matrix3 before = pattern != nullptr ? pattern->m_Matrix : Matrix3::Identity();
        const Matrix3 twinBefore = twin != nullptr ? twin->m_Matrix : Matrix3::Identity();
        // The scale left the piece's 2D mesh where it lay, and the synchronisation made the cloth
        // again over the scaled outline from the drape under each new vertex; going back to the
        // other matrix leaves the mesh too. Carried along with the matrix, the mesh would lie
        // mirrored or scaled over the piece and the cloth would take its drape from the wrong
        // places.
        if (pattern != nullptr)
            snapshot.SwapMatrices(false, [](Shape2D& shape, const Matrix3& matrix, const Matrix3&, bool withTwin) {
                static_cast<Pattern&>(shape).SetLocalMatrixKeepingMeshes(matrix, withTwin);
            });
        else
            snapshot.SwapMatrices(false);
        if (pattern != nullptr)
            pattern->KeepGraphicsPlacement(before);
        if (twin != nullptr)
            twin->KeepGraphicsPlacement(twinBefore);
        if (Texture* texture = GraphicTexture(snapshot.m_Shape, m_Face)) {
            const auto kept = m_TextureScales.find(dynamic_cast<FabricShape2D*>(snapshot.m_Shape));
            if (kept != m_TextureScales.end()) {
                const vec2 live(texture->m_Width, texture->m_Height);
                texture->m_Width = kept->second.x;
                texture->m_Height = kept->second.y;
                kept->second = live;
            }
        }
        if (auto* fabricShape = dynamic_cast<FabricShape2D*>(snapshot.m_Shape))
            fabricShape->RefreshRenderTextureCoordinates(m_Face);
        snapshot.RefreshShapeAndTwin();
    }
}

int UnReScaling::MarkShapesModified()
{
    for (ShapePointLine& snapshot : m_Snapshots) {
        if (snapshot.m_Shape != nullptr)
            snapshot.m_Shape->MarkModified(5);
    }
    return 5;
}

void UnReScaling::Print(QByteArray& out) const
{
    UnReFunction::Print(out);
    out += "- shapePointLineListSize: " + QByteArray::number(qsizetype(m_Snapshots.size())) + "\n";
}

} // namespace Velira
