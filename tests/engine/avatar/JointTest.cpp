#include "engine/avatar/Joint.h"
#include "engine/core/ElementType.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

// A new joint is a scene node of its own kind with identity transforms and empty texts, and goes
// like any node, alone or with the tree its parent deletes.
TEST(Joint, ANewJointIsAnUnnamedNodeOfItsKind)
{
    auto joint = std::make_unique<Joint>();
    EXPECT_EQ(joint->type, ElementType::Joint);
    EXPECT_EQ(joint->local, Matrix4());
    EXPECT_EQ(joint->world, Matrix4());
    EXPECT_TRUE(joint->children.empty());
    for (const QString& text : joint->texts)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(joint->marked);
    joint.reset();

    auto parent = std::make_unique<Transformer3D>();
    parent->AddChild(new Joint());
    EXPECT_EQ(parent->children.size(), 1u);
    parent->DeleteChildrenRecursive();
    EXPECT_TRUE(parent->children.empty());
}
