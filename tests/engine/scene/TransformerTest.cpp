/*
 * Exercises the scene tree on small hand-built trees: child lists and links, picking, reordering,
 * selection, searches and deletion. A test links nodes with AddChild, runs one operation on a node
 * and reads the outcome back from child lists, parent pointers, selection flags or order indices.
 * The helper nodes override a few virtual members, so that a test can preset what a child answers
 * or count its deletion. Where the nodes are locals, declaration order matters: locals die in
 * reverse, so children declared after their parent leave its list while it still exists.
 */
#include "support/RecordingMessageBoxService.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/scene/Transformer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace transformer_test {

// A node that answers every pick with itself at a preset distance.
class PickableNode : public Transformer
{
public:
    explicit PickableNode(float pickDistance = 1.0f) : distanceToPoint(pickDistance) {}
    // Returns the node without looking at the point, so a pick on the parent tells which child it
    // took its answer from.
    Transformer* PickFirst(const vec2&, float, bool, int, Camera*) override { return this; }
    Transformer* PickNearest(const vec2&, float, float& distance, bool, Camera*) override
    {
        // The distance travels back through the reference; the parent compares these values to
        // choose among its children.
        distance = distanceToPoint;
        return this;
    }
    float distanceToPoint;
};

// A node that counts its destruction.
struct CountedNode : Transformer
{
    explicit CountedNode(int& deathCount) : deaths(deathCount) {}
    // Overrides a virtual destructor, so deletion through a Transformer pointer, as a child list
    // does it, is counted too.
    ~CountedNode() override { ++deaths; }
    // Refers to the test's own counter, which must outlive the node because the destructor writes
    // to it.
    int& deaths;
};

// A print texture that stays above the plain graphics, as buttonholes do.
struct TestButtonHole : Transformer
{
    // Shares its type with the plain graphics of the reorder test, so the type alone cannot tell
    // the two apart there; StaysAboveGraphics does.
    TestButtonHole() { type = ElementType::PrintTexture; }
    bool StaysAboveGraphics() const override { return true; }
    Transformer* AsNode() { return this; }
};

// Joins the names in list order. With one-letter names the string is a picture of the order, such
// as "ADBC" once D has moved in front of B and C.
std::string ChildNames(const Transformer& node)
{
    std::string names;
    for (const Transformer* child : node.children)
        names += child->name.toStdString();
    return names;
}

} // namespace transformer_test

TEST(Transformer, ChildListKeepsOrderAndOwnerAndDeletesNothing)
{
    Transformer pattern;
    pattern.type = ElementType::PatternOutline;
    Transformer shape;
    shape.type = ElementType::InternalShape;
    Transformer other;

    // A null child is ignored: after this call and the next the list holds one entry, not two.
    pattern.AddChild(nullptr);
    pattern.AddChild(&shape);
    EXPECT_EQ(pattern.children.size(), 1u);
    EXPECT_EQ(shape.parent, &pattern);
    EXPECT_EQ(shape.owner, &pattern);

    pattern.RemoveChild(&other); // not a child: nothing changes
    EXPECT_EQ(pattern.children.size(), 1u);

    // Detaching unlinks both sides, the list entry and the parent pointer, but leaves the owner as
    // it was. Code that reads owner can therefore still get the former pattern from a node that is
    // no longer in its list.
    shape.DetachFromParent();
    EXPECT_TRUE(pattern.children.empty());
    EXPECT_EQ(shape.parent, nullptr);
    EXPECT_EQ(shape.owner, &pattern);

    // A child that outlives its parent keeps no link to it.
    Transformer survivor;
    {
        Transformer shortLived;
        shortLived.AddChild(&survivor);
    }
    EXPECT_EQ(survivor.parent, nullptr);
    EXPECT_EQ(survivor.owner, nullptr);
    // Detaching without a parent must do nothing. Had the parent pointer been left set, this call
    // would reach into the node that died at the end of the block.
    survivor.DetachFromParent();
}

