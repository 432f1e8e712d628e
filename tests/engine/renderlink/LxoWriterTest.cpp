// The LXO byte layer: the value encodings, chunk and sub-chunk framing with patched sizes, item ids,
// the channel-name and tag chunks, the FORM size written on closing, and a writer without a file.
#include "engine/renderlink/LxoWriter.h"
#include "platform/ReplacingFile.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <functional>

using namespace Velira;

namespace lxo_writer_test {

class LxoWriterTest : public ::testing::Test
{
protected:
    // One path for the whole test, so a second scene replaces the first; the last test relies on
    // that.
    QByteArray Path() const { return QFile::encodeName(folder.filePath(QStringLiteral("scene.lxo"))); }
    // Runs the callback on a new writer and returns the bytes of the finished file. Close must
    // come before the read, because the FORM size is filled in on closing.
    QByteArray Written(const std::function<void(LxoWriter&)>& write)
    {
        LxoWriter writer(Path());
        EXPECT_TRUE(writer.HasFile());
        write(writer);
        writer.Close();
        QFile file(QFile::decodeName(Path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // googletest makes a new fixture for each test, so the folder starts out empty and is removed
    // with the fixture.
    QTemporaryDir folder;
};

TEST_F(LxoWriterTest, ValuesAreBigEndianAndStringsEven)
{
    struct Case
    {
        const char* what;
        std::function<std::uint32_t(LxoWriter&)> write;
        QByteArray bytes;
    };
    // S0 appends a zero and pads to an even length: "ab" takes 2 + 1 + 1 bytes, "abc" 3 + 1. VX
    // uses two bytes below 0xFF00 and from there four with 0xFF in front, so 0x12345 is ff012345.
    // Expected arrays with zeros in them pass their length, as the constructor would otherwise
    // stop at the first zero.
    const std::vector<Case> cases = {
        {"S0 ab", [](LxoWriter& w) { return w.WriteS0("ab"); }, QByteArray("ab\0\0", 4)},
        {"S0 abc", [](LxoWriter& w) { return w.WriteS0("abc"); }, QByteArray("abc\0", 4)},
        {"S0 empty", [](LxoWriter& w) { return w.WriteS0(""); }, QByteArray("\0\0", 2)},
        {"VX FEFF", [](LxoWriter& w) { return w.WriteVX(0xFEFF); }, QByteArray::fromHex("feff")},
        {"VX FF00", [](LxoWriter& w) { return w.WriteVX(0xFF00); }, QByteArray::fromHex("ff00ff00")},
        {"VX 12345", [](LxoWriter& w) { return w.WriteVX(0x12345); }, QByteArray::fromHex("ff012345")},
        {"U2 low bits", [](LxoWriter& w) { return w.WriteU2(0x12345678); }, QByteArray::fromHex("5678")},
        {"U4 negative", [](LxoWriter& w) { return w.WriteU4(std::uint32_t(-2)); }, QByteArray::fromHex("fffffffe")},
        {"F4 one", [](LxoWriter& w) { return w.WriteF4(1.f); }, QByteArray::fromHex("3f800000")},
        {"ID4", [](LxoWriter& w) { return w.WriteID4("ITEM"); }, QByteArray::fromHex("4954454d")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t result = 1;
        const QByteArray bytes = Written([&](LxoWriter& w) { result = c.write(w); });
        EXPECT_EQ(result, LxoWriter::kOk);
        EXPECT_EQ(bytes.toHex(), c.bytes.toHex());
    }
    LxoWriter writer(Path());
    EXPECT_EQ(writer.WriteVX(LxoWriter::kIndexLimit), LxoWriter::kBadArgument) << "an index needs below 24 bits";
}

TEST_F(LxoWriterTest, ChunksAreFramedAndTheFormSizedOnClosing)
{
    std::uint32_t itemId = 0;
    std::uint32_t counterAfter = 0;
    const QByteArray bytes = Written([&](LxoWriter& w) {
        // A failed ASSERT in here leaves just the lambda, so the checks after Written still run.
        ASSERT_EQ(w.BeginChunk("FORM"), LxoWriter::kOk);
        w.WriteID4("LXOB");
        // The FORM chunk is ended right after its type, yet the scene goes on inside it: closing
        // the file sets its size to cover the rest.
        ASSERT_EQ(w.EndChunk(), LxoWriter::kOk);
        w.BeginChunk("EMPT");
        w.EndChunk();
        w.BeginChunk("ITEM");
        ASSERT_EQ(w.WriteItemHeader("mesh", "Body", 0), LxoWriter::kOk);
        itemId = w.itemCounter;
        // Two headers in one chunk to compare their ids: 0 asks for the next id, while 40 is used
        // as given.
        w.WriteItemHeader("camera", "Cam", 40);
        counterAfter = w.itemCounter;
        w.BeginSubChunk("CHNL");
        w.WriteU2(w.FindChannelIndex("diffCol.R"));
        w.WriteF4(0.5f);
        ASSERT_EQ(w.EndSubChunk(), LxoWriter::kOk);
        w.EndChunk();
    });
    EXPECT_EQ(itemId, 1u) << "ids start at 1";
    EXPECT_EQ(counterAfter, 1u) << "an explicit id leaves the counter";
    // FORM, size, LXOB; then the empty chunk; then the item.
    ASSERT_GE(bytes.size(), 20);
    EXPECT_EQ(bytes.left(4), "FORM");
    // A size leaves out the 8 bytes of id and size in front. The ITEM body is 44 bytes, so the
    // file has 12 + 8 + 8 + 44 = 72 and the FORM size is 64.
    EXPECT_EQ(bytes.mid(4, 4).toHex(), QByteArray::number(bytes.size() - 8, 16).rightJustified(8, '0'));
    EXPECT_EQ(bytes.mid(8, 4), "LXOB");
    EXPECT_EQ(bytes.mid(12, 8).toHex(), QByteArray("EMPT\0\0\0\0", 8).toHex());
    const QByteArray item = bytes.mid(20);
    // Chunk sizes take four bytes, sub-chunk sizes two: CHNL is followed by 0006, then channel 46
    // as 002e and 0.5 as 3f000000.
    const QByteArray body = QByteArray("mesh\0\0Body\0\0", 12) + QByteArray::fromHex("00000001") +
                            QByteArray("camera\0\0Cam\0", 12) + QByteArray::fromHex("00000028") + "CHNL" +
                            QByteArray::fromHex("0006") + QByteArray::fromHex("002e3f000000");
    EXPECT_EQ(item.left(4), "ITEM");
    EXPECT_EQ(item.mid(4, 4).toHex(), QByteArray::number(body.size(), 16).rightJustified(8, '0'));
    EXPECT_EQ(item.mid(8).toHex(), body.toHex());
}

TEST_F(LxoWriterTest, ChannelNamesAndTags)
{
    LxoWriter probe(Path());
    EXPECT_EQ(probe.FindChannelIndex("aa"), 1);
    EXPECT_EQ(probe.FindChannelIndex("diffCol.R"), 46);
    EXPECT_EQ(probe.FindChannelIndex("projType"), 131);
    EXPECT_EQ(probe.FindChannelIndex("yOffset"), 208);
    // 0 is the index of "unknown", the first name in the list, and also the answer for a name that
    // is not found.
    EXPECT_EQ(probe.FindChannelIndex("diffcol.r"), 0) << "names are matched with their case";

    const QByteArray bytes = Written([](LxoWriter& w) {
        w.BeginChunk("CHNM");
        ASSERT_EQ(w.WriteChannelNames(), LxoWriter::kOk);
        w.EndChunk();
        w.BeginChunk("TAGS");
        ASSERT_EQ(w.WriteTags(), LxoWriter::kOk);
        w.EndChunk();
    });
    ASSERT_GT(bytes.size(), 24);
    EXPECT_EQ(bytes.mid(8, 4).toHex(), QByteArray::fromHex("000000d1").toHex()) << "209 names";
    EXPECT_EQ(bytes.mid(12, 10), QByteArray("unknown\0aa", 10));
    // Searches from the end, since the long list of channel names comes before this chunk.
    const qsizetype tags = bytes.lastIndexOf("TAGS");
    ASSERT_GT(tags, 0);
    // The literal is split after \x08 because a hex escape takes in the hex digits that follow it,
    // and "default" begins with four of them.
    EXPECT_EQ(bytes.mid(tags).toHex(), QByteArray("TAGS\0\0\0\x08"
                                                  "default\0",
                                                  16)
                                           .toHex());
}

TEST_F(LxoWriterTest, AWriterWithoutAFileFailsEveryWrite)
{
    // The folder "missing" does not exist, so the file cannot be created.
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("missing/scene.lxo")));
    testing::internal::CaptureStderr();
    LxoWriter writer(path);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "Error creating LXO file <" + path.toStdString() + ">\n");
    EXPECT_FALSE(writer.HasFile());
    EXPECT_EQ(writer.BeginChunk("FORM"), LxoWriter::kWriteFailed);
    EXPECT_EQ(writer.WriteItemHeader("mesh", "Body", 0), LxoWriter::kWriteFailed);
    writer.Close();
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path)));
}

