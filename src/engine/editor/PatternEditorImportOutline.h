#pragma once

// The outlines the pattern file importers build from interchange lines, shared by the import and
// the refresh of imported patterns.
#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

struct AmxDocument;
struct AmxLine;
class DXFLoader;
struct PacxDocument;
class Pattern;
class Shape2D;

namespace detail_editor_import {

// The outline of one imported shape as the pattern builders take it: the corners with the control
// points of the curve after each (its kind on each), every point's positions per size, and one
// identity per line (none when the file gives none).
struct ImportedOutline
{
    std::vector<vec2> points;
    std::vector<qint32> kinds;
    std::vector<std::vector<vec2>> sizes;
    std::vector<ElementGID> lineIds;
    bool closed = true;
    bool hole = false;
};

// One line of the file: its points from the start on (start, control points, and the end when it
// ends an open shape or differs from the next line's start), its editor kind and its identity.
struct FileLine
{
    std::vector<vec2> points;
    std::vector<std::vector<vec2>> sizes;
    qint32 kind = 0;
    ElementGID id;
};

// The lines joined into an outline: each line's end is dropped where the next line starts (within
// 0.1); an open shape keeps the end of its last line.
ImportedOutline JoinLines(const std::vector<FileLine>& lines, bool closed, bool hole);
// The lines of an AMX shape, with either the lines' own or their mirror identities.
std::vector<FileLine> AmxLines(const std::vector<AmxLine>& lines, bool mirrorIds);
// Each line gets its identity when the outline has a line per identity.
void AssignLineIds(Shape2D& shape, const std::vector<ElementGID>& lineIds);

// The refusal of a read pattern file whose cloth would be too large to mesh at the particle
// distance new pieces get: the first piece too large for one piece (see
// Pattern::OutlineMeshSizeRefusal), else all pieces together too large for one file; empty when
// they can be meshed. The imports and refreshes ask it before they change anything of the work.
QString DxfMeshSizeRefusal(const DXFLoader& loader);
QString PacxMeshSizeRefusal(const PacxDocument& document);
QString AmxMeshSizeRefusal(const AmxDocument& document);

} // namespace detail_editor_import

} // namespace Velira
