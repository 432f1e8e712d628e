#pragma once

#include "engine/pattern/piece/PatternRecordSupport.h"
#include "support/OldSolverState.h"
#include "support/RecordBytes.h"

#include <QtCore/QByteArray>

#include <string>
#include <vector>

// Garment streams of versions before 200, laid out as those files hold them (nothing writes them
// any more): the items of one plain piece over the 10 x 10 square of two triangles, the solver's
// own state of that square, then the stored avatar sizes.
namespace VeliraTest {

// A texture inside an old material record: the picture it shows (a path, or a file name looked for
// beside the garment), its offsets, its size and its angle.
struct OldTexture
{
    std::string path;
    Velira::vec2 offset;
    Velira::vec2 size{1.f, 1.f};
    float angle = 0.f;
    qint32 type = 0; // the base texture
};

// A material record of the binary form before version 203: eight colours, the shininess, blending,
// transparency and opacity, from version 74 the base colour and two factors, and its textures.
inline std::vector<unsigned char> OldMaterialRecord(unsigned version, const std::vector<OldTexture>& textures = {})
{
    RecordBytes r;
    for (int colour = 0; colour < 8; ++colour)
        r << 0.8f << 0.6f << 0.5f << 1.f;
    r << 5.f << 5.f << qint32(0x0302) << qint32(0x0303) << 0.f << 0.f << 0.f << 1.f << qint32(0);
    if (version >= 74)
        r << 1.f << 1.f << 1.f << 1.f << 1.f << 0.f;
    r << qint32(textures.size());
    for (const OldTexture& texture : textures) {
        r.String(texture.path.c_str());
        // Type, the two wraps (repeat), the two filters (linear, mipmapped when shrunk) and the border
        // colour.
        r << texture.type << qint32(0x2901) << qint32(0x2901) << qint32(0x2703) << qint32(0x2601);
        r << 0.f << 0.f << 0.f << 0.f;
        r << texture.offset.x << texture.offset.y << texture.size.x << texture.size.y << texture.angle;
    }
    return r.data;
}

// The whole stream of the version: its head (save mode, garment ID and history by version), the
// piece (its front material showing textures, and its record giving initialTextureSize as the
// texture size at creation), no seams or sub-layers, the solver's state (cut to solverBytes bytes
// when given; its square lifted by lift above the piece's own 3D positions) and, from version 65,
// the avatar size block holding sizes (as the file stores them).
inline QByteArray OldGarmentStream(unsigned version, const std::vector<float>& sizes, int solverBytes = -1,
                                   float lift = 0.f, const std::vector<OldTexture>& textures = {},
                                   const Velira::vec2& initialTextureSize = {})
{
    RecordBytes r;
    r << qint32(version);
    if (version >= 63)
        r << qint32(3);
    if (version >= 61)
        r.String("OLD");
    r << qint32(0);
    PatternRecordSupport::OldBlock block(version);
    block.frontMaterial = OldMaterialRecord(version, textures);
    block.initialTextureSize = initialTextureSize;
    const std::vector<unsigned char> pieces = block.Block(1);
    r.data.insert(r.data.end(), pieces.begin(), pieces.end());
    r << qint32(0); // seam-line pairs
    if (version > 93)
        r << qint32(0); // sub-layers
    std::vector<unsigned char> solver = OldSolverStateOfSquare(version, lift);
    const bool cut = solverBytes >= 0 && static_cast<std::size_t>(solverBytes) < solver.size();
    if (cut)
        solver.resize(static_cast<std::size_t>(solverBytes));
    r.data.insert(r.data.end(), solver.begin(), solver.end());
    if (version >= 65 && !cut) {
        r.Flag(!sizes.empty());
        if (!sizes.empty()) {
            r << quint32(sizes.size());
            for (const float size : sizes)
                r << size;
        }
    }
    return QByteArray(reinterpret_cast<const char*>(r.data.data()), static_cast<qsizetype>(r.data.size()));
}

} // namespace VeliraTest
