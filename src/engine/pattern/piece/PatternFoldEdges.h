#pragma once

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class HashTable;
class Pattern;

// The edge table the fold works on: every edge of the piece's raw 3D triangles (the corners the
// triangle index list names, no welding) numbered in order of first appearance, and the triangles
// on each edge in triangle order. Pattern::PrepareFold and Pattern::ApplyFold take both.
void BuildFoldEdgeTable(const Pattern& pattern, HashTable& edgeTable, std::vector<std::vector<qint32>>& edgeTriangles);

} // namespace Velira
