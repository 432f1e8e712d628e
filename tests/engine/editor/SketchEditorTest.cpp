// Sketch editors read and written through the library's sketch block.
#include "engine/editor/SketchEditor.h"

#include "engine/library/Library.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace sketch_editor_test {

struct SketchStreamCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using SketchStream = std::unique_ptr<FILE, SketchStreamCloser>;

} // namespace sketch_editor_test

using namespace sketch_editor_test;

TEST(SketchEditor, TheSketchBlockReadsBackItsEditorsAndRefusesDamagedRecords)
{
    Transformer2D designNode;
    Library::SetSketchDesignNode(&designNode);
    for (const char* name : {"Front view", "Back view"}) {
        auto editor = std::make_unique<SketchEditor>(nullptr, 25);
        editor->name = QString::fromUtf8(name);
        Transformer2D& node = Library::AddSketchEditor(std::move(editor))->GetNode();
        designNode.AddChild(&node);
    }
    Library::SetCurrentSketchEditor(Library::SketchEditors()[0].get());

    SketchStream stream(std::tmpfile());
    Library::WriteSketches(stream.get());
    const long size = std::ftell(stream.get());
    std::rewind(stream.get());
    Library::SetEditMode(3);
    ASSERT_TRUE(Library::ReadSketches(stream.get(), 77, nullptr, false));
    ASSERT_EQ(Library::SketchEditors().size(), 2u);
    const auto& read = dynamic_cast<const SketchEditor&>(*Library::SketchEditors()[1]);
    EXPECT_EQ(read.name, "Back view");
    EXPECT_EQ(read.editMode, 3);
    EXPECT_EQ(Library::GetCurrent2DEditor(), Library::SketchEditors()[0].get());
    EXPECT_EQ(designNode.children.size(), 2u);

    // The same block cut inside the second name.
    std::rewind(stream.get());
    QByteArray bytes(int(size), '\0');
    ASSERT_EQ(std::fread(bytes.data(), 1, std::size_t(size), stream.get()), std::size_t(size));
    bytes.truncate(20);
    SketchStream cut(fmemopen(bytes.data(), std::size_t(bytes.size()), "rb"));
    VeliraTest::RecordingMessageBoxService boxes;
    EXPECT_FALSE(Library::ReadSketches(cut.get(), 77, nullptr, false));
    EXPECT_EQ(boxes.shown.size(), 1u);

    Library::ClearSketches();
    Library::SetSketchDesignNode(nullptr);
    Library::SetEditMode(25);
}
