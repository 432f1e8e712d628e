// The record of a placed button in the pattern block of garment files.
#include "engine/cloth/trim/ButtonHead.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/util/BinaryRecord.h"

#include <utility>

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
    // The reader takes the placed mesh as the style's simulation mesh moved. A button whose own
    // vertices fell out of step with its style (they were last moved from the style's head shape,
    // or from a style it no longer wears) writes the style's mesh moved by its placement instead:
    // what it would show once placed again, in a record its reader accepts.
    const bool ownMesh = headStyle == nullptr || headStyle->simulationTriangles.empty() ||
                         headStyle->simulationPositions.size() == positions3D.size();
    std::vector<float> styleMeshMoved;
    if (!ownMesh) {
        styleMeshMoved.reserve(headStyle->simulationPositions.size());
        const std::vector<float>& source = headStyle->simulationPositions;
        for (std::size_t v = 0; v + 2 < source.size(); v += 3) {
            const vec3 p = PlacementMatrix.TransformPoint(vec3(source[v], source[v + 1], source[v + 2]));
            styleMeshMoved.insert(styleMeshMoved.end(), {p.x, p.y, p.z});
        }
    }
    const std::vector<float>& placed = ownMesh ? positions3D : styleMeshMoved;
    const qint32 count = static_cast<qint32>(placed.size() / 3);
    Write(stream, count);
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(count); ++i)
        Write(stream, placed[i]);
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
    // The placed mesh is the style's mesh moved: as many vertices as the style has. A mesh of
    // another count (a stand-in style, or a button that earlier releases saved out of step with
    // its style) is read past and the button placed anew once the pieces are there: the garment
    // loses the button's draped shape, not the whole file.
    if (count < 0 || !BinaryRecord::Fits(stream, static_cast<quint64>(count), 12))
        return false;
    if (HasIndices() && static_cast<quint32>(count) != m_VertexCount)
        placeAgainAfterRead = true;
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
        placeAgainAfterRead = true;
    } else {
        UnfoldMeshTo2D();
        TransformStyleVertices();
    }
    return true;
}

void ButtonHead::PlaceAfterRead()
{
    if (std::exchange(placeAgainAfterRead, false))
        Rebuild(ParametricPoint());
    else
        RebuildTacks();
}

} // namespace Velira
