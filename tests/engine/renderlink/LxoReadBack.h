/*
 * Turns a written file into rows of text that a test can compare as one string. Written runs the
 * writer, closes it and gives the bytes and the inverted channel table to Reader, where Chunks
 * splits the file and Items decodes each chunk through Row. The decoding methods share a position
 * passed by reference that moves with each read, so reads must follow file order. Bytes goes the
 * other way and lays out numbers, strings and sized chunks by hand.
 */
#pragma once
// Reads LXO files back for the tests of the item writers: the chunks after the FORM header, and each
// item as its type, name, reference id and one readable row per sub-chunk.
#include "engine/renderlink/LxoChunks.h"
#include "engine/renderlink/LxoWriter.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace lxo_read_back {

using namespace Velira;

// Rows joined into one text, so that a difference reads plainly.
std::string Joined(const QList<QByteArray>& rows)
{
    return rows.join('\n').toStdString();
}

struct Item
{
    QByteArray type;
    QByteArray name;
    std::uint32_t id = 0;
    QList<QByteArray> rows;
};

// Reads an LXO file back: the chunks after the FORM header, items decoded row by row.
class Reader
{
public:
    const QByteArray& Bytes() const { return bytes; }

    Reader(QByteArray bytes, std::map<std::uint32_t, QByteArray> names)
        : bytes(std::move(bytes)), names(std::move(names))
    {}

    std::uint32_t U2(qsizetype& at) const
    {
        const std::uint32_t value = qFromBigEndian<quint16>(bytes.constData() + at);
        at += 2;
        return value;
    }
    std::uint32_t U4(qsizetype& at) const
    {
        const std::uint32_t value = qFromBigEndian<quint32>(bytes.constData() + at);
        at += 4;
        return value;
    }
    QByteArray F4(qsizetype& at) const
    {
        // Going through U4 puts the bytes into host order before their bits are copied into the
        // float. The default number format keeps six significant digits, so 1.0 prints as 1.
        const std::uint32_t word = U4(at);
        float value = 0.f;
        std::memcpy(&value, &word, 4);
        return QByteArray::number(value);
    }
    QByteArray S0(qsizetype& at) const
    {
        const QByteArray text(bytes.constData() + at);
        // The step covers the text, its closing zero and a pad byte where needed to make the
        // length even: an empty text takes 2 bytes, one letter 2, two letters 4.
        at += (text.size() + 2) / 2 * 2;
        return text;
    }
    std::uint32_t VX(qsizetype& at) const
    {
        // A first byte of 0xFF marks the four-byte form, whose low 24 bits are the index: FF 00 5A
        // 5A gives 0x5A5A. The two-byte form therefore ends at 0xFEFF.
        if (std::uint8_t(bytes[at]) == 0xFF)
            return U4(at) & 0xFFFFFFu;
        return U2(at);
    }

    // Every chunk as id and body.
    QList<std::pair<QByteArray, QByteArray>> Chunks() const
    {
        QList<std::pair<QByteArray, QByteArray>> chunks;
        EXPECT_EQ(bytes.left(4), "FORM");
        EXPECT_EQ(bytes.mid(8, 4), "LXOB");
        qsizetype at = 4;
        EXPECT_EQ(U4(at), std::uint32_t(bytes.size() - 8)) << "the FORM holds the whole file";
        for (at = 12; at + 8 <= bytes.size();) {
            const QByteArray id = bytes.mid(at, 4);
            at += 4;
            const std::uint32_t size = U4(at);
            chunks.push_back({id, bytes.mid(at, size)});
            at += size;
        }
        // A last chunk that claims too much pushes the position past the end, and a few stray
        // bytes leave it short, so this check catches both. No pad byte is skipped after a chunk
        // of odd size.
        EXPECT_EQ(at, bytes.size());
        return chunks;
    }

    // The ITEM chunks, or the chunks of another kind with the same layout (ACTN).
    QList<Item> Items(const QByteArray& kind = "ITEM") const
    {
        QList<Item> items;
        for (const auto& [id, body] : Chunks()) {
            if (id != kind)
                continue;
            const Reader inner(body, names);
            qsizetype at = 0;
            Item item;
            item.type = inner.S0(at);
            item.name = inner.S0(at);
            item.id = inner.U4(at);
            while (at < body.size()) {
                const QByteArray sub = body.mid(at, 4);
                at += 4;
                const std::uint32_t size = inner.U2(at);
                const qsizetype end = at + size;
                item.rows.push_back(inner.Row(sub, at, end, kind == "ACTN"));
                EXPECT_EQ(at, end) << sub.constData() << " is sized to its body";
                // Going on from the stated end keeps one wrongly decoded sub-chunk from shifting
                // the rows after it.
                at = end;
            }
            items.push_back(item);
        }
        return items;
    }

