#pragma once

#include "engine/pattern/piece/Pattern.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

// Garment streams of version 264, the last that kept the notes on a piece (its texts) in the
// piece's outline record, made from a stream the program's writer made (version 265): the records
// of that version differ only in the pattern records, which are rewritten here as version 264
// laid them out.
namespace VeliraTest {

// A note as those files keep it: its text, its place relative to the piece's translation, and the
// triangle of the piece's mesh that holds it with the weights of its second and third corner.
struct OldPieceText
{
    QString text;
    Velira::vec2 position;
    Velira::vec2 weights{0.f, 0.f};
    qint32 triangle = -1;
};

// The bytes a writer puts into a stream.
inline QByteArray WrittenBytes(const std::function<void(std::FILE*)>& write)
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        return {};
    write(file);
    QByteArray bytes(static_cast<qsizetype>(std::ftell(file)), '\0');
    std::rewind(file);
    const std::size_t read = std::fread(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), file);
    std::fclose(file);
    bytes.resize(static_cast<qsizetype>(read));
    return bytes;
}

// The stream with its version set to 264 and the records of the pieces (plain pieces without internal
// shapes, graphics, placeholder shapes, physical regions or memos) rewritten: each outline record
// carries the piece's texts after its lines, each piece record the string version 264 kept before
// the category and no memo list. texts[i] are the texts of pieces[i]. An empty array when a piece's
// record is not found once in the stream.
inline QByteArray GarmentStreamOfVersion264(QByteArray stream, const std::vector<Velira::Pattern*>& pieces,
                                            const std::vector<std::vector<OldPieceText>>& texts)
{
    using Velira::Pattern;
    if (stream.size() < 4 || texts.size() != pieces.size())
        return {};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Pattern& piece = *pieces[i];
        EXPECT_TRUE(piece.InternalShapes.empty() && piece.DummyShapes.empty() && piece.PrintTextures.empty() &&
                    piece.PartialPhysicalPropertyRegions.empty() && piece.Memos.empty())
            << "a plain piece";
        const QByteArray record = WrittenBytes([&piece](std::FILE* f) { piece.Write(f); });
        const qsizetype at = stream.indexOf(record);
        if (record.isEmpty() || at < 0 || stream.indexOf(record, at + 1) >= 0)
            return {};
        // Where the outline record's lines end: its head (flags, bending values, wing count and
        // wings, matrix), its points and its lines.
        const QByteArray outline = WrittenBytes([&piece](std::FILE* f) { piece.Shape2D::Write(f); });
        const qsizetype outlineAt = record.indexOf(outline);
        if (outlineAt < 0)
            return {};
        const qsizetype head = 14 + 4 * static_cast<qsizetype>(piece.m_BendingWingIndices.size()) + 36;
        const qsizetype points = WrittenBytes([&piece](std::FILE* f) { piece.m_PointList.Write(f); }).size();
        const qsizetype lines = WrittenBytes([&piece](std::FILE* f) { piece.m_LineList.Write(f); }).size();

        RecordBytes block;
        block << quint32(texts[i].size());
        for (const OldPieceText& text : texts[i]) {
            const QByteArray bytes = text.text.toLocal8Bit();
            block.String(bytes.constData()) << text.position << text.weights << text.triangle;
        }
        QByteArray old = record;
        // The tail: category, quantity, the region count and the memo count, both 0.
        const qsizetype category = 4 + piece.Category.toLocal8Bit().size();
        old.chop(4);
        old.insert(old.size() - 8 - category, QByteArray(4, '\0'));
        old.insert(outlineAt + head + points + lines,
                   QByteArray(reinterpret_cast<const char*>(block.data.data()), qsizetype(block.data.size())));
        stream.replace(at, record.size(), old);
    }
    qToLittleEndian<qint32>(264, stream.data());
    return stream;
}

} // namespace VeliraTest
