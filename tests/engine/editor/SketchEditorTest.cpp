// Sketch editors read and written through the library's sketch block.
#include "engine/editor/SketchEditor.h"

#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace sketch_editor_test {

// Closes a C stream held by a unique_ptr. The pointer calls it only when it holds a stream, so a
// failed open never reaches fclose.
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
    Camera camera;
    camera.SetLocalTransform(Matrix4::Translation(vec3(1.f, 2.f, -300.f)));
    QImage thumbnail(5, 3, QImage::Format_RGB32);
    thumbnail.fill(qRgb(10, 200, 30));
    // One odd pixel in the last column of the last row shows up an image that comes back flipped,
    // shifted or short of its end.
    thumbnail.setPixel(4, 2, qRgb(1, 2, 3));
    std::vector<QString> names;
    for (int i = 0; i < 2; ++i) {
        // Only the first editor gets the camera, so the two records hold different view matrices.
        // The outlines differ by one unit too, and only the second has a comment.
        auto editor = std::make_unique<SketchEditor>(thumbnail, i == 0 ? &camera : nullptr, 25);
        names.push_back(editor->name);
        auto* stroke = new Shape2D;
        stroke->BuildOutline({{0.f, 0.f}, {100.f, 20.f + float(i)}, {50.f, 90.f}}, editor.get(), false);
        editor->AddShapes({stroke});
        if (i == 1)
            editor->AddComment(QStringLiteral("<p>Sleeve</p>"), vec2(10.f, -20.f), 200., 100., 0.1f, true);
        Transformer2D& node = Library::AddSketchEditor(std::move(editor))->GetNode();
        designNode.AddChild(&node);
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_TRUE(names[0].startsWith("Sketch_"));
    Library::SetCurrentSketchEditor(Library::SketchEditors()[0].get());

    SketchStream stream(std::tmpfile());
    Library::WriteSketches(stream.get());
    // The stream began empty, so the position after writing is the length of the block.
    const long size = std::ftell(stream.get());
    QByteArray bytes(int(size), '\0');
    std::rewind(stream.get());
    ASSERT_EQ(std::fread(bytes.data(), 1, std::size_t(size), stream.get()), std::size_t(size));

    // Changed between writing and reading: the editors were made in mode 25, and those read back
    // must take the library's mode.
    Library::SetEditMode(3);
    SketchStream whole(fmemopen(bytes.data(), std::size_t(bytes.size()), "rb"));
    ASSERT_TRUE(Library::ReadSketches(whole.get(), 265, &camera, false));
    // Two and not four: reading replaces the editors already in the library, and the design node's
    // children below are replaced with them.
    ASSERT_EQ(Library::SketchEditors().size(), 2u);
    const auto& first = dynamic_cast<const SketchEditor&>(*Library::SketchEditors()[0]);
    const auto& second = dynamic_cast<const SketchEditor&>(*Library::SketchEditors()[1]);
    EXPECT_EQ(second.editMode, 3);
    EXPECT_EQ(first.m_ViewMatrix3D, Matrix4::Translation(vec3(1.f, 2.f, -300.f))) << "the camera's view at making";
    // The camera is passed to the read as well, so an identity here shows that the matrix comes
    // from the record.
    EXPECT_EQ(second.m_ViewMatrix3D, Matrix4::Identity()) << "made without a camera";
    ASSERT_EQ(second.m_ShapeList.size(), 1u);
    EXPECT_EQ(second.m_ShapeList[0]->m_PointList.size(), 3u);
    EXPECT_EQ(second.m_Image.format(), thumbnail.format());
    EXPECT_EQ(second.m_Image.size(), thumbnail.size());
    EXPECT_EQ(second.m_Image, thumbnail) << "the same bytes";
    ASSERT_EQ(second.m_Comments.comments.size(), 1u);
    EXPECT_EQ(second.m_Comments.comments[0]->m_Text, "<p>Sleeve</p>");
    EXPECT_EQ(second.m_Comments.comments[0]->m_Width, 200.);
    EXPECT_EQ(second.m_Comments.comments[0]->m_Anchor.y, -20.f);
    EXPECT_EQ(Library::GetCurrent2DEditor(), Library::SketchEditors()[0].get());
    EXPECT_EQ(designNode.children.size(), 2u);

    // Cut anywhere inside the records, the block is refused with its message.
    for (const int cut : {20, int(size) / 2, int(size) - 5}) {
        SCOPED_TRACE(cut);
        // The memory stream reads straight from this array, which is declared first so that it
        // outlives the stream.
        QByteArray part = bytes.left(cut);
        SketchStream truncated(fmemopen(part.data(), std::size_t(part.size()), "rb"));
        // Made anew for each cut, so the one box counted belongs to that cut.
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_FALSE(Library::ReadSketches(truncated.get(), 265, nullptr, false));
        EXPECT_EQ(boxes.shown.size(), 1u);
    }

    // The library outlives the test while the design node is a local, so the library must let go
    // of the node's address before the test returns.
    Library::ClearSketches();
    Library::SetSketchDesignNode(nullptr);
    Library::SetEditMode(25);
}

// The same bytes are read twice, as version 77 and as version 78. The record starts alike in both,
// and the comment block is read only from 78 on.
TEST(SketchEditor, AVersion77RecordEndsAfterTheViewMatrix)
{
    SketchEditor made(QImage(), nullptr, 25);
    made.AddComment(QStringLiteral("kept"), vec2(0.f, 0.f), 200., 100., 0.1f, true);
    SketchStream stream(std::tmpfile());
    made.Write(stream.get());
    // The end of the whole record, which the version 77 read must stop short of.
    const long withComments = std::ftell(stream.get());
    std::rewind(stream.get());
    bool loaded = false;
    SketchEditor old(stream.get(), 77, nullptr, 25, loaded);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(old.m_Comments.comments.empty());
    EXPECT_LT(std::ftell(stream.get()), withComments) << "the comment block is not read";
    // The first read stopped partway through the record, so the second has to start again from the
    // beginning.
    std::rewind(stream.get());
    SketchEditor current(stream.get(), 78, nullptr, 25, loaded);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(current.m_Comments.comments.size(), 1u);
    EXPECT_EQ(current.m_Comments.comments[0]->m_Text, "kept");
}