TEST(Transformer, NodeDeletedBeforeItsParentLeavesTheParentsList)
{
    // Deleting a child first and the parent afterwards is the order locals and many owners die
    // in: the parent's list must not hand out, and its destructor must not touch, the dead child.
    auto parent = std::make_unique<Transformer>();
    auto* first = new Transformer;
    auto* second = new Transformer;
    parent->AddChild(first);
    parent->AddChild(second);
    delete first;
    // Stops the test on a wrong size, since the next line indexes the list.
    ASSERT_EQ(parent->children.size(), 1u);
    EXPECT_EQ(parent->children[0], second);
    EXPECT_EQ(second->GetIndexInParent(), 0);
    parent.reset();
    EXPECT_EQ(second->parent, nullptr);
    EXPECT_EQ(second->owner, nullptr);
    delete second;

    // An owning list deletes its children after the node's own destructor ran: they must not
    // reach back into the dying node.
    int deaths = 0;
    // The counter is declared before the tree, so it still exists when the last node adds to it.
    auto owningRoot = std::make_unique<transformer_test::CountedNode>(deaths);
    owningRoot->children.owning = true;
    for (int i = 0; i < 3; ++i)
        owningRoot->AddChild(new transformer_test::CountedNode(deaths));
    // Ownership is a setting of one list. The root's list deletes the three children, and the
    // second child's list needs its own flag to delete the grandchild: 1 root + 3 children + 1
    // grandchild = 5 deaths.
    owningRoot->children[1]->children.owning = true;
    owningRoot->children[1]->AddChild(new transformer_test::CountedNode(deaths));
    owningRoot.reset();
    EXPECT_EQ(deaths, 5); // every child deleted once, none skipped
}

TEST(Transformer, PickFirstAsksTopmostChildAndPickNearestKeepsFirstOfEqualDistances)
{
    Transformer root;
    transformer_test::PickableNode a(5.0f), b(2.0f), c(2.0f);
    root.AddChild(&a);
    root.AddChild(&b);
    root.AddChild(&c);
    // The last child added counts as topmost, so c answers although a and b would answer as well.
    EXPECT_EQ(root.PickFirst({0, 0}, 1.0f, false, 0, nullptr), &c);

    float distance = 0.0f;
    // The preset distances are 5, 2 and 2. b replaces a because 2 < 5, and c does not replace b
    // because an equal distance is not nearer.
    EXPECT_EQ(root.PickNearest({0, 0}, 1.0f, distance, false, nullptr), &b);
    EXPECT_FLOAT_EQ(distance, 2.0f);

    Transformer empty;
    EXPECT_EQ(empty.PickFirst({0, 0}, 1.0f, false, 0, nullptr), nullptr);
    EXPECT_EQ(empty.PickNearest({0, 0}, 1.0f, distance, false, nullptr), nullptr);
    // With no child to answer, the distance is overwritten with FLT_MAX, not left at the 2 from
    // the pick before. A caller comparing distances then sees no hit as farthest.
    EXPECT_EQ(distance, FLT_MAX);
}

TEST(Transformer, ReorderMovesMarkedChildrenByMode)
{
    struct Case
    {
        ReorderMode mode;
        std::string marked;
        std::string expected;
    };
    // The nodes start as ABCD, and marked nodes keep their order among themselves. One step
    // forward with A and C marked swaps A with B and C with D, giving BADC. With the neighbours B
    // and C marked, the block passes D as a whole and gives ADBC. A marked node already at the end
    // stays there, and an empty marking changes nothing.
    const Case cases[] = {
        {ReorderMode::BringForward, "BC", "ADBC"}, {ReorderMode::SendBackward, "BC", "BCAD"},
        {ReorderMode::BringToFront, "BC", "ADBC"}, {ReorderMode::SendToBack, "BC", "BCAD"},
        {ReorderMode::BringForward, "AC", "BADC"}, {ReorderMode::SendBackward, "BD", "BADC"},
        {ReorderMode::BringForward, "D", "ABCD"},  {ReorderMode::SendToBack, "", "ABCD"},
    };
    for (const Case& c : cases) {
        // Runs each case through both entry points, ReorderSelected with selected nodes and
        // ReorderListed with an explicit list, which must agree. The nodes are built anew for each
        // run, so no selection carries over.
        for (bool listed : {false, true}) {
            SCOPED_TRACE("mode " + std::to_string(int(c.mode)) + " marked " + c.marked + (listed ? " listed" : ""));
            Transformer root;
            Transformer nodes[4];
            std::vector<Element*> elements;
            for (int i = 0; i < 4; ++i) {
                nodes[i].name = QString(QChar('A' + i));
                root.AddChild(&nodes[i]);
                if (c.marked.find(char('A' + i)) != std::string::npos) {
                    if (listed)
                        elements.push_back(&nodes[i]);
                    else
                        nodes[i].Select();
                }
            }
            // The result is true even where the order stays the same, as for "D" brought forward
            // or for an empty marking.
            EXPECT_TRUE(listed ? root.ReorderListed(c.mode, elements) : root.ReorderSelected(c.mode));
            EXPECT_EQ(transformer_test::ChildNames(root), c.expected);
        }
    }
}

