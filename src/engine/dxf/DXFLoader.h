#pragma once

#include "engine/dxf/DXFDrawing.h"
#include "engine/dxf/DXFPiece.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace Velira {

class GradeRuleTable;
struct DXFStoredEntity;
struct PatternImportOption;

// The millimetres of a drawing unit as the HEADER's $INSUNITS names it; 0 for none, or for a unit
// that is no length patterns are drawn in.
float MillimetresPerDrawingUnit(int insUnits);

// Turns a DXF pattern file in the AAMA/ASTM style into pattern data. Every BLOCK is one pattern
// piece in one size: its polylines (POLYLINE and LWPOLYLINE, arcs of their bulges as curve points)
// sorted by their AAMA layer number, its LINEs as grain lines (7), notches (4) or internal lines,
// its POINTs as turn points (2), curve points (3), notches (4) and drill holes (13), its CIRCLEs,
// and its TEXTs and MTEXTs read as piece information ("PIECE NAME", "SIZE", "QUANTITY", ...), those
// of the ASTM annotation layer 15 that name none of it as annotations. Blocks of one piece name form
// one piece. A file without AAMA layers (no cut line or sew line anywhere) is read flat: each closed
// polyline that lies inside no other becomes a piece, the closed ones inside it its internal lines
// and the open ones its base lines. Every position and length taken from the file is multiplied by
// the import scale and by the millimetres of the drawing's unit: the HEADER's $INSUNITS where it
// names a length, else the unit the options give for files that name none.
//
// One loader serves one file: construction, LoadDXFDrawing into GetDrawing(), BuildBlocks, then
// ResolveSizes (or PrepareBlocks alone for a refresh), then the reading of the pieces. GUI thread.
class DXFLoader
{
public:
    // Takes the options: the second flag is the pattern option, the third prefers the sew line as
    // outline, the first float is the scale and the second the rotation (degrees).
    explicit DXFLoader(const PatternImportOption& option);
    virtual ~DXFLoader();
    DXFLoader(const DXFLoader&) = delete;
    DXFLoader& operator=(const DXFLoader&) = delete;

    // The store the caller loads the file into; none when it could not be made.
    DXFDrawing* GetDrawing() const { return drawing.get(); }
    // Loads the options' source file into the store (LoadDXFDrawing) and takes the drawing's unit;
    // false when it cannot be read, is binary DXF, is empty, ends before its end or holds a damaged
    // entity, with GetLoadFailure telling the user why (the damage with the block it lies in).
    bool Load();
    // What to tell the user when Load or BuildBlocks failed: "Failed to load DXF file.", and on a
    // line of its own why, unless the file could not be opened: binary DXF, a file empty or cut
    // short, the damage with where it lies, a pattern beyond the lengths the program works with.
    const QString& GetLoadFailure() const { return loadFailure; }

    // Builds a DXFBlock from every non-empty block of the drawing and groups them into pieces, then
    // reads the ENTITIES section: texts, inserts placing the blocks, and loose polylines. False when
    // a position or length, scaled, lies beyond the lengths the program works with (kMaxCoordinate,
    // 10 km) or is no number, with GetLoadFailure saying how far the pattern reaches; nothing that
    // was built may then be used.
    bool BuildBlocks();
    // Prepares, chooses, converts and collects the lines of every block of every piece.
    void PrepareBlocks();
    // PrepareBlocks, then grades every piece by the table or, without one, matches the sizes of its
    // blocks to the sample size. A file without AAMA layers is first made into flat pieces.
    void ResolveSizes(const GradeRuleTable* table);
    // For a file without cut lines and sew lines: every closed line that lies inside no other makes a
    // piece of its own; the closed lines inside it become its internal lines, the open ones its base
    // lines, and the texts inside it its piece texts. False, and nothing changed, for a file with AAMA
    // outlines or without a closed line.
    bool MakeFlatPieces();

