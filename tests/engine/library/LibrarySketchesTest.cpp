// The library's sketch editors: which one is current after deleting and reading, the edit mode,
// and the sketch block of the garment stream.
#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/shape/Transformer2D.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace library_sketches_test {

// A unique_ptr does not call its deleter for a null pointer, so a stream that failed to open never
// reaches fclose.
struct SketchBlockStreamCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using SketchBlockStream = std::unique_ptr<FILE, SketchBlockStreamCloser>;

// A sketch editor that records what the library asks of it; its record is its tag.
class FakeSketchEditor : public Transformer2D, public ISketchEditor
{
public:
    explicit FakeSketchEditor(qint32 sketchTag, int mode = 0) : tag(sketchTag), editMode(mode) {}
    Transformer2D& GetNode() override { return *this; }
    void ResetInteraction() override { ++resets; }
    void SetEditMode(int mode) override { editMode = mode; }
    int GetEditMode() const override { return editMode; }
    void DeselectItems() override { ++itemDeselections; }
    void HideComments() override { ++commentHides; }
    // The record is the bare four-byte tag. Block builds records of this size and ReadFake reads
    // them back, so the three must change together.
    void Write(FILE* file) const override { BinaryRecord::Write(file, tag); }

    qint32 tag;
    int editMode;
    int resets = 0;
    int itemDeselections = 0;
    int commentHides = 0;
};

class SketchFrame : public MainFrameBase
{
public:
    void UpdateSketchThumbnail() override { ++thumbnailUpdates; }
    void UnselectAllSketches() override { ++unselects; }
    int thumbnailUpdates = 0;
    int unselects = 0;
};

class SketchEditors : public ::testing::Test
{
protected:
    // Members are built before this body runs, so designNode and both service slots are ready when
    // the library gets the node's address.
    SketchEditors() { Library::SetSketchDesignNode(&designNode); }
    // The library's state is static and outlives the test. This body runs before the members are
    // destroyed, so the library drops the editors while their parent node and the frame still
    // exist. Clearing comes before the node is unset because it also takes the editors off that
    // node.
    ~SketchEditors() override
    {
        Library::ClearSketches();
        Library::SetSketchDesignNode(nullptr);
        Library::SetEditMode(25);
    }

    // Appends editors tagged first.. under the design node; the last one becomes current.
    void AddEditors(std::initializer_list<qint32> tags)
    {
        for (const qint32 tag : tags) {
            ISketchEditor* editor = Library::AddSketchEditor(std::make_unique<FakeSketchEditor>(tag));
            designNode.AddChild(&editor->GetNode());
            // Each editor becomes current in turn, so the calls counted by the fakes and the frame
            // are already above zero after this loop. Tests that check a change take a baseline
            // first.
            Library::SetCurrentSketchEditor(editor);
        }
    }
    static FakeSketchEditor& At(std::size_t index)
    {
        // A bad index throws from at() and an editor of another type throws from the cast, so a
        // wrong assumption fails the test instead of reading stray memory.
        return dynamic_cast<FakeSketchEditor&>(*Library::SketchEditors().at(index));
    }
    static std::vector<qint32> Tags()
    {
        std::vector<qint32> tags;
        for (const auto& editor : Library::SketchEditors())
            tags.push_back(dynamic_cast<FakeSketchEditor&>(*editor).tag);
        return tags;
    }
    // Gives -1 when no editor is current, so no test editor may use -1 as its tag.
    static qint32 CurrentTag()
    {
        const ISketchEditor* current = Library::GetCurrent2DEditor();
        return current == nullptr ? -1 : dynamic_cast<const FakeSketchEditor&>(*current).tag;
    }
    // Builds the expected block by hand: count, one tag per sketch, then the current position,
    // each as four bytes in host order. Block({1, 2}, 0) is 16 bytes, with the tags at offsets 4
    // and 8 and the position at 12.
    static QByteArray Block(std::initializer_list<qint32> tags, qint32 current)
    {
        QByteArray bytes;
        auto put = [&bytes](qint32 value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
        put(qint32(tags.size()));
        for (const qint32 tag : tags)
            put(tag);
        put(current);
        return bytes;
    }
    // The bytes are taken by value because fmemopen wants a writable buffer and reads from it in
    // place. As a parameter, the array outlives the local stream.
    static bool Read(QByteArray bytes, bool merge)
    {
        SketchBlockStream stream(fmemopen(bytes.data(), std::size_t(bytes.size()), "rb"));
        return Library::ReadSketches(stream.get(), 77, nullptr, merge);
    }

    // Reads what FakeSketchEditor::Write wrote and returns null when the record is cut short. It
    // keeps the mode it is handed, so a test can see which mode the library passes.
    static std::unique_ptr<ISketchEditor> ReadFake(FILE* file, unsigned int, Camera*, int mode)
    {
        qint32 tag = 0;
        return BinaryRecord::Read(file, tag) ? std::make_unique<FakeSketchEditor>(tag, mode) : nullptr;
    }

    Transformer2D designNode;
    SketchFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    ScopedService<SketchEditorReader> readerSlot{&ReadFake};
};

} // namespace library_sketches_test

