#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/core/ElementType.h"
#include "engine/scene/Transformer3D.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/editing/UnReTransformer3D.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <typeinfo>

using namespace Velira;

namespace {

// Counts how often the records ask the 3D window's picking tool for a new pivot.
class PickCountingEditor : public Editor2D
{
public:
    void UpdatePickCenterIn3D() override { ++pickUpdates; }
    int pickUpdates = 0;
};

void ExpectNear(const vec3& actual, const vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

// Undo moves every object that still exists back by the inverse matrix, redo by the matrix; an
// object deleted after the move is passed over and the others still move. The picking tool gets a
// new pivot after each. The record dumps as one line.
TEST(Transformer3DRecords, MoveUndoSkipsDeletedObjectsAndMovesTheOthers)
{
    PickCountingEditor editor;
    Transformer3D kept(QStringLiteral("Kept"));
    auto deleted = std::make_unique<Transformer3D>(QStringLiteral("Deleted"));
    const Matrix4 move = Matrix4::Translation(vec3(1.f, 2.f, 3.f));
    kept.Transform(move);
    deleted->Transform(move);
    editor.PushBackUndoStack(
        std::make_unique<UnReTransformTransformer3D>(std::vector<std::uint32_t>{deleted->id, kept.id}, move));
    deleted.reset();

    editor.Undo();
    ExpectNear(kept.GetPosition(), vec3(0.f, 0.f, 0.f));
    editor.Redo();
    ExpectNear(kept.GetPosition(), vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(editor.pickUpdates, 2);
    QByteArray out;
    editor.undoStack.back()->Print(out);
    EXPECT_EQ(out, QByteArray("O ") + typeid(UnReTransformTransformer3D).name() + "\n");

    // A record of no objects does nothing at all.
    UnReTransformTransformer3D none({}, move);
    none.Undo(&editor);
    EXPECT_EQ(editor.pickUpdates, 2);
}

// Undo turns the objects back about the axis through the centre, redo turns them again.
TEST(Transformer3DRecords, TurnUndoAndRedo)
{
    PickCountingEditor editor;
    Transformer3D node(QStringLiteral("Node"));
    node.Transform(Matrix4::Translation(vec3(2.f, 0.f, 0.f)));
    const vec3 axis(0.f, 0.f, 1.f);
    const vec3 centre(1.f, 0.f, 0.f);
    const float angle = std::numbers::pi_v<float> / 2.f;
    node.RotateAbout(axis, angle, centre);
    ExpectNear(node.GetPosition(), vec3(1.f, 1.f, 0.f));
    UnReRotateTransformer3D record({&node}, axis, angle, centre);

    record.Undo(&editor);
    ExpectNear(node.GetPosition(), vec3(2.f, 0.f, 0.f));
    record.Redo(&editor);
    ExpectNear(node.GetPosition(), vec3(1.f, 1.f, 0.f));
    EXPECT_EQ(editor.pickUpdates, 2);
    QByteArray out;
    record.Print(out);
    EXPECT_EQ(out, QByteArray("O ") + typeid(UnReRotateTransformer3D).name() + "\n");
}

namespace {

// A tape that counts how often it is laid on the body again.
class CountingTape : public Measure
{
public:
    void Recompute() override { ++recomputes; }
    int recomputes = 0;
};

} // namespace

// The avatar tapes lie on the body: moving a joint back or forth lays every tape of every avatar
// again; moving a camera lays none.
TEST(Transformer3DRecords, JointMovesLayTheAvatarTapesAgain)
{
    Transformer3D avatarNode(QStringLiteral("Avatars"));
    // Dies before the node, leaving its list.
    auto root = std::make_unique<AvatarRoot>(QStringLiteral("Body"));
    avatarNode.AddChild(root.get());
    CountingTape tape;
    root->avatarTapes.push_back(&tape);
    Avatar& avatar = Avatar::Instance();
    Transformer3D* previousNode = avatar.GetAvatarNode();
    avatar.SetAvatarNode(&avatarNode);

    PickCountingEditor editor;
    Transformer3D joint(QStringLiteral("Knee"));
    joint.type = ElementType::Joint;
    Transformer3D camera(QStringLiteral("Camera"));
    camera.type = ElementType::Camera;
    const Matrix4 move = Matrix4::Translation(vec3(0.f, 1.f, 0.f));
    struct Case
    {
        const char* what;
        Transformer3D* moved;
        int recomputes;
    };
    for (const Case& c : {Case{"joint", &joint, 1}, Case{"camera", &camera, 0}}) {
        SCOPED_TRACE(c.what);
        tape.recomputes = 0;
        UnReTransformTransformer3D record({c.moved->id}, move);
        record.Undo(&editor);
        EXPECT_EQ(tape.recomputes, c.recomputes);
        record.Redo(&editor);
        EXPECT_EQ(tape.recomputes, 2 * c.recomputes);
    }

    avatar.SetAvatarNode(previousNode);
    root->avatarTapes.clear();
}