    // Leaves the position where decoding stopped, which Items compares with the stated end. The
    // action flag selects the ACTN layout, in which ITEM and PRNT hold a plain number and CHAN has
    // an extra envelope index.
    QByteArray Row(const QByteArray& sub, qsizetype& at, qsizetype end, bool action = false) const
    {
        if (action && (sub == "ITEM" || sub == "PRNT"))
            return sub + ' ' + QByteArray::number(U4(at));
        if (sub == "CHAN") {
            const std::uint32_t index = VX(at);
            const auto found = names.find(index);
            // An index missing from the table is printed as a question mark and its number, such
            // as ?12, so it shows up in the row.
            const QByteArray name = found != names.end() ? found->second : "?" + QByteArray::number(index);
            const std::uint32_t type = U2(at);
            if (action) {
                EXPECT_EQ(VX(at), 0u) << "an action value's envelope";
            }
            if (type == 1)
                return name + " = " + QByteArray::number(qint32(U4(at)));
            if (type == 2)
                return name + " = " + F4(at) + "f";
            return name + " = \"" + S0(at) + '"';
        }
        if (sub == "CHNV") {
            QByteArray row = "CHNV " + S0(at);
            EXPECT_EQ(U2(at), 2u);
            EXPECT_EQ(U2(at), 3u);
            for (int i = 0; i < 3; ++i) {
                // Name and value are read in separate statements because C++ does not fix the
                // order in which the operands of + are evaluated, and each read moves the
                // position.
                row += ' ' + S0(at);
                row += ' ' + F4(at);
            }
            return row;
        }
        if (sub == "CHNS") {
            const QByteArray name = S0(at);
            return "CHNS " + name + ' ' + S0(at);
        }
        if (sub == "LINK") {
            const QByteArray graph = S0(at);
            const std::uint32_t target = U4(at);
            return "LINK " + graph + ' ' + QByteArray::number(target) + ' ' + QByteArray::number(U4(at));
        }
        if (sub == "GRAD") {
            QByteArray row = "GRAD " + S0(at);
            row += ' ' + QByteArray::number(VX(at));
            row += ' ' + QByteArray::number(U4(at));
            while (at < end)
                row += " '" + S0(at) + "'";
            return row;
        }
        if (sub == "UNIQ")
            return "UNIQ " + S0(at);
        if (sub == "LAYR") {
            const std::uint32_t layer = U4(at);
            const std::uint32_t five = U4(at);
            return "LAYR " + QByteArray::number(layer) + ' ' + QByteArray::number(five) + ' ' +
                   QByteArray::number(U4(at), 16);
        }
        // A sub-chunk without a decoder is shown by its size, such as ZZZZ (4). Setting the
        // position to the end makes the size check in Items pass.
        const qsizetype size = end - at;
        at = end;
        return sub + " (" + QByteArray::number(size) + ")";
    }

private:
    QByteArray bytes;
    std::map<std::uint32_t, QByteArray> names;
};

class LxoReadBackTest : public ::testing::Test
{
protected:
    // Writes the FORM and then whatever write adds; returns the file read back.
    Reader Written(const std::function<void(LxoWriter&)>& write)
    {
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("scene.lxo")));
        std::map<std::uint32_t, QByteArray> names;
        {
            // The inner scope ends the writer before the file is opened again. The channel table
            // is copied inside it, and after write has run, so that it holds the names registered
            // by then.
            LxoWriter writer(path);
            EXPECT_EQ(LxoFileChunk(writer).Write(), LxoWriter::kOk);
            write(writer);
            for (const auto& [name, index] : writer.channelNames)
                names[index] = name;
            writer.Close();
        }
        QFile file(QFile::decodeName(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return Reader(file.readAll(), names);
    }
    Item OnlyItem(const std::function<std::uint32_t(LxoWriter&)>& write)
    {
        const QList<Item> items = Written([&](LxoWriter& writer) { EXPECT_EQ(write(writer), LxoWriter::kOk); }).Items();
        EXPECT_EQ(items.size(), 1);
        // value gives a default Item when the list is empty, so a missing item ends in a failed
        // expectation instead of an access out of range.
        return items.value(0);
    }

    QTemporaryDir folder;
};

// Big-endian bytes laid out by hand.
struct Bytes
{
    QByteArray data;
    Bytes& U2(std::uint32_t v)
    {
        data += char(v >> 8);
        data += char(v);
        return *this;
    }
    Bytes& U4(std::uint32_t v) { return U2(v >> 16).U2(v & 0xFFFF); }
    Bytes& F4(float f)
    {
        std::uint32_t w = 0;
        std::memcpy(&w, &f, 4);
        return U4(w);
    }
    Bytes& S0(const QByteArray& text)
    {
        // Padding goes by the length of data so far, while Reader::S0 goes by the length of the
        // text. The two agree when the string starts at an even offset.
        data += text + '\0';
        if (data.size() % 2 != 0)
            data += '\0';
        return *this;
    }
    Bytes& Raw(const QByteArray& bytes)
    {
        data += bytes;
        return *this;
    }
    Bytes& Sub(const char* id, const Bytes& body)
    {
        // Takes exactly four characters, so a shorter id needs a trailing space, as KEY does. The
        // size field has 16 bits, which limits the body to 65535 bytes.
        data += QByteArray(id, 4);
        return U2(std::uint32_t(body.data.size())).Raw(body.data);
    }
    Bytes& Chunk(const char* id, const Bytes& body)
    {
        data += QByteArray(id, 4);
        return U4(std::uint32_t(body.data.size())).Raw(body.data);
    }
};

} // namespace lxo_read_back
