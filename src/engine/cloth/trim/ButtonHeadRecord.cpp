// The record of a placed button in the pattern block of garment files.
#include "engine/cloth/trim/ButtonHead.h"

#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/util/BinaryRecord.h"

namespace Velira {

namespace detail_button_record {

// The placed mesh and the placement matrix are kept from this file version on.
constexpr unsigned int kPlacedMeshVersion = 255;
constexpr unsigned int kThreadLengthVersion = 244;

} // namespace detail_button_record

using namespace detail_button_record;

void ButtonHead::Write(FILE* stream)
{
    using BinaryRecord::Write;
    const TrimPatternItems* items = TrimPatternItems::Current();
    const ButtonHeadStyle* headStyle = GetHeadStyle();
    const qint32 position = items != nullptr && items->headStylePosition != nullptr && headStyle != nullptr
                                ? items->headStylePosition(headStyle)
                                : -1;
    Write(stream, position);
    WritePlacements(stream);
    Write(stream, threadLength);
    const qint32 count = static_cast<qint32>(positions3D.size() / 3);
    Write(stream, count);
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(count); ++i)
        Write(stream, positions3D[i]);
    for (float value : PlacementMatrix.m)
        Write(stream, value);
}

bool ButtonHead::Read(FILE* stream, unsigned int fileVersion, const QString& /*filePath*/, qint32 startPosition,
                      int /*internalShapeBase*/, FabricLibrary* /*fabrics*/, int /*fabricBase*/, int buttonStyleBase,
                      int /*buttonHoleStyleBase*/, int /*redundantFabricAnswer*/, bool /*merge*/)
{
    using BinaryRecord::Read;
    qint32 position = 0;
    if (!Read(stream, position))
        return false;
    TrimPatternItems* items = TrimPatternItems::Current();
    const qint64 index = static_cast<qint64>(position) + buttonStyleBase;
    ButtonHeadStyle* headStyle = items != nullptr && items->headStyleAt != nullptr && index >= 0 && index <= INT32_MAX
                                     ? items->headStyleAt(static_cast<int>(index))
                                     : nullptr;
    // Earlier releases stored the style's place in the whole style list rather than in the file's
    // block: such a record may name a style past the block, and the button keeps its place with
    // the style the block gives it.
    bool replaced = false;
    if (headStyle == nullptr && items != nullptr && items->fallbackHeadStyle != nullptr) {
        bool guessed = false;
        headStyle = items->fallbackHeadStyle(buttonStyleBase, guessed);
        replaced = headStyle != nullptr;
        if (replaced && guessed)
            ++items->stylesGuessed;
    }
    if (headStyle == nullptr)
        return false;
    placeAgainAfterRead = false;
    InitializeFromStyle(headStyle, {}, {});
    if (!ReadPlacements(stream, fileVersion, startPosition))
        return false;
    if (fileVersion < kThreadLengthVersion)
        return true;
    qint32 count = 0;
    if (!Read(stream, threadLength) || !Read(stream, count))
        return false;
    if (fileVersion < kPlacedMeshVersion)
        return true;
    // The placed mesh is the style's mesh moved: as many vertices as the style has. A stand-in
    // style of another mesh is placed anew once the pieces are there.
    if (count < 0 || !BinaryRecord::Fits(stream, static_cast<quint64>(count), 12))
        return false;
    if (HasIndices() && static_cast<quint32>(count) != m_VertexCount) {
        if (!replaced)
            return false;
        placeAgainAfterRead = true;
    }
    std::vector<float> placed(3 * static_cast<std::size_t>(count));
    for (float& value : placed) {
        if (!Read(stream, value))
            return false;
    }
    Matrix4 matrix;
    for (float& value : matrix.m) {
        if (!Read(stream, value))
            return false;
    }
    if (placeAgainAfterRead)
        return true;
    positions3D = std::move(placed);
    m_VertexCount = static_cast<quint32>(count);
    PlacementMatrix = matrix;
    if (anchors[0].IsValid() && anchors[1].IsValid() && anchors[2].IsValid()) {
        Matrix4 derived;
        ComputePlacementMatrix(derived, false, ParametricPoint());
    }
    return true;
}

bool ButtonHead::ResolveAfterLoad(unsigned int fileVersion, const std::vector<Pattern*>& pieces, qint32 firstIndex)
{
    if (!ResolvePlacementPieces(pieces, firstIndex))
        return false;
    if (placements.empty())
        return true;
    if (fileVersion < kPlacedMeshVersion || placeAgainAfterRead) {
        placeAgainAfterRead = false;
        Rebuild(ParametricPoint());
    } else {
        UnfoldMeshTo2D();
        TransformStyleVertices();
        RebuildTacks();
    }
    return true;
}

} // namespace Velira
