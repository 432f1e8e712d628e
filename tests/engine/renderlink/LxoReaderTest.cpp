// The LXO reader: files our writers make read back element by element, the FORM and chunk framing,
// value types and envelope indices, strings at and beyond their buffers, optional gradient fields,
// envelopes by file version, filters and answers that stop the reading, and files that are cut or
// claim more than they hold.
#include "LxoReadBack.h"

#include "engine/renderlink/LxoItems.h"
#include "engine/renderlink/LxoReader.h"

using namespace Velira;

namespace lxo_reader_test {

using namespace lxo_read_back;

// Writes every event as a line.
class Recorder : public LxoReader
{
public:
    using LxoReader::LxoReader;
    QList<QByteArray> events;
    std::uint32_t stopAt = 0; // answer non-zero to this CHAN index
    bool skipItems = false;

protected:
    static QByteArray N(std::uint32_t value) { return QByteArray::number(value); }
    static QByteArray V(std::uint32_t type, const LxoValue& value)
    {
        // The mask drops the bits 0x10 and 0x20 from the type: 0x12 becomes 2 and prints as a
        // float, 0x21 becomes 1 and prints as an integer. Whatever is neither 1 nor 3 is shown as
        // a float.
        switch (type & ~0x30u) {
        case 1:
            return N(value.integer);
        case 3:
            return '"' + value.text + '"';
        default:
            return QByteArray::number(value.real) + 'f';
        }
    }
    std::uint32_t ChunkFilter() override { return skipItems && chunkId == "ITEM" ? 1 : 0; }
    std::uint32_t OnVersion(std::uint32_t a, std::uint32_t b, const QByteArray& text) override
    {
        events << "VRSN " + N(a) + ' ' + N(b) + ' ' + text;
        return 0;
    }
    std::uint32_t OnItemBegin(const QByteArray& type, const QByteArray& name, std::uint32_t id) override
    {
        events << "ITEM " + type + " '" + name + "' " + N(id);
        return 0;
    }
    std::uint32_t OnItemEnd() override
    {
        events << "end";
        return 0;
    }
    std::uint32_t OnItemSubChunk() override
    {
        events << "other " + subChunkId;
        return 0;
    }
    std::uint32_t OnCHAN(std::uint32_t index, std::uint32_t type, std::uint32_t envelope,
                         const LxoValue& value) override
    {
        events << "CHAN " + N(index) + " type " + N(type) + " env " + N(envelope) + " = " + V(type, value);
        // The event is recorded before the answer is given, so a stopped reading still lists the
        // CHAN that stopped it.
        return index == stopAt ? 0x80000042u : 0;
    }
    std::uint32_t OnCHNS(const QByteArray& name, const QByteArray& value) override
    {
        events << "CHNS " + name + ' ' + value;
        return 0;
    }
    std::uint32_t OnCHNVBegin(const QByteArray& name, std::uint32_t type, std::uint32_t count) override
    {
        events << "CHNV " + name + ' ' + N(type) + ' ' + N(count);
        return 0;
    }
    std::uint32_t OnCHNVValue(const QByteArray& name, std::uint32_t type, const LxoValue& value) override
    {
        // Extends the line that OnCHNVBegin started, so a vector reads as one event, such as CHNV
        // pos 2 3 X 1f Y 2f Z 3f. That call must come first, because back() requires a non-empty
        // list.
        events.back() += ' ' + name + ' ' + V(type, value);
        return 0;
    }
    std::uint32_t OnLINK(const QByteArray& graph, std::uint32_t target, std::uint32_t index) override
    {
        events << "LINK " + graph + ' ' + N(target) + ' ' + N(index);
        return 0;
    }
    std::uint32_t OnUNIQ(const QByteArray& text) override
    {
        events << "UNIQ " + text;
        return 0;
    }
    std::uint32_t OnLAYR(std::uint32_t a, std::uint32_t b, std::uint32_t c) override
    {
        events << "LAYR " + N(a) + ' ' + N(b) + ' ' + QByteArray::number(c, 16);
        return 0;
    }
    std::uint32_t OnGRAD(const QByteArray& name, std::uint32_t envelope, std::uint32_t value, const QByteArray* first,
                         const QByteArray* second) override
    {
        // A null pointer stands for a text the sub-chunk does not hold, which keeps a missing text
        // apart from an empty one.
        events << "GRAD " + name + ' ' + N(envelope) + ' ' + N(value) + ' ' + (first ? *first : "(none)") + ' ' +
                      (second ? *second : "(none)");
        return 0;
    }
    std::uint32_t OnPAKG(const QByteArray& name, const QByteArray& bytes) override
    {
        events << "PAKG " + name + ' ' + bytes.toHex();
        return 0;
    }
    std::uint32_t OnEnvelopeBegin(std::uint32_t index, std::uint32_t type) override
    {
        events << "ENVL " + N(index) + " type " + N(type);
        return 0;
    }
    std::uint32_t OnKEY(float time, float value) override
    {
        events << "KEY " + QByteArray::number(time) + ' ' + QByteArray::number(value);
        return 0;
    }
    std::uint32_t OnPrePost(std::uint32_t value) override
    {
        // Sub-chunk ids have four characters, so PRE carries its trailing space and prints as PRE
        // 1, while POST prints as POST2.
        events << subChunkId + N(value);
        return 0;
    }
    std::uint32_t OnEnvelopeSubChunk() override
    {
        events << "other " + subChunkId;
        return 0;
    }
    std::uint32_t OnEnvelopeEnd() override
    {
        events << "envelope end";
        return 0;
    }
};

QByteArray Form(const Bytes& chunks, const char* type = "LXOB")
{
    Bytes form;
    // The FORM size counts the four bytes of the type but not the eight before it. With Version(1)
    // that is 22 + 4 = 26 in a file of 34 bytes.
    form.Raw("FORM").U4(std::uint32_t(chunks.data.size() + 4)).Raw(type).Raw(chunks.data);
    return form.data;
}

// Returns a fresh object, so a test can append more chunks to the call itself. The VRSN stands
// first in the file because the layout of the ENVL chunks after it depends on the version.
Bytes Version(std::uint32_t version)
{
    return Bytes().Chunk("VRSN", Bytes().U4(version).U4(1).S0("test"));
}

class LxoReaderTest : public LxoReadBackTest
{
protected:
    QByteArray Path(const QByteArray& bytes)
    {
        // Each call truncates and rewrites the same file. The local QFile closes on return, so the
        // bytes are written out before a reader opens the path.
        const QString path = folder.filePath(QStringLiteral("read.lxo"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QFile::encodeName(path);
    }
    std::uint32_t Read(const QByteArray& bytes, QList<QByteArray>& events, std::uint32_t stopAt = 0)
    {
        Recorder reader(Path(bytes));
        reader.stopAt = stopAt;
        const std::uint32_t result = reader.ReadFile();
        events = reader.events;
        return result;
    }
};

TEST_F(LxoReaderTest, ItemsOurWritersMakeReadBackElementByElement)
{
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("scene.lxo")));
    std::uint32_t fps = 0;
    QByteArray type;
    QByteArray blend;
    {
        LxoWriter writer(path);
        EXPECT_EQ(LxoFileChunk(writer).Write(), 0u);
        EXPECT_EQ(LxoVersionChunk(writer).Write(), 0u);
        EXPECT_EQ(LxoChannelNamesChunk(writer).Write(), 0u);
        EXPECT_EQ(LxoSceneItemChunk(writer).WriteSceneItem(), 0u);
        EXPECT_EQ(LxoTranslationItemChunk(writer).WriteTranslation(1, 2, {1, 2, 3}, "Camera"), 0u);
        EXPECT_EQ(LxoSurfaceItemChunk(writer).WriteSurfaceItem(1, 2, 0), 0u);
        LxoEnvelopeChunk envelope(writer);
        // The key is passed as a finished sub-chunk. The 7 comes back as the type in ENVL 1 type
        // 7, and the body as KEY 1 0.5.
        EXPECT_EQ(envelope.WriteEnvelope(7, 0, Bytes().Sub("KEY ", Bytes().F4(1.f).F4(0.5f)).data), 0u);
        EXPECT_EQ(LxoSceneItemChunk(writer).WriteSceneItem(), 0u);
        // The indices come from the writer's own table, so the expected lines hold however the
        // channel names are ordered. They must be fetched while the writer exists.
        fps = writer.FindChannelIndex("fps");
        type = QByteArray::number(writer.FindChannelIndex("type"));
        blend = QByteArray::number(writer.FindChannelIndex("blend"));
        writer.Close();
    }
    Recorder reader(path);
    // The default of 0 would stop the reading at a CHAN of index 0, so stopAt is moved to a number
    // that no channel of this file uses.
    reader.stopAt = 0xFFFF;
    ASSERT_EQ(reader.ReadFile(), 0u);
    EXPECT_EQ(reader.FileVersion(), 2u);
    const QList<QByteArray>& events = reader.events;
    ASSERT_GE(events.size(), 24);
    EXPECT_EQ(events[0].toStdString(), "VRSN 2 1 LXO from Velira Ruzivodi");
    EXPECT_EQ(events[1].toStdString(), "ITEM scene '' 1");
    EXPECT_EQ(events[8].toStdString(), "CHAN " + std::to_string(fps) + " type 2 env 0 = 24f");
    // The slice starts with the end of the first scene item, at position 10, and runs to the ENVL
    // line at 21. It holds the items with ids 2 and 3; the scene after the envelope then gets 4,
    // so an envelope uses up no item id.
    EXPECT_EQ(Joined(events.mid(10, 12)),
              Joined({"end", "ITEM translation 'CameraTranslation' 2", "LINK xfrmCore 1 2",
                      "CHAN " + type + " type 3 env 0 = \"core\"", "CHNV pos 2 3 X 1f Y 2f Z 3f",
                      "CHAN " + blend + " type 2 env 0 = 1f", "end", "ITEM triSurf 'StaticMesh 3' 3",
                      "LAYR 1 5 c8c8c8ff", "LINK parent 2 0", "end", "ENVL 1 type 7"}));
    EXPECT_EQ(Joined(events.mid(22, 3)), Joined({"KEY 1 0.5", "envelope end", "ITEM scene '' 4"}))
        << "an envelope of version 2 carries its type; reading goes on after it";

