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