using namespace library_sketches_test;

// The last editor is current before each deletion, so the first two three-editor cases delete one
// that is not current and still move the choice. Deleting position 1 of {1, 2, 3} leaves {1, 3},
// and position 1 is now tag 3.
TEST_F(SketchEditors, DeletingChoosesTheEditorAtTheSamePositionOrTheNewLast)
{
    struct Case
    {
        const char* what;
        std::initializer_list<qint32> tags;
        // This is a position in the list, while current below is a tag, or -1 for none.
        std::size_t deleted;
        qint32 current;
    };
    const Case cases[] = {
        {"the only editor", {1}, 0, -1},
        {"the first of three", {1, 2, 3}, 0, 2},
        {"the middle of three", {1, 2, 3}, 1, 3},
        {"the last of three", {1, 2, 3}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Library::ClearSketches();
        AddEditors(c.tags);
        ISketchEditor* deleted = Library::SketchEditors()[c.deleted].get();
        Library::DeleteSketchEditor(deleted);
        EXPECT_EQ(CurrentTag(), c.current);
        EXPECT_EQ(designNode.children.size(), c.tags.size() - 1) << "its node leaves the design node";
        for (std::size_t i = 0; i < Library::SketchEditors().size(); ++i)
            EXPECT_EQ(At(i).IsSelected(), At(i).tag == c.current) << "only the current node is selected";
    }
    // The last case left tags 1 and 2, hence the size of 2 below. This editor lives on the stack,
    // so the library must not take it for one of its own.
    FakeSketchEditor stranger(9);
    Library::DeleteSketchEditor(&stranger);
    EXPECT_EQ(Library::SketchEditors().size(), 2u) << "an editor that is not listed is left alone";
}

TEST_F(SketchEditors, ChangingTheCurrentEditorHidesTheOldOnesCommentsAndDeselectsTheOthers)
{
    AddEditors({1, 2, 3});
    const int thumbnails = frame.thumbnailUpdates;
    const int hides = At(2).commentHides;
    Library::SetCurrentSketchEditor(&At(0));
    EXPECT_EQ(CurrentTag(), 1);
    EXPECT_EQ(frame.thumbnailUpdates, thumbnails + 1);
    EXPECT_EQ(At(2).commentHides, hides + 1);
    EXPECT_TRUE(At(0).IsSelected());
    EXPECT_FALSE(At(2).IsSelected());

    Library::SetCurrentSketchEditor(&At(0));
    EXPECT_EQ(frame.thumbnailUpdates, thumbnails + 1) << "making the current editor current again refreshes nothing";

    Library::SetEditMode(7);
    // Every editor gets the mode, current or not. A reset count of exactly 1 also shows that
    // adding and switching editors reset nothing.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(At(i).editMode, 7);
        EXPECT_EQ(At(i).resets, 1);
    }
    EXPECT_EQ(Library::GetState().sketchEditMode, 7);

    Library::DeselectSketchEditors();
    EXPECT_EQ(Library::GetCurrent2DEditor(), nullptr);
    EXPECT_FALSE(At(0).IsSelected());
}

