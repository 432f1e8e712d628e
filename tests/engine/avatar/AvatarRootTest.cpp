#include "engine/avatar/AvatarRoot.h"

#include "engine/avatar/Avatar.h"

#include <gtest/gtest.h>

using namespace Velira;

// What the scene's draw passes ask of an avatar root: whether its subtree is hidden, and whether
// it is the current avatar root, the one node that draws the joint marker shape.
TEST(AvatarRoot, AnswersTheScenesDrawQuestionsFromItsShownFlagAndTheCurrentRoot)
{
    AvatarRoot avatar, other;
    EXPECT_FALSE(avatar.IsSubtreeHidden());
    avatar.SetShown(false);
    EXPECT_TRUE(avatar.IsSubtreeHidden());

    EXPECT_FALSE(avatar.IsCurrentAvatarRoot());
    Avatar::SetCurrentAvatarRoot(&avatar);
    EXPECT_TRUE(avatar.IsCurrentAvatarRoot());
    EXPECT_FALSE(other.IsCurrentAvatarRoot());
    Avatar::SetCurrentAvatarRoot(&other);
    EXPECT_FALSE(avatar.IsCurrentAvatarRoot());
}