// A scene the disk refuses (part-way, at the flush or at the rename) leaves the scene written before
// byte for byte, and so does one its writer gives up on; Close says why.
TEST_F(LxoWriterTest, ARefusedOrAbandonedSceneKeepsTheSceneThatWasThere)
{
    using Step = ReplacingFile::Fault::Step;
    // Ignores the write results, so a failure part-way has to be reported by Close. FORM, its
    // size, LXOB and 200 floats make 812 bytes.
    const auto form = [](LxoWriter& w) {
        w.BeginChunk("FORM");
        w.WriteID4("LXOB");
        for (int i = 0; i < 200; ++i)
            w.WriteF4(float(i));
        w.EndChunk();
    };
    const QByteArray before = Written(form);
    ASSERT_FALSE(before.isEmpty());
    QFile file(QFile::decodeName(Path()));
    for (const Step step : {Step::Write, Step::Close, Step::Replace}) {
        SCOPED_TRACE(int(step));
        // Declared before the writer and so destroyed after it: the fault stays in force while the
        // writer is torn down and is gone before the next round.
        const ReplacingFile::ScopedWriteFault fault({step, 100, ENOSPC, QStringLiteral("scene.lxo"), 0});
        LxoWriter writer(Path());
        form(writer);
        EXPECT_FALSE(writer.Close());
        EXPECT_TRUE(writer.Error().endsWith(QStringLiteral(": No space left on device")))
            << writer.Error().toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        // Needed for the next round, since QFile refuses to open a file that is already open.
        file.close();
    }
    {
        LxoWriter abandoned(Path());
        abandoned.BeginChunk("FORM");
        abandoned.Discard();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Hidden files are listed too, so a temporary file left by a failed or abandoned writer would
    // show up here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("scene.lxo")});
}

} // namespace lxo_writer_test
