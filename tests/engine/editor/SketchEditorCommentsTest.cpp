// A sketch's comments without their balloons: stacking, adding and deleting as undo steps (the
// arrows first), the arrows kept on their boxes, the change records and the links of arrows to
// comments through the garment stream.
#include "engine/editor/SketchEditor.h"

#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/editing/UnReComments.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace Velira;

namespace sketch_editor_comments_test {

// A 1000 x 1000 window: 3 sketch units per pixel, so a 200 x 100 balloon is 600 x 300 units.
std::unique_ptr<SketchEditor> MakeSketch()
{
    auto editor = std::make_unique<SketchEditor>(nullptr, 27);
    editor->SetViewportSize(1000, 1000);
    return editor;
}

Shape2D* AddArrow(SketchEditor& editor, Comment* comment, const vec2& tip)
{
    auto* arrow = new Shape2D();
    arrow->BuildOutline({comment->m_Center, comment->m_Center, tip}, &editor, false);
    arrow->m_IsCommentArrow = true;
    arrow->m_Comment = comment;
    editor.AddShape(arrow);
    return arrow;
}

vec2 GlobalPoint(const Shape2D& shape, std::size_t index)
{
    return shape.GetGlobalMatrix().TransformPoint(shape.m_PointList[index]->position);
}

} // namespace sketch_editor_comments_test

using namespace sketch_editor_comments_test;

TEST(SketchComments, NewCommentsStackOverTheOthersAndTheirAdditionIsUndone)
{
    // A page of the library, whose balloons the library hides.
    auto* editor = dynamic_cast<SketchEditor*>(Library::AddSketchEditor(MakeSketch()));
    ASSERT_NE(editor, nullptr);
    Comment* first = editor->AddComment(QString(), vec2(0.f, 0.f), 200., 100., -1.f, false);
    EXPECT_FLOAT_EQ(first->m_Z, 0.1f);
    Comment* second = editor->AddComment(QString(), vec2(50.f, 0.f), 200., 100., -1.f, false);
    EXPECT_FLOAT_EQ(second->m_Z, 0.2f);
    EXPECT_EQ(editor->m_CurrentComment, second);
    EXPECT_FLOAT_EQ(editor->GetTopCommentZ(), 0.2f);

    first->m_Visible = true;
    editor->Undo();
    ASSERT_EQ(editor->m_Comments.comments.size(), 1u);
    EXPECT_FALSE(first->m_Visible) << "an undo hides every balloon";
    editor->Redo();
    ASSERT_EQ(editor->m_Comments.comments.size(), 2u);
    EXPECT_EQ(editor->m_Comments.comments[1], second) << "the same comment comes back";
    // Undone again and dropped by a new step, the record frees its comment (the sanitizer leg
    // watches); the first comment stays the editor's.
    editor->Undo();
    editor->AddComment(QString(), vec2(0.f, 500.f), 200., 100., -1.f, false);
    EXPECT_EQ(editor->m_Comments.comments.size(), 2u);
    EXPECT_EQ(editor->m_Comments.comments[0], first);
    Library::ClearSketches();
}

TEST(SketchComments, DeletingACommentTakesItsArrowsFirstAsAStepOfTheirOwn)
{
    auto editor = MakeSketch();
    Comment* comment = editor->AddComment(QString(), vec2(0.f, 0.f), 200., 100., -1.f, false);
    AddArrow(*editor, comment, vec2(1500.f, -1000.f));
    Comment* other = editor->AddComment(QString(), vec2(-1500.f, 0.f), 200., 100., -1.f, false);
    const std::size_t steps = editor->undoStack.size();

    editor->DeleteComment(comment);
    EXPECT_TRUE(editor->m_ShapeList.empty()) << "the arrow went";
    ASSERT_EQ(editor->m_Comments.comments.size(), 1u);
    EXPECT_EQ(editor->m_Comments.comments[0], other);
    EXPECT_EQ(editor->undoStack.size(), steps + 2);

    editor->Undo();
    EXPECT_EQ(editor->m_Comments.comments.size(), 2u) << "the comment first";
    EXPECT_TRUE(editor->m_ShapeList.empty());
    editor->Undo();
    EXPECT_EQ(editor->m_ShapeList.size(), 1u) << "then its arrow";

    // A comment the list does not hold has no deletion of its own: only the step of the page's
    // shapes is recorded, which takes none of them.
    Comment stranger(QString(), vec2(0.f, 0.f), 10., 10., 0.f);
    const std::vector<Comment*> comments = editor->m_Comments.comments;
    editor->DeleteComment(&stranger);
    EXPECT_EQ(editor->m_Comments.comments, comments);
    ASSERT_EQ(editor->m_ShapeList.size(), 1u) << "the arrow stays";
    editor->Undo();
    EXPECT_EQ(editor->m_Comments.comments, comments) << "the step undone is not a comment's";
    EXPECT_EQ(editor->m_ShapeList.size(), 1u);
}

TEST(SketchComments, AnArrowLeavesItsBoxAtTheBorderAndHidesWithItsTipInside)
{
    auto editor = MakeSketch();
    // The box spans x 0 to 600 and y -300 to 0; its centre is (300, -150).
    Comment* comment = editor->AddComment(QString(), vec2(0.f, 0.f), 200., 100., -1.f, true);
    Shape2D* arrow = AddArrow(*editor, comment, vec2(900.f, -150.f));
    editor->UpdateCommentArrows();
    EXPECT_NEAR(GlobalPoint(*arrow, 0).x, 300.f, 1e-2f);
    EXPECT_NEAR(GlobalPoint(*arrow, 0).y, -150.f, 1e-2f);
    EXPECT_NEAR(GlobalPoint(*arrow, 1).x, 600.f, 1e-2f) << "on the right side";
    EXPECT_NEAR(GlobalPoint(*arrow, 1).y, -150.f, 1e-2f);
    EXPECT_TRUE(arrow->m_IsShown2D);

    arrow->m_PointList[2]->SetPosition(arrow->GetInverseGlobalMatrix().TransformPoint(vec2(500.f, -100.f)), true);
    editor->UpdateCommentArrows();
    EXPECT_FALSE(arrow->m_IsShown2D) << "a tip inside the box";
}