// A block's current position counts from the block's own first sketch. With three editors present,
// position 1 of {4, 5} becomes index 3 + 1 = 4, which is tag 5.
TEST_F(SketchEditors, TheBlockRoundTripsAndMergedPositionsFollowThePresentEditors)
{
    AddEditors({1, 2, 3});
    Library::DeselectSketchEditors();
    SketchBlockStream stream(std::tmpfile());
    Library::WriteSketches(stream.get());
    std::rewind(stream.get());
    // The buffer is larger than the 20 bytes expected for three sketches, so surplus output would
    // show up in the comparison once it is cut to the length read.
    QByteArray written(64, '\0');
    written.resize(qsizetype(std::fread(written.data(), 1, std::size_t(written.size()), stream.get())));
    EXPECT_EQ(written, Block({1, 2, 3}, -1)) << "no current editor is written as -1";

    Library::SetCurrentSketchEditor(&At(1));
    Library::SetEditMode(5);
    ASSERT_TRUE(Read(Block({4, 5}, 1), true));
    EXPECT_EQ(Tags(), (std::vector<qint32>{1, 2, 3, 4, 5}));
    EXPECT_EQ(CurrentTag(), 5) << "the fifth sketch";
    EXPECT_TRUE(At(4).IsSelected());
    EXPECT_FALSE(At(3).IsSelected());
    EXPECT_EQ(At(3).editMode, 5) << "read editors start in the library's edit mode";
    EXPECT_EQ(designNode.children.size(), 5u);
    // The count runs from the start of the test, so it includes the deselection made before
    // writing.
    EXPECT_EQ(frame.unselects, 1);

    ASSERT_TRUE(Read(Block({}, -1), true));
    EXPECT_EQ(CurrentTag(), 5) << "merging an empty block keeps the current editor";

    ASSERT_TRUE(Read(Block({6, 7}, -1), false));
    EXPECT_EQ(Tags(), (std::vector<qint32>{6, 7}));
    EXPECT_EQ(Library::GetCurrent2DEditor(), nullptr);
    EXPECT_EQ(designNode.children.size(), 2u) << "opening replaces the sketches";
}

TEST_F(SketchEditors, DamagedBlocksAreRefusedAsCorrupted)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // The first two cases overwrite the count, with 268435455 and -2 on a little-endian machine.
    // Cutting to 10 bytes ends two bytes into the second tag, and cutting to 8 ends right after
    // the only tag. With two sketches the accepted positions are -1, 0 and 1.
    const Case cases[] = {
        {"a count beyond the stream", Block({1}, 0).replace(0, 4, QByteArray("\xff\xff\xff\x0f", 4))},
        {"a negative count", Block({}, -1).replace(0, 4, QByteArray("\xfe\xff\xff\xff", 4))},
        {"a record cut short", Block({1, 2}, 0).left(10)},
        {"no current position", Block({1}, 0).left(8)},
        {"a current position past the sketches", Block({1, 2}, 2)},
        {"a current position below -1", Block({1, 2}, -2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case keeps the count of one message from including earlier
        // cases.
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_FALSE(Read(c.bytes, false));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, "Failed to load. Corrupted file.");
    }
}

TEST_F(SketchEditors, ClearingDetachesAndDeletesEveryEditor)
{
    AddEditors({1, 2});
    Library::ClearSketches();
    EXPECT_TRUE(Library::SketchEditors().empty());
    EXPECT_TRUE(designNode.children.empty());
    EXPECT_EQ(Library::GetCurrent2DEditor(), nullptr);

    // A node under the design node that is no sketch editor is an internal fault.
    Transformer2D stray;
    designNode.AddChild(&stray);
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Library::ClearSketches();
    EXPECT_EQ(boxes.programEndRequests, 1);
    // stray is destroyed when the test body ends, before the fixture's destructor clears the
    // sketches under the same node, so it has to be detached here.
    designNode.RemoveChild(&stray);
}