    // Skipped items leave the other chunks to be read.
    Recorder skipping(path);
    // The same file is read again. The ITEM lines, their channels and their end lines are gone,
    // while VRSN and ENVL stay, and ReadFile still answers 0.
    skipping.skipItems = true;
    ASSERT_EQ(skipping.ReadFile(), 0u);
    EXPECT_EQ(Joined(skipping.events),
              Joined({"VRSN 2 1 LXO from Velira Ruzivodi", "ENVL 1 type 7", "KEY 1 0.5", "envelope end"}));
}

TEST_F(LxoReaderTest, ChunkFramingAndValueTypes)
{
    QList<QByteArray> events;
    EXPECT_EQ(Read(Form(Version(2), "ABCD"), events), 0u) << "any form type";
    EXPECT_EQ(Joined(events), Joined({"VRSN 2 1 test"}));

    // A CHAN of type 0x12 has an envelope index before its float; type 5 is no value type.
    const Bytes item = Bytes()
                           .S0("mesh")
                           .S0("a")
                           .U4(3)
                           .Sub("CHAN", Bytes().U2(4).U2(0x12).U2(9).F4(0.25f))
                           .Sub("CHAN", Bytes().U2(5).U2(0x21).U4(42))
                           .Sub("CHAN", Bytes().U2(0xFF00).U2(0x5A5A).U2(3).S0("x"))
                           .Sub("ZZZZ", Bytes().U4(1))
                           .Sub("CHAN", Bytes().U2(6).U2(5).U4(1));
    // Reading fails at the last CHAN, so that one leaves no line and the item gets no end. Bit
    // 0x10 announces the envelope index: 0x12 is followed by 9 and then the float, while 0x21 has
    // none and reports 0.
    EXPECT_EQ(Read(Form(Version(1).Chunk("ITEM", item)), events), LxoReader::kBadType);
    EXPECT_EQ(Joined(events), Joined({"VRSN 1 1 test", "ITEM mesh 'a' 3", "CHAN 4 type 18 env 9 = 0.25f",
                                      "CHAN 5 type 33 env 0 = 42", "CHAN 23130 type 3 env 0 = \"x\"", "other ZZZZ"}))
        << "a four-byte index keeps its low 24 bits; an unknown sub-chunk is passed over";

    // A callback's answer stops the reading and is its result.
    EXPECT_EQ(Read(Form(Version(1).Chunk("ITEM", item)), events, 5), 0x80000042u);
    EXPECT_EQ(events.back().toStdString(), "CHAN 5 type 33 env 0 = 42");
}

TEST_F(LxoReaderTest, StringsAtAndBeyondTheirBuffersAndOptionalFields)
{
    // With its closing zero this fills 512 bytes. The 700 letters below are cut to 511, and the
    // other 189 must still be read past, or the name would start in the middle of the type.
    const QByteArray exact(511, 't');
    const QByteArray longer(700, 'u');
    const Bytes items = Bytes()
                            .Chunk("ITEM", Bytes().S0(exact).S0("first").U4(1))
                            .Chunk("ITEM", Bytes()
                                               .S0(longer)
                                               .S0(QByteArray(1500, 'n'))
                                               .U4(2)
                                               .Sub("GRAD", Bytes().S0("value").U2(3))
                                               .Sub("GRAD", Bytes().S0("value").U2(3).U4(8).S0("in"))
                                               .Sub("GRAD", Bytes().S0("value").U2(3).U4(8).S0("in").S0("out")));
    QList<QByteArray> events;
    ASSERT_EQ(Read(Form(items), events), 0u);
    ASSERT_EQ(events.size(), 7);
    EXPECT_EQ(events[0].toStdString(), "ITEM " + exact.toStdString() + " 'first' 1") << "511 bytes fit";
    EXPECT_EQ(events[2].toStdString(), "ITEM " + longer.left(511).toStdString() + " '" + std::string(1023, 'n') + "' 2")
        << "longer texts are cut and read past whole";
    // The three bodies are 8, 16 and 20 bytes long with the same start, so the size decides which
    // fields exist. A missing value is reported as 0 and a missing text as null.
    EXPECT_EQ(Joined(events.mid(3)),
              Joined({"GRAD value 3 0 (none) (none)", "GRAD value 3 8 in (none)", "GRAD value 3 8 in out", "end"}));
}

TEST_F(LxoReaderTest, EnvelopesFollowTheFileVersion)
{
    const Bytes body = Bytes().U2(4).U4(6).Sub("PRE ", Bytes().U2(1)).Sub("POST", Bytes().U2(2));
    QList<QByteArray> events;
    ASSERT_EQ(Read(Form(Version(2).Chunk("ENVL", body)), events), 0u);
    EXPECT_EQ(Joined(events), Joined({"VRSN 2 1 test", "ENVL 4 type 6", "PRE 1", "POST2", "envelope end"}));
    // Version 1 has no type: the same bytes read the type's bytes as the first sub-chunk.
    const Bytes old = Bytes().U2(4).Sub("PRE ", Bytes().U2(1));
    // A type of 0 is reported in place of the one that the file does not hold.
    ASSERT_EQ(Read(Form(Version(1).Chunk("ENVL", old)), events), 0u);
    EXPECT_EQ(Joined(events), Joined({"VRSN 1 1 test", "ENVL 4 type 0", "PRE 1", "envelope end"}));
}

TEST_F(LxoReaderTest, CutAndOverclaimingFilesStopSafely)
{
    QList<QByteArray> events;
    // The FORM header takes 12 bytes, the chunk header 8 and the body 14, which makes 34. Cutting
    // 16 leaves 18, two bytes into the size field; cutting 8 leaves 26, halfway through the second
    // number of the body.
    const QByteArray whole = Form(Version(1));
    const struct
    {
        const char* what;
        QByteArray bytes;
        // What ReadFile must answer. Running out of bytes exactly between two chunks is a normal
        // end and gives 0.
        std::uint32_t result;
    } cases[] = {
        {"cut inside a size", whole.left(whole.size() - 16), LxoReader::kReadFailed},
        {"cut where a chunk would begin", whole, 0},
        {"cut inside a value", whole.left(whole.size() - 8), LxoReader::kReadFailed},
        {"a chunk larger than the file", Form(Bytes().Raw("ITEM").U4(0x7FFFFFF0u).S0("x")), LxoReader::kReadFailed},
        {"a package larger than the file",
         Form(Bytes().Chunk("ITEM", Bytes().S0("t").S0("n").U4(1).Sub("PAKG", Bytes().S0("p").U4(0x7FFFFFF0u)))),
         LxoReader::kReadFailed},
        {"a string running past its chunk", Form(Bytes().Chunk("VRSN", Bytes().U4(1).U4(1).Raw("abcd")).Raw("efgh")),
         LxoReader::kReadFailed},
        {"a sub-chunk claiming more than its item",
         Form(Bytes()
                  .Chunk("ITEM", Bytes().S0("t").S0("n").U4(1).Raw("UNIQ").U2(400).S0("u"))
                  .Chunk("ITEM", Bytes().S0("next").S0("").U4(2))),
         0},
    };
    // Read replaces events on each pass, so the check after the loop sees the last case. The
    // over-long sub-chunk must therefore stay at the end of the table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.bytes, events), c.result);
    }
    // UNIQ claims 400 bytes where 2 remain in its item. Skipping all 400 would swallow the next
    // ITEM, whose lines show that reading resumed at the right place.
    EXPECT_EQ(Joined(events), Joined({"ITEM t 'n' 1", "UNIQ u", "end", "ITEM next '' 2", "end"}))
        << "the over-long sub-chunk is passed over only to its item's end";

    // The message is printed by the constructor, so capturing has to begin before the object is
    // made.
    testing::internal::CaptureStdout();
    LxoReader none(QFile::encodeName(folder.filePath(QStringLiteral("missing.lxo"))));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error reading LXO file <" +
                  QFile::encodeName(folder.filePath(QStringLiteral("missing.lxo"))).toStdString() + ">\n");
    EXPECT_EQ(none.ReadFile(), LxoReader::kNoFile);
}

} // namespace lxo_reader_test
