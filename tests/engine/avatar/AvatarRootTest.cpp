#include "engine/avatar/AvatarRoot.h"

#include "engine/avatar/Avatar.h"

#include <gtest/gtest.h>

using namespace Velira;

// What the scene's draw passes ask of an avatar root: whether its subtree is hidden, and whether
// it is the current avatar root (the last one under the avatar node), the one node that draws the
// joint marker shape.
TEST(AvatarRoot, AnswersTheScenesDrawQuestionsFromItsShownFlagAndTheCurrentRoot)
{
    auto* node = new Transformer3D;
    auto* avatar = new AvatarRoot;
    auto* other = new AvatarRoot;
    EXPECT_FALSE(avatar->IsSubtreeHidden());
    avatar->SetShown(false);
    EXPECT_TRUE(avatar->IsSubtreeHidden());

    Avatar& program = Avatar::Instance();
    program.SetAvatarNode(node);
    EXPECT_FALSE(avatar->IsCurrentAvatarRoot());
    node->AddChild(avatar);
    EXPECT_TRUE(avatar->IsCurrentAvatarRoot());
    EXPECT_FALSE(other->IsCurrentAvatarRoot());
    node->AddChild(other);
    EXPECT_FALSE(avatar->IsCurrentAvatarRoot());
    EXPECT_TRUE(other->IsCurrentAvatarRoot());
    program.ResetAvatar();
    EXPECT_EQ(program.GetAvatarNode(), nullptr);
}