    // ---- What the pattern list reads -------------------------------------------------------------
    const std::vector<DXFPiece>& GetPieces() const { return pieces; }
    // No block of any piece has an outline point: the file is not laid out in the AAMA way.
    bool HasNoOutline() const;
    // The file gives no piece or no outline at all: it is not laid out in the AAMA way. A file read
    // flat whose closed lines made pieces is not told so: its pieces come in.
    bool IsNotAama() const { return pieces.empty() || HasNoOutline(); }
    bool IsFlat() const { return flat; }
    // The sizes and lines the import left out, each with its reason, for the user's report.
    const QStringList& GetLeftOut() const { return leftOut; }
    // Inserts placed the blocks, and no more than 3 blocks other than the first of their piece lie at
    // the origin.
    bool UsesInsertPositions() const;
    QString GetFilePath() const { return sourcePath; }
    bool IsOwnAuthor() const { return ownAuthor; }
    bool GetPatternOption() const { return patternOption; }
    float GetRotation() const { return rotation; }
    const QString& GetSampleSize() const { return sampleSize; }
    // Without a rule table, the sizes the file's blocks name, in size order (text, then trailing
    // number), and the place of the sample size among them: the one the file names, else the size
    // of the first block read. Empty when no block names a size.
    const QStringList& GetSizeNames() const { return sizeNames; }
    int GetSampleSizeIndex() const { return sampleSizeIndex; }
    const QString& GetGradeRuleTableName() const { return gradeRuleTableName; }
    const QString& GetAuthor() const { return author; }
    qint32 GetVersion() const { return version; }
    void SetAuthor(const QString& text) { author = text; }

private:
    void ReadBlockEntity(DXFBlock& block, const DXFStoredEntity& entity);
    void ReadTopEntity(DXFBlock& block, const DXFStoredEntity& entity);
    void AddLine(DXFBlock& block, qint32 layer, const vec2& from, const vec2& to);
    void AddPoint(DXFBlock& block, const vec2& position, qint32 layer, float angle);
    void AddPolyline(DXFBlock& block, const DXFStoredPolyline& polyline);
    void AddCurvePoint(DXFBlock& block, const vec2& at);
    void AddTurnPoint(DXFBlock& block, const vec2& at);
    // Reads every line of a TEXT or MTEXT as a piece text; on the annotation layer 15 a line that
    // names no piece information is an annotation.
    void ReadTexts(DXFBlock& block, const DXFStoredText& text);
    // True when the text named a piece information.
    bool ReadPieceText(DXFBlock& block, const QString& text, const vec2& position);
    // The block joins the first piece of its name that has no block of its size, or starts a piece.
    void AddToPiece(const DXFBlock& block);
    void PlaceBlock(const QString& blockName, const vec2& at, float degrees);
    // A position or a length of the file in millimetres, by the scale; the farthest one read is kept.
    vec2 Scaled(const vec2& at);
    // The same for a point of the file in its own precision, or one computed from the file's (an
    // arc's), which may lie beyond the range of a float: it counts as reaching as far as it lies.
    vec2 Scaled(const DXFPoint3& at);
    float ScaledLength(float length);

    QString author;
    qint32 version = 0;
    // The layer of the last polyline seen, across blocks: it tells which lines a curve point marks.
    qint32 currentLayer = 0;
    QString sampleSize;
    QString gradeRuleTableName;
    bool preferSewLine = false;
    // The author text names this program: its own files carry their grain lines as lines.
    bool ownAuthor = false;
    float scale = 1.f;
    float unitWhenUnnamed = 1.f;
    // The largest magnitude of a scaled coordinate or length read, and whether one was no number.
    double reach = 0.0;
    bool reachesNoNumber = false;
    std::unique_ptr<DXFDrawing> drawing;
    std::vector<DXFPiece> pieces;
    bool insertsSeen = false;
    bool patternOption = false;
    QString sourcePath;
    float rotation = 0.f;
    QString loadFailure;
    // The texts of the ENTITIES section, kept for the pieces of a flat file.
    std::vector<DXFStoredText> topTexts;
    bool flat = false;
    QStringList leftOut;
    QStringList sizeNames;
    int sampleSizeIndex = 0;
};

} // namespace Velira
