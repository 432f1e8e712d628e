#pragma once

#include <QtCore/QString>

namespace Velira {

class PatternEditor;

// Adds the mesh of the OBJ file at path (or of the OBJ file inside the zip archive at path) to the
// editor's garment as one curved piece, laid flat from the mesh, with a fabric of its own that shows
// the mesh's material (its first mesh's, else the file's first), as one undo step. The import
// options are those of the OBJ reader: scale (or the unit the model's size suggests with autoScale),
// the axes and the inversions. False when the file could not be used (the reader told the user) or
// when the piece would be too large for the solver (the refusal naming its size is shown); nothing
// of the garment changes then.
bool AddObjAsGarmentPiece(PatternEditor& editor, const QString& path, float scale, bool autoScale, int axisX, int axisY,
                          int axisZ, bool invertX, bool invertY, bool invertZ);

} // namespace Velira