TEST(Transformer, SendToBackNumbersUnmarkedChildrenDownFromCountAndRecurses)
{
    Transformer root, a, b, c, grandChildA, grandChildB;
    root.AddChild(&a);
    root.AddChild(&b);
    root.AddChild(&c);
    b.AddChild(&grandChildA);
    b.AddChild(&grandChildB);
    c.Select();
    grandChildB.Select();

    EXPECT_TRUE(root.ReorderSelected(ReorderMode::SendToBack));
    // The marked child moves to the front and gets index 0. The unmarked ones are numbered from
    // the child count downwards, starting at the last: with 3 children b gets 3 and a gets 2.
    // Indices therefore follow the list order but leave a gap at 1.
    ASSERT_EQ(root.children[0], &c);
    EXPECT_EQ(c.orderIndex, 0);
    EXPECT_EQ(a.orderIndex, 2);
    EXPECT_EQ(b.orderIndex, 3);
    // The same call also reorders the grandchildren, here inside b, which is not selected itself.
    ASSERT_EQ(b.children[0], &grandChildB);

    Transformer leaf;
    // False means there were no children to reorder.
    EXPECT_FALSE(leaf.ReorderSelected(ReorderMode::BringForward));
}

TEST(Transformer, ReorderKeepsButtonholesAboveGraphics)
{
    Transformer pattern;
    transformer_test::TestButtonHole hole1, hole2;
    Transformer graphic1, graphic2;
    graphic1.type = graphic2.type = ElementType::PrintTexture;
    pattern.AddChild(hole1.AsNode());
    pattern.AddChild(&graphic1);
    pattern.AddChild(hole2.AsNode());
    pattern.AddChild(&graphic2);

    // The order carries over from one mode to the next. The first mode starts from the mixed order
    // hole, graphic, hole, graphic and must sort it; the later ones must not push the selected
    // hole below the graphics, even when sending it back.
    for (ReorderMode mode :
         {ReorderMode::BringToFront, ReorderMode::BringForward, ReorderMode::SendBackward, ReorderMode::SendToBack}) {
        SCOPED_TRACE(int(mode));
        hole2.AsNode()->Select();
        pattern.ReorderSelected(mode);
        hole2.AsNode()->Deselect();
        ASSERT_EQ(pattern.children.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            Transformer* child = pattern.children[i];
            const bool isHole = child == hole1.AsNode() || child == hole2.AsNode();
            EXPECT_EQ(isHole, i >= 2) << "position " << i;
        }
    }
}

TEST(Transformer, SelectExclusiveWithParentSelectsChainAndClearsSiblings)
{
    Transformer root, branch, otherBranch, leaf, sibling, nephew;
    root.AddChild(&branch);
    root.AddChild(&otherBranch);
    branch.AddChild(&leaf);
    branch.AddChild(&sibling);
    otherBranch.AddChild(&nephew);
    // Everything starts out selected, so the checks below show what the call clears, not just what
    // it sets.
    for (Transformer* node : {&root, &branch, &otherBranch, &leaf, &sibling, &nephew})
        node->Select();

    leaf.SelectExclusive(true, true, false);
    EXPECT_TRUE(leaf.IsSelected());
    EXPECT_TRUE(branch.IsSelected());
    EXPECT_TRUE(root.IsSelected());
    EXPECT_FALSE(sibling.IsSelected());
    EXPECT_FALSE(otherBranch.IsSelected());
    EXPECT_FALSE(nephew.IsSelected());

    std::vector<Element*> selected;
    root.GetSelectedElements(selected);
    // The selection is collected parent before child, in the order root, branch, leaf.
    EXPECT_EQ(selected, (std::vector<Element*>{&root, &branch, &leaf}));

    leaf.UnselectAncestorsAndSiblings();
    EXPECT_FALSE(root.IsSelected());
    EXPECT_FALSE(branch.IsSelected());
    EXPECT_TRUE(leaf.IsSelected());
    EXPECT_TRUE(Transformer::IsSelfOrAncestorSelected(&leaf));
    EXPECT_FALSE(Transformer::IsSelfOrAncestorSelected(&nephew));
    EXPECT_TRUE(root.IsAnySelectedInSubtree());
    EXPECT_FALSE(otherBranch.IsAnySelectedInSubtree());

    // Picking one node in the 3D window leaves it as the only selected element anywhere.
    Transformer elsewhere;
    elsewhere.Select();
    // nephew shares no tree with elsewhere, so clearing just its own root's subtree would not be
    // enough.
    nephew.SelectOnly();
    EXPECT_TRUE(nephew.IsSelected());
    EXPECT_FALSE(elsewhere.IsSelected());
    EXPECT_FALSE(leaf.IsSelected());
}

