#include "engine/scene/Transformer.h"
#include "engine/scene/Transformer3D.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Velira;

namespace symmetric_test {

struct Twins
{
    SymmetricElement a;
    SymmetricElement b;
    Twins() { a.SetTwin(&b); }
};

} // namespace symmetric_test

TEST(SymmetricElement, TwinsAreNeverSelectedTogetherThroughSelect)
{
    symmetric_test::Twins t;
    ASSERT_EQ(t.a.GetTwin(), &t.b);
    ASSERT_EQ(t.b.GetTwin(), &t.a);

    t.a.Select();
    t.b.Select();
    EXPECT_TRUE(t.a.IsSelected());
    EXPECT_FALSE(t.b.IsSelected());

    // Highlighting follows the same rule; unhighlighting always clears.
    t.b.Highlight();
    EXPECT_FALSE(t.b.IsHighlighted());
    t.a.Highlight();
    EXPECT_TRUE(t.a.IsHighlighted());
    t.a.Unhighlight();
    EXPECT_FALSE(t.a.IsHighlighted());

    t.b.SelectSelfOnly();
    EXPECT_TRUE(t.a.IsSelected());
    EXPECT_TRUE(t.b.IsSelected());
}

TEST(SymmetricElement, DeselectTakesTheSelectedTwinAlongButDeselectAllDoesNot)
{
    symmetric_test::Twins t;
    t.a.SelectSelfOnly();
    t.b.SelectSelfOnly();
    t.a.Deselect();
    EXPECT_FALSE(t.a.IsSelected());
    EXPECT_FALSE(t.b.IsSelected());

    t.a.SelectSelfOnly();
    t.b.SelectSelfOnly();
    t.a.DeselectAll();
    EXPECT_FALSE(t.a.IsSelected());
    EXPECT_TRUE(t.b.IsSelected());

    // An element that is not selected does nothing, even when its twin is.
    t.a.Deselect();
    EXPECT_TRUE(t.b.IsSelected());
}

TEST(SymmetricElement, DetachAndDestructionUnlinkBothSides)
{
    symmetric_test::Twins t;
    EXPECT_EQ(t.a.DetachTwin(), &t.b);
    EXPECT_EQ(t.a.GetTwin(), nullptr);
    EXPECT_EQ(t.b.GetTwin(), nullptr);
    EXPECT_EQ(t.a.DetachTwin(), nullptr);

    SymmetricElement survivor;
    {
        SymmetricElement partner;
        survivor.SetTwin(&partner);
        // A copy shares the twin, but its destruction must not cut the original link.
        {
            SymmetricElement copy(partner);
            EXPECT_EQ(copy.GetTwin(), &survivor);
        }
        EXPECT_EQ(survivor.GetTwin(), &partner);
    }
    EXPECT_EQ(survivor.GetTwin(), nullptr);
}

TEST(SceneObject, DetachFromParentLeavesOnlyThreeDimensionalNodes)
{
    Transformer3D node;
    SceneObject object;
    node.AddSceneObject(&object);
    EXPECT_EQ(object.parent, &node);
    EXPECT_EQ(object.referCount, 1u);

    object.DetachFromParent();
    EXPECT_EQ(object.parent, nullptr);
    EXPECT_EQ(object.referCount, 0u);
    EXPECT_TRUE(node.sceneObjects.empty());

    // Under a plain node the object stays where it is.
    Transformer plain;
    object.parent = &plain;
    object.DetachFromParent();
    EXPECT_EQ(object.parent, &plain);
}
