#pragma once

#include "engine/dxf/DXFDrawing.h"
#include "engine/dxf/DXFPiece.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Velira {

class GradeRuleTable;
struct DXFStoredEntity;
struct PatternImportOption;

// Turns a DXF pattern file in the AAMA/ASTM style into pattern data. Every BLOCK is one pattern
// piece in one size: its polylines sorted by their AAMA layer number, its LINEs as grain or internal
// lines, its POINTs as curve points, notches and drill holes, its CIRCLEs, and its TEXTs read as
// piece information ("PIECE NAME", "SIZE", "QUANTITY", ...). Blocks of one piece name form one
// piece; the top-level polylines of a file that is not built that way each make a piece of their
// own. Every position and length taken from the file is multiplied by the import scale; the file's
// own units are not read (a scale of 1 keeps its numbers as millimetres).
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
    // Loads the options' source file into the store (LoadDXFDrawing); false when it cannot be read.
    bool Load();

    // Builds a DXFBlock from every non-empty block of the drawing and groups them into pieces, then
    // reads the ENTITIES section: texts, inserts placing the blocks, and loose polylines.
    void BuildBlocks();
    // Prepares, chooses, converts and collects the lines of every block of every piece.
    void PrepareBlocks();
    // PrepareBlocks, then grades every piece by the table or, without one, matches the sizes of its
    // blocks to the sample size.
    void ResolveSizes(const GradeRuleTable* table);

    // ---- What the pattern list reads -------------------------------------------------------------
    const std::vector<DXFPiece>& GetPieces() const { return pieces; }
    // No block of any piece has an outline point: the file is not laid out in the AAMA way.
    bool HasNoOutline() const;
    // Inserts placed the blocks, and no more than 3 blocks other than the first of their piece lie at
    // the origin.
    bool UsesInsertPositions() const;
    QString GetFilePath() const { return sourcePath; }
    bool IsOwnAuthor() const { return ownAuthor; }
    bool GetPatternOption() const { return patternOption; }
    float GetRotation() const { return rotation; }
    const QString& GetSampleSize() const { return sampleSize; }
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
    void ReadPieceText(DXFBlock& block, const QString& text, const vec2& position);
    void AddToPiece(const DXFBlock& block);
    DXFPiece* FindPiece(const QString& pieceName);
    void PlaceBlock(const QString& blockName, const vec2& at, float degrees);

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
    std::unique_ptr<DXFDrawing> drawing;
    std::vector<DXFPiece> pieces;
    bool insertsSeen = false;
    bool patternOption = false;
    QString sourcePath;
    float rotation = 0.f;
};

} // namespace Velira
