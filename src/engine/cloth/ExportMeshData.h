#pragma once

#include <QtCore/QtGlobal>

#include <map>
#include <utility>
#include <vector>

namespace Velira {

class Pattern;

// What the mesh and cache exporters need to write the garment as one vertex list: the output
// vertex of every (pattern index, vertex) key, which key of each output vertex is written, the
// exported patterns and a normal per vertex. The cloth controller fills it (PrepareExportData); the
// exporter owns it.
struct ExportMeshData
{
    std::map<std::pair<qint32, qint32>, qint32> vertexMap;
    // True for the one key whose position and attributes stand for its output vertex.
    std::map<std::pair<qint32, qint32>, bool> firstFlags;
    std::vector<Pattern*> patterns; // not owned
    // One array per pattern of the controller, 3 floats per mesh vertex, by pattern list index.
    std::vector<std::vector<float>> normals;
    qint32 normalArrayCount = 0;
};

} // namespace Velira
