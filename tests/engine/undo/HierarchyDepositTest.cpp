// The scene-tree snapshot that records restore: every node gets back its captured children in the
// captured order, whatever moved since, and no node is ever deleted by it.
#include "engine/undo/HierarchyDeposit.h"

#include "engine/scene/Transformer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace {

// root -> a (-> a1, a2), b
struct Tree
{
    Tree()
    {
        root.AddChild(&a);
        root.AddChild(&b);
        a.AddChild(&a1);
        a.AddChild(&a2);
    }
    Transformer root, a, b, a1, a2;
};

std::vector<Transformer*> Children(const Transformer& node)
{
    return std::vector<Transformer*>(node.children.begin(), node.children.end());
}

} // namespace

TEST(HierarchyDeposit, RestoreGivesEveryNodeItsCapturedChildrenInOrder)
{
    Tree tree;
    tree.a1.Select();
    const HierarchyDeposit before(&tree.root);
    ASSERT_EQ(before.GetChildren().size(), 2u);
    EXPECT_EQ(before.GetChildren()[0]->GetChildren()[0]->GetNode(), &tree.a1);
    EXPECT_TRUE(before.GetChildren()[0]->GetChildren()[0]->WasSelected());

    struct Case
    {
        const char* name;
        void (*edit)(Tree&);
    };
    const Case cases[] = {{"children reordered", [](Tree& t) { std::swap(t.root.children[0], t.root.children[1]); }},
                          {"a child moved under another parent in the subtree",
                           [](Tree& t) {
                               t.a.RemoveChild(&t.a2);
                               t.b.AddChild(&t.a2);
                           }},
                          {"a grandchild moved up to the root", [](Tree& t) {
                               t.a.RemoveChild(&t.a1);
                               t.root.AddChild(&t.a1);
                           }}};
    HierarchyDeposit deposit(&tree.root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit(tree);
        deposit.Restore();
        EXPECT_EQ(Children(tree.root), (std::vector<Transformer*>{&tree.a, &tree.b}));
        EXPECT_EQ(Children(tree.a), (std::vector<Transformer*>{&tree.a1, &tree.a2}));
        EXPECT_TRUE(tree.b.children.empty());
        EXPECT_EQ(tree.a2.parent, &tree.a);
        EXPECT_EQ(tree.a1.parent, &tree.a);
        EXPECT_EQ(tree.b.parent, &tree.root);
    }
}

// A record restores the deposit taken before an edit on undo and the one taken after on redo;
// nodes the edit added are no children of a restored node.
TEST(HierarchyDeposit, BeforeAndAfterDepositsTakeAnAdditionBackAndForth)
{
    Tree tree;
    HierarchyDeposit before(&tree.root);
    auto added = std::make_unique<Transformer>();
    tree.b.AddChild(added.get());
    HierarchyDeposit after(&tree.root);

    before.Restore();
    EXPECT_TRUE(tree.b.children.empty());
    EXPECT_EQ(added->parent, nullptr);
    after.Restore();
    EXPECT_EQ(Children(tree.b), (std::vector<Transformer*>{added.get()}));
    EXPECT_EQ(added->parent, &tree.b);
    before.Restore();
    EXPECT_TRUE(tree.b.children.empty());
}

TEST(HierarchyDeposit, RecapturingDropsTheOldDepositsAndAChildlessNodeIsValid)
{
    Tree tree;
    HierarchyDeposit deposit(&tree.root);
    deposit.Capture(&tree.a1);
    EXPECT_EQ(deposit.GetNode(), &tree.a1);
    EXPECT_TRUE(deposit.GetChildren().empty());
    deposit.Restore();
    EXPECT_TRUE(tree.a1.children.empty());
    EXPECT_EQ(Children(tree.a), (std::vector<Transformer*>{&tree.a1, &tree.a2})) << "only a1's list is touched";
}