TEST(SketchComments, ChangeRecordsAlternateBetweenTheTwoStates)
{
    auto editor = MakeSketch();
    Comment* comment = editor->AddComment(QStringLiteral("<p>old</p>"), vec2(0.f, 0.f), 200., 100., -1.f, true);
    const float scale = editor->UnitsPerPixel();

    comment->m_Anchor = vec2(30.f, -60.f);
    comment->UpdateGeometry(scale);
    editor->PushBackUndoStack(std::make_unique<UnReChangePositionComment>(comment, vec2(30.f, -60.f), scale));
    comment->m_Width = 250.;
    editor->PushBackUndoStack(std::make_unique<UnReChangeSizeComment>(comment, 50., 0., scale));
    comment->m_Text = QStringLiteral("<p>new</p>");
    editor->PushBackUndoStack(std::make_unique<UnReChangeTextComment>(comment, QStringLiteral("<p>old</p>")));

    editor->Undo();
    EXPECT_EQ(comment->m_Text, "<p>old</p>");
    editor->Undo();
    EXPECT_EQ(comment->m_Width, 200.);
    EXPECT_FLOAT_EQ(comment->m_Right, 30.f + 600.f) << "the box follows";
    editor->Undo();
    EXPECT_EQ(comment->m_Anchor, vec2(0.f, 0.f));
    for (int i = 0; i < 3; ++i)
        editor->Redo();
    EXPECT_EQ(comment->m_Anchor, vec2(30.f, -60.f));
    EXPECT_EQ(comment->m_Width, 250.);
    EXPECT_EQ(comment->m_Text, "<p>new</p>");
    editor->Undo();
    EXPECT_EQ(comment->m_Text, "<p>old</p>");
}

// Written in the current version: the arrow names its comment by its place in the list.
TEST(SketchComments, ArrowsFollowTheirCommentsThroughTheFile)
{
    auto made = MakeSketch();
    made->AddComment(QStringLiteral("first"), vec2(-1500.f, 0.f), 200., 100., -1.f, true);
    Comment* second = made->AddComment(QStringLiteral("second"), vec2(0.f, 0.f), 200., 100., -1.f, true);
    AddArrow(*made, second, vec2(1500.f, -1000.f));
    std::FILE* stream = std::tmpfile();
    made->Write(stream);

    {
        std::rewind(stream);
        bool loaded = false;
        SketchEditor read(stream, 265, nullptr, 27, loaded);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(read.m_Comments.comments.size(), 2u);
        EXPECT_EQ(read.m_Comments.comments[1]->m_Text, "second");
        EXPECT_EQ(read.m_CurrentComment, read.m_Comments.comments[1]);
        ASSERT_EQ(read.m_ShapeList.size(), 1u);
        const Shape2D& arrow = *read.m_ShapeList.front();
        EXPECT_TRUE(arrow.m_IsCommentArrow);
        EXPECT_EQ(arrow.m_Comment, read.m_Comments.comments[1]);
    }
    std::fclose(stream);
}

namespace sketch_editor_comments_test {

// The editor's answer for the next comment the user places; it types a new text when accepting.
bool acceptText = true;
bool AnswerTextEditor(Comment* comment)
{
    if (acceptText)
        comment->m_Text = QStringLiteral("<p>typed</p>");
    return acceptText;
}

} // namespace sketch_editor_comments_test

// A comment the user places gets its text at once: accepted, the text is a step of its own after
// the addition; cancelled, the comment goes again as a deletion step and nothing is returned.
TEST(SketchComments, ANewCommentsTextIsAStepAndCancellingItTakesTheCommentAway)
{
    ScopedService<CommentTextEditor> editorSlot{&AnswerTextEditor};
    struct Case
    {
        const char* name;
        bool accept;
    };
    for (const Case& entry : {Case{"accepted", true}, Case{"cancelled", false}}) {
        SCOPED_TRACE(entry.name);
        acceptText = entry.accept;
        auto editor = MakeSketch();
        Comment* comment = editor->AddComment(QString(), vec2(0.f, 0.f), 200., 100., -1.f, false);
        ASSERT_EQ(editor->undoStack.size(), 2u) << "the addition and the text, or the addition and its removal";
        if (entry.accept) {
            ASSERT_NE(comment, nullptr);
            EXPECT_EQ(comment->m_Text, "<p>typed</p>");
            editor->Undo();
            EXPECT_TRUE(comment->m_Text.isEmpty()) << "the text goes first";
            ASSERT_EQ(editor->m_Comments.comments.size(), 1u);
        } else {
            EXPECT_EQ(comment, nullptr);
            EXPECT_EQ(editor->m_CurrentComment, nullptr);
            EXPECT_TRUE(editor->m_Comments.comments.empty());
            editor->Undo();
            EXPECT_EQ(editor->m_Comments.comments.size(), 1u) << "undoing the removal brings it back";
        }
        editor->Undo();
        EXPECT_TRUE(editor->m_Comments.comments.empty());
    }
}
