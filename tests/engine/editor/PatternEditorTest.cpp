#include "engine/editor/PatternEditor.h"
#include "engine/core/Services.h"


#include <gtest/gtest.h>

using namespace Velira;

// A new editor is the library's at once: the modules below find its pieces, its undo stack and its
// bug-report details, and nothing once no editor is current.
TEST(PatternEditor, PiecesOfTheLibrarysEditorReachTheModulesBelow)
{
    // A piece counts as selected through its outline's points and lines.
    Pattern a({{0, 0}, {10, 0}, {0, 10}}), b;
    PatternEditor editor;
    editor.patterns = {&a, nullptr, &b};
    a.Select();
    EXPECT_EQ(Library::GetPatternEditor(), &editor);
    EXPECT_EQ(Services::Get<IPatternEditorLink>(), &editor);
    EXPECT_EQ(Services::Get<IPatternEditorContext>(), &editor);
    EXPECT_NE(Services::Get<BugReportDetailsWriter>(), nullptr);
    EXPECT_EQ(PatternEditorPieces::Current(), (std::vector<Transformer*>{&a, nullptr, &b}));

    PatternEditor::MakeCurrent(nullptr);
    EXPECT_TRUE(PatternEditorPieces::Current().empty());
    EXPECT_EQ(Library::GetPatternEditor(), nullptr);
    EXPECT_EQ(Services::Get<IPatternEditorLink>(), nullptr);
    EXPECT_EQ(Services::Get<IPatternEditorContext>(), nullptr);
    EXPECT_EQ(Services::Get<BugReportDetailsWriter>(), nullptr);
}

// The shapes holding the selection: selected (or twin-selected) pieces, and the selected internal
// shapes of pieces not wholly selected; locked shapes never.
TEST(PatternEditor, CollectsTheShapesHoldingTheSelection)
{
    Pattern a({{0, 0}, {10, 0}, {0, 10}}), b({{0, 0}, {10, 0}, {0, 10}}), locked({{0, 0}, {10, 0}, {0, 10}});
    a.SetTwin(&b);
    auto* inner = new Shape2D;
    inner->BuildOutline({{1, 1}, {3, 1}, {1, 3}}, {0, 0, 0}, &a, true, false, false);
    a.InternalShapes.push_back(inner);
    a.OwnedInternalShapes.push_back(inner);
    a.OwnedInternalShapes.owning = true;
    locked.m_IsLocked = true;
    locked.m_LineList[0]->Select();
    PatternEditor editor;
    editor.patterns = {&a, &b, &locked};

    std::vector<Shape2D*> shapes;
    editor.CollectSelectedShapes(shapes, true);
    EXPECT_TRUE(shapes.empty());

    a.m_LineList[0]->Select();
    inner->m_LineList[1]->Select();
    editor.CollectSelectedShapes(shapes, false);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&a, inner}));
    shapes.clear();
    editor.CollectSelectedShapes(shapes, true);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&a, inner, &b}));

    // A wholly selected piece stands for its internal shapes.
    a.SelectPointsAndLines();
    shapes.clear();
    editor.CollectSelectedShapes(shapes, false);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&a}));
}

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"

namespace pattern_editor_avatar_test {

struct CountingView2D : View2DBase
{
    void Redraw() override { ++redraws; }
    int redraws = 0;
};

struct FrameWithView2D : MainFrameBase
{
    View2DBase* GetView2D() override { return &view; }
    CountingView2D view;
};

// Adds an avatar root with one joint, its pelvis, under the avatar node; returns the pelvis.
Joint* AddAvatarRoot(Transformer3D& avatarNode, const QString& name)
{
    auto* root = new AvatarRoot(name);
    root->avatarId = name;
    avatarNode.AddChild(root);
    auto* pelvis = new Joint;
    pelvis->name = QStringLiteral("Hips-node");
    root->AddChild(pelvis);
    root->pelvisId = pelvis->id;
    return pelvis;
}

} // namespace pattern_editor_avatar_test

// A shown skeleton takes up the parts loaded since it was shown; a hidden one stays hidden. The 2D
// window redraws either way, also without an avatar.
TEST(PatternEditor, RefreshingTheAvatarDisplayShowsLaterPartsAndRedrawsThe2DWindow)
{
    using namespace pattern_editor_avatar_test;
    FrameWithView2D frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    Avatar& avatar = Avatar::Instance();
    avatar.ResetAvatar();
    PatternEditor editor;
    editor.RefreshAvatarDisplay();
    EXPECT_EQ(frame.view.redraws, 1);

    auto* avatarNode = new Transformer3D(QStringLiteral("Avatar"));
    avatar.SetAvatarNode(avatarNode);
    Joint* first = AddAvatarRoot(*avatarNode, QStringLiteral("Anna"));
    avatar.SetSkeletonVisible(true);
    Joint* later = AddAvatarRoot(*avatarNode, QStringLiteral("Bert"));
    ASSERT_FALSE(later->jointMarker);
    editor.RefreshAvatarDisplay();
    EXPECT_TRUE(avatarNode->jointMarker);
    EXPECT_TRUE(first->jointMarker);
    EXPECT_TRUE(later->jointMarker);
    EXPECT_EQ(frame.view.redraws, 2);

    avatar.SetSkeletonVisible(false);
    AddAvatarRoot(*avatarNode, QStringLiteral("Cleo"));
    editor.RefreshAvatarDisplay();
    EXPECT_FALSE(avatarNode->jointMarker);
    EXPECT_FALSE(first->jointMarker);
    EXPECT_FALSE(later->jointMarker);
    EXPECT_EQ(frame.view.redraws, 3);
    avatar.ResetAvatar();
}
