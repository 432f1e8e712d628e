#include "engine/cloth/trim/ButtonHeadStyle.h"

#include "engine/core/ElementType.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

namespace Velira {

namespace detail_button_head_style {

unsigned int CountTriangles(const Shape& shape)
{
    unsigned int count = 0;
    for (const IndexedMesh* mesh : shape.meshes) {
        if (mesh != nullptr)
            count += mesh->GetPrimitiveCount();
    }
    return count;
}

} // namespace detail_button_head_style

using detail_button_head_style::CountTriangles;

ButtonHeadStyle::ButtonHeadStyle() : ButtonStyleBase(true, ElementType::ButtonHeadStyle) {}

ButtonHeadStyle::ButtonHeadStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                                 bool partOfGarment)
    : ButtonHeadStyle()
{
    LoadAtConstruction(path, defaultStyle, garmentVersion, loaded, partOfGarment);
}

vec3 ButtonHeadStyle::GetBottomAnchorPoint() const
{
    const StyleAnchor& anchor = anchors[0];
    const auto t = static_cast<std::size_t>(anchor.triangle);
    if (anchor.triangle < 0 || 3 * t + 2 >= simulationTriangles.size())
        return {};
    vec3 point;
    const float weights[3] = {anchor.weights.x, anchor.weights.y, anchor.weights.z};
    for (int k = 0; k < 3; ++k) {
        const std::size_t v = simulationTriangles[3 * t + static_cast<std::size_t>(k)];
        if (3 * v + 2 >= simulationPositions.size())
            return {};
        point =
            point + vec3(simulationPositions[3 * v], simulationPositions[3 * v + 1], simulationPositions[3 * v + 2]) *
                        weights[k];
    }
    return point;
}

bool ButtonHeadStyle::IsSameStyle(const ButtonHeadStyle& other) const
{
    if (!IsSameBase(other) || holeCount != other.holeCount || holeSpacing != other.holeSpacing ||
        fabric != other.fabric)
        return false;
    const Shape* mine = headMesh != nullptr ? headMesh->GetShape() : nullptr;
    const Shape* theirs = other.headMesh != nullptr ? other.headMesh->GetShape() : nullptr;
    if (mine == nullptr || theirs == nullptr)
        return mine == theirs;
    return mine->GetVertexCount() == theirs->GetVertexCount() && CountTriangles(*mine) == CountTriangles(*theirs);
}

void ButtonHeadStyle::WriteOwnFields(FILE* stream) const
{
    BinaryRecord::Write(stream, holeCount);
    BinaryRecord::Write(stream, holeSpacing);
}

bool ButtonHeadStyle::ReadOwnFields(FILE* stream, unsigned int /*version*/)
{
    qint32 count = 0;
    float spacing = 0.f;
    if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Read(stream, spacing))
        return false;
    holeCount = count;
    holeSpacing = spacing;
    return true;
}

} // namespace Velira
