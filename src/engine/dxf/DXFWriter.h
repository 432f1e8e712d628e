#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <set>
#include <vector>

namespace Velira {

class Line;
class Pattern;
class Shape2D;

// A notch of an exported outline: its position in the block and its direction in degrees (0 up to
// 360), written as a POINT on layer 4 with the angle in group code 50.
struct DXFWriterNotch
{
    vec2 position;
    float angle = 0.f;
};

// One polyline of the export with the point markers written after it. Positions are millimetres in
// the coordinates of the block the polyline belongs to.
struct DXFWriterPolyline
{
    // False for a closed polyline (written as 70 = 1), true for an open one (70 = 0).
    bool open = false;
    // The AAMA layer number.
    int layer = 8;
    std::vector<vec2> vertices;
    std::vector<vec2> curvePoints; // POINTs on layer 3
    std::vector<vec2> turnPoints;  // POINTs on layer 2
    std::vector<DXFWriterNotch> notches;
    // The outline's densely sampled validation curve (layer 84) and its curve points.
    std::vector<vec2> validationVertices;
    std::vector<vec2> validationCurvePoints;
};

// One BLOCK: one pattern in one size. The polyline part holds the piece outline with its markers, its
// notches and its validation curve.
struct DXFWriterBlock : DXFWriterPolyline
{
    // The pattern the block was made from (never null); its annotations, quantity and category become
    // piece texts when the file is written.
    const Pattern* pattern = nullptr;
    QString blockName; // unique within one file, whatever the letter case
    QString pieceName;
    QString sizeName;                                // M for a garment without a size list
    std::vector<DXFWriterPolyline> internalLines;    // internal shapes and graphics
    std::vector<DXFWriterPolyline> placeholderLines; // placeholder shapes
    std::vector<vec2> grainLine;                     // the first two points are its ends
    std::vector<vec2> drillHoles;
    vec2 insertionPoint; // where the block's origin lies in the drawing
};

// Writes pattern pieces as an ASCII DXF file of release 10 ("AC1006") in the AAMA pattern-exchange
// layout: one BLOCK per pattern and size with its entities on the AAMA layer numbers and its piece
// texts, then the drawing texts and one INSERT per block that puts the piece back where it lies in the
// 2D window. The file has no tables, handles or Z values outside its header: its layers exist by their
// numbers only. The program's own DXF import recognises these files by their AUTHOR text and relies on
// the entity order written here (a curve point belongs to the polyline written just before it).
//
// One writer serves one export, on the thread of the export command; it keeps no state between
// exports. The file is composed whole and handed to the caller's stream in one write; the caller owns
// the stream and checks and closes it.
class DXFWriter
{
public:
    // sewLine puts every outline on the sew-line layer 14 instead of the cut-line layer 1.
    explicit DXFWriter(bool sewLine = false) : m_SewLine(sewLine) {}
    virtual ~DXFWriter() = default;

    // ---- Export of pattern pieces ------------------------------------------------------------
    // Writes the patterns (in their order) to the open stream: one block per pattern in size M, or
    // with two or more size names one block per pattern and size, after which every pattern shows
    // currentSizeIndex again. The sizes of a pattern share the frame of the size shown and its
    // insertion point, and carry its grain line. Piping patterns and button heads are left out. Nothing at all is
    // written for an empty pattern list. Bounds and grain lines of the patterns are refreshed, and a pattern of a
    // garment without a size list whose block name was taken takes the longer name its block gets.
    void Export(FILE* file, const std::vector<Pattern*>& patterns, const QStringList& sizeNames, int currentSizeIndex,
                const QString& outputPath);
    // Appends the block of the pattern in size k named sizeName, origin being the point of the 2D
    // window that becomes the block's origin and its insertion point. usedNames holds the block names
    // given so far, in lower case, and receives this one; renameWhenTaken gives the pattern the longer
    // name of a block whose name was taken.
    void AddPiece(std::vector<DXFWriterBlock>& blocks, std::set<QString>& usedNames, Pattern& pattern, int sizeIndex,
                  const QString& sizeName, bool renameWhenTaken, const vec2& origin);
    // The line's vertices, curve points and start point (as a turn point), mapped by matrix.
    static void AddLine(DXFWriterPolyline& polyline, const Line& line, const Matrix3& matrix, int sizeIndex);
    // The line's part of the validation curve: a straight line by its points in size k, any other by
    // its samples.
    static void AddValidationLine(DXFWriterPolyline& polyline, const Line& line, const Matrix3& matrix, int sizeIndex);
    // The whole outline of the shape; an open outline sets the polyline's open flag.
    static void AddShape(DXFWriterPolyline& polyline, const Shape2D& shape, const Matrix3& matrix, int sizeIndex);
    // The notches of the line with their direction angles in the line's local frame.
    static void AddNotches(DXFWriterBlock& block, const Line& line, const Matrix3& matrix);

    // ---- The file ---------------------------------------------------------------------------------
    // Writes the whole file from the blocks, in their order, and empties the list. Only the base name
    // of outputPath is used (the style name: the file name up to its first dot). sampleSize is the
    // SAMPLE SIZE text's value: M, or the size a graded garment shows.
    void WriteFile(FILE* file, const QString& outputPath, std::vector<DXFWriterBlock>& blocks,
                   const QString& sampleSize = QStringLiteral("M"));

    // The AUTHOR the import recognises the program's own files by.
    static constexpr const char* kAuthor = "BRE Drapeworks Inc.";

private:
    class Drawing;

    void WriteHeader(Drawing& out) const;
    void WriteBlock(Drawing& out, const DXFWriterBlock& block) const;
    // mark: the code-250 mark of what the polyline stands for (DXFLine::kOutlineMark and the others).
    void WritePolyline(Drawing& out, int layer, const std::vector<vec2>& vertices, int closedValue, int mark) const;
    void WriteVertex(Drawing& out, int layer, const vec2& point) const;
    void WriteInternalPolyline(Drawing& out, const DXFWriterPolyline& polyline, int mark) const;
    void WriteGrainLine(Drawing& out, const std::vector<vec2>& points) const;
    void WritePieceTexts(Drawing& out, const DXFWriterBlock& block) const;
    void WritePieceText(Drawing& out, const QByteArray& text, const vec2& position) const;
    void WriteDrawingText(Drawing& out, const QByteArray& text) const;

    bool m_SewLine = false;
};

} // namespace Velira
