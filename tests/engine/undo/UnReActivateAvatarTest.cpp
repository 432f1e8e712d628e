#include "engine/undo/UnReActivateAvatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

// Undo puts the avatar into the other state, redo back into the one the command chose.
TEST(UnReActivateAvatar, UndoAndRedoSwitchTheAvatarBetweenTheTwoStates)
{
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        auto skin = std::make_unique<SkinController>();
        AvatarRoot root(QStringLiteral("Body"));
        root.AddController(skin.get());
        root.SetActivated(chosen);
        UnReActivateAvatar record(&root, chosen);
        record.Undo(nullptr);
        EXPECT_EQ(root.IsActivated(), !chosen);
        record.Redo(nullptr);
        EXPECT_EQ(root.IsActivated(), chosen);
    }
}
