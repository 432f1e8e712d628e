#include "engine/pattern/shape/Transformer2D.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/scene/Transformer3D.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace Transformer2DTestDetail {

void ExpectPoint(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// A symmetric element whose selection the tests drive.
class Half : public SymmetricElement
{};

} // namespace Transformer2DTestDetail

using Transformer2DTestDetail::ExpectPoint;
using Transformer2DTestDetail::Half;

TEST(Transformer2D, GlobalMatrixComposesTwoDimensionalAncestors)
{
    Transformer2D root, outline, shape;
    EXPECT_EQ(shape.type, 3);
    root.AddChild(&outline);
    outline.AddChild(&shape);
    outline.m_Matrix = MakeRotation2D(90.f);
    shape.m_Matrix = MakeTranslation2D({10, 0});
    ExpectPoint(shape.GetGlobalMatrix().TransformPoint({1, 0}), {0, 11});
    ExpectPoint(shape.GetInverseGlobalMatrix().TransformPoint({0, 11}), {1, 0});
    outline.RemoveChild(&shape);
    root.RemoveChild(&outline);

    // Under a node of another kind the local matrix is the global one.
    Transformer3D node;
    Transformer2D under;
    under.m_Matrix = MakeTranslation2D({3, 4});
    node.AddChild(&under);
    EXPECT_EQ(under.GetGlobalMatrix(), under.m_Matrix);
    node.RemoveChild(&under);
}

TEST(Transformer2D, InversesAndRotationAngles)
{
    Transformer2D node;
    node.m_Matrix = MakeTranslation2D({5, -7});
    const Matrix3 inverse = node.GetInverseGlobalMatrix();
    EXPECT_FLOAT_EQ(inverse[6], -5.f);
    EXPECT_FLOAT_EQ(inverse[7], 7.f);

    node.m_Matrix = MakeRotation2D(30.f);
    const Matrix3 back = node.GetInverseGlobalMatrix();
    const Matrix3 expected = MakeRotation2D(-30.f);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(back[i], expected[i], 1e-6f);

    struct Case
    {
        float rotation;
        float angle;
    };
    for (const Case c : {Case{0.f, 0.f}, Case{90.f, 90.f}, Case{270.f, -90.f}}) {
        SCOPED_TRACE(c.rotation);
        node.m_Matrix = MakeRotation2D(c.rotation);
        EXPECT_NEAR(node.GetGlobalRotationAngle(), c.angle, 1e-3f);
    }

    // The inverse of the rigid part, which leaves out the scale.
    node.m_Matrix = MakeTranslation2D({2, 3}) * MakeRotation2D(90.f) * MakeScale2D(4, 4);
    const Matrix3 rigid = node.GetGlobalRotationMatrix();
    ExpectPoint(rigid.TransformPoint({2, 4}), {1, 0});

    // A singular matrix has no inverse: the identity stands in.
    node.m_Matrix = MakeScale2D(0, 1);
    EXPECT_EQ(node.GetInverseGlobalMatrix(), Matrix3::Identity());
}

TEST(Transformer2D, GlobalMovesUnderARotatedParent)
{
    Transformer2D parent, child;
    parent.AddChild(&child);
    parent.m_Matrix = MakeRotation2D(90.f);
    child.m_Matrix = MakeTranslation2D({1, 0});
    const vec2 start = child.GetGlobalMatrix().TransformPoint({0, 0});

    child.TranslateGlobal({5, 0});
    ExpectPoint(child.GetGlobalMatrix().TransformPoint({0, 0}), start + vec2(5, 0));

    child.RotateAboutPoint(90.f, start + vec2(5, 0));
    ExpectPoint(child.GetGlobalMatrix().TransformPoint({0, 0}), start + vec2(5, 0));
    ExpectPoint(child.GetGlobalMatrix().TransformVector({1, 0}), {-1, 0});

    child.ScaleAboutPoint(2.f, 3.f, {0, 0});
    ExpectPoint(child.GetGlobalMatrix().TransformPoint({0, 0}), {10, 3});
    parent.RemoveChild(&child);
}

TEST(SymmetricTwins, SelectionFollowsTheTwinRule)
{
    Half a, b, c;
    a.SetTwin(&b);
    b.Select();
    a.Select();
    EXPECT_FALSE(a.IsSelected());
    // A highlight asks only whether the twin is selected.
    a.Highlight();
    EXPECT_FALSE(a.IsHighlighted());
    b.Deselect();
    b.Highlight();
    a.Highlight();
    EXPECT_TRUE(a.IsHighlighted());

    a.SelectSelfOnly();
    b.SelectSelfOnly();
    a.Deselect();
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());

    // Relinking a to c leaves b pointing at a.
    a.SetTwin(&c);
    EXPECT_EQ(c.GetTwin(), &a);
    EXPECT_EQ(b.GetTwin(), &a);
    EXPECT_EQ(c.DetachTwin(), &a);
    EXPECT_EQ(c.DetachTwin(), nullptr);
}

TEST(SymmetricPairList, LinksAndUnlinksEveryPair)
{
    Half a, b, c, d;
    SymmetricPairList none;
    none.LinkPairs();
    none.UnlinkPairs();
    SymmetricPairList pairs;
    pairs.push_back({&a, &b});
    pairs.push_back({&c, &d});
    pairs.LinkPairs();
    EXPECT_EQ(b.GetTwin(), &a);
    EXPECT_EQ(c.GetTwin(), &d);
    pairs.UnlinkPairs();
    for (const Half* h : {&a, &b, &c, &d})
        EXPECT_EQ(h->GetTwin(), nullptr);
}
