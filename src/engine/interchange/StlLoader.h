#pragma once

#include "engine/scene/shape/StlMesh.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Velira {

// The ASCII STL reader: the facets of a text STL file become one mesh over the file's distinct
// positions (corners at exactly the same coordinates share one), with the file's facet normals
// beside them. Binary STL files are refused.
class StlLoader : public StlModel
{
public:
    // Reads the file at path. The positions are multiplied by scale unless keepUnits ("Auto Scale");
    // then they are multiplied by the unit their size suggests (MeshImportOptions, without the
    // figure unit). Then the file axis axisX (0 x, 1 y, 2 z) becomes X, and so on, and the negations
    // mirror the results; facets turn round when that mirrors the mesh. Shows "Loading STL" progress
    // and its own messages: "Failed to open the file." when the file cannot be opened; "Failed to
    // load. Binary STL not supported - W14004" (box type 9, binary set) for a file that is not text,
    // or whose vertex or normal without three numbers sits among bytes no text holds; "Failed to
    // load. Corrupted file." for a number that is not finite or a position beyond any scene, and,
    // followed by what is wrong, for a vertex or normal of a text without three numbers (numbers are
    // read as "%f" reads them, hexadecimal ones too) and for a text whose corners make no facet of
    // three distinct corners (loops too short, degenerate, or none closed before the end); a word on
    // the scale for a scale of 0 or less or one that carries a position beyond any scene; and one
    // for a file cut short (numbers missing at its very end, or no "endsolid" line after its
    // facets). An axis choice that does not take every file axis once loads nothing, without a
    // message. A text without any vertex loads an empty mesh.
    StlLoader(const QString& path, float scale, bool keepUnits, int axisX, int axisY, int axisZ, bool negateX,
              bool negateY, bool negateZ);

    // The same on a file's contents.
    struct FromContents
    {};
    StlLoader(FromContents, const QByteArray& contents, float scale, bool keepUnits, int axisX, int axisY, int axisZ,
              bool negateX, bool negateY, bool negateZ);

    // The whole file was read as text.
    bool loaded = false;
    // The file was refused as not being text.
    bool binary = false;

private:
    void Read(const QByteArray& contents, float scale, bool keepUnits, int axisX, int axisY, int axisZ, bool negateX,
              bool negateY, bool negateZ);
    void ReportBinary();
    void ReportCutShort();
};

} // namespace Velira
