// The placement block of buttons and buttonholes in garment files: what it writes, what reading it
// back gives, the angle of older files, and damaged blocks refused.
#include "engine/cloth/trim/ButtonBase.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/TestEditorPieces.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <cstring>
#include <memory>

using namespace Velira;

namespace button_placement_block_test {

struct BlockFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using BlockFile = std::unique_ptr<std::FILE, BlockFileCloser>;

class BlockItem : public ButtonBase
{};

QByteArray WrittenBlock(const ButtonBase& item)
{
    BlockFile stream(std::tmpfile());
    item.WritePlacements(stream.get());
    std::fflush(stream.get());
    const long size = std::ftell(stream.get());
    std::rewind(stream.get());
    QByteArray bytes(size, '\0');
    EXPECT_EQ(std::fread(bytes.data(), 1, static_cast<std::size_t>(size), stream.get()),
              static_cast<std::size_t>(size));
    return bytes;
}

BlockFile BlockStream(const QByteArray& bytes)
{
    BlockFile stream(std::tmpfile());
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream.get());
    std::rewind(stream.get());
    return stream;
}

ButtonPlacementPoint RecordOn(Pattern& pattern, qint32 triangle, qint32 side)
{
    ButtonPlacementPoint placement;
    placement.point.pattern = &pattern;
    placement.point.position = vec2(4.f, -2.5f);
    placement.point.triangleIndex = triangle;
    placement.point.weights = vec3(0.2f, 0.3f, 0.5f);
    placement.side = side;
    return placement;
}

// A button with three records: two on a pattern of the editor (the second on the back side, and
// selected) and, between them, one on a pattern that has left the editor.
struct BlockGarment
{
    BlockGarment()
    {
        shown.patternIndex = 1;
        gone.patternIndex = 4;
        pieces.pieces = {&shown};
        item.note = QStringLiteral("top button");
        item.fastened = true;
        item.followsFasteningUndo = false;
        item.angle = 33.f;
        item.placements = {RecordOn(shown, 7, 0), RecordOn(gone, 2, 0), RecordOn(shown, 9, 1)};
        item.placements[2].selected = true;
    }
    Pattern shown;
    Pattern gone;
    VeliraTest::TestEditorPieces pieces;
    BlockItem item;
};

} // namespace button_placement_block_test

using namespace button_placement_block_test;

// The block holds the note, the two flags, the angle and the live records only; read back with a
// pattern base it gives them in order, moved by the base, with their sides and none selected.
TEST(ButtonPlacementBlock, WritesTheLiveRecordsAndReadsThemBack)
{
    BlockGarment garment;
    const QByteArray bytes = WrittenBlock(garment.item);
    const int head = 4 + 10 + 1 + 1 + 4 + 4; // note, fastened, follows undo, angle, count
    ASSERT_EQ(bytes.size(), head + 2 * ButtonPlacementPoint::kRecordSize) << "the record off the editor is left out";

    BlockItem read;
    read.placements = {ButtonPlacementPoint()};
    BlockFile stream = BlockStream(bytes);
    ASSERT_TRUE(read.ReadPlacements(stream.get(), 265, 3));
    EXPECT_EQ(std::ftell(stream.get()), bytes.size()) << "reads the whole block";
    EXPECT_EQ(read.note, QStringLiteral("top button"));
    EXPECT_TRUE(read.fastened);
    EXPECT_FALSE(read.followsFasteningUndo);
    EXPECT_EQ(read.angle, 33.f);
    ASSERT_EQ(read.placements.size(), 2u);
    const struct
    {
        qint32 triangle;
        qint32 side;
    } expected[] = {{7, 0}, {9, 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ButtonPlacementPoint& p = read.placements[i];
        EXPECT_EQ(p.point.pattern, nullptr) << "found later from the index";
        EXPECT_EQ(p.point.patternIndex, 1 + 3);
        EXPECT_EQ(p.point.triangleIndex, expected[i].triangle);
        EXPECT_EQ(p.side, expected[i].side);
        EXPECT_EQ(p.point.position.x, 4.f);
        EXPECT_EQ(p.point.weights.z, 0.5f);
        EXPECT_TRUE(p.inUse);
        EXPECT_FALSE(p.selected);
    }

    // Given their pattern again, the records write the same block.
    for (ButtonPlacementPoint& p : read.placements)
        p.point.pattern = &garment.shown;
    EXPECT_EQ(WrittenBlock(read), bytes);
}

// Files before version 245 have no angle in the block: it keeps its value and the records follow
// the flags.
TEST(ButtonPlacementBlock, OlderFilesHaveNoAngle)
{
    BlockGarment garment;
    QByteArray bytes = WrittenBlock(garment.item);
    const int angleAt = 4 + 10 + 1 + 1;
    bytes.remove(angleAt, 4);
    BlockItem read;
    BlockFile stream = BlockStream(bytes);
    ASSERT_TRUE(read.ReadPlacements(stream.get(), 244, 0));
    EXPECT_EQ(read.angle, 0.f);
    ASSERT_EQ(read.placements.size(), 2u);
    EXPECT_EQ(read.placements[1].point.triangleIndex, 9);
}

// A damaged block is refused and the item keeps what it had: a count below zero, a count the bytes
// left cannot hold, a record cut short, a note longer than the block.
TEST(ButtonPlacementBlock, DamagedBlocksAreRefused)
{
    BlockGarment garment;
    const QByteArray bytes = WrittenBlock(garment.item);
    const int countAt = 4 + 10 + 1 + 1 + 4;
    const auto withCount = [&](qint32 count) {
        QByteArray changed = bytes;
        std::memcpy(changed.data() + countAt, &count, 4);
        return changed;
    };
    QByteArray longNote = bytes;
    const qint32 noteLength = 1 << 30;
    std::memcpy(longNote.data(), &noteLength, 4);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"negative count", withCount(-1)},     {"count beyond the bytes", withCount(3)},
        {"huge count", withCount(0x7fffffff)}, {"record cut short", bytes.left(bytes.size() - 1)},
        {"note beyond the bytes", longNote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlockItem read;
        read.angle = 12.f;
        read.placements = {ButtonPlacementPoint()};
        read.placements[0].side = 1;
        BlockFile stream = BlockStream(c.bytes);
        EXPECT_FALSE(read.ReadPlacements(stream.get(), 265, 0));
        EXPECT_EQ(read.angle, 12.f);
        ASSERT_EQ(read.placements.size(), 1u);
        EXPECT_EQ(read.placements[0].side, 1);
        EXPECT_TRUE(read.note.isEmpty());
    }
}
