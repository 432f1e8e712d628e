#pragma once

// The meshes of an LXO scene file as the file lays them out, for the tests that read back the
// scenes the program writes for the external renderer.
#include "engine/core/math/Vector.h"

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstring>
#include <vector>

namespace VeliraTest {

// A mesh of an LXO scene as the file lays it out: its surface's vertices and triangles, whether it
// has a UV map, and the material it is tagged with.
struct LxoMesh
{
    std::vector<Velira::vec3> positions;
    std::vector<std::uint32_t> triangles;
    bool uvMap = false;
    QByteArray material;
};

inline std::vector<LxoMesh> LxoMeshes(const QByteArray& bytes)
{
    std::vector<LxoMesh> meshes;
    if (bytes.size() < 12 || !bytes.startsWith("FORM") || bytes.mid(8, 4) != "LXOB")
        return meshes;
    const auto word = [](const QByteArray& body, qsizetype at) {
        return qFromBigEndian<quint32>(body.constData() + at);
    };
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = word(bytes, at + 4);
        const QByteArray body = bytes.mid(at + 8, size);
        at += 8 + size;
        if (id == "3GRP") {
            meshes.emplace_back();
        } else if (meshes.empty()) {
            continue;
        } else if (id == "VRTS") {
            for (qsizetype v = 0; v + 12 <= body.size(); v += 12) {
                float xyz[3];
                for (int c = 0; c < 3; ++c) {
                    const quint32 bits = word(body, v + 4 * c);
                    std::memcpy(&xyz[c], &bits, 4);
                }
                meshes.back().positions.emplace_back(xyz[0], xyz[1], xyz[2]);
            }
        } else if (id == "TRIS") {
            for (qsizetype i = 0; i + 4 <= body.size(); i += 4)
                meshes.back().triangles.push_back(word(body, i));
        } else if (id == "VVEC" && body.startsWith("TXUV")) {
            meshes.back().uvMap = true;
        } else if (id == "TTGS" && body.startsWith("MATR")) {
            meshes.back().material = QByteArray(body.constData() + 4);
        }
    }
    return meshes;
}

} // namespace VeliraTest
