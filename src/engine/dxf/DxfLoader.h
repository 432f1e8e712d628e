#pragma once

#include "engine/core/PatternImportOption.h"
#include "engine/core/interchange/DxfRecords.h"

#include <QtCore/QString>

class QByteArray;

namespace Velira {

class DxfGroupReader;

// Reads a DXF pattern file in the AAMA style: every BLOCK is one pattern piece in one size, its
// polylines sorted by their AAMA layer number, its texts read as piece information; blocks of one
// piece name form one piece. Top-level polylines each make a piece of their own. The option gives
// the scale (every coordinate and length is multiplied by it), the rotation and the flags.
class DxfLoader
{
public:
    explicit DxfLoader(const PatternImportOption& option);
    virtual ~DxfLoader() = default;

    // False when the file cannot be read.
    bool Load(const QString& filePath);
    // The same over the file's bytes.
    void Read(const QByteArray& bytes);

    // Prepares every block (outline and internal lines), then grades each piece by the table or,
    // without one, matches the sizes of its blocks to the sample size.
    static void ResolveSizes(DxfDocument& document, const GradeRuleTable* table);

    DxfDocument document;

private:
    struct Entity;
    void ReadEntities(DxfGroupReader& reader, DxfBlock* block);
    bool ReadEntity(DxfGroupReader& reader, Entity& entity) const;
    void ReadBlockEntity(DxfBlock& block, const Entity& entity);
    void AddPolyline(DxfBlock& block, const Entity& entity);
    void ReadPieceText(DxfBlock& block, const QString& text, const vec2& at);
    void AddToPiece(DxfBlock block);
    void PlaceBlock(const QString& name, const vec2& at, float rotation);

    float scale = 1.f;
    qint32 currentLayer = 0;
};

} // namespace Velira
