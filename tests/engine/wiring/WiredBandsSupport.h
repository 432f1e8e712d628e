#pragma once

// A style list, a square piece and the lines drawn on it, for the band tests on the wired engine.
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <utility>
#include <vector>

namespace WiredBandsTestDetail {

using namespace Velira;

// The "Use Shader" graphic option for the length of a test.
class ShaderOption
{
public:
    explicit ShaderOption(bool on) : former(GraphicOptions::Get().useShader) { GraphicOptions::Get().useShader = on; }
    ~ShaderOption() { GraphicOptions::Get().useShader = former; }
    ShaderOption(const ShaderOption&) = delete;
    ShaderOption& operator=(const ShaderOption&) = delete;

private:
    bool former;
};

// The program's style list for the length of a test, holding one current style whose first stitch
// is sewn in two rows, 3 mm and 7 mm inside the line, 1 mm wide.
class StyleScene
{
public:
    StyleScene() : previous(Library::GetTopStitchStyleList())
    {
        list.SetLinkedLibrary(&store);
        Library::SetTopStitchStyleList(&list);
        style = new TopStitchStyleProperty;
        style->Initialize(QStringLiteral("Edge"));
        style->stitchDefinition->presetName = QStringLiteral("Edge");
        StitchProperty& stitch = Stitch();
        stitch.m_InUse = true;
        stitch.m_NumberOfLines = 2;
        stitch.m_Offset = 3.f;
        stitch.m_Distance = 4.f;
        stitch.m_StitchWidth = 1.f;
        stitch.m_TypeName = QStringLiteral("Straight");
        style->Fix();
        store.push_back(style);
        list.push_back(style);
    }
    ~StyleScene() { Library::SetTopStitchStyleList(previous); }
    StyleScene(const StyleScene&) = delete;
    StyleScene& operator=(const StyleScene&) = delete;

    StitchProperty& Stitch() const { return *style->stitchDefinition->m_Stitches[0]; }

    TopStitchStylePropertyLibrary* previous;
    ShaderOption shader{true};
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    TopStitchStyleProperty* style = nullptr;
};

// A 100 x 100 square piece from (0, 0), its lines bottom, right, top, left.
inline std::vector<vec2> Square()
{
    return {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
}

// The piece's cloth mesh as a grid of 10 x 10 mm squares, two triangles each, flat on the 3D side,
// with its triangle search grid. (Its outline has no seam segments here, which the program's
// mesher lays its boundary out from.)
inline void MeshAsGrid(Pattern& piece)
{
    constexpr int cells = 10;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            piece.positions.emplace_back(10.f * float(i), 10.f * float(j));
            piece.positions3D.insert(piece.positions3D.end(), {10.f * float(i), 10.f * float(j), 0.f});
        }
    }
    const auto at = [](int i, int j) { return quint32(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            piece.triangles.insert(piece.triangles.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                                           at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    piece.vertexCount = quint32(piece.positions.size());
    piece.triangleCount = quint32(piece.triangles.size() / 3);
    piece.BuildTriangleSearchGrid();
}

// The bands of a line as their kinds and rows, in order.
inline std::vector<std::pair<int, int>> KindsAndRows(const ThickParametricLine& line)
{
    std::vector<std::pair<int, int>> bands;
    for (IBandRegion* band : line.m_Regions)
        bands.emplace_back(band->GetRegionKind(), band->GetRowIndex());
    return bands;
}

// A topstitch the user drew along the bottom line, from 20 % to 80 %, as the piece keeps it.
inline ThickParametricLine& DrawLine(Pattern& piece, int kind)
{
    ThickParametricLine drawn;
    drawn.Set(&piece, piece.m_LineList[0], piece.m_LineList[0], 0.2f, 0.8f, true);
    auto* line = new ThickParametricLine(drawn, kind);
    piece.m_ThickLineList.push_back(line);
    piece.m_OwnedThickLineList.push_back(line);
    return *line;
}

} // namespace WiredBandsTestDetail