TEST(Transformer, FindDeepestSelectedPrefersDepthThenPreOrder)
{
    Transformer root, a, b, a1, b1, b11;
    root.AddChild(&a);
    root.AddChild(&b);
    a.AddChild(&a1);
    b.AddChild(&b1);
    b1.AddChild(&b11);

    int depth = 0;
    EXPECT_EQ(Transformer::FindDeepestSelected(&root, depth), nullptr);
    EXPECT_EQ(depth, 0);

    root.Select();
    a1.Select();
    b1.Select();
    depth = 0;
    // Depth counts from 0 at the root, so a1 and b1 both lie at depth 2. The tie goes to a1, which
    // comes first in pre-order.
    EXPECT_EQ(Transformer::FindDeepestSelected(&root, depth), &a1);
    EXPECT_EQ(depth, 2);

    b11.Select();
    depth = 0;
    EXPECT_EQ(Transformer::FindDeepestSelected(&root, depth), &b11);
    EXPECT_EQ(depth, 3);

    std::vector<Transformer*> nodes;
    std::vector<bool> flags;
    root.CollectSubtreeWithState(nodes, flags);
    // Both vectors run in pre-order and in step: flags[i] is the selection state of nodes[i].
    EXPECT_EQ(nodes, (std::vector<Transformer*>{&root, &a, &a1, &b, &b1, &b11}));
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true, true}));
}

TEST(Transformer, TreeQueriesWalkParentsAndChildren)
{
    Transformer root, mid, leaf, outside;
    root.AddChild(&mid);
    mid.AddChild(&leaf);

    EXPECT_TRUE(root.IsInSubtree(&leaf));
    EXPECT_FALSE(mid.IsInSubtree(&root));
    EXPECT_EQ(root.FindById(leaf.id), &leaf);
    EXPECT_EQ(root.FindById(outside.id), nullptr);

    root.AddChild(&outside);
    EXPECT_EQ(outside.GetIndexInParent(), 1);
    // A node without a parent answers 0, the same as a first child.
    EXPECT_EQ(root.GetIndexInParent(), 0);
}

TEST(Transformer, IndexOfNodeMissingFromItsParentIsReportedAndZero)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Transformer parent, stray;
    parent.AddChild(new Transformer); // a different child
    // Sets the pointer directly and bypasses AddChild, so the parent's list does not contain the
    // node.
    stray.parent = &parent;
    EXPECT_EQ(stray.GetIndexInParent(), 0);
    EXPECT_EQ(boxes.shown.size(), 1u);
    parent.children.Clear(true);
}

TEST(Transformer, DeleteLightChildrenDeletesOnlyLights)
{
    Transformer root;
    auto* light1 = new Transformer;
    auto* light2 = new Transformer;
    light1->type = light2->type = ElementType::Light;
    // The ids are copied now because the lights no longer exist when the map is searched for them.
    const quint32 id1 = light1->id, id2 = light2->id;
    Transformer keptA, keptB;
    // Lights and kept nodes alternate, so a loop that removes entries while it walks the list must
    // not skip the one that moves up.
    root.AddChild(light1);
    root.AddChild(&keptA);
    root.AddChild(light2);
    root.AddChild(&keptB);

    root.DeleteLightChildren();
    EXPECT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0], &keptA);
    EXPECT_EQ(root.children[1], &keptB);
    EXPECT_EQ(ElementIdMap::Find(id1), nullptr);
    EXPECT_EQ(ElementIdMap::Find(id2), nullptr);
}
